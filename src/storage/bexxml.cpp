#include "storage/bexxml.h"

#include "common/windows1252.h"
#include "storage/bexbinarystreamdata.h"

#include <QBuffer>
#include <QCoreApplication>
#include <charconv>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

namespace {

// The serialiser writes ISO-8859-1; every byte of the tree's single-byte
// text is handed over as the Latin-1 character of the same number, so the
// output carries the stored bytes unchanged.
std::string Latin1Utf8(QByteArrayView bytes) {
    std::string text;
    text.reserve(static_cast<std::size_t>(bytes.size()) + 8);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            text += static_cast<char>(b);
        } else {
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

std::string TextOf(const QString &text) {
    return Latin1Utf8(toWindows1252(text));
}

void WriteTagContent(pugi::xml_node element, const TBexBinaryTag &tag) {
    pugi::xml_node attributes = element.append_child("Attributes");
    const TBexBinaryAttributes &list = tag.Attributes();
    for (int i = 0; i < list.Count(); ++i) {
        const TBexBinaryAttribute *attribute = list.Items(i);
        if (!attribute)
            continue;
        const TBexAttributeClass &type = attribute->ClassType();
        pugi::xml_node node = attributes.append_child("Attribute");
        node.append_attribute("BaseTypeId") = type.BaseTypeCode;
        if (type.Derived) {
            if (!TBexBinaryAttribute::FindBinaryDataType(type.ClassName))
                throw EBexError(QCoreApplication::translate(
                                    "Korvane", "Die Klasse \"%1\" muss mit "
                                               "TBexBinaryAttribute.RegisterBinaryDataType "
                                               "registriert werden.")
                                    .arg(QString::fromLatin1(type.ClassName)));
            node.append_attribute("DataType") = type.ClassName;
        }
        node.append_attribute("ItemName") = Latin1Utf8(attribute->ItemNameBytes()).c_str();
        node.append_attribute("IsNull") = attribute->IsNull() ? "-1" : "0";
        if (attribute->IsNull())
            continue;
        std::string value;
        if (const auto *blob = dynamic_cast<const TBexBinaryBlob *>(attribute))
            value = BexXxEncode(blob->ValueBytes()).toStdString();
        else
            value = TextOf(attribute->GetAsText());
        if (!value.empty())
            node.append_child(pugi::node_pcdata).set_value(value.c_str());
    }
    pugi::xml_node tags = element.append_child("Tags");
    for (int i = 0; i < tag.Count(); ++i)
        if (const TBexBinaryTag *child = tag.Tags(i))
            WriteTagContent(tags.append_child(Latin1Utf8(child->NameBytes()).c_str()), *child);
}

struct ByteArrayWriter : pugi::xml_writer {
    QByteArray bytes;
    void write(const void *data, size_t size) override {
        bytes.append(static_cast<const char *>(data), static_cast<qsizetype>(size));
    }
};

// Throws the error of the DOM writer for the first derived attribute class
// that is not registered, before anything is written.
void CheckAttributes(const TBexBinaryTag &tag) {
    const TBexBinaryAttributes &list = tag.Attributes();
    for (int i = 0; i < list.Count(); ++i) {
        const TBexBinaryAttribute *attribute = list.Items(i);
        if (!attribute)
            continue;
        const TBexAttributeClass &type = attribute->ClassType();
        if (type.Derived && !TBexBinaryAttribute::FindBinaryDataType(type.ClassName))
            throw EBexError(
                QCoreApplication::translate("Korvane", "Die Klasse \"%1\" muss mit "
                                                       "TBexBinaryAttribute.RegisterBinaryDataType "
                                                       "registriert werden.")
                    .arg(QString::fromLatin1(type.ClassName)));
    }
}

void CheckRegistered(const TBexBinaryTag &tag) {
    CheckAttributes(tag);
    for (int i = 0; i < tag.Count(); ++i)
        if (const TBexBinaryTag *child = tag.Tags(i))
            CheckRegistered(*child);
}

} // namespace

namespace detail {

// Writes the XML form element by element into a device, byte for byte as
// the DOM serialiser above lays it out: tab indentation, "\n" line ends,
// " />" for empty elements, a single text child on the element's line,
// pugixml's escaping (control characters as two-digit references, ">"
// escaped only in text) and a text cut at its first NUL byte. The stored
// bytes are Latin-1 already and go out unchanged.
class StreamingXmlWriter {
public:
    explicit StreamingXmlWriter(QIODevice *device)
        : device_(device), buffer_(new char[bufferSize + slack]) {}

    void write(std::string_view text) {
        if (used_ + static_cast<qsizetype>(text.size()) > bufferSize + slack) {
            flush();
            if (static_cast<qsizetype>(text.size()) > bufferSize) {
                writeDevice(text.data(), static_cast<qsizetype>(text.size()));
                return;
            }
        }
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += static_cast<qsizetype>(text.size());
        if (used_ >= bufferSize)
            flush();
    }
    void put(char c) {
        if (used_ >= bufferSize + slack)
            flush();
        buffer_[used_++] = c;
    }

    void flush() {
        writeDevice(buffer_.get(), used_);
        used_ = 0;
    }

    void attributeText(QByteArrayView bytes) { escaped(bytes, false); }

    void indent(int depth) {
        static constexpr char tabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
        while (depth > 0) {
            const int n = depth < 16 ? depth : 16;
            write(std::string_view(tabs, static_cast<std::size_t>(n)));
            depth -= n;
        }
    }

    void name(QByteArrayView bytes) {
        const qsizetype end = bytes.indexOf('\0');
        const QByteArrayView cut = end < 0 ? bytes : bytes.first(end);
        if (cut.isEmpty())
            write(":anonymous");
        else
            write(std::string_view(cut.data(), static_cast<std::size_t>(cut.size())));
    }

    // The start of a tag's element: its name, its attributes and the start
    // of its children ("<Tags />" when it has none).
    void openTag(QByteArrayView elementName, const TBexBinaryTag &tag, int depth, int children) {
        indent(depth);
        put('<');
        name(elementName);
        write(">\n");
        const TBexBinaryAttributes &list = tag.Attributes();
        int present = 0;
        for (int i = 0; i < list.Count(); ++i)
            present += list.Items(i) ? 1 : 0;
        indent(depth + 1);
        if (present == 0) {
            write("<Attributes />\n");
        } else {
            write("<Attributes>\n");
            for (int i = 0; i < list.Count(); ++i)
                if (const TBexBinaryAttribute *attribute = list.Items(i))
                    this->attribute(*attribute, depth + 2);
            indent(depth + 1);
            write("</Attributes>\n");
        }
        indent(depth + 1);
        write(children == 0 ? std::string_view("<Tags />\n") : std::string_view("<Tags>\n"));
    }

    void closeTag(QByteArrayView elementName, int depth, int children) {
        if (children != 0) {
            indent(depth + 1);
            write("</Tags>\n");
        }
        indent(depth);
        write("</");
        name(elementName);
        write(">\n");
    }

    void tagContent(QByteArrayView elementName, const TBexBinaryTag &tag, int depth) {
        int children = 0;
        for (int i = 0; i < tag.Count(); ++i)
            children += tag.Tags(i) ? 1 : 0;
        openTag(elementName, tag, depth, children);
        for (int i = 0; i < tag.Count(); ++i)
            if (const TBexBinaryTag *child = tag.Tags(i))
                tagContent(child->NameBytes(), *child, depth + 2);
        closeTag(elementName, depth, children);
    }

private:
    static constexpr qsizetype bufferSize = 1 << 16;
    static constexpr qsizetype slack = 64; // room for a short piece past a full buffer

    void writeDevice(const char *data, qsizetype size) {
        qint64 done = 0;
        while (done < size) {
            const qint64 written = device_->write(data + done, size - done);
            if (written <= 0)
                throw EBexError(QCoreApplication::translate("Korvane", "Fehler beim Schreiben: %1")
                                    .arg(device_->errorString()));
            done += written;
        }
    }

    void attribute(const TBexBinaryAttribute &attribute, int depth) {
        const TBexAttributeClass &type = attribute.ClassType();
        indent(depth);
        write("<Attribute BaseTypeId=\"");
        char digits[16];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, type.BaseTypeCode);
        static_cast<void>(error); // a small code always fits
        write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        put('"');
        if (type.Derived) {
            write(" DataType=\"");
            attributeText(QByteArrayView(type.ClassName));
            put('"');
        }
        write(" ItemName=\"");
        attributeText(attribute.ItemNameBytes());
        write(attribute.IsNull() ? "\" IsNull=\"-1\"" : "\" IsNull=\"0\"");
        QByteArray value;
        if (!attribute.IsNull()) {
            const auto *blob = type.BaseTypeCode == bexBlob
                                   ? dynamic_cast<const TBexBinaryBlob *>(&attribute)
                                   : nullptr;
            if (blob)
                value = BexXxEncode(blob->ValueBytes());
            else
                value = toWindows1252(attribute.GetAsText());
        }
        if (value.isEmpty()) {
            write(" />\n");
            return;
        }
        put('>');
        escaped(value, true);
        write("</Attribute>\n");
    }

    // pugixml's escaping of text (pcdata) and attribute values. Runs of
    // bytes that need no escaping are copied as a whole.
    void escaped(QByteArrayView bytes, bool text) {
        const char *p = bytes.data();
        const char *const end = p + bytes.size();
        const char *run = p;
        auto copyRun = [&] {
            if (p > run)
                write(std::string_view(run, static_cast<std::size_t>(p - run)));
        };
        for (; p < end; ++p) {
            const auto b = static_cast<unsigned char>(*p);
            if (b >= 32 && b != '&' && b != '<' && b != '>' && b != '"')
                continue;
            if (b == 0)
                break;
            std::string_view replacement;
            char reference[5];
            switch (b) {
            case '&':
                replacement = "&amp;";
                break;
            case '<':
                replacement = "&lt;";
                break;
            case '>':
                if (text)
                    replacement = "&gt;";
                break;
            case '"':
                if (!text)
                    replacement = "&quot;";
                break;
            default:
                if (!(text && (b == '\t' || b == '\n' || b == '\r'))) {
                    reference[0] = '&';
                    reference[1] = '#';
                    reference[2] = static_cast<char>('0' + b / 10);
                    reference[3] = static_cast<char>('0' + b % 10);
                    reference[4] = ';';
                    replacement = std::string_view(reference, sizeof reference);
                }
            }
            if (replacement.empty())
                continue;
            copyRun();
            write(replacement);
            run = p + 1;
        }
        copyRun();
    }

    QIODevice *device_;
    std::unique_ptr<char[]> buffer_;
    qsizetype used_ = 0;
};

} // namespace detail

namespace {

using detail::StreamingXmlWriter;

void writeHead(StreamingXmlWriter &writer, const TBexBinaryStreamData &tree) {
    writer.write("<?xml version=\"1.0\" encoding=\"Latin1\"?>\n<BexBinaryStreamData "
                 "ApplicationName=\"");
    writer.attributeText(tree.ApplicationNameBytes());
    writer.write("\" ApplicationVersion=\"");
    writer.attributeText(tree.ApplicationVersionBytes());
    writer.write("\">\n");
}

} // namespace

QByteArray BexXxEncode(const QByteArray &bytes) {
    static const char alphabet[] =
        "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const qsizetype n = bytes.size();
    QByteArray text;
    text.reserve(1 + 4 * ((n + 2) / 3));
    text.append(static_cast<char>('0' + n % 3));
    for (qsizetype i = 0; i < n; i += 3) {
        std::uint32_t group = 0;
        for (int k = 0; k < 3; ++k)
            group = (group << 8) | (i + k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (int shift = 18; shift >= 0; shift -= 6)
            text.append(alphabet[(group >> shift) & 63]);
    }
    return text;
}

QByteArray SaveToXmlBytesDom(const TBexBinaryStreamData &tree) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "Latin1";
    pugi::xml_node root = document.append_child("BexBinaryStreamData");
    root.append_attribute("ApplicationName") = Latin1Utf8(tree.ApplicationNameBytes()).c_str();
    root.append_attribute("ApplicationVersion") =
        Latin1Utf8(tree.ApplicationVersionBytes()).c_str();
    WriteTagContent(root.append_child("Data"), tree);
    ByteArrayWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_latin1);
    return writer.bytes;
}

void SaveToXml(const TBexBinaryStreamData &tree, QIODevice *device) {
    CheckRegistered(tree);
    StreamingXmlWriter writer(device);
    writeHead(writer, tree);
    writer.tagContent("Data", tree, 1);
    writer.write("</BexBinaryStreamData>\n");
    writer.flush();
}

// ---------------------------------------------------------------------------
// TBexXmlWriter

struct TBexXmlWriter::Open {
    QByteArray name;
    int children;
    int written;
};

TBexXmlWriter::TBexXmlWriter(QIODevice *device) : FWriter(new StreamingXmlWriter(device)) {}

TBexXmlWriter::~TBexXmlWriter() = default;

int TBexXmlWriter::Depth() const {
    return 1 + 2 * static_cast<int>(FOpen.size());
}

void TBexXmlWriter::BeginRoot(const TBexBinaryStreamData &root, int children) {
    CheckAttributes(root);
    writeHead(*FWriter, root);
    FWriter->openTag("Data", root, 1, children);
    FOpen.push_back({QByteArray("Data"), children, 0});
}

void TBexXmlWriter::BeginTag(const TBexBinaryTag &tag, int children) {
    CheckAttributes(tag);
    Count();
    FWriter->openTag(tag.NameBytes(), tag, Depth(), children);
    FOpen.push_back({tag.NameBytes().toByteArray(), children, 0});
}

void TBexXmlWriter::WriteTag(const TBexBinaryTag &tag) {
    CheckRegistered(tag);
    Count();
    FWriter->tagContent(tag.NameBytes(), tag, Depth());
}

void TBexXmlWriter::EndTag() {
    const Open open = FOpen.back();
    if (open.written != open.children)
        throw std::logic_error("TBexXmlWriter: fewer children than announced");
    FOpen.pop_back();
    FWriter->closeTag(open.name, FOpen.empty() ? 1 : Depth(), open.children);
    if (FOpen.empty()) {
        FWriter->write("</BexBinaryStreamData>\n");
        FWriter->flush();
    }
}

void TBexXmlWriter::Count() {
    if (FOpen.empty() || ++FOpen.back().written > FOpen.back().children)
        throw std::logic_error("TBexXmlWriter: a child that was not announced");
}

QByteArray SaveToXmlBytes(const TBexBinaryStreamData &tree) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveToXml(tree, &buffer);
    return bytes;
}

} // namespace korvane
