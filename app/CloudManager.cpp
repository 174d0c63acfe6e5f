#include "app/CloudManager.h"

#include "app/CloudStorage.h"
#include "platform/Ansi.h"
#include "platform/DeploymentSettings.h"
#include "platform/FileEncryption.h"

#include <QFile>
#include <QNetworkInformation>

CCloudManager g_CloudManager;

namespace {

const QString kRemoteOfferTable = QStringLiteral("REMOTEOFFERZOLVA");

} // namespace

bool NetworkReachable()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    QNetworkInformation *info = QNetworkInformation::instance();
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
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
    const QUrl endpoint = m_tableEndpoint.isValid() ? m_tableEndpoint : zolva::cloud::TableEndpoint(m_strAccount);
    {
        // The key probe: a failure of any kind moves to the second key.
        zolva::cloud::CTableClient probe(m_strAccount, m_strAccessKey, endpoint);
        zolva::cloud::Failure failure;
        if (!probe.GetEntity(QStringLiteral("APPLICATIONS"), QStringLiteral("00177"), QStringLiteral("00001"), &failure))
            m_strAccessKey = m_strAccessKey2;
    }
    if (!(m_reachable ? m_reachable() : NetworkReachable()))
        return false;
    zolva::cloud::CTableClient tables(m_strAccount, m_strAccessKey, endpoint);
    tables.SetKeepAlive(true);
    zolva::cloud::Failure failure;
    auto names = tables.QueryTables(&failure);
    if (!names) {
        // Once more on a connection of its own; security stays as it is.
        tables.SetKeepAlive(false);
        names = tables.QueryTables(&failure);
    }
    m_bKeepAlive = tables.KeepAlive();
    if (!names) {
        m_strLastError = failure.Format();
        return false;
    }
    // Connected only when the account has the remote-offer table.
    if (names->contains(kRemoteOfferTable))
        m_bConnected = true;
    return m_bConnected;
}
