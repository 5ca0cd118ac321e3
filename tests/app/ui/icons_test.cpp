#include "app/ui/icons.h"

#include "app/ui/drawnicons.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace korvane::ui;

namespace {

bool hasOpaquePixels(const QImage &image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                return true;
    return false;
}

// A program icon draws its file exactly as Qt's own SVG icon of that file
// does, in every mode and at every size asked for, though it reads the file
// only when it is first drawn.
TEST(ProgramIcons, DrawLikeQtsOwnIconOfTheFile) {
    struct Case {
        const char *name;
        QSize size;
    };
    const Case cases[] = {
        {"document-open", {22, 22}}, {"edit-undo", {16, 16}},  {"korvane-fish", {22, 22}},
        {"korvane-plant", {48, 48}}, {"help-about", {32, 32}},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        QString file = QStringLiteral(":/icons/22/%1.svg").arg(name);
        if (!QFileInfo::exists(file))
            file = QStringLiteral(":/icons/16/%1.svg").arg(name);
        ASSERT_TRUE(QFileInfo::exists(file)) << c.name;
        const QIcon icon = programIcon(name);
        const QIcon qtIcon(file);
        ASSERT_FALSE(icon.isNull()) << c.name;
        EXPECT_EQ(icon.actualSize(c.size), qtIcon.actualSize(c.size)) << c.name;
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            const QImage drawn = icon.pixmap(c.size, 1.0, mode).toImage();
            EXPECT_EQ(drawn, qtIcon.pixmap(c.size, 1.0, mode).toImage())
                << c.name << " mode " << mode;
            EXPECT_TRUE(hasOpaquePixels(drawn)) << c.name << " mode " << mode;
        }
        EXPECT_NE(icon.pixmap(c.size, 1.0, QIcon::Disabled).toImage(),
                  icon.pixmap(c.size, 1.0, QIcon::Normal).toImage())
            << c.name;
    }
    EXPECT_TRUE(programIcon(QStringLiteral("no-such-icon")).isNull());
}

// The pictures drawn at build time are the drawings themselves: each one is
// exactly its file drawn now at the drawing's own size. The tool bar's icons
// are among them; a drawing with text (drawn with the fonts of the machine
// that shows it) is not.
TEST(ProgramIcons, PicturesDrawnAtBuildTimeAreTheFilesDrawn) {
    QStringList files;
    for (const DrawnIcon *icon = drawnIconTable; icon->file; ++icon) {
        const QString file = QString::fromLatin1(icon->file);
        files << file;
        QSvgRenderer renderer(file);
        ASSERT_TRUE(renderer.isValid()) << icon->file;
        ASSERT_EQ(renderer.defaultSize(), QSize(icon->width, icon->height)) << icon->file;
        QPixmap drawn(renderer.defaultSize());
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            renderer.render(&painter);
        }
        const QImage prepared(icon->pixels, icon->width, icon->height,
                              QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(prepared, drawn.toImage()) << icon->file;
    }
    for (const char *name : {"document-new", "go-next-view", "korvane-fish", "view-calendar"})
        EXPECT_TRUE(files.contains(QStringLiteral(":/icons/22/%1.svg").arg(QLatin1String(name))))
            << name;
    EXPECT_FALSE(files.contains(QStringLiteral(":/icons/22/korvane-alert-banner.svg")));
}

} // namespace
