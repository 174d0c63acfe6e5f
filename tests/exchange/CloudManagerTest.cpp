// The cloud client against a storage service of the test's own on the
// loopback: Shared Key signatures checked as the service checks them, the
// key probe and its second key, the listing and its retry, offline, and a
// missing or unreadable credential file.

#include "app/CloudManager.h"
#include "app/CloudStorage.h"
#include "CloudTestMessage.h"
#include "platform/FileEncryption.h"
#include "platform/Messages.h"
#include "support/TempDir.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace {

// Both keys are base64 text, as the credential file holds them; the service decodes the valid one
// before it computes a signature.
const QString kAccount = QStringLiteral("zolvatest");
const QString kKey1 = QStringLiteral("Zmlyc3Qta2V5LW9mLXRoZS10ZXN0");
const QString kKey2 = QStringLiteral("c2Vjb25kLWtleS1vZi10aGUtdGVzdA==");

// Answers the Table service's requests of an account at path /zolvatest,
// keeping the entities it is given.
class FakeTableService : public QObject {
public:
    // Listening without a port lets the system choose a free one, so the endpoint has to be asked
    // for after construction. The slots run in the thread that built the service, whenever that
    // thread processes events.
    FakeTableService()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the loop takes
            // them until none is left.
            while (QTcpSocket *s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Serve(s); });
        });
        // The row behind the connection probe. An empty object is enough, because the answer to a
        // read adds both keys itself.
        store[QStringLiteral("APPLICATIONS")][{QStringLiteral("00177"), QStringLiteral("00001")}] = QJsonObject();
    }
    // The account is the first part of the path instead of a part of the host name. That is why it
    // appears twice in the signed resource, as in /acct/acct/MESSAGES in the signature test.
    QUrl Endpoint() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(kAccount)); }

    // Serve computes the expected signature with this key at each request, so a test can change it
    // midway and have a connected client refused from its next request on.
    QString validKey = kKey1;
    bool hasEntity = true;
    // What the listing at /Tables names, independent of the rows in store: MESSAGES, for example,
    // can be written and read without being listed here.
    QStringList tables{QStringLiteral("APPLICATIONS"), QStringLiteral("REMOTEOFFERZOLVA")};
    // The number of listings still to be refused with 503; each refusal takes one off, so 1 means
    // that the first fails and the second is answered.
    int failListings = 0;
    bool malformed = false;   // 200 answers that are not JSON
    bool codeInBody = false;  // the service's error code in the body alone
    QStringList requests;     // "<path> <signed ok>"
    QStringList verbs;        // "<verb> <path>"
    // Kept as raw bytes because parsing would lose how a number was written: 1234.50 comes out of
    // the JSON parser as 1234.5.
    QList<QByteArray> bodies; // of the PUT requests
    // Table name, then partition and row key, then the properties without those keys. Looking up
    // an unknown table with the index operator creates it empty, so no step is needed to create
    // one.
    std::map<QString, std::map<std::pair<QString, QString>, QJsonObject>> store;

    // The blank after the verb makes the whole word match, since the entries have the form "POST
    // /zolvatest/MESSAGES".
    int Count(const QString &verb) const
    {
        return int(std::count_if(verbs.begin(), verbs.end(), [&](const QString &v) { return v.startsWith(verb + " "); }));
    }

private:
    // Collects a request until headers and body are complete, checks its signature, then picks one
    // answer from the chain of conditions below. The order of that chain matters: a bad signature
    // wins over all else, and the general GET must follow the Tables listing and the single
    // entity, which are GETs too.
    void Serve(QTcpSocket *s)
    {
        m_buffers[s] += s->readAll();
        const QByteArray &data = m_buffers[s];
        const qsizetype end = data.indexOf("\r\n\r\n");
        // readyRead may come with a part of a request. The bytes stay in the buffer and the next
        // signal starts the parse again from the beginning.
        if (end < 0)
            return;
        const QList<QByteArray> lines = data.left(end).split('\n');
        std::map<QByteArray, QByteArray> headers;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        // A request without this header, such as a plain GET, gives an empty value and so length
        // 0.
        const qsizetype length = headers["content-length"].toLongLong();
        // The 4 is the blank line's \r\n\r\n. With the headers ending at 200 and a content length
        // of 50, nothing is answered before 254 bytes have arrived.
        if (data.size() < end + 4 + length)
            return;
        const QByteArray body = data.mid(end + 4, length);
        // This ends the life of the buffer that data refers to. The lines and the body were copied
        // out before, and data must not be used from here on.
        m_buffers.erase(s);
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        const QByteArray verb = first.value(0);
        const QByteArray path = first.value(1);
        // A made-up host completes the URL; it has no influence, since the string to sign takes
        // the path and the query but not the host.
        const QUrl url(QStringLiteral("http://x") + QString::fromLatin1(path));
        // The client's own function computes the expected value from the headers that arrived. A
        // match shows that what was signed is what was sent; the layout of the signed string
        // itself is pinned with literal texts in CloudSignatureTest.
        const QByteArray expected =
            "SharedKey " + kAccount.toUtf8() + ":"
            + zolva::cloud::CTableClient::Signature(kAccount, QByteArray::fromBase64(validKey.toLatin1()), verb,
                                                    QString::fromLatin1(headers["content-type"]), headers["x-ms-date"], url);
        const bool signedOk = headers["authorization"] == expected;
        requests << QString::fromLatin1(path) + (signedOk ? QStringLiteral(" ok") : QStringLiteral(" bad"));
        verbs << QString::fromLatin1(verb + " " + path);
        QByteArray status = "200 OK", code, answer;
        // Sets the status and the service's code but leaves the body empty; whether the code
        // travels in a header or in the body is decided after the chain.
        auto fail = [&](const QByteArray &st, const QByteArray &c) {
            status = st;
            code = c;
        };
        const QString decoded = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        // Matches the address of a single entity, such as
        // /zolvatest/IQNGN(PartitionKey='000120000000345',RowKey='a-b-c-d-e'). A query on the
        // whole table, IQNGN(), does not match.
        static const QRegularExpression entityPath(QStringLiteral("^/zolvatest/(\\w+)\\(PartitionKey='(.*)',RowKey='(.*)'\\)$"));
        const QRegularExpressionMatch entity = entityPath.match(decoded);
        // Without an entity the table is what follows the account: /zolvatest/IQNGN() gives
        // IQNGN() and then IQNGN.
        const QString table = entity.hasMatch() ? entity.captured(1) : decoded.section(QLatin1Char('/'), 2).remove(QStringLiteral("()"));
        // A quote inside a key is doubled in the address, so it is halved again before the lookup.
        // Without an entity in the path both parts are empty.
        const auto key = std::make_pair(entity.captured(2).replace(QStringLiteral("''"), QStringLiteral("'")),
                                        entity.captured(3).replace(QStringLiteral("''"), QStringLiteral("'")));
        if (!signedOk)
            fail("403 Forbidden", "AuthenticationFailed");
        else if (malformed && verb == "GET")
            answer = "{\"value\":[";
        else if (table == QLatin1String("Tables")) {
            // The countdown comes after the signature check, so a listing with a wrong key does
            // not use up one of the planned failures.
            if (failListings > 0) {
                --failListings;
                fail("503 Service Unavailable", "ServerBusy");
            } else {
                QJsonArray items;
                for (const QString &t : tables)
                    items.append(QJsonObject{{QStringLiteral("TableName"), t}});
                answer = QJsonDocument(QJsonObject{{QStringLiteral("value"), items}}).toJson();
            }
        } else if (verb == "GET" && entity.hasMatch()) {
            auto &rows = store[table];
            // A row that is not there answers 404 with ResourceNotFound, which the client must
            // tell from a refusal: absence leads to an insert.
            if (rows.count(key) && (hasEntity || table != QLatin1String("APPLICATIONS"))) {
                QJsonObject o = rows[key];
                o[QStringLiteral("PartitionKey")] = key.first;
                o[QStringLiteral("RowKey")] = key.second;
                answer = QJsonDocument(o).toJson();
            } else
                fail("404 Not Found", "ResourceNotFound");
        } else if (verb == "POST") {
            // An insert keeps the two keys and drops any other property of its body. What a test
            // later finds in the row was therefore written by a PUT.
            const QJsonObject o = QJsonDocument::fromJson(body).object();
            const auto k = std::make_pair(o.value(QStringLiteral("PartitionKey")).toString(), o.value(QStringLiteral("RowKey")).toString());
            if (store[table].count(k))
                fail("409 Conflict", "EntityAlreadyExists");
            else {
                store[table][k] = QJsonObject();
                status = "204 No Content";
            }
        } else if (verb == "PUT" && entity.hasMatch()) {
            // A PUT replaces all properties of the row, so one left out of the new body is gone.
            // The keys are removed because the map's key already holds them and reads add them
            // back.
            bodies << body;
            QJsonObject o = QJsonDocument::fromJson(body).object();
            o.remove(QStringLiteral("PartitionKey"));
            o.remove(QStringLiteral("RowKey"));
            store[table][key] = o;
            status = "204 No Content";
        } else if (verb == "GET") {
            // A query: its partition filter.
            static const QRegularExpression filter(QStringLiteral("PartitionKey eq '([^']*)'"));
            // The filter is decoded before the match, as its blanks and quotes may arrive
            // percent-encoded. The rows then go out in key order, the order of the map.
            const QString partition = filter.match(QUrlQuery(url).query(QUrl::FullyDecoded)).captured(1);
            QJsonArray items;
            for (const auto &[k, o] : store[table])
                if (k.first == partition) {
                    QJsonObject e = o;
                    e[QStringLiteral("PartitionKey")] = k.first;
                    e[QStringLiteral("RowKey")] = k.second;
                    items.append(e);
                }
            answer = QJsonDocument(QJsonObject{{QStringLiteral("value"), items}}).toJson();
        } else
            fail("404 Not Found", "ResourceNotFound");
        // The body form of the error. It takes the place of the header further down, so the client
        // finds the code in one of the two and never in both.
        if (!code.isEmpty() && codeInBody)
            answer = "{\"odata.error\":{\"code\":\"" + code + "\",\"message\":{\"value\":\"no\"}}}";
        QByteArray reply = "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                           + QByteArray::number(answer.size()) + "\r\n";
        if (!code.isEmpty() && !codeInBody)
            reply += "x-ms-error-code: " + code + "\r\n";
        reply += "\r\n" + answer;
        // The socket is left open after the answer, so Content-Length is what tells the client
        // where the body ends.
        s->write(reply);
        s->flush();
    }

    QTcpServer m_server;
    // The bytes of a request that is not complete yet, by socket, so that requests arriving in
    // pieces on several connections do not mix.
    std::map<QTcpSocket *, QByteArray> m_buffers;
};

// Google Test builds a new fixture for each test, so every test starts with an empty directory and
// a service in its default state.
class CloudManagerTest : public ::testing::Test {
protected:
    // A service that failed to listen reports port 0. The fatal check ends the test here, before
    // the failure can look like a fault of the client.
    void SetUp() override { ASSERT_TRUE(m_service.Endpoint().port() > 0); }
    // Encrypts the given lines into azure.cfg and returns its path. The name is the same at each
    // call, so a later call takes the place of the earlier credentials. The passphrase must be the
    // one Prepare sets.
    QString Credentials(const QByteArray &plain)
    {
        const QString clear = m_dir.file(QStringLiteral("plain"));
        QFile f(clear);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(plain);
        // Closing writes out what is still buffered; the encryption reads the file by its name and
        // would otherwise find it empty or cut.
        f.close();
        const QString path = m_dir.file(QStringLiteral("azure.cfg"));
        EXPECT_EQ(EncryptFileWithPassphrase(clear, path, QStringLiteral("pass-phrase-of-the-credentials")), 1);
        QFile::remove(clear);
        return path;
    }
    // To be called before Connect, which needs the passphrase for the file and the endpoint for
    // its requests. The flag is captured by value because the function lives on in the client
    // after Prepare has returned.
    void Prepare(CCloudManager &cloud, bool online = true)
    {
        cloud.SetPassphrase(QStringLiteral("pass-phrase-of-the-credentials"));
        cloud.SetTableEndpoint(m_service.Endpoint());
        cloud.SetReachability([online] { return online; });
    }
    // The credential file's layout: account, first key, second key, one to a line.
    QByteArray Lines(const QString &k1, const QString &k2) { return (kAccount + "\r\n" + k1 + "\r\n" + k2 + "\r\n").toLatin1(); }

    zolva::test::TempDir m_dir;
    FakeTableService m_service;
};

TEST_F(CloudManagerTest, ConnectsWithTheFirstKey)
{
    CCloudManager cloud;
    Prepare(cloud);
    EXPECT_TRUE(cloud.Connect(Credentials(Lines(kKey1, kKey2)), false));
    EXPECT_TRUE(cloud.IsConnected());
    EXPECT_EQ(cloud.AccessKey(), kKey1);
    EXPECT_TRUE(cloud.LastError().isEmpty());
    // Two requests make a plain connection: the probe for the entity, then the listing of the
    // tables. The fatal check protects the indexing below.
    ASSERT_EQ(m_service.requests.size(), 2);
    EXPECT_TRUE(m_service.requests[0].startsWith(QStringLiteral("/zolvatest/APPLICATIONS(PartitionKey=")));
    EXPECT_TRUE(m_service.requests[0].endsWith(QStringLiteral(" ok")));
    EXPECT_EQ(m_service.requests[1], QStringLiteral("/zolvatest/Tables ok"));
}

TEST_F(CloudManagerTest, SecondKeyAfterAFailedProbe)
{
    m_service.validKey = kKey2;
    CCloudManager cloud;
    Prepare(cloud);
    EXPECT_TRUE(cloud.Connect(Credentials(Lines(kKey1, kKey2)), false));
    // The refused probe makes the client change keys. The change is seen in AccessKey, and Connect
    // succeeds because the listing is then signed with the second key.
    EXPECT_EQ(cloud.AccessKey(), kKey2);
    EXPECT_TRUE(m_service.requests.value(0).endsWith(QStringLiteral(" bad")));
}

TEST_F(CloudManagerTest, BothKeysWrongKeepTheListingsError)
{
    m_service.validKey = QStringLiteral("b3RoZXI=");
    CCloudManager cloud;
    Prepare(cloud);
    EXPECT_FALSE(cloud.Connect(Credentials(Lines(kKey1, kKey2)), false));
    EXPECT_FALSE(cloud.IsConnected());
    // The text is made of the HTTP status number, the status line and the service's code, closed
    // by a line feed.
    EXPECT_EQ(cloud.LastError(), QStringLiteral("Error [403]: 403 Forbidden AuthenticationFailed\n"));
    EXPECT_EQ(m_service.requests.size(), 3); // the probe and two listings
}

TEST_F(CloudManagerTest, ListingRetriedOnANewConnection)
{
    m_service.failListings = 1;
    CCloudManager cloud;
    Prepare(cloud);
    EXPECT_TRUE(cloud.Connect(Credentials(Lines(kKey1, kKey2)), false));
    EXPECT_FALSE(cloud.KeepAlive());
    // One probe, the listing refused with 503 and the listing that is answered.
    EXPECT_EQ(m_service.requests.size(), 3);
}

TEST_F(CloudManagerTest, NotConnectedWithoutTheRemoteOfferTable)
{
    // Names that differ by case or by one more letter: the table is looked for by its exact name.
    // The listing itself succeeds, so no error text is left.
    m_service.tables = {QStringLiteral("APPLICATIONS"), QStringLiteral("remoteofferzolva"), QStringLiteral("REMOTEOFFERZOLVAX")};
    CCloudManager cloud;
    Prepare(cloud);
    EXPECT_FALSE(cloud.Connect(Credentials(Lines(kKey1, kKey2)), false));
    EXPECT_TRUE(cloud.LastError().isEmpty());
}

TEST_F(CloudManagerTest, OfflineNoFileAndNoCloud)
{
    {
        // Offline: the probe goes out, no listing.
        CCloudManager cloud;
        Prepare(cloud, false);
        EXPECT_FALSE(cloud.Connect(Credentials(Lines(kKey1, kKey2)), false));
        EXPECT_EQ(m_service.requests.size(), 1);
        EXPECT_TRUE(cloud.LastError().isEmpty());
    }
    m_service.requests.clear();
    CCloudManager cloud;
    Prepare(cloud);
    EXPECT_FALSE(cloud.Connect(m_dir.file(QStringLiteral("none.cfg")), false));
    EXPECT_FALSE(cloud.Connect(Credentials(Lines(kKey1, kKey2)), true));
    // Of the two calls so far on this client, one counts as an attempt.
    EXPECT_EQ(cloud.ConnectAttempts(), 1);
    // Only an account line: no key, nothing found, both listings refused.
    EXPECT_FALSE(cloud.Connect(Credentials((kAccount + "\n").toLatin1()), false));
    EXPECT_TRUE(cloud.LastError().startsWith(QStringLiteral("Error [403]")));
    QString account, key, key2;
    // The file has been written anew with both keys, so this reads the full credentials and not
    // the single account line used just before.
    EXPECT_TRUE(cloud.ReadCloudCredentials(account, key, key2, Credentials(Lines(kKey1, kKey2))));
    EXPECT_EQ(account, kAccount);
    EXPECT_EQ(key2, kKey2);
}

// Connected to the fake service with the first key, company code set.
class CloudMessagesTest : public CloudManagerTest {
protected:
    void SetUp() override
    {
        CloudManagerTest::SetUp();
        Prepare(m_cloud);
        ASSERT_TRUE(m_cloud.Connect(Credentials(Lines(kKey1, kKey2)), false));
        m_cloud.m_strCompanyCode = QStringLiteral("CO42");
        // Clears the verbs of the connection, so tests count from zero. The requests list is not
        // cleared and still starts with the probe and the listing.
        m_service.verbs.clear();
    }
    // An absent row gives an object with a "missing" member, so that a failed comparison shows it
    // apart from a row without properties.
    QJsonObject Stored(const QString &table, const QString &partition, const QString &row)
    {
        const auto &rows = m_service.store[table];
        const auto it = rows.find({partition, row});
        return it == rows.end() ? QJsonObject{{QStringLiteral("missing"), true}} : it->second;
    }
    // As a member of the derived fixture it is destroyed before the service in the base class, so
    // the client never outlives the server it talks to.
    CCloudManager m_cloud;
};

TEST_F(CloudMessagesTest, MessageWrittenWithItsTypedProperties)
{
    CloudMessageInfo message = CloudTestMessage();
    ASSERT_TRUE(m_cloud.SendCloudMessage(message)) << qPrintable(m_cloud.LastError());
    EXPECT_TRUE(m_cloud.LastError().isEmpty());
    // The company code is the partition; the row is the user prefix followed by the number, filled
    // with zeros to five digits.
    const QJsonObject e = Stored(QStringLiteral("MESSAGES"), QStringLiteral("CO42"), QStringLiteral("AB00007"));
    EXPECT_EQ(e.value(QStringLiteral("ready")).toInt(), 1);
    EXPECT_EQ(e.value(QStringLiteral("ready@odata.type")).toString(), QStringLiteral("Edm.Int32"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(e.value(QStringLiteral("data")).toString())
                    .hasMatch());
    EXPECT_EQ(e.value(QStringLiteral("data@odata.type")).toString(), QStringLiteral("Edm.DateTime"));
    // Header and body are stored in encoded form, so they are decoded before the comparison.
    EXPECT_EQ(CloudTextDecode(e.value(QStringLiteral("header")).toString()), message.m_strHeader);
    EXPECT_EQ(CloudTextDecode(e.value(QStringLiteral("message")).toString()), message.m_strBody);
    EXPECT_EQ(e.value(QStringLiteral("Tipo")).toInt(), -3);
    EXPECT_EQ(e.value(QStringLiteral("guid")).toString(), message.m_strGuid);
    EXPECT_EQ(e.value(QStringLiteral("USERID")).toString(), QStringLiteral("AB00007"));
    // A new message takes one insert for its keys; the properties checked above can only have come
    // with the PUT that followed.
    EXPECT_EQ(m_service.Count(QStringLiteral("POST")), 1);

    // The same key again: read, not inserted, its properties replaced.
    message.m_bReady = 0;
    ASSERT_TRUE(m_cloud.SendCloudMessage(message)) << qPrintable(m_cloud.LastError());
    EXPECT_EQ(m_service.Count(QStringLiteral("POST")), 1);
    EXPECT_EQ(Stored(QStringLiteral("MESSAGES"), QStringLiteral("CO42"), QStringLiteral("AB00007")).value(QStringLiteral("ready")).toInt(), 0);

    // A key of its own is stored encoded; the user id stays prefix and number.
    message.m_strKey = QStringLiteral("offerta 3/2026");
    ASSERT_TRUE(m_cloud.SendCloudMessage(message)) << qPrintable(m_cloud.LastError());
    // The slash in this key may not stand in a row key of the Table service, which is why the row
    // is found under the encoded text.
    EXPECT_EQ(Stored(QStringLiteral("MESSAGES"), QStringLiteral("CO42"), CloudTextEncode(message.m_strKey))
                  .value(QStringLiteral("USERID"))
                  .toString(),
              QStringLiteral("AB00007"));
}

TEST_F(CloudMessagesTest, MessageRefusals)
{
    CloudMessageInfo message;
    message.m_strUserPrefix = QStringLiteral("AB");
    // Over the limits: nothing sent, nothing cut.
    message.m_strBody = QString(4000, QLatin1Char('x'));
    EXPECT_FALSE(m_cloud.SendCloudMessage(message));
    EXPECT_TRUE(m_cloud.LastError().contains(QStringLiteral("3999")));
    message.m_strBody.clear();
    // The 34 characters take six each when encoded, 34 x 6 = 204: the limit applies to the encoded
    // text, not to what the user typed.
    message.m_strHeader = QString(34, QChar(0xE8)); // 204 characters once encoded
    EXPECT_FALSE(m_cloud.SendCloudMessage(message));
    EXPECT_TRUE(m_service.verbs.isEmpty());
    message.m_strHeader.clear();

    // A service that refuses the key: the read, then the insert fail.
    m_service.validKey = kKey2;
    EXPECT_FALSE(m_cloud.SendCloudMessage(message));
    EXPECT_EQ(m_cloud.LastError(), QStringLiteral("Error [403]: 403 Forbidden AuthenticationFailed\n"));
    // A refused read does not stop a message; the insert is still tried. The blob index behaves
    // differently and gives up after the read.
    EXPECT_EQ(m_service.verbs.size(), 2);

    // No company code: false at once, the last error as it was.
    m_service.verbs.clear();
    m_cloud.m_strCompanyCode.clear();
    EXPECT_FALSE(m_cloud.SendCloudMessage(message));
    // The old text stays, so after this refusal the return value alone tells the caller what
    // happened.
    EXPECT_EQ(m_cloud.LastError(), QStringLiteral("Error [403]: 403 Forbidden AuthenticationFailed\n"));
    m_cloud.m_strCompanyCode = QStringLiteral("CO42");
    // The flag can be lowered but not raised this way: true leaves a connected client connected,
    // false disconnects it, and a later true does not bring the connection back.
    m_cloud.UpdateConnectedFlag(true);
    EXPECT_TRUE(m_cloud.IsConnected());
    m_cloud.UpdateConnectedFlag(false);
    EXPECT_FALSE(m_cloud.IsConnected());
    m_cloud.UpdateConnectedFlag(true);
    EXPECT_FALSE(m_cloud.IsConnected());
    EXPECT_FALSE(m_cloud.SendCloudMessage(message));
    EXPECT_EQ(m_cloud.LastError(), QStringLiteral("no Table"));
    EXPECT_TRUE(m_service.verbs.isEmpty());
}

TEST_F(CloudMessagesTest, BlobIndexStoredListedAndRead)
{
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QStringLiteral("a/b\\c#d?e"), QStringLiteral("blob-1")}, 12, 345), 0);
    // The partition joins 12 in five digits and 345 in ten: 00012 and 0000000345. In the row key
    // the slash, backslash, hash and question mark each become a dash, as the service forbids them
    // in keys.
    EXPECT_EQ(Stored(QStringLiteral("IQNGN"), QStringLiteral("000120000000345"), QStringLiteral("a-b-c-d-e")).value(QStringLiteral("blobname")),
              QStringLiteral("blob-1"));
    EXPECT_EQ(m_service.Count(QStringLiteral("POST")), 1);
    // Present: read and rewritten, not inserted.
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QStringLiteral("a/b\\c#d?e"), QStringLiteral("blob-2")}, 12, 345), 0);
    EXPECT_EQ(m_service.Count(QStringLiteral("POST")), 1);
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QStringLiteral("second"), QStringLiteral("blob-3")}, 12, 345), 0);
    EXPECT_EQ(m_cloud.StoreBlobIndexEntryForItem({QStringLiteral("item"), QStringLiteral("blob-4")}, 345), 0);
    // The item form has a partition of the ten-digit number alone, so its entries do not show up
    // in the listing for 12 and 345.
    EXPECT_EQ(Stored(QStringLiteral("IQNGN"), QStringLiteral("0000000345"), QStringLiteral("item")).value(QStringLiteral("blobname")),
              QStringLiteral("blob-4"));
    // An entity without a blob name.
    m_service.store[QStringLiteral("IQNGN")][{QStringLiteral("000120000000345"), QStringLiteral("zz")}] =
        QJsonObject{{QStringLiteral("other"), 1}};

    // The result is the number of entries: the rewritten one, "second" and "zz". Storing blob-2
    // over blob-1 added no row.
    ASSERT_EQ(m_cloud.ListBlobIndexEntries(12, 345), 3);
    // Collected in a map so that the check does not depend on the order of the listing. An entity
    // without a blob name is still read, with an empty name.
    std::map<QString, QString> read;
    for (int i = 0; i < 3; ++i) {
        BlobIndexEntry entry;
        ASSERT_TRUE(m_cloud.ReadBlobIndexEntry(i, entry));
        read[entry.first] = entry.second;
    }
    EXPECT_EQ(read, (std::map<QString, QString>{{QStringLiteral("a-b-c-d-e"), QStringLiteral("blob-2")},
                                                 {QStringLiteral("second"), QStringLiteral("blob-3")},
                                                 {QStringLiteral("zz"), QString()}}));
    BlobIndexEntry entry;
    // Index 3 is one past the last of three entries.
    EXPECT_FALSE(m_cloud.ReadBlobIndexEntry(3, entry));
    EXPECT_TRUE(m_cloud.LastError().startsWith(QStringLiteral("Error [-2]")));
    EXPECT_FALSE(m_cloud.ReadBlobNameOfCurrentEntity(std::nullopt, entry));
    EXPECT_EQ(m_cloud.LastError(), QStringLiteral("Invalid key"));
    // An empty partition gives 0, whereas a failed listing gives -1; callers must keep the two
    // apart.
    EXPECT_EQ(m_cloud.ListBlobIndexEntries(99, 1), 0);
}

TEST_F(CloudMessagesTest, BlobIndexFailures)
{
    // Records the texts of message boxes, so the test can check which call shows one.
    zolva::platform::MessageRecorder boxes;
    // The two forms treat an empty entry name differently: this one reports -204, the item form
    // returns 0 without sending anything.
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QString(), QStringLiteral("b")}, 1, 2), -204);
    EXPECT_EQ(m_cloud.StoreBlobIndexEntryForItem({QString(), QStringLiteral("b")}, 2), 0);
    // Keys over their limits fail before any request.
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QStringLiteral("e"), QStringLiteral("b")}, INT_MIN, INT_MIN), -203);
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QString(10240, QLatin1Char('k')), QStringLiteral("b")}, 1, 2), -203);
    EXPECT_EQ(m_cloud.ListBlobIndexEntries(INT_MIN, INT_MIN), -1);
    EXPECT_TRUE(m_service.verbs.isEmpty());

    // A read refused for another reason than absence stores nothing.
    m_service.validKey = kKey2;
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QStringLiteral("e"), QStringLiteral("b")}, 1, 2), -201);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(m_cloud.StoreBlobIndexEntryForItem({QStringLiteral("e"), QStringLiteral("b")}, 2), -201);
    // Both forms return -201 for a refused read, but the item form also shows the error in a box;
    // after the first call there was none.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Error [403]: 403 Forbidden AuthenticationFailed\n")});
    EXPECT_EQ(m_service.Count(QStringLiteral("POST")), 0);
    // The service's code read from the body when its header is missing.
    m_service.codeInBody = true;
    EXPECT_EQ(m_cloud.ListBlobIndexEntries(1, 2), -1);
    EXPECT_EQ(m_cloud.LastError(), QStringLiteral("Error [403]: 403 Forbidden AuthenticationFailed\n"));

    // An unreadable answer is a failure, not an empty list.
    m_service.validKey = kKey1;
    m_service.malformed = true;
    EXPECT_EQ(m_cloud.ListBlobIndexEntries(1, 2), -1);
    EXPECT_TRUE(m_cloud.LastError().startsWith(QStringLiteral("Error [-3]")));

    // Not connected: "no Table", and the listing connects again.
    m_service.malformed = false;
    m_cloud.UpdateConnectedFlag(false);
    m_service.verbs.clear();
    // This call fails although it restores the connection: it sends the listing of the tables,
    // without a probe, and returns -1. Only a later call can list entries.
    EXPECT_EQ(m_cloud.ListBlobIndexEntries(1, 2), -1);
    EXPECT_EQ(m_cloud.LastError(), QStringLiteral("no Table"));
    EXPECT_EQ(m_service.verbs, QStringList{QStringLiteral("GET /zolvatest/Tables")});
    EXPECT_TRUE(m_cloud.IsConnected());
}

TEST_F(CloudMessagesTest, RemoteOfferTableReopened)
{
    // Offline: no request, -1.
    m_cloud.SetReachability([] { return false; });
    m_cloud.SetRemoteOfferAccount(kAccount, kKey2, m_service.Endpoint(), QUrl());
    EXPECT_EQ(m_cloud.OpenRemoteOfferTable(false), -1);
    EXPECT_TRUE(m_service.verbs.isEmpty());

    m_cloud.SetReachability([] { return true; });
    m_cloud.UpdateConnectedFlag(false);
    // The service now accepts the second key alone, so success proves that the remote-offer
    // account is in use and not the first key from the credential file.
    m_service.validKey = kKey2;
    EXPECT_EQ(m_cloud.OpenRemoteOfferTable(false), 0);
    EXPECT_TRUE(m_cloud.IsConnected());
    EXPECT_EQ(m_service.requests.last(), QStringLiteral("/zolvatest/Tables ok"));
    // Kept credentials: the remote-offer key, still in use.
    EXPECT_EQ(m_cloud.OpenRemoteOfferTable(true), 0);

    // A service that cannot be reached gives the failure's code and text.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // The port is read while the server still listens, as it is reported as 0 after closing. Once
    // closed, nothing answers there and the connection fails.
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1/%2").arg(closed.serverPort()).arg(kAccount));
    closed.close();
    m_cloud.SetRemoteOfferAccount(kAccount, kKey2, nowhere, QUrl());
    EXPECT_EQ(m_cloud.OpenRemoteOfferTable(false), zolva::cloud::kNoAnswer);
    EXPECT_TRUE(m_cloud.LastError().startsWith(QStringLiteral("Error [-1]: ")));
}

TEST_F(CloudMessagesTest, TypedProperties)
{
    MyTable &table = m_cloud.RemoteOfferTable();
    // The table and the entity come first; the properties added afterwards gather in the client
    // and go out together with UpdateEntity.
    ASSERT_EQ(table.SetTableName(QStringLiteral("PROPS")), 0);
    ASSERT_EQ(table.InsertEntity(QStringLiteral("p"), QStringLiteral("r")), 0);
    EXPECT_EQ(table.AddDoubleProperty(QStringLiteral("price"), 1234.5), 0);
    EXPECT_EQ(table.AddIntProperty(QStringLiteral("count"), -42), 0);
    EXPECT_TRUE(table.m_strLastError.isEmpty());
    // Refused: a figure too long for its text, not a number, a bad name.
    EXPECT_EQ(table.AddDoubleProperty(QStringLiteral("huge"), 1e300), zolva::cloud::kRefused);
    EXPECT_TRUE(table.m_strLastError.startsWith(QStringLiteral("Error [-2]: ")));
    // Cleared so that the next check proves that the refusal of NaN sets a text of its own.
    table.m_strLastError.clear();
    EXPECT_EQ(table.AddDoubleProperty(QStringLiteral("nan"), std::nan("")), zolva::cloud::kRefused);
    EXPECT_FALSE(table.m_strLastError.isEmpty());
    EXPECT_EQ(table.AddIntProperty(QStringLiteral("bad name"), 1), zolva::cloud::kRefused);
    ASSERT_EQ(table.UpdateEntity(), 0);
    // One PUT carries the two accepted properties; the refused ones neither block it nor appear in
    // it.
    ASSERT_EQ(m_service.bodies.size(), 1);
    // Checked on the raw body, because the two decimals are lost once parsed: the same price is
    // read back below as 1234.5.
    EXPECT_TRUE(m_service.bodies[0].contains("\"price\":1234.50,\"price@odata.type\":\"Edm.Double\"")) << m_service.bodies[0].constData();
    EXPECT_TRUE(m_service.bodies[0].contains("\"count\":-42,\"count@odata.type\":\"Edm.Int32\""));
    EXPECT_FALSE(m_service.bodies[0].contains("huge"));
    // Read back: the types as stored.
    ASSERT_EQ(table.GetEntity(QStringLiteral("p"), QStringLiteral("r")), 0);
    // The answer also carries both keys and the type annotations, and none of these count as
    // properties.
    ASSERT_EQ(table.PropertyCount(), 2);
    std::map<QString, QString> values;
    for (int i = 0; i < table.PropertyCount(); ++i)
        values[table.PropertyName(i)] = table.PropertyValue(i).value_or(QStringLiteral("?"));
    EXPECT_EQ(values, (std::map<QString, QString>{{QStringLiteral("count"), QStringLiteral("-42")}, {QStringLiteral("price"), QStringLiteral("1234.5")}}));
    // Only TLS 1.2 and later may be set.
    EXPECT_EQ(table.Config(QStringLiteral("SSLEnabledProtocols=TLS1.0")), zolva::cloud::kRefused);
    // Table names of the service take letters and digits only, so the dash is refused.
    EXPECT_EQ(table.SetTableName(QStringLiteral("no-dash")), zolva::cloud::kRefused);
}

TEST(BlobListTest, Documents)
{
    struct Case {
        const char *xml;
        bool ok;
        QStringList names;
        QString marker;
    };
    // The first case shows that the name inside BlobPrefix is left out and that &amp; is decoded.
    // The failing ones are a cut document, another root element, a blob without a name, a second
    // root and empty text.
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><EnumerationResults ContainerName=\"c\"><Blobs><Blob><Name>a/1.txp</Name><Properties/></Blob>"
         "<BlobPrefix><Name>x/</Name></BlobPrefix><Blob><Name>b &amp; c</Name></Blob></Blobs><NextMarker>m2</NextMarker></EnumerationResults>",
         true, {QStringLiteral("a/1.txp"), QStringLiteral("b & c")}, QStringLiteral("m2")},
        {"<EnumerationResults><Blobs/><NextMarker/></EnumerationResults>", true, {}, QString()},
        {"<EnumerationResults><Blobs><Blob><Name>a</Name>", false, {}, QString()},
        {"<Error><Code>ContainerNotFound</Code></Error>", false, {}, QString()},
        {"<EnumerationResults><Blobs><Blob><Url>u</Url></Blob></Blobs></EnumerationResults>", false, {}, QString()},
        {"<EnumerationResults/><EnumerationResults/>", false, {}, QString()},
        {"", false, {}, QString()},
    };
    for (const Case &c : cases) {
        // Both outputs start with a value, to show what the parser does with them: names are
        // appended to the list, while the marker is replaced, even by an empty one.
        QStringList names{QStringLiteral("earlier")};
        QString marker = QStringLiteral("old"), error;
        EXPECT_EQ(zolva::cloud::ParseBlobList(c.xml, &names, &marker, &error), c.ok) << c.xml;
        if (c.ok) {
            EXPECT_EQ(names, QStringList{QStringLiteral("earlier")} + c.names) << c.xml;
            EXPECT_EQ(marker, c.marker);
        } else {
            // The cut document already holds a complete name, "a", yet the list is unchanged:
            // names are handed over only once the whole document has been read.
            EXPECT_EQ(names, QStringList{QStringLiteral("earlier")}) << c.xml;
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(CloudSignatureTest, StringsToSignAsTheServicesBuildThem)
{
    // Signature takes the key as raw bytes; decoding the base64 text is up to the caller, as in
    // Serve.
    const QByteArray key = "key-of-the-test";
    auto hmac = [&](const QByteArray &text) { return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toBase64(); };
    const QByteArray date = "Tue, 29 Dec 2026 13:45:00 GMT";
    EXPECT_EQ(zolva::cloud::CTableClient::Signature(QStringLiteral("acct"), key, "POST", QStringLiteral("application/json"), date,
                                                    QUrl(QStringLiteral("http://h/acct/MESSAGES"))),
              hmac("POST\n\napplication/json\n" + date + "\n/acct/acct/MESSAGES"));
    // Of the query, only comp belongs to the signed resource of a table request; the filter is
    // dropped. With the account in the host name it appears once in the resource.
    EXPECT_EQ(zolva::cloud::CTableClient::Signature(QStringLiteral("acct"), key, "GET", QString(), date,
                                                    QUrl(QStringLiteral("https://acct.table.core.windows.net/IQNGN()?$filter=x&comp=list"))),
              hmac("GET\n\n\n" + date + "\n/acct/IQNGN()?comp=list"));
    // Out of order, in mixed case and with a header that is not x-ms-, so the expected string
    // shows that the client filters, lower-cases and sorts them.
    const QList<std::pair<QByteArray, QByteArray>> headers{
        {"x-ms-version", "2019-02-02"}, {"X-MS-Blob-Type", "BlockBlob"}, {"x-ms-date", date}, {"Accept", "*/*"}};
    EXPECT_EQ(zolva::cloud::CBlobClient::Signature(QStringLiteral("acct"), key, "PUT", 5, QStringLiteral("application/octet-stream"),
                                                   headers, QUrl(QStringLiteral("http://h/acct/offers/a%20b.txp"))),
              hmac("PUT\n\n\n5\n\napplication/octet-stream\n\n\n\n\n\n\nx-ms-blob-type:BlockBlob\nx-ms-date:" + date
                   + "\nx-ms-version:2019-02-02\n/acct/acct/offers/a%20b.txp"));
    // A length of 0 is signed as an empty line, so the verb and eleven empty fields give twelve
    // line feeds. The query parameters follow sorted by name and decoded, m%201 as "m 1", whereas
    // the path in the case above keeps its %20.
    EXPECT_EQ(zolva::cloud::CBlobClient::Signature(QStringLiteral("acct"), key, "GET", 0, QString(), {{"x-ms-date", date}},
                                                   QUrl(QStringLiteral("http://h/acct/offers?restype=container&comp=list&marker=m%201"))),
              hmac("GET" + QByteArray(12, '\n') + "x-ms-date:" + date + "\n/acct/acct/offers\ncomp:list\nmarker:m 1\nrestype:container"));
}

// A Blob service of the test's own: containers and blobs kept, listings
// in pages of one blob.
class FakeBlobService : public QObject {
public:
    FakeBlobService()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Serve(s); });
        });
    }
    QUrl Endpoint() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(kAccount)); }
    // The map's order is what the paging relies on: the blobs of one container stand together,
    // sorted by name.
    std::map<QString, QByteArray> blobs; // "<container>/<name>"
    QStringList containers;
    // Sent as it stands for any accepted request that is not a PUT, so a test can supply a broken
    // document; the signature is still checked first.
    QByteArray listing; // in place of the listing, when set
    QStringList requests;

private:
    void Serve(QTcpSocket *s)
    {
        m_buffers[s] += s->readAll();
        const QByteArray &data = m_buffers[s];
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = data.left(end).split('\n');
        std::map<QByteArray, QByteArray> headers;
        // The headers with their names as sent, since the Blob signature covers the x-ms- ones and
        // does its own lower-casing and sorting; the map serves for lookups by name.
        QList<std::pair<QByteArray, QByteArray>> all;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) {
                headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
                all.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
            }
        }
        const qsizetype length = headers["content-length"].toLongLong();
        if (data.size() < end + 4 + length)
            return;
        const QByteArray body = data.mid(end + 4, length);
        m_buffers.erase(s);
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        const QUrl url(QStringLiteral("http://x") + QString::fromLatin1(first.value(1)));
        const bool signedOk = headers["authorization"]
                              == "SharedKey " + kAccount.toUtf8() + ":"
                                     + zolva::cloud::CBlobClient::Signature(kAccount, QByteArray::fromBase64(kKey1.toLatin1()), first.value(0),
                                                                            length, QString::fromLatin1(headers["content-type"]), all, url);
        // Drops the account and keeps the slashes after it: /zolvatest/offers/2026/AB%2012.txp
        // becomes offers/2026/AB 12.txp.
        const QString path = url.path().section(QLatin1Char('/'), 2);
        const QUrlQuery query(url);
        requests << QString::fromLatin1(first.value(0)) + QLatin1Char(' ') + path + (signedOk ? QString() : QStringLiteral(" bad"));
        QByteArray status = "201 Created", answer;
        if (!signedOk)
            status = "403 Forbidden";
        else if (first.value(0) == "PUT" && query.queryItemValue(QStringLiteral("restype")) == QLatin1String("container")) {
            if (containers.contains(path))
                status = "409 The specified container already exists.";
            containers << path;
        } else if (first.value(0) == "PUT")
            blobs[path] = body;
        else if (!listing.isEmpty()) {
            status = "200 OK";
            answer = listing;
        } else {
            // One blob a page, the next page's marker its name.
            status = "200 OK";
            const QString marker = query.queryItemValue(QStringLiteral("marker"), QUrl::FullyDecoded);
            // The first page has no marker and starts at "offers/", before any name. With AB 12
            // and AB 13 stored, it gives AB 12 and the marker 2026/AB 13.txp; the second page
            // starts there and ends with an empty marker.
            auto it = blobs.lower_bound(path + QLatin1Char('/') + marker);
            answer = "<?xml version=\"1.0\"?><EnumerationResults><Blobs>";
            // The prefix check stops at the end of the container, where the map goes on with the
            // next one.
            if (it != blobs.end() && it->first.startsWith(path + QLatin1Char('/')))
                answer += "<Blob><Name>" + it->first.mid(path.size() + 1).toHtmlEscaped().toUtf8() + "</Name></Blob>";
            answer += "</Blobs><NextMarker>";
            // The end is tested before the step forward, as the iterator must not move past it.
            // The marker is left empty on the last page, which ends the client's loop.
            if (it != blobs.end() && ++it != blobs.end() && it->first.startsWith(path + QLatin1Char('/')))
                answer += it->first.mid(path.size() + 1).toHtmlEscaped().toUtf8();
            answer += "</NextMarker></EnumerationResults>";
        }
        s->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
        s->flush();
    }

    QTcpServer m_server;
    std::map<QTcpSocket *, QByteArray> m_buffers;
};

TEST_F(CloudMessagesTest, BlobsUploadedAndListed)
{
    FakeBlobService service;
    zolva::test::TempDir dir;
    const QString local = dir.file(QStringLiteral("offer.txp"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first two bytes are not valid UTF-8, so the comparison below would show any text
    // conversion on the way.
    file.write("\xff\xfe[ID = 421]");
    file.close();
    m_cloud.Blob().SetEndpoint(service.Endpoint());
    EXPECT_TRUE(m_cloud.UploadFileToBlob(local, QStringLiteral("2026/AB 12.txp"), QStringLiteral("offers")));
    // The container is there already: the blob goes all the same.
    EXPECT_TRUE(m_cloud.UploadFileToBlob(local, QStringLiteral("2026/AB 13.txp"), QStringLiteral("offers")));
    // Each upload asks for the container first. The second one gets 409 for it and sends the blob
    // regardless.
    EXPECT_EQ(service.requests, (QStringList{QStringLiteral("PUT offers"), QStringLiteral("PUT offers/2026/AB 12.txp"),
                                             QStringLiteral("PUT offers"), QStringLiteral("PUT offers/2026/AB 13.txp")}));
    EXPECT_EQ(service.blobs[QStringLiteral("offers/2026/AB 12.txp")], QByteArray("\xff\xfe[ID = 421]"));

    MyBlob &blob = m_cloud.Blob();
    blob.SetContainer(QStringLiteral("offers"));
    ASSERT_EQ(blob.ListBlobs(), 0) << qPrintable(blob.ErrorText());
    // The service gives one blob a page, so two names prove that the client followed the marker to
    // the second page.
    EXPECT_EQ(blob.Blobs(), (QStringList{QStringLiteral("2026/AB 12.txp"), QStringLiteral("2026/AB 13.txp")}));
    service.listing = "<EnumerationResults><Blobs><Blob><Name>x";
    EXPECT_EQ(blob.ListBlobs(), zolva::cloud::kMalformed);
    // A failed listing leaves an empty list, not the two names of the listing before.
    EXPECT_TRUE(blob.Blobs().isEmpty());
    // A file that cannot be read: only the container request goes out.
    service.requests.clear();
    // The container is requested before the local file is opened, so a failed upload can still
    // leave a new container behind.
    EXPECT_FALSE(m_cloud.UploadFileToBlob(dir.file(QStringLiteral("none.txp")), QStringLiteral("n"), QStringLiteral("offers")));
    EXPECT_EQ(service.requests, QStringList{QStringLiteral("PUT offers")});
}

} // namespace
