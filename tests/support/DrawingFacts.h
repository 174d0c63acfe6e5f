#pragma once

// What tests/drawings/check_offer_drawings.py compares a unit's written
// drawings with, one fact a line: the unit's length and footprint, each
// section's line, length and blocks, the casing modules, the level
// heights, the width, the figures the sections' own layout records carry,
// and the layers each drawing hides.

#include <QString>

class COffer;
class CProduzioneDwg;

namespace zolva::test {

// The layers of the drawing on screen that the pane does not show, each
// after a blank.
QString HiddenCadLayers();

bool WriteDrawingFacts(COffer &u, const CProduzioneDwg &dwg, const QString &file, const QString &layoutHidden,
                       const QString &structureHidden);

} // namespace zolva::test
