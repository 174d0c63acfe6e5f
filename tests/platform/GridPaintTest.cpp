// Pages of the grid: pagination, painting, PDF output, and the picture
// cell controls.

#include "platform/CoreGrid.h"
#include "platform/GXBitmapControl.h"
#include "platform/GXCadControl.h"
#include "platform/GXDrawingControl.h"
#include "platform/InstallationFonts.h"

#include "support/ImageProbe.h"
#include "support/PdfProbe.h"
#include "support/TempDir.h"
#include "support/TextFitProbe.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextItem>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace zolva::platform;
using zolva::test::boundingBox;
using zolva::test::countPixels;
using zolva::test::isInk;
using zolva::test::near;
using zolva::test::pdfText;

namespace {

const QString kSample = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/Sample.ogl");
// Margins count from the printable area, this far inside the sheet's edges.
constexpr int kEdge = CGridPrintSettings::kUnprintableEdge;
const QString kPictures = QStringLiteral(ZOLVA_SOURCE_DIR "/data/pictures");

// "w x h" of a PDF page in points, through pdfinfo.
QString pdfPageSize(const QString &pdf, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                        QString::number(page), pdf});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Page")) && line.contains(QStringLiteral("size:")))
            return line.section(QStringLiteral("size:"), 1).section(QStringLiteral("pts"), 0, 0).simplified();
    return {};
}

QString solidPng(const QString &path, const QSize &size, const QColor &color)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    img.save(path, "PNG");
    return path;
}

// One cell of 100 x 50 logical pixels at the page's top-left margin.
struct OneCell {
    CCoreGrid grid;
    OneCell(int rows = 1, int cols = 1)
    {
        grid.SetRowCount(rows);
        grid.SetColCount(cols);
        grid.SetDefaultRowHeight(50);
        grid.SetDefaultColWidth(100);
        grid.SetMargins(10, 10, 10, 10);
        grid.HideCols(0, 0);
    }
    // The cell's rectangle on a 96 dpi page.
    QRect cellRect(int row = 1, int col = 1) const
    {
        return QRect(kEdge + 10 + (col - 1) * 100, kEdge + 10 + (row - 1) * 50, 100, 50);
    }
};

} // namespace

struct PageCase {
    const char *name;
    int rows;
    std::vector<int> breaks;
    std::vector<CGridRange> covered;
    std::vector<int> hidden;
    std::vector<CGridPage> pages;
    friend void PrintTo(const PageCase &c, std::ostream *os) { *os << c.name; }
};

class Pagination : public ::testing::TestWithParam<PageCase> {};

// Rows of 100 logical pixels on A4 with 16 above and below inside the
// printable area: ten fit a page (1000 <= 1122.5 - 2 * 24 - 32 = 1042.5 < 1100).
TEST_P(Pagination, PutsRowsOnPages)
{
    const PageCase &c = GetParam();
    CCoreGrid g;
    g.SetRowCount(c.rows);
    g.SetColCount(5);
    g.SetDefaultRowHeight(100);
    g.SetMargins(16, 30, 16, 30);
    for (int b : c.breaks)
        g.AddRowBreak(b);
    for (const CGridRange &r : c.covered)
        g.SetCoveredCellsRowCol(r.top, r.left, r.bottom, r.right);
    for (int r : c.hidden)
        g.HideRows(r, r);
    EXPECT_EQ(g.Paginate(), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    CoreGrid, Pagination,
    ::testing::Values(PageCase{"OnePage", 10, {}, {}, {}, {{1, 10}}},
                      PageCase{"Overflow", 25, {}, {}, {}, {{1, 10}, {11, 20}, {21, 25}}},
                      PageCase{"ForcedBreaks", 5, {3, 1, 6}, {}, {}, {{1, 2}, {3, 5}}},
                      PageCase{"CoveredBlockMovesWhole", 20, {}, {CGridRange::Cells(10, 1, 11, 5)}, {}, {{1, 9}, {10, 19}, {20, 20}}},
                      PageCase{"BlockTallerThanAPageIsSplit", 14, {}, {CGridRange::Cells(2, 1, 13, 2)}, {}, {{1, 10}, {11, 14}}},
                      PageCase{"HiddenRowsTakeNoRoom", 12, {}, {}, {3, 4}, {{1, 12}}},
                      PageCase{"NoRows", 0, {}, {}, {}, {{1, 0}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CoreGrid, AGridWiderThanThePaperIsScaledToFit)
{
    CCoreGrid g;
    g.SetRowCount(30);
    g.SetColCount(40);
    g.SetDefaultColWidth(40); // 1600 logical pixels on a 733.7 wide page
    g.SetDefaultRowHeight(100);
    g.SetMargins(16, 6, 16, 6);
    const std::vector<CGridPage> pages = g.Paginate();
    const CGridPageInfo info = g.PreparePageInfo(pages, 0);
    const double fit = (793.7 - 2 * kEdge - 12) / 1600.0;
    EXPECT_NEAR(info.scale, fit, 0.001);
    // 1042.5 / fit = 2273 logical pixels of rows: 22 rows a page.
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0], (CGridPage{1, 22}));
}

// A narrow grid centred between the side margins; one wider than the page
// still starts at the margin, scaled. Without margins the cells start at the
// printable area's edge.
TEST(CoreGrid, CentredCellsShareTheSlackBetweenTheMargins)
{
    CCoreGrid g;
    g.SetRowCount(5);
    g.SetColCount(2);
    g.SetDefaultColWidth(100);
    g.SetMargins(0, 0, 0, 0);
    const CGridPageInfo plain = g.PreparePageInfo(g.Paginate(), 0);
    const double page = plain.pageRect.width();
    EXPECT_NEAR(plain.drawRect.left(), kEdge, 1e-9);
    g.PrintSettings().centerHorizontally = true;
    CGridPageInfo info = g.PreparePageInfo(g.Paginate(), 0);
    EXPECT_NEAR(info.drawRect.left(), (page - 200.0) / 2.0, 1e-6);
    EXPECT_NEAR(info.drawRect.width(), 200.0, 1e-6);
    EXPECT_DOUBLE_EQ(info.scale, 1.0);
    g.SetColCount(20);
    info = g.PreparePageInfo(g.Paginate(), 0);
    EXPECT_NEAR(info.drawRect.left(), kEdge, 1e-9);
    EXPECT_NEAR(info.scale, (page - 2 * kEdge) / 2000.0, 0.001);
}

TEST(CoreGrid, RenderedSampleCarriesItsTextsColoursAndPicture)
{
    CCoreGrid g;
    ASSERT_TRUE(g.LoadLayout(kSample).ok());
    // Every grid paints bitmap cells; no registration needed.
    g.SetValueRange(CGridRange::Cell(7, 1), kPictures + QStringLiteral("/sectok.bmp"));

    const QImage page = g.RenderPage(0, 96);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(794, 1123));
    const QString png = QStringLiteral(ZOLVA_BINARY_DIR "/grid-sample-page.png");
    page.save(png); // for a look by eye

    // Title band: row 1 (26 high) at the top margin, 680 wide, dark blue with white text.
    const int left = kEdge + 30, top = kEdge + 40;
    const QRect title(left, top, 680, 26);
    EXPECT_GT(countPixels(page, near(QColor(0x1f, 0x3a, 0x68), 10), title), 680 * 26 / 2);
    EXPECT_GT(countPixels(page, near(Qt::white, 30), title), 100);
    // Value cells carry ink; the page right of the grid stays white.
    EXPECT_GT(countPixels(page, isInk, QRect(left + 9 * 34, top + 26 + 6 + 18 * 2, 5 * 34, 18)), 50);
    EXPECT_EQ(countPixels(page, isInk, QRect(left + 685, top, 794 - left - 685, 1000)), 0);
    // The picture cell (rows 7-9, columns 1-4) shows the green tick stretched to it.
    const QRect pictureCell(left, top + 26 + 6 + 18 * 4, 4 * 34, 60);
    const QRect green = boundingBox(page, near(QColor(0x2e, 0x9e, 0x44), 30), pictureCell);
    EXPECT_GT(green.width(), 100);
    EXPECT_GT(green.height(), 40);
    // Footer text sits below the cells, inside the printable area.
    EXPECT_GT(countPixels(page, isInk, QRect(left, 1060, 100, 1123 - kEdge - 1060)), 20);
    EXPECT_EQ(countPixels(page, isInk, QRect(0, 1123 - kEdge, 794, kEdge)), 0);
}

TEST(CoreGrid, PdfPagesCarryTheCellTextsAndPageNumbers)
{
    zolva::test::TempDir dir;
    CCoreGrid g;
    ASSERT_TRUE(g.LoadLayout(kSample).ok());
    g.SetValueRange(CGridRange::Cell(7, 1), kPictures + QStringLiteral("/sectok.bmp"));
    const QString pdf = QStringLiteral(ZOLVA_BINARY_DIR "/grid-sample.pdf"); // for a look by eye
    ASSERT_TRUE(g.PrintToPdf(pdf, QStringLiteral("Sample")).ok());
    const QString text = pdfText(pdf);
    for (const char *s : {"Zolva data sheet sample", "Air flow", "12500 m3/h", "Velocità frontale", "2.45 m/s",
                          "12.5", "/n/v1002", "Filter fitted", "End of sample", "1/1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    }
    // A picture cell shows its picture, never its file name.
    EXPECT_FALSE(text.contains(QStringLiteral("sectok")));

    CCoreGrid rows;
    rows.SetRowCount(25);
    rows.SetColCount(3);
    rows.SetDefaultRowHeight(100);
    for (int r = 1; r <= 25; ++r)
        rows.SetValueRange(CGridRange::Cell(r, 2), QStringLiteral("row %1").arg(r));
    rows.SetFooterText(1, 3, QStringLiteral("$p/$n"));
    const QString three = dir.file(QStringLiteral("rows.pdf"));
    ASSERT_TRUE(rows.PrintToPdf(three).ok());
    const QString second = pdfText(three, 2, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("2/3"))) << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("row 1\n")));
    // The footer pushes the cells up: fewer than ten rows of 100 fit now.
    const std::vector<CGridPage> pages = rows.Paginate();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(second.contains(QStringLiteral("row %1").arg(pages[1].firstRow)));
    EXPECT_TRUE(second.contains(QStringLiteral("row %1").arg(pages[1].lastRow)));
    EXPECT_FALSE(second.contains(QStringLiteral("row %1").arg(pages[1].lastRow + 1)));

    const zolva::Status bad = rows.PrintToPdf(dir.file(QStringLiteral("no/such/dir/x.pdf")));
    ASSERT_FALSE(bad.ok());
    EXPECT_TRUE(bad.error().message().contains(QStringLiteral("Unable to write")));
}

TEST(CoreGrid, APageCanTurnLandscape)
{
    struct Landscape : CCoreGrid {
        void PreparePage(CGridPageInfo &info) override { info.landscape = info.page == 2; }
    } g;
    g.SetRowCount(2);
    g.SetColCount(1);
    g.SetColWidth(1, 1, 300);
    g.AddRowBreak(2);
    g.SetValueRange(CGridRange::Cell(2, 1), QStringLiteral("drawing page"));
    const QImage p1 = g.RenderPage(0, 96);
    const QImage p2 = g.RenderPage(1, 96);
    EXPECT_GT(p1.height(), p1.width());
    EXPECT_GT(p2.width(), p2.height());

    zolva::test::TempDir dir;
    const QString pdf = dir.file(QStringLiteral("l.pdf"));
    ASSERT_TRUE(g.PrintToPdf(pdf).ok());
    EXPECT_EQ(pdfPageSize(pdf, 1), QStringLiteral("595 x 842"));
    EXPECT_EQ(pdfPageSize(pdf, 2), QStringLiteral("842 x 595"));
    EXPECT_TRUE(pdfText(pdf, 2, 2).contains(QStringLiteral("drawing page")));
}

TEST(CoreGrid, FitRowHeightGrowsForWrappedTextOnly)
{
    CCoreGrid g;
    g.SetRowCount(3);
    g.SetColCount(2);
    g.SetColWidth(1, 2, 60);
    const QString longText = QStringLiteral("a long description of the section that wraps over lines");
    g.SetValueRange(CGridRange::Cell(1, 1), longText);
    g.SetValueRange(CGridRange::Cell(2, 1), QStringLiteral("short"));
    g.SetValueRange(CGridRange::Cell(3, 1), longText);
    g.SetStyleRange(CGridRange::Cell(3, 1), CGridStyle().SetWrapText(false));
    g.SetRowHeight(2, 2, 50);
    const int before = g.GetRowHeight(1);
    g.FitRowHeight(1);
    g.FitRowHeight(2);
    g.FitRowHeight(3);
    EXPECT_GT(g.GetRowHeight(1), 3 * before);
    EXPECT_EQ(g.GetRowHeight(2), 50); // never shrinks
    EXPECT_LT(g.GetRowHeight(3), 2 * before); // one line
}

TEST(GridControls, BitmapCellIsStretchedOrDrawnAtItsOwnSize)
{
    zolva::test::TempDir dir;
    const QString red = solidPng(dir.file(QStringLiteral("red.png")), QSize(20, 10), Qt::red);
    OneCell c(1, 2);
    c.grid.RegisterControl(GridControlId::Bitmap, std::make_unique<CGXBitmapControl>(&c.grid));
    c.grid.SetStyleRange(CGridRange::Cells(1, 1, 1, 2), CGridStyle().SetControl(GridControlId::Bitmap));
    c.grid.SetValueRange(CGridRange::Cell(1, 1), red);
    c.grid.SetValueRange(CGridRange::Cell(1, 2), red + QStringLiteral("#N"));
    const QImage page = c.grid.RenderPage(0, 96);

    const auto isRed = near(Qt::red, 60);
    // Stretched to the text rectangle (2 in from the sides, 1 from top and bottom).
    EXPECT_EQ(boundingBox(page, isRed, c.cellRect(1, 1)), c.cellRect(1, 1).adjusted(2, 1, -2, -1));
    // "#N": its own 20 x 10 at the text rectangle's top-left corner.
    const QRect cell2 = c.cellRect(1, 2);
    EXPECT_EQ(boundingBox(page, isRed, cell2), QRect(cell2.left() + 2, cell2.top() + 1, 20, 10));
}

TEST(GridControls, BitmapCellLoadsOnlyWhenTheNameChanges)
{
    zolva::test::TempDir dir;
    const QString red = solidPng(dir.file(QStringLiteral("red.png")), QSize(8, 8), Qt::red);
    const QString blue = solidPng(dir.file(QStringLiteral("blue.png")), QSize(8, 8), Qt::blue);
    OneCell c(1, 3);
    c.grid.RegisterControl(GridControlId::Bitmap, std::make_unique<CGXBitmapControl>(&c.grid));
    c.grid.SetStyleRange(CGridRange::Rows(1, 1), CGridStyle().SetControl(GridControlId::Bitmap));
    c.grid.SetValueRange(CGridRange::Cells(1, 1, 1, 2), red);
    c.grid.SetValueRange(CGridRange::Cell(1, 3), blue);

    // Consecutive cells with another name load their own file.
    QImage page = c.grid.RenderPage(0, 96);
    EXPECT_GT(countPixels(page, near(Qt::red, 60), c.cellRect(1, 1)), 4000);
    EXPECT_GT(countPixels(page, near(Qt::red, 60), c.cellRect(1, 2)), 4000);
    EXPECT_GT(countPixels(page, near(Qt::blue, 60), c.cellRect(1, 3)), 4000);

    // Once the blue file is gone, a column of blue cells still draws the
    // picture loaded last; a red cell in between would have to read its file.
    ASSERT_TRUE(QFile::remove(blue));
    c.grid.SetValueRange(CGridRange::Cells(1, 1, 1, 2), QString());
    page = c.grid.RenderPage(0, 96);
    EXPECT_GT(countPixels(page, near(Qt::blue, 60), c.cellRect(1, 3)), 4000);
    const auto *bitmap = static_cast<CGXBitmapControl *>(c.grid.GetRegisteredControl(GridControlId::Bitmap));
    EXPECT_EQ(bitmap->GetLoadedName(), blue);
}

// A page's logo and drawing cells alternate: the two pictures loaded last
// are kept, a third one pushes out the older.
TEST(GridControls, BitmapCellsAlternatingBetweenTwoPicturesReadEachOnce)
{
    zolva::test::TempDir dir;
    const QString red = solidPng(dir.file(QStringLiteral("red.png")), QSize(8, 8), Qt::red);
    const QString blue = solidPng(dir.file(QStringLiteral("blue.png")), QSize(8, 8), Qt::blue);
    const QString green = solidPng(dir.file(QStringLiteral("green.png")), QSize(8, 8), Qt::green);
    OneCell c(1, 4);
    c.grid.RegisterControl(GridControlId::Bitmap, std::make_unique<CGXBitmapControl>(&c.grid));
    c.grid.SetStyleRange(CGridRange::Rows(1, 1), CGridStyle().SetControl(GridControlId::Bitmap));
    for (int col : {1, 3})
        c.grid.SetValueRange(CGridRange::Cell(1, col), red);
    for (int col : {2, 4})
        c.grid.SetValueRange(CGridRange::Cell(1, col), blue);
    const auto drawn = [&](const QImage &page, int col, const QColor &colour) {
        return countPixels(page, near(colour, 60), c.cellRect(1, col)) > 4000;
    };
    QImage page = c.grid.RenderPage(0, 96);
    for (int col : {1, 3})
        EXPECT_TRUE(drawn(page, col, Qt::red)) << col;
    for (int col : {2, 4})
        EXPECT_TRUE(drawn(page, col, Qt::blue)) << col;

    // Their files gone, both still draw: neither is read again.
    ASSERT_TRUE(QFile::remove(red));
    ASSERT_TRUE(QFile::remove(blue));
    page = c.grid.RenderPage(0, 96);
    for (int col : {1, 3})
        EXPECT_TRUE(drawn(page, col, Qt::red)) << col;
    for (int col : {2, 4})
        EXPECT_TRUE(drawn(page, col, Qt::blue)) << col;

    // Green read after blue pushes out red, whose file is gone.
    c.grid.SetValueRange(CGridRange::Cell(1, 1), green);
    page = c.grid.RenderPage(0, 96);
    EXPECT_TRUE(drawn(page, 1, Qt::green));
    EXPECT_TRUE(drawn(page, 2, Qt::blue));
    EXPECT_EQ(countPixels(page, near(Qt::red, 60), c.cellRect(1, 3)), 0);
    EXPECT_TRUE(drawn(page, 4, Qt::blue));
}

TEST(GridControls, MissingPictureLeavesOnlyTheBackground)
{
    OneCell c;
    c.grid.RegisterControl(GridControlId::Bitmap, std::make_unique<CGXBitmapControl>(&c.grid));
    c.grid.SetStyleRange(CGridRange::Cell(1, 1), CGridStyle()
                                                     .SetControl(GridControlId::Bitmap)
                                                     .SetInterior(Qt::yellow)
                                                     .SetValue(QStringLiteral("/no/such/picture.bmp")));
    const QImage page = c.grid.RenderPage(0, 96);
    const QRect cell = c.cellRect();
    EXPECT_EQ(countPixels(page, near(Qt::yellow, 5), cell), cell.width() * cell.height());
}

TEST(GridControls, CadAndDrawingCellsHandTheirCellToTheRenderer)
{
    struct Call {
        QString file;
        QRectF rect;
        int row = 0;
        int col = 0;
    };
    std::vector<Call> cad, drawing;
    OneCell c(2, 2);
    c.grid.RegisterControl(GridControlId::Cad, std::make_unique<CGXCadControl>(
                                                   &c.grid, [&](QPainter &, const QString &f, const QRectF &r) {
                                                       cad.push_back({f, r, 0, 0});
                                                   }));
    c.grid.RegisterControl(GridControlId::Drawing,
                           std::make_unique<CGXDrawingControl>(&c.grid, [&](QPainter &, const QRectF &r, int row, int col) {
                               drawing.push_back({{}, r, row, col});
                           }));
    c.grid.SetStyleRange(CGridRange::Cell(1, 1),
                         CGridStyle().SetControl(GridControlId::Cad).SetValue(QStringLiteral("TEMP/dwg7.tcw")));
    c.grid.SetStyleRange(CGridRange::Cell(1, 2),
                         CGridStyle().SetControl(GridControlId::Drawing).SetValue(QStringLiteral("disegno7.bmp")));
    // Row 2 is one pixel high: its cells are too small to draw into.
    c.grid.SetRowHeight(2, 2, 1);
    c.grid.SetStyleRange(CGridRange::Cell(2, 1), CGridStyle().SetControl(GridControlId::Cad));
    c.grid.SetStyleRange(CGridRange::Cell(2, 2), CGridStyle().SetControl(GridControlId::Drawing));
    c.grid.RenderPage(0, 96);

    ASSERT_EQ(cad.size(), 1u);
    EXPECT_EQ(cad[0].file, QStringLiteral("TEMP/dwg7.tcw"));
    EXPECT_EQ(cad[0].rect, QRectF(c.cellRect(1, 1)));
    ASSERT_EQ(drawing.size(), 1u);
    EXPECT_EQ(drawing[0].row, 1);
    EXPECT_EQ(drawing[0].col, 2);
    EXPECT_EQ(drawing[0].rect, QRectF(c.cellRect(1, 2)).adjusted(2, 1, -2, -1));
}

TEST(GridControls, RichTextPrintsAsPlainText)
{
    struct Case {
        const char *rtf;
        const char *plain;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red0\green0\blue0;}\f0\fs18 Prima\par Seconda \'e0 e \b grassetto\b0\par})",
         "Prima\nSeconda à e grassetto"},
        {R"({\rtf1 a\{b\}\\c\tab d{\*\generator x;}})", "a{b}\\c\td"},
        {R"({\rtf1 \'80 10\~kW})", "€ 10\u00a0kW"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(CGXRichText::PlainText(QString::fromUtf8(c.rtf)), QString::fromUtf8(c.plain));
    }
}

// A plain text wider than its cell runs on into the empty cells beside it,
// in the direction of its alignment, and stops at the first cell that holds
// a value or is covered; where the room is still too narrow the line is set
// smaller, whole inside it. A wrapped text keeps to its cell.
TEST(CoreGrid, TextRunsOnIntoEmptyNeighboursOrShrinksToItsRoom)
{
    const QString wide = QStringLiteral("A text far wider than one narrow cell");
    enum Drawn { RunsOn, Shrunk, Cut };
    struct Case {
        const char *name;
        int col;
        GridHAlign align;
        bool wrap;
        std::vector<int> filled; // columns that hold a value of their own
        Drawn drawn;
    };
    const Case cases[] = {
        {"left, the cells to the right are empty", 2, GridHAlign::Left, false, {}, RunsOn},
        {"left, the next cell holds a value", 2, GridHAlign::Left, false, {3}, Shrunk},
        {"left, the room ends at the last column", 8, GridHAlign::Left, false, {}, Shrunk},
        {"right, the cells to the left are empty", 7, GridHAlign::Right, false, {}, RunsOn},
        {"right, the cell to the left holds a value", 7, GridHAlign::Right, false, {6}, Shrunk},
        {"centred, empty on both sides", 4, GridHAlign::Center, false, {}, RunsOn},
        {"centred, one side taken", 4, GridHAlign::Center, false, {3}, Shrunk},
        {"wrapped text keeps to its cell", 2, GridHAlign::Left, true, {}, Cut},
    };
    // The height of a line drawn at its style's size.
    double fullHeight = 0.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CCoreGrid g;
        g.SetRowCount(1);
        g.SetColCount(8);
        g.SetDefaultColWidth(40);
        g.SetDefaultRowHeight(60); // room for the wrapped lines' height, never for the long word
        g.SetMargins(10, 10, 10, 10);
        CGridStyle style;
        style.SetWrapText(c.wrap).SetHorizontalAlignment(c.align);
        g.SetStyleRange(CGridRange::Cell(1, c.col), style);
        g.SetValueRange(CGridRange::Cell(1, c.col), c.wrap ? QStringLiteral("Abcdefghijklmnopqrstuvwxyz") : wide);
        for (int f : c.filled)
            g.SetValueRange(CGridRange::Cell(1, f), QStringLiteral("x"));
        const QStringList faults = zolva::test::TextsThatDoNotFit(g, 0);
        EXPECT_EQ(faults.isEmpty(), c.drawn != Cut) << faults.join(QLatin1Char('\n')).toStdString();
        if (c.drawn == Cut)
            continue;
        const std::vector<zolva::test::DrawnText> texts = zolva::test::DrawnTexts(g, 0);
        const auto line = std::find_if(texts.begin(), texts.end(), [&](const auto &t) { return t.text == wide; });
        ASSERT_NE(line, texts.end());
        if (c.drawn == RunsOn) {
            fullHeight = std::max(fullHeight, line->extent.height());
            EXPECT_GT(line->extent.width(), 40.0);
        } else {
            EXPECT_LT(line->extent.height(), 0.8 * fullHeight) << "set smaller";
            EXPECT_LE(line->extent.width(), 40.0);
        }
    }

    // A covered range next to it is no empty cell, even without a value.
    CCoreGrid g;
    g.SetRowCount(1);
    g.SetColCount(8);
    g.SetDefaultColWidth(40);
    g.SetMargins(10, 10, 10, 10);
    g.SetStyleRange(CGridRange::Cell(1, 1), CGridStyle().SetWrapText(false));
    g.SetValueRange(CGridRange::Cell(1, 1), wide);
    g.SetCoveredCellsRowCol(1, 2, 1, 3);
    int drawn = 0;
    for (const auto &t : zolva::test::DrawnTexts(g, 0)) {
        if (t.text == wide) {
            ++drawn;
            EXPECT_LE(t.extent.width(), 40.0);
        }
    }
    EXPECT_GT(drawn, 0);
}

// A cell whose text runs on is drawn over its room as if it covered it: the
// letters over an empty neighbour's own background, and a heading's black
// bar as long as its white text.
TEST(CoreGrid, ARunOnCellIsDrawnOverItsRoom)
{
    OneCell c(2, 3);
    const QRect second = c.cellRect(1, 2).adjusted(2, 2, -2, -2);
    for (int row : {1, 2}) {
        c.grid.SetStyleRange(CGridRange::Cell(row, 1), CGridStyle().SetWrapText(false));
        c.grid.SetValueRange(CGridRange::Cell(row, 1), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    }
    c.grid.SetStyleRange(CGridRange::Cell(1, 2), CGridStyle().SetInterior(QColor(255, 255, 0)));
    c.grid.SetStyleRange(CGridRange::Cell(2, 1),
                         CGridStyle().SetInterior(QColor(0, 0, 0)).SetTextColor(QColor(255, 255, 255)));
    const QImage page = c.grid.RenderPage(0, 96);
    EXPECT_GT(countPixels(page, near(QColor(0, 0, 0), 90), second), 50);   // the letters
    EXPECT_GT(countPixels(page, near(QColor(255, 255, 0)), second), 500); // the yellow behind them
    const QRect secondBelow = c.cellRect(2, 2).adjusted(2, 2, -2, -2);
    EXPECT_GT(countPixels(page, near(QColor(0, 0, 0)), secondBelow), 2000);      // the bar
    EXPECT_GT(countPixels(page, near(QColor(255, 255, 255)), secondBelow), 50); // its letters
}

namespace {

// The text items a painter hands its engine, with where they stand and
// whether a clip was set for them, on a device of a PDF's resolution.
class TextItemRecorder : public QPaintEngine {
public:
    struct Item {
        QString text;
        QPointF at;
        bool clipped = false;
        bool operator==(const Item &o) const { return text == o.text && at == o.at && clipped == o.clipped; }
    };
    TextItemRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        items.push_back({item.text(), p, painter()->hasClipping()});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<Item> items;
};

class TextItemDevice : public QPaintDevice {
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable TextItemRecorder engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 4960;
        case PdmHeight: return 7016;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 600;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }
};

} // namespace

// A one-line text of a cell is placed by hand, not laid out, where the
// layout of drawText(rect, flags) puts it: the same items at the same
// points (to the layout's 1/64 units), in every alignment, font and cell
// position, and so the same words at the same places in the PDF; a text
// the layout would break, shape, decorate or clip is left to the layout.
TEST(GridControls, APlainLineStandsWhereItsLayoutPutsIt)
{
    struct Font {
        double points;
        QFont::Weight weight;
        bool italic;
    };
    const Font fonts[] = {{8.0, QFont::Normal, false}, {10.0, QFont::Bold, false}, {7.3, QFont::Normal, true}};
    const QStringList texts = {QStringLiteral("Portata aria"), QStringLiteral("1.234,56 \u20AC"),
                               QStringLiteral("Gr\u00F6\u00DFe \u00E7 \u0141\u0151"), QStringLiteral("x"),
                               QStringLiteral("Ventilatore  (m\u00B3/h)")};
    const QRectF rects[] = {QRectF(337.5, 850, 1062.5, 162.5), QRectF(1412.3, 1536.7, 3187.25, 125.1),
                            QRectF(0, 0, 3000, 240)};
    const int flags[] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignLeft | Qt::AlignVCenter,
                         Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                         Qt::AlignRight | Qt::AlignBottom, Qt::AlignHCenter | Qt::AlignBottom};
    TextItemDevice device;
    int compared = 0;
    for (const Font &f : fonts) {
        QFont font = LayoutFont(QStringLiteral("Arial"));
        font.setPointSizeF(f.points);
        font.setWeight(f.weight);
        font.setItalic(f.italic);
        font.setStyleStrategy(QFont::PreferNoShaping);
        font = QFont(font, &device);
        for (const QString &text : texts)
            for (const QRectF &rect : rects)
                for (const int flag : flags) {
                    SCOPED_TRACE(QStringLiteral("%1 %2pt flags %3 at %4,%5")
                                     .arg(text).arg(f.points).arg(flag).arg(rect.x()).arg(rect.y())
                                     .toStdString());
                    QPainter painter(&device);
                    painter.setFont(font);
                    device.engine.items.clear();
                    painter.drawText(rect, flag, text);
                    const auto laidOut = device.engine.items;
                    device.engine.items.clear();
                    const double width = QFontMetricsF(painter.font(), &device).horizontalAdvance(text);
                    ASSERT_TRUE(CGXControl::DrawPlainLine(painter, rect, flag, text, width));
                    ASSERT_FALSE(laidOut.empty());
                    EXPECT_EQ(device.engine.items, laidOut);
                    ++compared;
                }
    }
    EXPECT_EQ(compared, 3 * 5 * 3 * 6);

    // Left to the layout, nothing drawn by hand.
    struct Other {
        const char *name;
        QString text;
        QRectF rect;
        int flags;
        bool underline;
    };
    const Other others[] = {
        {"a line break", QStringLiteral("Portata\naria"), QRectF(0, 0, 3000, 400), Qt::AlignLeft, false},
        {"a tab", QStringLiteral("a\tb"), QRectF(0, 0, 3000, 240), Qt::AlignLeft, false},
        {"an edge space", QStringLiteral("Portata "), QRectF(0, 0, 3000, 240), Qt::AlignRight, false},
        {"a Greek letter", QStringLiteral("\u0394p"), QRectF(0, 0, 3000, 240), Qt::AlignLeft, false},
        {"a Cyrillic word", QStringLiteral("\u0420\u0430\u0441\u0445\u043E\u0434"), QRectF(0, 0, 3000, 240),
         Qt::AlignLeft, false},
        {"a line taller than its cell", QStringLiteral("Portata"), QRectF(0, 0, 3000, 20), Qt::AlignVCenter, false},
        {"a line wider than its cell", QStringLiteral("Portata aria"), QRectF(0, 0, 30, 240), Qt::AlignLeft, false},
        {"an underlined font", QStringLiteral("Portata"), QRectF(0, 0, 3000, 240), Qt::AlignLeft, true},
        {"a wrapped cell", QStringLiteral("Portata"), QRectF(0, 0, 3000, 240), Qt::AlignLeft | Qt::TextWordWrap,
         false},
    };
    for (const Other &o : others) {
        SCOPED_TRACE(o.name);
        QFont font = LayoutFont(QStringLiteral("Arial"));
        font.setPointSizeF(8.0);
        font.setUnderline(o.underline);
        QPainter painter(&device);
        painter.setFont(QFont(font, &device));
        device.engine.items.clear();
        const double width = QFontMetricsF(painter.font(), &device).horizontalAdvance(o.text);
        EXPECT_FALSE(CGXControl::DrawPlainLine(painter, o.rect, o.flags, o.text, width));
        EXPECT_TRUE(device.engine.items.empty());
    }
}

// A page of cells in the report's own fonts written to PDF: its words stand
// where the laid-out texts of the same cells stand, as pdftotext reads them.
TEST(GridControls, APageOfPlainLinesReadsAsItsLaidOutTexts)
{
    const zolva::test::TempDir dir;
    const auto write = [&](const QString &name, bool byHand) {
        const QString path = dir.file(name);
        QPdfWriter writer(path);
        writer.setResolution(600);
        QPainter painter(&writer);
        QFont font = LayoutFont(QStringLiteral("Arial"));
        font.setPointSizeF(8.0);
        font.setStyleStrategy(QFont::PreferNoShaping);
        painter.setFont(QFont(font, &writer));
        const int aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        for (int row = 0; row < 40; ++row)
            for (int col = 0; col < 3; ++col) {
                const QRectF cell(337.5 + col * 1416.7, 400.3 + row * 162.5, 1416.7, 162.5);
                const QString text = QStringLiteral("Riga %1 colonna %2 \u20AC").arg(row).arg(col);
                const int flags = aligns[col] | Qt::AlignVCenter;
                const double width = QFontMetricsF(painter.font(), &writer).horizontalAdvance(text);
                if (!byHand || !CGXControl::DrawPlainLine(painter, cell, flags, text, width))
                    painter.drawText(cell, flags, text);
            }
        return path;
    };
    const auto laidOut = zolva::test::pdfPages(write(QStringLiteral("layout.pdf"), false));
    const auto byHand = zolva::test::pdfPages(write(QStringLiteral("plain.pdf"), true));
    ASSERT_EQ(laidOut.size(), 1u);
    ASSERT_EQ(byHand.size(), 1u);
    ASSERT_EQ(byHand[0].words.size(), laidOut[0].words.size());
    EXPECT_EQ(laidOut[0].words.size(), 40u * 3u * 5u);
    for (std::size_t i = 0; i < laidOut[0].words.size(); ++i) {
        EXPECT_EQ(byHand[0].words[i].text, laidOut[0].words[i].text);
        EXPECT_EQ(byHand[0].words[i].box, laidOut[0].words[i].box) << laidOut[0].words[i].text.toStdString();
    }
    EXPECT_EQ(pdfText(dir.file(QStringLiteral("plain.pdf")), 0, 0, true),
              pdfText(dir.file(QStringLiteral("layout.pdf")), 0, 0, true));
}
