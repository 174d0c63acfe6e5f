#pragma once

// The cloud's table and blob clients as the cloud manager drives them: a
// client holds its account, key and table (or container), and a current
// entity that reads fill, properties are added to and an update writes
// back; a query keeps its entities for selecting one by index. Every call
// gives 0 on success, else the failure's code (an HTTP status, or one of
// zolva::cloud's own codes) with its text in ErrorText().

#include "app/CloudStorage.h"

#include <QList>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <optional>

// Property types of AddProperty.
enum CloudPropertyType : int { kCloudDateTime = 2, kCloudDouble = 3, kCloudInt32 = 5, kCloudText = 7 };

class MyTable {
public:
    MyTable() = default;
    // With the keep-alive option on and TLS 1.2 as the floor.
    MyTable(const QString &account, const QString &accessKey);
    virtual ~MyTable() = default;

    // Back to a client without account, key, table or entity.
    void Reset();
    void SetAccount(const QString &account) { m_account = account; }
    void SetAccessKey(const QString &key) { m_key = key; }
    // The service's address; an empty one is the account's (see TableEndpoint).
    void SetEndpoint(const QUrl &endpoint) { m_endpoint = endpoint; }
    void SetKeepAlive(bool on) { m_keepAlive = on; }
    bool KeepAlive() const { return m_keepAlive; }
    void SetSslConfiguration(const QSslConfiguration &ssl) { m_ssl = ssl; }
    // "SSLEnabledProtocols=TLS1.2" (TLS 1.2 or later, the only setting
    // taken) or "QueryString=<query as sent>" for QueryEntities.
    int Config(const QString &setting);
    // A name the service takes: a letter, then letters and digits, 3 to 63.
    int SetTableName(const QString &name);
    QString TableName() const { return m_table; }

    int GetEntity(const QString &partition, const QString &row);
    // The new entity becomes the current one, without properties.
    int InsertEntity(const QString &partition, const QString &row);
    // Adds to the current entity (a property of the same name is replaced).
    int AddProperty(const QString &name, int type, const QString &value);
    int UpdateEntity();
    int QueryEntities();
    int EntityCount() const { return int(m_found.size()); }
    int SelectEntity(int index);
    std::optional<QString> RowKey() const { return m_entity.row; }
    int PropertyCount() const { return int(m_entity.properties.size()); }
    QString PropertyName(int index) const;
    std::optional<QString> PropertyValue(int index) const;
    // Lists the account's tables, each through OnTableListed.
    int ListTables();

    QString ErrorText() const { return m_errorText; }
    int RequestCount() const { return m_requests; }

    // Sets the found flag for the remote-offer table's name exactly.
    virtual int OnTableListed(const QString &tableName);

    int AddDoubleProperty(const QString &name, double value);
    int AddIntProperty(const QString &name, int value);

    bool m_bTableFound = false;
    QString m_strLastError;

private:
    struct Property {
        QString name;
        QString edmType; // empty for a text
        std::optional<QString> value;
    };
    struct Entity {
        QString partition;
        std::optional<QString> row;
        QList<Property> properties;
    };
    static Entity EntityOf(const QJsonObject &json);
    zolva::cloud::CTableClient Client() const;
    int Failed(const zolva::cloud::Failure &failure);
    int Refuse(const QString &why);
    int Done()
    {
        m_errorText.clear();
        return 0;
    }

    QString m_account, m_key, m_table, m_query;
    QUrl m_endpoint;
    bool m_keepAlive = true;
    std::optional<QSslConfiguration> m_ssl;
    Entity m_entity;
    QList<Entity> m_found;
    QString m_errorText;
    int m_requests = 0;
};

class MyBlob {
public:
    MyBlob() = default;
    void Reset();
    void SetAccount(const QString &account) { m_account = account; }
    void SetAccessKey(const QString &key) { m_key = key; }
    void SetEndpoint(const QUrl &endpoint) { m_endpoint = endpoint; }
    void SetKeepAlive(bool on) { m_keepAlive = on; }
    bool KeepAlive() const { return m_keepAlive; }
    void SetSslConfiguration(const QSslConfiguration &ssl) { m_ssl = ssl; }
    int Config(const QString &setting);
    QString Account() const { return m_account; }

    void SetContainer(const QString &container) { m_container = container; }
    // The local file PutBlob sends.
    void SetLocalFile(const QString &path) { m_localFile = path; }
    int CreateContainer();
    int PutBlob(const QString &name);
    // The container's blob names, in Blobs().
    int ListBlobs();
    QStringList Blobs() const { return m_blobs; }
    QString ErrorText() const { return m_errorText; }

private:
    zolva::cloud::CBlobClient Client() const;
    int Failed(const zolva::cloud::Failure &failure);

    QString m_account, m_key, m_container, m_localFile;
    QUrl m_endpoint;
    bool m_keepAlive = true;
    std::optional<QSslConfiguration> m_ssl;
    QStringList m_blobs;
    QString m_errorText;
};
