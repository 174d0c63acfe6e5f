#pragma once

// The graphics of a CAD drawing and the collections that hold them (the
// drawing's own, a group's children, a block definition's content).
// Coordinates are millimetres, y upwards, z 0 unless stated.
//
// A graphic is one of the kinds below. Lines, polylines, dimensions and
// leaders keep their defining vertices; a circle, arc or ellipse its centre
// and radii; a text its anchor, height and rotation with the text in its
// "Info" property; a block insertion the block's name and the affine map
// from the block's coordinates to the drawing's; a group its children.
// Every graphic has an id unique in its drawing, a layer (by name) and the
// properties of its kind (CadProperties.h).
//
// Mechanics the routines rely on: Duplicate puts the copy right after the
// original in the same collection; Explode replaces a block insertion or a
// group by its pieces, which join the drawing's own graphics; Scale without
// a base point scales about the centre of the graphic's bounding box; the
// flag reset, the parameterless operation and the block-reference operation
// do nothing.

#include "drawings/cad/CadError.h"
#include "drawings/cad/CadProperties.h"

#include <QString>
#include <QTransform>

#include <array>
#include <memory>
#include <vector>

namespace zolva::cad {

class CCadDrawing;
class CCadGraphics;

struct CCadPoint {
    double x = 0.0, y = 0.0, z = 0.0;
};

// Extents: the first corner is the upper (largest x and y), the second the
// lower. An empty box has both corners at 0.
struct CCadBox {
    CCadPoint first, second;
    bool empty = true;

    void Add(double x, double y);
    void Add(const CCadBox &other);
    double Width() const { return first.x - second.x; }
    double Height() const { return first.y - second.y; }
    double CentreX() const { return (first.x + second.x) * 0.5; }
    double CentreY() const { return (first.y + second.y) * 0.5; }
};

struct CCadVertex {
    double x = 0.0, y = 0.0, z = 0.0;
    std::array<bool, 6> flags{};
};

// A 4 x 4 transformation, row by row, applied to row vectors (x, y, z, 1):
// the translation is the fourth row.
class CCadMatrix {
public:
    CCadMatrix(); // identity
    double Get(int row, int column) const { return m_m[size_t(row * 4 + column)]; }
    void Set(int row, int column, double value) { m_m[size_t(row * 4 + column)] = value; }
    void SetRow(int row, double a, double b, double c, double d);
    // The map in the drawing's x-y plane.
    QTransform ToTransform() const;

private:
    std::array<double, 16> m_m;
};

enum class CadKind : int {
    Group = 0,
    Line = 1,
    Polyline = 2,
    Circle = 3,
    Arc = 4,
    Ellipse = 5,
    Text = 6, // the type code the routines test for texts
    Point = 7,
    Insert = 8,
    Solid = 9,
    Dimension = 11, // "TCW25DimLin"
    Leader = 12,    // "TCW25DimLead"
    DoubleLine = 13, // "TCW25DblLine"
    EllipseInBox = 16,   // the two-point shape of kind 3
    CrossedRectangle = 17, // the two-point shape of kind 13
    RoundedRectangle = 18, // the two-point-and-value shape of kind 8
};

class CCadGraphic : public std::enable_shared_from_this<CCadGraphic> {
public:
    static std::shared_ptr<CCadGraphic> Create(CadKind kind);
    ~CCadGraphic();
    CCadGraphic(const CCadGraphic &) = delete;
    CCadGraphic &operator=(const CCadGraphic &) = delete;

    long ID() const { return m_id; }
    int Type() const { return int(m_kind); }
    CadKind Kind() const { return m_kind; }

    CCadProperties &Properties() { return m_props; }
    const CCadProperties &Properties() const { return m_props; }
    // The children (of a group; empty for the other kinds).
    CCadGraphics &Graphics();
    const CCadGraphics *Children() const { return m_children.get(); }

    // The layer's name; setting it on a graphic of a drawing takes the
    // drawing's spelling of the name (case-blind) and throws when the drawing
    // has no such layer.
    const QString &Layer() const { return m_layer; }
    void SetLayer(const QString &name);

    std::vector<CCadVertex> &Vertices() { return m_vertices; }
    const std::vector<CCadVertex> &Vertices() const { return m_vertices; }
    void AddVertex(double x, double y, double z, bool f1 = false, bool f2 = false, bool f3 = false, bool f4 = false,
                   bool f5 = false, bool f6 = false);

    CCadBox BoundingBox() const;
    void Move(double dx, double dy, double dz = 0.0);
    void Scale(double sx, double sy, double sz);
    void Scale(double sx, double sy, double sz, const CCadPoint &base);
    void Transform(const CCadMatrix &matrix);
    void Transform(const QTransform &map);
    // A copy (new id) placed right after this graphic in its collection.
    CadRef<CCadGraphic> Duplicate();
    // Takes the graphic out of its collection and the selection.
    void Delete();
    // The pieces of a block insertion or a group, now graphics of the
    // drawing; the graphic itself is gone. Other kinds give no pieces.
    std::vector<CadRef<CCadGraphic>> Explode();
    void Select();
    void Deselect();
    bool IsSelected() const { return m_selected; }
    // The insertion point, the anchor, the centre or the first vertex.
    CCadPoint ReferencePoint() const;
    void ResetFlag(bool) {}
    void Regenerate() {}
    void ApplyBlockReference() {}

    CCadGraphics *Owner() const { return m_owner; }
    std::shared_ptr<CCadDrawing> Drawing() const { return m_drawing.lock(); }

    // ---- geometry of the kinds ---------------------------------------
    bool closed = false;        // polyline
    double radius = 0.0;        // circle, arc
    double ratio = 1.0;         // ellipse: minor / major
    CCadPoint major{1.0, 0.0};  // ellipse: major half axis
    double textHeight = 2.5;    // text
    double rotation = 0.0;      // text, radians
    int justify = 0;            // text: 0 left, 1 centre, 2 right (baseline)
    double widthFactor = 1.0;   // text
    QString blockName;          // insertion
    QTransform map;             // insertion: block coordinates -> drawing
    double scaleZ = 1.0;        // insertion: the sixth insertion value
    QString regenMethod;        // "TCW25DimLin", "TCW25DimLead", "TCW25DblLine"
    long regenType = 0;
    QString name;               // group name
    double shapeValue = 0.0;    // rounded rectangle: the corner radius

    // Angles of an arc or ellipse, radians (the "M_StartAngle" and
    // "M_FinishAngle" properties).
    double StartAngle() const;
    double FinishAngle() const;
    void SetAngles(double start, double finish);
    // The text of a text or the override of a dimension ("Info").
    QString Text() const;

    void OnPropertyChanged(int id) { (void)id; touch(); }
    // The id a drawing file stored (the file readers).
    void RestoreId(long id) { m_id = id; }

private:
    friend class CCadGraphics;
    friend class CCadDrawing;
    friend class CCadSelection;
    explicit CCadGraphic(CadKind kind);
    std::shared_ptr<CCadGraphic> clone(const std::shared_ptr<CCadDrawing> &drawing) const;
    void attach(const std::shared_ptr<CCadDrawing> &drawing);
    void touch();

    long m_id = 0;
    CadKind m_kind;
    QString m_layer;
    std::vector<CCadVertex> m_vertices;
    CCadProperties m_props;
    std::shared_ptr<CCadGraphics> m_children;
    bool m_selected = false;
    CCadGraphics *m_owner = nullptr;
    std::weak_ptr<CCadDrawing> m_drawing;
};

using CadGraphicRef = CadRef<CCadGraphic>;

class CCadGraphics {
public:
    CCadGraphics(std::weak_ptr<CCadDrawing> drawing, CCadGraphic *parent = nullptr);
    ~CCadGraphics();
    CCadGraphics(const CCadGraphics &) = delete;
    CCadGraphics &operator=(const CCadGraphics &) = delete;

    int Count() const { return int(m_items.size()); }
    CadGraphicRef Item(int index) const;
    // Takes the graphic out (it keeps its drawing); throws for a bad index or id.
    CadGraphicRef Remove(int index);
    CadGraphicRef RemoveById(long id);
    void Clear();

    // An empty group (the add with every optional argument missing).
    CadGraphicRef AddGroup();
    // A graphic regenerated by the named method ("TCW25DimLin" a linear
    // dimension, "TCW25DimLead" a leader, "TCW25DblLine" a double line).
    CadGraphicRef AddRegenerated(const QString &method, long type = 0);
    // Moves an existing graphic here (out of the collection it was in).
    CadGraphicRef AddGraphic(const CadGraphicRef &graphic);
    CadGraphicRef AddLineSingle(double x1, double y1, double z1, double x2, double y2, double z2,
                                const QString &layer = QString());
    CadGraphicRef AddPolyline(const std::vector<CCadPoint> &points, bool closed, const QString &layer = QString());
    // A closed rectangle by two opposite corners.
    CadGraphicRef AddRectangle(double x1, double y1, double x2, double y2, const QString &layer = QString());
    CadGraphicRef AddCircle(double cx, double cy, double radius, const QString &layer = QString());
    CadGraphicRef AddArc(double cx, double cy, double radius, double start, double finish,
                         const QString &layer = QString());
    CadGraphicRef AddEllipse(double cx, double cy, double majorX, double majorY, double ratio, double start,
                             double finish, const QString &layer = QString());
    CadGraphicRef AddText(const QString &text, double x, double y, double z, double height, double rotation = 0.0,
                          int justify = 0, const QString &layer = QString());
    CadGraphicRef AddPoint(double x, double y, double z, const QString &layer = QString());
    CadGraphicRef AddSolid(const std::array<CCadPoint, 4> &corners, const QString &layer = QString());
    // The two-point shapes (3 and 13) and the two-point-and-value shape (8).
    CadGraphicRef AddShape(CadKind kind, double x1, double y1, double x2, double y2, double value,
                           const QString &layer = QString());
    // Inserts the block of that name (the drawing must define it) at
    // (x, y, z) with scales (sx, sy, sz) and a rotation in radians.
    CadGraphicRef AddBlockInsert(const QString &block, double x, double y, double z, double sx, double sy, double sz,
                                 double rotation, const QString &layer = QString());

    CCadBox BoundingBox() const;
    void ClearSelection();

    const std::vector<std::shared_ptr<CCadGraphic>> &Items() const { return m_items; }
    std::shared_ptr<CCadDrawing> Drawing() const { return m_drawing.lock(); }
    CCadGraphic *Parent() const { return m_parent; }
    // Counts every change of the collection and of its graphics.
    unsigned Version() const { return m_version; }
    void Touch();

private:
    friend class CCadGraphic;
    friend class CCadDrawing;
    CadGraphicRef adopt(std::shared_ptr<CCadGraphic> graphic, const QString &layer, int at = -1);
    void detach(CCadGraphic *graphic);
    int indexOf(const CCadGraphic *graphic) const;

    std::vector<std::shared_ptr<CCadGraphic>> m_items;
    std::weak_ptr<CCadDrawing> m_drawing;
    CCadGraphic *m_parent;
    unsigned m_version = 0;
};

using CadGraphicsRef = CadRef<CCadGraphics>;

} // namespace zolva::cad
