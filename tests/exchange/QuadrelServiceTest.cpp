// The order system over a session bus of the test's own: the way out to
// quadrel-standin, its call back into the document's automation object
// (also while our call is pending), the returned project imported with its
// quantities, and the refusals.

#include "platform/AppState.h"
#include "db/TextLookup.h"
#include "exchange/QuadrelProject.h"
#include "exchange/QuadrelService.h"
#include "exchange/TransferFile.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "support/OfferteDatabase.h"
#include "support/TempDir.h"
#include "ui/QuadrelService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace ex = zolva::exchange;
using zolva::test::Engine;
using zolva::test::OfferteDatabase;

namespace {

// Qt keeps connections by name; TearDown needs the same name to close this one.
const QString kBusName = QStringLiteral("zolva-quadrel-test");

class QuadrelServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            // On the build server a missing daemon is a failure, so the tests cannot drop out
            // unnoticed; elsewhere they are skipped.
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << "dbus-daemon is not installed";
            GTEST_SKIP() << "dbus-daemon is not installed: the order-system test needs a session bus";
        }
        ASSERT_TRUE(QFile::exists(Standin())) << qPrintable(Standin());
        zolva::test::UseTestProfile();
        // A text is its id with a T in front, so the tests can tell from a message box which
        // message was chosen.
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        // The daemon prints its address on standard output, where it is read below. Without
        // --nofork it could detach, and m_daemon would no longer be the process to kill.
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted(10000));
        ASSERT_TRUE(m_daemon.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(m_address, kBusName));
        ASSERT_TRUE(m_bus->isConnected());
        // The document's automation object, as the program publishes it.
        ASSERT_TRUE(m_bus->registerService(QStringLiteral("PelvaWin.Application")));
        // Just records the path and whether a test had marked its own call as pending at that
        // moment; importing the project is left to the test.
        m_service = std::make_unique<CQuadrelService>([this](const QString &path) {
            m_accepted << path;
            m_acceptedWhilePending = m_pending;
        });
        ASSERT_TRUE(m_bus->registerObject(QStringLiteral("/Application"), m_service.get(), QDBusConnection::ExportScriptableContents));
        AppState().m_bBusy = false;

        m_db = std::make_unique<OfferteDatabase>(Engine::Sqlite);
        ASSERT_TRUE(m_db->IsReady());
        ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO OFFERTE (CLIENTE, RIFERIMENTO, Anno, Progr) VALUES ('Verdi', 'R-1', 2025, 4)")));
        m_offer.IDOffer = m_db->Value(QStringLiteral("SELECT MAX(IDOffer) FROM OFFERTE")).toInt();
        m_offer.Anno = 2025;
        m_offer.Progr = 4;
        // The rows hold quantities 1 and 2, 3 in all.
        for (int u = 0; u < 2; ++u)
            ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOffer, sigla, NMACCHINE, ESECUZIONE, UUID, POSMACCHINA) "
                                                  "VALUES (?, 'ZV', ?, 1, ?, ?)"),
                                   {m_offer.IDOffer, u + 1, QStringLiteral("uuid-%1").arg(u), u}));
        m_context.folder = m_dir.path();
        m_context.passphrase = QStringLiteral("p");
        m_context.companyCode = 421;
        m_context.userName = QStringLiteral("Anna");
        m_context.today = QDate(2026, 3, 1);
    }
    void TearDown() override
    {
        for (auto &p : m_standins) {
            p->terminate();
            p->waitForFinished(5000);
        }
        m_standins.clear();
        if (m_bus) {
            m_bus->unregisterObject(QStringLiteral("/Application"));
            QDBusConnection::disconnectFromBus(kBusName);
        }
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
        SetTextLookup({});
        AppState().m_bBusy = false;
    }
    static QString Standin() { return QStringLiteral(ZOLVA_BINARY_DIR "/bin/quadrel-standin"); }
    // Starts a stand-in under its own name and waits until it owns it.
    void StartStandin(const QString &name, const QStringList &options = {})
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(Standin(), QStringList{QStringLiteral("--name"), name} + options);
        ASSERT_TRUE(p->waitForStarted(10000));
        // Stored before the wait for the name, so that TearDown ends the process even if the name
        // does not appear in time.
        m_standins.push_back(std::move(p));
        const QDeadlineTimer deadline(10000);
        while (!m_bus->interface()->isServiceRegistered(name).value() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(m_bus->interface()->isServiceRegistered(name).value()) << qPrintable(name);
    }
    // The profile entry QUADRELID names the bus service the export talks to. The result joins the
    // texts of all boxes shown, so comparing it with a single text also proves that no second box
    // came up.
    QString Export(const QString &identity)
    {
        AppState().WriteProfileString(QStringLiteral("Options"), QStringLiteral("QUADRELID"), identity);
        m_boxes.clear();
        ex::RunQuadrelExport(m_offer, m_db->Db(), m_context, *m_bus);
        return m_boxes.texts().join(QLatin1Char('\n'));
    }
    bool WaitAccepted()
    {
        const QDeadlineTimer deadline(10000);
        while (m_accepted.isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return !m_accepted.isEmpty();
    }

    zolva::test::TempDir m_dir;
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_bus;
    std::unique_ptr<CQuadrelService> m_service;
    std::vector<std::unique_ptr<QProcess>> m_standins;
    std::unique_ptr<OfferteDatabase> m_db;
    COffer m_offer;
    ex::TransferContext m_context;
    zolva::platform::MessageRecorder m_boxes;
    QStringList m_accepted;
    // Set by the test around Export; the service's callback copies it into m_acceptedWhilePending,
    // which tells a call during the export from a later one.
    bool m_pending = false;
    bool m_acceptedWhilePending = false;
};

TEST_F(QuadrelServiceTest, ProjectGoesOutAndComesBackAsANewOffer)
{
    StartStandin(QStringLiteral("Test.Quadrel"), {QStringLiteral("--quantity"), QStringLiteral("+1"), QStringLiteral("--extra-set"),
                                                  QStringLiteral("5:Opzioni:K=V")});
    EXPECT_EQ(Export(QStringLiteral("Test.Quadrel")), QStringLiteral("T60350"));
    EXPECT_TRUE(QFile::exists(m_dir.file(QStringLiteral("XML/Anna2025-4.xml"))));
    EXPECT_TRUE(QFile::exists(m_dir.file(QStringLiteral("EXPORT/Anna2025-4.txp"))));
    ASSERT_TRUE(WaitAccepted());

    int opened = -1;
    const QString quadrel = m_dir.file(QStringLiteral("QUADREL"));
    ASSERT_TRUE(ex::ImportQuadrelProjectFile(m_dir.file(QStringLiteral("QUADREL/QUADREL.TXP")), m_accepted[0], m_db->Db(), m_context,
                                             quadrel, [&](int id) { opened = id; }));
    ASSERT_GT(opened, m_offer.IDOffer);
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT SUM(NMACCHINE) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {opened}).toInt(), 5);
    // The returned counts go to every row of their UUID, the sent offer's too.
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT SUM(NMACCHINE) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {m_offer.IDOffer}).toInt(), 5);
    EXPECT_TRUE(QFile::exists(m_dir.file(QStringLiteral("QUADREL/UDFSET2.set"))));
}

TEST_F(QuadrelServiceTest, CallBackServedWhileTheImportIsPending)
{
    StartStandin(QStringLiteral("Test.Early"), {QStringLiteral("--call-back-before-reply")});
    m_pending = true;
    EXPECT_EQ(Export(QStringLiteral("Test.Early")), QStringLiteral("T60350"));
    m_pending = false;
    // No wait here: the call must have arrived before Export returned.
    ASSERT_EQ(m_accepted.size(), 1);
    EXPECT_TRUE(m_acceptedWhilePending);
}

TEST_F(QuadrelServiceTest, RefusalsShowTheirTexts)
{
    StartStandin(QStringLiteral("Test.NoRegister"), {QStringLiteral("--refuse-register")});
    StartStandin(QStringLiteral("Test.Lower"), {QStringLiteral("--status"), QStringLiteral("idle")});
    StartStandin(QStringLiteral("Test.NoImport"), {QStringLiteral("--refuse-import")});
    EXPECT_EQ(Export(QStringLiteral("Test.Nobody")), QStringLiteral("T60340"));
    EXPECT_EQ(Export(QStringLiteral("Test.NoRegister")), QStringLiteral("T60390"));
    // The status "idle" in lower case is refused.
    EXPECT_EQ(Export(QStringLiteral("Test.Lower")), QStringLiteral("T60370"));
    EXPECT_EQ(Export(QStringLiteral("Test.NoImport")), QStringLiteral("T60360"));
    // An offer without rows is not handed over.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM OFFERTE_RIGHE")));
    StartStandin(QStringLiteral("Test.Empty"));
    EXPECT_EQ(Export(QStringLiteral("Test.Empty")), QStringLiteral("T60000"));
    EXPECT_TRUE(m_accepted.isEmpty());
}

} // namespace
