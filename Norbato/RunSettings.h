#pragma once

// The inputs of one selection run as the evaluators read them, formed once
// by Selezione from the object's properties (flows per unit where the run
// divides them, the exhaust state after the humidifier, pressure in atm).
//
// The engine's flows are standard flows: m3/h of air at 1.2 kg of dry air a
// cubic metre, so that 1.2 q is the stream's dry-air mass and 0.288 q its
// heat capacity in kcal/h K. The client's flows are volumes at the inlet
// states; each is turned into its standard flow once, by the inlet's own
// density, and the rated velocities go back to volumes at the air's state.

#include "Norbato/SearchSupport.h"

namespace norbato {

class PlateResultTable;

struct RunSettings {
    double P = 1; // atm
    int material = 0, teRange = 0, group = 1, groupValue = 1;
    int sc = 0, tv = 0, rf = 0, xs = 0, pv = 0, az = 0, cp = 0, cs = 0, ns = 0, hospital = 0, af = 0;
    int bypassType = 0, bypassSide = 0;
    double givenBypass = 0;
    int sideClient = 0, forcedSide = 0, twoModules = 0, modular = 0;
    int customerCode = 0;
    int minKind = 0;
    double minEff = 0; // the search's minimum efficiency, percent
    double maxDp = 0;  // admissible pressure drop G (MaxPerditaCaricoAmmessa x 1.03), Pa
    int lengthFlag = 0;
    double lengthLimit = 0;
    double qF = 0, tF = 0, rhF = 0; // fresh inlet (standard flow)
    double qE = 0, tE = 0, rhE = 0; // exhaust inlet after the humidifier (standard flow)
    // Standard flow per inlet volume of each stream (its dry-air density / 1.2).
    double kF = 1, kE = 1;
    double safety = 1;
    double ftrsp = 1, fcambio = 1;
    int modoCalcolo = 0;
    int nSeries = 1; // NumeroApparecchiInSerie
    int frameFlag = 0;
    double taglio = 0;
    int painted = 0;
    RangeDiscounts discounts;
    int scMo = 0;
    int heightKind = 0;
    double heightLimit = 0;
    int chosenSeries = 0, chosenModel = 0, chosenPitch = 0;
    int extendedPitches = 0;
    double chosenLength = 0;
    double chosenDiscount = 1;
    int chosenLengthKind = 0;
    PlateResultTable *table = nullptr;

    double bypassSideFlow() const { return bypassSide != 0 ? qE : qF; }
};

// The frost search case of a candidate at the run's inlet states.
inline FrostCase FrostCaseOf(const RunSettings &run, int series, int model, int pitch, double geometry,
                             double length, int units)
{
    return FrostCase{.P = run.P, .series = series, .model = model, .pitch = pitch, .geometry = geometry,
                     .length = length, .units = units, .qFresh = run.qF, .tFresh = run.tF, .rhFresh = run.rhF,
                     .qExhaust = run.qE, .tExhaust = run.tE, .rhExhaust = run.rhE, .groupValue = run.groupValue};
}

// The candidate an evaluator works on.
struct Candidate {
    int series = 0, model = 0, pitch = 0;
    double geometry = 0; // catalogue column 0 (the plate side), mm
    double pitchMm = 0;
    double discount = 1;
    int sideCode = 3;
    double maxLength = 0; // the largest length of one unit, mm
    int rf = 0;           // RF flag given to the evaluator
    int az = 0;
    double bypassLength = 0; // given bypass length, 0: computed
    double passDimension = 0; // series 12 cut of the pass
};

} // namespace norbato
