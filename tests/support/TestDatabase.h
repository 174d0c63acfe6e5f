#pragma once

// Small SQLite databases for tests, built from the schema and row scripts of
// data/databases/ plus the test's own statements.

#include <QString>
#include <QStringList>

namespace zolva::test {

// The path of a script under data/databases/ of the source tree.
QString DataScript(const QString &relative);

// Creates `path` (which must not exist) and runs the scripts, then the extra
// SQL (statements separated by ";"). Fails the current test and returns
// false on any error.
bool BuildTestDatabase(const QString &path, const QStringList &scripts, const QString &extraSql = QString());

// Runs SQL on an existing database file, outside the program's layer.
bool ExecOnDatabase(const QString &path, const QString &sql);

} // namespace zolva::test
