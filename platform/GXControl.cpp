#include "platform/GXControl.h"
#include "platform/GridTextLines.h"
#include "platform/Ansi.h"
#include "platform/InstallationFonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace zolva::platform {

namespace {

Qt::PenStyle penStyle(GridPenStyle s)
{
    switch (s) {
    case GridPenStyle::None: return Qt::NoPen;
    case GridPenStyle::Solid: return Qt::SolidLine;
    case GridPenStyle::Dash: return Qt::DashLine;
    case GridPenStyle::Dot: return Qt::DotLine;
    case GridPenStyle::DashDot: break;
    }
    return Qt::DashDotLine;
}

} // namespace

bool CGXControl::IsTooSmall(const QRectF &rect, const CGridDrawContext &ctx)
{
    return ctx.toLogical(rect.width()) <= 1.0 || ctx.toLogical(rect.height()) <= 1.0;
}

void CGXControl::DrawBackground(QPainter &painter, const QRectF &rect, const CGridStyle &style,
                                const CGridDrawContext &ctx)
{
    static const QColor white(255, 255, 255);
    const QColor interior = style.GetInterior();
    // The page is white already; filling white would only bloat a PDF.
    if (interior != white)
        painter.fillRect(rect, interior);

    for (GridSide side : {GridSide::Left, GridSide::Top, GridSide::Right, GridSide::Bottom}) {
        const CGridBorder b = style.GetBorder(side);
        if (b.style == GridPenStyle::None || b.width <= 0)
            continue;
        QPen pen(b.color);
        pen.setStyle(penStyle(b.style));
        pen.setWidthF(std::max(b.width * ctx.scale, 0.5));
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        switch (side) {
        case GridSide::Left: painter.drawLine(rect.topLeft(), rect.bottomLeft()); break;
        case GridSide::Top: painter.drawLine(rect.topLeft(), rect.topRight()); break;
        case GridSide::Right: painter.drawLine(rect.topRight(), rect.bottomRight()); break;
        case GridSide::Bottom: painter.drawLine(rect.bottomLeft(), rect.bottomRight()); break;
        }
    }
}

QRectF CGXControl::TextRect(const QRectF &rect, const CGridDrawContext &ctx)
{
    const double dx = 2.0 * ctx.scale;
    const double dy = 1.0 * ctx.scale;
    QRectF r = rect.adjusted(dx, dy, -dx, -dy);
    if (r.width() < 0)
        r.setWidth(0);
    if (r.height() < 0)
        r.setHeight(0);
    return r;
}

namespace {

// What a cell's font is made of.
CGridFontKey FontKeyOf(const CGridStyle &style, const CGridDrawContext &ctx)
{
    return {style.GetFaceName(),
            std::max(style.GetFontSize() * ctx.fontScale, 0.5),
            std::clamp(style.GetFontWeight(), 100, 900),
            style.GetItalic(),
            style.GetUnderline(),
            ctx.device ? ctx.device->logicalDpiY() : 0};
}

// The widths of the texts set in a cell font, as the font is made and as a
// painter holds it once set, with whether a text is one plain line there
// and that font's ascent and descent. Only numbers are kept: no font
// outlives the fonts of the application.
struct PaintedText {
    double width = 0.0;
    bool plain = false;
};
struct TextWidths {
    QHash<QString, double> made;
    QHash<QString, PaintedText> painted;
    double ascent = -1.0, descent = 0.0;
    double height = -1.0;
};

constexpr qsizetype kMaxFonts = 256;
constexpr qsizetype kMaxWidths = 8192;

// A report sets the same labels in the same few fonts on every unit, and a
// text that may run on is measured before it is drawn: each text is
// measured once in each font.
TextWidths &WidthsOf(const CGridStyle &style, const CGridDrawContext &ctx)
{
    static thread_local QHash<CGridFontKey, TextWidths> fonts;
    const CGridFontKey key = FontKeyOf(style, ctx);
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        if (fonts.size() >= kMaxFonts)
            fonts.clear();
        it = fonts.insert(key, TextWidths{});
    }
    return *it;
}

// What is kept for `text`, else what `measure` gives, kept.
template <typename T, typename Measure>
T Measured(QHash<QString, T> &kept, const QString &text, Measure measure)
{
    if (const auto it = kept.constFind(text); it != kept.cend())
        return *it;
    if (kept.size() >= kMaxWidths)
        kept.clear();
    const T value = measure();
    kept.insert(text, value);
    return value;
}

} // namespace

namespace {

QFont FontAnew(const CGridStyle &style, const CGridDrawContext &ctx)
{
    QFont f = zolva::platform::LayoutFont(style.GetFaceName());
    f.setPointSizeF(std::max(style.GetFontSize() * ctx.fontScale, 0.5));
    f.setWeight(QFont::Weight(std::clamp(style.GetFontWeight(), 100, 900)));
    f.setItalic(style.GetItalic());
    f.setUnderline(style.GetUnderline());
    // No ligatures: a PDF's "fl" must stay two letters to be found and copied.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return ctx.device ? QFont(f, ctx.device) : f;
}

} // namespace

size_t qHash(const CGridFontKey &k, size_t seed)
{
    return qHashMulti(seed, k.face, k.pointSize, k.weight, k.italic, k.underline, k.dpi);
}

QFont CGXControl::MakeFont(const CGridStyle &style, const CGridDrawContext &ctx)
{
    if (!ctx.fonts)
        return FontAnew(style, ctx);
    const CGridFontKey key = FontKeyOf(style, ctx);
    if (const auto it = ctx.fonts->constFind(key); it != ctx.fonts->cend())
        return *it;
    return *ctx.fonts->insert(key, FontAnew(style, ctx));
}

double CGXControl::TextWidth(const CGridStyle &style, const CGridDrawContext &ctx, const QString &text)
{
    return Measured(WidthsOf(style, ctx).made, text, [&] {
        return QFontMetricsF(MakeFont(style, ctx), ctx.device).horizontalAdvance(text);
    });
}

double CGXControl::LineHeight(const CGridStyle &style, const CGridDrawContext &ctx)
{
    TextWidths &widths = WidthsOf(style, ctx);
    if (widths.height < 0.0)
        widths.height = QFontMetricsF(MakeFont(style, ctx), ctx.device).height();
    return widths.height;
}

int CGXControl::AlignmentFlags(const CGridStyle &style)
{
    int flags = 0;
    switch (style.GetHorizontalAlignment()) {
    case GridHAlign::Left: flags |= Qt::AlignLeft; break;
    case GridHAlign::Center: flags |= Qt::AlignHCenter; break;
    case GridHAlign::Right: flags |= Qt::AlignRight; break;
    }
    switch (style.GetVerticalAlignment()) {
    case GridVAlign::Top: flags |= Qt::AlignTop; break;
    case GridVAlign::Center: flags |= Qt::AlignVCenter; break;
    case GridVAlign::Bottom: flags |= Qt::AlignBottom; break;
    }
    if (style.GetWrapText())
        flags |= Qt::TextWordWrap;
    return flags;
}

namespace {

// A text that drawText(rect, flags) sets as one line of one font, with
// nothing at its ends that the line's width leaves out: no breaks, tabs or
// controls, no edge spaces, Latin letters only (other scripts may take a
// fallback font, which changes the line's height) and every letter in the
// font itself.
bool IsPlainLine(const QString &text, const QFontMetricsF &fm)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool latin = (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x180) || u == 0x20AC;
        if (!latin || !fm.inFont(c))
            return false;
    }
    return true;
}

// A font and flags a plain line is drawn in as the layout draws it.
bool PlainSetting(const QPainter &painter, int flags)
{
    const QFont &font = painter.font();
    return !(flags & Qt::TextWordWrap) && !font.underline() && !font.strikeOut() && !font.overline() &&
           painter.layoutDirection() != Qt::RightToLeft;
}

// The plain line drawn where the layout of drawText(rect, flags) puts it:
// aligned by its width and its font's height, on 1/64 units (cut, not
// rounded), the baseline its ascent below its top. False, nothing drawn,
// when it leaves the rectangle: the layout clips it there.
bool PlaceLine(QPainter &painter, const QRectF &rect, int flags, const QString &text, double width, double ascent,
               double descent)
{
    const double height = ascent + descent;
    double x = 0.0, y = 0.0;
    if (flags & Qt::AlignRight)
        x = rect.width() - width;
    else if (flags & Qt::AlignHCenter)
        x = (rect.width() - width) / 2.0;
    if (flags & Qt::AlignBottom)
        y = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        y = (rect.height() - height) / 2.0;
    if (!rect.contains(QRectF(rect.x() + x, rect.y() + y, width, height)))
        return false;
    const auto fixed = [](double v) { return std::trunc(v * 64.0) / 64.0; };
    painter.drawText(QPointF(fixed(rect.x() + x), fixed(rect.y() + y) + ascent), text);
    return true;
}

} // namespace

bool CGXControl::DrawPlainLine(QPainter &painter, const QRectF &rect, int flags, const QString &text, double width)
{
    if (!PlainSetting(painter, flags))
        return false;
    const QFontMetricsF fm(painter.font(), painter.device());
    return IsPlainLine(text, fm) && PlaceLine(painter, rect, flags, text, width, fm.ascent(), fm.descent());
}

void CGXControl::DrawText(QPainter &painter, const QRectF &textRect, const QString &text, const CGridStyle &style,
                          const CGridDrawContext &ctx)
{
    if (text.isEmpty() || textRect.isEmpty())
        return;
    painter.setFont(MakeFont(style, ctx));
    painter.setPen(style.GetTextColor());
    const int flags = AlignmentFlags(style);
    if (flags & Qt::TextWordWrap) {
        if (GridTextLinesDrawer drawer = GetGridTextLinesDrawer()) {
            drawer(painter, text, textRect, flags, &textRect);
            return;
        }
    }
    // The grid widens the rectangle for a text that runs on into empty
    // neighbours; a line still longer than its room is set smaller to fit,
    // never cut off.
    // Measured as the painter holds the font: on a page, the font made for
    // the page's device resolved against the device's default.
    const auto fm = [&] { return QFontMetricsF(painter.font(), painter.device()); };
    const bool kept = ctx.printing && painter.device() == ctx.device;
    TextWidths *widths = kept ? &WidthsOf(style, ctx) : nullptr;
    const PaintedText painted = kept ? Measured(widths->painted, text, [&] {
        const QFontMetricsF metrics = fm();
        return PaintedText{metrics.horizontalAdvance(text), IsPlainLine(text, metrics)};
    })
                                     : PaintedText{fm().horizontalAdvance(text), false};
    const double need = painted.width;
    if (need > textRect.width() && need > 0.0 && !text.contains(QLatin1Char('\n'))) {
        QFont smaller = painter.font();
        smaller.setPointSizeF(std::max(smaller.pointSizeF() * textRect.width() / need * 0.98, 0.5));
        painter.setFont(smaller);
    } else if (painted.plain && PlainSetting(painter, flags)) {
        // A page sets thousands of one-line cells, the same labels on every
        // unit: each is placed where its layout would put it, without one.
        if (widths->ascent < 0.0) {
            const QFontMetricsF metrics = fm();
            widths->ascent = metrics.ascent();
            widths->descent = metrics.descent();
        }
        if (PlaceLine(painter, textRect, flags, text, need, widths->ascent, widths->descent))
            return;
    }
    painter.drawText(textRect, flags, text);
}

void CGXStatic::Draw(QPainter &painter, const QRectF &rect, int, int, const CGridStyle &style,
                     const CGridDrawContext &ctx)
{
    DrawBackground(painter, rect, style, ctx);
    DrawText(painter, TextRect(rect, ctx), style.GetValue(), style, ctx);
}

void CGXCheckBox::Draw(QPainter &painter, const QRectF &rect, int, int, const CGridStyle &style,
                       const CGridDrawContext &ctx)
{
    DrawBackground(painter, rect, style, ctx);
    if (IsTooSmall(rect, ctx))
        return;
    const QRectF tr = TextRect(rect, ctx);
    const double side = std::min(10.0 * ctx.scale, tr.height());
    const QRectF box(tr.left(), tr.center().y() - side / 2, side, side);
    QPen pen(style.GetEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
    pen.setWidthF(std::max(ctx.scale, 0.5));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    const QString checked = style.HasUserAttribute(GridAttribute::CheckedValue)
                                ? style.GetUserAttribute(GridAttribute::CheckedValue)
                                : QStringLiteral("1");
    if (style.HasValue() && style.GetValue() == checked) {
        const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
        painter.drawLine(in.topLeft(), in.bottomRight());
        painter.drawLine(in.topRight(), in.bottomLeft());
    }
    const QRectF label = tr.adjusted(side + 3.0 * ctx.scale, 0, 0, 0);
    CGridStyle labelStyle = style;
    labelStyle.SetVerticalAlignment(GridVAlign::Center);
    DrawText(painter, label, style.GetChoiceList(), labelStyle, ctx);
}

void CGXRichText::Draw(QPainter &painter, const QRectF &rect, int, int, const CGridStyle &style,
                       const CGridDrawContext &ctx)
{
    DrawBackground(painter, rect, style, ctx);
    DrawText(painter, TextRect(rect, ctx), PlainText(style.GetValue()), style, ctx);
}

QString CGXRichText::PlainText(const QString &rtf)
{
    if (!rtf.contains(QLatin1String("{\\")))
        return rtf;
    QString out;
    // Depth at which an ignorable destination ({\*...}, fonts, colours) began; -1 = none.
    int depth = 0;
    int skipFrom = -1;
    const int n = int(rtf.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = rtf[i];
        if (c == QLatin1Char('{')) {
            ++depth;
            continue;
        }
        if (c == QLatin1Char('}')) {
            if (skipFrom == depth)
                skipFrom = -1;
            --depth;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (c != QLatin1Char('\\')) {
            if (skipFrom < 0)
                out += c;
            continue;
        }
        if (i + 1 >= n)
            break;
        const QChar next = rtf[i + 1];
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            if (skipFrom < 0)
                out += next;
            ++i;
            continue;
        }
        if (next == QLatin1Char('*')) {
            if (skipFrom < 0)
                skipFrom = depth;
            ++i;
            continue;
        }
        if (next == QLatin1Char('\'')) {
            bool ok = false;
            const int byte = rtf.mid(i + 2, 2).toInt(&ok, 16);
            if (ok && skipFrom < 0)
                out += fromAnsi(QByteArray(1, char(byte)));
            i += 3;
            continue;
        }
        if (!next.isLetter()) {
            // A control symbol such as "\~" (non-breaking space) or "\-".
            if (next == QLatin1Char('~') && skipFrom < 0)
                out += QChar(0x00A0);
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && rtf[j].isLetter())
            ++j;
        const QString word = rtf.mid(i + 1, j - i - 1);
        if (j < n && (rtf[j] == QLatin1Char('-') || rtf[j].isDigit())) {
            ++j;
            while (j < n && rtf[j].isDigit())
                ++j;
        }
        if (j < n && rtf[j] == QLatin1Char(' '))
            ++j;
        i = j - 1;
        if (word == QLatin1String("fonttbl") || word == QLatin1String("colortbl") ||
            word == QLatin1String("stylesheet") || word == QLatin1String("info")) {
            if (skipFrom < 0)
                skipFrom = depth;
        } else if (skipFrom < 0) {
            if (word == QLatin1String("par") || word == QLatin1String("line"))
                out += QLatin1Char('\n');
            else if (word == QLatin1String("tab"))
                out += QLatin1Char('\t');
        }
    }
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

} // namespace zolva::platform

namespace zolva::platform {
namespace {
GridTextLinesDrawer g_textLinesDrawer = nullptr;
}
void SetGridTextLinesDrawer(GridTextLinesDrawer drawer) { g_textLinesDrawer = drawer; }
GridTextLinesDrawer GetGridTextLinesDrawer() { return g_textLinesDrawer; }
} // namespace zolva::platform
