/*
 * Runs price queries on one of two sessions and keeps the last query's translation for the next
 * call. Open picks the session through SessionFor, translates the text if needed, then prepares
 * and executes it on m_cmd.
 */
#include "db/Prezzi.h"

#include "db/DatabaseHolders.h"
#include "db/OleDbErrors.h"

namespace {
// The pointer is kept and read again at each SessionFor call, so the flag must outlive its use
// here.
const bool *g_pSecondPriceList = nullptr;
} // namespace

void CPrezzi::SetSecondPriceListFlag(const bool *flag)
{
    g_pSecondPriceList = flag;
}

CDBCmdBase *CPrezzi::SessionFor(bool second)
{
    CDatabaseHolders *db = ActiveDatabases();
    if (!db)
        return nullptr;
    const bool secondList = g_pSecondPriceList && *g_pSecondPriceList;
    return secondList && second ? &db->m_dbPrezzi2 : &db->m_dbPrezzi;
}

bool CPrezzi::Open(const QString &sql, bool second)
{
    return Open(sql, {}, second);
}

bool CPrezzi::Open(const QString &sql, const QVariantList &params, bool second)
{
    CDBCmdBase *session = SessionFor(second);
    QSqlError error;
    if (!session || !session->IsOpen()) {
        m_cmd.Close();
        ShowOleDbErrors(zolva::db::MakeDbError(QStringLiteral("The prices database is not open.")));
        return false;
    }
    // Translating is the costly part of a repeated lookup: keep it with the
    // prepared statement.
    if (sql != m_lastSql || session->SessionName() != m_lastSession) {
        m_translated = session->Translate(sql);
        m_lastSql = sql;
        m_lastSession = session->SessionName();
    }
    if (!m_cmd.Prepare(m_lastSession, m_translated, &error) || !m_cmd.Execute(params, &error)) {
        // Forgetting the text makes a retry of the same query translate it afresh.
        m_lastSql.clear();
        m_cmd.Close();
        ShowOleDbErrors(error);
        return false;
    }
    return !m_cmd.IsEOF();
}
