// The damper form of a heat-recovery section: three parameter grids, one
// per damper, and the rules that keep the dampers' options consistent.

#include "sections/recovery/forms/RecoveryForms.h"

#include "db/CachedTables.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Notifier.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"
#include "drawings/SectionDrawings.h"

#include <QVBoxLayout>

using namespace zolva::platform;

namespace {

// Sent to all the document's views once damper 1 has been handled for a change of accessory 121;
// this form's own OnUpdate has no case for it.
constexpr int kHintDamperResized = 1068;

// Holds one grid so that a change names the grid it came from.
class GridHolder : public QWidget {
public:
    GridHolder(CRecupSerrandeTab *form, QWidget *parent) : QWidget(parent), m_pForm(form)
    {
        auto *l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        // The form is made with its unit, its tab seldom shown: the grid's
        // view is wired when first shown.
        m_pGrid = new CSectionGrid(this, CGenGridWnd::ViewModel::AtFirstShow);
        l->addWidget(m_pGrid);
    }
    CSectionGrid *m_pGrid;

protected:
    // The grid's message carries only two numbers, so the holder adds its own grid pointer before
    // passing them on. Without it the form could not tell row 2 of one grid from row 2 of another.
    // Returning true ends the handling here.
    bool event(QEvent *e) override
    {
        if (auto *m = dynamic_cast<WindowMessageEvent *>(e); m && m->message() == unsigned(UM_GRID_VALUE_CHANGED)) {
            m_pForm->OnGridValueChanged(m_pGrid, int(m->wParam()), int(m->lParam()));
            return true;
        }
        return QWidget::event(e);
    }

private:
    CRecupSerrandeTab *m_pForm;
};

} // namespace

CRecupSerrandeTab::CRecupSerrandeTab(CZolvaDoc *document, QWidget *parent) : QWidget(parent), m_pDoc(document)
{
    auto *layout = new QVBoxLayout(this);
    static constexpr int kIds[] = {1004, 1006, 1008};
    for (std::size_t i = 0; i < m_pGrids.size(); ++i) {
        auto *holder = new GridHolder(this, this);
        m_pGrids[i] = holder->m_pGrid;
        m_pGrids[i]->setObjectName(QStringLiteral("id%1").arg(kIds[i]));
        // The outer grids get twice the stretch of the middle one, in keeping with the 10, 4 and
        // 10 rows set in OnInitialUpdate.
        layout->addWidget(holder, i == 1 ? 1 : 2);
    }
    if (m_pDoc)
        m_pDoc->AddView(this);
}

// Undoes both links to this form: the document's view list and the section's back-pointer. The
// pointer is cleared only while it still names this form, so destroying an old form does not wipe
// out its successor.
CRecupSerrandeTab::~CRecupSerrandeTab()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
    if (CRecuperatoreSect *r = Recovery(); r && r->m_pDamperForm == this)
        r->m_pDamperForm = nullptr;
}

CRecuperatoreSect *CRecupSerrandeTab::Recovery() const { return dynamic_cast<CRecuperatoreSect *>(m_pSection); }

// The index runs from 0 to 2 and is not checked. Null comes back when the section is not a
// recovery section.
CBaseSect *CRecupSerrandeTab::Damper(int i) const
{
    CRecuperatoreSect *r = Recovery();
    return r ? r->Dampers()[std::size_t(i)] : nullptr;
}

COffer *CRecupSerrandeTab::Unit() const { return m_pSection ? m_pSection->m_pOffer : nullptr; }

bool CRecupSerrandeTab::IsExecutionType3() const { return Unit() && Unit()->IsExecutionType3(false); }

bool CRecupSerrandeTab::HasControls() const { return Unit() && Unit()->REGOLAZIONE != 0; }

// Searches one side of the section at PosRipresa, which is itself left out. With PosRipresa 3 and
// 7 sections, false scans 0 to 2 and true scans 4 to 6. The result -1 means no upper-level section
// on that side, and also no unit or a negative PosRipresa.
int CRecupSerrandeTab::UpperSectionIndex(bool afterSplit) const
{
    COffer *u = Unit();
    if (!u || u->PosRipresa < 0)
        return -1;
    for (int i = afterSplit ? u->PosRipresa + 1 : 0; i < (afterSplit ? u->GetSectionCount() : u->PosRipresa); ++i)
        if (CBaseSect *s = u->GetSection(i); s && s->m_bUpperLevel)
            return i;
    return -1;
}

void CRecupSerrandeTab::Set(int grid, int accessory, int value)
{
    m_pGrids[std::size_t(grid)]->SetAccessoryValue(accessory, value);
}

// A missing damper reads as -1, so tests for equality with an option code simply fail. Tests with
// != must allow for -1 themselves.
int CRecupSerrandeTab::Value(int damper, int accessory) const
{
    CBaseSect *d = Damper(damper);
    return d ? d->GetAccessoryValue(accessory) : -1;
}

// Puts the value in column 1 and then applies that row, in this order so that the new text is what
// gets applied. Rows count from 1; a row outside the grid is ignored.
void CRecupSerrandeTab::WriteRow(int grid, int row, int value)
{
    CSectionGrid *g = m_pGrids[std::size_t(grid)];
    if (row < 1 || row > g->GetRowCount())
        return;
    g->SetValueRowCol(row, 1, QString::number(value));
    g->ApplyRow(row, false, true);
}

void CRecupSerrandeTab::OnInitialUpdate()
{
    CRecuperatoreSect *r = Recovery();
    if (!r)
        return;
    static constexpr int kRows[] = {10, 4, 10};
    static constexpr int kTitles[] = {15000, 15015, 15020};
    for (int i = 0; i < 3; ++i) {
        auto *d = dynamic_cast<CSerrandeSect *>(Damper(i));
        CSectionGrid *g = m_pGrids[std::size_t(i)];
        // The grid is bound to its damper before it is initialized and set up. A damper that is
        // not a CSerrandeSect leaves the grid with a null section.
        g->m_pSection = d;
        if (d && i > 0)
            d->SetOffer(r->m_pOffer);
        g->Initialize();
        g->SetRowCount(kRows[i]);
        // The tab holds the three grids one under the other: room for their rows' texts.
        g->Setup(320);
        g->SetColumnTitle(LookupText(kTitles[i]));
    }
    COffer *u = Unit();
    // A form made over a loaded section (its first showing, a language
    // switch) writes none of its options.
    if (u && !u->m_bLoading && !u->m_bCreatingViews && IsExecutionType3()) {
        Set(0, 262, 826);
        Set(1, 263, 828);
        Set(2, 262, 826);
    }
}

// Swaps the headings of the outer grids against those given in OnInitialUpdate; the middle one
// stays the same. Only titles move: grid 0 still edits damper 0.
void CRecupSerrandeTab::SetRotaryColumnTitles()
{
    m_pGrids[0]->SetColumnTitle(LookupText(15020));
    m_pGrids[1]->SetColumnTitle(LookupText(15015));
    m_pGrids[2]->SetColumnTitle(LookupText(15000));
}

qintptr CRecupSerrandeTab::OnTabEntered()
{
    m_pGrids[0]->LoadValuesFromSection();
    m_pGrids[2]->LoadValuesFromSection();
    return 1;
}

void CRecupSerrandeTab::OnUpdate(IDocView *, int hint, CHintObj *)
{
    if (!Recovery())
        return;
    COffer *u = Unit();
    switch (hint) {
    case HINT_VIEWS_RELOAD:
    case HINT_UNIT_LOADED:
        for (CSectionGrid *g : m_pGrids)
            g->LoadValuesFromSection();
        if (HasControls())
            ApplyControlsRules();
        // After a unit is loaded, the next HINT_APPLY_GRIDS is swallowed once, controls rules
        // included. With the hints loaded, apply, apply, only the second apply writes the grids'
        // rows.
        if (hint == HINT_UNIT_LOADED)
            m_bSkipNextApply = true;
        break;
    case HINT_APPLY_GRIDS:
        if (m_bSkipNextApply) {
            m_bSkipNextApply = false;
            break;
        }
        for (CSectionGrid *g : m_pGrids)
            g->ApplyAllRows();
        if (HasControls())
            ApplyControlsRules();
        break;
    case HINT_UNIT_SIZE_APPLIED:
        if (IsExecutionType3()) {
            // Value 682 is kept only while an upper-level section exists on the damper's side:
            // before PosRipresa for damper 0, after it for damper 2. Otherwise it falls back to
            // 683.
            if (UpperSectionIndex(false) == -1 && Value(0, 227) == 682)
                Set(0, 227, 683);
            if (UpperSectionIndex(true) == -1 && Value(2, 227) == 682)
                Set(2, 227, 683);
        }
        if (HasControls())
            ApplyControlsRules();
        SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0);
        break;
    case HINT_REFILL_GRIDS: {
        for (CSectionGrid *g : m_pGrids) {
            // Rows are refilled before they are applied, and the fixed options below come after
            // both, so that they override what the refill brought in.
            g->FillRows(true);
            g->ApplyAllRows();
            g->viewport()->update();
        }
        if (IsExecutionType3()) {
            Set(0, 262, 826);
            Set(1, 263, 828);
            Set(2, 262, 826);
        }
        CBaseSect *split = u && u->PosRipresa >= 0 ? u->GetSection(u->PosRipresa) : nullptr;
        if (split && split->m_nType == SECT_PLATE_RECOVERY) {
            // Each outer damper looks at its own side. If the only upper-level section lies after
            // the split, damper 0 is left alone, while damper 2 goes from 683 to 743 and gets 681
            // for accessory 226 whatever its 227 value was.
            for (int d : {0, 2}) {
                if (UpperSectionIndex(d == 2) == -1)
                    continue;
                if (Value(d, 227) == 683)
                    Set(d, 227, 743);
                Set(d, 226, 681);
            }
        } else if (split && split->m_nType == SECT_ROTARY_RECOVERY) {
            Set(0, 226, 681);
            Set(2, 226, 681);
        }
        if (HasControls())
            ApplyControlsRules();
        break;
    }
    default: break;
    }
}

qintptr CRecupSerrandeTab::OnGridValueChanged(CSectionGrid *sender, int row, int)
{
    CRecuperatoreSect *r = Recovery();
    COffer *u = Unit();
    if (!r || !u)
        return 0;
    // The grid that sent the change names the row (not grid 1, then grid 2).
    CSectionGrid *g = sender ? sender : m_pGrids[0];
    // Column 2 of the row holds the accessory code and column 1 the chosen value.
    const int accessory = StringToInt(g->GetValueRowCol(row, 2));
    const int value = StringToInt(g->GetValueRowCol(row, 1));
    const bool x3 = IsExecutionType3();
    if (accessory == 227) {
        u->PostFanUpdate(0, 0, 1);
        u->PostFanUpdate(1, 0, 1);
    }
    if (accessory == 121) {
        CBaseSect *split = u->PosRipresa >= 0 ? u->GetSection(u->PosRipresa) : nullptr;
        if (x3 && split && split->m_nType == SECT_PLATE_RECOVERY && !u->Verticale && !u->m_bUpperLevelPresent) {
            CBaseSect *d2 = Damper(1);
            // The size is recalculated unless the option is 316, but the views are told in either
            // case.
            if (Value(1, 121) != 316)
                zolva::drawings::CalcDamperSize(*split, *d2, 1, 6, CatalogueBlocks().m_dMoltPelva[14],
                                                u->GetWidthAt(d2->m_nPosition), 999999, u->Portatarip, false, 2);
            if (m_pDoc)
                m_pDoc->UpdateAllViews(nullptr, kHintDamperResized);
        } else {
            u->PostFanUpdate(0, 0, 1);
        }
    }
    u->ResetPrices();
    const int u1 = UpperSectionIndex(false), u2 = UpperSectionIndex(true);
    if (x3) {
        if (Value(0, 227) == 683 && u1 == -1)
            Set(0, 262, 826);
        if (Value(1, 121) == 315)
            Set(1, 263, 828);
        if (Value(2, 227) == 683 && u2 == -1)
            Set(2, 262, 826);
        // Together with the tests above, this gives 826 to an outer damper at 683 whether or not
        // its side has an upper-level section.
        if (Value(0, 262) != 826 && Value(0, 227) == 683)
            Set(0, 262, 826);
        if (Value(2, 262) != 826 && Value(2, 227) == 683)
            Set(2, 262, 826);
    }
    const bool rotary = r->m_nType == SECT_ROTARY_RECOVERY;
    const bool vertical = u->Verticale != 0;
    // Value 680 is replaced by 681 on both outer dampers for a rotary section or a vertical type 3
    // unit, but only on damper 2 for other vertical units. The test reads accessory 226 while the
    // write goes to row 3, so this depends on the grids' row order.
    if (rotary || (vertical && x3)) {
        for (int d : {2, 0})
            if (Value(d, 226) == 680)
                WriteRow(d, 3, 681);
    } else if (vertical) {
        if (Value(2, 226) == 680)
            WriteRow(2, 3, 681);
    }
    if (rotary && !vertical)
        for (int d : {2, 0})
            if (Value(d, 227) != 743)
                Set(d, 227, 743);
    // The -1 test keeps a missing damper out. Value 498 written here is what the later rule turns
    // into 499 once accessory 157 is 406.
    for (int d : {0, 2}) {
        const int v157 = Value(d, 157);
        if (v157 != 406 && v157 != -1)
            WriteRow(d, 2, 498);
    }
    if (const int v158 = Value(1, 158); v158 != 408 && v158 != -1)
        WriteRow(1, 2, 507);
    // Must follow the replacement of 680 above, so that only dampers still at 680 are treated.
    // Setting 93 to 247 also keeps them out of the next rule, which looks for 246.
    for (int d : {2, 0})
        if (Value(d, 226) == 680) {
            Set(d, 91, 243);
            Set(d, 93, 247);
        }
    // With 93 at 246, accessory 94 goes to 254 unless 253 has just been chosen in that very row. A
    // later change to another accessory turns that 253 into 254.
    for (int d : {2, 0})
        if (Value(d, 93) == 246 && !(Value(d, 94) == 253 && accessory == 94))
            Set(d, 94, 254);
    for (int d : {0, 2})
        if (Value(d, 172) == 498 && Value(d, 157) == 406)
            Set(d, 172, 499);
    if (Value(1, 120) == 507 && Value(1, 158) == 408)
        Set(1, 120, 313);
    // Runs after the other option rules, so it works on their results.
    if (HasControls())
        ApplyControlsRules();
    // The count cell: read-only when the chosen value carries a preset number.
    CValAccessorioInfo record;
    for (int i = 0; i < 3; ++i) {
        CBaseSect *d = Damper(i);
        if (d && d->m_mapValAccessori.contains(value))
            record = d->m_mapValAccessori.value(value);
        CSectionGrid *grid = m_pGrids[std::size_t(i)];
        // The row number comes from the sending grid and may not exist in the others: row 7 fits
        // the 10-row grids but not the 4-row one.
        if (row < 1 || row > grid->GetRowCount())
            continue;
        CGridStyle count;
        if (record.m_nValueNumber > 0) {
            count.SetReadOnly(true);
        } else {
            grid->SetValueRowCol(row, 8, QString());
            count.SetReadOnly(false);
        }
        grid->Grid().SetStyleRange(CGridRange::Cell(row, 8), count);
    }
    return 0;
}

// The rules live in a function that works on the section; the callback routes its writes through
// Set, so they go by way of the grids.
void CRecupSerrandeTab::ApplyControlsRules()
{
    if (CRecuperatoreSect *r = Recovery())
        ApplyDamperControlsRules(*r, [this](int d, int accessory, int value) { Set(d, accessory, value); });
}

// Turns the two window messages into calls and drops OnTabEntered's result. Everything else goes
// to QWidget.
bool CRecupSerrandeTab::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_TAB_ENTERED: OnTabEntered(); return true; // the tab view's page-entered message
        case int(CTabFormView::kInitialUpdate): OnInitialUpdate(); return true;
        default: break;
        }
    }
    return QWidget::event(e);
}
