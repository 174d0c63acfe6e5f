#include "Norbato/Correlations.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Bypass.h"
#include "Norbato/Catalogue.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PressureDropLaws.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/ThermalFormulas.h"

#include <cmath>

namespace norbato {

namespace {

std::int16_t evenPlates(double plates)
{
    auto n = std::int16_t(std::trunc(plates));
    return (n % 2 != 0) ? std::int16_t(n + 1) : n;
}

} // namespace

std::int16_t PlatesPerMetreTable1011(int series, int model)
{
    static constexpr std::int16_t k10[4] = {667, 444, 392, 378};
    if (model < 3 || model > 6 || (series != 10 && series != 11))
        return 0;
    if (series == 11 && model == 3)
        return 556;
    return k10[model - 3];
}

double PlatesPerMetreOfSeries(int series, int model, int pitchCode)
{
    if (series == 10 || series == 11)
        return pitchCode == 1 ? PlatesPerMetreTable1011(series, model) : 0;
    if (series == 3 || series == 12 || (series == 2 && model >= 7))
        return PlatesPerMetreLarge(model, pitchCode);
    return PlatesPerMetre(series, model, pitchCode);
}

std::int16_t PlateCount(int model, int pitchCode, double length)
{
    return evenPlates(PlatesPerMetreLarge(model, pitchCode) * length / 1000.0);
}

std::int16_t PlateCountBySeries(double length, int series, int model, int pitchCode)
{
    double ppm = 0;
    if (series == 10 || series == 11)
        ppm = PlatesPerMetreTable1011(series, model);
    else
        ppm = PlatesPerMetreOfSeries(series, model, pitchCode);
    return evenPlates(ppm * length / 1000.0);
}

double PlatePitchOf(int model, int pitchCode)
{
    const int n = PlatesPerMetreLarge(model, pitchCode);
    return n > 0 ? 1000.0 / n : 0.0;
}

double PlatePitchBySeries(int series, int model, int pitchCode)
{
    const double n = PlatesPerMetreOfSeries(series, model, pitchCode);
    return n > 0 ? 1000.0 / n : 0.0;
}

double ChannelVelocity(double flow, int model, int pitchCode, double length)
{
    const CalcContext &c = ctx();
    const int plates = PlateCount(model, pitchCode, length);
    double a = 0;
    if (model < 7)
        a = ((c.ChannelPitch - c.ProfileWidth) / 2 * (c.PlatePitch - c.PlateThickness) +
             (c.ProfileWidth - c.ProfileHeight) / 2 * (c.PlatePitch - c.PlateThickness) / 2) *
            2 / 1e6;
    else
        a = c.ChannelArea / 1e6;
    const int channels = (plates * c.ChannelCount) / 2;
    const double den = channels * a;
    return den > 0 ? flow / 3600.0 / den : 0.0;
}

double ReynoldsNumber(double t, double rho, double v, double D)
{
    return rho * v * D / AirViscosity(t);
}

double SideCoefficient(int model, int pitchCode, double length, double P, double flow, double t, double rhPercent,
                       double D)
{
    const double pRho = (model == 9 && pitchCode == 8) ? 1.0 : P;
    const double rho = MoistAirDensity(pRho, t, rhPercent / 100.0);
    const double v = ChannelVelocity(flow * 1.2 / rho, model, pitchCode, length);
    const double re = ReynoldsNumber(t, rho, v, D);
    if (model > 6) {
        const double Z = ctx().PlatePitch;
        double d = 0.2079 * Z * Z - 1.2817 * Z + 17.06;
        double q = 0.8152 - 0.0186 * Z;
        if (Z > 6.91) {
            d = 0.2079 * 6.91 * 6.91 - 8.856547 + 17.06;
            q = 0.686674;
        }
        double f = 1.16;
        if (model == 7 || model == 14) {
            switch (pitchCode) {
            case 1: f = 0.98; break;
            case 2: f = 0.99; break;
            case 4: f = 0.96; break;
            case 5: f = 0.97; break;
            case 8: f = 0.83; break;
            default: f = 1.16; break;
            }
        } else {
            if (pitchCode >= 1 && pitchCode <= 3)
                f = 1.15;
            else if (pitchCode == 4)
                f = 1.22;
            else if (pitchCode == 8)
                f = 1.23;
        }
        double g = 1.0;
        if ((model == 9 || model == 16) && pitchCode == 8) {
            if (v < 2.2349)
                g = 0.747;
            else if (v < 3.438)
                g = 0.0108 * v + 0.7229;
            else if (v < 4.2999)
                g = 0.0965 * v + 0.4281;
            else if (v < 5.7)
                g = 0.0386 * v + 0.6773;
            else
                g = 0.89732;
        } else if (model == 13 || model == 20) {
            g = pitchCode == 8 ? 0.685 : 1.1;
        } else if (model == 12 || model == 19) {
            g = 1.1;
        }
        return g * f * std::pow(v, q) * d / 1.05 * 0.99;
    }
    double nu = 0;
    if (model == 6) {
        const double p6 = PlatePitchOf(6, pitchCode);
        double a = 1.1;
        switch (pitchCode) {
        case 1:
        case 3: a = 1.11; break;
        case 4: a = 1.23; break;
        case 5: a = 1.18; break;
        case 6: a = 1.15; break;
        case 7:
        case 10: a = 1.12; break;
        case 8:
        case 9: a = 1.3; break;
        default: a = 1.1; break;
        }
        nu = (0.6832 * p6 + 3.8379) * a * std::pow(re / 1000.0, 0.6924);
        if (pitchCode == 6)
            nu *= 0.92;
    } else {
        double p = 0, c = 0;
        switch (pitchCode) {
        case 1:
        case 2: p = 0.6862; c = 0.0934; break;
        case 3:
        case 6:
        case 7: p = 0.7242; c = 0.0788; break;
        case 4:
        case 5:
        case 8:
        case 9:
        case 11: p = 0.7791; c = 0.0368; break;
        default: break;
        }
        nu = c * std::pow(re, p) * std::cbrt(AirPrandtl(t));
    }
    return D > 0 ? AirConductivity(t) * nu / (D / 1000.0) : 0.0;
}

double FrictionFactor(double re)
{
    double f = re <= 1000 ? 64.0 / re : 0.3168 * std::pow(re, -0.25);
    if (re < 1600)
        f *= 1.125;
    return f;
}

double FaceVelocityThroughFreeSide(double flow, double length)
{
    const CalcContext &c = ctx();
    const double h = c.CutSize > 0 ? c.FreeSide - c.CutSize : c.FreeSide;
    return flow / 3600.0 / (h / 1000.0 * length / 1000.0);
}

double FaceVelocityThroughFace(double flow, int model, double length, int bypassType)
{
    const double a0 = LengthAllowance(0, 0, 2, model);
    const double a2 = LengthAllowance(0, 2, 2, model);
    const double l = IsDoubleBypassType(bypassType) ? length + 2 * a2 : length + a0 + a2;
    return flow / 3600.0 / (l / 1000.0 * ctx().FaceHeight / 1000.0);
}

double CellArea(double s1, double s2, double n, int side, int series, double e)
{
    double f = 0;
    if (ctx().AreaMode == 1) {
        f = 1.075;
    } else {
        double g = 1.0;
        if (series == 2)
            g = side == 0 ? 1.165 : 1.23;
        else if (series == 3)
            g = 1.05;
        f = g * e;
    }
    return s1 * s2 * n * f;
}

double SeriesThreeCellArea(double s1, double s2, double n, int /*side*/, double e)
{
    const double f = ctx().AreaMode == 1 ? 1.075 : 1.165 * e;
    return s1 * s2 * n * f;
}

double CellTransferFactor(int series, int model, int pitchCode)
{
    switch (series) {
    case 2:
        return (model == 3 && pitchCode == 2) ? 0.9028 : 1.22;
    case 10:
        return model == 5 ? 0.58 : 1.22;
    case 3:
        if (model == 6 || (model >= 14 && model <= 20))
            return 1.22;
        if (model == 9 && pitchCode == 8)
            return 0.8;
        if (model == 13 && pitchCode == 8)
            return 0.525;
        return 0.95;
    default:
        return 0.0;
    }
}

double FilmCoefficientLaw(int pitchCode, double packSide, double &exponent)
{
    if (packSide < 350) {
        switch (pitchCode) {
        case 1:
        case 4:
        case 5: exponent = 0.777; return 16.29;
        case 2:
        case 3:
        case 6:
        case 7:
        case 8:
        case 9: exponent = 0.7235; return 19.3536;
        default: return packSide;
        }
    }
    switch (pitchCode) {
    case 2: exponent = 0.777; return 16.29;
    case 3:
    case 6:
    case 7: exponent = 0.7532; return 18.1;
    case 1:
    case 4:
    case 5:
    case 8:
    case 9: exponent = 0.78; return 15.69865;
    default: return packSide;
    }
}

double FilmCoefficientLawB(int pitchCode, double packSide, double &exponent)
{
    if (packSide < 350) {
        switch (pitchCode) {
        case 1:
        case 2:
        case 4:
        case 5: exponent = 0.811; return 14.0175;
        case 3:
        case 6:
        case 7: exponent = 0.777; return 17.046;
        default: return packSide;
        }
    }
    switch (pitchCode) {
    case 1:
    case 4:
    case 5: exponent = 0.811; return 14.0175;
    case 2: exponent = 0.777; return 17.046;
    case 3:
    case 6:
    case 7: exponent = 0.7532; return 18.1;
    default: return packSide;
    }
}

double FilmCoefficientLawByPitch(int model, int pitchCode, double &exponent)
{
    const double p = PlatePitchBySeries(1, model, pitchCode);
    double a = 1, e = 0.7075, c = 14.965;
    if (p < 6.7)
        a = 0.975;
    else if (p < 7.2)
        a = 0.97;
    else if (p < 7.5)
        a = 1.02;
    else if (p < 10.5) {
        a = 1;
        e = 0.7402;
        c = 12.6595;
    }
    if (model == 5) {
        if (pitchCode == 8) {
            a = 0.885;
            e = 0.7075;
            c = 14.965;
        } else if (pitchCode == 5) {
            c *= 0.95;
        }
    } else if (model == 4) {
        if (pitchCode == 8) {
            a = 0.90675;
            e = 0.7393375;
            c = 14.965;
        } else if (pitchCode == 5) {
            c *= 0.85;
        }
    } else if (model == 7) {
        if (pitchCode == 4 || pitchCode == 9)
            c *= 0.925;
    } else if (model == 8) {
        if (pitchCode == 8)
            c *= 0.875;
    }
    exponent = e;
    return a * c;
}

double FilmCoefficientPowerLaw(int pitchCode, double flow, double packSide, double packLength)
{
    double e = 0;
    const double k = FilmCoefficientLaw(pitchCode, packSide, e);
    const double v = flow * 1.2 / 1.225 / (packSide / 1000.0 * packLength / 1000.0 * 0.5 * 3600.0);
    return k * std::pow(v, e) * 1.085;
}

double BypassLengthForSide(int model, int pitchCode, double P, double q1, double t1, double q2, double t2,
                           int bypassType, int sideFlag, double packLength)
{
    const double t = sideFlag ? t2 : t1;
    const double q = sideFlag ? q2 : q1;
    return BypassLengthForBalance3Fixed(P, t, model, pitchCode, packLength, bypassType, q, ctx().HydraulicDiameter);
}

double SeriesPressureDrop(int series, int model, double side, double platePitch, double flow, double length,
                          double P, double t, int selector)
{
    const double n = EsponentePerdita(series, model, platePitch);
    double k = CoefficientePerdita(series, model, side, selector, platePitch);
    if ((model == 7 || model == 12) && platePitch < 5.5)
        k *= 1.1;
    if ((model == 4 || model == 9) && platePitch < 5)
        k *= 0.75;
    if ((model == 8 || model == 13) && platePitch > 5 && platePitch < 6)
        k *= 1.1;
    if (series == 2 && model == 6 && ctx().Customer840)
        k *= 1.14;
    if (side <= 0 || length <= 0)
        return 0.0;
    const double v = flow / 3600.0 / (side / 1000.0 * length / 1000.0) * 2.0;
    return k * std::pow(v, n) * AirViscosityCorrection(P, t);
}

double EnlargedCellArea(double w, double d, double n, int surfaceCode, double e)
{
    double s = 1.165;
    if (surfaceCode == 3)
        s = 1.35;
    else if (surfaceCode == 4)
        s = 1.5;
    return w / 1000.0 * d / 1000.0 * n * s * (e != 0 ? e : 1.0);
}

double CounterflowNtu(double eps, double c)
{
    if (c < 1)
        return std::log((eps - 1) / (eps * c - 1)) / (c - 1);
    return eps / (1 - eps);
}

double CounterflowEffectiveness(double ntu, double c)
{
    if (c < 1) {
        const double e = std::exp(-ntu * (1 - c));
        return (1 - e) / (1 - c * e);
    }
    return ntu / (ntu + 1);
}

double CrossflowNtu(double eps, double c)
{
    if (eps <= 0)
        return 0.0;
    double lo = 0, hi = 10, n = 10;
    for (int it = 0; it < 400; ++it) {
        const double e = EfficienzaIncrociata(c, n);
        if (std::fabs(e - eps) / eps <= 5e-6)
            break;
        if (EfficienzaIncrociata(c, hi) < eps) {
            lo = hi;
            hi += 5;
            n = hi;
            continue;
        }
        if (e < eps)
            lo = n;
        else
            hi = n;
        n = (lo + hi) / 2;
    }
    return n;
}

double StagedCrossflowEffectiveness(double eps, double c, int extraStages)
{
    if (c > 1)
        c = 1 / c;
    const double n0 = CounterflowNtu(eps, c);
    const int m = extraStages + 1;
    const double stage = CounterflowEffectiveness(n0 / m, c);
    const double ns = CrossflowNtu(stage, c);
    return EfficienzaIncrociata(c, m * ns);
}

double HalfDiagonal(double a, double b, double c, double d)
{
    return std::sqrt(((a - b) / 2) * ((a - b) / 2) + ((c - d) / 2) * ((c - d) / 2));
}

void CubicCoefficients(double x, double out[4])
{
    static constexpr double k[5][4] = {
        {-5.85329, 2.79501676118, -0.084145852054, 0.00130472049866},
        {1.081, 1.65202835297, -0.0213694018154, 0.000115507798587},
        {20.8538, 0.623589962704, -0.00314499592424, 6.59490021777e-06},
        {45.24469, 0.171179532585, -0.00024903115846, 1.26211462605e-07},
        {81.5165, 0.011832742299, -3.01789740593e-06, 2.5730810942e-10},
    };
    int r = 4;
    if (x <= 14)
        r = 0;
    else if (x <= 65)
        r = 1;
    else if (x <= 143)
        r = 2;
    else if (x <= 913)
        r = 3;
    for (int i = 0; i < 4; ++i)
        out[i] = k[r][i];
}

double FlowFigureA(double a, double /*b*/, double c, double d, double e, double &f, double &g)
{
    f = a / 1000.0 * d * e * 2;
    g = c / 1036.8;
    return f * g;
}

double FlowFigureB(double a, double b, double c, double d, double &f, double &g)
{
    f = c / (13000.0 / a) * d * 26;
    g = b / 1036.8;
    return f * g;
}

} // namespace norbato
