// The whole-unit recalculation on the demo machines and prices databases:
// the labour-hours row, the sections in unit order for the machine, the
// split rules and the price-list reloads.

#include "db/CachedTables.h"
#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "pricing/PricingEngine.h"
#include "pricing/RowQuery.h"
#include "pricing/UnitPricingState.h"
#include "pricing/UnitRecalculation.h"
#include "support/TempDir.h"
#include "support/TestCatalogue.h"
#include "support/TestDatabase.h"
#include "support/TestSections.h"
#include "pricing/FormulaVariables.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// A three-damper box whose second linked box counts as present and enabled
// when stated: the mixing-box kind that answers HasLinkedBox is not built yet.
class BoxWithLinkedBox : public TestMixingBox {
public:
    BoxWithLinkedBox() : TestMixingBox(SECT_MIXING_BOX_3) {}
    bool HasLinkedBox(CBaseSect **box) override
    {
        *box = m_pLinkedBox2.get();
        return true;
    }
};
std::unique_ptr<CBaseSect> MakeBox(int) { return std::make_unique<BoxWithLinkedBox>(); }

class Recalculation : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString m = dir.file(QStringLiteral("MACCHINE.MDB"));
        const QString p = dir.file(QStringLiteral("PREZZI.MDB"));
        ASSERT_TRUE(BuildTestDatabase(m, {DataScript(QStringLiteral("macchine/schema.sql")),
                                          DataScript(QStringLiteral("macchine/demo.sql"))}));
        ASSERT_TRUE(BuildTestDatabase(p, {DataScript(QStringLiteral("prezzi/schema.sql")),
                                          DataScript(QStringLiteral("prezzi/demo.sql"))}));
        ASSERT_TRUE(OpenDataSource(m, machines, QString(), QString()));
        ASSERT_TRUE(OpenDataSource(p, prices, QString(), QString()));
        ASSERT_TRUE(db.m_dbMacchine.Open(machines));
        ASSERT_TRUE(db.m_dbPrezzi.Open(prices));
        ASSERT_TRUE(db.m_dbPrezzi2.Open(prices));
        SetActiveDatabases(&db);
        for (auto *list : {&catalogue.cache.m_Prezzi, &catalogue.cache.m_Prezzi2}) {
            ASSERT_TRUE(list->OpenTable(db.m_dbPrezzi, QStringLiteral("PREZZI")));
            list->SetIndex(QStringLiteral("CODINTERNO"));
        }
        unit.ESECUZIONE = 0;
        unit.IDMacchina = 5;
        unit.IDMacchinaReale = 105;
    }
    void TearDown() override { SetActiveDatabases(nullptr); }

    CBaseSect *Add(int type, int length = 500)
    {
        CBaseSect *s = AddTestSection(unit, type, -1, length);
        unit.UpdateSectionLayout(false);
        return s;
    }
    const QVariantList &LabourHours() { return zolva::pricing::UnitPricingState(unit).labourHours; }
    static int Calculations(CBaseSect *s) { return AnswersOf(*s)->calculations; }
    static int Machine(CBaseSect *s) { return AnswersOf(*s)->lastMachineId; }

    TempDir dir;
    CDataSource machines, prices;
    CDatabaseHolders db;
    TestCatalogue catalogue;
    zolva::platform::MessageRecorder boxes;
    ScopedPricingEngine engine;
    ScopedTestSections sections;
    COffer unit;
};

} // namespace

TEST_F(Recalculation, EverySectionForTheMachineWithItsLabourHours)
{
    EXPECT_TRUE(zolva::pricing::CalculateAllSections(unit, 99, 99, 99)); // no sections: true
    EXPECT_EQ(LabourHours().size(), 6);                 // read all the same

    CBaseSect *a = Add(SECT_CELL_FILTER);
    CBaseSect *b = Add(SECT_COOLING_COIL);
    CBaseSect *c = Add(SECT_FAN);
    EXPECT_TRUE(zolva::pricing::CalculateAllSections(unit, 99, 99, 99));
    for (CBaseSect *s : {a, b, c}) {
        EXPECT_EQ(Calculations(s), 1);
        EXPECT_EQ(Machine(s), 5);
    }
    EXPECT_DOUBLE_EQ(unit.m_dPackagingTime, 50.0); // TEMPOIMBALLO of machine 5
    // The row is kept as values for the formulas.
    const quint64 queries = zolva::pricing::RowQueriesRun();
    EXPECT_DOUBLE_EQ(zolva::pricing::EvaluateSectionFormula(*a, QStringLiteral("ORETABLE(0;0;2)")), 8.0);
    EXPECT_DOUBLE_EQ(zolva::pricing::EvaluateSectionFormula(*a, QStringLiteral("ORETABLE(0;0;6)")), 1.0);
    EXPECT_DOUBLE_EQ(zolva::pricing::EvaluateSectionFormula(*a, QStringLiteral("ORETABLE(0;0;7)")), 0.0); // no such column
    EXPECT_EQ(zolva::pricing::RowQueriesRun(), queries);

    EXPECT_TRUE(zolva::pricing::CalculateAllSections(unit, 4, 7, 99));
    EXPECT_EQ(unit.IDMacchina, 4);
    EXPECT_EQ(unit.IDAhuRip, 7);
    EXPECT_EQ(unit.PosRipresa, -1);
    EXPECT_EQ(Machine(c), 4);
    EXPECT_DOUBLE_EQ(unit.m_dPackagingTime, 45.0);

    // A machine without a labour-hours row leaves the row empty.
    unit.IDMacchinaReale = 999;
    EXPECT_TRUE(zolva::pricing::CalculateAllSections(unit, 99, 99, 99));
    EXPECT_TRUE(LabourHours().isEmpty());
    EXPECT_DOUBLE_EQ(zolva::pricing::EvaluateSectionFormula(*a, QStringLiteral("ORETABLE(0;0;2)")), 0.0);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Recalculation, SplitRules)
{
    SetSectionCreator(SECT_MIXING_BOX_3, &MakeBox);
    CBaseSect *coil = Add(SECT_COOLING_COIL);
    CBaseSect *box = Add(SECT_MIXING_BOX_3);
    CBaseSect *after = Add(SECT_HEATING_COIL);
    ASSERT_EQ(unit.PosRipresa, 1);
    auto *linked = dynamic_cast<BoxWithLinkedBox *>(box)->m_pLinkedBox2.get();
    ASSERT_NE(linked, nullptr);
    CBaseSect *linkedBox = linked;

    // A split beyond the sections: false before any calculation, after the reloads.
    unit.m_dPackagingTime = -1;
    EXPECT_FALSE(zolva::pricing::CalculateAllSections(unit, 99, 99, 10));
    EXPECT_EQ(LabourHours().size(), 6);
    EXPECT_DOUBLE_EQ(unit.m_dPackagingTime, 50.0);
    EXPECT_EQ(Calculations(coil), 0);
    unit.PosRipresa = 1;

    // The linked box follows its box when it is enabled.
    linkedBox->m_bReady = 0;
    EXPECT_TRUE(zolva::pricing::CalculateAllSections(unit, 99, 99, 99));
    EXPECT_EQ(Calculations(coil), 1);
    EXPECT_EQ(Calculations(after), 1);
    EXPECT_EQ(Calculations(linkedBox), 0);
    linkedBox->m_bReady = 1;
    EXPECT_TRUE(zolva::pricing::CalculateAllSections(unit, 99, 99, 99));
    EXPECT_EQ(Calculations(linkedBox), 1);

    // A new split: the coils before it are selected again; the flag is cleared.
    AnswersOf(*coil)->calculateSetsFlag = false;
    AnswersOf(*after)->calculateSetsFlag = false;
    unit.m_bSplitJustSet = 1;
    EXPECT_TRUE(zolva::pricing::CalculateAllSections(unit, 99, 99, 99));
    EXPECT_FALSE(coil->IsCalculated());
    EXPECT_TRUE(after->IsCalculated()); // after the split: kept
    EXPECT_EQ(unit.m_bSplitJustSet, 0);

    // No machine with a split: nothing is calculated, the price lists are still selected.
    const int before = Calculations(after);
    EXPECT_TRUE(zolva::pricing::CalculateAllSections(unit, -1, 99, 99));
    EXPECT_EQ(Calculations(after), before);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Recalculation, NoMachineWithoutSplitStillCalculates)
{
    CBaseSect *a = Add(SECT_CELL_FILTER);
    EXPECT_TRUE(zolva::pricing::CalculateAllSections(unit, -1, 99, 99));
    EXPECT_EQ(Calculations(a), 1);
    EXPECT_EQ(Machine(a), -1);
}

TEST_F(Recalculation, MissingSheetPrices)
{
    Add(SECT_CELL_FILTER);
    TestCatalogue empty; // its price lists hold no sheet
    EXPECT_FALSE(zolva::pricing::CalculateAllSections(unit, 99, 99, 99));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Prezzo lamiera non disponibile")});
    boxes.clear();
    unit.m_bQuiet = 1; // a recalculation without the user says nothing
    EXPECT_FALSE(zolva::pricing::CalculateAllSections(unit, 99, 99, 99));
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Recalculation, RemovingTheSplitRecalculatesTheUnit)
{
    Add(SECT_CELL_FILTER);
    Add(SECT_PLATE_RECOVERY);
    CBaseSect *coil = Add(SECT_COOLING_COIL);
    unit.RemoveSectionAt(1);
    unit.OnSectionRemoved(1, true);
    EXPECT_EQ(Calculations(coil), 1);
    EXPECT_EQ(LabourHours().size(), 6);
}
