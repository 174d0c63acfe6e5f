// The glossary and the translation editor over fixture databases: edits,
// emptied fields, appended and inserted rows, deletion, find and replace,
// the language name check and databases that cannot be opened.

#include "app/ZolvaApp.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "dialogs/ArchiviSheet.h"
#include "dialogs/DlgSelGlossario.h"
#include "ui/Buttons.h"
#include "platform/Messages.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "ui/DAOCombo.h"

#include <QDir>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zolva::platform;
using zolva::test::BuildTestDatabase;
using zolva::test::DataScript;

namespace {

// One value of a query on a database file, outside the program's layer.
QVariant Read(const QString &path, const QString &sql, const QVariantList &params = {})
{
    // Stays invalid when the file does not open, the statement fails or no row comes back. isNull
    // is then true just as for a stored NULL, so a null result alone does not prove that the row
    // exists.
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read_probe"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(sql);
            for (const QVariant &p : params)
                q.addBindValue(p);
            if (q.exec() && q.next())
                value = q.value(0);
        }
    }
    // The connection and the query are local to the block above because Qt wants no object using a
    // connection when it is removed by name.
    QSqlDatabase::removeDatabase(QStringLiteral("read_probe"));
    return value;
}

// Points the program's database lookup at a temporary folder, and builds the glossary and language
// files there on request. Tests edit through the grids and check the files with Read, over a
// connection of its own.
class RecordGridDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        m_brand = theApp.m_nBrand;
        // The provider reads the folder and the brand at each call, so a test may change either
        // after SetUp. It holds a pointer to the fixture and must be removed in TearDown.
        SetLanguageSettingsProvider([this] {
            LanguageDatabaseSettings s;
            s.sharedMdbPath = m_shared;
            s.brand = theApp.m_nBrand;
            return s;
        });
        m_shared = dir.path();
    }
    void TearDown() override
    {
        SetLanguageSettingsProvider({});
        SetTextLookup({});
        // The application object is shared by all tests of the process, so a brand changed by one
        // test must not stay.
        theApp.m_nBrand = m_brand;
    }
    QString Glossary(const QString &folder)
    {
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("glossario.mdb"));
        // Beta is inserted before Alfa, so a grid showing Alfa first has sorted the rows and not
        // just kept the order of entry.
        EXPECT_TRUE(BuildTestDatabase(path, {DataScript(QStringLiteral("glossario/schema.sql"))},
                                      QStringLiteral("INSERT INTO GLOSSARIO (DESCRIZIONE, PREZZO, CODICE) VALUES "
                                                     "('Beta', 2.5, 'B'), ('Alfa', 10, 'A')")));
        return path;
    }
    QString Languages()
    {
        const QString path = dir.file(QStringLiteral("LANGUAGE.MDB"));
        // The data holds the awkward cases: text 30 has no English row, id 100000 lies at the
        // limit of what is shown, and the fourth language is listed but no table is made for it
        // here.
        EXPECT_TRUE(BuildTestDatabase(
            path, {DataScript(QStringLiteral("language/schema.sql"))},
            QStringLiteral("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (1, 'Italiano'), (2, 'English'), (3, 'Deutsch'), "
                           "(4, 'Fr]ench');"
                           "CREATE TABLE Deutsch (IDGRUPPO INTEGER DEFAULT 0, IDDESCR INTEGER PRIMARY KEY, DESCR TEXT, "
                           "DESCR1 TEXT);"
                           "INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (1, 10, 'Uno'), (1, 20, 'Due'), "
                           "(2, 30, 'Tre'), (1, 100000, 'Nascosto');"
                           "INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (1, 10, 'One'), (1, 20, 'Two');"
                           "INSERT INTO Deutsch (IDGRUPPO, IDDESCR, DESCR) VALUES (1, 10, 'Eins')")));
        return path;
    }
    // The grid row of a text id.
    static int RowOf(CRecordGridWnd &grid, int id)
    {
        // Row 0 is the heading, so the search starts at 1, and 0 can stand for an id that was not
        // found.
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            if (grid.GetValueRowCol(r, 2).toInt() == id)
                return r;
        return 0;
    }

    zolva::test::TempDir dir;
    QString m_shared;
    int m_brand = 1;
    MessageRecorder boxes;
};

} // namespace

TEST_F(RecordGridDialogsTest, GlossaryEditsGoStraightToTheDatabase)
{
    const QString path = Glossary(dir.path());
    CDlgSelGlossario dialog;
    // Set before the dialog is initialised, as a caller would do.
    dialog.m_nEditMode = 1;
    ASSERT_TRUE(dialog.OnInitDialog()) << qPrintable(boxes.texts().join('\n'));
    CGXGlossWnd &grid = *dialog.Grid();
    // Sorted by the text; the id and the code hidden, the add button too.
    ASSERT_EQ(grid.RecordCount(), 2);
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("Alfa"));
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("2.5"));
    EXPECT_TRUE(grid.Grid().IsColHidden(1));
    EXPECT_TRUE(grid.Grid().IsColHidden(4));
    EXPECT_FALSE(dialog.Button(1397)->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("T17170"));
    // The add and delete pictures, the text right of them.
    for (int id : {1397, 1398}) {
        auto *button = qobject_cast<CTrackLookButton *>(dialog.Button(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(button->HasBitmap()) << id;
        EXPECT_EQ(button->Alignment(), 1) << id;
    }

    // The hidden id column can still be read. The id is kept because the text that would identify
    // the record is about to be changed and then emptied.
    const int alfa = grid.GetValueRowCol(1, 1).toInt();
    EXPECT_TRUE(grid.EditCell(1, 2, QStringLiteral("Alfa due")));
    // Read over another connection, with no save step in between, so the edit must have reached
    // the file already.
    EXPECT_EQ(Read(path, QStringLiteral("SELECT DESCRIZIONE FROM GLOSSARIO WHERE IDGLOSSARIO = ?"), {alfa}).toString(),
              QStringLiteral("Alfa due"));
    // Emptied: a number stores 0, a text NULL.
    EXPECT_TRUE(grid.EditCell(1, 3, QString()));
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("0"));
    EXPECT_TRUE(grid.EditCell(1, 2, QString()));
    const QVariant price = Read(path, QStringLiteral("SELECT PREZZO FROM GLOSSARIO WHERE IDGLOSSARIO = ?"), {alfa});
    // Needed beside the next line: a NULL converts to 0.0 as well.
    EXPECT_FALSE(price.isNull());
    EXPECT_EQ(price.toDouble(), 0.0);
    EXPECT_TRUE(Read(path, QStringLiteral("SELECT DESCRIZIONE FROM GLOSSARIO WHERE IDGLOSSARIO = ?"), {alfa}).isNull());
    // A text where a number belongs is refused; the cell shows the stored value.
    boxes.clear();
    EXPECT_FALSE(grid.EditCell(2, 3, QStringLiteral("tanto")));
    EXPECT_EQ(boxes.texts(), QStringList{CRecordGridWnd::StoreWarning()});
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("2.5"));

    // Typed into the empty last row: a new record, and a new empty row.
    EXPECT_TRUE(grid.EditCell(3, 2, QStringLiteral("Gamma")));
    EXPECT_EQ(grid.RecordCount(), 3);
    EXPECT_EQ(Read(path, QStringLiteral("SELECT COUNT(*) FROM GLOSSARIO WHERE DESCRIZIONE = 'Gamma'")).toInt(), 1);
    // The id was assigned by the database and has to be read back into the row, or later edits and
    // a delete would have no record to address.
    EXPECT_FALSE(grid.GetValueRowCol(3, 1).isEmpty());

    // Delete: the current row's record goes.
    grid.setCurrentIndex(grid.model()->index(1, 1));
    dialog.OnDeleteRow();
    EXPECT_EQ(grid.RecordCount(), 2);
    EXPECT_EQ(Read(path, QStringLiteral("SELECT COUNT(*) FROM GLOSSARIO WHERE DESCRIZIONE = 'Beta'")).toInt(), 0);
    // No current cell: nothing.
    grid.setCurrentIndex(QModelIndex());
    dialog.OnDeleteRow();
    // The two left are the record whose text was emptied and Gamma.
    EXPECT_EQ(Read(path, QStringLiteral("SELECT COUNT(*) FROM GLOSSARIO")).toInt(), 2);
}

TEST_F(RecordGridDialogsTest, AGlossaryDoubleClickClosesAsOkAndItsFolderFollowsTheEdition)
{
    // With no shared folder set, the glossary is looked for below the current directory, in a
    // folder that depends on the brand.
    m_shared.clear();
    theApp.m_nBrand = 5;
    // The current directory belongs to the process, so it is kept here and put back at the end.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    Glossary(QDir(dir.path()).filePath(QStringLiteral("archivi/DunelAHU")));
    EXPECT_TRUE(CDlgSelGlossario::DatabaseFile().startsWith(QDir(dir.path()).filePath(QStringLiteral("archivi/"))));
    {
        CDlgSelGlossario dialog;
        dialog.m_nEditMode = 1;
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.Grid()->EditCell(1, 2, QStringLiteral("Scelto"));
            // Calls the grid's own hook, as a double click would. It must end the modal loop with
            // OK, and the edit made just before must have been stored.
            dialog.Grid()->m_onDoubleClick();
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(Read(CDlgSelGlossario::DatabaseFile(), QStringLiteral("SELECT COUNT(*) FROM GLOSSARIO WHERE DESCRIZIONE = 'Scelto'"))
                  .toInt(),
              1);
    // No file in the folder: Cancel at once.
    theApp.m_nBrand = 3;
    // This brand's folder was never created. No timer is needed to close the dialog, since it
    // returns before showing anything to answer.
    CDlgSelGlossario missing;
    EXPECT_EQ(missing.DoModal(), IDCANCEL);
    QDir::setCurrent(previous);
}

TEST_F(RecordGridDialogsTest, TranslationsAreEditedInPlaceForTwoOrThreeLanguages)
{
    const QString path = Languages();
    // The program's language supplies the second text column; Italiano is the first.
    AppState().m_strLanguage = QStringLiteral("English");
    CArchiviSheet sheet(QStringLiteral("Gestione archivi"));
    CArLinguaggi &page = sheet.Page();
    // Builds the page directly, without running the sheet, so no modal loop is involved.
    page.Create();
    ASSERT_TRUE(page.IsReady()) << qPrintable(boxes.texts().join('\n'));
    CArLangGrid &grid = *page.Grid();
    EXPECT_EQ(page.LanguageColumns(), 2);
    EXPECT_EQ(grid.GetRowCount(), 3); // ids below 100000
    EXPECT_TRUE(grid.Grid().IsColHidden(1));
    EXPECT_TRUE(grid.Grid().IsColHidden(2));
    // Rows are found by their text id and not by position, so the test does not depend on the
    // grid's order.
    const int tre = RowOf(grid, 30);
    ASSERT_GT(tre, 0);
    EXPECT_EQ(grid.GetValueRowCol(tre, 4), QString()); // no English row: shown empty

    // This reader is opened before the edit, so finding the new text through it shows that it does
    // not keep serving an old copy.
    CLanguage reader;
    ASSERT_TRUE(reader.Open(QStringLiteral("English")));
    EXPECT_TRUE(grid.EditCell(RowOf(grid, 10), 4, QStringLiteral("One!")));
    EXPECT_EQ(reader.GetText(10), QStringLiteral("One!"));
    // Typed for the missing row: inserted with its group.
    EXPECT_TRUE(grid.EditCell(tre, 4, QStringLiteral("Three")));
    EXPECT_EQ(Read(path, QStringLiteral("SELECT DESCR FROM English WHERE IDDESCR = 30")).toString(), QStringLiteral("Three"));
    // The group is taken over from the Italiano row of the same id; without it the new row would
    // be left outside its group.
    EXPECT_EQ(Read(path, QStringLiteral("SELECT IDGRUPPO FROM English WHERE IDDESCR = 30")).toInt(), 2);
    // Emptied: NULL.
    EXPECT_TRUE(grid.EditCell(RowOf(grid, 20), 4, QString()));
    EXPECT_TRUE(Read(path, QStringLiteral("SELECT DESCR FROM English WHERE IDDESCR = 20")).isNull());
    // A hidden column is not bound.
    boxes.clear();
    // Column 2 is the hidden id. Storing to it is refused with a message, which protects the key
    // that the edits are addressed by.
    EXPECT_FALSE(grid.StoreCellValue(1, 2, QStringLiteral("7")));
    EXPECT_EQ(boxes.texts(), QStringList{CRecordGridWnd::UnboundFieldWarning()});

    // Find and replace stores like an edit.
    grid.setCurrentIndex(QModelIndex());
    // The search is for "due" and finds "Due", so with false the case of the letters is ignored.
    // It starts from no current cell.
    EXPECT_TRUE(grid.FindNext(QStringLiteral("due"), false));
    EXPECT_EQ(grid.currentIndex().row() + 1, RowOf(grid, 20));
    // The result is the number of replacements. Only one cell holds "Tre"; the English "Three"
    // does not contain it.
    EXPECT_EQ(grid.ReplaceAll(QStringLiteral("Tre"), QStringLiteral("Tre!"), true), 1);
    EXPECT_EQ(Read(path, QStringLiteral("SELECT DESCR FROM Italiano WHERE IDDESCR = 30")).toString(), QStringLiteral("Tre!"));

    // A third language: its column, headed with its name.
    page.LanguageList()->setCurrentIndex(page.LanguageList()->findText(QStringLiteral("Deutsch")));
    // Three text columns now, 3 to 5, and the rows are loaded again with the new language's texts.
    EXPECT_EQ(page.LanguageColumns(), 3);
    EXPECT_EQ(grid.GetValueRowCol(0, 5), QStringLiteral("Deutsch"));
    EXPECT_EQ(grid.GetValueRowCol(0, 3), QStringLiteral("Italiano"));
    EXPECT_EQ(grid.GetValueRowCol(0, 4), QStringLiteral("English"));
    EXPECT_EQ(grid.GetValueRowCol(RowOf(grid, 10), 5), QStringLiteral("Eins"));
    // Deutsch has no row for text 20, so this edit inserts one, as it did for the second language.
    EXPECT_TRUE(grid.EditCell(RowOf(grid, 20), 5, QStringLiteral("Zwei")));
    EXPECT_EQ(Read(path, QStringLiteral("SELECT DESCR FROM Deutsch WHERE IDDESCR = 20")).toString(), QStringLiteral("Zwei"));

    // A name that is no table of the database: a message, the rows stay.
    boxes.clear();
    page.LanguageList()->setCurrentIndex(page.LanguageList()->findText(QStringLiteral("Fr]ench")));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T975000")});
    // The failed choice must not leave the page half changed: the columns, the current language
    // and the texts are still those of Deutsch.
    EXPECT_EQ(page.LanguageColumns(), 3);
    EXPECT_EQ(page.Language(), QStringLiteral("Deutsch"));
    EXPECT_EQ(grid.GetValueRowCol(RowOf(grid, 10), 5), QStringLiteral("Eins"));
}

TEST_F(RecordGridDialogsTest, AnUnopenableLanguageDatabaseEndsTheSheetOrKeepsTheRows)
{
    AppState().m_strLanguage = QStringLiteral("Italiano");
    {
        // No file at the place the program reads from.
        CArchiviSheet sheet(QStringLiteral("Gestione archivi"));
        // The language file has not been created yet, so the sheet ends by itself and Run returns
        // with nobody closing it.
        EXPECT_EQ(sheet.Run(), IDCANCEL);
    }
    const QString path = Languages();
    CArchiviSheet sheet(QStringLiteral("Gestione archivi"));
    CArLinguaggi &page = sheet.Page();
    page.Create();
    ASSERT_TRUE(page.IsReady());
    // Counted before the failing choice, to compare with afterwards.
    const int rows = page.Grid()->GetRowCount();
    // The language's table is gone after the opening.
    ASSERT_TRUE(zolva::test::ExecOnDatabase(path, QStringLiteral("DROP TABLE Deutsch")));
    boxes.clear();
    // Deutsch is still in the list of languages although its table was dropped, so it can be
    // chosen and the failure comes only when its texts are read.
    page.LanguageList()->setCurrentIndex(page.LanguageList()->findText(QStringLiteral("Deutsch")));
    EXPECT_FALSE(boxes.texts().isEmpty());
    EXPECT_EQ(page.Grid()->GetRowCount(), rows);
    // Still the first two columns: the third is not added for a language that could not be read.
    EXPECT_EQ(page.LanguageColumns(), 2);
}
