// The cloud client against the Azurite storage emulator: the Shared Key
// requests, the key probe and the listing as a real Table service answers
// them, messages and the blob index as stored there, the remote-offer
// account, blobs, and one run over HTTPS with a certificate that only the
// test trusts.

#include "app/CloudManager.h"
#include "app/CloudStorage.h"
#include "CloudTestMessage.h"
#include "platform/FileEncryption.h"
#include "platform/Messages.h"
#include "support/AzuriteServer.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

using zolva::test::AzuriteServer;

// Credentials encrypts with it and Prepare hands it to the client; with two different phrases the
// credentials file could not be read.
const QString kPassphrase = QStringLiteral("pass-phrase-of-the-azurite-credentials!!");
// Valid Base64, so it decodes and signs like a real key, and the refusal comes from the service
// instead of the decoding.
const QString kWrongKey = QString::fromLatin1(QByteArray("a key of no account at all").toBase64());

// The process's default TLS settings for the life of a test.
class ScopedDefaultSsl {
public:
    // The default reaches connections opened after this point, in the whole process, so the object
    // has to exist before the client makes its requests.
    explicit ScopedDefaultSsl(const QSslConfiguration &ssl) { QSslConfiguration::setDefaultConfiguration(ssl); }
    ~ScopedDefaultSsl() { QSslConfiguration::setDefaultConfiguration(m_saved); }

private:
    // Read by the member initializer, before the constructor's body replaces the default; the
    // destructor puts this one back.
    QSslConfiguration m_saved = QSslConfiguration::defaultConfiguration();
};

// One emulator serves the tests of a suite, and googletest runs the static set-up again for the
// derived fixture's suite. What one test stores can still be there for the next, so tests keep to
// partitions of their own, such as CO42 and props within MESSAGES, or their counts would depend on
// the order of running.
class CloudAzuriteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = new AzuriteServer(); }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override { ZOLVA_REQUIRE_AZURITE(*s_server); }

    AzuriteServer &Server() { return *s_server; }

    // Writes account and keys one per line, encrypts them to azure.cfg and deletes the clear copy.
    // An empty key leaves a blank line. The path is the same on each call, so a later call
    // replaces what an earlier path points to.
    QString Credentials(const QString &account, const QString &key1, const QString &key2)
    {
        const QString clear = m_dir.file(QStringLiteral("plain"));
        QFile f(clear);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning QString cannot do.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((account + QStringLiteral("\r\n") + key1 + QStringLiteral("\r\n") + key2 + QStringLiteral("\r\n")).toLatin1());
        f.close();
        const QString path = m_dir.file(QStringLiteral("azure.cfg"));
        QFile::remove(path);
        EXPECT_EQ(EncryptFileWithPassphrase(clear, path, kPassphrase), 1);
        QFile::remove(clear);
        return path;
    }
    // Must run before Connect, which needs the passphrase for the file and talks to these
    // endpoints. The reachability answer is fixed, so a test can be offline while the emulator
    // runs.
    static void Prepare(CCloudManager &cloud, const AzuriteServer &server, bool online = true)
    {
        cloud.SetPassphrase(kPassphrase);
        cloud.SetTableEndpoint(server.TableEndpoint());
        cloud.SetBlobEndpoint(server.BlobEndpoint());
        cloud.SetReachability([online] { return online; });
    }
    // An entity as the service keeps it, read with the first key.
    QJsonObject Stored(const QString &table, const QString &partition, const QString &row)
    {
        zolva::cloud::CTableClient client(AzuriteServer::Account(), AzuriteServer::Key1(), Server().TableEndpoint());
        zolva::cloud::Failure failure;
        const auto json = client.GetEntity(table, partition, row, &failure);
        // A failed read comes back as an object with the single member "missing", so the
        // expectations on values fail and no null has to be handled.
        return json ? QJsonDocument::fromJson(*json).object() : QJsonObject{{QStringLiteral("missing"), failure.Format()}};
    }
    int CountIn(const QString &table, const QString &partition)
    {
        zolva::cloud::CTableClient client(AzuriteServer::Account(), AzuriteServer::Key1(), Server().TableEndpoint());
        zolva::cloud::Failure failure;
        // The filter goes in already percent-encoded and the partition is added as it is, so it
        // must be plain letters and digits. A failed query gives -1, which cannot pass for an
        // empty partition.
        const auto found = client.QueryEntities(table, QStringLiteral("$filter=PartitionKey%20eq%20'") + partition + "'", &failure);
        return found ? int(found->size()) : -1;
    }

    static AzuriteServer *s_server;
    zolva::test::TempDir m_dir;
};

AzuriteServer *CloudAzuriteTest::s_server = nullptr;

TEST_F(CloudAzuriteTest, ConnectsWithTheKeyTheServiceTakes)
{
    struct Case {
        const char *name;
        QString key1, key2;
        bool connected;
        // The key left in use after Connect, also after a failed one. With the same wrong key
        // twice it cannot show which was kept; the HTTPS test does, with the second.
        QString keyInUse;
    };
    const Case cases[] = {
        {"good first key", AzuriteServer::Key1(), AzuriteServer::Key2(), true, AzuriteServer::Key1()},
        {"wrong first key, the second used", kWrongKey, AzuriteServer::Key2(), true, AzuriteServer::Key2()},
        {"both keys wrong", kWrongKey, kWrongKey, false, kWrongKey},
        {"no key lines", QString(), QString(), false, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, since the request count and the last error belong to one manager.
        CCloudManager cloud;
        Prepare(cloud, Server());
        EXPECT_EQ(cloud.Connect(Credentials(AzuriteServer::Account(), c.key1, c.key2), false), c.connected);
        EXPECT_EQ(cloud.IsConnected(), c.connected);
        EXPECT_EQ(cloud.AccessKey(), c.keyInUse);
        if (c.connected) {
            EXPECT_TRUE(cloud.LastError().isEmpty()) << qPrintable(cloud.LastError());
            EXPECT_TRUE(cloud.KeepAlive());
        } else {
            // The second listing's failure, as the service gave it.
            EXPECT_EQ(cloud.LastError(), QStringLiteral("Error [403]: 403 Forbidden AuthorizationFailure\n"));
            // The two listings. The probe is not in this count: offline, in the next test, it
            // reaches the service and the count stays 0.
            EXPECT_EQ(cloud.RemoteOfferTable().RequestCount(), 2);
        }
    }
}

TEST_F(CloudAzuriteTest, NoFileOfflineAndNoCloudListNothing)
{
    {
        CCloudManager cloud;
        Prepare(cloud, Server());
        EXPECT_FALSE(cloud.Connect(m_dir.file(QStringLiteral("none.cfg")), false));
        EXPECT_TRUE(cloud.LastError().isEmpty());
        EXPECT_TRUE(cloud.Account().isEmpty());
        EXPECT_FALSE(cloud.Connect(Credentials(AzuriteServer::Account(), AzuriteServer::Key1(), AzuriteServer::Key2()), true));
        EXPECT_EQ(cloud.ConnectAttempts(), 1);
        EXPECT_EQ(cloud.RemoteOfferTable().RequestCount(), 0);
    }
    // Offline: the probe reaches the service (the first key stays), no listing.
    CCloudManager cloud;
    Prepare(cloud, Server(), false);
    EXPECT_FALSE(cloud.Connect(Credentials(AzuriteServer::Account(), AzuriteServer::Key1(), AzuriteServer::Key2()), false));
    EXPECT_FALSE(cloud.IsConnected());
    EXPECT_TRUE(cloud.LastError().isEmpty());
    EXPECT_EQ(cloud.AccessKey(), AzuriteServer::Key1());
    EXPECT_EQ(cloud.RemoteOfferTable().RequestCount(), 0);
}

// Connected with the first key, the company code set.
class CloudAzuriteConnectedTest : public CloudAzuriteTest {
protected:
    void SetUp() override
    {
        CloudAzuriteTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only; without this
        // check the code below would run with no server.
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare(m_cloud, Server());
        ASSERT_TRUE(m_cloud.Connect(Credentials(AzuriteServer::Account(), AzuriteServer::Key1(), AzuriteServer::Key2()), false))
            << qPrintable(m_cloud.LastError());
        m_cloud.m_strCompanyCode = QStringLiteral("CO42");
    }
    CCloudManager m_cloud;
};

TEST_F(CloudAzuriteConnectedTest, MessagesStoredWithTheirTypes)
{
    CloudMessageInfo message = CloudTestMessage();
    ASSERT_TRUE(m_cloud.SendCloudMessage(message)) << qPrintable(m_cloud.LastError());

    // Without a key of its own the message is stored under its user, the same text as in USERID.
    QJsonObject e = Stored(QStringLiteral("MESSAGES"), QStringLiteral("CO42"), QStringLiteral("AB00007"));
    // The default -1 tells a missing property from a stored 0, the value expected after the second
    // send.
    EXPECT_EQ(e.value(QStringLiteral("ready")).toInt(-1), 1);
    EXPECT_EQ(e.value(QStringLiteral("Tipo")).toInt(), -3);
    // The service keeps the date as a date: it answers with its type.
    EXPECT_EQ(e.value(QStringLiteral("data@odata.type")).toString(), QStringLiteral("Edm.DateTime"));
    const QDateTime data = QDateTime::fromString(e.value(QStringLiteral("data")).toString(), Qt::ISODate);
    ASSERT_TRUE(data.isValid()) << qPrintable(e.value(QStringLiteral("data")).toString());
    // The date is taken while sending, so it can only be compared within a window: two minutes
    // either way.
    EXPECT_LE(std::abs(data.secsTo(QDateTime::currentDateTimeUtc())), 120);
    // Header and body are stored in encoded form, the guid as it is.
    EXPECT_EQ(CloudTextDecode(e.value(QStringLiteral("header")).toString()), message.m_strHeader);
    EXPECT_EQ(CloudTextDecode(e.value(QStringLiteral("message")).toString()), message.m_strBody);
    EXPECT_EQ(e.value(QStringLiteral("guid")).toString(), message.m_strGuid);
    EXPECT_EQ(e.value(QStringLiteral("USERID")).toString(), QStringLiteral("AB00007"));

    // The same key again: the entity is rewritten, none added.
    message.m_bReady = 0;
    message.m_strBody = QStringLiteral("seconda");
    ASSERT_TRUE(m_cloud.SendCloudMessage(message)) << qPrintable(m_cloud.LastError());
    e = Stored(QStringLiteral("MESSAGES"), QStringLiteral("CO42"), QStringLiteral("AB00007"));
    EXPECT_EQ(e.value(QStringLiteral("ready")).toInt(-1), 0);
    EXPECT_EQ(CloudTextDecode(e.value(QStringLiteral("message")).toString()), QStringLiteral("seconda"));
    EXPECT_EQ(CountIn(QStringLiteral("MESSAGES"), QStringLiteral("CO42")), 1);

    // A key of its own, encoded; blanks, quotes and slashes reach the service whole.
    message.m_strKey = QStringLiteral("offerta 3/2026 'bis'");
    ASSERT_TRUE(m_cloud.SendCloudMessage(message)) << qPrintable(m_cloud.LastError());
    EXPECT_EQ(Stored(QStringLiteral("MESSAGES"), QStringLiteral("CO42"), CloudTextEncode(message.m_strKey)).value(QStringLiteral("USERID")).toString(),
              QStringLiteral("AB00007"));
    EXPECT_EQ(CountIn(QStringLiteral("MESSAGES"), QStringLiteral("CO42")), 2);

    // Over a limit: nothing sent.
    message.m_strKey.clear();
    // With the key cleared, user 8 would make a row of its own: had the message been sent, the
    // count would go to 3. The old user number would only rewrite a row and leave 2 either way.
    message.m_nUserNumber = 8;
    message.m_strBody = QString(4000, QLatin1Char('x'));
    EXPECT_FALSE(m_cloud.SendCloudMessage(message));
    EXPECT_TRUE(m_cloud.LastError().contains(QStringLiteral("3999")));
    EXPECT_EQ(CountIn(QStringLiteral("MESSAGES"), QStringLiteral("CO42")), 2);
}

TEST_F(CloudAzuriteConnectedTest, BlobIndexStoredListedAndRead)
{
    // Missing: the service's 404 leads to the insert.
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QStringLiteral("a/b\\c#d?e"), QStringLiteral("blob-1")}, 12, 345), 0);
    EXPECT_EQ(Stored(QStringLiteral("IQNGN"), QStringLiteral("000120000000345"), QStringLiteral("a-b-c-d-e")).value(QStringLiteral("blobname")),
              QStringLiteral("blob-1"));
    // Present: rewritten.
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QStringLiteral("a/b\\c#d?e"), QStringLiteral("blob-2")}, 12, 345), 0);
    EXPECT_EQ(m_cloud.StoreBlobIndexEntry({QStringLiteral("seconda voce"), QStringLiteral("blob-3")}, 12, 345), 0);
    EXPECT_EQ(m_cloud.StoreBlobIndexEntryForItem({QStringLiteral("item"), QStringLiteral("blob-4")}, 345), 0);
    // The item's store uses the ten digits alone, so this entry is not among the three listed for
    // 12 and 345 below.
    EXPECT_EQ(Stored(QStringLiteral("IQNGN"), QStringLiteral("0000000345"), QStringLiteral("item")).value(QStringLiteral("blobname")),
              QStringLiteral("blob-4"));
    // An entity without a blob name, put there by another writer.
    zolva::cloud::CTableClient other(AzuriteServer::Account(), AzuriteServer::Key2(), Server().TableEndpoint());
    zolva::cloud::Failure failure;
    ASSERT_TRUE(other.InsertEntity(QStringLiteral("IQNGN"), QStringLiteral("000120000000345"), QStringLiteral("zz"), &failure))
        << qPrintable(failure.Format());

    ASSERT_EQ(m_cloud.ListBlobIndexEntries(12, 345), 3) << qPrintable(m_cloud.LastError());
    // A map, so the comparison does not depend on the order of the listing. The names come back
    // with their dashes, not as first given.
    std::map<QString, QString> read;
    for (int i = 0; i < 3; ++i) {
        // New in each round, so the empty blob name of zz cannot be left over from another entry.
        BlobIndexEntry entry;
        ASSERT_TRUE(m_cloud.ReadBlobIndexEntry(i, entry)) << qPrintable(m_cloud.LastError());
        read[entry.first] = entry.second;
    }
    EXPECT_EQ(read, (std::map<QString, QString>{{QStringLiteral("a-b-c-d-e"), QStringLiteral("blob-2")},
                                                 {QStringLiteral("seconda voce"), QStringLiteral("blob-3")},
                                                 {QStringLiteral("zz"), QString()}}));
    BlobIndexEntry entry;
    EXPECT_FALSE(m_cloud.ReadBlobIndexEntry(3, entry));
    // A partition with no entries lists as 0, not as a failure.
    EXPECT_EQ(m_cloud.ListBlobIndexEntries(99, 1), 0);

    // Refused by the service for another reason than absence: nothing stored,
    // and the item's store shows the failure.
    zolva::platform::MessageRecorder boxes;
    {
        CCloudManager wrong;
        Prepare(wrong, Server());
        // Connect fails with these keys; the stores below are still tried and meet the service's
        // refusal.
        wrong.Connect(Credentials(AzuriteServer::Account(), kWrongKey, kWrongKey), false);
        // This store returns -201 and shows nothing; the item's store returns the same code and
        // shows a box. In this order the recorder tells the two apart.
        EXPECT_EQ(wrong.StoreBlobIndexEntry({QStringLiteral("e"), QStringLiteral("b")}, 1, 2), -201);
        EXPECT_TRUE(boxes.texts().isEmpty());
        EXPECT_EQ(wrong.StoreBlobIndexEntryForItem({QStringLiteral("e"), QStringLiteral("b")}, 2), -201);
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("Error [403]: 403 "))) << qPrintable(boxes.texts()[0]);
    }
    // Counted with the good key, in the partitions these stores would have used: 1 in five digits
    // and 2 in ten, then 2 alone.
    EXPECT_EQ(CountIn(QStringLiteral("IQNGN"), QStringLiteral("000010000000002")), 0);
    EXPECT_EQ(CountIn(QStringLiteral("IQNGN"), QStringLiteral("0000000002")), 0);
}

TEST_F(CloudAzuriteConnectedTest, TypedPropertiesAsTheServiceKeepsThem)
{
    // The table object carries state from call to call: the name is set first, then the entity is
    // inserted, and the properties added after that reach the service with UpdateEntity.
    MyTable &table = m_cloud.RemoteOfferTable();
    ASSERT_EQ(table.SetTableName(QStringLiteral("MESSAGES")), 0);
    ASSERT_EQ(table.InsertEntity(QStringLiteral("props"), QStringLiteral("r1")), 0) << qPrintable(table.ErrorText());
    EXPECT_EQ(table.AddDoubleProperty(QStringLiteral("price"), 1234.5), 0);
    EXPECT_EQ(table.AddIntProperty(QStringLiteral("count"), -42), 0);
    EXPECT_EQ(table.AddProperty(QStringLiteral("when"), kCloudDateTime, QStringLiteral("2026-12-29T13:45:00Z")), 0);
    EXPECT_EQ(table.AddProperty(QStringLiteral("note"), kCloudText, QStringLiteral("12")), 0);
    // A refused value is not kept: the update still succeeds, and huge is missing from the stored
    // entity.
    EXPECT_EQ(table.AddDoubleProperty(QStringLiteral("huge"), 1e300), zolva::cloud::kRefused);
    ASSERT_EQ(table.UpdateEntity(), 0) << qPrintable(table.ErrorText());

    const QJsonObject e = Stored(QStringLiteral("MESSAGES"), QStringLiteral("props"), QStringLiteral("r1"));
    EXPECT_DOUBLE_EQ(e.value(QStringLiteral("price")).toDouble(), 1234.5);
    // A figure in a text stays a text.
    EXPECT_TRUE(e.value(QStringLiteral("count")).isDouble());
    EXPECT_EQ(e.value(QStringLiteral("count")).toInt(), -42);
    EXPECT_EQ(e.value(QStringLiteral("when@odata.type")).toString(), QStringLiteral("Edm.DateTime"));
    EXPECT_EQ(e.value(QStringLiteral("note")).toString(), QStringLiteral("12"));
    EXPECT_FALSE(e.contains(QStringLiteral("huge")));

    // Read back through the client: the values as stored.
    ASSERT_EQ(table.GetEntity(QStringLiteral("props"), QStringLiteral("r1")), 0) << qPrintable(table.ErrorText());
    std::map<QString, QString> values;
    // Values are read back as text whatever their type; a "?" would mark one without a value.
    for (int i = 0; i < table.PropertyCount(); ++i)
        values[table.PropertyName(i)] = table.PropertyValue(i).value_or(QStringLiteral("?"));
    EXPECT_EQ(values[QStringLiteral("price")], QStringLiteral("1234.5"));
    EXPECT_EQ(values[QStringLiteral("count")], QStringLiteral("-42"));
    EXPECT_EQ(values[QStringLiteral("note")], QStringLiteral("12"));
    // Compared by its start, as the service may write the fraction of a second and the zone its
    // own way.
    EXPECT_TRUE(values[QStringLiteral("when")].startsWith(QStringLiteral("2026-12-29T13:45:00"))) << qPrintable(values[QStringLiteral("when")]);
    // A missing entity reads as the service's 404.
    EXPECT_EQ(table.GetEntity(QStringLiteral("props"), QStringLiteral("none")), 404);
    EXPECT_TRUE(table.ErrorText().startsWith(QStringLiteral("404 Not Found"))) << qPrintable(table.ErrorText());
}

// A blob as the service keeps it, read with the account's key.
QByteArray ReadBlob(const QUrl &endpoint, const QString &account, const QString &key, const QString &path)
{
    // The path has to be percent-encoded by the caller, as this same address is both signed and
    // requested.
    const QUrl url(endpoint.toString() + QLatin1Char('/') + path);
    // The C locale keeps day and month names English, as the HTTP date format asks, whatever the
    // machine's locale.
    const QByteArray date = QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
    // One list is both signed and sent; a header that differed between the two would make the
    // service refuse the request.
    const QList<std::pair<QByteArray, QByteArray>> headers{{"x-ms-date", date}, {"x-ms-version", "2019-02-02"}};
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    request.setRawHeader("Authorization", "SharedKey " + account.toUtf8() + ":"
                                              + zolva::cloud::CBlobClient::Signature(account, QByteArray::fromBase64(key.toLatin1()), "GET", 0,
                                                                                     QString(), headers, url));
    // Bounds the wait: after 20 seconds without data the reply is aborted, and its finished signal
    // quits the loop.
    request.setTransferTimeout(20000);
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply has already finished, no signal will come to quit the loop.
    if (!reply->isFinished())
        loop.exec();
    // A failure becomes bytes that do not match the expected blob and show the reason in the test
    // output.
    const QByteArray data = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray("failed: " + reply->errorString().toUtf8());
    reply->deleteLater();
    return data;
}

TEST_F(CloudAzuriteConnectedTest, RemoteOfferAccountAndItsBlobs)
{
    // Offline: -1, and no request on the re-opened client.
    m_cloud.SetReachability([] { return false; });
    m_cloud.SetRemoteOfferAccount(AzuriteServer::RemoteAccount(), AzuriteServer::RemoteKey(), Server().TableEndpoint(AzuriteServer::RemoteAccount()),
                                  Server().BlobEndpoint(AzuriteServer::RemoteAccount()));
    EXPECT_EQ(m_cloud.OpenRemoteOfferTable(false), -1);
    EXPECT_EQ(m_cloud.RemoteOfferTable().RequestCount(), 0);

    m_cloud.SetReachability([] { return true; });
    // Connect in SetUp left the flag set; cleared here, it shows below that opening the remote
    // table sets it again.
    m_cloud.UpdateConnectedFlag(false);
    EXPECT_EQ(m_cloud.OpenRemoteOfferTable(false), 0) << qPrintable(m_cloud.LastError());
    EXPECT_TRUE(m_cloud.IsConnected());
    EXPECT_EQ(m_cloud.OpenRemoteOfferTable(true), 0);

    // The blob client went to the remote-offer account too.
    zolva::test::TempDir dir;
    const QString local = dir.file(QStringLiteral("offer.txp"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A transfer file's bytes: UTF-16LE with its byte-order mark, zero bytes inside.
    static const char kBytes[] = "\xff\xfe[\0I\0D\0 \0=\0 \0004\0002\0001\0]\0\n\0";
    // The length is given because the text has zero bytes inside; one less for the literal's own
    // terminator. Before a digit the zero is written \000, since a shorter \0 would take the digit
    // into its octal escape.
    const QByteArray bytes(kBytes, sizeof kBytes - 1);
    file.write(bytes);
    file.close();
    EXPECT_TRUE(m_cloud.UploadFileToBlob(local, QStringLiteral("2026/AB 12.txp"), QStringLiteral("offers")));
    // The container is there already: the blob goes all the same.
    EXPECT_TRUE(m_cloud.UploadFileToBlob(local, QStringLiteral("2026/AB 13.txp"), QStringLiteral("offers")));
    EXPECT_EQ(ReadBlob(Server().BlobEndpoint(AzuriteServer::RemoteAccount()), AzuriteServer::RemoteAccount(), AzuriteServer::RemoteKey(),
                       QStringLiteral("offers/2026/AB%2012.txp")),
              bytes);
    MyBlob &blob = m_cloud.Blob();
    blob.SetContainer(QStringLiteral("offers"));
    ASSERT_EQ(blob.ListBlobs(), 0) << qPrintable(blob.ErrorText());
    EXPECT_EQ(blob.Blobs(), (QStringList{QStringLiteral("2026/AB 12.txp"), QStringLiteral("2026/AB 13.txp")}));
    blob.SetContainer(QStringLiteral("nocontainer"));
    EXPECT_EQ(blob.ListBlobs(), 404);

    // A remote-offer key the service does not take: its failure, kept.
    m_cloud.SetRemoteOfferAccount(AzuriteServer::RemoteAccount(), kWrongKey, Server().TableEndpoint(AzuriteServer::RemoteAccount()), QUrl());
    // Opening returns the service's status, here 403, where the offline call above gave -1.
    EXPECT_EQ(m_cloud.OpenRemoteOfferTable(false), 403);
    EXPECT_TRUE(m_cloud.LastError().startsWith(QStringLiteral("Error [403]: 403 "))) << qPrintable(m_cloud.LastError());
}

TEST(CloudAzuriteHttpsTest, ConnectsOverTlsOnlyToATrustedService)
{
    AzuriteServer server(true);
    ZOLVA_REQUIRE_AZURITE(server);
    zolva::test::TempDir dir;
    const QString clear = dir.file(QStringLiteral("plain"));
    QFile f(clear);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Plain line feeds here, carriage return and line feed in the fixture: the credentials reader
    // takes both.
    f.write((AzuriteServer::Account() + "\n" + AzuriteServer::Key1() + "\n" + AzuriteServer::Key2() + "\n").toLatin1());
    f.close();
    const QString credentials = dir.file(QStringLiteral("azure.cfg"));
    ASSERT_EQ(EncryptFileWithPassphrase(clear, credentials, kPassphrase), 1);
    auto prepare = [&](CCloudManager &cloud) {
        cloud.SetPassphrase(kPassphrase);
        cloud.SetTableEndpoint(server.TableEndpoint());
        cloud.SetBlobEndpoint(server.BlobEndpoint());
        cloud.SetReachability([] { return true; });
    };
    // Checked first, or the refusal below could not be put down to the certificate.
    ASSERT_EQ(server.TableEndpoint().scheme(), QStringLiteral("https"));
    {
        // The certificate is no authority's: every request is refused.
        CCloudManager cloud;
        prepare(cloud);
        EXPECT_FALSE(cloud.Connect(credentials, false));
        // Both keys were tried, so the second is left in use. The error number is -1 because no
        // HTTP status ever arrived.
        EXPECT_EQ(cloud.AccessKey(), AzuriteServer::Key2());
        EXPECT_TRUE(cloud.LastError().startsWith(QStringLiteral("Error [-1]: "))) << qPrintable(cloud.LastError());
    }
    // Trusted by this test alone.
    const ScopedDefaultSsl trust(server.Trusting());
    // A new manager, made after the trust is in place and destroyed before it is taken back, so
    // its requests all run under it.
    CCloudManager cloud;
    prepare(cloud);
    ASSERT_TRUE(cloud.Connect(credentials, false)) << qPrintable(cloud.LastError());
    EXPECT_EQ(cloud.AccessKey(), AzuriteServer::Key1());
    cloud.m_strCompanyCode = QStringLiteral("CO42");
    CloudMessageInfo message;
    message.m_strUserPrefix = QStringLiteral("TLS");
    message.m_strBody = QStringLiteral("cifrato");
    EXPECT_TRUE(cloud.SendCloudMessage(message)) << qPrintable(cloud.LastError());
    EXPECT_EQ(cloud.StoreBlobIndexEntry({QStringLiteral("voce"), QStringLiteral("blob")}, 1, 2), 0);
    const QString local = dir.file(QStringLiteral("offer.txp"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("offer");
    file.close();
    // The container does not exist yet on this emulator, so the upload has to make it; the listing
    // below then holds this one blob.
    EXPECT_TRUE(cloud.UploadFileToBlob(local, QStringLiteral("offer.txp"), QStringLiteral("offers")));
    cloud.Blob().SetContainer(QStringLiteral("offers"));
    ASSERT_EQ(cloud.Blob().ListBlobs(), 0) << qPrintable(cloud.Blob().ErrorText());
    EXPECT_EQ(cloud.Blob().Blobs(), QStringList{QStringLiteral("offer.txp")});
}

} // namespace
