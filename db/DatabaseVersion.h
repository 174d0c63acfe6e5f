#pragma once

// The version a database records of itself.

#include <QString>

class CDBCmdBase;

// "SELECT VERSIONE FROM VERSIONE" on the session: the first column of the
// first row; "-21" without the table, "-22" without a row, "-221" on any
// other failure, "-23" without a session.
QString GetDatabaseVersion(CDBCmdBase *holder);
