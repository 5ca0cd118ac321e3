#include "platform/accessrights.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvane::platform {

namespace {

// Owns an acl_t.
class Acl {
public:
    explicit Acl(acl_t acl = nullptr) : m_acl(acl) {}
    ~Acl() {
        if (m_acl)
            acl_free(m_acl);
    }
    Acl(const Acl &) = delete;
    Acl &operator=(const Acl &) = delete;
    acl_t &get() { return m_acl; }
    explicit operator bool() const { return m_acl != nullptr; }

private:
    acl_t m_acl;
};

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<uid_t> userId(const QString &user) {
    if (user.isEmpty())
        return std::nullopt;
    const QByteArray name = user.toLocal8Bit();
    if (const passwd *entry = getpwnam(name.constData()))
        return entry->pw_uid;
    return std::nullopt;
}

QString userName(uid_t uid) {
    if (const passwd *entry = getpwuid(uid))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(uid);
}

// The entry of the user in the list, or nullptr.
acl_entry_t findUserEntry(acl_t acl, uid_t uid) {
    acl_entry_t entry = nullptr;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (acl_get_tag_type(entry, &tag) != 0 || tag != ACL_USER)
            continue;
        auto *qualifier = static_cast<uid_t *>(acl_get_qualifier(entry));
        const bool same = qualifier && *qualifier == uid;
        acl_free(qualifier);
        if (same)
            return entry;
    }
    return nullptr;
}

// The file and folder paths of a tree, the top first; links are left out.
QStringList treeOf(const QString &folder) {
    QStringList paths{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (!info.isSymLink())
            paths.append(info.filePath());
    }
    return paths;
}

// Sets the user's entry in one list (access or default) to the permissions;
// 0 or an errno value.
int setUserEntry(const QByteArray &path, acl_type_t type, uid_t uid, bool execute) {
    Acl acl(acl_get_file(path.constData(), type));
    if (!acl)
        return errno;
    if (type == ACL_TYPE_DEFAULT && acl_entries(acl.get()) == 0) {
        // No default list yet: start from the folder's own owner, group and
        // other entries, so that the inherited modes stay what they were.
        Acl access(acl_get_file(path.constData(), ACL_TYPE_ACCESS));
        if (!access)
            return errno;
        acl_t copy = acl_dup(access.get());
        if (!copy)
            return errno;
        acl_free(acl.get());
        acl.get() = copy;
    }
    acl_entry_t entry = findUserEntry(acl.get(), uid);
    if (!entry) {
        if (acl_create_entry(&acl.get(), &entry) != 0 || acl_set_tag_type(entry, ACL_USER) != 0 ||
            acl_set_qualifier(entry, &uid) != 0)
            return errno;
    }
    acl_permset_t permissions = nullptr;
    if (acl_get_permset(entry, &permissions) != 0 || acl_clear_perms(permissions) != 0 ||
        acl_add_perm(permissions, ACL_READ) != 0 || acl_add_perm(permissions, ACL_WRITE) != 0 ||
        (execute && acl_add_perm(permissions, ACL_EXECUTE) != 0) ||
        acl_set_permset(entry, permissions) != 0)
        return errno;
    if (acl_calc_mask(&acl.get()) != 0)
        return errno;
    if (acl_set_file(path.constData(), type, acl.get()) != 0)
        return errno;
    return 0;
}

// Removes the user's entry from one list; 0 or an errno value.
int removeUserEntry(const QByteArray &path, acl_type_t type, uid_t uid) {
    Acl acl(acl_get_file(path.constData(), type));
    if (!acl)
        return errno;
    acl_entry_t entry = findUserEntry(acl.get(), uid);
    if (!entry)
        return 0;
    if (acl_delete_entry(acl.get(), entry) != 0 || acl_calc_mask(&acl.get()) != 0)
        return errno;
    if (acl_set_file(path.constData(), type, acl.get()) != 0)
        return errno;
    return 0;
}

bool isFolder(const QByteArray &path) {
    struct stat status {};
    return lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isExecutable(const QByteArray &path) {
    struct stat status {};
    return lstat(path.constData(), &status) == 0 &&
           (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

// Whether the permission set of the entry holds every wanted permission.
bool holds(acl_entry_t entry, bool execute) {
    acl_permset_t permissions = nullptr;
    if (acl_get_permset(entry, &permissions) != 0)
        return false;
    return acl_get_perm(permissions, ACL_READ) == 1 && acl_get_perm(permissions, ACL_WRITE) == 1 &&
           (!execute || acl_get_perm(permissions, ACL_EXECUTE) == 1);
}

bool listGivesFullAccess(acl_t acl, uid_t uid, bool execute) {
    acl_entry_t user = findUserEntry(acl, uid);
    if (!user || !holds(user, execute))
        return false;
    acl_entry_t entry = nullptr;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (acl_get_tag_type(entry, &tag) == 0 && tag == ACL_MASK)
            return holds(entry, execute);
    }
    return false;
}

} // namespace

bool mayManageAccess() {
    return geteuid() == 0;
}

QStringList localUsers() {
    QStringList users;
    setpwent();
    while (const passwd *entry = getpwent()) {
        if (entry->pw_uid >= 1000 && entry->pw_uid != 65534)
            users.append(QString::fromLocal8Bit(entry->pw_name));
    }
    endpwent();
    users.removeDuplicates();
    std::sort(users.begin(), users.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return users;
}

bool accessListsSupported(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    Acl acl(acl_get_file(name.constData(), ACL_TYPE_ACCESS));
    if (!acl)
        return false;
    // Reading works on most file systems; writing the same list back tells.
    return acl_set_file(name.constData(), ACL_TYPE_ACCESS, acl.get()) == 0;
}

QStringList accessUsers(const QString &folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat status {};
    if (stat(name.constData(), &status) != 0)
        return {};
    QStringList users{userName(status.st_uid)};
    Acl acl(acl_get_file(name.constData(), ACL_TYPE_ACCESS));
    if (!acl)
        return users;
    acl_entry_t entry = nullptr;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl.get(), which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (acl_get_tag_type(entry, &tag) != 0 || tag != ACL_USER)
            continue;
        auto *qualifier = static_cast<uid_t *>(acl_get_qualifier(entry));
        if (qualifier) {
            const QString user = userName(*qualifier);
            if (!users.contains(user))
                users.append(user);
        }
        acl_free(qualifier);
    }
    return users;
}

bool hasFullAccess(const QString &path, const QString &user) {
    const auto uid = userId(user);
    if (!uid)
        return false;
    const QByteArray name = QFile::encodeName(path);
    const bool folder = isFolder(name);
    Acl access(acl_get_file(name.constData(), ACL_TYPE_ACCESS));
    if (!access || !listGivesFullAccess(access.get(), *uid, folder || isExecutable(name)))
        return false;
    if (!folder)
        return true;
    Acl inherited(acl_get_file(name.constData(), ACL_TYPE_DEFAULT));
    return inherited && listGivesFullAccess(inherited.get(), *uid, true);
}

AccessChange grantFullAccess(const QString &folder, const QString &user) {
    const auto uid = userId(user);
    if (!uid)
        return {false, systemText(ENOENT)};
    if (!QFileInfo(folder).isDir())
        return {false, systemText(ENOTDIR)};
    for (const QString &path : treeOf(folder)) {
        const QByteArray name = QFile::encodeName(path);
        const bool dir = isFolder(name);
        int error = setUserEntry(name, ACL_TYPE_ACCESS, *uid, dir || isExecutable(name));
        if (error == 0 && dir)
            error = setUserEntry(name, ACL_TYPE_DEFAULT, *uid, true);
        if (error != 0)
            return {false, path + QStringLiteral(": ") + systemText(error)};
    }
    return {true, {}};
}

AccessChange revokeAccess(const QString &folder, const QString &user) {
    const auto uid = userId(user);
    if (!uid)
        return {false, systemText(ENOENT)};
    if (!QFileInfo(folder).isDir())
        return {false, systemText(ENOTDIR)};
    for (const QString &path : treeOf(folder)) {
        const QByteArray name = QFile::encodeName(path);
        int error = removeUserEntry(name, ACL_TYPE_ACCESS, *uid);
        if (error == 0 && isFolder(name))
            error = removeUserEntry(name, ACL_TYPE_DEFAULT, *uid);
        if (error != 0)
            return {false, path + QStringLiteral(": ") + systemText(error)};
    }
    return {true, {}};
}

} // namespace korvane::platform
