/*
 * Lets a tester start regression runs and judge them. The controls are gathered into an
 * AutoTestRequest, a runner function executes it and writes the test ids back, and the new test is
 * then compared with the valid one, with the differences kept as marks for the lower grid.
 * OnInitDialog has to come before use, since it opens the session shared by the grids, the
 * comparison and the log. m_nValidTestId and m_nNewTestId carry the ids between the steps, with -1
 * for none. Runner, export, file opening and power-off are held as functions rather than called
 * directly.
 */
#include "autotest/forms/DlgAutoTestCommon.h"

#include "autotest/HeadlessAutoTestHost.h"
#include "autotest/TestComparison.h"
#include "autotest/TestDatabase.h"
#include "autotest/forms/DlgTestDetails.h"
#include "autotest/forms/FrameAutoTestHost.h"
#include "autotest/forms/TestResultWnd.h"
#include "platform/AppState.h"
#include "db/DataSource.h"
#include "db/DatabaseHolders.h"
#include "exchange/TransferFile.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDBusInterface>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

using zolva::platform::MessageBox;

namespace {

// Control ids of the dialog.
enum : int {
    // The ids are the keys of m_boxes, m_edits and m_labels and also form most object names, such
    // as c10201 for the test set. Push buttons have no entry here; their ids are literals in
    // BuildControls.
    kSet = 10201, kTestPath = 1009, kResultPath = 1010,
    kUseUnit = 10196, kPrintOffer = 10197, kTestOffers = 10199,
    kDwg = 10184, kOfferPdf = 10185, kDetailPdf = 10186, kSheetMetal = 10200, kAllSizes = 10187, kFlowFromCoil = 10193,
    kSpeedMin = 10189, kSpeedMax = 10190, kVerify = 10195, kSave = 10198, kPanels = 10188, kShutdown = 10207,
    kStatus = 10204, kDuration = 10219, kUnit = 10220, kOfferFrom = 10191, kOfferTo = 10194, kUnitId = 10192,
    kValidId = 10208, kTester = 10211,
};

// Written without decimals or exponent, so 12.0 becomes 12, the text form used to search CLIENTE
// and IDCLIENTE.
QString CompanyText(double company) { return QString::number(company, 'f', 0); }

void PowerOff(bool force)
{
    // logind decides whether this user may; a refusal leaves the PC on.
    QDBusInterface login(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                         QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
    // The argument is logind's interactive flag, the opposite of force: with force false logind
    // may ask the user for authorization, with force true it may not.
    if (login.isValid())
        login.call(QStringLiteral("PowerOff"), !force);
}

} // namespace

CDlgAutoTestCommon::CDlgAutoTestCommon(COffer *offer, Runner runner, zolva::autotest::AutoTestEnvironment env,
                                       QWidget *parent)
    : QDialog(parent), m_pOffer(offer), m_run(std::move(runner)), m_env(std::move(env)), m_shutdown(&PowerOff)
{
    // Without open databases the export returns an empty file name, which OnAddOfferToTest reports
    // as a failed import.
    m_exportOffer = [](COffer &o) {
        CDatabaseHolders *h = ActiveDatabases();
        return h ? zolva::exchange::ExportOffer(o, h->m_dbOfferte, zolva::exchange::ProgramTransferContext()) : QString();
    };
    m_openFile = [](const QString &file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    setWindowTitle(QStringLiteral("Calcolo automatico progetti"));
    BuildControls();
}

CDlgAutoTestCommon::~CDlgAutoTestCommon()
{
    // The models hold queries on the session: they go first.
    m_gridTests->setModel(nullptr);
    m_gridValidTest->setModel(nullptr);
    // The models are children of the dialog, and Qt would delete them only after the members, the
    // session among them, are gone. Deleting them by hand keeps their queries from outliving the
    // session.
    delete m_testsModel;
    delete m_validModel;
    // The session is released before the source it was opened on.
    m_dbTestResults.ReleaseSession();
    m_testSource.Release();
}

QTableView *CDlgAutoTestCommon::TestsGrid() const { return m_gridTests; }
QTableView *CDlgAutoTestCommon::ValidGrid() const { return m_gridValidTest; }
const QMap<QString, int> &CDlgAutoTestCommon::Differences() const { return m_gridValidTest->m_mapDiff; }

// Gives null for an id that BuildControls has not entered in the map. The dialog's methods use the
// result without a check, so a new control must be registered there before its id is used. The
// same holds for Edit and Label.
QCheckBox *CDlgAutoTestCommon::Box(int id) const
{
    const auto it = m_boxes.find(id);
    return it == m_boxes.end() ? nullptr : it->second;
}
QLineEdit *CDlgAutoTestCommon::Edit(int id) const
{
    const auto it = m_edits.find(id);
    return it == m_edits.end() ? nullptr : it->second;
}
QLabel *CDlgAutoTestCommon::Label(int id) const
{
    const auto it = m_labels.find(id);
    return it == m_labels.end() ? nullptr : it->second;
}

// Builds the whole window in code: run options and buttons in the left column, test options and
// the two grids in the right one. It needs no database, so it runs in the constructor, and
// OnInitDialog later fills in what comes from the test database. Every control gets the dialog as
// its parent or is placed in one of its layouts, so Qt deletes them with it.
void CDlgAutoTestCommon::BuildControls()
{
    auto *root = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    root->addLayout(left, 1);
    root->addLayout(right, 2);

    // The three helpers create a control, name it after its id and enter it in its map in one
    // step. box also places the control in a layout, while edit and label leave that to the
    // caller.
    const auto box = [this](int id, const char *text, QLayout *into) {
        auto *b = new QCheckBox(QString::fromUtf8(text), this);
        b->setObjectName(QStringLiteral("c%1").arg(id));
        m_boxes[id] = b;
        into->addWidget(b);
        return b;
    };
    const auto edit = [this](int id, const QString &text) {
        auto *e = new QLineEdit(text, this);
        e->setObjectName(QStringLiteral("e%1").arg(id));
        m_edits[id] = e;
        return e;
    };
    const auto label = [this](int id, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("l%1").arg(id));
        m_labels[id] = l;
        return l;
    };

    auto *where = new QGridLayout;
    m_cbTestSet = new QComboBox(this);
    m_cbTestSet->setObjectName(QStringLiteral("c%1").arg(kSet));
    where->addWidget(new QLabel(QStringLiteral("Cliente"), this), 0, 0);
    where->addWidget(m_cbTestSet, 0, 1);
    where->addWidget(new QLabel(QStringLiteral("Percorso file test"), this), 1, 0);
    where->addWidget(edit(kTestPath, QString()), 1, 1);
    where->addWidget(new QLabel(QStringLiteral("Percorso risultati test"), this), 2, 0);
    where->addWidget(edit(kResultPath, QString()), 2, 1);
    left->addLayout(where);

    auto *modes = new QGroupBox(QStringLiteral("Tipo calcolo automatico"), this);
    auto *modesLayout = new QVBoxLayout(modes);
    // The handler hangs on clicked, which Qt sends for a user's click but not for setChecked, so
    // OnModeClicked can change the other mode boxes without being called again. The id is copied
    // in the capture because a structured binding cannot be captured directly in C++17.
    for (const auto &[id, text] : {std::pair{kTestOffers, "Esegui test su OFFERTETEST"},
                                   std::pair{kUseUnit, "Usa macchina corrente"},
                                   std::pair{kPrintOffer, "Stampa doc per offerta corrente"}})
        connect(box(id, text, modesLayout), &QCheckBox::clicked, this, [this, id = id] { OnModeClicked(id); });
    left->addWidget(modes);

    auto *docs = new QGroupBox(QStringLiteral("Generazione documenti"), this);
    auto *docsLayout = new QVBoxLayout(docs);
    box(kDwg, "Crea file DWG", docsLayout);
    box(kOfferPdf, "Crea PDF offerta", docsLayout);
    box(kDetailPdf, "Crea PDF dettaglio uso interno", docsLayout);
    box(kSheetMetal, "Crea distinta lamiere (distinta in EXCEL e file DXF)", docsLayout);
    left->addWidget(docs);

    auto *options = new QGroupBox(QStringLiteral("Opzioni calcolo automatico"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    box(kAllSizes, "Valuta macchina per tutte le grandezze", optionsLayout);
    box(kFlowFromCoil, "Calcola portata in base alla batteria", optionsLayout);
    auto *speeds = new QHBoxLayout;
    speeds->addWidget(new QLabel(QStringLiteral("Range velocità"), this));
    speeds->addWidget(edit(kSpeedMin, QStringLiteral("2.5")));
    speeds->addWidget(edit(kSpeedMax, QStringLiteral("2.5")));
    optionsLayout->addLayout(speeds);
    left->addWidget(options);

    auto *run = new QHBoxLayout;
    auto *runButton = new QPushButton(QStringLiteral("Esegui test"), this);
    runButton->setObjectName(QStringLiteral("b1"));
    runButton->setDefault(true);
    connect(runButton, &QPushButton::clicked, this, &CDlgAutoTestCommon::OnRunTest);
    auto *addOffer = new QPushButton(QStringLiteral("Aggiungi offerta a TEST"), this);
    addOffer->setObjectName(QStringLiteral("b10202"));
    connect(addOffer, &QPushButton::clicked, this, &CDlgAutoTestCommon::OnAddOfferToTest);
    auto *frames = new QPushButton(QStringLiteral("Test Telaio Filtri"), this);
    frames->setObjectName(QStringLiteral("b6"));
    connect(frames, &QPushButton::clicked, this, &CDlgAutoTestCommon::OnCheckFilterFrames);
    auto *tools = new QHBoxLayout;
    tools->addWidget(addOffer);
    tools->addWidget(frames);
    left->addLayout(tools);
    auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("b2"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    run->addWidget(runButton);
    run->addWidget(close);
    left->addLayout(run);
    left->addWidget(label(kDuration, QStringLiteral("0 sec.")));
    left->addWidget(label(kUnit, QStringLiteral("ID: N.A.")));
    left->addStretch(1);

    auto *testOptions = new QGroupBox(QStringLiteral("Opzioni test su OFFERTE"), this);
    auto *testLayout = new QGridLayout(testOptions);
    auto *verify = new QCheckBox(QStringLiteral("Verifica i risultati del test"), this);
    verify->setObjectName(QStringLiteral("c%1").arg(kVerify));
    m_boxes[kVerify] = verify;
    connect(verify, &QCheckBox::clicked, this, &CDlgAutoTestCommon::OnVerifyResultsClicked);
    testLayout->addWidget(verify, 0, 0);
    auto *save = new QCheckBox(QStringLiteral("Salva i risultati del test"), this);
    save->setObjectName(QStringLiteral("c%1").arg(kSave));
    m_boxes[kSave] = save;
    testLayout->addWidget(save, 0, 1);
    auto *panels = new QCheckBox(QStringLiteral("Salva dettaglio pannelli"), this);
    m_boxes[kPanels] = panels;
    testLayout->addWidget(panels, 1, 0);
    auto *shutdown = new QCheckBox(QStringLiteral("Spegni il PC al termine del test"), this);
    shutdown->setObjectName(QStringLiteral("c%1").arg(kShutdown));
    m_boxes[kShutdown] = shutdown;
    testLayout->addWidget(shutdown, 1, 1);
    testLayout->addWidget(new QLabel(QStringLiteral("ID Progetto"), this), 2, 0);
    auto *range = new QHBoxLayout;
    range->addWidget(edit(kOfferFrom, QStringLiteral("0")));
    range->addWidget(new QLabel(QStringLiteral("a"), this));
    range->addWidget(edit(kOfferTo, QStringLiteral("0")));
    testLayout->addLayout(range, 2, 1);
    testLayout->addWidget(new QLabel(QStringLiteral("ID UTA"), this), 3, 0);
    testLayout->addWidget(edit(kUnitId, QStringLiteral("0")), 3, 1);
    testLayout->addWidget(new QLabel(QStringLiteral("ID Test Valido"), this), 4, 0);
    // -1 means that no valid test is chosen by hand; OnInitDialog replaces it when the database
    // has one for the company.
    testLayout->addWidget(edit(kValidId, QStringLiteral("-1")), 4, 1);
    testLayout->addWidget(new QLabel(QStringLiteral("Tester"), this), 5, 0);
    testLayout->addWidget(edit(kTester, QString()), 5, 1);
    right->addWidget(testOptions);

    right->addWidget(new QLabel(QStringLiteral("Test precedenti"), this));
    m_gridTests = new CGXTestResultWnd1(this);
    m_gridTests->setObjectName(QStringLiteral("g10206"));
    m_gridTests->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridTests->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridTests->setEditTriggers(QAbstractItemView::NoEditTriggers);
    right->addWidget(m_gridTests, 1);
    auto *testButtons = new QHBoxLayout;
    for (const auto &[id, text] : {std::pair{10205, "Confronta test corrente"}, std::pair{10209, "Elimina test corrente"},
                                   std::pair{10210, "Imposta test corrente come valido"}}) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QStringLiteral("b%1").arg(id));
        testButtons->addWidget(b);
        // The button compares the selected test as a plain look: with afterRun false no RESULT is
        // written and no question is asked.
        if (id == 10205)
            connect(b, &QPushButton::clicked, this, [this] { CompareSelectedTest(false); });
        else if (id == 10209)
            connect(b, &QPushButton::clicked, this, &CDlgAutoTestCommon::OnDeleteTest);
        else
            connect(b, &QPushButton::clicked, this, &CDlgAutoTestCommon::OnSetValidTest);
    }
    right->addLayout(testButtons);
    m_gridValidTest = new CGXTestResultWnd(this);
    m_gridValidTest->setObjectName(QStringLiteral("g10203"));
    m_gridValidTest->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridValidTest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_gridValidTest, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            OnShowTestDetails();
    });
    right->addWidget(m_gridValidTest, 1);
    right->addWidget(label(kStatus, QString()));
    resize(1230, 740);
}

// Opens the test database, fills the test sets and paths and attaches the grids. False means that
// there is no session: the models then stay null and the grids empty. A missing offertetest.mdb or
// a failed grid query is shown in a message, but the result is still true.
bool CDlgAutoTestCommon::OnInitDialog()
{
    const QString link = m_env.testDbLink.isEmpty() ? zolva::autotest::TestDbLinkPath(m_env.workingFolder)
                                                    : m_env.testDbLink;
    if (!zolva::autotest::OpenTestDatabase(link, m_testSource, m_dbTestResults)) {
        MessageBox(QStringLiteral("Impossibile aprire testDB.udl"));
        return false;
    }
    const QString company = CompanyText(m_env.company);
    QString setFolder, resultFolder;
    {
        CDynamicCommand sets;
        if (m_dbTestResults.QueryQuietly(sets, QStringLiteral("SELECT IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT FROM "
                                                              "[ELENCO CLIENTI PER TEST] WHERE IDCLPROG = ? ORDER BY [DESC]"),
                                         {m_env.company}))
            for (; !sets.IsEOF(); sets.MoveNext()) {
                m_cbTestSet->addItem(sets.GetString(2), sets.GetLong(1));
                // Every set goes into the list, but the folders are taken only until one row has
                // given either of them. Columns count from 1, so 3 and 4 are PATHTESTMDB and
                // PATHTESTRESULT.
                if (setFolder.isEmpty() && resultFolder.isEmpty()) {
                    setFolder = sets.GetString(3);
                    resultFolder = sets.GetString(4);
                }
            }
        m_cbTestSet->setCurrentIndex(m_cbTestSet->count() > 0 ? 0 : -1);
    }
    // The folder from the database serves as the default and gives way to a PATH/OFFERTETESTPATH
    // profile value.
    setFolder = AppState().GetProfileString(QStringLiteral("PATH"), QStringLiteral("OFFERTETESTPATH"), setFolder).trimmed();
    // A relative folder is the installation's.
    if (!setFolder.isEmpty() && QDir::isRelativePath(QDir::fromNativeSeparators(setFolder)))
        setFolder = zolva::platform::joinPath(m_env.workingFolder, QDir::fromNativeSeparators(setFolder));
    Edit(kTestPath)->setText(setFolder);
    Edit(kResultPath)->setText(resultFolder);
    if (!QFileInfo(zolva::platform::resolveNoCase(zolva::platform::joinPath(setFolder, QStringLiteral("offertetest.mdb"))))
             .isFile())
        MessageBox(QStringLiteral("Unable to open OFFERTE TEST MDB"));

    // IDOffer is -1 until the offer has been saved. Printing the offer and adding it to the test
    // set both work on a stored offer, so their controls are locked without one.
    const bool savedOffer = m_pOffer && m_pOffer->IDOffer != -1;
    Box(kPrintOffer)->setEnabled(savedOffer);
    if (auto *add = findChild<QPushButton *>(QStringLiteral("b10202")))
        add->setEnabled(savedOffer);
    Box(kTestOffers)->setChecked(true);

    // The models are made only now, when a session exists for their queries. Until then the null
    // pointers make ReloadTests and ReloadValidTest return at once.
    m_testsModel = new QSqlQueryModel(this);
    m_validModel = new QSqlQueryModel(this);
    m_gridTests->setModel(m_testsModel);
    m_gridValidTest->setModel(m_validModel);
    ReloadTests();
    ReloadValidTest();
    if (m_testsModel->lastError().isValid() || m_validModel->lastError().isValid()) {
        MessageBox(QStringLiteral("Impossible aprire risultati dati di test per cliente"));
        return true;
    }
    CDynamicCommand valid;
    // STATUS 1 marks the valid test of a company. Its id is kept and also shown in the edit field,
    // where the tester can put another one for comparisons.
    if (m_dbTestResults.QueryQuietly(valid, QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND CLIENTE = ?"),
                                     {company})
        && !valid.IsEOF()) {
        m_nValidTestId = valid.GetLong(1);
        Edit(kValidId)->setText(QString::number(m_nValidTestId));
    }
    return true;
}

// Runs the list query afresh, so changes of RESULT, STATUS or USERNAME made by other statements
// show up. It is called after each step that writes to [TEST MAIN] and should be visible in the
// list.
void CDlgAutoTestCommon::ReloadTests()
{
    if (!m_testsModel)
        return;
    QSqlQuery q(m_dbTestResults.Session());
    // The column order is relied on elsewhere: CurrentTestId reads IDTEST at index 4. The newest
    // test comes first.
    q.prepare(m_dbTestResults.Translate(QStringLiteral(
        "SELECT DATA, RESULT, USERNAME, VERSIONE, IDTEST FROM [TEST MAIN] WHERE CLIENTE = ? ORDER BY DATA DESC, IDTEST DESC")));
    q.addBindValue(CompanyText(m_env.company));
    q.exec();
    // The query is moved into the model, which then owns it and keeps it on the session until the
    // next reload or the destructor.
    m_testsModel->setQuery(std::move(q));
    m_gridTests->FixColumnWidths();
}

// Fills the lower grid from the view [INFO ULTIMO TEST VALIDO]. Other methods count on its column
// order: the figures PREZZO to NSEZIONI stand at indexes 3 to 7, IDOFFER at 8 and IDRIGAOFFER at
// 9, so a new column belongs at the end.
void CDlgAutoTestCommon::ReloadValidTest()
{
    if (!m_validModel)
        return;
    QSqlQuery q(m_dbTestResults.Session());
    q.prepare(m_dbTestResults.Translate(QStringLiteral(
        "SELECT DATA, VERSIONE, SIGLA, PREZZO, PESO, LUNGHEZZA, NPANNELLI, NSEZIONI, IDOFFER, IDRIGAOFFER FROM [INFO "
        "ULTIMO TEST VALIDO] WHERE IDCLIENTE = ? ORDER BY IDOFFER, IDRIGAOFFER")));
    q.addBindValue(CompanyText(m_env.company));
    q.exec();
    m_validModel->setQuery(std::move(q));
    m_gridValidTest->FixColumnWidths();
}

// Applies the row of the clicked mode in a fixed order: tick, untick, enable, disable. An id
// without a row changes nothing.
void CDlgAutoTestCommon::OnModeClicked(int id)
{
    // The three mode boxes are one choice; each brings its usual options.
    struct Row {
        int id;
        std::vector<int> tick, untick, enable, disable;
    };
    // Each entry reads: the mode, boxes to tick, boxes to untick, boxes to enable, boxes to
    // disable. A box in none of the lists keeps its state.
    static const std::vector<Row> rows{
        {kUseUnit, {kUseUnit, kOfferPdf, kDetailPdf, kSheetMetal, kAllSizes}, {kPrintOffer, kTestOffers, kDwg}, {}, {}},
        {kPrintOffer,
         {kPrintOffer, kOfferPdf, kDetailPdf, kSheetMetal},
         {kUseUnit, kTestOffers, kDwg},
         {},
         {kDwg, kOfferPdf, kDetailPdf, kSheetMetal}},
        {kTestOffers,
         {kTestOffers},
         {kUseUnit, kPrintOffer, kOfferPdf, kDetailPdf, kDwg, kFlowFromCoil, kAllSizes, kSheetMetal},
         {kDwg, kOfferPdf, kDetailPdf, kSheetMetal},
         {}},
    };
    for (const Row &r : rows)
        if (r.id == id) {
            // Each mode stands in its own tick list. A click on the chosen mode first clears its
            // box, and this loop sets it again, so one mode stays chosen.
            for (int t : r.tick)
                Box(t)->setChecked(true);
            for (int u : r.untick)
                Box(u)->setChecked(false);
            for (int e : r.enable)
                Box(e)->setEnabled(true);
            // A disabled box keeps its tick and is still read by RequestFromControls. With
            // kPrintOffer the PDF boxes are thus ticked and locked, not switched off.
            for (int d : r.disable)
                Box(d)->setEnabled(false);
        }
}

void CDlgAutoTestCommon::OnVerifyResultsClicked()
{
    // A verified run goes over the whole set or a range of offers.
    const bool verify = Box(kVerify)->isChecked();
    if (verify) {
        Edit(kOfferFrom)->setEnabled(false);
        Edit(kOfferTo)->setEnabled(false);
        Box(kUseUnit)->setEnabled(false);
    } else {
        Edit(kOfferFrom)->setEnabled(true);
        Edit(kOfferTo)->setEnabled(true);
        Edit(kUnitId)->setEnabled(true);
    }
}

// Takes a snapshot of the controls and checks nothing. The test ids are not set here: the runner
// writes them into the request, and OnRunTest reads them back.
AutoTestRequest CDlgAutoTestCommon::RequestFromControls() const
{
    AutoTestRequest r;
    r.bSaveResults = Box(kSave)->isChecked();
    r.bVerify = Box(kVerify)->isChecked();
    r.bPrintCurrentOffer = Box(kPrintOffer)->isChecked();
    r.bUseCurrentUnit = Box(kUseUnit)->isChecked();
    r.bFlowFromCoil = Box(kFlowFromCoil)->isChecked();
    r.bAllSizes = Box(kAllSizes)->isChecked();
    r.bMakeDwg = Box(kDwg)->isChecked();
    r.bMakeOfferPdf = Box(kOfferPdf)->isChecked();
    r.bMakeDetailPdf = Box(kDetailPdf)->isChecked();
    r.dSpeedMin = Edit(kSpeedMin)->text().toDouble();
    r.dSpeedMax = Edit(kSpeedMax)->text().toDouble();
    r.nOfferFrom = Edit(kOfferFrom)->text().toInt();
    r.nUnitId = Edit(kUnitId)->text().toInt();
    r.nOfferTo = Edit(kOfferTo)->text().toInt();
    r.strTestDbPath = Edit(kTestPath)->text();
    // This method is const, but the request holds the dialog as a pointer that can be written
    // through, hence the cast.
    r.pDialog = const_cast<CDlgAutoTestCommon *>(this);
    return r;
}

// Runs the request and then follows one of four ways: documents or the current unit end here, a
// run without a stored test ends with a status text, a first test without a valid one is accepted
// as it is, and any other test is compared, logged and perhaps followed by the power-off.
void CDlgAutoTestCommon::OnRunTest()
{
    // Ids and marks of the previous run are dropped first, so nothing of it is taken for the
    // result of this one.
    m_nValidTestId = -1;
    m_nNewTestId = -1;
    m_gridValidTest->m_mapDiff.clear();
    Label(kStatus)->setText(QStringLiteral("Test is running ..."));
    QElapsedTimer clock;
    clock.start();
    // The runner takes the request by reference and returns the new and the valid test id in it.
    AutoTestRequest r = RequestFromControls();
    if (m_run)
        m_run(r);
    // Kept for CompareWithValidTest, which looks at the offer range to decide whether units
    // missing from the new test count. It has to be set before the comparison.
    m_lastRequest = r;
    m_nNewTestId = r.nNewTestId;
    ReloadTests();
    Label(kDuration)->setText(QString::asprintf("%.1f sec", double(quint32(clock.elapsed())) / 1000.0));
    if (r.bUseCurrentUnit || r.bPrintCurrentOffer) {
        Label(kStatus)->clear();
        return;
    }
    // Without the results saved there is nothing to compare or log.
    if (!r.bSaveResults || m_nNewTestId < 0) {
        Label(kStatus)->setText(m_nNewTestId < 0 && r.bSaveResults
                                    ? QStringLiteral("Test non eseguito: nessun risultato salvato")
                                    : QString());
        return;
    }
    m_nValidTestId = r.nValidTestId;
    if (m_nValidTestId == -1) {
        // There is no valid test to compare with, so the new test is marked as passed without a
        // comparison.
        m_dbTestResults.Execute(QStringLiteral("UPDATE [TEST MAIN] SET RESULT = 1 WHERE IDTEST = ?"), {m_nNewTestId});
        ReloadValidTest();
        ReloadTests();
        Label(kStatus)->setText(QStringLiteral("Non sono state riscontrate differenze. Risultato test: POSITIVO"));
        if (Box(kShutdown)->isChecked() && m_shutdown)
            m_shutdown(false);
        return;
    }
    // The comparison takes the test this run wrote, wherever the list stands.
    const int previous = m_nValidTestId;
    // An id typed by the tester replaces the valid test for this comparison only. The run's own
    // valid id is put back afterwards, and InsertLog records that one.
    if (Edit(kValidId)->text().toInt() > -1)
        m_nValidTestId = Edit(kValidId)->text().toInt();
    CompareWithValidTest(m_nNewTestId, true);
    m_nValidTestId = previous;
    ReloadTests();
    CDynamicCommand status;
    // STATUS is read after the comparison because the tester may have made the new test the valid
    // one there, which sets it to 1.
    int testStatus = 0;
    if (m_dbTestResults.QueryQuietly(status, QStringLiteral("SELECT STATUS FROM [TEST MAIN] WHERE IDTEST = ?"),
                                     {m_nNewTestId})
        && !status.IsEOF())
        testStatus = status.GetLong(1);
    InsertLog(testStatus, clock.elapsed());
    // After a comparison the power-off is forced, so logind does not stop to ask for
    // authorization; the path without a valid test passes false.
    if (Box(kShutdown)->isChecked() && m_shutdown)
        m_shutdown(true);
}

// Adds one [LOG F9] row with the same columns as the unattended run. The values must keep the
// order of the column list. The elapsed time is in milliseconds, and the day is stored as text in
// the form dd-mm-yyyy.
void CDlgAutoTestCommon::InsertLog(int status, qint64 elapsed)
{
    const QDate d = QDate::currentDate();
    m_dbTestResults.Execute(QStringLiteral("INSERT INTO [LOG F9] (COMPANY, DATA, STATUS, TIME, NUNIT, NUNITVALIDO, "
                                           "IDVALIDO, IDCORRENTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                            {int(m_env.company), QString::asprintf("%02d-%02d-%d", d.day(), d.month(), d.year()), status,
                             int(elapsed), zolva::autotest::CountTestRows(m_dbTestResults, m_nNewTestId),
                             zolva::autotest::CountTestRows(m_dbTestResults, m_nValidTestId), m_nValidTestId,
                             m_nNewTestId});
}

// Returns the id of the test in the current row of the upper grid, or -1 when no row is current.
// The -1 also covers a dialog without models, since an empty grid has no valid index and the model
// is then not touched.
int CDlgAutoTestCommon::CurrentTestId() const
{
    const QModelIndex current = m_gridTests->currentIndex();
    if (!current.isValid())
        return -1;
    return m_testsModel->data(m_testsModel->index(current.row(), 4)).toInt();
}

// Compares the selected test with the typed valid id when that is above -1, otherwise with the
// known valid test. The member is changed only for the duration of the call, because
// CompareWithValidTest reads the valid id from it.
void CDlgAutoTestCommon::CompareSelectedTest(bool afterRun)
{
    const int testId = CurrentTestId();
    if (testId < 0)
        return;
    const int previous = m_nValidTestId;
    if (Edit(kValidId)->text().toInt() > -1)
        m_nValidTestId = Edit(kValidId)->text().toInt();
    CompareWithValidTest(testId, afterRun);
    m_nValidTestId = previous;
}

// Compares a test with the one in m_nValidTestId and shows the verdict; without a valid test it
// does nothing. With afterRun true it also stores RESULT and may ask to make the new test the
// valid one or to delete its rows. With afterRun false it only reads the database and sets the
// label and the marks.
void CDlgAutoTestCommon::CompareWithValidTest(int testId, bool afterRun)
{
    const int valid = m_nValidTestId;
    if (valid == -1)
        return;
    m_gridValidTest->m_mapDiff.clear();
    Label(kStatus)->clear();
    QString error;
    const auto cmp = zolva::autotest::CompareTests(m_dbTestResults, valid, testId, &error);
    if (!cmp) {
        MessageBox(error);
        return;
    }
    // Units of the valid test the new one lacks fail it too (whole-set runs).
    const bool wholeSet = !afterRun
                          || (m_lastRequest.nOfferFrom == 0 && m_lastRequest.nUnitId == 0 && m_lastRequest.nOfferTo <= 0);
    // A run over part of the set naturally lacks the other units. If just one offer was run, the
    // rest of the valid test is absent and must not turn the verdict negative. A test picked from
    // the list is judged as a whole set.
    const bool missing = wholeSet && !cmp->missing.empty();
    if (!cmp->differing.empty() || missing) {
        Label(kStatus)->setText(QStringLiteral("Sono state riscontrate differenze. Risultato test: NEGATIVO"));
        // Finds the grid row of a unit by IDRIGAOFFER, counted from 1 as in the keys of the marks.
        // 0 means that the grid does not show the unit, and then no mark is set.
        const auto gridRowOf = [this](int unitRow) {
            for (int g = 0; g < m_validModel->rowCount(); ++g)
                if (m_validModel->data(m_validModel->index(g, 9)).toInt() == unitRow)
                    return g + 1;
            return 0;
        };
        // The compared test's figures of a pair, in the grid's columns 4 to 8.
        const auto compared = [this, testId](int offer, int unitRow) {
            std::vector<double> v;
            CDynamicCommand cmd;
            if (m_dbTestResults.QueryQuietly(cmd, QStringLiteral("SELECT PREZZO, PESO, LUNGHEZZA, NPANNELLI, NSEZIONI FROM "
                                                                 "[TEST ROWS] WHERE IDTEST = ? AND IDOFFER = ? AND "
                                                                 "IDRIGAOFFER = ?"),
                                             {testId, offer, unitRow})
                && !cmd.IsEOF())
                for (int c = 1; c <= 5; ++c)
                    v.push_back(cmd.GetDouble(c));
            return v;
        };
        for (const auto &pair : cmp->differing) {
            const int g = gridRowOf(pair.unitRowId);
            if (g == 0)
                continue;
            const std::vector<double> values = compared(pair.offerId, pair.unitRowId);
            bool coded = false;
            for (size_t i = 0; i < values.size(); ++i) {
                // The five figures start at grid column 4, one above the model's index. The first
                // value, PREZZO, gets column 4 and is read from model index 3; the last, NSEZIONI,
                // gets column 8 and index 7.
                const int column = int(i) + 4;
                const double cell = m_validModel->data(m_validModel->index(g - 1, column - 1)).toDouble();
                // With 1500.8 in the PREZZO cell of grid row 2 and 1000 in the compared test, the
                // code is 50 and the mark is stored under R2C4.
                if (const auto code = zolva::autotest::DifferenceCode(cell, values[i])) {
                    m_gridValidTest->m_mapDiff.insert(QStringLiteral("R%1C%2").arg(g).arg(column), *code);
                    coded = true;
                }
            }
            // The pair may differ in a figure the grid does not show, such as BASE, or by no more
            // than 0.01. The row still gets a mark, with the special code in column 4.
            if (!coded)
                m_gridValidTest->m_mapDiff.insert(QStringLiteral("R%1C4").arg(g), zolva::autotest::kDiffNoValueColumn);
        }
        if (missing)
            for (const auto &[offer, unitRow] : cmp->missing)
                if (const int g = gridRowOf(unitRow))
                    m_gridValidTest->m_mapDiff.insert(QStringLiteral("R%1C4").arg(g), zolva::autotest::kDiffNoValueColumn);
        // Only the comparison after a run stores the verdict; looking at an older test leaves its
        // RESULT alone.
        if (afterRun)
            m_dbTestResults.Execute(QStringLiteral("UPDATE [TEST MAIN] SET RESULT = 0 WHERE IDTEST = ?"), {testId});
        m_gridValidTest->viewport()->update();
        m_gridTests->viewport()->update();
        return;
    }
    const QString positive = QStringLiteral("Non sono state riscontrate differenze. Risultato test: POSITIVO");
    Label(kStatus)->setText(positive);
    if (afterRun) {
        // More rows than the valid test, with no difference found, mean that the new test covers
        // further units. In that case the tester can make it the new reference.
        const int rowsNew = zolva::autotest::CountTestRows(m_dbTestResults, testId);
        const int rowsValid = zolva::autotest::CountTestRows(m_dbTestResults, valid);
        bool replaced = false;
        if (rowsNew > rowsValid && Box(kSave)->isChecked()
            && MessageBox(QStringLiteral("Il set di risultati corrente ha più macchine del test valido per le verifiche.\n"
                                         "Utilizzare i risultati del test come test valido per le verifiche?"),
                          zolva::platform::MB_YESNO | zolva::platform::MB_ICONQUESTION, QStringLiteral("Test valido"))
                   == zolva::platform::IDYES) {
            // Both statuses change in one transaction: the old valid test loses STATUS 1 only
            // together with the new one gaining it.
            CDBCmdBase::Transaction tx(m_dbTestResults);
            const bool ok =
                m_dbTestResults.Execute(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 0 WHERE IDTEST = ?"), {valid})
                && m_dbTestResults.Execute(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 1, RESULT = 1 WHERE IDTEST = ?"),
                                           {testId});
            if (ok && tx.commit())
                Label(kStatus)->setText(QStringLiteral("Risultato test: POSITIVO. Aggiunte nuove macchine"));
            // Set by the answer and not by the commit, so a failed change does not lead on to the
            // question about deleting the new rows.
            replaced = true;
        }
        // The valid test's rows are never deleted: they are the reference.
        if (!replaced && !Box(kShutdown)->isChecked() && testId != valid
            && MessageBox(QStringLiteral("Verranno eliminate le righe del test corrente.\nContinuare?\n[IDTEST VALIDO = "
                                         "%1]\n[IDTEST = %2]")
                              .arg(valid)
                              .arg(testId),
                          zolva::platform::MB_YESNO | zolva::platform::MB_ICONQUESTION, QStringLiteral("Test valido"))
                   == zolva::platform::IDYES) {
            // Only the rows and details of the new test are deleted. Its [TEST MAIN] row is not in
            // the list and stays.
            CDBCmdBase::Transaction tx(m_dbTestResults);
            bool ok = true;
            for (const char *table : {"[TEST ROWS]", "[TEST ROWS - PANNELLI]", "[TEST ROWS - SECTDETAILS]",
                                      "[TEST ROWS - SEZIONI]", "[TEST TEMPI]"})
                ok = ok && m_dbTestResults.Execute(QStringLiteral("DELETE FROM %1 WHERE IDTEST = ?").arg(QLatin1String(table)),
                                                   {testId});
            if (ok)
                tx.commit();
        }
        if (!replaced)
            Label(kStatus)->setText(positive);
        // The verdict is written to [TEST MAIN], so the passed test stays in the upper grid even
        // when its rows have just been deleted.
        m_dbTestResults.Execute(QStringLiteral("UPDATE [TEST MAIN] SET RESULT = 1 WHERE IDTEST = ?"), {testId});
    }
    m_gridValidTest->viewport()->update();
    m_gridTests->viewport()->update();
}

// Removes the selected test from every table that carries its IDTEST. With no row selected, or
// without the tester's yes, nothing happens.
void CDlgAutoTestCommon::OnDeleteTest()
{
    const int id = CurrentTestId();
    if (id < 0)
        return;
    if (id == m_nValidTestId) {
        MessageBox(QStringLiteral("Non è possibile eliminare il test valido.\nOperazione annullata"));
        return;
    }
    if (MessageBox(QStringLiteral("Si vuole ELIMINARE il test %1 e tutte i relativi risultati ?").arg(id),
                   zolva::platform::MB_YESNO | zolva::platform::MB_ICONQUESTION)
        != zolva::platform::IDYES)
        return;
    // The test goes whole or not at all.
    {
        CDBCmdBase::Transaction tx(m_dbTestResults);
        // After the first statement that fails, ok keeps the remaining ones from running, and the
        // commit is left out.
        bool ok = true;
        for (const char *table : {"[TEST ROWS]", "[TEST ROWS - PANNELLI]", "[TEST ROWS - SECTDETAILS]",
                                  "[TEST ROWS - SEZIONI]", "[TEST TEMPI]", "[TEST MAIN]"})
            ok = ok && m_dbTestResults.Execute(QStringLiteral("DELETE FROM %1 WHERE IDTEST = ?").arg(QLatin1String(table)),
                                               {id});
        if (ok)
            tx.commit();
    }
    ReloadTests();
}

// Makes the selected test the company's valid one and stores the name from the tester field with
// it. The members and the id field follow only after the commit, so a failure leaves the dialog as
// it was.
void CDlgAutoTestCommon::OnSetValidTest()
{
    const int id = CurrentTestId();
    if (id < 0)
        return;
    if (MessageBox(QStringLiteral("Si vuole rendere VALIDO il test %1 ?").arg(id),
                   zolva::platform::MB_YESNO | zolva::platform::MB_ICONQUESTION)
        != zolva::platform::IDYES)
        return;
    const QString tester = Edit(kTester)->text();
    {
        CDBCmdBase::Transaction tx(m_dbTestResults);
        // The order matters: first every test of the company loses STATUS 1, then the chosen one
        // gets it. The other way round the first statement would clear the chosen test too.
        const bool ok =
            m_dbTestResults.Execute(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 0 WHERE CLIENTE = ?"),
                                    {CompanyText(m_env.company)})
            && m_dbTestResults.Execute(
                QStringLiteral("UPDATE [TEST MAIN] SET RESULT = 1, STATUS = 1, USERNAME = ? WHERE IDTEST = ?"), {tester, id});
        if (!ok || !tx.commit())
            return;
    }
    m_nValidTestId = id;
    Edit(kValidId)->setText(QString::number(id));
    ReloadTests();
}

// Opens the details of the unit in the current row of the lower grid. The ids come from model
// indexes 8 and 9 of the query in ReloadValidTest.
void CDlgAutoTestCommon::OnShowTestDetails()
{
    const QModelIndex current = m_gridValidTest->currentIndex();
    if (!current.isValid() || !m_validModel)
        return;
    const int offerId = m_validModel->data(m_validModel->index(current.row(), 8)).toInt();
    const int unitRowId = m_validModel->data(m_validModel->index(current.row(), 9)).toInt();
    // The ids are written into the edit fields first, because RequestFromControls reads them from
    // there; the fields keep them after the details are closed.
    Edit(kOfferFrom)->setText(QString::number(offerId));
    Edit(kUnitId)->setText(QString::number(unitRowId));
    m_loadRecord = RequestFromControls();
    CDlgTestDetails details(m_dbTestResults, this);
    details.m_nOfferId = offerId;
    details.m_nOfferRowId = unitRowId;
    details.m_pOffer = m_pOffer;
    details.m_nCompany = int(m_env.company);
    details.m_nValidTestId = m_nValidTestId;
    details.m_strResultPath = Edit(kResultPath)->text();
    // The details get a pointer to a member and not to a local, so the request lives as long as
    // the dialog does.
    details.m_pLoadRecord = &m_loadRecord;
    details.m_sendLoad = m_openTestUnit;
    details.OnInitDialog();
    // m_showDetails, when set, takes the place of the modal loop.
    if (m_showDetails)
        m_showDetails(details);
    else
        details.exec();
}

// Copies the open offer into the test set by way of a transfer file: export from the program's
// databases, check that the file can be read, open offertetest.mdb, then import. Each step that
// fails shows a message; a failure before the import ends the method.
void CDlgAutoTestCommon::OnAddOfferToTest()
{
    if (!m_pOffer)
        return;
    // The export needs an offer and a unit with stored ids; -1 in either means that it has not
    // been saved.
    if (m_pOffer->IDOffer == -1 || m_pOffer->IDOfferRighe == -1) {
        MessageBox(QStringLiteral("Salvare l'offerta corrente prima di esportarla"));
        return;
    }
    if (MessageBox(QStringLiteral("Confermare inserimento offerta corrente in database di TEST ?"),
                   zolva::platform::MB_YESNO | zolva::platform::MB_ICONQUESTION)
        != zolva::platform::IDYES)
        return;
    QString file;
    {
        // Quiet: the export's own completion boxes are not the tester's.
        const auto unattended = m_pOffer->m_bTestRunning;
        m_pOffer->m_bTestRunning = 1;
        file = m_exportOffer ? m_exportOffer(*m_pOffer) : QString();
        // The former value is put back, not 0, so a flag that was already set stays set.
        m_pOffer->m_bTestRunning = unattended;
    }
    QFile check(file);
    if (file.isEmpty() || !check.open(QIODevice::ReadOnly)) {
        MessageBox(QStringLiteral("Errore in importazione offerta"));
        return;
    }
    check.close();
    QString folder = QDir::fromNativeSeparators(Edit(kTestPath)->text().trimmed());
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString setPath = zolva::platform::resolveNoCase(folder + QStringLiteral("offertetest.mdb"));
    CDataSource setSource;
    CDBOfferte set;
    if (!QFileInfo(setPath).isFile() || !OpenDataSource(setPath, setSource, m_env.provider, QString())
        || !set.Open(setSource)) {
        MessageBox(QStringLiteral("Unable to open OFFERTE TEST MDB"));
        return;
    }
    // The imported offer gets the next number of its year: after a highest PROGR of 12 it becomes
    // 13. A year without offers starts at 1, and max keeps a negative value from leading below
    // that.
    int progr = 1;
    CDynamicCommand last;
    if (set.QueryQuietly(last, QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {int(m_pOffer->Anno)})
        && !last.IsEOF())
        progr = std::max(0, last.GetLong(1)) + 1;
    zolva::exchange::TransferContext context = zolva::exchange::ProgramTransferContext();
    // Keeps the import quiet, as the flag above did for the export.
    context.silent = true;
    if (zolva::exchange::ImportOffer(file, progr, -1, set, context) < 0)
        MessageBox(QStringLiteral("Errore in importazione offerta"));
    // The session is released before its source, in the same order as in the destructor.
    set.ReleaseSession();
    setSource.Release();
}

// Lists filters that do not suit the frame assigned to them. A frame must be larger than its
// filter by 15 to 50 on both sides, limits included: a frame side of 600 accepts a filter side of
// 560, but 590 is reported because only 10 remain. Filters without a matching frame row drop out
// through the inner join.
void CDlgAutoTestCommon::OnCheckFilterFrames()
{
    CDatabaseHolders *h = ActiveDatabases();
    if (!h || !h->m_dbMacchine.IsOpen())
        return;
    // The frame's LARGHEZZA and ALTEZZA are its B and A sides.
    CDynamicCommand rows;
    if (!h->m_dbMacchine.QueryQuietly(
            rows, QStringLiteral("SELECT f.IDFILTRO, f.TIPO, f.EFFICIENZA, f.DIMB, f.DIMA, f.DIMC, f.IDDIMTELAIO, "
                                 "f.CODFILTRO FROM INFOFILTRI f INNER JOIN [TELAI PER FILTRI] t ON f.IDDIMTELAIO = "
                                 "t.IDTELAIO WHERE (t.LARGHEZZA - f.DIMB < 15 OR t.LARGHEZZA - f.DIMB > 50 OR t.ALTEZZA "
                                 "- f.DIMA < 15 OR t.ALTEZZA - f.DIMA > 50) ORDER BY f.IDFILTRO")))
        return;
    QString report;
    // DIMB is selected before DIMA but printed after it, so column 5 is read ahead of column 4 to
    // match the label.
    for (; !rows.IsEOF(); rows.MoveNext())
        report += QString::asprintf("IDFILTRO: %d - TIPO: %d - EFFICIENZA: %d - DIMAxDIMBxDIMC: %dx%dx%d - CODICE: ",
                                    rows.GetLong(1), rows.GetLong(2), rows.GetLong(3), rows.GetLong(5), rows.GetLong(4),
                                    rows.GetLong(6))
                  + rows.GetString(8) + QLatin1Char('\n');
    const QString title = QStringLiteral("Test telai filtri");
    if (report.isEmpty()) {
        MessageBox(QStringLiteral("Nessun errore rilevato!"), zolva::platform::MB_ICONINFORMATION, title);
        return;
    }
    // The report goes to the folder in the Path/INSTALLATION profile value, or to the working
    // folder when that is empty.
    QString installation =
        AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("INSTALLATION"), QString()).trimmed();
    if (installation.isEmpty())
        installation = m_env.workingFolder;
    const QString file = zolva::platform::joinPath(QDir::fromNativeSeparators(installation), QStringLiteral("testTelaiFiltri.txt"));
    MessageBox(QStringLiteral("Ci sono discrepanze nelle dimensioni dei filtri rispetto ai telai associati.\nVerificare i "
                              "telai dei filtri indicati in %1.")
                   .arg(QDir::toNativeSeparators(file)),
               zolva::platform::MB_ICONWARNING, title);
    // Truncate replaces the report of an earlier check, so the file holds only the current
    // findings.
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    out.write(report.toUtf8());
    out.close();
    if (m_openFile)
        m_openFile(file);
}

// Registers the menu command that opens the dialog. Both the action and the second function read
// the KEYTEST option anew, so a change of the option counts without registering again.
void RegisterAutoTestCommands()
{
    section_forms::RegisterCommand(
        32908,
        [](CMainFrame &frame) {
            if (AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 0) == 0)
                return;
            // Without a document there is no offer. The dialog still opens, but its runner then
            // returns 0 and starts nothing.
            COffer *offer = frame.GetDocument() ? frame.GetDocument()->GetOffer() : nullptr;
            FrameAutoTestHost host(frame);
            // The runner refers to offer and host by reference. Both are declared before the
            // dialog and outlive it, since exec returns before this function ends. The environment
            // is gathered anew for each run, so a run sees the options as they stand then.
            CDlgAutoTestCommon dialog(
                offer,
                [&](AutoTestRequest &r) {
                    return offer ? zolva::autotest::RunAutoTest(host, r, zolva::autotest::ApplicationEnvironment()) : 0;
                },
                zolva::autotest::ApplicationEnvironment());
            // The request travels as a number in the message parameter, so the receiver has to
            // turn it back into an AutoTestRequest pointer. It points into the dialog and is valid
            // only while that exists.
            dialog.SetOpenTestUnit(
                [&frame](AutoTestRequest *record) { frame.OnMessage(UM_OPEN_TEST_DATABASE, 0, qintptr(record)); });
            dialog.OnInitDialog();
            dialog.exec();
        },
        [](CMainFrame &) { return AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 0) != 0; });
}
