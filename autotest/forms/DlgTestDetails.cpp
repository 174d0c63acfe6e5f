/*
 * Compares one offer unit between two stored tests: the valid one and the one picked in the combo
 * box. OnInitDialog runs OnSelchangeTest twice, first for the valid test, whose figures become
 * m_ref and whose rows give the section and labour time grids their length, then for the newest
 * test; later choices in the combo box run it again. FillGrid tells the two sides apart by
 * comparing m_nComparedTestId with m_nValidTestId, so both must be set before it runs. A click on
 * a section's button goes from CMyGridLavWnd through m_notify to OnOpenSectionDetails, which fills
 * and shows a CDlgTestSectionDetails.
 */
#include "autotest/forms/DlgTestDetails.h"

#include "platform/AppState.h"
#include "model/AutoTestRequest.h"
#include "db/DBCmdBase.h"
#include "db/OleDbErrors.h"
#include "model/Offer.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSqlError>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
using zolva::platform::GridHAlign;
using zolva::platform::MessageBox;

namespace {

// One line of the figures table. The ids become the object names of its two edits and its status
// label, and the index in kFigures is also the index in m_ref, m_test and m_status.
struct FigureRow {
    const char *label;
    // refId is the edit of the valid test, testId that of the selected test, statusId the label
    // with the percentage.
    int refId, testId, statusId;
    // An integer figure is cut to a whole number for display only; SetStatuses still compares the
    // stored doubles.
    bool integer;
    bool weightRule; // a weight differs only from 0.1 % up
};
// In the order of the row query's columns 0-4 and 6-10.
const FigureRow kFigures[10] = {
    {"Prezzo", 1009, 1013, 10206, false, false},          {"Peso", 1011, 1014, 10207, false, true},
    {"Lunghezza", 1012, 1015, 10208, false, false},       {"Ore", 1016, 1017, 10209, false, false},
    {"Costo manodopera", 1018, 1019, 10210, false, false}, {"Numero Pann", 1020, 1021, 10212, true, false},
    {"Mq pannelli", 1022, 1023, 10213, false, false},     {"Classe energetica", 1024, 1025, 10216, true, false},
    {"Altezza", 1026, 1027, 10217, false, false},         {"Base", 1028, 1029, 10218, false, false},
};
// Zero-based query column of each figure. Column 5 is missing because it holds IDTESTROW, which is
// no figure: figure 5 (panel count) is column 6, read as GetDouble(7).
const int kFigureColumn[10] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10};

// One line of the versions table, with the edits of the valid and of the selected test. Its index
// is also the index in m_verRef and m_verTest.
struct VersionRow {
    const char *label;
    int refId, testId;
};
// The order must follow the VER... columns of the query in OnSelchangeTest, because row v is read
// from column 13 + v.
const VersionRow kVersions[9] = {
    {"DBM", 1010, 1030},         {"Norbato", 1031, 1032},     {"TurbeloLib", 1033, 1034},
    {"Heatex", 1035, 1036},      {"Klingenburg", 1037, 1038}, {"Sire", 1039, 1040},
    {"Intersam", 1041, 1042},    {"RoenEst", 1043, 1044},     {"EBM", 1045, 1046},
};

// BuildControls reads exactly as many headers as the grid has columns (16, 7 and 23), so a column
// added to a query needs changes here, in the grid table there and in FillGrid. The first header
// is empty because that column holds the buttons.
const char *const kSectionHeaders[16] = {"",      "ID Sezione", "Prezzo V", "Prezzo ", "Ore V ",  "Ore ",
                                         "Peso V ", "Peso ",    "DP V ",    "DP ",     "Len V ",  "Len",
                                         "Mq V ",  "Mq",        "IDPROG V ", "IDPROGR"};
const char *const kTimeHeaders[7] = {"ID TEMPI", "IDCC V", "IDCC ", "MINUTI V ", "MINUTI ", "COSTOLAV V ", "COSTOLAV "};
const char *const kPanelHeaders[23] = {"ID TEST PANNELLO", "MOD V",       "MOD ",       "FACE V ",     "FACE ",
                                       "X V ",             "X ",          "Y V ",       "Y ",          "DOOR V ",
                                       "DOOR ",            "EMPTY V ",    "EMPTY ",     "MATINT V ",   "MATINT ",
                                       "MATEST V ",        "MATEST ",     "SPESSINT V ", "SPESSINT ",  "SPESSEST V ",
                                       "SPESSEST ",        "SPESS V ",    "SPESS "};

// Background of a selected test's cell whose value differs from the valid test's cell beside it.
const QColor kDiffColour(255, 192, 128);

// Thirteen significant digits hide the rounding noise of binary doubles: 0.1 + 0.2 gives "0.3".
// FillGrid compares these texts read back as numbers, so a difference beyond the 13th digit is not
// coloured.
QString NumberText(double v) { return QString::number(v, 'g', 13); }

// Decides by the type the driver returned, not by the value: a double 3.0 is not an integer here.
// Only the panels grid relies on it; the other two know their integer columns by position.
bool IsIntegerValue(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

// The "I" cells of the sections grid drawn as push buttons.
class ButtonColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only paints. The click is handled by CMyGridLavWnd::mouseReleaseEvent, so the button has no
    // pressed look.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The button is drawn one pixel inside the cell, so the border around it has to be painted
        // first.
        painter->fillRect(option.rect, Qt::white);
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        button.text = index.data(Qt::DisplayRole).toString();
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        const QWidget *w = option.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &button, painter, w);
    }
};

} // namespace

// ---------------------------------------------------------------------------
// CMyGridLavWnd

CMyGridLavWnd::CMyGridLavWnd(QWidget *parent) : CGenGridWnd(parent) {}

// Only the sections grid (kind 1) has buttons, and row 0 is the header. For row 3 the first
// argument is 0x00010003: row 3 in the low word, column 1 in the high word.
bool CMyGridLavWnd::OnLButtonClickedRowCol(int row, int col)
{
    if (m_nGridKind == 1 && col == 1 && row >= 1 && m_notify)
        m_notify(UM_GRID_CELL_CLICKED, quintptr(unsigned(row & 0xFFFF) | (1u << 16)), 1);
    return true;
}

// Passes only column 1 on to the base class; elsewhere the double click is reported as handled, so
// the base class's reaction does not happen.
bool CMyGridLavWnd::OnCellDblClick(int row, int col)
{
    if (col == 1)
        return CGenGridWnd::OnCellDblClick(row, col);
    return true;
}

// Turns a left button release over a cell into a cell click. Model indexes start at 0 while grid
// rows and columns start at 1 after the headers, hence the + 1 on both.
void CMyGridLavWnd::mouseReleaseEvent(QMouseEvent *e)
{
    // The base class finishes its own handling first, because the click may open a modal dialog
    // and not return until that is closed.
    CGenGridWnd::mouseReleaseEvent(e);
    const QModelIndex index = indexAt(e->pos());
    if (e->button() == Qt::LeftButton && index.isValid())
        OnLButtonClickedRowCol(index.row() + 1, index.column() + 1);
}

// ---------------------------------------------------------------------------
// CDlgTestSectionDetails

const std::array<int, 16> CDlgTestSectionDetails::kTextIds = {10090, 10100, 10110, 10320, 10120, 10228, 10130, 10229,
                                                              10230, 10231, 10170, 10232, 10233, 10234, 10235, 10236};
// The ids are not consecutive (10284 is missing), so they have to be taken from the table and not
// computed from the first.
const std::array<int, 16> CDlgTestSectionDetails::kNumberIds = {10276, 10277, 10278, 10279, 10280, 10281, 10282, 10283,
                                                                10285, 10286, 10287, 10288, 10289, 10290, 10291, 10292};

// Creates all edits empty, one group per id table; OnInitDialog fills them later. The dialog keeps
// a reference to the database, which must outlive it.
CDlgTestSectionDetails::CDlgTestSectionDetails(CDBCmdBase &testDb, QWidget *parent) : QDialog(parent), m_db(testDb)
{
    setWindowTitle(QStringLiteral("Dettaglio sezione"));
    auto *root = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    root->addLayout(columns);
    for (const auto *ids : {&kTextIds, &kNumberIds}) {
        auto *group = new QGroupBox(this);
        auto *layout = new QVBoxLayout(group);
        for (int id : *ids) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("e%1").arg(id));
            e->setReadOnly(true);
            e->setMinimumWidth(220);
            // The map only finds the edit by id; the dialog owns it as its Qt parent.
            m_edits[id] = e;
            layout->addWidget(e);
        }
        columns->addWidget(group);
    }
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("b1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    root->addWidget(ok, 0, Qt::AlignRight);
}

// Returns null for an id that is in neither table. OnInitDialog uses the result unchecked because
// it asks only for ids from the two tables.
QLineEdit *CDlgTestSectionDetails::Edit(int id) const
{
    const auto it = m_edits.find(id);
    return it == m_edits.end() ? nullptr : it->second;
}

// Finds the unit's row in the test, then the detail record of the section in that row. The id
// members must be set before the call. When either query fails or finds nothing, the edits stay
// empty and the dialog can still be shown.
void CDlgTestSectionDetails::OnInitDialog()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor gives the cursor back on every path out, including the early returns.
    const struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    CDynamicCommand row;
    QSqlError error;
    if (!m_db.QueryQuietly(row, QStringLiteral("SELECT IDTESTROW FROM [TEST ROWS] WHERE IDTEST = ? AND IDOFFER = ? AND "
                                               "IDRIGAOFFER = ?"),
                           {m_nTestId, m_nOfferId, m_nOfferRowId}, &error)) {
        ShowOleDbErrors(error);
        return;
    }
    if (row.IsEOF())
        return;
    // Result columns count from 1 in CDynamicCommand, so this is IDTESTROW.
    const int testRow = row.GetLong(1);
    if (testRow <= 0)
        return;
    // These six columns shift the values: VAL1 becomes column 7 and VAL26 column 32. A column
    // added or removed here changes the offsets in the loop below.
    QString columns = QStringLiteral("[IDTESTROWSEZDET], [IDTEST], [IDTESTROW], [IDSEZ], [IDNUM], [IDMOD]");
    for (int i = 1; i <= 50; ++i)
        columns += QStringLiteral(", [VAL%1]").arg(i);
    CDynamicCommand detail;
    // The row number clicked in the sections grid is used as IDNUM. That grid is filled in PROGR
    // order, so changing its sorting would open the details of another section.
    if (!m_db.QueryQuietly(detail,
                           QStringLiteral("SELECT %1 FROM [TEST ROWS - SECTDETAILS] WHERE IDTESTROW = ? AND IDNUM = ?")
                               .arg(columns),
                           {testRow, m_nRow}, &error)) {
        ShowOleDbErrors(error);
        return;
    }
    if (detail.IsEOF())
        return;
    // Columns are 1-based here: VAL<i> is column i + 6, VAL<25 + i> column i + 31.
    for (int i = 1; i <= 15; ++i) {
        // A null value leaves its edit empty, so it can be told from a stored zero, which the
        // number column shows as "0.00".
        if (!detail.IsNull(i + 6))
            Edit(kTextIds[size_t(i - 1)])->setText(detail.GetValue(i + 6).toString());
        if (!detail.IsNull(i + 31))
            Edit(kNumberIds[size_t(i - 1)])->setText(QString::asprintf("%.2f", detail.GetValue(i + 31).toDouble()));
    }
}

// ---------------------------------------------------------------------------
// CDlgTestDetails

CDlgTestDetails::CDlgTestDetails(CDBCmdBase &testDb, QWidget *parent) : QDialog(parent), m_db(testDb)
{
    setWindowTitle(QStringLiteral("Dettaglio test per confronto"));
    // Default hooks, set here so that the owner can replace them after construction and before the
    // dialog is used.
    m_openFile = [](const QString &file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    m_showSection = [](CDlgTestSectionDetails &d) { d.exec(); };
    BuildControls();
}

QLineEdit *CDlgTestDetails::Edit(int id) const
{
    const auto it = m_edits.find(id);
    return it == m_edits.end() ? nullptr : it->second;
}

// The figure must be 0 to 9; the index is not checked.
QString CDlgTestDetails::StatusText(int figure) const { return m_status[size_t(figure)]->text(); }

// Creates every control the other methods look up by id or index, which is why the constructor
// calls it before anything can be filled.
void CDlgTestDetails::BuildControls()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    root->addLayout(top);

    // Registers each edit in m_edits, where UpdateControls finds it by the ids of kFigures and
    // kVersions without checking for null.
    const auto edit = [this](int id) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("e%1").arg(id));
        e->setReadOnly(true);
        m_edits[id] = e;
        return e;
    };

    auto *figures = new QGridLayout;
    figures->addWidget(new QLabel(QStringLiteral("Macchina di riferimento"), this), 0, 1);
    figures->addWidget(new QLabel(QStringLiteral("Macchina in test "), this), 0, 2);
    for (int i = 0; i < 10; ++i) {
        const FigureRow &f = kFigures[i];
        figures->addWidget(new QLabel(QString::fromUtf8(f.label), this), i + 1, 0);
        figures->addWidget(edit(f.refId), i + 1, 1);
        figures->addWidget(edit(f.testId), i + 1, 2);
        // "OK" is the starting text, and SetStatuses leaves it alone where the reference figure is
        // zero.
        auto *status = new QLabel(QStringLiteral("OK"), this);
        status->setObjectName(QStringLiteral("l%1").arg(f.statusId));
        status->setMinimumWidth(70);
        m_status[size_t(i)] = status;
        figures->addWidget(status, i + 1, 3);
    }
    top->addLayout(figures);

    auto *versions = new QGroupBox(QStringLiteral("DLL - Macchina riferimento - Macchina in test"), this);
    auto *versionsLayout = new QGridLayout(versions);
    for (int i = 0; i < 9; ++i) {
        versionsLayout->addWidget(new QLabel(QString::fromUtf8(kVersions[i].label), this), i, 0);
        versionsLayout->addWidget(edit(kVersions[i].refId), i, 1);
        versionsLayout->addWidget(edit(kVersions[i].testId), i, 2);
    }
    top->addWidget(versions);

    auto *side = new QVBoxLayout;
    m_cbTests = new QComboBox(this);
    m_cbTests->setObjectName(QStringLiteral("c10205"));
    // The activated signal comes only from a choice by the user. A change by setCurrentIndex does
    // not raise it, so OnInitDialog has to call OnSelchangeTest itself.
    connect(m_cbTests, &QComboBox::activated, this, [this] { OnSelchangeTest(); });
    side->addWidget(m_cbTests);
    const auto button = [this, side](int id, const char *text, void (CDlgTestDetails::*handler)()) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QStringLiteral("b%1").arg(id));
        connect(b, &QPushButton::clicked, this, handler);
        side->addWidget(b);
    };
    button(3, "Load", &CDlgTestDetails::OnLoadTestOffer);
    button(4, "Open PDF - Price Detail", &CDlgTestDetails::OnOpenPriceDetailPdf);
    button(5, "Open PDF - Offer", &CDlgTestDetails::OnOpenOfferPdf);
    button(6, "Controlla differenze pannelli", &CDlgTestDetails::OnCheckPanels);
    auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("b2"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    side->addWidget(close);
    side->addStretch(1);
    top->addLayout(side);

    // Control id, column count and headers of each grid. The position plus one is the grid kind
    // used by Grid(), FillGrid and the click message.
    const struct {
        int id, columns;
        const char *const *headers;
    } grids[3] = {{10214, 16, kSectionHeaders}, {10211, 7, kTimeHeaders}, {10215, 23, kPanelHeaders}};
    auto *gridsRow = new QHBoxLayout;
    root->addLayout(gridsRow, 1);
    // 40 pixels at 96 dpi, scaled to the screen: 60 at 144 dpi. Multiplying before dividing keeps
    // the integer division from losing the fraction of 144 / 96.
    const int width = 40 * logicalDpiX() / 96;
    for (int k = 0; k < 3; ++k) {
        auto *g = new CMyGridLavWnd(this);
        g->setObjectName(QStringLiteral("g%1").arg(grids[k].id));
        g->Initialize();
        // FillGrid takes zero rows as the sign that the grid has not been sized yet.
        g->SetRowCount(0);
        g->SetColCount(grids[k].columns);
        for (int c = 1; c <= grids[k].columns; ++c)
            g->SetValueRowCol(0, c, QString::fromUtf8(grids[k].headers[c - 1]));
        g->Grid().SetColWidth(1, grids[k].columns, width);
        g->m_nGridKind = k + 1;
        g->m_notify = [this](unsigned msg, quintptr wParam, qintptr lParam) -> qintptr {
            return msg == UM_GRID_CELL_CLICKED ? OnOpenSectionDetails(wParam, lParam) : 0;
        };
        g->SyncLayout();
        m_grids[size_t(k)] = g;
        gridsRow->addWidget(g, k == 1 ? 1 : 2);
    }
    // The sections grid's column 1: a button per row.
    m_grids[0]->setItemDelegateForColumn(0, new ButtonColumnDelegate(m_grids[0]));
    resize(1500, 820);
}

// Must run once, after the owner has set the unit, the company and the hooks. The valid test has
// to be loaded before the selected one: it fixes the reference figures and creates the section and
// labour time rows the selected test is written into.
void CDlgTestDetails::OnInitDialog()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    // CLIENTE is compared with the company number as text, so the parameter is bound as a string.
    const QString company = QString::number(m_nCompany);
    CDynamicCommand tests;
    QSqlError error;
    if (!m_db.QueryQuietly(tests,
                           QStringLiteral("SELECT [TEST MAIN].IDTEST, [TEST MAIN].DATA FROM [TEST MAIN] INNER JOIN [TEST "
                                          "ROWS] ON [TEST MAIN].IDTEST = [TEST ROWS].IDTEST WHERE ([TEST ROWS].IDOFFER = "
                                          "?) AND ([TEST ROWS].IDRIGAOFFER = ?) AND ([TEST MAIN].CLIENTE = ?) ORDER BY "
                                          "DATA DESC, [TEST MAIN].IDTEST DESC"),
                           {m_nOfferId, m_nOfferRowId, company}, &error)) {
        ShowOleDbErrors(error);
        return;
    }
    // The list holds only the company's tests that contain this unit, newest first. The date is
    // shown and the test id is kept as item data.
    for (; !tests.IsEOF(); tests.MoveNext())
        m_cbTests->addItem(tests.GetString(2), tests.GetLong(1));

    CDynamicCommand valid;
    if (!m_db.QueryQuietly(valid, QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE CLIENTE = ? AND STATUS = 1"),
                           {company}, &error)) {
        ShowOleDbErrors(error);
        return;
    }
    // Without a valid test in the database, the id the owner set stays in force.
    if (!valid.IsEOF())
        m_nValidTestId = valid.GetLong(1);
    // The valid test read first, then kept as the reference side.
    m_cbTests->setCurrentIndex(m_cbTests->findData(m_nValidTestId));
    // If the valid test does not contain this unit, findData returned -1; no test is selected then
    // and the reference figures stay zero.
    OnSelchangeTest();
    // OnSelchangeTest reads figures into m_test whichever test it loads, so they are moved to the
    // reference side here. The versions need no copy, as it writes those of the valid test
    // straight into m_verRef.
    m_ref = m_test;
    m_test.fill(0.0);
    m_verTest.fill(QStringLiteral("N.A."));
    UpdateControls();

    // Index 0 is the newest test, because the query sorts by date and then by id, both descending.
    m_cbTests->setCurrentIndex(m_cbTests->count() > 0 ? 0 : -1);
    OnSelchangeTest();
}

// Loads the selected test into the tested side and the grids. When the valid test itself is
// selected, its versions and grid rows go to the reference columns, while its figures still go to
// m_test and so match m_ref.
void CDlgTestDetails::OnSelchangeTest()
{
    const int index = m_cbTests->currentIndex();
    m_nComparedTestId = index >= 0 ? m_cbTests->itemData(index).toInt() : -1;
    const bool isValid = m_nComparedTestId == m_nValidTestId;
    // Cleared before reading, so that a failed or empty query shows zeros and "N.A." and not the
    // figures of the test selected before.
    m_test.fill(0.0);
    m_dPortata = 0.0;
    m_nTestRowId = 0;
    (isValid ? m_verRef : m_verTest).fill(QStringLiteral("N.A."));

    // Run as a lambda so that a return after a database error leaves only the loading; the
    // controls and statuses below are refreshed in either case.
    [&] {
        CDynamicCommand row;
        QSqlError error;
        if (!m_db.QueryQuietly(row,
                               QStringLiteral("SELECT PREZZO, PESO, LUNGHEZZA, TOTORE, COSTOORE, IDTESTROW, NPANNELLI, "
                                              "MQPANNELLI, CLASSEE, ALTEZZA, BASE, PORTATA, VERDBM, VERTERVALOSTAT, "
                                              "VERTERVALOROT, VERHEATEX, VERKLINGENBURG, VERSIRE, VERINTERSAM, VERROENEST, "
                                              "VEREBM FROM [TEST ROWS] WHERE IDTEST = ? AND IDOFFER = ? AND IDRIGAOFFER = ?"),
                               {m_nComparedTestId, m_nOfferId, m_nOfferRowId}, &error)) {
            ShowOleDbErrors(error);
            return;
        }
        if (!row.IsEOF()) {
            for (int i = 0; i < 10; ++i)
                m_test[size_t(i)] = row.GetDouble(kFigureColumn[i] + 1);
            // Column 6 is IDTESTROW, the key of the section and panel queries below, so it has to
            // be read before they run.
            m_nTestRowId = row.GetLong(6);
            // Used by the two PDF buttons to build the file name for company 72.
            m_dPortata = row.GetDouble(12);
            auto &versions = isValid ? m_verRef : m_verTest;
            for (int v = 0; v < 9; ++v)
                if (!row.IsNull(13 + v))
                    versions[size_t(v)] = row.GetString(13 + v);
        }
        FillGrid(1,
                 QStringLiteral("SELECT IDSEZ, PREZZO, ORE, PESO, DPSEZ, LEN, MQ, PROGR FROM [TEST ROWS - SEZIONI] WHERE "
                                "IDTESTROW = ? ORDER BY PROGR"),
                 {m_nTestRowId});
        FillGrid(2,
                 QStringLiteral("SELECT IDTEMPITESTROW, IDCC, MINUTI, COSTOLAV FROM [TEST TEMPI] WHERE IDTEST = ? AND "
                                "IDOFFER = ? AND IDRIGAOFFER = ? ORDER BY IDCC"),
                 {m_nComparedTestId, m_nOfferId, m_nOfferRowId});
        FillGrid(3,
                 QStringLiteral("SELECT IDTESTPANNELLO, IDMOD, IDFACE, X, Y, DOOR, EMPTY, MATINT, MATEST, SPESSINT, "
                                "SPESSEST, SPESS FROM [TEST ROWS - PANNELLI] WHERE IDTEST = ? AND IDTESTROW = ? ORDER BY "
                                "IDMOD, IDFACE, X, Y, DOOR"),
                 {m_nComparedTestId, m_nTestRowId});
    }();
    UpdateControls();
    SetStatuses();
}

// Writes one query result into the columns of the valid or of the selected test, which stand side
// by side. For the selected test each cell is also compared with the valid one, so the valid test
// must already be in the grid.
void CDlgTestDetails::FillGrid(int kind, const QString &sql, const QVariantList &params)
{
    CMyGridLavWnd &grid = *Grid(kind);
    const bool isValid = m_nComparedTestId == m_nValidTestId;
    CDynamicCommand rows;
    QSqlError error;
    if (!m_db.QueryQuietly(rows, sql, params, &error)) {
        ShowOleDbErrors(error);
        return;
    }
    const int columns = rows.GetColumnCount();
    // The first query column is an id shown for the valid test only. The selected test has no
    // place for it: its column would be 1, the button, in the sections grid and 0, the row header,
    // in the other two.
    const int firstColumn = isValid ? 0 : 1;
    // Query column k of the valid test goes to 2k+2 (sections) or 2k+1, the
    // compared test's just before it.
    const auto gridColumn = [kind, isValid](int k) {
        // Example with k = 1: in the sections grid PREZZO goes to column 4 for the valid test and
        // 3 for the selected one; in the labour time grid IDCC goes to 3 and 2. The extra column
        // in the sections grid is the button.
        const int validColumn = kind == 1 ? 2 * k + 2 : 2 * k + 1;
        return isValid ? validColumn : validColumn - 1;
    };
    // Sections have integers in IDSEZ and PROGR, their first and last columns, labour times in
    // their first two. In the panels grid the type of each value decides.
    const auto isIntegerColumn = [kind, columns](int k, const QVariant &v) {
        if (kind == 1)
            return k == 0 || k == columns - 1;
        if (kind == 2)
            return k <= 1;
        return IsIntegerValue(v);
    };
    // With no rows for this test, its cells in the rows already present show "N.A."; an empty grid
    // stays empty.
    if (rows.IsEOF()) {
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            for (int k = firstColumn; k < (columns > 0 ? columns : 0); ++k)
                grid.SetValueRowCol(r, gridColumn(k), QStringLiteral("N.A."));
        grid.viewport()->update();
        return;
    }
    // Must be read before the loop: the first SetRowCount makes the grid non-empty, and a test
    // inside the loop would stop adding rows after the first.
    const bool emptyAtStart = grid.GetRowCount() == 0;
    // The panels grid takes its length from the first test that has rows, the other two only from
    // the valid test.
    const bool insert = kind == 3 ? emptyAtStart : emptyAtStart && isValid;
    for (int r = 1; !rows.IsEOF(); rows.MoveNext(), ++r) {
        if (insert) {
            grid.SetRowCount(r);
            if (kind == 1) {
                CGridStyle button;
                button.SetControl(zolva::platform::GridControlId::PushButton)
                    .SetValue(QStringLiteral("I"))
                    .SetInterior(Qt::white)
                    .SetHorizontalAlignment(GridHAlign::Center);
                grid.Grid().SetStyleRange(CGridRange::Cell(r, 1), button);
            }
        }
        // Rows past the grid's own are not shown, so not written.
        if (r > grid.GetRowCount())
            continue;
        for (int k = firstColumn; k < columns; ++k) {
            const QVariant v = rows.GetValue(k + 1);
            const int col = gridColumn(k);
            // A null becomes an empty text, which reads back as 0 in the comparison below, so null
            // and 0 count as equal.
            const QString text = v.isNull() ? QString()
                                 : isIntegerColumn(k, v) ? QString::number(v.toLongLong())
                                                         : NumberText(v.toDouble());
            grid.SetValueRowCol(r, col, text);
            if (!isValid) {
                // The valid test's cell is the next one to the right in all three grids. Both
                // values went through the same formatting, so they are compared as shown.
                const bool same = text.toDouble() == grid.GetValueRowCol(r, col + 1).toDouble();
                CGridStyle style;
                // White is set explicitly, because the cell may still have the difference colour
                // from the test selected before.
                style.SetInterior(same ? QColor(Qt::white) : kDiffColour);
                grid.Grid().SetStyleRange(CGridRange::Cell(r, col), style);
            }
        }
    }
    grid.SyncLayout();
    grid.viewport()->update();
}

// Copies the figures and versions of both sides into the edits. It reads no database, so it can
// follow any change of the four arrays.
void CDlgTestDetails::UpdateControls()
{
    for (int i = 0; i < 10; ++i) {
        const FigureRow &f = kFigures[i];
        const auto text = [&f](double v) { return f.integer ? QString::number(qint64(v)) : NumberText(v); };
        Edit(f.refId)->setText(text(m_ref[size_t(i)]));
        Edit(f.testId)->setText(text(m_test[size_t(i)]));
    }
    for (int v = 0; v < 9; ++v) {
        Edit(kVersions[v].refId)->setText(m_verRef[size_t(v)]);
        Edit(kVersions[v].testId)->setText(m_verTest[size_t(v)]);
    }
}

// Shows how far the tested figure is from the reference, in percent. On the first pass from
// OnInitDialog all references are still zero and no label changes.
void CDlgTestDetails::SetStatuses()
{
    for (int i = 0; i < 10; ++i) {
        const double ref = m_ref[size_t(i)], test = m_test[size_t(i)];
        // There is no percentage of a zero reference, so the division is skipped.
        if (ref == 0.0)
            continue;
        const double percent = (test / ref - 1.0) * 100.0;
        // Weight 1000 against 1000.5 is 0.05 % and stays "OK", while 1002 shows "0.2 %". Other
        // figures show any difference, even one that rounds to nothing: 1000 against 1000.1 reads
        // "0.0 %".
        const bool show = kFigures[i].weightRule ? std::fabs(percent) >= 0.1 : test != ref;
        m_status[size_t(i)]->setText(show ? QString::asprintf("%.1f %%", percent) : QStringLiteral("OK"));
    }
}

// After the user agrees, passes the owner's record on unchanged. The record stays the owner's and
// must live as long as this dialog can send it.
void CDlgTestDetails::OnLoadTestOffer()
{
    if (MessageBox(QStringLiteral("Si desidera caricare l'offerta di TEST N.%1-%2 ?").arg(m_nOfferId).arg(m_nOfferRowId),
                   zolva::platform::MB_YESNO | zolva::platform::MB_ICONQUESTION)
        == zolva::platform::IDNO)
        return;
    if (m_sendLoad && m_pLoadRecord)
        m_sendLoad(m_pLoadRecord);
}

// Looks below the result path for the valid test's folder, then in OFFERID<offer>/PDF for the
// first file by name that fits. It returns an empty text when there is no path, no valid test, no
// folder or no file.
QString CDlgTestDetails::FindRunPdf(const QString &prefix) const
{
    const QString root = QDir::fromNativeSeparators(m_strResultPath.trimmed());
    if (root.isEmpty() || m_nValidTestId < 0)
        return {};
    // The valid test's folder is named by its id, alone or followed by a
    // non-digit (test 12 is not the folder of test 123).
    const QString id = QString::number(m_nValidTestId);
    QString testFolder;
    for (const QFileInfo &f : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString name = f.fileName();
        if (name.startsWith(id) && (name.size() == id.size() || !name.at(id.size()).isDigit())) {
            testFolder = f.filePath();
            break;
        }
    }
    if (testFolder.isEmpty())
        return {};
    // A folder that does not exist simply gives an empty list, so it needs no check of its own.
    const QDir pdfDir(testFolder + QStringLiteral("/OFFERID%1/PDF").arg(m_nOfferId));
    for (const QFileInfo &f : pdfDir.entryInfoList(QDir::Files, QDir::Name)) {
        const QString name = f.fileName();
        // The extension may be in any case, but the prefix must match exactly and may stand
        // anywhere in the name.
        if (f.isFile() && name.size() > 4 && name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
            && name.contains(prefix))
            return f.filePath();
    }
    return {};
}

// Does nothing, and shows no message, when no document is found.
void CDlgTestDetails::OpenRunPdf(const QString &prefix)
{
    const QString file = FindRunPdf(prefix);
    if (!file.isEmpty() && m_openFile)
        m_openFile(file);
}

void CDlgTestDetails::OnOpenPriceDetailPdf()
{
    // Company 72 has file names with the user name and m_dPortata without decimals. For the
    // others, offer 120 and unit 3 give "DettaglioPrezzi120-3-"; the closing dash keeps unit 3
    // from matching unit 30.
    OpenRunPdf(m_nCompany == 72 ? QString::asprintf("%sOFFER%d-%d-%.0f-INT", qPrintable(AppState().m_strUserName), m_nOfferId,
                                                    m_nOfferRowId, m_dPortata)
                                : QString::asprintf("DettaglioPrezzi%d-%d-", m_nOfferId, m_nOfferRowId));
}

void CDlgTestDetails::OnOpenOfferPdf()
{
    OpenRunPdf(m_nCompany == 72 ? QString::asprintf("%sOFFER%d-%d-%.0f", qPrintable(AppState().m_strUserName), m_nOfferId,
                                                    m_nOfferRowId, m_dPortata)
                                : QString::asprintf("OFFER%d-%d-", m_nOfferId, m_nOfferRowId));
}

// Compares the panel counts of the open offer with those stored in the valid test, face by face
// and then in total. The test selected in the combo box plays no part. When everything agrees no
// message appears.
void CDlgTestDetails::OnCheckPanels()
{
    if (!m_pOffer)
        return;
    QSqlError error;
    CDynamicCommand row;
    if (!m_db.QueryQuietly(row, QStringLiteral("SELECT IDTESTROW FROM [TEST ROWS] WHERE IDTEST = ? AND IDOFFER = ? AND "
                                               "IDRIGAOFFER = ?"),
                           {m_nValidTestId, m_nOfferId, m_nOfferRowId}, &error)) {
        ShowOleDbErrors(error);
        return;
    }
    if (row.IsEOF() || row.GetLong(1) <= 0)
        return;
    const int testRow = row.GetLong(1);
    QStringList messages;
    int offerTotal = 0, validTotal = 0;
    // A database error ends both loops and skips the comparison of the totals, but the differences
    // found until then are still shown below.
    [&] {
        for (size_t m = 0; m < m_pOffer->m_arrModules.size(); ++m)
            for (int f = 0; f < 6; ++f) {
                CDynamicCommand panels;
                if (!m_db.QueryQuietly(panels,
                                       QStringLiteral("SELECT X, Y, EMPTY FROM [TEST ROWS - PANNELLI] WHERE IDTEST = ? AND "
                                                      "IDTESTROW = ? AND IDMOD = ? AND IDFACE = ? ORDER BY IDMOD, IDFACE, "
                                                      "X, Y, DOOR"),
                                       {m_nValidTestId, testRow, int(m), f}, &error)) {
                    // Modules and faces are stored counting from 0, while the message counts them
                    // from 1: m = 0 and f = 2 are module 1, face 3.
                    ShowOleDbErrors(error);
                    return;
                }
                int validCount = 0, validFull = 0;
                for (; !panels.IsEOF(); panels.MoveNext()) {
                    ++validCount;
                    if (panels.GetLong(3) == 0)
                        ++validFull;
                }
                int count = 0, full = 0;
                for (const svilPann &p : m_pOffer->m_arrModules[m].m_arrFaces[size_t(f)].m_arrPanels) {
                    ++count;
                    // The run stores a panel without a size as empty.
                    if (p.m_dW > 0.0 && p.m_dH > 0.0)
                        ++full;
                }
                if (count != validCount || full != validFull)
                    messages << QStringLiteral("Numero pannelli totale o empty diversi in modulo %1 su faccia %2")
                                    .arg(m + 1)
                                    .arg(f + 1);
                offerTotal += count;
                validTotal += validCount;
            }
        // Totals can agree although faces differ: 4 against 5 on one face and 6 against 5 on
        // another give two messages above and none here, as both sums are 10.
        if (offerTotal != validTotal)
            messages << QStringLiteral("Numero pannelli totale diversi. Macchina corrente:%1 test valido:%2")
                            .arg(offerTotal)
                            .arg(validTotal);
    }();
    for (const QString &m : messages)
        MessageBox(m, zolva::platform::MB_OK);
}

// Receives the click message of the grids; lParam is the grid kind, and only sections have
// details. The result is 1 in every case.
qintptr CDlgTestDetails::OnOpenSectionDetails(quintptr wParam, qintptr lParam)
{
    if (lParam != 1)
        return 1;
    CDlgTestSectionDetails dialog(m_db, this);
    // The low word is the grid row; the high word, the column, is not needed.
    dialog.m_nRow = int(wParam & 0xFFFF);
    // The details come from the test selected in the combo box, not from the valid one.
    dialog.m_nTestId = m_nComparedTestId;
    dialog.m_nOfferId = m_nOfferId;
    dialog.m_nOfferRowId = m_nOfferRowId;
    dialog.m_nValidTestId = m_nValidTestId;
    // The ids above must be set first, since this call runs the queries with them; the dialog is
    // then shown already filled.
    dialog.OnInitDialog();
    // The dialog lives on the stack, so the hook must be done with it when it returns.
    if (m_showSection)
        m_showSection(dialog);
    return 1;
}
