// The detail dialogs of a tested unit, offscreen on a test database with
// stored tests written here: figure statuses, versions, the three grids
// (rows by position, the compared test's cells coloured where they differ),
// a compared test without the unit, the section detail values behind the
// "I" button, the PDF look-up under the result path and the load request.

#include "AutoTestFixture.h"

#include "model/AutoTestRequest.h"
#include "autotest/forms/DlgTestDetails.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

using zolva::platform::CGridStyle;

// The unit that AddRow stores and Open asks for. The last case spells the pair out as 5-7 in its
// PDF names and in the expected question, so changing a number here means changing those strings
// too.
constexpr int kOffer = 5, kRow = 7;
// The fill expected on a compared test's cell that differs from the valid test's.
const QColor kDiff(255, 192, 128);

class TestDetailsDialogTest : public zolva::test::AutoTestFixture {
protected:
    // Returns the new IDTEST, the key the other helpers need. Status 1 makes the valid test, the
    // reference side; 0 makes an ordinary one. The date decides the place in the dialog's list.
    int AddTest(const char *date, int status)
    {
        return m_test.InsertGetNewId(QStringLiteral("INSERT INTO [TEST MAIN] (IDCLIENTE, IDPROGRAMMA, VERSIONE, CLIENTE, "
                                                    "DATA, STATUS) VALUES (1, 1, '1.0', '421', ?, ?)"),
                                     {QString::fromLatin1(date), status}, QStringLiteral("[TEST MAIN]"),
                                     QStringLiteral("IDTEST"));
    }
    // The unit's row: price, weight, length, panels and one version.
    int AddRow(int test, double price, double weight, int length, int panels, const QVariant &dbm)
    {
        // The columns written as constants are equal in every test, so two tests can differ only
        // in the figures passed in. An empty QVariant stores NULL as the version.
        return m_test.InsertGetNewId(
            QStringLiteral("INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, PREZZO, PESO, LUNGHEZZA, NPANNELLI, "
                           "TOTORE, COSTOORE, MQPANNELLI, CLASSEE, ALTEZZA, BASE, PORTATA, VERDBM) VALUES (?, ?, ?, ?, ?, "
                           "?, ?, 2, 60, 12.5, 1, 1500, 1200, 5000, ?)"),
            {test, kOffer, kRow, price, weight, length, panels, dbm}, QStringLiteral("[TEST ROWS]"),
            QStringLiteral("IDTESTROW"));
    }
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on with the
    // row missing. The same holds for AddPanel.
    void AddSection(int test, int row, int type, double price, int length, int progr)
    {
        ASSERT_TRUE(TestExec(QStringLiteral("INSERT INTO [TEST ROWS - SEZIONI] (IDTEST, IDTESTROW, IDSEZ, PREZZO, ORE, PESO, "
                                            "DPSEZ, LEN, MQ, PROGR) VALUES (?, ?, ?, ?, 1, 50, 80, ?, 2, ?)"),
                             {test, row, type, price, length, progr}));
    }
    // Face and x are the only values that vary; the other panel figures are the same in every row.
    void AddPanel(int test, int row, int face, double x)
    {
        ASSERT_TRUE(TestExec(QStringLiteral("INSERT INTO [TEST ROWS - PANNELLI] (IDTEST, IDTESTROW, IDMOD, IDFACE, X, Y, "
                                            "DOOR, EMPTY, MATINT, MATEST, SPESSINT, SPESSEST, SPESS) VALUES (?, ?, 0, ?, ?, "
                                            "600, 0, 0, 1, 1, 0.8, 0.8, 50)"),
                             {test, row, face, x}));
    }
    // The ids, company and result path are set before OnInitDialog, and a test stores its rows
    // before calling this, because it checks the filled list and grids straight afterwards. The
    // results folder need not exist: only the PDF case creates it.
    std::unique_ptr<CDlgTestDetails> Open()
    {
        auto d = std::make_unique<CDlgTestDetails>(m_test);
        d->m_nOfferId = kOffer;
        d->m_nOfferRowId = kRow;
        d->m_nCompany = 421;
        d->m_strResultPath = m_work.file(QStringLiteral("results"));
        d->OnInitDialog();
        d->show();
        return d;
    }
    static QColor Colour(CMyGridLavWnd &g, int row, int col) { return g.ComposeStyleRowCol(row, col).GetInterior(); }
};

TEST_P(TestDetailsDialogTest, ComparesTheNewestTestWithTheValidOne)
{
    // The valid test is the older one, so being valid cannot be what puts a test first in the
    // list.
    const int valid = AddTest("2026-01-01 10:00:00", 1);
    const int newest = AddTest("2026-02-01 10:00:00", 0);
    // The pairs are chosen for the status rules: price 1000 to 1010 is 10/1000, so 1.0 %; weight
    // 1000 to 1000.5 is 0.05 %, below the 0.1 % limit, so OK; length 0 to 3000 has no reference to
    // divide by; panels 10 to 11 is 1/10, so 10.0 %.
    const int validRow = AddRow(valid, 1000.0, 1000.0, 0, 10, QStringLiteral("DBM 1.0"));
    const int newRow = AddRow(newest, 1010.0, 1000.5, 3000, 11, QVariant());
    // Type 4 is in both tests with equal prices and lengths 600 and 650, which gives one coloured
    // cell and one white one. Type 9 is only in the valid test, so its grid row has no partner.
    AddSection(valid, validRow, 4, 300.0, 600, 0);
    AddSection(valid, validRow, 9, 700.0, 900, 1);
    AddSection(newest, newRow, 4, 300.0, 650, 0);
    AddPanel(valid, validRow, 0, 500);
    AddPanel(valid, validRow, 1, 700);
    AddPanel(newest, newRow, 0, 500);

    auto d = Open();
    ASSERT_EQ(d->TestList()->count(), 2);
    EXPECT_EQ(d->TestList()->itemData(0).toInt(), newest) << "newest first";
    EXPECT_EQ(d->ComparedTestId(), newest);
    EXPECT_EQ(d->Reference(0), 1000.0);
    EXPECT_EQ(d->Tested(0), 1010.0);
    // Any price difference counts; a weight only from 0.1 %; a reference of
    // 0 keeps its text; whole-number figures as the others.
    EXPECT_EQ(d->StatusText(0), QStringLiteral("1.0 %"));
    EXPECT_EQ(d->StatusText(1), QStringLiteral("OK"));
    EXPECT_EQ(d->StatusText(2), QStringLiteral("OK"));
    EXPECT_EQ(d->StatusText(5), QStringLiteral("10.0 %"));
    EXPECT_EQ(d->StatusText(3), QStringLiteral("OK"));
    EXPECT_EQ(d->Edit(1020)->text(), QStringLiteral("10"));
    EXPECT_EQ(d->Edit(1021)->text(), QStringLiteral("11"));
    // The versions: the valid test's, and a NULL one left "N.A.".
    EXPECT_EQ(d->ReferenceVersion(0), QStringLiteral("DBM 1.0"));
    EXPECT_EQ(d->TestedVersion(0), QStringLiteral("N.A."));

    // Row 0 is the header and is not counted in GetRowCount. The compared cells come in pairs, the
    // compared test's first and the valid test's after it: column 11 holds 650, column 12 holds
    // 600.
    CMyGridLavWnd &sections = *d->Grid(1);
    ASSERT_EQ(sections.GetRowCount(), 2);
    EXPECT_EQ(sections.GetValueRowCol(0, 3), QStringLiteral("Prezzo V"));
    EXPECT_EQ(sections.GetValueRowCol(1, 1), QStringLiteral("I"));
    EXPECT_EQ(sections.GetValueRowCol(1, 2), QStringLiteral("4"));
    EXPECT_EQ(sections.GetValueRowCol(1, 11), QStringLiteral("650"));
    EXPECT_EQ(sections.GetValueRowCol(1, 12), QStringLiteral("600"));
    EXPECT_EQ(Colour(sections, 1, 11), kDiff);
    EXPECT_EQ(Colour(sections, 1, 3), QColor(Qt::white)) << "equal prices stay white";
    EXPECT_NE(Colour(sections, 1, 12), kDiff) << "the valid test's cells are never coloured";
    EXPECT_TRUE(sections.GetValueRowCol(2, 3).isEmpty()) << "a row the compared test lacks keeps its V cells";

    // The valid test has faces 0 and 1, the compared test only face 0; the count follows the valid
    // test's panels.
    CMyGridLavWnd &panels = *d->Grid(3);
    ASSERT_EQ(panels.GetRowCount(), 2) << "each valid panel once";
    EXPECT_EQ(panels.GetValueRowCol(1, 5), QStringLiteral("0")) << "FACE, an integer";
    EXPECT_EQ(panels.GetValueRowCol(1, 4), QStringLiteral("0"));
    EXPECT_EQ(Colour(panels, 1, 4), QColor(Qt::white)) << "equal integer cells stay white";
    EXPECT_EQ(Colour(panels, 1, 6), QColor(Qt::white));

    // Back to the valid test on the test side: no percentage anywhere.
    d->TestList()->setCurrentIndex(1);
    d->OnSelchangeTest();
    // Both sides now show the same test, so each of the ten figures equals its reference.
    for (int f = 0; f < 10; ++f)
        EXPECT_FALSE(d->StatusText(f).contains(QLatin1Char('%'))) << f;
}

TEST_P(TestDetailsDialogTest, ACompareTestWithoutTheUnitReadsMinusOneHundredAndNotAvailable)
{
    // The other test is newer but has no row for the unit, so its date alone does not bring it
    // into the list.
    const int valid = AddTest("2026-01-01 10:00:00", 1);
    const int other = AddTest("2026-03-01 10:00:00", 0);
    const int validRow = AddRow(valid, 1000.0, 800.0, 2500, 10, QStringLiteral("DBM 1.0"));
    AddSection(valid, validRow, 4, 300.0, 600, 0);
    auto d = Open();
    // Only the valid test holds the unit: both sides the same.
    ASSERT_EQ(d->TestList()->count(), 1);
    EXPECT_EQ(d->Tested(0), 1000.0);
    EXPECT_EQ(d->TestedVersion(0), QStringLiteral("N.A."));

    // A compared test without the unit's row (it is not listed: put it there).
    d->TestList()->addItem(QStringLiteral("altro"), other);
    // Index 1 is the entry just added; like the dialog's own entries it carries the test id as
    // item data.
    d->TestList()->setCurrentIndex(1);
    d->OnSelchangeTest();
    // A missing row counts as 0 for the figures: (0 - 1000) / 1000 gives -100.0 % for the price,
    // and 0 against 800 gives the same for the weight.
    EXPECT_EQ(d->Tested(0), 0.0);
    EXPECT_EQ(d->StatusText(0), QStringLiteral("-100.0 %"));
    EXPECT_EQ(d->StatusText(1), QStringLiteral("-100.0 %"));
    EXPECT_EQ(d->TestedVersion(0), QStringLiteral("N.A."));
    // Without the unit the compared cell reads N.A., unlike the empty cell of a unit that merely
    // lacks one section; the valid test's 300 stays beside it.
    EXPECT_EQ(d->Grid(1)->GetValueRowCol(1, 3), QStringLiteral("N.A."));
    EXPECT_EQ(d->Grid(1)->GetValueRowCol(1, 4), QStringLiteral("300"));
}

TEST_P(TestDetailsDialogTest, TheButtonColumnOpensTheSectionsStoredValues)
{
    const int valid = AddTest("2026-01-01 10:00:00", 1);
    const int row = AddRow(valid, 1000.0, 800.0, 2500, 10, QVariant());
    AddSection(valid, row, 4, 300.0, 600, 0);
    // The detail row is tied to the grid row by test, unit row and section type 4. VAL2 is left
    // NULL to show that a gap gives an empty text instead of moving VAL3 up.
    ASSERT_TRUE(TestExec(QStringLiteral("INSERT INTO [TEST ROWS - SECTDETAILS] (IDTEST, IDTESTROW, IDMOD, IDSEZ, IDNUM, VAL1, "
                                        "VAL3, VAL26, VAL40, VAL41) VALUES (?, ?, 0, 4, 1, 'F7', 'ePM1', 2, 12.3, 9)"),
                         {valid, row}));
    auto d = Open();
    int shown = 0;
    QStringList texts, numbers;
    // Takes the place of showing the dialog: it counts the calls and copies the edits in the order
    // of the two id arrays, so an index below is a position in those arrays.
    d->m_showSection = [&](CDlgTestSectionDetails &s) {
        ++shown;
        for (int id : CDlgTestSectionDetails::kTextIds)
            texts << s.Edit(id)->text();
        for (int id : CDlgTestSectionDetails::kNumberIds)
            numbers << s.Edit(id)->text();
    };
    // Only column 1 of the sections grid asks.
    EXPECT_TRUE(d->Grid(1)->OnLButtonClickedRowCol(1, 2));
    // The other two grids get the same click on column 1 and must not ask for section details.
    d->Grid(2)->OnLButtonClickedRowCol(1, 1);
    d->Grid(3)->OnLButtonClickedRowCol(1, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(d->Grid(1)->OnCellDblClick(1, 4)) << "a double click off column 1 does nothing";
    d->Grid(1)->OnLButtonClickedRowCol(1, 1);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(texts.value(0), QStringLiteral("F7"));
    EXPECT_EQ(texts.value(1), QString());
    EXPECT_EQ(texts.value(2), QStringLiteral("ePM1"));
    EXPECT_EQ(numbers.value(0), QStringLiteral("2.00"));
    // The number edits start at VAL26, so position 14 is VAL40 (26 + 14).
    EXPECT_EQ(numbers.value(14), QStringLiteral("12.30"));
    EXPECT_EQ(numbers.value(15), QString()) << "the sixteenth edit stays empty (VAL41 is not shown)";
    // A row without stored values: an empty dialog.
    texts.clear();
    // The first argument packs the cell: row 2 in the low 16 bits, column 1 in the high ones. The
    // grid has a single section, so nothing is stored for row 2, yet the dialog still opens.
    d->OnOpenSectionDetails(2 | (1u << 16), 1);
    ASSERT_EQ(shown, 2);
    EXPECT_EQ(texts.join(QString()), QString());
}

TEST_P(TestDetailsDialogTest, FindsTheValidTestsDocumentAndAsksBeforeLoading)
{
    const int valid = AddTest("2026-01-01 10:00:00", 1);
    AddRow(valid, 1000.0, 800.0, 2500, 10, QVariant());
    const QString root = m_work.file(QStringLiteral("results"));
    // A folder named by a longer id is not the valid test's.
    const QString decoy = QStringLiteral("%1/%2%3/OFFERID%4/PDF").arg(root).arg(valid).arg(0).arg(kOffer);
    // With test id 1 the decoy folder is 10 and the right one 1_run: the id must be the whole
    // leading number, not just a prefix.
    const QString folder = QStringLiteral("%1/%2_run/OFFERID%3/PDF").arg(root).arg(valid).arg(kOffer);
    ASSERT_TRUE(QDir().mkpath(decoy) && QDir().mkpath(folder));
    // A directory whose name fits the pattern must be passed over, as only files count.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/OFFER5-7-dir.pdf")));
    // Each name tests one rule: a fitting file in the wrong folder, a wrong extension, a name with
    // text before OFFER and an upper-case extension, which is accepted, and the price detail
    // document.
    for (const QString &f : {decoy + QStringLiteral("/OFFER5-7-a.pdf"), folder + QStringLiteral("/OFFER5-7-b.txt"),
                             folder + QStringLiteral("/xOFFER5-7-c.PDF"), folder + QStringLiteral("/DettaglioPrezzi5-7-d.pdf")}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto d = Open();
    QStringList opened;
    // Records the name instead of opening a viewer. The endings a to d differ, so the bare name
    // also tells which folder was used.
    d->m_openFile = [&](const QString &f) { opened << QFileInfo(f).fileName(); };
    d->OnOpenOfferPdf();
    d->OnOpenPriceDetailPdf();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("xOFFER5-7-c.PDF"), QStringLiteral("DettaglioPrezzi5-7-d.pdf")}));
    // The path is read at each look-up, so a change after opening takes effect; a folder that does
    // not exist gives an empty result.
    d->m_strResultPath = m_work.file(QStringLiteral("none"));
    EXPECT_TRUE(d->FindRunPdf(QStringLiteral("OFFER")).isEmpty());

    AutoTestRequest record;
    record.nOfferFrom = kOffer;
    record.nUnitId = kRow;
    std::vector<AutoTestRequest *> sent;
    d->m_pLoadRecord = &record;
    d->m_sendLoad = [&](AutoTestRequest *r) { sent.push_back(r); };
    // The answer is queued before the call because the question is asked inside it. With No,
    // nothing may be sent.
    m_boxes.queueAnswer(zolva::platform::IDNO);
    d->OnLoadTestOffer();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(boxes().contains(QStringLiteral("Si desidera caricare l'offerta di TEST N.5-7 ?"))) << qPrintable(boxes());
    m_boxes.queueAnswer(zolva::platform::IDYES);
    d->OnLoadTestOffer();
    ASSERT_EQ(sent.size(), 1u);
    // The dialog passes on the caller's own record, not a copy, so the record has to outlive the
    // request.
    EXPECT_EQ(sent[0], &record);
}

ZOLVA_AUTOTEST_SQLITE(TestDetailsDialogTest);

} // namespace
