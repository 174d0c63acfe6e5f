#include "platform/GXDrawingControl.h"

#include <QPainter>

namespace zolva::platform {

void CGXDrawingControl::Draw(QPainter &painter, const QRectF &rect, int row, int col, const CGridStyle &style,
                             const CGridDrawContext &ctx)
{
    DrawBackground(painter, rect, style, ctx);
    if (IsTooSmall(rect, ctx) || !m_renderer)
        return;
    const QRectF text = TextRect(rect, ctx);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    m_renderer(painter, text, row, col);
    painter.restore();
}

} // namespace zolva::platform
