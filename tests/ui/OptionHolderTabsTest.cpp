// The option holders' tabs of a section on the demo catalogue: a cell
// filter's controls tab with the rules of its kind, a fan's lock on the
// return line, and the advanced tab's custom length (shown by level and
// kind, a letter alone, a length above the unit's maximum).

#include "pricing/FormulaVariables.h"
#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "ui/TabFormView.h"
#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/Language.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/accessories/OptionHolders.h"
#include "sections/accessories/forms/OptionHolderViews.h"
#include "sections/forms/OtherSectionForms.h"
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
        SetTextLookup([](int id) { return AppLanguage().GetText(id); });
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        RegisterOtherSectionForms();
        saved = CatalogueBlocks().m_dMoltPelva;
    }
    void TearDown() override
    {
        CatalogueBlocks().m_dMoltPelva = saved;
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
    EXPECT_EQ(zolva::pricing::FormulaVariable(*filter, QStringLiteral("ACCREG322"), 0.0), 1038.0);

    // Level 11 and a kind with the option: the custom length is offered.
    advanced->OnActivated();
    EXPECT_FALSE(advanced->m_pUseLength->isHidden());
    const int calculated = filter->GetLength();
    ASSERT_GT(calculated, 0);
    QTest::mouseClick(advanced->m_pUseLength, Qt::LeftButton);
    EXPECT_EQ(filter->m_nFixedLength, calculated);
    // Typed and left: taken.
    const auto type = [&](const char *text) {
        advanced->m_pCustomLength->clear();
        QTest::keyClicks(advanced->m_pCustomLength, QString::fromLatin1(text));
        emit advanced->m_pCustomLength->editingFinished();
    };
    type("1500");
    EXPECT_EQ(filter->m_nFixedLength, 1500);
    EXPECT_EQ(filter->GetLength(), 1500);
    // A letter, or no length at all, is refused with its message: the length stays.
    for (const char *refused : {"x", "-200", "0"}) {
        zolva::platform::MessageRecorder boxes;
        type(refused);
        EXPECT_EQ(filter->m_nFixedLength, 1500) << refused;
        EXPECT_EQ(advanced->m_pCustomLength->text(), QStringLiteral("1500")) << refused;
        EXPECT_EQ(boxes.texts().size(), 1) << refused;
    }
    // Above the unit's maximum: the maximum.
    CatalogueBlocks().m_dMoltPelva[23] = 5000;
    CatalogueBlocks().m_dMoltPelva[24] = CatalogueBlocks().m_dMoltPelva[25] = 3000;
    type("4200");
    EXPECT_EQ(filter->m_nFixedLength, 3000);
    EXPECT_EQ(advanced->m_pCustomLength->text(), QStringLiteral("3000"));
    QTest::mouseClick(advanced->m_pUseLength, Qt::LeftButton);
    EXPECT_EQ(filter->m_nFixedLength, -1);

    const QImage shot = frame.grab().toImage();
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/controls-tab.png"));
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

// The rules of a kind as the controls tab applies them: a condition of 0
// skips a rule that applies with an empty one, a locking rule sets and
// locks, an unlocking one sets and frees, a rule without its value is
// skipped.
TEST_F(OptionTabs, TheRulesOfAKindSetLockAndSkip)
{
    CDBCmdBase &machines = ActiveDatabases()->m_dbMacchine;
    ASSERT_TRUE(machines.Execute(QStringLiteral(
        "INSERT INTO [ACCESSORI_PER_SEZIONE_REGOLAZIONE] (IDREG_ACCOPT, IDSEZIONE, VALACCESSORIO, SETACCESSORIO, ORDERACC, "
        "ENABLEACC, CONDACC, DESCR) VALUES "
        "(20, 12, 321, 1036, 1, -1, '=0', 'condition 0'), (21, 12, 324, 1042, 2, -1, '', 'locked'), "
        "(22, 12, 318, -1, 3, -1, '', 'no value'), (23, 12, 326, 1047, 4, 0, '=1', 'free'), "
        "(24, 13, 321, 1036, 1, -1, '', 'no condition')")));
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 2, 5000);
    CMainFrame frame(doc.get());
    frame.show();
    frame.Action(31011)->trigger(); // type 12
    frame.Action(31013)->trigger(); // type 13
    ASSERT_EQ(offer.GetSectionCount(), 2);
    CBaseSect *bags = offer.GetSection(0), *absolute = offer.GetSection(1);
    ASSERT_TRUE(bags->m_nType == 12 && absolute->m_nType == 13);
    auto *first = Page<CAdvRegolazioneView>(frame, bags);
    auto *second = Page<CAdvRegolazioneView>(frame, absolute);
    ASSERT_TRUE(first && second);

    struct Case {
        CAdvRegolazioneView *view;
        CBaseSect *section;
        int accessory;
        const char *value;
        const char *locked;
    } cases[] = {
        {first, bags, 321, "1035", "0"},     // condition 0: its default, free
        {second, absolute, 321, "1036", "1"}, // the same rule without condition
        {first, bags, 324, "1042", "1"},
        {first, bags, 318, "1030", "0"},     // no value: skipped
        {first, bags, 326, "1047", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.accessory);
        EXPECT_EQ(Cell(*c.view, c.accessory, 1), QLatin1String(c.value));
        EXPECT_EQ(Cell(*c.view, c.accessory, 4), QLatin1String(c.locked));
        EXPECT_EQ(c.section->m_pControlsOptions->GetAccessoryValue(c.accessory), QString::fromLatin1(c.value).toInt());
    }
}

// Hint 1095: the run-around coil's pairing sets or locks its pump control,
// a water coil's valve actuator is set, any other kind keeps its grid.
TEST_F(OptionTabs, TheOptionBroadcastReachesOnlyItsKinds)
{
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 2, 5000);
    offer.REGOLAZIONE = 1;
    CMainFrame frame(doc.get());
    frame.show();
    frame.Action(31010)->trigger(); // a cell filter
    frame.Action(31033)->trigger(); // a run-around coil
    frame.Action(31031)->trigger(); // a heating coil
    CBaseSect *filter = nullptr;
    CBatteriaRecuperoSect *runAround = nullptr;
    CBaseSect *heating = nullptr;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect *s = offer.GetSection(i);
        if (s->m_nType == SECT_CELL_FILTER)
            filter = s;
        else if (s->m_nType == SECT_RECOVERY_COIL)
            runAround = dynamic_cast<CBatteriaRecuperoSect *>(s);
        else if (s->m_nType == SECT_HEATING_COIL)
            heating = s;
    }
    ASSERT_TRUE(filter && runAround && heating);
    auto *filterTab = Page<CAdvRegolazioneView>(frame, filter);
    auto *coilTab = Page<CAdvRegolazioneView>(frame, runAround);
    auto *heatingTab = Page<CAdvRegolazioneView>(frame, heating);
    ASSERT_TRUE(filterTab && coilTab && heatingTab);
    const auto column = [&](CAdvRegolazioneView &view, int col) {
        QStringList values;
        for (int accessory : {318, 321, 322, 324, 326})
            values << Cell(view, accessory, col);
        return values;
    };
    const QStringList filterValues = column(*filterTab, 1), filterLocks = column(*filterTab, 4);

    CHintObj pairing(29);
    runAround->TipoRecupero = 1;
    doc->UpdateAllViews(nullptr, HINT_OPTION_CHANGED_2, &pairing);
    EXPECT_EQ(Cell(*coilTab, 324, 4), QStringLiteral("1"));
    runAround->TipoRecupero = 0;
    doc->UpdateAllViews(nullptr, HINT_OPTION_CHANGED_2, &pairing);
    EXPECT_EQ(Cell(*coilTab, 324, 4), QStringLiteral("0"));
    EXPECT_EQ(Cell(*coilTab, 324, 1), QStringLiteral("1042"));
    EXPECT_EQ(runAround->m_pControlsOptions->GetAccessoryValue(324), 1042);

    CHintObj valve(0);
    EXPECT_EQ(Cell(*heatingTab, 326, 1), QStringLiteral("1046"));
    doc->UpdateAllViews(nullptr, HINT_OPTION_CHANGED_2, &valve);
    EXPECT_EQ(Cell(*heatingTab, 326, 1), QStringLiteral("1047"));
    EXPECT_EQ(heating->m_pControlsOptions->GetAccessoryValue(326), 1047);

    EXPECT_EQ(column(*filterTab, 1), filterValues);
    EXPECT_EQ(column(*filterTab, 4), filterLocks);

    // Without controls on the unit the broadcast changes nothing.
    offer.REGOLAZIONE = 0;
    runAround->TipoRecupero = 1;
    doc->UpdateAllViews(nullptr, HINT_OPTION_CHANGED_2, &pairing);
    EXPECT_EQ(Cell(*coilTab, 324, 4), QStringLiteral("0"));
}

// An edition that shows the custom length to its senior users only: level
// 11 sees it, level 10 does not.
TEST_F(OptionTabs, TheEditionsCustomLengthFollowsTheUserLevel)
{
    SetOptionValue(QStringLiteral("SHOWADVOPTION"), 2.0);
    for (const auto &[level, shown] : {std::pair{10u, false}, std::pair{11u, true}}) {
        SCOPED_TRACE(level);
        SetLevels(level, 0);
        CZolvaDoc document;
        zolva::test::SetDemoSize(*document.GetOffer(), 2, 5000);
        CMainFrame frame(&document);
        frame.show();
        frame.Action(31010)->trigger();
        ASSERT_EQ(document.GetOffer()->GetSectionCount(), 1);
        auto *advanced = Page<CAdvancedOptionView>(frame, document.GetOffer()->GetSection(0));
        ASSERT_NE(advanced, nullptr);
        EXPECT_EQ(!advanced->m_pUseLength->isHidden(), shown);
        EXPECT_EQ(!advanced->m_pCustomLength->isHidden(), shown);
        EXPECT_EQ(!advanced->m_pMm->isHidden(), shown);
    }
}
