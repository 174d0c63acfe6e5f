#include "platform/AppState.h"

#include "platform/Paths.h"
#include "platform/StartupLog.h"

#include <QDir>
#include <QFileInfo>

bool CAppState::WriteLog(const QString &text) const
{
    if (!m_bAutoTest)
        return false;
    WriteRunLogLine(RunLogFile(), text);
    return true;
}

QString CAppState::InstallationFolder() const
{
    // An empty entry is no folder: libraries would be looked for by bare
    // name. The program starts in its own folder.
    const QString stored = GetProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"));
    if (!stored.isEmpty())
        return zolva::platform::toNativePath(stored);
    const QString cwd = QDir::currentPath().trimmed();
    return zolva::platform::toNativePath(cwd.isEmpty() ? QStringLiteral(".") : cwd);
}

bool CAppState::EnsureFolder(const QString &path)
{
    const QString p = zolva::platform::toNativePath(path);
    if (QFileInfo::exists(p))
        return true;
    return QDir().mkdir(p);
}

namespace {
CAppState *g_appState = nullptr;
} // namespace

void InstallAppState(CAppState &state) { g_appState = &state; }
CAppState &AppState() { return *g_appState; }
