#include "db/DataSource.h"

#include "db/OleDbErrors.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

#include <atomic>

namespace {

// SQLite counts every allocation of every connection under one lock of its
// own: the cache stage's reads and the window's text lookups, on two
// threads, took turns at it, and a thread that lost its processor holding
// it held up the other. Nothing reads the counts. Set as the program
// loads, before SQLite starts.
const bool g_sqliteWithoutAllocationCounts = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

} // namespace

namespace zolva::db {

QString NewConnectionName(const char *kind)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("zolva-%1-%2").arg(QLatin1String(kind)).arg(++counter);
}

bool SqlAvailable()
{
    return QCoreApplication::instance() != nullptr;
}

void RemoveConnection(const QString &name)
{
    if (name.isEmpty() || !SqlAvailable() || !QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

SqlDialect DialectOfDriver(const QString &driver)
{
    if (driver == QLatin1String("QPSQL"))
        return SqlDialect::Postgres;
    if (driver == QLatin1String("QODBC"))
        return SqlDialect::Odbc;
    return SqlDialect::Sqlite;
}

} // namespace zolva::db

using namespace zolva::db;

CDataSource::~CDataSource()
{
    Release();
}

void CDataSource::Release()
{
    RemoveConnection(m_connection);
    m_connection.clear();
    m_identity.clear();
}

bool CDataSource::Open(const DataLink &link, QSqlError *error)
{
    Release();
    auto fail = [&](const QSqlError &e) {
        if (error)
            *error = e;
        return false;
    };
    if (!QSqlDatabase::isDriverAvailable(link.driver))
        return fail(MakeDbError(QStringLiteral("The database driver %1 is not installed.").arg(link.driver)));

    const QString name = NewConnectionName("ds");
    QString identity;
    QString probe = QStringLiteral("SELECT 1");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(link.driver, name);
        if (link.driver == QLatin1String("QSQLITE")) {
            const QFileInfo fi(link.database);
            if (!fi.exists()) {
                db = QSqlDatabase();
                RemoveConnection(name);
                return fail(MakeDbError(QStringLiteral("Could not find file '%1'.").arg(link.database)));
            }
            if (!fi.isFile()) {
                db = QSqlDatabase();
                RemoveConnection(name);
                return fail(MakeDbError(QStringLiteral("'%1' is not a database file.").arg(link.database)));
            }
            // mode=rw: never create a new, empty database in place of a
            // missing one (the existence test above can race with a delete).
            // A read-only reader (the language texts) takes no file locks:
            // a lookup then costs no lock calls, and a write by another
            // connection at that very moment can at worst spoil that one
            // lookup.
            const bool readOnly = link.options.contains(QLatin1String("QSQLITE_OPEN_READONLY"));
            db.setDatabaseName(QUrl::fromLocalFile(fi.absoluteFilePath()).toString(QUrl::FullyEncoded)
                               + (readOnly ? QStringLiteral("?mode=ro&nolock=1") : QStringLiteral("?mode=rw")));
            QString options = QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000");
            if (!link.options.isEmpty())
                options += QLatin1Char(';') + link.options;
            db.setConnectOptions(options);
            identity = QStringLiteral("QSQLITE|") + fi.canonicalFilePath();
            // The header's schema version: a file that is no database fails
            // on it, and the schema is parsed by the sessions that query it.
            probe = QStringLiteral("PRAGMA schema_version");
        } else {
            db.setDatabaseName(link.database);
            if (!link.host.isEmpty())
                db.setHostName(link.host);
            if (link.port > 0)
                db.setPort(link.port);
            db.setUserName(link.user);
            db.setPassword(link.password);
            db.setConnectOptions(link.options);
            identity = QStringLiteral("%1|%2|%3|%4|%5").arg(link.driver, link.host).arg(link.port).arg(link.database, link.user);
        }
        QSqlError e;
        if (!db.open()) {
            e = db.lastError();
        } else {
            QSqlQuery q(db);
            // A file that is no database fails here: an open failure, not a
            // statement's.
            if (!q.exec(probe) || !q.next())
                e = q.lastError().isValid() ? QSqlError(q.lastError().driverText(), q.lastError().databaseText(),
                                                        QSqlError::ConnectionError, q.lastError().nativeErrorCode())
                                            : MakeDbError(QStringLiteral("The database does not answer."));
            else if (link.driver == QLatin1String("QSQLITE"))
                q.exec(QStringLiteral("PRAGMA temp_store = MEMORY")); // as its sessions
        }
        if (e.isValid()) {
            db = QSqlDatabase();
            RemoveConnection(name);
            return fail(e);
        }
    }
    m_connection = name;
    m_identity = identity;
    m_dialect = DialectOfDriver(link.driver);
    m_link = link;
    return true;
}

QString CDataSource::CloneConnection(QSqlError *error) const
{
    if (!IsOpen()) {
        if (error)
            *error = MakeDbError(QStringLiteral("The data source is not open."));
        return QString();
    }
    const QString name = NewConnectionName("session");
    bool ok;
    {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(m_connection, name);
        ok = db.open();
        if (!ok && error)
            *error = db.lastError();
        // A sorted query sorts in memory: a temporary file for each one
        // costs more than the sort.
        if (ok && m_dialect == SqlDialect::Sqlite)
            QSqlQuery(db).exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
    }
    if (!ok) {
        RemoveConnection(name);
        return QString();
    }
    return name;
}

bool OpenDataSource(const QString &path, CDataSource &ds, QString provider, QString password)
{
    // The provider stays unused: a database file always opens with the
    // SQLite driver.
    Q_UNUSED(provider);
    DataLink link;
    if (path.contains(QLatin1String(".udl"))) {
        const QString file = zolva::platform::resolveNoCase(path);
        zolva::Result<DataLink> read = ReadDataLink(file);
        if (!read) {
            ShowOleDbErrors(MakeDbError(read.error().message()));
            return false;
        }
        link = read.value();
    } else {
        link.driver = QStringLiteral("QSQLITE");
        link.database = zolva::platform::resolveNoCase(path);
        // The password itself opens nothing (SQLite files carry none); what
        // follows its first ";" extends the connection, as the properties
        // appended to a Windows connection text did. Relative names there
        // are taken from the current folder.
        const qsizetype semi = password.indexOf(QLatin1Char(';'));
        if (semi >= 0) {
            zolva::Result<DataLink> extended = ExtendDataLink(link, password.mid(semi + 1), QDir::currentPath());
            if (!extended) {
                ShowOleDbErrors(MakeDbError(extended.error().message()));
                return false;
            }
            link = extended.value();
            if (link.driver == QLatin1String("QSQLITE"))
                link.database = zolva::platform::resolveNoCase(link.database);
        }
    }
    QSqlError error;
    if (!ds.Open(link, &error)) {
        ShowOleDbErrors(error);
        return false;
    }
    return true;
}
