#include "Norbato/SearchSupport.h"

#include "Norbato/Catalogue.h"
#include "Norbato/Frost.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/ModuleState.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/RatingCore.h"
#include "Norbato/ThermalModel.h"
#include "Norbato/Weights.h"
#include "Norbato/WetGrid.h"

#include <algorithm>
#include <cmath>

namespace norbato {

bool ScontoPerModelloDefined(int series, int model)
{
    switch (series) {
    case 1:
    case 9: return model >= 3 && model <= 16;
    case 2:
    case 3:
    case 12: return model >= 3 && model <= 20;
    case 10: return true;
    default: return false;
    }
}

double ScontoPerModello(int series, int model, double cut, const RangeDiscounts &d)
{
    const bool second = cut != 0;
    switch (series) {
    case 1:
    case 9:
        if (model >= 3 && model <= 8)
            return d.F07_12;
        if (model >= 9 && model <= 10)
            return d.F14_16;
        if (model >= 11 && model <= 16)
            return d.F18_24;
        return 1.0;
    case 2:
    case 3:
    case 12:
        if (model >= 3 && model <= 6)
            return d.B03_06 * 0.84;
        if (model >= 7 && model <= 13)
            return second ? d.E0706_1211 : d.Z07_12;
        if (model >= 14 && model <= 17)
            return second ? d.E1413_1614 : d.Z14_17;
        if (model >= 18 && model <= 20)
            return second ? d.E1816_2422 : d.Z18_24;
        return 1.0;
    case 10:
        return d.A03_06 * 0.78;
    default:
        return 1.0;
    }
}

void ImpostaGrigliaCalcolo(int precisionCode)
{
    const int n = precisionCode == 1 ? 5 : precisionCode == 2 ? 10 : 2;
    module().gridSize = n;
    module().wet.n1 = module().wet.n2 = n;
}

double QuotaTelaio(int series, int model, int rf, int az, int pv, int flag20)
{
    if (az == 1)
        return 1;
    if (pv == 1)
        return 5;
    if (flag20 == 1)
        return 20;
    if (series == 3 || series == 12)
        return FrameAllowanceC(model);
    return CatalogueValue(series, model, rf, 2);
}

int ContaModuli(int series, int model, int pitch, int bypassType, double &externalPerExchanger, int az, int rf,
                int xs, double allowance, double &finned, int mode, int sideOption, int sideKind, int forced, int sc,
                int tv)
{
    const double a2 = 2 * allowance;
    if (!forced) {
        const int kind1 = sideKind == 1 ? 1 : 0;
        if (bypassType == 11 || bypassType == 12) {
            const double max = MaxUnreinforcedLength(series, 1, model, pitch, 0, az, rf, xs, sideOption, kind1, sc, tv);
            const double need = a2 + (bypassType == 11 ? finned : finned / 2);
            if (max >= need)
                return 1;
        } else {
            const double max =
                MaxUnreinforcedLength(series, 1, model, pitch, bypassType, az, rf, xs, sideOption, kind1, sc, tv);
            if (externalPerExchanger <= max)
                return 1;
        }
    }
    const bool single = bypassType == 3 || bypassType == 4 || bypassType == 6 || bypassType == 22 || bypassType == 25;
    const double d = single ? allowance : a2;
    if (mode == 1)
        finned -= d;
    else if (mode == 0)
        externalPerExchanger += d;
    return 2;
}

namespace {

// Steps the fresh inlet temperature from its value while `frost` holds.
template <typename Frost>
double stepFrostTemperature(double t0, int passes, Frost &&frost)
{
    if (t0 == 0) {
        frost(t0);
        return t0;
    }
    return DecimalRefine(t0, -t0 / 10, passes, +1, [&](double t) { return !frost(t); });
}

bool gridFrost(const FrostCase &c, double tFresh)
{
    const int n = std::max(c.units, 1);
    const double qF = c.qFresh / n, qE = c.qExhaust / n;
    SweepResult r;
    const bool freshCold = tFresh < c.tExhaust;
    const double q1 = freshCold ? qF : qE, t1 = freshCold ? tFresh : c.tExhaust, rh1 = freshCold ? c.rhFresh : c.rhExhaust;
    const double q2 = freshCold ? qE : qF, t2 = freshCold ? c.tExhaust : tFresh, rh2 = freshCold ? c.rhExhaust : c.rhFresh;
    if (c.model < 7)
        return SweepCellGrid(2, c.P, c.series, c.model, c.geometry, c.pitch, c.length, q1, t1, rh1, q2, t2, rh2, 1, r) != 0;
    SweepCellGrid(0, c.P, c.series, c.model, c.geometry, c.pitch, c.length, q1, t1, rh1, q2, t2, rh2, 1, r);
    return r.frost >= 9;
}

} // namespace

double TemperaturaInizioBrina(const FrostCase &c)
{
    return stepFrostTemperature(c.tFresh, 3, [&](double t) {
        if (c.series == 1 || c.series == 5)
            return ProvaBrinaSingola(c.P, c.series, c.model, c.pitch, c.geometry, c.length, c.units, c.qFresh, t,
                                     c.rhFresh, c.qExhaust, c.tExhaust, c.rhExhaust, c.groupValue) != 0;
        return gridFrost(c, t);
    });
}

double LimiteSbrinamento(const FrostCase &c, double dryEfficiency)
{
    const int n = std::max(c.units, 1);
    return stepFrostTemperature(c.tFresh, 4, [&](double t) {
        double t1out = 0;
        return WetRateResult(2, c.series, c.model, c.pitch, c.length, dryEfficiency, c.P, 1, c.qFresh / n, t,
                             c.rhFresh, c.qExhaust / n, c.tExhaust, c.rhExhaust, nullptr, t1out) != 0;
    });
}

double LimiteBrina(const FrostCase &c, int arrangement, int n)
{
    return stepFrostTemperature(c.tFresh, 4, [&](double t) {
        if (c.series == 1 || c.series == 5)
            return ProvaBrinaSerie(arrangement, c.P, c.series, c.model, c.pitch, c.geometry, c.length, n, c.qFresh, t,
                                   c.rhFresh, c.qExhaust, c.tExhaust, c.rhExhaust, c.groupValue) != 0;
        const ChainResult r = RateChain(arrangement, c.P, c.series, c.model, c.pitch, c.geometry, n, c.length,
                                        c.qFresh, t, c.rhFresh, c.qExhaust, c.tExhaust, c.rhExhaust, c.groupValue,
                                        c.groupValue);
        return r.frost > 0;
    });
}

} // namespace norbato
