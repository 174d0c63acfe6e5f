#pragma once

// An offers database for one test, on either engine the program speaks: an
// on-disk SQLite file in write-ahead logging, or a fresh database on the
// shared PostgreSQL test server reached through a data-link file. Every
// offer table is created. While it lives it is the application's offers
// database (ActiveDatabases()->m_dbOfferte); the previous set comes back
// after it.

#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "support/TempDir.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zolva::test {

enum class Engine { Sqlite, Postgres };
QString EngineName(Engine engine);
inline std::ostream &operator<<(std::ostream &os, Engine e) { return os << EngineName(e).toStdString(); }

// Points the application's per-user profile at a folder of this test
// process (once), so that the offer's profile values (Options/Rate,
// Options/Valuta, Options/NazionePelva) are kept and read back.
void UseTestProfile();

class OfferteDatabase {
public:
    explicit OfferteDatabase(Engine engine);
    ~OfferteDatabase();
    OfferteDatabase(const OfferteDatabase &) = delete;
    OfferteDatabase &operator=(const OfferteDatabase &) = delete;

    // False when the engine is missing (SkipReason says why) or the set-up
    // failed (the test has then failed already).
    bool IsReady() const { return m_ready; }
    QString SkipReason() const { return m_skip; }

    Engine engine() const { return m_engine; }
    CDBOfferte &Db() { return m_holders.m_dbOfferte; }
    CDatabaseHolders &Holders() { return m_holders; }
    CDataSource &Source() { return m_source; }
    // What OpenDataSource takes to reach this database: the SQLite file or
    // the data-link file (another process opens it the same way).
    QString Path() const { return m_path; }
    // A session of its own on the same database, as another user's.
    std::unique_ptr<CDBOfferte> NewSession();

    // Runs SQL outside the program's statements (test set-up), through the
    // session's translation; fails the test on error.
    bool Exec(const QString &sql, const QVariantList &params = {});
    // A single value of a query; an invalid value when there is no row.
    QVariant Value(const QString &sql, const QVariantList &params = {});
    // Runs the server's own SQL as it stands (triggers, functions).
    bool ExecRaw(const QString &sql);
    int Count(const QString &table, const QString &where = QString(), const QVariantList &params = {});
    // Every row of every offer table as a line of text ("TABLE: value|value|..."),
    // sorted. `asSaved` leaves out what a save numbers or dates anew (the
    // counters, the columns that name a unit row or a section by its
    // number, the dates), so that two saves of one unit compare.
    std::vector<std::string> Rows(bool asSaved = false);

private:
    Engine m_engine;
    TempDir m_dir;
    QString m_path;
    QString m_skip;
    bool m_ready = false;
    CDataSource m_source;
    CDatabaseHolders m_holders;
    CDatabaseHolders *m_previous = nullptr;
};

} // namespace zolva::test
