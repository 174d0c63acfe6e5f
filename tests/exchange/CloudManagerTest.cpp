// The cloud client against a storage service of the test's own on the
// loopback: Shared Key signatures checked as the service checks them, the
// key probe and its second key, the listing and its retry, offline, and a
// missing or unreadable credential file.

#include "app/CloudManager.h"
#include "app/CloudStorage.h"
#include "platform/FileEncryption.h"
#include "support/TempDir.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kAccount = QStringLiteral("zolvatest");
const QString kKey1 = QStringLiteral("Zmlyc3Qta2V5LW9mLXRoZS10ZXN0");
const QString kKey2 = QStringLiteral("c2Vjb25kLWtleS1vZi10aGUtdGVzdA==");

// Answers the Table service's requests of an account at path /zolvatest.
class FakeTableService : public QObject {
public:
    FakeTableService()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Serve(s); });
        });
    }
    QUrl Endpoint() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(kAccount)); }

    QString validKey = kKey1;
    bool hasEntity = true;
    QStringList tables{QStringLiteral("APPLICATIONS"), QStringLiteral("REMOTEOFFERZOLVA")};
    int failListings = 0;
    QStringList requests; // "<path> <signed ok>"

private:
    void Serve(QTcpSocket *s)
    {
        m_buffers[s] += s->readAll();
        const QByteArray &data = m_buffers[s];
        if (!data.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> lines = data.left(data.indexOf("\r\n\r\n")).split('\n');
        m_buffers.erase(s);
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        const QByteArray path = first.value(1);
        std::map<QByteArray, QByteArray> headers;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        const QUrl url(QStringLiteral("http://x") + QString::fromLatin1(path));
        const QByteArray expected = "SharedKey " + kAccount.toUtf8() + ":"
                                    + zolva::cloud::CTableClient::Signature(kAccount, QByteArray::fromBase64(validKey.toLatin1()),
                                                                            first.value(0), QString(), headers["x-ms-date"], url);
        const bool signedOk = headers["authorization"] == expected;
        requests << QString::fromLatin1(path) + (signedOk ? QStringLiteral(" ok") : QStringLiteral(" bad"));
        QByteArray status = "200 OK", code, body;
        if (!signedOk) {
            status = "403 Forbidden";
            code = "AuthenticationFailed";
        } else if (path.endsWith("/Tables")) {
            if (failListings > 0) {
                --failListings;
                status = "503 Service Unavailable";
                code = "ServerBusy";
            } else {
                QStringList items;
                for (const QString &t : tables)
                    items << QStringLiteral("{\"TableName\":\"%1\"}").arg(t);
                body = QStringLiteral("{\"value\":[%1]}").arg(items.join(QLatin1Char(','))).toUtf8();
            }
        } else if (path.contains("APPLICATIONS(")) {
            if (hasEntity)
                body = "{\"PartitionKey\":\"00177\",\"RowKey\":\"00001\"}";
            else {
                status = "404 Not Found";
                code = "ResourceNotFound";
            }
        } else {
            status = "404 Not Found";
            code = "ResourceNotFound";
        }
        QByteArray reply = "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                           + QByteArray::number(body.size()) + "\r\n";
        if (!code.isEmpty())
            reply += "x-ms-error-code: " + code + "\r\n";
        reply += "\r\n" + body;
        s->write(reply);
        s->flush();
    }

    QTcpServer m_server;
    std::map<QTcpSocket *, QByteArray> m_buffers;
};

class CloudManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_service.Endpoint().port() > 0); }
    QString Credentials(const QByteArray &plain)
    {
        const QString clear = m_dir.file(QStringLiteral("plain"));
        QFile f(clear);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(plain);
        f.close();
        const QString path = m_dir.file(QStringLiteral("azure.cfg"));
        EXPECT_EQ(EncryptFileWithPassphrase(clear, path, QStringLiteral("pass-phrase-of-the-credentials")), 1);
        QFile::remove(clear);
        return path;
    }
    void Prepare(CCloudManager &cloud, bool online = true)
    {
        cloud.SetPassphrase(QStringLiteral("pass-phrase-of-the-credentials"));
        cloud.SetTableEndpoint(m_service.Endpoint());
        cloud.SetReachability([online] { return online; });
    }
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
    EXPECT_EQ(m_service.requests.size(), 3);
}

TEST_F(CloudManagerTest, NotConnectedWithoutTheRemoteOfferTable)
{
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
    EXPECT_EQ(cloud.ConnectAttempts(), 1);
    // Only an account line: no key, nothing found, both listings refused.
    EXPECT_FALSE(cloud.Connect(Credentials((kAccount + "\n").toLatin1()), false));
    EXPECT_TRUE(cloud.LastError().startsWith(QStringLiteral("Error [403]")));
    QString account, key, key2;
    EXPECT_TRUE(cloud.ReadCloudCredentials(account, key, key2, Credentials(Lines(kKey1, kKey2))));
    EXPECT_EQ(account, kAccount);
    EXPECT_EQ(key2, kKey2);
}

} // namespace
