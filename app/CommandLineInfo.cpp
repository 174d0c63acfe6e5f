#include "app/CommandLineInfo.h"

void CCommandLineInfo::ParseParam(const QString &param, bool isFlag, bool isLast)
{
    if (isFlag) {
        auto is = [&](const char *name) { return param.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (is("Register") || is("Regserver"))
            m_nShellCommand = AppRegister;
        else if (is("Unregister") || is("Unregserver"))
            m_nShellCommand = AppUnregister;
        else if (is("Embedding"))
            m_bRunEmbedded = true;
        else if (is("Automation"))
            m_bRunAutomated = true;
    } else if (m_strFileName.isEmpty()) {
        m_strFileName = param;
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    }
    if (isLast)
        m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}

void ParseCommandLine(const QStringList &args, CCommandLineInfo &info)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString p = args[i];
        const bool flag = p.startsWith(QLatin1Char('/')) || p.startsWith(QLatin1Char('-'));
        if (flag)
            p.remove(0, 1);
        info.ParseParam(p, flag, i + 1 == args.size());
    }
}
