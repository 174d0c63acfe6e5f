/*
 * Turns a supplier library's answer into figures a section can take, or into one refusal with its
 * reason. Each fault found by the readers ends in Unreadable(), which keeps the first one for
 * Message(). A reader that refuses still returns 0.0, so the caller can read on and ask Refused()
 * once before it takes anything. No method clears the refusal, so an object serves one answer.
 */
#include "sections/common/SupplierReply.h"

#include "db/TextLookup.h"

#include <QRegularExpression>

#include <cmath>

namespace zolva::sections {

double SupplierReply::Number(const QString &text, const char *field)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    // No match gives NaN and "1e999" converts to infinity, so the one finite test below catches
    // both. The pattern is open at its end: "12.5 kW" reads 12.5.
    const double v = m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
    if (std::isfinite(v))
        return v;
    Unreadable(QStringLiteral("%1 = %2").arg(QLatin1String(field), text.trimmed().left(40)));
    return 0.0;
}

double SupplierReply::Required(const QString &text, const char *field)
{
    if (text.trimmed().isEmpty()) {
        Cut(field);
        return 0.0;
    }
    return Number(text, field);
}

double SupplierReply::Figure(double value, const char *field)
{
    if (std::isfinite(value))
        return value;
    Unreadable(QStringLiteral("%1 = %2").arg(QLatin1String(field), QString::number(value)));
    return 0.0;
}

bool SupplierReply::Figures(std::initializer_list<double> values, const char *what)
{
    return Figures(values.begin(), values.size(), what);
}

bool SupplierReply::Figures(const double *values, std::size_t count, const char *what)
{
    // Stops at the first bad value; the position in the message counts from 0.
    for (std::size_t i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) {
            Unreadable(QStringLiteral("%1 %2 = %3").arg(QLatin1String(what)).arg(i).arg(QString::number(values[i])));
            return false;
        }
    return true;
}

void SupplierReply::Cut(const char *what)
{
    Unreadable(LookupText(979271, "reply cut short: %1 missing").arg(QLatin1String(what)));
}

void SupplierReply::Unreadable(const QString &what)
{
    // The first fault is the one the user is told of.
    if (m_refused)
        return;
    m_refused = true;
    m_what = what;
}

QString SupplierReply::Message() const
{
    return LookupText(979270, "%1: the reply of the supplier's library cannot be read (%2). The section is left as it was.").arg(m_supplier, m_what);
}

} // namespace zolva::sections
