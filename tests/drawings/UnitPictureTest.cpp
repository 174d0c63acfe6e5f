// The unit picture: the demo strip painted offscreen and through the
// metafile, and the unit layout drawing of the sections' blocks.

#include "support/DemoDrawing.h"

#include "drawings/cad/CadRenderer.h"
#include "model/BaseSect.h"
#include "support/ImageProbe.h"
#include "support/TempDir.h"
#include "drawings/OfferLayout.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zolva::test;
using namespace zolva::cad;

namespace {

const QColor kMark(255, 0, 255);      // the inlet mark of every section picture
const QColor kOpening(0, 160, 0);     // the opening end panel
const QColor kClosing(0, 0, 192);     // the closing end panel

struct Tint {
    int type;
    QColor colour;
} const kTints[] = {{SECT_CELL_FILTER, QColor(0xff, 0xe0, 0xa0)}, {SECT_ROTARY_RECOVERY, QColor(0xd0, 0xa0, 0xf0)},
                    {SECT_FAN, QColor(0xb0, 0xf0, 0xb0)},        {SECT_COOLING_COIL, QColor(0xa0, 0xc8, 0xff)},
                    {SECT_JOINT, QColor(0xc0, 0xc0, 0xc0)},      {SECT_PLENUM_2, QColor(0xf0, 0xf0, 0xa0)}};

QColor tintOf(int type)
{
    for (const Tint &t : kTints)
        if (t.type == type)
            return t.colour;
    return QColor();
}

QImage paintStrip(COffer &unit, std::array<int, 2> &extent)
{
    QImage image(1400, 360, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    zolva::drawings::DrawUnitLayout(unit, extent, &p, 20, 300, 0, 200, false, false, false, 0, 0, 0, false);
    p.end();
    return image;
}

} // namespace

TEST(UnitPicture, DemoStripShowsEverySectionAndBothEndPanels)
{
    DemoDrawing demo;
    std::array<int, 2> extent{};
    const QImage image = paintStrip(demo.unit, extent);
    image.save(QStringLiteral(ZOLVA_BINARY_DIR "/unit-strip.png"));
    EXPECT_GT(extent[0], 100);
    // One picture per section, of its kind's tint, in the rectangle it took.
    for (int i = 0; i < demo.unit.GetSectionCount(); ++i) {
        CBaseSect &s = *demo.unit.GetSection(i);
        SCOPED_TRACE(s.GetPosition());
        const QRect r = s.m_rcPicture.normalized().adjusted(2, 2, -2, -2);
        ASSERT_FALSE(r.isEmpty());
        EXPECT_GT(countPixels(image, near(tintOf(s.m_nType), 12), r), r.width() * r.height() / 5);
    }
    // Both end panels, and the inlet marks: on the left for the sections
    // drawn as the air goes, on the right for the mirrored (upper-level) ones.
    EXPECT_GT(countPixels(image, near(kOpening, 30)), 50);
    EXPECT_GT(countPixels(image, near(kClosing, 30)), 50);
    for (int i = 0; i < demo.unit.GetSectionCount(); ++i) {
        CBaseSect &s = *demo.unit.GetSection(i);
        if (s.m_nType == SECT_JOINT)
            continue;
        SCOPED_TRACE(s.GetPosition());
        const QRect r = s.m_rcPicture.normalized();
        const QRect mark = boundingBox(image, near(kMark, 30), r);
        ASSERT_FALSE(mark.isNull());
        const bool right = mark.center().x() > r.center().x();
        EXPECT_EQ(right, s.IsUpperLevel() && s.m_nType != SECT_ROTARY_RECOVERY);
    }
}

TEST(UnitPicture, MetafileDrawsTheSamePictures)
{
    DemoDrawing demo;
    TempDir dir;
    const QString emf = dir.file(QStringLiteral("Disegno.emf"));
    QImage image(1200, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    std::array<int, 2> extent{};
    zolva::drawings::DrawUnitToMetafile(demo.unit, extent, p, QRect(0, 0, 1200, 400), emf);
    p.end();
    image.save(QStringLiteral(ZOLVA_BINARY_DIR "/unit-metafile.png"));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("Disegno.svg"))));
    EXPECT_GT(extent[0], 100);
    for (const Tint &t : kTints)
        EXPECT_GT(countPixels(image, near(t.colour, 12)), 20) << t.type;
    EXPECT_GT(countPixels(image, near(kOpening, 30)), 10);
    EXPECT_GT(countPixels(image, near(kClosing, 30)), 10);
    // "Drawing not found" before the file was made; the second call reads it.
    EXPECT_EQ(demo.messages.texts(), QStringList{QStringLiteral("Drawing not found")});
    QPainter again(&image);
    zolva::drawings::DrawUnitToMetafile(demo.unit, extent, again, QRect(0, 0, 1200, 400), emf);
    again.end();
    EXPECT_EQ(demo.messages.texts().size(), 1);
}

TEST(UnitPicture, LayoutDrawingInsertsEachSectionsBlocks)
{
    DemoDrawing demo;
    ASSERT_TRUE(demo.dwg->StartCadEngine());
    CadSession().m_pCadGraphics->Clear();
    demo.unit.m_bFcLwModel = 1; // brand 1: the "-FC" blocks where they exist
    std::array<int, 2> extent{};
    zolva::drawings::DrawUnitLayout(demo.unit, extent, nullptr, 0, 0, 0, 0, false, false, false, 0, 0, 0, true);
    std::map<QString, int> blocks;
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (g->Kind() == CadKind::Insert)
            ++blocks[g->blockName];
    // A block file imported once gives the pair of blocks.
    EXPECT_TRUE(CadSession().m_pCadDrawing->Blocks().Find(QStringLiteral("filtro.dwg")));
    EXPECT_TRUE(CadSession().m_pCadDrawing->Blocks().Find(QStringLiteral("filtro.dwgNOBAS")));
    EXPECT_TRUE(CadSession().m_pCadDrawing->Blocks().Find(QStringLiteral("ventilatore-FC.dwg")));
    EXPECT_FALSE(CadSession().m_pCadDrawing->Blocks().Find(QStringLiteral("ventilatore.dwg")));
    // The two filters share one import; every lower-level section has its front and plan block.
    int filterFronts = 0;
    for (const auto &[name, n] : blocks)
        if (name.startsWith(QLatin1String("filtro.dwg")))
            filterFronts += n;
    EXPECT_EQ(filterFronts, 2);
    EXPECT_GE(blocks[QStringLiteral("filtroPT.dwg")] + blocks[QStringLiteral("filtroPT.dwgNOBAS")], 1);
    EXPECT_GE(blocks[QStringLiteral("aprevuotosm.dwg")] + blocks[QStringLiteral("aprevuotosm.dwgNOBAS")], 1);
    // The cooling coil needs a drain pan: its range is marked by three lines.
    EXPECT_EQ(demo.unit.m_bDrainTrayPresent, 1);
    QImage image(1600, 600, QImage::Format_ARGB32);
    QPainter p(&image);
    CCadRenderer().Paint(p, *CadSession().m_pCadDrawing, CCadRenderer::FitTransform(CadSession().m_pCadGraphics->BoundingBox(), QRectF(0, 0, 1600, 600)));
    p.end();
    image.save(QStringLiteral(ZOLVA_BINARY_DIR "/unit-layout.png"));
    EXPECT_GT(countPixels(image, isInk), 1000);
}

// A stacked unit's return line runs right to left in the row below the
// supply: its sections stand right of the split section, mirrored, and none
// is drawn before the strip's left edge.
TEST(UnitPicture, AStackedUnitsReturnRowRunsRightToLeft)
{
    DemoDrawing demo;
    COffer &unit = demo.unit;
    unit.DeleteAllSections();
    for (int type : {SECT_CELL_FILTER, SECT_CELL_FILTER, SECT_ROTARY_RECOVERY, SECT_COOLING_COIL, SECT_COOLING_COIL})
        AddTestSection(unit, type, -1, 600);
    unit.UpdateSectionLayout(false);
    ASSERT_EQ(unit.PosRipresa, 2);
    unit.GetSection(2)->SetAccessoryValue(257, 801); // the wheel's stacked arrangement
    std::array<int, 2> extent{};
    paintStrip(unit, extent); // the wheel's picture makes the unit stacked
    ASSERT_TRUE(unit.Verticale);
    const QImage image = paintStrip(unit, extent);
    image.save(QStringLiteral(ZOLVA_BINARY_DIR "/unit-strip-stacked.png"));
    const QRect split = unit.GetSection(unit.PosRipresa)->m_rcPicture.normalized();
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect &s = *unit.GetSection(i);
        SCOPED_TRACE(s.GetPosition());
        const QRect r = s.m_rcPicture.normalized();
        EXPECT_GE(r.left(), 20);
        EXPECT_GT(countPixels(image, near(tintOf(s.m_nType), 12), r.adjusted(2, 2, -2, -2)), 0);
        if (i < unit.PosRipresa) {
            EXPECT_GE(r.left(), split.right() - 1);
            EXPECT_TRUE(s.m_bReversed);
        }
    }
    EXPECT_FALSE(unit.m_bRightToLeft) << "the state lasts while the row is drawn";
}
