#pragma once

// The cloud client: one global instance that start-up connects once to the
// edition's storage account. The account and its two keys come from the
// enciphered "azure.cfg", deciphered in memory with the deployment setting
// [Passphrases] AzureCredentialPassphrase. Connecting probes the first key
// (the second is used when the probe fails), lists the account's tables
// when the network is reachable, and is connected only when the listing
// reported the remote-offer table. Nothing is ever shown: a failure is kept
// as LastError().

#include <QString>
#include <QUrl>

#include <functional>

class CCloudManager {
public:
    // With the no-cloud flag set it returns false at once, touching nothing.
    // An empty file name reads "azure.cfg" of the current folder.
    bool Connect(const QString &credentialFile, bool noCloud, int number = 0);
    bool IsConnected() const { return m_bConnected; }
    // How often Connect went past the no-cloud flag.
    int ConnectAttempts() const { return m_nAttempts; }
    QString LastError() const { return m_strLastError; }
    QString Account() const { return m_strAccount; }
    // The key in use after Connect (the second after a failed probe).
    QString AccessKey() const { return m_strAccessKey; }
    bool KeepAlive() const { return m_bKeepAlive; }

    // The three lines of the credential file; false when it cannot be read
    // or deciphered.
    bool ReadCloudCredentials(QString &account, QString &accessKey, QString &accessKey2, const QString &fileName);

    // Tests set their own pass phrase, endpoint and reachability.
    void SetPassphrase(const QString &passphrase) { m_strPassphrase = passphrase; }
    void SetTableEndpoint(const QUrl &endpoint) { m_tableEndpoint = endpoint; }
    void SetReachability(std::function<bool()> reachable) { m_reachable = std::move(reachable); }

    QString m_strCompanyCode;

private:
    bool m_bConnected = false;
    int m_nAttempts = 0;
    bool m_bKeepAlive = true;
    QString m_strLastError;
    QString m_strAccount, m_strAccessKey, m_strAccessKey2;
    QString m_strPassphrase;
    QUrl m_tableEndpoint;
    std::function<bool()> m_reachable;
};

extern CCloudManager g_CloudManager;

// The network as the system reports it: offline only when it says so
// (no reachability backend counts as online).
bool NetworkReachable();
