#include "platform/EMF.h"

#include <QHash>
#include <QPainter>

#include <cmath>
#include <mutex>

namespace zolva::platform {

namespace {

// Every picture read once a session, by its path: the installation's
// pictures do not change while the program runs, so nothing invalidates
// one, and the cache holds no more than the installation's picture set.
// A unit's every load gives its sections new pictures of the same names.
struct KeptPictures {
    std::mutex lock;
    QHash<QString, COlePicture> pictures;
};
KeptPictures &Kept()
{
    static KeptPictures kept;
    return kept;
}

} // namespace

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
    KeptPictures &kept = Kept();
    {
        const std::lock_guard<std::mutex> hold(kept.lock);
        if (const auto it = kept.pictures.constFind(path); it != kept.pictures.cend()) {
            m_picture = *it;
            m_strFileName = path;
            m_bLoaded = true;
            return true;
        }
    }
    // A file that opens but holds no picture we read counts as a failure
    // (not kept: a later Load reads it again); the picture of the current
    // name stays for a later Load of that name.
    COlePicture loaded(QColor(255, 255, 255));
    m_bLoaded = loaded.LoadFile(path) && loaded.HasPicture();
    if (m_bLoaded) {
        m_picture = loaded;
        m_strFileName = path;
        const std::lock_guard<std::mutex> hold(kept.lock);
        kept.pictures.insert(path, loaded);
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
