// The base data sheet of a section: template loading, the codes of its
// cells, optional rows, compacted columns, the heading row of the controls
// options and the append to the report's print grid.

#include "platform/Helpers.h"
#include "app/ZolvaApp.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "pricing/SectionReport.h"
#include "platform/GridTemplate.h"
#include "reports/FanChartControl.h"
#include "support/ImageProbe.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"
#include "support/TempDir.h"
#include "support/TestSections.h"

#include "PricingCatalogue.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
namespace GridControlId = zolva::platform::GridControlId;

namespace {

constexpr int kFanText = 10400; // "Fan" in the demo texts


template <typename Base>
class StatedDrop : public Base {
public:
    using Base::Base;
    double GetPressureDrop(int selector) override { return selector == 0 ? drop0 : drop1; }
    // A fan's answer: one speed curve, and the supplier's picture when it has one.
    void LoadPerformanceCurves(CFanCurves *chart, int) override
    {
        CFanChartControl::Curve speed;
        speed.points = {{1000.0, 300.0}, {4000.0, 120.0}};
        speed.value = 1450.0;
        chart->AddCurve(speed);
        chart->m_strPicture = picture;
    }
    double drop0 = 0.0, drop1 = 0.0;
    QString picture;
};
// With `labelled` it answers descriptions as "D<text>", so that a blanked
// cell shows apart.
class SheetSection : public StatedDrop<zolva::test::TestSection>, public ISectionReport {
public:
    using StatedDrop::StatedDrop;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override
    {
        if (!labelled)
            return ISectionReport::GetDescriptionText(pos, text, out);
        out = QStringLiteral("D") + text.mid(pos + 2);
        return out;
    }
    bool labelled = false;
};
using SheetBox = StatedDrop<zolva::test::TestMixingBox>;

void Fill(CCoreGrid &grid, const std::vector<std::vector<QString>> &rows)
{
    grid.SetRowCount(int(rows.size()));
    int cols = 0;
    for (const auto &r : rows)
        cols = std::max(cols, int(r.size()));
    grid.SetColCount(cols);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.SetValueRange(CGridRange::Cell(int(r) + 1, int(c) + 1), rows[r][c]);
}

QStringList Column(const CCoreGrid &grid, int col)
{
    QStringList out;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        out << grid.GetValueRowCol(r, col);
    return out;
}

class DataSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(languages.openLanguages());
        section.SetOffer(&unit);
        section.SetPosition(3);
        section.m_nTypeTextId = kFanText;
        section.m_bCalculated = 1;
        section.State(650);
        SetReportHooks(&reports);
    }
    void TearDown() override { SetReportHooks(nullptr); }

    zolva::test::PricingCatalogue languages; // the demo texts in English
    CReportSheets reports;
    COffer unit;
    SheetSection section{SECT_CELL_FILTER};
};

} // namespace

TEST_F(DataSheet, CodesResolveAndOptionalRowsGo)
{
    section.labelled = true;
    section.drop0 = 123.4;
    section.drop1 = -1.0;
    section.m_mapAccessori[12].m_nEscluso = 1;
    section.m_arrSeparateItems.emplace_back(); // the section has price lines
    CCoreGrid &grid = section.m_grid;
    Fill(grid, {
                   {QStringLiteral("/v1001"), QStringLiteral("Position /d0")},
                   {QStringLiteral("/n/v6024"), QStringLiteral("label")}, // marked, blank: goes
                   {QStringLiteral("/v1003")},                            // unmarked blank: stays
                   {QStringLiteral("/nNote")},                            // "/n" alone: goes
                   {QStringLiteral("/d12")},                              // excluded, not optional: stays empty
                   {QStringLiteral("/n/d12")},                            // excluded and marked: goes
                   {QStringLiteral("/n/d13"), QStringLiteral("/n/v1002")}, // a label with its value: stays
                   {QStringLiteral("/n/d14"), QStringLiteral("/n/v6024")}, // a label without a value: goes
                   {QStringLiteral("/v6023"), QStringLiteral("/t")},
                   {QStringLiteral("/v1002"), QStringLiteral("/bpicture.png")},
                   {QString(), QStringLiteral("/nHidden")}, // under an empty block start: still read, goes
                   {QStringLiteral("Kept"), QStringLiteral("/nHidden")}, // under a text: not read, stays
               });
    grid.SetCoveredCellsRowCol(11, 1, 11, 2);
    grid.SetCoveredCellsRowCol(12, 1, 12, 2);
    zolva::pricing::FillSectionDataSheet(section, nullptr);

    EXPECT_EQ(Column(grid, 1), QStringList({QStringLiteral("3 Fan"), QStringLiteral(" "), QString(),
                                            QStringLiteral("D13"), QStringLiteral("Pressure drop 123 Pa"),
                                            QStringLiteral("650 mm"), QStringLiteral("Kept")}));
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("D0"));
    EXPECT_EQ(grid.GetValueRowCol(4, 2), QStringLiteral("650 mm"));
    EXPECT_EQ(grid.GetValueRowCol(5, 2), QStringLiteral("Fan"));
    const auto picture = grid.GetStyleRowCol(6, 2);
    EXPECT_EQ(picture.GetControl(), GridControlId::Bitmap);
    EXPECT_EQ(picture.GetValue(), QStringLiteral("picture.png"));
}

TEST_F(DataSheet, PressureDropLines)
{
    CCoreGrid grid;
    Fill(grid, {{QStringLiteral("/n/v6023")}, {QStringLiteral("/v6024")}});
    section.drop0 = -1.0; // not calculated: the marked row goes
    section.drop1 = 40.6;
    zolva::pricing::FillSectionDataSheet(section, &grid);
    EXPECT_EQ(Column(grid, 1), QStringList({QStringLiteral("Return side pressure drop 41 Pa")}));

    // A three-damper box shows the share of its linked box apart.
    SheetBox box(SECT_MIXING_BOX_3);
    box.drop0 = 100.0;
    box.m_dExtraPressureDrop = 20.0;
    Fill(grid, {{QStringLiteral("/v6023")}});
    zolva::pricing::FillSectionDataSheet(box, &grid);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("Pressure drop 80 + 20 Pa"));
}

TEST_F(DataSheet, MixingBoxLooksUpAccessoriesBelowOneThousand)
{
    SheetBox box(SECT_MIXING_BOX_1);
    box.m_mapAccessori[5].m_nEscluso = 1;
    box.m_mapAccessori[5].m_nIdValAccessorio = 77; // the box answers /d1005 with accessory 5's chosen value
    box.m_mapValueTextIds[77] = kFanText;
    CCoreGrid grid;
    Fill(grid, {{QStringLiteral("/d1005")}});
    zolva::pricing::FillSectionDataSheet(box, &grid);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("Fan")); // no price lines: answered
    box.m_arrSeparateItems.emplace_back();
    Fill(grid, {{QStringLiteral("/d1005")}});
    zolva::pricing::FillSectionDataSheet(box, &grid);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QString());
}

TEST_F(DataSheet, CompactedColumnClosesUp)
{
    section.labelled = true;
    section.m_mapAccessori[7].m_nEscluso = 1;
    section.m_arrSeparateItems.emplace_back();
    CCoreGrid grid;
    // Rows 5, 7 and 9 hold values; row 7's comes out empty.
    Fill(grid, {{}, {}, {}, {},
                {QStringLiteral("a"), QStringLiteral("/i/d1")},
                {QStringLiteral("b")},
                {QStringLiteral("c"), QStringLiteral("/d7")},
                {QStringLiteral("d")},
                {QStringLiteral("e"), QStringLiteral("/d9")},
                {QStringLiteral("f"), QStringLiteral("/e")}});
    grid.SetColCount(2);
    zolva::pricing::FillSectionDataSheet(section, &grid);
    EXPECT_EQ(Column(grid, 2).mid(4), QStringList({QStringLiteral("D1"), QStringLiteral("D9"), QString(), QString(),
                                                   QStringLiteral(" "), QString()}));
}

TEST_F(DataSheet, TemplateFromTheReportFolderWithEveryCode)
{
    const QString previous = theApp.m_strReportPath;
    theApp.m_strReportPath = QStringLiteral(ZOLVA_TEST_DATA_DIR "/datasheet/");
    section.m_strTemplate.clear();
    EXPECT_FALSE(zolva::pricing::LoadSectionDataSheet(section, 0, 0));
    section.m_strTemplate = QStringLiteral("Missing.ogl");
    EXPECT_FALSE(zolva::pricing::LoadSectionDataSheet(section, 0, 0));
    section.m_strTemplate = QStringLiteral("allcodes.ogl"); // found without regard to case
    ASSERT_TRUE(zolva::pricing::LoadSectionDataSheet(section, 0, 0));
    theApp.m_strReportPath = previous;

    section.labelled = true;
    section.drop0 = -1.0; // not calculated: its marked row goes
    section.drop1 = 25.0;
    section.m_mapAccessori[31].m_nEscluso = 1; // priced and excluded: blank, and its marked row goes
    section.m_arrSeparateItems.emplace_back();
    zolva::pricing::FillSectionDataSheet(section, nullptr);
    const CCoreGrid &grid = section.m_grid;
    EXPECT_EQ(Column(grid, 1), QStringList({QStringLiteral("3 Fan"), QStringLiteral("Position"), QStringLiteral("Length"),
                                            QStringLiteral("Return side pressure drop 25 Pa"), QStringLiteral(" "),
                                            QStringLiteral("Options"), QString(), QString(), QStringLiteral("sectok.bmp"),
                                            QString()}));
    EXPECT_EQ(Column(grid, 2), QStringList({QString(), QStringLiteral("D0"), QStringLiteral("650 mm"), QString(), QString(),
                                            QStringLiteral("D10400"), QStringLiteral("D10230"), QString(), QString(),
                                            QString()}));
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("Fan"));
    EXPECT_EQ(grid.GetStyleRowCol(9, 1).GetControl(), GridControlId::Bitmap);
    EXPECT_EQ(grid.GetStyleRowCol(10, 1).GetControl(), GridControlId::FanGraph);
}

TEST_F(DataSheet, FanChartCellFilledByTheSection)
{
    CCoreGrid grid;
    Fill(grid, {{QStringLiteral("/G")}});
    zolva::pricing::FillSectionDataSheet(section, &grid);
    EXPECT_EQ(grid.GetStyleRowCol(1, 1).GetControl(), GridControlId::FanGraph);
    const auto *chart = dynamic_cast<const CFanChartControl *>(grid.GetRegisteredControl(GridControlId::FanGraph));
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->Curves().size(), 1u);
    EXPECT_EQ(chart->Curves()[0].value, 1450.0);
    // The curve is painted into the page; without curves the cell stays empty.
    const auto isCurve = zolva::test::near(QColor(0, 0, 128), 50);
    grid.SetRowHeight(1, 1, 300);
    grid.SetColWidth(1, 1, 500);
    EXPECT_GT(zolva::test::countPixels(grid.RenderPage(0, 96), isCurve), 100);
    const_cast<CFanChartControl *>(chart)->ClearCurves();
    EXPECT_EQ(zolva::test::countPixels(grid.RenderPage(0, 96), isCurve), 0);

    // A supplier's picture that exists is shown as a drawing; a missing one leaves the curves.
    struct Case {
        QString picture;
        int control;
    };
    const QString existing = QStringLiteral(ZOLVA_TEST_DATA_DIR "/datasheet/AllCodes.json");
    for (const Case &c : {Case{existing, GridControlId::Drawing},
                          Case{QStringLiteral(ZOLVA_TEST_DATA_DIR "/datasheet/none.png"), GridControlId::FanGraph}}) {
        SCOPED_TRACE(qPrintable(c.picture));
        section.picture = c.picture;
        Fill(grid, {{QStringLiteral("/G")}});
        zolva::pricing::FillSectionDataSheet(section, &grid);
        const auto style = grid.GetStyleRowCol(1, 1);
        EXPECT_EQ(style.GetControl(), c.control);
        EXPECT_EQ(style.GetValue(), c.control == GridControlId::Drawing ? existing : QString());
    }
}

TEST_F(DataSheet, HeadingRowInTheEditionsFont)
{
    struct Case {
        int brand;
        const char *face;
    };
    const Case cases[] = {{2, "Calibri"}, {3, "Calibri"}, {7, "Consolas"}, {5, "Arial"}, {1, "Arial"}};
    const int brand = theApp.m_nBrand;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.brand);
        theApp.m_nBrand = c.brand;
        Fill(section.m_grid, {{QString(), QString(), QString(), QString(), QString(), QString()}});
        zolva::pricing::AddReportHeadingRow(section, kFanText, c.brand == 2 ? 2 : 1);
        const CCoreGrid &grid = section.m_grid;
        ASSERT_EQ(grid.GetRowCount(), 2);
        EXPECT_EQ(grid.GetValueRowCol(2, 1), c.brand == 2 ? QStringLiteral("N° 2 Fan") : QStringLiteral("Fan"));
        EXPECT_EQ(grid.GetRowHeight(2), 18);
        for (int col = 1; col <= 6; ++col) {
            EXPECT_EQ(grid.GetStyleRowCol(2, col).GetFaceName(), QLatin1String(c.face));
            EXPECT_EQ(grid.GetStyleRowCol(2, col).GetFontSize(), 9.0);
        }
    }
    theApp.m_nBrand = brand;
}

TEST_F(DataSheet, AppendedSheetsBreakPagesAtSixtyRows)
{
    CPrnGridView view;
    Fill(section.m_grid, std::vector<std::vector<QString>>(25, {QStringLiteral("x")}));
    section.m_grid.SetCoveredCellsRowCol(2, 1, 3, 1);
    zolva::pricing::AppendSectionToReport(section, view);
    zolva::pricing::AppendSectionToReport(section, view); // 50 rows: one page
    EXPECT_TRUE(view.Grid().GetRowBreaks().empty());
    zolva::pricing::AppendSectionToReport(section, view); // 75: the third starts a page
    EXPECT_EQ(view.Grid().GetRowBreaks(), std::vector<int>({51}));
    EXPECT_EQ(view.m_nPageRows, 25);
    EXPECT_EQ(view.Grid().GetRowCount(), 75);
    CGridRange covered;
    EXPECT_TRUE(view.Grid().GetCoveredCellsRowCol(53, 1, covered));
    EXPECT_EQ(covered.top, 52);
}
