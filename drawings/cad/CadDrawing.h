#pragma once

// A CAD drawing: its graphics, layers, block definitions, properties
// ("TileMode" and the dimension style), selection and file name. Layers and
// blocks are found by name without regard to case and keep the spelling
// they were made with. A drawing is read from and written to a file by its
// name's extension: ".tcw" our own drawing file, ".dxf" DXF, and a ".dwg"
// name stands for the ".dxf" file of the same base name (DWG itself is not
// read or written here).

#include "drawings/cad/CadGraphic.h"

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace zolva::cad {

class CCadDrawing;
class CCadView;

class CCadLayer {
public:
    const QString &Name() const { return m_name; }
    // 0 hidden, anything else shown.
    std::int16_t Visible() const { return m_visible; }
    void SetVisible(std::int16_t visible);
    // The four attributes a layer copies from another: colour (an ACI number,
    // 7 the foreground), line type name, line weight (mm, -3 default) and
    // plot flag.
    QVariant Attribute(int i) const { return m_attributes[size_t(i)]; }
    void SetAttribute(int i, const QVariant &value) { m_attributes[size_t(i)] = value; }
    int Colour() const { return m_attributes[0].toInt(); }
    QString LineType() const { return m_attributes[1].toString(); }

    // Graphics on this layer, added to the drawing's graphics.
    CadGraphicRef AddLine(double x1, double y1, double z1, double x2, double y2, double z2);
    CadGraphicRef AddLineSingle(double x1, double y1, double z1, double x2, double y2, double z2)
    {
        return AddLine(x1, y1, z1, x2, y2, z2);
    }
    CadGraphicRef AddRectangle(double x1, double y1, double z1, double x2, double y2, double z2);
    // A text at (x, y, z) of the height; a: rotation in degrees, b: width
    // factor (0 is 1), c: not used, d: 0 left, 1 centre, 2 right.
    CadGraphicRef AddText(const QString &text, double x, double y, double z, double height, double a = 0.0,
                          double b = 0.0, double c = 0.0, long d = 0);
    // Shape 3: an ellipse in the box of the two points; shape 13: the box
    // with its diagonals; shape 8: the box with corners rounded by `value`.
    CadGraphicRef AddShape3(double x1, double y1, double x2, double y2);
    CadGraphicRef AddShape13(double x1, double y1, double x2, double y2);
    CadGraphicRef AddShape8(double x1, double y1, double x2, double y2, double value);

private:
    friend class CCadLayers;
    CCadLayer(std::weak_ptr<CCadDrawing> drawing, QString name);
    CCadGraphics &graphics() const;

    std::weak_ptr<CCadDrawing> m_drawing;
    QString m_name;
    std::int16_t m_visible = 1;
    std::array<QVariant, 4> m_attributes;
};

using CadLayerRef = CadRef<CCadLayer>;

class CCadLayers {
public:
    int Count() const { return int(m_layers.size()); }
    CadLayerRef Item(int index) const; // throws for a bad index
    // The layer of that name (case-blind), or an empty reference.
    CadLayerRef Item(const QString &name) const;
    // A new layer with these attributes (an existing one of that name is
    // answered as it is).
    CadLayerRef Add(const QString &name, const QVariant &a1 = QVariant(std::int32_t(7)),
                    const QVariant &a2 = QVariant(QStringLiteral("CONTINUOUS")),
                    const QVariant &a3 = QVariant(-3.0), const QVariant &a4 = QVariant(std::int32_t(1)));
    const std::vector<std::shared_ptr<CCadLayer>> &Items() const { return m_layers; }

private:
    friend class CCadDrawing;
    explicit CCadLayers(std::weak_ptr<CCadDrawing> drawing) : m_drawing(std::move(drawing)) {}
    std::weak_ptr<CCadDrawing> m_drawing;
    std::vector<std::shared_ptr<CCadLayer>> m_layers;
};

class CCadBlock {
public:
    const QString &Name() const { return m_name; }
    const CCadPoint &BasePoint() const { return m_base; }
    CCadGraphics &Graphics() { return *m_graphics; }
    const CCadGraphics &Graphics() const { return *m_graphics; }
    std::shared_ptr<CCadGraphics> SharedGraphics() const { return m_graphics; }
    // The extents of the content in block coordinates (kept until it changes).
    CCadBox ContentBox() const;

private:
    friend class CCadBlocks;
    friend class CCadDrawing;
    CCadBlock(std::weak_ptr<CCadDrawing> drawing, QString name, const CCadPoint &base);
    QString m_name;
    CCadPoint m_base;
    std::shared_ptr<CCadGraphics> m_graphics;
    mutable CCadBox m_box;
    mutable unsigned m_boxVersion = ~0u;
};

using CadBlockRef = CadRef<CCadBlock>;

class CCadBlocks {
public:
    int Count() const { return int(m_blocks.size()); }
    CadBlockRef Item(int index) const;
    // Throws a CAD error for a name the drawing does not define.
    CadBlockRef Item(const QString &name) const;
    CadBlockRef Find(const QString &name) const;
    // A block of the content of `group` (its children move into the
    // block; the group stays, empty). Without a base point the base is the
    // centre of the content's extents. The two flags are not used.
    CadBlockRef Add(const QString &name, const CadGraphicRef &group, const CCadPoint *base = nullptr,
                    bool flag1 = false, bool flag2 = false);
    const std::vector<std::shared_ptr<CCadBlock>> &Items() const { return m_blocks; }

private:
    friend class CCadDrawing;
    explicit CCadBlocks(std::weak_ptr<CCadDrawing> drawing) : m_drawing(std::move(drawing)) {}
    std::weak_ptr<CCadDrawing> m_drawing;
    std::vector<std::shared_ptr<CCadBlock>> m_blocks;
};

class CCadSelection {
public:
    int Count() const { return int(m_items.size()); }
    CadGraphicRef Item(int index) const;
    CCadBox BoundingBox() const;
    void Clear();
    // Groups the selected graphics into one group graphic named `name`,
    // added to the drawing's graphics; the selection is emptied.
    CadGraphicRef Group(const QString &name);
    // Applies the transformation to every selected graphic, in order.
    void Transform(const CCadMatrix &matrix);
    void Move(double dx, double dy, double dz = 0.0);

private:
    friend class CCadGraphic;
    friend class CCadDrawing;
    explicit CCadSelection(std::weak_ptr<CCadDrawing> drawing) : m_drawing(std::move(drawing)) {}
    void add(const std::shared_ptr<CCadGraphic> &g);
    void remove(const CCadGraphic *g);
    std::weak_ptr<CCadDrawing> m_drawing;
    std::vector<std::weak_ptr<CCadGraphic>> m_items;
};

class CCadDrawing : public std::enable_shared_from_this<CCadDrawing> {
public:
    static std::shared_ptr<CCadDrawing> Create(const QString &fullName = QString());
    ~CCadDrawing();
    CCadDrawing(const CCadDrawing &) = delete;
    CCadDrawing &operator=(const CCadDrawing &) = delete;

    const QString &FullName() const { return m_fullName; }
    void SetFullName(const QString &name) { m_fullName = name; }
    // Takes the drawing out of the application's drawings (no saving).
    void Close();
    // Writes the drawing; the extension chooses the format (".tcw", ".dxf",
    // ".dwg" written as the ".dxf" of the same base name).
    // insertedBlocksOnly: a DXF file defines the blocks the drawing inserts, no others.
    void SaveAs(const QString &path, bool insertedBlocksOnly = false);

    CCadGraphics &Graphics() { return *m_graphics; }
    CadGraphicsRef GraphicsRef() { return CadGraphicsRef(m_graphics); }
    CCadLayers &Layers() { return *m_layers; }
    CadRef<CCadLayers> LayersRef() { return CadRef<CCadLayers>(m_layers); }
    CCadBlocks &Blocks() { return *m_blocks; }
    CadRef<CCadBlocks> BlocksRef() { return CadRef<CCadBlocks>(m_blocks); }
    CCadProperties &Properties() { return m_props; }
    CCadSelection &Selection() { return *m_selection; }
    CCadMatrix NewMatrix() const { return CCadMatrix(); }

    // The layer new graphics of the drawing's own collection take ("0").
    const QString &CurrentLayer() const { return m_currentLayer; }
    // The drawing's spelling of a layer name, empty when it has none.
    QString LayerName(const QString &name) const;
    long NextId() { return ++m_lastId; }
    long LastId() const { return m_lastId; }
    void SetLastId(long id) { m_lastId = id; }

    // Names of entities a file read left out (the reader logs them too).
    std::vector<QString> skippedEntities;

    // Called by CCadDrawings when the drawing is closed.
    std::function<void(CCadDrawing &)> onClose;

private:
    CCadDrawing() = default;
    QString m_fullName;
    std::shared_ptr<CCadGraphics> m_graphics;
    std::shared_ptr<CCadLayers> m_layers;
    std::shared_ptr<CCadBlocks> m_blocks;
    std::shared_ptr<CCadSelection> m_selection;
    CCadProperties m_props{CCadProperties::Schema::Drawing};
    QString m_currentLayer = QStringLiteral("0");
    long m_lastId = 0;
};

using CadDrawingRef = CadRef<CCadDrawing>;

} // namespace zolva::cad
