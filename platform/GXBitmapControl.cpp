#include "platform/GXBitmapControl.h"

#include <QPainter>

#include <utility>

namespace zolva::platform {

void CGXBitmapControl::Draw(QPainter &painter, const QRectF &rect, int, int, const CGridStyle &style,
                            const CGridDrawContext &ctx)
{
    DrawBackground(painter, rect, style, ctx);
    if (IsTooSmall(rect, ctx))
        return;
    QString name = style.GetValue();
    if (name.isEmpty())
        return;
    const bool natural = name.endsWith(QLatin1String("#N"));
    if (natural)
        name.chop(2);
    if (name != m_strFile && name == m_strOtherFile && m_otherDib.HasPalette()) {
        // Cells alternating between two pictures (a logo and a drawing on
        // every page) read each once.
        std::swap(m_dib, m_otherDib);
        std::swap(m_strFile, m_strOtherFile);
    } else if (name != m_strFile || !m_dib.HasPalette()) {
        std::swap(m_dib, m_otherDib);
        std::swap(m_strFile, m_strOtherFile);
        m_dib.Close();
        m_strFile = name;
        if (!m_dib.LoadFile(name))
            return;
    }
    const QRectF text = TextRect(rect, ctx);
    if (natural) {
        const double s = ctx.scale;
        m_dib.Draw(painter, QRectF(text.topLeft(), QSizeF(m_dib.Width() * s, m_dib.Height() * s)));
    } else {
        m_dib.Draw(painter, text);
    }
}

} // namespace zolva::platform
