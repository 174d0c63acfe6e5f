#include "platform/GXCadControl.h"

#include <QPainter>

namespace zolva::platform {

void CGXCadControl::Draw(QPainter &painter, const QRectF &rect, int, int, const CGridStyle &style,
                         const CGridDrawContext &ctx)
{
    DrawBackground(painter, rect, style, ctx);
    if (IsTooSmall(rect, ctx) || !m_renderer)
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    m_renderer(painter, style.GetValue(), rect);
    painter.restore();
}

} // namespace zolva::platform
