/*
 * Runs one SQL statement on a named connection and turns its column values into program numbers,
 * texts and amounts. Prepare picks the query, Execute binds the values, runs it and stands on the
 * first row, and the getters read a value only while m_onRow is set. Rows come either from a
 * forward-only query, which MoveFirst has to run again, or from a Recordset that holds them all.
 * Close hands a borrowed or new query to the thread's pool if the pool seen at Prepare is still
 * alive, so a later command with the same text can skip the preparation.
 */
#include "db/DynamicCommand.h"

#include "db/DataSource.h"
#include "db/Recordset.h"

#include <QSqlDatabase>
#include <QSqlRecord>

#include <unordered_map>
#include <vector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zolva::db {

// Looks at the stored type, not the content: the text "12" is not integral, while a Bool is and
// converts to 1 or 0.
bool IsIntegralVariant(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool IsRealVariant(const QVariant &v)
{
    return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float;
}

namespace {

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
qint32 saturate32(qint64 v)
{
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace

// Reals, and texts that hold one, are rounded to the nearest whole number with halves away from
// zero, so 2.5 gives 3 and " -2.5 " gives -3. Null, invalid or unreadable input gives 0, and only
// `ok` tells that from a real 0.
qint32 VariantToLong(const QVariant &v, bool *ok)
{
    if (ok)
        *ok = false;
    if (!v.isValid() || v.isNull())
        return 0;
    bool good = false;
    qint64 r = 0;
    if (IsIntegralVariant(v)) {
        r = v.toLongLong(&good);
    } else if (IsRealVariant(v)) {
        const double d = v.toDouble();
        good = std::isfinite(d);
        // The bound keeps llround inside the 64-bit range, where its result is defined; the 32-bit
        // clamp comes at the end.
        r = good ? std::llround(qBound(-9.2e18, d, 9.2e18)) : 0;
    } else {
        const QString s = v.toString().trimmed();
        r = s.toLongLong(&good);
        // Text such as "12.7" or "1e3" fails as a whole number and gets a second reading as a
        // real: 13 and 1000.
        if (!good) {
            const double d = s.toDouble(&good);
            good = good && std::isfinite(d);
            r = good ? std::llround(qBound(-9.2e18, d, 9.2e18)) : 0;
        }
    }
    if (ok)
        *ok = good;
    return good ? saturate32(r) : 0;
}

double VariantToDouble(const QVariant &v, bool *ok)
{
    if (ok)
        *ok = false;
    if (!v.isValid() || v.isNull())
        return 0.0;
    bool good = true;
    double d;
    if (IsIntegralVariant(v))
        d = double(v.toLongLong());
    else if (IsRealVariant(v))
        d = v.toDouble();
    else
        d = v.toString().trimmed().toDouble(&good);
    if (ok)
        *ok = good;
    return good ? d : 0.0;
}

// The type decides the scale: the integer 125000 is already in ten-thousandths and stays 125000
// (12.5), while the real 12.5 or the text "12.5" is multiplied to 125000. Text made of digits
// counts as an amount too, so "3" gives 30000.
qint64 VariantToCurrency(const QVariant &v, bool *ok)
{
    if (ok)
        *ok = false;
    if (!v.isValid() || v.isNull())
        return 0;
    if (IsIntegralVariant(v)) {
        if (ok)
            *ok = true;
        return v.toLongLong();
    }
    bool good = true;
    const double d = IsRealVariant(v) ? v.toDouble() : v.toString().trimmed().toDouble(&good);
    // Below 9.2e14 the product with 10000 stays under the qint64 limit of about 9.22e18; larger
    // amounts fail and give 0.
    good = good && std::isfinite(d) && std::fabs(d) < 9.2e14;
    if (ok)
        *ok = good;
    return good ? std::llround(d * 10000.0) : 0;
}

} // namespace zolva::db

using namespace zolva::db;

// ---- prepared statements kept between commands ----------------------------------

struct CPreparedStatements::Pool {
    // One waiting query with its preparation state. Several can wait under one key, since two
    // commands may have had the same text open at once.
    struct Kept {
        std::unique_ptr<QSqlQuery> query;
        bool prepared = false;
    };
    // Tells this pool from a later one that happens to be allocated at the same address.
    quint64 serial = 0;
    // By connection, statement and whether the query reads forward only.
    std::unordered_map<QString, std::vector<Kept>> idle;

    static QString key(const QString &connection, const QString &sql, bool forwardOnly)
    {
        return connection + QChar(forwardOnly ? u'f' : u's') + QChar(u'\x1f') + sql;
    }
};

namespace {

thread_local CPreparedStatements::Pool *t_pool = nullptr;
thread_local quint64 t_poolSerial = 0;
thread_local quint64 t_prepared = 0;

// After the application object is gone Qt's database registry may be too:
// a query is then left to the end of the process.
void dropQuery(std::unique_ptr<QSqlQuery> &query)
{
    if (SqlAvailable())
        query.reset();
    else
        (void)query.release();
}

} // namespace

CPreparedStatements::CPreparedStatements()
{
    // An inner object finds t_pool set and stays without a pool of its own, so its end leaves the
    // outer one's statements in place.
    if (t_pool)
        return;
    m_pool = std::make_unique<Pool>();
    m_pool->serial = ++t_poolSerial;
    t_pool = m_pool.get();
}

CPreparedStatements::~CPreparedStatements()
{
    if (!m_pool)
        return;
    // Cleared before the queries go, so that no command closing from now on hands its query to the
    // dying pool.
    t_pool = nullptr;
    for (auto &[key, kept] : m_pool->idle)
        for (Pool::Kept &k : kept)
            dropQuery(k.query);
}

quint64 CPreparedStatements::PreparedOnThisThread() { return t_prepared; }

// ---- the command ------------------------------------------------------------------

CDynamicCommand::CDynamicCommand() = default;

CDynamicCommand::~CDynamicCommand()
{
    Close();
}

// Must run while m_connection and m_sql are still set, as they form the pool's key; Close clears
// them afterwards.
void CDynamicCommand::release()
{
    // A statement lent by statements still alive on this thread waits there
    // for its next command, finished.
    if (m_query && m_lender && m_lender == t_pool && m_lenderSerial == t_pool->serial && SqlAvailable()
        && QSqlDatabase::contains(m_connection)) {
        m_query->finish();
        t_pool->idle[CPreparedStatements::Pool::key(m_connection, m_sql, m_query->isForwardOnly())].push_back(
            {std::move(m_query), m_prepared});
    }
    m_lender = nullptr;
    m_lenderSerial = 0;
    // Has nothing left to drop after a hand-back, which emptied m_query.
    dropQuery(m_query);
}

void CDynamicCommand::Close()
{
    release();
    m_kept.reset();
    m_connection.clear();
    m_sql.clear();
    m_params.clear();
    m_columnNames.clear();
    m_columns = 0;
    m_onRow = false;
    m_shapeRead = false;
    m_prepared = false;
    m_rowsRead = false;
    m_firstRowsColumn = 0;
    m_firstRows.clear();
}

bool CDynamicCommand::IsPreparedFor(const QString &connection, const QString &sql) const
{
    // The connection is looked up again each time, because a query outlives the removal of its
    // connection but can no longer run.
    return m_query && m_connection == connection && m_sql == sql && QSqlDatabase::contains(connection);
}

namespace {
quint64 g_statementsWithoutRows = 0;
} // namespace

quint64 StatementsWithoutRowsRun() { return g_statementsWithoutRows; }

bool CDynamicCommand::Prepare(const QString &connection, const QString &sql, QSqlError *error)
{
    if (IsPreparedFor(connection, sql))
        return true;
    Close();
    if (!QSqlDatabase::contains(connection)) {
        if (error)
            *error = MakeDbError(QStringLiteral("The session is not open."));
        return false;
    }
    m_connection = connection;
    m_sql = sql;
    if (t_pool && !m_keepRows) {
        // Only forward-only queries are borrowed; a command that keeps its rows makes its own and
        // never gives it to the pool.
        const auto found = t_pool->idle.find(CPreparedStatements::Pool::key(connection, sql, true));
        if (found != t_pool->idle.end() && !found->second.empty()) {
            m_query = std::move(found->second.back().query);
            m_prepared = found->second.back().prepared;
            found->second.pop_back();
        }
        // Set even when nothing was waiting, so that a newly made query joins the pool at release.
        m_lender = t_pool;
        m_lenderSerial = t_pool->serial;
    }
    if (!m_query) {
        // The false argument stops Qt from opening a closed connection here.
        m_query = std::make_unique<QSqlQuery>(QSqlDatabase::database(connection, false));
        m_query->setForwardOnly(!m_keepRows);
    }
    return true;
}

// m_rowsRead becomes true only after a successful read. After a failure the command stands off the
// rows, and MoveFirst runs the statement again instead of going back to old ones.
bool CDynamicCommand::executeKept(const QVariantList &params, QSqlError *error)
{
    if (!m_kept)
        m_kept = std::make_unique<Recordset>();
    QSqlError e;
    if (!m_kept->OpenOn(QSqlDatabase::database(m_connection, false), m_sql, params, &e)) {
        if (error)
            *error = e;
        return false;
    }
    // No columns means a statement without rows, counted like those in Execute.
    if (m_kept->GetColumnCount() == 0)
        ++g_statementsWithoutRows;
    m_params = params;
    if (!m_shapeRead) {
        readShape();
        m_shapeRead = true;
    }
    m_rowsRead = true;
    m_onRow = !m_kept->IsEOF();
    return true;
}

bool CDynamicCommand::Execute(const QVariantList &params, QSqlError *error)
{
    m_onRow = false;
    m_rowsRead = false;
    m_firstRowsColumn = 0;
    m_firstRows.clear();
    if (!m_query) {
        if (error)
            *error = MakeDbError(QStringLiteral("No statement is prepared."));
        return false;
    }
    if (m_keepRows)
        return executeKept(params, error);
    // Ends the previous run's result but keeps the prepared form for the next values.
    m_query->finish();
    bool ok;
    if (params.isEmpty()) {
        // Without values the text runs as it is: a server-side prepared
        // statement cannot hold every statement (PostgreSQL refuses DDL).
        m_prepared = false;
        ok = m_query->exec(m_sql);
    } else {
        if (!m_prepared) {
            ++t_prepared;
            m_prepared = m_query->prepare(m_sql);
            if (!m_prepared) {
                if (error)
                    *error = m_query->lastError();
                return false;
            }
        }
        for (int i = 0; i < params.size(); ++i)
            m_query->bindValue(i, params[i]);
        ok = m_query->exec();
    }
    // Any statement without rows may have changed what a kept read holds.
    if (!m_query->isSelect())
        ++g_statementsWithoutRows;
    if (!ok) {
        if (error)
            *error = m_query->lastError();
        return false;
    }
    // Remembered only after a successful run, since MoveFirst repeats the run with these values.
    m_params = params;
    // The shape of a statement's rows does not change between runs.
    if (!m_shapeRead) {
        readShape();
        m_shapeRead = true;
    }
    // After exec a query stands before its first row; stepping onto it here settles IsEOF at once.
    if (m_query->isSelect())
        m_onRow = m_query->next();
    return true;
}

void CDynamicCommand::readShape()
{
    m_columnNames.clear();
    if (m_kept) {
        m_columns = m_kept->GetColumnCount();
        for (int i = 1; i <= m_columns; ++i)
            m_columnNames << m_kept->GetColumnName(i);
        return;
    }
    const QSqlRecord rec = m_query->record();
    m_columns = rec.count();
    for (int i = 0; i < m_columns; ++i)
        m_columnNames << rec.fieldName(i);
}

HRESULT CDynamicCommand::MoveNext()
{
    // Once past the end the command stays there, and the query is not stepped again until another
    // move or run finds a row.
    if (!m_onRow || !m_query)
        return DB_S_ENDOFROWSET;
    m_onRow = m_kept ? m_kept->MoveNext() : m_query->next();
    return m_onRow ? S_OK : DB_S_ENDOFROWSET;
}

void CDynamicCommand::MoveToFirstWith(int column, qint32 value)
{
    if (!m_rowsRead) {
        for (MoveFirst(); !IsEOF() && GetLong(column) != value; MoveNext()) {
        }
        return;
    }
    if (m_firstRowsColumn != column) {
        m_firstRows.clear();
        // The loop drives m_onRow itself because GetLong reads a value only while it is set.
        // emplace ignores a value already present, so the column values 7, 9, 7 leave 7 pointing
        // at the first row.
        for (m_onRow = m_kept->MoveFirst(); m_onRow; m_onRow = m_kept->MoveNext())
            m_firstRows.emplace(GetLong(column), m_kept->GetBookmark().row);
        m_firstRowsColumn = column;
    }
    const auto found = m_firstRows.find(value);
    if (found != m_firstRows.end()) {
        m_onRow = m_kept->SetBookmark({found->second});
    } else {
        // Moves the recordset itself past its end too, so that it agrees with m_onRow.
        m_kept->MoveLast();
        m_kept->MoveNext();
        m_onRow = false;
    }
}

HRESULT CDynamicCommand::MoveFirst()
{
    if (!m_query)
        return E_FAIL;
    if (m_rowsRead) {
        m_onRow = m_kept->MoveFirst();
        return m_onRow ? S_OK : DB_S_ENDOFROWSET;
    }
    // The rows were not kept, so the statement runs again and may return other rows than before if
    // the data has changed.
    QSqlError e;
    if (!Execute(m_params, &e))
        return ResultCodeOf(e);
    return m_onRow ? S_OK : DB_S_ENDOFROWSET;
}

QString CDynamicCommand::GetColumnName(int column) const
{
    return column >= 1 && column <= m_columns ? m_columnNames[column - 1] : QString();
}

QVariant CDynamicCommand::GetValue(int column) const
{
    if (!m_onRow || column < 1 || column > m_columns)
        return QVariant();
    // The recordset counts columns from 1, QSqlQuery from 0.
    return m_kept ? m_kept->GetValue(column) : m_query->value(column - 1);
}

bool CDynamicCommand::IsNull(int column) const
{
    if (!m_onRow || column < 1 || column > m_columns)
        return true;
    return m_kept ? m_kept->IsNull(column) : m_query->isNull(column - 1);
}

QString CDynamicCommand::GetString(int column) const
{
    const QVariant v = GetValue(column);
    return v.isNull() ? QString() : v.toString();
}

qint16 CDynamicCommand::GetShort(int column) const
{
    return qint16(VariantToLong(GetValue(column)));
}

qint32 CDynamicCommand::GetLong(int column) const
{
    // Kept rows are read once per section each: their integers in place.
    if (qint64 value = 0; m_kept && m_onRow && column <= m_columns && m_kept->GetInteger(column, value))
        return saturate32(value);
    return VariantToLong(GetValue(column));
}

double CDynamicCommand::GetDouble(int column) const
{
    return VariantToDouble(GetValue(column));
}

COleCurrency CDynamicCommand::GetCurrency(int column) const
{
    // A null column gives an amount of zero; only IsNull tells the two apart.
    return COleCurrency::fromRaw(VariantToCurrency(GetValue(column)));
}
