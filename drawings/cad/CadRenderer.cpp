/*
 * Draws a CAD drawing into a QPainter. Paint builds a short-lived Painter, which copies the
 * layers' looks and then walks the graphics in order, going into groups and block insertions with
 * the transform and layer each hands down. Other graphics are broken into fills, strokes, arcs,
 * arrow heads and texts in drawing coordinates, and these are drawn through the combined map.
 * Texts are the exception: they are placed in device pixels under the painter's outer transform.
 */
#include "drawings/cad/CadRenderer.h"

#include "drawings/cad/CadGeometry.h"
#include "platform/InstallationFonts.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zolva::cad {

namespace {

// The defaults also serve a layer name the drawing does not define: visible, in the foreground
// colour, solid.
struct LayerLook {
    bool visible = true;
    int colour = 7;
    bool dashed = false;
};

// The fills by "BrushStyle".
Qt::BrushStyle brushOf(const QString &name)
{
    struct Entry {
        const char *name;
        Qt::BrushStyle style;
    };
    static constexpr Entry kTable[] = {
        {"SOLID", Qt::SolidPattern},     {"HONEY", Qt::Dense6Pattern},    {"HONEYCOMB", Qt::DiagCrossPattern},
        {"AR-HBONE", Qt::CrossPattern},  {"ANSI31", Qt::BDiagPattern},    {"ANSI32", Qt::FDiagPattern},
        {"ANSI33", Qt::Dense5Pattern},   {"ANSI34", Qt::Dense4Pattern},   {"ANSI35", Qt::HorPattern},
        {"ANSI36", Qt::VerPattern},      {"ANSI37", Qt::DiagCrossPattern}, {"ANSI38", Qt::CrossPattern},
    };
    for (const Entry &e : kTable)
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return e.style;
    return Qt::BDiagPattern; // any other pattern name
}

QPolygonF arcPoints(const CadArc &a)
{
    // 64 chords make a full turn and no arc gets fewer than 8: half a turn gives 32 chords and 33
    // points. Each point is computed in the ellipse's own axes and then turned by the rotation.
    const int n = std::max(8, int(std::ceil(a.span / (2 * M_PI) * 64)));
    const double c = std::cos(a.rotation), s = std::sin(a.rotation);
    QPolygonF poly;
    poly.reserve(n + 1);
    for (int k = 0; k <= n; ++k) {
        const double t = a.start + a.span * k / n;
        const double x = a.rx * std::cos(t), y = a.ry * std::sin(t);
        poly << QPointF(a.centre.x() + x * c - y * s, a.centre.y() + x * s + y * c);
    }
    return poly;
}

class Painter {
public:
    Painter(const CCadRenderer &renderer, const CadPaintOptions &options, QPainter &p, CCadDrawing &d,
            const QTransform &toDevice)
        : m_r(renderer), m_o(options), m_p(p), m_d(d), m_toDevice(toDevice), m_outer(p.transform()),
          m_drawn(toDevice * m_outer)
    {
        // Keys are lower-cased here and in look, so layer names match whatever their case.
        for (const auto &l : d.Layers().Items())
            m_layers.insert(l->Name().toLower(),
                            LayerLook{l->Visible() != 0, l->Colour(),
                                      l->LineType().compare(QLatin1String("DASHED"), Qt::CaseInsensitive) == 0});
        // The square root of the area scale gives pixels per drawing unit, whatever the turn or
        // flip: a map scaling by 2 and -2 has determinant -4 and so m_scale 2.
        m_scale = std::sqrt(std::fabs(toDevice.determinant()));
    }

    void paintAll()
    {
        for (const auto &g : m_d.Graphics().Items())
            paint(*g, QTransform(), QString(), 0);
    }

private:
    LayerLook look(const QString &layer) const
    {
        const auto it = m_layers.constFind(layer.toLower());
        return it == m_layers.cend() ? LayerLook() : *it;
    }

    QPen penFor(const CCadGraphic &g, const LayerLook &layer) const
    {
        const QVariant colour = g.Properties().Value(QStringLiteral("PenColor"), -1);
        const int c = colour.toInt();
        QColor col = c == -3 ? m_o.foreground : (c >= 1 && c <= 255) ? m_r.ColourOf(c) : m_r.ColourOf(layer.colour);
        QPen pen(col);
        const QVariant width = g.Properties().Value(QStringLiteral("PenWidth"), -3);
        // The variant's type is tested, not just the number, since an integer -1 or -3 means the
        // default width. A width of 0.5 at 4 pixels per unit gives 2 pixels, and no millimetre
        // width is drawn thinner than defaultPenWidth.
        if (width.typeId() == QMetaType::Double && width.toDouble() == -1.0) {
            pen.setWidthF(0.0); // hairline
        } else if (width.typeId() == QMetaType::Double && width.toDouble() > 0.0) {
            pen.setWidthF(std::max(m_o.defaultPenWidth, width.toDouble() * m_scale));
        } else {
            pen.setWidthF(m_o.defaultPenWidth);
        }
        // The width is already in pixels; a cosmetic pen keeps the painter's transform from
        // scaling it again.
        pen.setCosmetic(true);
        const QString style = g.Properties().Value(QStringLiteral("PENSTYLE")).toString();
        if (style.compare(QLatin1String("DASHED"), Qt::CaseInsensitive) == 0 || (style.isEmpty() && layer.dashed)) {
            const double scale = std::max(0.05, g.Properties().Value(QStringLiteral("PENSCALE"), 1.0).toDouble());
            // Qt measures dashes in pen widths: scale 1 gives 6 on and 3 off, while scale 0.1 is
            // raised to 1 and 1.
            pen.setDashPattern({std::max(1.0, 6.0 * scale), std::max(1.0, 3.0 * scale)});
        }
        return pen;
    }

    void paint(const CCadGraphic &g, const QTransform &map, const QString &inherited, int depth)
    {
        // inherited is the layer of the insertion or group around this graphic, itself already
        // resolved, so a graphic on "0" several levels down still gets the nearest named layer
        // above it.
        const QString layer = (g.Layer() == QLatin1String("0") && !inherited.isEmpty()) ? inherited : g.Layer();
        const LayerLook l = look(layer);
        if (!l.visible)
            return;
        if (g.Kind() == CadKind::Group) {
            if (g.Children())
                for (const auto &c : g.Children()->Items())
                    paint(*c, map, layer, depth);
            return;
        }
        if (g.Kind() == CadKind::Insert) {
            // A block that inserts itself would recurse without end; nesting deeper than this is
            // not drawn.
            if (depth > 16)
                return;
            const CadBlockRef block = m_d.Blocks().Find(g.blockName);
            if (!block)
                return;
            // Qt applies the left factor first: block coordinates go through the insertion's map,
            // then through the map around it.
            const QTransform inner = g.map * map;
            for (const auto &c : block->Graphics().Items())
                paint(*c, inner, layer, depth + 1);
            return;
        }
        CadPrimitives prims;
        AppendPrimitives(g, prims, map);
        const QPen pen = penFor(g, l);
        // A PDF page begins its graphics state anew at every transform set,
        // even the same one: set only when a text left another.
        if (m_p.transform() != m_drawn)
            m_p.setTransform(m_drawn);
        // Fills go down first, so that the outlines and arcs drawn next stay visible over them.
        for (const CadFill &f : prims.fills) {
            QBrush brush(pen.color(), brushOf(f.pattern));
            m_p.setPen(Qt::NoPen);
            m_p.setBrush(brush);
            m_p.drawPolygon(f.polygon);
        }
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(pen);
        for (const CadStroke &s : prims.strokes) {
            if (s.closed)
                m_p.drawPolygon(s.points);
            else
                m_p.drawPolyline(s.points);
        }
        for (const CadArc &a : prims.arcs)
            m_p.drawPolyline(arcPoints(a));
        if (!prims.arrows.empty()) {
            m_p.setBrush(pen.color());
            for (const QPolygonF &a : prims.arrows)
                m_p.drawPolygon(a);
            m_p.setBrush(Qt::NoBrush);
        }
        if (!prims.texts.empty()) {
            // toDevice may flip y and scale, which would mirror and stretch the glyphs, so text
            // maps the anchor itself and draws in pixels.
            m_p.setTransform(m_outer);
            for (const CadTextRun &t : prims.texts)
                text(t, pen.color());
        }
    }

    void text(const CadTextRun &t, const QColor &colour)
    {
        // A height of 2.5 at 4 pixels per unit gives 10 / 0.72, about 13.9, and so a 14-pixel
        // font; below 2 pixels the text is left out.
        const double px = t.height * m_scale / 0.72; // cap height to the font's pixel size
        if (px < 2.0 || t.text.isEmpty())
            return;
        QFont font = zolva::platform::LayoutFont(QStringLiteral("Arial"));
        font.setPixelSize(std::max(1, int(std::lround(px))));
        m_p.setFont(font);
        m_p.setPen(colour);
        const QPointF at = m_toDevice.map(t.anchor);
        const double width = EstimateTextWidth(t.text, t.height) * t.widthFactor * m_scale;
        m_p.save();
        m_p.translate(at);
        // Text angles run counter-clockwise in radians, while QPainter turns clockwise in degrees
        // on a y-down device.
        m_p.rotate(-t.angle * 180.0 / M_PI);
        // x0 is in final pixels, but the painter is scaled by widthFactor before the text is
        // drawn, so it is divided by that factor: a centred width of 40 at factor 0.8 gives -20,
        // passed on as -25.
        const double x0 = t.justify == 1 ? -width / 2 : t.justify == 2 ? -width : 0.0;
        m_p.scale(t.widthFactor, 1.0);
        m_p.drawText(QPointF(x0 / t.widthFactor, 0.0), t.text);
        m_p.restore();
    }

    const CCadRenderer &m_r;
    const CadPaintOptions &m_o;
    QPainter &m_p;
    CCadDrawing &m_d;
    QTransform m_toDevice;
    // What the caller's painter already applies (a page laid turned, say):
    // the drawing is placed within it.
    QTransform m_outer;
    QTransform m_drawn;
    QHash<QString, LayerLook> m_layers;
    double m_scale = 1.0;
};

} // namespace

QColor CCadRenderer::ColourOf(int aci) const
{
    switch (aci) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(200, 180, 0);
    case 3: return QColor(0, 160, 0);
    case 4: return QColor(0, 160, 160);
    case 5: return QColor(0, 0, 255);
    case 6: return QColor(200, 0, 200);
    case 7: return m_options.foreground;
    case 8: return QColor(128, 128, 128);
    case 9: return QColor(192, 192, 192);
    default:
        // Number 35 gives hue (3 - 1) * 15 = 30 and brightness 255 - 5 * 15 = 180; 250 to 255
        // below run from black to white.
        if (aci >= 10 && aci <= 249) // the colour wheel: hue by tens, lightness by the last digit
            return QColor::fromHsv(((aci / 10) - 1) * 15 % 360, 255, 255 - (aci % 10) * 15);
        if (aci >= 250 && aci <= 255)
            return QColor::fromHsv(0, 0, 51 * (aci - 250));
        return m_options.foreground;
    }
}

QTransform CCadRenderer::FitTransform(const CCadBox &extents, const QRectF &target, double margin)
{
    if (extents.empty)
        return QTransform::fromTranslate(target.center().x(), target.center().y());
    const double w = std::max(extents.Width(), 1e-6), h = std::max(extents.Height(), 1e-6);
    // The tighter direction decides, so everything fits: extents of 200 by 100 in a target of 820
    // by 620 with margin 10 give min(4, 6) = 4. The floors keep flat extents from dividing by zero
    // and an oversized margin from turning the scale negative.
    const double s = std::max(1e-9, std::min((target.width() - 2 * margin) / w, (target.height() - 2 * margin) / h));
    return QTransform::fromTranslate(-extents.CentreX(), -extents.CentreY()) * QTransform::fromScale(s, -s) *
           QTransform::fromTranslate(target.center().x(), target.center().y());
}

void CCadRenderer::Paint(QPainter &painter, CCadDrawing &drawing, const QTransform &toDevice) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_options.fillBackground && painter.device()) {
        painter.resetTransform();
        painter.fillRect(QRect(0, 0, painter.device()->width(), painter.device()->height()), m_options.background);
    }
    Painter p(*this, m_options, painter, drawing, toDevice);
    p.paintAll();
    painter.restore();
}

void CCadRenderer::Paint(QPainter &painter, const CCadView &view) const
{
    Paint(painter, *view.Drawing(), view.DeviceTransform());
}

} // namespace zolva::cad
