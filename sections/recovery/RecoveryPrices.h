#pragma once

// The cost-breakdown lines the plate and the rotary section print alike:
// their filter bank and their recirculation damper.

class CRecuperatoreSect;

namespace zolva::platform {
class CCoreGrid;
}
namespace zolva::pricing {
class CSheetLines;
}

class QString;

namespace zolva::recovery {

// A new breakdown row with the label in its label column; its number.
int AddLabelRow(zolva::pricing::CSheetLines &lines, const QString &label);
// The filter bank's lines: none fitted, none selected, or each cell size
// with its price, the bank's size and the face velocity at the outdoor flow.
// The cell and the velocity lines take the kind's own words for them.
void AddFilterBankLines(zolva::pricing::CSheetLines &lines, CRecuperatoreSect &section, bool fitted, const char *cellWord,
                        const char *speedWord);
// The recirculation damper's heading and its own breakdown, when it is fitted.
void AddRecirculationDamperLines(zolva::pricing::CSheetLines &lines, CRecuperatoreSect &section,
                                 zolva::platform::CCoreGrid *grid);

} // namespace zolva::recovery
