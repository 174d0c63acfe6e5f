#pragma once

// A data source: one opened and checked database connection, from which
// sessions (CDBCmdBase) are made. Only the connection's name is held, so a
// data source that outlives the application object never touches Qt's
// database registry after it is gone.

#include "db/DataLink.h"
#include "db/JetSql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class CDataSource {
public:
    CDataSource() = default;
    ~CDataSource();
    CDataSource(const CDataSource &) = delete;
    CDataSource &operator=(const CDataSource &) = delete;

    // Opens the link and probes it. An SQLite file is opened read-write
    // without ever being created (URI mode=rw), so a missing file, a folder
    // in its place or a file that is no database fails here.
    bool Open(const zolva::db::DataLink &link, QSqlError *error);
    void Release();

    bool IsOpen() const { return !m_connection.isEmpty(); }
    QString ConnectionName() const { return m_connection; }
    zolva::db::SqlDialect Dialect() const { return m_dialect; }
    // Driver, host, port and database: two data sources on the same database
    // have the same identity.
    QString Identity() const { return m_identity; }
    const zolva::db::DataLink &Link() const { return m_link; }

    // A new connection on the same database (a session), registered under a
    // fresh name; empty on failure.
    QString CloneConnection(QSqlError *error) const;

private:
    QString m_connection;
    QString m_identity;
    zolva::db::SqlDialect m_dialect = zolva::db::SqlDialect::Sqlite;
    zolva::db::DataLink m_link;
};

// Opens the data source from a database file or, when the path contains
// ".udl", from the data-link file it names. The provider is carried for the
// callers' sake (a database file always opens with SQLite). For a database
// file, the password's text up to its first ";" is the database password,
// which SQLite files do not use; the rest is a connection string of
// data-link keys laid over the file's link (ExtendDataLink; relative names
// from the current folder), so that a prices connection can be moved to
// another file or a server. A failure shows the error boxes and returns false.
bool OpenDataSource(const QString &path, CDataSource &ds, QString provider, QString password);

namespace zolva::db {

// A fresh, process-unique Qt connection name.
QString NewConnectionName(const char *kind);
// Closes and unregisters a connection (no QSqlDatabase handle may be held).
void RemoveConnection(const QString &name);
SqlDialect DialectOfDriver(const QString &driver);
// False once the application object is gone: Qt's database registry may
// already be destroyed, so nothing may touch it.
bool SqlAvailable();

} // namespace zolva::db
