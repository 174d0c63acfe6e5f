// The unit's energy-efficiency class (A+ to E of the Eurovent classification
// of air-handling units): per class row a reference electric fan power from
// the unit's pressures, flows, face velocities, heat recovery and design
// climate; the unit takes the first row whose reference power covers the
// absorbed power of its fans. A winter pass always, a summer pass with a
// summer design climate.

#include "model/Offer.h"

#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "platform/CoreGrid.h"
#include "platform/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

using In = COffer::infoEnergyClassInput;
using Out = COffer::infoEnergyClassResult;

// RateClassRow subtracts a unit's excess over velocity, efficiency (percent) and pressure from the
// fan pressure. It divides by fanEfficiency (percent) to get from hydraulic to electric power.
struct ClassRow {
    double velocity, efficiency, pressure, fanEfficiency;
};
// Ordered from the most to the least demanding row. SearchClass stops at the first match and the
// row index becomes the class index, so the order matters: row 0 is printed as the "+" class.
constexpr ClassRow kEnergyClassLimits[5] = {
    {1.4, 83, 250, 64}, {1.6, 78, 230, 62}, {1.8, 73, 210, 60}, {2.0, 68, 190, 57}, {2.2, 63, 170, 52}};

// Used in summer case 1. b2 and b5 are the reference pressure drops, b1 is set against effRecovery
// and b4 against effRecoveryHumidity. RateClassRow weighs b1 and b2 by wet, b4 and b5 by 1 - wet.
struct SummerRow {
    double b0, b1, b2, b3, b4, b5;
};
constexpr SummerRow kSummerClassLimits[5] = {{1.4, 83, 167, 64, 81, 222},
                                             {1.6, 78, 160, 62, 73, 213},
                                             {1.8, 73, 155, 60, 65, 207},
                                             {2.0, 68, 151, 57, 58, 202},
                                             {2.2, 63, 147, 52, 50, 197}};

double R2(double v) { return RoundValue(v, 2); }

// The fixed point of the fan power against its own size-dependent
// efficiency; false when it turns negative in case 1 or does not settle.
bool ReferencePower(double hydraulic, double fanEfficiency, bool exact, bool caseOne, double &power)
{
    // The iteration starts from the row's nominal efficiency. With 3000 W hydraulic and 60
    // percent, P starts at 5000 W; the first step gives 4.56 * ln 5 - 10.5 + 60 = 56.84 percent,
    // so P becomes about 5278 W.
    double P = hydraulic / (fanEfficiency / 100.0), previous = 0.0;
    int stable = 0;
    // exact wants equality after rounding to two decimals. Otherwise a difference of 0.01 W
    // passes, and the 1e-9 keeps floating-point noise from rejecting a difference of just 0.01.
    const auto same = [exact](double a, double b) {
        return exact ? R2(a) == R2(b) : std::fabs(R2(a) - R2(b)) <= 0.01 + 1e-9;
    };
    for (int iterations = 0;; ++iterations) {
        // Leaving the loop takes two agreeing steps. stable counts agreements in total and is not
        // reset by a step that disagrees.
        if (same(previous, P) && stable >= 2)
            break;
        previous = P;
        // P is in watts and the formulas take kilowatts. Both branches give a correction close to
        // zero at 10 kW, so the row's efficiency holds at about that size and a smaller fan is
        // granted a lower one.
        const bool large = P / 1000.0 > 10.0;
        const double a = large ? 1.1 : 4.56, b = large ? 2.6 : 10.5;
        if (P > 0.0) {
            const double etaP = a * std::log(P / 1000.0) - b + fanEfficiency;
            // With a non-positive efficiency P keeps its value, which counts as agreement, so the
            // loop ends on the current P instead of dividing by zero or flipping the sign.
            if (etaP > 0.0)
                P = hydraulic / (etaP / 100.0);
        }
        if (P < 0.0 && caseOne)
            return false;
        if (same(previous, P))
            ++stable;
        // Bounds the loop when P keeps swinging between values; the caller then drops the class
        // row.
        if (iterations + 1 > 1000)
            return false;
    }
    power = previous;
    return true;
}

// Face velocities (m/s) and flows (m3/s) of both sides; a pair's return side
// is its partner's.
struct UnitFaces {
    double supplyFlow = 0, returnFlow = 0; // m3/h
    double vS = 0, vR = 0, qS = 0, qR = 0;
};

UnitFaces FacesOf(COffer &o, int category)
{
    // Sizes are in mm and flow in m3/h: 3600 m3/h through 1000 x 500 mm gives 2 m/s. A missing
    // size gives 0, which the later vS > 0 and vR > 0 tests take as no face on that side.
    const auto velocity = [](double flow, double width, double height) {
        return width * height > 0.0 ? flow / (width * height / 1e6) / 3600.0 : 0.0;
    };
    UnitFaces u;
    u.supplyFlow = o.GetAirflowAt(99);
    u.returnFlow = o.GetAirflowAt(-2);
    u.vS = velocity(u.supplyFlow, o.GetWidthAt(99), o.GetHeightAt(99));
    u.vR = velocity(o.GetAirflowAt(-1), o.GetWidthAt(-1), o.GetHeightAt(-1));
    u.qS = u.supplyFlow / 3600.0;
    u.qR = u.returnFlow / 3600.0;
    // Without a return position the return side is switched off: RateClassRow skips its
    // corrections and its reference power when vR is 0.
    if (o.PosRipresa == -1)
        u.qR = u.vR = 0.0;
    // Comes after the PosRipresa test on purpose, because a pair's return values must replace the
    // zeros set there.
    if (category == 1) {
        // A partner without inner sizes has no return face velocity.
        u.vR = velocity(o.m_erpPartner.Portata, o.m_erpPartner.BaseInterna, o.m_erpPartner.AltInterna);
        u.qR = o.m_erpPartner.Portata / 3600.0;
    }
    return u;
}

// The working values carry from the winter into the summer pass.
struct Working {
    std::array<double, In::Count> w{};
    double bypassSupply = 0.0, bypassExhaust = 0.0;
    // Cleared by the first fan found and not set again, so a fan seen in the winter pass also
    // counts for the summer pass.
    bool noFan = true;
};

void ReadRecovery(CBaseSect *s, int k, double supplyFlow, double returnFlow, Working &wk)
{
    auto &w = wk.w;
    // The raw share is kept for the record, while the calculation works with at most 0.85, so that
    // the factor 1 - mix does not fall below 0.15.
    const auto share = [&](double m) {
        w[In::mixShareRaw] = m;
        w[In::mixShare] = std::min(m, 0.85);
    };
    IRecoverySection *recovery = s->AsRecovery();
    if (!recovery)
        return;
    // When the section has no efficiency for pass k, the values already in w stay, which may come
    // from an earlier section or from the winter pass.
    if (double e = 0.0; recovery->GetPassEfficiency(k, 0, e)) {
        w[In::effRecovery] = e;
        recovery->GetPassEfficiency(k, 1, w[In::effRecoveryHumidity]);
    }
    w[In::dpRecoverySupply] = recovery->GetErpPressureDrop(0, std::int16_t(k));
    w[In::dpRecoveryExhaust] = recovery->GetErpPressureDrop(1, std::int16_t(k));
    wk.bypassSupply = recovery->GetErpPressureDrop(4, std::int16_t(k));
    wk.bypassExhaust = recovery->GetErpPressureDrop(5, std::int16_t(k));
    share(s->GetPartWidth());
    // A negative part width means that no share was given, so it is derived from the flows. With
    // 8000 return, 6000 exhaust and 10000 supply the share is 0.2.
    if (w[In::mixShare] < 0.0 && supplyFlow > 0.0)
        share((returnFlow - recovery->ExhaustAirflow()) / supplyFlow);
}

void ReadRecoveryCoil(COffer &o, CBaseSect *s, int category, int coils, double supplyFlow, Working &wk)
{
    auto &w = wk.w;
    int kind = -1;
    double coilAirflow = 0.0; // m³/h
    ICoilSection *coil = s->AsCoil();
    if (coils <= 0 || !coil || !coil->GetRecoveryCoil(kind, coilAirflow))
        return;
    // The pair rating's efficiency (percent) and the coil's air flow.
    const double eff = coil->GetRecoveryEfficiencyPercent();
    // A coil of kind 1 supplies the efficiency only when it is the sole coil counted; otherwise
    // the figure is left to the coil of the other kind.
    if (kind == 1) {
        if (coils == 1)
            w[In::effRecovery] = eff;
    } else {
        w[In::effRecovery] = w[In::effRecoveryHumidity] = eff;
        // The supply air that does not pass the coil counts as mixed: 10000 m3/h supply with 8000
        // through the coil gives 0.2.
        if (supplyFlow > 0.0 && coilAirflow > 0.0)
            w[In::mixShare] = std::min((supplyFlow - coilAirflow) / supplyFlow, 0.85);
        if (coils != 1 && category == 1)
            w[In::dpRecoveryExhaust] = o.m_erpPartner.DPAIR;
    }
    // Bypass and recovery drops are made equal, as a coil has no separate bypass figure here.
    // While they stay equal, the weight g in RateClassRow cancels out and the summer correction
    // rests on the coil's drop alone.
    wk.bypassSupply = w[In::dpRecoverySupply];
    wk.bypassExhaust = w[In::dpRecoveryExhaust];
}

// The fans', recoveries' and mixing boxes' figures of pass k.
void ReadSections(COffer &o, int k, int category, int coils, double supplyFlow, double returnFlow, Working &wk)
{
    auto &w = wk.w;
    const auto share = [&](double m) {
        w[In::mixShareRaw] = m;
        w[In::mixShare] = std::min(m, 0.85);
    };
    // Sections are read in unit order and write to the same slots, so the last fan of a side, or
    // the last recovery, determines the figures.
    for (int i = 0; i < o.GetSectionCount(); ++i) {
        CBaseSect *s = o.GetSection(i);
        if (!s)
            continue;
        switch (s->m_nType) {
        case SECT_FAN:
            if (IFanSection *fan = s->AsFan()) {
                const bool exhaust = fan->ServesReturnLine();
                const FanFigures figures = fan->GetFanFigures();
                w[exhaust ? In::pIntReturn : In::pIntSupply] = figures.internalPressure;
                w[exhaust ? In::pTotReturn : In::pTotSupply] = figures.totalPressureRounded;
                w[exhaust ? In::powerReturn : In::powerSupply] = figures.absorbedPower;
                wk.noFan = false;
            }
            break;
        case SECT_PLATE_RECOVERY:
        case SECT_ROTARY_RECOVERY: ReadRecovery(s, k, supplyFlow, returnFlow, wk); break;
        case SECT_MIXING_BOX_2: share(s->GetPartWidth()); break;
        case SECT_MIXING_BOX_3:
            // Clears efficiencies read from earlier sections; a recovery that follows in the
            // section order sets them again.
            w[In::effRecovery] = w[In::effRecoveryHumidity] = 0.0;
            share(s->GetPartWidth());
            if (w[In::mixShare] < 0.0 && supplyFlow > 0.0)
                share((supplyFlow - returnFlow) / supplyFlow);
            break;
        case SECT_RECOVERY_COIL: ReadRecoveryCoil(o, s, category, coils, supplyFlow, wk); break;
        // A flat 5 points, added to the efficiency shortfall in the winter case 1 correction. The
        // grid shows any non-zero value as Yes.
        case SECT_ELECTRIC_HEATER: w[In::heaterSupply] = w[In::heaterExhaust] = 5.0; break;
        default: break;
        }
    }
    // In a pair each coil section counts twice, so 2 means one coil here and its counterpart in
    // the partner. This follows the loop so that the partner's fan replaces return figures read
    // from the sections.
    if (category == 1 && coils == 2) {
        const auto &partner = o.m_erpPartner;
        if (partner.PotAss != 0.0) {
            w[In::pIntReturn] = partner.PresStaticaMacchina;
            w[In::pTotReturn] = partner.PresStatTotMac;
            w[In::powerReturn] = partner.PotAss;
            wk.noFan = false;
        }
        // 9999.0 marks an unset partner share. Of two shares the smaller counts, 0.3 and 0.2
        // giving 0.2; without an own share the partner's is taken, capped at 0.85.
        if (partner.MixFactor != 9999.0)
            w[In::mixShare] = w[In::mixShare] > 0.0 ? std::min(w[In::mixShare], partner.MixFactor)
                                                    : std::min(partner.MixFactor, 0.85);
    }
}

// Records pass k's inputs, rounded; the face velocities go on rounded.
void RecordInputs(COffer &o, int k, double T, Working &wk)
{
    auto &w = wk.w;
    In &input = o.m_energyInput[size_t(k)];
    // Relies on the enum order: the fields up to qReturn are consecutive, with the face velocities
    // no later than vReturn. Only the velocities are written back rounded; pressures, powers and
    // flows stay unrounded for the calculation.
    for (int f = 0; f <= In::qReturn; ++f) {
        input.v[size_t(f)] = R2(w[size_t(f)]);
        if (f <= In::vReturn)
            w[size_t(f)] = input.v[size_t(f)];
    }
    input.v[In::tWinter] = T == 9999.0 ? 0.0 : R2(T);
    for (int f = In::mixShare; f <= In::effRecoveryHumidity; ++f)
        input.v[size_t(f)] = R2(w[size_t(f)]);
    // For dpBypass the two records do not mean winter and summer: record 0 holds the supply drop
    // and record 1 the exhaust drop. FillEnergyClassGrid reads them the same way.
    if (k == 1) {
        o.m_energyInput[0].v[In::dpBypass] = R2(wk.bypassSupply);
        o.m_energyInput[1].v[In::dpBypass] = R2(wk.bypassExhaust);
    }
}

// The climate case of pass k: the unit's setting or the winter temperature,
// then the summer design point.
int PassCase(const COffer &o, int k, double T, double TDRYS, double TDWPS)
{
    // A non-zero setting overrides the temperature. Otherwise 9999.0 (unset) gives 3, 12 degrees
    // gives 2, and 9 degrees or less gives 1.
    if (k == 0)
        return o.TIPOEUROVENT != 0 ? o.TIPOEUROVENT : T == 9999.0 ? 3 : T > 9.0 ? 2 : 1;
    // From -3 degrees upward one summer limit is enough, below that both must be reached. A summer
    // point of 32 and 16 is case 1 with a winter of 0 degrees but case 2 with -5.
    return (T >= -3.0 && (TDRYS >= 30.0 || TDWPS >= 17.0)) || (T < -3.0 && TDRYS >= 30.0 && TDWPS >= 17.0) ? 1 : 2;
}

// What one pass's class rows are worked from.
struct PassFigures {
    int k = 0, theCase = 0;
    double f = 0, TDRYS = 0, TDWPS = 0;
    double vS = 0, vR = 0, qS = 0, qR = 0;
    double dpRS = 0, dpRE = 0, pIntS = 0, pIntR = 0, pTotS = 0, pTotR = 0;
    double effR = 0, effH = 0, mix = 0;
};

// The corrections and reference powers of one class row; false when the row
// gives no reference power.
struct RowFigures {
    double dVS = 0, dVR = 0, dHRR = 0, dHRS = 0, dES = 0, dER = 0, refS = 0, refR = 0;
};

bool RateClassRow(const PassFigures &p, const Working &wk, int r, RowFigures &row)
{
    const auto &w = wk.w;
    const ClassRow &A = kEnergyClassLimits[r];
    const SummerRow &B = kSummerClassLimits[r];
    const double vS = p.vS, vR = p.vR, dpRS = p.dpRS, dpRE = p.dpRE, TDRYS = p.TDRYS, TDWPS = p.TDWPS;
    const double effR = p.effR, effH = p.effH, mix = p.mix;
    // Pressure owed to a face velocity above the row's. At 2.5 m/s against 2.0 the factor is 1 -
    // 0.8^1.4 = 0.27, so 300 Pa of internal pressure without the recovery gives about 80 Pa. A
    // slower unit gets a negative correction, which raises its reference power.
    const double dVS = vS > 0.0 ? (1.0 - std::pow(A.velocity / w[In::vSupply], 1.4)) * (p.pIntS - dpRS) : 0.0;
    const double dVR = vR > 0.0 ? (1.0 - std::pow(A.velocity / w[In::vReturn], 1.4)) * (p.pIntR - dpRE) : 0.0;
    double dHRS = 0.0, dHRR = 0.0, dES = 0.0, dER = 0.0;
    // Recovery counts in case 1 only; in the other cases these four corrections stay 0 and just
    // the velocity terms remain.
    if (p.theCase == 1) {
        dHRS = dpRS - A.pressure;
        if (vR > 0.0)
            dHRR = dpRE - A.pressure;
        // Each missing point of efficiency costs f Pa, reduced by the mixed share. With 73 percent
        // against 83, no heater, f = 15.65 and mix = 0.2 this is 10 * 15.65 * 0.8 = 125 Pa.
        dES = (A.efficiency - effR + w[In::heaterSupply]) * p.f * (1.0 - mix);
        if (vR > 0.0)
            dER = dES;
        // The summer pass overwrites the winter corrections set just above, so f has no influence
        // on its reference power.
        if (p.k == 1) {
            const double x = RoundValue((1.805 * TDRYS - TDWPS) / 100.0, 2);
            // The weight between the two sets of summer references. For 35 and 20 degrees x is
            // 0.43 and wet about 0.21. The lower limit of 0.15 also keeps 1.0 / wet finite further
            // down.
            const double wet = std::clamp(18.6 * std::pow(x, 5.3), 0.15, 1.0);
            // The share of the bypass drop against the recovery drop, falling as it gets hotter:
            // at 35 degrees 0.67 of the bypass and 0.33 of the recovery.
            const double g = 1.8 - 0.0322 * TDRYS;
            const auto blend = [&](double d) { return (d - B.b2) * wet + (d - B.b5) * (1.0 - wet); };
            dHRS = blend(wk.bypassSupply) * g + (1.0 - g) * blend(dpRS);
            if (vR > 0.0)
                dHRR = blend(wk.bypassExhaust) * g + (1.0 - g) * blend(dpRE);
            const double sFactor = std::max(1.0, 0.0002 * std::pow(TDRYS, 3) - 0.0057 * TDRYS * TDRYS + 0.017 * TDRYS);
            // The two curves meet at 18 degrees, both giving about 6.15, so there is no noticeable
            // jump at the switch.
            const double h = TDWPS > 18.0 ? 0.8216 * TDWPS * TDWPS - 26.38 * TDWPS + 214.8
                                          : 0.0141 * TDWPS * TDWPS - 0.0346 * TDWPS + 2.2;
            const double Es = (B.b4 - effH) * h * (1.0 - wet) + (B.b1 - effR) * sFactor * wet;
            // Unlike the exhaust, the supply side gets an extra deduction from effH, which
            // vanishes when wet is 1.
            dES = (Es - (1.0 / wet - 1.0) * effH) * (1.0 - mix);
            dER = vR > 0.0 ? (1.0 - mix) * Es : 0.0;
        }
    }
    // Pa times m3/s gives W. Corrections are subtracted, so a unit worse than the row gets less
    // reference power: (1200 - 100) Pa at 2 m3/s leaves 2200 W.
    const double PhydS = (p.pTotS - (dHRS + dVS + dES)) * p.qS;
    // Corrections larger than the fan pressure leave nothing to rate. The row is dropped before
    // ReferencePower would take the logarithm of such a power.
    if (PhydS / (A.fanEfficiency / 100.0) <= 0.0)
        return false;
    double refS = 0.0, refR = 0.0;
    if (p.pTotS > 0.0) {
        double P = 0.0;
        if (!ReferencePower(PhydS, A.fanEfficiency, false, p.theCase == 1, P))
            return false;
        refS = P / 1000.0;
    }
    if (vR > 0.0) {
        const double PhydR = (p.pTotR - (dHRR + dVR + dER)) * p.qR;
        if (PhydR / (A.fanEfficiency / 100.0) <= 0.0)
            return false;
        double P = 0.0;
        // The return side settles only on equal rounded values, whereas the supply side accepts a
        // difference of 0.01 W.
        if (!ReferencePower(PhydR, A.fanEfficiency, true, p.theCase == 1, P))
            return false;
        refR = P / 1000.0;
    }
    // Written only when both sides have succeeded, so a caller never sees a half-filled row.
    row = RowFigures{dVS, dVR, dHRR, dHRS, dES, dER, refS, refR};
    return true;
}

// The first class row whose reference power covers the fans' absorbed
// power, its figures in the result; 5 when none does.
int SearchClass(COffer &o, const PassFigures &p, const Working &wk, Out &result)
{
    const auto &w = wk.w;
    const int k = p.k;
    int found = -1;
    for (int r = 0; r < 5 && found < 0; ++r) {
        RowFigures row;
        // A row without reference power is skipped, and result keeps the figures of the last row
        // that had one.
        if (!RateClassRow(p, wk, r, row))
            continue;
        const double total = row.refS + row.refR;
        // Rounded before the comparison, so 1.004 still meets the class. An absorbed 7.3 kW
        // against a reference of 7.0 gives 1.04 and moves on to the next row.
        const double ratio = total > 0.0 ? RoundValue((w[In::powerReturn] + w[In::powerSupply]) / total, 2) : 0.0;
        o.refPowerTotal[size_t(k)] = total;
        const double fields[] = {p.f,      row.dVS, row.dVR, row.dHRR, row.dHRS,
                                 row.dES,  row.dER, row.refS, row.refR, ratio};
        // The order of fields must match the enum from heatingFactor to ratio; the grid prints the
        // same ten in that sequence.
        for (int j = 0; j < 10; ++j)
            result.v[size_t(Out::heatingFactor + j)] = R2(fields[j]);
        if (ratio <= 1.0)
            found = r;
    }
    if (found < 0) {
        found = 5;
        // A ratio still at 0 here means that no row could be rated; it is shown as 1.
        if (result.v[Out::ratio] == 0.0)
            result.v[Out::ratio] = 1.0;
    }
    // For a unit that misses every row the stored ratio reads 1, not the real excess.
    result.v[Out::ratio] = std::min(result.v[Out::ratio], 1.0);
    return found;
}

} // namespace

void COffer::ComputeEnergyClass()
{
    // Set-up.
    for (int k = 0; k < 2; ++k) {
        m_energyInput[size_t(k)] = {};
        m_energyResult[size_t(k)] = {};
        refPowerTotal[size_t(k)] = 0.0;
        energyCase[size_t(k)] = 0;
    }
    classIndex[0] = -1;
    const int category = GetErpUnitCategory();
    // These categories get no class: case and class index stay at -1 and the grid leaves them out.
    if (category == 2 || category == 3) {
        energyCase[0] = -1;
        return;
    }
    classIndex[1] = -1;

    const UnitFaces faces = FacesOf(*this, category);
    const double vS = faces.vS, vR = faces.vR;

    classIndex[0] = 5;
    int coils = 0;
    // A pair's coil stands for its partner's as well and counts double, which ReadRecoveryCoil and
    // ReadSections rely on.
    for (int i = 0; i < GetSectionCount(); ++i)
        if (GetSection(i) && GetSection(i)->m_nType == SECT_RECOVERY_COIL)
            coils += category == 1 ? 2 : 1;
    // -99.0 marks a missing summer climate. The second pass is then left out and classIndex[1]
    // remains -1.
    const bool summerClimate = TEMPDRYSUM != -99.0;
    const int passes = summerClimate ? 2 : 1;
    const double TDRYS = TEMPDRYSUM, TDWPS = TEMPDEWSUM, T = TEMPWDRYSUM;

    Working wk;
    auto &w = wk.w;
    w[In::vSupply] = vS;
    w[In::vReturn] = vR;
    w[In::qSupply] = faces.qS;
    w[In::qReturn] = faces.qR;

    // The order within a pass is binding: ReadSections fills w, RecordInputs rounds the velocities
    // in it, and only then are the pass figures taken from it.
    for (int k = 0; k < passes; ++k) {
        ReadSections(*this, k, category, coils, faces.supplyFlow, faces.returnFlow, wk);
        RecordInputs(*this, k, T, wk);

        const int theCase = PassCase(*this, k, T, TDRYS, TDWPS);
        Out &result = m_energyResult[size_t(k)];
        const auto finish = [&](int cls) {
            energyCase[size_t(k)] = theCase;
            classIndex[size_t(k)] = cls;
            result.v[Out::refPowerTotal] = R2(refPowerTotal[size_t(k)]);
            result.v[Out::energyCase] = theCase;
            result.v[Out::classIndex] = cls;
        };
        // Class 6 stands for a unit without a fan, for which there is no absorbed power to
        // compare.
        if (wk.noFan) {
            refPowerTotal[size_t(k)] = 0.0;
            finish(6);
            continue;
        }

        PassFigures p;
        p.k = k;
        p.theCase = theCase;
        // Pressure per point of efficiency, rising as the winter gets colder: 8.1 at 0 degrees,
        // 15.65 at -10.
        p.f = 8.1 - (0.0035 * T + 0.79) * T;
        p.TDRYS = TDRYS;
        p.TDWPS = TDWPS;
        p.vS = vS;
        p.vR = vR;
        p.qS = faces.qS;
        p.qR = faces.qR;
        p.dpRS = w[In::dpRecoverySupply];
        p.dpRE = w[In::dpRecoveryExhaust];
        // Outside case 1 the recovery drop is not credited, so the velocity correction applies to
        // the whole internal pressure. Only the copies are cleared; the recorded inputs keep the
        // real drops.
        if (theCase == 2 || theCase == 3)
            p.dpRS = p.dpRE = 0.0;
        p.pIntS = w[In::pIntSupply];
        p.pIntR = w[In::pIntReturn];
        p.pTotS = w[In::pTotSupply];
        p.pTotR = w[In::pTotReturn];
        p.effR = w[In::effRecovery];
        p.effH = w[In::effRecoveryHumidity];
        p.mix = w[In::mixShare];
        // SearchClass runs before the body of finish, which needs the refPowerTotal it stores.
        finish(SearchClass(*this, p, wk, result));
    }
}

// Prints what ComputeEnergyClass has stored, so that must have run before.
void COffer::FillEnergyClassGrid(zolva::platform::CCoreGrid &grid, bool summer)
{
    const int category = GetErpUnitCategory();
    if (category == 2 || category == 3)
        return;
    const auto text = [](int id) { return AppPrintLanguage().GetText(id); };
    // Pass 0 appends its rows; pass 1 writes beside them, on the same rows.
    const int first = grid.GetRowCount() + 1;
    // Adds rows only up to the one asked for, so the summer pass reuses the winter rows.
    const auto ensure = [&grid](int row) {
        while (grid.GetRowCount() < row)
            grid.InsertRows(grid.GetRowCount() + 1, 1);
    };
    for (int k = 0; k < (summer ? 2 : 1); ++k) {
        const int label = k == 0 ? 3 : 22, value = k == 0 ? 18 : 37;
        const In &in = m_energyInput[size_t(k)];
        const Out &out = m_energyResult[size_t(k)];
        int row = first - 1;
        // Moves to the next row before writing, which is why row starts one above first. Without a
        // value only the label cell is set.
        const auto put = [&](const QString &l, const QString &v = QString()) {
            ensure(++row);
            grid.SetValueRange(zolva::platform::CGridRange::Cell(row, label), l);
            if (!v.isNull())
                grid.SetValueRange(zolva::platform::CGridRange::Cell(row, value), v);
        };
        const auto number = [](double v) { return QString::asprintf("%.2f", v); };
        if (k == 0)
            put(text(180000));
        else
            ++row; // the title row is the winter pass's
        put(text(k == 0 ? 180501 : 180502));
        put(text(180010));
        // Text ids advance by 10 in enum order, field 3 using 180050, so a reordered input enum
        // would mislabel the rows.
        for (int f = 0; f <= In::tWinter; ++f)
            put(text(180020 + 10 * f), number(in.v[size_t(f)]));
        put(text(180160), QString::asprintf("%.2f (%.0f%s)", in.v[In::mixShare], in.v[In::mixShare] * 100.0, "%"));
        put(QStringLiteral("Supply electric heater correction"), in.v[In::heaterSupply] != 0.0 ? QStringLiteral("Yes") : QStringLiteral("No"));
        put(QStringLiteral("Exhaust electric heater correction"), in.v[In::heaterExhaust] != 0.0 ? QStringLiteral("Yes") : QStringLiteral("No"));
        put(text(180105), number(in.v[In::effRecoveryHumidity]));
        if (k == 1) {
            put(QStringLiteral("PD Bypass supply [Pa]"), number(m_energyInput[0].v[In::dpBypass]));
            put(QStringLiteral("PD Bypass exhaust [Pa]"), number(m_energyInput[1].v[In::dpBypass]));
        } else {
            // Without this gap the winter rows below would no longer line up with the summer ones.
            row += 2; // kept empty for the summer pass's bypass rows
            ensure(row);
        }
        put(text(180170));
        put(text(180180), number(out.v[Out::refPowerTotal]));
        const int theCase = energyCase[size_t(k)];
        put(theCase == 1 ? text(180190) : theCase == 2 ? text(180200) : theCase == 3 ? text(180210) : QStringLiteral("-"));
        const int cls = classIndex[size_t(k)];
        QString classText = QStringLiteral("-");
        if (cls == 0)
            classText = text(180230) + QLatin1Char('+');
        else if (cls == 1)
            classText = text(180230);
        else if (cls >= 2 && cls <= 6)
            classText = text(180240 + 10 * (cls - 2));
        put(text(180220).replace(QStringLiteral("(V1)"), classText));
        // The ten row figures appear only for a class that was met. Classes 5 and 6 end with the
        // class line.
        if (cls >= 0 && cls < 5)
            for (int f = 0; f < 10; ++f)
                put(text(180290 + 10 * f), f == 0 && theCase == 3 ? QStringLiteral("-")
                                                                   : number(out.v[size_t(Out::heatingFactor + f)]));
    }
}
