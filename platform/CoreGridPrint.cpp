// Pages of CCoreGrid: pagination, painting and PDF output.

#include "platform/CoreGrid.h"

#include "platform/Paths.h"
#include "platform/SaveFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

namespace zolva::platform {

namespace {

constexpr double kLogicalDpi = 96.0;

QImage referenceDevice()
{
    QImage img(1, 1, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

double deviceScale(const QPaintDevice *device)
{
    return device ? device->logicalDpiX() / kLogicalDpi : 1.0;
}

QRectF scaled(const QRectF &r, double s)
{
    return QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s);
}

QString expandPageFields(QString text, int page, int pageCount)
{
    text.replace(QLatin1String("$p"), QString::number(page));
    text.replace(QLatin1String("$n"), QString::number(pageCount));
    return text;
}

} // namespace

QSizeF CCoreGrid::PageSize(bool landscape) const
{
    const QSizeF inches = QPageSize(m_param.print.paper).size(QPageSize::Inch);
    const QSizeF px(inches.width() * kLogicalDpi, inches.height() * kLogicalDpi);
    return landscape ? px.transposed() : px;
}

double CCoreGrid::HeaderFooterLineHeight() const
{
    QImage ref = referenceDevice();
    const CGridDrawContext ctx{&ref, 1.0, 1.0, false};
    return CGXControl::LineHeight(m_param.print.headerFooterFont, ctx);
}

int CCoreGrid::UsedLines(const std::map<std::pair<int, int>, QString> &table) const
{
    int lines = 0;
    for (const auto &[pos, text] : table)
        if (!text.isEmpty())
            lines = std::max(lines, pos.first);
    return lines;
}

QRectF CCoreGrid::PrintableArea(const QRectF &sheet, double scale)
{
    const double edge = CGridPrintSettings::kUnprintableEdge * scale;
    return sheet.adjusted(edge, edge, -edge, -edge);
}

CCoreGrid::PageMetrics CCoreGrid::Metrics(bool landscape) const
{
    const CGridPrintSettings &ps = m_param.print;
    PageMetrics m;
    m.page = PageSize(landscape);
    const QRectF printable = PrintableArea(QRectF(QPointF(0, 0), m.page));
    double top = printable.top() + ps.marginTop;
    double bottom = printable.bottom() - ps.marginBottom;
    const double lineH = HeaderFooterLineHeight();
    if (const int lines = UsedLines(ps.header))
        top = std::max(top, printable.top() + ps.headerDistance + lines * lineH + 2.0);
    if (const int lines = UsedLines(ps.footer))
        bottom = std::min(bottom, printable.bottom() - ps.footerDistance - lines * lineH - 2.0);
    const double left = printable.left() + ps.marginLeft;
    const double right = printable.right() - ps.marginRight;
    m.cells = QRectF(left, top, std::max(right - left, 1.0), std::max(bottom - top, 1.0));
    double width = 0.0;
    for (int c = 1; c <= GetColCount(); ++c)
        width += GetEffectiveColWidth(c);
    if (width > m.cells.width())
        m.fit = m.cells.width() / width;
    else if (ps.centerHorizontally && width > 0.0)
        m.cells.adjust((m.cells.width() - width) / 2.0, 0.0, -(m.cells.width() - width) / 2.0, 0.0);
    return m;
}

std::vector<CGridPage> CCoreGrid::Paginate() const
{
    return Paginate(1, std::numeric_limits<int>::max());
}

std::vector<CGridPage> CCoreGrid::Paginate(int firstRow, int maxPages) const
{
    const int rowCount = GetRowCount();
    if (rowCount == 0)
        return {CGridPage{1, 0}};
    const PageMetrics m = Metrics(m_param.print.landscape);
    const double capacity = m.cells.height() / m.fit;
    std::vector<char> breaks(size_t(rowCount) + 1, 0);
    for (int b : m_param.print.rowBreaks)
        if (b >= 1 && b <= rowCount)
            breaks[size_t(b)] = 1;

    // Rows joined by a covered range that starts in a row travel together.
    std::vector<int> groupEnd(size_t(rowCount) + 1, 0);
    for (const CGridRange &r : m_param.covered)
        if (r.top >= 1 && r.top <= rowCount && r.bottom > r.top)
            groupEnd[size_t(r.top)] = std::max(groupEnd[size_t(r.top)], std::min(r.bottom, rowCount));

    std::vector<CGridPage> pages;
    int first = std::max(firstRow, 1);
    double y = 0.0;
    for (int r = first; r <= rowCount; ++r) {
        const double h = GetEffectiveRowHeight(r);
        bool newPage = false;
        if (r != first) {
            if (breaks[size_t(r)] != 0 || y + h > capacity + 1e-6) {
                newPage = true;
            } else if (groupEnd[size_t(r)] > r) {
                double group = 0.0;
                for (int g = r; g <= groupEnd[size_t(r)]; ++g)
                    group += GetEffectiveRowHeight(g);
                newPage = y + group > capacity + 1e-6 && group <= capacity + 1e-6;
            }
        }
        if (newPage) {
            pages.push_back({first, r - 1});
            if (int(pages.size()) >= maxPages)
                return pages;
            first = r;
            y = 0.0;
        }
        y += h;
    }
    if (first <= rowCount)
        pages.push_back({first, rowCount});
    return pages;
}

CGridPageInfo CCoreGrid::PreparePageInfo(const std::vector<CGridPage> &pages, int index)
{
    CGridPageInfo info;
    info.page = index + 1;
    info.pageCount = int(pages.size());
    if (index >= 0 && index < int(pages.size())) {
        info.firstRow = pages[size_t(index)].firstRow;
        info.lastRow = pages[size_t(index)].lastRow;
    }
    info.landscape = m_param.print.landscape;
    PreparePage(info);
    const PageMetrics m = Metrics(info.landscape);
    info.pageRect = QRectF(QPointF(0, 0), m.page);
    info.drawRect = m.cells;
    info.scale = m.fit;
    info.fontScale = m.fit;
    return info;
}

void CCoreGrid::PaintPage(QPainter &painter, const CGridPageInfo &page)
{
    const double ds = deviceScale(painter.device());
    CGridPageInfo info = page;
    info.pageRect = scaled(page.pageRect, ds);
    info.drawRect = scaled(page.drawRect, ds);
    info.scale = page.scale * ds;
    painter.save();
    PaintCells(painter, info);
    painter.restore();
    painter.save();
    DrawPageDecoration(painter, info);
    painter.restore();
}

void CCoreGrid::PaintCells(QPainter &painter, const CGridPageInfo &info)
{
    const int first = std::max(info.firstRow, 1);
    const int last = std::min(info.lastRow, GetRowCount());
    const int cols = GetColCount();
    if (first > last || cols == 0)
        return;
    const double s = info.scale;

    std::vector<double> colLeft(size_t(cols) + 2, 0.0);
    colLeft[1] = info.drawRect.left();
    for (int c = 1; c <= cols; ++c)
        colLeft[size_t(c) + 1] = colLeft[size_t(c)] + GetEffectiveColWidth(c) * s;
    std::vector<double> rowTop(size_t(last - first) + 2, 0.0);
    rowTop[0] = info.drawRect.top();
    for (int r = first; r <= last; ++r)
        rowTop[size_t(r - first) + 1] = rowTop[size_t(r - first)] + GetEffectiveRowHeight(r) * s;
    const auto rowsHeight = [&](int from, int to) {
        double h = 0.0;
        for (int r = from; r <= to; ++r)
            h += GetEffectiveRowHeight(r);
        return h * s;
    };

    CGridFonts fonts;
    CGridDrawContext ctx{painter.device(), s, info.fontScale, true, &fonts};
    // A text that runs on into empty cells is drawn once the rest of its row
    // is: its cell as if it covered the room, over its neighbours.
    struct RunOn {
        QRectF room;
        int col;
        CGridStyle style;
        CGXControl *control;
    };
    std::vector<RunOn> runOns;
    // A text cell changes the pen and the font only: it draws without a
    // state of its own, and any other control starts from the page's pen
    // and font in a state of its own.
    const QPen pagePen = painter.pen();
    const QFont pageFont = painter.font();
    const auto draw = [&](CGXControl *control, const QRectF &rect, int row, int col, const CGridStyle &style) {
        if (typeid(*control) == typeid(CGXStatic)) {
            control->Draw(painter, rect, row, col, style, ctx);
            return;
        }
        painter.setPen(pagePen);
        painter.setFont(pageFont);
        painter.save();
        control->Draw(painter, rect, row, col, style, ctx);
        painter.restore();
    };
    const auto drawCell = [&](int row, int col, const QRectF &rect, bool mayRunOn) {
        const CGridStyle style = ComposeStyleRowCol(row, col);
        CGXControl *control = ControlFor(style.GetControl());
        if (mayRunOn && dynamic_cast<CGXStatic *>(control)) {
            const QRectF room = RunOnRoom(row, col, rect, style, colLeft, ctx);
            if (!room.isNull()) {
                runOns.push_back({room, col, style, control});
                return;
            }
        }
        draw(control, rect, row, col, style);
    };

    painter.setClipRect(info.drawRect);
    for (int r = first; r <= last; ++r) {
        const double top = rowTop[size_t(r - first)];
        runOns.clear();
        for (int c = 1; c <= cols; ++c) {
            CGridRange range;
            if (GetCoveredCellsRowCol(r, c, range)) {
                // Drawn once, from its top-left cell or, when that lies on an
                // earlier page, from the first row of this page.
                const bool anchor = range.left == c && (range.top == r || (range.top < first && r == first));
                if (!anchor)
                    continue;
                const double y = range.top < first ? top - rowsHeight(range.top, first - 1) : top;
                const double right = colLeft[size_t(std::min(range.right, cols)) + 1];
                const QRectF rect(colLeft[size_t(c)], y, right - colLeft[size_t(c)],
                                  rowsHeight(range.top, std::min(range.bottom, GetRowCount())));
                if (rect.width() > 0 && rect.height() > 0)
                    drawCell(range.top, range.left, rect, false);
                continue;
            }
            const QRectF rect(colLeft[size_t(c)], top, colLeft[size_t(c) + 1] - colLeft[size_t(c)],
                              rowTop[size_t(r - first) + 1] - top);
            if (rect.width() > 0 && rect.height() > 0)
                drawCell(r, c, rect, true);
        }
        for (const RunOn &t : runOns)
            draw(t.control, t.room, r, t.col, t.style);
    }
}

bool CCoreGrid::IsEmptyForRunOn(int row, int col) const
{
    CGridRange range;
    return !GetCoveredCellsRowCol(row, col, range) && GetValueRowCol(row, col).isEmpty();
}

QRectF CCoreGrid::RunOnRoom(int row, int col, const QRectF &rect, const CGridStyle &style,
                            const std::vector<double> &colLeft, const CGridDrawContext &ctx) const
{
    const QString text = style.GetValue();
    if (text.isEmpty() || style.GetWrapText() || IsColHidden(col))
        return {};
    const double need = CGXControl::TextWidth(style, ctx, text);
    const QRectF wide(0.0, 0.0, 1e6, 1e6);
    const double padding = wide.width() - CGXControl::TextRect(wide, ctx).width();
    if (need <= rect.width() - padding)
        return {};
    // Empty cells next to it lend their width, as many as the text needs:
    // to the right of a left-aligned text, to the left of a right-aligned
    // one, on both sides of a centred one.
    const GridHAlign align = style.GetHorizontalAlignment();
    const int cols = GetColCount();
    int left = col, right = col;
    const auto width = [&] { return colLeft[size_t(right) + 1] - colLeft[size_t(left)]; };
    const bool toRight = align != GridHAlign::Right, toLeft = align != GridHAlign::Left;
    bool grew = true;
    while (width() - padding < need && grew) {
        grew = false;
        const bool canRight = toRight && right < cols && IsEmptyForRunOn(row, right + 1);
        const bool canLeft = toLeft && left > 1 && IsEmptyForRunOn(row, left - 1);
        if (align == GridHAlign::Center && !(canRight && canLeft))
            break; // a centred text stays centred on its cell
        if (canRight) {
            ++right;
            grew = true;
        }
        if (canLeft) {
            --left;
            grew = true;
        }
    }
    if (left == col && right == col)
        return {};
    return QRectF(colLeft[size_t(left)], rect.top(), width(), rect.height());
}

void CCoreGrid::drawTable(QPainter &painter, const CGridPageInfo &info,
                          const std::map<std::pair<int, int>, QString> &table, double top)
{
    const double ds = info.scale / std::max(info.fontScale, 1e-9);
    const double lineH = HeaderFooterLineHeight() * ds;
    CGridDrawContext ctx{painter.device(), ds, 1.0, true};
    painter.setFont(CGXControl::MakeFont(m_param.print.headerFooterFont, ctx));
    painter.setPen(m_param.print.headerFooterFont.GetTextColor());
    const QFontMetricsF fm(painter.font(), painter.device());
    for (const auto &[pos, text] : table) {
        if (text.isEmpty() || pos.first < 1)
            continue;
        const QRectF line(info.drawRect.left(), top + (pos.first - 1) * lineH, info.drawRect.width(), lineH);
        const int align = pos.second <= 1 ? Qt::AlignLeft : (pos.second == 2 ? Qt::AlignHCenter : Qt::AlignRight);
        const int flags = align | Qt::AlignVCenter | Qt::TextSingleLine;
        const QString shown = expandPageFields(text, info.page, info.pageCount);
        // Every page sets these lines: a plain one is placed without a layout.
        if (!CGXControl::DrawPlainLine(painter, line, flags, shown, fm.horizontalAdvance(shown)))
            painter.drawText(line, flags, shown);
    }
}

void CCoreGrid::DrawPageDecoration(QPainter &painter, const CGridPageInfo &info)
{
    const CGridPrintSettings &ps = m_param.print;
    const double ds = info.scale / std::max(info.fontScale, 1e-9);
    const double lineH = HeaderFooterLineHeight() * ds;
    const QRectF printable = PrintableArea(info.pageRect, ds);
    if (!ps.header.empty())
        drawTable(painter, info, ps.header, printable.top() + ps.headerDistance * ds);
    if (const int lines = UsedLines(ps.footer))
        drawTable(painter, info, ps.footer, printable.bottom() - ps.footerDistance * ds - lines * lineH);
}

QImage CCoreGrid::RenderPage(int index, int dpi)
{
    const std::vector<CGridPage> pages = Paginate();
    if (index < 0 || index >= int(pages.size()) || dpi <= 0)
        return {};
    const CGridPageInfo info = PreparePageInfo(pages, index);
    const double f = dpi / kLogicalDpi;
    QImage image(int(std::ceil(info.pageRect.width() * f)), int(std::ceil(info.pageRect.height() * f)),
                 QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintPage(painter, info);
    return image;
}

Status CCoreGrid::PrintToPdf(const QString &path, const QString &title)
{
    const QString file = toNativePath(path);
    // The document is made in memory and put in place whole.
    QBuffer out;
    out.open(QIODevice::WriteOnly);

    const std::vector<CGridPage> pages = Paginate();
    QPdfWriter writer(&out);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Zolva"));
    writer.setTitle(title);
    const auto layoutFor = [&](bool landscape) {
        return QPageLayout(QPageSize(m_param.print.paper),
                           landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    };

    CGridPageInfo info = PreparePageInfo(pages, 0);
    writer.setPageLayout(layoutFor(info.landscape));
    QPainter painter;
    if (!painter.begin(&writer))
        return Error::literal(QStringLiteral("Unable to write %1"), {file});
    for (int i = 0; i < int(pages.size()); ++i) {
        if (i > 0) {
            info = PreparePageInfo(pages, i);
            writer.setPageLayout(layoutFor(info.landscape));
            writer.newPage();
        }
        PaintPage(painter, info);
    }
    painter.end();
    if (!SaveWholeFile(file, out.data()))
        return Error::literal(QStringLiteral("Unable to write %1"), {file});
    return {};
}

} // namespace zolva::platform
