// The unit's controls option set: the forty derived values, the machines
// that force the independent panel, the validity rules, the expansion
// panel, the unit check and the messages of the update.

#include "model/FormulaEvaluator.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "pricing/PricingEngine.h"
#include "sections/controls/ControlsOptionSet.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::platform::NotifierRecorder;

namespace {

// Holds an option at a value for as long as the object lives. The destructor removes the key and
// does not bring back an earlier value, so two of these on the same key must not be nested. A test
// may overwrite the option meanwhile, since the removal goes by name.
struct ScopedOption {
    ScopedOption(const char *key, double value) : name(QString::fromLatin1(key)) { SetOptionValue(name, value); }
    ~ScopedOption() { g_mapOptionValues.remove(name); }
    QString name;
};

// Builds one rule row. Type 1 makes the unit invalid when the rule holds, type 0 only leaves its
// warning text. Section 99 means every section and 100 the check of the whole unit. A controller
// of -1 matches whichever controller the unit has, and an empty condition counts as true.
InfoRegolazioneValidityRulesElement Rule(int id, int type, int section, const QString &cond, int textId,
                                         int controller = -1, const QString &cond1 = QString())
{
    InfoRegolazioneValidityRulesElement r;
    r.IDREGVALIDITY = id;
    r.TYPEWARNING = type;
    r.IDSEZIONE = section;
    r.COND = cond;
    r.COND1 = cond1;
    r.IDDESCRWARNING = textId;
    r.CONTROLLORE = controller;
    return r;
}

// Members are built in the order they are declared and destroyed in reverse, so the pricing
// engine, section creators, catalogue and option are in place before the unit is built and outlast
// it. Keep the unit last.
class ControlsSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With this field at 0 the derivation leaves zeros and the update declares the unit
        // invalid, so the tests start with it on.
        unit.REGOLAZIONE = 1;
        unit.ResetControls();
    }
    template <typename T = CBaseSect> T *Add(int type) { return AddTestSection<T>(unit, type); }

    ScopedPricingEngine engine;
    ScopedTestSections sections;
    TestCatalogue catalogue;
    // A separate switch from the unit's field of the same name: with the option off an update
    // touches nothing, with the field at 0 it clears the results.
    ScopedOption option{"REGOLAZIONE", 1.0};
    zolva::platform::MessageRecorder messages;
    COffer unit;
};

} // namespace

// Puts sections of many kinds on one unit and checks the values together, so a section counted
// under a wrong index shows up as a difference in two places.
TEST_F(ControlsSet, FortyValuesFromOneSectionOfEachKind)
{
    auto *cooling = Add<TestCoil>(SECT_COOLING_COIL);
    cooling->NBatt = 2;
    cooling->m_abCoolingDuty = {1, 1};
    auto *heating = Add<TestCoil>(SECT_HEATING_COIL); // followed by a cooling coil
    Add<TestCoil>(SECT_DX_COIL);
    auto *condenser = Add<TestCoil>(SECT_CONDENSER_COIL);
    // One set flag of the two is enough for the condenser to count in value 2 instead of among the
    // coils without flags.
    condenser->m_abHeatingDuty = {0, 1};
    Add<TestCoil>(SECT_ELECTRIC_HEATER);
    auto *runAround = Add<TestRecoveryCoil>(SECT_RECOVERY_COIL);
    runAround->TipoRecupero = 1; // counts as cooling
    Add(SECT_MIXING_BOX_1);
    Add(SECT_MIXING_BOX_2);
    Add(SECT_PLATE_RECOVERY);
    Add(SECT_ROTARY_RECOVERY); // the later split section gives value 7
    Add(SECT_CELL_FILTER);
    Add(SECT_CARBON_FILTER);
    Add(SECT_BAG_FILTER);
    Add(SECT_PACK_HUMIDIFIER);
    Add(SECT_STEAM_HUMIDIFIER);
    Add(SECT_SILENCER);
    auto *fan = Add<TestFan>(SECT_FAN);
    fan->m_nFanType = 855;
    // Value 25 takes the motor power as it is, hence the 5.5 expected below.
    fan->m_motor.powerKw = 5.5;
    ASSERT_NE(heating, nullptr);
    ASSERT_NE(fan, nullptr);

    zolva::sections::DeriveControlsFromSections(unit);
    const auto &v = unit.m_controls.m_dDerived;
    // Pairs of index and expected value, zeros included, so that values which must stay untouched
    // are checked too. Indexes 14 and 15 are not in the list.
    const std::pair<int, double> expected[] = {
        {0, 2 + 1 + 1}, // cooling water coil (2), DX coil, kind-1 run-around coil
        {1, 1},         // the heating coil without duty flags
        {2, 1},         // the condenser with a duty flag
        {3, 1},         // the heater without flags
        {4, 1},  {5, 1},  {6, 1}, {7, 5}, {8, 0}, {9, 1}, {10, 2}, {11, 0}, {12, 1}, {13, 1},
        {16, 0}, {17, 1}, {19, 1}, {20, 1}, {22, 1}, {23, 1}, {25, 5.5}, {27, 1},
        {29, 1}, // heating coil then cooling coil on the line
        {30, 1}, {31, 1}, {32, 1}, {33, 0}, {34, 1}, {35, 1}, {36, 0}, {37, 2}, {38, 2}, {39, 1},
        {18, 0}, {21, 0}, {24, 0}, {26, 0}, {28, 0},
    };
    for (const auto &[index, value] : expected)
        EXPECT_DOUBLE_EQ(v[size_t(index)], value) << "value " << index;
}

// A plate recovery is kind 1 and a rotary one kind 2. Three is added when the second damper is at
// 315 and the first is not at 743, giving 4 and 5. Value 8 looks at the second damper alone: the
// row with 743 and 315 keeps kind 1 but still counts 1.
TEST_F(ControlsSet, SplitKindsOfTheRecoveriesDampers)
{
    struct Case {
        int type;
        // Values for accessory 227 of the first damper and accessory 121 of the second; -1 leaves
        // the damper as the section was created.
        int first227, second121;
        double kind, count8;
    } cases[] = {
        {SECT_PLATE_RECOVERY, -1, 315, 4, 1},  // outer dampers open, second 315
        {SECT_PLATE_RECOVERY, 743, 315, 1, 1}, // first damper closed
        {SECT_PLATE_RECOVERY, -1, -1, 1, 0},
        {SECT_ROTARY_RECOVERY, -1, 316, 2, 0},
        {SECT_ROTARY_RECOVERY, -1, 315, 5, 1},
        {SECT_ROTARY_RECOVERY, 743, -1, 2, 0},
    };
    for (const Case &c : cases) {
        // A new unit for each case keeps sections from adding up. SetUp prepares only the
        // fixture's unit, so the controls must be switched on again here.
        COffer u;
        u.REGOLAZIONE = 1;
        auto *r = dynamic_cast<CRecuperatoreSect *>(AddTestSection(u, c.type));
        ASSERT_NE(r, nullptr);
        if (c.first227 > 0)
            r->Dampers()[0]->m_mapAccessori[227].m_nIdValAccessorio = c.first227;
        if (c.second121 > 0)
            r->Dampers()[1]->m_mapAccessori[121].m_nIdValAccessorio = c.second121;
        zolva::sections::DeriveControlsFromSections(u);
        EXPECT_EQ(u.m_controls.m_dDerived[7], c.kind) << c.type << " " << c.first227 << " " << c.second121;
        EXPECT_EQ(u.m_controls.m_dDerived[8], c.count8) << c.type << " " << c.first227 << " " << c.second121;
    }
}

// A heater with a duty flag adds 2 to value 30 and one without adds 1: the totals run 2, then 2 +
// 1 = 3, then 4, for which the value stays at 3. Values 2 and 3 go on counting the heaters with
// and without flags, here 1 and 2.
TEST_F(ControlsSet, HeaterStepsStopOnceTheTotalPassesThree)
{
    auto *first = Add<TestCoil>(SECT_ELECTRIC_HEATER);
    first->m_abHeatingDuty = {1, 0};
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.m_dDerived[30], 2.0);
    Add<TestCoil>(SECT_ELECTRIC_HEATER);
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.m_dDerived[30], 3.0);
    Add<TestCoil>(SECT_ELECTRIC_HEATER); // total 4
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.m_dDerived[30], 3.0);
    EXPECT_EQ(unit.m_controls.m_dDerived[2], 1.0);
    EXPECT_EQ(unit.m_controls.m_dDerived[3], 2.0);
}

TEST_F(ControlsSet, ReturnSideOnlyWithASplit)
{
    auto *silencer = Add(SECT_SILENCER);
    auto *bag = Add(SECT_CELL_BAG_FILTER);
    silencer->m_nLine = bag->m_nLine = 1;
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.m_dDerived[31], 1.0); // no split: supply side
    // A position of 0 or more splits the unit, -1 means no split. The two sections now count in
    // values 33 and 36 and no longer in 31 and 35.
    unit.PosRipresa = 0;
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.m_dDerived[31], 0.0);
    EXPECT_EQ(unit.m_controls.m_dDerived[33], 1.0);
    EXPECT_EQ(unit.m_controls.m_dDerived[36], 1.0);
    EXPECT_EQ(unit.m_controls.m_dDerived[35], 0.0);
}

TEST_F(ControlsSet, NothingDerivedWhileLoadingOrWithoutControls)
{
    Add(SECT_CELL_FILTER);
    // A stale value shows that the derivation clears the array before it gives up: the result is
    // 0, neither the old 7 nor the 1 a cell filter would give.
    unit.m_controls.m_dDerived[9] = 7;
    unit.m_bLoading = 1;
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.m_dDerived[9], 0.0);
    unit.m_bLoading = 0;
    unit.REGOLAZIONE = 0;
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.m_dDerived[9], 0.0);
}

// The derivation only ever raises this flag: machine 120 leaves both 0 and 1 alone, machine 121
// turns 0 into 1.
TEST_F(ControlsSet, MachinesThatForceTheIndependentPanel)
{
    Add(SECT_CELL_FILTER);
    unit.IDMacchinaReale = 120;
    unit.m_controls.QE_SEZIONEINDIPENDENTE = 0;
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.QE_SEZIONEINDIPENDENTE, 0);
    unit.m_controls.QE_SEZIONEINDIPENDENTE = 1;
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.QE_SEZIONEINDIPENDENTE, 1); // the user's choice stays
    unit.IDMacchinaReale = 121;
    unit.m_controls.QE_SEZIONEINDIPENDENTE = 0;
    zolva::sections::DeriveControlsFromSections(unit);
    EXPECT_EQ(unit.m_controls.QE_SEZIONEINDIPENDENTE, 1);
}

// AI and AO are judged by their sum. With a split, 4 + 4 = 8 gets panel 1 only with the inverter,
// while 5 + 4 = 9 gets it without. 10 + 7 = 17 needs panel 2, and 12 + 12 = 24 is beyond both and
// gives 0. Too many DO also give 0: with 5 + 5, 12 still fit panel 2 but 16 do not.
TEST_F(ControlsSet, ExpansionPanelByPointsFlowAndInverter)
{
    auto *fan = Add<TestFan>(SECT_FAN);
    ASSERT_NE(fan, nullptr);
    unit.PosRipresa = 0; // GETFLUSSO 2
    // Set by hand, because the selection is called directly and no validity check has run before
    // it.
    unit.m_controls.m_bValid = 1;
    struct Case {
        std::int16_t ai, ao, di, dOut;
        bool inverter, ecPlugFan;
        std::int16_t panel;
    } cases[] = {
        {4, 4, 5, 6, true, false, 1},  {4, 4, 5, 6, false, false, 0}, {5, 4, 5, 6, false, false, 1},
        {5, 5, 5, 12, false, false, 2}, {5, 5, 5, 16, true, false, 0}, {10, 7, 0, 0, false, false, 2},
        {12, 12, 0, 0, true, false, 0}, {0, 0, 6, 0, true, false, 1},  {0, 0, 6, 0, false, true, 1},
        {0, 0, 6, 0, false, false, 0},
    };
    for (const Case &c : cases) {
        // Accessory 174 at 520: the fan's inverter is not the controls'.
        fan->m_mapAccessori[174].m_nIdValAccessorio = c.inverter ? 519 : 520;
        // Value 23 is written straight into the array, as no derivation runs here: 2 stands for
        // the EC plug fan, which allows the small panel for 6 DI just as the inverter does.
        unit.m_controls.m_dDerived[23] = c.ecPlugFan ? 2 : 1;
        const std::int16_t counts[5] = {c.ai, c.ao, c.di, c.dOut, 0};
        // No case expects 9, so a call that leaves the field unset fails.
        unit.m_controls.m_nExpansionPanel = 9;
        zolva::sections::SelectExpansionPanel(unit, true, counts);
        EXPECT_EQ(unit.m_controls.m_nExpansionPanel, c.panel)
            << c.ai << "+" << c.ao << " DI " << c.di << " DO " << c.dOut << " inverter " << c.inverter;
    }
    // The small panel of a split unit needs the inverter; without a split it is never chosen.
    unit.PosRipresa = -1;
    fan->m_mapAccessori[174].m_nIdValAccessorio = 519;
    // The counts of the first case, which gave panel 1 while the unit was split.
    const std::int16_t few[5] = {4, 4, 5, 6, 0};
    zolva::sections::SelectExpansionPanel(unit, true, few);
    EXPECT_EQ(unit.m_controls.m_nExpansionPanel, 0);
    // Not enabled: the panel is left as it is.
    unit.m_controls.m_nExpansionPanel = 2;
    zolva::sections::SelectExpansionPanel(unit, false, few);
    EXPECT_EQ(unit.m_controls.m_nExpansionPanel, 2);
}

// Rule 1 blocks and rule 2 only warns. Both are evaluated: the unit stays invalid through rule 1
// while the text and type shown are those of rule 2, so a blocking match does not end the check.
TEST_F(ControlsSet, BlockingAndWarningRulesBothMatching)
{
    Add(SECT_CELL_FILTER);
    catalogue.cache.m_arrRegValidityRules = {
        Rule(1, 1, SECT_CELL_FILTER, QStringLiteral("1"), 986001),
        Rule(2, 0, 99, QStringLiteral("1"), 986002),
    };
    NotifierRecorder notes;
    zolva::sections::UpdateControls(unit, true, 1);
    EXPECT_FALSE(unit.m_controls.m_bValid);
    EXPECT_EQ(unit.m_controls.m_nWarningTextId, 986002);
    EXPECT_EQ(unit.m_controls.m_nWarningType, 0);
    ASSERT_EQ(notes.find(UM_REDRAW_SCHEMATIC).size(), 1u);
    EXPECT_EQ(notes.find(UM_REDRAW_SCHEMATIC)[0].wParam, 90u);
    EXPECT_TRUE(notes.find(UM_OPTION_CHANGED).size() == 2u); // 1 and 2; no 99 for a failed check
}

// Each case is checked as the only rule in the catalogue. Controller, section and both conditions
// must all agree: rule 7 fails on its second condition alone, and rule 3 is skipped because the
// unit's controller is 2.
TEST_F(ControlsSet, RulesByControllerSectionAndCondition)
{
    CBaseSect *filter = Add(SECT_CELL_FILTER);
    unit.m_controls.CONTROLLER = 2;
    struct Case {
        InfoRegolazioneValidityRulesElement rule;
        bool blocks;
    } cases[] = {
        {Rule(1, 1, SECT_CELL_FILTER, QString(), 986001), true},               // empty conditions hold
        {Rule(2, 1, SECT_CELL_FILTER, QStringLiteral("0"), 986001), false},
        {Rule(3, 1, SECT_CELL_FILTER, QStringLiteral("1"), 986001, 1), false}, // another controller
        {Rule(4, 1, SECT_CELL_FILTER, QStringLiteral("1"), 986001, 2), true},
        {Rule(5, 1, SECT_BAG_FILTER, QStringLiteral("1"), 986001), false},
        {Rule(6, 1, 99, QStringLiteral("1"), 986001), true},
        {Rule(7, 1, SECT_CELL_FILTER, QStringLiteral("1"), 986001, -1, QStringLiteral("0")), false},
        {Rule(8, 1, SECT_CELL_FILTER, QStringLiteral("@SECTTYPE@=10"), 986001), true}, // the section's variables
    };
    for (const Case &c : cases) {
        catalogue.cache.m_arrRegValidityRules = {c.rule};
        unit.m_controls.m_nWarningTextId = 0;
        EXPECT_EQ(zolva::sections::CheckValidityRules(unit, SECT_CELL_FILTER, filter), c.blocks)
            << "rule " << c.rule.IDREGVALIDITY;
    }
    // A rule of every section is not a unit rule.
    catalogue.cache.m_arrRegValidityRules = {Rule(9, 1, 99, QStringLiteral("1"), 986001)};
    // Section 100 with no section pointer asks for the unit rules, and a rule for 99 is not among
    // them although its condition holds.
    EXPECT_FALSE(zolva::sections::CheckValidityRules(unit, 100, nullptr));
}

TEST_F(ControlsSet, ARuleThatCannotBeEvaluatedDoesNotHoldAndIsToldOnce)
{
    Add(SECT_CELL_FILTER);
    Add(SECT_CELL_FILTER);
    unit.m_bQuiet = 1;
    // The variable lacks its closing @, so the condition cannot be evaluated. Such a rule counts
    // as not holding, and the unit stays valid although the type is a blocking one.
    catalogue.cache.m_arrRegValidityRules = {Rule(41, 1, 99, QStringLiteral("@SECTTYPE=10"), 986001)};
    QuietFormulaMessages quiet;
    zolva::sections::UpdateControls(unit, false, 0);
    EXPECT_TRUE(unit.m_controls.m_bValid);
    // The rule is tried on both filters, so without the once-only reporting two messages would
    // name it.
    int told = 0;
    for (const QString &m : quiet.Take())
        told += m.contains(QLatin1String("rule 41")) ? 1 : 0;
    EXPECT_EQ(told, 1);
}

// The unit check sums the points of the price lines for its rules, then puts the stored counts
// back: AI reads 3 during the check and is 7 again afterwards, and DO returns to 0.
TEST_F(ControlsSet, TheUnitCheckKeepsTheStoredCounts)
{
    Add(SECT_CELL_FILTER);
    auto line = std::make_unique<przextraReg>();
    line->m_nPuntiAI = 3;
    line->m_nPuntiDO = 2;
    line->m_nPuntiDI = -4; // only positive counts add
    unit.m_controls.m_arrExtraPrices.push_back(std::move(line));
    unit.m_controls.m_nPointsAI = 7;
    // The unit rule sees the new counts.
    catalogue.cache.m_arrRegValidityRules = {Rule(1, 0, 100, QStringLiteral("@PUNTI_AI@=3"), 986003, -1,
                                                  QStringLiteral("@PUNTI_DI@=0"))};
    // The last argument asks for the full check, which includes the unit rules. The rule holds
    // only if AI is the new 3 and the negative DI was left out, giving 0. Being of type 0, it sets
    // the text but keeps the unit valid.
    zolva::sections::UpdateControls(unit, false, 1);
    EXPECT_TRUE(unit.m_controls.m_bValid);
    EXPECT_EQ(unit.m_controls.m_nWarningTextId, 986003);
    EXPECT_EQ(unit.m_controls.m_nPointsAI, 7);
    EXPECT_EQ(unit.m_controls.m_nPointsDO, 0);
    // Without the full check no unit rule runs.
    zolva::sections::UpdateControls(unit, false, 0);
    EXPECT_EQ(unit.m_controls.m_nWarningTextId, 0);
}

// The order matters as well as the content: 99 comes only after a check that passed, and the
// redraw comes last.
TEST_F(ControlsSet, TheUpdateTellsTheFrameInOrder)
{
    Add(SECT_CELL_FILTER);
    NotifierRecorder notes;
    zolva::sections::UpdateControls(unit, true, 1);
    EXPECT_TRUE(unit.m_controls.m_bValid);
    std::vector<std::pair<unsigned, quintptr>> seen;
    for (const auto &e : notes.entries())
        if (e.msg == UM_OPTION_CHANGED || e.msg == UM_REDRAW_SCHEMATIC)
            seen.emplace_back(e.msg, e.wParam);
    const std::vector<std::pair<unsigned, quintptr>> expected{
        {UM_OPTION_CHANGED, 1}, {UM_OPTION_CHANGED, 2}, {UM_OPTION_CHANGED, 99}, {UM_REDRAW_SCHEMATIC, 90}};
    EXPECT_EQ(seen, expected);
    // Without notify only the derivation's message and the redraw.
    notes.clear();
    // The recorder was cleared just before, otherwise the messages of the first update would be
    // counted too.
    zolva::sections::UpdateControls(unit, false, 1);
    EXPECT_EQ(notes.find(UM_OPTION_CHANGED).size(), 1u);
    EXPECT_EQ(notes.find(UM_REDRAW_SCHEMATIC).size(), 1u);
}

TEST_F(ControlsSet, WithTheOptionOffNothingChanges)
{
    Add(SECT_CELL_FILTER);
    // Overwrites the value set by the fixture, whose destructor still removes the key afterwards.
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 0.0);
    unit.m_controls.m_dDerived[9] = 4;
    unit.m_controls.m_nWarningTextId = 5;
    NotifierRecorder notes;
    zolva::sections::UpdateControls(unit, true, 1);
    // The update returns before the derivation's clearing step, so the 4 survives where a run
    // would have given 1.
    EXPECT_EQ(unit.m_controls.m_dDerived[9], 4.0);
    EXPECT_EQ(unit.m_controls.m_nWarningTextId, 5);
    EXPECT_TRUE(notes.entries().empty());
    QString message = QStringLiteral("kept");
    // With the option off the controls count as available, and the caller's message is left as it
    // was passed in.
    EXPECT_TRUE(zolva::sections::CheckControlsAvailable(unit, message));
    EXPECT_EQ(message, QStringLiteral("kept"));
}

// Here the option is on and only the unit's own field is off, so the update does act: it withdraws
// the earlier valid state and clears the old warning text.
TEST_F(ControlsSet, AUnitWithoutControlsIsNotValid)
{
    Add(SECT_CELL_FILTER);
    unit.m_controls.m_bValid = 1;
    unit.m_controls.m_nWarningTextId = 5;
    unit.REGOLAZIONE = 0;
    zolva::sections::UpdateControls(unit, true, 1);
    EXPECT_FALSE(unit.m_controls.m_bValid);
    EXPECT_EQ(unit.m_controls.m_nWarningTextId, 0);
}
