// The fan form's rules headless: the headless form records what the rules
// enable, disable, show and select, so each rule is checked by what it left
// on the accessories, the combos and the section.
#include "FanFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "sections/fans/VentilSelection.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace zolva::test;
using namespace zolva::platform;

namespace {

// The tests change the fan and its accessories directly, call one handler of the selection and
// look at what it left. The starting state is a Comefri fan at a static pressure of 400, with the
// demo library loaded for the rules that run a selection.
class FanRules : public DemoFanUnit {
protected:
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        // A failure here keeps the test body from running, so no test works with a selection that
        // was not created.
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        fan->m_nSupplier = FAN_COMEFRI;
        fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
        fan->m_dStaticPressure = 400.0;
        // Every accessory the rules touch, at a value of its own list.
        for (const auto &[a, v] : {std::pair{51, 146}, {52, 148}, {53, 151}, {54, 153}, {56, 157}, {57, 159},
                                   {124, 322}, {174, 522}, {175, 524}, {223, 661}, {224, 665}, {252, 748},
                                   {254, 783}, {265, 0}, {278, 0}, {289, 908}, {290, 910}, {291, 0}, {300, 948},
                                   {301, 950}, {302, 952}, {303, 954}, {305, 0}, {306, 0}})
            SetOption(*fan, a, v);
        sel = std::make_unique<CVentilSelection>(fan, &form);
    }
    void TearDown() override
    {
        sel.reset();
        zolva::suppliers::UnloadSupplierLibraries();
    }
    int A(int id) const { return fan->GetAccessoryValue(id); }
    // The combo has to be set first, because the handler takes the new supplier from it; the fan
    // still holds the old supplier until then.
    void Choose(FanSupplier s)
    {
        form.SelectCombo(1025, s);
        sel->OnSupplierChanged();
    }

    IVentilForm form;
    std::unique_ptr<CVentilSelection> sel;
};

} // namespace

TEST_F(FanRules, ZiehlAbeggAndEbmPapstMakeAnEcPlugFanWallWithoutPolesOrEcodesign)
{
    for (FanSupplier s : {FAN_ZIEHL_ABEGG, FAN_EBM_PAPST}) {
        // Fan type, Ecodesign and wall are put back in each round, so the second supplier cannot
        // pass on what the first one left.
        SetOption(*fan, 51, 146);
        fan->m_bEcoDesign = 1;
        fan->m_nWallFans = 1;
        Choose(s);
        EXPECT_EQ(A(51), 855) << s;
        EXPECT_EQ(A(54), 517);
        EXPECT_EQ(form.Shown(1016), 0) << "pole combo";
        EXPECT_EQ(form.Shown(1026), 1) << "fan-wall combo";
        EXPECT_EQ(form.Shown(1134), 1);
        // Control 1018 is the one difference between the two suppliers here: shown for
        // Ziehl-Abegg, hidden for ebm-papst.
        EXPECT_EQ(form.Shown(1018), s == FAN_ZIEHL_ABEGG ? 1 : 0);
        EXPECT_EQ(fan->m_bEcoDesign, 0);
        EXPECT_EQ(fan->m_nSeries, 2);
        EXPECT_TRUE(form.m_bEcPoles);
        // All these values differ from those of SetUp, 289 for instance starting at 908 and ending
        // at 907, so in the first round a match means that the rule really set them.
        for (const auto &[a, v] : {std::pair{289, 907}, {291, 911}, {174, 520}, {254, 781}, {290, 909}, {252, 749},
                                   {53, 152}, {305, 969}, {306, 971}}) {
            EXPECT_EQ(A(a), v) << s << " accessory " << a;
            EXPECT_FALSE(form.IsAccessoryDisabled(a)) << a;
        }
    }
    // A wall of more than one fan has no options 305 and 306.
    form.SelectCombo(1026, 4);
    sel->OnFanWallChanged();
    EXPECT_TRUE(form.IsAccessoryDisabled(305));
    EXPECT_TRUE(form.IsAccessoryDisabled(306));
}

TEST_F(FanRules, NicotraTurnsAPlugFanIntoAForwardCurvedOneWithAcPoles)
{
    // The way leads through ebm-papst so that there is a plug fan, EC poles and a wall to undo.
    Choose(FAN_EBM_PAPST);
    ASSERT_EQ(A(51), 855);
    // The combo says four fans when the supplier changes, and no wall handler has run. The new
    // supplier must still bring the wall back to one.
    form.SelectCombo(1026, 4);
    Choose(FAN_NICOTRA_GEBHARDT);
    EXPECT_EQ(A(51), 146);
    EXPECT_FALSE(form.m_bEcPoles);
    EXPECT_EQ(form.PoleKind(), 1);
    EXPECT_EQ(form.Enabled(1016), 1);
    EXPECT_EQ(form.Shown(1016), 1);
    EXPECT_EQ(form.Shown(1026), 0);
    EXPECT_EQ(fan->m_nWallFans, 1);
    EXPECT_EQ(fan->m_nSeries, 0);
    // These accessories were enabled and set for the EC fan above; for this supplier they are
    // disabled.
    for (int a : {53, 254, 174, 291, 290, 252})
        EXPECT_TRUE(form.IsAccessoryDisabled(a)) << a;
    // The selection ran for the new supplier.
    EXPECT_EQ(fan->m_nSupplier, FAN_NICOTRA_GEBHARDT);
}

// The EC drive's options leave with it: back on a belt-drive supplier the
// section has its fan type and motor kind again, not "Motore ad alta efficienza".
TEST_F(FanRules, TheEcDrivesOptionsLeaveWithItForABeltDriveSupplier)
{
    // These two values come from SetUp and are the ones that must return at the end.
    ASSERT_EQ(A(51), 146);
    ASSERT_EQ(A(54), 153);
    Choose(FAN_EBM_PAPST);
    ASSERT_EQ(A(51), 855);
    ASSERT_EQ(A(54), 517);
    Choose(FAN_ZIEHL_ABEGG); // from one EC supplier to the other: they stay
    EXPECT_EQ(A(54), 517);
    // Ziehl-Abegg came in between, yet 153 returns and not 517: what counts is the motor kind from
    // before the first EC supplier.
    Choose(FAN_COMEFRI);
    EXPECT_EQ(A(51), 146);
    EXPECT_EQ(A(54), 153);
    // A section that was EC before the form knew another: the motor kind's default.
    fan->m_nSupplier = FAN_EBM_PAPST;
    // This selection is built while the fan is already an ebm-papst one, so it has no earlier
    // belt-drive motor kind to return to.
    auto fresh = std::make_unique<CVentilSelection>(fan, &form);
    SetOption(*fan, 54, 517);
    // The default is set to 152, unlike the 153 of SetUp, so the result shows which of the two was
    // used.
    fan->m_mapAccessori[54].m_nDefault = 152;
    sel = std::move(fresh);
    Choose(FAN_NICOTRA_GEBHARDT);
    EXPECT_EQ(A(54), 152);
}

TEST_F(FanRules, TwoFansSideBySideNeverKeepAFanWall)
{
    demo.unit->TIPOVENT = 2;
    Choose(FAN_EBM_PAPST);
    // A wall of four is asked for and comes back as one. Options 305 and 306 belong to a single
    // fan, so 305 stays enabled.
    form.SelectCombo(1026, 4);
    sel->OnFanWallChanged();
    EXPECT_EQ(fan->m_nWallFans, 1);
    EXPECT_FALSE(form.IsAccessoryDisabled(305));
    form.SelectCombo(1026, 6);
    // The flag is shared by the whole program state, so it is on just for this call and off again
    // right after it.
    AppState().m_bViewsReady = true;
    sel->OnUnitRecalculated();
    AppState().m_bViewsReady = false;
    EXPECT_EQ(fan->m_nWallFans, 1);
    demo.unit->TIPOVENT = 1;
}

TEST_F(FanRules, TheSizeOptionMakesZiehlAbeggFanWallsByTheRealSize)
{
    demo.unit->OPZIONEGRANDEZZA = 1;
    struct Case {
        // Real size 56 gives a wall of one, 57 of two, 58 of three; 70 shows that a larger number
        // still gives three.
        int realId, wall;
    } cases[] = {{56, 1}, {57, 2}, {58, 3}, {70, 3}};
    for (const Case &c : cases) {
        // The rule itself changes supplier, series, inversion and fan type, so each round puts
        // them back to values the rule has to alter.
        fan->m_nSupplier = FAN_COMEFRI;
        fan->m_nSeries = 0;
        fan->m_bInverted = 1;
        SetOption(*fan, 51, 146);
        demo.unit->IDMacchinaReale = c.realId;
        sel->OnUnitRecalculated();
        EXPECT_EQ(fan->m_nSupplier, FAN_ZIEHL_ABEGG) << c.realId;
        EXPECT_EQ(fan->m_nSeries, 2);
        EXPECT_EQ(fan->m_bInverted, 0);
        EXPECT_EQ(A(51), 855);
        EXPECT_EQ(fan->m_nWallFans, c.wall) << c.realId;
        // The size decides the wall, so the user cannot pick another one in the combo.
        EXPECT_EQ(form.Enabled(1026), 0);
    }
    // ebm-papst stays ebm-papst.
    fan->m_nSupplier = FAN_EBM_PAPST;
    // The size option is still on here, so this checks that the rule leaves an ebm-papst fan alone
    // when a unit is loaded.
    sel->OnUnitLoaded();
    EXPECT_EQ(fan->m_nSupplier, FAN_EBM_PAPST);
    demo.unit->OPZIONEGRANDEZZA = 0;
}

TEST_F(FanRules, HintsOfTheOtherAirLineLeaveTheFanAlone)
{
    AppState().m_bViewsReady = true;
    fan->m_bReturnFan = 0;
    // 77 is a marker: a hint that is ignored leaves it, one that is taken up replaces it with a
    // pressure of the unit.
    fan->m_nInternalPressure = 77;
    sel->OnFanAirChanged(HINT_FAN_AIR_CHANGED, 1);
    EXPECT_EQ(fan->m_nInternalPressure, 77);
    EXPECT_EQ(sel->m_grid.GetRowCount(), 0);
    sel->OnFanAirChanged(HINT_FAN_AIR_CHANGED, 0);
    EXPECT_GT(sel->m_grid.GetRowCount(), 0);
    EXPECT_NE(fan->m_nInternalPressure, 77);
    EXPECT_EQ(form.Enabled(3), 1);
    AppState().m_bViewsReady = false;
}

TEST_F(FanRules, ExpertValuesFallBackBelowUserLevelTen)
{
    // The tests' store gives level 0.
    sel->OnParamChanged(252, 748);
    // Both 748 and 896 fall back to the same value 749, and motor kind 172 falls back to 154.
    EXPECT_EQ(A(252), 749);
    SetOption(*fan, 252, 896);
    sel->OnParamChanged(252, 896);
    EXPECT_EQ(A(252), 749);
    SetOption(*fan, 54, 172);
    sel->OnParamChanged(54, 172);
    EXPECT_EQ(A(54), 154);
    // A loaded unit is put right as well.
    SetOption(*fan, 252, 748);
    SetOption(*fan, 54, 172);
    sel->OnUnitLoaded();
    // The loading flag is still set when the handler returns, so the corrections below are made
    // while the unit counts as loading.
    EXPECT_TRUE(sel->m_bLoading);
    EXPECT_EQ(A(252), 749);
    EXPECT_EQ(A(54), 154);
}

TEST_F(FanRules, OptionsTheFanSizeDoesNotOffer)
{
    // One row is an option and the value chosen for it, the fan's size, supplier and variant, and
    // the value expected afterwards. Where the last equals the second, the choice is allowed.
    struct Case {
        int a, v, size;
        FanSupplier s;
        const char *variant;
        int expected;
    } cases[] = {
        {300, 948, 1120, FAN_COMEFRI, "T", 947}, {300, 948, 400, FAN_COMEFRI, "T", 948},
        {300, 948, 160, FAN_COMEFRI, "T", 948},  {301, 950, 315, FAN_COMEFRI, "R", 949},
        {301, 950, 355, FAN_COMEFRI, "R", 950},  {301, 950, 315, FAN_NICOTRA_GEBHARDT, "E2", 949},
        {301, 950, 315, FAN_NICOTRA_GEBHARDT, "R", 950}, {301, 950, 140, FAN_COMEFRI, "T", 949},
        {302, 952, 800, FAN_COMEFRI, "T", 951},  {302, 952, 710, FAN_COMEFRI, "T", 952},
        {303, 954, 160, FAN_COMEFRI, "T", 953},  {303, 955, 180, FAN_COMEFRI, "T", 955},
    };
    // Neighbouring sizes enclose the limits: option 302 keeps 952 at size 710 and falls to 951 at
    // 800. For option 301 the variant counts too, as Nicotra/Gebhardt at 315 keeps 950 with "R"
    // but gets 949 with "E2".
    for (const Case &c : cases) {
        SetOption(*fan, c.a, c.v);
        fan->m_nSupplier = c.s;
        fan->m_fan.fanSize = c.size;
        // The field is cleared first so that nothing of a longer earlier variant stays behind a
        // shorter one, such as the 2 of "E2".
        std::memset(fan->m_fan.motorKind, 0, sizeof fan->m_fan.motorKind);
        std::strcpy(fan->m_fan.motorKind, c.variant);
        sel->OnParamChanged(c.a, c.v);
        EXPECT_EQ(A(c.a), c.expected) << c.a << " " << c.size << " " << c.variant;
    }
    // Option 301 is not for a fan that blows out at the front (52 = 150).
    SetOption(*fan, 52, 150);
    SetOption(*fan, 301, 950);
    // For a Comefri fan, 950 is kept at size 355 in the table above, so here it is the outlet 150
    // that turns it down.
    fan->m_fan.fanSize = 500;
    sel->OnParamChanged(301, 950);
    EXPECT_EQ(A(301), 949);
}

TEST_F(FanRules, MotorAndSwitchRules)
{
    // A big motor needs the other box (124).
    fan->m_motor.powerKw = 7.5;
    sel->OnParamChanged(124, 322);
    EXPECT_EQ(A(124), 321);
    // The first call has changed the option to 321, so it must be chosen again before the smaller
    // motor is tried.
    SetOption(*fan, 124, 322);
    fan->m_motor.powerKw = 5.5;
    sel->OnParamChanged(124, 322);
    EXPECT_EQ(A(124), 322);
    // Two motors (278 = 880) with an inverter take the separate switches.
    SetOption(*fan, 278, 880);
    // The inverter is the 522 that SetUp gave to 174. The switch starts at 523 so that the change
    // to 524 can be seen.
    SetOption(*fan, 175, 523);
    sel->OnParamChanged(278, 880);
    EXPECT_EQ(A(175), 524);
    // The power box follows its supply: 223 other than 662 gives 665.
    SetOption(*fan, 223, 663);
    SetOption(*fan, 224, 668);
    sel->OnParamChanged(223, 663);
    EXPECT_EQ(A(224), 665);
    // 224 comes in with the 665 left by the step before, so 668 shows that supply 662 actively
    // sets the box and does not merely keep it.
    SetOption(*fan, 223, 662);
    sel->OnParamChanged(223, 662);
    EXPECT_EQ(A(224), 668);
    // Nicotra/Gebhardt has no outlet 151.
    fan->m_nSupplier = FAN_NICOTRA_GEBHARDT;
    SetOption(*fan, 53, 151);
    sel->OnParamChanged(53, 151);
    EXPECT_EQ(A(53), 659);
}

TEST_F(FanRules, TheDriveGuardFollowsTheFanSize)
{
    struct Case {
        int type, size, a52;
        // For type 146 the guard starts between sizes 355 and 400, for type 855 between 560 and
        // 630. With option 52 at 149, type 146 has it at 355 already.
        bool guard;
    } cases[] = {{146, 400, 148, true}, {146, 355, 148, false}, {146, 355, 149, true}, {855, 630, 148, true},
                 {855, 560, 148, false}};
    for (const Case &c : cases) {
        SetOption(*fan, 51, c.type);
        SetOption(*fan, 52, c.a52);
        // 290 starts at 909 in each round, so 910 can come from the rule alone.
        SetOption(*fan, 290, 909);
        fan->m_fan.fanSize = c.size;
        // The change is reported for 289, while the effect is looked for on 290.
        sel->OnParamChanged(289, 907);
        EXPECT_EQ(form.IsAccessoryDisabled(290), !c.guard) << c.type << " " << c.size;
        if (c.guard) {
            EXPECT_EQ(A(290), 910);
        }
    }
}

TEST_F(FanRules, TheAirLineFromThePosition)
{
    // A fan at the return position itself is a return fan. It loses the end-of-line mark, and its
    // 149 becomes 148.
    demo.unit->PosRipresa = fan->GetPosition();
    SetOption(*fan, 52, 149);
    fan->m_bLineEnd = 1;
    sel->ApplyAirLineRule();
    EXPECT_EQ(fan->m_bReturnFan, 1);
    EXPECT_EQ(fan->m_bLineEnd, 0);
    EXPECT_EQ(A(52), 148);
    // With the return position one before the fan, it is no longer a return fan. Now 149 stays and
    // marks the end of the line, while 150 takes the mark away again.
    demo.unit->PosRipresa = fan->GetPosition() - 1;
    SetOption(*fan, 52, 149);
    sel->ApplyAirLineRule();
    EXPECT_EQ(fan->m_bReturnFan, 0);
    EXPECT_EQ(fan->m_bLineEnd, 1);
    EXPECT_EQ(A(52), 149);
    SetOption(*fan, 52, 150);
    sel->ApplyAirLineRule();
    EXPECT_EQ(fan->m_bLineEnd, 0);
}

TEST_F(FanRules, EcodesignBoxIsClearedForEcFanWallsAndReselectsOtherwise)
{
    // The supplier is written straight to the fan, without the form's handler, so that the
    // Ecodesign handler alone can clear the box.
    fan->m_nSupplier = FAN_EBM_PAPST;
    fan->m_bEcoDesign = 1;
    sel->OnEcoDesign();
    EXPECT_EQ(fan->m_bEcoDesign, 0);
    fan->m_nSupplier = FAN_COMEFRI;
    fan->m_bEcoDesign = 1;
    sel->OnEcoDesign();
    EXPECT_EQ(fan->m_bEcoDesign, 1);
    // Rows in the grid show that the handler also ran a new selection.
    EXPECT_GT(sel->m_grid.GetRowCount(), 0);
}

TEST_F(FanRules, ControlsAreToldWhenTheSupplierChanges)
{
    zolva::platform::NotifierRecorder notes;
    // The option is global, so its value is kept here and put back at the end of the test.
    const double before = GetOptionValue(QStringLiteral("REGOLAZIONE"));
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
    // The controls hang on two settings, the program's option and the unit's own field, and both
    // are switched on for the notices to be sent.
    demo.unit->REGOLAZIONE = 1;
    Choose(FAN_ZIEHL_ABEGG);
    auto changed = notes.find(UM_OPTION_CHANGED);
    // Two notices are expected, code 1 before code 2. The ASSERT on the count guards the indexing
    // that follows.
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].wParam, 1u);
    EXPECT_EQ(changed[1].wParam, 2u);
    // A unit without controls tells nothing.
    notes.clear();
    // The unit's field alone is switched off and the option stays at 1.0, which is enough to
    // silence the notices.
    demo.unit->REGOLAZIONE = 0;
    Choose(FAN_COMEFRI);
    EXPECT_TRUE(notes.find(UM_OPTION_CHANGED).empty());
    // The schematic is still redrawn, so the supplier change did run and the missing notices are
    // not due to a handler that did nothing.
    EXPECT_FALSE(notes.find(UM_REDRAW_SCHEMATIC).empty());
    SetOptionValue(QStringLiteral("REGOLAZIONE"), before);
}

namespace {

// The unit's controls on (or off) for one test, the option restored after.
class ControlsScope {
public:
    // The old option value is read in the initializer list, before the body overwrites it.
    ControlsScope(COffer &unit, bool on) : m_unit(unit), m_before(GetOptionValue(QStringLiteral("REGOLAZIONE")))
    {
        SetOptionValue(QStringLiteral("REGOLAZIONE"), on ? 1.0 : 0.0);
        unit.REGOLAZIONE = on ? 1 : 0;
    }
    // The destructor restores the option however the scope is left, also after a failed ASSERT.
    // The unit's field goes to 0 and not to an earlier value.
    ~ControlsScope()
    {
        SetOptionValue(QStringLiteral("REGOLAZIONE"), m_before);
        m_unit.REGOLAZIONE = 0;
    }

private:
    // The unit is held by reference and must outlive the scope.
    COffer &m_unit;
    double m_before;
};

} // namespace

TEST_F(FanRules, OptionHintsSetWhatTheControlsDrive)
{
    // code, controls, unit loading, supplier, fan type, ECO, flow-control kind, wall fans,
    // 174, 175, 57, 224 before -> 174, 175, 223, 224 after.
    struct Case {
        // The code is the one handed to OnOptionHint. 223 has no column for its starting value,
        // because all rows begin with 661.
        int code;
        bool controls, loading;
        FanSupplier supplier;
        int type, eco, flowKind, wall;
        int a174, a175, a57, a224;
        int w174, w175, w223, w224;
        const char *what;
    };
    // Rows with 57 at 0 look at the inverter and the switch, the others at the power box. In the
    // wall of three, for instance, 174 stays at 520 and 175 goes from 524 to 523, while a wall of
    // two keeps 524. With joint 159 or 514 and controls on, box 665 becomes 667 and 223 becomes
    // 662.
    const Case cases[] = {
        {1, true, false, FAN_COMEFRI, 146, 0, 2, 1, 520, 524, 0, 668, 520, 524, 661, 668, "AC fan, no ECO, flow kind 2: kept"},
        {1, true, false, FAN_COMEFRI, 146, 1, 2, 1, 520, 524, 0, 668, 522, 524, 661, 668, "AC fan with ECO: inverter"},
        {1, true, false, FAN_NICOTRA_GEBHARDT, 147, 0, 1, 1, 521, 524, 0, 668, 522, 524, 661, 668, "flow kind not 2: inverter"},
        {1, true, false, FAN_EBM_PAPST, 855, 0, 2, 2, 522, 524, 0, 668, 520, 524, 661, 668, "EC wall of two: no inverter, switch kept"},
        {1, true, false, FAN_EBM_PAPST, 855, 0, 2, 3, 520, 524, 0, 668, 520, 523, 661, 668, "EC wall of three: controls' switch"},
        {1, true, false, FAN_ZIEHL_ABEGG, 855, 0, 2, 1, 520, 524, 0, 668, 522, 524, 661, 668, "Ziehl-Abegg AC plug fan: inverter"},
        {1, true, true, FAN_COMEFRI, 146, 1, 2, 1, 520, 524, 159, 665, 520, 524, 661, 665, "the unit loading: nothing"},
        {1, false, false, FAN_COMEFRI, 146, 1, 1, 1, 520, 524, 159, 665, 520, 524, 661, 665, "no controls: nothing"},
        {2, true, false, FAN_COMEFRI, 146, 1, 1, 1, 520, 524, 159, 665, 520, 524, 662, 667, "other code: only the power box"},
        {1, true, false, FAN_COMEFRI, 146, 0, 2, 1, 520, 524, 514, 665, 520, 524, 662, 667, "joint 514 with 665: box 667"},
        {1, true, false, FAN_COMEFRI, 146, 0, 2, 1, 520, 524, 158, 665, 520, 524, 661, 665, "no joint: box kept"},
        {4, false, false, FAN_COMEFRI, 146, 0, 2, 1, 520, 524, 159, 667, 520, 524, 661, 665, "code 4 without controls: box 665"},
        {4, false, true, FAN_COMEFRI, 146, 0, 2, 1, 520, 524, 159, 667, 520, 524, 661, 667, "code 4 while loading: kept"},
        {4, true, false, FAN_COMEFRI, 146, 0, 2, 1, 520, 524, 159, 667, 520, 524, 661, 667, "code 4 with controls: kept"},
    };
    for (const Case &c : cases) {
        // The scope ends with each round, so the next row starts from the restored option.
        ControlsScope controls(*demo.unit, c.controls);
        demo.unit->m_bLoading = c.loading ? 1 : 0;
        demo.unit->ECO = c.eco;
        demo.unit->m_controls.IDCOMBOTIPOPORTATA = std::int16_t(c.flowKind);
        fan->m_nSupplier = c.supplier;
        // Series 0 makes the Ziehl-Abegg row an AC fan, which takes inverter 522 although its type
        // is 855. The ebm-papst rows count as EC with the same series.
        fan->m_nSeries = 0;
        // Combo and fan are set to the same supplier without calling the handler, so the supplier
        // rules do not change the values of the row.
        form.SelectCombo(1025, c.supplier);
        fan->m_nWallFans = std::int16_t(c.wall);
        for (const auto &[a, v] : {std::pair{51, c.type}, {174, c.a174}, {175, c.a175}, {57, c.a57}, {223, 661},
                                   {224, c.a224}})
            SetOption(*fan, a, v);
        sel->OnOptionHint(c.code);
        EXPECT_EQ(A(174), c.w174) << c.what;
        EXPECT_EQ(A(175), c.w175) << c.what;
        EXPECT_EQ(A(223), c.w223) << c.what;
        EXPECT_EQ(A(224), c.w224) << c.what;
    }
    // Loading and ECO belong to the unit and not to the scope, so they are cleared by hand.
    demo.unit->m_bLoading = 0;
    demo.unit->ECO = 0;
}

TEST_F(FanRules, AccessoryChangesOnControlsFollowTheFanAndTellTheControls)
{
    // accessory changed to value, with supplier, wall fans, 174/224 before -> 174, 175, 223, 224 after.
    struct Case {
        int a, v;
        FanSupplier supplier;
        int wall, a174, a224;
        int w174, w175, w223, w224;
        // Tells whether the controls must get a notice: yes for changes of 174, 51 and 175, no for
        // 57, 223 and 224.
        bool told;
        const char *what;
    };
    // The first rows follow the drive: an AC fan set to 520 gets 522 back, an EC fan set to 522
    // gets 520. The last five follow the power box, where 223 at 661 becomes 662 with box 667, but
    // a 223 already at 662 keeps box 668.
    const Case cases[] = {
        {174, 520, FAN_COMEFRI, 1, 520, 668, 522, 524, 661, 668, true, "an AC fan's inverter set back"},
        {174, 522, FAN_EBM_PAPST, 1, 522, 668, 520, 524, 661, 668, true, "an EC fan needs none"},
        {51, 855, FAN_EBM_PAPST, 1, 522, 668, 520, 524, 661, 668, true, "to a plug fan: EC, none"},
        {51, 855, FAN_COMEFRI, 1, 520, 668, 522, 524, 661, 668, true, "to a plug fan: AC, with cabling"},
        {51, 147, FAN_COMEFRI, 1, 520, 668, 522, 524, 661, 668, true, "to another fan: the AC rule"},
        {175, 524, FAN_EBM_PAPST, 2, 520, 668, 520, 524, 661, 668, true, "a wall of two keeps its switch"},
        {175, 524, FAN_EBM_PAPST, 3, 520, 668, 520, 523, 661, 668, true, "a wall of three: the controls' switch"},
        {57, 159, FAN_COMEFRI, 1, 522, 665, 522, 524, 662, 667, false, "joint with box 665: 667"},
        {57, 159, FAN_COMEFRI, 1, 522, 668, 522, 524, 661, 668, false, "joint with box 668: kept"},
        {224, 665, FAN_COMEFRI, 1, 522, 665, 522, 524, 662, 667, false, "box 665 chosen: 667"},
        {223, 661, FAN_COMEFRI, 1, 522, 668, 522, 524, 662, 667, false, "223 not 662: 662 and 667"},
        {223, 662, FAN_COMEFRI, 1, 522, 668, 522, 524, 662, 668, false, "223 at 662: kept"},
    };
    for (const Case &c : cases) {
        ControlsScope controls(*demo.unit, true);
        // Flow kind 1 asks for an inverter on an AC fan even without ECO, as the hint table above
        // shows, so the rows need no column for it.
        demo.unit->m_controls.IDCOMBOTIPOPORTATA = 1;
        fan->m_nSupplier = c.supplier;
        fan->m_nSeries = 0;
        form.SelectCombo(1025, c.supplier);
        fan->m_nWallFans = std::int16_t(c.wall);
        for (const auto &[a, v] : {std::pair{51, c.supplier == FAN_EBM_PAPST ? 855 : 146}, {174, c.a174}, {175, 524},
                                   {57, 0}, {223, 661}, {224, c.a224}})
            SetOption(*fan, a, v);
        // The changed accessory is set after the common values. In the other order the loop would
        // overwrite it, for example type 147 with 146.
        SetOption(*fan, c.a, c.v);
        // The recorder starts after the preparation, so it counts the notices of the call under
        // test.
        zolva::platform::NotifierRecorder notes;
        sel->UpdateControlsFromFan(c.a, c.v);
        EXPECT_EQ(A(174), c.w174) << c.what;
        EXPECT_EQ(A(175), c.w175) << c.what;
        EXPECT_EQ(A(223), c.w223) << c.what;
        EXPECT_EQ(A(224), c.w224) << c.what;
        const auto told = notes.find(UM_OPTION_CHANGED);
        EXPECT_EQ(told.size(), c.told ? 1u : 0u) << c.what;
        // The check for an empty list keeps a failed count from becoming a read past the end.
        if (c.told && !told.empty()) {
            EXPECT_EQ(told[0].wParam, 2u) << c.what;
        }
    }
    // Without controls nothing is touched, also through the grid's rules.
    ControlsScope off(*demo.unit, false);
    fan->m_nSupplier = FAN_COMEFRI;
    form.SelectCombo(1025, FAN_COMEFRI);
    SetOption(*fan, 174, 520);
    SetOption(*fan, 223, 661);
    SetOption(*fan, 224, 668);
    // With controls on, the same two changes give 522 and 667 in the table above; here 520 and 668
    // must stay.
    sel->UpdateControlsFromFan(174, 520);
    sel->UpdateControlsFromFan(223, 661);
    EXPECT_EQ(A(174), 520);
    EXPECT_EQ(A(224), 668);
}

TEST_F(FanRules, TheGridsRulesHandTheControlsTheirAccessories)
{
    // accessory changed to value, supplier, wall fans, controls -> 174, 175, 223, 224 after.
    struct Case {
        int a, v;
        FanSupplier supplier;
        int wall;
        bool controls;
        int w174, w175, w223, w224;
        const char *what;
    };
    // The rows come in pairs that differ in the controls alone. 223 at 661 gives 662 and 667 with
    // them, but keeps 661 and gets 665 without them.
    const Case cases[] = {
        {223, 661, FAN_COMEFRI, 1, true, 520, 524, 662, 667, "power box: the controls' one"},
        {223, 661, FAN_COMEFRI, 1, false, 520, 524, 661, 665, "power box without controls: its own"},
        {174, 520, FAN_COMEFRI, 1, true, 522, 524, 662, 668, "an AC fan on controls keeps its inverter"},
        {174, 520, FAN_COMEFRI, 1, false, 520, 524, 662, 668, "without controls the user's choice stays"},
        {175, 524, FAN_EBM_PAPST, 3, true, 520, 523, 662, 668, "a wall of three takes the controls' switch"},
        {175, 524, FAN_EBM_PAPST, 3, false, 520, 524, 662, 668, "without controls its own switch"},
    };
    for (const Case &c : cases) {
        ControlsScope controls(*demo.unit, c.controls);
        demo.unit->ECO = 0;
        demo.unit->m_controls.IDCOMBOTIPOPORTATA = 1;
        fan->m_nSupplier = c.supplier;
        fan->m_nSeries = 0;
        form.SelectCombo(1025, c.supplier);
        fan->m_nWallFans = std::int16_t(c.wall);
        // A 223 other than 662 would change the power box as well. It therefore starts at 661 just
        // in the rows about it, and at 662 in the others, where box 668 is then kept. 278 at 0
        // keeps the rule for two motors away from switch 175.
        const bool box = c.a == 223;
        for (const auto &[a, v] : {std::pair{51, c.supplier == FAN_EBM_PAPST ? 855 : 146}, {174, 520}, {175, 524},
                                   {57, 0}, {223, box ? 661 : 662}, {224, 668}, {278, 0}})
            SetOption(*fan, a, v);
        SetOption(*fan, c.a, c.v);
        // The change enters through the handler of the grid and not through UpdateControlsFromFan,
        // so this checks that the one passes on to the other and how their rules combine.
        sel->OnParamChanged(c.a, c.v);
        EXPECT_EQ(A(174), c.w174) << c.what;
        EXPECT_EQ(A(175), c.w175) << c.what;
        EXPECT_EQ(A(223), c.w223) << c.what;
        EXPECT_EQ(A(224), c.w224) << c.what;
    }
}
