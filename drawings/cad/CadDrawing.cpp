/*
 * Implements the drawing and the layers, blocks and selection that belong to it. Layers hold no
 * graphics: their Add methods put each graphic into the drawing's own list, marked with the layer
 * name, whereas a block owns a separate list. Layers and the selection refer back to the drawing
 * weakly, so they do not keep it alive and must lock it before use. The selection also holds its
 * graphics weakly and skips those that have gone.
 */
#include "drawings/cad/CadDrawing.h"

#include "drawings/cad/DxfFile.h"
#include "drawings/cad/NativeDrawingFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace zolva::cad {

// ---- CCadLayer --------------------------------------------------------

CCadLayer::CCadLayer(std::weak_ptr<CCadDrawing> drawing, QString name)
    : m_drawing(std::move(drawing)), m_name(std::move(name)),
      m_attributes{QVariant(std::int32_t(7)), QVariant(QStringLiteral("CONTINUOUS")), QVariant(-3.0),
                   QVariant(std::int32_t(1))}
{
}

// Touches the drawing's graphics because visibility counts as a change to them. If the drawing is
// gone, only the flag is stored.
void CCadLayer::SetVisible(std::int16_t visible)
{
    m_visible = visible;
    if (const auto d = m_drawing.lock())
        d->Graphics().Touch();
}

// The lock ends on return, so the caller must make sure something else keeps the drawing alive
// while it uses the reference. The error depends on the drawing object being gone; one that was
// closed but is still held keeps working.
CCadGraphics &CCadLayer::graphics() const
{
    const auto d = m_drawing.lock();
    if (!d)
        throw CadError::Pointer(QStringLiteral("The layer's drawing is closed"));
    return d->Graphics();
}

CadGraphicRef CCadLayer::AddLine(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return graphics().AddLineSingle(x1, y1, z1, x2, y2, z2, m_name);
}

// Rectangles are flat: both z values are dropped.
CadGraphicRef CCadLayer::AddRectangle(double x1, double y1, double, double x2, double y2, double)
{
    return graphics().AddRectangle(x1, y1, x2, y2, m_name);
}

CadGraphicRef CCadLayer::AddText(const QString &text, double x, double y, double z, double height, double a, double b,
                                 double, long d)
{
    // The angle arrives in degrees and is passed on in radians, so 90 becomes about 1.571. The
    // last argument is held within 0 to 2: 5 becomes 2 and -1 becomes 0.
    CadGraphicRef g = graphics().AddText(text, x, y, z, height, a * M_PI / 180.0, int(std::clamp(d, 0L, 2L)), m_name);
    // Zero or a negative value leaves the width factor that the new text already has.
    if (b > 0.0)
        g->widthFactor = b;
    return g;
}

CadGraphicRef CCadLayer::AddShape3(double x1, double y1, double x2, double y2)
{
    return graphics().AddShape(CadKind::EllipseInBox, x1, y1, x2, y2, 0.0, m_name);
}

CadGraphicRef CCadLayer::AddShape13(double x1, double y1, double x2, double y2)
{
    return graphics().AddShape(CadKind::CrossedRectangle, x1, y1, x2, y2, 0.0, m_name);
}

CadGraphicRef CCadLayer::AddShape8(double x1, double y1, double x2, double y2, double value)
{
    return graphics().AddShape(CadKind::RoundedRectangle, x1, y1, x2, y2, value, m_name);
}

// ---- CCadLayers -------------------------------------------------------

CadLayerRef CCadLayers::Item(int index) const
{
    // Indexes start at 0, so Count() itself is already out of range. Checking first also keeps a
    // negative index from becoming a huge size_t.
    if (index < 0 || index >= Count())
        throw CadError(kBadIndex, QStringLiteral("ZolvaCad"), QStringLiteral("Invalid index"),
                       QStringLiteral("No layer at index %1").arg(index));
    return CadLayerRef(m_layers[size_t(index)]);
}

CadLayerRef CCadLayers::Item(const QString &name) const
{
    const QString wanted = name.trimmed();
    // Names that match without trimming are tried first, so "PANNELLI" wins over an earlier
    // "Pannelli " when both exist.
    for (const auto &l : m_layers)
        if (l->Name().compare(wanted, Qt::CaseInsensitive) == 0)
            return CadLayerRef(l);
    for (const auto &l : m_layers) // a library's "Pannelli " is the template's "PANNELLI"
        if (l->Name().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return CadLayerRef(l);
    // An unknown name is not an error here, unlike a bad index; Add and LayerName rely on the
    // empty reference.
    return CadLayerRef();
}

CadLayerRef CCadLayers::Add(const QString &name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                            const QVariant &a4)
{
    // An existing layer comes back as it is, and the attributes passed in are ignored. Since the
    // lookup disregards case and outer blanks, adding "pannelli" next to "Pannelli " creates
    // nothing.
    if (CadLayerRef existing = Item(name))
        return existing;
    std::shared_ptr<CCadLayer> l(new CCadLayer(m_drawing, name));
    l->m_attributes = {a1, a2, a3, a4};
    m_layers.push_back(l);
    return CadLayerRef(l);
}

// ---- CCadBlock(s) -----------------------------------------------------

CCadBlock::CCadBlock(std::weak_ptr<CCadDrawing> drawing, QString name, const CCadPoint &base)
    : m_name(std::move(name)), m_base(base), m_graphics(std::make_shared<CCadGraphics>(std::move(drawing)))
{
}

// Measures the graphics again only when their version differs from the one stored with the box. A
// change that does not alter the version would leave a stale box here.
CCadBox CCadBlock::ContentBox() const
{
    if (m_boxVersion != m_graphics->Version()) {
        m_box = m_graphics->BoundingBox();
        m_boxVersion = m_graphics->Version();
    }
    return m_box;
}

CadBlockRef CCadBlocks::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw CadError(kBadIndex, QStringLiteral("ZolvaCad"), QStringLiteral("Invalid index"),
                       QStringLiteral("No block at index %1").arg(index));
    return CadBlockRef(m_blocks[size_t(index)]);
}

// Block names are compared without regard to case, but blanks count, unlike in the layer lookup.
// An unknown name gives an empty reference, which lets Add test for duplicates; Item(name) throws
// instead.
CadBlockRef CCadBlocks::Find(const QString &name) const
{
    for (const auto &b : m_blocks)
        if (b->Name().compare(name, Qt::CaseInsensitive) == 0)
            return CadBlockRef(b);
    return CadBlockRef();
}

CadBlockRef CCadBlocks::Item(const QString &name) const
{
    if (CadBlockRef b = Find(name))
        return b;
    throw CadError(kBadIndex, QStringLiteral("ZolvaCad"), QStringLiteral("Block not found"),
                   QStringLiteral("The drawing defines no block %1").arg(name));
}

CadBlockRef CCadBlocks::Add(const QString &name, const CadGraphicRef &group, const CCadPoint *base, bool, bool)
{
    // Both checks come before any graphic is moved, so a refused name leaves the group intact.
    if (name.trimmed().isEmpty())
        throw CadError(kInvalidArgument, QStringLiteral("ZolvaCad"), QStringLiteral("Empty block name"));
    if (Find(name))
        throw CadError(kInvalidArgument, QStringLiteral("ZolvaCad"), QStringLiteral("Block exists"),
                       QStringLiteral("The drawing defines the block %1 already").arg(name));
    CCadPoint at;
    if (base) {
        at = *base;
    } else if (group) {
        // Without a base point the block is anchored at the centre of its content: a box from (0,
        // 0) to (100, 40) gives (50, 20, 0). This must be measured before the loop below empties
        // the group.
        const CCadBox box = group->BoundingBox();
        at = {box.CentreX(), box.CentreY(), 0.0};
    }
    std::shared_ptr<CCadBlock> b(new CCadBlock(m_drawing, name, at));
    if (group && group->Kind() == CadKind::Group) {
        CCadGraphics &from = group->Graphics();
        // Each removal shifts the rest down, so taking index 0 until none is left moves every
        // member and keeps their order.
        while (from.Count() > 0) {
            CadGraphicRef g = from.Remove(0);
            b->Graphics().AddGraphic(g);
        }
    } else if (group) {
        b->Graphics().AddGraphic(group);
    }
    m_blocks.push_back(b);
    return CadBlockRef(b);
}

// ---- CCadSelection ----------------------------------------------------

void CCadSelection::add(const std::shared_ptr<CCadGraphic> &g) { m_items.push_back(g); }

// Also drops entries whose graphic no longer exists, so the list is tidied on the way.
void CCadSelection::remove(const CCadGraphic *g)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [g](const std::weak_ptr<CCadGraphic> &w) {
                                     const auto p = w.lock();
                                     return !p || p.get() == g;
                                 }),
                  m_items.end());
}

CadGraphicRef CCadSelection::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw CadError(kBadIndex, QStringLiteral("ZolvaCad"), QStringLiteral("Invalid index"),
                       QStringLiteral("No selected graphic at index %1").arg(index));
    // A valid index can still give an empty reference when the graphic has been destroyed since it
    // was selected.
    return CadGraphicRef(m_items[size_t(index)].lock());
}

CCadBox CCadSelection::BoundingBox() const
{
    CCadBox box;
    for (const auto &w : m_items)
        if (const auto g = w.lock())
            box.Add(g->BoundingBox());
    return box;
}

void CCadSelection::Clear()
{
    // The copy is needed because the list is emptied before the selected flags of the surviving
    // graphics are reset.
    const auto items = m_items;
    m_items.clear();
    for (const auto &w : items)
        if (const auto g = w.lock())
            g->m_selected = false;
}

CadGraphicRef CCadSelection::Group(const QString &name)
{
    const auto d = m_drawing.lock();
    if (!d)
        throw CadError::Pointer(QStringLiteral("The selection's drawing is closed"));
    // Copied before Clear, which would otherwise leave nothing to group. The members end up
    // deselected, and the new group is not selected either.
    const auto items = m_items;
    Clear();
    CadGraphicRef group = d->Graphics().AddGroup();
    group->name = name;
    // Members enter the group in the order they were selected.
    for (const auto &w : items)
        if (const auto g = w.lock())
            group->Graphics().AddGraphic(CadGraphicRef(g));
    return group;
}

void CCadSelection::Transform(const CCadMatrix &matrix)
{
    // Works on a copy, so the loop stays valid even if the selection changes while a graphic is
    // being transformed.
    const auto items = m_items;
    for (const auto &w : items)
        if (const auto g = w.lock())
            g->Transform(matrix);
}

void CCadSelection::Move(double dx, double dy, double dz)
{
    const auto items = m_items;
    for (const auto &w : items)
        if (const auto g = w.lock())
            g->Move(dx, dy, dz);
}

// ---- CCadDrawing ------------------------------------------------------

std::shared_ptr<CCadDrawing> CCadDrawing::Create(const QString &fullName)
{
    // The drawing must be owned by a shared_ptr before its parts are built, because they take
    // their back reference from it; the constructor alone could not supply one.
    std::shared_ptr<CCadDrawing> d(new CCadDrawing());
    d->m_fullName = fullName;
    d->m_graphics = std::make_shared<CCadGraphics>(d);
    d->m_layers.reset(new CCadLayers(d));
    d->m_blocks.reset(new CCadBlocks(d));
    d->m_selection.reset(new CCadSelection(d));
    // Needs m_layers in place, and gives every new drawing the layer "0" from the start.
    d->m_layers->Add(QStringLiteral("0"));
    return d;
}

CCadDrawing::~CCadDrawing() = default;

// Returns the layer's stored spelling, not the one asked for: "PANNELLI" may give "Pannelli ". An
// unknown layer gives a null string.
QString CCadDrawing::LayerName(const QString &name) const
{
    const CadLayerRef l = m_layers->Item(name);
    return l ? l->Name() : QString();
}

void CCadDrawing::Close()
{
    if (onClose) {
        // The callback may release the last share of this drawing and destroy it together with
        // onClose, so a local copy is run and no member is touched afterwards. With onClose
        // already cleared, a second Close does nothing.
        auto callback = onClose;
        onClose = nullptr;
        callback(*this);
    }
}

void CCadDrawing::SaveAs(const QString &path, bool insertedBlocksOnly)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("tcw")) {
        // The native format is written whole; insertedBlocksOnly matters only for the DXF writer.
        WriteNativeDrawing(*this, path);
    } else if (suffix == QLatin1String("dxf")) {
        WriteDxf(*this, path, insertedBlocksOnly);
    } else if (suffix == QLatin1String("dwg")) {
        // A ".dwg" name is written as DXF under the name from DxfNameOf, the same mapping Open
        // uses, so the drawing can be opened again by its ".dwg" name.
        WriteDxf(*this, DxfNameOf(path), insertedBlocksOnly);
    } else {
        throw CadError(kInvalidArgument, QStringLiteral("ZolvaCad"), QStringLiteral("Unknown drawing format"), path);
    }
}

} // namespace zolva::cad
