// Small operations of the unit other parts call: the truncated outer
// width, the calculated flags and the air-flow unit conversion.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Helpers.h"

#include <cmath>

// The fraction is dropped, so 1299.9 gives 1299. A width that is not finite gives 0, because
// converting it to int would be undefined.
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

// A unit of -1 stands for 8. The outputs are zeroed first, so every refusal leaves 0 and an empty
// text; !(value > 0.0) refuses NaN along with zero and negative flows. Since GetAirflowUnitInfo
// gives factor 1 for any unit, the value is at present only rounded to whole numbers.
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
