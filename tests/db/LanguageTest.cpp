/*
 * Checks the reader of translated texts against a database built afresh for each fixture test, and
 * two pieces that need no database: the choice of folder and a byte stream. The fixture makes the
 * file, then sets a global settings provider that leads CLanguage to it; a test opens a language
 * by name and asks for texts by number. A message recorder lets a test tell a silent blank from a
 * reported failure.
 */
#include "db/Language.h"
#include "platform/Messages.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::platform::MessageRecorder;

namespace {

// An installation folder whose archivi/ holds LANGUAGE.MDB (the program asks
// for "language.mdb"), with the reader pointed at it.
struct Installation : ::testing::Test {
    zolva::test::TempDir dir;
    QString file;

    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("archivi"));
        file = dir.file(QStringLiteral("archivi/LANGUAGE.MDB"));
        // The rows cover the edge cases: 11 is empty, 12 is NULL, and 13 holds 30010 letters, ten
        // more than the reader returns. Deutsch is listed in LINGUAGGI but gets no texts here.
        ASSERT_TRUE(zolva::test::BuildTestDatabase(
            file, {zolva::test::DataScript(QStringLiteral("language/schema.sql"))},
            QStringLiteral("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (1, 'Italiano'), (2, 'English'), (3, 'Deutsch');"
                           "INSERT INTO English (IDDESCR, DESCR) VALUES (10, 'Fan'), (11, ''), (12, NULL), (13, '%1');"
                           "INSERT INTO English (IDDESCR, DESCR) VALUES (14, 'x');"
                           "INSERT INTO Italiano (IDDESCR, DESCR) VALUES (10, 'Ventilatore')")
                .replace(QStringLiteral("'%1'"), QStringLiteral("'") + QString(30010, QLatin1Char('a')) + QStringLiteral("'"))));
        const QString root = dir.path();
        // The lambda holds its own copy of the path. The provider is global and outlasts the
        // fixture object, so TearDown has to put an empty one back.
        SetLanguageSettingsProvider([root] {
            LanguageDatabaseSettings s;
            s.currentDir = root;
            return s;
        });
    }
    void TearDown() override { SetLanguageSettingsProvider({}); }
};

} // namespace

TEST_F(Installation, TextsBlankAndEmptyResults)
{
    CLanguage lang;
    QString text;
    // Not open: the caller's text, a blank.
    EXPECT_EQ(&lang.GetText(10, text), &text);
    // The text is a single space, not an empty string, so a caller can tell a closed reader from
    // an id without a text.
    EXPECT_EQ(text, QStringLiteral(" "));

    MessageRecorder boxes;
    ASSERT_TRUE(lang.Open(QStringLiteral("English"), -1));
    EXPECT_EQ(lang.GetText(10, text), QStringLiteral("Fan"));
    EXPECT_EQ(text, QStringLiteral("Fan"));
    // An id the table lacks: an empty result while the caller's text stays a blank.
    const QString &missing = lang.GetText(999, text);
    // The returned reference is then not the caller's string, so the two differ: the result is
    // empty, the argument a blank. Code that ignores the return value sees the blank.
    EXPECT_NE(&missing, &text);
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_EQ(text, QStringLiteral(" "));
    // QString compares null and empty as equal, so this check and the next accept either kind for
    // the empty and the NULL row.
    EXPECT_EQ(lang.GetText(11, text), QString());
    EXPECT_EQ(lang.GetText(12, text), QString());
    EXPECT_EQ(lang.GetText(13).size(), 30000); // cut to the buffer
    EXPECT_TRUE(boxes.texts().isEmpty());

    // The same object goes from one language to another without being closed first.
    ASSERT_TRUE(lang.Open(QStringLiteral("Italiano")));
    EXPECT_EQ(lang.GetText(10), QStringLiteral("Ventilatore"));
    EXPECT_EQ(lang.TableName(), QStringLiteral("Italiano"));
}

TEST_F(Installation, ATextChangedInTheFileIsReadAfresh)
{
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("English")));
    EXPECT_EQ(lang.GetText(10), QStringLiteral("Fan"));
    // Asked for before the row exists, so a remembered miss would show up as a failure further
    // down.
    EXPECT_TRUE(lang.GetText(20).isEmpty());
    {
        // Another connection, as the translation editor stores its cells.
        QSqlDatabase editor = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("language-editor"));
        editor.setDatabaseName(file);
        ASSERT_TRUE(editor.open());
        QSqlQuery q(editor);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE English SET DESCR = 'Blower' WHERE IDDESCR = 10")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO English (IDDESCR, DESCR) VALUES (20, 'Coil')")));
        // The query is finished and both Qt objects leave their scope before removeDatabase,
        // because Qt warns about a connection still in use when its name is removed.
        q.finish();
        editor.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("language-editor"));
    QString text;
    EXPECT_EQ(lang.GetText(10, text), QStringLiteral("Blower"));
    EXPECT_EQ(lang.GetText(20, text), QStringLiteral("Coil"));
    EXPECT_EQ(lang.GetText(999, text), QString());
    EXPECT_EQ(text, QStringLiteral(" "));
}

TEST_F(Installation, TheSameTableAgainDoesNotTouchTheDatabase)
{
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("English")));
    // With the file moved away, an Open that went back to the disk would fail, as the one for
    // Italiano does below.
    ASSERT_TRUE(QFile::rename(file, file + QStringLiteral(".gone")));
    MessageRecorder boxes;
    EXPECT_TRUE(lang.Open(QStringLiteral("English")));
    EXPECT_EQ(lang.GetText(10), QStringLiteral("Fan"));
    EXPECT_FALSE(lang.Open(QStringLiteral("Italiano")));
    // A failed change of language does not fall back to English: the reader ends up closed and
    // gives blanks.
    EXPECT_FALSE(lang.IsOpen());
    EXPECT_EQ(lang.GetText(10), QStringLiteral(" "));
    EXPECT_FALSE(boxes.texts().isEmpty());
}

TEST_F(Installation, OnlyALanguageListedInLinguaggiIsOpened)
{
    // The second name would end a bracketed identifier and drop a table if it were pasted into
    // SQL. The last open in this test shows that English is still there.
    for (const char *table : {"Francais", "English]; DROP TABLE English; --", "Deutsch"}) {
        SCOPED_TRACE(table);
        MessageRecorder boxes;
        CLanguage lang;
        // Deutsch is listed but has no table of its own.
        EXPECT_FALSE(lang.Open(QString::fromUtf8(table)));
        EXPECT_FALSE(lang.IsOpen());
        EXPECT_EQ(lang.GetText(10), QStringLiteral(" "));
        // The recorder is new in each pass, so the two messages belong to this one refusal.
        EXPECT_EQ(boxes.texts().size(), 2);
    }
    CLanguage lang;
    // The name is matched without regard to case.
    EXPECT_TRUE(lang.Open(QStringLiteral("english")));
    EXPECT_EQ(lang.GetText(10), QStringLiteral("Fan"));
}

TEST(Language, FolderByEdition)
{
    LanguageDatabaseSettings s;
    s.currentDir = QStringLiteral("/opt/zolva");
    EXPECT_EQ(LanguageDatabaseFolder(s), QStringLiteral("/opt/zolva/archivi/"));
    // The same settings object is changed step by step. Brand 7 adds a folder of its own, while
    // brand 4 gives the plain one again.
    s.brand = 7;
    EXPECT_EQ(LanguageDatabaseFolder(s), QStringLiteral("/opt/zolva/archivi/Torvane/"));
    s.brand = 4;
    EXPECT_EQ(LanguageDatabaseFolder(s), QStringLiteral("/opt/zolva/archivi/"));
    // A shared path replaces the folder altogether: the current folder is not put in front of it,
    // and its backslashes become slashes.
    s.sharedMdbPath = QStringLiteral(".\\archivi\\FESTRA\\");
    EXPECT_EQ(LanguageDatabaseFolder(s), QStringLiteral("./archivi/FESTRA/"));
}

TEST(Language, StreamReadsWhatWasWrittenAndReportsShortReads)
{
    CISSHelper stream;
    // Starts at a value no call here should give, so the check after the write proves that the
    // count was set.
    quint32 n = 99;
    EXPECT_EQ(stream.Write("abc", 3, &n), zolva::db::S_OK);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(stream.Write("de", 2), zolva::db::S_OK);
    EXPECT_EQ(stream.Write(nullptr, 2, &n), zolva::db::STG_E_INVALIDPOINTER);
    char buf[8] = {};
    EXPECT_EQ(stream.Read(buf, 2, &n), zolva::db::S_OK);
    EXPECT_EQ(QByteArray(buf, 2), QByteArray("ab"));
    // Five bytes were written and two read, so a request for eight gets the three that remain and
    // S_FALSE. At the end the answer is S_FALSE again, with a count of 0.
    EXPECT_EQ(stream.Read(buf, 8, &n), zolva::db::S_FALSE);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(QByteArray(buf, 3), QByteArray("cde"));
    EXPECT_EQ(stream.Read(buf, 8, &n), zolva::db::S_FALSE);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(stream.AddRef(), 1u);
    // The count reaching zero does not destroy the object: it lives on the stack and is used again
    // below.
    EXPECT_EQ(stream.Release(), 0u);
    stream.Clear();
    EXPECT_TRUE(stream.Data().isEmpty());
}
