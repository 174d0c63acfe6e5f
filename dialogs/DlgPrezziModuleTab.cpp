/*
 * Moves one casing module at a time between the offer and a grid, and writes the edits back.
 * FillModule loads in two parts, the accessory rows and then the extra lines below them;
 * m_nAccessoryRows is the border that styling, editing, deleting and storing go by. The store
 * methods write to the module that m_nShownModule names, so a switch of module has to store before
 * that index moves. With no module it stays -1 and StoreModule keeps just the drip tray choice.
 * Accepted numbers sit in a cell attribute beside the shown text, and the stores read that
 * attribute.
 */
#include "dialogs/DlgPrezziModuleTab.h"

#include "db/TextLookup.h"
#include "dialogs/DlgPrezzi.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "ui/Buttons.h"
#include "ui/DAOCombo.h"
#include "ui/MainFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include <cmath>

using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
namespace GridControlId = zolva::platform::GridControlId;

namespace {

const QString kNumber = QStringLiteral("Number");

QString ShowQuantity(double quantity)
{
    return QLocale().toString(quantity, 'g', 12);
}

// Quantity 0 of these rows gives the accessory its "none" value.
struct FixedValue {
    // row counts grid rows from 1, so its quantity is m_adQuantities[row - 1].
    int row, accessory, value;
};
// Rows 4 and 5 are left out: FillModule puts their quantity at 0, so an entry here would overwrite
// their accessory on each store.
constexpr FixedValue kFixedValues[] = {{1, 181, 541}, {2, 182, 549}, {3, 183, 553},  {6, 180, 539}, {7, 234, 708},
                                       {8, 235, 710}, {9, 250, 745}, {10, 251, 747}, {11, 297, 936}};

} // namespace

CModuleAccessoryGrid::CModuleAccessoryGrid(QWidget *parent) : CSectionGrid(parent)
{
    setObjectName(QStringLiteral("id1065"));
}

// Prefers the attribute because the text is rounded for display: a price of 12.345 shows two
// decimals but reads back as 12.345. During an edit the attribute still has the last accepted
// number, so the stores transfer the current cell first.
double CModuleAccessoryGrid::NumberAt(int row, int col) const
{
    const CGridStyle style = Grid().GetStyleRowCol(row, col);
    if (style.HasUserAttribute(kNumber))
        return style.GetUserAttribute(kNumber).toDouble();
    return ReadAmount(GetValueRowCol(row, col)).value_or(0.0);
}

void CModuleAccessoryGrid::SetNumber(int row, int col, double value, bool amount)
{
    CGridStyle style;
    style.SetUserAttribute(kNumber, QString::number(value, 'f', 4));
    style.SetValue(amount ? ShowAmount(value) : ShowQuantity(value));
    Grid().SetStyleRange(CGridRange::Cell(row, col), style);
}

void CModuleAccessoryGrid::OnComposeStyle(int row, int col, CGridStyle &style) const
{
    if (row > m_nAccessoryRows) {
        // Extra price lines: plain edits, whatever the section grid makes of the row.
        style.SetReadOnly(false);
        return;
    }
    CSectionGrid::OnComposeStyle(row, col, style);
    // Quantities 4 and 5 are not the user's, and an accessory row has no price.
    if ((col == 6 && (row == 4 || row == 5)) || col == 7)
        style.SetReadOnly(true);
}

// Column 7 is checked only in the extra lines, as accessory rows show a dash there. Accepted input
// goes through SetNumber too, which keeps attribute and text in step.
void CModuleAccessoryGrid::OnEndEditing(int row, int col)
{
    const bool price = col == 7 && row > m_nAccessoryRows;
    if (col != 6 && !price)
        return;
    const std::optional<double> value = ReadAmount(GetValueRowCol(row, col));
    if (!value) {
        // The attribute still holds the last accepted number, which is put back before the message
        // appears.
        SetNumber(row, col, Grid().GetStyleRowCol(row, col).GetUserAttribute(kNumber).toDouble(), price);
        zolva::platform::MessageBox(LookupText(price ? 17115 : 17116), zolva::platform::MB_ICONWARNING);
        return;
    }
    SetNumber(row, col, *value, price);
}

CDlgPrezziModuleTab::CDlgPrezziModuleTab(COffer &offer, QWidget *parent) : CPropertyPage(parent), m_offer(offer)
{
    setObjectName(QStringLiteral("id252"));
}

// A combo box without a selection gives -1, which as a size_t would be a huge index; it becomes
// null here, and callers take null as "no module".
CAccessoriModuloSect *CDlgPrezziModuleTab::Module(int index) const
{
    return index >= 0 ? ModuleAccessory(m_offer, size_t(index)) : nullptr;
}

void CDlgPrezziModuleTab::OnInitDialog()
{
    InitDialogPictures();
    // Any value but 1 checks the box, while StoreModule writes only 1 or 2: a 3 comes back as 2 if
    // the box stays checked.
    m_bDripTray = m_offer.TIPObac != 1 ? 1 : 0;
    auto *layout = new QGridLayout(this);
    auto *count = new QLabel(this);
    count->setObjectName(QStringLiteral("id1228"));
    m_pModules = new CDAOCombo(this);
    m_pModules->setObjectName(QStringLiteral("id1014"));
    layout->addWidget(count, 0, 0);
    layout->addWidget(m_pModules, 0, 1);
    m_pGrid = new CModuleAccessoryGrid(this);
    layout->addWidget(m_pGrid, 1, 0, 1, 3);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(2, 1);
    m_pDripTray = new QCheckBox(this);
    m_pDripTray->setObjectName(QStringLiteral("id1099"));
    layout->addWidget(m_pDripTray, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    m_pAdd = new CTrackLookButton(this);
    m_pAdd->setObjectName(QStringLiteral("id1347"));
    m_pDelete = new CTrackLookButton(this);
    m_pDelete->setObjectName(QStringLiteral("id1348"));
    buttons->addStretch();
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pDelete);
    layout->addLayout(buttons, 2, 2);

    // The grid: 8 columns, 2 to 5 and 8 hidden.
    m_pGrid->Initialize();
    m_pGrid->SetRowCount(0);
    m_pGrid->SetColCount(8);
    zolva::platform::CGridParam param = m_pGrid->Grid().GetParam();
    param.standardStyle.SetInterior(QColor(255, 251, 240));
    m_pGrid->Grid().SetParam(param);
    const double scale = CMainFrame::DpiScale();
    const int widths[] = {300, 0, 0, 0, 0, 55, 70};
    // Entry c belongs to column c + 1. Fractions are cut: at a scale of 1.25 the quantity column
    // gets 68 pixels (68.75).
    for (int c = 0; c < 7; ++c)
        m_pGrid->Grid().SetColWidth(c + 1, c + 1, int(widths[c] * scale));
    m_pGrid->Grid().HideCols(0, 0);
    m_pGrid->Grid().HideCols(2, 5);
    m_pGrid->Grid().HideCols(8, 8);
    m_pGrid->SetValueRowCol(0, 1, LookupText(25000));
    m_pGrid->SetValueRowCol(0, 2, LookupText(17100));
    m_pGrid->SetValueRowCol(0, 6, LookupText(17150));
    m_pGrid->SetValueRowCol(0, 7, LookupText(17110));

    m_nShownModule = -1;
    if (CAccessoriModuloSect *first = Module(0)) {
        // The first module sets the number of accessory rows for all of them; OnModuleChanged does
        // not adjust it.
        const int rows = first->GetSectionId();
        m_pGrid->SetRowCount(rows);
        m_pGrid->m_nRowLimit = rows;
        m_pGrid->m_nAccessoryRows = rows;
        m_nShownModule = 0;
        FillModule(0, 0);
        const QString entry = LookupText(131390);
        for (size_t i = 0; i < m_offer.m_arrModuleAccessories.size(); ++i)
            m_pModules->addItem(QStringLiteral("%1  %2").arg(entry).arg(i + 1), int(i));
        m_pModules->setCurrentIndex(0);
        FillModule(0, 1);
    }
    m_pGrid->SyncLayout();

    count->setText(QStringLiteral("%1  %2").arg(LookupText(131380)).arg(m_offer.m_arrModuleAccessories.size()));
    m_pDripTray->setText(LookupText(17125));
    m_pDripTray->setChecked(m_bDripTray != 0);
    m_pAdd->setText(LookupText(17050));
    m_pDelete->setText(LookupText(17040));
    m_pAdd->SetBitmaps(QStringLiteral(":/dialogs/pictures/174.svg"));
    m_pDelete->SetBitmaps(QStringLiteral(":/dialogs/pictures/175.svg"));
    m_pAdd->SetAlignment(1);
    m_pDelete->SetAlignment(1);
    connect(m_pAdd, &QAbstractButton::clicked, this, [this] { AppendExtraRow(); });
    connect(m_pDelete, &QAbstractButton::clicked, this, [this] { OnDeleteRow(); });
    // Connected after the combo box is filled, since adding the first entry selects it.
    // OnModuleChanged would then store a grid without extra lines and so empty the first module's
    // list.
    connect(m_pModules, &QComboBox::currentIndexChanged, this, [this] { OnModuleChanged(); });
}

void CDlgPrezziModuleTab::FillModule(int index, int part)
{
    CAccessoriModuloSect *module = Module(index);
    if (!module)
        return;
    const int accessoryRows = m_pGrid->m_nAccessoryRows;
    if (part == 0) {
        // From here on the grid works on this module, so edits of the previous one must already be
        // stored.
        m_pGrid->m_pSection = module;
        m_pGrid->FillRows(false);
        CGridStyle dash;
        dash.SetControl(GridControlId::Static).SetValue(QStringLiteral("-"));
        for (size_t k = 0; k < module->m_adQuantities.size() && int(k) < accessoryRows; ++k) {
            m_pGrid->SetNumber(int(k) + 1, 6, module->m_adQuantities[k], false);
            m_pGrid->Grid().SetStyleRange(CGridRange::Cell(int(k) + 1, 7), dash);
        }
        CGridStyle zero;
        zero.SetControl(GridControlId::Static).SetReadOnly(true);
        // Replaces the quantities loaded above, so the next StoreQuantities writes 0 to elements 3
        // and 4.
        for (int row : {4, 5}) {
            m_pGrid->SetNumber(row, 6, 0.0, false);
            m_pGrid->Grid().SetStyleRange(CGridRange::Cell(row, 6), zero);
        }
        m_pGrid->LoadValuesFromSection();
        return;
    }
    if (m_pGrid->GetRowCount() > accessoryRows)
        m_pGrid->Grid().RemoveRows(accessoryRows + 1, m_pGrid->GetRowCount());
    // AppendExtraRow changes only the grid. Storing inside this loop would clear the list being
    // walked.
    for (const przextra &line : module->m_arrExtraPrices) {
        AppendExtraRow();
        const int row = m_pGrid->GetRowCount();
        m_pGrid->SetValueRowCol(row, 1, line.m_strDescr);
        m_pGrid->SetNumber(row, 6, line.m_nQta, false);
        m_pGrid->SetNumber(row, 7, CurrencyToDouble(line.m_curPrezzo), true);
    }
}

// The new line reaches the module's list at the next store, not here. Both numbers go through
// SetNumber so that a refused first edit has a 0 to return to.
void CDlgPrezziModuleTab::AppendExtraRow()
{
    const int row = m_pGrid->GetRowCount() + 1;
    m_pGrid->Grid().InsertRows(row, 1);
    CGridStyle edit;
    edit.SetControl(GridControlId::Edit).SetChoiceList(QString());
    m_pGrid->Grid().SetStyleRange(CGridRange::Cells(row, 1, row, 7), edit);
    m_pGrid->SetValueRowCol(row, 1, QString());
    for (int c = 2; c <= 4; ++c)
        m_pGrid->SetValueRowCol(row, c, QStringLiteral("-1"));
    m_pGrid->SetValueRowCol(row, 5, QString());
    m_pGrid->SetNumber(row, 6, 0.0, false);
    m_pGrid->SetNumber(row, 7, 0.0, true);
}

void CDlgPrezziModuleTab::OnDeleteRow()
{
    m_pGrid->TransferCurrentCell();
    const QModelIndex current = m_pGrid->currentIndex();
    if (!current.isValid())
        return;
    // Model rows count from 0, grid rows from 1: with 12 accessory rows, model row 12 is grid row
    // 13, the first line that may be deleted.
    const int row = current.row() + 1;
    if (row <= m_pGrid->m_nAccessoryRows || row > m_pGrid->GetRowCount())
        return;
    m_pGrid->Grid().RemoveRows(row, row);
    StoreExtraRows();
}

// Rebuilds the whole list from the grid, so deleted lines vanish and the order is that of the
// rows. Lines left blank are stored as well.
void CDlgPrezziModuleTab::StoreExtraRows()
{
    m_pGrid->TransferCurrentCell();
    CAccessoriModuloSect *module = Module(m_nShownModule);
    if (!module)
        return;
    module->m_arrExtraPrices.clear();
    for (int row = m_pGrid->m_nAccessoryRows + 1; row <= m_pGrid->GetRowCount(); ++row) {
        przextra line;
        line.m_strDescr = m_pGrid->GetValueRowCol(row, 1);
        // Quantities of extra lines are whole numbers, halves rounding away from zero: 2.5 is
        // stored as 3.
        line.m_nQta = std::int32_t(std::lround(m_pGrid->NumberAt(row, 6)));
        line.m_curPrezzo = DoubleToCurrency(m_pGrid->NumberAt(row, 7));
        line.m_nTotaleSeparato = 1;
        line.m_nModulo = m_nShownModule;
        line.m_nTipo = 1;
        module->m_arrExtraPrices.push_back(line);
    }
}

// Element k belongs to row k + 1, which holds only while accessory rows are never removed;
// OnDeleteRow refuses them.
void CDlgPrezziModuleTab::StoreQuantities()
{
    CAccessoriModuloSect *module = Module(m_nShownModule);
    if (!module)
        return;
    for (size_t k = 0; k < module->m_adQuantities.size(); ++k)
        module->m_adQuantities[k] = m_pGrid->NumberAt(int(k) + 1, 6);
}

void CDlgPrezziModuleTab::StoreModule()
{
    if (!Module(m_nShownModule)) {
        m_offer.TIPObac = m_pDripTray->isChecked() ? 2 : 1;
        return;
    }
    m_pGrid->TransferCurrentCell();
    m_pGrid->ApplyAllRows();
    StoreQuantities();
    CAccessoriModuloSect *module = Module(m_nShownModule);
    // Needs the quantities stored just above. With a 0 in row 6, element 5, accessory 180 gets
    // value 539.
    for (const FixedValue &f : kFixedValues)
        if (module->m_adQuantities[size_t(f.row - 1)] == 0.0)
            m_pGrid->SetAccessoryValue(f.accessory, f.value);
    StoreExtraRows();
    // Applied again because SetAccessoryValue ran after the first pass.
    m_pGrid->ApplyAllRows();
    m_bDripTray = m_pDripTray->isChecked() ? 1 : 0;
    m_offer.TIPObac = m_bDripTray ? 2 : 1;
}

// Everything up to StoreExtraRows still concerns the module being left: the grid's section and
// m_nShownModule both point to it. Only then is the new index read and loaded.
void CDlgPrezziModuleTab::OnModuleChanged()
{
    if (!Module(m_nShownModule))
        return;
    m_pGrid->TransferCurrentCell();
    m_pGrid->ApplyAllRows();
    StoreQuantities();
    StoreExtraRows();
    const int index = m_pModules->currentIndex();
    if (!Module(index))
        return;
    FillModule(index, 0);
    m_nShownModule = index;
    FillModule(index, 1);
}

// Stores the extra lines alone; quantities and the drip tray go through StoreModule.
void CDlgPrezziModuleTab::OnOK()
{
    StoreExtraRows();
}
