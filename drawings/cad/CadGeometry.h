#pragma once

// What a CAD graphic looks like: its strokes, arcs, texts and fills in
// drawing coordinates, worked out once here for the painter, the extents
// and the DXF writer.
//
// A linear dimension ("TCW25DimLin") is read from its six vertices: it
// measures between vertices 2 and 3 and its line passes through vertex 4;
// it is aligned with the two points when vertex 4's z is 1.0, along x when
// vertex 4 has vertex 3's x, and along y otherwise. Its text is "Info" when
// that is set (a single U+FFFF keeps the measure), else "$DIMPREFIX" and
// the measure times "$DIMLFAC" with no decimals. A leader ("TCW25DimLead")
// has its arrow at vertex 3 (the first point its routine was given) and its
// text ("Info") at vertex 2.

#include "drawings/cad/CadGraphic.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <vector>

namespace zolva::cad {

struct CadStroke {
    QPolygonF points;
    bool closed = false;
};

// An elliptical arc: centre, half axes, rotation of the first axis and the
// parameter range, all angles in radians (a full ellipse spans 2 pi).
struct CadArc {
    QPointF centre;
    double rx = 0.0, ry = 0.0;
    double rotation = 0.0;
    double start = 0.0, span = 0.0;
};

struct CadTextRun {
    QPointF anchor;
    double height = 0.0;
    double angle = 0.0; // radians
    QString text;
    int justify = 0;    // 0 left, 1 centre, 2 right
    double widthFactor = 1.0;
};

struct CadFill {
    QPolygonF polygon;
    QString pattern; // "SOLID", or a hatch name
    double scale = 1.0;
};

struct CadPrimitives {
    std::vector<CadStroke> strokes;
    std::vector<CadArc> arcs;
    std::vector<CadTextRun> texts;
    std::vector<CadFill> fills;
    std::vector<QPolygonF> arrows; // filled arrow heads
};

// The primitives of one graphic mapped by `map`; a block insertion and a
// group give none (their content is walked by the caller).
void AppendPrimitives(const CCadGraphic &graphic, CadPrimitives &out, const QTransform &map = QTransform());

struct CadDimension {
    enum Orientation { AlongX, AlongY, Aligned };
    Orientation orientation = AlongX;
    QPointF measured1, measured2; // vertices 2 and 3
    QPointF line1, line2;         // the dimension line's ends
    QPointF textAnchor;           // middle of the text's baseline
    double textAngle = 0.0;       // radians
    double textHeight = 2.5;
    double arrowSize = 2.5;
    double measure = 0.0;
    QString text;
};
// False for a graphic that is not a complete linear dimension.
bool DescribeDimension(const CCadGraphic &graphic, CadDimension &out);

struct CadLeader {
    QPointF tip, end;
    QString text;
    double textHeight = 2.5;
    double arrowSize = 2.5;
};
bool DescribeLeader(const CCadGraphic &graphic, CadLeader &out);

// The width a text of that height takes (Arial, the average advance).
double EstimateTextWidth(const QString &text, double height);
// The extents of primitives.
CCadBox BoxOf(const CadPrimitives &primitives);

} // namespace zolva::cad
