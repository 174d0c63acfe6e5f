// The unit's Ecodesign (ErP) figures: the run-around pair and its partner,
// the reference filter drops, SFPint, the fans' specific power and the 2018
// fan target; the two tier checks and the compliance level.

#include "model/AccessoryIds.h"
#include "model/Ecodesign.h"
#include "model/Offer.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/SectionFactory.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "platform/Helpers.h"
#include "platform/Options.h"

#include <algorithm>
#include <cmath>

// This limit and the next are read by fixed index from the catalogue, so the order of that table
// must be kept. They set the stages of the two reference filters below.
double BagFilterMaxVelocity() { return CatalogueBlocks().m_dMoltVari[8]; }
double CellFilterMaxVelocity() { return CatalogueBlocks().m_dMoltVari[10]; }

namespace {

bool IsPlateOrRotary(const CBaseSect *s)
{
    return s && (s->m_nType == SECT_PLATE_RECOVERY || s->m_nType == SECT_ROTARY_RECOVERY);
}

// 0 until the exchanger is calculated: a new section's result holds no
// efficiency of this unit yet.
double RecoveryEfficiency(CBaseSect &s)
{
    IRecoverySection *r = s.AsRecovery();
    return r && s.IsCalculated() ? r->GetErpEfficiency() : 0.0;
}

// Already in percent, unlike the partner's stored efficiencies, which are fractions. A section
// that is no coil gives 0 and so fails any floor.
double CoilEfficiencyPercent(CBaseSect &s)
{
    ICoilSection *coil = s.AsCoil();
    return coil ? coil->GetRecoveryEfficiencyPercent() : 0.0;
}

// The partner coil's efficiency in percent: the one at Ecodesign
// conditions when known.
double PartnerEfficiencyPercent(const infoErpPartner &p)
{
    // A fraction such as 0.68 becomes 68. Zero or a negative value is passed on unscaled, which
    // the tier check treats as a failure.
    const double e = p.EFFRECUPEROERP > 0.0 ? p.EFFRECUPEROERP : p.EFFRECUPERO;
    return e > 0.0 ? e * 100.0 : e;
}

bool HasValue(const CBaseSect &s, int accessory, std::initializer_list<int> values)
{
    const int v = s.GetAccessoryValue(accessory);
    for (int x : values)
        if (v == x)
            return true;
    return false;
}

// The reference filters are calculated without the user: no boxes.
struct QuietUnit {
    // The old flag is saved before it is set, and the destructor puts it back on every way out,
    // including an exception. Units that were already quiet thus stay quiet.
    explicit QuietUnit(COffer &u) : unit(u), keep(u.m_bQuiet) { u.m_bQuiet = 1; }
    ~QuietUnit() { unit.m_bQuiet = keep; }
    COffer &unit;
    decltype(COffer::m_bQuiet) keep;
};

} // namespace

// Each bound belongs to the next class: 499.9 is class 1 and 500 is class 2. Everything from 4500
// up is class 7.
int GetSfpClass(double sfp)
{
    if (sfp < 500.0)
        return 1;
    if (sfp < 750.0)
        return 2;
    if (sfp < 1250.0)
        return 3;
    if (sfp < 2000.0)
        return 4;
    if (sfp < 3000.0)
        return 5;
    if (sfp < 4500.0)
        return 6;
    return 7;
}

// ---- the run-around pair ---------------------------------------------------------

std::int16_t COffer::GetErpUnitCategory() const
{
    // The answers are -1 for a unit without such a coil, with a split or not fully calculated; 1
    // for a single coil of kind 0 with a known partner; 2 for a single coil of another kind; and 3
    // for several coils or a kind 0 without partner.
    const int n = GetSectionCount();
    if (n == 0 || !IsUnitCalculated() || PosRipresa != -1)
        return -1;
    int count = 0;
    bool kind0 = false;
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = GetSection(i);
        if (!s || !s->IsCalculated() || !s->IsErpRecovery())
            continue;
        ++count;
        int kind = -1;
        double airflow = 0.0;
        ICoilSection *coil = s->AsCoil();
        // Holds the answer for the last coil seen, which is enough because it is read after the
        // count is known to be 1.
        kind0 = coil && coil->GetRecoveryCoil(kind, airflow) && kind == 0;
    }
    if (count == 0)
        return -1;
    if (count != 1)
        return 3;
    if (kind0)
        return m_erpPartner.partnerSectionId > 0 ? 1 : 3;
    return 2;
}

// Also sets RunAroundCoilCount, which the tier checks read, so it must be called before them. One
// coil with its partner counts as 2 and recovers heat; one without a partner counts as 1 and does
// not. A plate or rotary exchanger answers at once.
std::int16_t COffer::HasHeatRecovery()
{
    RunAroundCoilCount = 0;
    const std::int16_t category = GetErpUnitCategory();
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect *s = GetSection(i);
        if (!s)
            continue;
        if (IsPlateOrRotary(s))
            return 1;
        if (s->IsErpRecovery()) {
            ++RunAroundCoilCount;
            if (category == 1) // the partner's coil
                ++RunAroundCoilCount;
        }
    }
    return RunAroundCoilCount == 2 ? 1 : 0;
}

void COffer::ClearRecoveryCoilErpData() { m_erpPartner = infoErpPartner(); }

// The old partner is dropped first and the new one stored after both queries have succeeded. A
// failure on the way therefore leaves an empty partner, not a half-filled one.
void COffer::LoadRecoveryCoilErpData(int kind, int partnerSelection, int partnerSectionId, int offerId, int partnerRowId)
{
    m_erpPartner = infoErpPartner();
    if (kind == 1 || partnerSelection == -1 || partnerRowId == -1 || partnerSectionId == -1 || offerId == -1)
        return;
    infoErpPartner p;
    p.offerId = offerId;
    p.partnerRowId = partnerRowId;
    p.partnerSectionId = partnerSectionId;
    CDBCmdBase *db = OffersDatabase();
    if (!db)
        return;
    CDynamicCommand row;
    if (!row.Prepare(db->SessionName(),
                     db->Translate(QStringLiteral(
                         "SELECT Portata,PresStatTotMac,PresStatAgg,PresStatVent,PotAssInv,DPM5,DPF7,EFFERP,MAXQUI,PotAss,"
                         "PresStaticaMacchina,MinTgIn,GetTempIn,MixFactor,BaseInterna,AltInterna,IsBrushless\t\t"
                         "FROM [OFFERTE_RIGHE] WHERE IDOffer = ? AND IDOfferRighe = ?")),
                     nullptr)
        || !row.Execute({offerId, partnerRowId}, nullptr) || row.IsEOF())
        return;
    // The column numbers follow the SELECT list, counted from 1: airflow 1, seven doubles from 2,
    // MAXQUI 9, seven more doubles from 10 and IsBrushless 17. A column added in the middle shifts
    // all that follow, including both pointer lists.
    p.Portata = row.GetLong(1);
    double *const doubles[] = {&p.PresStatTotMac, &p.PresStatAgg, &p.PresStatVent, &p.PotAssInv, &p.DPM5, &p.DPF7,
                               &p.EFFERP};
    for (int c = 0; c < 7; ++c)
        *doubles[c] = row.GetDouble(c + 2);
    p.MAXQUI = row.GetLong(9);
    double *const more[] = {&p.PotAss, &p.PresStaticaMacchina, &p.MinTgIn, &p.GetTempIn, &p.MixFactor, &p.BaseInterna,
                            &p.AltInterna};
    for (int c = 0; c < 7; ++c)
        *more[c] = row.GetDouble(c + 10);
    p.IsBrushless = row.GetShort(17) == 1;
    // This table is looked up by the partner's unit row id and section id, whereas the query
    // before it used the offer id and the row id.
    CDynamicCommand coil;
    if (!coil.Prepare(db->SessionName(),
                      db->Translate(QStringLiteral("SELECT DPAIR,EFFRECUPERO,DPOUTRIS,TGOUTRIS,DPESTERNAERP,DPESPULSAERP, "
                                                   "EFFRECUPEROERP FROM [SEZIONE_BATTERIERECUPERO] WHERE IDOffer = ? AND "
                                                   "IDSezOfferta = ?")),
                      nullptr)
        || !coil.Execute({partnerRowId, partnerSectionId}, nullptr) || coil.IsEOF())
        return;
    double *const coilValues[] = {&p.DPAIR, &p.EFFRECUPERO, &p.DPOUTRIS, &p.TGOUTRIS, &p.DPESTERNAERP, &p.DPESPULSAERP,
                                  &p.EFFRECUPEROERP};
    for (int c = 0; c < 7; ++c)
        *coilValues[c] = coil.GetDouble(c + 1);
    m_erpPartner = p;
}

// ---- reference filter drops ------------------------------------------------------------

double COffer::CalcReferenceFilterDpF7()
{
    // A unit of category 2 has no F7 stage to refer to; its air is handled by
    // CalcReferenceFilterDpM5. The answer 0 also means that no qualifying filter was found, and
    // MeetsErpTier then lowers its limit.
    if (GetErpUnitCategory() == 2)
        return 0.0;
    bool stage = false;
    for (int i = 0; i < GetSectionCount() && !stage; ++i) {
        const CBaseSect *s = GetSection(i);
        if (!s || s->m_bLineFlag)
            continue;
        stage = s->m_nType == SECT_ABSOLUTE_FILTER || s->m_nType == SECT_CARBON_FILTER
                || (s->m_nType == SECT_BAG_FILTER && HasValue(*s, 6, {15, 16, 441}))
                || (s->m_nType == SECT_CELL_BAG_FILTER && HasValue(*s, 11, {27, 28, 29}));
    }
    if (!stage)
        return 0.0;
    // A bag filter of the reference class laid out for the supply line; it
    // is this unit's but never one of its sections.
    QuietUnit quiet(*this);
    // The filter is a temporary section, freed on return. It gets its unit, machine and position
    // before the reference stage and the bank, since the face area read below comes from that
    // set-up.
    const std::unique_ptr<CBaseSect> section = MakeReferenceFilter(SECT_BAG_FILTER);
    if (!section)
        return 0.0;
    IFilterSection &reference = *section->AsFilter();
    section->SetOffer(this);
    section->Calculate(IDMacchina);
    section->SetPosition(99);
    reference.SetReferenceStage(2, BagFilterMaxVelocity());
    reference.CalcReferenceBank();
    // The line's own velocity serves when the bank has no face area, which also avoids a division
    // by 0. Otherwise 7200 m³/h through 1 m² gives 7200 / 1 / 3600 = 2 m/s.
    double v = GetAirLineValue(1, 99);
    if (reference.FaceArea() > 0.0)
        v = GetAirflowAt(99) / reference.FaceArea() / 3600.0;
    // At 2 m/s the curve gives 90.384 - 107.916 + 97.419 = 79.887, and with the factor 1.1 the
    // rounded drop is 88 Pa.
    return RoundValue(1.1 * (22.596 * v * v - 53.958 * v + 97.419), 0);
}

double COffer::CalcReferenceFilterDpM5()
{
    // A pair unit of kind 1 carries its pair's exhaust air on its own line.
    const bool ownLine = GetErpUnitCategory() == 2;
    // For category 2 the reference filter stands on the unit's own line at position 99; otherwise
    // it uses the return line's machine at position 1. Without that machine the drop is 0.
    const int machine = ownLine ? IDMacchina : IDAhuRip;
    const int position = ownLine ? 99 : 1;
    if (machine == -1)
        return 0.0;
    bool stage = false;
    for (int i = 0; i < GetSectionCount() && !stage; ++i) {
        const CBaseSect *s = GetSection(i);
        // One test serves both cases: it skips the flagged sections when the own line is wanted
        // and the unflagged ones when the return line is.
        if (!s || (s->m_bLineFlag != 0) == ownLine)
            continue;
        stage = s->m_nType == SECT_ABSOLUTE_FILTER || s->m_nType == SECT_CARBON_FILTER
                || (s->m_nType == SECT_CELL_FILTER && HasValue(*s, 1, {959, 960}))
                || (s->m_nType == SECT_BAG_FILTER && HasValue(*s, 6, {14, 15, 16, 441}))
                || (s->m_nType == SECT_CELL_BAG_FILTER && HasValue(*s, 11, {26, 27, 28, 29}));
    }
    if (!stage)
        return 0.0;
    QuietUnit quiet(*this);
    const std::unique_ptr<CBaseSect> section = MakeReferenceFilter(SECT_CELL_FILTER);
    if (!section)
        return 0.0;
    IFilterSection &reference = *section->AsFilter();
    section->SetOffer(this);
    section->Calculate(machine);
    section->SetPosition(position);
    reference.SetReferenceStage(12, CellFilterMaxVelocity());
    reference.CalcReferenceBank();
    double v = GetAirLineValue(1, position);
    if (reference.FaceArea() > 0.0)
        v = GetAirflowAt(position) / reference.FaceArea() / 3600.0;
    // At 2 m/s this is 1.1 x (97.84 - 10.116 - 3.203) = 92.97, rounded to 93 Pa.
    return RoundValue(1.1 * (48.92 * v - 2.529 * v * v - 3.203), 0);
}

// ---- SFPint -----------------------------------------------------------------------------

namespace {

infoSfpFigures ZeroFigures()
{
    infoSfpFigures f;
    f.sfpInt = 0.0;
    return f;
}

// Pa × m³/s over W: the fan's system efficiency, 0 without power or flow.
double SystemEfficiency(double totalPressure, double flow, double powerKw)
{
    // 1000 Pa at 7200 m³/h is 2000 W of air power; with 4 kW of input the efficiency is 0.5. The
    // power is in kW, hence the factor 1000.
    return powerKw > 0.0 ? totalPressure * (flow / 3600.0) / (powerKw * 1000.0) : 0.0;
}

} // namespace

// Drops of 0 or less ask for the reference values to be calculated here. The figures are cleared
// first and filled on the way, and stay in m_sfp for the hook to read. A unit with a coil pair is
// passed on to CalcSfpIntOfCoilPair, which finds its own drops.
double COffer::CalcSfpInt(double dpF7, double dpM5)
{
    m_sfp = ZeroFigures();
    const std::int16_t hr = HasHeatRecovery();
    const std::int16_t category = GetErpUnitCategory();
    // A run-around coil without its pair is a unidirectional unit's coil:
    // the unit's own SFPint, the coil no heat recovery.
    if (category != -1 && !(hr == 0 && (category == 2 || category == 3)))
        return CalcSfpIntOfCoilPair(category, hr);
    infoSfpFigures &f = m_sfp;
    const int n = GetSectionCount();
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = GetSection(i);
        if (!s || !s->IsCalculated())
            continue;
        if (IsPlateOrRotary(s)) {
            // The exchanger's drops at standard air density (1.2 kg/m³), as
            // SFPint takes every internal drop; not those at the design air.
            if (IRecoverySection *r = s->AsRecovery()) {
                f.dpRecoverySupply = r->GetErpPressureDrop(0, 0);
                f.dpRecoveryExhaust = r->GetErpPressureDrop(1, 0);
            }
            // The first exchanger gives the drops of both lines, so the search ends with it.
            break;
        }
        if (hr == 1 && s->IsErpRecovery()) {
            // Each coil may know one side alone. Taking positive values only keeps the second coil
            // from wiping out what the first one gave.
            if (const double v = s->GetErpRecoveryValue(0); v > 0.0)
                f.dpRecoverySupply = v;
            if (const double v = s->GetErpRecoveryValue(1); v > 0.0)
                f.dpRecoveryExhaust = v;
        }
    }
    if (dpF7 <= 0.0)
        dpF7 = CalcReferenceFilterDpF7();
    const double supply = GetAirflowAt(99), ret = GetAirflowAt(-1);
    bool combination = false, filtered = false, supplyFan = false, exhaustFan = false;
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = GetSection(i);
        if (!s)
            continue;
        IFanSection *fan = s->m_nType == SECT_FAN ? s->AsFan() : nullptr;
        if (fan && s->IsCalculated()) {
            const FanFigures figures = fan->GetFanFigures();
            const double P = figures.electricPower;
            const double pTot = figures.totalPressure;
            const double ext = figures.extraPressure + figures.staticPressure;
            // The supply part is the internal drop over the system efficiency: 300 Pa at 0.5 gives
            // 600. In the combined case it uses the exhaust figures gathered so far, so it depends
            // on the return fan standing earlier in the section order.
            if (!fan->ServesReturnLine()) {
                supplyFan = true;
                f.dpInternalSupply = f.dpRecoverySupply + dpF7;
                if (P > 0.0)
                    f.effSystemSupply = SystemEfficiency(pTot, supply, P);
                f.powerSupply = P;
                f.extPressureSupply = ext;
                if (combination) {
                    // One fan moves both lines through a three-damper box.
                    f.powerSupply = P + f.powerExhaust;
                    f.effSystemSupply = SystemEfficiency(pTot + f.extPressureExhaust, supply, P + f.powerExhaust);
                    f.extPressureSupply = ext + f.extPressureExhaust;
                }
                if (f.effSystemSupply > 0.0)
                    f.sfpSupply = f.dpInternalSupply / f.effSystemSupply;
            } else {
                exhaustFan = true;
                if (dpM5 <= 0.0)
                    dpM5 = CalcReferenceFilterDpM5();
                f.dpInternalExhaust = dpM5 + f.dpRecoveryExhaust;
                // Without a split the last section is looked at. The combination applies when this
                // is a three-damper box whose damper airflow is exactly 0.
                CBaseSect *split = GetSection(PosRipresa != -1 ? PosRipresa : n - 1);
                const IMixingBoxSection *box = split ? split->AsMixingBox() : nullptr;
                combination = split && split->m_nType == SECT_MIXING_BOX_3 && box && box->DamperAirflow() == 0.0;
                f.effSystemExhaust = SystemEfficiency(pTot, ret, P);
                // Without power, or with no return flow to divide by, the
                // part is too large for any limit.
                f.sfpExhaust = f.effSystemExhaust > 0.0 ? f.dpInternalExhaust / f.effSystemExhaust : 9999.0;
                f.powerExhaust = P;
                f.extPressureExhaust = ext;
            }
        }
        // Counts as filtered only where a reference drop exists. Together with the exhaust power
        // this decides between -1 and a real figure below.
        if (IsFilterSectionType(s) && dpF7 > 0.0)
            filtered = true;
    }
    // A two-way unit takes both lines' fans: until both are calculated its
    // SFPint is not known yet (0), neither one line's part nor the -1 of a
    // one-way unit.
    if (IsErpBidirectional() && !(supplyFan && exhaustFan))
        f.sfpInt = 0.0;
    else
        f.sfpInt = f.powerSupply > 0.0 && !filtered && f.powerExhaust <= 0.0 ? -1.0 : f.sfpSupply + f.sfpExhaust;
    // The result has three meanings: a positive value is the figure, -1 marks a supply-only unit
    // without a filter stage, and 0 is not known yet. MeetsErpTier accepts the first two kinds and
    // refuses 0.
    return f.sfpInt;
}

double COffer::CalcSfpIntOfCoilPair(std::int16_t category, std::int16_t heatRecovery)
{
    if (heatRecovery == 0 && (category == 2 || category == 3)) {
        m_sfp.sfpInt = -1.0;
        return -1.0;
    }
    // The supply side comes from this unit's fan, the exhaust side from the partner's stored row:
    // its drop, total pressure, airflow and power. No partner section is loaded or calculated.
    m_sfp = ZeroFigures();
    infoSfpFigures &f = m_sfp;
    const infoErpPartner &p = m_erpPartner;
    const int n = GetSectionCount();
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = GetSection(i);
        if (!s || !s->IsCalculated() || !s->IsErpRecovery() || heatRecovery != 1)
            continue;
        if (const double v = s->GetErpRecoveryValue(0); v > 0.0)
            f.dpRecoverySupply = v;
        if (const double v = s->GetErpRecoveryValue(1); v > 0.0)
            f.dpRecoveryExhaust = v;
    }
    const double dpF7 = CalcReferenceFilterDpF7();
    const double supply = GetAirflowAt(99);
    bool filtered = false;
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = GetSection(i);
        if (!s)
            continue;
        IFanSection *fan = s->m_nType == SECT_FAN ? s->AsFan() : nullptr;
        // Both sides are filled in here, so without a calculated fan the partner's figures are not
        // used either and the result stays 0.
        if (fan && s->IsCalculated()) {
            const FanFigures figures = fan->GetFanFigures();
            const double P = figures.electricPower;
            f.dpInternalSupply = f.dpRecoverySupply + dpF7;
            if (P > 0.0)
                f.effSystemSupply = SystemEfficiency(figures.totalPressure, supply, P);
            f.powerSupply = P;
            f.extPressureSupply = figures.extraPressure + figures.staticPressure;
            // The exhaust drop joins the partner's own reference filter with the recovery drop
            // found in this unit's coil.
            f.dpInternalExhaust = p.DPM5 + f.dpRecoveryExhaust;
            // A part without system efficiency is too large for any limit.
            f.sfpSupply = f.effSystemSupply > 0.0 ? f.dpInternalSupply / f.effSystemSupply : 9999.0;
            if (p.PotAssInv > 0.0)
                f.effSystemExhaust = SystemEfficiency(p.PresStatTotMac, p.Portata, p.PotAssInv);
            f.sfpExhaust = f.effSystemExhaust > 0.0 ? f.dpInternalExhaust / f.effSystemExhaust : 9999.0;
            f.powerExhaust = p.PotAssInv;
            f.extPressureExhaust = p.PresStatVent + p.PresStatAgg;
        }
        if (IsFilterSectionType(s) && dpF7 > 0.0)
            filtered = true;
    }
    f.sfpInt = f.powerSupply > 0.0 && !filtered && f.powerExhaust <= 0.0 ? -1.0 : f.sfpSupply + f.sfpExhaust;
    return f.sfpInt;
}

// ---- fans --------------------------------------------------------------------------------

double COffer::CalcFanSpecificPower(std::int16_t, std::int16_t fanPosition)
{
    // Every mode is the fan selection's (the only one asked for).
    int counted = 0;
    // With a fan position, that fan's power is divided by its own airflow and returned at once.
    // Otherwise the sum of at most two fans is divided by the supply airflow: 2000 W and 1600 W at
    // 7200 m³/h give 1800.
    double sum = 0.0;
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect *s = GetSection(i);
        IFanSection *fan = s && s->m_nType == SECT_FAN ? s->AsFan() : nullptr;
        if (!fan)
            continue;
        if (s->IsCalculated() && counted < 2) {
            const FanFigures figures = fan->GetFanFigures();
            // The power as computed: a rounded input would move the figure
            // by up to 5 W over the flow.
            const double P = figures.absorbedPower;
            if (fanPosition != -1 && s->GetPosition() == fanPosition && figures.airFlow > 0.0)
                return P / (figures.airFlow / 3600.0);
            // A fan without power makes the total meaningless, so the answer is 0 and not a
            // partial sum.
            if (P <= 0.0)
                return 0.0;
            sum += P;
            ++counted;
        } else {
            // Reached by a fan that is not calculated or is the third one. It is passed over when
            // another fan was asked for; otherwise the whole figure is given up as 0.
            if (fanPosition != -1 && s->GetPosition() != fanPosition)
                continue;
            return 0.0;
        }
    }
    const double flow = GetAirflowAt(99);
    return flow > 0.0 ? sum / (flow / 3600.0) : 0.0;
}

// Unlike CalcFanSpecificPower, it takes all fans, calculated or not, and divides by the larger of
// the two airflows. The flag picks the power of the selected motor in place of the absorbed one.
double COffer::CalcTotalSpecificFanPower(bool second)
{
    double sum = 0.0;
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect *s = GetSection(i);
        IFanSection *fan = s && s->m_nType == SECT_FAN ? s->AsFan() : nullptr;
        if (fan) {
            const FanFigures figures = fan->GetFanFigures();
            sum += second ? figures.absorbedPowerSelected : figures.absorbedPower;
        }
    }
    const double flow = std::max(GetAirflowAt(99), GetAirflowAt(-1));
    return flow > 0.0 ? sum / (flow / 3600.0) : 0.0;
}

// Answers 2 when the fan meets its target and 0 when it doesn't or has no figures yet. Target and
// efficiency stay in FanErpFigures, which is cleared first, so they belong to the fan asked last.
std::int16_t COffer::CalcFanEfficiencyTarget(CBaseSect &section)
{
    FanErpFigures = CFanErpFigures();
    IFanSection *fan = section.AsFan();
    if (!fan)
        return 0;
    const FanFigures f = fan->GetFanFigures();
    const double P = f.electricPower;
    if (P <= 0.0)
        return 0;
    // In percent: 10 kW gives 6.2 x 2.303 + 42 = 56.3. At 30 kW the curve reaches 63.1, where the
    // fixed value takes over almost without a step. The test for power above also keeps 0 out of
    // the logarithm.
    const double target = P <= 30.0 ? 6.2 * std::log(P) + 42.0 : 63.1;
    FanErpFigures.minEfficiency = target;
    // The fan's efficiency is already its system's: the air power over the
    // electrical input of fan, motor, drive and inverter as fitted.
    const double system = f.fanEfficiency;
    FanErpFigures.systemEfficiency = system;
    return system >= target ? 2 : 0;
}

// ---- the tiers ---------------------------------------------------------------------------

struct COffer::ErpTier {
    // Besides naming the tier, this flag chooses which limit member is written, how limit and
    // SFPint are compared and whether a failure clears the SFPint. The two tier tables fill the
    // fields by position, so the order here must match theirs.
    bool is2018;
    double recoveryFloor, coilFloor;  // percent
    double bonusBase, pairBonusBase;  // efficiency at which the bonus is 0
    double noFineStage, noMediumStage; // filter corrections
    double small, large;              // limit bases below and from 2 m³/s
    double pairSmall, pairLarge;
    double noRecovery;
};

namespace {
const COffer::ErpTier &Tier2016();
const COffer::ErpTier &Tier2018();
} // namespace

// A filter fails when its first accessory has the paired value, its second has not, and no
// pressure switch in the controls makes up for it. The switch counts when controls are enabled
// both in the options and in the unit and the accessory is enabled.
bool COffer::FailsErpFilterRule(CBaseSect &s) const
{
    const IFilterSection *filter = s.AsFilter();
    if (!filter)
        return false;
    const FilterErpPair &pair = filter->GetErpPair();
    if (pair.accessory1 < 0 || s.GetAccessoryValue(pair.accessory1) != pair.value1)
        return false;
    bool flag = true;
    const CBaseSect *linked = s.m_pControlsOptions.get();
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0 && REGOLAZIONE != 0 && linked && linked->IsAccessoryEnabled(controls_option::kPressureSwitch))
        flag = linked->GetAccessoryValue(controls_option::kPressureSwitch) == controls_option::kPressureSwitchNone;
    return s.GetAccessoryValue(pair.accessory2) != pair.value2 && flag;
}

// Checks the recovery floors first, then builds the limit from airflow, efficiency and filter
// corrections, and compares it with CalcSfpInt last. Limit, efficiency and SFP figures stay in the
// members for the windows and reports.
bool COffer::MeetsErpTier(const ErpTier &tier)
{
    m_dErpRecoveryEfficiency = 0.0;
    const std::int16_t hr = HasHeatRecovery();
    const std::int16_t c = GetErpUnitCategory();
    double &limitField = tier.is2018 ? ErpLimit2018 : ErpLimit2016;
    // A missed floor leaves a limit of 0, so no limit is shown that was never worked out.
    const auto fail = [&] {
        if (!tier.is2018)
            m_sfp.sfpInt = 0.0;
        limitField = 0.0;
        return false;
    };
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect *s = GetSection(i);
        if (!s)
            continue;
        if (IsPlateOrRotary(s)) {
            const double eta = RecoveryEfficiency(*s);
            m_dErpRecoveryEfficiency = eta;
            if (hr == 1 && (eta <= 0.0 || eta < tier.recoveryFloor))
                return fail();
            // The first recovery section decides; later ones are not looked at. Its efficiency is
            // stored even when the unit counts as having no heat recovery and the floor is not
            // applied.
            break;
        }
        if (s->IsErpRecovery()) {
            const double eta = CoilEfficiencyPercent(*s);
            m_dErpRecoveryEfficiency = eta;
            if (hr == 1 && (eta <= 0.0 || eta < tier.coilFloor))
                return fail();
            break;
        }
    }
    const infoErpPartner &p = m_erpPartner;
    if (c == 1) {
        const double e = PartnerEfficiencyPercent(p);
        if (hr == 1 && (e <= 0.0 || e < tier.coilFloor))
            return fail();
    }
    limitField = 0.0;
    const double supply = GetAirflowAt(99), ret = GetAirflowAt(-1);
    // The mean of both airflows in m³/s: 7200 m³/h each way gives 2. For a pair the partner's flow
    // takes the place of the return flow.
    const double qnom = c == 1 ? (p.Portata + supply) / 3600.0 / 2.0 : (supply + ret) / 3600.0 / 2.0;
    const double eta = m_dErpRecoveryEfficiency;
    double F = 0.0;
    const double dpF7 = CalcReferenceFilterDpF7();
    if (dpF7 == 0.0)
        F = tier.noFineStage;
    const double dpM5 = CalcReferenceFilterDpM5();
    if (PosRipresa != -1 && dpM5 == 0.0)
        F += tier.noMediumStage;
    // This correction and the one before it don't add up: category 1 requires a unit without a
    // split.
    if (c == 1 && p.DPM5 == 0.0)
        F += tier.noMediumStage;
    double limit;
    // For the 2016 tier, 70 percent gives a bonus of 0.03 x 3000 = 90; at 1 m³/s with all filter
    // stages the limit is 1200 + 90 - 150 = 1140. At 2 m³/s the small base less 300 equals the
    // large one in both tiers, so the limit has no step there.
    if (hr == 1 && RunAroundCoilCount != 2) {
        const double E = (eta / 100.0 - tier.bonusBase) * 3000.0;
        limit = qnom < 2.0 ? tier.small + E - 300.0 * qnom / 2.0 - F : tier.large + E - F;
    } else if (hr == 1) {
        const double E = (eta / 100.0 - tier.pairBonusBase) * 3000.0;
        limit = qnom < 2.0 ? tier.pairSmall + E - 300.0 * qnom / 2.0 - F : tier.pairLarge + E - F;
    } else {
        limit = tier.noRecovery;
    }
    limitField = limit;
    const double sfp = CalcSfpInt(dpF7, dpM5);
    // The 2018 tier rounds both sides to two decimals and lets equality pass, while the 2016 tier
    // compares the raw values and wants the SFPint strictly below.
    const bool below = tier.is2018 ? RoundValue(limit, 2) >= RoundValue(sfp, 2) : limit > sfp;
    return below && (sfp > 0.0 || sfp == -1.0);
}

namespace {

const COffer::ErpTier &Tier2016()
{
    // The values go by position in ErpTier. The two recovery floors and the bonus bases state the
    // same efficiencies, in percent and as fractions, so they must be changed together; the same
    // holds for the 2018 table.
    static const COffer::ErpTier t{false, 67.0, 63.0, 0.67, 0.63, 200.0, 160.0, 1200.0, 900.0, 1700.0, 1400.0, 250.0};
    return t;
}

const COffer::ErpTier &Tier2018()
{
    static const COffer::ErpTier t{true, 73.0, 68.0, 0.73, 0.68, 190.0, 150.0, 1100.0, 800.0, 1600.0, 1300.0, 230.0};
    return t;
}

} // namespace

// This and MeetsErp2018 overwrite the same SFP figures and efficiency, so the members describe the
// tier that was checked last.
bool COffer::MeetsErp2016() { return MeetsErpTier(Tier2016()); }

bool COffer::MeetsErp2018() { return MeetsErpTier(Tier2018()); }

// Heat recovery is enough by itself; otherwise the unit needs a split and a fan serving the return
// line. The first call also refreshes RunAroundCoilCount.
bool COffer::IsErpBidirectional()
{
    if (HasHeatRecovery() == 1)
        return true;
    if (PosRipresa == -1)
        return false;
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect *s = GetSection(i);
        const IFanSection *fan = s && s->m_nType == SECT_FAN ? s->AsFan() : nullptr;
        if (fan && fan->ServesReturnLine())
            return true;
    }
    return false;
}

// Gives three text ids in a fixed order: the common one, one or two directions, and the kind of
// recovery. A coil that recovers nothing, such as one without its partner, has a text of its own.
std::vector<int> COffer::ErpUnitKindTexts()
{
    std::vector<int> ids{911101, IsErpBidirectional() ? 979804 : 979803};
    if (HasHeatRecovery() == 1)
        ids.push_back(911103);
    else
        ids.push_back(GetErpUnitCategory() != -1 ? 979805 : 911102);
    return ids;
}

// Answers 2 or 1 for the tier met, 0 for none or for a check that is switched off, and -99 for a
// two-way unit without heat recovery. The last is decided before the switch is looked at, so it is
// returned even with the check off.
std::int16_t COffer::CheckErpCompliance()
{
    // A bidirectional unit must recover heat: without it no tier is met.
    if (IsErpBidirectional() && HasHeatRecovery() == 0)
        return -99;
    const std::int16_t hr = HasHeatRecovery();
    const std::int16_t c = GetErpUnitCategory();
    if (!IsErpCheckOn())
        return 0;
    // Cleared before any test, so a unit refused early shows no limits or SFPint from an earlier
    // check.
    m_sfp.sfpInt = 0.0;
    ErpLimit2016 = ErpLimit2018 = 0.0;
    const bool tier2018 = IsErp2018TierInForce();
    const int n = GetSectionCount();
    const auto anyFilterFails = [&] {
        for (int i = 0; i < n; ++i)
            if (CBaseSect *s = GetSection(i); IsFilterSectionType(s) && FailsErpFilterRule(*s))
                return true;
        return false;
    };
    // The cheap tests come first: box, fan year and the recovery floors of 2016. They spare the
    // tier calculation, which has to set up reference filters.
    if (hr == 1) {
        for (int i = 0; i < n; ++i) {
            CBaseSect *s = GetSection(i);
            if (!s)
                continue;
            IFanSection *fan = s->m_nType == SECT_FAN ? s->AsFan() : nullptr;
            if ((s->m_nType == SECT_MIXING_BOX_3 && RunAroundCoilCount != 2) || (fan && fan->GetFanFigures().maxQui < 2015)
                || (IsPlateOrRotary(s) && RecoveryEfficiency(*s) < 67.0)
                || (s->IsErpRecovery() && CoilEfficiencyPercent(*s) < 63.0))
                return 0;
        }
        if (c == 1 && (m_erpPartner.MAXQUI < 2015 || PartnerEfficiencyPercent(m_erpPartner) < 63.0))
            return 0;
        if (!tier2018 && !MeetsErp2016())
            return 0;
        // A unit that passes 2016 and fails a 2018 test gets this answer: 1 while the 2016 tier
        // still applies, 0 once the 2018 tier is in force.
        const std::int16_t answer2016 = tier2018 ? 0 : 1;
        for (int i = 0; i < n; ++i) {
            CBaseSect *s = GetSection(i);
            if (!s)
                continue;
            if ((IsPlateOrRotary(s) && RecoveryEfficiency(*s) < 73.0)
                || (s->IsErpRecovery() && CoilEfficiencyPercent(*s) < 68.0) || (IsFilterSectionType(s) && FailsErpFilterRule(*s)))
                return answer2016;
        }
        if (c == 1) {
            const double e = m_erpPartner.EFFRECUPERO > 0.0 ? m_erpPartner.EFFRECUPERO * 100.0 : m_erpPartner.EFFRECUPERO;
            if (e < 68.0)
                return answer2016;
        }
        return MeetsErp2018() ? 2 : answer2016;
    }
    // Without heat recovery a three-damper box at the split, or at the end of a unit without one,
    // rules out both tiers.
    const CBaseSect *split = n > 0 ? GetSection(PosRipresa != -1 ? PosRipresa : n - 1) : nullptr;
    if (split && split->m_nType == SECT_MIXING_BOX_3 && RunAroundCoilCount != 2)
        return 0;
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = GetSection(i);
        IFanSection *fan = s && s->m_nType == SECT_FAN ? s->AsFan() : nullptr;
        if (!fan)
            continue;
        // Tested for each fan reached, before the tiers: a fan below its year or efficiency target
        // ends the check with 0.
        if (fan->GetFanFigures().maxQui < 2015 || CalcFanEfficiencyTarget(*s) == 0)
            return 0;
        // The filter rule is tested first, so when a filter fails it the 2018 limit is not
        // calculated and stays 0.
        if (!anyFilterFails() && MeetsErp2018())
            return 2;
        if (!tier2018 && MeetsErp2016())
            return 1;
    }
    return 0;
}

// ---- the hook the windows and reports read ------------------------------------------------

namespace {

// Passes the calls of the windows and reports on to the unit. It holds no state of its own, so one
// object can serve all units.
class CEcodesignEngine : public CEcodesignHooks {
public:
    int CheckErpCompliance(COffer &offer) override { return offer.CheckErpCompliance(); }
    bool IsErp2018TierInForce(COffer &offer) override { return offer.IsErp2018TierInForce(); }
    int HasHeatRecovery(COffer &offer) override { return offer.HasHeatRecovery(); }
    std::vector<int> ErpUnitKindTexts(COffer &offer) override { return offer.ErpUnitKindTexts(); }
    // The tier checks compute their own SFPint.
    bool MeetsErp2016(COffer &offer, double) override { return offer.MeetsErp2016(); }
    bool MeetsErp2018(COffer &offer, double) override { return offer.MeetsErp2018(); }
    double CalcSfpInt(COffer &offer, double dpF7, double dpM5) override { return offer.CalcSfpInt(dpF7, dpM5); }
    double CalcReferenceFilterDpF7(COffer &offer) override { return offer.CalcReferenceFilterDpF7(); }
    double CalcReferenceFilterDpM5(COffer &offer) override { return offer.CalcReferenceFilterDpM5(); }
    double CalcFanSpecificPower(COffer &offer, int lineSelector, int fan) override
    {
        return offer.CalcFanSpecificPower(std::int16_t(lineSelector), std::int16_t(fan));
    }
    EnergyClasses GetEnergyClasses(COffer &offer) override
    {
        // Case 2 reads "(N)", case 3 "(H)"; a pass without a class none.
        EnergyClasses out;
        // An index outside 0 to 5 becomes -1, so readers have a single value to test for no class.
        out.winterIndex = offer.classIndex[0] >= 0 && offer.classIndex[0] <= 5 ? offer.classIndex[0] : -1;
        out.winterVariant = offer.energyCase[0];
        out.summerIndex = offer.classIndex[1] >= 0 && offer.classIndex[1] <= 5 ? offer.classIndex[1] : -1;
        out.summerVariant = offer.energyCase[1];
        return out;
    }
    // Copies what the last check or CalcSfpInt left in the unit and calculates nothing, so one of
    // them must have run since the unit was changed.
    ErpFigures Figures(COffer &offer) override
    {
        const infoSfpFigures &f = offer.m_sfp;
        ErpFigures out;
        out.recoveryEfficiency = offer.m_dErpRecoveryEfficiency;
        out.sfpFirst = f.sfpSupply;
        out.sfpSecond = f.sfpExhaust;
        out.powerFirst = f.powerSupply;
        out.powerSecond = f.powerExhaust;
        out.effFirst = f.effSystemSupply;
        out.effSecond = f.effSystemExhaust;
        return out;
    }
};

} // namespace

// The engine is static because the hooks keep its address after this function returns. Calling it
// again hands over the same object.
void InstallEcodesign()
{
    static CEcodesignEngine engine;
    SetEcodesignHooks(&engine);
}
