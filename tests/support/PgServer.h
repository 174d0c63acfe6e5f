#pragma once

// A private PostgreSQL server for one test process: initdb in a fresh
// folder, started on a free loopback port, stopped and removed at the end.
// As root the server runs as the "postgres" user (initdb refuses root).
// When the server binaries (or that user) are missing, IsRunning() is false
// and SkipReason() says why, for GTEST_SKIP.

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zolva::test {

class PgServer {
public:
    PgServer();
    ~PgServer();
    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    bool IsRunning() const { return m_running; }
    QString SkipReason() const { return m_reason; }

    QString Host() const { return QStringLiteral("127.0.0.1"); }
    int Port() const { return m_port; }
    QString User() const { return QStringLiteral("zolva"); }

    // Creates a database (name of letters, digits and "_").
    bool CreateDatabase(const QString &name, QString *error = nullptr);
    // The data-link connection string of a database on this server.
    QString ConnectionString(const QString &database) const;

    // One server shared by the tests of a process, started on first use.
    static PgServer &Shared();

private:
    bool run(const QStringList &command, QString *output, int timeoutMs);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bin;
    QString m_data;
    bool m_asPostgres = false;
    bool m_running = false;
    int m_port = 0;
    QString m_reason;
};

} // namespace zolva::test
