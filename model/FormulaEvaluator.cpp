/*
 * Evaluates a formula text while parsing it, by recursive descent and without building a tree. Run
 * sets up the text and a work budget, then ParseExpression, ParseTerm, ParsePower, ParseUnary and
 * ParsePrimary call one another downwards, passing the current position and character along by
 * reference. A function name leads to CallFunction, which computes the value itself, asks the
 * registered table functions, or evaluates a part of the text in a nested evaluator that shares
 * the budget. A fault does not unwind the parse: it sets a stop mark that makes each level return,
 * and Run turns what is left into a position and a German fault text. Messages for the user go to
 * a message box unless a collector is active.
 */
#include "model/FormulaEvaluator.h"

#include "platform/Messages.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <locale.h>
#include <string>

namespace {

// Stays null until set, so each use tests it; the object is not owned here.
IFormulaTableFunctions *g_tableFunctions = nullptr;
QuietFormulaMessages *g_collector = nullptr; // the innermost

// Marks a stopped parse: no rule reads it, and it is not the end of the text.
constexpr QChar kStopToken(0xFFFF);
constexpr QChar kEndToken(0);

// "Error an Position <n> gefunden<fault>!", joined in one allocation: it is
// written for every formula that stops before its end.
template <typename Fault>
QString positionFault(int position, const Fault &fault)
{
    const QLatin1String head("Error an Position "), tail(" gefunden");
    QString text;
    text.reserve(head.size() + 6 + tail.size() + fault.size() + 1);
    text.append(head).append(QString::number(position)).append(tail).append(fault).append(QLatin1Char('!'));
    return text;
}
const QLatin1String kDivisionByZero(" (Division durch Null)");
const QLatin1String kNegativeRoot(" (keine Wurzel aus neg. Zahl)");
const QLatin1String kTooLong(" (Formel zu lang)");
const QLatin1String kTooDeep(" (Formel zu tief verschachtelt)");
const QLatin1String kTooMuchWork(" (Formel zu aufwendig)");

// The values are indexes into m_arrFunctions, so both lists must keep the same order. CallFunction
// also relies on everything from FnPrTable on being a function whose value is not kept.
enum Function {
    FnAbs = 1, FnSqr, FnLn, FnLog, FnExp, FnSin, FnCos, FnTan, FnInt,
    FnPrTable, FnIsBatteria, FnIsTrattamento, FnServocomando, FnPriceSezione,
    FnTmTable, FnOreTable, FnIf,
};

bool isAsciiSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

char16_t asciiUpper(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') ? char16_t(u - 'a' + 'A') : u;
}

// Hands back the given string itself when there is nothing to trim, which shares its data instead
// of copying it.
QString trimmedAscii(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isAsciiSpace(text.at(from)))
        ++from;
    while (to > from && isAsciiSpace(text.at(to - 1)))
        --to;
    return (from == 0 && to == text.size()) ? text : text.mid(from, to - from);
}

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// Digits and one "." as the C library reads them, whatever the locale.
double parseDecimal(const std::string &bytes)
{
    double value = 0.0;
    const auto r = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    // from_chars leaves value untouched when out of range; strtod_l tells the two cases apart,
    // giving infinity for a number too large and 0 or a tiny value for one too small.
    if (r.ec == std::errc::result_out_of_range)
        return strtod_l(bytes.c_str(), nullptr, cLocale());
    return r.ec == std::errc() ? value : 0.0;
}

// A number of the formula: the leading digits[.digits] of its text.
double leadingUnsignedNumber(QStringView text)
{
    std::string bytes;
    bool dot = false;
    for (QChar c : text) {
        if (isAsciiDigit(c)) {
            bytes.push_back(char(c.unicode()));
        } else if (c == QLatin1Char('.') && !dot) {
            // Only the first "." belongs to the number, so "1.2.3" reads as 1.2.
            dot = true;
            bytes.push_back('.');
        } else {
            break;
        }
    }
    return parseDecimal(bytes);
}

// The standard text-to-double: blanks, sign, digits, ".", exponent; 0 when
// the text does not begin with a number.
double leadingDouble(QStringView text)
{
    // strtod_l needs a terminated byte string, which a view does not offer, so the ASCII beginning
    // is copied first.
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0 || u > 0x7F)
            break;
        bytes.push_back(char(u));
    }
    return strtod_l(bytes.c_str(), nullptr, cLocale());
}

// The standard text-to-integer: blanks, sign, digits; saturates at the
// 32-bit limits.
int leadingInt(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isAsciiSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Capped after each digit, so the next multiplication by 10 cannot overflow. The cap is
        // one above INT_MAX because its negative is exactly INT_MIN: "-9999999999" gives
        // -2147483648, "9999999999" gives 2147483647.
        if (value > 2147483648LL)
            value = 2147483648LL;
    }
    if (negative)
        return int(-value);
    return value > INT_MAX ? INT_MAX : int(value);
}

// Cuts towards zero, so -2.7 gives -2. The limits are tested first because casting NaN or a value
// outside int is undefined in C++.
int saturateToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

// Shared by an evaluation and its nested evaluations.
struct CFormulaEvaluator::Budget {
    int depth = 0;
    long work = 0;
    bool tripped = false;
    QLatin1String reason;
};

namespace {

// Counts one recursion level for as long as it lives, also when the limit is passed, so the caller
// tests ok() and may simply return. ParseExpression and ParsePrimary each hold one, so every pair
// of parentheses costs two levels.
class DepthGuard {
public:
    explicit DepthGuard(int &depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    bool ok() const { return m_depth <= CFormulaEvaluator::kMaxNestingDepth; }

private:
    int &m_depth;
};

} // namespace

// Upper case, as MatchFunction folds only the formula's side. Slot 0 is a filler that lets 0 mean
// "no function". No name may begin with X, V or one of the constants' letters, since ParsePrimary
// takes those letters before it looks for a function.
const std::array<QLatin1String, 18> CFormulaEvaluator::m_arrFunctions = {
    QLatin1String(""),        QLatin1String("ABS"),          QLatin1String("SQR"),
    QLatin1String("LN"),      QLatin1String("LOG"),          QLatin1String("EXP"),
    QLatin1String("SIN"),     QLatin1String("COS"),          QLatin1String("TAN"),
    QLatin1String("INT"),     QLatin1String("PRTABLE"),      QLatin1String("ISBATTERIA"),
    QLatin1String("ISTRATTAMENTO"), QLatin1String("SERVOCOMANDO"), QLatin1String("PRICESEZIONE"),
    QLatin1String("TMTABLE"), QLatin1String("ORETABLE"),     QLatin1String("IF"),
};

void SetFormulaTableFunctions(IFormulaTableFunctions *functions) { g_tableFunctions = functions; }
IFormulaTableFunctions *FormulaTableFunctions() { return g_tableFunctions; }

bool FormulaMessagesQuiet() { return g_collector != nullptr; }

void ShowFormulaMessage(const QString &text)
{
    if (g_collector)
        g_collector->Add(text);
    else
        zolva::platform::MessageBox(text, zolva::platform::MB_OK);
}

// Unlike ShowFormulaMessage, drops the text when no collector is active instead of opening a box.
void CollectFormulaMessage(const QString &text)
{
    if (g_collector)
        g_collector->Add(text);
}

// Collectors form a stack linked through m_pOuter; the newest gets the messages until it ends.
QuietFormulaMessages::QuietFormulaMessages() : m_pOuter(g_collector) { g_collector = this; }

QuietFormulaMessages::~QuietFormulaMessages()
{
    // Unlinked wherever it stands, should collectors end out of order.
    for (QuietFormulaMessages **link = &g_collector; *link; link = &(*link)->m_pOuter)
        if (*link == this) {
            *link = m_pOuter;
            break;
        }
}

// Empties the collector and sets the dropped count back to 0, so that count has to be read before
// this call.
QStringList QuietFormulaMessages::Take()
{
    QStringList taken;
    taken.swap(m_messages);
    m_nDropped = 0;
    return taken;
}

// The first kMaxKept messages are kept; later ones are only counted, which bounds the memory a
// long run of faults can take.
void QuietFormulaMessages::Add(const QString &text)
{
    if (m_messages.size() < kMaxKept)
        m_messages.append(text);
    else
        ++m_nDropped;
}

// Created at first use. All callers share its constants and results, so a value set by one is seen
// by the next.
CFormulaEvaluator &GlobalFormulaEvaluator()
{
    static CFormulaEvaluator evaluator;
    return evaluator;
}

CFormulaEvaluator::CFormulaEvaluator() = default;

CFormulaEvaluator::CFormulaEvaluator(CBaseSect *section, Budget *budget)
    : m_pSection(section), m_pOuterBudget(budget)
{
}

// Takes over the section, the results and the constants. The running parse, the budgets, the query
// and the kept values are left out, as they belong to the other object's own work.
CFormulaEvaluator::CFormulaEvaluator(const CFormulaEvaluator &other)
    : m_pSection(other.m_pSection),
      m_strTextResult(other.m_strTextResult),
      m_nCodeResult(other.m_nCodeResult),
      m_dQuantityResult(other.m_dQuantityResult),
      m_dFunctConst(other.m_dFunctConst)
{
}

CFormulaEvaluator &CFormulaEvaluator::operator=(const CFormulaEvaluator &other)
{
    if (this != &other) {
        m_pSection = other.m_pSection;
        m_strTextResult = other.m_strTextResult;
        m_nCodeResult = other.m_nCodeResult;
        m_dQuantityResult = other.m_dQuantityResult;
        m_dFunctConst = other.m_dFunctConst;
        // The query may belong to the former section, so it is dropped. The kept plain values can
        // stay: they depend on the formula text alone.
        m_query.reset();
        m_strLastQuery.clear();
    }
    return *this;
}

CFormulaEvaluator::~CFormulaEvaluator() = default;

// k counts from 1 in the order of the letters in ParsePrimary: 1 is B, 4 is H, 9 is U.
void CFormulaEvaluator::SetFunctConst(int k, double value)
{
    if (k < 1 || k > 9) {
        ShowFormulaMessage(QStringLiteral("Program Error in SetFunctConst()"));
        return;
    }
    m_dFunctConst[size_t(k - 1)] = value;
}

// Always evaluates, without the kept values, because those carry no fault text. A position of 0
// means the text was read to its end, but errorText can still name an arithmetic fault: "1/0"
// gives 1, position 0 and the division text.
double CFormulaEvaluator::Calculation(const QString &formula, double x, quint16 &errorPosition,
                                      QString &errorText)
{
    return Run(formula, x, errorPosition, &errorText);
}

// Looks at the characters only, not at their order, so "((" passes too.
bool CFormulaEvaluator::IsPlainArithmetic(const QString &text)
{
    if (text.isEmpty() || text.size() > 64)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || u == '.' || u == '+' || u == '-' || u == '*' || u == '/' || u == '(' || u == ')'
              || u == ' ' || u == '^' || u == '<' || u == '>' || u == '='))
            return false;
    }
    return true;
}

// m_pBudget is set while a run is under way and m_pOuterBudget in a nested evaluator; either one
// means this is not an outermost call.
bool CFormulaEvaluator::KeepsPlainValues() const { return !m_pBudget && !m_pOuterBudget; }

double CFormulaEvaluator::Value(const QString &formula, double x)
{
    // Only outside another evaluation: a nested one charges its parent's budget.
    const bool keep = KeepsPlainValues() && !formula.isEmpty() && formula.size() <= kMaxKeptLength;
    // The lookup ignores x, which is right only because a formula that reads X is never kept:
    // "2*3" is kept as 6, "2*X" is evaluated each time.
    if (keep)
        if (const auto known = m_plainValues.constFind(formula); known != m_plainValues.cend())
            return *known;
    if (keep)
        m_bReadState = false; // a nested call leaves its parent's mark alone
    quint16 position = 0;
    const double value = Run(formula, x, position, nullptr);
    // m_bReadState is set by X, by the constants and by the functions from PRTABLE on, IF
    // included. Anything new that reads changing state must set it as well, or an outdated value
    // would be handed out.
    if (keep && !m_bReadState) {
        // Emptied as a whole when full; this bounds the memory without tracking which formulas are
        // used.
        if (m_plainValues.size() >= 4096)
            m_plainValues.clear();
        m_plainValues.insert(formula, value);
    }
    return value;
}

// The fault text is written only for a caller that keeps it.
double CFormulaEvaluator::Run(const QString &formula, double x, quint16 &errorPosition, QString *errorText)
{
    // A table function may evaluate again with this evaluator: keep the
    // state of the parse that is running.
    const QString savedText = m_strText;
    const QString savedReason = m_strReason;
    const double savedX = m_dX;
    const bool savedStop = m_bStop;
    Budget *const savedBudget = m_pBudget;
    // Puts the state back on every way out, exceptions included. It holds references to the saved
    // strings, so it must be declared after them in order to be destroyed before them.
    struct Restore {
        CFormulaEvaluator &e;
        const QString &text, &reason;
        double x;
        bool stop;
        Budget *budget;
        ~Restore()
        {
            e.m_strText = text;
            e.m_strReason = reason;
            e.m_dX = x;
            e.m_bStop = stop;
            e.m_pBudget = budget;
        }
    } restore{*this, savedText, savedReason, savedX, savedStop, savedBudget};

    Budget local;
    // A repeated run on this evaluator goes on with the running budget, a nested evaluator with
    // its parent's; only the outermost one starts afresh. Otherwise each nesting would get the
    // full allowance again.
    m_pBudget = savedBudget ? savedBudget : (m_pOuterBudget ? m_pOuterBudget : &local);
    m_strReason.clear();
    m_bStop = false;
    m_strText = trimmedAscii(formula);
    m_dX = (x == 0.0) ? 1e-99 : x;

    int position = 0;
    QChar token = kEndToken;
    double value = 0.0;
    try {
        if (m_strText.size() > kMaxFormulaLength) {
            Trip(kTooLong, token);
            position = kMaxFormulaLength + 1;
        } else {
            // position counts from 1 and the current character is at position - 1. Starting from
            // 0, this first call loads character 1.
            NextToken(position, token);
            value = ParseExpression(position, token);
        }
    } catch (const std::exception &e) {
        if (errorText)
            *errorText = QStringLiteral("Error in Calculation() weil ") + QString::fromUtf8(e.what()).left(255);
        return 0.0;
    }

    // Tested before the ordinary end, since a value from an abandoned evaluation means nothing;
    // -999 is returned in its place.
    if (m_pBudget->tripped) {
        errorPosition = quint16(position);
        if (errorText)
            *errorText = positionFault(position, m_pBudget->reason);
        return -999.0;
    }
    if (token == kEndToken && !m_bStop) {
        if (errorText)
            *errorText = m_strReason;
        errorPosition = 0;
    } else {
        // The parse stopped at a character that no rule takes. "2)" gives the value 2 with
        // position 2, so a caller that ignores the position still gets what was read so far.
        errorPosition = quint16(position);
        if (errorText)
            *errorText = positionFault(position, m_strReason);
    }
    return value;
}

bool CFormulaEvaluator::Tripped() const { return m_pBudget->tripped; }

// The first limit reached names the fault; the whole evaluation is abandoned.
void CFormulaEvaluator::Trip(QLatin1String reason, QChar &token)
{
    if (!m_pBudget->tripped) {
        m_pBudget->tripped = true;
        m_pBudget->reason = reason;
    }
    Stop(token);
}

// Both marks are needed: the stop token matches no operator, so every parse loop returns, and
// m_bStop keeps NextToken from loading another character over it.
void CFormulaEvaluator::Stop(QChar &token)
{
    m_bStop = true;
    token = kStopToken;
}

bool CFormulaEvaluator::Charge(long units, QChar &token)
{
    m_pBudget->work += units;
    if (m_pBudget->work > kMaxWork)
        Trip(kTooMuchWork, token);
    // The budget may have been tripped by a nested evaluator or by a repeated run whose m_bStop
    // was put back since, so the shared flag is tested at each charge and not only when this one
    // passes the limit.
    if (m_pBudget->tripped) {
        Stop(token);
        return false;
    }
    return true;
}

// Skips blanks only, not tabs. Past the end it keeps giving the end token while position still
// grows, so indexes taken from position can lie beyond the text.
void CFormulaEvaluator::NextToken(int &position, QChar &token)
{
    if (m_bStop) {
        token = kStopToken;
        return;
    }
    do {
        ++position;
        if (!Charge(1, token))
            return;
        token = (position - 1 < m_strText.size()) ? m_strText.at(position - 1) : kEndToken;
    } while (token == QLatin1Char(' '));
}

// Charges the characters scanned, found or not, so repeated searches in a long formula count as
// work. The charge can stop the parse even when an index is returned.
int CFormulaEvaluator::IndexOf(QChar c, int from, QChar &token)
{
    if (from < 0 || from >= m_strText.size())
        return -1;
    const int found = int(m_strText.indexOf(c, from));
    Charge((found < 0 ? int(m_strText.size()) : found + 1) - from, token);
    return found;
}

// Takes from up to but not including to. Both are forced into the text and into order, so a
// reversed range gives an empty string.
QString CFormulaEvaluator::Slice(int from, int to, QChar &token)
{
    from = qBound(0, from, int(m_strText.size()));
    to = qBound(from, to, int(m_strText.size()));
    Charge(to - from, token);
    return m_strText.mid(from, to - from);
}

// Level 1: "+" "-" left to right; "<" ">" "&" "|" take the rest of the
// expression as their right operand.
double CFormulaEvaluator::ParseExpression(int &position, QChar &token)
{
    // Must stand before the recursion: it is what keeps deeply nested parentheses from exhausting
    // the stack.
    DepthGuard depth(m_pBudget->depth);
    if (!depth.ok()) {
        Trip(kTooDeep, token);
        return 0.0;
    }
    double left = ParseTerm(position, token);
    for (;;) {
        const char16_t op = token.unicode();
        if (op == '+') {
            NextToken(position, token);
            left = left + ParseTerm(position, token);
        } else if (op == '-') {
            NextToken(position, token);
            left = left - ParseTerm(position, token);
        } else if (op == '<') {
            NextToken(position, token);
            // The right side is a whole expression, so "1<2+3" compares 1 with 5 and "1<2<0" is
            // 1<(2<0), which gives 0.
            left = (left < ParseExpression(position, token)) ? 1.0 : 0.0;
        } else if (op == '>') {
            NextToken(position, token);
            left = (left > ParseExpression(position, token)) ? 1.0 : 0.0;
        } else if (op == '&') {
            NextToken(position, token);
            // Parsed even when left is 0, because the position has to move past it. "&" and "|"
            // have no rank between them: "0&1|1" is 0&(1|1) and gives 0.
            const double right = ParseExpression(position, token);
            left = (left == 0.0) ? 0.0 : (right != 0.0 ? 1.0 : 0.0);
        } else if (op == '|') {
            NextToken(position, token);
            const double right = ParseExpression(position, token);
            // A left side other than 0 passes through unchanged, so "5|0" gives 5, whereas "&"
            // gives only 0 or 1.
            if (left == 0.0)
                left = (right != 0.0) ? 1.0 : 0.0;
        } else {
            return left;
        }
    }
}

// Level 2: "*" "/" and the comparisons "#" (differs) and "=" (equals).
double CFormulaEvaluator::ParseTerm(int &position, QChar &token)
{
    double left = ParsePower(position, token);
    for (;;) {
        const char16_t op = token.unicode();
        if (op == '*') {
            NextToken(position, token);
            left = left * ParsePower(position, token);
        } else if (op == '/') {
            NextToken(position, token);
            const double right = ParsePower(position, token);
            // Leaves the left side as it is and goes on, so "6/0*2" gives 12; only the reason
            // records the fault.
            if (right == 0.0)
                m_strReason = kDivisionByZero;
            else
                left = left / right;
        } else if (op == '#') {
            NextToken(position, token);
            left = (left != ParsePower(position, token)) ? 1.0 : 0.0;
        } else if (op == '=') {
            NextToken(position, token);
            left = (left == ParsePower(position, token)) ? 1.0 : 0.0;
        } else {
            return left;
        }
    }
}

// Level 3: "^" left to right. A base of 0 or below takes only whole
// exponents beyond +-1.
double CFormulaEvaluator::ParsePower(int &position, QChar &token)
{
    double base = ParseUnary(position, token);
    while (token == QLatin1Char('^')) {
        NextToken(position, token);
        // The exponent may carry its own minus: "2^-1" gives 0.5. Working left to right, "2^3^2"
        // is 8^2 = 64.
        const double e = ParseUnary(position, token);
        if (base > 0.0)
            base = std::pow(base, e);
        else if (std::fabs(e) > 1.0 && e == double(saturateToInt(e)))
            base = std::pow(base, e);
        else
            m_strReason = kNegativeRoot;
    }
    return base;
}

// Level 4: one leading minus, applied to the primary (so -2^2 is 4).
double CFormulaEvaluator::ParseUnary(int &position, QChar &token)
{
    if (token == QLatin1Char('-')) {
        NextToken(position, token);
        return -1.0 * ParsePrimary(position, token);
    }
    return ParsePrimary(position, token);
}

// Returns the function's index, or 0 for none, ignoring case. Only the name itself is compared,
// not what follows it: "ABSX" is ABS applied to X.
int CFormulaEvaluator::MatchFunction(int index) const
{
    if (index < 0 || index >= m_strText.size())
        return 0;
    // Most names in catalogue formulas are no function: the first letter
    // rules out nearly every one.
    const char16_t first = asciiUpper(m_strText.at(index));
    for (int k = 1; k < int(m_arrFunctions.size()); ++k) {
        const QLatin1String name = m_arrFunctions[size_t(k)];
        if (char16_t(name.at(0).unicode()) != first || index + name.size() > m_strText.size())
            continue;
        bool equal = true;
        for (qsizetype i = 1; i < name.size() && equal; ++i)
            equal = asciiUpper(m_strText.at(index + i)) == char16_t(name.at(i).unicode());
        if (equal)
            return k;
    }
    return 0;
}

double CFormulaEvaluator::ParsePrimary(int &position, QChar &token)
{
    DepthGuard depth(m_pBudget->depth);
    if (!depth.ok()) {
        Trip(kTooDeep, token);
        return 0.0;
    }
    // After a stop nothing may be read any more; 0 lets the levels above finish their arithmetic
    // and return.
    if (m_bStop)
        return 0.0;

    if (isAsciiDigit(token) || token == QLatin1Char('.')) {
        // NextToken skips blanks, so the loop runs over "1 2" as a whole, yet only 1 is read from
        // it: "1 2+3" gives 4.
        const int start = position - 1;
        do {
            NextToken(position, token);
        } while (isAsciiDigit(token) || token == QLatin1Char('.'));
        const int end = qMin(position - 1, int(m_strText.size()));
        // Blanks inside the number stay in its text, where reading stops.
        return leadingUnsignedNumber(QStringView(m_strText).mid(start, qMax(0, end - start)));
    }

    switch (asciiUpper(token)) {
    case '(': {
        NextToken(position, token);
        const double value = ParseExpression(position, token);
        // A missing ")" is no fault: "(2+3" gives 5. The functions with several arguments depend
        // on this, as their first argument ends at a ";" that stays the current character for
        // CallFunction to go on from.
        if (token == QLatin1Char(')'))
            NextToken(position, token);
        return value;
    }
    case 'X':
        m_bReadState = true;
        NextToken(position, token);
        return m_dX;
    case 'B': case 'F': case 'G': case 'H': case 'J': case 'K': case 'M': case 'N': case 'U': {
        m_bReadState = true;
        // The order fixes which slot each letter reads and must match the numbering of
        // SetFunctConst. The case labels admit just these nine letters, so find always succeeds.
        static constexpr char16_t letters[] = u"BFGHJKMNU";
        const char16_t letter = asciiUpper(token);
        NextToken(position, token);
        return m_dFunctConst[size_t(std::char_traits<char16_t>::find(letters, 9, letter) - letters)];
    }
    case 'V':
        // Consumed like a constant; nothing gives it a value.
        NextToken(position, token);
        return 0.0;
    default:
        break;
    }

    // A missing operand counts as 0, so "2+" gives 2 and an empty formula gives 0, both without a
    // fault.
    if (token == kEndToken || token == kStopToken)
        return 0.0;
    const int nameIndex = position - 1;
    const int k = MatchFunction(nameIndex);
    // The character is not consumed, so no level above can go on and Run reports its position:
    // "2+Q" gives 2 and position 3.
    if (k == 0)
        return 0.0;
    return CallFunction(k, nameIndex, position, token);
}

// Goes on behind the ")" at closeIndex, which counts from 0. A negative index, meaning none was
// found, stops the parse.
bool CFormulaEvaluator::ResumeAfter(int closeIndex, int &position, QChar &token)
{
    if (closeIndex < 0) {
        Stop(token);
        return false;
    }
    position = closeIndex + 1;
    NextToken(position, token);
    return true;
}

// A sub-formula in an evaluator of its own; its faults are not reported,
// but running out of budget ends this evaluation too.
bool CFormulaEvaluator::Nested(const QString &text, double &value, QChar &token)
{
    // The new evaluator gets the section and the running budget, so its depth and work add to this
    // evaluation's; x and the constants are not handed over.
    CFormulaEvaluator nested(m_pSection, m_pBudget);
    value = nested.Value(text);
    if (Tripped()) {
        Stop(token);
        return false;
    }
    return true;
}

double CFormulaEvaluator::CallFunction(int k, int nameIndex, int &position, QChar &token)
{
    // The table and section functions read the catalogue and the section;
    // IF evaluates its parts apart.
    if (k >= FnPrTable)
        m_bReadState = true;
    // Sets position to the last letter of the name, so NextToken loads what follows: for "ABS(3)"
    // position becomes 3, then 4, the "(".
    position = nameIndex + int(m_arrFunctions[size_t(k)].size());
    NextToken(position, token);
    const double v = ParsePrimary(position, token);
    if (m_bStop)
        return v;

    switch (k) {
    case FnAbs:
        return std::fabs(v);
    // Here and below, an argument outside a function's range comes back unchanged instead of
    // giving NaN or a huge value: SQR(-4) gives -4 and EXP(50) gives 50.
    case FnSqr:
        return v < 0.0 ? v : std::sqrt(v);
    case FnLn:
        return v < 0.0 ? v : std::log(v);
    case FnLog:
        return v < 0.0 ? v : std::log10(v);
    case FnExp:
        return v > 41.0 ? v : std::exp(v);
    case FnSin:
        return std::sin(v);
    case FnCos:
        return std::cos(v);
    case FnTan:
        return std::cos(v) == 0.0 ? v : std::tan(v);
    case FnInt:
        return double(saturateToInt(v));
    case FnIf:
        return EvalIf(nameIndex, position, token);
    case FnTmTable:
        return EvalTmTable(position, token);
    case FnServocomando:
        return EvalServocomando(v, position, token);
    default:
        break;
    }

    // The index where the argument parse stopped. In PRTABLE(Q1;2) that is the Q, which is no
    // number, constant or function, so the slice starts with the code. It runs on to the end of
    // the formula, and the table function receives all of it.
    const int c = position - 1;
    const int end = int(m_strText.size());
    QString arguments;
    if (k == FnPrTable || k == FnOreTable)
        arguments = Slice(c, end, token);
    else if (k == FnPriceSezione)
        arguments = Slice(c + 1, end, token);
    if (m_bStop)
        return 0.0;

    double value = 0.0;
    switch (k) {
    case FnPrTable:
        value = EvalPrTable(arguments);
        break;
    case FnOreTable:
        value = EvalOreTable(arguments);
        break;
    case FnPriceSezione:
        value = EvalPriceSezione(arguments);
        break;
    case FnIsBatteria:
    case FnIsTrattamento: {
        IFormulaTableFunctions *f = FormulaTableFunctions();
        bool holds = false;
        if (f && m_pSection) {
            holds = f->NeighbourIs(*m_pSection, std::fabs(v) == 1.0,
                                   k == FnIsBatteria ? IFormulaTableFunctions::NeighbourTest::Coil
                                                     : IFormulaTableFunctions::NeighbourTest::CoilOrHumidifier);
        }
        // The sign of v says which answer is wanted: above 0 gives 1 when the neighbour matches,
        // otherwise 1 when it does not. Without table functions or a section nothing matches.
        value = (v > 0.0) == holds ? 1.0 : 0.0;
        break;
    }
    default:
        break;
    }
    // The text goes on behind the next ")" after c; in PRTABLE(Q1;2)+1 that is the one before
    // "+1".
    if (!m_bStop)
        ResumeAfter(IndexOf(QLatin1Char(')'), c + 1, token), position, token);
    return value;
}

// IF(condition;then;else): the argument parse has read the condition up to
// its ";"; the three texts are sliced from the formula and evaluated apart,
// so then and else can hold neither ";" nor ")".
double CFormulaEvaluator::EvalIf(int nameIndex, int &position, QChar &token)
{
    const int c = position - 1;
    // Starting at c + 2 leaves the then text at least one character long.
    const int second = IndexOf(QLatin1Char(';'), c + 2, token);
    const int close = second < 0 ? -1 : IndexOf(QLatin1Char(')'), second + 1, token);
    if (close < 0) {
        Stop(token);
        return 0.0;
    }
    // The 3 skips "IF(". In IF(1>2;10;20), c is 6, second 9 and close 12, which gives "1>2", "10"
    // and "20"; the condition is 0, so the result is 20.
    const QString condition = Slice(nameIndex + 3, c, token);
    const QString thenText = Slice(c + 1, second, token);
    const QString elseText = Slice(second + 1, close, token);
    if (m_bStop)
        return 0.0;

    double test = 0.0;
    double value = 0.0;
    // The condition must come first, as its value picks the other text. Only the chosen part is
    // evaluated, so the other one costs no work.
    if (!Nested(condition, test, token) || !Nested(test == 0.0 ? elseText : thenText, value, token))
        return 0.0;
    ResumeAfter(IndexOf(QLatin1Char(')'), c + 1, token), position, token);
    return value;
}

// TMTABLE(code;value;class): the call passes two closing parentheses.
double CFormulaEvaluator::EvalTmTable(int &position, QChar &token)
{
    const int c = position - 1;
    const int first = IndexOf(QLatin1Char(';'), c + 2, token);
    const int second = first < 0 ? -1 : IndexOf(QLatin1Char(';'), first + 1, token);
    const int close = second < 0 ? -1 : IndexOf(QLatin1Char(')'), second + 1, token);
    if (close < 0) {
        Stop(token);
        return 0.0;
    }
    const QString code = Slice(c, first, token);
    const QString valueText = Slice(first + 1, second, token);
    // Read as a decimal and then cut, so "2.9" gives class 2.
    const int timeClass = saturateToInt(leadingDouble(Slice(second + 1, close, token)));
    if (m_bStop)
        return 0.0;
    double size = 0.0;
    if (!Nested(valueText, size, token))
        return 0.0;

    double value = 0.0;
    if (IFormulaTableFunctions *f = FormulaTableFunctions(); f && m_pSection)
        value = f->EvalTmTable(*this, code, size, timeClass);
    if (m_bStop)
        return value;
    // The table function is handed this evaluator and may run it again; the indexes still hold
    // afterwards because Run puts m_strText back.
    const int firstClose = IndexOf(QLatin1Char(')'), c + 1, token);
    const int secondClose = firstClose < 0 ? -1 : IndexOf(QLatin1Char(')'), firstClose + 1, token);
    ResumeAfter(secondClose, position, token);
    return value;
}

// SERVOCOMANDO(kind;a;b;c): kind from the argument parse, then three
// integers each after a ";".
double CFormulaEvaluator::EvalServocomando(double kind, int &position, QChar &token)
{
    const int c = position - 1;
    const int first = IndexOf(QLatin1Char(';'), c + 1, token);
    const int second = first < 0 ? -1 : IndexOf(QLatin1Char(';'), first + 1, token);
    if (second < 0 || m_bStop) {
        Stop(token);
        return 0.0;
    }
    const QStringView text(m_strText);
    // Each number ends at the first character that is not a digit, so no slices are needed:
    // SERVOCOMANDO(2;10;20;30) gives kind 2, then 10, 20 and 30. All are read before the call
    // below, during which a repeated run could replace the viewed text.
    const int a = leadingInt(text.mid(c + 1));
    const int b = leadingInt(text.mid(first + 1));
    const int d = leadingInt(text.mid(second + 1));

    double value = -1.0;
    if (IFormulaTableFunctions *f = FormulaTableFunctions(); f && m_pSection) {
        value = f->EvalServocomando(*this, saturateToInt(kind), a, b, d);
    } else {
        // Resets the three results, so that those of an earlier call are not taken for this one's.
        m_strTextResult.clear();
        m_nCodeResult = -1;
        m_dQuantityResult = 0.0;
    }
    if (!m_bStop)
        ResumeAfter(IndexOf(QLatin1Char(')'), second + 1, token), position, token);
    return value;
}

// Without table functions or a section gives -999, the same value Run returns for an exceeded
// limit, and clears the text result so that no earlier one remains.
double CFormulaEvaluator::EvalPrTable(const QString &arguments)
{
    IFormulaTableFunctions *f = FormulaTableFunctions();
    if (!f || !m_pSection) {
        m_strTextResult.clear();
        return -999.0;
    }
    return f->EvalPrTable(*this, arguments);
}

double CFormulaEvaluator::EvalPriceSezione(const QString &arguments)
{
    IFormulaTableFunctions *f = FormulaTableFunctions();
    if (!f || !m_pSection) {
        m_strTextResult.clear();
        return -1.0001;
    }
    return f->EvalPriceSezione(*this, arguments);
}

// Gives 0 without table functions or a section and, unlike EvalPrTable and EvalPriceSezione,
// leaves the text result as it is.
double CFormulaEvaluator::EvalOreTable(const QString &arguments)
{
    IFormulaTableFunctions *f = FormulaTableFunctions();
    if (!f || !m_pSection)
        return 0.0;
    return f->EvalOreTable(*this, arguments);
}
