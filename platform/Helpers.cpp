/*
 * Converts between text, numbers, currency amounts and dates, and cuts tokens, lines and JSON
 * values out of strings. Number parsing and FormatFixed use a decimal point whatever the locale,
 * while FormatCurrency and the date functions follow the default QLocale. Calculations on amounts
 * go from COleCurrency to double and come back through DoubleToCurrency, which cuts after the
 * fourth decimal. The scanners that step through a text keep their state in the caller's `pos`, to
 * be handed back as it was left. They signal the end differently: tokens by a position at or past
 * the text's end, lines by 0, JSON objects by -1.
 */
#include "platform/Helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace {

// The six blanks of the C locale. QChar::isSpace would also accept Unicode blanks such as the
// no-break space, and so change what gets trimmed and parsed.
bool isCSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

// Created on the first call and kept for the life of the process, so no caller may free it.
locale_t cLocale()
{
    static locale_t loc = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

double powTen(int n)
{
    // The powers every rounding asks, exact as pow gives them.
    static constexpr double kExact[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    return n >= 0 && n < int(std::size(kExact)) ? kExact[n] : std::pow(10.0, n);
}

// Removes a JSON text's double quotes.
QString withoutQuotes(QString s)
{
    s.remove(QLatin1Char('"'));
    return s;
}

} // namespace

// Moves both ends inwards and leaves blanks inside the text alone; a text of blanks only gives an
// empty string.
QString TrimAscii(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isCSpace(text[b]))
        ++b;
    while (e > b && isCSpace(text[e - 1]))
        --e;
    return text.mid(b, e - b).toString();
}

// The explicit "C" locale makes the point the decimal sign even if the process locale uses a
// comma. Reading stops at the first character that doesn't fit: "12,5" gives 12, and a text
// without a number gives 0.
double StringToDouble(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    return ::strtod_l(bytes.constData(), nullptr, cLocale());
}

// Reads leading blanks, one sign and then digits up to the first other character: " -12abc" gives
// -12, and a text without digits gives 0. Values out of range stop at the nearest 32-bit limit.
std::int32_t StringToLong(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::int64_t v = 0;
    // One above the largest positive value, because the negative range reaches one further:
    // "-9999999999" ends at -2147483648, "9999999999" at 2147483647. Capping after each digit also
    // keeps the next multiplication by 10 inside 64 bits.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        v = v * 10 + (text[i].unicode() - '0');
        if (v > limit)
            v = limit;
    }
    if (negative)
        return std::int32_t(-v);
    return v >= limit ? std::numeric_limits<std::int32_t>::max() : std::int32_t(v);
}

int StringToInt(QStringView text)
{
    return StringToLong(text);
}

QString FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    char buf[512];
    // The cap keeps the longest text inside the buffer: up to 309 whole digits, a sign, a point
    // and 150 decimals make 461 characters.
    const int precision = std::max(0, std::min(decimals, 150));
    // A whole number's digits are its integer's: the fixed-point writer
    // is many times slower at them (sizes and lengths, most markers).
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char *p = buf;
        // The sign bit is tested rather than value < 0, so that negative zero keeps its minus as
        // in the general path below.
        if (std::signbit(value))
            *p++ = '-';
        p = std::to_chars(p, buf + 32, std::int64_t(std::fabs(value))).ptr;
        if (precision > 0) {
            *p++ = '.';
            p = std::fill_n(p, precision, '0');
        }
        return QString::fromLatin1(buf, p - buf);
    }
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
    if (ec != std::errc())
        return QString::number(value, 'f', precision);
    return QString::fromLatin1(buf, end - buf);
}

// Rounds by printing the value and reading the digits back in two parts, whole and decimals. With
// 2 decimals, 12.346 prints as "12.35", giving f = 35 / 100 and i = 12.
double RoundValueThroughText(double value, int decimals)
{
    const double sign = value < 0 ? -1.0 : 1.0;
    const double a = std::fabs(value);
    const QString t = FormatFixed(a, decimals);
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    double f = 0;
    std::int64_t i = 0;
    if (dot < 0) {
        i = std::int64_t(StringToDouble(t));
    } else {
        f = StringToDouble(QStringView(t).mid(dot + 1)) / powTen(decimals);
        // Subtracting the fraction may land just below the whole number; the added 0.001 keeps the
        // truncation from losing a unit.
        i = std::int64_t(std::trunc(StringToDouble(t) + 0.001 - f));
    }
    const double r = double(i) + f;
    if (sign < 0)
        return -r;
    const double scale = powTen(decimals);
    if (a * scale - r * scale > 0.5)
        return r + 1.0 / scale;
    return r;
}

double RoundValue(double value, int decimals)
{
    // The text rounds the exact binary value to the nearest digit. The
    // product with the scale is within 1e-8 of that value's, so away from a
    // half it rounds alike and the digits come without the text; near a
    // half (ties included), for large values, NaN and many digits the text
    // decides.
    const double a = std::fabs(value);
    // The comparison is negated on purpose: NaN fails a < 1e8 and so goes to the text, whereas a
    // >= 1e8 would let it through.
    if (decimals < 0 || decimals > 9 || !(a < 1e8))
        return RoundValueThroughText(value, decimals);
    const double scale = powTen(decimals);
    const double x = a * scale;
    if (!(x < 1e8))
        return RoundValueThroughText(value, decimals);
    const double whole = std::floor(x);
    const double rest = x - whole;
    if (std::fabs(rest - 0.5) < 1e-6)
        return RoundValueThroughText(value, decimals);
    const auto n = std::int64_t(whole) + (rest > 0.5 ? 1 : 0);
    const auto unit = std::int64_t(scale);
    // Whole units and decimals are put together as in RoundValueThroughText, so both ways give the
    // same double. For 12.346 and 2 decimals, x is about 1234.6, n is 1235 and r is 12 + 35 / 100.
    const double r = double(n / unit) + double(n % unit) / scale;
    if (value < 0)
        return -r;
    if (a * scale - r * scale > 0.5)
        return r + 1.0 / scale;
    return r;
}

double CurrencyToDouble(const COleCurrency &amount)
{
    // The nearest double to the amount, as reading its decimal text gives.
    return double(amount.m_cur) / 10000.0;
}

// Builds the raw amount, counted in ten-thousandths, from the whole part and the fraction. Both
// carry the value's sign, so -1.5 becomes -10000 - 5000. Decimals after the fourth are cut, not
// rounded: 12.34567 gives 12.3456. Infinity and NaN give a default-constructed amount.
COleCurrency DoubleToCurrency(double value)
{
    constexpr double maxUnits = 9.2e14; // stays inside 64 bits once scaled
    if (!std::isfinite(value))
        return COleCurrency();
    const double ip = std::trunc(std::clamp(value, -maxUnits, maxUnits));
    const double frac = value - std::trunc(value);
    return COleCurrency::fromRaw(std::int64_t(ip) * 10000 + std::int64_t(std::trunc(frac * 10000.0)));
}

COleCurrency CurrencyTimesFactor(double factor, const COleCurrency &amount)
{
    return DoubleToCurrency(CurrencyToDouble(amount) * factor);
}

// Works on the amount's decimal text, so no binary rounding enters. -1234.565 splits into "1234"
// and "565", makes 123456 cents, goes up to 123457 for the third digit, and shows as "-1.234,57"
// in a German locale.
QString FormatCurrency(const COleCurrency &amount)
{
    QString text = amount.Format();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    QString intDigits = dot < 0 ? text : text.left(dot);
    QString fracDigits = dot < 0 ? QString() : text.mid(dot + 1);
    // Padding to three digits makes sure that index 2, read below to round, exists.
    fracDigits = fracDigits.leftJustified(3, QLatin1Char('0'));
    // Two decimals, a 5 in the third rounding away from zero.
    std::uint64_t cents = intDigits.toULongLong() * 100 + fracDigits.left(2).toULongLong();
    if (fracDigits[2] >= QLatin1Char('5'))
        ++cents;

    const QLocale loc;
    const QString dec = loc.decimalPoint().left(3);
    const QString group = loc.groupSeparator().left(3);
    const std::uint64_t units = cents / 100;
    // The whole units always show, "0" below 1 ("0,50", not ",50").
    QString out;
    const QString digits = QString::number(units);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += group;
        out += digits[i];
    }
    out += dec + QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
    // An amount that rounds to zero loses its minus: -0.004 shows as "0,00".
    if (negative && cents != 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

// The lookarounds in the pattern leave a year that already has four digits alone: "dd.MM.yy"
// becomes "dd.MM.yyyy", and "dd/MM/yyyy" stays.
QString ShortDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year ("yy" alone) becomes four digits.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(shortYear, QStringLiteral("yyyy"));
    return format;
}

QString FormatShortDate(const QDate &date)
{
    const QLocale locale;
    return date.isValid() ? locale.toString(date, ShortDateFormat(locale)) : QString();
}

// Looks for the fewest decimals, up to maxDecimals, at which the scaled value is whole, then
// strips the zeros left over. 2.5 stops at one decimal.
QString FormatNumber(double value, int maxDecimals)
{
    if (value - std::trunc(value) == 0)
        return FormatFixed(value, 0);
    int d = 1;
    while (d < maxDecimals) {
        const double x = value * powTen(d);
        if (x - std::trunc(x) == 0)
            break;
        ++d;
    }
    if (maxDecimals == 0)
        return FormatFixed(value, 0);
    QString s = FormatFixed(value, d);
    // Zeros can remain because the test above works on binary products: 0.07 * 100 comes out
    // slightly above 7, so the search goes past two decimals. Rounding leaves them too: 9.96 with
    // one decimal prints "10.0" and ends as "10". The decimal point stops the loop before it
    // reaches the whole digits.
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

// 1936.27 is the fixed number of lire to one euro, so the way to lire multiplies and the way to
// euro divides. For 1000 lire the quotient 0.5164... is rounded to 0.52.
double ConvertLireEuro(double value, bool toLire)
{
    const double r = RoundValue(toLire ? value * 1936.27 : value / 1936.27, 2);
    const std::int64_t i = std::int64_t(std::trunc(r));
    return double(i) + std::trunc(r * 100 - double(i) * 100) / 100;
}

COleCurrency ConvertCurrencyLireEuro(bool toLire, const COleCurrency &amount)
{
    return DoubleToCurrency(ConvertLireEuro(CurrencyToDouble(amount), toLire));
}

// The limits within each hundred are 10 and 60, not the midpoints: 209 gives 200, 210 and 259 give
// 250, 260 gives 300. A negative length has a negative rest and so goes to the hundred nearer
// zero.
double RoundToFiftyStep(double length)
{
    const double h = 100 * std::trunc(length / 100);
    const double rest = length - h;
    if (rest < 10)
        return h;
    if (rest < 60)
        return h + 50;
    return h + 100;
}

// Replaces the first occurrence only and tells whether there was one. The empty search needs its
// own test, since indexOf finds it at the start of the text.
bool ReplaceInString(const QString &search, QString &text, const QString &replacement)
{
    const qsizetype p = text.indexOf(search);
    if (search.isEmpty() || p < 0)
        return false;
    text = text.left(p) + replacement + text.mid(p + search.size());
    return true;
}

namespace {

// The token scanner shared by GetNextToken, GetNextTokenBy and SplitToken.
QString nextToken(const QString &text, int &pos, const QString &separator, const QString &marker)
{
    const int len = int(text.size());
    if (pos < 0 || pos >= len)
        return {};
    // The separator is looked up from the old position, before the marker moves it. With separator
    // ";" and marker "=", "x=5;" has e = 3 and pos = 2, which gives "5".
    int e = int(text.indexOf(separator, pos));
    if (!marker.isEmpty()) {
        const int m = int(text.indexOf(marker, pos));
        pos = m < 0 ? 0 : m + int(marker.size());
    }
    // The last token has no separator after it. `pos` is then put beyond the text, so that the
    // next call returns empty: "a;b" gives "a" with pos 2, then "b" with pos 5.
    if (e < 0) {
        if (pos == 0) {
            pos = len + 1;
            return text;
        }
        e = len + 1;
    }
    const QString token = text.mid(pos, std::max(0, e - pos));
    pos = e + 1;
    return token;
}

} // namespace

QString GetNextToken(const QString &text, int &pos)
{
    return nextToken(text, pos, QStringLiteral(";"), QString());
}

QString GetNextTokenBy(const QString &text, int &pos, const QString &separator, const QString &marker)
{
    return nextToken(text, pos, separator, marker);
}

// A `pos` of 0 after the call means that nothing follows, whether a line came back or not. A text
// without a line break comes back whole with `pos` still 0, so a loop must stop there or it starts
// again from the beginning. A carriage return before the break stays in the line.
QString GetNextLine(const QString &text, int &pos)
{
    const int len = int(text.size());
    const int e = pos < 0 ? -1 : int(text.indexOf(QLatin1Char('\n'), pos));
    if (e >= 0) {
        const QString line = text.mid(pos, e - pos);
        pos = e + 1;
        return line;
    }
    if (pos == 0 && len > 0)
        return text;
    if (pos > 0 && pos < len) {
        const QString rest = text.mid(pos);
        pos = len + 1;
        return rest;
    }
    pos = 0;
    return {};
}

namespace {
// Takes the text between the first occurrence of the key and the next semicolon, without outer
// blanks. `skip` is the number of characters between key and value, whatever they are: with 1,
// "A=5;B=7;" gives "5" for "A".
QString keyValueAt(const QString &text, const QString &key, int skip)
{
    const qsizetype p = key.isEmpty() ? -1 : text.indexOf(key);
    if (p < 0)
        return {};
    const qsizetype start = p + key.size() + skip;
    qsizetype end = text.indexOf(QLatin1Char(';'), start);
    if (end < 0)
        end = text.size() - 1;
    if (start >= end)
        return {};
    return TrimAscii(QStringView(text).mid(start, end - start));
}
} // namespace

QString GetKeyValue(const QString &text, const QString &key)
{
    return keyValueAt(text, key, 1);
}

QString GetSpacedKeyValue(const QString &text, const QString &key)
{
    return keyValueAt(text, key, 2);
}

// An object runs from an opening brace to the first closing one, so this suits flat objects; a
// nested one would end at the inner brace. Start with `pos` 0 and stop when it becomes -1, which
// further calls keep.
QString GetNextJsonObject(const QString &text, int &pos)
{
    if (pos < 0) {
        pos = -1;
        return {};
    }
    const qsizetype s = text.indexOf(QLatin1Char('{'), pos);
    const qsizetype e = s < 0 ? -1 : text.indexOf(QLatin1Char('}'), s);
    if (s < 0 || e <= s) {
        pos = -1;
        return {};
    }
    pos = int(e + 1);
    return text.mid(s, e - s + 1);
}

// Finds the key followed by a quote, sets `e` to the sign before the value, and reads the value
// from there. A missing key and an empty value both give an empty string.
QString GetJsonValue(const QString &object, const QString &key, const QString &separator)
{
    if (key.isEmpty())
        return {};
    qsizetype p = object.indexOf(key + QLatin1Char('"'));
    if (p < 0)
        return {};
    qsizetype e = -1;
    if (separator.isEmpty()) {
        e = p + key.trimmed().size() + 1;
        // Blanks between the key and its colon, as in "KEY" : 1.
        qsizetype colon = e;
        while (colon < object.size() && (object[colon] == QLatin1Char(' ') || object[colon] == QLatin1Char('\t')))
            ++colon;
        if (colon < object.size() && object[colon] == QLatin1Char(':'))
            e = colon;
    } else {
        for (;;) {
            const qsizetype s = object.indexOf(separator, p + 1);
            if (s < 0)
                return {};
            // The text from the key to the separator, without quotes and outer blanks, must be the
            // key itself; otherwise the search goes on behind that separator.
            const QString name = withoutQuotes(object.mid(p, s - p)).trimmed();
            if (name.compare(key, Qt::CaseInsensitive) == 0) {
                e = s;
                break;
            }
            p = object.indexOf(key, s + 1);
            if (p < 0)
                return {};
        }
    }
    const qsizetype q1 = object.indexOf(QLatin1Char('"'), e);
    const qsizetype c = object.indexOf(QLatin1Char(','), e);
    // A quote before the next comma belongs to this value; one after it belongs to a later member,
    // as in "A":1,"B":"y". Reading up to the closing quote lets a quoted value contain commas.
    if (q1 >= 0 && c > q1) {
        const qsizetype q2 = object.indexOf(QLatin1Char('"'), q1 + 1);
        if (q2 >= 0) {
            qsizetype end = q2;
            // Of two quotes in a row the first is part of the value, so "1/2"" gives 1/2 with its
            // inch mark.
            if (q2 + 1 < object.size() && object[q2 + 1] == QLatin1Char('"'))
                end = q2 + 1;
            return object.mid(q1 + 1, end - q1 - 1);
        }
    }
    // Also reached by a quoted value in last place, as no comma follows it; its quotes are removed
    // at the end. Without a comma the last character is left out as the closing brace, so pass the
    // object with its braces, as GetNextJsonObject returns it.
    qsizetype end = object.indexOf(QLatin1Char(','), e);
    if (end < 0)
        end = object.size() - 1;
    if (end <= e + 1)
        return {};
    return withoutQuotes(object.mid(e + 1, end - e - 1).trimmed());
}

// The printf placeholders are filled by position, so the arguments must keep this order and type.
// The %s standing alone before "spec_products" takes whole members: either empty or text ending in
// its own comma.
const QString g_strFanSearchRequest = QStringLiteral(
    "{\"cmd\" : \"search\",\"cmd_param\" : \"0\",\"language\" : \"DE\","
    "\"current_phase\" : \"%s\",\"voltage\" : \"%s\",\"nominal_frequency\" : \"%s\","
    "\"username\" : \"%s\",\"password\" : \"%s\",\"product_range\" : \"%s\","
    "\"article_no\" : \"%s\",\"qv\" : \"%.0f\",\"psf\" : \"%.0f\","
    "\"search_tolerance\" : \"%.2f\",\"air_density\" : \"%.3f\","
    "\"ambient_temperature\" : \"%.0f\",\"motor_safety_margin\" : \"%.0f\","
    "\"motor_technology\" : \"%s\",\"product_design\" : \"%s\",%s"
    "\"spec_products\" : \"%s\",\"fan_type\" : \"%s\",\"insert_nominal_values\" : \"%s\","
    "\"full_octave_band\" : \"%s\",\"insert_motor_data\" : \"%s\"}");

// 8-4-4-4-12 lower-case hexadecimal digits, without braces.
QString CreateGuidString() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Changes the text in place and returns the same string. Call it once per value, as a second call
// doubles the quotes again.
QString &EscapeSqlQuotes(QString &text)
{
    // The step of 2 passes the inserted quote and the original one; with 1 the original would be
    // found again without end. "D'Arco" becomes "D''Arco".
    for (qsizetype p = text.indexOf(QLatin1Char('\'')); p >= 0; p = text.indexOf(QLatin1Char('\''), p + 2))
        text.insert(p, QLatin1Char('\''));
    return text;
}

// `result` is written only on success; if a delimiter is missing it keeps its old content. "a(b)c"
// with the two parentheses gives "b".
bool ExtractDelimited(const QString &text, QChar opening, QChar closing, QString &result)
{
    const qsizetype open = text.indexOf(opening);
    if (open < 0)
        return false;
    // Searched from the opening character itself: equal delimiters give
    // the empty text.
    const qsizetype close = text.indexOf(closing, open);
    if (close < 0)
        return false;
    result = close > open ? text.mid(open + 1, close - open - 1) : QString();
    return true;
}

bool CreateDirectoryIfMissing(const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    // mkdir creates the last folder of the path only, so the call returns false if the parent
    // doesn't exist.
    return QDir().mkdir(path);
}
