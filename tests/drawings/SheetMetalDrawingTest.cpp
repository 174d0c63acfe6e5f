// A sheet-metal part drawn flat: its outline, its edge profiles and its
// holes from [FORI PER LAMIERE] by part code.

#include "pricing/PricedUnit.h"

#include "drawings/ProduzioneDwg.h"
#include "drawings/cad/CadDrawing.h"
#include "platform/Messages.h"
#include "pricing/SheetMetalParts.h"
#include "support/ScopedDrawings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace zolva::cad;
using zolva::test::PricedUnit;

namespace {

// One row per case, looked up by CODICELAM. P-100 runs to FINEX 450 at PASSO 100; P-M100 differs
// in its negative PASSO and in a NULL CONDIZIONE, which draws just as the empty one does; P-OFF
// has condition 0. The doubled apostrophe is SQL quoting: the stored code is O'BRIEN.
const char *const kHoles =
    "INSERT INTO [FORI PER LAMIERE] (IDFORO, CODICELAM, POSX, POSY, PASSO, DIAMETRO, DIREZIONE, NFORI, FINEX, FINEY, "
    "VALORE11, DIAMETRO1, CONDIZIONE, RIFX, RIFY) VALUES "
    "(951, 'P-100', '0', '0', '100', '6', 0, '0', '450', '0', 1, '0', '', 2, 9),"
    "(952, 'P-M100', '0', '0', '-100', '6', 0, '0', '450', '0', 1, '0', NULL, 2, 9),"
    "(953, 'P-OFF', '0', '0', '0', '6', 0, '3', '0', '0', 1, '0', '0', 2, 9),"
    "(954, 'P-D10', '100', '0', '100', '6', 10, '0', '0', '0', 1, '0', '', 2, 9),"
    "(955, 'PANN-E', '10', '10', '0', '8', 0, '1', '0', '0', 2, '4', '', 2, 9),"
    "(956, 'O''BRIEN', '5', '5', '0', '2', 0, '1', '0', '0', 1, '0', '', 2, 9)";

class SheetMetalDrawing : public ::testing::Test {
protected:
    // The unit is opened first, because the drawing class is built on a raw pointer to it; its one
    // section is where Part puts the sheet part. A failed open ends the set-up, and googletest
    // then leaves the test body out.
    void SetUp() override
    {
        ASSERT_TRUE(p.open({{SECT_MULTIZONE, 600}}, QString::fromUtf8(kHoles)));
        drawing = CCadDrawing::Create(QStringLiteral("part"));
        CadSession().m_pCadDrawing = CadDrawingRef(drawing);
        CadSession().m_pCadGraphics = CadSession().m_pCadDrawing->GraphicsRef();
        dwg = std::make_unique<CProduzioneDwg>(p.unit.get());
    }
    // The session is shared by the whole process, so its references are dropped before the next
    // test sets its own.
    void TearDown() override { ResetCadReferences(); }

    // Replaces the section's parts with a single one and returns the stored copy, not q, so a test
    // can still change its spec before drawing. A later call replaces the list: use the new
    // reference then. Keys index m_arrValues unchecked and must stay below 20.
    CQuotaLamiera &Part(std::initializer_list<std::pair<size_t, double>> values, const QString &code = QString())
    {
        CQuotaLamiera q;
        q.m_arrValues.assign(20, 0.0);
        for (const auto &[k, v] : values)
            q.m_arrValues[k] = v;
        q.EditSpec().m_strMaterial = QStringLiteral("1");
        // Material 1 and thickness 1.2 are also the arguments FlangesLoseTheFoldAllowance passes
        // to GetBendAllowance; change them together.
        q.EditSpec().m_dThickness = 1.2;
        q.m_strCode = code;
        p.section(0).m_arrSheetParts = {q};
        return p.section(0).m_arrSheetParts[0];
    }
    // Strokes as {x1, y1, x2, y2} in the order drawn, which the tests rely on when they take the
    // first two or the last. Holes and slots are of other kinds and drop out.
    std::vector<std::array<double, 4>> Lines() const
    {
        std::vector<std::array<double, 4>> out;
        for (const auto &g : CadSession().m_pCadGraphics->Items())
            if (g->Kind() == CadKind::Line) {
                const auto &v = g->Vertices();
                out.push_back({v[0].x, v[0].y, v[1].x, v[1].y});
            }
        return out;
    }
    std::vector<QPointF> Circles() const
    {
        std::vector<QPointF> out;
        for (const auto &g : CadSession().m_pCadGraphics->Items())
            if (g->Kind() == CadKind::Circle)
                out.emplace_back(g->Vertices()[0].x, g->Vertices()[0].y);
        return out;
    }

    zolva::platform::MessageRecorder boxes;
    PricedUnit p;
    std::shared_ptr<CCadDrawing> drawing;
    // Declared last, so destroyed first: it was given a raw pointer to the unit that p holds.
    std::unique_ptr<CProduzioneDwg> dwg;
};

} // namespace

TEST_F(SheetMetalDrawing, ARectangleClosesAtTheOrigin)
{
    Part({{0, 1000}, {1, 500}});
    dwg->DrawSheetMetal(0, true);
    const std::vector<std::array<double, 4>> expected = {
        {0, 0, 1000, 0}, {1000, 0, 1000, -500}, {1000, -500, 0, -500}, {0, -500, 0, 0}};
    EXPECT_EQ(Lines(), expected);
    // A low half from 50000 on counts from 50000: part 0 again.
    dwg->DrawSheetMetal(50000u, true);
    // Still four lines, not eight: a new draw empties the graphics first.
    EXPECT_EQ(Lines(), expected);
}

TEST_F(SheetMetalDrawing, FlangesLoseTheFoldAllowance)
{
    Part({{0, 1000}, {1, 500}, {2, 20}, {3, 20}});
    dwg->DrawSheetMetal(0, true);
    const double A = zolva::pricing::GetBendAllowance(*p.unit, 1.2, 1);
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    // Values 2 and 3 are 20 each, and the first two strokes are those flanges, each shortened by
    // A.
    EXPECT_DOUBLE_EQ(lines[0][2] - lines[0][0], 20 - A);
    EXPECT_DOUBLE_EQ(lines[1][2] - lines[1][0], 20 - A);
    EXPECT_DOUBLE_EQ(lines.back()[3], 0.0); // back to y 0
}

TEST_F(SheetMetalDrawing, EdgeProfileStrokes)
{
    QStringList edges(20);
    double x = 0, y = 0;
    // An empty text draws nothing and returns false; "f;" below also draws nothing but counts as a
    // profile and returns true.
    EXPECT_FALSE(dwg->StrokeEdgeProfile(edges, 11, &*CadSession().m_pCadGraphics, x, y, true));
    edges[11] = QStringLiteral("f;");
    EXPECT_TRUE(dwg->StrokeEdgeProfile(edges, 11, &*CadSession().m_pCadGraphics, x, y, false));
    EXPECT_EQ(CadSession().m_pCadGraphics->Count(), 0);
    edges[11] = QStringLiteral("f;100;;20");
    ASSERT_TRUE(dwg->StrokeEdgeProfile(edges, 11, &*CadSession().m_pCadGraphics, x, y, false));
    // 100 and 20 add up to 120 along the edge, downwards for edge 11, and the last field also
    // moves the end 20 sideways. Edge 15 runs along x: 100 + 20 = 120, with -20 across.
    EXPECT_DOUBLE_EQ(x, 20);
    EXPECT_DOUBLE_EQ(y, -120);
    x = y = 0;
    edges[15] = QStringLiteral("f;100;-20");
    ASSERT_TRUE(dwg->StrokeEdgeProfile(edges, 15, &*CadSession().m_pCadGraphics, x, y, false));
    EXPECT_DOUBLE_EQ(x, 120);
    EXPECT_DOUBLE_EQ(y, -20);
    // Index 25 is past the 20 edges and is refused even with no graphics given.
    EXPECT_THROW(dwg->StrokeEdgeProfile(edges, 25, nullptr, x, y, true), std::invalid_argument);
}

TEST_F(SheetMetalDrawing, HoleRowsByPartCode)
{
    struct Case {
        const char *code;
        // Expected centres in drawing order. P-100 stops at 400, since 500 would pass the end at
        // 450. The negative pitch of P-M100 is fitted to the length instead: 450 in 5 gaps of 90,
        // the last hole on the end. P-D10 goes out in pairs, 100 + k * 100 and 100 - k * 100 for k
        // from 0 to 4, so its first hole comes twice.
        std::vector<double> xs;
    } cases[] = {
        {"P-100", {0, 100, 200, 300, 400}},
        {"P-M100", {0, 90, 180, 270, 360, 450}},
        {"P-OFF", {}},                             // condition 0
        {"P-D10", {100, 100, 200, 0, 300, -100, 400, -200, 500, -300}}, // both sides of the first
        {"O'BRIEN", {5}},                          // an apostrophe is no SQL
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Part({{0, 1000}, {1, 500}}, QString::fromUtf8(c.code));
        dwg->DrawSheetMetal(0, true);
        std::vector<double> xs;
        // Rounded to a thousandth, so that steps computed in floating point compare equal to the
        // whole numbers above.
        for (const QPointF &pt : Circles())
            xs.push_back(std::round(pt.x() * 1000) / 1000);
        EXPECT_EQ(xs, c.xs);
    }
    // A panel code with "_E" and no rows of its own takes "PANN-E": a slot.
    Part({{0, 1000}, {1, 500}}, QStringLiteral("PANN-X_E"));
    dwg->DrawSheetMetal(0, true);
    int rectangles = 0;
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        rectangles += g->Kind() == CadKind::Polyline;
    EXPECT_EQ(rectangles, 1);
}

TEST_F(SheetMetalDrawing, WithoutTheEngine)
{
    ResetCadReferences();
    Part({{0, 1000}, {1, 500}});
    dwg->DrawSheetMetal(0, true);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_EQ(boxes.texts().front(), QStringLiteral("Unable to draw metal sheet. CAD Engine is not running"));
}

// A casing panel's part (selector 10000 + part, panel index in the high
// half): the current part and panel, then the panel's openings.
TEST_F(SheetMetalDrawing, PanelOpeningsOnTheFlatPart)
{
    COffer &u = *p.unit;
    CQuotaLamiera q;
    q.EditSpec().m_arrFormulas.clear();
    for (int k = 0; k < 20; ++k)
        q.EditSpec().m_arrFormulas << (k == 0 ? QStringLiteral("1000") : k == 1 ? QStringLiteral("500") : QString());
    q.m_arrValues.assign(20, 0.0);
    q.EditSpec().m_strMaterial = QStringLiteral("1");
    q.EditSpec().m_dThickness = 1.2;
    q.m_dDevelopedX = 1000;
    q.m_dDevelopedY = 500;
    // The two parts are equal, so which one was taken shows only in m_nCurrentUnitPart.
    u.m_arrUnitParts = {q, q};
    PannelliDim panel;
    panel.m_dP1 = 1000;
    panel.m_dP2 = 500;
    panel.m_dP3 = 900;
    panel.m_dP4 = 400;
    const auto opening = [](int kind, double x, double y, double w, double h) {
        lavPann o;
        o.m_nKind = kind;
        o.m_dX = x;
        o.m_dY = y;
        o.m_dW = w;
        o.m_dH = h;
        return o;
    };
    // The odd height 51 shows the integer halving: 51 / 2 gives radius 25, hence the box 50 wide
    // below.
    for (const lavPann &o : {opening(1, 200, 100, 50, 51), opening(2, 300, 50, 80, 40), opening(3, 0, 0, 9, 9)})
        panel.m_arrLavorazioni.push_back(o);
    u.m_arrPannelliDim = {PannelliDim(), PannelliDim(), panel};
    // Unit piece 1, panel 2 of the second kind with the further flag.
    dwg->DrawSheetMetal((std::uint32_t(10000 + 500 + 2) << 16) | 10001, true);
    // 10001 - 10000 is part 1; the high half, 10502, loses 10000 and then 500, which leaves panel
    // 2.
    EXPECT_EQ(u.m_nCurrentUnitPart, 1);
    EXPECT_EQ(u.m_nCurrentPanel, 2);
    ASSERT_EQ(Circles().size(), 1u);
    // x: d2 + 200 + d3 - 0 - (1000 - 900) / 2; y: (500 - 400) / 2 + 100 - 500;
    // the radius is the height halved as an integer.
    EXPECT_DOUBLE_EQ(Circles()[0].x(), 150.0);
    EXPECT_DOUBLE_EQ(Circles()[0].y(), -350.0);
    // Hides the fixture's message recorder of the same name, hence this->boxes at the end of the
    // test.
    std::vector<CCadBox> boxes;
    for (const auto &g : CadSession().m_pCadGraphics->Items()) {
        if (g->Kind() == CadKind::Circle) {
            EXPECT_DOUBLE_EQ(g->BoundingBox().first.x - g->BoundingBox().second.x, 50.0);
        }
        if (g->Kind() == CadKind::Polyline)
            boxes.push_back(g->BoundingBox());
    }
    ASSERT_EQ(boxes.size(), 1u); // kind 3 draws nothing
    // The slot takes no margin, unlike the circle: x is 300 as given and y is 50 - 500; width 80
    // and height 40 lead to the other corner. BoundingBox gives the maximum corner first, the
    // minimum second.
    EXPECT_DOUBLE_EQ(boxes[0].second.x, 300.0);
    EXPECT_DOUBLE_EQ(boxes[0].second.y, -450.0);
    EXPECT_DOUBLE_EQ(boxes[0].first.x, 380.0);
    EXPECT_DOUBLE_EQ(boxes[0].first.y, -410.0);

    // A panel higher than long: the slot turns (x from its y, its height along x).
    u.m_arrPannelliDim[2].m_dP1 = 400;
    u.m_arrPannelliDim[2].m_dP2 = 600;
    u.m_arrPannelliDim[2].m_arrLavorazioni.clear();
    u.m_arrPannelliDim[2].m_arrLavorazioni.push_back(opening(2, 300, 50, 80, 40));
    // High half 2 without the offsets: the 600 in the figures below is m_dP2, where the drawing
    // above took m_dP3 and m_dP4. The opening itself is the same slot as before.
    dwg->DrawSheetMetal((std::uint32_t(2) << 16) | 10000, true);
    EXPECT_EQ(u.m_nCurrentUnitPart, 0);
    boxes.clear();
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (g->Kind() == CadKind::Polyline)
            boxes.push_back(g->BoundingBox());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].second.x, 100.0);  // (500 - 400) / 2 + 50
    EXPECT_DOUBLE_EQ(boxes[0].first.x, 140.0);   // + the height
    EXPECT_DOUBLE_EQ(boxes[0].first.y, -500.0);  // -((1000 - 600) / 2 + 300)
    EXPECT_DOUBLE_EQ(boxes[0].second.y, -580.0); // -(80 + 300 + 200)

    // A unit part beyond the list: the message, the drawing already emptied.
    dwg->DrawSheetMetal(10002, true);
    EXPECT_EQ(this->boxes.texts().back(), QStringLiteral("Unable to find detail for the selected metal sheet"));
    EXPECT_EQ(CadSession().m_pCadGraphics->Count(), 0);
}

// A part with its own template drawing: its block in the part drawing,
// shown in the part view and saved as "result.tcw"; the active drawing
// comes back. A missing template is shown and changes nothing.
TEST_F(SheetMetalDrawing, TemplatePartInItsOwnDrawing)
{
    zolva::test::ScopedDrawings library;
    zolva::test::TempDir folder;
    // Copies, because the draw saves result.tcw beside the templates and the demo folder must stay
    // as it is.
    for (const char *name : {"Esecutivo.dxf", "BlocchiStruttura.dxf"})
        ASSERT_TRUE(QFile::copy(zolva::test::ScopedDrawings::DemoDwgFolder() + QLatin1String(name),
                                folder.file(QLatin1String(name))));
    ResetCadReferences();
    dwg->settings = library.settings;
    dwg->settings.dwgPath = folder.path() + QLatin1Char('/');
    dwg->settings.brand = 1;
    // The settings have to be in place before this call, and the session from SetUp dropped, so
    // that the engine works from the copied folder.
    ASSERT_TRUE(dwg->StartCadEngine());
    const CadDrawingRef sheet = CadSession().m_pCadDrawing;
    int fits = 0;
    dwg->resetView = [&] { ++fits; };

    CQuotaLamiera &q = Part({{0, 1000}, {1, 500}});
    // The folder holds only a .dxf of this name, so the .dwg name has to lead to it; the blanks
    // around the block name below have to be trimmed.
    q.EditSpec().m_strDrawingFile = QStringLiteral("BlocchiStruttura.dwg");
    q.EditSpec().m_strDrawingBlock = QStringLiteral(" ANG45 ");
    dwg->DrawSheetMetal(0, false);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(CadSession().m_pCadDrawing, sheet);
    EXPECT_EQ(CadSession().m_pCadGraphics->Count(), 0); // emptied at the start, as every part
    ASSERT_TRUE(dwg->m_pPartView);
    // The active drawing goes back to the sheet, but the view stays on the part.
    EXPECT_EQ(CadSession().m_pCadView, dwg->m_pPartView);
    EXPECT_EQ(fits, 2);
    CCadGraphics &part = dwg->m_pPartView->Drawing()->Graphics();
    ASSERT_EQ(part.Count(), 1);
    EXPECT_EQ(part.Item(0)->Kind(), CadKind::Insert);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("result.tcw"))));

    // A missing template file: shown, the active drawing stays.
    QFile::remove(folder.file(QStringLiteral("result.tcw")));
    q.EditSpec().m_strDrawingFile = QStringLiteral("Missing.dwg");
    dwg->DrawSheetMetal(0, false);
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_EQ(CadSession().m_pCadDrawing, sheet);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("result.tcw"))));
    // A block the part drawing lacks: shown too.
    q.EditSpec().m_strDrawingFile = QStringLiteral("BlocchiStruttura.dwg");
    q.EditSpec().m_strDrawingBlock = QStringLiteral("NOBLOCK");
    dwg->DrawSheetMetal(0, false);
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(CadSession().m_pCadDrawing, sheet);
}
