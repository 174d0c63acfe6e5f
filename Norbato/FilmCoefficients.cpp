#include "Norbato/FilmCoefficients.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/CalcContext.h"
#include "Norbato/Correlations.h"
#include "Norbato/ModuleState.h"
#include "Norbato/Psychrometrics.h"

#include <algorithm>
#include <cmath>

namespace norbato {

namespace {

struct MeanState {
    double t, rh, rho, mu;
};

MeanState meanState(double P, double tIn, double rhIn, double tOut, double rhOut)
{
    MeanState m;
    const double xin = HumidityRatio(P, tIn, rhIn / 100.0);
    const double xout = HumidityRatio(P, tOut, rhOut / 100.0);
    m.t = (tIn + tOut) / 2;
    m.rh = RelativeHumidityFromHumidityRatio(P, m.t, (xin + xout) / 2);
    m.rho = MoistAirDensity(P, m.t, m.rh / 100.0);
    m.mu = AirViscosity(m.t);
    return m;
}

} // namespace

int PrepareGeometry1011(int series, int model)
{
    if (series != 10 && series != 11)
        return 0;
    if (model < 3 || model > 6)
        return 0;
    Geometry1011 &g = module().geo1011;
    if (series == 11 && model == 3) {
        g.PlateSize = 300;
        g.ProfileB = 3;
        g.ProfileC = 2;
        g.PlateThickness1011 = 0.1;
        g.PlatesPerMetre1011 = 556;
        g.PlatePitch1011 = 1000.0 / 556;
        g.FreeWidth11 = 162;
        g.OuterSize = 300;
        g.FreeSize = 260;
        return model;
    }
    static constexpr double kSize[4] = {300, 400, 500, 600};
    static constexpr std::int16_t kChannels[4] = {24, 23, 29, 35};
    static constexpr std::int16_t kPpm[4] = {667, 444, 392, 378};
    static constexpr double kFree11[4] = {162, 215, 297, 333};
    const int i = model - 3;
    g.PlateSize = kSize[i];
    g.OuterSize = g.PlateSize;
    g.FreeSize = g.PlateSize - 2 * (model == 3 ? 20 : 30);
    if (model == 3) {
        g.ProfileA = 12.5;
        g.ProfileB = 3;
        g.ProfileC = 2;
        g.PlateThickness1011 = 0.1;
    } else {
        g.ProfileA = 17;
        g.ProfileB = 7.5;
        g.ProfileC = 3;
        g.PlateThickness1011 = 0.12;
    }
    g.ChannelsPerPlate = kChannels[i];
    g.PlatesPerMetre1011 = kPpm[i];
    g.PlatePitch1011 = 1000.0 / g.PlatesPerMetre1011;
    g.FreeWidth11 = series == 11 ? kFree11[i] : g.FreeWidth11;
    g.HydraulicDiameter1011 =
        HydraulicDiameter1011(g.ProfileA / 2, g.PlatePitch1011, g.PlateThickness1011, g.ProfileB, g.ProfileC);
    return model;
}

std::int16_t PlatesPerMetre1011(int model)
{
    PrepareGeometry1011(10, model);
    return module().geo1011.PlatesPerMetre1011;
}

double ChannelFlowArea1011(double a, double b, double c, double d, double e)
{
    return ((d - e) / 2 * (b - c) / 2 + (a - d / 2) * (b - c)) * 2;
}

double HydraulicDiameter1011(double a, double b, double c, double d, double e)
{
    const double s = std::sqrt(((b - c) / 2) * ((b - c) / 2) + ((d - e) / 2) * ((d - e) / 2));
    return 4 * ChannelFlowArea1011(a, b, c, d, e) / (4 * (s + a - d / 2));
}

double ChannelVelocity1011(double actualFlow, int series, int model, int pitch, double packLength)
{
    Geometry1011 &g = module().geo1011;
    if (series == 10) {
        const int n = PlateCountBySeries(packLength, 10, model, pitch);
        g.PlateCount1011 = std::int16_t(n);
        const double area = ChannelFlowArea1011(g.ProfileA / 2, g.PlatePitch1011, g.PlateThickness1011, g.ProfileB,
                                                g.ProfileC) / 1e6 * g.ChannelsPerPlate * n / 2;
        return area > 0 ? actualFlow / 3600 / area : 0.0;
    }
    if (series == 11) {
        const double a = packLength / 1000 * (g.FreeWidth11 / 1000);
        return a > 0 ? actualFlow / 3600 / a : 0.0;
    }
    return 0.0;
}

double FilmCoefficient1011(int series, int model, int pitch, double packLength, double P, double flow, double t,
                           double rh, double hd)
{
    const double rho = MoistAirDensity(P, t, rh / 100.0);
    const double qa = flow * 1.2 / rho;
    const double V = ChannelVelocity1011(qa, series, model, pitch, packLength);
    if (series == 10) {
        switch (model) {
        case 3: {
            const double re = ReynoldsNumber(t, rho, V, hd);
            const double nu = 0.1222 * std::pow(re, 0.5311) * 1.375;
            return hd > 0 ? AirConductivity(t) * nu / (hd / 1000) : 0.0;
        }
        case 4: return 20.214 * 1.38 * std::pow(V, 0.6234) * flow / qa;
        case 5: return (12.826 * V + 2.2975) * 1.3455 * flow / qa;
        case 6: return 19.398 * 1.3455 * std::pow(V, 0.6869) * flow / qa;
        default: return 0.0;
        }
    }
    if (series == 11) {
        switch (model) {
        case 3: // no correlation of its own: the model-4 law
        case 4: return 47.08 * std::pow(V, 0.5226);
        case 5: return 46.573 * std::pow(V, 0.6816);
        case 6: return 62.425 * std::pow(V, 0.5106);
        default: return 0.0;
        }
    }
    return 0.0;
}

double FilmCoefficients1011(int series, int model, int pitch, double P, double packLength, double q1, double t1,
                            double rh1, double q2, double t2, double rh2, double &a2)
{
    PrepareGeometry1011(series, model);
    const double hd = module().geo1011.HydraulicDiameter1011;
    a2 = FilmCoefficient1011(series, model, pitch, packLength, P, q2, t2, rh2, hd);
    return FilmCoefficient1011(series, model, pitch, packLength, P, q1, t1, rh1, hd);
}

double PressureDrop1011(int series, int model, int pitch, double P, double tIn, double rhIn, double tOut,
                        double rhOut, double flow, double plateSize, double packLength)
{
    PrepareGeometry1011(series, model);
    const Geometry1011 &g = module().geo1011;
    const MeanState m = meanState(P, tIn, rhIn, tOut, rhOut);
    const double V = ChannelVelocity1011(flow * 1.2 / m.rho, series, model, pitch, packLength);
    const double D = g.HydraulicDiameter1011, L = plateSize;
    if (series == 10) {
        if (model == 3) {
            const double re = V * m.rho * D / m.mu;
            const double f = (62.01 / re + 0.0376) * 1.05;
            return f * m.rho * (L / D) * V * V / 19.62 * 9.81;
        }
        double C = 0, k = 0;
        switch (model) {
        case 4: C = 0.1284; k = -0.136; break;
        case 5: C = 0.1407; k = -0.095; break;
        case 6: C = 0.1435; k = -0.111; break;
        default: return 0.0;
        }
        const double f = C * std::pow(V, k);
        return (V * V * f * m.rho * (L / D) / 19.62 + V * V * 1.3 * m.rho / 19.62) * 9.81;
    }
    if (series == 11) {
        double K = 0;
        switch (model) {
        case 3: // no correlation of its own: the model-4 law
        case 4: K = 102.89 * std::pow(V, -0.383); break;
        case 5: K = 135.5 * std::pow(V, -0.313); break;
        case 6: K = 145.87 * std::pow(V, -0.232); break;
        default: return 0.0;
        }
        return V * V * m.rho * 0.5 * K;
    }
    return 0.0;
}

double FilmCoefficients3(int model, int pitch, double P, double packLength, double q1, double t1, double rh1,
                         double q2, double t2, double rh2, double hd, double &a2)
{
    a2 = SideCoefficient(model, pitch, packLength, P, q2, t2, rh2, hd);
    return SideCoefficient(model, pitch, packLength, P, q1, t1, rh1, hd);
}

double LargePressureDrop(double side, double Z, double V, double rho, double v, int pitch, int model)
{
    const CalcContext &c = ctx();
    const double E = std::exp(-0.177 * Z);
    double S = side;
    if (c.DoublePack)
        S /= 2;
    double h = 0;
    if (Z < 6.7) {
        double l = std::pow(v, 1.7166) * (3.072 * Z * Z - 41.982 * Z + 175.47) * S / 1000;
        if (model == 7 || model == 14) {
            switch (pitch) {
            case 1:
            case 3: l *= 0.73; break;
            case 2: l *= 0.75; break;
            case 4: l *= 0.77; break;
            case 5: l *= 0.765; break;
            case 8: l *= 1.02; break;
            default: break;
            }
        }
        h = 12.6 * v * v + l;
    } else {
        h = std::pow(V, 1.78) * (((21.247 * E / 9.80638 - 0.297) * S / 805 + 0.297) * 9.80638);
    }
    if (c.CutSize == 0 && model == 13 && pitch == 8)
        h *= 1.15;
    return (c.DoublePack ? 2 * h : h) * 1.2 / rho;
}

double LargeCutPressureDrop(double side, double Z, double V, double rho, double v, int pitch, int model)
{
    const CalcContext &c = ctx();
    const double cut = c.CutSize;
    const double E = std::exp(-0.177 * Z);
    double S = side;
    if (c.DoublePack && !c.CutPack)
        S /= 2;
    double h = 0, d = v;
    if (Z < 6.7) {
        double r = 0;
        if (cut != 0)
            r = (S >= 810 || cut < 150) ? cut - 40 : cut - 90;
        d = v / ((S - r) / S);
        const double poly = 3.072 * Z * Z - 41.982 * Z + 175.47;
        double pf = 1;
        if (model == 7 || model == 14) {
            switch (pitch) {
            case 1:
            case 3: pf = 0.73; break;
            case 2: pf = 0.75; break;
            case 4: pf = 0.77; break;
            case 5: pf = 0.765; break;
            case 8: pf = 1.02; break;
            default: break;
            }
        }
        const double u = std::pow(d, 1.7166) * poly * (S - r) / 1000 * pf;
        h = std::pow(d / 1.4142, 1.7166) * poly * (r * 1.4142) / 1000 * 0.7 + u + 12.6 * d * d;
        if ((model == 7 || model == 14) && cut > 0) {
            double f = 1, g = 1;
            if (pitch == 1 || pitch == 2 || pitch == 4 || pitch == 5) {
                f = 1.6937 * std::pow(Z, 0.0709);
                g = 95.851 * std::pow(Z, -0.673);
            } else if (pitch == 8) {
                f = 1.4997;
                g = 80.92;
            }
            h = g * std::pow(v * S / (S - cut), f) * 0.965;
        }
    } else {
        const double Ps = c.PackSide;
        h = std::pow(V, 1.78) *
            (((21.247 * E / 9.80638 - 0.297) * S / 805 * (0.4142 * cut + Ps) / Ps + Ps * 0.297 / (Ps - cut)) * 9.80638);
        d = h;
    }
    if (c.CutPack) {
        double extra = 12.574 * std::pow(2.7182, 0.3526 * d);
        if (model == 16 && pitch == 5)
            extra *= 1.7;
        h += extra;
    } else if (c.DoublePack) {
        h += 0.5 * LargePressureDrop(c.PackSide, c.PlatePitch, V, rho, v, pitch, model);
    }
    return h * 1.2 / rho;
}

double PressureDrop3(int model, int pitch, double P, double tIn, double rhIn, double tOut, double rhOut, double flow,
                     double packLength, double packSide, double hd)
{
    CalcContext &c = ctx();
    if (hd == 0)
        hd = c.HydraulicDiameter;
    if (packLength <= 0 || flow <= 0)
        return 0.0;
    const MeanState m = meanState(P, tIn, rhIn, tOut, rhOut);
    if (model == 6) {
        const double Z = PlatePitchOf(6, pitch);
        double dp = AirViscosityCorrection(P, m.t) * std::pow(flow / 3600 / (packLength * 0.54 / 1000), 1.738733) *
                    (34.37 - 2.1475 * Z);
        if (c.Customer840)
            dp *= 1.16;
        return dp;
    }
    if (model <= 5) {
        const double V = ChannelVelocity(flow * 1.2 / m.rho, model, pitch, packLength);
        const double re = ReynoldsNumber(m.t, m.rho, V, hd);
        const double f = FrictionFactor(re);
        return SeriesFactor(2) *
               (V * V * f * m.rho * (packSide / hd) / 19.6133 + V * V * m.rho * 1.3 / 19.6133 * 2) * 9.80665;
    }
    double side = packSide, q = flow;
    if (c.DoublePack && !c.CutPack) {
        side /= 2;
        q /= 2;
    }
    const double v = q / 3600 / ((side - 86) * packLength / 1e6);
    const double V = ChannelVelocity(flow, model, pitch, packLength);
    double dp = c.CutSize == 0 ? LargePressureDrop(c.PackSide, c.PlatePitch, V, m.rho, v, pitch, model)
                               : LargeCutPressureDrop(c.PackSide, c.PlatePitch, V, m.rho, v, pitch, model);
    if (c.CutSize > 0 && c.Customer840 && model == 9)
        dp *= 1.2;
    if (c.CutSize > 200 && model == 9 && pitch == 8)
        dp *= 1.15;
    return dp;
}

double LargeModelHydraulicDiameter()
{
    CalcContext &c = ctx();
    const double Z = c.PlatePitch, t = c.PlateThickness, s = c.SealAllowance;
    const double W = c.ProfileWidth, H = c.ProfileHeight, C = c.ChannelPitch;
    const double g = (C - W) / 2;
    const double gap = Z - t - 2 * s;
    const double d = std::sqrt((gap / 2) * (gap / 2) + ((W - H) / 2) * ((W - H) / 2));
    const double A = 2 * (gap * (W - H) / 2 * 0.5 + g * (Z - t));
    c.ChannelArea = A;
    return 4 * A / (4 * (g + s + d));
}

double HydraulicDiameterOf(int model, int pitch, int lengthClass)
{
    PrepareModel(model);
    PreparePitch(model, pitch, lengthClass == 1 ? 1 : 0);
    return ctx().HydraulicDiameter;
}

double SeriesFactor(int code)
{
    return (code == 1 || code == 3) ? 1.05 : code == 2 ? 0.873 : 1.0;
}

double FlowForPressureDrop1011(int model, int pitch, double P, double packLength, double plateSize, double target)
{
    return DecimalRefine(0.0, 10000.0, 5, +1, [&](double q) {
        return target < PressureDrop1011(10, model, pitch, P, 20, 0, 20, 0, q, plateSize, packLength);
    });
}

double LengthForPressureDrop1011(double P, int series, int model, int pitch, double q1, double q2, double admissible,
                                 double t1, double t2, double efficiency, int option)
{
    const double maxLength = option == 1 ? 1800 : 1000;
    PrepareGeometry1011(series, model);
    const double plate = module().geo1011.PlateSize;
    double result = 100;
    for (int side = 0; side < 2; ++side) {
        const double q = side == 0 ? q1 : q2;
        const double tin = side == 0 ? t1 : t2;
        const double tother = side == 0 ? t2 : t1;
        const double tout = tin + (tother - tin) * efficiency / 100;
        const double k = AirViscosityCorrection(P, (tin + tout) / 2);
        const double A = admissible / k;
        auto drop = [&](double L) { return PressureDrop1011(series, model, pitch, P, tin, 30, tout, 30, q, plate, L); };
        if (drop(maxLength) > A)
            return 5000;
        double lo = 100, hi = maxLength, L = hi;
        for (int i = 0; i < 10; ++i) {
            L = (lo + hi) / 2;
            const double dp = drop(L);
            if (std::fabs(dp - A) / A < 0.02)
                break;
            if (dp > A)
                lo = L;
            else
                hi = L;
        }
        result = std::max(result, L);
    }
    return result;
}

double MinimumLength10(int model, int pitch, double P, double q1, double q2, double t1, double t2, double admissible)
{
    (void)pitch;
    PrepareGeometry1011(10, model);
    const Geometry1011 &g = module().geo1011;
    double C = 0, k = 0;
    switch (model) {
    case 3: C = 0.17832; k = -0.317; break;
    case 4: C = 0.4792; k = -0.697; break;
    default: C = 0.30081; k = -0.501; break;
    }
    const double D = g.HydraulicDiameter1011, L = g.PlateSize;
    const double area = ChannelFlowArea1011(g.ProfileA / 2, g.PlatePitch1011, g.PlateThickness1011, g.ProfileB,
                                            g.ProfileC) / 1e6;
    double result = 100;
    for (int side = 0; side < 2; ++side) {
        const double q = side == 0 ? q1 : q2;
        const double t = side == 0 ? t1 : t2;
        const double rho = MoistAirDensity(P, t, 0.3);
        // dp = rho / 19.62 x 9.81 x C V^(k+2) L / D solved for V.
        const double V = std::pow(C * rho * (L / D) * 9.81 / 19.62 / admissible, -1.0 / (k + 2));
        const double plates = 2 * q * 1.2 / rho / 3600 / (g.ChannelsPerPlate * area * V);
        result = std::max(result, plates * g.PlatePitch1011);
    }
    return result;
}

double LengthForPressureDrop3(int model, int pitch, double P, double qFresh, double qExhaust, double t1, double rh1,
                              double t2, double rh2, double admissible, double efficiency, double step)
{
    const bool fresh = qFresh >= qExhaust;
    double q = fresh ? qFresh : qExhaust;
    const double tin = fresh ? t1 : t2, rhin = fresh ? rh1 : rh2;
    const double tout = tin + ((fresh ? t2 : t1) - tin) * efficiency / 100;
    if (ctx().CutPack)
        q /= 2;
    auto drop = [&](double L) {
        return PressureDrop3(model, pitch, P, tin, rhin, tout, rhin, q, L, ctx().PackSide, 0);
    };
    if (drop(100) <= admissible)
        return 100;
    if (step <= 0)
        step = 100;
    double L = 100;
    while (drop(L) > admissible && L < 6000)
        L += step;
    if (L <= 100)
        return 100;
    return DecimalRefine(100.0, (L - 100) / 10, 4, +1, [&](double x) { return drop(x) <= admissible; });
}

} // namespace norbato
