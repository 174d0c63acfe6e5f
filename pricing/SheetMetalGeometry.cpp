#include "pricing/SheetMetalGeometry.h"

#include "model/SectionRecords.h"
#include "pricing/FormulaMarkers.h"

namespace zolva::pricing {

namespace {

double value(const SheetPartValues &v, size_t i) { return i < v.size() ? v[i] : 0.0; }

// The first "@PG" of the text, or with `closed` the first "@PG@"; -1 for
// none. Nearly every part formula is asked, and few hold it.
qsizetype findFoldToken(QStringView text, bool closed)
{
    const qsizetype length = closed ? 4 : 3;
    for (qsizetype at = 0; at + length <= text.size(); ++at)
        if (text[at] == u'@' && text[at + 1] == u'P' && text[at + 2] == u'G' && (!closed || text[at + 3] == u'@'))
            return at;
    return -1;
}

} // namespace

double BendAllowance(double thickness)
{
    const double a = thickness * 0.5;
    return thickness > 1.5 ? a - 1.0 : a;
}

DevelopedSize Develop(const SheetPartValues &v, int kind, double allowance)
{
    if (kind == 4)
        return {value(v, 0), value(v, 1)};
    DevelopedSize d{value(v, 0), value(v, 1)};
    for (size_t i = 2; i <= 5; ++i) {
        if (value(v, i) != 0.0)
            d.x += value(v, i) - allowance;
    }
    for (size_t i = 6; i <= 9; ++i) {
        if (value(v, i) != 0.0)
            d.y += value(v, i) - allowance;
    }
    return d;
}

DevelopedSize SplitToBlank(SheetPartValues &v, int kind, double allowance)
{
    if (v.size() < 15)
        v.resize(15, 0.0);
    DevelopedSize d = Develop(v, kind, allowance);
    if (d.x <= 1.0)
        return d;
    if (d.x > kBlankLength) {
        v[0] /= 2.0;
        v[14] *= 2.0;
        d = Develop(v, kind, allowance);
    }
    if (d.y > kBlankHeight) {
        v[1] /= 2.0;
        v[14] *= 2.0;
        d = Develop(v, kind, allowance);
    }
    return d;
}

bool ReplaceFoldToken(QString &formula, double allowance)
{
    // Most formulas have no token: the allowance is written only for one.
    if (!formula.contains(QLatin1Char('@')))
        return true;
    QString text;
    for (;;) {
        const qsizetype at = findFoldToken(formula, false);
        if (at < 0)
            return true;
        if (formula.indexOf(QLatin1Char('@'), at + 3) < 0)
            return false;
        const qsizetype token = findFoldToken(formula, true);
        if (token < 0)
            return true; // "@PG" followed by other letters: not the token
        if (text.isNull())
            text = MarkerNumberText(allowance);
        formula.replace(token, 4, text);
    }
}

} // namespace zolva::pricing
