#include "pricing/FormulaMarkers.h"

#include "platform/Helpers.h"

namespace zolva::pricing {

namespace {

// Replaces the pairs of one marker character from the start; false at an
// unpaired one.
bool replacePairs(QString &f, QChar marker, const std::function<QString(const QString &)> &replacement)
{
    int from = 0;
    for (;;) {
        const int open = f.indexOf(marker, from);
        if (open < 0)
            return true;
        const int close = f.indexOf(marker, open + 1);
        if (close < 0)
            return false;
        const QString value = replacement(f.mid(open + 1, close - open - 1));
        f.replace(open, close - open + 1, value);
        from = open + int(value.size());
    }
}

} // namespace

QString MarkerNumberText(double value) { return FormatNumber(value, 4); }

MarkerResult SubstituteMarkers(const QString &formula, const std::function<double(const QString &)> &number,
                               const std::function<QString(const QString &)> &text)
{
    MarkerResult r;
    r.formula = formula;
    r.ok = replacePairs(r.formula, QLatin1Char('@'), [&](const QString &name) { return MarkerNumberText(number(name)); })
           && replacePairs(r.formula, QLatin1Char('?'), text);
    if (!r.ok)
        r.message = QStringLiteral("Error evaluating variable in formula %1").arg(r.formula);
    return r;
}

} // namespace zolva::pricing
