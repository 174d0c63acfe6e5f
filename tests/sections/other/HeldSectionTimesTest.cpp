// A section's production minutes count the sections it holds: a two-damper
// box its linked box (and records the sum as its own), a heat recovery its
// three dampers (its own record stays its own).

#include "DemoSections.h"

#include "model/SectionFactory.h"
#include "model/SectionKinds.h"
#include "pricing/OperationTimes.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// One labour record of `minutes`, nothing else timed.
void TimeOnly(CBaseSect &s, double minutes)
{
    tempi t;
    t.m_strFormula = QString::number(minutes);
    s.m_arrLabourTimes = {t};
    s.m_arrSheetParts.clear();
    for (auto it = s.m_mapAccessori.begin(); it != s.m_mapAccessori.end(); ++it)
        it->m_strTempo.clear();
}

struct HeldSectionTimes : ::testing::Test {
    void SetUp() override
    {
        ResetSectionCreators(); // the program's kinds
        ASSERT_TRUE(demo.open());
    }
    DemoSections demo;
};

} // namespace

TEST_F(HeldSectionTimes, ABoxCountsItsLinkedBoxAndARecoveryItsDampers)
{
    CBaseSect *box = demo.unit->AddSection(SECT_MIXING_BOX_2, -1);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->AsMixingBox(), nullptr);
    CBaseSect *linked = box->AsMixingBox()->LinkedBox(0);
    ASSERT_NE(linked, nullptr);
    TimeOnly(*box, 7);
    TimeOnly(*linked, 5);
    EXPECT_DOUBLE_EQ(zolva::pricing::CalcOperationTimes(*box), 12.0);
    EXPECT_DOUBLE_EQ(box->m_dProductionMinutes, 12.0);
    EXPECT_DOUBLE_EQ(linked->m_dProductionMinutes, 5.0);

    CBaseSect *recovery = demo.unit->AddSection(SECT_PLATE_RECOVERY, -1);
    ASSERT_NE(recovery, nullptr);
    ASSERT_NE(recovery->AsRecovery(), nullptr);
    TimeOnly(*recovery, 20);
    double dampers = 0.0;
    for (CBaseSect *damper : recovery->AsRecovery()->Dampers()) {
        ASSERT_NE(damper, nullptr);
        dampers += 3;
        TimeOnly(*damper, 3);
    }
    EXPECT_DOUBLE_EQ(zolva::pricing::CalcOperationTimes(*recovery), 20.0 + dampers);
    EXPECT_DOUBLE_EQ(recovery->m_dProductionMinutes, 20.0);
}
