// A sheet-metal part drawn flat: its outline, its edge profiles and its
// holes from [FORI PER LAMIERE] by part code.

#include "pricing/PricedUnit.h"

#include "drawings/ProduzioneDwg.h"
#include "drawings/cad/CadDrawing.h"
#include "platform/Messages.h"
#include "pricing/SheetMetalParts.h"

#include <gtest/gtest.h>

using namespace zolva::cad;
using zolva::test::PricedUnit;

namespace {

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
    void SetUp() override
    {
        ASSERT_TRUE(p.open({{SECT_MULTIZONE, 600}}, QString::fromUtf8(kHoles)));
        drawing = CCadDrawing::Create(QStringLiteral("part"));
        g_pCadDrawing = CadDrawingRef(drawing);
        g_pCadGraphics = g_pCadDrawing->GraphicsRef();
        dwg = std::make_unique<CProduzioneDwg>(p.unit.get());
    }
    void TearDown() override { ResetCadReferences(); }

    CQuotaLamiera &Part(std::initializer_list<std::pair<size_t, double>> values, const QString &code = QString())
    {
        CQuotaLamiera q;
        q.m_arrValues.assign(20, 0.0);
        for (const auto &[k, v] : values)
            q.m_arrValues[k] = v;
        q.m_strMaterial = QStringLiteral("1");
        q.m_dThickness = 1.2;
        q.m_strCode = code;
        p.section(0).m_arrSheetParts = {q};
        return p.section(0).m_arrSheetParts[0];
    }
    std::vector<std::array<double, 4>> Lines() const
    {
        std::vector<std::array<double, 4>> out;
        for (const auto &g : g_pCadGraphics->Items())
            if (g->Kind() == CadKind::Line) {
                const auto &v = g->Vertices();
                out.push_back({v[0].x, v[0].y, v[1].x, v[1].y});
            }
        return out;
    }
    std::vector<QPointF> Circles() const
    {
        std::vector<QPointF> out;
        for (const auto &g : g_pCadGraphics->Items())
            if (g->Kind() == CadKind::Circle)
                out.emplace_back(g->Vertices()[0].x, g->Vertices()[0].y);
        return out;
    }

    zolva::platform::MessageRecorder boxes;
    PricedUnit p;
    std::shared_ptr<CCadDrawing> drawing;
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
    EXPECT_EQ(Lines(), expected);
}

TEST_F(SheetMetalDrawing, FlangesLoseTheFoldAllowance)
{
    Part({{0, 1000}, {1, 500}, {2, 20}, {3, 20}});
    dwg->DrawSheetMetal(0, true);
    const double A = zolva::pricing::GetBendAllowance(*p.unit, 1.2, 1);
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0][2] - lines[0][0], 20 - A);
    EXPECT_DOUBLE_EQ(lines[1][2] - lines[1][0], 20 - A);
    EXPECT_DOUBLE_EQ(lines.back()[3], 0.0); // back to y 0
}

TEST_F(SheetMetalDrawing, EdgeProfileStrokes)
{
    QStringList edges(20);
    double x = 0, y = 0;
    EXPECT_FALSE(dwg->StrokeEdgeProfile(edges, 11, &*g_pCadGraphics, x, y, true));
    edges[11] = QStringLiteral("f;");
    EXPECT_TRUE(dwg->StrokeEdgeProfile(edges, 11, &*g_pCadGraphics, x, y, false));
    EXPECT_EQ(g_pCadGraphics->Count(), 0);
    edges[11] = QStringLiteral("f;100;;20");
    ASSERT_TRUE(dwg->StrokeEdgeProfile(edges, 11, &*g_pCadGraphics, x, y, false));
    EXPECT_DOUBLE_EQ(x, 20);
    EXPECT_DOUBLE_EQ(y, -120);
    x = y = 0;
    edges[15] = QStringLiteral("f;100;-20");
    ASSERT_TRUE(dwg->StrokeEdgeProfile(edges, 15, &*g_pCadGraphics, x, y, false));
    EXPECT_DOUBLE_EQ(x, 120);
    EXPECT_DOUBLE_EQ(y, -20);
    EXPECT_THROW(dwg->StrokeEdgeProfile(edges, 25, nullptr, x, y, true), std::invalid_argument);
}

TEST_F(SheetMetalDrawing, HoleRowsByPartCode)
{
    struct Case {
        const char *code;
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
        for (const QPointF &pt : Circles())
            xs.push_back(std::round(pt.x() * 1000) / 1000);
        EXPECT_EQ(xs, c.xs);
    }
    // A panel code with "_E" and no rows of its own takes "PANN-E": a slot.
    Part({{0, 1000}, {1, 500}}, QStringLiteral("PANN-X_E"));
    dwg->DrawSheetMetal(0, true);
    int rectangles = 0;
    for (const auto &g : g_pCadGraphics->Items())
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
