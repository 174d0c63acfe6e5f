/*
 * Builds, signs and sends requests to the Azure Table and Blob services and turns the answers into
 * names, JSON or a filled Failure. A public call makes a path and query, and the client's Send
 * adds them to the endpoint, signs the result with Signature and waits in Exchange for the answer.
 * What is signed must be exactly what is sent, so the date, content type and address are fixed
 * before the signature is taken. Listings repeat Send with the continuation token of the page
 * before until none comes back. A client keeps only its account, decoded key, endpoint and
 * connection settings, so no request depends on an earlier one.
 */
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
#include <QXmlStreamReader>

#include <algorithm>

namespace zolva::cloud {

namespace {

// Used twice in Exchange: as Qt's transfer timeout and, with a second added, as the limit of the
// waiting loop. The gap lets Qt's own timeout end the request first.
constexpr int kTimeoutMs = 20000;
// Sent as x-ms-version by both clients. The service checks the signature by the rules of this
// version, so changing it means checking both string layouts in the Signature functions.
constexpr char kVersion[] = "2019-02-02";
// Pages followed by one query or listing at most.
constexpr int kMaxPages = 10000;

// The C locale keeps day and month names English on any system, as HTTP dates need. GMT is quoted
// in the pattern because a bare M would be replaced by the month number.
QByteArray HttpDate()
{
    return QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

// A status of 0 means that no HTTP answer arrived; FailOf then falls back to errorText. The flag
// ok needs both a 2xx status and no network error.
struct Answer {
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QString reason;
    QString errorText;
    bool ok = false;
};

// Blocks the caller but runs a local event loop, so timers and other events of this thread are
// still handled during the wait. Callers must expect their own objects to be reached from such
// handlers before this returns.
Answer Exchange(QNetworkRequest request, const QByteArray &verb, const QByteArray &body)
{
    request.setTransferTimeout(kTimeoutMs);
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context object, so a timer that has not fired dies with the loop
    // when the function returns.
    QTimer::singleShot(kTimeoutMs + 1000, &loop, &QEventLoop::quit);
    // A reply that is already finished will not emit finished again, and the loop would then run
    // until the timer fires.
    if (!reply->isFinished())
        loop.exec();
    // Reached when the timer ended the loop. Aborting finishes the reply with an error, so ok
    // below is false even if a 200 status line had already come in.
    if (!reply->isFinished())
        reply->abort();
    Answer answer;
    // Without an HTTP answer the attribute is an invalid variant, which toInt turns into 0.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    for (const auto &pair : reply->rawHeaderPairs())
        answer.headers.insert(pair.first.toLower(), pair.second);
    answer.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    answer.errorText = reply->errorString();
    answer.ok = answer.status >= 200 && answer.status < 300 && reply->error() == QNetworkReply::NoError;
    // The reply belongs to the local manager and does not outlive this function, which is why
    // everything needed was copied into the answer first.
    reply->deleteLater();
    return answer;
}

// The service's error code: its header, else the body's (JSON of the Table
// service, XML of the Blob service).
QString ServiceCode(const Answer &answer)
{
    // The lookup works with a lower-case name because Exchange stores header names that way.
    if (const QByteArray header = answer.headers.value("x-ms-error-code"); !header.isEmpty())
        return QString::fromUtf8(header);
    const QJsonDocument json = QJsonDocument::fromJson(answer.body);
    // A JSON object ends the search here, even when it holds no odata.error; the result is then an
    // empty string.
    if (json.isObject())
        return json.object().value(QStringLiteral("odata.error")).toObject().value(QStringLiteral("code")).toString();
    QXmlStreamReader xml(answer.body);
    // Error is entered, not skipped, so its children are visited next: an Error element holding a
    // Code element with BlobNotFound gives "BlobNotFound". Other elements are skipped whole, so a
    // Code nested inside them is not taken.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Code"))
            return xml.readElementText();
        if (xml.name() != QLatin1String("Error"))
            xml.skipCurrentElement();
    }
    return QString();
}

// A null failure is accepted, so a caller that needs no reason can pass none.
void Fail(Failure *failure, int code, const QString &text)
{
    if (failure) {
        failure->code = code;
        failure->text = text;
    }
}

// An HTTP answer is reported by its status: 404 with the reason Not Found and the service code
// TableNotFound gives code 404 and the text "404 Not Found TableNotFound". Trimming removes the
// blank left when there is no service code.
void FailOf(const Answer &answer, Failure *failure)
{
    if (answer.status > 0)
        Fail(failure, answer.status, QStringLiteral("%1 %2 %3").arg(answer.status).arg(answer.reason, ServiceCode(answer)).trimmed());
    else
        Fail(failure, kNoAnswer, answer.errorText);
}

// The "value" array of a listing page, or none when the page cannot be read.
std::optional<QJsonArray> ValueArray(const QByteArray &body, const QString &what, Failure *failure)
{
    const QJsonDocument json = QJsonDocument::fromJson(body);
    // An empty array is a valid page without entries; only a missing value or one of another type
    // is malformed.
    if (!json.isObject() || !json.object().value(QStringLiteral("value")).isArray()) {
        Fail(failure, kMalformed, QStringLiteral("unreadable ") + what);
        return std::nullopt;
    }
    return json.object().value(QStringLiteral("value")).toArray();
}

// Inside a quoted key a single quote is written twice, and this must happen before
// percent-encoding, after which no quote is left to find. The key O'Brien/1 becomes O''Brien/1 and
// then O%27%27Brien%2F1.
QString KeyLiteral(QString v) { return QString::fromLatin1(QUrl::toPercentEncoding(v.replace(QLatin1Char('\''), QLatin1String("''")))); }

} // namespace

QString Failure::Format() const { return QString::asprintf("Error [%i]: %s\n", code, qPrintable(text)); }

// The account key comes as Base64 text and is decoded once, since the HMAC takes the raw bytes.
CTableClient::CTableClient(QString account, QString key, QUrl endpoint)
    : m_account(std::move(account)), m_key(QByteArray::fromBase64(key.toLatin1())), m_endpoint(std::move(endpoint))
{
    // A copy of the process-wide TLS settings: raising the floor here changes this client only.
    // SetSslConfiguration replaces the whole copy, the floor included.
    m_ssl = QSslConfiguration::defaultConfiguration();
    m_ssl.setProtocol(QSsl::TlsV1_2OrLater);
}

// Computes the value that follows the account name in the Authorization header. It depends on its
// arguments alone, so a fixed date gives a repeatable result.
QByteArray CTableClient::Signature(const QString &account, const QByteArray &key, const QByteArray &verb, const QString &contentType,
                                   const QByteArray &date, const QUrl &url)
{
    // The resource: the account, then the path as sent (an emulator's path
    // names the account once more), and of the query only "comp".
    QByteArray resource = "/" + account.toUtf8() + url.path(QUrl::FullyEncoded).toUtf8();
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("comp")))
        resource += "?comp=" + query.queryItemValue(QStringLiteral("comp")).toUtf8();
    // The lines are verb, Content-MD5 (not sent, so empty), content type, date and resource. A GET
    // of /Tables for the account acct signs GET, two empty lines, the date and /acct/Tables. The
    // date must be the text of the x-ms-date header.
    const QByteArray toSign = verb + "\n\n" + contentType.toUtf8() + "\n" + date + "\n" + resource;
    return QMessageAuthenticationCode::hash(toSign, key, QCryptographicHash::Sha256).toBase64();
}

// Gives nothing on failure and the body on success. That body may be empty, as after an insert or
// update, so callers test has_value() and not the length. Answer headers are handed over only on
// success.
std::optional<QByteArray> CTableClient::Send(const QByteArray &verb, const QString &path, const QString &query, const QByteArray &body,
                                             Failure *failure, QHash<QByteArray, QByteArray> *answerHeaders,
                                             const QList<std::pair<QByteArray, QByteArray>> &headers)
{
    QUrl url = m_endpoint;
    // The endpoint's own path stays in front, which an emulator address needs. Tolerant mode keeps
    // the percent sequences already in the path; Qt's default mode would encode their percent
    // signs again.
    url.setPath(m_endpoint.path() + path, QUrl::TolerantMode);
    // Strict mode makes a badly encoded query invalidate the address, so the check below refuses
    // it before anything is sent.
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    if (!url.isValid()) {
        Fail(failure, kRefused, QStringLiteral("invalid request address"));
        return std::nullopt;
    }
    QNetworkRequest request(url);
    // Taken once, because the header and the signature must carry the same text; a second call
    // could fall into the next second.
    const QByteArray date = HttpDate();
    const QString contentType = body.isEmpty() ? QString() : QStringLiteral("application/json");
    request.setRawHeader("x-ms-date", date);
    request.setRawHeader("x-ms-version", kVersion);
    request.setRawHeader("Accept", "application/json;odata=minimalmetadata");
    request.setRawHeader("DataServiceVersion", "3.0;NetFx");
    request.setRawHeader("MaxDataServiceVersion", "3.0;NetFx");
    if (!contentType.isEmpty())
        request.setRawHeader("Content-Type", contentType.toLatin1());
    // These extra headers, such as If-Match and Prefer, are not part of what the Table service
    // signs, unlike the x-ms- headers of a blob request.
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    request.setRawHeader("Authorization",
                         "SharedKey " + m_account.toUtf8() + ":" + Signature(m_account, m_key, verb, contentType, date, url));
    // Without keep-alive the request opens a connection of its own.
    if (!m_keepAlive)
        request.setRawHeader("Connection", "close");
    request.setSslConfiguration(m_ssl);
    Answer answer = Exchange(request, verb, body);
    if (!answer.ok) {
        FailOf(answer, failure);
        return std::nullopt;
    }
    if (answerHeaders)
        *answerHeaders = std::move(answer.headers);
    return answer.body;
}

QString CTableClient::EntityPath(const QString &table, const QString &partition, const QString &row) const
{
    // The three texts are filled in by one arg call on purpose. Encoded keys hold sequences such
    // as %20, which a following arg call would take for place markers. The table name goes in
    // unencoded, so it must already be a valid one.
    return QStringLiteral("/%1(PartitionKey='%2',RowKey='%3')").arg(table, KeyLiteral(partition), KeyLiteral(row));
}

std::optional<QByteArray> CTableClient::GetEntity(const QString &table, const QString &partition, const QString &row,
                                                  Failure *failure)
{
    auto body = Send("GET", EntityPath(table, partition, row), QString(), QByteArray(), failure);
    // Parsed only to check that the answer is a JSON object; the caller receives the text and
    // parses it itself.
    if (body && !QJsonDocument::fromJson(*body).isObject()) {
        Fail(failure, kMalformed, QStringLiteral("unreadable entity"));
        return std::nullopt;
    }
    return body;
}

// Returns the names of the complete listing or nothing: a failure on a later page drops what
// earlier pages gave.
std::optional<QStringList> CTableClient::QueryTables(Failure *failure)
{
    QStringList names;
    QString next;
    for (int page = 0; page < kMaxPages; ++page) {
        QHash<QByteArray, QByteArray> headers;
        const QString query =
            next.isEmpty() ? QString() : QStringLiteral("NextTableName=") + QString::fromLatin1(QUrl::toPercentEncoding(next));
        const auto body = Send("GET", QStringLiteral("/Tables"), query, QByteArray(), failure, &headers);
        if (!body)
            return std::nullopt;
        const auto values = ValueArray(*body, QStringLiteral("table list"), failure);
        if (!values)
            return std::nullopt;
        for (const QJsonValue &v : *values)
            names << v.toObject().value(QStringLiteral("TableName")).toString();
        next = QString::fromUtf8(headers.value("x-ms-continuation-nexttablename"));
        // The end is told by the missing continuation header and not by an empty page, since the
        // service may send a page without entries and still have more.
        if (next.isEmpty())
            return names;
    }
    // Reached after kMaxPages pages that each named a next one, so an answer that keeps continuing
    // cannot hold the caller forever.
    Fail(failure, kMalformed, QStringLiteral("table list without end"));
    return std::nullopt;
}

// Creates a row holding nothing but its keys; properties follow with UpdateEntity. Keys that are
// already taken make the service answer with a conflict, which is returned as a failure.
bool CTableClient::InsertEntity(const QString &table, const QString &partition, const QString &row, Failure *failure)
{
    QJsonObject entity{{QStringLiteral("PartitionKey"), partition}, {QStringLiteral("RowKey"), row}};
    // The Prefer header asks the service not to echo the new entity, so success comes with an
    // empty body.
    return Send("POST", QStringLiteral("/") + table, QString(), QJsonDocument(entity).toJson(QJsonDocument::Compact), failure,
                nullptr, {{"Prefer", "return-no-content"}})
        .has_value();
}

bool CTableClient::UpdateEntity(const QString &table, const QString &partition, const QString &row, const QByteArray &json,
                                Failure *failure)
{
    // If-Match with a star replaces the entity whatever its current version is, but requires that
    // it exists. PUT replaces rather than merges: a property missing from the JSON is gone
    // afterwards.
    return Send("PUT", EntityPath(table, partition, row), QString(), json, failure, nullptr, {{"If-Match", "*"}}).has_value();
}

std::optional<QList<QJsonObject>> CTableClient::QueryEntities(const QString &table, const QString &query, Failure *failure)
{
    QList<QJsonObject> entities;
    QString nextPartition, nextRow;
    for (int page = 0; page < kMaxPages; ++page) {
        // Each page starts again from the caller's query, because the filter has to be sent along
        // with the continuation keys. A query $filter=F followed by the keys p and r becomes
        // $filter=F&NextPartitionKey=p&NextRowKey=r.
        QString q = query;
        if (!nextPartition.isEmpty()) {
            q += (q.isEmpty() ? QString() : QStringLiteral("&")) + QStringLiteral("NextPartitionKey=")
                 + QString::fromLatin1(QUrl::toPercentEncoding(nextPartition));
            // The service may continue at the start of a partition and then gives no row key, so
            // the parameter is left out.
            if (!nextRow.isEmpty())
                q += QStringLiteral("&NextRowKey=") + QString::fromLatin1(QUrl::toPercentEncoding(nextRow));
        }
        QHash<QByteArray, QByteArray> headers;
        const auto body = Send("GET", QStringLiteral("/%1()").arg(table), q, QByteArray(), failure, &headers);
        if (!body)
            return std::nullopt;
        const auto values = ValueArray(*body, QStringLiteral("entity list"), failure);
        if (!values)
            return std::nullopt;
        for (const QJsonValue &v : *values)
            entities << v.toObject();
        nextPartition = QString::fromUtf8(headers.value("x-ms-continuation-nextpartitionkey"));
        nextRow = QString::fromUtf8(headers.value("x-ms-continuation-nextrowkey"));
        if (nextPartition.isEmpty())
            return entities;
    }
    Fail(failure, kMalformed, QStringLiteral("entity list without end"));
    return std::nullopt;
}

CBlobClient::CBlobClient(QString account, QString key, QUrl endpoint)
    : m_account(std::move(account)), m_key(QByteArray::fromBase64(key.toLatin1())), m_endpoint(std::move(endpoint))
{
    m_ssl = QSslConfiguration::defaultConfiguration();
    m_ssl.setProtocol(QSsl::TlsV1_2OrLater);
}

// Follows the Blob service's layout, which covers more than the Table one: the body length, the
// x-ms- headers and all query parameters. The url must be the one that is sent, with its query
// already set.
QByteArray CBlobClient::Signature(const QString &account, const QByteArray &key, const QByteArray &verb, qint64 contentLength,
                                  const QString &contentType, const QList<std::pair<QByteArray, QByteArray>> &headers,
                                  const QUrl &url)
{
    QList<std::pair<QByteArray, QByteArray>> msHeaders;
    // Other headers are passed over, so callers can hand in their complete list.
    for (const auto &[name, value] : headers)
        if (name.toLower().startsWith("x-ms-"))
            msHeaders.append({name.toLower(), value.trimmed()});
    // The service sorts the headers by name before it checks the signature, so the order in which
    // they were added must not matter.
    std::sort(msHeaders.begin(), msHeaders.end());
    QByteArray canonicalHeaders;
    for (const auto &[name, value] : msHeaders)
        canonicalHeaders += name + ":" + value + "\n";
    // The resource: account and path, then every query parameter by its
    // lower-case name, in order.
    QByteArray resource = "/" + account.toUtf8() + url.path(QUrl::FullyEncoded).toUtf8();
    QList<std::pair<QString, QString>> items;
    for (const auto &[name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        items.append({name.toLower(), value});
    // For restype=container&comp=list the sorted result adds the line comp:list and then
    // restype:container.
    std::sort(items.begin(), items.end());
    for (const auto &[name, value] : items)
        resource += "\n" + name.toUtf8() + ":" + value.toUtf8();
    // An empty body is signed as an empty length line, not as 0.
    const QByteArray length = contentLength > 0 ? QByteArray::number(contentLength) : QByteArray();
    // The empty lines stand for standard headers that Send does not set, such as Content-Encoding,
    // If-Match and Range. The Date line is empty too, since x-ms-date is signed among the
    // canonical headers. A new standard header of this group must have its value put in its own
    // line here.
    const QByteArray toSign = verb + "\n\n\n" + length + "\n\n" + contentType.toUtf8() + "\n\n\n\n\n\n\n" + canonicalHeaders + resource;
    return QMessageAuthenticationCode::hash(toSign, key, QCryptographicHash::Sha256).toBase64();
}

std::optional<QByteArray> CBlobClient::Send(const QByteArray &verb, const QString &path, const QString &query, const QByteArray &body,
                                            const QString &contentType, const QList<std::pair<QByteArray, QByteArray>> &headers,
                                            Failure *failure)
{
    QUrl url = m_endpoint;
    url.setPath(m_endpoint.path() + path, QUrl::TolerantMode);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    if (!url.isValid()) {
        Fail(failure, kRefused, QStringLiteral("invalid request address"));
        return std::nullopt;
    }
    // Date and version join the caller's headers before signing, because the signature must cover
    // every x-ms- header of the request.
    QList<std::pair<QByteArray, QByteArray>> all = headers;
    all.append(std::make_pair(QByteArray("x-ms-date"), HttpDate()));
    all.append(std::make_pair(QByteArray("x-ms-version"), QByteArray(kVersion)));
    QNetworkRequest request(url);
    for (const auto &[name, value] : all)
        request.setRawHeader(name, value);
    if (!contentType.isEmpty())
        request.setRawHeader("Content-Type", contentType.toLatin1());
    request.setRawHeader("Authorization", "SharedKey " + m_account.toUtf8() + ":"
                                              + Signature(m_account, m_key, verb, body.size(), contentType, all, url));
    if (!m_keepAlive)
        request.setRawHeader("Connection", "close");
    request.setSslConfiguration(m_ssl);
    const Answer answer = Exchange(request, verb, body);
    if (!answer.ok) {
        FailOf(answer, failure);
        return std::nullopt;
    }
    return answer.body;
}

// A container that already exists is answered with a conflict and so returns false; a caller that
// accepts this has to look at the failure's code.
bool CBlobClient::CreateContainer(const QString &container, Failure *failure)
{
    return Send("PUT", QStringLiteral("/") + container, QStringLiteral("restype=container"), QByteArray(), QString(), {}, failure)
        .has_value();
}

bool CBlobClient::PutBlob(const QString &container, const QString &name, const QByteArray &data, Failure *failure)
{
    // Slashes stay as they are so that a name can contain folders: "a b/c.txt" becomes
    // a%20b/c.txt. As in EntityPath, a single arg call keeps the encoded text from being read as
    // place markers.
    const QString path = QStringLiteral("/%1/%2").arg(container, QString::fromLatin1(QUrl::toPercentEncoding(name, "/")));
    // The service requires the blob type on every upload, and as an x-ms- header it is signed too.
    // The data goes out in one request.
    return Send("PUT", path, QString(), data, QStringLiteral("application/octet-stream"), {{"x-ms-blob-type", "BlockBlob"}}, failure)
        .has_value();
}

std::optional<QStringList> CBlobClient::ListBlobs(const QString &container, Failure *failure)
{
    QStringList names;
    QString marker;
    for (int page = 0; page < kMaxPages; ++page) {
        QString query = QStringLiteral("restype=container&comp=list");
        if (!marker.isEmpty())
            query += QStringLiteral("&marker=") + QString::fromLatin1(QUrl::toPercentEncoding(marker));
        const auto body = Send("GET", QStringLiteral("/") + container, query, QByteArray(), QString(), {}, failure);
        if (!body)
            return std::nullopt;
        QString error;
        // Names pile up over the pages, while the marker is overwritten by each one and becomes
        // empty on the last, which ends the loop.
        if (!ParseBlobList(*body, &names, &marker, &error)) {
            Fail(failure, kMalformed, QStringLiteral("unreadable blob list: ") + error);
            return std::nullopt;
        }
        if (marker.isEmpty())
            return names;
    }
    Fail(failure, kMalformed, QStringLiteral("blob list without end"));
    return std::nullopt;
}

// The results are written only after the complete document has been read, so on failure names and
// nextMarker keep their old values. The three output pointers may each be null.
bool ParseBlobList(const QByteArray &xml, QStringList *names, QString *nextMarker, QString *error)
{
    QXmlStreamReader reader(xml);
    QStringList found;
    QString marker;
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // An error document sent in place of a listing is turned away here by the name of its root
    // element.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("EnumerationResults"))
        return fail(QStringLiteral("no EnumerationResults"));
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Blobs")) {
            while (reader.readNextStartElement()) {
                if (reader.name() != QLatin1String("Blob")) {
                    reader.skipCurrentElement();
                    continue;
                }
                bool named = false;
                // Goes through all children, even after the name, so that the reader stands at the
                // end of this Blob when the outer loop looks for the next one.
                while (reader.readNextStartElement()) {
                    if (reader.name() == QLatin1String("Name")) {
                        found << reader.readElementText();
                        named = true;
                    } else
                        reader.skipCurrentElement();
                }
                // With broken XML the missing name is only a consequence, so the reader's own
                // error is left for the check at the end to report.
                if (!named && !reader.hasError())
                    return fail(QStringLiteral("a blob without name"));
            }
        } else if (reader.name() == QLatin1String("NextMarker"))
            marker = reader.readElementText();
        else
            reader.skipCurrentElement();
    }
    // Nothing may follow the document's element but blanks and comments.
    while (!reader.atEnd() && !reader.hasError())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return fail(QStringLiteral("content after the document"));
    // Reading loops also stop on an XML error, which looks to them like the end of an element.
    // Without this check a truncated page would pass as a short but complete one.
    if (reader.hasError())
        return fail(reader.errorString());
    if (names)
        *names << found;
    if (nextMarker)
        *nextMarker = marker;
    return true;
}

namespace {

// A configured endpoint is taken as written and the account is not inserted, so a path-style
// address must already contain it. An absent or empty setting gives the public host, built from
// account and service name.
QUrl Endpoint(const QString &key, const QString &account, const char *service)
{
    const auto configured = zolva::platform::deploymentSettings().value(QStringLiteral("Cloud"), key);
    if (configured && !configured->isEmpty())
        return QUrl(*configured);
    return QUrl(QStringLiteral("https://%1.%2.core.windows.net").arg(account, QLatin1String(service)));
}

} // namespace

QUrl TableEndpoint(const QString &account) { return Endpoint(QStringLiteral("TableEndpoint"), account, "table"); }
QUrl BlobEndpoint(const QString &account) { return Endpoint(QStringLiteral("BlobEndpoint"), account, "blob"); }

} // namespace zolva::cloud
