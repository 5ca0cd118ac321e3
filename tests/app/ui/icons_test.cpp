#include "app/ui/icons.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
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

} // namespace
