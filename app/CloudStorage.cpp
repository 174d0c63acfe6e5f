#include "app/CloudStorage.h"

#include "platform/DeploymentSettings.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace zolva::cloud {

namespace {

constexpr int kTimeoutMs = 20000;
constexpr char kVersion[] = "2019-02-02";

QByteArray HttpDate()
{
    return QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

} // namespace

QString Failure::Format() const { return QString::asprintf("Error [%i]: %s\n", code, qPrintable(text)); }

CTableClient::CTableClient(QString account, QString key, QUrl endpoint)
    : m_account(std::move(account)), m_key(QByteArray::fromBase64(key.toLatin1())), m_endpoint(std::move(endpoint))
{
    m_ssl = QSslConfiguration::defaultConfiguration();
    m_ssl.setProtocol(QSsl::TlsV1_2OrLater);
}

QByteArray CTableClient::Signature(const QString &account, const QByteArray &key, const QByteArray &verb, const QString &contentType,
                                   const QByteArray &date, const QUrl &url)
{
    // The resource: the account, then the path as sent (an emulator's path
    // names the account once more), and of the query only "comp".
    QByteArray resource = "/" + account.toUtf8() + url.path(QUrl::FullyEncoded).toUtf8();
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("comp")))
        resource += "?comp=" + query.queryItemValue(QStringLiteral("comp")).toUtf8();
    const QByteArray toSign = verb + "\n\n" + contentType.toUtf8() + "\n" + date + "\n" + resource;
    return QMessageAuthenticationCode::hash(toSign, key, QCryptographicHash::Sha256).toBase64();
}

std::optional<QByteArray> CTableClient::Get(const QString &path, Failure *failure)
{
    QUrl url = m_endpoint;
    url.setPath(m_endpoint.path() + path);
    QNetworkRequest request(url);
    const QByteArray date = HttpDate();
    request.setRawHeader("x-ms-date", date);
    request.setRawHeader("x-ms-version", kVersion);
    request.setRawHeader("Accept", "application/json;odata=nometadata");
    request.setRawHeader("DataServiceVersion", "3.0;NetFx");
    request.setRawHeader("MaxDataServiceVersion", "3.0;NetFx");
    request.setRawHeader("Authorization",
                         "SharedKey " + m_account.toUtf8() + ":" + Signature(m_account, m_key, "GET", QString(), date, url));
    // Without keep-alive the request opens a connection of its own.
    if (!m_keepAlive)
        request.setRawHeader("Connection", "close");
    request.setSslConfiguration(m_ssl);
    request.setTransferTimeout(kTimeoutMs);

    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kTimeoutMs + 1000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!reply->isFinished())
        reply->abort();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QString errorText = reply->errorString();
    const QByteArray serviceCode = reply->rawHeader("x-ms-error-code");
    reply->deleteLater();
    if (status >= 200 && status < 300 && error == QNetworkReply::NoError)
        return body;
    if (failure) {
        failure->code = status;
        failure->text = status > 0 ? QStringLiteral("%1 %2 %3").arg(status).arg(reason, QString::fromUtf8(serviceCode)).trimmed()
                                   : errorText;
    }
    return std::nullopt;
}

std::optional<QByteArray> CTableClient::GetEntity(const QString &table, const QString &partition, const QString &row,
                                                  Failure *failure)
{
    auto key = [](QString v) { return QString::fromLatin1(QUrl::toPercentEncoding(v.replace(QLatin1Char('\''), QLatin1String("''")))); };
    return Get(QStringLiteral("/%1(PartitionKey='%2',RowKey='%3')").arg(table, key(partition), key(row)), failure);
}

std::optional<QStringList> CTableClient::QueryTables(Failure *failure)
{
    const auto body = Get(QStringLiteral("/Tables"), failure);
    if (!body)
        return std::nullopt;
    QStringList names;
    for (const QJsonValue &v : QJsonDocument::fromJson(*body).object().value(QStringLiteral("value")).toArray())
        names << v.toObject().value(QStringLiteral("TableName")).toString();
    return names;
}

QUrl TableEndpoint(const QString &account)
{
    const auto configured = zolva::platform::deploymentSettings().value(QStringLiteral("Cloud"), QStringLiteral("TableEndpoint"));
    if (configured && !configured->isEmpty())
        return QUrl(*configured);
    return QUrl(QStringLiteral("https://%1.table.core.windows.net").arg(account));
}

} // namespace zolva::cloud
