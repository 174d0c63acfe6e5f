#include "EnergyClass.h"
#include "Psychrometrics.h"
#include "Selection.h"
#include "WheelGeometry.h"

#include <cmath>

namespace turbelo {

namespace {

constexpr int kSeriesPassCap = 100;

// Relative change in %, of the magnitude: a negative mean must not pass as settled.
double RelativeChange(double now, double before) { return std::fabs(now - before) / std::fabs((now + before) / 2) * 100; }

// A value that stays 0 has settled; any other must change by at most 0.01 %.
// Temperature and humidity both have to settle: dry air keeps the humidity
// at 0 from the first pass on while the temperature is still moving.
bool Settled(double now, double before) { return (now == 0 && before == 0) || RelativeChange(now, before) <= 0.01; }

bool Settled(double t, double tBefore, double rh, double rhBefore)
{
    return Settled(t, tBefore) && Settled(rh, rhBefore);
}

// One wheel of the pair, rated by the model or by the supplier.
struct Pass {
    RotorResult rotor{};
    SupplierValues values{};
    SupplierCodeRecord codes{};
    double supplyOutT = 0, supplyOutRh = 0, exhaustOutT = 0, exhaustOutRh = 0;
};

int RunPass(const SelectionArgs &a, const StreamPoint &point, Pass &pass)
{
    const double D = a.diameter;
    if (D <= 2500) {
        pass.rotor = RateAtPoint(a.modelVariant, point, a.speed, a.material, a.waveCode, D / 1000,
                                 HubDiameter(D) / 1000, a.pressure * 100);
        pass.supplyOutT = pass.rotor[kSupplyOutT];
        pass.supplyOutRh = pass.rotor[kSupplyOutRh];
        pass.exhaustOutT = pass.rotor[kExhaustOutT];
        pass.exhaustOutRh = pass.rotor[kExhaustOutRh];
        return static_cast<int>(pass.rotor[kStatus]);
    }
    CallRotorSupplierCalculation(MakeSupplierRequest(a, D, a.waveCode, point, StreamPoint{}, 0), pass.values,
                                 pass.codes);
    const int result = static_cast<int>(pass.values[0]);
    pass.supplyOutT = pass.values[1];
    pass.supplyOutRh = pass.values[2];
    pass.exhaustOutT = pass.values[8];
    pass.exhaustOutRh = pass.values[9];
    // A supplier result of 0 is a failed calculation, never a rating.
    return result == 1 ? 0 : result == 0 ? TURBELO_DIMENSIONS_NOT_MET : result;
}

// The volume the dry air of `flow` (m3/h at t, rh) takes at tAt, rhAt: the
// second wheel of a pair sees the same air, not the same volume.
double FlowAt(double flow, double t, double rh, double tAt, double rhAt, double P)
{
    const double x = AirStateFromRelativeHumidity(P, rh / 100, t, kBasicParts).humidityRatio;
    const double xAt = AirStateFromRelativeHumidity(P, rhAt / 100, tAt, kBasicParts).humidityRatio;
    return flow * SpecificVolume(P, tAt, xAt) / SpecificVolume(P, t, x);
}

// Supply air through B then A, exhaust air through A then B, until the supply
// state between the wheels settles.
int IterateSeries(const SelectionArgs &a, const StreamPoint &point, Pass &A, Pass &B)
{
    const double P = a.pressure * 100;
    double t = (point.t1 + point.t2) / 2;
    double rh = (point.rh1 + point.rh2) / 2;
    for (int pass = 0; pass < kSeriesPassCap; ++pass) {
        StreamPoint first = point;
        first.t1 = t;
        first.rh1 = rh;
        first.flow1 = FlowAt(point.flow1, point.t1, point.rh1, t, rh, P);
        if (const int s = RunPass(a, first, A); s != 0)
            return s;
        StreamPoint second = point;
        second.t2 = A.exhaustOutT;
        second.rh2 = A.exhaustOutRh;
        second.flow2 = FlowAt(point.flow2, point.t2, point.rh2, second.t2, second.rh2, P);
        if (const int s = RunPass(a, second, B); s != 0)
            return s;
        const double tBefore = t, rhBefore = rh;
        t = B.supplyOutT;
        rh = B.supplyOutRh;
        if (Settled(t, tBefore, rh, rhBefore))
            return 0;
    }
    return TURBELO_SERIES_NOT_CONVERGED;
}

// Combines the two model passes into the record block starting at base
// (0 winter, 28 summer).
void CombineModelPasses(const RotorResult &A, const RotorResult &B, bool summer, double *rec)
{
    const int base = summer ? 28 : 0;
    auto put = [&](int index, double value) {
        // The summer block has no room for 14..20 and 22: 21 goes to 42, 23/24 to 43/44.
        const int at = !summer ? index : index <= 13 ? base + index : index == 21 ? 42 : index + 20;
        rec[at] = value;
    };
    for (int i : {0, 1, 10, 11, 12, 13, 23, 24})
        put(i, A[i] + B[i]);
    for (int i : {2, 3, 6, 7, 9, 21})
        put(i, B[i]);
    for (int i : {4, 5, 8})
        put(i, A[i]);
}

} // namespace

int VerifyWheel(const SelectionArgs &a, int n, const Outputs &out)
{
    const double D = a.diameter;
    if (const int s = CheckWheelFit(a, D, a.waveCode, n); s != 0)
        return s;
    if (D <= 2500) {
        const double hub = HubDiameter(D) / 1000;
        const RotorResult R = RateAtPoint(a.modelVariant, a.winter, a.speed, a.material, a.waveCode, D / 1000, hub,
                                          a.pressure * 100);
        if (R[kStatus] != 0)
            return static_cast<int>(R[kStatus]);
        const double standardEff = StandardTemperatureEfficiency(a.modelVariant, a.waveCode, a.material, D, hub,
                                                                 a.winter.flow1, a.pressure, a.speed);
        StoreModelCandidate(a, a.winter, a.summer, R, standardEff, D, a.waveCode, n, true, out.candidates[0]);
        return 1;
    }
    SupplierValues values{};
    SupplierCodeRecord codes{};
    CallRotorSupplierCalculation(MakeSupplierRequest(a, D, a.waveCode, a.winter, a.summer, a.summerFlag), values,
                                 codes);
    const int result = static_cast<int>(values[0]);
    if (result == 0)
        return TURBELO_DIMENSIONS_NOT_MET;
    if (result != 1)
        return result;
    StoreSupplierCandidate(a.summerFlag, n, values, out.candidates[0]);
    out.codes[0] = codes;
    // Rated, in mode 1 too (two half wheels): 1, never the "found nothing" 0.
    return 1;
}

int VerifyWheelsInSeries(const SelectionArgs &a, const Outputs &out)
{
    const double D = a.diameter;
    if (const int s = CheckWheelFit(a, D, a.waveCode, 1); s != 0)
        return s;
    Pass A, B;
    if (const int s = IterateSeries(a, a.winter, A, B); s != 0)
        return s;
    double *rec = out.candidates[0].value;
    const int speed = WholeRpm(a.speed);

    if (D > 2500) {
        StoreSupplierCandidate(a.summerFlag, 1, B.values, out.candidates[0]);
        const auto &va = A.values, &vb = B.values;
        // The supply air leaves the pair from wheel A, as with the model's wheels.
        rec[4] = va[1];
        rec[5] = va[2];
        rec[8] = va[3];
        rec[0] = va[15] + vb[15];
        rec[1] = va[16] + vb[16];
        rec[10] = va[4] + vb[4];
        rec[11] = va[11] + vb[11];
        rec[12] = va[21] + vb[21];
        rec[13] = va[22] + vb[22];
        rec[17] = va[24] + vb[24];
        rec[21] = va[23] + vb[23];
        if (a.summerFlag == 1) {
            rec[28] = va[82] + vb[82];
            rec[29] = va[83] + vb[83];
        }
        rec[14] = 0;
        rec[66] = 2 * vb[55];
        rec[67] = 2 * vb[56];
        rec[27] = 1;
        out.codes[0] = B.codes;
        return 1;
    }

    CombineModelPasses(A.rotor, B.rotor, false, rec);
    const double hub = HubDiameter(D) / 1000;
    rec[14] = StandardTemperatureEfficiency(a.modelVariant, a.waveCode, a.material, D, hub, a.winter.flow1,
                                            a.pressure, a.speed);
    double oacf = 0, eatr = 0;
    LeakageFigures(D, a.winter.flow1, 250, speed, a.purgeFlag, oacf, eatr);
    rec[15] = 2 * oacf;
    rec[17] = 2 * eatr;
    if (a.purgeFlag == 1) {
        rec[16] = 2 * oacf;
        rec[18] = 2 * eatr;
    }
    rec[25] = D;
    rec[26] = a.waveCode;
    rec[27] = 1;
    if (a.summerFlag == 1) {
        // A summer point that cannot be rated leaves the summer block 0; the
        // winter rating stands.
        Pass sa, sb;
        if (IterateSeries(a, a.summer, sa, sb) == 0)
            CombineModelPasses(sa.rotor, sb.rotor, true, rec);
    }

    StoreWheelAndEnergy(a, D, a.waveCode, 1, a.winter, a.summer, rec);
    LeakageFigures(D, a.winter.flow1, a.pressureDifference, speed, a.purgeFlag, oacf, eatr);
    rec[66] = 2 * eatr;
    rec[67] = 2 * oacf;
    return 1;
}

} // namespace turbelo
