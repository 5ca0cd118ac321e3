#include "costs/ui/runcostsform.h"

#include "common/daynumber.h"
#include "common/moneytext.h"
#include "common/numbertext.h"
#include "costs/ui/periodpanel.h"
#include "costs/ui/printimage.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace korvane::ui {

namespace {

QString kWhText(long double kWh) {
    return amountWithUnit(kWh, QStringLiteral("kWh"));
}

QString money(long double value) {
    return moneyWithCurrency(value, AppSettings().CurrencyText);
}

QString water(long double litres) {
    const TSettings &settings = AppSettings();
    return amountWithUnit(VolumeToDisplay(settings, litres), settings.VolumeUnitText);
}

// A price per unit with three decimals and the currency.
QString price(double value) {
    if (!std::isfinite(value))
        return NotFormattableText();
    return numberText(value, 3) + QLatin1Char(' ') + AppSettings().CurrencyText;
}

} // namespace

TRunCostsForm::TRunCostsForm(AquariumSource source, int setUpYear, QWidget *parent)
    : QDialog(parent), m_source(std::move(source)) {
    setWindowTitle(tr("Betriebskosten"));

    m_panel = new TPeriodPanel(TPeriodPanel::Use::RunningCosts, this);
    QList<int> years{setUpYear - 2, setUpYear - 1};
    for (int year = setUpYear; year <= dateOf(todayDayNumber()).year(); ++year)
        years.append(year);
    m_panel->setYears(years);

    m_pages = new QTabWidget(this);
    m_pages->addTab(createSummaryPage(), tr("Betriebskosten"));
    m_appliances = new QTableWidget(this);
    m_appliances->setObjectName(QStringLiteral("appliances"));
    m_pages->addTab(m_appliances, tr("Einzelverbrauch"));

    auto *buttons = new QDialogButtonBox(this);
    m_update = buttons->addButton(tr("Update"), QDialogButtonBox::ApplyRole);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton *help = buttons->addButton(tr("Hilfe"), QDialogButtonBox::HelpRole);
    m_print = buttons->addButton(tr("Drucken"), QDialogButtonBox::ActionRole);
    ConnectHelpButton(help, help::Context::RunningCosts);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_update, &QPushButton::clicked, this, &TRunCostsForm::Calculate);
    connect(m_print, &QPushButton::clicked, this, &TRunCostsForm::printImage);

    auto *body = new QHBoxLayout;
    body->addWidget(m_panel);
    body->addWidget(m_pages, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    fillAppliances();
    Calculate();
    resize(1000, 560);
}

QWidget *TRunCostsForm::createSummaryPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    struct Line {
        QString key;
        QString caption; // empty: the group's total, captioned "Gesamt" in bold
    };
    auto group = [&](const QString &title, const QList<Line> &lines) {
        auto *box = new QGroupBox(title, page);
        auto *grid = new QGridLayout(box);
        grid->setColumnStretch(0, 1);
        grid->setColumnMinimumWidth(1, 130);
        grid->setColumnMinimumWidth(2, 130);
        int at = 0;
        for (const Line &line : lines) {
            const bool total = line.caption.isEmpty();
            auto *caption = new QLabel(total ? tr("Gesamt") : line.caption, box);
            Row labels{new QLabel(box), new QLabel(box)};
            for (QLabel *label : {labels.amount, labels.cost}) {
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            }
            if (total) {
                for (QLabel *label : {caption, labels.amount, labels.cost}) {
                    QFont font = label->font();
                    font.setBold(true);
                    label->setFont(font);
                }
            }
            grid->addWidget(caption, at, 0);
            grid->addWidget(labels.amount, at, 1);
            grid->addWidget(labels.cost, at, 2);
            m_rows.insert(line.key, labels);
            ++at;
        }
        layout->addWidget(box);
    };
    auto plain = [](const QString &caption) { return Line{caption, caption}; };
    group(tr("Stromverbrauch"),
          {plain(tr("Filter")), plain(tr("Beleuchtung")), plain(tr("Pumpen")),
           plain(tr("Heizungen")), plain(tr("Sonstige Verbraucher")),
           Line{QStringLiteral("Strom gesamt"), QString()}, plain(tr("Erfasster Preis pro kWh:"))});
    group(tr("Wasserverbrauch"),
          {plain(tr("Leitungswasser")), plain(tr("Umkehrosmosewasser")),
           plain(tr("Abfallwasser aus UO-Anlage")),
           Line{QStringLiteral("Wasser gesamt"), QString()}, plain(tr("Preis Wasser pro CBM:")),
           plain(tr("Preis Abwasser pro CBM:"))});
    group(tr("Gesamtkosten"), {plain(tr("Elektrizität")), plain(tr("Wasserverbrauch")),
                               Line{QStringLiteral("Kosten gesamt"), QString()}});
    layout->addStretch(1);
    return page;
}

void TRunCostsForm::setRow(const QString &row, const QString &amount, const QString &cost) {
    const Row labels = m_rows.value(row);
    if (labels.amount) {
        labels.amount->setText(amount);
        labels.cost->setText(cost);
    }
}

QString TRunCostsForm::amountText(const QString &row) const {
    const Row labels = m_rows.value(row);
    return labels.amount ? labels.amount->text() : QString();
}

QString TRunCostsForm::costText(const QString &row) const {
    const Row labels = m_rows.value(row);
    return labels.cost ? labels.cost->text() : QString();
}

void TRunCostsForm::Calculate() {
    const CostPeriod period = m_panel->period();
    const bool extrapolate = m_panel->extrapolate();
    const QDate today = dateOf(todayDayNumber());
    Consumption sum;
    m_source([&](const TTank &tank) { sum += TankConsumption(tank, period, today, extrapolate); });

    const TSettings &settings = AppSettings();
    const EnergyPrices prices = EnergyPrices::Of(settings);
    const QString lists[ApplianceListCount] = {tr("Filter"), tr("Beleuchtung"), tr("Pumpen"),
                                               tr("Heizungen"), tr("Sonstige Verbraucher")};
    for (int list = 0; list < ApplianceListCount; ++list) {
        const long double kWh = sum.kWh[std::size_t(list)];
        setRow(lists[list], kWhText(kWh), money(prices.electricity(kWh)));
    }
    const long double electricity = prices.electricity(sum.totalKWh());
    setRow(QStringLiteral("Strom gesamt"), kWhText(sum.totalKWh()), money(electricity));
    setRow(tr("Erfasster Preis pro kWh:"), QString(), price(settings.EPrice));

    const WaterUse &use = sum.water;
    const long double waterCost = prices.water(use.total());
    setRow(tr("Leitungswasser"), water(use.tap), money(prices.water(use.tap)));
    // Osmosis water is made from the tap water already counted.
    setRow(tr("Umkehrosmosewasser"), QStringLiteral("(%1)").arg(water(use.osmosis)),
           QStringLiteral("(%1)").arg(money(prices.water(use.osmosis))));
    setRow(tr("Abfallwasser aus UO-Anlage"), water(use.waste), money(prices.water(use.waste)));
    setRow(QStringLiteral("Wasser gesamt"), water(use.total()), money(waterCost));
    setRow(tr("Preis Wasser pro CBM:"), QString(), price(settings.WPrice));
    setRow(tr("Preis Abwasser pro CBM:"), QString(), price(settings.WWPrice));

    setRow(tr("Elektrizität"), kWhText(sum.totalKWh()), money(electricity));
    setRow(tr("Wasserverbrauch"), water(use.total()), money(waterCost));
    setRow(QStringLiteral("Kosten gesamt"), QString(), money(electricity + waterCost));
}

void TRunCostsForm::fillAppliances() {
    std::vector<ApplianceRow> rows;
    m_source([&](const TTank &tank) {
        for (ApplianceRow &row : ApplianceRows(tank))
            rows.push_back(std::move(row));
    });
    // The lists in their order across all aquariums: first every filter.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ApplianceRow &a, const ApplianceRow &b) { return a.list < b.list; });
    const double perKWh = AppSettings().EPrice;
    m_appliances->setColumnCount(8);
    m_appliances->setHorizontalHeaderLabels({tr("Aquarium"), tr("Menge"), tr("Typ"),
                                             tr("Beschreibung / Name"), tr("kWh / Tag"),
                                             tr("Kosten"), tr("kWh / Jahr"), tr("Kosten")});
    m_appliances->setRowCount(static_cast<int>(rows.size()));
    m_appliances->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_appliances->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_appliances->verticalHeader()->hide();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ApplianceRow &row = rows[std::size_t(r)];
        const QString texts[] = {row.tank,
                                 QString::number(row.qty),
                                 row.kind,
                                 row.name,
                                 amountWithUnit(row.kWhPerDay, QString()),
                                 money(row.kWhPerDay * perKWh),
                                 amountWithUnit(row.kWhPerYear(), QString()),
                                 money(row.kWhPerYear() * perKWh)};
        for (int c = 0; c < 8; ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            if (c == 1 || c >= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_appliances->setItem(r, c, item);
        }
    }
    m_appliances->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_appliances->resizeColumnsToContents();
    // The description takes the room that is left.
    m_appliances->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
}

void TRunCostsForm::printImage() {
    PrintWindowImage(this);
}

} // namespace korvane::ui
