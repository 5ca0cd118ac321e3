/*
 * Tests the table page of the tank window and its export dialog. A fixture fixes today's date,
 * defines two measurement kinds and fills a tank named Riff with one pH event and one stocked
 * guppy. The tests then check the delayed attachment of the view models, the rebuilding of the
 * tables on each show and after undo, and column widths. They also export to a file, export to the
 * clipboard, check the proposed file names and check the error reports. A dialog runner, installed
 * before the export button is clicked, stands in for the user: it sets the tables, format and file
 * name in the dialog and then returns its result.
 */
#include "app/processvalues.h"
#include "common/daynumber.h"
#include "operations/eventoperations.h"
#include "tankwindow/ui/exportdialog.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/tablepage.h"
#include "tankwindow/ui/tankform.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QImage>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>

namespace korvane::test {
namespace {

using ui::TExportDialog;
using ui::TTablePage;
using ui::TTankform;

class TablePageTest : public PageTest {
protected:
    // Today is fixed at 15.12.2026 because the exported header carries the export date.
    // Measurement slot 0 is defined as pH and slot 1 as temperature, so event value 0 appears as
    // the pH column.
    void SetUp() override {
        PageTest::SetUp();
        setTodayOverride(QDate(2026, 12, 15));
        TSettings &s = AppSettings();
        s.MSettings[0] = {0, "pH-Wert", "pH", "", 6.5L, 7.5L, 0};
        s.MSettings[1] = {1, "Temperatur", "Temp", "°C", 24, 26, 0};
        s.UpdateUnitTexts();
        // The form is created only after the settings are in place, so its pages are built with
        // these measurement definitions.
        form = std::make_unique<TTankform>(nullptr);
        form->newDocument(QStringLiteral("UNBENANNT1"));
        form->resize(1000, 700);
        TTank &tank = form->tank();
        tank.Name = QStringLiteral("Riff");
        addEvent(QDate(2026, 12, 14), 7.1);
        TFPIItem &guppy = tank.Fishdata.Add(std::make_unique<TFPIItem>(0));
        guppy.LatName = QStringLiteral("Poecilia reticulata");
        guppy.ComName = QStringLiteral("Guppy");
        TStockListItem &entry = guppy.StockList.Add();
        entry.Date = toDayNumber(QDate(2026, 3, 1));
        entry.mQty = 2;
        entry.mPrice = 2.5;
    }
    void TearDown() override {
        // The form is destroyed before the date override is cleared and before the base teardown
        // runs, so nothing in it outlives the fixture's state.
        form.reset();
        setTodayOverride(QDate());
        PageTest::TearDown();
    }

    void addEvent(QDate date, double ph) {
        TEventItem &event = form->tank().Eventdata.Add();
        event.Date = toDayNumber(date);
        // Slot 0 is the measurement defined as pH in SetUp.
        event.Values[0] = ph;
    }

    TTablePage &page() { return *form->tablePage(); }

    // The next export dialog gets these settings and is confirmed.
    void answerExport(std::vector<TankTable> tables, int format, const QString &file) {
        // The runner is used for the next dialog the page opens. Only the listed tables are
        // checked, every other one is unchecked. An empty file name leaves the dialog's proposal
        // in place, which is how the clipboard export is driven.
        ui::setDialogRunner([=](QDialog &dialog) {
            auto &d = dynamic_cast<TExportDialog &>(dialog);
            for (int t = 0; t < TankTableCount; ++t)
                d.tableBox(static_cast<TankTable>(t))
                    ->setChecked(std::find(tables.begin(), tables.end(),
                                           static_cast<TankTable>(t)) != tables.end());
            d.formatBox()->setCurrentIndex(format);
            if (!file.isEmpty())
                d.fileEdit()->setText(file);
            d.exportButton()->click();
            // The dialog's own result after the export click is passed on, so a refused export
            // also shows up as a refusal to the page.
            return dialog.result();
        });
    }

    // Returns the position of the first ExportFormats entry with the given format; the tests use
    // that position as the format combo-box index.
    static int formatEntry(ExportFormat format) {
        int i = 0;
        while (ExportFormats().at(std::size_t(i)).Format != format)
            ++i;
        return i;
    }

    std::unique_ptr<TTankform> form;
    // Temporary folder for exported files; its contents are removed when the fixture is destroyed.
    QTemporaryDir dir;
};

// The views get their models when the tables are first filled (or a view is
// asked for); until then the window measures the same and the page looks the
// same as with its views' models in place.
TEST_F(TablePageTest, ViewsWaitingForTheirModelsMeasureAndLookTheSame) {
    // A second form whose views are asked for at once. Asking for a view attaches its model, so
    // this form serves as the reference with every model in place.
    TTankform other(nullptr);
    other.newDocument(QStringLiteral("UNBENANNT1"));
    other.resize(1000, 700);
    for (int t = 0; t < TankTableCount; ++t)
        ASSERT_NE(other.tablePage()->view(static_cast<TankTable>(t))->model(), nullptr);

    // The fixture form's page has not been filled yet, so none of its views may have a model.
    const auto views = page().findChildren<QTableView *>();
    ASSERT_EQ(views.size(), TankTableCount);
    for (const QTableView *view : views)
        EXPECT_EQ(view->model(), nullptr);
    EXPECT_EQ(form->sizeHint(), other.sizeHint());
    EXPECT_EQ(form->minimumSizeHint(), other.minimumSizeHint());
    page().resize(900, 600);
    other.tablePage()->resize(900, 600);
    // Both pages are given the same size before they are grabbed, so the images can be compared
    // pixel for pixel.
    EXPECT_EQ(page().grab().toImage(), other.tablePage()->grab().toImage());
}

TEST_F(TablePageTest, TablesAreRebuiltWheneverThePageIsShown) {
    form->show();
    form->setCurrentPage(TTankform::TablePage);
    const QStringList captions = {"Messwerte", "Fische", "Pflanzen", "Wirbellose",
                                  "Einnahmen / Ausgaben"};
    for (int t = 0; t < TankTableCount; ++t)
        EXPECT_EQ(page().tabs()->tabText(t), captions.at(t));
    for (int t = 0; t < TankTableCount; ++t) {
        const auto table = static_cast<TankTable>(t);
        // BuildTankTable gives the expected text of each table, and the model must match it in
        // size and in every cell.
        const TextTable expected = BuildTankTable(form->tank(), table);
        const QAbstractItemModel *model = page().view(table)->model();
        ASSERT_EQ(model->rowCount(), expected.rowCount()) << t;
        ASSERT_EQ(model->columnCount(), expected.columnCount()) << t;
        for (int r = 0; r < expected.rowCount(); ++r)
            for (int c = 0; c < expected.columnCount(); ++c)
                ASSERT_EQ(model->index(r, c).data().toString(), expected.text(r, c));
    }
    const QAbstractItemModel *measurements = page().view(TankTable::Measurements)->model();
    // The pH value 7.1 appears with three decimals and a decimal comma. Row 0 is bold, which marks
    // it as a header row.
    EXPECT_EQ(measurements->index(1, 1).data().toString(), QStringLiteral("7,100"));
    EXPECT_TRUE(measurements->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
    // Row 1 of the fish table carries the shaded background colour in column 0.
    EXPECT_EQ(page().view(TankTable::Fish)->model()->index(1, 0).data(Qt::BackgroundRole),
              QVariant(QColor(QRgb(ShadedCellRgb))));

    // No column cuts its text off.
    for (int t = 0; t < TankTableCount; ++t) {
        QTableView *view = page().view(static_cast<TankTable>(t));
        for (int r = 0; r < view->model()->rowCount(); ++r)
            for (int c = 0; c < view->model()->columnCount(); ++c) {
                const QModelIndex index = view->model()->index(r, c);
                // Each cell is measured in the view's font, made bold where the cell is bold,
                // because bold text is wider.
                QFont font = view->font();
                font.setBold(index.data(Qt::FontRole).value<QFont>().bold());
                EXPECT_GE(view->columnWidth(c),
                          QFontMetrics(font).horizontalAdvance(index.data().toString()))
                    << t << ' ' << r << ' ' << c;
            }
    }

    // A new event shows up once the page is shown again.
    addEvent(QDate(2026, 12, 15), 6.9);
    form->setCurrentPage(TTankform::TankPage);
    // Leaving the page and coming back rebuilds the tables. The same model object is refilled, so
    // the pointer taken earlier still shows the new content.
    form->setCurrentPage(TTankform::TablePage);
    // The event of 15.12 now takes row 1, where the one of 14.12 was before, so the newer date
    // comes first.
    EXPECT_EQ(measurements->index(1, 0).data().toString(), QStringLiteral("15.12.2026"));
    EXPECT_EQ(measurements->index(1, 1).data().toString(), QStringLiteral("6,900"));

    // An undone change shows at once while the page is shown.
    const int rows = measurements->rowCount();
    form->run(new TDeleteEventOperation(form->tank(), form->notifier(),
                                        &form->tank().Eventdata.Items(1)));
    // The row disappears without switching pages, because the page is on show while the operation
    // runs.
    EXPECT_EQ(measurements->rowCount(), rows - 1);
    form->undoStack()->undo();
    EXPECT_EQ(measurements->rowCount(), rows);
}

TEST_F(TablePageTest, ExportWritesTheChosenTablesIntoTheChosenFile) {
    const QString file = dir.filePath(QStringLiteral("becken.csv"));
    // Only the fish table is exported, as CSV, into the temporary folder.
    answerExport({TankTable::Fish}, formatEntry(ExportFormat::Csv), file);
    page().exportButton()->click();
    // Any message box text would mean the export failed; the texts are joined into the failure
    // output.
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const QStringList lines =
        QString::fromUtf8(fileBytes(file).mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Aquarium Name: ;Riff")));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("Exportiert am:;15.12.2026")));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("Fische;Lat. Name;Deutscher Name")));
    // The row is the stock entry from SetUp: date, Latin name, common name, then quantity 2.
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("01.03.2026;Poecilia reticulata;Guppy;2;")));
}

TEST_F(TablePageTest, DialogProposesTheExportNameInTheProgramFolder) {
    const struct {
        const char *name;
        const char *file;
    } cases[] = {{"Riff", "Riff_export"}, {"  ", "korvane_export"}};
    for (const auto &c : cases) {
        form->tank().Name = QString::fromUtf8(c.name);
        QString proposed;
        QString afterFormatChange;
        ui::setDialogRunner([&](QDialog &dialog) {
            auto &d = dynamic_cast<TExportDialog &>(dialog);
            proposed = d.fileEdit()->text();
            // Switching the format to Sav changes the proposed extension from .xlsx to .sav.
            d.formatBox()->setCurrentIndex(formatEntry(ExportFormat::Sav));
            afterFormatChange = d.fileEdit()->text();
            // With the clipboard as target, no file name is needed, so the file field is disabled.
            d.formatBox()->setCurrentIndex(TExportDialog::clipboardEntry());
            EXPECT_FALSE(d.fileEdit()->isEnabled());
            // Rejecting the dialog means nothing is exported in this test.
            return int(QDialog::Rejected);
        });
        page().exportButton()->click();
        // The proposal is the program folder followed by the base name and the extension of the
        // format.
        const QString base = processValues().ProgramFolder + QString::fromUtf8(c.file);
        EXPECT_EQ(proposed, base + QStringLiteral(".xlsx"));
        EXPECT_EQ(afterFormatChange, base + QStringLiteral(".sav"));
    }
}

TEST_F(TablePageTest, ClipboardGetsTheSheetAsTabSeparatedText) {
    answerExport({TankTable::Measurements}, TExportDialog::clipboardEntry(), QString());
    page().exportButton()->click();
    // The clipboard text uses tabs between cells and '\n' between lines. Each line is padded with
    // empty cells up to the sheet's width, hence the trailing tabs.
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.at(0), QStringLiteral("Aquarium Name: \tRiff\t\t"));
    EXPECT_EQ(lines.at(4), QStringLiteral("14.12.2026\t7,100\t\t"));
}

TEST_F(TablePageTest, ExportThatCannotBeWrittenSaysSoAndLeavesNoFile) {
    // The subfolder "fehlt" does not exist, so the file cannot be written.
    const QString file = dir.filePath(QStringLiteral("fehlt/becken.xlsx"));
    answerExport({TankTable::Fish}, formatEntry(ExportFormat::Xlsx), file);
    page().exportButton()->click();
    ASSERT_EQ(dialogs.texts().size(), 1);
    // Exactly one message is shown and it starts with the export error heading.
    EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("Error in Exportmodule\n\n")));
    EXPECT_FALSE(QFile::exists(file));

    // Without a table the dialog stays open and asks for one.
    ui::setDialogRunner([](QDialog &dialog) {
        auto &d = dynamic_cast<TExportDialog &>(dialog);
        for (int t = 0; t < TankTableCount; ++t)
            d.tableBox(static_cast<TankTable>(t))->setChecked(false);
        d.exportButton()->click();
        // With no table checked, the click must not end the dialog as accepted.
        EXPECT_FALSE(d.isVisible() && d.result() == QDialog::Accepted);
        return dialog.result();
    });
    page().exportButton()->click();
    // The last message shown asks the user to pick at least one table.
    EXPECT_EQ(dialogs.texts().last(),
              QStringLiteral("Bitte wählen Sie mindestens eine Tabelle aus."));
}

} // namespace
} // namespace korvane::test
