#pragma once

// What the controls pages of a report read of the unit's controls package:
// the character limits of the controls templates, the wrapping of a text
// into template lines, the texts of formula-valued items and the list of the
// selected controls options.

#include <QString>
#include <QStringList>

#include <vector>

class COffer;
struct InfoScopeTypeElement;

namespace zolva::reports {

// The character limit of a column of a controls template: the brand's
// REGSTAMPAMAX* option when positive (truncated), else `defaultWidth`.
int ControlsPrintLimit(int column, int defaultWidth, const QString &templateName);

// The lines a text piece takes at `width` characters (at most 200).
QStringList WrapControlsPiece(const QString &piece, int width);

// The print-language text of a formula giving a text id, for a section
// position (1-based; 0 or less: the unit); "(Vn)" tags the unit cannot
// fill are removed.
QString ControlsVariableText(COffer &unit, const QString &formula, int position);

// The selected controls options of a calculated unit with controls, in
// print order: unit items, extra price lines, then per casing module a
// heading (-98), the module's items and the sections' items under their
// heading (-99): COffer::BuildControlsSelectionList's rows. Sorts the
// unit's controls parts. False (an empty list) when the unit has nothing to
// list or a part lacks its print texts.
bool BuildControlsSelection(COffer &unit, std::vector<InfoScopeTypeElement> &list);

} // namespace zolva::reports
