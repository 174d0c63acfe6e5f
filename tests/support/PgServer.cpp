/*
 * Runs a throwaway PostgreSQL server for tests. The constructor checks what it needs, creates a
 * cluster in a temporary folder and starts it; the first obstacle ends the work with a text in
 * m_reason and m_running still false. External programs go through run(), which switches to the
 * postgres user when the process is root. CreateDatabase and ConnectionString then serve the
 * tests, and the destructor stops the server before its folder disappears.
 */
#include "support/PgServer.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

#include <algorithm>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace zolva::test {

namespace {

QString findBinaries()
{
    const QString env = qEnvironmentVariable("ZOLVA_PG_BIN");
    // A folder set by hand is final: if initdb is not in it the result is empty, with no fallback
    // to the installed versions.
    if (!env.isEmpty())
        return QFileInfo::exists(env + QStringLiteral("/initdb")) ? env : QString();
    QDir base(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compares as numbers because as text "9" would rank above "16". Names that are not numbers
    // count as 0 and end up last.
    std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
    for (const QString &v : versions) {
        const QString bin = base.filePath(v + QStringLiteral("/bin"));
        if (QFileInfo::exists(bin + QStringLiteral("/initdb")) && QFileInfo::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return QString();
}

// Port 0 lets the system pick a free one. It is released again on return, so another process can
// grab it before the server does; 0 as a result means that listening failed.
int freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

bool PgServer::MaySkip() { return qEnvironmentVariable("ZOLVA_PG_OPTIONAL") == QLatin1String("1"); }

PgServer::PgServer(const QString &timeZone) : m_timeZone(timeZone)
{
    // The zone is pasted into the option string for pg_ctl further down, where a space or quote
    // would split or break the options.
    static const QRegularExpression zoneName(QStringLiteral("^[A-Za-z0-9_+/-]+$"));
    if (!zoneName.match(timeZone).hasMatch()) {
        m_reason = QStringLiteral("bad time zone name for the server: ") + timeZone;
        return;
    }
    m_bin = findBinaries();
    if (m_bin.isEmpty()) {
        m_reason = QStringLiteral("PostgreSQL server binaries not found (install the postgresql package or set ZOLVA_PG_BIN)");
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        m_reason = QStringLiteral("Qt's QPSQL driver is not installed (libqt6sql6-psql)");
        return;
    }
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zolva-pg-XXXXXX"));
    if (!m_dir->isValid()) {
        m_reason = QStringLiteral("cannot create a folder for the server");
        return;
    }
    // Has to be settled before the first run(), which reads it to choose the user. The temporary
    // folder is open to its owner only, so the postgres user must be made its owner.
    m_asPostgres = ::geteuid() == 0;
    if (m_asPostgres) {
        const passwd *pw = ::getpwnam("postgres");
        if (!pw) {
            m_reason = QStringLiteral("running as root and there is no postgres user to run the server as");
            return;
        }
        if (::chown(QFile::encodeName(m_dir->path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
            m_reason = QStringLiteral("cannot hand the server folder to the postgres user");
            return;
        }
    }
    m_data = m_dir->path() + QStringLiteral("/data");
    QString out;
    // Password-free logins (-A trust) are what let ConnectionString leave out a password. Skipping
    // the sync is acceptable since the data never outlives the test.
    if (!run({m_bin + QStringLiteral("/initdb"), QStringLiteral("-D"), m_data, QStringLiteral("-A"), QStringLiteral("trust"),
              QStringLiteral("-U"), User(), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
              QStringLiteral("--no-sync")},
             &out, 120000)) {
        m_reason = QStringLiteral("initdb failed: ") + out.right(400);
        return;
    }
    // A port taken between the probe and the start gets another try.
    for (int attempt = 0; attempt < 3 && !m_running; ++attempt) {
        m_port = freeLoopbackPort();
        // The socket goes into the private folder too, so the system's socket folder need not be
        // writable. Path and zone are filled in by one arg call, so a "%3" inside the path is not
        // replaced.
        const QString options =
            QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off -c timezone=%3 -c log_timezone=%3")
                .arg(m_port)
                .arg(m_dir->path(), m_timeZone);
        // pg_ctl itself gives up after 60 seconds, before the 90 allowed here, so it can report
        // the failure instead of being killed.
        m_running = run({m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), m_data, QStringLiteral("-o"), options,
                         QStringLiteral("-l"), m_dir->path() + QStringLiteral("/pg.log"), QStringLiteral("-w"),
                         QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")},
                        &out, 90000);
    }
    if (!m_running)
        m_reason = QStringLiteral("the server did not start: ") + out.right(400);
}

PgServer::~PgServer()
{
    // Runs before the members are destroyed, so the server is down when m_dir deletes the folder.
    // Immediate mode skips the orderly shutdown, which only matters for data that will be used
    // again.
    if (m_running) {
        QString out;
        run({m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), m_data, QStringLiteral("-m"), QStringLiteral("immediate"),
             QStringLiteral("-w"), QStringLiteral("stop")},
            &out, 60000);
    }
}

PgServer &PgServer::Shared()
{
    // Built once, on the first call. If that start fails it is not tried again, and later callers
    // see the same reason.
    static PgServer server;
    return server;
}

// Needs m_dir to exist and output to be non-null. True means a normal exit with code 0; a timeout
// kills the program but keeps what it had printed.
bool PgServer::run(const QStringList &command, QString *output, int timeoutMs)
{
    QStringList args = command;
    QString program;
    if (m_asPostgres) {
        program = QStringLiteral("runuser");
        args = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + command;
    } else {
        program = args.takeFirst();
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The postgres user may have no access to the directory the tests were started from.
    p.setWorkingDirectory(m_dir->path());
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        *output = p.errorString();
        return false;
    }
    const bool finished = p.waitForFinished(timeoutMs);
    *output = QString::fromLocal8Bit(p.readAll());
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PgServer::CreateDatabase(const QString &name, QString *error)
{
    // An identifier cannot be a bound parameter, so the name is checked and then joined to the
    // statement. Being unquoted, it is folded to lower case by PostgreSQL.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!m_running || !plain.match(name).hasMatch()) {
        if (error)
            *error = m_running ? QStringLiteral("bad database name") : m_reason;
        return false;
    }
    const QString conn = QStringLiteral("pg-admin-") + name;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
        db.setHostName(Host());
        db.setPort(m_port);
        db.setUserName(User());
        db.setDatabaseName(QStringLiteral("postgres"));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("CREATE DATABASE ") + name);
            if (!ok && error)
                *error = q.lastError().text();
        } else if (error) {
            *error = db.lastError().text();
        }
        db.close();
    }
    // Qt wants no QSqlDatabase or query object left on a connection when it is removed, hence the
    // block above.
    QSqlDatabase::removeDatabase(conn);
    return ok;
}

QString PgServer::ConnectionString(const QString &database) const
{
    return QStringLiteral("Driver=QPSQL;Host=%1;Port=%2;Database=%3;User=%4").arg(Host()).arg(m_port).arg(database, User());
}

} // namespace zolva::test
