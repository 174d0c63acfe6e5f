/*
 * Puts one section's values on a form and takes them back. The constructor builds the widgets and
 * joins the document's views; messages unpacked in event() then start OnInitialUpdate, which sizes
 * and fills the grid. After that the document's hints arrive in OnUpdate and the grid's edits in
 * OnGridValueChanged, both working on m_pSection. m_bInitialised records that the rows have been
 * filled, so a form not yet shown can be filled when a hint needs it.
 */
#include "ui/BaseGrid.h"

#include "db/TextLookup.h"
#include "ui/TabFormView.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Notifier.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zolva::platform;

CBaseGrid::CBaseGrid(CZolvaDoc *document, QWidget *parent, int templateId)
    : QWidget(parent), m_pDoc(document), m_nTemplateId(templateId)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *title = new CLabel(this);
    title->setObjectName(QStringLiteral("id1149"));
    SetTitleLabel(title);
    m_pLengthLabel = new QLabel(QStringLiteral("Lunghezza sezione"), this);
    m_pLengthLabel->setObjectName(QStringLiteral("id1082"));
    m_pLength = new QLineEdit(this);
    m_pLength->setObjectName(QStringLiteral("id1009"));
    m_pLength->setMaximumWidth(90);
    // The length follows from the section's calculation: shown, never stored.
    m_pLength->setReadOnly(true);
    m_pLength->setFocusPolicy(Qt::NoFocus);
    m_pViewButton = new QPushButton(QStringLiteral("View"), this);
    m_pViewButton->setObjectName(QStringLiteral("id1157"));
    m_pViewButton->hide();
    m_pFilters = new QCheckBox(QStringLiteral("Filtri non certificati Eurovent"), this);
    m_pFilters->setObjectName(QStringLiteral("id1099"));
    m_pFilters->hide();
    // One form among the unit's many: its view is wired when first shown.
    m_pGrid = new CSectionGrid(this, CGenGridWnd::ViewModel::AtFirstShow);
    m_pGrid->setObjectName(QStringLiteral("id1004"));
    layout->addWidget(title, 0, 0, 1, 3);
    layout->addWidget(m_pLengthLabel, 1, 0);
    layout->addWidget(m_pLength, 1, 1);
    layout->addWidget(m_pFilters, 1, 2);
    layout->addWidget(m_pGrid, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    // clicked comes from the user and not from setChecked, so loading the box in UpdateData does
    // not mark the offer changed.
    connect(m_pFilters, &QCheckBox::clicked, this, [this](bool on) {
        if (!m_pSection)
            return;
        m_pSection->m_nNoEurovent = on ? 1 : 0;
        // Stored with the section and printed in its texts: the offer is changed.
        if (m_pSection->m_pOffer)
            m_pSection->m_pOffer->MarkChanged();
    });
    if (m_pDoc)
        m_pDoc->AddView(this);
}

// Without this the document would go on sending hints to a destroyed form; a document given to the
// constructor must still exist here.
CBaseGrid::~CBaseGrid()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

bool CBaseGrid::IsFilter() const
{
    // Both tests need the offer: an absolute filter section without one does not count as a filter
    // here.
    return m_pSection && m_pSection->m_pOffer
           && (m_pSection->m_pOffer->IsFilterSection(m_pSection) || m_pSection->m_nType == SECT_ABSOLUTE_FILTER);
}

void CBaseGrid::OnInitialUpdate()
{
    m_pLengthLabel->setText(LookupText(90110));
    m_pTitle->SetTextColor(QColor(128, 0, 0)).SetFontBold(true);
    m_pGrid->Initialize();
    // No section, or an id of 0 or less, gives no rows; the grid is then hidden below, InitGrid is
    // not run and the filter box stays hidden as well.
    m_pGrid->SetRowCount(m_pSection ? std::max(0, m_pSection->GetSectionId()) : 0);
    m_pGrid->SetColCount(5);
    m_pGrid->m_pSection = m_pSection;
    m_pGrid->Setup(m_nGridWidth);
    if (m_pGrid->GetRowCount() > 0 && m_pGrid->GetColCount() > 0) {
        if (IsFilter()) {
            m_pFilters->setText(LookupText(110568));
            m_pFilters->show();
        }
        InitGrid();
    } else {
        m_pGrid->hide();
    }
    // Comes last, so that the values are loaded after the rows are filled; without rows it still
    // shows the length.
    UpdateData(false);
}

void CBaseGrid::ShowLength()
{
    if (!m_pSection)
        return;
    // A section not calculated has no length to show (its -1 is no figure).
    const int length = m_pSection->GetLength();
    m_pLength->setText(length >= 0 ? QString::number(length) : QString());
}

// True carries the form into the section, false the section into the form. Neither way reports a
// failure, and a form without a section is left as it is.
bool CBaseGrid::UpdateData(bool saveAndValidate)
{
    if (!m_pSection)
        return true;
    if (saveAndValidate) {
        if (IsFilter())
            m_pSection->m_nNoEurovent = m_pFilters->isChecked() ? 1 : 0;
        m_pGrid->ApplyAllRows();
    } else {
        ShowLength();
        if (IsFilter())
            m_pFilters->setChecked(m_pSection->m_nNoEurovent != 0);
        m_pGrid->LoadValuesFromSection();
    }
    return true;
}

void CBaseGrid::OnActivateView(bool active)
{
    if (active && !m_bInitialised)
        InitGrid();
}

void CBaseGrid::OnUpdate(IDocView *, int hint, CHintObj *object)
{
    if (!m_pSection)
        return;
    switch (hint) {
    case HINT_VIEWS_RELOAD:
    case HINT_UNIT_LOADED: UpdateData(false); break;
    case HINT_UNIT_LAID_OUT: ShowLength(); break;
    case HINT_APPLY_GRIDS:
        // The hint can reach a form whose page has not been opened, so its rows are filled before
        // they are applied.
        if (!m_bInitialised)
            InitGrid();
        m_pGrid->ApplyAllRows();
        break;
    case HINT_REFILL_GRIDS:
        // IsInitialised() is false while the rows are rebuilt and true again before they are
        // applied.
        m_bInitialised = false;
        m_pGrid->FillRows(true);
        m_bInitialised = true;
        m_pGrid->ApplyAllRows();
        m_pGrid->viewport()->update();
        break;
    case HINT_OPTION_CHANGED:
        if (object)
            OnHintObject(object);
        break;
    default: break;
    }
}

void CBaseGrid::OnGridCellSelected(int row, int)
{
    const int valueId = m_pGrid->GetValueRowCol(row, 1).toInt();
    const int accessoryId = m_pGrid->GetValueRowCol(row, 2).toInt();
    Q_UNUSED(valueId);
    Q_UNUSED(accessoryId);
}

void CBaseGrid::OnHintObject(CHintObj *) {}

qintptr CBaseGrid::OnGridValueChanged(quintptr row, qintptr)
{
    if (!m_pSection)
        return 0;
    const int r = int(row);
    const int valueId = m_pGrid->GetValueRowCol(r, 1).toInt();
    COffer *offer = m_pSection->m_pOffer;
    if (offer)
        offer->ResetPrices();
    // This form's own OnUpdate has no case for this hint, so the broadcast does not lead back into
    // this method through it.
    if (m_pSection->m_bChanged && m_pDoc)
        m_pDoc->UpdateAllViews(nullptr, HINT_GRID_VALUE_CHANGED);
    const CValAccessorioInfo value = m_pSection->m_mapValAccessori.value(valueId);
    CGridStyle excluded;
    // Column 8 follows the value in column 1: when that is excluded, the cell is locked and keeps
    // its text; otherwise it is emptied and opened for input.
    if (value.m_nEscluso > 0) {
        excluded.SetReadOnly(true);
    } else {
        excluded.SetReadOnly(false);
        m_pGrid->SetValueRowCol(r, 8, QString());
    }
    m_pGrid->Grid().SetStyleRange(CGridRange::Cell(r, 8), excluded);
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
    if (offer)
        offer->ResetPrices();
    return 0;
}

// An override has to set m_bInitialised too, or call this method; otherwise each activation and
// each HINT_APPLY_GRIDS fills the rows again.
void CBaseGrid::InitGrid()
{
    m_pGrid->FillRows(false);
    m_bInitialised = true;
}

bool CBaseGrid::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_GRID_VALUE_CHANGED: OnGridValueChanged(m->wParam(), m->lParam()); return true;
        // The cast to short keeps the low 16 bits with their sign: a wParam of 0xFFFF arrives as
        // -1.
        case UM_UPDATE_DESCRIPTION: UpdateTitle(short(m->wParam()), m->lParam() != 0); return true;
        case int(CTabFormView::kInitialUpdate): OnInitialUpdate(); return true;
        case int(CTabFormView::kEnterPage): OnActivateView(true); return true;
        case UM_VIEW_ACTIVATED: OnActivateView(true); return true;
        default: break;
        }
    }
    return QWidget::event(e);
}
