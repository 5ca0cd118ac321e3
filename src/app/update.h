#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace korvane::update {

// The path of the version file on the update server.
inline constexpr const char *VersionFilePath = "/download/kvn4upd.txt";
// The address used while the user has set none.
inline constexpr const char *DefaultServer = "http://www.korvane-software.de";
// Every downloaded installer ends in this; no installed file does.
inline constexpr const char *InstallerSuffix = ".kvnupd";
// The detached signature kept beside a downloaded installer.
inline constexpr const char *SignatureSuffix = ".sig";
// Environment variable naming a PEM public key that replaces the built-in
// one (tests and private update servers).
inline constexpr const char *KeyEnvironmentVariable = "KORVANE_UPDATE_KEY";

// The update server of korvane.ini, section "UPDATE", key "Server"; the
// default when none is set.
QString ServerAddress();
void SetServerAddress(const QString &address);

struct Version {
    int major = 0;
    int minor = 0;
    int release = 0;
};
// The running program's version.
Version RunningVersion();
// major "." minor release, e.g. "4.18" for 4.1.8.
QString VersionText(const Version &v);
// Offered only to the same major version, with a minor number at least the
// running one and a greater release number.
bool IsOffered(const Version &offered, const Version &running);

// Lines "name=value"; names without regard to case, the first "=" splits,
// a missing name gives an empty value.
class VersionFile {
public:
    explicit VersionFile(const QByteArray &content);
    QString value(const QString &name) const;
    bool isEmpty() const { return m_lines.isEmpty(); }

private:
    QList<QPair<QString, QString>> m_lines;
};

// The plain name of "File" (folders dropped), accepted only when it can
// never stand for the program or an installed file: letters, digits, ".",
// "-" and "_", not starting with a dot, ending in InstallerSuffix. Empty
// when refused.
QString CheckedInstallerName(const QString &file);

// Checks an Ed25519 detached signature of the file's bytes with the
// program's public key (or the key named by KeyEnvironmentVariable).
bool VerifySignature(const QString &fileName, const QByteArray &signature);
// Checks an installer in ProgramFolder against its signature file beside it;
// false also when the name is not a checked installer name.
bool VerifyInstaller(const QString &plainName);

// One update check as the update window runs it. Messages and questions go
// through UserDialogs; the transfer's course is reported by the signals.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        NoReply,    // nothing loaded (connection failed or empty reply)
        BadFile,    // the version file could not be used
        NotOffered, // this is the newest version
        Declined,   // the user did not want the offered version
        LoadFailed, // the installer could not be loaded, sized or verified
        Pending,    // loaded and verified: pendingFile() is to be run at the end
    };

    explicit UpdateCheck(QObject *parent = nullptr);

    void setServer(const QString &address) { m_server = address; }
    // Asked nothing: an offered update is loaded, and no question about
    // ending the program follows (the command line).
    void setUnattended(bool on) { m_unattended = on; }
    // Seconds after which a stalled transfer fails.
    void setTimeout(int seconds) { m_timeoutSeconds = seconds; }

    [[nodiscard]] Outcome run();

    // The offered version's text after a check that found one.
    QString offeredVersion() const { return m_offered; }
    // The installer's plain name in ProgramFolder, once verified.
    QString pendingFile() const { return m_pending; }
    // The user wants the program to end now to install.
    bool quitRequested() const { return m_quit; }

signals:
    void logLine(const QString &line);
    void transferStarted(qint64 total);
    void transferProgress(qint64 received, qint64 total);
    // A newer version is offered (its text), before the user is asked.
    void offered(const QString &versionText);

private:
    // Loads an address; into memory (device null) or into the device.
    // False on any failure of the transfer. maxBytes stops a transfer that
    // grows beyond it (too large is then reported by the byte count).
    bool fetch(const QUrl &url, QByteArray *memory, QIODevice *device, qint64 expected,
               qint64 maxBytes, qint64 *received);
    Outcome loadInstaller(const QString &url, const QString &plainName, qint64 size,
                          const QByteArray &signature);

    QString m_server;
    bool m_unattended = false;
    int m_timeoutSeconds = 60;
    QString m_offered;
    QString m_pending;
    bool m_quit = false;
};

// The installer the program runs when its main window goes: set by a
// successful check, replaced by a later one.
QString &PendingUpdateFile();
// Verifies the pending installer once more and hands it to the installing
// helper, which waits until this process has ended. A file that no longer
// verifies is deleted and reported. Does nothing while none is pending.
void RunPendingUpdate();

} // namespace korvane::update
