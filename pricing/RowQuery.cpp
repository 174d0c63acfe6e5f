/*
 * Runs translated statements on a session and hands their rows out as copied value lists, so
 * nothing depends on an open cursor afterwards. The reads all go through RunRows, which checks the
 * session, counts the statement, prepares and executes it. Three of the readers keep their results
 * in static maps: one rereads when the session name changes, the other two go through
 * KeptSinceLastWrite.
 */
#include "pricing/RowQuery.h"

#include "platform/AppState.h"
#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "db/KeptReads.h"
#include "db/OleDbErrors.h"

#include <map>

namespace zolva::pricing {

namespace {

// In place: the walks over whole tables read every cell of every row.
const QVariant &cell(const QVariantList &row, int column)
{
    static const QVariant none;
    // Column 1 is element 0. In a row of three values, columns 0 and 4 both give the shared null
    // value, which is static so that the returned reference stays valid.
    return column >= 1 && column <= row.size() ? row.at(column - 1) : none;
}

} // namespace

quint64 RowQueriesRun() { return AppState().m_nRowQueriesRun; }

SessionRows &SessionRowsOnce(CDBCmdBase &session, const QString &jetSql)
{
    struct Read {
        QString session;
        SessionRows kept;
    };
    static std::map<QString, Read> reads;
    Read &read = reads[jetSql];
    // There is one entry per statement text, so two sessions taking turns on the same text reread
    // it each time. The name is stored before the read: a refused statement leaves an empty list
    // and is not tried again for that session.
    if (read.session != session.SessionName()) {
        read.session = session.SessionName();
        read.kept.rows.clear();
        read.kept.derived.clear();
        CDynamicCommand cmd;
        if (RunRows(session, jetSql, {}, cmd))
            for (; !cmd.IsEOF(); cmd.MoveNext()) {
                QVariantList row;
                row.reserve(cmd.GetColumnCount());
                for (int c = 1; c <= cmd.GetColumnCount(); ++c)
                    row.append(cmd.GetValue(c));
                read.kept.rows.push_back(std::move(row));
            }
    }
    return read.kept;
}

const std::vector<QVariantList> &RowsOncePerSession(CDBCmdBase &session, const QString &jetSql)
{
    return SessionRowsOnce(session, jetSql).rows;
}

const std::vector<QVariantList> *RowsOncePerSession(CDBCmdBase &session, const QString &jetSql,
                                                    const QVariantList &params)
{
    static std::map<QString, std::vector<QVariantList>> reads;
    static quint64 writes = 0;
    std::map<QString, std::vector<QVariantList>> &kept = zolva::db::KeptSinceLastWrite(reads, writes, 4096);
    QString key = zolva::db::StatementKey(session, jetSql, params);
    if (const auto at = kept.find(key); at != kept.end())
        return &at->second;
    CDynamicCommand cmd;
    if (!RunRows(session, jetSql, params, cmd))
        return nullptr;
    std::vector<QVariantList> rows;
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        QVariantList row;
        row.reserve(cmd.GetColumnCount());
        for (int c = 1; c <= cmd.GetColumnCount(); ++c)
            row.append(cmd.GetValue(c));
        rows.push_back(std::move(row));
    }
    // The pointer leads into the map's own node, which stays in place while other entries are
    // added. It is good only until the map is emptied.
    return &kept.emplace(std::move(key), std::move(rows)).first->second;
}

RowOutcome ReadFirstRowOncePerSession(CDBCmdBase &session, const QString &jetSql, const QVariantList &params,
                                      QVariantList &row)
{
    struct Kept {
        RowOutcome outcome;
        QVariantList row;
    };
    static std::map<QString, Kept> reads;
    static quint64 writes = 0;
    std::map<QString, Kept> &kept = zolva::db::KeptSinceLastWrite(reads, writes, 4096);
    QString key = zolva::db::StatementKey(session, jetSql, params);
    if (const auto at = kept.find(key); at != kept.end()) {
        row = at->second.row;
        return at->second.outcome;
    }
    const RowOutcome outcome = ReadFirstRow(session, jetSql, params, row);
    // A statement that found nothing is kept as well, so a known miss costs no second query.
    if (outcome != RowOutcome::Failed)
        kept.emplace(std::move(key), Kept{outcome, row});
    return outcome;
}

bool RunRows(CDBCmdBase &session, const QString &jetSql, const QVariantList &params, CDynamicCommand &cmd,
             QSqlError *error)
{
    QSqlError failure;
    if (!session.IsOpen()) {
        failure = zolva::db::MakeDbError(QStringLiteral("The database is not open."));
    } else {
        // Counted before Prepare, so a refused statement counts too, while a closed session does
        // not.
        ++AppState().m_nRowQueriesRun;
        if (cmd.Prepare(session.SessionName(), session.Translate(jetSql), &failure) && cmd.Execute(params, &failure))
            return true;
    }
    if (error)
        *error = failure;
    return false;
}

RowOutcome ReadFirstRow(CDBCmdBase &session, const QString &jetSql, const QVariantList &params, QVariantList &row,
                        QSqlError *error)
{
    // Cleared first, so that after a failure or an empty result the caller never sees values from
    // an earlier read.
    row.clear();
    CDynamicCommand cmd;
    if (!RunRows(session, jetSql, params, cmd, error))
        return RowOutcome::Failed;
    if (cmd.IsEOF())
        return RowOutcome::NoRow;
    row.reserve(cmd.GetColumnCount());
    for (int c = 1; c <= cmd.GetColumnCount(); ++c)
        row.append(cmd.GetValue(c));
    return RowOutcome::Row;
}

double ColumnAsDouble(const QVariantList &row, int column) { return zolva::db::VariantToDouble(cell(row, column)); }

qint64 ColumnAsCurrencyRaw(const QVariantList &row, int column)
{
    return zolva::db::VariantToCurrency(cell(row, column));
}

int ColumnAsInt(const QVariantList &row, int column) { return zolva::db::VariantToLong(cell(row, column)); }

QString ColumnAsText(const QVariantList &row, int column)
{
    const QVariant &v = cell(row, column);
    return v.isNull() ? QString() : v.toString();
}

} // namespace zolva::pricing
