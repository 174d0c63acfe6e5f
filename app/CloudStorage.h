#pragma once

// A small client of the Azure Storage REST API (Table service), signed with
// Shared Key (HMAC-SHA256 of the request with the account key). Requests are
// synchronous: the caller's thread waits in a local event loop, each request
// for at most 20 s. TLS 1.2 is the floor of every HTTPS request. A failure
// gives "<status> <reason> <service error code>" with the HTTP status as
// the error's code (0 when no answer came).

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace zolva::cloud {

struct Failure {
    int code = 0;
    QString text;
    QString Format() const; // "Error [%i]: %s\n"
};

class CTableClient {
public:
    // `endpoint`: the Table service of the account, path style for an
    // emulator ("http://127.0.0.1:10002/account"), else
    // "https://<account>.table.core.windows.net".
    CTableClient(QString account, QString key, QUrl endpoint);

    // HTTP keep-alive between requests (the "connection option").
    void SetKeepAlive(bool on) { m_keepAlive = on; }
    bool KeepAlive() const { return m_keepAlive; }
    // The TLS settings of HTTPS requests (tests add their own authority).
    void SetSslConfiguration(const QSslConfiguration &ssl) { m_ssl = ssl; }

    // One entity by its keys; its JSON.
    std::optional<QByteArray> GetEntity(const QString &table, const QString &partition, const QString &row, Failure *failure);
    // The account's table names.
    std::optional<QStringList> QueryTables(Failure *failure);

    // The Shared Key signature of a request (for the tests).
    static QByteArray Signature(const QString &account, const QByteArray &key, const QByteArray &verb, const QString &contentType,
                                const QByteArray &date, const QUrl &url);

private:
    std::optional<QByteArray> Get(const QString &path, Failure *failure);

    QString m_account;
    QByteArray m_key;
    QUrl m_endpoint;
    bool m_keepAlive = true;
    QSslConfiguration m_ssl;
};

// The Table service endpoint of an account: [Cloud] TableEndpoint of the
// deployment settings, else the account's public one.
QUrl TableEndpoint(const QString &account);

} // namespace zolva::cloud
