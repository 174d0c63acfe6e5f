/*
 * Lets the user edit the options kept in the profile and writes them back only when they are
 * accepted. The constructor builds the controls and names each one after its number, OnInitDialog
 * fills them from the profile, the application state and the language database, and SaveSettings
 * writes them back. DoModal runs these steps in order and does not show the dialog when the
 * database cannot be opened. The tables of folder and number rows drive building, loading and
 * saving by index, so their order ties the steps together. The F9 box is the exception: a click on
 * it is stored at once and reaches the open offer.
 */
#include "dialogs/ConfigDlg.h"

#include "platform/PdfPrinter.h"
#include "platform/StartupEnvironment.h"
#include "platform/AppState.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/GridTemplate.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/OlePicture.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

using zolva::platform::MessageBox;

namespace {

// Profile sections shared by loading and saving, so that a value is read back from the section it
// was written to.
const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");
const QString kSettings = QStringLiteral("Settings");

// Holds the replaceable folder chooser for the whole process. While the function is empty,
// OnBrowse falls back to the Qt folder dialog.
CConfigDlg::FolderBrowser &folderBrowser()
{
    static CConfigDlg::FolderBrowser browser;
    return browser;
}

// Gives a folder forward slashes and one at the end, so that a file name can be appended directly:
// C:\Data becomes C:/Data/. An empty folder stays empty, because a lone slash would mean the root.
QString WithSlash(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A file of the folder, found without regard to case.
bool HasFileNoCase(const QString &folder, const QString &name)
{
    // The names are compared one by one because a direct lookup would miss offerte.mdb stored as
    // OFFERTE.MDB on a file system that tells case apart. A folder that does not exist lists
    // nothing and gives false.
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QFileInfo(QDir(folder).filePath(entry)).isReadable();
    return false;
}

// Folders: edit, browse button, label, label text, profile section and entry.
struct FolderRow {
    int edit, button, label, textId;
    const char *entry;
};
// The position in this table is also the index into m_folders and the case OnBrowse picks. The
// button numbers must stay consecutive from 1144, because OnBrowse gets the index by subtraction.
const FolderRow kFolderRows[4] = {
    {1018, 1144, 1306, 29560, "SharedMDBPathOrig"},
    {1019, 1145, 1307, 29570, "DisegniPath"},
    {1020, 1146, 1308, 29580, "ReportPath"},
    {1022, 1147, 1309, 132230, "PdfPath"},
};
// Margins and grid resolution: edit, label, text, entry, default.
// The margins are the print grid's, in its units: a page keeps room for
// its rows. The resolution is the screen dpi the report columns were laid
// out for.
struct NumberRow {
    int edit, label, textId;
    const char *entry;
    int def;
    int min, max;
};
// The row index matches m_numbers. The default applies when the profile has no such entry, while
// the limits are checked only on saving. ValResGrid, for instance, starts at 96 and is checked
// against 24 to 1200.
const NumberRow kNumberRows[5] = {
    {1011, 1167, 29670, "TopMargin", 40, 0, 300},    {1012, 1166, 29680, "LeftMargin", 20, 0, 300},
    {1013, 1168, 29690, "BottomMargin", 40, 0, 300}, {1016, 1169, 29700, "RightMargin", 0, 0, 300},
    {1349, 1171, 29660, "ValResGrid", 96, 24, 1200},
};

} // namespace

// The replacement serves every later dialog, not just one. Passing an empty function brings the Qt
// dialog back.
void CConfigDlg::SetFolderBrowser(FolderBrowser browser)
{
    folderBrowser() = std::move(browser);
}

// The label starts as a child of the dialog. Callers may move it into a group box, and Control
// still finds it because the search goes through nested children.
QLabel *CConfigDlg::AddLabel(int id, int textId)
{
    auto *label = new QLabel(LookupText(textId), this);
    label->setObjectName(QStringLiteral("id%1").arg(id));
    return label;
}

// Only builds the controls. The edits stay empty until OnInitDialog runs, so that call has to come
// before the dialog is shown or saved. The document may be null; OnF9Clicked then changes the
// profile alone.
CConfigDlg::CConfigDlg(CZolvaDoc *document, QWidget *parent) : QDialog(parent), m_pDoc(document)
{
    setObjectName(QStringLiteral("id147"));
    setWindowTitle(LookupText(29590));
    auto *top = new QVBoxLayout(this);
    auto *form = new QGridLayout;
    top->addLayout(form);
    int row = 0;

    m_pUserName = new CEditH(this);
    m_pUserName->setObjectName(QStringLiteral("id1009"));
    form->addWidget(AddLabel(1078, 29500), row, 0);
    form->addWidget(m_pUserName, row++, 1, 1, 2);

    for (std::size_t i = 0; i < 4; ++i) {
        const FolderRow &f = kFolderRows[i];
        m_folders[i] = new QLineEdit(this);
        m_folders[i]->setObjectName(QStringLiteral("id%1").arg(f.edit));
        // The path cannot be typed, so a new one comes only through OnBrowse, which tests the
        // first three folders before taking them.
        m_folders[i]->setReadOnly(true);
        auto *browse = new QPushButton(QStringLiteral("…"), this);
        browse->setObjectName(QStringLiteral("id%1").arg(f.button));
        // Without this, Enter in a field could press a browse button instead of OK.
        browse->setAutoDefault(false);
        // The number is copied so that each connection keeps its own button after the loop has
        // moved on.
        const int id = f.button;
        connect(browse, &QPushButton::clicked, this, [this, id] { OnBrowse(id); });
        form->addWidget(AddLabel(f.label, f.textId), row, 0);
        form->addWidget(m_folders[i], row, 1);
        form->addWidget(browse, row++, 2);
    }

    m_pLanguage = new CDAOCombo(this);
    m_pLanguage->setObjectName(QStringLiteral("id1014"));
    form->addWidget(AddLabel(1080, 29510), row, 0);
    form->addWidget(m_pLanguage, row++, 1, 1, 2);
    m_pPrintLanguage = new CDAOCombo(this);
    m_pPrintLanguage->setObjectName(QStringLiteral("id1015"));
    form->addWidget(AddLabel(1081, 29520), row, 0);
    form->addWidget(m_pPrintLanguage, row++, 1, 1, 2);

    auto *margins = new QGridLayout;
    for (std::size_t i = 0; i < 5; ++i) {
        const NumberRow &n = kNumberRows[i];
        m_numbers[i] = new CEditH(this);
        m_numbers[i]->setObjectName(QStringLiteral("id%1").arg(n.edit));
        margins->addWidget(AddLabel(n.label, n.textId), int(i / 3), int(i % 3) * 2);
        margins->addWidget(m_numbers[i], int(i / 3), int(i % 3) * 2 + 1);
    }
    form->addLayout(margins, row++, 0, 1, 3);

    m_pSkipDefaults = new QCheckBox(LookupText(29550), this);
    m_pSkipDefaults->setObjectName(QStringLiteral("id1099"));
    // Hidden, yet still loaded and saved, so the stored setting survives a visit to the dialog.
    m_pSkipDefaults->hide();
    m_pPrinter = new QComboBox(this);
    m_pPrinter->setObjectName(QStringLiteral("id1017"));
    m_pPrinter->hide();
    m_pNation = new QComboBox(this);
    m_pNation->setObjectName(QStringLiteral("id1313"));
    QLabel *nationLabel = AddLabel(1082, 134030);
    m_pNation->hide();
    nationLabel->hide();

    m_pCountry = new QComboBox(this);
    m_pCountry->setObjectName(QStringLiteral("id1344"));
    m_pCountry->addItems({LookupText(1570042), LookupText(1570043)});
    // The country is shown but cannot be changed here; saving writes back the index that
    // OnInitDialog selected.
    m_pCountry->setEnabled(false);
    auto *countryLabel = new QLabel(LookupText(1570041), this);
    countryLabel->setObjectName(QStringLiteral("id1272"));
    form->addWidget(countryLabel, row, 0);
    form->addWidget(m_pCountry, row++, 1, 1, 2);
    m_pQuadrel = new QLineEdit(this);
    m_pQuadrel->setObjectName(QStringLiteral("id1010"));
    auto *quadrelLabel = new QLabel(QStringLiteral("Quadrel"), this);
    quadrelLabel->setObjectName(QStringLiteral("id1271"));
    form->addWidget(quadrelLabel, row, 0);
    form->addWidget(m_pQuadrel, row++, 1, 1, 2);

    // The agency and its contacts.
    auto *agencyBox = new QGroupBox(LookupText(131400), this);
    agencyBox->setObjectName(QStringLiteral("id1264"));
    auto *agency = new QGridLayout(agencyBox);
    // The edits are numbered 1210 to 1227. Their index also decides the profile entry, so the
    // order in the array must not change.
    for (std::size_t i = 0; i < 18; ++i) {
        m_agency[i] = new CEditH(agencyBox);
        m_agency[i]->setObjectName(QStringLiteral("id%1").arg(1210 + int(i)));
    }
    // Pairs of label number and text id for the first six edits, one edit per line across the box.
    const int headLabels[6][2] = {{1257, 131410}, {1258, 131420}, {1259, 131430},
                                  {1261, 131450}, {1260, 131440}, {1263, 131470}};
    for (int i = 0; i < 6; ++i) {
        QLabel *label = AddLabel(headLabels[i][0], headLabels[i][1]);
        label->setParent(agencyBox);
        agency->addWidget(label, i, 0);
        agency->addWidget(m_agency[std::size_t(i)], i, 1, 1, 3);
    }
    const int columns[3][2] = {{1267, 131480}, {1268, 131500}, {1270, 131490}};
    const int rows[4][2] = {{1262, 131460}, {1265, 131470}, {1266, 131450}, {1269, 131440}};
    for (int c = 0; c < 3; ++c) {
        QLabel *label = AddLabel(columns[c][0], columns[c][1]);
        label->setParent(agencyBox);
        agency->addWidget(label, 6, c + 1);
    }
    for (int r = 0; r < 4; ++r) {
        QLabel *label = AddLabel(rows[r][0], rows[r][1]);
        label->setParent(agencyBox);
        agency->addWidget(label, 7 + r, 0);
        // The contact table is stored column by column after the six head fields. Column 1, row 2
        // is index 6 + 4 + 2 = 12, which is control 1222 and profile entry ag13.
        for (int c = 0; c < 3; ++c)
            agency->addWidget(m_agency[std::size_t(6 + c * 4 + r)], 7 + r, c + 1);
    }
    top->addWidget(agencyBox);

    m_pEcoDesign = new QCheckBox(LookupText(135470), this);
    m_pEcoDesign->setObjectName(QStringLiteral("id1245"));
    m_pEcoDesign->hide();
    m_pF9 = new QCheckBox(LookupText(135540), this);
    m_pF9->setObjectName(QStringLiteral("id1246"));
    // The clicked signal comes from the user alone. With toggled, the setChecked call in
    // OnInitDialog would already write the profile and touch the offer.
    connect(m_pF9, &QCheckBox::clicked, this, [this] { OnF9Clicked(); });
    top->addWidget(m_pF9);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("id1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("id2"));
    buttons->button(QDialogButtonBox::Cancel)->setText(LookupText(26005));
    // OK goes through OnOK rather than straight to accept, so that a refused number can keep the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
}

CConfigDlg::~CConfigDlg() = default;

// Finds a control by the number in its object name, or null when no control carries it.
QWidget *CConfigDlg::Control(int id) const
{
    return findChild<QWidget *>(QStringLiteral("id%1").arg(id));
}

// The same search limited to line edits: the number of a label or a button gives null here.
QLineEdit *CConfigDlg::Edit(int id) const
{
    return findChild<QLineEdit *>(QStringLiteral("id%1").arg(id));
}

bool CConfigDlg::OpenLanguageDatabase()
{
    const LanguageDatabaseSettings settings = CurrentLanguageSettings();
    // The password goes to the data source alone, never into a connection text.
    return OpenDataSource(LanguageDatabaseFile(settings), m_ds, AppState().GetProfileString(kOptions, QStringLiteral("Provider")),
                          settings.password);
}

// The plain fields are filled before the database is opened. On false the language lists, the
// country and the printers are still unset, so the dialog must not be shown or saved.
bool CConfigDlg::OnInitDialog()
{
    m_pUserName->setText(AppState().m_strUserName);
    m_folders[0]->setText(AppState().GetProfileString(kPath, QStringLiteral("SharedMDBPathOrig")));
    m_folders[1]->setText(AppState().GetProfileString(kPath, QStringLiteral("DisegniPath")));
    m_folders[2]->setText(AppState().GetProfileString(kPath, QStringLiteral("ReportPath")));
    m_folders[3]->setText(AppState().GetProfileString(kPath, QStringLiteral("PdfPath"), QStringLiteral("./PDF/")));
    m_pSkipDefaults->setChecked(AppState().GetProfileInt(kOptions, QStringLiteral("Skip defval on reports"), 0) == 1);
    m_strNation = AppState().GetProfileString(kOptions, QStringLiteral("PROJECTNATION"));
    // The first entry has no number: index 0 reads ag, index 1 reads ag2 and index 17 reads ag18.
    // SaveSettings uses the same rule.
    for (std::size_t i = 0; i < 18; ++i)
        m_agency[i]->setText(AppState().GetProfileString(kSettings, i == 0 ? QStringLiteral("ag") : QStringLiteral("ag%1").arg(i + 1)));
    m_pEcoDesign->setChecked(false);
    m_pF9->setChecked(AppState().GetProfileInt(kSettings, QStringLiteral("DisabilitaLateraleF9"), 0) == 1);
    for (std::size_t i = 0; i < 5; ++i)
        m_numbers[i]->setText(QString::number(AppState().GetProfileInt(kOptions, QString::fromLatin1(kNumberRows[i].entry), kNumberRows[i].def)));
    m_pQuadrel->setText(AppState().GetProfileString(kOptions, QStringLiteral("QUADRELID"), QStringLiteral("Quadrel.VyxService")));

    if (!OpenLanguageDatabase())
        return false;
    m_pCountry->setCurrentIndex(AppState().m_nCountry == 1 ? 1 : 0);
    const QString sql = QStringLiteral("SELECT * FROM LINGUAGGI");
    for (CDAOCombo *combo : {m_pLanguage, m_pPrintLanguage}) {
        // The lists are given the address of m_ds, which is a member so that the data source lives
        // as long as the dialog and not just for this call.
        combo->AttachSession(&m_ds, 1, 2);
        combo->OpenQuery(sql);
        combo->FillFromQuery();
    }
    m_pLanguage->SelectByText(AppState().m_strLanguage);
    const QString print = AppState().GetProfileString(kOptions, QStringLiteral("StampaLang"));
    // Without a stored print language, documents start with the working language.
    m_pPrintLanguage->SelectByText(print.isEmpty() ? AppState().m_strLanguage : print);

    // Nothing fills the price settings per nation: the nation list is empty.
    m_pPrinter->addItems(QPrinterInfo::availablePrinterNames());
    // The PDF printer is offered even when the system does not list it, so a stored choice of it
    // can still be selected.
    if (m_pPrinter->findText(g_szPdfPrinterName) < 0)
        m_pPrinter->addItem(g_szPdfPrinterName);
    // A stored printer that is no longer present gives -1, which leaves nothing selected.
    // SaveSettings then sees an empty text and keeps the stored name.
    const int printer = m_pPrinter->findText(AppState().GetProfileString(kOptions, QStringLiteral("PdfPrinter")));
    m_pPrinter->setCurrentIndex(printer);

    const int brand = AppState().m_nBrand;
    // These brands do without the order system id, the country and the contact table. The hidden
    // edits keep their loaded values and are saved with the rest. Control's result is used
    // unchecked, so each number listed must belong to a control the constructor made.
    if (brand == 2 || brand == 3 || brand == 7) {
        for (int id : {1010, 1271, 1344, 1272, 1262, 1265, 1266, 1267, 1268, 1269, 1270})
            Control(id)->hide();
        for (std::size_t i = 6; i < 18; ++i)
            m_agency[i]->hide();
    }
    return true;
}

// The result is IDOK only after OnOK has saved and accepted. A failed initialisation looks the
// same to the caller as a cancel.
int CConfigDlg::DoModal()
{
    if (!OnInitDialog())
        return zolva::platform::IDCANCEL;
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}

// Works in two passes: the numbers are read into a local array, and only when all five are good
// does any writing begin. The profile and the application state are therefore never left half
// changed by a bad number.
bool CConfigDlg::SaveSettings()
{
    // Every number first: a field that is no whole number, or one the
    // report layout cannot take, writes nothing.
    std::array<int, 5> numbers{};
    for (std::size_t i = 0; i < 5; ++i) {
        const NumberRow &n = kNumberRows[i];
        if (!CNumberEntry::ReadDialogFigureInto(
                m_numbers[i], zolva::sections::InputRange{n.textId, double(n.min), double(n.max), "", 0, true}, numbers[i]))
            return false;
    }

    const QString name = m_pUserName->text();
    // An empty or unchanged name writes nothing, and the field goes back to the name in use. A new
    // name goes to the profile and to the running state together.
    if (!name.isEmpty() && name != AppState().m_strUserName) {
        AppState().WriteProfileString(kOptions, QStringLiteral("UserName"), name);
        AppState().m_strUserName = name;
    } else {
        m_pUserName->setText(AppState().m_strUserName);
    }
    // The PDF folder gets its closing slash here, because OnBrowse puts it in the field as chosen.
    for (QLineEdit *folder : m_folders)
        folder->setText(WithSlash(folder->text()));
    const QString shared = m_folders[0]->text();
    AppState().WriteProfileString(kPath, QStringLiteral("SharedMDBPathOrig"), shared);
    const int brand = AppState().m_nBrand;
    if (brand == 2 || brand == 3 || brand == 5 || brand == 7) {
        const QString sub = EditionSubfolder(brand);
        // The shared folder already ends in a slash, so the subfolder is appended without one. The
        // test ignores case, so a path that already leads through the subfolder does not get it
        // twice.
        if (!shared.contains(QLatin1Char('/') + sub, Qt::CaseInsensitive))
            AppState().WriteProfileString(kPath, QStringLiteral("SharedMDBPath"), shared + sub);
    }
    AppState().WriteProfileString(kPath, QStringLiteral("DisegniPath"), m_folders[1]->text());
    AppState().WriteProfileString(kPath, QStringLiteral("ReportPath"), m_folders[2]->text());
    AppState().WriteProfileString(kPath, QStringLiteral("PdfPath"), m_folders[3]->text());
    AppState().WriteProfileInt(kOptions, QStringLiteral("Skip defval on reports"), m_pSkipDefaults->isChecked() ? 1 : 0);
    if (!m_pPrinter->currentText().isEmpty())
        AppState().WriteProfileString(kOptions, QStringLiteral("PdfPrinter"), m_pPrinter->currentText());
    for (std::size_t i = 0; i < 5; ++i)
        AppState().WriteProfileInt(kOptions, QString::fromLatin1(kNumberRows[i].entry), numbers[i]);
    // The working language changes in memory first, and the texts are then reopened from it. The
    // options command compares this member before and after the dialog to decide whether the
    // window needs new texts.
    AppState().m_strLanguage = m_pLanguage->currentText();
    AppLanguage().Open(AppState().m_strLanguage, -1);
    AppState().WriteProfileString(kOptions, QStringLiteral("Language"), AppState().m_strLanguage);
    AppState().WriteProfileString(kOptions, QStringLiteral("StampaLang"), m_pPrintLanguage->GetSelectedText());
    // A list with no selection reports -1, which is stored as 0.
    AppState().m_nCountry = std::int16_t(std::max(0, m_pCountry->currentIndex()));
    AppState().WriteProfileInt(kOptions, QStringLiteral("COUNTRY"), AppState().m_nCountry);
    AppState().WriteProfileString(kOptions, QStringLiteral("PROJECTNATION"), m_pNation->currentText());
    AppState().WriteProfileString(kOptions, QStringLiteral("QUADRELID"), m_pQuadrel->text());
    for (std::size_t i = 0; i < 18; ++i)
        AppState().WriteProfileString(kSettings, i == 0 ? QStringLiteral("ag") : QStringLiteral("ag%1").arg(i + 1), m_agency[i]->text());
    // Written as 0 whatever the hidden box says.
    AppState().WriteProfileInt(kSettings, QStringLiteral("EcoDesign"), 0);
    AppState().WriteProfileInt(kSettings, QStringLiteral("DisabilitaLateraleF9"), m_pF9->isChecked() ? 1 : 0);
    return true;
}

// The views are told to refresh after the settings are written and before the dialog closes, so
// they already read the new values.
void CConfigDlg::OnOK()
{
    if (!SaveSettings())
        return;
    zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_REFRESH_VIEWS, 0, 2);
    accept();
}

void CConfigDlg::OnBrowse(int button)
{
    // Button 1146 gives index 2. A number below 1144 turns into a huge unsigned value, so the
    // single comparison refuses numbers on both sides of the range.
    const std::size_t index = std::size_t(button - 1144);
    if (index >= 4)
        return;
    const QString title = LookupText(70700);
    // An empty answer means that the user cancelled, and the field keeps its folder.
    QString chosen = folderBrowser() ? folderBrowser()(this, title)
                                     : QFileDialog::getExistingDirectory(this, title, QString(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    // The PDF folder needs no known file in it, so any choice is taken.
    if (index == 3) {
        m_folders[3]->setText(chosen);
        return;
    }
    // The slash has to be there before the tests below append their file names.
    chosen = WithSlash(chosen);
    bool found = false;
    QString message;
    // Each of the other folders is recognised by one file that must be present and readable: the
    // offers database, a drawing or a report head.
    if (index == 0) {
        found = HasFileNoCase(chosen, QStringLiteral("offerte.mdb"));
        message = QStringLiteral("Invalid path. Please select a path that contains OFFERTE.MDB");
    } else if (index == 1) {
        const QString file = zolva::platform::COlePicture::ResolveFileName(chosen + QStringLiteral("apresm.emf"));
        found = !file.isEmpty() && QFileInfo(file).isReadable();
        message = QStringLiteral("Invalid path. Please select the path containing software drawings");
    } else {
        // The nation is read from the profile and not from the dialog, so the stored setting
        // decides which report head is looked for.
        const bool india = AppState().GetProfileString(kOptions, QStringLiteral("PROJECTNATION")) == QLatin1String("INDIA");
        const QString file =
            zolva::platform::CGridTemplate::FilePath(chosen + (india ? QStringLiteral("RepheadIndia.ogl") : QStringLiteral("Rephead.ogl")));
        found = QFileInfo(file).isFile() && QFileInfo(file).isReadable();
        message = QStringLiteral("Invalid path. Please select the path containing reports");
    }
    // A folder that fails its test leaves the previous path in the field.
    if (found)
        m_folders[index]->setText(chosen);
    else
        MessageBox(message);
}

void CConfigDlg::OnF9Clicked()
{
    // Takes effect at once, whatever the dialog's end.
    AppState().WriteProfileInt(kSettings, QStringLiteral("DisabilitaLateraleF9"), m_pF9->isChecked() ? 1 : 0);
    const int value = AppState().GetProfileInt(kSettings, QStringLiteral("DisabilitaLateraleF9"), 0);
    // m_pDoc is a guarded pointer, so it is null when no document was given and also once the
    // document has been destroyed.
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    if (value == 1)
        offer.DISABILITALATERALEF9 = 1;
    m_pDoc->UpdateAllViews(nullptr, 17);
    offer.ResetPrices();
}
