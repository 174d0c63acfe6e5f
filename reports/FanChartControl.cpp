#include "reports/FanChartControl.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <limits>

using zolva::platform::CGridDrawContext;
using zolva::platform::CGridStyle;

void CFanChartControl::Draw(QPainter &painter, const QRectF &rect, int, int, const CGridStyle &style,
                            const CGridDrawContext &ctx)
{
    DrawBackground(painter, rect, style, ctx);
    if (IsTooSmall(rect, ctx))
        return;
    double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
    double minY = minX, maxY = maxX;
    for (const Curve &c : m_curves)
        for (const QPointF &p : c.points) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    if (!(maxX > minX) || !(maxY > minY))
        return;
    // Every curve on one pair of axes spanning all points.
    const QRectF frame = TextRect(rect, ctx);
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(frame);
    for (const Curve &c : m_curves) {
        QPolygonF line;
        for (const QPointF &p : c.points)
            line << QPointF(frame.left() + (p.x() - minX) / (maxX - minX) * frame.width(),
                            frame.bottom() - (p.y() - minY) / (maxY - minY) * frame.height());
        painter.setPen(QPen(QColor(0, 0, 128), c.kind == 0 ? 2 * ctx.scale : 0));
        painter.drawPolyline(line);
    }
    painter.restore();
}
