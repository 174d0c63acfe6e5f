#pragma once

// Numeric, currency and text helpers shared by the whole program: rounding
// through the fixed-point text, currency conversions, display formatting,
// the lire/euro conversion, the 50 mm step and the small scanners that read
// the replies of the suppliers' libraries. No state; any thread.
//
// Numbers are read and written with "." whatever the C library's locale;
// "the user's locale" (currency display) is QLocale().

#include "platform/OleCurrency.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>

// A name (a formula's variable, a command-line switch) is the word, case
// aside. A text of another length never is: the check costs one compare.
inline bool IsNamed(const QString &name, QLatin1StringView word)
{
    return name.size() == word.size() && name.compare(word, Qt::CaseInsensitive) == 0;
}

// A decimal number at the start of the text ("." separator, blanks first,
// anything after it ignored); 0 when the text does not start with one.
double StringToDouble(QStringView text);
// An optional sign and decimal digits at the start of the text, blanks
// first; 0 without digits; beyond 32 bits the value saturates.
std::int32_t StringToLong(QStringView text);
int StringToInt(QStringView text);

// Rounds as the value's fixed-point text with `decimals` digits does.
double RoundValue(double value, int decimals);
// The same through the text itself; RoundValue falls back on it.
double RoundValueThroughText(double value, int decimals);

double CurrencyToDouble(const COleCurrency &amount);
// Cuts (does not round) at the fourth decimal: 1.15 becomes 1.1499.
COleCurrency DoubleToCurrency(double value);
COleCurrency CurrencyTimesFactor(double factor, const COleCurrency &amount);
// Two decimals, groups of three, the user's separators, a leading zero
// below 1 ("0,50" in Italian).
QString FormatCurrency(const COleCurrency &amount);
// At most `maxDecimals` decimals, trailing zeros dropped.
QString FormatNumber(double value, int maxDecimals);
// A date in the user's locale's short form with the year in four digits
// ("30/12/2026" in Italian), and that form's format text.
QString FormatShortDate(const QDate &date);
QString ShortDateFormat(const QLocale &locale);

double ConvertLireEuro(double value, bool toLire);
COleCurrency ConvertCurrencyLireEuro(bool toLire, const COleCurrency &amount);

// (i) length, mm -> length on the 50 mm step: rest below 10 down, below 60
// to the half step, from 60 up to the next hundred.
double RoundToFiftyStep(double length);

bool ReplaceInString(const QString &search, QString &text, const QString &replacement);

// Scanners over replies: positions are 0-based and advanced by the call.
QString GetNextToken(const QString &text, int &pos);
QString GetNextTokenBy(const QString &text, int &pos, const QString &separator, const QString &marker);
QString GetNextLine(const QString &text, int &pos);
QString GetKeyValue(const QString &text, const QString &key);
QString GetSpacedKeyValue(const QString &text, const QString &key);
QString GetNextJsonObject(const QString &text, int &pos);
QString GetJsonValue(const QString &object, const QString &key, const QString &separator);

// Fixed-point text of a value, "." as separator, rounded as printf rounds.
QString FormatFixed(double value, int decimals);
// Trims the C library's white space (never the non-breaking space).
QString TrimAscii(QStringView text);

// A new GUID as text: upper-case hexadecimal groups separated by "-",
// without braces.
QString CreateGuidString();

// The JSON request of the Ziehl-Abegg fan search, a printf-style template.
// Whoever fills it must escape the texts it puts in (quotes, backslashes).
extern const QString g_strFanSearchRequest;

// Doubles every single quote of the text in place (for a text put inside an
// SQL string literal; queries take outside values as bound parameters).
QString &EscapeSqlQuotes(QString &text);
// The text strictly between the first `opening` and the first `closing`
// found from it; false (result untouched) when either is missing.
bool ExtractDelimited(const QString &text, QChar opening, QChar closing, QString &result);
// Creates one folder level when nothing of that name exists; true when it
// created it or something is there already.
bool CreateDirectoryIfMissing(const QString &path);
