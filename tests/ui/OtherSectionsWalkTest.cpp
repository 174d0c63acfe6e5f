// The road of a user through the steam humidifier and the silencer on the
// demo catalogue: both added from the section list, the humidifier's kind
// chosen in its grid, flow and inlet air typed and Select pressed, then a
// flow that oversaturates the air; the silencer's form with its eight
// bands. A picture of the frame is kept beside the build (steam-walk.png).

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "ui/TabFormView.h"
#include "db/Language.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "sections/silencers/Silenziatore.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/humidifiers/forms/UmidifVaporeView.h"
#include "support/ImageProbe.h"
#include "support/WindowMessages.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace zolva::platform;
using zolva::test::DemoSections;
using zolva::test::FrameFixture;

namespace {

std::unique_ptr<CBaseSect> CreateKind(int type)
{
    if (type == SECT_STEAM_HUMIDIFIER)
        return std::make_unique<CUmidifVapore>();
    if (type == SECT_SILENCER)
        return std::make_unique<CSilenziatore>();
    return zolva::test::CreateBoxOrFilter(type);
}

class OtherSectionsWalk : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(demo.open());
        for (int type : {SECT_STEAM_HUMIDIFIER, SECT_SILENCER})
            SetSectionCreator(type, &CreateKind);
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
    // The form page of the section shown in the section pane.
    template <typename View>
    View *ShownPage(CMainFrame &frame, CBaseSect *section)
    {
        frame.send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(section->GetPosition() - 1), 0);
        doc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
        QApplication::processEvents();
        QTest::qWait(50);
        for (CTabFormView *tabs : frame.SectionViews())
            if (auto *page = tabs ? dynamic_cast<View *>(tabs->widget(0)) : nullptr; page && page->isVisible())
                return page;
        return nullptr;
    }
    static void Pick(CBaseGrid &view, int accessory, int value)
    {
        const int row = view.Grid().RowOfAccessory(accessory);
        ASSERT_GT(row, 0) << accessory;
        view.Grid().SetValueRowCol(row, 1, QString::number(value));
        view.Grid().ApplyRow(row, false, true);
        view.OnGridValueChanged(quintptr(row), 1);
    }

    DemoSections demo;
    std::unique_ptr<CZolvaDoc> doc;
};

} // namespace

TEST_F(OtherSectionsWalk, SteamHumidifierSelectsAndSilencerShowsItsBands)
{
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 2, 5000);
    CMainFrame frame(doc.get());
    frame.resize(1400, 900);
    frame.show();
    QApplication::processEvents();
    for (int command : {31007, 31020}) { // steam humidifier, silencer
        QAction *action = frame.Action(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }
    ASSERT_EQ(offer.GetSectionCount(), 2);
    auto *steam = dynamic_cast<CUmidifVapore *>(offer.GetSection(0));
    auto *silencer = dynamic_cast<CSilenziatore *>(offer.GetSection(1));
    ASSERT_TRUE(steam && silencer);
    offer.RecalculateAllSections();

    auto *page = ShownPage<CUmidifVaporeView>(frame, steam);
    ASSERT_NE(page, nullptr);
    Pick(*page, 78, 210);
    EXPECT_FALSE(page->m_pFlow->isHidden());
    page->m_pFlow->setText(QStringLiteral("30"));
    page->m_pTgIn->setText(QStringLiteral("20"));
    page->m_pUmIn->setText(QStringLiteral("50"));
    QTest::mouseClick(page->m_pSelect, Qt::LeftButton);
    QApplication::processEvents();
    // 30 kg/h into 5000 m³/h of air at 1.2 kg/m³: 5 g/kg.
    EXPECT_EQ(page->m_pDeltaX->text(), QStringLiteral("5"));
    EXPECT_TRUE(steam->m_bSelectionValid);
    EXPECT_TRUE(steam->IsCalculated());
    EXPECT_GT(steam->GetLength(), 0);
    EXPECT_DOUBLE_EQ(steam->m_dSteamFlow, 30.0);
    const QImage shot = frame.grab().toImage();
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/steam-walk.png"));
    for (QWidget *part : {static_cast<QWidget *>(page->m_pFlow), static_cast<QWidget *>(page->m_pDeltaX),
                          static_cast<QWidget *>(page->m_pSelect)}) {
        const QRect r(part->mapTo(&frame, QPoint(0, 0)), part->size());
        EXPECT_GT(zolva::test::countPixels(shot, zolva::test::isInk, r), 20);
    }
    // Air that the flow would oversaturate: the warning, nothing selected.
    page->m_pUmIn->setText(QStringLiteral("95"));
    QTest::mouseClick(page->m_pSelect, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(page->TitleLabel()->text(), LookupText(30163));
    EXPECT_FALSE(steam->m_bSelectionValid);

    // The silencer's form shows the bands of its model and class.
    auto *bands = ShownPage<CSilenziatoreView>(frame, silencer);
    ASSERT_NE(bands, nullptr);
    const std::array<int, 8> &row = CSilenziatore::AttenuationRow(silencer->RowIndex());
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_GT(row[i], 0) << i;
        EXPECT_EQ(bands->m_pBands[i]->text(), QString::number(row[i])) << i;
    }
    const QImage second = frame.grab().toImage();
    second.save(QStringLiteral(ZOLVA_BINARY_DIR "/silencer-walk.png"));
    const QRect first(bands->m_pBands[0]->mapTo(&frame, QPoint(0, 0)), bands->m_pBands[0]->size());
    EXPECT_GT(zolva::test::countPixels(second, zolva::test::isInk, first), 20);
}
