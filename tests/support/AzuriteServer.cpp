#include "support/AzuriteServer.h"

#include "app/CloudStorage.h"
#include "support/TestCertificate.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <csignal>

#include <sys/prctl.h>

namespace zolva::test {

namespace {

constexpr int kStartTimeoutMs = 60000;
constexpr int kRequestTimeoutMs = 20000;

QString packageDir()
{
    const QString env = qEnvironmentVariable("ZOLVA_AZURITE_DIR");
    return !env.isEmpty() ? env : QStringLiteral(ZOLVA_TEST_SOURCE_DIR "/build/tools/azurite");
}

// Three distinct free loopback ports: all held while they are chosen.
bool freePorts(int *a, int *b, int *c)
{
    QTcpServer s1, s2, s3;
    if (!s1.listen(QHostAddress::LocalHost, 0) || !s2.listen(QHostAddress::LocalHost, 0) || !s3.listen(QHostAddress::LocalHost, 0))
        return false;
    *a = s1.serverPort();
    *b = s2.serverPort();
    *c = s3.serverPort();
    return true;
}

bool listening(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    return socket.waitForConnected(500);
}

} // namespace

bool AzuriteServer::MaySkip() { return qEnvironmentVariable("ZOLVA_REQUIRE_AZURITE") != QLatin1String("1"); }

QString AzuriteServer::Key1() { return QString::fromLatin1(QByteArray("first key of the account of the Zolva cloud tests").toBase64()); }
QString AzuriteServer::Key2() { return QString::fromLatin1(QByteArray("second key of the account of the Zolva cloud tests").toBase64()); }
QString AzuriteServer::RemoteKey() { return QString::fromLatin1(QByteArray("key of the remote-offer account of the tests").toBase64()); }

AzuriteServer::AzuriteServer(bool https) : m_https(https)
{
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (m_node.isEmpty())
        m_node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    if (m_node.isEmpty()) {
        m_reason = QStringLiteral("node is not installed (the nodejs package; scripts/setup installs it)");
        return;
    }
    m_script = packageDir() + QStringLiteral("/node_modules/azurite/dist/src/azurite.js");
    if (!QFileInfo::exists(m_script)) {
        m_reason = QStringLiteral("the Azurite package is not installed in %1 (scripts/setup installs it)").arg(packageDir());
        return;
    }
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zolva-azurite-XXXXXX"));
    if (!m_dir->isValid()) {
        m_reason = QStringLiteral("cannot create a folder for the emulator");
        return;
    }
    if (m_https && !MakeCertificate())
        return;
    // A port taken between the probe and the start gets another try.
    for (int attempt = 0; attempt < 3 && !m_running; ++attempt)
        m_running = Start();
    if (m_running && !Prepare()) {
        m_running = false;
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

AzuriteServer::~AzuriteServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool AzuriteServer::MakeCertificate()
{
    TestCertificate made;
    if (!MakeTestCertificate(m_dir->path(), &made, &m_reason))
        return false;
    m_cert = made.certFile;
    m_key = made.keyFile;
    m_authority = made.certificates;
    return true;
}

bool AzuriteServer::Start()
{
    if (!freePorts(&m_blobPort, &m_queuePort, &m_tablePort)) {
        m_reason = QStringLiteral("no free loopback ports");
        return false;
    }
    const QString location = m_dir->filePath(QStringLiteral("data"));
    QDir().mkpath(location);
    QStringList args{m_script,
                     QStringLiteral("--location"), location,
                     QStringLiteral("--blobHost"), QStringLiteral("127.0.0.1"),
                     QStringLiteral("--blobPort"), QString::number(m_blobPort),
                     QStringLiteral("--queueHost"), QStringLiteral("127.0.0.1"),
                     QStringLiteral("--queuePort"), QString::number(m_queuePort),
                     QStringLiteral("--tableHost"), QStringLiteral("127.0.0.1"),
                     QStringLiteral("--tablePort"), QString::number(m_tablePort),
                     QStringLiteral("--disableTelemetry"),
                     QStringLiteral("--skipApiVersionCheck"),
                     QStringLiteral("--silent")};
    if (m_https)
        args << QStringLiteral("--cert") << m_cert << QStringLiteral("--key") << m_key;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("AZURITE_ACCOUNTS"),
               QStringLiteral("%1:%2:%3;%4:%5").arg(Account(), Key1(), Key2(), RemoteAccount(), RemoteKey()));
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(m_dir->path());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A test process that dies takes the emulator with it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(m_node, args);
    if (!m_process.waitForStarted(10000)) {
        m_reason = QStringLiteral("node did not start: ") + m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (m_process.state() == QProcess::NotRunning || m_process.waitForFinished(100)) {
            m_reason = QStringLiteral("Azurite stopped at its start: ") + QString::fromLocal8Bit(m_process.readAll()).right(400);
            return false;
        }
        if (listening(m_tablePort) && listening(m_blobPort))
            return true;
    }
    m_reason = QStringLiteral("Azurite did not listen within a minute: ") + QString::fromLocal8Bit(m_process.readAll()).right(400);
    m_process.kill();
    m_process.waitForFinished(5000);
    return false;
}

bool AzuriteServer::Prepare()
{
    QString error;
    for (const QString &table : {QStringLiteral("APPLICATIONS"), QStringLiteral("REMOTEOFFERZOLVA"), QStringLiteral("MESSAGES"),
                                 QStringLiteral("IQNGN")})
        if (!CreateTable(Account(), Key1(), table, &error)) {
            m_reason = QStringLiteral("cannot create the table %1: %2").arg(table, error);
            return false;
        }
    if (!CreateTable(RemoteAccount(), RemoteKey(), QStringLiteral("REMOTEOFFERZOLVA"), &error)) {
        m_reason = QStringLiteral("cannot create the remote-offer table: ") + error;
        return false;
    }
    // The entity the key probe reads.
    zolva::cloud::CTableClient client(Account(), Key1(), TableEndpoint());
    if (m_https)
        client.SetSslConfiguration(Trusting());
    zolva::cloud::Failure failure;
    if (!client.InsertEntity(QStringLiteral("APPLICATIONS"), QStringLiteral("00177"), QStringLiteral("00001"), &failure)) {
        m_reason = QStringLiteral("cannot store the probe's entity: ") + failure.text;
        return false;
    }
    return true;
}

QUrl AzuriteServer::TableEndpoint(const QString &account) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/%3").arg(m_https ? QStringLiteral("https") : QStringLiteral("http")).arg(m_tablePort).arg(account));
}

QUrl AzuriteServer::BlobEndpoint(const QString &account) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/%3").arg(m_https ? QStringLiteral("https") : QStringLiteral("http")).arg(m_blobPort).arg(account));
}

QSslConfiguration AzuriteServer::Trusting() const
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(m_authority);
    return ssl;
}

bool AzuriteServer::CreateTable(const QString &account, const QString &key, const QString &table, QString *error)
{
    const QUrl url(TableEndpoint(account).toString() + QStringLiteral("/Tables"));
    const QByteArray date =
        QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
    const QByteArray type = "application/json";
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    request.setRawHeader("Accept", "application/json;odata=nometadata");
    request.setRawHeader("Prefer", "return-no-content");
    request.setRawHeader("x-ms-date", date);
    request.setRawHeader("x-ms-version", "2019-02-02");
    request.setRawHeader("DataServiceVersion", "3.0;NetFx");
    request.setRawHeader("Authorization",
                         "SharedKey " + account.toUtf8() + ":"
                             + zolva::cloud::CTableClient::Signature(account, QByteArray::fromBase64(key.toLatin1()), "POST",
                                                                     QString::fromLatin1(type), date, url));
    request.setTransferTimeout(kRequestTimeoutMs);
    if (m_https)
        request.setSslConfiguration(Trusting());
    QNetworkAccessManager manager;
    QNetworkReply *reply =
        manager.post(request, QJsonDocument(QJsonObject{{QStringLiteral("TableName"), table}}).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (!ok && error)
        *error = QStringLiteral("%1 %2 %3").arg(status).arg(reply->errorString(), QString::fromUtf8(reply->readAll()).left(300));
    reply->deleteLater();
    return ok;
}

} // namespace zolva::test
