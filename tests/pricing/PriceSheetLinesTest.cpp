// Pieces of the price sheet that stand on their own: the drip-tray runs and
// area, and the block of lines about the unit as a whole.

#include "db/CachedTables.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "pricing/PriceSheet.h"
#include "pricing/PriceSheetPhases.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "support/TestSections.h"

#include "PricingCatalogue.h"
#include "support/QtPrinters.h"
#include "pricing/CasingBuildUp.h"

#include <gtest/gtest.h>

using zolva::platform::CCoreGrid;
using zolva::pricing::DripTrayArea;
using zolva::pricing::DripTrayLengths;
namespace Component = zolva::pricing::Component;

// Checks the parts of the price sheet that can be run without a full sheet: tray geometry, the
// unit-wide lines, module accessory prices and the base-frame rule. Each test fills a COffer by
// hand, runs one pricing function and reads back its result, the changed unit or the grid cells.
// In the grid, column 3 holds the label, 18 the amount, 24 the unit of measure and 26 the unit
// price of most priced lines. The line tests also depend on a CPriceSheetRun, which carries
// figures that the sheet's earlier phases would otherwise supply.
TEST(DripTrays, AreaOfTraysSideBySide)
{
    // 2000 x 1200 bottom + two 60 mm rims along each side.
    EXPECT_NEAR(DripTrayArea({2000}, 1200, 1500), 2.4 + 0.144 + 0.24, 1e-12);
    // 3500 wide: three trays of 1166 mm (1750 is still too wide).
    EXPECT_NEAR(DripTrayArea({1000}, 3500, 1500), 3 * (1.166 + 2 * 1166 * 60 / 1e6 + 2 * 1000 * 60 / 1e6), 1e-12);
    // No runs means no area at all, so the result is compared exactly and not within a tolerance.
    EXPECT_EQ(DripTrayArea({}, 1200, 1500), 0.0);
    // Without a width limit one tray spans the unit.
    EXPECT_NEAR(DripTrayArea({1000}, 1200, 0), 1.2 + 2 * 1200 * 60 / 1e6 + 2 * 1000 * 60 / 1e6, 1e-12);
}

TEST(DripTrays, RunsOfSectionsThatNeedOne)
{
    // One unit per case: parts are added in the order given, trayKind goes into TIPObac, and trays
    // holds the expected run lengths in unit order.
    struct Case {
        const char *name;
        int trayKind;
        std::vector<zolva::test::UnitPart> parts;
        std::vector<int> trays;
    };
    // In the first case two coils make a run of 2000; a third would bring it to 3000, over 2300,
    // so it starts a tray of its own. In the second the heating coil joins the run before it, 600
    // + 400 = 1000. In the last the silencer and the joint add no length and the runs on either
    // side stay apart.
    const Case cases[] = {
        {"three coils cut at 2300", 1,
         {{SECT_COOLING_COIL, 1000}, {SECT_COOLING_COIL, 1000}, {SECT_COOLING_COIL, 1000}, {SECT_FAN, 900}},
         {2000, 1000}},
        {"a heating coil after a cooling coil", 1,
         {{SECT_COOLING_COIL, 600}, {SECT_HEATING_COIL, 400}, {SECT_FAN, 900}},
         {1000}},
        {"a heating coil alone needs none", 1, {{SECT_HEATING_COIL, 400}, {SECT_FAN, 900}}, {}},
        {"one tray under every section but silencers and joints", 2,
         {{SECT_CELL_FILTER, 600}, {SECT_SILENCER, 1000}, {SECT_JOINT, 90}, {SECT_FAN, 900}},
         {600, 900}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        zolva::test::ScopedTestSections sections;
        COffer unit;
        unit.TIPObac = std::int16_t(c.trayKind);
        for (const auto &part : c.parts)
            zolva::test::AddTestSection(unit, part.type, -1, part.length);
        // The layout is updated once, after the last section is in, and the sections are
        // calculated after that; the runs are read only at the end.
        unit.UpdateSectionLayout(false);
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            unit.GetSection(i)->Calculate(1);
        EXPECT_EQ(DripTrayLengths(unit), c.trays);
    }
}

namespace {

// Holds a unit without sections, whose structure quantities and prices are set directly, so that
// each expected amount can be worked out from SetUp alone. GoogleTest builds a new fixture for
// each test, so a test may change unit and run freely.
class UnitLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The labels are looked up as language texts. A fatal failure here keeps the test body
        // from running.
        ASSERT_TRUE(catalogue.openLanguages());
        unit.ESECUZIONE = 0;
        unit.Isolante = 2; // wool, priced by area
        unit.Basamento = 1;
        unit.IMBALLO = 1;
        // Must come before the component calls below, which index the vector without a bounds
        // check.
        unit.StructureComponents.resize(Component::Count);
        // Stores a quantity, a price in whole euros and, where given, the id of the text that
        // starts the label: 10400 comes out as "Fan" and 10420 as "Joint".
        const auto component = [&](int t, double quantity, qint64 price, int textId = 0) {
            infoCompStrut &c = unit.StructureComponents[size_t(t)];
            c.m_dValue4 = quantity;
            c.m_curPrice = COleCurrency(price, 0);
            c.m_nInt1 = textId;
        };
        component(Component::InnerSheet, 20.5, 10);
        component(Component::OuterSheet, 20.5, 12);
        component(Component::Insulation, 20.5, 5, 10400);
        // Quantity 0 with a price: this line is still expected on the sheet, with an amount of
        // zero.
        component(Component::SectionJoint, 0, 3, 10420);
        component(Component::Corner, 16, 4);
        component(Component::Profile, 30, 2);
        component(Component::Omega, 7.5, 1);
        // These totals are kept apart from the components on purpose: the length of 75 and the sum
        // of 150 differ from the Profile entry's 30 and 30 x 2 = 60, so a test can tell which
        // source a cell came from.
        run.panelArea = 20.5;
        run.profileLength = 75;
        run.profileSum = COleCurrency(150, 0);
        unit.m_dUnitWeight = 512.346;
        unit.m_arrCasingWeights = {10, 2.5, 1, 0, 50, 0};
    }

    QStringList Labels() const
    {
        QStringList out;
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            out << grid.GetValueRowCol(r, 3);
        return out;
    }
    // Returns the first row whose label matches exactly, or -1. Grid rows count from 1, so callers
    // check for a result above 0 before they use it.
    int RowOf(const QString &label) const
    {
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            if (grid.GetValueRowCol(r, 3) == label)
                return r;
        return -1;
    }

    zolva::test::PricingCatalogue catalogue;
    COffer unit;
    zolva::pricing::CPriceSheetRun run;
    CCoreGrid grid;
};

} // namespace

TEST_F(UnitLines, SummaryAndStructureLines)
{
    zolva::pricing::WriteUnitSheetLines(unit, run, grid);
    const QStringList labels = Labels();
    // Fatal, because the checks below address rows by fixed number and mean nothing if the count
    // is off.
    ASSERT_EQ(labels.size(), 18);
    EXPECT_EQ(labels.mid(0, 2), QStringList({QStringLiteral("Info Summary "), QStringLiteral("Total weight of unit")}));
    EXPECT_EQ(grid.GetValueRowCol(2, 18), QStringLiteral("512.35 Kg"));
    EXPECT_EQ(grid.GetValueRowCol(4, 3), QStringLiteral("\tTotal weight of omega profiles"));
    EXPECT_EQ(grid.GetValueRowCol(4, 23), QStringLiteral("2.50 Kg"));
    EXPECT_EQ(grid.GetValueRowCol(11, 18), QStringLiteral("20.5")); // a number cell
    EXPECT_EQ(grid.GetValueRowCol(12, 3), QStringLiteral("Internal panel sheet Mq 20.50"));
    // 20.5 x 10, the inner sheet's quantity times its price.
    EXPECT_EQ(grid.GetValueRowCol(12, 18), QStringLiteral("€205.00"));
    EXPECT_EQ(grid.GetValueRowCol(12, 24), QStringLiteral("€/Mq"));
    EXPECT_EQ(grid.GetValueRowCol(12, 26), QStringLiteral("10.00"));
    EXPECT_EQ(grid.GetValueRowCol(13, 3), QStringLiteral("External panel sheet  Mq 20.50"));
    // Wool by area; no foam and no tray insulation lines at quantity 0.
    EXPECT_EQ(grid.GetValueRowCol(14, 3), QStringLiteral("Fan Mq 20.50"));
    EXPECT_EQ(grid.GetValueRowCol(15, 3), QStringLiteral("Joint N. 0"));
    EXPECT_EQ(grid.GetValueRowCol(15, 18), QStringLiteral("€0.00"));
    EXPECT_EQ(grid.GetValueRowCol(16, 3), QStringLiteral("Corners N° 16"));
    EXPECT_EQ(grid.GetValueRowCol(16, 25), QStringLiteral("4.00"));
    EXPECT_EQ(grid.GetValueRowCol(17, 3), QStringLiteral("Total profile length Ml 75.00"));
    // The label shows run.profileLength, but the amount is the Profile component's own 30 x 2.
    EXPECT_EQ(grid.GetValueRowCol(17, 18), QStringLiteral("€60.00"));
    EXPECT_EQ(grid.GetValueRowCol(18, 3), QStringLiteral("Intermediate omega profile"));
    EXPECT_EQ(grid.GetRowCount(), 18); // no base frame, roof, tray or extras
}

TEST_F(UnitLines, ExecutionType3PutsTheProfileSumOnTheLastLine)
{
    unit.ESECUZIONE = 3;
    unit.StructureComponents[Component::Omega].m_dValue4 = 0;
    unit.StructureComponents[Component::Profile4].m_dValue4 = 12;
    zolva::pricing::WriteUnitSheetLines(unit, run, grid);
    const int total = RowOf(QStringLiteral("Total profile length Ml 75.00"));
    ASSERT_GT(total, 0);
    // With execution type 3 the total line takes run.profileSum instead of 30 x 2 = 60. It has no
    // unit of measure; the lines for the single profile types below carry it.
    EXPECT_EQ(grid.GetValueRowCol(total, 18), QStringLiteral("€150.00"));
    EXPECT_EQ(grid.GetValueRowCol(total, 24), QString());
    EXPECT_EQ(grid.GetValueRowCol(total + 1, 3), QStringLiteral("Plastic Profile type 3 Ml 30.00"));
    EXPECT_EQ(grid.GetValueRowCol(total + 1, 24), QStringLiteral("€/Ml"));
    EXPECT_EQ(grid.GetValueRowCol(total + 2, 3), QStringLiteral("Plastic Profile type 4 Ml 12.00"));
    EXPECT_GT(RowOf(QStringLiteral("Structure linear meter")), 0);
}

TEST_F(UnitLines, CabinetRoofTrayAndExtras)
{
    unit.VanoTecnico = 1;
    unit.m_curCabinetPrice = COleCurrency(700, 0);
    unit.TETTOINCLINATO = 1;
    // With this value the roof line ends in "Mounted cover".
    unit.Costruzione = 2;
    unit.TIPOTETTO = 1;
    unit.m_curRoofPrice = COleCurrency(880, 0);
    unit.StructureComponents[Component::Roof].m_dValue4 = 10.5;
    unit.OCCHIELLI = 1;
    // Two modules at four eye bolts each give the 8 in the label.
    unit.m_arrModules.resize(2);
    run.eyeBoltCost = COleCurrency(100, 0);
    unit.Basamento = 4;
    // The feet are counted from this figure, again four a module: 2 x 4 = 8.
    run.feetModules = 2;
    unit.VITERIAEBULL = 2;
    run.screwsCost = COleCurrency(250, 0);
    run.screwsPercent = 2.5;
    unit.IMBALLO = 4;
    run.packagingVolume = 3.456;
    run.packagingRate = 120;
    // The second argument counts ten-thousandths, so this is 414.72, which equals 3.456 x 120.
    unit.m_curPackagingCost = COleCurrency(414, 7200);
    zolva::pricing::WriteUnitSheetLines(unit, run, grid);

    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("1")); // numbered after the unit's sections
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("Coil conn. cabinet"));
    const int length = RowOf(QStringLiteral("Length %1 mm").arg(unit.CalcTechnicalCompartmentLength()));
    ASSERT_EQ(length, 4);
    EXPECT_EQ(grid.GetValueRowCol(length, 26), QStringLiteral("€ 700.00"));
    // The lines after the roof are found relative to it, so these checks don't depend on how many
    // structure lines come before.
    const int roof = RowOf(QStringLiteral("Aluminium Unit Sloped Roof"));
    ASSERT_GT(roof, 0);
    EXPECT_EQ(grid.GetValueRowCol(roof, 18), QStringLiteral("€ 880.00"));
    EXPECT_TRUE(grid.GetValueRowCol(roof, 24).endsWith(QStringLiteral("  -  Mounted cover")));
    EXPECT_EQ(RowOf(QStringLiteral("Eyes bolts N°8")), roof + 1);
    EXPECT_EQ(grid.GetValueRowCol(roof + 2, 3), QStringLiteral("Number of adjustable feet"));
    EXPECT_EQ(grid.GetValueRowCol(roof + 2, 18), QStringLiteral("8"));
    EXPECT_EQ(grid.GetValueRowCol(roof + 3, 24), QStringLiteral("Mult. 2.5%"));
    EXPECT_EQ(grid.GetValueRowCol(roof + 4, 3), QStringLiteral("Packaging cost M3 3.46"));
    EXPECT_EQ(grid.GetValueRowCol(roof + 4, 18), QStringLiteral("€ 414.72"));
    EXPECT_EQ(grid.GetValueRowCol(roof + 4, 24), QStringLiteral("€/M3"));
    EXPECT_EQ(grid.GetValueRowCol(roof + 4, 26), QStringLiteral("120"));
}

TEST_F(UnitLines, ZincTraysUnderOneTrayKindAreNotListed)
{
    // An area above zero, so that a missing line can't be put down to an empty quantity.
    run.dripTrayArea = 2.5;
    unit.TIPObac = 1;
    unit.matBacinella = 1;
    zolva::pricing::WriteUnitSheetLines(unit, run, grid);
    for (const QString &label : Labels())
        EXPECT_FALSE(label.startsWith(QStringLiteral("Drip tray"))) << label.toStdString();
}

namespace {
// Module accessories priced from their module's section count, as their
// catalogue formulas do ("NSEZMOD"): no price while they count none.
class CountedAccessory : public CAccessoriModuloSect {
public:
    // Gives 25 for each section counted, and the no-price value (-1, -1) while the count is 0. A
    // pricing run that forgot to set the count would therefore fail.
    COleCurrency GetTotalPrice() override
    {
        return m_nModuleSections > 0 ? COleCurrency(25, 0) * m_nModuleSections : COleCurrency(-1, -1);
    }
};
} // namespace

TEST(ModuleAccessories, ThePriceCheckReadsTheModulesSectionCountSetFirst)
{
    zolva::test::ScopedTestSections sections;
    zolva::test::ScopedModuleAccessories counted(
        [](int) -> std::unique_ptr<CBaseSect> { return std::make_unique<CountedAccessory>(); });
    COffer unit;
    zolva::test::AddTestSection(unit, SECT_CELL_FILTER, -1, 600);
    zolva::test::AddTestSection(unit, SECT_FAN, -1, 900);
    unit.UpdateSectionLayout(false);
    infoPannelliSezione module;
    module.m_arrSections = {unit.GetSection(0), unit.GetSection(1)};
    unit.m_arrModules = {module};
    zolva::pricing::SyncModuleAccessorySections(unit);
    ASSERT_EQ(unit.ModuleAccessories().size(), 1u);
    // At this point the accessory would still report no price, so the success below shows that
    // PriceModuleAccessories sets the count before it asks for the price.
    ASSERT_EQ(ModuleAccessory(unit, 0)->m_nModuleSections, 0); // not numbered yet

    zolva::platform::MessageRecorder boxes;
    zolva::pricing::CPriceSheetRun run;
    // Starts from zero so that the 50 checked below, 2 x 25, comes from the accessories alone.
    unit.m_curUnitPrice = COleCurrency();
    EXPECT_TRUE(zolva::pricing::PriceModuleAccessories(unit, run));
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(unit.m_curUnitPrice, COleCurrency(50, 0)); // two sections, no extra prices
    // One past the module list counts no section and has no price.
    unit.AddSection(SECT_MODULE_ACCESSORIES, -1);
    // The unit now has two accessory sections but one module. The recorder was empty before this
    // call, so the single box belongs to the section without a module.
    EXPECT_FALSE(zolva::pricing::PriceModuleAccessories(unit, run));
    EXPECT_EQ(boxes.texts().size(), 1);
}

TEST(BaseFrame, FeetGiveWayToAFrameUnderALongStretch)
{
    // A unit on feet (2 or 4) gets the base frame (3) when a joint closes a
    // module longer than the limit, or the length no joint covers is.
    struct Case {
        const char *name;
        int base, jointModule, unitLength, expected;
    };
    // Against the limit of 2000 set below: 1500 and the rest, 2500 - 1500 = 1000, both stay under
    // it; 2500 at the joint is over; 1000 is under, but the rest of 3500 - 1000 = 2500 is over.
    // The last case has a long module too, yet base 1 isn't on feet.
    const Case cases[] = {
        {"short stretches keep the feet", 2, 1500, 2500, 2},
        {"a long module at the joint", 4, 2500, 3000, 3},
        {"a long rest after the joint", 2, 1000, 3500, 3},
        {"a frame unit is left alone", 1, 2500, 3000, 1},
    };
    // The limit sits in catalogue data shared by the whole test program, so the old value is kept
    // and put back after the loop. Index 27 is column P29 of the multiplier table.
    const double saved = CatalogueBlocks().m_dMoltPelva[27];
    CatalogueBlocks().m_dMoltPelva[27] = 2000.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        zolva::test::ScopedTestSections sections;
        COffer unit;
        zolva::test::AddTestSection(unit, SECT_CELL_FILTER, -1, 600);
        CBaseSect *joint = zolva::test::AddTestSection(unit, SECT_JOINT, -1, 90);
        ASSERT_NE(joint, nullptr);
        ASSERT_NE(joint->AsJoint(), nullptr);
        joint->AsJoint()->SetModuleLength(std::int16_t(c.jointModule));
        infoQuota q;
        // Must match the joint's position in the unit: the filter is section 0 and the joint
        // section 1.
        q.m_nSectionIndex = 1;
        unit.m_arrJoints = {q};
        unit.m_nUnitLength = c.unitLength;
        unit.Basamento = c.base;
        zolva::pricing::ApplyBaseFrameRule(unit);
        EXPECT_EQ(unit.Basamento, c.expected);
    }
    CatalogueBlocks().m_dMoltPelva[27] = saved;
}
