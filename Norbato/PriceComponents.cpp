#include "Norbato/PriceComponents.h"

#include "Norbato/Catalogue.h"

#include <cmath>

namespace norbato {

double PrezzoSerieB(int material, int r, double u, double L)
{
    double f = 0;
    switch (r) {
    case 0: f = 1.0; break;
    case 1: f = 1.1; break;
    case 2: f = 1.21; break;
    default: return 0.0;
    }
    double p = u * L * f;
    if (material == 2)
        p *= 1.25;
    return p;
}

double PrezzoSerieF(int material, int r, int sc, double u, double L)
{
    const double p = u * L;
    switch (r) {
    case 0: {
        double v = sc == 0 ? 0.9 * p : p;
        if (material == 2)
            v *= 1.25;
        else if (material == 3)
            v *= 2.1;
        return v;
    }
    case 1: {
        double v = sc <= 0 ? p * 0.9 * 1.05 : p * 1.1;
        if (material == 2)
            v += L * u * (sc <= 0 ? 0.225 : 0.25);
        return v;
    }
    case 2: {
        double v = sc <= 0 ? p * 0.9 * 1.1 : p * 1.1 * 1.1;
        if (material == 2)
            v += L * u * (sc <= 0 ? 0.225 : 0.25);
        return v;
    }
    default:
        return 0.0;
    }
}

double PrezzoSerie5(int r, int sc, double u, double L)
{
    static constexpr double kF[5] = {1.0, 1.06, 1.113, 1.113, 1.3356};
    if (r < 0 || r > 4)
        return 0.0;
    double p = u * L * kF[r];
    if (sc == 0)
        p *= 0.9;
    return p;
}

bool RangePriced(int series, int r)
{
    if (r < 0 || r > 4)
        return false;
    switch (series) {
    case 1:
    case 2:
    case 6:
    case 7: return r <= 2;
    default: return true;
    }
}

double PrezzoInValuta(int group, double price)
{
    const int code = int(GroupTable(3, group));
    switch (code) {
    case 2:
    case 3:
    case 6:
    case 8:
    case 9:
    case 10:
        return price;
    default:
        return CurrencyToEuro(price, code);
    }
}

double FattoreModelloDoppio()
{
    return 1.7;
}

double FattoreCostoRidotto()
{
    return 0.925;
}

double ConvertiPressione(int kind, double x)
{
    if (kind == 1)
        return x * 9.80638;
    if (kind == 2)
        return x / 9.80638;
    return 0.0;
}

double Scegli(int flag, double a, double b)
{
    return flag != 0 ? b : a;
}

double QuotaProfilo(int series, int model, int rf)
{
    return CatalogueValue(series, model, rf, 3);
}

double PotenzaSbrinamento(double ta, double tb, double flow, double percent)
{
    return std::fabs(ta - tb) * 0.288 * flow * percent / 100.0 * 1.16222 / 1000.0;
}

} // namespace norbato
