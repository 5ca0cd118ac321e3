#include "document/tank.h"
#include "settings/appsettings.h"
#include "support/fakeuserdialogs.h"
#include "tankwindow/ui/targetwaterdialog.h"

#include <QLocale>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

TEST(TargetWaterDialog, ShowsLimitsAndTheSpeciesThatLeaveNothingInCommon) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    resetAppSettings();
    FakeUserDialogs dialogs;
    TTank tank;
    tank.BackupSettings.UpdateUnitTexts();
    const std::pair<const char *, TRangeItem> species[] = {{"Alpha", {6.0L, 6.8L, 0}},
                                                           {"Beta", {7.2L, 8.0L, 0}}};
    for (const auto &[name, ph] : species) {
        TFPIItem &s = tank.Fishdata.Add(std::make_unique<TFPIItem>(0));
        s.LatName = s.ComName = QString::fromLatin1(name);
        s.StockList.Add().fQty = 2;
        s.wvKEEP[0] = ph;
        s.wvKEEP[1] = {24, 26, 1};
    }
    ui::TTargetWaterDialog dialog(tank);
    const QTableWidget *table = dialog.table();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sollwasserwerte"));
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->verticalHeaderItem(1)->text(), QStringLiteral("TEMP"));
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("-"));
    EXPECT_EQ(table->item(0, 2)->text().toStdString(),
              // the species that raised the lower limit, then the one that lowered the upper
              QStringLiteral("Fehler, kein gemeinsamer Wertebereich gefunden:\nBeta 7,20 - 8,00 "
                             "pH\nAlpha 6,00 - 6,80 pH")
                  .toStdString());
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("24,00"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("26,00"));
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace korvane::test
