// The controls pages that end the report of a unit with a controls package
// (header, selection pages, options, price pages, functional diagram), the
// row expansion they use, and the excluded-accessories pages.

#include "platform/AppState.h"
#include "db/CachedTables.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "platform/GridStyle.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetTexts.h"
#include "reports/ControlsPrint.h"
#include "reports/PrnGridView.h"
#include "pricing/ControlsLists.h"

#include <algorithm>
#include <cmath>

using zolva::platform::CCoreGrid;
using zolva::platform::CGridBorder;
using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
using zolva::platform::GridSide;
using zolva::pricing::PrintLanguage;

namespace {

// These names serve twice: they load the template, and they are handed to ControlsPrintLimit to
// find the character limits of its columns.
const QString kSelection = QStringLiteral("RiepRegolazioneSelection.ogl");
const QString kPrices = QStringLiteral("RiepRegolazionePrezzi.ogl");
const QString kPricesExtra = QStringLiteral("RiepRegolazionePrezziExtra.ogl");

// The print text of a controls price line (its formula text 16).
constexpr int kPrintText = 15;

const CGridBorder kThinBlack{zolva::platform::GridPenStyle::Solid, 1, QColor(0, 0, 0)};

bool ControlsOptionOn() { return GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0; }

// An option of the brand configuration: unset when absent or not positive.
int OptionLimit(const char *name)
{
    // The value is truncated, so 0.6 becomes 0 and counts as unset. The finite test keeps infinity
    // away from the conversion to int, which is undefined for it.
    const double v = GetOptionValue(QString::fromLatin1(name));
    return v > 0.0 && std::isfinite(v) ? int(v) : 0;
}

int SelectionFontSize()
{
    const int size = OptionLimit("REGSTAMPAMAXTXTSELECT");
    return size > 0 ? size : 9;
}

// Font, interior and the page's two frame lines on rows first..last.
void StyleSelectionRows(CCoreGrid &grid, int first, int last, bool bold)
{
    // Callers may pass row 0, as AppendSelectedControlsOptions does for the first row of an empty
    // grid. An empty range, first beyond last, is left alone; that happens when a line expanded to
    // no text.
    first = std::max(first, 1);
    if (first > last)
        return;
    CGridStyle style;
    style.SetFaceName(QStringLiteral("Arial")).SetFontSize(SelectionFontSize()).SetBold(bold).SetInterior(Qt::white);
    grid.SetStyleRange(CGridRange::Cells(first, 1, last, grid.GetColCount()), style);
    grid.SetStyleRange(CGridRange::Cells(first, 1, last, 1), CGridStyle().SetBorder(GridSide::Left, kThinBlack));
    // Column 43 closes the page; a narrower template closes at its last column.
    const int right = std::min(43, grid.GetColCount());
    grid.SetStyleRange(CGridRange::Cells(first, right, last, right), CGridStyle().SetBorder(GridSide::Right, kThinBlack));
}

// Restores a cursor of the offer on every way out.
template <typename T>
class CursorGuard {
public:
    CursorGuard(T &cursor, T value) : m_cursor(cursor) { m_cursor = value; }
    // The cursor ends at -1, meaning no line, whatever it held before the guard was made. Code
    // after the guard's scope must not expect the earlier value back.
    ~CursorGuard() { m_cursor = T(-1); }
    // A copy would reset the same cursor a second time, at the end of its own life.
    CursorGuard(const CursorGuard &) = delete;
    CursorGuard &operator=(const CursorGuard &) = delete;

private:
    T &m_cursor;
};

} // namespace

namespace zolva::reports {

int ControlsPrintLimit(int column, int defaultWidth, const QString &name)
{
    return GetControlsPrintLimit(column, defaultWidth, name);
}

// Breaks a text at spaces, looking for a space at w or w + 1 first, then for the last one before
// w, and cutting at w when there is none. With width 10, "Supply fan speed control" gives "Supply
// fan" and "speed control": the remainder has no space at or beyond position 10, so it stays whole
// although it is 13 characters long.
QStringList WrapControlsPiece(const QString &piece, int width)
{
    const int w = std::max(width, 1);
    // Only a piece shorter than w is returned as it stands; an empty piece gives one empty line.
    if (piece.size() < w)
        return {piece};
    QStringList lines;
    QString rest = piece;
    // Each round that goes on removes at least one character, so the loop ends by itself for
    // ordinary texts. Whatever is left after 200 lines is dropped.
    for (int n = 0; n < 200; ++n) {
        const bool firstLine = n == 0;
        int lastWithin = -1; // the last space among the first w characters
        int end = -1;        // the space the line ends at
        bool cutAtWidth = false, takeAll = false, stopped = false;
        for (int pos = 0; pos < rest.size(); ++pos) {
            if (rest.at(pos) != QLatin1Char(' '))
                continue;
            // The scan has passed the window without a space in it, so the line falls back to the
            // last space before w.
            if (pos > w + 1) {
                if (lastWithin >= 0)
                    end = lastWithin;
                else
                    cutAtWidth = true;
                stopped = true;
                break;
            }
            // A space at w + 1 is accepted too, so a line can be one character longer than the
            // width.
            if (pos == w || pos == w + 1) {
                end = pos;
                stopped = true;
                break;
            }
            lastWithin = pos;
        }
        // No space was found at w or later. The first line is still broken, but any later
        // remainder is taken whole, which ends the loop.
        if (!stopped) {
            if (!firstLine)
                takeAll = true;
            else if (lastWithin >= 0)
                end = lastWithin;
            else
                cutAtWidth = true;
        }
        if (takeAll) {
            lines << rest;
            break;
        }
        if (cutAtWidth) {
            lines << rest.left(w);
            rest = rest.mid(w);
        } else {
            lines << rest.left(end);
            // The space at the break belongs to neither line.
            rest = rest.mid(end + 1);
        }
    }
    return lines;
}

QString ControlsVariableText(COffer &unit, const QString &formula, int position)
{
    if (formula.trimmed().isEmpty())
        return QString();
    QString text;
    zolva::pricing::GetVariableText(unit, text, formula, position);
    return text;
}

} // namespace zolva::reports

using zolva::reports::ControlsPrintLimit;
using zolva::reports::WrapControlsPiece;

// ---------------------------------------------------------------- controls pages

int CPrnGridView::CheckControlsPrint() const
{
    // The result is 0 when the pages are to be printed and -1 when not. It takes an offer, the
    // brand's option, a unit with controls and valid controls data.
    if (!m_pOffer || !ControlsOptionOn())
        return -1;
    return m_pOffer->REGOLAZIONE != 0 && m_pOffer->m_controls.m_bValid ? 0 : -1;
}

// Puts the parts in their printed order: head, selection page, options, prices, the selection
// pages numbered 99 and up, then the diagram. Each part is appended to the report as it is built,
// so the order of the calls is the order on paper.
void CPrnGridView::AppendControlsPages()
{
    if (CheckControlsPrint() != 0)
        return;
    AddPageBreak(true);
    InsertTemplateAt(TemplatePath(QStringLiteral("RiepRegolazioneHead.ogl")), 0);
    const std::vector<int> numbers = ControlsPrintNumbers();
    // One call covers every number below 99, since AppendControlsSelectionPage goes through the
    // whole list itself. With 1, 2, 99 the first page holds 1 and 2, and 99 gets its own page
    // after the prices. The test looks at the front entry only, so a number below 99 has to stand
    // first.
    if (!numbers.empty() && numbers.front() < 99)
        AppendControlsSelectionPage(std::int16_t(numbers.front()), false);
    AppendControlsOptionsPage();
    AppendControlsPricePages(true);
    for (int n : numbers)
        if (n >= 99)
            AppendControlsSelectionPage(std::int16_t(n), false);
    if (m_job.options.controlsDiagram) {
        // A grid of its own keeps the diagram apart from m_work. The page break waits for a
        // successful load, so a template that fails to load leaves no break behind.
        CCoreGrid diagram;
        if (diagram.LoadLayout(TemplatePath(QStringLiteral("SchemaFunzionale.ogl"))).ok()) {
            AddPageBreak(true);
            // Must stand between the break and the append: the row count at this moment marks
            // where the landscape page begins.
            m_arrLandscapeRows.push_back(m_grid.GetRowCount());
            FillTemplateVariables(diagram);
            AppendReportPage(diagram, false);
        }
    }
}

std::vector<int> CPrnGridView::ControlsPrintNumbers() const
{
    const CCachedTables *cache = ActiveCachedTables();
    return cache ? std::vector<int>(cache->m_arrRptStampa.begin(), cache->m_arrRptStampa.end()) : std::vector<int>();
}

void CPrnGridView::AppendControlsSelectionPage(std::int16_t n, bool flag)
{
    const CCachedTables *cache = ActiveCachedTables();
    if (!m_pOffer || !cache || cache->m_arrRegStampaSelect.empty())
        return;
    const auto &lines = cache->m_arrRegStampaSelect;
    COffer &offer = *m_pOffer;
    {
        // The cursor holds the page number only while the template's own variables are filled in;
        // the inner scope returns it to -1 before the lines are expanded.
        CursorGuard<std::int16_t> cursor(m_job.currentControlsLine, n > 0 ? n : std::int16_t(-1));
        if (!LoadTemplate(m_work, kSelection))
            return;
        FillTemplateVariables(m_work);
    }
    CursorGuard<std::int16_t> cursor(m_job.currentControlsLine, -1);
    // A blank condition holds; otherwise any result but zero does.
    const auto holds = [&](const QString &cond, CBaseSect *section) {
        return cond.trimmed().isEmpty() || zolva::pricing::EvaluateUnitFormula(offer, cond, section) != 0.0;
    };
    for (int p : ControlsPrintNumbers()) {
        // Pages below 99 gather all numbers below 99, while 99 and 100 take only their own.
        if ((n < 99 && p >= 99) || (n == 99 && p != 99) || (n == 100 && p != 100))
            continue;
        for (const InfoRegolazioneStampaSelectElement &entry : lines) { // in ORDERSTAMPA order
            const InfoRegolazioneStampaSelectElement *line = &entry;
            if (line->IDREGSTAMPA <= 0 || (p > 0 && line->RPTSTAMPA != p))
                continue;
            // This entry marks the place where the list of the selected options is inserted.
            if (line->IDSEZIONE == -100) {
                AppendSelectedControlsOptions(n, flag, kSelection);
                continue;
            }
            bool shown = false;
            // A line tied to a section type needs such a section in the unit, even when its
            // condition is blank. The search stops at the first section that satisfies it, so the
            // line prints once however many match.
            if (line->IDSEZIONE > 0) {
                for (int i = 0; i < offer.GetSectionCount() && !shown; ++i) {
                    CBaseSect *section = offer.GetSection(i);
                    if (section && (section->m_nType == line->IDSEZIONE || line->IDSEZIONE == kAnySectionId))
                        shown = holds(line->COND, section);
                }
            } else {
                // Without a section type the condition is evaluated once, for the unit as a whole.
                shown = holds(line->COND, nullptr);
            }
            if (!shown)
                continue;
            // The line's text code goes into a temporary model row at the end, which is expanded
            // below itself and then removed. With 12 rows before and a text of two lines, the
            // model is row 13 and the text fills 14 and 15; after the removal it stands in 13 and
            // 14, the rows styled here.
            const int oldLast = m_work.GetRowCount();
            m_work.InsertRows(oldLast + 1, 1);
            const int model = oldLast + 1;
            m_work.SetValueRange(CGridRange::Cell(model, 1), QStringLiteral("/d%1\n").arg(line->IDDESCR));
            ExpandModelRow(m_work, 18, 90, false, false, kSelection, model, true);
            ExpandModelRow(m_work, 18, 90, true, false, kSelection, model, true);
            StyleSelectionRows(m_work, oldLast + 1, m_work.GetRowCount(), line->GRASSETTO == 1);
        }
    }
    // The bottom line closes the frame, so it waits until the last row is known.
    const int last = m_work.GetRowCount();
    if (last >= 1)
        m_work.SetStyleRange(CGridRange::Cells(last, 1, last, m_work.GetColCount()),
                             CGridStyle().SetBorder(GridSide::Bottom, kThinBlack));
    AppendReportPage(m_work, false);
}

void CPrnGridView::AppendSelectedControlsOptions(std::int16_t, bool, const QString &templateName)
{
    if (!m_pOffer)
        return;
    COffer &offer = *m_pOffer;
    if (!offer.IsUnitCalculated() || offer.m_arrModules.empty() || templateName.isEmpty() ||
        offer.REGOLAZIONE == 0 || !offer.m_controls.m_bValid)
        return;
    std::vector<infoControlSelectionRow> list;
    zolva::pricing::BuildControlsSelectionList(offer, list);
    const QString pieces = PrintLanguage::GetText(165010);
    for (const infoControlSelectionRow &e : list) {
        const QString text = e.m_strText1.trimmed();
        if (text.isEmpty())
            continue;
        QString cell = text + QLatin1Char('\n');
        // All three texts are put in by one arg() call, so a percent sign with a digit inside the
        // option's text is not taken for a placeholder.
        if (e.m_nQuantity > 0)
            cell = QStringLiteral("%1 %2 %3\n").arg(text, pieces, FormatNumber(e.m_nQuantity, 0));
        const int row = m_work.GetRowCount() + 1;
        m_work.InsertRows(row, 1);
        // The column shows the level of the entry: -99 is indented by one column, other positive
        // codes by two, and the rest, with 11000 and 13000, start at the left edge.
        int col = 1;
        if (e.m_nCode == -99)
            col = 2;
        else if (e.m_nCode > 0 && e.m_nCode != 11000 && e.m_nCode != 13000)
            col = 3;
        if (col <= m_work.GetColCount())
            m_work.SetValueRange(CGridRange::Cell(row, col), cell);
        StyleSelectionRows(m_work, row - 1, m_work.GetRowCount(), false);
    }
}

void CPrnGridView::AppendControlsOptionsPage()
{
    InsertTemplateAt(TemplatePath(QStringLiteral("RiepRegolazioneOptions.ogl")), 0);
}

void CPrnGridView::AppendControlsPricePages(bool withFooter)
{
    if (!m_pOffer)
        return;
    COffer &offer = *m_pOffer;
    InsertTemplateAt(TemplatePath(QStringLiteral("RiepRegolazionePrezziHead.ogl")), 0);
    m_job.currentControlsLine = -1;
    {
        CursorGuard<std::int16_t> cursor(m_job.currentControlsLine, -1);
        // Leaving here also skips the extra prices and the footer.
        if (!LoadTemplate(m_work, kPrices))
            return;
        std::vector<CQuotaLamiera> &lines = offer.m_arrControlParts;
        if (!lines.empty()) {
            // Sorts the offer's own list in place, so its new order outlasts this page. It must
            // happen before the loop, whose index becomes the cursor.
            SortQuotaLamieraArray(lines);
            // The bound keeps the index within the 16-bit cursor.
            for (size_t i = 0; i < lines.size() && i < 32767; ++i) {
                const CQuotaLamiera &line = lines[i];
                if (line.spec().m_nControls < 1)
                    continue;
                // The cursor is what makes one expansion differ from the next: the model row is
                // the same for every part. New rows go in directly under the model, so the part
                // expanded last stands first on the page.
                m_job.currentControlsLine = std::int16_t(i);
                const QStringList &formulas = line.spec().m_arrFormulas;
                if (formulas.size() > kPrintText && !formulas.at(kPrintText).trimmed().isEmpty())
                    ExpandModelRow(m_work, 18, 95, false, true, kPrices, -1, true);
            }
        }
        // Without lines the model row goes too: its codes would print as they stand.
        ExpandModelRow(m_work, 18, 95, true, true, kPrices, -1, true);
        AppendReportPage(m_work, false);
    }
    {
        CursorGuard<std::int16_t> cursor(m_job.currentControlsLine, -1);
        if (!LoadTemplate(m_work, kPricesExtra))
            return;
        const auto &extra = offer.m_controls.m_arrExtraPrices;
        if (!extra.empty()) {
            for (size_t i = 0; i < extra.size() && i < 32767; ++i) {
                m_job.currentControlsLine = std::int16_t(i);
                ExpandModelRow(m_work, 18, 95, false, true, kPricesExtra, -1, true);
            }
        }
        // The model row has to stay until every extra price is expanded; this call, with remove
        // set, only deletes it.
        ExpandModelRow(m_work, 18, 95, true, true, kPricesExtra, -1, true);
        AppendReportPage(m_work, false);
    }
    if (withFooter)
        InsertTemplateAt(TemplatePath(QStringLiteral("RiepRegolazionePrezziFoot.ogl")), 0);
    m_job.currentControlsLine = -1;
}

// Turns one template row holding codes into as many text rows as its longest column needs,
// inserted right below it. The model row itself stays for further calls, and callers finish with a
// call that has remove set. A modelRow of -1 stands for row 1, and a row outside the grid is
// ignored.
void CPrnGridView::ExpandModelRow(CCoreGrid &grid, int rowHeight, int defaultWidth, bool remove, bool border,
                                  const QString &templateName, int modelRow, bool boldFirst)
{
    const int model = modelRow == -1 ? 1 : modelRow;
    if (model < 1 || model > grid.GetRowCount())
        return;
    if (remove) {
        grid.RemoveRows(model, model);
        return;
    }
    const int cols = grid.GetColCount();
    struct Column {
        int col = 0;
        QStringList lines;
        int firstPieceLines = 0;
    };
    std::vector<Column> columns;
    int rows = 0;
    for (int c = 1; c <= cols; ++c) {
        const QString text = grid.GetValueRowCol(model, c).trimmed();
        if (text.isEmpty())
            continue;
        QString value = text;
        const int v = int(text.indexOf(QLatin1String("/v")));
        const int d = int(text.indexOf(QLatin1String("/d")));
        if (v >= 0)
            GetVariableValue(v, text, value);
        // If a cell holds both codes, the description replaces the variable's value.
        if (d >= 0)
            value = GetDescriptionValue(d, text);
        const int width = ControlsPrintLimit(c, defaultWidth, templateName);
        Column column;
        column.col = c;
        bool first = true;
        // The separator is a backslash followed by the letter n, as typed in the texts, not a line
        // feed. Each piece is wrapped on its own, and the line count of the first one is kept for
        // the bold type below.
        for (const QString &piece : value.split(QStringLiteral("\\n"), Qt::SkipEmptyParts)) {
            const QStringList lines = WrapControlsPiece(piece, width);
            column.lines << lines;
            if (first)
                column.firstPieceLines = int(lines.size());
            first = false;
        }
        rows = std::max(rows, int(column.lines.size()));
        columns.push_back(std::move(column));
    }
    // Nothing is inserted when every cell is blank or resolves to nothing.
    if (rows == 0)
        return;
    grid.InsertRows(model + 1, rows);
    for (int c = 1; c <= cols; ++c) {
        CGridStyle style = grid.GetStyleRowCol(model, c);
        // Without this the copied style would carry the model's code into the new rows.
        style.SetValue(QString());
        if (!boldFirst)
            style.SetFontWeight(400).SetInterior(Qt::white);
        grid.SetStyleRange(CGridRange::Cells(model + 1, c, model + rows, c), style,
                           zolva::platform::GridStyleMode::Copy);
    }
    for (const Column &column : columns) {
        for (int i = 0; i < int(column.lines.size()); ++i) {
            const int row = model + 1 + i;
            grid.SetValueRange(CGridRange::Cell(row, column.col), column.lines.at(i));
            // The height is set only on rows that receive text, which reaches all of them because
            // the longest column fills every row.
            grid.SetRowHeight(row, row, rowHeight);
            if (boldFirst && i < column.firstPieceLines)
                grid.SetStyleRange(CGridRange::Cell(row, column.col), CGridStyle().SetFontWeight(700));
        }
    }
    for (size_t k = 0; k < columns.size(); ++k) {
        const Column &column = columns[k];
        // Only cells that begin a covered range in the model are merged again. Each span runs up
        // to the column before the next filled one: with 1, 5 and 9 filled out of 12 columns, the
        // spans are 1 to 4, 5 to 8 and 9 to 12.
        if (!grid.CoveredRangeStartingAt(model, column.col))
            continue;
        const int right = k + 1 < columns.size() ? columns[k + 1].col - 1 : cols;
        const bool oneLine = column.lines.size() == 1;
        // A single line is merged over the full height of the entry, so a short price stands as
        // one cell beside a description of several rows. Otherwise each row is merged by itself,
        // the model row included.
        if (oneLine) {
            grid.SetCoveredCellsRowCol(model + 1, column.col, model + rows, right);
        } else {
            for (int row = model; row <= model + rows; ++row)
                grid.SetCoveredCellsRowCol(row, column.col, row, right);
        }
        if (border) {
            // A cell merged downwards takes its border at its top row, where the merged range
            // starts; separate rows take it at the last one.
            const int row = oneLine ? model + 1 : model + rows;
            grid.SetStyleRange(CGridRange::Cells(row, column.col, row, right),
                               CGridStyle().SetBorder(GridSide::Bottom, kThinBlack));
        }
    }
}

// ---------------------------------------------------------------- excluded accessories

void CPrnGridView::AppendExcludedAccessoriesPage(const zolva::model::PrintOrder &order)
{
    if (!m_pOffer)
        return;
    // Looks through the modules first, so that no page break is added when there is nothing to
    // list.
    bool any = false;
    for (const infoPannelliSezione &module : order.modules)
        if (module.m_bExcluded != 1)
            for (CBaseSect *s : module.m_arrSections)
                any = any || (s && zolva::pricing::HasPriceLines(*s));
    if (!any)
        return;
    AddPageBreak(true);
    const std::int16_t remembered = m_job.currentModule;
    for (size_t i = 0; i < order.modules.size(); ++i) {
        const infoPannelliSezione &module = order.modules[i];
        if (module.m_bExcluded == 1)
            continue;
        // The current module is set before the template is filled in, and the earlier value is put
        // back at the end. A failed load therefore leaves the loop with break rather than return.
        m_job.currentModule = std::int16_t(i);
        if (!LoadTemplate(m_work, QStringLiteral("AccessoriEsclusi.ogl"))) {
            zolva::platform::MessageBox(QStringLiteral("Unable to open report footer"));
            break;
        }
        FillTemplateVariables(m_work);
        const int last = m_work.GetRowCount();
        if (last >= 1 && m_work.GetColCount() >= 8) {
            // The number is the place in the order, excluded modules counted: if the second of
            // three is excluded, the third still shows 3.
            m_work.SetValueRange(CGridRange::Cell(last, 8), QString::number(i + 1));
            m_work.SetStyleRange(CGridRange::Cell(last, 8),
                                 CGridStyle().SetFontWeight(700).SetFontSize(10).SetTextColor(QColor(255, 130, 130)));
        }
        bool listed = false;
        for (CBaseSect *s : module.m_arrSections) {
            if (!s || !zolva::pricing::HasPriceLines(*s))
                continue;
            // Taken afresh for each section, because CalcSectionPrice below is handed the same
            // grid.
            const int row = m_work.GetRowCount() + 1;
            m_work.InsertRows(row, 1);
            m_work.SetValueRange(CGridRange::Cell(row, 1), zolva::pricing::GetTypeName(*s));
            m_work.SetStyleRange(CGridRange::Cell(row, 1), CGridStyle().SetFontSize(10));
            m_work.SetRowHeight(row, row, 18);
            zolva::pricing::PricingOf(*s)->CalcSectionPrice(&m_work, true, 1, -1, -1, 0);
            listed = true;
        }
        // A module without price lines is not appended; the next one loads the template anew.
        if (listed)
            AppendReportPage(m_work, false);
    }
    m_job.currentModule = remembered;
}
