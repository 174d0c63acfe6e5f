#include "platform/OleCurrency.h"

#include <QLocale>

QString COleCurrency::Format() const
{
    const bool negative = m_cur < 0;
    // Magnitude as unsigned so that the most negative amount formats too.
    const quint64 mag = negative ? quint64(0) - quint64(m_cur) : quint64(m_cur);
    QString text = negative ? QStringLiteral("-") : QString();
    text += QString::number(mag / 10000);
    quint64 frac = mag % 10000;
    if (frac != 0) {
        QString digits = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLocale().decimalPoint() + digits;
    }
    return text;
}
