// Both heat recoveries in the casing build-up and the data sheet: the
// damper layout heights, the module pieces of a tall section, the dampers'
// faces, panels and openings, the split openings of a single-level unit,
// the shared formula variables, and the actuator, damper and fan
// arrangement lines.

#include "../other/DemoSections.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "sections/fans/VentMandata.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/SerrandeSect.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zolva::test;

namespace {

// Width comes first here, the reverse of Size(). The other fields keep their defaults, and the
// panel tests count on m_bFixed starting false.
svilPann Panel(double w, double h)
{
    svilPann p;
    p.m_dW = w;
    p.m_dH = h;
    return p;
}

// Keeps the size text and the two numbers in step, height first: Size(d, 400, 800) stores
// "400x800", 400 and 800. The report lines print the text while the layout checks use the numbers,
// so a change to one needs the others.
void Size(CBaseSect &damper, int h, int w)
{
    damper.m_infoSection.m_strSize = QStringLiteral("%1x%2").arg(h).arg(w);
    damper.m_infoSection.m_dHeight = h;
    damper.m_infoSection.m_dWidth = w;
}

// front() needs a non-empty list, so call this after AdjustModuleLayout has run for the section
// that owns the damper.
double FirstOffset(const CBaseSect &damper) { return damper.m_infoSection.m_arrOffsetY.front(); }

// Holds a demo unit and one recovery of each kind, prepared by hand instead of by Calculate. The
// recoveries point at the unit but are not in its section list. GoogleTest builds a new fixture
// for each test, so changes to the unit do not reach the next one.
class RecoveryLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
        // unit without checking it again.
        ASSERT_TRUE(demo.open());
        demo.SetSize(1, 4000);
        // The casts give both pointers the base type; a braced list of two different pointer types
        // would not compile in this loop.
        for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&rotary), static_cast<CRecuperatoreSect *>(&plate)}) {
            s->SetOffer(&unit());
            s->SetPosition(1);
            // Set by hand because no calculation runs here. With the flag at 0, AssignDoorPanels
            // marks no panel.
            s->m_bCalculated = 1;
            // Damper(0) is damper 1 in the comments and formula names, Damper(2) is damper 3.
            // Damper 2 alone is 300 high, so reading the wrong damper shows up.
            Size(s->Damper(0), 400, 800);
            Size(s->Damper(1), 300, 800);
            Size(s->Damper(2), 400, 800);
        }
        rotary.m_chosen.valid = 1;
        rotary.m_chosen.designation = QStringLiteral("RI AL 900");
        rotary.m_chosen.price = 1000;
        plate.m_nPos = 0;
        plate.m_anLimiti[6] = plate.m_anLimiti[7] = 99999;
        unit().Verticale = 0;
        unit().ESECUZIONE = 0;
    }
    COffer &unit() { return *demo.unit; }
    // This and the helpers below ask the unit at each call and store nothing, so they stay right
    // after a test changes the size with SetSize.
    double H99() { return unit().GetHeightAt(99); }
    double A() { return unit().GetProfileAllowance(); }
    double T() { return unit().GetPanelThickness(true); }
    double Wi() { return unit().GetInnerWidthAt(1, 0); }

    // Declared before the recoveries so that it is destroyed after them: they hold a pointer to
    // its unit.
    DemoSections demo;
    CRecupRotativoSect rotary;
    CRecupStaticoSect plate;
};

} // namespace

// Recomputes both heights independently of the section. Were H99() 1000 and A() and T() both 50, a
// 400 high damper 1 would lie at 1000 + 50 - 400 - 100 = 550 at full width, and at 1000 - 50 - 150
// + 50 - 400 = 450 when narrower.
TEST_F(RecoveryLayout, RotaryDamperLayoutHeightsFollowTheInnerWidth)
{
    struct Case {
        bool fullWidth;
        int h;
    };
    // The 5000 high damper is there to drive the room below zero; with the figures above it gives
    // -4150, and the expected height becomes T().
    for (const Case &k : {Case{false, 400}, Case{true, 400}, Case{false, 5000}}) {
        const int w = k.fullWidth ? int(Wi()) : 800;
        Size(rotary.Damper(0), k.h, w);
        Size(rotary.Damper(2), k.h, w);
        infoPannelliSezione module;
        rotary.AdjustModuleLayout(module);
        // The height left above the lower level and its profile allowance, which is the room
        // damper 3 is measured in.
        const double V = rotary.GetHeight() - H99() - A();
        double d1 = k.fullWidth ? H99() + A() - k.h - 2 * T() : H99() - T() - 150 + A() - k.h;
        double d3 = k.fullWidth ? V - k.h - T() : V - T() - k.h - 150;
        // A damper taller than its room lies at the panel thickness.
        if (d1 < 0)
            d1 = T();
        if (d3 < 0)
            d3 = T();
        EXPECT_EQ(rotary.m_dDamper1Height, d1) << k.fullWidth << k.h;
        EXPECT_EQ(rotary.m_dDamper3Height, d3) << k.fullWidth << k.h;
        EXPECT_EQ(FirstOffset(rotary.Damper(0)), d1);
        EXPECT_EQ(FirstOffset(rotary.Damper(2)), d3);
    }
    // The rotary still holds the result of the last case, the 5000 high one. This proves that the
    // fallback was really reached and not just mirrored by the expected value.
    EXPECT_EQ(rotary.m_dDamper1Height, T());
}

TEST_F(RecoveryLayout, ATallSectionIsLaidOutInTwoPieces)
{
    // Must come before the heights are read, since H99() and GetHeight() follow the unit's size.
    demo.SetSize(4, 10000);
    unit().m_nPriceListValue = 2400;
    for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&rotary), static_cast<CRecuperatoreSect *>(&plate)}) {
        const int height = s->GetHeight();
        // Guards the premise: a section no taller than the 2400 set above would not exercise the
        // two-piece layout.
        ASSERT_GT(height, 2400);
        // The cut between the pieces uses the unit's own allowance, not the A() of the other
        // tests. The two heights add up to the whole: for a height of 3000 and a cut at 1600, the
        // pieces are 1600 and 1400.
        const double Au = unit().GetUnitProfileAllowance();
        infoPannelliSezione lower, upper, beyond;
        upper.m_nPart = 1;
        beyond.m_nPart = 2;
        // The split flag and the odd height are preset so that the checks can tell a cleared flag
        // and an untouched height from defaults.
        beyond.m_bHasSplit = 1;
        beyond.m_dHeight = 77;
        s->AdjustModuleLayout(lower);
        s->AdjustModuleLayout(upper);
        s->AdjustModuleLayout(beyond);
        EXPECT_EQ(lower.m_dHeight, H99() + Au) << s->m_nType;
        EXPECT_EQ(upper.m_dHeight, height - H99() - Au) << s->m_nType;
        EXPECT_EQ(lower.m_dLength, s->GetLength());
        EXPECT_TRUE(lower.m_bHasSplit && upper.m_bHasSplit);
        EXPECT_TRUE(lower.m_bActive && upper.m_bActive);
        // Further pieces are no modules, keep their sizes and lose the split.
        EXPECT_FALSE(beyond.m_bActive);
        EXPECT_FALSE(beyond.m_bHasSplit);
        EXPECT_EQ(beyond.m_dHeight, 77);
    }
}

TEST_F(RecoveryLayout, ASingleLevelUnitGetsTheSplitOpeningOnBothEndFaces)
{
    // These two conditions make it a single-level unit in one piece; if the demo catalogue changed
    // them, the test stops here instead of failing further down.
    ASSERT_LE(plate.GetHeight(), unit().GetOnePieceHeightLimit());
    ASSERT_EQ(unit().GetFirstUpperPos(), -1);
    const double g = H99() + 0.5 * A();
    // The plate takes the split panel on both end faces, the first free one only.
    infoPannelliSezione module;
    // The second and third panels both fit the opening, one being the other turned. The third
    // stays free because the second is already taken, not because of its orientation: face 2 takes
    // the same turned panel.
    module.m_arrFaces[0].m_arrPanels = {Panel(300, 200), Panel(g, Wi()), Panel(Wi(), g)};
    module.m_arrFaces[2].m_arrPanels = {Panel(Wi(), g)};
    plate.AssignDoorPanelsSingleLevel(module);
    EXPECT_FALSE(module.m_arrFaces[0].m_arrPanels[0].m_bFixed);
    EXPECT_TRUE(module.m_arrFaces[0].m_arrPanels[1].m_bFixed);
    EXPECT_FALSE(module.m_arrFaces[0].m_arrPanels[2].m_bFixed);
    EXPECT_TRUE(module.m_arrFaces[2].m_arrPanels[0].m_bFixed);

    for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&rotary), static_cast<CRecuperatoreSect *>(&plate)}) {
        infoPannelliSezione m;
        s->AddSplitLayoutEntries(m);
        for (int face : {0, 2}) {
            // Exactly one entry is required before front() is read; on an empty list that call
            // would be undefined.
            ASSERT_EQ(m.m_arrFaces[size_t(face)].m_arrOmegas.size(), 1u) << s->m_nType << face;
            const infoOmega &edge = m.m_arrFaces[size_t(face)].m_arrOmegas.front();
            EXPECT_EQ(edge.m_dPos, 0.0);
            EXPECT_EQ(edge.m_dStart, g);
            EXPECT_EQ(edge.m_dLen, Wi());
            EXPECT_TRUE(edge.m_bHorizontal && edge.m_bNoWidth);
        }
        EXPECT_TRUE(m.m_arrFaces[1].m_arrOmegas.empty());
    }
    // Stacked: neither panels nor openings.
    unit().Verticale = 1;
    infoPannelliSezione stacked;
    // This panel would be taken in a unit that is not stacked, so its staying free shows that
    // Verticale decides.
    stacked.m_arrFaces[0].m_arrPanels = {Panel(Wi(), g)};
    plate.AssignDoorPanelsSingleLevel(stacked);
    plate.AddSplitLayoutEntries(stacked);
    // Both kinds write to the same module, so an entry from either one would fail the empty check.
    rotary.AddSplitLayoutEntries(stacked);
    EXPECT_FALSE(stacked.m_arrFaces[0].m_arrPanels[0].m_bFixed);
    EXPECT_TRUE(stacked.m_arrFaces[0].m_arrOmegas.empty());
}

TEST_F(RecoveryLayout, DampersArePlacedInTheModuleOnlyInExecutionType3)
{
    for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&rotary), static_cast<CRecuperatoreSect *>(&plate)}) {
        s->Damper(0).SetAccessoryValue(226, 681);
        s->Damper(2).SetAccessoryValue(226, 680);
        infoPannelliSezione plain, second;
        second.m_nPart = 1;
        s->AdjustModuleLayout(plain);
        // A section in one piece has no second module.
        s->AdjustModuleLayout(second);
        EXPECT_TRUE(plain.m_bActive) << s->m_nType;
        EXPECT_FALSE(second.m_bActive);
        EXPECT_TRUE(plain.m_arrFaces[0].m_arrOmegas.empty()) << s->m_nType;
        EXPECT_TRUE(plain.m_arrFaces[4].m_arrOmegas.empty());
        EXPECT_FALSE(plain.m_bStartDamper);

        unit().ESECUZIONE = 3;
        const double inner = Wi();
        infoPannelliSezione module;
        // The top-face check expects this value added to damper 3's offset: with an offset of 250
        // the edges lie at 1250 and 1650.
        module.m_dLength = 1000;
        s->AdjustModuleLayout(module);
        // Put back before the loop goes on, because the next recovery's plain layout expects no
        // damper openings.
        unit().ESECUZIONE = 0;
        // Damper 1 on the start face: two edges across it, a damper height apart.
        const auto &start = module.m_arrFaces[0].m_arrOmegas;
        // The start face may hold further entries, but damper 1's two edges must come first; the
        // top face must hold exactly two.
        ASSERT_GE(start.size(), 2u) << s->m_nType;
        // The edge lies half a profile allowance below the stored offset. An offset of 450 with an
        // allowance of 50 gives edges at 425 and 825. The offset is read after the layout call.
        const double y = FirstOffset(s->Damper(0)) - A() / 2.0;
        EXPECT_EQ(start[0].m_dStart, y);
        EXPECT_EQ(start[1].m_dStart, y + 400);
        EXPECT_TRUE(start[0].m_bHorizontal);
        EXPECT_TRUE(module.m_bStartDamper);
        // Damper 3 on the top face: edges along the unit from the module's start.
        const auto &top = module.m_arrFaces[4].m_arrOmegas;
        ASSERT_EQ(top.size(), 2u);
        EXPECT_EQ(top[0].m_dPos, FirstOffset(s->Damper(2)) + 1000);
        EXPECT_EQ(top[1].m_dPos - top[0].m_dPos, 400);
        EXPECT_FALSE(top[0].m_bHorizontal);
        EXPECT_EQ(top[0].m_dLen, inner);
    }
}

TEST_F(RecoveryLayout, EachDamperTakesOnePanelOfItsSizeOnItsFace)
{
    CRecuperatoreSect &s = plate;
    s.Damper(0).SetAccessoryValue(226, 681);
    s.Damper(1).SetAccessoryValue(226, 680);
    s.Damper(2).SetAccessoryValue(226, 681);
    // Option 121 at 316 leaves damper 2 out, so the 300 x 800 top panel must stay free until 315
    // fits the damper further down.
    s.Damper(1).SetAccessoryValue(121, 316);
    // A damper as wide as the inner width less the allowance takes the panel with it.
    Size(s.Damper(0), 400, int(Wi() - A()));
    Size(s.Damper(2), 400, 700);
    infoPannelliSezione module;
    // Both panels have the damper's measures, one turned, so the checks show that a damper takes a
    // single panel and stops.
    module.m_arrFaces[0].m_arrPanels = {Panel(400, Wi()), Panel(Wi(), 400)};
    module.m_arrFaces[2].m_arrPanels = {Panel(700, 400)};
    module.m_arrFaces[4].m_arrPanels = {Panel(300, 800)};
    unit().Verticale = 1; // no split panel of the section's own
    s.AssignDoorPanels(module);
    EXPECT_TRUE(module.m_arrFaces[0].m_arrPanels[0].m_bFixed);
    EXPECT_FALSE(module.m_arrFaces[0].m_arrPanels[1].m_bFixed);
    // Damper 3 of a stacked unit stays on the start face; without damper 2 the top is free.
    EXPECT_FALSE(module.m_arrFaces[2].m_arrPanels[0].m_bFixed);
    EXPECT_FALSE(module.m_arrFaces[4].m_arrPanels[0].m_bFixed);
    // Side by side, damper 3 goes to the end face; damper 2 fitted takes its top panel.
    unit().Verticale = 0;
    s.Damper(1).SetAccessoryValue(121, 315);
    // The same module goes in again with its earlier marks kept, so the checks that follow look at
    // the two faces that were still free.
    s.AssignDoorPanels(module);
    EXPECT_TRUE(module.m_arrFaces[2].m_arrPanels[0].m_bFixed);
    EXPECT_TRUE(module.m_arrFaces[4].m_arrPanels[0].m_bFixed);
    // Not calculated: nothing.
    infoPannelliSezione untouched;
    untouched.m_arrFaces[2].m_arrPanels = {Panel(700, 400)};
    s.m_bCalculated = 0;
    s.AssignDoorPanels(untouched);
    EXPECT_FALSE(untouched.m_arrFaces[2].m_arrPanels[0].m_bFixed);
}

// Names are read without regard to case. A name without a number after ACE, or with an option the
// damper lacks, gives -1 and not the 0.0 passed as second argument. The PROP and ONOFF names are a
// pair: at most one of them is 1, and both are 0 for ACX.
TEST_F(RecoveryLayout, SharedFormulaVariablesOfTheDampers)
{
    for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&rotary), static_cast<CRecuperatoreSect *>(&plate)}) {
        s->Damper(0).SetAccessoryValue(226, 680);
        s->Damper(0).SetAccessoryValue(172, 768);
        s->Damper(1).SetAccessoryValue(120, 770);
        s->Damper(2).SetAccessoryValue(172, 498);
        struct Case {
            const char *name;
            double value;
        };
        for (const Case &k : {Case{"ACE226", 680}, Case{"ace226", 680}, Case{"ACEx", -1}, Case{"ACR9999", -1},
                              Case{"HSERR2", 300}, Case{"BSERR3", 800}, Case{"NSERR1", 1},
                              Case{"serVpropAce", 1}, Case{"SERVONOFFACE", 0}, Case{"SERVONOFFACR", 1},
                              Case{"SERVPROPACR", 0}, Case{"SERVPROPACX", 0}, Case{"SERVONOFFACX", 0}})
            EXPECT_EQ(s->GetFormulaVariable(QString::fromLatin1(k.name), 0.0), k.value) << s->m_nType << k.name;
    }
}

TEST_F(RecoveryLayout, TheDamperLinesNameTheOutdoorAirAndTheExhaustSides)
{
    for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&rotary), static_cast<CRecuperatoreSect *>(&plate)}) {
        s->Damper(0).SetAccessoryValue(227, 743);
        s->Damper(2).SetAccessoryValue(227, 743);
        // The expected line is the catalogue text with the size filled in, which is the text
        // Size() stored, height first.
        EXPECT_EQ(ReportCode(*s, 30), AppPrintLanguage().GetText(132380).replace(QStringLiteral("(V3)"), QStringLiteral("400x800")))
            << s->m_nType;
        EXPECT_EQ(ReportCode(*s, 39), AppPrintLanguage().GetText(132370).replace(QStringLiteral("(V3)"), QStringLiteral("400x800")));
        s->Damper(0).SetAccessoryValue(227, 682);
        // Compares just the first ten characters, so the rest of this other wording is not pinned.
        EXPECT_TRUE(ReportCode(*s, 30).startsWith(AppPrintLanguage().GetText(102530).left(10))) << ReportCode(*s, 30).toStdString();
    }
    // The checks above compare a text with itself from the same catalogue; this one confirms that
    // the text really speaks of the outdoor side.
    EXPECT_TRUE(AppPrintLanguage().GetText(132380).contains(QStringLiteral("Outdoor")));
}

TEST_F(RecoveryLayout, ActuatorLinesAreEmptyWithoutAnActuator)
{
    for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&rotary), static_cast<CRecuperatoreSect *>(&plate)}) {
        s->Damper(0).SetAccessoryValue(172, 498);
        s->Damper(1).SetAccessoryValue(120, 507);
        // In Qt a null QString equals an empty one, so either passes, but a single space, the
        // blank of codes 256 and 430, would not.
        EXPECT_EQ(ReportCode(*s, 172), QString()) << s->m_nType;
        EXPECT_EQ(ReportCode(*s, 174), QString());
        s->Damper(2).SetAccessoryValue(172, 768);
        const QString line = ReportCode(*s, 173);
        // "(V1) actuators of (V2) Nm" with both values filled in.
        EXPECT_FALSE(line.contains(QStringLiteral("(V")));
        // Takes what follows the second placeholder, here " Nm", so the ending is checked without
        // fixing the torque.
        EXPECT_TRUE(line.endsWith(AppPrintLanguage().GetText(135940).section(QStringLiteral("(V2)"), 1))) << line.toStdString();
    }
    // The bypass actuator of a plate: blank without a bypass.
    plate.SetAccessoryValue(89, 236);
    EXPECT_EQ(ReportCode(plate, 256), QStringLiteral(" "));
}

namespace {

struct FanCase {
    bool stacked;
    bool returnUpper, supplyUpper;
    int returnInverted, supplyInverted;
    bool warns;
};

} // namespace

// On one level side by side, equal inversion flags warn and opposite ones do not; stacked it is
// the reverse. With the return fan above the supply fan, 1 and 0 warn while 1 and 1 do not; with
// it below, 0 and 0 warn.
TEST_F(RecoveryLayout, TheFanArrangementCheck)
{
    // Without both fans: a blank.
    EXPECT_EQ(ReportCode(rotary, 430), QStringLiteral(" "));
    for (const FanCase &k : {FanCase{true, false, false, 0, 1, true}, FanCase{true, false, false, 1, 1, false},
                             FanCase{false, false, false, 1, 1, true}, FanCase{false, false, false, 0, 1, false},
                             FanCase{false, false, true, 0, 0, true}, FanCase{false, true, true, 1, 0, false},
                             FanCase{false, true, false, 1, 0, true}, FanCase{false, true, false, 1, 1, false}}) {
        // New fans are needed for each case, since the unit takes ownership below and destroys
        // them when its list is cleared.
        auto returnFan = std::make_unique<CVentMandata>(), supplyFan = std::make_unique<CVentMandata>();
        returnFan->m_nType = supplyFan->m_nType = SECT_FAN;
        // The supply fan is told apart by this flag keeping its default.
        returnFan->m_bReturnFan = 1;
        returnFan->m_bUpperLevel = k.returnUpper;
        supplyFan->m_bUpperLevel = k.supplyUpper;
        returnFan->m_bInverted = k.returnInverted;
        supplyFan->m_bInverted = k.supplyInverted;
        unit().Verticale = k.stacked;
        unit().m_arrSections.clear();
        unit().m_arrSections.push_back(std::move(returnFan));
        unit().m_arrSections.push_back(std::move(supplyFan));
        // The count is kept apart from the list and must be changed with it, both here and when
        // the list is cleared.
        unit().m_nSectionCount = 2;
        // Both texts are taken while the fans are still in the unit; the comparison can wait until
        // they are gone.
        const QString rotaryText = ReportCode(rotary, 430), plateText = ReportCode(plate, 430);
        unit().m_arrSections.clear();
        unit().m_nSectionCount = 0;
        const QString expected = k.warns ? AppPrintLanguage().GetText(133430) : QStringLiteral(" ");
        EXPECT_EQ(rotaryText, expected) << k.stacked << k.returnUpper << k.supplyUpper << k.returnInverted << k.supplyInverted;
        EXPECT_EQ(plateText, expected);
    }
}

TEST_F(RecoveryLayout, TheEcodesignCorrectionChangesNothing)
{
    // The value has an exact binary form, so plain equality is enough to show that it was not
    // touched.
    double lowest = -12.5;
    EXPECT_FALSE(CRecuperatoreSect::CorrectErpData(plate, &lowest));
    EXPECT_EQ(lowest, -12.5);
    plate.m_dTempEsterna = -9;
    EXPECT_EQ(plate.GetErpExtraValue(), -9);
}
