/*
 * Checks TStockOperation, which applies a stock change set to a tank, against a fixture with
 * species, events, an income and accounts. Each case builds a change set with the stock helpers
 * (entry change, count deletion, species editor, reassignment, removals), wraps it in an
 * operation, pushes it and compares the serialized tank bytes across two undo/redo rounds. Undo
 * must also put the original species objects back at their positions and leave accounts 1 and 2
 * unused. A second test expects ApplyStockChange to refuse change sets that name species of
 * another tank or the same species twice, and to leave the tank unchanged.
 */
#include "operations/stockoperations.h"
#include "stock/stockchange.h"
#include "stock/stocktesting.h"
#include "stock/stocktransfer.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <functional>

namespace korvane::test {
namespace {

// A tank with two fish (the first with two stock entries and a picture), a
// plant and an invertebrate; an older event and one of today with a user
// event and a picture; an income; account 0 in use, 1 and 2 not.
struct Document {
    // Species are kept by pointer so undo can be checked to restore the same objects; the second
    // argument of addSpecies picks the list that the checks read as fish (0), plants (1) and
    // invertebrates (2).
    Document() {
        prepareTank(tank, QStringLiteral("Becken Nord"));
        a = &addSpecies(tank, 0, "Aphyosemion australe", "Kap Lopez");
        addEntry(*a, animals(2, 2, 0, 4, day(2025, 5, 1)));
        addEntry(*a, animals(1, 0, 3, 2, day(2025, 9, 1)));
        a->Imagelist.Add().Name = QStringLiteral("Kap Lopez");
        b = &addSpecies(tank, 0, "Betta splendens", "Kampffisch");
        p = &addSpecies(tank, 1, "Anubias nana", "Zwergspeerblatt");
        addEntry(*p, plants(3, 2.5, day(2025, 1, 1)));
        i = &addSpecies(tank, 2, "Neritina sp.", "Rennschnecke");
        addEntry(*i, animals(0, 0, 4, 1, day(2025, 2, 1)));

        TEventItem &older = tank.Eventdata.Add();
        older.Date = day(2026, 1, 2);
        TEventItem &current = tank.Eventdata.Add();
        // Today's event is the one that a change dated today is expected to join instead of
        // opening a new event.
        current.Date = today();
        current.Time = 0.5;
        current.UserEvents.Add().Comment = QStringLiteral("Wasserwechsel");
        current.Imagelist.Add().Name = QStringLiteral("Becken");
        TCostItem &income = tank.Incomedata.Add();
        income.Text = QStringLiteral("Alt");
        tank.BackupSettings.CostAccounts->Items(0).Inuse = true;
    }

    TTank tank;
    TFPIItem *a = nullptr;
    TFPIItem *b = nullptr;
    TFPIItem *p = nullptr;
    TFPIItem *i = nullptr;
};

using StockOperationTest = StockTest;

TEST_F(StockOperationTest, AppliesUndoesAndRedoesExactly) {
    using Build = std::function<TStockChangeSet(Document &)>;
    using Check = std::function<void(Document &)>;
    struct Case {
        const char *name;
        Build build;
        Check applied;
    };
    const Case cases[] = {
        {"purchase into today's event",
         [](Document &t) {
             TStockReason reason;
             reason.Date = today();
             // Raises mQty of a's first entry to 6, and AdditionRecords derives records from the
             // before and after entries and the reason dated today.
             const TStockListItem before = t.a->StockList.Items(0);
             TStockListItem after = before;
             after.mQty = 6;
             auto records = AdditionRecords(t.tank, *t.a, before, after, reason);
             return std::move(*StockEntryChange(*t.a, 0, after, false, std::move(*records)));
         },
         [](Document &t) {
             EXPECT_EQ(t.a->StockList.Items(0).mQty, 6);
             ASSERT_EQ(t.tank.Eventdata.Count(), 2);
             const TEventItem &current = t.tank.Eventdata.Items(1);
             // The purchase joins today's event: one more user event and one more picture, no new
             // event, and an expense of 16.
             EXPECT_EQ(current.UserEvents.Count(), 2);
             EXPECT_EQ(current.Imagelist.Count(), 2);
             ASSERT_EQ(t.tank.Expensedata.Count(), 1);
             EXPECT_EQ(t.tank.Expensedata.Items(0).Amount, 16);
         }},
        {"plants sold on a new day, the species goes",
         [](Document &t) {
             TCountDeletion d;
             d.Plants = 3;
             d.Reason = 1;
             d.Amount = 4;
             d.Date = day(2026, 2, 1);
             // The true flag removes the species along with the deleted count, and the date has no
             // event yet, so a new one is appended.
             return std::move(*CountDeletionChange(t.tank, *t.p, d, true));
         },
         [](Document &t) {
             EXPECT_EQ(t.tank.Plantdata.Count(), 0);
             ASSERT_EQ(t.tank.Eventdata.Count(), 3);
             EXPECT_EQ(t.tank.Eventdata.Items(2).Date, day(2026, 2, 1));
             EXPECT_TRUE(accountInUse(t.tank, 1));
             EXPECT_EQ(t.tank.Incomedata.Count(), 2);
         }},
        {"new species with pending events of two days",
         [](Document &t) {
             auto content = std::make_unique<TFPIItem>(2);
             content->LatName = QStringLiteral("Neocaridina");
             addEntry(*content, animals(0, 0, 10));
             TStockRecords pending;
             TStockReason reason;
             reason.Date = day(2026, 2, 3);
             // The pending records are chained, each addition starting where the previous one
             // ended: 0 to 6 to 10 on one day, then 10 to 12 today with reason 1.
             pending.Append(
                 *AdditionRecords(t.tank, *content, TStockListItem(), animals(0, 0, 6), reason));
             pending.Append(
                 *AdditionRecords(t.tank, *content, animals(0, 0, 6), animals(0, 0, 10), reason));
             reason.Date = today();
             reason.Reason = 1;
             pending.Append(
                 *AdditionRecords(t.tank, *content, animals(0, 0, 10), animals(0, 0, 12), reason));
             // A null first argument makes the editor change add the content as a new species.
             return std::move(*SpeciesEditorChange(nullptr, std::move(content), pending));
         },
         [](Document &t) {
             ASSERT_EQ(t.tank.Invertdata.Count(), 2);
             ASSERT_EQ(t.tank.Eventdata.Count(), 3);
             // The two records dated 2026-02-03 share one new event, and the record for today
             // joins the current event.
             EXPECT_EQ(t.tank.Eventdata.Items(2).UserEvents.Count(), 2);
             EXPECT_EQ(t.tank.Eventdata.Items(1).UserEvents.Count(), 2);
             EXPECT_EQ(t.tank.Expensedata.Count(), 2);
             EXPECT_TRUE(accountInUse(t.tank, 2));
         }},
        {"existing species saved by its editor",
         [](Document &t) {
             auto content = CopyOfSpecies(*t.b);
             content->ComName = QStringLiteral("Siamesischer Kampffisch");
             content->Imagelist.Add().Name = QStringLiteral("neu");
             // Editing an existing species replaces its content in place, with no records.
             return std::move(*SpeciesEditorChange(t.b, std::move(content), {}));
         },
         [](Document &t) {
             // The fish keeps its object and its position.
             EXPECT_EQ(&t.tank.Fishdata.Items(1), t.b);
             EXPECT_EQ(t.b->ComName, "Siamesischer Kampffisch");
             EXPECT_EQ(t.b->Imagelist.Count(), 1);
         }},
        {"stock reassigned",
         [](Document &t) { return std::move(*ReassignStockChange(*t.a, 1, *t.b)); },
         [](Document &t) {
             // The reassignment moved a's entry 1 to b, leaving one entry on each.
             EXPECT_EQ(t.a->StockList.Count(), 1);
             EXPECT_EQ(t.b->StockList.Count(), 1);
         }},
        {"several removals, a replacement and an addition",
         [](Document &t) {
             // Append merges several sets, and replaced species, added species and an extra event
             // go into the same set.
             TStockChangeSet changes = SpeciesRemoval(*t.a);
             changes.Append(SpeciesRemoval(*t.i));
             auto content = CopyOfSpecies(*t.b);
             addEntry(*content, animals(1, 0, 0));
             changes.Replaced.push_back({t.b, std::move(content)});
             changes.Added.push_back(std::make_unique<TFPIItem>(0));
             changes.Records.Events.push_back(
                 StockChangeEvent(t.tank, *t.a, true, QStringLiteral("weg"), EventMoved, 0));
             return changes;
         },
         [](Document &t) {
             ASSERT_EQ(t.tank.Fishdata.Count(), 2);
             // With a removed, b moves to the front and the added fish takes the second place.
             EXPECT_EQ(&t.tank.Fishdata.Items(0), t.b);
             EXPECT_EQ(t.tank.Invertdata.Count(), 0);
             EXPECT_EQ(t.b->StockList.Count(), 1);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Document t;
        const QByteArray before = stored(t.tank);
        TDocumentNotifier notifier;
        QSignalSpy spy(&notifier, &TDocumentNotifier::changed);
        QUndoStack stack;
        auto *operation =
            new TStockOperation(t.tank, &notifier, QStringLiteral("Besatz ändern"), c.build(t));
        // A set that touches only this tank's species is accepted.
        ASSERT_FALSE(operation->refused());
        stack.push(operation);
        EXPECT_EQ(stack.undoText(), "Besatz ändern");
        // Push applies the set once and emits one signal naming the stock part.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).value<DocumentPart>(), DocumentPart::Stock);
        c.applied(t);
        const QByteArray after = stored(t.tank);
        EXPECT_NE(after, before);

        for (int round = 0; round < 2; ++round) {
            stack.undo();
            EXPECT_EQ(stored(t.tank), before) << round;
            EXPECT_TRUE(stack.isClean());
            // The same species objects at their places.
            EXPECT_EQ(&t.tank.Fishdata.Items(0), t.a);
            EXPECT_EQ(&t.tank.Fishdata.Items(1), t.b);
            EXPECT_EQ(&t.tank.Plantdata.Items(0), t.p);
            EXPECT_EQ(&t.tank.Invertdata.Items(0), t.i);
            // Accounts 1 and 2 started unused, so undo must clear any marks the cases put on them.
            EXPECT_FALSE(accountInUse(t.tank, 1));
            EXPECT_FALSE(accountInUse(t.tank, 2));
            stack.redo();
            EXPECT_EQ(stored(t.tank), after) << round;
        }
        // One signal for the push and one for each of the four undo and redo steps.
        EXPECT_EQ(spy.count(), 5);
    }
}

TEST_F(StockOperationTest, ChangeSetsNamingSpeciesOfAnotherDocumentAreRefused) {
    Document d;
    TTank other;
    TFPIItem &stranger = addSpecies(other, 0, "Fremd", "fremd");
    const QByteArray before = stored(d.tank);
    // A species from another tank is refused.
    EXPECT_FALSE(ApplyStockChange(d.tank, SpeciesRemoval(stranger)));
    TStockChangeSet twice = SpeciesRemoval(*d.a);
    // The same species removed twice in one set is refused as well.
    twice.Append(SpeciesRemoval(*d.a));
    EXPECT_FALSE(ApplyStockChange(d.tank, std::move(twice)));
    // A refused set leaves the stored tank unchanged.
    EXPECT_EQ(stored(d.tank), before);
}

} // namespace
} // namespace korvane::test
