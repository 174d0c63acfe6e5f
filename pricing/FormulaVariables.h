#pragma once

// The variables of catalogue formulas: "@NAME@" numbers and "?NAME?" texts
// of a unit (COffer) and of a section (CBaseSect), and the two evaluations
// that substitute them and hand the text to an evaluator.
//
// A name is asked of the section first (its class's own names, then the
// base vocabulary here), then of the unit. Unknown names read -1.
// An unpaired marker gives -999.0 and the message "Error evaluating
// variable in formula ..."; while the unit is recalculated without the
// user (its quiet flag) or a regression run is on, the message is
// recorded instead of shown, at unit level too.

#include <QString>

#include <array>
#include <optional>

class CBaseSect;
class CLanguage;
class COffer;

namespace zolva::pricing {

// COffer::EvaluateFormulaVariable: the unit's evaluation on the global
// evaluator; "@" names asked of the section when one is given, "?" names
// become "-1".
double EvaluateUnitFormula(COffer &unit, const QString &formula, CBaseSect *section);

// A section's size and length ("@BASE@", "@ALT@", "@GETLEN@") read once for
// a walk over its parts, which does not change them: a section's own
// vocabulary is asked before them at every marker, and for some it costs
// more than the rest of the part.
class StableSectionMarkers {
public:
    explicit StableSectionMarkers(CBaseSect &section) : m_section(section) {}
    // The value when the name is one of them.
    std::optional<double> Find(const QString &name);

private:
    CBaseSect &m_section;
    std::array<std::optional<double>, 3> m_values;
};
// The unit's evaluation with those markers read from `stable`.
double EvaluateUnitFormula(COffer &unit, const QString &formula, CBaseSect *section, StableSectionMarkers *stable);
// A section's formula on its own evaluator; "@" names asked of the section
// (FormulaVariable), "?" names resolved by SizedPriceCode.
double EvaluateSectionFormula(CBaseSect &section, const QString &formula);

// A formula variable of a section: the kind's own
// (ISectionPricing::GetFormulaVariable), else the base vocabulary.
double FormulaVariable(CBaseSect &section, const QString &name, double argument = 0.0);

// COffer::GetFormulaVariable: the unit's vocabulary; -1.0 for a name it
// does not know.
double UnitFormulaVariable(COffer &unit, const QString &name);
// The base vocabulary of a section's formula variables, then the unit's.
double SectionFormulaVariable(CBaseSect &section, const QString &name);

// The damper actuators' text of a section's report (text 132280, 132285,
// 132290 or 132300 of the print language by "NSERV" and "LSERV").
QString DamperActuatorText(CBaseSect &section);

// A language text as the program reads it: a single blank for an id the
// table lacks (or a reader that is not open).
QString LanguageText(CLanguage &language, int id);

// Whether this unit runs without the user: its messages are not shown.
bool UnitIsQuiet(const COffer *unit);
// A message of the pricing about a unit (may be null): shown as a formula
// message; while the unit is quiet only collected (QuietFormulaMessages).
void ShowUnitMessage(const COffer *unit, const QString &message);

} // namespace zolva::pricing
