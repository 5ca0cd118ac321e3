#pragma once

#include "storage/bexcollection.h"
#include "storage/bexname.h"
#include "storage/bexstream.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

namespace korvane {

class TBexBinaryAttribute;
class TBexBinaryTag;

// Describes one attribute class: its name (as written into files for derived
// classes), the type code of the base type it stores, whether it is derived
// from a base type, and how to create one.
struct TBexAttributeClass {
    const char *ClassName;
    int BaseTypeCode; // 1..20
    bool Derived;
    std::unique_ptr<TBexBinaryAttribute> (*Create)();
};

// Type codes of the twenty base types.
enum TBexTypeCode : int {
    bexBlob = 1,
    bexBoolean,
    bexCurrency,
    bexDateTime,
    bexReal48,
    bexSingle,
    bexDouble,
    bexExtended,
    bexComp,
    bexByte,
    bexShortint,
    bexChar,
    bexWord,
    bexSmallint,
    bexLongword,
    bexLongint,
    bexInt64,
    bexAnsiString,
    bexWideString,
    bexShortString
};

// One named, typed value of a tag. A new attribute is null; every value
// assignment makes it non-null.
class TBexBinaryAttribute : public TBexCollectionItem {
public:
    ~TBexBinaryAttribute() override;

    QString ItemName() const { return FItemName.Text(); }
    QByteArrayView ItemNameBytes() const { return FItemName.View(); }
    // Strict naming: the name is taken only when it holds no "." and is not
    // empty and no other attribute of the same list has it; returns whether
    // it was taken (otherwise the current name stays).
    bool SetItemName(QAnyStringView name);
    bool SetItemNameBytes(QByteArrayView name);

    bool IsNull() const { return FItemFlags & NullAttribute; }

    virtual const TBexAttributeClass &ClassType() const = 0;
    const char *ClassName() const { return ClassType().ClassName; }
    int BaseTypeCode() const { return ClassType().BaseTypeCode; }

    // Value bytes of the binary encoding (only for non-null attributes).
    virtual void WriteValue(TBexWriter &writer) const = 0;
    virtual void ReadValue(TBexReader &reader) = 0;

    // Text form of the value; empty for a null attribute.
    QString GetAsText() const { return IsNull() ? QString() : ValueText(); }
    // Parses a text form. Unparsable text keeps the value, but the attribute
    // is no longer null afterwards.
    virtual void SetAsText(const QString &text) = 0;

    // Copies null state and name (strict rule) and, for the same class, the value.
    virtual void Assign(const TBexBinaryAttribute &source);

    // The program-wide registry of derived attribute classes, looked up by
    // exact class name. The derived classes of this library are registered
    // before first use.
    static void RegisterBinaryDataType(const TBexAttributeClass &type);
    static void UnregisterBinaryDataType(const TBexAttributeClass &type);
    static const TBexAttributeClass *FindBinaryDataType(QByteArrayView className);
    // The class of a base type code 1..20; none for other codes.
    static const TBexAttributeClass *BaseTypeClass(int code);

    // Appends attribute to tag and names it (strict); used by AddValue.
    static TBexBinaryAttribute *AddNamed(TBexBinaryTag &tag,
                                         std::unique_ptr<TBexBinaryAttribute> attribute,
                                         QAnyStringView name);

protected:
    TBexBinaryAttribute() { FItemFlags |= AttributeKind | NullAttribute; }
    virtual QString ValueText() const = 0;
    void SetNotNull() { FItemFlags &= ~NullAttribute; }
    void SetIsNull(bool isNull) {
        if (isNull)
            FItemFlags |= NullAttribute;
        else
            SetNotNull();
    }
    // Value types of more than eight bytes keep the rest in FAux16, so that
    // an attribute stays 32 bytes.

private:
    friend class TBexBinaryAttributes;
    friend class TBexTreeReader;
};

// Shared part of the fixed-size value types.
template <class Derived, typename T> class TBexBinaryValue : public TBexBinaryAttribute {
public:
    using ValueType = T;
    T GetValue() const { return FValue; }
    void SetValue(T value) {
        FValue = value;
        SetNotNull();
    }
    // Adds an attribute of this class to tag, names it and sets its value.
    static Derived *AddValue(TBexBinaryTag &tag, QAnyStringView name, T value) {
        auto *attribute = static_cast<Derived *>(AddNamed(tag, std::make_unique<Derived>(), name));
        attribute->SetValue(value);
        return attribute;
    }
    static Derived *AddValue(TBexBinaryTag *tag, QAnyStringView name, T value) {
        return AddValue(*tag, name, value);
    }
    void Assign(const TBexBinaryAttribute &source) override {
        TBexBinaryAttribute::Assign(source);
        if (&source.ClassType() == &ClassType())
            FValue = static_cast<const TBexBinaryValue &>(source).FValue;
    }

protected:
    T FValue{};
};

#define KORVANE_BEX_ATTRIBUTE_CLASS                                                                \
public:                                                                                            \
    static const TBexAttributeClass &ClassInfo();                                                  \
    const TBexAttributeClass &ClassType() const override {                                         \
        return ClassInfo();                                                                        \
    }                                                                                              \
    void WriteValue(TBexWriter &writer) const override;                                            \
    void ReadValue(TBexReader &reader) override;                                                   \
    void SetAsText(const QString &text) override;                                                  \
                                                                                                   \
protected:                                                                                         \
    QString ValueText() const override;                                                            \
                                                                                                   \
public:

// Code 1: a byte sequence of any length. Text form: each byte as two letters
// "A" + high nibble, "A" + low nibble.
class TBexBinaryBlob : public TBexBinaryAttribute {
    KORVANE_BEX_ATTRIBUTE_CLASS
    TBexBinaryBlob() = default;
    QByteArray Value() const { return FData; }
    void SetValue(const QByteArray &bytes);
    static TBexBinaryBlob *AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                    const QByteArray &bytes);
    static TBexBinaryBlob *AddValue(TBexBinaryTag *tag, QAnyStringView name,
                                    const QByteArray &bytes) {
        return AddValue(*tag, name, bytes);
    }

    // Resizes the buffer (content kept up to the new size) and returns it.
    char *SetSize(qint64 size);
    char *Memory() { return FData.data(); }
    qint64 Size() const { return FData.size(); }
    // Copies the bytes into buffer; returns their count, or minus the size
    // when capacity is too small (nothing is copied then).
    qint64 ReadData(void *buffer, qint64 capacity) const;
    // Replaces the bytes.
    void WriteData(const void *buffer, qint64 size);
    void Assign(const TBexBinaryAttribute &source) override;

    // The stored bytes: built by derived classes just before writing (a
    // picture serialises its graphic) and taken apart just after reading.
    virtual QByteArray ValueBytes() const { return FData; }
    // Takes the bytes read from a file; false when they cannot be decoded.
    virtual bool TakeValueBytes(QByteArray bytes);

protected:
    QByteArray FData;
};

// Code 2. Text form "Ja" / "Nein"; parsing takes the usual boolean words and numbers.
class TBexBinaryBoolean : public TBexBinaryValue<TBexBinaryBoolean, bool> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};

// Code 3: fixed point, value held as a signed count of 1/10000.
class TBexBinaryCurrency : public TBexBinaryValue<TBexBinaryCurrency, std::int64_t> {
    KORVANE_BEX_ATTRIBUTE_CLASS
    double AsDouble() const { return static_cast<double>(FValue) / 10000.0; }
    void SetAsDouble(double value); // rounds to the nearest 1/10000
};

// Code 4: day number (days since 1899-12-30, fraction = time of day).
class TBexBinaryDateTime : public TBexBinaryValue<TBexBinaryDateTime, double> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};

// Code 5: the 6-byte real (stored in files as an extended float).
class TBexBinaryReal48 : public TBexBinaryAttribute {
    KORVANE_BEX_ATTRIBUTE_CLASS
    TBexBinaryReal48() = default;
    double GetValue() const { return FValue.ToDouble(); }
    // Rounds to the 6-byte real; a value out of its range raises
    // "Gleitkommaüberlauf".
    void SetValue(double value);
    TBexReal48 Raw() const { return FValue; }
    void SetRaw(const TBexReal48 &value);
    static TBexBinaryReal48 *AddValue(TBexBinaryTag &tag, QAnyStringView name, double value);
    static TBexBinaryReal48 *AddValue(TBexBinaryTag *tag, QAnyStringView name, double value) {
        return AddValue(*tag, name, value);
    }
    void Assign(const TBexBinaryAttribute &source) override;

private:
    TBexReal48 FValue;
};

// Code 6: 32-bit float.
class TBexBinarySingle : public TBexBinaryValue<TBexBinarySingle, float> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};

// Code 7: 64-bit float.
class TBexBinaryDouble : public TBexBinaryValue<TBexBinaryDouble, double> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};

// Code 8: 80-bit extended float, kept bit for bit as read.
class TBexBinaryExtended : public TBexBinaryAttribute {
    KORVANE_BEX_ATTRIBUTE_CLASS
    TBexBinaryExtended() = default;
    long double GetValue() const { return Raw().ToLongDouble(); }
    void SetValue(long double value) { SetRaw(TBexExtended::FromLongDouble(value)); }
    TBexExtended Raw() const { return TBexExtended{FMantissa, FAux16}; }
    void SetRaw(const TBexExtended &value) {
        FMantissa = value.Mantissa;
        FAux16 = value.SignExponent;
        SetNotNull();
    }
    static TBexBinaryExtended *AddValue(TBexBinaryTag &tag, QAnyStringView name, long double value);
    static TBexBinaryExtended *AddValue(TBexBinaryTag *tag, QAnyStringView name,
                                        long double value) {
        return AddValue(*tag, name, value);
    }
    void Assign(const TBexBinaryAttribute &source) override;

private:
    std::uint64_t FMantissa = 0; // sign and exponent live in FAux16
};

// Code 9: a 64-bit integer that files hold as an extended float.
class TBexBinaryComp : public TBexBinaryValue<TBexBinaryComp, std::int64_t> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};

// Codes 10..17: integers, decimal text form.
class TBexBinaryByte : public TBexBinaryValue<TBexBinaryByte, std::uint8_t> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};
class TBexBinaryShortint : public TBexBinaryValue<TBexBinaryShortint, std::int8_t> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};
// Code 12: one single-byte (Windows-1252) character.
class TBexBinaryChar : public TBexBinaryValue<TBexBinaryChar, char> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};
class TBexBinaryWord : public TBexBinaryValue<TBexBinaryWord, std::uint16_t> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};
class TBexBinarySmallint : public TBexBinaryValue<TBexBinarySmallint, std::int16_t> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};
class TBexBinaryLongword : public TBexBinaryValue<TBexBinaryLongword, std::uint32_t> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};
class TBexBinaryLongint : public TBexBinaryValue<TBexBinaryLongint, std::int32_t> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};
class TBexBinaryInt64 : public TBexBinaryValue<TBexBinaryInt64, std::int64_t> {
    KORVANE_BEX_ATTRIBUTE_CLASS
};

// Codes 18 and 20: single-byte (Windows-1252) text; the short string holds
// at most 255 bytes (longer values are cut).
class TBexBinaryAnsiString : public TBexBinaryAttribute {
    KORVANE_BEX_ATTRIBUTE_CLASS
    TBexBinaryAnsiString() = default;
    QString GetValue() const;
    void SetValue(const QString &value);
    QByteArray Bytes() const { return FBytes; }
    void SetBytes(const QByteArray &bytes);
    static TBexBinaryAnsiString *AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                          const QString &value);
    static TBexBinaryAnsiString *AddValue(TBexBinaryTag *tag, QAnyStringView name,
                                          const QString &value) {
        return AddValue(*tag, name, value);
    }
    void Assign(const TBexBinaryAttribute &source) override;

protected:
    QByteArray FBytes;
};

class TBexBinaryShortString : public TBexBinaryAttribute {
    KORVANE_BEX_ATTRIBUTE_CLASS
    TBexBinaryShortString() = default;
    QString GetValue() const;
    void SetValue(const QString &value);
    QByteArray Bytes() const { return FBytes; }
    void SetBytes(const QByteArray &bytes);
    static TBexBinaryShortString *AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                           const QString &value);
    static TBexBinaryShortString *AddValue(TBexBinaryTag *tag, QAnyStringView name,
                                           const QString &value) {
        return AddValue(*tag, name, value);
    }
    void Assign(const TBexBinaryAttribute &source) override;

protected:
    QByteArray FBytes;
};

// Code 19: UTF-16 text.
class TBexBinaryWideString : public TBexBinaryAttribute {
    KORVANE_BEX_ATTRIBUTE_CLASS
    TBexBinaryWideString() = default;
    QString GetValue() const { return FValue; }
    void SetValue(const QString &value);
    static TBexBinaryWideString *AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                          const QString &value);
    static TBexBinaryWideString *AddValue(TBexBinaryTag *tag, QAnyStringView name,
                                          const QString &value) {
        return AddValue(*tag, name, value);
    }
    void Assign(const TBexBinaryAttribute &source) override;

private:
    QString FValue;
};

} // namespace korvane
