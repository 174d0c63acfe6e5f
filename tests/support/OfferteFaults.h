#pragma once

// Faults of the offers database for the tests that show a failed write
// changes nothing: every row of every offer table as text, and a trigger
// that turns down the writes into a table, on either engine.

#include "support/OfferteDatabase.h"

#include <QString>
#include <QStringList>

namespace zolva::test {

// Every row of every offer table, as text, table by table.
QStringList DumpOfferte(OfferteDatabase &db);

// While it lives, the engine refuses the writes (`event`: INSERT or UPDATE)
// into `table` whose new row meets `condition` (SQL over NEW). `atCommit`
// (PostgreSQL only) lets the statement pass and refuses the commit instead.
class FailingWrite {
public:
    FailingWrite(OfferteDatabase &db, const QString &table, const QString &condition,
                 const QString &event = QStringLiteral("INSERT"), bool atCommit = false);
    ~FailingWrite();
    FailingWrite(const FailingWrite &) = delete;
    FailingWrite &operator=(const FailingWrite &) = delete;
    bool ok() const { return m_ok; }

private:
    OfferteDatabase &m_db;
    QString m_table;
    bool m_ok = false;
};

} // namespace zolva::test
