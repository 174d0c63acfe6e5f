#include "db/DBCmdBase.h"

#include "db/OleDbErrors.h"

#include <QRegularExpression>
#include <QSqlQuery>

using namespace zolva::db;

CDBCmdBase::~CDBCmdBase()
{
    if (m_nOpenCount > 0)
        --m_nOpenCount;
    ReleaseSession();
}

bool CDBCmdBase::Open(CDataSource &ds)
{
    QSqlError error;
    if (OpenQuietly(ds, &error))
        return true;
    ShowOleDbErrors(error);
    return false;
}

bool CDBCmdBase::OpenQuietly(CDataSource &ds, QSqlError *error)
{
    const QString session = ds.CloneConnection(error);
    if (session.isEmpty())
        return false;
    ReleaseSession();
    m_nTransactionDepth = 0;
    m_session = session;
    m_identity = ds.Identity();
    m_dialect = ds.Dialect();
    m_translated.clear();
    ++m_nOpenCount;
    m_bOpen = true;
    return true;
}

QSqlDatabase CDBCmdBase::Session() const
{
    if (m_session.isEmpty() || !SqlAvailable())
        return QSqlDatabase();
    return QSqlDatabase::database(m_session, false);
}

void CDBCmdBase::ReleaseSession()
{
    m_cmd.Close();
    RemoveConnection(m_session);
    m_session.clear();
}

bool CDBCmdBase::run(const QString &sql, const QVariantList &params, CDynamicCommand &cmd, bool showErrors)
{
    QSqlError error;
    if (!cmd.Prepare(m_session, Translate(sql), &error) || !cmd.Execute(params, &error)) {
        if (showErrors)
            ShowOleDbErrors(error);
        return false;
    }
    return true;
}

bool CDBCmdBase::QueryQuietly(CDynamicCommand &cmd, const QString &sql, const QVariantList &params, QSqlError *error)
{
    QSqlError e;
    const bool ok = IsOpen() && cmd.Prepare(m_session, Translate(sql), &e) && cmd.Execute(params, &e);
    if (!ok && error)
        *error = IsOpen() ? e : MakeDbError(QStringLiteral("The session is not open."));
    return ok;
}

bool CDBCmdBase::OpenQuery(const QString &sql)
{
    return OpenQuery(sql, {});
}

bool CDBCmdBase::OpenQuery(const QString &sql, const QVariantList &params)
{
    if (!IsOpen())
        return false;
    m_cmd.Close();
    return run(sql, params, m_cmd, true);
}

bool CDBCmdBase::Execute(const QString &sql)
{
    return Execute(sql, {});
}

bool CDBCmdBase::Execute(const QString &sql, const QVariantList &params)
{
    if (!IsOpen())
        return false;
    CDynamicCommand cmd;
    return run(sql, params, cmd, true);
}

qint32 CDBCmdBase::InsertGetNewId(const QString &sql, const QString &table, const QString &column)
{
    return InsertGetNewId(sql, {}, table, column);
}

QString CDBCmdBase::Translate(const QString &jetSql) const
{
    const auto known = m_translated.constFind(jetSql);
    if (known != m_translated.cend())
        return *known;
    // Statements with their values written in would fill it: kept bounded.
    if (m_translated.size() >= 4096)
        m_translated.clear();
    return *m_translated.insert(jetSql, zolva::db::TranslateJetSql(jetSql, m_dialect));
}

qint32 CDBCmdBase::InsertGetNewId(const QString &sql, const QVariantList &params, const QString &table,
                                  const QString &column)
{
    CDynamicCommand cmd;
    return InsertGetNewId(cmd, sql, params, table, column);
}

qint32 CDBCmdBase::InsertGetNewId(CDynamicCommand &cmd, const QString &sql, const QVariantList &params, const QString &table,
                                  const QString &column)
{
    Q_UNUSED(table); // the new row names its own id; the table is in the INSERT
    if (!IsOpen())
        return -1;
    const QString quotedColumn = QuoteIdentifier(column, m_dialect);
    auto fail = [&](const QSqlError &error) {
        abortTransaction();
        ShowOleDbErrors(error);
        return -1;
    };
    if (quotedColumn.isEmpty())
        return fail(MakeDbError(QStringLiteral("Invalid id column name \"%1\".").arg(column), QSqlError::StatementError));

    QString text = Translate(sql).trimmed();
    while (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    static const QRegularExpression returning(QStringLiteral("\\bRETURNING\\b"), QRegularExpression::CaseInsensitiveOption);
    const bool useReturning = m_dialect != SqlDialect::Odbc;
    if (useReturning && !returning.match(text).hasMatch())
        text += QStringLiteral(" RETURNING ") + quotedColumn;

    QSqlError error;
    if (!cmd.Prepare(m_session, text, &error) || !cmd.Execute(params, &error))
        return fail(error);
    // ODBC sources (SQL Server style) have no RETURNING: their driver
    // reports the new key of this statement when it can.
    const QVariant id = useReturning ? cmd.GetValue(1) : cmd.LastInsertId();
    // Run to its end: a statement left on its row would hold up the commit.
    if (useReturning)
        cmd.MoveNext();
    if (!id.isValid() || id.isNull())
        return fail(MakeDbError(QStringLiteral("The database gave no new id for column %1.").arg(column),
                                QSqlError::StatementError));
    return VariantToLong(id);
}

CDBCmdBase::Transaction::Transaction(CDBCmdBase &holder)
    : zolva::db::Transaction(holder), m_holder(holder), m_outer(holder.m_pTransaction)
{
    if (isActive())
        m_holder.m_pTransaction = this;
}

CDBCmdBase::Transaction::~Transaction()
{
    rollback();
    if (m_holder.m_pTransaction == this)
        m_holder.m_pTransaction = m_outer;
}

namespace {

QString SavepointName(int depth) { return QStringLiteral("zolva_sp%1").arg(depth); }

bool RunOnSession(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

} // namespace

bool CDBCmdBase::beginTransaction()
{
    QSqlDatabase db = Session();
    if (!db.isOpen())
        return false;
    const bool ok = m_nTransactionDepth > 0 ? RunOnSession(db, QStringLiteral("SAVEPOINT ") + SavepointName(m_nTransactionDepth))
                                           : db.transaction();
    if (ok)
        ++m_nTransactionDepth;
    return ok;
}

bool CDBCmdBase::commitTransaction()
{
    QSqlDatabase db = Session();
    if (!db.isOpen())
        return false;
    const bool ok = m_nTransactionDepth > 1
                        ? RunOnSession(db, QStringLiteral("RELEASE SAVEPOINT ") + SavepointName(m_nTransactionDepth - 1))
                        : db.commit();
    if (ok && m_nTransactionDepth > 0)
        --m_nTransactionDepth;
    return ok;
}

bool CDBCmdBase::rollbackTransaction()
{
    // A command still reading rows would keep SQLite from rolling back.
    m_cmd.Close();
    QSqlDatabase db = Session();
    if (!db.isOpen())
        return false;
    bool ok;
    if (m_nTransactionDepth > 1) {
        const QString name = SavepointName(m_nTransactionDepth - 1);
        ok = RunOnSession(db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + name)
             && RunOnSession(db, QStringLiteral("RELEASE SAVEPOINT ") + name);
    } else {
        ok = db.rollback();
    }
    // Whatever the server answered, this level is over.
    if (m_nTransactionDepth > 0)
        --m_nTransactionDepth;
    return ok;
}

void CDBCmdBase::abortTransaction()
{
    if (m_pTransaction)
        m_pTransaction->rollback();
}

void CloseDatabases(CDBCmdBase &macchine, CDBCmdBase &prezzi, CDBCmdBase &offerte, CDBCmdBase &language,
                    CDBCmdBase &prezzi2)
{
    DataSources().m_dsMacchine.Release();
    macchine.ReleaseSession();
    DataSources().m_dsPrezzi.Release();
    prezzi.ReleaseSession();
    DataSources().m_dsOfferte.Release();
    offerte.ReleaseSession();
    DataSources().m_dsLanguage.Release();
    language.ReleaseSession();
    DataSources().m_dsPrezzi2.Release();
    prezzi2.ReleaseSession();
}
