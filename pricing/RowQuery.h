#pragma once

// One-row reads on a prices or machines session with bound values: the
// first row's values are copied out and the statement is closed at once.
// Where a missing row or a refused statement only means "no value"
// (multipliers, roof rows) the caller reads silently; where it is an error
// the caller shows it.

#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CDBCmdBase;
class CDynamicCommand;

namespace zolva::pricing {

enum class RowOutcome {
    Row,    // `row` holds the first row
    NoRow,  // the statement found nothing
    Failed, // the session is closed or refused the statement (`error`)
};

RowOutcome ReadFirstRow(CDBCmdBase &session, const QString &jetSql, const QVariantList &params, QVariantList &row,
                        QSqlError *error = nullptr);

// Runs the statement on the session into `cmd`, standing on its first row
// (an empty result is no failure); false, with `error`, when the session is
// closed or refuses it.
bool RunRows(CDBCmdBase &session, const QString &jetSql, const QVariantList &params, CDynamicCommand &cmd,
             QSqlError *error = nullptr);

// Every row of a catalogue statement without values, read once for each
// session on its database (the catalogue does not change while it is
// open): for the look-ups a calculation repeats many times. Empty when the
// statement cannot run.
const std::vector<QVariantList> &RowsOncePerSession(CDBCmdBase &session, const QString &jetSql);

// Those rows, and what their readers derived from them (keyed by the
// deriving function), dropped together when the rows are read again.
struct SessionRows {
    std::vector<QVariantList> rows;
    std::map<std::uintptr_t, std::shared_ptr<const void>> derived;
};
SessionRows &SessionRowsOnce(CDBCmdBase &session, const QString &jetSql);

// What `derive` makes of such rows (their keys parsed, an index), made once
// for the rows read: a calculation that walks them many times reads each
// row once.
template <class Derived>
const Derived &DerivedOncePerSession(CDBCmdBase &session, const QString &jetSql,
                                     Derived (*derive)(const std::vector<QVariantList> &))
{
    SessionRows &read = SessionRowsOnce(session, jetSql);
    std::shared_ptr<const void> &kept = read.derived[reinterpret_cast<std::uintptr_t>(derive)];
    if (!kept)
        kept = std::make_shared<const Derived>(derive(read.rows));
    return *static_cast<const Derived *>(kept.get());
}

// The first row of a catalogue statement with its values, read once for
// each session while no statement without rows has run since (a weight
// table's row of the unit's machine, asked by every section at every
// weighing). A failure is not kept.
RowOutcome ReadFirstRowOncePerSession(CDBCmdBase &session, const QString &jetSql, const QVariantList &params,
                                      QVariantList &row);

// Every row of a catalogue statement with its values, read once for each
// session while no statement without rows has run since (a table a
// selection walks for every candidate it weighs). Null when the session is
// closed or refuses the statement; a failure is not kept.
const std::vector<QVariantList> *RowsOncePerSession(CDBCmdBase &session, const QString &jetSql,
                                                    const QVariantList &params);

// Statements ReadFirstRow and RunRows have sent to a database since the program started.
quint64 RowQueriesRun();

inline bool FirstRowSilently(CDBCmdBase &session, const QString &jetSql, const QVariantList &params,
                             QVariantList &row)
{
    return ReadFirstRow(session, jetSql, params, row) == RowOutcome::Row;
}
inline bool FirstRowOncePerSession(CDBCmdBase &session, const QString &jetSql, const QVariantList &params,
                                   QVariantList &row)
{
    return ReadFirstRowOncePerSession(session, jetSql, params, row) == RowOutcome::Row;
}

// Column n (1-based) of such a row, as the bound fields read it; 0 or empty
// outside the row or for a null.
double ColumnAsDouble(const QVariantList &row, int column);
qint64 ColumnAsCurrencyRaw(const QVariantList &row, int column);
int ColumnAsInt(const QVariantList &row, int column);
QString ColumnAsText(const QVariantList &row, int column);

} // namespace zolva::pricing
