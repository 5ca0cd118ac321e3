// korvane4-cli events / add-event: the diary of an aquarium.
//   events TANK.kvn [--from YYYY-MM-DD] [--to YYYY-MM-DD]
//   add-event TANK.kvn --date YYYY-MM-DD [--time HH:MM] --name TEXT
//             [--value NAME=NUMBER ...] [--water LITRES]
// Values are read and written in the display units of the document's
// settings with "." as the decimal sign; the new event is added by the same
// operation as in the tank window and saved with the aquarium save.
#include "cli/command.h"
#include "cli/consolesupport.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "operations/eventoperations.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/eventrules.h"

#include <QDate>
#include <QTime>
#include <optional>

namespace korvane::cli {

namespace {

const char EventsUsage[] =
    "usage: korvane4-cli events TANK.kvn [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n";
const char AddEventUsage[] =
    "usage: korvane4-cli add-event TANK.kvn --date YYYY-MM-DD [--time HH:MM] --name TEXT "
    "[--value NAME=NUMBER ...] [--water LITRES]\n";

std::optional<QDate> isoDate(const QString &text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return date;
}

// A number with "." as decimal sign: three decimals, trailing zeros dropped
// down to two.
QString cliNumber(long double value) {
    QString text = QString::number(static_cast<double>(value), 'f', 3);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

double cliParse(const QString &text, bool *ok) {
    const double value = text.trimmed().toDouble(ok);
    if (*ok && !std::isfinite(value))
        *ok = false;
    return value;
}

QString eventLine(const TTank &tank, const TEventItem &event) {
    const TSettings &settings = tank.Settings();
    QStringList fields;
    fields << dateOf(event.Date).toString(Qt::ISODate)
           << timeOf(event.Time).toString(QStringLiteral("HH:mm")) << event.Name;
    for (int slot = 0; slot < EventValueCount; ++slot) {
        const MeasurementDefinition definition = SlotDefinition(settings, slot);
        if (definition.Caption.isEmpty() && definition.ShortCaption.isEmpty())
            continue;
        const long double value = SlotValue(settings, event, slot);
        if (value == NotMeasured)
            continue;
        const QString name =
            definition.ShortCaption.isEmpty() ? definition.Caption : definition.ShortCaption;
        fields << name + QLatin1Char('=') + cliNumber(SlotValueToDisplay(settings, slot, value));
    }
    for (int i = 0; i < event.UserEvents.Count(); ++i) {
        const TUsereventItem &item = event.UserEvents.Items(i);
        const int kind = settings.ESettings->IndexOfKind(item.EventIndex);
        const QString caption = kind >= 0 ? settings.ESettings->Items(kind).Caption : item.Caption;
        fields << QStringLiteral("event=") + caption;
    }
    // Tabs and line breaks inside the texts would break the columns.
    for (QString &field : fields)
        field.replace(QLatin1Char('\t'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '))
            .remove(QLatin1Char('\r'));
    return fields.join(QLatin1Char('\t'));
}

int listEvents(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.isEmpty())
        return err << EventsUsage, 2;
    std::optional<QDate> from;
    std::optional<QDate> to;
    for (int i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return err << EventsUsage, 2;
        const auto date = isoDate(args.at(i + 1));
        if (!date)
            return err << EventsUsage, 2;
        if (args.at(i) == QLatin1String("--from"))
            from = date;
        else if (args.at(i) == QLatin1String("--to"))
            to = date;
        else
            return err << EventsUsage, 2;
    }
    ConsoleDialogs dialogs(err);
    loadInstallationSettings();
    TTank tank;
    if (!loadTank(tank, args.first(), err))
        return 1;
    for (const TEventItem *event : EventListOrder(tank)) {
        const QDate day = dateOf(event->Date);
        if ((from && day < *from) || (to && day > *to))
            continue;
        out << eventLine(tank, *event) << '\n';
    }
    return 0;
}

// The slot a name given on the command line means: a measurement's caption
// or short caption, letter case ignored; -1 when none.
int slotNamed(const TSettings &settings, const QString &name) {
    for (int slot = 0; slot < ComputedCO2Slot; ++slot) {
        const MeasurementDefinition &d = settings.MSettings[std::size_t(slot)];
        if ((!d.Caption.isEmpty() && d.Caption.compare(name, Qt::CaseInsensitive) == 0) ||
            (!d.ShortCaption.isEmpty() && d.ShortCaption.compare(name, Qt::CaseInsensitive) == 0))
            return slot;
    }
    return -1;
}

int addEvent(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.isEmpty())
        return err << AddEventUsage, 2;
    std::optional<QDate> date;
    std::optional<QTime> time;
    std::optional<QString> name;
    QStringList values;
    std::optional<double> water;
    for (int i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return err << AddEventUsage, 2;
        const QString &option = args.at(i);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--date")) {
            date = isoDate(value);
            if (!date)
                return err << "add-event: --date erwartet JJJJ-MM-TT\n", 2;
        } else if (option == QLatin1String("--time")) {
            const QTime t = QTime::fromString(value, QStringLiteral("HH:mm"));
            if (!t.isValid())
                return err << "add-event: --time erwartet HH:MM\n", 2;
            time = t;
        } else if (option == QLatin1String("--name")) {
            name = value;
        } else if (option == QLatin1String("--value")) {
            values << value;
        } else if (option == QLatin1String("--water")) {
            bool ok = false;
            const double litres = cliParse(value, &ok);
            if (!ok || litres < 0)
                return err << "add-event: --water erwartet eine Zahl\n", 2;
            water = litres;
        } else {
            return err << AddEventUsage, 2;
        }
    }
    if (!date || !name)
        return err << AddEventUsage, 2;

    ConsoleDialogs dialogs(err);
    loadInstallationSettings();
    const QString file = args.first();
    TTank tank;
    if (!loadTank(tank, file, err))
        return 1;
    const TSettings &settings = tank.Settings();

    auto event = std::make_unique<TEventItem>();
    event->Date = toDayNumber(*date);
    event->Time = time ? toDayNumber(QDate(1899, 12, 30), *time) : timeFraction(currentDayNumber());
    event->Name = *name;
    for (const QString &pair : values) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString valueName = pair.left(equals).trimmed();
        const int slot = equals > 0 ? slotNamed(settings, valueName) : -1;
        if (slot < 0) {
            err << QStringLiteral("add-event: unbekannter Messwert \"%1\"").arg(valueName) << '\n';
            return 2;
        }
        bool ok = false;
        const double shown = cliParse(pair.mid(equals + 1), &ok);
        if (!ok) {
            err << QStringLiteral("add-event: \"%1\" ist keine Zahl").arg(pair.mid(equals + 1))
                << '\n';
            return 2;
        }
        event->Values[std::size_t(slot)] = SlotValueFromDisplay(settings, slot, shown);
    }
    if (water) {
        TUsereventItem &change = event->UserEvents.Add();
        change.ApplyKind(*settings.ESettings, EventWaterChange);
        change.EventIndex = EventWaterChange;
        change.Wateramount = *water;
    }
    const TEventItem *added = event.get();
    AddEventDirectly(tank, std::move(event));
    if (tank.SaveToFile(file, TankFileFormat::Native) != SaveResult::Saved)
        return 1; // reported
    out << eventLine(tank, *added) << '\n';
    return 0;
}

const CommandRegistration eventsRegistration{
    {QStringLiteral("events"), QStringLiteral("events TANK.kvn [--from D] [--to D]"), listEvents}};
const CommandRegistration addEventRegistration{
    {QStringLiteral("add-event"),
     QStringLiteral("add-event TANK.kvn --date D [--time HH:MM] --name TEXT "
                    "[--value NAME=NUMBER ...] [--water LITRES]"),
     addEvent}};

} // namespace

} // namespace korvane::cli
