// The attenuation lookup and the rule for where a casing module may end.

#include "db/CachedTables.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// Rows of the attenuation table for one test: code, eight bands, one more.
class AttenuationRows {
public:
    AttenuationRows() : m_saved(CatalogueBlocks().m_dAttenuazioni) { CatalogueBlocks().m_dAttenuazioni.fill(0.0); }
    ~AttenuationRows() { CatalogueBlocks().m_dAttenuazioni = m_saved; }
    void Row(int index, double code, std::array<double, 8> bands)
    {
        CatalogueBlocks().m_dAttenuazioni[size_t(index * 10)] = code;
        for (size_t b = 0; b < 8; ++b)
            CatalogueBlocks().m_dAttenuazioni[size_t(index * 10) + 1 + b] = bands[b];
        CatalogueBlocks().m_dAttenuazioni[size_t(index * 10) + 9] = 99.0; // never read
    }

private:
    std::array<double, 570> m_saved;
};

} // namespace

TEST(Attenuation, RowByCodeSetOrAdded)
{
    AttenuationRows rows;
    rows.Row(0, 101, {1, 2, 3, 4, 5, 6, 7, 8});
    rows.Row(56, 210, {10, 10, 10, 10, 10, 10, 10, 11}); // the last of the 57 rows
    TestSection s(SECT_SILENCER);
    s.m_dAttenuation.fill(0.5);
    zolva::pricing::LoadAttenuation(s, 999, false); // no such row: unchanged
    EXPECT_EQ(s.m_dAttenuation, (std::array<double, 8>{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}));
    zolva::pricing::LoadAttenuation(s, 101, false);
    EXPECT_EQ(s.m_dAttenuation, (std::array<double, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    zolva::pricing::LoadAttenuation(s, 210, true);
    zolva::pricing::LoadAttenuation(s, 210, true); // twice: twice the row
    EXPECT_EQ(s.m_dAttenuation, (std::array<double, 8>{21, 22, 23, 24, 25, 26, 27, 30}));
}

namespace {

class ModuleBreak : public ::testing::Test {
protected:
    CBaseSect *Add(int type, int length, bool upper = false)
    {
        CBaseSect *s = AddTestSection(unit, type, -1, length);
        s->SetUpperLevel(upper);
        s->Calculate(5);
        unit.UpdateSectionLayout(false);
        return s;
    }

    ScopedTestSections sections;
    COffer unit;
};

} // namespace

TEST_F(ModuleBreak, BeforeRecoveriesBoxesFansAndSilencers)
{
    unit.MaxModuleLength = 3000;
    struct Case {
        const char *name;
        int thisType, nextType;
        bool vertical, returnFan;
        double moduleLength;
        int level;
        bool expected;
    };
    const Case cases[] = {
        {"before a plate recovery", 10, 22, false, false, 100, 1, true},
        {"before a rotary recovery", 10, 23, false, false, 100, 1, true},
        {"before a three-damper box of a vertical unit", 10, 8, true, false, 100, 1, true},
        {"before a three-damper box side by side", 10, 8, false, false, 100, 3, false},
        {"before a supply fan, module too long", 10, 21, false, false, 3001, 1, true},
        {"before a supply fan, module not too long", 10, 21, false, false, 3000, 3, false},
        {"before a return fan at level 1", 10, 21, false, true, 3001, 1, false},
        {"before a return fan at level 2", 10, 21, false, true, 3001, 2, true},
        {"before a silencer at level 3", 10, 20, false, false, 3001, 3, true},
        {"before a silencer at level 2", 10, 20, false, false, 3001, 2, false},
        {"after a one-damper box before a silencer", 6, 20, false, false, 3001, 3, false},
        {"before a coil", 10, 3, false, false, 9000, 9, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit.DeleteAllSections();
        unit.Verticale = c.vertical ? 1 : 0;
        CBaseSect *s = Add(c.thisType, 500);
        CBaseSect *next = Add(c.nextType, 500);
        if (auto *fan = dynamic_cast<CVentMandata *>(next))
            fan->m_bReturnFan = c.returnFan ? 1 : 0;
        EXPECT_EQ(s->CanEndModuleAfter(c.moduleLength, c.level), c.expected);
    }
}

TEST_F(ModuleBreak, LongSectionsPlenumsSplitAndLineEnd)
{
    unit.MaxModuleLength = 3000;
    CBaseSect *filter = Add(SECT_CELL_FILTER, 600);
    Add(SECT_PLENUM_2, 0); // passed over: the fan after it counts
    Add(SECT_FAN, 900);
    EXPECT_TRUE(filter->CanEndModuleAfter(3001, 1));
    CBaseSect *last = unit.GetSection(-1);
    EXPECT_FALSE(last->CanEndModuleAfter(9000, 9)); // the last of its level never

    // 2280 mm or more: before anything but a junction, whatever the module.
    unit.DeleteAllSections();
    CBaseSect *longCoil = Add(SECT_COOLING_COIL, 2280);
    Add(SECT_CELL_FILTER, 500);
    EXPECT_TRUE(longCoil->CanEndModuleAfter(0, 1));
    unit.DeleteAllSections();
    longCoil = Add(SECT_COOLING_COIL, 2280);
    Add(SECT_JOINT, 90);
    EXPECT_FALSE(longCoil->CanEndModuleAfter(0, 1));
    unit.DeleteAllSections();
    CBaseSect *shortCoil = Add(SECT_COOLING_COIL, 2279);
    Add(SECT_CELL_FILTER, 500);
    EXPECT_FALSE(shortCoil->CanEndModuleAfter(0, 1));

    // An upper section at the split, its next after it: never, not even when long.
    unit.DeleteAllSections();
    CBaseSect *upper = Add(SECT_CELL_FILTER, 2400, true);
    Add(SECT_PLATE_RECOVERY, 1000);
    Add(SECT_FAN, 900, true);
    ASSERT_EQ(unit.PosRipresa, 1);
    EXPECT_FALSE(upper->CanEndModuleAfter(9000, 9));

    // Without a module limit no module counts as too long.
    unit.DeleteAllSections();
    unit.MaxModuleLength = -1;
    filter = Add(SECT_CELL_FILTER, 600);
    Add(SECT_FAN, 900);
    EXPECT_FALSE(filter->CanEndModuleAfter(9000, 9));
}
