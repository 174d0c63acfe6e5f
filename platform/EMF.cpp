#include "platform/EMF.h"

#include <QPainter>

#include <cmath>

namespace zolva::platform {

CEMF::CEMF() : m_picture(QColor(255, 255, 255)) {}

bool CEMF::Load(const QString &path)
{
    if (!m_strFileName.isEmpty() && path == m_strFileName) {
        m_bLoaded = true;
        return true;
    }
    m_strRequested = path;
    if (path.isEmpty()) {
        m_bLoaded = false;
        return false;
    }
    // A file that opens but holds no picture we read counts as a failure;
    // the picture of the current name stays for a later Load of that name.
    COlePicture loaded(QColor(255, 255, 255));
    m_bLoaded = loaded.LoadFile(path) && loaded.HasPicture();
    if (m_bLoaded) {
        m_picture = loaded;
        m_strFileName = path;
    }
    return m_bLoaded;
}

void CEMF::Draw(QPainter &painter, const QRectF &rect, double srcX, double srcY) const
{
    if (!m_bLoaded)
        return;
    if (rect.left() <= rect.right()) {
        m_picture.Render(painter, rect, srcX, srcY, rect);
        return;
    }
    // A rectangle whose left lies right of its right: the picture mirrored
    // left to right into the rectangle between them.
    const QRectF normal = rect.normalized();
    painter.save();
    painter.translate(normal.left() + normal.right(), 0.0);
    painter.scale(-1.0, 1.0);
    m_picture.Render(painter, normal, srcX, srcY, normal);
    painter.restore();
}

int CEMF::GetWidth(const QPaintDevice *device) const
{
    return m_bLoaded ? int(std::lround(m_picture.GetImageSize(device).width())) : 0;
}

int CEMF::GetHeight(const QPaintDevice *device) const
{
    return m_bLoaded ? int(std::lround(m_picture.GetImageSize(device).height())) : 0;
}

double CEMF::GetAspectRatio() const
{
    const int w = GetWidth();
    return w > 0 ? double(GetHeight()) / double(w) : 0.0;
}

} // namespace zolva::platform
