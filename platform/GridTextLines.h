#pragma once

// The output of a cell text broken into lines: the grid hands a wrapped
// cell text to the drawer the program installs (app/MyDrawingTools), and
// draws it itself while none is installed.

#include <QRectF>
#include <QString>

class QPainter;

namespace zolva::platform {

// Draws `text` into `rect` broken into lines; `flags` are Qt alignment
// flags; `clip` is the clipping rectangle or null.
using GridTextLinesDrawer = void (*)(QPainter &painter, const QString &text, const QRectF &rect, int flags,
                                     const QRectF *clip);
void SetGridTextLinesDrawer(GridTextLinesDrawer drawer); // nullptr: the grid's own
GridTextLinesDrawer GetGridTextLinesDrawer();

} // namespace zolva::platform
