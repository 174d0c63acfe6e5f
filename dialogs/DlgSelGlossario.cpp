/*
 * Shows the GLOSSARIO table of the current language's database in a grid, where the user picks an
 * entry or, in edit mode, changes the table. The constructor only builds the widgets; DoModal
 * opens the database through OnInitDialog and runs the dialog if that succeeds. The edit mode must
 * be set before DoModal, because it is passed to the grid during opening. The grid and database
 * stay open until the destructor, so the caller can still read the current row after OK.
 */
#include "dialogs/DlgSelGlossario.h"

#include "platform/AppState.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "dialogs/DlgPrezzi.h"
#include "dialogs/PropertySheet.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "ui/Buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlField>
#include <QSqlRecord>
#include <QVBoxLayout>

// A double click on a cell acts as OK through the callback set by the dialog. The grid also works
// without a callback.
bool CGXGlossWnd::OnCellDblClick(int row, int col)
{
    (void)row;
    (void)col;
    if (m_onDoubleClick)
        m_onDoubleClick();
    return true;
}

CDlgSelGlossario::CDlgSelGlossario(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("id239"));
    setWindowTitle(QStringLiteral("Selezione voce da glossario"));
    resize(720, 460);
    auto *top = new QVBoxLayout(this);
    m_pGrid = new CGXGlossWnd(this);
    m_pGrid->setObjectName(QStringLiteral("id1170"));
    top->addWidget(m_pGrid, 1);
    auto *buttons = new QHBoxLayout;
    m_pAdd = new CTrackLookButton(this);
    m_pAdd->setObjectName(QStringLiteral("id1397"));
    m_pDelete = new CTrackLookButton(this);
    m_pDelete->setObjectName(QStringLiteral("id1398"));
    m_p1171 = new QPushButton(this);
    m_p1171->setObjectName(QStringLiteral("id1171"));
    m_pOk = new QPushButton(QStringLiteral("OK"), this);
    m_pOk->setObjectName(QStringLiteral("id1"));
    m_pCancel = new QPushButton(LookupText(26005), this);
    m_pCancel->setObjectName(QStringLiteral("id2"));
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pDelete);
    buttons->addStretch(1);
    buttons->addWidget(m_p1171);
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    for (QPushButton *b : {static_cast<QPushButton *>(m_pAdd), static_cast<QPushButton *>(m_pDelete), m_p1171, m_pOk,
                           m_pCancel})
        b->setAutoDefault(false);
    top->addLayout(buttons);
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDeleteRow(); });
    m_pGrid->m_onDoubleClick = [this] { OnOK(); };
}

// The order follows the dependencies: the grid works on m_pDb, which in turn was opened on m_ds,
// so each is closed before what it relies on.
CDlgSelGlossario::~CDlgSelGlossario()
{
    m_pGrid->Close();
    m_pDb.reset();
    m_ds.Release();
}

QPushButton *CDlgSelGlossario::Button(int id) const
{
    return findChild<QPushButton *>(QStringLiteral("id%1").arg(id));
}

// Worked out anew at each call, so it follows a change of the language settings.
QString CDlgSelGlossario::DatabaseFile()
{
    const QString folder = LanguageDatabaseFolder(CurrentLanguageSettings());
    return zolva::platform::resolveNoCase(zolva::platform::joinPath(folder, QStringLiteral("GLOSSARIO.MDB")));
}

// Returns false if the data source, the database or the grid's query cannot be opened, or if the
// table has too few columns. DoModal then reports a cancel without showing the dialog.
bool CDlgSelGlossario::OnInitDialog()
{
    const QString provider =
        AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("Provider"), QStringLiteral("Microsoft.JET.OLEDB.4.0"));
    if (!OpenDataSource(DatabaseFile(), m_ds, provider, QString()))
        return false;
    m_pDb = std::make_unique<CDBGlossario>();
    if (!m_pDb->Open(m_ds))
        return false;
    // The column kinds from the table itself: its numbers store 0 when
    // emptied, its texts NULL.
    const QSqlRecord record = m_pDb->Session().record(QStringLiteral("GLOSSARIO"));
    std::vector<CRecordGridWnd::Field> fields;
    // One field per table column, in table order. That must match the SELECT * below: field i
    // appears in grid column i + 1.
    for (int i = 0; i < record.count(); ++i) {
        CRecordGridWnd::Field f;
        f.table = QStringLiteral("GLOSSARIO");
        f.column = record.fieldName(i);
        const int type = record.field(i).metaType().id();
        // Double, int and 64-bit columns count as numbers; other types are handled as text.
        f.kind = (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong)
                     ? CRecordGridWnd::FieldKind::Number
                     : CRecordGridWnd::FieldKind::Text;
        // The table's first column is the key, which the grid finds in its column 1.
        f.keyCol = 1;
        f.keyColumn = record.isEmpty() ? QString() : record.fieldName(0);
        fields.push_back(f);
    }
    // The code below uses grid columns up to 4.
    if (fields.size() < 4)
        return false;
    // Mode 0 makes the grid read-only: no updates and no new rows. The flags are set before the
    // grid is opened.
    m_pGrid->m_nEditMode = m_nEditMode;
    m_pGrid->m_bCanUpdate = m_nEditMode != 0;
    m_pGrid->m_bCanAppend = m_nEditMode != 0;
    m_pGrid->Initialize();
    if (!m_pGrid->Open(*m_pDb, QStringLiteral("SELECT * FROM GLOSSARIO ORDER BY DESCRIZIONE"), fields))
        return false;
    m_pGrid->Grid().HideCols(0, 0, true);
    // The key column is hidden but not left out, since the fields refer to it as their key.
    m_pGrid->Grid().HideCols(1, 1, true);
    m_pGrid->Grid().SetStyleRange(zolva::platform::CGridRange::Cols(2, 2),
                                  zolva::platform::CGridStyle().SetMaxLength(80));
    m_pAdd->setVisible(false);
    m_pAdd->setText(LookupText(17007));
    m_pDelete->setText(LookupText(17005));
    InitDialogPictures();
    m_pAdd->SetBitmaps(QStringLiteral(":/dialogs/pictures/174.svg"));
    m_pDelete->SetBitmaps(QStringLiteral(":/dialogs/pictures/175.svg"));
    m_pAdd->SetAlignment(1);
    m_pDelete->SetAlignment(1);
    auto size = [this] {
        // Until the viewport has a real width, 680 is assumed. A width of 1000 gives 800 for
        // column 2 and 150 for column 3.
        const int width = m_pGrid->viewport()->width() > 100 ? m_pGrid->viewport()->width() : 680;
        m_pGrid->Grid().SetColWidth(2, 2, int(width * 0.80));
        m_pGrid->Grid().SetColWidth(3, 4, int(width * 0.15));
        m_pGrid->SyncLayout();
    };
    m_pGrid->Grid().HideCols(4, 4, true);
    size();
    // The call before this sizes the columns once; from here on they follow the grid's width.
    OnResize(m_pGrid, size);
    setWindowTitle(LookupText(17170));
    m_p1171->setText(LookupText(17190));
    return true;
}

int CDlgSelGlossario::DoModal()
{
    if (!OnInitDialog())
        return zolva::platform::IDCANCEL;
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}

// Stores a cell still being edited before the dialog closes. The chosen entry is not copied
// anywhere: it remains the grid's current row.
void CDlgSelGlossario::OnOK()
{
    m_pGrid->TransferCurrentCell();
    accept();
}

void CDlgSelGlossario::OnDeleteRow()
{
    // A pending edit is finished first. Without a current cell nothing is deleted; otherwise the
    // zero-based model row becomes the grid's one-based row.
    m_pGrid->TransferCurrentCell();
    const QModelIndex index = m_pGrid->currentIndex();
    if (!index.isValid())
        return;
    m_pGrid->DeleteRow(index.row() + 1);
}
