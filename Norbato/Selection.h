#pragma once

// The selection run behind IPiastre::Selezione: mode 1 searches the
// catalogue over series, models and pitches into the module-wide result
// table; mode 2 evaluates the configuration the client chose into record 0.

#include <cstdint>

namespace norbato {

struct PiastreData;
struct RunSettings;

// The refusal codes of the run are the NREC_ codes of Norbato.h.
// NREC_NOT_A_NUMBER, NREC_NO_AIR_FLOW or NREC_NO_PRESSURE for the physical
// inputs of a run (mode 1 or 2), else 0.
std::int16_t PhysicalInputCode(const PiastreData &d);

// Runs the selection on the object's inputs; returns Nrec (a count or a code).
std::int16_t Selezione(PiastreData &d);
int SearchCandidates(const PiastreData &d, RunSettings &run, int workingSeries);
int EvaluateChosenModel(const PiastreData &d, RunSettings &run, int series);

} // namespace norbato
