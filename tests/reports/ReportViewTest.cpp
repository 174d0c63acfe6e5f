/*
 * Checks the way from an offer to its printed pages: template codes are replaced in a grid, filled
 * grids are appended to a view that counts rows and sets page breaks, and the view is then
 * prepared, given footers and written as PDF. Later tests cover the price grids, the print order
 * of modules and the bill of materials. Much of the code reads process-wide state, such as the
 * brand, the report path, options, the profile and the print language, so tests that change it
 * save it first or work under a key of their own.
 */
#include "../pricing/PricingCatalogue.h"
#include "platform/AppState.h"
#include "platform/PdfPrinter.h"
#include "app/ZolvaApp.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "platform/GridStyle.h"
#include "platform/Options.h"
#include "platform/Paths.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetTexts.h"
#include "reports/BomGrid.h"
#include "reports/PriceDetail.h"
#include "reports/PrintAllGrid.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"
#include "support/PdfProbe.h"
#include "support/ScopedEnv.h"
#include "support/ScopedState.h"
#include "support/TempDir.h"
#include "support/TestSections.h"
#include "reports/ReportCodes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
namespace GridControlId = zolva::platform::GridControlId;

namespace {

// Grids count rows and columns from 1, the vectors from 0, hence the offsets. The column count is
// that of the longest row and at least 1. Empty strings are not written, so such a cell stays as
// Clear left it, which lets a test write {} for a blank row.
void Fill(CCoreGrid &grid, const std::vector<std::vector<QString>> &rows)
{
    grid.Clear();
    grid.SetRowCount(int(rows.size()));
    int cols = 1;
    for (const auto &r : rows)
        cols = std::max(cols, int(r.size()));
    grid.SetColCount(cols);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                grid.SetValueRange(CGridRange::Cell(int(r) + 1, int(c) + 1), rows[r][c]);
}

// Reads a column from the top row to the last, so the entry at index i is row i + 1; the tests
// that use mid() or at() rely on that shift.
QStringList Column(const CCoreGrid &grid, int col)
{
    QStringList out;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        out << grid.GetValueRowCol(r, col);
    return out;
}

} // namespace

// The cases sit on both sides of the limit: 34 + 25 = 59 rows stay on the page, while 40 + 25 = 65
// and 0 + 60 get a break in front. With the permission withheld the same 65 rows are appended
// without one.
TEST(ReportView, AppendBreaksBeforeABlockThatWouldFillThePage)
{
    struct Case {
        int onPage, rows;
        bool allow, breaks;
    };
    for (const Case c : {Case{40, 25, true, true}, Case{34, 25, true, false}, Case{40, 25, false, false},
                         Case{0, 60, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.onPage << "+" << c.rows);
        CPrnGridView view;
        CCoreGrid block;
        Fill(block, std::vector<std::vector<QString>>(size_t(c.rows), {QStringLiteral("x")}));
        // The counter is set directly, standing for rows already placed, so the view needs no
        // earlier content.
        view.m_nPageRows = c.onPage;
        view.AppendReportPage(block, c.allow);
        EXPECT_EQ(!view.Grid().GetRowBreaks().empty(), c.breaks);
        // After a break the count starts again with the block alone, 25 for the first case;
        // otherwise the block is added to it, 34 + 25 = 59.
        EXPECT_EQ(view.m_nPageRows, c.breaks ? c.rows : c.onPage + c.rows);
    }
}

// The block lands behind one heading row, so its row n becomes row n + 1 of the view. Heights,
// covered ranges and the list of rows to fit all have to move by the same offset.
TEST(ReportView, AppendedCellsKeepTextsRichTextAndCoveredRanges)
{
    CPrnGridView view;
    CCoreGrid first;
    Fill(first, {{QStringLiteral("head")}});
    view.AppendReportPage(first, false);

    CCoreGrid block;
    // The lengths 100 and 101 stand on either side of the limit: the longer text gets a maximum
    // length of 3500 and puts its row, 2 in the view, on the list of rows to fit. The third text
    // becomes a rich text cell because of the RTF opening inside it, although it does not begin
    // with it.
    Fill(block, {{QString(100, QLatin1Char('a')), QString(101, QLatin1Char('b')), QStringLiteral("x{\\rtf1 y}")},
                 {QStringLiteral("under")},
                 {QStringLiteral("last")}});
    block.SetCoveredCellsRowCol(2, 1, 3, 3); // full width: rows 2-3 copied once
    block.SetRowHeight(3, 3, 40);
    view.AppendReportPage(block, false);

    const CCoreGrid &grid = view.Grid();
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_FALSE(grid.GetStyleRowCol(2, 1).HasMaxLength());
    EXPECT_EQ(grid.GetStyleRowCol(2, 2).GetMaxLength(), 3500);
    EXPECT_EQ(grid.GetStyleRowCol(2, 3).GetControl(), GridControlId::RichText);
    EXPECT_EQ(view.m_arrFitRows, std::vector<int>({2}));
    CGridRange covered;
    // Asking for a cell inside the range, not its corner, has to give the whole range: rows 2 to 3
    // of the block are rows 3 to 4 here.
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(4, 2, covered));
    EXPECT_EQ(covered.top, 3);
    EXPECT_EQ(covered.bottom, 4);
    EXPECT_EQ(grid.GetRowHeight(4), 40);
    EXPECT_EQ(grid.GetValueRowCol(3, 1), QStringLiteral("under"));

    // Inserting in front moves the rest down.
    CCoreGrid front;
    Fill(front, {{QStringLiteral("front")}});
    // The last argument is the row in front of which the block goes; left out, as above, the block
    // goes to the end.
    view.AppendReportPage(front, false, 1);
    EXPECT_EQ(view.Grid().GetValueRowCol(1, 1), QStringLiteral("front"));
    EXPECT_EQ(view.Grid().GetValueRowCol(2, 1), QStringLiteral("head"));
}

// A break is stored as the row that starts the new page: two rows and a break give 3, two more and
// a second break give 5. The flag passed as true also records that row as the start of a document.
// Each break sets the count of rows on the page back to 0.
TEST(ReportView, PageBreaksDocumentStartsAndClearing)
{
    CPrnGridView view;
    CCoreGrid block;
    Fill(block, {{QStringLiteral("a")}, {QStringLiteral("b")}});
    view.AppendReportPage(block, false);
    view.AddPageBreak(true);
    view.AppendReportPage(block, false);
    view.AddPageBreak(false);
    EXPECT_EQ(view.Grid().GetRowBreaks(), std::vector<int>({3, 5}));
    EXPECT_EQ(view.m_arrDocumentStarts, std::vector<int>({3}));
    EXPECT_EQ(view.m_nPageRows, 0);
    view.ClearPages();
    EXPECT_EQ(view.Grid().GetRowCount(), 1);
    EXPECT_EQ(view.Grid().GetValueRowCol(1, 1), QString());
    view.ClearPages(); // one row: unchanged
    EXPECT_EQ(view.Grid().GetRowCount(), 1);
}

// The view is given the offer's address, and the tests change the offer afterwards and expect the
// new values. The offer is declared first so that it is destroyed after the view that points at
// it.
class TemplateCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        offer.ESECUZIONE = 0;
        offer.Anno = 2021;
        offer.Progr = 7;
        view.SetOffer(&offer);
    }
    COffer offer;
    CPrnGridView view;
    CCoreGrid grid;
};

TEST_F(TemplateCodes, OptionalRowsGoWhenAllTheirValuesAreEmpty)
{
    offer.RIFERIMENTO.clear();
    // Code 5 is the reference, emptied above, and code 1 the offer number, 21-0007. Of the six
    // rows the first and the fifth go, since each is marked /n and has no value left, so the row
    // with the number in its third column moves up to row 1.
    Fill(grid, {{QStringLiteral("keep"), QStringLiteral("/n/v5")},            // empty, /n: removed
                {QStringLiteral("ref"), QStringLiteral("/n/v5"), QStringLiteral("/v1")}, // a second value: stays
                {QStringLiteral("plain"), QStringLiteral("/v5")},             // no /n: stays
                {QStringLiteral("/d"), QStringLiteral("/d7/v1")},             // /d without digits; /v replaces /d
                {QStringLiteral("/n/d977003"), QStringLiteral("/n/v5")},      // an optional row's label goes with it
                {QStringLiteral("/n/d977002"), QStringLiteral("/n/v1")}});    // ... and stays with its value
    view.FillTemplateVariables(grid);
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(Column(grid, 1), QStringList({QStringLiteral("ref"), QStringLiteral("plain"), GetSecondLanguageText(0),
                                            GetSecondLanguageText(977002)}));
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("21-0007"));
    EXPECT_EQ(grid.GetValueRowCol(3, 2), QStringLiteral("21-0007"));
}

// The list starts at the /i row, 5, and ends at the /e row, 9. The gap in row 7 is closed by
// moving the third entry up from row 8, and the freed row holds a single blank. A slash with an
// unknown letter, as in the last row, is ordinary text and stays.
TEST_F(TemplateCodes, ColumnListClosesUpAndOtherSlashesStay)
{
    Fill(grid, {{QStringLiteral("x")}, {}, {}, {}, {QStringLiteral("/ifirst")}, {QStringLiteral("second")}, {},
                {QStringLiteral("third")}, {QStringLiteral("/e")}, {QStringLiteral("a/q b")}});
    view.FillTemplateVariables(grid);
    // Values change only where a code sets one: "/i" and "/e" are cut from the working text alone.
    EXPECT_EQ(Column(grid, 1).mid(4), QStringList({QStringLiteral("/ifirst"), QStringLiteral("second"),
                                                    QStringLiteral("third"), QStringLiteral(" "),
                                                    QStringLiteral("/e"), QStringLiteral("a/q b")}));
}

TEST_F(TemplateCodes, UnitDrawingCellOrItsRoomRemoved)
{
    // Fill clears the grid, so the second pass starts again without the drawing cell and covered
    // range of the first.
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print);
        view.m_job.options.drawing = print ? 1 : 0;
        // The line's id makes the name of the temporary picture: 12 gives disegno12.bmp, which is
        // also entered in the view's list of temporary pictures.
        offer.IDOfferRighe = 12;
        Fill(grid, std::vector<std::vector<QString>>(22, {QStringLiteral("r")}));
        grid.SetValueRange(CGridRange::Cell(10, 1), QStringLiteral("/w"));
        // The covered range tells how much room the drawing takes. Without the drawing its rows
        // below the first are removed, 22 - 10 = 12 rows, and the former row 21 becomes row 11.
        grid.SetCoveredCellsRowCol(10, 1, 20, 1);
        view.FillTemplateVariables(grid);
        if (print) {
            EXPECT_EQ(grid.GetRowCount(), 22);
            EXPECT_EQ(grid.GetStyleRowCol(10, 1).GetControl(), GridControlId::Drawing);
            EXPECT_EQ(grid.GetValueRowCol(10, 1), QStringLiteral("disegno12.bmp"));
            EXPECT_TRUE(view.m_arrTempPictures.contains(QStringLiteral("disegno12.bmp")));
        } else {
            EXPECT_EQ(grid.GetRowCount(), 12); // rows 11-20 removed, row 10 left empty
            EXPECT_EQ(grid.GetValueRowCol(10, 1), QString());
            EXPECT_EQ(grid.GetValueRowCol(11, 1), QStringLiteral("r"));
        }
    }
}

TEST_F(TemplateCodes, PictureCodesNameTheBitmapByBrandLanguageAndClass)
{
    // Panel code 1 shows neither the logo nor the energy classes; an execution type 3
    // unit of brand 5 takes its pictures from the brand's folder.
    struct Case {
        int execution, panels, brand;
        QStringList names;
    };
    const QStringList codes{QStringLiteral("/blogoprnt1.bmp"), QStringLiteral("/binfogen.bmp"),
                            QStringLiteral("/bclasse.bmp"), QStringLiteral("/bSummer.bmp"),
                            QStringLiteral("/bplain.bmp")};
    const int savedBrand = AppState().m_nBrand;
    const QString trosk = QStringLiteral("\\Trosk\\");
    const QString english = QStringLiteral("infogenEnglish.bmp"), plain = QStringLiteral("plain.bmp");
    // The general information picture takes the language into its name and stays outside the
    // brand's folder, as does the plain one; the logo and the class picture move into it. The
    // /bSummer code ends up without a picture in all three cases, yet its cell still becomes a
    // bitmap cell.
    for (const Case &c :
         {Case{0, 0, 1, {QStringLiteral("logoprnt1.bmp"), english, QStringLiteral("classeA+.bmp"), QString(), plain}},
          Case{0, 1, 1, {QString(), english, QString(), QString(), plain}},
          Case{3, 0, 5,
               {trosk + QStringLiteral("logoprnt1.bmp"), english, trosk + QStringLiteral("classeA+.bmp"), QString(),
                plain}}}) {
        // One number names the case: execution 3, panels 0 and brand 5 give 305.
        SCOPED_TRACE(c.execution * 100 + c.panels * 10 + c.brand);
        offer.ESECUZIONE = c.execution;
        offer.SpessorePannelli = c.panels;
        AppState().m_nBrand = c.brand;
        Fill(grid, {std::vector<QString>(codes.begin(), codes.end())});
        view.FillTemplateVariables(grid);
        QStringList names;
        for (int col = 1; col <= int(codes.size()); ++col) {
            EXPECT_EQ(grid.GetStyleRowCol(1, col).GetControl(), GridControlId::Bitmap);
            // The bitmap folder is cut off by length, so the comparison does not depend on where
            // it is. A cell without a picture gives an empty string, which equals QString().
            names << grid.GetStyleRowCol(1, col).GetValue().mid(AppState().m_strBmpPath.size());
        }
        EXPECT_EQ(names, c.names);
    }
    // The brand belongs to the whole process. The loop above uses only EXPECT checks, which do not
    // leave the test, so this line is reached even after a mismatch.
    AppState().m_nBrand = savedBrand;
}

// The price summary's logo is left out of a whole-offer print whose walk
// met only units of panel code 1.
TEST_F(TemplateCodes, TheSummaryLogoGoesWhenEveryUnitWalkedHasPanelCode1)
{
    for (const bool every : {false, true}) {
        SCOPED_TRACE(every);
        // The flag is set by hand here in place of the walk over the units. The offer's own panel
        // code is not touched, so a change in the result comes from the job alone.
        view.m_job.everyUnitPanelCode1 = every;
        Fill(grid, {{QStringLiteral("/blogoPrnRiepilogo.bmp")}});
        view.FillTemplateVariables(grid);
        EXPECT_EQ(grid.GetStyleRowCol(1, 1).GetValue().mid(AppState().m_strBmpPath.size()),
                  every ? QString() : QStringLiteral("logoPrnRiepilogo.bmp"));
    }
}

TEST(ReportValues, OfferAndUnitCodes)
{
    COffer offer;
    offer.ESECUZIONE = 0;
    offer.Anno = 2005;
    offer.Progr = 7;
    offer.AltezzaMacchina = 1830;
    offer.Basamento = 1;
    offer.Serie = 1;
    offer.DataOfferta = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
    struct Case {
        const char *text;
        QString value;
    };
    // The second argument is the place of the code in the text. The value starts as "stale" so
    // that malformed codes such as /v and /vx, or an unknown one, are seen to empty it rather than
    // skip it.
    const auto value = [&](const QString &text) {
        QString v = QStringLiteral("stale");
        zolva::reports::GetReportValue(offer, int(text.indexOf(QLatin1String("/v"))), text, v);
        return v;
    };
    // Digits are read up to the first other character: "/v12 kg" is code 12, which is empty here,
    // and the text behind it does not come back. The blanks at the end of "1830 " and "45 " belong
    // to the value.
    for (const Case &c : {Case{"/v1", QStringLiteral("05-0007")}, Case{"/v2", QStringLiteral("05-03-2024")},
                          Case{"/v15", QStringLiteral("1830 ")},
                          Case{"/v17", QStringLiteral("45 ")}, Case{"/v0", QString()}, Case{"/v", QString()},
                          Case{"/vx", QString()}, Case{"/v9111", QString()}, Case{"/v12 kg", QString()},
                          Case{"/v171", QStringLiteral("mm:")}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(value(QString::fromLatin1(c.text)), c.value);
    }
    offer.ESECUZIONE = 3;
    EXPECT_EQ(value(QStringLiteral("/v17")), QStringLiteral("-"));
    EXPECT_EQ(value(QStringLiteral("/v171")), QString());
    // With this base the height of the base frame is added to the text, while the value 1 used
    // before gave the machine height alone. The execution type goes back to 0 because type 3
    // changes other texts.
    offer.Basamento = 2;
    offer.ESECUZIONE = 0;
    EXPECT_EQ(value(QStringLiteral("/v15")), QStringLiteral("1830 + %1").arg(offer.GetBaseFrameHeight()));
}

// A terms text the new unit took from the interface language prints in the
// print language; one the user wrote prints as written.
TEST(ReportValues, DefaultTermsTextsPrintInThePrintLanguage)
{
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    ASSERT_TRUE(AppLanguage().Open(QStringLiteral("Italiano")));
    COffer offer;
    // The order of the list decides the code: entry 0 prints under 24, entry 1 under 1308, entry 2
    // under 25, entry 3 under 26 and entry 4 under 27. Four of the entries can be translated or
    // defaulted; the fourth is free text.
    offer.OfferTerms = {zolva::pricing::UiLanguage::GetText(25060), QString(), zolva::pricing::UiLanguage::GetText(25100),
                        QStringLiteral("Garanzia 24 mesi"), zolva::pricing::UiLanguage::GetText(25080)};
    const auto value = [&](int code) {
        QString v;
        zolva::reports::GetReportValue(offer, 0, QStringLiteral("/v%1").arg(code), v);
        return v;
    };
    // If the two languages gave the same text, the checks below would pass without any
    // translation, so the test stops here in that case.
    ASSERT_NE(zolva::pricing::UiLanguage::GetText(25060), zolva::pricing::PrintLanguage::GetText(25060));
    EXPECT_EQ(value(24), zolva::pricing::PrintLanguage::GetText(25060));
    EXPECT_EQ(value(1308), zolva::pricing::PrintLanguage::GetText(25090)); // empty: the default delivery term
    EXPECT_EQ(value(25), zolva::pricing::PrintLanguage::GetText(25100));
    EXPECT_EQ(value(26), QStringLiteral("Garanzia 24 mesi"));
    EXPECT_EQ(value(27), zolva::pricing::PrintLanguage::GetText(25080));
}

// Codes from 210 up give the weight of one transport piece each. Joints cut the row of modules
// into pieces, two joints making three, and a module with its join flag set travels with the one
// before it.
TEST(ReportValues, TransportPiecesFollowTheModuleCursor)
{
    COffer offer;
    const auto value = [&](int code) {
        QString v;
        zolva::reports::GetReportValue(offer, 0, QStringLiteral("/v%1").arg(code), v);
        return v;
    };
    // Without joints: one piece with the unit's weight, shared by four
    // modules of one size and no sections.
    EXPECT_EQ(value(201), QString());
    EXPECT_EQ(value(210), QString()); // no modules
    offer.m_arrModules.resize(4);
    offer.m_dUnitWeight = 800.0;
    EXPECT_EQ(value(210), QStringLiteral("800 kg"));
    EXPECT_TRUE(value(200).endsWith(QLatin1String(" 1")));

    // Four equal modules share the 800 kg, 200 each. The second joins the first, so the pieces
    // weigh 400, 200 and 200 kg, and code 213 would be a fourth piece that does not exist.
    offer.m_arrModules[1].m_nJoin = 1;
    offer.m_arrJoints.resize(2);
    EXPECT_EQ(value(210), QStringLiteral("400 kg"));
    EXPECT_EQ(value(211), QStringLiteral("200 kg"));
    EXPECT_EQ(value(212), QStringLiteral("200 kg"));
    EXPECT_EQ(value(213), QString()); // beyond the joints
}

// Letters repeat with each round of 26: 27 is AA and 52 is AZ, but 53 is AAA, not BA, because each
// further round puts one more A in front. The number 0 falls on the character before A, code 64.
TEST(ReportView, UnitLettersAndPdfNames)
{
    for (const auto &[n, letters] : std::vector<std::pair<int, QString>>{
             {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "AAA"}, {0, QString(QChar(64))}})
        EXPECT_EQ(CPrnGridView::UnitLetters(n), letters) << n;

    zolva::test::TempDir dir;
    // The profile is written below, so the configuration folder is pointed at a temporary one and
    // the key is the test's own; the user's settings are not touched.
    zolva::test::ScopedEnv config("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    theApp.Profile().setRegistryKey(QStringLiteral("ReportViewTest"));
    const zolva::test::ScopedState savedUser(AppState().m_strUserName);
    AppState().m_strUserName = QStringLiteral("User");
    theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("Installation"), QStringLiteral("/opt/zolva"));
    COffer offer;
    offer.Anno = 2018;
    offer.Progr = 123;
    offer.POSMACCHINA = 1;
    CPrnGridView view;
    view.SetOffer(&offer);
    struct Case {
        QString pdfPath;
        int kind;
        bool summaryOnly;
        QString expected;
    };
    // A path that starts with a dot is taken from the installation folder, and a missing backslash
    // at the end is added. Mode 0 puts the unit's letter behind the number, mode 1 leaves it out
    // and marks a summary-only print with PRZ, and mode 4 takes the prepared file name as it is.
    for (const Case &c : {Case{QStringLiteral("C:\\Out\\"), 0, false, QStringLiteral("C:\\Out\\User2018-123A.PDF")},
                          Case{QStringLiteral(".\\pdf\\"), 0, false, QStringLiteral("/opt/zolva\\PDF\\User2018-123A.PDF")},
                          Case{QStringLiteral("C:\\Out"), 1, false, QStringLiteral("C:\\Out\\User2018-123.PDF")},
                          Case{QStringLiteral("C:\\Out"), 1, true, QStringLiteral("C:\\Out\\User2018-123PRZ.PDF")},
                          Case{QStringLiteral("C:\\Out"), 4, false, QStringLiteral("C:\\Out\\Prepared.PDF")}}) {
        SCOPED_TRACE(qPrintable(c.expected));
        theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), c.pdfPath);
        view.m_job.outputMode = c.kind;
        view.m_job.options.summaryOnly = c.summaryOnly;
        view.m_job.outputFileName = QStringLiteral("Prepared.PDF");
        EXPECT_EQ(view.PdfFilePath(), c.expected);
    }
    // The automatic test comes before everything set up so far: the output mode is still 4 from
    // the last case, yet the prepared name is not used. Only the beginning is compared, since more
    // text follows the two ids.
    offer.m_bAutoTest = 1;
    offer.m_strAutoTestFolder = QStringLiteral("/t");
    offer.IDOffer = 4;
    offer.IDOfferRighe = 9;
    EXPECT_TRUE(view.PdfFilePath().startsWith(QLatin1String("/t\\PDF\\UserOFFER4-9-")));
    theApp.Profile().setRegistryKey(QString());
}

// Each unit the print reported is on the page its last row is on; one
// after the last page's first row keeps its page.
TEST(ReportView, EachReportedUnitTakesThePageOfItsLastRow)
{
    zolva::reports::PrintJob job;
    for (int row : {5, 40, 95, 200}) {
        infoQuota1 record;
        record.m_nRow = row;
        job.units.push_back(record);
    }
    job.units[3].m_nPage = 9;
    // The list holds the first row of each page. Row 40 lies between 30 and 60, so its unit is on
    // page 2; row 95 lies between 60 and 120, page 3. Row 200 is past 120, the last start, so the
    // 9 set by hand stays.
    job.AssignUnitPages({1, 30, 60, 120});
    EXPECT_EQ(job.units[0].m_nPage, 1);
    EXPECT_EQ(job.units[1].m_nPage, 2);
    EXPECT_EQ(job.units[2].m_nPage, 3);
    EXPECT_EQ(job.units[3].m_nPage, 9);
}

TEST(ReportView, FooterCodeAndPageTexts)
{
    COffer offer;
    offer.Anno = 2021;
    offer.Progr = 42;
    offer.Sconto = 0.35;
    offer.DataOfferta = QDateTime(QDate(2021, 3, 4), QTime(0, 0));
    CPrnGridView view;
    view.SetOffer(&offer);
    // Units and pages have the same numbers here, so the letter expected on a page is simply that
    // of the page number.
    for (int pos : {1, 2, 3}) {
        infoQuota1 unit;
        unit.m_nPosition = pos;
        unit.m_nPage = pos; // one page per unit
        unit.m_dTransferPrice = 1000.0 * pos;
        view.m_job.units.push_back(unit);
    }
    const int brand = theApp.m_nBrand;
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        view.UpdateFooterForPage(page, 3);
        // The discount factor is printed in thousandths with four digits: 0.35 becomes 0350, and
        // 0.4 further down becomes 0400.
        EXPECT_TRUE(view.Grid().GetFooterText(2, 1).startsWith(QLatin1String("AHU1000/0350/")));
        EXPECT_TRUE(view.Grid().GetFooterText(3, 1).startsWith(QLatin1String("04-03-2021-")));
        EXPECT_TRUE(view.Grid().GetFooterText(3, 1).endsWith(QStringLiteral("21-0042/") +
                                                             CPrnGridView::UnitLetters(page)));
        EXPECT_EQ(view.m_job.reportPage, page);
    }
    // The price summary pages in front of a whole-offer print show no offer
    // number: with 20 rows a page and 5 heading rows, T = ceil(8 / 20) + 1 = 2.
    const QString maxRows = QStringLiteral("MAXROWRIEPB%1").arg(brand);
    const QString headRows = QStringLiteral("MAXROWINTESTRIEPB%1").arg(brand);
    const double savedMax = GetOptionValue(maxRows), savedHead = GetOptionValue(headRows);
    SetOptionValue(maxRows, 20);
    SetOptionValue(headRows, 5);
    view.m_job.wholeOffer = true;
    for (int page : {1, 2, 3}) {
        view.UpdateFooterForPage(page, 3);
        // The first two pages belong to the summary, so the number appears from page 3 on. The 8
        // in the count is 5 heading rows and one row for each of the 3 units.
        EXPECT_EQ(view.Grid().GetFooterText(3, 1).contains(QLatin1String("21-0042")), page == 3) << page;
    }
    // A zero page size: T is the page before the first unit's.
    SetOptionValue(maxRows, 0);
    view.UpdateFooterForPage(1, 3);
    EXPECT_TRUE(view.Grid().GetFooterText(3, 1).contains(QLatin1String("21-0042")));
    SetOptionValue(maxRows, savedMax);
    SetOptionValue(headRows, savedHead);
    // For this brand the discount comes last in the line instead of directly behind the first
    // code, hence the check of the end of the text.
    theApp.m_nBrand = 3;
    view.m_job.wholeOffer = false;
    view.UpdateFooterForPage(2, 3);
    EXPECT_TRUE(view.Grid().GetFooterText(2, 1).endsWith(QLatin1String("/0350")));
    theApp.m_nBrand = brand;
    // The footer follows the offer from one page to the next: its discount,
    // date and number as they are now, not as the page before printed them.
    view.UpdateFooterForPage(2, 3);
    offer.Sconto = 0.4;
    offer.DataOfferta = QDateTime(QDate(2021, 5, 6), QTime(0, 0));
    offer.Progr = 43;
    view.UpdateFooterForPage(2, 3);
    EXPECT_TRUE(view.Grid().GetFooterText(2, 1).startsWith(QLatin1String("AHU1000/0400/")));
    EXPECT_EQ(view.Grid().GetFooterText(3, 1), QStringLiteral("06-05-2021-") +
                                                   zolva::pricing::PrintLanguage::GetText(28010) + QStringLiteral("21-0043/B"));
}

// The print language changed between two pages of a print (the print
// dialog's language): the next page's footer speaks it, not the kept one.
TEST(ReportView, FooterTextsFollowThePrintLanguage)
{
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    const QString previous = AppPrintLanguage().TableName();
    COffer offer;
    offer.Anno = 2021;
    offer.Progr = 42;
    offer.DataOfferta = QDateTime(QDate(2021, 3, 4), QTime(0, 0));
    CPrnGridView view;
    view.SetOffer(&offer);
    // Preparing the print comes before the language changes below, so whatever texts it keeps are
    // those of the earlier language.
    view.PreparePrinting();
    for (int pos : {1, 2}) {
        infoQuota1 unit;
        unit.m_nPosition = pos;
        unit.m_nPage = pos;
        view.m_job.units.push_back(unit);
    }
    QString labels[2];
    const char *languages[] = {"Italiano", "English"};
    for (int page : {1, 2}) {
        ASSERT_TRUE(AppPrintLanguage().Open(QLatin1String(languages[page - 1])));
        labels[page - 1] = zolva::pricing::PrintLanguage::GetText(28010);
        view.UpdateFooterForPage(page, 2);
        EXPECT_EQ(view.Grid().GetFooterText(3, 1).toStdString(),
                  (QStringLiteral("04-03-2021-") + labels[page - 1] + QStringLiteral("21-0042/") +
                   CPrnGridView::UnitLetters(page))
                      .toStdString())
            << languages[page - 1];
    }
    // The footer check above means something only if the two languages really differ in this
    // label.
    EXPECT_NE(labels[0], labels[1]);
    // The print language is shared by the whole process. A table is opened again only if one had
    // been open before the test.
    if (!previous.isEmpty())
        AppPrintLanguage().Open(previous);
}

// Builds a small unit of two sections, a filter and a fan, that share one sample data sheet, so a
// report of it holds that sheet twice. The old report path is saved before anything that can fail,
// because TearDown also runs after a failed SetUp and puts it back.
class UnitReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = theApp.m_strReportPath;
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
        InstallReportSheets();
        offer.ESECUZIONE = 0;
        offer.Anno = 2021;
        offer.Progr = 9;
        offer.RIFERIMENTO = QStringLiteral("Hall 3");
        for (int type : {SECT_CELL_FILTER, SECT_FAN}) {
            CBaseSect *s = zolva::test::AddTestSection(offer, type);
            ASSERT_NE(s, nullptr);
            s->m_strTemplate = QStringLiteral("Sample.ogl");
        }
        // The layout is updated once both sections are in place, before any test builds a report.
        offer.UpdateSectionLayout(false);
    }
    void TearDown() override { theApp.m_strReportPath = previous; }
    zolva::test::ScopedTestSections sections;
    COffer offer;
    QString previous;
};

TEST_F(UnitReport, HeaderSectionAndClosingPagesThenOneUnitRecord)
{
    CPrnGridView view;
    view.SetOffer(&offer);
    view.OnInitialUpdate();
    zolva::reports::BuildUnitReport(offer, &view, 0);
    const CCoreGrid &grid = view.Grid();
    QStringList texts;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        for (int c = 1; c <= grid.GetColCount(); ++c)
            texts << grid.GetValueRowCol(r, c);
    const QString all = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QLatin1String("21-0009"))) << qPrintable(all.left(400));
    EXPECT_TRUE(all.contains(QLatin1String("Hall 3")));
    EXPECT_EQ(all.count(QLatin1String("Zolva data sheet sample")), 2); // one sheet per section
    // No text may still show a template code; the two checks look for leftover variables and
    // leftover label codes.
    EXPECT_FALSE(all.contains(QLatin1String("/v")));
    EXPECT_FALSE(all.contains(QLatin1String("/d9")));
    ASSERT_EQ(view.m_job.units.size(), 1u);
    // The unit's record remembers the last row of its pages, from which the page number of the
    // unit can later be found.
    EXPECT_EQ(view.m_job.units[0].m_nRow, grid.GetRowCount());

    // Mode 2 appends behind the pages; another mode starts again.
    const int rows = grid.GetRowCount();
    zolva::reports::BuildUnitReport(offer, &view, 2);
    EXPECT_GT(view.Grid().GetRowCount(), rows + 10);
    zolva::reports::BuildUnitReport(offer, &view, 0);
    EXPECT_EQ(view.Grid().GetRowCount(), rows);
    // The rows start again with mode 0, but the records do not: three builds leave three records,
    // whatever the mode.
    EXPECT_EQ(view.m_job.units.size(), 3u);
}

// A section whose data sheet cannot be loaded is named where its sheet would
// be, and the view keeps its name; the others print as ever.
TEST_F(UnitReport, ASectionWithoutItsSheetIsNamedWhereItsSheetWouldBe)
{
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    ASSERT_TRUE(AppPrintLanguage().Open(QStringLiteral("English")));
    CBaseSect *fan = offer.GetSection(1);
    ASSERT_NE(fan, nullptr);
    // The sheet name is changed on the second section alone, so the filter still finds the sample
    // and shows that one missing sheet does not stop the rest.
    fan->m_strTemplate = QStringLiteral("NoSuchSheet.ogl");
    CPrnGridView view;
    view.SetOffer(&offer);
    view.OnInitialUpdate();
    zolva::reports::BuildUnitReport(offer, &view, 0);
    const QString name = zolva::pricing::GetTypeName(*fan).trimmed();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(view.m_arrMissingSheets, QStringList({zolva::pricing::GetTypeName(*fan)}));
    int notices = 0, sheets = 0;
    for (int r = 1; r <= view.Grid().GetRowCount(); ++r)
        for (int c = 1; c <= view.Grid().GetColCount(); ++c) {
            const QString v = view.Grid().GetValueRowCol(r, c);
            // A notice is recognised by its beginning in the print language and by the section's
            // name, after a blank, at its end. The name is trimmed for this, while the list of
            // missing sheets holds it untrimmed.
            notices += v.endsWith(QLatin1Char(' ') + name) && v.startsWith(zolva::pricing::PrintLanguage::GetText(979726)) ? 1 : 0;
            sheets += v.contains(QLatin1String("Zolva data sheet sample")) ? 1 : 0;
        }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(sheets, 1); // the filter's
}

// A unit of one return-line module prints it under both airflow pages, its
// sections on their own line only; the print leaves the unit's order as built.
TEST_F(UnitReport, AUnitOfOneReturnLineModulePrintsItOnBothLines)
{
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    ASSERT_TRUE(AppPrintLanguage().Open(QStringLiteral("English")));
    infoPannelliSezione module;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        // Both sections go to the return line and into one module, so nothing is left that belongs
        // to the supply line by itself.
        offer.GetSection(i)->m_nLine = 1;
        module.m_arrSections.push_back(offer.GetSection(i));
    }
    offer.m_arrModules = {module};
    CPrnGridView view;
    view.SetOffer(&offer);
    view.OnInitialUpdate();
    zolva::reports::BuildUnitReport(offer, &view, 0);
    const QString supply = zolva::pricing::PrintLanguage::GetText(977028);
    const QString ret = zolva::pricing::PrintLanguage::GetText(977029);
    ASSERT_FALSE(supply.isEmpty());
    ASSERT_NE(supply, ret);
    int supplyPages = 0, returnPages = 0, sheets = 0;
    for (int r = 1; r <= view.Grid().GetRowCount(); ++r)
        for (int c = 1; c <= view.Grid().GetColCount(); ++c) {
            const QString v = view.Grid().GetValueRowCol(r, c);
            supplyPages += v == supply ? 1 : 0;
            returnPages += v == ret ? 1 : 0;
            sheets += v.contains(QLatin1String("Zolva data sheet sample")) ? 1 : 0;
        }
    EXPECT_EQ(supplyPages, 1);
    EXPECT_EQ(returnPages, 1);
    EXPECT_EQ(sheets, 2); // on the return line only
    // The order is built afresh from the offer after the print, which shows that the module added
    // to the supply pages has not found its way into the unit.
    const zolva::model::PrintOrder order = zolva::model::BuildPrintOrder(offer);
    EXPECT_EQ(order.returnModules.size(), 1u);
    EXPECT_TRUE(order.supplyModules.empty()); // printed on the supply line by the report alone
}

// "Stampa prezzi" puts the unit's price on its pages; only a summary-only
// print leaves the unit without pages (its record alone).
TEST_F(UnitReport, PrintedPricesAreOnThePagesAndSummaryOnlyKeepsTheRecordAlone)
{
    offer.m_curUnitPrice = COleCurrency(48213, 0);
    zolva::reports::PrintOptions options;
    std::vector<infoQuota1> records; // the last print's
    // Each call builds a fresh view with the options as they are at that moment, since they are
    // captured by reference. All cells are joined into one text and separators and blanks removed,
    // so that 48213 is found however its thousands are grouped; for the same reason the reference
    // is looked for as Hall3.
    const auto report = [this, &options, &records] {
        CPrnGridView view;
        view.SetOffer(&offer);
        view.m_job.options = options;
        view.OnInitialUpdate();
        zolva::reports::BuildUnitReport(offer, &view, 0);
        QString all;
        for (int r = 1; r <= view.Grid().GetRowCount(); ++r)
            for (int c = 1; c <= view.Grid().GetColCount(); ++c)
                all += view.Grid().GetValueRowCol(r, c) + QLatin1Char('|');
        records = view.m_job.units;
        return std::pair{view.Grid().GetRowCount(), all.remove(QRegularExpression(QStringLiteral("[.,' \u00a0]")))};
    };
    options.prices = 0;
    const auto [rowsWithout, without] = report();
    EXPECT_GT(rowsWithout, 0);
    EXPECT_FALSE(without.contains(QLatin1String("48213")));
    options.prices = 1;
    const auto [rows, with] = report();
    EXPECT_EQ(rows, rowsWithout + 1); // the price line, left out without prices
    EXPECT_TRUE(with.contains(QLatin1String("48213"))) << qPrintable(with.left(600));
    options.summaryOnly = 1;
    // The pages are gone but the record is still written, with the unit's price in it, so a
    // summary can be made from it.
    const auto [rowsAlone, alone] = report();
    EXPECT_LE(rowsAlone, 1); // the cleared grid
    EXPECT_FALSE(alone.contains(QLatin1String("Hall3")));
    EXPECT_TRUE(with.contains(QLatin1String("Hall3")));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_curPrice, offer.m_curUnitPrice);
}

TEST_F(UnitReport, PdfHasTheFooterOnEveryPageAndLandscapeCadPage)
{
    zolva::test::TempDir dir;
    CPrnGridView view;
    // The option has to be set before the report is built, since the build is what adds the
    // drawing's page at the end.
    view.m_job.options.cadSheet = 1;
    view.SetOffer(&offer);
    view.OnInitialUpdate();
    zolva::reports::BuildUnitReport(offer, &view, 0);
    const QString pdf = dir.file(QStringLiteral("unit.pdf"));
    ASSERT_TRUE(view.WritePdf(pdf).ok());
    const auto pages = zolva::test::pdfPageImages(pdf, 24);
    ASSERT_GE(pages.size(), 2u);
    const QImage &last = pages.back();
    EXPECT_GT(last.width(), last.height()); // the CAD page
    for (size_t i = 0; i + 1 < pages.size(); ++i)
        EXPECT_LT(pages[i].width(), pages[i].height());
    // The drawing's page is laid out on the portrait columns: it is widened
    // to its landscape sheet, its title bar running across the page.
    int left = last.width(), right = 0;
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x)
            if (qGray(last.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(right - left, last.width() * 85 / 100) << left << ".." << right << " of " << last.width();
    // Every page holds something above its footer.
    for (size_t i = 0; i < pages.size(); ++i) {
        const QImage &page = pages[i];
        int ink = 0;
        // The bottom fifth of the page is left out, so a page with nothing but its footer does not
        // count as filled.
        for (int y = 0; y < page.height() * 8 / 10; ++y)
            for (int x = 0; x < page.width(); ++x)
                ink += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
        EXPECT_GT(ink, 20) << "page " << i + 1;
    }
    const QString first = zolva::test::pdfText(pdf, 1, 1);
    EXPECT_TRUE(first.contains(QLatin1String("AHU1000/"))) << qPrintable(first);
    EXPECT_TRUE(first.contains(QStringLiteral("1/%1").arg(pages.size())));
    const QString cad = zolva::test::pdfText(pdf, int(pages.size()), int(pages.size()));
    // The drawing's page is the last one and does not carry the footer code that the first page
    // shows.
    EXPECT_FALSE(cad.contains(QLatin1String("AHU1000/")));
}

TEST(ReportView, EmptyOverflowBeforeABreakLeavesNoBlankPage)
{
    CPrnGridView view;
    CCoreGrid block;
    Fill(block, std::vector<std::vector<QString>>(30, {QStringLiteral("x")}));
    // The ten rows hold no text but 60 units of height each, so they push the page over its end
    // with nothing to print there. The break that follows them would otherwise leave that page
    // blank.
    for (int r = 31; r <= 40; ++r) {
        block.InsertRows(r, 1);
        block.SetRowHeight(r, r, 60); // empty rows that spill onto a page of their own
    }
    view.AppendReportPage(block, false);
    view.AddPageBreak(true);
    CCoreGrid next;
    Fill(next, {{QStringLiteral("next block")}});
    view.AppendReportPage(next, false);
    // Three pages before the preparation prove that the overflow really happens; without it the
    // two pages expected afterwards would say nothing.
    ASSERT_EQ(view.Grid().Paginate().size(), 3u);
    view.PreparePrinting();
    const auto pages = view.Grid().Paginate();
    ASSERT_EQ(pages.size(), 2u);
    // The second page now reaches the last row, so the text of the next block has not been lost
    // with the blank page.
    EXPECT_EQ(pages[1].lastRow, view.Grid().GetRowCount());
}

// A sheet of more rows than a page holds spills its last rows onto the next
// page; the next sheet, sent to a new page by the row count, joins them
// there when both fit, so that no page carries a line alone. A document
// start stays where it is, and so does a break the two sheets would not fit.
TEST(ReportView, ASheetsLastRowsAreNotLeftAloneOnAPage)
{
    struct Case {
        int nextRows;
        bool documentStart;
        bool folds;
    };
    // The sheet leaves a few rows on its second page. Twenty more rows fit under them and save a
    // page; 58 do not, and a document start is not moved even for twenty.
    for (const Case c : {Case{20, false, true}, Case{20, true, false}, Case{58, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.nextRows << (c.documentStart ? " document" : ""));
        CPrnGridView view;
        CCoreGrid sheet, next;
        Fill(sheet, std::vector<std::vector<QString>>(58, {QStringLiteral("x")}));
        Fill(next, std::vector<std::vector<QString>>(size_t(c.nextRows), {QStringLiteral("y")}));
        sheet.SetRowHeight(1, sheet.GetRowCount(), 20); // 58 rows of 20 are more than a page
        next.SetRowHeight(1, next.GetRowCount(), 20);
        // With 58 rows the sheet stays under the row count at which a break is set, so the view
        // starts it without one, although its height is more than a page.
        view.AppendReportPage(sheet, true);
        if (c.documentStart)
            view.AddPageBreak(true);
        view.AppendReportPage(next, true); // 58 + n rows reach the count: a break first
        ASSERT_FALSE(view.Grid().GetRowBreaks().empty());
        const size_t before = view.Grid().Paginate().size();
        ASSERT_GE(before, 3u) << "the sheet overflows its page";
        view.PreparePrinting();
        const size_t pages = before - (c.folds ? 1 : 0);
        EXPECT_EQ(view.Grid().Paginate().size(), pages);
        // The number of the last page has to follow the folding, not the page count found before
        // it.
        EXPECT_EQ(view.m_nLastPage, int(pages));
    }
}

// Where a page ends inside a sheet, neither end of the sheet stands alone:
// a heading at the foot of a page goes to the next page with its rows, and
// a sheet's last row does not stand alone on the next page.
TEST(ReportView, AHeadingKeepsItsRowsAndASheetsLastRowIsNotAlone)
{
    // All rows get the same height, so page ends can be worked out in rows alone.
    const auto sheet = [](CCoreGrid &g, int rows, const QString &text) {
        Fill(g, std::vector<std::vector<QString>>(size_t(rows), {text}));
        g.SetRowHeight(1, rows, 20);
    };
    // How many rows of 20 a page holds.
    int capacity = 0;
    {
        CPrnGridView view;
        CCoreGrid g;
        sheet(g, 200, QStringLiteral("x"));
        view.AppendReportPage(g, false);
        const auto pages = view.Grid().Paginate();
        // Three pages are needed because the second is the one measured: with a page after it, it
        // is certain to be full.
        ASSERT_GE(pages.size(), 3u);
        capacity = pages[1].lastRow - pages[1].firstRow + 1;
    }
    // A page has to hold both groups of rows kept together, or the cases below could not be met.
    ASSERT_GT(capacity, 2 * CPrnGridView::kKeepRows);
    for (const bool heading : {true, false}) {
        SCOPED_TRACE(heading ? "a heading and one row at the foot" : "one row over the page");
        CPrnGridView view;
        CCoreGrid a, b;
        // With the heading, two rows of the page are left free, so the second sheet would put its
        // first two rows there and the other ten on the next page. Without it, the sheet is one
        // row longer than the page. Both are appended without automatic breaks, so the page ends
        // come from the heights alone.
        sheet(a, heading ? capacity - 2 : capacity + 1, QStringLiteral("a"));
        sheet(b, 12, QStringLiteral("b"));
        view.AppendReportPage(a, false);
        const int second = view.Grid().GetRowCount() + 1;
        if (heading)
            view.AppendReportPage(b, false);
        const size_t before = view.Grid().Paginate().size();
        view.PreparePrinting();
        const auto pages = view.Grid().Paginate();
        // Moving the page end must not cost a page: rows only change sides between the two pages
        // there are.
        ASSERT_EQ(pages.size(), before);
        if (heading) {
            EXPECT_EQ(pages[0].lastRow, second - 1) << "the second sheet starts the next page";
            EXPECT_EQ(pages[1].firstRow, second);
        } else {
            // The page end moves up far enough to take several rows along, and the first page has
            // to keep its minimum as well.
            EXPECT_GE(pages[1].lastRow - pages[1].firstRow + 1, CPrnGridView::kKeepRows);
            EXPECT_GE(pages[0].lastRow - pages[0].firstRow + 1, CPrnGridView::kKeepRows);
        }
    }
}

TEST_F(UnitReport, PrintingToThePdfPrinterNeedsAnExistingFolder)
{
    zolva::test::TempDir dir;
    zolva::test::ScopedEnv config("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    theApp.Profile().setRegistryKey(QStringLiteral("ReportPrintTest"));
    // The folder is named but not yet made, so the first print has to fail with a message that
    // names it, and the second, once the folder exists, has to succeed.
    const QString out = dir.file(QStringLiteral("out"));
    theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), out);
    CPrnGridView view;
    view.SetOffer(&offer);
    view.OnInitialUpdate();
    zolva::reports::BuildUnitReport(offer, &view, 0);
    view.m_strPrinterName = g_szPdfPrinterName;
    const zolva::Status missing = view.Print();
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().message().contains(out));
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(view.Print().ok());
    // The path is built with backslashes, so it is turned into the form of the system before the
    // file is looked for.
    EXPECT_TRUE(QFileInfo::exists(zolva::platform::toNativePath(view.PdfFilePath())));
    // Any other name is a printer that this machine does not have.
    view.m_strPrinterName = g_szPdfPrinterName.toLower();
    EXPECT_FALSE(view.Print().ok());
    theApp.Profile().setRegistryKey(QString());
}

TEST(PrintAllGrid, NetPricesControlsColumnsAndTheRowPass)
{
    using Record = CPrintAllGrid::Record;
    // The fields are set by position, as the grid reads them: unit price and quantity in 2 and 3,
    // their product in 4, the two controls flags in 8 and 9, and the controls price with its
    // product in 10 and 11.
    const auto record = [](const char *code, const char *ref, double price, int qty, int controls, int separate,
                           double controlsPrice) {
        Record r;
        r[0] = QString::fromLatin1(code);
        r[1] = QString::fromLatin1(ref);
        r[2] = price;
        r[3] = qty;
        r[4] = price * qty;
        r[5] = 0;
        r[6] = 5000;
        r[7] = 4000;
        r[8] = controls;
        r[9] = separate;
        r[10] = controlsPrice;
        r[11] = controlsPrice * qty;
        r[12] = 0;
        return r;
    };
    CPrintAllGrid grid;
    // The first record has controls priced apart, the second has controls that are not, and the
    // third has a negative price, which is what makes a row invalid.
    grid.SetRecords({record("A1", "Hall", 1000.3, 2, 1, 1, 300), record("B2", "Office", 800, 1, 1, 0, 200),
                     record("C3", "Roof", -10, 1, 0, 0, 0)});
    grid.m_dRate = 0.5;
    EXPECT_EQ(grid.CellText(1, 5), QStringLiteral("2000.6"));
    EXPECT_EQ(grid.CellText(1, 6), QStringLiteral("1000")); // 2000.6 x 0.5, rounded
    EXPECT_EQ(grid.CellText(2, 12), QStringLiteral("0"));   // controls not priced apart
    EXPECT_EQ(grid.CellText(1, 13), QStringLiteral("300"));
    EXPECT_EQ(grid.CellText(1, 9), zolva::pricing::UiLanguage::GetText(134248));
    EXPECT_TRUE(grid.m_bValid);
    // Reading a cell has a side effect: the negative net price clears the valid flag and keeps the
    // reference of the row. The rows read before it left the flag set.
    grid.CellText(3, 6);
    EXPECT_FALSE(grid.m_bValid);
    EXPECT_EQ(grid.m_strOffendingRow, QStringLiteral("Roof"));

    COffer offer;
    const auto totals = grid.RowPass(offer, 0.5);
    // The totals lose their fraction before the rate is applied: 2000.6 counts as 2000, so the net
    // is 0.5 x 2790 = 1395. The controls count for the first record only, 2 x 300 = 600, because
    // the second does not price them apart.
    EXPECT_DOUBLE_EQ(totals.net, 0.5 * (2000 + 800 - 10)); // the shown totals' whole part
    EXPECT_DOUBLE_EQ(totals.netControls, 0.5 * 600);
    // The pass also writes one entry per record to the offer, numbered from 1 in the order of the
    // records.
    ASSERT_EQ(offer.m_arrOffXls.size(), 3u);
    EXPECT_EQ(offer.m_arrOffXls[0].Pos, 1);
    EXPECT_EQ(offer.m_arrOffXls[0].NMacchine, 2);
    EXPECT_EQ(offer.m_arrOffXls[0].Portata, 5000.0);
    EXPECT_EQ(offer.m_arrOffXls[1].RegolazionePrzSep, 0);

    // Without prices every data cell is empty.
    grid.m_nPriceLevel = 1;
    EXPECT_EQ(grid.CellText(1, 5), QString());
    // Row 0 is the heading, which keeps its text at the price level that empties the data cells.
    EXPECT_FALSE(grid.CellText(0, 5).isEmpty());
}

// Modules are written as a list of their sections with a join flag, so that each test shows its
// unit at a glance. The sections belong to the offer; the modules only point at them.
class PrintOrder : public ::testing::Test {
protected:
    CBaseSect *Add(int type, int line = 0)
    {
        CBaseSect *s = zolva::test::AddTestSection(offer, type);
        s->m_nLine = std::uint8_t(line);
        return s;
    }
    void Modules(std::initializer_list<std::pair<std::vector<CBaseSect *>, int>> list)
    {
        offer.m_arrModules.clear();
        // The stored weights are 100, 200, 300 and so on, all different, so a test can tell a
        // stored weight from one worked out by the print order.
        double weight = 100;
        for (const auto &[sections, join] : list) {
            infoPannelliSezione m;
            m.m_arrSections = sections;
            m.m_nJoin = join;
            m.m_dWeight = weight;
            weight += 100;
            offer.m_arrModules.push_back(std::move(m));
        }
    }
    zolva::test::ScopedTestSections sections;
    COffer offer;
    zolva::model::PrintOrder order;
};

TEST_F(PrintOrder, OneLevelUnitTechnicalCompartmentAndJoinedModules)
{
    CBaseSect *filter = Add(SECT_CELL_FILTER), *coil = Add(SECT_COOLING_COIL), *fan = Add(SECT_FAN);
    CBaseSect *box = Add(SECT_CELL_FILTER);
    Modules({{{filter}, 0}, {{coil}, 0}, {{fan}, 0}, {{box}, 0}});
    order = zolva::model::BuildPrintOrder(offer);
    EXPECT_EQ(order.modules.size(), 4u);
    EXPECT_EQ(order.supplySections, std::vector<CBaseSect *>({filter, coil, fan, box}));
    EXPECT_TRUE(order.returnSections.empty());

    // The fourth module now counts as the technical compartment: it drops out of the modules and
    // its section out of the supply line, but the list with the technical part still has all four.
    offer.VanoTecnico = 1; // the last module: in the modules list only
    order = zolva::model::BuildPrintOrder(offer);
    EXPECT_EQ(order.modules.size(), 3u);
    EXPECT_EQ(order.withTechnical.size(), 4u);
    EXPECT_EQ(order.supplySections.size(), 3u);

    // Return-line modules print first, their sections only on their line.
    offer.VanoTecnico = 0;
    box->m_nLine = 1;
    order = zolva::model::BuildPrintOrder(offer);
    EXPECT_EQ(order.returnSections, std::vector<CBaseSect *>({box}));
    ASSERT_EQ(order.modules.size(), 4u);
    // The box is the last module of the offer, yet it comes first here because its section is on
    // the return line.
    EXPECT_EQ(order.modules[0].m_arrSections.front(), box);
}

TEST_F(PrintOrder, JoinedModuleAfterASplitAddsItsWeight)
{
    CBaseSect *filter = Add(SECT_CELL_FILTER), *split = Add(SECT_ROTARY_RECOVERY), *fan = Add(SECT_FAN);
    // The flag on the third module joins it to the split in front of it, so three modules travel
    // as two.
    Modules({{{filter}, 0}, {{split}, 0}, {{fan}, 1}});
    // The stand-in sections weigh nothing and the modules have no size: the
    // unit's 600 kg go 200 to a module, whatever weight a module stored.
    offer.m_dUnitWeight = 600;
    order = zolva::model::BuildPrintOrder(offer);
    ASSERT_EQ(order.modules.size(), 2u); // the joined module travels with the split
    // The joined module adds its share to the one it travels with, 600 / 3 = 200 for each, and the
    // stored 200 and 300 play no part.
    EXPECT_DOUBLE_EQ(order.supplyModules.back().m_dWeight, 200 + 200);
    EXPECT_DOUBLE_EQ(offer.m_arrModules[2].m_dWeight, 300); // copies: the unit's list is unchanged
    // The split section prints on both lines; the joined fan only on its own.
    EXPECT_EQ(order.supplySections, std::vector<CBaseSect *>({filter, split, fan}));
    EXPECT_EQ(order.returnSections, std::vector<CBaseSect *>({split}));
}

TEST(PriceSummary, PagesGoInFrontAndTheBookkeepingMoves)
{
    zolva::test::TempDir dir;
    const QString previous = theApp.m_strReportPath;
    theApp.m_strReportPath = dir.path() + QLatin1Char('/');
    // Each sheet gets its own text in every row, so the order of the sheets can be read from the
    // first column afterwards. The row counts differ for the same purpose.
    const auto save = [&](const char *name, int rows, const QString &text) {
        CCoreGrid grid;
        Fill(grid, std::vector<std::vector<QString>>(size_t(rows), {text}));
        ASSERT_TRUE(grid.SaveLayout(dir.file(QString::fromLatin1(name))).ok());
    };
    save("RiepPrezziHeadPelva.ogl", 5, QStringLiteral("head"));
    save("RiepPrezziHeadPelvaPage2.ogl", 2, QStringLiteral("head2"));
    // This sheet is the line of one unit. Its code is filled in anew for each record, which gives
    // U1, U2 and U3.
    save("riepprezzi.ogl", 1, QStringLiteral("/v513"));
    save("RiepPrezziFoot.ogl", 2, QStringLiteral("foot"));
    save("RiepPrezziFoot1.ogl", 1, QStringLiteral("foot1"));

    const int brand = theApp.m_nBrand;
    for (const int b : {1, 3}) {
        SCOPED_TRACE(b);
        theApp.m_nBrand = b;
        COffer offer;
        CPrnGridView view;
        view.SetOffer(&offer);
        for (const char *code : {"U1", "U2", "U3"}) {
            infoQuota1 unit;
            unit.m_strCode = QString::fromLatin1(code);
            unit.m_nRow = 40;
            view.m_job.units.push_back(unit);
        }
        CCoreGrid report;
        Fill(report, std::vector<std::vector<QString>>(50, {QStringLiteral("r")}));
        view.AppendReportPage(report, false);
        // Row numbers kept outside the cells are set by hand here: a break at 30, a landscape page
        // at 1, a fitted row at 40 and the units' last row at 40. Inserting pages in front has to
        // move all of them.
        view.Grid().SetRowBreaks({30});
        view.m_arrLandscapeRows = {1};
        view.m_arrFitRows = {40};
        view.AppendPriceSummaryPages();

        const CCoreGrid &grid = view.Grid();
        // The heading, the second heading, one line for each of the three units and the two foot
        // sheets: 13 rows, so the break at 30 becomes 43 and the units' row 40 becomes 53.
        const int inserted = 5 + 2 + 3 + 2 + 1;
        ASSERT_EQ(grid.GetRowCount(), 50 + inserted);
        // The cursor is left on the last of the three units, counted from 0.
        EXPECT_EQ(view.m_job.currentUnit, 2);
        EXPECT_EQ(view.m_job.units[0].m_nRow, 40 + inserted);
        EXPECT_EQ(view.m_arrLandscapeRows, std::vector<int>({1 + inserted}));
        EXPECT_EQ(view.m_arrFitRows.front(), 40 + inserted);
        const QStringList column = Column(grid, 1);
        if (b == 1) {
            // Layout A: the header on its own page, then the blocks.
            EXPECT_EQ(column.mid(0, 10), QStringList({"head", "head", "head", "head", "head", "head2", "head2", "U1",
                                                      "U2", "U3"}));
            // Five heading rows put the first break at row 6. The other eight rows follow, so the
            // report starts at 14, where the second break is, and its own break comes after them.
            EXPECT_EQ(grid.GetRowBreaks(), std::vector<int>({6, 6 + 8, 30 + inserted}));
        } else {
            // Layout B: one block, the second header last.
            EXPECT_EQ(column.mid(0, 8), QStringList({"head", "head", "head", "head", "head", "U1", "U2", "U3"}));
            EXPECT_EQ(column.at(inserted - 1), QStringLiteral("head2"));
            // Nothing separates the parts of the summary in this layout; the one new break is at
            // row 14, in front of the report.
            EXPECT_EQ(grid.GetRowBreaks(), std::vector<int>({inserted + 1, 30 + inserted}));
        }
    }
    theApp.m_nBrand = brand;
    theApp.m_strReportPath = previous;
}

TEST(PriceDetail, PdfNamesAndAMissingDetail)
{
    zolva::test::TempDir dir;
    zolva::test::ScopedEnv config("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    theApp.Profile().setRegistryKey(QStringLiteral("PriceDetailTest"));
    theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("Installation"), QStringLiteral("/opt/z"));
    const QString savedUser = AppState().m_strUserName;
    COffer offer;
    offer.POSMACCHINA = 3;
    CCustGridView view;
    view.SetOffer(&offer);
    struct Case {
        QString pdfPath, user, expected;
    };
    // The first case has to come first, as it needs a profile without a stored path and later
    // cases leave theirs behind. It gives the PDF folder of the installation. The RTF path is also
    // taken from there, while the pdf path stays as written. A slash in the user's name is
    // dropped, and position 3 gives the letter C.
    for (const Case &c : {Case{QString(), QStringLiteral("User"), QStringLiteral("/opt/z\\PDF\\UserCDettaglioPrezzi.PDF")},
                          Case{QStringLiteral(".\\RTF\\"), QStringLiteral("User"), QStringLiteral("/opt/z\\RTF\\UserCDettaglioPrezzi.PDF")},
                          Case{QStringLiteral(".\\pdf\\"), QStringLiteral("User"), QStringLiteral(".\\pdf\\UserCDettaglioPrezzi.PDF")},
                          Case{QStringLiteral("D:\\P\\"), QStringLiteral("Us/er"), QStringLiteral("D:\\P\\UserCDettaglioPrezzi.PDF")}}) {
        SCOPED_TRACE(qPrintable(c.expected));
        if (!c.pdfPath.isEmpty())
            theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), c.pdfPath);
        AppState().m_strUserName = c.user;
        EXPECT_EQ(view.PdfFilePath(), c.expected);
    }
    AppState().m_strUserName = savedUser;
    theApp.Profile().setRegistryKey(QStringLiteral("PriceDetailTest2"));
    // The report grid prints without margins, centred.
    view.InitReportGrid();
    const auto &print = view.Grid().GetPrintSettings();
    EXPECT_EQ(std::tuple(print.marginTop, print.marginLeft, print.marginBottom, print.marginRight),
              std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(print.centerHorizontally);
}

TEST(BillOfMaterials, GroupsPartsAndLineTexts)
{
    COffer offer;
    infoCompStrut profile;
    profile.m_strDescr = QStringLiteral("Profile");
    profile.m_strCode = QStringLiteral("P1");
    // The value is too small to show but the profile still gets its line, with 0 as the amount.
    profile.m_dValue = 0.004; // shown, rounded to 0
    offer.StructureComponents.push_back(profile);
    CQuotaLamiera free;
    free.m_dAmount = 2;
    // A part whose total price is zero is left out even though it is marked as included, so it
    // takes no row and no group number.
    free.m_bIncluded = 1; // total price 0: not shown
    offer.m_arrUnitParts.push_back(free);
    const auto line = [](int position, const char *text, int kind = 3) {
        elemdistbase l;
        l.m_nPosition = std::int16_t(position);
        l.m_strDescription = QString::fromUtf8(text);
        l.m_dQuantity = 1;
        l.m_nKindCode = kind;
        l.m_strSectionTypeText = QStringLiteral("S%1").arg(position);
        return l;
    };
    // The positions run 1, 1, 2, 1. A group ends where the position changes, so the last line
    // opens a group of its own instead of going back to the first.
    offer.m_arrBomLines = {line(1, "a;b;c;d"), line(1, "plain"), line(2, "x;y", 40), line(1, "again")};
    CCoreGrid grid;
    FillBillOfMaterials(offer, grid);
    // One row for the profile and four for the lines; the part without a price adds none.
    ASSERT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), zolva::pricing::UiLanguage::GetText(502196));
    EXPECT_EQ(grid.GetValueRowCol(1, 6), QStringLiteral("0"));
    EXPECT_EQ(grid.ComposeStyleRowCol(1, 1).GetFontWeight(), 700);
    // Sections A, B, A: three groups, numbered from 02 (no parts shown).
    EXPECT_EQ(Column(grid, 1).mid(1), QStringList({QStringLiteral("02 S1"), QString(), QStringLiteral("03 S2"),
                                                   QStringLiteral("04 S1")}));
    // A text with two or more semicolons is cut at the first two, and the rest stays whole:
    // "a;b;c;d" gives a, b and "c;d".
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("a"));
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("b"));
    EXPECT_EQ(grid.GetValueRowCol(2, 4), QStringLiteral("c;d"));
    EXPECT_EQ(grid.GetValueRowCol(4, 2), QStringLiteral("x"));
    EXPECT_EQ(grid.GetValueRowCol(4, 4), QStringLiteral("x;y")); // one ";": the whole text
    EXPECT_EQ(grid.ComposeStyleRowCol(4, 2).GetInterior(), QColor(220, 247, 247));
    EXPECT_TRUE(grid.IsColHidden(3));
}
