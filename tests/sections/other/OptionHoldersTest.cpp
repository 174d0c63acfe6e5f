// The option holders of a section: the controls holder's "ACCREG" variables
// through its owner and its gate, the holders' weight, the empty holder and
// the advanced holder's attachment.

#include "db/CachedTables.h"
#include "platform/Options.h"
#include "pricing/FormulaVariables.h"
#include "pricing/PricingEngine.h"
#include "sections/accessories/OptionHolders.h"
#include "support/ScopedState.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// The destructor removes the key from the shared option map and does not put back an earlier
// value. Two of these on the same name must therefore not overlap: the end of the inner one would
// take the outer one's entry with it.
struct ScopedOption {
    ScopedOption(const char *key, double value) : name(QString::fromLatin1(key)) { SetOptionValue(name, value); }
    ~ScopedOption() { g_mapOptionValues.remove(name); }
    // Changes the option in the middle of a test; the destructor still removes it, whatever value
    // was set last.
    void Set(double value) { SetOptionValue(name, value); }
    QString name;
};

} // namespace

TEST(OptionHolders, ControlsVariablesGoThroughTheHolderAndItsGate)
{
    ScopedPricingEngine engine;
    ScopedTestSections sections;
    ScopedOption controls("REGOLAZIONE", 1.0);
    COffer unit;
    CBaseSect *filter = AddTestSection(unit, SECT_CELL_FILTER);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(zolva::pricing::FormulaVariable(*filter, QStringLiteral("ACCREG318"), 0.0), -1.0); // no holder

    zolva::sections::EnsureOptionHolders(*filter, 0);
    ASSERT_NE(filter->m_pControlsOptions, nullptr);
    EXPECT_EQ(filter->m_pAdvOptions, nullptr); // below level 10
    auto *holder = dynamic_cast<CAdvRegolazioneSect *>(filter->m_pControlsOptions.get());
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(filter->HasValidLinkedSection());
    EXPECT_EQ(holder->m_pOwnerSect, filter);
    EXPECT_EQ(holder->GetOffer(), &unit);
    EXPECT_EQ(holder->GetSectionId(), 15);
    // The number after ACCREG is the key in this map, and the id of the chosen value is the
    // answer: ACCREG318 finds entry 318 and gives 1031.
    holder->m_mapAccessori[318].m_nIdValAccessorio = 1031;
    EXPECT_EQ(zolva::pricing::FormulaVariable(*filter, QStringLiteral("ACCREG318"), 0.0), 1031.0);
    // A name without the prefix is the owner's.
    EXPECT_EQ(holder->GetFormulaVariable(QStringLiteral("IDMAC"), 0.0), zolva::pricing::FormulaVariable(*filter, QStringLiteral("IDMAC"), 0.0));
    // The sections' formulas reach the holder's variables through its owner.
    EXPECT_EQ(zolva::pricing::EvaluateSectionFormula(*filter, QStringLiteral("@ACCREG318@")), 1031.0);
    // The section passed last supplies its own variables to the unit's formula, here through the
    // filter to its holder: 1031 + 1 = 1032.
    EXPECT_EQ(zolva::pricing::EvaluateUnitFormula(unit, QStringLiteral("@ACCREG318@+1"), filter), 1032.0);
    unit.IDMacchina = 17;
    // With the gate open, the holder can stand as the formula's section and the unit's machine id,
    // 17, still comes through.
    EXPECT_EQ(zolva::pricing::EvaluateUnitFormula(unit, QStringLiteral("@IDAHU@"), holder), 17.0);
    controls.Set(0.0);
    // A shut gate answers 0, not the -1 of a section without a holder, even though entry 318 still
    // holds 1031.
    EXPECT_EQ(zolva::pricing::FormulaVariable(*filter, QStringLiteral("ACCREG318"), 0.0), 0.0);
    // Its gate shut, the holder's own answer stands over the unit's.
    EXPECT_EQ(zolva::pricing::EvaluateUnitFormula(unit, QStringLiteral("@IDAHU@"), holder), 0.0);
    // Without a section no gate is asked, so the unit answers 17 while the option is still 0.
    EXPECT_EQ(zolva::pricing::EvaluateUnitFormula(unit, QStringLiteral("@IDAHU@"), nullptr), 17.0);
    // The same holder stays.
    controls.Set(1.0);
    zolva::sections::EnsureOptionHolders(*filter, 0);
    EXPECT_EQ(filter->m_pControlsOptions.get(), holder);
}

TEST(OptionHolders, WeightOfTheAccessoryItemsFromOnePiece)
{
    // The holder here has no owner and no unit; its weight depends on the option and on what is
    // put into it.
    ScopedOption controls("REGOLAZIONE", 1.0);
    CAdvRegolazioneSect holder;
    // Empty: weighs nothing, draws nothing, writes no line.
    EXPECT_EQ(holder.GetWeight(), 0.0);
    EXPECT_EQ(holder.DrawPicture(nullptr, 0, 100, 100, 0, false), 0);
    CCoreGrid grid;
    holder.FillPriceBreakdown(&grid);
    EXPECT_EQ(grid.GetRowCount(), 0);

    holder.m_mapAccessori[318].m_nIdValAccessorio = 1031;
    priceInfo half, three;
    half.m_dQuantity = 0.5;
    half.m_dWeightPerUnit = 10.0;
    three.m_dQuantity = 2.0;
    three.m_dWeightPerUnit = 3.0;
    holder.m_arrAccessoryPriceItems = {half, three};
    // Only items with a quantity of at least one count: 2.0 x 3.0 = 6.0. The half piece would have
    // added 0.5 x 10.0 = 5.0.
    EXPECT_DOUBLE_EQ(holder.GetWeight(), 6.0);
    controls.Set(0.0);
    EXPECT_EQ(holder.GetWeight(), 0.0);
}

TEST(OptionHolders, AdvancedHolderTakesTheLengthOptionOfItsKind)
{
    ScopedPricingEngine engine;
    ScopedTestSections sections;
    ScopedOption advanced("SHOWADVOPTION", 1.0);
    // Has to come before the assign below, which overwrites the shared section table.
    const zolva::test::ScopedState saved(CatalogueBlocks().m_arrSectionConfig);
    CatalogueBlocks().m_arrSectionConfig.assign(26, infoCfgSezione());
    // Rows are indexed by section id minus one. Only the filter's row gets 0 and the fan's keeps
    // its default, which is why the two holders differ in the length option below.
    CatalogueBlocks().m_arrSectionConfig[SECT_CELL_FILTER - 1].IDSEZLENCUSTADVOPTION = 0;
    COffer unit;
    CBaseSect *filter = AddTestSection(unit, SECT_CELL_FILTER);
    CBaseSect *fan = AddTestSection(unit, SECT_FAN);
    zolva::sections::EnsureOptionHolders(*filter, 11);
    zolva::sections::EnsureOptionHolders(*fan, 11);
    auto *a = dynamic_cast<AdvanceOptionSect *>(filter->m_pAdvOptions.get());
    auto *b = dynamic_cast<AdvanceOptionSect *>(fan->m_pAdvOptions.get());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->m_bLengthOption, 1);
    EXPECT_EQ(b->m_bLengthOption, 0);
    EXPECT_EQ(a->m_bReady, 0); // never active
    // The advanced holder is attached but not ready, so its variable gives the same -1 as a
    // missing controls holder.
    EXPECT_EQ(zolva::pricing::FormulaVariable(*filter, QStringLiteral("ACCADV5"), 0.0), -1.0);
    EXPECT_EQ(filter->m_pControlsOptions, nullptr); // REGOLAZIONE is not set
}

TEST(OptionHolders, TheControlsHolderIsCalculatedWithItsOwner)
{
    ScopedTestSections sections;
    ScopedOption controls("REGOLAZIONE", 1.0);
    COffer unit;
    unit.IDMacchina = unit.IDMacchinaReale = 7;
    CBaseSect *filter = AddTestSection(unit, SECT_CELL_FILTER);
    CBaseSect *box = nullptr;
    EXPECT_FALSE(filter->HasLinkedBox(&box));
    zolva::sections::EnsureOptionHolders(*filter, 0);
    ASSERT_TRUE(filter->HasLinkedBox(&box));
    EXPECT_EQ(box, filter->m_pControlsOptions.get());
    // The holder hangs on the filter's own pointer, so the unit's recalculation has to reach it
    // through the filter and pass on machine 7.
    unit.RecalculateAllSections();
    EXPECT_TRUE(box->IsCalculated());
    EXPECT_EQ(box->m_nLastMachineId, 7);
}

TEST(OptionHolders, AChosenControlsValueAddsOneCountedLineToItsOwnersDataSheet)
{
    ScopedPricingEngine engine;
    ScopedTestSections sections;
    ScopedOption controls("REGOLAZIONE", 1.0);
    COffer unit;
    CBaseSect *filter = AddTestSection(unit, SECT_CELL_FILTER);
    ASSERT_NE(filter, nullptr);
    zolva::sections::EnsureOptionHolders(*filter, 0);
    CBaseSect &holder = *filter->m_pControlsOptions;
    holder.m_mapAccessori[318].m_nIdValAccessorio = 1031;
    // A line needs the chosen id in entry 318, this value record with its check set, and a text id
    // in m_dVal1.
    CValAccessorioInfo &value = holder.m_mapValAccessori[1031];
    value.m_nIdAccessorio = 318;
    value.m_nCheck = 1;
    value.m_dVal1 = 90097.0;
    // Counted on the filter's grid, since the holder writes its line into its owner's data sheet.
    const int rows = filter->m_grid.GetRowCount();
    holder.AddFlowData(318, 1031, 0);
    EXPECT_EQ(filter->m_grid.GetRowCount(), rows + 1);
    // Not checked, not enabled, no text, or the gate shut: nothing.
    value.m_nCheck = 0;
    // Each case below puts the previous condition back before breaking the next, so one condition
    // alone stops the line each time.
    holder.AddFlowData(318, 1031, 0);
    value.m_nCheck = 1;
    holder.m_mapAccessori[318].m_bEnabled = 0;
    holder.AddFlowData(318, 1031, 0);
    holder.m_mapAccessori[318].m_bEnabled = 1;
    value.m_dVal1 = 0.0;
    holder.AddFlowData(318, 1031, 0);
    value.m_dVal1 = 90097.0;
    controls.Set(0.0);
    holder.AddFlowData(318, 1031, 0);
    // One count covers the four refused calls: a line from one of them would raise it above the
    // single row added at first.
    EXPECT_EQ(filter->m_grid.GetRowCount(), rows + 1);
}
