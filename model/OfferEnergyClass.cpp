// The unit's energy-efficiency class (A+ to E of the Eurovent classification
// of air-handling units): per class row a reference electric fan power from
// the unit's pressures, flows, face velocities, heat recovery and design
// climate; the unit takes the first row whose reference power covers the
// absorbed power of its fans. A winter pass always, a summer pass with a
// summer design climate.

#include "model/Offer.h"

#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/SectionFactory.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "platform/CoreGrid.h"
#include "platform/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

using In = COffer::infoEnergyClassInput;
using Out = COffer::infoEnergyClassResult;

struct ClassRow {
    double velocity, efficiency, pressure, fanEfficiency;
};
constexpr ClassRow kEnergyClassLimits[5] = {
    {1.4, 83, 250, 64}, {1.6, 78, 230, 62}, {1.8, 73, 210, 60}, {2.0, 68, 190, 57}, {2.2, 63, 170, 52}};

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
    double P = hydraulic / (fanEfficiency / 100.0), previous = 0.0;
    int stable = 0;
    const auto same = [exact](double a, double b) {
        return exact ? R2(a) == R2(b) : std::fabs(R2(a) - R2(b)) <= 0.01 + 1e-9;
    };
    for (int iterations = 0;; ++iterations) {
        if (same(previous, P) && stable >= 2)
            break;
        previous = P;
        const bool large = P / 1000.0 > 10.0;
        const double a = large ? 1.1 : 4.56, b = large ? 2.6 : 10.5;
        if (P > 0.0) {
            const double etaP = a * std::log(P / 1000.0) - b + fanEfficiency;
            if (etaP > 0.0)
                P = hydraulic / (etaP / 100.0);
        }
        if (P < 0.0 && caseOne)
            return false;
        if (same(previous, P))
            ++stable;
        if (iterations + 1 > 1000)
            return false;
    }
    power = previous;
    return true;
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
    if (category == 2 || category == 3) {
        energyCase[0] = -1;
        return;
    }
    classIndex[1] = -1;

    const auto velocity = [](double flow, double width, double height) {
        return width * height > 0.0 ? flow / (width * height / 1e6) / 3600.0 : 0.0;
    };
    const double supplyFlow = GetAirflowAt(99), returnFlow = GetAirflowAt(-2);
    double vS = velocity(supplyFlow, GetWidthAt(99), GetHeightAt(99));
    double vR = velocity(GetAirflowAt(-1), GetWidthAt(-1), GetHeightAt(-1));
    double qS = supplyFlow / 3600.0, qR = returnFlow / 3600.0;
    if (PosRipresa == -1)
        qR = vR = 0.0;
    if (category == 1) {
        // A partner without inner sizes has no return face velocity.
        vR = velocity(m_erpPartner.Portata, m_erpPartner.BaseInterna, m_erpPartner.AltInterna);
        qR = m_erpPartner.Portata / 3600.0;
    }

    classIndex[0] = 5;
    int coils = 0;
    for (int i = 0; i < GetSectionCount(); ++i)
        if (GetSection(i) && GetSection(i)->m_nType == SECT_RECOVERY_COIL)
            coils += category == 1 ? 2 : 1;
    const bool summerClimate = TEMPDRYSUM != -99.0;
    const int passes = summerClimate ? 2 : 1;
    const double TDRYS = TEMPDRYSUM, TDWPS = TEMPDEWSUM, T = TEMPWDRYSUM;

    // The working values carry from the winter into the summer pass.
    std::array<double, In::Count> w{};
    double bypassSupply = 0.0, bypassExhaust = 0.0;
    double coilAirflow = 0.0; // of the recovery coil, m³/h
    bool noFan = true;
    w[In::vSupply] = vS;
    w[In::vReturn] = vR;
    w[In::qSupply] = qS;
    w[In::qReturn] = qR;

    for (int k = 0; k < passes; ++k) {
        const auto share = [&](double m) {
            w[In::mixShareRaw] = m;
            w[In::mixShare] = std::min(m, 0.85);
        };
        for (int i = 0; i < GetSectionCount(); ++i) {
            CBaseSect *s = GetSection(i);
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
                    noFan = false;
                }
                break;
            case SECT_PLATE_RECOVERY:
            case SECT_ROTARY_RECOVERY:
                if (IRecoverySection *recovery = s->AsRecovery()) {
                    if (double e = 0.0; recovery->GetPassEfficiency(k, 0, e)) {
                        w[In::effRecovery] = e;
                        recovery->GetPassEfficiency(k, 1, w[In::effRecoveryHumidity]);
                    }
                    w[In::dpRecoverySupply] = recovery->GetErpPressureDrop(0, std::int16_t(k));
                    w[In::dpRecoveryExhaust] = recovery->GetErpPressureDrop(1, std::int16_t(k));
                    bypassSupply = recovery->GetErpPressureDrop(4, std::int16_t(k));
                    bypassExhaust = recovery->GetErpPressureDrop(5, std::int16_t(k));
                    share(s->GetPartWidth());
                    if (w[In::mixShare] < 0.0 && supplyFlow > 0.0)
                        share((returnFlow - recovery->ExhaustAirflow()) / supplyFlow);
                }
                break;
            case SECT_MIXING_BOX_2: share(s->GetPartWidth()); break;
            case SECT_MIXING_BOX_3:
                w[In::effRecovery] = w[In::effRecoveryHumidity] = 0.0;
                share(s->GetPartWidth());
                if (w[In::mixShare] < 0.0 && supplyFlow > 0.0)
                    share((supplyFlow - returnFlow) / supplyFlow);
                break;
            case SECT_RECOVERY_COIL:
                if (int kind = -1; coils > 0 && GetRecoveryCoil(*s, kind, coilAirflow)) {
                    // The pair rating's efficiency (percent) and the coil's air flow.
                    const double eff = CoilRecoveryEfficiencyPercent(*s);
                    if (kind == 1) {
                        if (coils == 1)
                            w[In::effRecovery] = eff;
                    } else {
                        w[In::effRecovery] = w[In::effRecoveryHumidity] = eff;
                        if (supplyFlow > 0.0 && coilAirflow > 0.0)
                            w[In::mixShare] = std::min((supplyFlow - coilAirflow) / supplyFlow, 0.85);
                        if (coils != 1 && category == 1)
                            w[In::dpRecoveryExhaust] = m_erpPartner.DPAIR;
                    }
                    bypassSupply = w[In::dpRecoverySupply];
                    bypassExhaust = w[In::dpRecoveryExhaust];
                }
                break;
            case SECT_ELECTRIC_HEATER: w[In::heaterSupply] = w[In::heaterExhaust] = 5.0; break;
            default: break;
            }
        }
        if (category == 1 && coils == 2) {
            if (m_erpPartner.PotAss != 0.0) {
                w[In::pIntReturn] = m_erpPartner.PresStaticaMacchina;
                w[In::pTotReturn] = m_erpPartner.PresStatTotMac;
                w[In::powerReturn] = m_erpPartner.PotAss;
                noFan = false;
            }
            if (m_erpPartner.MixFactor != 9999.0)
                w[In::mixShare] = w[In::mixShare] > 0.0 ? std::min(w[In::mixShare], m_erpPartner.MixFactor)
                                                        : std::min(m_erpPartner.MixFactor, 0.85);
        }

        // Recording the inputs.
        In &input = m_energyInput[size_t(k)];
        for (int f = 0; f <= In::qReturn; ++f) {
            input.v[size_t(f)] = R2(w[size_t(f)]);
            if (f <= In::vReturn)
                w[size_t(f)] = input.v[size_t(f)];
        }
        input.v[In::tWinter] = T == 9999.0 ? 0.0 : R2(T);
        for (int f = In::mixShare; f <= In::effRecoveryHumidity; ++f)
            input.v[size_t(f)] = R2(w[size_t(f)]);
        if (k == 1) {
            m_energyInput[0].v[In::dpBypass] = R2(bypassSupply);
            m_energyInput[1].v[In::dpBypass] = R2(bypassExhaust);
        }

        // Case.
        int theCase = 0;
        if (k == 0)
            theCase = TIPOEUROVENT != 0 ? TIPOEUROVENT : T == 9999.0 ? 3 : T > 9.0 ? 2 : 1;
        else
            theCase = (T >= -3.0 && (TDRYS >= 30.0 || TDWPS >= 17.0)) || (T < -3.0 && TDRYS >= 30.0 && TDWPS >= 17.0)
                          ? 1
                          : 2;
        Out &result = m_energyResult[size_t(k)];
        const auto finish = [&](int cls) {
            energyCase[size_t(k)] = theCase;
            classIndex[size_t(k)] = cls;
            result.v[Out::refPowerTotal] = R2(refPowerTotal[size_t(k)]);
            result.v[Out::energyCase] = theCase;
            result.v[Out::classIndex] = cls;
        };
        if (noFan) {
            refPowerTotal[size_t(k)] = 0.0;
            finish(6);
            continue;
        }

        // Class search.
        const double f = 8.1 - (0.0035 * T + 0.79) * T;
        double dpRS = w[In::dpRecoverySupply], dpRE = w[In::dpRecoveryExhaust];
        if (theCase == 2 || theCase == 3)
            dpRS = dpRE = 0.0;
        const double pIntS = w[In::pIntSupply], pIntR = w[In::pIntReturn];
        const double pTotS = w[In::pTotSupply], pTotR = w[In::pTotReturn];
        const double effR = w[In::effRecovery], effH = w[In::effRecoveryHumidity], mix = w[In::mixShare];
        int found = -1;
        for (int r = 0; r < 5 && found < 0; ++r) {
            const ClassRow &A = kEnergyClassLimits[r];
            const SummerRow &B = kSummerClassLimits[r];
            const double dVS = vS > 0.0 ? (1.0 - std::pow(A.velocity / w[In::vSupply], 1.4)) * (pIntS - dpRS) : 0.0;
            const double dVR = vR > 0.0 ? (1.0 - std::pow(A.velocity / w[In::vReturn], 1.4)) * (pIntR - dpRE) : 0.0;
            double dHRS = 0.0, dHRR = 0.0, dES = 0.0, dER = 0.0;
            if (theCase == 1) {
                dHRS = dpRS - A.pressure;
                if (vR > 0.0)
                    dHRR = dpRE - A.pressure;
                dES = (A.efficiency - effR + w[In::heaterSupply]) * f * (1.0 - mix);
                if (vR > 0.0)
                    dER = dES;
                if (k == 1) {
                    const double x = RoundValue((1.805 * TDRYS - TDWPS) / 100.0, 2);
                    const double wet = std::clamp(18.6 * std::pow(x, 5.3), 0.15, 1.0);
                    const double g = 1.8 - 0.0322 * TDRYS;
                    const auto blend = [&](double d) { return (d - B.b2) * wet + (d - B.b5) * (1.0 - wet); };
                    dHRS = blend(bypassSupply) * g + (1.0 - g) * blend(dpRS);
                    if (vR > 0.0)
                        dHRR = blend(bypassExhaust) * g + (1.0 - g) * blend(dpRE);
                    const double sFactor = std::max(1.0, 0.0002 * std::pow(TDRYS, 3) - 0.0057 * TDRYS * TDRYS + 0.017 * TDRYS);
                    const double h = TDWPS > 18.0 ? 0.8216 * TDWPS * TDWPS - 26.38 * TDWPS + 214.8
                                                  : 0.0141 * TDWPS * TDWPS - 0.0346 * TDWPS + 2.2;
                    const double Es = (B.b4 - effH) * h * (1.0 - wet) + (B.b1 - effR) * sFactor * wet;
                    dES = (Es - (1.0 / wet - 1.0) * effH) * (1.0 - mix);
                    dER = vR > 0.0 ? (1.0 - mix) * Es : 0.0;
                }
            }
            const double PhydS = (pTotS - (dHRS + dVS + dES)) * qS;
            if (PhydS / (A.fanEfficiency / 100.0) <= 0.0)
                continue;
            double refS = 0.0, refR = 0.0;
            if (pTotS > 0.0) {
                double P = 0.0;
                if (!ReferencePower(PhydS, A.fanEfficiency, false, theCase == 1, P))
                    continue;
                refS = P / 1000.0;
            }
            if (vR > 0.0) {
                const double PhydR = (pTotR - (dHRR + dVR + dER)) * qR;
                if (PhydR / (A.fanEfficiency / 100.0) <= 0.0)
                    continue;
                double P = 0.0;
                if (!ReferencePower(PhydR, A.fanEfficiency, true, theCase == 1, P))
                    continue;
                refR = P / 1000.0;
            }
            const double total = refS + refR;
            const double ratio = total > 0.0 ? RoundValue((w[In::powerReturn] + w[In::powerSupply]) / total, 2) : 0.0;
            refPowerTotal[size_t(k)] = total;
            const double fields[] = {f, dVS, dVR, dHRR, dHRS, dES, dER, refS, refR, ratio};
            for (int j = 0; j < 10; ++j)
                result.v[size_t(Out::heatingFactor + j)] = R2(fields[j]);
            if (ratio <= 1.0)
                found = r;
        }
        if (found < 0) {
            found = 5;
            if (result.v[Out::ratio] == 0.0)
                result.v[Out::ratio] = 1.0;
        }
        result.v[Out::ratio] = std::min(result.v[Out::ratio], 1.0);
        finish(found);
    }
}

void COffer::FillEnergyClassGrid(zolva::platform::CCoreGrid &grid, bool summer)
{
    const int category = GetErpUnitCategory();
    if (category == 2 || category == 3)
        return;
    const auto text = [](int id) { return AppPrintLanguage().GetText(id); };
    // Pass 0 appends its rows; pass 1 writes beside them, on the same rows.
    const int first = grid.GetRowCount() + 1;
    const auto ensure = [&grid](int row) {
        while (grid.GetRowCount() < row)
            grid.InsertRows(grid.GetRowCount() + 1, 1);
    };
    for (int k = 0; k < (summer ? 2 : 1); ++k) {
        const int label = k == 0 ? 3 : 22, value = k == 0 ? 18 : 37;
        const In &in = m_energyInput[size_t(k)];
        const Out &out = m_energyResult[size_t(k)];
        int row = first - 1;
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
        if (cls >= 0 && cls < 5)
            for (int f = 0; f < 10; ++f)
                put(text(180290 + 10 * f), f == 0 && theCase == 3 ? QStringLiteral("-")
                                                                   : number(out.v[size_t(Out::heatingFactor + f)]));
    }
}
