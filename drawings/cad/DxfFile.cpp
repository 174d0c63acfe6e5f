/*
 * Reads a DXF file into a drawing and writes a drawing out as DXF, both through dxflib. ReadDxf
 * lets dxflib call a Reader for each entity, and the Reader adds it to the main graphics or to the
 * block now open; the file's structure is then checked separately. WriteDxf drives a Writer
 * through header, tables, blocks, entities and objects in that order. It numbers the dimensions
 * first, because their blocks are named in three of those sections. The bytes go to a scratch
 * file, have object owners added, and are only then saved under the target name.
 */
#include "drawings/cad/DxfFile.h"

#include "drawings/cad/CadGeometry.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/SaveFile.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryFile>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zolva::cad {

namespace {

const QString kSource = QStringLiteral("ZolvaCad DXF");

// ---- texts ----------------------------------------------------------------

QString decodeText(const std::string &bytes)
{
    // Bytes that are not valid UTF-8 decode to replacement characters, and then the whole text is
    // read again as ANSI.
    const QByteArray raw = QByteArray::fromStdString(bytes);
    QString text = QString::fromUtf8(raw);
    if (text.contains(QChar::ReplacementCharacter))
        text = zolva::platform::fromAnsi(raw);
    static const QRegularExpression escape(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
    QRegularExpressionMatch m;
    int from = 0;
    while ((m = escape.match(text, from)).hasMatch()) {
        const QChar c(char16_t(m.captured(1).toUShort(nullptr, 16)));
        text.replace(m.capturedStart(), m.capturedLength(), QString(c));
        // The search goes on behind the new character, so one that is itself a backslash cannot
        // form a fresh escape: \U+005CU+0041 becomes the text \U+0041, not A.
        from = int(m.capturedStart()) + 1;
    }
    return text;
}

std::string encodeText(const QString &text)
{
    // A DXF value is one line of text, so line breaks and tabs become spaces, and whatever else
    // lies outside printable ASCII becomes an escape that decodeText reads back: Ø is written
    // \U+00D8. A character beyond U+FFFF goes out as two escapes, one per surrogate.
    std::string out;
    out.reserve(size_t(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 32 && u < 127)
            out.push_back(char(u));
        else if (u == '\n' || u == '\r' || u == '\t')
            out.push_back(' ');
        else
            out += QStringLiteral("\\U+%1").arg(int(u), 4, 16, QLatin1Char('0')).toUpper().toStdString();
    }
    return out;
}

QString strippedMText(const QString &text)
{
    // Line breaks must go first: the pattern for format codes runs from a backslash and letter to
    // the next semicolon and could swallow text after a \P. "{\fArial;A}\PB" becomes "A B".
    QString t = text;
    t.replace(QLatin1String("\\P"), QLatin1String(" "));
    static const QRegularExpression codes(QStringLiteral("\\\\[A-Za-z][^;\\\\]*;"));
    t.remove(codes);
    t.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return t;
}

// ---- reading -----------------------------------------------------------------

class Reader : public DL_CreationAdapter {
public:
    // m_d is declared before m_target, so the pointer is taken from the member and not from the
    // argument, which has been moved from by then. Until a block opens, entities go to the
    // drawing's main graphics.
    Reader(std::shared_ptr<CCadDrawing> drawing, std::function<void(const QString &)> log)
        : m_d(std::move(drawing)), m_log(std::move(log)), m_target(&m_d->Graphics())
    {
    }

    bool sawSection() const { return m_sawSection; }

    void processCodeValuePair(unsigned int code, const std::string &value) override
    {
        // dxflib passes the code and value pairs here as well as calling the handlers below. A 0
        // pair holding SECTION followed by a 2 pair names the section; m_lastZero is cleared then,
        // so that later 2 pairs are not taken for section names. The name stays set after ENDSEC
        // until the next section, which is why noteEntity knows SECTION, ENDSEC and EOF.
        if (code == 0) {
            m_lastZero = value;
            if (value == "SECTION")
                m_sawSection = true;
            if (m_section == "ENTITIES" || m_section == "BLOCKS")
                noteEntity(value);
        } else if (code == 2 && m_lastZero == "SECTION") {
            m_section = value;
            m_lastZero.clear();
        }
    }

    void addLayer(const DL_LayerData &data) override
    {
        // A layer that exists already, say one added when an entity first named it, keeps its
        // colour, line type and width; only its visibility is taken from the file.
        const QString name = decodeText(data.name);
        const DL_Attributes a = getAttributes();
        // A negative colour marks a layer that is off: -5 gives colour 5, hidden. 256 becomes 7.
        // Widths arrive in hundredths of a millimetre, so 25 gives 0.25, and a negative one gives
        // -3.0.
        const int colour = a.getColor();
        CadLayerRef layer = m_d->Layers().Item(name);
        if (!layer)
            layer = m_d->Layers().Add(name, QVariant(std::int32_t(std::abs(colour) == 256 ? 7 : std::abs(colour))),
                                      QVariant(QString::fromStdString(a.getLinetype()).toUpper()),
                                      QVariant(a.getWidth() < 0 ? -3.0 : a.getWidth() / 100.0),
                                      QVariant(std::int32_t(1)));
        layer->SetVisible(std::int16_t(data.off || colour < 0 || (data.flags & 1) ? 0 : 1));
    }

    void addBlock(const DL_BlockData &data) override
    {
        m_poly.reset();
        const QString name = decodeText(data.name);
        // A null target makes the entity handlers drop what follows until endBlock. That also
        // covers the anonymous "*D" blocks that WriteDxf makes for dimensions.
        if (name.startsWith(QLatin1Char('*'))) { // model and paper space
            m_target = nullptr;
            return;
        }
        CadGraphicRef holder = CadGraphicRef(CCadGraphic::Create(CadKind::Group));
        const CCadPoint base{data.bpx, data.bpy, data.bpz};
        // The first definition of a name wins; the content of a repeated one is dropped in the
        // same way.
        if (m_d->Blocks().Find(name)) {
            m_target = nullptr;
            return;
        }
        m_block = m_d->Blocks().Add(name, holder, &base);
        m_target = &m_block->Graphics();
    }

    void endBlock() override
    {
        m_poly.reset();
        m_block.reset();
        m_target = &m_d->Graphics();
    }

    void addLine(const DL_LineData &d) override
    {
        if (auto *t = target())
            style(t->AddLineSingle(d.x1, d.y1, d.z1, d.x2, d.y2, d.z2, layer()));
    }

    void addPolyline(const DL_PolylineData &d) override
    {
        if (auto *t = target()) {
            CadGraphicRef g = t->AddPolyline({}, (d.flags & 1) != 0, layer());
            style(g);
            // Remembered so that the vertices that follow reach it. A polyline dropped for want of
            // a target leaves m_poly empty, and its vertices are dropped too.
            m_poly = g;
        }
    }

    void addVertex(const DL_VertexData &d) override
    {
        if (m_poly) {
            m_poly->Vertices().push_back({d.x, d.y, d.z, {}});
            m_poly->Graphics(); // keeps the graphic's collection in step
        }
    }

    void endSequence() override { m_poly.reset(); }

    void addCircle(const DL_CircleData &d) override
    {
        if (auto *t = target())
            style(t->AddCircle(d.cx, d.cy, d.radius, layer()));
    }

    void addArc(const DL_ArcData &d) override
    {
        if (auto *t = target())
            style(t->AddArc(d.cx, d.cy, d.radius, d.angle1 * M_PI / 180.0, d.angle2 * M_PI / 180.0, layer()));
    }

    void addEllipse(const DL_EllipseData &d) override
    {
        if (auto *t = target())
            style(t->AddEllipse(d.cx, d.cy, d.mx, d.my, d.ratio, d.angle1, d.angle2, layer()));
    }

    void addText(const DL_TextData &d) override
    {
        if (auto *t = target()) {
            // Centred (1) and right-aligned (2) texts are placed by their alignment point, other
            // kinds by the insertion point as left-aligned. The angle is passed on as it comes,
            // already in radians, unlike those of arcs and inserts, which come in degrees.
            const bool aligned = d.hJustification != 0 && d.hJustification <= 2;
            const int justify = aligned ? d.hJustification : 0;
            CadGraphicRef g = t->AddText(decodeText(d.text), aligned ? d.apx : d.ipx, aligned ? d.apy : d.ipy, 0.0,
                                         d.height, d.angle, justify, layer());
            g->widthFactor = d.xScaleFactor > 0 ? d.xScaleFactor : 1.0;
            style(g);
        }
    }

    void addMText(const DL_MTextData &d) override
    {
        if (auto *t = target()) {
            // Attachment points count 1 to 9 in rows of three: 5 gives (5 - 1) % 3 = 1, centre. A
            // 0 gives -1, which the clamp below turns into left.
            const int column = (d.attachmentPoint - 1) % 3; // 0 left, 1 centre, 2 right
            const double angle = (d.dirx != 0.0 || d.diry != 0.0) ? std::atan2(d.diry, d.dirx) : d.angle;
            CadGraphicRef g = t->AddText(strippedMText(decodeText(d.text)), d.ipx, d.ipy - d.height, 0.0, d.height,
                                         angle, std::clamp(column, 0, 2), layer());
            style(g);
        }
    }

    void addInsert(const DL_InsertData &d) override
    {
        auto *t = target();
        if (!t)
            return;
        const QString name = decodeText(d.name);
        // Looked up as the entity arrives, so a block has to be defined earlier in the file than
        // its insertion; otherwise the insertion is noted and left out.
        if (!m_d->Blocks().Find(name)) {
            note(QStringLiteral("INSERT of the undefined block %1").arg(name));
            return;
        }
        style(t->AddBlockInsert(name, d.ipx, d.ipy, d.ipz, d.sx, d.sy, d.sz, d.angle * M_PI / 180.0, layer()));
    }

    void addSolid(const DL_SolidData &d) override
    {
        if (auto *t = target())
            style(t->AddSolid({CCadPoint{d.x[0], d.y[0], 0}, CCadPoint{d.x[1], d.y[1], 0},
                               CCadPoint{d.x[2], d.y[2], 0}, CCadPoint{d.x[3], d.y[3], 0}},
                              layer()));
    }

private:
    CCadGraphics *target()
    {
        // Asking for the target also closes an open polyline, so a vertex cannot be added to it
        // once another entity has begun. Hence the handlers of new entities come through here and
        // addVertex does not.
        m_poly.reset();
        return m_target;
    }

    QString layer()
    {
        QString name = decodeText(getAttributes().getLayer());
        if (name.isEmpty())
            name = QStringLiteral("0");
        // Adds the layer when it is first named, so a graphic's layer exists even if the file's
        // layer table does not list it.
        if (!m_d->Layers().Item(name))
            m_d->Layers().Add(name);
        return name;
    }

    void style(const CadGraphicRef &g)
    {
        const DL_Attributes a = getAttributes();
        const int colour = a.getColor();
        // 256 (by layer) and 0 (by block) leave PenColor at its default, -1. 7 becomes -3, the
        // foreground, and aciOf turns it back into 7 when writing.
        if (colour != 256 && colour != 0)
            g->Properties().Set(QStringLiteral("PenColor"), QVariant(std::int32_t(colour == 7 ? -3 : colour)));
        const QString type = QString::fromStdString(a.getLinetype()).toUpper();
        if (!type.isEmpty() && type != QLatin1String("BYLAYER") && type != QLatin1String("CONTINUOUS"))
            g->Properties().Set(QStringLiteral("PENSTYLE"), type);
    }

    void noteEntity(const std::string &name)
    {
        // A type outside this set, such as DIMENSION or HATCH, is noted as left out. The marks
        // that open and close sections and blocks are listed because they too come as 0 pairs.
        static const std::set<std::string> known{
            "LINE", "LWPOLYLINE", "POLYLINE", "VERTEX", "SEQEND", "CIRCLE", "ARC",    "ELLIPSE", "TEXT",
            "MTEXT", "INSERT", "SOLID", "BLOCK", "ENDBLK", "ENDSEC", "SECTION", "EOF",
        };
        if (!known.count(name))
            note(QString::fromStdString(name));
    }

    void note(const QString &what)
    {
        m_d->skippedEntities.push_back(what);
        if (m_log)
            m_log(QStringLiteral("DXF: %1 left out").arg(what));
    }

    std::shared_ptr<CCadDrawing> m_d;
    std::function<void(const QString &)> m_log;
    CCadGraphics *m_target;
    CadBlockRef m_block;
    CadGraphicRef m_poly;
    std::string m_section, m_lastZero;
    bool m_sawSection = false;
};

// ---- writing -----------------------------------------------------------------

int aciOf(const CCadGraphic &g)
{
    const int c = g.Properties().Value(QStringLiteral("PenColor"), -1).toInt();
    if (c == -3)
        return 7;
    if (c >= 1 && c <= 255)
        return c;
    return 256; // by layer
}

// How wide LibreCAD draws a dimension's figure: its dimensions are drawn
// in its own "standard" stroke font (glyphs 9 units high, 3 apart; most
// 4 wide), whatever text style the file names.
double StrokeFontWidth(const QString &text, double height)
{
    // For "120" at height 2.5: 2 + 4 + 4 = 10 units, two gaps of 3 make 16, and 16 / 9 * 2.5 is
    // about 4.44. The space counts 6.75 less one gap, as the gaps between all characters are added
    // below.
    double units = 0.0;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '1': units += 2.0; break;
        case '.': break;
        case ',': units += 0.5; break;
        case ' ': units += 6.75 - 3.0; break;
        case 0x00D8: units += 7.0; break; // Ø
        default: units += 4.0; break;
        }
    }
    if (text.size() > 1)
        units += 3.0 * double(text.size() - 1);
    return units / 9.0 * height;
}

// dw and d are borrowed and must be set before the writing methods run; WriteDxf keeps both
// objects alive. dimension also reads the three header fields and dimBlocks, so WriteDxf fills
// these before it writes blocks or entities.
struct Writer {
    DL_Dxf dxf;
    DL_WriterA *dw = nullptr;
    CCadDrawing *d = nullptr;
    // The header's dimension sizes: LibreCAD draws every dimension by them.
    double headerTextHeight = 2.5, headerGap = 0.625;
    bool headerTextHorizontal = false;

    DL_Attributes attrib(const CCadGraphic &g, const QString &layerOverride = QString()) const
    {
        QString layer = layerOverride.isEmpty() ? g.Layer() : layerOverride;
        if (layer.isEmpty())
            layer = QStringLiteral("0");
        const QString pen = g.Properties().Value(QStringLiteral("PENSTYLE")).toString().toUpper();
        const std::string type = pen == QLatin1String("DASHED") ? "DASHED" : "BYLAYER";
        return DL_Attributes(encodeText(layer), aciOf(g), -1, type, 1.0);
    }

    void text(const CadTextRun &t, const DL_Attributes &a)
    {
        // The anchor is given as both insertion and alignment point, because a reader places
        // centred and right-aligned text by the second, as Reader::addText does.
        const int h = std::clamp(t.justify, 0, 2);
        dxf.writeText(*dw,
                      DL_TextData(t.anchor.x(), t.anchor.y(), 0.0, t.anchor.x(), t.anchor.y(), 0.0, t.height,
                                  t.widthFactor, 0, h, 0, encodeText(t.text), "Standard", t.angle),
                      a);
    }

    void polyline(const QPolygonF &points, bool closed, const DL_Attributes &a)
    {
        if (points.size() < 2)
            return;
        if (points.size() == 2 && !closed) {
            dxf.writeLine(*dw, DL_LineData(points[0].x(), points[0].y(), 0, points[1].x(), points[1].y(), 0), a);
            return;
        }
        dxf.writePolyline(*dw, DL_PolylineData(int(points.size()), 0, 0, closed ? 1 : 0), a);
        for (const QPointF &p : points)
            dxf.writeVertex(*dw, DL_VertexData(p.x(), p.y(), 0.0, 0.0));
        dxf.writePolylineEnd(*dw);
    }

    void hatch(const QPolygonF &points, const QString &pattern, double scale, const DL_Attributes &a)
    {
        if (points.size() < 3)
            return;
        const bool solid = pattern.compare(QLatin1String("SOLID"), Qt::CaseInsensitive) == 0;
        const DL_HatchData data(1, solid, scale > 0 ? scale : 1.0, 0.0, encodeText(solid ? QStringLiteral("SOLID") : pattern));
        dxf.writeHatch1(*dw, data, a);
        const DL_HatchLoopData loop(int(points.size()));
        dxf.writeHatchLoop1(*dw, loop);
        // The index wraps so that the last edge leads back to the first point: four points give
        // 0-1, 1-2, 2-3 and 3-0. That makes as many edges as points, the count already given to
        // the loop.
        for (int i = 0; i < points.size(); ++i) {
            const QPointF p = points[i], q = points[(i + 1) % points.size()];
            dxf.writeHatchEdge(*dw, DL_HatchEdgeData(p.x(), p.y(), q.x(), q.y()));
        }
        dxf.writeHatchLoop2(*dw, loop);
        dxf.writeHatch2(*dw, data, a);
    }

    void arc(const CadArc &c, const DL_Attributes &a)
    {
        // With equal radii the rotation only shifts the start: start 0, rotation a quarter turn
        // and span half a turn give an ARC from 90 to 270 degrees. A full span gives a CIRCLE.
        if (std::fabs(c.rx - c.ry) < 1e-9) {
            if (c.span >= 2 * M_PI - 1e-9)
                dxf.writeCircle(*dw, DL_CircleData(c.centre.x(), c.centre.y(), 0.0, c.rx), a);
            else
                dxf.writeArc(*dw,
                             DL_ArcData(c.centre.x(), c.centre.y(), 0.0, c.rx, (c.start + c.rotation) * 180.0 / M_PI,
                                        (c.start + c.span + c.rotation) * 180.0 / M_PI),
                             a);
            return;
        }
        double rx = c.rx, ry = c.ry, rot = c.rotation, start = c.start;
        // DXF describes an ellipse by its major axis and a ratio of at most 1. Turning the axes by
        // 90 degrees and setting the start back by 90 keeps the same points: radii 2 and 5 become
        // 5 with ratio 0.4.
        if (ry > rx) { // the major axis is the longer one
            std::swap(rx, ry);
            rot += M_PI / 2.0;
            start -= M_PI / 2.0;
        }
        const double full = c.span >= 2 * M_PI - 1e-9;
        dxf.writeEllipse(*dw,
                         DL_EllipseData(c.centre.x(), c.centre.y(), 0.0, rx * std::cos(rot), rx * std::sin(rot), 0.0,
                                        rx > 0 ? ry / rx : 1.0, full ? 0.0 : start, full ? 2 * M_PI : start + c.span),
                         a);
    }

    void primitives(const CCadGraphic &g, const DL_Attributes &a)
    {
        CadPrimitives p;
        AppendPrimitives(g, p);
        for (const CadFill &f : p.fills)
            hatch(f.polygon, f.pattern, f.scale, a);
        for (const CadStroke &s : p.strokes)
            polyline(s.points, s.closed, a);
        for (const CadArc &c : p.arcs)
            arc(c, a);
        for (const CadTextRun &t : p.texts)
            text(t, a);
    }

    // ---- dimensions: each with its anonymous block "*D<n>" ----------------

    // The dimension graphics of the drawing (in blocks and groups too), in
    // writing order, each with its block's name.
    std::map<const CCadGraphic *, std::string> dimBlocks;
    // The map is sorted by address, so this list keeps the order in which the names were given and
    // in which the records and blocks are written.
    std::vector<const CCadGraphic *> dimOrder;
    std::map<std::string, unsigned long> dimRecords; // the blocks' BLOCK_RECORD handles

    // An anonymous block's record (dxflib writes no flags for a block).
    void dimensionBlockRecord(const std::string &name)
    {
        dw->dxfString(0, "BLOCK_RECORD");
        // dimensionBlock names this handle as the owner of its BLOCK and ENDBLK, so the records
        // have to be written first; its lookup throws if there is none.
        dimRecords[name] = dw->handle();
        dw->dxfHex(330, 1);
        dw->dxfString(100, "AcDbSymbolTableRecord");
        dw->dxfString(100, "AcDbBlockTableRecord");
        dw->dxfString(2, name);
    }

    void collectDimensions(const CCadGraphic &g)
    {
        // Only groups are entered. Insertions are not, as WriteDxf itself passes the content of
        // the blocks it writes through here.
        if (g.Kind() == CadKind::Group && g.Children()) {
            for (const auto &c : g.Children()->Items())
                collectDimensions(*c);
            return;
        }
        CadDimension dim;
        // A dimension that cannot be described gets no block, and dimension then leaves it out, so
        // no entity names a block that was never made. One that has a name already keeps it.
        if (g.Kind() != CadKind::Dimension || !DescribeDimension(g, dim) || dimBlocks.count(&g))
            return;
        dimBlocks[&g] = "*D" + std::to_string(dimOrder.size() + 1);
        dimOrder.push_back(&g);
    }

    // The dimension's picture as its block holds it: extension lines and
    // the dimension line, the two arrow heads (solids), the text, and the
    // definition points on "Defpoints".
    void dimensionBlock(const CCadGraphic &g)
    {
        CadDimension dim;
        // The result needs no check: collectDimensions put only dimensions that can be described
        // in dimOrder.
        DescribeDimension(g, dim);
        const std::string &name = dimBlocks.at(&g);
        const DL_Attributes a = attrib(g);
        const unsigned long record = dimRecords.at(name);
        dw->dxfString(0, "BLOCK");
        dw->handle();
        dw->dxfHex(330, int(record));
        dw->dxfString(100, "AcDbEntity");
        dw->dxfString(8, "0");
        dw->dxfString(100, "AcDbBlockBegin");
        dw->dxfString(2, name);
        dw->dxfInt(70, 1); // anonymous
        dw->coord(10, 0.0, 0.0, 0.0);
        dw->dxfString(3, name);
        dw->dxfString(1, "");
        CadPrimitives p;
        AppendPrimitives(g, p);
        for (const CadStroke &s : p.strokes)
            polyline(s.points, s.closed, a);
        for (const QPolygonF &head : p.arrows) {
            if (head.size() < 3)
                continue;
            // A SOLID has four corners, so a triangular head repeats its third point as the
            // fourth.
            const QPointF &p0 = head[0], &p1 = head[1], &p2 = head[2];
            dxf.writeSolid(*dw, DL_SolidData(p0.x(), p0.y(), 0, p1.x(), p1.y(), 0, p2.x(), p2.y(), 0, p2.x(), p2.y(), 0),
                           a);
        }
        for (const CadTextRun &t : p.texts)
            text(t, a);
        const DL_Attributes defpoints("Defpoints", 7, -1, "BYLAYER", 1.0);
        for (const QPointF &q : {dim.measured1, dim.measured2, dim.line2})
            dxf.writePoint(*dw, DL_PointData(q.x(), q.y(), 0.0), defpoints);
        dw->dxfString(0, "ENDBLK");
        dw->handle();
        dw->dxfHex(330, int(record));
        dw->dxfString(100, "AcDbEntity");
        dw->dxfString(8, "0");
        dw->dxfString(100, "AcDbBlockEnd");
    }

    // DIMENSION as the R2000 reference has it: its block (2), the
    // definition point on the dimension line (10), the text's middle (11),
    // the kind (70: rotated or aligned, the block its own, the text where we
    // put it), the measure (42), the text as shown (1), the style (3), the
    // two extension line origins (13, 14) and a rotated one's angle (50);
    // the style's sizes that differ per dimension as overrides (XDATA).
    void dimension(const CCadGraphic &g, const DL_Attributes &a)
    {
        CadDimension dim;
        const auto block = dimBlocks.find(&g);
        if (block == dimBlocks.end() || !DescribeDimension(g, dim))
            return;
        const bool aligned = dim.orientation == CadDimension::Aligned;
        dw->entity("DIMENSION");
        dw->dxfString(100, "AcDbEntity");
        dw->entityAttributes(a);
        dw->dxfString(100, "AcDbDimension");
        dw->dxfString(2, block->second);
        dw->coord(10, dim.line2.x(), dim.line2.y(), 0.0);
        // The text's middle (its baseline stands a gap off the line): what
        // the readers place the text by, whatever their attachment rules.
        QPointF middle(dim.textAnchor.x() - std::sin(dim.textAngle) * dim.textHeight * 0.5,
                       dim.textAnchor.y() + std::cos(dim.textAngle) * dim.textHeight * 0.5);
        // LibreCAD takes this point and then moves a figure wider than its
        // span aside once more, by half the figure, half the span and the
        // gap, along the text: the point written is the one it moves onto
        // the block's figure. That point is not where the figure stands, so
        // it is not marked as placed by the user (70 bit 128): a program
        // that rebuilds the dimension sets the figure aside by its own rule.
        const double span = QLineF(dim.line1, dim.line2).length();
        const double printed = StrokeFontWidth(dim.text, headerTextHeight);
        const bool movedAside = printed > span;
        if (movedAside) {
            const QPointF along = headerTextHorizontal ? QPointF(1.0, 0.0)
                                                       : QPointF(std::cos(dim.textAngle), std::sin(dim.textAngle));
            // For "120" at height 2.5, about 4.44 wide, over a span of 4 with gap 0.625, the point
            // goes back by 2.22 + 2 + 0.625, about 4.85, along the text; LibreCAD's own shift then
            // brings it forward again by as much.
            middle -= along * (printed / 2.0 + span / 2.0 + headerGap);
        }
        dw->coord(11, middle.x(), middle.y(), 0.0);
        // An aligned dimension left in place gets 1 + 32 + 128 = 161, a rotated one moved aside
        // just 32.
        dw->dxfInt(70, (aligned ? 1 : 0) | 32 | (movedAside ? 0 : 128));
        dw->dxfInt(71, 5); // middle centre
        dw->dxfReal(42, dim.measure);
        dw->dxfString(1, encodeText(dim.text));
        dw->dxfString(3, "Standard");
        dw->dxfString(100, "AcDbAlignedDimension");
        dw->coord(13, dim.measured1.x(), dim.measured1.y(), 0.0);
        dw->coord(14, dim.measured2.x(), dim.measured2.y(), 0.0);
        if (!aligned) {
            dw->dxfReal(50, dim.orientation == CadDimension::AlongX ? 0.0 : 90.0);
            dw->dxfString(100, "AcDbRotatedDimension");
        }
        const double gap = std::max(0.0, g.Properties().Value(QStringLiteral("$DIMGAP"), 0.0).toDouble());
        // Extended data must come after all of the entity's own groups. Each override is a pair,
        // 1070 with the DIMSTYLE group code and 1040 with its value, and the braces have to
        // balance.
        dw->dxfString(1001, "ACAD");
        dw->dxfString(1000, "DSTYLE");
        dw->dxfString(1002, "{");
        const auto real = [&](int code, double v) {
            dw->dxfInt(1070, code);
            dw->dxfReal(1040, v);
        };
        real(140, dim.textHeight); // DIMTXT
        real(41, dim.arrowSize);   // DIMASZ
        real(147, gap);            // DIMGAP
        real(44, dim.arrowSize > 0 ? dim.arrowSize * 0.5 : 1.0); // DIMEXE
        real(42, 0.0);             // DIMEXO
        real(144, g.Properties().Value(QStringLiteral("$DIMLFAC"), 1).toDouble()); // DIMLFAC
        dw->dxfString(1002, "}");
    }

    void leader(const CCadGraphic &g, const DL_Attributes &a)
    {
        CadLeader l;
        if (!DescribeLeader(g, l))
            return;
        // The closing 2 is the vertex count and has to match the two vertices written below. The
        // tip goes first, because a DXF leader has its arrow head at the first vertex.
        const DL_LeaderData data(1, 0, 3, 0, 0, l.textHeight, 0.0, 2);
        dxf.writeLeader(*dw, data, a);
        dxf.writeLeaderVertex(*dw, DL_LeaderVertexData(l.tip.x(), l.tip.y(), 0.0));
        dxf.writeLeaderVertex(*dw, DL_LeaderVertexData(l.end.x(), l.end.y(), 0.0));
        dxf.writeLeaderEnd(*dw, data);
        if (!l.text.isEmpty()) {
            CadPrimitives p;
            AppendPrimitives(g, p);
            for (const CadTextRun &t : p.texts)
                text(t, a);
        }
    }

    void insert(const CCadGraphic &g, const DL_Attributes &a)
    {
        const CadBlockRef block = d->Blocks().Find(g.blockName);
        if (!block)
            return;
        // map = T(-base) * S * R * T(p): the block's base point lands on p.
        const QTransform &m = g.map;
        const QPointF p = m.map(QPointF(block->BasePoint().x, block->BasePoint().y));
        // The lengths of the matrix rows are the scales, and the first row's direction is the
        // angle. A negative determinant means a mirroring, which is put on y alone: a map that
        // mirrors x (m11 = -1, m22 = 1) becomes an angle of 180 degrees with scales 1 and -1.
        const double sxLen = std::hypot(m.m11(), m.m12());
        const double syLen = std::hypot(m.m21(), m.m22());
        const double det = m.m11() * m.m22() - m.m12() * m.m21();
        double angle = std::atan2(m.m12(), m.m11());
        double sx = sxLen, sy = det < 0 ? -syLen : syLen;
        dxf.writeInsert(*dw,
                        DL_InsertData(encodeText(block->Name()), p.x(), p.y(), 0.0, sx, sy, g.scaleZ == 0.0 ? 1.0 : g.scaleZ,
                                      angle * 180.0 / M_PI, 1, 1, 0.0, 0.0),
                        a);
    }

    void graphic(const CCadGraphic &g)
    {
        const DL_Attributes a = attrib(g);
        switch (g.Kind()) {
        // A group leaves no mark of its own in the file: its members are written one by one, each
        // with its own attributes.
        case CadKind::Group:
            if (g.Children())
                for (const auto &c : g.Children()->Items())
                    graphic(*c);
            break;
        case CadKind::Insert:
            insert(g, a);
            break;
        case CadKind::Dimension:
            dimension(g, a);
            break;
        case CadKind::Leader:
            leader(g, a);
            break;
        case CadKind::Point:
            if (!g.Vertices().empty())
                dxf.writePoint(*dw, DL_PointData(g.Vertices()[0].x, g.Vertices()[0].y, 0.0), a);
            break;
        case CadKind::Solid: {
            const auto &v = g.Vertices();
            if (v.size() >= 4)
                dxf.writeSolid(*dw,
                               DL_SolidData(v[0].x, v[0].y, 0, v[1].x, v[1].y, 0, v[2].x, v[2].y, 0, v[3].x, v[3].y, 0),
                               a);
            break;
        }
        default:
            primitives(g, a);
            break;
        }
    }
};

// What dxflib passes over: a group code that is not a number, a section
// that does not end, a file cut before its "EOF". Empty when the file's
// structure is sound, else the first fault with its line.
QString StructureFault(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be opened");
    // A DXF file is a run of line pairs, group code then value, so even indexes hold codes. Blank
    // lines at the end are dropped first, so n counts up to the last line with content; trimming
    // also takes off carriage returns.
    const QList<QByteArray> lines = file.readAll().split('\n');
    int n = int(lines.size());
    while (n > 0 && lines[n - 1].trimmed().isEmpty())
        --n;
    bool inSection = false, sawSection = false;
    QByteArray pendingZero;
    for (int i = 0; i + 1 < n; i += 2) {
        bool ok = false;
        const int code = lines[i].trimmed().toInt(&ok);
        // Being out of step by one line shows up here, since a value such as "LINE" then stands
        // where a code should.
        if (!ok || code < 0 || code > 1071)
            return QStringLiteral("line %1: \"%2\" is not a group code").arg(i + 1).arg(QString::fromLatin1(lines[i].trimmed().left(40)));
        const QByteArray value = lines[i + 1].trimmed();
        // pendingZero lasts for one pair only, so a section opens just when its name follows the 0
        // SECTION pair directly.
        if (code == 2 && pendingZero == "SECTION") {
            inSection = true;
            sawSection = true;
        }
        pendingZero.clear();
        if (code != 0)
            continue;
        if (value == "SECTION") {
            if (inSection)
                return QStringLiteral("line %1: a section begins before the previous one ends").arg(i + 1);
            pendingZero = value;
        } else if (value == "ENDSEC") {
            if (!inSection)
                return QStringLiteral("line %1: ENDSEC outside a section").arg(i + 1);
            inSection = false;
        } else if (value == "EOF") {
            if (inSection)
                return QStringLiteral("line %1: the file ends inside a section").arg(i + 1);
            return QString();
        }
    }
    if (n % 2 != 0 && sawSection)
        return QStringLiteral("the file is cut short: line %1 is a group code without its value").arg(n);
    if (!sawSection)
        return QString(); // not a DXF drawing at all: the caller says so
    return inSection ? QStringLiteral("the file is cut short inside a section (line %1)").arg(n)
                     : QStringLiteral("the file is cut short: it has no EOF");
}

// dxflib writes the objects (the dictionaries, the layouts) without their
// owners; each gets its owner's handle (330) after its own (5): the
// dictionary that lists it, 0 for the root.
QByteArray WithObjectOwners(const QByteArray &dxf)
{
    QList<QByteArray> lines = dxf.split('\n');
    int begin = -1, end = int(lines.size());
    // A section opens with four lines: 0, SECTION, 2 and its name. The content therefore begins at
    // i + 4; without an OBJECTS section the bytes go back unchanged.
    for (int i = 0; i + 3 < lines.size(); i += 2)
        if (lines[i].trimmed() == "0" && lines[i + 1].trimmed() == "SECTION" && lines[i + 3].trimmed() == "OBJECTS") {
            begin = i + 4;
            break;
        }
    if (begin < 0)
        return dxf;
    for (int i = begin; i + 1 < lines.size(); i += 2)
        if (lines[i].trimmed() == "0" && lines[i + 1].trimmed() == "ENDSEC") {
            end = i;
            break;
        }
    // The owners: every entry (350, 360) of a dictionary belongs to it.
    std::map<QByteArray, QByteArray> owner;
    // A first pass gathers the owners and a second inserts them, because an object may stand ahead
    // of the dictionary that lists it.
    QByteArray current, type;
    bool root = true;
    for (int i = begin; i + 1 < end; i += 2) {
        const QByteArray code = lines[i].trimmed(), value = lines[i + 1].trimmed();
        if (code == "0") {
            type = value;
            // A new object begins: its first 5 will be its handle, and later 5s are ignored until
            // the next 0.
            current.clear();
        } else if (code == "5" && current.isEmpty()) {
            current = value;
            if (root)
                owner[current] = "0";
            root = false;
        } else if ((code == "350" || code == "360") && (type == "DICTIONARY" || type == "ACDBDICTIONARYWDFLT")) {
            // emplace keeps the first owner found, so a handle listed twice stays with the first
            // dictionary, and the root keeps 0.
            owner.emplace(value, current);
        }
    }
    QList<QByteArray> out;
    out.reserve(lines.size() + 64);
    for (int i = 0; i < lines.size(); ++i) {
        out << lines[i];
        // The parity test makes sure this 5 is a group code and not a value that happens to be 5.
        // The value line is copied along with it, so the 330 pair lands right after the handle; an
        // object that already has a 330 there is left as it is.
        if (i >= begin && i + 1 < end && (i - begin) % 2 == 0 && lines[i].trimmed() == "5") {
            out << lines[i + 1];
            ++i;
            const bool hasOwner = i + 1 < end && lines[i + 1].trimmed() == "330";
            const auto o = owner.find(lines[i].trimmed());
            if (!hasOwner && o != owner.end())
                out << QByteArray("330") << o->second;
        }
    }
    return out.join('\n');
}

// The drawing's dimension style (the properties the production drawing
// writes on the drawing) as DXF has it: the header variables and the
// DIMSTYLE record every CAD program draws its dimensions from. The
// extension lines reach half an arrow beyond the dimension line and start
// at the measured point, as the painter draws them.
struct DimStyle {
    // Of starts from these values; a property that the drawing lacks, or that is not a number,
    // leaves the one here in force. exo alone is never replaced, so extension lines start at the
    // measured point.
    double txt = 2.5, asz = 2.5, gap = 0.625, exe = 1.25, exo = 0.0, lfac = 1.0, cen = 0.25;
    int tad = 0, zin = 0, tih = 0, toh = 0, tix = 0, aso = 1, clrd = 0, clre = 0, clrt = 0;
    int aunit = 0, azin = 0, adec = 0, atfit = 3, upt = 0, lim = 0;

    static int colourOf(const QVariant &v)
    {
        const int c = v.toInt();
        if (c == -3)
            return 7; // the foreground
        if (c == -1 || c == 256)
            return 256;
        return c >= 0 && c <= 255 ? c : 0;
    }

    static DimStyle Of(CCadDrawing &d)
    {
        const CCadProperties &p = d.Properties();
        const auto real = [&](const char *name, double fallback) {
            // Value gives an empty QVariant for a name the drawing lacks; its conversion reports
            // failure, and the fallback is used. Infinite values and NaN are turned down too.
            bool ok = false;
            const double v = p.Value(QString::fromLatin1(name)).toDouble(&ok);
            return ok && std::isfinite(v) ? v : fallback;
        };
        const auto integer = [&](const char *name, int fallback) {
            bool ok = false;
            const int v = p.Value(QString::fromLatin1(name)).toInt(&ok);
            return ok ? v : fallback;
        };
        DimStyle s;
        s.txt = real("$DIMTXT", s.txt);
        if (s.txt <= 0)
            s.txt = 2.5;
        s.asz = std::max(0.0, real("$DIMASZ", s.asz));
        s.gap = std::max(0.0, real("$DIMGAP", s.gap));
        s.exe = s.asz > 0 ? s.asz * 0.5 : 1.0;
        s.lfac = real("$DIMLFAC", 1.0);
        // A factor of 0 would turn each printed measure into 0.
        if (s.lfac == 0.0)
            s.lfac = 1.0;
        s.cen = real("$DIMCEN", s.cen);
        s.tad = integer("$DIMTAD", s.tad);
        s.zin = integer("$DIMZIN", s.zin);
        s.tih = integer("$DIMTIH", s.tih);
        s.toh = integer("$DIMTOH", s.toh);
        s.tix = integer("$DIMTIX", s.tix);
        s.aso = integer("$DIMASO", s.aso);
        s.clrd = colourOf(p.Value(QStringLiteral("$DIMCLRD"), 0));
        s.clre = colourOf(p.Value(QStringLiteral("$DIMCLRE"), 0));
        s.clrt = colourOf(p.Value(QStringLiteral("$DIMCLRT"), 0));
        s.aunit = integer("$DIMAUN", s.aunit);
        s.azin = integer("$DIMAZIN", s.azin);
        s.adec = integer("$DIMADEC", s.adec);
        s.atfit = integer("$DIMATFIT", s.atfit);
        s.upt = integer("$DIMUPT", s.upt);
        s.lim = integer("$DIMLIM", s.lim);
        return s;
    }
};

void WriteHeaderVariables(DL_WriterA &dw, CCadDrawing &d, const DimStyle &s)
{
    // A variable is its name under 9 followed by its value, so each call adds a complete entry.
    // The function must run between writeHeader and sectionEnd, while the HEADER section is open.
    const auto real = [&](const char *name, double v) {
        dw.dxfString(9, name);
        dw.dxfReal(40, v);
    };
    const auto integer = [&](const char *name, int v) {
        dw.dxfString(9, name);
        dw.dxfInt(70, v);
    };
    const auto point = [&](const char *name, double x, double y, bool z) {
        dw.dxfString(9, name);
        dw.dxfReal(10, x);
        dw.dxfReal(20, y);
        if (z)
            dw.dxfReal(30, 0.0);
    };
    integer("$INSUNITS", 4); // millimetres
    integer("$MEASUREMENT", 1);
    // The extents and limits: what the pane fits into its window.
    CCadBox box = d.Graphics().BoundingBox();
    if (box.empty)
        box.Add(0, 0);
    // In the box as used here, second holds the lower corner and first the upper, so the minimum
    // comes from second.
    point("$EXTMIN", box.second.x, box.second.y, true);
    point("$EXTMAX", box.first.x, box.first.y, true);
    point("$LIMMIN", box.second.x, box.second.y, false);
    point("$LIMMAX", box.first.x, box.first.y, false);
    // The paper the sheet is drawn for (mm), where the drawing names one.
    const QSizeF paper = d.Properties().Value(QStringLiteral("PaperSize")).toSizeF();
    // A drawing without PaperSize gives an invalid QSizeF of -1 by -1, and the paper limits are
    // left out.
    if (paper.width() > 0 && paper.height() > 0) {
        point("$PLIMMIN", 0.0, 0.0, false);
        point("$PLIMMAX", paper.width(), paper.height(), false);
    }
    dw.dxfString(9, "$DIMSTYLE");
    dw.dxfString(2, "Standard");
    real("$DIMTXT", s.txt);
    real("$DIMASZ", s.asz);
    real("$DIMEXO", s.exo);
    real("$DIMEXE", s.exe);
    real("$DIMGAP", s.gap);
    real("$DIMLFAC", s.lfac);
    real("$DIMCEN", s.cen);
    real("$DIMSCALE", 1.0);
    integer("$DIMTAD", s.tad);
    integer("$DIMZIN", s.zin);
    integer("$DIMTIH", s.tih);
    integer("$DIMTOH", s.toh);
    integer("$DIMTIX", s.tix);
    integer("$DIMASO", s.aso);
    integer("$DIMCLRD", s.clrd);
    integer("$DIMCLRE", s.clre);
    integer("$DIMCLRT", s.clrt);
    integer("$DIMLUNIT", 2); // decimal
    integer("$DIMDEC", 0);
    integer("$DIMAUNIT", s.aunit);
    integer("$DIMAZIN", s.azin);
    integer("$DIMADEC", s.adec);
    integer("$DIMATFIT", s.atfit);
    integer("$DIMUPT", s.upt);
    integer("$DIMLIM", s.lim);
}

void WriteDimStyleTable(DL_WriterA &dw, const DimStyle &s, unsigned long textStyle)
{
    dw.dxfString(0, "TABLE");
    dw.dxfString(2, "DIMSTYLE");
    dw.dxfHex(5, 0xA);
    dw.dxfString(100, "AcDbSymbolTable");
    dw.dxfInt(70, 1);
    dw.dxfString(100, "AcDbDimStyleTable");
    dw.dxfInt(71, 0);
    dw.dxfString(0, "DIMSTYLE");
    // A DIMSTYLE record carries its handle under 105, not under 5 as other records do.
    dw.handle(105);
    dw.dxfHex(330, 0xA);
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbDimStyleTableRecord");
    dw.dxfString(2, "Standard");
    dw.dxfInt(70, 0);
    // The group codes here are those that dimension uses for its overrides, such as 140 for the
    // text height and 147 for the gap; a size that a dimension does not override comes from here.
    dw.dxfReal(40, 1.0); // DIMSCALE
    dw.dxfReal(41, s.asz);
    dw.dxfReal(42, s.exo);
    dw.dxfReal(44, s.exe);
    dw.dxfReal(140, s.txt);
    dw.dxfReal(141, s.cen);
    dw.dxfReal(144, s.lfac);
    dw.dxfReal(147, s.gap);
    dw.dxfInt(72, s.lim);
    dw.dxfInt(73, s.tih);
    dw.dxfInt(74, s.toh);
    dw.dxfInt(77, s.tad);
    dw.dxfInt(78, s.zin);
    dw.dxfInt(79, s.azin);
    dw.dxfInt(174, s.tix);
    dw.dxfInt(176, s.clrd);
    dw.dxfInt(177, s.clre);
    dw.dxfInt(178, s.clrt);
    dw.dxfInt(179, s.adec);
    dw.dxfInt(271, 0);  // DIMDEC: no decimals
    dw.dxfInt(275, s.aunit);
    dw.dxfInt(277, 2);  // DIMLUNIT: decimal
    dw.dxfInt(288, s.upt);
    dw.dxfInt(289, s.atfit);
    // The handle of the "Standard" text style, which must belong to a STYLE record in the same
    // file.
    dw.dxfHex(340, int(textStyle));
    dw.dxfString(0, "ENDTAB");
}

} // namespace

QString DxfNameOf(const QString &path)
{
    const QString native = zolva::platform::toNativePath(path);
    const QFileInfo info(native);
    // Only a .dwg name is changed: "Part.DWG" keeps its base "Part." and gets "dxf". Other names
    // come back as native paths.
    if (info.suffix().compare(QLatin1String("dwg"), Qt::CaseInsensitive) != 0)
        return native;
    const QString base = native.left(native.size() - info.suffix().size());
    return zolva::platform::resolveNoCase(base + QStringLiteral("dxf"));
}

std::shared_ptr<CCadDrawing> ReadDxf(const QString &path, const std::function<void(const QString &)> &log)
{
    if (!QFileInfo::exists(path))
        throw CadError(kFileNotFound, kSource, QStringLiteral("%1: file not found").arg(path),
                       QStringLiteral("The drawing file does not exist"));
    std::shared_ptr<CCadDrawing> drawing = CCadDrawing::Create(path);
    Reader reader(drawing, log);
    DL_Dxf dxf;
    // dxflib reads the whole file in this call, and the Reader fills the drawing as it goes. A
    // false result means the file could not be opened; damaged content is looked for further down.
    const bool opened = dxf.in(QFile::encodeName(path).toStdString(), &reader);
    if (!opened)
        throw CadError(kReadFault, kSource, QStringLiteral("%1: cannot be opened").arg(path),
                       QStringLiteral("dxflib could not open the file"));
    // This check has to come before StructureFault, which returns an empty string for a file
    // without any section.
    if (!reader.sawSection())
        throw CadError(kReadFault, kSource, QStringLiteral("%1: not a DXF drawing").arg(path),
                       QStringLiteral("dxflib found no DXF section in the file"));
    // Runs after the drawing is filled, but the throw discards that drawing, so the caller does
    // not get a damaged file's content.
    if (const QString fault = StructureFault(path); !fault.isEmpty())
        throw CadError(kReadFault, kSource, QStringLiteral("%1: damaged DXF drawing: %2").arg(path, fault),
                       QStringLiteral("The DXF file's structure is broken"));
    return drawing;
}

namespace {

// The blocks the drawing inserts, and those their own content inserts: a
// drawing made after another in the same session holds that one's blocks
// too, which its file does not define.
std::vector<std::shared_ptr<CCadBlock>> UsedBlocks(CCadDrawing &drawing)
{
    // Works through a list of collections still to be searched. A block joins the list only when
    // it is first seen, so blocks that insert each other do not loop: if the drawing inserts A and
    // A inserts B, the result is A and B, and an unused C is left out.
    std::set<const CCadBlock *> seen;
    std::vector<const CCadGraphics *> pending{&drawing.Graphics()};
    while (!pending.empty()) {
        const CCadGraphics *list = pending.back();
        pending.pop_back();
        for (const auto &g : list->Items()) {
            if (g->Children())
                pending.push_back(g->Children());
            if (g->Kind() != CadKind::Insert)
                continue;
            const CadBlockRef block = drawing.Blocks().Find(g->blockName);
            if (block && seen.insert(block.get()).second)
                pending.push_back(&block->Graphics());
        }
    }
    // In the drawing's own order.
    std::vector<std::shared_ptr<CCadBlock>> out;
    for (const auto &b : drawing.Blocks().Items())
        if (seen.count(b.get()))
            out.push_back(b);
    return out;
}

} // namespace

void WriteDxf(CCadDrawing &drawing, const QString &path, bool insertedOnly)
{
    // dxflib writes to a path of its own: a scratch file outside the target
    // folder, whose finished bytes then take the drawing's name whole.
    QTemporaryFile scratch(QDir(QDir::tempPath()).filePath(QStringLiteral("zolva-dxf-XXXXXX.dxf")));
    // Opening creates the file and fixes its unique name; it is closed again so that dxflib can
    // open it by that name. The scratch file is removed when the object goes out of scope, after a
    // throw as well.
    if (!scratch.open())
        throw CadError(kWriteFault, kSource, QStringLiteral("%1: cannot be written").arg(path), scratch.errorString());
    scratch.close();
    Writer w;
    w.d = &drawing;
    std::unique_ptr<DL_WriterA> dw(w.dxf.out(QFile::encodeName(scratch.fileName()).constData(), DL_Codes::AC1015));
    if (!dw)
        throw CadError(kWriteFault, kSource, QStringLiteral("%1: cannot be written").arg(path));
    w.dw = dw.get();
    const std::vector<std::shared_ptr<CCadBlock>> blocks =
        insertedOnly ? UsedBlocks(drawing) : drawing.Blocks().Items();
    for (const auto &b : blocks)
        for (const auto &g : b->Graphics().Items())
            w.collectDimensions(*g);
    for (const auto &g : drawing.Graphics().Items())
        w.collectDimensions(*g);
    DimStyle style = DimStyle::Of(drawing);
    // Other programs draw every dimension by the header's sizes: those of
    // the drawing's dimensions (the sheet may have grown them since the
    // drawing's own style was set), the largest where they differ.
    for (const CCadGraphic *g : w.dimOrder) {
        // The first dimension replaces the style's height even with a smaller one, later ones only
        // with a larger: heights 1.8, 3.5 and 2.0 over a style of 2.5 give 3.5. Arrow and gap come
        // from the same dimension as the height, so the sizes belong together. Heights of 0 or
        // less are skipped.
        const double txt = g->Properties().Value(QStringLiteral("$DIMTXT"), 0.0).toDouble();
        if (txt > 0 && (g == w.dimOrder.front() || txt > style.txt)) {
            style.txt = txt;
            style.asz = std::max(0.0, g->Properties().Value(QStringLiteral("$DIMASZ"), style.asz).toDouble());
            style.gap = std::max(0.0, g->Properties().Value(QStringLiteral("$DIMGAP"), style.gap).toDouble());
            style.exe = style.asz > 0 ? style.asz * 0.5 : 1.0;
        }
    }
    // dimension reads these when it works out where the text goes, so they must be set from the
    // final style.
    w.headerTextHeight = style.txt;
    w.headerGap = style.gap > 0 ? style.gap : 0.625; // (LibreCAD's own for none)
    w.headerTextHorizontal = style.tih > 0;
    w.dxf.writeHeader(*dw);
    WriteHeaderVariables(*dw, drawing, style);
    dw->sectionEnd();

    dw->sectionTables();
    w.dxf.writeVPort(*dw);
    dw->tableLinetypes(4);
    w.dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    w.dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    w.dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    {
        double pattern[] = {12.7, -6.35};
        w.dxf.writeLinetype(*dw, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 19.05, pattern));
    }
    dw->tableEnd();
    const auto &layers = drawing.Layers().Items();
    // The dimensions' definition points stand on "Defpoints", as CAD programs keep them.
    const bool addDefpoints = !w.dimOrder.empty() && !drawing.Layers().Item(QStringLiteral("Defpoints"));
    // The extra layer is counted and written only if the drawing has none of that name, so it is
    // not defined twice.
    dw->tableLayers(int(layers.size()) + (addDefpoints ? 1 : 0));
    for (const auto &l : layers) {
        // 0 and negative colours become 7, and those above 255 become 255. A minus sign must not
        // come through, as it would mark the layer off.
        const int colour = std::clamp(l->Colour() <= 0 ? 7 : l->Colour(), 1, 255);
        QString type = l->LineType().toUpper();
        // Only the line types defined above may be named, so others become CONTINUOUS.
        if (type != QLatin1String("DASHED"))
            type = QStringLiteral("CONTINUOUS");
        // A hidden layer is written off (dxflib writes the colour negative)
        // and frozen: some programs know only the one, some only the other,
        // and LibreCAD prints a layer that is merely off.
        const bool hidden = l->Visible() == 0;
        w.dxf.writeLayer(*dw, DL_LayerData(encodeText(l->Name()), hidden ? 1 : 0, hidden),
                         DL_Attributes("", colour, -1, type.toStdString(), 1.0));
    }
    if (addDefpoints)
        w.dxf.writeLayer(*dw, DL_LayerData("Defpoints", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    dw->tableEnd();
    dw->tableStyle(1);
    // Read just before writeStyle, so it is the handle that the style is about to take; no other
    // handle may be drawn in between. WriteDimStyleTable points to it.
    const unsigned long textStyle = dw->getNextHandle();
    w.dxf.writeStyle(*dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
    dw->tableEnd();
    w.dxf.writeView(*dw);
    w.dxf.writeUcs(*dw);
    dw->tableAppid(1);
    // The dimensions' overrides are stored under this application name, which has to be registered
    // here.
    w.dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    WriteDimStyleTable(*dw, style, textStyle);
    w.dxf.writeBlockRecord(*dw);
    for (const auto &b : blocks)
        w.dxf.writeBlockRecord(*dw, encodeText(b->Name()));
    for (const CCadGraphic *g : w.dimOrder)
        w.dimensionBlockRecord(w.dimBlocks.at(g));
    dw->tableEnd();
    dw->sectionEnd();

    dw->sectionBlocks();
    w.dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    w.dxf.writeEndBlock(*dw, "*Model_Space");
    w.dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    w.dxf.writeEndBlock(*dw, "*Paper_Space");
    w.dxf.writeBlock(*dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    w.dxf.writeEndBlock(*dw, "*Paper_Space0");
    for (const auto &b : blocks) {
        const std::string name = encodeText(b->Name());
        w.dxf.writeBlock(*dw, DL_BlockData(name, 0, b->BasePoint().x, b->BasePoint().y, b->BasePoint().z));
        for (const auto &g : b->Graphics().Items())
            w.graphic(*g);
        w.dxf.writeEndBlock(*dw, name);
    }
    for (const CCadGraphic *g : w.dimOrder)
        w.dimensionBlock(*g);
    dw->sectionEnd();

    dw->sectionEntities();
    for (const auto &g : drawing.Graphics().Items())
        w.graphic(*g);
    dw->sectionEnd();
    w.dxf.writeObjects(*dw);
    w.dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    // Closing writes out what the stream still holds, so a failure on the last bytes is seen by
    // the check below, and the file is complete when it is read back.
    dw->close();
    // dxflib does not stop at a failed write (a full disk): its stream says so.
    if (dw->openFailed())
        throw CadError(kWriteFault, kSource, QStringLiteral("%1: cannot be written").arg(path));
    // The target is touched only from here on, so an error before this point leaves an existing
    // file as it was. reason stays empty if the scratch file cannot be read back.
    QString reason;
    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly) || !zolva::platform::SaveWholeFile(path, WithObjectOwners(written.readAll()), &reason))
        throw CadError(kWriteFault, kSource, QStringLiteral("%1: cannot be written").arg(path), reason);
}

} // namespace zolva::cad
