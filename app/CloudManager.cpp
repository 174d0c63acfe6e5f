#include "app/CloudManager.h"

#include "app/CloudStorage.h"
#include "platform/Ansi.h"
#include "platform/DeploymentSettings.h"
#include "platform/FileEncryption.h"
#include "platform/Messages.h"

#include <QDateTime>
#include <QFile>
#include <QNetworkInformation>

#include <cstdio>
#include <map>

namespace {

const QString kRemoteOfferTable = QStringLiteral("REMOTEOFFERZOLVA");
const QString kMessagesTable = QStringLiteral("MESSAGES");
const QString kBlobIndexTable = QStringLiteral("IQNGN");
const QString kTls = QStringLiteral("SSLEnabledProtocols=TLS1.2");
const QString kNoTable = QStringLiteral("no Table");

// Limits of the texts a message and an index entry are made of: a text over
// its limit fails, it is never cut.
constexpr int kMaxShortText = 199;
constexpr int kMaxMessageText = 3999;
constexpr int kMaxRowKeyBytes = 10239;
constexpr int kMaxPartitionKey = 19;

// Result codes of the blob index stores.
constexpr int kStored = 0;
constexpr int kItemBlobNameFailed = -100;
constexpr int kInsertFailed = -200;
constexpr int kReadFailed = -201;
constexpr int kReadAfterInsertFailed = -202;
constexpr int kKeysTooLong = -203;
constexpr int kEntryNameEmpty = -204;
constexpr int kBlobNameFailed = -206;
constexpr int kWriteFailed = -207;
constexpr int kItemReadAfterInsertFailed = -300;

QString ErrorOf(int code, const QString &text) { return QString::asprintf("Error [%i]: %s\n", code, qPrintable(text)); }

QString TooLong(const char *what, int limit)
{
    return ErrorOf(zolva::cloud::kRefused, QStringLiteral("%1 longer than %2 characters").arg(QLatin1String(what)).arg(limit));
}

QString RowKeyOf(QString name)
{
    for (QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char('#'), QLatin1Char('?')})
        name.replace(c, QLatin1Char('-'));
    return name;
}

QString Setting(const char *key)
{
    return zolva::platform::deploymentSettings().value(QStringLiteral("Cloud"), QLatin1String(key)).value_or(QString());
}

} // namespace

QString CloudTextEncode(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }
QString CloudTextDecode(const QString &text) { return QUrl::fromPercentEncoding(text.toLatin1()); }

bool NetworkReachable()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    QNetworkInformation *info = QNetworkInformation::instance();
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool CCloudManager::Reachable() const { return m_reachable ? m_reachable() : NetworkReachable(); }

QUrl CCloudManager::TableEndpointOf() const { return m_tableEndpoint.isValid() ? m_tableEndpoint : QUrl(); }

void CCloudManager::SetRemoteOfferAccount(const QString &account, const QString &key, const QUrl &tableEndpoint,
                                          const QUrl &blobEndpoint)
{
    m_remoteOffer = std::make_pair(account, key);
    m_remoteTableEndpoint = tableEndpoint;
    m_remoteBlobEndpoint = blobEndpoint;
}

std::pair<QString, QString> CCloudManager::RemoteOfferAccount() const
{
    if (m_remoteOffer)
        return *m_remoteOffer;
    return {Setting("RemoteOfferAccount"), Setting("RemoteOfferKey")};
}

bool CCloudManager::ReadCloudCredentials(QString &account, QString &accessKey, QString &accessKey2, const QString &fileName)
{
    m_strLastError.clear();
    const QString path = fileName.isEmpty() ? QStringLiteral("azure.cfg") : fileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    const QString passphrase =
        !m_strPassphrase.isEmpty()
            ? m_strPassphrase
            : zolva::platform::deploymentSettings().value(QStringLiteral("Passphrases"), QStringLiteral("AzureCredentialPassphrase")).value_or(QString());
    const auto clear = DecryptFileToMemory(path, passphrase);
    if (!clear)
        return false;
    QStringList lines = zolva::platform::fromAnsi(*clear).split(QLatin1Char('\n'));
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    account = lines.value(0);
    accessKey = lines.value(1);
    accessKey2 = lines.value(2);
    return true;
}

bool CCloudManager::Connect(const QString &credentialFile, bool noCloud, int number)
{
    Q_UNUSED(number);
    if (noCloud)
        return false;
    ++m_nAttempts;
    if (!ReadCloudCredentials(m_strAccount, m_strAccessKey, m_strAccessKey2, credentialFile) || m_strAccount.isEmpty())
        return false;
    {
        // The key probe: a failure of any kind moves to the second key.
        MyTable probe(m_strAccount, m_strAccessKey);
        probe.SetEndpoint(TableEndpointOf());
        probe.SetTableName(QStringLiteral("APPLICATIONS"));
        probe.Config(kTls);
        if (probe.GetEntity(QStringLiteral("00177"), QStringLiteral("00001")) != 0)
            m_strAccessKey = m_strAccessKey2;
    }
    m_tblRemoteOffer.SetKeepAlive(true);
    m_tblRemoteOffer.SetAccount(m_strAccount);
    m_tblRemoteOffer.Config(kTls);
    m_tblRemoteOffer.SetAccessKey(m_strAccessKey);
    m_tblRemoteOffer.SetEndpoint(TableEndpointOf());
    if (!Reachable())
        return false;
    m_tblRemoteOffer.Config(kTls);
    int code = m_tblRemoteOffer.ListTables();
    if (code != 0) {
        // Once more on a connection of its own; security stays as it is.
        m_tblRemoteOffer.Config(kTls);
        m_tblRemoteOffer.SetKeepAlive(false);
        code = m_tblRemoteOffer.ListTables();
    }
    if (code != 0) {
        m_strLastError = ErrorOf(code, m_tblRemoteOffer.ErrorText());
        return false;
    }
    if (m_tblRemoteOffer.SetTableName(kRemoteOfferTable) != 0)
        return false;
    // Connected only when the listing reported the remote-offer table
    // (OnTableListed).
    m_blob.SetKeepAlive(m_tblRemoteOffer.KeepAlive());
    m_blob.SetAccount(m_strAccount);
    m_blob.SetAccessKey(m_strAccessKey);
    m_blob.Config(kTls);
    m_blob.SetEndpoint(m_blobEndpoint);
    return IsConnected();
}

bool CCloudManager::SendCloudMessage(const CloudMessageInfo &message)
{
    if (m_strCompanyCode.isEmpty())
        return false;
    if (!IsConnected()) {
        m_strLastError = kNoTable;
        return false;
    }
    const QString key = !message.m_strKey.isEmpty()
                            ? CloudTextEncode(message.m_strKey)
                            : message.m_strUserPrefix + QString::asprintf("%05d", message.m_nUserNumber);
    const QString userId = message.m_strUserPrefix + QString::asprintf("%05d", message.m_nUserNumber);
    const QString header = CloudTextEncode(message.m_strHeader);
    const QString body = CloudTextEncode(message.m_strBody);
    // Checked before anything is sent: no message goes out in part.
    if (key.size() > kMaxShortText) {
        m_strLastError = TooLong("message key", kMaxShortText);
        return false;
    }
    if (header.size() > kMaxShortText || message.m_strGuid.size() > kMaxShortText || userId.size() > kMaxShortText) {
        m_strLastError = TooLong("header, guid or user id", kMaxShortText);
        return false;
    }
    if (body.size() > kMaxMessageText) {
        m_strLastError = TooLong("message", kMaxMessageText);
        return false;
    }
    MyTable &table = m_tblRemoteOffer;
    table.SetTableName(kMessagesTable);
    table.Config(kTls);
    bool inserted = false;
    int code = table.GetEntity(m_strCompanyCode, key);
    if (code != 0) {
        m_strLastError = ErrorOf(code, table.ErrorText());
        code = table.InsertEntity(m_strCompanyCode, key);
        if (code != 0) {
            m_strLastError = ErrorOf(code, table.ErrorText());
            return false;
        }
        inserted = true;
    }
    const QDateTime now = QDateTime::currentDateTime().toUTC();
    const QString data = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", now.date().year(), now.date().month(), now.date().day(),
                                           now.time().hour(), now.time().minute(), now.time().second());
    if (inserted && (code = table.GetEntity(m_strCompanyCode, key)) != 0) {
        m_strLastError = ErrorOf(code, table.ErrorText());
        return false;
    }
    m_strLastError.clear();
    auto add = [&](const char *name, int type, const QString &value, bool checked = true) {
        const int rc = table.AddProperty(QLatin1String(name), type, value);
        if (rc != 0 && checked)
            m_strLastError = ErrorOf(rc, table.ErrorText());
    };
    add("ready", kCloudInt32, message.m_bReady ? QStringLiteral("1") : QStringLiteral("0"));
    add("data", kCloudDateTime, data, false);
    add("header", kCloudText, header);
    add("message", kCloudText, body);
    add("Tipo", kCloudInt32, QString::number(int(message.m_nType)));
    add("guid", kCloudText, message.m_strGuid);
    add("USERID", kCloudText, userId);
    if ((code = table.UpdateEntity()) != 0)
        m_strLastError = ErrorOf(code, table.ErrorText());
    return m_strLastError.isEmpty();
}

int CCloudManager::StoreBlobIndexEntry(const BlobIndexEntry &entry, int group, int item)
{
    if (entry.first.isEmpty())
        return kEntryNameEmpty;
    const QString row = RowKeyOf(entry.first);
    const QString partition = QString::asprintf("%05d%010d", group, item);
    if (row.toUtf8().size() > kMaxRowKeyBytes || partition.size() > kMaxPartitionKey) {
        m_strLastError = TooLong("index entry key", row.toUtf8().size() > kMaxRowKeyBytes ? kMaxRowKeyBytes : kMaxPartitionKey);
        return kKeysTooLong;
    }
    MyTable table(m_strAccount, m_strAccessKey);
    table.SetEndpoint(TableEndpointOf());
    table.SetTableName(kBlobIndexTable);
    table.Config(kTls);
    if (int code = table.GetEntity(partition, row); code != 0) {
        if (!ErrorOf(code, table.ErrorText()).contains(QLatin1String("404 Not Found")))
            return kReadFailed;
        if (table.InsertEntity(partition, row) != 0)
            return kInsertFailed;
        if (table.GetEntity(partition, row) != 0)
            return kReadAfterInsertFailed;
    }
    if (table.AddProperty(QStringLiteral("blobname"), kCloudText, entry.second) != 0)
        return kBlobNameFailed;
    if (table.UpdateEntity() != 0)
        return kWriteFailed;
    return kStored;
}

int CCloudManager::StoreBlobIndexEntryForItem(const BlobIndexEntry &entry, int item)
{
    if (entry.first.isEmpty())
        return kStored;
    const QString row = RowKeyOf(entry.first);
    const QString partition = QString::asprintf("%010d", item);
    if (row.toUtf8().size() > kMaxRowKeyBytes || partition.size() > kMaxPartitionKey) {
        m_strLastError = TooLong("index entry key", row.toUtf8().size() > kMaxRowKeyBytes ? kMaxRowKeyBytes : kMaxPartitionKey);
        return kKeysTooLong;
    }
    MyTable table(m_strAccount, m_strAccessKey);
    table.SetEndpoint(TableEndpointOf());
    table.SetTableName(kBlobIndexTable);
    table.Config(kTls);
    if (int code = table.GetEntity(partition, row); code != 0) {
        const QString error = ErrorOf(code, table.ErrorText());
        if (!error.contains(QLatin1String("404 Not Found"))) {
            zolva::platform::MessageBox(error, zolva::platform::MB_OK);
            return kReadFailed;
        }
        if (table.InsertEntity(partition, row) != 0)
            return kInsertFailed;
        if (table.GetEntity(partition, row) != 0)
            return kItemReadAfterInsertFailed;
    }
    if (int code = table.AddProperty(QStringLiteral("blobname"), kCloudText, entry.second); code != 0) {
        zolva::platform::MessageBox(ErrorOf(code, table.ErrorText()), zolva::platform::MB_OK);
        return kItemBlobNameFailed;
    }
    if (table.UpdateEntity() != 0)
        return kWriteFailed;
    return kStored;
}

int CCloudManager::ListBlobIndexEntries(int group, int item)
{
    if (!IsConnected()) {
        m_strLastError = kNoTable;
        // A listing that reports the remote-offer table connects again.
        m_tblRemoteOffer.ListTables();
        return -1;
    }
    const QString partition = QString::asprintf("%05d%010d", group, item);
    if (partition.size() > kMaxPartitionKey) {
        m_strLastError = TooLong("partition key", kMaxPartitionKey);
        return -1;
    }
    m_tblRemoteOffer.SetTableName(kBlobIndexTable);
    m_tblRemoteOffer.Config(kTls);
    QString filter = QStringLiteral("QueryString=$filter=PartitionKey eq '%1'").arg(partition);
    filter.replace(QLatin1Char(' '), QLatin1String("%20"));
    m_tblRemoteOffer.Config(filter);
    if (int code = m_tblRemoteOffer.QueryEntities(); code != 0) {
        m_strLastError = ErrorOf(code, m_tblRemoteOffer.ErrorText());
        return -1;
    }
    return m_tblRemoteOffer.EntityCount();
}

bool CCloudManager::ReadBlobIndexEntry(int index, BlobIndexEntry &entry)
{
    m_strLastError.clear();
    if (!IsConnected()) {
        m_strLastError = kNoTable;
        return false;
    }
    // The table name is the one of the listing; the entities are those of
    // the last query.
    m_tblRemoteOffer.SetTableName(kBlobIndexTable);
    m_tblRemoteOffer.Config(kTls);
    if (int code = m_tblRemoteOffer.SelectEntity(index); code != 0) {
        m_strLastError = ErrorOf(code, m_tblRemoteOffer.ErrorText());
        return false;
    }
    return ReadBlobNameOfCurrentEntity(m_tblRemoteOffer.RowKey(), entry);
}

bool CCloudManager::ReadBlobNameOfCurrentEntity(const std::optional<QString> &rowKey, BlobIndexEntry &entry)
{
    m_strLastError.clear();
    if (!IsConnected()) {
        m_strLastError = kNoTable;
        return false;
    }
    if (!rowKey) {
        m_strLastError = QStringLiteral("Invalid key");
        return false;
    }
    std::map<QString, int> byName;
    for (int i = 0; i < m_tblRemoteOffer.PropertyCount(); ++i)
        byName[m_tblRemoteOffer.PropertyName(i)] = i;
    const auto it = byName.find(QStringLiteral("blobname"));
    const std::optional<QString> value = it != byName.end() ? m_tblRemoteOffer.PropertyValue(it->second) : std::nullopt;
    entry = {*rowKey, value.value_or(QString())};
    return true;
}

int CCloudManager::OpenRemoteOfferTable(bool keepCredentials)
{
    if (!keepCredentials) {
        const auto [account, key] = RemoteOfferAccount();
        const QUrl tableEndpoint = m_remoteOffer ? m_remoteTableEndpoint : QUrl(Setting("RemoteOfferTableEndpoint"));
        const QUrl blobEndpoint = m_remoteOffer ? m_remoteBlobEndpoint : QUrl(Setting("RemoteOfferBlobEndpoint"));
        m_tblRemoteOffer.Reset();
        m_tblRemoteOffer.SetAccount(account);
        m_tblRemoteOffer.SetAccessKey(key);
        m_tblRemoteOffer.SetEndpoint(tableEndpoint);
        m_tblRemoteOffer.Config(kTls);
        m_blob.Reset();
        m_blob.SetAccount(account);
        m_blob.SetAccessKey(key);
        m_blob.SetEndpoint(blobEndpoint);
        m_blob.Config(kTls);
    }
    m_tblRemoteOffer.SetTableName(kRemoteOfferTable);
    m_tblRemoteOffer.Config(kTls);
    // Offline is a failure of its own, never success.
    if (!Reachable())
        return -1;
    const int code = m_tblRemoteOffer.ListTables();
    if (code != 0)
        m_strLastError = ErrorOf(code, m_tblRemoteOffer.ErrorText());
    return code;
}

void CCloudManager::UpdateConnectedFlag(bool connected)
{
    if (!connected)
        m_tblRemoteOffer.m_bTableFound = false;
}

bool CCloudManager::UploadFileToBlob(const QString &localFile, const QString &blobName, const QString &container)
{
    m_blob.SetContainer(container);
    m_blob.SetLocalFile(localFile);
    // An existing container answers with a failure that does not matter here.
    m_blob.CreateContainer();
    if (int code = m_blob.PutBlob(blobName); code != 0) {
        std::printf("\nError: %d - %s", code, qPrintable(m_blob.ErrorText()));
        std::fflush(stdout);
        return m_blob.ErrorText().isEmpty();
    }
    return true;
}
