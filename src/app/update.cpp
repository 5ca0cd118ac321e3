#include "app/update.h"

#include "app/processvalues.h"
#include "app/session.h"
#include "common/coretext.h"
#include "common/userdialogs.h"
#include "platform/versioninfo.h"
#include "storage/carefulsave.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace korvane::update {

namespace {

// The publisher's Ed25519 public key; installers are signed with its
// private half, which never leaves the publisher.
constexpr unsigned char PublisherKey[32] = {
    0x17, 0x1d, 0x37, 0x49, 0x5f, 0xd0, 0xf6, 0x70, 0x13, 0xf0, 0x75, 0x84, 0x26, 0xe1, 0xd9, 0xa6,
    0x7d, 0x71, 0x4d, 0x14, 0x7e, 0x26, 0x16, 0x4b, 0x74, 0x13, 0xee, 0x8b, 0x62, 0x95, 0xc3, 0x38};

struct PkeyFree {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
struct BioFree {
    void operator()(BIO *b) const { BIO_free(b); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

PkeyPtr PublicKey() {
    const QByteArray keyFile = qgetenv(KeyEnvironmentVariable);
    if (keyFile.isEmpty())
        return PkeyPtr(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, PublisherKey,
                                                   sizeof PublisherKey));
    // A named key that cannot be read verifies nothing; there is no falling
    // back to the built-in one.
    QFile file(QString::fromLocal8Bit(keyFile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pem = file.readAll();
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    PkeyPtr key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return {};
    return key;
}

QString LoadErrorMessage() {
    return CoreText::tr("Fehler beim laden der Updatedatei.");
}
QString BadVersionFileMessage() {
    return CoreText::tr("Fehler: Die geladene Versionsdatei ist nicht korrekt");
}

// A name in ProgramFolder that a download may take: nothing there yet, or
// a plain file with one name (so a rename over it touches nothing else).
bool MayReplace(const QString &path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return true;
    return S_ISREG(st.st_mode) && st.st_nlink == 1;
}

void RemoveInstaller(const QString &plainName) {
    const QString folder = processValues().ProgramFolder;
    QFile::remove(folder + plainName);
    QFile::remove(folder + plainName + QLatin1String(SignatureSuffix));
}

} // namespace

QString ServerAddress() {
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    const QString server = ini.value(QStringLiteral("UPDATE/Server")).toString().trimmed();
    return server.isEmpty() ? QString::fromLatin1(DefaultServer) : server;
}

void SetServerAddress(const QString &address) {
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("UPDATE/Server"), address.trimmed());
    ini.sync();
}

Version RunningVersion() {
    const auto &v = platform::versionInfo();
    return {v.major, v.minor, v.release};
}

QString VersionText(const Version &v) {
    return QStringLiteral("%1.%2%3").arg(v.major).arg(v.minor).arg(v.release);
}

bool IsOffered(const Version &offered, const Version &running) {
    return offered.major == running.major && offered.minor >= running.minor &&
           offered.release > running.release;
}

VersionFile::VersionFile(const QByteArray &content) {
    const QStringList lines =
        QString::fromLatin1(content).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            m_lines.append({line, QString()});
        else
            m_lines.append({line.left(eq), line.mid(eq + 1)});
    }
    // A reply that ends in a line break has no further line.
    if (!m_lines.isEmpty() && m_lines.last().first.isEmpty())
        m_lines.removeLast();
}

QString VersionFile::value(const QString &name) const {
    for (const auto &[key, value] : m_lines)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QString CheckedInstallerName(const QString &file) {
    const QString plain =
        file.mid(file.lastIndexOf(QRegularExpression(QStringLiteral("[/\\\\]"))) + 1);
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    if (!allowed.match(plain).hasMatch() || !plain.endsWith(QLatin1String(InstallerSuffix)) ||
        plain.size() == qsizetype(qstrlen(InstallerSuffix)))
        return {};
    return plain;
}

bool VerifySignature(const QString &fileName, const QByteArray &signature) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    const PkeyPtr key = PublicKey();
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(
               ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
               size_t(signature.size()), reinterpret_cast<const unsigned char *>(bytes.constData()),
               size_t(bytes.size())) == 1;
}

bool VerifyInstaller(const QString &plainName) {
    if (CheckedInstallerName(plainName) != plainName)
        return false;
    const QString path = processValues().ProgramFolder + plainName;
    if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink())
        return false;
    QFile sig(path + QLatin1String(SignatureSuffix));
    if (!sig.open(QIODevice::ReadOnly))
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(sig.readAll().trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded && VerifySignature(path, *decoded);
}

UpdateCheck::UpdateCheck(QObject *parent) : QObject(parent), m_server(ServerAddress()) {}

bool UpdateCheck::fetch(const QUrl &url, QByteArray *memory, QIODevice *device, qint64 expected,
                        qint64 maxBytes, qint64 *received) {
    *received = 0;
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    QNetworkAccessManager manager;
    // A server on this machine is asked directly, never through a proxy.
    const QHostAddress host(url.host());
    if (url.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback()))
        manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutSeconds * 1000);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));

    bool connected = false;
    bool tooLarge = false;
    bool writeFailed = false;
    qint64 total = expected;
    auto announce = [&] {
        if (connected)
            return;
        connected = true;
        emit logLine(CoreText::tr("Verbunden mit") + QLatin1Char(' ') + url.host());
        // Without a length from the server the count is not known.
        if (total < 0)
            total =
                qMax<qint64>(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        emit logLine(CoreText::tr("Lade %1 Bytes..").arg(total));
        emit transferStarted(total);
    };
    auto take = [&] {
        announce();
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty())
            return;
        *received += chunk.size();
        if (maxBytes >= 0 && *received > maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (device) {
            if (device->write(chunk) != chunk.size()) {
                writeFailed = true;
                reply->abort();
                return;
            }
        } else {
            memory->append(chunk);
        }
        emit transferProgress(*received, total);
    };
    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::metaDataChanged, this, announce);
    connect(reply.get(), &QNetworkReply::readyRead, this, take);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (!tooLarge && !writeFailed && reply->error() == QNetworkReply::NoError)
        take();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = tooLarge || (!writeFailed && reply->error() == QNetworkReply::NoError &&
                                 status >= 200 && status < 300);
    // The reply goes after the values its handlers refer to.
    reply->disconnect(this);
    if (ok)
        emit logLine(CoreText::tr("Datei geladen"));
    if (connected)
        emit logLine(CoreText::tr("Verbindung getrennt"));
    return ok;
}

UpdateCheck::Outcome UpdateCheck::run() {
    m_offered.clear();
    m_quit = false;
    UserDialogs &dialogs = userDialogs();
    QUrl url(m_server.contains(QLatin1String("://")) ? m_server
                                                     : QStringLiteral("http://") + m_server);
    url.setPath(QLatin1String(VersionFilePath));
    QByteArray content;
    qint64 received = 0;
    {
        BusyScope busy;
        // A version file is a few lines; a reply beyond this is no version file.
        constexpr qint64 MaxVersionFile = 64 * 1024;
        if (!fetch(url, &content, nullptr, -1, MaxVersionFile, &received) ||
            received > MaxVersionFile) {
            dialogs.warn(CoreText::tr("Verbindungsfehler, konnte keine Updatedaten laden"));
            return Outcome::NoReply;
        }
    }
    const VersionFile file(content);
    if (file.isEmpty())
        return Outcome::NoReply;

    bool sizeOk = false;
    qint64 size = file.value(QStringLiteral("Size")).trimmed().toLongLong(&sizeOk);
    if (!sizeOk) {
        dialogs.warn(BadVersionFileMessage());
        size = 0;
    }
    Version offered;
    int *const parts[] = {&offered.major, &offered.minor, &offered.release};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        *parts[i] = file.value(QStringLiteral("Version%1").arg(i + 1)).trimmed().toInt(&ok);
        if (!ok) {
            dialogs.warn(BadVersionFileMessage());
            return Outcome::BadFile;
        }
    }
    if (!IsOffered(offered, RunningVersion())) {
        dialogs.inform(
            CoreText::tr("Diese Version ist die aktuellste, es wird nichts installiert."));
        return Outcome::NotOffered;
    }
    m_offered = VersionText(offered);
    emit this->offered(m_offered);
    if (!m_unattended &&
        dialogs.ask(CoreText::tr("Es ist eine neue Version (%1) erhältlich. Soll diese installiert "
                                 "werden?")
                        .arg(m_offered)) != UserDialogs::Answer::Yes)
        return Outcome::Declined;

    const QString name = CheckedInstallerName(file.value(QStringLiteral("File")));
    if (name.isEmpty()) {
        dialogs.warn(LoadErrorMessage());
        return Outcome::LoadFailed;
    }
    const auto signature =
        QByteArray::fromBase64Encoding(file.value(QStringLiteral("Signature")).trimmed().toLatin1(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    const Outcome outcome = loadInstaller(file.value(QStringLiteral("URL")).trimmed(), name, size,
                                          signature ? *signature : QByteArray());
    if (outcome != Outcome::Pending)
        return outcome;

    m_pending = name;
    PendingUpdateFile() = name;
    const QString loaded =
        CoreText::tr("Das Update wurde geladen und wird nach Beenden von Korvane automatisch "
                     "ausgeführt.\r\nSoll Korvane jetzt sofort beendet werden um das Update zu "
                     "installieren?\r\n(Klicken Sie auf [NEIN] um Korvane später zu beenden)");
    if (m_unattended)
        dialogs.inform(loaded.left(loaded.indexOf(QLatin1String("\r\n"))));
    else
        m_quit = dialogs.ask(loaded) == UserDialogs::Answer::Yes;
    return Outcome::Pending;
}

UpdateCheck::Outcome UpdateCheck::loadInstaller(const QString &url, const QString &plainName,
                                                qint64 size, const QByteArray &signature) {
    UserDialogs &dialogs = userDialogs();
    const QString target = processValues().ProgramFolder + plainName;
    const QString signatureFile = target + QLatin1String(SignatureSuffix);
    if (!MayReplace(target) || !MayReplace(signatureFile)) {
        dialogs.warn(LoadErrorMessage());
        return Outcome::LoadFailed;
    }
    // Whatever was loaded before under this name gives way to this load.
    if (PendingUpdateFile() == plainName)
        PendingUpdateFile().clear();
    RemoveInstaller(plainName);

    enum class Failure { None, Transfer, Size, Signature };
    Failure failure = Failure::None;
    WriteOutcome written;
    {
        BusyScope busy;
        // The download lands in a temporary file beside the target; only a
        // file of the announced size with a valid signature takes its name.
        written = WriteFileCarefully(
            target,
            [&](QIODevice &device) {
                qint64 received = 0;
                if (!fetch(QUrl(url), nullptr, &device, size, std::max<qint64>(size, 0),
                           &received)) {
                    failure = Failure::Transfer;
                    throw std::runtime_error("transfer failed");
                }
                if (received != size)
                    failure = Failure::Size;
            },
            [&](const QString &temporary) {
                if (failure != Failure::None)
                    return false;
                if (!VerifySignature(temporary, signature)) {
                    failure = Failure::Signature;
                    return false;
                }
                return true;
            });
    }
    switch (failure) {
    case Failure::Transfer:
        dialogs.warn(BadVersionFileMessage());
        return Outcome::LoadFailed;
    case Failure::Size:
        dialogs.warn(
            CoreText::tr("Fehler beim laden der Updatedatei, Dateigröße ist nicht korrekt."));
        return Outcome::LoadFailed;
    case Failure::Signature:
        dialogs.warn(LoadErrorMessage());
        return Outcome::LoadFailed;
    case Failure::None:
        break;
    }
    if (!written.written()) {
        dialogs.warn(LoadErrorMessage());
        return Outcome::LoadFailed;
    }
    const auto sigWritten = WriteFileCarefully(
        signatureFile, [&](QIODevice &device) { device.write(signature.toBase64() + '\n'); });
    if (!sigWritten.written() || !VerifyInstaller(plainName)) {
        RemoveInstaller(plainName);
        dialogs.warn(LoadErrorMessage());
        return Outcome::LoadFailed;
    }
    return Outcome::Pending;
}

QString &PendingUpdateFile() {
    static QString pending;
    return pending;
}

void RunPendingUpdate() {
    const QString name = PendingUpdateFile();
    if (name.isEmpty())
        return;
    PendingUpdateFile().clear();
    if (!VerifyInstaller(name)) {
        RemoveInstaller(name);
        userDialogs().warn(LoadErrorMessage());
        return;
    }
    const QString folder = processValues().ProgramFolder;
    // The helper verifies once more and unpacks when this process has gone.
    QProcess::startDetached(folder + QStringLiteral("korvane4-cli"),
                            {QStringLiteral("install-update"), name, QStringLiteral("--after"),
                             QString::number(QCoreApplication::applicationPid())},
                            folder);
}

} // namespace korvane::update
