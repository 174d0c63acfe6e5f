/*
 * Holds the window size, centre and scale of a view and turns them into the map between drawing
 * and window. The camera changes the view's centre and scale directly, and DeviceTransform works
 * the map out anew at each call. ZoomToExtents uses the window size, so that has to be set first.
 */
#include "drawings/cad/CadView.h"

#include <algorithm>
#include <cmath>

namespace zolva::cad {

void CCadCamera::Apply()
{
    const CCadPoint &eye = m_points[0], &up = m_points[1], &target = m_points[2];
    m_plan = eye.x == target.x && eye.y == target.y && eye.z > target.z && up.x == 0.0 && up.y > 0.0;
}

void CCadCamera::Zoom(double factor)
{
    if (factor > 0.0)
        m_view.m_scale /= factor;
}

void CCadCamera::Pan(double p, double q)
{
    m_view.m_cy += p;
    m_view.m_cx += q;
}

CCadView::CCadView(CadDrawingRef drawing) : m_drawing(std::move(drawing)) {}

void CCadView::ResetDisplaySettings(int, bool, bool, bool, bool, double, double) {}

void CCadView::ZoomToExtents()
{
    const CCadBox box = m_drawing->Graphics().BoundingBox();
    if (box.empty || m_width <= 0 || m_height <= 0) {
        m_cx = m_cy = 0.0;
        m_scale = 1.0;
        return;
    }
    m_cx = box.CentreX();
    m_cy = box.CentreY();
    const double w = std::max(box.Width(), 1e-6), h = std::max(box.Height(), 1e-6);
    // A box of 400 by 100 in a window of 800 by 600 gives min(2, 6) * 0.95 = 1.9 pixels per unit.
    m_scale = std::min(m_width / w, m_height / h) * 0.95; // a margin of 2.5 % each side
}

QTransform CCadView::DeviceTransform() const
{
    return QTransform::fromTranslate(-m_cx, -m_cy) * QTransform::fromScale(m_scale, -m_scale) *
           QTransform::fromTranslate(m_width / 2.0, m_height / 2.0);
}

QPointF CCadView::WindowToDrawing(double x, double y) const
{
    // The inverse of DeviceTransform, so the two must change together.
    return QPointF(m_cx + (x - m_width / 2.0) / m_scale, m_cy - (y - m_height / 2.0) / m_scale);
}

void CCadView::Refresh()
{
    if (onRefresh)
        onRefresh();
}

void CCadView::Close()
{
    m_closed = true;
    // Dropping the callback makes a later Refresh do nothing.
    onRefresh = nullptr;
}

} // namespace zolva::cad
