#pragma once

// The bill of materials of the current unit as a read-out grid: the casing
// structure components, the unit's own sheet-metal parts (group 02), then
// the sections' bill-of-materials lines, one numbered group per run of
// lines of one section.

class COffer;
namespace zolva::platform {
class CCoreGrid;
}

// Rebuilds `grid` (10 columns, the titles in row 0) from the offer; `f`
// scales the column widths (the screen's dpi / 96).
void FillBillOfMaterials(COffer &offer, zolva::platform::CCoreGrid &grid, double f = 1.0);
