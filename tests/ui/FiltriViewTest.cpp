// The filter page over the demo catalogue and the program's filter kinds:
// class defaults of a new section, the option corrections, the F9 door
// rule, the status and warning texts, the plenum hint, the registration as
// first tab of types 9-14, and the rotary kind's message to its host view.

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "app/ZolvaApp.h"
#include "db/Language.h"
#include "model/SectionHostView.h"
#include "model/WindowMessages.h"
#include "sections/filters/FiltriKinds.h"
#include "sections/filters/forms/FiltriView.h"
#include "ui/MyTabFormView.h"
#include "support/ImageProbe.h"
#include "support/WindowMessages.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace zolva::platform;
using zolva::test::DemoSections;
using zolva::test::FrameFixture;

namespace {

// A view of the document that notes the hints and their senders.
class HintSpy : public IDocView {
public:
    // Stores the sender's address next to the hint. The address serves only for comparison, so a
    // test can tell which page raised the hint.
    void OnUpdate(IDocView *sender, int hint, CHintObj *) override { hints.push_back({sender, hint}); }
    std::vector<std::pair<IDocView *, int>> hints;
};

// Two units are in play. Tests that call Page() work on the demo's unit, while those that build a
// CMainFrame work on the document's own offer, which needs its size and execution type set
// separately. The pages here hold plain pointers to sections of the demo's unit, so they have to
// go before their sections do.
class FiltriViewTest : public FrameFixture {
protected:
    // The order matters: the environment variable points at the temporary directory before
    // SetRegistryKey is called, so the profile written next lands there and not in the settings of
    // whoever runs the tests.
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(demo.open());
        demo.SetSize(4, 10000);
        doc = std::make_unique<CZolvaDoc>();
        // A profile of the test's own.
        m_previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
        theApp.SetRegistryKey(QStringLiteral("FiltriViewTest"));
        // Every test starts with the F9 door rule off, and F9DoorRule switches it on itself.
        theApp.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), 0);
    }
    // The pages go first, as each was built with the document's pointer. The demo is a member and
    // outlives both.
    void TearDown() override
    {
        views.clear();
        doc.reset();
        // qgetenv gives a null array for a variable that was not set and an empty, non-null one
        // for a variable set to nothing, so isNull() restores either state exactly.
        if (m_previousConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_previousConfig);
        FrameFixture::TearDown();
    }
    COffer &unit() { return *demo.unit; }
    // The page of a section, initialised as the frame does.
    CFiltriView &Page(CBaseSect *section)
    {
        // Each page sits behind a unique_ptr, so a reference returned earlier stays valid when the
        // vector grows. Several tests hold two or three pages at once.
        views.push_back(std::make_unique<CFiltriView>(doc.get()));
        CFiltriView &view = *views.back();
        // The section has to be in place before OnInitialUpdate, which fills the page from it.
        view.SetSection(section, section->m_nType);
        view.OnInitialUpdate();
        return view;
    }
    // A user's choice in the grid.
    static void Choose(CFiltriView &view, int accessory, int value)
    {
        // A usable row is above 0, as row 0 is the heading. The ASSERT returns from this helper
        // only, so the calling test goes on after a failure here.
        const int row = view.Grid().RowOfAccessory(accessory);
        ASSERT_GT(row, 0) << accessory;
        // Column 1 holds the value as the number of the chosen option. Writing it is only half of
        // a choice: OnListSelChange then reports the change to the page, and the corrections run
        // from there.
        view.Grid().SetValueRowCol(row, 1, QString::number(value));
        view.Grid().OnListSelChange(row, 1);
    }
    // Column 4 carries the row's lock as text: "1" for locked, "0" for free.
    static QString Locked(CFiltriView &view, int accessory)
    {
        return view.Grid().GetValueRowCol(view.Grid().RowOfAccessory(accessory), 4);
    }
    // A split before the filter (a plate heat recovery) and the Ecodesign check on.
    void SplitWithEcodesign()
    {
        // The layout update derives PosRipresa from the sections, and -1 stands for no split.
        // Sections added later by a test come after the plate at position 0.
        unit().ECO = 1;
        unit().AddSection(SECT_PLATE_RECOVERY, 0);
        unit().UpdateSectionLayout(false);
        ASSERT_NE(unit().PosRipresa, -1);
    }

    DemoSections demo;
    QByteArray m_previousConfig;
    NotifierRecorder messages;
    std::unique_ptr<CZolvaDoc> doc;
    std::vector<std::unique_ptr<CFiltriView>> views;
};

} // namespace

// Execution type 3 leads to a G4 class with efficiency 7, types 0 and 1 to G3 with efficiency 6. A
// bag filter in type 1, for example, ends with option 3 at value 6 and a prefilter efficiency of
// 6.
TEST_F(FiltriViewTest, NewSectionGetsItsClassByExecutionType)
{
    struct Case {
        int type, execution, accessory, value, efficiency;
    };
    const Case cases[] = {
        {SECT_CELL_FILTER, 3, 1, 2, 7},       // G4
        {SECT_CELL_FILTER, 0, 1, 1, 6},       // G3
        {SECT_BAG_FILTER, 3, 3, 436, 7},      // prefilter G4
        {SECT_BAG_FILTER, 1, 3, 6, 6},        // prefilter G3
        {SECT_CELL_BAG_FILTER, 3, 8, 434, 7}, // prefilter G4
        {SECT_CELL_BAG_FILTER, 0, 8, 19, 6},  // prefilter G3
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " execution " << c.execution);
        // Set before the section and its page are made, since the default class is picked from it
        // at that time.
        unit().ESECUZIONE = c.execution;
        auto *filter = dynamic_cast<CFiltri *>(demo.Add(c.type));
        ASSERT_TRUE(filter);
        CFiltriView &view = Page(filter);
        EXPECT_EQ(filter->GetAccessoryValue(c.accessory), c.value);
        // The grid has to show the same value the section holds, otherwise a later choice would
        // start from a stale row.
        EXPECT_EQ(view.Grid().GetValueRowCol(view.Grid().RowOfAccessory(c.accessory), 1).toInt(), c.value);
        // A cell filter keeps the efficiency of its class in m_nEfficienza. For the two bag kinds
        // the default concerns the prefilter, which has a field of its own.
        EXPECT_EQ(c.type == SECT_CELL_FILTER ? filter->m_nEfficienza : filter->m_nEfficienzaPrefiltro, c.efficiency);
    }
}

// The stored pair 3 and 5 differs on purpose from the 2 and 7 that execution type 3 gives a new
// cell filter, so an overwritten default would show.
TEST_F(FiltriViewTest, ASectionOfALoadingUnitKeepsItsStoredClass)
{
    unit().ESECUZIONE = 3;
    auto *cell = dynamic_cast<CFiltri *>(demo.Add(SECT_CELL_FILTER));
    cell->SetAccessoryValue(1, 3); // metallic, as stored
    cell->m_nEfficienza = 5;
    // The flag is raised only while the page is made, the moment at which a new section would
    // receive its default class.
    unit().m_bLoading = 1;
    CFiltriView &view = Page(cell);
    unit().m_bLoading = 0;
    EXPECT_EQ(cell->GetAccessoryValue(1), 3);
    EXPECT_EQ(cell->m_nEfficienza, 5);
    EXPECT_EQ(view.Grid().GetValueRowCol(view.Grid().RowOfAccessory(1), 1).toInt(), 3);
}

// The correction runs from both sides: choosing G4 over 98 mm cells pulls the depth back, and so
// does choosing 98 mm while G4 is set. Options 165 and 284 and the field m_nTipo move together,
// from 440, 898 and 12 to 439, 897 and 1.
TEST_F(FiltriViewTest, CellCorrections)
{
    CFiltriView &view = Page(demo.Add(SECT_CELL_FILTER));
    auto *cell = dynamic_cast<CFiltri *>(view.GetSection());
    Choose(view, 1, 1);   // G3
    Choose(view, 165, 440); // 98 mm
    Choose(view, 284, 898);
    ASSERT_EQ(cell->GetAccessoryValue(165), 440);
    EXPECT_EQ(cell->m_nTipo, 12);
    Choose(view, 1, 2); // G4 comes 48 mm deep only
    EXPECT_EQ(cell->GetAccessoryValue(165), 439);
    EXPECT_EQ(cell->GetAccessoryValue(284), 897);
    EXPECT_EQ(cell->m_nTipo, 1);
    // The corrected option is not the one the user touched, so its row must be rewritten as well
    // as the section's value.
    EXPECT_EQ(view.Grid().GetValueRowCol(view.Grid().RowOfAccessory(165), 1).toInt(), 439);
    // Metallic cells keep their depth; G4 cells do not take 98 mm.
    Choose(view, 1, 3);
    Choose(view, 165, 440);
    EXPECT_EQ(cell->GetAccessoryValue(165), 440);
    Choose(view, 1, 2);
    Choose(view, 165, 440);
    EXPECT_EQ(cell->GetAccessoryValue(165), 439);
}

// Choosing no prefilter also moves the depth option to its own "no depth" value and clears
// m_bPrefiltro. For the bag filter, option 3 at 7 gives 206 at 611; going back to 6 gives 607, the
// 48 mm depth.
TEST_F(FiltriViewTest, BagPrefilterNoneAndBack)
{
    struct Case {
        int type, prefilter, none, g3, depth, noDepth, depth48;
    };
    for (const Case &c : {Case{SECT_BAG_FILTER, 3, 7, 6, 206, 611, 607}, Case{SECT_CELL_BAG_FILTER, 8, 20, 19, 207, 612, 609}}) {
        SCOPED_TRACE(c.type);
        CFiltriView &view = Page(demo.Add(c.type));
        auto *bag = dynamic_cast<CFiltri *>(view.GetSection());
        Choose(view, c.prefilter, c.none);
        EXPECT_EQ(bag->GetAccessoryValue(c.depth), c.noDepth);
        EXPECT_FALSE(bag->m_bPrefiltro);
        Choose(view, c.prefilter, c.g3);
        EXPECT_EQ(bag->GetAccessoryValue(c.depth), c.depth48);
        EXPECT_TRUE(bag->m_bPrefiltro);
    }
    // A G4 prefilter with 98 mm cells goes back to 48 mm.
    CFiltriView &view = Page(demo.Add(SECT_BAG_FILTER));
    Choose(view, 3, 6);
    Choose(view, 206, 608);
    Choose(view, 3, 436);
    EXPECT_EQ(view.GetSection()->GetAccessoryValue(206), 607);
}

// With the profile on, the F9 class takes the door away and locks its row: a bag filter set to 846
// falls to 845, and its inspection access goes from 0 to 2. With the profile off, the same choice
// leaves 846, access 0 and a free row.
TEST_F(FiltriViewTest, F9DoorRule)
{
    struct Case {
        int type, bagClass, f9, door, without;
    };
    for (const Case &c : {Case{SECT_BAG_FILTER, 6, 441, 266, 845}, Case{SECT_CELL_BAG_FILTER, 11, 29, 267, 847}}) {
        for (int profile : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " profile " << profile);
            theApp.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), profile);
            CFiltriView &view = Page(demo.Add(c.type));
            CBaseSect *bag = view.GetSection();
            // With a door chosen first, the rule has something to take away.
            Choose(view, c.door, c.without == 845 ? 846 : 848);
            ASSERT_EQ(bag->m_nInspectionAccess, 0);
            // Drops whatever making the page and choosing the door sent, so the counts below
            // belong to the F9 choice alone.
            messages.clear();
            Choose(view, c.bagClass, c.f9);
            EXPECT_EQ(Locked(view, c.door), profile ? QStringLiteral("1") : QStringLiteral("0"));
            EXPECT_EQ(bag->GetAccessoryValue(c.door), profile ? c.without : c.without == 845 ? 846 : 848);
            EXPECT_EQ(bag->m_nInspectionAccess, profile ? 2 : 0);
            EXPECT_EQ(dynamic_cast<CFiltri *>(bag)->m_bLateral, profile ? 0 : 1); // lateral access only with a door
            EXPECT_TRUE(messages.find(UM_RECALC_UNIT).empty()); // a grid change asks nothing of the frame
            // The recalculation is requested on this hint, after a unit has been loaded, and only
            // where the rule is in force.
            view.OnUpdate(nullptr, HINT_UNIT_LOADED_2, nullptr);
            EXPECT_EQ(messages.find(UM_RECALC_UNIT).size(), profile ? 1u : 0u);
            if (profile) {
                EXPECT_EQ(messages.find(UM_RECALC_UNIT)[0].target, Window::MainFrame);
            }
            // Another class frees the door row again.
            Choose(view, c.bagClass, c.f9 == 441 ? 15 : 27);
            EXPECT_EQ(Locked(view, c.door), QStringLiteral("0"));
        }
    }
}

// The status is read twice for each class, right after the choice and again after a recalculation
// and reload, because the two reach the text by different paths and must agree.
TEST_F(FiltriViewTest, EcodesignWarningOfACalculatedCellFilter)
{
    SplitWithEcodesign();
    CFiltriView &view = Page(demo.Add(SECT_CELL_FILTER));
    CBaseSect *cell = view.GetSection();
    const QString warning = LookupText(911144);
    // Without this check a missing text would equal the empty status, and the warned and unwarned
    // cases could not be told apart.
    ASSERT_FALSE(warning.isEmpty());
    struct Case {
        int cls;
        bool warned;
    };
    for (const Case &c : {Case{1, true}, Case{3, true}, Case{2, true}, Case{959, false}, Case{960, false}}) {
        SCOPED_TRACE(c.cls);
        Choose(view, 1, c.cls);
        EXPECT_EQ(view.StatusText(), c.warned ? warning : QString()) << "after the choice";
        demo.Recalculate();
        ASSERT_TRUE(cell->IsCalculated());
        view.OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
        EXPECT_EQ(view.StatusText(), c.warned ? warning : QString()) << "after the update";
    }
    // Without the split no warning.
    unit().PosRipresa = -1;
    Choose(view, 1, 1);
    EXPECT_EQ(view.StatusText(), QString());
}

TEST_F(FiltriViewTest, BagWarningIsNotForTheReturnLevel)
{
    SplitWithEcodesign();
    CFiltriView &view = Page(demo.Add(SECT_BAG_FILTER));
    Choose(view, 6, 14); // M6
    EXPECT_EQ(view.StatusText(), LookupText(911144));
    view.GetSection()->m_bLineFlag = 1;
    // The same value is chosen again just to have the page work out its status with the flag set.
    Choose(view, 6, 14);
    EXPECT_EQ(view.StatusText(), QString());
}

// Three states in turn: never calculated, calculated with an empty status, and calculated but
// overtaken by a larger flow, which has a text of its own.
TEST_F(FiltriViewTest, StatusOfASectionNotCalculated)
{
    CFiltriView &view = Page(demo.Add(SECT_CELL_FILTER));
    auto *cell = dynamic_cast<CFiltri *>(view.GetSection());
    view.OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_EQ(view.StatusText(), LookupText(130655)); // never calculated
    demo.Recalculate();
    ASSERT_TRUE(cell->IsCalculated());
    view.OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_EQ(view.StatusText(), QString());
    // The flow grows past the cells' limit: the face velocity is above it.
    cell->m_nAirflow = int(cell->m_dFaceArea * 3600.0 * (CellFilterMaxVelocity() + 0.5));
    view.OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_TRUE(cell->IsChanged());
    EXPECT_EQ(view.StatusText(), LookupText(130650));
    // If both texts were the same, the check above could not tell a changed section from one never
    // calculated.
    ASSERT_NE(LookupText(130650), LookupText(130655));
}

// The carbon page warns as soon as it is made, before any choice, and keeps the warning for both
// values of option 16.
TEST_F(FiltriViewTest, ExecutionType3Warnings)
{
    unit().ESECUZIONE = 3;
    const QString warning = LookupText(134000);
    ASSERT_FALSE(warning.isEmpty());
    CFiltriView &carbon = Page(demo.Add(SECT_CARBON_FILTER));
    EXPECT_EQ(carbon.StatusText(), warning);
    for (int value : {42, 43}) {
        Choose(carbon, 16, value);
        EXPECT_EQ(carbon.StatusText(), warning) << value;
    }
    CFiltriView &rotary = Page(demo.Add(SECT_ROTARY_FILTER));
    Choose(rotary, 143, 373);
    EXPECT_EQ(rotary.StatusText(), warning);
    // The absolute kind only with the size option.
    CFiltriView &absolute = Page(demo.Add(SECT_ABSOLUTE_FILTER));
    Choose(absolute, 13, 33);
    EXPECT_EQ(absolute.StatusText(), QString());
    unit().OPZIONEGRANDEZZA = 1;
    Choose(absolute, 13, 32);
    EXPECT_EQ(absolute.StatusText(), warning);
    unit().ESECUZIONE = 0;
    // The choice after the change of execution type makes the page work out its status again.
    Choose(carbon, 16, 43);
    EXPECT_EQ(carbon.StatusText(), QString());
}

// The refill goes further than a choice in the grid. There a metallic cell keeps its 98 mm; here,
// with execution type 3 and the size option, class 3 itself becomes 2 and 440 becomes 439. The G3
// prefilter likewise goes from 6 to 436 and its depth from 608 to 607.
TEST_F(FiltriViewTest, RefillAppliesTheExecutionType3Depths)
{
    unit().ESECUZIONE = 3;
    unit().OPZIONEGRANDEZZA = 1;
    CFiltriView &cellView = Page(demo.Add(SECT_CELL_FILTER));
    CFiltriView &bagView = Page(demo.Add(SECT_BAG_FILTER));
    auto *cell = dynamic_cast<CFiltri *>(cellView.GetSection());
    auto *bag = dynamic_cast<CFiltri *>(bagView.GetSection());
    Choose(cellView, 1, 3);
    Choose(cellView, 165, 440);
    Choose(bagView, 3, 6);
    Choose(bagView, 206, 608);
    Choose(bagView, 266, 846);
    bag->m_nTipoPrefiltro = 12;
    ASSERT_EQ(bag->m_nInspectionAccess, 0);
    // A value that contradicts the door chosen above, which gives 0. The refill has to derive the
    // access from the door option again instead of keeping this one.
    bag->m_nInspectionAccess = 1;
    doc->UpdateAllViews(nullptr, HINT_REFILL_GRIDS);
    EXPECT_EQ(cell->GetAccessoryValue(1), 2);
    EXPECT_EQ(cell->GetAccessoryValue(165), 439);
    EXPECT_EQ(cell->m_nTipo, 1);
    EXPECT_EQ(bag->GetAccessoryValue(3), 436);
    EXPECT_EQ(bag->GetAccessoryValue(206), 607);
    EXPECT_EQ(bag->m_nTipoPrefiltro, 1);
    EXPECT_EQ(bag->m_nInspectionAccess, 0);
}

// The hint is raised only when the filter loses its door and a plenum stands directly before it or
// with a single joint between. A second joint or another kind of section ends the connection, and
// choosing the door again raises nothing.
TEST_F(FiltriViewTest, DoorHintAfterAPlenum)
{
    HintSpy spy;
    doc->AddView(&spy);
    // Counts the door hints since the last call and empties the list, so each choice is judged by
    // itself. EXPECT is used because a fatal ASSERT cannot stand in a lambda that returns a value.
    auto doorHints = [&](IDocView *page) {
        int n = 0;
        for (const auto &[sender, hint] : spy.hints)
            if (hint == HINT_FILTER_DOOR_CHANGED) {
                EXPECT_EQ(sender, page);
                ++n;
            }
        spy.hints.clear();
        return n;
    };
    struct Case {
        const char *name;
        std::vector<int> before;
        int type, door, without, with;
        bool hinted;
    };
    const Case cases[] = {
        {"bag behind plenum and joint", {SECT_PLENUM, SECT_JOINT}, SECT_BAG_FILTER, 266, 845, 846, true},
        {"cells and bags behind a plenum", {SECT_PLENUM}, SECT_CELL_BAG_FILTER, 267, 847, 848, true},
        {"carbon behind a plenum", {SECT_PLENUM}, SECT_CARBON_FILTER, 269, 851, 852, true},
        {"absolute behind a plenum", {SECT_PLENUM}, SECT_ABSOLUTE_FILTER, 268, 849, 850, true},
        {"absolute behind a coil", {SECT_COOLING_COIL}, SECT_ABSOLUTE_FILTER, 268, 849, 850, false},
        {"bag behind two joints", {SECT_PLENUM, SECT_JOINT, SECT_JOINT}, SECT_BAG_FILTER, 266, 845, 846, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        views.clear(); // no page outlives its section
        unit().DeleteAllSections();
        for (int type : c.before)
            demo.Add(type);
        CFiltriView &page = Page(demo.Add(c.type));
        // Forgets the hints raised while the sections and the page were made.
        spy.hints.clear();
        Choose(page, c.door, c.without); // the plenum looks at its door again
        EXPECT_EQ(doorHints(&page), c.hinted ? 1 : 0);
        Choose(page, c.door, c.with);
        EXPECT_EQ(doorHints(&page), 0);
    }
    // The spy is a local object and the document outlives it, so it must be taken off the list
    // before the test ends.
    doc->RemoveView(&spy);
}

TEST_F(FiltriViewTest, FirstTabOfEveryFilterType)
{
    // The registrations are shared by the whole program. They are emptied here and again at the
    // end, so no test depends on what another one registered.
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    section_forms::RegisterFilterForms();
    CMainFrame frame(doc.get());
    doc->GetOffer()->ESECUZIONE = 3;
    // Relies on the filter types being consecutive numbers from the carbon to the rotary kind.
    for (int type = SECT_CARBON_FILTER; type <= SECT_ROTARY_FILTER; ++type) {
        SCOPED_TRACE(type);
        // The low word carries the type and the high word the position, where 0xFFFF is -1 in 16
        // bits and means the end of the unit. Type 9 is thus sent as 0xFFFF0009, and the new
        // section is the one GetSection(-1) returns.
        ASSERT_EQ(frame.send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000), 1);
        auto *host = dynamic_cast<CMyTabFormView *>(frame.SectionViews().back());
        ASSERT_TRUE(host);
        auto *page = dynamic_cast<CFiltriView *>(host->widget(0));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->GetSection(), doc->GetOffer()->GetSection(-1));
    }
    // A cell filter from the frame starts as G4 in execution type 3.
    EXPECT_EQ(doc->GetOffer()->GetSection(1)->GetAccessoryValue(1), 2);
    section_forms::Clear();
}

// Asking IsCalculated() is itself what sends the message, so the order of the calls counts: the
// first, without a host, must pass quietly, and the second must send exactly one message.
TEST_F(FiltriViewTest, RotaryStatusGoesToItsHostView)
{
    class Host : public zolva::test::MessageCatcher<QWidget>, public ISectionHostView {};
    // Both bases are needed: the section's pointer takes an ISectionHostView, while the QWidget
    // side receives and records the message.
    auto *rotary = dynamic_cast<CFiltri *>(demo.Add(SECT_ROTARY_FILTER));
    demo.Recalculate();
    rotary->m_nLastMachineId = 3;       // below the rotary kind's smallest size
    EXPECT_FALSE(rotary->IsCalculated()); // no host view: nothing sent, nothing broken
    Host host;
    rotary->m_pHostView = &host;
    EXPECT_FALSE(rotary->IsCalculated());
    EXPECT_EQ(rotary->GetWarningTextId(), 30060);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], unsigned(UM_UPDATE_DESCRIPTION));
    // The section lives on in the demo's unit after the local host is gone, so the pointer is
    // cleared first.
    rotary->m_pHostView = nullptr;
}

// The road of a user: a cell filter and a two-damper box from the section
// list, the filter's form shown as the schematic's click shows it, 98 mm
// cells and then G4 chosen in its grid; a picture of the frame is kept
// beside the build (filter-walk.png).
TEST_F(FiltriViewTest, WalkAddsACellFilterAndEditsItsForm)
{
    SetTextLookup([](int id) { return AppLanguage().GetText(id); }); // the demo's English texts
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    section_forms::RegisterFilterForms();
    COffer &offer = *doc->GetOffer();
    // The fixture sized only the demo's unit. The document's offer, which the frame shows, needs
    // the same before it can be calculated.
    zolva::test::SetDemoSize(offer, 4, 10000);
    // Any type but 3 would do for the later steps as far as G3 goes; type 1 makes the new cell
    // filter start as G3, which the grid text is checked for below.
    offer.ESECUZIONE = 1;
    CMainFrame frame(doc.get());
    frame.resize(1400, 900);
    frame.show();
    QApplication::processEvents();
    // Each command appends its section, so the cell filter becomes section 0 and the box section
    // 1.
    for (int command : {31010, 31019}) {
        QAction *action = frame.Action(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }
    ASSERT_EQ(offer.GetSectionCount(), 2);
    EXPECT_EQ(offer.GetSection(1)->m_nType, SECT_MIXING_BOX_2);
    // Calculated before the page is shown and reloaded, so that the length field has a result to
    // display.
    ASSERT_TRUE(offer.RecalculateAllSections());
    frame.send(Window::MainFrame, UM_SHOW_SECTION_VIEW, 0, 0);
    doc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
    QApplication::processEvents();
    QTest::qWait(50);
    auto *page = dynamic_cast<CFiltriView *>(frame.SectionViews()[0]->widget(0));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    CBaseSect *cell = offer.GetSection(0);
    ASSERT_TRUE(cell->IsCalculated());
    EXPECT_EQ(page->LengthEdit()->text(), QString::number(cell->GetLength()));
    EXPECT_GT(cell->GetLength(), 0);
    EXPECT_TRUE(page->FiltersCheck()->isVisible());
    EXPECT_EQ(page->Grid().DisplayText(page->Grid().RowOfAccessory(1), 1), LookupText(960066)); // G3, the new section's class
    Choose(*page, 165, 440);
    EXPECT_EQ(page->Grid().DisplayText(page->Grid().RowOfAccessory(165), 1), LookupText(960072));
    // The G4 rule seen from the user's side: the depth row, not touched by this choice, must
    // change its displayed text along with the stored value.
    Choose(*page, 1, 2);
    EXPECT_EQ(cell->GetAccessoryValue(165), 439);
    EXPECT_EQ(page->Grid().DisplayText(page->Grid().RowOfAccessory(165), 1), LookupText(960071));
    // Lets the pending repaints run, so the picture shows the corrected grid.
    QApplication::processEvents();

    const QImage shot = frame.grab().toImage();
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/filter-walk.png"));
    // The length, the check box and the grid are painted in the section pane.
    for (QWidget *part : {static_cast<QWidget *>(page->LengthEdit()), static_cast<QWidget *>(page->FiltersCheck()),
                          static_cast<QWidget *>(&page->Grid())}) {
        // The picture covers the whole frame, so each part's rectangle is translated into frame
        // coordinates before its pixels are counted.
        const QRect r(part->mapTo(&frame, QPoint(0, 0)), part->size());
        EXPECT_GT(r.width(), 20);
        // A visible widget may still be blank or covered. Counting ink inside its rectangle shows
        // that something was really drawn there.
        EXPECT_GT(zolva::test::countPixels(shot, zolva::test::isInk, r), 20);
    }
    // The top left corner of the grid, 300 by 40 pixels, where the heading row lies.
    const QRect header(page->Grid().mapTo(&frame, QPoint(0, 0)), QSize(300, 40));
    // The heading row in its flat dark grey.
    EXPECT_GT(zolva::test::countPixels(shot, zolva::test::near(QColor(117, 117, 117), 6), header), 100);
    // The box has the generic parameter grid with its options.
    ASSERT_EQ(frame.SectionViewCount(), 2);
    auto *box = dynamic_cast<CBaseGrid *>(frame.SectionViews()[1]->widget(0));
    ASSERT_NE(box, nullptr);
    // Makes sure the box did not receive the filter page, which the cast to the general grid might
    // not reveal.
    EXPECT_EQ(dynamic_cast<CFiltriView *>(box), nullptr);
    EXPECT_GT(box->Grid().RowOfAccessory(26), 0);
    section_forms::Clear();
}
