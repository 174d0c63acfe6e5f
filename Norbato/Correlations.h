#pragma once

// Plate counts, velocities, film-coefficient laws, friction, the series
// pressure drop and the effectiveness-NTU relations. Lengths mm, flows m3/h,
// temperatures C, pressures atm; film coefficients kcal/(h m2 K); areas m2.
// Free functions; they read the calculation context where they say so.

#include <cstdint>

namespace norbato {

std::int16_t PlateCount(int model, int pitchCode, double length);
std::int16_t PlateCountBySeries(double length, int series, int model, int pitchCode);
double PlatePitchOf(int model, int pitchCode);
double PlatePitchBySeries(int series, int model, int pitchCode);
// Plates per metre of a pack of any series (large packs by their own table).
double PlatesPerMetreOfSeries(int series, int model, int pitchCode);
// Plates per metre of the small packs of series 10 and 11 (no side effects).
std::int16_t PlatesPerMetreTable1011(int series, int model);

double ChannelVelocity(double flow, int model, int pitchCode, double length); // m/s, context geometry
double ReynoldsNumber(double t, double rho, double v, double D);
// (i) rhPercent relative humidity %, D hydraulic diameter mm.
double SideCoefficient(int model, int pitchCode, double length, double P, double flow, double t, double rhPercent,
                       double D);
double FrictionFactor(double re);
double FaceVelocityThroughFreeSide(double flow, double length);
double FaceVelocityThroughFace(double flow, int model, double length, int bypassType);
double CellArea(double s1, double s2, double n, int side, int series, double e);
double SeriesThreeCellArea(double s1, double s2, double n, int side, double e);
double CellTransferFactor(int series, int model, int pitchCode);
double FilmCoefficientPowerLaw(int pitchCode, double flow, double packSide, double packLength);
// Coefficient k and exponent e; a code without a row leaves e as it was and gives k = the side.
double FilmCoefficientLaw(int pitchCode, double packSide, double &exponent);
double FilmCoefficientLawB(int pitchCode, double packSide, double &exponent);
double FilmCoefficientLawByPitch(int model, int pitchCode, double &exponent);
double BypassLengthForSide(int model, int pitchCode, double P, double q1, double t1, double q2, double t2,
                           int bypassType, int sideFlag, double packLength);
// (o) mm of water. selector: the group value for the code-series factor.
double SeriesPressureDrop(int series, int model, double side, double platePitch, double flow, double length,
                          double P, double t, int selector);
double EnlargedCellArea(double w, double d, double n, int surfaceCode, double e);
double CounterflowNtu(double eps, double c);
double CounterflowEffectiveness(double ntu, double c);
double CrossflowNtu(double eps, double c);
double StagedCrossflowEffectiveness(double eps, double c, int extraStages);
double HalfDiagonal(double a, double b, double c, double d);
void CubicCoefficients(double x, double out[4]);
double FlowFigureA(double a, double b, double c, double d, double e, double &f, double &g);
double FlowFigureB(double a, double b, double c, double d, double &f, double &g);

} // namespace norbato
