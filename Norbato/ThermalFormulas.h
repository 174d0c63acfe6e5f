#pragma once

// Heat-exchanger formulas shared by the ratings: effectiveness relations,
// outlet states at a given or capped efficiency, mixing and velocities.
// Temperatures C, relative humidities %, flows m3/h, heats kcal/h inside and
// kW (x 1.16222 / 1000) where a result says so; P in atm.
// Stream 1 is the colder stream unless a function says otherwise.

namespace norbato {

double EfficienzaControcorrente(double c, double ntu);
double EfficienzaIncrociata(double c, double ntu);
double EfficienzaDueStadi(double eps, double c);
double EfficienzaDaTemperature(int mode, double c1, double t1in, double t1out, double c2, double t2in, double t2out,
                               double &ratio);
// Dry effectiveness of a pack from the transfer law (fraction).
double EfficienzaSecca(int series, int model, int pitch, double geometry, double length, double c, double flow,
                       int groupValue);

// Outlet states of a stream pair at a temperature efficiency.
struct OutletStates {
    double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0;
    double condensate = 0; // kg/h
    double efficiency = 0; // percent
    double ratio = 0;      // temperature ratio, percent (StatoConRapporto)
    double powerKw = 0;
};
OutletStates StatoLimite(bool condensing, double P, double flow1, double t1, double rh1, double flow2, double t2,
                         double rh2);
OutletStates StatoConEfficienza(bool condensing, double P, double flow1, double t1, double rh1, double flow2,
                                double t2, double rh2, double efficiency, double factor);
OutletStates StatoConRapporto(int mode, bool condensing, double P, double flow1, double t1, double rh1,
                              double flow2, double t2, double rh2, double efficiency, double factor);

struct WetOutlet {
    double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0;
    double condensate = 0; // kg/h
    double totalKw = 0, sensibleKw = 0;
};
// Outlets of a condensing pair at effectiveness eps (fraction); the wall
// factor E = exp(-areaTerm x coefficient / (0.288 flow2)).
WetOutlet UscitaUmida(double P, double eps, double flow1, double t1, double rh1, double flow2, double t2, double rh2,
                      double areaTerm, double coefficient);

double MediaPesata(double a, double wa, double b, double wb);
double UmiditaDopoMiscela(double count, int direction, double P, double t, double rhPercent, double tOut, double heat,
                          double flow);
double VelocitaFrontale(double flow, double a, double b);
double VelocitaCanale(double a, double b, double flow);
double PerKcal(double x);
double AreaCorona(double a, double outer, double inner, double d, double e, double &area);
double AreaCorretta(double a, double b, double plates, int groupValue, int series, int model, int pitch,
                    double factor);
double SommaRiga(const double *row, int count);

// One halving step of a bracketed factor search.
struct BisectionState {
    int started = 0;
    double lower = 0;  // the other end of the bracket
    double result = 0; // the factor the search ends on
    double mid = 0;
    long lastKey = -1;
};
// (i) a, b the temperatures the factor runs between, c the current factor,
// mode; (o) value = a + (b - a) x mid. Returns 2 when the midpoint repeats to
// 1/1000 (mode <= 1 and a >= 0), else 1.
int PassoBisezione(double a, double b, BisectionState &s, double c, int mode, double &value);

} // namespace norbato
