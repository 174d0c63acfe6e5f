/*
 * Builds a printed report as one long grid and sends it to a PDF file, a printer or a preview.
 * Templates are loaded into a scratch grid, their slash codes are replaced with the offer's
 * values, and the rows are then copied under, or inserted between, those already in m_grid. Row
 * breaks, block starts, document starts, landscape rows and rows to be fitted are kept as row
 * numbers of m_grid, so an insertion has to move them along with the rows. PreparePrinting must
 * run once the rows are complete and before output: it fits heights, paginates, moves breaks and
 * gives the units their pages. PaintReportPages then paginates the same grid again and paints it,
 * while the grid calls back into the view for orientation, unit drawings and footer.
 */
#include "reports/PrnGridView.h"

#include "platform/AppState.h"
#include "db/EditionStrings.h"
#include "platform/PdfPrinter.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "platform/DeploymentSettings.h"
#include "platform/GridStyle.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "platform/Paths.h"
#include "platform/SaveFile.h"
#include "pricing/SectionReport.h"
#include "pricing/SheetTexts.h"
#include "reports/FanChartControl.h"
#include "reports/ReportCodes.h"
#include "drawings/OfferLayout.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

using zolva::Error;
using zolva::Status;
using zolva::platform::CCoreGrid;
using zolva::platform::CGridPageInfo;
using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
using zolva::platform::GridStyleMode;
namespace GridControlId = zolva::platform::GridControlId;

namespace {

// Not owned here: whoever sets it keeps the object alive while printing is possible. While it is
// null, Print to a real printer returns an error and PrintPreview returns false; writing a PDF
// does not use it.
IReportOutput *g_output = nullptr;

QString Profile(const char *section, const char *entry, const QString &def = QString())
{
    return AppState().GetProfileString(QString::fromLatin1(section), QString::fromLatin1(entry), def);
}

using zolva::pricing::PrintLanguage;

// The unit-drawing cell: the offer's picture of the unit drawn into the cell.
class CUnitDrawingCell : public zolva::platform::CGXControl {
public:
    CUnitDrawingCell(CCoreGrid *grid, CPrnGridView &view) : CGXControl(grid), m_view(view) {}
    void Draw(QPainter &painter, const QRectF &rect, int row, int col, const CGridStyle &style,
              const zolva::platform::CGridDrawContext &ctx) override
    {
        // The background comes first, so a cell too small for the picture still shows its fill.
        DrawBackground(painter, rect, style, ctx);
        if (rect.width() < 2.0 || rect.height() < 2.0 || IsTooSmall(rect, ctx))
            return;
        m_view.DrawUnitDrawingCell(painter, rect.adjusted(2, 2, -2, -2).toRect(), row, col);
    }

private:
    // The control sits in the view's own grid and calls back into that view, so it must not be
    // used after the view is gone.
    CPrnGridView &m_view;
};

} // namespace

IReportOutput *ReportOutput() { return g_output; }
void SetReportOutput(IReportOutput *output) { g_output = output; }

namespace {

// A landscape page holds one drawing laid out on the portrait columns: its
// cells are scaled up to the sheet inside the margins (no footer is drawn
// there), keeping their proportions.
void FillLandscapeSheet(const CCoreGrid &grid, CGridPageInfo &info)
{
    // The width takes in the columns of the whole grid, the height just this page's rows. The row
    // bounds are clamped because the page's range need not lie within 1 to the row count.
    double width = 0.0, height = 0.0;
    for (int c = 1; c <= grid.GetColCount(); ++c)
        width += grid.GetEffectiveColWidth(c);
    for (int r = std::max(info.firstRow, 1); r <= std::min(info.lastRow, grid.GetRowCount()); ++r)
        height += grid.GetEffectiveRowHeight(r);
    const auto &ps = grid.GetPrintSettings();
    const QRectF room = CCoreGrid::PrintableArea(info.pageRect)
                            .adjusted(ps.marginLeft, ps.marginTop, -ps.marginRight, -ps.marginBottom);
    if (width <= 0.0 || height <= 0.0 || room.width() <= 0.0 || room.height() <= 0.0)
        return;
    // The smaller ratio makes both sides fit. Cells 500 by 700 in a room of 1000 by 700 give
    // min(2, 1) = 1, so the height decides.
    const double scale = std::min(room.width() / width, room.height() / height);
    // The sheet is only ever enlarged: a scale no greater than the present one leaves the page
    // info as it came. Written as a negation, the test also turns away a scale that is not a
    // number.
    if (!(scale > info.scale))
        return;
    // Font and cell scale change together, or the text would no longer match its cells. The block
    // is centred across the room but starts at its top.
    info.scale = info.fontScale = scale;
    info.drawRect = QRectF(room.left() + (room.width() - width * scale) / 2.0, room.top(), width * scale, height * scale);
}

} // namespace

// Paginates the grid itself instead of taking pages from the caller, so the row breaks, heights
// and widths stored in the grid must be final before the call. Pages are prepared and painted one
// at a time in order, since the view keeps the orientation of the page prepared last.
Status PaintReportPages(CCoreGrid &grid, QPagedPaintDevice &device)
{
    const std::vector<zolva::platform::CGridPage> pages = grid.Paginate();
    const QPageSize paper(grid.GetPrintSettings().paper);
    const auto layoutFor = [&](bool landscape) {
        return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    };
    // A print preview records its pages as pictures and shows them all on
    // the first page's sheet: a page of the other orientation is laid turned
    // on that sheet, as a printer lays it, instead of running off its edge.
    const bool oneSheet = device.paintEngine() && device.paintEngine()->type() == QPaintEngine::Picture;
    bool sheetLandscape = false;
    QPainter painter;
    for (int i = 0; i < int(pages.size()); ++i) {
        CGridPageInfo info = grid.PreparePageInfo(pages, i);
        if (info.landscape)
            FillLandscapeSheet(grid, info);
        // The next page's sheet is set before it starts, when it changes: a
        // printer refuses any change once it prints.
        if (i == 0 || !oneSheet) {
            if (const QPageLayout layout = layoutFor(info.landscape);
                i == 0 || !device.pageLayout().isEquivalentTo(layout))
                device.setPageLayout(layout);
            // Holds the orientation of the sheet in use. On a picture engine it is set for the
            // first page alone, so later pages are compared with that one sheet.
            sheetLandscape = info.landscape;
        }
        if (i == 0) {
            if (!painter.begin(&device))
                return Error::literal(QStringLiteral("Unable to print the report"));
        } else if (!device.newPage()) {
            painter.end();
            return Error::literal(QStringLiteral("Unable to print the report"));
        }
        if (info.landscape == sheetLandscape) {
            grid.PaintPage(painter, info);
            continue;
        }
        // Save and restore keep the turn from carrying over to the pages that follow.
        painter.save();
        if (info.landscape) { // its top to the sheet's left edge
            // A page point (x, y) lands at (y, height - x), so the page's top left corner comes to
            // the sheet's bottom left.
            painter.translate(0.0, device.height());
            painter.rotate(-90.0);
        } else {
            // Here (x, y) lands at (width - y, x): the page's top runs down the sheet's right
            // edge.
            painter.translate(device.width(), 0.0);
            painter.rotate(90.0);
        }
        grid.PaintPage(painter, info);
        painter.restore();
    }
    // With no pages the painter never began, so there is nothing to end, and the result is still
    // success.
    if (painter.isActive())
        painter.end();
    return {};
}

// ---------------------------------------------------------------- print grid

void CReportPrintGrid::PreparePage(CGridPageInfo &info) { m_view.SetPageOrientation(info); }

// Goes through the view because the footer texts depend on the offer and the units; the view then
// calls the grid's BaseDecoration to draw them.
void CReportPrintGrid::DrawPageDecoration(QPainter &painter, const CGridPageInfo &info)
{
    m_view.DrawPageDecoration(painter, info);
}

// ---------------------------------------------------------------- view

CPrnGridView::CPrnGridView()
{
    // The busy flag is raised for the life of the view and raised again by each output method; the
    // destructor lowers it.
    AppState().m_bBusy = true;
    const bool india = Profile("Options", "PROJECTNATION") == QLatin1String("INDIA");
    m_strOfferHeader = india ? QStringLiteral("RepheadIndia.ogl") : QStringLiteral("Rephead.ogl");
    // A relative name, so the file is looked for in the current directory. When there is none, the
    // failed removal is ignored.
    QFile::remove(QStringLiteral("Disegno.emf"));
}

CPrnGridView::~CPrnGridView()
{
    // The fill methods only note these names; the files are deleted here, when no page can ask for
    // them any more. A name noted twice does no harm, as the second removal just fails.
    for (const QString &file : std::as_const(m_arrTempPictures))
        QFile::remove(zolva::platform::toNativePath(file));
    for (const QString &file : std::as_const(m_arrTempDrawings))
        QFile::remove(zolva::platform::toNativePath(file));
    AppState().m_bBusy = false;
}

// The name is joined on without a separator, so m_strReportPath has to end with one.
QString CPrnGridView::TemplatePath(const QString &name) { return AppState().m_strReportPath + name; }

// Clears the grid before loading, because m_work is reused from template to template. After a
// failed load the former content is gone as well, so a caller must not append the grid on false.
bool CPrnGridView::LoadTemplate(CCoreGrid &grid, const QString &name) const
{
    grid.Clear();
    return grid.LoadLayout(TemplatePath(name)).ok();
}

// Has to run before pages are appended, since it loads a fresh layout and empties the row breaks.
void CPrnGridView::OnInitialUpdate()
{
    // Without the empty page the print grid starts as one empty row.
    if (!m_grid.LoadLayout(TemplatePath(QStringLiteral("empty.ogl"))).ok()) {
        m_grid.SetRowCount(1);
        m_grid.SetColCount(1);
    }
    // Breaks that came with the empty page are dropped, which leaves just those the view sets
    // itself.
    m_grid.SetRowBreaks({});
    // AppendReportPage copies cells with their control ids and not the controls behind them, so
    // the print grid needs its own control for each of these two ids.
    m_grid.RegisterControl(GridControlId::Drawing, std::make_unique<CUnitDrawingCell>(&m_grid, *this));
    m_grid.RegisterControl(GridControlId::FanGraph, std::make_unique<CFanChartControl>(&m_grid));
    m_grid.SetMargins(AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("TopMargin"), 40),
                      AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("LeftMargin"), 30),
                      AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("BottomMargin"), 40),
                      AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("RightMargin"), 0));
    // Empty settings still take their place: three empty ones give a text of two blanks.
    const auto joined = [](std::initializer_list<const char *> keys) {
        QStringList parts;
        for (const char *key : keys)
            parts << Profile("Settings", key);
        return parts.join(QLatin1Char(' '));
    };
    // The texts in column 3 are fixed for the whole print, while UpdateFooterForPage rewrites
    // those in column 1 for each page.
    m_grid.SetFooterText(2, 3, joined({"ag", "ag2", "ag3"}));
    m_grid.SetFooterText(3, 3, joined({"ag4", "ag5", "ag6"}));
    m_grid.SetFooterText(1, 3, QStringLiteral("$p/$n"));
}

// One row stays in the grid, so the next block appended at the end starts at row 2. Block starts
// must go with the rows, or KeepBlocksTogether would look blocks up by rows that no longer exist.
void CPrnGridView::ClearPages()
{
    m_arrBlockStarts.clear();
    if (m_grid.GetRowCount() > 1) {
        m_grid.ClearCells(CGridRange::Table());
        m_grid.SetRowCount(1);
    }
}

// Call it before appending: the break goes to the row that comes next, so a grid of 40 rows gets
// it at row 41. The running row count starts again at zero. A document start is also remembered,
// which keeps the later steps from pulling that document up onto a page of few lines.
void CPrnGridView::AddPageBreak(bool documentStart)
{
    const int row = m_grid.GetRowCount() + 1;
    m_grid.AddRowBreak(row);
    m_nPageRows = 0;
    if (documentStart)
        m_arrDocumentStarts.push_back(row);
}

// The extra rows only count towards the page estimate, which brings the next break forward; no
// rows are added to the grid for them.
void CPrnGridView::AppendDataSheet(const CCoreGrid &sheet, int extraRows)
{
    m_nPageRows += extraRows;
    AppendReportPage(sheet, true);
}

// Copies a filled grid into the print grid, at the end when the position is below 1, otherwise so
// that its first row becomes that row. Position 5 gives a base of 4, and the copy starts at row 5;
// a position past the end appends. Heights, hidden rows, styles, covered ranges and rows to be
// fitted are carried over, while the source stays unchanged.
void CPrnGridView::AppendReportPage(const CCoreGrid &grid, bool allowBreak, int at)
{
    const int rows = grid.GetRowCount();
    const int cols = grid.GetColCount();
    if (rows <= 0 || cols <= 0)
        return;
    // Only an estimate by number of rows, not by height; PreparePrinting works with real pages
    // later. Reaching the limit exactly already breaks. The count includes rows announced by
    // AppendDataSheet.
    if (allowBreak && m_nPageRows + rows >= kRowsPerPage)
        AddPageBreak(false);
    const int base = at < 1 ? m_grid.GetRowCount() : std::min(at - 1, m_grid.GetRowCount());
    // Blocks and documents below an insertion move down with their rows.
    if (base < m_grid.GetRowCount())
        for (std::vector<int> *starts : {&m_arrBlockStarts, &m_arrDocumentStarts})
            for (int &start : *starts)
                if (start > base)
                    start += rows;
    // Keeps the list in row order, which the binary search in KeepBlocksTogether relies on. With
    // starts at 2 and 6, inserting three rows at row 6 gives base 5: the 6 has become 9, and the
    // new 6 goes between, giving 2, 6, 9.
    m_arrBlockStarts.insert(std::upper_bound(m_arrBlockStarts.begin(), m_arrBlockStarts.end(), base), base + 1);
    m_nPageRows += rows;
    // The print grid only grows in width, so a narrow template after a wide one leaves the columns
    // alone.
    if (cols > m_grid.GetColCount())
        m_grid.SetColCount(cols);
    m_grid.InsertRows(base + 1, rows);

    const auto &source = grid.GetParam().rows;
    // Row attributes are copied in a pass of their own because the cell loop below skips rows that
    // lie under a full-width covered range, and those still need their heights.
    for (int r = 1; r <= rows; ++r) {
        const auto &info = source.Get(r);
        const int target = base + r;
        m_grid.SetRowHeight(target, target, grid.GetRowHeight(r));
        if (info.hidden)
            m_grid.HideRows(target, target);
        if (!info.style.IsEmpty())
            m_grid.SetStyleRange(CGridRange::Rows(target, target), info.style, GridStyleMode::Copy);
    }
    for (int r = 1; r <= rows; ++r) {
        const int target = base + r;
        for (int c = 1; c <= cols; ++c) {
            // The cell's own style is what gets copied; the composed one is read for the control
            // in force and the text.
            CGridStyle style = grid.GetStyleRowCol(r, c);
            const CGridStyle composed = grid.ComposeStyleRowCol(r, c);
            if (composed.GetControl() == GridControlId::FanGraph) {
                style.SetControl(GridControlId::FanGraph);
                // The curves live in the source grid's chart control, not in the cell, and a
                // scratch grid is soon filled with something else. They are therefore turned into
                // text and stored as the copied cell's value, so several charts can stand in the
                // print grid, each with its own curves. Without such a control the composed value
                // is kept.
                const auto *chart = dynamic_cast<const CFanChartControl *>(
                    grid.GetRegisteredControl(GridControlId::FanGraph));
                style.SetValue(chart ? chart->GetCurvesText() : composed.GetValue());
            }
            const QString text = composed.GetValue();
            if (text.size() > 100)
                style.SetMaxLength(3500);
            // An opening brace followed by a backslash is how rich text starts. The cell gets the
            // control that can draw it, and its row is noted so that PreparePrinting fits the
            // height to the text.
            if (text.contains(QLatin1String("{\\"))) {
                style.SetControl(GridControlId::RichText).SetInterior(Qt::white);
                m_arrFitRows.push_back(target);
            }
            if (!style.IsEmpty())
                m_grid.SetStyleRange(CGridRange::Cell(target, c), style, GridStyleMode::Copy);
            if (const CGridRange *range = grid.CoveredRangeStartingAt(r, c)) {
                // Only the rows are shifted by the base; columns are the same in both grids.
                m_grid.SetCoveredCellsRowCol(base + range->top, range->left, base + range->bottom, range->right);
                const bool fullWidth = range->left == 1 && range->right == cols;
                // Jumps to the range's last column, and the loop's own step then moves past it, so
                // covered cells are not copied.
                c = range->right;
                if (fullWidth && range->bottom > r) {
                    // The rows below belong to the range: only their heights were copied.
                    r = range->bottom;
                    break;
                }
            }
        }
    }
    // FillTemplateVariables counts these rows from the template's top. Template row 4 copied at
    // base 20 becomes row 24 of the print grid.
    for (int row : std::as_const(m_arrTemplateFitRows))
        m_arrFitRows.push_back(base + row);
}

// Works in the scratch grid m_work, whose content is lost. A template that cannot be loaded is
// passed over without a message, and no page break is made, because the rows go between existing
// ones.
void CPrnGridView::InsertTemplateAt(const QString &path, int atRow)
{
    m_work.Clear();
    if (!m_work.LoadLayout(path).ok())
        return;
    FillTemplateVariables(m_work);
    AppendReportPage(m_work, false, atRow);
}

// Loads into a grid of its own, so m_work is left alone. The load comes before the break: a
// missing file returns false without leaving a break behind.
bool CPrnGridView::AppendTemplateFile(const QString &path, bool newPage, bool landscape, bool breakIfFull)
{
    CCoreGrid grid;
    if (!grid.LoadLayout(path).ok())
        return false;
    if (newPage)
        AddPageBreak(true);
    // Stores the last row before the append, so the landscape block starts one row further down.
    // SetPageOrientation adds that one back.
    if (landscape)
        m_arrLandscapeRows.push_back(m_grid.GetRowCount());
    FillTemplateVariables(grid);
    AppendReportPage(grid, breakIfFull, 0);
    return true;
}

// Adds no curves, so the chart FillFanChartCell has just cleared stays without them.
void CPrnGridView::FillCharts(CFanChartControl *, int) {}

// An empty result tells PdfFilePath to put a name together from the offer.
QString CPrnGridView::GetPdfFileName() { return QString(); }

// Fetches the text for one "/v" code; without an offer it is empty. The flag is lowered first, so
// what the caller reads afterwards belongs to this code and not to an earlier one.
void CPrnGridView::GetVariableValue(int pos, const QString &text, QString &value)
{
    m_bVariableFlag = false;
    value.clear();
    if (m_pOffer)
        zolva::reports::GetReportValue(*m_pOffer, pos, text, value, &m_bVariableFlag, m_job);
}

// Reads the digits right after the two-letter code as a text number: for "/d1234 x" at position 0
// the scan stops at 6 and the number is 1234. No digits, or a number too large for an int, gives
// 0, which is looked up like any other.
QString CPrnGridView::GetDescriptionValue(int pos, const QString &text) const
{
    int end = pos + 2;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    const int id = end > pos + 2 ? text.mid(pos + 2, end - pos - 2).toInt() : 0;
    return GetSecondLanguageText(id);
}

// ---------------------------------------------------------------- template codes

namespace {

// Cuts the first occurrence of a two-letter code out of the working text.
void Cut(QString &working, QLatin1String code)
{
    // Just the two letters go; digits behind the code stay. Text after the cut moves up by two, so
    // positions found earlier no longer hold and the caller searches anew for each code.
    const int at = int(working.indexOf(code));
    if (at >= 0)
        working.remove(at, 2);
}

// The picture of a "/b" code: the brand's folder of an execution type 3
// unit, the print language of the general information, the energy classes;
// empty where the unit shows none.
QString TemplateBitmapName(COffer *offer, QString name, int brand, bool everyUnitPanelCode1)
{
    // The steps run on the same name in turn, and one that clears it leaves nothing for the later
    // tests to match. The prefix stays empty except for execution type 3, and just the
    // "logoprnt1", "classe" and "Summer" steps put it in front.
    QString prefix;
    if (offer && offer->IsExecutionType3(false)) {
        prefix = QStringLiteral("Pelva\\");
        if ((brand == 2 || brand == 3) && !name.contains(QLatin1String("logoPrnAHRI")))
            prefix = QStringLiteral("\\Kvell\\");
        if (brand == 5)
            prefix = QStringLiteral("\\Trosk\\");
        if (brand == 7 && !name.contains(QLatin1String("logoPrnHY")))
            prefix = QStringLiteral("\\Pimbral\\");
    }
    const int panelCode = offer ? offer->SpessorePannelli : 0;
    if (name.contains(QLatin1String("infogen"))) {
        QString language = AppPrintLanguage().TableName();
        if (language != QLatin1String("Italiano") && language != QLatin1String("English") &&
            language != QLatin1String("Francais"))
            language = QStringLiteral("English");
        // Goes in before the four characters of the extension: "infogen.bmp" becomes
        // "infogenEnglish.bmp". The bound keeps a shorter name from giving a negative position.
        name.insert(std::max<qsizetype>(0, name.size() - 4), language);
    }
    if (name.contains(QLatin1String("logoprnt1"))) {
        name = prefix + name;
        if (offer && (offer->CheckErpCompliance() == -99 || panelCode == 1))
            name.clear();
    }
    if (name.contains(QLatin1String("logoPrnRiepilogo")) &&
        (Profile("Options", "PROJECTNATION") == QLatin1String("INDIA") || (offer && everyUnitPanelCode1)))
        name.clear();
    static const char *const kClass[6] = {"A+", "A", "B", "C", "D", "E"};
    const EnergyClasses classes = offer ? EcodesignHooks().GetEnergyClasses(*offer) : EnergyClasses{};
    if (name.contains(QLatin1String("classe"))) {
        // The class replaces the extension and adds it again: "classe.bmp" with index 2 and
        // variant 3 becomes "classeBH.bmp". An index outside 0 to 5 takes the first entry.
        const int index = classes.winterIndex;
        const int kind = classes.winterVariant;
        QString cls = QString::fromLatin1(kClass[index >= 0 && index <= 5 ? index : 0]);
        if (kind == 2)
            cls += QLatin1Char('N');
        else if (kind == 3)
            cls += QLatin1Char('H');
        name = prefix + name.left(std::max<qsizetype>(0, name.size() - 4)) + cls + QStringLiteral(".bmp");
        if (panelCode == 1)
            name.clear();
    } else if (name.contains(QLatin1String("Summer"))) {
        // The template's own name is dropped and a new one is built only when there is a summer
        // temperature, -99 standing for none, and an index from 0 to 5. Index 2 with variant 3
        // gives "ClasseBHSum.bmp".
        name.clear();
        if (offer && offer->TEMPDRYSUM != -99.0) {
            const int index = classes.summerIndex;
            if (index >= 0 && index <= 5) {
                name = QStringLiteral("Classe") + QString::fromLatin1(kClass[index]);
                const int kind = classes.summerVariant;
                if (kind == 2)
                    name += QLatin1Char('N');
                else if (kind == 3)
                    name += QLatin1Char('H');
                name = prefix + name + QStringLiteral("Sum.bmp");
            }
        }
        if (panelCode == 1)
            name.clear();
    }
    if (name.contains(QLatin1String("logoERP")) && offer) {
        const int e = offer->CheckErpCompliance();
        // Before the 2018 tier the logo needs a compliance value of at least 2; with the tier in
        // force just 0 and -99 take it away, so a value of 1 shows the logo only then.
        if (!offer->IsErp2018TierInForce() ? e < 2 : (e == 0 || e == -99))
            name.clear();
    }
    return name;
}

} // namespace

// "/Z", "/S": a drawing of the unit the production pane writes under the drawing folder.
void CPrnGridView::FillDrawingCell(CCoreGrid &grid, int r, int c, const QString &pattern)
{
    // Without an offer the folder is "dwg" and the number 0, so the first pattern gives
    // "dwg\TEMP\dwg0.tcw". The cell receives the file's name, not its content, and the name is
    // noted for removal in the destructor.
    const QString folder = m_pOffer ? m_pOffer->m_strDrawingPath : QStringLiteral("dwg");
    const QString name = pattern.arg(folder).arg(m_pOffer ? m_pOffer->IDOfferRighe : 0);
    m_arrTempDrawings << name;
    CGridStyle style;
    style.SetControl(GridControlId::Cad).SetValue(name);
    grid.SetStyleRange(CGridRange::Cell(r, c), style);
}

// "/Y": the fan chart, or the supplier's chart picture where it has one.
void CPrnGridView::FillFanChartCell(CCoreGrid &grid, int r, int c)
{
    // The grid takes ownership of the control, and the raw pointer is used just to fill it. Curves
    // are cleared before FillCharts, so nothing from an earlier unit remains.
    auto *chart = static_cast<CFanChartControl *>(
        grid.RegisterControl(GridControlId::FanGraph, std::make_unique<CFanChartControl>(&grid)));
    chart->ClearCurves();
    FillCharts(chart, 0);
    CGridStyle style;
    // The picture wins only if its file really exists; otherwise the cell is drawn from the
    // curves.
    if (!chart->m_strPicture.isEmpty() && QFileInfo::exists(chart->m_strPicture))
        style.SetControl(GridControlId::Drawing).SetValue(chart->m_strPicture);
    else
        style.SetControl(GridControlId::FanGraph);
    grid.SetStyleRange(CGridRange::Cell(r, c), style);
}

// "/w": the unit's drawing where the offer prints it, else an empty cell that
// gives up its covered rows unless a line-end layout keeps them.
bool CPrnGridView::FillUnitDrawingCell(CCoreGrid &grid, int r, int c, const CGridRange &covered, bool hasCover,
                                       int brand, int &rowCount)
{
    const CGridRange cell = CGridRange::Cell(r, c);
    // Returns true when the cell was emptied and had a covered range, whether or not rows were
    // removed, so the caller must not use its copy of that range any more. The row count is passed
    // by reference because removing rows changes the caller's loop limit.
    if (m_pOffer && m_job.options.drawing) {
        // DrawUnitDrawingCell later reads this name back from the cell, and the destructor deletes
        // the file.
        const QString name = QStringLiteral("disegno%1.bmp").arg(m_pOffer->IDOfferRighe);
        m_arrTempPictures << name;
        CGridStyle style;
        style.SetControl(GridControlId::Drawing).SetValue(name);
        grid.SetStyleRange(cell, style);
    } else {
        grid.SetValueRange(cell, QString());
        if (hasCover) {
            // The range is cut down to its first cell before the rows below are removed, so that
            // it does not reach over rows that move up.
            grid.SetCoveredCellsRowCol(r, c, r, c);
            bool keep = false;
            if (m_pOffer) {
                const int k = m_pOffer->m_nLineEndIndex;
                const int n = m_pOffer->GetSectionCount();
                // True when the sections before index k are no more than those after it: with 5
                // sections, k = 2 passes (2 <= 2) and k = 3 does not (3 <= 1). The same test in
                // AppendHeaderPages picks the vertical header.
                keep = k != -1 && k <= n - k - 1 && !m_pOffer->m_bLineEndAtPlenum &&
                       (brand == 1 || brand == 5 || brand == 7);
            }
            if (!keep && covered.bottom > r) {
                // A range over rows 4 to 9 loses rows 5 to 9; row 4 itself stays, so the caller's
                // row number still holds.
                grid.RemoveRows(r + 1, covered.bottom);
                rowCount = grid.GetRowCount();
            }
            return true;
        }
    }
    return false;
}

// Replaces the slash codes of a template in place, row by row and left to right. A cell may
// combine codes; they are handled in the order below, whatever their order in the text. Rows may
// disappear on the way, so the grid can end up shorter. The rows to be fitted belong to the
// template filled last, which is why the fill must come right before AppendReportPage.
void CPrnGridView::FillTemplateVariables(CCoreGrid &grid)
{
    m_bVariableFlag = false;
    m_arrTemplateFitRows.clear();
    const int cols = grid.GetColCount();
    int rowCount = grid.GetRowCount();
    bool listActive = false;
    int listRow = 0, listCol = 0;
    const int brand = AppState().m_nBrand;

    for (int r = 1; r <= rowCount; ++r) {
        // A row goes only if both hold at its end: some cell was optional or a left-out price, and
        // no "/d" or "/v" value counted as printed. Plain text without a code does not keep such a
        // row.
        bool allEmpty = true, rowHasN = false;
        bool rowRemovedByW = false;
        for (int c = 1; c <= cols; ++c) {
            const CGridRange *coveredPtr = grid.CoveredRangeStartingAt(r, c);
            // A copy, because the steps below change ranges and rows in the grid; the pointer is
            // afterwards only tested for null.
            const CGridRange covered = coveredPtr ? *coveredPtr : CGridRange();
            const QString text = grid.GetValueRowCol(r, c);
            const CGridRange cell = CGridRange::Cell(r, c);
            if (!text.isEmpty()) {
                QString working = text;
                bool cellN = false;
                // Searches the working text, from which handled codes have been cut, while the
                // grid cell keeps its original text until a step writes to it.
                auto codeAt = [&](const char *code) { return int(working.indexOf(QLatin1String(code))); };
                if (int p = codeAt("/i"); p >= 0) {
                    // From here on the values of this column are gathered upwards, starting in
                    // this very cell.
                    listRow = r;
                    listCol = c;
                    listActive = true;
                    Cut(working, QLatin1String("/i"));
                }
                if (codeAt("/Z") >= 0)
                    FillDrawingCell(grid, r, c, QStringLiteral("%1\\TEMP\\dwg%2.tcw"));
                if (codeAt("/S") >= 0)
                    FillDrawingCell(grid, r, c, QStringLiteral("%1\\TEMP\\dwgREG%2.tcw"));
                if (codeAt("/Y") >= 0)
                    FillFanChartCell(grid, r, c);
                if (codeAt("/w") >= 0 && FillUnitDrawingCell(grid, r, c, covered, coveredPtr != nullptr, brand, rowCount))
                    rowRemovedByW = true;
                if (codeAt("/e") >= 0) {
                    // The list ends before this cell is looked at below, so its own value stays
                    // where it is.
                    listActive = false;
                    Cut(working, QLatin1String("/e"));
                }
                if (codeAt("/n") >= 0) {
                    cellN = true;
                    rowHasN = true;
                    Cut(working, QLatin1String("/n"));
                }
                // A price, or a price's heading, total or note: without the
                // prices it is left out, its row too when nothing else stays.
                if (codeAt("/p") >= 0) {
                    Cut(working, QLatin1String("/p"));
                    if (!m_pOffer || !m_job.options.prices) {
                        grid.SetValueRange(cell, QString());
                        rowHasN = true;
                        // With the working text empty, the "/d", "/v" and "/b" steps find no code
                        // and cannot fill the cell again.
                        working.clear();
                    }
                }
                // A value that prints nothing (blanks only) leaves its optional row.
                const auto markValue = [&](const QString &value) {
                    if (!cellN || !value.trimmed().isEmpty())
                        allEmpty = false;
                };
                if (int p = codeAt("/d"); p >= 0) {
                    const QString value = GetDescriptionValue(p, working);
                    grid.SetValueRange(cell, value);
                    // The label of an optional row ("/n/d") goes with its values.
                    if (!cellN)
                        allEmpty = false;
                    Cut(working, QLatin1String("/d"));
                }
                if (int p = codeAt("/v"); p >= 0) {
                    QString value;
                    GetVariableValue(p, working, value);
                    grid.SetValueRange(cell, value);
                    markValue(grid.GetValueRowCol(r, c));
                    Cut(working, QLatin1String("/v"));
                    // The flag comes from the GetVariableValue call just above; it marks a value
                    // whose row height must be fitted when printing is prepared.
                    if (m_bVariableFlag)
                        m_arrTemplateFitRows.push_back(r);
                }
                if (int p = codeAt("/b"); p >= 0) {
                    // Whatever follows the code is the picture's name, so "/b" has to be the last
                    // code in its cell.
                    const QString name = TemplateBitmapName(m_pOffer, working.mid(p + 2), brand, m_job.everyUnitPanelCode1);
                    CGridStyle style;
                    style.SetControl(GridControlId::Bitmap).SetValue(AppState().m_strBmpPath + name);
                    grid.SetStyleRange(cell, style);
                }
            }
            if (rowRemovedByW && r > rowCount)
                break;
            // Column list: non-empty values close up under the list's first row.
            if (listActive && c == listCol && !text.isEmpty()) {
                // For a list starting in row 5 with values in rows 5 and 7, the first is written
                // back to row 5, the empty row 6 is passed over, and the value of row 7 moves to
                // row 6, leaving a blank in row 7.
                const QString value = grid.GetValueRowCol(r, c).trimmed();
                if (!value.isEmpty()) {
                    grid.SetValueRange(CGridRange::Cell(listRow, c), value);
                    if (r != listRow)
                        grid.SetValueRange(cell, QStringLiteral(" "));
                    ++listRow;
                }
            }
            if (coveredPtr && !rowRemovedByW) {
                // Skips the covered cells. For a range over the full width the rows below are
                // skipped too, as nothing in them can hold a code of its own.
                c = covered.right;
                if (covered.left == 1 && covered.right == cols && covered.bottom > r) {
                    r = covered.bottom;
                    break;
                }
            }
        }
        if (rowHasN && allEmpty && r <= rowCount) {
            // The next row takes the number of the removed one, so the counter steps back for the
            // loop to visit it.
            grid.RemoveRows(r, r);
            rowCount = grid.GetRowCount();
            --r;
        }
    }
}

// ---------------------------------------------------------------- header and closing pages

void CPrnGridView::AppendHeaderPages(COffer *offer)
{
    // Starts a new page count and sets the offer that the template codes and the closing pages
    // use, so it has to run before them. A null offer is allowed: the unit header is then left
    // out.
    m_nPageRows = 0;
    m_pOffer = offer;
    if (!m_strOfferHeader.isEmpty() && LoadTemplate(m_work, m_strOfferHeader)) {
        m_work.RegisterControl(GridControlId::FanGraph, std::make_unique<CFanChartControl>(&m_work));
        FillTemplateVariables(m_work);
        AppendReportPage(m_work, false);
    }
    if (!m_strUnitHeader.isEmpty() && offer) {
        const int k = offer->m_nLineEndIndex;
        const int n = offer->GetSectionCount();
        const bool verticalFirst = k != -1 && k <= n - k - 1 && !offer->m_bLineEndAtPlenum;
        // Written back to the member, so the choice lasts beyond this call. The comparison below
        // therefore also recognises a vertical header that was already set.
        if (verticalFirst)
            m_strUnitHeader = QStringLiteral("rephead1VERT.ogl");
        if (offer->IsExecutionType3(false))
            m_strUnitHeader = verticalFirst || m_strUnitHeader == QLatin1String("rephead1VERT.ogl")
                                  ? QStringLiteral("Rephead1VERTCZolva0.ogl")
                                  : QStringLiteral("Rephead1CZolva0.ogl");
        // A variant that is not installed falls back to the plain header.
        if (!LoadTemplate(m_work, m_strUnitHeader))
            LoadTemplate(m_work, QStringLiteral("Rephead1.ogl"));
        FillTemplateVariables(m_work);
        AppendReportPage(m_work, false);
    }
    if (!m_strFurtherHeader.isEmpty() && LoadTemplate(m_work, m_strFurtherHeader)) {
        FillTemplateVariables(m_work);
        AppendReportPage(m_work, false);
    }
}

// Works on the offer AppendHeaderPages has set; without one, just the closing template is printed.
// The calls below fix the order of the pages.
void CPrnGridView::AppendClosingPages(const zolva::model::PrintOrder &order)
{
    COffer *offer = m_pOffer;
    const int brand = AppState().m_nBrand;
    if (!m_strClosing.isEmpty()) {
        // These two brands put the closing on a sheet of its own; for others it follows directly
        // unless the row count asks for a break.
        if (brand == 2 || brand == 3)
            AddPageBreak(true);
        if (LoadTemplate(m_work, m_strClosing)) {
            FillTemplateVariables(m_work);
            AppendReportPage(m_work, true);
        }
    }
    if (!offer)
        return;
    for (size_t i = 0; i < offer->m_arrGlossary.size(); ++i) {
        // Loaded afresh for each entry, because filling has replaced the codes in m_work. A
        // missing template ends the loop, as it would be missing for the next entry too.
        if (!LoadTemplate(m_work, QStringLiteral("glossario.ogl")))
            break;
        FillTemplateVariables(m_work);
        AppendReportPage(m_work, false);
    }
    if (offer->TEMPDRYSUM != -99.0 && offer->m_bReportData)
        AppendEuroventPage();
    if (offer->ECO != 0 || offer->m_bReportData)
        AppendEcodesignPage();
    AppendExcludedAccessoriesPage(order);
    AppendFanPages(order);
    if (m_job.options.cadSheet) {
        AddPageBreak(true);
        if (LoadTemplate(m_work, QStringLiteral("DisegnoCad.ogl"))) {
            m_arrLandscapeRows.push_back(m_grid.GetRowCount());
            FillTemplateVariables(m_work);
            AppendReportPage(m_work, false);
        }
    }
    AppendControlsPages();
}

void CPrnGridView::AppendEcodesignPage()
{
    if (!m_pOffer)
        return;
    // Compliance 0 without report data prints "EcoNo.ogl", -99 prints "EcoBattRec.ogl", and the
    // rest print "Eco.ogl", including 0 when report data is asked for.
    const auto e = std::int16_t(m_pOffer->CheckErpCompliance());
    QString name = QStringLiteral("EcoNo.ogl");
    if (e != 0 || m_pOffer->m_bReportData)
        name = e == -99 ? QStringLiteral("EcoBattRec.ogl") : QStringLiteral("Eco.ogl");
    if (!LoadTemplate(m_work, name)) {
        zolva::platform::MessageBox(QStringLiteral("Unable to open report Ecodesign"));
        return;
    }
    FillTemplateVariables(m_work);
    AppendReportPage(m_work, false);
}

void CPrnGridView::AppendFanPages(const zolva::model::PrintOrder &order)
{
    if (!m_pOffer || !m_job.options.fanGraph)
        return;
    // Fans are gathered in the order of the modules, and empty section places are skipped. Each
    // fan then starts a document of its own with two templates, one below the other; a template
    // that fails to load ends the pages for the remaining fans as well.
    std::vector<CBaseSect *> fans;
    for (const infoPannelliSezione &module : order.modules)
        for (CBaseSect *s : module.m_arrSections)
            if (s && s->m_nType == SECT_FAN)
                fans.push_back(s);
    for (CBaseSect *fan : fans) {
        AddPageBreak(true);
        if (!LoadTemplate(m_work, QStringLiteral("VentilatoreG1.ogl"))) {
            zolva::platform::MessageBox(QStringLiteral("Unable to open report footer"));
            return;
        }
        FillTemplateVariables(m_work);
        AppendReportPage(m_work, false);
        if (!LoadTemplate(m_work, QStringLiteral("VentilatoreG2.ogl"))) {
            zolva::platform::MessageBox(QStringLiteral("Unable to open report footer"));
            return;
        }
        // The control must be in the grid before the data sheet is filled, since it receives the
        // fan's curves, and AppendReportPage then reads them from it.
        m_work.RegisterControl(GridControlId::FanGraph, std::make_unique<CFanChartControl>(&m_work));
        // The fan's own FillDataSheet fills its data-sheet grids whatever it is
        // given; the base fills this page with the fan's codes and chart.
        zolva::pricing::FillBaseDataSheet(*fan, &m_work);
        AppendReportPage(m_work, false);
    }
}

void CPrnGridView::AppendMissingSheetNotice(const QString &sectionName)
{
    m_arrMissingSheets << sectionName;
    CCoreGrid notice;
    notice.SetRowCount(1);
    // At least two columns, because the text goes into the second one.
    notice.SetColCount(std::max(m_grid.GetColCount(), 2));
    notice.SetRowHeight(1, 1, 22);
    notice.SetValueRange(CGridRange::Cell(1, 2),
                         PrintLanguage::GetText(979726) + QLatin1Char(' ') + sectionName.trimmed());
    notice.SetStyleRange(CGridRange::Cell(1, 2), CGridStyle().SetBold(true));
    AppendReportPage(notice, true);
}

// Puts the price summary in front of rows that are already in the grid. AppendReportPage moves
// block and document starts by itself; breaks, landscape rows, rows to be fitted and unit rows are
// moved here afterwards.
void CPrnGridView::AppendPriceSummaryPages()
{
    if (!m_pOffer)
        return;
    const int brand = AppState().m_nBrand;
    const auto shift = [&](int rowsBefore, size_t fitBefore) {
        // The difference is the number of rows inserted. With 30 new rows, a break at row 12 moves
        // to 42, and a new one at row 31 parts the summary from what was there before.
        const int d = m_grid.GetRowCount() - rowsBefore;
        std::vector<int> breaks = m_grid.GetRowBreaks();
        for (int &b : breaks)
            b += d;
        breaks.insert(breaks.begin(), d + 1);
        m_grid.SetRowBreaks(std::move(breaks));
        for (int &row : m_arrLandscapeRows)
            row += d;
        // Just the entries present before the insertion are moved; those added by the inserted
        // templates already hold their final rows.
        for (size_t i = 0; i < fitBefore && i < m_arrFitRows.size(); ++i)
            m_arrFitRows[i] += d;
        for (infoQuota1 &unit : m_job.units)
            unit.m_nRow += d;
    };
    // The running count serves as insertion point: after a head of 10 rows the next template goes
    // in at row 11. It therefore has to be zero before the first insertion.
    const auto insert = [&](const char *name) { InsertTemplateAt(TemplatePath(QString::fromLatin1(name)), m_nPageRows + 1); };
    int rows = m_grid.GetRowCount();
    size_t fits = m_arrFitRows.size();
    m_nPageRows = 0;
    // These brands get head, unit prices, feet and the second-page head as one block. For others
    // the block opens with the second-page head, and the first head is inserted before it in a
    // second round, with its own break after it.
    const bool layoutB = brand == 2 || brand == 3 || brand == 7;
    insert(layoutB ? "RiepPrezziHeadPelva.ogl" : "RiepPrezziHeadPelvaPage2.ogl");
    for (size_t i = 0; i < m_job.units.size(); ++i) {
        // Selects the unit before its template is filled, because the job is handed along with
        // each variable code.
        m_job.currentUnit = int(i);
        insert("riepprezzi.ogl");
    }
    insert("RiepPrezziFoot.ogl");
    insert("RiepPrezziFoot1.ogl");
    if (layoutB)
        insert("RiepPrezziHeadPelvaPage2.ogl");
    shift(rows, fits);
    if (!layoutB) {
        rows = m_grid.GetRowCount();
        fits = m_arrFitRows.size();
        m_nPageRows = 0;
        insert("RiepPrezziHeadPelva.ogl");
        shift(rows, fits);
    }
}

// ---------------------------------------------------------------- pages and footer

void CPrnGridView::SetPageOrientation(CGridPageInfo &info)
{
    // The flag describes the page prepared last, and DrawPageDecoration reads it, so a page must
    // be drawn before the next one is prepared.
    m_bPageLandscape = false;
    if (!m_pOffer || !(m_job.options.cadSheet || m_job.options.controlsDiagram))
        return;
    const int first = info.firstRow;
    const int next = info.lastRow + 1;
    for (int m : m_arrLandscapeRows)
        if (first <= m + 1 && m + 1 < next) {
            m_bPageLandscape = true;
            break;
        }
    info.landscape = m_bPageLandscape;
}

// Numbers start at 1: 1 is A, 26 is Z, 27 is AA and 52 is AZ. After that one more A is put in
// front, so 53 gives k = 2 and AAA, not BA.
QString CPrnGridView::UnitLetters(int n)
{
    if (n <= 26)
        return QString(QChar(64 + n));
    const int k = (n - 27) / 26 + 1;
    return QString(k, QLatin1Char('A')) + QChar(64 + n - 26 * k);
}

void CPrnGridView::UpdateFooterForPage(int page, int pageCount)
{
    COffer *offer = m_pOffer;
    if (!offer)
        return;
    // Set before the texts are made, so that whatever reads the job sees the page being drawn.
    m_job.reportPage = page;
    const int brand = AppState().m_nBrand;
    const bool wholeOffer = m_job.wholeOffer;

    double price = 0.0;
    bool found = false;
    // A unit's page is its last one, and the first unit that ends on or after this page is taken.
    // With units ending on pages 3 and 7, page 4 belongs to the second. This needs the units in
    // page order and the pages PreparePrinting assigned. If none matches, the position from the
    // previous page stays and the price is 0.
    for (const infoQuota1 &unit : m_job.units)
        if (unit.m_nPage >= page) {
            m_nCurrentUnitPos = unit.m_nPosition;
            price = unit.m_dTransferPrice;
            found = true;
            break;
        }
    if (!found)
        price = 0.0;
    double total = 0.0;
    for (const infoQuota1 &unit : m_job.units)
        total += unit.m_nMachines * unit.m_dTransferPrice;

    // The settings the footer prints, read once per print.
    if (!m_footerSettings)
        m_footerSettings = FooterSettings{
            Profile("Settings", "Version"),
            AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("SYSTABLE"), 100),
            Profile("Settings", "DataVersFix").trimmed()};
    const FooterSettings &settings = *m_footerSettings;
    // What depends only on the edition and the print language is made once
    // per print (and again if either changes); the page's own texts each page.
    FooterTexts &kept = m_footerTexts;
    const QString language = AppPrintLanguage().TableName();
    if (kept.brand != brand || kept.language != language) {
        const EditionStrings *edition = EditionStringsFor(brand);
        // The program as the edition names it in the window and the about box.
        kept = {brand, language,
                (edition ? edition->productName : PrintLanguage::GetText(12639)) + QLatin1Char(' ') + settings.version,
                QStringLiteral("MAXROWRIEPB%1").arg(brand), QStringLiteral("MAXROWINTESTRIEPB%1").arg(brand),
                PrintLanguage::GetText(28010)};
    }
    const int c = settings.sysTable * 10;
    // Cut off, not rounded: 0.25 gives 250, and so does 0.2509.
    const int r = int(offer->Sconto * 1000.0);
    if (page >= 1) {
        // With the default table of 100, a Sconto of 0.25 and a code value of 1.5 the text is
        // "AHU1000/0250/1.500"; for brands 2, 3 and 7 it is "1.500/0250". In a whole-offer print
        // the total is used on the first two pages, or on the first alone for those brands.
        const double p = PriceCodeValue(wholeOffer && page <= 2 ? total : price);
        QString code = QString::asprintf("AHU%04d/%04d/%.3f", c, r, p);
        if (brand == 2 || brand == 3 || brand == 7)
            code = QString::asprintf("%.3f/%04d", PriceCodeValue(wholeOffer && page == 1 ? total : price), r);
        m_grid.SetFooterText(1, 1, kept.program);
        m_grid.SetFooterText(2, 1, code);
    }

    // The price summary pages in front of a whole-offer print carry no offer number.
    const double maxRows = GetOptionValue(kept.maxRowsKey);
    const double headRows = GetOptionValue(kept.headRowsKey);
    int t = 0;
    // Ten units plus 5 head rows at 20 rows a page give ceil(0.75) + 1 = 2, so pages 1 and 2 carry
    // no number. Without a row limit, the pages before the first unit's last page count as the
    // front.
    if (maxRows != 0.0)
        t = int(std::ceil((double(m_job.units.size()) + headRows) / maxRows) + 1);
    else
        t = m_job.units.empty() ? 0 : m_job.units.front().m_nPage - 1;
    QString pageText;
    // An offer not saved yet has no number to print.
    const QString number = offer->OfferNumberText();
    if (page == 0 || (wholeOffer && page <= t) || number.isEmpty())
        pageText.clear();
    else if (page == pageCount && m_job.options.summary)
        pageText = kept.offerNumber + number;
    else
        pageText = kept.offerNumber + number + QLatin1Char('/') + UnitLetters(m_nCurrentUnitPos);
    QString date = offer->DataOfferta.toString(QStringLiteral("dd-MM-yyyy"));
    if (!settings.dateFix.isEmpty())
        date = settings.dateFix;
    m_grid.SetFooterText(3, 1, pageText.isEmpty() ? date : date + QLatin1Char('-') + pageText);
}

void CPrnGridView::DrawPageDecoration(QPainter &painter, const CGridPageInfo &info)
{
    if (m_bPageLandscape)
        return; // a landscape page carries no decoration at all
    // The page count from PreparePrinting is preferred, and the grid's own count serves if none
    // was made.
    UpdateFooterForPage(info.page, m_nLastPage > 0 ? m_nLastPage : info.pageCount);
    // The cells end above the footer texts: the rule goes between them.
    const double y = info.drawRect.bottom() + 1.0 * info.scale;
    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1.0, info.scale)));
    painter.drawLine(QPointF(info.drawRect.left(), y), QPointF(info.drawRect.right(), y));
    painter.restore();
    m_grid.BaseDecoration(painter, info);
}

// ---------------------------------------------------------------- output

void CPrnGridView::DrawUnitDrawingCell(QPainter &painter, const QRect &rect, int row, int col)
{
    if (!m_pOffer)
        return;
    // The unit's document hears when the page begins and ends drawing it.
    struct OnPage {
        IOfferDocument *document;
        explicit OnPage(IOfferDocument *d) : document(d)
        {
            if (document)
                document->OnUnitDrawnOnPage(true);
        }
        ~OnPage()
        {
            if (document)
                document->OnUnitDrawnOnPage(false);
        }
        // A copy would send the closing notice a second time.
        OnPage(const OnPage &) = delete;
        OnPage &operator=(const OnPage &) = delete;
    } onPage(m_pOffer->m_pDoc);
    const QString name = m_grid.GetValueRowCol(row, col);
    // Painting a page shows no message box; a missing picture is drawn anew.
    const auto quiet = m_pOffer->m_bQuiet;
    m_pOffer->m_bQuiet = 1;
    std::array<int, 2> extent{};
    zolva::drawings::DrawUnitToMetafile(*m_pOffer, extent, painter, rect, name);
    m_pOffer->m_bQuiet = quiet;
}

// The order matters: column widths come before row heights, which depend on them, and heights
// before pagination. Units get their pages last, when no break moves any more. The changed breaks
// stay in the grid, so PaintReportPages arrives at the same layout. Footer settings and texts are
// dropped first, to be read anew for this print.
void CPrnGridView::PreparePrinting()
{
    m_footerSettings.reset();
    m_footerTexts = {};
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    if (std::lround(dpi) != 96 && m_grid.GetColCount() >= 2) {
        const int reference = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("ValResGrid"), 105);
        if (reference > 0) {
            // The width of column 2 is scaled and given to all columns. A width of 100 at 120 dpi
            // with the default reference of 105 becomes 114, the fraction being cut off.
            const int width = int(m_grid.GetColWidth(2) * (dpi / reference));
            m_grid.SetColWidth(1, m_grid.GetColCount(), width);
        }
    }
    for (int row : std::as_const(m_arrFitRows))
        if (row >= 1 && row <= m_grid.GetRowCount())
            m_grid.FitRowHeight(row);
    // The steps below ask page after page which rows print something; no
    // value changes meanwhile, so each row is asked once.
    m_textRowsUpTo.assign(1, 0);
    for (int r = 1; r <= m_grid.GetRowCount(); ++r)
        m_textRowsUpTo.push_back(m_textRowsUpTo.back() + (RowsEmpty(r, r) ? 0 : 1));
    m_pages = m_grid.Paginate();
    // A block that overflowed its page by empty rows alone and is followed by
    // a forced break would leave a blank page: the next block fills it.
    for (int guard = 0; guard < 1000; ++guard) {
        const std::vector<int> &breaks = m_grid.GetRowBreaks();
        bool changed = false;
        // Looks for a page that began without a forced break, holds only empty rows and ends at a
        // forced one. If page 2 holds blank rows 41 to 43 and a break stands at 44, that break
        // goes and row 44 follows on page 2. Each round removes one break and paginates again,
        // since later pages shift.
        for (size_t i = 1; i + 1 < m_pages.size() && !changed; ++i) {
            const auto &page = m_pages[i];
            const int next = m_pages[i + 1].firstRow;
            if (std::find(breaks.begin(), breaks.end(), page.firstRow) != breaks.end() ||
                std::find(breaks.begin(), breaks.end(), next) == breaks.end() || !RowsEmpty(page.firstRow, page.lastRow))
                continue;
            std::vector<int> kept;
            for (int b : breaks)
                if (b != next)
                    kept.push_back(b);
            m_grid.SetRowBreaks(std::move(kept));
            changed = true;
        }
        if (!changed)
            break;
        m_pages = m_grid.Paginate();
    }
    // A block that overflowed its page by a few rows leaves them alone on the
    // next one when the block after it was sent to a new page by the row
    // count (a page holds fewer rows than that count assumes): the block
    // after it joins them when both fit on that page. Document starts stay.
    for (int guard = 0; guard < 1000; ++guard) {
        // A copy, because the trial changes the grid's breaks and this list puts them back if it
        // fails.
        const std::vector<int> breaks = m_grid.GetRowBreaks();
        const auto forced = [&](int row) { return std::find(breaks.begin(), breaks.end(), row) != breaks.end(); };
        bool changed = false;
        for (size_t i = 1; i + 1 < m_pages.size() && !changed; ++i) {
            const int first = m_pages[i].firstRow;
            const int next = m_pages[i + 1].firstRow;
            if (forced(first) || !forced(next) ||
                std::find(m_arrDocumentStarts.begin(), m_arrDocumentStarts.end(), next) != m_arrDocumentStarts.end())
                continue;
            // The joined block runs to the row before the next break, or to the end of the grid.
            // With page rows starting at 47 and breaks at 50 and 90, the break at 50 goes if one
            // page can hold rows 47 to 89.
            int blockEnd = m_grid.GetRowCount();
            for (int b : breaks)
                if (b > next)
                    blockEnd = std::min(blockEnd, b - 1);
            std::vector<int> kept;
            for (int b : breaks)
                if (b != next)
                    kept.push_back(b);
            m_grid.SetRowBreaks(kept);
            // The pages before this one stay as they are; whether the two
            // blocks come together is the matter of this page alone.
            const std::vector<zolva::platform::CGridPage> trial = m_grid.Paginate(first, 1);
            const bool together = !trial.empty() && trial.front().lastRow >= blockEnd;
            if (together) {
                // Pages before this one are kept, and only the rest is laid out again.
                m_pages.resize(i);
                const std::vector<zolva::platform::CGridPage> rest = m_grid.Paginate(first, std::numeric_limits<int>::max());
                m_pages.insert(m_pages.end(), rest.begin(), rest.end());
                changed = true;
            } else {
                m_grid.SetRowBreaks(breaks);
            }
        }
        if (!changed)
            break;
    }
    // Still needs the row counts made above, so they are cleared only after it; later changes to
    // cells would make them wrong.
    KeepBlocksTogether();
    m_textRowsUpTo.clear();
    m_nLastPage = int(m_pages.size());
    std::vector<int> firstRows;
    for (const auto &page : m_pages)
        firstRows.push_back(page.firstRow);
    // Needs the final first rows of the pages, so no break may change after this.
    m_job.AssignUnitPages(firstRows);
    // No page starts after the last unit's rows: it ends on the last page.
    for (infoQuota1 &unit : m_job.units)
        if (unit.m_nPage < 0)
            unit.m_nPage = m_nLastPage;
}

// Takes the count by one subtraction while the table covers the range, and otherwise asks row by
// row. A reversed range counts as 0.
int CPrnGridView::TextRows(int first, int last) const
{
    if (first > last)
        return 0;
    if (first >= 1 && last < int(m_textRowsUpTo.size()))
        return m_textRowsUpTo[size_t(last)] - m_textRowsUpTo[size_t(first) - 1];
    int rows = 0;
    for (int r = first; r <= last; ++r)
        rows += RowsEmpty(r, r) ? 0 : 1;
    return rows;
}

// Each round goes through the page ends from the front, adds or removes one break, and paginates
// again, because a change shifts the pages behind it. It stops when no page end calls for a
// change. m_pages must be current on entry.
void CPrnGridView::KeepBlocksTogether()
{
    const int rowCount = m_grid.GetRowCount();
    const auto isDocumentStart = [&](int row) {
        return std::find(m_arrDocumentStarts.begin(), m_arrDocumentStarts.end(), row) != m_arrDocumentStarts.end();
    };
    // A row where a page may start without cutting a covered range.
    const auto mayStartAt = [&](int row) {
        for (const CGridRange &range : m_grid.GetCoveredRanges())
            if (range.top < row && row <= range.bottom)
                return false;
        return true;
    };
    // The appended block that holds a row: its first and last rows.
    const auto blockOf = [&](int row) {
        // With starts at 2 and 12 in a grid of 30 rows, row 15 belongs to rows 12 to 30, and row
        // 1, ahead of the first start, forms a block by itself.
        const auto next = std::upper_bound(m_arrBlockStarts.begin(), m_arrBlockStarts.end(), row);
        const int first = next == m_arrBlockStarts.begin() ? 1 : *std::prev(next);
        const int last = next == m_arrBlockStarts.end() ? rowCount : *next - 1;
        return std::pair{first, last};
    };
    std::set<int> added; // the breaks made here, which no later step takes out
    for (int guard = 0; guard < 1000; ++guard) {
        std::vector<int> breaks = m_grid.GetRowBreaks();
        const auto forced = [&](int row) { return std::find(breaks.begin(), breaks.end(), row) != breaks.end(); };
        int addAt = 0, removeAt = 0;
        for (size_t i = 0; i + 1 < m_pages.size() && !addAt && !removeAt; ++i) {
            const auto &page = m_pages[i];
            const int next = m_pages[i + 1].firstRow;
            if (forced(next)) {
                // A page of a few lines ended by a break of its block's
                // rows: what follows fills it, unless a document starts there.
                if (TextRows(page.firstRow, page.lastRow) < kKeepRows && !isDocumentStart(next) && !added.count(next))
                    removeAt = next;
                continue;
            }
            // The page ends inside a block: neither end of it stands alone.
            const auto [first, last] = blockOf(next);
            // The first count covers the block's printing rows on this page, the second what is
            // left of it up to its end, even over several pages. If nothing printing is left, the
            // cut does not show and stays.
            const int before = TextRows(std::max(first, page.firstRow), next - 1);
            const int after = TextRows(next, last);
            if (after == 0)
                continue;
            // The block must start below the page's first row; otherwise there would be nothing
            // left on the page, and the new break would change nothing.
            if (before < kKeepRows && first > page.firstRow && mayStartAt(first)) {
                addAt = first; // the heading goes with its rows
            } else if (after < kKeepRows && before >= kKeepRows) {
                // Lines move over from the page until the rest of the block
                // has its rows, as long as the page keeps as many.
                int row = next, moved = after;
                // Blank rows move along without being counted. If kKeepRows were 3 and one line
                // stood alone from row 41, rows 40 and 39 with text would join it, and the break
                // would go to 39, provided the page keeps at least 3 lines of the block. A row
                // inside a covered range makes the walk go on upwards.
                while (row > first && (moved < kKeepRows || !mayStartAt(row))) {
                    --row;
                    moved += RowsEmpty(row, row) ? 0 : 1;
                }
                if (TextRows(std::max(first, page.firstRow), row - 1) >= kKeepRows && row > page.firstRow)
                    addAt = row;
            }
        }
        if (!addAt && !removeAt)
            break;
        if (addAt) {
            // Inserted in row order, as the search for the place needs a sorted list.
            breaks.insert(std::upper_bound(breaks.begin(), breaks.end(), addAt), addAt);
            added.insert(addAt);
        } else {
            breaks.erase(std::find(breaks.begin(), breaks.end(), removeAt));
        }
        m_grid.SetRowBreaks(std::move(breaks));
        m_pages = m_grid.Paginate();
    }
}

// Cells holding just blanks count as empty. The table answers when it covers the range; otherwise
// the cells are read one by one.
bool CPrnGridView::RowsEmpty(int first, int last) const
{
    if (first >= 1 && last < int(m_textRowsUpTo.size()))
        return TextRows(first, last) == 0;
    for (int r = first; r <= last; ++r)
        for (int c = 1; c <= m_grid.GetColCount(); ++c) {
            // A chart without curves or a picture cell without a name draws nothing either.
            if (!m_grid.GetValueRowCol(r, c).trimmed().isEmpty())
                return false;
        }
    return true;
}

// Both spellings of the relative default are taken as the PDF folder under the installation, so
// the current directory plays no part. One closing separator is removed, because PdfFilePath adds
// names that start with their own.
QString CPrnGridView::PdfFolder() const
{
    const QString installation = Profile("Path", "Installation");
    QString folder = Profile("Path", "PdfPath", installation + QStringLiteral("\\PDF"));
    if (folder.trimmed().isEmpty()) // an empty setting is the default
        folder = installation + QStringLiteral("\\PDF");
    if (folder.compare(QLatin1String(".\\PDF\\"), Qt::CaseInsensitive) == 0 ||
        folder.compare(QLatin1String("./PDF/"), Qt::CaseInsensitive) == 0)
        folder = installation + QStringLiteral("\\PDF");
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

// Without an offer just the bare name comes back, with no folder. An automatic test builds its
// whole path from its own folder and ignores the PDF setting. A name from GetPdfFileName is joined
// to the folder as it is, so it has to bring its own separator.
QString CPrnGridView::PdfFilePath()
{
    const QString folder = PdfFolder();
    QString name = GetPdfFileName();
    if (!m_pOffer)
        return name;
    const COffer &offer = *m_pOffer;
    if (offer.m_bAutoTest) {
        return QStringLiteral("%1\\PDF\\%2OFFER%3-%4-%5.PDF")
            .arg(offer.m_strAutoTestFolder, AppState().m_strUserName)
            .arg(offer.IDOffer)
            .arg(offer.IDOfferRighe)
            .arg(offer.GetAirflowAt(99));
    }
    if (name.isEmpty()) {
        // For user "ab", Anno 5 and Progr 12 the base is "\ab5-12"; in output mode 0 a unit at
        // position 2 adds its letter and gives "\ab5-12B.PDF". The tests below go by precedence:
        // mode 4 takes the job's file name even when only the summary is printed.
        const QString base = QStringLiteral("\\%1%2-%3").arg(AppState().m_strUserName).arg(offer.Anno).arg(offer.Progr);
        if (m_job.outputMode == 4)
            name = QLatin1Char('\\') + m_job.outputFileName;
        else if (m_job.options.summaryOnly)
            name = base + QStringLiteral("PRZ.PDF");
        else if (m_job.outputMode == 0)
            name = base + UnitLetters(offer.POSMACCHINA) + QStringLiteral(".PDF");
        else
            name = base + QStringLiteral(".PDF");
    }
    return folder + name;
}

// Prepares the grid itself, so callers need not do so first. If painting fails, an existing file
// of that name is left as it was, because nothing has been written to it yet.
Status CPrnGridView::WritePdf(const QString &path)
{
    AppState().m_bBusy = true;
    PreparePrinting();
    const QString file = zolva::platform::toNativePath(path);
    // The document is made in memory and put in place whole.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        // The writer is gone before the buffer is read, so the document in memory is finished by
        // then.
        QPdfWriter writer(&out);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Zolva"));
        writer.setTitle(m_strTitle1);
        // The painter's own message is replaced by one that names the file.
        if (const Status painted = PaintReportPages(m_grid, writer); !painted.ok())
            return Error::literal(QStringLiteral("Unable to write %1"), {file});
    }
    if (!zolva::platform::SaveWholeFile(file, out.data()))
        return Error::literal(QStringLiteral("Unable to write %1"), {file});
    return {};
}

Status CPrnGridView::Print()
{
    AppState().m_bBusy = true;
    if (m_strPrinterName == g_szPdfPrinterName) {
        const QString path = zolva::platform::toNativePath(PdfFilePath());
        const QString folder = QFileInfo(path).absolutePath();
        // The folder is not created here: a missing one ends the print with its name in the
        // message, before the work of preparing pages.
        if (!QFileInfo(folder).isDir())
            return Error::literal(QStringLiteral("The PDF folder %1 does not exist"), {folder});
        return WritePdf(path);
    }
    // Only the real printer needs this here, as WritePdf prepares its own pages.
    PreparePrinting();
    if (!g_output || !g_output->PrintOnPrinter(m_grid, m_strPrinterName))
        return Error::literal(QStringLiteral("Unable to print. Check for existence of default printer"));
    return {};
}

// False covers both a missing output and a preview that reports failure.
bool CPrnGridView::PrintPreview()
{
    AppState().m_bBusy = true;
    PreparePrinting();
    return g_output && g_output->Preview(m_grid, m_strTitle1);
}
