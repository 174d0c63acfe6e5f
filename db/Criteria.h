#pragma once

// The criteria texts with which the program filters and searches its cached
// tables, e.g. "(IDSEZIONE = 5 AND IDMACCHINA = 0) OR CODICE = 'LAMZN-06'":
//   criteria := term { OR term };  term := factor { AND factor }
//   factor   := NOT factor | "(" criteria ")" | column op value
//             | column IS [NOT] NULL | column [NOT] LIKE 'pattern'
//   op       := = <> != < > <= >=
//   value    := number | 'text' ('' for a quote) | "text" | #date# | NULL | TRUE | FALSE
// Keywords and column names (bare or [bracketed]) compare without regard to
// case, and so do texts, as the Jet engine compares them. A number compares
// with a text column that holds a number, a text with a number column when
// the text is a number. LIKE takes * or % for any run and ? or _ for one
// character. Values from outside are put in with FormatCriteria, which quotes
// them, so a value can never change the shape of the criteria.

#include "platform/Result.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

namespace zolva::db {

class CriteriaExpression {
public:
    CriteriaExpression();
    ~CriteriaExpression();
    CriteriaExpression(const CriteriaExpression &);
    CriteriaExpression &operator=(const CriteriaExpression &);

    // columnOf maps a column name to its 0-based index, -1 when unknown (an
    // unknown column is an error).
    static Result<CriteriaExpression> Parse(const QString &criteria, const std::function<int(const QString &)> &columnOf);

    // True for the empty criteria.
    bool IsEmpty() const { return !m_root; }
    // Whether the row (its cells, indexed by column) satisfies the criteria.
    bool Matches(const QVariant *row) const;
    // The same for a row held elsewhere: read gives the cell of a 0-based
    // column, and only the cells the criteria name are read.
    using CellReader = QVariant (*)(const void *row, int column);
    bool Matches(CellReader read, const void *row) const;

    struct Node;

private:
    std::shared_ptr<const Node> m_root;
};

// A value written as a criteria literal: numbers as they are, texts in
// single quotes with their quotes doubled, a null value as NULL.
QString QuoteCriteriaValue(const QVariant &value);

// The pattern with %1, %2, ... replaced by the quoted values.
QString FormatCriteria(const QString &pattern, const QVariantList &values);

} // namespace zolva::db
