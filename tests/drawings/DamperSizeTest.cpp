// The one damper sizing of the sections: the searches by face kind, the
// fixed sizes of the per-size table and the placement on the face.

#include "db/CachedTables.h"
#include "model/Offer.h"
#include "support/TestSections.h"
#include "drawings/SectionDrawings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zolva::test;

namespace {

// A unit of execution type 0, series 1 with panel code 1 (panels 34 inner,
// 45 outer, allowance 50), one test section at position 2 of three, the
// aspect limit 4.0.
struct DamperSize : ::testing::Test {
    void SetUp() override
    {
        saved = CatalogueBlocks().m_dMoltPelva;
        CatalogueBlocks().m_dMoltPelva[12] = 4.0;
        unit.ESECUZIONE = 0;
        unit.Serie = 1;
        unit.SpessorePannelli = 1;
        unit.Base = 1500;
        unit.Altezza = 1000;
        unit.Portata = 10000;
        for (int i = 0; i < 3; ++i)
            AddTestSection(unit, SECT_CELL_FILTER, -1, 600);
        unit.UpdateSectionLayout(false);
        for (int i = 0; i < 3; ++i)
            unit.GetSection(i)->Calculate(5);
        host = unit.GetSection(1);
    }
    void TearDown() override { CatalogueBlocks().m_dMoltPelva = saved; }

    std::array<double, 33> saved{};
    ScopedTestSections sections;
    COffer unit;
    CBaseSect *host = nullptr;
};

} // namespace

TEST_F(DamperSize, SearchOfAFaceKind6StopsAtTheFirstPairWithinTheAspectLimitAndTheRoom)
{
    // 3600 m3/h at 2 m/s: 500 000 mm2. n = 1 gives 4550 (ratio 41), n = 2 2400,
    // n = 3 1600 (5.2), n = 4 1200 (2.9): the first within the limit and A.
    zolva::drawings::CalcDamperSize(*host, *host, 0, 6, 2.0, 2000, 1000, 3600.0, false, 1);
    const infoSection &d = host->m_infoSection;
    EXPECT_DOUBLE_EQ(d.m_dHeight, 410.0);
    EXPECT_DOUBLE_EQ(d.m_dWidth, 1200.0);
    EXPECT_EQ(d.m_strSize, QStringLiteral("410x1200"));
    EXPECT_EQ(d.m_nModules, 1);
    EXPECT_DOUBLE_EQ(d.m_dFlow, 3600.0);
    EXPECT_EQ(d.m_bSecondDamper, 0);

    // A room of 1000 mm refuses 1200: the search goes on to n = 5 (1000 x 510).
    zolva::drawings::CalcDamperSize(*host, *host, 0, 6, 2.0, 1000, 1000, 3600.0, false, 1);
    EXPECT_DOUBLE_EQ(d.m_dHeight, 510.0);
    EXPECT_DOUBLE_EQ(d.m_dWidth, 1000.0);
}

TEST_F(DamperSize, AnEndFaceDamperSpansTheUnit)
{
    // Execution type 3, inner width 1500 (1450 + the allowance): width 1390,
    // m = 359 is at least 310, so 410; 1390 / 410 is within 4.0.
    unit.ESECUZIONE = 3;
    unit.Base = 1450;
    zolva::drawings::CalcDamperSize(*host, *host, 0, 1, 2.0, 2000, 1000, 3600.0, false, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dWidth, 1390.0);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dHeight, 410.0);

    // A tighter limit adds 100 mm at a time: 1390 / 610 is within 2.5.
    CatalogueBlocks().m_dMoltPelva[12] = 2.5;
    zolva::drawings::CalcDamperSize(*host, *host, 0, 1, 2.0, 2000, 1000, 3600.0, false, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dHeight, 610.0);

    // Execution type 0: the inner width plus twice the panel difference,
    // 1500 - 68 + 50 - 22 = 1460.
    unit.ESECUZIONE = 0;
    unit.Base = 1500;
    zolva::drawings::CalcDamperSize(*host, *host, 0, 2, 2.0, 2000, 1000, 3600.0, false, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dWidth, 1460.0);
}

TEST_F(DamperSize, WidthAndModulesHaveTheirBounds)
{
    struct Case {
        const char *name;
        int face;
        int base;
        double flow, velocity;
        double width;
        int modules;
    };
    const Case cases[] = {
        {"tiny flow", 6, 1500, 10.0, 2.0, 100.0, 1},       // rounds to 0, kept at 100
        {"no velocity", 6, 1500, 3600.0, 0.0, 100.0, 1},   // nothing to size: the smallest damper
        {"blade length 2600", 1, 2640, 3600.0, 2.0, 2600.0, 1},
        {"blade length above 2600", 1, 2700, 3600.0, 2.0, 2660.0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit.Base = std::int16_t(c.base);
        zolva::drawings::CalcDamperSize(*host, *host, 0, c.face, c.velocity, 3000, 1000, c.flow, false, 1);
        EXPECT_DOUBLE_EQ(host->m_infoSection.m_dWidth, c.width);
        EXPECT_EQ(host->m_infoSection.m_nModules, c.modules);
        EXPECT_TRUE(std::isfinite(host->m_infoSection.m_dHeight));
        EXPECT_GE(host->m_infoSection.m_dHeight, 110.0);
    }
}

TEST_F(DamperSize, FullFaceAndBladelessFaces)
{
    // Face kind 5: the inner width (1500 - 68 + 50 + 2 x (34 - 55) = 1440 with
    // panel code 1 in execution type 0); the height the first n x 100 + 10
    // whose n x 100 + 110 reaches B.
    zolva::drawings::CalcDamperSize(*host, *host, 0, 5, 2.0, 2000, 560, 3600.0, false, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dWidth, 1440.0);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dHeight, 510.0);
    zolva::drawings::CalcDamperSize(*host, *host, 1, 5, 2.0, 2000, 560, 3600.0, false, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dWidth, 1040.0); // 400 less beside a second damper
    // One step more when B and the allowance leave more than 150 mm above it
    // (allowance 100: 500 + 100 - 410 = 190), never beside a second damper.
    unit.SpessorePannelli = 2;
    zolva::drawings::CalcDamperSize(*host, *host, 0, 5, 2.0, 2000, 500, 3600.0, false, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dWidth, 1516.0); // 1500 - 84 + 100
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dHeight, 510.0);
    zolva::drawings::CalcDamperSize(*host, *host, 1, 5, 2.0, 2000, 500, 3600.0, false, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dHeight, 410.0);
    unit.SpessorePannelli = 1;

    // Face kind 3: the inner height 1000 - 68 + 50 = 982; 900 - 110 leaves 72,
    // so 800 - 90 ... m = 800, 982 - 810 - 100 = 72 <= 199 gives 710; the
    // width from the area in 50 mm steps.
    zolva::drawings::CalcDamperSize(*host, *host, 0, 3, 2.0, 2000, 1000, 3600.0, false, 1);
    EXPECT_EQ(host->m_infoSection.m_bNoBlades, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dHeight, 710.0);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dWidth, 700.0); // 500000 / 710 = 704 -> 700
}

TEST_F(DamperSize, HeatRecoveryTakesItsTableRowByTheFlowShare)
{
    TestSection recovery(SECT_ROTARY_RECOVERY);
    recovery.SetOffer(&unit);
    recovery.SetPosition(2);
    recovery.m_anPerSizeTable[0] = {410, 2000, 1800, 1600, 1400}; // face code 1
    recovery.m_anPerSizeTable[5] = {310, 1900, 1700, 1500, 1300}; // face code 6
    struct Case {
        int face;
        double flow;
        double width, height;
    };
    // The unit's supply flow is 10 000 m3/h.
    const Case cases[] = {
        {1, 8000, 2000, 410}, {1, 7500, 1800, 410}, {1, 5000, 1600, 410}, {1, 2500, 1400, 410},
        {6, 8000, 1900, 310}, {6, 5000, 1500, 310},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flow);
        zolva::drawings::CalcDamperSize(recovery, recovery, 0, c.face, 3.0, 1000, 1000, c.flow, false, 1);
        EXPECT_DOUBLE_EQ(recovery.m_infoSection.m_dWidth, c.width);
        EXPECT_DOUBLE_EQ(recovery.m_infoSection.m_dHeight, c.height);
    }
}

TEST_F(DamperSize, FixedDamperSizesOfTheUnit)
{
    unit.m_bFixedDamperSizes = 1;
    host->m_anPerSizeTable[1] = {900, 510, 310, 0, 0}; // face code 2 (4 counts as 2)
    host->m_anPerSizeTable[2] = {610, 800, 600, 0, 0}; // face code 3: height first
    zolva::drawings::CalcDamperSize(*host, *host, 0, 4, 2.0, 2000, 1000, 6000.0, false, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dWidth, 900.0);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dHeight, 510.0);
    zolva::drawings::CalcDamperSize(*host, *host, 0, 2, 2.0, 2000, 1000, 5000.0, false,
                                    1); // half the flow: the second value
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dHeight, 310.0);
    zolva::drawings::CalcDamperSize(*host, *host, 0, 3, 2.0, 2000, 1000, 6000.0, false, 1);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dHeight, 610.0);
    EXPECT_DOUBLE_EQ(host->m_infoSection.m_dWidth, 800.0);
    EXPECT_EQ(host->m_infoSection.m_bNoBlades, 1);
}

TEST_F(DamperSize, PlacementOnTheFace)
{
    // A stored 410 x 1200 damper, A = 1500, B = 1000, allowance 50.
    const auto place = [&](int face, double expectX, double expectY) {
        SCOPED_TRACE(face);
        host->m_infoSection.m_dWidth = 1200;
        host->m_infoSection.m_dHeight = 410;
        zolva::drawings::CalcDamperSize(*host, *host, 0, face, 2.0, 1500, 1000, 3600.0, true, 1);
        EXPECT_EQ(host->m_infoSection.m_strSize, QStringLiteral("410x1200")); // kept
        EXPECT_EQ(host->m_infoSection.m_nFaceKind, 4);
        EXPECT_DOUBLE_EQ(host->m_infoSection.m_arrOffsetX.front(), expectX);
        EXPECT_DOUBLE_EQ(host->m_infoSection.m_arrOffsetY.front(), expectY);
    };
    place(1, (50 + 1500 - 1200) / 2.0, (50 + 1000 - 410) / 2.0);
    place(2, (50 + 1500 - 1200) / 2.0, 25 + 100);
    place(3, 25 + 150, (50 + 1000 - 410) / 2.0);

    // The unit's last section: the top damper sits at the far end, the side
    // damper its length (600) less its width from the end.
    host = unit.GetSection(2);
    place(2, (50 + 1500 - 1200) / 2.0, 1000 + 25 - 410 - 100);
    place(3, 600 + 25 - 1200 - 100, (50 + 1000 - 410) / 2.0);
}
