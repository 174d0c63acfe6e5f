/*
 * Keeps the tree of graphics: collections own their graphics by shared pointer, while a graphic
 * points back to its collection, and a group to its drawing, without owning them. Graphics enter a
 * collection through adopt, which settles drawing, id, layer and owner, and leave through detach,
 * Clear or the collection's end. A change climbs by touch and Touch through the enclosing groups,
 * raising each collection's version on the way. Moving, scaling and exploding all rest on
 * Transform, which must keep the vertices and the extra fields of each kind in step.
 */
#include "drawings/cad/CadGraphic.h"

#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/CadGeometry.h"

#include <algorithm>
#include <cmath>

namespace zolva::cad {

namespace {

QString objectTypeName(CadKind kind)
{
    switch (kind) {
    case CadKind::Group: return QStringLiteral("Group");
    case CadKind::Line: return QStringLiteral("Line");
    case CadKind::Polyline: return QStringLiteral("Polyline");
    case CadKind::Circle: return QStringLiteral("Circle");
    case CadKind::Arc: return QStringLiteral("Elliptical arc");
    case CadKind::Ellipse: return QStringLiteral("Elliptical arc");
    case CadKind::Text: return QStringLiteral("Text");
    case CadKind::Point: return QStringLiteral("Point");
    case CadKind::Insert: return QStringLiteral("Block insertion");
    case CadKind::Solid: return QStringLiteral("Solid");
    case CadKind::Dimension: return QStringLiteral("Linear dimension");
    case CadKind::Leader: return QStringLiteral("Leader");
    case CadKind::DoubleLine: return QStringLiteral("Double line");
    case CadKind::EllipseInBox: return QStringLiteral("Ellipse");
    case CadKind::CrossedRectangle: return QStringLiteral("Crossed rectangle");
    case CadKind::RoundedRectangle: return QStringLiteral("Rounded rectangle");
    }
    return QString();
}

// Chooses the property set a new graphic starts with; kinds not named here take the common one.
CCadProperties::Schema schemaOf(CadKind kind)
{
    using S = CCadProperties::Schema;
    switch (kind) {
    case CadKind::Dimension:
    case CadKind::Leader: return S::Dimension;
    case CadKind::DoubleLine:
    case CadKind::Group: return S::DoubleLine; // a double line of two lines is a group
    case CadKind::Insert: return S::Insert;
    case CadKind::Arc:
    case CadKind::Ellipse: return S::Arc;
    default: return S::Graphic;
    }
}

const int kStartAngleId = CCadProperties::NameId(QStringLiteral("M_StartAngle"));
const int kFinishAngleId = CCadProperties::NameId(QStringLiteral("M_FinishAngle"));

void mapPoint(const QTransform &m, double &x, double &y)
{
    const QPointF p = m.map(QPointF(x, y));
    x = p.x();
    y = p.y();
}

} // namespace

// ---- CCadBox ----------------------------------------------------------

void CCadBox::Add(double x, double y)
{
    // `first` holds the largest x and y and `second` the smallest, so (2,5) and then (4,1) give
    // first (4,5) and second (2,1). The first point has to set both corners, or the zeros of an
    // empty box would count.
    if (empty) {
        first = {x, y, 0.0};
        second = {x, y, 0.0};
        empty = false;
        return;
    }
    first.x = std::max(first.x, x);
    first.y = std::max(first.y, y);
    second.x = std::min(second.x, x);
    second.y = std::min(second.y, y);
}

// An empty box is skipped because its corners are not real points; otherwise two opposite corners
// are enough.
void CCadBox::Add(const CCadBox &other)
{
    if (other.empty)
        return;
    Add(other.first.x, other.first.y);
    Add(other.second.x, other.second.y);
}

// ---- CCadMatrix -------------------------------------------------------

CCadMatrix::CCadMatrix() : m_m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

void CCadMatrix::SetRow(int row, double a, double b, double c, double d)
{
    Set(row, 0, a);
    Set(row, 1, b);
    Set(row, 2, c);
    Set(row, 3, d);
}

// Only the flat part is taken over: a movement or scale in z held by the matrix has no effect on
// what is transformed with the result.
QTransform CCadMatrix::ToTransform() const
{
    // Row vectors: x' = x m00 + y m10 + m30, y' = x m01 + y m11 + m31, as QTransform.
    return QTransform(Get(0, 0), Get(0, 1), Get(1, 0), Get(1, 1), Get(3, 0), Get(3, 1));
}

// ---- CCadGraphic ------------------------------------------------------

CCadGraphic::CCadGraphic(CadKind kind) : m_kind(kind), m_props(schemaOf(kind), this)
{
    // Only a slot that the schema already has is filled; the name is not added where it is absent.
    for (int i = 0; i < m_props.Count(); ++i)
        if (m_props.NameAt(i) == QLatin1String("M_ObjectType"))
            m_props.SetStoredAt(i, objectTypeName(kind));
    if (kind == CadKind::Group)
        m_props.Add(QStringLiteral("Info"), QStringLiteral("Gruppo"));
}

CCadGraphic::~CCadGraphic() = default;

// Select and Explode use shared_from_this, which works only while a shared pointer owns the
// graphic, so graphics are made here or by clone.
std::shared_ptr<CCadGraphic> CCadGraphic::Create(CadKind kind)
{
    return std::shared_ptr<CCadGraphic>(new CCadGraphic(kind));
}

CCadGraphics &CCadGraphic::Graphics()
{
    // Made on first use, so m_children stays null for graphics that never had content and has to
    // be tested elsewhere. Passing `this` as the parent lets changes of the children reach this
    // graphic's owner.
    if (!m_children)
        m_children = std::make_shared<CCadGraphics>(m_drawing, this);
    return *m_children;
}

void CCadGraphic::SetLayer(const QString &name)
{
    const std::shared_ptr<CCadDrawing> d = m_drawing.lock();
    if (d) {
        // The drawing's spelling is stored, not the caller's. An unknown layer throws before
        // anything changes, so the graphic keeps its old one.
        const QString spelling = d->LayerName(name.trimmed());
        if (spelling.isEmpty())
            throw CadError(kInvalidArgument, QStringLiteral("ZolvaCad"), QStringLiteral("Layer not found"),
                           QStringLiteral("The drawing has no layer %1").arg(name));
        m_layer = spelling;
    } else {
        // Without a drawing there are no layers to check against, and the name is kept exactly as
        // given.
        m_layer = name;
    }
    touch();
}

// The meaning of a vertex lies in its position in the list, so the order of calls matters: a
// leader, for one, has its tip in the third vertex.
void CCadGraphic::AddVertex(double x, double y, double z, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6)
{
    CCadVertex v;
    v.x = x;
    v.y = y;
    v.z = z;
    v.flags = {f1, f2, f3, f4, f5, f6};
    m_vertices.push_back(v);
    touch();
}

// The angles live in the properties, in radians, and not in fields; code that reads the shape has
// to come through here.
double CCadGraphic::StartAngle() const { return m_props.Value(QStringLiteral("M_StartAngle"), 0.0).toDouble(); }
double CCadGraphic::FinishAngle() const { return m_props.Value(QStringLiteral("M_FinishAngle"), 0.0).toDouble(); }

void CCadGraphic::SetAngles(double start, double finish)
{
    m_props.Add(QStringLiteral("M_StartAngle"), start);
    m_props.Add(QStringLiteral("M_FinishAngle"), finish);
}

QString CCadGraphic::Text() const { return m_props.Value(QStringLiteral("Info")).toString(); }

// A group is measured by its children, an insertion by its block's content and the rest by their
// primitives. An empty box means there is nothing to measure.
CCadBox CCadGraphic::BoundingBox() const
{
    CCadBox box;
    if (m_kind == CadKind::Group) {
        if (m_children)
            box = m_children->BoundingBox();
        return box;
    }
    if (m_kind == CadKind::Insert) {
        const std::shared_ptr<CCadDrawing> d = m_drawing.lock();
        const CadBlockRef block = d ? d->Blocks().Find(blockName) : CadBlockRef();
        // Without a definition the insertion still counts as one point, the image of the block
        // origin, so it does not drop out of the extents.
        if (!block) {
            const QPointF p = map.map(QPointF(0, 0));
            box.Add(p.x(), p.y());
            return box;
        }
        const CCadBox content = block->ContentBox();
        // An empty block is measured as the place where its base point lands.
        if (content.empty) {
            const QPointF p = map.map(QPointF(block->BasePoint().x, block->BasePoint().y));
            box.Add(p.x(), p.y());
            return box;
        }
        // Four mapped corners stand for the whole content. For a turned insertion the result
        // encloses the turned box and can be larger than the content: a unit square at 45 degrees
        // measures about 1.41 each way.
        const QPolygonF corners = map.map(QPolygonF(QRectF(QPointF(content.second.x, content.second.y),
                                                           QPointF(content.first.x, content.first.y))));
        for (const QPointF &p : corners)
            box.Add(p.x(), p.y());
        return box;
    }
    if (m_kind == CadKind::Point) {
        if (!m_vertices.empty())
            box.Add(m_vertices[0].x, m_vertices[0].y);
        return box;
    }
    CadPrimitives prims;
    AppendPrimitives(*this, prims);
    return BoxOf(prims);
}

// Changes the graphic in place. The vertices are mapped for each kind first; sizes, angles and the
// insertion map are not vertices and follow by kind.
void CCadGraphic::Transform(const QTransform &m)
{
    for (CCadVertex &v : m_vertices)
        mapPoint(m, v.x, v.y);
    const double det = m.m11() * m.m22() - m.m12() * m.m21();
    // The one factor for sizes that have no direction, the root of the area factor: scaling by 2
    // and 8 multiplies a radius or text height by 4.
    const double s = std::sqrt(std::fabs(det));
    switch (m_kind) {
    case CadKind::Circle:
        radius *= s;
        break;
    case CadKind::Arc:
    case CadKind::Ellipse: {
        if (m_vertices.empty())
            break;
        const QTransform lin(m.m11(), m.m12(), m.m21(), m.m22(), 0, 0);
        double a0 = StartAngle(), a1 = FinishAngle();
        if (m_kind == CadKind::Arc) {
            radius *= s;
            // The end points' new directions give the new angles.
            const QPointF p0 = lin.map(QPointF(std::cos(a0), std::sin(a0)));
            const QPointF p1 = lin.map(QPointF(std::cos(a1), std::sin(a1)));
            a0 = std::atan2(p0.y(), p0.x());
            a1 = std::atan2(p1.y(), p1.x());
            // A mirror reverses the sweep, so the ends change places to keep it counterclockwise:
            // 0 to 90 degrees mirrored in the x axis becomes -90 to 0.
            if (det < 0)
                std::swap(a0, a1);
            SetAngles(a0, a1);
        } else {
            const QPointF mj = lin.map(QPointF(major.x, major.y));
            // The minor axis is the major one turned by 90 degrees and shortened by the ratio.
            // Both must be mapped from the old values before either field is overwritten. Major
            // (4,0) with ratio 0.5, scaled by 2 in y, gives ratio 1.
            const QPointF mn = lin.map(QPointF(-major.y * ratio, major.x * ratio));
            const double len = std::hypot(mj.x(), mj.y());
            if (len > 0)
                ratio = std::hypot(mn.x(), mn.y()) / len;
            major = {mj.x(), mj.y(), 0.0};
            // The parameters count from the major axis, so its turn is already covered; only a
            // mirror changes them, by reversing the range.
            if (det < 0)
                SetAngles(-a1, -a0);
        }
        break;
    }
    case CadKind::Text:
        textHeight *= s;
        // As in mapText, a mirror leaves the direction of the text alone.
        if (det > 0) {
            const QTransform lin(m.m11(), m.m12(), m.m21(), m.m22(), 0, 0);
            const QPointF d = lin.map(QPointF(std::cos(rotation), std::sin(rotation)));
            rotation = std::atan2(d.y(), d.x());
        }
        break;
    case CadKind::Insert:
        // QTransform applies the left factor first: the block is placed as before and the result
        // is then transformed.
        map = map * m;
        break;
    case CadKind::Group:
        if (m_children)
            for (const auto &c : m_children->Items())
                c->Transform(m);
        break;
    case CadKind::RoundedRectangle:
        shapeValue *= s;
        break;
    // The other kinds take their shape from the vertices mapped above. Sizes held as properties,
    // such as a dimension's text height or a double line's width, stay as they are.
    default:
        break;
    }
    touch();
}

void CCadGraphic::Transform(const CCadMatrix &matrix) { Transform(matrix.ToTransform()); }

void CCadGraphic::Move(double dx, double dy, double dz)
{
    // A move by nothing returns early, so it does not raise the versions of the enclosing
    // collections.
    if (dx == 0.0 && dy == 0.0 && dz == 0.0)
        return;
    Transform(QTransform::fromTranslate(dx, dy));
    // The transform is flat, so z is added separately to this graphic's own vertices.
    for (CCadVertex &v : m_vertices)
        v.z += dz;
}

void CCadGraphic::Scale(double sx, double sy, double sz)
{
    const CCadBox b = BoundingBox();
    Scale(sx, sy, sz, CCadPoint{b.CentreX(), b.CentreY(), 0.0});
}

void CCadGraphic::Scale(double sx, double sy, double sz, const CCadPoint &base)
{
    // Base to the origin, scale, and back: with base x 10 and factor 2, x = 15 goes to 5, then 10,
    // then 20.
    QTransform m = QTransform::fromTranslate(-base.x, -base.y) * QTransform::fromScale(sx, sy) *
                   QTransform::fromTranslate(base.x, base.y);
    Transform(m);
    // The insertion map has no z, so that factor is gathered in its own field; zero is ignored, as
    // it would wipe the factor out for good.
    if (m_kind == CadKind::Insert && sz != 0.0)
        scaleZ *= sz;
}

// A deep copy made field by field, so a new member of the graphic has to be added here or copies
// lose it. Owner and selection are not carried over; the copy is loose until it is adopted.
std::shared_ptr<CCadGraphic> CCadGraphic::clone(const std::shared_ptr<CCadDrawing> &drawing) const
{
    std::shared_ptr<CCadGraphic> c(new CCadGraphic(m_kind));
    c->m_layer = m_layer;
    c->m_vertices = m_vertices;
    c->m_props = m_props;
    c->closed = closed;
    c->radius = radius;
    c->ratio = ratio;
    c->major = major;
    c->textHeight = textHeight;
    c->rotation = rotation;
    c->justify = justify;
    c->widthFactor = widthFactor;
    c->blockName = blockName;
    c->map = map;
    c->scaleZ = scaleZ;
    c->regenMethod = regenMethod;
    c->regenType = regenType;
    c->name = name;
    c->shapeValue = shapeValue;
    // Has to precede the children: Graphics() passes the drawing on to the new collection, and
    // attach then finds it unchanged and takes no second id.
    c->m_drawing = drawing;
    c->m_id = drawing ? drawing->NextId() : 0;
    if (m_children) {
        CCadGraphics &kids = c->Graphics();
        // The empty layer name leaves each child on the layer it was copied with.
        for (const auto &g : m_children->Items())
            kids.adopt(g->clone(drawing), QString());
    }
    return c;
}

// Moves the graphic and everything below it to another drawing, with new ids from that drawing.
// Within the same drawing it returns at once, so ids survive moves between its collections.
void CCadGraphic::attach(const std::shared_ptr<CCadDrawing> &drawing)
{
    if (m_drawing.lock() == drawing)
        return;
    m_drawing = drawing;
    if (drawing)
        m_id = drawing->NextId();
    if (m_children) {
        m_children->m_drawing = drawing;
        for (const auto &g : m_children->Items())
            g->attach(drawing);
    }
}

// For a line in a group this raises the version of the group's content, then that of the
// collection holding the group, and so on up until a graphic has no owner or a collection no
// parent.
void CCadGraphic::touch()
{
    if (m_owner)
        m_owner->Touch();
}

CadGraphicRef CCadGraphic::Duplicate()
{
    std::shared_ptr<CCadGraphic> copy = clone(m_drawing.lock());
    if (m_owner) {
        // The copy goes directly after the original, which keeps the order of the list; after the
        // last graphic the position equals the count and adopt appends.
        const int at = m_owner->indexOf(this);
        return m_owner->adopt(copy, QString(), at + 1);
    }
    return copy;
}

// The selection is left first, while the graphic is still in place. Detaching comes last because
// it may drop the last reference and destroy this object.
void CCadGraphic::Delete()
{
    Deselect();
    if (m_owner)
        m_owner->detach(this);
}

// The pieces go to the drawing's own graphics, even when this graphic sat inside a group or a
// block. Without a drawing nothing happens and the list is empty.
std::vector<CadGraphicRef> CCadGraphic::Explode()
{
    std::vector<CadGraphicRef> pieces;
    const std::shared_ptr<CCadDrawing> d = m_drawing.lock();
    if (!d)
        return pieces;
    std::shared_ptr<CCadGraphic> self = shared_from_this(); // alive while its pieces move
    if (m_kind == CadKind::Insert) {
        const CadBlockRef block = d->Blocks().Find(blockName);
        if (!block)
            throw CadError(kInvalidArgument, QStringLiteral("ZolvaCad"), QStringLiteral("Block not found"),
                           QStringLiteral("The drawing defines no block %1").arg(blockName));
        for (const auto &g : block->Graphics().Items()) {
            // The definition's graphics are copied, not moved, because other insertions still need
            // them; the map then takes each copy from block to drawing coordinates.
            std::shared_ptr<CCadGraphic> piece = g->clone(d);
            piece->Transform(map);
            pieces.push_back(d->Graphics().adopt(piece, QString()));
        }
    } else if (m_kind == CadKind::Group && m_children) {
        // A copy of the list, since detaching changes the original during the loop; it also keeps
        // each child alive between its two collections.
        const auto kids = m_children->Items();
        for (const auto &g : kids) {
            m_children->detach(g.get());
            pieces.push_back(d->Graphics().adopt(g, QString()));
        }
    } else {
        // Other kinds, and a group that never had content, are not taken apart and stay where they
        // are.
        return pieces;
    }
    Delete();
    return pieces;
}

// The flag and the drawing's selection list change together; testing the flag first keeps a
// graphic from being listed twice.
void CCadGraphic::Select()
{
    const std::shared_ptr<CCadDrawing> d = m_drawing.lock();
    if (!d || m_selected)
        return;
    m_selected = true;
    d->Selection().add(shared_from_this());
}

// The flag is cleared even when the drawing is already gone and there is no list left to update.
void CCadGraphic::Deselect()
{
    if (!m_selected)
        return;
    m_selected = false;
    if (const std::shared_ptr<CCadDrawing> d = m_drawing.lock())
        d->Selection().remove(this);
}

CCadPoint CCadGraphic::ReferencePoint() const
{
    if (m_kind == CadKind::Insert) {
        const QPointF p = map.map(QPointF(0, 0));
        const std::shared_ptr<CCadDrawing> d = m_drawing.lock();
        if (const CadBlockRef block = d ? d->Blocks().Find(blockName) : CadBlockRef()) {
            // The base point's image is the insertion point, wherever later transformations have
            // taken it.
            const QPointF b = map.map(QPointF(block->BasePoint().x, block->BasePoint().y));
            return {b.x(), b.y(), 0.0};
        }
        return {p.x(), p.y(), 0.0};
    }
    if (!m_vertices.empty())
        return {m_vertices[0].x, m_vertices[0].y, m_vertices[0].z};
    // With no vertices, as for a group, the corner of smallest x and y stands in.
    const CCadBox b = BoundingBox();
    return {b.second.x, b.second.y, 0.0};
}

// ---- CCadGraphics -----------------------------------------------------

CCadGraphics::CCadGraphics(std::weak_ptr<CCadDrawing> drawing, CCadGraphic *parent)
    : m_drawing(std::move(drawing)), m_parent(parent)
{
}

CCadGraphics::~CCadGraphics()
{
    // A graphic can outlive its collection through a reference held elsewhere, and its owner
    // pointer must not be left dangling.
    for (const auto &g : m_items)
        g->m_owner = nullptr;
}

void CCadGraphics::Touch()
{
    ++m_version;
    if (m_parent)
        m_parent->touch();
}

int CCadGraphics::indexOf(const CCadGraphic *graphic) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == graphic)
            return int(i);
    return -1;
}

CadGraphicRef CCadGraphics::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw CadError(kBadIndex, QStringLiteral("ZolvaCad"), QStringLiteral("Invalid index"),
                       QStringLiteral("No graphic at index %1").arg(index));
    return CadGraphicRef(m_items[size_t(index)]);
}

// The graphic keeps its drawing, id and layer, so adopting it again in the same drawing does not
// renumber it. A graphic not in the list is ignored.
void CCadGraphics::detach(CCadGraphic *graphic)
{
    const int i = indexOf(graphic);
    if (i < 0)
        return;
    // Before the erase, which may destroy the graphic if the list held the last reference.
    graphic->m_owner = nullptr;
    m_items.erase(m_items.begin() + i);
    Touch();
}

CadGraphicRef CCadGraphics::Remove(int index)
{
    // This reference keeps the graphic alive past the removal so that it can be returned; a bad
    // index throws here, before any change.
    CadGraphicRef g = Item(index);
    g->Deselect();
    detach(g.get());
    return g;
}

// Searches this collection alone, not the content of its groups.
CadGraphicRef CCadGraphics::RemoveById(long id)
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->ID() == id)
            return Remove(int(i));
    throw CadError(kBadIndex, QStringLiteral("ZolvaCad"), QStringLiteral("Invalid key"),
                   QStringLiteral("No graphic with id %1").arg(id));
}

void CCadGraphics::Clear()
{
    for (const auto &g : m_items) {
        g->Deselect();
        g->m_owner = nullptr;
    }
    m_items.clear();
    Touch();
}

// The single way into a collection. A graphic in another collection is taken out of it first, so
// it has one owner at a time; one already here is returned unchanged, with `layer` and `at`
// ignored.
CadGraphicRef CCadGraphics::adopt(std::shared_ptr<CCadGraphic> graphic, const QString &layer, int at)
{
    if (graphic->m_owner && graphic->m_owner != this)
        graphic->m_owner->detach(graphic.get());
    else if (graphic->m_owner == this)
        return CadGraphicRef(graphic);
    // The drawing must be set before the layer, because SetLayer looks the name up in the
    // graphic's own drawing.
    const std::shared_ptr<CCadDrawing> d = m_drawing.lock();
    if (d)
        graphic->attach(d);
    // A given layer wins, then the one the graphic already has, then the drawing's current layer.
    // If SetLayer throws, this collection has not been changed.
    if (!layer.isEmpty())
        graphic->SetLayer(layer);
    else if (graphic->m_layer.isEmpty())
        graphic->m_layer = d ? d->CurrentLayer() : QStringLiteral("0");
    graphic->m_owner = this;
    // The default position, or one past the end, appends.
    if (at < 0 || at >= Count())
        m_items.push_back(graphic);
    else
        m_items.insert(m_items.begin() + at, graphic);
    Touch();
    return CadGraphicRef(graphic);
}

CadGraphicRef CCadGraphics::AddGroup() { return adopt(CCadGraphic::Create(CadKind::Group), QString()); }

// The method name, compared without regard to case, chooses the kind. The graphic comes back
// without vertices and yields no primitives until the caller has added enough of them; `type` is
// merely stored.
CadGraphicRef CCadGraphics::AddRegenerated(const QString &method, long type)
{
    CadKind kind;
    if (method.compare(QLatin1String("TCW25DimLin"), Qt::CaseInsensitive) == 0)
        kind = CadKind::Dimension;
    else if (method.compare(QLatin1String("TCW25DimLead"), Qt::CaseInsensitive) == 0)
        kind = CadKind::Leader;
    else if (method.compare(QLatin1String("TCW25DblLine"), Qt::CaseInsensitive) == 0)
        kind = CadKind::DoubleLine;
    else
        throw CadError(kInvalidArgument, QStringLiteral("ZolvaCad"), QStringLiteral("Unknown regeneration method"),
                       method);
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(kind);
    g->regenMethod = method;
    g->regenType = type;
    return adopt(g, QString());
}

// Takes the graphic itself, not a copy: it leaves the collection it was in.
CadGraphicRef CCadGraphics::AddGraphic(const CadGraphicRef &graphic)
{
    return adopt(graphic.shared() ? graphic.shared() : throw CadError::Pointer(), QString());
}

CadGraphicRef CCadGraphics::AddLineSingle(double x1, double y1, double z1, double x2, double y2, double z2,
                                          const QString &layer)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind::Line);
    // As in the other Add methods, the graphic is completed before it is adopted; it has no owner
    // yet, so writing the vertices directly misses no notification.
    g->m_vertices = {{x1, y1, z1, {}}, {x2, y2, z2, {}}};
    return adopt(g, layer);
}

CadGraphicRef CCadGraphics::AddPolyline(const std::vector<CCadPoint> &points, bool closed, const QString &layer)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind::Polyline);
    for (const CCadPoint &p : points)
        g->m_vertices.push_back({p.x, p.y, p.z, {}});
    // The flag supplies the closing edge; the first point need not be repeated.
    g->closed = closed;
    return adopt(g, layer);
}

CadGraphicRef CCadGraphics::AddRectangle(double x1, double y1, double x2, double y2, const QString &layer)
{
    CadGraphicRef g = AddPolyline({{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}}, true, layer);
    // A rectangle is a closed polyline of four points; only this type name tells it apart.
    g->Properties().Add(QStringLiteral("M_ObjectType"), QStringLiteral("Rectangle"));
    return g;
}

CadGraphicRef CCadGraphics::AddCircle(double cx, double cy, double radius, const QString &layer)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind::Circle);
    g->m_vertices = {{cx, cy, 0.0, {}}};
    g->radius = radius;
    return adopt(g, layer);
}

// Angles are in radians and run counterclockwise from start to finish; a finish at or before the
// start goes on through zero.
CadGraphicRef CCadGraphics::AddArc(double cx, double cy, double radius, double start, double finish,
                                   const QString &layer)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind::Arc);
    g->m_vertices = {{cx, cy, 0.0, {}}};
    g->radius = radius;
    g->SetAngles(start, finish);
    return adopt(g, layer);
}

// The major axis is a vector from the centre and the ratio gives the minor one: (4,0) with 0.5 has
// half axes 4 and 2. The angles are parameters counted from the major axis.
CadGraphicRef CCadGraphics::AddEllipse(double cx, double cy, double majorX, double majorY, double ratio,
                                       double start, double finish, const QString &layer)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind::Ellipse);
    g->m_vertices = {{cx, cy, 0.0, {}}};
    g->major = {majorX, majorY, 0.0};
    g->ratio = ratio;
    g->SetAngles(start, finish);
    return adopt(g, layer);
}

CadGraphicRef CCadGraphics::AddText(const QString &text, double x, double y, double z, double height, double rotation,
                                    int justify, const QString &layer)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind::Text);
    g->m_vertices = {{x, y, z, {}}};
    g->textHeight = height;
    // In radians here, whereas the layer's AddText takes degrees.
    g->rotation = rotation;
    g->justify = justify;
    g->m_props.Add(QStringLiteral("Info"), text);
    return adopt(g, layer);
}

CadGraphicRef CCadGraphics::AddPoint(double x, double y, double z, const QString &layer)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind::Point);
    g->m_vertices = {{x, y, z, {}}};
    return adopt(g, layer);
}

// The corners go crosswise, the third opposite the second, as AppendPrimitives expects when it
// builds the outline.
CadGraphicRef CCadGraphics::AddSolid(const std::array<CCadPoint, 4> &corners, const QString &layer)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind::Solid);
    for (const CCadPoint &p : corners)
        g->m_vertices.push_back({p.x, p.y, p.z, {}});
    return adopt(g, layer);
}

// Two opposite corners, in either order, describe the box; `value` matters to the rounded
// rectangle alone, as its corner radius.
CadGraphicRef CCadGraphics::AddShape(CadKind kind, double x1, double y1, double x2, double y2, double value,
                                     const QString &layer)
{
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(kind);
    g->m_vertices = {{x1, y1, 0.0, {}}, {x2, y2, 0.0, {}}};
    g->shapeValue = value;
    return adopt(g, layer);
}

// Position, scale and rotation (radians) all go into one map. With base (10,0), scale 2, no
// rotation and insertion at (100,50), the block point (15,0) becomes (5,0), then (10,0), then
// (110,50).
CadGraphicRef CCadGraphics::AddBlockInsert(const QString &block, double x, double y, double z, double sx, double sy,
                                           double sz, double rotation, const QString &layer)
{
    const std::shared_ptr<CCadDrawing> d = m_drawing.lock();
    if (!d)
        throw CadError::Pointer(QStringLiteral("No drawing"));
    const CadBlockRef def = d->Blocks().Item(block); // throws for an unknown block
    std::shared_ptr<CCadGraphic> g = CCadGraphic::Create(CadKind::Insert);
    // The definition's own spelling is stored, since the block is looked up again by this name
    // whenever the insertion is measured or exploded.
    g->blockName = def->Name();
    g->m_props.Add(QStringLiteral("M_BlockName"), def->Name());
    // Block coordinates: translate the base point to the origin, scale,
    // rotate, then to the insertion point.
    g->map = QTransform::fromTranslate(-def->BasePoint().x, -def->BasePoint().y) * QTransform::fromScale(sx, sy) *
             QTransform().rotateRadians(rotation) * QTransform::fromTranslate(x, y);
    g->scaleZ = sz;
    // An insertion has no vertices; its place is held by the map alone, which is why Transform has
    // only the map to update.
    g->m_vertices.clear();
    (void)z;
    return adopt(g, layer);
}

// The union over the graphics, going down into groups; those without extents add nothing.
CCadBox CCadGraphics::BoundingBox() const
{
    CCadBox box;
    for (const auto &g : m_items)
        box.Add(g->BoundingBox());
    return box;
}

// Empties the selection of the whole drawing, not just the graphics of this collection.
void CCadGraphics::ClearSelection()
{
    if (const std::shared_ptr<CCadDrawing> d = m_drawing.lock())
        d->Selection().Clear();
}

} // namespace zolva::cad
