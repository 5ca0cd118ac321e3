// korvane4-cli chart: the water value chart of an aquarium as a PNG picture.
//   chart TANK.kvn OUT.png [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--values NAME,...]
//         [--size WxH]
// The picture is what the statistics page shows in a box of that size: the
// value axes on the left and the right end of the chart beside them, drawn
// by the same code with the document's zoom, symbols and labels. Without
// --values the kinds ticked in the document are drawn; the first named kind
// (else slot 0) gets the target band.
#include "app/installation.h"
#include "cli/command.h"
#include "cli/consolesupport.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "storage/carefulsave.h"
#include "tankwindow/eventrules.h"
#include "tankwindow/statschart.h"

#include <QDate>
#include <QGuiApplication>
#include <QIODevice>
#include <QPainter>
#include <QRegularExpression>
#include <optional>
#include <stdexcept>

namespace korvane::cli {

namespace {

const char Usage[] = "usage: korvane4-cli chart TANK.kvn OUT.png [--from YYYY-MM-DD] "
                     "[--to YYYY-MM-DD] [--values NAME,...] [--size WxH]\n";

int usage(QTextStream &err) {
    err << Usage;
    return 2;
}

std::optional<QDate> isoDate(const QString &text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return date;
}

// The slot named by a caption or short caption (letter case ignored).
std::optional<int> slotNamed(const TSettings &settings, const QString &name) {
    for (int slot = 0; slot < MeasurementSlotCount; ++slot) {
        const MeasurementDefinition d = SlotDefinition(settings, slot);
        if (d.Caption.isEmpty())
            continue;
        if (name.compare(d.Caption, Qt::CaseInsensitive) == 0 ||
            (!d.ShortCaption.isEmpty() && name.compare(d.ShortCaption, Qt::CaseInsensitive) == 0))
            return slot;
    }
    return std::nullopt;
}

struct Arguments {
    QString tank;
    QString out;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QStringList> values;
    QSize size = QSize(800, 500);
};

std::optional<Arguments> parse(const QStringList &args) {
    if (args.size() < 2 || args.at(0).isEmpty() || args.at(1).isEmpty())
        return std::nullopt;
    Arguments a;
    a.tank = args.at(0);
    a.out = args.at(1);
    for (int i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return std::nullopt;
        const QString &option = args.at(i);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--from") || option == QLatin1String("--to")) {
            const auto date = isoDate(value);
            if (!date)
                return std::nullopt;
            (option == QLatin1String("--from") ? a.from : a.to) = date;
        } else if (option == QLatin1String("--values")) {
            QStringList names;
            for (const QString &name : value.split(QLatin1Char(',')))
                if (!name.trimmed().isEmpty())
                    names << name.trimmed();
            if (names.isEmpty())
                return std::nullopt;
            a.values = names;
        } else if (option == QLatin1String("--size")) {
            static const QRegularExpression form(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
            const auto match = form.match(value);
            if (!match.hasMatch())
                return std::nullopt;
            a.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
            if (a.size.width() < 100 || a.size.height() < 100)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return a;
}

int chart(const QStringList &args, QTextStream &out, QTextStream &err) {
    const std::optional<Arguments> a = parse(args);
    if (!a)
        return usage(err);
    ConsoleDialogs dialogs(err);
    loadInstallationSettings();
    // Dates and numbers as the program writes them, whatever the console's
    // locale (a missing Qt translation changes nothing here).
    static_cast<void>(installation::applyInterfaceLanguage(QLocale::system()));
    TTank tank;
    if (!loadTank(tank, a->tank, err))
        return 1;
    const TSettings &settings = tank.Settings();

    ChartOptions options;
    options.Font = QGuiApplication::font();
    options.AxisFont = options.Font;
    options.AxisFont.setPointSize(6);
    options.Zoom = tank.StatsSettings.ZoomPos > 0 ? tank.StatsSettings.ZoomPos : 10;
    options.ShowEvents = tank.StatsSettings.ShowEvents;
    options.ShowMNumbers = tank.StatsSettings.ShowMNumbers;
    const double start = a->from ? toDayNumber(*a->from) : tank.StatsSettings.Startdate;
    const double end = a->to ? toDayNumber(*a->to) : todayDayNumber();
    options.Period = StatsPeriodOf(tank, start, end, currentDayNumber());
    options.Rows = StatsChecklist(tank, options.Period);
    if (a->values) {
        std::vector<int> chosen;
        for (const QString &name : *a->values) {
            const auto slot = slotNamed(settings, name);
            if (!slot) {
                err << QStringLiteral("Unbekannter Messwert: %1").arg(name) << '\n';
                return 2;
            }
            chosen.push_back(*slot);
        }
        for (StatsRow &row : options.Rows)
            row.Checked =
                row.Enabled && std::find(chosen.begin(), chosen.end(), row.Slot) != chosen.end();
        options.Highlight = chosen.front();
    }

    // The page's box: the chart is 20 pixels lower than its box (room for
    // the scroll bar) and the axis strip takes its share of the width.
    options.Box = QSize(a->size.width(), a->size.height() + 20);
    const int axisWidth = AxisStripWidth(LayoutStatsChart(tank, options), options);
    options.Box.setWidth(std::max(1, a->size.width() - axisWidth));
    const StatsChart chart = PrepareStatsChart(tank, options);
    if (chart.TooLarge) {
        err << ChartTooLargeMessage() << '\n';
        return 1;
    }

    QImage picture(a->size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        if (!chart.Axis.isNull())
            painter.drawImage(0, 0, chart.Axis);
        // Only the latest days fit: only they are drawn.
        const ChartGeometry &g = chart.Geometry;
        const int shown = std::min(g.Width, a->size.width() - axisWidth);
        if (g.Days > 0 && shown > 0)
            painter.drawImage(axisWidth, 0,
                              DrawStatsChartPart(tank, options, chart,
                                                 QRect(g.Width - shown, 0, shown, g.Height)));
    }
    const WriteOutcome outcome = WriteFileCarefully(a->out, [&picture](QIODevice &device) {
        if (!picture.save(&device, "PNG"))
            throw std::runtime_error("Das Bild konnte nicht geschrieben werden.");
    });
    if (!outcome.written()) {
        err << outcome.error << '\n';
        return 1;
    }
    out << "written: " << a->out << '\n';
    return 0;
}

const CommandRegistration registration{
    {QStringLiteral("chart"),
     QStringLiteral("chart TANK.kvn OUT.png [--from YYYY-MM-DD] [--to YYYY-MM-DD] "
                    "[--values NAME,...] [--size WxH]"),
     chart, true}};

} // namespace

} // namespace korvane::cli
