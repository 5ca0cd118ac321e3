#include "tankwindow/ui/usereventdialog.h"

#include "app/ui/numedit.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "settings/eventsymbols.h"
#include "settings/settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// Positions of the kinds (in the settings' list) that carry species data.
bool hasSpeciesData(int position) {
    return (position >= 4 && position <= 8) || (position >= 11 && position <= 16);
}

const TAppliance *applianceGroup(const TTank &tank, int position) {
    switch (position) {
    case EventFilterCleaning:
        return &tank.Filters;
    case EventPumpCleaning:
        return &tank.Pumps;
    case EventApplianceChange:
        return &tank.AddAppliances;
    default:
        return nullptr;
    }
}

// The amount of a field: the stored one when the text was left as shown.
long double amountOf(TNumEdit *edit, const QString &shown, long double stored,
                     long double (*fromDisplay)(const TSettings &, long double),
                     const TSettings &settings) {
    if (edit->Ntext() == shown)
        return stored;
    const long double value = edit->Number();
    return fromDisplay ? fromDisplay(settings, value) : value;
}

} // namespace

TUserEventDialog::TUserEventDialog(TTank &tank, TUsereventItem &item, QWidget *parent)
    : TEditDialog(parent), m_tank(tank), m_item(item) {
    setWindowTitle(tr("Ereignisse"));
    const TSettings &settings = tank.Settings();
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Angelegte Ereignisdaten:"), this));
    m_kinds = new QListWidget(this);
    m_kinds->setObjectName(QStringLiteral("kindList"));
    QList<QImage> symbols;
    BuildEventSymbolList(*settings.Imagelist, symbols);
    for (int i = 0; i < settings.ESettings->Count(); ++i) {
        const TUsereventItem &kind = settings.ESettings->Items(i);
        auto *row = new QListWidgetItem(kind.Caption, m_kinds);
        const int symbol =
            EventSymbolIndex(kind.EventIndex, *settings.Imagelist, *settings.ESettings);
        if (symbol >= 0 && symbol < symbols.size())
            row->setIcon(QPixmap::fromImage(symbols.at(symbol)));
    }
    m_kinds->setMinimumWidth(200);
    left->addWidget(m_kinds, 1);
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Beschreibung"), this));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("kindCaption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    right->addWidget(m_caption);

    const QString volume = settings.VolumeUnitText;
    m_waterBox = new QGroupBox(tr("Wasserwechsel"), this);
    auto *waterForm = new QFormLayout(m_waterBox);
    m_water = new TNumEdit(m_waterBox);
    m_water->setObjectName(QStringLiteral("waterAmount"));
    m_roWater = new TNumEdit(m_waterBox);
    m_roWater->setObjectName(QStringLiteral("roWaterAmount"));
    m_roWater->setEnabled(tank.ROAvailable);
    const auto withUnit = [this](QWidget *field, const QString &unit) {
        auto *row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(new QLabel(unit, this));
        return row;
    };
    waterForm->addRow(tr("Gewechselt:"), withUnit(m_water, volume));
    waterForm->addRow(tr("Davon Osmosewasser:"), withUnit(m_roWater, volume));
    right->addWidget(m_waterBox);

    m_applianceBox = new QGroupBox(this);
    auto *applianceLayout = new QVBoxLayout(m_applianceBox);
    m_appliance = new QComboBox(m_applianceBox);
    m_appliance->setObjectName(QStringLiteral("applianceChoice"));
    applianceLayout->addWidget(m_appliance);
    right->addWidget(m_applianceBox);

    m_speciesBox = new QGroupBox(tr("Artangaben"), this);
    auto *speciesForm = new QFormLayout(m_speciesBox);
    m_latin = new QLineEdit(m_speciesBox);
    m_common = new QLineEdit(m_speciesBox);
    m_sold = new TNumEdit(m_speciesBox);
    m_sold->setObjectName(QStringLiteral("soldAmount"));
    speciesForm->addRow(tr("Lateinischer Name"), m_latin);
    speciesForm->addRow(tr("Deutscher Name"), m_common);
    m_soldLabel = new QLabel(tr("Verkaufserlös"), m_speciesBox);
    auto *soldRow = new QHBoxLayout;
    soldRow->addWidget(m_sold, 1);
    m_soldUnit = new QLabel(settings.CurrencyText, m_speciesBox);
    soldRow->addWidget(m_soldUnit);
    speciesForm->addRow(m_soldLabel, soldRow);
    right->addWidget(m_speciesBox);

    m_valueBox = new QGroupBox(tr("Wert"), this);
    auto *valueRow = new QHBoxLayout(m_valueBox);
    m_value = new TNumEdit(m_valueBox);
    m_value->setObjectName(QStringLiteral("value"));
    m_value->setNumDigits(3);
    m_valueUnit = new QLabel(m_valueBox);
    valueRow->addWidget(m_value, 1);
    valueRow->addWidget(m_valueUnit);
    right->addWidget(m_valueBox);

    auto *commentBox = new QGroupBox(tr("Bemerkung"), this);
    auto *commentLayout = new QVBoxLayout(commentBox);
    m_comment = new QPlainTextEdit(commentBox);
    m_comment->setObjectName(QStringLiteral("comment"));
    commentLayout->addWidget(m_comment);
    right->addWidget(commentBox, 1);
    columns->addLayout(right, 1);

    addButtonRow(layout, {tr("Speichern"), tr("Abbrechen"), tr("Hilfe")}, [this] { store(); });
    setHelpContext(help::Context::EventDialog);

    // Fill in the item.
    m_water->setNumber(static_cast<double>(VolumeToDisplay(settings, item.Wateramount)));
    m_roWater->setNumber(static_cast<double>(VolumeToDisplay(settings, item.ROWateramount)));
    m_value->setNumber(static_cast<double>(item.Value));
    m_sold->setNumber(item.Soldamount);
    m_waterShown = m_water->Ntext();
    m_roWaterShown = m_roWater->Ntext();
    m_valueShown = m_value->Ntext();
    m_soldShown = m_sold->Ntext();
    m_latin->setText(item.Latname);
    m_common->setText(item.Comname);
    m_comment->setPlainText(item.Comment);

    const int position = settings.ESettings->IndexOfKind(item.EventIndex);
    m_kindGone = position < 0;
    m_row = m_kindGone ? 0 : position;
    m_showing = true;
    if (m_kinds->count() > 0)
        m_kinds->setCurrentRow(m_row);
    m_showing = false;
    showKind(m_row);
    if (const TAppliance *group = applianceGroup(tank, m_row);
        group && item.Filternumber >= 0 && item.Filternumber < group->Count())
        m_appliance->setCurrentIndex(item.Filternumber);
    connect(m_kinds, &QListWidget::currentRowChanged, this, &TUserEventDialog::kindChosen);
    resize(620, 460);
}

void TUserEventDialog::kindChosen(int row) {
    if (m_showing || row < 0)
        return;
    if (m_kindGone) {
        const auto answer = userDialogs().ask(
            tr("Dieses Ereignis besitzt keine angelegten Ereignisdaten in den "
               "Programmeinstellungen mehr (diese wurden wahrscheinlich gelöscht).\r\nDurch die "
               "Auswahl eines Eintrags aus der Liste der angelegten Ereignisdaten wechseln Sie "
               "die Art dieses Ereignisse.\r\nSoll die Art des Ereignisses geändert werden?"),
            UserDialogs::Buttons::YesNo, UserDialogs::Answer::No);
        if (answer != UserDialogs::Answer::Yes) {
            m_showing = true;
            m_kinds->setCurrentRow(m_row);
            m_showing = false;
            return;
        }
        m_kindGone = false;
    }
    m_row = row;
    showKind(row);
}

void TUserEventDialog::showKind(int row) {
    const TSettings &settings = m_tank.Settings();
    const bool known = !m_kindGone && row >= 0 && row < settings.ESettings->Count();
    if (!known) {
        m_caption->setText(QStringLiteral("**") + m_item.Caption);
        m_waterBox->hide();
        m_applianceBox->hide();
        m_speciesBox->hide();
        m_valueBox->setVisible(m_item.HasValue);
        m_valueUnit->setText(m_item.UnitCaption);
        return;
    }
    const TUsereventItem &kind = settings.ESettings->Items(row);
    m_caption->setText(kind.Caption);
    m_waterBox->setVisible(row == 0);
    const TAppliance *group = applianceGroup(m_tank, row);
    m_applianceBox->setVisible(group != nullptr);
    if (group) {
        m_applianceBox->setTitle(row == EventFilterCleaning ? tr("Filterreinigung")
                                 : row == EventPumpCleaning
                                     ? tr("Pumpenreinigung")
                                     : tr("Reinigung sonstiger Verbraucher"));
        m_appliance->clear();
        for (int i = 0; i < group->Count(); ++i)
            m_appliance->addItem(QString::number(i + 1) + QStringLiteral(": ") +
                                 group->Items(i).Name);
        m_appliance->setCurrentIndex(group->Count() > 0 ? 0 : -1);
    }
    m_speciesBox->setVisible(hasSpeciesData(row));
    m_soldLabel->setVisible(row == EventSale);
    m_sold->setVisible(row == EventSale);
    m_soldUnit->setVisible(row == EventSale);
    m_valueBox->setVisible(kind.HasValue);
    m_valueUnit->setText(kind.UnitCaption);
}

void TUserEventDialog::store() {
    const TSettings &settings = m_tank.Settings();
    m_item.Value = amountOf(m_value, m_valueShown, m_item.Value, nullptr, settings);
    m_item.Comment = m_comment->toPlainText();
    m_item.Latname = m_latin->text();
    m_item.Comname = m_common->text();
    m_item.Soldamount =
        static_cast<double>(amountOf(m_sold, m_soldShown, m_item.Soldamount, nullptr, settings));
    m_item.Wateramount =
        amountOf(m_water, m_waterShown, m_item.Wateramount, &VolumeFromDisplay, settings);
    m_item.ROWateramount =
        amountOf(m_roWater, m_roWaterShown, m_item.ROWateramount, &VolumeFromDisplay, settings);
    if (m_kindGone || m_row < 0 || m_row >= settings.ESettings->Count())
        return;
    const std::int32_t id = settings.ESettings->Items(m_row).EventIndex;
    m_item.ApplyKind(*settings.ESettings, id);
    if (applianceGroup(m_tank, m_row) && m_appliance->currentIndex() >= 0)
        m_item.Filternumber = m_appliance->currentIndex();
}

} // namespace korvane::ui
