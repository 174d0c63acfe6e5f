#pragma once

// Looking at painted pixels in tests: how many pixels of a region match a
// colour test, and where they are.

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

namespace zolva::test {

using PixelTest = std::function<bool(QRgb)>;

// Not white (with a little tolerance for anti-aliasing).
bool isInk(QRgb px);
// Close to `color` within `tolerance` on each channel.
PixelTest near(const QColor &color, int tolerance = 40);

// Pixels of `region` (the whole image when empty) that pass `test`.
int countPixels(const QImage &image, const PixelTest &test, const QRect &region = QRect());
// The smallest rectangle holding every pixel that passes `test`; null when none.
QRect boundingBox(const QImage &image, const PixelTest &test, const QRect &region = QRect());

} // namespace zolva::test
