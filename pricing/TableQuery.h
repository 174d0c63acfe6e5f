#pragma once

// The table lookups of the formula language (PRTABLE and PRICESEZIONE) name
// a table of the prices database and a condition, both taken from formula
// text that the catalogue holds. Neither is ever spliced into SQL: the
// table must be one the database lists, the condition is read into a small
// accepted grammar whose columns must be the table's own, and its literals
// are bound to "?" marks.
//
//   condition := expr
//   expr      := term { OR term };   term := factor { AND factor }
//   factor    := NOT factor | "(" expr ")" | column op literal
//   column    := name | [name]       (a column of the table, any case)
//   op        := = | <> | != | < | > | <= | >=
//   literal   := [-|+] number | 'text' ('' stands for one quote)
//
// Keywords compare without regard to case. A PRICESEZIONE condition may
// start with WHERE (it then replaces the machine test) or with AND (it is
// appended to the machine test). Anything else is refused with a message
// that names the fault; no statement runs then.
//
// One query per evaluator is kept (CTableQueryCache): its statement, its
// bound values, the database it ran on and the values of its first row.
// The statement itself is closed as soon as the row is read.

#include "platform/OleCurrency.h"
#include "platform/Result.h"
#include "model/FormulaEvaluator.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class CDBCmdBase;

namespace zolva::pricing {

// A statement with "?" marks and the values bound to them, in order.
struct TableStatement {
    QString sql;
    QVariantList params;
    bool operator==(const TableStatement &) const = default;
};

// Limits of the accepted grammar (characters; nesting of NOT and brackets).
inline constexpr int kMaxConditionLength = 4096;
inline constexpr int kMaxConditionDepth = 64;

// The condition as SQL over the given columns (spelled as the database
// spells them). leadingAnd: the text may begin with AND, which is kept in
// the result; an empty text is then accepted and gives an empty result.
Result<TableStatement> ParseTableCondition(const QString &text, const QStringList &columns, bool leadingAnd);

// The tables and columns a prices session lists, read once per database.
class TableSchema {
public:
    // The table as the database spells it (names compare without regard to
    // case and exactly as written otherwise: no blank is trimmed).
    static Result<QString> ResolveTable(CDBCmdBase &session, const QString &name);
    // The table's columns in table order; empty for a table the session
    // does not list.
    static QStringList Columns(CDBCmdBase &session, const QString &table);
    // Forgets what was read (a database replaced under the same name).
    static void Clear();
};

// "SELECT * FROM [table] WHERE condition" of PRTABLE.
Result<TableStatement> BuildPrTableStatement(CDBCmdBase &session, const QString &table, const QString &condition);
// PRICESEZIONE: a condition holding "WHERE" stands for the whole filter
// ("SELECT * FROM [table] WHERE ..."); otherwise the machine test comes
// first and the condition, empty or beginning with AND, follows it.
Result<TableStatement> BuildPriceSezioneStatement(CDBCmdBase &session, const QString &table, const QString &condition,
                                                  int realMachineId);

// The one-query cache of an evaluator. It also keeps the statement last
// built and the formula text it came from, so a repeated lookup skips the
// checks of its table and condition.
class CTableQueryCache : public CFormulaQueryCache {
public:
    // The formula text of a lookup and the session it was checked on.
    struct Source {
        QString function, table, condition, session;
        int machine = 0;
        bool operator==(const Source &) const = default;
    };
    Source m_builtFrom;
    TableStatement m_built;
    bool m_bBuilt = false;

    TableStatement m_statement;
    QString m_database; // identity of the session it ran on
    QVariantList m_row;
    bool m_bValid = false;

    // The row's column (1-based) as the program's bound fields read it:
    // currency in ten-thousandths, text; 0 or empty outside the row.
    COleCurrency Currency(int column) const;
    double CurrencyColumn(int column) const;
    QString TextColumn(int column) const;
};

// Where a lookup stands after RunCachedQuery.
enum class QueryOutcome {
    Row,     // the cache holds the statement's first row
    NoRow,   // the statement found nothing
    Failed,  // the database refused it (its errors have been shown)
};

// Runs the statement on the prices session CPrezzi would use with this
// second-database flag, unless the evaluator's cache already holds it for
// that session. Only a statement with a row replaces the cache; the
// evaluator's m_strLastQuery then names it.
QueryOutcome RunCachedQuery(CFormulaEvaluator &evaluator, const TableStatement &statement, bool second);

// The cache of the evaluator, created on first use.
CTableQueryCache &QueryCacheOf(CFormulaEvaluator &evaluator);

} // namespace zolva::pricing
