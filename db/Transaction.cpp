/*
 * Ties a database transaction, and the message boxes held during it, to the lifetime of one
 * object.
 */
#include "db/Transaction.h"

namespace zolva::db {

Transaction::Transaction(TransactionBackend &backend) : m_backend(backend)
{
    // When the begin fails, nothing is held and commit() returns false.
    m_active = m_backend.beginTransaction();
    if (m_active)
        m_hold.emplace();
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    if (!m_backend.commitTransaction())
        return false;
    m_active = false;
    m_hold.reset(); // shows what was held
    return true;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    // Cleared first, so the destructor does nothing after an explicit rollback.
    m_active = false;
    m_backend.rollbackTransaction();
    m_hold.reset();
}

} // namespace zolva::db
