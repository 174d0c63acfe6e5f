/*
 * Asks for the year and job number of an order and for the offer lines that belong to it. Each
 * line of the offer is one grid row in the same order, so row r stands for index r - 1. Ticks are
 * written into the offer while the dialog is open; a cancel puts the earlier marks back, while OK
 * keeps them and publishes the two numbers.
 */
#include "dialogs/DlgCommessa.h"
#include "db/TextLookup.h"

#include "dialogs/PropertySheet.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "ui/NumberEntry.h"

#include <QDate>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
namespace GridControlId = zolva::platform::GridControlId;
namespace GridAttribute = zolva::platform::GridAttribute;

namespace {

// Screen resolution relative to 96 dpi: 120 dpi gives 1.25. Without a screen the scale is 1.
double ScreenScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

} // namespace

// Only the tick column counts. The row is repainted first, then the mark goes to the offer; any
// cell text other than 1 is taken as unticked.
void CDlgCommessa::CGrid1::OnCheckClicked(int row, int col)
{
    if (col != 1 || !m_pDialog)
        return;
    const int value = GetValueRowCol(row, 1) == QLatin1String("1") ? 1 : 0;
    m_pDialog->StyleRow(row, value == 1);
    m_pDialog->OnRowChecked(row, value);
}

CDlgCommessa::CDlgCommessa(COffer &offer, QWidget *parent)
    : QDialog(parent), m_nYear(QDate::currentDate().year()), m_offer(offer)
{
    setObjectName(QStringLiteral("id262"));
    setWindowTitle(LookupText(1570160));
    resize(640, 440);
    auto *top = new QVBoxLayout(this);
    top->addWidget(new QLabel(LookupText(1570161), this));
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(LookupText(1570162), this), 0, 0);
    m_pYear = new QLineEdit(this);
    m_pYear->setObjectName(QStringLiteral("id1486"));
    m_pYear->setMaximumWidth(90);
    fields->addWidget(m_pYear, 0, 1);
    fields->addWidget(new QLabel(LookupText(38020), this), 1, 0);
    m_pJob = new QLineEdit(this);
    m_pJob->setObjectName(QStringLiteral("id1171"));
    m_pJob->setMaximumWidth(90);
    fields->addWidget(m_pJob, 1, 1);
    fields->setColumnStretch(2, 1);
    top->addLayout(fields);
    m_pGrid = new CGrid1(this, this);
    m_pGrid->setObjectName(QStringLiteral("id1064"));
    top->addWidget(m_pGrid, 1);
    auto *buttons = new QHBoxLayout;
    auto *all = new QPushButton(LookupText(1570163), this);
    all->setObjectName(QStringLiteral("id1080"));
    auto *none = new QPushButton(LookupText(1570164), this);
    none->setObjectName(QStringLiteral("id1081"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    auto *cancel = new QPushButton(LookupText(26005), this);
    cancel->setObjectName(QStringLiteral("id2"));
    for (QPushButton *b : {all, none, ok, cancel}) {
        // No button takes Enter by itself, so typing a number and pressing Enter does not set off
        // a selection button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        if (b == none)
            buttons->addStretch(1);
    }
    top->addLayout(buttons);
    connect(all, &QPushButton::clicked, this, [this] { OnSelectAll(); });
    connect(none, &QPushButton::clicked, this, [this] { OnDeselectAll(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton *CDlgCommessa::Button(int id) const
{
    return findChild<QPushButton *>(QStringLiteral("id%1").arg(id));
}

// Positions 1 to 26 give A to Z. After that, k leading As come before the last letter: 27 gives
// AA, 52 gives AZ and 53 gives AAA. A position below 1 gives an empty text.
QString CDlgCommessa::PositionLetters(int position)
{
    if (position < 1)
        return QString();
    if (position <= 26)
        return QString(QChar(u'A' + (position - 1)));
    const int k = (position - 27) / 26 + 1;
    return QString(k, QLatin1Char('A')) + QChar(u'A' + (position - 26 * k - 1));
}

// Number 12 of 2024 at position 3 becomes 0012-24/C.
QString CDlgCommessa::JobLabel(int progr, int year, int position)
{
    return QString::asprintf("%04d-%02d/", progr, year - 2000) + PositionLetters(position);
}

void CDlgCommessa::InitGrid()
{
    m_pGrid->Initialize();
    m_pGrid->SetRowCount(0);
    m_pGrid->SetColCount(14);
    m_pGrid->setFrameShape(QFrame::NoFrame);
    auto &grid = m_pGrid->Grid();
    auto size = [this] {
        const double scale = ScreenScale();
        // Before the first layout the viewport may still be tiny, so 600 is assumed. The 40 taken
        // off is the tick column: a viewport of 640 at scale 1 gives columns of 40, 150, 300 and
        // 150.
        const int width = (m_pGrid->viewport()->width() > 100 ? m_pGrid->viewport()->width() : 600) - 40;
        m_pGrid->Grid().SetColWidth(1, 1, int(40 * scale));
        m_pGrid->Grid().SetColWidth(2, 2, int(width / 4 * scale));
        m_pGrid->Grid().SetColWidth(3, 3, int(width / 2 * scale));
        m_pGrid->Grid().SetColWidth(4, 4, int(width / 4 * scale));
        m_pGrid->SyncLayout();
    };
    size();
    // The same sizing is run now and again at each resize, so the columns follow the dialog.
    OnResize(m_pGrid, size);
    grid.HideCols(0, 0, true);
    // Column 5 carries the id of the offer line and stays out of sight with the spare columns
    // after it.
    grid.HideCols(5, 14, true);
    grid.SetStyleRange(CGridRange::Cols(1, 1), CGridStyle()
                                                   .SetControl(GridControlId::CheckBox3d)
                                                   .SetHorizontalAlignment(zolva::platform::GridHAlign::Center)
                                                   .SetInterior(Qt::white)
                                                   .SetUserAttribute(GridAttribute::CheckedValue, QStringLiteral("1"))
                                                   .SetUserAttribute(GridAttribute::UncheckedValue, QStringLiteral("0")));
    grid.SetStyleRange(CGridRange::Cols(2, 5), CGridStyle().SetControl(GridControlId::Static));
    const char *headers[] = {"X", "Numero", "Riferimento", "Grandezza"};
    for (int c = 0; c < 4; ++c)
        m_pGrid->SetValueRowCol(0, c + 1, QLatin1String(headers[c]));
}

// Changes the grid alone, both the tick and the colours. The offer is marked by OnRowChecked, so
// callers that change a selection need both.
void CDlgCommessa::StyleRow(int row, bool selected)
{
    m_pGrid->SetValueRowCol(row, 1, selected ? QStringLiteral("1") : QStringLiteral("0"));
    m_pGrid->Grid().SetStyleRange(CGridRange::Cells(row, 1, row, 4),
                                  CGridStyle()
                                      .SetInterior(selected ? QColor(0, 0, 128) : QColor(Qt::white))
                                      .SetTextColor(selected ? QColor(Qt::white) : QColor(Qt::black)));
}

void CDlgCommessa::OnInitDialog()
{
    InitGrid();
    m_selectedBefore.clear();
    // The marks must be copied before the next loop clears them, or a cancel would have nothing to
    // restore.
    for (const RigheOffertaS &row : m_offer.m_arrRigheOfferta)
        m_selectedBefore.push_back(row.m_bSelected);
    for (RigheOffertaS &row : m_offer.m_arrRigheOfferta) {
        const int r = m_pGrid->GetRowCount() + 1;
        m_pGrid->SetRowCount(r);
        m_pGrid->SetValueRowCol(r, 3, row.m_strRiferimento);
        m_pGrid->SetValueRowCol(r, 5, QString::number(row.m_nIdOfferRighe));
        m_pGrid->SetValueRowCol(r, 2, JobLabel(m_offer.Progr, m_offer.Anno, row.m_nPosMacchina));
        m_pGrid->SetValueRowCol(r, 4, row.m_strSigla);
        StyleRow(r, false);
        row.m_bSelected = 0;
    }
    m_pGrid->SyncLayout();
    m_pYear->setText(QString::number(m_nYear));
    m_pJob->setText(QString::number(m_nJobNumber));
}

int CDlgCommessa::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}

void CDlgCommessa::OnOK()
{
    // Finishes an edit still open in the grid before the dialog's values are taken.
    m_pGrid->TransferCurrentCell();
    // The order's year and job number, whole and positive; a refused one keeps the dialog open.
    using zolva::sections::InputRange;
    int year = 0, job = 0;
    // A refused year stops the test before the job number is read. Both go into locals first, so
    // the members change only when both are good.
    if (!CNumberEntry::ReadDialogFigureInto(m_pYear, InputRange{1570162, 1.0, 9999.0, "", 0, true}, year)
        || !CNumberEntry::ReadDialogFigureInto(m_pJob, InputRange{38020, 1.0, 2147483647.0, "", 0, true}, job))
        return;
    m_nYear = year;
    m_nJobNumber = job;
    accept();
}

// Cancel, Escape and closing the window all come through here, so each of them restores the marks.
// The double bound keeps the loop inside both lists if their lengths differ.
void CDlgCommessa::reject()
{
    for (size_t i = 0; i < m_offer.m_arrRigheOfferta.size() && i < m_selectedBefore.size(); ++i)
        m_offer.m_arrRigheOfferta[i].m_bSelected = m_selectedBefore[i];
    QDialog::reject();
}

void CDlgCommessa::OnSelectAll()
{
    // Rows count from 1, since row 0 holds the headings.
    for (int r = 1; r <= m_pGrid->GetRowCount(); ++r) {
        StyleRow(r, true);
        OnRowChecked(r, 1);
    }
}

void CDlgCommessa::OnDeselectAll()
{
    for (int r = 1; r <= m_pGrid->GetRowCount(); ++r) {
        StyleRow(r, false);
        OnRowChecked(r, 0);
    }
}

int CDlgCommessa::OnRowChecked(int row, int value)
{
    // Rows without an offer line behind them, the heading row included, are ignored. The result is
    // 1 in either case.
    if (row >= 1 && row <= int(m_offer.m_arrRigheOfferta.size()))
        m_offer.m_arrRigheOfferta[size_t(row - 1)].m_bSelected = value == 1 ? 1 : 0;
    return 1;
}
