// The frame's re-layout with the section views, and the offer and unit
// commands that need no offers database: messages, enabling rules, the
// controls sheet, the manuals.

#include "FrameFixture.h"

#include "db/CachedTables.h"
#include "model/BaseSect.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "support/ImageProbe.h"
#include "support/TestDrawingHooks.h"
#include "support/TestSections.h"
#include "ui/MyTabFormView.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

// One letter for each section type, so that a whole strip reads left to right in one line, as in
// {C, I, H, C}.
constexpr int C = SECT_COOLING_COIL, H = SECT_PACK_HUMIDIFIER, F = SECT_CELL_FILTER, V = SECT_FAN, P = SECT_PLENUM_2, J = SECT_JOINT,
              I = SECT_INSPECTION;

// A document view that keeps what UpdateAllViews brings. The two lists run in parallel: entry i of
// ids belongs to entry i of hints, with -1 where the hint came without an object.
class HintRecorder : public IDocView {
public:
    void OnUpdate(IDocView *, int hint, CHintObj *object) override
    {
        hints.push_back(hint);
        ids.push_back(object ? object->m_nId : -1);
    }
    std::vector<int> hints, ids;
};

// Stands in for the program's dialogs and answers each question as a user who cancels, counting
// the runs. A test can so tell whether a command got as far as its dialog without anything
// blocking.
class FakeDialogs : public IFrameDialogs {
public:
    bool RunCalcParameters(CZolvaDoc *, bool) override { return false; }
    QWidget *OpenControlsSheet(QWidget *parent, CZolvaDoc &) override
    {
        ++sheetsMade;
        // Qt::Window makes it a window of its own, though the parent still owns and deletes it.
        return new QWidget(parent, Qt::Window);
    }
    bool RunPriceSheet(CZolvaDoc &) override
    {
        ++priceSheets;
        return false;
    }
    int ChooseOffer(CZolvaDoc &, int company) override
    {
        ++chooserRuns;
        lastCompany = company;
        // -1 means no offer was chosen.
        return -1;
    }
    int sheetsMade = 0, chooserRuns = 0, lastCompany = 0, priceSheets = 0;
};

// The multipliers live in the global catalogue blocks. The whole array is copied before four
// entries are overwritten, and the copy goes back on destruction, so the values do not leak into
// other tests.
class ScopedMultipliers {
public:
    ScopedMultipliers() : saved(CatalogueBlocks().m_dMoltPelva)
    {
        CatalogueBlocks().m_dMoltPelva[23] = 1800;
        CatalogueBlocks().m_dMoltPelva[24] = 3000;
        CatalogueBlocks().m_dMoltPelva[25] = 2500;
        CatalogueBlocks().m_dMoltPelva[26] = 2000;
    }
    ~ScopedMultipliers() { CatalogueBlocks().m_dMoltPelva = saved; }

private:
    std::array<double, 33> saved;
};

// Each test gets a real frame on a unit with machine 5 and no sections yet. The sections, drawing
// and dialogs are test ones. Commands go in through the frame, and results are read from the offer
// and from the frame's list of section views.
class UnitCommandsTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        section_forms::Clear();
        // The forms have to be registered before the frame adds a section, since each section gets
        // its view from them.
        section_forms::RegisterMainWindowForms();
        SetOptionValue(QStringLiteral("REGOLAZIONE"), 0);
        // The program keeps only a pointer to this member, so TearDown takes it out again before
        // the fixture is destroyed.
        SetFrameDialogs(&dialogs);
        doc = std::make_unique<CZolvaDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
        COffer &u = Unit();
        u.ESECUZIONE = 1;
        u.IDMacchina = u.IDMacchinaReale = 5;
        u.Base = u.Baserip = u.basebkp = 1600;
        u.Altezza = u.AltezzaRip = u.altbkp = 1000;
        u.Base1 = u.Base1Rip = 1500;
        u.Alt1 = u.Alt1Rip = 900;
        u.Basamento = 1;
    }
    void TearDown() override
    {
        // The frame works on the document's raw pointer and has to go first.
        frame.reset();
        doc.reset();
        SetFrameDialogs(nullptr);
        section_forms::Clear();
        FrameFixture::TearDown();
    }
    COffer &Unit() { return *doc->GetOffer(); }
    // Adds a section the way the palette does, by message, so that the frame makes its view too.
    // Returns the first section added, or null if there is none: a fan also brings its plenum, so
    // V on a strip of two puts the fan at index 2, which is returned, and the plenum at 3.
    CBaseSect *Add(int type, int length = 500, int requirement = 0)
    {
        const int before = Unit().GetSectionCount();
        frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000);
        CBaseSect *s = Unit().GetSection(before);
        if (s) {
            // Length and inspection requirement are set first, then the section is calculated with
            // them. The later layout needs it calculated, or it cuts no junctions.
            zolva::test::SetTestLength(*s, length);
            s->m_nInspectionAccess = requirement;
            s->Calculate(Unit().IDMacchina);
        }
        return s;
    }
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (int i = 0; i < doc->GetOffer()->GetSectionCount(); ++i)
            types.push_back(doc->GetOffer()->GetSection(i)->m_nType);
        return types;
    }
    // Checks that view i holds the very section object at place i, which an insertion or removal
    // on one side only would break.
    void ExpectViewsFollowTheSections() const
    {
        ASSERT_EQ(frame->SectionViewCount(), doc->GetOffer()->GetSectionCount());
        for (int i = 0; i < frame->SectionViewCount(); ++i)
            EXPECT_EQ(dynamic_cast<ISectionForm *>(frame->SectionViews()[std::size_t(i)])->GetSection(),
                      doc->GetOffer()->GetSection(i))
                << "view " << i;
    }
    bool Enabled(int command) const
    {
        // Enabled states are refreshed only here, so the frame has to work them out again before
        // one is read. A command without an action counts as disabled.
        frame->UpdateCommandUI();
        QAction *action = frame->Action(command);
        return action && action->isEnabled();
    }

    zolva::test::ScopedTestSections sections;
    zolva::test::TestDrawingHooks drawing;
    ScopedMultipliers limits;
    MessageRecorder boxes;
    FakeDialogs dialogs;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(UnitCommandsTest, TheReLayoutInsertsAndRemovesSectionsWithTheirViews)
{
    Add(C);
    // Requirement 2 asks for an inspection in front of the section.
    Add(H, 500, 2);
    Add(C);
    AppState().m_bViewsReady = true;
    EXPECT_EQ(frame->send(Window::MainFrame, UM_RECALC_UNIT, 0, 0), -1);
    EXPECT_EQ(Types(), (std::vector<int>{C, I, H, C}));
    ExpectViewsFollowTheSections();
    // This inspection was put in by the layout: it cannot be moved, it comes already calculated,
    // and it is not listed among the user's extra inspections.
    EXPECT_FALSE(Unit().GetSection(1)->m_bMovable);
    EXPECT_TRUE(Unit().GetSection(1)->IsCalculated());
    EXPECT_TRUE(AppState().m_bViewsReady);
    EXPECT_TRUE(frame->m_bViewsHints);
    // The user's inspection is kept.
    EXPECT_TRUE(Unit().m_arrExtraInspections.empty());

    // The requirement gone, the inspection goes with its view.
    Unit().GetSection(2)->m_nInspectionAccess = 0;
    frame->RecalcUnit(false);
    EXPECT_EQ(Types(), (std::vector<int>{C, H, C}));
    ExpectViewsFollowTheSections();
}

TEST_F(UnitCommandsTest, AUserJunctionFromTheMenuSurvivesAndTheModulesAreCut)
{
    Add(C, 1200);
    // Sent directly, as from the menu, so without the length and calculation that Add would give
    // it.
    frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(J)), 65000);
    Add(C, 1400);
    Add(C, 900);
    Add(C, 1000);
    ASSERT_EQ(Unit().m_arrExtraJoints.size(), 1u);
    // Calculated by hand, because one section that is not calculated stops the split.
    Unit().GetSection(1)->Calculate(5);
    frame->RecalcUnit(false);
    // 1200 | 1400 + 900 + 1000 is over 3000: pass 19 cuts two before the end.
    EXPECT_EQ(Types(), (std::vector<int>{C, J, C, J, C, C}));
    // The user's junction is still the same object at its old place; the one at index 3 is the
    // layout's own and cannot be moved.
    EXPECT_EQ(Unit().m_arrExtraJoints.front(), Unit().GetSection(1));
    EXPECT_FALSE(Unit().GetSection(3)->m_bMovable);
    ExpectViewsFollowTheSections();
}

TEST_F(UnitCommandsTest, TheFormOnShowStaysThroughTheReLayout)
{
    Add(C, 1200);
    Add(C, 1400);
    Add(C, 900);
    Add(C, 1000);
    frame->RecalcUnit(false);
    ASSERT_EQ(Types(), (std::vector<int>{C, J, C, C, C}));
    // Every price and recalculation lays the strip out again, taking the
    // junction out and back: the coil's form stays on show.
    CBaseSect *last = Unit().GetSection(4);
    // The message takes the index in the strip: 4 is the last coil, with the junction counted at
    // 1.
    frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, 4, 0);
    ASSERT_EQ(frame->SectionPane()->CurrentView(), frame->SectionViews()[4]);
    frame->RecalcUnit(false);
    // Without the same section at index 4 again, the comparison of views below would say nothing.
    ASSERT_EQ(Unit().GetSection(4), last);
    EXPECT_EQ(frame->SectionPane()->CurrentView(), frame->SectionViews()[4]);
    // The junction's form goes with its section.
    frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, 1, 1);
    frame->RecalcUnit(false);
    // A junction is cut in again at the same place, but as a new section with a new form, so the
    // pane falls back to its placeholder.
    EXPECT_EQ(frame->SectionPane()->CurrentView(), frame->SectionPane()->Placeholder());
}

TEST_F(UnitCommandsTest, ASectionNotCalculatedStopsTheSplitWithTheViewsReady)
{
    Add(C, 1200);
    Add(C, 1400);
    // The three lengths make 3500, over the 3000 at which a junction is due, so only the missing
    // calculation can keep the strip uncut.
    Add(C, 900)->m_bCalculated = 0;
    // Starts false to show that the early end of the layout still marks the views ready.
    AppState().m_bViewsReady = false;
    frame->RecalcUnit(false);
    EXPECT_EQ(Types(), (std::vector<int>{C, C, C}));
    EXPECT_TRUE(AppState().m_bViewsReady);
    EXPECT_TRUE(frame->m_bViewsHints);
}

TEST_F(UnitCommandsTest, AMoveLaysTheUnitOutAgain)
{
    Add(H, 500, 2);
    Add(C);
    Add(V);
    // Adding sections does not lay the unit out: the inspection the humidifier asks for appears
    // only after RecalcUnit.
    ASSERT_EQ(Types(), (std::vector<int>{H, C, V, P}));
    frame->RecalcUnit(false);
    ASSERT_EQ(Types(), (std::vector<int>{I, H, C, V, P}));
    // The humidifier behind the coil: its inspection follows it.
    frame->send(Window::MainFrame, UM_MOVE_SECTION, 2, 1);
    EXPECT_EQ(Types(), (std::vector<int>{C, I, H, V, P}));
    ExpectViewsFollowTheSections();
}

TEST_F(UnitCommandsTest, OptionChangesReachTheViewsAndTheControlsSheet)
{
    HintRecorder view;
    doc->AddView(&view);
    // The id is read from the low word: 0x10000 + 228 arrives at the view as 228.
    EXPECT_EQ(frame->send(Window::MainFrame, UM_OPTION_CHANGED, 0x10000 + 228, 1), 1);
    EXPECT_EQ(frame->send(Window::MainFrame, UM_OPTION_CHANGED, 229, 3), 1);
    EXPECT_EQ(frame->send(Window::MainFrame, UM_OPTION_CHANGED, 230, 99), 1);
    // The third message is answered with 1 like the others but gives the views no hint.
    EXPECT_EQ(view.hints, (std::vector<int>{HINT_OPTION_CHANGED, HINT_OPTION_CHANGED_2}));
    EXPECT_EQ(view.ids, (std::vector<int>{228, 229}));
    // The recorder is a local, so the document has to forget it before the test returns.
    doc->RemoveView(&view);
}

TEST_F(UnitCommandsTest, TheControlsSheetIsMadeOnce)
{
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 0);
    frame->OnControlsSheet();
    // With the option at 0 the command does nothing; at 1 the first call makes the sheet and the
    // second uses it again.
    EXPECT_EQ(dialogs.sheetsMade, 0);
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1);
    frame->OnControlsSheet();
    frame->OnControlsSheet();
    EXPECT_EQ(dialogs.sheetsMade, 1);
    ASSERT_NE(frame->ControlsSheet(), nullptr);
    // As a child of the frame the sheet is deleted together with it.
    EXPECT_EQ(frame->ControlsSheet()->parent(), frame.get());
}

// The steps build on each other, each changing one condition, so a rule is seen to turn on the
// value just set.
TEST_F(UnitCommandsTest, TheEnablingRules)
{
    // No section views: no unit size; an offer never saved: no new unit.
    EXPECT_FALSE(Enabled(frame_ids::ID_UNIT_SIZE_SELECT));
    EXPECT_FALSE(Enabled(frame_ids::ID_UNIT_NEW));
    EXPECT_FALSE(Enabled(32834)); // no stored unit to delete
    Add(C);
    EXPECT_TRUE(Enabled(frame_ids::ID_UNIT_SIZE_SELECT));
    Unit().IDOffer = 12;
    EXPECT_TRUE(Enabled(frame_ids::ID_UNIT_NEW));
    // Production mode locks the unit size although there is a section view, and saving as well.
    Unit().m_bProductionMode = 1;
    EXPECT_FALSE(Enabled(frame_ids::ID_UNIT_SIZE_SELECT));
    EXPECT_FALSE(Enabled(frame_ids::ID_OFFER_SAVE));
    Unit().m_bProductionMode = 0;
    // Save: a priced unit for users below level 10, always from 10.
    EXPECT_FALSE(Enabled(frame_ids::ID_OFFER_SAVE));
    SetLevels(10, 0);
    EXPECT_TRUE(Enabled(frame_ids::ID_OFFER_SAVE));
    SetLevels(0, 0);
    // A single glossary entry is enough for the unit to count as priced.
    Unit().m_arrGlossary.push_back(std::make_unique<przgloss>());
    EXPECT_TRUE(Enabled(frame_ids::ID_OFFER_SAVE));
}

TEST_F(UnitCommandsTest, UnitSizeFromThePaletteNeedsASectionView)
{
    EXPECT_EQ(frame->send(Window::MainFrame, UM_SELECT_UNIT_SIZE, 0, 0), 0);
    Add(C);
    // The wizard cancelled: nothing changes.
    EXPECT_EQ(frame->send(Window::MainFrame, UM_SELECT_UNIT_SIZE, 0, 0), 1);
    EXPECT_EQ(Unit().IDMacchina, 5);
}

TEST_F(UnitCommandsTest, ManualsOpenTheirFileExceptInThreeEditions)
{
    std::vector<QString> urls;
    // Records the path in place of opening the file. It refers to the local list, so it is taken
    // out at the end.
    CMainFrame::SetFileOpener([&urls](const QString &path) {
        urls.push_back(path);
        return true;
    });
    theApp.m_nBrand = 1;
    for (int command : {32866, 32867, 32898, 32899, 32868, 32902})
        frame->OnOfferCommand(command);
    ASSERT_EQ(urls.size(), 6u);
    EXPECT_TRUE(urls[0].endsWith(QStringLiteral("/particular1 Pelva.pdf")));
    EXPECT_TRUE(urls[2].endsWith(QStringLiteral("/particular3.pdf")));
    EXPECT_TRUE(urls[5].endsWith(QStringLiteral("/assembly Pelva.pdf")));
    for (int brand : {2, 3, 7}) {
        theApp.m_nBrand = brand;
        frame->OnOfferCommand(32866);
    }
    // The count is still the six files of edition 1: the other three editions opened none.
    EXPECT_EQ(urls.size(), 6u);
    CMainFrame::SetFileOpener({});
}

TEST_F(UnitCommandsTest, TheUnitLabelOfTheWalk)
{
    COffer &u = Unit();
    u.Anno = 2023;
    u.Progr = 12;
    RigheOffertaS a, b;
    a.m_nPosMacchina = 26;
    a.m_strRiferimento = QStringLiteral("Hall");
    a.m_strSigla = QStringLiteral("ZV 10");
    b.m_nPosMacchina = 28;
    b.m_strRiferimento = QStringLiteral("Roof");
    b.m_strSigla = QStringLiteral("ZV 12");
    u.m_arrRigheOfferta = {a, b};
    // The label is made of the index plus one, the year's last two digits, the number padded to
    // four and the position as letters. Letters run as in spreadsheet columns: 26 is Z, 27 would
    // be AA, and 28 is AB.
    EXPECT_EQ(CMainFrame::UnitLabel(u, 0), QStringLiteral("1:23-0012/Z - Hall/ ZV 10"));
    EXPECT_EQ(CMainFrame::UnitLabel(u, 1), QStringLiteral("2:23-0012/AB - Roof/ ZV 12"));
    // An index past the last row gives an empty label.
    EXPECT_EQ(CMainFrame::UnitLabel(u, 2), QString());
}

TEST_F(UnitCommandsTest, OpenWithoutAPresetAsksTheChooserAndCancelChangesNothing)
{
    Add(C);
    doc->SetModifiedFlag(false); // the unit as it was saved: no question first
    theApp.m_nBrand = 2;
    frame->OnOfferCommand(frame_ids::ID_OFFER_OPEN);
    // The fake chooser answers -1, so the command asks once and leaves the strip as it was.
    EXPECT_EQ(dialogs.chooserRuns, 1);
    EXPECT_EQ(dialogs.lastCompany, 422);
    EXPECT_EQ(Types(), (std::vector<int>{C}));
}


TEST_F(UnitCommandsTest, TheStripLaysItselfOutWhenTheUnitIsPriced)
{
    frame->resize(1400, 900);
    frame->show();
    // A filter that wants an inspection before it, behind a coil; a fan.
    Add(C);
    Add(F, 500, 2);
    Add(V);
    ASSERT_EQ(Types(), (std::vector<int>{C, F, V, P}));
    // Taken before the price command, as the reference for the pixel count at the end.
    const QImage before = frame->SchematicView()->viewport()->grab().toImage();
    // The price command lays the unit out first (the sheet is cancelled).
    frame->OnOfferCommand(frame_ids::ID_PRICE_CALC);
    EXPECT_EQ(Types(), (std::vector<int>{C, I, F, V, P}));
    ExpectViewsFollowTheSections();
    // Painted at once, so that the picture rectangles read below belong to the new strip.
    frame->SchematicView()->viewport()->repaint();
    const QImage after = frame->SchematicView()->viewport()->grab().toImage();
    after.save(QStringLiteral(ZOLVA_BINARY_DIR "/strip-relayout.png"));
    // One picture a section, left to right, the inspection's among them.
    int right = -1;
    for (int i = 0; i < Unit().GetSectionCount(); ++i) {
        const QRect r = Unit().GetSection(i)->m_rcPicture;
        if (Unit().GetSection(i)->m_nType == P)
            continue; // drawn with its fan
        EXPECT_FALSE(r.isEmpty()) << i;
        // Allows neighbours to share an edge column: after a picture ending at 100 the next may
        // start at 100, but not at 99.
        EXPECT_GT(r.left(), right - 1) << i;
        right = r.right();
    }
    // The inspection adds one more picture, so more pixels come close to the fill colour than
    // before.
    EXPECT_GT(zolva::test::countPixels(after, zolva::test::near(drawing.fill, 10)),
              zolva::test::countPixels(before, zolva::test::near(drawing.fill, 10)));
}

TEST_F(UnitCommandsTest, APriceCommandOverASectionThatFailsItsCheckNamesItAndShowsNoSheet)
{
    Add(C);
    CBaseSect *filter = Add(F);
    ASSERT_TRUE(Unit().IsUnitCalculated());
    // First the good case: the sheet opens once and no box appears, so the count must stay at 1
    // after the failing one.
    frame->OnOfferCommand(frame_ids::ID_PRICE_CALC);
    EXPECT_EQ(dialogs.priceSheets, 1);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QStringLiteral("|")).toStdString();

    // A bank that cannot take the air flow: the check leaves the filter not calculated.
    auto *test = dynamic_cast<zolva::test::ITestSection *>(filter);
    ASSERT_NE(test, nullptr);
    test->Answers().available = false;
    filter->m_strTypeText = QStringLiteral("Filtro a celle");
    filter->m_bCalculated = 0;
    // The command calculates the sections again; without this the recalculation would set the flag
    // back and the filter would pass.
    test->Answers().calculateSetsFlag = false;
    frame->OnOfferCommand(frame_ids::ID_PRICE_CALC);
    EXPECT_EQ(dialogs.priceSheets, 1);
    ASSERT_EQ(boxes.texts().size(), 1);
    // The box numbers sections from 1, so the filter's place is looked up and one added: at index
    // 1 it is named with (2).
    int index = 0;
    while (Unit().GetSection(index) != filter)
        ++index;
    EXPECT_TRUE(boxes.texts().front().contains(QStringLiteral("Filtro a celle (%1)").arg(index + 1)))
        << boxes.texts().front().toStdString();
}

TEST_F(UnitCommandsTest, TheCommandKeysAreBoundShownInTheMenusAndF3Prices)
{
    const std::pair<int, QKeySequence> keys[] = {
        {frame_ids::ID_OFFER_NEW, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {frame_ids::ID_OFFER_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {frame_ids::ID_OFFER_SAVE, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {frame_ids::ID_PRICE_CALC, QKeySequence(Qt::Key_F3)},
        {frame_ids::ID_UNIT_PRINT, QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    for (const auto &[command, key] : keys) {
        QAction *action = frame->Action(command);
        ASSERT_NE(action, nullptr) << command;
        EXPECT_EQ(action->shortcut(), key) << command;
        // The menu item carries it, so the menu shows it beside its text.
        bool inMenu = false;
        // Searches the submenus as well, since findChildren goes down the whole tree.
        for (QMenu *menu : frame->menuBar()->findChildren<QMenu *>())
            inMenu = inMenu || menu->actions().contains(action);
        EXPECT_TRUE(inMenu) << command;
    }
    // F3 on a calculated unit opens the price sheet.
    Add(C);
    ASSERT_TRUE(Unit().IsUnitCalculated());
    frame->show();
    QApplication::setActiveWindow(frame.get());
    // Shortcuts work only in the active window, so the key has to wait until the frame is one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // A disabled action ignores its key; this enables the price command for the section just
    // added.
    frame->UpdateCommandUI();
    QTest::keyClick(frame.get(), Qt::Key_F3);
    EXPECT_EQ(dialogs.priceSheets, 1);
}
