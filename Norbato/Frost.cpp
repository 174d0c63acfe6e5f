#include "Norbato/Frost.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/CalcContext.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/ModuleState.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/ResultTable.h"
#include "Norbato/ThermalFormulas.h"
#include "Norbato/ThermalModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace norbato {

namespace {

enum class Trial { High, Low, Done };

struct MarchSegment {
    double dN;
};

} // namespace

DefrostResult DefrostModel(int mode, int ratioSide, double P, double q1, double t1, double rh1, double q2, double t2,
                           double rh2, double w, double m, double q, double k, double C, double N, double u,
                           double v)
{
    DefrostResult res;
    if (C == 1.0)
        C = 1.0001;
    const double td = DewPoint(P, t2, rh2 / 100);
    const double eps0 = CrossflowEffectiveness(w, q, k, C);
    const double S = t2 - t1;
    const double a1 = std::pow(C, -q), a2 = 1 / C + std::pow(C, -q), a3 = (t2 - td) * a1;
    const double x2 = HumidityRatio(P, t2, rh2 / 100);
    const double V = 0.48 * C;
    const double wq = std::pow(w, q - 1);

    std::vector<MarchSegment> segments;
    double J = 0, lastDN = 0, hw = 0, tw = 0;
    bool negativeStop = false;

    // One trial of the fresh outlet factor f: where the warm stream reaches its
    // dew point, the dry-zone length, then the wet march.
    auto trial = [&](double f) -> Trial {
        segments.clear();
        negativeStop = false;
        const double T1 = t1 + S * f;
        const double Z = std::max(0.0, (T1 - td + a3) / a2);
        tw = t2 - Z;
        double Zp = Z / C;
        double Tx = T1 - Zp;
        if (Tx < t1) {
            Tx = t1;
            Zp = T1 - t1;
        }
        if (Zp == 0) {
            J = -N;
        } else {
            const double H = (t2 - Tx) / Zp;
            const double rho = (H - C) / (H - 1);
            if (rho < 0)
                return Trial::High;
            J = std::log(rho) * (std::pow(C, q) + 1) / (1 - C) / u / wq - N;
        }
        if (J >= 0.001)
            return Trial::High;
        hw = x2 * (0.435 * tw + 597.35) + 0.24 * tw;
        double hsPrev = MoistAirEnthalpy(P, Tx, 1);
        double airPrev = hw;
        double T = Tx, Tstar = Tx;
        bool reached = false;
        for (int i = 1; i <= 80; ++i) {
            T = Tx - 2 * i;
            if (T < t1 - 0.025 * S - 2)
                return Trial::Low;
            const double air = hw - V * i;
            const double hs = MoistAirEnthalpy(P, T, 1);
            const double D1 = airPrev - hsPrev, D2 = air - hs;
            if (D1 == 0 || D2 / D1 < 0) {
                negativeStop = true;
                Tstar = T + 2;
                if (J < 0)
                    segments.push_back({-J});
                break;
            }
            const double lm = (D2 == D1) ? D1 : (D2 - D1) / std::log(D2 / D1);
            const double dN = (std::pow(C, q) + (hsPrev - hs) / 0.48) * 508 * std::pow(w, 1 - q) / (m * lm);
            segments.push_back({dN});
            lastDN = dN;
            J += dN;
            if (J >= 0) {
                reached = true;
                Tstar = T + 2 * J / dN;
                segments.back().dN -= J;
                break;
            }
            airPrev = air;
            hsPrev = hs;
        }
        if (!reached && !negativeStop)
            return Trial::Low;
        if (std::fabs(Tstar - t1) <= 0.025 * std::fabs(S))
            return Trial::Done;
        return Tstar > t1 ? Trial::High : Trial::Low;
    };

    double f = std::min(1.3 * eps0, 0.999999);
    double lo = eps0, hi = -1;
    long lastKey = -1;
    for (int step = 0; step < 999; ++step) {
        const Trial t = trial(f);
        if (t == Trial::Done)
            break;
        if (t == Trial::High)
            hi = f;
        else
            lo = f;
        if (hi < 0) {
            if (f >= 0.999999)
                break;
            f = std::min(f * 1.3, 0.999999);
            continue;
        }
        const double mid = (lo + hi) / 2;
        if (mode <= 1 && t1 >= 0) {
            const long key = long(std::trunc(1000 * mid));
            if (key == lastKey) {
                f = mid;
                break;
            }
            lastKey = key;
        }
        if (mid == f)
            break;
        f = mid;
    }
    res.factor = f;
    const double areaTerm = std::pow(1 / C, q) * std::pow(w, q) * v;
    const WetOutlet o = UscitaUmida(P, f, q1, t1, rh1, q2, t2, rh2, areaTerm, m);
    res.t1 = o.t1;
    res.rh1 = o.rh1;
    res.t2 = o.t2;
    res.rh2 = o.rh2;
    res.condensate = o.condensate;
    res.totalKw = o.totalKw;
    res.sensibleKw = o.sensibleKw;
    double ratio = 0;
    res.efficiency = EfficienzaDaTemperature(ratioSide, 0.288 * q1, t1, o.t1, 0.288 * q2, t2, o.t2, ratio) * 100;
    res.ratio = ratio * 100;
    if (t1 < 0 && res.condensate != 0 && !segments.empty()) {
        const double kp = u / std::pow(w / C, 1 - q);
        double hA = hw, frozen = 0;
        bool started = false;
        for (size_t i = 0; i < segments.size(); ++i) {
            const double dN = segments[i].dN;
            double G = V;
            if (i + 1 == segments.size()) {
                if (!negativeStop && J >= 0)
                    G *= (lastDN > 0 ? dN / lastDN : 1);
                else if (i > 0 && segments[i - 1].dN > 0)
                    G *= dN / segments[i - 1].dN;
            }
            const double den = std::exp(-kp * dN) - 1;
            const double E = den != 0 ? G / den + hA : hA;
            if (E > 5440) {
                res.code = 206;
                return res;
            }
            double c[4];
            CubicCoefficients(E, c);
            const double Tw = c[0] + c[1] * E + c[2] * E * E + c[3] * E * E * E;
            if (Tw < 0)
                started = true;
            if (started)
                frozen += dN;
            hA -= G;
        }
        res.frost = N > 0 ? std::min(100.0, frozen / N * 100) : 0;
    }
    return res;
}

double FrostShareBySeries(int series, int model, int pitch, double q1, double t1, double t1out, double q2, double t2,
                          double t2out, double length)
{
    double w1 = 0, w2 = 0;
    if (series == 1 || series == 5) {
        const double side = CatalogueValue(series, model, 0, 0);
        w1 = FilmCoefficientOfSide(series, model, pitch, q1, side, length);
        w2 = FilmCoefficientOfSide(series, model, pitch, q2, side, length);
    } else {
        // Series 2 law; the other series have no coefficients of their own.
        const double side = series == 2 ? CatalogueValue(2, model, 0, 0) : ctx().PackSide;
        w1 = FilmCoefficientPowerLaw(pitch, q1, side, length);
        w2 = FilmCoefficientPowerLaw(pitch, q2, side, length);
    }
    if (w1 + w2 <= 0)
        return 0;
    return FrostShare(t1, t1out, w1, t2, t2out, w2);
}

double SeriesThreeFrostShare(int model, int pitch, double length, double P, double q1, double t1, double rh1,
                             double t1out, double q2, double t2, double rh2, double t2out)
{
    if (ctx().HydraulicDiameter == 0)
        PreparePitch(model, pitch, 0);
    const double hd = ctx().HydraulicDiameter;
    const double w1 = SideCoefficient(model, pitch, length, P, q1, t1, rh1, hd);
    const double w2 = SideCoefficient(model, pitch, length, P, q2, t2, rh2, hd);
    if (w1 + w2 <= 0)
        return 0;
    return FrostShare(t1, t1out, w1, t2, t2out, w2);
}

int WetRateResult(int mode, int series, int model, int pitch, double length, double dryEfficiency, double P,
                  int side, double q1, double t1, double rh1, double q2, double t2, double rh2,
                  PlateResultRecord *rec, double &t1out)
{
    const double h1 = MoistAirEnthalpy(P, t1, rh1 / 100), h2 = MoistAirEnthalpy(P, t2, rh2 / 100);
    const double x1 = HumidityRatio(P, t1, rh1 / 100), x2 = HumidityRatio(P, t2, rh2 / 100);
    const double td = DewPoint(P, t2, rh2 / 100);
    const double cminFlow = std::min(q1, q2);
    // No outlet may pass the other stream's inlet: the fresh air gains at most
    // 0.965 (t2 - t1) Cmin, as sensible heat, wet or dry; the latent heat of
    // the exhaust beyond that stays in it (warmer outlet, less condensate).
    const double etaD = std::min(EfficienzaDueStadi(dryEfficiency / 100, cminFlow / std::max(q1, q2)) * 100, 96.5);
    const double capKcal = 0.965 * std::fabs(t2 - t1) * cminFlow * 0.288;
    const double Q = std::fabs(t2 - t1) * cminFlow * 0.288 * etaD / 100 * 1.16222 / 1000;
    const double Qk = Q * 1000 / 1.16222;
    double t1o = t1 + Qk / (q1 * 0.288);
    const double t2o = t2 - Qk / (q2 * 0.288);
    const double dt = t2 - t1;
    double N = dt != 0 ? (side != 1 ? (t2 - t2o) / dt * 100 : (t1o - t1) / dt * 100) : 0;
    if (mode == 1 && rec) {
        rec->EtaDry = etaD;
        rec->RTdry = N;
    }
    int frost = 0;
    double power = Q;
    double t2Leaving = t2o; // the warm stream's outlet
    double rh1o = x1 > 0 ? RelativeHumidityFromHumidityRatio(P, t1o, x1) : 0;
    if (t2o < td - 0.005) {
        const double r = LatentHeat(t2);
        double He = h2 - Qk / (q2 * 1.2);
        const double Ts = SaturationTemperatureBelow(P, t2, t1, He);
        He -= SaturationSensibleHeatRatio(P, Ts) * (x2 - HumidityRatio(P, Ts, 1)) * r;
        double Tx = SaturationTemperatureBelow(P, t2, t1, He);
        const double W = std::min((h2 - h1) * cminFlow * 1.2, capKcal) * 1.16222 / 1000;
        double I = (h2 - He) * q2 * 1.2 * 1.16222 / 1000;
        if (W < I) {
            I = W;
            Tx = SaturationTemperatureBelow(P, t2, t1, h2 - W * 1000 / 1.16222 / (q2 * 1.2));
        }
        t1o = I * 1000 / 1.16222 / (q1 * 0.288) + t1;
        rh1o = x1 > 0 ? RelativeHumidityFromHumidityRatio(P, t1o, x1) : 0;
        const double eta = dt != 0 ? (t1o - t1) * q1 / (dt * cminFlow) * 100 : 0;
        const double D = (x2 - HumidityRatio(P, Tx, 1)) * q2 * 1.2;
        double share = 0;
        if (t1 < 0 && D > 0) {
            share = (series == 3 || series == 12)
                        ? SeriesThreeFrostShare(model, pitch, length, P, q1, t1, rh1, t1o, q2, t2, rh2, Tx)
                        : FrostShareBySeries(series, model, pitch, q1, t1, t1o, q2, t2, Tx, length);
            frost = share > 0 ? 1 : 0;
        }
        t1out = t1o;
        if (mode != 1 || !rec)
            return frost;
        rec->Rendimento = eta;
        N = dt != 0 ? (side != 1 ? (t2 - Tx) / dt * 100 : (t1o - t1) / dt * 100) : 0;
        if (side == 1) {
            rec->TempEspulsaOut = Tx;
            rec->UReEspulsaOut = 100;
            rec->DxEspulsa = D;
            rec->PercentFrostEspulsa = share;
        } else {
            rec->TempRinnovoOut = Tx;
            rec->UReRinnovoOut = 100;
            rec->DxRinnovo = D;
        }
        rec->PercentFrostRinnovo = 0;
        power = I;
        t2Leaving = Tx;
    } else {
        t1out = t1o;
        if (mode != 1 || !rec)
            return 0;
        rec->Rendimento = etaD;
        rec->PercentFrostRinnovo = rec->PercentFrostEspulsa = 0;
        const double rh2o = x2 > 0 ? RelativeHumidityFromHumidityRatio(P, t2o, x2) : 0;
        if (side == 1) {
            rec->TempEspulsaOut = t2o;
            rec->UReEspulsaOut = rh2o;
            rec->DxEspulsa = 0;
        } else {
            rec->TempRinnovoOut = t2o;
            rec->UReRinnovoOut = rh2o;
            rec->DxRinnovo = 0;
        }
    }
    rec->Potenza = power;
    rec->PotenzaSensibile = std::fabs(t2 - t2Leaving) * q2 * 0.288 * 1.16222 / 1000;
    rec->TemperatureRatio = N;
    if (side == 1) {
        rec->TempRinnovoOut = t1o;
        rec->UReRinnovoOut = rh1o;
    } else {
        rec->TempEspulsaOut = t1o;
        rec->UReEspulsaOut = rh1o;
    }
    rec->DPaRinnovo *= 2;
    rec->DPaEspulsa *= 2;
    rec->PerditaCarico *= 2;
    return frost;
}

} // namespace norbato
