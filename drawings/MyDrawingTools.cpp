/*
 * Keeps the one installed drawing object and breaks cell text into lines for it. Installing an
 * object also hands the platform's grid text code a free function, which looks the object up again
 * on each call and forwards to its virtual DrawTextLines. The base class leaves wrapping to
 * QPainter, while the derived one wraps the text itself and paints it line by line at a pitch of
 * its own.
 */
#include "drawings/MyDrawingTools.h"

#include "platform/GridTextLines.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
std::unique_ptr<CGXDrawingAndFormatting> &installed()
{
    static std::unique_ptr<CGXDrawingAndFormatting> p;
    return p;
}

void DrawThroughInstalled(QPainter &painter, const QString &text, const QRectF &rect, int flags, const QRectF *clip)
{
    if (CGXDrawingAndFormatting *tools = installed().get())
        tools->DrawTextLines(painter, text, -1, rect, flags, clip);
    else
        painter.drawText(rect, flags, text);
}
} // namespace

CGXDrawingAndFormatting::~CGXDrawingAndFormatting() = default;

void CGXDrawingAndFormatting::DrawTextLines(QPainter &painter, const QString &text, int length, const QRectF &rect,
                                            int flags, const QRectF *)
{
    painter.drawText(rect, flags, length < 0 ? text : text.left(length));
}

QStringList CMyDrawingTools::BreakLines(const QPainter &painter, const QString &text, double width, int maxLines)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, painter.font(), painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The line has no extent until its width is set; textStart and textLength below depend
            // on this call.
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            if (int(lines.size()) >= maxLines)
                break;
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
        if (int(lines.size()) >= maxLines)
            break;
    }
    while (int(lines.size()) > maxLines)
        lines.removeLast();
    return lines;
}

void CMyDrawingTools::DrawTextLines(QPainter &painter, const QString &text, int length, const QRectF &rect, int flags,
                                    const QRectF *clip)
{
    const QString whole = length < 0 ? text : text.left(length);
    const QStringList lines = BreakLines(painter, whole, rect.width(), kMaxLines);
    const QFontMetricsF fm(painter.font(), painter.device());
    // Height plus leading is rounded before the pitch is taken: 19.6 becomes 20, and LinePitch
    // turns that into 19.
    const int pitch = LinePitch(int(std::lround(fm.height() + fm.leading())));
    const QRectF clipRect = clip ? *clip : rect;
    double y = rect.top();
    for (const QString &line : lines) {
        const double w = fm.horizontalAdvance(line);
        if (line.size() == 1 && w > rect.width()) {
            if (w > clipRect.width()) {
                // A character wider than its cell shows only as far as the cell.
                painter.save();
                painter.setClipRect(clipRect, Qt::IntersectClip);
                painter.drawText(QPointF(clipRect.left(), y + fm.ascent()), line);
                painter.restore();
            } else {
                // Shifted left just enough to end inside the clip: with rect.left() 10, the clip's
                // right edge at 30 and w 25, x is 5.
                const double x = std::min(rect.left(), clipRect.right() - w);
                painter.drawText(QPointF(x, y + fm.ascent()), line);
            }
        } else {
            double x = rect.left();
            if (flags & Qt::AlignHCenter)
                x = rect.left() + std::trunc(rect.width() - w) / 2.0;
            else if (flags & Qt::AlignRight)
                x = rect.right() - w;
            painter.drawText(QPointF(std::max(x, rect.left()), y + fm.ascent()), line);
        }
        y += pitch;
    }
}

void GXSetDrawingAndFormatting(std::unique_ptr<CGXDrawingAndFormatting> tools)
{
    // The object installed before is destroyed here, so a pointer got earlier from
    // GXGetDrawingAndFormatting must not be kept across this call. Null uninstalls, and the grid's
    // drawer is then cleared as well.
    installed() = std::move(tools);
    zolva::platform::SetGridTextLinesDrawer(installed() ? &DrawThroughInstalled : nullptr);
}

CGXDrawingAndFormatting *GXGetDrawingAndFormatting() { return installed().get(); }
