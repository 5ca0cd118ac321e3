#include "storage/bexxml.h"

#include "common/windows1252.h"
#include "storage/bexbinarystreamdata.h"

#include <QBuffer>
#include <QCoreApplication>
#include <pugixml.hpp>
#include <string>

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

QByteArray SaveToXmlBytes(const TBexBinaryStreamData &tree) {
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
    const QByteArray bytes = SaveToXmlBytes(tree);
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device->write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            throw EBexError(QCoreApplication::translate("Korvane", "Fehler beim Schreiben: %1")
                                .arg(device->errorString()));
        done += written;
    }
}

} // namespace korvane
