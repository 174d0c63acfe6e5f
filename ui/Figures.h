#pragma once

// Figures as the window writes and reads them: with the interface's
// decimal separator (QLocale()), never in groups of thousands ("3000 m³/h"
// is never read as three), and read back whichever separator was typed.

#include <QString>

namespace zolva::ui {

// `value` with `decimals` decimals.
QString FigureText(double value, int decimals);
// A field's figure: at most `maxDecimals` decimals, no trailing zeros.
QString FieldFigure(double value, int maxDecimals = 2);
// A text composed with "." decimals (a format, a stored value): each
// free-standing decimal figure in it written with the interface's
// separator; codes, versions and dates ("94-2R-3.0", "3.3.1.43") stay.
QString LocalFigures(const QString &text);
// A typed figure: either decimal separator; `ok` false when it is none.
double FigureValue(const QString &text, bool *ok = nullptr);
// The text a figure field holds back in "." decimals, as the engine reads
// stored values; any other text as it is.
QString EngineFigure(const QString &text);

} // namespace zolva::ui
