#include "Norbato/PressureDropLaws.h"

#include <cmath>

namespace norbato {

namespace {

double rectangularDh(double s)
{
    return 4 * s * 99.7 / (2 * (s + 99.7));
}

double groupFactor(int series, int groupValue)
{
    const bool codeOneOrTwo = groupValue == 1 || groupValue == 2;
    if (series == 1 || series == 4 || series == 5 || series == 9)
        return codeOneOrTwo ? 0.966 : 1.0;
    return codeOneOrTwo ? 0.8924 : 1.0;
}

double bandA(double pitch)
{
    return pitch < 5.8 ? 0.984 : pitch < 6.7 ? 0.75 : 0.576156;
}

double bandF(double pitch)
{
    return pitch < 5 ? 1.742755 : pitch < 7 ? 1.045 : 0.8325;
}

} // namespace

double EsponentePerdita(int series, int model, double pitch)
{
    switch (series) {
    case 1:
    case 5:
        return pitch < 5.8 ? 1.7052 : pitch < 6.7 ? 1.73 : 1.7846;
    case 2:
        if (model == 1)
            return 1.37;
        [[fallthrough]];
    case 6:
    case 7:
        return pitch < 5 ? 1.491 : pitch < 7 ? 1.677 : 1.73151;
    case 9:
        return 1.7301 * std::pow(6.17 / pitch, 0.133);
    default:
        return 0.0;
    }
}

double CoefficientePerdita(int series, int model, double L, int groupValue, double pitch)
{
    double g = groupFactor(series, groupValue);
    switch (series) {
    case 1: {
        const double h = model < 9 ? 1.0 : model <= 13 ? 1.7 : 3.0;
        if (model == 5 && pitch > 4 && pitch < 5)
            g *= 1.06;
        double k = ((bandA(pitch) - 0.297) * L / 600.0 * RapportoDiametriSerie1(pitch) + h * 0.297) * g;
        if (model == 9 && pitch > 4.84 && pitch < 4.86)
            k *= 0.9;
        return k;
    }
    case 2: {
        double f = bandF(pitch), e = 596;
        if (model == 1) {
            f = 1.97;
            e = 300;
        }
        return (RapportoDiametri(2, model, pitch) * ((f - 0.297) * L / e) + 0.297) * g;
    }
    case 5: {
        const double h = model < 4 ? 1.0 : 1.7;
        return ((bandA(pitch) - 0.297) * L / 600.0 * RapportoDiametriSerie1(pitch) + h * 0.297) * g;
    }
    case 6:
    case 7:
        return (RapportoDiametri(series, model, pitch) * ((bandF(pitch) - 0.297) * L / 596.0) + 0.297) * g;
    case 9: {
        const double f = 1.4208198598657396 * std::pow(6.17 / pitch, 1.526);
        const double h = model < 9 ? 1.0 : 1.7;
        return ((f - 0.708) * L / 600.0 * RapportoDiametriSerie9(pitch) + h * 0.708) * g;
    }
    default:
        return 0.0;
    }
}

double DiametroIdraulicoProfilo(double p, double t, double b1, double b2, double w)
{
    const double s = std::sqrt(((b1 - b2) / 2) * ((b1 - b2) / 2) + ((p - t) / 2) * ((p - t) / 2));
    const double a = (b1 - b2) / 2 * (p - t) / 2 + (w - b1 / 2) * (p - t);
    const double per = 2 * s + w - b1;
    return 4 * a / per;
}

double RapportoDiametri(int series, int model, double pitch)
{
    if (series == 2 && model == 1) {
        const double ref = DiametroIdraulicoProfilo(3.492063492063492, 0.15, 12, 5, 35);
        return std::pow(ref / DiametroIdraulicoProfilo(pitch, 0.15, 12, 5, 35), 2.673);
    }
    const double refPitch = pitch < 5 ? 4.150943396226415 : pitch < 7 ? 6.285714285714286 : 8.148148148148149;
    const double ref = DiametroIdraulicoProfilo(refPitch, 0.12, 20, 4, 25);
    return std::pow(ref / DiametroIdraulicoProfilo(pitch, 0.12, 20, 4, 25), 1.215);
}

double RapportoDiametriSerie1(double pitch)
{
    const double r = pitch < 5.8 ? 5.37037037037037 : pitch < 6.7 ? 6.041666666666667 : 6.744186046511628;
    return std::pow(rectangularDh(r - 0.15) / rectangularDh(pitch - 0.15), 2.673);
}

double RapportoDiametriSerie9(double pitch)
{
    return std::pow(11.35478631876591 / rectangularDh(pitch - 0.15), 2.673);
}

} // namespace norbato
