#include "tankwindow/ui/eventdialog.h"

#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/numbertext.h"
#include "common/userdialogs.h"
#include "costs/ui/costitemeditform.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "settings/appsettings.h"
#include "settings/eventsymbols.h"
#include "settings/settings.h"
#include "tankwindow/eventrules.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/pictureeditor.h"
#include "tankwindow/ui/usereventdialog.h"
#include "tankwindow/viewhandlers.h"

#include <QDateEdit>
#include <QFormLayout>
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
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// The last slot (0..99) with a caption, -1 when none has one.
int lastCaptionedSlot(const TSettings &settings) {
    for (int slot = ComputedCO2Slot - 1; slot >= 0; --slot)
        if (!settings.MSettings[std::size_t(slot)].Caption.isEmpty())
            return slot;
    return -1;
}

} // namespace

TEventDialog::TEventDialog(TTank &tank, TEventItem &event, QWidget *parent)
    : TEditDialog(parent), m_tank(tank), m_event(event) {
    setWindowTitle(tr("Ereignisse"));
    const TSettings &settings = tank.Settings();
    const QLocale locale;
    m_userEvents.Assign(event.UserEvents, true);

    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages, 1);

    auto *care = new QWidget(m_pages);
    auto *careLayout = new QHBoxLayout(care);
    auto *left = new QVBoxLayout;
    careLayout->addLayout(left, 1);

    auto *when = new QGroupBox(tr("Datum und Uhrzeit des Eintrags"), care);
    auto *whenRow = new QHBoxLayout(when);
    m_date = new QDateEdit(dateOf(event.Date), when);
    m_date->setObjectName(QStringLiteral("eventDate"));
    m_date->setDisplayFormat(ShortDateFormat(locale));
    m_date->setCalendarPopup(true);
    m_time = new QTimeEdit(timeOf(event.Time), when);
    m_time->setObjectName(QStringLiteral("eventTime"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    whenRow->addWidget(m_date, 1);
    whenRow->addWidget(m_time, 1);
    left->addWidget(when);

    left->addWidget(new QLabel(tr("Name dieses Eintrags:"), care));
    m_name = new QLineEdit(event.Name, care);
    m_name->setObjectName(QStringLiteral("eventName"));
    left->addWidget(m_name);
    left->addWidget(new QLabel(tr("Bemerkungen"), care));
    m_remark = new QPlainTextEdit(event.Remark, care);
    m_remark->setObjectName(QStringLiteral("eventRemark"));
    left->addWidget(m_remark, 2);

    auto *itemsBox = new QGroupBox(tr("Ereignisse"), care);
    auto *itemsLayout = new QVBoxLayout(itemsBox);
    m_items = new QTreeWidget(itemsBox);
    m_items->setObjectName(QStringLiteral("itemList"));
    m_items->setRootIsDecorated(false);
    m_items->setUniformRowHeights(true);
    m_items->setAllColumnsShowFocus(true);
    m_items->setHeaderLabels({tr("Art"), tr("Wert"), tr("Einheit")});
    m_items->setColumnWidth(0, 150);
    m_items->setColumnWidth(1, 80);
    m_items->header()->setStretchLastSection(true);
    itemsLayout->addWidget(m_items, 1);
    auto *itemButtons = new QHBoxLayout;
    m_newItem = new QPushButton(tr("&Neu"), itemsBox);
    m_editItem = new QPushButton(tr("&Bearbeiten"), itemsBox);
    m_deleteItem = new QPushButton(tr("&Löschen"), itemsBox);
    m_newFilterItem = new QPushButton(itemsBox);
    m_newFilterItem->setObjectName(QStringLiteral("newFilterItem"));
    // The two quick buttons: a new item of the first kind (the water change)
    // and of the second (the filter cleaning).
    auto *newFirst = new QPushButton(itemsBox);
    newFirst->setObjectName(QStringLiteral("newFirstItem"));
    QList<QImage> symbols;
    BuildEventSymbolList(*settings.Imagelist, symbols);
    const auto quickButton = [&](QPushButton *button, int position) {
        const TUsereventlist &kinds = *settings.ESettings;
        if (position < kinds.Count()) {
            const int symbol =
                EventSymbolIndex(kinds.Items(position).EventIndex, *settings.Imagelist, kinds);
            if (symbol >= 0 && symbol < symbols.size())
                button->setIcon(QPixmap::fromImage(symbols.at(symbol)));
            button->setToolTip(kinds.Items(position).Caption);
        }
        button->setFixedWidth(28);
    };
    quickButton(newFirst, 0);
    quickButton(m_newFilterItem, 1);
    for (auto *b : {m_newItem, m_editItem, m_deleteItem})
        itemButtons->addWidget(b);
    itemButtons->addStretch(1);
    itemButtons->addWidget(newFirst);
    itemButtons->addWidget(m_newFilterItem);
    itemsLayout->addLayout(itemButtons);
    left->addWidget(itemsBox, 3);
    installListKeys(m_items, m_newItem, m_editItem, m_deleteItem);
    connect(m_newItem, &QPushButton::clicked, this, [this] { newItem(0); });
    connect(newFirst, &QPushButton::clicked, this, [this] { newItem(0); });
    connect(m_newFilterItem, &QPushButton::clicked, this, [this] { newItem(1); });
    connect(m_editItem, &QPushButton::clicked, this, &TEventDialog::editItem);
    connect(m_deleteItem, &QPushButton::clicked, this, &TEventDialog::deleteItem);
    connect(m_items, &QTreeWidget::itemDoubleClicked, this, [this] { editItem(); });
    connect(m_items, &QTreeWidget::itemSelectionChanged, this, &TEventDialog::updateItemButtons);

    auto *gridBox = new QGroupBox(tr("Messwerte"), care);
    auto *gridLayout = new QVBoxLayout(gridBox);
    m_slots = lastCaptionedSlot(settings) + 1;
    m_grid = new QTableWidget(m_slots, 3, gridBox);
    m_grid->setObjectName(QStringLiteral("measurementGrid"));
    m_grid->setHorizontalHeaderLabels({tr("Messwert"), tr("Wert"), tr("Einheit")});
    m_grid->verticalHeader()->hide();
    m_grid->setItemDelegateForColumn(1, new TNumberCellDelegate(m_grid));
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int slot = 0; slot < m_slots; ++slot) {
        auto *caption = new QTableWidgetItem(settings.MSettings[std::size_t(slot)].Caption);
        caption->setFlags(Qt::ItemIsEnabled);
        const long double stored = event.Values[std::size_t(slot)];
        const QString text =
            stored == NotMeasured
                ? QString()
                : numberText(static_cast<double>(SlotValueToDisplay(settings, slot, stored)), 3,
                             locale);
        m_shown << text;
        auto *value = new QTableWidgetItem(text);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *unit = new QTableWidgetItem(SlotUnitText(settings, slot));
        unit->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(slot, 0, caption);
        m_grid->setItem(slot, 1, value);
        m_grid->setItem(slot, 2, unit);
    }
    m_grid->resizeColumnToContents(0);
    m_grid->setColumnWidth(0, std::max(m_grid->columnWidth(0), 120));
    m_grid->setColumnWidth(1, 90);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->resizeRowsToContents();
    gridLayout->addWidget(m_grid);
    gridBox->setMinimumWidth(330);
    careLayout->addWidget(gridBox, 1);
    m_pages->addTab(care, tr("Pflege und Messwerte"));

    m_pictures.Assign(event.Imagelist);
    m_pictureEditor = new TPictureEditor(m_pages);
    m_pictureEditor->setPictures(&m_pictures);
    m_pages->addTab(m_pictureEditor, tr("Bilder zu diesem Ereignis"));
    // Switching to the pictures shows the selected one.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (m_pages->widget(page) == m_pictureEditor)
            m_pictureEditor->FillImageListBox(m_pictureEditor->currentIndex());
    });

    addButtonRow(layout, {tr("Speichern"), tr("Abbrechen"), tr("Hilfe")}, [this] { store(); });
    setHelpContext(help::Context::EventDialog);
    fillItems(0);
    resize(820, 560);
}

TEventDialog::~TEventDialog() {
    // The panel goes after the pictures it works on.
    m_pictureEditor->setPictures(nullptr);
}

void TEventDialog::fillItems(int select) {
    const TSettings &settings = m_tank.Settings();
    const QLocale locale;
    QList<QImage> symbols;
    BuildEventSymbolList(*settings.Imagelist, symbols);
    m_items->clear();
    for (int i = 0; i < m_userEvents.Count(); ++i) {
        const TUsereventItem &item = m_userEvents.Items(i);
        const int position = settings.ESettings->IndexOfKind(item.EventIndex);
        const TUsereventItem *kind = position >= 0 ? &settings.ESettings->Items(position) : nullptr;
        const bool hasValue = kind ? kind->HasValue : item.HasValue;
        QString value;
        QString unit = kind ? kind->UnitCaption : item.UnitCaption;
        const TAppliance *group = item.EventIndex == EventFilterCleaning    ? &m_tank.Filters
                                  : item.EventIndex == EventPumpCleaning    ? &m_tank.Pumps
                                  : item.EventIndex == EventApplianceChange ? &m_tank.AddAppliances
                                                                            : nullptr;
        if (item.EventIndex == EventWaterChange) {
            value = numberText(static_cast<double>(VolumeToDisplay(settings, item.Wateramount)), 2,
                               locale);
            unit = settings.VolumeUnitText;
        } else if (group) {
            if (item.Filternumber >= 0 && item.Filternumber < group->Count())
                value = group->Items(item.Filternumber).Name;
        } else if (hasValue) {
            value = numberText(static_cast<double>(item.Value), 3, locale);
        }
        auto *row =
            new QTreeWidgetItem(QStringList{kind ? kind->Caption : item.Caption, value, unit});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        const int symbol = UserEventSymbol(settings, item);
        if (symbol >= 0 && symbol < symbols.size())
            row->setIcon(0, QPixmap::fromImage(symbols.at(symbol)));
        m_items->addTopLevelItem(row);
    }
    if (select >= 0 && select < m_items->topLevelItemCount())
        m_items->setCurrentItem(m_items->topLevelItem(select));
    updateItemButtons();
}

void TEventDialog::updateItemButtons() {
    const bool selected = m_items->currentItem() != nullptr;
    m_editItem->setEnabled(selected);
    m_deleteItem->setEnabled(selected);
}

void TEventDialog::newItem(int kindPosition) {
    const TUsereventlist &kinds = *m_tank.Settings().ESettings;
    if (kinds.IsEmpty()) {
        userDialogs().inform(tr("Es wurden noch keine Ereignisse in den Einstellungen angelegt."));
        return;
    }
    if (kindPosition >= kinds.Count())
        kindPosition = 0;
    auto item = std::make_unique<TUsereventItem>();
    item->ApplyKind(kinds, kinds.Items(kindPosition).EventIndex);
    TUserEventDialog dialog(m_tank, *item, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    const bool sold = item->EventIndex == EventSale;
    const double amount = item->Soldamount;
    m_userEvents.Add(std::move(item));
    fillItems(m_userEvents.Count() - 1);
    if (!sold)
        return;
    if (userDialogs().ask(tr("Es wurde etwas verkauft, soll ein Eintrag bei den Einnahmen "
                             "vorgenommen werden?"),
                          UserDialogs::Buttons::YesNo,
                          UserDialogs::Answer::Yes) != UserDialogs::Answer::Yes)
        return;
    TCostItem income;
    income.Date = currentDayNumber();
    income.Amount = amount;
    income.AccountIndex = 0;
    TCostItemEditForm editor(&m_tank, income, this);
    editor.setWindowTitle(tr("Einnahmen bearbeiten"));
    editor.setCurrencyLabel(AppSettings().CurrencyText);
    if (runDialog(editor) == QDialog::Accepted)
        m_incomes.push_back(income);
}

void TEventDialog::editItem() {
    const int row = m_items->indexOfTopLevelItem(m_items->currentItem());
    if (row < 0 || row >= m_userEvents.Count())
        return;
    TUsereventItem values = m_userEvents.Items(row);
    TUserEventDialog dialog(m_tank, values, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    m_userEvents.Items(row) = values;
    fillItems(row);
}

void TEventDialog::deleteItem() {
    const int row = m_items->indexOfTopLevelItem(m_items->currentItem());
    if (row < 0 || row >= m_userEvents.Count())
        return;
    if (userDialogs().ask(tr("Soll dieses Benutzerereignis gelöscht werden?"),
                          UserDialogs::Buttons::YesNo,
                          UserDialogs::Answer::Yes) != UserDialogs::Answer::Yes)
        return;
    m_userEvents.Delete(row);
    fillItems(std::min(row, m_userEvents.Count() - 1));
}

void TEventDialog::store() {
    const TSettings &settings = m_tank.Settings();
    const QLocale locale;
    m_event.Date = toDayNumber(m_date->date());
    m_event.Time = toDayNumber(QDate(1899, 12, 30), m_time->time());
    m_event.Name = m_name->text();
    m_event.Remark = m_remark->toPlainText();
    m_event.UserEvents.Assign(m_userEvents, true);
    m_event.Imagelist.Assign(m_pictures);
    // Slots without a row keep their values; a row left as shown keeps the
    // stored value with all its digits.
    for (int slot = 0; slot < m_slots; ++slot) {
        const QString text = m_grid->item(slot, 1)->text().trimmed();
        if (text == m_shown.at(slot))
            continue;
        bool ok = false;
        const double shown = parseNumber(normaliseDecimalSeparator(text, locale), &ok, locale);
        m_event.Values[std::size_t(slot)] =
            ok ? SlotValueFromDisplay(settings, slot, shown) : NotMeasured;
    }
}

} // namespace korvane::ui
