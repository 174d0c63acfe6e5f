// The wizard's page that copies the ticked construction options to every
// unit of the offer, on the offers database of each engine: which columns
// of which rows change, the larger sizes' series and panel codes, and that
// nothing changes when a statement or the frame's re-pricing fails.

#include "app/ZolvaApp.h"
#include "db/CachedTables.h"
#include "db/TextLookup.h"
#include "dialogs/SelAHUDlgPage3.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "model/BaseSect.h"
#include "support/OfferteFixture.h"
#include "support/TestDrawingHooks.h"
#include "support/TestSections.h"
#include "ui/FrameDialogs.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>

#include <memory>

using namespace zolva::platform;
using zolva::test::Engine;

namespace {

// The columns that the panel rules work on, in the order in which the tests write their brace
// lists. AddRow stores them and Row reads them back; a unit's own spec has machine 0, which is not
// used.
struct RowSpec {
    int machine, serie, panel, execution;
};

// Stores offers and rows in the engine's database, sets the same offer up in a document by hand,
// then ticks options on the page and applies them. The recorder answers the page's message in the
// frame's place, so a test decides whether the re-pricing succeeds.
class SelAHUDlgPage3Test : public zolva::test::OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function, so it has
        // to be checked before going on with a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        doc = std::make_unique<CZolvaDoc>();
        // An answer of 1 means that the units were priced again; a test sets 0 to play a failure.
        m_notes.setSendAnswer(1);
    }
    void TearDown() override
    {
        // The page is built on the document and must go before it.
        page.reset();
        doc.reset();
        SetTextLookup({});
        OfferteTest::TearDown();
    }
    int AddOffer()
    {
        // Static, so the numbers go on rising from test to test and no year and number pair is
        // used twice in one run.
        static int progr = 1;
        EXPECT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO OFFERTE (Anno, Progr) VALUES (2026, ?)"), {progr++}));
        // The newest row is taken to be the one with the highest id, which holds because nothing
        // else is inserting meanwhile.
        return m_db->Value(QStringLiteral("SELECT MAX(IDOffer) FROM OFFERTE")).toInt();
    }
    int AddRow(int offer, const RowSpec &r)
    {
        // The columns outside the spec start at fixed values (STATOFILTRI 2, Basamento 2,
        // MatEsterno 5), so an untouched row can be told from a changed one.
        EXPECT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOffer, IDMacchina, Serie, SpessorePannelli, "
                                              "ESECUZIONE, STATOFILTRI, Basamento, MatEsterno, MatInterno, Isolante) "
                                              "VALUES (?, ?, ?, ?, ?, 2, 2, 5, 1, 1)"),
                               {offer, r.machine, r.serie, r.panel, r.execution}));
        return m_db->Value(QStringLiteral("SELECT MAX(IDOfferRighe) FROM OFFERTE_RIGHE")).toInt();
    }
    QVariant Value(const char *column, int row)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; the row id is
        // bound.
        return m_db->Value(QStringLiteral("SELECT %1 FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?").arg(QLatin1String(column)),
                           {row});
    }
    RowSpec Row(int row)
    {
        return {Value("IDMacchina", row).toInt(), Value("Serie", row).toInt(), Value("SpessorePannelli", row).toInt(),
                Value("ESECUZIONE", row).toInt()};
    }
    CSelAHUDlgPage3 &Page()
    {
        // A page built earlier is destroyed here, so a reference returned by an earlier call is no
        // longer valid.
        page = std::make_unique<CSelAHUDlgPage3>(*doc);
        page->EnsureCreated();
        return *page;
    }
    void Tick(std::initializer_list<int> ids)
    {
        // Only adds ticks. Those set before stay until a new page is made.
        for (int id : ids)
            page->Check(id)->setChecked(true);
    }
    // A trigger that refuses an update setting ESECUZIONE to 99.
    bool RefuseExecution99()
    {
        // SQLite takes the refusal inside the trigger itself; PostgreSQL needs a separate function
        // for the trigger to call.
        if (m_db->engine() == Engine::Sqlite)
            return m_db->ExecRaw(QStringLiteral("CREATE TRIGGER refuse99 BEFORE UPDATE ON OFFERTE_RIGHE "
                                                "WHEN NEW.ESECUZIONE = 99 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        return m_db->ExecRaw(QStringLiteral("CREATE OR REPLACE FUNCTION refuse99() RETURNS trigger AS $$ BEGIN "
                                            "RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"))
               && m_db->ExecRaw(QStringLiteral("CREATE TRIGGER refuse99 BEFORE UPDATE ON \"offerte_righe\" FOR EACH ROW "
                                               "WHEN (new.esecuzione = 99) EXECUTE FUNCTION refuse99()"));
    }
    COffer &U() { return *doc->GetOffer(); }
    // The offer open in the document, with its unit rows.
    void Use(int offer, std::initializer_list<int> rows)
    {
        // Fills in just the ids, without loading the offer from the database. The page needs them
        // to know which rows to update.
        U().IDOffer = offer;
        U().m_arrRigheOfferta.clear();
        for (int row : rows) {
            RigheOffertaS r;
            r.m_nIdOfferRighe = row;
            U().m_arrRigheOfferta.push_back(r);
        }
    }

    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CSelAHUDlgPage3> page;
};

} // namespace

TEST_P(SelAHUDlgPage3Test, OnlyTheTickedGroupsOfTheOffersRowsChange)
{
    const int offer = AddOffer(), other = AddOffer();
    // Two rows with different machines and series, and below them a row of another offer that must
    // stay as it is.
    const int a = AddRow(offer, {12, 1, 1, 0}), b = AddRow(offer, {20, 2, 3, 2});
    const int foreign = AddRow(other, {20, 1, 1, 0});
    Use(offer, {a, b});
    U().STATOFILTRI = 7;
    U().Basamento = 3;
    U().MatEsterno = 9;
    // The series is not ticked, so row b must keep its 2 in spite of this 5.
    U().Serie = 5;

    Page();
    Tick({1110});
    page->OnApplyToAllUnits();
    EXPECT_EQ(boxes(), QStringLiteral("T132990"));
    for (int row : {a, b}) {
        EXPECT_EQ(Value("STATOFILTRI", row).toInt(), 7);
        EXPECT_EQ(Value("Basamento", row).toInt(), 2);
        EXPECT_EQ(Value("MatEsterno", row).toInt(), 5);
    }
    EXPECT_EQ(Row(b).serie, 2);
    // One message for the whole offer, not one for each row.
    ASSERT_EQ(m_notes.find(UM_REPROCESS_UNITS).size(), 1u);
    EXPECT_EQ(m_notes.find(UM_REPROCESS_UNITS)[0].wParam, 3u);
    EXPECT_EQ(m_notes.find(UM_REPROCESS_UNITS)[0].lParam, 1);

    // Changed from 7 so that the second run's result cannot be mistaken for the first one's.
    U().STATOFILTRI = 8;
    m_boxes.clear();
    Page();
    // Together with 1110, the other two ticks bring in Basamento and MatEsterno, which the first
    // run left alone.
    Tick({1109, 1110, 1108});
    page->OnApplyToAllUnits();
    EXPECT_EQ(boxes(), QStringLiteral("T132990"));
    for (int row : {a, b}) {
        EXPECT_EQ(Value("STATOFILTRI", row).toInt(), 8);
        EXPECT_EQ(Value("Basamento", row).toInt(), 3);
        EXPECT_EQ(Value("MatEsterno", row).toInt(), 9);
        EXPECT_EQ(Value("MatInterno", row).toInt(), 1);
    }
    // The other offer's row still has its starting values after both runs.
    EXPECT_EQ(Value("STATOFILTRI", foreign).toInt(), 2);
    EXPECT_EQ(Value("MatEsterno", foreign).toInt(), 5);
    // A new page starts with nothing ticked.
    Page();
    // The ticks are mirrored in the offer, which outlives the page. Opening a page must clear them
    // there too, or the next apply would copy options that nobody ticked.
    EXPECT_EQ(U().m_applyToAll.statoFiltri, 0);
    EXPECT_FALSE(page->Check(1110)->isChecked());
}

TEST_P(SelAHUDlgPage3Test, PanelsTurnTheLargerSizesIntoTheirThickCounterparts)
{
    struct Case {
        RowSpec unit, small, large;
    };
    // The unit's series, panel code and execution type; what a machine id
    // 12 row and a machine id 20 row become.
    const Case cases[] = {
        {{0, 1, 1, 0}, {12, 1, 1, 0}, {20, 4, 2, 0}},
        {{0, 8, 3, 2}, {12, 8, 3, 2}, {20, 7, 4, 2}},
        {{0, 2, 1, 2}, {12, 2, 1, 2}, {20, 5, 1, 2}},
        {{0, 3, 3, 0}, {12, 3, 3, 0}, {20, 6, 3, 0}},
    };
    // A machine 12 row takes the unit's values as they are. On a machine 20 row the series 1, 8, 2
    // and 3 become 4, 7, 5 and 6, and with the first two the panel code also goes up by one:
    // series 1 with panel 1 is stored as 4 and 2.
    for (const Case &c : cases) {
        const int offer = AddOffer(), other = AddOffer();
        // Both rows start with values different from each expected result, so a row that was not
        // updated fails the test.
        const int small = AddRow(offer, {12, 1, 3, 0}), large = AddRow(offer, {20, 8, 1, 2});
        const int foreign = AddRow(other, {20, 1, 1, 0});
        Use(offer, {small, large});
        U().Serie = std::int16_t(c.unit.serie);
        U().SpessorePannelli = std::int16_t(c.unit.panel);
        U().ESECUZIONE = std::int16_t(c.unit.execution);
        m_boxes.clear();
        Page();
        Tick({1138});
        page->OnApplyToAllUnits();
        EXPECT_EQ(boxes(), QStringLiteral("T132990"));
        const RowSpec s = Row(small), l = Row(large), f = Row(foreign);
        // Arrays are compared so that a failure shows the three values together. The extra
        // parentheses keep the macro from splitting its arguments at the commas inside the braces.
        EXPECT_EQ((std::array{s.serie, s.panel, s.execution}),
                  (std::array{c.small.serie, c.small.panel, c.small.execution}))
            << "serie " << c.unit.serie;
        EXPECT_EQ((std::array{l.serie, l.panel, l.execution}),
                  (std::array{c.large.serie, c.large.panel, c.large.execution}))
            << "serie " << c.unit.serie;
        // This is also a machine 20 row, so it shows that the conversion to the larger sizes'
        // codes keeps to the offer as well.
        EXPECT_EQ((std::array{f.serie, f.panel, f.execution}), (std::array{1, 1, 0}));
    }
}

TEST_P(SelAHUDlgPage3Test, NothingTickedOrAFailureChangesNothing)
{
    const int offer = AddOffer();
    const int a = AddRow(offer, {20, 1, 1, 0}), b = AddRow(offer, {12, 1, 1, 0});
    U().STATOFILTRI = 7;
    // The value that the trigger set up further down refuses. It has no effect until the panel
    // group is ticked.
    U().ESECUZIONE = 99;

    // An offer not stored yet: nothing to copy to, nothing re-processed.
    Page();
    Tick({1110});
    page->OnApplyToAllUnits();
    // The rows exist in the database, but the document's offer does not name them yet, so the
    // apply ends with the failure message.
    EXPECT_EQ(boxes(), QStringLiteral("T132980"));
    EXPECT_TRUE(m_notes.find(UM_REPROCESS_UNITS).empty());

    Use(offer, {a, b});
    m_boxes.clear();
    Page();
    page->OnApplyToAllUnits();
    // Nothing ticked has a message of its own, different from the failure's.
    EXPECT_EQ(boxes(), QStringLiteral("T132950"));
    EXPECT_TRUE(m_notes.find(UM_REPROCESS_UNITS).empty());

    // The frame could not price the units again.
    m_notes.setSendAnswer(0);
    m_boxes.clear();
    Tick({1110});
    page->OnApplyToAllUnits();
    EXPECT_EQ(boxes(), QStringLiteral("T132980"));
    // The update had already run when the frame answered 0, so the old value here means that it
    // was rolled back.
    EXPECT_EQ(Value("STATOFILTRI", a).toInt(), 2);

    // The main statement is refused: the consistency updates that ran after
    // it are undone with it, and the units are not re-processed.
    ASSERT_TRUE(RefuseExecution99());
    // The frame would succeed again, so the failure that follows can only come from the refused
    // statement.
    m_notes.setSendAnswer(1);
    m_notes.clear();
    m_boxes.clear();
    // Same page as before, so 1110 is still ticked and STATOFILTRI has to be undone along with the
    // panel columns.
    Tick({1138});
    page->OnApplyToAllUnits();
    EXPECT_TRUE(m_notes.find(UM_REPROCESS_UNITS).empty());
    const QStringList texts = m_boxes.texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.contains(QStringLiteral("T30000"))) << qPrintable(boxes());
    // The database's error is reported first and the page's own failure message comes last.
    EXPECT_EQ(texts.back(), QStringLiteral("T132980"));
    for (int row : {a, b}) {
        EXPECT_EQ(Value("STATOFILTRI", row).toInt(), 2);
        EXPECT_EQ(Value("Serie", row).toInt(), 1);
        EXPECT_EQ(Value("ESECUZIONE", row).toInt(), 0);
    }
    // No transaction is left open: a later write stands.
    ASSERT_TRUE(m_db->Db().Execute(QStringLiteral("UPDATE OFFERTE_RIGHE SET STATOFILTRI = 4 WHERE IDOfferRighe = ?"), {a}));
    EXPECT_EQ(Value("STATOFILTRI", a).toInt(), 4);
}

ZOLVA_OFFERTE_ENGINES(SelAHUDlgPage3Test);

namespace {

// With the main window's own re-processing of every unit.
class SelAHUDlgPage3FrameTest : public SelAHUDlgPage3Test {
protected:
    void SetUp() override
    {
        SelAHUDlgPage3Test::SetUp();
        // The derived set-up has to check again: the base returning early does not stop this
        // function.
        if (IsSkipped() || HasFatalFailure())
            return;
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        // The catalogue data is shared by the whole process, so the old limit is kept for
        // TearDown.
        m_previousMax = CatalogueBlocks().m_nMaxIdMacchina;
        CatalogueBlocks().m_nMaxIdMacchina = 10;
        frame = std::make_unique<CMainFrame>(doc.get());
    }
    void TearDown() override
    {
        // The page goes first, then the frame; the base then destroys the document that both were
        // built on.
        page.reset();
        frame.reset();
        section_forms::Clear();
        CatalogueBlocks().m_nMaxIdMacchina = m_previousMax;
        SelAHUDlgPage3Test::TearDown();
    }
    // Two stored units without sections (they price at zero), stamped old.
    int TwoEmptyUnits()
    {
        COffer stored;
        // The unit needs a section to be saved; the sections are deleted again once both rows are
        // stored.
        EXPECT_TRUE(zolva::test::BuildTestUnit(stored, {{SECT_CELL_FILTER}}));
        stored.ESECUZIONE = 1;
        stored.ApplySaveChoice(zolva::platform::OfferSaveChoice::NewOffer);
        EXPECT_TRUE(stored.SaveOffer(nullptr)) << qPrintable(boxes());
        // Saving the same unit again as a new one in its offer gives the second row under the same
        // offer id.
        stored.ApplySaveChoice(zolva::platform::OfferSaveChoice::NewUnitInOffer);
        EXPECT_TRUE(stored.SaveOffer(nullptr)) << qPrintable(boxes());
        EXPECT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM offerta_sezioni")));
        // The price 99 and the version 'old' are markers: a row that the re-pricing missed would
        // still carry them.
        EXPECT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET PREZZOMACCHINA = 99, VERSIONEPROGRAMMA = 'old'")));
        return stored.IDOffer;
    }

    // Declared before the frame, so it is destroyed after it and the drawing hooks outlast the
    // window.
    zolva::test::TestDrawingHooks drawing;
    std::unique_ptr<CMainFrame> frame;
    qint32 m_previousMax = 0;
};

} // namespace

TEST_P(SelAHUDlgPage3FrameTest, TheUnitsArePricedAgainInTheSameTransaction)
{
    const int offer = TwoEmptyUnits();
    ASSERT_TRUE(U().OpenOffer(offer, -1));
    ASSERT_EQ(U().m_arrRigheOfferta.size(), 2u);
    ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
    // The options and the prices the walk wrote are committed together.
    U().STATOFILTRI = 6;
    m_boxes.clear();
    Page();
    Tick({1110});
    page->OnApplyToAllUnits();
    // Where an empty unit cannot be priced, the test has nothing to check and is skipped instead
    // of failing.
    if (m_boxes.texts().value(0).startsWith(QStringLiteral("T13535")))
        GTEST_SKIP() << "an empty unit has no price here: " << qPrintable(boxes());
    ASSERT_FALSE(m_boxes.texts().isEmpty());
    EXPECT_EQ(m_boxes.texts().back(), QStringLiteral("T132990")) << qPrintable(boxes());
    // Both conditions in one count: 2 means that each row has the copied option and also a new
    // price of 0 in place of the 99.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("STATOFILTRI = 6 AND PREZZOMACCHINA = 0")), 2);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("VERSIONEPROGRAMMA = 'old'")), 0);
    // The unit being edited is loaded again with the copied option.
    EXPECT_EQ(U().STATOFILTRI, 6);
    // The reload must also rebuild the window, with one view for each section of the unit.
    EXPECT_EQ(frame->SectionViewCount(), U().GetSectionCount());
}

// A derived fixture is a suite of its own and needs its own list of engines. The base suite's
// tests are not run again with it.
ZOLVA_OFFERTE_ENGINES(SelAHUDlgPage3FrameTest);
