#pragma once

// Film coefficients and pressure drops of the small packs of series 10 and
// 11 and of series 3, the large-model hydraulic diameter and the inverse
// searches for a flow or a pack length at a pressure-drop limit.
// Flows m3/h (standard density 1.2 unless "actual"), mm, m/s, Pa,
// kcal/(h m2 K), P atm, t C, RH %.

#include <cstdint>

namespace norbato {

int PrepareGeometry1011(int series, int model);
std::int16_t PlatesPerMetre1011(int model);
double ChannelFlowArea1011(double a, double b, double c, double d, double e);
double HydraulicDiameter1011(double a, double b, double c, double d, double e);
double ChannelVelocity1011(double actualFlow, int series, int model, int pitch, double packLength);
double FilmCoefficient1011(int series, int model, int pitch, double packLength, double P, double flow, double t,
                           double rh, double hd);
double FilmCoefficients1011(int series, int model, int pitch, double P, double packLength, double q1, double t1,
                            double rh1, double q2, double t2, double rh2, double &a2);
double PressureDrop1011(int series, int model, int pitch, double P, double tIn, double rhIn, double tOut,
                        double rhOut, double flow, double plateSize, double packLength);
double FilmCoefficients3(int model, int pitch, double P, double packLength, double q1, double t1, double rh1,
                         double q2, double t2, double rh2, double hd, double &a2);
double PressureDrop3(int model, int pitch, double P, double tIn, double rhIn, double tOut, double rhOut, double flow,
                     double packLength, double packSide, double hd);
double LargePressureDrop(double side, double Z, double V, double rho, double v, int pitch, int model);
double LargeCutPressureDrop(double side, double Z, double V, double rho, double v, int pitch, int model);
double LargeModelHydraulicDiameter();
double HydraulicDiameterOf(int model, int pitch, int lengthClass);
double SeriesFactor(int code);
double FlowForPressureDrop1011(int model, int pitch, double P, double packLength, double plateSize, double target);
double LengthForPressureDrop1011(double P, int series, int model, int pitch, double q1, double q2, double admissible,
                                 double t1, double t2, double efficiency, int option);
double MinimumLength10(int model, int pitch, double P, double q1, double q2, double t1, double t2,
                       double admissible);
double LengthForPressureDrop3(int model, int pitch, double P, double qFresh, double qExhaust, double t1, double rh1,
                              double t2, double rh2, double admissible, double efficiency, double step);

} // namespace norbato
