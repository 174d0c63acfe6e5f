#pragma once

// A command with its rows: one statement run on a session, its result read
// column by column (1-based, in select-list order) while it steps forward.
// It stands in for the OLE DB command with a dynamic accessor that the
// sessions and the price query object use.

#include "db/JetSql.h"
#include "db/OleDbErrors.h"
#include "platform/OleCurrency.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <unordered_map>

// Statements without rows (writes, schema changes) the program's commands
// have run since it started: a read kept from before one may be stale.
quint64 StatementsWithoutRowsRun();

namespace zolva::db {
class Recordset;
} // namespace zolva::db

// While one lives, the commands of its thread keep their prepared
// statements when they close, for the next command of the same text on the
// same connection: a unit's load runs the same few statements for each of
// its sections. A statement is finished (no rows pending, no lock held)
// before it waits for its next command; all go when the outermost ends.
class CPreparedStatements {
public:
    CPreparedStatements();
    ~CPreparedStatements();
    CPreparedStatements(const CPreparedStatements &) = delete;
    CPreparedStatements &operator=(const CPreparedStatements &) = delete;

    // Statements prepared anew while one lived on this thread (a reused one
    // is not counted).
    static quint64 PreparedOnThisThread();

    // The statements waiting for their next command.
    struct Pool;

private:
    std::unique_ptr<Pool> m_pool; // null for one inside another
};

class CDynamicCommand {
public:
    CDynamicCommand();
    ~CDynamicCommand();
    CDynamicCommand(const CDynamicCommand &) = delete;
    CDynamicCommand &operator=(const CDynamicCommand &) = delete;

    // Takes the (already translated) statement for the named connection; a
    // command that holds the same text for the same connection keeps its
    // prepared form. The statement is prepared on its first run with values.
    bool Prepare(const QString &connection, const QString &sql, QSqlError *error);
    // Runs the prepared statement with the values bound to its "?" marks, in
    // order, and moves to the first row (an empty result is no failure).
    bool Execute(const QVariantList &params, QSqlError *error);

    bool IsPreparedFor(const QString &connection, const QString &sql) const;
    void Close();

    bool HasRows() const { return m_kept ? m_rowsRead : m_query && m_query->isSelect(); }
    bool IsEOF() const { return !m_onRow; }
    // S_OK on a row, DB_S_ENDOFROWSET after the last one.
    zolva::db::HRESULT MoveNext();
    // Runs the statement again and stands on its first row; a command that
    // keeps its rows stands on the first of the rows its last run read.
    zolva::db::HRESULT MoveFirst();
    // Before Prepare: every run reads all its rows at once and MoveFirst
    // goes back to them (a rowset read from the start again and again).
    // They are held as they were read (an SQLite session's straight from
    // its handle, see zolva::db::Recordset), not row by row through Qt's
    // driver; the statement is done with once they are read.
    void KeepRows() { m_keepRows = true; }
    // Stands on the first row whose `column` reads as `value` (GetLong), as a
    // walk from the first row would stop, or past the last row when none
    // does. With the rows kept, the column is read once for all such moves.
    void MoveToFirstWith(int column, qint32 value);

    int GetColumnCount() const { return m_columns; }
    QString GetColumnName(int column) const;
    // The value of a column of the current row; an invalid QVariant outside
    // the select list or off the rows.
    QVariant GetValue(int column) const;
    bool IsNull(int column) const;
    QString GetString(int column) const;
    qint16 GetShort(int column) const;
    qint32 GetLong(int column) const;
    double GetDouble(int column) const;
    // A currency column (ten-thousandths of the unit, valid status).
    COleCurrency GetCurrency(int column) const;

    QVariant LastInsertId() const { return m_query ? m_query->lastInsertId() : QVariant(); }
    QSqlError LastError() const { return m_query ? m_query->lastError() : QSqlError(); }

private:
    void readShape();
    bool executeKept(const QVariantList &params, QSqlError *error);
    void release();

    std::unique_ptr<QSqlQuery> m_query;
    // The kept rows of a command that keeps them.
    std::unique_ptr<zolva::db::Recordset> m_kept;
    // The statements that lent m_query, and their serial; none for a query of
    // the command's own.
    CPreparedStatements::Pool *m_lender = nullptr;
    quint64 m_lenderSerial = 0;
    QString m_connection;
    QString m_sql;
    QVariantList m_params;
    QStringList m_columnNames;
    int m_columns = 0;
    bool m_onRow = false;
    bool m_shapeRead = false;
    bool m_prepared = false;
    bool m_keepRows = false;
    bool m_rowsRead = false;
    // Of the kept rows: the first row of each value of one column.
    int m_firstRowsColumn = 0;
    std::unordered_map<qint32, int> m_firstRows;
};

namespace zolva::db {

// What kind of number a database value holds.
bool IsIntegralVariant(const QVariant &v);
bool IsRealVariant(const QVariant &v);
inline bool IsNumberVariant(const QVariant &v) { return IsIntegralVariant(v) || IsRealVariant(v); }

// Database values to program values, the same way for every reader.
qint32 VariantToLong(const QVariant &v, bool *ok = nullptr);
double VariantToDouble(const QVariant &v, bool *ok = nullptr);
// Currency columns hold ten-thousandths as integers; a decimal or real value
// (an exact decimal column, or a computed one) is read as an amount.
qint64 VariantToCurrency(const QVariant &v, bool *ok = nullptr);

} // namespace zolva::db
