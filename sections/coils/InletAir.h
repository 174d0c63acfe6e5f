#pragma once

// The air a coil or humidifier takes in: the outlet of the section upstream
// on its air line that changes the air in the season it is rated in (a
// heat recovery, a rated coil of that season, a humidifier), else the
// unit's design climate. The section asks for it wherever it is rated (its
// form, the opening of a stored unit, the regression run), so each of them
// rates the same inlet.

#include <optional>

class COffer;
class CBaseSect;

namespace zolva::air {

// Heating coils and humidifiers are rated for winter, cooling coils for summer.
enum class Season { Winter, Summer };

// One psychrometric state at 1.013 bar: x is derived from t and rh.
struct AirState {
    double t = 0.0;  // degC
    double rh = 0.0; // %
    double x = 0.0;  // g/kg of dry air
};

AirState StateOf(double t, double rh);
// A state from its temperature and humidity ratio.
AirState StateOfRatio(double t, double x);

// Dry air, kg/h, in `flow` m³/h of air of that state at its own density;
// 0 for a state moist air cannot have.
double DryAirMassFlow(double flow, const AirState &air);

// The outlet the section gives the air in that season; none when it leaves
// the air as it is or has not been rated.
std::optional<AirState> OutletOf(const CBaseSect &section, Season season);

// The inlet of the section at `position` (1-based). None when nothing
// upstream changes the air and the unit has no design climate: the
// section's own inlet stands.
std::optional<AirState> InletAt(const COffer &unit, int position, Season season);

} // namespace zolva::air
