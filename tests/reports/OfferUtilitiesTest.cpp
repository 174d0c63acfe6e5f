/*
 * Checks the questions a print asks of an offer: where air enters and leaves, where bypasses and
 * probes sit along the supply and return lines, how an airflow is converted, and how calculated
 * flags are cleared. The line tests fill a print order by hand with sections added to a real
 * offer, so expected answers are the positions of those sections. ScopedTestSections is in place
 * before sections are added.
 */
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "model/SectionTypes.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

namespace {

// The section lists of the order are filled by each test, not built from the offer. The offer
// supplies the section positions and PosRipresa.
class LineVariables : public ::testing::Test {
protected:
    // A section that cannot be created is reported and returned as null instead of being
    // calculated, so the test goes on to its own use of the pointer.
    CBaseSect *Add(int type, int length = 500)
    {
        CBaseSect *s = zolva::test::AddTestSection(offer, type, -1, length);
        EXPECT_NE(s, nullptr);
        if (s)
            s->Calculate(1); // an uncalculated section has no length
        return s;
    }
    zolva::test::ScopedTestSections sections;
    COffer offer;
    zolva::model::PrintOrder order;
};

} // namespace

TEST_F(LineVariables, AirOpeningsPassOverZeroLengthPlenums)
{
    EXPECT_EQ(order.AirOpening(offer, 1), 0); // an empty unit
    CBaseSect *plenum = Add(SECT_PLENUM, 0);
    CBaseSect *filter = Add(SECT_CELL_FILTER);
    CBaseSect *fan = Add(SECT_FAN);
    CBaseSect *endPlenum = Add(SECT_PLENUM_2, 0);
    ASSERT_EQ(plenum->GetLength(), 0);
    // A value of -1 means that the unit has no split; a position from 0 up would bring the return
    // line into play, as the 1 further down does.
    offer.PosRipresa = -1;
    order.supplySections = {plenum, filter, fan, endPlenum};
    order.returnSections.clear();
    struct Case {
        int kind;
        CBaseSect *section;
    };
    // Without a split the supply line gives every answer.
    for (const Case &c : {Case{1, filter}, Case{2, filter}, Case{3, fan}, Case{4, fan}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(order.AirOpening(offer, c.kind), c.section->GetPosition());
    }
    // A line of one zero-length plenum answers that plenum.
    order.supplySections = {endPlenum};
    EXPECT_EQ(order.AirOpening(offer, 3), endPlenum->GetPosition());
    // With a split the return line answers kinds 2 and 4; an empty one none.
    offer.PosRipresa = 1;
    order.supplySections = {filter, fan};
    // Kind 2 now looks at the return line, still empty, and gets -1 instead of falling back to the
    // supply line.
    EXPECT_EQ(order.AirOpening(offer, 2), -1);
    order.returnSections = {fan};
    EXPECT_EQ(order.AirOpening(offer, 4), fan->GetPosition());
}

TEST_F(LineVariables, BypassesAndProbesAlongTheLines)
{
    CBaseSect *box = Add(SECT_MIXING_BOX_3);
    CBaseSect *filter = Add(SECT_CELL_FILTER);
    CBaseSect *cooling = Add(SECT_COOLING_COIL);
    CBaseSect *heating = Add(SECT_HEATING_COIL);
    CBaseSect *pack = Add(SECT_PACK_HUMIDIFIER);
    CBaseSect *fan = Add(SECT_FAN);
    CBaseSect *pair = Add(SECT_RECOVERY_COIL);
    order.supplySections = {box, filter, cooling, heating, pack, fan};
    // The filter and the fan stand in both lists, while the recovery coil is on the return line
    // alone and is still found, as the answer to kind 2.
    order.returnSections = {filter, pair, fan};
    struct Case {
        int kind;
        int position;
    };
    for (const Case &c : {Case{1, box->GetPosition()}, Case{5, cooling->GetPosition()}, Case{3, pack->GetPosition()},
                          Case{7, pack->GetPosition()}, Case{2, pair->GetPosition()}, Case{8, -1}, Case{9, -1}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(order.Bypass(c.kind), c.position);
    }
    // Temperature points: the split box, two coils and the pack humidifier;
    // coil points the coils; humidity points the humidifier.
    for (const Case &c : {Case{1, 4}, Case{2, 2}, Case{3, 1}, Case{4, 1}, Case{5, 1}, Case{6, 0}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(order.Probes(c.kind), c.position);
    }
}

TEST(OfferUtilities, AirflowUnitsAndCalculatedFlags)
{
    COffer offer;
    struct Case {
        int source, target;
        double value, converted;
        int decimals;
        QString text;
    };
    for (const Case &c : {Case{-1, -1, 1234.4, 1234.0, 0, QStringLiteral("m3/h")},
                          Case{8, 3, 999.6, 1000.0, 0, QStringLiteral("m3/h")}, Case{0, 8, 1000.0, 0.0, 0, QString()},
                          Case{8, 8, 0.0, 0.0, 0, QString()}, Case{8, 8, -5.0, 0.0, 0, QString()}}) {
        SCOPED_TRACE(c.value);
        // Both outputs start at -1, a value no case expects, so an output left unwritten is
        // noticed. The cases show rounding to whole numbers, 1234.4 to 1234 and 999.6 to 1000, and
        // that a source of 0 with target 8, or an airflow of zero or less, gives 0 with an empty
        // unit text.
        double converted = -1.0;
        int decimals = -1;
        EXPECT_EQ(offer.ConvertAirflowUnits(c.source, c.target, c.value, converted, decimals), c.text);
        EXPECT_DOUBLE_EQ(converted, c.converted);
        EXPECT_EQ(decimals, c.decimals);
    }
    EXPECT_EQ(offer.GetCostingVariant(), 1);
    EXPECT_TRUE(offer.GetExportFolder().isEmpty());

    offer.ClearCalculatedFlags(); // no sections: nothing to do
    zolva::test::ScopedTestSections sections;
    for (int type : {SECT_CELL_FILTER, SECT_FAN}) {
        CBaseSect *s = zolva::test::AddTestSection(offer, type);
        ASSERT_NE(s, nullptr);
        s->Calculate(1);
        // Without this the later checks would pass on sections that had never been calculated.
        ASSERT_TRUE(s->IsCalculated());
    }
    offer.ClearCalculatedFlags();
    EXPECT_FALSE(offer.GetSection(0)->IsCalculated());
    EXPECT_FALSE(offer.GetSection(1)->IsCalculated());
}
