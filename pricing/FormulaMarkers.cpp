#include "pricing/FormulaMarkers.h"

#include "platform/Helpers.h"

namespace zolva::pricing {

namespace {

// Replaces the pairs of one marker character from the start; false at an
// unpaired one, with the text replaced up to it. Built by appending: a
// replacement is never searched again.
bool replacePairs(QString &f, QChar marker, const std::function<QString(const QString &)> &replacement)
{
    qsizetype open = f.indexOf(marker);
    if (open < 0)
        return true;
    QString out;
    out.reserve(f.size() + 16);
    qsizetype from = 0;
    for (; open >= 0; open = f.indexOf(marker, from)) {
        const qsizetype close = f.indexOf(marker, open + 1);
        if (close < 0) {
            out.append(QStringView(f).mid(from));
            f = out;
            return false;
        }
        out.append(QStringView(f).mid(from, open - from));
        out.append(replacement(f.mid(open + 1, close - open - 1)));
        from = close + 1;
    }
    out.append(QStringView(f).mid(from));
    f = out;
    return true;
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
