#pragma once

// The cloud client: one global instance that start-up connects once to the
// edition's storage account. The account and its two keys come from the
// enciphered "azure.cfg", deciphered in memory with the deployment setting
// [Passphrases] AzureCredentialPassphrase. Connecting probes the first key
// (the second is used when the probe fails), lists the account's tables
// when the network is reachable, and is connected only when the listing
// reported the remote-offer table. Nothing is ever shown (but by
// StoreBlobIndexEntryForItem): a failure is kept as LastError(). Keys are
// never logged or shown.
//
// Beside connecting: messages in the table "MESSAGES", an index of named
// blobs in the table "IQNGN", re-opening the remote-offer table with the
// remote-offer account ([Cloud] RemoteOfferAccount and RemoteOfferKey of
// the deployment settings). These share the remote-offer table client and
// must not run at the same time.

#include "app/CloudTable.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

// The input of SendCloudMessage.
struct CloudMessageInfo {
    QString m_strKey; // empty: user prefix and number
    QString m_strHeader;
    QString m_strBody;
    int m_bReady = 0;
    int m_nUserNumber = 0;
    QString m_strUserPrefix;
    short m_nType = 0;
    QString m_strGuid;
};

// A blob index entry: the entry's name, then the blob's.
using BlobIndexEntry = std::pair<QString, QString>;

// The reversible text encoding of message texts and keys: percent-encoding
// of UTF-8 (readers decode with CloudTextDecode).
QString CloudTextEncode(const QString &text);
QString CloudTextDecode(const QString &text);

class CCloudManager {
public:
    // With the no-cloud flag set it returns false at once, touching nothing.
    // An empty file name reads "azure.cfg" of the current folder.
    bool Connect(const QString &credentialFile, bool noCloud, int number = 0);
    bool IsConnected() const { return m_tblRemoteOffer.m_bTableFound; }
    // How often Connect went past the no-cloud flag.
    int ConnectAttempts() const { return m_nAttempts; }
    QString LastError() const { return m_strLastError; }
    QString Account() const { return m_strAccount; }
    // The key in use after Connect (the second after a failed probe).
    QString AccessKey() const { return m_strAccessKey; }
    bool KeepAlive() const { return m_tblRemoteOffer.KeepAlive(); }

    // The three lines of the credential file; false when it cannot be read
    // or deciphered.
    bool ReadCloudCredentials(QString &account, QString &accessKey, QString &accessKey2, const QString &fileName);

    // True when the message was written (LastError() empty).
    bool SendCloudMessage(const CloudMessageInfo &message);
    // 0 when stored, else a negative code (see the .cpp).
    int StoreBlobIndexEntry(const BlobIndexEntry &entry, int group, int item);
    int StoreBlobIndexEntryForItem(const BlobIndexEntry &entry, int item);
    // The number of entries of the partition, or -1.
    int ListBlobIndexEntries(int group, int item);
    // Entry `index` (0-based) of the last listing.
    bool ReadBlobIndexEntry(int index, BlobIndexEntry &entry);
    bool ReadBlobNameOfCurrentEntity(const std::optional<QString> &rowKey, BlobIndexEntry &entry);
    // 0 when the remote-offer table's account was listed, -1 offline, else
    // the listing's failure code.
    int OpenRemoteOfferTable(bool keepCredentials);
    // Clears the connected flag (a true value leaves it as it is).
    void UpdateConnectedFlag(bool connected);
    // Sends a local file as a blob of a container (no callers).
    bool UploadFileToBlob(const QString &localFile, const QString &blobName, const QString &container);

    // Tests set their own pass phrase, endpoints, reachability and remote-offer account.
    void SetPassphrase(const QString &passphrase) { m_strPassphrase = passphrase; }
    void SetTableEndpoint(const QUrl &endpoint) { m_tableEndpoint = endpoint; }
    void SetBlobEndpoint(const QUrl &endpoint) { m_blobEndpoint = endpoint; }
    void SetReachability(std::function<bool()> reachable) { m_reachable = std::move(reachable); }
    void SetRemoteOfferAccount(const QString &account, const QString &key, const QUrl &tableEndpoint, const QUrl &blobEndpoint);
    MyTable &RemoteOfferTable() { return m_tblRemoteOffer; }
    MyBlob &Blob() { return m_blob; }

    QString m_strCompanyCode;

private:
    bool Reachable() const;
    QUrl TableEndpointOf() const;
    std::pair<QString, QString> RemoteOfferAccount() const;

    int m_nAttempts = 0;
    QString m_strLastError;
    MyTable m_tblRemoteOffer;
    MyBlob m_blob;
    QString m_strAccount, m_strAccessKey, m_strAccessKey2;
    QString m_strPassphrase;
    QUrl m_tableEndpoint, m_blobEndpoint;
    std::function<bool()> m_reachable;
    std::optional<std::pair<QString, QString>> m_remoteOffer;
    QUrl m_remoteTableEndpoint, m_remoteBlobEndpoint;
};

// The network as the system reports it: offline only when it says so
// (no reachability backend counts as online).
bool NetworkReachable();
