#pragma once

// The unit drawing cell (control id 59145): the report that owns the grid
// draws the unit drawing named by the cell (its DrawUnitDrawingCell) into
// the cell's text rectangle.

#include "platform/GXControl.h"

#include <functional>

namespace zolva::platform {

class CGXDrawingControl : public CGXStatic {
public:
    // (painter, text rectangle in device units, row, column)
    using Renderer = std::function<void(QPainter &, const QRectF &, int, int)>;

    CGXDrawingControl(CCoreGrid *grid, Renderer renderer) : CGXStatic(grid), m_renderer(std::move(renderer)) {}
    void Draw(QPainter &painter, const QRectF &rect, int row, int col, const CGridStyle &style,
              const CGridDrawContext &ctx) override;

private:
    Renderer m_renderer;
};

} // namespace zolva::platform
