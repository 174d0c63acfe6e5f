#include "platform/Dib.h"

#include <QPainter>

#include <cmath>

namespace zolva::platform {

bool CDib::LoadFile(const QString &path)
{
    Close();
    return m_picture.LoadFile(path) && m_picture.HasPicture();
}

bool CDib::LoadResource(int resourceId)
{
    return LoadFile(QStringLiteral(":/bitmaps/%1.bmp").arg(resourceId));
}

bool CDib::Attach(const QImage &image)
{
    Close();
    if (image.isNull())
        return false;
    m_picture = COlePicture::FromImage(image);
    return m_picture.HasPicture();
}

bool CDib::Draw(QPainter &painter, const QRectF &dest, const QRectF &source) const
{
    if (!HasPalette())
        return false;
    const QRectF src = source.isEmpty() ? QRectF(QPointF(0, 0), m_picture.NaturalSize()) : source;
    QRectF d = dest;
    if (d.isEmpty()) {
        const double s = painter.device() ? painter.device()->logicalDpiX() / 96.0 : 1.0;
        d = QRectF(src.x() * s, src.y() * s, src.width() * s, src.height() * s);
    }
    return m_picture.RenderSource(painter, d, src);
}

void CDib::DrawTransparent(QPainter &painter, double x, double y, const QColor &transparent) const
{
    if (!HasPalette())
        return;
    const QSizeF size = m_picture.GetImageSize(painter.device());
    QImage img = m_picture.ToImage(QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))));
    img = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb() & 0x00FFFFFF;
    for (int row = 0; row < img.height(); ++row) {
        QRgb *px = reinterpret_cast<QRgb *>(img.scanLine(row));
        for (int col = 0; col < img.width(); ++col)
            if (qAlpha(px[col]) == 255 && (px[col] & 0x00FFFFFF) == key)
                px[col] = 0;
    }
    painter.drawImage(QPointF(x, y), img);
}

} // namespace zolva::platform
