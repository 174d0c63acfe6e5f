#include "reports/FanChartControl.h"

#include <QPainter>
#include <QPolygonF>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

bool g_bChartStaticPressure = false;

using zolva::platform::CGridDrawContext;
using zolva::platform::CGridStyle;

void CFanChartControl::Draw(QPainter &painter, const QRectF &rect, int, int, const CGridStyle &style,
                            const CGridDrawContext &ctx)
{
    DrawBackground(painter, rect, style, ctx);
    if (IsTooSmall(rect, ctx))
        return;
    // A chart copied into another grid travels as its text form.
    std::vector<Curve> parsed;
    const std::vector<Curve> *curves = &m_curves;
    if (m_curves.empty() && !style.GetValue().isEmpty()) {
        parsed = ParseCurvesText(style.GetValue());
        curves = &parsed;
    }
    double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
    double minY = minX, maxY = maxX;
    for (const Curve &c : *curves)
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
    for (const Curve &c : *curves) {
        QPolygonF line;
        for (const QPointF &p : c.points)
            line << QPointF(frame.left() + (p.x() - minX) / (maxX - minX) * frame.width(),
                            frame.bottom() - (p.y() - minY) / (maxY - minY) * frame.height());
        painter.setPen(QPen(QColor(0, 0, 128), c.kind == 0 ? 2 * ctx.scale : 0));
        painter.drawPolyline(line);
    }
    painter.restore();
}

QString CFanChartControl::GetCurvesText() const
{
    // "kind;value;x,y;x,y..." per curve, curves joined by "|".
    QStringList out;
    for (const Curve &c : m_curves) {
        QStringList parts{QString::number(c.kind), QString::number(c.value, 'g', 10)};
        for (const QPointF &p : c.points)
            parts << QString::number(p.x(), 'g', 10) + QLatin1Char(',') + QString::number(p.y(), 'g', 10);
        out << parts.join(QLatin1Char(';'));
    }
    return out.join(QLatin1Char('|'));
}

std::vector<CFanChartControl::Curve> CFanChartControl::ParseCurvesText(const QString &text)
{
    std::vector<Curve> curves;
    for (const QString &item : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(';'));
        if (parts.size() < 2)
            continue;
        Curve c;
        bool ok = false;
        c.kind = parts[0].toInt(&ok);
        if (!ok)
            continue;
        c.value = parts[1].toDouble();
        for (int i = 2; i < parts.size(); ++i) {
            const QStringList xy = parts[i].split(QLatin1Char(','));
            bool okX = false, okY = false;
            const double x = xy.size() == 2 ? xy[0].toDouble(&okX) : 0.0;
            const double y = xy.size() == 2 ? xy[1].toDouble(&okY) : 0.0;
            if (okX && okY && std::isfinite(x) && std::isfinite(y))
                c.points.emplace_back(x, y);
        }
        curves.push_back(std::move(c));
    }
    return curves;
}

void CFanChartControl::SetCurvesText(const QString &text) { m_curves = ParseCurvesText(text); }
