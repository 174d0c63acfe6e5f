#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "db/DatabaseVersion.h"
#include "db/KeptReads.h"
#include "db/OleDbErrors.h"
#include "KeptStatementsCheck.h"
#include "pricing/RowQuery.h"
#include "platform/Messages.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::platform::MessageRecorder;
using zolva::test::TempDir;

namespace {

const char kTable[] = "CREATE TABLE PROVA (IDPROVA INTEGER PRIMARY KEY AUTOINCREMENT, NOME VARCHAR(50), [Default] SMALLINT DEFAULT 0)";

// An opened holder on a fresh database holding the table PROVA.
struct Session {
    TempDir dir;
    QString file = dir.file(QStringLiteral("OFFERTE.MDB"));
    CDataSource ds;
    CDBOfferte db;
    bool open()
    {
        return zolva::test::BuildTestDatabase(file, {}, QString::fromUtf8(kTable)) && OpenDataSource(file, ds, QString(), QString())
               && db.Open(ds);
    }
};

} // namespace

TEST(DataSource, OpenFailsWithoutCreatingAnything)
{
    TempDir dir;
    QDir().mkdir(dir.file(QStringLiteral("FOLDER.MDB")));
    QFile corrupt(dir.file(QStringLiteral("CORRUPT.MDB")));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write(QByteArray(4096, 'x'));
    corrupt.close();
    QFile link(dir.file(QStringLiteral("missing.udl")));
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    link.write("Driver=QSQLITE;Database=nowhere.db\n");
    link.close();

    struct Case {
        const char *name;
        QString path;
        const char *reason;
    } cases[] = {
        {"missing file", dir.file(QStringLiteral("MACCHINE.MDB")), "Could not find file"},
        {"folder in its place", dir.file(QStringLiteral("FOLDER.MDB")), "is not a database file"},
        {"corrupt file", corrupt.fileName(), "not a database"},
        {"link to a missing file", link.fileName(), "Could not find file"},
        {"missing link file", dir.file(QStringLiteral("none.udl")), "Could not open the data link file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder boxes;
        CDataSource ds;
        EXPECT_FALSE(OpenDataSource(c.path, ds, QString(), QStringLiteral("pw")));
        EXPECT_FALSE(ds.IsOpen());
        const QStringList texts = boxes.texts();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0], QStringLiteral("OLE DB Error Record dump for hr = 0x80004005\n"));
        EXPECT_TRUE(texts[1].contains(QLatin1String(c.reason))) << qPrintable(texts[1]);
        EXPECT_EQ(boxes.entries()[1].caption, QStringLiteral("OLE DB Error Message"));
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("MACCHINE.MDB"))));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("nowhere.db"))));
}

TEST(DataSource, FindsTheFileWithoutRegardToCaseAndThroughADataLink)
{
    TempDir dir;
    ASSERT_TRUE(zolva::test::BuildTestDatabase(dir.file(QStringLiteral("MACCHINE.MDB")), {}, QStringLiteral("CREATE TABLE T (A INTEGER)")));
    MessageRecorder boxes;
    CDataSource a, b;
    EXPECT_TRUE(OpenDataSource(dir.file(QStringLiteral("macchine.mdb")), a, QString(), QString()));
    QFile link(dir.file(QStringLiteral("macchine.udl")));
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    link.write("Driver=QSQLITE;Database=MACCHINE.MDB\n");
    link.close();
    EXPECT_TRUE(OpenDataSource(link.fileName(), b, QString(), QStringLiteral("ignored")));
    EXPECT_EQ(a.Identity(), b.Identity());
    EXPECT_TRUE(boxes.texts().isEmpty());
    // The lower-case spelling found the one file; it made no second one.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.MDB")}, QDir::Files),
              QStringList{QStringLiteral("MACCHINE.MDB")});
}

// Open sessions allocate without SQLite's counts: it kept them under one
// lock of its own, shared by every connection, and the cache stage and the
// window, reading on two threads, took turns at it.
TEST(DataSource, SqliteAllocatesWithoutCountingUnderItsSharedLock)
{
    Session s;
    ASSERT_TRUE(s.open());
    sqlite3_int64 used = -1, highest = -1;
    ASSERT_EQ(sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &used, &highest, 0), SQLITE_OK);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(highest, 0);
}

TEST(DBCmdBase, AHolderNeverOpenedFailsSilently)
{
    MessageRecorder boxes;
    CDBMacchine db;
    EXPECT_FALSE(db.OpenQuery(QStringLiteral("SELECT 1")));
    EXPECT_FALSE(db.Execute(QStringLiteral("DELETE FROM T")));
    EXPECT_EQ(db.InsertGetNewId(QStringLiteral("INSERT INTO T VALUES (1)"), QStringLiteral("T"), QStringLiteral("A")), -1);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST(DBCmdBase, QueriesBindValuesAndStandOnTheFirstRow)
{
    Session s;
    ASSERT_TRUE(s.open());
    MessageRecorder boxes;
    EXPECT_EQ(s.db.OpenCount(), 1);
    // A value with quotes and SQL in it is stored as it is.
    const QString name = QStringLiteral("O'Brien'); DELETE FROM PROVA; --");
    EXPECT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME, [Default]) VALUES (?, TRUE)"), {name}));
    EXPECT_TRUE(s.db.OpenQuery(QStringLiteral("SELECT NOME, Default FROM PROVA WHERE NOME = ?"), {name}));
    ASSERT_FALSE(s.db.m_cmd.IsEOF());
    EXPECT_EQ(s.db.m_cmd.GetString(1), name);
    EXPECT_EQ(s.db.m_cmd.GetShort(2), -1);
    EXPECT_EQ(s.db.m_cmd.GetString(9), QString()); // outside the select list
    EXPECT_EQ(s.db.m_cmd.MoveNext(), zolva::db::DB_S_ENDOFROWSET);

    EXPECT_TRUE(s.db.OpenQuery(QStringLiteral("SELECT * FROM PROVA WHERE NOME = 'nobody'")));
    EXPECT_TRUE(s.db.m_cmd.IsEOF());
    EXPECT_TRUE(boxes.texts().isEmpty());

    EXPECT_FALSE(s.db.OpenQuery(QStringLiteral("SELECT * FROM NOSUCH")));
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.texts()[0], QStringLiteral("OLE DB Error Record dump for hr = 0x80040e14\n"));
    EXPECT_TRUE(boxes.texts()[1].contains(QLatin1String("no such table")));
}

TEST(DBCmdBase, InsertGetNewIdReadsTheRowsOwnIdNotTheLargest)
{
    Session s;
    ASSERT_TRUE(s.open());
    MessageRecorder boxes;
    // Another user's row with a higher id is already there.
    ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (IDPROVA, NOME) VALUES (100, 'other')")));
    EXPECT_EQ(s.db.InsertGetNewId(QStringLiteral("INSERT INTO PROVA (IDPROVA, NOME) VALUES (7, 'mine')"), QStringLiteral("PROVA"),
                                  QStringLiteral("IDPROVA")),
              7);
    EXPECT_EQ(s.db.InsertGetNewId(QStringLiteral("INSERT INTO PROVA (NOME) VALUES (?)"), {QStringLiteral("next")}, QStringLiteral("PROVA"),
                                  QStringLiteral("IDPROVA")),
              101);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST(DBCmdBase, AFailedInsertRollsBackTheTransactionAndShowsItsErrors)
{
    Session s;
    ASSERT_TRUE(s.open());
    MessageRecorder boxes;
    {
        CDBCmdBase::Transaction tx(s.db);
        ASSERT_TRUE(tx.isActive());
        ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES ('saved before')")));
        EXPECT_EQ(s.db.InsertGetNewId(QStringLiteral("INSERT INTO NOSUCH (A) VALUES (1)"), QStringLiteral("NOSUCH"), QStringLiteral("A")), -1);
        EXPECT_FALSE(tx.isActive());
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(s.db.OpenQuery(QStringLiteral("SELECT count(*) FROM PROVA")));
    EXPECT_EQ(s.db.m_cmd.GetLong(1), 0);
}

TEST(DBCmdBase, CloseDatabasesReleasesTheSessions)
{
    Session a, b;
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(b.open());
    CDBMacchine m;
    CDBLanguage l;
    CDBPrezzi p2;
    CloseDatabases(m, a.db, b.db, l, p2);
    EXPECT_FALSE(a.db.IsOpen());
    EXPECT_FALSE(b.db.IsOpen());
    MessageRecorder boxes;
    EXPECT_FALSE(a.db.OpenQuery(QStringLiteral("SELECT 1")));
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST(OleDbErrors, BoxesFollowTheRecordLayout)
{
    MessageRecorder boxes;
    ShowOleDbErrors(QSqlError(QStringLiteral("Unable to execute statement"), QStringLiteral("no such column: X"),
                              QSqlError::StatementError, QStringLiteral("1")));
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.texts()[0], QStringLiteral("OLE DB Error Record dump for hr = 0x80040e14\n"));
    EXPECT_EQ(boxes.texts()[1], QStringLiteral("Source:\"Unable to execute statement\"\nDescription:\"no such column: X (1)\"\n"
                                               "Help File:\"\"\nHelp Context:   0\nGUID:{00000000-0000-0000-0000-000000000000}\n"));
    boxes.clear();
    // A failure without error information: the dump line and the "none found" box only.
    ShowOleDbErrors(zolva::db::E_FAIL, QSqlError());
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("OLE DB Error Record dump for hr = 0x80004005\n"),
                                          QStringLiteral("No OLE DB Error Information found: hr = 0x1\n")}));
    boxes.clear();
    ShowOleDbErrors(zolva::db::MakeDbError(QString(5000, QLatin1Char('x'))));
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.texts()[1].size(), 2047);
}

// The first row of a value (a section's first accessory row): the row a
// walk from the first row stops at, kept rows or not, for the rows of the
// latest run.
TEST(DBCmdBase, TheFirstRowWithAValueIsTheOneAWalkFromTheStartFinds)
{
    Session s;
    ASSERT_TRUE(s.open());
    for (const char *name : {"a", "b", "c", "d", "e"})
        ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES (?)"), {QString::fromLatin1(name)}));
    const QString sql = QStringLiteral("SELECT IDPROVA / 2, NOME FROM PROVA WHERE IDPROVA > ? ORDER BY IDPROVA");
    CDynamicCommand kept, walked;
    kept.KeepRows();
    QSqlError error;
    ASSERT_TRUE(kept.Prepare(s.db.SessionName(), sql, &error) && walked.Prepare(s.db.SessionName(), sql, &error));
    const auto group = [](CDynamicCommand &rows, int value) {
        QStringList names;
        for (rows.MoveToFirstWith(1, value); !rows.IsEOF() && rows.GetLong(1) == value; rows.MoveNext())
            names << rows.GetString(2);
        return names.join(u',');
    };
    for (int from : {0, 2}) {
        ASSERT_TRUE(kept.Execute({from}, &error) && walked.Execute({from}, &error));
        // Ids 1 to 5 in groups 0, 1, 1, 2, 2; from id 3 on, 1, 2, 2.
        const QStringList want = from == 0 ? QStringList{QStringLiteral("a"), QStringLiteral("b,c"), QStringLiteral("d,e")}
                                           : QStringList{QString(), QStringLiteral("c"), QStringLiteral("d,e")};
        for (int value : {2, 0, 1, 2})
            EXPECT_EQ(group(kept, value), want[value]) << from << ' ' << value;
        for (int value : {1, 2})
            EXPECT_EQ(group(walked, value), want[value]) << from << ' ' << value;
        kept.MoveToFirstWith(1, 7);
        EXPECT_TRUE(kept.IsEOF());
    }
}

// A rowset read from its start again and again (a unit's accessory rows, one
// section after another) keeps the rows of its run: back to the first row
// without running again, so rows written since stay out until it runs anew.
// A catalogue statement read once per session is read again by a new one.
TEST(DBCmdBase, KeptRowsGoBackToTheirFirstRowAndSessionRowsAreReadOncePerSession)
{
    Session s;
    ASSERT_TRUE(s.open());
    for (const char *name : {"a", "b", "c"})
        ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES (?)"), {QString::fromLatin1(name)}));
    CDynamicCommand rows;
    rows.KeepRows();
    QSqlError error;
    ASSERT_TRUE(rows.Prepare(s.db.SessionName(), QStringLiteral("SELECT NOME FROM PROVA WHERE IDPROVA > ? ORDER BY IDPROVA"),
                             &error));
    ASSERT_TRUE(rows.Execute({0}, &error));
    const auto all = [&] {
        QStringList names;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
            names << rows.GetString(1);
        return names;
    };
    ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES ('d')")));
    EXPECT_EQ(all(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(all(), all());
    ASSERT_TRUE(rows.Execute({1}, &error));
    EXPECT_EQ(all(), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));

    const QString sql = QStringLiteral("SELECT NOME FROM PROVA ORDER BY IDPROVA");
    EXPECT_EQ(zolva::pricing::RowsOncePerSession(s.db, sql).size(), 4u);
    ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES ('e')")));
    EXPECT_EQ(zolva::pricing::RowsOncePerSession(s.db, sql).size(), 4u);
    CDBOfferte other;
    ASSERT_TRUE(other.Open(s.ds));
    const std::vector<QVariantList> &again = zolva::pricing::RowsOncePerSession(other, sql);
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(zolva::pricing::ColumnAsText(again.back(), 1), QStringLiteral("e"));
    EXPECT_TRUE(zolva::pricing::RowsOncePerSession(other, QStringLiteral("SELECT * FROM NOSUCH")).empty());

    // What a reader derives from the rows is made once for the rows read,
    // and made again when another session reads them again.
    static int made = 0;
    const auto last = +[](const std::vector<QVariantList> &rows) {
        ++made;
        return rows.empty() ? QString() : zolva::pricing::ColumnAsText(rows.back(), 1);
    };
    EXPECT_EQ(zolva::pricing::DerivedOncePerSession(other, sql, last), QStringLiteral("e"));
    EXPECT_EQ(zolva::pricing::DerivedOncePerSession(other, sql, last), QStringLiteral("e"));
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES ('f')")));
    EXPECT_EQ(zolva::pricing::DerivedOncePerSession(s.db, sql, last), QStringLiteral("f"));
    EXPECT_EQ(made, 2);
}

// A catalogue statement with values (a machine's weight row, a group's
// mounts) is read once for each value while nothing is written; a write
// since, or another value, reads the rows afresh, and a failure is not kept.
TEST(DBCmdBase, RowsWithValuesAreReadOncePerValueUntilAWrite)
{
    using namespace zolva::pricing;
    Session s;
    ASSERT_TRUE(s.open());
    for (const char *name : {"a", "b", "c"})
        ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES (?)"), {QString::fromLatin1(name)}));
    const QString sql = QStringLiteral("SELECT NOME FROM PROVA WHERE IDPROVA > ? ORDER BY IDPROVA");
    const auto names = [&](int after) {
        QStringList out;
        if (const std::vector<QVariantList> *rows = RowsOncePerSession(s.db, sql, {after}))
            for (const QVariantList &row : *rows)
                out << ColumnAsText(row, 1);
        return out;
    };
    const auto first = [&](int after) {
        QVariantList row;
        return ReadFirstRowOncePerSession(s.db, sql, {after}, row) == RowOutcome::Row ? ColumnAsText(row, 1) : QString();
    };
    const quint64 before = RowQueriesRun();
    EXPECT_EQ(names(1), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(first(1), QStringLiteral("b"));
    EXPECT_EQ(names(1), names(1));
    EXPECT_EQ(first(1), first(1));
    EXPECT_EQ(RowQueriesRun(), before + 2);
    EXPECT_EQ(names(2), QStringList{QStringLiteral("c")});
    EXPECT_EQ(RowQueriesRun(), before + 3);

    ASSERT_TRUE(s.db.Execute(QStringLiteral("DELETE FROM PROVA WHERE NOME = 'b'")));
    ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES ('d')")));
    EXPECT_EQ(names(1), (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(first(1), QStringLiteral("c"));

    const QString none = QStringLiteral("SELECT * FROM NOSUCH WHERE IDPROVA = ?");
    const quint64 failing = RowQueriesRun();
    EXPECT_EQ(RowsOncePerSession(s.db, none, {1}), nullptr);
    EXPECT_EQ(RowsOncePerSession(s.db, none, {1}), nullptr);
    EXPECT_EQ(RowQueriesRun(), failing + 2);
}

// A unit's load keeps its statements prepared: each command reads what a
// new one would, and a waiting statement keeps no other session waiting.
// A catalogue value asked at every load (a machine's packaging time, a
// database's version) is read once: a change the program writes since, on
// any session, or a session opened again reads it afresh; no row and a
// refused statement are told apart, and a refusal is not kept.
TEST(DBCmdBase, FirstValuesAreReadOnceUntilAWriteOrAnotherSession)
{
    using zolva::db::FirstValueUntilWrite;
    using zolva::db::KeptRead;
    Session s;
    ASSERT_TRUE(s.open());
    ASSERT_TRUE(s.db.Execute(QStringLiteral("CREATE TABLE VERSIONE (VERSIONE VARCHAR(50))")));
    ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('3.3.1.43')")));
    ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES ('a')")));
    const QString sql = QStringLiteral("SELECT NOME FROM PROVA WHERE IDPROVA = ?");
    const auto read = [&](CDBCmdBase &db, int id) {
        QVariant value;
        const KeptRead r = FirstValueUntilWrite(db, sql, {id}, value);
        return r == KeptRead::Value ? value.toString() : r == KeptRead::NoRow ? QStringLiteral("none") : QStringLiteral("failed");
    };
    // Changed behind the program's commands: what was read stays.
    const auto behind = [&](const char *statement) {
        ASSERT_TRUE(QSqlQuery(s.db.Session()).exec(QString::fromLatin1(statement)));
    };
    EXPECT_EQ(read(s.db, 1), QStringLiteral("a"));
    EXPECT_EQ(read(s.db, 2), QStringLiteral("none"));
    EXPECT_EQ(GetDatabaseVersion(&s.db), QStringLiteral("3.3.1.43"));
    behind("UPDATE PROVA SET NOME = 'b' WHERE IDPROVA = 1");
    behind("UPDATE VERSIONE SET VERSIONE = '3.3.1.44'");
    EXPECT_EQ(read(s.db, 1), QStringLiteral("a"));
    EXPECT_EQ(GetDatabaseVersion(&s.db), QStringLiteral("3.3.1.43"));

    // Another session on the same file reads what is there now.
    CDBOfferte other;
    ASSERT_TRUE(other.Open(s.ds));
    EXPECT_EQ(read(other, 1), QStringLiteral("b"));
    EXPECT_EQ(GetDatabaseVersion(&other), QStringLiteral("3.3.1.44"));

    // A write of the program drops every value kept.
    ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES ('c')")));
    EXPECT_EQ(read(s.db, 1), QStringLiteral("b"));
    EXPECT_EQ(read(s.db, 2), QStringLiteral("c"));
    EXPECT_EQ(GetDatabaseVersion(&s.db), QStringLiteral("3.3.1.44"));

    // The same holder opened again is a new session.
    behind("UPDATE VERSIONE SET VERSIONE = '3.3.1.45'");
    ASSERT_TRUE(s.db.Open(s.ds));
    EXPECT_EQ(GetDatabaseVersion(&s.db), QStringLiteral("3.3.1.45"));

    MessageRecorder boxes;
    EXPECT_EQ(read(s.db, 1), QStringLiteral("b"));
    QVariant value;
    EXPECT_EQ(FirstValueUntilWrite(s.db, QStringLiteral("SELECT * FROM NOSUCH WHERE X = ?"), {1}, value), KeptRead::Failed);
    behind("CREATE TABLE NOSUCH (X INTEGER)");
    behind("INSERT INTO NOSUCH (X) VALUES (1)");
    EXPECT_EQ(FirstValueUntilWrite(s.db, QStringLiteral("SELECT * FROM NOSUCH WHERE X = ?"), {1}, value), KeptRead::Value);
    EXPECT_EQ(value.toInt(), 1);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST(DBCmdBase, KeptStatementsReadWhatNewOnesRead)
{
    Session s;
    ASSERT_TRUE(s.open());
    for (const char *name : {"a", "b", "c"})
        ASSERT_TRUE(s.db.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES (?)"), {QString::fromLatin1(name)}));
    CDBOfferte other;
    ASSERT_TRUE(other.Open(s.ds));
    zolva::test::ExpectKeptStatementsReadAsNewOnes(s.db, other);
}
