#pragma once

#include <QString>
#include <QStringList>

namespace korvane::platform {

// Whether this process may change who has access to the installation: only
// root may (the settings page "Zugriffsrechte" is shown to root alone).
bool mayManageAccess();

// The local login accounts of the passwd database (user ids from 1000 up,
// without "nobody"), sorted by name.
QStringList localUsers();

// Whether the file system of the path keeps POSIX access control lists.
bool accessListsSupported(const QString &path);

// The users with an access entry on the folder: its owner first, then every
// user with an entry of their own, in the order of the list.
QStringList accessUsers(const QString &folder);
// Whether the file or folder gives the user an entry of their own with full
// access (read, write and, for folders, search), not cut by the mask; for a
// folder, whether its default list passes the same entry on.
bool hasFullAccess(const QString &path, const QString &user);

struct AccessChange {
    bool ok = false;
    // Why it failed, in the words of the system (empty when ok).
    QString error;
};

// Gives the user full access to the folder and everything in it: an entry
// on every file and folder already there, and on every folder a default
// entry that files and folders created later inherit. Links are not
// followed.
[[nodiscard]] AccessChange grantFullAccess(const QString &folder, const QString &user);
// Removes the user's own entries (access and default) from the folder and
// everything in it.
[[nodiscard]] AccessChange revokeAccess(const QString &folder, const QString &user);

} // namespace korvane::platform
