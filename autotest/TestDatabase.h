#pragma once

// The regression-test database: reached through the data link "testDB.udl"
// of the installation folder (found without regard to case), an SQLite file
// by default or an office's shared PostgreSQL database. Its tables are those
// of data/databases/testdb/schema.sql.

#include "db/DBCmdBase.h"

#include <QString>

namespace zolva::autotest {

// The data link of the installation folder: the existing file named
// "testDB.udl" in any case, or the plain name there when none exists.
QString TestDbLinkPath(const QString &installationFolder);

// Opens the data source from the link and a session on it; false after the
// data-source errors (the opener shows them).
bool OpenTestDatabase(const QString &linkPath, CDataSource &source, CDBCmdBase &session);

// Creates every table and the view of the test database on a session.
bool CreateTestSchema(CDBCmdBase &session, QString *error = nullptr);

// The schema script, as the program carries it.
QString TestSchemaScript();

} // namespace zolva::autotest
