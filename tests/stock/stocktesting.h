#pragma once

#include "common/daynumber.h"
#include "document/documenttesting.h"
#include "document/speciesgroup.h"
#include "document/tank.h"
#include "settings/settings.h"
#include "stock/stockchange.h"

#include <QDate>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace korvane::test {

// The day the tests take as today.
inline const QDate TestToday(2026, 3, 10);

// A tank with its own settings: the standard user event kinds 0..16 (caption
// "Art n", unit "Stk", symbol n, in the statistics), the stock accounts 0, 1
// and 2 (not yet in use) and the name mode "Latin (German)".
inline void prepareTank(TTank &t, const QString &name) {
    t.Name = name;
    t.Useappsettings = false;
    TSettings &s = t.BackupSettings;
    s.NameSettings = 2;
    s.ESettings->Clear();
    for (int kind = 0; kind <= LastStandardEventKind; ++kind) {
        TUsereventItem &k = s.ESettings->Add();
        k.EventIndex = kind;
        k.Caption = QStringLiteral("Art %1").arg(kind);
        k.ShortCaption = QStringLiteral("A%1").arg(kind);
        k.UnitCaption = QStringLiteral("Stk");
        k.HasValue = true;
        k.ShowInStats = true;
        k.EventImageIndex = kind;
    }
    s.CostAccounts->Clear();
    for (int account = 0; account < 3; ++account) {
        TCostAccountItem &a = s.CostAccounts->Add();
        a.AccountIndex = account;
        a.Caption = QStringLiteral("Konto %1").arg(account);
    }
}

// The tank checks pH (slot 0) and its last event measured value.
inline void measurePH(TTank &t, long double value, DayNumber date) {
    TSettings &s = t.BackupSettings;
    for (auto &definition : s.MSettings)
        definition.kind = -1;
    s.MSettings[0].kind = 0;
    s.CheckPH = true;
    TEventItem &event = t.Eventdata.Add();
    event.Values[0] = value;
    event.Date = date;
}

inline TFPIItem &addSpecies(TTank &t, int kind, const char *lat, const char *com) {
    auto species = std::make_unique<TFPIItem>(kind);
    species->LatName = QString::fromUtf8(lat);
    species->ComName = QString::fromUtf8(com);
    return SpeciesList(t, SpeciesGroupOfKind(kind)).Add(std::move(species));
}

inline TStockListItem animals(int m, int f, int j, double price = 0, double date = 0) {
    TStockListItem e;
    e.mQty = m;
    e.fQty = f;
    e.jQty = j;
    e.mPrice = e.fPrice = e.jPrice = price;
    e.Date = date;
    return e;
}
inline TStockListItem plants(int p, double price = 0, double date = 0) {
    TStockListItem e;
    e.pQty = p;
    e.pPrice = price;
    e.Date = date;
    return e;
}
inline TStockListItem &addEntry(TFPIItem &species, const TStockListItem &entry) {
    return species.StockList.Add(std::make_unique<TStockListItem>(entry));
}

inline DayNumber day(int y, int m, int d) {
    return toDayNumber(QDate(y, m, d));
}
inline DayNumber today() {
    return toDayNumber(TestToday);
}

// The stored form of the whole document (equal bytes: equal documents).
inline QByteArray stored(const TTank &t) {
    TBexBinaryStreamData tree;
    t.WriteToTree(tree);
    return tree.SaveToBytes();
}

inline bool accountInUse(const TTank &t, int number) {
    const TCostAccountList &accounts = *t.Settings().CostAccounts;
    return accounts.Items(accounts.IndexOfAccount(number)).Inuse;
}

// Tests of stock rules: today is fixed, the tank is prepared.
class StockTest : public DocumentTest {
protected:
    StockTest() {
        setTodayOverride(TestToday);
        prepareTank(tank, QStringLiteral("Becken Nord"));
    }
    ~StockTest() override { setTodayOverride(QDate()); }

    TTank tank;
};

} // namespace korvane::test
