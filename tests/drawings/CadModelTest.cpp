// The CAD layer: references and properties, collections, blocks, the
// dimension contract, the files (native and DXF) and the painter.

#include "drawings/cad/CadApplication.h"
#include "drawings/cad/CadGeometry.h"
#include "drawings/cad/CadRenderer.h"
#include "drawings/cad/DxfFile.h"
#include "drawings/cad/NativeDrawingFile.h"
#include "support/ImageProbe.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zolva::cad;

namespace {

// Runs f and turns a thrown CadError into its code, with 0 meaning that nothing was thrown.
// Comparing the result with a constant therefore checks both that the call failed and why. An
// exception of another type is not caught here and fails the test.
long codeOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const CadError &e) {
        return e.code();
    }
    return 0;
}

// Adds the points in list order, so the position in the list fixes the role: index 1 is vertex 2
// of the dimension contract, index 2 is vertex 3 and index 3 is vertex 4. The order must not
// change, since the measure and the line's place are read from it.
CadGraphicRef dimension(CCadGraphics &g, std::initializer_list<std::array<double, 3>> v)
{
    CadGraphicRef d = g.AddRegenerated(QStringLiteral("TCW25DimLin"));
    for (const auto &p : v)
        d->AddVertex(p[0], p[1], p[2]);
    return d;
}

} // namespace

TEST(CadModel, EmptyReferencesAndMissingPropertiesAreInvalidPointers)
{
    CadRef<CCadDrawing> none;
    EXPECT_EQ(codeOf([&] { none->Graphics(); }), kPointerError);
    auto d = CCadDrawing::Create();
    CadGraphicRef line = d->Graphics().AddLineSingle(0, 0, 0, 10, 0, 0);
    // A plain line has no dimension variables, and the lookup itself must throw; nothing is read
    // from the result.
    EXPECT_EQ(codeOf([&] { line->Properties().Item(QStringLiteral("$DIMTXT")); }), kPointerError);
    // Here the property exists but the value index does not: PenColor takes a value at index 0,
    // and index 1 must be refused rather than added.
    EXPECT_EQ(codeOf([&] { line->Properties().Item(QStringLiteral("PenColor")).SetValue(1, 3); }), kPointerError);
    // Names are case-blind; a value keeps its type.
    line->Properties().Item(QStringLiteral("pencolor")).SetValue(0, QVariant::fromValue(std::int16_t(-3)));
    // The value went in as a 16-bit integer under the lower-case name. Reading it under the other
    // spelling must reach the same property, and a widening to int on the way would fail here.
    EXPECT_EQ(line->Properties().Get(QStringLiteral("PenColor")).typeId(), QMetaType::Short);
    // A layer the drawing lacks is refused with a code of its own.
    EXPECT_EQ(codeOf([&] { line->SetLayer(QStringLiteral("NOWHERE")); }), kInvalidArgument);
}

TEST(CadModel, CollectionsBlocksAndExtents)
{
    auto d = CCadDrawing::Create();
    d->Layers().Add(QStringLiteral("PANNELLI"));
    // The lookup ignores case and the trailing space, while the layer keeps the spelling it was
    // added with.
    EXPECT_EQ(d->Layers().Item(QStringLiteral("Pannelli "))->Name(), QStringLiteral("PANNELLI"));
    CCadGraphics &g = d->Graphics();
    CadGraphicRef a = g.AddRectangle(0, 0, 100, 50);
    CadGraphicRef b = g.AddLineSingle(200, -30, 0, 300, 10, 0);
    // The two graphics each supply part of the box: x 300 and y -30 come from the line, x 0 and y
    // 50 from the rectangle.
    const CCadBox box = g.BoundingBox();
    EXPECT_DOUBLE_EQ(box.first.x, 300); // the first corner is the upper one
    EXPECT_DOUBLE_EQ(box.first.y, 50);
    EXPECT_DOUBLE_EQ(box.second.x, 0);
    EXPECT_DOUBLE_EQ(box.second.y, -30);
    // A duplicate lands right after its original; removing by id answers the graphic.
    CadGraphicRef copy = a->Duplicate();
    // Indexes start at 0, so the original stays at 0, the copy takes 1 and the line moves up to 2.
    EXPECT_EQ(g.Item(1)->ID(), copy->ID());
    EXPECT_EQ(g.RemoveById(copy->ID())->ID(), copy->ID());
    EXPECT_EQ(codeOf([&] { g.RemoveById(9999); }), kBadIndex);
    // A block of a group's content, inserted mirrored and exploded.
    CadGraphicRef group = g.AddGroup();
    group->Graphics().AddGraphic(b);
    // The base is the line's own start, so relative to it the line runs from (0, 0) to (100, 40).
    // The insertion and explosion figures below depend on this.
    const CCadPoint base{200, -30, 0};
    CadBlockRef blk = d->Blocks().Add(QStringLiteral("B1"), group, &base);
    EXPECT_EQ(blk->Graphics().Count(), 1);
    // Making the block takes the group's content over instead of copying it, so the group is left
    // empty.
    EXPECT_EQ(group->Graphics().Count(), 0);
    CadGraphicRef ins = g.AddBlockInsert(QStringLiteral("b1"), 1000, 0, 0, -1, 1, 1, 0);
    // With x scale -1 the line's far end at 100 becomes -100, and the insertion point 1000 brings
    // it to 900, now the lowest x.
    EXPECT_DOUBLE_EQ(ins->BoundingBox().second.x, 900);
    const auto pieces = ins->Explode();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_DOUBLE_EQ(pieces[0]->Vertices()[1].x, 900);
    // Exploding takes the insert out of its collection; the reference held here still keeps the
    // object reachable.
    EXPECT_EQ(ins->Owner(), nullptr);
    // Only the refusal is checked, not its code: any non-zero CadError code passes.
    EXPECT_NE(codeOf([&] { g.AddBlockInsert(QStringLiteral("NOBLOCK"), 0, 0, 0, 1, 1, 1, 0); }), 0);
}

// The dimension contract: measured between vertices 2 and 3, the line
// through vertex 4.
TEST(CadModel, DimensionsDrawTheirContract)
{
    auto d = CCadDrawing::Create();
    // The vertices carry their contract numbers. The text goes into Info: empty, or the single
    // character 0xFFFF, means the measured value is shown, and anything else replaces it whole.
    // The factor changes the shown number but not the measure, so "keep measure" still measures
    // 100 and reads "L=10000". The aligned case measures the slanted distance, 500 for 300 by 400.
    struct Case {
        const char *name;
        std::array<double, 3> v2, v3, v4;
        CadDimension::Orientation orientation;
        double measure;
        QString text;
        double lfac;
    } cases[] = {
        {"along x", {0, 502, 0}, {1200, 502, 0}, {1200, 504, 0}, CadDimension::AlongX, 1200, QString(), 1},
        {"along y", {52, 0, 0}, {52, 900, 0}, {152, 900, 0}, CadDimension::AlongY, 900, QString(), 1},
        {"aligned", {0, 0, 0}, {300, 400, 0}, {0, 100, 1.0}, CadDimension::Aligned, 500, QString(), 1},
        {"override", {0, 0, 0}, {100, 0, 0}, {100, 10, 0}, CadDimension::AlongX, 100, QStringLiteral("1200"), 1},
        {"keep measure", {0, 0, 0}, {100, 0, 0}, {100, 10, 0}, CadDimension::AlongX, 100, QString(QChar(0xFFFF)), 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CadGraphicRef g = dimension(d->Graphics(), {{0, 0, 0}, c.v2, c.v3, c.v4, {0, 0, 0}, {0, 0, 0}});
        g->Properties().Set(QStringLiteral("Info"), c.text);
        g->Properties().Set(QStringLiteral("$DIMLFAC"), QVariant(std::int32_t(c.lfac)));
        // Every case gets the prefix, including "override", whose expected text is a bare "1200":
        // the prefix belongs to measured text only.
        g->Properties().Set(QStringLiteral("$DIMPREFIX"), QStringLiteral("L="));
        CadDimension dim;
        ASSERT_TRUE(DescribeDimension(*g, dim));
        EXPECT_EQ(dim.orientation, c.orientation);
        EXPECT_NEAR(dim.measure, c.measure, 1e-9);
        // The expected number is the measure times the factor, rounded to a whole number.
        const QString expected = !c.text.isEmpty() && c.text != QString(QChar(0xFFFF))
                                     ? c.text
                                     : QStringLiteral("L=") + QString::number(int(std::lround(c.measure * c.lfac)));
        EXPECT_EQ(dim.text, expected);
    }
    // A leader: the arrow at vertex 3, the text at vertex 2.
    CadGraphicRef lead = d->Graphics().AddRegenerated(QStringLiteral("TCW25DimLead"));
    // Vertices 1 and 2 share one point, so the third one added is the only one that can give the
    // tip.
    lead->AddVertex(5, 6, 0);
    lead->AddVertex(5, 6, 0);
    lead->AddVertex(1, 2, 0);
    lead->Properties().Set(QStringLiteral("Info"), QStringLiteral("3"));
    CadLeader l;
    ASSERT_TRUE(DescribeLeader(*lead, l));
    EXPECT_EQ(l.tip, QPointF(1, 2));
    EXPECT_EQ(l.end, QPointF(5, 6));
}

TEST(CadModel, NativeFileReadsBackEqualAndDxfReadsBack)
{
    zolva::test::TempDir dir;
    auto d = CCadDrawing::Create(QStringLiteral("x"));
    // The hidden state is set so that the DXF reading below can show that it survives.
    d->Layers().Add(QStringLiteral("quote"), QVariant(std::int32_t(1)))->SetVisible(0);
    CCadGraphics &g = d->Graphics();
    g.AddText(QString::fromUtf8("Velocità 2 m/s"), 10, 20, 0, 5, 0.3, 1, QStringLiteral("quote"));
    CadGraphicRef r = g.AddRectangle(0, 0, 40, 30);
    r->Properties().Set(QStringLiteral("BrushStyle"), QStringLiteral("ANSI31"));
    r->Properties().Add(QStringLiteral("IDSECTION"), QVariant(std::int32_t(4)));
    g.AddArc(0, 0, 10, 0.0, 1.5);
    CadGraphicRef dim = dimension(g, {{0, 0, 0}, {0, 0, 0}, {250, 0, 0}, {250, 40, 0}, {0, 0, 0}, {0, 0, 0}});
    // Mixed flags make a lost or reordered value show in the byte comparison.
    dim->Vertices()[1].flags = {false, true, false, true, true, false};
    const QString tcw = dir.path() + QStringLiteral("/d.tcw");
    d->SaveAs(tcw);
    const QByteArray first = NativeDrawingData(*d);
    auto back = ReadNativeDrawing(tcw);
    // The reread drawing gets the name the original was created with, so that its path cannot make
    // the two differ. The comparison finds what reading loses or alters; something the writer left
    // out would be absent from both sides.
    back->SetFullName(QStringLiteral("x"));
    EXPECT_EQ(NativeDrawingData(*back), first);

    // DXF: written with dxflib, read back by our reader.
    const QString dxf = dir.path() + QStringLiteral("/d.dwg"); // a ".dwg" name is its ".dxf"
    d->SaveAs(dxf);
    ASSERT_TRUE(QFile::exists(dir.path() + QStringLiteral("/d.dxf")));
    std::vector<QString> log;
    // DxfNameOf turns the ".dwg" name into the ".dxf" one that SaveAs wrote, so both must follow
    // the same rule.
    auto read = ReadDxf(DxfNameOf(dxf), [&log](const QString &t) { log.push_back(t); });
    EXPECT_EQ(read->Layers().Item(QStringLiteral("QUOTE"))->Visible(), 0);
    // The accented letter must come through the DXF encoding unchanged, and a count of exactly one
    // rules out a doubled text as well as a lost one.
    int texts = 0;
    for (const auto &x : read->Graphics().Items())
        if (x->Type() == 6 && x->Text() == QString::fromUtf8("Velocità 2 m/s"))
            ++texts;
    EXPECT_EQ(texts, 1);
    // The dimension and the hatch are entities our reader leaves out, named in the log.
    EXPECT_FALSE(read->skippedEntities.empty());
    EXPECT_FALSE(log.empty());
}

// A drawing that cannot be written leaves the folder as it was: an earlier
// drawing of that name whole, no half-written file beside it.
TEST(CadModel, ADrawingThatCannotBeWrittenLeavesTheFolderAsItWas)
{
    zolva::test::TempDir dir;
    auto d = CCadDrawing::Create(QStringLiteral("x"));
    d->Graphics().AddRectangle(0, 0, 40, 30);
    const QString dxf = dir.file(QStringLiteral("d.dxf"));
    d->SaveAs(dxf);
    QFile earlier(dxf);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray bytes = earlier.readAll();
    earlier.close();
    // A file where the folder should be, a folder where the file should be.
    QFile blocker(dir.file(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("taken.dxf"))));
    // Hidden entries are listed too, so a leftover temporary file would show. The list is taken
    // after both obstacles exist, because they belong to the state that must stay the same.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &target : {dir.file(QStringLiteral("blocked/d.dxf")), dir.file(QStringLiteral("taken.dxf"))}) {
        EXPECT_THROW(WriteDxf(*d, target), CadError) << qPrintable(target);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
    // The disk full half-way through a larger drawing of the same name.
    for (int i = 0; i < 2000; ++i)
        d->Graphics().AddRectangle(i, i, 40, 30);
    {
        // The limit lies 1000 bytes above the larger of the earlier file's size and 4096: 3000
        // bytes give 5096, 20000 give 21000. Writing can thus begin and then fail, provided the
        // 2000 added rectangles need more than that. The braces end the limit's scope before the
        // folder is checked.
        zolva::test::FileSizeLimit full(std::max<qint64>(bytes.size(), 4096) + 1000);
        ASSERT_TRUE(full.ok());
        EXPECT_THROW(WriteDxf(*d, dxf), CadError);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // The name list alone would not notice a truncated or overwritten drawing, so the content is
    // compared as well.
    EXPECT_EQ(earlier.readAll(), bytes);
    // The listing covers only the top folder, so the two obstacles are checked for content written
    // into them.
    EXPECT_EQ(QFileInfo(dir.file(QStringLiteral("blocked"))).size(), 0);
    EXPECT_TRUE(QDir(dir.file(QStringLiteral("taken.dxf"))).isEmpty());
}

TEST(CadModel, FilesThatCannotBeReadNameThemselves)
{
    zolva::test::TempDir dir;
    const QString bad = dir.path() + QStringLiteral("/bad.dxf");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no drawing\n");
    // Closing flushes the text to disk before Open reads it.
    f.close();
    CCadApplication app;
    for (const QString &path : {bad, dir.path() + QStringLiteral("/missing.dwg"), dir.path() + QStringLiteral("/x.tcw")}) {
        try {
            app.Drawings().Open(path);
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const CadError &e) {
            // Only the base name is looked for, since a ".dwg" path may be reported under its
            // ".dxf" name.
            EXPECT_TRUE(e.message().contains(QFileInfo(path).completeBaseName())) << e.message().toStdString();
        }
    }
}

TEST(CadModel, PainterDrawsVisibleLayersAndMirroredInserts)
{
    auto d = CCadDrawing::Create();
    d->Layers().Add(QStringLiteral("hidden"))->SetVisible(0);
    d->Layers().Add(QStringLiteral("red"), QVariant(std::int32_t(1)));
    CCadGraphics &g = d->Graphics();
    g.AddRectangle(0, 0, 100, 100, QStringLiteral("hidden"));
    CadGraphicRef red = g.AddRectangle(0, 0, 100, 100, QStringLiteral("red"));
    red->Properties().Set(QStringLiteral("BrushStyle"), QStringLiteral("SOLID"));
    red->Properties().Set(QStringLiteral("PenColor"), QVariant(std::int32_t(-1)));
    QImage image(200, 200, QImage::Format_ARGB32);
    QPainter p(&image);
    CCadRenderer renderer;
    CCadBox box;
    // The box is 200 units wide and is fitted to 200 pixels, one unit to a pixel. The rectangle's
    // x from 0 to 100 therefore lands at pixels 50 to 150.
    box.Add(-50, -50);
    box.Add(150, 150);
    renderer.Paint(p, *d, CCadRenderer::FitTransform(box, QRectF(0, 0, 200, 200), 0));
    p.end();
    const QRect filled = zolva::test::boundingBox(image, zolva::test::near(QColor(255, 0, 0)));
    EXPECT_NEAR(filled.left(), 50, 2);
    EXPECT_NEAR(filled.right(), 150, 2);
    // Both layers are now hidden. The same renderer and drawing are used again, so visibility has
    // to be looked up at each painting.
    d->Layers().Item(QStringLiteral("red"))->SetVisible(0);
    QImage blank(200, 200, QImage::Format_ARGB32);
    QPainter q(&blank);
    renderer.Paint(q, *d, CCadRenderer::FitTransform(box, QRectF(0, 0, 200, 200), 0));
    q.end();
    EXPECT_EQ(zolva::test::countPixels(blank, zolva::test::isInk), 0);
}

// A page laid turned (as the print preview lays a landscape sheet on a
// portrait one) turns the drawing with it, its texts included: nothing is
// drawn where the unturned page would put it.
TEST(CadModel, PainterDrawsWithinTheTransformItIsGiven)
{
    auto d = CCadDrawing::Create();
    d->Layers().Add(QStringLiteral("red"), QVariant(std::int32_t(1)));
    CCadGraphics &g = d->Graphics();
    CadGraphicRef red = g.AddRectangle(0, 0, 100, 40, QStringLiteral("red"));
    red->Properties().Set(QStringLiteral("BrushStyle"), QStringLiteral("SOLID"));
    // The text starts at x 110, clear of the rectangle's edge at 100, so each colour's bounding
    // box measures one graphic.
    g.AddText(QStringLiteral("WWWW"), 110, 10, 0, 20);
    CCadBox box;
    box.Add(0, 0);
    box.Add(200, 100);
    // One fit serves both pictures and the turn exists only in the painter. Paint must combine the
    // two: replacing the painter's transform would put the turned drawing at its upright place.
    const QTransform fit = CCadRenderer::FitTransform(box, QRectF(0, 0, 200, 100), 0);
    const auto draw = [&](QImage &image, bool turned) {
        image.fill(Qt::white);
        QPainter p(&image);
        if (turned) { // the page's top to the sheet's left edge
            // Qt applies the later call first: the rotation takes (x, y) to (y, -x), then the
            // shift by the height 200 gives (y, 200 - x), which brings it back onto the sheet.
            p.translate(0, image.height());
            p.rotate(-90);
        }
        CadPaintOptions onPage; // as a printed page draws it
        onPage.fillBackground = false;
        CCadRenderer(onPage).Paint(p, *d, fit);
    };
    QImage upright(200, 100, QImage::Format_ARGB32), turned(100, 200, QImage::Format_ARGB32);
    draw(upright, false);
    draw(turned, true);
    const auto isRed = zolva::test::near(QColor(255, 0, 0));
    // Darkness alone would not separate the text from the fill: qGray of pure red is 87, also
    // below 100. The test on the red channel excludes it.
    const auto isText = [](QRgb px) { return qGray(px) < 100 && qRed(px) < 100; };
    const QRect redUp = zolva::test::boundingBox(upright, isRed), textUp = zolva::test::boundingBox(upright, isText);
    ASSERT_FALSE(redUp.isNull());
    ASSERT_FALSE(textUp.isNull());
    // The upright page turned by hand: (x, y) goes to (y, 199 - x).
    const auto turn = [](const QRect &r) { return QRect(QPoint(r.top(), 199 - r.right()), QPoint(r.bottom(), 199 - r.left())); };
    const QRect redTurned = zolva::test::boundingBox(turned, isRed), textTurned = zolva::test::boundingBox(turned, isText);
    ASSERT_FALSE(redTurned.isNull());
    ASSERT_FALSE(textTurned.isNull());
    // QRect edges are inclusive pixels, hence 199 and not 200 in the turn, and left and right swap
    // roles when they become top and bottom. Pixels x 0 to 100, y 60 to 99 go to x 60 to 99, y 99
    // to 199. Two pixels of tolerance allow for edges and glyphs being rasterised differently once
    // turned.
    for (const auto &[got, want] : {std::pair{redTurned, turn(redUp)}, std::pair{textTurned, turn(textUp)}}) {
        EXPECT_NEAR(got.left(), want.left(), 2);
        EXPECT_NEAR(got.right(), want.right(), 2);
        EXPECT_NEAR(got.top(), want.top(), 2);
        EXPECT_NEAR(got.bottom(), want.bottom(), 2);
    }
}
