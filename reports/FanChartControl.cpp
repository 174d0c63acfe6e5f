#include "reports/FanChartControl.h"

#include "platform/CoreGrid.h"
#include "platform/Helpers.h"
#include "platform/InstallationFonts.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

using zolva::platform::CGridDrawContext;
using zolva::platform::CGridStyle;

namespace {

QColor FromColorRef(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

double Round0(double v) { return RoundValue(v, 0); }

} // namespace

CFanChartControl::CFanChartControl(zolva::platform::CCoreGrid *grid) : CGXControl(grid)
{
    if (!grid)
        m_nMarginRight = 10;
}

void CFanChartControl::Draw(QPainter &painter, const QRectF &rect, int, int, const CGridStyle &style,
                            const CGridDrawContext &ctx)
{
    // The chart's own white, whatever the cell's colours.
    CGridStyle white = style;
    white.SetInterior(Qt::white);
    DrawBackground(painter, rect, white, ctx);
    const QString value = style.GetValue();
    // A chart copied into a report travels as its text; the data sheet's own
    // cell draws the curves the section gave.
    if (!value.isEmpty()) {
        const auto drawn = std::find_if(m_drawn.begin(), m_drawn.end(), [&](const Drawn &d) { return d.text == value; });
        if (drawn != m_drawn.end()) {
            m_curves = drawn->curves;
            m_bLogScale = drawn->logScale;
        } else if (!SetCurvesText(value)) {
            return;
        } else {
            if (m_drawn.size() >= kDrawnKept)
                m_drawn.pop_front();
            m_drawn.push_back({value, m_curves, m_bLogScale});
        }
    }
    if (m_curves.empty())
        return;
    const double scale = ctx.scale > 0.0 ? ctx.scale : 1.0;
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(scale, scale);
    DrawChart(painter, QRectF(0, 0, rect.width() / scale, rect.height() / scale));
    painter.restore();
}

CFanChartControl::Axes CFanChartControl::ComputeAxes(const std::vector<Curve> &curves, bool log)
{
    // 1. Data ranges.
    double xmax = 0.0, xmin = 1e9, ymin = 1e9, ymax = 0.0;
    for (const Curve &c : curves) {
        xmax = std::max(xmax, c.maxX);
        if (c.minX > 0.0)
            xmin = std::min(xmin, c.minX);
        for (const QPointF &p : c.points) {
            ymin = std::min(ymin, p.y());
            ymax = std::max(ymax, p.y());
        }
    }
    // 2. Axis ranges.
    Axes a;
    if (!log) {
        a.x0 = std::max(0.0, Round0((xmin - 1000.0) / 100.0) * 100.0);
        a.x1 = Round0(xmax * 1.11 / 100.0) * 100.0;
        a.y0 = -100.0;
        a.y1 = Round0((ymax + 100.0) / 100.0) * 100.0;
    } else {
        a.x0 = std::log(xmin);
        a.xtop = xmax < 1000.0 ? (Round0(xmax / 1000.0) + 1.0) * 1000.0 : (Round0(xmax / 10000.0) + 1.0) * 10000.0;
        a.x1 = std::log(Round0(a.xtop / 100.0) * 100.0);
        a.y0 = std::log(Round0((ymin - 10.0) / 10.0) * 10.0);
        a.y1 = std::log(Round0((ymax + 500.0) / 100.0) * 100.0);
    }
    return a;
}

namespace {

// One drawing of a fan chart: the frame, the grid, the axes' labels, the
// curves with their labels and the titles, all on the chart's own scales.
class ChartPainter
{
public:
    ChartPainter(const CFanChartControl &chart, QPainter &painter, const QRectF &rect, const CFanChartControl::Axes &axes,
                 int W, int H)
        : chart(chart), painter(painter), left(int(rect.left())), top(int(rect.top())), right(int(rect.right())),
          bottom(int(rect.bottom())), L(chart.m_nMarginLeft), B(chart.m_nMarginBottom), T(chart.m_nMarginTop),
          R(chart.m_nMarginRight), W(W), H(H), log(chart.m_bLogScale), x0(axes.x0), x1(axes.x1), y0(axes.y0),
          y1(axes.y1), xtop(axes.xtop), sx((x1 - x0) / W), sy((y1 - y0) / H), font(ChartFont()), fm(font), h(fm.height())
    {
    }
    bool Drawable() const { return (std::isfinite(sx) && std::isfinite(sy)) && sx != 0.0 && sy != 0.0; }
    void Draw();

private:
    // Alignment: the point is the text's top centre, top right or top left.
    enum class Align { Left, Center, Right };
    static QFont ChartFont()
    {
        QFont font = zolva::platform::LayoutFont(QStringLiteral("Arial"));
        font.setPixelSize(11); // 8 points at 96 dpi
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }
    int px(double x) const { return int((x - x0) / sx + left + L + 20); }
    int py(double y) const { return int(H - (y - y0) / sy + top + T); }
    // Where a text would stand: the point is its top centre, top right or top left.
    QRectF TextRect(double x, double y, const QString &s, Align a) const
    {
        return TextRect(x, y, fm.horizontalAdvance(s), a);
    }
    QRectF TextRect(double x, double y, double w, Align a) const
    {
        const double tx = a == Align::Left ? x : a == Align::Right ? x - w : x - w / 2.0;
        return QRectF(tx, y, w, h);
    }
    void text(double x, double y, const QString &s, Align a)
    {
        const QRectF r = TextRect(x, y, s, a);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(r.left(), y + fm.ascent()), s);
        taken.push_back(r);
    }
    // Whether one of the frame's lines runs through the letters of a text of
    // box `r`: below the box's top tenth and above the room under its
    // baseline, or across its width. A line along its edge only touches it.
    bool OnFrame(const QRectF &r) const
    {
        const double fl = left + L, fr = right - R, ft = top + T, fb = bottom - B;
        const double capitals = r.top() + 0.1 * r.height(), baseline = r.bottom() - 0.15 * r.height();
        const auto across = [](double line, double from, double to) { return line > from && line < to; };
        const auto overlaps = [](double from, double to, double a, double b) { return from < b && to > a; };
        return ((across(ft, capitals, baseline) || across(fb, capitals, baseline)) && overlaps(r.left(), r.right(), fl, fr))
               || ((across(fl, r.left(), r.right()) || across(fr, r.left(), r.right()))
                   && overlaps(capitals, baseline, ft, fb));
    }
    // A text kept inside the chart, off every text drawn before and off the
    // frame's lines: at its place, else a line above or below it; false when
    // none is free.
    bool Place(double x, double y, const QString &s, Align a, QPointF *at = nullptr, bool mayMove = true)
    {
        if (s.trimmed().isEmpty())
            return false;
        // Measured once for the places tried.
        const double w = fm.horizontalAdvance(s);
        for (const double dy : {0.0, -h, h}) {
            if (dy != 0.0 && !mayMove)
                break;
            QRectF r = TextRect(x, y + dy, w, a);
            // Inside the chart's rectangle.
            r.moveLeft(std::clamp(r.left(), double(left), std::max(double(left), right - r.width())));
            r.moveTop(std::clamp(r.top(), double(top), std::max(double(top), bottom - r.height())));
            const bool free = !OnFrame(r) && std::none_of(taken.begin(), taken.end(), [&](const QRectF &t) {
                return t.adjusted(-1, -1, 1, 1).intersects(r);
            });
            if (!free)
                continue;
            painter.setPen(Qt::black);
            painter.drawText(QPointF(r.left(), r.top() + fm.ascent()), s);
            taken.push_back(r);
            lastPlaced = r;
            if (at)
                *at = QPointF(a == Align::Left ? r.left() : a == Align::Right ? r.right() : r.center().x(), r.top());
            return true;
        }
        return false;
    }
    void Frame();
    void Grid();
    void XLabels();
    void YLabels();
    void Curves();
    QPolygonF DrawCurve(const CFanChartControl::Curve &c);
    QPen SolidPen(const QColor &colour, double width) const;
    static QPolygonF WithoutInnerPoints(const QPolygonF &drawn);
    void LabelCurve(const CFanChartControl::Curve &c, const QPolygonF &drawn);
    void AxisTitles();
    void Titles();

    const CFanChartControl &chart;
    QPainter &painter;
    const int left, top, right, bottom;
    const int L, B, T, R;
    const int W, H;
    const bool log;
    const double x0, x1, y0, y1, xtop;
    const double sx, sy;
    const QPen grid{QColor(0xC0, 0xC0, 0xC0), 0, Qt::DotLine};
    const QFont font;
    const QFontMetricsF fm;
    const double h;
    // The curves' labels: the last one drawn, the first leader, the first power label, the last sound label.
    QPointF lastLabel{0, 0};
    QPointF leaderEnd{0, 0}, firstPowerLabel{0, 0}, lastSoundLabel{0, 0};
    QRectF lastSoundBox;
    QRectF lastPlaced; // the box of the last text Place drew
    bool haveLeader = false, havePower = false, haveSound = false;
    // Every text drawn so far: no later text goes over one.
    std::vector<QRectF> taken;
};

void ChartPainter::Draw()
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    Frame();
    Grid();
    // 7. Font and text colour.
    painter.setFont(font);
    AxisTitles();
    XLabels();
    YLabels();
    Curves();
    Titles();
    painter.restore();
}

// 5. Frame.
void ChartPainter::Frame()
{
    painter.setPen(SolidPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(left + L, top + T), QPointF(left + L, bottom - B),
                                    QPointF(right - R, bottom - B), QPointF(right - R, top + T),
                                    QPointF(left + L, top + T)}));
}

// 6. Grid lines.
void ChartPainter::Grid()
{
    painter.setPen(grid);
    if (!log) {
        for (int k = 0;; ++k) {
            const int x = left + L + 20 + k * W / chart.m_nDivisionsX;
            if (x >= right - R)
                break;
            painter.drawLine(x, top + T, x, bottom - B);
        }
        for (int k = 1;; ++k) {
            const int y = top + T + k * H / chart.m_nDivisionsY;
            if (y >= bottom - B)
                break;
            painter.drawLine(left + L - 6, y, right - R, y);
        }
    }
}

// 8. X labels.
void ChartPainter::XLabels()
{
    if (!log) {
        for (int k = 0;; ++k) {
            const int x = left + L + 20 + k * W / chart.m_nDivisionsX;
            if (x > right - R + 1)
                break;
            const double v = RoundValue((k * (x1 - x0) / chart.m_nDivisionsX + x0) / 1000.0, 1);
            text(x, bottom - B + 5, FormatNumber(v, 1), Align::Center);
        }
    } else if (std::log10(xtop) > 3.0) {
        for (int e = 3; e < std::log10(xtop); ++e) {
            for (int k = 1; k <= 9; ++k) {
                const double v = k * std::pow(10.0, e);
                if (std::log(v) > x1)
                    break;
                if (std::log(v) < x0)
                    continue;
                const int x = px(std::log(v));
                text(x, bottom - B + 5, FormatNumber(v / 1000.0, 1), Align::Center);
                painter.setPen(grid);
                painter.drawLine(x, top + T, x, bottom - B);
            }
        }
    }
}

// 9. Y labels, 15 pixels apart at least.
void ChartPainter::YLabels()
{
    int lastLabelY = 0;
    const auto yLabel = [&](int y, const QString &s) {
        // A line outside the frame has no label (a logarithmic axis starts
        // between decades).
        if (std::abs(y - lastLabelY) < 15 || y > bottom - B || y < top + T)
            return;
        if (Place(left + L - 10, y - h / 2.0, s, Align::Right, nullptr, false))
            lastLabelY = y;
    };
    if (!log) {
        double y = (bottom - B) - double(H) / chart.m_nDivisionsY;
        for (int i = 1; y > top + T; ++i, y -= double(H) / chart.m_nDivisionsY)
            yLabel(int(y), QString::asprintf("%.0f", y0 + i * (y1 - y0) / chart.m_nDivisionsY));
    } else {
        for (int e = 2; e <= 3; ++e) {
            for (int k = 1; k <= 9; ++k) {
                const double v = k * std::pow(10.0, e);
                if (std::log(v) > y1)
                    break;
                const int y = py(std::log(v));
                yLabel(y, QString::asprintf("%.0f", v));
                if (y < bottom - B) {
                    painter.setPen(grid);
                    painter.drawLine(left + L - 6, y, right - R, y);
                }
            }
        }
    }
}

// 11. Curves.
void ChartPainter::Curves()
{
    const std::vector<CFanChartControl::Curve> &curves = chart.Curves();
    int previousKind = curves.empty() ? 0 : curves.front().kind;
    for (const CFanChartControl::Curve &c : curves) {
        if (c.kind != previousKind)
            lastLabel = QPointF(0, 0);
        previousKind = c.kind;
        const QPolygonF drawn = DrawCurve(c);
        if (!c.showLabel || drawn.isEmpty())
            continue;
        LabelCurve(c, drawn);
    }
}

// A solid pen of the chart. A hairline (width 0) is cosmetic: a PDF writer maps
// its every point onto the page, as fractions of the page's units. In a PDF
// a width under the file's precision is written as the same hairline, "0 w",
// and the line keeps the chart's whole pixels under the chart's scale. A
// dotted pen stays cosmetic: its dots would grow with the scale.
QPen ChartPainter::SolidPen(const QColor &colour, double width) const
{
    const bool pdf = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    return QPen(colour, width == 0.0 && pdf ? 1e-12 : width);
}

// The curve's points without those that lie on the straight line between
// the points on either side: the same path, from fewer points. The points
// are whole pixels, so the test is exact.
QPolygonF ChartPainter::WithoutInnerPoints(const QPolygonF &drawn)
{
    QPolygonF path;
    path.reserve(drawn.size());
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        if (path.size() >= 1 && i + 1 < drawn.size()) {
            const QPointF a = path.back(), p = drawn[i], b = drawn[i + 1];
            const QPointF ap = p - a, pb = b - p;
            const bool straight = ap.x() * pb.y() - ap.y() * pb.x() == 0.0;
            const bool between = QPointF::dotProduct(ap, pb) > 0.0;
            if (straight && between)
                continue;
        }
        path << drawn[i];
    }
    return path;
}

// A curve as a polyline, a single point as a dot; what was drawn, in pixels.
QPolygonF ChartPainter::DrawCurve(const CFanChartControl::Curve &c)
{
    const QColor colour = FromColorRef(c.color);
    QPolygonF drawn;
    if (c.points.size() >= 2) {
        for (const QPointF &p : c.points) {
            if (!(p.x() > 0.0 && p.y() > 0.0))
                continue;
            double x = p.x(), y = p.y();
            if (log) {
                x = std::log(x);
                y = std::log(y);
            }
            y = std::max(y, y0);
            drawn << QPointF(px(x), py(y));
        }
        painter.setPen(SolidPen(colour, c.kind == 0 ? 2 : 0));
        painter.setBrush(Qt::NoBrush);
        if (drawn.size() >= 2)
            painter.drawPolyline(WithoutInnerPoints(drawn));
    } else if (c.points.size() == 1) {
        double x = c.points[0].x(), y = c.points[0].y();
        if (log) {
            x = std::log(x);
            y = std::log(y);
        }
        const QPointF p(px(x), py(y));
        drawn << p;
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(p.x() - 5, p.y() - 5, 10, 10));
        painter.setBrush(Qt::NoBrush);
    }
    return drawn;
}

// The curve's value at its start, its end (with a leader to the right) or its middle.
void ChartPainter::LabelCurve(const CFanChartControl::Curve &c, const QPolygonF &drawn)
{
    static const char *const kQuantity[5] = {"[n(1/min)]", "[psf(Pa)]", "[ne(%)]", "[Pe(W)]", "[LwA(dBA)]"};
    QString label = c.kind == 2 ? FormatNumber(Round0(c.value), 0) : FormatNumber(c.value, 1);
    if (chart.m_nChartKind == 3) {
        const int q = int(c.value);
        label = q >= 0 && q <= 4 ? QString::fromLatin1(kQuantity[q]) : QString();
    }
    const QPointF first = drawn.front(), last = drawn.back(), middle = drawn.at(drawn.size() / 2);
    QPointF at;
    Align align = Align::Center;
    if (c.labelPos == 0) {
        align = Align::Right;
        at = QPointF(first.x() - 5, first.y() - h / 2 - 4);
    } else if (c.labelPos == 1) {
        align = Align::Left;
        at = QPointF(last.x(), last.y() - h / 2);
        if (c.kind == 1 || chart.m_nChartKind == 3) {
            const double d = log ? 0.05 : (chart.m_nChartKind == 3 ? -40.0 : 200.0);
            const int xe = int((x1 - d - x0) / sx + left + L + 20);
            painter.setPen(SolidPen(QColor(0x80, 0x80, 0x80), 0));
            painter.drawLine(QPointF(last.x(), last.y()), QPointF(xe, last.y()));
            align = Align::Right;
            at = QPointF(xe, last.y() - h / 2);
            if (!haveLeader) {
                leaderEnd = QPointF(xe, last.y());
                haveLeader = true;
            }
        }
    } else {
        at = QPointF((first.x() + last.x()) / 2, middle.y() - h / 2);
    }
    if (at.y() < top + T)
        at.setY(top + T / 2.0 - h / 2);
    if (!(std::abs(at.y() - lastLabel.y()) >= 15 || std::abs(at.x() - lastLabel.x()) >= 30))
        return;
    // Labels of other families may stand there: the label moves a line or is left out.
    QPointF placed;
    if (!Place(at.x(), at.y(), label, align, &placed))
        return;
    lastLabel = placed;
    if (c.kind == 3 && !havePower) {
        firstPowerLabel = placed;
        havePower = true;
    }
    if (c.kind == 4) {
        lastSoundLabel = placed;
        lastSoundBox = lastPlaced;
        haveSound = true;
    }
}

// 12. Titles. The axes' titles stand first; those of the families follow
// their labels, where no label stands, and a family without a drawn label
// or leader gets none.
void ChartPainter::AxisTitles()
{
    if (chart.m_nChartKind == 3) {
        text(left + 5, top + T / 2.0 - h / 2, QStringLiteral("Psf [Pa]"), Align::Left);
        text(right - R, bottom - 25, QStringLiteral("qvx1000 [m3/h]"), Align::Right);
    } else {
        text(left + 5, top + T / 2.0 - h / 2,
             AppState().m_bStaticPressureCurves ? QStringLiteral("P. Stat. [Pa]") : QStringLiteral("P. Tot. [Pa]"), Align::Left);
        text(right - R, bottom - 25, QStringLiteral("Qx1000 [m3/h]"), Align::Right);
    }
}

void ChartPainter::Titles()
{
    if (chart.m_nChartKind == 3)
        return;
    if (haveLeader)
        Place(leaderEnd.x() - 25, leaderEnd.y() + 10, QStringLiteral("[RPM]"), Align::Left);
    if (havePower)
        Place(firstPowerLabel.x() - 10, firstPowerLabel.y() + h / 2 + 5, QStringLiteral("[kW]"), Align::Right);
    // Under the last sound label, else (the frame's foot or another text
    // there) beside it, after it or before it, else, for a label within two
    // lines of the frame's foot, under the foot.
    const QString dB = QStringLiteral("[dB]");
    if (haveSound && !Place(lastSoundLabel.x(), lastSoundLabel.y() + 10, dB, Align::Left)
        && !Place(lastSoundBox.right() + 4, lastSoundBox.top(), dB, Align::Left)
        && !Place(lastSoundBox.left() - 4, lastSoundBox.top(), dB, Align::Right) && lastSoundBox.bottom() + 2 * h > bottom - B)
        Place(lastSoundLabel.x(), std::max(double(bottom - B + 1), lastSoundBox.bottom() + 1), dB, Align::Left, nullptr, false);
}

} // namespace

void CFanChartControl::DrawChart(QPainter &painter, const QRectF &rect)
{
    const int left = int(rect.left()), top = int(rect.top()), right = int(rect.right()), bottom = int(rect.bottom());
    const int L = m_nMarginLeft, B = m_nMarginBottom, T = m_nMarginTop, R = m_nMarginRight;
    const int W = right - R - L - left - 20;
    const int H = bottom - B - T - top;
    if (W <= 0 || H <= 0)
        return;

    const Axes axes = ComputeAxes(m_curves, m_bLogScale);
    // 3. Scales; a degenerate axis draws nothing.
    ChartPainter chart(*this, painter, rect, axes, W, H);
    if (!chart.Drawable())
        return;
    chart.Draw();
}
