#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace korvane::platform {

// A small registry in the manner of the Windows one: a tree of keys, each
// holding named integer and string values. Key and value names compare
// without regard to letter case and keep the case they were created with.
// Key paths use "\" between names ("\Software\Korvane Software\Korvane4");
// a path that starts with "\" is taken from the root, any other from the
// key currently open.
//
// Each root lives in one text file:
//   LocalMachine  "registry-machine.ini" in the installation folder
//                 (platform::installationFolder(), i.e. KORVANE_HOME in tests)
//   CurrentUser   $XDG_CONFIG_HOME/korvane4/registry-user.ini (~/.config when
//                 unset), or the file named by KORVANE_USER_REGISTRY
// The file is read on every access and replaced atomically on every change,
// so several Registry objects (and processes) see each other's writes.
//
// File form: one section per key, values written as in exported registry
// files, e.g.
//   [Software\Korvane Software\Korvane4\Acctest]
//   "acctest"=dword:00000001
//   "Path"="/home/user/aquarien"
class Registry {
public:
    enum class Root { LocalMachine, CurrentUser };

    explicit Registry(Root root = Root::CurrentUser);

    Root root() const { return m_root; }
    // The file that holds a root.
    static QString fileOf(Root root);

    // Makes `key` the current key. A missing key is created when canCreate
    // is set (together with its parents); otherwise, or when it cannot be
    // written, the call fails and the current key stays as it was.
    bool openKey(const QString &key, bool canCreate);
    // Back to the root (no key open).
    void closeKey();
    // The current key without leading "\"; empty at the root.
    QString currentKey() const { return m_current; }

    bool keyExists(const QString &key) const;
    bool createKey(const QString &key);
    // Removes a key with all its subkeys and values.
    bool deleteKey(const QString &key);
    // Names of the direct subkeys of a key.
    QStringList keyNames(const QString &key = QString()) const;

    // Values of the current key. Writing needs an open key and fails when the
    // file cannot be written. Reading a value of the other type gives nothing.
    bool valueExists(const QString &name) const;
    QStringList valueNames() const;
    std::optional<int> readInteger(const QString &name) const;
    std::optional<QString> readString(const QString &name) const;
    bool writeInteger(const QString &name, int value);
    bool writeString(const QString &name, const QString &value);
    bool deleteValue(const QString &name);

private:
    QString resolve(const QString &key) const;

    Root m_root;
    QString m_current;
};

} // namespace korvane::platform
