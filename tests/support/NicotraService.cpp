#include "support/NicotraService.h"

#include <proselecta2_ws.h>

#include <QFile>

namespace zolva::test {

NicotraService::NicotraService()
{
    m_runtime.emplace("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    m_noSpawn.emplace("PROSELECTA2_WS_NO_SPAWN", QByteArray("1"));
}

NicotraService::~NicotraService()
{
    Stop();
    m_noSpawn.reset();
    m_runtime.reset();
}

bool NicotraService::Start()
{
    if (!m_dir.isValid())
        return false;
    if (m_pid > 0)
        return ProSelecta2ServicePid() == m_pid;
    const QByteArray exe = QByteArray(ZOLVA_DEMO_DIR) + "/GOEBHARDT/ProSelecta2_webservice";
    {
        // Only this start spawns; the program's own stays kept from it.
        ScopedEnv startHere("PROSELECTA2_WS_NO_SPAWN", std::nullopt);
        if (StartWebservice(exe.constData(), "PRO-Selecta2", 1) != 0)
            return false;
    }
    m_pid = ProSelecta2ServicePid();
    return m_pid > 0;
}

bool NicotraService::Stop()
{
    if (m_pid <= 0)
        return true;
    const bool ended = StopWebservice(m_pid) == 0;
    m_pid = 0;
    return ended;
}

int ServiceRunningIn(const QString &runtimeDir)
{
    ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
    return ProSelecta2ServicePid();
}

int EndServiceLeftIn(const QString &runtimeDir)
{
    ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
    const int pid = ProSelecta2ServicePid();
    if (pid > 0)
        StopWebservice(pid);
    return pid;
}

} // namespace zolva::test
