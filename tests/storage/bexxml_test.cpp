// XML form of stored trees and the dump of tagged files.
#include "storage/bexbinarystreamdata.h"
#include "storage/bexdump.h"
#include "storage/bexpicture.h"
#include "storage/bexxml.h"
#include "storagetestutil.h"

#include <QBuffer>
#include <QLocale>
#include <gtest/gtest.h>

using namespace korvane;

namespace {
// The XML text without line breaks and indentation, which are the serialiser's.
QByteArray compact(QByteArray xml) {
    xml.replace('\n', "");
    xml.replace('\t', "");
    return xml;
}

class TUnregisteredBlob : public TBexBinaryBlob {
public:
    static const TBexAttributeClass &ClassInfo() {
        static const TBexAttributeClass info{"TUnregisteredBlob", bexBlob, true, nullptr};
        return info;
    }
    const TBexAttributeClass &ClassType() const override { return ClassInfo(); }
};
} // namespace

TEST(BexXml, BlobTextsUseXxencodeGroups) {
    const struct {
        QByteArray bytes;
        QByteArray text;
    } cases[] = {{QByteArray(), "0"},
                 {"abc", "0MK7X"},
                 {"abcd", "1MK7XN+++"},
                 {"ab", "2MK6+"},
                 {QByteArray("\xFF\xFF\xFF", 3), "0zzzz"},
                 {QByteArray("\x00\x00\x00", 3), "0++++"}};
    for (const auto &c : cases)
        EXPECT_EQ(BexXxEncode(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(BexXml, DocumentStructure) {
    TBexBinaryStreamData empty;
    empty.SetApplicationName(QStringLiteral("KORVANE4"));
    empty.SetApplicationVersion(QStringLiteral("4.0.0"));
    EXPECT_EQ(compact(SaveToXmlBytes(empty)),
              QByteArray("<?xml version=\"1.0\" encoding=\"Latin1\"?>"
                         "<BexBinaryStreamData ApplicationName=\"KORVANE4\" "
                         "ApplicationVersion=\"4.0.0\"><Data><Attributes /><Tags /></Data>"
                         "</BexBinaryStreamData>"));

    QLocale::setDefault(QLocale::c());
    TBexBinaryStreamData tree;
    tree.SetApplicationName(QStringLiteral("KVN4FPIDATA"));
    tree.AddAttribute<TBexBinaryAnsiString>("Leer");
    TBexBinaryAnsiString::AddValue(tree, "Latname", QStringLiteral("Café <&> €"));
    TBexBinaryBlob::AddValue(tree, "Roh", "abc");
    TBexBinaryTag *stock = tree.AddTag("StockListItem");
    TBexBinaryBoolean::AddValue(stock, "Male", true);
    TBexBinaryPicture::AddValue(stock, "Image", nullptr);
    stock->AddTag("Inner");
    const QByteArray xml = SaveToXmlBytes(tree);
    EXPECT_EQ(compact(xml),
              QByteArray("<?xml version=\"1.0\" encoding=\"Latin1\"?>"
                         "<BexBinaryStreamData ApplicationName=\"KVN4FPIDATA\" "
                         "ApplicationVersion=\"\"><Data><Attributes>"
                         "<Attribute BaseTypeId=\"18\" ItemName=\"Leer\" IsNull=\"-1\" />"
                         "<Attribute BaseTypeId=\"18\" ItemName=\"Latname\" IsNull=\"0\">"
                         "Caf\xE9 &lt;&amp;&gt; \x80</Attribute>"
                         "<Attribute BaseTypeId=\"1\" ItemName=\"Roh\" IsNull=\"0\">0MK7X"
                         "</Attribute></Attributes><Tags><StockListItem><Attributes>"
                         "<Attribute BaseTypeId=\"2\" ItemName=\"Male\" IsNull=\"0\">Ja"
                         "</Attribute><Attribute BaseTypeId=\"1\" DataType=\"TBexBinaryPicture\" "
                         "ItemName=\"Image\" IsNull=\"-1\" /></Attributes><Tags><Inner>"
                         "<Attributes /><Tags /></Inner></Tags></StockListItem></Tags></Data>"
                         "</BexBinaryStreamData>"));

    // A picture is written as its stored bytes: class name and graphic data.
    TBexBinaryStreamData withPicture;
    TMetafile metafile;
    QByteArray emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    ASSERT_TRUE(metafile.LoadFromBytes(emf));
    TBexBinaryPicture::AddValue(withPicture, "Image", &metafile);
    EXPECT_TRUE(SaveToXmlBytes(withPicture)
                    .contains(">" + BexXxEncode("\x09TMetafile" + emf) + "</Attribute>"));
}

TEST(BexXml, UnregisteredClassWritesNothing) {
    TBexBinaryStreamData tree;
    TBexBinaryLongint::AddValue(tree, "A", 1);
    tree.AddTag("Child")->Attributes().Add(std::make_unique<TUnregisteredBlob>());
    QByteArray out("before");
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    EXPECT_THROW(SaveToXml(tree, &buffer), EBexError);
    EXPECT_EQ(out, QByteArray("before"));
}

TEST(BexXml, DumpOfTaggedFiles) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QString message;
    ASSERT_EQ(
        DumpTaggedFileToXml(korvane::test::storageFixture("worked_example.kvn"), &buffer, message),
        0);
    EXPECT_EQ(compact(out),
              QByteArray("<?xml version=\"1.0\" encoding=\"Latin1\"?>"
                         "<BexBinaryStreamData ApplicationName=\"KORVANE4\" "
                         "ApplicationVersion=\"4.0.0\"><Data><Attributes>"
                         "<Attribute BaseTypeId=\"16\" ItemName=\"Number\" IsNull=\"0\">7"
                         "</Attribute></Attributes><Tags /></Data></BexBinaryStreamData>"));

    const struct {
        const char *file;
        int result;
    } cases[] = {{"not_tagged.bin", 2}, {"version2.kvn", 1}, {"cut_in_tree.kvn", 3}};
    for (const auto &c : cases) {
        out.clear();
        buffer.seek(0);
        EXPECT_EQ(DumpTaggedFileToXml(korvane::test::storageFixture(c.file), &buffer, message),
                  c.result);
        EXPECT_EQ(message, QStringLiteral("load result %1").arg(c.result));
        EXPECT_TRUE(out.isEmpty());
    }
    EXPECT_EQ(DumpTaggedFileToXml(QStringLiteral("/nonexistent.kvn"), &buffer, message),
              BexDumpIoError);
}
