#pragma once

// COlePicture: a picture file read once and drawn with QPainter. The
// program's Windows metafile and bitmap names stand for SVG and PNG files
// of the same base name (see ResolveFileName); PNG, BMP, JPEG and SVG files
// are read as they are. Sizes are measured at 96 dots per inch, the screen
// the pictures were drawn for: a raster picture's pixel is one logical
// pixel, an SVG's user unit likewise. Copies share the loaded picture.

#include "platform/Result.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QPaintDevice;
class QSvgRenderer;

namespace zolva::platform {

class COlePicture {
public:
    explicit COlePicture(const QColor &background = QColor(255, 255, 255));
    ~COlePicture();
    COlePicture(const COlePicture &);
    COlePicture &operator=(const COlePicture &);

    // The file that stands for `path`: backslashes become "/", the name is
    // found without regard to case, and where the file itself is missing
    // (or is a Windows metafile), the same name with ".svg" and then ".png",
    // or, for a ".bmp" name, ".png" and then ".svg". Empty when none exists.
    static QString ResolveFileName(const QString &path);

    // True when a file for `path` could be opened; HasPicture() tells
    // whether it held a picture this program reads.
    bool LoadFile(const QString &path);
    // A picture from bytes in memory (PNG, BMP, JPEG or SVG).
    static COlePicture FromData(const QByteArray &bytes, const QString &name = QString());
    static COlePicture FromImage(const QImage &image);
    bool HasPicture() const { return m_data != nullptr; }
    void Release() { m_data.reset(); }
    // The file that was read (after ResolveFileName); empty without picture.
    QString FileName() const;

    // Natural size in logical pixels (96 dpi); (0, 0) without a picture.
    QSizeF NaturalSize() const;
    // The size in device units of `device` (the screen when null).
    QSizeF GetImageSize(const QPaintDevice *device = nullptr) const;
    // The size in HIMETRIC units (0.01 mm); 0 without a picture.
    void GetHimetricSize(long &width, long &height) const;

    // Draws the picture into `rect` (device units). An all-zero rectangle
    // means the natural size at (0, 0). A positive srcX leaves that many
    // device units out at the picture's left edge, a positive srcY at its
    // bottom edge. False without a picture.
    bool Render(QPainter &painter, const QRectF &rect, double srcX = 0, double srcY = 0,
                const QRectF &bounds = QRectF()) const;
    // Draws the part `source` (natural units; empty = all) into `dest`.
    bool RenderSource(QPainter &painter, const QRectF &dest, const QRectF &source = QRectF()) const;
    // The picture at `size` device pixels, on a transparent background.
    QImage ToImage(const QSize &size) const;

    // Writes a Windows bitmap file: a 40-byte BITMAPINFOHEADER, a colour
    // table of 2^bpp entries up to 16 bits per pixel, one entry at 32 and
    // none at 24, then the rows bottom-up, each padded to 4 bytes. Shows
    // "Invalid bitmap" or "Unable to open bmp %s" and returns false on failure.
    static bool SaveBitmapToFile(const QImage &bitmap, const QString &path);

private:
    struct Data;
    static std::shared_ptr<const Data> decode(const QByteArray &bytes, const QString &name);
    std::shared_ptr<const Data> m_data;
    QColor m_background;
};

} // namespace zolva::platform
