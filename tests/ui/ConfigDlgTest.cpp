/*
 * Drives the options dialog through its numbered controls and checks what each action leaves
 * behind. A test seeds the profile, the brand or the language folder, opens the dialog, changes
 * controls, then calls OnOK, reject or OnBrowse and compares profile entries, application state,
 * message boxes and view hints. The fixture gives each test its own settings folder, profile key
 * and small language database, and restores the global state afterwards. The last test goes
 * through the main frame's command instead, with a substitute dialog that only changes the
 * language.
 */
#include "FrameFixture.h"

#include "app/ZolvaApp.h"
#include "db/Language.h"
#include "dialogs/ConfigDlg.h"
#include "dialogs/DialogForms.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "support/TestDatabase.h"
#include "ui/DAOCombo.h"
#include "ui/DocView.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

// Registered as a view of the document. It keeps the hints in order of arrival, so a test can
// check how many came as well as which.
struct HintRecorder : IDocView {
    std::vector<int> hints;
    void OnUpdate(IDocView *, int hint, CHintObj *) override { hints.push_back(hint); }
};

// User name, language, settings folder and the two installed callbacks are process-wide, so SetUp
// saves or sets them and TearDown puts them back or clears them.
class ConfigDlgTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // A variable that is not set comes back as a null array, one set to nothing as an empty
        // array. TearDown relies on that difference.
        m_config = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.file(QStringLiteral("config")).toUtf8());
        FreshProfile();
        m_user = AppState().m_strUserName;
        m_language = AppState().m_strLanguage;
        // The database file is created inside this folder, so the folder has to exist first.
        QDir(m_dir.path()).mkpath(QStringLiteral("archivi"));
        ASSERT_TRUE(zolva::test::BuildTestDatabase(
            m_dir.file(QStringLiteral("archivi/language.mdb")),
            {zolva::test::DataScript(QStringLiteral("language/schema.sql"))},
            QStringLiteral("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (1, 'Italiano'), (2, 'English');")));
        // The provider gets the parent folder; the database just built lies in archivi below it.
        UseLanguageFolder(m_dir.path());
        AppState().m_strUserName = QStringLiteral("Anna");
        AppState().m_strLanguage = QStringLiteral("Italiano");
        theApp.m_nBrand = 1;
        doc = std::make_unique<CZolvaDoc>();
        doc->AddView(&views);
    }
    void TearDown() override
    {
        // The document goes first, while the view it was given and the application state are still
        // there.
        doc.reset();
        AppLanguage().Close();
        SetLanguageSettingsProvider({});
        // The browsing test installs a callback that refers to its own local variables, so it must
        // not outlive that test.
        CConfigDlg::SetFolderBrowser({});
        AppState().m_strUserName = m_user;
        AppState().m_strLanguage = m_language;
        // Writing back a null value would leave the variable set but empty, which is not how it
        // was found.
        if (m_config.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
        FrameFixture::TearDown();
    }
    void FreshProfile()
    {
        // The counter lives as long as the process, so every call yields a new key
        // (ConfigDlgTest1, ConfigDlgTest2 and so on) and entries written under an earlier key read
        // as missing.
        static int n = 0;
        theApp.SetRegistryKey(QStringLiteral("ConfigDlgTest%1").arg(++n));
    }
    void UseLanguageFolder(const QString &root)
    {
        // The folder is captured by value because the provider is called after this method has
        // returned.
        SetLanguageSettingsProvider([root] {
            LanguageDatabaseSettings s;
            s.currentDir = root;
            return s;
        });
    }
    std::unique_ptr<CConfigDlg> Open()
    {
        auto dialog = std::make_unique<CConfigDlg>(doc.get());
        // The dialog is initialised directly, with no modal loop, so a test can work on its
        // controls and call its handlers in sequence.
        EXPECT_TRUE(dialog->OnInitDialog());
        return dialog;
    }
    static QLineEdit *Edit(CConfigDlg &d, int id) { return qobject_cast<QLineEdit *>(d.Control(id)); }
    static QString Profile(const char *section, const char *entry)
    {
        // The default tells an entry that was never written from one written as an empty text.
        return theApp.GetProfileString(QString::fromLatin1(section), QString::fromLatin1(entry), QStringLiteral("<none>"));
    }

    MessageRecorder boxes;
    NotifierRecorder sent;
    HintRecorder views;
    std::unique_ptr<CZolvaDoc> doc;
    QString m_user, m_language;
    QByteArray m_config;
};

} // namespace

TEST_F(ConfigDlgTest, OpensWithTheProfileAndTheLanguages)
{
    // Both entries are written before Open, because the dialog reads the profile while it
    // initialises.
    theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("English"));
    theApp.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("ag5"), QStringLiteral("+39 02 1"));
    auto d = Open();
    EXPECT_EQ(Edit(*d, 1009)->text(), QStringLiteral("Anna"));
    // Nothing was stored for the margins, the number in 1349 or the PDF folder, so these are the
    // values the dialog falls back to with a fresh profile.
    EXPECT_EQ(Edit(*d, 1011)->text(), QStringLiteral("40"));
    EXPECT_EQ(Edit(*d, 1016)->text(), QStringLiteral("0"));
    EXPECT_EQ(Edit(*d, 1349)->text(), QStringLiteral("96"));
    EXPECT_EQ(Edit(*d, 1022)->text(), QStringLiteral("./PDF/"));
    EXPECT_EQ(Edit(*d, 1010)->text(), QStringLiteral("Quadrel.VyxService"));
    EXPECT_EQ(Edit(*d, 1214)->text(), QStringLiteral("+39 02 1"));
    auto *language = qobject_cast<QComboBox *>(d->Control(1014));
    auto *print = qobject_cast<QComboBox *>(d->Control(1015));
    EXPECT_EQ(language->count(), 2);
    // The working language comes from the application state, the print language from the
    // StampaLang entry written above, so the two boxes differ.
    EXPECT_EQ(language->currentText(), QStringLiteral("Italiano"));
    EXPECT_EQ(print->currentText(), QStringLiteral("English"));
    // The PDF printer is always listed; the nation list stays empty.
    EXPECT_GE(qobject_cast<QComboBox *>(d->Control(1017))->findText(QStringLiteral("Orvel PDF PRINTER 400")), 0);
    EXPECT_EQ(qobject_cast<QComboBox *>(d->Control(1313))->count(), 0);
    EXPECT_FALSE(qobject_cast<QCheckBox *>(d->Control(1245))->isChecked());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("T29590"));
}

TEST_F(ConfigDlgTest, SharedFolderRulesByBrand)
{
    // What is typed in 1018 and the two entries expected after OK: the folder with its closing
    // slash, and the folder with the brand's own subfolder added. For brand 2, /data/x gives
    // /data/x/ and /data/x/AMBRIDA/. A folder already ending in Ambrida, whatever its case, gets
    // no second entry, and neither does brand 1.
    struct Case {
        int brand;
        QString folder, orig, shared;
    };
    const Case cases[] = {
        {1, QStringLiteral("/data/x"), QStringLiteral("/data/x/"), QStringLiteral("<none>")},
        {2, QStringLiteral("/data/x"), QStringLiteral("/data/x/"), QStringLiteral("/data/x/AMBRIDA/")},
        {2, QStringLiteral("/data/x/Ambrida/"), QStringLiteral("/data/x/Ambrida/"), QStringLiteral("<none>")},
        {7, QStringLiteral("/d"), QStringLiteral("/d/"), QStringLiteral("/d/Torvane/")},
    };
    for (const Case &c : cases) {
        // Without a new key the SharedMDBPath written by the second case would still be found in
        // the third, which expects none.
        FreshProfile();
        theApp.m_nBrand = c.brand;
        auto d = Open();
        Edit(*d, 1018)->setText(c.folder);
        d->OnOK();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(Profile("Path", "SharedMDBPathOrig"), c.orig) << c.brand << " " << qPrintable(c.folder);
        EXPECT_EQ(Profile("Path", "SharedMDBPath"), c.shared) << c.brand << " " << qPrintable(c.folder);
    }
    // OK asks the frame to refresh its status bar.
    ASSERT_FALSE(sent.find(UM_REFRESH_VIEWS).empty());
    EXPECT_EQ(sent.find(UM_REFRESH_VIEWS)[0].lParam, 2);
}

TEST_F(ConfigDlgTest, SavingNamesMarginsAndFlags)
{
    // Starting from 1 shows that the 0 found after OK was written by the save and is not left
    // over.
    theApp.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("EcoDesign"), 1);
    auto d = Open();
    Edit(*d, 1009)->clear();
    Edit(*d, 1012)->setText(QStringLiteral("25"));
    Edit(*d, 1213)->setText(QStringLiteral("+39 1"));
    qobject_cast<QComboBox *>(d->Control(1014))->setCurrentIndex(1);
    d->OnOK();
    // An empty name keeps the stored one.
    EXPECT_EQ(AppState().m_strUserName, QStringLiteral("Anna"));
    // The empty name is skipped altogether: no entry is written, and the edit is filled again from
    // the stored name.
    EXPECT_EQ(Profile("Options", "UserName"), QStringLiteral("<none>"));
    EXPECT_EQ(Edit(*d, 1009)->text(), QStringLiteral("Anna"));
    // The default of -1 cannot be mistaken for a saved margin, so the 0 for the untouched right
    // margin proves that it was written too.
    EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("LeftMargin"), -1), 25);
    EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("RightMargin"), -1), 0);
    EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("EcoDesign"), -1), 0);
    EXPECT_EQ(Profile("Settings", "ag4"), QStringLiteral("+39 1"));
    EXPECT_EQ(AppState().m_strLanguage, QStringLiteral("English"));
    EXPECT_EQ(Profile("Options", "Language"), QStringLiteral("English"));
    EXPECT_TRUE(AppLanguage().IsOpen());

    // A second dialog on the same profile shows the other branch: a name that is not empty reaches
    // both the state and the profile.
    auto again = Open();
    Edit(*again, 1009)->setText(QStringLiteral("Bruno"));
    again->OnOK();
    EXPECT_EQ(AppState().m_strUserName, QStringLiteral("Bruno"));
    EXPECT_EQ(Profile("Options", "UserName"), QStringLiteral("Bruno"));
}

TEST_F(ConfigDlgTest, ANumberThatIsNoWholeNumberWritesNothing)
{
    auto d = Open();
    // A valid change made beside the bad number. If OK saved fields before checking all the
    // numbers, this name would show up in the state.
    Edit(*d, 1009)->setText(QStringLiteral("Carla"));
    // Text 979300 gets places for values, so the expected box can show the field's text id, the
    // number entered and its limits, as in T29670 -5 [0, 300]. Other ids answer with T and the id.
    SetTextLookup([](int id) { return id == 979300 ? QStringLiteral("%1 %2 [%3, %4 %5]") : QStringLiteral("T%1").arg(id); });
    // Not whole numbers, and numbers the report pages cannot take.
    const struct {
        int edit;
        const char *text, *box;
    } bad[] = {
        {1011, "4x", "T29705"},
        {1011, "", "T29705"},
        {1011, "2.5", "T29705"},
        {1011, "-5", "T29670 -5 [0, 300]"},
        {1016, "70000", "T29700 70000 [0, 300]"},
        {1349, "0", "T29660 0 [24, 1200]"},
    };
    for (const auto &b : bad) {
        boxes.clear();
        // Every number edit is set to an accepted value before one is spoiled, so the box can only
        // be about that one. 1349 needs its own value because 20 lies below its minimum of 24.
        for (int id : {1011, 1012, 1013, 1016, 1349})
            Edit(*d, id)->setText(id == 1349 ? QStringLiteral("96") : QStringLiteral("20"));
        Edit(*d, b.edit)->setText(QString::fromLatin1(b.text));
        d->OnOK();
        // Comparing whole lists also proves that exactly one box appeared.
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromLatin1(b.box)}) << b.text;
        EXPECT_NE(d->result(), QDialog::Accepted);
    }
    // Checked after all six refused attempts: no name, margin or folder was saved and the frame
    // was not told to refresh.
    EXPECT_EQ(AppState().m_strUserName, QStringLiteral("Anna"));
    EXPECT_EQ(Profile("Options", "TopMargin"), QStringLiteral("<none>"));
    EXPECT_EQ(Profile("Path", "SharedMDBPathOrig"), QStringLiteral("<none>"));
    EXPECT_TRUE(sent.find(UM_REFRESH_VIEWS).empty());
}

TEST_F(ConfigDlgTest, ALanguageDatabaseThatCannotBeOpenedCancels)
{
    // This folder is never created, so there is no database to open. Open() is not used here,
    // since it expects the initialisation to succeed.
    UseLanguageFolder(m_dir.file(QStringLiteral("nowhere")));
    CConfigDlg d(doc.get());
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_FALSE(boxes.texts().isEmpty());
}

TEST_F(ConfigDlgTest, TheF9BoxActsAtOnceAndSurvivesCancel)
{
    doc->GetOffer()->DISABILITALATERALEF9 = 0;
    auto d = Open();
    // click() acts as a user's click does and emits the clicked signal; setChecked() would not
    // emit it.
    qobject_cast<QCheckBox *>(d->Control(1246))->click();
    // Leaving by reject means the values checked below can only come from the click itself.
    d->reject();
    EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), -1), 1);
    EXPECT_EQ(doc->GetOffer()->DISABILITALATERALEF9, 1);
    // The exact list shows that the views were told once, with hint 17 and nothing else.
    EXPECT_EQ(views.hints, std::vector<int>{17});
    // Nothing else was written.
    EXPECT_EQ(Profile("Options", "TopMargin"), QStringLiteral("<none>"));
}

TEST_F(ConfigDlgTest, BrowsingChecksTheMarkerFiles)
{
    QDir root(m_dir.path());
    for (const char *sub : {"db", "dwg", "rpt", "empty"})
        root.mkpath(QString::fromLatin1(sub));
    auto touch = [&](const QString &name) {
        QFile f(m_dir.file(name));
        // A failed assertion here leaves only the lambda, not the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    // One marker for each checked button: OFFERTE.MDB for 1144, apresm.svg for 1145 and
    // Rephead.json for 1146. The folder named empty gets none.
    touch(QStringLiteral("db/OFFERTE.MDB"));
    touch(QStringLiteral("dwg/apresm.svg"));
    touch(QStringLiteral("rpt/Rephead.json"));
    QString chosen;
    QString title;
    // Answers in place of the folder window. Both variables are captured by reference, so
    // assigning chosen before a call decides what that call picks.
    CConfigDlg::SetFolderBrowser([&](QWidget *, const QString &t) {
        title = t;
        return chosen;
    });
    auto d = Open();
    struct Case {
        int button, edit;
        const char *folder;
        bool taken;
    };
    const Case cases[] = {
        {1144, 1018, "db", true},   {1144, 1018, "empty", false}, {1145, 1019, "dwg", true},
        {1145, 1019, "empty", false}, {1146, 1020, "rpt", true},  {1146, 1020, "dwg", false},
    };
    for (const Case &c : cases) {
        // A known text in the edit makes a refusal visible: it must still be there afterwards,
        // with one box shown. An accepted folder replaces it, with a slash added and no box.
        Edit(*d, c.edit)->setText(QStringLiteral("before"));
        boxes.clear();
        chosen = m_dir.file(QString::fromLatin1(c.folder));
        d->OnBrowse(c.button);
        EXPECT_EQ(Edit(*d, c.edit)->text(), c.taken ? chosen + QLatin1Char('/') : QStringLiteral("before")) << c.folder;
        EXPECT_EQ(boxes.texts().size(), c.taken ? 0 : 1) << c.folder;
    }
    EXPECT_EQ(title, QStringLiteral("T70700"));
    // The PDF folder is taken unchanged; no folder chosen changes nothing.
    chosen = QStringLiteral("/tmp/pdf");
    // This button asks for no marker file and adds no slash, unlike the three above.
    d->OnBrowse(1147);
    EXPECT_EQ(Edit(*d, 1022)->text(), QStringLiteral("/tmp/pdf"));
    // An empty answer means that no folder was picked. Edit 1018 still holds the text from its
    // last refused case.
    chosen.clear();
    d->OnBrowse(1144);
    EXPECT_EQ(Edit(*d, 1018)->text(), QStringLiteral("before"));
}

TEST_F(ConfigDlgTest, HidingByBrand)
{
    for (int brand : {1, 2, 3, 5, 7}) {
        theApp.m_nBrand = brand;
        auto d = Open();
        // Brands 2, 3 and 7 hide the whole group, brands 1 and 5 show it. The brand is set before
        // Open, since the controls are hidden while the dialog is set up.
        const bool hidden = brand == 2 || brand == 3 || brand == 7;
        for (int id : {1010, 1271, 1344, 1272, 1216, 1227, 1262, 1270})
            EXPECT_EQ(d->Control(id)->isHidden(), hidden) << brand << " " << id;
        // isHidden() is used because the dialog is never shown: isVisible() would be false for
        // every control. From here on the result is the same for all five brands.
        EXPECT_TRUE(d->Control(1313)->isHidden());
        EXPECT_TRUE(d->Control(1082)->isHidden());
        EXPECT_FALSE(d->Control(1344)->isEnabled());
        EXPECT_FALSE(d->Control(1210)->isHidden());
    }
}

TEST_F(ConfigDlgTest, PictureHasNoEmptyOrClippedLabel)
{
    auto d = Open();
    // The dialog is really shown, so that the layout has given the labels their final widths
    // before they are measured.
    d->show();
    QApplication::processEvents();
    d->grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/options-dialog.png"));
    int labels = 0;
    for (QLabel *label : d->findChildren<QLabel *>()) {
        if (!label->isVisible())
            continue;
        ++labels;
        EXPECT_FALSE(label->text().isEmpty()) << qPrintable(label->objectName());
        // A label narrower than its size hint would cut its text.
        EXPECT_GE(label->width(), label->sizeHint().width()) << qPrintable(label->objectName());
    }
    // Keeps the test from passing when the loop has found hardly any visible labels.
    EXPECT_GT(labels, 20);
}

namespace {
// An options dialog that switches the working language, as OK in the real one does.
class LanguageSwitch : public IFrameDialogs {
public:
    bool RunCalcParameters(CZolvaDoc *, bool) override { return false; }
    bool RunConfigDialog(CZolvaDoc &) override
    {
        // The flag can only be seen from inside the call, since the command puts it back once the
        // dialog returns.
        busyDuring = AppState().m_bBusy;
        AppState().m_strLanguage = language;
        // The lookup changes on every run, even when the language stays the same. A menu text
        // starting with E therefore proves that the frame asked for its texts again.
        SetTextLookup([](int id) { return QStringLiteral("E%1").arg(id); });
        return true;
    }
    QString language;
    bool busyDuring = false;
};
} // namespace

// The configuration command: busy while the dialog runs and as it was after;
// a new language gives hint 6 to the views and the menus their new texts.
TEST_F(ConfigDlgTest, TheConfigurationCommandRetranslatesTheMenusWhenTheLanguageChanged)
{
    LanguageSwitch dialogs;
    SetFrameDialogs(&dialogs);
    section_forms::Clear();
    dialog_forms::RegisterDialogForms();
    {
        // The inner block destroys the frame before the forms are cleared and before the
        // substitute dialog is taken away.
        CMainFrame frame(doc.get());
        QMenu *file = frame.menuBar()->findChild<QMenu *>(QStringLiteral("menuFile"));
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->title(), QStringLiteral("T12501"));
        // The same language: nothing to reload.
        dialogs.language = AppState().m_strLanguage;
        // Starting busy tells restoring the flag from merely clearing it; the second run starts
        // from false.
        AppState().m_bBusy = true;
        frame.Action(frame_ids::ID_OPTIONS)->trigger();
        EXPECT_TRUE(dialogs.busyDuring);
        EXPECT_TRUE(AppState().m_bBusy);
        EXPECT_TRUE(std::find(views.hints.begin(), views.hints.end(), 6) == views.hints.end());
        // The lookup already answers with E here, yet the action keeps its T text, so nothing was
        // reloaded.
        EXPECT_EQ(frame.Action(frame_ids::ID_OFFER_NEW)->text(), QStringLiteral("T12500"));
        AppState().m_bBusy = false;
        // Back to the T texts, so the E texts expected below must come from the second run.
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });

        dialogs.language = QStringLiteral("English");
        frame.Action(frame_ids::ID_OPTIONS)->trigger();
        EXPECT_TRUE(dialogs.busyDuring);
        EXPECT_FALSE(AppState().m_bBusy);
        EXPECT_TRUE(std::find(views.hints.begin(), views.hints.end(), 6) != views.hints.end());
        EXPECT_EQ(file->title(), QStringLiteral("E12501"));
        EXPECT_EQ(frame.Action(frame_ids::ID_OFFER_NEW)->text(), QStringLiteral("E12500"));
    }
    section_forms::Clear();
    // The dialog object is local to this test, so the global pointer must not outlive it.
    SetFrameDialogs(nullptr);
}
