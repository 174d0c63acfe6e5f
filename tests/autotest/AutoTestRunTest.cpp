// The regression run over a test set: the rows it records, the selections
// of units, the velocity sweep, and every way it ends; the runs on the open
// offer's documents (mode A) and on the open unit (mode B).

#include "AutoTestFixture.h"
#include "../pricing/PricingCatalogue.h"

#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/PricingEngine.h"

#include "db/DataSource.h"

#include <QDir>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>

using zolva::autotest::RunAutoTest;
using zolva::test::RecordingAutoTestHost;
using zolva::test::UnitPart;

namespace {

// C is also the IDSEZ value looked for among the recorded section rows, so the table holds these
// same codes.
constexpr int F = SECT_CELL_FILTER, C = SECT_COOLING_COIL, V = SECT_FAN;

// Stores four units in two offers: A and B in the first, C and X in the second. X is flagged as
// excluded, so a run over the whole set evaluates A, B and C in that order, and the counts of 3 in
// the tests below rest on this. A new unit added here changes them.
class AutoTestRunTest : public zolva::test::AutoTestFixture {
protected:
    void SetUp() override
    {
        AutoTestFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        unitA = SaveUnit({{F, 600}, {C, 700}, {V, 900}}, QStringLiteral("A10"));
        unitB = SaveUnit({{F, 600}, {V, 900}}, QStringLiteral("B12"), false);
        offer1 = LastOfferId();
        unitC = SaveUnit({{F, 500}, {V, 800}}, QStringLiteral("C14"));
        offer2 = LastOfferId();
        unitX = SaveUnit({{V, 900}}, QStringLiteral("X16"), false);
        // The flag is set after saving, through m_db, and reaches the set because the set's file
        // is a link to the same database.
        ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET ESCLUDIF9 = 1 WHERE IDOfferRighe = ?"), {unitX}));
    }
    // The request goes by reference because the run writes its results into it: the id of the test
    // it created and that of the valid test it found.
    int Run(AutoTestRequest &r) { return RunAutoTest(host, r, Env()); }
    int RowsOf(int testId, int unitRow)
    {
        return TestCount(QStringLiteral("[TEST ROWS]"), QStringLiteral("IDTEST = ? AND IDRIGAOFFER = ?"), {testId, unitRow});
    }

    // The unit stands before the host built on it: members are constructed in this order and
    // destroyed in reverse, so the host never outlives its unit.
    COffer unit;
    RecordingAutoTestHost host{unit};
    int unitA = 0, unitB = 0, unitC = 0, unitX = 0, offer1 = 0, offer2 = 0;
};

TEST_P(AutoTestRunTest, AWholeSetRunRecordsEveryUnitButTheExcludedOne)
{
    AutoTestRequest r = WholeSetRequest();
    ASSERT_EQ(Run(r), 1) << qPrintable(boxes());
    const int test = r.nNewTestId;
    ASSERT_GT(test, 0);
    EXPECT_EQ(r.nValidTestId, -1) << "no valid test: the lookup leaves the id alone";
    // NUNITA counts evaluations: three units at one velocity give 3, while the sweep test below
    // gets 5 for a single unit at five velocities.
    EXPECT_EQ(TestValue(QStringLiteral("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = ?"), {test}).toInt(), 3);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT CLIENTE FROM [TEST MAIN] WHERE IDTEST = ?"), {test}).toString(),
              QStringLiteral("421"));
    EXPECT_EQ(TestValue(QStringLiteral("SELECT VERSIONE FROM [TEST MAIN] WHERE IDTEST = ?"), {test}).toString(),
              QStringLiteral("Rel. test"));
    EXPECT_EQ(TestValue(QStringLiteral("SELECT STATUS FROM [TEST MAIN] WHERE IDTEST = ?"), {test}).toInt(), 0);
    EXPECT_EQ(RowsOf(test, unitA), 1);
    EXPECT_EQ(RowsOf(test, unitB), 1);
    EXPECT_EQ(RowsOf(test, unitC), 1);
    EXPECT_EQ(RowsOf(test, unitX), 0) << "ESCLUDIF9 = 1 keeps a unit out of every run";

    // The row of unit A against what the working unit held after pricing it.
    EXPECT_EQ(TestValue(QStringLiteral("SELECT IDOFFER FROM [TEST ROWS] WHERE IDRIGAOFFER = ?"), {unitC}).toInt(), offer2);
    // The recorded SIGLA joins the unit's reference and its size code with a blank: SaveUnit turns
    // A10 into the reference AHU-A10, which gives "AHU-A10 A10".
    EXPECT_EQ(TestValue(QStringLiteral("SELECT SIGLA FROM [TEST ROWS] WHERE IDRIGAOFFER = ?"), {unitA}).toString(),
              QStringLiteral("AHU-A10 A10"));
    EXPECT_EQ(TestValue(QStringLiteral("SELECT IDTEMPLATE FROM [TEST ROWS] WHERE IDRIGAOFFER = ?"), {unitA}).toInt(), unitA);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT PORTATA FROM [TEST ROWS] WHERE IDRIGAOFFER = ?"), {unitA}).toInt(), 5000);
    const QStringList versions{QStringLiteral("VERDBM"),     QStringLiteral("VERTERVALOSTAT"), QStringLiteral("VERTERVALOROT"),
                               QStringLiteral("VERHEATEX"),  QStringLiteral("VERKLINGENBURG"), QStringLiteral("VERSIRE"),
                               QStringLiteral("VERINTERSAM"), QStringLiteral("VERROENEST"),    QStringLiteral("VEREBM")};
    // The position in the list is the group number handed to libraryVersion, which answers "V"
    // plus that number. VERDBM is group 0 and expects V0, VEREBM is group 8 and expects V8, so the
    // order of the names matters.
    for (int i = 0; i < versions.size(); ++i)
        EXPECT_EQ(TestValue(QStringLiteral("SELECT %1 FROM [TEST ROWS] WHERE IDRIGAOFFER = ?").arg(versions[i]), {unitA})
                      .toString(),
                  QStringLiteral("V%1").arg(i));

    // Seven labour rows per evaluation, cost centres 1 to 7.
    EXPECT_EQ(TestCount(QStringLiteral("[TEST TEMPI]"), QStringLiteral("IDTEST = ?"), {test}), 21);
    // The sum 1 + 2 + ... + 7 = 28 checks the cost centres themselves, which a count of rows would
    // not: seven rows all for centre 1 would add up to 7.
    EXPECT_EQ(TestValue(QStringLiteral("SELECT SUM(IDCC) FROM [TEST TEMPI] WHERE IDTEST = ? AND IDRIGAOFFER = ?"),
                        {test, unitB})
                  .toInt(),
              28);
    // One section row per section, numbered from 0 in list order.
    const int rowA = TestValue(QStringLiteral("SELECT IDTESTROW FROM [TEST ROWS] WHERE IDRIGAOFFER = ?"), {unitA}).toInt();
    // With n rows numbered from 0 without gaps or repeats the highest number is n - 1, so the
    // highest plus one equals the count. With no rows at all, MAX is NULL and reads as 0, and the
    // comparison of 1 with 0 fails.
    EXPECT_EQ(TestValue(QStringLiteral("SELECT MAX(PROGR) FROM [TEST ROWS - SEZIONI] WHERE IDTESTROW = ?"), {rowA}).toInt() + 1,
              TestCount(QStringLiteral("[TEST ROWS - SEZIONI]"), QStringLiteral("IDTESTROW = ?"), {rowA}));
    EXPECT_GE(TestCount(QStringLiteral("[TEST ROWS - SEZIONI]"), QStringLiteral("IDTESTROW = ? AND IDSEZ = ?"), {rowA, C}), 1);

    // The last unit evaluated stays in the working unit, its run flags clear,
    // and the application's test-offers session is as before the run.
    EXPECT_EQ(unit.IDOfferRighe, unitC);
    EXPECT_FALSE(unit.m_bTestRunning);
    EXPECT_FALSE(unit.m_bUseTestDb);
    EXPECT_FALSE(m_db->Holders().m_dbOfferteTest.IsOpen());
    EXPECT_TRUE(unit.m_arrRigheOfferta.empty());
    // The folder name is built from the company code and the offer id, below the working folder of
    // the environment.
    EXPECT_TRUE(QDir(m_work.file(QStringLiteral("TEST/CL421/OFFERID%1").arg(offer2))).exists());
    // The whole log is compared, so an additional or missing entry fails as well as a changed
    // order. The verify and save entries belong to bVerify and bSaveResults, which the whole-set
    // request both turns on.
    const std::vector<QString> expectedLog{QStringLiteral("RunTest"), QStringLiteral("EndTest"),
                                           QStringLiteral("Verifica Test"), QStringLiteral("Fine Verifica Test"),
                                           QStringLiteral("Salva risultati Test"),
                                           QStringLiteral("Fine salvataggio risultati Test")};
    EXPECT_EQ(m_log, expectedLog);
}

TEST_P(AutoTestRunTest, TheRecordedFiguresAreThoseOfTheEvaluatedUnit)
{
    AutoTestRequest r = WholeSetRequest();
    // One unit only, so that the working unit still holds exactly the figures of the recorded row
    // when the run is over.
    r.nUnitId = unitB;
    ASSERT_EQ(Run(r), 1) << qPrintable(boxes());
    const QString where = QStringLiteral(" FROM [TEST ROWS] WHERE IDTEST = %1").arg(r.nNewTestId);
    int panels = 0;
    double area = 0.0;
    for (const PannelliDim &p : unit.m_arrPannelliDim) {
        panels += p.m_nCount;
        // Panel sizes are in millimetres, hence the division by 1e6 for square metres: two panels
        // of 1000 x 500 add 1.0. The total is rounded to two places once, after the loop; rounding
        // each panel would give a different sum.
        area += p.m_dW * p.m_dH / 1e6 * p.m_nCount;
    }
    EXPECT_EQ(TestValue(QStringLiteral("SELECT NPANNELLI") + where).toInt(), panels);
    EXPECT_NEAR(TestValue(QStringLiteral("SELECT MQPANNELLI") + where).toDouble(), RoundValue(area, 2), 1e-9);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT NSEZIONI") + where).toInt(), int(unit.m_arrModules.size()));
    EXPECT_EQ(TestValue(QStringLiteral("SELECT LUNGHEZZA") + where).toInt(), unit.CalcUnitLength());
    // Expected values are rounded as the row stores them, the price to five places and the weight
    // to two; the tolerance of 1e-9 covers no more than floating-point noise.
    EXPECT_NEAR(TestValue(QStringLiteral("SELECT PREZZO") + where).toDouble(),
                RoundValue(CurrencyToDouble(unit.m_curUnitPrice), 5), 1e-9);
    EXPECT_NEAR(TestValue(QStringLiteral("SELECT PESO") + where).toDouble(), RoundValue(unit.m_dUnitWeight, 2), 1e-9);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT ISVALIDSTATUS") + where).toInt(), unit.IsUnitCalculated() ? 1 : 0);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT CLASSEE") + where).toInt(), unit.classIndex[0]);
    // The run evaluates in the order the views expect.
    std::vector<int> hints;
    // The second half of each pair, the object, is left out; only the sequence of hints is
    // compared. A single unit at a single velocity gives one such sequence.
    for (const auto &[hint, object] : host.hints)
        hints.push_back(hint);
    EXPECT_EQ(hints, (std::vector<int>{1088, 1045, 13}));
    EXPECT_EQ(host.progress, std::vector<QString>{}) << "no dialog: nothing to show the progress on";
}

TEST_P(AutoTestRunTest, AReturnLineKeepsItsOwnVelocity)
{
    // A unit with a return line whose flow is not the supply's: the run
    // reads the row before the sections, and the return line must not take
    // the supply's velocity for its own.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET PosRipresa = 0 WHERE IDOfferRighe = ?"), {unitB}));
    AutoTestRequest r = WholeSetRequest();
    r.nUnitId = unitB;
    ASSERT_EQ(Run(r), 1) << qPrintable(boxes());
    // SaveUnit stores a supply flow of 5000 and a return flow of 4000 m³/h. Over a face of 0.9 x
    // 0.9 m that is about 1.715 m/s for the supply and 1.372 m/s for the return, far enough apart
    // to show one taken for the other.
    EXPECT_NEAR(unit.VelgasRip, 4000.0 / (0.9 * 0.9) / 3600.0, 1e-9);
    EXPECT_NEAR(unit.Velgas, 5000.0 / (0.9 * 0.9) / 3600.0, 1e-9);
}

// The sweep without bFlowFromCoil repeats the evaluation once per 0.25 m/s;
// with it, the flow follows the velocity.
TEST_P(AutoTestRunTest, TheVelocitySweepWritesOneRowSetPerStep)
{
    // Both bounds are included: 2.0 to 3.0 takes the steps 2.0, 2.25, 2.5, 2.75 and 3.0, five rows
    // at the stored flow of 5000. With the flow from the coil, 2916 x 2.0 = 5832, 2916 x 2.25 =
    // 6561 and 2916 x 2.5 = 7290. Bounds in reverse order give no step and no row, yet the run
    // still ends with 1.
    struct SweepCase {
        double from, to;
        bool flowFromCoil;
        std::vector<int> flows; // PORTATA of the rows, in order
    };
    // Face 900 x 900 mm: 0.81 m² x 3600 s/h = 2916 m³/h per m/s.
    const std::vector<SweepCase> cases{
        {2.0, 3.0, false, {5000, 5000, 5000, 5000, 5000}},
        {2.0, 2.5, true, {5832, 6561, 7290}},
        {3.0, 2.0, false, {}},
    };
    for (const SweepCase &c : cases) {
        AutoTestRequest r = WholeSetRequest();
        r.nUnitId = unitA;
        r.dSpeedMin = c.from;
        r.dSpeedMax = c.to;
        r.bFlowFromCoil = c.flowFromCoil;
        ASSERT_EQ(Run(r), 1) << qPrintable(boxes());
        std::vector<int> flows;
        CDynamicCommand cmd;
        // Rows of the earlier cases stay in the table, so the query is tied to this run's id.
        // IDTESTROW gives the order in which the rows were written.
        ASSERT_TRUE(m_test.QueryQuietly(cmd, QStringLiteral("SELECT PORTATA FROM [TEST ROWS] WHERE IDTEST = ? ORDER BY IDTESTROW"),
                                        {r.nNewTestId}));
        // The query leaves the command on its first row, if there is one, so the end is tested
        // before reading and MoveNext comes after.
        for (; !cmd.IsEOF(); cmd.MoveNext())
            flows.push_back(cmd.GetLong(1));
        EXPECT_EQ(flows, c.flows) << c.from << "-" << c.to << (c.flowFromCoil ? " from coil" : "");
        EXPECT_EQ(TestValue(QStringLiteral("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = ?"), {r.nNewTestId}).toInt(),
                  int(c.flows.size()));
        // Labour rows repeat with each step and not once per unit: 35, 21 and 0 for the three
        // cases.
        EXPECT_EQ(TestCount(QStringLiteral("[TEST TEMPI]"), QStringLiteral("IDTEST = ?"), {r.nNewTestId}),
                  7 * int(c.flows.size()));
    }
}

TEST_P(AutoTestRunTest, UnitsAreSelectedByRowByRangeOrByOffer)
{
    // A 0 leaves that limit open. Equal first and last offers select one offer, and a last offer
    // of 0 runs on to the end of the set. The excluded unit X belongs to the second offer and is
    // absent from each expected list that reaches it.
    struct Case {
        const char *what;
        int from, unit, to;
        std::vector<std::pair<int, int>> rows; // (IDOFFER, IDRIGAOFFER)
    };
    const std::vector<Case> cases{
        // One row opens with its own offer, not with the first stored one.
        {"single row", 0, unitC, 0, {{offer2, unitC}}},
        {"range of the first offer", offer1, 0, offer1, {{offer1, unitA}, {offer1, unitB}}},
        {"range of both", offer1, 0, offer2, {{offer1, unitA}, {offer1, unitB}, {offer2, unitC}}},
        {"from the second offer on", offer2, 0, 0, {{offer2, unitC}}},
    };
    for (const Case &c : cases) {
        AutoTestRequest r = WholeSetRequest();
        r.nOfferFrom = c.from;
        r.nUnitId = c.unit;
        r.nOfferTo = c.to;
        ASSERT_EQ(Run(r), 1) << c.what << "\n" << qPrintable(boxes());
        std::vector<std::pair<int, int>> rows;
        CDynamicCommand cmd;
        ASSERT_TRUE(m_test.QueryQuietly(
            cmd, QStringLiteral("SELECT IDOFFER, IDRIGAOFFER FROM [TEST ROWS] WHERE IDTEST = ? ORDER BY IDTESTROW"),
            {r.nNewTestId}));
        for (; !cmd.IsEOF(); cmd.MoveNext())
            rows.emplace_back(cmd.GetLong(1), cmd.GetLong(2));
        // Comparing pairs in order checks three things at once: which units ran, in what sequence,
        // and that each was recorded with the offer it belongs to.
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

TEST_P(AutoTestRunTest, WithoutSavingNothingIsWritten)
{
    AutoTestRequest r = WholeSetRequest();
    r.bSaveResults = false;
    EXPECT_EQ(Run(r), 1) << qPrintable(boxes());
    // Without saving no test is created, and the id stays at -1, the value that stands for no
    // test.
    EXPECT_EQ(r.nNewTestId, -1);
    EXPECT_EQ(TestCount(QStringLiteral("[TEST MAIN]")), 0);
    EXPECT_EQ(TestCount(QStringLiteral("[TEST ROWS]")), 0);
    // The count comes from the recording host, which passes each recalculation on to the headless
    // one, so the units are really priced here.
    EXPECT_EQ(host.recalcs, 3) << "every unit is still evaluated";
}

TEST_P(AutoTestRunTest, TheValidTestIsLookedUpForTheCompany)
{
    // Two tests with STATUS 1, one for another company and one for the company of Env(). The
    // second is inserted last, so MAX(IDTEST) is its id. The run's own row carries STATUS 0, as
    // the whole-set test checks.
    ASSERT_TRUE(TestExec(QStringLiteral("INSERT INTO [TEST MAIN] (IDCLIENTE, IDPROGRAMMA, CLIENTE, STATUS) VALUES (1, 1, '99', 1)")));
    ASSERT_TRUE(TestExec(QStringLiteral("INSERT INTO [TEST MAIN] (IDCLIENTE, IDPROGRAMMA, CLIENTE, STATUS) VALUES (1, 1, '421', 1)")));
    const int valid = TestValue(QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN]")).toInt();
    AutoTestRequest r = WholeSetRequest();
    r.nUnitId = unitB;
    ASSERT_EQ(Run(r), 1);
    EXPECT_EQ(r.nValidTestId, valid);
    EXPECT_GT(r.nNewTestId, valid);
}

// Every end that is no success: the result rows of the run are gone, the
// TEST MAIN row stays without NUNITA, the flags are clear and the
// application's test-offers session is put back.
TEST_P(AutoTestRunTest, AUnitThatCannotLoadCancelsTheRun)
{
    // No offer 9999 is stored: the selection by row id still finds the unit, but loading its offer
    // fails.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET IDOffer = 9999 WHERE IDOfferRighe = ?"), {unitB}));
    AutoTestRequest r = WholeSetRequest();
    r.nUnitId = unitB;
    EXPECT_EQ(Run(r), 0);
    EXPECT_TRUE(boxes().contains(QStringLiteral("Errore nel caricamento dell'offerta"))) << qPrintable(boxes());
    ASSERT_GT(r.nNewTestId, 0);
    // The question is isNull and not a comparison with 0, since toInt would turn a NULL into 0 and
    // hide the difference between no figure and a count of zero.
    EXPECT_TRUE(TestValue(QStringLiteral("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = ?"), {r.nNewTestId}).isNull());
    EXPECT_EQ(TestCount(QStringLiteral("[TEST ROWS]")), 0);
    EXPECT_FALSE(unit.m_bTestRunning);
    EXPECT_FALSE(unit.m_bUseTestDb);
    EXPECT_FALSE(m_db->Holders().m_dbOfferteTest.IsOpen());
}

TEST_P(AutoTestRunTest, AStatementTheTestDatabaseRefusesCancelsTheRun)
{
    // With the labour table gone the run starts normally and is refused only when it comes to the
    // labour rows, in the middle of the first unit's results.
    ASSERT_TRUE(TestExec(QStringLiteral("DROP TABLE [TEST TEMPI]")));
    AutoTestRequest r = WholeSetRequest();
    EXPECT_EQ(Run(r), 0);
    EXPECT_TRUE(boxes().contains(QStringLiteral("OPERAZIONE ANNULLATA - TEST NON VALIDO"))) << qPrintable(boxes());
    // Unit A is the first one evaluated, so it is also the last one the message can name.
    EXPECT_TRUE(boxes().contains(QStringLiteral("Ultima offerta analizzata: %1 - %2").arg(offer1).arg(unitA)))
        << qPrintable(boxes());
    EXPECT_EQ(TestCount(QStringLiteral("[TEST ROWS]")), 0) << "never a committed test with half its rows";
    EXPECT_EQ(TestCount(QStringLiteral("[TEST ROWS - SEZIONI]")), 0);
    EXPECT_TRUE(TestValue(QStringLiteral("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = ?"), {r.nNewTestId}).isNull());
    EXPECT_FALSE(unit.m_bTestRunning);
}

TEST_P(AutoTestRunTest, MissingDatabasesEndTheRunBeforeAnyTest)
{
    {
        AutoTestRequest r = WholeSetRequest();
        r.strTestDbPath = m_work.file(QStringLiteral("nowhere"));
        EXPECT_EQ(Run(r), 0);
        EXPECT_TRUE(boxes().contains(QStringLiteral("Unable to open OFFERTE TEST MDB"))) << qPrintable(boxes());
    }
    {
        auto env = Env();
        // Env() sets no link of its own, and the other runs work on the testDB.udl of the working
        // folder. Naming a file that does not exist takes that database away while the set remains
        // in place.
        env.testDbLink = m_work.file(QStringLiteral("missing.udl"));
        AutoTestRequest r = WholeSetRequest();
        EXPECT_EQ(RunAutoTest(host, r, env), 0);
    }
    // This part has to come last: the deletions go through m_db into the set itself, and no unit
    // is left for a later run.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM OFFERTE_RIGHE")));
    ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM OFFERTE")));
    AutoTestRequest r = WholeSetRequest();
    EXPECT_EQ(Run(r), 0);
    EXPECT_TRUE(boxes().contains(QStringLiteral("Nessuna offerta salvata per effettuare il test. Operazione annullata")));
    // Checked once at the end, this covers all three runs above: none of them may leave a TEST
    // MAIN row.
    EXPECT_EQ(TestCount(QStringLiteral("[TEST MAIN]")), 0);
}

// The documents a run asks for, in order, each with the folder it was
// asked for.
class DocumentHost : public RecordingAutoTestHost {
public:
    using RecordingAutoTestHost::RecordingAutoTestHost;
    // Each override only notes its call and reports success, so no drawing or print is made and
    // the tests can check the requests alone.
    bool MakeDrawings() override { return Note(QStringLiteral("dwg")); }
    bool PrintUnitReport() override { return Note(QStringLiteral("pdf")); }
    bool PrintPriceDetail() override { return Note(QStringLiteral("detail")); }
    // Note comes first in the condition, so the call is recorded even when producing is false and
    // the answer is a failure.
    bool ProduceOfferOutputs() override { return Note(QStringLiteral("outputs")) && producing; }
    bool PrintCompleteOffer() override { return Note(QStringLiteral("complete")); }
    bool PdfPrinterReady() const override { return ready; }
    bool Note(const QString &what)
    {
        calls << what;
        // The folder is copied at the moment of the call, because the unit's m_strTestFolder may
        // hold something else by the time the test looks.
        folders << Offer().m_strTestFolder;
        return true;
    }
    QStringList calls, folders;
    bool ready = true, producing = true;
};

TEST_P(AutoTestRunTest, ModeAMakesTheOpenOffersDocumentsInItsTestFolder)
{
    DocumentHost docs{unit};
    AutoTestRequest r;
    r.bPrintCurrentOffer = true;
    // The return value is 0 for every outcome of this mode tested here, the successful one
    // included, so the calls and message boxes tell the outcomes apart.
    EXPECT_EQ(RunAutoTest(docs, r, Env()), 0);
    EXPECT_TRUE(docs.calls.isEmpty()) << "an offer without sections has no documents";

    unit.ResetUnit(false);
    ASSERT_TRUE(unit.OpenOffer(offer1, unitA));
    ASSERT_TRUE(docs.ReloadUnit()) << qPrintable(boxes());
    // The printer is asked for before any document: with it missing the list of calls must remain
    // empty, not merely incomplete.
    docs.ready = false;
    EXPECT_EQ(RunAutoTest(docs, r, Env()), 0);
    EXPECT_TRUE(boxes().contains(QStringLiteral("PDF printer not active. Operation aborted"))) << qPrintable(boxes());
    EXPECT_TRUE(docs.calls.isEmpty());

    docs.ready = true;
    EXPECT_EQ(RunAutoTest(docs, r, Env()), 0);
    const QString folder = m_work.file(QStringLiteral("TEST/CL421/OFFERID%1").arg(offer1));
    EXPECT_EQ(docs.calls, (QStringList{QStringLiteral("outputs"), QStringLiteral("complete")}));
    EXPECT_EQ(docs.folders.value(0), folder);
    EXPECT_TRUE(QDir(folder + QStringLiteral("/DWG")).exists());
    EXPECT_TRUE(QDir(folder + QStringLiteral("/PDF")).exists());
    // Both flags are compared as one pair. The casts give the expected side the same element type
    // as the flags, which comparing two pairs calls for.
    EXPECT_EQ(std::make_pair(unit.m_bTestRunning, unit.m_bAutoTest), std::make_pair(std::uint8_t(0), std::uint8_t(0)))
        << "the run's flags end with it";

    // Without the unit documents the complete offer is not printed.
    docs.calls.clear();
    docs.producing = false;
    RunAutoTest(docs, r, Env());
    EXPECT_EQ(docs.calls, QStringList{QStringLiteral("outputs")});
}

TEST_P(AutoTestRunTest, ModeBEvaluatesTheOpenUnitAtItsSizeOrAtEverySizeOfItsSeries)
{
    // Sizes of the unit's series (and one of another series), with the
    // panel and profile allowances of all-sizes runs.
    const QString path = m_work.file(QStringLiteral("macchine.db"));
    {
        // As in the fixture's SetUp, the handle and the query live in an inner scope, so both are
        // gone before the connection is removed by name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sizes"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Sizes 11 and 12 belong to series 1 and size 21 to series 2. The panel row adds 50 to the
        // width and 40 to the height, the profile row of series 1 adds 20 and 10.
        for (const char *sql :
             {"CREATE TABLE MACCHINE (IDMACCHINA INTEGER PRIMARY KEY, IDMACCHINAREALE INTEGER, IDSERIE INTEGER, SIGLA "
              "VARCHAR(20), BASE INTEGER, ALTEZZA INTEGER, BASE1 INTEGER, ALT1 INTEGER, WCZOLVA0 INTEGER)",
              "CREATE TABLE PANNELLI (IDPANNELLO INTEGER PRIMARY KEY, MAGGBASE INTEGER, MAGGALTEZZA INTEGER)",
              "CREATE TABLE PROFILI (IDProfilo INTEGER PRIMARY KEY, IDSerie INTEGER, MAGGBASE INTEGER, MAGGALTEZZA INTEGER)",
              "INSERT INTO MACCHINE VALUES (11, 111, 1, 'S 11', 900, 700, 800, 600, 0), (12, 112, 1, 'S 12', 1300, 900, "
              "1200, 800, 0), (21, 121, 2, 'T 21', 1000, 1000, 900, 900, 0)",
              "INSERT INTO PANNELLI VALUES (1, 50, 40)", "INSERT INTO PROFILI VALUES (1, 1, 20, 10)"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sizes"));
    CDatabaseHolders *holders = ActiveDatabases();
    ASSERT_NE(holders, nullptr);
    ASSERT_FALSE(holders->m_dbMacchine.IsOpen()) << "the fixture has no machines database of its own";
    CDataSource source;
    ASSERT_TRUE(OpenDataSource(path, source, QString(), QString()));

    // The program's engine over the demo price list with the rows of the
    // test sections' accessory values, opened in the fixture's sessions: a
    // section price missing would stop the run's outputs. The fixture's
    // sessions are active again once the catalogue, which clears them, has
    // gone ...
    const auto restore = qScopeGuard([holders] { SetActiveDatabases(holders); });
    zolva::test::PricingCatalogue prices;
    ASSERT_TRUE(prices.open(QString(), QStringLiteral(
        "INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, CODARTICOLO, IDDESCR) VALUES "
        "(9060, 'ACC60', 'ACC60', 750000, 'PZ', 0.1, 'AT60', 0), (9061, 'ACC61', 'ACC61', 760000, 'PZ', 0.1, 'AT61', 0), "
        "(9062, 'ACC62', 'ACC62', 770000, 'PZ', 0.1, 'AT62', 0), (9070, 'ACC70', 'ACC70', 850000, 'PZ', 0.1, 'AT70', 0), "
        "(9071, 'ACC71', 'ACC71', 860000, 'PZ', 0.1, 'AT71', 0)")));
    SetActiveDatabases(holders);
    // ... and end on the catalogue's sources before those go.
    const auto release = qScopeGuard([holders] {
        holders->m_dbPrezzi.ReleaseSession();
        holders->m_dbPrezzi2.ReleaseSession();
    });
    // The fixture's own holders are opened on the catalogue's two sources, so the run finds prices
    // through the sessions that are active for everything else.
    ASSERT_TRUE(holders->m_dbPrezzi.Open(prices.prices) && holders->m_dbPrezzi2.Open(prices.prices2));
    ScopedPricingEngine engine;
    DocumentHost docs{unit};
    unit.ResetUnit(false);
    ASSERT_TRUE(unit.OpenOffer(offer1, unitA));
    ASSERT_TRUE(docs.ReloadUnit()) << qPrintable(boxes());
    // Series and panel thickness pick the rows used further down: series 1 selects the sizes and
    // the profile allowance, and 1 is the IDPANNELLO of the panel allowance.
    unit.Serie = 1;
    unit.SpessorePannelli = 1;
    unit.Base = unit.basebkp = 1000; // as the wizard leaves a sized unit
    unit.Altezza = unit.altbkp = 800;
    AutoTestRequest r;
    r.bUseCurrentUnit = true;
    r.bMakeDwg = r.bMakeOfferPdf = r.bMakeDetailPdf = true;
    // The machines database is still closed at this point, so the run stops before evaluating
    // anything.
    EXPECT_EQ(RunAutoTest(docs, r, Env()), 0);
    EXPECT_TRUE(docs.calls.isEmpty()) << "no sizes to read, no evaluation";
    EXPECT_EQ(docs.recalcs, 0);

    ASSERT_TRUE(holders->m_dbMacchine.Open(source));
    EXPECT_EQ(RunAutoTest(docs, r, Env()), 0);
    EXPECT_EQ(docs.recalcs, 1);
    ASSERT_TRUE(unit.IsUnitCalculated());
    // One evaluation at the unit's own size, then the three requested documents in this order.
    EXPECT_EQ(docs.calls, (QStringList{QStringLiteral("dwg"), QStringLiteral("pdf"), QStringLiteral("detail")}));
    EXPECT_EQ(docs.folders.value(0), m_work.file(QStringLiteral("TEST/CL421/OFFERID%1").arg(offer1)));

    // Every size of series 1, in its sizes plus the allowances.
    docs.calls.clear();
    r.bAllSizes = true;
    r.bMakeOfferPdf = r.bMakeDetailPdf = false;
    EXPECT_EQ(RunAutoTest(docs, r, Env()), 0);
    // The source is a local of this test while the holders belong to the fixture, so the session
    // is ended here, before its source goes.
    holders->m_dbMacchine.ReleaseSession();
    // The counter was not reset: one evaluation from the run before plus two sizes of series 1
    // make 3. Size 21 of the other series adds none.
    EXPECT_EQ(docs.recalcs, 3);
    EXPECT_EQ(docs.calls, (QStringList{QStringLiteral("dwg"), QStringLiteral("dwg")}));
    EXPECT_EQ(unit.IDMacchina, 12);
    EXPECT_EQ(unit.sigla, QStringLiteral("S 12"));
    // The unit is left at the last size of the series. BASE 1300 plus 50 for the panel and 20 for
    // the profile gives 1370, and ALTEZZA 900 plus 40 and 10 gives 950; the columns BASE1 and ALT1
    // play no part in these figures.
    EXPECT_EQ(unit.Base, 1300 + 50 + 20);
    EXPECT_EQ(unit.Altezza, 900 + 40 + 10);
    EXPECT_EQ(unit.m_bTestRunning, 0);
}

// Parameterised tests run only through an instantiation, so without this line none of the bodies
// above would be executed.
ZOLVA_AUTOTEST_SQLITE(AutoTestRunTest);

} // namespace
