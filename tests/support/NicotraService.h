#pragma once

// The Nicotra-Gebhardt service stand-in of a test's own. While the object
// lives, XDG_RUNTIME_DIR is a private folder, so that no service of another
// run or developer is found there, and PROSELECTA2_WS_NO_SPAWN=1 keeps the
// program from starting one itself: the selection finds this one or none.

#include "support/ScopedEnv.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace zolva::test {

class NicotraService {
public:
    NicotraService();
    ~NicotraService(); // ends the service it started, by its pid
    NicotraService(const NicotraService &) = delete;
    NicotraService &operator=(const NicotraService &) = delete;

    // Starts the demo installation's service program; true when it runs.
    bool Start();
    // Ends the service Start() started; true when it is gone.
    bool Stop();
    int pid() const { return m_pid; }

private:
    QTemporaryDir m_dir;
    std::optional<ScopedEnv> m_runtime;
    std::optional<ScopedEnv> m_noSpawn;
    int m_pid = 0;
};

// The pid of a service still running in the runtime folder `runtimeDir`
// (a test installation's), 0 when none runs there.
int ServiceRunningIn(const QString &runtimeDir);

// Ends a service left running in `runtimeDir` (a run that crashed or was
// stopped before its exit); the pid it ended, 0 when none ran there.
int EndServiceLeftIn(const QString &runtimeDir);

} // namespace zolva::test
