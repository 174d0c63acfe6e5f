#include "sections/common/InputRanges.h"

#include "db/Language.h"
#include "db/TextLookup.h"

#include <QLocale>

#include <cmath>

namespace zolva::sections {

namespace {

// A figure as the interface writes it: its decimal separator, no groups,
// the digits the user typed (no exponent but for figures beyond any range).
QString Figure(double v)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return std::abs(v) < 1e15 ? locale.toString(v, 'f', QLocale::FloatingPointShortest) : locale.toString(v, 'g', 8);
}

// The interface's text; the language database's while no lookup is set.
QString Text(int id)
{
    const QString text = LookupText(id);
    return text.isEmpty() ? AppLanguage().GetText(id) : text;
}

} // namespace

bool IsInRange(double value, const InputRange &range)
{
    return std::isfinite(value) && value >= range.lowest && value <= range.highest
           && (!range.whole || value == std::trunc(value));
}

bool AllInRange(std::initializer_list<std::pair<double, InputRange>> inputs)
{
    for (const auto &[value, range] : inputs)
        if (!IsInRange(value, range))
            return false;
    return true;
}

QString InputRangeMessage(double value, const InputRange &range)
{
    if (IsInRange(value, range))
        return {};
    if (range.refusalTextId)
        return Text(range.refusalTextId);
    if (range.whole && !(std::isfinite(value) && value == std::trunc(value)))
        return Text(29705);
    const QString name = Text(range.nameTextId).trimmed();
    if (std::isnan(value))
        return Text(979301).arg(name);
    QString text = Text(979300);
    const QString unit = QString::fromUtf8(range.unit);
    const QString figure = std::isfinite(value) ? Figure(value) : QStringLiteral("\u221e");
    // A figure without a unit has no blank after it.
    if (unit.isEmpty())
        return text.remove(QStringLiteral(" %5")).arg(name, figure, Figure(range.lowest), Figure(range.highest));
    return text.arg(name, figure, Figure(range.lowest), Figure(range.highest), unit);
}

QString InputRangeMessage(std::initializer_list<std::pair<double, InputRange>> inputs)
{
    for (const auto &[value, range] : inputs)
        if (!IsInRange(value, range))
            return InputRangeMessage(value, range);
    return {};
}

double TypedFigure(const QString &text, bool whole)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || (whole && v != std::trunc(v)))
        return std::nan("");
    return v;
}

bool ReadTypedFigure(const QString &text, const InputRange &range, double &value, QString *refusal)
{
    const double v = TypedFigure(text, range.whole);
    if (!IsInRange(v, range)) {
        if (refusal)
            *refusal = InputRangeMessage(v, range);
        return false;
    }
    value = v;
    return true;
}

} // namespace zolva::sections
