#pragma once

// SQL scripts (the schemas and catalogue rows under data/databases/): split
// into statements at the ";" outside quotes, brackets, comments and trigger
// bodies (CREATE TRIGGER ... BEGIN ...; END), each
// translated for the session's dialect and run in order.

#include "platform/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "db/JetSql.h"

namespace zolva::db {

QStringList SplitSqlScript(const QString &script);

// Runs every statement of the script on the connection; stops at the first
// failure, whose error names the statement.
Status RunSqlScript(QSqlDatabase db, const QString &script, SqlDialect dialect);
Status RunSqlScriptFile(QSqlDatabase db, const QString &path, SqlDialect dialect);

} // namespace zolva::db
