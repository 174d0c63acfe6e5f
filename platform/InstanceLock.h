#pragma once

// A lock that marks a running instance: an flock() on a file in the runtime
// folder. The operating system frees it when the process ends in any way,
// so a crashed instance never blocks the next start; the file left behind
// means nothing by itself.

#include <QString>

namespace zolva::platform {

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    enum class Outcome { Acquired, HeldElsewhere, Failed };
    // Takes the lock named `name` in `folder` without waiting.
    Outcome tryAcquire(const QString &folder, const QString &name);
    bool held() const { return m_fd >= 0; }
    void release();

private:
    int m_fd = -1;
};

} // namespace zolva::platform
