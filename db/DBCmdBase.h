#pragma once

// Database sessions: one holder per local database, each a connection of its
// own made from an opened data source. SQL arrives in the Jet dialect and is
// translated once here (JetSql.h); values from outside go in as bound "?"
// parameters through the parameterised forms.

#include "db/DataSource.h"
#include "db/DynamicCommand.h"
#include "db/Transaction.h"

#include <QSqlDatabase>
#include <QHash>
#include <QString>
#include <QVariantList>

class CDBCmdBase : public zolva::db::TransactionBackend {
public:
    CDBCmdBase() = default;
    ~CDBCmdBase() override;
    CDBCmdBase(const CDBCmdBase &) = delete;
    CDBCmdBase &operator=(const CDBCmdBase &) = delete;

    // Makes the session on an opened data source. A failure shows the error
    // boxes and leaves the holder as it was.
    virtual bool Open(CDataSource &ds);
    // The same without a box: false with the error (a thread that may not
    // show one).
    bool OpenQuietly(CDataSource &ds, QSqlError *error);

    // Runs a statement that returns rows on the holder's own command and
    // stands on its first row; an empty result is success at the end of the
    // rows. False without a message when the holder is not open.
    bool OpenQuery(const QString &sql);
    bool OpenQuery(const QString &sql, const QVariantList &params);
    // Runs a statement without rows on a command of its own.
    bool Execute(const QString &sql);
    bool Execute(const QString &sql, const QVariantList &params);
    // Runs an INSERT and returns the id the database gave the new row in
    // `column` (read back with INSERT ... RETURNING, never as the largest id
    // afterwards, which another user's insert could change); -1 on failure,
    // after rolling back the holder's transaction when one is active.
    qint32 InsertGetNewId(const QString &sql, const QString &table, const QString &column);
    qint32 InsertGetNewId(const QString &sql, const QVariantList &params, const QString &table, const QString &column);
    // The same with the caller's command, which keeps its prepared form for
    // the next row of the same statement.
    qint32 InsertGetNewId(CDynamicCommand &cmd, const QString &sql, const QVariantList &params, const QString &table,
                          const QString &column);
    // Runs a query into the caller's own command without showing anything
    // (the holder's command is left to its users); false with the error
    // when it fails or the holder is not open.
    bool QueryQuietly(CDynamicCommand &cmd, const QString &sql, const QVariantList &params = {},
                      QSqlError *error = nullptr);

    // The rows of the last OpenQuery.
    CDynamicCommand m_cmd;

    bool IsOpen() const { return m_bOpen && !m_session.isEmpty(); }
    int OpenCount() const { return m_nOpenCount; }
    QString SessionName() const { return m_session; }
    QSqlDatabase Session() const;
    zolva::db::SqlDialect Dialect() const { return m_dialect; }
    // Which database the session is on (see CDataSource::Identity).
    QString Identity() const { return m_identity; }
    // The statement in the session's dialect; a statement run again is not
    // translated again.
    QString Translate(const QString &jetSql) const;

    // Closes the command and releases the session (the open flag stays set).
    void ReleaseSession();

    // A transaction on this session; while it lives, a failing
    // InsertGetNewId rolls it back. Begun while another one is open on the
    // session it is a savepoint of that one: its commit keeps its work in
    // the outer transaction, its rollback undoes only its own part.
    class Transaction : public zolva::db::Transaction {
    public:
        explicit Transaction(CDBCmdBase &holder);
        ~Transaction();

    private:
        CDBCmdBase &m_holder;
        Transaction *m_outer;
    };

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

private:
    bool run(const QString &sql, const QVariantList &params, CDynamicCommand &cmd, bool showErrors);
    void abortTransaction();

    QString m_session;
    QString m_identity;
    zolva::db::SqlDialect m_dialect = zolva::db::SqlDialect::Sqlite;
    mutable QHash<QString, QString> m_translated;
    int m_nOpenCount = 0;
    bool m_bOpen = false;
    Transaction *m_pTransaction = nullptr;
    int m_nTransactionDepth = 0; // open transactions and savepoints on the session
};

class CDBMacchine : public CDBCmdBase {};
class CDBOfferte : public CDBCmdBase {};
class CDBPrezzi : public CDBCmdBase {};
class CDBLanguage : public CDBCmdBase {};
class CDBGlossario : public CDBCmdBase {};

// The data sources of the local databases.
struct CLocalDataSources {
    CDataSource m_dsMacchine;
    CDataSource m_dsPrezzi;
    CDataSource m_dsOfferte;
    CDataSource m_dsLanguage;
    CDataSource m_dsPrezzi2;
    CDataSource m_dsOfferteTest;
};

// The application object's data sources.
CLocalDataSources &DataSources();

// Releases, in this order, DataSources().m_dsMacchine and the machines session, the first
// prices, the offers, the language and the second prices data source and
// session. The test offers database is left alone.
void CloseDatabases(CDBCmdBase &macchine, CDBCmdBase &prezzi, CDBCmdBase &offerte, CDBCmdBase &language,
                    CDBCmdBase &prezzi2);
