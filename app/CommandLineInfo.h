#pragma once

// The shell command of the command line, as the framework of the Windows
// program read it: switches start with "/" or "-" and match without regard
// to case; the first other argument is a document to open.

#include <QString>
#include <QStringList>

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, AppRegister, AppUnregister, FileNothing };

    void ParseParam(const QString &param, bool isFlag, bool isLast);

    ShellCommand m_nShellCommand = FileNew;
    bool m_bRunEmbedded = false;  // /Embedding
    bool m_bRunAutomated = false; // /Automation
    bool m_bShowSplash = true;
    QString m_strFileName;
};

void ParseCommandLine(const QStringList &args, CCommandLineInfo &info);
