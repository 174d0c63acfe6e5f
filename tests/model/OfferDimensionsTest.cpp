// Unit dimensions: panel thickness by series, execution and code, profile
// allowance, inner and outer sizes, sheet thickness and price, line lengths
// with joints and the limit index, unit length, height, weight, casing
// surface, technical compartment, the chosen size, the casing upgrade and
// the joint and inspection records.

#include "db/PriceLists.h"
#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "support/ScopedState.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// Checks the measures a unit derives from its series, panel code, execution type and sections. The
// fixture gives both lines of a unit the same 1000 by 1000 size, so a test changes just what it is
// about. A test adds sections, which are calculated on the way in, lays them out once the list is
// complete and then asks for lengths, heights, weight or surface. Several of these calls also
// store results in the unit or its joints, so their order matters. Tests of plain lookups use a
// bare unit instead.
class UnitDimensions : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.ESECUZIONE = 1;
        unit.IDMacchina = unit.IDMacchinaReale = 5;
        unit.Base = unit.Baserip = 1000;
        unit.Altezza = unit.AltezzaRip = 1000;
        unit.Base1 = unit.Alt1 = 900;
    }
    // Sections land in the order they are added, so the first one is GetSection(0). The level is
    // set before Calculate runs; whatever a test changes through the returned pointer comes after
    // that calculation.
    CBaseSect *Add(int type, int length, bool upper = false)
    {
        CBaseSect *s = AddTestSection(unit, type, -1, length);
        s->SetUpperLevel(upper);
        s->Calculate(unit.IDMacchina);
        return s;
    }
    void Layout() { unit.UpdateSectionLayout(false); }

    // Declared before the unit, so it is constructed first and destroyed last. Swapping the two
    // members would reverse both.
    ScopedTestSections sections;
    COffer unit;
};

// Counts the pricing engine's structure-price reloads.
class StructurePriceCounter : public CPricingHooks {
public:
    StructurePriceCounter() { SetPricingHooks(this); }
    // Clears the hook instead of putting an earlier one back, so two counters must not overlap in
    // time.
    ~StructurePriceCounter() override { SetPricingHooks(nullptr); }
    void LoadStructurePrices(COffer &) override { ++reloads; }
    int reloads = 0;
};

} // namespace

TEST(PanelThickness, BySeriesExecutionAndCode)
{
    struct Case {
        int serie, code, exec;
        double side, outer;
    };
    // In the 45 mm family code 1 gives 34 and 45, codes 2 and 4 give 42 and 40. In the 65 mm
    // family code 2 gives 59 and 65, codes 1 and 3 give 63 and 60. Execution 3 has no panel in the
    // first family and uses the outer figure for the side as well in the second.
    const Case cases[] = {
        {1, 1, 1, 34, 45}, {2, 2, 0, 42, 40}, {8, 1, 1, 34, 45}, {3, 4, 2, 42, 40}, // the 45 mm family
        {4, 2, 1, 59, 65}, {6, 1, 4, 63, 60}, {7, 3, 0, 63, 60},                   // the 65 mm family
        {9, 1, 1, 0, 0},   {0, 1, 1, 0, 0},                                         // no family
        {1, 1, 3, 0, 0},   {4, 2, 3, 65, 65}, {4, 1, 3, 60, 60},                   // execution type 3
    };
    COffer unit;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "series " << c.serie << " code " << c.code << " execution " << c.exec);
        unit.Serie = std::int16_t(c.serie);
        unit.SpessorePannelli = std::int16_t(c.code);
        unit.ESECUZIONE = std::int16_t(c.exec);
        EXPECT_EQ(unit.GetPanelThickness(true), c.side);
        EXPECT_EQ(unit.GetPanelThickness(false), c.outer);
        EXPECT_EQ(unit.GetSidePanelThickness(), int(c.side));
    }
    // The unit still has series 4 and execution 3 from the last case; just the code varies here.
    // Code 7, which has no entry of its own above, gets the same 50 as code 1.
    const std::pair<int, int> allowances[] = {{1, 50}, {2, 100}, {3, 80}, {4, 120}, {7, 50}};
    for (auto [code, allowance] : allowances) {
        unit.SpessorePannelli = std::int16_t(code);
        EXPECT_EQ(unit.GetProfileAllowance(), allowance) << code;
    }
}

TEST(PanelThickness, SeriesFlagsAndThermalBreak)
{
    COffer unit;
    // Each plain series has one thermal break partner, so switching on and off again returns to
    // the starting number.
    const std::pair<int, int> thermal[] = {{1, 3}, {2, 8}, {4, 6}, {5, 7}};
    for (auto [plain, broken] : thermal) {
        unit.Serie = std::int16_t(plain);
        EXPECT_FALSE(unit.IsThermalBreakSeries());
        unit.SetThermalBreakSeries(true);
        EXPECT_EQ(unit.Serie, broken);
        EXPECT_TRUE(unit.IsThermalBreakSeries());
        unit.SetThermalBreakSeries(false);
        EXPECT_EQ(unit.Serie, plain);
    }
    // 2 pairs with 8 and 5 with 7 in the table above, so a switch of the thermal break keeps a
    // unit inside this set.
    for (int s : {2, 5, 7, 8}) {
        unit.Serie = std::int16_t(s);
        EXPECT_TRUE(unit.IsRSeries()) << s;
    }
    unit.Serie = 3;
    EXPECT_FALSE(unit.IsRSeries());
}

TEST(PanelThickness, ExecutionDependentMeasures)
{
    SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    COffer unit;
    const std::pair<int, const char *> texts[] = {{0, "T26344"}, {1, ""}, {2, "T26348"}, {3, "T26349"}, {4, "T26348"}};
    for (auto [exec, text] : texts) {
        unit.ESECUZIONE = std::int16_t(exec);
        EXPECT_EQ(unit.GetExecutionTypeText(), QString::fromLatin1(text)) << exec;
    }
    SetTextLookup({});
    unit.ESECUZIONE = 3;
    EXPECT_EQ(unit.GetInnerHeightDeduction(), 0);
    unit.m_bLowBase = 1;
    EXPECT_EQ(unit.GetBaseFrameHeight(), 30);
    unit.ESECUZIONE = 1;
    EXPECT_EQ(unit.GetInnerHeightDeduction(), 60);
    // The low base flag is still set: it gives 30 for execution 3, but execution 1 keeps 100.
    EXPECT_EQ(unit.GetBaseFrameHeight(), 100);
    unit.Basamento = 1;
    EXPECT_EQ(unit.GetBaseFrameHeight(), 0);
}

TEST_F(UnitDimensions, InnerAndOuterSizes)
{
    unit.Altezza = 900;
    Add(10, 500);
    Layout();
    // The side panel of 34 goes off twice and the profile allowance of 50 is added: 1000 - 68 + 50
    // = 982.
    EXPECT_EQ(unit.GetInnerWidthAt(1, 0), 1000 - 68 + 50);
    EXPECT_EQ(unit.GetOuterWidthAt(1), 1050.0);
    EXPECT_EQ(unit.GetInnerHeightAt(1), 900 - 68 + 50);
    EXPECT_EQ(unit.GetOuterHeightAt(1), 950.0);
    unit.ESECUZIONE = 3; // series 1: no panel
    EXPECT_EQ(unit.GetInnerWidthAt(1, 1), 1000);
    // A second argument of 0 includes the allowance of 50, 1 leaves it out.
    EXPECT_EQ(unit.GetInnerWidthAt(1, 0), 1050);
    // The height takes half the allowance here, 900 + 25, while the width above takes it whole.
    EXPECT_EQ(unit.GetInnerHeightAt(1), 925);
}

TEST(SheetMetal, ThicknessPriceAndCost)
{
    COffer unit;
    struct Case {
        int selector, viteria, tray, machine;
        double thickness;
    };
    // The two -5 rows differ in the real machine id alone: 42 gives 2.0 and 43 gives 3.0.
    const Case cases[] = {{-1, 3, 1, 0, 1.0}, {-1, 1, 8, 0, 1.2}, {-2, 1, 8, 0, 1.0}, {-2, 8, 5, 0, 1.2},
                          {-5, 1, 1, 42, 2.0}, {-5, 1, 1, 43, 3.0}, {7, 3, 3, 0, 1.2}};
    for (const Case &c : cases) {
        unit.Viteria = std::int16_t(c.viteria);
        unit.matBacinella = std::int16_t(c.tray);
        unit.IDMacchinaReale = c.machine;
        EXPECT_EQ(unit.GetSheetThickness(c.selector), c.thickness) << c.selector << " " << c.viteria;
    }
    EXPECT_EQ(GetSheetThicknessByMaterial(2), 1.5);
    EXPECT_EQ(GetSheetThicknessByMaterial(5), 1.0);
    EXPECT_EQ(GetSheetThicknessByMaterialKind(2, 1), 0.8);
    EXPECT_EQ(GetSheetThicknessByMaterialKind(1, 1), 0.6);
    EXPECT_EQ(GetSheetThicknessByMaterialKind(3, 2), 1.0);

    // The price list is shared by the whole program. It must be saved before the next line empties
    // it, so that other tests find their prices again.
    const zolva::test::ScopedState saved(PriceListBlocks().m_PrezziLamiera);
    PriceListBlocks().m_PrezziLamiera = {};
    PriceListBlocks().m_PrezziLamiera[0] = {1, 1.2, COleCurrency(2, 5000), QStringLiteral("LAMZN-12")};
    PriceListBlocks().m_PrezziLamiera[1] = {2, 1.5, COleCurrency(6, 0), QStringLiteral("LAMAL-15")};
    unit.Viteria = 1;
    // m_cur counts ten-thousandths: COleCurrency(2, 5000) is 2.50 and reads 25000. Selector -1
    // resolves to the unit's own material, here 1.
    EXPECT_EQ(unit.GetSheetPrice(-1, 1.2).m_cur, 25000);
    EXPECT_EQ(unit.GetSheetPrice(2, 1.5).m_cur, 60000);
    EXPECT_EQ(unit.GetSheetPrice(2, 1.2).m_cur, 0); // exact thickness only
    EXPECT_EQ(unit.GetSheetPrice(-7, -1.0).m_cur, 0);
    // 2 m² of steel at the unit's 1.2 mm: 18.96 kg at 2.50 a kg.
    EXPECT_EQ(unit.CalcSheetMetalCost(1, 2.0, -1.0).m_cur, 474000);
    // 2 m² of aluminium at 1.5 mm: 8.1 kg at 6.00.
    EXPECT_EQ(unit.CalcSheetMetalCost(2, 2.0, 1.5).m_cur, 486000);
}

TEST_F(UnitDimensions, LineLengthWithJointsAndTheLimitIndex)
{
    Add(10, 500);
    Add(3, 600);
    auto *joint = dynamic_cast<CGiunzioneSect *>(Add(25, 90));
    Add(21, 800);
    Add(24, 700);
    Add(20, 400, true); // upper sections add nothing
    Layout();
    unit.MaxModuleLength = 1500;
    EXPECT_EQ(unit.CalcLineLength(true), 0); // no split: no first part
    EXPECT_EQ(unit.CalcLineLength(false), 2690);
    ASSERT_NE(joint, nullptr);
    // The joint stores the length of the module it closes, its own 90 included: 500 + 600 + 90.
    EXPECT_EQ(joint->m_nModuleLength, 1190);
    // The running length starts again after the joint. The first module stays below 1500; 800 and
    // 700 then reach the limit at index 4. With a limit of 1000 the first module already passes it
    // at index 1, with 1100.
    EXPECT_EQ(unit.m_nLimitIndexAfterSplit, 4);
    unit.MaxModuleLength = 1000;
    unit.CalcLineLength(false);
    EXPECT_EQ(unit.m_nLimitIndexAfterSplit, 1);
    // The outer panel thickness of 45 is added at both ends.
    EXPECT_EQ(unit.CalcUnitLength(), 2690 + 2 * 45);
    // A section that is not calculated stops the length.
    unit.GetSection(3)->m_bCalculated = 0;
    // The two calls report failure differently: -1 for the line, 0 for the unit. A caller that
    // adds line lengths must test for the -1 first.
    EXPECT_EQ(unit.CalcLineLength(false), -1);
    EXPECT_EQ(unit.CalcUnitLength(), 0);
    unit.GetSection(3)->m_bCalculated = 1;
    unit.m_bCalcOff = 1;
    EXPECT_EQ(unit.CalcUnitLength(), 0);
}

TEST_F(UnitDimensions, LineLengthsAroundASplit)
{
    Add(10, 500);
    Add(10, 400);
    Add(22, 900);
    Add(3, 600);
    Layout();
    unit.MaxModuleLength = 2000;
    EXPECT_EQ(unit.CalcLineLength(true), 900);
    // The split section counts in the second part: 900 + 600.
    EXPECT_EQ(unit.CalcLineLength(false), 1500);
    // Side by side the second part starts with the lower sections before it.
    EXPECT_EQ(unit.m_nLimitIndexAfterSplit, 3);
    // Both parts count side by side, 900 + 1500, plus two panels of 45. Stacked, the 1500 part
    // alone sets the length.
    EXPECT_EQ(unit.CalcUnitLength(), 2400 + 90);
    unit.Verticale = 1;
    EXPECT_EQ(unit.CalcUnitLength(), 1500 + 90);
    // CalcUnitLength has also renewed the limit index: 1500 stays below 2000, so no section
    // reaches the limit.
    EXPECT_EQ(unit.m_nLimitIndexAfterSplit, -1);
}

TEST_F(UnitDimensions, ExecutionType3AddsHalfAllowancesToTheModules)
{
    unit.ESECUZIONE = 3;
    Add(10, 500);
    auto *joint = dynamic_cast<CGiunzioneSect *>(Add(25, 90));
    Add(21, 800);
    Layout();
    EXPECT_EQ(unit.CalcLineLength(false), 1390);
    // Half of the allowance of 50 is added on either side of the module, giving 640. The line
    // length above leaves these halves out, and the unit length adds just the two at its ends.
    EXPECT_EQ(joint->m_nModuleLength, 500 + 25 + 90 + 25);
    EXPECT_EQ(unit.CalcUnitLength(), 1390 + 50);
}

TEST_F(UnitDimensions, UnitHeight)
{
    Add(10, 500);
    // Set after Add has calculated the section. At 1300 it stands above the usual 1000 + 50 and so
    // decides the height.
    Add(3, 600)->m_nComputedHeight = 1300;
    Layout();
    EXPECT_EQ(unit.CalcUnitHeight(), 1300);
    EXPECT_EQ(unit.m_nLowerHeight, 1300);
    EXPECT_EQ(unit.m_nUpperHeight, 0);
    unit.IDMacchina = -1;
    EXPECT_EQ(unit.CalcUnitHeight(), 0);
}

TEST_F(UnitDimensions, UnitHeightWithASplitAndUpperSections)
{
    // The second line's 800 does not enter the heights expected below; the upper level is measured
    // with 1000 too.
    unit.AltezzaRip = 800;
    Add(10, 500, true);
    Add(21, 800, true);
    Add(22, 900)->m_nComputedHeight = 2000;
    Add(3, 600);
    Layout();
    // Upper and lower sections stand at 1000 + 50; the split is 2000 high.
    EXPECT_EQ(unit.CalcUnitHeight(), 2100);
    EXPECT_EQ(unit.m_nLowerHeight, 1050);
    EXPECT_EQ(unit.m_nUpperHeight, 1050);
}

TEST_F(UnitDimensions, UnitHeightAfterAFanThatEndsTheLine)
{
    Add(10, 500);
    auto *fan = dynamic_cast<CVentMandata *>(Add(21, 800));
    // The flag has to be set before Layout, which derives m_nLineEndIndex from it.
    fan->m_bLineEnd = 1;
    Add(3, 600);
    Add(10, 400);
    Layout();
    ASSERT_EQ(unit.m_nLineEndIndex, 1);
    // The sections after the fan stand one above the other.
    EXPECT_EQ(unit.CalcUnitHeight(), 1050 + 1000);
    EXPECT_EQ(unit.m_nLowerHeight, 1050);
}

TEST_F(UnitDimensions, UnitWeight)
{
    zolva::platform::MessageRecorder messages;
    SetTestLength(*Add(10, 500), 500);
    AnswersOf(*unit.GetSection(0))->weight = 120.25;
    Add(21, 800);
    AnswersOf(*unit.GetSection(1))->weight = 80.5;
    // The weights were entered after Add had already run Calculate, so each section gets an
    // explicit Apply before they are summed.
    for (int i = 0; i < 2; ++i)
        dynamic_cast<ITestSection *>(unit.GetSection(i))->Apply();
    Layout();
    EXPECT_DOUBLE_EQ(unit.CalcUnitWeight(false, false), 200.75);
    EXPECT_EQ(unit.CalcUnitWeight(true, false), 0.0); // no casing weights yet: no unit weight
    unit.m_arrCasingWeights = {10, 20, 30, 40, 50};
    unit.m_dBaseFrameWeight = 33.3333;
    unit.TETTOINCLINATO = 1;
    unit.m_dRoofWeight = 12;
    unit.m_dUnitPartsWeight = 4;
    // The five casing weights add up to 150, and the base frame weight is rounded to three
    // decimals, 33.3333 to 33.333. The total is 400.083.
    EXPECT_DOUBLE_EQ(unit.CalcUnitWeight(true, false), 200.75 + 150 + 33.333 + 12 + 4);
    unit.Basamento = 1;
    unit.TETTOINCLINATO = 0;
    // The stored base frame and roof weights are still there; the two flags alone keep them out of
    // the sum.
    EXPECT_DOUBLE_EQ(unit.CalcUnitWeight(true, false), 200.75 + 150 + 4);
    // The 0.0 for missing casing weights came without a message. Just the negative weight below
    // reports one, and it voids the whole sum.
    EXPECT_TRUE(messages.texts().isEmpty());
    unit.GetSection(1)->m_dExtraWeight = -1.0;
    EXPECT_EQ(unit.CalcUnitWeight(false, false), 0.0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Peso sezione negativo. Calcolo interrotto.")});
}

TEST_F(UnitDimensions, CasingSurfaceSideBySide)
{
    Add(21, 800);
    Add(10, 500);
    Add(6, 700);
    Layout();
    ASSERT_EQ(unit.CalcUnitLength(), 2090);
    // Two end faces (fan first, one-damper box last) and the four sides.
    EXPECT_DOUBLE_EQ(unit.CalcCasingSurface(), (2 * 1e6 + 2 * 2000.0 * 2090) / 1e6);
    unit.VanoTecnico = 1; // a compartment of 500 at the unit height
    EXPECT_DOUBLE_EQ(unit.CalcCasingSurface(), (2 * 1e6 + 2 * 2000.0 * 2090 + 1000 * 500 + 1600 * 500 + 1600 * 1000) / 1e6);
}

TEST_F(UnitDimensions, CasingSurfaceStacked)
{
    unit.Verticale = 1;
    Add(6, 600);
    Add(10, 500);
    Add(22, 900);
    Add(3, 400);
    Add(21, 800);
    Layout();
    // The result is dropped; the call is made for what it stores in the unit before the surface is
    // taken.
    unit.CalcUnitLength();
    unit.AltezzaMacchina = 2000;
    // 2100 is the second part, 900 + 400 + 800, and 1100 the first, 600 + 500. The 3000 below is
    // the width of 1000 plus the unit height of 2000, taken along the split's 900. In all 22.2 m².
    const double front = 1000.0 * 1000, sides = 2 * 2000.0 * 2100, back = 1000.0 * 1000;
    const double rest = 2 * 2000.0 * 1100 + 2 * 3000.0 * 900 + 2000.0 * 1000;
    EXPECT_DOUBLE_EQ(unit.CalcCasingSurface(), (front + sides + back + rest) / 1e6);
}

TEST_F(UnitDimensions, TechnicalCompartment)
{
    struct Case {
        std::vector<std::pair<int, int>> sections; // type, length
        int expected;
    };
    // 500 is the least length, and sections that need room add theirs: 500 + 600 + 500 = 1600 for
    // the two coils, 500 + 300 = 800 for the steam humidifier.
    const Case cases[] = {
        {{{10, 500}, {11, 600}}, 500},                        // filters only
        {{{10, 500}, {3, 600}, {4, 500}, {10, 500}}, 1600},   // two coils side by side
        {{{10, 500}, {19, 400}, {10, 500}}, 500},             // a nozzle humidifier never adds
        {{{10, 500}, {17, 300}, {10, 500}}, 800},             // a steam humidifier adds alone
        {{{10, 500}, {4, 300}, {10, 500}}, 500},              // a heating coil needs a neighbour
    };
    unit.VanoTecnico = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        // The same unit serves every case, so the sections and the split position of the previous
        // one must go first.
        unit.DeleteAllSections();
        unit.PosRipresa = -1;
        for (auto [type, length] : c.sections)
            Add(type, length);
        Layout();
        EXPECT_EQ(unit.CalcTechnicalCompartmentLength(), c.expected);
    }
    unit.VanoTecnico = 0;
    EXPECT_EQ(unit.CalcTechnicalCompartmentLength(), 0);
}

TEST_F(UnitDimensions, ApplyingAUnitSize)
{
    StructurePriceCounter pricing;
    unit.Baserip = unit.AltezzaRip = 0;
    unit.IDMacchina = 17;
    // The height comes before the width in the arguments, in both pairs: 1100 and 1300, then 950
    // and 1250.
    unit.ApplyUnitSize(true, QStringLiteral("AHU 10"), 2.6, 1100, 1300, 10, 950, 1250, 1);
    EXPECT_EQ(unit.sigla, QStringLiteral("AHU 10"));
    EXPECT_EQ(unit.Base, 1300);
    EXPECT_EQ(unit.Alt1, 950);
    EXPECT_EQ(unit.Velgas, 2.6);
    EXPECT_EQ(unit.WCZolva0, 1);
    EXPECT_EQ(unit.Baserip, 0); // no split: line 2 is not mirrored
    EXPECT_TRUE(unit.siglaRip.isEmpty());
    EXPECT_EQ(pricing.reloads, 1);
    unit.PosRipresa = 0;
    unit.ApplyUnitSize(true, QStringLiteral("AHU 12"), 2.7, 1200, 1400, 12, 1050, 1350, 0);
    EXPECT_EQ(unit.siglaRip, QStringLiteral("AHU 12"));
    EXPECT_EQ(unit.Baserip, 1400);
    EXPECT_EQ(unit.Alt1Rip, 1050);
    EXPECT_EQ(unit.NumeroMacchinaRip, 12);
    EXPECT_EQ(unit.IDAhuRip, 17);
    unit.ApplyUnitSize(false, QStringLiteral("RET 8"), 1.9, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(unit.siglaRip, QStringLiteral("RET 8"));
    EXPECT_EQ(unit.VelgasRip, 1.9);
    EXPECT_EQ(pricing.reloads, 3);
}

TEST_F(UnitDimensions, CasingUpgradeAndValidation)
{
    StructurePriceCounter pricing;
    // The chosen size is kept apart from the series and code in use, so an upgrade can be undone
    // once no section asks for it.
    unit.m_nBaseSerie = 1;
    unit.m_nBasePanelCode = 1;
    CBaseSect *coil = Add(3, 600);
    Add(10, 500);
    unit.UpgradeCasingForSections(); // nobody asks for more: nothing to do
    EXPECT_EQ(pricing.reloads, 0);
    coil->m_bConnection = 1;
    unit.ESECUZIONE = 0; // connection code 2
    unit.SpessorePannelli = 3;
    unit.UpgradeCasingForSections();
    EXPECT_EQ(unit.Serie, 4);
    EXPECT_EQ(unit.SpessorePannelli, 4); // an odd code on a 65 mm series goes up by one
    EXPECT_EQ(pricing.reloads, 1);
    coil->m_bConnection = 0;
    unit.UpgradeCasingForSections(); // back to the chosen size
    EXPECT_EQ(unit.Serie, 1);
    EXPECT_EQ(unit.SpessorePannelli, 1);
    EXPECT_EQ(pricing.reloads, 2);

    unit.basebkp = 1200;
    unit.altbkp = 1100;
    // The check also writes: it first takes over the saved sizes, 1200 and 1100.
    EXPECT_TRUE(unit.ValidateSections());
    EXPECT_EQ(unit.Baserip, 1200);
    EXPECT_EQ(unit.Altezza, 1100);
    AnswersOf(*coil)->available = false;
    EXPECT_FALSE(unit.ValidateSections());
}

TEST_F(UnitDimensions, CalculatedAndPricedUnit)
{
    EXPECT_FALSE(unit.IsUnitCalculated()); // no sections
    Add(10, 500);
    CBaseSect *coil = Add(3, 500);
    EXPECT_TRUE(unit.IsUnitCalculated());
    coil->m_bCalculated = 0;
    EXPECT_FALSE(unit.IsUnitCalculated());
    coil->m_bCalculated = 1;
    unit.Base = 0;
    EXPECT_FALSE(unit.IsUnitCalculated());
    EXPECT_FALSE(unit.IsPriced());
    unit.m_curUnitPrice = COleCurrency(10, 0);
    unit.PrezzoMacchina = 10;
    // Base is still 0, so the unit does not count as calculated, yet it is priced: the two answers
    // are independent.
    EXPECT_TRUE(unit.IsPriced());
    unit.ResetPrices();
    EXPECT_FALSE(unit.IsPriced());
    EXPECT_EQ(unit.PrezzoMacchina, 0.0);
}

TEST_F(UnitDimensions, JointAndInspectionRecords)
{
    Add(10, 500);
    CBaseSect *userJoint = Add(25, 90);
    Add(26, 300);
    CBaseSect *lastJoint = Add(25, 90);
    lastJoint->m_rcDraw = QRect(0, 0, 300, 20);
    // Being listed here marks a joint as placed by the user: its record is not automatic and it
    // can be moved.
    unit.m_arrExtraJoints.push_back(userJoint);
    unit.RebuildJointInspectionInfo();
    ASSERT_EQ(unit.m_arrJoints.size(), 2u);
    ASSERT_EQ(unit.m_arrInspections.size(), 1u);
    EXPECT_EQ(unit.m_arrInspections[0].m_nSectionIndex, 2);
    EXPECT_EQ(unit.m_arrInspections[0].m_nAutomatic, 1);
    EXPECT_EQ(unit.m_arrJoints[0].m_nAutomatic, 0);
    EXPECT_EQ(userJoint->m_bMovable, 1);
    EXPECT_EQ(lastJoint->m_bRemovable, 0);
    // The index refers to the unit's section list, not to the joint array: 25 stands at 1 and 3,
    // the inspection section at 2.
    EXPECT_EQ(unit.m_arrJoints[1].m_nSectionIndex, 3);
    EXPECT_EQ(unit.m_arrJoints[1].m_dLength, 90.0);
    // The drawn rectangle is 300 wide, and the record's right edge lies at 300 * 2 / 3 = 200.
    EXPECT_EQ(unit.m_arrJoints[1].m_rcSection.right(), 200); // two thirds of the width
}
