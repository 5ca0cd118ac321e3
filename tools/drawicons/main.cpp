// Build-time generator of the drawn icons: draws each SVG file at its own
// size exactly as the program's icon engine draws it (a transparent picture,
// the drawing rendered into it) and writes the pixels as a C++ table.
//
// usage: korvane_drawicons OUT.cpp FILE NAME [FILE NAME ...]
//   FILE  the SVG file to draw
//   NAME  the name the program knows it by (":/icons/22/document-open.svg")
#include "storage/carefulsave.h"

#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

QByteArray cString(const QString &text) {
    QByteArray quoted = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

int main(int argc, char **argv) {
    QTextStream err(stderr);
    if (argc < 2 || argc % 2 != 0) {
        err << "usage: korvane_drawicons OUT.cpp FILE NAME [FILE NAME ...]\n";
        return 2;
    }
    QByteArray table;
    QByteArray entries;
    int count = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        const QString name = QString::fromLocal8Bit(argv[i + 1]);
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) {
            err << file << ": cannot be read\n";
            return 1;
        }
        const QByteArray svg = source.readAll();
        // Text is drawn with the fonts of the machine that shows it: the
        // program draws such a file itself, as it does with one that is
        // not a valid drawing.
        if (svg.contains("<text"))
            continue;
        QSvgRenderer renderer(svg);
        const QSize size = renderer.defaultSize();
        if (!renderer.isValid() || size.isEmpty()) {
            err << file << ": not drawn (no valid drawing)\n";
            continue;
        }
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            renderer.render(&painter);
        }
        table += "alignas(4) const unsigned char pixels" + QByteArray::number(count) + "[] = {";
        for (int y = 0; y < picture.height(); ++y) {
            const uchar *line = picture.constScanLine(y);
            for (qsizetype x = 0; x < qsizetype(picture.width()) * 4; ++x) {
                if (x % 16 == 0)
                    table += "\n    ";
                table += QByteArray::number(line[x]) + ',';
            }
        }
        table += "\n};\n";
        entries += "    {" + cString(name) + ", " + QByteArray::number(size.width()) + ", " +
                   QByteArray::number(size.height()) + ", pixels" + QByteArray::number(count) +
                   "},\n";
        ++count;
    }
    QByteArray out = "// Generated at build time by korvane_drawicons from the icons' SVG files.\n"
                     "#include \"app/ui/drawnicons.h\"\n\n"
                     "namespace korvane::ui {\n\nnamespace {\n\n" +
                     table + "\n} // namespace\n\nconst DrawnIcon drawnIconTable[] = {\n" +
                     entries + "    {nullptr, 0, 0, nullptr},\n};\n\n} // namespace korvane::ui\n";
    if (!korvane::WriteFileCarefully(QString::fromLocal8Bit(argv[1]), [&out](QIODevice &file) {
             file.write(out);
         }).written()) {
        err << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
