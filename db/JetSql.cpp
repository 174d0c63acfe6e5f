/*
 * Rewrites SQL written for Jet into the spelling of SQLite, PostgreSQL or an ODBC source. tokenize
 * cuts the statement into tokens, so that quoted texts, comments and bracketed names are not
 * mistaken for keywords; Translator then walks them in order, copying most and replacing those the
 * dialect spells differently. Words are the hard case: emitWord looks at the neighbouring tokens
 * and may swallow several at once. No grammar is checked, and a word without a rule is copied as
 * written. The "?" marks keep their order, which binding by position relies on.
 */
#include "db/JetSql.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include <vector>

namespace zolva::db {

namespace {

// The kind decides what may be rewritten: only Word tokens are compared with keywords, so [Date]
// or 'true' cannot trigger a rule.
struct Token {
    enum Kind { Space, Comment, Word, Number, Text, DQuoted, Bracket, Backtick, Date, Param, Punct };
    Kind kind;
    QString text; // inner text for Bracket, Backtick, DQuoted and Date; as written otherwise
};

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// A Jet date literal's body: digits, separators, a time, AM/PM.
bool looksLikeDate(const QString &body)
{
    // Checks the shape only: 13/45/2003 passes here and is turned down later by isoDate.
    static const QRegularExpression re(
        QStringLiteral("^\\s*\\d{1,4}[-/.]\\d{1,2}[-/.]\\d{1,4}(\\s+\\d{1,2}:\\d{2}(:\\d{2})?(\\s*[AaPp][Mm])?)?\\s*$"));
    return re.match(body).hasMatch();
}

// Each pass of the loop consumes at least one character, and an unclosed quote, bracket or block
// comment runs to the end of the text instead of failing.
std::vector<Token> tokenize(const QString &s)
{
    std::vector<Token> out;
    const int n = s.size();
    int i = 0;
    // Starts on the opening quote at i and leaves i after the closing one. With keepQuotes the
    // piece stays as written; otherwise its inner text is unescaped: "5"" pipe" gives 5" pipe,
    // which render writes as '5" pipe'.
    auto readQuoted = [&](QChar quote, Token::Kind kind, bool keepQuotes) {
        // '' (or "") inside stands for one quote character.
        int j = i + 1;
        QString inner;
        while (j < n) {
            if (s[j] == quote) {
                if (j + 1 < n && s[j + 1] == quote) {
                    inner += quote;
                    j += 2;
                    continue;
                }
                break;
            }
            inner += s[j++];
        }
        // Without a closing quote j is already n, and the limit keeps i within the text.
        const int end = qMin(j + 1, n);
        out.push_back({kind, keepQuotes ? s.mid(i, end - i) : inner});
        i = end;
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            int j = i;
            while (j < n && s[j].isSpace())
                ++j;
            out.push_back({Token::Space, s.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            // The line break is left out of the comment and becomes a Space token, so the code
            // after it stays on a line of its own.
            int j = s.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            out.push_back({Token::Comment, s.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            int j = s.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out.push_back({Token::Comment, s.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('\'')) {
            readQuoted(c, Token::Text, true);
        } else if (c == QLatin1Char('"')) {
            readQuoted(c, Token::DQuoted, false);
        } else if (c == QLatin1Char('[')) {
            int j = s.indexOf(QLatin1Char(']'), i + 1);
            if (j < 0)
                j = n;
            out.push_back({Token::Bracket, s.mid(i + 1, j - i - 1)});
            i = qMin(j + 1, n);
        } else if (c == QLatin1Char('`')) {
            int j = s.indexOf(QLatin1Char('`'), i + 1);
            if (j < 0)
                j = n;
            out.push_back({Token::Backtick, s.mid(i + 1, j - i - 1)});
            i = qMin(j + 1, n);
        } else if (c == QLatin1Char('#')) {
            const int j = s.indexOf(QLatin1Char('#'), i + 1);
            // A # without a partner, or around something that is no date, stays an ordinary
            // character. Without a partner j is -1 and the first test fails.
            if (j > i && looksLikeDate(s.mid(i + 1, j - i - 1))) {
                out.push_back({Token::Date, s.mid(i + 1, j - i - 1)});
                i = j + 1;
            } else {
                out.push_back({Token::Punct, QString(c)});
                ++i;
            }
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            int j = ScanNumberEnd(s, i);
            // 2ND or 1A are names, not numbers.
            while (j < n && isWordChar(s[j]))
                ++j;
            out.push_back({Token::Number, s.mid(i, j - i)});
            i = j;
        } else if (isWordStart(c)) {
            int j = i;
            while (j < n && isWordChar(s[j]))
                ++j;
            out.push_back({Token::Word, s.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('?')) {
            out.push_back({Token::Param, QStringLiteral("?")});
            ++i;
        } else {
            static const char *const twoChar[] = {"<>", "<=", ">=", "!=", "||", "=="};
            QString op(c);
            if (i + 1 < n) {
                const QString pair = s.mid(i, 2);
                for (const char *t : twoChar)
                    if (pair == QLatin1String(t))
                        op = pair;
            }
            out.push_back({Token::Punct, op});
            i += op.size();
        }
    }
    return out;
}

// PostgreSQL folds unquoted names to lower case but takes quoted ones literally, so [Prezzi]
// becomes "prezzi" to match a table created as plain Prezzi. The other dialects keep Jet's
// brackets.
QString quotedName(const QString &name, SqlDialect d)
{
    if (d == SqlDialect::Postgres) {
        QString n = name.toLower();
        n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + n + QLatin1Char('"');
    }
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// Jet reads #m/d/y# (and #y-m-d#); two-digit years 00-29 are 20xx.
QString isoDate(const QString &body)
{
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{1,4})[-/.](\\d{1,2})[-/.](\\d{1,4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:\\s*([AaPp])[Mm])?)?\\s*$"));
    const QRegularExpressionMatch m = re.match(body);
    if (!m.hasMatch())
        return QString();
    int y, mo, d;
    // Four leading digits mean year, month, day; otherwise the month comes first, so 3/4/05 is
    // 2005-03-04. A year of one or two digits gets its century: 29 gives 2029, 30 gives 1930.
    if (m.captured(1).size() == 4) {
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
    } else {
        mo = m.captured(1).toInt();
        d = m.captured(2).toInt();
        y = m.captured(3).toInt();
        if (m.captured(3).size() <= 2)
            y += y < 30 ? 2000 : 1900;
    }
    // An impossible date such as 2/30/2004 returns a null string, and render then quotes the body
    // as it was written.
    const QDate date(y, mo, d);
    if (!date.isValid())
        return QString();
    QString out = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (!m.captured(4).isEmpty()) {
        int h = m.captured(4).toInt();
        const QString ampm = m.captured(7).toUpper();
        // 12 PM stays 12, 12 AM becomes 0 and 1:05 PM becomes 13:05.
        if (ampm == QLatin1String("P") && h < 12)
            h += 12;
        if (ampm == QLatin1String("A") && h == 12)
            h = 0;
        // Missing seconds are an empty capture, which toInt reads as 0.
        const QTime t(h, m.captured(5).toInt(), m.captured(6).toInt());
        if (!t.isValid())
            return QString();
        out += QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss"));
    }
    return out;
}

// Holds the tokens by reference, so the vector must outlive the object, as it does in
// TranslateJetSql.
class Translator {
public:
    Translator(const std::vector<Token> &t, SqlDialect d) : m_t(t), m_d(d)
    {
        // The first word after blanks and comments decides: CREATE or ALTER switches on the rules
        // for column definitions, any other start leaves them off.
        for (const Token &tok : m_t) {
            if (tok.kind == Token::Word) {
                const QString w = tok.text.toUpper();
                m_ddl = w == QLatin1String("CREATE") || w == QLatin1String("ALTER");
                break;
            }
            if (tok.kind != Token::Space && tok.kind != Token::Comment)
                break;
        }
    }

    QString run() { return render(0, int(m_t.size())); }

private:
    // Finds the next token in the range that is neither blank nor comment, or -1. isPunct and
    // isWord answer false for -1, so callers can test a missing neighbour without a check of their
    // own.
    int nextSig(int i, int end) const
    {
        for (int j = i + 1; j < end; ++j)
            if (m_t[j].kind != Token::Space && m_t[j].kind != Token::Comment)
                return j;
        return -1;
    }
    int prevSig(int i, int begin) const
    {
        for (int j = i - 1; j >= begin; --j)
            if (m_t[j].kind != Token::Space && m_t[j].kind != Token::Comment)
                return j;
        return -1;
    }
    bool isPunct(int i, const char *p) const { return i >= 0 && m_t[i].kind == Token::Punct && m_t[i].text == QLatin1String(p); }
    bool isWord(int i, const char *w) const
    {
        return i >= 0 && m_t[i].kind == Token::Word && m_t[i].text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    // Expects the index of a "(" and returns -1 when the range ends before its partner.
    int matchingParen(int open, int end) const
    {
        int depth = 0;
        for (int j = open; j < end; ++j) {
            if (isPunct(j, "("))
                ++depth;
            else if (isPunct(j, ")") && --depth == 0)
                return j;
        }
        return -1;
    }
    // Commas inside nested brackets do not count: (f(a, b)) has none at the top level.
    bool hasTopLevelComma(int open, int close) const
    {
        int depth = 0;
        for (int j = open + 1; j < close; ++j) {
            if (isPunct(j, "("))
                ++depth;
            else if (isPunct(j, ")"))
                --depth;
            else if (depth == 0 && isPunct(j, ","))
                return true;
        }
        return false;
    }
    // Skips the blanks after a dropped token so no double blank is left.
    int skipSpace(int i, int end) const
    {
        while (i < end && m_t[i].kind == Token::Space)
            ++i;
        return i;
    }

    // Decides from the neighbours whether DEFAULT, CHECK or ORDER is a name that needs quoting.
    // Next to a dot it is one, and ORDER is one unless BY follows: in "SELECT Order FROM t ORDER
    // BY Order" the first and the last are quoted.
    bool reservedAsName(int i, int begin, int end) const
    {
        const QString w = m_t[i].text.toUpper();
        const bool reserved = w == QLatin1String("DEFAULT") || w == QLatin1String("CHECK") || w == QLatin1String("ORDER");
        if (!reserved)
            return false;
        const int p = prevSig(i, begin);
        const int n = nextSig(i, end);
        if (isPunct(p, ".") || isPunct(n, "."))
            return true;
        if (w == QLatin1String("ORDER"))
            return !isWord(n, "BY");
        if (m_ddl) {
            // A column definition: "(Default INTEGER" or ", CHECK TEXT"; a
            // table constraint CHECK (...) stays a keyword.
            if (!(isPunct(p, "(") || isPunct(p, ",")))
                return false;
            return !(w == QLatin1String("CHECK") && isPunct(n, "("));
        }
        // Outside a definition only DEFAULT VALUES, as in an INSERT, keeps the keyword; "SELECT
        // Default FROM t" gets its name quoted.
        return !(w == QLatin1String("DEFAULT") && isWord(n, "VALUES"));
    }

    // Writes the tokens from begin up to, but not including, end. emitWord calls it again for the
    // argument of ISNULL, so nested calls are translated too.
    QString render(int begin, int end)
    {
        QString out;
        for (int i = begin; i < end; ++i) {
            const Token &t = m_t[i];
            switch (t.kind) {
            case Token::Space:
            case Token::Comment:
            case Token::Number:
            case Token::Text:
            case Token::Param:
                out += t.text;
                break;
            case Token::DQuoted:
                // Jet takes double quotes around texts, while standard SQL reads them as names,
                // hence the single quotes.
                out += QuoteSqlText(t.text);
                break;
            case Token::Bracket:
            case Token::Backtick:
                out += quotedName(t.text, m_d);
                break;
            case Token::Date: {
                const QString iso = isoDate(t.text);
                out += QuoteSqlText(iso.isEmpty() ? t.text.trimmed() : iso);
                break;
            }
            case Token::Punct:
                // Jet joins texts with &, which SQLite would read as a bitwise operator.
                if (t.text == QLatin1String("&") && m_d != SqlDialect::Odbc)
                    out += QStringLiteral("||");
                else
                    out += t.text;
                break;
            case Token::Word:
                i = emitWord(i, begin, end, out);
                break;
            }
        }
        return out;
    }

    // Emits the word at i (and what it swallows); returns the last index used.
    int emitWord(int i, int begin, int end, QString &out)
    {
        const QString &word = m_t[i].text;
        const QString w = word.toUpper();
        const int n = nextSig(i, end);
        const int p = prevSig(i, begin);

        // The word goes together with the blanks after it: "SELECT DISTINCTROW a" becomes "SELECT
        // a". One is subtracted because the loop in render steps on by itself.
        if (w == QLatin1String("DISTINCTROW"))
            return skipSpace(i + 1, end) - 1;
        // "DELETE * FROM t" becomes "DELETE FROM t"; the blank is written here because those
        // around the star are skipped.
        if (w == QLatin1String("DELETE") && isPunct(n, "*")) {
            out += word + QLatin1Char(' ');
            return skipSpace(n + 1, end) - 1;
        }
        // After a dot the word is a column, so this test must come before the function and
        // constant rules: t.True and t.First keep their names.
        if (isPunct(p, ".")) {
            out += reservedAsName(i, begin, end) ? quotedName(word, m_d) : word;
            return i;
        }
        if (isPunct(n, "(")) {
            const int close = matchingParen(n, end);
            // ISNULL(a) becomes (a IS NULL), with brackets that keep the test whole inside a
            // larger expression. A call with two arguments stays as it is.
            if (w == QLatin1String("ISNULL") && close > n && !hasTopLevelComma(n, close)) {
                out += QLatin1Char('(') + render(n + 1, close).trimmed() + QStringLiteral(" IS NULL)");
                return close;
            }
            // Only the function name is replaced; the bracket and the argument follow through
            // render.
            if (w == QLatin1String("FIRST")) {
                out += QStringLiteral("MIN");
                return i;
            }
            if (w == QLatin1String("LAST")) {
                out += QStringLiteral("MAX");
                return i;
            }
            // A call with an argument, such as DATE(d), is left alone.
            if ((w == QLatin1String("NOW") || w == QLatin1String("DATE")) && close == nextSig(n, end)) {
                out += w == QLatin1String("NOW") ? QStringLiteral("CURRENT_TIMESTAMP") : QStringLiteral("CURRENT_DATE");
                return close;
            }
        }
        if (w == QLatin1String("TRUE") || w == QLatin1String("FALSE")) {
            // True is -1 in Jet, so a comparison with a flag stored that way needs -1, not 1.
            out += w == QLatin1String("TRUE") ? QStringLiteral("-1") : QStringLiteral("0");
            return i;
        }
        if (reservedAsName(i, begin, end)) {
            out += quotedName(word, m_d);
            return i;
        }
        if (m_d != SqlDialect::Sqlite) {
            // NOCASE is a collation of SQLite. The blanks before it go too: "ORDER BY a COLLATE
            // NOCASE DESC" becomes "ORDER BY a DESC".
            if (w == QLatin1String("COLLATE") && isWord(n, "NOCASE")) {
                while (out.endsWith(QLatin1Char(' ')))
                    out.chop(1);
                return n;
            }
            if (m_ddl && w == QLatin1String("PRIMARY") && isWord(n, "KEY")) {
                const int a = nextSig(n, end);
                if (isWord(a, "AUTOINCREMENT")) {
                    // All three words are swallowed: for PostgreSQL "ID INTEGER PRIMARY KEY
                    // AUTOINCREMENT" becomes "ID INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY
                    // KEY".
                    out += m_d == SqlDialect::Postgres ? QStringLiteral("GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                                                       : QStringLiteral("IDENTITY(1,1) PRIMARY KEY");
                    return a;
                }
            }
            // PostgreSQL has no type called DOUBLE alone; when PRECISION already follows, the word
            // is copied unchanged.
            if (m_ddl && m_d == SqlDialect::Postgres && w == QLatin1String("DOUBLE") && !isWord(n, "PRECISION")) {
                out += QStringLiteral("DOUBLE PRECISION");
                return i;
            }
        }
        out += word;
        return i;
    }

    const std::vector<Token> &m_t;
    SqlDialect m_d;
    bool m_ddl = false;
};

} // namespace

QString TranslateJetSql(const QString &sql, SqlDialect dialect)
{
    const std::vector<Token> tokens = tokenize(sql);
    return Translator(tokens, dialect).run();
}

// Refuses a blank name and one with control characters, quotes, brackets or a semicolon by
// returning a null string, so callers must test the result before building a statement with it.
QString QuoteIdentifier(const QString &name, SqlDialect dialect)
{
    if (name.trimmed().isEmpty())
        return QString();
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('"')
            || c == QLatin1Char('\'') || c == QLatin1Char('`') || c == QLatin1Char(';'))
            return QString();
    }
    return quotedName(name, dialect);
}

// Returns the index after the number, or `from` itself when nothing numeric stands there. A lone
// sign also moves it, and dots are not counted, so "1.2.3" is taken whole.
int ScanNumberEnd(const QString &s, int from)
{
    const int n = int(s.size());
    int j = from;
    if (j < n && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+')))
        ++j;
    while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.')))
        ++j;
    if (j < n && (s[j] == QLatin1Char('e') || s[j] == QLatin1Char('E'))) {
        int k = j + 1;
        if (k < n && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-')))
            ++k;
        // The exponent counts only with a digit behind it: "1.5e3" ends at 5, but "2em" ends at 1,
        // before the e.
        if (k < n && s[k].isDigit()) {
            while (k < n && s[k].isDigit())
                ++k;
            j = k;
        }
    }
    return j;
}

QString QuoteSqlText(const QString &text)
{
    QString t = text;
    // Doubling each quote keeps the text one literal: d'oro becomes 'd''oro'.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

} // namespace zolva::db
