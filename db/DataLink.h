#pragma once

// Data-link files: where a Windows installation points a database at a
// server through a ".udl" file, ours is a small text file holding one connection string
// (format in app/README.md). It names an SQLite file, a PostgreSQL server
// (Qt's QPSQL driver) or an ODBC source (QODBC).

#include "platform/Result.h"

#include <QList>
#include <QPair>
#include <QString>

namespace zolva::db {

struct DataLink {
    QString driver;   // "QSQLITE", "QPSQL" or "QODBC"
    QString database; // SQLite: file path; PostgreSQL: database name; ODBC: DSN or ODBC connection string
    QString host;
    int port = -1;
    QString user;
    QString password;
    QString options;  // driver connect options, passed to QSqlDatabase::setConnectOptions
};

// "Key=Value;Key=Value" with values optionally in double quotes ("" inside
// stands for one quote) or braces. Keys are the data-link keys below,
// compared without regard to case; any other key is refused, so a
// connection text can never carry a property we do not know.
Result<QList<QPair<QString, QString>>> ParseConnectionString(const QString &text);

// The link described by a connection string; a relative SQLite path is taken
// relative to baseFolder.
Result<DataLink> DataLinkFromConnectionString(const QString &text, const QString &baseFolder);

// The link `base` with the keys of a connection string laid over it (a key
// not named keeps its value). A new Driver needs its Database too; a
// relative SQLite path is taken relative to baseFolder.
Result<DataLink> ExtendDataLink(const DataLink &base, const QString &text, const QString &baseFolder);

// Reads a data-link file (UTF-8, or UTF-16 with its byte-order mark): the
// first line that is not empty, not a comment (";" or "#") and not a
// "[section]" header is the connection string.
Result<DataLink> ReadDataLink(const QString &path);

// The connection string of a link, as ReadDataLink reads it back.
QString ToConnectionString(const DataLink &link);

} // namespace zolva::db
