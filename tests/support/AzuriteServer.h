#pragma once

// A private Azurite storage emulator for one test process: the npm package
// that scripts/setup installs into build/tools/azurite (ZOLVA_AZURITE_DIR
// names another folder), run by node on free loopback ports with its data in
// a fresh folder, stopped and removed at the end. Its accounts: Account()
// with two keys and RemoteAccount() with one. Once it listens, each account
// has the tables the cloud client expects (APPLICATIONS holding the entity
// of the key probe, REMOTEOFFERZOLVA, MESSAGES, IQNGN).
//
// With https set the services answer over TLS with a certificate the
// fixture makes with openssl for 127.0.0.1: nothing trusts it but what is
// given Authority().
//
// When the emulator cannot run (node, openssl or the package missing),
// IsRunning() is false and SkipReason() says why. The tests then skip,
// except with ZOLVA_REQUIRE_AZURITE=1, where they fail.

#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace zolva::test {

class AzuriteServer {
public:
    explicit AzuriteServer(bool https = false);
    ~AzuriteServer();
    AzuriteServer(const AzuriteServer &) = delete;
    AzuriteServer &operator=(const AzuriteServer &) = delete;

    bool IsRunning() const { return m_running; }
    QString SkipReason() const { return m_reason; }
    // Whether a test may skip when the emulator is not running: not under CI.
    static bool MaySkip();

    static QString Account() { return QStringLiteral("zolvatest"); }
    static QString Key1();
    static QString Key2();
    // The second account, with one key and the remote-offer table alone.
    static QString RemoteAccount() { return QStringLiteral("zolvaremote"); }
    static QString RemoteKey();

    bool Https() const { return m_https; }
    // Path-style endpoints of an account's services.
    QUrl TableEndpoint(const QString &account = Account()) const;
    QUrl BlobEndpoint(const QString &account = Account()) const;
    // The certificate of an HTTPS emulator.
    QList<QSslCertificate> Authority() const { return m_authority; }
    // The default TLS settings with Authority() trusted as well.
    QSslConfiguration Trusting() const;

    // A new table of an account (an existing one is an error).
    bool CreateTable(const QString &account, const QString &key, const QString &table, QString *error);

private:
    bool MakeCertificate();
    bool Start();
    bool Prepare();

    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_process;
    QString m_node, m_script;
    QString m_cert, m_key;
    QList<QSslCertificate> m_authority;
    bool m_https = false;
    bool m_running = false;
    int m_blobPort = 0, m_queuePort = 0, m_tablePort = 0;
    QString m_reason;
};

// In a test: skips with the reason when the emulator is not running and
// skipping is allowed, fails with it otherwise.
#define ZOLVA_REQUIRE_AZURITE(server)                                                                 \
    do {                                                                                              \
        if (!(server).IsRunning()) {                                                                  \
            if (::zolva::test::AzuriteServer::MaySkip())                                              \
                GTEST_SKIP() << qPrintable((server).SkipReason());                                    \
            FAIL() << qPrintable((server).SkipReason()) << " (CI runs the cloud tests: scripts/setup)"; \
        }                                                                                             \
    } while (false)

} // namespace zolva::test
