// The sections' share of the drawings: picture names, extents and trims,
// block file variants, outlines, door leaves, the damper shapes and the
// offer's small drawing helpers.

#include "support/DemoDrawing.h"

#include "app/ZolvaApp.h"
#include "drawings/SectionDrawings.h"
#include "model/BaseSect.h"
#include "support/ImageProbe.h"
#include "drawings/OfferLayout.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace zolva::test;

namespace {

class SectionDrawings : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.Serie = 1;
        unit.SpessorePannelli = 1;
        unit.ESECUZIONE = 0;
        unit.Base = unit.Baserip = 1500;
        unit.Altezza = unit.AltezzaRip = 1000;
        unit.Basamento = 2;
    }
    // A section of type 10 whose accessory 7 holds a value with this picture part.
    CBaseSect *filterWithPart(const QString &part)
    {
        CBaseSect *s = AddTestSection(unit, SECT_CELL_FILTER, -1, 600);
        CValAccessorioInfo v;
        v.m_nIdValAccessorio = 77;
        v.m_strFile = part;
        s->m_mapValAccessori.insert(77, v);
        CAccessorioInfo a;
        a.m_nIdValAccessorio = 77;
        s->m_mapAccessori.insert(7, a);
        return s;
    }

    ScopedTestSections sections;
    ScopedDrawings drawings;
    COffer unit;
};

} // namespace

TEST_F(SectionDrawings, PictureNamesFromTheAccessoriesParts)
{
    CBaseSect *s = filterWithPart(QStringLiteral("serr_2"));
    AddTestSection(unit, SECT_FAN, -1, 900);
    unit.UpdateSectionLayout(false);
    EXPECT_EQ(zolva::drawings::LoadPicture(*s, false), QStringLiteral("filtroserr.emf"));
    EXPECT_EQ(s->m_arrPictureParts[2], QStringLiteral("serr"));
    // After a fan's line end the name ends "vert"; its file is missing, so
    // the name without it is loaded.
    unit.m_nLineEndIndex = -1;
    unit.m_bLineEndAtFan = 1;
    unit.m_nLineEndIndex = 0;
    s->SetPosition(2);
    EXPECT_EQ(zolva::drawings::LoadPicture(*s, false), QStringLiteral("filtroserr.emf"));
    s->m_mapValAccessori[77].m_strFile.clear();
    EXPECT_EQ(zolva::drawings::LoadPicture(*s, false), QStringLiteral("filtrovert.emf"));
    EXPECT_TRUE(s->m_picture.IsLoaded());
    // The block file names of a picture name.
    EXPECT_EQ(zolva::drawings::GetBlockFileName(*s, 1), QStringLiteral("filtrovert.dwg"));
    EXPECT_EQ(zolva::drawings::GetBlockFileName(*s, 2), QStringLiteral("filtrovertPT.dwg"));
    s->m_strPictureName = QStringLiteral("plain");
    EXPECT_EQ(zolva::drawings::GetBlockFileName(*s, 1), QStringLiteral("plain.dwg"));
}

TEST_F(SectionDrawings, BottomTrimsByBaseFrameAndEdition)
{
    CBaseSect *s = AddTestSection(unit, SECT_FAN, -1, 900);
    unit.UpdateSectionLayout(false);
    struct Case {
        int brand, basamento;
        bool upper;
        int trim;
    } cases[] = {
        {1, 1, false, 11}, {1, 2, false, 1}, {1, 4, false, 1}, {1, 3, false, 0}, {1, 5, false, 0},
        {1, 2, true, 11},  {2, 1, false, 13}, {2, 2, false, 0}, {7, 4, true, 14},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.brand << " " << c.basamento << " " << c.upper);
        DrawingSettings().brand = c.brand;
        unit.Basamento = c.basamento;
        s->SetUpperLevel(c.upper);
        zolva::drawings::LoadPicture(*s, false);
        EXPECT_EQ(s->m_nPictureBottomTrim, c.trim);
    }
    DrawingSettings().brand = 1;
}

TEST_F(SectionDrawings, PictureExtentsAndMirroring)
{
    // A picture 90 wide and 100 high in a strip 50 high: 45 wide when drawn
    // scaled, by percent when not.
    CBaseSect *fan = AddTestSection(unit, SECT_FAN, -1, 900);
    unit.UpdateSectionLayout(false);
    fan->m_bDrawsStartPanel = fan->m_bDrawsEndPanel = false;
    EXPECT_EQ(zolva::drawings::DrawSectionPicture(*fan, nullptr, 0, 100, 0, 50, false), 45);
    AppState().m_bDrawScaled = false;
    fan->m_nPictureWidthShare = 40;
    EXPECT_EQ(zolva::drawings::DrawSectionPicture(*fan, nullptr, 0, 100, 0, 50, false), 20);
    AppState().m_bDrawScaled = true;
    // Mirrored: drawn with its sides exchanged (the mark on the right), the
    // rectangle kept left to right.
    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    fan->m_bReversed = 1;
    zolva::drawings::DrawSectionPicture(*fan, &p, 10, 110, 0, 10, true);
    p.end();
    EXPECT_LE(fan->m_rcPicture.left(), fan->m_rcPicture.right());
    const QRect mark = boundingBox(image, near(QColor(255, 0, 255), 30));
    ASSERT_FALSE(mark.isNull());
    EXPECT_GT(mark.center().x(), fan->m_rcPicture.center().x());
    // A joint is never mirrored.
    CBaseSect *joint = AddTestSection(unit, SECT_JOINT, -1, 90);
    unit.UpdateSectionLayout(false);
    joint->m_bReversed = 1;
    joint->m_bDrawsStartPanel = joint->m_bDrawsEndPanel = false;
    QImage j(200, 120, QImage::Format_ARGB32);
    j.fill(Qt::white);
    QPainter q(&j);
    zolva::drawings::DrawSectionPicture(*joint, &q, 10, 110, 0, 10, true);
    q.end();
    EXPECT_GT(countPixels(j, near(QColor(0xc0, 0xc0, 0xc0), 10)), 0);
}

TEST_F(SectionDrawings, FcLwVariantsOnlyWhenTheFileExists)
{
    unit.m_bFcLwModel = 1;
    EXPECT_EQ(zolva::drawings::FcLwVariant(&unit, QStringLiteral("ventilatore.dwg")), QStringLiteral("ventilatore-FC.dwg"));
    EXPECT_EQ(zolva::drawings::FcLwVariant(&unit, QStringLiteral("filtro.dwg")), QStringLiteral("filtro.dwg"));
    DrawingSettings().brand = 2;
    EXPECT_EQ(zolva::drawings::FcLwVariant(&unit, QStringLiteral("ventilatore.dwg")), QStringLiteral("ventilatore.dwg"));
    DrawingSettings().brand = 1;
    unit.m_bFcLwModel = 0;
    EXPECT_EQ(zolva::drawings::FcLwVariant(&unit, QStringLiteral("ventilatore.dwg")), QStringLiteral("ventilatore.dwg"));
}

TEST(SectionBlockFiles, ImportOnceAsAPair)
{
    DemoDrawing demo;
    ASSERT_TRUE(demo.dwg->StartCadEngine());
    CBaseSect &s = *demo.unit.GetSection(6); // a fan
    const int open = CadSession().m_pCadApp->Drawings().Count();
    // Measuring imports the pair and inserts nothing.
    const int before = CadSession().m_pCadGraphics->Count();
    const CRectD m = zolva::drawings::InsertDwgBlock(s, QStringLiteral("ventilatore.dwg"), 0, 0, 0, 0, false, false,
                                                     false, 1, 1, 1, false);
    EXPECT_EQ(CadSession().m_pCadGraphics->Count(), before);
    EXPECT_DOUBLE_EQ(m.x2 - m.x1, 45.0);
    EXPECT_DOUBLE_EQ(m.y2 - m.y1, 44.0);
    ASSERT_TRUE(CadSession().m_pCadDrawing->Blocks().Find(QStringLiteral("ventilatore.dwgNOBAS")));
    // Without base the feet and the base frame are left out.
    const CRectD bare = zolva::drawings::InsertDwgBlock(s, QStringLiteral("ventilatore.dwg"), 100, 10, 0, 0, true,
                                                        false, true, 1, 1, 1, false);
    EXPECT_DOUBLE_EQ(bare.x1, 100.0);
    EXPECT_DOUBLE_EQ(bare.y1, 10.0);
    EXPECT_DOUBLE_EQ(bare.y2 - bare.y1, 40.0);
    for (const auto &g : CadSession().m_pCadDrawing->Blocks().Find(QStringLiteral("ventilatore.dwgNOBAS"))->Graphics().Items())
        EXPECT_NE(g->Layer(), QStringLiteral("PIEDINI"));
    // Again: no second import; a missing file gives empty extents and the message.
    zolva::drawings::InsertDwgBlock(s, QStringLiteral("ventilatore.dwg"), 0, 0, 0, 0, true, true, false, 1, 1, 1,
                                    false);
    EXPECT_EQ(CadSession().m_pCadApp->Drawings().Count(), open + 1);
    const CRectD none = zolva::drawings::InsertDwgBlock(s, QStringLiteral("nothere.dwg"), 0, 0, 0, 0, true, false,
                                                        false, 1, 1, 1, false);
    EXPECT_EQ(none, CRectD());
    EXPECT_EQ(demo.messages.texts().size(), 1);
}

TEST_F(SectionDrawings, OutlineAndDoorLeaf)
{
    CBaseSect *s = AddTestSection(unit, SECT_FAN, -1, 900);
    unit.UpdateSectionLayout(false);
    infoPannelliSezione module;
    zolva::drawings::BuildCadOutline(*s, module, 100, 0);
    EXPECT_TRUE(module.m_arrCad.empty());
    EXPECT_EQ(unit.m_nCadObjectNumber, 0);
    zolva::drawings::BuildCadOutline(*s, module, 100, 900);
    int vertical = 0;
    for (const infoOggettiCad &o : module.m_arrCad)
        if (o.view == 1 && o.kind == 1 && o.x1 == o.x2 && o.x1 == 100 + 10 + 450)
            ++vertical;
    EXPECT_EQ(vertical, 1);
    EXPECT_EQ(unit.m_nCadObjectNumber, 2);
    // A leaf shorter than its hinge offset is drawn flat: no NaN.
    for (double length : {600.0, 40.0}) {
        CArrayCad cad;
        zolva::drawings::AddInclinedOutlineCad(unit, cad, 100, length, 1, 1, false, false, false, 0.0);
        ASSERT_EQ(cad.size(), 8u);
        for (const infoOggettiCad &o : cad) {
            EXPECT_TRUE(std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) && std::isfinite(o.y2));
            EXPECT_EQ(o.view, 4);
        }
        if (length < 66.79) { // flat and 66.79 off the casing line
            EXPECT_DOUBLE_EQ(cad[0].y1, cad[0].y2);
        }
    }
    // The sticky template: a text dimension keeps the layer and group of the call before.
    CArrayCad cad;
    cad.AddDimension(10, 0, 100, 5.0, 1, 3, 0.0, QStringLiteral("QUOTE"), 7);
    cad.AddTextDimension(10, 0, 100, QStringLiteral("450x600"), 0, -1);
    EXPECT_EQ(cad[1].layer, QStringLiteral("QUOTE"));
    EXPECT_EQ(cad[1].group, 3);
    EXPECT_EQ(cad[1].value1, 5.0);
}

namespace {

// A section with an inspection door of 600 x 900 on the unit's inspection side.
class DoorSection : public TestSection {
public:
    DoorSection() : TestSection(SECT_INSPECTION)
    {
        m_dDoorWidth = 600;
        m_dDoorHeight = 900;
    }
    bool HasInspectionDoor(int) override { return door; }
    bool HasDoorOnBothSides() override { return bothSides; }
    bool UsesAltDoorWidth() override { return altWidth; }
    bool door = true, bothSides = false, altWidth = false;
};

// The leaves' lines, their object numbers aside.
std::vector<std::array<double, 5>> Leaves(const CArrayCad &cad)
{
    std::vector<std::array<double, 5>> out;
    for (const infoOggettiCad &o : cad)
        out.push_back({o.x1, o.y1, o.x2, o.y2, double(o.group)});
    return out;
}

class SectionDoorLeaves : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.ESECUZIONE = 1;
        unit.Base = unit.Altezza = 1000;
        door = &PlaceSection(unit, new DoorSection());
    }
    // A door panel of that height (the door's width is the section's).
    static svilPann Panel(double height)
    {
        svilPann p;
        p.m_dH = height;
        return p;
    }
    // The leaf the drawings draw for a door of that height and width, on
    // the inspection side or the other.
    std::vector<std::array<double, 5>> Leaf(double height, double width, bool flip, bool otherSide = false)
    {
        CArrayCad cad;
        const int side = otherSide ? (unit.latoispezione != 1 ? 1 : 0) : unit.latoispezione;
        zolva::drawings::AddInclinedOutlineCad(unit, cad, height, width, door->GetPosition(), side, flip, false, false,
                                               0.0);
        return Leaves(cad);
    }
    std::vector<std::array<double, 5>> Doors(svilPann panel, bool flag)
    {
        CArrayCad cad;
        zolva::drawings::BuildDoors(*door, unit, cad, panel, flag, false);
        return Leaves(cad);
    }

    ScopedTestSections sections;
    COffer unit;
    DoorSection *door = nullptr;
};

} // namespace

// The hinge: 0 flips the leaf, 1 does not, else the caller's flag but for a
// door at the panel thickness; the section keeps the hinge drawn. The leaf
// stands at the door's height (the side panel and the panel's) with the
// door's width.
TEST_F(SectionDoorLeaves, HingeFlipHeightAndWidth)
{
    const double side = unit.GetSidePanelThicknessValue();
    ASSERT_EQ(side, unit.GetPanelThickness(true));
    ASSERT_NE(Leaf(side + 500, 600, true), Leaf(side + 500, 600, false)); // the flip shows
    struct Case {
        int hinge;
        double panelHeight;
        bool flag;
        bool flip;
        int hingeAfter;
    };
    const Case cases[] = {
        {0, 500, false, true, 0},
        {1, 500, true, false, 1},
        {-1, 0, true, false, 1},  // a door at the panel thickness: no flip
        {-1, 500, true, true, 0}, // otherwise the caller's flag
        {-1, 500, false, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "hinge " << c.hinge << " panel " << c.panelHeight);
        door->m_nDoorHinge = c.hinge;
        const auto drawn = Doors(Panel(c.panelHeight), c.flag);
        EXPECT_EQ(door->m_nDoorHinge, c.hingeAfter);
        ASSERT_EQ(drawn.size(), 8u);
        EXPECT_EQ(drawn, Leaf(side + c.panelHeight, 600, c.flip));
    }
}

// The alternative width where the section uses it, two leaves where it has
// doors on both sides (the second on the other side); nothing without a door
// width or without a door.
TEST_F(SectionDoorLeaves, AlternativeWidthBothSidesAndNone)
{
    const double side = unit.GetSidePanelThicknessValue();
    door->m_nDoorHinge = 1;
    door->altWidth = true;
    door->m_dAltDoorWidth = 450;
    EXPECT_EQ(Doors(Panel(500), false), Leaf(side + 500, 450, false));
    door->bothSides = true;
    const auto both = Doors(Panel(500), false);
    ASSERT_EQ(both.size(), 16u);
    EXPECT_EQ(std::vector(both.begin(), both.begin() + 8), Leaf(side + 500, 450, false));
    ASSERT_NE(Leaf(side + 500, 450, false, true), Leaf(side + 500, 450, false));
    EXPECT_EQ(std::vector(both.begin() + 8, both.end()), Leaf(side + 500, 450, false, true));
    door->m_dDoorWidth = 0;
    door->m_dAltDoorWidth = 0;
    EXPECT_TRUE(Doors(Panel(500), false).empty());
    door->door = false;
    door->m_dDoorWidth = 600;
    EXPECT_TRUE(Doors(Panel(500), false).empty());
}

TEST_F(SectionDrawings, DamperShapes)
{
    CBaseSect *box = AddTestSection(unit, SECT_MIXING_BOX_1, -1, 900);
    unit.UpdateSectionLayout(false);
    box->m_infoSection.m_dHeight = 600;
    // A louvre on a 1000 mm opening: nine louvre lines (and all mirrored into view 3).
    infoPannelliSezione m;
    zolva::drawings::AddLouvreXCad(*box, 1, 1000, 1000, m, 0);
    int slanted = 0;
    for (const infoOggettiCad &o : m.m_arrCad)
        if (o.view == 1 && o.kind == 1 && o.x1 == -130 && o.x2 == 0)
            ++slanted;
    EXPECT_EQ(slanted, 9);
    EXPECT_EQ(m.m_arrCad.size() % 2, 0u);
    // The bellows of a flexible connection end at the face.
    infoPannelliSezione f;
    zolva::drawings::AddOpeningRectCad(*box, 1, 1000, 1000, f, 1000.7, 0);
    double end = 0;
    for (const infoOggettiCad &o : f.m_arrCad)
        if (o.kind == 1)
            end = std::max(end, o.x2);
    EXPECT_DOUBLE_EQ(end, 1000.0);
    // The hood of a mixing box is half its damper high; elsewhere 0 deep.
    EXPECT_DOUBLE_EQ(zolva::drawings::GetHalfOpeningHeight(*box), 300.0);
    CBaseSect *fan = AddTestSection(unit, SECT_FAN, -1, 900);
    fan->m_infoSection.m_dHeight = 600;
    EXPECT_DOUBLE_EQ(zolva::drawings::GetHalfOpeningHeight(*fan), 0.0);
    // Options: the flange of a one-damper box is drawn unless 166 holds 449.
    CBaseSect &damper = *box;
    damper.SetAccessoryValue(166, 449);
    EXPECT_FALSE(zolva::drawings::DamperOptionHolds(*box, damper, 5));
    damper.SetAccessoryValue(166, 450);
    EXPECT_TRUE(zolva::drawings::DamperOptionHolds(*box, damper, 5));
    damper.SetAccessoryValue(20, 49);
    damper.SetAccessoryValue(22, 53);
    EXPECT_DOUBLE_EQ(zolva::drawings::GetOpeningAccessoriesDepth(*box, &damper), 130.0 + 300.0);
    damper.m_infoSection.m_abOptions[0] = 1; // with blades the face-damper depth on top
    EXPECT_DOUBLE_EQ(zolva::drawings::GetOpeningAccessoriesDepth(*box, &damper), 430.0 + 130.0);
}

// A stand-in one-damper box's face rectangle: its top damper over a
// stacked unit's lower line reaches 300 mm over the casing on faces 1 and
// 3; its end-face damper at a stacked unit's first place moves the left
// edge out by its accessories' depth; nothing else moves.
TEST_F(SectionDrawings, AStandInOneDamperBoxsFacePanelFollowsItsDamper)
{
    CBaseSect *box = AddTestSection(unit, SECT_MIXING_BOX_1, -1, 900);
    CBaseSect *fan = AddTestSection(unit, SECT_FAN, -1, 900);
    AddTestSection(unit, SECT_FAN, -1, 900);
    unit.UpdateSectionLayout(false);
    box->m_infoSection.m_dHeight = 600;
    box->SetAccessoryValue(20, 49);
    box->SetAccessoryValue(22, 53); // 430 mm of accessories at the opening
    unit.AltezzaMacchina = 2000;
    unit.PosRipresa = 3;
    const double top = 2000.0 + unit.GetBaseFrameHeight() + 300.0;
    struct Case {
        const char *name;
        CBaseSect *section;
        int placement, stacked, face;
        CRectD want;
    };
    const CRectD r{1000, 100, 1900, 700};
    for (const Case &c : {Case{"top damper, face 1", box, 61, 1, 1, {1000, 100, 1900, top}},
                          Case{"top damper, face 3", box, 61, 1, 3, {1000, 100, 1900, top}},
                          Case{"top damper, face 2", box, 61, 1, 2, r},
                          Case{"top damper, one level", box, 61, 0, 1, r},
                          Case{"end damper", box, 63, 1, 2, {460, 100, 1900, 700}},
                          Case{"end damper, one level", box, 63, 0, 2, r},
                          Case{"a fan", fan, 63, 1, 2, r}}) {
        SCOPED_TRACE(c.name);
        c.section->SetAccessoryValue(26, c.placement);
        unit.Verticale = std::uint8_t(c.stacked);
        CRectD rect = r;
        zolva::drawings::AdjustFacePanel(*c.section, rect, c.face);
        EXPECT_DOUBLE_EQ(rect.x1, c.want.x1);
        EXPECT_DOUBLE_EQ(rect.y1, c.want.y1);
        EXPECT_DOUBLE_EQ(rect.x2, c.want.x2);
        EXPECT_DOUBLE_EQ(rect.y2, c.want.y2);
    }
    // A rectangle drawn downwards has its larger coordinate first.
    box->SetAccessoryValue(26, 61);
    unit.Verticale = 1;
    CRectD down{1000, 700, 1900, 100};
    zolva::drawings::AdjustFacePanel(*box, down, 1);
    EXPECT_DOUBLE_EQ(down.y1, top);
    EXPECT_DOUBLE_EQ(down.y2, 100.0);
}

namespace {
// A section whose flexible connection is as deep as stated.
class ConnectionSection : public TestSectionOf<CBaseSect>, public ISectionDrawing {
public:
    ConnectionSection(int type, double depth) : TestSectionOf<CBaseSect>(type), m_depth(depth) {}
    double GetDamperCadDepth(int) override { return m_depth; }

private:
    double m_depth;
};

std::map<int, int> recordsPerView(const infoPannelliSezione &m)
{
    std::map<int, int> out;
    for (const infoOggettiCad &o : m.m_arrCad)
        ++out[o.view];
    return out;
}
} // namespace

TEST_F(SectionDrawings, FlexibleConnectionsAndBlades)
{
    // A connection of 30 mm or less has its two flanges and their two
    // lips, no bellows; a deeper one its bellows too.
    for (double depth : {30.0, 20.0, 160.0}) {
        SCOPED_TRACE(depth);
        ConnectionSection c(SECT_MIXING_BOX_1, depth);
        c.SetOffer(&unit);
        infoPannelliSezione m;
        zolva::drawings::AddOpeningRectCad(c, 1, 1000, 1000, m, 1000.0, 0);
        int lines = 0, rects = 0;
        for (const infoOggettiCad &o : m.m_arrCad)
            ++(o.kind == 1 ? lines : rects);
        EXPECT_EQ(rects, 2);
        if (depth <= 30)
            EXPECT_EQ(lines, 2);
        else
            EXPECT_GT(lines, 2);
    }
    // Along y a fan's connection is drawn in one view, a box's in the view
    // and its pair.
    for (int type : {SECT_FAN, SECT_MIXING_BOX_1}) {
        SCOPED_TRACE(type);
        ConnectionSection c(type, 160);
        c.SetOffer(&unit);
        infoPannelliSezione m;
        zolva::drawings::AddOpeningFrameCad(c, 1000, 0, m, 600, 400, false, false, 0);
        EXPECT_EQ(recordsPerView(m).size(), type == SECT_FAN ? 1u : 2u);
    }
    // Without blades the damper's frame stays, its blades go and the
    // actuator moves from the top view to the side view.
    CBaseSect *box = AddTestSection(unit, SECT_MIXING_BOX_1, -1, 900);
    unit.UpdateSectionLayout(false);
    infoOggettiCad r;
    r.kind = 2;
    r.x1 = 0;
    r.x2 = 130;
    r.y1 = 100;
    r.y2 = 700;
    infoPannelliSezione with, without, top;
    zolva::drawings::AddDamperBladesYCad(*box, with, r, 1, false, false, -1, *box);
    zolva::drawings::AddDamperBladesYCad(*box, without, r, 1, false, true, -1, *box);
    zolva::drawings::AddDamperBladesYCad(*box, top, r, 4, false, false, -1, *box);
    const auto frames = [](const infoPannelliSezione &m, int view) {
        int n = 0;
        for (const infoOggettiCad &o : m.m_arrCad)
            n += o.kind == 2 && o.view == view;
        return n;
    };
    EXPECT_EQ(frames(with, 1), 5);    // the frame, its two rails and two stiles
    EXPECT_EQ(frames(without, 1), 6); // and the actuator
    EXPECT_EQ(frames(top, 4), 6);
    // The side view's frame also stands mirrored in view 3; the blades are
    // the records beyond the frames.
    EXPECT_EQ(recordsPerView(without), (std::map<int, int>{{1, 6}, {3, 5}}));
    EXPECT_GT(recordsPerView(with)[1], 5);
    EXPECT_GT(recordsPerView(with)[3], 5);
}

TEST_F(SectionDrawings, OfferHelpers)
{
    std::array<int, 2> extent{5, 5};
    zolva::drawings::DrawUnitLayout(unit, extent, nullptr, 0, 100, 0, 0, false, false, false, 0, 0, 0, false);
    EXPECT_EQ(extent, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(unit.GetUnitCadValue(), 100.0);
    CArrayCad y, x;
    zolva::drawings::AddDamperBladesY(unit, 0, 0, 1, 300, y, 1, 1);
    zolva::drawings::AddDamperBladesX(unit, 0, 0, 1, 300, x, 1, 1);
    EXPECT_EQ(y.size(), 3u);
    EXPECT_EQ(x.size(), 2u);
    EXPECT_DOUBLE_EQ(y[1].value1, 1.57079632679485);
    EXPECT_EQ(zolva::drawings::CalcSplitDrawingOffset(unit), 0.0);
}
