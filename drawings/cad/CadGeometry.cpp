/*
 * Turns a graphic's vertices and properties into flat primitives and measures the extents of such
 * primitives. AppendPrimitives branches on the kind, works out the shape in the graphic's own
 * coordinates and maps each piece as it is appended, so one CadPrimitives can gather many
 * graphics. Dimensions and leaders first pass through their Describe function, which settles
 * positions, sizes and text with the defaults filled in. BoxOf sees only the finished primitives,
 * so extents rest on the same geometry that is drawn.
 */
#include "drawings/cad/CadGeometry.h"

#include "platform/Helpers.h"

#include <QLineF>

#include <cmath>

namespace zolva::cad {

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// The tolerance grows with the values but never drops below 1e-9: two coordinates near 10000 may
// differ by about 2e-5 and still count as equal.
bool same(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a) + std::fabs(b)); }

// A value that does not convert to a number gives the fallback. A stored zero or negative number
// is passed on, so callers that cannot use one test for it themselves.
double prop(const CCadGraphic &g, const char *name, double fallback)
{
    bool ok = false;
    const double v = g.Properties().Value(QString::fromLatin1(name)).toDouble(&ok);
    return ok ? v : fallback;
}

QPointF pt(const CCadVertex &v) { return QPointF(v.x, v.y); }

// An arc mapped by an affine map: the centre, the axes' images, and a
// mirror turns the parameter range round.
CadArc mapArc(const CadArc &a, const QTransform &m)
{
    if (m.isIdentity())
        return a;
    CadArc out = a;
    out.centre = m.map(a.centre);
    // Without the translation, so that the axis directions are mapped as vectors and not as
    // points.
    const QTransform lin(m.m11(), m.m12(), m.m21(), m.m22(), 0, 0);
    const QPointF ex = lin.map(QPointF(std::cos(a.rotation), std::sin(a.rotation)));
    const QPointF ey = lin.map(QPointF(-std::sin(a.rotation), std::cos(a.rotation)));
    out.rx = a.rx * std::hypot(ex.x(), ex.y());
    out.ry = a.ry * std::hypot(ey.x(), ey.y());
    out.rotation = std::atan2(ex.y(), ex.x());
    const double det = m.m11() * m.m22() - m.m12() * m.m21();
    // A mirror makes the parameter run the other way from the mapped first axis, so t becomes -t
    // and the old end is the new start: start 0 with span 90 degrees becomes start -90 with span
    // 90. The span stays positive.
    if (det < 0) {
        out.start = -(a.start + a.span);
        out.span = a.span;
    }
    return out;
}

CadTextRun mapText(const CadTextRun &t, const QTransform &m)
{
    if (m.isIdentity())
        return t;
    CadTextRun out = t;
    out.anchor = m.map(t.anchor);
    const double det = m.m11() * m.m22() - m.m12() * m.m21();
    // One height has to stand for both directions, so it takes the root of the area factor: a map
    // scaling by 2 and 8 makes the text 4 times as high.
    out.height = t.height * std::sqrt(std::fabs(det));
    // Under a mirroring map only the anchor and the height change; the angle stays, so the text is
    // not turned over.
    if (det > 0) {
        const QTransform lin(m.m11(), m.m12(), m.m21(), m.m22(), 0, 0);
        const QPointF d = lin.map(QPointF(std::cos(t.angle), std::sin(t.angle)));
        out.angle = std::atan2(d.y(), d.x());
    }
    return out;
}

void stroke(CadPrimitives &out, const QTransform &m, std::initializer_list<QPointF> points, bool closed = false)
{
    CadStroke s;
    for (const QPointF &p : points)
        s.points << m.map(p);
    s.closed = closed;
    out.strokes.push_back(std::move(s));
}

// A triangle as long as `size` and a third as wide. Size 3 at (0,0) towards (10,0) gives the
// corners (0,0), (3,0.5) and (3,-0.5). With no direction or no size the polygon is empty, and
// callers test for that before adding it.
QPolygonF arrowHead(const QPointF &tip, const QPointF &towards, double size)
{
    const QLineF l(tip, towards);
    if (l.length() <= 0 || size <= 0)
        return QPolygonF();
    const double ux = (towards.x() - tip.x()) / l.length(), uy = (towards.y() - tip.y()) / l.length();
    const QPointF base(tip.x() + ux * size, tip.y() + uy * size);
    const double w = size / 6.0;
    return QPolygonF({tip, QPointF(base.x() - uy * w, base.y() + ux * w), QPointF(base.x() + uy * w, base.y() - ux * w)});
}

QPolygonF rounded(double x1, double y1, double x2, double y2, double r)
{
    const double l = std::min(x1, x2), rr = std::max(x1, x2), b = std::min(y1, y2), t = std::max(y1, y2);
    // The corners may come in either order, and the radius is held to half the shorter side so
    // that neighbouring roundings cannot overlap: 3 on a 10 by 4 box becomes 2.
    r = std::clamp(r, 0.0, std::min(rr - l, t - b) / 2.0);
    QPolygonF poly;
    const auto corner = [&](double cx, double cy, double from) {
        // Seven points in steps of 15 degrees for each quarter turn; the four calls below go
        // counterclockwise from the lower right corner.
        for (int k = 0; k <= 6; ++k) {
            const double a = from + k * (M_PI / 2.0) / 6.0;
            poly << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
        }
    };
    // With no radius the seven points of a corner would all coincide, so the plain four corners
    // are given.
    if (r <= 0)
        return QPolygonF({QPointF(l, b), QPointF(rr, b), QPointF(rr, t), QPointF(l, t)});
    corner(rr - r, b + r, -M_PI / 2.0);
    corner(rr - r, t - r, 0.0);
    corner(l + r, t - r, M_PI / 2.0);
    corner(l + r, b + r, M_PI);
    return poly;
}

} // namespace

// 0.6 of the height for each character: "1250" at height 2.5 is taken to be 6 wide.
double EstimateTextWidth(const QString &text, double height) { return 0.6 * height * double(text.size()); }

// Reads the second to fourth vertices and the style properties; the first vertex is not used. On
// false nothing has been written to `d`.
bool DescribeDimension(const CCadGraphic &g, CadDimension &d)
{
    const auto &v = g.Vertices();
    if (g.Kind() != CadKind::Dimension || v.size() < 4)
        return false;
    const QPointF m1 = pt(v[1]), m2 = pt(v[2]), p4 = pt(v[3]);
    d.measured1 = m1;
    d.measured2 = m2;
    if (v[3].z == 1.0) {
        d.orientation = CadDimension::Aligned;
        const double len = QLineF(m1, m2).length();
        // Coinciding measured points have no direction; the x axis stands in and avoids a division
        // by zero.
        const double ux = len > 0 ? (m2.x() - m1.x()) / len : 1.0, uy = len > 0 ? (m2.y() - m1.y()) / len : 0.0;
        const double nx = -uy, ny = ux;
        // The signed distance of vertex 4 from the measured line moves both ends equally. For
        // (0,0) and (3,4) with vertex 4 at (-4,3) it is 5, and the line runs from (-4,3) to
        // (-1,7).
        const double off = (p4.x() - m1.x()) * nx + (p4.y() - m1.y()) * ny;
        d.line1 = QPointF(m1.x() + nx * off, m1.y() + ny * off);
        d.line2 = QPointF(m2.x() + nx * off, m2.y() + ny * off);
        d.measure = len;
        // The angle is folded into the range above -90 up to 90 degrees so that the figure does
        // not stand upside down: 135 becomes -45, and -90 becomes 90.
        double a = std::atan2(uy, ux);
        if (a > M_PI / 2 + 1e-9)
            a -= M_PI;
        else if (a <= -M_PI / 2 + 1e-9)
            a += M_PI;
        d.textAngle = a;
    } else if (same(p4.x(), m2.x())) {
        d.orientation = CadDimension::AlongX;
        // Each end keeps its point's x and takes vertex 4's y. Points (0,0) and (500,200) with
        // vertex 4 at (500,-300) give a line from (0,-300) to (500,-300) and a measure of 500.
        d.line1 = QPointF(m1.x(), p4.y());
        d.line2 = QPointF(m2.x(), p4.y());
        d.measure = std::fabs(m2.x() - m1.x());
        d.textAngle = 0.0;
    } else {
        d.orientation = CadDimension::AlongY;
        d.line1 = QPointF(p4.x(), m1.y());
        d.line2 = QPointF(p4.x(), m2.y());
        d.measure = std::fabs(m2.y() - m1.y());
        d.textAngle = M_PI / 2.0;
    }
    d.textHeight = prop(g, "$DIMTXT", 2.5);
    if (d.textHeight <= 0)
        d.textHeight = 2.5;
    d.arrowSize = prop(g, "$DIMASZ", 2.5);
    const QString info = g.Text();
    if (!info.isEmpty() && info != QString(QChar(0xFFFF))) {
        d.text = info;
    } else {
        // The factor changes the written figure alone; d.measure stays in drawing units. A measure
        // of 1250 with factor 0.1 reads 125.
        const double factor = prop(g, "$DIMLFAC", 1.0);
        d.text = g.Properties().Value(QStringLiteral("$DIMPREFIX")).toString() + FormatNumber(d.measure * factor, 0);
    }
    // The figure stands a gap off the line on its far side from the
    // measured points, clear of the extension lines (they end half an
    // arrow past the line) and of what is measured.
    const double gap = std::max(0.0, prop(g, "$DIMGAP", 0.0));
    const QPointF mid = (d.line1 + d.line2) / 2.0;
    const QPointF n(-std::sin(d.textAngle), std::cos(d.textAngle));
    const QPointF towardPoints = (d.measured1 + d.measured2) / 2.0 - mid;
    const bool pointsAbove = towardPoints.x() * n.x() + towardPoints.y() * n.y() > 1e-9;
    // The offset is that of the baseline along the text's upward direction, so below the line the
    // text height has to be added: gap 1 and height 2.5 give 1 above or -3.5 below. Points lying
    // on the line count as not above.
    double off = pointsAbove ? -(gap + d.textHeight) : gap;
    QPointF at = mid;
    // A figure longer than its span stands past the span's first end, off
    // the neighbouring extension lines: the short spans of a chain (panels,
    // base frames) are its first, and their figures go outside it. A span
    // whose neighbour in its chain continues the line at that end
    // ("FigureEnd" 1 for the first end, 2 for the second) has its figure
    // past that end one figure further out, clear of the neighbour's line
    // and figure and of what lies beyond the chain; "FigureTier" more
    // figures out where another figure stands there already. CAD fonts run
    // wider than our estimate: a quarter more is allowed for.
    const QLineF line(d.line1, d.line2);
    const double width = 1.25 * EstimateTextWidth(d.text, d.textHeight);
    // The figure must fit between the two arrow heads. "1250" at height 2.5 is allowed 7.5, and
    // with arrows of 2.5 a span shorter than 12.5 sends it outside.
    if (line.length() > 0 && width + 2 * d.arrowSize > line.length()) {
        const int end = int(prop(g, "FigureEnd", 0.0));
        const QPointF u = (d.line2 - d.line1) / line.length();
        // The anchor is the figure's middle, hence half its width on top of the clearance.
        const double past = std::max(gap, d.arrowSize) + width / 2.0;
        at = end == 2 ? d.line2 + u * past : d.line1 - u * past;
        // (A tenth of a figure more: a CAD program's box of a figure takes
        // in its descender.)
        if (end == 1 || end == 2) {
            // With gap 1, height 2.5 and the points below, a step is 3.75: the offset 1 becomes
            // 4.75, and 8.5 when "FigureTier" is 1. Without "FigureEnd" the figure stays at the
            // normal offset.
            const double tiers = 1.0 + std::max(0.0, prop(g, "FigureTier", 0.0));
            off += tiers * (pointsAbove ? -(gap + 1.1 * d.textHeight) : gap + 1.1 * d.textHeight);
        }
    }
    d.textAnchor = QPointF(at.x() + n.x() * off, at.y() + n.y() * off);
    return true;
}

// Needs three vertices, of which the first is not read; on false `l` is left as it was.
bool DescribeLeader(const CCadGraphic &g, CadLeader &l)
{
    const auto &v = g.Vertices();
    if (g.Kind() != CadKind::Leader || v.size() < 3)
        return false;
    l.tip = pt(v[2]);
    l.end = pt(v[1]);
    l.text = g.Text();
    l.textHeight = prop(g, "$DIMTXT", 2.5);
    if (l.textHeight <= 0)
        l.textHeight = 2.5;
    l.arrowSize = prop(g, "$DIMASZ", 2.5);
    return true;
}

void AppendPrimitives(const CCadGraphic &g, CadPrimitives &out, const QTransform &m)
{
    const auto &v = g.Vertices();
    switch (g.Kind()) {
    case CadKind::Line:
    case CadKind::Polyline: {
        if (v.empty())
            break;
        CadStroke s;
        for (const CCadVertex &p : v)
            s.points << m.map(pt(p));
        s.closed = g.closed;
        const QString brush = g.Properties().Value(QStringLiteral("BrushStyle")).toString();
        // The fill copies the mapped points, so it has to come before the stroke is moved away. A
        // brush on an open polyline is ignored.
        if (g.closed && !brush.isEmpty())
            out.fills.push_back({s.points, brush, prop(g, "BrushScale", 1.0)});
        out.strokes.push_back(std::move(s));
        break;
    }
    case CadKind::Circle:
        if (!v.empty())
            out.arcs.push_back(mapArc(CadArc{pt(v[0]), g.radius, g.radius, 0.0, 0.0, kTwoPi}, m));
        break;
    case CadKind::Arc:
    case CadKind::Ellipse: {
        if (v.empty())
            break;
        double a0 = g.StartAngle(), a1 = g.FinishAngle();
        // The span is brought above 0 and up to a full turn, always counterclockwise: 350 to 10
        // degrees spans 20, and equal angles give the whole ellipse.
        double span = a1 - a0;
        while (span <= 0)
            span += kTwoPi;
        while (span > kTwoPi)
            span -= kTwoPi;
        CadArc a{pt(v[0]), g.radius, g.radius, 0.0, a0, span};
        if (g.Kind() == CadKind::Ellipse) {
            a.rx = std::hypot(g.major.x, g.major.y);
            a.ry = a.rx * g.ratio;
            a.rotation = std::atan2(g.major.y, g.major.x);
        }
        out.arcs.push_back(mapArc(a, m));
        break;
    }
    case CadKind::Text:
        if (!v.empty())
            out.texts.push_back(mapText({pt(v[0]), g.textHeight, g.rotation, g.Text(), g.justify, g.widthFactor}, m));
        break;
    case CadKind::Solid:
        if (v.size() >= 3) {
            // The last two corners are stored crosswise and are swapped here, or the outline would
            // cross itself: (0,0), (1,0), (0,1), (1,1) is filled as (0,0), (1,0), (1,1), (0,1).
            // Three vertices give a triangle.
            QPolygonF poly;
            poly << m.map(pt(v[0])) << m.map(pt(v[1]));
            if (v.size() >= 4)
                poly << m.map(pt(v[3]));
            poly << m.map(pt(v[2]));
            out.fills.push_back({poly, QStringLiteral("SOLID"), 1.0});
        }
        break;
    case CadKind::Dimension: {
        CadDimension d;
        if (!DescribeDimension(g, d))
            break;
        const double ext = d.arrowSize > 0 ? d.arrowSize * 0.5 : 1.0;
        // Carries an extension line past the dimension line. A measured point already on the line
        // has no direction to extend in, so its end stays where it is.
        const auto beyond = [&](const QPointF &from, const QPointF &to) {
            const QLineF l(from, to);
            if (l.length() <= 0)
                return to;
            return QPointF(to.x() + (to.x() - from.x()) / l.length() * ext, to.y() + (to.y() - from.y()) / l.length() * ext);
        };
        stroke(out, m, {d.measured1, beyond(d.measured1, d.line1)});
        stroke(out, m, {d.measured2, beyond(d.measured2, d.line2)});
        stroke(out, m, {d.line1, d.line2});
        const QPolygonF a1 = arrowHead(d.line1, d.line2, d.arrowSize), a2 = arrowHead(d.line2, d.line1, d.arrowSize);
        if (!a1.isEmpty())
            out.arrows.push_back(m.map(a1));
        if (!a2.isEmpty())
            out.arrows.push_back(m.map(a2));
        out.texts.push_back(mapText({d.textAnchor, d.textHeight, d.textAngle, d.text, 1, 1.0}, m));
        break;
    }
    case CadKind::Leader: {
        CadLeader l;
        if (!DescribeLeader(g, l))
            break;
        stroke(out, m, {l.tip, l.end});
        const QPolygonF a = arrowHead(l.tip, l.end, l.arrowSize);
        if (!a.isEmpty())
            out.arrows.push_back(m.map(a));
        if (!l.text.isEmpty()) {
            // The text runs away from the tip: left-justified when the leader ends to the right,
            // right-justified otherwise. It starts a quarter height past the end and half a height
            // below it, which centres it on the leader.
            const bool right = l.end.x() >= l.tip.x();
            const QPointF anchor(l.end.x() + (right ? 0.25 : -0.25) * l.textHeight, l.end.y() - l.textHeight * 0.5);
            out.texts.push_back(mapText({anchor, l.textHeight, 0.0, l.text, right ? 0 : 2, 1.0}, m));
        }
        break;
    }
    case CadKind::DoubleLine: {
        if (v.size() < 2)
            break;
        // The property is the full width, so each line lies half of it to either side: width 4
        // along the x axis gives lines at y = 2 and y = -2. The cap properties then join the pair
        // at its start and its end.
        const double w = prop(g, "$DLINEWID", 0.0) * 0.5;
        const QPointF a = pt(v[0]), b = pt(v[1]);
        const double len = QLineF(a, b).length();
        const double nx = len > 0 ? -(b.y() - a.y()) / len * w : 0.0, ny = len > 0 ? (b.x() - a.x()) / len * w : w;
        const QPointF a1(a.x() + nx, a.y() + ny), b1(b.x() + nx, b.y() + ny), a2(a.x() - nx, a.y() - ny),
            b2(b.x() - nx, b.y() - ny);
        stroke(out, m, {a1, b1});
        stroke(out, m, {a2, b2});
        if (prop(g, "$DLINECS", 0.0) != 0.0)
            stroke(out, m, {a1, a2});
        if (prop(g, "$DLINECE", 0.0) != 0.0)
            stroke(out, m, {b1, b2});
        break;
    }
    case CadKind::EllipseInBox:
        if (v.size() >= 2)
            out.arcs.push_back(mapArc(CadArc{(pt(v[0]) + pt(v[1])) / 2.0, std::fabs(v[1].x - v[0].x) / 2.0,
                                             std::fabs(v[1].y - v[0].y) / 2.0, 0.0, 0.0, kTwoPi},
                                      m));
        break;
    case CadKind::CrossedRectangle:
        if (v.size() >= 2) {
            const double x1 = v[0].x, y1 = v[0].y, x2 = v[1].x, y2 = v[1].y;
            stroke(out, m, {QPointF(x1, y1), QPointF(x2, y1), QPointF(x2, y2), QPointF(x1, y2)}, true);
            stroke(out, m, {QPointF(x1, y1), QPointF(x2, y2)});
            stroke(out, m, {QPointF(x1, y2), QPointF(x2, y1)});
        }
        break;
    case CadKind::RoundedRectangle:
        if (v.size() >= 2) {
            CadStroke s;
            // The roundings are already short chords when the map is applied, so any map bends
            // them correctly along with the sides.
            s.points = m.map(rounded(v[0].x, v[0].y, v[1].x, v[1].y, g.shapeValue));
            s.closed = true;
            out.strokes.push_back(std::move(s));
        }
        break;
    // CCadGraphic::BoundingBox measures these three kinds itself, since nothing is appended for
    // them.
    case CadKind::Point:
    case CadKind::Group:
    case CadKind::Insert:
        break;
    }
}

CCadBox BoxOf(const CadPrimitives &p)
{
    CCadBox box;
    for (const CadStroke &s : p.strokes)
        for (const QPointF &q : s.points)
            box.Add(q.x(), q.y());
    for (const CadFill &f : p.fills)
        for (const QPointF &q : f.polygon)
            box.Add(q.x(), q.y());
    for (const QPolygonF &a : p.arrows)
        for (const QPointF &q : a)
            box.Add(q.x(), q.y());
    for (const CadArc &a : p.arcs) {
        // An unrotated full ellipse has exact extents from its half axes; other arcs are measured
        // at 33 points along the span, both ends included.
        if (a.span >= kTwoPi - 1e-9 && std::fabs(a.rotation) < 1e-12) {
            box.Add(a.centre.x() - a.rx, a.centre.y() - a.ry);
            box.Add(a.centre.x() + a.rx, a.centre.y() + a.ry);
            continue;
        }
        const double c = std::cos(a.rotation), s = std::sin(a.rotation);
        for (int k = 0; k <= 32; ++k) {
            const double t = a.start + a.span * k / 32.0;
            const double x = a.rx * std::cos(t), y = a.ry * std::sin(t);
            box.Add(a.centre.x() + x * c - y * s, a.centre.y() + x * s + y * c);
        }
    }
    for (const CadTextRun &t : p.texts) {
        const double w = EstimateTextWidth(t.text, t.height) * t.widthFactor;
        // The box starts at the anchor, half a width before it or a full width before it, and
        // rises from the baseline by the text height before it is turned by the angle.
        const double x0 = t.justify == 1 ? -w / 2 : t.justify == 2 ? -w : 0.0;
        const double c = std::cos(t.angle), s = std::sin(t.angle);
        for (const QPointF q : {QPointF(x0, 0), QPointF(x0 + w, 0), QPointF(x0 + w, t.height), QPointF(x0, t.height)})
            box.Add(t.anchor.x() + q.x() * c - q.y() * s, t.anchor.y() + q.x() * s + q.y() * c);
    }
    return box;
}

} // namespace zolva::cad
