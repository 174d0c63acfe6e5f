// The constant tables, the start-up log, the edition texts and the least
// start-up services (cloud, drawing tools, command line).

#include "app/CloudManager.h"
#include "app/CommandLineInfo.h"
#include "platform/ConstantTables.h"
#include "db/EditionStrings.h"
#include "app/SingleDocTemplate.h"
#include "platform/StartupLog.h"
#include "db/TextLookup.h"
#include "app/ZolvaApp.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(ConstantTables, ConnectionDiameters)
{
    EXPECT_DOUBLE_EQ(GetConnectionDiameter(QStringLiteral("128 mm")), 128);
    EXPECT_DOUBLE_EQ(GetConnectionDiameter(QStringLiteral("1")), 33.7);
    EXPECT_DOUBLE_EQ(GetConnectionDiameter(QStringLiteral("   1 1/2")), 48.3);
    EXPECT_DOUBLE_EQ(GetConnectionDiameter(QStringLiteral("DN125")), 141.3);
    EXPECT_DOUBLE_EQ(GetConnectionDiameter(QStringLiteral("1 ")), -1);
    EXPECT_DOUBLE_EQ(GetConnectionDiameter(QStringLiteral("dn10")), -1);
    EXPECT_STREQ(OfferChildTables.front().table, "OFFERTE_RIGHE");
    EXPECT_STREQ(OfferChildTables.back().table, "EXTRA_PREZZI_REGOLAZIONE");
    EXPECT_STREQ(OfferChildTables[2].keyColumn, "idofferrighe");
}

TEST(StartupLog, MarksReachOnlyAnOpenLogOfAnF9Run)
{
    zolva::test::TempDir dir;
    std::uint32_t now = 5000;
    SetTickSource([&] { return now; });
    ResetRunLogClock();
    CZolvaApp app;
    app.m_bAutoTest = false;
    EXPECT_FALSE(app.WriteLog(QStringLiteral("outside")));
    app.m_bAutoTest = true;
    EXPECT_TRUE(app.WriteLog(QStringLiteral("lost: no log yet")));
    const QString path = dir.file(QStringLiteral("MIRTEN.log"));
    ASSERT_TRUE(OpenRunLog(path));
    EXPECT_TRUE(app.WriteLog(QStringLiteral("Avvio F9")));
    now += 1234;
    WriteRunLogLine(RunLogFile(), QStringLiteral("a\tb"));
    CloseRunLog();
    app.m_bAutoTest = false;
    SetTickSource({});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("0\tAvvio F9\n1234\ta\tb\n"));
}

TEST(EditionStrings, WindowTitle)
{
    SetTextLookup([](int id) { return id == 25010 ? QStringLiteral("Progettazione UTA") : QString(); });
    EXPECT_EQ(MainFrameTitle(1), QStringLiteral("Mirten - Progettazione UTA"));
    EXPECT_EQ(MainFrameTitle(7), QStringLiteral("Torvane - Progettazione UTA"));
    SetTextLookup({});
    EXPECT_EQ(MainFrameTitle(2), QStringLiteral("Ambrida - "));
}

TEST(CloudManager, OnlyTheNoCloudFlagKeepsItAway)
{
    CCloudManager cloud;
    EXPECT_FALSE(cloud.Connect(QString(), true, 0));
    EXPECT_EQ(cloud.ConnectAttempts(), 0);
    EXPECT_FALSE(cloud.Connect(QString(), false, 0)); // no cloud client in this build
    EXPECT_EQ(cloud.ConnectAttempts(), 1);
}

TEST(CommandLine, SwitchesAndDocument)
{
    struct Case {
        QStringList args;
        CCommandLineInfo::ShellCommand command;
        bool embedded, automated;
        const char *file;
    };
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, false, false, ""},
        {{QStringLiteral("/Register")}, CCommandLineInfo::AppRegister, false, false, ""},
        {{QStringLiteral("-regserver")}, CCommandLineInfo::AppRegister, false, false, ""},
        {{QStringLiteral("/UNREGISTER")}, CCommandLineInfo::AppUnregister, false, false, ""},
        {{QStringLiteral("-Embedding")}, CCommandLineInfo::FileNew, true, false, ""},
        {{QStringLiteral("/Automation")}, CCommandLineInfo::FileNew, false, true, ""},
        {{QStringLiteral("offer.txp"), QStringLiteral("other")}, CCommandLineInfo::FileOpen, false, false, "offer.txp"},
    };
    for (const Case &c : cases) {
        CCommandLineInfo info;
        ParseCommandLine(c.args, info);
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded);
        EXPECT_EQ(info.m_bRunAutomated, c.automated);
        EXPECT_EQ(info.m_strFileName, QString::fromLatin1(c.file));
        EXPECT_EQ(info.m_bShowSplash, c.args.isEmpty() || !(c.embedded || c.automated));
    }
    const CSingleDocTemplate t(128, QStringLiteral("CZolvaDoc"), QStringLiteral("CMainFrame"), QStringLiteral("CZolvaView"));
    EXPECT_EQ(t.GetDocString(CSingleDocTemplate::windowTitle), QStringLiteral("PelvaWin"));
    EXPECT_EQ(t.GetDocString(CSingleDocTemplate::docName), QString());
    EXPECT_EQ(t.GetDocString(CSingleDocTemplate::regFileTypeId), QStringLiteral("PelvaWin.Application"));
}

TEST(ZolvaApp, WorkFoldersAndEnsureFolder)
{
    zolva::test::TempDir dir;
    CZolvaApp app;
    const QString doc = dir.file(QStringLiteral("Docs"));
    app.CreateWorkFolders(doc);
    EXPECT_TRUE(QFileInfo(doc + QStringLiteral("/REQUEST")).isDir());
    EXPECT_TRUE(QFileInfo(doc + QStringLiteral("/EXPORT")).isDir());
    // One level only, and a file of that name counts as there.
    EXPECT_FALSE(CZolvaApp::EnsureFolder(dir.file(QStringLiteral("a/b"))));
    QFile f(dir.file(QStringLiteral("plain")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(CZolvaApp::EnsureFolder(f.fileName()));
    EXPECT_TRUE(QFileInfo(f.fileName()).isFile());
}
