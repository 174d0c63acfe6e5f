// The frame's own commands and messages: the CAD switch, the toolbar reset,
// the nation combo, the report forwarding, the brand icons and the controls
// tree's components.

#include "FrameFixture.h"

#include "model/BaseSect.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "reports/PrnGridView.h"
#include "support/TestSections.h"
#include "support/WindowMessages.h"
#include "ui/DAOCombo.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"

#include "pricing/SectionPriceItems.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QToolBar>

using namespace zolva::platform;
using zolva::test::FrameFixture;
using zolva::test::MessageCatcher;

namespace {

class DrawingPane : public MessageCatcher<QWidget>, public IProductionDrawingPane {
public:
    explicit DrawingPane(QWidget *parent) : MessageCatcher<QWidget>(parent) { child = new MessageCatcher<QWidget>(this); }
    bool StartCadEngine() override
    {
        // Counted before the result is known, so a refused start counts as well: one refusal and
        // one success make 2.
        ++starts;
        return startResult;
    }
    void DrawControlsDrawing() override {}
    bool RenderDrawingFile(QPainter &, const QString &, const QRectF &) override { return false; }
    // Keeps its own message list, which lets a test tell a message sent to the pane from one sent
    // to the widget inside it.
    MessageCatcher<QWidget> *child;
    bool startResult = true;
    int starts = 0;
};

class MainFrameCommands : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The registry of pane factories outlives a single test. It is emptied before and after,
        // because a factory left behind would capture a fixture that no longer exists and would
        // put a drawing pane into frames that must have none.
        section_forms::Clear();
        SetOptionValue(QStringLiteral("REGOLAZIONE"), 0);
    }
    void TearDown() override
    {
        section_forms::Clear();
        FrameFixture::TearDown();
    }
    void RegisterDrawingPane()
    {
        // The factory runs while a CMainFrame is being constructed, so this must be called before
        // the frame is made. Called later, it would leave `pane` null for that frame. The new
        // widget gets the frame's parent widget and is deleted with it.
        section_forms::RegisterPane(frame_ids::kProductionDwg, [this](QWidget *parent, CZolvaDoc *) {
            pane = new DrawingPane(parent);
            return pane;
        });
    }
    // Not owned: it points into the frame built last and dangles once that frame is gone.
    DrawingPane *pane = nullptr;
    MessageRecorder boxes;
};

} // namespace

TEST_F(MainFrameCommands, CadSwitchExchangesTheClientViews)
{
    RegisterDrawingPane();
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    ASSERT_NE(pane, nullptr);
    // Two ids take turns: the view on show is named id59648 and the one kept aside id59655. Before
    // the first switch the drawing pane is the one aside.
    EXPECT_EQ(pane->objectName(), QStringLiteral("id59655"));
    QWidget *schematic = frame.SchematicView();

    // A drawing engine that cannot start leaves the frame as it was.
    pane->startResult = false;
    // The engine is asked before anything is exchanged, so a refusal needs no undoing: the flag
    // and the central widget are still the old ones, while the start has been counted.
    frame.OnViewCad();
    EXPECT_EQ(pane->starts, 1);
    EXPECT_FALSE(frame.m_bCadMode);
    EXPECT_EQ(frame.centralWidget(), schematic);

    pane->startResult = true;
    frame.OnViewCad();
    EXPECT_TRUE(frame.m_bCadMode);
    EXPECT_EQ(frame.centralWidget(), pane);
    EXPECT_EQ(pane->objectName(), QStringLiteral("id59648")); // the shown view holds the first-pane id
    EXPECT_EQ(schematic->objectName(), QStringLiteral("id59655"));
    EXPECT_EQ(schematic->parent(), &frame); // kept, not deleted
    EXPECT_TRUE(schematic->isHidden());
    // Exactly one message after two commands, so the refused attempt did not announce an
    // activation.
    EXPECT_EQ(pane->messages, std::vector<unsigned>{unsigned(UM_VIEW_ACTIVATED)});
    EXPECT_TRUE(frame.SectionPane()->isHidden()); // the palette pane shows the production information
    EXPECT_FALSE(frame.OptionsBar()->NationCombo()->isEnabled());
    EXPECT_TRUE(frame.OptionsBar()->NationCombo()->isHidden());

    frame.OnViewCad();
    EXPECT_FALSE(frame.m_bCadMode);
    // The count is still 2, one refused start and one successful one, after three commands.
    EXPECT_EQ(pane->starts, 2); // leaving starts nothing
    EXPECT_EQ(frame.centralWidget(), schematic);
    EXPECT_EQ(schematic->objectName(), QStringLiteral("id59648"));
    EXPECT_EQ(pane->objectName(), QStringLiteral("id59655"));
    EXPECT_TRUE(pane->isHidden());
    // The two messages arrive at different widgets: the activation was recorded by the pane
    // itself, the deactivation by its child, whose list holds nothing else.
    EXPECT_EQ(pane->child->messages, std::vector<unsigned>{unsigned(UM_VIEW_DEACTIVATED)});
    EXPECT_FALSE(frame.SectionPane()->isHidden());
    EXPECT_TRUE(frame.OptionsBar()->NationCombo()->isEnabled());
    EXPECT_TRUE(boxes.texts().isEmpty());
    // The command reaches the switch.
    frame.Action(frame_ids::ID_VIEW_CAD)->setEnabled(true);
    // QAction::trigger() does nothing on a disabled action, hence the enabling just before. The
    // mode goes on again, which shows that the action is wired to the same switch as the direct
    // calls above.
    frame.Action(frame_ids::ID_VIEW_CAD)->trigger();
    EXPECT_TRUE(frame.m_bCadMode);
}

TEST_F(MainFrameCommands, CadSwitchWithoutADrawingPaneSaysSo)
{
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    QWidget *schematic = frame.SchematicView();
    // No factory was registered and SetUp emptied the registry, so the frame has no drawing pane.
    // The command must then report it in a message box and leave mode, central widget and ids
    // untouched.
    frame.OnViewCad();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Errore inizializzazione motore CAD di Zolva - OnChangeVista")});
    EXPECT_FALSE(frame.m_bCadMode);
    EXPECT_EQ(frame.centralWidget(), schematic);
    EXPECT_EQ(schematic->objectName(), QStringLiteral("id59648"));
}

TEST_F(MainFrameCommands, ToolbarResetPutsTheUnitsComboBack)
{
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    // Taken before the reset, so that the order of the commands can be compared afterwards and a
    // combo put back in another place is noticed.
    const std::vector<int> commands = CMainFrame::ToolbarCommands(frame.MainToolBar());
    QComboBox *before = frame.UnitsCombo();
    ASSERT_NE(before, nullptr);
    before->addItem(QStringLiteral("1:26-0007/A - X/ Y"), 41);
    before->addItem(QStringLiteral("2:26-0007/B - X/ Y"), 42);
    // The second entry is chosen because a freshly filled combo would stand on the first: index 1,
    // data 42, can come back only if the selection is carried over.
    before->setCurrentIndex(1);

    // Another bar: nothing.
    EXPECT_EQ(frame.OnResetToolbar(130), 0);
    // Both calls to OnResetToolbar return 0, so the return value does not tell whether anything
    // was done. The unchanged combo pointer does.
    EXPECT_EQ(frame.UnitsCombo(), before);

    // Hidden on purpose, so that the last check can see the reset bring the options bar back.
    frame.OptionsToolBar()->hide();
    EXPECT_EQ(frame.OnResetToolbar(128), 0);
    QComboBox *after = frame.UnitsCombo();
    ASSERT_NE(after, nullptr);
    // The reset makes a new combo instead of reusing the old one. A pointer fetched earlier must
    // not be used after it; ask UnitsCombo() again.
    EXPECT_NE(after, before);
    EXPECT_EQ(CMainFrame::ToolbarCommands(frame.MainToolBar()), commands); // in the same place
    // Searching by the window name finds one combo, so the replaced one does not linger in the bar
    // under the same id.
    EXPECT_EQ(frame.MainToolBar()->findChildren<QComboBox *>(frame_ids::WindowName(frame_ids::ID_UNITS_COMBO)).size(),
              1);
    EXPECT_EQ(after->width(), 230);
    EXPECT_EQ(after->view()->minimumWidth(), 300);
    ASSERT_EQ(after->count(), 2);
    EXPECT_EQ(after->currentData().toInt(), 42);
    EXPECT_FALSE(frame.OptionsToolBar()->isHidden());
}

TEST_F(MainFrameCommands, NationChoice)
{
    // The test gets a profile key of its own for the values it writes.
    theApp.SetRegistryKey(QStringLiteral("MainFrameCommandsTest"));
    // Choosing India makes the process an India project, and every frame
    // made on this profile afterwards: later tests would rate their coils
    // from the catalogue.
    struct KeepItaly {
        // Read when the guard is created, before anything changes. The guard is declared ahead of
        // the document and the frame, so it is destroyed after them and puts the values back even
        // if the test ends early.
        int india = AppState().m_nIndiaProject;
        ~KeepItaly()
        {
            theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"), QStringLiteral("ITALIA"));
            AppState().m_nIndiaProject = india;
        }
    } keepItaly;
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    COffer &offer = *doc.GetOffer();
    theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"), QStringLiteral("ITALIA"));
    // Currency 2 and rate 1250 differ from the 0 and 1000 that a change of nation writes, so an
    // untouched profile and a reset one cannot be confused. The two offer fields below are preset
    // for the same reason.
    theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 2);
    theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 1250);
    CDAOCombo *nation = frame.OptionsBar()->NationCombo();
    nation->addItem(QStringLiteral("ITALIA"));
    nation->addItem(QStringLiteral("INDIA"));
    offer.BILLINGCURR = QStringLiteral("EUR");
    offer.m_bPriceCalc = 1;

    // The nation already stored changes nothing.
    nation->setCurrentIndex(0);
    // The handler compares the chosen nation with the stored one. ITALIA is in both places, so it
    // returns without resetting the currency, the rate or the offer's price state.
    frame.OptionsBar()->OnNationChanged(&offer);
    EXPECT_EQ(offer.BILLINGCURR, QStringLiteral("EUR"));
    EXPECT_EQ(offer.m_bPriceCalc, 1);
    EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 0), 1250);

    nation->setCurrentIndex(1);
    // A real change stores the nation and drops what was worked out for the old one: the currency
    // goes to 0, the rate to 1000, the billing currency is emptied and the price counts as not
    // calculated.
    frame.OptionsBar()->OnNationChanged(&offer);
    EXPECT_EQ(theApp.GetProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva")), QStringLiteral("INDIA"));
    // The default of -1 separates a stored 0 from a missing entry.
    EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), -1), 0);
    EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 0), 1000);
    EXPECT_TRUE(offer.BILLINGCURR.isEmpty());
    EXPECT_EQ(offer.m_bPriceCalc, 0);
}

TEST_F(MainFrameCommands, OfferOpenedByMessageAndTheSchematicLayout)
{
    // Both dialogs answer -1 and count their runs, so the test sees whether a command opened one
    // without any window appearing.
    struct CountingDialogs : IFrameDialogs {
        bool RunCalcParameters(CZolvaDoc *, bool) override { return false; }
        int RunUnitSizeWizard(CZolvaDoc &) override
        {
            ++sizeRuns;
            return -1;
        }
        int ChooseOffer(CZolvaDoc &, int) override
        {
            ++chooserRuns;
            return -1;
        }
        int sizeRuns = 0;
        int chooserRuns = 0;
    } dialogs;
    SetFrameDialogs(&dialogs);
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    // The preset offer skips the chooser, and lives for this one call.
    EXPECT_EQ(frame.send(Window::MainFrame, UM_OPEN_OFFER, 77, 0), 1);
    // The offer id 77 came with the message, so nobody had to be asked. The preset is back at -1
    // afterwards; otherwise the next opening would silently take offer 77 again.
    EXPECT_EQ(dialogs.chooserRuns, 0);
    EXPECT_EQ(frame.m_nPresetOfferId, -1);
    EXPECT_EQ(frame.send(Window::MainFrame, UM_SET_SCHEMATIC_LAYOUT, 80, 0), -1);
    // The palette's size request: only once the unit has a section view.
    EXPECT_EQ(frame.send(Window::MainFrame, UM_SELECT_UNIT_SIZE, 0, 0), 0);
    EXPECT_EQ(dialogs.sizeRuns, 0);
    zolva::test::ScopedTestSections sections;
    // SetUp emptied the form registry, so the section forms have to be registered before a section
    // is added, or there would be no view for it.
    section_forms::RegisterMainWindowForms();
    doc.GetOffer()->ESECUZIONE = 1;
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.Action(frame_ids::ID_UNIT_SIZE_SELECT)->isEnabled());
    // The first parameter carries two halves in one number: 0xFFFF in the upper 16 bits and the
    // kind of section below.
    frame.send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_JOINT)), 65000);
    ASSERT_EQ(frame.SectionViewCount(), 1);
    // The size command's button follows the new section once the loop is idle.
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.Action(frame_ids::ID_UNIT_SIZE_SELECT)->isEnabled());
    // The answer is 1 although the wizard returned -1: the message reports that the wizard was
    // run, not what came of it.
    EXPECT_EQ(frame.send(Window::MainFrame, UM_SELECT_UNIT_SIZE, 0, 0), 1);
    EXPECT_EQ(dialogs.sizeRuns, 1);
    // The registered pointer refers to a local object, so it is withdrawn before that object goes
    // out of scope.
    SetFrameDialogs(nullptr);
}

namespace {
struct HintRecorder : IDocView {
    std::vector<int> hints;
    void OnUpdate(IDocView *, int hint, CHintObj *) override { hints.push_back(hint); }
};
} // namespace

TEST_F(MainFrameCommands, ReportAndPriceDetailOfTheDocumentsUnit)
{
    CZolvaDoc doc;
    HintRecorder views;
    doc.AddView(&views);
    CPrnGridView view;
    // A leftover title is planted so that an empty title afterwards proves the report clears it.
    view.m_strTitle1 = QStringLiteral("an earlier unit");
    doc.BuildUnitReport(&view, 2);
    // The document holds a pointer to the recorder, which is destroyed before the document; it has
    // to be taken off first.
    doc.RemoveView(&views);
    // The views hear of the report; a unit without sections prints no titles.
    EXPECT_EQ(views.hints, std::vector<int>{HINT_REPORT_PREPARE});
    EXPECT_TRUE(view.m_strTitle1.isEmpty());

    // Nothing priced, so no detail sheet to print.
    boxes.clear();
    doc.PrintPriceDetail(4);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Dettaglio non creato. Operazione annullata")});
}

TEST(MainFrameIcons, WindowIconByBrand)
{
    // Pairs of brand and icon id. An id of 0 means the brand has no icon, and BrandIcon must then
    // give a null QIcon: brand 4 is such a case, brand 1 gives 287.
    const std::pair<int, int> icons[] = {{1, 287}, {2, 285}, {3, 286}, {4, 0}, {5, 290}, {6, 0}, {7, 291}};
    for (const auto &[brand, id] : icons) {
        EXPECT_EQ(CMainFrame::BrandIconId(brand), id) << brand;
        const QIcon icon = CMainFrame::BrandIcon(brand);
        EXPECT_EQ(icon.isNull(), id == 0) << brand;
        if (id != 0) {
            EXPECT_FALSE(icon.pixmap(16, 16).toImage().isNull()) << brand;
        }
    }
}

namespace {
// Builds one component record. The text field goes to formula 10, and up to five point counts are
// spread over value slots 1, 6, 7, 8 and 9, in the order AI, AO, DI, DO, BUS. So {2, 0, 1, 0, 1}
// puts 2 into slot 1, 1 into slot 7 and 1 into slot 9.
CQuotaLamiera Component(int kind, int position, double quantity, const QString &field, std::vector<double> points,
                        int textId = 700, std::int16_t sortKey = 0)
{
    CQuotaLamiera part;
    part.EditSpec().m_arrFormulas = QStringList(26, QString());
    part.EditSpec().m_arrFormulas[10] = field;
    part.m_arrValues.assign(15, 0.0);
    const std::size_t at[] = {1, 6, 7, 8, 9};
    for (std::size_t k = 0; k < points.size(); ++k)
        part.m_arrValues[at[k]] = points[k];
    part.EditSpec().m_nSectionId = kind;
    part.m_nOwnerId = position;
    part.m_dAmount = quantity;
    part.m_nTextId = textId;
    // The sort key travels in m_nMaterial; the tree lists the components by it and not by their
    // place in the array.
    part.m_nMaterial = sortKey;
    return part;
}

// Renders the children as "text #id", with the id from Qt::UserRole, so one list comparison covers
// labels, ids and order.
QStringList Texts(QTreeWidgetItem *item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0) + QStringLiteral(" #%1").arg(item->child(i)->data(0, Qt::UserRole).toInt());
    return texts;
}
} // namespace

TEST_F(MainFrameCommands, ControlsTreeComponentsGroupsAndSections)
{
    SetTextLookup([](int id) {
        static const char *points[] = {"(V1) AI", "(V1) AO", "(V1) DI", "(V1) DO", "(V1) BUS"};
        // The labels carry a "(V1) " prefix that must not reach the tree: "(V1) AI" with a count
        // of 2 is expected as "2 AI".
        if (id >= 911313 && id <= 911317)
            return QString::fromLatin1(points[id - 911313]);
        return QStringLiteral("T%1").arg(id);
    });
    zolva::test::ScopedTestSections sections;
    COffer offer;
    auto *fan = zolva::test::AddTestSection<zolva::test::TestFan>(offer, SECT_FAN);
    auto *filter = zolva::test::AddTestSection<CBaseSect>(offer, 10);
    ASSERT_NE(fan, nullptr);
    ASSERT_NE(filter, nullptr);
    fan->Calculate(1);
    filter->Calculate(1);
    offer.Base = 1000;
    offer.m_arrModules.resize(1);
    offer.REGOLAZIONE = 1;
    offer.m_controls.m_bValid = 1;
    const int fanPosition = fan->GetPosition();
    offer.m_arrControlParts = {
        // Listed after sorting by the sort key: 0 first.
        Component(11000, 11000, 1, QString(), {0, 0, 0, 0, 0}, 701, 1),            // index 1: no parenthesis
        Component(11000, 11000, 2, QString(), {2, 0, 1, 0, 1}, 700, 0),            // index 0
        Component(11000, 11000, 3, QStringLiteral("-1"), {1}, 700, 2),              // left out
        Component(11000, 11000, 0, QString(), {1}, 700, 3),                         // no quantity
        Component(13000, 0, 1, QStringLiteral("  Group sensor  "), {0, 1, 1, 1}, 700, 4), // index 4
        Component(SECT_FAN, fanPosition, 1, QString(), {0, 0, 0, 2}, 702, 5),      // index 5
        Component(99, fanPosition, 2, QString(), {}, 703, 6),                      // index 6: any section
        Component(SECT_FAN, fanPosition + 1, 1, QString(), {}, 704, 7),            // another position
        Component(10, filter->GetPosition(), 1, QStringLiteral("-1"), {}, 705, 8), // left out: no header
    };
    // No object lives at this address. The test survives only while the fill does not read through
    // a group's pointer before it has found it among the offer's sections.
    CBaseSect *stale = reinterpret_cast<CBaseSect *>(std::uintptr_t(0x10));
    offer.m_arrAirLineGroups = {{0, {fan, filter}}, {1, {fan}}, {0, {filter, stale}}};
    CFoldersTreeRegolazione tree;
    tree.FillControlsTree(&offer, true);

    ASSERT_EQ(tree.topLevelItemCount(), 3);
    QTreeWidgetItem *components = tree.topLevelItem(2);
    EXPECT_EQ(components->text(0), QStringLiteral("T911168"));
    EXPECT_EQ(components->data(0, Qt::UserRole).toInt(), 11000);
    EXPECT_TRUE(components->isExpanded());
    // Key 0 comes first although it was entered second. Its counts 2, 0, 1, 0, 1 become "2 AI-1
    // DI1 BUS": zeros are skipped and BUS follows without a dash. The middle air line group,
    // flagged 1, is left out, yet the last one keeps its number 3.
    EXPECT_EQ(Texts(components), (QStringList{QStringLiteral("N° 2 T700 (2 AI-1 DI1 BUS) #11001"),
                                              QStringLiteral("N° 1 T701 #11002"), QStringLiteral("T911169 1 #13001"),
                                              QStringLiteral("T911169 3 #13003")}));
    QTreeWidgetItem *first = components->child(2);
    EXPECT_EQ(first->data(0, Qt::UserRole + 1).toInt(), 20);
    EXPECT_FALSE(first->isExpanded());
    const QString fanName = zolva::pricing::GetTypeName(*fan);
    // A text in the field replaces the looked-up name and is trimmed: T700 does not appear, "Group
    // sensor" does.
    EXPECT_EQ(Texts(first), (QStringList{QStringLiteral("N° 1 Group sensor (1 AO-1 DI-1 DO) #130005"),
                                         QStringLiteral("%1 #5001").arg(fanName)}));
    QTreeWidgetItem *fanHeader = first->child(1);
    EXPECT_EQ(fanHeader->data(0, Qt::UserRole + 1).toInt(), 21);
    EXPECT_EQ(Texts(fanHeader),
              (QStringList{QStringLiteral("N° 1 T702 (2 DO) #50001"), QStringLiteral("N° 2 T703 #50002")}));
    // The group components under every group shown; the filter has no
    // component shown and the stale pointer is passed over.
    EXPECT_EQ(Texts(components->child(3)), QStringList{QStringLiteral("N° 1 Group sensor (1 AO-1 DI-1 DO) #130005")});

    // A record short of its fields ends the fill where it stands.
    CQuotaLamiera shortRecord = Component(11000, 11000, 1, QString(), {}, 706, 9);
    // Five formulas are too few to reach index 10, where the text field sits.
    shortRecord.EditSpec().m_arrFormulas = QStringList(5, QString());
    offer.m_arrControlParts.push_back(shortRecord);
    offer.m_arrControlParts.insert(offer.m_arrControlParts.begin(), Component(11000, 11000, 1, QString(), {}, 707, 10));
    tree.FillControlsTree(&offer, true);
    components = tree.topLevelItem(2);
    // T707 was put at the front of the array, but its key 10 sorts behind the short record's 9, so
    // the fill ends before reaching it. T700 and T701 remain.
    EXPECT_EQ(Texts(components).size(), 2); // the two well-formed unit components before it
}

TEST_F(MainFrameCommands, OptionsBarSpansTheFrame)
{
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    for (int width : {1280, 1900}) {
        frame.resize(width, 900);
        frame.show();
        // The new size reaches the bars through queued layout events, so these must run before the
        // width is read.
        QApplication::processEvents();
        EXPECT_GE(frame.OptionsBar()->width(), frame.width() - 40) << width;
    }
}
