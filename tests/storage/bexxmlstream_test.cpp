// The streamed XML form must be the DOM serialiser's output byte for byte.
#include "document/tank.h"
#include "storage/bexbinarystreamdata.h"
#include "storage/bexpicture.h"
#include "storage/bexxml.h"
#include "storagetestutil.h"

#include <QBuffer>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Texts the escaping, the Latin-1 mapping and the NUL cut have to get right.
void fillAwkward(TBexBinaryStreamData &tree) {
    tree.SetApplicationName(QStringLiteral("A&B <\"x\"> 'y'\t\n\r\x01"));
    tree.SetApplicationVersion(QString());
    TBexBinaryAnsiString::AddValue(tree, "Umlaute", QStringLiteral("Größe Äußeres Süß"));
    TBexBinaryAnsiString::AddValue(tree, "Zeichen", QStringLiteral("&<>\"' ]]> -- ?>"));
    TBexBinaryAnsiString::AddValue(tree, "Steuer",
                                   QStringLiteral("a\tb\nc\rd\x01\x02\x1F") + QChar(0x7F));
    TBexBinaryAnsiString::AddValue(tree, "Fremd", QStringLiteral("€ ‰ Ω 水 😀 ſ"));
    TBexBinaryAnsiString::AddValue(tree, "NulMitte", QStringLiteral("vor") + QChar(0) + "nach");
    TBexBinaryAnsiString::AddValue(tree, "NulVorn", QString(QChar(0)) + "nach");
    TBexBinaryAnsiString::AddValue(tree, "Leer", QString());
    tree.AddAttribute<TBexBinaryAnsiString>("Null");
    TBexBinaryBlob::AddValue(tree, "BlobLeer", QByteArray());
    TBexBinaryBlob::AddValue(tree, "Blob", QByteArray("\x00\xFF<&>\"", 6));
    TBexBinaryPicture::AddValue(tree, "KeinBild", nullptr);
    TBexBinaryBoolean::AddValue(tree, "Ja", true);
    TBexBinaryLongint::AddValue(tree, "Zahl", -42);
    TBexBinaryTag *child = tree.AddTag("Kind");
    TBexBinaryAnsiString::AddValue(child, "Name mit Leer & <Zeichen>", QStringLiteral("\""));
    child->AddTag("Leer");
    child->AddTag("Tiefer")->AddTag("Noch tiefer");
    tree.AddTag("Ohne");
}

QByteArray streamed(const TBexBinaryStreamData &tree) {
    QByteArray out("vorher");
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    SaveToXml(tree, &buffer);
    return out.mid(6);
}

} // namespace

TEST(BexXmlStream, SameBytesAsTheDomWriter) {
    QLocale::setDefault(QLocale::c());
    const struct {
        const char *name;
        std::function<void(TBexBinaryStreamData &)> fill;
    } cases[] = {
        {"leer", [](TBexBinaryStreamData &) {}},
        {"worked_example.kvn",
         [](TBexBinaryStreamData &tree) {
             ASSERT_EQ(tree.LoadFromFile(korvane::test::storageFixture("worked_example.kvn")),
                       TBexLoadResult::Ok);
         }},
        {"neues Aquarium", [](TBexBinaryStreamData &tree) { TTank().WriteToTree(tree); }},
        {"schwierige Texte", fillAwkward},
        {"großer Blob",
         [](TBexBinaryStreamData &tree) {
             QByteArray bytes(200001, '\0');
             for (qsizetype i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(i * 7);
             TBexBinaryBlob::AddValue(tree, "Bild", bytes);
             TBexBinaryAnsiString::AddValue(tree, "Lang", QString(100000, QChar(u'&')));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBexBinaryStreamData tree;
        c.fill(tree);
        const QByteArray dom = SaveToXmlBytesDom(tree);
        ASSERT_FALSE(dom.isEmpty());
        const QByteArray stream = streamed(tree);
        EXPECT_EQ(stream.size(), dom.size());
        // The first differing byte and its surroundings, not two whole documents.
        qsizetype at = 0;
        while (at < stream.size() && at < dom.size() && stream[at] == dom[at])
            ++at;
        EXPECT_EQ(stream.mid(at - 40 < 0 ? 0 : at - 40, 80).toStdString(),
                  dom.mid(at - 40 < 0 ? 0 : at - 40, 80).toStdString())
            << "first difference at byte " << at;
        EXPECT_EQ(SaveToXmlBytes(tree), dom);
    }
}

TEST(BexXmlStream, WriteFailureIsReported) {
    TBexBinaryStreamData tree;
    TBexBinaryAnsiString::AddValue(tree, "Lang", QString(300000, QChar(u'x')));
    korvane::test::FailingDevice device(1000);
    device.open(QIODevice::WriteOnly);
    EXPECT_THROW(SaveToXml(tree, &device), EBexError);
}
