// The section list: positions, neighbours and the level table on one and
// two air lines, stacked and side by side; the air line of a position; the
// line-end marker; line flags and the bookkeeping after a removal.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zolva::test;

namespace {

CAccessorioInfo Value(int v)
{
    CAccessorioInfo a;
    a.m_nIdValAccessorio = v;
    return a;
}

int Pos(const CBaseSect *s) { return s ? s->GetPosition() : 0; }

struct LayoutCase {
    const char *name;
    std::vector<UnitPart> parts;
    bool stacked;
    int posRipresa;
    std::array<int, 8> levels; // first/last upper before, upper after, lower before, lower after
    // first upper, last upper, first upper after, last upper after,
    // first lower, last lower, first lower after, last lower after
    std::array<int, 8> positions;
    // next(p, 1) and prev(p, 1) of every position (0: none)
    std::vector<std::pair<int, int>> neighbours;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {
protected:
    ScopedTestSections sections;
    COffer unit;
};

TEST_P(Layout, PositionsLevelsAndNeighbours)
{
    const LayoutCase &c = GetParam();
    unit.Verticale = c.stacked ? 1 : 0;
    for (const UnitPart &p : c.parts)
        AddTestSection(unit, p.type, -1, p.length)->SetUpperLevel(p.upper);
    unit.UpdateSectionLayout(false);

    EXPECT_EQ(unit.PosRipresa, c.posRipresa);
    EXPECT_EQ(unit.m_nLevelIndex, c.levels);
    const std::array<int, 8> got{unit.GetFirstUpperPos(),          unit.GetLastUpperPos(),
                                 unit.GetFirstUpperPosAfterSplit(), unit.GetLastUpperPosAfterSplit(),
                                 unit.GetFirstLowerPos(),          unit.GetLastLowerPos(),
                                 unit.GetFirstLowerPosAfterSplit(), unit.GetLastLowerPosAfterSplit()};
    EXPECT_EQ(got, c.positions);
    for (int p = 1; p <= unit.GetSectionCount(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Pos(unit.GetSection(p - 1)), p);
        EXPECT_EQ(unit.GetNextSectionOnLine(p, 0), unit.GetSection(p - 1));
        EXPECT_EQ(Pos(unit.GetNextSectionOnLine(p, 1)), c.neighbours.at(size_t(p - 1)).first);
        EXPECT_EQ(Pos(unit.GetPrevSectionOnLine(p, 1)), c.neighbours.at(size_t(p - 1)).second);
    }
    EXPECT_EQ(unit.GetNextSectionOnLine(0, 1), nullptr);
    EXPECT_EQ(unit.GetNextSectionOnLine(unit.GetSectionCount() + 1, 0), nullptr);
    EXPECT_EQ(unit.m_bUpperLevelPresent, c.levels[0] != -1 || c.levels[2] != -1);
}

// 10 cell filter, 3 cooling coil, 21 fan, 22 plate recovery, 23 rotary, 8 three-damper box.
INSTANTIATE_TEST_SUITE_P(
    Units, Layout,
    ::testing::Values(
        LayoutCase{"OneLine", {{10}, {3}, {21}}, false, -1,
                   {-1, -1, -1, -1, 0, 2, -1, -1}, {-1, -1, -1, -1, 1, -1, -1, 3},
                   {{2, 0}, {3, 1}, {0, 2}}},
        LayoutCase{"OneLineWithUpperSections", {{10}, {3, 500, true}, {21}, {20, 500, true}}, false, -1,
                   {1, 3, -1, -1, 0, 2, -1, -1}, {-1, -1, -1, -1, 1, -1, -1, 3},
                   {{3, 0}, {4, 0}, {0, 1}, {0, 2}}},
        LayoutCase{"SideBySide", {{10, 500, true}, {21, 500, true}, {22, 900}, {3}, {21}}, false, 2,
                   {0, 1, -1, -1, -1, -1, 2, 4}, {1, 2, 0, 0, 0, 0, 3, 5},
                   {{2, 0}, {0, 1}, {4, 0}, {5, 3}, {0, 4}}},
        LayoutCase{"Stacked", {{10, 500, true}, {21, 500, true}, {22, 900}, {3}, {21}}, true, 2,
                   {0, 1, -1, -1, -1, -1, 2, 4}, {1, 2, 0, 1, -1, 0, 3, 5},
                   {{2, 0}, {0, 1}, {4, 0}, {5, 3}, {0, 4}}},
        LayoutCase{"TwoSplitsTheLaterWins", {{8, 900}, {10}, {23, 900}, {21}}, false, 2,
                   {-1, -1, -1, -1, 0, 1, 2, 3}, {0, 0, 0, 0, 1, 2, 3, 4},
                   {{2, 0}, {3, 1}, {4, 2}, {0, 3}}}),
    [](const ::testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

class SectionList : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.Velgas = 2.5;
        unit.VelgasRip = 2.0;
        unit.Portata = 10000;
        unit.Portatarip = 8000;
        unit.Alt1 = 900;
        unit.Alt1Rip = 800;
        unit.Altezza = 1000;
        unit.AltezzaRip = 950;
        unit.Base = 1200;
        unit.Baserip = 1100;
        unit.Base1 = 1100;
        unit.Base1Rip = 1000;
    }
    CBaseSect *Add(int type, bool upper = false, int length = 500)
    {
        CBaseSect *s = AddTestSection(unit, type, -1, length);
        s->SetUpperLevel(upper);
        return s;
    }

    ScopedTestSections sections;
    COffer unit;
};

TEST_F(SectionList, EmptyUnit)
{
    for (int i : {-2, -1, 0, 1})
        EXPECT_EQ(unit.GetSection(i), nullptr);
    EXPECT_EQ(unit.GetAirLineValue(2, 3), 10000); // line 1
    EXPECT_EQ(unit.GetFirstLowerPos(), 1);
    EXPECT_EQ(unit.GetAirLineValue(9, 99), 0.0); // kinds 1-7 only
}

TEST_F(SectionList, IndexAccessAndSlots)
{
    CBaseSect *a = Add(10);
    Add(3);
    CBaseSect *c = Add(21);
    EXPECT_EQ(unit.GetSection(-1), c);
    EXPECT_EQ(unit.GetSection(-2), a);
    EXPECT_EQ(unit.GetSection(3), nullptr);
    EXPECT_EQ(unit.GetSection(-3), nullptr);
    // A swap, as moving sections does it: one out, the other in its place.
    std::unique_ptr<CBaseSect> taken = unit.SetSectionAt(2, nullptr);
    EXPECT_EQ(taken.get(), c);
    taken = unit.SetSectionAt(0, std::move(taken));
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(unit.SetSectionAt(2, std::move(taken)), nullptr);
    EXPECT_EQ(unit.GetSection(0), c);
    EXPECT_EQ(c->GetPosition(), 1);
    EXPECT_EQ(a->GetPosition(), 3);
    auto outside = std::make_unique<TestSection>(10);
    CBaseSect *kept = outside.get();
    EXPECT_EQ(unit.SetSectionAt(5, std::move(outside)).get(), kept); // outside: handed back
    EXPECT_EQ(unit.GetSection(2), a);
}

TEST_F(SectionList, AirLineValuesWithARotarySplit)
{
    Add(10, true); // 1: upper before the split
    Add(10);       // 2: lower before
    Add(23, false, 900); // 3: the split
    Add(21, true); // 4: upper after
    Add(3);        // 5: lower after
    unit.UpdateSectionLayout(false);
    ASSERT_EQ(unit.PosRipresa, 2);

    struct Case {
        int position;
        bool stacked;
        int line; // 0 line 1, 1 line 2
    };
    const Case cases[] = {
        {99, false, 0}, {-1, false, 1}, {-2, false, 1},
        {1, false, 1}, // upper before a rotary split: line 2
        {2, false, 0}, // lower before a rotary split, side by side: line 1
        {2, true, 1},  // ... stacked: line 2
        {3, false, 0}, // the split section lies after PosRipresa
        {4, false, 1}, {5, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " stacked " << c.stacked);
        unit.Verticale = c.stacked ? 1 : 0;
        const bool two = c.line == 1;
        EXPECT_EQ(unit.GetAirLineValue(7, c.position), double(c.line));
        EXPECT_EQ(unit.GetAirVelocityAt(c.position), two ? 2.0 : 2.5);
        EXPECT_EQ(unit.GetAirflowAt(c.position), two ? 8000 : 10000);
        EXPECT_EQ(unit.GetFaceHeightAt(c.position), two ? 800 : 900);
        EXPECT_EQ(unit.GetWidthAt(c.position), two ? 1100 : 1200);
        EXPECT_EQ(unit.GetFaceWidthAt(c.position), two ? 1000 : 1100);
        EXPECT_EQ(unit.GetAirLineValue(4, c.position), two ? 950 : 1000);
    }
    // Side by side with a split the height is the larger of the two lines.
    unit.Verticale = 0;
    unit.AltezzaRip = 1300;
    EXPECT_EQ(unit.GetHeightAt(5), 1300);
    unit.Verticale = 1;
    EXPECT_EQ(unit.GetHeightAt(5), 1000);
    EXPECT_EQ(unit.GetAirflowAt(6), 0); // no section there
}

TEST_F(SectionList, PlateSplitAndNoSplitLines)
{
    Add(10, true);
    Add(10);
    Add(22, false, 900);
    unit.UpdateSectionLayout(false);
    EXPECT_EQ(unit.GetAirLineValue(7, 1), 0.0); // upper before a plate split: line 1
    EXPECT_EQ(unit.GetAirLineValue(7, 2), 1.0); // lower before: line 2
    // Without a split the upper flag alone decides.
    unit.RemoveSectionAt(2);
    unit.OnSectionRemoved(2, true);
    ASSERT_EQ(unit.PosRipresa, -1);
    EXPECT_EQ(unit.GetSection(unit.PosRipresa), unit.GetSection(1)); // the last section
    EXPECT_EQ(unit.GetAirLineValue(7, 1), 1.0);
    EXPECT_EQ(unit.GetAirLineValue(7, 2), 0.0);
}

TEST_F(SectionList, FlowsAreStoredByLine)
{
    unit.SetAirflowAt(12000, 99);
    EXPECT_EQ(unit.Portata, 12000);
    EXPECT_EQ(unit.m_nPortataPrev, 10000);
    EXPECT_EQ(unit.m_nPortataripPrev, 8000);
    unit.SetAirflowAt(7000, -2);
    EXPECT_EQ(unit.Portatarip, 7000);
    EXPECT_EQ(unit.Portata, 12000);
}

TEST_F(SectionList, EmbeddedDampersAndLinkedBoxesCarryTheParentPositionMinusOne)
{
    Add(10);
    auto *plate = dynamic_cast<TestPlateRecovery *>(Add(22, false, 900));
    auto *box = dynamic_cast<TestMixingBox *>(Add(8, false, 900));
    ASSERT_TRUE(plate && box);
    unit.UpdateSectionLayout(false);
    for (CBaseSect *damper : plate->Dampers())
        EXPECT_EQ(damper->GetPosition(), 1);
    EXPECT_EQ(box->m_pLinkedBox1->GetPosition(), 2);
    EXPECT_EQ(box->m_pLinkedBox2->GetPosition(), 2);
    EXPECT_EQ(unit.PosRipresa, 2);
}

TEST_F(SectionList, UpstreamFan)
{
    Add(21);
    Add(24);
    Add(25);
    Add(10);
    Add(3);
    unit.UpdateSectionLayout(false);
    EXPECT_EQ(unit.GetUpstreamFan(4), unit.GetSection(0)); // over the plenum and the joint
    EXPECT_EQ(unit.GetUpstreamFan(5), nullptr);           // the filter ends the walk
    EXPECT_EQ(unit.GetUpstreamFan(1), nullptr);
    EXPECT_EQ(unit.GetUpstreamFan(9), nullptr);
}

class LineEndMarker : public SectionList {
protected:
    TestFan *Fan(bool lineEnd, bool upper = false)
    {
        auto *fan = dynamic_cast<TestFan *>(Add(21, upper));
        fan->m_bLineEnd = lineEnd ? 1 : 0;
        return fan;
    }
    CBaseSect *Plenum16(int accessory228)
    {
        CBaseSect *p = Add(16);
        p->m_mapAccessori.insert(228, Value(accessory228));
        return p;
    }
    void Locate()
    {
        unit.UpdateSectionLayout(false);
        unit.LocateLineEndMarker();
    }
};

TEST_F(LineEndMarker, FanBeforeARotarySplitServesTheReturnLine)
{
    TestFan *fan = Fan(true);
    Add(10);
    Add(23, false, 900);
    Add(3);
    Add(21);
    Locate();
    EXPECT_EQ(unit.m_nLineEndIndex, -1);
    EXPECT_EQ(fan->m_bReturnFan, 1);
}

TEST_F(LineEndMarker, FanAfterTheSplitEndsLineOne)
{
    Add(10);
    Add(23, false, 900);
    Fan(true);
    Add(3);
    Add(10);
    Add(20);
    Locate();
    EXPECT_EQ(unit.m_nLineEndIndex, 2);
    EXPECT_EQ(unit.m_bLineEndAtFan, 1);
    EXPECT_EQ(unit.m_bLineEndAtPlenum, 0);
}

TEST_F(LineEndMarker, PlenumTwoPlacesAfterTheFanMarksTheLineEndAtPlenum)
{
    Add(10);
    Add(23, false, 900);
    Fan(true);
    Add(24);                        // m + 1
    Plenum16(684);                  // m + 2
    Add(10);
    Add(20);
    Locate();
    EXPECT_EQ(unit.m_nLineEndIndex, 2);
    EXPECT_EQ(unit.m_bLineEndAtPlenum, 1);
    unit.Verticale = 1; // not in a stacked unit
    unit.LocateLineEndMarker();
    EXPECT_EQ(unit.m_bLineEndAtPlenum, 0);
}

TEST_F(LineEndMarker, MarkerDroppedOrNeverSet)
{
    struct Case {
        const char *name;
        std::vector<int> types; // 21* is the fan with its line-end flag
        int expected;
    };
    const Case cases[] = {
        {"fan in last place", {10, 23, 3, 10, -21}, -1},
        {"fan at count - 2", {10, 23, 10, -21, 3}, -1},
        {"fan without its flag", {10, 23, 21, 3, 10, 20}, -1},
        {"plenum 686", {10, 3, 16, 21, 10}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit.DeleteAllSections();
        for (int t : c.types) {
            if (t == -21)
                Fan(true);
            else if (t == 16)
                Plenum16(686);
            else
                Add(t, false, t == 23 ? 900 : 500);
        }
        Locate();
        EXPECT_EQ(unit.m_nLineEndIndex, c.expected);
        EXPECT_EQ(unit.m_bLineEndAtPlenum, c.expected != -1);
    }
}

TEST_F(SectionList, LineFlags)
{
    CBaseSect *a = Add(10, true);
    CBaseSect *b = Add(10);
    CBaseSect *split = Add(22, false, 900);
    CBaseSect *d = Add(3);
    unit.UpdateSectionLayout(false);
    for (std::uint8_t line : {0, 1})
        unit.MarkUpperLevelSections(line);
    EXPECT_EQ(a->m_nLine, 0); // upper before a plate split: line 1
    EXPECT_EQ(b->m_nLine, 1);
    EXPECT_EQ(b->m_bLineFlag, 1);
    EXPECT_EQ(d->m_nLine, 0);
    EXPECT_EQ(split->m_nLine, 0);
    EXPECT_EQ(split->m_bLineFlag, 1);
    // Without a split and without upper sections every section takes the argument.
    unit.RemoveSectionAt(2);
    unit.OnSectionRemoved(2, true);
    a->SetUpperLevel(false);
    unit.UpdateSectionLayout(false);
    unit.MarkUpperLevelSections(1);
    EXPECT_EQ(a->m_nLine, 1);
    EXPECT_EQ(a->m_bLineFlag, 0);
}

TEST_F(SectionList, RemovingTheSplitDropsTheReturnLineAndRecalculates)
{
    unit.IDMacchina = 7;
    Add(10);
    Add(22, false, 900);
    CBaseSect *coil = Add(3);
    unit.NumeroMacchinaRip = 4;
    unit.IDAhuRip = 8;
    unit.Verticale = 1;
    unit.UpdateSectionLayout(false);
    EXPECT_TRUE(unit.OnSectionRemoved(1, false)); // not removed: nothing
    EXPECT_EQ(unit.PosRipresa, 1);
    unit.RemoveSectionAt(1);
    EXPECT_EQ(coil->GetPosition(), 3); // not renumbered by the removal itself
    unit.OnSectionRemoved(1, true);
    EXPECT_EQ(unit.PosRipresa, -1);
    EXPECT_EQ(unit.IDAhuRip, -1);
    EXPECT_EQ(unit.NumeroMacchinaRip, -1);
    EXPECT_EQ(unit.Verticale, 0);
    EXPECT_EQ(unit.Portatarip, 0);
    EXPECT_EQ(unit.Baserip, 0);
    EXPECT_EQ(coil->GetPosition(), 2);
    EXPECT_EQ(AnswersOf(*coil)->calculations, 1);
    EXPECT_EQ(AnswersOf(*coil)->lastMachineId, 7);
}

TEST_F(SectionList, TreatmentAndDripTrays)
{
    struct Case {
        std::vector<int> types;
        int index;
        bool first, tray;
    };
    const Case cases[] = {
        {{10, 3, 4}, 1, true, true},   // a cooling coil is wet
        {{10, 3, 4}, 2, false, true},  // heating coil after a wet coil
        {{10, 4, 10}, 1, true, false}, // heating coil between filters
        {{3, 4, 2}, 1, false, false},  // both neighbours coils, one not wet
        {{17, 5, 18}, 1, false, true}, // both neighbours wet
        {{10, 10}, 0, false, false},   // not a coil
        {{29, 2}, 1, false, false},    // a run-around coil counts as a coil before
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        unit.DeleteAllSections();
        for (int t : c.types)
            Add(t);
        unit.UpdateSectionLayout(false);
        CBaseSect *s = unit.GetSection(c.index);
        EXPECT_EQ(unit.IsFirstTreatmentSection(s), c.first);
        EXPECT_EQ(unit.NeedsDripTray(s), c.tray);
    }
    EXPECT_FALSE(unit.IsFirstTreatmentSection(nullptr));
    EXPECT_FALSE(unit.NeedsDripTray(nullptr));
}

} // namespace
