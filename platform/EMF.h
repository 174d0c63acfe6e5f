#pragma once

// CEMF: a section's or report's picture, named by its file and drawn scaled
// into a rectangle. The program's ".emf" names stand for SVG (or PNG) files
// of the same base name (COlePicture::ResolveFileName). A picture is read
// once a session per name: every CEMF that loads the name later shares it.

#include "platform/OlePicture.h"

#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace zolva::platform {

class CEMF {
public:
    CEMF();

    // True when the picture of `path` is loaded. The same path as the one
    // loaded (exact comparison) only sets the loaded flag. An empty path
    // clears the loaded flag and keeps the current name; a failed load keeps
    // the current name of the last success.
    bool Load(const QString &path);
    // Draws the picture scaled into `rect` (device units of the painter);
    // a rectangle whose left is greater than its right draws it mirrored
    // left to right; nothing when no picture is loaded.
    void Draw(QPainter &painter, const QRectF &rect, double srcX = 0, double srcY = 0) const;

    // Size in device units of `device` (the screen, 96 dpi, when null).
    int GetWidth(const QPaintDevice *device = nullptr) const;
    int GetHeight(const QPaintDevice *device = nullptr) const;
    // Height divided by width, on the screen; 0 without a picture.
    double GetAspectRatio() const;

    bool IsLoaded() const { return m_bLoaded; }
    // The name of the picture that is loaded, and the name last asked for.
    const QString &GetFileName() const { return m_strFileName; }
    const QString &GetRequestedName() const { return m_strRequested; }
    const COlePicture &Picture() const { return m_picture; }

private:
    COlePicture m_picture;
    bool m_bLoaded = false;
    QString m_strFileName;
    QString m_strRequested;
};

} // namespace zolva::platform
