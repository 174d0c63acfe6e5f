#include "pricing/TableFunctions.h"

#include "PricingCatalogue.h"
#include "pricing/RowQuery.h"

#include "PricingPrinters.h"

#include <gtest/gtest.h>

#include <map>

using zolva::pricing::ActuatorSizeClass;
using zolva::pricing::CPricingTableFunctions;
using zolva::pricing::RowQueriesRun;

namespace {

// The table functions answering for one unit set up by the test; installed
// for the life of the object.
class FakeUnit : public CPricingTableFunctions {
public:
    FakeUnit() { SetFormulaTableFunctions(this); }
    ~FakeUnit() override { SetFormulaTableFunctions(nullptr); }

    bool second = false;
    int realMachine = 102;
    std::map<int, double> labourHours;
    ActuatorInputs actuators;
    int nextType = -1, previousType = -1;

protected:
    bool SecondPriceList(const CBaseSect &) override { return second; }
    int RealMachineId(const CBaseSect &) override { return realMachine; }
    double LabourHoursColumn(const CBaseSect &, int column) override
    {
        const auto it = labourHours.find(column);
        return it == labourHours.end() ? 0.0 : it->second;
    }
    ActuatorInputs ActuatorInputsOf(const CBaseSect &) override { return actuators; }
    int NeighbourType(const CBaseSect &, bool next) override { return next ? nextType : previousType; }
};

// The evaluator passes the section through; the fake unit never looks inside.
CBaseSect *someSection()
{
    alignas(std::max_align_t) static char storage[16];
    return reinterpret_cast<CBaseSect *>(storage);
}

struct TableFunctions : ::testing::Test {
    zolva::test::PricingCatalogue catalogue;
    FakeUnit unit;
    CFormulaEvaluator e;
    QuietFormulaMessages quiet;

    void SetUp() override
    {
        ASSERT_TRUE(catalogue.open(QStringLiteral(
            "INSERT INTO [TEMPI COMPONENTI] (CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, DESCR, COND) VALUES "
            "('SERRANDA', 3, 100, 10, 200, 20, 400, 30, 'Damper fitting', '')")));
        e.m_pSection = someSection();
        quiet.Take();
    }
    double eval(const QString &formula)
    {
        quint16 position = 0;
        QString fault;
        const double v = e.Calculation(formula, 0.0, position, fault);
        EXPECT_TRUE(fault.isEmpty()) << qPrintable(formula) << ": " << qPrintable(fault) << " at " << position;
        return v;
    }
};

} // namespace

TEST_F(TableFunctions, PrTableOnPricesSeeksThePriceList)
{
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("PRTABLE(PREZZI;MAN25;0;0)*2")), 17.0);
    EXPECT_EQ(e.m_strTextResult, QStringLiteral("MAN25"));
    EXPECT_EQ(e.m_nCodeResult, 700101);
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("PRTABLE(PREZZI;NOSUCH;0;0)")), -1.0);
    EXPECT_TRUE(e.m_strTextResult.isEmpty());
    EXPECT_EQ(e.m_nCodeResult, 700101); // a missing code leaves the code output
}

TEST_F(TableFunctions, PrTableReadsAUserTableOnceForRepeatedLookups)
{
    const QString formula =
        QStringLiteral("PRTABLE(PREZZI SERRANDE;IDMACCHINA = 102 AND CLASSE = 2 AND LATO = 'MAN';4;5)");
    const quint64 before = RowQueriesRun();
    EXPECT_DOUBLE_EQ(eval(formula), 220.0);
    EXPECT_EQ(e.m_strTextResult, QStringLiteral("SER102-2M"));
    EXPECT_DOUBLE_EQ(eval(formula + QStringLiteral("+1")), 221.0);
    EXPECT_EQ(RowQueriesRun() - before, 1u);
    // No row: -999 without a message.
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("PRTABLE(PREZZI SERRANDE;CLASSE = 9;4;5)")), -999.0);
    EXPECT_TRUE(quiet.Take().isEmpty());
}

TEST_F(TableFunctions, RefusedLookupsRunNoStatementAndSayWhy)
{
    const struct {
        const char *formula;
        double failure;
        const char *message;
    } cases[] = {
        {"PRTABLE(LISTINO;CLASSE = 1;4;5)", -999.0, "Formula PRTABLE: no table \"LISTINO\" in the prices database"},
        {"PRTABLE(PREZZI SERRANDE;PESO = 1;4;5)", -999.0, "Formula PRTABLE: no column \"PESO\" at character 1"},
        {"PRTABLE(PREZZI SERRANDE;CLASSE = 1 UNION SELECT * FROM PREZZI;4;5)", -999.0,
         "Formula PRTABLE: unexpected \"UNION\" at character 12"},
        {"PRTABLE(PREZZI SERRANDE] WHERE 1 = 1 OR [CLASSE;CLASSE = 1;4;5)", -999.0,
         "Formula PRTABLE: no table \"PREZZI SERRANDE] WHERE 1 = 1 OR [CLASSE\" in the prices database"},
        {"PRTABLE(PREZZI SERRANDE;CLASSE = 1 OR 'a' = 'a';4;5)", -999.0,
         "Formula PRTABLE: unexpected \"'a'\" at character 15"},
        {"PRICESEZIONE(0;1;PREZZI SERRANDE;OR 1 = 1;4;5)", -1.0001,
         "Formula PRICESEZIONE: the condition must begin with AND at character 1"},
        {"PRICESEZIONE(0;1;PREZZI SERRANDE;AND CLASSE = CLASSE;4;5)", -1.0001,
         "Formula PRICESEZIONE: a number or a quoted text expected at character 14"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula);
        const quint64 before = RowQueriesRun();
        e.m_strTextResult = QStringLiteral("stale");
        EXPECT_DOUBLE_EQ(eval(QString::fromUtf8(c.formula)), c.failure);
        EXPECT_EQ(RowQueriesRun(), before);
        EXPECT_TRUE(e.m_strTextResult.isEmpty());
        EXPECT_EQ(quiet.Take(), QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_TRUE(e.m_strLastQuery.isEmpty());
}

TEST_F(TableFunctions, PriceSezioneAddsTheMachineUnlessTheConditionSaysWhere)
{
    // 220.00 for machine 102, class 2, supply side; times 1.1.
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("PRICESEZIONE(0;1.1;PREZZI SERRANDE; AND CLASSE = 2 AND LATO = 'MAN';4;5)")),
                     242.0);
    EXPECT_EQ(e.m_strTextResult, QStringLiteral("SER102-2M"));
    // A quoted text is the text output itself.
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("PRICESEZIONE(0;1;PREZZI SERRANDE; AND CLASSE = 1 AND LATO = 'RIP';4;'Serranda')")),
                     210.0);
    EXPECT_EQ(e.m_strTextResult, QStringLiteral("Serranda"));
    // WHERE: the condition alone chooses the machine.
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("PRICESEZIONE(0;1;PREZZI SERRANDE;WHERE IDMACCHINA = 105 AND CLASSE = 4 "
                                         "AND LATO = 'MAN';4;5)")),
                     370.0);
    // The factor truncates at the fourth decimal, as currency does.
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("PRICESEZIONE(0;0.33333;PREZZI SERRANDE; AND CLASSE = 1 AND LATO = 'MAN';4;5)")),
                     68.3326); // 205.00 x 0.33333 = 68.33265
    // No row: -1.0001, the quoted text kept.
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("PRICESEZIONE(0;1;PREZZI SERRANDE; AND CLASSE = 7;4;'kept')")), -1.0001);
    EXPECT_EQ(e.m_strTextResult, QStringLiteral("kept"));
}

TEST_F(TableFunctions, TheSecondListReadsTheSecondDatabase)
{
    zolva::test::PricingCatalogue two;
    ASSERT_TRUE(two.open(QString(), QString(), QStringLiteral("UPDATE [PREZZI SERRANDE] SET PREZZO = PREZZO * 2; "
                                                             "UPDATE PREZZI SET PREZZO = 1 WHERE CODINTERNO = 'MAN25'")));
    two.secondPriceList = true;
    const QString formula = QStringLiteral("PRICESEZIONE(0;1;PREZZI SERRANDE; AND CLASSE = 2 AND LATO = 'MAN';4;5)");
    EXPECT_DOUBLE_EQ(eval(formula), 220.0);
    unit.second = true;
    EXPECT_DOUBLE_EQ(eval(formula), 440.0); // same statement, other database: run again
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("PRTABLE(PREZZI;MAN25;0;0)")), 0.0001);
}

TEST_F(TableFunctions, LabourHoursAndComponentTimes)
{
    unit.labourHours = {{3, 12.5}};
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("ORETABLE(0;0;3)")), 12.5);
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("ORETABLE(0;0;4)")), 0.0);
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("TMTABLE(SERRANDA;100+50;3))")), 15.0);
    EXPECT_DOUBLE_EQ(eval(QStringLiteral("TMTABLE(SERRANDA;500;3))")), 30.0);
}

TEST_F(TableFunctions, ActuatorsPricedBySizeClassWithTheirCount)
{
    const struct {
        int count;
        double area;
        const char *formula;
        double price;
        double quantity;
    } cases[] = {
        {2, 1.0, "SERVOCOMANDO(1;0;0;0)", 65.0, 2},      // 0.5 m² each: OF244
        {1, 2.0, "SERVOCOMANDO(1;0;0;0)", 107.0, 1},     // 2.0 is not above 2.0: OF2410
        {1, 2.001, "SERVOCOMANDO(1;0;0;0)", 149.0, 1},   // OF2420
        {2, 3.0, "SERVOCOMANDO(12;0;0;0)", 206.0, 2},    // P242CONMOLLA10
        {0, 0.0, "SERVOCOMANDO(1;0;0;0)", -1.0, 0},      // size 0: no code OF240
        {2, 1.0, "SERVOCOMANDO(13;0;0;0)", -1.0, 0},     // no such kind
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula);
        unit.actuators = {c.count, c.area};
        EXPECT_DOUBLE_EQ(eval(QString::fromUtf8(c.formula)), c.price);
        EXPECT_DOUBLE_EQ(e.m_dQuantityResult, c.quantity);
    }
    unit.actuators = {2, 1.0};
    eval(QStringLiteral("SERVOCOMANDO(1;0;0;0)"));
    EXPECT_EQ(e.m_strTextResult, QStringLiteral("ATT0104"));
    EXPECT_EQ(e.m_nCodeResult, 700120);
    eval(QStringLiteral("SERVOCOMANDO(0;0;0;0)"));
    EXPECT_TRUE(e.m_strTextResult.isEmpty());
    EXPECT_EQ(e.m_nCodeResult, -1);

    EXPECT_EQ(ActuatorSizeClass(0.8, 1), 4);
    EXPECT_EQ(ActuatorSizeClass(0.81, 1), 10);
    EXPECT_EQ(ActuatorSizeClass(0.0, 3), 4);
    EXPECT_EQ(ActuatorSizeClass(1.0, 0), 20);
}

TEST_F(TableFunctions, NeighbourTests)
{
    const struct {
        int next, previous;
        const char *formula;
        double value;
    } cases[] = {
        {4, -1, "ISBATTERIA(1;)", 1},    {-1, 4, "ISBATTERIA(1;)", 0},   {-1, 4, "ISBATTERIA(-1;)", 1},
        {-1, 29, "ISBATTERIA(2;)", 1},   {-1, 17, "ISBATTERIA(2;)", 0},  {-1, 17, "ISTRATTAMENTO(2;)", 1},
        {-1, 17, "ISTRATTAMENTO(-2;)", 0}, {-1, 21, "ISTRATTAMENTO(0;)", 1}, {18, -1, "ISTRATTAMENTO(1;)", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula);
        unit.nextType = c.next;
        unit.previousType = c.previous;
        EXPECT_DOUBLE_EQ(eval(QString::fromUtf8(c.formula)), c.value);
    }
}
