#pragma once

// The order a print walks a unit in: the casing modules of the return line,
// then those of the supply line, each line in its direction, and the
// sections of each line in that order. Worked out from the unit when a
// print or a price needs it and handed to what reads it, so that no reader
// sees an order left over from an earlier print of a unit since changed.

#include "model/OfferRecords.h"

#include <vector>

class CBaseSect;
class COffer;

namespace zolva::model {

struct PrintOrder {
    // Copies of the module records in print order; `withTechnical` the same
    // followed by the technical compartment when the unit has one.
    std::vector<infoPannelliSezione> modules, withTechnical;
    // Each line's modules in unit order, and the lines' directions (true:
    // printed from the last module to the first).
    std::vector<infoPannelliSezione> returnModules, supplyModules;
    bool returnReversed = false, supplyReversed = false;
    // The sections of each line in print order (not owned).
    std::vector<CBaseSect *> returnSections, supplySections;

    // The controls variables over the lines: the position of the section at
    // a line end (kinds 1-4; 0 for an empty unit) or of the first or last
    // coil, humidifier or split section (kinds 1-8), -1 for none; probe
    // counts (kinds 1-6).
    int AirOpening(const COffer &unit, int kind) const;
    int Bypass(int kind) const;
    int Probes(int kind) const;
};

// The unit's print order as its modules and sections now stand.
PrintOrder BuildPrintOrder(const COffer &unit);

} // namespace zolva::model
