#include "sections/common/InputRanges.h"

#include "db/Language.h"

#include <cmath>

namespace zolva::sections {

namespace {

QString Figure(double v) { return QString::number(v, 'g', 8); }

} // namespace

bool IsInRange(double value, const InputRange &range)
{
    return std::isfinite(value) && value >= range.lowest && value <= range.highest;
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
    const QString name = AppLanguage().GetText(range.nameTextId);
    if (std::isnan(value))
        return AppLanguage().GetText(979301).arg(name);
    const QString unit = QString::fromUtf8(range.unit);
    return AppLanguage().GetText(979300).arg(name, std::isfinite(value) ? Figure(value) : QStringLiteral("\u221e"),
                                          Figure(range.lowest), Figure(range.highest), unit);
}

QString InputRangeMessage(std::initializer_list<std::pair<double, InputRange>> inputs)
{
    for (const auto &[value, range] : inputs)
        if (!IsInRange(value, range))
            return InputRangeMessage(value, range);
    return {};
}

} // namespace zolva::sections
