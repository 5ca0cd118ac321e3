/*
 * Implements the settings dialog. The constructor copies the program settings into the
 * SettingsDraft m_draft, builds the tab pages and fills their controls from the draft. Plain
 * controls are written back into the draft only by readControls, which draft() and save() call.
 * The event-kind, account and path lists are instead changed directly in the draft by their
 * buttons and redrawn by the fill*List methods. Grid cells keep a measurement's kind and colour as
 * item data under KindRole and ColourRole, edited through TGridPickerDelegate combo boxes. save()
 * stores the draft into the settings and the settings file; cancelling leaves the settings
 * untouched.
 */
#include "settings/ui/settingsform.h"

#include "app/processvalues.h"
#include "app/ui/editdialog.h"
#include "app/ui/filedialogs.h"
#include "app/ui/numedit.h"
#include "common/userdialogs.h"
#include "document/tankitems.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "operations/settingsoperations.h"
#include "platform/accessrights.h"
#include "settings/eventsymbols.h"
#include "settings/settings.h"
#include "settings/ui/accessrightspage.h"
#include "settings/ui/costaccountform.h"
#include "settings/ui/eventkindform.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/pictureeditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// The colour a stored value (0x00BBGGRR, or a desktop colour) stands for.
QColor colourOf(std::uint32_t stored) {
    // The resolved value has red in its lowest byte. For example 0x000080 becomes QColor(128, 0,
    // 0), which is the table's "Dunkelrot" entry.
    const std::uint32_t rgb = ResolvedColor(stored);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

QIcon swatch(const QColor &colour) {
    // A small filled pixmap is used as the colour sample in the combo entries.
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The kind id and the stored colour live in the item data next to the visible text. readControls
// reads these values, never the displayed text.
constexpr int KindRole = Qt::UserRole;
constexpr int ColourRole = Qt::UserRole + 1;

void setKindCell(QTableWidgetItem &item, std::int32_t kind) {
    // For an empty slot the kind is -1, and that value is kept here just as it was stored.
    item.setData(KindRole, kind);
    item.setText(MeasurementKindName(kind));
}

void setColourCell(QTableWidgetItem &item, std::uint32_t stored) {
    // The raw stored value is kept as it is, so a desktop colour stays a desktop colour. Only the
    // background shows its resolved colour.
    item.setData(ColourRole, QVariant::fromValue(stored));
    item.setBackground(colourOf(stored));
}

QString yesNo(bool value) {
    return value ? TSettingsForm::tr("JA") : TSettingsForm::tr("NEIN");
}

} // namespace

// --- the grid's pickers ---------------------------------------------------

TGridPickerDelegate::TGridPickerDelegate(Kind kind, QObject *parent)
    : QStyledItemDelegate(parent), m_kind(kind) {}

// The 16 stored values and their names in combo order. The names are only marked for translation
// in the TSettingsForm context and are translated in createEditor.
const std::array<std::pair<std::uint32_t, const char *>, 16> &TGridPickerDelegate::colours() {
    static const std::array<std::pair<std::uint32_t, const char *>, 16> list = {{
        {0x000000, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Schwarz")},
        {0x000080, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Dunkelrot")},
        {0x008000, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Grün")},
        {0x008080, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Oliv")},
        {0x800000, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Dunkelblau")},
        {0x800080, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Violett")},
        {0x808000, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Blaugrün")},
        {0x808080, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Grau")},
        {0xC0C0C0, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Silber")},
        {0x0000FF, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Rot")},
        {0x00FF00, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Hellgrün")},
        {0x00FFFF, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Gelb")},
        {0xFF0000, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Blau")},
        {0xFF00FF, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Fuchsia")},
        {0xFFFF00, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Türkis")},
        {0xFFFFFF, QT_TRANSLATE_NOOP("korvane::ui::TSettingsForm", "Weiß")},
    }};
    return list;
}

QWidget *TGridPickerDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const {
    // A new combo box is built for each edit. m_kind decides whether it offers the kind names or
    // the colour table.
    auto *box = new QComboBox(parent);
    if (m_kind == Kind::MeasurementKind) {
        box->addItems(processValues().MeasurementKindNames);
    } else {
        // Each entry carries its stored value as data, which lets setEditorData find a cell's
        // colour with findData.
        for (const auto &[stored, name] : colours())
            box->addItem(swatch(colourOf(stored)),
                         QCoreApplication::translate("korvane::ui::TSettingsForm", name),
                         QVariant::fromValue(stored));
    }
    // Only a picked entry counts; the delegate's own commit on leaving the
    // editor then finds nothing chosen.
    connect(box, &QComboBox::activated, this, [this, box] {
        // The "chosen" flag is set only when an entry is activated. setModelData ignores commits
        // without it, so leaving the editor by Escape or loss of focus keeps the cell unchanged.
        box->setProperty("chosen", true);
        emit const_cast<TGridPickerDelegate *>(this)->commitData(box);
        emit const_cast<TGridPickerDelegate *>(this)->closeEditor(box);
    });
    // The list drops down as soon as the picker is over its cell.
    QTimer::singleShot(0, box, [box] {
        if (box->isVisible())
            box->showPopup();
    });
    return box;
}

void TGridPickerDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    auto *box = static_cast<QComboBox *>(editor);
    if (m_kind == Kind::MeasurementKind) {
        const int kind = index.data(KindRole).toInt();
        // An out-of-range kind, such as -1 for an empty slot, shows the first entry. Nothing is
        // written unless the user picks something, so the cell keeps -1.
        box->setCurrentIndex(kind >= 0 && kind < box->count() ? kind : 0);
    } else {
        const auto stored = index.data(ColourRole).value<std::uint32_t>();
        int at = box->findData(QVariant::fromValue(stored));
        // A stored value that is none of the 16 gets an extra entry labelled "#RRGGBB" from its
        // resolved colour; red 0x12, green 0x34 and blue 0x56 would read "#123456". Picking that
        // entry writes the same stored value back.
        if (at < 0) {
            // A colour of its own stays offered as it is.
            box->addItem(swatch(colourOf(stored)),
                         QStringLiteral("#%1").arg(colourOf(stored).name().mid(1).toUpper()),
                         QVariant::fromValue(stored));
            at = box->count() - 1;
        }
        box->setCurrentIndex(at);
    }
}

void TGridPickerDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const {
    auto *box = static_cast<QComboBox *>(editor);
    if (!box->property("chosen").toBool())
        return;
    if (m_kind == Kind::MeasurementKind) {
        // The combo row is stored as the kind id; setEditorData uses the kind id as the row too,
        // so both rely on MeasurementKindNames being in kind order.
        model->setData(index, box->currentIndex(), KindRole);
        model->setData(index, box->currentText(), Qt::DisplayRole);
    } else {
        const auto stored = box->currentData().value<std::uint32_t>();
        model->setData(index, QVariant::fromValue(stored), ColourRole);
        // Keeps the background in step with the new value, just as setColourCell does.
        model->setData(index, colourOf(stored), Qt::BackgroundRole);
    }
}

// --- the dialog -------------------------------------------------------------

TSettingsForm::TSettingsForm(TSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings) {
    setWindowTitle(tr("Einstellungen"));
    // The draft must be filled first, because the page builders and fillControls read from it.
    m_draft.Fill(settings);

    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(createGeneralPage(), tr("Allgemeine Optionen"));
    m_pages->addTab(createMeasurementPage(), tr("Messwerte"));
    m_pages->addTab(createEventKindPage(), tr("Ereignisvorlagen"));
    m_pages->addTab(createSymbolPage(), tr("Ereignis-Symbole"));
    m_pages->addTab(createAccountPage(), tr("Kosten-Konten"));
    m_pages->addTab(createUnitPage(), tr("Einheiten"));
    m_pages->addTab(createPathPage(), tr("Suchpfade"));
    // Added last and only for an administrator. The page-index constants used below
    // (EventKindPage, SymbolPage) depend on the order of the tabs above.
    addAccessRightsPage();
    layout->addWidget(m_pages, 1);

    auto *buttons = new QHBoxLayout;
    m_save = new QPushButton(tr("&Speichern"), this);
    m_cancel = new QPushButton(tr("&Abbrechen"), this);
    m_help = new QPushButton(tr("&Hilfe"), this);
    // Each page has its own topic.
    ConnectHelpButton(m_help,
                      [this] { return help::SettingsPageContext(m_pages->currentIndex()); });
    // Without auto-default, pressing Enter in an editor does not trigger Save or Cancel through a
    // focused button.
    m_save->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    layout->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, &TSettingsForm::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The lists follow what was changed on the other pages (symbols).
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        // The kind list's icons come from the symbol images, which may have changed on the symbol
        // page. Both lists are therefore rebuilt when their tab is shown.
        if (page == EventKindPage)
            fillKindList();
        else if (page == SymbolPage)
            m_symbols->FillImageListBox(-1);
    });

    // Runs only after every page exists, since it touches the widgets of all pages.
    fillControls();
    resize(920, 600);
}

void TSettingsForm::addAccessRightsPage() {
    // Only an administrator may change who has access to the installation.
    if (!platform::mayManageAccess())
        return;
    m_pages->addTab(new TAccessRightsPage(processValues().ProgramFolder, m_pages),
                    tr("Zugriffsrechte"));
}

QWidget *TSettingsForm::createGeneralPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *lists = new QFormLayout;
    lists->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_nameSettings = new QComboBox(page);
    // The item index is the stored NameSettings value, so this order must match the stored
    // numbering. The same holds for the date choices below.
    m_nameSettings->addItems({tr("Lateinischer Name"), tr("Deutscher Name"),
                              tr("Beide Namen, \"Latein\" zuerst"),
                              tr("Beide Namen, \"Deutsch\" zuerst")});
    m_dateSettings = new QComboBox(page);
    m_dateSettings->addItems({tr("Datum und Uhrzeit"), tr("Nur Datum")});
    lists->addRow(tr("Bevorzugte Namensangabe in Listen:"), m_nameSettings);
    lists->addRow(tr("Bevorzugte Datumsangabe in Listen:"), m_dateSettings);
    layout->addLayout(lists);

    auto *program = new QGroupBox(tr("Programmweite Einstellungen"), page);
    auto *programLayout = new QVBoxLayout(program);
    auto *days = new QHBoxLayout;
    m_previewDays = new TNumEdit(program);
    m_previewDays->setIsInt(true);
    m_previewDays->setMaximumWidth(80);
    days->addWidget(new QLabel(tr("Anzahl Tage im Voraus anzeigen:"), program));
    days->addWidget(m_previewDays);
    days->addStretch(1);
    programLayout->addLayout(days);
    // Each check box is added below the previous one in the program-wide group.
    auto box = [program, programLayout](const QString &text) {
        auto *check = new QCheckBox(text, program);
        programLayout->addWidget(check);
        return check;
    };
    m_openLastFiles = box(tr("Beim Start zuletzt geöffnete Dateien laden "));
    m_firstSheet = box(tr("Aquarien immer auf der ersten Seite öffnen"));
    m_showHints = box(tr("Kurzhinweise (Hints) anzeigen"));
    m_autoSchedules = box(tr("Automatisch Pfegetermine für die Aquarien berechnen"));
    m_schedulesOnStartup = box(tr("Beim Start von Korvane aktuelle Pflegetermine anzeigen"));
    m_treeFull = box(tr("Baumansicht immer komplett ausklappen"));
    m_treeAuto = box(tr("Einzelne Einträge in Baumansicht automatisch ausklappen"));
    m_resizeImages = box(tr("Bilder in der vergrößerten Ansicht auf Anzeigegröße skalieren"));
    m_standardEditing = box(tr("Bearbeitung von Standardereignissen und -Konten"));
    // m_standardEditing is never filled from the draft. It starts unchecked each time the dialog
    // opens, so standard entries stay locked until the user confirms the question.
    connect(m_standardEditing, &QCheckBox::toggled, this, &TSettingsForm::standardEditingToggled);
    layout->addWidget(program);

    auto *costs = new QGroupBox(tr("Kosten"), page);
    auto *costLayout = new QGridLayout(costs);
    const QString labels[] = {tr("Preis Strom / KWh"), tr("Preis Wasser / cbm"),
                              tr("Preis Abwasser / cbm")};
    // Three price rows, each with a currency label. The label takes m_settings.CurrencyText as it
    // was when the page was built.
    for (int i = 0; i < 3; ++i) {
        m_prices.at(i) = new TNumEdit(costs);
        m_prices.at(i)->setMaximumWidth(100);
        costLayout->addWidget(new QLabel(labels[i], costs), i, 0);
        costLayout->addWidget(m_prices.at(i), i, 1);
        costLayout->addWidget(new QLabel(m_settings.CurrencyText, costs), i, 2);
    }
    costLayout->setColumnStretch(3, 1);
    layout->addWidget(costs);
    layout->addStretch(1);
    return page;
}

QWidget *TSettingsForm::createMeasurementPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    // The column count of 8 is used as a literal below, and the column constants index into these
    // columns.
    m_grid = new QTableWidget(MeasurementGridRows, 8, page);
    m_grid->setHorizontalHeaderLabels({tr("Nr"), tr("Name"), tr("Kurzname"), tr("Art"),
                                       tr("Einheit"), tr("Minimum"), tr("Maximum"), tr("Farbe")});
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing in a text cell start editing it directly.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // The delegates are owned by the grid and serve only the kind and colour columns.
    m_kindDelegate = new TGridPickerDelegate(TGridPickerDelegate::Kind::MeasurementKind, m_grid);
    m_colourDelegate = new TGridPickerDelegate(TGridPickerDelegate::Kind::Colour, m_grid);
    m_grid->setItemDelegateForColumn(KindColumn, m_kindDelegate);
    m_grid->setItemDelegateForColumn(ColourColumn, m_colourDelegate);
    for (int row = 0; row < MeasurementGridRows; ++row) {
        for (int column = 0; column < 8; ++column) {
            auto *item = new QTableWidgetItem;
            // The number column is enabled but neither editable nor selectable, and it counts from
            // 1.
            if (column == NrColumn) {
                item->setText(QString::number(row + 1));
                item->setFlags(Qt::ItemIsEnabled);
            }
            m_grid->setItem(row, column, item);
        }
    }
    const int widths[] = {36, 190, 90, 130, 70, 80, 80, 60};
    for (int column = 0; column < 8; ++column)
        m_grid->setColumnWidth(column, widths[column]);
    // A click on the kind or the colour opens its drop-down.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // A single click opens the picker at once; the other columns still need a double click or
        // a key press.
        if (column == KindColumn || column == ColourColumn)
            m_grid->editItem(m_grid->item(row, column));
    });
    // cellChanged also fires for text set in code, which is why rangeCellChanged checks m_filling.
    connect(m_grid, &QTableWidget::cellChanged, this, &TSettingsForm::rangeCellChanged);
    layout->addWidget(m_grid, 1);

    auto *checks = new QGroupBox(
        tr("Überprüfte Messwerte bei Umsetzen / Kopieren von Tieren und Pflanzen"), page);
    auto *checkLayout = new QHBoxLayout(checks);
    const QString names[] = {tr("pH"), tr("Temperatur"), tr("KH"), tr("GH")};
    for (int i = 0; i < 4; ++i) {
        // The order pH, temperature, KH, GH gives m_checks[0..3], which fillControls and
        // readControls index in the same way.
        m_checks.at(i) = new QCheckBox(names[i], checks);
        checkLayout->addWidget(m_checks.at(i));
    }
    checkLayout->addStretch(1);
    layout->addWidget(checks);
    return page;
}

namespace {

// A list with its three buttons "Neu", "Bearbeiten", "Löschen" below.
QWidget *listPage(QWidget *parent, QTreeWidget *&list, const QStringList &headers,
                  std::array<QPushButton *, 3> &buttons) {
    // Builds a page shared by the kind and account tabs: buttons[0], [1] and [2] are New, Edit and
    // Delete, and installListKeys binds the list's keys to them.
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    list = new QTreeWidget(page);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    layout->addWidget(list, 1);
    auto *row = new QHBoxLayout;
    const QString texts[] = {TSettingsForm::tr("Neu"), TSettingsForm::tr("Bearbeiten"),
                             TSettingsForm::tr("Löschen")};
    for (int i = 0; i < 3; ++i) {
        buttons.at(i) = new QPushButton(texts[i], page);
        buttons.at(i)->setAutoDefault(false);
        row->addWidget(buttons.at(i));
    }
    row->addStretch(1);
    layout->addLayout(row);
    installListKeys(list, buttons[0], buttons[1], buttons[2]);
    return page;
}

} // namespace

QWidget *TSettingsForm::createEventKindPage() {
    QWidget *page =
        listPage(this, m_kindList,
                 {tr("Name"), tr("Kurzname"), tr("Einheit"), tr("Mit Wert"), tr("Statistik")},
                 m_kindButtons);
    m_kindList->setColumnWidth(0, 260);
    connect(m_kindButtons[0], &QPushButton::clicked, this, &TSettingsForm::newKind);
    connect(m_kindButtons[1], &QPushButton::clicked, this, &TSettingsForm::editKind);
    connect(m_kindButtons[2], &QPushButton::clicked, this, &TSettingsForm::deleteKind);
    connect(m_kindList, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click edits only while the Edit button is enabled, so locked standard kinds
        // stay locked.
        if (m_kindButtons[1]->isEnabled())
            editKind();
    });
    // Any change of the current row recomputes the buttons of both lists.
    connect(m_kindList, &QTreeWidget::currentItemChanged, this, &TSettingsForm::updateListButtons);
    return page;
}

QWidget *TSettingsForm::createSymbolPage() {
    m_symbols = new TPictureEditor(this);
    // The picture editor works on the draft's image list and numbering, so symbol changes stay in
    // the draft until save.
    m_symbols->setNumbering(&m_draft.Lists);
    m_symbols->setPictures(m_draft.Lists.Imagelist.get());
    return m_symbols;
}

QWidget *TSettingsForm::createAccountPage() {
    QWidget *page =
        listPage(this, m_accountList,
                 {tr("Pos"), tr("Kontoname"), tr("Beschreibung"), tr("Kontonr"), tr("Verwendet")},
                 m_accountButtons);
    // The first column shows the 0-based position, not the account number.
    m_accountList->setColumnWidth(0, 50);
    m_accountList->setColumnWidth(1, 200);
    m_accountList->setColumnWidth(2, 300);
    connect(m_accountButtons[0], &QPushButton::clicked, this, &TSettingsForm::newAccount);
    connect(m_accountButtons[1], &QPushButton::clicked, this, &TSettingsForm::editAccount);
    connect(m_accountButtons[2], &QPushButton::clicked, this, &TSettingsForm::deleteAccount);
    // Same rule as for kinds: a double click on a locked standard account does nothing.
    connect(m_accountList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_accountButtons[1]->isEnabled())
            editAccount();
    });
    connect(m_accountList, &QTreeWidget::currentItemChanged, this,
            &TSettingsForm::updateListButtons);
    return page;
}

QWidget *TSettingsForm::createUnitPage() {
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    const std::array<std::pair<QString, QStringList>, 4> groups = {{
        {tr("Längeneinheit"), {tr("cm"), tr("Inch")}},
        {tr("Volumeneinheit"),
         {tr("Liter"), tr("US Gallon (3,78 l)"), tr("Brit. Gallon (5,545 l)")}},
        {tr("Temperatureinheit"), {tr("°C"), tr("°F")}},
        {tr("Härtegrad-Einheit"), {tr("dKH / dGH"), tr("ppm CaCO3")}},
    }};
    for (int g = 0; g < 4; ++g) {
        auto *box = new QGroupBox(groups.at(g).first, page);
        auto *boxLayout = new QVBoxLayout(box);
        // The button id is the option's index, which fillControls and readControls use as the
        // stored unit value.
        m_unitGroups.at(g) = new QButtonGroup(box);
        for (int i = 0; i < groups.at(g).second.size(); ++i) {
            auto *radio = new QRadioButton(groups.at(g).second.at(i), box);
            m_unitGroups.at(g)->addButton(radio, i);
            boxLayout->addWidget(radio);
        }
        boxLayout->addStretch(1);
        // The four groups fill a two-by-two grid: g = 3 goes to row 1, column 1.
        layout->addWidget(box, g / 2, g % 2);
    }
    auto *currency = new QGroupBox(tr("Währung"), page);
    auto *currencyLayout = new QGridLayout(currency);
    m_systemCurrency = new QRadioButton(tr("Systemwährung verwenden"), currency);
    m_ownCurrency = new QRadioButton(tr("Andere, diese Währungseinheit:"), currency);
    m_currency = new QLineEdit(currency);
    m_currency->setMaximumWidth(80);
    currencyLayout->addWidget(m_systemCurrency, 0, 0);
    // Shows the system currency symbol next to the option that uses it.
    currencyLayout->addWidget(new QLabel(systemCurrencySymbol(), currency), 0, 1);
    currencyLayout->addWidget(m_ownCurrency, 1, 0);
    currencyLayout->addWidget(m_currency, 1, 1);
    currencyLayout->setColumnStretch(2, 1);
    layout->addWidget(currency, 2, 0, 1, 2);

    auto *presets = new QHBoxLayout;
    const std::pair<QString, UnitPreset> buttons[] = {
        {tr("Metrische Einheiten einschalten"), UnitPreset::Metric},
        {tr("Britische Einheiten einschalten"), UnitPreset::British},
        {tr("Amerikanische Einheiten einschalten"), UnitPreset::American}};
    for (const auto &[text, preset] : buttons) {
        auto *button = new QPushButton(text, page);
        button->setAutoDefault(false);
        // The preset is copied into the lambda, because the array it comes from goes out of scope
        // when this method returns.
        connect(button, &QPushButton::clicked, this, [this, p = preset] { applyPreset(p); });
        presets->addWidget(button);
    }
    layout->addLayout(presets, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    return page;
}

QWidget *TSettingsForm::createPathPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(
        tr("Suchpfade für die Statistik, Terminberechnung und Kostenberechnung:"), page));
    m_pathList = new QListWidget(page);
    layout->addWidget(m_pathList, 1);
    auto *row = new QHBoxLayout;
    auto *add = new QPushButton(tr("Neuer Pfad"), page);
    m_deletePath = new QPushButton(tr("Pfad löschen"), page);
    add->setAutoDefault(false);
    m_deletePath->setAutoDefault(false);
    row->addWidget(add);
    row->addWidget(m_deletePath);
    row->addStretch(1);
    layout->addLayout(row);
    connect(add, &QPushButton::clicked, this, &TSettingsForm::newPath);
    connect(m_deletePath, &QPushButton::clicked, this, &TSettingsForm::deletePath);
    connect(m_pathList, &QListWidget::currentRowChanged, this,
            [this](int row) { m_deletePath->setEnabled(row >= 0); });
    return page;
}

void TSettingsForm::fillControls() {
    // The flag stays set while the controls are filled, so rangeCellChanged leaves the loaded Min
    // and Max texts as they are.
    m_filling = true;
    const SettingsDraft &d = m_draft;
    m_nameSettings->setCurrentIndex(d.NameSettings);
    m_dateSettings->setCurrentIndex(d.DateSettings);
    m_previewDays->setNtext(d.PreviewDays);
    m_openLastFiles->setChecked(d.OpenLastFilesOnStartup);
    m_firstSheet->setChecked(d.AlwaysStartOnTankSheet);
    m_showHints->setChecked(d.ShowHints);
    m_autoSchedules->setChecked(d.CalcAutoSchedules);
    m_schedulesOnStartup->setChecked(d.ShowSchedulesOnStartup);
    m_treeFull->setChecked(d.TreeFullExpand);
    m_treeAuto->setChecked(d.TreeAutoExpand);
    m_resizeImages->setChecked(d.ResizeImages);
    m_prices[0]->setNtext(d.EPrice);
    m_prices[1]->setNtext(d.WPrice);
    m_prices[2]->setNtext(d.WWPrice);
    for (int row = 0; row < MeasurementGridRows; ++row) {
        const MeasurementRow &r = d.Rows.at(static_cast<std::size_t>(row));
        m_grid->item(row, NameColumn)->setText(r.Caption);
        m_grid->item(row, ShortColumn)->setText(r.ShortCaption);
        setKindCell(*m_grid->item(row, KindColumn), r.kind);
        m_grid->item(row, UnitColumn)->setText(r.Unit);
        m_grid->item(row, MinColumn)->setText(r.Min);
        m_grid->item(row, MaxColumn)->setText(r.Max);
        setColourCell(*m_grid->item(row, ColourColumn), r.Color);
    }
    m_checks[0]->setChecked(d.CheckPH);
    m_checks[1]->setChecked(d.CheckTemp);
    m_checks[2]->setChecked(d.CheckKH);
    m_checks[3]->setChecked(d.CheckGH);
    const std::array<int, 4> units = {d.Units.LengthUnit, d.Units.VolUnit, d.Units.TempUnit,
                                      d.Units.HardnessUnit};
    // An out-of-range stored unit finds no button and leaves its group unchecked. readControls
    // then reads checkedId -1 for that group.
    for (int g = 0; g < 4; ++g)
        if (auto *button = m_unitGroups.at(g)->button(units.at(g)))
            button->setChecked(true);
    (d.UseSystemCurrency ? m_systemCurrency : m_ownCurrency)->setChecked(true);
    m_currency->setText(d.Currency);
    // The lists come straight from the draft, while the grid and controls above come from its
    // plain fields.
    fillKindList();
    fillAccountList();
    fillPathList();
    m_filling = false;
}

void TSettingsForm::readControls() {
    SettingsDraft &d = m_draft;
    d.NameSettings = m_nameSettings->currentIndex();
    d.DateSettings = m_dateSettings->currentIndex();
    d.PreviewDays = m_previewDays->Ntext();
    d.OpenLastFilesOnStartup = m_openLastFiles->isChecked();
    d.AlwaysStartOnTankSheet = m_firstSheet->isChecked();
    d.ShowHints = m_showHints->isChecked();
    d.CalcAutoSchedules = m_autoSchedules->isChecked();
    d.ShowSchedulesOnStartup = m_schedulesOnStartup->isChecked();
    d.TreeFullExpand = m_treeFull->isChecked();
    d.TreeAutoExpand = m_treeAuto->isChecked();
    d.ResizeImages = m_resizeImages->isChecked();
    d.EPrice = m_prices[0]->Ntext();
    d.WPrice = m_prices[1]->Ntext();
    d.WWPrice = m_prices[2]->Ntext();
    for (int row = 0; row < MeasurementGridRows; ++row) {
        MeasurementRow &r = d.Rows.at(static_cast<std::size_t>(row));
        r.Caption = m_grid->item(row, NameColumn)->text();
        r.ShortCaption = m_grid->item(row, ShortColumn)->text();
        // Kind and colour are read from the item data, so the displayed text never has to be
        // parsed back.
        r.kind = m_grid->item(row, KindColumn)->data(KindRole).toInt();
        r.Unit = m_grid->item(row, UnitColumn)->text();
        r.Min = m_grid->item(row, MinColumn)->text();
        r.Max = m_grid->item(row, MaxColumn)->text();
        r.Color = m_grid->item(row, ColourColumn)->data(ColourRole).value<std::uint32_t>();
    }
    d.CheckPH = m_checks[0]->isChecked();
    d.CheckTemp = m_checks[1]->isChecked();
    d.CheckKH = m_checks[2]->isChecked();
    d.CheckGH = m_checks[3]->isChecked();
    // Fills the aggregate in the order LengthUnit, VolUnit, TempUnit, HardnessUnit, matching the
    // groups' order.
    d.Units = {m_unitGroups[0]->checkedId(), m_unitGroups[1]->checkedId(),
               m_unitGroups[2]->checkedId(), m_unitGroups[3]->checkedId()};
    d.UseSystemCurrency = m_systemCurrency->isChecked();
    d.Currency = m_currency->text();
    // The lists and the search folders are kept in the draft as they change.
}

SettingsDraft &TSettingsForm::draft() {
    // Reads the controls first, so the caller sees the edits the user has made so far.
    readControls();
    return m_draft;
}

void TSettingsForm::save() {
    readControls();
    // A failed save has told the user; the settings in memory are in effect.
    static_cast<void>(StoreProgramSettings(m_draft, m_settings, processValues().SettingsFileName));
    // The dialog closes as accepted even when storing failed.
    accept();
}

void TSettingsForm::rangeCellChanged(int row, int column) {
    // Only the Min and Max columns are repaired, and never while fillControls is loading them.
    if (m_filling || (column != MinColumn && column != MaxColumn))
        return;
    QTableWidgetItem *item = m_grid->item(row, column);
    // Setting the repaired text fires cellChanged once more. That pass finds the text unchanged
    // and stops, so the repair cannot loop.
    const QString repaired = RepairedNumberText(item->text());
    if (repaired != item->text())
        item->setText(repaired);
}

void TSettingsForm::standardEditingToggled(bool on) {
    // No is the default answer. Anything but Yes unchecks the box with its signals blocked, so
    // this slot is not entered again.
    if (on && userDialogs().ask(tr("Das Einschalten ermöglich die Bearbeitung der "
                                   "Standardereignisse und Standardkonten. Sind Sie sicher, daß "
                                   "Sie diese Standardwerte ändern möchten? Die Funktion von "
                                   "Korvane könnte durch Änderung der Parameter gestört werden."),
                                UserDialogs::Buttons::YesNo,
                                UserDialogs::Answer::No) != UserDialogs::Answer::Yes) {
        const QSignalBlocker blocker(m_standardEditing);
        m_standardEditing->setChecked(false);
    }
    // Runs in both cases, so the Edit buttons follow the final state of the box.
    updateListButtons();
}

void TSettingsForm::updateListButtons() {
    const bool standardEditing = m_standardEditing->isChecked();
    const int kind =
        m_kindList->currentItem() ? m_kindList->indexOfTopLevelItem(m_kindList->currentItem()) : -1;
    // Standard kinds can be edited only while standard editing is on, and they can never be
    // deleted. The account buttons below follow the same rule.
    m_kindButtons[1]->setEnabled(kind >= 0 &&
                                 (!SettingsDraft::IsStandardKind(kind) || standardEditing));
    m_kindButtons[2]->setEnabled(kind >= 0 && !SettingsDraft::IsStandardKind(kind));
    const int account = m_accountList->currentItem()
                            ? m_accountList->indexOfTopLevelItem(m_accountList->currentItem())
                            : -1;
    m_accountButtons[1]->setEnabled(
        account >= 0 && (!SettingsDraft::IsStandardAccount(account) || standardEditing));
    m_accountButtons[2]->setEnabled(account >= 0 && !SettingsDraft::IsStandardAccount(account));
}

void TSettingsForm::fillKindList() {
    // The current row is remembered so it can be restored after the rebuild; with no current item
    // it falls back to 0.
    const int current =
        m_kindList->currentItem() ? m_kindList->indexOfTopLevelItem(m_kindList->currentItem()) : 0;
    m_kindList->clear();
    const TUsereventlist &kinds = *m_draft.Lists.ESettings;
    const TKVNImageList &symbols = *m_draft.Lists.Imagelist;
    QList<QImage> images;
    BuildEventSymbolList(symbols, images);
    for (int i = 0; i < kinds.Count(); ++i) {
        const TUsereventItem &kind = kinds.Items(i);
        auto *item =
            new QTreeWidgetItem(m_kindList, {kind.Caption, kind.ShortCaption, kind.UnitCaption,
                                             yesNo(kind.HasValue), yesNo(kind.ShowInStats)});
        // EventSymbolIndex picks the kind's image in the built list. Indices outside that list
        // leave the row without an icon.
        const int symbol = EventSymbolIndex(kind.EventIndex, symbols, kinds);
        if (symbol >= 0 && symbol < images.size())
            item->setIcon(0, QIcon(QPixmap::fromImage(images.at(symbol))));
    }
    if (kinds.Count() > 0)
        m_kindList->setCurrentItem(
            m_kindList->topLevelItem(std::clamp(current, 0, kinds.Count() - 1)));
    updateListButtons();
}

void TSettingsForm::fillAccountList() {
    const int current = m_accountList->currentItem()
                            ? m_accountList->indexOfTopLevelItem(m_accountList->currentItem())
                            : 0;
    m_accountList->clear();
    const TCostAccountList &accounts = *m_draft.Lists.CostAccounts;
    for (int i = 0; i < accounts.Count(); ++i) {
        const TCostAccountItem &account = accounts.Items(i);
        new QTreeWidgetItem(m_accountList,
                            {QString::number(i), account.Caption, account.Comment,
                             QString::number(account.AccountIndex), yesNo(account.Inuse)});
    }
    if (accounts.Count() > 0)
        m_accountList->setCurrentItem(
            m_accountList->topLevelItem(std::clamp(current, 0, accounts.Count() - 1)));
    updateListButtons();
}

void TSettingsForm::fillPathList() {
    m_pathList->clear();
    m_pathList->addItems(m_draft.Paths);
    // The button is enabled only if a row is still current after the reload.
    m_deletePath->setEnabled(m_pathList->currentRow() >= 0);
}

void TSettingsForm::newKind() {
    // A fresh kind is handed to the editor; the draft gets it only when the editor is accepted.
    TUsereventItem kind;
    TEventKindForm editor(kind, *m_draft.Lists.Imagelist, this);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    m_draft.AddKind(kind);
    fillKindList();
    // Selects the last row so the new entry is in view.
    m_kindList->setCurrentItem(m_kindList->topLevelItem(m_kindList->topLevelItemCount() - 1));
}

void TSettingsForm::editKind() {
    const int at = m_kindList->indexOfTopLevelItem(m_kindList->currentItem());
    // Both the button and a double click lead here, so the lock check is repeated.
    if (at < 0 || !m_kindButtons[1]->isEnabled())
        return;
    // The editor works on a copy made with Assign, so cancelling leaves the draft's kind
    // unchanged.
    TUsereventItem kind;
    kind.Assign(m_draft.Lists.ESettings->Items(at));
    TEventKindForm editor(kind, *m_draft.Lists.Imagelist, this);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    m_draft.Lists.ESettings->Items(at).Assign(kind);
    fillKindList();
}

void TSettingsForm::deleteKind() {
    const int at = m_kindList->indexOfTopLevelItem(m_kindList->currentItem());
    // Standard kinds are never deleted, even while standard editing is on.
    if (at < 0 || SettingsDraft::IsStandardKind(at))
        return;
    if (userDialogs().ask(tr("Soll dieses Benutzerereignis gelöscht werden?")) !=
        UserDialogs::Answer::Yes)
        return;
    m_draft.Lists.ESettings->Delete(at);
    fillKindList();
}

void TSettingsForm::newAccount() {
    // The draft proposes a number, which the user may change in the editor.
    const std::int32_t proposed = m_draft.ProposeAccountNumber();
    TCostAccountForm editor(
        {QString(), QString(), proposed}, false,
        [this](std::int32_t n) { return m_draft.AccountNumberTaken(n); }, this);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    const auto &v = editor.values();
    m_draft.AddAccount(v.caption, v.comment, v.number);
    fillAccountList();
    m_accountList->setCurrentItem(
        m_accountList->topLevelItem(m_accountList->topLevelItemCount() - 1));
}

void TSettingsForm::editAccount() {
    const int at = m_accountList->indexOfTopLevelItem(m_accountList->currentItem());
    if (at < 0 || !m_accountButtons[1]->isEnabled())
        return;
    // A reference into the draft, which is written only after the editor was accepted.
    TCostAccountItem &account = m_draft.Lists.CostAccounts->Items(at);
    TCostAccountForm editor(
        {account.Caption, account.Comment, account.AccountIndex},
        account.AccountIndex < StandardCostAccountCount,
        [this, at](std::int32_t n) { return m_draft.AccountNumberTaken(n, at); }, this);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    const auto &v = editor.values();
    account.Caption = v.caption;
    account.Comment = v.comment;
    account.AccountIndex = v.number;
    fillAccountList();
}

void TSettingsForm::deleteAccount() {
    const int at = m_accountList->indexOfTopLevelItem(m_accountList->currentItem());
    if (at < 0 || SettingsDraft::IsStandardAccount(at))
        return;
    // The draft composes the question for this account.
    if (userDialogs().ask(m_draft.AccountDeleteQuestion(at)) != UserDialogs::Answer::Yes)
        return;
    m_draft.Lists.CostAccounts->Delete(at);
    fillAccountList();
}

void TSettingsForm::newPath() {
    const QString start =
        m_pathList->currentItem() ? m_pathList->currentItem()->text() : QDir::homePath();
    const FileDialogs::Choice choice = FileDialogs::folder(this, tr("Pfad wählen"), start);
    // An empty name means the dialog was cancelled. The list is also left alone when AddPath
    // refuses the folder.
    if (choice.fileName.isEmpty() || !m_draft.AddPath(choice.fileName))
        return;
    fillPathList();
    m_pathList->setCurrentRow(m_pathList->count() - 1);
}

void TSettingsForm::deletePath() {
    const int row = m_pathList->currentRow();
    // Checks the row against the draft, since the list and the draft's paths are only in step
    // after fillPathList.
    if (row < 0 || row >= m_draft.Paths.size())
        return;
    m_draft.Paths.removeAt(row);
    fillPathList();
}

void TSettingsForm::applyPreset(UnitPreset preset) {
    const UnitChoice units = PresetUnits(preset);
    const std::array<int, 4> values = {units.LengthUnit, units.VolUnit, units.TempUnit,
                                       units.HardnessUnit};
    for (int g = 0; g < 4; ++g)
        m_unitGroups.at(g)->button(values.at(g))->setChecked(true);
}

} // namespace korvane::ui
