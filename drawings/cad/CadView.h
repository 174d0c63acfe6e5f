#pragma once

// A CAD view of a drawing: a window's size in pixels and a camera that
// looks at the drawing's x-y plane. The plan view puts the camera's three
// points at (0, 0, 1), (0, 1, 0) and (0, 0, 0); zooming to the extents fits
// the drawing into the window with a small margin; Zoom(f) shows f times
// the width it showed (f below 1 magnifies); Pan(p, q) moves the camera p
// along the drawing's y and q along its x. CCadRenderer paints through it.

#include "drawings/cad/CadDrawing.h"

#include <QPointF>
#include <QTransform>

#include <array>
#include <functional>

namespace zolva::cad {

class CCadView;

class CCadCamera {
public:
    CCadPoint &Point(int i) { return m_points[size_t(i)]; }
    // Applies the three points; a plan view keeps the current centre and scale.
    void Apply();
    void Zoom(double factor);
    void Pan(double p, double q);
    bool IsPlanView() const { return m_plan; }

private:
    friend class CCadView;
    explicit CCadCamera(CCadView &view) : m_view(view) {}
    CCadView &m_view;
    std::array<CCadPoint, 3> m_points{CCadPoint{0, 0, 1}, CCadPoint{0, 1, 0}, CCadPoint{0, 0, 0}};
    bool m_plan = true;
};

class CCadView {
public:
    explicit CCadView(CadDrawingRef drawing);

    const CadDrawingRef &Drawing() const { return m_drawing; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    void SetWidth(double w) { m_width = w; }
    void SetHeight(double h) { m_height = h; }

    // The display settings the view resets before a resize: one integer,
    // four switches and two doubles. They change nothing drawn.
    void ResetDisplaySettings(int value, bool s1, bool s2, bool s3, bool s4, double d1, double d2);

    CCadCamera &Camera() { return m_camera; }
    void ZoomToExtents();
    // The drawing coordinates (U, V) of a point of the window (pixels, y down).
    QPointF WindowToDrawing(double x, double y) const;
    // The map from drawing coordinates to the window's pixels.
    QTransform DeviceTransform() const;
    QPointF Centre() const { return QPointF(m_cx, m_cy); }
    double Scale() const { return m_scale; }

    // Asks the window to repaint (the window sets what that does).
    void Refresh();
    std::function<void()> onRefresh;
    void Close();
    bool IsClosed() const { return m_closed; }

private:
    friend class CCadCamera;
    CadDrawingRef m_drawing;
    CCadCamera m_camera{*this};
    double m_width = 800.0, m_height = 600.0;
    double m_cx = 0.0, m_cy = 0.0;
    double m_scale = 1.0; // pixels per drawing unit
    bool m_closed = false;
};

using CadViewRef = CadRef<CCadView>;

} // namespace zolva::cad
