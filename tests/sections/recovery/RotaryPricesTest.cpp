// The rotary heat recovery's prices, price breakdown, formula variables,
// arrangement option and the extensions its dampers add.

#include "../other/DemoSections.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "platform/CoreGrid.h"
#include "platform/Helpers.h"
#include "model/Ecodesign.h"
#include "model/EngineHooks.h"
#include "pricing/SheetLines.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/SerrandeSect.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// Fixture of a unit with one rotary section on it. SetUp writes a chosen wheel straight into
// m_chosen, so the tests reach pricing, formulas and the data sheet without running a selection. A
// derived fixture changes the catalogue alone, by overriding pricesSql().
class RotaryPrices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // pricesSql() is virtual and is called here rather than in a constructor, where the
        // override would not be reached. When the demo does not open, the fatal check ends SetUp
        // and gtest skips the test body.
        ASSERT_TRUE(demo.open(QString(), pricesSql()));
        demo.SetSize(4, 10000);
        section.SetOffer(&unit());
        section.SetPosition(1);
        section.m_chosen.valid = 1;
        section.m_chosen.designation = QStringLiteral("RI AL 1200");
        section.m_chosen.price = 1000;
        section.m_chosen.motorText = QStringLiteral("0.37 kW");
    }
    virtual QString pricesSql() const { return QString(); }
    COffer &unit() { return *demo.unit; }
    // The asker is part of the question: the same name can give another value when a damper is
    // passed instead of the section itself.
    double Var(const char *name, const CBaseSect *asking)
    {
        return section.VariableFor(QString::fromLatin1(name), asking, 0.0);
    }
    // Grid rows count from 1 and the list from 0, so texts[i] is row i + 1. The tests below
    // convert between the two.
    static QStringList Column3(const zolva::platform::CCoreGrid &grid)
    {
        QStringList texts;
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            texts << grid.GetValueRowCol(r, 3);
        return texts;
    }

    // Declared before the section, so it is destroyed after it and the unit outlives the section
    // that was given it.
    DemoSections demo;
    CRecupRotativoSect section;
};

class RotaryWheelPrice : public RotaryPrices {
    QString pricesSql() const override
    {
        return QStringLiteral("UPDATE MOLTIPLICATORIADD SET MOLTFORN1 = 1.5, MOLTRECUPERROT = 2.0;");
    }
};

// The rows are deleted, not set to 0, so that the price lookup finds nothing at all.
class RotaryWithoutMultipliers : public RotaryPrices {
    QString pricesSql() const override { return QStringLiteral("DELETE FROM MOLTIPLICATORIADD;"); }
};

} // namespace

TEST_F(RotaryWheelPrice, TheWheelIsPricedOnItsListPriceAndCountsInTheBillOfMaterials)
{
    // Two different numbers, 2 here and 3 for the unit, so that the quantity of 3 in the bill of
    // materials cannot be the bare wheel count.
    section.m_nWheelCount = 2;
    unit().NMACCHINE = 3;
    section.SetAccessoryValue(184, 742); // no filter bank: its price stays out
    // Emptied first, so that back() can only be an item that this CalcPrice() added.
    section.m_arrPriceItems.clear();
    section.CalcPrice();
    ASSERT_FALSE(section.m_arrPriceItems.empty());
    EXPECT_EQ(section.m_arrPriceItems.back().m_curPrice, DoubleToCurrency(6000.0));
    ASSERT_FALSE(section.m_arrBomLines.empty());
    // A reference into m_arrBomLines: it dangles once the vector is cleared further down, so its
    // checks must stay above that.
    const elemdistbase &line = section.m_arrBomLines.back();
    EXPECT_EQ(line.m_strDescription, QStringLiteral("RI AL 1200"));
    EXPECT_EQ(line.m_nKindCode, 50);
    EXPECT_EQ(line.m_dQuantity, 3.0);
    // The sheet metal is the item before the wheel; a second pricing adds no lines.
    const size_t items = section.m_arrPriceItems.size(), lines = section.m_arrBomLines.size();
    // Both lists are emptied by hand, so the two runs start alike and their counts can be
    // compared.
    section.m_arrPriceItems.clear();
    section.m_arrBomLines.clear();
    section.CalcPrice();
    EXPECT_EQ(section.m_arrPriceItems.size(), items);
    EXPECT_EQ(section.m_arrBomLines.size(), lines);
}

TEST_F(RotaryWithoutMultipliers, AMissingMultiplierRowMarksTheWheelAsMissingOnly)
{
    section.SetAccessoryValue(184, 742);
    section.m_arrPriceItems.clear();
    section.CalcPrice();
    // Two items are required before going on, because size() - 2 is unsigned and would wrap round
    // on a shorter list.
    ASSERT_GE(section.m_arrPriceItems.size(), 2u);
    EXPECT_EQ(section.m_arrPriceItems.back().m_curPrice, MissingPriceMarker());
    // The sheet-metal item before it keeps its own price.
    EXPECT_NE(section.m_arrPriceItems[section.m_arrPriceItems.size() - 2].m_curPrice, MissingPriceMarker());
    // Kind 50 is the wheel's line in the test above. The empty() test comes first because back()
    // on an empty vector is undefined.
    EXPECT_TRUE(section.m_arrBomLines.empty() || section.m_arrBomLines.back().m_nKindCode != 50);
}

TEST_F(RotaryPrices, TheBreakdownListsFiltersDampersAndTheWheel)
{
    section.SetAccessoryValue(184, 742);
    section.SetAccessoryValue(196, 568);
    section.SetAccessoryValue(197, 571);
    section.m_dPortEsterna = 5000;
    section.m_dPortEspulsa = 4000;
    // One item of 2500 against a list price of 1000: the two amounts differ, so columns 18 and 24
    // cannot be mixed up unnoticed.
    section.m_arrPriceItems = {priceInfo(DoubleToCurrency(2500.0))};
    zolva::platform::CCoreGrid grid;
    grid.SetColCount(30);
    section.FillPriceBreakdown(&grid);
    QStringList texts = Column3(grid);
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("No filters"));
    EXPECT_EQ(texts[1], QString());
    EXPECT_TRUE(texts.contains(QStringLiteral("PAE Damper   Flow : 5000 m3/h"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Exhaust Damper   Flow : 4000 m3/h")));
    EXPECT_FALSE(texts.join(QString()).contains(QStringLiteral("Recirculation")));
    // indexOf() gives -1 when the text is not there, so adding 1 yields the grid row and turns
    // "not found" into 0, which the next check catches.
    const int wheel = int(texts.indexOf(QStringLiteral("RI AL 1200"))) + 1;
    ASSERT_GT(wheel, 0);
    EXPECT_EQ(grid.GetValueRowCol(wheel, 18), zolva::pricing::EuroAmount(DoubleToCurrency(2500.0)));
    EXPECT_EQ(grid.GetValueRowCol(wheel, 24), zolva::pricing::EuroAmount(DoubleToCurrency(1000.0)));
    EXPECT_EQ(grid.GetValueRowCol(wheel + 1, 18), QStringLiteral("Qta. N. 1.00"));
    // The list is zero-based, so texts.value(wheel + 1) is grid row wheel + 2. With the wheel in
    // row 10 this reads row 12. value() gives an empty string past the end instead of failing.
    EXPECT_EQ(texts.value(wheel + 1), QStringLiteral("Hygroscopic Model"));
    EXPECT_EQ(texts.value(wheel + 2), QStringLiteral("With variable frequency drive"));
    EXPECT_EQ(grid.GetValueRowCol(wheel + 4, 20), QStringLiteral("0.37 kW"));
    EXPECT_EQ(section.m_nBreakdownRow, 1);

    // A recirculation damper: a blank row, its row without a flow.
    section.Damper(1).SetAccessoryValue(121, 315);
    // A new grid, so that no row of the first filling can be found by the search.
    zolva::platform::CCoreGrid second;
    second.SetColCount(30);
    section.FillPriceBreakdown(&second);
    texts = Column3(second);
    // This one stays a list index. The whole text must match, trailing blank included, so a row
    // with a flow behind it would not be found. Above 0 also makes at - 1 valid.
    const int at = int(texts.indexOf(QStringLiteral("Recirculation Damper ")));
    ASSERT_GT(at, 0);
    EXPECT_EQ(texts[at - 1], QString());
}

TEST_F(RotaryPrices, FormulaVariablesForTheSectionAndOnBehalfOfItsDampers)
{
    struct Case {
        int wheelSize;
        double npale;
    };
    // The size in hundreds, rounded to the nearest: 1210 gives 12.1 and so 12, while the half in
    // 1250 goes up to 13.
    for (const Case &k : {Case{1210, 12}, Case{1250, 13}, Case{1200, 12}, Case{1300, 13}}) {
        section.m_chosen.wheelSize = k.wheelSize;
        EXPECT_EQ(Var("NPALE", &section), k.npale) << k.wheelSize;
    }
    section.m_chosen.secondSize = 1500;
    EXPECT_DOUBLE_EQ(Var("LSERR", &section), 1.54);

    // TIPOSER: the damper's flow against the unit's flow of its side.
    unit().Portata = 10000;
    const CBaseSect *d1 = &section.Damper(0), *d2 = &section.Damper(1), *d3 = &section.Damper(2);
    // The limits below are worked out from 10000, so the test stops here if the unit's flow does
    // not follow Portata.
    ASSERT_EQ(unit().GetAirflowAt(99), 10000);
    section.m_dPortEsterna = 5000;
    EXPECT_EQ(Var("TIPOSER", d1), 1.0);
    // Half the unit's flow still belongs to the lower type: 5000 of 10000 gives 1, and 5001 gives
    // 2.
    section.m_dPortEsterna = 5001;
    EXPECT_EQ(Var("TIPOSER", d1), 2.0);
    // The recirculation damper has no side of its own to compare with and answers -1, whatever the
    // outdoor flow is.
    EXPECT_EQ(Var("TIPOSER", d2), -1.0);
    section.m_dPortEspulsa = unit().GetAirflowAt(-1);
    EXPECT_EQ(Var("TIPOSER", d3), 2.0);
    // The damper asks through its own variables.
    EXPECT_EQ(section.Damper(0).GetFormulaVariable(QStringLiteral("TIPOSER"), 0), 2.0);

    // MOLT and MPELVA: only a wheel larger than the face limit.
    const int W = unit().GetWidthAt(99), H = unit().GetHeightAt(99);
    // The smaller of the width and twice the height. A wheel of exactly this size still passes;
    // one more millimetre switches both variables.
    const int limit = W < 2 * H ? W : 2 * H;
    section.m_chosen.wheelSize = limit;
    EXPECT_EQ(Var("MOLT", &section), 1.0);
    EXPECT_EQ(Var("MPELVA", &section), 0.0);
    section.m_chosen.wheelSize = limit + 1;
    // The catalogue holds a percentage, so a stored 10 would give 1.1. It is read here rather than
    // written out, and the test follows the catalogue.
    EXPECT_DOUBLE_EQ(Var("MOLT", &section), 1.0 + CatalogueBlocks().m_dMoltPelva[30] / 100.0);
    EXPECT_EQ(Var("MPELVA", &section), 1.0);
    EXPECT_EQ(Var("HWHEEL", &section), limit + 1);
    section.m_chosen.extra3 = 1180;
    EXPECT_EQ(Var("DIAMREC", &section), 1180);
    for (const auto &[supplier, ditta] : {std::pair{RECOVERY_TERVALO, 1.0}, std::pair{RECOVERY_HOVAL, 2.0},
                                          std::pair{RECOVERY_KLINGENBURG, 4.0}}) {
        section.m_nMarca = supplier;
        EXPECT_EQ(Var("DITTA", &section), ditta);
    }
    // ACC on behalf of a damper reads the damper's value.
    section.Damper(0).SetAccessoryValue(262, 826);
    // The section gets another value than its damper, so that 826 can only have come from the
    // damper. The lower-case name below must find the same accessory.
    section.SetAccessoryValue(262, 827);
    EXPECT_EQ(Var("ACC262", d1), 826);
    EXPECT_EQ(Var("acc262", d1), 826);
}

TEST_F(RotaryPrices, TheArrangementOptionSetsTheUnitAndTheDampers)
{
    struct Case {
        int value;
        int verticale, mounting;
    };
    for (const Case &k : {Case{800, 0, 680}, Case{801, 1, 681}}) {
        // Set to the opposite of what is expected, so the check passes only if
        // OnAccessoryChanged() really writes it.
        unit().Verticale = std::uint8_t(1 - k.verticale);
        section.OnAccessoryChanged(257, k.value);
        EXPECT_EQ(unit().Verticale, k.verticale) << k.value;
        EXPECT_EQ(section.Damper(0).GetAccessoryValue(226), k.mounting) << k.value;
        EXPECT_EQ(section.Damper(2).GetAccessoryValue(226), k.mounting) << k.value;
    }
    EXPECT_EQ(section.m_dOverlap, 48.0);
    // Another value, or another accessory, changes nothing.
    section.OnAccessoryChanged(257, 802);
    section.OnAccessoryChanged(184, 800);
    // Still the state of the loop's last case, 801: neither an unknown value of 257 nor a known
    // value under accessory 184 may touch it.
    EXPECT_EQ(unit().Verticale, 1);
    EXPECT_EQ(section.Damper(0).GetAccessoryValue(226), 681);
}

TEST_F(RotaryPrices, FlowMatchAndDrainPan)
{
    section.m_dPortEsterna = unit().GetAirflowAt(99);
    section.m_dPortEspulsa = unit().GetAirflowAt(-1);
    // The result works as a flow check: 0.0 while both flows equal the unit's, -1.0 as soon as the
    // exhaust flow is off by 1.
    EXPECT_EQ(section.GetPartWidth(), 0.0);
    section.m_dPortEspulsa += 1;
    EXPECT_EQ(section.GetPartWidth(), -1.0);
    EXPECT_EQ(section.GetDrainPanKind(), 3);
    section.SetAccessoryValue(184, 742);
    EXPECT_EQ(section.GetWidthAllowance(false, AllowanceLayout::Window), 0);
}

TEST_F(RotaryPrices, TheDampersFrontAccessoriesExtendTheUnit)
{
    unit().Verticale = 0;
    CBaseSect &d1 = section.Damper(0), &d3 = section.Damper(2);
    d1.SetAccessoryValue(227, 683);
    d1.SetAccessoryValue(226, 681);
    d1.SetAccessoryValue(91, 242);
    d3.SetAccessoryValue(226, 680);
    d3.SetAccessoryValue(92, 244); // on the top face: it raises the unit
    // The qualified call runs the base version alone and gives the height before the dampers add
    // to it. The section's own version then computes the whole again.
    section.CBaseSect::ResetPercentages(0);
    const double base = section.m_dPercentages[3]; // the base frame's own height
    section.ResetPercentages(0);
    const double depth = unit().m_nOpeningAccessoryDepth;
    EXPECT_EQ(section.m_dPercentages[0], depth + 100);
    EXPECT_EQ(section.m_dPercentages[1], 0.0); // damper 1's grille never enters damper 3's front
    EXPECT_DOUBLE_EQ(section.m_dPercentages[5], 5.5);
    EXPECT_EQ(section.m_dPercentages[3], base + 100.0);

    // Stacked: the larger front goes to the second extension, the first is 0.
    unit().Verticale = 1;
    // Same dampers, only Verticale differs. Damper 3 adds nothing to the front, so the larger of
    // depth + 100 and 0 is damper 1's value.
    section.ResetPercentages(0);
    EXPECT_EQ(section.m_dPercentages[0], 0.0);
    EXPECT_EQ(section.m_dPercentages[1], depth + 100);
    EXPECT_DOUBLE_EQ(section.m_dPercentages[5], 5.5);
}

namespace {
// Builds the cell name from the code, so that 4 asks for "/v4", and hands back the text the report
// would print there.
QString Code(CRecupRotativoSect &s, int n)
{
    QString out;
    const QString cell = QStringLiteral("/v%1").arg(n);
    return s.GetReportVariable(0, cell, out);
}
} // namespace

TEST_F(RotaryPrices, DataSheetCodesTemplateAndTechnicalRows)
{
    section.m_dPortEsterna = 5000;
    section.m_dTempEsterna = -5;
    section.m_dUrEsterna = 80;
    section.m_nWheelCount = 1;
    sRecup &c = section.m_chosen;
    c.secondSize = 1500;
    section.m_dExtra3 = 1180.6;
    // The figures carry decimals on purpose, so that the rounding of each cell shows: 13.96 must
    // print as 14.0 and 32.34 as 32.3.
    c.supplyOutletTemp = 13.96;
    c.supplyOutletRh = 32.34;
    c.efficiency = 70.4;
    c.temperatureRatio = 69.6;
    c.exhaustPressureDrop = 153.4;
    c.supplyPressureDrop = 144.6;
    c.motorText = QStringLiteral("0.25 kW");
    struct Case {
        int code;
        QString text;
    };
    // Not every cell rounds alike: code 4 cuts 1180.6 to 1180, while code 330 rounds 144.6 up to
    // 145.
    for (const Case &k : {Case{2, QStringLiteral("5000")}, Case{4, QStringLiteral("1500*1180")},
                          Case{5, QStringLiteral("N\u00b01 RI AL 1200")}, Case{6, QStringLiteral("-5.0/80.0(14.0/32.3)")},
                          Case{9, QStringLiteral("0")}, Case{10, QStringLiteral(" ")}, Case{13, QStringLiteral("70 / 70")},
                          Case{330, QStringLiteral("153 - 145")}})
        EXPECT_EQ(Code(section, k.code), k.text) << k.code;
    // A size that is not known is left out, not printed as 0.
    section.m_dExtra3 = 0;
    EXPECT_EQ(Code(section, 4), QStringLiteral("1500"));
    section.m_dExtra3 = 1180.6;

    // The unit's energy class, as the price sheet writes it; none, nothing.
    InstallEcodesign(); // the classes the price sheet reads
    COffer &u = unit();
    const auto savedIndex = u.classIndex;
    const auto savedCase = u.energyCase;
    const double savedDry = u.TEMPDRYSUM;
    struct ClassCase {
        int winter, winterCase, summer, summerCase;
        double dryBulb;
        const char *text;
    };
    // Index 0 prints A+, 2 prints B and 3 prints C. The summer class appears with a dry bulb of 30
    // and is left out at -99. Without a winter class the cell is empty even though a summer class
    // is set.
    for (const ClassCase &k : {ClassCase{0, 0, -1, 0, -99.0, "A+"}, ClassCase{0, 2, 2, 3, 30.0, "A+(N) / B(H)"},
                               ClassCase{3, 0, 2, 0, -99.0, "C"}, ClassCase{-1, 0, 2, 0, 30.0, ""}}) {
        u.classIndex[0] = k.winter;
        u.energyCase[0] = k.winterCase;
        u.classIndex[1] = k.summer;
        u.energyCase[1] = k.summerCase;
        u.TEMPDRYSUM = k.dryBulb;
        EXPECT_EQ(Code(section, 59), QString::fromLatin1(k.text)) << k.text;
    }
    u.classIndex = savedIndex;
    u.energyCase = savedCase;
    u.TEMPDRYSUM = savedDry;
    // The hooks are installed through free functions, not through the fixture, so they would
    // outlast this test if they were not taken out here.
    SetEcodesignHooks(nullptr);

    // The drive: Tervalo and Hoval give the motor power, the others the motor text from its comma.
    section.SetAccessoryValue(197, 571);
    c.extra34 = 0.37;
    EXPECT_EQ(Code(section, 51), QStringLiteral("3 x 230V  kW 0.37"));
    section.m_nMarca = RECOVERY_KLINGENBURG;
    section.SetAccessoryValue(197, 570);
    // This motor text has no comma, so all of it follows the voltage directly, without a blank.
    // With "KL-63, 0.25 kW" the part before the comma is dropped.
    EXPECT_EQ(Code(section, 51), QStringLiteral("3 x 400V0.25 kW"));
    c.motorText = QStringLiteral("KL-63, 0.25 kW");
    EXPECT_EQ(Code(section, 51), QStringLiteral("3 x 400V, 0.25 kW"));

    // The summer figures only with the summer check printed.
    c.extra23 = 0;
    section.m_summer.extra23 = 118;
    section.m_nStampaVerifica = 0;
    EXPECT_EQ(Code(section, 58), QStringLiteral(" "));
    EXPECT_EQ(Code(section, 6027), QStringLiteral("Outdoor-side drop at standard density 0 Pa"));
    section.m_nStampaVerifica = 1;
    EXPECT_EQ(Code(section, 6027), QStringLiteral("Outdoor-side drop at standard density 0 Pa, summer 118 Pa"));
    c.extra23 = -1;
    // A drop of 0 is printed as a figure, but a negative one means there is none, and the whole
    // line stays empty.
    EXPECT_EQ(Code(section, 6027), QString());

    // Two wheels: the limit is the width per wheel.
    section.m_nWheelCount = 2;
    const int W = unit().GetWidthAt(99), H = unit().GetHeightAt(99);
    // Exactly at the limit for two wheels nothing is reported; one more brings the text. It is
    // taken from the print language, not from the screen's.
    c.wheelSize = std::min(W / 2, 2 * H);
    EXPECT_EQ(Code(section, 432), QStringLiteral(" "));
    c.wheelSize += 1;
    EXPECT_EQ(Code(section, 432), AppPrintLanguage().GetText(14545));

    // The template follows the summer-check print.
    section.m_nStampaVerifica = 1;
    section.LoadDataSheetTemplate(0, 0);
    EXPECT_EQ(section.m_strTemplate, QStringLiteral("RecRotativoVer.ogl"));
    section.m_nStampaVerifica = 0;
    section.LoadDataSheetTemplate(0, 0);
    EXPECT_EQ(section.m_strTemplate, QStringLiteral("RecRotativo.ogl"));

    zolva::platform::CCoreGrid grid;
    grid.SetColCount(30);
    section.FillTechnicalSheet(grid);
    // The two pressure drops are the last rows, so they are counted from the end and do not depend
    // on how many rows come before.
    const int last = grid.GetRowCount();
    ASSERT_GE(last, 2);
    EXPECT_EQ(grid.GetValueRowCol(last - 1, 3), QStringLiteral("Outside air pressure drop "));
    // Cut, not rounded: 144.6 gives 144 here, although data sheet code 330 shows 145 for the same
    // drop.
    EXPECT_EQ(grid.GetValueRowCol(last - 1, 18), QStringLiteral("144"));
    EXPECT_EQ(grid.GetValueRowCol(last, 3), QStringLiteral("Exhaust air pressure drop"));
    EXPECT_EQ(grid.GetValueRowCol(last, 18), QStringLiteral("153"));
}

TEST_F(RotaryPrices, ASingleLevelUnitGetsTheDoorOfTheSupplyLevelOnFacesOneAndThree)
{
    unit().Verticale = 0;
    ASSERT_EQ(unit().GetFirstUpperPos(), -1);
    // The panel that takes the door is recognised by its size alone, so the test computes height
    // and width from the unit in the same way.
    const double h = unit().GetHeightAt(99) + 0.5 * unit().GetProfileAllowance();
    const double w = unit().GetInnerWidthAt(section.m_nPosition, 0);
    infoPannelliSezione module;
    const auto panel = [](double a, double b, int door = 0) {
        svilPann p;
        p.m_dW = a;
        p.m_dH = b;
        p.m_nDoor = std::int16_t(door);
        return p;
    };
    // Face 1: an odd panel, a door already, then the panel of that size (turned).
    module.m_arrFaces[0].m_arrPanels = {panel(300, 200), panel(w, h, 1), panel(h, w), panel(w, h)};
    // The faces are counted from 0, so index 2 is face three.
    module.m_arrFaces[2].m_arrPanels = {panel(w, h)};
    section.AssignDoorPanelsSingleLevel(module);
    EXPECT_EQ(module.m_arrFaces[0].m_arrPanels[0].m_nDoor, 0);
    // The panel that already had a door is passed over, and sides h by w match as well as w by h.
    EXPECT_EQ(module.m_arrFaces[0].m_arrPanels[2].m_nDoor, 1);
    EXPECT_EQ(module.m_arrFaces[0].m_arrPanels[3].m_nDoor, 0); // the first one only
    EXPECT_EQ(module.m_arrFaces[2].m_arrPanels[0].m_nDoor, 1);

    // A stacked unit: no door from the section.
    unit().Verticale = 1;
    infoPannelliSezione stacked;
    stacked.m_arrFaces[0].m_arrPanels = {panel(w, h)};
    section.AssignDoorPanelsSingleLevel(stacked);
    EXPECT_EQ(stacked.m_arrFaces[0].m_arrPanels[0].m_nDoor, 0);
}
