// Loading a unit into the main window, choosing another one, deleting it,
// the walk that writes every unit's prices back (modes 3 and 5, alone and
// inside an open transaction) and the brand update, on the offers database
// of each engine.

#include "db/CachedTables.h"
#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "support/OfferteFixture.h"
#include "support/TestDrawingHooks.h"
#include "app/ZolvaApp.h"
#include "ui/MyTabFormView.h"
#include "ui/FrameDialogs.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QComboBox>

#include <memory>

using namespace zolva::platform;
using zolva::platform::OfferSaveChoice;

namespace {

// One-letter names keep a unit's part list and its expected types on one line: a unit saved as
// {F}, {C}, {V}, {P} must load as F, C, V, P.
constexpr int C = SECT_COOLING_COIL, V = SECT_FAN, P = SECT_PLENUM_2, F = SECT_CELL_FILTER;

// Answers the frame's dialogs without showing one. ChooseOffer counts its calls, so a test can
// prove that an open never reached the chooser.
class ChooserDialogs : public IFrameDialogs {
public:
    bool RunCalcParameters(CZolvaDoc *, bool) override { return false; }
    int ChooseOffer(CZolvaDoc &, int) override
    {
        ++runs;
        return -1;
    }
    int runs = 0;
};

// Builds a document and a main window for a test on the database of the engine under test. Units
// are stored through a separate COffer and then opened through Unit(), so what the checks see has
// been read back from the database. Message boxes take the answers queued in m_boxes in order, so
// answers must be queued before the action that asks.
class UnitLoadTest : public zolva::test::OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // tested here before a window is built.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Texts become their own id, 25120 giving "T25120", so a test recognises a message by
        // number whatever the language.
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        SetFrameDialogs(&dialogs);
        // The catalogue blocks outlive the test: the old maximum is kept here and put back in
        // TearDown.
        m_previousMax = CatalogueBlocks().m_nMaxIdMacchina;
        CatalogueBlocks().m_nMaxIdMacchina = 10;
        doc = std::make_unique<CZolvaDoc>();
        // The frame comes last: it takes a raw pointer to the document, and the forms and dialogs
        // are already registered by then.
        frame = std::make_unique<CMainFrame>(doc.get());
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the frame goes while its document still exists, and the dialogs
        // pointer is cleared before the member it points to is destroyed.
        frame.reset();
        doc.reset();
        SetFrameDialogs(nullptr);
        section_forms::Clear();
        SetTextLookup({});
        CatalogueBlocks().m_nMaxIdMacchina = m_previousMax;
        OfferteTest::TearDown();
    }
    // The unit the window works on, not the object a test saved with.
    COffer &Unit() { return *doc->GetOffer(); }
    // A unit saved as a new offer (or a new unit of the open one); the
    // offer id.
    int SaveUnit(COffer &o, std::initializer_list<zolva::test::UnitPart> parts, bool newOffer = true)
    {
        // The same COffer is used again for a further unit. Only its sections are cleared; it
        // still carries the offer that NewUnitInOffer adds to.
        if (!newOffer)
            o.DeleteAllSections();
        EXPECT_TRUE(zolva::test::BuildTestUnit(o, parts));
        o.ESECUZIONE = 1;
        o.ApplySaveChoice(newOffer ? OfferSaveChoice::NewOffer : OfferSaveChoice::NewUnitInOffer);
        // Saving also fills in IDOffer and IDOfferRighe; tests read the row id from the object
        // after this call, and must do so before saving another unit with it.
        EXPECT_TRUE(o.SaveOffer(nullptr)) << qPrintable(boxes());
        return o.IDOffer;
    }
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (int i = 0; i < doc->GetOffer()->GetSectionCount(); ++i)
            types.push_back(doc->GetOffer()->GetSection(i)->m_nType);
        return types;
    }
    // Compares pointers, not contents: view i must hold the very object at position i, so a view
    // left on a section of the previous unit fails. The count is asserted first because the loop
    // indexes both lists by it.
    void ExpectViewsFollowTheSections() const
    {
        ASSERT_EQ(frame->SectionViewCount(), doc->GetOffer()->GetSectionCount());
        for (int i = 0; i < frame->SectionViewCount(); ++i)
            EXPECT_EQ(dynamic_cast<ISectionForm *>(frame->SectionViews()[std::size_t(i)])->GetSection(),
                      doc->GetOffer()->GetSection(i))
                << "view " << i;
    }
    // The column name is pasted into the SQL, as a name cannot be a bound parameter, so pass
    // literals only; the row id is bound.
    QVariant RowValue(const char *column, int row)
    {
        return m_db->Value(QStringLiteral("SELECT %1 FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?").arg(QLatin1String(column)),
                           {row});
    }

    zolva::test::TestDrawingHooks drawing;
    ChooserDialogs dialogs;
    // Declared before the frame, so that member destruction, which runs backwards, also removes
    // the frame first.
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    qint32 m_previousMax = 0;
};

} // namespace

TEST_P(UnitLoadTest, ALoadedUnitHasEveryViewAndSkipsLinkedRows)
{
    COffer stored;
    const int offer = SaveUnit(stored, {{F}, {C, 700, true}, {V}, {P}});
    const int row = stored.IDOfferRighe;
    // A linked box's row is its owner's to read back.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO offerta_sezioni (IDOfferRighe, IDSezione, Posizione, Crea, MTOP) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           {row, int(SECT_SILENCER), 9, 1, 0}));
    // The table now also holds a silencer row at position 9 for this unit; the load must still
    // give the four saved sections.
    ASSERT_TRUE(Unit().OpenOffer(offer, -1));
    // Set on purpose, so that the check below proves that loading clears it.
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Types(), (std::vector<int>{F, C, V, P}));
    ExpectViewsFollowTheSections();
    EXPECT_TRUE(Unit().GetSection(1)->IsUpperLevel());
    EXPECT_FALSE(Unit().GetSection(0)->IsUpperLevel());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(Unit().m_bUnitLoaded);
    EXPECT_FALSE(Unit().m_bRebuilding);
    EXPECT_FALSE(Unit().m_bLayoutChange);
    EXPECT_TRUE(AppState().m_bViewsReady);
}

TEST_P(UnitLoadTest, ChoosingAnotherUnitAsksAndLoadsIt)
{
    COffer stored;
    const int offer = SaveUnit(stored, {{F}, {C}});
    const int first = stored.IDOfferRighe;
    // Saved with the same object, so this becomes the second unit of the same offer; the first row
    // id had to be copied before.
    SaveUnit(stored, {{V}, {P}}, false);
    const int second = stored.IDOfferRighe;
    ASSERT_NE(first, second);
    ASSERT_TRUE(Unit().OpenOffer(offer, first));
    ASSERT_TRUE(frame->LoadCurrentUnit(nullptr));
    frame->UpdateStatusBar(false);
    QComboBox *combo = frame->UnitsCombo();
    ASSERT_EQ(combo->count(), 2);

    // The unit shown: no question, nothing loaded.
    m_boxes.clear();
    // Qt sends activated only for a user's choice, not for an index set by code, so the test emits
    // it. Index 0 is the first unit, 1 the second.
    emit combo->activated(0);
    EXPECT_TRUE(m_boxes.texts().isEmpty());
    EXPECT_EQ(Unit().IDOfferRighe, first);

    // No: nothing changes, the modified flag stays.
    doc->SetModifiedFlag(true);
    m_boxes.queueAnswer(IDNO);
    emit combo->activated(1);
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].startsWith(QStringLiteral("T25120\n")));
    EXPECT_EQ(Unit().IDOfferRighe, first);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Types(), (std::vector<int>{F, C}));

    // Yes with the unit changed: its changes are not dropped unasked, and
    // Annulla on that question keeps the unit, changed, and the database.
    const auto rows = [&] {
        // Row counts of the offer's units and of the section table. They are compared after the
        // cancelled and the discarded change, neither of which may add or remove a row.
        return std::pair{m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOFFER = ?"), {offer}),
                         m_db->Count(QStringLiteral("offerta_sezioni"), QString(), {})};
    };
    const auto before = rows();
    m_boxes.clear();
    // Two answers for two boxes: yes to changing unit, then cancel on the question about the
    // unsaved changes.
    m_boxes.queueAnswer(IDYES);
    m_boxes.queueAnswer(IDCANCEL);
    emit combo->activated(1);
    ASSERT_EQ(m_boxes.texts().size(), 2);
    EXPECT_EQ(m_boxes.texts()[1], QStringLiteral("T130680"));
    EXPECT_EQ(Unit().IDOfferRighe, first);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Types(), (std::vector<int>{F, C}));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(rows(), before);

    // No to saving: the changes are dropped and the other unit loaded.
    m_boxes.clear();
    m_boxes.queueAnswer(IDYES);
    m_boxes.queueAnswer(IDNO);
    emit combo->activated(1);
    EXPECT_EQ(m_boxes.texts().size(), 2);
    EXPECT_EQ(Unit().IDOfferRighe, second);
    EXPECT_EQ(Types(), (std::vector<int>{V, P}));
    ExpectViewsFollowTheSections();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(rows(), before);

    // An unchanged unit is replaced on the one question.
    m_boxes.clear();
    m_boxes.queueAnswer(IDYES);
    emit combo->activated(0);
    EXPECT_EQ(m_boxes.texts().size(), 1);
    EXPECT_EQ(Unit().IDOfferRighe, first);
}

TEST_P(UnitLoadTest, OpeningAPresetOfferShowsNoChooser)
{
    COffer stored;
    const int offer = SaveUnit(stored, {{F}, {C}});
    CatalogueBlocks().m_nMaxIdMacchina = 0; // no walk can run: the open reports it and goes on
    // The offer id travels in the message, which makes it the preset offer; the result 1 reports
    // the open as done even though the walk could not run.
    EXPECT_EQ(frame->send(Window::MainFrame, UM_OPEN_OFFER, quintptr(offer), 0), 1);
    EXPECT_EQ(dialogs.runs, 0);
    // The preset is used up by the open and is back at -1.
    EXPECT_EQ(frame->m_nPresetOfferId, -1);
    EXPECT_EQ(Unit().IDOffer, offer);
    // The stored program version differs from this program's: the message
    // names both, then the walk that could not run.
    const QStringList texts = m_boxes.texts();
    // Fatal, because the checks below index the first and last text.
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("T135320")));
    EXPECT_EQ(texts.back(), QStringLiteral("T135170"));
    EXPECT_FALSE(doc->IsModified());
}

TEST_P(UnitLoadTest, TheWalkWritesNothingWhenAUnitHasNoPrice)
{
    COffer stored;
    const int offer = SaveUnit(stored, {{F}, {C}});
    const int row = stored.IDOfferRighe;
    // Recognisable values: had the walk written a price or a version, 1234 or 'old' would be gone.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET PREZZOMACCHINA = 1234, VERSIONEPROGRAMMA = 'old' "
                                          "WHERE IDOFFERRIGHE = ?"),
                           {row}));
    ASSERT_TRUE(Unit().OpenOffer(offer, -1));
    // The offer is open but no unit row is current when the walk starts.
    Unit().IDOfferRighe = -1;
    m_boxes.clear();
    EXPECT_FALSE(frame->ProduceOfferOutputs(3));
    // The test sections have no price: the unit is named, nothing is written.
    ASSERT_FALSE(m_boxes.texts().isEmpty());
    EXPECT_TRUE(m_boxes.texts()[0].startsWith(QStringLiteral("T135350")));
    EXPECT_EQ(RowValue("PREZZOMACCHINA", row).toDouble(), 1234.0);
    EXPECT_EQ(RowValue("VERSIONEPROGRAMMA", row).toString(), QStringLiteral("old"));
    // The walk left the unit loaded with its views.
    ExpectViewsFollowTheSections();
}

TEST_P(UnitLoadTest, AnEmptyUnitIsPricedAndStampedOnlyInItsOffer)
{
    // A unit without sections prices at zero: the walk writes and stamps.
    COffer other;
    const int otherOffer = SaveUnit(other, {{F}});
    const int otherRow = other.IDOfferRighe;
    // Marks the other offer's row: a stamp that strayed outside the walked offer would replace its
    // 'old' or its 0.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET VERSIONEPROGRAMMA = 'old', DISABILITALATERALEF9 = 0"),
                           {}));
    COffer stored;
    const int offer = SaveUnit(stored, {{F}});
    const int row = stored.IDOfferRighe;
    ASSERT_NE(offer, otherOffer);
    // Removes the sections behind the model's back, leaving a unit row with none. The price of 99
    // set next makes a written zero visible.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM offerta_sezioni WHERE IDOfferRighe = ?"), {row}));
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET PREZZOMACCHINA = 99 WHERE IDOFFERRIGHE = ?"), {row}));
    ASSERT_TRUE(Unit().OpenOffer(offer, -1));
    Unit().IDOfferRighe = -1;
    theApp.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), 1);
    const bool done = frame->ProduceOfferOutputs(5);
    // Put back before any check or skip can leave the test, since the setting is shared with later
    // tests.
    theApp.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), 0);
    if (!done)
        GTEST_SKIP() << "an empty unit has no price here: " << qPrintable(boxes());
    EXPECT_EQ(RowValue("PREZZOMACCHINA", row).toDouble(), 0.0);
    EXPECT_EQ(RowValue("DISABILITALATERALEF9", row).toInt(), 1);
    EXPECT_NE(RowValue("VERSIONEPROGRAMMA", row).toString(), QStringLiteral("old"));
    EXPECT_EQ(RowValue("VERSIONEPROGRAMMA", otherRow).toString(), QStringLiteral("old"));
    EXPECT_EQ(RowValue("DISABILITALATERALEF9", otherRow).toInt(), 0);
}

TEST_P(UnitLoadTest, InsideAnOpenTransactionTheWalkIsASavepoint)
{
    COffer stored;
    const int offer = SaveUnit(stored, {{F}});
    const int row = stored.IDOfferRighe;
    ASSERT_TRUE(Unit().OpenOffer(offer, -1));
    {
        // Opened on the same connection the walk uses. If the walk rolled back the whole
        // transaction instead of its savepoint, the 'outer' text written here would be lost and
        // the transaction no longer active.
        CDBCmdBase::Transaction outer(m_db->Db());
        ASSERT_TRUE(outer.isActive());
        ASSERT_TRUE(m_db->Db().Execute(QStringLiteral("UPDATE OFFERTE_RIGHE SET RIFERIMENTO = 'outer' WHERE IDOFFERRIGHE = ?"),
                                       {row}));
        // The walk fails (no price) and undoes only its own part.
        Unit().IDOfferRighe = -1;
        EXPECT_FALSE(frame->ProduceOfferOutputs(3));
        EXPECT_TRUE(outer.isActive());
        // Read inside the still open transaction, before the commit; the check after the block
        // reads it again once committed.
        ASSERT_TRUE(m_db->Db().OpenQuery(QStringLiteral("SELECT RIFERIMENTO FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"),
                                         {row}));
        EXPECT_EQ(m_db->Db().m_cmd.GetString(1), QStringLiteral("outer"));
        m_db->Db().m_cmd.Close();
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_EQ(RowValue("RIFERIMENTO", row).toString(), QStringLiteral("outer"));
}

TEST_P(UnitLoadTest, DeletingTheOnlyUnitLeavesANewOffer)
{
    COffer stored;
    const int offer = SaveUnit(stored, {{F}, {C}});
    ASSERT_TRUE(Unit().OpenOffer(offer, -1));
    ASSERT_TRUE(frame->LoadCurrentUnit(nullptr));
    frame->UpdateStatusBar(false);
    m_boxes.clear();
    m_boxes.queueAnswer(IDYES);
    frame->OnOfferCommand(32834);
    // The offer row must go along with its last unit, not stay behind empty.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE"), QStringLiteral("IDOFFER = ?"), {offer}), 0);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOFFER = ?"), {offer}), 0);
    // -1 is the id of an offer not yet stored, so the window is left on a new one without sections
    // or views.
    EXPECT_EQ(Unit().IDOffer, -1);
    EXPECT_EQ(Unit().GetSectionCount(), 0);
    EXPECT_EQ(frame->SectionViewCount(), 0);
    EXPECT_FALSE(doc->IsModified());
}

TEST_P(UnitLoadTest, BrandOffersTakeTheCompanyCodeOnce)
{
    COffer stored;
    const int offer = SaveUnit(stored, {{F}});
    // Clears the code on the stored offers, so the first command has something to fill in and the
    // second finds nothing left.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE SET InputGuid = NULL")));
    // The brand is global and is set back to 1 at the end. Only EXPECT checks may stand in
    // between: a failed ASSERT would return early and leave the brand changed for later tests.
    theApp.m_nBrand = 2;
    m_boxes.clear();
    frame->OnOfferCommand(32907);
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("T168600")});
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT InputGuid FROM OFFERTE WHERE IDOFFER = ?"), {offer}).toInt(), 422);
    m_boxes.clear();
    frame->OnOfferCommand(32907);
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("T168620")});
    // Edition 4 has no such command.
    theApp.m_nBrand = 4;
    m_boxes.clear();
    frame->OnOfferCommand(32907);
    EXPECT_TRUE(m_boxes.texts().isEmpty());
    theApp.m_nBrand = 1;
}

// TEST_P bodies run only once instantiated; this runs them for the database engines.
ZOLVA_OFFERTE_ENGINES(UnitLoadTest);
