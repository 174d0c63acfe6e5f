/*
 * Holds a plenum's grid options to the values its kind, its filter and its fan allow. Edits in the
 * grid and updates from elsewhere both end in OnGridValueChanged, which branches on m_nPlenumKind,
 * writes corrections back through the grid, resets the unit's prices and then calls the base
 * class. OnUpdate reaches it with a fixed row number, not an edited one, just to run the rules
 * again. Because each run resets prices, a reload has to save them first.
 */
#include "sections/plenums/forms/PlenumView.h"

#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "sections/fans/VentMandata.h"
#include "sections/plenums/Plenum.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"

CPlenumView::CPlenumView(CZolvaDoc *document, QWidget *parent)
    : CBaseGrid(document, parent, 132)
{
    setObjectName(QStringLiteral("CPlenumView"));
}

void CPlenumView::InitGrid()
{
    if (!m_pSection) {
        CBaseGrid::InitGrid();
        return;
    }
    // The type is swapped only while the rows are filled; leaving before it is put back would keep
    // a type-24 plenum under the other type.
    const int saved = m_pSection->m_nType;
    m_pSection->m_nType = SECT_PLENUM;
    m_pGrid->FillRows(false);
    m_bInitialised = true;
    m_pSection->m_nType = saved;
}

void CPlenumView::ApplyOpeningRule(int value)
{
    for (int accessory : {162, 161, 248})
        m_pGrid->DisableAccessory(accessory);
    if (value != 701 && value != 702)
        return;
    // With 248 at 737 HasDrainPan() answers false, since it looks for 738.
    const std::pair<int, int> locked[] = {{162, 418}, {161, 415}, {248, 737}};
    for (const auto &[accessory, v] : locked) {
        m_pGrid->SetAccessoryValue(accessory, v);
        m_pGrid->EnableAccessory(accessory);
    }
}

qintptr CPlenumView::OnGridValueChanged(quintptr rowArg, qintptr column)
{
    auto *plenum = dynamic_cast<CPlenum *>(m_pSection);
    if (!plenum)
        return 0;
    const int row = int(rowArg);
    const int v = StringToInt(m_pGrid->GetValueRowCol(row, 1));
    const int a = StringToInt(m_pGrid->GetValueRowCol(row, 2));
    COffer *unit = plenum->m_pOffer;
    if (plenum->m_nPlenumKind == 2) {
        // The fan's plenum has one opening only.
        if (a == 233) {
            if (v != 700)
                m_pGrid->SetAccessoryValue(plenum_option::kLength, 700);
            ApplyOpeningRule(v);
        }
    } else if (plenum->m_nPlenumKind == 1) {
        if (v == 700)
            m_pGrid->SetAccessoryValue(plenum_option::kLength, 717);
        // v is not read again after the line above, so at 700 with a filter that asks the short
        // length, 717 is written first and 706 replaces it.
        if (v != 717 && v != 706 && plenum->FilterAfterAsksShortLength())
            m_pGrid->SetAccessoryValue(plenum_option::kLength, 706);
        if (a == 233)
            ApplyOpeningRule(v);
    }
    if (const int orientation = plenum->OrientationItsFanAllows();
        unit && orientation != plenum->GetAccessoryValue(plenum_option::kOrientation))
        m_pGrid->SetAccessoryValue(plenum_option::kOrientation, orientation);
    UpdateData(false);
    if (unit)
        unit->ResetPrices();
    return CBaseGrid::OnGridValueChanged(rowArg, column);
}

std::vector<int> CPlenumView::OptionValues() const
{
    std::vector<int> values;
    for (auto it = m_pSection->m_mapAccessori.cbegin(); it != m_pSection->m_mapAccessori.cend(); ++it)
        values.insert(values.end(), {it.key(), it->m_nIdValAccessorio});
    return values;
}

void CPlenumView::OnUpdate(IDocView *sender, int hint, CHintObj *object)
{
    CBaseGrid::OnUpdate(sender, hint, object);
    if (!m_pSection)
        return;
    if (hint == HINT_VIEWS_RELOAD) {
        // The opening rules applied again: a reload that moves none of the
        // plenum's options leaves the unit priced (forms made again, a
        // language switch).
        COffer *unit = m_pSection->m_pOffer;
        const std::vector<int> before = OptionValues();
        // Both snapshots must come before the rules run, because OnGridValueChanged resets the
        // prices even when it corrects nothing.
        const COffer::PriceFigures prices = unit ? unit->GetPriceFigures() : COffer::PriceFigures{};
        OnGridValueChanged(1, 1);
        if (unit && OptionValues() == before)
            unit->RestorePriceFigures(prices);
    }
    if (!sender)
        return;
    if (hint == 1055)
        OnGridValueChanged(3, 1);
    else if (hint == HINT_FILTER_DOOR_CHANGED)
        OnGridValueChanged(1, 1);
    OnGridValueChanged(1, 1);
}

void RegisterPlenumForms()
{
    // Both types share one form; m_nPlenumKind, not the section type, later decides which rules
    // apply.
    for (int type : {SECT_PLENUM, SECT_PLENUM_2})
        section_forms::RegisterFirstTab(type, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
            return new CPlenumView(doc, parent);
        });
}
