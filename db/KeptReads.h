#pragma once

// A catalogue value every load of a unit and every status line asks again
// (a machine's packaging time, a database's version), read once while
// nothing is written.

#include <QString>
#include <QVariant>
#include <QVariantList>

class CDBCmdBase;

namespace zolva::db {

enum class KeptRead { Value, NoRow, Failed };

// Column 1 of the first row of `jetSql` on the session, kept for that
// session while no statement without rows has run since (on any session of
// the program: a write, a schema change). A session opened again is a new
// one. A failure is not kept and shows nothing.
KeptRead FirstValueUntilWrite(CDBCmdBase &session, const QString &jetSql, const QVariantList &params, QVariant &value);

} // namespace zolva::db
