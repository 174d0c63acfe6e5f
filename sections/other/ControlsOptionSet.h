#pragma once

// The unit's controls option set (ControlsOptionSet.cpp): derived from the
// sections, checked against the validity rules, its I/O points counted and
// its expansion panel chosen; and the controls lists of the documents
// (ControlsLists.cpp).

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class CBaseSect;
class COffer;
struct infoControlItem;
struct infoControlSelectionRow;
struct infoPannelliSezione;

namespace zolva::sections {

// Whether the main window is shown; the update tells it of a completed
// check only then. Without a query it counts as shown while it exists.
void SetFrameShownQuery(std::function<bool()> query);

// A rule or block condition: an empty one holds; otherwise its value with
// the section's variables (the unit's without a section) is not 0. One the
// evaluator cannot work out does not hold and sets *failed.
bool ConditionHolds(COffer &unit, const QString &condition, CBaseSect *section, bool *failed);

// Nothing changes while the option "REGOLAZIONE" is off. `fullCheck` also
// counts the points and runs the unit's rules.
void UpdateControls(COffer &unit, bool notify, int fullCheck);
void DeriveControlsFromSections(COffer &unit);
void SetIndependentPanelByMachine(COffer &unit);
// True when a blocking rule matched; the warning of the last matching rule
// stays in the set.
bool CheckValidityRules(COffer &unit, int sectionType, CBaseSect *section);
void CountControlsPoints(COffer &unit, std::int16_t counts[5]);
void SelectExpansionPanel(COffer &unit, bool enable, const std::int16_t counts[5]);
void CheckUnitControls(COffer &unit, bool fullCheck);
bool CheckControlsAvailable(COffer &unit, QString &message);

// The controls lists of the documents.
bool BuildControlsDrawingList(COffer &unit);
void AppendControlsBlockTexts(COffer &unit, int position);
bool FindControlsBlock(COffer &unit, infoControlItem &block, short code, CBaseSect *section);
bool CopyPrintModules(COffer &unit, std::vector<infoPannelliSezione> &modules, double mode);
void AddModuleControlsBlocks(COffer &unit, std::vector<infoPannelliSezione> &modules);
bool BuildControlsSelectionList(COffer &unit, std::vector<infoControlSelectionRow> &list);
void GetVariableText(COffer &unit, QString &text, const QString &formula, int position);
void GetUnitVariableText(COffer &unit, QString &text, const QString &formula, CBaseSect *section);

} // namespace zolva::sections

// The print limit of a column of a controls report template: the default,
// or the option of the template and column when it is above 0.
int GetControlsPrintLimit(int column, int defaultValue, const QString &templateName);
