#pragma once

// Candidates of the series-3 path of the search (series 3 and 12, the
// large series-2 models, series 2 model 6 with pitches 3, 6, 7 and series
// 10 models above 7): rated, tested, priced and stored as the next record.
// Also the small bookkeeping helpers of the search.

namespace norbato {

struct RunSettings;
struct Candidate;
struct PlateResultRecord;

// Codes: 0 stored, 1 pressure drop above the limit, 2 efficiency not met,
// 3 more than two units needed, 4 table full, 915 refused by the series-3 rules.
int EvaluateCandidate(const RunSettings &run, const Candidate &c, int &index);
int EvaluateLimitedCandidate(const RunSettings &run, const Candidate &c, double length, double bypassOverride,
                             int &index);
int EvaluateSeriesThreeCandidate(const RunSettings &run, const Candidate &c, double length, int &index);

int SearchResultCode(int index, int code, int kind);
int PitchOrderUp(int pitch);
int PitchOrderDown(int code);
void ClearSearchSlots(short slots[12]);
int SignCode(double x);
// Units needed for a length (1 when the maximum is 0).
int LengthUnitCount(int series, int material, int model, int pitch, int bypass, int az, int rf, int xs,
                    int sideCode, double length);
double DifferentialPressureIncrement(const PlateResultRecord &r, int mode, double dp);

} // namespace norbato
