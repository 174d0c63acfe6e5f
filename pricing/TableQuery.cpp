/*
 * Turns a table name and a condition from formula text into a statement with bound values, runs it
 * and keeps its first row for the evaluator. Names are checked against a schema cache filled from
 * the open session. A recursive-descent parser then rebuilds the condition from the database's own
 * column spellings and a fixed set of operators and keywords, adding each literal to the parameter
 * list as it writes its mark, so marks and values stay in step. The builders put the table and
 * filter around that result. Running a statement replaces the evaluator's cached row only on
 * success, and the column readers work on that row.
 */
#include "pricing/TableQuery.h"

#include "db/DBCmdBase.h"
#include "platform/Helpers.h"
#include "db/OleDbErrors.h"
#include "db/Prezzi.h"
#include "platform/OleCurrency.h"
#include "pricing/RowQuery.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

#include <cmath>

namespace zolva::pricing {

namespace {

// Where and Bad are accepted by no grammar rule, so either one ends the parse with a message.
enum class Tok { End, Name, Number, Text, Op, Open, Close, And, Or, Not, Where, Bad };

// The parser's single token of lookahead. For a quoted text, text keeps the raw spelling with its
// quotes for messages, while value holds the unquoted content that is bound.
struct Token {
    Tok kind = Tok::End;
    QString text; // a name as written, an operator, a text's value
    QVariant value;
    int at = 0;   // 0-based start in the condition
};

// Each rule starts with its first token already in m_tok and leaves the first token it did not use
// there. A rule that returns false has already set m_error. The text and the column list are held
// by reference and must outlive the parser.
class ConditionParser {
public:
    ConditionParser(const QString &text, const QStringList &columns) : m_text(text), m_columns(columns) { next(); }

    Result<TableStatement> run(bool leadingAnd)
    {
        TableStatement out;
        if (leadingAnd) {
            // Only this form accepts an empty condition; the empty statement tells the caller that
            // there is nothing to append.
            if (m_tok.kind == Tok::End)
                return out;
            if (m_tok.kind != Tok::And)
                return fail(QStringLiteral("the condition must begin with AND"));
            next();
            out.sql = QStringLiteral("AND ");
        }
        if (m_tok.kind == Tok::End)
            return fail(QStringLiteral("the condition is empty"));
        if (!expr(out))
            return m_error;
        // The rules stop at the first token they cannot use, so leftovers must be refused here: in
        // A=1 B=2 the parse ends at B, and a surplus closing bracket is caught the same way.
        if (m_tok.kind != Tok::End)
            return fail(QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
        return out;
    }

private:
    // Stores the error for rules that return bool and also returns it for direct use in run. The
    // position is that of the current token, counted from 1, so it must be called before moving
    // on.
    Error fail(const QString &why)
    {
        m_error = Error::literal(QStringLiteral("%1 at character %2").arg(why).arg(m_tok.at + 1));
        return m_error;
    }

    // OR is the outermost level and AND the one below, which is also how SQL binds them, so the
    // text written out keeps the grouping parsed here.
    bool expr(TableStatement &out)
    {
        if (!term(out))
            return false;
        while (m_tok.kind == Tok::Or) {
            next();
            out.sql += QStringLiteral(" OR ");
            if (!term(out))
                return false;
        }
        return true;
    }

    bool term(TableStatement &out)
    {
        if (!factor(out))
            return false;
        while (m_tok.kind == Tok::And) {
            next();
            out.sql += QStringLiteral(" AND ");
            if (!factor(out))
                return false;
        }
        return true;
    }

    bool factor(TableStatement &out)
    {
        // Bounds the recursion, since NOT and brackets call back into this rule. The comparison
        // itself takes a level as well: 63 brackets around one comparison reach 64 and pass, 64
        // brackets are refused. The early return leaves the count raised, which does no harm
        // because a failure ends the whole parse.
        if (++m_depth > kMaxConditionDepth) {
            fail(QStringLiteral("the condition is nested too deeply"));
            return false;
        }
        bool ok = false;
        switch (m_tok.kind) {
        case Tok::Not:
            next();
            out.sql += QStringLiteral("NOT ");
            ok = factor(out);
            break;
        case Tok::Open:
            next();
            out.sql += QLatin1Char('(');
            ok = expr(out);
            if (ok && m_tok.kind != Tok::Close) {
                fail(QStringLiteral("\")\" expected"));
                ok = false;
            } else if (ok) {
                next();
                out.sql += QLatin1Char(')');
            }
            break;
        case Tok::Name:
            ok = comparison(out);
            break;
        default:
            fail(m_tok.kind == Tok::End ? QStringLiteral("the condition ends too early")
                                        : QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
            break;
        }
        --m_depth;
        return ok;
    }

    bool comparison(TableStatement &out)
    {
        // A copy, because next() overwrites m_tok and the name is still needed for the message
        // below.
        const Token column = m_tok;
        QString spelled;
        for (const QString &c : m_columns) {
            if (c.compare(column.text, Qt::CaseInsensitive) == 0) {
                // The database's spelling goes into the SQL, not the formula's.
                spelled = c;
                break;
            }
        }
        if (spelled.isEmpty()) {
            fail(QStringLiteral("no column \"%1\"").arg(column.text));
            return false;
        }
        next();
        if (m_tok.kind != Tok::Op) {
            fail(QStringLiteral("comparison expected after \"%1\"").arg(column.text));
            return false;
        }
        // Both spellings of not equal leave as one SQL operator.
        const QString op = m_tok.text == QLatin1String("!=") ? QStringLiteral("<>") : m_tok.text;
        next();
        if (m_tok.kind != Tok::Number && m_tok.kind != Tok::Text) {
            fail(m_tok.kind == Tok::End ? QStringLiteral("the condition ends too early")
                                        : QStringLiteral("a number or a quoted text expected"));
            return false;
        }
        // With a column Price, the text price >= 10 becomes [Price] >= ? and 10 joins the
        // parameters. The mark and its value must be added together, since binding goes by
        // position.
        out.sql += QLatin1Char('[') + spelled + QStringLiteral("] ") + op + QStringLiteral(" ?");
        out.params.append(m_tok.value);
        next();
        return true;
    }

    static bool isNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
    static bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

    void next()
    {
        const int n = int(m_text.size());
        while (m_pos < n && m_text.at(m_pos).isSpace())
            ++m_pos;
        // The fresh token has kind End, so returning at the end of the text needs no further step.
        m_tok = Token{};
        m_tok.at = m_pos;
        if (m_pos >= n)
            return;
        const QChar c = m_text.at(m_pos);
        if (isNameStart(c)) {
            int end = m_pos + 1;
            while (end < n && isNameChar(m_text.at(end)))
                ++end;
            m_tok.text = m_text.mid(m_pos, end - m_pos);
            m_pos = end;
            m_tok.kind = keyword(m_tok.text);
            return;
        }
        if (c == QLatin1Char('[')) {
            // The first closing bracket ends the name, and blanks inside are kept. A bracketed
            // name skips the keyword test, so a column called Or can be written as [Or].
            const int close = m_text.indexOf(QLatin1Char(']'), m_pos + 1);
            if (close < 0) {
                bad(n);
                return;
            }
            m_tok.text = m_text.mid(m_pos + 1, close - m_pos - 1);
            m_tok.kind = Tok::Name;
            m_pos = close + 1;
            return;
        }
        if (c == QLatin1Char('\'')) {
            QString value;
            int i = m_pos + 1;
            for (;;) {
                if (i >= n) {
                    bad(n);
                    return;
                }
                if (m_text.at(i) == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one and do not end the text: 'D''A' gives D'A.
                    // A quote followed by anything else closes it.
                    if (i + 1 < n && m_text.at(i + 1) == QLatin1Char('\'')) {
                        value += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    break;
                }
                value += m_text.at(i++);
            }
            m_tok.kind = Tok::Text;
            m_tok.text = m_text.mid(m_pos, i + 1 - m_pos);
            m_tok.value = value;
            m_pos = i + 1;
            return;
        }
        // The grammar has no arithmetic, so a sign can only open a number: A=-5 reads as name,
        // operator, number.
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')) {
            number();
            return;
        }
        // The two-character operators must come first; otherwise <= would be read as < and the =
        // left over would be refused.
        static const QString ops[] = {QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("<="),
                                      QStringLiteral(">="), QStringLiteral("="),  QStringLiteral("<"),
                                      QStringLiteral(">")};
        for (const QString &op : ops) {
            if (QStringView(m_text).mid(m_pos).startsWith(op)) {
                m_tok.kind = Tok::Op;
                m_tok.text = op;
                m_pos += int(op.size());
                return;
            }
        }
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            m_tok.kind = c == QLatin1Char('(') ? Tok::Open : Tok::Close;
            m_tok.text = c;
            ++m_pos;
            return;
        }
        m_tok.kind = Tok::Bad;
        m_tok.text = c;
        ++m_pos;
    }

    // [sign] digits [. digits] [e [sign] digits]; a sign only before a number.
    void number()
    {
        const int n = int(m_text.size());
        int i = m_pos;
        if (m_text.at(i) == QLatin1Char('-') || m_text.at(i) == QLatin1Char('+'))
            ++i;
        const int digitsFrom = i;
        while (i < n && m_text.at(i).isDigit())
            ++i;
        // Decides the bound type: digits alone are bound as a 64-bit integer, while a point or an
        // exponent makes the value a double.
        bool whole = true;
        if (i < n && m_text.at(i) == QLatin1Char('.')) {
            whole = false;
            ++i;
            while (i < n && m_text.at(i).isDigit())
                ++i;
        }
        // Refuses a lone sign or point, while .5 and 5. both hold a digit and pass.
        const bool anyDigit = [&] {
            for (int k = digitsFrom; k < i; ++k)
                if (m_text.at(k).isDigit())
                    return true;
            return false;
        }();
        if (!anyDigit) {
            m_tok.kind = Tok::Bad;
            m_tok.text = m_text.mid(m_pos, qMax(1, i - m_pos));
            m_pos = qMax(m_pos + 1, i);
            return;
        }
        // The exponent is taken only when a digit follows it. In 1e the letter is left unread, and
        // the next test then refuses the whole as no number.
        if (i < n && (m_text.at(i) == QLatin1Char('e') || m_text.at(i) == QLatin1Char('E'))) {
            int j = i + 1;
            if (j < n && (m_text.at(j) == QLatin1Char('-') || m_text.at(j) == QLatin1Char('+')))
                ++j;
            if (j < n && m_text.at(j).isDigit()) {
                whole = false;
                while (j < n && m_text.at(j).isDigit())
                    ++j;
                i = j;
            }
        }
        if (i < n && isNameChar(m_text.at(i))) { // 12AB is no number
            m_tok.kind = Tok::Bad;
            m_tok.text = m_text.mid(m_pos, i + 1 - m_pos);
            m_pos = i + 1;
            return;
        }
        const QString literal = m_text.mid(m_pos, i - m_pos);
        bool ok = false;
        QVariant value;
        if (whole) {
            const qlonglong v = literal.toLongLong(&ok);
            if (ok)
                value = v;
        }
        // Reached by fractions and exponents, and also by whole numbers too large for 64 bits:
        // 9223372036854775808 is bound as a double. A value beyond the range of a double, such as
        // 1e999, becomes a Bad token.
        if (!ok) {
            const double d = literal.toDouble(&ok);
            ok = ok && std::isfinite(d);
            value = d;
        }
        m_tok.kind = ok ? Tok::Number : Tok::Bad;
        m_tok.text = literal;
        m_tok.value = value;
        m_pos = i;
    }

    // For an opening bracket or quote that is never closed. The message shows just that character,
    // and moving to the end keeps the rest from being read as further tokens.
    void bad(int end)
    {
        m_tok.kind = Tok::Bad;
        m_tok.text = m_text.mid(m_pos, 1);
        m_pos = end;
    }

    static Tok keyword(const QString &word)
    {
        if (word.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0)
            return Tok::And;
        if (word.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0)
            return Tok::Or;
        if (word.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0)
            return Tok::Not;
        if (word.compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0)
            return Tok::Where;
        return Tok::Name;
    }

    const QString &m_text;
    const QStringList &m_columns;
    int m_pos = 0;
    int m_depth = 0;
    Token m_tok;
    Error m_error;
};

// The table names are read in one go, the columns of a table only when first asked for.
struct SchemaEntry {
    QString session;                       // the open session it was read on
    QHash<QString, QString> tables;        // folded name -> spelling
    QHash<QString, QStringList> columns;   // spelling -> columns
};

// One map shared by all evaluators, with no lock around it.
QHash<QString, SchemaEntry> &schemas()
{
    static QHash<QString, SchemaEntry> cache;
    return cache;
}

// The key joins identity and session name, so another database opened under the same name gets its
// own entry. Null means that the session is closed. The pointer leads into the hash, so it must
// not be kept across another call or a Clear.
SchemaEntry *schemaOf(CDBCmdBase &session)
{
    if (!session.IsOpen())
        return nullptr;
    const QString key = session.Identity() + QLatin1Char('\n') + session.SessionName();
    auto &cache = schemas();
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Sessions closed since are forgotten: a database opened anew is read
        // again, and the cache holds no more than the open sessions.
        cache.removeIf([](const auto &e) { return !QSqlDatabase::contains(e.value().session); });
        SchemaEntry entry;
        entry.session = session.SessionName();
        const QSqlDatabase db = session.Session();
        // Asks for ordinary tables only; a name that is not in this list cannot be used in a
        // formula.
        for (const QString &t : db.tables(QSql::Tables))
            entry.tables.insert(t.toCaseFolded(), t);
        it = cache.insert(key, entry);
    }
    return &it.value();
}

// A table name cannot be bound to a mark, so it stands in the text itself. Pass only a name that
// came back from ResolveTable.
QString tableList(const QString &table) { return QStringLiteral("SELECT * FROM [%1]").arg(table); }

} // namespace

Result<TableStatement> ParseTableCondition(const QString &text, const QStringList &columns, bool leadingAnd)
{
    // Checked before any parsing, so an oversized text costs no work.
    if (text.size() > kMaxConditionLength)
        return Error::literal(QStringLiteral("the condition is longer than %1 characters").arg(kMaxConditionLength));
    ConditionParser parser(text, columns);
    return parser.run(leadingAnd);
}

Result<QString> TableSchema::ResolveTable(CDBCmdBase &session, const QString &name)
{
    SchemaEntry *schema = schemaOf(session);
    if (!schema)
        return Error::literal(QStringLiteral("the prices database is not open"));
    const auto it = schema->tables.constFind(name.toCaseFolded());
    if (it == schema->tables.constEnd())
        return Error::literal(QStringLiteral("no table \"%1\" in the prices database").arg(name));
    return it.value();
}

QStringList TableSchema::Columns(CDBCmdBase &session, const QString &table)
{
    SchemaEntry *schema = schemaOf(session);
    if (!schema || !schema->tables.contains(table.toCaseFolded()))
        return {};
    // Entries are kept under the spelling passed in, so callers should hand over the resolved
    // name; another casing would be read and stored a second time.
    auto it = schema->columns.find(table);
    if (it == schema->columns.end()) {
        QStringList names;
        const QSqlRecord record = session.Session().record(table);
        for (int i = 0; i < record.count(); ++i)
            names.append(record.fieldName(i));
        it = schema->columns.insert(table, names);
    }
    return it.value();
}

void TableSchema::Clear() { schemas().clear(); }

Result<TableStatement> BuildPrTableStatement(CDBCmdBase &session, const QString &table, const QString &condition)
{
    const Result<QString> resolved = TableSchema::ResolveTable(session, table);
    if (!resolved)
        return resolved.error();
    // An empty condition is refused here, so PRTABLE does not run without a filter.
    Result<TableStatement> where = ParseTableCondition(condition, TableSchema::Columns(session, *resolved), false);
    if (!where)
        return where.error();
    where->sql = tableList(*resolved) + QStringLiteral(" WHERE ") + where->sql;
    return where;
}

Result<TableStatement> BuildPriceSezioneStatement(CDBCmdBase &session, const QString &table, const QString &condition,
                                                  int realMachineId)
{
    const Result<QString> resolved = TableSchema::ResolveTable(session, table);
    if (!resolved)
        return resolved.error();
    const QStringList columns = TableSchema::Columns(session, *resolved);

    // The text decides the form as it always did: a WHERE anywhere in it.
    if (condition.contains(QLatin1String("WHERE"))) {
        const QString trimmed = condition.trimmed();
        // The word must end after its five letters: WHERE( and WHERE[ pass, a longer word such as
        // WHEREABOUTS does not. WHERE alone passes here and is then refused by the parser as
        // empty.
        const bool leads = trimmed.startsWith(QLatin1String("WHERE"), Qt::CaseInsensitive)
                           && (trimmed.size() == 5 || !trimmed.at(5).isLetterOrNumber());
        if (!leads)
            return Error::literal(QStringLiteral("WHERE must begin the condition"));
        // Positions in messages count from the character after WHERE, since only that part is
        // parsed.
        Result<TableStatement> where = ParseTableCondition(trimmed.mid(5), columns, false);
        if (!where)
            return where.error();
        where->sql = tableList(*resolved) + QStringLiteral(" WHERE ") + where->sql;
        return where;
    }

    QString machine;
    for (const QString &c : columns) {
        if (c.compare(QLatin1String("IDMACCHINA"), Qt::CaseInsensitive) == 0)
            machine = c;
    }
    if (machine.isEmpty())
        return Error::literal(QStringLiteral("no column \"IDMACCHINA\" in table \"%1\"").arg(*resolved));
    // Parsed before the statement is put together, so a faulty condition gives an error and no
    // half-built SQL.
    Result<TableStatement> rest = ParseTableCondition(condition, columns, true);
    if (!rest)
        return rest.error();
    TableStatement out;
    out.sql = tableList(*resolved) + QStringLiteral(" WHERE [%1] = ?").arg(machine);
    // The machine's mark stands first in the text, so its value must be first in the list. For
    // machine 7 and AND size = 3, the filter is [IDMACCHINA] = ? AND [Size] = ? with the values 7
    // and 3.
    out.params.append(realMachineId);
    if (!rest->sql.isEmpty())
        out.sql += QLatin1Char(' ') + rest->sql;
    // Appending a list to a list adds its values one by one, which gives each remaining mark its
    // own value.
    out.params.append(rest->params);
    return out;
}

COleCurrency CTableQueryCache::Currency(int column) const
{
    // Gives zero until a row has been read.
    return COleCurrency::fromRaw(m_bValid ? ColumnAsCurrencyRaw(m_row, column) : 0);
}

double CTableQueryCache::CurrencyColumn(int column) const { return CurrencyToDouble(Currency(column)); }

QString CTableQueryCache::TextColumn(int column) const
{
    return m_bValid ? ColumnAsText(m_row, column) : QString();
}

CTableQueryCache &QueryCacheOf(CFormulaEvaluator &evaluator)
{
    // An evaluator without a cache, or with one of another type, gets a new one and loses what it
    // held. The reference stays good as long as the evaluator keeps this cache.
    auto *cache = dynamic_cast<CTableQueryCache *>(evaluator.m_query.get());
    if (!cache) {
        auto fresh = std::make_unique<CTableQueryCache>();
        cache = fresh.get();
        evaluator.m_query = std::move(fresh);
    }
    return *cache;
}

// The flag must be the one the statement was built with, because its table and columns were
// checked against that session only.
QueryOutcome RunCachedQuery(CFormulaEvaluator &evaluator, const TableStatement &statement, bool second)
{
    CDBCmdBase *session = CPrezzi::SessionFor(second);
    if (!session || !session->IsOpen()) {
        ShowOleDbErrors(zolva::db::MakeDbError(QStringLiteral("The prices database is not open.")));
        return QueryOutcome::Failed;
    }
    CTableQueryCache &cache = QueryCacheOf(evaluator);
    // Text, bound values and database must all match. A hit does not go back to the database, so a
    // row changed there since is not seen while the same statement repeats.
    if (cache.m_bValid && cache.m_statement == statement && cache.m_database == session->Identity())
        return QueryOutcome::Row;

    QVariantList row;
    QSqlError error;
    switch (ReadFirstRow(*session, statement.sql, statement.params, row, &error)) {
    case RowOutcome::Failed:
        ShowOleDbErrors(error);
        return QueryOutcome::Failed;
    case RowOutcome::NoRow:
        // Both early returns leave the earlier statement and row together in the cache. Repeating
        // that earlier statement is still a hit, but the caller must check the outcome before
        // reading columns.
        return QueryOutcome::NoRow;
    case RowOutcome::Row:
        break;
    }
    // The statement, database and row are replaced together and only after a successful read, so
    // the row always belongs to the statement stored beside it.
    cache.m_statement = statement;
    cache.m_database = session->Identity();
    cache.m_row = std::move(row);
    cache.m_bValid = true;
    evaluator.m_strLastQuery = statement.sql;
    return QueryOutcome::Row;
}

} // namespace zolva::pricing
