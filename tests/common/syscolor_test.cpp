#include "common/syscolor.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace korvane;

TEST(SystemColor, WrittenAsUpperCaseHex) {
    EXPECT_EQ(colorText(QColor(10, 171, 255)), "#0AABFF");
    EXPECT_EQ(colorText(QColor(0, 0, 0, 17)), "#000000");
    EXPECT_EQ(colorText(QColor::fromHsv(0, 255, 255)), "#FF0000");
}

TEST(SystemColor, TakesEachRoleFromTheApplicationPalette) {
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Base, QColor(0x01, 0x02, 0x03));
    palette.setColor(QPalette::Button, QColor(0x11, 0x12, 0x13));
    palette.setColor(QPalette::Text, QColor(0x21, 0x22, 0x23));
    palette.setColor(QPalette::Highlight, QColor(0xA1, 0xB2, 0xC3));
    palette.setColor(QPalette::HighlightedText, QColor(0xFE, 0xED, 0xDC));
    QGuiApplication::setPalette(palette);
    EXPECT_EQ(systemColorText(SystemColor::WindowBackground), "#010203");
    EXPECT_EQ(systemColorText(SystemColor::ButtonFace), "#111213");
    EXPECT_EQ(systemColorText(SystemColor::WindowText), "#212223");
    EXPECT_EQ(systemColorText(SystemColor::Highlight), "#A1B2C3");
    EXPECT_EQ(systemColorText(SystemColor::HighlightedText), "#FEEDDC");
    QGuiApplication::setPalette(saved);
}
