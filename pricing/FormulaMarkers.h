#pragma once

// The variable markers of catalogue formulas: "@NAME@" stands for a number,
// "?NAME?" for a text. Numbers are written with at most four decimals and
// "." as separator (a value such as 0.00004 becomes "0"), so the evaluator
// never sees the user's locale.

#include <QString>
#include <QStringView>

#include <functional>

namespace zolva::pricing {

// The formula with every marker replaced, or, for an unpaired marker, the
// message "Error evaluating variable in formula %s" with the formula as far
// as it was substituted. "@" markers go first, then "?" markers; each is
// replaced where it stands and the search goes on after the replacement.
struct MarkerResult {
    bool ok = true;
    QString formula; // substituted (ok) or as far as it got
    QString message; // empty when ok
};
MarkerResult SubstituteMarkers(const QString &formula, const std::function<double(const QString &)> &number,
                               const std::function<QString(const QString &)> &text);

// A number as it replaces an "@" marker.
QString MarkerNumberText(double value);

// Whether the text holds a marker character ("@" or "?"). One pass in
// place: catalogue formulas are short, and most hold none.
inline bool HasMarkerCharacter(QStringView text)
{
    for (const QChar c : text)
        if (c == u'@' || c == u'?')
            return true;
    return false;
}

} // namespace zolva::pricing
