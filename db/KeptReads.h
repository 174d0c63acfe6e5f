#pragma once

// Catalogue reads kept while nothing is written: a machine's packaging time
// and a database's version, asked again at every load of a unit and every
// status line, and the catalogue rows the sections read (pricing/RowQuery).

#include "db/DynamicCommand.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <map>

class CDBCmdBase;

namespace zolva::db {

// The key of a statement with its values on a session: a session opened
// again is a new one.
QString StatementKey(CDBCmdBase &session, const QString &jetSql, const QVariantList &params);

// `kept`, emptied when a statement without rows has run since it was last
// asked (on any session of the program: a write, a schema change) or when it
// holds more than `most` reads.
template <class Kept>
std::map<QString, Kept> &KeptSinceLastWrite(std::map<QString, Kept> &kept, quint64 &writes, std::size_t most)
{
    if (writes != StatementsWithoutRowsRun() || kept.size() > most) {
        kept.clear();
        writes = StatementsWithoutRowsRun();
    }
    return kept;
}

enum class KeptRead { Value, NoRow, Failed };

// Column 1 of the first row of `jetSql` on the session, kept under the rule
// above. A failure is not kept and shows nothing.
KeptRead FirstValueUntilWrite(CDBCmdBase &session, const QString &jetSql, const QVariantList &params, QVariant &value);

} // namespace zolva::db
