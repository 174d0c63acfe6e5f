#pragma once

// The grid layer's drawing-and-formatting object of the report grids.
// Start-up installs one; the grid layer owns it from then on. The program's
// own draws a cell text broken into as many as 70 lines, so that long
// report texts are printed whole.

#include <QRectF>
#include <QString>

#include <memory>

class QPainter;

class CGXDrawingAndFormatting {
public:
    virtual ~CGXDrawingAndFormatting();
    // A cell text broken into lines inside `rect` (Qt alignment flags);
    // `length` -1 is the whole text; `clip` null: the text rectangle.
    virtual void DrawTextLines(QPainter &painter, const QString &text, int length, const QRectF &rect, int flags,
                               const QRectF *clip);
};

class CMyDrawingTools : public CGXDrawingAndFormatting {
public:
    static constexpr int kMaxLines = 70;
    CMyDrawingTools() = default;
    void DrawTextLines(QPainter &painter, const QString &text, int length, const QRectF &rect, int flags,
                       const QRectF *clip) override;
    // The line pitch of a font whose height plus external leading is `height`.
    static int LinePitch(int height) { return height >= 20 ? height - 1 : height; }
    // The lines `text` breaks into at `width` with the painter's font, at most `maxLines`.
    static QStringList BreakLines(const QPainter &painter, const QString &text, double width, int maxLines);
};

void GXSetDrawingAndFormatting(std::unique_ptr<CGXDrawingAndFormatting> tools);
CGXDrawingAndFormatting *GXGetDrawingAndFormatting();
