/*
 * Converts between numbers, displayed text and the stored form with a period. Writing takes the
 * separator from the default QLocale at each call, so a changed default applies at once; reading
 * turns the separators into periods before parsing.
 */
#include "ui/Figures.h"

#include <QLocale>
#include <QRegularExpression>

namespace zolva::ui {

namespace {

QLocale plainLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// A decimal figure standing alone: not glued to letters, other figures,
// dashes, slashes, backslashes or colons.
const QRegularExpression &freeFigure()
{
    static const QRegularExpression re(QStringLiteral("(?<![\\w.,/\\\\:-])(-?\\d+)[.,](\\d+)(?![\\w.,/\\\\:-])"));
    return re;
}

} // namespace

QString FigureText(double value, int decimals) { return plainLocale().toString(value, 'f', decimals); }

QString FieldFigure(double value, int maxDecimals)
{
    QString text = FigureText(value, maxDecimals);
    const QString decimal = QLocale().decimalPoint();
    // Zeros are cut only behind a separator, otherwise 100 would become 1. With two decimals 12.50
    // gives 12.5 and 3.00 gives 3.
    if (maxDecimals > 0 && text.contains(decimal)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(decimal))
            text.chop(decimal.size());
    }
    // A small negative value such as -0.001 rounds to -0.00 and is trimmed to -0, which is shown
    // as 0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString LocalFigures(const QString &text)
{
    const QString decimal = QLocale().decimalPoint();
    if (decimal == QLatin1String(".") && !text.contains(QLatin1Char(',')))
        return text;
    QString out;
    qsizetype from = 0;
    for (auto it = freeFigure().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Copies the text since the last match unchanged and swaps only the separator: with a
        // decimal comma, 2.5 m becomes 2,5 m.
        out += text.mid(from, m.capturedStart() - from) + m.captured(1) + decimal + m.captured(2);
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

double FigureValue(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    const QString decimal = QLocale().decimalPoint();
    if (decimal != QLatin1String("."))
        t.replace(decimal, QStringLiteral("."));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

QString EngineFigure(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("^\\s*-?\\d+([.,]\\d+)?\\s*$"));
    // The whole text must be one figure: 2,5 becomes 2.5, while 2,5 m is returned untouched.
    return figure.match(text).hasMatch() ? QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed() : text;
}

} // namespace zolva::ui
