// The demo catalogue's options of the junction, inspection, fan and plenum
// sections as their parameter grids show them: lists, check boxes, a row
// and a value shown by formula, and the porthole that unlocks the lamp.

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "model/BaseSect.h"
#include "ui/MainFrame.h"
#include "ui/SectionGrid.h"

#include <QWidget>

using namespace zolva::platform;
using zolva::test::DemoSections;
using zolva::test::FrameFixture;

namespace {

// The helpers find a row by its accessory number through RowOfAccessory, so the tests don't depend
// on where a row stands in the grid.
class DemoSectionOptions : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(demo.open());
        demo.SetSize(4, 10000);
        // The override is static and would outlive the fixture, so TearDown sets it back to 0.
        CMainFrame::SetDpiOverride(96);
    }
    void TearDown() override
    {
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    // Each call builds a new grid on the section as it is now; a test that changes the unit's size
    // calls it again for the same section.
    CSectionGrid *Grid(CBaseSect *section)
    {
        auto *grid = new CSectionGrid(&parent);
        grid->Initialize();
        grid->SetColCount(5);
        grid->m_pSection = section;
        grid->Setup(400);
        return grid;
    }
    static QString Choices(CSectionGrid *grid, int accessory)
    {
        return grid->ComposeStyleRowCol(grid->RowOfAccessory(accessory), 1).GetChoiceList();
    }
    // Column 4 holds the lock as text: "1" for a locked row, "0" for a free one.
    static QString Locked(CSectionGrid *grid, int accessory)
    {
        return grid->GetValueRowCol(grid->RowOfAccessory(accessory), 4);
    }
    // Picks a list entry in two steps: the value's number goes into the cell as text, then
    // OnListSelChange tells the grid about it. The assertion leaves this helper only, not the
    // calling test.
    static void Choose(CSectionGrid *grid, int accessory, int value)
    {
        const int row = grid->RowOfAccessory(accessory);
        ASSERT_GT(row, 0) << accessory;
        grid->SetValueRowCol(row, 1, QString::number(value));
        grid->OnListSelChange(row, 1);
    }

    DemoSections demo;
    // Declared after demo and so destroyed before it: the grids made on this parent hold plain
    // pointers to the sections.
    QWidget parent;
};

} // namespace

TEST_F(DemoSectionOptions, ListsAndCheckBoxes)
{
    CSectionGrid *junction = Grid(demo.Add(SECT_JOINT));
    ASSERT_GT(junction->RowOfAccessory(601), 0);
    // A list entry is the label, a tab, the value and a line feed, so three entries make three
    // lines.
    EXPECT_EQ(Choices(junction, 601),
              QStringLiteral("T965001\t6011\nT965002\t6012\nT965003\t6013\n"));
    EXPECT_EQ(junction->GetValueRowCol(junction->RowOfAccessory(601), 1), QStringLiteral("6011"));
    // A two-value accessory becomes a check box: ticked stands for 6022, unticked for 6021, and
    // the choice list shrinks to the single caption beside the box.
    const CGridStyle gasket = junction->ComposeStyleRowCol(junction->RowOfAccessory(602), 1);
    EXPECT_EQ(gasket.GetControl(), GridControlId::CheckBox3d);
    EXPECT_EQ(gasket.GetUserAttribute(GridAttribute::CheckedValue), QStringLiteral("6022"));
    EXPECT_EQ(gasket.GetUserAttribute(GridAttribute::UncheckedValue), QStringLiteral("6021"));
    EXPECT_EQ(gasket.GetChoiceList(), QStringLiteral("T965005"));

    CSectionGrid *fan = Grid(demo.Add(SECT_FAN));
    EXPECT_GT(fan->RowOfAccessory(607), 0);
    EXPECT_EQ(fan->ComposeStyleRowCol(fan->RowOfAccessory(608), 1).GetControl(), GridControlId::CheckBox3d);
    CSectionGrid *plenum = Grid(demo.Add(16));
    EXPECT_EQ(plenum->ComposeStyleRowCol(plenum->RowOfAccessory(610), 1).GetUserAttribute(GridAttribute::CheckedValue),
              QStringLiteral("6102"));
}

TEST_F(DemoSectionOptions, RowsAndValuesShownByFormula)
{
    // Size 4: the second door row and the side opening are offered.
    CBaseSect *inspection = demo.Add(26);
    CBaseSect *plenum = demo.Add(16);
    CSectionGrid *doors = Grid(inspection);
    CSectionGrid *openings = Grid(plenum);
    EXPECT_FALSE(doors->Grid().IsRowHidden(doors->RowOfAccessory(604)));
    EXPECT_TRUE(Choices(openings, 609).contains(QStringLiteral("T965021\t6093\n")));
    // Size 1: neither.
    demo.SetSize(1, 3000);
    // New grids on the same two sections, so the different result comes from the size alone.
    doors = Grid(inspection);
    openings = Grid(plenum);
    EXPECT_TRUE(doors->Grid().IsRowHidden(doors->RowOfAccessory(604)));
    // The whole list is compared here, which proves that the entry for 6093 is gone and the other
    // two remain.
    EXPECT_EQ(Choices(openings, 609), QStringLiteral("T965019\t6091\nT965020\t6092\n"));
}

TEST_F(DemoSectionOptions, ThePortholeUnlocksAndLocksTheLamp)
{
    CBaseSect *inspection = demo.Add(26);
    CSectionGrid *grid = Grid(inspection);
    EXPECT_EQ(Locked(grid, 606), QStringLiteral("1"));
    // The same grid is used throughout, so the lock in row 606 has to change in place when 605
    // changes.
    Choose(grid, 605, 6052);
    EXPECT_EQ(Locked(grid, 606), QStringLiteral("0"));
    Choose(grid, 606, 6062);
    EXPECT_EQ(inspection->GetAccessoryValue(606), 6062);
    // No porthole: the lamp is locked and back at its default.
    Choose(grid, 605, 6051);
    EXPECT_EQ(Locked(grid, 606), QStringLiteral("1"));
    // Nothing chose 606 again: the change of 605 to 6051 took the section's value from 6062 back
    // to 6061.
    EXPECT_EQ(inspection->GetAccessoryValue(606), 6061);
}
