#pragma once

// Cell controls of the window-less grid: how a cell of a given control id
// paints itself on a page. A grid keeps one control object per registered
// id and hands it every cell of that id; ids without a registered control
// paint as static text (check boxes and rich text have built-in painters).
// Editing belongs to the windows' view over the grid, not to these classes.

#include "platform/GridStyle.h"

#include <QFont>
#include <QHash>
#include <QRectF>

class QPainter;
class QPaintDevice;

namespace zolva::platform {

class CCoreGrid;

// A cell font as a style asks for it on a device (dpi 0: none).
struct CGridFontKey {
    QString face;
    double pointSize;
    int weight;
    bool italic;
    bool underline;
    int dpi;
    bool operator==(const CGridFontKey &) const = default;
};
size_t qHash(const CGridFontKey &k, size_t seed = 0);

// The cell fonts made while a page is drawn: a page sets hundreds of cells
// in a few fonts. Held by the drawing, not beyond it: no font outlives the
// fonts of the application.
using CGridFonts = QHash<CGridFontKey, QFont>;

// What a control needs to know about the surface it paints on.
struct CGridDrawContext {
    QPaintDevice *device = nullptr;
    double scale = 1.0;    // device units per logical pixel (1/96 inch), fit included
    double fontScale = 1.0; // factor on point sizes (the fit-to-width factor)
    bool printing = false;
    CGridFonts *fonts = nullptr; // the fonts kept while drawing; none: each made anew

    double toLogical(double deviceLength) const { return scale > 0 ? deviceLength / scale : 0.0; }
};

class CGXControl {
public:
    explicit CGXControl(CCoreGrid *grid) : m_grid(grid) {}
    virtual ~CGXControl() = default;
    CGXControl(const CGXControl &) = delete;
    CGXControl &operator=(const CGXControl &) = delete;

    // The grid this control was created for.
    CCoreGrid *Grid() const { return m_grid; }

    // Paints the cell (row, col) into `rect` (device units) with its
    // composed style.
    virtual void Draw(QPainter &painter, const QRectF &rect, int row, int col, const CGridStyle &style,
                      const CGridDrawContext &ctx) = 0;

    // Helpers shared by the controls.
    static void DrawBackground(QPainter &painter, const QRectF &rect, const CGridStyle &style,
                               const CGridDrawContext &ctx);
    static QRectF TextRect(const QRectF &rect, const CGridDrawContext &ctx);
    static QFont MakeFont(const CGridStyle &style, const CGridDrawContext &ctx);
    // The width of `text` in the style's font on the context's device.
    static double TextWidth(const CGridStyle &style, const CGridDrawContext &ctx, const QString &text);
    // The height of a line of the style's font on the context's device.
    static double LineHeight(const CGridStyle &style, const CGridDrawContext &ctx);
    static int AlignmentFlags(const CGridStyle &style);
    // `text` drawn as painter.drawText(rect, flags, text) draws it, when it
    // is one plain line of Latin letters inside `rect`; `width` is its width
    // in the painter's font. False, nothing drawn, for any other text.
    static bool DrawPlainLine(QPainter &painter, const QRectF &rect, int flags, const QString &text, double width);
    static void DrawText(QPainter &painter, const QRectF &textRect, const QString &text, const CGridStyle &style,
                         const CGridDrawContext &ctx);
    // True when the cell is at most one logical pixel wide or high.
    static bool IsTooSmall(const QRectF &rect, const CGridDrawContext &ctx);

private:
    CCoreGrid *m_grid;
};

// The kit's static text cell: background, frame, then the value's text.
class CGXStatic : public CGXControl {
public:
    using CGXControl::CGXControl;
    void Draw(QPainter &painter, const QRectF &rect, int row, int col, const CGridStyle &style,
              const CGridDrawContext &ctx) override;
};

// A check box: ticked when the value equals the "Checkbox: Checked Value"
// attribute ("1" without one); the choice list is its label.
class CGXCheckBox : public CGXControl {
public:
    using CGXControl::CGXControl;
    void Draw(QPainter &painter, const QRectF &rect, int row, int col, const CGridStyle &style,
              const CGridDrawContext &ctx) override;
};

// A rich-text cell ("{\rtf..." values) printed as its plain text.
class CGXRichText : public CGXControl {
public:
    using CGXControl::CGXControl;
    void Draw(QPainter &painter, const QRectF &rect, int row, int col, const CGridStyle &style,
              const CGridDrawContext &ctx) override;
    // The text of an RTF value without its control words and groups
    // ("\par" becomes a line break, "\'e0" the Windows-1252 character).
    // A value that is not RTF comes back unchanged.
    static QString PlainText(const QString &rtf);
};

} // namespace zolva::platform
