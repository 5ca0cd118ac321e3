/*
 * Checks that the add, edit and delete event operations change the tank once when pushed onto a
 * QUndoStack, and that undo and redo restore the serialized tank byte for byte. A fresh Document
 * is built for every case, and stored() turns the tank into bytes for comparison. Each case pairs
 * a factory for an operation with a check of the applied state. A second test counts the changed
 * signals the notifier receives over push, undo and redo.
 */
#include "operations/eventoperations.h"
#include "stock/stocktesting.h"
#include "storage/bexbinarystreamdata.h"
#include "tankwindow/eventrules.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <functional>

namespace korvane::test {
namespace {

// Serializes the whole tank and returns the bytes, so any difference in stored state, including
// lists and settings, shows up as unequal arrays.
QByteArray stored(const TTank &tank) {
    TBexBinaryStreamData tree;
    tank.WriteToTree(tree);
    return tree.SaveToBytes();
}

// A tank with pH in slot 0 and KH in slot 1, two events (the second with a
// water change and a picture), one income and accounts 0..2 not in use.
struct Document {
    // Add returns a reference to the new element; its address is kept so the cases can check that
    // undo brings back the very same event objects.
    Document() {
        prepareTank(tank, QStringLiteral("Becken"));
        TSettings &s = tank.BackupSettings;
        s.MSettings[0].kind = 0;
        s.MSettings[0].Caption = QStringLiteral("pH-Wert");
        s.MSettings[1].kind = 2;
        s.MSettings[1].Caption = QStringLiteral("KH");
        first = &tank.Eventdata.Add();
        first->Date = day(2026, 3, 1);
        first->Name = QStringLiteral("Messung");
        first->Values[0] = 7.1L;
        second = &tank.Eventdata.Add();
        second->Date = day(2026, 3, 2);
        second->Name = QStringLiteral("Pflege");
        second->UserEvents.Add().Wateramount = 50;
        second->Imagelist.Add().Name = QStringLiteral("Bild");
        tank.Incomedata.Add().Text = QStringLiteral("Alt");
    }
    TTank tank;
    TEventItem *first = nullptr;
    TEventItem *second = nullptr;
};

// Builds an income on account 0, which Document leaves unused, so an add with this income must
// mark that account in use and undo must clear the mark again.
TCostItem sale(double amount) {
    TCostItem income;
    income.Amount = amount;
    income.AccountIndex = 0;
    income.Text = QStringLiteral("Verkauf");
    return income;
}

using EventOperationTest = StockTest;

TEST_F(EventOperationTest, AppliesUndoesAndRedoesExactly) {
    struct Case {
        const char *name;
        std::function<TTankOperation *(Document &)> make;
        std::function<void(Document &)> check;
    } cases[] = {
        {"add with income",
         [](Document &d) {
             // The operation takes ownership of the event through the unique_ptr; pH 7.0 goes in
             // slot 0 and KH 10 in slot 1.
             auto event = std::make_unique<TEventItem>();
             event->Name = QStringLiteral("Neu");
             event->Values[0] = 7.0L;
             event->Values[1] = 10;
             event->UserEvents.Add().EventIndex = EventSale;
             return new TAddEventOperation(d.tank, nullptr, std::move(event), {sale(12.5)});
         },
         [](Document &d) {
             ASSERT_EQ(d.tank.Eventdata.Count(), 3);
             const TEventItem &added = d.tank.Eventdata.Items(2);
             EXPECT_EQ(added.Name, "Neu");
             // For pH 7.0 and KH 10 the computed slot is expected to hold 28.144.
             EXPECT_NEAR(static_cast<double>(added.Values[ComputedCO2Slot]), 28.144, 1e-9);
             ASSERT_EQ(d.tank.Incomedata.Count(), 2);
             EXPECT_EQ(d.tank.Incomedata.Items(1).Amount, 12.5L);
             // Adding the income marks its account in use, although Document started it as unused.
             EXPECT_TRUE(d.tank.BackupSettings.CostAccounts->Items(0).Inuse);
         }},
        {"edit",
         [](Document &d) {
             TEventItem values;
             // The edit starts from a copy of the second event and empties its water change and
             // picture lists, so applying it must empty both lists on the existing object.
             CopyEvent(values, *d.second);
             values.Name = QStringLiteral("Geändert");
             values.UserEvents.Clear();
             values.Imagelist.Clear();
             values.Values[0] = 6.5L;
             values.Values[1] = 10;
             return new TEditEventOperation(d.tank, nullptr, d.second, values);
         },
         [](Document &d) {
             ASSERT_EQ(d.tank.Eventdata.Count(), 2);
             // The edit works in place: the list still holds the original second event object.
             EXPECT_EQ(&d.tank.Eventdata.Items(1), d.second); // the same object
             EXPECT_EQ(d.second->Name, "Geändert");
             EXPECT_EQ(d.second->UserEvents.Count(), 0);
             EXPECT_EQ(d.second->Imagelist.Count(), 0);
             // With pH 6.5 and KH 10 the computed slot is expected near 89.
             EXPECT_NEAR(static_cast<double>(d.second->Values[ComputedCO2Slot]), 89.0, 0.01);
         }},
        {"delete", [](Document &d) { return new TDeleteEventOperation(d.tank, nullptr, d.first); },
         [](Document &d) {
             ASSERT_EQ(d.tank.Eventdata.Count(), 1);
             EXPECT_EQ(&d.tank.Eventdata.Items(0), d.second);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        const QByteArray before = stored(d.tank);
        TDocumentNotifier notifier;
        QSignalSpy spy(&notifier, &TDocumentNotifier::changed);
        QUndoStack stack;
        // The stack takes ownership on push, and push runs the operation's redo once, so the check
        // can run right after it.
        TTankOperation *operation = c.make(d);
        EXPECT_EQ(operation->part(), DocumentPart::Events);
        stack.push(operation);
        c.check(d);
        const QByteArray after = stored(d.tank);
        // The applied state must differ from the original bytes, or the round trip would prove
        // nothing.
        EXPECT_NE(after, before);
        // Two undo/redo rounds catch an operation that can only be undone or redone once.
        for (int round = 0; round < 2; ++round) {
            stack.undo();
            EXPECT_EQ(stored(d.tank), before) << round;
            // The stack's clean index is 0, so undoing its only command returns to the clean
            // state.
            EXPECT_TRUE(stack.isClean());
            // Deleted and added events come back as the same objects.
            EXPECT_EQ(&d.tank.Eventdata.Items(0), d.first);
            EXPECT_EQ(&d.tank.Eventdata.Items(1), d.second);
            // Redo must reproduce the applied bytes exactly and pass the same check again.
            stack.redo();
            EXPECT_EQ(stored(d.tank), after) << round;
            c.check(d);
        }
    }
}

TEST_F(EventOperationTest, ReportsTheEventsPartAfterEachStep) {
    Document d;
    TDocumentNotifier notifier;
    QSignalSpy spy(&notifier, &TDocumentNotifier::changed);
    QUndoStack stack;
    // The notifier is passed here, so push, undo and redo each emit one changed signal, three in
    // all, each naming the events part.
    stack.push(new TDeleteEventOperation(d.tank, &notifier, d.second));
    stack.undo();
    stack.redo();
    ASSERT_EQ(spy.count(), 3);
    for (const auto &signal : spy)
        EXPECT_EQ(signal.at(0).value<DocumentPart>(), DocumentPart::Events);
}

} // namespace
} // namespace korvane::test
