#pragma once

// Paints a CAD drawing with QPainter: the graphics of the visible layers,
// block insertions through their blocks (a block's graphics on layer "0"
// take the insertion's layer), dimensions and leaders as CadGeometry.h
// works them out. Pens: colour -3 is the foreground, -1 (or 256) the
// layer's colour, 1-255 the CAD colour numbers; width -3 is the default pen,
// the double -1.0 a hairline, a positive width millimetres of the drawing;
// "PENSTYLE" "DASHED" a dashed pen scaled by "PENSCALE". Fills by
// "BrushStyle" from one table (drawings/README.md).

#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/CadView.h"

#include <QColor>
#include <QRectF>
#include <QTransform>

class QPainter;

namespace zolva::cad {

struct CadPaintOptions {
    QColor foreground = Qt::black;
    QColor background = Qt::white;
    double defaultPenWidth = 1.0; // pixels
    bool fillBackground = true;
};

class CCadRenderer {
public:
    explicit CCadRenderer(CadPaintOptions options = CadPaintOptions()) : m_options(options) {}

    // Paints the drawing through the map from drawing to device coordinates.
    void Paint(QPainter &painter, CCadDrawing &drawing, const QTransform &toDevice) const;
    // Paints what the view shows, into the painter's device.
    void Paint(QPainter &painter, const CCadView &view) const;
    // The map that fits the extents into `target` (y up), with a margin in
    // pixels on every side.
    static QTransform FitTransform(const CCadBox &extents, const QRectF &target, double margin = 10.0);

    // The colour of a CAD colour number (1-255; 7 is the foreground).
    QColor ColourOf(int aci) const;

private:
    CadPaintOptions m_options;
};

} // namespace zolva::cad
