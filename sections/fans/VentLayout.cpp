// The fan section in its unit: per-size data, supply or return line, the
// section's length, the height and width the fan needs, its base frame,
// pressure drop, module and partition answers and the internal pressure.

#include "sections/fans/VentMandata.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "drawings/SectionDrawings.h"
#include "pricing/RowQuery.h"
#include "pricing/SheetMetalParts.h"
#include "sections/common/LengthFactor.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <cmath>

using namespace fan_option;

namespace {

// Up to the next 10 mm from 1 mm above a multiple: the rounding of the
// height rules, with exact halves rounded up.
int UpToTen(double value) { return 10 * int(std::floor((value + 9.0) / 10.0 + 1e-9)); }

bool IsType(const CBaseSect *s, int type) { return s && s->m_nType == type; }
// The section types whose pressure drop counts for both air lines in ComputeInternalPressure.
bool IsSplitKind(const CBaseSect *s)
{
    return IsType(s, SECT_MIXING_BOX_3) || IsType(s, SECT_PLATE_RECOVERY) || IsType(s, SECT_ROTARY_RECOVERY);
}

} // namespace

// Built once, at the first call: the 17 centrifugal sizes as kind 1 and again as kind 2, then the
// 14 plug sizes as kind 3, 48 rows in all. A new centrifugal size adds two rows, so the 48 here
// and in the return type must grow with it.
const std::array<FanDimensionRow, 48> &FanDimensionTable()
{
    // Size, Dim 2 to Dim 9 of the centrifugal fans (kind 2 differs at 800).
    static const std::array<std::array<int, 9>, 17> centrifugal{{
        {160, 282, 295, 205, 256, 205, 20, 3, 105},     {180, 313, 332, 229, 280, 229, 20, 5, 105},
        {200, 344, 372, 256, 307, 256, 20, 4, 116},     {225, 382, 416, 288, 339, 288, 20, 4, 128},
        {250, 420, 460, 322, 373, 322, 20, 4, 138},     {280, 467, 518, 361, 422, 361, 25, 5, 157},
        {315, 519, 578, 404, 466, 404, 25, 3, 230},     {355, 579, 654, 453, 534, 453, 30, 5, 201},
        {400, 651, 736, 507, 588, 507, 30, 4, 229},     {450, 726, 828, 569, 650, 569, 35, 6, 259},
        {500, 800, 918, 638, 720, 638, 35, 4, 280},     {560, 892, 1030, 715, 818, 715, 40, 6, 315},
        {630, 998, 1158, 801, 904, 801, 40, 7, 357},    {710, 1120, 1304, 898, 1001, 898, 50, 7, 406},
        {800, 1255, 1486, 1007, 1111, 1007, 50, 7, 491}, {900, 1409, 1648, 1130, 1234, 1130, 60, 7, 518},
        {1000, 1541, 1810, 1267, 1371, 1267, 60, 7, 543},
    }};
    static const std::array<std::array<int, 9>, 14> plug{{
        {315, 262, 215, 352, 282, 352, 323, 3, 0},   {355, 287, 270, 434, 313, 434, 364, 5, 0},
        {400, 312, 335, 434, 342, 434, 412, 4, 0},   {450, 337, 335, 537, 380, 537, 462, 6, 0},
        {500, 382, 335, 537, 417, 537, 512, 4, 0},   {560, 428, 335, 668, 464, 668, 572, 6, 0},
        {630, 471, 433, 668, 516, 668, 642, 7, 0},   {710, 519, 433, 745, 483, 745, 722, 7, 0},
        {800, 584, 543, 745, 537, 745, 812, 7, 0},   {900, 639, 543, 928, 599, 928, 912, 7, 0},
        {1000, 717, 574, 928, 668, 928, 1016, 7, 0}, {1120, 800, 810, 815, 745, 745, 1136, 7, 0},
        {1250, 882, 810, 901, 831, 831, 1266, 7, 0}, {1400, 882, 810, 998, 928, 928, 1416, 7, 0},
    }};
    static const std::array<FanDimensionRow, 48> table = [] {
        std::array<FanDimensionRow, 48> t{};
        size_t n = 0;
        const auto add = [&](int kind, const std::array<int, 9> &r) {
            FanDimensionRow row{kind, r[0], {}};
            // r[0] is the size, so dim[0] is Dim 2 and dim[7] is Dim 9.
            for (size_t i = 0; i < 8; ++i)
                row.dim[i] = r[i + 1];
            t[n++] = row;
        };
        for (int kind : {1, 2})
            for (const auto &r : centrifugal) {
                add(kind, r);
                if (kind == 2 && r[0] == 800)
                    t[n - 1].dim[1] = 1468;
            }
        for (const auto &r : plug)
            add(3, r);
        return t;
    }();
    return table;
}

int CVentMandata::FansSideBySide() const { return m_pOffer ? m_pOffer->TIPOVENT : 1; }

// Works out whether the fan moves return or supply air. Past the section at PosRipresa the upper
// level is the return line. Up to it, a plate gives the return air to the lower level, while a
// rotary gives it to the upper one, and in a vertical unit to the lower one too. Without a section
// there the fan counts as supply and its type text stays as it was.
void CVentMandata::UpdateAirLine()
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const int P = m_nPosition, S = u.PosRipresa;
    const CBaseSect *atSplit = S >= 0 ? u.GetSection(S) : nullptr;
    if (atSplit) {
        // A plate crosses the lines, a rotary keeps them on their levels.
        const bool rotary = atSplit->m_nType == SECT_ROTARY_RECOVERY;
        if (P > S)
            m_bReturnFan = m_bUpperLevel;
        else if (m_bUpperLevel)
            m_bReturnFan = rotary ? 1 : 0;
        else
            m_bReturnFan = (rotary && !u.Verticale) ? 0 : 1;
        m_nTypeTextId = m_bReturnFan ? 10407 : 10403;
        m_strTypeText = LookupText(m_nTypeTextId);
    } else {
        m_bReturnFan = 0;
    }
}

void CVentMandata::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    u.m_bReturnFanUpper = (m_bReturnFan && m_bUpperLevel) ? 1 : 0;
    m_dAirFlow = u.GetAirflowAt(m_nPosition);
    UpdateAirLine();

    // Air flow and line are refreshed on each call. The size's tables are read again only for
    // another size or after a failed read, which leaves m_bCalculated at 0.
    const bool sameSize = machineId == m_nLastMachineId && u.IDMacchinaReale == m_nLastRealMachineId;
    if (sameSize && m_bCalculated)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    // Another size makes the choice void; a reloaded fan keeps its stored one.
    if (!u.m_bLoading && !sameSize)
        m_nSelPos = m_nSortColumn = m_nResultIndex = -1;
    for (auto &row : m_anPerSizeTable)
        row.fill(0);

    m_bCalculated = 1;
    CDatabaseHolders *db = ActiveDatabases();
    QVariantList row;
    const int series = u.ESECUZIONE == 3 ? 2 : (u.ESECUZIONE == 2 ? 3 : 1);
    // The size's rows, asked at every calculation of every fan: read once.
    if (db && zolva::pricing::FirstRowOncePerSession(db->m_dbMacchine,
                                                     QStringLiteral("SELECT IdVentilatore,VentilatoreMaxPEAF FROM MACCHINE WHERE "
                                                                    "NumeroMacchina = ? and serie = ? and WBATT = ?"),
                                                     {machineId, series, u.WBATT}, row)) {
        m_nMachineFanId = std::int16_t(zolva::pricing::ColumnAsInt(row, 1));
        m_nMaxPeaf = std::int16_t(zolva::pricing::ColumnAsInt(row, 2));
    } else {
        m_nComputedLength = 0;
        m_bCalculated = 0;
    }
    if (db && zolva::pricing::FirstRowOncePerSession(db->m_dbMacchine,
                                                     QStringLiteral("SELECT L1,L2,L3,L4,L5,L6,L7,L8,L9,S1D,S2D,S3D,PESOSERR1,"
                                                                    "PESOSERR2,PESOSERR3 FROM `CAMERE_MISCELA`  WHERE IDMacchina = ?"),
                                                     {u.IDMacchinaReale}, row)) {
        // i picks column L(i + 1) and fills three rows of three: L6, at i = 5, goes to row 1,
        // place 2.
        for (int i = 0; i < 9; ++i)
            m_anPerSizeTable[size_t(i / 3)][size_t(i % 3)] = std::int16_t(zolva::pricing::ColumnAsInt(row, i + 1));
        // S1D to S3D go to row 4 and the three weights, rounded, to row 5; row 3 keeps its zeros.
        for (int i = 0; i < 3; ++i) {
            m_anPerSizeTable[4][size_t(i)] = std::int16_t(zolva::pricing::ColumnAsInt(row, 10 + i));
            m_anPerSizeTable[5][size_t(i)] = std::int16_t(RoundValue(zolva::pricing::ColumnAsDouble(row, 13 + i), 0));
        }
    } else {
        m_nComputedLength = 0;
        m_bCalculated = 0;
    }
    m_nUnitOption = FansSideBySide();
    m_nLimits[2] = u.m_nSizeLimit;
    zolva::pricing::BuildSectionParts(u, *this, -1, 1);
    LoadTimes(-1, false);
}

// ---- length ------------------------------------------------------------

CBaseSect *CVentMandata::RotaryNeighbour() const
{
    if (!m_pOffer)
        return nullptr;
    const COffer &u = *m_pOffer;
    const int P = m_nPosition;
    // The section returned can be of another kind, so callers must test for a rotary. In a
    // vertical unit a return fan looks ahead, past a SECT_PLENUM_2 and a joint behind that; a
    // supply fan looks back, past a joint.
    if (u.Verticale && m_bReturnFan) {
        CBaseSect *n = u.GetNextSectionOnLine(P, 1);
        if (IsType(n, SECT_PLENUM_2)) {
            n = u.GetNextSectionOnLine(P, 2);
            if (IsType(n, SECT_JOINT))
                n = u.GetNextSectionOnLine(P, 3);
        }
        return n;
    }
    if (u.Verticale) {
        CBaseSect *n = u.GetPrevSectionOnLine(P, 1);
        if (IsType(n, SECT_JOINT))
            n = u.GetPrevSectionOnLine(P, 2);
        return n;
    }
    // In other units only the section at PosRipresa can be the neighbour, and only from the places
    // counted below.
    if (u.PosRipresa < 0)
        return nullptr;
    if (m_bUpperLevel)
        return (P == u.GetLastUpperPos() - 1 || P == u.GetFirstUpperPosAfterSplit()) ? u.GetSection(u.PosRipresa)
                                                                                     : nullptr;
    return (P == u.GetLastLowerPos() - 2 || P == u.GetFirstLowerPosAfterSplit() + 2) ? u.GetSection(u.PosRipresa)
                                                                                     : nullptr;
}

bool CVentMandata::RotaryCondition(const CBaseSect *n1) const
{
    // Also covers a null neighbour. The cases below, told apart by line, level, inversion and side
    // of the split, are those in which a rotary takes 50 off a plug fan's length.
    if (!IsType(n1, SECT_ROTARY_RECOVERY) || !m_pOffer)
        return false;
    const int P = m_nPosition, S = m_pOffer->PosRipresa;
    const bool R = m_bReturnFan, I = m_bInverted, U = m_bUpperLevel, V = m_pOffer->Verticale;
    return (R && P > S && !I && U) || (R && P <= S && !I && (!U || V)) || (R && P <= S && I && U)
        || (!R && I && !U && P >= S) || (!R && !I && !U && P < S);
}

// Works out the length from fan, motor, outlet and neighbours. A manual length, then a fixed one,
// goes before the rules; -1 means not calculated, 0 that the motor, offer or plug fan row is
// lacking. As a side effect it loads the belt-driven fan's dimensions, which height, width and
// mounts read.
int CVentMandata::GetLength()
{
    if (!IsCalculated()) {
        m_nComputedLength = -1;
        return -1;
    }
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualLength);
    if (m_nFixedLength != -1) {
        m_nComputedLength = m_nFixedLength;
        return m_nFixedLength;
    }
    m_nComputedLength = 0;
    const int a51 = GetAccessoryValue(kFanType);
    if (a51 != kPlugFan) {
        const int kind = a51 == 146 ? 1 : 2;
        // Zeroed first, so a size missing from the table leaves no dimensions of an earlier fan.
        // This comes ahead of the motor test, so they are loaded without a motor too.
        m_nFanDimKind = m_nFanDimSize = m_nFanDim2 = m_nFanDim3 = m_nFanDim4 = m_nFanDim5 = m_nFanDim6 = 0;
        m_nFanDim7 = m_nFanDim5Copy = 0;
        m_dFanDim9 = 0.0;
        for (const FanDimensionRow &r : FanDimensionTable())
            if (r.kind == kind && r.size == m_fan.fanSize) {
                CopyDimensionRow(r);
                break;
            }
    }
    if (m_motor.motorId == -1)
        return 0;
    if (!m_pOffer)
        return 0;
    COffer &u = *m_pOffer;
    const int P = m_nPosition, S = u.PosRipresa;
    const bool R = m_bReturnFan, I = m_bInverted, U = m_bUpperLevel, V = u.Verticale;
    const int D = m_fan.fanSize;
    const int M = m_motor.slideLength;
    const int a52 = GetAccessoryValue(kOutlet);
    CBaseSect *n1 = RotaryNeighbour();
    const bool C = RotaryCondition(n1);

    double L = 0.0;
    if (a51 == kPlugFan) {
        if (m_nSupplier == FAN_NICOTRA_GEBHARDT || m_nSupplier == FAN_COMEFRI) {
            if (!FindPlugFanRow())
                return 0;
            L = m_dPlugLength;
            // At the start of a line half of m_nPlugValue7 comes off and 150 is added: length 900
            // with value 401 gives 900 - 200 + 150 = 850, as the integer division drops the half.
            if (IsFirstOfLine() || P <= 1)
                L = m_dPlugLength - double(m_nPlugValue7 / 2) + 150.0;
            if (IsType(u.GetNextSectionOnLine(P, 2), SECT_MIXING_BOX_3) && I == V)
                L -= M;
            if (IsType(u.GetPrevSectionOnLine(P, 1), SECT_MIXING_BOX_3) && I)
                L -= M;
            if (C)
                L -= 50.0;
            if (GetAccessoryValue(290) == 909)
                L -= 60.0;
        } else {
            L = m_dLayout[2] + m_dLayout[3];
            if ((!I && !IsFirstOfLine() && P > 1) || (I && !IsLastOfLine()))
                L += m_dLayout[4];
            if (m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 0) {
                if (C)
                    L -= 50.0;
                if (GetAccessoryValue(290) == 909)
                    L -= 60.0;
            }
        }
        m_nComputedLength = int(RoundValue(L, 0));
    } else if (a52 != 148 && a52 != 176) {
        // For outlets other than 148 and 176. Size 315 has a Dim 3 of 578, so a slide of 400 gives
        // 1158; outlets 149 and 150 with a panel of 50 add 95 - 50 = 45.
        m_nComputedLength = m_nFanDim3 + M + 180;
        if (a52 == 149 || a52 == 150)
            m_nComputedLength += 95 - int(u.GetPanelThickness(true));
    } else {
        int len = m_nFanDim2 + M + 50 + 130;
        // In these positions a rotary neighbour adds length that grows with the fan: none up to
        // size 315, 50 at 400, 100 at 500, 150 at 630 and 200 at 800.
        if (IsType(n1, SECT_ROTARY_RECOVERY)
            && ((R && P >= S && !I) || (R && P < S && !I && V) || (R && P < S && I && U) || (!R && P >= S && I)
                || (!R && P < S && !I))) {
            if (D >= 316 && D <= 450)
                len += 50;
            else if (D >= 451 && D <= 560)
                len += 100;
            else if (D >= 561 && D <= 710)
                len += 150;
            else if (D > 710)
                len += 200;
        }
        if (IsCoilSection(u.GetPrevSectionOnLine(P, 1)))
            len -= 50;
        if (GetAccessoryValue(290) == 909)
            len -= 60;
        if (S != -1) {
            // A joint between the fan and its neighbour is looked past, and each condition met
            // below adds 40 of its own.
            CBaseSect *pv = u.GetPrevSectionOnLine(P, 1);
            if (IsType(pv, SECT_JOINT))
                pv = u.GetPrevSectionOnLine(P, 2);
            CBaseSect *nx = u.GetNextSectionOnLine(P, 2);
            if (IsType(nx, SECT_JOINT))
                nx = u.GetNextSectionOnLine(P, 3);
            if (V || !U) {
                if (IsSplitKind(nx) && !I)
                    len += 40;
                if (IsSplitKind(pv) && I)
                    len += 40;
            }
            if (U) {
                const CBaseSect *firstUpper = u.GetSection(u.m_nLevelIndex[2]) /* first upper after the split */;
                if (firstUpper == this && !I)
                    len += 40;
                const int lowerAfter = u.m_nLevelIndex[6];
                const CBaseSect *beforeLower = lowerAfter >= 1 ? u.GetSection(lowerAfter - 1) : nullptr;
                if (beforeLower == this && !I)
                    len += 40;
            }
        }
        m_nComputedLength = len;
    }

    // The tail every path shares.
    m_nComputedLength = int(RoundValue(m_nComputedLength / 10.0 + 0.49, 1)) * 10;
    // The limit comes before the standby motor and the length factor, so either can take the
    // result past it.
    if (u.MaxModuleLength > 0 && m_nComputedLength > u.MaxModuleLength)
        m_nComputedLength = u.MaxModuleLength;
    if (GetAccessoryValue(kStandbyMotor) == 880)
        m_nComputedLength += M;
    // m_nComputedLength ends up without m_nLengthAddition; only the returned value includes it.
    m_nComputedLength = ApplyLengthFactor(m_nComputedLength);
    // The base's length rules are not the fan's: they are not run.
    return m_nLengthAddition + m_nComputedLength;
}

// dim[i] holds Dim i + 2; Dim 8 is not copied. Size 315 gives Dim 2 519, Dim 3 578, Dim 5 466 and
// Dim 9 230.
void CVentMandata::CopyDimensionRow(const FanDimensionRow &r)
{
    m_nFanDimKind = r.kind;
    m_nFanDimSize = r.size;
    m_nFanDim2 = r.dim[0];
    m_nFanDim3 = r.dim[1];
    m_nFanDim4 = r.dim[2];
    m_nFanDim5 = m_nFanDim5Copy = r.dim[3];
    m_nFanDim6 = r.dim[4];
    m_nFanDim7 = r.dim[5];
    m_dFanDim9 = r.dim[7];
}

// ---- height, width and base frame ---------------------------------------

int CVentMandata::GetHeightAllowance(AllowanceLayout)
{
    // The answer is what the unit lacks in height. T is in most cases the fan's own dimension plus
    // h0, set by series and execution, and F, set by fan size and motor power; where T is within
    // the unit's height the answer is 0.
    if (!m_pOffer)
        return 0;
    COffer &u = *m_pOffer;
    const int D = m_fan.fanSize;
    const double kW = m_motor.powerKw;
    const int a51 = GetAccessoryValue(kFanType), a52 = GetAccessoryValue(kOutlet);
    int h0 = (u.Serie >= 4 && u.Serie <= 7) ? 170 : 115;
    if (u.ESECUZIONE == 2)
        h0 -= 40;
    if (u.Serie == 3 || u.Serie == 6 || u.Serie == 7)
        h0 -= 50;

    const int bySize = D <= 315 ? 55 : D <= 560 ? 155 : D <= 630 ? 247 : 250;
    const int byPower = kW <= 4.0 ? 55 : kW <= 7.5 ? 155 : kW <= 11.0 ? 247 : 250;
    // The larger class decides: size 400 with 3 kW takes 155 from its size.
    int F = std::max(bySize, byPower);
    if (a52 == 176 && D < 315 && F < 60)
        F += 40;

    double T = 0.0;
    const bool ecWall = (m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 2) || m_nSupplier == FAN_EBM_PAPST;
    if (ecWall) {
        if (FansSideBySide() != 1) {
            T = 2.0 * m_nFanDim3 + 100.0;
        } else if (m_nWallFans == 1) {
            T = m_nFanDim3 + 100.0;
        } else {
            int rows = 1, columns = 1;
            double hGap = 1.0, vGap = 0.0;
            ComputeFanWallLayout(m_nWallFans, rows, columns, D, hGap, vGap);
            // One row counts vGap once, since ComputeFanWallLayout then leaves the whole spare
            // height in it.
            T = double(m_nFanDim5) * rows + (rows > 1 ? rows - 1 : 1) * vGap + 100.0;
        }
    } else if (a51 == kPlugFan) {
        const int size2 = D <= 250 ? 55 : D <= 315 ? 45 : D <= 560 ? 85 : D <= 630 ? 115 : 140;
        const int power2 = kW <= 2.2 ? 55 : kW <= 4.0 ? 45 : kW <= 7.5 ? 85 : kW <= 11.0 ? 115 : 140;
        F = std::max(size2, power2);
        double base = 0.0;
        if (m_nSupplier == FAN_ZIEHL_ABEGG) {
            base = m_nFanDim3;
        } else {
            if (!FindPlugFanRow())
                return 0;
            base = m_dPlugHeight;
        }
        T = base + h0 + F;
    } else if (a52 == 148) {
        // Size 315 with Dim 3 of 578, h0 115 and F 55 needs 580 + 115 + 55 + 50 = 800; a unit of
        // 747 lacks 53, which becomes 60.
        T = UpToTen(m_nFanDim3) + h0 + F + 50;
    } else if (a52 == 176) {
        T = UpToTen(m_nFanDim3) + h0 + F;
    } else {
        T = UpToTen(m_nFanDim2) + h0 + F + 50;
    }
    const double H = u.GetHeightAt(m_nPosition);
    if (T <= H)
        return 0;
    return UpToTen(T - H);
}

int CVentMandata::GetWidthAllowance(bool, AllowanceLayout)
{
    const int D = m_fan.fanSize;
    if (m_nSelPos < 1 || D < 1 || D > 1500 || !m_pOffer)
        return 0;
    COffer &u = *m_pOffer;
    const int side = FansSideBySide();
    double W = 0.0;
    if ((m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 2) || m_nSupplier == FAN_EBM_PAPST) {
        if (side == 1) {
            if (m_nWallFans == 1) {
                W = m_nFanDim3 + D;
            } else {
                int rows = 1, columns = 1;
                double hGap = 1.0, vGap = 0.0;
                ComputeFanWallLayout(m_nWallFans, rows, columns, D, hGap, vGap);
                W = double(m_nFanDim5) * columns + (columns - 1) * hGap + D;
            }
        } else {
            W = 2.0 * m_nFanDim3 + D;
        }
    } else if (GetAccessoryValue(kFanType) == kPlugFan) {
        W = side == 2 ? 2.0 * (D + 50) + 1.3 * D + 0.9 * D : 1.8 * D;
    } else {
        W = side == 2 ? 2.0 * m_nFanDim4 + 1.3 * D + 0.9 * D : m_nFanDim5 + 1.5 * D;
    }
    const double T = W + u.GetProfileAllowance();
    // The excess goes to a step ending in 40 or 90: 130 over gives 140 and 170 gives 190. It is
    // not cut off at 0, so a unit with 250 to spare gets -160.
    const double x = (T - u.GetWidthAt(m_nPosition)) / 100.0;
    const int k = int(x);
    return x - k < 0.4 ? 100 * k + 40 : 100 * k + 90;
}

double CVentMandata::GetBaseFrameHeight(int, int)
{
    const int D = m_fan.fanSize;
    const double kW = m_motor.powerKw;
    // This branch uses the power and size bands of CalcWeightsAndMounts and stores parts of the
    // result in m_dBaseFrame; the other branch only returns a height.
    if (m_pOffer && m_pOffer->IsExecutionType3(false)) {
        m_dBaseFrame[0] = 0.0;
        double h = 0.0;
        const double e = 50.0;
        if (kW <= 2.2 && D <= 250) {
            h = 45;
            m_dBaseFrame[1] = 0;
        }
        if ((kW > 2.2 && kW <= 4.0 && D <= 315) || (kW <= 4.0 && D >= 251 && D <= 315)) {
            h = 45;
            m_dBaseFrame[1] = 0;
            m_dBaseFrame[2] = 45;
        }
        if ((kW > 4.0 && kW <= 7.5 && D <= 560) || (kW <= 7.5 && D >= 316 && D <= 560)) {
            h = (kW <= 5.5 && (D == 355 || D == 400)) ? 125 : 145;
            m_dBaseFrame[1] = 60;
            m_dBaseFrame[0] = 40;
        }
        if ((kW > 7.5 && kW <= 11.0 && D <= 630) || (kW <= 11.0 && D >= 561 && D <= 630)) {
            h = 175;
            m_dBaseFrame[1] = 110;
            m_dBaseFrame[0] = 60;
            m_dBaseFrame[2] = 55;
        }
        if (kW > 11.0 || D > 630) {
            h = 250;
            m_dBaseFrame[0] = 60;
            m_dBaseFrame[1] = 110;
            m_dBaseFrame[2] = 80;
        }
        return h + e;
    }
    const int bySize = D <= 315 ? 45 : D <= 560 ? ((D == 355 || D == 400) ? 125 : 145) : D <= 630 ? 175 : 250;
    const int byPower = kW <= 4.0 ? 45 : kW <= 7.5 ? (kW == 5.5 ? 125 : 145) : kW <= 11.0 ? 175 : 250;
    // The larger wins: size 400 with 5.5 kW gives 125 on both counts, and series 5 adds 60 for
    // 185. With 7.5 kW it is 145 + 60 = 205.
    int h = std::max(bySize, byPower);
    if (GetAccessoryValue(kOutlet) == 176 && D < 315 && h < 60)
        h += 40;
    const int serie = m_pOffer ? m_pOffer->Serie : 1;
    const int e = (serie >= 4 && serie <= 7) ? 60 : 35;
    return double(h + e);
}

double CVentMandata::GetPressureDrop(int)
{
    // Outlet damper 160 gives no drop. Otherwise the drop grows with the square of the velocity: 3
    // gives 0.157 * 9, about 1.41.
    if (GetAccessoryValue(kOutletDamper) == 160 || !m_pOffer)
        return 0.0;
    const double v = m_pOffer->GetAirVelocityAt(m_nPosition);
    return 0.157 * v * v;
}

// ---- modules, partitions, doors -------------------------------------------

bool CVentMandata::CanEndModuleAfter(double L, int k)
{
    if (!m_pOffer)
        return CBaseSect::CanEndModuleAfter(L, k);
    COffer &u = *m_pOffer;
    CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
    if (!next)
        return CBaseSect::CanEndModuleAfter(L, k);
    const double maxLength = u.MaxModuleLength;
    // Ahead of a SECT_PLENUM_2 the module may end here only when it exceeds the unit's longest
    // module and k is above 3.
    const bool longEnough = L > maxLength && k > 3;
    // A next section with a length allows the cut only if it is such a plenum and the fan is not
    // the last of its line. A next section without length can also pass by the rules further down.
    if (next->GetLength() > 0) {
        if (IsLastOfLine() || next->m_nType != SECT_PLENUM_2)
            return false;
        return longEnough;
    }
    if (next->m_nType == SECT_PLENUM_2)
        return IsLastOfLine() ? false : longEnough;
    // Past a section without length another one still follows to begin the next module, so here
    // the maximum length alone decides.
    if (u.GetNextSectionOnLine(m_nPosition, 2) && L > maxLength)
        return true;
    return CBaseSect::CanEndModuleAfter(L, k);
}

int CVentMandata::GetPartitionKind(int side)
{
    if (side != 1 || !m_pOffer)
        return 0;
    // Goes by position and not by air line, so the neighbour may belong to the other line. A
    // joint, or no section there, gives 0.
    const CBaseSect *s = m_pOffer->GetSection(m_nPosition + 1);
    return s && s->m_nType != SECT_JOINT ? 2 : 0;
}

void CVentMandata::AssignDoorPanels(infoPannelliSezione &module)
{
    const int a52 = GetAccessoryValue(kOutlet);
    if (IsCalculated() && a52 != 150) {
        infoPareteSezione &face = module.m_arrFaces[a52 == 149 ? 3 : 1];
        // The outlet is Dim 6 by Dim 4, and a panel of exactly that size counts in either
        // direction; the first match is fixed. This must come before the base call, so that the
        // base already sees the panel as fixed.
        const double a = m_nFanDim6, b = m_nFanDim4;
        for (svilPann &panel : face.m_arrPanels)
            if ((panel.m_dW == a && panel.m_dH == b) || (panel.m_dW == b && panel.m_dH == a)) {
                panel.m_bFixed = 1; // the fan's outlet: never a door
                break;
            }
    }
    CBaseSect::AssignDoorPanels(module);
}

double CVentMandata::GetDoorHeight(svilPann &panel) { return CBaseSect::GetDoorHeight(panel); }

// ---- availability, mirror, internal pressure --------------------------------

bool CVentMandata::IsAvailable(bool recompute)
{
    // The answer is true in each case, so the call matters for its side effects: with recompute
    // false it refreshes the plug fan's damper size and the belt drive.
    if (!recompute && m_pOffer) {
        COffer &u = *m_pOffer;
        m_dPlugDamperHeight = m_dPlugDamperLength = 0.0;
        if (GetAccessoryValue(kFanType) == kPlugFan) {
            const int a282 = GetAccessoryValue(kPlugDischarge);
            const int face = a282 == 887 ? 1 : a282 == 888 ? 3 : a282 == 889 ? 2 : 0;
            int height = u.GetHeightAt(m_nPosition);
            if (a282 == 888)
                height -= 300;
            zolva::drawings::CalcDamperSize(*this, *this, 0, face, 5.5, u.GetWidthAt(m_nPosition), height, m_dAirFlow,
                                            false, 1);
            // CalcDamperSize leaves its result in m_infoSection, so it is copied before another
            // calculation can write there.
            m_dPlugDamperHeight = m_infoSection.m_dHeight;
            m_dPlugDamperLength = m_infoSection.m_dWidth;
        }
        if (IsCalculated() && m_nSelPos != -1 && m_motor.powerKw > 0.0)
            DesignDrive();
    }
    m_nUnitOption = FansSideBySide();
    return true;
}

bool CVentMandata::UpdatePictureMirror()
{
    bool mirror = m_bUpperLevel;
    if (m_pOffer) {
        const int P = m_nPosition, S = m_pOffer->PosRipresa;
        const CBaseSect *atSplit = S >= 0 ? m_pOffer->GetSection(S) : nullptr;
        // Before a split section that is not a rotary the two levels swap their mirroring. With no
        // split S is -1, so the fan's position is past it and the level alone decides.
        if (!IsType(atSplit, SECT_ROTARY_RECOVERY)) {
            if (P < S)
                mirror = !m_bUpperLevel;
            else if (P > S)
                mirror = m_bUpperLevel;
        }
    }
    m_bReversed = MapFlag(mirror) ? 1 : 0;
    return true;
}

// Sums the pressure drops of the sections on the fan's own air line; -1 means that the sum could
// not be worked out. On the way it marks those sections with the line and, in a unit with a split
// section, adds up the upper level's part for CheckPlateBalance.
int CVentMandata::ComputeInternalPressure()
{
    m_nInternalPressure = -1;
    if (!m_pOffer)
        return -1;
    // The line of the fan's place now: a move of the plate or of the fan
    // does not recalculate the unit, and a line kept from before would sum
    // the other line's sections at the other line's flow.
    const std::uint8_t before = m_bReturnFan;
    UpdateAirLine();
    if (m_bReturnFan != before)
        m_dAirFlow = m_pOffer->GetAirflowAt(m_nPosition);
    m_bLineFlag = m_bReturnFan;
    COffer &u = *m_pOffer;
    // The flag is lowered for the validation and put back before the result is tested, so both
    // ways out leave it as it was.
    const bool viewsReady = AppState().m_bViewsReady;
    AppState().m_bViewsReady = false;
    const bool valid = u.ValidateSections();
    AppState().m_bViewsReady = viewsReady;
    if (!valid)
        return -1;
    const bool R = m_bReturnFan;
    double sum = 0.0;
    m_dUpperLevelPressure = 0.0;
    const int n = u.GetSectionCount();
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = u.GetSection(i);
        if (!s)
            continue;
        double drop = 0.0;
        if (u.PosRipresa == -1) {
            s->m_nLine = 0;
            drop = s->GetPressureDrop(0);
            s->m_bLineFlag = R;
        } else {
            const bool onLine = int(u.GetAirLineValue(7, s->GetPosition())) == (R ? 1 : 0);
            if (!onLine && !IsSplitKind(s))
                continue;
            drop = s->GetPressureDrop(R ? 1 : 0);
            s->m_nLine = R;
            // Split sections serve both lines, so their flag is left alone.
            if (!IsSplitKind(s))
                s->m_bLineFlag = R;
            if (s->IsUpperLevel() && drop >= 0.0)
                m_dUpperLevelPressure += drop;
        }
        // A negative drop stands for an unknown one; a single such section voids the sum rather
        // than making it too low.
        if (drop < 0.0)
            return -1;
        sum += drop;
    }
    if (u.PosRipresa != -1)
        if (CBaseSect *split = u.GetSection(u.PosRipresa))
            split->m_nLine = R;
    // The fraction is cut off, not rounded: 412.8 gives 412.
    m_nInternalPressure = int(sum);
    return m_nInternalPressure;
}

// Tells whether the pressure difference across the plate stays below the plate's limit. The caller
// passes the pressure on this fan's side; the other side is summed here from the upper level's
// sections on the given line, the other fans and the plate's own drop. True is also the answer
// when there is no plate or a section is not yet calculated.
bool CVentMandata::CheckSplitPressure(double pressure, bool returnLine)
{
    if (!m_pOffer)
        return true;
    COffer &u = *m_pOffer;
    const int split = u.PosRipresa;
    double total = 0.0;
    bool upperFan = false;
    CRecupStaticoSect *plate = nullptr;
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        if (!s)
            continue;
        if (!plate && s->m_nType == SECT_PLATE_RECOVERY)
            plate = dynamic_cast<CRecupStaticoSect *>(s);
        const bool fan = s->m_nType == SECT_FAN;
        // This fan's own part comes in through pressure. Other fans count whatever their level or
        // place.
        if (s == this || !(s->IsUpperLevel() || fan))
            continue;
        // A section not yet calculated cannot be judged: no objection.
        if (!s->IsCalculated())
            return true;
        const int pos = s->GetPosition();
        // For the return line the upper sections up to the split count, otherwise those after it.
        if (!fan && (returnLine ? pos > split : pos <= split))
            continue;
        total += s->GetPressureDrop(0);
        if (auto *v = dynamic_cast<CVentMandata *>(s)) {
            total += (v->m_nExtraPressure + v->m_dStaticPressure) * 0.25;
            upperFan = v->IsUpperLevel();
        }
    }
    if (!plate)
        return true;
    total += returnLine ? plate->m_risultato.dpEspulsa : plate->m_risultato.dpEsterna;
    // The sign follows the other fan's level, as pressure takes its sign from this one. With this
    // fan below at 250 and an upper fan's total of 430.6, the difference is 180.6, cut to 180, and
    // the plate's limit must be above 180.
    if (upperFan)
        total = -total;
    const double difference = std::trunc(std::fabs((IsUpperLevel() ? pressure : -pressure) - total));
    return plate->GetMaxPressureDifference(0) > difference;
}

// Returns 0 for no objection, or 132210 when the difference reaches the plate's limit. The check
// applies to a return fan on the lower level that is not inverted, in a unit with a plate.
int CVentMandata::CheckPlateBalance()
{
    if (!m_pOffer || !m_bReturnFan || m_pOffer->PosRipresa == -1 || IsUpperLevel() || m_bInverted)
        return 0;
    auto *plate = dynamic_cast<CRecupStaticoSect *>(m_pOffer->GetSection(m_pOffer->PosRipresa));
    // A plate not yet calculated has no drops to balance: no objection yet.
    if (!plate || plate->m_nType != SECT_PLATE_RECOVERY || !plate->IsCalculated())
        return 0;
    // m_dUpperLevelPressure is what ComputeInternalPressure last summed, so that must have run for
    // the present sections. A quarter of extra plus static pressure is added, as
    // CheckSplitPressure does for the other fans.
    const double x =
        (m_nExtraPressure + m_dStaticPressure) * 0.25 + plate->m_risultato.dpEsterna + m_dUpperLevelPressure;
    return CheckSplitPressure(x, m_bReturnFan != 0) ? 0 : 132210;
}
