/*
 * Checks how the controls pages are built into a print grid and what the report codes put in their
 * cells. The page tests fill the selection table, let a view append pages for a small offer, then
 * flatten the grid into a list of texts and compare their positions in it. The code tests skip the
 * pages and ask GetReportValue for single codes, steered by a PrintJob that holds the current
 * line, unit and options. Tests that look up texts by id open the language tables first. Options,
 * the report path and the brand are global, so whatever changes them also puts them back.
 */
#include "../pricing/PricingCatalogue.h"

#include "platform/AppState.h"
#include "app/ZolvaApp.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "platform/GridStyle.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "reports/ControlsPrint.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetTexts.h"
#include "reports/PrnGridView.h"
#include "support/TestSections.h"
#include "reports/ReportCodes.h"

#include <gtest/gtest.h>

using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
using zolva::platform::GridSide;
using zolva::reports::WrapControlsPiece;

namespace {

QString Word(int n, QChar c = QLatin1Char('w')) { return QString(n, c); }

// Every value of the grid, row by row, the empty ones left out.
QStringList Values(const CCoreGrid &grid)
{
    // Reading starts at row 1 and column 1, so row 0 and column 0 are not included. As empty cells
    // are dropped, an index in the result tells the print order but not the cell.
    QStringList out;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        for (int c = 1; c <= grid.GetColCount(); ++c)
            if (const QString v = grid.GetValueRowCol(r, c); !v.isEmpty())
                out << v;
    return out;
}

// Finds the first value that contains the text, not one equal to it, and gives -1 when there is
// none. An empty text is contained in any value, so it gives 0 on a list that isn't empty.
int IndexOf(const QStringList &values, const QString &text)
{
    for (int i = 0; i < values.size(); ++i)
        if (values.at(i).contains(text))
            return i;
    return -1;
}

// An option of the brand configuration for the life of a test.
class ScopedOption {
public:
    // The old value is read before the body sets the new one, so guards for the same option can be
    // nested and each puts back what it found.
    ScopedOption(const char *name, double value) : m_name(QString::fromLatin1(name)), m_saved(GetOptionValue(m_name))
    {
        SetOptionValue(m_name, value);
    }
    ~ScopedOption() { SetOptionValue(m_name, m_saved); }

private:
    // Has to stay declared before m_saved, because members are initialised in declaration order
    // and m_saved is read through this name.
    QString m_name;
    double m_saved;
};

// Builds a part that counts as a controls part. A group of 11000 marks a part of the whole unit in
// these tests; otherwise the group is a section type and the position tells which section. The 17
// formulas allow indexes 0 to 16: the printed text is at 15, and a test may fill 16 itself. The 15
// values start at zero.
CQuotaLamiera ControlsPart(int group, int position, double quantity, const QString &text16, short sortKey = 0)
{
    CQuotaLamiera p;
    p.EditSpec().m_nSectionId = group;
    p.m_nOwnerId = position;
    p.m_dAmount = quantity;
    p.EditSpec().m_nControls = 1;
    p.m_nMaterial = sortKey;
    p.EditSpec().m_arrFormulas = QStringList(17, QString());
    p.EditSpec().m_arrFormulas[15] = text16;
    p.m_arrValues.assign(15, 0.0);
    return p;
}

} // namespace

TEST(ControlsText, WrappingAtTheWidth)
{
    struct Case {
        const char *name;
        QString text;
        QStringList lines;
    };
    const QString longWord = Word(130, QLatin1Char('L'));
    const QString first80 = Word(80, QLatin1Char('a')), last39 = Word(39, QLatin1Char('b'));
    // Each case is wrapped at 95. A break at a space drops that space, so 80 + 1 + 39 characters
    // give lines of 80 and 39. A first line without a space is cut hard, 130 into 95 and 35. A
    // later line is cut only if a space still follows: 130 letters alone stay whole, but with "
    // zz" behind them they are cut at 95.
    const std::vector<Case> cases = {
        {"short", QStringLiteral("a few words"), {QStringLiteral("a few words")}},
        {"one space at 80", first80 + QLatin1Char(' ') + last39, {first80, last39}},
        {"a word longer than the width", longWord, {longWord.left(95), longWord.mid(95)}},
        {"a later line takes all that remains", Word(10) + QLatin1Char(' ') + longWord, {Word(10), longWord}},
        {"a space beyond the width cuts the long word",
         Word(10) + QLatin1Char(' ') + longWord + QStringLiteral(" zz"),
         {Word(10), longWord.left(95), longWord.mid(95) + QStringLiteral(" zz")}},
        {"a space at the width ends the line", Word(95) + QLatin1Char(' ') + Word(20, QLatin1Char('c')),
         {Word(95), Word(20, QLatin1Char('c'))}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapControlsPiece(c.text, 95), c.lines);
    }
    // Guards the expected text itself: 130 - 95 leaves 35 letters, and the space with the two
    // letters after it makes 38.
    EXPECT_EQ(cases[4].lines.at(2).size(), 38);
}

// The limit depends on the template's file name and on the column. An option's fraction is
// dropped, so 42.9 gives 42. The result isn't capped by the width passed in: the summary template
// gets 42 although 30 was given. A folder in front of the name doesn't matter, and the Extra
// template keeps its 95 in column 1.
TEST(ControlsText, PrintLimitsByTemplateAndColumn)
{
    ScopedOption descr("REGSTAMPAMAXDESCR", 42.9);
    ScopedOption code("REGSTAMPAMAXCODICE", 0); // not set
    ScopedOption select("REGSTAMPAMAXROWSELECT", 70);
    using zolva::reports::ControlsPrintLimit;
    EXPECT_EQ(ControlsPrintLimit(1, 95, QStringLiteral("RiepRegolazionePrezzi.ogl")), 42);
    EXPECT_EQ(ControlsPrintLimit(32, 95, QStringLiteral("RiepRegolazionePrezzi.ogl")), 95);
    EXPECT_EQ(ControlsPrintLimit(1, 95, QStringLiteral("RiepRegolazionePrezziExtra.ogl")), 95);
    EXPECT_EQ(ControlsPrintLimit(1, 90, QStringLiteral("C:\\rpt\\RiepRegolazioneSelection.ogl")), 70);
    EXPECT_EQ(ControlsPrintLimit(15, 30, QStringLiteral("RiepRegolazioneSummary.ogl")), 42);
}

// Gives each test an offer with a filter at position 0 and two fans at 1 and 2, with all the
// switches for controls printing on. A test then calls Open with its own selection rows before it
// builds pages that need the catalogue.
class ControlsPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything in SetUp can fail. TearDown also runs after a fatal failure in
        // SetUp, and would otherwise overwrite the global path with an empty one.
        previousPath = theApp.m_strReportPath;
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
        for (int type : {SECT_CELL_FILTER, SECT_FAN, SECT_FAN}) {
            CBaseSect *s = zolva::test::AddTestSection(offer, type);
            ASSERT_NE(s, nullptr);
            s->Calculate(1);
        }
        offer.Base = 1000;
        offer.m_arrModules.resize(1);
        // This flag, the valid flag below and the REGOLAZIONE option must all be on. With one of
        // them off no controls page is made.
        offer.REGOLAZIONE = 1;
        offer.m_controls.m_bValid = 1;
        view.SetOffer(&offer);
    }
    void TearDown() override { theApp.m_strReportPath = previousPath; }
    // Replaces the whole selection table with the given rows and then opens the languages; false
    // if either step fails. The row (2, 2, 987031, '', 'b', 21, 1, 0) means second in order, text
    // 987031, no condition, only for section type 21, print number 1, not bold.
    bool Open(const QString &selectionRows)
    {
        return catalogue.open(QStringLiteral("DELETE FROM [REGOLAZIONE_STAMPA_SELECT]; "
                                             "INSERT INTO [REGOLAZIONE_STAMPA_SELECT] (IDREGSTAMPA, ORDERSTAMPA, "
                                             "IDDESCR, COND, DESCR, IDSEZIONE, RPTSTAMPA, GRASSETTO) VALUES ") +
                              selectionRows)
               && catalogue.openLanguages();
    }
    static QString Text(int id) { return AppPrintLanguage().GetText(id); }

    // Members are destroyed in reverse order: the view goes before the offer it was given by
    // pointer, the offer before the catalogue and the test sections, and the option is restored
    // last.
    ScopedOption controls{"REGOLAZIONE", 1};
    zolva::test::ScopedTestSections sections;
    zolva::test::PricingCatalogue catalogue;
    COffer offer;
    CPrnGridView view;
    QString previousPath;
};

TEST_F(ControlsPages, SelectionPagesAroundTheOptionsAndPricePages)
{
    // Print numbers 1, 2 and 99; a line of the fans' type shows once for the two fans;
    // a false condition hides its line.
    ASSERT_TRUE(Open(QStringLiteral("(1, 1, 987030, '', 'a', 0, 1, 1), (2, 2, 987031, '', 'b', 21, 1, 0), "
                                    "(3, 3, 987034, '0', 'c', 0, 1, 0), (4, 4, 987032, '', 'd', 0, 2, 0), "
                                    "(5, 5, 987035, '', 'e', 0, 99, 0), (6, 6, 987033, '', 'f', 22, 1, 0)")));
    view.AppendControlsPages();
    const QStringList values = Values(view.Grid());
    const int head = IndexOf(values, Text(987000));
    const int line1 = IndexOf(values, Text(987030));
    const int line2 = IndexOf(values, Text(987031));
    const int line3 = IndexOf(values, Text(987032));
    const int options = IndexOf(values, Text(987002));
    const int prices = IndexOf(values, Text(987003));
    const int line99 = IndexOf(values, Text(987035));
    // With the heading known to be found, the chain of comparisons below also proves that the
    // other texts were found, since a missing one would give -1 and break its "less than".
    ASSERT_GE(head, 0) << qPrintable(values.join(QLatin1Char('|')));
    EXPECT_LT(head, line1);
    EXPECT_LT(line1, line2);
    EXPECT_LT(line2, line3);
    EXPECT_LT(line3, options);
    EXPECT_LT(options, prices);
    EXPECT_LT(prices, line99);
    // Two fans match the line's section type, yet the text may appear once only: a line is chosen
    // by type, not repeated for each section.
    EXPECT_EQ(values.filter(Text(987031)).size(), 1);
    EXPECT_EQ(IndexOf(values, Text(987034)), -1); // its condition is 0
    EXPECT_EQ(IndexOf(values, Text(987033)), -1); // no section of type 22
    // A value code or draw code still in the grid would mean that a template cell was copied
    // without being filled in.
    EXPECT_EQ(IndexOf(values, QStringLiteral("/v")), -1);
    EXPECT_EQ(IndexOf(values, QStringLiteral("/d")), -1);
    // Building the pages moves the current line along. It must end at -1, which stands for no
    // line, so that codes read later don't pick up the last line printed.
    EXPECT_EQ(view.m_job.currentControlsLine, -1);
    EXPECT_FALSE(view.m_arrDocumentStarts.empty());

    // The bold line of the selection page and its frame lines.
    const CCoreGrid &grid = view.Grid();
    for (int r = 1; r <= grid.GetRowCount(); ++r) {
        const QString v = grid.GetValueRowCol(r, 1);
        if (v == Text(987030) || v == Text(987031)) {
            SCOPED_TRACE(v.toStdString());
            // Of these two lines only 987030 was stored with GRASSETTO 1, so the same check
            // expects bold on one and plain on the other.
            EXPECT_EQ(grid.ComposeStyleRowCol(r, 1).IsBold(), v == Text(987030));
            EXPECT_TRUE(grid.GetStyleRowCol(r, 1).HasBorder(GridSide::Left));
        }
    }
}

TEST_F(ControlsPages, NoPageWithoutControls)
{
    ASSERT_TRUE(Open(QStringLiteral("(1, 1, 987030, '', 'a', 0, 1, 1)")));
    // Each tuple turns off exactly one of the three switches and leaves the other two on, so each
    // is shown to be enough by itself to stop the pages.
    for (const auto &[option, unitFlag, valid] : {std::tuple{0.0, 1, 1}, std::tuple{1.0, 0, 1}, std::tuple{1.0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << option << unitFlag << valid);
        // Hides the fixture's value of 1 for one pass only; the end of the pass brings it back.
        ScopedOption o("REGOLAZIONE", option);
        offer.REGOLAZIONE = unitFlag;
        offer.m_controls.m_bValid = std::uint8_t(valid);
        // A new view for each pass, so that rows or page breaks from an earlier pass can't affect
        // the checks for an empty grid.
        CPrnGridView empty;
        empty.SetOffer(&offer);
        EXPECT_EQ(empty.CheckControlsPrint(), -1);
        empty.AppendControlsPages();
        EXPECT_EQ(empty.Grid().GetRowCount(), 0);
        EXPECT_TRUE(empty.Grid().GetRowBreaks().empty());
    }
}

TEST_F(ControlsPages, PriceLinesPrintInReverseOfTheirSortOrder)
{
    ASSERT_TRUE(Open(QStringLiteral("(1, 1, 987030, '', 'a', 0, 1, 1)")));
    // The parts are listed out of order with sort keys 2, 3 and 1, so neither the list order nor
    // the ascending order would give the expected C, B, A.
    offer.m_arrControlParts = {ControlsPart(11000, 0, 1, QStringLiteral("987031"), 2), // B
                               ControlsPart(11000, 0, 1, QStringLiteral("987032"), 3), // C
                               ControlsPart(11000, 0, 1, QStringLiteral("987030"), 1), // A
                               ControlsPart(11000, 0, 1, QStringLiteral("  "), 0),      // no text: not printed
                               ControlsPart(11000, 0, 1, QStringLiteral("987035"), 4)};
    // ControlsPart marks what it builds as a controls part, so the mark is taken away afterwards.
    // This part has the highest sort key and would print first if it weren't skipped.
    offer.m_arrControlParts.back().EditSpec().m_nControls = 0; // not in the controls package
    offer.m_arrControlParts[1].m_dAmount = 3;
    view.AppendControlsPricePages(true);
    const QStringList values = Values(view.Grid());
    const int a = IndexOf(values, Text(987030)), b = IndexOf(values, Text(987031)), c = IndexOf(values, Text(987032));
    ASSERT_GE(a, 0) << qPrintable(values.join(QLatin1Char('|')));
    EXPECT_LT(c, b);
    EXPECT_LT(b, a);
    // Empty cells are left out of the list, so the entry after the text is the next filled cell,
    // here C's quantity of 3.
    EXPECT_EQ(values.at(c + 1), QStringLiteral("3")); // the quantity beside its text
    EXPECT_EQ(IndexOf(values, Text(987035)), -1);
    EXPECT_EQ(IndexOf(values, QStringLiteral("/v")), -1); // the model rows are gone
    EXPECT_GE(IndexOf(values, Text(987008)), 0);          // the footer page
    EXPECT_EQ(view.m_job.currentControlsLine, -1);
}

TEST_F(ControlsPages, ModelRowExpansionPiecesMergesAndBorders)
{
    auto extra = std::make_unique<przextraReg>();
    // The doubled backslashes put a literal backslash and n into the text, not line breaks.
    // Splitting there gives four pieces, one of them empty.
    extra->m_strDescr = QStringLiteral("Alpha\\n\\nBeta\\nGamma");
    extra->m_dQta = 2;
    offer.m_controls.m_arrExtraPrices.push_back(std::move(extra));
    view.m_job.currentControlsLine = 0;
    CCoreGrid grid;
    grid.SetRowCount(2);
    grid.SetColCount(20);
    grid.SetValueRange(CGridRange::Cell(1, 1), QStringLiteral("/v904"));
    grid.SetValueRange(CGridRange::Cell(1, 19), QStringLiteral("/v905"));
    grid.SetValueRange(CGridRange::Cell(2, 1), QStringLiteral("after"));
    // The model row has two merged cells, columns 1 to 18 for the text and 19 to 20 for the
    // quantity. The expansion has to carry this layout over to the new rows.
    grid.SetCoveredCellsRowCol(1, 1, 1, 18);
    grid.SetCoveredCellsRowCol(1, 19, 1, 20);
    // The model row stays in place here and the three new rows go in below it, so the row that was
    // second moves down to row 5.
    view.ExpandModelRow(grid, 18, 95, false, true, QStringLiteral("RiepRegolazionePrezziExtra.ogl"), -1, true);

    ASSERT_EQ(grid.GetRowCount(), 5); // three lines below the model row: the empty piece adds none
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("Alpha"));
    EXPECT_EQ(grid.GetValueRowCol(3, 1), QStringLiteral("Beta"));
    EXPECT_EQ(grid.GetValueRowCol(4, 1), QStringLiteral("Gamma"));
    EXPECT_EQ(grid.GetValueRowCol(2, 19), QStringLiteral("2"));
    EXPECT_EQ(grid.GetValueRowCol(5, 1), QStringLiteral("after"));
    EXPECT_EQ(grid.GetStyleRowCol(2, 1).GetFontWeight(), 700); // the first piece
    EXPECT_NE(grid.GetStyleRowCol(3, 1).GetFontWeight(), 700);
    CGridRange covered;
    // The quantity has one line against the text's three, so its cell is merged over rows 2 to 4,
    // while the text keeps a separate merge of columns 1 to 18 on each row.
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(2, 19, covered)); // one line: one cell over the new rows
    EXPECT_EQ(std::tuple(covered.top, covered.left, covered.bottom, covered.right), std::tuple(2, 19, 4, 20));
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(3, 1, covered)); // several lines: a range per row
    EXPECT_EQ(std::tuple(covered.top, covered.left, covered.bottom, covered.right), std::tuple(3, 1, 3, 18));
    EXPECT_TRUE(grid.GetStyleRowCol(4, 18).HasBorder(GridSide::Bottom)); // under the last line
    EXPECT_FALSE(grid.GetStyleRowCol(2, 1).HasBorder(GridSide::Bottom));
    // The merged quantity cell starts at row 2, so its lower border is looked up there and not at
    // row 4. The text's lower border is on its last row, 4.
    EXPECT_TRUE(grid.GetStyleRowCol(2, 20).HasBorder(GridSide::Bottom)); // under the one line
    // The new rows take the height passed as the second argument.
    EXPECT_EQ(grid.GetRowHeight(3), 18);

    // With the fourth argument true the model row itself goes: the grid falls from 5 rows to 4 and
    // the first piece moves up to row 1.
    view.ExpandModelRow(grid, 18, 95, true, true, QString(), -1, true);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("Alpha"));
}

TEST_F(ControlsPages, SelectedOptionsGoToTheirColumns)
{
    ASSERT_TRUE(Open(QStringLiteral("(1, 1, 987030, '', 'a', 0, 1, 1)")));
    CBaseSect *filter = offer.GetSection(0);
    infoPannelliSezione module;
    module.m_arrSections = {filter};
    offer.m_arrModules = {module}; // the print order is built from the modules
    // One part belongs to the whole unit, one to the filter through its type and position, and the
    // text "-1" marks a part that must not be listed.
    offer.m_arrControlParts = {ControlsPart(11000, 0, 2, QStringLiteral("987030")),
                               ControlsPart(SECT_CELL_FILTER, filter->GetPosition(), 1, QStringLiteral("987032")),
                               ControlsPart(11000, 0, 1, QStringLiteral("-1"))}; // left out
    auto extra = std::make_unique<przextraReg>();
    extra->m_strDescr = QStringLiteral("Extra sensor");
    extra->m_dQta = 1;
    offer.m_controls.m_arrExtraPrices.push_back(std::move(extra));
    CCoreGrid &work = view.WorkGrid();
    // The work grid already has one row. It must be kept, so the appended rows start at row 2.
    work.SetRowCount(1);
    work.SetColCount(20);
    view.AppendSelectedControlsOptions(1, false, QStringLiteral("RiepRegolazioneSelection.ogl"));

    const QString pieces = Text(165010);
    struct Row {
        int col;
        QString text;
    };
    // The rows come in a fixed order: parts of the unit, extra prices, then per module its
    // heading, the section's heading and the section's items. The column shows the depth: 1 for
    // the unit and the module, 2 for a section, 3 for an item.
    std::vector<Row> expected = {
        {1, QStringLiteral("%1 %2 2\n").arg(Text(987030), pieces)}, // unit group 11000
        {1, QStringLiteral("Extra sensor %1 1\n").arg(pieces)},     // an extra price line
        {1, Text(911169) + QStringLiteral(" 1\n")},                 // the module heading
    };
    // The section heading, when the section type has a name here.
    const QString typeName = zolva::pricing::GetTypeName(*filter).trimmed();
    // A section type without a name gets no heading row, so the expected list is built from the
    // same name lookup and not from a fixed count.
    if (!typeName.isEmpty())
        expected.push_back({2, typeName + QLatin1Char('\n')});
    // The filter's item, with the text its section gives for the formula (none: no row).
    const QString itemText = zolva::reports::ControlsVariableText(offer, QStringLiteral("987032"), filter->GetPosition());
    if (!itemText.trimmed().isEmpty())
        expected.push_back({3, QStringLiteral("%1 %2 1\n").arg(itemText.trimmed(), pieces)});
    // Collected only for the failure message, to show the first three columns of each row.
    QStringList rows;
    for (int r = 1; r <= work.GetRowCount(); ++r)
        rows << work.GetValueRowCol(r, 1) + QLatin1Char('|') + work.GetValueRowCol(r, 2) + QLatin1Char('|') +
                    work.GetValueRowCol(r, 3);
    // Fatal on purpose: the loop below reads a row for each expected entry and needs them all to
    // exist.
    ASSERT_EQ(work.GetRowCount(), 1 + int(expected.size())) << qPrintable(rows.join(QStringLiteral(" // ")));
    for (size_t i = 0; i < expected.size(); ++i) {
        const int row = 2 + int(i);
        SCOPED_TRACE(row);
        // Entries of sections and items must leave column 1 empty, otherwise they would read as
        // unit or module rows.
        EXPECT_TRUE(expected[i].col == 1 || work.GetValueRowCol(row, 1).isEmpty());
        EXPECT_EQ(work.GetValueRowCol(row, expected[i].col), expected[i].text);
    }
}

TEST_F(ControlsPages, ControlsCodesReadTheCurrentLine)
{
    ASSERT_TRUE(Open(QStringLiteral("(1, 1, 987030, '', 'a', 0, 1, 1)")));
    CQuotaLamiera line = ControlsPart(11000, 0, 4, QStringLiteral("987030"));
    line.EditSpec().m_arrFormulas[16] = QStringLiteral("987031");
    line.m_arrValues[1] = 2.4;  // AI
    line.m_arrValues[8] = 0.0;  // DO
    offer.m_arrControlParts = {line};
    auto extra = std::make_unique<przextraReg>();
    extra->m_dQta = 0; // not printed, whatever its points
    extra->m_nPuntiDO = 4;
    offer.m_controls.m_arrExtraPrices.push_back(std::move(extra));
    offer.m_controls.CONTROLLER = 2;
    offer.m_controls.IDCOMBOINTERFACCIA = 2; // not a listed choice
    offer.m_controls.m_nPointsDI = 5;
    zolva::reports::PrintJob job;
    const auto value = [&](int code) {
        // Starts with a text that no code returns, so a case that expects an empty value passes
        // only if the code really clears the string.
        QString v = QStringLiteral("stale");
        zolva::reports::GetReportValue(offer, 0, QStringLiteral("/v%1").arg(code), v, nullptr, job);
        return v;
    };
    struct Case {
        int line, code;
        QString value;
    };
    for (const Case &c : {Case{0, 901, Text(987030)}, Case{0, 900, Text(987031)}, Case{0, 902, QStringLiteral("4")},
                          Case{0, 925, QStringLiteral("2")}, Case{0, 929, QString()}, Case{0, 933, QString()},
                          Case{0, 937, QStringLiteral("5")}, Case{0, 940, Text(11000080)}, Case{0, 941, QString()},
                          Case{1, 901, QString()}, Case{-1, 902, QString()}, Case{99, 532, Text(165002)},
                          Case{100, 532, Text(165004)}, Case{3, 532, Text(165000)}, Case{0, 909, QString()}}) {
        SCOPED_TRACE(c.code);
        job.currentControlsLine = std::int16_t(c.line);
        EXPECT_EQ(value(c.code), c.value);
    }
    job.currentControlsLine = 0;
    // Turns the option off for the rest of the test, over the fixture's value of 1. The line and
    // controller codes then give nothing, although their data is still there.
    ScopedOption off("REGOLAZIONE", 0);
    EXPECT_EQ(value(940), QString());
    EXPECT_EQ(value(901), QString());
    EXPECT_EQ(value(903), Text(165003)); // no option test
}

TEST_F(ControlsPages, AmountsNeedAMultiplierRow)
{
    ASSERT_TRUE(Open(QStringLiteral("(1, 1, 987030, '', 'a', 0, 1, 1)")));
    zolva::reports::PrintJob job;
    job.options.prices = 1;
    // The second unit is 999.6 × 2 = 1999.2 and prints as 1999, so the price isn't rounded before
    // it is multiplied; rounding first would give 2000. Both units add up to 2999.6, which prints
    // as 2999 and not 3000.
    for (const auto &[price, machines] : {std::pair{1000.4, 1}, std::pair{999.6, 2}}) {
        infoQuota1 unit;
        unit.m_curPrice = DoubleToCurrency(price);
        unit.m_nMachines = machines;
        job.units.push_back(unit);
    }
    // Counts from 0, so this picks the second unit for code 516; code 518 covers both.
    job.currentUnit = 1;
    const auto value = [&](int code) {
        QString v;
        zolva::reports::GetReportValue(offer, 0, QStringLiteral("/v%1").arg(code), v, nullptr, job);
        return v;
    };
    EXPECT_EQ(value(518), QStringLiteral("2999 €"));
    EXPECT_EQ(value(516), QStringLiteral("1999 €"));
    const int brand = theApp.m_nBrand;
    theApp.m_nBrand = 9; // a brand without a multiplier row
    EXPECT_EQ(value(518), QStringLiteral("0 €"));
    EXPECT_EQ(value(520), QStringLiteral("0 €"));
    theApp.m_nBrand = brand;
    // Prices switched off give an empty value, unlike the missing multiplier row above, which
    // gives a zero amount.
    job.options.prices = 0;
    EXPECT_EQ(value(516), QString());
}

TEST_F(ControlsPages, ExcludedAccessoriesOnePagePerListingModule)
{
    ASSERT_TRUE(Open(QStringLiteral("(1, 1, 987030, '', 'a', 0, 1, 1)")));
    CBaseSect *filter = offer.GetSection(0);
    CBaseSect *fan = offer.GetSection(1);
    CBaseSect *fan2 = offer.GetSection(2);
    infoPannelliSezione first, second, third;
    first.m_arrSections = {filter};
    // The null entry checks that a module with an empty section slot can still be gone through.
    second.m_arrSections = {fan, nullptr};
    third.m_arrSections = {fan2};
    zolva::model::PrintOrder order;
    order.modules = {first, second, third};
    // The page works through the modules one by one. The odd starting value, beyond the three
    // modules, shows that the caller's current module is put back afterwards.
    view.m_job.currentModule = 7;

    view.AppendExcludedAccessoriesPage(order); // nothing lists items
    EXPECT_EQ(view.Grid().GetRowCount(), 0);
    EXPECT_TRUE(view.Grid().GetRowBreaks().empty());

    // Only the second module now has something to list, so there is one page, and it shows the
    // module's number counted from 1.
    fan->m_arrSeparateItems.resize(1);
    view.AppendExcludedAccessoriesPage(order);
    const QStringList values = Values(view.Grid());
    EXPECT_EQ(values.filter(Text(987014)).size(), 1) << qPrintable(values.join(QLatin1Char('|')));
    EXPECT_TRUE(values.contains(QStringLiteral("2")));
    EXPECT_EQ(view.m_job.currentModule, 7);

    // An excluded module is not listed, but the later modules keep their numbers.
    view.ClearPages();
    // Emptied along with the pages, so that the texts and the number 2 of the first run can't be
    // found again in the second.
    view.Grid().SetRowCount(0);
    fan2->m_arrSeparateItems.resize(1);
    order.modules[1].m_bExcluded = 1;
    view.AppendExcludedAccessoriesPage(order);
    const QStringList again = Values(view.Grid());
    EXPECT_EQ(again.filter(Text(987014)).size(), 1);
    EXPECT_TRUE(again.contains(QStringLiteral("3")));
    EXPECT_FALSE(again.contains(QStringLiteral("2")));
}

TEST(ReportFooter, AnUnsavedOfferPrintsNoNumber)
{
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    COffer offer;
    offer.DataOfferta = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
    infoQuota1 unit;
    unit.m_nPosition = 1;
    unit.m_nPage = 1;
    CPrnGridView view;
    view.SetOffer(&offer);
    view.m_job.units.push_back(unit);
    struct Case {
        int year, number;
        QString footer, code1;
    };
    // With year and number at -1 the footer holds the date alone and code 1 is empty. A saved
    // offer shows the last two digits of the year and the number padded to four, 26-0001; the
    // footer adds a suffix that code 1 leaves out.
    for (const Case &c : {Case{-1, -1, QStringLiteral("04-03-2026"), QString()},
                          Case{2026, 1, QStringLiteral("04-03-2026-Offer number 26-0001/A"), QStringLiteral("26-0001")}}) {
        SCOPED_TRACE(c.year);
        offer.Anno = std::int16_t(c.year);
        offer.Progr = std::int16_t(c.number);
        view.UpdateFooterForPage(1, 2);
        EXPECT_EQ(view.Grid().GetFooterText(3, 1), c.footer);
        QString v;
        zolva::reports::GetReportValue(offer, 0, QStringLiteral("/v1"), v);
        EXPECT_EQ(v, c.code1);
    }
}

TEST(ErpCodes, VerdictPanelsFlowsAndDesignConditions)
{
    zolva::test::ScopedTestSections sections;
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    const auto text = [](int id) { return AppPrintLanguage().GetText(id); };
    const auto ui = [](int id) { return AppLanguage().GetText(id); };
    COffer offer;
    offer.Portata = 7200;
    offer.ECO = 0;
    offer.ESECUZIONE = 0;
    offer.SpessorePannelli = 1;
    offer.Isolante = 2;
    // The value -99 stands for a temperature that isn't set and prints as empty, while an ordinary
    // negative such as -5 prints. The second round swaps the two fields to check both.
    offer.TEMPDRYSUM = -99.0;
    offer.TEMPWDRYSUM = -5.0;
    offer.m_sfp.powerExhaust = 1.24;
    offer.STATOFILTRI = 1;
    using R = COffer::infoEnergyClassResult;
    offer.m_energyResult[0].v[R::ratio] = 0.87;
    zolva::reports::PrintJob job;
    const auto value = [&](int code) {
        QString v = QStringLiteral("stale");
        zolva::reports::GetReportValue(offer, 0, QStringLiteral("/v%1").arg(code), v, nullptr, job);
        return v;
    };
    // Rebuilds the expected fan line from the language's own pattern, with zero figures and two
    // looked-up words in its four places, so the test doesn't depend on the wording.
    QString fanLine = text(135449);
    fanLine.replace(QStringLiteral("(V1)"), QStringLiteral("0.0")).replace(QStringLiteral("(V4)"), QStringLiteral("0.0"));
    fanLine.replace(QStringLiteral("(V2)"), text(135450)).replace(QStringLiteral("(V3)"), text(135453));
    struct Case {
        int code;
        QString value;
    };
    // The unit has no split yet, so the exhaust power of 1.24 stays hidden under 9115. The flow of
    // 7200 prints as 2.00, which is 7200 / 3600. Only the first energy ratio is set, so the second
    // shows as N.C.
    for (const Case &c : {Case{9110, QStringLiteral("2.00")}, Case{911113, text(911160)}, Case{3330, QString()},
                          Case{9108, ui(135471)}, Case{9115, QString()}, Case{9119, QString()},
                          Case{528, QString()}, Case{531, QString()}, Case{149000, QString()},
                          Case{533, QStringLiteral("-5.0")}, Case{3335, text(149005) + QStringLiteral(" 0.87/N.C.")},
                          Case{3331, fanLine}, Case{99200, text(99200)}, Case{9129, QString()}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(value(c.code), c.value);
    }
    // A split unit prints its exhaust side (the fan of its return line); a
    // design location its conditions.
    offer.PosRipresa = 0;
    // The return mark is set on a fan added after the split position, which gives the unit an
    // exhaust side to print.
    zolva::test::AddTestSection<zolva::test::TestFan>(offer, SECT_FAN)->m_bReturnFan = 1;
    offer.SpessorePannelli = 2;
    offer.TEMPDRYSUM = 32.04;
    offer.TEMPWDRYSUM = -99.0;
    offer.m_energyResult[1].v[R::ratio] = 1.1;
    // Figures are rounded for print: 1.24 gives 1.2, 32.04 gives 32.0, and the second ratio of 1.1
    // is filled up to 1.10.
    for (const Case &c : {Case{9115, QStringLiteral("1.2")}, Case{3330, ui(135457)}, Case{9108, ui(135473)},
                          Case{528, QStringLiteral("32.0")}, Case{149000, text(149000)}, Case{533, QString()},
                          Case{3335, text(149005) + QStringLiteral(" 0.87/1.10")}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(value(c.code), c.value);
    }
}
