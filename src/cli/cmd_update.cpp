// korvane4-cli update-check [--server URL]: the update check without
// questions; an offered update is loaded, verified and left in the
// installation folder for install-update.
// korvane4-cli install-update FILE [--after PID]: verifies a loaded update
// once more and unpacks it into the installation (after process PID ended).
#include "app/installation.h"
#include "app/processvalues.h"
#include "app/update.h"
#include "app/updateinstall.h"
#include "cli/command.h"
#include "common/userdialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <csignal>

namespace {

using korvane::UserDialogs;

// Messages of the check: information on standard output, errors on
// standard error; questions never come (the check runs unattended).
class StreamDialogs final : public UserDialogs {
public:
    StreamDialogs(QTextStream &out, QTextStream &err) : m_out(out), m_err(err) {}
    void inform(const QString &text) override { m_out << text << '\n'; }
    void warn(const QString &text) override { m_err << text << '\n'; }
    using UserDialogs::ask;
    Answer ask(const Question &question) override { return question.escapeAnswer(); }

private:
    QTextStream &m_out;
    QTextStream &m_err;
};

int updateCheck(const QStringList &args, QTextStream &out, QTextStream &err) {
    QString server;
    if (args.size() == 2 && args[0] == QLatin1String("--server") && !args[1].isEmpty()) {
        server = args[1];
    } else if (!args.isEmpty()) {
        err << "usage: korvane4-cli update-check [--server URL]\n";
        return 2;
    }
    korvane::installation::setupPaths();
    StreamDialogs dialogs(out, err);
    korvane::setUserDialogs(&dialogs);
    korvane::update::UpdateCheck check;
    if (!server.isEmpty())
        check.setServer(server);
    check.setUnattended(true);
    const auto outcome = check.run();
    korvane::setUserDialogs(nullptr);
    using Outcome = korvane::update::UpdateCheck::Outcome;
    if (outcome == Outcome::Pending) {
        out << "Datei\t" << korvane::processValues().ProgramFolder + check.pendingFile() << '\n';
        return 0;
    }
    return outcome == Outcome::NotOffered ? 0 : 1;
}

int installUpdate(const QStringList &args, QTextStream &out, QTextStream &err) {
    qint64 after = 0;
    if (args.size() == 3 && args[1] == QLatin1String("--after")) {
        bool ok = false;
        after = args[2].toLongLong(&ok);
        if (!ok || after <= 0) {
            err << "korvane4-cli: --after erwartet eine Prozessnummer\n";
            return 2;
        }
    } else if (args.size() != 1) {
        err << "usage: korvane4-cli install-update FILE [--after PID]\n";
        return 2;
    }
    // The program hands its update over while it ends; its files are
    // replaced only when it has gone.
    if (after > 0) {
        for (int i = 0; i < 600 && ::kill(pid_t(after), 0) == 0; ++i)
            QThread::msleep(200);
    }
    korvane::installation::setupPaths();
    const QString folder = korvane::processValues().ProgramFolder;
    const QString name = args[0];
    if (!korvane::update::VerifyInstaller(name)) {
        // Only a checked name is ever removed here.
        if (korvane::update::CheckedInstallerName(name) == name) {
            QFile::remove(folder + name);
            QFile::remove(folder + name + QLatin1String(korvane::update::SignatureSuffix));
        }
        err << QCoreApplication::translate("Korvane", "Fehler beim laden der Updatedatei.") << '\n';
        return 1;
    }
    const auto result = korvane::update::UnpackInstaller(folder + name, folder);
    for (const QString &skipped : result.skipped)
        err << "übersprungen\t" << skipped << '\n';
    for (const QString &failed : result.failures)
        err << "fehlgeschlagen\t" << failed << '\n';
    if (!result.ok()) {
        err << QCoreApplication::translate("Korvane", "Fehler beim laden der Updatedatei.") << '\n';
        return 1;
    }
    QFile::remove(folder + name);
    QFile::remove(folder + name + QLatin1String(korvane::update::SignatureSuffix));
    out << "installiert\t" << result.written << '\n';
    return 0;
}

const korvane::cli::CommandRegistration checkRegistration{
    {QStringLiteral("update-check"), QStringLiteral("update-check [--server URL]"), updateCheck}};
const korvane::cli::CommandRegistration installRegistration{
    {QStringLiteral("install-update"), QStringLiteral("install-update FILE [--after PID]"),
     installUpdate}};

} // namespace
