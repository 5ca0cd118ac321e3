/*
 * Implements the typed attributes of the binary Bex format: a registry of picture attribute
 * classes, helpers that parse and format text, the naming, registration and adding logic shared
 * through TBexBinaryAttribute, and for each value type its binary read and write, its text form
 * and its Assign. Every type's ClassInfo comes from one macro that ties its class name and code to
 * a factory, and BaseTypeClass maps the codes 1 to 20 onto those infos. Real48, Single, Double,
 * Extended and Comp are all written as extended floats whatever they hold in memory. The number,
 * date and boolean text setters keep the old value on unparsable text yet still mark the attribute
 * as not null.
 */
#include "storage/bexattributes.h"

#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/windows1252.h"
#include "storage/bexbinarystreamdata.h"
#include "storage/bexpicture.h"

#include <QCoreApplication>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace korvane {

namespace {

// ---------------------------------------------------------------------------
// Registry of derived attribute classes

std::vector<const TBexAttributeClass *> &DataTypes() {
    // A function-local static exists before its first use, so RegisterBinaryDataType can append to
    // it at any time; it starts with the five picture classes and FindBinaryDataType searches it
    // by class name.
    static std::vector<const TBexAttributeClass *> types = {
        &TBexBinaryPicture::ClassInfo(), &TBexBinaryBitmap::ClassInfo(),
        &TBexBinaryIcon::ClassInfo(), &TBexBinaryMetafile::ClassInfo(),
        &TBexBinaryJPEG::ClassInfo()};
    return types;
}

// The factory each ClassInfo stores: it default-constructs the concrete class and hands it out as
// the base type.
template <class T> std::unique_ptr<TBexBinaryAttribute> CreateAttribute() {
    return std::make_unique<T>();
}

// ---------------------------------------------------------------------------
// Text forms

QLocale TextLocale() {
    QLocale locale;
    // The default locale without group separators: 1234.5 becomes "1234.5" in an English locale
    // and "1234,5" in a German one, never "1,234.5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString FloatText(double value, int precision) {
    // NaN and the infinities get fixed words instead of locale output.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // With 'g' the precision counts significant digits: 12 for Real48, 7 for Single, 15 for
    // Double, Extended and DateTime fallbacks.
    return TextLocale().toString(value, 'g', precision);
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Floating text with "." and "," alike: the separator occurring last is the
// decimal point and may occur once; the other one may only occur before it,
// as a thousands separator between groups of exactly three digits. An
// exponent may follow.
bool ParseFloat(const QString &input, long double &result) {
    const QString text = input.trimmed();
    qsizetype end = text.size();
    QString exponent;
    // The exponent is cut off at the first e or E and must be an optional sign followed by at
    // least one digit, so "1e" and "1e+x" fail; it is appended unchanged at the end.
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        exponent = text.mid(e + 1);
        end = e;
        qsizetype i = 0;
        if (i < exponent.size() && (exponent[i] == u'+' || exponent[i] == u'-'))
            ++i;
        if (i == exponent.size())
            return false;
        for (; i < exponent.size(); ++i)
            if (!IsDigit(exponent[i]))
                return false;
    }
    QStringView number = QStringView(text).first(end);
    QString normal;
    // Only a minus survives into the normalized text; a plus is just dropped.
    if (!number.isEmpty() && (number[0] == u'-' || number[0] == u'+')) {
        if (number[0] == u'-')
            normal += u'-';
        number = number.sliced(1);
    }
    const qsizetype lastDot = number.lastIndexOf(u'.');
    const qsizetype lastComma = number.lastIndexOf(u',');
    // Example "-1.234,5e2": number "1.234,5", lastDot 1, lastComma 5, so point is 5, the decimal
    // is a comma, the group is a dot, whole is "1.234" and fraction is "5". Without any separator
    // point is -1 and everything is the whole part.
    const qsizetype point = std::max(lastDot, lastComma);
    QStringView whole = number;
    QStringView fraction;
    QChar group;
    if (point >= 0) {
        const QChar decimal = number[point];
        group = decimal == u'.' ? u',' : u'.';
        whole = number.first(point);
        fraction = number.sliced(point + 1);
        // Rejects a second decimal separator, as in "1,2,3" whose whole part "1,2" still holds a
        // comma, and any group separator after the point.
        if (whole.contains(decimal) || fraction.contains(group))
            return false;
    }
    // Group check: "1.234,5" splits into "1" and "234" and passes; "12.34,5" fails on the
    // two-digit "34" and "1234.567,8" on the four-digit first group. A single separator is always
    // the decimal one, so "1.234" reads as 1.234.
    if (!group.isNull() && whole.contains(group)) {
        const auto groups = whole.split(group);
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const auto &part = groups[i];
            if (i == 0 ? (part.isEmpty() || part.size() > 3) : part.size() != 3)
                return false;
        }
    }
    // Group separators are skipped and every other character must be a digit; digits counts both
    // parts, so "", "-" and "," fail below.
    int digits = 0;
    for (QChar c : whole) {
        if (c == group)
            continue;
        if (!IsDigit(c))
            return false;
        normal += c;
        ++digits;
    }
    if (!fraction.isEmpty()) {
        normal += u'.';
        for (QChar c : fraction) {
            if (!IsDigit(c))
                return false;
            normal += c;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (!exponent.isEmpty())
        normal += u'e' + exponent;
    // The normalized text uses only ASCII, e.g. "-1.234,5e2" has become "-1234.5e2"; from_chars
    // must consume all of it, and result is written only on success.
    const QByteArray ascii = normal.toLatin1();
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(),
                                           value, std::chars_format::general);
    if (ec != std::errc() || ptr != ascii.constData() + ascii.size())
        return false;
    result = value;
    return true;
}

template <typename T> bool ParseInteger(const QString &text, T &result) {
    bool ok = false;
    // Signed targets parse as qlonglong and are then range-checked, so for an 8-bit signed type
    // "200" fails instead of wrapping.
    if constexpr (std::is_signed_v<T>) {
        const qlonglong value = text.trimmed().toLongLong(&ok);
        if (!ok || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
            return false;
        result = static_cast<T>(value);
    } else {
        const QString trimmed = text.trimmed();
        // For unsigned targets a leading minus is refused outright before conversion, then the
        // value is checked against the type's maximum.
        if (trimmed.startsWith(u'-'))
            return false;
        const qulonglong value = trimmed.toULongLong(&ok);
        if (!ok || value > std::numeric_limits<T>::max())
            return false;
        result = static_cast<T>(value);
    }
    return true;
}

bool ParseBoolean(const QString &input, bool &result) {
    const QString text = input.trimmed().toLower();
    // The words are compared after trimming and lowercasing, so "JA" and " Yes " both give true;
    // any other text counts if it parses as a number, nonzero meaning true, e.g. "0,0" false and
    // "2" true.
    static const char *const yes[] = {"ja", "j", "true", "wahr", "yes", "y", "on"};
    static const char *const no[] = {"nein", "n", "false", "falsch", "no", "off"};
    for (const char *word : yes)
        if (text == QLatin1StringView(word)) {
            result = true;
            return true;
        }
    for (const char *word : no)
        if (text == QLatin1StringView(word)) {
            result = false;
            return true;
        }
    long double number = 0;
    if (ParseFloat(text, number)) {
        result = number != 0;
        return true;
    }
    return false;
}

std::int64_t RoundCurrency(long double value, bool &ok) {
    // Currency is kept as a whole number of ten-thousandths: 12.345 becomes 123450. Results that
    // are NaN or outside plus or minus 2 to the 63rd fail, e.g. 1e15 scales to 1e19, above about
    // 9.22e18, so ok turns false and 0 comes back.
    const long double scaled = std::nearbyint(value * 10000.0L);
    static const long double limit = std::ldexp(1.0L, 63);
    ok = !std::isnan(scaled) && scaled < limit && scaled >= -limit;
    return ok ? static_cast<std::int64_t>(scaled) : 0;
}

[[noreturn]] void RaiseOverflow() {
    // Raised where a value cannot be stored in its type, e.g. by Currency's SetAsDouble and
    // Real48's SetValue.
    throw EBexError(QCoreApplication::translate("Korvane", "Gleitkommaüberlauf"));
}

} // namespace

// ---------------------------------------------------------------------------
// TBexBinaryAttribute

TBexBinaryAttribute::~TBexBinaryAttribute() = default;

bool TBexBinaryAttribute::SetItemName(QAnyStringView name) {
    const TBexNameKey key(name);
    // The key turns the name into bytes; all checks live in SetItemNameBytes.
    return SetItemNameBytes(key.View());
}

bool TBexBinaryAttribute::SetItemNameBytes(QByteArrayView name) {
    // Names are cut to 255 bytes first; empty names and names holding the list separator are
    // refused, and inside a binary attribute list the name must also be free there, with the
    // attribute itself passed along.
    name = name.first(std::min<qsizetype>(name.size(), 255));
    if (name.isEmpty() || name.contains(TBexBinaryAttributes::Separator()))
        return false;
    const TBexCollection *collection = Collection();
    if (collection && collection->IsBinaryAttributeList() &&
        !static_cast<const TBexBinaryAttributes *>(collection)->IsFreeName(name, this))
        return false;
    // The stored name is rebuilt only when it differs.
    if (!(FItemName == name))
        FItemName = TBexName(name);
    return true;
}

void TBexBinaryAttribute::Assign(const TBexBinaryAttribute &source) {
    // Self-assignment returns early. The base part copies the null flag and tries the source's
    // name; if that name is refused, e.g. taken in this attribute's list, the old name silently
    // stays.
    if (&source == this)
        return;
    SetIsNull(source.IsNull());
    SetItemNameBytes(source.ItemNameBytes());
}

void TBexBinaryAttribute::RegisterBinaryDataType(const TBexAttributeClass &type) {
    auto &types = DataTypes();
    // Duplicates are ignored by pointer identity; unregistering erases every matching pointer.
    for (const auto *known : types)
        if (known == &type)
            return;
    types.push_back(&type);
}

void TBexBinaryAttribute::UnregisterBinaryDataType(const TBexAttributeClass &type) {
    auto &types = DataTypes();
    std::erase(types, &type);
}

const TBexAttributeClass *TBexBinaryAttribute::FindBinaryDataType(QByteArrayView className) {
    for (const auto *type : DataTypes())
        if (className == QByteArrayView(type->ClassName))
            return type;
    return nullptr;
}

const TBexAttributeClass *TBexBinaryAttribute::BaseTypeClass(int code) {
    static const TBexAttributeClass *const classes[] = {
        &TBexBinaryBlob::ClassInfo(),       &TBexBinaryBoolean::ClassInfo(),
        &TBexBinaryCurrency::ClassInfo(),   &TBexBinaryDateTime::ClassInfo(),
        &TBexBinaryReal48::ClassInfo(),     &TBexBinarySingle::ClassInfo(),
        &TBexBinaryDouble::ClassInfo(),     &TBexBinaryExtended::ClassInfo(),
        &TBexBinaryComp::ClassInfo(),       &TBexBinaryByte::ClassInfo(),
        &TBexBinaryShortint::ClassInfo(),   &TBexBinaryChar::ClassInfo(),
        &TBexBinaryWord::ClassInfo(),       &TBexBinarySmallint::ClassInfo(),
        &TBexBinaryLongword::ClassInfo(),   &TBexBinaryLongint::ClassInfo(),
        &TBexBinaryInt64::ClassInfo(),      &TBexBinaryAnsiString::ClassInfo(),
        &TBexBinaryWideString::ClassInfo(), &TBexBinaryShortString::ClassInfo()};
    // Codes are 1-based in array order, 1 Blob through 20 ShortString; 0, 21 or any other value
    // gives nullptr. Inserting a class here would shift every later code.
    return code >= 1 && code <= 20 ? classes[code - 1] : nullptr;
}

TBexBinaryAttribute *TBexBinaryAttribute::AddNamed(TBexBinaryTag &tag,
                                                   std::unique_ptr<TBexBinaryAttribute> attribute,
                                                   QAnyStringView name) {
    const TBexNameKey key(name);
    // The wanted name is cut to 255 bytes just as SetItemNameBytes does.
    const QByteArrayView wanted = key.View().first(std::min<qsizetype>(key.View().size(), 255));
    TBexBinaryAttributes &list = tag.Attributes();
    if (attribute && list.IsFreeName(wanted, nullptr)) {
        // Named first, the attribute keeps its name on joining the list.
        attribute->FItemName = TBexName(wanted);
        return list.Add(std::move(attribute));
    }
    // When the name is taken or there is no attribute, Add runs first and the naming attempt
    // afterwards is refused for a taken name, leaving the name Add left.
    TBexBinaryAttribute *added = list.Add(std::move(attribute));
    if (added)
        added->SetItemNameBytes(wanted);
    return added;
}

// Each ClassInfo returns one function-local static holding the stringized class name, the type
// code and the factory; its address is the class identity compared through ClassType in every
// Assign.
#define KORVANE_BEX_CLASS_INFO(Class, Code)                                                        \
    const TBexAttributeClass &Class::ClassInfo() {                                                 \
        static const TBexAttributeClass info{#Class, Code, false, &CreateAttribute<Class>};        \
        return info;                                                                               \
    }

// ---------------------------------------------------------------------------
// Blob

KORVANE_BEX_CLASS_INFO(TBexBinaryBlob, bexBlob)

void TBexBinaryBlob::SetValue(const QByteArray &bytes) {
    // Setting bytes also clears the null state.
    FData = bytes;
    SetNotNull();
}

// Adds a fresh blob under the name, then stores the bytes, which marks it not null.
TBexBinaryBlob *TBexBinaryBlob::AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                         const QByteArray &bytes) {
    auto *blob =
        static_cast<TBexBinaryBlob *>(AddNamed(tag, std::make_unique<TBexBinaryBlob>(), name));
    blob->SetValue(bytes);
    return blob;
}

char *TBexBinaryBlob::SetSize(qint64 size) {
    // Negative sizes become 0; the returned pointer lets the caller fill the bytes in place.
    FData.resize(std::max<qint64>(size, 0));
    SetNotNull();
    return FData.data();
}

qint64 TBexBinaryBlob::ReadData(void *buffer, qint64 capacity) const {
    // If the buffer is too small nothing is copied and the size comes back negated: a 10-byte blob
    // with capacity 4 returns -10, telling the caller to retry with 10. An empty blob returns 0
    // without touching the buffer.
    if (capacity < FData.size())
        return -FData.size();
    if (!FData.isEmpty())
        std::memcpy(buffer, FData.constData(), static_cast<std::size_t>(FData.size()));
    return FData.size();
}

void TBexBinaryBlob::WriteData(const void *buffer, qint64 size) {
    FData = QByteArray(static_cast<const char *>(buffer), std::max<qint64>(size, 0));
    SetNotNull();
}

void TBexBinaryBlob::Assign(const TBexBinaryAttribute &source) {
    TBexBinaryAttribute::Assign(source);
    // The data is copied only when the source is exactly this class; from any other class only the
    // null flag and name carry over.
    if (&source.ClassType() == &ClassType())
        FData = static_cast<const TBexBinaryBlob &>(source).FData;
}

// The plain blob takes any bytes and reports success; ReadValue and SetAsText treat false as a
// rejection.
bool TBexBinaryBlob::TakeValueBytes(QByteArray bytes) {
    FData = std::move(bytes);
    return true;
}

void TBexBinaryBlob::WriteValue(TBexWriter &writer) const {
    const QByteArray bytes = ValueBytes();
    // The length field is 64-bit, but blobs above 4 GiB are refused when writing.
    if (bytes.size() > qint64(std::numeric_limits<std::uint32_t>::max()))
        throw EBexError(QCoreApplication::translate("Korvane", "Fehler beim Schreiben: %1")
                            .arg(QStringLiteral("blob > 4 GB")));
    // On disk: a 64-bit length, then the raw bytes.
    writer.WriteU64(static_cast<std::uint64_t>(bytes.size()));
    writer.Write(bytes.constData(), bytes.size());
}

void TBexBinaryBlob::ReadValue(TBexReader &reader) {
    const std::uint64_t size = reader.ReadU64();
    // A length that does not fit qint64 marks the data as broken.
    if (size > std::uint64_t(std::numeric_limits<qint64>::max()))
        TBexReader::Fail();
    SetNotNull();
    if (!TakeValueBytes(reader.ReadBytes(static_cast<qint64>(size))))
        TBexReader::Fail();
}

QString TBexBinaryBlob::ValueText() const {
    const QByteArray bytes = ValueBytes();
    // Each byte becomes two letters from 'A' to 'P', high nibble first: 0x3C gives 'A'+3 and
    // 'A'+12, that is "DM".
    QString text(bytes.size() * 2, Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(u'A' + (b >> 4));
        *out++ = QChar(u'A' + (b & 15));
    }
    return text;
}

void TBexBinaryBlob::SetAsText(const QString &text) {
    SetNotNull();
    // Odd lengths and any letter outside 'A' to 'P' leave the old data, though the blob is already
    // marked not null; "DM" becomes the byte 0x3C.
    if (text.size() % 2 != 0)
        return;
    QByteArray bytes(text.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = text[2 * i].unicode() - u'A';
        const int low = text[2 * i + 1].unicode() - u'A';
        if (high < 0 || high > 15 || low < 0 || low > 15)
            return;
        bytes[i] = static_cast<char>((high << 4) | low);
    }
    if (!TakeValueBytes(bytes))
        return;
}

// ---------------------------------------------------------------------------
// Boolean, Currency, DateTime

KORVANE_BEX_CLASS_INFO(TBexBinaryBoolean, bexBoolean)
void TBexBinaryBoolean::WriteValue(TBexWriter &writer) const {
    // One byte, 1 or 0; reading treats any nonzero byte as true.
    writer.WriteU8(FValue ? 1 : 0);
}
void TBexBinaryBoolean::ReadValue(TBexReader &reader) {
    SetValue(reader.ReadU8() != 0);
}
QString TBexBinaryBoolean::ValueText() const {
    // These German words are among those ParseBoolean accepts back.
    return FValue ? QStringLiteral("Ja") : QStringLiteral("Nein");
}
void TBexBinaryBoolean::SetAsText(const QString &text) {
    bool value = FValue;
    // Unparsable text keeps the old value.
    if (ParseBoolean(text, value))
        FValue = value;
    SetNotNull();
}

KORVANE_BEX_CLASS_INFO(TBexBinaryCurrency, bexCurrency)
void TBexBinaryCurrency::WriteValue(TBexWriter &writer) const {
    // The signed amount is written as its 64-bit pattern, so negative amounts come back unchanged
    // through the cast on reading.
    writer.WriteU64(static_cast<std::uint64_t>(FValue));
}
void TBexBinaryCurrency::ReadValue(TBexReader &reader) {
    SetValue(static_cast<std::int64_t>(reader.ReadU64()));
}
QString TBexBinaryCurrency::ValueText() const {
    return QLocale().toCurrencyString(AsDouble());
}
void TBexBinaryCurrency::SetAsText(const QString &text) {
    // The locale's currency symbol, non-breaking spaces and spaces are stripped, so "1.234,56 €"
    // in a German locale becomes "1.234,56", parses as 1234.56 and is stored as 12345600.
    QString number = text.trimmed();
    const QString symbol = QLocale().currencySymbol();
    if (!symbol.isEmpty())
        number.remove(symbol);
    number.remove(QChar(0xA0));
    number.remove(u' ');
    long double value = 0;
    bool ok = false;
    if (ParseFloat(number, value)) {
        const std::int64_t scaled = RoundCurrency(value, ok);
        if (ok)
            FValue = scaled;
    }
    SetNotNull();
}
// Unlike SetAsText, an amount that cannot be stored throws instead of being ignored.
void TBexBinaryCurrency::SetAsDouble(double value) {
    bool ok = false;
    const std::int64_t scaled = RoundCurrency(value, ok);
    if (!ok)
        RaiseOverflow();
    SetValue(scaled);
}

KORVANE_BEX_CLASS_INFO(TBexBinaryDateTime, bexDateTime)
void TBexBinaryDateTime::WriteValue(TBexWriter &writer) const {
    // Stored as a double day number, written as a plain double rather than extended.
    writer.WriteDouble(FValue);
}
void TBexBinaryDateTime::ReadValue(TBexReader &reader) {
    SetValue(reader.ReadDouble());
}
QString TBexBinaryDateTime::ValueText() const {
    const QDateTime dateTime = toDateTime(FValue);
    // Values that give no valid date and time are shown as a plain number with 15 digits.
    if (!dateTime.isValid())
        return FloatText(FValue, 15);
    // Four-digit years: a two-digit year would come back in the wrong century.
    const QLocale locale;
    const QString date = DateText(dateTime.date(), locale);
    // A whole day number shows the date only; any fraction, such as .5, adds the short time.
    if (FValue == std::floor(FValue))
        return date;
    return date + u' ' + locale.toString(dateTime.time(), locale.timeFormat(QLocale::ShortFormat));
}
void TBexBinaryDateTime::SetAsText(const QString &input) {
    const QString text = input.trimmed();
    const QLocale locale;
    const QString dateFormat = ShortDateFormat(locale);
    // Tried in order: locale short date plus short time, the date alone at midnight, the locale's
    // short date-time, its short date at midnight, then ISO; the first valid result wins, and if
    // none is valid the old value stays.
    QDateTime dateTime =
        locale.toDateTime(text, dateFormat + u' ' + locale.timeFormat(QLocale::ShortFormat));
    if (!dateTime.isValid()) {
        const QDate date = locale.toDate(text, dateFormat);
        if (date.isValid())
            dateTime = QDateTime(date, QTime(0, 0));
    }
    if (!dateTime.isValid())
        dateTime = locale.toDateTime(text, QLocale::ShortFormat);
    if (!dateTime.isValid()) {
        const QDate date = locale.toDate(text, QLocale::ShortFormat);
        if (date.isValid())
            dateTime = QDateTime(date, QTime(0, 0));
    }
    if (!dateTime.isValid())
        dateTime = QDateTime::fromString(text, Qt::ISODate);
    if (dateTime.isValid())
        FValue = toDayNumber(dateTime);
    SetNotNull();
}

// ---------------------------------------------------------------------------
// Floating types: all stored as extended floats

KORVANE_BEX_CLASS_INFO(TBexBinaryReal48, bexReal48)
void TBexBinaryReal48::SetValue(double value) {
    TBexReal48 real;
    // Real48 has a narrower range than double; a value it cannot hold throws the overflow error.
    if (!TBexReal48::FromDouble(value, real))
        RaiseOverflow();
    SetRaw(real);
}
void TBexBinaryReal48::SetRaw(const TBexReal48 &value) {
    FValue = value;
    SetNotNull();
}
TBexBinaryReal48 *TBexBinaryReal48::AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                             double value) {
    auto *attribute =
        static_cast<TBexBinaryReal48 *>(AddNamed(tag, std::make_unique<TBexBinaryReal48>(), name));
    attribute->SetValue(value);
    return attribute;
}
void TBexBinaryReal48::Assign(const TBexBinaryAttribute &source) {
    TBexBinaryAttribute::Assign(source);
    if (&source.ClassType() == &ClassType())
        FValue = static_cast<const TBexBinaryReal48 &>(source).FValue;
}
void TBexBinaryReal48::WriteValue(TBexWriter &writer) const {
    // Held as Real48 but written as extended; reading converts back and fails the read when the
    // stored value does not fit Real48.
    writer.WriteExtended(FValue.ToExtended());
}
void TBexBinaryReal48::ReadValue(TBexReader &reader) {
    TBexReal48 real;
    if (!TBexReal48::FromExtended(reader.ReadExtended(), real))
        TBexReader::Fail();
    SetRaw(real);
}
QString TBexBinaryReal48::ValueText() const {
    return FloatText(GetValue(), 12);
}
void TBexBinaryReal48::SetAsText(const QString &text) {
    long double value = 0;
    TBexReal48 real;
    // Text outside the Real48 range keeps the old value silently, unlike SetValue, which throws.
    if (ParseFloat(text, value) &&
        TBexReal48::FromExtended(TBexExtended::FromLongDouble(value), real))
        FValue = real;
    SetNotNull();
}

KORVANE_BEX_CLASS_INFO(TBexBinarySingle, bexSingle)
void TBexBinarySingle::WriteValue(TBexWriter &writer) const {
    // The single is widened to extended for writing and narrowed again with ToSingle on reading.
    writer.WriteExtended(TBexExtended::FromDouble(FValue));
}
void TBexBinarySingle::ReadValue(TBexReader &reader) {
    SetValue(reader.ReadExtended().ToSingle());
}
QString TBexBinarySingle::ValueText() const {
    return FloatText(FValue, 7);
}
void TBexBinarySingle::SetAsText(const QString &text) {
    long double value = 0;
    if (ParseFloat(text, value))
        FValue = TBexExtended::FromLongDouble(value).ToSingle();
    SetNotNull();
}

KORVANE_BEX_CLASS_INFO(TBexBinaryDouble, bexDouble)
void TBexBinaryDouble::WriteValue(TBexWriter &writer) const {
    writer.WriteExtended(TBexExtended::FromDouble(FValue));
}
void TBexBinaryDouble::ReadValue(TBexReader &reader) {
    SetValue(reader.ReadExtended().ToDouble());
}
QString TBexBinaryDouble::ValueText() const {
    return FloatText(FValue, 15);
}
void TBexBinaryDouble::SetAsText(const QString &text) {
    long double value = 0;
    if (ParseFloat(text, value))
        FValue = TBexExtended::FromLongDouble(value).ToDouble();
    SetNotNull();
}

KORVANE_BEX_CLASS_INFO(TBexBinaryExtended, bexExtended)
TBexBinaryExtended *TBexBinaryExtended::AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                                 long double value) {
    auto *attribute = static_cast<TBexBinaryExtended *>(
        AddNamed(tag, std::make_unique<TBexBinaryExtended>(), name));
    attribute->SetValue(value);
    return attribute;
}
void TBexBinaryExtended::Assign(const TBexBinaryAttribute &source) {
    TBexBinaryAttribute::Assign(source);
    if (&source.ClassType() == &ClassType()) {
        const auto &other = static_cast<const TBexBinaryExtended &>(source);
        // Both raw parts of the extended value are copied, so the copy matches the source bit for
        // bit.
        FMantissa = other.FMantissa;
        FAux16 = other.FAux16;
    }
}
void TBexBinaryExtended::WriteValue(TBexWriter &writer) const {
    // The raw extended form is written unchanged, while ValueText converts to double and shows
    // only 15 digits.
    writer.WriteExtended(Raw());
}
void TBexBinaryExtended::ReadValue(TBexReader &reader) {
    SetRaw(reader.ReadExtended());
}
QString TBexBinaryExtended::ValueText() const {
    return FloatText(Raw().ToDouble(), 15);
}
void TBexBinaryExtended::SetAsText(const QString &text) {
    long double value = 0;
    if (ParseFloat(text, value))
        SetValue(value);
    SetNotNull();
}

KORVANE_BEX_CLASS_INFO(TBexBinaryComp, bexComp)
void TBexBinaryComp::WriteValue(TBexWriter &writer) const {
    writer.WriteExtended(TBexExtended::FromComp(FValue));
}
void TBexBinaryComp::ReadValue(TBexReader &reader) {
    SetValue(reader.ReadExtended().ToComp());
}
QString TBexBinaryComp::ValueText() const {
    // Comp holds a whole number, so its text is a plain integer without locale formatting.
    return QString::number(FValue);
}
void TBexBinaryComp::SetAsText(const QString &text) {
    long double value = 0;
    if (ParseFloat(text, value))
        FValue = TBexExtended::FromLongDouble(value).ToComp();
    SetNotNull();
}

// ---------------------------------------------------------------------------
// Integers and the character

#define KORVANE_BEX_INTEGER(Class, Code, Bits)                                                     \
    KORVANE_BEX_CLASS_INFO(Class, Code)                                                            \
    void Class::WriteValue(TBexWriter &writer) const {                                             \
        writer.WriteU##Bits(static_cast<std::uint##Bits##_t>(FValue));                             \
    }                                                                                              \
    void Class::ReadValue(TBexReader &reader) {                                                    \
        SetValue(static_cast<ValueType>(reader.ReadU##Bits()));                                    \
    }                                                                                              \
    QString Class::ValueText() const {                                                             \
        return QString::number(FValue);                                                            \
    }                                                                                              \
    void Class::SetAsText(const QString &text) {                                                   \
        ValueType value{};                                                                         \
        if (ParseInteger(text, value))                                                             \
            FValue = value;                                                                        \
        SetNotNull();                                                                              \
    }

// Each use writes FValue as an unsigned integer of that width and casts it back to ValueType on
// reading, so a signed 8-bit ValueType stores -1 as the byte 255 and gets -1 back; text goes
// through ParseInteger with the same type's range.
KORVANE_BEX_INTEGER(TBexBinaryByte, bexByte, 8)
KORVANE_BEX_INTEGER(TBexBinaryShortint, bexShortint, 8)
KORVANE_BEX_INTEGER(TBexBinaryWord, bexWord, 16)
KORVANE_BEX_INTEGER(TBexBinarySmallint, bexSmallint, 16)
KORVANE_BEX_INTEGER(TBexBinaryLongword, bexLongword, 32)
KORVANE_BEX_INTEGER(TBexBinaryLongint, bexLongint, 32)
KORVANE_BEX_INTEGER(TBexBinaryInt64, bexInt64, 64)

KORVANE_BEX_CLASS_INFO(TBexBinaryChar, bexChar)
void TBexBinaryChar::WriteValue(TBexWriter &writer) const {
    // One Windows-1252 byte.
    writer.WriteU8(static_cast<std::uint8_t>(FValue));
}
void TBexBinaryChar::ReadValue(TBexReader &reader) {
    SetValue(static_cast<char>(reader.ReadU8()));
}
QString TBexBinaryChar::ValueText() const {
    return fromWindows1252(&FValue, 1);
}
void TBexBinaryChar::SetAsText(const QString &text) {
    // Only the first character counts, converted to Windows-1252; empty text keeps the old value.
    if (!text.isEmpty())
        FValue = toWindows1252(text.left(1)).at(0);
    SetNotNull();
}

// ---------------------------------------------------------------------------
// Strings

KORVANE_BEX_CLASS_INFO(TBexBinaryAnsiString, bexAnsiString)
QString TBexBinaryAnsiString::GetValue() const {
    // The string is kept as Windows-1252 bytes and converted only on get and set.
    return fromWindows1252(FBytes);
}
void TBexBinaryAnsiString::SetValue(const QString &value) {
    SetBytes(toWindows1252(value));
}
void TBexBinaryAnsiString::SetBytes(const QByteArray &bytes) {
    FBytes = bytes;
    SetNotNull();
}
TBexBinaryAnsiString *TBexBinaryAnsiString::AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                                     const QString &value) {
    auto *attribute = static_cast<TBexBinaryAnsiString *>(
        AddNamed(tag, std::make_unique<TBexBinaryAnsiString>(), name));
    attribute->SetValue(value);
    return attribute;
}
void TBexBinaryAnsiString::Assign(const TBexBinaryAttribute &source) {
    TBexBinaryAttribute::Assign(source);
    if (&source.ClassType() == &ClassType())
        FBytes = static_cast<const TBexBinaryAnsiString &>(source).FBytes;
}
void TBexBinaryAnsiString::WriteValue(TBexWriter &writer) const {
    // On disk: a 32-bit byte count, then the bytes.
    writer.WriteU32(static_cast<std::uint32_t>(FBytes.size()));
    writer.Write(FBytes.constData(), FBytes.size());
}
void TBexBinaryAnsiString::ReadValue(TBexReader &reader) {
    SetBytes(reader.ReadBytes(reader.ReadU32()));
}
QString TBexBinaryAnsiString::ValueText() const {
    return GetValue();
}
void TBexBinaryAnsiString::SetAsText(const QString &text) {
    SetValue(text);
}

KORVANE_BEX_CLASS_INFO(TBexBinaryShortString, bexShortString)
QString TBexBinaryShortString::GetValue() const {
    return fromWindows1252(FBytes);
}
void TBexBinaryShortString::SetValue(const QString &value) {
    SetBytes(toWindows1252(value));
}
void TBexBinaryShortString::SetBytes(const QByteArray &bytes) {
    // Only the first 255 bytes are kept; longer text loses its tail.
    FBytes = bytes.left(255);
    SetNotNull();
}
TBexBinaryShortString *TBexBinaryShortString::AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                                       const QString &value) {
    auto *attribute = static_cast<TBexBinaryShortString *>(
        AddNamed(tag, std::make_unique<TBexBinaryShortString>(), name));
    attribute->SetValue(value);
    return attribute;
}
void TBexBinaryShortString::Assign(const TBexBinaryAttribute &source) {
    TBexBinaryAttribute::Assign(source);
    if (&source.ClassType() == &ClassType())
        FBytes = static_cast<const TBexBinaryShortString &>(source).FBytes;
}
void TBexBinaryShortString::WriteValue(TBexWriter &writer) const {
    writer.WriteShortString(FBytes);
}
void TBexBinaryShortString::ReadValue(TBexReader &reader) {
    SetBytes(reader.ReadShortString());
}
QString TBexBinaryShortString::ValueText() const {
    return GetValue();
}
void TBexBinaryShortString::SetAsText(const QString &text) {
    SetValue(text);
}

KORVANE_BEX_CLASS_INFO(TBexBinaryWideString, bexWideString)
void TBexBinaryWideString::SetValue(const QString &value) {
    FValue = value;
    SetNotNull();
}
TBexBinaryWideString *TBexBinaryWideString::AddValue(TBexBinaryTag &tag, QAnyStringView name,
                                                     const QString &value) {
    auto *attribute = static_cast<TBexBinaryWideString *>(
        AddNamed(tag, std::make_unique<TBexBinaryWideString>(), name));
    attribute->SetValue(value);
    return attribute;
}
void TBexBinaryWideString::Assign(const TBexBinaryAttribute &source) {
    TBexBinaryAttribute::Assign(source);
    if (&source.ClassType() == &ClassType())
        FValue = static_cast<const TBexBinaryWideString &>(source).FValue;
}
void TBexBinaryWideString::WriteValue(TBexWriter &writer) const {
    // The count is of UTF-16 code units, each written as one 16-bit value.
    writer.WriteU32(static_cast<std::uint32_t>(FValue.size()));
    for (QChar c : FValue)
        writer.WriteU16(c.unicode());
}
void TBexBinaryWideString::ReadValue(TBexReader &reader) {
    const std::uint32_t count = reader.ReadU32();
    reader.RequireAtLeast(count, 2);
    const QByteArray bytes = reader.ReadBytes(qint64(count) * 2);
    QString value(count, Qt::Uninitialized);
    // Units are rebuilt low byte first: the bytes 0x41 then 0x00 give 'A'.
    for (std::uint32_t i = 0; i < count; ++i)
        value[i] =
            QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        (static_cast<unsigned char>(bytes[2 * i + 1]) << 8)));
    SetValue(value);
}
QString TBexBinaryWideString::ValueText() const {
    return FValue;
}
void TBexBinaryWideString::SetAsText(const QString &text) {
    SetValue(text);
}

} // namespace korvane
