// CUmidificatore: the per-size rows, the cache, the outlet state and the
// rules the three humidifier kinds share.

#include "sections/humidifiers/Umidificatore.h"

#include "platform/Helpers.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "pricing/SheetMetalParts.h"
#include "sections/coils/InletAir.h"
#include "sections/common/SectionCommon.h"

#include <algorithm>

using zolva::pricing::ColumnAsDouble;
using zolva::pricing::ColumnAsInt;

CUmidificatore::CUmidificatore(int type)
    : CBaseSectGrid(type)
{
    m_bHasHandles = m_bHasHinges = 1; // the casing flags of a section with a door
}

void CUmidificatore::ResetPercentages(double value)
{
    // The base runs first, because the 100 points are added to what it leaves in the array.
    CBaseSect::ResetPercentages(value);
    if (m_pOffer && m_pOffer->latoispezione != 0)
        m_dPercentages[2] += 100.0;
    else
        m_dPercentages[4] += 100.0;
}

int CUmidificatore::GetDrainPanKind() { return GetAccessoryValue(humidifier_option::kSteamSeparator) == 674 ? 1 : 2; }

QString &CUmidificatore::GetDescriptionText(int pos, const QString &text, QString &out)
{
    return zolva::pricing::BaseDescriptionText(*this, pos, text, out);
}

infoPannelliSezione &CUmidificatore::AdjustModuleLayout(infoPannelliSezione &module)
{
    return m_bCalculated ? CBaseSect::AdjustModuleLayout(module) : module;
}

QString CUmidificatore::GetBlockFileName(int view)
{
    return zolva::sections::SideBlockFileName(*this, view, m_pOffer ? m_pOffer->latoattacchi : 1);
}

// Works in two parts: the air states are renewed on every call with a unit, the database rows only
// when the machine changes or m_bCalculated is 0. The flag needs both the size row and the pump
// row, and no type 3 rule at the end that forbids the kind.
void CUmidificatore::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    if (m_nType == SECT_STEAM_HUMIDIFIER) {
        const double flow = u.GetAirflowAt(m_nPosition);
        // A steam selection depends on the airflow its moisture was spread over, so no flow,
        // another flow or another machine voids it. While the unit is loading this test is
        // skipped, but the flow is still cached for the next comparison.
        if (!u.m_bLoading && (flow == 0.0 || flow != m_dCachedAirflow || machineId != m_nLastMachineId))
            m_bSelectionValid = 0;
        m_dCachedAirflow = flow;
    }
    // Stands before the early return because the inlet can change while the machine stays the
    // same.
    UpdateAirStates();
    // Both ids must match: the one passed in and the unit's real machine, which the queries use.
    // After a failed read m_bCalculated is 0, so the next call tries again.
    if (machineId == m_nLastMachineId && m_bCalculated && u.IDMacchinaReale == m_nLastRealMachineId)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    m_bSelectionValid = 0;
    const bool type3 = u.IsExecutionType3(false);

    QVariantList row;
    if (zolva::sections::MachineRow(QStringLiteral("SELECT *  FROM `SEZIONI_UMIDIFICAZIONE`  WHERE IDMacchina = ?"),
                                    u.IDMacchinaReale, row)) {
        // Columns 2 to 10 fill indexes 0 to 8 and columns 32 to 35 go on at 9 to 12, so column 33
        // lands at 33 - 32 + 9 = 10. SizeLength repeats this mapping; change both together.
        for (int c = 2; c <= 10; ++c)
            m_anSizeLengths[size_t(c - 2)] = std::int16_t(ColumnAsInt(row, c));
        for (int c = 32; c <= 35; ++c)
            m_anSizeLengths[size_t(c - 32 + 9)] = std::int16_t(ColumnAsInt(row, c));
        for (int c = 11; c <= 15; ++c)
            m_adSizeValuesA[size_t(c - 11)] = ColumnAsDouble(row, c);
        for (int c = 16; c <= 22; ++c)
            m_adSizeValuesB[size_t(c - 16)] = ColumnAsDouble(row, c);
        m_anSizeInts = {ColumnAsInt(row, 24), ColumnAsInt(row, 25)};
        for (int c = 26; c <= 31; ++c)
            m_adSizeValuesC[size_t(c - 26)] = ColumnAsDouble(row, c);
        m_bCalculated = 1;
    } else {
        m_bCalculated = 0;
        zolva::sections::InfoUnavailable(*this, QStringLiteral("Umidificazione: Info unavailable"));
    }
    // This read can clear the flag but not set it, so a missing size row is not hidden by a pump
    // row that exists.
    if (zolva::sections::MachineRow(QStringLiteral("SELECT * FROM POMPA WHERE IDMacchina = ?"), u.IDMacchinaReale, row)) {
        for (int c = 2; c <= 7; ++c)
            m_adPump[size_t(c - 2)] = ColumnAsDouble(row, c);
    } else {
        m_bCalculated = 0;
        zolva::sections::InfoUnavailable(*this, QStringLiteral("Pompa: Info unavailable"));
    }
    m_nLimits[2] = u.m_nSizeLimit;
    zolva::pricing::BuildSectionParts(u, *this, -1, machineId);
    LoadTimes(-1, false);

    // Comes after the reads because a found size row sets the flag to 1. A kind refused here stays
    // uncalculated, so a later Calculate reads the rows again even for the same machine.
    if (type3) {
        if (m_nType == SECT_NOZZLE_HUMIDIFIER)
            m_bCalculated = 0;
        const int pack = GetAccessoryValue(humidifier_option::kPack);
        if (m_nType == SECT_PACK_HUMIDIFIER && u.IDMacchina < 8 && GetAccessoryValue(humidifier_option::kPackPump) == 180
            && (pack == 819 || pack == 309 || pack == 308))
            m_bCalculated = 0;
    }
}

namespace {

constexpr double kBar = 1.013;

// The temperature at which air of humidity ratio x (g/kg) has enthalpy h
// (J/kg): the enthalpy rises with the temperature, so a bisection finds it.
double TemperatureOfEnthalpy(const CGas &air, double h, double x, double low, double high)
{
    // The caller's bracket of 120 degrees shrinks below 1e-9 after 37 halvings, so the limit of
    // 100 is only a stop. If h lies outside the bracket the result settles at the nearer end and
    // no error is raised.
    for (int i = 0; i < 100 && high - low > 1e-9; ++i) {
        const double mid = 0.5 * (low + high);
        if (air.GetEnthalpy(mid, x / 1000.0, kBar) > h)
            high = mid;
        else
            low = mid;
    }
    return 0.5 * (low + high);
}

} // namespace

double CUmidificatore::AddedMoistureEnthalpy() const
{
    const CGas air;
    const double t = air.GetBoilingPoint();
    // Enthalpy is counted per kg of dry air and rises linearly with the humidity ratio, so the
    // difference between 1 kg/kg and none at one temperature is the share of 1 kg of vapour.
    return air.GetEnthalpy(t, 1.0, kBar) - air.GetEnthalpy(t, 0.0, kBar);
}

double CUmidificatore::DryAirMassFlow(double q) const
{
    return zolva::air::DryAirMassFlow(q, zolva::air::StateOf(m_dTgIn, m_dUmIn));
}

bool CUmidificatore::CalcOutletState()
{
    const CGas air;
    const double xIn = air.GetHumidityRatio(m_dTgIn, m_dUmIn, kBar);
    const double xOut = xIn + m_dDeltaX;
    // Steam is near-isothermal, not isothermal: it brings its own enthalpy.
    const double hOut = air.GetEnthalpy(m_dTgIn, xIn / 1000.0, kBar) + m_dDeltaX / 1000.0 * AddedMoistureEnthalpy();
    const double tOut = TemperatureOfEnthalpy(air, hOut, xOut, m_dTgIn - 60.0, m_dTgIn + 60.0);
    const double rh = air.GetRelativeHumidity(tOut, xOut, kBar);
    // Written as a negation so that a NaN from the gas functions is refused too. The members are
    // assigned only past this test; m_bOutletValid is left alone on failure, and UpdateAirStates
    // clears it.
    if (!(xIn >= 0.0 && rh >= 0.0 && rh <= 100.0))
        return false;
    m_dUmOut = rh;
    m_dTgOut = tOut;
    m_dXOut = xOut;
    m_bOutletValid = 1;
    return true;
}

bool CUmidificatore::CalcAdiabaticOutlet(double efficiency)
{
    // Cleared first, so every refusal below leaves no valid outlet. An efficiency of 0, the base
    // class's default, is refused here.
    m_bOutletValid = 0;
    if (!(efficiency > 0.0) || !(m_dUmIn > 0.0 && m_dUmIn <= 100.0))
        return false;
    const CGas air;
    const double xIn = air.GetHumidityRatio(m_dTgIn, m_dUmIn, kBar);
    const double h = air.GetEnthalpy(m_dTgIn, xIn / 1000.0, kBar);
    // Adiabatic: the air keeps its enthalpy and nears the saturation
    // temperature of that enthalpy by the humidifier's efficiency.
    const double tSat = air.GetTemperatureForEnthalpy(h, 100.0, m_dTgIn - 60.0, m_dTgIn, kBar);
    // With an inlet at 30 °C and saturation at 20 °C, an efficiency of 60 % gives 30 - 0.6 * 10 =
    // 24 °C.
    const double tOut = m_dTgIn - efficiency / 100.0 * (m_dTgIn - tSat);
    const double dry = air.GetEnthalpy(tOut, 0.0, kBar);
    // Solves h = dry + x * (h at 1 kg/kg - dry) for x at the new temperature, then turns kg/kg
    // into g/kg.
    const double xOut = (h - dry) / (air.GetEnthalpy(tOut, 1.0, kBar) - dry) * 1000.0;
    const double rh = air.GetRelativeHumidity(tOut, xOut, kBar);
    if (!(xOut >= xIn - 1e-9 && rh >= 0.0))
        return false;
    m_dTgOut = tOut;
    m_dXOut = xOut;
    m_dUmOut = std::min(rh, 100.0);
    m_dDeltaX = xOut - xIn;
    m_bOutletValid = 1;
    return true;
}

bool CUmidificatore::InletFromUnit() const
{
    return m_pOffer && zolva::air::InletAt(*m_pOffer, m_nPosition, zolva::air::Season::Winter).has_value();
}

void CUmidificatore::UpdateAirStates()
{
    if (!m_pOffer)
        return;
    if (const auto in = zolva::air::InletAt(*m_pOffer, m_nPosition, zolva::air::Season::Winter)) {
        m_dTgIn = in->t;
        m_dUmIn = in->rh;
    }
    if (m_nType == SECT_STEAM_HUMIDIFIER) {
        // The selection's moisture on the inlet as it now stands.
        if (!m_bSelectionValid || !CalcOutletState())
            m_bOutletValid = 0;
        return;
    }
    // The return value can be dropped, as m_bOutletValid carries the same answer.
    CalcAdiabaticOutlet(AdiabaticEfficiency());
}

bool CUmidificatore::CanEndModuleAfter(double runningLength, int level)
{
    if (m_pOffer) {
        const COffer &u = *m_pOffer;
        const CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
        // Allows a break before a heating coil once the running length exceeds the unit's limit,
        // but only at levels above 7. A limit of 0 switches this rule off and the base class
        // decides.
        if (m_nPosition != u.GetSectionCount() && next && level > 7 && u.MaxModuleLength > 0
            && runningLength > u.MaxModuleLength && IsHeatingCoilType(next->m_nType))
            return true;
    }
    return CBaseSect::CanEndModuleAfter(runningLength, level);
}

int CUmidificatore::SizeLength(int column) const
{
    if (column >= 2 && column <= 10)
        return m_anSizeLengths[size_t(column - 2)];
    if (column >= 32 && column <= 35)
        return m_anSizeLengths[size_t(column - 32 + 9)];
    return 0;
}

double CUmidificatore::SizeValue(int column) const
{
    // Columns 23 to 25 belong to no range here and give 0; 24 and 25 are kept in m_anSizeInts.
    if (column >= 11 && column <= 15)
        return m_adSizeValuesA[size_t(column - 11)];
    if (column >= 16 && column <= 22)
        return m_adSizeValuesB[size_t(column - 16)];
    if (column >= 26 && column <= 31)
        return m_adSizeValuesC[size_t(column - 26)];
    return 0.0;
}

// Positions count from 1 and the list from 0, so the section's own position is the index of the
// one after it.
CBaseSect *CUmidificatore::NextInList() const { return m_pOffer ? m_pOffer->GetSection(m_nPosition) : nullptr; }

int CUmidificatore::PartitionBeforeNext(int side) const
{
    if (side != 1)
        return 0;
    const CBaseSect *next = NextInList();
    if (!next || next->m_nType == SECT_JOINT)
        return 0;
    return IsCoilType(next->m_nType) ? 1 : 2;
}

double CUmidificatore::AirVelocity() const { return m_pOffer ? m_pOffer->GetAirVelocityAt(m_nPosition) : 0.0; }

bool CUmidificatore::WeightRow(QVariantList &row) const
{
    return m_pOffer
           && zolva::sections::MachineRow(QStringLiteral("SELECT * FROM [PESI UMIDIFICAZIONI]  WHERE IDMACCHINA = ?"),
                                          m_pOffer->IDMacchinaReale, row);
}

int CUmidificatore::SeparatorLength(const SeparatorIds &ids, int value) const
{
    if (value == ids.one1)
        return SizeLength(9);
    // The alternative kinds take the second size's length from column 10, yet SeparatorDropFactor
    // groups them differently: alt2 shares the factor of one1.
    if (value == ids.one2 || value == ids.alt2)
        return SizeLength(10);
    if (value == ids.two1)
        return 2 * SizeLength(9);
    if (value == ids.two2 || value == ids.altTwo2)
        return 2 * SizeLength(10);
    return 0;
}

double CUmidificatore::SeparatorDropFactor(const SeparatorIds &ids, int value)
{
    // At 2 m/s a factor of 2.75 stands for 2.75 * 4 = 11 Pa.
    if (value == ids.one1 || value == ids.alt2)
        return 2.75;
    if (value == ids.one2)
        return 3.0;
    if (value == ids.two1 || value == ids.altTwo2)
        return 3.5;
    if (value == ids.two2)
        return 3.8;
    return 0.0;
}

int CUmidificatore::SeparatorWeightColumn(const SeparatorIds &ids, int value)
{
    const std::pair<int, int> columns[] = {{ids.one1, 14}, {ids.two1, 15}, {ids.one2, 16}, {ids.two2, 17}, {ids.alt2, 24}, {ids.altTwo2, 25}};
    for (const auto &[id, column] : columns)
        if (id == value)
            return column;
    return 0;
}

QString CUmidificatore::SeparatorLine(const SeparatorIds &ids, int value, double drop)
{
    const std::pair<int, int> texts[] = {{ids.one1, 20050}, {ids.one2, 20060}, {ids.two1, 20070}, {ids.two2, 20080}, {ids.alt2, 132580}, {ids.altTwo2, 132880}};
    for (const auto &[id, text] : texts)
        if (id == value)
            return QString::asprintf("%s Dp %.0f Pa", qUtf8Printable(zolva::sections::GetText(text)), RoundValue(drop, 0));
    return QString();
}
