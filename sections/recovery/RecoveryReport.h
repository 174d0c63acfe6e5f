#pragma once

// The data-sheet codes both heat recoveries print alike, and the helpers
// for the codes they print alike from their own figures or options.

#include "model/ReportVariables.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <QString>

#include <span>

class COffer;

namespace zolva::recovery {

// What every row reads: the section, its unit, its three dampers and the code.
struct RecoveryReport {
    CRecuperatoreSect &section;
    int code;
    COffer *unit;
    CBaseSect &d1, &d2, &d3;
};

using RecoveryRow = zolva::model::ReportVariable<RecoveryReport>;

// The rows both kinds answer alike.
std::span<const RecoveryRow> CommonRecoveryRows();

QString PrintText(int id);
// "%.1f/%.1f(%.1f/%.1f)" of the inlet and outlet temperature and humidity.
QString InletOutletPair(double t0, double rh0, double t1, double rh1);
// "%.0f / %.0f" of the efficiency and the temperature ratio.
QString EfficiencyPair(double efficiency, double ratio);
// The exhaust and the outdoor pressure drops, "exhaust - outdoor".
QString DropPair(double exhaust, double outdoor);
// Damper drops "a + b" of the dampers there are (a drop of 0 is no damper's);
// empty without one.
QString DamperDrops(double a, double b);
// The summer check's two efficiencies, only with the check printed.
QString VerifyPair(bool verify, double a, double b);
// The supply (6027) or exhaust (6028) pressure drop at standard density,
// with the summer one when the check is printed; empty without a winter one.
QString StandardDensityDrop(bool supply, bool verify, double winter, double summer);
// The section's own options: frost protection (18), the drain (19), the
// inspection window (21) and its filter bank (22, by the class name the
// bank's own sheet prints), by the kind's ids.
QString FrostText(CBaseSect &s, int accessory, int none);
QString DrainText(CBaseSect &s, int accessory, int none, int plastic, int steel);
QString WindowText(CBaseSect &s, int accessory, int fitted);
QString FilterClassText(CBaseSect &s, int accessory, const int (&values)[5]);
// The return-air damper (16): with its actuator, or prepared for one.
QString ReturnDamperLine(const RecoveryReport &r);
// The text of an option of the section, as its "/d" code prints it.
QString OptionText(CBaseSect &s, int accessory);

} // namespace zolva::recovery
