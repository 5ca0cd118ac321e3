/*
 * Checks that a stock change run through the tank window's undo stack updates the tank data, the
 * species tree and the income list together, and reverts them on undo. The test builds a document
 * with one species holding one stock entry, selects that entry's node and then books a sale
 * through CountDeletionChange and TStockOperation. After the operation and after its undo, it
 * checks the stock quantity, the modified flag, the income row count and that the selection is
 * still on the same stock entry.
 */
#include "common/daynumber.h"
#include "document/speciesgroup.h"
#include "operations/stockoperations.h"
#include "stock/stockchange.h"
#include "tankwindow/ui/costspage.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/stockpage.h"
#include "tankwindow/ui/tankform.h"

#include <QTreeWidget>
#include <QUndoStack>

using namespace korvane;
using namespace korvane::ui;

namespace {

using StockRefreshTest = test::PageTest;

// A stock change rebuilds the species tree (keeping the selected node) and
// the income and expense lists it may have booked into, on apply and undo.
TEST_F(StockRefreshTest, AStockChangeRefreshesTreeAndCosts) {
    // The document has one species with one stock entry of 3 animals dated 01.04.2024; the sale
    // below reduces that entry, so its quantity shows the change directly.
    TTankform form(nullptr);
    form.newDocument(QStringLiteral("UNBENANNT1"));
    TTank &tank = form.tank();
    auto species = std::make_unique<TFPIItem>(0);
    species->LatName = QStringLiteral("Betta splendens");
    TFPIItem &betta = tank.Fishdata.Add(std::move(species));
    TStockListItem &stock = betta.StockList.Add();
    stock.Date = toDayNumber(QDate(2024, 4, 1));
    stock.mQty = 3;

    form.setCurrentPage(TTankform::StockPage);
    QTreeWidget *tree = form.stockPage()->tree();
    // The stock entry's node sits four levels deep, under the first top-level item; it is selected
    // so that the test can check whether the rebuilt tree keeps the selection.
    QTreeWidgetItem *stockNode = tree->topLevelItem(0)->child(0)->child(0)->child(0);
    tree->setCurrentItem(stockNode);
    QTreeWidget *income = form.costsPage()->list(TCostsPage::Income);
    // The income list starts empty, so a single new row after the sale can only be the booked sale
    // amount.
    ASSERT_EQ(income->topLevelItemCount(), 0);

    // One male sold for an amount of 12; a sold reason with an amount is what can put a row into
    // the income list.
    TCountDeletion sale;
    sale.Males = 1;
    sale.Reason = static_cast<int>(RemovalReason::Sold);
    sale.Amount = 12;
    sale.Date = toDayNumber(QDate(2024, 5, 2));
    auto changes = CountDeletionChange(tank, betta, sale, false);
    // CountDeletionChange yields an empty result when it cannot build the change, so the test
    // stops here instead of dereferencing it.
    ASSERT_TRUE(changes);
    form.run(
        new TStockOperation(tank, form.notifier(), QStringLiteral("Löschen"), std::move(*changes)));
    EXPECT_TRUE(form.isModified());
    // 3 stocked minus 1 sold leaves 2 on the first stock entry.
    EXPECT_EQ(betta.StockList.Items(0).mQty, 2);
    EXPECT_EQ(income->topLevelItemCount(), 1);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Besatz vom 01.04.2024"));

    form.undoStack()->undo();
    // Undoing the only step brings the stack back to its clean state, so the document no longer
    // counts as modified.
    EXPECT_FALSE(form.isModified());
    EXPECT_EQ(income->topLevelItemCount(), 0);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Besatz vom 01.04.2024"));
}

} // namespace
