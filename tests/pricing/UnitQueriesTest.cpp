// The unit's small queries: where each level ends, the row writer of the
// data-sheet and cost-report grids, and the special size case.

#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "pricing/CostReport.h"
#include "support/TestSections.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::platform::CCoreGrid;

// The builder's list gives the order, so three sections sit at positions 0 to 2. Without a split
// the upper end is -1 and the lower end is the last position, 2. With the box added fifth, both
// queries give its position, 4, and not the last one, 5.
TEST(UnitQueries, LevelEndsFollowTheSplit)
{
    zolva::test::ScopedTestSections sections;
    COffer plain;
    zolva::test::BuildTestUnit(plain, {{SECT_CELL_FILTER}, {SECT_CELL_FILTER}, {SECT_CELL_FILTER}});
    EXPECT_EQ(plain.GetSplitOrUpperEnd(), -1);
    EXPECT_EQ(plain.GetSplitOrLowerEnd(), 2);

    COffer split;
    zolva::test::BuildTestUnit(split, {{SECT_CELL_FILTER}, {SECT_CELL_FILTER}, {SECT_CELL_FILTER}, {SECT_CELL_FILTER},
                                       {SECT_MIXING_BOX_3}, {SECT_CELL_FILTER, 500, true}});
    ASSERT_EQ(split.PosRipresa, 4);
    EXPECT_EQ(split.GetSplitOrUpperEnd(), 4);
    EXPECT_EQ(split.GetSplitOrLowerEnd(), 4);
}

TEST(UnitQueries, SheetRowLabelValueColumnAndEmphasis)
{
    struct Case {
        int labelLength;
        int layout;
        bool bold;
        int shownLength;
        int valueCol;
    };
    // A label of 55 characters is cut to 40, while one of exactly 40 or of 12 stays whole. Layout
    // 2 puts the value in column 18; layouts 0 and 1 put it in column 13.
    const Case cases[] = {{55, 2, true, 40, 18}, {40, 1, false, 40, 13}, {12, 0, true, 12, 13}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.labelLength);
        CCoreGrid grid;
        grid.SetRowCount(2);
        grid.SetColCount(20);
        zolva::pricing::WriteSheetRow(grid, QString(c.labelLength, QLatin1Char('x')), QStringLiteral("v"), c.bold, 2,
                                      c.layout);
        EXPECT_EQ(grid.GetValueRowCol(2, 3), QString(c.shownLength, QLatin1Char('x')));
        EXPECT_EQ(grid.GetValueRowCol(2, c.valueCol), QStringLiteral("v"));
        // The value column that the layout doesn't use must stay empty, so writing both columns
        // would fail here.
        EXPECT_TRUE(grid.GetValueRowCol(2, c.valueCol == 18 ? 13 : 18).isEmpty());
        for (const int col : {3, c.valueCol}) {
            const auto style = grid.GetStyleRowCol(2, col);
            EXPECT_EQ(style.IsBold(), c.bold);
            if (c.bold) {
                EXPECT_EQ(style.GetFontSize(), 8.0);
            }
        }
    }
}

TEST(UnitQueries, SpecialSizeCaseOfSmallExecutionThreeUnits)
{
    struct Case {
        int country;
        int flow;
        int machine;
        int execution;
        int expected;
    };
    // The flow range includes both ends: 5500 and 6500 give 24, 5499 and 6501 give 0. Each of the
    // last three rows breaks one other condition, in turn country, machine and execution, with the
    // flow well inside the range.
    const Case cases[] = {
        {0, 5500, 7, 3, 24}, {0, 6500, 7, 3, 24}, {0, 5499, 7, 3, 0}, {0, 6501, 7, 3, 0},
        {1, 6000, 7, 3, 0},  {0, 6000, 6, 3, 0},  {0, 6000, 7, 2, 0},
    };
    // theApp is shared by the whole test program, so its country is put back after the loop. The
    // checks inside are EXPECT and not ASSERT, so a failed case can't leave the test before that
    // happens.
    const auto country = theApp.m_nCountry;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flow);
        theApp.m_nCountry = std::int16_t(c.country);
        COffer unit;
        unit.Portata = c.flow;
        unit.IDMacchina = c.machine;
        unit.ESECUZIONE = std::int16_t(c.execution);
        EXPECT_EQ(unit.GetSpecialSizeCase(), c.expected);
    }
    theApp.m_nCountry = country;
}
