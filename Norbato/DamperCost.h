#pragma once

// Cost and price of the bypass damper of the framed models 3 to 13: a bill
// of materials in lire converted to euro, or a price table by pack side and
// damper width. Lengths mm; results euro (DamperBomCost: lire).

namespace norbato {

// Models 3..13 have a damper row; others none.
bool DamperModelKnown(int model);
double DamperCostZ(int group, int model, double finned, double bypassLength, int bypassType, int paintedCode);
double DamperPriceZ(int group, int model, double finned, double bypassLength, int bypassType, int paintedCode);
double DamperBomCost(int doubleFlag, int wideFlag, double width, double height, double side, int modelIndex);
double DamperTablePrice(int group, double side, double finned, double bypassLength, int bypassType);
// True when the table path can price the width (the width column exists).
bool DamperTableWidthKnown(double finned, double bypassLength);

} // namespace norbato
