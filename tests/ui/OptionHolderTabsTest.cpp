// The option holders' tabs of a section on the demo catalogue: a cell
// filter's controls tab with the rules of its kind, a fan's lock on the
// return line, and the advanced tab's custom length (shown by level and
// kind, a letter alone, a length above the unit's maximum).

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "app/forms/TabFormView.h"
#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/SectionFactory.h"
#include "sections/other/OptionHolders.h"
#include "sections/other/forms/OptionHolderViews.h"
#include "sections/other/forms/OtherSectionForms.h"
#include "sections/fans/VentMandata.h"
#include "support/ImageProbe.h"
#include "ui/DocView.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <set>

using zolva::test::DemoSections;
using zolva::test::FrameFixture;

namespace {

class OptionTabs : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(demo.open());
        for (int type = SECT_MIXING_BOX_1; type <= SECT_ROTARY_FILTER; ++type)
            SetSectionCreator(type, &zolva::test::CreateBoxOrFilter);
        SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
        SetOptionValue(QStringLiteral("SHOWADVOPTION"), 1.0);
        SetLevels(11, 0);
        doc = std::make_unique<CZolvaDoc>();
        SetTextLookup([](int id) { return g_Language.GetText(id); });
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        RegisterOtherSectionForms();
        saved = g_dMoltPelva;
    }
    void TearDown() override
    {
        g_dMoltPelva = saved;
        g_mapOptionValues.remove(QStringLiteral("SHOWADVOPTION"));
        section_forms::Clear();
        doc.reset();
        FrameFixture::TearDown();
    }
    template <typename View>
    View *Page(CMainFrame &frame, const CBaseSect *section)
    {
        for (CTabFormView *tabs : frame.SectionViews())
            for (int i = 0; tabs && i < tabs->count(); ++i)
                if (auto *page = dynamic_cast<View *>(tabs->widget(i)); page && page->GetSection() == section)
                    return page;
        return nullptr;
    }
    static QString Cell(CBaseGrid &view, int accessory, int column)
    {
        const int row = view.Grid().RowOfAccessory(accessory);
        return row > 0 ? view.Grid().GetValueRowCol(row, column) : QStringLiteral("(no row)");
    }

    DemoSections demo;
    std::unique_ptr<CZolvaDoc> doc;
    std::array<double, 33> saved{};
};

} // namespace

TEST_F(OptionTabs, CellFilterTakesTheRulesOfItsKindAndACustomLength)
{
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 2, 5000);
    CMainFrame frame(doc.get());
    frame.resize(1400, 900);
    frame.show();
    QApplication::processEvents();
    frame.Action(31010)->trigger(); // a cell filter
    ASSERT_EQ(offer.GetSectionCount(), 1);
    CBaseSect *filter = offer.GetSection(0);
    offer.RecalculateAllSections();

    auto *controls = Page<CAdvRegolazioneView>(frame, filter);
    auto *advanced = Page<CAdvancedOptionView>(frame, filter);
    ASSERT_TRUE(controls && advanced);
    ASSERT_NE(filter->m_pControlsOptions, nullptr);
    CBaseSect &holder = *filter->m_pControlsOptions;
    // The pressure switch set and locked, the probe set and free, the fan
    // control untouched (its condition is 0).
    EXPECT_EQ(Cell(*controls, 322, 1), QStringLiteral("1038"));
    EXPECT_EQ(Cell(*controls, 322, 4), QStringLiteral("1")); // the grid's locked flag
    EXPECT_EQ(holder.GetAccessoryValue(322), 1038);
    EXPECT_EQ(Cell(*controls, 318, 1), QStringLiteral("1031"));
    EXPECT_EQ(Cell(*controls, 318, 4), QStringLiteral("0"));
    EXPECT_EQ(holder.GetAccessoryValue(318), 1031);
    EXPECT_EQ(Cell(*controls, 321, 1), QStringLiteral("1035"));
    EXPECT_EQ(filter->GetFormulaVariable(QStringLiteral("ACCREG322"), 0.0), 1038.0);

    // Level 11 and a kind with the option: the custom length is offered.
    advanced->OnActivated();
    EXPECT_FALSE(advanced->m_pUseLength->isHidden());
    const int calculated = filter->GetLength();
    ASSERT_GT(calculated, 0);
    QTest::mouseClick(advanced->m_pUseLength, Qt::LeftButton);
    EXPECT_EQ(filter->m_nFixedLength, calculated);
    advanced->m_pCustomLength->clear();
    QTest::keyClicks(advanced->m_pCustomLength, QStringLiteral("1500"));
    EXPECT_EQ(filter->m_nFixedLength, 1500);
    EXPECT_EQ(filter->GetLength(), 1500);
    // A letter typed alone leaves it.
    advanced->m_pCustomLength->clear();
    QTest::keyClicks(advanced->m_pCustomLength, QStringLiteral("x"));
    EXPECT_EQ(filter->m_nFixedLength, 1500);
    // Above the unit's maximum: the maximum.
    g_dMoltPelva[23] = 5000;
    g_dMoltPelva[24] = g_dMoltPelva[25] = 3000;
    advanced->m_pCustomLength->clear();
    QTest::keyClicks(advanced->m_pCustomLength, QStringLiteral("4200"));
    EXPECT_EQ(filter->m_nFixedLength, 3000);
    EXPECT_EQ(advanced->m_pCustomLength->text(), QStringLiteral("3000"));
    QTest::mouseClick(advanced->m_pUseLength, Qt::LeftButton);
    EXPECT_EQ(filter->m_nFixedLength, -1);

    const QImage shot = frame.grab().toImage();
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/controls-tab.png"));
}

TEST_F(OptionTabs, LevelTenHidesTheCustomLength)
{
    SetLevels(10, 0);
    SetOptionValue(QStringLiteral("SHOWADVOPTION"), 2.0);
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 2, 5000);
    CMainFrame frame(doc.get());
    frame.show();
    frame.Action(31010)->trigger();
    ASSERT_EQ(offer.GetSectionCount(), 1);
    auto *advanced = Page<CAdvancedOptionView>(frame, offer.GetSection(0));
    ASSERT_NE(advanced, nullptr);
    EXPECT_TRUE(advanced->m_pUseLength->isHidden());
    EXPECT_TRUE(advanced->m_pCustomLength->isHidden());
}

TEST_F(OptionTabs, AFanOnTheReturnLineHasItsControlLocked)
{
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 2, 5000);
    CMainFrame frame(doc.get());
    frame.show();
    frame.Action(31015)->trigger(); // a fan (and its plenum)
    CVentMandata *fan = nullptr;
    for (int i = 0; i < offer.GetSectionCount() && !fan; ++i)
        fan = dynamic_cast<CVentMandata *>(offer.GetSection(i));
    ASSERT_NE(fan, nullptr);
    auto *controls = Page<CAdvRegolazioneView>(frame, fan);
    ASSERT_NE(controls, nullptr);
    fan->m_bReturnFan = 1;
    CHintObj three(3);
    controls->OnHintObject(&three);
    EXPECT_EQ(Cell(*controls, 321, 4), QStringLiteral("1")); // locked
    fan->m_bReturnFan = 0;
    controls->OnHintObject(&three);
    EXPECT_EQ(Cell(*controls, 321, 4), QStringLiteral("0")); // free
    EXPECT_EQ(Cell(*controls, 321, 1), QStringLiteral("1036"));
    EXPECT_EQ(fan->m_pControlsOptions->GetAccessoryValue(321), 1036);
}

TEST_F(OptionTabs, TheAdvancedTabOnlyWhereTheKindHasTheCustomLengthOrTheEditionShowsIt)
{
    SetOptionValue(QStringLiteral("SHOWADVOPTION"), 2.0);
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 2, 5000);
    offer.ESECUZIONE = 1;
    CMainFrame frame(doc.get());
    frame.resize(1400, 900);
    frame.show();
    QApplication::processEvents();
    std::set<CBaseSect *> known;
    // The section a command adds.
    const auto added = [&](int command) -> CBaseSect * {
        frame.Action(command)->trigger();
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            if (CBaseSect *s = offer.GetSection(i); s && known.insert(s).second)
                return s;
        return nullptr;
    };
    CBaseSect *box = added(31019);   // a two-damper box: no custom length of its kind
    CBaseSect *cells = added(31010);  // its kind has one
    ASSERT_TRUE(box && cells) << offer.GetSectionCount();
    ASSERT_EQ(box->m_nType, SECT_MIXING_BOX_2);
    EXPECT_EQ(Page<CAdvancedOptionView>(frame, box), nullptr);
    EXPECT_NE(Page<CAdvRegolazioneView>(frame, box), nullptr);
    EXPECT_NE(Page<CAdvancedOptionView>(frame, cells), nullptr);
    // An edition that shows it always gives it to every kind.
    SetOptionValue(QStringLiteral("SHOWADVOPTION"), 1.0);
    CBaseSect *second = added(31019);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(Page<CAdvancedOptionView>(frame, second), nullptr);
}
