/*
 * Lets the user find a stored offer by client, number or year and leaves its id in m_nIdOffer. The
 * constructor only builds the controls; OnInitDialog needs the open offers database, fills the
 * grid and then connects the edits. From there each edit reloads the grid by its own criterion. OK
 * and a double click both go through OnOK, which checks a typed number and lets ChooseOffer settle
 * the row before the dialog closes.
 */
#include "dialogs/SelOfferDlg.h"

#include "db/DatabaseHolders.h"
#include "db/TextLookup.h"
#include "dialogs/GXOfferWnd.h"
#include "dialogs/PropertySheet.h"
#include "platform/Messages.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "platform/GridStyle.h"
#include "ui/MainFrame.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

CSelOfferDlg::CSelOfferDlg(QWidget *parent) : QDialog(parent), m_nYear(QDate::currentDate().year())
{
    setObjectName(QStringLiteral("id139"));
    auto *layout = new QGridLayout(this);
    // The captions stay without text here. SetTexts finds them later by these object names, so a
    // name changed here must change there too.
    auto caption = [this](int id) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("id%1").arg(id));
        return label;
    };
    m_pNumber = new CEditHNum(this);
    m_pNumber->setObjectName(QStringLiteral("id1009"));
    m_pYear = new CEditHNum(this);
    m_pYear->setObjectName(QStringLiteral("id1011"));
    m_pClient = new CEditH(this);
    m_pClient->setObjectName(QStringLiteral("id1010"));
    m_pAgency = new CDAOCombo(this);
    m_pAgency->setObjectName(QStringLiteral("id1014"));
    layout->addWidget(caption(1048), 0, 0);
    layout->addWidget(m_pNumber, 0, 1);
    layout->addWidget(caption(1049), 0, 2);
    layout->addWidget(m_pYear, 0, 3);
    layout->addWidget(caption(1001), 1, 0);
    layout->addWidget(m_pClient, 1, 1, 1, 3);
    layout->addWidget(caption(1210), 2, 0);
    layout->addWidget(m_pAgency, 2, 1, 1, 3);
    m_pGrid = new CGXOfferWnd(this);
    layout->addWidget(m_pGrid, 3, 0, 1, 4);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("id1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("id2"));
    // The buttons lead to OnOK and not straight to accept, so that a number that is refused or not
    // found keeps the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 4, 0, 1, 4);
    m_pGrid->m_onDoubleClick = [this] { OnOK(); };
    resize(620, 420);
}

bool CSelOfferDlg::OnInitDialog()
{
    m_bInitialised = true;
    // The offers database is required, and false makes DoModal answer IDCANCEL without showing the
    // dialog. The machines database is optional: without it the agency list merely stays empty.
    CDatabaseHolders *holders = ActiveDatabases();
    if (!holders || !holders->m_dbOfferte.IsOpen())
        return false;

    // The agencies, from the machines database; hidden, agency 1 chosen.
    findChild<QLabel *>(QStringLiteral("id1210"))->hide();
    m_pAgency->hide();
    if (holders->m_dbMacchine.IsOpen()) {
        CDynamicCommand cmd;
        if (holders->m_dbMacchine.QueryQuietly(cmd, QStringLiteral("SELECT * FROM [AGENZIE]")))
            for (; !cmd.IsEOF(); cmd.MoveNext())
                m_pAgency->addItem(cmd.GetString(2), cmd.GetLong(1));
        cmd.Close();
    }
    m_pAgency->SelectByData(1);

    m_pNumber->setText(QString::number(m_nNumber));
    m_pYear->setText(QString::number(m_nYear));
    m_pClient->setText(m_strClient);
    if (!m_pGrid->OpenFirst(holders->m_dbOfferte, m_nCompanyCode))
        return false;
    m_pGrid->Initialize();
    zolva::platform::CGridStyle left;
    left.SetHorizontalAlignment(zolva::platform::GridHAlign::Left);
    m_pGrid->Grid().SetStyleRange(zolva::platform::CGridRange::Cols(4, 5), left);
    SetColumnWidths();
    OnResize(m_pGrid->viewport(), [this] { SetColumnWidths(); });
    // Grid rows count from 1, and 0 stands for no current row when the grid is empty.
    m_pGrid->SetCurrentRow(m_pGrid->GetRowCount() > 0 ? 1 : 0);
    SetTexts();

    // Connected only after the edits have their first texts. Otherwise setting the number would
    // run ReadEdits while the year and client edits are still empty, and m_nYear and m_strClient
    // would be lost before they were shown.
    connect(m_pClient, &QLineEdit::textChanged, this, [this] { OnClientChanged(); });
    connect(m_pNumber, &QLineEdit::textChanged, this, [this] { OnNumberChanged(); });
    connect(m_pYear, &QLineEdit::textChanged, this, [this] { OnYearChanged(); });
    return true;
}

void CSelOfferDlg::SetColumnWidths()
{
    // Widths at 96 dpi, scaled to the screen; client and reference share
    // what the others leave.
    // A fixed column is never narrower than its header.
    const double scale = CMainFrame::DpiScale();
    QAbstractItemModel *model = m_pGrid->model();
    // Grid columns count from 1 and the model's from 0, hence col - 1. The 12 pixels leave room
    // around the header's text. At a scale of 1.5 the year column asks for 60 pixels and grows
    // further if its header needs more.
    const auto fixed = [&](int col, int width) {
        const QFontMetrics header(model->headerData(col - 1, Qt::Horizontal, Qt::FontRole).value<QFont>());
        return std::max(int(width * scale), header.horizontalAdvance(m_pGrid->GetValueRowCol(0, col)) + 12);
    };
    const int year = fixed(2, 40), number = fixed(3, 60), date = fixed(6, 80);
    // With a viewport of 600 pixels at scale 1 and short headers, the fixed columns take 40 + 60 +
    // 80 and 2 more are spared, so client and reference get (600 - 182) / 2 = 209 each. In a very
    // narrow window they stop shrinking at 40.
    const int half = std::max(40, (m_pGrid->viewport()->width() - (year + number + date + int(2 * scale))) / 2);
    // Entry c sets grid column c + 1: the first column gets no width, and the year is column 2, as
    // in the calls to fixed above.
    const int widths[] = {0, year, number, half, half, date};
    for (int c = 0; c < 6; ++c)
        m_pGrid->Grid().SetColWidth(c + 1, c + 1, widths[c]);
    m_pGrid->SyncLayout();
}

void CSelOfferDlg::SetTexts()
{
    findChild<QLabel *>(QStringLiteral("id1048"))->setText(LookupText(28010));
    findChild<QLabel *>(QStringLiteral("id1049"))->setText(LookupText(25110));
    findChild<QPushButton *>(QStringLiteral("id2"))->setText(LookupText(26005));
    findChild<QLabel *>(QStringLiteral("id1001"))->setText(LookupText(27010));
    findChild<QLabel *>(QStringLiteral("id1210"))->setText(LookupText(60040));
    setWindowTitle(LookupText(28000));
}

int CSelOfferDlg::DoModal()
{
    // A caller may run OnInitDialog itself beforehand; it is not run a second time here.
    if (!m_bInitialised && !OnInitDialog())
        return zolva::platform::IDCANCEL;
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}

void CSelOfferDlg::ReadEdits()
{
    // toInt gives 0 for an empty text or one that is no number, and ChooseOffer takes a number of
    // 0 as none given.
    m_nNumber = m_pNumber->text().trimmed().toInt();
    m_nYear = m_pYear->text().trimmed().toInt();
    m_strClient = m_pClient->text();
}

void CSelOfferDlg::OnClientChanged()
{
    // All three members are refreshed, but the grid is loaded by the client alone. The edit
    // changed last decides what is listed.
    ReadEdits();
    m_pGrid->LoadByClient(m_strClient, m_nCompanyCode);
}

void CSelOfferDlg::OnNumberChanged()
{
    ReadEdits();
    // The number is looked up together with the year in the other edit, so the year matters here
    // too.
    m_pGrid->LoadByYearAndNumber(m_nYear, m_nNumber, m_nCompanyCode);
}

void CSelOfferDlg::OnYearChanged()
{
    ReadEdits();
    m_pGrid->LoadByYear(m_nYear, m_nCompanyCode);
}

bool CSelOfferDlg::ChooseOffer()
{
    // The edits are read again so that the choice follows what they show now. A number other than
    // 0 takes precedence over the row selected in the grid, and it must be found with its year or
    // the choice fails.
    ReadEdits();
    if (m_nNumber != 0) {
        if (!m_pGrid->SelectOffer(m_nNumber, m_nYear))
            return false;
        m_nIdOffer = m_pGrid->OfferIdAt(m_pGrid->CurrentRow());
        return true;
    }
    if (m_pGrid->GetRowCount() == 0)
        return false;
    const int row = m_pGrid->CurrentRow();
    // With no current row the first one is taken: a row of 0 becomes 1, which exists because the
    // empty grid was turned away above.
    m_nIdOffer = m_pGrid->OfferIdAt(row > 0 ? row : 1);
    return true;
}

void CSelOfferDlg::OnOK()
{
    // A number typed names an offer: the save's rule and message. None (or 0) takes the row chosen.
    int number = 0;
    // Only the check matters here: the figure read into number is not used further, as ChooseOffer
    // reads the edit itself. An empty text or a plain 0 skips the check, so a row can be chosen
    // without a number.
    if (const QString typed = m_pNumber->text().trimmed(); !typed.isEmpty() && typed != QLatin1String("0")
        && !CNumberEntry::ReadDialogFigureInto(m_pNumber, zolva::sections::ranges::kOfferNumber, number))
        return;
    m_nAgency = m_pAgency->GetSelectedData();
    // When no offer is found the dialog simply stays open with its entries, and m_nIdOffer is not
    // changed.
    if (ChooseOffer())
        accept();
}
