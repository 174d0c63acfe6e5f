#pragma once

// A small client of the Azure Storage REST API: the Table service (tables,
// entities) and the Blob service (containers, block blobs), signed with
// Shared Key (HMAC-SHA256 of the request with the account key). Requests are
// synchronous: the caller's thread waits in a local event loop, each request
// for at most 20 s. TLS 1.2 is the floor of every HTTPS request. A failure
// gives "<status> <reason> <service error code>" with the HTTP status as
// the error's code; a request that got no answer gives kNoAnswer and the
// network's own text.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace zolva::cloud {

// Codes of failures that are not HTTP statuses.
constexpr int kNoAnswer = -1;  // refused, timed out, TLS refused
constexpr int kRefused = -2;   // the request was not sent: an argument outside what the service takes
constexpr int kMalformed = -3; // an answer that cannot be read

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
    // A new entity with its keys alone.
    bool InsertEntity(const QString &table, const QString &partition, const QString &row, Failure *failure);
    // Replaces the entity with `json` (an object holding its keys).
    bool UpdateEntity(const QString &table, const QString &partition, const QString &row, const QByteArray &json,
                      Failure *failure);
    // The entities the query selects (`query` as sent, e.g.
    // "$filter=PartitionKey%20eq%20'1'"), over every page of the answer.
    std::optional<QList<QJsonObject>> QueryEntities(const QString &table, const QString &query, Failure *failure);

    // The Shared Key signature of a request (for the tests).
    static QByteArray Signature(const QString &account, const QByteArray &key, const QByteArray &verb, const QString &contentType,
                                const QByteArray &date, const QUrl &url);

private:
    std::optional<QByteArray> Send(const QByteArray &verb, const QString &path, const QString &query, const QByteArray &body,
                                   Failure *failure, QHash<QByteArray, QByteArray> *answerHeaders = nullptr,
                                   const QList<std::pair<QByteArray, QByteArray>> &headers = {});
    QString EntityPath(const QString &table, const QString &partition, const QString &row) const;

    QString m_account;
    QByteArray m_key;
    QUrl m_endpoint;
    bool m_keepAlive = true;
    QSslConfiguration m_ssl;
};

class CBlobClient {
public:
    // `endpoint`: the Blob service of the account, path style for an
    // emulator ("http://127.0.0.1:10000/account"), else
    // "https://<account>.blob.core.windows.net".
    CBlobClient(QString account, QString key, QUrl endpoint);

    void SetKeepAlive(bool on) { m_keepAlive = on; }
    void SetSslConfiguration(const QSslConfiguration &ssl) { m_ssl = ssl; }

    bool CreateContainer(const QString &container, Failure *failure);
    bool PutBlob(const QString &container, const QString &name, const QByteArray &data, Failure *failure);
    // The names of the container's blobs, over every page of the listing.
    std::optional<QStringList> ListBlobs(const QString &container, Failure *failure);

    // The Shared Key signature of a Blob service request (for the tests):
    // `headers` are the request's x-ms-* headers.
    static QByteArray Signature(const QString &account, const QByteArray &key, const QByteArray &verb, qint64 contentLength,
                                const QString &contentType, const QList<std::pair<QByteArray, QByteArray>> &headers,
                                const QUrl &url);

private:
    std::optional<QByteArray> Send(const QByteArray &verb, const QString &path, const QString &query, const QByteArray &body,
                                   const QString &contentType, const QList<std::pair<QByteArray, QByteArray>> &headers,
                                   Failure *failure);

    QString m_account;
    QByteArray m_key;
    QUrl m_endpoint;
    bool m_keepAlive = true;
    QSslConfiguration m_ssl;
};

// One page of a blob listing (the service's EnumerationResults document):
// the blob names appended to `names`, the marker of the next page (empty on
// the last). False, with the reason, for a document that is not one.
bool ParseBlobList(const QByteArray &xml, QStringList *names, QString *nextMarker, QString *error);

// The Table and Blob service endpoints of an account: [Cloud] TableEndpoint
// and BlobEndpoint of the deployment settings, else the account's public
// ones.
QUrl TableEndpoint(const QString &account);
QUrl BlobEndpoint(const QString &account);

} // namespace zolva::cloud
