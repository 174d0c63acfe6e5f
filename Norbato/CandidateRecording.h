#pragma once

// The common tail of the search evaluators and of the chosen-configuration
// rating: price a candidate module by module with its bypass damper and
// extras, and write its record.

#include "Norbato/AuxRoutines.h"

namespace norbato {

struct RunSettings;
struct PlateResultRecord;

struct RecordInput {
    int series = 0, model = 0, pitch = 0;
    double geometry = 0, pitchMm = 0;
    int n = 1;               // exchangers of the candidate
    double finned = 0, bypassLength = 0, extPerExchanger = 0;
    int modules = 1;
    double allowance = 0;
    int bypassType = 0;
    int rfUsed = 0, azUsed = 0, rfRecorded = 0;
    double discount = 1, priceFactor = 1;
    double totalLength = 0;  // series 10 modular: the whole external length
    Performance perf;        // powers already scaled by n
    int sideOption = 3;
    int changedKind = 0;
    int arrangement = -1;    // chosen configuration: its mode M; search: -1
    double frostStart = -99.9;
};

// Price of the candidate (rounded to a whole unit).
double PriceCandidate(const RunSettings &run, const RecordInput &in);
// The rating's figures in a record: efficiency, ratio, powers, outlet states,
// both pressure drops (the larger as PerditaCarico), the dry efficiency and
// ratio, and condensate and frost on the side of the warmer inlet (the
// exhaust's where `exhaustWarm`), the other side's 0.
void StorePerformance(const Performance &p, bool exhaustWarm, PlateResultRecord &r);
// Each exchanger's share of the flows: arrangement 1 splits both over the n
// exchangers, 3 the exhaust, 4 the fresh air; any other leaves both whole.
void PerExchangerFlows(int arrangement, int n, double &qF, double &qE);
// Writes the record fields of the candidate.
void FillRecord(const RunSettings &run, const RecordInput &in, double price, PlateResultRecord &rec);
// Appends to the result table after `index` (-1 before the first). Returns
// 0 when stored; when the table is full returns `fullCode` and stores nothing.
int RecordCandidate(const RunSettings &run, const RecordInput &in, int fullCode, int &index);

double FaceVelocityOfSeries(int series, int pitch, int model, double flowPerSecond, double length);

} // namespace norbato
