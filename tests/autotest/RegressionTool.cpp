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

#include "autotest/RegressionSet.h"
#include "autotest/TestComparison.h"
#include "autotest/TestDatabase.h"
#include "app/ZolvaApp.h"
#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/UnitRelayout.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/OfferDialogs.h"
#include "support/HeadlessBuild.h"
#include "support/StartupInstallation.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <optional>

using namespace zolva::test;

namespace {

const QString kDemo = QStringLiteral(ZOLVA_DEMO_DIR);

// ---- the installation of one run ------------------------------------------

// The demo edition with its test database (the reference loaded), its data
// link and the stored test set.
void PrepareInstallation(StartupInstallation &inst)
{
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
}

struct F9Run {
    int exitCode = -1;
    bool crashed = false;
    QString err;
};

F9Run RunF9(const StartupInstallation &inst)
{
    QProcess p;
    p.setProcessEnvironment(inst.environment());
    p.setWorkingDirectory(inst.folder());
    p.start(kDemo + QStringLiteral("/Zolva"), {QStringLiteral("/F9")});
    p.closeWriteChannel();
    F9Run r;
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = p.exitCode();
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A plain connection on an SQLite file of the installation.
class Sqlite {
public:
    explicit Sqlite(const QString &file) : m_name(QStringLiteral("regression-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        m_ok = db.open();
    }
    ~Sqlite() { QSqlDatabase::removeDatabase(m_name); }
    bool ok() const { return m_ok; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }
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
    const QDate d = QDate::currentDate();
    QFile f(inst.folder() + QString::asprintf("/AUTOF9/%02d-%02d-%d/MIRTEN.log", d.day(), d.month(), d.year()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// ---- the check --------------------------------------------------------------

class Regression : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(kDemo + QStringLiteral("/regression/offertetest.mdb")).isFile())
            GTEST_SKIP() << "the demo installation holds no test set";
        PrepareInstallation(inst);
        if (HasFatalFailure())
            return;
        testDb = inst.folder() + QStringLiteral("/archivi/TESTDB.MDB");
        Sqlite db(testDb);
        ASSERT_TRUE(db.ok());
        reference = db.value(QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND CLIENTE = '421'")).toInt();
        ASSERT_GT(reference, 0) << "the reference test is not loaded";
    }
    // The new test of the run, its verdict and its comparison.
    void Run(bool expectPositive, std::vector<std::pair<int, int>> expectedPairs = {})
    {
        const F9Run r = RunF9(inst);
        ASSERT_FALSE(r.crashed) << qPrintable(r.err);
        ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
        Sqlite db(testDb);
        ASSERT_TRUE(db.ok());
        const int current = db.value(QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN]")).toInt();
        ASSERT_GT(current, reference) << qPrintable(r.err);
        EXPECT_EQ(db.value(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = %1").arg(current)).toInt(),
                  expectPositive ? 1 : 0);
        EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM [LOG F9]")).toInt(), 1);
        EXPECT_EQ(db.value(QStringLiteral("SELECT NUNIT FROM [LOG F9]")).toInt(),
                  db.value(QStringLiteral("SELECT NUNITVALIDO FROM [LOG F9]")).toInt());
        EXPECT_EQ(db.value(QStringLiteral("SELECT IDVALIDO FROM [LOG F9]")).toInt(), reference);
        EXPECT_EQ(db.value(QStringLiteral("SELECT IDCORRENTE FROM [LOG F9]")).toInt(), current);

        CDataSource source;
        CDBOfferte session;
        ASSERT_TRUE(zolva::autotest::OpenTestDatabase(inst.folder() + QStringLiteral("/testDB.udl"), source, session));
        const auto cmp = zolva::autotest::CompareTests(session, reference, current);
        ASSERT_TRUE(cmp);
        std::vector<std::pair<int, int>> pairs;
        for (const auto &d : cmp->differing) {
            pairs.emplace_back(d.offerId, d.unitRowId);
            if (expectPositive)
                ADD_FAILURE() << "offer " << d.offerId << " unit " << d.unitRowId << " changed: "
                              << qPrintable(QStringList(d.columns.begin(), d.columns.end()).join(QStringLiteral(", ")));
        }
        EXPECT_EQ(pairs, expectedPairs);
        EXPECT_TRUE(cmp->missing.empty());
        session.ReleaseSession();
        source.Release();
        const QString log = TodayLog(inst);
        EXPECT_EQ(log.contains(QStringLiteral("\tTest ok.")), expectPositive) << qPrintable(log);
        EXPECT_EQ(log.contains(QStringLiteral("\tTest fallito")), !expectPositive) << qPrintable(log);
    }
    StartupInstallation inst;
    QString testDb;
    int reference = 0;
};

TEST_F(Regression, TheStoredSetRecalculatesToTheReference) { Run(true); }

TEST_F(Regression, AnAlteredUnitFailsTheTestAndIsNamed)
{
    // One accessory of one section of the first unit takes another value of
    // its catalogue.
    Sqlite set(inst.folder() + QStringLiteral("/regression/offertetest.mdb"));
    ASSERT_TRUE(set.ok());
    QSqlQuery pick(set.db());
    ASSERT_TRUE(pick.exec(QStringLiteral(
        "SELECT r.IDOffer, r.IDOfferRighe FROM OFFERTE_RIGHE r WHERE (r.ESCLUDIF9 IS NULL OR r.ESCLUDIF9 <> 1) "
        "ORDER BY r.IDOfferRighe")));
    ASSERT_TRUE(pick.next());
    const int offer = pick.value(0).toInt(), unit = pick.value(1).toInt();
    pick.finish();
    QSqlQuery alter(set.db());
    // The unit's first section is built 1000 mm longer than its kind wants.
    ASSERT_TRUE(alter.exec(QStringLiteral("UPDATE OFFERTA_SEZIONI SET LENCUSTOM = 2500 WHERE IDSezOfferta = (SELECT "
                                          "MIN(IDSezOfferta) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = %1)")
                               .arg(unit)));
    ASSERT_EQ(alter.numRowsAffected(), 1);
    alter.finish();
    Run(false, {{offer, unit}});
}

// ---- accept -----------------------------------------------------------------

int Accept(const QString &out)
{
    StartupInstallation inst;
    PrepareInstallation(inst);
    const QString testDb = inst.folder() + QStringLiteral("/archivi/TESTDB.MDB");
    const F9Run r = RunF9(inst);
    if (r.crashed || r.exitCode != 0) {
        std::fprintf(stderr, "The run failed (%d):\n%s\n", r.exitCode, qPrintable(r.err));
        return 1;
    }
    Sqlite db(testDb);
    const int current = db.value(QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN]")).toInt();
    if (!db.ok() || db.value(QStringLiteral("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = %1").arg(current)).toInt() <= 0) {
        std::fprintf(stderr, "The run recorded no test:\n%s\n%s\n", qPrintable(r.err), qPrintable(TodayLog(inst)));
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

// ---- make-set ---------------------------------------------------------------

struct Part {
    int type;
    bool upper = false;
};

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
    constexpr bool U = true;
    static const std::vector<UnitSpec> specs{
        {"R1 single level", 3, 10000, false, 0, 0, true, false,
         {{SECT_CELL_FILTER}, {SECT_BAG_FILTER}, {SECT_FAN}, {SECT_SILENCER}}},
        {"R2 mixing and humidifying", 2, 6000, false, 0, 0, false, false,
         {{SECT_MIXING_BOX_2}, {SECT_CELL_BAG_FILTER}, {SECT_STEAM_HUMIDIFIER}, {SECT_FAN}, {SECT_PLENUM}}},
        {"R3 split rotary recovery", 3, 9000, false, 0, 0, true, false,
         {{SECT_CELL_FILTER, U}, {SECT_ROTARY_RECOVERY}, {SECT_FAN, U}, {SECT_CELL_FILTER}, {SECT_FAN}}},
        {"R4 stacked plate recovery", 4, 14000, true, 0, 0, true, false,
         {{SECT_BAG_FILTER, U}, {SECT_PLATE_RECOVERY}, {SECT_FAN, U}, {SECT_CELL_FILTER}, {SECT_FAN}}},
        {"R5 technical compartment and controls", 2, 5000, false, 1, 1, true, false,
         {{SECT_MIXING_BOX_1}, {SECT_ABSOLUTE_FILTER}, {SECT_FAN}, {SECT_INSPECTION}}},
        {"R6 coils and run-around pair", 3, 8000, false, 0, 0, false, false,
         {{SECT_CELL_FILTER}, {SECT_COOLING_COIL}, {SECT_HEATING_COIL}, {SECT_DX_COIL}, {SECT_CONDENSER_COIL},
          {SECT_ELECTRIC_HEATER}, {SECT_RECOVERY_COIL}, {SECT_PACK_HUMIDIFIER}, {SECT_FAN}}},
        {"R7 out of the test", 1, 3000, false, 0, 0, false, true, {{SECT_CELL_FILTER}, {SECT_FAN}}},
    };
    return specs;
}

int BuildSet(const QString &out)
{
    CDatabaseHolders *h = ActiveDatabases();
    if (!h || !h->m_dbOfferte.IsOpen())
        return 1;
    std::unique_ptr<COffer> o;
    std::vector<int> excluded;
    for (const UnitSpec &spec : Specs()) {
        if (spec.newOffer || !o)
            o = std::make_unique<COffer>();
        COffer &u = *o;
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
        for (const Part &p : spec.parts) {
            // A kind not built yet stays out of the set until it is.
            if (!GetSectionCreator(p.type)) {
                std::fprintf(stderr, "%s: type %d is not built, left out\n", spec.reference, p.type);
                continue;
            }
            CBaseSect *s = u.AddSection(p.type, -1);
            if (!s) {
                std::fprintf(stderr, "%s: no section of type %d\n", spec.reference, p.type);
                return 1;
            }
            s->SetUpperLevel(p.upper);
            u.UpdateSectionLayout(false);
        }
        u.CalculateAllSections(u.IDMacchina, 99, 99);
        SelectFirstComefriFans(u);
        u.CalculateAllSections(u.IDMacchina, 99, 99);
        RelayoutOfferHost relayout(u);
        RelayoutUnit(u, relayout, false);
        u.CalcPriceSheet(false, nullptr);
        u.ApplySaveChoice(spec.newOffer ? zolva::platform::OfferSaveChoice::NewOffer
                                        : zolva::platform::OfferSaveChoice::NewUnitInOffer);
        if (!u.SaveOffer(nullptr)) {
            std::fprintf(stderr, "%s: not saved\n", spec.reference);
            return 1;
        }
        if (spec.excluded)
            excluded.push_back(u.IDOfferRighe);
        std::fprintf(stderr, "%s: offer %d unit %d, %d sections, %s, length %d, %d modules, price %.2f\n",
                     spec.reference, u.IDOffer, u.IDOfferRighe, u.GetSectionCount(),
                     u.IsUnitCalculated() ? "calculated" : "not calculated", u.CalcUnitLength(), int(u.m_arrModules.size()),
                     CurrencyToDouble(u.m_curUnitPrice));
        for (int i = 0; i < u.GetSectionCount(); ++i)
            if (!u.GetSection(i)->IsCalculated())
                std::fprintf(stderr, "  section %d (type %d) not calculated\n", i, u.GetSection(i)->m_nType);
    }
    QFile f(out);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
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
    if (argc == 3 && QByteArray(argv[1]) == "--make-set-child") {
        const QString out = QString::fromLocal8Bit(argv[2]);
        return RunHeadlessBuild(argc, argv, [&] { return BuildSet(out); });
    }
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc == 3 && QByteArray(argv[1]) == "accept")
        return Accept(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    if (argc == 3 && QByteArray(argv[1]) == "make-set")
        return RunInFreshDemoInstallation(QStringLiteral("--make-set-child"), QString::fromLocal8Bit(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
