#pragma once

// The real units the benchmarks of zolva_program_bench run on, stored in the
// program's offers database once per process: the demo's ready-made units,
// copies of the demo plate unit in one offer, the regression set's units in
// one offer, and long units built as a designer builds them.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class COffer;
class CDBOfferte;

namespace real_units {

using UnitRow = std::pair<int, int>; // offer id, unit row id

CDBOfferte &Offers();
// The unit the main window shows.
COffer &WindowUnit();

// The demo's ready-made units.
std::optional<UnitRow> DemoPlateUnit();
std::optional<UnitRow> DemoRotaryUnit();
// An offer of that many copies of the demo plate unit; -1 when not stored.
int PlateCopies(int units);
// An offer of the regression set's units (those of its run); -1 when not stored.
int RegressionSet();
// A unit of `sections` sections of the program's own kinds (filters, a
// heating and a cooling coil, a steam humidifier, then silencers and
// plenums, a fan last) on one air line at
// size 30 and 8000 m3/h, calculated and priced as a designer does it in the
// forms and stored as it opens.
std::optional<UnitRow> BuiltUnit(int sections);

// The offer's unit rows and their stored prices, in the offer's order.
std::vector<int> UnitsOf(int offerId);
std::vector<double> StoredPrices(int offerId);

// The offer opened in the window with its first unit loaded and shown;
// false with the reason in `error`.
bool OpenInWindow(int offerId, QString &error);

} // namespace real_units
