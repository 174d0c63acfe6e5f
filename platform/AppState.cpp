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

bool CAppState::EnsureFolder(const QString &path)
{
    const QString p = zolva::platform::toNativePath(path);
    if (QFileInfo::exists(p))
        return true;
    return QDir().mkdir(p);
}
