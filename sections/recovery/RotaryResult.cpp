/*
 * Reads a row's warning up to its terminator or the array's end, and resets rows.
 */
#include "sections/recovery/RotaryResult.h"

QString sRecup::WarningText() const
{
    std::size_t n = 0;
    while (n < warningText.size() && warningText[n] != u'\0')
        ++n;
    return QString::fromUtf16(warningText.data(), static_cast<qsizetype>(n));
}

void ResetRotaryRow(sRecup &row)
{
    row = sRecup{};
}
