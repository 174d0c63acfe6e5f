#pragma once

// The unit's drawings: its picture strip (or, in CAD mode, its layout
// blocks), the cached picture and bitmap of it, the offset of a stacked
// unit's split, and the damper blades of a face.

#include <QImage>
#include <QRect>
#include <QString>

#include <array>

class CArrayCad;
class COffer;
class QPainter;

namespace zolva::drawings {

// Draws the unit: each section's picture into `dc`, or in CAD mode each
// section's layout block; extent = (total width, smallest picture left).
void DrawUnitLayout(COffer &unit, std::array<int, 2> &extent, QPainter *dc, int startX, int baseY, int unused,
                    int topY, bool markChecks, bool flatBlocks, bool keepLayoutRects, int u1, int u2, int u3,
                    bool cadMode);
// Draws the unit's cached picture (an SVG behind the ".emf" name, made when
// missing) into `target`.
void DrawUnitToMetafile(COffer &unit, std::array<int, 2> &extent, QPainter &dc, const QRect &target,
                        const QString &path);
// The unit drawn on its own into a white bitmap cut to what was drawn,
// whatever an earlier pass left behind; null without sections.
QImage DrawUnitBitmap(COffer &unit, int startX, int baseY, int topY);
double CalcSplitDrawingOffset(COffer &unit);
void AddDamperBladesY(COffer &unit, double x, double y, int face, double length, CArrayCad &cad, int group,
                      int number);
void AddDamperBladesX(COffer &unit, double x, double y, int face, double length, CArrayCad &cad, int group,
                      int number);

} // namespace zolva::drawings
