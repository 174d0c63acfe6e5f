/*
 * Checks the flat-size arithmetic for folded sheet parts with plain numbers, needing no database
 * or unit. The allowance for a thickness feeds the developed size, which in turn decides whether a
 * part is halved to fit the blank. The same allowance is also written as text into formulas in
 * place of the fold token.
 */
#include "pricing/SheetMetalGeometry.h"

#include "model/SectionRecords.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace zolva::pricing;

TEST(SheetMetalGeometry, TheFoldAllowanceStepsAtOneAndAHalfMillimetres)
{
    // Half the thickness up to and including 1.5, and 1 less than that above it: 1.51 / 2 - 1 =
    // -0.245, so the allowance can be negative.
    const struct {
        double thickness, allowance;
    } cases[] = {{1.0, 0.5}, {1.2, 0.6}, {1.5, 0.75}, {1.51, -0.245}, {2.0, 0.0}, {3.0, 0.5}, {0.0, 0.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(BendAllowance(c.thickness), c.allowance) << c.thickness;
}

TEST(SheetMetalGeometry, FlangesAddToTheBaseLessOneAllowanceEach)
{
    //                          x     y    fx1 fx2 fx3 fx4 fy1 fy2 fy3 fy4
    const SheetPartValues v{1000, 500, 20, 0, 30, 0, 15, 15, 0, 0};
    DevelopedSize d = Develop(v, 0, 0.6);
    // A zero flange is no fold and costs no allowance: two of the four count here, giving 1048.8.
    EXPECT_DOUBLE_EQ(d.x, 1000 + 20 + 30 - 2 * 0.6);
    EXPECT_DOUBLE_EQ(d.y, 500 + 30 - 2 * 0.6);
    d = Develop(v, 4, 0.6); // cut flat
    EXPECT_DOUBLE_EQ(d.x, 1000);
    EXPECT_DOUBLE_EQ(d.y, 500);
}

TEST(SheetMetalGeometry, SheetsLargerThanTheBlankAreHalvedOncePerDirection)
{
    const struct {
        double x, y, count;
        double xAfter, yAfter, countAfter;
    } cases[] = {
        {3000, 1500, 1, 1500, 750, 4},  // both ways: four pieces
        {7000, 500, 1, 3500, 500, 2},   // still above the blank after one halving
        {2990, 1470, 3, 2990, 1470, 3}, // the blank itself fits
        {1.0, 9000, 2, 1.0, 9000, 2},   // no developed length: no split at all
        {2000, 1471, 1, 2000, 735.5, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << 'x' << c.y);
        SheetPartValues v;
        v.assign(26, 0.0);
        v[0] = c.x;
        v[1] = c.y;
        v[14] = c.count;
        // The split rewrites v in place as well as returning the size; each halving doubles the
        // count, so 3000 x 1500 goes from 1 to 4.
        const DevelopedSize d = SplitToBlank(v, 0, 0.0);
        EXPECT_DOUBLE_EQ(v[0], c.xAfter);
        EXPECT_DOUBLE_EQ(v[1], c.yAfter);
        EXPECT_DOUBLE_EQ(v[14], c.countAfter);
        EXPECT_DOUBLE_EQ(d.x, c.xAfter);
        EXPECT_DOUBLE_EQ(d.y, c.yAfter);
    }
}

TEST(SheetMetalGeometry, TheFoldTokenIsReplacedEverywhere)
{
    QString f = QStringLiteral("@BASE@-2*@PG@+@PG@");
    ASSERT_TRUE(ReplaceFoldToken(f, 0.6));
    EXPECT_EQ(f, QStringLiteral("@BASE@-2*0.6+0.6"));
    f = QStringLiteral("100-@PG@");
    ASSERT_TRUE(ReplaceFoldToken(f, 0.0));
    EXPECT_EQ(f, QStringLiteral("100-0"));
    f = QStringLiteral("@PGX@+1"); // another name: left for the variables
    ASSERT_TRUE(ReplaceFoldToken(f, 0.6));
    EXPECT_EQ(f, QStringLiteral("@PGX@+1"));
    f = QStringLiteral("@PG@+@PG");
    // An unclosed token fails the call, yet the complete one before it has already been replaced.
    EXPECT_FALSE(ReplaceFoldToken(f, 0.75));
    EXPECT_EQ(f, QStringLiteral("0.75+@PG"));
}
