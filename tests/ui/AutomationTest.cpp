// The automation methods as the order system calls them: from a second
// process on a session bus of the test's own.
#include "model/Offer.h"
#include "model/OrderSystemHooks.h"
#include "support/TempDir.h"
#include "ui/QuadrelService.h"
#include "ui/ZolvaDoc.h"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class AutomationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        m_send = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
        if (daemon.isEmpty() || m_send.isEmpty())
            GTEST_SKIP() << "dbus-daemon or dbus-send is not installed: the automation test needs a session bus";
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted(10000));
        ASSERT_TRUE(m_daemon.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        ASSERT_FALSE(m_address.isEmpty());
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(m_address, QStringLiteral("zolva-automation-test")));
        ASSERT_TRUE(m_bus->isConnected());
        ASSERT_TRUE(m_bus->registerService(QStringLiteral("PelvaWin.Application")));
        m_service = std::make_unique<CQuadrelService>([this](const QString &path) { m_accepted << path; });
        ASSERT_TRUE(m_bus->registerObject(QStringLiteral("/Application"), m_service.get(),
                                          QDBusConnection::ExportScriptableContents));
        AppState().m_bBusy = false;
    }
    void TearDown() override
    {
        if (m_bus) {
            m_bus->unregisterObject(QStringLiteral("/Application"));
            QDBusConnection::disconnectFromBus(QStringLiteral("zolva-automation-test"));
        }
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
        AppState().m_bBusy = false;
    }
    // Calls a method from another process and returns its printed answer.
    QString Call(const QString &method, const QStringList &args = {})
    {
        QProcess client;
        QStringList argv{QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply=literal"),
                         QStringLiteral("--dest=PelvaWin.Application"), QStringLiteral("/Application"),
                         QStringLiteral("PelvaWin.Application.") + method};
        argv << args;
        client.start(m_send, argv);
        // This process answers while the other one waits.
        EXPECT_TRUE(QTest::qWaitFor([&client] { return client.state() == QProcess::NotRunning; }, 20000));
        return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
    }

    QProcess m_daemon;
    QString m_address, m_send;
    std::unique_ptr<QDBusConnection> m_bus;
    std::unique_ptr<CQuadrelService> m_service;
    QStringList m_accepted;
};

} // namespace

TEST_F(AutomationTest, StatusImportAndTestLongFromAnotherProcess)
{
    zolva::test::TempDir dir;
    const QString order = dir.file(QStringLiteral("order.txp"));
    {
        QFile f(order);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PROJECT");
    }
    const QString locked = dir.file(QStringLiteral("locked.txp"));
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PROJECT");
    }
    ::chmod(QFile::encodeName(locked).constData(), 0);
    const QString fifo = dir.file(QStringLiteral("pipe.txp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    EXPECT_EQ(Call(QStringLiteral("GetStatus")), QStringLiteral("IDLE"));
    EXPECT_EQ(Call(QStringLiteral("TestLong")), QStringLiteral("int32 1"));
    // Refused: a folder, a FIFO, a missing file, and (unless root reads
    // anything) an unreadable one; the program stays idle.
    QStringList refused{dir.path(), fifo, dir.file(QStringLiteral("none.txp"))};
    if (::geteuid() != 0)
        refused << locked;
    for (const QString &path : refused) {
        EXPECT_EQ(Call(QStringLiteral("Import"), {QStringLiteral("string:") + path}), QStringLiteral("boolean false")) << qPrintable(path);
        EXPECT_EQ(Call(QStringLiteral("GetStatus")), QStringLiteral("IDLE"));
    }
    EXPECT_TRUE(m_accepted.isEmpty());
    // A good file: accepted, then busy until the import ran; a second Import is refused meanwhile.
    EXPECT_EQ(Call(QStringLiteral("Import"), {QStringLiteral("string:") + order}), QStringLiteral("boolean true"));
    EXPECT_EQ(m_accepted, QStringList{order});
    EXPECT_EQ(Call(QStringLiteral("GetStatus")), QStringLiteral("BUSY"));
    EXPECT_EQ(Call(QStringLiteral("Import"), {QStringLiteral("string:") + order}), QStringLiteral("boolean false"));
    EXPECT_EQ(m_accepted.size(), 1);
}

TEST(Automation, ImportableFiles)
{
    zolva::test::TempDir dir;
    EXPECT_FALSE(IsImportableFile(dir.path()));
    EXPECT_FALSE(IsImportableFile(QString()));
    EXPECT_FALSE(IsImportableFile(QStringLiteral("/dev/null")));
    const QString file = dir.file(QStringLiteral("a.txp"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(IsImportableFile(file));
}

namespace {
bool g_sawOrderImport = false;
QString g_importedPath;
bool FailingImport(COffer &, const QString &, const QString &path)
{
    g_sawOrderImport = AppState().m_bOrderImport;
    g_importedPath = path;
    return false;
}
} // namespace

TEST(Automation, AFailedImportLeavesTheProgramIdle)
{
    CZolvaDoc doc;
    SetQuadrelImporter(&FailingImport);
    AppState().m_bBusy = true;
    doc.m_strImportPath = QStringLiteral("/tmp/order.txp");
    doc.ImportOrderFile();
    EXPECT_TRUE(g_sawOrderImport);
    EXPECT_EQ(g_importedPath, QStringLiteral("/tmp/order.txp"));
    EXPECT_FALSE(AppState().m_bOrderImport);
    EXPECT_FALSE(AppState().m_bBusy);
    // Without an importer nothing is imported, and the program is idle too.
    SetQuadrelImporter(nullptr);
    AppState().m_bBusy = true;
    doc.ImportOrderFile();
    EXPECT_FALSE(AppState().m_bBusy);
}
