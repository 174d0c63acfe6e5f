/*
 * Runs the database layer against a real PostgreSQL server, with statements written in the Jet
 * dialect the program uses. Each server test makes its own database on the shared server, writes a
 * data-link file that points to it, and opens sessions through that file, so the route from link
 * to dialect to translated SQL is covered as a whole. Message recorders show what the user would
 * have been told. One test needs no server and checks when the others may skip.
 */
#include "db/DBCmdBase.h"
#include "db/SqlScript.h"
#include "KeptStatementsCheck.h"
#include "platform/Messages.h"
#include "support/PgServer.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QFile>

#include "support/QtPrinters.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using zolva::test::PgServer;
using zolva::test::ScopedEnv;

namespace {

// A database on the shared test server, reached through a data-link file.
bool openLink(const QString &database, zolva::test::TempDir &dir, CDataSource &ds)
{
    QString error;
    if (!PgServer::Shared().CreateDatabase(database, &error)) {
        // ASSERT macros return without a value and do not compile in a function that returns bool,
        // hence the recorded failure and the explicit false.
        ADD_FAILURE() << qPrintable(error);
        return false;
    }
    QFile link(dir.file(QStringLiteral("offerte.udl")));
    if (!link.open(QIODevice::WriteOnly))
        return false;
    // The link is a header, a comment line and then the connection string, so reading it also
    // means passing over the comment.
    link.write("[oledb]\n; the shared offers database\n");
    link.write(PgServer::Shared().ConnectionString(database).toUtf8());
    // Closing writes out what QFile still buffers; without it the open below could read an
    // incomplete link.
    link.close();
    return OpenDataSource(link.fileName(), ds, QString(), QStringLiteral("not used"));
}

// What a PostgreSQL test does on a machine without the server binaries.
void requireServerWithoutBinaries()
{
    // Both variables matter: the first points to a folder without binaries, the second is unset so
    // that a developer's own setting cannot turn the expected failure into a skip.
    const ScopedEnv bin("ZOLVA_PG_BIN", QByteArray("/nonexistent"));
    const ScopedEnv optional("ZOLVA_PG_OPTIONAL", std::nullopt);
    PgServer missing;
    ZOLVA_REQUIRE_PG_SERVER(missing);
}

} // namespace

// CI runs the PostgreSQL tests: a server that cannot start fails them, and
// only ZOLVA_PG_OPTIONAL=1 (a developer's machine) lets them skip.
TEST(PostgresSession, AServerThatCannotStartFailsTheTestsUnlessSkippingIsAsked)
{
    // EXPECT_FATAL_FAILURE cannot use local variables of the test, which is why the code that
    // fails is a free function. The text need only be part of the failure message.
    EXPECT_FATAL_FAILURE(requireServerWithoutBinaries(), "PostgreSQL server binaries not found");
    // The value decides, not the mere presence of the variable: "0" and an empty value do not
    // allow skipping.
    for (const auto &[value, skips] : {std::pair{"1", true}, std::pair{"0", false}, std::pair{"", false}}) {
        const ScopedEnv optional("ZOLVA_PG_OPTIONAL", QByteArray(value));
        EXPECT_EQ(PgServer::MaySkip(), skips) << value;
    }
}

TEST(PostgresSession, JetStatementsRunOnPostgresThroughADataLink)
{
    ZOLVA_REQUIRE_PG_SERVER(PgServer::Shared());
    zolva::test::TempDir dir;
    zolva::platform::MessageRecorder boxes;
    CDataSource ds;
    ASSERT_TRUE(openLink(QStringLiteral("offerte_jet"), dir, ds));
    // Nobody names the dialect; it is found from the link, and the translation of the statements
    // below depends on it.
    EXPECT_EQ(ds.Dialect(), zolva::db::SqlDialect::Postgres);
    CDBOfferte db;
    ASSERT_TRUE(db.Open(ds));

    // The offers schema and a table with the Jet forms the offers use.
    QFile schema(zolva::test::DataScript(QStringLiteral("offerte/schema.sql")));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(zolva::db::RunSqlScript(db.Session(), QString::fromUtf8(schema.readAll()), db.Dialect()).ok());
    // PostgreSQL takes neither the brackets nor AUTOINCREMENT, COLLATE NOCASE or a bare DOUBLE as
    // written here, so this succeeds only if the statement is translated.
    ASSERT_TRUE(db.Execute(QStringLiteral("CREATE TABLE [OFFERTE GLOSSARIO] (IDGLOSS INTEGER PRIMARY KEY AUTOINCREMENT, "
                                          "IDSEZOFFERTA INTEGER, DESCR VARCHAR(100) COLLATE NOCASE, [Default] SMALLINT DEFAULT 0, "
                                          "PREZZO DOUBLE, TIPO INTEGER)")))
        << qPrintable(boxes.texts().join(QLatin1Char('\n')));
    ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('3.3.1.43')")));
    ASSERT_TRUE(db.OpenQuery(QStringLiteral("SELECT VERSIONE FROM VERSIONE")));
    EXPECT_EQ(db.m_cmd.GetString(1), QStringLiteral("3.3.1.43"));

    // The apostrophe travels as a bound value and needs no doubling. TRUE goes into a SMALLINT
    // column and is read back below as -1, the Jet form of true, not 1.
    const qint32 first = db.InsertGetNewId(QStringLiteral("INSERT INTO [OFFERTE GLOSSARIO] (IDSEZOFFERTA, DESCR, [Default], TIPO) "
                                                          "VALUES (7, ?, TRUE, NULL)"),
                                           {QStringLiteral("Nota dell'ufficio")}, QStringLiteral("OFFERTE GLOSSARIO"),
                                           QStringLiteral("IDGLOSS"));
    const qint32 second = db.InsertGetNewId(QStringLiteral("INSERT INTO [OFFERTE GLOSSARIO] (IDSEZOFFERTA, DESCR, TIPO) VALUES (7, 'b', 1)"),
                                            QStringLiteral("OFFERTE GLOSSARIO"), QStringLiteral("IDGLOSS"));
    EXPECT_GT(first, 0);
    // Both rows take their number from the same counter, with no insert between them.
    EXPECT_EQ(second, first + 1);
    // Default is a reserved word in PostgreSQL and stands here without brackets, and ISNULL takes
    // one argument as in Jet. The first row has a NULL TIPO and the second has 1, so one row
    // passes and the next move ends the set.
    ASSERT_TRUE(db.OpenQuery(QStringLiteral("SELECT DESCR, Default FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = 7 AND "
                                            "(TIPO = 0 OR ISNULL(TIPO))")));
    EXPECT_EQ(db.m_cmd.GetString(1), QStringLiteral("Nota dell'ufficio"));
    EXPECT_EQ(db.m_cmd.GetShort(2), -1);
    EXPECT_EQ(db.m_cmd.MoveNext(), zolva::db::DB_S_ENDOFROWSET);

    {
        // The delete succeeds inside the transaction, but the block ends without a commit. The
        // count of 2 below shows that both rows came back.
        CDBCmdBase::Transaction tx(db);
        ASSERT_TRUE(tx.isActive());
        ASSERT_TRUE(db.Execute(QStringLiteral("DELETE * FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = 7")));
    } // not committed: rolled back
    ASSERT_TRUE(db.OpenQuery(QStringLiteral("SELECT count(*) FROM [OFFERTE GLOSSARIO]")));
    EXPECT_EQ(db.m_cmd.GetLong(1), 2);
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('\n')));
}

TEST(PostgresSession, ServerErrorsAreShownAsDatabaseErrors)
{
    ZOLVA_REQUIRE_PG_SERVER(PgServer::Shared());
    zolva::test::TempDir dir;
    CDataSource ds;
    ASSERT_TRUE(openLink(QStringLiteral("offerte_errors"), dir, ds));
    CDBOfferte db;
    ASSERT_TRUE(db.Open(ds));
    // Made after the session is open, so the count below covers the failing query alone.
    zolva::platform::MessageRecorder boxes;
    EXPECT_FALSE(db.OpenQuery(QStringLiteral("SELECT * FROM [NO SUCH TABLE]")));
    // An ASSERT, because the next check reads the second message by its index. That message
    // carries the engine's own words.
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(boxes.texts()[1].contains(QLatin1String("no such table")) || boxes.texts()[1].contains(QLatin1String("does not exist")))
        << qPrintable(boxes.texts()[1]);
    // A link to a database the server does not have fails at open.
    boxes.clear();
    // The server runs and the link is well formed; the database name alone is wrong.
    QFile link(dir.file(QStringLiteral("missing.udl")));
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    link.write(PgServer::Shared().ConnectionString(QStringLiteral("nosuchdb")).toUtf8());
    link.close();
    CDataSource missing;
    EXPECT_FALSE(OpenDataSource(link.fileName(), missing, QString(), QString()));
    EXPECT_EQ(boxes.texts().size(), 2);
}

TEST(PostgresSession, KeptStatementsReadWhatNewOnesRead)
{
    ZOLVA_REQUIRE_PG_SERVER(PgServer::Shared());
    zolva::test::TempDir dir;
    zolva::platform::MessageRecorder boxes;
    CDataSource ds;
    ASSERT_TRUE(openLink(QStringLiteral("offerte_kept"), dir, ds));
    // Two sessions on one data source: the shared check writes through the second while the first
    // keeps its statement.
    CDBOfferte db, other;
    ASSERT_TRUE(db.Open(ds) && other.Open(ds));
    ASSERT_TRUE(db.Execute(QStringLiteral("CREATE TABLE PROVA (IDPROVA INTEGER PRIMARY KEY AUTOINCREMENT, NOME VARCHAR(50))")))
        << qPrintable(boxes.texts().join(QLatin1Char('\n')));
    // The order matters: the counter gives a, b and c the ids 1, 2 and 3, and the shared check
    // looks rows up by those numbers.
    for (const char *name : {"a", "b", "c"})
        ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES (?)"), {QString::fromLatin1(name)}));
    zolva::test::ExpectKeptStatementsReadAsNewOnes(db, other);
}
