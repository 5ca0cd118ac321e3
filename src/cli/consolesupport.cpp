#include "cli/consolesupport.h"

#include "app/installation.h"
#include "app/processvalues.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "stock/stocktransfer.h"

#include <QFileInfo>

namespace korvane::cli {

ConsoleDialogs::ConsoleDialogs(QTextStream &err, WaterCheck water) : m_err(err), m_water(water) {
    setUserDialogs(this);
}

ConsoleDialogs::~ConsoleDialogs() {
    setUserDialogs(nullptr);
}

void ConsoleDialogs::inform(const QString &text) {
    m_err << text << '\n';
}

void ConsoleDialogs::warn(const QString &text) {
    m_err << text << '\n';
}

UserDialogs::Answer ConsoleDialogs::ask(const Question &question) {
    m_err << question.text << '\n';
    return question.escapeAnswer();
}

UserDialogs::Answer ConsoleDialogs::askWaterValues(const WaterValuesQuestion &question) {
    m_err << question.plainText() << '\n';
    if (m_water == WaterCheck::Accept) {
        m_err << question.yesText << '\n';
        return Answer::Yes;
    }
    m_err << question.noText << '\n';
    return Answer::No;
}

void loadInstallationSettings() {
    installation::setupPaths();
    const QString settingsFile = processValues().SettingsFileName;
    if (QFileInfo::exists(settingsFile))
        static_cast<void>(AppSettings().LoadFromFile(settingsFile)); // reported
}

bool loadTank(TTank &tank, const QString &file, QTextStream &err) {
    if (!QFileInfo(file).isFile()) {
        err << QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(file) << '\n';
        return false;
    }
    if (tank.LoadFromFile(file) != LoadResult::Loaded)
        return false; // reported
    if (tank.Converted) {
        err << Version3AquariumText() << '\n';
        return false;
    }
    return true;
}

} // namespace korvane::cli
