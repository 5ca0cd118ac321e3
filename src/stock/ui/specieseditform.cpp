/*
 * Edits one species entry (fish, invertebrate or plant) in a tabbed dialog, on a copy that the
 * caller takes only after saving. The constructor makes the copy, the subclass constructor then
 * calls build, which creates every page and the button row and ends with load. load fills the
 * widgets and records each field's loaded text and exact stored value. store writes back only what
 * the user changed, so values the display rounds or converts keep their stored precision. Stock
 * windows and database import change the copy as well: stock results are collected as pending
 * records, and imported range cells carry their exact values for store.
 */
#include "stock/ui/specieseditform.h"

#include "app/processvalues.h"
#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/numbertext.h"
#include "common/rounding.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "settings/settings.h"
#include "species/dbmapping.h"
#include "species/fishdb.h"
#include "species/plantdb.h"
#include "species/ui/speciespicker.h"
#include "stock/ui/numbercells.h"
#include "stock/ui/stocklisteditform.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/pictureeditor.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace korvane::ui {

namespace {

// Roles of the water value cells: the text the cell was filled with and the
// value (in stored units) that text stands for when it came from an import.
constexpr int LoadedTextRole = Qt::UserRole + 10;
// Set on range cells filled by an import. setRangeCell has just made LoadedTextRole equal the
// imported text, so storeRanges uses this flag to tell such a cell from one merely loaded, and
// writes ImportedValueRole.
constexpr int ImportedRole = Qt::UserRole + 11;
constexpr int ImportedValueRole = Qt::UserRole + 12;

// Measurement kinds of the range columns pH, temperature, KH, GH, light.
constexpr std::int32_t RangeKinds[SpeciesRangeCount] = {0, 1, 2, 3, 14};

// Column index into the range grids and into wvKEEP/wvBREED, in the same order as RangeKinds and
// the headers in createRangeGrid. Fish forms build four columns, so LightColumn exists only on the
// plant form's five-column grids.
enum RangeColumn { PhColumn, TempColumn, KhColumn, GhColumn, LightColumn };

// Stored units to display units: temperature and KH/GH go through the settings, pH and light pass
// unchanged. rangeFromDisplay is the way back.
long double rangeToDisplay(const TSettings &settings, int column, long double value) {
    switch (column) {
    case TempColumn:
        return TempToDisplay(settings, value);
    case KhColumn:
    case GhColumn:
        return HardnessToDisplay(settings, value);
    default:
        return value;
    }
}

// Display units back to stored units, for cells the user edited; pH and light are returned as
// typed.
long double rangeFromDisplay(const TSettings &settings, int column, long double value) {
    switch (column) {
    case TempColumn:
        return TempFromDisplay(settings, value);
    case KhColumn:
    case GhColumn:
        return HardnessFromDisplay(settings, value);
    default:
        return value;
    }
}

// No ItemIsEditable flag, so stock cells can only be selected; changes go through the stock
// windows.
QTableWidgetItem *readOnlyItem(const QString &text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// The money text, a space, then the currency text from the settings.
QString moneyWithCurrency(double value, const TSettings &settings) {
    return moneyText(value) + QLatin1Char(' ') + settings.CurrencyText;
}

} // namespace

// An existing entry is deep-copied with CopyOfSpecies, so the document's entry stays untouched
// until the caller takes the content. nullptr yields a fresh entry of kind. No widgets exist yet:
// the subclass constructor must call build before the form is used.
TSpeciesEditForm::TSpeciesEditForm(const TTank &tank, const TFPIItem *species, int kind,
                                   QWidget *parent)
    : TEditDialog(parent), m_tank(tank),
      m_content(species ? CopyOfSpecies(*species) : std::make_unique<TFPIItem>(kind)),
      m_isNew(species == nullptr) {
    // Kind is forced on copies too, so an entry opened with kind 2 is edited and stored as an
    // invertebrate. Kind decides the stock columns, the stock window and the import picture
    // folder.
    m_content->Kind = kind;
}

void TSpeciesEditForm::build(const std::vector<TextPage> &texts, const QString &firstGroup,
                             const QString &secondGroup,
                             const std::array<FlagBox, FlagCount> &flags, const QString &keepTitle,
                             const QString &breedTitle, int rangeColumns) {
    // A copy of the pages, whose edit pointers buildTextPages fills in; load, store and import
    // reach the texts through these.
    m_texts = texts;
    m_rangeColumns = rangeColumns;
    // Only the member pointers are kept; load, store and the imports set and read the boxes
    // through them.
    for (int i = 0; i < FlagCount; ++i)
        m_flagFields[i] = flags[i].field;

    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages, 1);
    // buildGeneralPage creates the six check boxes, so their texts can only be set after this
    // call.
    m_pages->addTab(buildGeneralPage(firstGroup, secondGroup), tr("Allgemein"));
    for (int i = 0; i < FlagCount; ++i)
        m_flags[i]->setText(flags[i].text);
    m_pages->addTab(buildTextPages(), tr("Beschreibung"));
    m_pages->addTab(buildWaterPage(keepTitle, breedTitle), tr("Wasserwerte"));
    // buildLinkPage assigns m_urlGrid and m_litGrid through its reference parameter.
    m_pages->addTab(buildLinkPage(m_urlGrid, tr("URL (http://www.xyz.de)"), tr("Beschreibung")),
                    tr("Internet-URL"));
    m_pages->addTab(buildLinkPage(m_litGrid, tr("Quelle"), tr("Beschreibung")), tr("Literatur"));
    m_pages->addTab(buildStockPage(), tr("Besatz"));
    m_pages->addTab(buildPicturePage(), tr("Bilder"));

    // store and checkCells are handed to the button row as the save action and the check.
    addButtonRow(
        layout, {tr("&Speichern"), tr("&Abbrechen"), tr("&Hilfe")}, [this] { store(); },
        [this] { return checkCells(); });
    setHelpContext(help::Context::SpeciesEntry);
    // The button goes to the front of the last item of the layout, the row addButtonRow has just
    // added. If that item is not a box layout, the button is created but never placed.
    m_import = new QPushButton(tr("&Import aus DB"), this);
    if (auto *row = qobject_cast<QBoxLayout *>(layout->itemAt(layout->count() - 1)->layout()))
        row->insertWidget(0, m_import);
    connect(m_import, &QPushButton::clicked, this, [this] { importFromDatabase(); });

    // Runs last because it needs every widget, and it records the loaded texts that store compares
    // against.
    load();
    // At least 640 by 520 pixels, larger if the content asks for it.
    resize(sizeHint().expandedTo(QSize(640, 520)));
}

QWidget *TSpeciesEditForm::buildGeneralPage(const QString &firstGroup, const QString &secondGroup) {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *names = new QGridLayout;
    layout->addLayout(names);
    m_latName = new QLineEdit(page);
    m_comName = new QLineEdit(page);
    m_latFam = new QLineEdit(page);
    m_comFam = new QLineEdit(page);
    // Each label is made the buddy of its edit, so the label passes focus to that field.
    const std::pair<QString, QLineEdit *> rows[] = {{tr("Lateinischer Name"), m_latName},
                                                    {tr("Deutscher Name"), m_comName},
                                                    {tr("Famile Latein"), m_latFam},
                                                    {tr("Familie Deutsch"), m_comFam}};
    int row = 0;
    for (const auto &[text, edit] : rows) {
        auto *label = new QLabel(text, page);
        label->setBuddy(edit);
        names->addWidget(label, row, 0);
        names->addWidget(edit, row, 1);
        ++row;
    }
    names->setColumnStretch(1, 1);

    auto *groups = new QHBoxLayout;
    layout->addLayout(groups);
    const QString titles[] = {firstGroup, secondGroup};
    // Two group boxes of three check boxes each. Index g*3+i puts flags 0–2 in the first group and
    // 3–5 in the second, matching the order of the FlagBox array.
    for (int g = 0; g < 2; ++g) {
        auto *box = new QGroupBox(titles[g], page);
        auto *boxLayout = new QVBoxLayout(box);
        for (int i = 0; i < 3; ++i) {
            m_flags[g * 3 + i] = new QCheckBox(box);
            boxLayout->addWidget(m_flags[g * 3 + i]);
        }
        groups->addWidget(box);
    }

    auto *numbers = new QGridLayout;
    layout->addLayout(numbers);
    m_minLength = new TNumEdit(page);
    m_minHeight = new TNumEdit(page);
    m_diffLevel = new TNumEdit(page);
    // Both tank sizes show the settings' length unit; the difficulty has no unit.
    const QString unit = m_tank.Settings().LengthUnitText;
    const std::tuple<QString, TNumEdit *, QString> fields[] = {
        {tr("Min. Beckenlänge"), m_minLength, unit},
        {tr("Min. Beckenhöhe"), m_minHeight, unit},
        {tr("Schwierigkeitsgrad"), m_diffLevel, QString()}};
    row = 0;
    for (const auto &[text, edit, unitText] : fields) {
        // All three accept integers only; store still rounds the converted value half to even.
        edit->setIsInt(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(90);
        auto *label = new QLabel(text, page);
        label->setBuddy(edit);
        numbers->addWidget(label, row, 0);
        numbers->addWidget(edit, row, 1);
        numbers->addWidget(new QLabel(unitText, page), row, 2);
        ++row;
    }
    numbers->setColumnStretch(3, 1);
    layout->addStretch(1);
    return page;
}

QWidget *TSpeciesEditForm::buildTextPages() {
    auto *tabs = new QTabWidget(this);
    // By reference, so each created edit lands in the m_texts entry that load and store use.
    for (TextPage &text : m_texts) {
        text.edit = new QPlainTextEdit(tabs);
        text.edit->setTabChangesFocus(true);
        tabs->addTab(text.edit, text.title);
    }
    return tabs;
}

QTableWidget *TSpeciesEditForm::createRangeGrid() {
    // Row 0 is MIN and row 1 is MAX. mid trims the headers to the column count, so four columns
    // drop "Licht".
    auto *grid = new QTableWidget(2, m_rangeColumns, this);
    QStringList headers = {tr("pH"), tr("Temp"), tr("KH"), tr("GH"), tr("Licht")};
    grid->setHorizontalHeaderLabels(headers.mid(0, m_rangeColumns));
    grid->setVerticalHeaderLabels({tr("MIN"), tr("MAX")});
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed to the header plus two rows plus 4 pixels, so both rows show without scroll bars.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                         2 * grid->verticalHeader()->defaultSectionSize() + 4);
    return grid;
}

QWidget *TSpeciesEditForm::buildWaterPage(const QString &keepTitle, const QString &breedTitle) {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_keepGrid = createRangeGrid();
    m_breedGrid = createRangeGrid();
    // One guard per grid; checkCells asks both before saving.
    m_keepGuard = new NumberCellGuard(m_keepGrid);
    m_breedGuard = new NumberCellGuard(m_breedGrid);
    layout->addWidget(new QLabel(keepTitle, page));
    layout->addWidget(m_keepGrid);
    layout->addWidget(new QLabel(breedTitle, page));
    layout->addWidget(m_breedGrid);
    const TSettings &settings = m_tank.Settings();
    layout->addWidget(
        new QLabel(tr("Temperatur in %1, KH in %2, GH in %3")
                       .arg(settings.TempUnitText, settings.KHUnitText, settings.GHUnitText),
                   page));
    layout->addStretch(1);
    return page;
}

QWidget *TSpeciesEditForm::buildLinkPage(QTableWidget *&grid, const QString &first,
                                         const QString &second) {
    // A fixed LinkSlotCount rows with editable cells. store reads every row and writes an empty
    // string where a cell has no item.
    grid = new QTableWidget(LinkSlotCount, 2, this);
    grid->setHorizontalHeaderLabels({first, second});
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return grid;
}

QWidget *TSpeciesEditForm::buildStockPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    // Kind 1 gives five columns (date, count, price, height, value); animals get six (date, males,
    // females, juveniles, breeding, value). fillStockList fills them in this order.
    const bool plants = m_content->Kind == 1;
    m_stockGrid = new QTableWidget(0, plants ? 5 : 6, page);
    m_stockGrid->setHorizontalHeaderLabels(
        plants ? QStringList{tr("Datum"), tr("Anzahl"), tr("Preis"), tr("Höhe"), tr("Wert")}
               : QStringList{tr("Datum"), tr("M"), tr("W"), tr("J"), tr("Zucht"), tr("Wert")});
    m_stockGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_stockGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // No in-place editing: double click and the buttons open the stock window instead.
    m_stockGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stockGrid->verticalHeader()->hide();
    m_stockGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_stockGrid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_stockGrid, 1);

    auto *summaryRow = new QHBoxLayout;
    summaryRow->addWidget(new QLabel(tr("Aktueller Besatz"), page));
    m_summary = new QLabel(page);
    summaryRow->addWidget(m_summary, 1);
    layout->addLayout(summaryRow);

    auto *buttons = new QHBoxLayout;
    m_newStock = new QPushButton(tr("&Neu"), page);
    m_editStock = new QPushButton(tr("&Bearbeiten / Löschen"), page);
    buttons->addWidget(m_newStock);
    buttons->addWidget(m_editStock);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_newStock, &QPushButton::clicked, this, [this] { newStockEntry(); });
    connect(m_editStock, &QPushButton::clicked, this, [this] { editStockEntry(); });
    connect(m_stockGrid, &QTableWidget::itemSelectionChanged, this,
            [this] { stockSelectionChanged(); });
    connect(m_stockGrid, &QTableWidget::cellDoubleClicked, this, [this] { editStockEntry(); });
    installListKeys(m_stockGrid, m_newStock, m_editStock, nullptr);
    return page;
}

QWidget *TSpeciesEditForm::buildPicturePage() {
    m_pictureEditor = new TPictureEditor(this);
    return m_pictureEditor;
}

std::unique_ptr<TFPIItem> TSpeciesEditForm::takeContent() {
    // The picture editor worked on the entry's pictures, which go with it.
    m_pictureEditor->setPictures(nullptr);
    return std::move(m_content);
}

// --- loading and storing ---------------------------------------------------

void TSpeciesEditForm::setText(QLineEdit *edit, const QString &text) {
    // Records the text the edit actually holds after setText. A later comparison then sees only
    // the user's changes.
    edit->setText(text);
    m_loaded.insert(edit, edit->text());
}

// shown is the rounded display value and stored the exact one, both kept under the edit's pointer.
// numberField uses them to return the exact value while the text is untouched.
void TSpeciesEditForm::setNumberField(TNumEdit *edit, double shown, double stored) {
    edit->setNumber(shown);
    m_loaded.insert(edit, edit->text());
    m_numberValues.insert(edit, stored);
}

// If the edit still shows its loaded text, the exact stored value comes back; otherwise the
// caller's conversion of the typed number. A length shown rounded in another unit thus returns its
// exact stored value instead of the rounded figure converted back.
double TSpeciesEditForm::numberField(TNumEdit *edit, double shownToStored) const {
    if (edit->text() == m_loaded.value(edit))
        return m_numberValues.value(edit);
    return shownToStored;
}

void TSpeciesEditForm::setRangeCell(QTableWidget *grid, int row, int column, long double value) {
    // Shown in display units with two decimals; LoadedTextRole keeps that text so storeRanges can
    // see whether it was edited.
    const QString text =
        numberText(static_cast<double>(rangeToDisplay(m_tank.Settings(), column, value)), 2);
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setData(LoadedTextRole, text);
    // The grid's signals are blocked while the item is replaced, so the fill does not reach its
    // listeners as an edit.
    QSignalBlocker block(grid);
    grid->setItem(row, column, item);
}

void TSpeciesEditForm::loadRanges(QTableWidget *grid,
                                  const std::array<TRangeItem, SpeciesRangeCount> &ranges) {
    // Only the built columns: on the four-column fish grids, the light range is neither shown nor
    // touched.
    for (int column = 0; column < m_rangeColumns; ++column) {
        setRangeCell(grid, 0, column, ranges[column].Min);
        setRangeCell(grid, 1, column, ranges[column].Max);
    }
}

void TSpeciesEditForm::load() {
    const TFPIItem &s = *m_content;
    const TSettings &settings = m_tank.Settings();
    setText(m_latName, s.LatName);
    setText(m_comName, s.ComName);
    setText(m_latFam, s.LatFam);
    setText(m_comFam, s.ComFam);
    for (const TextPage &text : m_texts) {
        // Pointer to member: each page reads the entry field named in its TextPage.
        text.edit->setPlainText(s.*text.field);
        m_loaded.insert(text.edit, text.edit->toPlainText());
    }
    for (int i = 0; i < FlagCount; ++i)
        m_flags[i]->setChecked(s.*m_flagFields[i]);
    // Lengths appear rounded in the display unit while the exact stored length is kept for
    // numberField.
    setNumberField(m_minLength,
                   static_cast<double>(LengthToDisplayRounded(settings, s.MinTankLength)),
                   s.MinTankLength);
    setNumberField(m_minHeight,
                   static_cast<double>(LengthToDisplayRounded(settings, s.MinTankHeight)),
                   s.MinTankHeight);
    // The difficulty is shown and stored with the same value.
    setNumberField(m_diffLevel, s.DiffLevel, s.DiffLevel);
    loadRanges(m_keepGrid, s.wvKEEP);
    loadRanges(m_breedGrid, s.wvBREED);
    const std::pair<QTableWidget *, const std::array<TLinkSlot, LinkSlotCount> *> links[] = {
        {m_urlGrid, &s.URLDATA}, {m_litGrid, &s.LITDATA}};
    for (const auto &[grid, linkSlots] : links) {
        for (int row = 0; row < LinkSlotCount; ++row) {
            grid->setItem(row, 0, new QTableWidgetItem((*linkSlots)[row].URL));
            grid->setItem(row, 1, new QTableWidgetItem((*linkSlots)[row].Description));
        }
    }
    // -1 selects no row, which also disables "Bearbeiten / Löschen".
    fillStockList(-1);
    // The picture editor works directly on the entry's own image list, so picture changes live in
    // m_content.
    m_pictureEditor->setPictures(&m_content->Imagelist);
}

bool TSpeciesEditForm::checkCells() {
    // The breed grid is checked only if the keep grid passes.
    return m_keepGuard->checkAll() && m_breedGuard->checkAll();
}

void TSpeciesEditForm::storeRanges(QTableWidget *grid,
                                   std::array<TRangeItem, SpeciesRangeCount> &ranges) const {
    const TSettings &settings = m_tank.Settings();
    for (int column = 0; column < m_rangeColumns; ++column) {
        // For a new entry every built column gets its Kind. For an existing entry, only columns
        // with an edited or imported bound do.
        bool changed = m_isNew;
        for (int row = 0; row < 2; ++row) {
            const QTableWidgetItem *item = grid->item(row, column);
            // A missing cell leaves its bound as it is.
            if (!item)
                continue;
            long double &bound = row == 0 ? ranges[column].Min : ranges[column].Max;
            // The text is unchanged since load or import. Only an imported cell writes its exact
            // imported value; a loaded one keeps the stored bound untouched.
            if (item->text() == item->data(LoadedTextRole).toString()) {
                if (item->data(ImportedRole).toBool()) {
                    bound = item->data(ImportedValueRole).toDouble();
                    changed = true;
                }
                continue; // as loaded: the stored value stays exactly
            }
            // The edited text is parsed as a display value and converted back, for example a typed
            // temperature through TempFromDisplay.
            double shown = 0;
            ParseCellNumber(item->text(), shown);
            bound = rangeFromDisplay(settings, column, shown);
            changed = true;
        }
        // The column's measurement kind from RangeKinds, for example 14 for the light column.
        if (changed)
            ranges[column].Kind = RangeKinds[column];
    }
}

void TSpeciesEditForm::store() {
    TFPIItem &s = *m_content;
    const TSettings &settings = m_tank.Settings();
    const std::pair<QLineEdit *, QString *> names[] = {{m_latName, &s.LatName},
                                                       {m_comName, &s.ComName},
                                                       {m_latFam, &s.LatFam},
                                                       {m_comFam, &s.ComFam}};
    // A name is written only if its text differs from the loaded one; an imported name differs and
    // is written.
    for (const auto &[edit, field] : names)
        if (edit->text() != m_loaded.value(edit))
            *field = edit->text();
    for (const TextPage &text : m_texts)
        if (text.edit->toPlainText() != m_loaded.value(text.edit))
            s.*text.field = text.edit->toPlainText();
    // Flags are always written from the boxes.
    for (int i = 0; i < FlagCount; ++i)
        s.*m_flagFields[i] = m_flags[i]->isChecked();
    // The displayed number is converted with LengthFromDisplay; an untouched field returns its
    // stored value instead. The result is rounded half to even, so 40.5 becomes 40 and 41.5
    // becomes 42.
    auto lengthOf = [&](TNumEdit *edit) {
        const double shownInCm = static_cast<double>(
            LengthFromDisplay(settings, static_cast<long double>(edit->Number())));
        return static_cast<std::int32_t>(roundHalfEvenToInt(numberField(edit, shownInCm)));
    };
    s.MinTankLength = lengthOf(m_minLength);
    s.MinTankHeight = lengthOf(m_minHeight);
    s.DiffLevel = static_cast<std::int32_t>(
        roundHalfEvenToInt(numberField(m_diffLevel, m_diffLevel->Number())));
    storeRanges(m_keepGrid, s.wvKEEP);
    storeRanges(m_breedGrid, s.wvBREED);
    const std::pair<QTableWidget *, std::array<TLinkSlot, LinkSlotCount> *> links[] = {
        {m_urlGrid, &s.URLDATA}, {m_litGrid, &s.LITDATA}};
    // Link cells are written every time; a row without an item becomes an empty string.
    for (const auto &[grid, linkSlots] : links) {
        for (int row = 0; row < LinkSlotCount; ++row) {
            (*linkSlots)[row].URL = grid->item(row, 0) ? grid->item(row, 0)->text() : QString();
            (*linkSlots)[row].Description =
                grid->item(row, 1) ? grid->item(row, 1)->text() : QString();
        }
    }
    // The events of this editor's stock changes show the pictures the entry
    // has now.
    for (TStockEvent &event : m_pending.Events)
        event.Pictures = PictureCopies(s.Imagelist);
}

// --- stock -----------------------------------------------------------------

std::unique_ptr<TFPIItem> TSpeciesEditForm::speciesAsTyped() const {
    // A copy with the names typed so far, so the stock window shows unsaved names while m_content
    // keeps its stored ones.
    std::unique_ptr<TFPIItem> typed = CopyOfSpecies(*m_content);
    typed->LatName = m_latName->text();
    typed->ComName = m_comName->text();
    return typed;
}

// select is the row to select afterwards; a negative or too large index leaves no row selected.
void TSpeciesEditForm::fillStockList(int select) {
    const TStockList &stock = m_content->StockList;
    const TSettings &settings = m_tank.Settings();
    const bool plants = m_content->Kind == 1;
    const Qt::Alignment right = Qt::AlignRight;
    // All rows are rebuilt from the stock list on every call.
    m_stockGrid->setRowCount(stock.Count());
    for (int row = 0; row < stock.Count(); ++row) {
        const TStockListItem &e = stock.Items(row);
        int column = 0;
        m_stockGrid->setItem(row, column++, readOnlyItem(DateText(dateOf(e.Date))));
        if (plants) {
            m_stockGrid->setItem(row, column++, readOnlyItem(QString::number(e.pQty), right));
            m_stockGrid->setItem(row, column++, readOnlyItem(numberText(e.pPrice, 2), right));
            m_stockGrid->setItem(
                row, column++,
                readOnlyItem(
                    numberText(static_cast<double>(LengthToDisplay(settings, e.pLength)), 2),
                    right));
            // The plant row's value is count times price.
            m_stockGrid->setItem(
                row, column++, readOnlyItem(moneyWithCurrency(e.pQty * e.pPrice, settings), right));
        } else {
            for (std::int32_t count : {e.mQty, e.fQty, e.jQty})
                m_stockGrid->setItem(row, column++, readOnlyItem(QString::number(count), right));
            m_stockGrid->setItem(row, column++, readOnlyItem(BreedstatusText(e.Breedstatus)));
            m_stockGrid->setItem(row, column++,
                                 readOnlyItem(moneyWithCurrency(e.TotalValue(), settings), right));
        }
    }
    // The sum of TotalValue over all entries, shown in the animal summary. The plant summary uses
    // ValueSum(StockPlants) instead.
    double value = 0;
    for (int i = 0; i < stock.Count(); ++i)
        value += stock.Items(i).TotalValue();
    if (plants)
        m_summary->setText(tr("%1 Stück (%2 %3)")
                               .arg(stock.Count(StockPlants))
                               .arg(moneyText(stock.ValueSum(StockPlants)), settings.CurrencyText));
    else
        m_summary->setText(tr("M:%1 W:%2 J:%3 (%4 %5)")
                               .arg(stock.Count(StockMales))
                               .arg(stock.Count(StockFemales))
                               .arg(stock.Count(StockJuveniles))
                               .arg(moneyText(value), settings.CurrencyText));
    // For example, deleting the only entry gives select = min(0, -1) = -1, so the selection is
    // cleared.
    if (select >= 0 && select < stock.Count())
        m_stockGrid->selectRow(select);
    else
        m_stockGrid->clearSelection();
    // Called directly so the edit button matches the rebuilt list even when no selection signal
    // fires.
    stockSelectionChanged();
}

void TSpeciesEditForm::stockSelectionChanged() {
    // Enabled only while a row is selected.
    m_editStock->setEnabled(!m_stockGrid->selectionModel()->selectedRows().isEmpty());
}

namespace {

// Kind 1 opens the plant stock window; every other kind opens the animal one.
std::unique_ptr<TStockEditFormBase> stockWindow(const TTank &tank, const TFPIItem &species,
                                                const TStockListItem &entry, bool existing,
                                                QWidget *parent) {
    if (species.Kind == 1)
        return std::make_unique<TPlant_Stocklisteditform>(tank, species, entry, existing, parent);
    return std::make_unique<TStocklisteditform>(tank, species, entry, existing, parent);
}

} // namespace

// A new entry dated today, opened with existing = false. When accepted, it is appended, its
// records join the pending ones and the new last row is selected.
void TSpeciesEditForm::newStockEntry() {
    const std::unique_ptr<TFPIItem> typed = speciesAsTyped();
    TStockListItem entry;
    entry.Date = todayDayNumber();
    std::unique_ptr<TStockEditFormBase> window = stockWindow(m_tank, *typed, entry, false, this);
    // Cancelling changes neither the list nor the pending records.
    if (runDialog(*window) != QDialog::Accepted)
        return;
    m_content->StockList.Add() = window->outcome().entry;
    m_pending.Append(window->outcome().records);
    fillStockList(m_content->StockList.Count() - 1);
}

void TSpeciesEditForm::editStockEntry() {
    const QModelIndexList rows = m_stockGrid->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // Only the first selected row is used; an index outside the list does nothing.
    const int index = rows.first().row();
    if (index < 0 || index >= m_content->StockList.Count())
        return;
    const std::unique_ptr<TFPIItem> typed = speciesAsTyped();
    std::unique_ptr<TStockEditFormBase> window =
        stockWindow(m_tank, *typed, m_content->StockList.Items(index), true, this);
    if (runDialog(*window) != QDialog::Accepted)
        return;
    const StockEditOutcome &outcome = window->outcome();
    // The window either deletes the entry or replaces it with its edited copy; its records are
    // kept in both cases.
    if (outcome.deleteEntry) {
        m_content->StockList.Delete(index);
    } else {
        m_content->StockList.Items(index) = outcome.entry;
    }
    m_pending.Append(outcome.records);
    // Keeps the same row selected or falls back to the new last row. For example, deleting row 3
    // of rows 0–3 selects row 2.
    fillStockList(std::min(index, m_content->StockList.Count() - 1));
}

// --- pictures --------------------------------------------------------------

void TSpeciesEditForm::addDatabasePicture(const QString &folder, const QString &reference) {
    // The database's own picture folder only; references into the outside
    // encyclopedia are not followed here.
    if (reference.isEmpty())
        return;
    // Backslashes become slashes. folder is joined without a separator, so it must end with one.
    QString name = reference;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString file = folder + name;
    // A reference that does not name an existing file adds nothing.
    if (!QFileInfo(file).isFile())
        return;
    auto picture = std::make_unique<TImageItem>();
    picture->Date = currentDayNumber();
    picture->FileName = file;
    // If loading throws runtime_error, the picture is dropped and nothing is added.
    try {
        picture->LoadPicture(file);
    } catch (const std::runtime_error &) {
        return;
    }
    // The list takes ownership. The picture editor then refills its list box with no item
    // selected.
    m_content->Imagelist.Add(std::move(picture));
    m_pictureEditor->FillImageListBox(-1);
}

// --- import ----------------------------------------------------------------

void TSpeciesEditForm::importAnimalRecord(const TFishDBitem &record) {
    // Kind 2 (invertebrates) also imports the KH column and uses the invertebrate picture folder.
    const bool invertebrate = m_content->Kind == 2;
    const std::unique_ptr<TFPIItem> mapped = ImportSpecies(record);
    const TSettings &settings = m_tank.Settings();
    // Plain setText leaves the recorded loaded texts alone; the imported text differs from them,
    // so store writes it.
    m_latFam->setText(mapped->LatFam);
    m_comFam->setText(mapped->ComFam);
    m_latName->setText(mapped->LatName);
    m_comName->setText(mapped->ComName);
    for (const TextPage &text : m_texts)
        text.edit->setPlainText(mapped.get()->*text.field);
    // setNumberField records the imported exact length, so store uses it if the field stays
    // untouched.
    setNumberField(m_minLength,
                   static_cast<double>(LengthToDisplayRounded(settings, mapped->MinTankLength)),
                   mapped->MinTankLength);
    setNumberField(m_diffLevel, mapped->DiffLevel, mapped->DiffLevel);
    for (int i = 0; i < FlagCount; ++i)
        m_flags[i]->setChecked(mapped.get()->*m_flagFields[i]);
    // Animals import pH, temperature and GH, plus KH for invertebrates, into the keep grid only.
    std::vector<int> columns = {PhColumn, TempColumn, GhColumn};
    if (invertebrate)
        columns.push_back(KhColumn);
    for (int column : columns) {
        const long double bounds[] = {mapped->wvKEEP[column].Min, mapped->wvKEEP[column].Max};
        for (int row = 0; row < 2; ++row) {
            setRangeCell(m_keepGrid, row, column, bounds[row]);
            // After setRangeCell, the cell's text equals its LoadedTextRole. The flag and exact
            // value make storeRanges write the imported bound.
            m_keepGrid->item(row, column)->setData(ImportedRole, true);
            m_keepGrid->item(row, column)
                ->setData(ImportedValueRole, static_cast<double>(bounds[row]));
        }
    }
    // The picture comes from the database's invertebrate or fish image folder.
    addDatabasePicture(invertebrate ? processValues().InvertImageFolder
                                    : processValues().FishImageFolder,
                       record.Picture);
}

void TSpeciesEditForm::importPlantRecord(const TPlantDBitem &record) {
    // Plants import names, texts, flags and keep ranges; family names and tank sizes stay as they
    // are.
    const std::unique_ptr<TFPIItem> mapped = ImportSpecies(record);
    m_latName->setText(mapped->LatName);
    m_comName->setText(mapped->ComName);
    for (const TextPage &text : m_texts)
        text.edit->setPlainText(mapped.get()->*text.field);
    // Exactly one kind and one place.
    for (int i = 0; i < FlagCount; ++i)
        m_flags[i]->setChecked(mapped.get()->*m_flagFields[i]);
    // All built columns (five on the plant form) of the keep grid take the imported bounds.
    for (int column = 0; column < m_rangeColumns; ++column) {
        const long double bounds[] = {mapped->wvKEEP[column].Min, mapped->wvKEEP[column].Max};
        for (int row = 0; row < 2; ++row) {
            setRangeCell(m_keepGrid, row, column, bounds[row]);
            m_keepGrid->item(row, column)->setData(ImportedRole, true);
            m_keepGrid->item(row, column)
                ->setData(ImportedValueRole, static_cast<double>(bounds[row]));
        }
    }
    addDatabasePicture(processValues().PlantImageFolder, record.Picture);
}

// --- the two editors -------------------------------------------------------

TFishEditForm::TFishEditForm(const TTank &tank, const TFPIItem *species, int kind, QWidget *parent)
    : TSpeciesEditForm(tank, species, kind, parent) {
    // Seven text pages, water region and keeping groups, and four range columns without light.
    setWindowTitle(tr("Tierdaten"));
    build({{tr("Herkunft"), &TFPIItem::Origin},
           {tr("Geschlechtsunterschiede"), &TFPIItem::Sex},
           {tr("Futter"), &TFPIItem::Food},
           {tr("Zucht"), &TFPIItem::Breed},
           {tr("Verhaltensweise / Soziales"), &TFPIItem::Social},
           {tr("Haltung"), &TFPIItem::Keep},
           {tr("Besonderheiten"), &TFPIItem::Comments}},
          tr("Wasserregion"), tr("Haltung"),
          {{{tr("Oben"), &TFPIItem::wrTOP},
            {tr("Mitte"), &TFPIItem::wrMID},
            {tr("Unten"), &TFPIItem::wrBOT},
            {tr("Schwarm"), &TFPIItem::kpSWARM},
            {tr("Paar"), &TFPIItem::kpPAIR},
            {tr("Einzel"), &TFPIItem::kpSINGLE}}},
          tr("Wasserwerte für optimale Haltung"), tr("Wasserwerte für Zucht"), 4);
}

void TFishEditForm::importFromDatabase() {
    // Kind 2 picks from invertebrate records, other kinds from fish. An empty result (nothing
    // chosen) imports nothing.
    const std::optional<TFishDBitem> record = PickAnimalRecord(
        m_content->Kind == 2 ? TSpeciesGroup::Invertebrates : TSpeciesGroup::Fish, this);
    if (record)
        importAnimalRecord(*record);
}

TPlantEditForm::TPlantEditForm(const TTank &tank, const TFPIItem *species, QWidget *parent)
    : TSpeciesEditForm(tank, species, 1, parent) {
    // Six text pages, reusing entry fields such as Sex for "Merkmale" and Food for "Wachstum". The
    // range grids get five columns, light included.
    setWindowTitle(tr("Pflanzendaten"));
    build({{tr("Herkunft"), &TFPIItem::Origin},
           {tr("Merkmale"), &TFPIItem::Sex},
           {tr("Wachstum"), &TFPIItem::Food},
           {tr("Vermehrung"), &TFPIItem::Breed},
           {tr("Kultur"), &TFPIItem::Keep},
           {tr("Besonderheiten"), &TFPIItem::Comments}},
          tr("Pflanzenart"), tr("Standort"),
          {{{tr("Schwimmpflanze"), &TFPIItem::pkSWIM},
            {tr("Solitär"), &TFPIItem::pkSOLITAIR},
            {tr("Gruppenpflanze"), &TFPIItem::pkGROUP},
            {tr("Hinten"), &TFPIItem::ppBACK},
            {tr("Mitte"), &TFPIItem::ppMID},
            {tr("Vorn"), &TFPIItem::ppFRONT}}},
          tr("Wasserwerte für optimale Kultur"), tr("Wasserwerte für Vermehrung"), 5);
}

void TPlantEditForm::importFromDatabase() {
    // Only a chosen record is imported.
    if (const std::optional<TPlantDBitem> record = PickPlantRecord(this))
        importPlantRecord(*record);
}

} // namespace korvane::ui
