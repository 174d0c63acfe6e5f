#pragma once

// A private PostgreSQL server for one test process: initdb in a fresh
// folder, started on a free loopback port in the time zone it is given,
// stopped and removed at the end. As root the server runs as the "postgres"
// user (initdb refuses root). ZOLVA_PG_BIN names the folder of initdb and
// pg_ctl; otherwise the newest /usr/lib/postgresql/<n>/bin is taken.
//
// When the server cannot run (binaries, the Qt driver or that user missing),
// IsRunning() is false and SkipReason() says why. The PostgreSQL tests then
// FAIL: CI must run them. A developer without a server sets
// ZOLVA_PG_OPTIONAL=1 to have them skipped instead (MaySkip()).

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zolva::test {

class PgServer {
public:
    // timeZone: the server's own zone (its "timezone" setting), an IANA name.
    explicit PgServer(const QString &timeZone = QStringLiteral("UTC"));
    ~PgServer();
    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    bool IsRunning() const { return m_running; }
    QString SkipReason() const { return m_reason; }
    QString TimeZone() const { return m_timeZone; }
    // Whether a test may skip when the server is not running: only when
    // ZOLVA_PG_OPTIONAL is set to 1 (a developer's machine without one).
    static bool MaySkip();

    QString Host() const { return QStringLiteral("127.0.0.1"); }
    int Port() const { return m_port; }
    QString User() const { return QStringLiteral("zolva"); }

    // Creates a database (name of letters, digits and "_").
    bool CreateDatabase(const QString &name, QString *error = nullptr);
    // The data-link connection string of a database on this server.
    QString ConnectionString(const QString &database) const;

    // One server shared by the tests of a process, started on first use, in
    // UTC whatever the machine's zone.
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
    QString m_timeZone;
};

// In a test: skips with the reason when the server is not running and
// skipping is allowed, fails with it otherwise.
#define ZOLVA_REQUIRE_PG_SERVER(server)                                                                               \
    do {                                                                                                               \
        if (!(server).IsRunning()) {                                                                                   \
            if (::zolva::test::PgServer::MaySkip())                                                                    \
                GTEST_SKIP() << qPrintable((server).SkipReason());                                                     \
            FAIL() << qPrintable((server).SkipReason()) << " (set ZOLVA_PG_OPTIONAL=1 to skip the PostgreSQL tests)"; \
        }                                                                                                              \
    } while (false)

} // namespace zolva::test
