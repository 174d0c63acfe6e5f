// The mixing boxes' form, offscreen: the tabs of one-, two- and three-damper
// boxes with their captions and catalogues, and the page's change rules,
// hints and controls defaults, as tables of cases over the catalogue rows
// the rules read.

#include "FrameFixture.h"

#include "model/Offer.h"
#include "platform/Messages.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "ui/DocView.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabBar>

#include <map>
#include <memory>

using zolva::test::FrameFixture;
using zolva::test::TestCatalogue;

namespace {

// Fixture for the page of the mixing boxes over a catalogue made for the tests. Many cases build
// an offer of their own, so values set by one case don't reach the next; `offer` serves the tests
// that work on a single unit.
class MixingBoxForm : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        catalogue.SetAccessories(TestCatalogue::FormRuleAccessories());
        // Execution type 3 brings defaults of its own when a page opens; type 1 keeps them out of
        // tests that are about something else.
        offer.ESECUZIONE = 1;
        // Fixes the scale, so that the form doesn't depend on the screen of the machine; TearDown
        // passes 0 to end it, because the setting is static and outlasts the fixture.
        CMainFrame::SetDpiOverride(96);
    }
    void TearDown() override
    {
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    // The offer owns the box, and -1 appends it behind the existing sections. A type that is no
    // mixing box gives a null pointer and a recorded failure, as an ASSERT can't be used in a
    // function that returns a value.
    CCamereMiscela *AddBox(int type)
    {
        auto *box = dynamic_cast<CCamereMiscela *>(offer.AddSection(type, -1));
        EXPECT_NE(box, nullptr) << type;
        return box;
    }
    // The section has to be set before the initial update, which builds the tabs from it. Opening
    // is not neutral: it can write defaults into the box, so cases set their values before or
    // after this call on purpose. The caller owns the view and declares it after the unit, so that
    // it is destroyed first.
    std::unique_ptr<CCameraMiscelaView> Open(CCamereMiscela *box)
    {
        auto view = std::make_unique<CCameraMiscelaView>(nullptr);
        view->SetSection(box, box->m_nType);
        view->OnInitialUpdate();
        return view;
    }
    // The user picks a value in the accessory's row, as the list does.
    static void Pick(CBaseGridRT &page, int accessory, int value)
    {
        // Row 0 is the header, so a listed accessory has a row above 0. When it isn't listed the
        // helper ends here and nothing is picked.
        const int row = page.Grid().RowOfAccessory(accessory);
        ASSERT_GT(row, 0) << accessory;
        // Three steps in this order: the value goes into column 1, the row is applied, and then
        // the page is told, which runs its change rules. Without the last step the pick would be
        // stored and no other accessory would follow.
        page.Grid().SetValueRowCol(row, 1, QString::number(value));
        page.Grid().ApplyRow(row, true, true);
        page.OnGridValueChanged(quintptr(row), 1);
    }
    // Reads the grid and not the section, so a test can see that a changed value also reached the
    // display; -1 means that the page doesn't list the accessory.
    static int Shown(CBaseGridRT &page, int accessory)
    {
        const int row = page.Grid().RowOfAccessory(accessory);
        return row > 0 ? page.Grid().GetValueRowCol(row, 1).toInt() : -1;
    }
    // The accessories a page's grid lists, in row order.
    static std::vector<int> Listed(CBaseGridRT &page)
    {
        // Column 2 holds the accessory's number. Rows without one convert to 0 and are skipped;
        // the last row counts, hence the `<=`.
        std::vector<int> out;
        for (int row = 1; row <= page.Grid().GetRowCount(); ++row)
            if (const int id = page.Grid().GetValueRowCol(row, 2).toInt())
                out.push_back(id);
        return out;
    }

    // Members are destroyed in reverse order, so the offer goes first and the sections and
    // catalogue it was built on outlast it.
    zolva::test::ScopedTestSections sections;
    TestCatalogue catalogue;
    COffer offer;
};

// Accessory numbers in the row order of the pages. The comparison is of whole vectors, so a
// changed order fails as a missing row does.
const std::vector<int> kListedBox = {26, 21, 20, 22, 23, 24, 27, 166, 167, 259};
const std::vector<int> kType8 = {41, 205, 38, 39, 40, 42, 36, 125, 170, 260};
const std::vector<int> kType28 = {225, 126, 171, 261};

} // namespace

TEST_F(MixingBoxForm, TabsCaptionsAndCataloguesByBox)
{
    // One entry per tab in `captions` and `catalogues`, and one per linked box in `kinds`, which
    // is therefore one shorter.
    struct Case {
        int type;
        bool extraLink; // a linked box given to a type-6 box
        std::vector<QString> captions;
        std::vector<std::vector<int>> catalogues;
        std::vector<int> kinds; // the linked boxes' kind fields
    };
    const Case cases[] = {
        {6, false, {QStringLiteral("T15010")}, {kListedBox}, {}},
        {6, true, {QStringLiteral("T15000"), QStringLiteral("T15015")}, {kListedBox, kType28}, {7}},
        // The two-damper box lists the one-damper catalogue, its link the type-8 one.
        {7, false, {QStringLiteral("T15000"), QStringLiteral("T15040")}, {kListedBox, kType8}, {8}},
        {8, false, {QStringLiteral("T15020"), QStringLiteral("T15015"), QStringLiteral("T15000")},
         {kType8, kType28, kType8}, {7, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.extraLink ? " with a link" : ""));
        COffer unit;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(c.type, -1));
        ASSERT_TRUE(box);
        // A one-damper box has no link after AddSection, so the test makes one by hand and sets
        // its owner too. It is built with the three-damper type, yet its page lists the type-28
        // catalogue and its kind reads 7.
        if (c.extraLink) {
            box->m_pLinkedBox1 = std::make_unique<zolva::test::TestLinkedBox>(SECT_MIXING_BOX_3);
            box->m_pLinkedBox1->m_pOwnerBox = box;
        }
        auto view = Open(box);
        // Stops the case when the number of tabs is wrong, because the loop indexes the expected
        // vectors by tab.
        ASSERT_EQ(view->count(), int(c.captions.size()));
        for (int i = 0; i < view->count(); ++i) {
            EXPECT_EQ(view->tabText(i), c.captions[size_t(i)]) << i;
            EXPECT_FALSE(view->tabIcon(i).isNull()) << i;
            ASSERT_TRUE(view->Page(i));
            EXPECT_EQ(Listed(*view->Page(i)), c.catalogues[size_t(i)]) << i;
            // Tab order is fixed: the box itself, then its first and its second linked box. Other
            // tests rely on this when they ask for page 1 or 2.
            EXPECT_EQ(view->Page(i)->GetSection(), i == 0 ? box : i == 1 ? box->m_pLinkedBox1.get() : box->m_pLinkedBox2.get());
        }
        // The type codes are the boxes' own again; the links share the unit.
        EXPECT_EQ(box->m_nType, c.type);
        const std::vector<CCamereMiscela *> links = box->LinkedBoxes();
        // Guards the indexing of `kinds` below.
        ASSERT_EQ(links.size(), c.kinds.size());
        for (size_t k = 0; k < links.size(); ++k) {
            EXPECT_EQ(links[k]->m_nLinkedKind, c.kinds[k]) << k;
            EXPECT_EQ(links[k]->GetOffer(), &unit) << k;
        }
        EXPECT_EQ(view->currentIndex(), 0);
    }
}

TEST_F(MixingBoxForm, FirstCaptionAtTheSplitChangesWithTheApplyHint)
{
    struct Case {
        int split; // PosRipresa, an index; the box is at position 2
        const char *opened, *applied;
    };
    // With the box at position 2, opening takes T15025 for a split of 1 or 2, while the apply hint
    // takes it for 1 alone. A split of 2 therefore changes from T15025 to T15010. The split -1
    // lies below 2 as well and still gives T15010, so a negative value counts as no split.
    const Case cases[] = {
        {-1, "T15010", "T15010"},
        {3, "T15010", "T15010"}, // before the split
        {2, "T15025", "T15010"}, // exactly at it: the two boundaries differ
        {1, "T15025", "T15025"},
    };
    offer.AddSection(SECT_PLENUM, -1);
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    // Positions count from 1: the plenum is 1 and the box 2. The table above holds for this
    // position and no other.
    ASSERT_EQ(box->GetPosition(), 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.split);
        offer.PosRipresa = c.split;
        auto view = Open(box);
        EXPECT_EQ(view->tabText(0), QString::fromLatin1(c.opened));
        // The hint goes to the same open view, so the caption must be worked out again and not
        // kept from the opening.
        view->OnUpdate(nullptr, HINT_APPLY_GRIDS, nullptr);
        EXPECT_EQ(view->tabText(0), QString::fromLatin1(c.applied));
    }
}

TEST_F(MixingBoxForm, StackedThreeDamperBoxOpensCheckedWithItsDampersOnTop)
{
    struct Case {
        bool stacked;
        int placement;
    };
    // Opening a three-damper box sets the placement 41 from the stacked flag: 229 when stacked and
    // 93 when not, on the box and on its second linked box. The first linked box lists no
    // accessory 41 and is not asked.
    for (const Case c : {Case{true, 229}, Case{false, 93}}) {
        SCOPED_TRACE(c.stacked);
        COffer unit;
        // Set before the view opens, since the tick and the placements are taken from it then.
        unit.Verticale = c.stacked ? 1 : 0;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(SECT_MIXING_BOX_3, -1));
        ASSERT_TRUE(box);
        auto view = Open(box);
        CBaseGridRT *first = view->Page(0);
        ASSERT_TRUE(first);
        EXPECT_FALSE(first->m_pStacked->isHidden());
        EXPECT_EQ(first->m_pStacked->isChecked(), c.stacked);
        EXPECT_EQ(first->m_pStacked->text(), QStringLiteral("T14875"));
        EXPECT_EQ(box->GetAccessoryValue(41), c.placement);
        EXPECT_EQ(box->m_pLinkedBox2->GetAccessoryValue(41), c.placement);
        // The section and the grid are checked apart, as a page could hold the new value and still
        // show the old one.
        EXPECT_EQ(Shown(*view->Page(2), 41), c.placement);
        // Linked boxes never show it.
        EXPECT_TRUE(view->Page(1)->m_pStacked->isHidden());
        EXPECT_TRUE(view->Page(2)->m_pStacked->isHidden());
        // Unticking it sets the flag and the dampers back.
        if (c.stacked) {
            // A real click, so the tick changes and the box's handler runs as for the user. The
            // second linked box's page has to follow although the click was made on the first.
            first->m_pStacked->click();
            EXPECT_EQ(unit.Verticale, 0);
            EXPECT_EQ(box->GetAccessoryValue(41), 93);
            EXPECT_EQ(Shown(*view->Page(2), 41), 93);
        }
    }
}

TEST_F(MixingBoxForm, TwoDamperPairRules)
{
    struct Case {
        int link41;       // the linked box's placement
        int pick;         // value of 26 picked on the listed box
        int expected26;
    };
    // The outcome depends on the pair and not on the picked value alone: 62 moves to 63 when the
    // link is at 94 and stays 62 when the link is at 93.
    const Case cases[] = {
        {93, 61, 63}, // two dampers on one face: the pair moves
        {94, 62, 63},
        {741, 740, 63},
        {93, 62, 62},
        {94, 61, 61},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.link41 << " " << c.pick);
        COffer unit;
        unit.ESECUZIONE = 1;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(SECT_MIXING_BOX_2, -1));
        ASSERT_TRUE(box);
        auto view = Open(box);
        // Set after the opening, which could overwrite it, and straight on the section, so the
        // link's own change rules don't run before the pick.
        box->m_pLinkedBox1->SetAccessoryValue(41, c.link41);
        Pick(*view->Page(0), 26, c.pick);
        EXPECT_EQ(box->GetAccessoryValue(26), c.expected26);
    }
}

TEST_F(MixingBoxForm, LinkOfATwoDamperBoxFollowsTheOwnersPlacement)
{
    struct Case {
        int owner26, pick41, expected41;
    };
    // The same conflict seen from the other tab: here the link gives way and the owner stays. With
    // the owner at 61, a pick of 93 becomes 229, while 94 is no conflict and is kept.
    const Case cases[] = {
        {61, 93, 229}, {61, 94, 94}, {63, 229, 93}, {63, 94, 94},
        // The whole end face as the part of it: the linked damper leaves it.
        {442, 229, 93}, {442, 94, 94}, {442, 741, 741},
        // On the end face; never the owner's value 63.
        {62, 94, 93}, {740, 741, 93},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.owner26 << " " << c.pick41);
        COffer unit;
        unit.ESECUZIONE = 1;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(SECT_MIXING_BOX_2, -1));
        ASSERT_TRUE(box);
        auto view = Open(box);
        // The owner's placement is written without a pick, so its pair rule can't move it before
        // the link is tried.
        box->SetAccessoryValue(26, c.owner26);
        Pick(*view->Page(1), 41, c.pick41);
        EXPECT_EQ(box->m_pLinkedBox1->GetAccessoryValue(41), c.expected41);
    }
}

TEST_F(MixingBoxForm, ExecutionType3Defaults)
{
    struct Case {
        int execution, accessory, pick;
        int checked, expected; // accessory checked after the pick
    };
    // The accessory checked need not be the one picked. Picking 51 in row 21 turns 259 from 819 to
    // 820 under type 3, and the same pick under type 1 leaves it at 819.
    const Case cases[] = {
        {3, 21, 51, 259, 820},
        {1, 21, 51, 259, 819},
        // The rule of 21 matches and fails: the step ends there.
        {3, 21, 52, 259, 819},
        {3, 259, 819, 259, 820},
        {1, 259, 819, 259, 819},
        {3, 26, 443, 26, 63}, // execution type 3 has no open face
        {1, 26, 443, 26, 443},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.execution << " " << c.accessory << "=" << c.pick);
        COffer unit;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(SECT_MIXING_BOX_1, -1));
        ASSERT_TRUE(box);
        unit.ESECUZIONE = 1;
        auto view = Open(box); // opened outside execution type 3: no default set yet
        unit.ESECUZIONE = std::int16_t(c.execution);
        Pick(*view->Page(0), c.accessory, c.pick);
        EXPECT_EQ(box->GetAccessoryValue(c.checked), c.expected);
    }
}

// The defaults are set while the page opens, without a pick. Which accessory gets one follows the
// catalogue that the page lists, and a unit that is still loading keeps its stored values.
TEST_F(MixingBoxForm, ExecutionType3DefaultsAtOpeningByTheTypeThePageLists)
{
    struct Case {
        int type;
        bool loading;
        std::map<int, int> expected; // accessory of a box object -> value
    };
    const Case cases[] = {
        {6, false, {{259, 820}}},
        {6, true, {{259, 819}}},
        {7, false, {{259, 820}}}, // its page lists type 6
        {8, false, {{260, 822}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << (c.loading ? " loading" : ""));
        COffer unit;
        unit.ESECUZIONE = 3;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(c.type, -1));
        ASSERT_TRUE(box);
        // Raised after the section has been added and lowered right after the opening, so it
        // covers the opening and nothing else.
        unit.m_bLoading = c.loading ? 1 : 0;
        auto view = Open(box);
        unit.m_bLoading = 0;
        for (const auto &[accessory, value] : c.expected)
            EXPECT_EQ(box->GetAccessoryValue(accessory), value) << accessory;
        // Both linked boxes get their defaults as well, which shows that opening treats all tabs
        // and not just the one in front.
        if (c.type == 8) {
            EXPECT_EQ(box->m_pLinkedBox1->GetAccessoryValue(261), 824);
            EXPECT_EQ(box->m_pLinkedBox2->GetAccessoryValue(260), 822);
        }
    }
}

TEST_F(MixingBoxForm, ControlsRulesByType)
{
    struct Case {
        int page; // 0 the listed box, 1 the first linked box
        int type;
        bool controls;
        std::vector<std::pair<int, int>> before; // set in the section first
        int accessory, pick;
        std::vector<std::pair<int, int>> expected;
    };
    // The expected pairs are read from the section of the page picked on, so a row for page 1
    // tells about the linked box. Where nothing should follow, the starting values are listed: 167
    // at 450 and 24 at 425 for a type-6 box.
    const Case cases[] = {
        // The actuator follows a damper on a unit with controls.
        {0, 6, true, {}, 21, 444, {{167, 454}, {24, 58}}},
        {0, 6, true, {}, 167, 450, {{167, 454}, {24, 58}}},
        {0, 7, true, {}, 24, 425, {{167, 454}, {24, 58}}},
        {0, 6, true, {}, 21, 52, {{167, 450}, {24, 425}}}, // no damper: nothing
        {0, 6, false, {}, 21, 444, {{167, 450}, {24, 425}}},
        {0, 8, true, {}, 205, 606, {{170, 475}, {125, 327}}},
        {0, 8, true, {}, 205, 605, {{170, 479}, {125, 474}}},
        {1, 8, true, {}, 225, 673, {{171, 492}, {126, 329}}},
        {1, 8, true, {}, 225, 672, {{171, 489}, {126, 484}}},
        {1, 8, false, {}, 225, 673, {{171, 489}, {126, 484}}},
        // Without controls an actuator on a motor fitting steps on by itself.
        {0, 6, false, {{24, 58}}, 22, 54, {{167, 451}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " page " << c.page << " " << c.accessory << "=" << c.pick
                                        << (c.controls ? " controls" : ""));
        COffer unit;
        unit.ESECUZIONE = 1;
        // In place before the view opens and the pick runs; the test of the option hint below
        // changes it on an open page instead.
        unit.REGOLAZIONE = c.controls ? 1 : 0;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(c.type, -1));
        ASSERT_TRUE(box);
        auto view = Open(box);
        CBaseGridRT *page = view->Page(c.page);
        ASSERT_TRUE(page);
        // Prepared through the grid without telling the page, so no rule reacts to these values
        // until the pick. In the last case 24 is set to 58 first, and then picking 54 in row 22
        // takes 167 to 451.
        for (const auto &[accessory, value] : c.before)
            page->Grid().SetAccessoryValue(accessory, value);
        Pick(*page, c.accessory, c.pick);
        // Values are read from the page's own section, which is the linked box on page 1 and the
        // listed box on page 0.
        for (const auto &[accessory, value] : c.expected)
            EXPECT_EQ(page->GetSection()->GetAccessoryValue(accessory), value) << accessory;
    }
}

TEST_F(MixingBoxForm, OptionChangedHintSetsTheActuatorDefaults)
{
    struct Case {
        bool controls;
        std::int16_t hintId;
        int type, page;
        std::vector<std::pair<int, int>> before, expected;
    };
    // The hint acts when its id and the unit's controls agree: id 1 with controls on, id 4 with
    // controls off. The crossed pairs, on with 4 and off with 1, change nothing.
    const Case cases[] = {
        {true, 1, 6, 0, {}, {{167, 454}, {24, 58}}},
        {true, 1, 8, 0, {}, {{170, 475}, {125, 327}}},
        {true, 1, 8, 1, {{225, 673}}, {{171, 492}, {126, 329}}},
        {true, 1, 8, 1, {}, {{171, 489}, {126, 484}}}, // no damper
        {true, 1, 6, 0, {{21, 52}}, {{167, 450}, {24, 425}}},
        {true, 4, 6, 0, {}, {{167, 450}, {24, 425}}}, // the other id: nothing
        // Controls taken off: the actuators return to the plain ones.
        {false, 4, 6, 0, {{167, 454}, {24, 58}}, {{167, 450}, {24, 425}}},
        {false, 4, 8, 0, {{170, 475}, {125, 327}}, {{170, 479}, {125, 474}}},
        {false, 4, 8, 1, {{225, 673}, {171, 492}, {126, 329}}, {{171, 489}, {126, 484}}},
        {false, 1, 6, 0, {{167, 454}, {24, 58}}, {{167, 454}, {24, 58}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " page " << c.page << " id " << c.hintId
                                        << (c.controls ? " controls" : ""));
        COffer unit;
        unit.ESECUZIONE = 1;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(c.type, -1));
        ASSERT_TRUE(box);
        auto view = Open(box);
        CBaseGridRT *page = view->Page(c.page);
        ASSERT_TRUE(page);
        // With controls on, the damper decides: 673 in row 225 leads to 492 and 329, and without
        // it the plain 489 and 484 stay. Taking controls off brings back the plain pair even when
        // the damper is still set.
        for (const auto &[accessory, value] : c.before)
            page->Grid().SetAccessoryValue(accessory, value);
        // Changed when the page is already open, so the page can learn of it through the hint
        // alone.
        unit.REGOLAZIONE = c.controls ? 1 : 0;
        CHintObj hint(c.hintId);
        page->OnUpdate(nullptr, HINT_OPTION_CHANGED, &hint);
        for (const auto &[accessory, value] : c.expected)
            EXPECT_EQ(page->GetSection()->GetAccessoryValue(accessory), value) << accessory;
        // Without a hint object nothing happens.
        page->OnUpdate(nullptr, HINT_OPTION_CHANGED, nullptr);
        // The same values again: the second call must neither undo nor repeat the step, though the
        // unit's option is still as it was.
        for (const auto &[accessory, value] : c.expected)
            EXPECT_EQ(page->GetSection()->GetAccessoryValue(accessory), value) << accessory;
    }
}

TEST_F(MixingBoxForm, UnitSizeHintUnderExecutionType3)
{
    struct Case {
        int execution, type;
        bool sizeOption;
        std::vector<std::pair<int, int>> before, expected;
    };
    // The size option protects the placement and nothing more. Under type 3 the value 443 in row
    // 26 goes to 63 without the option and stays with it, while 444 in row 21 returns to 51 both
    // ways. Type 1 leaves the two alone.
    const Case cases[] = {
        {3, 6, false, {{26, 443}, {21, 444}}, {{26, 63}, {21, 51}}},
        {3, 6, true, {{26, 443}, {21, 444}}, {{26, 443}, {21, 51}}},
        {1, 6, false, {{26, 443}, {21, 444}}, {{26, 443}, {21, 444}}},
        {3, 8, false, {{41, 473}, {205, 606}}, {{41, 93}, {205, 604}}},
        {3, 8, true, {{41, 473}, {205, 606}}, {{41, 473}, {205, 604}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.execution << " " << c.type << (c.sizeOption ? " size option" : ""));
        COffer unit;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(c.type, -1));
        ASSERT_TRUE(box);
        auto view = Open(box);
        for (const auto &[accessory, value] : c.before)
            view->Page(0)->Grid().SetAccessoryValue(accessory, value);
        // Set after the opening and after the starting values, so the defaults that type 3 brings
        // at opening can't be mistaken for the work of the hint.
        unit.ESECUZIONE = std::int16_t(c.execution);
        unit.OPZIONEGRANDEZZA = c.sizeOption ? 1 : 0;
        view->Page(0)->OnUpdate(nullptr, HINT_UNIT_SIZE_APPLIED, nullptr);
        for (const auto &[accessory, value] : c.expected)
            EXPECT_EQ(box->GetAccessoryValue(accessory), value) << accessory;
    }
}

TEST_F(MixingBoxForm, ThreeDamperBladeRules)
{
    struct Case {
        bool stacked;
        int page;
        std::vector<std::pair<int, int>> before;
        int accessory, pick;
        std::vector<std::pair<int, int>> expected;
    };
    // Cases with an empty `before` start from the placement that opening gave, 93 unstacked and
    // 229 stacked. That is why 87 in row 38 becomes 88 on the unstacked box and stays 87 on the
    // stacked one.
    const Case cases[] = {
        // Stacked: a linked damper on the end face moves on top.
        {true, 2, {}, 41, 93, {{41, 229}}},
        {false, 2, {}, 41, 93, {{41, 93}, {38, 88}}},
        {false, 2, {{41, 94}}, 41, 229, {{41, 93}}},
        {true, 2, {}, 41, 473, {{41, 229}}},
        // The grille: on an end damper the first blade, else the second.
        {false, 0, {}, 40, 91, {{40, 92}}},
        {false, 0, {{41, 94}}, 40, 91, {{40, 91}, {42, 96}}},
        // On an unstacked end damper the first grille is doubled.
        {false, 0, {}, 38, 87, {{38, 88}}},
        {true, 0, {}, 38, 87, {{38, 87}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.stacked ? "stacked " : "") << "page " << c.page << " " << c.accessory
                                        << "=" << c.pick);
        COffer unit;
        unit.ESECUZIONE = 1;
        unit.Verticale = c.stacked ? 1 : 0;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(SECT_MIXING_BOX_3, -1));
        ASSERT_TRUE(box);
        auto view = Open(box);
        CBaseGridRT *page = view->Page(c.page);
        ASSERT_TRUE(page);
        // Moves the damper off its opening placement where the case needs it: with 41 at 94 a pick
        // of 91 in row 40 is kept and 42 becomes 96, while at 93 the same pick turns into 92.
        for (const auto &[accessory, value] : c.before)
            page->Grid().SetAccessoryValue(accessory, value);
        Pick(*page, c.accessory, c.pick);
        for (const auto &[accessory, value] : c.expected)
            EXPECT_EQ(page->GetSection()->GetAccessoryValue(accessory), value) << accessory;
    }
}

TEST_F(MixingBoxForm, AirFlowIsTakenWhenTheUserLeavesItAndARefusedOneChangesNothing)
{
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    // Given before the opening, which fills the edit from it; a whole number is shown without
    // decimals.
    box->m_dPortata = 4000;
    auto view = Open(box);
    CBaseGridRT *page = view->Page(0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_pAirFlow->text(), QStringLiteral("4000"));
    EXPECT_EQ(page->m_pAirFlowLabel->text(), QStringLiteral("T15030"));
    struct Step {
        const char *typed;
        double stored;
        const char *shown; // after the edit is left
        int boxes;
    };
    // The steps build on one another: the three refused entries all fall back to the 4500.5 taken
    // just before them, in the box and in the edit, with one message each. The entry "4500." is
    // taken as 4500 and its text stays as typed.
    for (const Step s : {Step{"4500", 4500, "4500", 0}, Step{"4500.", 4500, "4500.", 0}, Step{"4500.5", 4500.5, "4500.5", 0},
                         Step{"", 4500.5, "4500.5", 1}, Step{"-20", 4500.5, "4500.5", 1}, Step{"3e5", 4500.5, "4500.5", 1}}) {
        SCOPED_TRACE(s.typed);
        // A new recorder for each step, so the number of boxes counts from zero.
        zolva::platform::MessageRecorder boxes;
        const double before = box->m_dPortata;
        // With all text selected, the insert replaces it as typing would; for the empty entry this
        // clears the edit.
        page->m_pAirFlow->selectAll();
        page->m_pAirFlow->insert(QString::fromLatin1(s.typed)); // the user's text
        EXPECT_DOUBLE_EQ(box->m_dPortata, before); // nothing taken while he types
        // Emitted by hand, because no focus changes here; it stands for the user leaving the edit.
        emit page->m_pAirFlow->editingFinished();
        EXPECT_DOUBLE_EQ(box->m_dPortata, s.stored);
        EXPECT_EQ(page->m_pAirFlow->text(), QString::fromLatin1(s.shown));
        EXPECT_EQ(boxes.texts().size(), s.boxes);
        // A refused entry is reported by the message alone and leaves no warning on the section.
        EXPECT_EQ(box->GetWarningTextId(), 0);
    }
}

// The hint works out the status anew: the ECO flag gives one text, the size option another, seen
// here on the third tab, and with neither set the title label is empty.
TEST_F(MixingBoxForm, StatusOfAThreeDamperBoxOnHint4)
{
    struct Case {
        bool eco, sizeOption;
        int page;
        QString label;
    };
    const Case cases[] = {
        {true, false, 0, QStringLiteral("T911158")}, // no heat recovery
        {false, true, 2, QStringLiteral("T134923")},
        {false, false, 0, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        COffer unit;
        unit.ECO = c.eco ? 1 : 0;
        unit.OPZIONEGRANDEZZA = c.sizeOption ? 1 : 0;
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(SECT_MIXING_BOX_3, -1));
        ASSERT_TRUE(box);
        auto view = Open(box);
        CBaseGridRT *page = view->Page(c.page);
        page->OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
        EXPECT_EQ(page->TitleLabel()->text(), c.label);
    }
    // A one-damper box keeps no such status.
    COffer unit;
    unit.ECO = 1;
    auto *single = dynamic_cast<CCamereMiscela *>(unit.AddSection(SECT_MIXING_BOX_1, -1));
    ASSERT_TRUE(single);
    // Put there by hand to see whether it survives. A three-damper box has its status set by this
    // hint; on a one-damper box the same hint, with the same ECO flag, must leave the number
    // alone.
    single->SetStatusMessage(4711);
    auto view = Open(single);
    view->Page(0)->OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_EQ(single->m_nWarningTextId, 4711);
}

TEST_F(MixingBoxForm, SectionsMovedHintRepairsEveryRow)
{
    // A one-damper box on the upper level between two others: its open
    // top face brings the inner fittings.
    offer.AddSection(SECT_PLENUM, -1);
    // Second of four sections, so its place in the offer's list is 1, the slot of the level index
    // that is filled below.
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    offer.AddSection(SECT_PLENUM, -1);
    offer.AddSection(SECT_PLENUM, -1);
    ASSERT_EQ(offer.GetSectionCount(), 4);
    // The level flag and the index are written directly, without a layout update, so the test
    // decides the neighbourhood by itself.
    box->m_bUpperLevel = 1;
    offer.m_nLevelIndex.fill(-1);
    // With 3 in its slot the box counts as an inner section of the upper run; with 1, further
    // down, it counts as the end of it.
    offer.m_nLevelIndex[1] = 3;
    auto view = Open(box);
    CBaseGridRT *page = view->Page(0);
    box->SetAccessoryValue(26, 63);
    // The placement was written to the section behind the grid's back. Loading it makes both agree
    // before the hint runs the rules over the rows.
    page->Grid().LoadValuesFromSection();
    page->OnUpdate(nullptr, HINT_SECTIONS_MOVED, nullptr);
    for (const auto &[accessory, value] :
         std::vector<std::pair<int, int>>{{20, 50}, {23, 56}, {22, 54}, {27, 65}, {166, 449}})
        EXPECT_EQ(box->GetAccessoryValue(accessory), value) << accessory;
    // The header row keeps its title.
    EXPECT_EQ(page->Grid().GetValueRowCol(0, 8), QStringLiteral("T18200"));
    // At the end of the upper run it is not an inner section.
    offer.m_nLevelIndex[1] = 1;
    // 66 is a value that the rule for inner sections would turn into 65, as in the first half;
    // that it stays 66 shows that the rule no longer applies.
    box->SetAccessoryValue(27, 66);
    page->Grid().LoadValuesFromSection();
    page->OnUpdate(nullptr, HINT_SECTIONS_MOVED, nullptr);
    EXPECT_EQ(box->GetAccessoryValue(27), 66);
}

// Looks the factory up by section type and builds a view with it, so both the registration and the
// kind of view behind it are checked for all three box types.
TEST_F(MixingBoxForm, RegisteredAsTheHostOfTheMixingBoxes)
{
    RegisterMixingBoxForms();
    for (int type : {6, 7, 8}) {
        const section_forms::HostFactory *host = section_forms::Host(type);
        // Checked before the pointer is used on the next line.
        ASSERT_TRUE(host) << type;
        // The factory hands out a plain pointer, which the test takes over and deletes at the end
        // of the round.
        std::unique_ptr<CTabFormView> view((*host)(nullptr, nullptr));
        EXPECT_TRUE(dynamic_cast<CCameraMiscelaView *>(view.get())) << type;
    }
}

TEST_F(MixingBoxForm, FittingDamperKindAndActuatorRulesOfAListedBox)
{
    // `what` names the case in a failure message, as several cases share the same accessory and
    // pick.
    struct Case {
        const char *what;
        int type;
        bool upperMiddle; // between two boxes on the upper level
        bool controls;
        std::vector<std::pair<int, int>> before;
        int accessory, pick;
        std::vector<std::pair<int, int>> expected;
    };
    // The values 442 in row 26 and 444 in row 21 exclude each other, and the later pick wins:
    // picking 444 moves 26 to 63, and picking 442 sends 21 back to 51. The last two cases make the
    // same pick and differ in the neighbours alone, which takes 20 to 50 between two boxes and to
    // 49 for a lone one.
    const Case cases[] = {
        {"fitting on the placed face", SECT_MIXING_BOX_1, false, false, {}, 20, 49, {{20, 50}}},
        {"grille on the placed face", SECT_MIXING_BOX_1, false, false, {}, 22, 53, {{22, 54}, {27, 66}}},
        {"grille off the placed face", SECT_MIXING_BOX_1, false, false, {{26, 62}}, 22, 53, {{22, 53}, {27, 64}}},
        {"two-damper fitting", SECT_MIXING_BOX_2, false, false, {}, 20, 49, {{20, 50}}},
        {"two-damper grille", SECT_MIXING_BOX_2, false, false, {}, 22, 53, {{22, 54}}},
        {"damper kind 444 over 442", SECT_MIXING_BOX_1, false, false, {{26, 442}}, 21, 444, {{26, 63}, {21, 444}}},
        {"placement 442 over 444", SECT_MIXING_BOX_1, false, false, {{21, 444}}, 26, 442, {{26, 442}, {21, 51}}},
        {"actuator of the chosen drive", SECT_MIXING_BOX_1, false, false, {}, 24, 58, {{167, 451}}},
        {"actuator under controls", SECT_MIXING_BOX_1, false, true, {}, 24, 58, {{167, 454}}},
        {"inner upper box on the end face", SECT_MIXING_BOX_1, true, false, {}, 26, 63,
         {{20, 50}, {23, 56}, {22, 54}, {27, 65}, {166, 449}}},
        {"a lone box on the end face", SECT_MIXING_BOX_1, false, false, {}, 26, 63, {{20, 49}, {23, 55}, {27, 66}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        COffer unit;
        unit.ESECUZIONE = 1;
        unit.REGOLAZIONE = c.controls ? 1 : 0;
        // One box goes in before and one after the box under test, which puts it in the middle.
        if (c.upperMiddle)
            unit.AddSection(SECT_MIXING_BOX_1, -1);
        auto *box = dynamic_cast<CCamereMiscela *>(unit.AddSection(c.type, -1));
        ASSERT_TRUE(box);
        if (c.upperMiddle) {
            unit.AddSection(SECT_MIXING_BOX_1, -1);
            // All three have to be on the upper level before the layout is updated, because the
            // box's place within its run depends on its neighbours' level too.
            for (int k = 0; k < unit.GetSectionCount(); ++k)
                unit.GetSection(k)->SetUpperLevel(true);
            unit.UpdateSectionLayout(false);
        }
        auto view = Open(box);
        CBaseGridRT *page = view->Page(0);
        ASSERT_TRUE(page);
        // Prepared without telling the page. With 26 at 62 the pick of 53 in row 22 stays and 27
        // becomes 64; from the opening placement the same pick gives 54 and 66.
        for (const auto &[accessory, value] : c.before)
            page->Grid().SetAccessoryValue(accessory, value);
        Pick(*page, c.accessory, c.pick);
        for (const auto &[accessory, value] : c.expected)
            EXPECT_EQ(box->GetAccessoryValue(accessory), value) << accessory;
    }
}
