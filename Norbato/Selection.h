#pragma once

// The selection run behind IPiastre::Selezione: mode 1 searches the
// catalogue over series, models and pitches into the module-wide result
// table; mode 2 evaluates the configuration the client chose into record 0.

#include <cstdint>

namespace norbato {

struct PiastreData;
struct RunSettings;

// Refusal code when NumeroApparecchiInSerie lies outside 1..9 in mode 2.
inline constexpr std::int16_t kBadUnitsInSeries = 931;

// Runs the selection on the object's inputs; returns Nrec (a count or a code).
std::int16_t Selezione(PiastreData &d);
int SearchCandidates(const PiastreData &d, RunSettings &run, int workingSeries);
int EvaluateChosenModel(const PiastreData &d, RunSettings &run, int series);

} // namespace norbato
