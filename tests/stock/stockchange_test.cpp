#include "operations/stockoperations.h"
#include "stock/stockchange.h"
#include "stocktesting.h"

#include <QUndoStack>
#include <optional>

namespace korvane::test {
namespace {

using StockRules = StockTest;

// The stock window's rule: what an edit of a stock entry records.
TEST_F(StockRules, StockWindowRecordsByReasonAndCountChange) {
    TFPIItem &fish = addSpecies(tank, 0, "Paracheirodon innesi", "Neonsalmler");
    TFPIItem &plant = addSpecies(tank, 1, "Anubias nana", "Zwergspeerblatt");
    TFPIItem &invert = addSpecies(tank, 2, "Neocaridina davidi", "Garnele");
    fish.Imagelist.Add().Name = QStringLiteral("Neon");

    const DayNumber date = day(2026, 2, 20);
    struct Case {
        const char *name;
        TFPIItem *species;
        TStockListItem before, after;
        bool deleted;
        std::optional<int> reason; // none: "kein Ereignis erzeugen"
        double sale;
        bool withCosts;
        // expected
        int kind; // -1: nothing recorded
        const char *comment;
        long double value;
        double soldAmount;
        int costs;        // 0 none, 1 expense, 2 income
        long double cost; // amount
        int account;
    };
    const Case cases[] = {
        {"purchase raises males", &fish, animals(2, 0, 0, 3), animals(5, 0, 0, 3), false, 0, 0,
         true, 4, "3 Männchen\r\n0 Weibchen\r\n0 Jungtiere\r\n\r\nNotiz", 3, 0, 1, 9, 0},
        {"purchase of a new plant entry", &plant, plants(0), plants(10, 1.5), false, 0, 0, true, 5,
         "10 Pflanzen\r\n\r\nNotiz", 10, 0, 1, 15, 1},
        {"purchase of invertebrates", &invert, animals(0, 0, 0), animals(1, 2, 3, 2), false, 0, 0,
         true, 6, "1 Männchen\r\n2 Weibchen\r\n3 Jungtiere\r\n\r\nNotiz", 6, 0, 1, 12, 2},
        {"breeding success", &invert, animals(1, 1, 0), animals(1, 1, 20), false, 1, 0, true, 7,
         "0 Männchen\r\n0 Weibchen\r\n20 Jungtiere\r\n\r\nNotiz", 20, 0, 0, 0, 0},
        {"no reason given", &fish, animals(1, 1, 0), animals(2, 1, 0), false, 2, 0, true, 4,
         "1 Männchen\r\n0 Weibchen\r\n0 Jungtiere\r\n\r\nNotiz", 1, 0, 0, 0, 0},
        {"purchase without expense list", &fish, animals(0, 0, 0), animals(2, 0, 0, 5), false, 0, 0,
         false, 4, "2 Männchen\r\n0 Weibchen\r\n0 Jungtiere\r\n\r\nNotiz", 2, 0, 0, 0, 0},
        {"death lowers the count", &fish, animals(5, 3, 0), animals(4, 3, 0), false, 0, 0, true, 11,
         "Gelöscht:\r\n1 Männchen\r\n0 Weibchen\r\n0 Jungtiere\r\n\r\nNotiz", 1, 0, 0, 0, 0},
        {"sale with income", &fish, animals(5, 3, 0), animals(3, 3, 0), false, 1, 12.5, true, 12,
         "Gelöscht:\r\n2 Männchen\r\n0 Weibchen\r\n0 Jungtiere\r\n\r\nNotiz", 2, 12.5, 2, 12.5, 0},
        {"sale of invertebrates", &invert, animals(0, 0, 9), animals(0, 0, 4), false, 1, 8, true,
         12, "Gelöscht:\r\n0 Männchen\r\n0 Weibchen\r\n5 Jungtiere\r\n\r\nNotiz", 5, 8, 2, 8, 2},
        {"sale without income list", &fish, animals(5, 0, 0), animals(4, 0, 0), false, 1, 3, false,
         12, "Gelöscht:\r\n1 Männchen\r\n0 Weibchen\r\n0 Jungtiere\r\n\r\nNotiz", 1, 3, 0, 0, 0},
        {"plants exchanged", &plant, plants(8), plants(5), false, 2, 0, true, 13,
         "Gelöscht:\r\n3 Pflanzen\r\n\r\nNotiz", 3, 0, 0, 0, 0},
        {"whole entry given away", &fish, animals(0, 2, 1), animals(0, 2, 1), true, 3, 0, true, 15,
         "Gelöscht:\r\n2 Weibchen\r\n1 Jungtiere\r\nNotiz", 3, 0, 0, 0, 0},
        {"whole entry of nothing", &fish, animals(0, 0, 0), animals(0, 0, 0), true, 4, 0, true, 16,
         "Gelöscht:\r\nNotiz", 0, 0, 0, 0, 0},
        {"whole plant entry died", &plant, plants(4), plants(4), true, 0, 0, true, 11,
         "Gelöscht:\r\n4 Pflanzen\r\n\r\nNotiz", 4, 0, 0, 0, 0},
        {"whole plant entry sold", &plant, plants(4, 2), plants(4, 2), true, 1, 6, true, 12,
         "Gelöscht:\r\n4 Pflanzen\r\n\r\nNotiz", 4, 6, 2, 6, 1},
        {"only the price changed", &fish, animals(2, 0, 0, 3), animals(2, 0, 0, 4), false, 0, 0,
         true, -1, "", 0, 0, 0, 0, 0},
        {"no event wanted", &fish, animals(2, 0, 0), animals(4, 0, 0), false, std::nullopt, 0, true,
         -1, "", 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<TStockReason> reason;
        if (c.reason) {
            reason.emplace();
            reason->Reason = *c.reason;
            reason->Notes = QStringLiteral("Notiz");
            reason->Date = date;
            reason->SaleAmount = c.sale;
        }
        const auto records =
            StockWindowRecords(tank, *c.species, c.before, c.after, c.deleted, reason, c.withCosts);
        ASSERT_TRUE(records.has_value());
        if (c.kind < 0) {
            EXPECT_TRUE(records->IsEmpty());
            continue;
        }
        ASSERT_EQ(records->Events.size(), 1u);
        const TStockEvent &event = records->Events.front();
        const TUsereventItem &u = event.UserEvent;
        EXPECT_EQ(u.EventIndex, c.kind);
        EXPECT_EQ(u.Caption, QStringLiteral("Art %1").arg(c.kind));
        EXPECT_EQ(u.ShortCaption, QStringLiteral("A%1").arg(c.kind));
        EXPECT_EQ(u.UnitCaption, "Stk");
        EXPECT_TRUE(u.HasValue);
        EXPECT_TRUE(u.ShowInStats);
        EXPECT_EQ(u.EventImageIndex, c.kind);
        EXPECT_EQ(u.Comment, QString::fromUtf8(c.comment));
        EXPECT_EQ(u.Value, c.value);
        EXPECT_EQ(u.Soldamount, c.soldAmount);
        EXPECT_EQ(u.Latname, c.species->LatName);
        EXPECT_EQ(u.Comname, c.species->ComName);
        EXPECT_EQ(event.Date, date);
        EXPECT_EQ(event.Time, 0);
        EXPECT_EQ(event.Pictures.size(), static_cast<std::size_t>(c.species->Imagelist.Count()));

        const auto &costs = c.costs == 1 ? records->Expenses : records->Incomes;
        const auto &other = c.costs == 1 ? records->Incomes : records->Expenses;
        EXPECT_TRUE(other.empty());
        if (c.costs == 0) {
            EXPECT_TRUE(costs.empty());
            continue;
        }
        ASSERT_EQ(costs.size(), 1u);
        EXPECT_EQ(costs.front().Amount, c.cost);
        EXPECT_EQ(costs.front().AccountIndex, c.account);
        EXPECT_EQ(costs.front().Text, tank.DisplayName(*c.species));
        // The sale's income carries the event's date, not today.
        EXPECT_EQ(costs.front().Date, date);
    }
}

TEST_F(StockRules, KindsWithoutDefinitionsKeepTheirIdAndEmptyCaptions) {
    tank.BackupSettings.ESettings->Clear();
    TFPIItem &fish = addSpecies(tank, 0, "Danio rerio", "Zebrabärbling");
    TStockReason reason;
    reason.Reason = 1;
    const auto records = AdditionRecords(tank, fish, animals(0, 0, 0), animals(3, 0, 0), reason);
    ASSERT_TRUE(records && records->Events.size() == 1);
    EXPECT_EQ(records->Events.front().UserEvent.EventIndex, 7);
    EXPECT_TRUE(records->Events.front().UserEvent.Caption.isEmpty());
}

TEST_F(StockRules, NegativeCountsAreRefusedByBuildersAndOperation) {
    TFPIItem &fish = addSpecies(tank, 0, "Danio rerio", "Zebrabärbling");
    addEntry(fish, animals(3, 0, 0));
    const QByteArray before = stored(tank);
    TStockReason reason;
    const TStockListItem negative = animals(-2, 0, 0);

    EXPECT_FALSE(StockWindowRecords(tank, fish, animals(3, 0, 0), negative, false, reason));
    EXPECT_FALSE(AdditionRecords(tank, fish, negative, animals(3, 0, 0), reason));
    EXPECT_FALSE(RemovalRecords(tank, fish, animals(3, 0, 0), negative, reason));
    EXPECT_FALSE(DeletionRecords(tank, fish, negative, reason));
    EXPECT_FALSE(StockEntryChange(fish, 0, negative, false, {}));
    EXPECT_FALSE(StockEntryChange(fish, 0, plants(-1), false, {}));
    auto content = CopyOfSpecies(fish);
    content->StockList.Items(0).jQty = -1;
    EXPECT_FALSE(SpeciesEditorChange(&fish, std::move(content), {}));

    // A change set built by hand with a negative count: the operation does
    // nothing and the stack drops it.
    TStockChangeSet changes;
    auto replaced = CopyOfSpecies(fish);
    replaced->StockList.Items(0).fQty = -4;
    changes.Replaced.push_back({&fish, std::move(replaced)});
    changes.Records.Incomes.push_back(TCostItem());
    EXPECT_TRUE(changes.HasNegativeCount());
    TDocumentNotifier notifier;
    QSignalSpy spy(&notifier, &TDocumentNotifier::changed);
    QUndoStack stack;
    auto *operation = new TStockOperation(tank, &notifier, "Besatz", std::move(changes));
    EXPECT_TRUE(operation->refused());
    stack.push(operation);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(stored(tank), before);

    TStockChangeSet added;
    auto newSpecies = std::make_unique<TFPIItem>(1);
    addEntry(*newSpecies, plants(-3));
    added.Added.push_back(std::move(newSpecies));
    EXPECT_FALSE(ApplyStockChange(tank, std::move(added)));
    EXPECT_EQ(stored(tank), before);
}

// The deletion dialog of the stock page.
TEST_F(StockRules, CountDeletion) {
    const DayNumber date = day(2026, 1, 5);
    struct Case {
        const char *name;
        int kind;
        std::vector<TStockListItem> entries;
        TCountDeletion input;
        bool removeSpecies;
        CountDeletionShape shape;
        bool empties;
        // expected after the change
        std::vector<TStockListItem> left; // of the species (when it stays)
        bool speciesRemoved;
        int eventKind;
        const char *comment;
        long double value;
        int incomeAccount; // -1: no income
    };
    auto input = [&](int index, int m, int f, int j, int p, bool all, int reason) {
        TCountDeletion d;
        d.StockIndex = index;
        d.Males = m;
        d.Females = f;
        d.Juveniles = j;
        d.Plants = p;
        d.All = all;
        d.Reason = reason;
        d.Notes = QStringLiteral("Frei");
        d.Amount = 7.5;
        d.Date = date + 0.4; // the dialog's date comes with the time of day
        return d;
    };
    const Case cases[] = {
        {"part of an entry dies",
         0,
         {animals(3, 2, 0), animals(1, 1, 1)},
         input(0, 1, 0, 0, 0, false, 0),
         true,
         CountDeletionShape::Subtract,
         false,
         {animals(2, 2, 0), animals(1, 1, 1)},
         false,
         11,
         "Gelöscht:\r\n1 Männchen\r\nFrei",
         1,
         -1},
        {"the chosen entry's counts: the entry goes",
         0,
         {animals(3, 2, 0), animals(1, 1, 1)},
         input(1, 1, 1, 1, 0, false, 2),
         true,
         CountDeletionShape::WholeEntry,
         false,
         {animals(3, 2, 0)},
         false,
         13,
         "Gelöscht:\r\n1 Männchen\r\n1 Weibchen\r\n1 Jungtiere\r\nFrei",
         3,
         -1},
        {"the only entry goes, the species is kept",
         2,
         {animals(0, 4, 0)},
         input(0, 0, 4, 0, 0, false, 3),
         false,
         CountDeletionShape::WholeEntry,
         true,
         {},
         false,
         15,
         "Gelöscht:\r\n4 Weibchen\r\nFrei",
         4,
         -1},
        {"the only entry goes with the species",
         2,
         {animals(0, 4, 0)},
         input(0, 0, 4, 0, 0, false, 4),
         true,
         CountDeletionShape::WholeEntry,
         true,
         {},
         true,
         16,
         "Gelöscht:\r\n4 Weibchen\r\nFrei",
         4,
         -1},
        {"all entries: what the species held is recorded",
         0,
         {animals(3, 2, 0), animals(1, 0, 5)},
         input(0, 1, 0, 0, 0, true, 0),
         false,
         CountDeletionShape::AllEntries,
         true,
         {},
         false,
         11,
         "Gelöscht:\r\n4 Männchen\r\n2 Weibchen\r\n5 Jungtiere\r\nFrei",
         11,
         -1},
        {"plants sold: income on the plant account",
         1,
         {plants(10)},
         input(0, 0, 0, 0, 4, false, 1),
         true,
         CountDeletionShape::Subtract,
         false,
         {plants(6)},
         false,
         12,
         "Gelöscht:\r\n4 Pflanzen\r\nFrei",
         4,
         1},
        {"fish sold",
         0,
         {animals(2, 0, 0)},
         input(0, 1, 0, 0, 0, false, 1),
         true,
         CountDeletionShape::Subtract,
         false,
         {animals(1, 0, 0)},
         false,
         12,
         "Gelöscht:\r\n1 Männchen\r\nFrei",
         1,
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTank t;
        prepareTank(t, QStringLiteral("T"));
        TFPIItem &species = addSpecies(t, c.kind, "Lat", "Com");
        species.Imagelist.Add().Name = QStringLiteral("Bild");
        for (const TStockListItem &e : c.entries)
            addEntry(species, e);
        EXPECT_EQ(ClassifyCountDeletion(species, c.input), c.shape);
        EXPECT_EQ(CountDeletionEmptiesSpecies(species, c.input), c.empties);
        auto changes = CountDeletionChange(t, species, c.input, c.removeSpecies);
        ASSERT_TRUE(changes.has_value());
        ASSERT_TRUE(ApplyStockChange(t, std::move(*changes)));

        const TFPI &list = SpeciesList(t, SpeciesGroupOfKind(c.kind));
        if (c.speciesRemoved) {
            EXPECT_EQ(list.Count(), 0);
        } else {
            ASSERT_EQ(list.Count(), 1);
            ASSERT_EQ(species.StockList.Count(), static_cast<int>(c.left.size()));
            for (std::size_t i = 0; i < c.left.size(); ++i)
                EXPECT_EQ(species.StockList.Items(static_cast<int>(i)), c.left[i]) << i;
        }
        ASSERT_EQ(t.Eventdata.Count(), 1);
        const TEventItem &event = t.Eventdata.Items(0);
        EXPECT_EQ(event.Date, date);
        EXPECT_EQ(event.Time, 0);
        EXPECT_EQ(event.Imagelist.Count(), 1);
        ASSERT_EQ(event.UserEvents.Count(), 1);
        const TUsereventItem &u = event.UserEvents.Items(0);
        EXPECT_EQ(u.EventIndex, c.eventKind);
        EXPECT_EQ(u.Caption, QStringLiteral("Art %1").arg(c.eventKind));
        EXPECT_EQ(u.Comment, QString::fromUtf8(c.comment));
        EXPECT_EQ(u.Value, c.value);
        EXPECT_EQ(u.Soldamount, 7.5);
        EXPECT_EQ(u.Latname, "Lat");
        if (c.incomeAccount < 0) {
            EXPECT_EQ(t.Incomedata.Count(), 0);
            continue;
        }
        ASSERT_EQ(t.Incomedata.Count(), 1);
        EXPECT_EQ(t.Incomedata.Items(0).Date, date); // the dialog's date, not today
        EXPECT_EQ(t.Incomedata.Items(0).Amount, 7.5L);
        EXPECT_EQ(t.Incomedata.Items(0).Text, "Lat (Com)");
        EXPECT_EQ(t.Incomedata.Items(0).AccountIndex, c.incomeAccount);
        EXPECT_TRUE(accountInUse(t, c.incomeAccount));
    }
}

TEST_F(StockRules, CountDeletionsThatDoNothingOrAreRefused) {
    TFPIItem &fish = addSpecies(tank, 0, "Lat", "Com");
    addEntry(fish, animals(3, 2, 0));
    TFPIItem &plant = addSpecies(tank, 1, "Pflanze", "P");
    addEntry(plant, plants(5));
    struct Case {
        const char *name;
        TFPIItem *species;
        int index, m, f, j, p;
        CountDeletionShape shape;
    };
    const Case cases[] = {
        {"no count", &fish, 0, 0, 0, 0, 0, CountDeletionShape::Nothing},
        {"plant count for animals", &fish, 0, 0, 0, 0, 3, CountDeletionShape::Nothing},
        {"stale entry", &fish, 1, 1, 0, 0, 0, CountDeletionShape::Nothing},
        {"more than the entry holds", &fish, 0, 4, 0, 0, 0, CountDeletionShape::Refused},
        {"negative", &fish, 0, 2, -1, 0, 0, CountDeletionShape::Refused},
        {"negative plants", &plant, 0, 0, 0, 0, -1, CountDeletionShape::Refused},
        {"more plants", &plant, 0, 0, 0, 0, 6, CountDeletionShape::Refused},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TCountDeletion d;
        d.StockIndex = c.index;
        d.Males = c.m;
        d.Females = c.f;
        d.Juveniles = c.j;
        d.Plants = c.p;
        EXPECT_EQ(ClassifyCountDeletion(*c.species, d), c.shape);
        EXPECT_FALSE(CountDeletionChange(tank, *c.species, d, true));
    }
}

TEST_F(StockRules, StockAssignedToAnotherSpecies) {
    TFPIItem &a = addSpecies(tank, 0, "A", "a");
    TFPIItem &b = addSpecies(tank, 0, "B", "b");
    addEntry(a, animals(1, 0, 0)).Comments = QStringLiteral("erster");
    addEntry(a, animals(2, 0, 0)).Comments = QStringLiteral("zweiter");
    addEntry(b, animals(9, 0, 0));

    auto changes = ReassignStockChange(a, 0, b);
    ASSERT_TRUE(changes);
    ASSERT_TRUE(ApplyStockChange(tank, std::move(*changes)));
    ASSERT_EQ(a.StockList.Count(), 1);
    EXPECT_EQ(a.StockList.Items(0).Comments, "zweiter");
    ASSERT_EQ(b.StockList.Count(), 2);
    EXPECT_EQ(b.StockList.Items(1).Comments, "erster");
    EXPECT_EQ(tank.Eventdata.Count(), 0);

    // Its own species: the entry goes to the end.
    auto own = ReassignStockChange(b, 0, b);
    ASSERT_TRUE(own);
    ASSERT_TRUE(ApplyStockChange(tank, std::move(*own)));
    EXPECT_EQ(b.StockList.Items(0).Comments, "erster");
    EXPECT_EQ(b.StockList.Items(1).mQty, 9);

    EXPECT_FALSE(ReassignStockChange(a, 5, b));
}

TEST_F(StockRules, DatabaseImportFollowsTheWaterCheck) {
    measurePH(tank, 8.0L, day(2026, 1, 1));
    auto acid = [] {
        auto s = std::make_unique<TFPIItem>(0);
        s->LatName = QStringLiteral("Sauer");
        s->wvKEEP[0] = {5.0L, 6.5L, 0};
        return s;
    };
    dialogs.answerNext(UserDialogs::Answer::No);
    EXPECT_FALSE(DatabaseImportChange(tank, acid()));
    dialogs.answerNext(UserDialogs::Answer::Yes);
    auto changes = DatabaseImportChange(tank, acid());
    ASSERT_TRUE(changes);
    ASSERT_TRUE(ApplyStockChange(tank, std::move(*changes)));
    ASSERT_EQ(tank.Fishdata.Count(), 1);
    EXPECT_EQ(tank.Fishdata.Items(0).LatName, "Sauer");
    EXPECT_EQ(dialogs.waterValueQuestions().size(), 2);
}

// Species files: the import asks, records the arrival only for a species
// that is really added, and the export leaves the document alone.
TEST_F(StockRules, SpeciesFiles) {
    TFPIItem &source = addSpecies(tank, 0, "Betta splendens", "Kampffisch");
    addEntry(source, animals(1, 2, 0, 4.5, day(2025, 6, 1)));
    addEntry(source, animals(0, 0, 3, 1, day(2025, 7, 1)));
    source.wvKEEP[0] = {6.0L, 7.0L, 0};
    source.ContriCity = QStringLiteral("Hier");
    const QString file = installation.path("betta.kve");
    const QByteArray before = stored(tank);
    ASSERT_EQ(ExportSpeciesFile(source, file, TankFileFormat::Native), SaveResult::Saved);
    EXPECT_EQ(stored(tank), before);
    TFPIItem written;
    ASSERT_EQ(written.ImportFromFile(file), LoadResult::Loaded);
    EXPECT_EQ(written.ContriFName, ExportContributorFirstName);
    EXPECT_EQ(written.ContriLName, ExportContributorLastName);
    EXPECT_EQ(written.ContriCity, "City");
    EXPECT_EQ(written.ContriEmail, "None");
    EXPECT_EQ(written.StockList.Count(), 2);

    // The target tank measures pH 8: the water check asks.
    TTank target;
    prepareTank(target, QStringLiteral("Süd"));
    measurePH(target, 8.0L, day(2026, 1, 1));
    const QByteArray targetBefore = stored(target);
    using A = UserDialogs::Answer;
    struct Case {
        const char *name;
        std::vector<A> answers; // import?, stock?, water
        bool added;
        int stockEntries;
        bool arrival;
    };
    const Case cases[] = {
        {"not wanted", {A::No}, false, 0, false},
        {"declined at the water check", {A::Yes, A::Yes, A::No}, false, 0, false},
        {"without its stock", {A::Yes, A::No, A::Yes}, true, 0, false},
        {"with its stock", {A::Yes, A::Yes, A::Yes}, true, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        for (const A answer : c.answers)
            dialogs.answerNext(answer);
        auto changes = SpeciesFileImportChange(target, file);
        ASSERT_EQ(changes.has_value(), c.added);
        EXPECT_EQ(dialogs.texts().first(),
                  "Diese Datei enthält Fischdaten.\r\nSoll die Art -> Betta splendens "
                  "(Kampffisch) <- importiert werden?");
        if (!c.added) {
            EXPECT_EQ(stored(target), targetBefore);
            continue;
        }
        ASSERT_TRUE(ApplyStockChange(target, std::move(*changes)));
        const TFPIItem &imported = target.Fishdata.Items(target.Fishdata.Count() - 1);
        EXPECT_EQ(imported.StockList.Count(), c.stockEntries);
        const TEventItem &last = target.Eventdata.Items(target.Eventdata.Count() - 1);
        if (!c.arrival) {
            EXPECT_EQ(target.Eventdata.Count(), 1);
            continue;
        }
        ASSERT_EQ(target.Eventdata.Count(), 2);
        EXPECT_EQ(last.Date, today());
        ASSERT_EQ(last.UserEvents.Count(), 1);
        EXPECT_EQ(last.UserEvents.Items(0).EventIndex, 4);
        EXPECT_EQ(last.UserEvents.Items(0).Comment,
                  "1 Männchen\r\n2 Weibchen\r\n3 Jungtiere\r\n\r\nImportiert aus Datei");
        EXPECT_EQ(last.UserEvents.Items(0).Value, 6);
    }

    // A file with a negative count, and one of an unknown species kind.
    written.StockList.Items(1).jQty = -3;
    const QString negative = installation.path("negativ.kve");
    ASSERT_EQ(written.ExportToFile(negative, TankFileFormat::Native), SaveResult::Saved);
    dialogs.clear();
    dialogs.answerNext(A::Yes);
    dialogs.answerNext(A::Yes);
    EXPECT_FALSE(SpeciesFileImportChange(target, negative));
    EXPECT_EQ(dialogs.texts().last(), "Unbekanntes Datei-Format oder beschädigte Datei!");
    written.Kind = 7;
    const QString odd = installation.path("odd.kve");
    ASSERT_EQ(written.ExportToFile(odd, TankFileFormat::Native), SaveResult::Saved);
    dialogs.clear();
    EXPECT_FALSE(SpeciesFileImportChange(target, odd));
    EXPECT_EQ(dialogs.texts(), QStringList{"Unbekanntes Datei-Format oder beschädigte Datei!"});
}

// Delivery: the last event of the same calendar day takes the user event and
// copies of the pictures; another day gets an event of its own.
TEST_F(StockRules, EventsJoinTheLastEventOfTheirDay) {
    const DayNumber x = day(2026, 2, 2);
    for (const DayNumber date : {x + 0.25, day(2026, 2, 3), x + 0.5})
        tank.Eventdata.Add().Date = date;
    TStockRecords records;
    TStockEvent joining;
    joining.Date = x + 0.9;
    joining.Time = 0.3;
    joining.UserEvent.Comment = QStringLiteral("dazu");
    joining.Pictures.resize(2);
    records.Events.push_back(joining);
    TStockEvent alone = joining;
    alone.Date = day(2026, 2, 4) + 0.6;
    alone.UserEvent.Comment = QStringLiteral("neu");
    records.Events.push_back(alone);
    TStockChangeSet changes;
    changes.Records = records;
    ASSERT_TRUE(ApplyStockChange(tank, std::move(changes)));

    ASSERT_EQ(tank.Eventdata.Count(), 4);
    EXPECT_EQ(tank.Eventdata.Items(0).UserEvents.Count(), 0);
    const TEventItem &last = tank.Eventdata.Items(2);
    ASSERT_EQ(last.UserEvents.Count(), 1);
    EXPECT_EQ(last.UserEvents.Items(0).Comment, "dazu");
    EXPECT_EQ(last.Imagelist.Count(), 2);
    EXPECT_EQ(last.Date, x + 0.5); // an existing event keeps its date
    const TEventItem &created = tank.Eventdata.Items(3);
    EXPECT_EQ(created.Date, day(2026, 2, 4));
    EXPECT_EQ(created.Time, 0.3);
    EXPECT_EQ(created.UserEvents.Items(0).Comment, "neu");
    EXPECT_EQ(created.Imagelist.Count(), 2);
}

} // namespace
} // namespace korvane::test
