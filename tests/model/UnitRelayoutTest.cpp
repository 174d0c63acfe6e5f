// The unit's re-layout on the model alone: which strips get a junction or an
// inspection put in or taken out, and where the casing modules are cut,
// with the program's module break rule.

#include "db/CachedTables.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/UnitRelayout.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace zolva::test;

namespace {

constexpr int C = SECT_COOLING_COIL, H = SECT_PACK_HUMIDIFIER, F = SECT_CELL_FILTER, V = SECT_FAN,
              P = SECT_PLENUM_2, S = SECT_SILENCER, J = SECT_JOINT, I = SECT_INSPECTION, R = SECT_PLATE_RECOVERY,
              B1 = SECT_MIXING_BOX_1;

// One section of a case: type, inspection requirement, placed by the user
// (junctions and inspections), length.
struct Part {
    int type;
    int requirement = 0;
    bool user = false;
    int length = 500;
};

// The multiplier block as the edition holds it, put back at the end.
class ScopedMultipliers {
public:
    ScopedMultipliers(double widthLimit, double withoutBase, double withBase, double wide) : saved(CatalogueBlocks().m_dMoltPelva)
    {
        CatalogueBlocks().m_dMoltPelva[23] = widthLimit;
        CatalogueBlocks().m_dMoltPelva[24] = withoutBase;
        CatalogueBlocks().m_dMoltPelva[25] = withBase;
        CatalogueBlocks().m_dMoltPelva[26] = wide;
    }
    ~ScopedMultipliers() { CatalogueBlocks().m_dMoltPelva = saved; }

private:
    std::array<double, 33> saved;
};

void Build(COffer &unit, const std::vector<Part> &parts)
{
    unit.IDMacchina = unit.IDMacchinaReale = 5;
    unit.Base = unit.Baserip = 1600;
    unit.Altezza = unit.AltezzaRip = 1000;
    unit.Base1 = unit.Base1Rip = 1500;
    unit.Alt1 = unit.Alt1Rip = 900;
    unit.Basamento = 1;
    for (const Part &part : parts) {
        CBaseSect *s = AddTestSection(unit, part.type, -1, part.type == J ? 90 : part.length);
        ASSERT_NE(s, nullptr) << part.type;
        s->m_nInspectionAccess = part.requirement;
        if (part.user && part.type == J)
            unit.m_arrExtraJoints.push_back(s);
        if (part.user && part.type == I)
            unit.m_arrExtraInspections.push_back(s);
    }
    unit.UpdateSectionLayout(false);
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        unit.GetSection(i)->Calculate(unit.IDMacchina);
}

std::vector<int> Types(const COffer &unit)
{
    std::vector<int> types;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        types.push_back(unit.GetSection(i)->m_nType);
    return types;
}

struct InsertCase {
    const char *name;
    std::vector<Part> parts;
    bool executionType3;
    std::vector<int> expected;
};

class Insertions : public ::testing::TestWithParam<InsertCase> {
protected:
    ScopedTestSections sections;
    // No module is ever too long here.
    ScopedMultipliers limits{1800, 100000, 100000, 100000};
};

TEST_P(Insertions, LeaveTheExpectedStrip)
{
    const InsertCase &c = GetParam();
    COffer unit;
    Build(unit, c.parts);
    unit.ESECUZIONE = c.executionType3 ? 3 : 1;
    RelayoutOfferHost host(unit);
    EXPECT_EQ(RelayoutUnit(unit, host), c.expected.empty() ? RelayoutEnd::NoSections : RelayoutEnd::Done);
    EXPECT_EQ(Types(unit), c.expected);
    // Positions follow the list; what the unit put in is its own.
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *s = unit.GetSection(i);
        EXPECT_EQ(s->GetPosition(), i + 1);
        const bool user = std::count(unit.m_arrExtraJoints.begin(), unit.m_arrExtraJoints.end(), s)
                          + std::count(unit.m_arrExtraInspections.begin(), unit.m_arrExtraInspections.end(), s);
        if ((s->m_nType == J || s->m_nType == I) && !user) {
            EXPECT_FALSE(s->m_bMovable) << i;
            EXPECT_TRUE(s->IsCalculated()) << i;
        }
    }
    // A second run changes nothing.
    const std::vector<int> once = Types(unit);
    RelayoutUnit(unit, host);
    EXPECT_EQ(Types(unit), once);
}

INSTANTIATE_TEST_SUITE_P(
    Relayout, Insertions,
    ::testing::Values(
        InsertCase{"OnlyAnAutomaticInspection", {{I}}, false, {}},
        InsertCase{"OnlyAUserInspection", {{I, 0, true}}, false, {I}},
        InsertCase{"BeforeTheFirst", {{H, 2}, {C}}, false, {I, H, C}},
        InsertCase{"BeforeAfterPanels", {{C}, {H, 2}}, false, {C, I, H}},
        InsertCase{"NotBeforeAFan", {{V}, {H, 2}}, false, {V, H}},
        InsertCase{"AfterTheLast", {{C}, {H, 3}}, false, {C, H, I}},
        InsertCase{"NotAfterIntoAFan", {{H, 3}, {V}}, false, {H, V}},
        InsertCase{"BetweenPanels", {{C}, {H, 1}, {C}}, false, {C, I, H, C}},
        InsertCase{"NotBetweenWithAFan", {{C}, {H, 1}, {V}}, false, {C, H, V}},
        InsertCase{"AutomaticInspectionNoLongerAsked", {{C}, {I}, {C}}, false, {C, C}},
        InsertCase{"AutomaticInspectionStillAsked", {{C}, {I}, {H, 2}}, false, {C, I, H}},
        InsertCase{"AutomaticInspectionBeforeAUserOne", {{C}, {I}, {I, 0, true}, {C}}, false, {C, I, C}},
        InsertCase{"UserInspectionStays", {{C}, {I, 0, true}, {C}}, false, {C, I, C}},
        InsertCase{"AutomaticJunctionGoes", {{C}, {J}, {C}}, false, {C, C}},
        InsertCase{"UserJunctionStays", {{C}, {J, 0, true}, {C}}, false, {C, J, C}},
        InsertCase{"UserJunctionAtTheEndGoes", {{C}, {J, 0, true}}, false, {C}},
        InsertCase{"RecoveryAtTheSplit", {{F}, {R}, {C}}, false, {F, J, R, J, C}},
        InsertCase{"RecoveryWithItsJunctions", {{F}, {J}, {R}, {J}, {C}}, false, {F, J, R, J, C}},
        InsertCase{"SilencerAfterAFanPlenum", {{V}, {P}, {S}, {C}}, true, {V, J, P, S, J, C}},
        InsertCase{"SilencerOnlyInExecution3", {{V}, {P}, {S}, {C}}, false, {V, P, S, C}},
        InsertCase{"SilencerBesideInspectionAndBox", {{C}, {I, 0, true}, {S}, {B1}}, true, {C, I, S, B1}},
        InsertCase{"SilencerAfterAFilterWithoutInspection", {{F}, {S}, {C}}, true, {F, S, J, C}}),
    [](const ::testing::TestParamInfo<InsertCase> &info) { return std::string(info.param.name); });

class ModuleSplit : public ::testing::Test {
protected:
    ScopedTestSections sections;
    // 1600 mm wide under the 1800 mm limit, no base frame: 3000 mm.
    ScopedMultipliers limits{1800, 3000, 2500, 2000};
};

TEST_F(ModuleSplit, ThreeSectionsOverTheLimitAreSplitByForceInPass19)
{
    COffer unit;
    Build(unit, {{C, 0, false, 1200}, {C, 0, false, 1400}, {C, 0, false, 900}});
    RelayoutOfferHost host(unit);
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::Done);
    EXPECT_EQ(unit.MaxModuleLength, 3000);
    // No section below 2280 mm accepts a module end: pass 19 forces one at index 1.
    EXPECT_EQ(Types(unit), (std::vector<int>{C, J, C, C}));
    EXPECT_EQ(unit.GetSection(2)->GetLength(), 1400);
}

TEST_F(ModuleSplit, ALongSectionTakesTheModuleEnd)
{
    COffer unit;
    Build(unit, {{C, 0, false, 2400}, {C, 0, false, 1400}, {C, 0, false, 900}});
    RelayoutOfferHost host(unit);
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::Done);
    // 2400 | 1400 + 900: the second module is within the limit.
    EXPECT_EQ(Types(unit), (std::vector<int>{C, J, C, C}));
    EXPECT_EQ(unit.GetSection(0)->GetLength(), 2400);
}

TEST_F(ModuleSplit, AFanTakesAModuleEndInFrontOfIt)
{
    COffer unit;
    Build(unit, {{C, 0, false, 1400}, {C, 0, false, 1000}, {V, 0, false, 1200}});
    RelayoutOfferHost host(unit);
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::Done);
    EXPECT_EQ(Types(unit), (std::vector<int>{C, C, J, V}));
}

TEST_F(ModuleSplit, UserJunctionsSurviveAndCutModules)
{
    COffer unit;
    Build(unit, {{C, 0, false, 1200}, {J, 0, true}, {C, 0, false, 1400}, {C, 0, false, 900}});
    RelayoutOfferHost host(unit);
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::Done);
    EXPECT_EQ(Types(unit), (std::vector<int>{C, J, C, C}));
    EXPECT_EQ(unit.m_arrExtraJoints.size(), 1u);
    EXPECT_EQ(unit.m_arrExtraJoints[0], unit.GetSection(1));
}

TEST_F(ModuleSplit, NoSplitFlagOrNoMachineLeavesTheModulesUncut)
{
    COffer unit;
    Build(unit, {{C, 0, false, 1200}, {C, 0, false, 1400}, {C, 0, false, 900}});
    RelayoutOfferHost host(unit);
    unit.m_bNoModuleSplit = 1;
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::NotSplit);
    EXPECT_EQ(Types(unit), (std::vector<int>{C, C, C}));
    unit.m_bNoModuleSplit = 0;
    unit.IDMacchina = -1;
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::NotSplit);
    EXPECT_EQ(Types(unit), (std::vector<int>{C, C, C}));
}

TEST_F(ModuleSplit, ASectionNotCalculatedStopsTheSplit)
{
    COffer unit;
    Build(unit, {{H, 2, false, 1200}, {C, 0, false, 1400}, {C, 0, false, 900}});
    unit.GetSection(1)->m_bCalculated = 0;
    RelayoutOfferHost host(unit);
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::NotCalculated);
    // The inspection put in before stays; no junction.
    EXPECT_EQ(Types(unit), (std::vector<int>{I, H, C, C}));
}

// What tells the window whether the strip needs laying out again: the
// unit's own junctions do not count, what the user changes does.
TEST_F(ModuleSplit, TheInputsIgnoreTheUnitsOwnJunctionsAndFollowTheUsersEdits)
{
    const std::vector<Part> parts{{C, 0, false, 2400}, {C, 0, false, 1400}, {C, 0, false, 900}};
    COffer unit;
    Build(unit, parts);
    const std::vector<int> before = RelayoutInputs(unit);
    RelayoutOfferHost host(unit);
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::Done);
    ASSERT_EQ(Types(unit), (std::vector<int>{C, J, C, C}));
    EXPECT_EQ(RelayoutInputs(unit), before);

    const std::pair<const char *, std::function<void(COffer &)>> edits[] = {
        {"a length", [](COffer &u) { ASSERT_TRUE(SetTestLength(*u.GetSection(2), 1100)); }},
        {"a section not calculated", [](COffer &u) { u.GetSection(1)->m_bCalculated = 0; }},
        {"a section on the upper level", [](COffer &u) { u.GetSection(2)->SetUpperLevel(true); }},
        {"a junction the user placed",
         [](COffer &u) {
             CBaseSect *joint = AddTestSection(u, J, 1, 90);
             u.m_arrExtraJoints.push_back(joint);
         }},
        {"another size", [](COffer &u) { u.IDMacchina = 6; }},
    };
    for (const auto &[what, edit] : edits) {
        COffer edited;
        Build(edited, parts);
        edit(edited);
        EXPECT_NE(RelayoutInputs(edited), before) << what;
    }
}

TEST(Relayout, AnEmptyUnitHasNothingToLayOut)
{
    ScopedTestSections sections;
    COffer unit;
    unit.IDMacchina = 5;
    RelayoutOfferHost host(unit);
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::NoSections);
}

} // namespace

// The program's own joint class goes into a calculated unit whose modules
// are too long (its creator was once missing, and the re-layout failed).
TEST_F(ModuleSplit, TheProgramsJointIsInserted)
{
    ResetSectionCreators();
    SetSectionCreator(C, TestSectionCreator(C));
    COffer unit;
    Build(unit, {{C, 0, false, 1200}, {C, 0, false, 1400}, {C, 0, false, 900}});
    RelayoutOfferHost host(unit);
    EXPECT_EQ(RelayoutUnit(unit, host), RelayoutEnd::Done);
    EXPECT_EQ(Types(unit), (std::vector<int>{C, J, C, C}));
    CBaseSect *joint = unit.GetSection(1);
    ASSERT_NE(joint, nullptr);
    EXPECT_NE(dynamic_cast<CGiunzioneSect *>(joint), nullptr);
    EXPECT_EQ(AnswersOf(*joint), nullptr); // not a test section
    EXPECT_TRUE(joint->IsCalculated());
}
