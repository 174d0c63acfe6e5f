#pragma once

// Helpers of the unit's controls option set (the COffer operations are
// declared with the unit and defined in ControlsOptionSet*.cpp).

#include <QString>

#include <functional>

class CBaseSect;
class COffer;

namespace zolva::sections {

// Whether the main window is shown; the update tells it of a completed
// check only then. Without a query it counts as shown while it exists.
void SetFrameShownQuery(std::function<bool()> query);

// A rule or block condition: an empty one holds; otherwise its value with
// the section's variables (the unit's without a section) is not 0. One the
// evaluator cannot work out does not hold and sets *failed.
bool ConditionHolds(COffer &unit, const QString &condition, CBaseSect *section, bool *failed);

} // namespace zolva::sections

// The print limit of a column of a controls report template: the default,
// or the option of the template and column when it is above 0.
int GetControlsPrintLimit(int column, int defaultValue, const QString &templateName);
