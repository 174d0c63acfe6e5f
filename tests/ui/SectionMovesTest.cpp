/*
 * Drives the main frame by window messages and by mouse and menu events, then checks that the
 * unit's section list and the frame's view list still agree. A test builds a row of sections,
 * changes it, and compares the resulting type order with a literal list. The document owns the
 * unit, and the frame works on that document, so the document must exist first and go last.
 * Indices in the messages count from zero, while a section's own position counts from one.
 */
#include "FrameFixture.h"

#include "model/BaseSect.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "ui/MyTabFormView.h"
#include "support/TestDrawingHooks.h"
#include "support/TestSections.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

// Gives each test a fresh document and frame. The form registry is shared between tests, so it is
// emptied before registration and again at the end.
class SectionMovesTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        SetOptionValue(QStringLiteral("REGOLAZIONE"), 0);
        doc = std::make_unique<CZolvaDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
        doc->GetOffer()->ESECUZIONE = 1;
    }
    void TearDown() override
    {
        // The frame was built on a raw pointer to the document, so it has to be destroyed first.
        frame.reset();
        doc.reset();
        section_forms::Clear();
        FrameFixture::TearDown();
    }
    COffer &Unit() { return *doc->GetOffer(); }
    // Types appended in order (a fan brings its plenum along).
    void Build(std::initializer_list<int> types)
    {
        for (int type : types)
            frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000);
    }
    // The position travels as an offset on 65000. Index 0 gives the same message as Build, which
    // appends, so this helper cannot put a section at the front.
    void Insert(int type, int index)
    {
        frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000 + index);
    }
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (int i = 0; i < doc->GetOffer()->GetSectionCount(); ++i)
            types.push_back(doc->GetOffer()->GetSection(i)->m_nType);
        return types;
    }
    // The views in the frame's order must show the sections in the unit's order.
    void ExpectViewsFollowTheSections() const
    {
        // Equal counts are asserted first because the loop uses one index for both lists.
        ASSERT_EQ(frame->SectionViewCount(), doc->GetOffer()->GetSectionCount());
        for (int i = 0; i < frame->SectionViewCount(); ++i)
            EXPECT_EQ(dynamic_cast<ISectionForm *>(frame->SectionViews()[std::size_t(i)])->GetSection(),
                      doc->GetOffer()->GetSection(i))
                << "view " << i;
    }

    zolva::test::ScopedTestSections sections;
    zolva::test::TestDrawingHooks drawing;
    MessageRecorder boxes;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

constexpr int F = SECT_CELL_FILTER, B = SECT_BAG_FILTER, V = SECT_FAN, P = SECT_PLENUM_2, J = SECT_JOINT,
              S = SECT_SILENCER, C = SECT_COOLING_COIL, M = SECT_MIXING_BOX_3;

} // namespace

TEST_F(SectionMovesTest, DeletingAFanTakesItsPlenumAlong)
{
    Build({F, V, S});
    ASSERT_EQ(Types(), (std::vector<int>{F, V, P, S}));
    // The junction now parts the fan at 1 from its plenum at 3, so the deletion has to find a
    // plenum that is not the direct neighbour.
    Insert(J, 2);
    ASSERT_EQ(Types(), (std::vector<int>{F, V, J, P, S}));
    EXPECT_EQ(frame->send(Window::MainFrame, UM_DELETE_SECTION, 1, 0), 1);
    EXPECT_EQ(Types(), (std::vector<int>{F, J, S})); // the junction stays
    ExpectViewsFollowTheSections();

    // A fan whose next section is no plenum goes alone; the prices are cleared.
    Build({V});
    // Build has left F, J, S, V, P. Deleting index 4 takes the plenum alone and keeps the fan.
    frame->send(Window::MainFrame, UM_DELETE_SECTION, 4, 0); // its plenum
    Build({C});
    ASSERT_EQ(Types(), (std::vector<int>{F, J, S, V, C}));
    // A nonzero price makes the reset to zero by the next deletion visible.
    Unit().PrezzoMacchina = 1000.0;
    frame->send(Window::MainFrame, UM_DELETE_SECTION, 3, 0);
    EXPECT_EQ(Types(), (std::vector<int>{F, J, S, C}));
    EXPECT_EQ(Unit().PrezzoMacchina, 0.0);
    ExpectViewsFollowTheSections();

    // Out of range: nothing.
    EXPECT_EQ(frame->send(Window::MainFrame, UM_DELETE_SECTION, 4, 0), 0);
    EXPECT_EQ(Types().size(), 4u);
}

TEST_F(SectionMovesTest, TheLastViewGoingResetsTheSchematic)
{
    Build({V});
    ASSERT_EQ(Types(), (std::vector<int>{V, P}));
    // Index 1 is the plenum, which goes only because its fan at 0 is deleted. The selection must
    // not outlive it.
    frame->SchematicView()->SetSelectedSection(1);
    frame->send(Window::MainFrame, UM_DELETE_SECTION, 0, 0);
    EXPECT_TRUE(Types().empty());
    EXPECT_EQ(frame->SectionViewCount(), 0);
    EXPECT_EQ(frame->SchematicView()->SelectedSection(), -1);
}

TEST_F(SectionMovesTest, MovesOntoAPlenumAndTheSplitPosition)
{
    // The new index stands before the old one, in the order the move message takes them.
    struct Case {
        std::vector<int> build; // appended (no fans: the plenum is put in by hand)
        int newIndex, oldIndex;
        std::vector<int> expected;
        int split; // expected PosRipresa
    };
    // The new index counts in the row after the section is taken out. For F, M, S, C with 0 to 2,
    // removing F leaves M, S, C and inserting gives M, S, F, C; the junction then lands behind M,
    // and the split stays 0. With 1 to 3 the row is F, S, C, M, and the junction before M pushes
    // the split from 3 to 4.
    const Case cases[] = {
        // Onto a plenum: behind it; a junction goes before it.
        {{F, P, B, S}, 1, 3, {F, P, S, B}, -1},
        {{F, P, B, J}, 1, 3, {F, J, P, B}, -1},
        // Before the split to after it; the split section itself. The
        // re-layout that ends the move puts junctions after the split
        // section and after the section before it.
        {{F, M, S, C}, 2, 0, {M, J, S, F, C}, 0},
        {{F, M, S, C}, 3, 1, {F, S, C, J, M}, 4},
        {{F, S, M, C}, 0, 3, {C, F, S, J, M}, 4},
        {{F, S, M, C}, 2, 0, {S, J, M, J, F, C}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.oldIndex << " to " << c.newIndex);
        // Views point at sections, so they are closed before the sections are deleted. The split
        // position is reset too, since the cases without a mixing box expect -1.
        frame->CloseSectionViews();
        Unit().DeleteAllSections();
        Unit().PosRipresa = -1;
        for (int type : c.build)
            Build({type});
        EXPECT_EQ(frame->send(Window::MainFrame, UM_MOVE_SECTION, quintptr(c.newIndex), c.oldIndex), 1);
        EXPECT_EQ(Types(), c.expected);
        EXPECT_EQ(Unit().PosRipresa, c.split);
        ExpectViewsFollowTheSections();
        // A move must renumber the whole row from 1 without gaps, including junctions it added.
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            EXPECT_EQ(Unit().GetSection(i)->GetPosition(), i + 1);
    }
}

TEST_F(SectionMovesTest, AFanMovedUpBringsItsPlenumBehindIt)
{
    Build({F, S, V});
    ASSERT_EQ(Types(), (std::vector<int>{F, S, V, P}));
    // Keeping the pointer shows that the same plenum object moves, not a new one of equal type.
    CBaseSect *plenum = Unit().GetSection(3);
    frame->send(Window::MainFrame, UM_MOVE_SECTION, 0, 2);
    EXPECT_EQ(Types(), (std::vector<int>{V, P, F, S}));
    EXPECT_EQ(Unit().GetSection(1), plenum);
    ExpectViewsFollowTheSections();
    // Down again behind the silencer: the plenum follows.
    frame->send(Window::MainFrame, UM_MOVE_SECTION, 3, 0);
    // From V, P, F, S the fan is taken out and put at 3, giving P, F, S, V; the plenum then goes
    // behind it.
    EXPECT_EQ(Types(), (std::vector<int>{F, S, V, P}));
    ExpectViewsFollowTheSections();
}

TEST_F(SectionMovesTest, AligningPutsEveryPlenumBehindItsFan)
{
    Build({F, B, V});
    // Each insertion at 3 pushes the earlier ones back, so S, C, J end up as J, C, S between fan
    // and plenum.
    Insert(S, 3);
    Insert(C, 3);
    Insert(J, 3);
    ASSERT_EQ(Types(), (std::vector<int>{F, B, V, J, C, S, P}));
    CBaseSect *c = Unit().GetSection(4);
    frame->OnAlignFanPlenums();
    EXPECT_EQ(Types(), (std::vector<int>{F, B, V, P, J, C, S}));
    // The coil shifts from 4 to 5 because the plenum now sits at 3, ahead of it.
    EXPECT_EQ(Unit().GetSection(5), c);
    ExpectViewsFollowTheSections();
}

TEST_F(SectionMovesTest, ADragOnTheStripMovesTheSectionAndItsView)
{
    Build({F, B, S});
    frame->resize(1200, 800);
    CZolvaView *view = frame->SchematicView();
    view->resize(900, 300);
    // Renders the strip at its new size before the picture rectangles are read as mouse targets.
    view->viewport()->grab();
    const QPoint from = Unit().GetSection(0)->m_rcPicture.center();
    const QPoint to = Unit().GetSection(2)->m_rcPicture.center();
    const auto mouse = [&](QEvent::Type type, const QPoint &at) {
        QMouseEvent e(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    };
    mouse(QEvent::MouseButtonPress, from);
    mouse(QEvent::MouseMove, to);
    mouse(QEvent::MouseButtonRelease, to);
    EXPECT_EQ(Types(), (std::vector<int>{B, S, F}));
    ExpectViewsFollowTheSections();
    // The moved section's form shows.
    EXPECT_EQ(frame->SectionPane()->CurrentView(), frame->SectionViews()[2]);
    // Deleting it from its menu: asked first, No keeps it, Yes deletes it.
    view->viewport()->grab();
    // Stands in for the modal menu and picks its first entry, or null if the menu is empty.
    view->SetMenuRunner([](QMenu &menu, const QPoint &) { return menu.actions().value(0); });
    const QPoint at = Unit().GetSection(1)->m_rcPicture.center();
    MessageRecorder boxes;
    // The question shows the one-based position, so index 1 reads as 2.
    const QString question =
        QStringLiteral("T1570001\n2 - %1 ?").arg(section_forms::SectionTypeName(Unit().GetSection(1)));
    // No comes first because it leaves the row unchanged, so the same point still hits the section
    // for Yes.
    for (const int answer : {IDNO, IDYES}) {
        boxes.clear();
        boxes.queueAnswer(answer);
        QContextMenuEvent right(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &right);
        EXPECT_EQ(boxes.texts(), QStringList{question}) << answer;
        EXPECT_EQ(Types(), answer == IDNO ? (std::vector<int>{B, S, F}) : (std::vector<int>{B, F})) << answer;
    }
    ExpectViewsFollowTheSections();
}
