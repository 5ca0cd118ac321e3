#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace korvane::platform {

// A lock that only one process of the user can hold at a time, by name.
// It is a lock file in the user's runtime folder ($XDG_RUNTIME_DIR, else the
// temporary folder); a lock left behind by a process that has died is taken
// over, a lock of a running process never is, however old it is.
class InstanceLock {
public:
    explicit InstanceLock(const QString &name);
    ~InstanceLock(); // releases the lock
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Tries once, without waiting. True when this object now holds the lock
    // (also when it held it already); false when another holder has it or
    // the lock file cannot be created.
    bool tryLock();
    bool isLocked() const;
    void unlock();

    // The lock file used for a name.
    static QString fileFor(const QString &name);

private:
    std::unique_ptr<QLockFile> m_file;
};

} // namespace korvane::platform
