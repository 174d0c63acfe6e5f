/*
 * Turns a drawing into one indented JSON document and back again. Writing walks the layers, the
 * blocks and the top-level graphics, goes down into groups by recursion, and stores loosely typed
 * values with a short type code. Reading checks the format and version first, then adds layers,
 * blocks and graphics in that order to a new drawing. The writing and reading helpers are mirror
 * images, so a key, a code or an array position changed in one must change in the other. Failures
 * leave as CadError.
 */
#include "drawings/cad/NativeDrawingFile.h"

#include "platform/SaveFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zolva::cad {

namespace {

const QString kSource = QStringLiteral("ZolvaCad drawing file");

// The result is [code, value]: a Short 7 becomes ["s", 7], a Double 7 becomes ["d", 7]. JSON has a
// single number type, so without the code the two could not be told apart on reading.
QJsonArray typed(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: return {QStringLiteral("l"), v.toInt()};
    case QMetaType::Short: return {QStringLiteral("s"), v.toInt()};
    case QMetaType::Bool: return {QStringLiteral("b"), v.toBool()};
    case QMetaType::Double: return {QStringLiteral("d"), v.toDouble()};
    // The value travels as a double, which holds whole numbers exactly up to 2^53
    // (9007199254740992).
    case QMetaType::LongLong: return {QStringLiteral("ll"), double(v.toLongLong())};
    case QMetaType::QString: return {QStringLiteral("t"), v.toString()};
    default:
        // An invalid variant gets a code of its own and no value, which keeps it apart from an
        // empty text. A type without a code is stored as its text and comes back as a QString.
        if (!v.isValid())
            return {QStringLiteral("n")};
        return {QStringLiteral("t"), v.toString()};
    }
}

// Takes what typed() made. QJsonArray::at gives an undefined value past the end, so the
// one-element ["n"] passes the second line without harm and ends, like an empty array or an
// unknown code, as an invalid QVariant.
QVariant untyped(const QJsonArray &a)
{
    const QString t = a.at(0).toString();
    const QJsonValue v = a.at(1);
    if (t == QLatin1String("l"))
        return QVariant(std::int32_t(v.toInt()));
    // fromValue keeps the type Short; the plain QVariant constructor would promote the number to
    // Int, and the next save would write "l" instead of "s".
    if (t == QLatin1String("s"))
        return QVariant::fromValue(std::int16_t(v.toInt()));
    if (t == QLatin1String("b"))
        return QVariant(v.toBool());
    if (t == QLatin1String("d"))
        return QVariant(v.toDouble());
    if (t == QLatin1String("ll"))
        return QVariant(qlonglong(v.toDouble()));
    if (t == QLatin1String("t"))
        return QVariant(v.toString());
    return QVariant();
}

// Each entry is typed() with the name put in front, such as ["Width", "d", 2.5], in the order of
// the slots.
QJsonArray propertiesOf(const CCadProperties &p)
{
    QJsonArray out;
    for (int i = 0; i < p.Count(); ++i) {
        QJsonArray entry = typed(p.StoredAt(i));
        entry.prepend(p.NameAt(i));
        out.append(entry);
    }
    return out;
}

// A saved property overwrites the slot of the same name, whatever its case, and is added only when
// there is none. Properties the new object already has are therefore filled, not doubled.
void restoreProperties(CCadProperties &p, const QJsonArray &saved)
{
    for (const QJsonValue &e : saved) {
        QJsonArray a = e.toArray();
        // Taking the name out leaves [code, value], the form untyped() expects.
        const QString name = a.takeAt(0).toString();
        const QVariant value = untyped(a);
        int slot = -1;
        for (int i = 0; i < p.Count(); ++i)
            if (p.NameAt(i).compare(name, Qt::CaseInsensitive) == 0) {
                slot = i;
                break;
            }
        if (slot >= 0)
            p.SetStoredAt(slot, value);
        else
            p.Add(name, value);
    }
}

// Writes one graphic with everything restoreGraphic reads back. The layer and the block are stored
// by name, and a group's members are nested inside it, so the JSON is as deep as the groups are.
QJsonObject graphicOf(const CCadGraphic &g)
{
    QJsonObject o;
    o[QStringLiteral("id")] = double(g.ID());
    o[QStringLiteral("kind")] = g.Type();
    o[QStringLiteral("layer")] = g.Layer();
    QJsonArray verts;
    for (const CCadVertex &v : g.Vertices()) {
        // Six flags are packed into one number, flag i as bit i: flags 0 and 3 give 1 + 8 = 9.
        int flags = 0;
        for (size_t i = 0; i < 6; ++i)
            flags |= v.flags[i] ? 1 << i : 0;
        verts.append(QJsonArray{v.x, v.y, v.z, flags});
    }
    o[QStringLiteral("vertices")] = verts;
    o[QStringLiteral("closed")] = g.closed;
    o[QStringLiteral("radius")] = g.radius;
    o[QStringLiteral("ratio")] = g.ratio;
    // Only x and y are stored; restoreGraphic sets z to 0.0.
    o[QStringLiteral("major")] = QJsonArray{g.major.x, g.major.y};
    o[QStringLiteral("textHeight")] = g.textHeight;
    o[QStringLiteral("rotation")] = g.rotation;
    o[QStringLiteral("justify")] = g.justify;
    o[QStringLiteral("widthFactor")] = g.widthFactor;
    o[QStringLiteral("block")] = g.blockName;
    const QTransform &m = g.map;
    // Six numbers are enough for an affine map: the QTransform constructor used on reading fills
    // the last column with 0, 0, 1.
    o[QStringLiteral("map")] = QJsonArray{m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()};
    o[QStringLiteral("scaleZ")] = g.scaleZ;
    o[QStringLiteral("regen")] = g.regenMethod;
    o[QStringLiteral("regenType")] = double(g.regenType);
    o[QStringLiteral("name")] = g.name;
    o[QStringLiteral("shapeValue")] = g.shapeValue;
    o[QStringLiteral("properties")] = propertiesOf(g.Properties());
    // Without a child collection the key is left out; an empty collection gives []. Reading tests
    // for the key, not for its content, so the two cases stay distinct.
    if (g.Children()) {
        QJsonArray kids;
        for (const auto &c : g.Children()->Items())
            kids.append(graphicOf(*c));
        o[QStringLiteral("children")] = kids;
    }
    return o;
}

// Fills a free-standing graphic of the saved kind, then adds it to the collection. Layer, id and
// children are set through the reference AddGraphic returns, and each child comes back through
// this same method with the group's own collection as its target.
void restoreGraphic(CCadGraphics &into, const QJsonObject &o)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind(o.value(QStringLiteral("kind")).toInt()));
    for (const QJsonValue &v : o.value(QStringLiteral("vertices")).toArray()) {
        const QJsonArray a = v.toArray();
        CCadVertex vx;
        vx.x = a.at(0).toDouble();
        vx.y = a.at(1).toDouble();
        vx.z = a.at(2).toDouble();
        const int flags = a.at(3).toInt();
        // Unpacks the bits again: 9 sets flags 0 and 3 and clears the other four.
        for (size_t i = 0; i < 6; ++i)
            vx.flags[i] = (flags >> i) & 1;
        g->Vertices().push_back(vx);
    }
    g->closed = o.value(QStringLiteral("closed")).toBool();
    g->radius = o.value(QStringLiteral("radius")).toDouble();
    g->ratio = o.value(QStringLiteral("ratio")).toDouble();
    const QJsonArray major = o.value(QStringLiteral("major")).toArray();
    g->major = {major.at(0).toDouble(), major.at(1).toDouble(), 0.0};
    g->textHeight = o.value(QStringLiteral("textHeight")).toDouble();
    g->rotation = o.value(QStringLiteral("rotation")).toDouble();
    g->justify = o.value(QStringLiteral("justify")).toInt();
    g->widthFactor = o.value(QStringLiteral("widthFactor")).toDouble();
    g->blockName = o.value(QStringLiteral("block")).toString();
    const QJsonArray m = o.value(QStringLiteral("map")).toArray();
    g->map = QTransform(m.at(0).toDouble(), m.at(1).toDouble(), m.at(2).toDouble(), m.at(3).toDouble(),
                        m.at(4).toDouble(), m.at(5).toDouble());
    g->scaleZ = o.value(QStringLiteral("scaleZ")).toDouble();
    g->regenMethod = o.value(QStringLiteral("regen")).toString();
    g->regenType = long(o.value(QStringLiteral("regenType")).toDouble());
    g->name = o.value(QStringLiteral("name")).toString();
    g->shapeValue = o.value(QStringLiteral("shapeValue")).toDouble();
    restoreProperties(g->Properties(), o.value(QStringLiteral("properties")).toArray());
    CadGraphicRef added = into.AddGraphic(CadGraphicRef(g));
    const QString layer = o.value(QStringLiteral("layer")).toString();
    // An empty name is not passed on; the graphic then keeps the layer it has after being added.
    if (!layer.isEmpty())
        added->SetLayer(layer);
    // Set after the graphic has joined the collection, so that the saved id is the one that
    // stands.
    added->RestoreId(long(o.value(QStringLiteral("id")).toDouble()));
    if (o.contains(QStringLiteral("children"))) {
        CCadGraphics &children = added->Graphics(); // an emptied group keeps its (empty) children
        for (const QJsonValue &c : o.value(QStringLiteral("children")).toArray())
            restoreGraphic(children, c.toObject());
    }
}

} // namespace

QByteArray NativeDrawingData(CCadDrawing &d)
{
    QJsonObject root;
    root[QStringLiteral("format")] = QStringLiteral("zolva-drawing");
    root[QStringLiteral("version")] = 1;
    root[QStringLiteral("fullName")] = d.FullName();
    root[QStringLiteral("currentLayer")] = d.CurrentLayer();
    root[QStringLiteral("properties")] = propertiesOf(d.Properties());
    QJsonArray layers;
    for (const auto &l : d.Layers().Items()) {
        QJsonArray attributes;
        // The four attributes have no keys, their position is their index. The loop in
        // ParseNativeDrawing must run over the same count.
        for (int i = 0; i < 4; ++i)
            attributes.append(typed(l->Attribute(i)));
        layers.append(QJsonObject{{QStringLiteral("name"), l->Name()},
                                  {QStringLiteral("visible"), int(l->Visible())},
                                  {QStringLiteral("attributes"), attributes}});
    }
    root[QStringLiteral("layers")] = layers;
    QJsonArray blocks;
    for (const auto &b : d.Blocks().Items()) {
        QJsonArray graphics;
        for (const auto &g : b->Graphics().Items())
            graphics.append(graphicOf(*g));
        blocks.append(QJsonObject{{QStringLiteral("name"), b->Name()},
                                  {QStringLiteral("base"), QJsonArray{b->BasePoint().x, b->BasePoint().y, b->BasePoint().z}},
                                  {QStringLiteral("graphics"), graphics}});
    }
    root[QStringLiteral("blocks")] = blocks;
    QJsonArray graphics;
    for (const auto &g : d.Graphics().Items())
        graphics.append(graphicOf(*g));
    root[QStringLiteral("graphics")] = graphics;
    root[QStringLiteral("lastId")] = double(d.LastId());
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The whole document is built in memory before the file is saved, so an error while collecting the
// data never reaches the disk.
void WriteNativeDrawing(CCadDrawing &d, const QString &path)
{
    QString reason;
    if (!zolva::platform::SaveWholeFile(path, NativeDrawingData(d), &reason))
        throw CadError(kWriteFault, kSource, QStringLiteral("%1: cannot be written").arg(path), reason);
}

// The drawing takes its name from the caller, not from the "fullName" in the data, so a file that
// was moved or renamed opens under its present path.
std::shared_ptr<CCadDrawing> ParseNativeDrawing(const QByteArray &data, const QString &fullName)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    const QJsonObject root = doc.object();
    // A failed parse, or JSON whose top level is not an object, leaves root empty, so the format
    // test refuses it too.
    if (error.error != QJsonParseError::NoError || root.value(QStringLiteral("format")).toString() != QLatin1String("zolva-drawing"))
        throw CadError(kReadFault, kSource, QStringLiteral("%1: not a drawing file").arg(fullName),
                       error.error != QJsonParseError::NoError ? error.errorString()
                                                               : QStringLiteral("The file is not a Zolva drawing"));
    // A missing version reads as 0 and is refused like any other number but 1.
    if (root.value(QStringLiteral("version")).toInt() != 1)
        throw CadError(kReadFault, kSource, QStringLiteral("%1: drawing file version %2 is not known")
                                                .arg(fullName)
                                                .arg(root.value(QStringLiteral("version")).toInt()));
    std::shared_ptr<CCadDrawing> d = CCadDrawing::Create(fullName);
    restoreProperties(d->Properties(), root.value(QStringLiteral("properties")).toArray());
    // Layers come before blocks and graphics, so the layer names that restoreGraphic sets are
    // already in the drawing.
    for (const QJsonValue &lv : root.value(QStringLiteral("layers")).toArray()) {
        const QJsonObject lo = lv.toObject();
        const QJsonArray a = lo.value(QStringLiteral("attributes")).toArray();
        CadLayerRef l = d->Layers().Add(lo.value(QStringLiteral("name")).toString());
        for (int i = 0; i < 4; ++i)
            l->SetAttribute(i, untyped(a.at(i).toArray()));
        l->SetVisible(std::int16_t(lo.value(QStringLiteral("visible")).toInt()));
    }
    for (const QJsonValue &bv : root.value(QStringLiteral("blocks")).toArray()) {
        const QJsonObject bo = bv.toObject();
        const QJsonArray base = bo.value(QStringLiteral("base")).toArray();
        const CCadPoint p{base.at(0).toDouble(), base.at(1).toDouble(), base.at(2).toDouble()};
        // The block starts with its name and base point only; its graphics follow one by one
        // through restoreGraphic.
        CadBlockRef b = d->Blocks().Add(bo.value(QStringLiteral("name")).toString(), CadGraphicRef(), &p);
        for (const QJsonValue &g : bo.value(QStringLiteral("graphics")).toArray())
            restoreGraphic(b->Graphics(), g.toObject());
    }
    for (const QJsonValue &g : root.value(QStringLiteral("graphics")).toArray())
        restoreGraphic(d->Graphics(), g.toObject());
    // Comes last, so the saved value replaces whatever adding the graphics above made of it.
    d->SetLastId(long(root.value(QStringLiteral("lastId")).toDouble()));
    return d;
}

// A file that does not open is reported as kFileNotFound with Qt's own reason; unusable content is
// reported by ParseNativeDrawing as kReadFault.
std::shared_ptr<CCadDrawing> ReadNativeDrawing(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CadError(kFileNotFound, kSource, QStringLiteral("%1: file not found").arg(path), file.errorString());
    return ParseNativeDrawing(file.readAll(), path);
}

} // namespace zolva::cad
