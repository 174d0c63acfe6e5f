// Weights and lengths are functions of a section's inputs: pricing a
// section again, through the unit's total or by its own price calculation
// alone (which the price sheet, the data sheets and the reports reach by
// their own roads), gives the same weight and length every time. The walk
// over the demo catalogue (zolva_catalogue_walk) checks whole units; this
// checks each kind of boxes, filters and the silencer on its own (its price
// the walk compares, through the price sheet that evaluates the parts first).

#include "DemoSections.h"
#include "pricing/SectionPriceItems.h"

#include "model/SectionFactory.h"
#include "sections/silencers/Silenziatore.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

std::unique_ptr<CBaseSect> CreateSilencer(int) { return std::make_unique<CSilenziatore>(); }

struct FiguresHold : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(demo.open());
        SetSectionCreator(SECT_SILENCER, &CreateSilencer);
    }
    DemoSections demo;
};

} // namespace

TEST_F(FiguresHold, PricingAgainNeverAddsWeightOrLength)
{
    const int kinds[] = {SECT_MIXING_BOX_1, SECT_MIXING_BOX_2, SECT_MIXING_BOX_3, SECT_CARBON_FILTER, SECT_CELL_FILTER,
                         SECT_BAG_FILTER, SECT_CELL_BAG_FILTER, SECT_ABSOLUTE_FILTER, SECT_SILENCER};
    for (int type : kinds) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        demo.unit->DeleteAllSections();
        CBaseSect *s = demo.Add(type);
        ASSERT_NE(s, nullptr);
        demo.Recalculate();
        ASSERT_TRUE(s->IsCalculated());
        ASSERT_FALSE(zolva::pricing::PricingOf(*s)->GetTotalPrice() < COleCurrency());
        const double weight = s->GetWeight();
        const int length = s->GetLength();
        for (int k = 0; k < 4; ++k) {
            zolva::pricing::PricingOf(*s)->CalcPrice(); // the section's own price calculation, alone
            EXPECT_DOUBLE_EQ(s->GetWeight(), weight) << "after " << k + 1 << " own calculations";
            EXPECT_EQ(s->GetLength(), length);
        }
        for (int k = 0; k < 4; ++k) {
            zolva::pricing::PricingOf(*s)->GetTotalPrice();
            EXPECT_DOUBLE_EQ(s->GetWeight(), weight) << "after " << k + 2 << " pricings";
            EXPECT_EQ(s->GetLength(), length);
        }
    }
}

// The palette offers what the demo's sizes can calculate: never the rotary
// filter (its availability starts at machine 6, the demo's largest is 5),
// nor the multizone section; the compact execution neither the carbon
// filter nor the nozzle humidifier, its sizes with a size option none of the
// sections that option excludes.
TEST(Palette, OffersOnlyWhatTheUnitCanTake)
{
    for (int execution : {0, 2, 3, 4})
        for (bool option : {false, true}) {
            EXPECT_FALSE(IsOfferedInPalette(SECT_ROTARY_FILTER, execution, option));
            EXPECT_FALSE(IsOfferedInPalette(SECT_MULTIZONE, execution, option));
            EXPECT_FALSE(IsOfferedInPalette(SECT_DAMPER, execution, option)); // never listed
            EXPECT_TRUE(IsOfferedInPalette(SECT_SILENCER, execution, option));
            EXPECT_TRUE(IsOfferedInPalette(SECT_MIXING_BOX_2, execution, option));
        }
    EXPECT_TRUE(IsOfferedInPalette(SECT_CARBON_FILTER, 0, false));
    EXPECT_FALSE(IsOfferedInPalette(SECT_CARBON_FILTER, 3, false));
    EXPECT_FALSE(IsOfferedInPalette(SECT_NOZZLE_HUMIDIFIER, 3, false));
    for (int type : {SECT_CONDENSER_COIL, SECT_ABSOLUTE_FILTER, SECT_MIXING_BOX_3, SECT_PLATE_RECOVERY,
                     SECT_ROTARY_RECOVERY, SECT_PACK_HUMIDIFIER}) {
        EXPECT_TRUE(IsOfferedInPalette(type, 3, false)) << type;
        EXPECT_FALSE(IsOfferedInPalette(type, 3, true)) << type;
        EXPECT_TRUE(IsOfferedInPalette(type, 0, true)) << type; // the option belongs to the compact sizes
    }
}
