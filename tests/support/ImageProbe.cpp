#include "support/ImageProbe.h"

#include <cstdlib>

namespace zolva::test {

bool isInk(QRgb px)
{
    return qRed(px) < 235 || qGreen(px) < 235 || qBlue(px) < 235;
}

PixelTest near(const QColor &color, int tolerance)
{
    const QRgb c = color.rgb();
    return [c, tolerance](QRgb px) {
        return std::abs(qRed(px) - qRed(c)) <= tolerance && std::abs(qGreen(px) - qGreen(c)) <= tolerance &&
               std::abs(qBlue(px) - qBlue(c)) <= tolerance;
    };
}

namespace {
template <typename F> void forEach(const QImage &image, const QRect &region, F &&f)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const QRect r = (region.isNull() ? img.rect() : region).intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            f(x, y, line[x]);
    }
}
} // namespace

int countPixels(const QImage &image, const PixelTest &test, const QRect &region)
{
    int n = 0;
    forEach(image, region, [&](int, int, QRgb px) { n += test(px) ? 1 : 0; });
    return n;
}

QRect boundingBox(const QImage &image, const PixelTest &test, const QRect &region)
{
    QRect box;
    forEach(image, region, [&](int x, int y, QRgb px) {
        if (test(px))
            box = box.united(QRect(x, y, 1, 1));
    });
    return box;
}

} // namespace zolva::test
