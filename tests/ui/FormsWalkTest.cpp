// The road of a user through the three-damper box and the custom section
// on the demo catalogue: both added from the section list, the box's three
// tabs captioned and each listing its dampers, the custom form typed in and
// a length above the module limit refused. Pictures of the frame are kept
// beside the build (mixing-box-tabs.png, custom-form.png).

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "ui/TabFormView.h"
#include "db/Language.h"
#include "model/WindowMessages.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/custom/CustomSect.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/custom/forms/CustomView.h"
#include "sections/forms/OtherSectionForms.h"
#include "support/ImageProbe.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

using namespace zolva::platform;
using zolva::test::DemoSections;
using zolva::test::FrameFixture;

namespace {

class FormsWalk : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(demo.open());
        doc = std::make_unique<CZolvaDoc>();
        SetTextLookup([](int id) { return AppLanguage().GetText(id); }); // the demo's English texts
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        RegisterOtherSectionForms();
    }
    void TearDown() override
    {
        section_forms::Clear();
        doc.reset();
        FrameFixture::TearDown();
    }
    CTabFormView *Show(CMainFrame &frame, CBaseSect *section)
    {
        frame.send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(section->GetPosition() - 1), 0);
        QApplication::processEvents();
        QTest::qWait(50);
        const int index = section->GetPosition() - 1;
        return index < int(frame.SectionViews().size()) ? frame.SectionViews()[size_t(index)] : nullptr;
    }
    static int Ink(const QImage &shot, QWidget *frame, QWidget *part, const QRect &local = QRect())
    {
        const QRect inPart = local.isNull() ? part->rect() : local;
        const QRect r(part->mapTo(frame, inPart.topLeft()), inPart.size());
        return zolva::test::countPixels(shot, zolva::test::isInk, r);
    }

    DemoSections demo;
    std::unique_ptr<CZolvaDoc> doc;
};

} // namespace

TEST_F(FormsWalk, ThreeDamperTabsAndACustomSectionTypedIn)
{
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 2, 5000);
    CMainFrame frame(doc.get());
    frame.resize(1400, 900);
    frame.show();
    QApplication::processEvents();
    for (int command : {31039, 32872}) { // three-damper box, custom section
        QAction *action = frame.Action(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }
    ASSERT_EQ(offer.GetSectionCount(), 2);
    auto *box = dynamic_cast<CCamereMiscela *>(offer.GetSection(0));
    auto *custom = dynamic_cast<CCustomSect *>(offer.GetSection(1));
    ASSERT_TRUE(box && custom);

    auto *tabs = dynamic_cast<CCameraMiscelaView *>(Show(frame, box));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    const int captions[3] = {15020, 15015, 15000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs->tabText(i), AppLanguage().GetText(captions[i])) << i;
        EXPECT_FALSE(tabs->tabText(i).isEmpty()) << i;
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        CBaseGridRT *page = tabs->Page(i);
        ASSERT_TRUE(page);
        EXPECT_GT(page->Grid().GetRowCount(), 0) << i;
        EXPECT_TRUE(page->Grid().isVisible()) << i;
    }
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    const QImage shot = frame.grab().toImage();
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/mixing-box-tabs.png"));
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(Ink(shot, &frame, tabs->tabBar(), tabs->tabBar()->tabRect(i)), 60) << i; // icon and caption
    EXPECT_GT(Ink(shot, &frame, tabs->Page(0)->m_pStacked), 20);

    auto *host = Show(frame, custom);
    ASSERT_NE(host, nullptr);
    auto *form = dynamic_cast<CCustomView *>(host->widget(0));
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form->m_pDescription, QStringLiteral("Heat pipe battery"));
    QTest::keyClicks(form->m_pPrice, QStringLiteral("1250"));
    form->m_pLengthEdit->clear();
    QTest::keyClicks(form->m_pLengthEdit, QStringLiteral("4000"));
    // Above the demo's module limit (3500 mm): refused, the length set to 0.
    EXPECT_TRUE(demo.boxes.texts().contains(AppLanguage().GetText(133550)));
    EXPECT_EQ(custom->GetCustomLength(), 0);
    EXPECT_EQ(form->m_pLengthEdit->text(), QStringLiteral("0"));
    form->m_pLengthEdit->clear();
    QTest::keyClicks(form->m_pLengthEdit, QStringLiteral("1200"));
    EXPECT_EQ(custom->GetCustomLength(), 1200);
    form->m_pLines->item(0, 0)->setText(QStringLiteral("Bypass damper"));
    EXPECT_EQ(custom->GetDescription(), QStringLiteral("Heat pipe battery"));
    EXPECT_EQ(custom->m_strAccessories[1], QStringLiteral("Bypass damper"));
    QApplication::processEvents();
    const QImage second = frame.grab().toImage();
    second.save(QStringLiteral(ZOLVA_BINARY_DIR "/custom-form.png"));
    for (QWidget *part : {static_cast<QWidget *>(form->m_pDescription), static_cast<QWidget *>(form->m_pLengthEdit),
                          static_cast<QWidget *>(form->m_pLines)})
        EXPECT_GT(Ink(second, &frame, part), 20) << part->objectName().toStdString();
}
