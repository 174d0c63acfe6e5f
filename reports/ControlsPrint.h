#pragma once

// What the controls pages of a report read of the unit's controls package:
// the character limits of the controls templates, the wrapping of a text
// into template lines and the texts of formula-valued items. The list of the
// selected controls options is the unit's (zolva::pricing::BuildControlsSelectionList).

#include <QString>
#include <QStringList>

class COffer;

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

} // namespace zolva::reports
