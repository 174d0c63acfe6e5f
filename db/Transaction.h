#pragma once

// A database transaction that commits only when told to: leaving the scope
// without Commit() rolls it back, so an early return or a failed step of a
// multi-statement save never leaves half the rows behind. While it is
// active the boxes raised on its thread are held (platform::MessageHold) and
// shown once it has been committed or rolled back.

#include "platform/Messages.h"

#include <optional>

namespace zolva::db {

// What a transaction runs on: a session, or a recording fake in tests.
class TransactionBackend {
public:
    virtual ~TransactionBackend() = default;
    virtual bool beginTransaction() = 0;
    virtual bool commitTransaction() = 0;
    virtual bool rollbackTransaction() = 0;
};

class Transaction {
public:
    explicit Transaction(TransactionBackend &backend);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // True while begun and neither committed nor rolled back.
    bool isActive() const { return m_active; }
    // Commits; a failed commit leaves the transaction active, so the
    // destructor still rolls it back.
    bool commit();
    // Rolls back now (a no-op when not active).
    void rollback();

private:
    TransactionBackend &m_backend;
    bool m_active = false;
    std::optional<zolva::platform::MessageHold> m_hold;
};

} // namespace zolva::db
