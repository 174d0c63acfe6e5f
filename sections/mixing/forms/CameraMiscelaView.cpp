/*
 * Shows a mixing box as a tab view with one page per damper box: the box itself, then its first
 * and second linked boxes where it has them. Each page loads its box's accessory values into a
 * grid. An edit there runs through a chain of numbered rules that may change other rows before the
 * edit is handed to the box. The pages share the unit and the owner and linked box pointers, so a
 * choice on one page can limit or move a damper on another. Document hints reload the pages, apply
 * them or run the rules again.
 */
#include "sections/mixing/forms/CameraMiscelaView.h"

#include "ui/Label.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Dib.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/common/InputRanges.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

using namespace mixing_option;

using namespace zolva::platform;

// Q_INIT_RESOURCE declares an external function and so cannot be used inside a namespace. This
// wrapper therefore has to stay at global scope, above the unnamed namespace that calls it.
static void initMixingBoxResources() { Q_INIT_RESOURCE(CameraMiscelaView); }

namespace {

void RedrawSchematic() { SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC); }

bool In(int v, std::initializer_list<int> values)
{
    for (int x : values)
        if (v == x)
            return true;
    return false;
}

// The tab images: bitmap 238, 16-pixel images on pure green.
QPixmap TabImageStrip()
{
    // The resource has to be registered before LoadResource looks for it. A missing or empty
    // bitmap gives a null pixmap.
    initMixingBoxResources();
    CDib dib;
    if (!dib.LoadResource(238) || dib.GetSize().isEmpty())
        return QPixmap();
    QPixmap strip(dib.GetSize());
    // The green under the image must stay the same colour as the one passed to SetTabImages in
    // OnInitialUpdate of the tab view.
    strip.fill(QColor(0, 255, 0));
    QPainter painter(&strip);
    dib.Draw(painter, QRectF(QPointF(0, 0), QSizeF(dib.GetSize())));
    return strip;
}

// The box's type code reads another for the length of a scope.
class TypeScope {
public:
    // A null section is accepted, and then neither the constructor nor the destructor touches
    // anything. The section is not owned and has to outlive the scope.
    TypeScope(CBaseSect *section, int type) : m_pSection(section), m_nSaved(section ? section->m_nType : 0)
    {
        if (m_pSection)
            m_pSection->m_nType = type;
    }
    // Restoring in the destructor means the real type comes back on every way out of the block.
    // Code after the block, such as a later grid edit, sees the real type again.
    ~TypeScope()
    {
        if (m_pSection)
            m_pSection->m_nType = m_nSaved;
    }
    // A copy would write the saved type back a second time, possibly after the type had been
    // changed again.
    TypeScope(const TypeScope &) = delete;
    TypeScope &operator=(const TypeScope &) = delete;

private:
    CBaseSect *m_pSection;
    int m_nSaved;
};

} // namespace

// ---- the page ---------------------------------------------------------------------

CBaseGridRT::CBaseGridRT(CZolvaDoc *document, QWidget *parent)
    : CBaseGrid(document, parent, 210)
{
    setObjectName(QStringLiteral("CBaseGridRT"));
    m_pAirFlowLabel = new QLabel(QStringLiteral("Portata aria"), this);
    m_pAirFlowLabel->setObjectName(QStringLiteral("id1083"));
    m_pAirFlow = new CEditH(this);
    m_pAirFlow->setObjectName(QStringLiteral("id1010"));
    m_pAirFlow->setMaximumWidth(90);
    m_pStacked = new QCheckBox(QStringLiteral("Esecuzione verticale"), this);
    m_pStacked->setObjectName(QStringLiteral("id1163"));
    if (auto *grid = dynamic_cast<QGridLayout *>(layout())) {
        // The grid moves down to row 4 so that the air flow and the check box fit above it. The
        // stretch has to move with it, or row 2 would keep taking the spare height.
        grid->removeWidget(m_pGrid);
        grid->addWidget(m_pAirFlowLabel, 2, 0);
        grid->addWidget(m_pAirFlow, 2, 1);
        grid->addWidget(m_pStacked, 3, 0, 1, 3);
        grid->addWidget(m_pGrid, 4, 0, 1, 3);
        grid->setRowStretch(2, 0);
        grid->setRowStretch(4, 1);
    }
    // Qt emits clicked only for a user's click, not for setChecked. OnInitialUpdate therefore
    // calls OnStackedClicked itself after it ticks the box.
    connect(m_pStacked, &QCheckBox::clicked, this, [this] { OnStackedClicked(); });
    // The box takes the flow the user commits; a refused one leaves it as it was.
    (new CNumberEntry(m_pAirFlow, zolva::sections::ranges::kSectionAirFlow))->m_onCommitted = [this] {
        OnAirFlowChanged();
    };
}

CCamereMiscela *CBaseGridRT::Box() const { return dynamic_cast<CCamereMiscela *>(m_pSection); }

// Reads the value from the box, not from the grid, and gives -1 when the page has no section. The
// rules that test for "not this value" also exclude -1 where that case matters.
int CBaseGridRT::A(int accessoryId) const { return m_pSection ? m_pSection->GetAccessoryValue(accessoryId) : -1; }

// Writes through the grid, while A reads from the box. The edit's own v and a are not touched by
// it.
void CBaseGridRT::Set(int accessoryId, int valueId) { m_pGrid->SetAccessoryValue(accessoryId, valueId); }

// Runs inside the TypeScope of AddPage, so m_nType here is the type the page is listed as. The
// first page of a two-damper box sees SECT_MIXING_BOX_1, for example.
void CBaseGridRT::OnInitialUpdate()
{
    CCamereMiscela *s = Box();
    m_pGrid->Initialize();
    // A negative section id, like a missing box, gives zero rows, and the page then skips the
    // set-up that needs a filled grid.
    m_pGrid->SetRowCount(s ? std::max(0, s->GetSectionId()) : 0);
    m_pGrid->SetColCount(5);
    m_pGrid->m_pSection = m_pSection;
    m_pGrid->Setup(400);
    m_pTitle->SetTextColor(QColor(128, 0, 0)).SetFontBold(true);
    if (s && m_pGrid->GetRowCount() > 0 && m_pGrid->GetColCount() > 0) {
        m_bInitialised = true;
        // The unit's stacked execution is chosen on the listed three-damper box.
        if (s->m_nType == SECT_MIXING_BOX_3 && !s->m_pOwnerBox) {
            m_pStacked->show();
            if (s->m_pOffer && s->m_pOffer->Verticale) {
                m_pStacked->setChecked(true);
                OnStackedClicked();
            }
        } else {
            m_pStacked->hide();
        }
        // A unit that is still loading is left alone, so the defaults do not overwrite values
        // being read in.
        COffer *unit = s->m_pOffer;
        if (unit && !unit->m_bLoading && unit->IsExecutionType3(false))
            ExecutionType3Defaults(s->m_nType);
    } else {
        m_pStacked->hide();
    }
    m_pLengthLabel->setText(LookupText(90110));
    m_pAirFlowLabel->setText(LookupText(15030));
    m_pStacked->setText(LookupText(14875));
    UpdateData(false);
}

// The type is passed in because the caller may want the listed type, which can differ from the
// box's own m_nType once a TypeScope has ended.
void CBaseGridRT::ExecutionType3Defaults(int type)
{
    switch (type) {
    case SECT_MIXING_BOX_1: Set(259, 820); break;
    case SECT_MIXING_BOX_3: Set(260, 822); break;
    case SECT_MIXING_BOX_LINKED: Set(261, 824); break;
    default: break;
    }
}

// True carries the controls to the box and false carries the box to the controls. Without a box
// there is nothing to do and the result is true.
bool CBaseGridRT::UpdateData(bool saveAndValidate)
{
    CCamereMiscela *s = Box();
    if (!s)
        return true;
    if (saveAndValidate) {
        // Read works on a local copy. When it refuses the text, the box keeps its old flow and the
        // grid rows are not applied either.
        double flow = s->m_dPortata;
        if (!CNumberEntry::Of(m_pAirFlow)->Read(flow))
            return false;
        s->m_dPortata = flow;
        // A flow refused before the check at entry left its note.
        if (s->GetWarningTextId() == zolva::sections::kInputOutOfRangeTextId) {
            s->SetStatusMessage(0);
            UpdateTitle(0, false);
        }
        m_pGrid->ApplyAllRows();
    } else {
        ShowLength();
        m_pAirFlow->setText(FormatNumber(s->m_dPortata, 2));
        m_pGrid->LoadValuesFromSection();
    }
    return true;
}

void CBaseGridRT::OnAirFlowChanged() { UpdateData(true); }

void CBaseGridRT::OnActivateView(bool active)
{
    if (active)
        m_bInitialised = true;
}

// Stores the stacked choice on the owner, or on the box itself if it has none, then moves the
// dampers of a three-damper box to match and reloads the pages that show them.
void CBaseGridRT::OnStackedClicked()
{
    CCamereMiscela *s = Box();
    if (!s)
        return;
    CCamereMiscela *holder = s->m_pOwnerBox ? s->m_pOwnerBox : s;
    holder->SetUnitStacked(m_pStacked->isChecked());
    COffer *unit = s->m_pOffer;
    if (s->m_nType == SECT_MIXING_BOX_3) {
        // Taken from the unit after SetUnitStacked has run, not from the check box. With Verticale
        // set, both this box and the second linked box get 229, otherwise both get 93.
        const int placement = unit && unit->Verticale ? 229 : 93;
        s->SetAccessoryValue(kLinkedPlacement, placement);
        if (s->m_pLinkedBox2)
            s->m_pLinkedBox2->SetAccessoryValue(kLinkedPlacement, placement);
        // The values above were written straight to the boxes, so the grids have to be read again
        // to show them.
        m_pGrid->LoadValuesFromSection();
        if (m_pTabView)
            if (auto *third = m_pTabView->Page(2))
                third->UpdateData(false);
    }
    if (unit)
        unit->ResetPrices();
    RedrawSchematic();
}

bool CBaseGridRT::AfterFanLineEnd() const
{
    COffer *unit = m_pSection ? m_pSection->m_pOffer : nullptr;
    if (!unit)
        return false;
    // The marker has to be located before its two fields are read, since sections may have moved
    // since the last call.
    unit->LocateLineEndMarker();
    // The position counts from one and the marker index from zero. With the marker at index 2,
    // position 4 gives 3 > 2 and lies after it, while position 3 gives 2 > 2 and does not.
    return unit->m_bLineEndAtFan && unit->m_nLineEndIndex >= 0 && m_pSection->GetPosition() - 1 > unit->m_nLineEndIndex;
}

// True only for an upper-level box that stands at neither end of a run, so it has a neighbour on
// both sides. The level indexes count from zero, so an index of 3 rules out position 4.
bool CBaseGridRT::InnerUpperSection() const
{
    const COffer *unit = m_pSection ? m_pSection->m_pOffer : nullptr;
    if (!unit || !m_pSection->IsUpperLevel())
        return false;
    const int p = m_pSection->GetPosition();
    // The ends of the two runs of the upper level.
    return p != 1 && p != unit->GetSectionCount() && p != unit->m_nLevelIndex[1] + 1 && p != unit->m_nLevelIndex[3] + 1;
}

// The values one grid edit's rules read: the edited row, its value and
// accessory, the box and its unit.
struct CBaseGridRT::GridEdit {
    CCamereMiscela *s = nullptr;
    COffer *unit = nullptr;
    CCamereMiscela *owner = nullptr;
    // The row, the value and the accessory are read once and not changed by the steps. A step that
    // calls Set leaves v as the user picked it, and later steps still judge by that pick.
    int row = 0, v = 0, a = 0, T = 0;
    bool E3 = false, OPZ = false, REG = false;
    bool B = false;          // after the fan that ends its line
    bool ownerType7 = false; // the linked box of a two-damper box
    bool P = false;          // a box of the two-damper pair
    // Stays false until StepThreeDamperPlacement sets it. StepThreeDamperGrille passes straight on
    // without it.
    bool Q = false;          // a damper of a three-damper box
    bool Vertical() const { return unit && unit->Verticale != 0; }
};

// Gathers the facts of the edit, runs the two preliminary rules, then the numbered steps and the
// closing one. Column 1 holds the value id and column 2 the accessory id.
qintptr CBaseGridRT::OnGridValueChanged(quintptr rowArg, qintptr)
{
    CCamereMiscela *s = Box();
    if (!s)
        return 0;
    GridEdit e;
    e.s = s;
    e.row = int(rowArg);
    e.unit = s->m_pOffer;
    e.v = StringToInt(m_pGrid->GetValueRowCol(e.row, 1));
    e.a = StringToInt(m_pGrid->GetValueRowCol(e.row, 2));
    e.T = s->m_nType;
    e.E3 = e.unit && e.unit->IsExecutionType3(false);
    e.OPZ = e.unit && e.unit->OPZIONEGRANDEZZA != 0;
    e.REG = e.unit && e.unit->REGOLAZIONE != 0;
    e.B = AfterFanLineEnd();
    e.owner = s->m_pOwnerBox;
    e.ownerType7 = e.owner && e.owner->m_nType == SECT_MIXING_BOX_2;

    ResetActuatorChoices(e);
    FollowPairPlacement(e);
    // The rules run as numbered steps; each names the one that follows,
    // 20 the final one.
    int step = 5;
    // Every step names a number higher than its own, so the loop ends. A new step has to keep to
    // this.
    while (step != 20)
        step = RunEditStep(e, step);
    FinishEdit(e);
    return 0;
}

// Only step 15 hands the edit to OnAccessoryChanged. A path that ends through 16, 17, 19 or
// straight at 20 passes it by, though FinishEdit still runs.
int CBaseGridRT::RunEditStep(GridEdit &e, int step)
{
    switch (step) {
    case 5: return StepPairLink(e);
    case 6: return StepListedPlacement(e);
    case 7: return StepLinkedPlacement(e);
    case 8: return StepExecutionType3(e);
    case 9: return StepDamperKind(e);
    case 10: return StepThreeDamperPlacement(e);
    case 11: return StepThreeDamperGrille(e);
    case 12: return StepFittings(e);
    case 13: return StepInnerUpperBox(e);
    case 14: return StepActuatorDefaults(e);
    case 15: return StepApply(e);
    case 16: return StepGrilleFitting(e);
    case 17: return StepCoverFitting(e);
    case 19:
        RedrawSchematic();
        return 20;
    default: return 20;
    }
}

// 1, 2: the prices go, and an actuator whose drive is no longer chosen goes back.
void CBaseGridRT::ResetActuatorChoices(GridEdit &e)
{
    if (e.unit)
        e.unit->ResetPrices();
    if (A(24) != 58 && A(24) != -1)
        Set(167, 450);
    if (A(125) != 327 && A(125) != -1)
        Set(170, 479);
    if (A(126) != 329 && A(126) != -1)
        Set(171, 489);
}

namespace {

// The owner's damper on the end face, in part (63) or whole (442).
bool EndFace26(int w) { return w == 63 || w == 442; }

// Where the linked damper goes when the owner's takes the end face: the
// top, or the inspection side where the upper line stands on the box.
int FaceOffTheEnd(const CCamereMiscela &owner) { return owner.StandsUnderUpperLine() ? 94 : 93; }

} // namespace

// 3, 4: the pair of a two-damper box.
void CBaseGridRT::FollowPairPlacement(GridEdit &e)
{
    CCamereMiscela *s = e.s;
    const int v = e.v, a = e.a, T = e.T;
    e.P = T == SECT_MIXING_BOX_2 || (T == SECT_MIXING_BOX_3 && e.ownerType7);
    if (T == SECT_MIXING_BOX_2 && a == 26 && s->m_pLinkedBox1) {
        const int w = s->m_pLinkedBox1->GetAccessoryValue(kLinkedPlacement);
        if (w == 93 && v == 61)
            Set(26, 63);
        else if (w != 93 && ((w == 94 && v == 62) || (w == 741 && v == 740)))
            Set(26, 63);
    }
    if (T == SECT_MIXING_BOX_3 && a == 41 && e.ownerType7) {
        // The same check from the linked box's page, where the owner's damper stays put. With the
        // owner at 61, a pick of 93 becomes 229; with the owner at 62, a pick of 94 becomes 93.
        const int w = e.owner->GetAccessoryValue(kOwnPlacement);
        if (!(w == 61 && v != 93)) {
            if (w == 61 && v == 93)
                Set(41, 229);
            if (In(w, {62, 740}) && In(v, {94, 741}))
                Set(41, 93);
            if (EndFace26(w) && v == 229)
                Set(41, FaceOffTheEnd(*e.owner));
        }
    }
}

// Handles accessory 41 of a pair and passes other edits to step 6. It meets the same v as
// FollowPairPlacement and so puts the same replacement values in the grid.
int CBaseGridRT::StepPairLink(GridEdit &e)
{
    const int v = e.v;
    if (!(e.P && e.a == 41))
        return 6;
    if (!e.owner)
        return 7;
    const int w = e.owner->GetAccessoryValue(kOwnPlacement);
    if (w == 61 && v != 93)
        return 7;
    if (w == 61 && v == 93)
        Set(41, 229);
    if (EndFace26(w) && v != 229)
        return 7;
    if (EndFace26(w) && v == 229)
        Set(41, FaceOffTheEnd(*e.owner));
    // 63 is a value of the owner's 26, never of 41: step 4 has already put
    // this damper on the end face (93).
    if (!((w == 62 && v == 94) || (w == 740 && v == 741)))
        return 7;
    return 6;
}

// Routes edits of accessory 26. Value 443 is replaced by 63 on execution type 3 without
// OPZIONEGRANDEZZA; where it is allowed it skips to step 10, past the type 3 and damper kind
// rules. A value such as 62 goes to step 9.
int CBaseGridRT::StepListedPlacement(GridEdit &e)
{
    const int v = e.v, a = e.a;
    if (a != 26)
        return a == 41 ? 7 : 8;
    if (v == 443 && e.E3 && !e.OPZ) {
        Set(26, 63);
        return 8;
    }
    return v == 443 ? 10 : 9;
}

// Reached only for accessory 41 and built like step 6, with 473 as the restricted value and 93 as
// its replacement.
int CBaseGridRT::StepLinkedPlacement(GridEdit &e)
{
    if (e.v == 473 && e.E3 && !e.OPZ) {
        Set(41, 93);
        return 8;
    }
    return e.v == 473 ? 10 : 9;
}

// On execution type 3, accessories 259, 260 and 261 are fixed: editing 260 puts it back to 822
// whatever was chosen. Accessories 21, 205 and 225 bring their partner back only when they take
// 51, 604 or 673.
int CBaseGridRT::StepExecutionType3(GridEdit &e)
{
    const int v = e.v, a = e.a;
    // The first rule whose accessory matches ends the step.
    if (e.E3) {
        if (a == 21) {
            if (v == 51)
                Set(259, 820);
        } else if (a == 205) {
            if (v == 604)
                Set(260, 822);
        } else if (a == 225) {
            if (v == 673)
                Set(261, 824);
        } else if (a == 259) {
            Set(259, 820);
        } else if (a == 260) {
            Set(260, 822);
        } else if (a == 261) {
            Set(261, 824);
        }
    }
    return 9;
}

// Value 444 of accessory 21 and value 442 of accessory 26 exclude each other, and the newer pick
// wins. Choosing 442 while 21 is at 444 puts 21 back to 51.
int CBaseGridRT::StepDamperKind(GridEdit &e)
{
    if (e.v == 444) {
        if (A(26) == 442)
            Set(26, 63);
    } else if (e.v == 442) {
        if (A(21) == 444)
            Set(21, 51);
    }
    return 10;
}

// Corrects placements that do not suit the unit's execution. A pick that fits goes to step 12 and
// a replaced one to step 11. On a vertical unit, for example, 473 becomes 229 and the next step is
// 11, but 229 itself is accepted and goes to 12.
int CBaseGridRT::StepThreeDamperPlacement(GridEdit &e)
{
    const int v = e.v, a = e.a, T = e.T;
    CCamereMiscela *owner = e.owner;
    int step = 11;
    if (T == SECT_MIXING_BOX_1 && a == 41 && owner && !owner->m_pLinkedBox2) {
        const int w = A(26);
        if (v == 93 && w == 61)
            Set(41, 94);
        if (In(w, {62, 740}) && In(v, {94, 741}))
            Set(41, 93);
    }
    if (T == SECT_MIXING_BOX_3 && (e.s->m_pLinkedBox2 || (owner && owner->m_nType == SECT_MIXING_BOX_3))) {
        e.Q = true;
        if (v == 229) {
            if (e.Vertical())
                step = 12;
            else
                Set(41, 93);
        } else if (v == 473) {
            if (!e.Vertical())
                step = 12;
            else
                Set(41, 229);
        } else if (v == 93) {
            if (!e.Vertical() || !owner) {
                Set(38, 88);
                step = 12;
            } else {
                Set(41, 229);
            }
        }
    }
    return step;
}

// Applies only to a damper of a three-damper box. Values 87 and 91 end the edit here, because
// their partner fittings depend on where accessory 41 stands; other values go on to step 12.
int CBaseGridRT::StepThreeDamperGrille(GridEdit &e)
{
    if (!e.Q)
        return 12;
    const int v = e.v;
    if (v == 87) {
        if (!e.Vertical() && A(41) == 93) {
            Set(38, 88);
            // The row the user edited is applied again after its partner has changed.
            m_pGrid->ApplyRow(e.row, false, true);
        }
        return 19;
    }
    if (v == 91) {
        if (A(41) == 473 || A(41) == 93)
            Set(40, 92);
        else
            Set(42, 96);
        RedrawSchematic();
        return 20;
    }
    if (v == 93)
        Set(38, 88);
    return 12;
}

// Sends the fitting choices of a pair to steps 16 and 17, where both boxes share one rule, and
// settles those of a single-damper box here.
int CBaseGridRT::StepFittings(GridEdit &e)
{
    const int v = e.v, T = e.T;
    if (T == SECT_MIXING_BOX_2 || (T == SECT_MIXING_BOX_3 && e.ownerType7)) {
        if (v == 49 || v == 87)
            return 17;
        if (v == 53 || v == 91)
            return 16;
        // The second Set overrides the first, so a pair ends at 442 with OPZIONEGRANDEZZA and at
        // 63 without it.
        if (v == 443) {
            Set(26, 63);
            if (e.OPZ)
                Set(26, 442);
        }
    } else if (T == SECT_MIXING_BOX_1) {
        // The value that counts as placed swaps behind the fan that ends its line: 61 before it,
        // 63 after it. There, a pick of 53 with 26 at 61 sets 27 to 64 instead of 22 to 54.
        const bool placed = (A(26) == 61 && !e.B) || (A(26) == 63 && e.B);
        if (v == 49) {
            if (placed)
                Set(20, 50);
            RedrawSchematic();
        } else if (v == 53) {
            if (placed)
                Set(22, 54);
            else
                Set(27, 64);
            RedrawSchematic();
            return 20;
        }
    }
    return 13;
}

// A box with neighbours on both sides of its upper-level run gets a fixed set of fittings when its
// damper is at 63. The second block does this for a linked damper at 229.
int CBaseGridRT::StepInnerUpperBox(GridEdit &e)
{
    const int T = e.T;
    CCamereMiscela *s = e.s;
    const bool inner = InnerUpperSection();
    if (A(26) == 63 && inner) {
        Set(20, 50);
        Set(23, 56);
        Set(22, 54);
        Set(27, 65);
        Set(166, 449);
    }
    if (T == SECT_MIXING_BOX_2 && s->m_pLinkedBox1 && s->m_pLinkedBox1->GetAccessoryValue(kLinkedPlacement) == 229 && inner) {
        Set(38, 88);
        Set(39, 90);
        Set(40, 92);
        Set(42, 95);
        Set(36, 83);
    }
    if (T == SECT_MIXING_BOX_1 && A(26) == 443) {
        Set(20, 50);
        Set(22, 54);
        RedrawSchematic();
    }
    return 14;
}

// Gives an actuator a default once its drive is chosen but it still holds the resting value. With
// 24 at 58 and 167 at 450, it ends at 451, or at 454 when REGOLAZIONE is set, because the later
// Set wins.
int CBaseGridRT::StepActuatorDefaults(GridEdit &e)
{
    if (A(167) == 450 && A(24) == 58) {
        Set(167, 451);
        if (e.REG)
            Set(167, 454);
    }
    if (A(170) == 479 && A(125) == 327) {
        Set(170, 482);
        if (e.REG)
            Set(170, 475);
    }
    if (A(171) == 489 && A(126) == 329) {
        Set(171, 485);
        if (e.REG)
            Set(171, 492);
    }
    return 15;
}

int CBaseGridRT::StepApply(GridEdit &e)
{
    CCamereMiscela *s = e.s;
    const int v = e.v, a = e.a, T = e.T;
    // The box gets the user's original pick, and m_bChanged is read afterwards to see whether the
    // views need telling.
    s->OnAccessoryChanged(a, v);
    if (s->m_bChanged) {
        // Neither the page nor the tab view acts on this hint in OnUpdate, so the broadcast does
        // not start another edit.
        if (m_pDoc)
            m_pDoc->UpdateAllViews(nullptr, HINT_GRID_VALUE_CHANGED);
        RedrawSchematic();
    }
    // Value 52 of accessory 21 does not stay with 443 of accessory 26. It ends at 444 with
    // OPZIONEGRANDEZZA and at 51 without it.
    if (T == SECT_MIXING_BOX_1 && (a == 26 || a == 21) && A(26) == 443 && A(21) == 52) {
        Set(21, 444);
        if (!e.OPZ)
            Set(21, 51);
    }
    if (T == SECT_MIXING_BOX_3 && (a == 41 || a == 205) && A(41) == 473 && A(205) == 605) {
        Set(205, 606);
        // Accessory 21 has no row on a type-8 page: the grid ignores it.
        if (!e.OPZ)
            Set(21, 604);
    }
    SendMessage(Window::MainFrame, UM_GRID_VALUE_CHANGED, 0, 0);
    return 20;
}

int CBaseGridRT::StepGrilleFitting(GridEdit &e)
{
    const int T = e.T;
    const bool B = e.B;
    // The main box of a pair keeps its placement in accessory 26 and the linked one in 41, so the
    // step can serve both pages. Before the fan line's end, 61 on the main box gives 22 the value
    // 54, while 62 falls through to 27 and 64.
    const int w = T == SECT_MIXING_BOX_2 ? A(26) : A(41);
    if ((w == 61 && !B) || (w == 63 && B))
        Set(22, 54);
    else if (w == 473)
        Set(40, 92);
    else if ((w == 93 && !B) || (w == 229 && B))
        Set(40, 92);
    else if (T == SECT_MIXING_BOX_2)
        Set(27, 64);
    else
        Set(42, 96);
    RedrawSchematic();
    return 20;
}

// Unlike step 16 this has no fallback: with the placement at 62 no fitting changes and only the
// schematic is redrawn.
int CBaseGridRT::StepCoverFitting(GridEdit &e)
{
    const bool B = e.B;
    const int w = e.T == SECT_MIXING_BOX_2 ? A(26) : A(41);
    if ((w == 61 && !B) || (w == 63 && B))
        Set(20, 50);
    if (w == 473)
        Set(20, 50);
    if ((w == 93 && !B) || (w == 229 && B))
        Set(38, 88);
    RedrawSchematic();
    return 20;
}

// 20: the controls rules and the excluded mark of the row.
void CBaseGridRT::FinishEdit(GridEdit &e)
{
    const int T = e.T, row = e.row;
    if (e.REG && In(T, {6, 7, 8, 28}))
        ControlsRules(T, e.a, e.v);
    // The header row has no excluded mark to clear.
    if (row >= 1) {
        const CValAccessorioInfo value = e.s->m_mapValAccessori.value(e.v);
        CGridStyle excluded;
        // Column 8 can be edited only when the value is not excluded. Its text is cleared in that
        // case, so an old mark does not remain.
        excluded.SetReadOnly(value.m_nEscluso > 0);
        if (value.m_nEscluso <= 0)
            m_pGrid->SetValueRowCol(row, 8, QString());
        m_pGrid->Grid().SetStyleRange(CGridRange::Cell(row, 8), excluded);
    }
}

// With controls chosen, an actuator may stay at its resting value only if the damper accessory has
// its one exempt value. For the first two types, 21 going to 51 while 167 is at 450 sets 167 to
// 454 and 24 to 58. Each condition covers one of the three rows the user may have edited.
void CBaseGridRT::ControlsRules(int type, int a, int v)
{
    switch (type) {
    case SECT_MIXING_BOX_1:
    case SECT_MIXING_BOX_2:
        if ((a == 21 && v != 52 && A(167) == 450) || (a == 167 && v == 450 && A(21) != 52)
            || (a == 24 && v != 58 && A(21) != 52)) {
            Set(167, 454);
            Set(24, 58);
        }
        break;
    case SECT_MIXING_BOX_3:
        if ((a == 205 && v != 605 && A(170) == 479) || (a == 170 && v == 479 && A(205) != 605)
            || (a == 125 && v != 327 && A(205) != 605)) {
            Set(170, 475);
            Set(125, 327);
        }
        break;
    case SECT_MIXING_BOX_LINKED:
        if ((a == 225 && v != 672 && A(171) == 489) || (a == 171 && v == 489 && A(225) != 672)
            || (a == 126 && v != 329 && A(225) != 672)) {
            Set(171, 492);
            Set(126, 329);
        }
        break;
    default: break;
    }
}

// Returns false and leaves the status alone for a box outside a three-damper set. For the others
// it clears the status first, and where both conditions hold 134923 is set last.
bool CBaseGridRT::SetThreeDamperStatus()
{
    CCamereMiscela *s = Box();
    const bool threeDamper = s && ((s->m_pOwnerBox && s->m_pOwnerBox->m_nType == SECT_MIXING_BOX_3)
                                   || (s->m_pLinkedBox2 && s->m_pLinkedBox2->m_nType == SECT_MIXING_BOX_3));
    if (!threeDamper)
        return false;
    COffer *unit = s->m_pOffer;
    s->SetStatusMessage(0);
    if (unit && unit->ECO && unit->HasHeatRecovery() == 0)
        s->SetStatusMessage(911158);
    if (unit && unit->OPZIONEGRANDEZZA)
        s->SetStatusMessage(134923);
    m_pTitle->SetTextColor(QColor(0, 0, 0)).SetFontBold(true);
    ShowStatus();
    return true;
}

void CBaseGridRT::ShowStatus()
{
    const int id = m_pSection ? m_pSection->m_nWarningTextId : 0;
    m_pTitle->SetText(id > 0 ? LookupText(id) : QString());
}

void CBaseGridRT::OnUpdate(IDocView *, int hint, CHintObj *object)
{
    CCamereMiscela *s = Box();
    if (!s)
        return;
    COffer *unit = s->m_pOffer;
    const bool E3 = unit && unit->IsExecutionType3(false);
    const bool OPZ = unit && unit->OPZIONEGRANDEZZA != 0;
    const int T = s->m_nType;
    switch (hint) {
    case HINT_UNIT_LOADED: UpdateData(false); break;
    case HINT_UNIT_LAID_OUT: ShowLength(); break;
    case HINT_VIEWS_RELOAD:
        UpdateData(false);
        SetThreeDamperStatus();
        break;
    case HINT_APPLY_GRIDS:
    case HINT_REPORT_PREPARE:
    case HINT_PRICE_CALC:
        UpdateData(true);
        // Applied, the box sizes its dampers again, and a linked box's
        // length follows them.
        ShowLength();
        break;
    case HINT_PRICES_SHOWN:
        s->SetStatusMessage(0);
        SetThreeDamperStatus();
        // Has to come after SetThreeDamperStatus, which resets the message to 0 and would wipe out
        // this one.
        if (unit && unit->MaxModuleLength > 0 && s->m_infoSection.m_dWidth > unit->MaxModuleLength)
            s->SetStatusMessage(132470);
        ShowStatus();
        UpdateData(false);
        break;
    // A move can change what AfterFanLineEnd and InnerUpperSection answer, so the rules run again
    // for each row as if it had just been edited.
    case HINT_SECTIONS_MOVED: {
        const int rows = s->GetSectionId();
        for (int row = 0; row < rows; ++row)
            OnGridValueChanged(quintptr(row), 0);
        UpdateData(false);
        break;
    }
    case HINT_UNIT_SIZE_APPLIED:
        // The size limits handled here concern execution type 3 only. The replacements match those
        // of the edit steps, such as 443 back to 63 when OPZIONEGRANDEZZA is off.
        if (!E3)
            break;
        if (T == SECT_MIXING_BOX_1 || T == SECT_MIXING_BOX_2) {
            if (A(26) == 443 && !OPZ)
                Set(26, 63);
            if (A(21) == 444)
                Set(21, 51);
        } else if (T == SECT_MIXING_BOX_3) {
            if (A(41) == 473 && !OPZ)
                Set(41, 93);
            if (A(205) == 606)
                Set(205, 604);
        }
        RedrawSchematic();
        break;
    case HINT_REFILL_GRIDS: {
        // The flag is down while the rows are rebuilt and up again before they are applied.
        m_bInitialised = false;
        int listed = T == SECT_MIXING_BOX_3 ? SECT_MIXING_BOX_3 : SECT_MIXING_BOX_1;
        if (T == SECT_MIXING_BOX_LINKED && s->m_pOwnerBox && s->m_pOwnerBox->m_nType == SECT_MIXING_BOX_3)
            listed = SECT_MIXING_BOX_LINKED;
        {
            // The rows are filled for the listed type, so a two-damper box gets the rows of
            // SECT_MIXING_BOX_1 just as when its page was made. The block ends before the
            // defaults, which is why they take the type as an argument.
            TypeScope scope(s, listed);
            m_pGrid->FillRows(true);
            m_bInitialised = true;
            m_pGrid->ApplyAllRows();
            m_pGrid->viewport()->update();
        }
        if (E3)
            ExecutionType3Defaults(listed);
        break;
    }
    case HINT_OPTION_CHANGED: {
        // The hint needs its object to tell which option changed. Loading units are skipped so
        // that stored choices are not replaced.
        if (!object || (unit && unit->m_bLoading) || !In(T, {6, 7, 8, 28}))
            break;
        const bool REG = unit && unit->REGOLAZIONE != 0;
        // Switching controls on lifts resting actuators and switching them off returns them. On
        // type 8 with 205 not at 605, 170 goes from 479 to 475 and 125 to 327, and later back to
        // 479 and 474.
        if (REG && object->m_nId == 1) {
            if ((T == 6 || T == 7) && A(21) != 52 && A(167) == 450) {
                Set(167, 454);
                Set(24, 58);
            } else if (T == 8 && A(205) != 605 && A(170) == 479) {
                Set(170, 475);
                Set(125, 327);
            } else if (T == 28 && A(225) != 672 && A(171) == 489) {
                Set(171, 492);
                Set(126, 329);
            }
        } else if (!REG && object->m_nId == 4) {
            if ((T == 6 || T == 7) && A(21) != 52 && A(167) != 450) {
                Set(167, 450);
                Set(24, 425);
            } else if (T == 8 && A(205) != 605 && A(170) != 479) {
                Set(170, 479);
                Set(125, 474);
            } else if (T == 28 && A(225) != 672 && A(171) != 489) {
                Set(171, 489);
                Set(126, 484);
            }
        }
        break;
    }
    default: break;
    }
}

bool CBaseGridRT::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        // Another page may have written to this box while its tab was hidden, as OnStackedClicked
        // does, so the rows are read again on entry.
        if (int(m->message()) == UM_TAB_ENTERED) {
            m_pGrid->LoadValuesFromSection();
            return true;
        }
    }
    return CBaseGrid::event(e);
}

// ---- the tab view -------------------------------------------------------------------

CCameraMiscelaView::CCameraMiscelaView(CZolvaDoc *document, QWidget *parent)
    : CTabFormView(parent), m_pDoc(document)
{
    setObjectName(QStringLiteral("CCameraMiscelaView"));
}

CCameraMiscelaView::~CCameraMiscelaView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

// The second linked box is tested first because a three-damper box may have both. Otherwise the
// position against PosRipresa decides, and atMost settles the tie: with both at 3, true gives
// 15010 and false 15025.
int CCameraMiscelaView::FirstCaptionTextId(bool atMost) const
{
    const CCamereMiscela *box = m_pBox;
    if (!box)
        return 15010;
    if (box->m_pLinkedBox2)
        return 15020;
    if (box->m_pLinkedBox1)
        return 15000;
    const int split = box->m_pOffer ? box->m_pOffer->PosRipresa : -1;
    const int position = box->GetPosition();
    if (split == -1 || (atMost ? position <= split : position < split))
        return 15010;
    return 15025;
}

CBaseGridRT *CCameraMiscelaView::Page(int index) const { return dynamic_cast<CBaseGridRT *>(GetTabView(index)); }

CBaseGridRT *CCameraMiscelaView::AddPage(CCamereMiscela *box, int type, int captionId)
{
    CZolvaDoc *doc = m_pDoc;
    const QString caption = LookupText(captionId);
    auto *page = dynamic_cast<CBaseGridRT *>(AddView(
        caption, [doc](QWidget *parent, QObject *) -> QWidget * { return new CBaseGridRT(doc, parent); }, doc, caption,
        false));
    if (!page)
        return nullptr;
    page->SetTabView(this);
    // The tab view and the section have to be set before the initial update, which reads both.
    page->SetSection(box, type);
    TypeScope scope(box, type);
    WindowMessageEvent initial(CTabFormView::kInitialUpdate, 0, 0);
    // sendEvent delivers before it returns, so the whole initial update runs while the TypeScope
    // holds the page's type. A posted event would arrive after the real type was back.
    QCoreApplication::sendEvent(page, &initial);
    return page;
}

// Adds the pages in a fixed order: the box, then linked box 1, then linked box 2. A failure stops
// the build and leaves the pages already added.
void CCameraMiscelaView::OnInitialUpdate()
{
    m_pBox = dynamic_cast<CCamereMiscela *>(m_pSection);
    CCamereMiscela *box = m_pBox;
    if (!box)
        return;
    const int firstType = box->m_nType == SECT_MIXING_BOX_3 ? SECT_MIXING_BOX_3 : SECT_MIXING_BOX_1;
    if (!AddPage(box, firstType, FirstCaptionTextId(false))) {
        MessageBox(QStringLiteral("Unable to create tabview"));
        return;
    }
    if (CCamereMiscela *linked = box->m_pLinkedBox1.get()) {
        const bool twoDamper = box->m_nType == SECT_MIXING_BOX_2;
        // The kind and the unit are given to the linked box before its page is made, since the
        // page's initial update reads the unit.
        linked->m_nLinkedKind = twoDamper ? 8 : 7;
        linked->SetOffer(box->m_pOffer);
        if (!AddPage(linked, twoDamper ? SECT_MIXING_BOX_3 : SECT_MIXING_BOX_LINKED, twoDamper ? 15040 : 15015)) {
            MessageBox(QStringLiteral("Unable to create tabview"));
            return;
        }
    }
    if (CCamereMiscela *linked = box->m_pLinkedBox2.get()) {
        linked->m_nLinkedKind = 8;
        linked->SetOffer(box->m_pOffer);
        if (!AddPage(linked, SECT_MIXING_BOX_3, 15000)) {
            MessageBox(QStringLiteral("Unable to create tabview"));
            return;
        }
    }
    SetTabImages(TabImageStrip(), 16, QColor(0, 255, 0));
    SetActiveTab(0);
}

void CCameraMiscelaView::OnUpdate(IDocView *, int hint, CHintObj *)
{
    // Only a single-damper box has a caption that depends on its position. Boxes with linked ones,
    // and a view without tabs, keep what they have.
    if (hint != HINT_APPLY_GRIDS || !m_pBox || m_pBox->m_pLinkedBox1 || m_pBox->m_pLinkedBox2 || count() == 0)
        return;
    const int id = FirstCaptionTextId(true);
    setTabText(0, LookupText(id));
}

bool CCameraMiscelaView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        if (m->message() == CTabFormView::kInitialUpdate) {
            OnInitialUpdate();
            return true;
        }
        if (int(m->message()) == UM_UPDATE_DESCRIPTION) {
            if (QWidget *first = GetTabView(0)) {
                // Sent on as a new event to the first page, which shows the main box. The message
                // counts as handled even when there is no first page.
                WindowMessageEvent forwarded(m->message(), m->wParam(), m->lParam());
                QCoreApplication::sendEvent(first, &forwarded);
            }
            return true;
        }
    }
    return CTabFormView::event(e);
}

void RegisterMixingBoxForms()
{
    // SECT_MIXING_BOX_LINKED gets no host of its own, because a linked box is shown as a page
    // inside its owner's view.
    for (int type : {SECT_MIXING_BOX_1, SECT_MIXING_BOX_2, SECT_MIXING_BOX_3})
        section_forms::RegisterHost(type, [](QWidget *parent, CZolvaDoc *doc) -> CTabFormView * {
            return new CCameraMiscelaView(doc, parent);
        });
}
