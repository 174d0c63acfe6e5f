// Hole patterns and the flat development of positions on a folded part.

#include "model/Offer.h"
#include "model/SectionRecords.h"
#include "platform/Messages.h"
#include "pricing/HolePatterns.h"
#include "support/TestSections.h"

#include "PricedUnit.h"

#include <gtest/gtest.h>

using zolva::pricing::GetDevelopedPosition;

namespace {
CQuotaLamiera Part(std::initializer_list<std::pair<size_t, double>> values)
{
    CQuotaLamiera p;
    p.m_arrValues.assign(26, 0.0);
    for (const auto &[k, v] : values)
        p.m_arrValues[k] = v;
    return p;
}
} // namespace

TEST(DevelopedPosition, ByFoldKind)
{
    // Base 1000 x 600; flanges 20 and 15 along x, 30 along y (value 6); 0.6 mm per fold.
    const CQuotaLamiera part = Part({{0, 1000}, {1, 600}, {2, 20}, {3, 15}, {6, 30}, {8, 25}, {15, 10}, {16, 5}});
    struct Case {
        double x, y;
        int xKind, yKind;
        double ex, ey;
    };
    const Case cases[] = {
        {50, 100, 0, 9, 50 + 35 - 1.2, 100},          // flanges 2 and 3 before the hole
        {50, 100, 1, 9, 50 + 1035 - 1.2, 100},        // and the base
        {50, 100, 2, 9, 50, 100},                     // nothing before it
        {50, 100, 3, 9, 50 + 1035 - 1.2, 100},        // flanges 4 and 5 absent
        {50, 100, 4, 9, 50 + 500, 100},               // half the base, flanges ignored
        {50, 100, 7, 0, 50, 100 - (600 - 10)},        // base less offset 15
        {50, 100, 9, 1, 50, 100 - 0.6},               // one flange (6) present, y above 0
        {50, 0, 9, 1, 50, 0},                         // y at 0: no allowance
        {50, 100, 9, 2, 50, 100 - (-30 + 0.6 + 10)},  // back over flange 6, offset 15 added
        {50, 100, 9, 3, 50, 100 - (25 + 600 - 0.6 - 5)},
        {10.00049, 20.0004, 2, 9, 10.0, 20.0},        // 3 decimals
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.xKind << "/" << c.yKind);
        const QPointF p = GetDevelopedPosition(c.x, c.y, c.xKind, c.yKind, 0.6, part);
        EXPECT_NEAR(p.x(), c.ex, 1e-9);
        EXPECT_NEAR(p.y(), c.ey, 1e-9);
    }
}

namespace {

// Patterns of the test, on a flat part 1000 x 600 of 1.2 mm zinc.
const char *const kPatterns =
    "INSERT INTO [FORI PER LAMIERE] (IDFORO, POSX, POSY, PASSO, DIAMETRO, DIREZIONE, NFORI, FINEX, FINEY, DIAMETRO1, "
    "CONDIZIONE, RIFX, RIFY) VALUES "
    "(901, '50', '0', '100', '6', 0, '0', '550', '0', '10', '', 2, 9),"
    "(902, '0', '0', '-100', '6', 0, '0', '450', '0', '0', NULL, 2, 9),"
    "(903, '0', '0', '-100', '6', 0, '0', '350', '0', '0', NULL, 2, 9),"
    "(904, '40', '0', '100', '5', 10, '0', '9999', '0', '0', '', 2, 9),"
    "(905, '25', '25', '0', '9', 0, '3', '0', '0', '0', '', 0, 9),"
    "(906, '25', '25', '0', '9', 0, '0', '0', '0', '0', '0', 0, 9),"
    "(907, '30', '30', '-100', '4', 1, '0', '30', '@ALT@-30', '0', '', 2, 9),"
    "(908, '0', '0', '0.1', '1', 0, '0', '0.3', '0', '0', '', 2, 9)";

class HolePatterns : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.open({{SECT_MULTIZONE, 600}}, QString::fromUtf8(kPatterns)));
        part = Part({{0, 1000}, {1, 600}});
        part.EditSpec().m_strMaterial = QStringLiteral("1");
        part.EditSpec().m_dThickness = 1.2;
    }
    double Figure(int id, const char *token)
    {
        return zolva::pricing::ApplyHolePatterns(*p.unit, id, QString::fromUtf8(token), &p.section(0), part);
    }

    zolva::platform::MessageRecorder boxes;
    zolva::test::PricedUnit p;
    CQuotaLamiera part;
};

} // namespace

TEST_F(HolePatterns, CountsAndPitches)
{
    struct Case {
        int id;
        double count, pitch;
    };
    const Case cases[] = {
        {901, 6, 100},       // 500 mm at a fixed 100 mm pitch
        {908, 4, 0.1},       // 0.3 / 0.1 falls just short of 3 in floating point: the tolerance gives 4
        {902, 6, 90},        // at most 100 mm over 450: n = 5 gaps, 6 holes
        {903, 5, 87.5},      // over 350: n = 4 gaps, 5 holes (never a gap above 100)
        {904, 5, 100},       // counted on half the base (1000), whatever the end
        {905, 3, 0},         // the count given
        // Along y to 1000 - 30 on the folded part, 370 on the flat sheet (less the base 600): 340 mm, n = 4.
        {907, 5, 85},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_DOUBLE_EQ(Figure(c.id, "@NFORI@"), c.count);
        EXPECT_DOUBLE_EQ(Figure(c.id, "@STEP@"), c.pitch);
    }
}

TEST_F(HolePatterns, PositionsDiametersAndFailures)
{
    EXPECT_DOUBLE_EQ(Figure(905, "@POSX@"), 25); // on the folded part, not developed
    EXPECT_DOUBLE_EQ(Figure(905, "@POSY@"), 25);
    EXPECT_DOUBLE_EQ(Figure(901, "@DIAM@"), 6);
    EXPECT_DOUBLE_EQ(Figure(901, "@DIAM1@"), 10);
    EXPECT_DOUBLE_EQ(Figure(901, "@STEP@ "), -998.0); // exact tokens only
    EXPECT_DOUBLE_EQ(Figure(906, "@NFORI@"), -1.0);   // the condition is 0: pattern off
    EXPECT_TRUE(boxes.texts().isEmpty());
    // A pattern without a row: no figures from nowhere, and the id named.
    EXPECT_DOUBLE_EQ(Figure(999, "@NFORI@"), -997.0);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains(QStringLiteral("999")));
}
