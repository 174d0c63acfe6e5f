#pragma once

// Whether the texts of a grid page show whole: the page is painted onto a
// device that records every run of text the painter draws, where it stands
// and the room (the painter's clip) it is drawn into.

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace zolva::platform {
class CCoreGrid;
}

namespace zolva::test {

struct DrawnText {
    QString text;
    QRectF extent; // the run's advance and height, device pixels (96 dpi)
    QRectF room;   // the clip it was drawn into; null without one
};

// Every run of text that page `index` (from 0) of the grid paints.
std::vector<DrawnText> DrawnTexts(zolva::platform::CCoreGrid &grid, int index);

// What does not show whole on page `index`: a run that reaches out of its
// room, and a cell value of the page's rows (visible columns, one per
// covered range) that is not drawn whole as one run. One line each, naming
// the cell and the text; empty when every text fits.
QStringList TextsThatDoNotFit(zolva::platform::CCoreGrid &grid, int index);

} // namespace zolva::test
