#include "FrameFixture.h"

#include "model/BaseSect.h"
#include "platform/Messages.h"
#include "ui/MyTabFormView.h"
#include "support/TestSections.h"
#include "support/WindowMessages.h"
#include "ui/BaseGrid.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

class SectionViewsTest : public FrameFixture {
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
        frame.reset();
        doc.reset();
        section_forms::Clear();
        FrameFixture::TearDown();
    }
    qintptr Add(int type, qintptr lParam)
    {
        return frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), lParam);
    }
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (int i = 0; i < doc->GetOffer()->GetSectionCount(); ++i)
            types.push_back(doc->GetOffer()->GetSection(i)->m_nType);
        return types;
    }
    // The section shown by each view, in view order.
    std::vector<int> ViewTypes() const
    {
        std::vector<int> types;
        for (CTabFormView *view : frame->SectionViews())
            types.push_back(dynamic_cast<ISectionForm *>(view)->GetSection()->m_nType);
        return types;
    }

    zolva::test::ScopedTestSections sections;
    MessageRecorder boxes;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(SectionViewsTest, AddSectionPositions)
{
    EXPECT_EQ(Add(25, 65000), 1);            // appended
    EXPECT_EQ(Add(26, 0), 1);                // 0 appends too
    EXPECT_EQ(Add(16, 65000 + 2), 1);        // equal to the view count: appended
    EXPECT_EQ(Add(35, -2), 1);               // first
    EXPECT_EQ(Add(20, 65003), 1);            // at index 3
    EXPECT_EQ(Types(), (std::vector<int>{35, 25, 26, 20, 16}));
    EXPECT_EQ(ViewTypes(), Types());
    EXPECT_EQ(frame->SectionViewCount(), 5);
    // Ids by the view count at creation; "Grid" as window name. Each form
    // the user added came on show and took the pane's own id for its own, as
    // a view on show does: the placeholder holds the first form's.
    EXPECT_EQ(frame->SectionPane()->CurrentView(), frame->SectionViews()[3]);
    EXPECT_EQ(frame->SectionViews()[3]->objectName(), frame_ids::WindowName(frame_ids::kPlaceholder));
    EXPECT_EQ(frame->SectionPane()->Placeholder()->objectName(), QStringLiteral("id32007"));
    EXPECT_EQ(frame->SectionViews()[0]->objectName(), QStringLiteral("id32010"));
    EXPECT_EQ(frame->SectionViews()[2]->objectName(), QStringLiteral("id32008"));
    EXPECT_EQ(frame->SectionViews()[0]->windowTitle(), QStringLiteral("Grid"));
}

TEST_F(SectionViewsTest, AFanGetsItsPlenumAtTheEnd)
{
    Add(25, 65000);
    Add(26, 65000);
    Add(21, 65001); // in the middle
    EXPECT_EQ(Types(), (std::vector<int>{25, 21, 26, 24}));
    EXPECT_EQ(ViewTypes(), Types());
    // The fan's form is on show, not the plenum's the frame added after it.
    EXPECT_EQ(frame->SectionPane()->CurrentView(), frame->SectionViews()[1]);
}

TEST_F(SectionViewsTest, SectionListCommands)
{
    frame->OnSectionListCommand(31034);
    frame->OnSectionListCommand(31014); // rotary filters: never
    frame->OnSectionListCommand(31099); // not in the list
    EXPECT_EQ(Types(), (std::vector<int>{25}));
    doc->GetOffer()->ESECUZIONE = 3;
    frame->OnSectionListCommand(31005);
    frame->OnSectionListCommand(31009);
    EXPECT_EQ(Types(), (std::vector<int>{25}));
    doc->GetOffer()->ESECUZIONE = 1;
    frame->OnSectionListCommand(31009);
    frame->OnSectionListCommand(31015);
    EXPECT_EQ(Types(), (std::vector<int>{25, 9, 21, 24}));
    // The menu action runs the same command.
    frame->Action(31035)->trigger();
    EXPECT_EQ(Types().back(), 26);
}

TEST_F(SectionViewsTest, HostAndFormPerType)
{
    // The generic form: CMyTabFormView with CBaseGrid first, labelled with the type name.
    Add(25, 65000);
    auto *host = dynamic_cast<CMyTabFormView *>(frame->SectionViews()[0]);
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->count(), 1);
    EXPECT_NE(dynamic_cast<CBaseGrid *>(host->widget(0)), nullptr);
    EXPECT_EQ(host->tabText(0), QStringLiteral("T10420"));
    CBaseSect *junction = doc->GetOffer()->GetSection(0);
    EXPECT_EQ(junction->m_pHostView, dynamic_cast<ISectionHostView *>(host));
    // A registered first tab is used; types 3 and 4 are labelled 10220 / 10230.
    int built = 0;
    section_forms::RegisterFirstTab(3, [&built](QWidget *parent, CZolvaDoc *d) -> QWidget * {
        ++built;
        return new CBaseGrid(d, parent);
    });
    Add(3, 65000);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(frame->SectionViews()[1]->tabText(0), QStringLiteral("T10220"));
    // Types outside the table get no view and no message.
    for (int type : {27, 28, 30, 34, 36, 0}) {
        zolva::test::TestSection outside(type);
        EXPECT_FALSE(frame->CreateSectionView(type, &outside, -1)) << type;
    }
    EXPECT_EQ(frame->SectionViewCount(), 2);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(SectionViewsTest, FailureTexts)
{
    section_forms::RegisterFirstTab(20, [](QWidget *, CZolvaDoc *) -> QWidget * { return nullptr; });
    Add(20, 65000);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("Unable to create tabview : ")));
    EXPECT_EQ(frame->SectionViewCount(), 0);
    boxes.clear();
    section_forms::RegisterHost(22, [](QWidget *, CZolvaDoc *) -> CTabFormView * { return nullptr; });
    ASSERT_TRUE(frame->CreateSectionView(22, nullptr, -1) == false);
    CBaseSect *section = zolva::test::AddTestSection<CBaseSect>(*doc->GetOffer(), 16);
    EXPECT_FALSE(frame->CreateSectionView(22, section, -1));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Unable to create window")});
    // A section the offer cannot make.
    boxes.clear();
    Add(99, 65000);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Impossibile aggiungere nuova sezione")});
}

TEST_F(SectionViewsTest, ShowAndCloseSectionViews)
{
    Add(25, 65000);
    Add(26, 65000);
    frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, 1, 0);
    EXPECT_EQ(frame->SectionPane()->CurrentView(), frame->SectionViews()[1]);
    frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, 1000, 0);
    EXPECT_EQ(frame->SectionPane()->CurrentView(), frame->SectionPane()->Placeholder());
    const std::size_t views = doc->Views().size();
    frame->send(Window::MainFrame, UM_CLOSE_SECTION_VIEWS, 0, 0);
    EXPECT_EQ(frame->SectionViewCount(), 0);
    EXPECT_LT(doc->Views().size(), views);
    // No form of a closed view is left among the document's views: a hint
    // after the close reaches only living views.
    for (IDocView *view : doc->Views())
        EXPECT_EQ(dynamic_cast<CBaseGrid *>(view), nullptr);
    doc->UpdateAllViews(nullptr, HINT_APPLY_GRIDS);
}

TEST_F(SectionViewsTest, FanHintWithoutSplit)
{
    struct Recorder : IDocView {
        std::vector<int> hints;
        void OnUpdate(IDocView *, int hint, CHintObj *) override { hints.push_back(hint); }
    } recorder;
    doc->AddView(&recorder);
    const bool ready = AppState().m_bViewsReady;
    AppState().m_bViewsReady = true;
    doc->NotifyFanViews(1, 0, 0); // the second line without a split
    EXPECT_TRUE(recorder.hints.empty());
    doc->NotifyFanViews(0, 0, 0);
    doc->GetOffer()->PosRipresa = 1;
    doc->NotifyFanViews(1, 0, 1);
    EXPECT_EQ(recorder.hints, (std::vector<int>{HINT_FAN_AIR_CHANGED, HINT_FAN_AIR_CHANGED}));
    AppState().m_bViewsReady = false;
    doc->NotifyFanViews(0, 0, 0);
    EXPECT_EQ(recorder.hints.size(), 2u);
    AppState().m_bViewsReady = ready;
    doc->RemoveView(&recorder);
}

TEST_F(SectionViewsTest, BillOfMaterialsViewOnFirstUse)
{
    // Not registered: the message, no view.
    frame->OnViewDistBase();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Unable to create distbaseview")});
    EXPECT_EQ(frame->DistBaseView(), nullptr);
    boxes.clear();
    int built = 0;
    section_forms::RegisterPane(1002, [&built](QWidget *parent, CZolvaDoc *) {
        ++built;
        return new QWidget(parent);
    });
    Add(25, 65000);
    frame->OnViewDistBase();
    frame->OnViewDistBase();
    EXPECT_EQ(built, 1);
    ASSERT_NE(frame->DistBaseView(), nullptr);
    EXPECT_EQ(frame->DistBaseView()->windowTitle(), QStringLiteral("DistBase"));
    EXPECT_EQ(frame->SectionPane()->CurrentView(), frame->DistBaseView());
    EXPECT_TRUE(boxes.texts().isEmpty());
}
