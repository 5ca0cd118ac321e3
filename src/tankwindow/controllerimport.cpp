#include "tankwindow/controllerimport.h"

#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "document/tankitems.h"
#include "settings/measurementkind.h"
#include "settings/settings.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace korvane {

namespace {

QDate readDate(const QString &text) {
    for (const char *format : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(text, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return {};
}

QTime readTime(const QString &text) {
    for (const char *format : {"HH:mm", "H:mm", "HH:mm:ss", "H:mm:ss"}) {
        const QTime time = QTime::fromString(text, QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    return {};
}

// Empty: not measured; nullopt in ok: no number.
std::optional<double> readValue(QString text, bool &ok) {
    text = text.trimmed();
    ok = true;
    if (text.isEmpty())
        return std::nullopt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString valueText(const std::optional<double> &value) {
    return value ? QLocale().toString(*value, 'f', 2) : QStringLiteral("-");
}

} // namespace

ControllerExport ParseControllerExport(const QString &text) {
    ControllerExport result;
    static const QRegularExpression separator(QStringLiteral("[;\\t]"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(separator);
        const QDate date = readDate(fields.value(0).trimmed());
        if (!date.isValid() && i == 0)
            continue; // column header
        const QTime time = readTime(fields.value(1).trimmed());
        ControllerReading reading;
        bool ok = date.isValid() && time.isValid() && fields.size() >= 3 && fields.size() <= 5;
        bool valueOk = true;
        reading.ph = readValue(fields.value(2), valueOk);
        ok = ok && valueOk;
        reading.temperature = readValue(fields.value(3), valueOk);
        ok = ok && valueOk;
        reading.conductivity = readValue(fields.value(4), valueOk);
        ok = ok && valueOk && (reading.ph || reading.temperature || reading.conductivity);
        if (!ok) {
            result.refusedLines.append(i + 1);
            continue;
        }
        reading.when = QDateTime(date, time);
        result.readings.push_back(reading);
    }
    return result;
}

std::optional<ControllerExport> ReadControllerExport(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseControllerExport(QString::fromUtf8(file.readAll()));
}

QString ControllerReadingText(const ControllerReading &reading) {
    return CoreText::tr("Messung vom %1-%2 : pH: %3, T: %4°C, LW: %5 µS")
        .arg(DateText(reading.when.date()), reading.when.time().toString(QStringLiteral("HH:mm")),
             valueText(reading.ph), valueText(reading.temperature),
             valueText(reading.conductivity));
}

std::unique_ptr<TEventItem> ControllerReadingEvent(const ControllerReading &reading,
                                                   const TSettings &settings) {
    auto event = std::make_unique<TEventItem>();
    event->Date = wholeDays(toDayNumber(reading.when));
    event->Time = timeFraction(toDayNumber(reading.when));
    event->Name = CoreText::tr("Messung Aqcontrol");
    event->Remark = CoreText::tr("Automatische Messung");
    for (int slot = 0; slot < 100; ++slot) {
        std::optional<double> value;
        switch (MeasurementKindOf(settings.MSettings[static_cast<std::size_t>(slot)].kind)) {
        case MeasurementKind::PH:
            value = reading.ph;
            break;
        case MeasurementKind::Temperature:
            value = reading.temperature;
            break;
        case MeasurementKind::Conductivity:
            value = reading.conductivity;
            break;
        default:
            break;
        }
        // Stored in single precision, as every measured value.
        if (value)
            event->Values[static_cast<std::size_t>(slot)] = static_cast<float>(*value);
    }
    return event;
}

} // namespace korvane
