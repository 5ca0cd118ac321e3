/*
 * Unpacks a zip installer into the installation folder one entry at a time, using libzip. Each
 * entry passes three checks before anything is written: its name goes through NameProblem, its
 * Unix file type is read from the external attributes, and its folder must resolve inside the
 * canonical root. Each file's bytes are then streamed to WriteFileCarefully by a callback.
 * InstallResult collects the outcome: a count of files written, the entries skipped with their
 * reason, and the entries that failed. The archive is opened read-only and is discarded on every
 * return path.
 */
#include "app/updateinstall.h"

#include "app/update.h"
#include "storage/carefulsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <zip.h>

namespace korvane::update {

namespace {

// zip_discard closes the archive without writing anything back, which fits an archive opened
// read-only.
struct ZipClose {
    void operator()(zip_t *z) const { zip_discard(z); }
};
// Closes the entry when the write callback returns or throws.
struct ZipFileClose {
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

// Why an entry name is not taken, or empty when it is.
QString NameProblem(const QString &name) {
    // Names starting with "/" or containing "\\" or ":" are refused before splitting, so absolute
    // and drive-style names never reach the path join.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return QStringLiteral("absoluter oder ungültiger Name");
    QStringList parts = name.split(QLatin1Char('/'));
    // "a/b/" splits into "a", "b", "", so dropping the trailing empty part lets folder entries
    // through, while "a//b" still fails below.
    if (parts.last().isEmpty())
        parts.removeLast(); // a folder entry
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QStringLiteral("Pfad außerhalb der Installation");
    // The first component is compared without regard to case, so "Data/x" is refused as well.
    if (parts.first().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Benutzerdaten werden nicht ersetzt");
    const QString last = parts.last();
    // Both an installer and its signature are refused at any depth, e.g. "sub/x.kvnupd.sig".
    if (last.endsWith(QLatin1String(InstallerSuffix), Qt::CaseInsensitive) ||
        last.endsWith(QLatin1String(InstallerSuffix) + QLatin1String(SignatureSuffix),
                      Qt::CaseInsensitive))
        return QStringLiteral("Updatedatei");
    return {};
}

// True when the folder lies inside the installation, with every link in
// between resolved.
bool InsideInstallation(const QString &folder, const QString &root) {
    // canonicalFilePath is empty for a path that does not exist, so the folder must be created
    // first; links are resolved before comparing. The added "/" keeps "/opt/app2" from matching
    // the root "/opt/app".
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() &&
           (canonical == root || canonical.startsWith(root + QLatin1Char('/')));
}

} // namespace

InstallResult UnpackInstaller(const QString &archive, const QString &installationFolder) {
    InstallResult result;
    int error = 0;
    std::unique_ptr<zip_t, ZipClose> zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error));
    // An unreadable archive leaves opened false, so ok() is false.
    if (!zip)
        return result;
    result.opened = true;
    // The root is made canonical too, so the prefix test in InsideInstallation compares resolved
    // paths on both sides.
    const QString root = QFileInfo(installationFolder).canonicalFilePath();
    if (root.isEmpty()) {
        result.failures << installationFolder;
        return result;
    }

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *rawName = zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // A null name becomes empty, and NameProblem refuses it.
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        if (const QString problem = NameProblem(name); !problem.isEmpty()) {
            result.skipped << name + QStringLiteral(": ") + problem;
            continue;
        }
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(zip.get(), zip_uint64_t(i), 0, &opsys, &attributes);
        // The Unix mode is in the upper 16 bits only when the entry was made on Unix, e.g.
        // 0x81ED0000 >> 16 = 0x81ED, a regular file with mode 0755. Otherwise mode stays 0 and the
        // type check is skipped.
        const mode_t mode = opsys == ZIP_OPSYS_UNIX ? mode_t(attributes >> 16) : 0;
        const bool folderEntry = name.endsWith(QLatin1Char('/'));
        // A link or device entry, or a folder name that is not a folder, is skipped.
        if (mode != 0 && !(folderEntry ? S_ISDIR(mode) : S_ISREG(mode))) {
            result.skipped << name + QStringLiteral(": keine gewöhnliche Datei");
            continue;
        }
        const QString target = root + QLatin1Char('/') + (folderEntry ? name.chopped(1) : name);
        const QString folder = folderEntry ? target : QFileInfo(target).path();
        // The check follows mkpath because canonicalFilePath needs an existing folder.
        if (!QDir().mkpath(folder) || !InsideInstallation(folder, root)) {
            result.failures << name;
            continue;
        }
        // A folder entry is finished once its folder exists.
        if (folderEntry)
            continue;
        // A link at the target would carry the write elsewhere.
        if (QFileInfo(target).isSymLink() || QFileInfo(target).isDir()) {
            result.skipped << name + QStringLiteral(": Ziel ist ein Verweis oder Ordner");
            continue;
        }
        // The callback throws when the entry cannot be opened or read, or when a write is short.
        const auto written = WriteFileCarefully(target, [&](QIODevice &device) {
            std::unique_ptr<zip_file_t, ZipFileClose> file(
                zip_fopen_index(zip.get(), zip_uint64_t(i), 0));
            if (!file)
                throw std::runtime_error("entry cannot be read");
            char buffer[65536];
            zip_int64_t n = 0;
            while ((n = zip_fread(file.get(), buffer, sizeof buffer)) > 0)
                if (device.write(buffer, n) != n)
                    throw std::runtime_error("write failed");
            // A negative read count is an error; zero ends the entry normally.
            if (n < 0)
                throw std::runtime_error("entry cannot be read");
        });
        if (!written.written()) {
            result.failures << name;
            continue;
        }
        // Any execute bit in the archive's mode adds execute for everyone; entries made on other
        // systems (mode 0) get none.
        if (mode & 0111)
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner |
                                              QFileDevice::ExeUser | QFileDevice::ExeGroup |
                                              QFileDevice::ExeOther);
        ++result.written;
    }
    return result;
}

} // namespace korvane::update
