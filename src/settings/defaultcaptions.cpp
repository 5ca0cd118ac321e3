#include "settings/defaultcaptions.h"

#include "document/tankitems.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <iterator>

namespace korvane {

namespace {

// Every caption, short caption, unit caption and comment of the shipped
// defaults (tools/defaultsettings/defaults.txt) that a keeper reads as a word.
// Chemical symbols and units ("NO3", "mg/l", ...) are the same in every
// language and left out.
constexpr const char *DefaultCaptionTexts[] = {
    QT_TRANSLATE_NOOP("DefaultSettings", "pH-Wert"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Temperatur"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Temp"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Karbonathärte"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Gesamthärte"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Leitwert"),
    QT_TRANSLATE_NOOP("DefaultSettings", "LW"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Dichte"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Sauerstoff"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Eisen"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Nitrit"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Nitrat"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Phosphat"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Ammonium"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Kupfer"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Kohlendioxid"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Calc CO2"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Wasserwechsel"),
    QT_TRANSLATE_NOOP("DefaultSettings", "WW"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Filterreinigung"),
    QT_TRANSLATE_NOOP("DefaultSettings", "FR"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Pumpenreinigung"),
    QT_TRANSLATE_NOOP("DefaultSettings", "PR"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Wartung eines Verbrauchers"),
    QT_TRANSLATE_NOOP("DefaultSettings", "WV"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Neue Fische"),
    QT_TRANSLATE_NOOP("DefaultSettings", "NF"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Stück"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Neue Pflanzen"),
    QT_TRANSLATE_NOOP("DefaultSettings", "NP"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Neue Wirbellose"),
    QT_TRANSLATE_NOOP("DefaultSettings", "NW"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Nachzucht"),
    QT_TRANSLATE_NOOP("DefaultSettings", "NZ"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Erkrankung"),
    QT_TRANSLATE_NOOP("DefaultSettings", "EK"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Düngung"),
    QT_TRANSLATE_NOOP("DefaultSettings", "DÜ"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Pflanzenpflege"),
    QT_TRANSLATE_NOOP("DefaultSettings", "PP"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Todesfall"),
    QT_TRANSLATE_NOOP("DefaultSettings", "TF"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Verkauf"),
    QT_TRANSLATE_NOOP("DefaultSettings", "VK"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Tausch"),
    QT_TRANSLATE_NOOP("DefaultSettings", "TA"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Umsetzen in ein anderes Aquarium"),
    QT_TRANSLATE_NOOP("DefaultSettings", "UA"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Verschenkt"),
    QT_TRANSLATE_NOOP("DefaultSettings", "VS"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Entnahme aus sonstigem Grund"),
    QT_TRANSLATE_NOOP("DefaultSettings", "EN"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Fische"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Kauf und Verkauf von Fischen"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Pflanzen"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Kauf und Verkauf von Pflanzen"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Wirbellose"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Kauf und Verkauf von Wirbellosen"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Unbekannt"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Buchungen ohne bekanntes Konto"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Aquarium und Unterschrank"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Becken, Abdeckung, Unterschrank"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Filter und Pumpen"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Geräte und Ersatzteile"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Filtermaterial"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Filtermatten, Filtermedien"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Beleuchtung"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Leuchten und Leuchtmittel"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Heizung"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Heizer und Thermometer"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Futter"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Trocken-, Frost- und Lebendfutter"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Dünger"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Flüssig- und Bodendünger"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Wasseraufbereitung"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Wasseraufbereiter, Umkehrosmose, Salze"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Medikamente"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Heil- und Pflegemittel"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Tests und Messgeräte"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Wassertests, Messgeräte, Reagenzien"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Dekoration und Bodengrund"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Steine, Wurzeln, Kies, Sand"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Strom und Wasser"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Laufende Kosten für Strom, Frisch- und Abwasser"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Sonstiges"),
    QT_TRANSLATE_NOOP("DefaultSettings", "Alles andere"),
};

} // namespace

bool IsDefaultCaption(const QString &text) {
    const QByteArray key = text.toUtf8();
    return std::any_of(std::begin(DefaultCaptionTexts), std::end(DefaultCaptionTexts),
                       [&](const char *caption) { return key == caption; });
}

namespace {

// Replaces a default caption by its translation; other texts stay.
bool translateInPlace(QString &text) {
    if (!IsDefaultCaption(text))
        return false;
    const QString translated =
        QCoreApplication::translate("DefaultSettings", text.toUtf8().constData());
    if (translated == text)
        return false;
    text = translated;
    return true;
}

} // namespace

bool TranslateDefaultCaptions(TSettings &settings) {
    bool changed = false;
    for (MeasurementDefinition &definition : settings.MSettings) {
        changed |= translateInPlace(definition.Caption);
        changed |= translateInPlace(definition.ShortCaption);
        changed |= translateInPlace(definition.UnitCaption);
    }
    for (int i = 0; i < settings.ESettings->Count(); ++i) {
        TUsereventItem &kind = settings.ESettings->Items(i);
        changed |= translateInPlace(kind.Caption);
        changed |= translateInPlace(kind.ShortCaption);
        changed |= translateInPlace(kind.UnitCaption);
        changed |= translateInPlace(kind.Comment);
    }
    for (int i = 0; i < settings.CostAccounts->Count(); ++i) {
        TCostAccountItem &account = settings.CostAccounts->Items(i);
        changed |= translateInPlace(account.Caption);
        changed |= translateInPlace(account.Comment);
    }
    return changed;
}

} // namespace korvane
