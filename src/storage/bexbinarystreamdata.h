#pragma once

#include "storage/bexattributes.h"
#include "storage/bexcollection.h"
#include "storage/bexname.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <memory>

namespace korvane {

class TBexBinaryTag;

// The attribute list of one tag. It is also the namespace of its members'
// names: within one list no two attributes share a name (exact comparison);
// an attribute joining the list gets a free name derived from its current one.
class TBexBinaryAttributes : public TBexCollection {
public:
    TBexBinaryAttributes() { FItemFlags |= AttributeListKind; }
    TBexBinaryAttribute *Items(int index) const {
        return static_cast<TBexBinaryAttribute *>(TBexCollection::Items(index));
    }
    // Appends (takes ownership); the attribute gets an automatic free name.
    TBexBinaryAttribute *Add(std::unique_ptr<TBexBinaryAttribute> attribute);
    // First attribute of that name, ignoring the case of ASCII letters.
    TBexBinaryAttribute *FindAttribute(QAnyStringView name) const;
    TBexBinaryAttribute *FindAttributeBytes(QByteArrayView name) const;
    // Attribute with exactly that name.
    TBexBinaryAttribute *FindByName(QByteArrayView name) const;

    static char Separator() { return '.'; }
    // Strict: false for a name that is empty or holds the separator.
    // Not strict: removes every separator and turns an empty name into "_".
    static bool ValidateName(QByteArray &name, bool strict);
    // The validated name (not strict) if no other member has it, else that
    // name followed by 2, 3, 4, … (the first number not in use).
    QByteArray UniqueName(QByteArrayView name, const TBexBinaryAttribute *except) const;
    // True when name is valid (strict) and no member but except has it.
    bool IsFreeName(QByteArrayView name, const TBexBinaryAttribute *except) const;

protected:
    bool CanAdd(const TBexCollectionItem *item) const override;
    void BeforeAdd(TBexCollectionItem *item) override;

private:
    friend class TBexTreeReader;
};

// Result of FindTags: the tags found, in order. The list does not own them;
// copies share one list.
class TBexBinaryTagList {
public:
    int Count() const { return static_cast<int>(FTags.size()); }
    TBexBinaryTag *Items(int index) const { return FTags.at(index); }
    auto begin() const { return FTags.cbegin(); }
    auto end() const { return FTags.cend(); }

private:
    friend class TBexBinaryTag;
    QList<TBexBinaryTag *> FTags;
};

// A tag: a name (at most 255 single-byte characters, not unique among
// siblings), an ordered attribute list and ordered child tags. A tag owns its
// attributes and children; freeing a tag frees its subtree and removes it
// from its parent.
class TBexBinaryTag : public TBexCollection {
public:
    TBexBinaryTag() {
        FItemFlags |= TagKind;
        AdoptPart(FAttributes);
    }
    explicit TBexBinaryTag(QAnyStringView name);
    ~TBexBinaryTag() override;

    QString Name() const { return FItemName.Text(); }
    QByteArrayView NameBytes() const { return FItemName.View(); }
    void SetName(QAnyStringView name) { FItemName = TBexName::FromText(name); }
    void SetNameBytes(QByteArrayView name) { FItemName = TBexName(name); }

    TBexBinaryAttributes &Attributes() { return FAttributes; }
    const TBexBinaryAttributes &Attributes() const { return FAttributes; }

    // Child tags.
    TBexBinaryTag *Tags(int index) const {
        return static_cast<TBexBinaryTag *>(TBexCollection::Items(index));
    }
    // Appends a new child with that name and returns it.
    TBexBinaryTag *AddTag(QAnyStringView name);
    // Appends a child (takes ownership) and returns it.
    TBexBinaryTag *AddChild(std::unique_ptr<TBexBinaryTag> child);
    // First child of that name (ASCII letters compared without case), or none.
    TBexBinaryTag *FindTag(QAnyStringView name) const;
    // All children of that name in order; recursive: each child is tested,
    // then its subtree searched, then the next child (depth first).
    TBexBinaryTagList FindTags(QAnyStringView name, bool recursive = false) const;

    // Creates an attribute of the class, appends it and names it (strict);
    // its value stays null. Returns it.
    template <class T> T *AddAttribute(QAnyStringView name) {
        return static_cast<T *>(TBexBinaryAttribute::AddNamed(*this, std::make_unique<T>(), name));
    }
    TBexBinaryAttribute *AddAttribute(const TBexAttributeClass &type, QAnyStringView name);
    // First attribute of that name (ASCII letters compared without case).
    TBexBinaryAttribute *FindAttribute(QAnyStringView name) const {
        return FAttributes.FindAttribute(name);
    }

    // Values by name with a default. Each accepts only its own classes and
    // returns the default for a missing, null or differently typed attribute:
    // ReadBoolean: Boolean. ReadDateTime: DateTime. ReadFloat: Extended,
    // Double, Single, Real48. ReadInteger: Longint, Smallint, Shortint, Word,
    // Byte, Longword, Int64. ReadString: AnsiString, ShortString, WideString
    // (the latter through the single-byte code page).
    bool ReadBoolean(QAnyStringView name, bool defaultValue) const;
    double ReadDateTime(QAnyStringView name, double defaultValue) const;
    long double ReadFloat(QAnyStringView name, long double defaultValue) const;
    qint64 ReadInteger(QAnyStringView name, qint64 defaultValue) const;
    QString ReadString(QAnyStringView name, const QString &defaultValue = QString()) const;

    // Frees all children and all attributes.
    void Clear() override;

    // The tag's binary encoding on any device. Loading replaces name,
    // attributes and children; it returns false on a read failure (what was
    // read so far stays). Saving raises EBexError on a write failure or an
    // unregistered derived attribute class.
    bool LoadFromStream(QIODevice *device);
    void SaveToStream(QIODevice *device) const;

protected:
    bool CanAdd(const TBexCollectionItem *item) const override;

private:
    friend class TBexTreeReader;
    // The name is FItemName of the item.
    TBexBinaryAttributes FAttributes;
};

// Receives the tags of a tree while it is being read, each as soon as it is
// complete, so that a reader can take records out of a large file one at a
// time instead of holding the whole tree.
class TBexTagConsumer {
public:
    virtual ~TBexTagConsumer() = default;
    // child, at depth (1 for the children of the root), has just been read
    // completely; parent holds its name, its attributes and the children
    // before child that were kept. True: the consumer has taken what it needs
    // and child is freed instead of being added to parent.
    virtual bool TakeTag(const TBexBinaryTag &parent, TBexBinaryTag &child, int depth) = 0;
};

// Result of loading a stored tree; the numbers are the file format's codes.
enum class TBexLoadResult : int {
    Ok = 0,           // read completely
    WrongVersion = 1, // signature correct, format version not 1; object unchanged
    NoSignature = 2,  // not a tagged file (or too short); object unchanged
    ReadError = 3     // damaged: header strings and the tree as far as read
};

// The root of a stored tree, with the kind of file (ApplicationName) and the
// writer's version text (ApplicationVersion), each at most 255 single-byte
// characters. Reads and writes the file form: signature, format version 1,
// the two header strings, then the root tag.
class TBexBinaryStreamData : public TBexBinaryTag {
public:
    TBexBinaryStreamData() = default;
    ~TBexBinaryStreamData() override;

    QString ApplicationName() const;
    void SetApplicationName(const QString &name);
    QString ApplicationVersion() const;
    void SetApplicationVersion(const QString &version);
    QByteArray ApplicationNameBytes() const { return FApplicationName; }
    QByteArray ApplicationVersionBytes() const { return FApplicationVersion; }

    // Also empties ApplicationName and ApplicationVersion.
    void Clear() override;

    // Writes the file through a temporary file that replaces the target only
    // when complete. Raises EBexError when the file cannot be written.
    void SaveToFile(const QString &fileName) const;
    // Reads the file into this object. A file that cannot be opened raises
    // EBexError (callers test for existence first).
    [[nodiscard]] TBexLoadResult LoadFromFile(const QString &fileName);
    // The same, offering every tag to consumer as soon as it is complete; a
    // tag it takes is left out of the tree. After a read error the tag being
    // read when it happened is lost as well.
    [[nodiscard]] TBexLoadResult LoadFromFile(const QString &fileName, TBexTagConsumer *consumer);

    // The same on an open device / in memory.
    void SaveToDevice(QIODevice *device) const;
    [[nodiscard]] TBexLoadResult LoadFromDevice(QIODevice *device);
    [[nodiscard]] TBexLoadResult LoadFromDevice(QIODevice *device, TBexTagConsumer *consumer);
    QByteArray SaveToBytes() const;
    [[nodiscard]] TBexLoadResult LoadFromBytes(const QByteArray &bytes);

private:
    QByteArray FApplicationName;
    QByteArray FApplicationVersion;
};

} // namespace korvane
