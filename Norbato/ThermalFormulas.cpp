#include "Norbato/ThermalFormulas.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Correlations.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/RatingCore.h"
#include "Norbato/UnitPrice.h"

#include <algorithm>
#include <cmath>

namespace norbato {

double EfficienzaControcorrente(double c, double ntu)
{
    if (c == 1.0)
        c = 1.0001;
    const double e = std::exp(-(1 - c) * ntu);
    return (1 - e) / (1 - c * e);
}

double EfficienzaIncrociata(double c, double ntu)
{
    if (ntu <= 0)
        return 0.0;
    if (c <= 0)
        return 1 - std::exp(-ntu);
    return 1 - std::exp((std::pow(ntu, 0.22) / c) * (std::exp(-c * std::pow(ntu, 0.78)) - 1));
}

double EfficienzaDueStadi(double eps, double c)
{
    return std::max(eps, (2 * eps - eps * eps * (c + 1)) / (1 - eps * eps * c));
}

double EfficienzaDaTemperature(int mode, double c1, double t1in, double t1out, double c2, double t2in, double t2out,
                               double &ratio)
{
    const double d = t2in - t1in;
    if (d == 0) {
        ratio = 0;
        return 0;
    }
    const double cmin = std::min(c1, c2);
    double eps = (t1out - t1in) * c1 / (d * cmin);
    const bool capped = eps > 0.965;
    if (capped)
        eps = 0.965;
    if (mode != 1)
        ratio = (t2in - t2out) / d;
    else
        ratio = capped ? 0.965 * cmin / c1 : (t1out - t1in) / d;
    return eps;
}

double EfficienzaSecca(int series, int model, int pitch, double geometry, double length, double c, double flow,
                       int groupValue)
{
    if (c == 1.0)
        c = 1.0001;
    const CoreTransfer t = CoreTransferFigures(series, model, pitch, geometry, groupValue);
    if (geometry <= 0 || length <= 0)
        return 0.0;
    const double v = flow / (geometry / 1000.0 * length / 1000.0 * 0.5 * 3600.0);
    double eps = CrossflowEffectiveness(v, t.exponent, t.ua, c);
    const int dbl = DoubleModelCode(series, model);
    if (dbl == 1 || dbl == 2)
        eps = StagedCrossflowEffectiveness(eps, c, dbl);
    return eps;
}

namespace {

OutletStates outletsAtEfficiency(bool condensing, double P, double flow1, double t1, double rh1, double flow2,
                                 double t2, double rh2, double e)
{
    OutletStates o;
    const double c1 = 0.288 * flow1, c2 = 0.288 * flow2;
    const double cmin = std::min(c1, c2);
    const double q = e * (t2 - t1) * cmin;
    o.t1 = t1 + q / c1;
    const double x1 = HumidityRatio(P, t1, rh1 / 100.0);
    o.rh1 = x1 > 0 ? RelativeHumidityFromHumidityRatio(P, o.t1, x1) : 0.0;
    const double x2 = HumidityRatio(P, t2, rh2 / 100.0);
    auto dry = [&] {
        o.t2 = t2 - q / c2;
        o.rh2 = x2 > 0 ? RelativeHumidityFromHumidityRatio(P, o.t2, x2) : 0.0;
        o.condensate = 0;
    };
    if (condensing) {
        const double h2out = MoistAirEnthalpy(P, t2, rh2 / 100.0) - q / (1.2 * flow2);
        const double ts = SaturationTemperatureBelow(P, t2, t1, h2out);
        if (DewPoint(P, t2, rh2 / 100.0) <= ts) {
            dry();
        } else {
            o.t2 = ts;
            o.rh2 = 100;
            o.condensate = (x2 - HumidityRatio(P, ts, 1.0)) * 1.2 * flow2;
        }
    } else {
        dry();
    }
    const double d = (t2 - t1) * cmin;
    o.efficiency = d != 0 ? q / d * 100.0 : 0.0;
    o.powerKw = q * 1.16222 / 1000.0;
    return o;
}

} // namespace

OutletStates StatoLimite(bool condensing, double P, double flow1, double t1, double rh1, double flow2, double t2,
                         double rh2)
{
    return outletsAtEfficiency(condensing, P, flow1, t1, rh1, flow2, t2, rh2, 0.965);
}

OutletStates StatoConEfficienza(bool condensing, double P, double flow1, double t1, double rh1, double flow2,
                                double t2, double rh2, double efficiency, double factor)
{
    const double e = (efficiency > 1 ? efficiency / 100.0 : efficiency) * factor;
    return outletsAtEfficiency(condensing, P, flow1, t1, rh1, flow2, t2, rh2, e);
}

OutletStates StatoConRapporto(int mode, bool condensing, double P, double flow1, double t1, double rh1,
                              double flow2, double t2, double rh2, double efficiency, double factor)
{
    OutletStates o = StatoConEfficienza(condensing, P, flow1, t1, rh1, flow2, t2, rh2, efficiency, factor);
    const double d = t2 - t1;
    if (d != 0)
        o.ratio = (mode == 1 ? (o.t1 - t1) : (t2 - o.t2)) / d * 100.0;
    return o;
}

WetOutlet UscitaUmida(double P, double eps, double flow1, double t1, double rh1, double flow2, double t2, double rh2,
                      double areaTerm, double coefficient)
{
    WetOutlet o;
    const double h1 = MoistAirEnthalpy(P, t1, rh1 / 100.0);
    const double h2 = MoistAirEnthalpy(P, t2, rh2 / 100.0);
    double q = 0.288 * flow1 * eps * (t2 - t1);
    const double limit = 0.965 * 1.2 * std::min(flow1, flow2) * (h2 - h1);
    if (q > limit)
        q = limit;
    o.t1 = t1 + q / (0.288 * flow1);
    const double h1out = h1 + q / (1.2 * flow1);
    o.rh1 = rh1 > 0 ? RelativeHumidityFromEnthalpy(P, o.t1, h1out) : 0.0;
    const double e = ExpDecay(areaTerm, coefficient, 0.288 * flow2);
    const double h2out = h2 - q / (1.2 * flow2);
    const double f = SaturationTemperatureBelow(P, t2, t1, h2 - q / ((1 - e) * 1.2 * flow2));
    const double x2in = HumidityRatio(P, t2, rh2 / 100.0);
    const double sensibleFull = q;
    if (!IsBelowDewPoint(P, t2, rh2 / 100.0, f)) {
        o.t2 = t2 - q / (0.288 * flow2);
        o.rh2 = rh2 > 0 ? RelativeHumidityFromEnthalpy(P, o.t2, h2out) : 0.0;
        if (o.rh2 > 100) {
            o.t2 = SaturationTemperatureAbove(P, t1, t2, h2out);
            o.rh2 = 100;
        }
        o.totalKw = o.sensibleKw = sensibleFull * 1.16222 / 1000.0;
        return o;
    }
    o.t2 = t2 - (t2 - f) * (1 - e);
    o.rh2 = RelativeHumidityFromEnthalpy(P, o.t2, h2out);
    if (o.rh2 > 100) {
        o.t2 = SaturationTemperatureAbove(P, t1, t2, h2out);
        o.rh2 = 100;
    }
    const double sensible = 0.24 * 1.2 * flow2 * (t2 - o.t2);
    const double x2out = (h2out - 0.24 * o.t2) / (0.435 * o.t2 + 597.35);
    const double dx = x2in - x2out;
    o.sensibleKw = sensible * 1.16222 / 1000.0;
    if (dx > 5e-6) {
        o.condensate = 1.2 * flow2 * dx;
        o.totalKw = q * 1.16222 / 1000.0;
    } else {
        o.condensate = 0;
        o.totalKw = o.sensibleKw;
    }
    return o;
}

double MediaPesata(double a, double wa, double b, double wb)
{
    return (a * wa + b * wb) / (wa + wb);
}

double UmiditaDopoMiscela(double count, int direction, double P, double t, double rhPercent, double tOut, double heat,
                          double flow)
{
    if (rhPercent <= 0)
        return 0.0;
    const double dh = heat / (1.2 * flow) * count;
    const double h = MoistAirEnthalpy(P, t, rhPercent / 100.0) + (direction == 1 ? dh : -dh);
    return RelativeHumidityFromEnthalpy(P, tOut, h);
}

double VelocitaFrontale(double flow, double a, double b)
{
    return flow / 3600.0 / (a / 1000.0 * b / 1000.0);
}

double VelocitaCanale(double a, double b, double flow)
{
    return flow / (a / 1000.0 * b / 1000.0 * 0.5 * 3600.0);
}

double PerKcal(double x)
{
    return x / 1036.8;
}

double AreaCorona(double a, double outer, double inner, double d, double e, double &area)
{
    area = ((outer / 1000.0) * (outer / 1000.0) - (inner / 1000.0) * (inner / 1000.0)) * a * e;
    return area / (d / 1000.0 * 0.5);
}

double AreaCorretta(double a, double b, double plates, int groupValue, int series, int model, int pitch,
                    double factor)
{
    return SurfaceFactorByGroup(groupValue, series, model, pitch, factor) * a / 1000.0 * b / 1000.0 * plates;
}

double SommaRiga(const double *row, int count)
{
    double s = 0;
    for (int i = 0; i < count; ++i)
        s += row[i];
    return s;
}

int PassoBisezione(double a, double b, BisectionState &s, double c, int mode, double &value)
{
    if (!s.started) {
        s.mid = (c + s.lower) / 2;
        s.started = 1;
    } else {
        s.lower = s.result = s.mid;
        s.mid = (c + s.mid) / 2;
    }
    if (mode <= 1 && a >= 0) {
        const long key = long(std::trunc(1000.0 * s.mid));
        if (key == s.lastKey) {
            s.result = s.mid;
            return 2;
        }
        s.lastKey = key;
    }
    value = a + (b - a) * s.mid;
    return 1;
}

} // namespace norbato
