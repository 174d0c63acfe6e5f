#include "platform/CoreGrid.h"
#include "platform/GridTemplate.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zolva::platform;

namespace {

const QString kSample = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/Sample.ogl");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(GridTemplate, EveryAttributeSurvivesSaveAndLoad)
{
    CCoreGrid g;
    g.SetRowCount(6);
    g.SetColCount(5);
    g.SetDefaultRowHeight(19);
    g.SetDefaultColWidth(41);
    g.SetRowHeight(2, 3, 33);
    g.SetColWidth(0, 0, 0);
    g.SetColWidth(4, 4, 120);
    g.HideRows(5, 5);
    g.HideCols(0, 0);
    g.SetStyleRange(CGridRange::Table(), CGridStyle().SetFaceName(QStringLiteral("Verdana")).SetFontSize(8.5));
    g.SetStyleRange(CGridRange::Rows(1, 1), CGridStyle().SetInterior(QColor(0x1f, 0x3a, 0x68)).SetBold(true));
    g.SetStyleRange(CGridRange::Cols(3, 3), CGridStyle().SetHorizontalAlignment(GridHAlign::Right));
    g.SetValueRange(CGridRange::Cell(0, 2), QStringLiteral("Header"));
    g.SetValueRange(CGridRange::Cell(1, 1), QStringLiteral("Velocità \"frontale\"\n2nd line\ttab"));
    g.SetValueRange(CGridRange::Cell(2, 3), 12.5);
    g.SetStyleRange(CGridRange::Cell(3, 2),
                    CGridStyle()
                        .SetControl(GridControlId::CheckBox3d)
                        .SetFaceName(QStringLiteral("Consolas"))
                        .SetFontSize(9)
                        .SetFontWeight(600)
                        .SetItalic(true)
                        .SetUnderline(true)
                        .SetTextColor(QColor(0, 64, 128))
                        .SetInterior(QColor(192, 192, 192))
                        .SetBorder(GridSide::Left, {GridPenStyle::Dot, 2, QColor(128, 128, 128)})
                        .SetBorder(GridSide::Bottom, {GridPenStyle::Solid, 1, QColor(0, 0, 0)})
                        .SetHorizontalAlignment(GridHAlign::Center)
                        .SetVerticalAlignment(GridVAlign::Bottom)
                        .SetWrapText(false)
                        .SetReadOnly(true)
                        .SetEnabled(false)
                        .SetMaxLength(3500)
                        .SetChoiceList(QStringLiteral("Sì\t1\nNo\t0\n"))
                        .SetUserAttribute(GridAttribute::CheckedValue, QStringLiteral("1"))
                        .SetUserAttribute(GridAttribute::UncheckedValue, QStringLiteral("0")));
    g.SetCoveredCellsRowCol(4, 1, 6, 2);
    g.SetCoveredCellsRowCol(1, 3, 1, 5);
    CGridPrintSettings &ps = g.PrintSettings();
    g.SetMargins(40, 30, 40, 0);
    ps.headerDistance = 12;
    ps.footerDistance = 9;
    ps.landscape = true;
    ps.paper = QPageSize::A3;
    g.SetFooterText(1, 3, QStringLiteral("$p/$n"));
    g.SetFooterText(2, 1, QStringLiteral("AHU1000/0350/12.345"));
    g.SetHeaderText(1, 2, QStringLiteral("Offerta"));
    ps.headerFooterFont.SetFontSize(7);
    g.AddRowBreak(4);
    g.AddRowBreak(7); // one past the last row: a break before rows still to come

    zolva::test::TempDir dir;
    ASSERT_TRUE(g.SaveLayout(dir.file(QStringLiteral("Dump.ogl"))).ok());
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("Dump.json"))));

    CCoreGrid back;
    ASSERT_TRUE(back.LoadLayout(dir.file(QStringLiteral("DUMP.OGL"))).ok());
    EXPECT_EQ(back.GetParam(), g.GetParam());
    EXPECT_EQ(back.GetValueRowCol(2, 3), QStringLiteral("12.5"));
    EXPECT_TRUE(back.GetStyleRowCol(2, 3).IsNumber());
}

TEST(GridTemplate, SampleTemplateLoadsWithItsCellsAndPageSetUp)
{
    CCoreGrid g;
    ASSERT_TRUE(g.LoadLayout(kSample).ok());
    EXPECT_EQ(g.GetRowCount(), 12);
    EXPECT_EQ(g.GetColCount(), 20);
    EXPECT_EQ(g.GetValueRowCol(3, 10), QStringLiteral("12500 m3/h"));
    EXPECT_EQ(g.GetValueRowCol(4, 2), QStringLiteral("Velocità frontale"));
    EXPECT_EQ(g.GetValueRowCol(6, 2), QStringLiteral("/n/v1002")); // codes stay as written
    EXPECT_EQ(g.GetRowHeight(1), 26);
    EXPECT_EQ(g.GetRowHeight(3), 18);
    EXPECT_TRUE(g.IsColHidden(0));
    const CGridStyle title = g.ComposeStyleRowCol(1, 1);
    EXPECT_EQ(title.GetInterior(), QColor(0x1f, 0x3a, 0x68));
    EXPECT_TRUE(title.IsBold());
    EXPECT_EQ(title.GetFaceName(), QStringLiteral("Arial"));
    EXPECT_EQ(g.ComposeStyleRowCol(5, 5).GetFontSize(), 9.0);
    EXPECT_EQ(g.ComposeStyleRowCol(7, 1).GetControl(), GridControlId::Bitmap);
    CGridRange r;
    ASSERT_TRUE(g.GetCoveredCellsRowCol(8, 3, r));
    EXPECT_EQ(r, CGridRange::Cells(7, 1, 9, 4));
    EXPECT_EQ(g.GetFooterText(1, 3), QStringLiteral("$p/$n"));
    // Attributes the file leaves out keep the kit's defaults.
    EXPECT_EQ(g.GetStandardStyle().GetTextColor(), QColor(0, 0, 0));
    EXPECT_TRUE(g.GetStandardStyle().HasInterior());
}

TEST(GridTemplate, OglNamesMapToJsonFilesWithoutRegardToCase)
{
    zolva::test::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Rpt")));
    writeFile(dir.file(QStringLiteral("Rpt/ventilatore.json")), "{}");
    const QString expected = dir.file(QStringLiteral("Rpt/ventilatore.json"));
    EXPECT_EQ(CGridTemplate::FilePath(dir.path() + QStringLiteral("\\RPT\\Ventilatore.ogl")), expected);
    EXPECT_EQ(CGridTemplate::FilePath(dir.path() + QStringLiteral("/rpt/VENTILATORE.json")), expected);
    // A name that does not exist yet still gets our extension (for saving).
    EXPECT_EQ(CGridTemplate::FilePath(dir.file(QStringLiteral("dmp/123.ogl"))), dir.file(QStringLiteral("dmp/123.json")));
}

TEST(GridTemplate, ReportsWhatIsWrongWithABadFile)
{
    struct Case {
        const char *json;
        const char *message;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"format":"other","version":1,"rows":1,"cols":1})", "not a grid layout"},
        {R"({"format":"zolva-grid","version":2,"rows":1,"cols":1})", "newer than this program reads"},
        {R"({"format":"zolva-grid","version":1,"rows":-1,"cols":1})", "rows: expected a whole number from 0"},
        {R"({"format":"zolva-grid","version":1,"rows":200000,"cols":1})", "rows: expected a whole number"},
        {R"({"format":"zolva-grid","version":1,"rows":1.5,"cols":1})", "rows: expected a whole number"},
        {R"({"format":"zolva-grid","version":1,"rows":2,"cols":2,"extra":1})", "unknown key \"extra\""},
        {R"({"format":"zolva-grid","version":1,"rows":2,"cols":2,"cells":[{"row":3,"col":1}]})", "cells[0].row"},
        {R"({"format":"zolva-grid","version":1,"rows":2,"cols":2,"cells":[{"row":1,"col":1,"colour":"#000000"}]})",
         "cells[0]: unknown key \"colour\""},
        {R"({"format":"zolva-grid","version":1,"rows":2,"cols":2,"cells":[{"row":1,"col":1,"interior":"red"}]})",
         "cells[0].interior: expected a colour"},
        {R"({"format":"zolva-grid","version":1,"rows":2,"cols":2,"cells":[{"row":1,"col":1,"hAlign":"middle"}]})",
         "expected one of left, center, right"},
        {R"({"format":"zolva-grid","version":1,"rows":2,"cols":2,"cells":[{"row":1,"col":1,"font":{"size":0}}]})",
         "font.size"},
        {R"({"format":"zolva-grid","version":1,"rows":2,"cols":2,"cells":[{"row":1,"col":1},{"row":1,"col":1}]})",
         "given twice"},
        {R"({"format":"zolva-grid","version":1,"rows":4,"cols":4,"covered":[[1,1,2,2],[2,2,3,3]]})",
         "covered[1]: overlaps"},
        {R"({"format":"zolva-grid","version":1,"rows":4,"cols":4,"covered":[[3,1,2,2]]})", "covered[0]"},
        {R"({"format":"zolva-grid","version":1,"rows":4,"cols":4,"covered":[[1,1,5,2]]})", "covered[0]"},
        {R"({"format":"zolva-grid","version":1,"rows":4,"cols":4,"rowHeights":{"x":3}})", "rowHeights"},
        {R"({"format":"zolva-grid","version":1,"rows":4,"cols":4,"print":{"footer":[{"row":4,"col":1,"text":""}]}})",
         "print.footer[0].row"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const auto r = CGridTemplate::FromJson(QByteArray(c.json));
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.error().message().contains(QString::fromUtf8(c.message))) << r.error().message().toStdString();
    }
}

TEST(GridTemplate, AFailedLoadLeavesTheGridAsItWas)
{
    zolva::test::TempDir dir;
    writeFile(dir.file(QStringLiteral("broken.json")), R"({"format":"zolva-grid","version":1,"rows":"two"})");
    CCoreGrid g;
    ASSERT_TRUE(g.LoadLayout(kSample).ok());
    const CGridParam before = g.GetParam();

    const zolva::Status missing = g.LoadLayout(dir.file(QStringLiteral("nothere.ogl")));
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().message().contains(QStringLiteral("Unable to open grid layout")));
    const zolva::Status broken = g.LoadLayout(dir.file(QStringLiteral("broken.ogl")));
    ASSERT_FALSE(broken.ok());
    EXPECT_TRUE(broken.error().message().contains(QStringLiteral("broken.json: rows")));
    EXPECT_EQ(g.GetParam(), before);
}
