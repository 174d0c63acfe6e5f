// The tester's dialog offscreen on a test set of two units: a run on the
// set with its duration and verdict, making a test valid, a run against it,
// and an altered unit whose changed figure is coloured in the valid-test
// grid. Screenshots go to the test's output folder.

#include "AutoTestFixture.h"
#include "PaintedCell.h"

#include "autotest/forms/DlgAutoTestCommon.h"
#include "autotest/forms/DlgTestDetails.h"
#include "autotest/forms/TestResultWnd.h"
#include "app/ZolvaApp.h"
#include "db/DataSource.h"
#include "db/DatabaseHolders.h"
#include "model/Offer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QTableView>

namespace {

// Gives each case a saved set of two units and an open dialog whose run button goes through the
// real RunAutoTest with a recording host. Controls are addressed by their numeric dialog ids.
class AutoTestDialogTest : public zolva::test::AutoTestFixture {
protected:
    void SetUp() override
    {
        AutoTestFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only, so it has to
        // be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The two units differ in their sections: the first has a filter, a coil and a fan, the
        // second just a fan. Removing the filter later therefore alters the first unit alone.
        unitA = SaveUnit({{SECT_CELL_FILTER, 600}, {SECT_COOLING_COIL, 700}, {SECT_FAN, 900}}, QStringLiteral("A10"));
        unitB = SaveUnit({{SECT_FAN, 900}}, QStringLiteral("B12"), false);
        TestExec(QStringLiteral("INSERT INTO [ELENCO CLIENTI PER TEST] (IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT) "
                                "VALUES (421, 'Set di prova', ?, 'TEST')"),
                 {m_setFolder});
        // The lambda captures the fixture and uses its host member, so the dialog must not outlive
        // the fixture.
        dialog = std::make_unique<CDlgAutoTestCommon>(
            &unit, [this](AutoTestRequest &r) { return zolva::autotest::RunAutoTest(host, r, Env()); }, Env());
        ASSERT_TRUE(dialog->OnInitDialog()) << qPrintable(boxes());
        dialog->show();
    }
    void TearDown() override
    {
        // The dialog goes first, while the environment and databases it was opened on still exist.
        dialog.reset();
        AutoTestFixture::TearDown();
    }
    QString Status() const { return dialog->Label(10204)->text(); }
    void Shot(const char *name)
    {
        const QString folder = QStringLiteral(ZOLVA_BINARY_DIR "/test-output/autotest");
        QDir().mkpath(folder);
        dialog->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
    // Selects by list position. The list is ordered newest first, so row 0 is the latest run.
    void SelectTest(int row) { dialog->TestsGrid()->setCurrentIndex(dialog->TestsGrid()->model()->index(row, 0)); }

    // Declaration order matters: host refers to unit and dialog points to it, and members are
    // destroyed in reverse, so unit goes last.
    COffer unit;
    zolva::test::RecordingAutoTestHost host{unit};
    std::unique_ptr<CDlgAutoTestCommon> dialog;
    int unitA = 0, unitB = 0;
};

TEST_P(AutoTestDialogTest, RunsTheSetComparesWithTheValidTestAndColoursAChangedFigure)
{
    EXPECT_EQ(dialog->TestSets()->currentText(), QStringLiteral("Set di prova"));
    EXPECT_EQ(dialog->Edit(1009)->text(), m_setFolder);
    EXPECT_TRUE(dialog->Box(10199)->isChecked());
    // -1 stands for a set that has no valid test yet.
    EXPECT_EQ(dialog->ValidTestId(), -1);

    // The first run: no valid test yet, so positive.
    dialog->Box(10198)->setChecked(true);
    dialog->Box(10195)->setChecked(true);
    dialog->OnRunTest();
    EXPECT_EQ(Status(), QStringLiteral("Non sono state riscontrate differenze. Risultato test: POSITIVO"));
    // Accepts one decimal, such as "12.3 sec"; the value itself depends on the machine and is not
    // checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d sec$")).match(dialog->Label(10219)->text()).hasMatch())
        << qPrintable(dialog->Label(10219)->text());
    const int first = dialog->NewTestId();
    ASSERT_GT(first, 0);
    ASSERT_EQ(dialog->TestsGrid()->model()->rowCount(), 1);

    // Made valid by a tester, with the name bound as it is typed.
    dialog->Edit(10211)->setText(QStringLiteral("Anna D'Amico"));
    SelectTest(0);
    // The answer has to be queued before the call that shows the question, because the call does
    // not return until it is answered.
    m_boxes.queueAnswer(zolva::platform::IDYES);
    dialog->OnSetValidTest();
    EXPECT_EQ(dialog->ValidTestId(), first);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT USERNAME FROM [TEST MAIN] WHERE IDTEST = ?"), {first}).toString(),
              QStringLiteral("Anna D'Amico"));
    EXPECT_EQ(TestValue(QStringLiteral("SELECT STATUS FROM [TEST MAIN] WHERE IDTEST = ?"), {first}).toInt(), 1);
    // The tester opens the dialog again: the valid test's rows are listed.
    dialog = std::make_unique<CDlgAutoTestCommon>(
        &unit, [this](AutoTestRequest &r) { return zolva::autotest::RunAutoTest(host, r, Env()); }, Env());
    ASSERT_TRUE(dialog->OnInitDialog());
    dialog->show();
    // This is a new dialog object, so the id must have come from the database and not from the
    // earlier dialog's memory.
    EXPECT_EQ(dialog->ValidTestId(), first);
    // The boxes ticked on the first dialog are not carried over to the new one.
    dialog->Box(10198)->setChecked(true);
    dialog->Box(10195)->setChecked(true);

    // The same set again: positive; the run's own test is compared, and the
    // question to delete its rows is answered No.
    m_boxes.queueAnswer(zolva::platform::IDNO);
    dialog->OnRunTest();
    EXPECT_EQ(Status(), QStringLiteral("Non sono state riscontrate differenze. Risultato test: POSITIVO"));
    const int second = dialog->NewTestId();
    EXPECT_GT(second, first);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?"), {second}).toInt(), 1);
    // One log row pairs the run with the valid test it was compared against.
    EXPECT_EQ(TestCount(QStringLiteral("[LOG F9]"), QStringLiteral("IDCORRENTE = ? AND IDVALIDO = ?"), {second, first}), 1);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT IDTEST FROM [TEST MAIN] ORDER BY DATA DESC, IDTEST DESC")).toInt(),
              dialog->TestsGrid()->model()->data(dialog->TestsGrid()->model()->index(0, 4)).toInt())
        << "the list shows the newest test first";
    // The valid-test grid holds the valid test's two units.
    const QAbstractItemModel *valid = dialog->ValidGrid()->model();
    // The model pointer is used again after the next run, so the dialog has to refill this same
    // model and not replace it.
    ASSERT_EQ(valid->rowCount(), 2);
    EXPECT_TRUE(dialog->Differences().isEmpty());
    Shot("positive");

    // The first unit without its filter: shorter and cheaper.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND IDSezione = ?"),
                           {unitA, SECT_CELL_FILTER}));
    dialog->OnRunTest();
    EXPECT_EQ(Status(), QStringLiteral("Sono state riscontrate differenze. Risultato test: NEGATIVO"));
    // Row number counted from 1, as in the difference keys; 0 means the unit was not found. Column
    // 9 of the model holds the unit's row id.
    int gridRow = 0;
    for (int g = 0; g < valid->rowCount(); ++g)
        if (valid->data(valid->index(g, 9)).toInt() == unitA)
            gridRow = g + 1;
    ASSERT_GT(gridRow, 0);
    // LUNGHEZZA is grid column 6: the valid length is the longer one.
    const QString key = QStringLiteral("R%1C6").arg(gridRow);
    ASSERT_TRUE(dialog->Differences().contains(key)) << qPrintable(QStringList(dialog->Differences().keys()).join(QLatin1Char(' ')));
    EXPECT_GT(dialog->Differences().value(key), 0);
    // The second unit was not touched, so a key for any other row would mean that a difference was
    // put on the wrong unit.
    for (const QString &k : dialog->Differences().keys())
        EXPECT_TRUE(k.startsWith(QStringLiteral("R%1C").arg(gridRow))) << qPrintable(k) << ": only the altered unit differs";
    EXPECT_EQ(TestValue(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?"), {dialog->NewTestId()}).toInt(), 0);
    // On screen: the changed figure in its code's colour, the failed run's
    // verdict red, the ids the dialog reads not shown.
    EXPECT_EQ(zolva::test::PaintedCellColour(*dialog->ValidGrid(), valid->index(gridRow - 1, 5)),
              zolva::autotest::DifferenceColour(dialog->Differences().value(key)));
    const QAbstractItemModel *tests = dialog->TestsGrid()->model();
    // Confirms that row 0 is the failed run before its colour is checked below.
    ASSERT_EQ(tests->data(tests->index(0, 4)).toInt(), dialog->NewTestId());
    // A selected row is painted in the highlight colours, which would hide the verdict colours.
    dialog->TestsGrid()->clearSelection();
    EXPECT_EQ(zolva::test::PaintedCellColour(*dialog->TestsGrid(), tests->index(0, 1)), QColor(255, 0, 0));
    // Row 1 is the run before, which matched the valid test and so is green.
    EXPECT_EQ(zolva::test::PaintedCellColour(*dialog->TestsGrid(), tests->index(1, 1)), QColor(0, 255, 0));
    // The columns are hidden from the view alone; the model still delivers them, as the search for
    // the unit above needs.
    EXPECT_TRUE(dialog->ValidGrid()->isColumnHidden(8));
    EXPECT_TRUE(dialog->ValidGrid()->isColumnHidden(9));
    Shot("negative");

    // A double click on the altered unit: its newest test against the valid one.
    dialog->ValidGrid()->setCurrentIndex(valid->index(gridRow - 1, 0));
    // Counts the calls, because the expectations inside the callback would pass unnoticed if it
    // were not called.
    int details = 0;
    // Takes the place of showing the details window, so the test can inspect it without a user
    // closing it.
    dialog->m_showDetails = [&](CDlgTestDetails &d) {
        ++details;
        EXPECT_EQ(d.m_nOfferRowId, unitA);
        EXPECT_EQ(d.ComparedTestId(), dialog->NewTestId());
        EXPECT_NE(d.Reference(2), d.Tested(2)) << "the length differs";
        EXPECT_TRUE(d.StatusText(2).endsWith(QLatin1Char('%'))) << qPrintable(d.StatusText(2));
        EXPECT_GT(d.Grid(1)->GetRowCount(), 0);
        d.grab().save(QStringLiteral(ZOLVA_BINARY_DIR "/test-output/autotest/details.png"));
    };
    dialog->OnShowTestDetails();
    EXPECT_EQ(details, 1);
    EXPECT_EQ(dialog->Edit(10192)->text(), QString::number(unitA));

    // The valid test cannot be deleted; another one can, all its rows with it.
    SelectTest(dialog->TestsGrid()->model()->rowCount() - 1);
    dialog->OnDeleteTest();
    EXPECT_TRUE(boxes().contains(QStringLiteral("Non è possibile eliminare il test valido."))) << qPrintable(boxes());
    SelectTest(0);
    // Read before the deletion, as the id is needed afterwards to look for leftover rows.
    const int last = dialog->NewTestId();
    m_boxes.queueAnswer(zolva::platform::IDYES);
    dialog->OnDeleteTest();
    EXPECT_EQ(TestCount(QStringLiteral("[TEST MAIN]"), QStringLiteral("IDTEST = ?"), {last}), 0);
    EXPECT_EQ(TestCount(QStringLiteral("[TEST ROWS]"), QStringLiteral("IDTEST = ?"), {last}), 0);
    EXPECT_EQ(TestCount(QStringLiteral("[TEST TEMPI]"), QStringLiteral("IDTEST = ?"), {last}), 0);
    // The valid test's rows must survive, which shows that the deletion was limited to the chosen
    // id.
    EXPECT_GT(TestCount(QStringLiteral("[TEST ROWS]"), QStringLiteral("IDTEST = ?"), {first}), 0);
}

TEST_P(AutoTestDialogTest, TheModeBoxesAreOneChoice)
{
    struct Case {
        int click;
        std::vector<int> ticked, unticked;
    };
    const std::vector<Case> cases{
        {10196, {10196, 10185, 10186, 10200, 10187}, {10197, 10199, 10184}},
        {10197, {10197, 10185, 10186, 10200}, {10196, 10199, 10184}},
        {10199, {10199}, {10196, 10197, 10185, 10186, 10184, 10193, 10187, 10200}},
    };
    // Ticked beforehand so that the last case proves the box gets cleared; it would otherwise pass
    // on a box that was not ticked at all.
    dialog->Box(10193)->setChecked(true);
    dialog->Box(10197)->setEnabled(true); // as for a saved offer
    // The cases share one dialog, so each starts from the state the previous one left. The 10199
    // case, for example, has to clear 10185, 10186 and 10200, which the 10197 case ticked.
    for (const Case &c : cases) {
        // click() emits the clicked signal as a user's click does, whereas setChecked() would not.
        dialog->Box(c.click)->click();
        for (int id : c.ticked)
            EXPECT_TRUE(dialog->Box(id)->isChecked()) << c.click << " ticks " << id;
        for (int id : c.unticked)
            EXPECT_FALSE(dialog->Box(id)->isChecked()) << c.click << " unticks " << id;
    }
    // The documents of the open offer are its own: their options are fixed.
    dialog->Box(10197)->click();
    EXPECT_FALSE(dialog->Box(10184)->isEnabled());
    dialog->Box(10199)->click();
    EXPECT_TRUE(dialog->Box(10184)->isEnabled());
}

TEST_P(AutoTestDialogTest, TheFilterFrameCheckListsFramesOutsideFifteenToFifty)
{
    // A machines database of four cells: frames 15 and 50 larger are fine,
    // 14 wider or 51 higher are not.
    const QString path = m_work.file(QStringLiteral("macchine.db"));
    {
        // A named connection of its own leaves the default connection alone. The enclosing block
        // ends the lives of db and the query before removeDatabase, which Qt requires for a clean
        // removal.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("frames"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // The second INFOFILTRI column links a filter to its frame. Against a 592 x 592 filter,
        // frame 1 is 607 x 642, so 15 and 50 larger; frame 2 is 606 wide, 14 larger; frame 3 is
        // 643 high, 51 larger. Filters 11 and 12 must therefore be reported and 10 must not.
        QSqlQuery q(db);
        for (const char *sql :
             {"CREATE TABLE [TELAI PER FILTRI] (IDTELAIO INTEGER PRIMARY KEY, LARGHEZZA INTEGER, ALTEZZA INTEGER)",
              "CREATE TABLE INFOFILTRI (IDFILTRO INTEGER PRIMARY KEY, IDDIMTELAIO INTEGER, TIPO INTEGER, EFFICIENZA "
              "INTEGER, DIMA INTEGER, DIMB INTEGER, DIMC INTEGER, CODFILTRO VARCHAR(50))",
              "INSERT INTO [TELAI PER FILTRI] VALUES (1, 607, 642), (2, 606, 642), (3, 607, 643)",
              "INSERT INTO INFOFILTRI VALUES (10, 1, 1, 7, 592, 592, 48, 'G4-592'), (11, 2, 1, 7, 592, 592, 48, 'G4-B'), "
              "(12, 3, 3, 2, 592, 592, 600, 'F7-A')"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("frames"));
    CDatabaseHolders *holders = ActiveDatabases();
    ASSERT_NE(holders, nullptr);
    CDataSource source;
    ASSERT_TRUE(OpenDataSource(path, source, QString(), QString()));
    const bool wasOpen = holders->m_dbMacchine.IsOpen();
    ASSERT_FALSE(wasOpen) << "the fixture has no machines database of its own";
    ASSERT_TRUE(holders->m_dbMacchine.Open(source));
    // The report is written to the installation folder, so that is pointed at the test's work
    // folder for the duration of the check.
    theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("INSTALLATION"), m_work.path());
    QStringList opened;
    // Records the file the dialog asks to open instead of starting a viewer.
    dialog->m_openFile = [&](const QString &f) { opened << f; };
    dialog->OnCheckFilterFrames();
    // The shared holder and profile are put back before the assertions below, which could
    // otherwise leave the test early with both still changed.
    holders->m_dbMacchine.ReleaseSession();
    theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("INSTALLATION"), QString());

    const QString report = m_work.file(QStringLiteral("testTelaiFiltri.txt"));
    ASSERT_EQ(opened, QStringList{report});
    EXPECT_TRUE(boxes().contains(QStringLiteral("Ci sono discrepanze nelle dimensioni dei filtri"))) << qPrintable(boxes());
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole text is compared, which fixes the order of the lines as well and shows that filter
    // 10 is absent.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("IDFILTRO: 11 - TIPO: 1 - EFFICIENZA: 7 - DIMAxDIMBxDIMC: 592x592x48 - CODICE: G4-B\n"
                             "IDFILTRO: 12 - TIPO: 3 - EFFICIENZA: 2 - DIMAxDIMBxDIMC: 592x592x600 - CODICE: F7-A\n"));
}

TEST_P(AutoTestDialogTest, TheOpenOfferIsCopiedIntoTheSetAsANewOffer)
{
    const int offer = m_db->Value(QStringLiteral("SELECT IDOffer FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"), {unitA}).toInt();
    ASSERT_GT(offer, 0);
    // Counts sections through the offer's rows, since a section refers to its row and not to the
    // offer.
    const auto sectionsOf = [&](int id) {
        return m_db
            ->Value(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI s INNER JOIN OFFERTE_RIGHE r ON "
                                   "s.IDOfferRighe = r.IDOfferRighe WHERE r.IDOffer = ?"),
                    {id})
            .toInt();
    };
    // These figures are taken before the copy, as the copy itself changes them.
    const int offers = m_db->Count(QStringLiteral("OFFERTE"));
    const int year = m_db->Value(QStringLiteral("SELECT Anno FROM OFFERTE WHERE IDOffer = ?"), {offer}).toInt();
    const int lastProgr = m_db->Value(QStringLiteral("SELECT MAX(Progr) FROM OFFERTE WHERE Anno = ?"), {year}).toInt();

    // An offer that was never saved has nothing to copy.
    dialog->OnAddOfferToTest();
    EXPECT_TRUE(boxes().contains(QStringLiteral("Salvare l'offerta corrente prima di esportarla"))) << qPrintable(boxes());
    // The refusal must leave the set untouched.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), offers);

    ASSERT_TRUE(unit.OpenOffer(offer, unitA)) << qPrintable(boxes());
    dialog->OnAddOfferToTest();
    EXPECT_TRUE(boxes().contains(QStringLiteral("Confermare inserimento offerta corrente in database di TEST ?")));
    EXPECT_FALSE(boxes().contains(QStringLiteral("Errore in importazione offerta"))) << qPrintable(boxes());
    ASSERT_EQ(m_db->Count(QStringLiteral("OFFERTE")), offers + 1);
    // Exactly one offer was added, as checked above, and it is taken to be the one with the
    // highest id.
    const int copy = m_db->Value(QStringLiteral("SELECT MAX(IDOffer) FROM OFFERTE")).toInt();
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT Progr FROM OFFERTE WHERE IDOffer = ?"), {copy}).toInt(), lastProgr + 1)
        << "the next number of its year in the set";
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOffer = ?"), {copy}),
              m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOffer = ?"), {offer}));
    EXPECT_EQ(sectionsOf(copy), sectionsOf(offer));
    // Two empty offers would also have equal counts, so the comparison above needs this check to
    // mean anything.
    EXPECT_GT(sectionsOf(copy), 0);
}

ZOLVA_AUTOTEST_SQLITE(AutoTestDialogTest);

} // namespace
