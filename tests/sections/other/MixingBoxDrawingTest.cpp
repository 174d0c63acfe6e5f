// The mixing box in the drawings: its dampers' places in the casing module
// and the box's own dimension objects, the composed picture of the unit
// strip, and the block names and part blocks of the layout drawing.

#include "app/ZolvaApp.h"
#include "model/OfferRecords.h"
#include "support/ScopedDrawings.h"
#include "support/TestSections.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

using namespace zolva::test;

namespace {

// Only the first entry of both offset lists is given and the second is 0. In the side view the
// second size is the one drawn: size 400 at offset 120 runs from 120 to 520.
void Size(CBaseSect &box, double first, double second, double offsetX, double offsetY)
{
    infoSection &d = box.m_infoSection;
    d.m_dWidth = first;
    d.m_dHeight = second;
    d.m_arrOffsetX = {offsetX, 0.0};
    d.m_arrOffsetY = {offsetY, 0.0};
}

// The subscript creates the accessory's entry when it is not there yet, so a test can choose a
// value for a box whose map is still empty.
void Set(CBaseSect &s, int accessory, int value) { s.m_mapAccessori[accessory].m_nIdValAccessorio = value; }

// The box's own dimension objects (the damper builders' carry a layer and
// a line style of their own).
std::vector<infoOggettiCad> Chain(const infoPannelliSezione &m)
{
    std::vector<infoOggettiCad> out;
    for (const infoOggettiCad &o : m.m_arrCad)
        if (o.kind == 6 && o.style == 1.0)
            out.push_back(o);
    return out;
}
// The damper's dimension objects the drawings add to the module, on the
// dimension layer.
std::vector<infoOggettiCad> DamperLines(const infoPannelliSezione &m, int kind, int view)
{
    std::vector<infoOggettiCad> out;
    for (const infoOggettiCad &o : m.m_arrCad)
        if (o.kind == kind && o.view == view && o.layer == QLatin1String("QUOTE"))
            out.push_back(o);
    return out;
}
std::vector<infoOggettiCad> Across(const infoPannelliSezione &m)
{
    // These lines are told from the damper lines of the same kind by their empty layer name.
    std::vector<infoOggettiCad> out;
    for (const infoOggettiCad &o : m.m_arrCad)
        if (o.kind == 7 && o.layer.isEmpty())
            out.push_back(o);
    return out;
}

class MixingBoxDrawing : public ::testing::Test {
protected:
    // Builds a line of count sections with the box at position, counted from 1, and cell filters
    // elsewhere. The layout is updated before the box is fetched, and GetSection counts from 0,
    // hence the minus one. A wrong class gives null, which the tests check at once.
    CCamereMiscela *Box(int type, int position, int count)
    {
        for (int i = 1; i <= count; ++i)
            AddTestSection(unit, i == position ? type : SECT_CELL_FILTER);
        unit.UpdateSectionLayout(false);
        return dynamic_cast<CCamereMiscela *>(unit.GetSection(position - 1));
    }
    double t() const { return unit.GetPanelThickness(true); }

    // Members are destroyed in reverse order, so the unit and its sections go first, while the
    // test sections and drawings are still in place.
    ScopedTestSections sections;
    ScopedDrawings drawings;
    COffer unit;
};

} // namespace

// ---- the dampers in the casing module -----------------------------------------------

TEST_F(MixingBoxDrawing, OneDamperEndFaceDamperAtTheLastPositionAndElsewhere)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_1, 3, 3);
    ASSERT_NE(box, nullptr);
    unit.PosRipresa = -1;
    Set(*box, 26, 63);
    Size(*box, 700, 400, 50, 120);
    infoPannelliSezione module;
    module.m_dLength = 1500;
    box->AddModuleCad(&module);
    // The module's length, three panel thicknesses and the box's own length lead to the end face.
    // The sum passes through float so that the exact comparison with the stored coordinate can
    // hold.
    const double x = float(3 * t() + 1500 + box->GetLength());
    EXPECT_EQ(box->m_infoSection.m_rcFace.x1, x);
    EXPECT_EQ(box->m_infoSection.m_rcFace.x2, 400.0);
    // AddModuleCad rewrites the stored offset, moving it in by one panel thickness. A test that
    // needs the value from before must keep it itself.
    EXPECT_EQ(box->m_infoSection.m_arrOffsetX.front(), 50 - t());
    // Two end-face dimension lines: the side view's over the damper's height
    // from its offset, and the top view's.
    const auto side = DamperLines(module, 5, 1);
    ASSERT_EQ(side.size(), 1u);
    EXPECT_EQ(side[0].y1, 120.0);
    EXPECT_EQ(side[0].y2, 520.0);
    EXPECT_EQ(DamperLines(module, 5, 4).size(), 1u);

    // A second box is put in before the first, so it does not stand at the end of the line, and
    // the layout is updated again for it.
    CCamereMiscela *middle = dynamic_cast<CCamereMiscela *>(AddTestSection(unit, SECT_MIXING_BOX_1, 2));
    ASSERT_NE(middle, nullptr);
    unit.UpdateSectionLayout(false);
    Set(*middle, 26, 442);
    Size(*middle, 700, 400, 50, 120);
    // The module still holds the lines of the first box, so only the face rectangle of this box is
    // checked: from 0 to 120 + 400 = 520.
    middle->AddModuleCad(&module);
    EXPECT_EQ(middle->m_infoSection.m_rcFace.x1, 0.0);
    EXPECT_EQ(middle->m_infoSection.m_rcFace.x2, 520.0);
    EXPECT_EQ(middle->m_infoSection.m_rcFace.y1, 120.0);
}

TEST_F(MixingBoxDrawing, BottomFaceDamperLeavesTheKindAccessoryAsItWas)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_1, 2, 3);
    ASSERT_NE(box, nullptr);
    Set(*box, 26, 443);
    Set(*box, 21, 51);
    Size(*box, 700, 400, 50, 120);
    // The kind flag is set against the chosen accessory 21 so that any write back into the
    // accessory would show. The value 51 has to survive the drawing.
    box->m_infoSection.m_bKind1 = 1;
    infoPannelliSezione module;
    module.m_dLength = 1000;
    box->AddModuleCad(&module);
    EXPECT_EQ(box->GetAccessoryValue(21), 51);
    // The top-face lines: the side view's from the damper's x over its
    // height and from the module's start to it, and the top view's.
    const auto side = DamperLines(module, 7, 1);
    ASSERT_EQ(side.size(), 2u);
    // The damper starts behind the module's 1000, the panel and the offset of 120, and spans its
    // second size of 400. The second line closes the gap up to that start.
    EXPECT_EQ(side[0].x1, float(1000 + t() + 120));
    EXPECT_EQ(side[0].x2, side[0].x1 + 400);
    EXPECT_EQ(side[1].x2, side[0].x1);
    EXPECT_EQ(DamperLines(module, 5, 4).size(), 1u);

    CCamereMiscela *three = dynamic_cast<CCamereMiscela *>(AddTestSection(unit, SECT_MIXING_BOX_3));
    ASSERT_NE(three, nullptr);
    unit.UpdateSectionLayout(false);
    unit.Verticale = 1;
    Set(*three, 41, 473);
    Set(*three, 205, 606);
    Set(*three->m_pLinkedBox1, 225, 672);
    Size(*three, 700, 400, 50, 120);
    three->AddModuleCad(&module);
    EXPECT_EQ(three->GetAccessoryValue(205), 606);
}

TEST_F(MixingBoxDrawing, StackedThreeDamperChainStandsBeforeTheBoxByItsAccessories)
{
    // The two heights, 400 for the box and 300 for its second linked box, differ on purpose, so
    // that a link of the chain shows which damper it measures.
    CCamereMiscela *box = Box(SECT_MIXING_BOX_3, 1, 2);
    ASSERT_NE(box, nullptr);
    unit.Verticale = 1;
    ASSERT_TRUE(box->m_pLinkedBox1 && box->m_pLinkedBox2);
    CCamereMiscela &second = *box->m_pLinkedBox2;
    Set(*box, 41, 229);
    Set(second, 41, 229);
    Set(*box->m_pLinkedBox1, 225, 672);
    Size(*box, 700, 400, 0, 0);
    Size(second, 700, 300, 0, 0);
    struct Case {
        int acc39, acc38, acc40;
        double offset;
    } cases[] = {
        {-1, -1, -1, -200.0},
        {89, 87, -1, -430.0},
        {89, 87, 91, -430.0 - 200.0}, // half the box's second side further out
    };
    // The same box runs through the cases in turn. Each one writes all three accessories, with -1
    // where nothing is chosen, so no choice is carried over from the case before.
    for (const Case &c : cases) {
        Set(*box, 39, c.acc39);
        Set(second, 38, c.acc38);
        Set(*box, 40, c.acc40);
        // A new module for each case keeps the count at four, since the drawing adds its objects
        // to what the module already holds.
        infoPannelliSezione module;
        box->AddModuleCad(&module);
        const auto chain = Chain(module);
        ASSERT_EQ(chain.size(), 4u) << c.offset;
        // Both offsets are read after the call because the drawing may rewrite them, and the chain
        // has to agree with the values it leaves behind.
        const double f = second.m_infoSection.m_arrOffsetY.front();
        const double e = box->m_infoSection.m_arrOffsetY.front();
        EXPECT_EQ(box->m_dDrawStartOffset, c.offset);
        for (const infoOggettiCad &o : chain) {
            EXPECT_EQ(o.x1, c.offset);
            EXPECT_EQ(o.x2, c.offset);
            EXPECT_EQ(o.view, 1);
            EXPECT_EQ(o.style, 1.0);
        }
        // The four links climb from 0: up to the second box's damper, over its 300, up to the
        // box's own damper and over its 400.
        EXPECT_EQ(chain[0].y1, 0.0);
        EXPECT_EQ(chain[0].y2, f);
        EXPECT_EQ(chain[1].y2, f + 300.0);
        EXPECT_EQ(chain[2].y2, e);
        EXPECT_EQ(chain[3].y2, e + 400.0);
    }
    // A top-face damper of the box leaves its own two links out of the chain.
    Set(*box, 41, 93);
    infoPannelliSezione module;
    box->AddModuleCad(&module);
    // The two links that remain are those of the second linked box.
    EXPECT_EQ(Chain(module).size(), 2u);
}

TEST_F(MixingBoxDrawing, SplitThreeDamperBoxPlacesItsThirdDamperOnTheSecondPart)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_3, 2, 3);
    ASSERT_NE(box, nullptr);
    unit.Verticale = 0;
    // The limit is set far above the unit's length so that module length plays no part, and the
    // width of 2400 is confirmed below before the dampers are placed.
    unit.MaxModuleLength = 100000;
    unit.Base = unit.Baserip = 2400; // the unit's width at the box
    ASSERT_GE(unit.GetWidthAt(2), 2400);
    CCamereMiscela &first = *box->m_pLinkedBox1, &second = *box->m_pLinkedBox2;
    Set(*box, 41, 229);
    Set(first, 225, 673);
    Set(second, 41, 229);
    // The three heights 400, 500 and 300 are all different, so an expected coordinate can belong
    // to one damper only.
    Size(*box, 700, 400, 30, 150);
    Size(first, 700, 500, 30, 0);
    Size(second, 700, 300, 30, 0);

    infoPannelliSezione part0;
    part0.m_dLength = 800;
    box->AddModuleCad(&part0);
    EXPECT_TRUE(first.m_bDamperPosGiven);
    EXPECT_EQ(first.GetPosition(), box->GetPosition());
    // The first linked box stands after the box's own damper span.
    const double X = 400 + 150 + 200.0;
    // X is 400 + 150 + 200 = 750, so the box's own damper starts at 350. The first linked box
    // follows at 800 + 350 + 400 = 1550 plus the panel thickness, and ends 500 further on.
    EXPECT_EQ(box->m_infoSection.m_rcFace.x1, X - 400);
    EXPECT_EQ(first.m_infoSection.m_rcFace.x1, 800 + (X - 400) + 400 + t());
    EXPECT_EQ(first.m_infoSection.m_rcFace.x2, first.m_infoSection.m_rcFace.x1 + 500);
    EXPECT_TRUE(Across(part0).empty());
    const auto own = DamperLines(part0, 5, 1);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].y2 - own[0].y1, 400.0);

    infoPannelliSezione part1;
    // Part 1 is the second half of the split box. The third damper and the line across belong
    // here, whereas part 0 had no line across.
    part1.m_nPart = 1;
    part1.m_dLength = 1200;
    box->AddModuleCad(&part1);
    EXPECT_FALSE(second.m_bDamperPosGiven);
    EXPECT_EQ(second.m_infoSection.m_arrOffsetY.front(), 0.0);
    // The second part's dimension line is the second box's damper's.
    const auto third = DamperLines(part1, 5, 1);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].y1, 0.0);
    EXPECT_EQ(third[0].y2, 300.0);
    const auto across = Across(part1);
    ASSERT_EQ(across.size(), 1u);
    // The value is 1200 - 150 - 400 = 650. The line is drawn backwards from the panel thickness
    // plus 150, so it begins 500 before the panel thickness.
    EXPECT_EQ(across[0].value1, 1200 - 150 - 400.0);
    EXPECT_EQ(across[0].x2, t() + 150);
    EXPECT_EQ(across[0].x2 - across[0].x1, across[0].value1);
}

// ---- the composed picture -----------------------------------------------------------

class MixingBoxComposedPicture : public MixingBoxDrawing {
protected:
    // These flags are application state that outlives a test, so they are set again before each
    // one instead of being taken as found.
    void SetUp() override
    {
        AppState().m_bDrawScaled = true;
        AppState().m_bPrintScaledNow = false;
    }
};

TEST_F(MixingBoxComposedPicture, ThreeDamperBoxAtTheStartDrawsTheOpeningPanelLeftOfItsBody)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_3, 1, 3);
    ASSERT_NE(box, nullptr);
    unit.Verticale = 0;
    unit.Basamento = 2;
    unit.MaxModuleLength = 100000;
    Set(*box, 41, 229);
    QImage image(800, 300, QImage::Format_ARGB32);
    // The white ground makes the pixel check meaningful: green can only come from the drawing. The
    // painter is ended before the image is read.
    image.fill(Qt::white);
    QPainter painter(&image);
    const int advance = box->DrawPicture(&painter, 100, 200, 0, 0, true);
    painter.end();
    EXPECT_EQ(QFileInfo(box->m_picture.GetFileName()).completeBaseName(), QStringLiteral("3serrande"));
    // 90 × 100 body over 200 units; the feet panel 8 × 100 left of it.
    const QRect r = box->m_rcPicture;
    // The height of 200 for a picture 100 high doubles the sizes, so the body is 180 wide and the
    // feet panel 16. The panel widens the rectangle to the left but does not count in the advance.
    EXPECT_EQ(r.left(), 100 - 16);
    EXPECT_EQ(r.right(), 100 + 180);
    EXPECT_EQ(advance, 180);
    // The feet panel is drawn: green left of the body.
    EXPECT_EQ(image.pixelColor(92, 100), QColor(0x00, 0xa0, 0x00));
    // Measuring only draws nothing and answers the picture's width.
    EXPECT_EQ(box->DrawPicture(nullptr, 100, 200, 0, 0, false), 180);
}

TEST_F(MixingBoxComposedPicture, BoxWithoutAccessoriesDrawsNothingAndUprightAfterALineEnd)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_2, 3, 4);
    ASSERT_NE(box, nullptr);
    box->m_mapAccessori.clear();
    // Without accessories there is no picture to choose, so the box takes up no room in the strip.
    EXPECT_EQ(box->DrawPicture(nullptr, 100, 200, 0, 0, true), 0);
    Set(*box, 26, 62);
    Set(*box, 21, 51);
    // The line ends at index 1 and the box stands at index 2, just behind it. The upright picture
    // is chosen there and the advance is its height instead of its width.
    unit.m_nLineEndIndex = 1;
    unit.m_bLineEndAtPlenum = 0;
    const int advance = box->DrawPicture(nullptr, 100, 200, 300, 0, true);
    EXPECT_EQ(QFileInfo(box->m_picture.GetFileName()).completeBaseName(), QStringLiteral("2serrandeAvert"));
    EXPECT_EQ(advance, box->m_rcPicture.bottom() - box->m_rcPicture.top());
    EXPECT_GT(advance, 0);
}

// ---- the layout drawing -------------------------------------------------------------

TEST_F(MixingBoxComposedPicture, BlockNames)
{
    CCamereMiscela *one = Box(SECT_MIXING_BOX_1, 1, 2);
    ASSERT_NE(one, nullptr);
    unit.Verticale = 1;
    Set(*one, 21, 51);
    // View 2 adds PT to the name and view 1 leaves it plain. The kind in accessory 21 changes the
    // name itself, as 444 shows.
    EXPECT_EQ(one->GetBlockFileName(2), QStringLiteral("apresmPT.dwg"));
    EXPECT_EQ(one->GetBlockFileName(1), QStringLiteral("apresm.dwg"));
    Set(*one, 21, 444);
    EXPECT_EQ(one->GetBlockFileName(1), QStringLiteral("apreSPAZIOsm.dwg"));

    CCamereMiscela *three = dynamic_cast<CCamereMiscela *>(AddTestSection(unit, SECT_MIXING_BOX_3));
    ASSERT_NE(three, nullptr);
    unit.UpdateSectionLayout(false);
    // The block name is built from the picture's name: the ending is replaced by dwg and the view
    // adds its suffix. In execution type 3 view 1 gets FL, while view 2 keeps PT.
    three->m_strPictureName = QStringLiteral("3serrandev.emf");
    unit.ESECUZIONE = 3;
    ASSERT_TRUE(unit.IsExecutionType3(false));
    EXPECT_EQ(three->GetBlockFileName(1), QStringLiteral("3serrandevFL.dwg"));
    EXPECT_EQ(three->GetBlockFileName(2), QStringLiteral("3serrandevPT.dwg"));
}

TEST_F(MixingBoxDrawing, PartBlocksSideDamperOffsetsAndNothingWithoutTheDrawFlag)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_2, 2, 3);
    ASSERT_NE(box, nullptr);
    CCamereMiscela &linked = *box->m_pLinkedBox1;
    Set(*box, 26, 61);
    Set(linked, 41, 94);
    Size(linked, 700, 400, 0, 0);
    box->m_rcDrawing = {100.0, 0.0, 140.0, 44.0};
    // Without the draw flag the call must leave no trace: no objects in the box and the linked
    // box's offset still 0.
    EXPECT_EQ(box->AddDwgBlocks(1, false), 0.0);
    EXPECT_TRUE(box->m_arrCad.empty());
    EXPECT_EQ(linked.m_infoSection.m_arrOffsetX.front(), 0.0);

    // The offset is not reset between the turns. The second one expects 100 after 250, so the
    // value must be assigned from the kind and not added to the old one.
    for (const auto &[kind, offset] : {std::pair{606, 250.0}, std::pair{604, 100.0}}) {
        Set(linked, 205, kind);
        // The list is emptied because AddDwgBlocks appends to it, and the count of three below is
        // meant for one call.
        box->m_arrCad.clear();
        EXPECT_EQ(box->AddDwgBlocks(1, true), 0.0);
        EXPECT_EQ(linked.m_infoSection.m_arrOffsetX.front(), offset);
        // The side damper's chain (the linked box's damper height) and the
        // box's top damper's figures over the roof (44), its place measured
        // from the box's left.
        ASSERT_EQ(box->m_arrCad.size(), 3u);
        EXPECT_EQ(box->m_arrCad[0].kind, 5);
        EXPECT_EQ(box->m_arrCad[0].value1, 400.0);
        for (size_t i : {1u, 2u}) {
            EXPECT_EQ(box->m_arrCad[i].kind, 7) << i;
            EXPECT_EQ(box->m_arrCad[i].view, 0) << i;
            EXPECT_EQ(box->m_arrCad[i].y1, 45.0) << i;
        }
        // The last line starts at the left edge of the drawing rectangle, 100, and ends where the
        // damper's own line begins.
        EXPECT_EQ(box->m_arrCad[2].x1, 100.0);
        EXPECT_EQ(box->m_arrCad[2].x2, box->m_arrCad[1].x1);
    }
}

TEST_F(MixingBoxDrawing, StackedThreeDamperSideDamperDimensions)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_3, 1, 2);
    ASSERT_NE(box, nullptr);
    unit.Verticale = 1;
    Size(*box, 700, 400, 0, 220);
    box->m_rcDrawing = {0.0, 10.0, 45.0, 54.0};
    // The coordinates are in drawing units while value1 carries the real measure. The damper is
    // drawn from 20 to 20 + 8 = 28 but labelled 700, and the line below it from 13 to 20 is
    // labelled with the offset of 220.
    box->AddSideDamperCad(5.0, 20.0, 1, 1.0, 8.0, box, false, false);
    ASSERT_EQ(box->m_arrCad.size(), 2u);
    EXPECT_EQ(box->m_arrCad[0].y1, 20.0);
    EXPECT_EQ(box->m_arrCad[0].y2, 28.0);
    EXPECT_EQ(box->m_arrCad[0].value1, 700.0);
    EXPECT_EQ(box->m_arrCad[1].y1, 13.0);
    EXPECT_EQ(box->m_arrCad[1].y2, 20.0);
    EXPECT_EQ(box->m_arrCad[1].value1, 220.0);
    // In the plan the base objects are made: the damper's width along the
    // unit, a row off the plan.
    box->AddSideDamperCad(5.0, 20.0, 2, 1.0, 8.0, box, false, false);
    // The list was not emptied after the first call, so the plan adds just one object to the two
    // before. It runs from 5 to 5 + 1 = 6 along the unit and is again labelled 700.
    ASSERT_EQ(box->m_arrCad.size(), 3u);
    EXPECT_EQ(box->m_arrCad[2].kind, 7);
    EXPECT_EQ(box->m_arrCad[2].view, 2);
    EXPECT_EQ(box->m_arrCad[2].x1, 5.0);
    EXPECT_EQ(box->m_arrCad[2].x2, 6.0);
    EXPECT_EQ(box->m_arrCad[2].y1, 8.0);
    EXPECT_EQ(box->m_arrCad[2].value1, 700.0);
}
