// Hole patterns and the flat development of positions on a folded part.

#include "model/SectionRecords.h"
#include "pricing/HolePatterns.h"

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
