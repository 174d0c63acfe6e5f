// The plenum form and the custom section form, offscreen: the plenum's
// rules against its kind, the filter after it and the fan before it; the
// custom form's length rule and limit, its keystrokes, Enter, the copy and
// paste of the twelve lines and its Reset, as tables of cases.

#include "FrameFixture.h"

#include "db/CachedTables.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "sections/custom/forms/CustomView.h"
#include "sections/plenums/forms/PlenumView.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using zolva::test::FrameFixture;
using zolva::test::TestCatalogue;

namespace {

// Shared base of the plenum and custom form tests: it loads the test catalogue's form rule
// accessories, sets up an offer and fixes the DPI at 96. The static helpers find a grid row by its
// accessory number, then read the value in column 1 and the lock mark in column 4. A row of 0 or
// less counts as not listed.
class FormsFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        catalogue.SetAccessories(TestCatalogue::FormRuleAccessories());
        offer.ESECUZIONE = 1;
        CMainFrame::SetDpiOverride(96);
    }
    void TearDown() override
    {
        // The override is static and would outlast the fixture, so it goes back to 0 for whatever
        // test runs next.
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    // Reads what the grid displays, which the tests compare with the value held by the section. An
    // accessory without a row gives -1.
    static int Shown(CBaseGrid &view, int accessory)
    {
        const int row = view.Grid().RowOfAccessory(accessory);
        return row > 0 ? view.Grid().GetValueRowCol(row, 1).toInt() : -1;
    }
    // An accessory without a row also gives false, so an expected "not locked" alone does not
    // prove that the row is there.
    static bool Locked(CBaseGrid &view, int accessory)
    {
        const int row = view.Grid().RowOfAccessory(accessory);
        return row > 0 && view.Grid().GetValueRowCol(row, 4) == QLatin1String("1");
    }
    // The user picks a value in the accessory's row.
    static void Pick(CBaseGrid &view, int accessory, int value)
    {
        const int row = view.Grid().RowOfAccessory(accessory);
        // A fatal assertion in a helper ends only the helper: the test goes on, and its later
        // expectations run with nothing picked.
        ASSERT_GT(row, 0) << accessory;
        // The cell is written first, then applied, and the view is told last, so that the form's
        // rules run on the new value.
        view.Grid().SetValueRowCol(row, 1, QString::number(value));
        view.Grid().ApplyRow(row, true, true);
        view.OnGridValueChanged(quintptr(row), 1);
    }

    // Members are destroyed in reverse order: the offer goes first, then the catalogue, and the
    // registered test sections last.
    zolva::test::ScopedTestSections sections;
    TestCatalogue catalogue;
    COffer offer;
};

// A unit of the given type codes; the plenum's view opened on the one at `plenumIndex`.
struct PlenumUnit {
    // The order of the members matters: the view is destroyed before the unit whose section it was
    // given.
    std::unique_ptr<COffer> unit = std::make_unique<COffer>();
    CPlenum *plenum = nullptr;
    std::unique_ptr<CPlenumView> view;

    // If the section at the index is not a plenum, the view stays empty; the tests therefore
    // assert on `view` before they use it.
    PlenumUnit(std::initializer_list<int> types, int plenumIndex)
    {
        unit->ESECUZIONE = 1;
        for (int type : types)
            unit->AddSection(type, -1);
        plenum = dynamic_cast<CPlenum *>(unit->GetSection(plenumIndex));
        if (!plenum)
            return;
        view = std::make_unique<CPlenumView>(nullptr);
        // The section is set before the initial update, which fills the grid the tests read.
        view->SetSection(plenum, plenum->m_nType);
        view->OnInitialUpdate();
    }
};

} // namespace

using PlenumForm = FormsFixture;

TEST_F(PlenumForm, BothKindsListThePlenumCatalogue)
{
    for (int type : {SECT_PLENUM, SECT_PLENUM_2}) {
        PlenumUnit u({type}, 0);
        ASSERT_TRUE(u.view) << type;
        EXPECT_GT(u.view->Grid().RowOfAccessory(233), 0) << type;
        EXPECT_GT(u.view->Grid().RowOfAccessory(248), 0) << type;
        // Opening the form must not turn one kind into the other.
        EXPECT_EQ(u.plenum->m_nType, type);
    }
}

TEST_F(PlenumForm, OpeningByKindAndTheFilterAfterIt)
{
    // One row of the table: `pick` goes into accessory 233 and `expected` is what must be there
    // once the rules have run. A `filterAccessory` of 0 means that no other section is given a
    // value. For example {16, 11} with 266 at 847 turns a pick of 703 into 706, while 846 lets 703
    // stand.
    struct Case {
        std::vector<int> types; // the plenum first
        int filterAccessory, filterValue;
        int pick, expected;
    };
    const Case cases[] = {
        // The fan's plenum has one opening.
        {{24}, 0, 0, 703, 700},
        {{24}, 0, 0, 706, 700},
        {{24}, 0, 0, 700, 700},
        // A free plenum never takes the fan's one.
        {{16}, 0, 0, 700, 717},
        {{16}, 0, 0, 703, 703},
        // Before a filter: kept only for the filter's matching value.
        {{16, 11}, 266, 846, 703, 703},
        {{16, 11}, 266, 847, 703, 706},
        {{16, 12}, 267, 848, 703, 703},
        {{16, 12}, 267, 849, 703, 706},
        {{16, 13}, 268, 850, 703, 703},
        {{16, 13}, 268, 851, 703, 706},
        {{16, 9}, 269, 852, 703, 703},
        {{16, 9}, 269, 853, 703, 706},
        {{16, 11}, 266, 847, 717, 717},
        {{16, 11}, 266, 847, 706, 706},
        // A junction between them is looked past.
        {{16, 25, 11}, 266, 847, 703, 706},
        {{16, 25, 11}, 266, 846, 703, 703},
        // Other sections leave it.
        {{16, 21}, 0, 0, 703, 703},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.types.size() << " sections, next " << (c.types.size() > 1 ? c.types.back() : 0)
                                        << " " << c.filterValue << ", pick " << c.pick);
        // A new unit for each row, so no opening or filter value carries over. The view, declared
        // later, is destroyed before it.
        COffer unit;
        unit.ESECUZIONE = 1;
        for (int type : c.types)
            unit.AddSection(type, -1);
        if (c.filterAccessory)
            unit.GetSection(-1)->SetAccessoryValue(c.filterAccessory, c.filterValue);
        // Index -1 above means the last section, which is where each row with a filter value has
        // its filter; the plenum is at index 0.
        auto *plenum = dynamic_cast<CPlenum *>(unit.GetSection(0));
        ASSERT_TRUE(plenum);
        CPlenumView view(nullptr);
        view.SetSection(plenum, plenum->m_nType);
        view.OnInitialUpdate();
        Pick(view, 233, c.pick);
        EXPECT_EQ(plenum->GetAccessoryValue(233), c.expected);
        // A corrected value has to reach both the section and the displayed cell; either one alone
        // would leave the form and the unit in disagreement.
        EXPECT_EQ(Shown(view, 233), c.expected);
    }
}

TEST_F(PlenumForm, OpeningsWithAFrameLockTheirFittingsAtTheDefaults)
{
    PlenumUnit u({SECT_PLENUM}, 0);
    ASSERT_TRUE(u.view);
    CPlenumView &view = *u.view;
    struct Step {
        int pick;
        bool locked;
        std::vector<std::pair<int, int>> values; // 162, 161, 248
    };
    // The steps run on one view and build on each other. 701 locks the three fittings at 418, 415
    // and 737; 419, 416 and 738 are then written before 703 unlocks them and must survive; 702 has
    // to bring the first three back, which shows that a lock resets the values and doesn't merely
    // freeze them.
    const Step steps[] = {
        {701, true, {{162, 418}, {161, 415}, {248, 737}}},
        {703, false, {{162, 419}, {161, 416}, {248, 738}}}, // unlocked, the values left as chosen below
        {702, true, {{162, 418}, {161, 415}, {248, 737}}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.pick);
        if (!s.locked)
            for (const auto &[accessory, value] : s.values)
                view.Grid().SetAccessoryValue(accessory, value); // chosen while locked: the unlock keeps them
        // The pick comes after the values are written, so its rule is the last thing to touch
        // them.
        Pick(view, 233, s.pick);
        for (const auto &[accessory, value] : s.values) {
            EXPECT_EQ(Locked(view, accessory), s.locked) << accessory;
            EXPECT_EQ(u.plenum->GetAccessoryValue(accessory), value) << accessory;
        }
    }
}

TEST_F(PlenumForm, VerticalOutletsNeedTheFanBeforeIt)
{
    struct Case {
        std::vector<int> types;
        int plenumIndex;
        int fan52; // on every fan of the unit
        int choose228, expected;
    };
    // P is the plenum's position counted from 1, that is `plenumIndex` + 1. In the first row index
    // 2 gives P = 3, so P-3 is index 0, the fan. With its accessory 52 at 149 the picked 685
    // stays; at 148 it falls back to 684. 686 works the other way round and needs 148.
    const Case cases[] = {
        // Index P-3 is the fan.
        {{21, 26, 16}, 2, 149, 685, 685},
        {{21, 26, 16}, 2, 148, 685, 684},
        {{26, 26, 16}, 2, 149, 685, 684},
        {{21, 26, 16}, 2, 148, 686, 686},
        {{21, 26, 16}, 2, 149, 686, 684},
        // A junction or a fan's plenum at P-3: the section before it counts.
        {{21, 25, 26, 16}, 3, 148, 686, 686},
        {{21, 24, 26, 16}, 3, 148, 686, 686},
        {{26, 25, 26, 16}, 3, 148, 686, 684},
        // Position 2: P-3 is -1, the unit's last section.
        {{26, 16, 21}, 1, 149, 685, 685},
        {{26, 16, 26}, 1, 149, 685, 684},
        // Position 1: P-3 is -2, the first section (the plenum itself); for a
        // fan's plenum P-4 then gives no section.
        {{24, 21}, 0, 148, 686, 684},
        {{16, 21}, 0, 149, 685, 684},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "plenum at " << c.plenumIndex + 1 << " of " << c.types.size() << ", 52=" << c.fan52
                                        << ", 228=" << c.choose228);
        COffer unit;
        unit.ESECUZIONE = 1;
        // The fans get their value before the view opens, so the rule finds it at the first pick.
        // In a unit without a fan `fan52` has no effect.
        for (int type : c.types)
            if (CBaseSect *s = unit.AddSection(type, -1); s && type == SECT_FAN)
                s->SetAccessoryValue(52, c.fan52);
        auto *plenum = dynamic_cast<CPlenum *>(unit.GetSection(c.plenumIndex));
        ASSERT_TRUE(plenum);
        CPlenumView view(nullptr);
        view.SetSection(plenum, plenum->m_nType);
        view.OnInitialUpdate();
        Pick(view, 228, c.choose228);
        EXPECT_EQ(plenum->GetAccessoryValue(228), c.expected);
    }
}

TEST_F(PlenumForm, HintsRunTheRules)
{
    // Another view's change (a sender) or hint 4 repairs a free plenum
    // whose filter changed under it.
    struct Case {
        int hint;
        bool fromView;
        int expected;
    };
    // 706 means that the rules ran and 703 that they did not. The last row is the control: the
    // same hint that works from another view does nothing without a sender.
    const Case cases[] = {
        {HINT_VIEWS_RELOAD, false, 706},
        {HINT_FILTER_DOOR_CHANGED, true, 706},
        {1055, true, 706},
        {HINT_SECTIONS_MOVED, true, 706}, // any hint of another view
        {HINT_SECTIONS_MOVED, false, 703},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hint << (c.fromView ? " from a view" : ""));
        PlenumUnit u({SECT_PLENUM, SECT_BAG_FILTER}, 0);
        ASSERT_TRUE(u.view);
        u.unit->GetSection(1)->SetAccessoryValue(266, 846);
        Pick(*u.view, 233, 703);
        // The starting point must hold, or a later 706 could come from the pick and not from the
        // hint.
        ASSERT_EQ(u.plenum->GetAccessoryValue(233), 703);
        // The filter is changed directly on its section, without telling the plenum's view, so 703
        // is now out of date until a hint arrives.
        u.unit->GetSection(1)->SetAccessoryValue(266, 847);
        // Serves only as a sender different from the view under test; it is given no section and
        // is never initialised.
        CPlenumView other(nullptr);
        u.view->OnUpdate(c.fromView ? &other : nullptr, c.hint, nullptr);
        EXPECT_EQ(u.plenum->GetAccessoryValue(233), c.expected);
    }
}

TEST_F(PlenumForm, ARuleClearsTheUnitPrices)
{
    PlenumUnit u({SECT_PLENUM}, 0);
    ASSERT_TRUE(u.view);
    u.unit->PrezzoMacchina = 1234.0;
    // A free plenum with no filter after it keeps 703 as picked, so the price must go even when
    // the rule has nothing to correct.
    Pick(*u.view, 233, 703);
    EXPECT_EQ(u.unit->PrezzoMacchina, 0.0);
}

// ---- the custom section -------------------------------------------------------------

namespace {

// Adds a custom section to the offer and takes over the catalogue's module multipliers. These are
// reached through a global accessor, so each test works on a copy saved in SetUp and put back in
// TearDown.
class CustomForm : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        // Saved before the fill and before the assertion below: TearDown runs even when SetUp
        // fails, and it writes this copy back.
        m_savedMultipliers = CatalogueBlocks().m_dMoltPelva;
        CatalogueBlocks().m_dMoltPelva.fill(0.0); // no module limit unless a test sets one
        custom = dynamic_cast<CCustomSect *>(offer.AddSection(SECT_CUSTOM, -1));
        ASSERT_TRUE(custom);
    }
    void TearDown() override
    {
        CatalogueBlocks().m_dMoltPelva = m_savedMultipliers;
        FormsFixture::TearDown();
    }
    // Each call makes a new view on the same section, so a value set on the section beforehand is
    // in the form when it opens, and lengths stored by an earlier view are still there. The caller
    // owns the view.
    std::unique_ptr<CCustomView> Open()
    {
        auto view = std::make_unique<CCustomView>(nullptr);
        view->SetSection(custom, SECT_CUSTOM);
        view->OnInitialUpdate();
        return view;
    }
    // Enters the text one key at a time, so the form sees every prefix: "2001" passes through 2,
    // 20 and 200. Key clicks alone do not emit editingFinished.
    static void Type(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    CCustomSect *custom = nullptr;
    std::array<double, 33> m_savedMultipliers{};
};

} // namespace

TEST_F(CustomForm, ShortSectionsLockTheirTwoFittings)
{
    auto view = Open();
    struct Step {
        int length;
        bool locked;
        int v298, v299;
    };
    // Chosen while free, the values stay when the length frees them again.
    view->Grid().SetAccessoryValue(298, 942);
    view->Grid().SetAccessoryValue(299, 944);
    // 200 still locks and 201 is free. The last step returns to 201 but expects 941 and 943: the
    // lock has replaced the chosen values and unlocking does not restore them.
    for (const Step s : {Step{201, false, 942, 944}, Step{200, true, 941, 943}, Step{150, true, 941, 943},
                         Step{201, false, 941, 943}}) {
        SCOPED_TRACE(s.length);
        Type(view->m_pLengthEdit, QString::number(s.length));
        // The length rule has to wait for this signal. Typing 201 passes through 2 and 20; if the
        // rule ran on those, it would lock the fittings and the first step would lose 942 and 944.
        emit view->m_pLengthEdit->editingFinished(); // focus leaves the edit
        EXPECT_EQ(custom->GetCustomLength(), s.length);
        EXPECT_EQ(Locked(*view, 298), s.locked);
        EXPECT_EQ(Locked(*view, 299), s.locked);
        EXPECT_EQ(custom->GetAccessoryValue(298), s.v298);
        EXPECT_EQ(custom->GetAccessoryValue(299), s.v299);
    }
    // Hint 4 runs the same rule.
    custom->SetCustomLength(120);
    // The length was set on the section, not typed, and the last step left the fitting unlocked,
    // so only the hint can have locked it.
    view->OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_TRUE(Locked(*view, 298));
}

TEST_F(CustomForm, LengthAboveTheModuleLimitIsRefused)
{
    // The limit: multiplier 25 when multiplier 24 reaches the unit width and
    // the base frame is 1, 26 with another base frame, else 27 (counted from 1).
    CatalogueBlocks().m_dMoltPelva[23] = 1500;
    CatalogueBlocks().m_dMoltPelva[24] = 2000;
    CatalogueBlocks().m_dMoltPelva[25] = 2500;
    CatalogueBlocks().m_dMoltPelva[26] = 3000;
    struct Case {
        int width, baseFrame;
        bool silent;
        int typed, kept;
    };
    // Multiplier 24 is index 23 here, set to 1500. A width of 1500 is reached, so base 1 takes
    // index 24, a limit of 2000: 2000 is kept and 2001 refused. A width of 1501 is not reached,
    // which leads to index 26 and a limit of 3000 even with base 1.
    const Case cases[] = {
        {1500, 1, false, 2000, 2000},
        {1500, 1, false, 2001, 0},
        {1500, 2, false, 2500, 2500},
        {1500, 2, false, 2501, 0},
        {1501, 1, false, 3000, 3000},
        {1501, 1, false, 3001, 0},
        {1501, 1, true, 3001, 0}, // refused without a box
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " base " << c.baseFrame << " typed " << c.typed);
        offer.Base = std::int16_t(c.width);
        offer.Basamento = c.baseFrame;
        offer.m_bQuiet = c.silent ? 1 : 0;
        auto view = Open();
        // Created after the view, so it records only the boxes raised by the typing.
        zolva::platform::MessageRecorder messages;
        Type(view->m_pLengthEdit, QString::number(c.typed));
        // A refused length becomes 0 and does not fall back to the last accepted prefix: for 2001
        // the form had already seen 200, which is within the limit.
        EXPECT_EQ(custom->GetCustomLength(), c.kept);
        const bool refused = c.kept == 0;
        // Exactly one box is expected: the shorter prefixes are all within the limit, so only the
        // last key may raise it.
        EXPECT_EQ(messages.texts(), refused && !c.silent ? QStringList{QStringLiteral("T133550")} : QStringList{});
        if (refused) {
            EXPECT_EQ(view->m_pLengthEdit->text(), QStringLiteral("0"));
        }
    }
    offer.m_bQuiet = 0;
}

TEST_F(CustomForm, EveryKeystrokeClearsThePricesAndStoresTheFields)
{
    auto view = Open();
    struct Field {
        QLineEdit *edit;
        QString typed;
        // Reads the value back from the section as text, so that numbers and strings are compared
        // with the typed text in the same way.
        std::function<QString()> stored;
    };
    const Field fields[] = {
        {view->m_pPrice, QStringLiteral("150.5"), [&] { return QString::number(custom->m_dPrice); }},
        {view->m_pDescription, QStringLiteral("Heat pipe"), [&] { return custom->GetDescription(); }},
        {view->m_pPressureDrop, QStringLiteral("85"), [&] { return QString::number(custom->m_dPressureDrop); }},
        {view->m_pLengthEdit, QStringLiteral("640"), [&] { return QString::number(custom->GetCustomLength()); }},
        {view->m_pWeight, QStringLiteral("42.5"), [&] { return QString::number(custom->m_dWeight); }},
    };
    for (const Field &f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        f.edit->clear();
        for (const QChar ch : f.typed) {
            // Set again before each key, so every single keystroke has to clear the price;
            // clearing it once at the first key would not pass.
            offer.PrezzoMacchina = 999.0;
            QTest::keyClicks(f.edit, QString(ch));
            EXPECT_EQ(offer.PrezzoMacchina, 0.0) << QString(ch).toStdString();
        }
        EXPECT_EQ(f.stored(), f.typed);
    }
    // A line of the text grid edited: stored, and the prices go too.
    offer.PrezzoMacchina = 999.0;
    view->m_pLines->item(2, 0)->setText(QStringLiteral("Bypass damper"));
    EXPECT_EQ(custom->m_strAccessories[3], QStringLiteral("Bypass damper"));
    EXPECT_EQ(offer.PrezzoMacchina, 0.0);
}

TEST_F(CustomForm, EnterMovesToTheNextField)
{
    auto view = Open();
    view->show();
    view->activateWindow();
    // Qt gives keyboard focus only within the active window; without this wait the focus checks
    // below could fail for reasons outside the form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    view->m_pPrice->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(view->m_pPrice->hasFocus());
    QTest::keyClick(view->m_pPrice, Qt::Key_Return);
    EXPECT_FALSE(view->m_pPrice->hasFocus());
    EXPECT_TRUE(view->isVisible()); // the form stays
    // The test doesn't fix which field comes next, only that the focus moves. The second press
    // uses Key_Enter, the keypad's key, which Qt reports separately from Key_Return.
    QWidget *next = QApplication::focusWidget();
    ASSERT_TRUE(next);
    QTest::keyClick(next, Qt::Key_Enter);
    EXPECT_NE(QApplication::focusWidget(), next);
}

TEST_F(CustomForm, CopyAndPasteFromLevel10)
{
    struct Case {
        unsigned key001;
        bool shown;
    };
    // 9 and 10 are the two sides of the threshold. The level is set before the view opens, and the
    // last one, 12, remains in force for the copy and paste below.
    for (const Case c : {Case{9, false}, Case{10, true}, Case{12, true}}) {
        SCOPED_TRACE(c.key001);
        SetLevels(c.key001, 0);
        auto view = Open();
        // The view is never shown here, so isVisible would be false for every child; isHidden
        // tells whether the button itself was hidden.
        EXPECT_EQ(!view->m_pCopy->isHidden(), c.shown);
        EXPECT_EQ(!view->m_pPaste->isHidden(), c.shown);
        EXPECT_EQ(view->m_pCopy->text(), QStringLiteral("T134934"));
        EXPECT_EQ(view->m_pPaste->text(), QStringLiteral("T134944"));
        EXPECT_TRUE(view->m_pTfn->isHidden());
    }
    auto view = Open();
    custom->m_strAccessories[1] = QStringLiteral("Line one");
    custom->m_strAccessories[12] = QStringLiteral("Line twelve");
    // The lines were written straight to the section, so the controls are refreshed from it before
    // copying.
    view->UpdateData(false);
    view->OnCopy();
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // The ten empty lines between the first and the last are copied too, which keeps each line's
    // place, and no line break follows the last one.
    ASSERT_EQ(copied.size(), 12);
    EXPECT_EQ(copied.front(), QStringLiteral("Line one"));
    EXPECT_EQ(copied.back(), QStringLiteral("Line twelve"));
    // Pasted into another section: its lines, and the clipboard's first column.
    auto *other = dynamic_cast<CCustomSect *>(offer.AddSection(SECT_CUSTOM, -1));
    ASSERT_TRUE(other);
    CCustomView second(nullptr);
    second.SetSection(other, SECT_CUSTOM);
    second.OnInitialUpdate();
    // Laid out like cells copied from a spreadsheet: a tab between columns and CR LF between rows.
    // Only "Alpha" and "Beta" may arrive, without the second column and without a stray carriage
    // return.
    QGuiApplication::clipboard()->setText(QStringLiteral("Alpha\tx\r\nBeta"));
    second.OnPaste();
    EXPECT_EQ(other->m_strAccessories[1], QStringLiteral("Alpha"));
    EXPECT_EQ(other->m_strAccessories[2], QStringLiteral("Beta"));
    EXPECT_EQ(other->m_strAccessories[3], QString());
}

TEST_F(CustomForm, ResetClearsTheFieldsAndTheLines)
{
    custom->m_dPrice = 100;
    custom->m_dWeight = 20;
    custom->m_dPressureDrop = 30;
    custom->SetCustomLength(400);
    custom->SetDescription(QStringLiteral("Sound trap"));
    custom->m_strTfnCode = QStringLiteral("TFN-1");
    for (int r = 1; r <= 12; ++r)
        custom->m_strAccessories[size_t(r)] = QStringLiteral("line %1").arg(r);
    auto view = Open();
    // Shows that the grid was really filled, down to its last row, so the empty cells after the
    // reset mean something.
    EXPECT_EQ(view->m_pLines->item(11, 0)->text(), QStringLiteral("line 12"));
    view->m_pReset->click();
    EXPECT_EQ(custom->m_dPrice, 0.0);
    EXPECT_EQ(custom->m_dWeight, 0.0);
    EXPECT_EQ(custom->m_dPressureDrop, 0.0);
    EXPECT_EQ(custom->GetCustomLength(), 0);
    EXPECT_EQ(custom->GetDescription(), QString());
    EXPECT_EQ(custom->m_strTfnCode, QString());
    // Both sides are checked: were only the grid emptied, the section's lines would fill it again
    // at the next reload.
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(custom->m_strAccessories[size_t(r)], QString()) << r;
        EXPECT_EQ(view->m_pLines->item(r - 1, 0)->text(), QString()) << r;
    }
    // The lines do not come back with the next reload.
    view->OnUpdate(nullptr, HINT_UNIT_LOADED, nullptr);
    EXPECT_EQ(view->m_pLines->item(0, 0)->text(), QString());
}

TEST_F(CustomForm, FiguresOutsideTheirRangeAreNotTakenAndTheTitleSaysWhy)
{
    auto view = Open();
    // Valid figures first, so that a refused one has a known value to leave in place.
    Type(view->m_pPrice, QStringLiteral("150"));
    Type(view->m_pWeight, QStringLiteral("40"));
    Type(view->m_pLengthEdit, QStringLiteral("600"));
    Type(view->m_pPressureDrop, QStringLiteral("80"));
    // `kept` is the figure typed above, which must outlive the refused text. The weight is tried
    // on both sides of its range, with -40 and 1e12.
    struct Case {
        QLineEdit *edit;
        const char *typed;
        std::function<double()> stored;
        double kept;
    } cases[] = {
        {view->m_pPrice, "-150", [&] { return custom->m_dPrice; }, 150.0},
        {view->m_pWeight, "-40", [&] { return custom->m_dWeight; }, 40.0},
        {view->m_pWeight, "1e12", [&] { return custom->m_dWeight; }, 40.0},
        {view->m_pLengthEdit, "-600", [&] { return double(custom->GetCustomLength()); }, 600.0},
        {view->m_pPressureDrop, "-80", [&] { return custom->m_dPressureDrop; }, 80.0},
    };
    // Each figure pasted whole into its field, as one edit.
    const auto paste = [](QLineEdit *edit, const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        edit->setFocus();
        edit->selectAll();
        // Pasting over the selection replaces the text in one change. Key by key, "-600" would
        // first pass through "-" and "-6", and the field would have been emptied before that.
        QTest::keySequence(edit, QKeySequence::Paste);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = c.edit->text();
        paste(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.stored(), c.kept);
        // The refusal is reported through the section's warning text; 0 means that there is none.
        EXPECT_EQ(custom->GetWarningTextId(), 979315);
        paste(c.edit, before); // back in range: taken, the warning goes
        EXPECT_EQ(custom->GetWarningTextId(), 0);
    }
    // Typed key by key, a sign alone is no figure yet and is not taken.
    Type(view->m_pPrice, QStringLiteral("-"));
    // Neither the emptied field, which is how Type begins, nor the lone sign may be read as 0: the
    // price stays at 150.
    EXPECT_EQ(custom->m_dPrice, 150.0);
}
