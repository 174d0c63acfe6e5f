/*
 * Keeps one process-wide pointer to the active database holders, null until set and never deleted
 * here, and closes a given set.
 */
#include "db/DatabaseHolders.h"

namespace {
CDatabaseHolders *g_pActiveDatabases = nullptr;
} // namespace

void SetActiveDatabases(CDatabaseHolders *holders)
{
    g_pActiveDatabases = holders;
}

CDatabaseHolders *ActiveDatabases()
{
    return g_pActiveDatabases;
}

void CloseDatabases(CDatabaseHolders &h)
{
    CloseDatabases(h.m_dbMacchine, h.m_dbPrezzi, h.m_dbOfferte, h.m_dbLanguage, h.m_dbPrezzi2);
}
