#pragma once

// What the unit weighs module by module as it travels: every casing module's
// own weight (its sections' weights as they are now) plus its share of the
// rest of the unit's weight (panels, profiles, corners, insulation, base
// frame, roof, unit parts) by casing surface, so that the modules add up to
// the unit's weight whatever ran before. One source for every figure that
// names a module's or a transport piece's weight: the transport list file,
// the report's transport pieces and its module pages.

#include <vector>

class COffer;

// The weight of each casing module of the unit, in module order (kg). While
// the unit has no weight of its own yet (not priced), the modules' own
// weights.
std::vector<double> ModuleTransportWeights(const COffer &unit);

// A piece that travels on its own. The unit is divided at its joint
// sections: a module belongs to the piece after as many joints as come
// before its first section; a joined module travels with the one before it;
// a module without sections goes by its place among the head modules.
struct TransportPiece {
    std::vector<int> modules; // 0-based indexes into the unit's casing modules
    double weight = 0.0;      // kg
};

// The pieces in the unit's order, those without a module left out; every
// module belongs to exactly one piece.
std::vector<TransportPiece> TransportPieces(const COffer &unit);

// The sum of the pieces (kg): the unit's weight once it has one.
double TransportWeight(const COffer &unit);
