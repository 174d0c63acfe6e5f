// Hole patterns of sheet-metal parts and the flat development of positions.

#include "pricing/HolePatterns.h"

#include "app/Helpers.h"
#include "model/SectionRecords.h"

namespace {

double Value(const CQuotaLamiera &part, size_t k) { return k < part.m_arrValues.size() ? part.m_arrValues[k] : 0.0; }

// The flanges among the indexes that are present, times the allowance.
double Folds(const CQuotaLamiera &part, std::initializer_list<size_t> flanges, double allowance)
{
    int n = 0;
    for (const size_t k : flanges)
        if (Value(part, k) > 0.0)
            ++n;
    return n * allowance;
}

double PositiveOr0(double v) { return v > 0.0 ? v : 0.0; }

} // namespace

namespace zolva::pricing {

QPointF GetDevelopedPosition(double x, double y, int xKind, int yKind, double a, const CQuotaLamiera &part)
{
    const auto v = [&](size_t k) { return Value(part, k); };
    double dx = 0.0;
    switch (xKind) {
    case 0: dx = v(2) + v(3) - Folds(part, {2, 3}, a); break;
    case 1: dx = v(2) + v(0) + v(3) - Folds(part, {2, 3}, a); break;
    case 3: dx = v(2) + v(0) + v(3) + v(4) + v(5) - Folds(part, {2, 3, 4, 5}, a); break;
    case 4: dx = v(0) * 0.5; break;
    default: break;
    }
    double dy = 0.0;
    switch (yKind) {
    case 0: dy = v(1) - PositiveOr0(v(15)); break;
    case 1:
        if (y > 0.0)
            dy = Folds(part, {6}, a) + Folds(part, {7}, a);
        break;
    case 2: dy = -v(6) - v(7) + Folds(part, {6, 7}, a) + PositiveOr0(v(15)); break;
    case 3: dy = v(8) + v(1) + v(9) + v(19) - Folds(part, {8, 9, 19}, a) - PositiveOr0(v(16)); break;
    default: break;
    }
    return QPointF(RoundValue(x + dx, 3), RoundValue(y - dy, 3));
}

} // namespace zolva::pricing
