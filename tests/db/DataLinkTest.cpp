/*
 * Checks how connection text becomes a data link and back, and how that link decides which
 * database a data source opens. The early tests parse strings, write a parsed link out and parse
 * it again, and give malformed text that must be refused. Later ones read link files from a
 * temporary folder, lay extra text over an existing link, and finally open real SQLite files to
 * see the same overlay at work through the password argument. Results are tested with ok() before
 * their value is used, since a refused link holds only an error.
 */
#include "db/DataLink.h"
#include "db/DataSource.h"
#include "platform/Messages.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QFile>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace zolva::db;

TEST(DataLink, ReadsEveryKeyWithQuotedValues)
{
    // Braces and quotes keep a semicolon inside a value from ending it, and a doubled quote stands
    // for one. So the quoted password reads as p;a"ss, and the options keep both settings without
    // their braces.
    const auto link = DataLinkFromConnectionString(
        QStringLiteral("Driver=QPSQL; Host=db.office.lan;Port=5433;Database=offerte;User ID=zolva;Password=\"p;a\"\"ss\";"
                       "Options={connect_timeout=5;sslmode=require}"),
        QString());
    ASSERT_TRUE(link.ok()) << qPrintable(link.error().message());
    EXPECT_EQ(link->driver, QStringLiteral("QPSQL"));
    EXPECT_EQ(link->host, QStringLiteral("db.office.lan"));
    EXPECT_EQ(link->port, 5433);
    EXPECT_EQ(link->database, QStringLiteral("offerte"));
    EXPECT_EQ(link->user, QStringLiteral("zolva"));
    EXPECT_EQ(link->password, QStringLiteral("p;a\"ss"));
    EXPECT_EQ(link->options, QStringLiteral("connect_timeout=5;sslmode=require"));

    // The password and the options both contain separators, so this round trip holds only if the
    // writer quotes them again.
    const auto again = DataLinkFromConnectionString(ToConnectionString(link.value()), QString());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->password, link->password);
    EXPECT_EQ(again->options, link->options);

    // Values that only read back quoted: a leading brace or blank.
    DataLink odd;
    odd.driver = QStringLiteral("QPSQL");
    odd.database = QStringLiteral("{braced");
    odd.password = QStringLiteral(" spaced ");
    const auto oddAgain = DataLinkFromConnectionString(ToConnectionString(odd), QString());
    ASSERT_TRUE(oddAgain.ok()) << qPrintable(ToConnectionString(odd));
    EXPECT_EQ(oddAgain->database, odd.database);
    EXPECT_EQ(oddAgain->password, odd.password);
}

TEST(DataLink, SqlitePathIsTakenRelativeToTheLinkFile)
{
    // Provider and Data Source are accepted as other spellings of Driver and Database. The path
    // climbs from /opt/zolva/links to /opt/zolva, then goes down into archivi, with backslashes
    // turned into slashes.
    const auto link = DataLinkFromConnectionString(QStringLiteral("Provider=sqlite;Data Source=..\\archivi\\OFFERTE.MDB"),
                                                   QStringLiteral("/opt/zolva/links"));
    ASSERT_TRUE(link.ok());
    EXPECT_EQ(link->driver, QStringLiteral("QSQLITE"));
    EXPECT_EQ(link->database, QStringLiteral("/opt/zolva/archivi/OFFERTE.MDB"));
}

TEST(DataLink, RefusesWhatALinkCannotHold)
{
    const char *const bad[] = {
        "Driver=QSQLITE;Database=a.db;Jet OLEDB:Database Password=x", // a key we do not know
        "Database=a.db",                                               // no driver
        "Driver=Oracle;Database=a",                                    // unknown driver
        "Driver=QPSQL;Database=a;Port=99999",                          // port out of range
        "Driver=QPSQL;Database=a;Database=b",                          // a key twice
        "Driver=QPSQL;Database=\"unterminated",                        // open quote
        "Driver=QSQLITE;Database=a.db;Host=server",                    // SQLite takes no host
        "Driver=QPSQL",                                                // no database
    };
    for (const char *text : bad)
        EXPECT_FALSE(DataLinkFromConnectionString(QString::fromUtf8(text), QString()).ok()) << text;
}

TEST(DataLink, FileSkipsHeadersAndCommentsAndReadsUtf16)
{
    zolva::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("testDB.udl"));
    const QString text = QStringLiteral("[oledb]\r\n; Everything after this line is a connection string\r\n\r\n"
                                        "Driver=QSQLITE;Database=prova.db\r\n");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These two bytes mark little-endian UTF-16. utf16() gives units in the machine's own byte
    // order, so mark and text agree on a little-endian host.
    f.write("\xFF\xFE");
    // size() counts 16-bit units, hence two bytes for each.
    f.write(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    f.close();
    const auto link = ReadDataLink(path);
    ASSERT_TRUE(link.ok()) << qPrintable(link.error().message());
    // The relative name is joined to the folder of the link file, not to the working directory.
    EXPECT_EQ(link->database, dir.file(QStringLiteral("prova.db")));

    QFile empty(dir.file(QStringLiteral("empty.udl")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    // The file opens, but once its comment and header are skipped no connection string is left,
    // which is a failure just like a missing file.
    empty.write("; nothing here\n[oledb]\n");
    empty.close();
    EXPECT_FALSE(ReadDataLink(empty.fileName()).ok());
    EXPECT_FALSE(ReadDataLink(dir.file(QStringLiteral("missing.udl"))).ok());
}

TEST(DataLink, ExtendingKeepsWhatTheTextDoesNotName)
{
    DataLink file;
    file.driver = QStringLiteral("QSQLITE");
    file.database = QStringLiteral("/inst/archivi/PREZZI.MDB");
    struct Case {
        const char *text;
        const char *database; // null: refused
        const char *options;
    } cases[] = {
        {"", "/inst/archivi/PREZZI.MDB", ""},
        {";", "/inst/archivi/PREZZI.MDB", ""},
        {"Options=QSQLITE_OPEN_READONLY", "/inst/archivi/PREZZI.MDB", "QSQLITE_OPEN_READONLY"},
        {"Data Source=./archivi/ALTRI.MDB", "/inst/archivi/ALTRI.MDB", ""},
        {"Driver=QPSQL;Host=db;Database=prezzi", "prezzi", ""},
        {"Driver=QPSQL;Host=db", nullptr, ""},            // a server never takes the file's name
        {"Host=db", nullptr, ""},                         // an SQLite file has no host
        {"Jet OLEDB:Database Password=x", nullptr, ""},   // a key no data link holds
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Relative paths start from the folder passed here, not from that of the file being
        // extended: ./archivi/ALTRI.MDB gives /inst/archivi/ALTRI.MDB, not
        // /inst/archivi/archivi/ALTRI.MDB.
        const auto link = ExtendDataLink(file, QLatin1String(c.text), QStringLiteral("/inst"));
        if (!c.database) {
            EXPECT_FALSE(link.ok());
            continue;
        }
        ASSERT_TRUE(link.ok()) << qPrintable(link.error().message());
        EXPECT_EQ(link->database, QLatin1String(c.database));
        EXPECT_EQ(link->options, QLatin1String(c.options));
    }
}

TEST(DataLink, WhatFollowsADatabaseFilesPasswordExtendsItsConnection)
{
    zolva::test::TempDir dir;
    const QString file = dir.file(QStringLiteral("PREZZI.MDB"));
    const QString other = dir.file(QStringLiteral("ALTRI.MDB"));
    ASSERT_TRUE(zolva::test::BuildTestDatabase(file, {}, QStringLiteral("CREATE TABLE T (A INTEGER)")));
    ASSERT_TRUE(zolva::test::BuildTestDatabase(other, {}, QStringLiteral("CREATE TABLE T (A INTEGER)")));
    zolva::platform::MessageRecorder boxes;

    CDataSource plain, readOnly, moved, refused;
    // The first semicolon ends the password and the rest is extension text. Here that is a lone
    // semicolon, so the link stays as it was.
    ASSERT_TRUE(OpenDataSource(file, plain, QString(), QStringLiteral("secret;;")));
    EXPECT_EQ(plain.Link().database, file);
    EXPECT_TRUE(plain.Link().options.isEmpty());
    ASSERT_TRUE(OpenDataSource(file, readOnly, QString(), QStringLiteral("secret;Options=QSQLITE_OPEN_READONLY")));
    EXPECT_EQ(readOnly.Link().options, QStringLiteral("QSQLITE_OPEN_READONLY"));
    // An empty password still leaves room for an extension. Both files exist, so only the link's
    // database tells which one was opened.
    ASSERT_TRUE(OpenDataSource(file, moved, QString(), QStringLiteral(";Database=") + other));
    EXPECT_EQ(moved.Link().database, other);
    // Looked at before the refused open below, which does show boxes.
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_FALSE(OpenDataSource(file, refused, QString(), QStringLiteral("secret;Driver=Oracle;Database=x")));
    EXPECT_FALSE(refused.IsOpen());
    EXPECT_TRUE(boxes.texts().join(QLatin1Char('\n')).contains(QStringLiteral("Oracle")));
}
