#pragma once

// Faults of the offers database for the tests that show a failed write
// changes nothing: every row of every offer table as text, and a trigger
// that turns down the writes into a table, on either engine.

#include "support/OfferteDatabase.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zolva::test {

// Every row of every offer table, as text, table by table.
QStringList DumpOfferte(OfferteDatabase &db);

// While it lives, the engine refuses the writes (`event`: INSERT, UPDATE or
// DELETE) into `table` whose row meets `condition` (SQL over NEW or OLD).
// `atCommit` (PostgreSQL only) lets the statement pass and refuses the
// commit instead. `exec` runs the server's own SQL on the database.
class FailingWrite {
public:
    using Exec = std::function<bool(const QString &)>;
    FailingWrite(Engine engine, Exec exec, const QString &table, const QString &condition,
                 const QString &event = QStringLiteral("INSERT"), bool atCommit = false);
    FailingWrite(OfferteDatabase &db, const QString &table, const QString &condition,
                 const QString &event = QStringLiteral("INSERT"), bool atCommit = false);
    ~FailingWrite();
    FailingWrite(const FailingWrite &) = delete;
    FailingWrite &operator=(const FailingWrite &) = delete;
    bool ok() const { return m_ok; }

private:
    Engine m_engine;
    Exec m_exec;
    QString m_table;
    bool m_ok = false;
};

} // namespace zolva::test
