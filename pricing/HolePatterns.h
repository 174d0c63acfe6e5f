#pragma once

// Rows of holes on sheet-metal parts ([FORI PER LAMIERE]) and the flat
// development of positions on a folded part. Values by index are the part's
// evaluated values: 0 and 1 the base along x and y, 2-5 the flanges along
// x, 6-9 along y, 15, 16 and 19 further offsets along y (mm).

#include <QPointF>
#include <QString>

class CBaseSect;
class COffer;
struct CQuotaLamiera;

namespace zolva::pricing {

// A point (mm) on the folded part carried onto the flat sheet: xKind and
// yKind say which flanges lie before it (fold kinds 0-4 and 0-3; others
// add nothing); each flange present (value above 0) costs one fold
// allowance. Both coordinates rounded to 3 decimals.
QPointF GetDevelopedPosition(double x, double y, int xKind, int yKind, double allowance, const CQuotaLamiera &part);

// COffer::ApplyHolePatterns: the figure that `token` names of the pattern
// `id` on the part: "@STEP@" the pitch, "@NFORI@" the number of holes,
// "@POSX@" and "@POSY@" the first hole on the folded part, "@DIAM@" and
// "@DIAM1@" the diameters (mm). Formulas with the section's variables (or
// the unit's without a section). -1.0 when the pattern's condition is 0,
// -998.0 for another token, -997.0 when the pattern cannot be read or has
// no row (a message names the id).
double ApplyHolePatterns(COffer &unit, int id, const QString &token, CBaseSect *section, CQuotaLamiera &part);

// The number of holes of a row with a pitch between its first and last
// hole (both developed): a positive pitch counts the pitches that fit, plus
// one (direction 10: half the base over the pitch); a negative one is the
// largest pitch allowed, and `pitch` becomes the even spacing of the holes.
double HoleRowCount(const QPointF &first, const QPointF &last, int direction, double &pitch, const CQuotaLamiera &part);

// Makes ApplyHolePatterns the evaluator of the coded parameters of parts.
void InstallHolePatterns();

} // namespace zolva::pricing
