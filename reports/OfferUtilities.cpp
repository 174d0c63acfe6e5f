// Small operations of the unit that other parts of the program call: the
// controls variables over the print-order lines (air openings, bypasses,
// probes), the truncated outer width, the calculated flags and the air-flow
// unit conversion.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "platform/Helpers.h"

#include <cmath>

namespace {

bool IsZeroLengthPlenum(CBaseSect *s) { return s && IsPlenumType(s->m_nType) && s->GetLength() == 0; }

// The section at one end of a line, passing over a zero-length plenum; a
// line of that plenum alone answers the plenum.
CBaseSect *LineEnd(const std::vector<CBaseSect *> &line, bool last)
{
    if (line.empty())
        return nullptr;
    const size_t n = line.size();
    CBaseSect *end = last ? line[n - 1] : line[0];
    if (IsZeroLengthPlenum(end) && n > 1)
        end = last ? line[n - 2] : line[1];
    return end;
}

int PositionOf(const CBaseSect *s) { return s ? s->GetPosition() : -1; }

} // namespace

int COffer::GetAirOpeningInfo(int kind)
{
    if (GetSectionCount() == 0 || (m_arrPrintSupply.empty() && m_arrPrintReturn.empty()))
        return 0;
    const bool split = PosRipresa != -1 && PosRipresa != -2;
    const std::vector<CBaseSect *> &supply = m_arrPrintSupply;
    const std::vector<CBaseSect *> &ret = split ? m_arrPrintReturn : m_arrPrintSupply;
    switch (kind) {
    case 1: return PositionOf(LineEnd(supply, false));
    case 2: return PositionOf(LineEnd(ret, false));
    case 3: return PositionOf(LineEnd(supply, true));
    case 4: return PositionOf(LineEnd(ret, true));
    default: return -1;
    }
}

int COffer::GetBypassInfo(int kind)
{
    if (kind < 1 || kind > 8)
        return -1;
    const int k = (kind - 1) % 4; // 0 supply forwards, 1 return forwards, 2 supply backwards, 3 return backwards
    const std::vector<CBaseSect *> &line = k == 0 || k == 2 ? m_arrPrintSupply : m_arrPrintReturn;
    const bool backwards = k >= 2;
    const bool passSplit = kind >= 5;
    const int n = int(line.size());
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = line[size_t(backwards ? n - 1 - i : i)];
        if (!s)
            continue;
        const int t = s->m_nType;
        if (IsSplitType(t) && passSplit)
            continue;
        if (IsSplitType(t) || IsCoilType(t) || IsHumidifierType(t)) {
            // A run-around coil met by the bypass variables has no bypass.
            if (t == SECT_RECOVERY_COIL && (kind == 7 || kind == 8))
                return -1;
            return s->GetPosition();
        }
    }
    return -1;
}

int COffer::CountProbes(int kind)
{
    if (kind == 7)
        return 1; // the probe marks of the sections are not kept by the model
    const std::vector<CBaseSect *> &line = kind >= 1 && kind <= 3 ? m_arrPrintSupply : m_arrPrintReturn;
    int temperature = 0, coil = 0, humidity = 0;
    for (CBaseSect *s : line) {
        if (!s)
            continue;
        const int t = s->m_nType;
        const bool isCoil = IsCoilType(t);
        if (IsSplitType(t) || isCoil || t == SECT_PACK_HUMIDIFIER || s->GetAccessoryValue(318) == 1031)
            ++temperature;
        if (isCoil)
            ++coil;
        if (IsHumidifierType(t) || s->GetAccessoryValue(319) == 1033)
            ++humidity;
    }
    switch (kind) {
    case 1: case 4: return temperature;
    case 2: case 5: return coil;
    case 3: case 6: return humidity;
    default: return 0;
    }
}

int COffer::GetOuterWidthRounded() const
{
    const double width = GetOuterWidthAt(99);
    return std::isfinite(width) ? int(std::trunc(width)) : 0;
}

void COffer::ClearCalculatedFlags()
{
    for (int i = 0; i < GetSectionCount(); ++i)
        if (CBaseSect *s = GetSection(i))
            s->m_bCalculated = 0;
}

QString COffer::GetAirflowUnitInfo(int, double &factor, int &decimals) const
{
    // The program knows one air-flow unit.
    factor = 1.0;
    decimals = 0;
    return QStringLiteral("m3/h");
}

QString COffer::ConvertAirflowUnits(int source, int target, double value, double &converted, int &decimals) const
{
    if (source == -1)
        source = 8;
    if (target == -1)
        target = 8;
    converted = 0.0;
    decimals = 0;
    if (source < 1 || target < 1 || !(value > 0.0) || !std::isfinite(value))
        return QString();
    double sourceFactor = 0.0, targetFactor = 0.0;
    int sourceDecimals = 0, kept = 0;
    GetAirflowUnitInfo(source, sourceFactor, sourceDecimals);
    const QString text = GetAirflowUnitInfo(target, targetFactor, kept);
    if (!(targetFactor > 0.0))
        return QString();
    converted = RoundValue(value * sourceFactor / targetFactor, kept);
    decimals = kept;
    return text;
}
