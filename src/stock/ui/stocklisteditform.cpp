/*
 * Implements the "Besatz bearbeiten" window for one stock entry, with a shared base and one
 * subclass each for animals and plants. The base owns the common fields (date, origin, comments,
 * status radio group, delete button) and the save and delete logic. Each subclass builds its
 * details widget and then calls buildForm, which adds the common parts and calls load, so
 * loadDetails, checkDetails and storeDetails run on a fully built object. A field is written into
 * a copy of the snapshot only when its text differs from the text it was loaded with, so untouched
 * values keep their stored precision. When the total count changes or the entry is deleted, a
 * reason dialog asks for the event, and StockWindowRecords turns the answer into records kept in
 * the outcome next to the new entry.
 */
#include "stock/ui/stocklisteditform.h"

#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/numbertext.h"
#include "common/rounding.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "settings/settings.h"
#include "stock/ui/deletereasonform.h"
#include "stock/ui/numbercells.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// The role in which a grid cell keeps the text it was loaded with.
constexpr int LoadedTextRole = Qt::UserRole + 10;

} // namespace

TStockEditFormBase::TStockEditFormBase(const TTank &tank, const TFPIItem &species,
                                       const TStockListItem &entry, bool existing, QWidget *parent)
    : TEditDialog(parent), m_tank(tank), m_species(species), m_snapshot(entry),
      m_existing(existing) {
    setWindowTitle(tr("Besatz bearbeiten"));
    // m_snapshot keeps the entry as passed, and every comparison is made against it; the outcome
    // holds the unchanged entry until save or delete replaces it.
    m_outcome.entry = entry;
}

void TStockEditFormBase::buildForm(QWidget *details, const QString &statusTitle,
                                   const QStringList &statusTexts, int statusColumns) {
    // Must run once, from a subclass constructor after its details widget exists, since it creates
    // the dialog's layout.
    auto *layout = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    layout->addLayout(top);

    m_date = new QDateEdit(this);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(ShortDateFormat(QLocale()));
    m_origin = new QLineEdit(this);
    m_origin->setMinimumWidth(280);
    m_comments = new QPlainTextEdit(this);
    m_comments->setTabChangesFocus(true);
    m_comments->setFixedHeight(70);

    auto *dateLabel = new QLabel(tr("Datum des Eintrags"), this);
    auto *originLabel = new QLabel(tr("Herkunft"), this);
    auto *commentsLabel = new QLabel(tr("Bemerkungen zu diesem Eintrag"), this);
    dateLabel->setBuddy(m_date);
    originLabel->setBuddy(m_origin);
    commentsLabel->setBuddy(m_comments);
    top->addWidget(dateLabel, 0, 0);
    top->addWidget(m_date, 0, 1, Qt::AlignLeft);
    top->addWidget(originLabel, 1, 0);
    top->addWidget(m_origin, 1, 1);
    top->addWidget(commentsLabel, 2, 0, Qt::AlignTop);
    top->addWidget(m_comments, 2, 1);
    top->setColumnStretch(1, 1);

    auto *statusBox = new QGroupBox(statusTitle, this);
    auto *statusLayout = new QGridLayout(statusBox);
    m_status = new QButtonGroup(this);
    // The buttons fill column by column: six texts in 2 columns give 3 rows, so text i goes to row
    // i % 3, column i / 3, and "Unbekannt" (5) lands at row 2, column 1; statusColumns must not be
    // 0.
    const int rows = (statusTexts.size() + statusColumns - 1) / statusColumns;
    for (int i = 0; i < statusTexts.size(); ++i) {
        auto *button = new QRadioButton(statusTexts.at(i), statusBox);
        m_status->addButton(button, i);
        statusLayout->addWidget(button, i % rows, i / rows);
    }
    layout->addWidget(statusBox);
    // Stretch 1 gives the details all extra height.
    layout->addWidget(details, 1);

    auto *deleteRow = new QHBoxLayout;
    m_delete = new QPushButton(tr("Besatz komplett &löschen"), this);
    // Only an existing entry can be deleted as a whole; for a new one the button stays hidden.
    m_delete->setVisible(m_existing);
    deleteRow->addWidget(m_delete);
    deleteRow->addStretch(1);
    layout->addLayout(deleteRow);
    connect(m_delete, &QPushButton::clicked, this, [this] { deleteWholeEntry(); });

    addButtonRow(
        layout, {tr("&Speichern"), tr("&Abbrechen"), tr("&Hilfe")}, [] {},
        [this] { return save(); });
    setHelpContext(help::Context::SpeciesEntry);
    // load runs last, after every widget and the status group exist, because loadDetails checks a
    // status button.
    load();
}

// An unchanged text returns stored, so a stored 2.345 shown as "2.35" stays 2.345; any other text
// is parsed into value, which starts at 0.
double TStockEditFormBase::editedNumber(const QString &text, const QString &loaded, double stored) {
    if (text == loaded)
        return stored;
    double value = 0;
    ParseCellNumber(text, value);
    return value;
}

void TStockEditFormBase::load() {
    // A new entry is dated by its creator; an undated one shows today.
    m_date->setDate(m_snapshot.Date != 0 ? dateOf(m_snapshot.Date) : dateOf(todayDayNumber()));
    m_origin->setText(m_snapshot.Origin);
    m_comments->setPlainText(m_snapshot.Comments);
    // Clearing the flag after loading lets save tell a real edit from the loaded text, so
    // untouched comments stay exactly as stored, line breaks included.
    m_comments->document()->setModified(false);
    loadDetails();
}

bool TStockEditFormBase::save() {
    // On a failed check save returns false before m_outcome is touched.
    if (!checkDetails())
        return false;
    // Starts from a copy of the snapshot, so fields the form does not show survive.
    TStockListItem now = m_snapshot;
    // The date is replaced only when another day was picked or the entry had none, so a stored
    // 45000.5 with the same day picked stays 45000.5.
    if (m_date->date() != dateOf(m_snapshot.Date) || m_snapshot.Date == 0)
        now.Date = toDayNumber(m_date->date());
    now.Origin = m_origin->text();
    if (m_comments->document()->isModified())
        now.Comments = m_comments->toPlainText();
    storeDetails(now);
    // Only stock that is there can be stored; the core refuses it as well.
    if (now.mQty < 0 || now.fQty < 0 || now.jQty < 0 || now.pQty < 0) {
        userDialogs().inform(tr("Die Anzahl darf nicht negativ sein."));
        return false;
    }
    // The outcome is rebuilt from scratch so that no records from an earlier call remain;
    // recordChange may then add the records of a count change.
    m_outcome = StockEditOutcome{};
    m_outcome.entry = now;
    // The reason dialog is preset to the day chosen for the entry.
    recordChange(now, false, m_date->date());
    return true;
}

void TStockEditFormBase::deleteWholeEntry() {
    // Only a Yes answer goes on; any other answer leaves the dialog open and the outcome
    // untouched.
    if (userDialogs().ask(tr("Hiermit löschen Sie den Besatzeintrag. Möchten Sie fortfahren??")) !=
        UserDialogs::Answer::Yes)
        return;
    m_outcome = StockEditOutcome{};
    m_outcome.deleteEntry = true;
    m_outcome.entry = m_snapshot;
    // The stored entry is the outcome, and the reason dialog is preset to today rather than to the
    // entry's date.
    recordChange(m_snapshot, true, dateOf(todayDayNumber()));
    // Deleting closes the dialog as accepted without running save, so edits made in the form are
    // dropped.
    accept();
}

void TStockEditFormBase::recordChange(const TStockListItem &now, bool wholeEntry,
                                      const QDate &date) {
    const std::int64_t before = m_snapshot.TotalCount();
    const std::int64_t after = now.TotalCount();
    // Only a change of TotalCount brings up the reason dialog; an edit that keeps it books nothing
    // unless the whole entry is deleted.
    if (!wholeEntry && before == after)
        return;
    // A deletion is always asked as a removal; otherwise 5 before and 7 after asks Add, and 5
    // before and 3 after asks Remove.
    const bool adding = !wholeEntry && after > before;
    TDeleteReasonForm reasons(adding ? TDeleteReasonForm::Mode::Add
                                     : TDeleteReasonForm::Mode::Remove,
                              date, m_tank.Settings().CurrencyText, this);
    if (runDialog(reasons) != QDialog::Accepted)
        return; // "kein Ereignis erzeugen": the change stays, nothing is booked
    TStockReason answer;
    answer.Reason = reasons.reason();
    // Line breaks of the event texts are CR LF.
    answer.Notes = reasons.notes().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    answer.Date = toDayNumber(reasons.eventDate());
    answer.SaleAmount = reasons.saleAmount();
    std::optional<TStockRecords> records =
        StockWindowRecords(m_tank, m_species, m_snapshot, now, wholeEntry, answer);
    // An empty optional leaves m_outcome.records empty, so only the entry change is stored.
    if (records)
        m_outcome.records = std::move(*records);
}

// --- animals ---------------------------------------------------------------

TStocklisteditform::TStocklisteditform(const TTank &tank, const TFPIItem &species,
                                       const TStockListItem &entry, bool existing, QWidget *parent)
    : TStockEditFormBase(tank, species, entry, existing, parent) {
    auto *details = new QGroupBox(tr("Details"), this);
    auto *detailsLayout = new QVBoxLayout(details);
    // The three rows are males, females and juveniles, in the order of the arrays in loadDetails
    // and storeDetails; storeDetails reads cells through CountColumn, AgeColumn, PriceColumn and
    // LengthColumn, so those must name these four columns.
    m_grid = new QTableWidget(3, 4, details);
    m_grid->setHorizontalHeaderLabels({tr("Anzahl"), tr("Alter (Tage)"), tr("Preis"), tr("Länge")});
    m_grid->setVerticalHeaderLabels({tr("Männchen"), tr("Weibchen"), tr("Jungtiere")});
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setMinimumWidth(440);
    // Fixed to the header plus exactly three rows and a small margin, since both scroll bars are
    // off.
    m_grid->setFixedHeight(m_grid->horizontalHeader()->sizeHint().height() +
                           3 * m_grid->verticalHeader()->defaultSectionSize() + 4);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detailsLayout->addWidget(m_grid);
    // checkDetails returns this guard's checkAll.
    m_guard = new NumberCellGuard(m_grid);

    buildForm(details, tr("Zuchtstatus"),
              {tr("WF (Wildfang)"), tr("NZ (Nachzucht)"), tr("FZ (Farmzucht)"),
               tr("DNZ (Deutsche Nachzucht)"), tr("ENZ (Europäische Nachzucht)"), tr("Unbekannt")},
              2);
}

void TStocklisteditform::loadDetails() {
    // A stored status that is not a button id leaves no button checked, and storeDetails then
    // keeps the stored status.
    if (QAbstractButton *button = statusGroup()->button(m_snapshot.Breedstatus))
        button->setChecked(true);
    const TSettings &settings = m_tank.Settings();
    const TStockListItem &e = m_snapshot;
    const std::int32_t counts[] = {e.mQty, e.fQty, e.jQty};
    const std::int32_t ages[] = {e.mAge, e.fAge, e.jAge};
    const double prices[] = {e.mPrice, e.fPrice, e.jPrice};
    const double lengths[] = {e.mLength, e.fLength, e.jLength};
    // Blocked while the items are set, so loading raises no grid signals.
    QSignalBlocker block(m_grid);
    for (int row = 0; row < 3; ++row) {
        const QString texts[] = {
            QString::number(counts[row]), QString::number(ages[row]), numberText(prices[row], 2),
            numberText(static_cast<double>(LengthToDisplay(settings, lengths[row])), 2)};
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            item->setData(LoadedTextRole, texts[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(row, column, item);
        }
    }
}

bool TStocklisteditform::checkDetails() {
    return m_guard->checkAll();
}

void TStocklisteditform::storeDetails(TStockListItem &entry) const {
    const TSettings &settings = m_tank.Settings();
    // checkedId() is -1 when no button is checked, and then the stored status is kept.
    if (statusGroup()->checkedId() >= 0)
        entry.Breedstatus = statusGroup()->checkedId();
    std::int32_t *counts[] = {&entry.mQty, &entry.fQty, &entry.jQty};
    std::int32_t *ages[] = {&entry.mAge, &entry.fAge, &entry.jAge};
    double *prices[] = {&entry.mPrice, &entry.fPrice, &entry.jPrice};
    double *lengths[] = {&entry.mLength, &entry.fLength, &entry.jLength};
    auto cell = [this](int row, int column) { return m_grid->item(row, column); };
    auto edited = [&](int row, int column) {
        // A cell counts as edited only when its text differs from the loaded text, so retyping the
        // same text changes nothing.
        return cell(row, column)->text() != cell(row, column)->data(LoadedTextRole).toString();
    };
    auto value = [&](int row, int column) {
        double v = 0;
        ParseCellNumber(cell(row, column)->text(), v);
        return v;
    };
    for (int row = 0; row < 3; ++row) {
        if (edited(row, CountColumn))
            *counts[row] = static_cast<std::int32_t>(roundHalfEvenToInt(value(row, CountColumn)));
        if (edited(row, AgeColumn))
            *ages[row] = static_cast<std::int32_t>(roundHalfEvenToInt(value(row, AgeColumn)));
        if (edited(row, PriceColumn))
            *prices[row] = value(row, PriceColumn);
        if (edited(row, LengthColumn))
            *lengths[row] =
                static_cast<double>(LengthFromDisplay(settings, value(row, LengthColumn)));
    }
}

// --- plants ----------------------------------------------------------------

TPlant_Stocklisteditform::TPlant_Stocklisteditform(const TTank &tank, const TFPIItem &species,
                                                   const TStockListItem &entry, bool existing,
                                                   QWidget *parent)
    : TStockEditFormBase(tank, species, entry, existing, parent) {
    auto *details = new QWidget(this);
    auto *grid = new QGridLayout(details);
    grid->setContentsMargins(0, 0, 0, 0);
    m_count = new TNumEdit(details);
    // The count takes whole numbers only, while price and height take two decimals.
    m_count->setIsInt(true);
    m_price = new TNumEdit(details);
    m_price->setNumDigits(2);
    m_height = new TNumEdit(details);
    m_height->setNumDigits(2);
    const TSettings &settings = tank.Settings();
    struct Field {
        QString label;
        TNumEdit *edit;
        QString unit;
    };
    // The count has no unit, so its unit label is empty.
    const Field fields[] = {{tr("Stückzahl"), m_count, QString()},
                            {tr("Preis"), m_price, settings.CurrencyText},
                            {tr("Höhe"), m_height, settings.LengthUnitText}};
    int row = 0;
    for (const Field &field : fields) {
        auto *label = new QLabel(field.label, details);
        label->setBuddy(field.edit);
        field.edit->setAlignment(Qt::AlignRight);
        grid->addWidget(label, row, 0);
        grid->addWidget(field.edit, row, 1);
        grid->addWidget(new QLabel(field.unit, details), row, 2);
        ++row;
    }
    // Column 3 takes the spare width, so the fields stay compact at the left.
    grid->setColumnStretch(3, 1);

    buildForm(details, tr("Art der Pflanze"),
              {tr("Bund"), tr("Steckling"), tr("Topf"), tr("Mutterpflanze im Topf"), tr("Auf Holz"),
               tr("Unbekannt")},
              2);
}

void TPlant_Stocklisteditform::loadDetails() {
    if (QAbstractButton *button = statusGroup()->button(m_snapshot.Plantstatus))
        button->setChecked(true);
    m_count->setNumber(m_snapshot.pQty);
    m_price->setNumber(m_snapshot.pPrice);
    m_height->setNumber(
        static_cast<double>(LengthToDisplay(m_tank.Settings(), m_snapshot.pLength)));
    // The texts are taken after setNumber has formatted them, so storeDetails compares against the
    // edits' own formatting rather than the raw values.
    m_loadedCount = m_count->text();
    m_loadedPrice = m_price->text();
    m_loadedHeight = m_height->text();
}

bool TPlant_Stocklisteditform::checkDetails() {
    // Plant fields need no extra check; negative counts are still caught in save.
    return true;
}

void TPlant_Stocklisteditform::storeDetails(TStockListItem &entry) const {
    if (statusGroup()->checkedId() >= 0)
        entry.Plantstatus = statusGroup()->checkedId();
    // Each field is written only when its text differs from the loaded one, so an untouched price
    // or height keeps its full stored value.
    if (m_count->text() != m_loadedCount)
        entry.pQty = static_cast<std::int32_t>(m_count->Number());
    if (m_price->text() != m_loadedPrice)
        entry.pPrice = m_price->Number();
    if (m_height->text() != m_loadedHeight)
        entry.pLength =
            static_cast<double>(LengthFromDisplay(m_tank.Settings(), m_height->Number()));
}

} // namespace korvane::ui
