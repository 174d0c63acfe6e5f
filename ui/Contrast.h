#pragma once

// Legible text: the contrast of two colours as WCAG 2.1 measures it, and a
// text colour moved, hue kept, just far enough toward black or white to
// read at the contrast a normal text needs (AA, 4.5:1) on its background.

#include <QColor>

#include <utility>

class QPalette;

namespace zolva::ui {

constexpr double kReadableContrast = 4.5;

// (L1 + 0.05) / (L2 + 0.05) of the lighter and the darker colour, 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);
// `colour` itself when it reads on `background`, else the least mix of it
// with black or white (whichever reads better there) that does.
QColor ReadableOn(const QColor &colour, const QColor &background, double ratio = kReadableContrast);
// A text and its own background that read together: whichever of the two
// needs the smaller change is moved, the other kept.
std::pair<QColor, QColor> ReadablePair(const QColor &text, const QColor &background,
                                       double ratio = kReadableContrast);
// The palette's texts of every group (disabled ones too) made readable on
// the backgrounds they are drawn on: window, base, button, tool tip.
void MakeTextsReadable(QPalette &palette);

} // namespace zolva::ui
