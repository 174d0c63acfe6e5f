/*
 * Measures the contrast of two colours and moves one toward black or white until text can be read.
 * readableMix does the search; ReadableOn takes its colour, ReadablePair runs it both ways and
 * compares the shares, and MakeTextsReadable applies ReadableOn across a palette. Alpha is carried
 * along but does not count in the contrast.
 */
#include "ui/Contrast.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace zolva::ui {

namespace {

// Turns an sRGB channel into linear light, as luminance needs: 0.5 becomes about 0.214.
double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), a.alphaF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The least share of black or white mixed into `colour` that reads on
// `background`, and the colour it gives.
std::pair<double, QColor> readableMix(const QColor &colour, const QColor &background, double ratio)
{
    if (!colour.isValid() || !background.isValid() || ContrastRatio(colour, background) >= ratio)
        return {0.0, colour};
    const QColor black(0, 0, 0), white(255, 255, 255);
    // The two contrasts multiply to 21, so the better one is at least about 4.58 and the default
    // 4.5 can be reached on any background.
    const QColor toward = ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    // Contrast grows with the share of the end colour.
    double low = 0.0, high = 1.0;
    // Twenty halvings narrow the share to about a millionth. high stays at a share that passes, or
    // at 1 when none does.
    for (int i = 0; i < 20; ++i) {
        const double t = (low + high) / 2.0;
        (ContrastRatio(mix(colour, toward, t), background) >= ratio ? high : low) = t;
    }
    // The screen paints 8 bits a channel: the rounded colour must read too.
    QColor out = mix(colour, toward, high).toRgb();
    out.setRgb(out.red(), out.green(), out.blue(), out.alpha());
    const int step = toward == black ? -1 : 1;
    // Rounding can lose a little contrast, so each channel moves one level at a time until the
    // colour passes or reaches the end.
    for (int i = 0; i < 255 && ContrastRatio(out, background) < ratio; ++i)
        out.setRgb(std::clamp(out.red() + step, 0, 255), std::clamp(out.green() + step, 0, 255),
                   std::clamp(out.blue() + step, 0, 255), out.alpha());
    return {high, out};
}

} // namespace

QColor ReadableOn(const QColor &colour, const QColor &background, double ratio)
{
    return readableMix(colour, background, ratio).second;
}

std::pair<QColor, QColor> ReadablePair(const QColor &text, const QColor &background, double ratio)
{
    const auto [textShare, textColour] = readableMix(text, background, ratio);
    const auto [backShare, backColour] = readableMix(background, text, ratio);
    // Equal shares move the text. So does a background that cannot reach the ratio against this
    // text.
    if (textShare <= backShare || ContrastRatio(text, backColour) < ratio)
        return {textColour, background};
    return {text, backColour};
}

void MakeTextsReadable(QPalette &palette)
{
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::PlaceholderText, QPalette::Base},
    };
    // Only text colours are written, so the order of the pairs does not matter.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto &[text, back] : pairs)
            palette.setColor(group, text, ReadableOn(palette.color(group, text), palette.color(group, back)));
}

} // namespace zolva::ui
