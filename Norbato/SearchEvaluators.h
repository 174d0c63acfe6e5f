#pragma once

// Evaluation of one candidate of the selection search: at the given
// external length (ValutaCandidatoLunghezzaData) or with a sized finned
// length (ValutaCandidatoDimensionato, DimensionaLunghezzaAlettata), and the
// rating both share.

#include "Norbato/AuxRoutines.h"

namespace norbato {

struct RunSettings;
struct Candidate;

// Rating of n exchangers of the candidate at a finned length (flows are
// totals); powers (and, for series 1 and 5, the condensate) scaled by n.
Performance RateCandidate(const RunSettings &run, const Candidate &c, int n, double finned, double qF, double tF,
                          double rhF, double qE, double tE, double rhE, bool withPressureDrops);

// Codes: 0 stored, 1 pressure drop above the limit, 2 efficiency not met,
// 3 no exchanger fits, 4 table full.
int ValutaCandidatoLunghezzaData(const RunSettings &run, const Candidate &c, int &index);
// Codes: 0 stored (or table full), 1 the estimate does not fit, 2 no length
// meets the target or the length does not fit, -99 not shorter than the
// best length of the model.
int ValutaCandidatoDimensionato(const RunSettings &run, const Candidate &c, int sign, int &index, double &bestTotal,
                                int recordCount, double roundingStep, double standardMinimum);
// (o) found 1 when a length meeting both targets was seen. Returns the length.
double DimensionaLunghezzaAlettata(const RunSettings &run, const Candidate &c, int sign, double e, double f,
                                   double g, int kind, double target, double standardMinimum, int &found);

} // namespace norbato
