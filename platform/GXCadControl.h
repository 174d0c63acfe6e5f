#pragma once

// The CAD drawing cell (control id 59151): the cell's value is a drawing
// file, drawn into the cell by the renderer the report gives (the main
// window's production drawing service).

#include "platform/GXControl.h"

#include <functional>

namespace zolva::platform {

class CGXCadControl : public CGXStatic {
public:
    // (painter, drawing file, cell rectangle in device units)
    using Renderer = std::function<void(QPainter &, const QString &, const QRectF &)>;

    CGXCadControl(CCoreGrid *grid, Renderer renderer) : CGXStatic(grid), m_renderer(std::move(renderer)) {}
    void Draw(QPainter &painter, const QRectF &rect, int row, int col, const CGridStyle &style,
              const CGridDrawContext &ctx) override;

private:
    Renderer m_renderer;
};

} // namespace zolva::platform
