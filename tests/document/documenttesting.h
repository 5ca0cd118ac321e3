#pragma once

#include "app/processvalues.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "storage/bexbinarystreamdata.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace korvane::test {

// A temporary installation as the program folders, fresh program settings
// and scripted dialogs for every test.
class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() : m_previous(processValues()) {
        processValues().ProgramFolder = installation.folder();
        processValues().DataFolder = installation.folder() + QStringLiteral("data/");
        resetAppSettings();
    }
    ~DocumentTest() override {
        processValues() = m_previous;
        resetAppSettings();
    }

    QString dataFile(const QString &name) const { return processValues().DataFolder + name; }

    TempInstallation installation;
    FakeUserDialogs dialogs;

private:
    ProcessValues m_previous;
};

// JPEG bytes of a small picture of one colour.
inline QByteArray jpegBytes(QColor colour, int width = 8, int height = 6) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The stored bytes of an object that writes itself into a tag; equal bytes
// mean equal stored content.
template <class T> QByteArray storedBytes(const T &object) {
    TBexBinaryStreamData tree;
    object.WriteToTag(tree);
    return tree.SaveToBytes();
}

} // namespace korvane::test
