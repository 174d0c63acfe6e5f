// The water coil section without its form: coil type defaults, the check
// whether a stored selection still fits, tube and fin entries, connection
// sizes, depth and length, separator pressure drop, formula and report
// variables, and the drawing's CAD objects.

#include "platform/Helpers.h"
#include "model/Offer.h"
#include "model/AccessoryIds.h"
#include "model/OfferRecords.h"
#include "model/SectionFactory.h"
#include "app/ZolvaApp.h"
#include "platform/Options.h"
#include "pricing/PricingEngine.h"
#include "sections/coils/BatteriaSect.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Exercises the water coil both as a lone CBatteriaSect with its fields set by hand and as a
// section of a small unit, where neighbours, position and air velocity matter. CreateCoil is
// registered as the creator for cooling and heating coils, so that COffer::AddSection yields real
// coils, while the other sections are test doubles of a stated length. A unit test adds its
// sections, rates the coil, changes one figure and compares the result with a number worked by
// hand. Application state, options and the report path are global, so whatever a test changes
// there has to be put back before the next one runs.
std::unique_ptr<CBaseSect> CreateCoil(int type)
{
    auto coil = std::make_unique<CBatteriaSect>();
    coil->SetCoilType(type);
    return coil;
}

// A unit of one air line, face 1650 x 1200 mm, 10000 m3/h, with the program's
// water coils and test sections of stated length for the rest.
class CoilUnit : public ::testing::Test {
protected:
    // The outer sizes, the inner face and their Rip twins are set alike. The air velocity follows
    // from the flow and the inner face: 10000 m3/h is 2.78 m3/s, and over 1.65 x 1.2 = 1.98 m2
    // that gives about 1.40 m/s.
    void SetUp() override
    {
        unit = std::make_unique<COffer>();
        unit->ESECUZIONE = 0;
        unit->Serie = 1;
        unit->SpessorePannelli = 1;
        unit->IDMacchina = 4;
        unit->IDMacchinaReale = 104;
        unit->Base = unit->Baserip = 1770;
        unit->Altezza = unit->AltezzaRip = 1340;
        unit->Alt1 = unit->Alt1Rip = 1200;
        unit->Base1 = unit->Base1Rip = 1650;
        unit->Portata = unit->Portatarip = 10000;
        unit->Velgas = unit->VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
        // Runs after the fixture's members are constructed, so the coil creators are registered
        // once the scoped test sections are already in place.
        SetSectionCreator(SECT_COOLING_COIL, &CreateCoil);
        SetSectionCreator(SECT_HEATING_COIL, &CreateCoil);
    }
    void TearDown() override
    {
        unit.reset();
        // SelectionLostWhenTheFaceOrFlowChanges ends with this flag still at 1; without the reset
        // the following tests would run under the India rules.
        AppState().m_nIndiaProject = 0;
    }
    // Appends the coil and refreshes the layout, since positions, widths and neighbours are read
    // later. The cast gives null when the creator registered for the type does not build a
    // CBatteriaSect, so the type has to be one of the two registered in SetUp.
    CBatteriaSect *AddCoil(int type)
    {
        auto *coil = dynamic_cast<CBatteriaSect *>(unit->AddSection(type, -1));
        unit->UpdateSectionLayout(false);
        return coil;
    }
    CBaseSect *AddOther(int type, int length = 500)
    {
        CBaseSect *s = unit->AddSection(type, -1);
        zolva::test::SetTestLength(*s, length);
        unit->UpdateSectionLayout(false);
        return s;
    }
    // A rated coil as the form leaves it.
    static void Rate(CBatteriaSect &coil, int rows, const QString &header)
    {
        // Calculate comes first because it clears the rows when the unit differs from the one it
        // last saw; rows set before it could be lost again.
        coil.Calculate(coil.GetOffer()->IDMacchina);
        coil.Ranghi = std::int16_t(rows);
        coil.Collin = header;
    }

    // Declared before the unit, hence destroyed after it: the section registrations outlive the
    // sections built from them.
    zolva::test::ScopedTestSections sections;
    std::unique_ptr<COffer> unit;
};

// Each coil type brings its own template, text, duty and starting temperatures. The unknown type 7
// gets a mixture: the text id of heating, 10230, together with the duty of cooling, 2.
TEST(CoilType, DefaultsByType)
{
    CBatteriaSect heating;
    heating.SetCoilType(SECT_HEATING_COIL);
    EXPECT_EQ(heating.m_strTemplate, QStringLiteral("bRiscaldamento.ogl"));
    EXPECT_EQ(heating.m_nTypeTextId, 10230);
    EXPECT_EQ(heating.m_nCoilDuty, 1);
    EXPECT_DOUBLE_EQ(heating.Tgin, -5.0);
    EXPECT_DOUBLE_EQ(heating.Tlin, 80.0);
    EXPECT_DOUBLE_EQ(heating.CIRCUITIDPMAX, 40.0);
    EXPECT_EQ(heating.m_aOptionIds[3], 239);
    EXPECT_EQ(heating.m_aOptionIds[24], -99);

    CBatteriaSect cooling;
    cooling.SetCoilType(SECT_COOLING_COIL);
    EXPECT_EQ(cooling.m_strTemplate, QStringLiteral("bRaffreddamento.ogl"));
    EXPECT_EQ(cooling.m_nTypeTextId, 10220);
    EXPECT_EQ(cooling.m_nCoilDuty, 2);
    EXPECT_DOUBLE_EQ(cooling.Tgin, 32.0);
    EXPECT_DOUBLE_EQ(cooling.Umgin, 50.0);
    EXPECT_EQ(cooling.m_aOptionIds[3], 215);
    // Entry 17 of a cooling coil is 629, the value later tests set as "none" under accessory 215.
    // Counting on from it, 630 is entry 18, 631 entry 19 and 632 entry 20.
    EXPECT_EQ(cooling.m_aOptionIds[17], 629);

    CBatteriaSect unknown;
    unknown.SetCoilType(7);
    EXPECT_EQ(unknown.m_strTemplate, QStringLiteral("batteria0.ogl"));
    EXPECT_EQ(unknown.m_nTypeTextId, 10230);
    EXPECT_EQ(unknown.m_nCoilDuty, 2);
}

// The rated wall and fin thickness overrule whatever entry was chosen. The tube list depends on
// the geometry: 0.349 mm on geometry 2 is entry 3, while 0.35 mm on geometry 94 is entry 2. Two
// rows start on the expected entry and check that it stays there.
TEST(CoilType, TubeAndFinEntriesFollowTheRatedThicknesses)
{
    struct Row {
        int geometry, entry;
        double wall;
        int expected;
    };
    for (const Row &r : {Row{2, 4, 0.349, 3}, Row{2, 1, 0.6, 2}, Row{2, 0, 0.75, 0}, Row{113, 1, 0.3, 0},
                         Row{94, 0, 1.0, 2}, Row{94, 3, 0.4, 0}, Row{94, 2, 0.35, 2}}) {
        CBatteriaSect coil;
        coil.TipoBatt = std::int16_t(r.geometry);
        int tube = r.entry, fin = 1;
        coil.SyncTubeAndFinTypes(1, &tube, &fin, r.wall, 0.25);
        EXPECT_EQ(tube, r.expected) << r.geometry << " " << r.wall;
        // The tube entry counts from 0 and the stored type from 1, so entry 3 is stored as 4. The
        // fin number below is stored unshifted: 5 stays 5.
        EXPECT_EQ(coil.TipoTubo, r.expected + 1);
        EXPECT_EQ(fin, 5);
        EXPECT_EQ(coil.TipoAletta, 5);
    }
    CBatteriaSect coil;
    // Starts from a fin entry that does not match 0.11 mm, so the change from 6 to 2 shows that
    // the thickness decided. The call with kind 2 then passes 0.25 mm, which kind 1 would turn
    // into 5, and fin has to remain 2.
    int tube = 0, fin = 6;
    coil.SyncTubeAndFinTypes(1, &tube, &fin, 0.4, 0.11);
    EXPECT_EQ(fin, 2);
    coil.SyncTubeAndFinTypes(2, &tube, &fin, 0.4, 0.25); // another kind: nothing
    EXPECT_EQ(fin, 2);
}

TEST(CoilType, ConnectionSizes)
{
    CBatteriaSect coil;
    coil.SetCoilType(SECT_COOLING_COIL);
    // Three notations lead to an outside diameter in mm: a plain figure is taken as it is, while
    // an inch size and a DN go through a table, 2 1/2" to 76.1 and DN50 to 60.3. Text that cannot
    // be read gives -1.
    for (const auto &[text, mm] : {std::pair{"54 mm", 54.0}, std::pair{"2 1/2\"", 76.1}, std::pair{"DN50", 60.3},
                                   std::pair{"X\"", -1.0}}) {
        coil.Collin = QString::fromLatin1(text);
        // Cleared in each round; otherwise the outlet copied in the round before would still be
        // there and the rule for an empty outlet would not be tried.
        coil.COLLOUT.clear();
        EXPECT_DOUBLE_EQ(coil.GetConnectionSize(true), mm) << text;
        EXPECT_EQ(coil.COLLOUT, coil.Collin); // an empty outlet takes the inlet
    }
    // The way back from an outside diameter to the nominal size: 76.1 mm is DN 65 and 17.2 mm is
    // DN 10. A diameter of 0 has no nominal size and gives -1.
    EXPECT_EQ(CBatteriaSect::DnForDiameter(76.1), 65);
    EXPECT_EQ(CBatteriaSect::DnForDiameter(17.2), 10);
    EXPECT_EQ(CBatteriaSect::DnForDiameter(150.0), 150);
    EXPECT_EQ(CBatteriaSect::DnForDiameter(0.0), -1);
}

// Calculate compares the unit with the one the coil was rated for and drops the rows on a
// difference. Each step below changes one thing and asks whether the four rows survive.
TEST_F(CoilUnit, SelectionLostWhenTheFaceOrFlowChanges)
{
    CBatteriaSect *coil = AddCoil(SECT_COOLING_COIL);
    Rate(*coil, 4, QStringLiteral("2\""));
    ASSERT_TRUE(coil->IsCalculated());
    coil->Calculate(unit->IDMacchina); // the same unit: the selection stays
    EXPECT_EQ(coil->Ranghi, 4);

    // The comparison has no tolerance: 1651 against 1650 already costs the selection, and
    // IsCalculated turns false along with the rows.
    unit->Base1 = 1651; // one mm wider
    coil->Calculate(unit->IDMacchina);
    EXPECT_EQ(coil->Ranghi, 0);
    EXPECT_FALSE(coil->IsCalculated());

    // Rating again makes the 1651 mm face the new reference. The India flag is set only
    // afterwards, so the height, 1200 to 1210, is the one difference the next Calculate meets.
    Rate(*coil, 4, QStringLiteral("2\""));
    AppState().m_nIndiaProject = 1;
    unit->Alt1 = 1210; // the height alone does not count in India
    coil->Calculate(unit->IDMacchina);
    EXPECT_EQ(coil->Ranghi, 4);

    unit->Alt1 = 0; // no face: never calculated
    // A height of 0 leaves no face area. The other machine number also differs from the rated one,
    // so an earlier result cannot be taken over.
    coil->Calculate(unit->IDMacchina + 1);
    EXPECT_FALSE(coil->m_bCalculated);
}

TEST_F(CoilUnit, DepthAndLength)
{
    AddOther(SECT_CELL_FILTER);
    CBatteriaSect *coil = AddCoil(SECT_COOLING_COIL);
    AddOther(SECT_FAN);
    // Geometry 94 takes the table, even above 10 rows.
    Rate(*coil, 12, QStringLiteral("2 1/2\""));
    // GetLength also writes the coil's depth into Spessore, which is why the depth is read after
    // it. The total is kept here and compared again once the geometry has been changed and set
    // back.
    const int twelve = coil->GetLength();
    EXPECT_EQ(coil->Spessore, 480);
    // 18 rows come to 620 + 3 * 35 = 725 mm. The call below is made for its effect on Spessore,
    // and its result is not used.
    Rate(*coil, 18, QStringLiteral("4\""));
    coil->GetLength();
    EXPECT_EQ(coil->Spessore, 620 + 3 * 35);
    // Another geometry above 10 rows: 30 per row plus the header's share.
    coil->TipoBatt = 2;
    Rate(*coil, 12, QStringLiteral("2 1/2\""));
    coil->GetLength();
    EXPECT_EQ(coil->Spessore, 30 * 12 + 70);
    // Filter before (c: +135), fan after (d: +85) and no separator on a
    // cooling coil (+80): the first length already holds the depth.
    coil->TipoBatt = 94;
    Rate(*coil, 12, QStringLiteral("2 1/2\""));
    // With the depth at 0 the first call has to work it out before adding the allowances: 480 +
    // 135 + 85 + 80 = 780. The second call must give the same, so nothing may be added twice.
    coil->Spessore = 0; // as a load leaves it
    EXPECT_EQ(coil->GetLength(), 480 + 135 + 85 + 80 - 50 * 0);
    EXPECT_EQ(coil->GetLength(), twelve);
    // Choosing a separator lengthens the section by 120, from 780 to 900; the 80 of a cooling coil
    // stays in the sum.
    coil->m_mapAccessori[215].m_nIdValAccessorio = 630; // separator entry 18
    EXPECT_EQ(coil->GetLength(), 480 + 80 + 135 + 85 + 120);
}

TEST_F(CoilUnit, SeparatorPressureDropAndReportLine)
{
    CBatteriaSect *coil = AddCoil(SECT_COOLING_COIL);
    Rate(*coil, 4, QStringLiteral("2\""));
    coil->DpAir = 100.0;
    coil->m_dDpAirAlt = 150.0;
    // The separator's share is v * v * k, so a velocity of 0 would make it vanish and the
    // comparisons below would prove nothing.
    const double v = unit->GetAirVelocityAt(coil->GetPosition());
    ASSERT_GT(v, 0.0);
    coil->m_mapAccessori[215].m_nIdValAccessorio = 629; // none
    // With no separator and an air drop of 100 Pa, the result over 100 is the factor the coil
    // applies to its own drop. The expected values below are built on it.
    const double factor = coil->GetPressureDrop(0) / 100.0;
    EXPECT_DOUBLE_EQ(coil->m_dSeparatorDp, 0.0);
    // With k = 3.0 a velocity of 2 m/s would add 12 Pa. The sum is rounded to one decimal, whereas
    // m_dSeparatorDp keeps the separator's share unrounded.
    coil->m_mapAccessori[215].m_nIdValAccessorio = 631; // entry 19: k 3.0
    EXPECT_NEAR(coil->GetPressureDrop(0), RoundValue(factor * 100.0 + v * v * 3.0, 1), 1e-9);
    EXPECT_NEAR(coil->m_dSeparatorDp, v * v * 3.0, 1e-9);
    // The filter state picks which air drop is used: 150 Pa from m_dDpAirAlt in place of the 100
    // Pa in DpAir. The separator's share is the same in both.
    unit->STATOFILTRI = 1; // the second air drop
    EXPECT_NEAR(coil->GetPressureDrop(0), RoundValue(factor * 150.0 + v * v * 3.0, 1), 1e-9);
    QString out;
    coil->GetReportVariable(0, QStringLiteral("/v100"), out);
    // The report prints the separator's drop in whole pascals, so 5.9 would read "Dp 6 Pa". Only
    // the end of the line is compared.
    EXPECT_TRUE(out.endsWith(QStringLiteral(" Dp %1 Pa").arg(std::lround(v * v * 3.0)))) << qPrintable(out);
}

// Which value means "no separator" depends on the kind of coil: 629 under accessory 215 for
// cooling, 808 under accessory 239 for heating. A check written for one kind would misjudge the
// other.
TEST_F(CoilUnit, DropSeparatorOfEachKind)
{
    CBatteriaSect *cooling = AddCoil(SECT_COOLING_COIL);
    cooling->m_mapAccessori[215].m_nIdValAccessorio = 629;
    EXPECT_FALSE(cooling->HasDropSeparator()); // its own "none"
    cooling->m_mapAccessori[215].m_nIdValAccessorio = 647;
    EXPECT_TRUE(cooling->HasDropSeparator());
    CBatteriaSect *heating = AddCoil(SECT_HEATING_COIL);
    heating->m_mapAccessori[239].m_nIdValAccessorio = 808;
    EXPECT_FALSE(heating->HasDropSeparator());
}

TEST_F(CoilUnit, FormulaVariables)
{
    CBatteriaSect *coil = AddCoil(SECT_COOLING_COIL);
    coil->m_mapAccessori[215].m_nIdValAccessorio = 632; // entry 20
    // The variable is recognised inside a longer name, here between an x and a y; the same holds
    // for ASEPHEB below.
    EXPECT_DOUBLE_EQ(coil->GetFormulaVariable(QStringLiteral("xTIPOCALCOLOy"), 0), 2.0);
    EXPECT_DOUBLE_EQ(coil->GetFormulaVariable(QStringLiteral("ASEPHEB"), 0), 1.0);
    // One entry lower turns the answer from 1 to 0: entry 20 (632) counts for SEPHE and entry 19
    // (631) does not.
    coil->m_mapAccessori[215].m_nIdValAccessorio = 631; // entry 19
    EXPECT_DOUBLE_EQ(coil->GetFormulaVariable(QStringLiteral("SEPHE"), 0), 0.0);
    EXPECT_DOUBLE_EQ(coil->GetFormulaVariable(QStringLiteral("qtacomposizione"), 0), 2.0);
    EXPECT_DOUBLE_EQ(coil->GetFormulaVariable(QStringLiteral("CDOWN"), 0), 32.0);
    EXPECT_DOUBLE_EQ(coil->GetFormulaVariable(QStringLiteral("ISVALVE"), 0), 0.0);
    // With 30 % glycol in the water COOLANT answers 2.
    coil->PercGlicole = 30.0;
    EXPECT_DOUBLE_EQ(coil->GetFormulaVariable(QStringLiteral("COOLANT"), 0), 2.0);
    // The placeholder @valve@ stands for the article number of the chosen valve. Before one is
    // set, ISVALVE above is 0.
    coil->m_valve.MATNr = QStringLiteral("V-123");
    EXPECT_EQ(coil->GetSizedPriceCode(QStringLiteral("@valve@")), QStringLiteral("V-123"));
}

// Report codes have the form /v followed by a number. The values carry more decimals than the
// report shows, so that the rounding can be seen: 27.04 prints as 27.0 and 49.6 % humidity as 50.
TEST_F(CoilUnit, ReportVariables)
{
    CBatteriaSect *cooling = AddCoil(SECT_COOLING_COIL);
    cooling->TipoUmgin = 1;
    cooling->Tgin = 27.04;
    cooling->Umgin = 49.6;
    const auto variable = [](CBatteriaSect &c, int n) {
        QString out;
        c.GetReportVariable(0, QStringLiteral("/v%1").arg(n), out);
        return out;
    };
    EXPECT_EQ(variable(*cooling, 5), QStringLiteral("27.0-50"));
    EXPECT_EQ(variable(*cooling, 14), QStringLiteral("-"));
    EXPECT_EQ(variable(*cooling, 1), QStringLiteral("40x34.6"));
    // The tube geometry prints as a pitch, 40x34.6, or in the India project as an inch size. The
    // flag goes back to 0 at once, as the remaining codes are checked under the ordinary rules.
    AppState().m_nIndiaProject = 1;
    EXPECT_EQ(variable(*cooling, 1), QStringLiteral("1/2\""));
    AppState().m_nIndiaProject = 0;
    cooling->Collin = QStringLiteral("2 1/2\"");
    EXPECT_EQ(variable(*cooling, 11), QStringLiteral("2 1/2"));
    // The power is held in kcal/h and printed in kW: 8600 / 860 = 10.0.
    cooling->Potenza = 8600;
    EXPECT_EQ(variable(*cooling, 4), QStringLiteral("10.0"));
    CBatteriaSect *heating = AddCoil(SECT_HEATING_COIL);
    heating->Tgin = 27.04;
    // A heating coil prints the temperature alone, whereas the cooling coil above adds its
    // humidity after a dash.
    EXPECT_EQ(variable(*heating, 5), QStringLiteral("27.0"));
}

// The casing allowances a coil asks for: in the report's layout (the data
// sheets and reports being built) by the casing series and the unit's first
// humidifier, in the window's by a humidifier's pump and the header size.
TEST_F(CoilUnit, CasingAllowancesOfTheReportAndOfTheWindow)
{
    CBatteriaSect *coil = AddCoil(SECT_COOLING_COIL);
    Rate(*coil, 4, QStringLiteral("2\""));
    ASSERT_TRUE(coil->IsCalculated());
    coil->m_nCoilOverallLength = 1900;
    // The part of the coil longer than the unit is wide at its position. The report adds it to the
    // width; at a width of 1650 it would be 1900 - 1650 = 250.
    const int overhang = 1900 - unit->GetWidthAt(coil->GetPosition());
    const auto allowances = [&](bool report) {
        const AllowanceLayout layout = report ? AllowanceLayout::Report : AllowanceLayout::Window;
        return std::pair{coil->GetHeightAllowance(layout), coil->GetWidthAllowance(false, layout)};
    };
    struct Humidifier {
        int type, pumpAccessory, pumpValue;
    };
    // The report height is a base for the series plus a share for the humidifier. The base is 265
    // for series 1, 2 and 8, 315 for 5 and 7, and 0 for series 0. The share is 180 with a pump,
    // 100 without one and 50 for steam, so series 8 with a pump needs 445. The window knows 280,
    // or 360 with a pump.
    const struct {
        int series;
        std::vector<Humidifier> humidifiers;
        int reportHeight, reportWidth, windowHeight;
    } cases[] = {
        {1, {}, 265, 1 + 70, 280},
        {5, {{SECT_STEAM_HUMIDIFIER, 0, 0}}, 315 + 50, 1 + 120, 280},
        {8, {{SECT_PACK_HUMIDIFIER, humidifier_option::kPackPump, 180}}, 265 + 180, 1 + 70, 360},
        {0, {{SECT_PACK_HUMIDIFIER, humidifier_option::kPackPump, 181}}, 100, 1, 280},
        {2, {{SECT_NOZZLE_HUMIDIFIER, humidifier_option::kNozzlePump, 193}}, 265 + 180, 1 + 70, 360},
        // The first humidifier alone counts in the report.
        {7, {{SECT_NOZZLE_HUMIDIFIER, humidifier_option::kNozzlePump, 0}, {SECT_STEAM_HUMIDIFIER, 0, 0}}, 315 + 100,
         1 + 120, 280},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.series);
        unit->Serie = std::int16_t(c.series);
        for (const Humidifier &h : c.humidifiers) {
            CBaseSect *s = AddOther(h.type);
            // Steam humidifiers carry a 0 here, as they have no pump accessory to set.
            if (h.pumpAccessory)
                s->SetAccessoryValue(h.pumpAccessory, h.pumpValue);
        }
        const auto [reportHeight, reportWidth] = allowances(true);
        EXPECT_EQ(reportHeight, c.reportHeight);
        EXPECT_EQ(reportWidth, c.reportWidth + overhang);
        const auto [windowHeight, windowWidth] = allowances(false);
        EXPECT_EQ(windowHeight, c.windowHeight);
        EXPECT_EQ(windowWidth, 290); // a 2" header of a water coil
        // Takes away the humidifiers from the end until the coil alone is left. One left standing
        // would be the first humidifier of the next case and decide its height.
        while (unit->GetSectionCount() > 1)
            unit->RemoveSectionAt(unit->GetSectionCount() - 1);
    }
    // Outside the report the header size decides the width.
    coil->Collin = QStringLiteral("5\"");
    // Going from a 2" to a 5" header widens the window's allowance from 290 to 440. The report's
    // width, still for the series 7 of the last case, takes no notice of the header.
    EXPECT_EQ(allowances(false).second, 440);
    EXPECT_EQ(allowances(true).second, 1 + 120 + overhang); // series 7
}

// The CAD objects of the drawing, worked by hand for a coil of 4 rows with
// 2" headers (60.3 mm), depth 220, row depth 140, header position 50,
// connections 900 apart, at x 1000 of the drawing.
TEST_F(CoilUnit, DrawingObjectsOfARightAndALeftHandedUnit)
{
    // The hand decides on which side of the coil the pipes leave; the x positions are the same for
    // both, and only the pipe's y differs.
    for (int hand : {1, 2}) {
        SCOPED_TRACE(hand);
        unit->latoattacchi = hand;
        // Set back for each hand, so that the count of 2 expected below does not include the
        // objects of the round before.
        unit->m_nCadObjectNumber = 0;
        CBatteriaSect *coil = AddCoil(SECT_COOLING_COIL);
        Rate(*coil, 4, QStringLiteral("2\""));
        coil->Spessore = 220;
        coil->m_dRowDepth = 140.0;
        coil->m_dQuotaD = 50.0;
        coil->m_nQuotaD = 50;
        coil->m_dResult66 = 900.0;
        coil->m_rcDrawing.x1 = 1000.0;
        infoPannelliSezione module;
        module.m_dOffsetX = 0.0;
        coil->AddModuleCad(&module);
        EXPECT_EQ(coil->m_nDrawViews, 2);
        EXPECT_EQ(unit->m_nCadObjectNumber, 2);
        const double panel = unit->GetPanelThickness(true);
        // The reference x is the section's start plus the panel and the header position, 1050 +
        // panel. The connection axis lies a = 40 further on, and d is the outside diameter of a 2"
        // pipe.
        const double x = 1000.0 + panel + 50.0, a = 40.0, d = 60.3;
        EXPECT_DOUBLE_EQ(coil->m_adDrawRef[0], x);
        // Side view: two connection circles with their crosses, two dimensions, two dimension lines.
        // Front view: four pipe lines, two flanges, two circles.
        std::vector<const infoOggettiCad *> side, front;
        for (const infoOggettiCad &o : module.m_arrCad)
            (o.view == 1 ? side : front).push_back(&o);
        ASSERT_EQ(side.size(), 10u);
        ASSERT_EQ(front.size(), 8u);
        EXPECT_EQ(side[0]->kind, 3);
        EXPECT_DOUBLE_EQ(side[0]->x1, x + a);
        // For a circle x2 is a point on its rim, not a width: 40 - 30.15 puts it at x + 9.85.
        EXPECT_DOUBLE_EQ(side[0]->x2, x + a - d / 2.0);
        EXPECT_EQ(side[6]->kind, 6);
        EXPECT_EQ(side[6]->layer, QStringLiteral("QUOTEESECUTIVO"));
        EXPECT_EQ(side[8]->kind, 7);
        EXPECT_DOUBLE_EQ(side[8]->x1, x + a);
        // The rows' dimension line spans the row depth, from x + 40 to x + 180, and its end is
        // kept in m_dRowsEndX.
        EXPECT_DOUBLE_EQ(side[8]->x2, x + a + 140.0);
        EXPECT_DOUBLE_EQ(coil->m_dRowsEndX, x + a + 140.0);
        const double y1 = coil->m_adDrawRef[2], y2 = coil->m_adDrawRef[3];
        EXPECT_DOUBLE_EQ(y2 - y1, coil->m_nFinnedLength);
        // The inlet pipe first, its left edge at x + 220 - (a - d/2) - d.
        EXPECT_EQ(front[0]->kind, 1);
        // The front view mirrors the depth, so the pipe's left edge is at x + 220 - 9.85 - 60.3 =
        // x + 149.85.
        EXPECT_DOUBLE_EQ(front[0]->x1, x + 220.0 - (a - d / 2.0) - d);
        // For hand 1 the pipe starts 210 below the lower reference, for hand 2 it starts 19.85
        // above the upper one. In both cases it is 150 + 30.15 = 180.15 long.
        const double ys = hand == 1 ? y1 - 50.0 - 160.0 : 50.0 + y2 - d / 2.0;
        EXPECT_DOUBLE_EQ(front[0]->y1, ys);
        EXPECT_DOUBLE_EQ(front[0]->y2, ys + 150.0 + d / 2.0);
        EXPECT_EQ(front[4]->kind, 2);
        EXPECT_DOUBLE_EQ(front[4]->x1, x + a - d / 2.0);
        // For this kind x2 holds the width, 60.3, and not a second coordinate.
        EXPECT_DOUBLE_EQ(front[4]->x2, d);
        EXPECT_EQ(front[6]->kind, 3);
        EXPECT_DOUBLE_EQ(front[6]->x1, x + a);
        // A module already counted keeps its objects.
        module.m_nDrawCount = 1;
        // With a draw count of 1 the second call must add nothing; otherwise the module would hold
        // each object twice.
        const size_t before = module.m_arrCad.size();
        coil->AddModuleCad(&module);
        EXPECT_EQ(module.m_arrCad.size(), before);
        unit->DeleteAllSections();
    }
}

TEST_F(CoilUnit, ThirdCoilInARowDimensionsItsRowsThreeHundredBelow)
{
    std::vector<CBatteriaSect *> coils;
    // The coil in the middle is a heating coil, so the rule counts neighbouring coils of either
    // kind.
    for (int i = 0; i < 3; ++i) {
        coils.push_back(AddCoil(i == 1 ? SECT_HEATING_COIL : SECT_COOLING_COIL));
        Rate(*coils.back(), 4, QStringLiteral("2\""));
        coils.back()->m_dResult66 = 900.0;
    }
    infoPannelliSezione module;
    coils[2]->AddModuleCad(&module);
    double rowsLine = 0.0;
    // The first object of kind 7 is the dimension line of the rows, as the order of the side view
    // in the test before shows.
    for (const infoOggettiCad &o : module.m_arrCad)
        if (o.kind == 7) {
            rowsLine = o.y1;
            break;
        }
    const CBatteriaSect &c = *coils[2];
    // The 900 between the connections is centred in the drawing height, then shifted by half the
    // profile allowance and the side offset. The half is cut to whole mm: an allowance of 45 would
    // count as 22.
    const double yB = (c.m_dDrawHeight - 900.0) / 2.0 + int(unit->GetProfileAllowance() / 2.0) + c.m_dDrawYSide;
    EXPECT_DOUBLE_EQ(rowsLine, yB + 900.0 - 300.0);
}

// Without a header text there is no diameter to draw pipes with, so the module stays empty, yet
// the reference point is still worked out.
TEST_F(CoilUnit, NoConnectionSizeNoPipes)
{
    CBatteriaSect *coil = AddCoil(SECT_COOLING_COIL);
    Rate(*coil, 4, QString());
    infoPannelliSezione module;
    coil->AddModuleCad(&module);
    EXPECT_TRUE(module.m_arrCad.empty());
    EXPECT_GT(coil->m_adDrawRef[0], 0.0);
}

} // namespace

namespace {

// Every report-variable code of the three coil templates is answered.
TEST_F(CoilUnit, EveryCodeOfTheCoilTemplatesIsAnswered)
{
    ScopedPricingEngine engine;
    const QString previous = theApp.m_strReportPath;
    theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
    for (int type : {int(SECT_COOLING_COIL), int(SECT_HEATING_COIL), 7}) {
        SCOPED_TRACE(type);
        // No creator is registered here for type 7, so a cooling coil is built and then switched,
        // which brings in the template batteria0.ogl.
        CBatteriaSect *coil = AddCoil(type == 7 ? SECT_COOLING_COIL : type);
        if (type == 7)
            coil->SetCoilType(7);
        Rate(*coil, 4, QStringLiteral("2\""));
        coil->Sigla = QStringLiteral("94-4R-30T-1650-2.5");
        ASSERT_TRUE(coil->LoadDataSheetTemplate(0, 0)) << qPrintable(coil->m_strTemplate);
        coil->FillDataSheet(nullptr);
        const CCoreGrid &grid = coil->m_grid;
        int filled = 0;
        for (int row = 1; row <= grid.GetRowCount(); ++row)
            for (int col = 1; col <= grid.GetColCount(); ++col) {
                const QString v = grid.GetValueRowCol(row, col);
                // A code left in a cell as "/v..." is one that GetReportVariable did not answer.
                EXPECT_FALSE(v.contains(QStringLiteral("/v"))) << row << "," << col << " " << qPrintable(v);
                filled += v.contains(QStringLiteral("94-4R")) ? 1 : 0;
            }
        // The coil's designation has to appear in exactly one cell; this also shows that the sheet
        // was filled and not merely empty of codes.
        EXPECT_EQ(filled, 1);
    }
    theApp.m_strReportPath = previous;
}

} // namespace

namespace {

TEST_F(CoilUnit, EditionLengthFactorAndPriceBreakdownRows)
{
    AddOther(SECT_CELL_FILTER);
    CBatteriaSect *coil = AddCoil(SECT_COOLING_COIL);
    AddOther(SECT_FAN);
    Rate(*coil, 4, QStringLiteral("2\""));
    coil->m_mapAccessori[215].m_nIdValAccessorio = 629;
    const int plain = coil->GetLength();
    // Brand and option are global, so both are remembered here and put back after the length
    // checks.
    const int brand = theApp.m_nBrand;
    const double factor = GetOptionValue(QStringLiteral("MOLT_LUNGHEZZE"));
    SetOptionValue(QStringLiteral("MOLT_LUNGHEZZE"), 1.1);
    theApp.m_nBrand = 2;
    // The factor applies to brand 2 only and the product is cut, not rounded: 605 * 1.1 = 665.5
    // would give 665.
    EXPECT_EQ(coil->GetLength(), int(plain * 1.1));
    theApp.m_nBrand = 1; // other editions keep the length
    EXPECT_EQ(coil->GetLength(), plain);
    theApp.m_nBrand = brand;
    SetOptionValue(QStringLiteral("MOLT_LUNGHEZZE"), factor);

    coil->Sigla = QStringLiteral("94-4R-30T-1650-2.5");
    // Type and thickness together make the labels expected below: tube type 1 with 0.4 gives the
    // copper tube line, fin type 5 with 0.2 the prepainted fins, TEL 16 with 1.5 the Inox304
    // frame.
    coil->TipoTubo = 1;
    coil->m_dTubeWall = 0.4;
    coil->TipoAletta = 5;
    coil->m_dFinThickness = 0.2;
    coil->TEL = 16;
    coil->m_dFrameThickness = 1.5;
    coil->m_mapAccessori[213].m_nIdValAccessorio = 625; // complete painting
    CCoreGrid grid;
    grid.SetColCount(20);
    coil->FillPriceBreakdown(&grid);
    QStringList labels;
    for (int row = 1; row <= grid.GetRowCount(); ++row)
        labels << grid.GetValueRowCol(row, 3);
    const QStringList expected{QStringLiteral("Coil type "),
                               QStringLiteral("Coil Price "),
                               QStringLiteral("COST \u20ac 0"),
                               QStringLiteral("Thickness mm"),
                               QStringLiteral("Copper tube 0.40 mm "),
                               QStringLiteral("Al-Prepainted fins Thick. 0.20"),
                               QStringLiteral("Frame Inox304 1.5 mm"),
                               QStringLiteral("Number of coils "),
                               QStringLiteral("Coil Height mm"),
                               QStringLiteral("Coil Overall length mm")};
    // Two more rows are read by index after the expected ones, so the size must be asserted first.
    // Of the metal parts only the start is compared, since the area follows in the same cell.
    ASSERT_GE(labels.size(), expected.size() + 2);
    EXPECT_EQ(labels.mid(0, expected.size()), expected);
    EXPECT_TRUE(labels[expected.size()].startsWith(QStringLiteral("Interal metal parts mq ")));
    EXPECT_EQ(labels[expected.size() + 1], QStringLiteral("With complete painting"));
    EXPECT_EQ(grid.GetValueRowCol(1, 11), coil->Sigla);
}

} // namespace
