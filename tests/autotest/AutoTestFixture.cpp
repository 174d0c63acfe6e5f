/*
 * Gives each test an installation of its own: a working folder with a link to a fresh test
 * database, and a set folder where the base fixture's offers database appears under the set's file
 * name. Units saved by SaveUnit go into that offers database and are therefore part of the set.
 * The request and environment built here point a run at both, and the query helpers read back what
 * it wrote through m_test, the session that SetUp opens last of all connections.
 */
#include "AutoTestFixture.h"

#include "autotest/TestDatabase.h"
#include "model/Offer.h"
#include "platform/OfferDialogs.h"
#include "support/PgServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>

#include <atomic>

namespace zolva::test {

void AutoTestFixture::SetUp()
{
    OfferteTest::SetUp();
    // A fatal failure or skip in the base SetUp only returns from that function, so it is asked
    // for here before m_db is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    // The test database and its link: an empty SQLite file, or a fresh
    // database on the shared PostgreSQL server.
    m_linkPath = m_work.file(QStringLiteral("testDB.udl"));
    QByteArray connection = "; the test database\nDriver=QSQLITE;Database=archivi_test.db\n";
    if (m_testDbOnPostgres) {
        PgServer &pg = PgServer::Shared();
        ZOLVA_REQUIRE_PG_SERVER(pg);
        // Process id and counter together keep names apart between tests of one process and
        // between processes on one server: testdb_4711_0, then testdb_4711_1.
        static std::atomic<int> counter{0};
        const QString name = QStringLiteral("testdb_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetch_add(1));
        QString error;
        ASSERT_TRUE(pg.CreateDatabase(name, &error)) << qPrintable(error);
        connection = pg.ConnectionString(name).toUtf8() + "\n";
    } else {
        const QString name = QStringLiteral("autotest-create");
        {
            // The inner scope destroys the handle first; Qt warns when removeDatabase finds a
            // connection still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_work.file(QStringLiteral("archivi_test.db")));
            ASSERT_TRUE(db.open());
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    QFile link(m_linkPath);
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    link.write(connection);
    // Closing flushes the buffered text, which must be on disk before the link is read.
    link.close();
    ASSERT_TRUE(zolva::autotest::OpenTestDatabase(m_linkPath, m_testSource, m_test));
    QString error;
    ASSERT_TRUE(zolva::autotest::CreateTestSchema(m_test, &error)) << qPrintable(error);

    // The test set: this test's offers database under the set's file name.
    m_setFolder = m_work.file(QStringLiteral("set"));
    ASSERT_TRUE(QDir().mkpath(m_setFolder));
    // A link and not a copy: what tests later save or change through m_db shows up in the set.
    ASSERT_TRUE(QFile::link(m_db->Path(), m_setFolder + QStringLiteral("/offertetest.mdb")));
    ASSERT_TRUE(m_db->Exec(QStringLiteral("ALTER TABLE OFFERTE_RIGHE ADD COLUMN ESCLUDIF9 INTEGER")));
}

void AutoTestFixture::TearDown()
{
    m_saving.reset();
    m_test.ReleaseSession();
    m_testSource.Release();
    OfferteTest::TearDown();
}

int AutoTestFixture::SaveUnit(std::initializer_list<UnitPart> parts, const QString &sigla, bool newOffer)
{
    if (newOffer || !m_saving)
        m_saving = std::make_unique<COffer>();
    COffer &o = *m_saving;
    // With newOffer false the same COffer is used again and still holds the sections of the unit
    // before.
    o.DeleteAllSections();
    EXPECT_TRUE(BuildTestUnit(o, parts));
    o.ESECUZIONE = 1;
    o.sigla = sigla;
    o.RIFERIMENTO = QStringLiteral("AHU-%1").arg(sigla);
    o.Portata = 5000;
    o.Portatarip = 4000;
    o.ApplySaveChoice(newOffer ? zolva::platform::OfferSaveChoice::NewOffer
                               : zolva::platform::OfferSaveChoice::NewUnitInOffer);
    EXPECT_TRUE(o.SaveOffer(nullptr)) << qPrintable(boxes());
    m_lastOffer = o.IDOffer;
    return o.IDOfferRighe;
}

zolva::autotest::AutoTestEnvironment AutoTestFixture::Env() const
{
    zolva::autotest::AutoTestEnvironment env;
    env.workingFolder = m_work.path();
    env.company = 421;
    env.companyCode = QStringLiteral("421");
    env.version = QStringLiteral("Rel. test");
    env.libraryVersion = [](int group) { return QStringLiteral("V%1").arg(group); };
    // The lambda keeps a bare pointer to m_log, so the environment must not outlive the fixture.
    auto *log = const_cast<std::vector<QString> *>(&m_log);
    env.log = [log](const QString &text) { log->push_back(text); };
    return env;
}

AutoTestRequest AutoTestFixture::WholeSetRequest() const
{
    AutoTestRequest r;
    r.bSaveResults = true;
    r.bVerify = true;
    // Equal bounds make the velocity sweep a single step.
    r.dSpeedMin = r.dSpeedMax = 2.5;
    r.nOfferFrom = r.nUnitId = r.nOfferTo = 0;
    r.strTestDbPath = m_setFolder;
    return r;
}

QVariant AutoTestFixture::TestValue(const QString &sql, const QVariantList &params)
{
    CDynamicCommand cmd;
    QSqlError e;
    if (!m_test.QueryQuietly(cmd, sql, params, &e)) {
        ADD_FAILURE() << qPrintable(sql) << ": " << qPrintable(e.text());
        return {};
    }
    // GetValue counts columns from 1. A NULL value and an absent row both come back as a null
    // QVariant.
    return cmd.IsEOF() ? QVariant() : cmd.GetValue(1);
}

int AutoTestFixture::TestCount(const QString &table, const QString &where, const QVariantList &params)
{
    return TestValue(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                     params)
        .toInt();
}

bool AutoTestFixture::TestExec(const QString &sql, const QVariantList &params)
{
    const bool ok = m_test.Execute(sql, params);
    EXPECT_TRUE(ok) << qPrintable(sql);
    return ok;
}

} // namespace zolva::test
