#pragma once

// CDib: a bitmap picture (the check marks of the unit picture, report
// bitmaps, the about box). The program's ".bmp" names are found as they
// are, else as PNG or SVG files of the same base name
// (COlePicture::ResolveFileName). An SVG stays vector when drawn.

#include "platform/OlePicture.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace zolva::platform {

class CDib {
public:
    CDib() = default;
    ~CDib() { Close(); }
    CDib(const CDib &) = default;
    CDib &operator=(const CDib &) = default;

    // False when no file stands for `path` or it holds no picture.
    bool LoadFile(const QString &path);
    // A picture built into the program: the Qt resource ":/bitmaps/<id>"
    // with a ".png", ".svg" or ".bmp" extension.
    bool LoadResource(int resourceId);
    // Takes an image in memory; false for a null image.
    bool Attach(const QImage &image);
    // True once a picture is loaded (the Windows bitmap's palette).
    bool HasPalette() const { return m_picture.HasPicture(); }
    void Close() { m_picture.Release(); }

    // Size in pixels (logical pixels for an SVG); (0, 0) when empty.
    QSize GetSize() const { return m_picture.NaturalSize().toSize(); }
    int Width() const { return GetSize().width(); }
    int Height() const { return GetSize().height(); }

    // Draws `source` (pixels; empty = the whole picture) into `dest`
    // (device units; empty = the source's size in device units at the
    // source's position). False when empty.
    bool Draw(QPainter &painter, const QRectF &dest = QRectF(), const QRectF &source = QRectF()) const;
    // Draws the picture at its size with its top-left corner at (x, y),
    // leaving the pixels of `transparent` out.
    void DrawTransparent(QPainter &painter, double x, double y, const QColor &transparent) const;

    const COlePicture &Picture() const { return m_picture; }

private:
    COlePicture m_picture;
};

} // namespace zolva::platform
