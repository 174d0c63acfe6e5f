/*
 * Shows the option grid of a filter section and keeps the section's options, its fields and the
 * status line in step. OnInitialUpdate writes defaults into a newly added section,
 * OnGridValueChanged corrects combinations after an edit, and OnUpdate follows the document's
 * hints. They share m_pSection and reach the unit through it, and either can be null. WarningText
 * picks a warning from the kind, the unit and the current options, so it has to be asked after the
 * options are written. Writing through Grid() skips the section's option hook, which is why the
 * matching CFiltri fields are set by hand.
 */
#include "sections/filters/forms/FiltriView.h"

#include "platform/AppState.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "sections/filters/Filtri.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

using namespace zolva::platform;

namespace {

constexpr int kEcodesignWarning = 911144;  // filter class too low for outdoor air
constexpr int kExecutionType3Warning = 134000;
constexpr int kAboveLimit = 130650;        // face velocity above the kind's limit
constexpr int kNotCalculated = 130655;

} // namespace

CFiltriView::CFiltriView(CZolvaDoc *document, QWidget *parent) : CBaseGrid(document, parent, 132) {}

CFiltriView::~CFiltriView()
{
    // The document must not broadcast to a page that is gone.
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

CFiltriView::Kind CFiltriView::GetKind() const
{
    switch (m_pSection ? m_pSection->m_nType : 0) {
    case SECT_CARBON_FILTER: return Kind::Carbon;
    case SECT_CELL_FILTER: return Kind::Cell;
    case SECT_BAG_FILTER: return Kind::Bag;
    case SECT_CELL_BAG_FILTER: return Kind::CellBag;
    case SECT_ABSOLUTE_FILTER: return Kind::Absolute;
    case SECT_ROTARY_FILTER: return Kind::Rotary;
    default: return Kind::None;
    }
}

COffer *CFiltriView::Unit() const { return m_pSection ? m_pSection->m_pOffer : nullptr; }

bool CFiltriView::IsExecutionType3() const
{
    COffer *unit = Unit();
    return unit && unit->IsExecutionType3(false);
}

bool CFiltriView::HasSplit() const
{
    COffer *unit = Unit();
    // A return position of -1 means that the unit is not split.
    return unit && unit->PosRipresa != -1;
}

bool CFiltriView::EcodesignOn() const
{
    COffer *unit = Unit();
    return unit && unit->ECO != 0;
}

QString CFiltriView::WarningText() const
{
    if (!m_pSection)
        return QString();
    auto value = [&](int accessory) { return m_pSection->GetAccessoryValue(accessory); };
    // The outdoor-air rule of the Ecodesign check applies in a split unit.
    const bool ecodesign = HasSplit() && EcodesignOn();
    int id = 0;
    // At most one warning results. Carbon and rotary filters depend on the execution type alone,
    // while the cell and bag kinds depend on the Ecodesign rule and the chosen class.
    switch (GetKind()) {
    case Kind::Carbon:
    case Kind::Rotary:
        if (IsExecutionType3())
            id = kExecutionType3Warning;
        break;
    case Kind::Cell: {
        const int cls = value(1);
        if (ecodesign && (cls == 3 || cls == 1 || cls == 2))
            id = kEcodesignWarning;
        break;
    }
    case Kind::Bag:
        // Class 14 is the M6 soft bag. The line flag lifts the warning here and for the cell-bag
        // kind, but not for plain cells.
        if (ecodesign && value(6) == 14 && !m_pSection->m_bLineFlag)
            id = kEcodesignWarning;
        break;
    case Kind::CellBag:
        if (ecodesign && value(11) == 26 && !m_pSection->m_bLineFlag)
            id = kEcodesignWarning;
        break;
    case Kind::Absolute: {
        COffer *unit = Unit();
        // Unlike carbon and rotary filters, this kind warns for execution type 3 only if the size
        // option is on too.
        if (IsExecutionType3() && unit && unit->OPZIONEGRANDEZZA)
            id = kExecutionType3Warning;
        break;
    }
    case Kind::None: break;
    }
    // An id of 0 means no warning, and the empty text clears the status line when it is passed to
    // ShowStatus.
    return id ? LookupText(id) : QString();
}

QString CFiltriView::StatusText() const { return m_pTitle ? m_pTitle->text() : QString(); }

void CFiltriView::ShowStatus(const QString &text)
{
    // The title is written only when the text changes, so repeated updates with the same message
    // do not touch it.
    if (m_pTitle && m_pTitle->text() != text)
        m_pTitle->SetText(text);
}

void CFiltriView::ApplyDefaults(bool refill)
{
    // The cast also covers a missing section: null stays null, and the function returns before
    // anything is written.
    auto *filter = dynamic_cast<CFiltri *>(m_pSection);
    if (!filter)
        return;
    const bool type3 = IsExecutionType3();
    COffer *unit = Unit();
    const bool sizeOption = unit && unit->OPZIONEGRANDEZZA;
    // Values set through the grid skip the section's option hook: the page
    // sets what the hook would.
    switch (GetKind()) {
    case Kind::Cell:
        Grid().SetAccessoryValue(filter_option::kCellClass, type3 ? 2 : 1);
        // Option and field have to agree: class 2 (G4) goes with 7 and class 1 (G3) with 6.
        filter->m_nEfficienza = type3 ? 7 : 6;
        // The depth is set back only on a refill in execution type 3. On the first opening the
        // section keeps the depth it came with.
        if (refill && type3) {
            Grid().SetAccessoryValue(filter_option::kCellDepth, 439);
            filter->m_nTipo = 1;
        }
        break;
    case Kind::Bag:
    case Kind::CellBag: {
        const bool bag = GetKind() == Kind::Bag;
        Grid().SetAccessoryValue(bag ? 3 : 8, type3 ? (bag ? 436 : 434) : (bag ? 6 : 19));
        // The field uses the numbers that the offer's prefilter heading reads, where 7 is G4 and 6
        // is G3.
        filter->m_nEfficienzaPrefiltro = type3 ? 7 : 6;
        if (refill && type3) {
            Grid().SetAccessoryValue(bag ? 206 : 207, bag ? 607 : 609);
            filter->m_nTipoPrefiltro = 1;
            if (sizeOption)
                filter->m_nInspectionAccess = 0;
        }
        break;
    }
    default: break;
    }
}

bool CFiltriView::ApplyF9DoorRule()
{
    auto *filter = dynamic_cast<CFiltri *>(m_pSection);
    int door = 0, bagClass = 0, f9 = 0, without = 0;
    // The call fills in the four ids for kinds that have such a door and returns false for the
    // others. Past this line the section is known to exist, so it can be used directly below.
    if (!filter || !filter->F9DoorOptions(door, bagClass, f9, without))
        return false;
    Grid().DisableAccessory(door);
    if (m_pSection->GetAccessoryValue(bagClass) != f9 || !CFiltri::F9DoorDisabled())
        return false;
    Grid().EnableAccessory(door);
    Grid().SetAccessoryValue(door, without);
    m_pSection->m_nInspectionAccess = 2;
    // True is returned only when the options were set to no door. OnUpdate takes it as the sign
    // that the unit must be calculated again.
    filter->m_bLateral = 0; // no door, no lateral access
    return true;
}

bool CFiltriView::AfterPlenum() const
{
    COffer *unit = Unit();
    if (!unit)
        return false;
    const int position = m_pSection->GetPosition();
    CBaseSect *previous = unit->GetPrevSectionOnLine(position, 1);
    // A joint directly before the filter is looked through, but only one. For plenum, joint,
    // filter the second call finds the plenum.
    if (previous && previous->m_nType == SECT_JOINT)
        previous = unit->GetPrevSectionOnLine(position, 2);
    return previous && previous->m_nType == SECT_PLENUM;
}

void CFiltriView::OnInitialUpdate()
{
    CBaseGrid::OnInitialUpdate();
    COffer *unit = Unit();
    // The defaults go to a section the user adds; a loaded one, or one whose
    // form is made again (a language switch), keeps its stored options.
    if (!m_pSection || (unit && (unit->m_bLoading || unit->m_bCreatingViews)))
        return;
    ShowStatus(QString());
    // The defaults must be written before the warning is asked for, because the warning reads
    // them. A new cell filter with class 1 in a split Ecodesign unit warns at once.
    ApplyDefaults(false);
    ShowStatus(WarningText());
}

void CFiltriView::OnUpdate(IDocView *sender, int hint, CHintObj *object)
{
    CBaseGrid::OnUpdate(sender, hint, object);
    if (!m_pSection)
        return;
    if (!m_pSection->IsCalculated()) {
        // A section that was changed but has no result shows the limit message; one that was not
        // changed is just reported as not calculated.
        ShowStatus(LookupText(m_pSection->IsChanged() ? kAboveLimit : kNotCalculated));
    } else {
        ShowStatus(QString());
        if (EcodesignOn())
            ShowStatus(WarningText());
    }
    if (hint == HINT_REFILL_GRIDS) {
        // This comes after the general status above, so the warning for the new defaults replaces
        // whatever was shown there.
        ApplyDefaults(true);
        ShowStatus(WarningText());
    } else if (hint == HINT_UNIT_LOADED_2) {
        // A recalculation is sent only if the door rule changed something, so loading a unit that
        // does not need it causes no extra run.
        if (ApplyF9DoorRule())
            SendMessage(Window::MainFrame, UM_RECALC_UNIT);
    }
}

void CFiltriView::OnGridCellSelected(int row, int)
{
    const int valueId = Grid().GetValueRowCol(row, 1).toInt();
    const int accessoryId = Grid().GetValueRowCol(row, 2).toInt();
    Q_UNUSED(valueId);
    Q_UNUSED(accessoryId);
}

void CFiltriView::OnHintObject(CHintObj *) {}

qintptr CFiltriView::OnGridValueChanged(quintptr row, qintptr)
{
    auto *filter = dynamic_cast<CFiltri *>(m_pSection);
    if (!filter)
        return 0;
    const int r = int(row);
    ShowStatus(QString());
    // Read before the corrections below, so the exclusion test at the end uses the value the user
    // picked, even if the row has since been changed.
    const int valueId = Grid().GetValueRowCol(r, 1).toInt();
    COffer *unit = Unit();
    if (unit)
        unit->ResetPrices();
    const bool afterPlenum = AfterPlenum();
    auto value = [&](int accessory) { return m_pSection->GetAccessoryValue(accessory); };
    auto doorHint = [&](int door, int withDoor) {
        // Other views are told only when the filter follows a plenum and its door option is not
        // the one with a door.
        if (afterPlenum && value(door) != withDoor && m_pDoc)
            m_pDoc->UpdateAllViews(this, HINT_FILTER_DOOR_CHANGED);
    };
    bool warningDue = false;
    switch (GetKind()) {
    case Kind::Cell: {
        const int cls = value(1);
        // G4 and M5 cells come 48 mm deep only.
        if ((cls == 2 || cls == 959) && value(165) == 440) {
            Grid().SetAccessoryValue(filter_option::kCellDepth, 439);
            Grid().SetAccessoryValue(filter_option::kCellFrame, 897);
        }
        warningDue = EcodesignOn() && (cls == 3 || cls == 1 || cls == 2);
        break;
    }
    case Kind::Bag:
    case Kind::CellBag: {
        const bool bag = GetKind() == Kind::Bag;
        // The two kinds with bags follow the same steps with different ids, which are chosen here
        // once.
        const int prefilter = bag ? 3 : 8, depth = bag ? 206 : 207;
        const int none = bag ? 7 : 20;
        const int depth48 = bag ? 607 : 609, depth98 = bag ? 608 : 610, noDepth = bag ? 611 : 612;
        const int cls = value(prefilter);
        // These prefilter values do not go with the 98 mm depth, so it is put back to 48 mm.
        if ((bag ? (cls == 436 || cls == 961) : (cls == 434 || cls == 963)) && value(depth) == depth98)
            Grid().SetAccessoryValue(depth, depth48);
        if (cls == none) {
            // No prefilter needs its own depth value and the flag switched off. CalcPrice looks at
            // the flag and would otherwise go on pricing the prefilter cells.
            Grid().SetAccessoryValue(depth, noDepth);
            Grid().SetAccessoryValue(prefilter, none);
            filter->m_bPrefiltro = false;
        } else if (bag) {
            filter->m_bPrefiltro = true;
            if (value(depth) == noDepth)
                Grid().SetAccessoryValue(depth, depth48);
        } else if (value(depth) == noDepth) {
            filter->m_bPrefiltro = true;
            Grid().SetAccessoryValue(depth, depth48);
        }
        // The door rule runs before the hint, because it can change the door option that the hint
        // then reads.
        ApplyF9DoorRule();
        doorHint(bag ? 266 : 267, bag ? 846 : 848);
        warningDue = EcodesignOn() && value(bag ? 6 : 11) == (bag ? 14 : 26) && !m_pSection->m_bLineFlag;
        break;
    }
    case Kind::Absolute:
        doorHint(268, 850);
        ShowStatus(WarningText());
        break;
    case Kind::Carbon:
        doorHint(269, 852);
        ShowStatus(WarningText());
        break;
    case Kind::Rotary: ShowStatus(WarningText()); break;
    case Kind::None: break;
    }
    // The cases above check the class and the Ecodesign option; the split unit is the last
    // condition. Without one the status line stays as it is.
    if (HasSplit() && EcodesignOn() && warningDue)
        ShowStatus(LookupText(kEcodesignWarning));
    Grid().LockUpdate(true);
    const CValAccessorioInfo chosen = m_pSection->m_mapValAccessori.value(valueId);
    CGridStyle excluded;
    if (chosen.m_nEscluso > 0) {
        excluded.SetReadOnly(true);
    } else {
        // A value that excludes nothing makes column 8 of the row editable and empties it. An
        // excluding value locks the cell and keeps its content.
        excluded.SetReadOnly(false);
        Grid().SetValueRowCol(r, 8, QString());
    }
    Grid().Grid().SetStyleRange(CGridRange::Cell(r, 8), excluded);
    Grid().LockUpdate(false);
    // Options may have been corrected since the first reset, so the prices are reset once more at
    // the end.
    if (unit)
        unit->ResetPrices();
    return 0;
}

namespace section_forms {

void RegisterFilterForms()
{
    // The loop relies on the filter types being consecutive numbers from carbon to rotary. A type
    // added outside this range would not get this page.
    for (int type = SECT_CARBON_FILTER; type <= SECT_ROTARY_FILTER; ++type)
        RegisterFirstTab(type, [](QWidget *parent, CZolvaDoc *document) -> QWidget * {
            return new CFiltriView(document, parent);
        });
}

} // namespace section_forms
