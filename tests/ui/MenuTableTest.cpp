// Every menu item and toolbar button of the main window, in Italian and in
// English, against what its command does: one row per command with the
// text shown in each language and what running it leads to (the dialog it
// opens, the question it asks, the section it adds, the unit it clears).
// A text of the language table that names another action than its command
// runs is what this table catches.

#include "DemoFrameFixture.h"

#include "app/ZolvaApp.h"
#include "app/ZolvaShell.h"
#include "dialogs/DialogForms.h"
#include "model/BaseSect.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "ui/FrameIds.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <functional>
#include <map>

using namespace zolva::platform;
using namespace frame_ids;

namespace {

// The dialogs the commands open, counted by kind.
class CountedDialogs : public IFrameDialogs {
public:
    // The flag picks the key, so the two parameter commands, which share this one entry point, are
    // counted apart and a swap of them shows as a wrong count.
    bool RunCalcParameters(CZolvaDoc *, bool pelva) override
    {
        ++opened[pelva ? "calc parameters 2" : "calc parameters"];
        return false;
    }
    bool RunConfigDialog(CZolvaDoc &) override
    {
        ++opened["configuration"];
        return false;
    }
    int RunUnitSizeWizard(CZolvaDoc &) override
    {
        ++opened["size wizard"];
        // The int dialogs answer -1 and the bool ones false, at once and without touching the
        // document, so a row can open one with no user present and the unit stays as it was.
        return -1;
    }
    bool RunPriceSheet(CZolvaDoc &) override
    {
        ++opened["price sheet"];
        return false;
    }
    // The offer chooser's second argument is ignored; a row on this dialog can tell that it was
    // opened, not with which number.
    int ChooseOffer(CZolvaDoc &, int) override
    {
        ++opened["offer chooser"];
        return -1;
    }
    void RunArchives(QWidget *) override { ++opened["archives"]; }
    void RunGlossary(CZolvaDoc &) override { ++opened["glossary"]; }
    // Keys are the literals that the rows pass to `opens`. Reading a missing key through
    // operator[] creates it at 0, so a first opening needs no setup, and a key spelt differently
    // in the two places makes its row fail.
    std::map<std::string, int> opened;
};

// Takes the application shell's place during a test: startup, splash and window calls do nothing,
// and the about box becomes a number.
class CountedShell : public CZolvaShell {
public:
    void EnableSplash(bool) override {}
    bool ProcessShellCommand(const CCommandLineInfo &, const CSingleDocTemplate &) override { return true; }
    bool HasMainWindow() const override { return true; }
    void ShowMainWindow() override {}
    void UpdateMainWindow() override {}
    void ShowAboutBox() override { ++abouts; }
    // Not set back between rows; the about row compares with the value read just before its
    // trigger.
    int abouts = 0;
};

// Fixture that puts counting dialogs and a counting shell around the demo frame, and holds the
// helpers that both tests use to switch language, rebuild the unit and read the texts.
class MenuTable : public zolva::test::DemoFrameTest {
protected:
    // The rows add real sections through the frame, so the form families that those commands lead
    // to are registered here.
    void RegisterForms() override
    {
        RegisterOtherSectionForms();
        section_forms::RegisterFilterForms();
        dialog_forms::RegisterDialogForms(); // the configuration command
    }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        // A skip or a fatal failure in the base SetUp leaves that function and nothing more;
        // without this test the lines below would go on with a frame that may not exist.
        if (IsSkipped() || HasFatalFailure())
            return;
        SetFrameDialogs(&counted);
        theApp.SetShell(&shell);
        // Read before a test calls Speak, which overwrites it; TearDown writes it back.
        m_language = AppState().m_strLanguage;
    }
    void TearDown() override
    {
        // The shell is a member of this fixture, so the application must let go of its address
        // before the fixture is destroyed.
        theApp.SetShell(nullptr);
        // The language table and the stored name are reached through free functions and not
        // through the fixture, so a test that ended in Italian has to put both back.
        AppLanguage().Open(QStringLiteral("English"));
        AppState().m_strLanguage = m_language;
        DemoFrameTest::TearDown();
    }
    // The interface in `language`, as the configuration's switch leaves it.
    void Speak(const char *language)
    {
        // An ASSERT leaves this helper and not the test that called it, which is why both tests
        // look at HasFatalFailure right after Speak.
        ASSERT_TRUE(AppLanguage().Open(QString::fromLatin1(language)));
        AppState().m_strLanguage = QString::fromLatin1(language);
        // The frame is told last, when the table and the stored name already agree on the new
        // language; told earlier, it could refresh itself from the old texts.
        frame->OnLanguageChanged();
    }
    // A sized unit with a cell filter, saved as a new offer: every command
    // finds something to act on.
    void FreshUnit()
    {
        // Starting from a new offer drops whatever the previous row did to the unit, so the rows
        // don't depend on each other's results.
        frame->OnOfferNew();
        StartUnit(QStringLiteral("Bianchi"), 0, 3, 5000);
        // One argument carries two numbers: the section type in the low sixteen bits and all ones
        // in the high sixteen. The message goes straight to the frame, so this setup doesn't rest
        // on the menu commands under test.
        frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_CELL_FILTER)), 65000);
        // Saving asks how to store the offer, so the answer has to be in the queue before
        // OnOfferSave runs.
        m_dialogs.queueChoice(OfferSaveChoice::NewOffer);
        frame->OnOfferSave();
        // An offer not yet stored has the id -1, as the "New offer" row checks; a positive id
        // proves that the save went through. On failure the recorded message boxes are printed.
        ASSERT_GT(Unit().IDOffer, 0) << qPrintable(boxes());
        frame->UpdateCommandUI();
    }
    // The texts of every item of the menu bar, by command.
    std::map<int, QString> MenuTexts() const
    {
        // The search for menus is recursive, so items of submenus are found too, while the entry
        // that opens a submenu is left out because it runs no command. If two items carry the same
        // command, the one visited later gives the text. The ampersand is removed from a copy, and
        // the action keeps its shortcut mark.
        std::map<int, QString> texts;
        for (QMenu *menu : frame->menuBar()->findChildren<QMenu *>())
            for (QAction *a : menu->actions())
                if (!a->isSeparator() && !a->menu())
                    texts[a->data().toInt()] = a->text().remove(QLatin1Char('&'));
        return texts;
    }
    std::map<int, QString> ToolTips() const
    {
        // Keyed by command like MenuTexts, but an action without a command number, whose data
        // converts to 0, is left out as well.
        std::map<int, QString> tips;
        for (QToolBar *bar : frame->findChildren<QToolBar *>())
            for (QAction *a : bar->actions())
                if (!a->isSeparator() && a->data().toInt() != 0)
                    tips[a->data().toInt()] = a->toolTip();
        return tips;
    }

    CountedDialogs counted;
    CountedShell shell;
    QString m_language;
    // Read by the `opens` and `adds` actions when they run and not when the table is built, so the
    // loop has to set it before it calls a row's `acts`.
    int current = 0; // the command of the row at work
};

// One command with its two texts and its check. `acts` runs in the Italian round alone; the
// English round compares texts.
struct Row {
    int command;
    const char *italian, *english;
    // What the command leads to; empty: only its texts are checked (its
    // action is the print or exchange subsystems' and is tested there).
    std::function<void()> acts;
};

} // namespace

ZOLVA_OFFERTE_ENGINES(MenuTable);

// Goes through the table once per language. Italian comes first and runs the commands too,
// rebuilding the unit after each one; what a command does is not repeated for English.
TEST_P(MenuTable, EveryItemNamesWhatItsCommandDoes)
{
    SetLevels(10, 5); // every item in the menus
    // Builds a row's action: trigger the current command and expect exactly one more opening of
    // the named dialog. The name is captured as a pointer, which holds because the callers pass
    // string literals.
    const auto opens = [this](const char *dialog) {
        return [this, dialog] {
            const int before = counted.opened[dialog];
            frame->Action(current)->trigger();
            EXPECT_EQ(counted.opened[dialog], before + 1) << dialog;
        };
    };
    // Builds a row's action: the section count must grow, and a section of the wanted type must be
    // found. The growth matters for the cell filters, since the fresh unit already has one and the
    // search by type would succeed without it.
    const auto adds = [this](int type) {
        return [this, type] {
            const int before = Unit().GetSectionCount();
            frame->Action(current)->trigger();
            ASSERT_GT(Unit().GetSectionCount(), before);
            bool added = false;
            for (int i = 0; i < Unit().GetSectionCount(); ++i)
                added = added || Unit().GetSection(i)->m_nType == type;
            EXPECT_TRUE(added) << type;
        };
    };
    const Row rows[] = {
        {ID_OFFER_NEW, "Nuova offerta", "New offer",
         [this] {
             // Starts from the stored unit of FreshUnit, so both the sections and the stored id
             // have something to lose.
             frame->Action(ID_OFFER_NEW)->trigger();
             EXPECT_EQ(Unit().GetSectionCount(), 0);
             EXPECT_EQ(Unit().IDOffer, -1);
         }},
        {ID_OFFER_OPEN, "Apri offerta...", "Open offer...", opens("offer chooser")},
        {ID_OFFER_SAVE, "Salva offerta", "Save offer",
         [this] {
             // FreshUnit has already stored this offer, and saving it again must still ask once.
             // The difference is compared because the setup asked a question too.
             const int asked = m_dialogs.choicesAsked();
             frame->Action(ID_OFFER_SAVE)->trigger();
             EXPECT_EQ(m_dialogs.choicesAsked(), asked + 1);
         }},
        {ID_UNIT_PRINT, "Stampa...", "Print...", {}},
        {ID_UNIT_PRINT_PREVIEW, "Anteprima di stampa", "Print preview", {}},
        {ID_FILE_PRINT_SETUP, "Imposta stampante...", "Printer setup...", {}},
        {ID_APP_EXIT, "Esci", "Exit", {}},
        {ID_UNIT_SIZE_SELECT, "Selezione grandezza", "Unit size selection", opens("size wizard")},
        {ID_PRICE_CALC, "Calcolo prezzo", "Price calculation", opens("price sheet")},
        {ID_OFFER_PRINT, "Stampa offerta completa", "Print complete offer", {}},
        {ID_UNIT_DELETE, "Elimina macchina", "Delete unit",
         [this] {
             const int offer = Unit().IDOffer;
             // Boxes recorded by earlier rows are dropped, so the one text found below belongs to
             // this command; the No is queued before the trigger because the question is answered
             // during it.
             m_boxes.clear();
             m_boxes.queueAnswer(IDNO);
             frame->Action(ID_UNIT_DELETE)->trigger();
             // Must stop the row when it fails, since the next line reads the first text.
             ASSERT_EQ(m_boxes.texts().size(), 1);
             // Compares the first line of the question; what follows the line break is left open.
             EXPECT_TRUE(m_boxes.texts()[0].startsWith(LookupText(25130) + QLatin1Char('\n')));
             EXPECT_EQ(Unit().IDOffer, offer); // No: nothing deleted
             EXPECT_GT(Unit().GetSectionCount(), 0);
         }},
        {ID_OFFER_EXPORT, "Esporta offerta", "Export offer", {}},
        {ID_OFFER_IMPORT, "Importa offerta", "Import offer", {}},
        {ID_OPTIONS, "Configurazione...", "Configuration...", opens("configuration")},
        {ID_CALC_PARAMETERS, "Parametri di calcolo...", "Calculation parameters...", opens("calc parameters")},
        {ID_CALC_PARAMETERS_PELVA, "Parametri di calcolo secondo listino...", "Second price list parameters...",
         opens("calc parameters 2")},
        {ID_COMMAND_32907, "Aggiorna offerte del marchio", "Update brand offers",
         [this] {
             m_boxes.clear();
             frame->Action(ID_COMMAND_32907)->trigger();
             // Every stored offer already carries the edition's code.
             EXPECT_EQ(m_boxes.texts(), QStringList{LookupText(168620)});
         }},
        {ID_ARCHIVES, "Gestione archivi...", "Archives (language texts)...", opens("archives")},
        {ID_GLOSSARY_SELECT, "Glossario...", "Glossary...", opens("glossary")},
        {ID_AUTOTEST, "Calcolo automatico progetti...", "Automatic project calculation...", {}},
        {ID_VIEW_TOOLBAR, "Barra degli strumenti", "Toolbar",
         [this] {
             QAction *a = frame->Action(ID_VIEW_TOOLBAR);
             a->trigger();
             // isVisibleTo asks whether the bar would show if the frame did, so the check works
             // for a frame that is not on screen. The second trigger leaves the bar as it was
             // found.
             EXPECT_FALSE(frame->MainToolBar()->isVisibleTo(frame.get()));
             a->trigger();
             EXPECT_TRUE(frame->MainToolBar()->isVisibleTo(frame.get()));
         }},
        {ID_VIEW_STATUS_BAR, "Barra di stato", "Status bar", {}},
        {ID_APP_ABOUT, "Informazioni su Zolva...", "About Zolva...",
         [this] {
             const int before = shell.abouts;
             frame->Action(ID_APP_ABOUT)->trigger();
             EXPECT_EQ(shell.abouts, before + 1);
         }},
        // The section list: each item adds the section it names.
        {31031, "Batteria ad acqua", "Water coil", adds(SECT_HEATING_COIL)},
        {31025, "Batteria acqua fredda", "Chilled water coil", adds(SECT_COOLING_COIL)},
        {31024, "Batteria elettrica", "Electric heater", adds(SECT_ELECTRIC_HEATER)},
        {31010, "Filtri a celle", "Cell filters", adds(SECT_CELL_FILTER)},
        {31012, "Filtri a tasche", "Bag filters", adds(SECT_BAG_FILTER)},
        {31018, "Camera di miscela a una serranda", "One-damper mixing box", adds(SECT_MIXING_BOX_1)},
        {31021, "Plenum", "Plenum", adds(SECT_PLENUM)},
        {31020, "Silenziatore", "Silencer", adds(SECT_SILENCER)},
        {31034, "Giunzione", "Joint", adds(SECT_JOINT)},
        {31035, "Sezione di ispezione", "Inspection section", adds(SECT_INSPECTION)},
    };

    for (const char *language : {"Italiano", "English"}) {
        SCOPED_TRACE(language);
        Speak(language);
        if (HasFatalFailure())
            return;
        const bool italian = QLatin1String(language) == QLatin1String("Italiano");
        FreshUnit();
        if (HasFatalFailure())
            return;
        // Read once per language, after the switch and before the rows run, so the texts compared
        // are those the switch left.
        const std::map<int, QString> texts = MenuTexts();
        for (const Row &row : rows) {
            SCOPED_TRACE(row.command);
            const auto it = texts.find(row.command);
            ASSERT_NE(it, texts.end()) << "no menu item";
            EXPECT_EQ(it->second, QString::fromUtf8(italian ? row.italian : row.english));
            if (!italian || !row.acts)
                continue;
            // Order matters: `current` names the command for the shared actions, the refresh
            // brings the enabled states up to date with the fresh unit, and then the item is
            // tested and run.
            current = row.command;
            frame->UpdateCommandUI();
            ASSERT_TRUE(frame->Action(row.command)->isEnabled());
            row.acts();
            if (HasFatalFailure())
                return;
            // Runs after the last row as well, so the Italian round ends on a stored unit.
            FreshUnit();
            if (HasFatalFailure())
                return;
        }
        // No item of the menus goes without its text in this language.
        for (const auto &[command, text] : texts)
            EXPECT_FALSE(text.trimmed().isEmpty()) << command;
    }
}

// The tooltip of every toolbar button names what the button runs, in both
// languages; a button that nothing runs stays off.
TEST_P(MenuTable, EveryButtonsTooltipNamesWhatItRuns)
{
    SetLevels(10, 5);
    // Assigning the new frame directly would build it while the old one still existed; the reset
    // keeps two frames from sharing the document. The new one is built after the levels are set.
    frame.reset();
    frame = std::make_unique<CMainFrame>(doc.get());
    const struct {
        int command;
        const char *italian, *english;
    } tips[] = {
        {ID_OFFER_NEW, "Nuova offerta", "New offer"},
        {ID_UNIT_NEW, "Nuova macchina", "New unit"},
        {ID_OFFER_OPEN, "Apri offerta...", "Open offer..."},
        {ID_OFFER_SAVE, "Salva offerta", "Save offer"},
        {ID_UNIT_SIZE_SELECT, "Selezione grandezza", "Unit size selection"},
        {ID_PRICE_CALC, "Calcolo prezzo", "Price calculation"},
        {ID_UNIT_PRINT_PREVIEW, "Anteprima di stampa", "Print preview"},
        {ID_UNIT_PRINT, "Stampa...", "Print..."},
        {ID_OFFER_PDF, "Anteprima dell'offerta completa", "Complete offer preview"},
        {ID_OFFER_PRINT, "Stampa offerta completa", "Print complete offer"},
        {ID_UNITS_COMBO, "Macchine dell'offerta", "Units of the offer"},
        {ID_PRICE_DETAIL_PRINT, "Stampa dettaglio prezzi", "Print price detail"},
        {ID_VIEW_DISTBASE, "Distinta base", "Bill of materials"},
        {ID_EXPORT_CSV, "Esporta CSV", "Export CSV"},
        {ID_EXPORT_DWG, "Esporta DXF", "Export DXF"},
        {ID_EXPORT_PDF, "Esporta PDF", "Export PDF"},
        {ID_VIEW_CAD, "Vista CAD", "CAD view"},
        {32855, "Ridisegna il disegno", "Redraw the drawing"},
        {32856, "Salva il disegno come DXF", "Save the drawing as DXF"},
        {32857, "Ingrandisci il disegno", "Zoom the drawing in"},
        {32859, "Anteprima di stampa del disegno", "Print preview of the drawing"},
    };
    for (const char *language : {"Italiano", "English"}) {
        SCOPED_TRACE(language);
        Speak(language);
        if (HasFatalFailure())
            return;
        const bool italian = QLatin1String(language) == QLatin1String("Italiano");
        // The frame is built once and then switched, so this also checks that OnLanguageChanged
        // renews the tooltips of buttons that already exist.
        const std::map<int, QString> shown = ToolTips();
        for (const auto &tip : tips) {
            const auto it = shown.find(tip.command);
            ASSERT_NE(it, shown.end()) << tip.command;
            EXPECT_EQ(it->second, QString::fromUtf8(italian ? tip.italian : tip.english)) << tip.command;
        }
    }
    // No drawing pane here: the CAD bar's commands have nothing to act on.
    // The bar holds no command that nothing handles (a rear view).
    frame->UpdateCommandUI();
    for (int command : {32855, 32856, 32857, 32859})
        EXPECT_FALSE(frame->Action(command)->isEnabled()) << command;
    // A null action means that the frame has no such command at all, unlike the four above, which
    // exist and are off.
    EXPECT_EQ(frame->Action(32858), nullptr);
}
