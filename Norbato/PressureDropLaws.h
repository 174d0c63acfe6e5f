#pragma once

// Pressure-drop power law of the plate packs: dp = density factor x k x (2v)^n
// in mm of water, v the face velocity per unit (m/s). Exponent n and
// coefficient k by series, model and pitch in mm.

namespace norbato {

double EsponentePerdita(int series, int model, double pitchMm);
// (i) L geometry value of the model (mm), groupValue of the commercial group.
double CoefficientePerdita(int series, int model, double L, int groupValue, double pitchMm);
double DiametroIdraulicoProfilo(double p, double t, double b1, double b2, double w);
double RapportoDiametri(int series, int model, double pitchMm);
double RapportoDiametriSerie1(double pitchMm);
double RapportoDiametriSerie9(double pitchMm);

} // namespace norbato
