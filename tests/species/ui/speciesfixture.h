#pragma once

#include "app/installation.h"
#include "app/processvalues.h"
#include "settings/appsettings.h"
#include "species/speciesdb.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QString>
#include <gtest/gtest.h>

namespace korvane::test {

// A temporary installation with small species databases written by the
// test, scripted message boxes and no modal dialog left running.
class SpeciesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        installation::setupPaths();
        resetAppSettings();
    }
    void TearDown() override { ui::setDialogRunner({}); }

    // Writes a database of the group whose records have these Latin and
    // German names, in this order; the bytes written.
    QByteArray writeDb(TSpeciesGroup group, const QList<std::pair<QString, QString>> &names) {
        const QString path = SpeciesDbPath(group);
        if (group == TSpeciesGroup::Plants)
            return write<TPlantDB>(path, names);
        if (group == TSpeciesGroup::Fish)
            return write<TFishDB>(path, names);
        return write<TInvertDB>(path, names);
    }

    template <typename DB>
    static QByteArray write(const QString &path, const QList<std::pair<QString, QString>> &names) {
        DB db;
        for (const auto &[lat, com] : names) {
            auto &item = db.Add();
            item.LatName = lat;
            item.ComName = com;
        }
        EXPECT_TRUE(db.Save(path).ok());
        return fileBytes(path);
    }

    // The Latin names of a database file, in file order.
    template <typename DB> static QStringList latNames(const QString &path) {
        DB db;
        EXPECT_TRUE(db.Load(path).ok());
        QStringList names;
        for (const auto &item : db)
            names << item->LatName;
        return names;
    }

    TempInstallation home;
    FakeUserDialogs dialogs;
};

} // namespace korvane::test
