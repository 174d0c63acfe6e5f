// zolva_regression: the stored test set's tool beside the program.
//
//   zolva_regression                 the regression check (Google Test): a test
//                                    installation made from the demo one runs
//                                    "Zolva /F9" and must find no changed figure
//   zolva_regression accept <file>   runs the set and writes its results as the
//                                    new reference test (data/regression/reference.sql)
//   zolva_regression make-set <file> builds the offers of the set anew in the
//                                    demo catalogue and writes them as SQL
//                                    (data/regression/testset.sql)
//
// The reference changes only by `accept`, a deliberate act: CI never runs it.

#include "autotest/HeadlessAutoTestHost.h"
#include "pricing/SectionPriceItems.h"
#include "autotest/RegressionSet.h"
#include "autotest/TestComparison.h"
#include "autotest/TestDatabase.h"
#include "exchange/TransferFile.h"
#include "app/ZolvaApp.h"
#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/SectionTypes.h"
#include "model/UnitRelayout.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentMandata.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/KindRegistration.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/OfferDialogs.h"
#include "support/HeadlessBuild.h"
#include "support/NicotraService.h"
#include "support/StartupInstallation.h"
#include "pricing/PriceSheet.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace zolva::test;

namespace {

// Drives the program from outside: it makes a temporary installation, starts "Zolva /F9" or this
// same binary as a child process in it, and then judges the run by its exit code, its log and the
// rows it left in the test database. The fixture notes the id of the stored reference test before
// a run, takes the highest id afterwards as the run's own, and lets CompareTests set the two
// against each other. The stored set and the reference are altered only in the installation's
// copies. The two command modes reuse these pieces and write an SQL file, and the child modes do
// work that needs the program's own open databases.
const QString kDemo = QStringLiteral(ZOLVA_DEMO_DIR);

// ---- the installation of one run ------------------------------------------

// The demo edition with its test database (the reference loaded), its data
// link and the stored test set; its runs start the Nicotra-Gebhardt service.
void PrepareInstallation(StartupInstallation &inst)
{
    // QFile::copy does not overwrite, so a target is removed before it is copied. A copy also
    // takes over the permissions of its source, so the set and the test database are made writable
    // for the owner: tests alter the set, and each run adds its test to TESTDB.MDB.
    inst.useDemoEdition();
    const QString to = inst.folder();
    QDir().mkpath(to + QStringLiteral("/regression"));
    QFile::remove(to + QStringLiteral("/testDB.udl"));
    QFile::copy(kDemo + QStringLiteral("/testDB.udl"), to + QStringLiteral("/testDB.udl"));
    QFile::remove(to + QStringLiteral("/regression/offertetest.mdb"));
    QFile::copy(kDemo + QStringLiteral("/regression/offertetest.mdb"), to + QStringLiteral("/regression/offertetest.mdb"));
    QFile::setPermissions(to + QStringLiteral("/regression/offertetest.mdb"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(to + QStringLiteral("/archivi/TESTDB.MDB"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A fatal assertion leaves only this function, not its caller. The fan service is then not set
    // up, and SetUp has to look at HasFatalFailure() before it goes on.
    ASSERT_TRUE(AddFanMakers(to));
    StartFanServiceWithTheRun(inst);
}

// What RunF9 reports of one finished run. The exit code starts at -1, so a value that was never
// filled in does not read as success.
struct F9Run {
    int exitCode = -1;
    bool crashed = false;
    QString err;
    int serviceLeft = 0; // the pid of a fan service the run left running (ended since)
};

F9Run RunF9(const StartupInstallation &inst)
{
    // Starts the demo's executable with the installation as working directory and environment,
    // waits for its end and collects what it left. The environment is read here, so a variable a
    // test sets on the installation must be set before this call.
    QProcess p;
    p.setProcessEnvironment(inst.environment());
    p.setWorkingDirectory(inst.folder());
    p.start(kDemo + QStringLiteral("/Zolva"), {QStringLiteral("/F9")});
    // The child gets end of file on its standard input, so it cannot wait for input that never
    // comes.
    p.closeWriteChannel();
    F9Run r;
    // The limit is five minutes (300000 ms). A run past it is killed, and QProcess reports a
    // killed process as CrashExit, so callers see a timeout as `crashed` and need no case of its
    // own for it.
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = p.exitCode();
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.err = QString::fromUtf8(p.readAllStandardError());
    // Looked for only after the program has ended: a service still there is one the run failed to
    // stop. It is ended here so that it does not outlive the test, and its pid is kept so that the
    // test can report it.
    r.serviceLeft = EndServiceLeftIn(inst.runtimeDir());
    return r;
}

// A plain connection on an SQLite file of the installation.
class Sqlite {
public:
    // Qt keeps connections in a global list by name, and adding one under a name in use replaces
    // the earlier one. The counter gives each object its own name, so several files, or one file
    // twice, can be open together.
    explicit Sqlite(const QString &file) : m_name(QStringLiteral("regression-%1").arg(++s_count))
    {
        // The QSqlDatabase handle is local to the constructor and gone when it returns. A handle
        // kept as a member would still be in use when the destructor removes the connection; db()
        // fetches a fresh one by name instead.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        m_ok = db.open();
    }
    // Queries made from db() must be destroyed before this object, since Qt warns of a connection
    // still in use and invalidates its queries. Declaring them after the Sqlite object, as the
    // tests do, gives that order.
    ~Sqlite() { QSqlDatabase::removeDatabase(m_name); }
    bool ok() const { return m_ok; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }
    // Gives the first column of the first row. A failed statement, an empty result and a NULL all
    // become 0 through toInt(), which is why callers check ids with "greater than 0" or "greater
    // than the reference".
    QVariant value(const QString &sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    static inline int s_count = 0;
    QString m_name;
    bool m_ok = false;
};

QString TodayLog(const StartupInstallation &inst)
{
    // The folder is named by day, month and year with leading zeros: on 5 March 2024 it is
    // AUTOF9/05-03-2024. A log that cannot be opened gives an empty string, in which no verdict
    // line is found.
    const QDate d = QDate::currentDate();
    QFile f(inst.folder() + QString::asprintf("/AUTOF9/%02d-%02d-%d/MIRTEN.log", d.day(), d.month(), d.year()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// ---- the check --------------------------------------------------------------

class Regression : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and Google Test then leaves out the test body, so a build
        // without the stored set reports skipped tests, not failed ones.
        if (!QFileInfo(kDemo + QStringLiteral("/regression/offertetest.mdb")).isFile())
            GTEST_SKIP() << "the demo installation holds no test set";
        PrepareInstallation(inst);
        if (HasFatalFailure())
            return;
        testDb = inst.folder() + QStringLiteral("/archivi/TESTDB.MDB");
        // This connection lives only until SetUp returns, so it is closed before a test starts the
        // program on the same file.
        Sqlite db(testDb);
        ASSERT_TRUE(db.ok());
        // The row with STATUS 1 is the reference. Its id is read and not assumed, and it must be
        // known before the run, because a run counts as recorded only when a higher id appears
        // after it.
        reference = db.value(QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND CLIENTE = '421'")).toInt();
        ASSERT_GT(reference, 0) << "the reference test is not loaded";
    }
    // The new test of the run, its verdict and its comparison.
    void Run(bool expectPositive, std::vector<std::pair<int, int>> expectedPairs = {})
    {
        // Runs the set as it now lies in the installation, so a test makes its changes to the set
        // first. The fatal checks stand first because the later ones mean nothing without a
        // finished run; each of them returns from Run, not from the calling test.
        const F9Run r = RunF9(inst);
        ASSERT_FALSE(r.crashed) << qPrintable(r.err);
        ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
        EXPECT_EQ(r.serviceLeft, 0) << "the run left its fan service running";
        Sqlite db(testDb);
        ASSERT_TRUE(db.ok());
        const int current = db.value(QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN]")).toInt();
        // With a reference of id 1 the run's test must be 2 or more. If the highest id is still
        // the reference's, the run recorded nothing, and its error output is shown as the likely
        // reason.
        ASSERT_GT(current, reference) << qPrintable(r.err);
        EXPECT_EQ(db.value(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = %1").arg(current)).toInt(),
                  expectPositive ? 1 : 0);
        // The log table must hold exactly one row. That also makes the unfiltered reads below
        // unambiguous, as they take the first row they get.
        EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM [LOG F9]")).toInt(), 1);
        // The run must have covered as many units as the reference holds, and its log must name
        // the two tests that are compared below.
        EXPECT_EQ(db.value(QStringLiteral("SELECT NUNIT FROM [LOG F9]")).toInt(),
                  db.value(QStringLiteral("SELECT NUNITVALIDO FROM [LOG F9]")).toInt());
        EXPECT_EQ(db.value(QStringLiteral("SELECT IDVALIDO FROM [LOG F9]")).toInt(), reference);
        EXPECT_EQ(db.value(QStringLiteral("SELECT IDCORRENTE FROM [LOG F9]")).toInt(), current);

        // The comparison goes through the program's own classes and the installation's data link,
        // not through the plain connection above, so opening the test database by its link is
        // exercised too.
        CDataSource source;
        CDBOfferte session;
        ASSERT_TRUE(zolva::autotest::OpenTestDatabase(inst.folder() + QStringLiteral("/testDB.udl"), source, session));
        const auto cmp = zolva::autotest::CompareTests(session, reference, current);
        ASSERT_TRUE(cmp);
        std::vector<std::pair<int, int>> pairs;
        // The pairs keep the order of the comparison and are held against the expected list as
        // vectors, so an extra unit, a missing one or a different order fails. Where no change is
        // expected, each differing unit is also reported with its columns, which the pair alone
        // would not tell.
        for (const auto &d : cmp->differing) {
            pairs.emplace_back(d.offerId, d.unitRowId);
            if (expectPositive)
                ADD_FAILURE() << "offer " << d.offerId << " unit " << d.unitRowId << " changed: "
                              << qPrintable(QStringList(d.columns.begin(), d.columns.end()).join(QStringLiteral(", ")));
        }
        EXPECT_EQ(pairs, expectedPairs);
        EXPECT_TRUE(cmp->missing.empty());
        // The session is released before the data source it was opened on.
        session.ReleaseSession();
        source.Release();
        const QString log = TodayLog(inst);
        // The two lines are checked against each other: one verdict must be in the log and the
        // other must not, so a log with both or with neither fails.
        EXPECT_EQ(log.contains(QStringLiteral("\tTest ok.")), expectPositive) << qPrintable(log);
        EXPECT_EQ(log.contains(QStringLiteral("\tTest fallito")), !expectPositive) << qPrintable(log);
    }
    StartupInstallation inst;
    QString testDb;
    int reference = 0;
};

TEST_F(Regression, TheStoredSetRecalculatesToTheReference) { Run(true); }

// Shows that the check can fail at all. The first section of the first unit in the run gets
// LENCUSTOM 2500 in the installation's set, and Run must then find a negative verdict and that one
// unit as the only difference.
TEST_F(Regression, AnAlteredUnitFailsTheTestAndIsNamed)
{
    // One accessory of one section of the first unit takes another value of
    // its catalogue.
    Sqlite set(inst.folder() + QStringLiteral("/regression/offertetest.mdb"));
    ASSERT_TRUE(set.ok());
    QSqlQuery pick(set.db());
    // The test for NULL is needed: in SQL `NULL <> 1` is not true, so without it the units whose
    // ESCLUDIF9 was never filled would be left out.
    ASSERT_TRUE(pick.exec(QStringLiteral(
        "SELECT r.IDOffer, r.IDOfferRighe FROM OFFERTE_RIGHE r WHERE (r.ESCLUDIF9 IS NULL OR r.ESCLUDIF9 <> 1) "
        "ORDER BY r.IDOfferRighe")));
    ASSERT_TRUE(pick.next());
    const int offer = pick.value(0).toInt(), unit = pick.value(1).toInt();
    // An unfinished SELECT keeps a read lock on the SQLite file. It is finished before the file is
    // changed and handed to another process, and the same is done with the UPDATE below.
    pick.finish();
    QSqlQuery alter(set.db());
    // The unit's first section is built 1000 mm longer than its kind wants.
    ASSERT_TRUE(alter.exec(QStringLiteral("UPDATE OFFERTA_SEZIONI SET LENCUSTOM = 2500 WHERE IDSezOfferta = (SELECT "
                                          "MIN(IDSezOfferta) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = %1)")
                               .arg(unit)));
    // Exactly one row must have changed. MIN over a unit without sections is NULL and matches
    // nothing, and the run over an unaltered set would then fail this test for a misleading
    // reason.
    ASSERT_EQ(alter.numRowsAffected(), 1);
    alter.finish();
    Run(false, {{offer, unit}});
}

// Does not use Run(), which wants an exact list of differing units. Here one unit can hold altered
// sections of several kinds, and units beyond the altered ones may differ too, so the test asks
// only that each altered unit is among those named.
TEST_F(Regression, OneFigureOfEachSectionKindAlteredIsFoundAndCoded)
{
    // The first section of every kind in the run is built to a length of
    // its own (LENCUSTOM), all in one run: the run must fail, name every
    // unit so altered, and code each altered section's length.
    Sqlite set(inst.folder() + QStringLiteral("/regression/offertetest.mdb"));
    ASSERT_TRUE(set.ok());
    struct Altered {
        int offer, unit, type;
    };
    // Holds one entry for each kind, filled together with firstOfKind: the map gives the section
    // row to change, this list the offer, unit and kind to look up in the results after the run.
    std::vector<Altered> altered;
    {
        QSqlQuery q(set.db());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "SELECT s.IDSezOfferta, s.IDSezione, s.IDOfferRighe, r.IDOffer FROM OFFERTA_SEZIONI s JOIN OFFERTE_RIGHE r "
            "ON r.IDOfferRighe = s.IDOfferRighe WHERE (r.ESCLUDIF9 IS NULL OR r.ESCLUDIF9 <> 1) AND (s.Crea IS NULL OR "
            "s.Crea = 0) AND s.IDSezione NOT IN (25, 31) ORDER BY s.IDSezOfferta")));
        // emplace() inserts only a kind not yet present and says so in `second`. With rows ordered
        // by section id, sections 10 and 11 of the same kind give one entry, for 10, and the
        // second row is passed over.
        std::map<int, int> firstOfKind;
        while (q.next())
            if (firstOfKind.emplace(q.value(1).toInt(), q.value(0).toInt()).second)
                altered.push_back({q.value(3).toInt(), q.value(2).toInt(), q.value(1).toInt()});
        q.finish();
        // Guards the test's reach: with a set that had lost kinds, the loop below would pass
        // having checked little.
        ASSERT_GE(altered.size(), 20u) << "the set covers fewer kinds than it should";
        // A coil's length follows its rating: its inlet air is 3 K warmer
        // (a heating coil's 15 K colder, the heater's model the next one, a
        // run-around coil two rows fewer) instead. The DX and steam coils
        // take their inlet from the coil before them: they are asked for
        // another outlet (2 K less cooling, 10 K more heating), in their
        // request as stored (hundredths) and their outlet alike.
        const std::map<int, QString> coilRows{{SECT_DX_COIL, QStringLiteral("SEZIONE_BATTERIEEVAP SET Tgout = Tgout + 2, "
                                                                            "VALORE43 = VALORE43 + 200")},
                                              {SECT_CONDENSER_COIL, QStringLiteral("SEZIONE_BATTERIECOND SET Tgout = Tgout + 10, "
                                                                                   "VALORE38 = VALORE38 + 1000")},
                                              {SECT_COOLING_COIL, QStringLiteral("SEZIONE_BATTERIE SET Tgin = Tgin + 3")},
                                              {SECT_HEATING_COIL, QStringLiteral("SEZIONE_BATTERIE SET Tgin = Tgin - 15")},
                                              {SECT_ELECTRIC_HEATER, QStringLiteral("SEZIONE_BATTELETTRICA SET IdBatteria = IdBatteria + 1")},
                                              {SECT_RECOVERY_COIL, QStringLiteral("SEZIONE_BATTERIERECUPERO SET Ranghi = Ranghi - 2")}};
        QSqlQuery alter(set.db());
        for (const auto &[kind, section] : firstOfKind) {
            const auto coil = coilRows.find(kind);
            // Both forms leave one placeholder for the section id. In the coil form the first
            // arg() fills %1 with the table text, and %2 is then the lowest one left, so
            // sql.arg(section) below works for either.
            const QString sql = coil == coilRows.end()
                                    ? QStringLiteral("UPDATE OFFERTA_SEZIONI SET LENCUSTOM = 2500 WHERE IDSezOfferta = %1")
                                    : QStringLiteral("UPDATE %1 WHERE IDSezOfferta = %2").arg(coil->second);
            ASSERT_TRUE(alter.exec(sql.arg(section))) << qPrintable(alter.lastError().text());
            // A section without a row in its detail table would change nothing, and the missing
            // difference would look like a fault of the comparison. The kind is printed to tell
            // which statement missed.
            ASSERT_EQ(alter.numRowsAffected(), 1) << kind;
        }
    }
    const F9Run r = RunF9(inst);
    ASSERT_FALSE(r.crashed) << qPrintable(r.err);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    Sqlite db(testDb);
    ASSERT_TRUE(db.ok());
    const int current = db.value(QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN]")).toInt();
    ASSERT_GT(current, reference);
    EXPECT_EQ(db.value(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = %1").arg(current)).toInt(), 0);
    EXPECT_TRUE(TodayLog(inst).contains(QStringLiteral("\tTest fallito")));

    CDataSource source;
    CDBOfferte session;
    ASSERT_TRUE(zolva::autotest::OpenTestDatabase(inst.folder() + QStringLiteral("/testDB.udl"), source, session));
    const auto cmp = zolva::autotest::CompareTests(session, reference, current);
    // Released before the result is checked, so that a failed assertion does not return with the
    // session and source still open. The result is used after this, and Run() does its releasing
    // only at its end.
    session.ReleaseSession();
    source.Release();
    ASSERT_TRUE(cmp);
    // A set, because here neither the order nor the number of the differing units matters, only
    // whether an altered one is among them.
    std::set<std::pair<int, int>> named;
    for (const auto &d : cmp->differing)
        named.emplace(d.offerId, d.unitRowId);
    // Each altered section: a figure of its row in the new test differs
    // from the reference's, and the grid's code for the cell says by how
    // much (the length of the sections built to 2500 mm).
    const auto figure = [&](int test, const Altered &a, const char *column) {
        // Reads one figure of the first section, by PROGR, of the given kind in the unit, from
        // either test. Sections are found by kind and not by row id, since the rows of two tests
        // have ids of their own.
        return db.value(QStringLiteral("SELECT s.%1 FROM [TEST ROWS - SEZIONI] s JOIN [TEST ROWS] t ON t.IDTESTROW = "
                                       "s.IDTESTROW WHERE t.IDTEST = %2 AND t.IDOFFER = %3 AND t.IDRIGAOFFER = %4 AND "
                                       "s.IDSEZ = %5 ORDER BY s.PROGR LIMIT 1")
                            .arg(QLatin1String(column))
                            .arg(test)
                            .arg(a.offer)
                            .arg(a.unit)
                            .arg(a.type));
    };
    for (const Altered &a : altered) {
        // Adds the kind and unit to the message of a failure inside the loop body, where the bare
        // numbers would not tell which alteration was missed.
        SCOPED_TRACE(QStringLiteral("kind %1 of unit %2").arg(a.type).arg(a.unit).toStdString());
        EXPECT_TRUE(named.count({a.offer, a.unit}));
        // One coded figure of the three is enough, because not every change shows in each of them.
        // A section or column that cannot be read in either test is a fatal failure, as a missing
        // value would otherwise count as 0 and look like a difference.
        bool coded = false;
        for (const char *column : {"LEN", "PREZZO", "PESO"}) {
            const QVariant was = figure(reference, a, column), now = figure(current, a, column);
            ASSERT_TRUE(was.isValid() && now.isValid()) << column;
            coded = coded || zolva::autotest::DifferenceCode(was.toDouble(), now.toDouble()).has_value();
            // Only the kinds outside IsCoilType must come out at 2500 mm. Coils were altered
            // through their rating, and their length follows from that.
            if (!IsCoilType(a.type) && QLatin1String(column) == QLatin1String("LEN")) {
                EXPECT_EQ(now.toInt(), 2500);
            }
        }
        EXPECT_TRUE(coded);
    }
}

// ---- store and restore -------------------------------------------------------

// Each unit of the set as the run evaluates it (loaded from the set,
// recalculated and priced), saved as a new offer into the installation's
// offers database, emptied first. The units of one stored offer stay in one
// offer. Each saved offer is then exported to its transfer file and
// imported again; the run is to go over the imported ones. The database is
// written to `out`, and `out`.map gives for each stored unit the ids of the
// imported offer and unit.
int RestoreSet(const QString &out)
{
    // Runs in the child process that the restore test starts. It returns 1 on the first failure,
    // with a line on standard error where a particular offer or unit is to blame, and the parent
    // shows that output when the exit code is not 0.
    CDatabaseHolders *h = ActiveDatabases();
    if (!h || !h->m_dbOfferte.IsOpen())
        return 1;
    QSqlDatabase offers = h->m_dbOfferte.Session(); // emptied by the child's start
    // Relative to the working directory, which the parent test sets to the installation's folder.
    const QString setFile = QDir::currentPath() + QStringLiteral("/regression/offertetest.mdb");
    CDataSource setSource;
    if (!OpenDataSource(setFile, setSource, QStringLiteral("Microsoft.JET.OLEDB.4.0"), QString()))
        return 1;
    CDBOfferte &testOffers = h->m_dbOfferteTest;
    // The program's own test connection is turned to the stored set: what it held is released
    // first, then it is opened on the set's source.
    testOffers.ReleaseSession();
    if (!testOffers.Open(setSource))
        return 1;
    // The whole list is read before the first unit is loaded, so no query stays open on the
    // session while it is used for loading. The order by offer keeps the units of one offer next
    // to each other, which the saving below depends on.
    std::vector<std::pair<int, int>> units;
    {
        QSqlQuery q(testOffers.Session());
        if (!q.exec(QStringLiteral("SELECT IDOffer, IDOfferRighe FROM OFFERTE_RIGHE WHERE ESCLUDIF9 IS NULL OR "
                                   "ESCLUDIF9 <> 1 ORDER BY IDOffer, IDOfferRighe")))
            return 1;
        while (q.next())
            units.emplace_back(q.value(0).toInt(), q.value(1).toInt());
    }
    QFile map(out + QStringLiteral(".map"));
    // A set without units is an error here; otherwise an empty result would be handed on as a
    // restored set.
    if (units.empty() || !map.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream ids(&map);
    HeadlessAutoTestHost host;
    COffer &o = host.Offer();
    int storedOffer = -1, restoredOffer = -1;
    std::vector<std::array<int, 4>> saved; // stored offer, stored unit, saved offer, saved unit
    for (const auto &[offerId, rowId] : units) {
        // One host and its offer object serve all units, so each turn starts by resetting the unit
        // the turn before left in it.
        o.ResetUnit(false);
        // m_bUseTestDb stays on for both opening and reloading, as both read the stored set, and
        // goes off before anything is saved, as the unit is to go to the offers database.
        // m_bTestRunning is on only while the offer is opened.
        o.m_bUseTestDb = 1;
        o.m_bTestRunning = 1;
        const bool opened = o.OpenOffer(offerId, rowId);
        o.m_bTestRunning = 0;
        // The unit rows that opening the offer brought in are dropped before the reload, so what
        // is saved later comes from this one unit.
        o.m_arrRigheOfferta.clear();
        const bool loaded = opened && host.ReloadUnit();
        o.m_bUseTestDb = 0;
        if (!loaded) {
            std::fprintf(stderr, "offer %d unit %d: not loaded%s\n", offerId, rowId, opened ? "" : " (not opened)");
            for (int type : o.m_arrUnloadedSectionTypes)
                std::fprintf(stderr, "  a section of type %d did not load\n", type);
            return 1;
        }
        // The fan views are notified before the recalculation, a second time only when PosRipresa
        // is set. The price sheet comes last because it prices the sections as recalculated.
        host.NotifyFanViewsAt(99);
        if (o.PosRipresa != -1)
            host.NotifyFanViewsAt(-1);
        host.RecalcUnit();
        zolva::pricing::CalcPriceSheet(o, true, nullptr);
        // Only the previous unit's offer is compared. For stored units (7,1), (7,2), (9,3) the
        // first is saved as a new offer, the second goes into that offer through restoredOffer,
        // and the third starts another. IDOffer must be set before the save choice is applied and
        // the unit saved.
        const bool sameOffer = offerId == storedOffer;
        o.IDOffer = sameOffer ? restoredOffer : -1;
        o.ApplySaveChoice(sameOffer ? zolva::platform::OfferSaveChoice::NewUnitInOffer
                                    : zolva::platform::OfferSaveChoice::NewOffer);
        if (!o.SaveOffer(nullptr)) {
            std::fprintf(stderr, "offer %d unit %d: not saved\n", offerId, rowId);
            return 1;
        }
        // The ids are read after SaveOffer, since a unit saved as a new offer went in with IDOffer
        // -1 and has its real id only now.
        storedOffer = offerId;
        restoredOffer = o.IDOffer;
        saved.push_back({offerId, rowId, o.IDOffer, o.IDOfferRighe});
    }
    testOffers.ReleaseSession();
    setSource.Release();

    // Each saved offer once more through its transfer file: the run is over
    // the imported offers, the saved ones kept out of it.
    const auto unitsOf = [&](int offer) {
        // Ordered by position in the offer and then by id. The export and import give rows new
        // ids, so position is what lets the units before and after be paired one by one.
        std::vector<int> rows;
        QSqlQuery q(offers);
        q.prepare(QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY POSMACCHINA, "
                                 "IDOfferRighe"));
        q.addBindValue(offer);
        if (q.exec())
            while (q.next())
                rows.push_back(q.value(0).toInt());
        return rows;
    };
    {
        // Every saved unit is first marked as excluded, and each imported offer has its mark
        // cleared further down. The run over this database therefore takes the imported units and
        // passes over the saved ones they came from.
        QSqlQuery q(offers);
        if (!q.exec(QStringLiteral("ALTER TABLE OFFERTE_RIGHE ADD COLUMN ESCLUDIF9 INTEGER"))
            || !q.exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET ESCLUDIF9 = 1")))
            return 1;
    }
    zolva::exchange::TransferContext context = zolva::exchange::ProgramTransferContext();
    context.silent = true;
    std::map<int, std::map<int, int>> imported; // saved offer: saved unit -> imported unit
    std::map<int, int> importedOffer;
    // Raised before each use, so the first imported offer gets number 9001.
    int number = 9000;
    for (const auto &u : saved) {
        // A transfer file carries a whole offer, while `saved` has an entry for each unit. The
        // first unit of an offer does the work and the others are skipped.
        if (importedOffer.count(u[2]))
            continue;
        // The export reads the offer from the database; year and number
        // only name its file.
        COffer holder;
        holder.IDOffer = u[2];
        holder.Anno = 2000;
        holder.Progr = u[2];
        const QString file = zolva::exchange::ExportOffer(holder, h->m_dbOfferte, context);
        const int id = file.isEmpty() ? -1 : zolva::exchange::ImportOffer(file, ++number, -1, h->m_dbOfferte, context);
        // The two lists must be equally long before they are paired by index: {4, 5} and {9, 10}
        // give 4 to 9 and 5 to 10. A failed import gives an empty list and ends the restore.
        const std::vector<int> before = unitsOf(u[2]), after = id < 0 ? std::vector<int>{} : unitsOf(id);
        if (id < 0 || before.size() != after.size()) {
            std::fprintf(stderr, "offer %d: not carried through its transfer file\n", u[2]);
            return 1;
        }
        importedOffer[u[2]] = id;
        for (std::size_t i = 0; i < before.size(); ++i)
            imported[u[2]][before[i]] = after[i];
        QSqlQuery q(offers);
        // The imported rows are set to NULL whatever mark they came in with.
        q.prepare(QStringLiteral("UPDATE OFFERTE_RIGHE SET ESCLUDIF9 = NULL WHERE IDOffer = ?"));
        q.addBindValue(id);
        if (!q.exec())
            return 1;
    }
    // Each line chains both steps, from stored to saved and from saved to imported: "7 2 12 31"
    // says that unit 2 of offer 7 is now unit 31 of offer 12. Written only when every offer has
    // come through.
    for (const auto &u : saved)
        ids << u[0] << ' ' << u[1] << ' ' << importedOffer[u[2]] << ' ' << imported[u[2]][u[3]] << '\n';
    ids.flush();
    // VACUUM INTO refuses a target that already has content, so an older file is removed first.
    // The path stands in the statement as a quoted text, and a quote within it is doubled to keep
    // it from ending the text early.
    QFile::remove(out);
    QSqlQuery vacuum(offers);
    if (!vacuum.exec(QStringLiteral("VACUUM INTO '%1'").arg(QString(out).replace(QLatin1Char('\''), QStringLiteral("''"))))) {
        std::fprintf(stderr, "%s\n", qPrintable(vacuum.lastError().text()));
        return 1;
    }
    return 0;
}

// The rows of one evaluation in a detail table, each as one readable line
// of its filled columns, the ids left out.
std::vector<std::string> DetailRows(const Sqlite &db, const QString &table, const QString &key, int testId, int rowId)
{
    std::vector<std::string> rows;
    QSqlQuery q(db.db());
    if (!q.exec(QStringLiteral("SELECT * FROM %1 WHERE IDTEST = %2 AND IDTESTROW = %3 ORDER BY %4")
                    .arg(table)
                    .arg(testId)
                    .arg(rowId)
                    .arg(key)))
        return {"query failed: " + q.lastError().text().toStdString()};
    while (q.next()) {
        QStringList values;
        const QSqlRecord r = q.record();
        // Names are put in upper case before they are compared, because the key is passed in upper
        // case. A column that is NULL or empty is left out, so the two count as the same; the
        // names in the line show which column differs when two rows do not match.
        for (int c = 0; c < r.count(); ++c) {
            const QString name = r.fieldName(c).toUpper();
            const QString value = q.value(c).toString();
            if (name != key && name != QLatin1String("IDTEST") && name != QLatin1String("IDTESTROW") && !value.isEmpty())
                values << name + QLatin1Char('=') + value;
        }
        rows.push_back(values.join(QStringLiteral("; ")).toStdString());
    }
    return rows;
}

// Covers loading, saving, export and import together: whatever one of these steps loses changes a
// figure of the later run. The comparison by unit comes first, then the detail tables row by row,
// which show where a difference lies.
TEST_F(Regression, AStoredAndRestoredSetGivesTheSameFigures)
{
    // The set saved anew, unit by unit, by the program, and each offer
    // carried through its transfer file: the run over the imported offers
    // must find what the run over the set found.
    const QString restored = inst.root() + QStringLiteral("/restored.mdb");
    {
        QProcess p;
        p.setProcessEnvironment(inst.environment());
        p.setWorkingDirectory(inst.folder());
        // Starts this same executable again. main() sends the argument to RestoreSet, which needs
        // the program's databases open and so has a process of its own.
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--restore-set-child"), restored});
        const bool ended = p.waitForFinished(300000);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        // Any service left running is ended before the fatal checks, so a child that failed or ran
        // out of time does not leave one behind.
        EXPECT_EQ(EndServiceLeftIn(inst.runtimeDir()), 0) << "the restore left its fan service running";
        ASSERT_TRUE(ended);
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }
    std::vector<std::array<int, 4>> ids; // stored offer, stored unit, restored offer, restored unit
    {
        QFile map(restored + QStringLiteral(".map"));
        ASSERT_TRUE(map.open(QIODevice::ReadOnly));
        // Only lines of four fields count, which drops the empty piece after the last line break.
        for (const QByteArray &line : map.readAll().split('\n')) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() == 4)
                ids.push_back({f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()});
        }
    }
    ASSERT_GE(ids.size(), 5u);
    const QString set = inst.folder() + QStringLiteral("/regression/offertetest.mdb");
    // The restored database takes the place of the stored set under the same name, so the run
    // needs no other setting. The old file has to go first, as QFile::copy does not overwrite.
    QFile::remove(set);
    ASSERT_TRUE(QFile::copy(restored, set));
    const F9Run r = RunF9(inst);
    ASSERT_FALSE(r.crashed) << qPrintable(r.err);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);

    Sqlite db(testDb);
    ASSERT_TRUE(db.ok());
    const int current = db.value(QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN]")).toInt();
    ASSERT_GT(current, reference);
    // The restored units answer under the ids they were stored with.
    QSqlQuery q(db.db());
    // The ids are moved in two steps because old and new ones can overlap. With (1,7) to become
    // (3,5) and (4,9) to become (1,7), a direct rename could catch a row twice. Negated first, a
    // row still to be renamed is negative and a finished one positive. IDTEST keeps the
    // reference's rows untouched.
    for (const char *table : {"[TEST ROWS]", "[TEST TEMPI]"}) {
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE %1 SET IDOFFER = -IDOFFER, IDRIGAOFFER = -IDRIGAOFFER WHERE IDTEST = %2")
                               .arg(QLatin1String(table))
                               .arg(current)));
        for (const auto &m : ids)
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE %1 SET IDOFFER = %2, IDRIGAOFFER = %3 WHERE IDTEST = %4 AND "
                                              "IDOFFER = %5 AND IDRIGAOFFER = %6")
                                   .arg(QLatin1String(table))
                                   .arg(m[0])
                                   .arg(m[1])
                                   .arg(current)
                                   .arg(-m[2])
                                   .arg(-m[3])));
    }
    // Ends the last statement before the same file is opened through a second connection.
    q.finish();

    CDataSource source;
    CDBOfferte session;
    ASSERT_TRUE(zolva::autotest::OpenTestDatabase(inst.folder() + QStringLiteral("/testDB.udl"), source, session));
    const auto cmp = zolva::autotest::CompareTests(session, reference, current);
    ASSERT_TRUE(cmp);
    for (const auto &d : cmp->differing)
        ADD_FAILURE() << "offer " << d.offerId << " unit " << d.unitRowId << " changed: "
                      << qPrintable(QStringList(d.columns.begin(), d.columns.end()).join(QStringLiteral(", ")));
    EXPECT_TRUE(cmp->missing.empty());
    session.ReleaseSession();
    source.Release();

    // The section, panel and detail rows of each unit, row by row.
    for (const auto &m : ids) {
        // After the renaming, the same stored offer and unit ids find the unit's row in both
        // tests. A unit missing from one of them gives 0, which the checks below refuse.
        const auto rowOf = [&](int test) {
            return db.value(QStringLiteral("SELECT IDTESTROW FROM [TEST ROWS] WHERE IDTEST = %1 AND IDOFFER = %2 AND "
                                           "IDRIGAOFFER = %3")
                                .arg(test)
                                .arg(m[0])
                                .arg(m[1]))
                .toInt();
        };
        const int before = rowOf(reference), after = rowOf(current);
        ASSERT_GT(before, 0);
        ASSERT_GT(after, 0);
        // Each table comes with its own row id, which sorts the rows in the order they were
        // written and is then left out of the text, as it differs between any two tests. A
        // mismatch is not fatal, so one run reports every unit and table that differs.
        for (const auto &[table, key] : {std::pair{"[TEST ROWS - SEZIONI]", "IDTESTROWSEZ"},
                                         std::pair{"[TEST ROWS - PANNELLI]", "IDTESTPANNELLO"},
                                         std::pair{"[TEST ROWS - SECTDETAILS]", "IDTESTROWSEZDET"}}) {
            const auto was = DetailRows(db, QLatin1String(table), QLatin1String(key), reference, before);
            const auto now = DetailRows(db, QLatin1String(table), QLatin1String(key), current, after);
            EXPECT_EQ(now, was) << "offer " << m[0] << " unit " << m[1] << ", " << table;
        }
    }
}

// ---- accept -----------------------------------------------------------------

// The units of test `test` that no reference may hold, one line each: those
// priced at 0 and those not calculated (ISVALIDSTATUS 0).
QStringList UnfitUnits(const Sqlite &db, int test)
{
    // An empty list means that the test may become the reference. A query that fails gives a line
    // of its own, so a test that could not be read is refused like an unfit one.
    QStringList unfit;
    QSqlQuery q(db.db());
    if (!q.exec(QStringLiteral("SELECT IDOFFER, IDRIGAOFFER, SIGLA, PREZZO, ISVALIDSTATUS FROM [TEST ROWS] WHERE IDTEST = "
                               "%1 AND (PREZZO IS NULL OR PREZZO <= 0 OR ISVALIDSTATUS IS NULL OR ISVALIDSTATUS = 0) "
                               "ORDER BY IDOFFER, IDRIGAOFFER")
                    .arg(test)))
        return {QStringLiteral("the test's units could not be read: %1").arg(q.lastError().text())};
    // NULL is selected explicitly above and reads as 0 here, so a unit without a price is reported
    // as "price 0" and one without a status as "not calculated". A unit can have both faults in
    // its line.
    while (q.next()) {
        QStringList faults;
        if (q.value(3).toDouble() <= 0.0)
            faults << QStringLiteral("price %1").arg(q.value(3).toDouble());
        if (q.value(4).toInt() == 0)
            faults << QStringLiteral("not calculated");
        // The designation and the faults go in through one arg() call, which replaces both at
        // once. In separate calls, a percent sign with a digit in the designation would be taken
        // for a placeholder.
        unfit << QStringLiteral("offer %1 unit %2 (%3): %4")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toString().trimmed(), faults.join(QStringLiteral(", ")));
    }
    return unfit;
}

// Runs the set in `inst` and writes the run's test to `out` as the new
// reference; writes nothing when the run failed or a unit of it is unfit.
int Accept(StartupInstallation &inst, const QString &out)
{
    // Takes an installation that is already prepared, so a test can change its environment first.
    // The checks run from the coarse to the fine, and all of them come before the database or the
    // output file is touched.
    const QString testDb = inst.folder() + QStringLiteral("/archivi/TESTDB.MDB");
    const F9Run r = RunF9(inst);
    if (r.serviceLeft > 0)
        std::fprintf(stderr, "The run left its fan service (pid %d) running; ended.\n", r.serviceLeft);
    if (r.crashed || r.exitCode != 0) {
        std::fprintf(stderr, "The run failed (%d):\n%s\n", r.exitCode, qPrintable(r.err));
        return 1;
    }
    Sqlite db(testDb);
    const int current = db.value(QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN]")).toInt();
    // A program that ends normally may still have recorded nothing. The newest test must hold at
    // least one unit; a missing row reads as 0 and is refused as well.
    if (!db.ok() || db.value(QStringLiteral("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = %1").arg(current)).toInt() <= 0) {
        std::fprintf(stderr, "The run recorded no test:\n%s\n%s\n", qPrintable(r.err), qPrintable(TodayLog(inst)));
        return 1;
    }
    // A reference of an unpriced or uncalculated unit would pass every
    // later run that fails it the same way.
    if (const QStringList unfit = UnfitUnits(db, current); !unfit.isEmpty()) {
        std::fprintf(stderr, "No reference written: every unit of the run must be calculated and priced.\n%s\n",
                     qPrintable(unfit.join(QLatin1Char('\n'))));
        return 1;
    }
    // The new reference keeps the id 1 whatever the run's id was.
    QSqlQuery renumber(db.db());
    for (const char *table : {"[TEST MAIN]", "[TEST ROWS]", "[TEST TEMPI]", "[TEST ROWS - SEZIONI]",
                              "[TEST ROWS - PANNELLI]", "[TEST ROWS - SECTDETAILS]"}) {
        if (current != 1)
            renumber.exec(QStringLiteral("DELETE FROM %1 WHERE IDTEST = 1").arg(QLatin1String(table)));
        renumber.exec(QStringLiteral("UPDATE %1 SET IDTEST = 1 WHERE IDTEST = %2").arg(QLatin1String(table)).arg(current));
    }
    // Opened, and thereby emptied, only now: a refused run leaves an earlier reference file as it
    // was.
    QFile f(out);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    f.write("-- The reference test of the stored test set: its [TEST MAIN] row (STATUS 1)\n"
            "-- and its rows. Rewritten only by `zolva_regression accept`.\n");
    f.write(zolva::autotest::DumpReferenceTest(db.db(), 1).toUtf8());
    std::printf("%s", qPrintable(TodayLog(inst)));
    std::printf("%s: the reference test of %d evaluations\n", qPrintable(out),
                db.value(QStringLiteral("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = 1")).toInt());
    return 0;
}

// The form behind the `accept` command: it makes an installation for this one run and leaves the
// rest to the overload above.
int Accept(const QString &out)
{
    StartupInstallation inst;
    PrepareInstallation(inst);
    return Accept(inst, out);
}

// Checks the refusal from both sides: first a real run with a unit that could not be calculated,
// then the same test edited in the database so that the price is the only fault left.
TEST_F(Regression, AcceptWritesNoReferenceOfAnUncalculatedOrUnpricedUnit)
{
    // The fan service kept from starting: the Nicotra-Gebhardt fan finds no
    // selection, and its unit is not calculated.
    inst.setEnv(QStringLiteral("PROSELECTA2_WS_NO_SPAWN"), QStringLiteral("1"));
    const QString out = inst.root() + QStringLiteral("/reference.sql");
    ::testing::internal::CaptureStderr();
    // Standard error is captured around this call alone, because the refused units are named there
    // and nowhere else.
    const int rc = Accept(inst, out);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1);
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_NE(err.find("R17 Nicotra-Gebhardt fan"), std::string::npos) << err;
    EXPECT_NE(err.find("not calculated"), std::string::npos) << err;
    // The space matters: "(R1 " matches the designation of the first unit but not "(R10" or
    // "(R17". A sound unit must not be listed with the unfit one.
    EXPECT_EQ(err.find("(R1 "), std::string::npos) << err;

    // The same run's test, every unit calculated, one priced at 0: refused
    // for that unit alone; priced, it is fit.
    Sqlite db(testDb);
    ASSERT_TRUE(db.ok());
    const int current = db.value(QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN]")).toInt();
    ASSERT_GT(current, reference);
    QSqlQuery q(db.db());
    // First every unit is made fit, and UnfitUnits must then return nothing. Only after that is
    // one price set to 0, so the single line that follows can come from that change alone.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE [TEST ROWS] SET ISVALIDSTATUS = 1, PREZZO = 100 WHERE IDTEST = %1").arg(current)));
    EXPECT_EQ(UnfitUnits(db, current), QStringList());
    const int row = db.value(QStringLiteral("SELECT MIN(IDTESTROW) FROM [TEST ROWS] WHERE IDTEST = %1").arg(current)).toInt();
    const QString unit = db.value(QStringLiteral("SELECT SIGLA FROM [TEST ROWS] WHERE IDTESTROW = %1").arg(row)).toString();
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE [TEST ROWS] SET PREZZO = 0 WHERE IDTESTROW = %1").arg(row)));
    const QStringList unfit = UnfitUnits(db, current);
    ASSERT_EQ(unfit.size(), 1);
    EXPECT_TRUE(unfit[0].contains(QLatin1Char('(') + unit.trimmed() + QLatin1Char(')'))) << qPrintable(unfit[0]);
    // The line must end right after the price, which shows that "not calculated" was not added for
    // a unit whose status is 1.
    EXPECT_TRUE(unfit[0].endsWith(QStringLiteral(": price 0"))) << qPrintable(unfit[0]);
}

// ---- make-set ---------------------------------------------------------------

struct Part {
    // One section of a unit to be built, in the order the sections are added. The defaults let
    // most entries in the table name only the kind.
    int type;
    bool upper = false;
    int maker = -1; // the maker picked in the section's form; -1 the builder's default
    // The coil also needs the air flow of its partner, which BuildSet derives from this side: R12
    // with 8000 on side 0 gives 0.8 x 8000 = 6400, the flow of R13, and R13 on side 1 gives 1.25 x
    // 6400 = 8000 back. A change to one flow in the table has to keep this ratio.
    int pairSide = -1; // a run-around coil's kind: 0 supply side, 1 return side
};

// One line of the table that BuildSet works through from top to bottom. The order counts: a unit
// with newOffer false joins the offer of the unit before it, and a return unit must come after its
// supply unit.
struct UnitSpec {
    const char *reference; // the unit's designation (RIFERIMENTO)
    int size;              // IDMACCHINA of series 1
    int flow;              // m³/h
    bool stacked;
    int technicalCompartment;
    int controls;
    bool newOffer;
    bool excluded;
    std::vector<Part> parts;
};

// What each offer exercises is in data/regression/README.md.
const std::vector<UnitSpec> &Specs()
{
    // Short for "upper level", to keep the table narrow. The table is built once, on the first
    // call, and the reference returned stays valid.
    constexpr bool U = true;
    static const std::vector<UnitSpec> specs{
        {"R1 single level", 3, 10000, false, 0, 0, true, false,
         {{SECT_CELL_FILTER}, {SECT_BAG_FILTER}, {SECT_FAN}, {SECT_SILENCER}}},
        {"R2 mixing and humidifying", 2, 6000, false, 0, 0, false, false,
         {{SECT_MIXING_BOX_2}, {SECT_CELL_BAG_FILTER}, {SECT_STEAM_HUMIDIFIER}, {SECT_FAN}, {SECT_PLENUM}}},
        {"R3 split rotary recovery", 3, 5000, false, 0, 0, true, false,
         {{SECT_CELL_FILTER, U}, {SECT_ROTARY_RECOVERY}, {SECT_FAN, U}, {SECT_CELL_FILTER}, {SECT_FAN}}},
        {"R4 stacked plate recovery", 4, 14000, true, 0, 0, true, false,
         {{SECT_BAG_FILTER, U}, {SECT_PLATE_RECOVERY}, {SECT_FAN, U}, {SECT_CELL_FILTER}, {SECT_FAN}}},
        {"R5 technical compartment and controls", 2, 5000, false, 1, 1, true, false,
         {{SECT_MIXING_BOX_1}, {SECT_ABSOLUTE_FILTER}, {SECT_FAN}, {SECT_INSPECTION}}},
        {"R6 coils", 3, 8000, false, 0, 0, false, false,
         {{SECT_CELL_FILTER}, {SECT_COOLING_COIL}, {SECT_HEATING_COIL}, {SECT_DX_COIL}, {SECT_CONDENSER_COIL},
          {SECT_ELECTRIC_HEATER}, {SECT_PACK_HUMIDIFIER}, {SECT_FAN}}},
        {"R7 out of the test", 1, 3000, false, 0, 0, false, true, {{SECT_CELL_FILTER}, {SECT_FAN}}},
        {"R8 further kinds", 3, 8000, false, 0, 0, true, false,
         {{SECT_CARBON_FILTER}, {SECT_NOZZLE_HUMIDIFIER}, {SECT_PLENUM_2}, {SECT_CUSTOM}, {SECT_FAN}}},
        {"R9 three-damper box", 3, 8000, false, 0, 0, false, false,
         {{SECT_FAN, U}, {SECT_CELL_FILTER, U}, {SECT_MIXING_BOX_3}, {SECT_BAG_FILTER}, {SECT_FAN}}},
        {"R10 Ziehl-Abegg and ebm-papst fans", 4, 14000, true, 0, 0, true, false,
         {{SECT_BAG_FILTER, U}, {SECT_PLATE_RECOVERY}, {SECT_FAN, U, FAN_ZIEHL_ABEGG}, {SECT_CELL_FILTER},
          {SECT_FAN, false, FAN_EBM_PAPST}}},
        {"R11 size-20 plate, a diagonal model", 2, 4800, false, 0, 0, false, false,
         {{SECT_CELL_FILTER, U}, {SECT_PLATE_RECOVERY}, {SECT_FAN, U}, {SECT_CELL_FILTER}}},
        {"R12 run-around pair, supply unit", 3, 8000, false, 0, 0, true, false,
         {{SECT_CELL_FILTER}, {SECT_RECOVERY_COIL, false, -1, 0}, {SECT_FAN}}},
        {"R13 run-around pair, return unit", 3, 6400, false, 0, 0, false, false,
         {{SECT_CELL_FILTER}, {SECT_RECOVERY_COIL, false, -1, 1}, {SECT_FAN}}},
        {"R14 stacked ERI plate recovery", 4, 14000, true, 0, 0, true, false,
         {{SECT_BAG_FILTER, U}, {SECT_PLATE_RECOVERY, false, PLATE_ERI}, {SECT_FAN, U}, {SECT_CELL_FILTER}, {SECT_FAN}}},
        {"R15 stacked Hoval plate recovery", 4, 14000, true, 0, 0, true, false,
         {{SECT_BAG_FILTER, U}, {SECT_PLATE_RECOVERY, false, PLATE_HOVAL}, {SECT_FAN, U}, {SECT_CELL_FILTER}, {SECT_FAN}}},
        {"R16 multizone", 3, 8000, false, 0, 0, true, false, {{SECT_CELL_FILTER}, {SECT_FAN}, {SECT_MULTIZONE}}},
        {"R17 Nicotra-Gebhardt fan", 3, 8000, false, 0, 0, true, false,
         {{SECT_CELL_FILTER}, {SECT_FAN, false, FAN_NICOTRA_GEBHARDT}}},
    };
    return specs;
}

int BuildSet(const QString &out)
{
    // Runs in the child process of `make-set`. Each unit is built, calculated, priced and saved,
    // then stored again as it opens, and at the end the offer tables are dumped as SQL. Details go
    // to standard error, and 1 is returned when a unit cannot be built or stored.
    CDatabaseHolders *h = ActiveDatabases();
    if (!h || !h->m_dbOfferte.IsOpen())
        return 1;
    std::unique_ptr<COffer> o;
    std::vector<int> excluded;
    std::pair<int, int> pairSupply{-1, -1}; // the run-around pair's supply unit: offer, unit row
    for (const UnitSpec &spec : Specs()) {
        // The object is kept for the further units of an offer, so that they are saved into it,
        // and replaced when a new offer starts. The second condition covers the first unit, when
        // there is no object yet.
        if (spec.newOffer || !o)
            o = std::make_unique<COffer>();
        COffer &u = *o;
        // The object may still hold the sections of the unit before, so they are cleared and each
        // unit field the table governs is set anew.
        u.DeleteAllSections();
        u.ESECUZIONE = 0;
        u.Serie = 1;
        u.SpessorePannelli = 1;
        u.latoispezione = 1;
        u.Verticale = spec.stacked ? 1 : 0;
        u.VanoTecnico = std::int16_t(spec.technicalCompartment);
        u.REGOLAZIONE = spec.controls;
        u.RIFERIMENTO = QString::fromLatin1(spec.reference);
        if (!ApplyMachineSize(u, spec.size, spec.flow)) {
            std::fprintf(stderr, "no size %d\n", spec.size);
            return 1;
        }
        u.UpdateMaxModuleLength();
        // Makers are kept by section pointer and only for parts that name one. They are used once,
        // by RunDesignerCommands, while the sections still exist.
        SectionMakers makers;
        for (const Part &p : spec.parts) {
            // A kind not built yet stays out of the set until it is.
            if (!GetSectionCreator(p.type)) {
                std::fprintf(stderr, "%s: type %d is not built, left out\n", spec.reference, p.type);
                continue;
            }
            // A section that cannot be added stops the build, unlike a kind without a creator,
            // which is only reported and left out.
            CBaseSect *s = u.AddSection(p.type, -1);
            if (!s) {
                std::fprintf(stderr, "%s: no section of type %d\n", spec.reference, p.type);
                return 1;
            }
            s->SetUpperLevel(p.upper);
            if (p.maker >= 0)
                makers[s] = p.maker;
            u.UpdateSectionLayout(false);
            // The return unit's flow is 80 % of the supply unit's.
            if (auto *coil = dynamic_cast<CBatteriaRecuperoSect *>(s); coil && p.pairSide >= 0)
                SetUpRunAroundCoil(*coil, p.pairSide, p.pairSide == 0 ? 0.8 * spec.flow : 1.25 * spec.flow);
        }
        RunDesignerCommands(u, makers);
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        u.ApplySaveChoice(spec.newOffer ? zolva::platform::OfferSaveChoice::NewOffer
                                        : zolva::platform::OfferSaveChoice::NewUnitInOffer);
        if (!u.SaveOffer(nullptr)) {
            std::fprintf(stderr, "%s: not saved\n", spec.reference);
            return 1;
        }
        std::fprintf(stderr, "%s: built %s, length %d, weight %.1f, price %.2f\n", spec.reference,
                     u.IsUnitCalculated() ? "calculated" : "not calculated", u.CalcUnitLength(), u.m_dUnitWeight,
                     CurrencyToDouble(u.m_curUnitPrice));
        for (int i = 0; i < u.GetSectionCount(); ++i)
            if (!u.GetSection(i)->IsCalculated())
                std::fprintf(stderr, "  built section %d (type %d) not calculated\n", i, u.GetSection(i)->m_nType);
        // Writes each section as type, length, weight and price, such as "3:600mm/45.2kg/1200".
        // The lines for the built and the opened unit have the same form, so they can be compared
        // directly.
        const auto sections = [](COffer &x) {
            QStringList parts;
            for (int i = 0; i < x.GetSectionCount(); ++i)
                parts << QStringLiteral("%1:%2mm/%3kg/%4").arg(x.GetSection(i)->m_nType).arg(x.GetSection(i)->GetLength())
                             .arg(x.GetSection(i)->GetWeight(), 0, 'f', 1).arg(CurrencyToDouble(zolva::pricing::PricingOf(*x.GetSection(i))->GetTotalPrice()), 0, 'f', 0);
            return parts.join(QLatin1Char(' '));
        };
        if (qEnvironmentVariableIsSet("ZOLVA_OPEN_VERBOSE"))
            std::fprintf(stderr, "  built: %s\n", qPrintable(sections(u)));
        // The unit is opened from the database and stored once more, so the set holds it as a
        // later run will find it. From here on the figures and ids come from this opened unit, not
        // from the one built above.
        const std::unique_ptr<HeadlessAutoTestHost> host = StoreAsOpened(u.IDOffer, u.IDOfferRighe);
        if (!host) {
            std::fprintf(stderr, "%s: not stored as opened\n", spec.reference);
            return 1;
        }
        COffer &r = host->Offer();
        const auto side = [&](int kind) {
            return std::any_of(spec.parts.begin(), spec.parts.end(), [kind](const Part &p) { return p.pairSide == kind; });
        };
        // Remembered until the return unit comes, some turns of the loop later. Without a supply
        // unit before it, the first id is still -1 and the second storing below is left out.
        if (side(0))
            pairSupply = {r.IDOffer, r.IDOfferRighe};
        // The supply unit reads its return-side coil's row when it opens: it
        // is stored again as it now opens.
        if (side(1) && pairSupply.first > 0) {
            const auto again = StoreAsOpened(pairSupply.first, pairSupply.second);
            if (!again) {
                std::fprintf(stderr, "%s: its supply unit not stored again\n", spec.reference);
                return 1;
            }
            std::fprintf(stderr, "  supply unit %d again: %s, length %d, weight %.1f, price %.2f\n", pairSupply.second,
                         again->Offer().IsUnitCalculated() ? "calculated" : "not calculated",
                         again->Offer().CalcUnitLength(), again->Offer().m_dUnitWeight,
                         CurrencyToDouble(again->Offer().m_curUnitPrice));
        }
        if (qEnvironmentVariableIsSet("ZOLVA_OPEN_VERBOSE"))
            std::fprintf(stderr, "  opened: %s\n", qPrintable(sections(r)));
        // Only the id is noted. The ESCLUDIF9 column is added by the SQL written below, so the
        // mark can be given only there.
        if (spec.excluded)
            excluded.push_back(r.IDOfferRighe);
        std::fprintf(stderr, "%s: offer %d unit %d, %d sections, %s, length %d, %d modules, weight %.1f, price %.2f\n",
                     spec.reference, r.IDOffer, r.IDOfferRighe, r.GetSectionCount(),
                     r.IsUnitCalculated() ? "calculated" : "not calculated", r.CalcUnitLength(), int(r.m_arrModules.size()),
                     r.m_dUnitWeight, CurrencyToDouble(r.m_curUnitPrice));
        // Names the sections behind a unit that is not calculated or has no price. This is only
        // reported: the set is still written, and `accept` is where such a unit is refused.
        for (int i = 0; i < r.GetSectionCount(); ++i)
            if (!r.GetSection(i)->IsCalculated() || CurrencyToDouble(zolva::pricing::PricingOf(*r.GetSection(i))->GetTotalPrice()) <= 0.0)
                std::fprintf(stderr, "  section %d (type %d) %s, price %.2f\n", i, r.GetSection(i)->m_nType,
                             r.GetSection(i)->IsCalculated() ? "calculated" : "not calculated",
                             CurrencyToDouble(zolva::pricing::PricingOf(*r.GetSection(i))->GetTotalPrice()));
    }
    QFile f(out);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // The order of the statements matters when the file is run: the column is added first, then
    // come the dumped rows, and last the updates that mark the excluded units, which need both.
    f.write("-- The stored test set: the offers CI recalculates and compares with the\n"
            "-- reference test (README.md says what each exercises). The unit rows carry\n"
            "-- ESCLUDIF9: 1 keeps a unit out of every run. Written by\n"
            "-- `zolva_regression make-set`.\n"
            "ALTER TABLE OFFERTE_RIGHE ADD COLUMN ESCLUDIF9 INTEGER;\n");
    f.write(zolva::autotest::DumpOfferTables(h->m_dbOfferte.Session()).toUtf8());
    for (int id : excluded)
        f.write(QStringLiteral("UPDATE OFFERTE_RIGHE SET ESCLUDIF9 = 1 WHERE IDOfferRighe = %1;\n").arg(id).toUtf8());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The child modes come first and return before a QCoreApplication is made here;
    // RunHeadlessBuild gets the arguments itself and is handed the work to do.
    if (argc == 3 && (QByteArray(argv[1]) == "--make-set-child" || QByteArray(argv[1]) == "--restore-set-child")) {
        const bool make = QByteArray(argv[1]) == "--make-set-child";
        const QString out = QString::fromLocal8Bit(argv[2]);
        return RunHeadlessBuild(argc, argv, [&] { return make ? BuildSet(out) : RestoreSet(out); });
    }
    QCoreApplication app(argc, argv);
    // On Unix, QCoreApplication sets the locale from the environment, so this has to come after
    // it. With the numeric part back to "C", the C library functions read and write decimals with
    // a point.
    std::setlocale(LC_NUMERIC, "C");
    // The path is made absolute, so it keeps pointing at the place the caller named.
    if (argc == 3 && QByteArray(argv[1]) == "accept")
        return Accept(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    // BuildSet needs the program's databases open, so it runs in a child process in a fresh demo
    // installation, and that call's result becomes the exit code.
    if (argc == 3 && QByteArray(argv[1]) == "make-set")
        return RunInFreshDemoInstallation(QStringLiteral("--make-set-child"), QString::fromLocal8Bit(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    // The section kinds are registered before the tests start, as the tests use section code in
    // this process too.
    zolva::sections::RegisterSectionKinds();
    return RUN_ALL_TESTS();
}
