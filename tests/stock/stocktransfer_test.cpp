#include "operations/stockoperations.h"
#include "stock/stocktransfer.h"
#include "stocktesting.h"

#include <QFile>

namespace korvane::test {
namespace {

// Moves from "Becken Nord" (tank) to "Becken Süd" (target); today is
// 2026-03-10.
class StockTransfer : public StockTest {
protected:
    StockTransfer() {
        prepareTank(target, QStringLiteral("Becken Süd"));
        species = &addSpecies(tank, 0, "Hyphessobrycon", "Salmler");
        species->Imagelist.Add().Name = QStringLiteral("Salmler");
        TStockListItem &first = addEntry(*species, animals(2, 1, 0, 3, day(2026, 3, 1)));
        first.mAge = 10;
        first.fAge = 20;
        first.Comments = QStringLiteral("Laden");
        TStockListItem &second = addEntry(*species, animals(0, 0, 5, 1, day(2026, 2, 28)));
        second.jAge = 3;
    }

    // Applies both sides, the target first.
    void applyBoth(TTransferChanges changes) {
        ASSERT_TRUE(ApplyStockChange(target, std::move(changes.Target)));
        ASSERT_TRUE(ApplyStockChange(tank, std::move(changes.Source)));
    }

    static const TUsereventItem &lastUserEvent(const TTank &t) {
        const TEventItem &event = t.Eventdata.Items(t.Eventdata.Count() - 1);
        return event.UserEvents.Items(event.UserEvents.Count() - 1);
    }

    TTank target;
    TFPIItem *species = nullptr;
};

TEST_F(StockTransfer, MovingAllStockIntoANewCopy) {
    TStockMove move;
    move.All = true;
    EXPECT_TRUE(StockMoveEmptiesSpecies(*species, move));
    auto changes = StockMoveChanges(tank, *species, target, move, false);
    ASSERT_TRUE(changes);
    applyBoth(std::move(*changes));

    // Gone here (moving all always takes the species along), with the event.
    EXPECT_EQ(tank.Fishdata.Count(), 0);
    ASSERT_EQ(tank.Eventdata.Count(), 1);
    EXPECT_EQ(tank.Eventdata.Items(0).Date, today());
    const TUsereventItem &left = lastUserEvent(tank);
    EXPECT_EQ(left.EventIndex, 14);
    EXPECT_EQ(left.Caption, "Art 14");
    EXPECT_EQ(left.Comment, "Hyphessobrycon\r\nSalmler\r\nGelöscht:\r\n2 Männchen\r\n1 "
                            "Weibchen\r\n5 Jungtiere\r\n\r\nUmgesetzt in Aquarium Becken Süd");
    EXPECT_EQ(left.Value, 8);

    // There: a copy with the moved stock, aged by the days since each entry's
    // date, dated today, and its arrival.
    ASSERT_EQ(target.Fishdata.Count(), 1);
    const TFPIItem &copy = target.Fishdata.Items(0);
    EXPECT_EQ(copy.LatName, "Hyphessobrycon");
    EXPECT_EQ(copy.Imagelist.Count(), 1);
    ASSERT_EQ(copy.StockList.Count(), 2);
    const TStockListItem &first = copy.StockList.Items(0);
    EXPECT_EQ(first.mAge, 19);
    EXPECT_EQ(first.fAge, 29);
    EXPECT_EQ(first.mQty, 2);
    EXPECT_EQ(first.mPrice, 3);
    EXPECT_EQ(first.Date, today());
    EXPECT_EQ(first.Comments, "Laden\r\nUmgesetzt aus Aquarium <Becken Nord>");
    const TStockListItem &second = copy.StockList.Items(1);
    EXPECT_EQ(second.jAge, 13);
    EXPECT_EQ(second.Comments, "Umgesetzt aus Aquarium <Becken Nord>");
    ASSERT_EQ(target.Eventdata.Count(), 1);
    const TUsereventItem &arrived = lastUserEvent(target);
    EXPECT_EQ(arrived.EventIndex, 4);
    EXPECT_EQ(arrived.Comment,
              "2 Männchen\r\n1 Weibchen\r\n5 Jungtiere\r\n\r\nUmgesetzt aus Aquarium Becken Nord");
    EXPECT_EQ(arrived.Value, 8);
}

TEST_F(StockTransfer, TheArrivalRecordsOnlyTheMovedStock) {
    TFPIItem &there = addSpecies(target, 0, "Hyphessobrycon", "Salmler");
    addEntry(there, animals(4, 4, 0));
    TStockMove move;
    move.All = true;
    move.TargetSpecies = &there;
    auto changes = StockMoveChanges(tank, *species, target, move, false);
    ASSERT_TRUE(changes);
    applyBoth(std::move(*changes));
    ASSERT_EQ(target.Fishdata.Count(), 1);
    EXPECT_EQ(&target.Fishdata.Items(0), &there);
    EXPECT_EQ(there.StockList.Count(), 3);
    const TUsereventItem &arrived = lastUserEvent(target);
    EXPECT_EQ(arrived.Value, 8);
    EXPECT_EQ(arrived.Comment,
              "2 Männchen\r\n1 Weibchen\r\n5 Jungtiere\r\n\r\nUmgesetzt aus Aquarium Becken Nord");
}

TEST_F(StockTransfer, MovingPartOfAnEntry) {
    TFPIItem &there = addSpecies(target, 0, "Andere", "Art");
    TStockMove move;
    move.StockIndex = 0;
    move.Males = 1;
    move.Females = 1;
    move.TargetSpecies = &there;
    EXPECT_FALSE(StockMoveEmptiesSpecies(*species, move));
    auto changes = StockMoveChanges(tank, *species, target, move, true);
    ASSERT_TRUE(changes);
    applyBoth(std::move(*changes));

    ASSERT_EQ(tank.Fishdata.Count(), 1);
    ASSERT_EQ(species->StockList.Count(), 2);
    EXPECT_EQ(species->StockList.Items(0).mQty, 1);
    EXPECT_EQ(species->StockList.Items(0).fQty, 0);
    EXPECT_EQ(species->StockList.Items(0).Date, day(2026, 3, 1)); // stays as it was
    const TUsereventItem &left = lastUserEvent(tank);
    EXPECT_EQ(left.EventIndex, 14);
    EXPECT_EQ(left.Comment, "Hyphessobrycon\r\nSalmler\r\nGelöscht:\r\n1 Männchen\r\n1 "
                            "Weibchen\r\n0 Jungtiere\r\n\r\nUmgesetzt in Aquarium Becken Süd");
    EXPECT_EQ(left.Value, 2);
    EXPECT_EQ(tank.Eventdata.Items(0).Imagelist.Count(), 1);

    ASSERT_EQ(there.StockList.Count(), 1);
    const TStockListItem &moved = there.StockList.Items(0);
    EXPECT_EQ(moved.mQty, 1);
    EXPECT_EQ(moved.fQty, 1);
    EXPECT_EQ(moved.jQty, 0);
    EXPECT_EQ(moved.mAge, 19);
    EXPECT_EQ(moved.fAge, 29);
    EXPECT_EQ(moved.Date, today());
    EXPECT_EQ(lastUserEvent(target).Value, 2);
    EXPECT_EQ(lastUserEvent(target).Latname, "Andere");
}

TEST_F(StockTransfer, APartialMoveThatEmptiesTheSpecies) {
    TFPIItem &plant = addSpecies(tank, 1, "Cabomba", "Haarnixe");
    addEntry(plant, plants(6, 1, day(2026, 3, 9)));
    TStockMove move;
    move.Plants = 6;
    move.Males = 3; // not a class of plants
    EXPECT_TRUE(StockMoveEmptiesSpecies(plant, move));
    for (const bool removeSpecies : {false, true}) {
        SCOPED_TRACE(removeSpecies);
        TTank here;
        prepareTank(here, QStringLiteral("Hier"));
        TFPIItem &p = addSpecies(here, 1, "Cabomba", "Haarnixe");
        addEntry(p, plants(6, 1, day(2026, 3, 9)));
        TTank there;
        prepareTank(there, QStringLiteral("Dort"));
        auto changes = StockMoveChanges(here, p, there, move, removeSpecies);
        ASSERT_TRUE(changes);
        ASSERT_TRUE(ApplyStockChange(there, std::move(changes->Target)));
        ASSERT_TRUE(ApplyStockChange(here, std::move(changes->Source)));
        EXPECT_EQ(here.Plantdata.Count(), removeSpecies ? 0 : 1);
        if (!removeSpecies) {
            EXPECT_EQ(p.StockList.Count(), 0);
        }
        EXPECT_EQ(lastUserEvent(here).Comment, "Cabomba\r\nHaarnixe\r\nGelöscht:\r\n6 "
                                               "Pflanzen\r\n\r\nUmgesetzt in Aquarium Dort");
        EXPECT_EQ(lastUserEvent(here).Value, 6);
        ASSERT_EQ(there.Plantdata.Count(), 1);
        EXPECT_EQ(there.Plantdata.Items(0).StockList.Items(0).pQty, 6);
        EXPECT_EQ(lastUserEvent(there).Comment, "6 Pflanzen\r\n\r\nUmgesetzt aus Aquarium Hier");
    }
}

TEST_F(StockTransfer, MovesThatAreRefused) {
    TTank elsewhere;
    TFPIItem &stranger = addSpecies(elsewhere, 0, "Fremd", "Art");
    TFPIItem &plantThere = addSpecies(target, 1, "Pflanze", "P");
    struct Case {
        const char *name;
        TStockMove move;
    };
    auto partial = [](int index, int m, int f, int j, TFPIItem *to = nullptr) {
        TStockMove move;
        move.StockIndex = index;
        move.Males = m;
        move.Females = f;
        move.Juveniles = j;
        move.TargetSpecies = to;
        return move;
    };
    const Case cases[] = {
        {"nothing chosen", partial(0, 0, 0, 0)},
        {"more than the entry holds", partial(0, 3, 0, 0)},
        {"a negative count", partial(0, 2, -1, 0)},
        {"a stale entry", partial(2, 1, 0, 0)},
        {"a species of another tank", partial(0, 1, 0, 0, &stranger)},
        {"a species of another group", partial(0, 1, 0, 0, &plantThere)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(StockMoveChanges(tank, *species, target, c.move, true));
    }
    TFPIItem &empty = addSpecies(tank, 0, "Leer", "Art");
    TStockMove all;
    all.All = true;
    EXPECT_FALSE(StockMoveChanges(tank, empty, target, all, true));
}

// Import with "move": only the species that passed the water check leave the
// other tank.
TEST_F(StockTransfer, ImportWithMoveRemovesOnlyWhatWasCopied) {
    measurePH(target, 8.0L, day(2026, 1, 1));
    TFPIItem &acid = addSpecies(tank, 0, "Sauer", "s");
    acid.wvKEEP[0] = {5.0L, 6.5L, 0};
    addEntry(acid, animals(1, 1, 0));
    dialogs.answerNext(UserDialogs::Answer::No); // "Sauer" is not wanted at pH 8
    const TTransferChanges changes =
        ImportFromTankChanges(target, tank, {species, &acid}, true, false);
    ASSERT_EQ(changes.Source.Removed, std::vector<TFPIItem *>{species});
    ASSERT_EQ(changes.Target.Added.size(), 1u);
    EXPECT_EQ(changes.Target.Added[0]->LatName, "Hyphessobrycon");
    EXPECT_EQ(changes.Target.Added[0]->StockList.Count(), 2);
    ASSERT_EQ(changes.Target.Records.Events.size(), 1u);
    EXPECT_EQ(changes.Target.Records.Events[0].UserEvent.Comment,
              "2 Männchen\r\n1 Weibchen\r\n5 Jungtiere\r\n\r\nImportiert aus Aquarium Becken Nord");
    ASSERT_EQ(changes.Source.Records.Events.size(), 1u);
    EXPECT_EQ(changes.Source.Records.Events[0].UserEvent.Comment,
              "Hyphessobrycon\r\nSalmler\r\nGelöscht:\r\n2 Männchen\r\n1 Weibchen\r\n5 "
              "Jungtiere\r\n\r\nUmgesetzt in Aquarium Becken Süd");
    EXPECT_EQ(changes.Source.Records.Events[0].UserEvent.EventIndex, 14);

    // Copy without stock data: no stock, no arrival, nothing leaves.
    dialogs.answerNext(UserDialogs::Answer::Yes);
    const TTransferChanges copies = ImportFromTankChanges(target, tank, {&acid}, false, false);
    ASSERT_EQ(copies.Target.Added.size(), 1u);
    EXPECT_EQ(copies.Target.Added[0]->StockList.Count(), 0);
    EXPECT_TRUE(copies.Target.Records.IsEmpty());
    EXPECT_TRUE(copies.Source.IsEmpty());
}

TEST_F(StockTransfer, CopyToAnotherTank) {
    for (const bool withStock : {false, true}) {
        SCOPED_TRACE(withStock);
        auto changes = CopyToTankChange(tank, *species, target, withStock);
        ASSERT_TRUE(changes);
        ASSERT_EQ(changes->Added.size(), 1u);
        EXPECT_EQ(changes->Added[0]->StockList.Count(), withStock ? 2 : 0);
        ASSERT_EQ(changes->Records.Events.size(), withStock ? 1u : 0u);
        if (withStock) {
            EXPECT_EQ(changes->Records.Events[0].UserEvent.Comment,
                      "2 Männchen\r\n1 Weibchen\r\n5 Jungtiere\r\n\r\nExportiert aus Aquarium "
                      "Becken Nord");
        }
    }
}

TEST_F(StockTransfer, TheOtherAquariumIsLoadedOrRefused) {
    const QString own = installation.path("nord.kvn");
    const QString other = installation.path("sued.kvn");
    ASSERT_EQ(tank.SaveToFile(own), SaveResult::Saved);
    ASSERT_EQ(target.SaveToFile(other), SaveResult::Saved);
    ASSERT_TRUE(QFile::link(own, installation.path("verweis.kvn")));
    QByteArray old("\x04\x00\x00\x00KV45", 8);
    old.append(QByteArray(60, '\0'));
    writeFileBytes(installation.path("alt.kvn"), old);
    writeFileBytes(installation.path("kaputt.kvn"), "KORVANE");

    struct Case {
        const char *file;
        OtherTankResult result;
        const char *message;
    };
    const Case cases[] = {
        {"sued.kvn", OtherTankResult::Loaded, nullptr},
        {"nord.kvn", OtherTankResult::SameFile,
         "Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete."},
        {"verweis.kvn", OtherTankResult::SameFile,
         "Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete."},
        {"alt.kvn", OtherTankResult::Version3, nullptr},
        {"kaputt.kvn", OtherTankResult::Failed, "Unbekanntes Datei-Format oder beschädigte Datei!"},
        {"fehlt.kvn", OtherTankResult::Failed, "Unbekanntes Datei-Format oder beschädigte Datei!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        dialogs.clear();
        TTank loaded;
        EXPECT_EQ(LoadOtherTank(loaded, installation.path(c.file), own), c.result);
        if (c.result == OtherTankResult::Loaded) {
            EXPECT_TRUE(dialogs.texts().isEmpty());
            EXPECT_EQ(loaded.Name, "Becken Süd");
        } else if (c.result == OtherTankResult::Version3) {
            EXPECT_EQ(dialogs.texts(), QStringList{Version3AquariumText()});
        } else {
            EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.message)});
        }
    }
    EXPECT_TRUE(SameAquariumFile(own, installation.path("verweis.kvn")));
    EXPECT_FALSE(SameAquariumFile(own, QString()));
}

} // namespace
} // namespace korvane::test
