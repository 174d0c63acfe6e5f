// The outdoor and exhaust flows of a rotary and a plate heat recovery
// follow the unit's air lines unless the user typed others for the size.

#include "../other/DemoSections.h"

#include "model/Offer.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

using namespace zolva::test;

namespace {

class RecoveryFlows : public testing::TestWithParam<int> {
protected:
    std::unique_ptr<CRecuperatoreSect> Make() const
    {
        if (GetParam() == SECT_ROTARY_RECOVERY)
            return std::make_unique<CRecupRotativoSect>();
        return std::make_unique<CRecupStaticoSect>();
    }
    // The kind calculated first in a unit of the demo catalogue.
    std::unique_ptr<CRecuperatoreSect> Calculated(DemoSections &demo) const
    {
        if (!demo.open())
            return nullptr;
        demo.SetSize(3, 5000);
        auto section = Make();
        section->SetOffer(demo.unit.get());
        section->SetPosition(1);
        section->Calculate(demo.unit->IDMacchina);
        return section;
    }
};

} // namespace

TEST_P(RecoveryFlows, FollowTheUnitUnlessTypedForTheSize)
{
    struct Case {
        const char *what;
        std::function<void(COffer &, CRecuperatoreSect &)> set;
        bool follows;
    };
    const Case cases[] = {
        {"typed for this size", [](COffer &, CRecuperatoreSect &) {}, false},
        {"not set", [](COffer &, CRecuperatoreSect &s) { s.m_dPortEsterna = s.m_dPortEspulsa = 0; }, true},
        {"still the unit's previous",
         [](COffer &u, CRecuperatoreSect &) { u.m_nPortataPrev = u.m_nPortataripPrev = 3700; }, true},
        {"calculated last for another size", [](COffer &, CRecuperatoreSect &s) { s.m_nLastMachineId = -1; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DemoSections demo;
        auto section = Calculated(demo);
        ASSERT_TRUE(section);
        COffer &unit = *demo.unit;
        ASSERT_EQ(section->m_dPortEsterna, unit.GetAirflowAt(99));
        ASSERT_EQ(section->m_dPortEspulsa, unit.GetAirflowAt(-1));
        section->m_dPortEsterna = section->m_dPortEspulsa = 3700;
        c.set(unit, *section);
        section->Calculate(unit.IDMacchina);
        EXPECT_EQ(section->m_dPortEsterna, c.follows ? unit.GetAirflowAt(99) : 3700);
        EXPECT_EQ(section->m_dPortEspulsa, c.follows ? unit.GetAirflowAt(-1) : 3700);
    }
}

// The price sheet loads the attenuation at every run: a second load gives
// the first one's figures, whether or not the kind's code has a row.
TEST_P(RecoveryFlows, AttenuationLoadedAgainStaysTheSame)
{
    DemoSections demo;
    auto section = Calculated(demo);
    ASSERT_TRUE(section);
    section->LoadAttenuation(double(GetParam()), false);
    const std::array<double, 8> first = section->m_dAttenuation;
    EXPECT_GT(first[3], 0.0) << "the dampers add their share";
    section->LoadAttenuation(double(GetParam()), false);
    EXPECT_EQ(section->m_dAttenuation, first);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecoveryFlows, testing::Values(SECT_ROTARY_RECOVERY, SECT_PLATE_RECOVERY));
