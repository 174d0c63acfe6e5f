#pragma once

// The documents' lists of a unit's valid controls option set: the ordered
// blocks of the controls wiring drawing with their component texts, the
// rows of the controls selection page, the texts of formula-valued items
// and the print limits of the controls report templates.

#include <QString>

#include <vector>

class CBaseSect;
class COffer;
struct infoControlItem;
struct infoControlSelectionRow;
struct infoPannelliSezione;

namespace zolva::model {
struct PrintOrder;
}

namespace zolva::pricing {

// A rule or block condition: an empty one holds; otherwise its value with
// the section's variables (the unit's without a section) is not 0. One the
// evaluator cannot work out does not hold and sets *failed.
bool ConditionHolds(COffer &unit, const QString &condition, CBaseSect *section, bool *failed);

// The drawing list and the selection list follow the unit's print order as
// it now stands.
bool BuildControlsDrawingList(COffer &unit);
void AppendControlsBlockTexts(COffer &unit, int position);
bool FindControlsBlock(COffer &unit, infoControlItem &block, short code, CBaseSect *section);
// Mode 1 appends the order's modules; whether the list holds one.
bool CopyPrintModules(const zolva::model::PrintOrder &order, std::vector<infoPannelliSezione> &modules, double mode);
// The drawing's blocks of the sections along the order's lines.
void AddModuleControlsBlocks(COffer &unit, const zolva::model::PrintOrder &order, std::vector<infoPannelliSezione> &modules);
bool BuildControlsSelectionList(COffer &unit, std::vector<infoControlSelectionRow> &list);
void GetVariableText(COffer &unit, QString &text, const QString &formula, int position);
void GetUnitVariableText(COffer &unit, QString &text, const QString &formula, CBaseSect *section);

} // namespace zolva::pricing

// The print limit of a column of a controls report template: the default,
// or the option of the template and column when it is above 0.
int GetControlsPrintLimit(int column, int defaultValue, const QString &templateName);
