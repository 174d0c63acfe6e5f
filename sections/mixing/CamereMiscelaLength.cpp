// The mixing box's lengths, heights, allowances and part sizes; its casing
// modules and door panels; its weights and face allowances.

#include "sections/mixing/CamereMiscela.h"

#include "db/DatabaseHolders.h"
#include "model/OfferRecords.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "sections/common/DamperRecord.h"
#include "sections/fans/VentMandata.h"
#include "sections/filters/Filtri.h"
#include "sections/common/LengthFactor.h"

#include <algorithm>
#include <initializer_list>

using namespace mixing_option;

namespace {

bool In(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// A missing neighbour reads as -1, so the length rules can compare types without a null check each
// time.
int TypeOf(const CBaseSect *s) { return s ? s->m_nType : -1; }

// The filters ahead of a damper that need at least 550 mm of box.
bool NeedsRoomBefore(CBaseSect *next)
{
    switch (TypeOf(next)) {
    case SECT_CELL_BAG_FILTER: return next->GetAccessoryValue(filter_option::kCellBagExtraction) == 847;
    case SECT_BAG_FILTER: return next->GetAccessoryValue(filter_option::kBagExtraction) == 845;
    case SECT_ABSOLUTE_FILTER:
    case SECT_CARBON_FILTER: return true;
    case SECT_CELL_FILTER: {
        // A cell filter counts only from four rows up, judged by its first cell entry. If the
        // object isn't a CFiltri the cast gives null and no extra room is asked for.
        const auto *filter = dynamic_cast<const CFiltri *>(next);
        return filter && filter->m_aCelle[0].nRighe > 3;
    }
    default: return false;
    }
}

// The length code of a listed box's damper by accessory 26 (0 none).
int CodeOf26(int v)
{
    // The codes select the rule in GetDamperLengthAllowance: 1 for an end damper, 2 for top or
    // bottom, 3 and 4 for the two sides. The sides are kept apart because only code 4 applies the
    // 550 minimum ahead of a filter.
    if (v == 63 || v == 442)
        return 1;
    if (v == 61 || v == 443)
        return 2;
    if (v == 62)
        return 3;
    if (v == 740)
        return 4;
    return 0;
}

// The same four codes from accessory 41, which holds the placement of a linked box's damper and of
// a three-damper box's own one. A value without a code gives 0, and GetLength may then fall back
// on the own damper's code.
int CodeOf41(int v)
{
    if (v == 229)
        return 1;
    if (v == 93 || v == 473)
        return 2;
    if (v == 94)
        return 3;
    if (v == 741)
        return 4;
    return 0;
}

// A limit of zero or less means no limit, so nothing exceeds it. A length equal to the limit still
// fits.
bool ExceedsLimit(const COffer &u, double length) { return u.MaxModuleLength > 0 && length > u.MaxModuleLength; }

} // namespace

// ---- lengths ----------------------------------------------------------------

int CCamereMiscela::GetDamperLengthAllowance(int faceCode, infoSection damper, bool kind1)
{
    // Gives the box length one damper needs, from its size and its neighbours on the line. Without
    // an offer, or for a code outside 1 to 4, the answer is -1, which loses against any real
    // length in the callers' std::max.
    if (!m_pOffer)
        return -1;
    COffer &u = *m_pOffer;
    const int step = m_nLengthStep;
    CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
    CBaseSect *prev = u.GetPrevSectionOnLine(m_nPosition, 1);
    CBaseSect *fan = u.GetUpstreamFan(m_nPosition);
    const double s1 = damper.m_dWidth, s2 = damper.m_dHeight;
    switch (faceCode) {
    case 1: {
        if (GetAccessoryValue(kOwnPlacement) == 442) {
            // A 442 damper needs no length of its own beside a silencer on either side or with a
            // plug fan upstream. Otherwise it takes a flat 150, whatever the step or the damper's
            // kind.
            if (TypeOf(next) == SECT_SILENCER || TypeOf(prev) == SECT_SILENCER
                || (TypeOf(fan) == SECT_FAN && fan->GetAccessoryValue(fan_option::kFanType) == fan_option::kPlugFan))
                return 0;
            return 150;
        }
        // With nothing after the box, the step is dropped only for a one-damper box that ends its
        // line and has a fan upstream.
        if (!next)
            return TypeOf(fan) == SECT_FAN && m_nType == SECT_MIXING_BOX_1 && IsLastOfLine() ? 0 : step;
        // The step falls away before an inspection section, and before a fan when a one-damper box
        // opens the line. The 100 for kind1 is added even then: with a step of 200 a kind1 damper
        // needs 300 before a filter but 100 before an inspection section.
        int r = TypeOf(next) == SECT_INSPECTION ? 0 : step;
        if (TypeOf(next) == SECT_FAN && m_nType == SECT_MIXING_BOX_1 && IsFirstOfLine())
            r = 0;
        return r + (kind1 ? 100 : 0);
    }
    case 2: {
        // A damper 310 high starts at 485. At a module edge it becomes 585; behind a section other
        // than a joint it becomes 535. The two additions exclude each other.
        int r = int(s2) + 175;
        if (IsAtModuleEdge())
            r += 100;
        else if (m_nPosition != 1 && TypeOf(prev) != SECT_JOINT)
            r += 50;
        if (next) {
            // The minimum comes after the additions, so it only fills up what is short: 485
            // becomes 550, 585 stays.
            if (NeedsRoomBefore(next))
                r = std::max(r, 550);
            if (TypeOf(next) == SECT_FAN && m_nType == SECT_MIXING_BOX_1 && m_nPosition == 1)
                r = 0;
        }
        return r;
    }
    case 3:
    case 4: {
        // Side dampers count by width, since they lie along the box: a width of 600 needs 850.
        int r = int(s1) + 250;
        if (faceCode == 4 && next && NeedsRoomBefore(next))
            r = std::max(r, 550);
        return r;
    }
    default:
        return -1;
    }
}

// Recomputes on each call and stores the result in m_nComputedLength, which other methods read
// right afterwards. The field leaves out m_nLengthAddition, so the return value and the field can
// differ. An uncalculated box gives -1.
int CCamereMiscela::GetLength()
{
    m_nComputedLength = -1;
    if (!IsCalculated())
        return -1;
    // Manual dimensions win over everything, then a fixed length. Neither goes through the length
    // factor or the addition at the end.
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualLength);
    if (m_nFixedLength != -1) {
        m_nComputedLength = m_nFixedLength;
        return m_nFixedLength;
    }
    const bool kind1 = GetAccessoryValue(kOwnKind) == 444;
    switch (m_nType) {
    case SECT_MIXING_BOX_1: {
        const int code = CodeOf26(GetAccessoryValue(kOwnPlacement));
        if (code)
            m_nComputedLength = GetDamperLengthAllowance(code, m_infoSection, kind1);
        break;
    }
    case SECT_MIXING_BOX_2: {
        const int p26 = GetAccessoryValue(kOwnPlacement);
        const int ownCode = CodeOf26(p26);
        int own = GetDamperLengthAllowance(ownCode, m_infoSection, kind1);
        // An end damper of a two-damper box adds no length of its own, so the linked damper
        // decides. In the other cases the longer need wins: 485 for the own damper and 850 for the
        // linked one give 850.
        if (p26 == 63 || p26 == 442)
            own = 0;
        int linked = -1;
        if (CCamereMiscela *a1 = m_pLinkedBox1.get()) {
            int code = CodeOf41(a1->GetAccessoryValue(kLinkedPlacement));
            // A linked damper whose placement has no code is measured by the own damper's rule,
            // but with its own size.
            if (!code)
                code = ownCode;
            linked = GetDamperLengthAllowance(code, a1->m_infoSection, a1->GetAccessoryValue(kLinkedKind) == 606);
        }
        m_nComputedLength = std::max(own, linked);
        break;
    }
    case SECT_MIXING_BOX_3: {
        CCamereMiscela *a2 = m_pLinkedBox2.get();
        const int p41 = GetAccessoryValue(kLinkedPlacement), q41 = a2 ? a2->GetAccessoryValue(kLinkedPlacement) : -1;
        const bool kindOwn = GetAccessoryValue(kLinkedKind) == 606, kindA2 = a2 && a2->GetAccessoryValue(kLinkedKind) == 606;
        const infoSection a2Damper = a2 ? a2->m_infoSection : infoSection();
        if (m_pOffer && !m_pOffer->Verticale) {
            const int ownCode = (p41 == 93 || p41 == 473) ? 2 : p41 == 741 ? 4 : 3;
            const int a2Code = q41 == 93 ? 2 : q41 == 741 ? 4 : 3;
            const int L1 = GetDamperLengthAllowance(ownCode, m_infoSection, kindOwn);
            const int L2 = a2 ? GetDamperLengthAllowance(a2Code, a2Damper, kindA2) : 0;
            // Side by side, the two needs add up and each part gets 50 more. Needs of 485 and 585
            // give parts of 535 and 635 and a box of 1170. A missing second box counts as 0 plus
            // its 50.
            m_nLowerPartLength = L1 + 50;
            m_nUpperPartLength = L2 + 50;
            m_nComputedLength = L1 + L2 + 100;
        } else {
            const auto code = [](int v) { return v == 229 ? 1 : v == 741 ? 4 : v == 94 ? 3 : 2; };
            // Stacked, the levels share one length, so the longest need wins instead of the sum.
            // The outlet box takes part with its damper height plus 200.
            int L = GetDamperLengthAllowance(code(p41), m_infoSection, kindOwn);
            if (a2)
                L = std::max(L, GetDamperLengthAllowance(code(q41), a2Damper, kindA2));
            if (m_pLinkedBox1)
                L = std::max(L, int(m_pLinkedBox1->m_infoSection.m_dHeight) + 200);
            // Both levels get the same length, set here before the factor below is applied to the
            // whole box.
            m_nComputedLength = m_nLowerPartLength = m_nUpperPartLength = L;
        }
        break;
    }
    default:
        break;
    }
    m_nComputedLength = ApplyLengthFactor(m_nComputedLength);
    return m_nLengthAddition + m_nComputedLength;
}

// Stores the parts as well as the whole. For a stacked three-damper box each level is the unit
// height plus the profile allowance: 1000 and 100 give 1100 per level and 2200 in all. With manual
// dimensions the stored heights are left as they were.
int CCamereMiscela::GetHeight()
{
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualHeight);
    m_nWholeHeight = 0;
    if (m_nType == SECT_MIXING_BOX_3 && m_pOffer && m_pOffer->Verticale) {
        // One level each, one above the other.
        m_nLowerHeight = m_nUpperHeight = m_pOffer->GetHeightAt(m_nPosition) + m_pOffer->GetProfileAllowance();
        m_nWholeHeight = 2 * m_nLowerHeight;
    } else {
        m_nWholeHeight = CBaseSect::GetHeight();
    }
    return m_nWholeHeight;
}

// Compares the unit height with the face height, which is used only if some damper sits on an end
// or a side. A face of 1060 against 1000 gives 60, a smaller face gives the profile allowance.
// Equal heights, including the case without such a damper, give two panel thicknesses.
int CCamereMiscela::GetHeightAllowance(AllowanceLayout)
{
    if (!m_pOffer)
        return 0;
    COffer &u = *m_pOffer;
    const int H = u.GetHeightAt(m_nPosition);
    int h = H;
    bool face = In(GetAccessoryValue(kOwnPlacement), {63, 442, 62, 740}) || In(GetAccessoryValue(kLinkedPlacement), {94, 741});
    for (CCamereMiscela *box : LinkedBoxes())
        face = face || In(box->GetAccessoryValue(kLinkedPlacement), {94, 741});
    if (face)
        h = u.GetFaceHeightAt(m_nPosition);
    if (h > H)
        return h - H;
    if (H > h)
        return u.GetProfileAllowance();
    return int(2 * u.GetPanelThickness(true));
}

// Works like GetHeightAllowance with the face width, for end dampers and those on face 4. When the
// face isn't wider than the unit, the caller's flag picks two panel thicknesses or the profile
// allowance.
int CCamereMiscela::GetWidthAllowance(bool panels, AllowanceLayout)
{
    if (!m_pOffer)
        return 0;
    COffer &u = *m_pOffer;
    const int W = u.GetWidthAt(m_nPosition);
    int w = W;
    bool face = In(GetAccessoryValue(kOwnPlacement), {63, 442, 61}) || GetAccessoryValue(kLinkedPlacement) == 93;
    for (CCamereMiscela *box : LinkedBoxes())
        face = face || box->GetAccessoryValue(kLinkedPlacement) == 93;
    if (face)
        w = u.GetFaceWidthAt(m_nPosition);
    if (w > W)
        return w - W;
    return panels ? int(2 * u.GetPanelThickness(true)) : u.GetProfileAllowance();
}

double CCamereMiscela::GetPartLength()
{
    // Called for its side effect: it refreshes m_nComputedLength, read on the next line.
    GetLength();
    double length = m_nComputedLength;
    // Must agree with the split test in AdjustModuleLayout, which builds the first module from
    // this length. A width of exactly 2400 already halves it, while a length equal to the limit
    // does not.
    if (m_nType == SECT_MIXING_BOX_3 && m_pOffer
        && (ExceedsLimit(*m_pOffer, length) || m_pOffer->GetWidthAt(m_nPosition) >= 2400))
        length /= 2.0;
    return length;
}

double CCamereMiscela::GetPartHeight()
{
    double height = GetHeight();
    // Only a three-damper box is divided, and only above 2600: 2800 gives 1400, 2600 stays whole.
    if (m_nType == SECT_MIXING_BOX_3 && height > 2600.0)
        height /= 2.0;
    return height;
}

// Returns a share of airflow, not a dimension. The flow is divided by the airflow at 99 and
// capped: 6000 of 8000 gives 0.75, 7600 of 8000 would be 0.95 and gives 0.85. A result of -1 means
// no share applies, so callers must not use it as a number.
double CCamereMiscela::GetPartWidth()
{
    if (m_pLinkedBox1 && m_pLinkedBox1->GetAccessoryValue(kLinkedKind) == 605)
        return 0.0;
    const double supply = m_pOffer ? m_pOffer->GetAirflowAt(99) : 0.0;
    // A share of no flow is none.
    const auto share = [supply](double flow) { return supply > 0.0 ? std::min(flow / supply, 0.85) : -1.0; };
    if (m_nType == SECT_MIXING_BOX_3) {
        // The first linked box's flow decides if it is set. Without it the own flow and the second
        // box's flow are compared: equal gives 0, different gives -1.
        if (m_pLinkedBox1 && m_pLinkedBox1->m_dPortata != 0.0)
            return share(m_pLinkedBox1->m_dPortata);
        const double a2 = m_pLinkedBox2 ? m_pLinkedBox2->m_dPortata : 0.0;
        return m_dPortata == a2 ? 0.0 : -1.0;
    }
    if (m_nType == SECT_MIXING_BOX_2)
        return share(m_dPortata);
    return -1.0;
}

// Three-damper boxes give the full length when stacked and half of it side by side. A one-damper
// box with a side damper is halved above 2400. The division is by integers, so 2401 gives 1200.
// Other boxes have no such part and give 0.
int CCamereMiscela::GetUpperPartLength()
{
    if (m_nType == SECT_MIXING_BOX_3)
        return m_pOffer && m_pOffer->Verticale ? GetLength() : GetLength() / 2;
    if (m_nType == SECT_MIXING_BOX_1 && In(GetAccessoryValue(kOwnPlacement), {62, 740})) {
        const int L = GetLength();
        return L > 2400 ? L / 2 : L;
    }
    return 0;
}

// Here a side-by-side three-damper box gives 0, and the one-damper box is halved by the unit's
// module limit. Without an offer the length stays whole.
int CCamereMiscela::GetLowerPartLength()
{
    if (m_nType == SECT_MIXING_BOX_3 && m_pOffer && m_pOffer->Verticale)
        return GetLength();
    if (m_nType == SECT_MIXING_BOX_1 && In(GetAccessoryValue(kOwnPlacement), {62, 740})) {
        const int L = GetLength();
        return m_pOffer && ExceedsLimit(*m_pOffer, L) ? L / 2 : L;
    }
    return 0;
}

int CCamereMiscela::GetOverlap()
{
    // True when a damper of the box sits on face 4, by accessory 26 (value 61) for the own damper
    // or 41 (value 93) for linked ones. Such a box overlaps by a fixed 10, others by their stored
    // value.
    const bool top = (m_nType == SECT_MIXING_BOX_1 && GetAccessoryValue(kOwnPlacement) == 61)
                     || (m_nType == SECT_MIXING_BOX_2
                         && (GetAccessoryValue(kOwnPlacement) == 61 || (m_pLinkedBox1 && m_pLinkedBox1->GetAccessoryValue(kLinkedPlacement) == 93)))
                     || (m_nType == SECT_MIXING_BOX_3
                         && (GetAccessoryValue(kLinkedPlacement) == 93 || (m_pLinkedBox2 && m_pLinkedBox2->GetAccessoryValue(kLinkedPlacement) == 93)));
    return top ? 10 : int(m_dOverlap);
}

// Adds cases in which a module may end after this box; whatever isn't accepted here is left to the
// base class. A higher level relaxes the rules, so the same box can be refused at level 2 and
// accepted at 5.
bool CCamereMiscela::CanEndModuleAfter(double runningLength, int level)
{
    if (m_pOffer) {
        COffer &u = *m_pOffer;
        CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
        const bool over = ExceedsLimit(u, runningLength);
        // Also proves that next is not null, which the cases below rely on when they read its
        // type. The last section of a line therefore gets no extra permission here.
        const bool notJoint = next && next->m_nType != SECT_JOINT;
        switch (m_nType) {
        case SECT_MIXING_BOX_1:
            if (In(GetAccessoryValue(kOwnPlacement), {62, 740}) && over && notJoint && next->m_nType != SECT_SILENCER && level > 5)
                return true;
            break;
        case SECT_MIXING_BOX_2:
            if (over && notJoint && level >= 3)
                return true;
            break;
        case SECT_MIXING_BOX_3:
            // Stacked three-damper boxes may end a module whatever the running length, as long as
            // no joint follows.
            if (u.Verticale && notJoint)
                return true;
            if (!u.Verticale && over && notJoint) {
                // Before a filter the box is kept together with it, unless the box fits the limit
                // by itself or the level has reached 5. Before other sections the exceeded length
                // is enough.
                if (!IsFilterType(next->m_nType))
                    return true;
                if (!ExceedsLimit(u, GetLength()) || level >= 5)
                    return true;
            }
            break;
        default:
            break;
        }
    }
    return CBaseSect::CanEndModuleAfter(runningLength, level);
}

// ---- casing modules and door panels ----------------------------------------

int CCamereMiscela::InspectionFace() const { return m_pOffer && m_pOffer->latoispezione == 1 ? 1 : 3; }
// The two side faces are 1 and 3. This one is derived from InspectionFace, so the two can't name
// the same side.
int CCamereMiscela::OtherSideFace() const { return InspectionFace() == 1 ? 3 : 1; }

// Settles the face by order, later tests overriding earlier ones: first the line ends, then the
// placement. In a stacked unit a 63 damper at position 1 goes from face 0 to 2 and sets both end
// flags. A 62 damper finishes on a side, yet the flags set on the way remain. When no test
// applies, the caller's face is kept.
void CCamereMiscela::SetModuleDamperFace(int placement, infoPannelliSezione &module, int &face)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const bool upper = m_bUpperLevel != 0;
    if (In(placement, {63, 442}))
        face = 0; // inside its line; the ends below move it
    if (m_nPosition == 1 || (IsFirstOfLine() && upper)) {
        face = 0;
        module.m_bStartDamper = 1;
    }
    if (m_nPosition == 1 && u.Verticale) {
        face = 2;
        module.m_bEndDamper = 1;
    }
    // Position 1 is excluded, so that a unit of a single section keeps the start face instead of
    // being moved to the end.
    if ((m_nPosition == u.GetSectionCount() && m_nPosition != 1) || (IsLastOfLine() && upper)) {
        face = 2;
        module.m_bEndDamper = 1;
    }
    if (placement == 62)
        face = InspectionFace();
    else if (placement == 740)
        face = OtherSideFace();
    else if (placement == 61)
        face = 4;
    else if (placement == 443)
        face = 5;
}

// Follows the same order of tests for accessory 41 values. In a stacked unit the section right
// after PosRipresa also counts as a start: with PosRipresa 4 that is position 5.
void CCamereMiscela::SetModuleLinkedDamperFace(int placement, infoPannelliSezione &module, CCamereMiscela *,
                                               int &face)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const bool upper = m_bUpperLevel != 0;
    if (placement == 229)
        face = 0; // inside its line, as its panel is marked; the ends below move it
    if (m_nPosition == 1 || (IsFirstOfLine() && upper)) {
        face = 0;
        module.m_bStartDamper = 1;
    } else if (u.Verticale && m_nPosition == u.PosRipresa + 1) {
        face = 0;
        module.m_bStartDamper = 1;
    }
    if (m_nPosition == 1 && u.Verticale) {
        face = 2;
        module.m_bEndDamper = 1;
    }
    if ((m_nPosition == u.GetSectionCount() && m_nPosition != 1) || (IsLastOfLine() && upper)) {
        face = 2;
        module.m_bEndDamper = 1;
    }
    if (placement == 94)
        face = InspectionFace();
    else if (placement == 741)
        face = OtherSideFace();
    else if (placement == 93)
        face = 4;
    else if (placement == 473)
        face = 5;
}

namespace {

// One profile bar of a face: along, across, length, horizontal.
void AddBar(infoPannelliSezione &module, int face, double along, double across, double length, bool horizontal)
{
    // An unset face of -1, or one the module doesn't have, drops the bar quietly. Callers can pass
    // the face on without testing it.
    if (face < 0 || face >= int(module.m_arrFaces.size()))
        return;
    infoOmega bar;
    bar.m_dPos = along;
    bar.m_dStart = across;
    bar.m_dLen = length;
    bar.m_bHorizontal = horizontal ? 1 : 0;
    bar.m_bNoWidth = 1;
    module.m_arrFaces[size_t(face)].m_arrOmegas.push_back(bar);
}

enum class Placement { End, TopBottom, Side, None };

// Lays the profile bars around one damper on the given face. Missing offsets count as 0. The bars
// run across the inner width for end and top or bottom dampers and up the inner height for side
// ones.
void AddProfilesOf(COffer &u, int position, infoPannelliSezione &module, int face, const infoSection &d, Placement where)
{
    const double PA = u.GetProfileAllowance();
    const double s1 = d.m_dWidth, s2 = d.m_dHeight;
    const double X0 = d.m_arrOffsetX.empty() ? 0.0 : d.m_arrOffsetX.front();
    const double Y0 = d.m_arrOffsetY.empty() ? 0.0 : d.m_arrOffsetY.front();
    // Reads the module length as it stands now, so AdjustModuleLayout has to set the split length
    // before it adds profiles.
    const double x0 = module.m_dLength;
    const double W1 = u.GetInnerWidthAt(position, 1), W0 = u.GetInnerWidthAt(position, 0);
    const double H = u.GetInnerHeightAt(position);
    switch (where) {
    case Placement::End:
        // One bar below and one above the damper, each centred by half the profile allowance. With
        // PA 60, Y0 200 and a height of 400 they lie at 170 and 570. A damper of two modules goes
        // without the second bar.
        AddBar(module, face, PA / 2, Y0 - PA / 2, W1, true);
        if (d.m_nModules != 2)
            AddBar(module, face, PA / 2, Y0 - PA / 2 + s2, W1, true);
        break;
    case Placement::TopBottom:
        AddBar(module, face, Y0 + x0, 0, W0, false);
        AddBar(module, face, Y0 + x0 + s2, 0, W0, false);
        break;
    case Placement::Side:
        // Four bars frame a side damper: two upright ones over the full inner height at its edges,
        // and two short ones, as long as the damper is wide, below and above it.
        AddBar(module, face, X0 + x0, 0, H, false);
        AddBar(module, face, X0 + x0 + s1, 0, H, false);
        AddBar(module, face, X0 + x0, Y0 - PA / 2, s1, true);
        AddBar(module, face, X0 + x0, Y0 - PA / 2 + s2, s1, true);
        break;
    case Placement::None:
        break;
    }
}

} // namespace

void CCamereMiscela::AddDamperProfiles(int placement, infoPannelliSezione &module, int face)
{
    if (!m_pOffer)
        return;
    // An own placement outside the three groups yields None and adds no bars.
    const Placement where = In(placement, {63, 442}) ? Placement::End
                            : In(placement, {61, 443}) ? Placement::TopBottom
                            : In(placement, {62, 740}) ? Placement::Side
                                                       : Placement::None;
    AddProfilesOf(*m_pOffer, m_nPosition, module, face, m_infoSection, where);
}

void CCamereMiscela::AddLinkedDamperProfiles(int placement, infoPannelliSezione &module, CCamereMiscela *box, int face)
{
    if (!m_pOffer || !box)
        return;
    // Unlike the own damper, a linked one has no None case: whatever isn't 229, 93 or 473 is
    // framed as a side damper.
    const Placement where = placement == 229 ? Placement::End
                            : In(placement, {93, 473}) ? Placement::TopBottom
                                                       : Placement::Side;
    AddProfilesOf(*m_pOffer, m_nPosition, module, face, box->m_infoSection, where);
}

// Decides whether a module exists, finds the face of each damper in it, sets the length of a split
// box and lastly adds the profiles. The module is changed in place and the same reference is
// returned. An uncalculated box, or one without an offer, leaves it untouched.
infoPannelliSezione &CCamereMiscela::AdjustModuleLayout(infoPannelliSezione &module)
{
    if (!IsCalculated() || !m_pOffer)
        return module;
    COffer &u = *m_pOffer;
    const bool stacked = u.Verticale != 0;
    const int width = u.GetWidthAt(m_nPosition);
    const int part = module.m_nPart;
    // The second module only where the box is built as two (split below).
    GetLength();
    const bool belowLimit = !ExceedsLimit(u, m_nComputedLength);
    // Part 1 survives only for a side-by-side three-damper box that is over the limit or at least
    // 2400 wide. Since part length and split use the same bounds, a change here has to be made
    // there too.
    if (part > 1 || (part == 1 && !stacked && belowLimit && width < 2400)
        || (part == 1 && (stacked || m_nType != SECT_MIXING_BOX_3))) {
        module.m_bActive = 0;
        return module;
    }
    module.m_bActive = 1;
    GetLength();
    const bool split =
        m_nType == SECT_MIXING_BOX_3 && !stacked && (ExceedsLimit(u, m_nComputedLength) || width >= 2400);

    struct Damper {
        CCamereMiscela *box;
        int placement;
        bool linked;
        int face;
    };
    // Collects the dampers that belong to this module, so that the same list serves both the face
    // pass and the profile pass. Each starts from m_nDamperFace, the face that remains if no rule
    // moves it.
    std::vector<Damper> dampers;
    const auto own26 = [&] { dampers.push_back({this, GetAccessoryValue(kOwnPlacement), false, m_nDamperFace}); };
    const auto by41 = [&](CCamereMiscela *box) {
        if (box)
            dampers.push_back({box, box->GetAccessoryValue(kLinkedPlacement), true, m_nDamperFace});
    };
    if (part == 0 && m_nType == SECT_MIXING_BOX_1) {
        own26();
    } else if (part == 0 && m_nType == SECT_MIXING_BOX_2) {
        own26();
        by41(m_pLinkedBox1.get());
    } else if (m_nType == SECT_MIXING_BOX_3 && !stacked) {
        // Unsplit, module 0 carries both dampers. Split, it keeps the own one and module 1 takes
        // the second linked box's damper.
        if (part == 0)
            by41(this);
        if ((part == 0 && !split) || part == 1)
            by41(m_pLinkedBox2.get());
    } else if (m_nType == SECT_MIXING_BOX_3 && part == 0) {
        by41(this);
        by41(m_pLinkedBox2.get());
    }
    // The loop needs a reference: the faces found here are read again when the profiles are added,
    // and a copy would lose them.
    for (Damper &d : dampers) {
        if (d.linked)
            SetModuleLinkedDamperFace(d.placement, module, d.box, d.face);
        else
            SetModuleDamperFace(d.placement, module, d.face);
    }
    if (split) {
        // Each half gets one panel thickness more. The second takes what the first leaves of the
        // full length, so a length addition ends up there: computed 3000, addition 100 and T 50
        // give 1550 and 1650.
        const double T = u.GetPanelThickness(true);
        if (part == 0) {
            module.m_dLength = GetPartLength() + T;
        } else {
            module.m_dLength = GetLength() - GetPartLength() + T;
            module.m_dHeight = GetHeight();
        }
    }
    if (u.IsExecutionType3(false)) {
        for (const Damper &d : dampers) {
            if (d.linked)
                AddLinkedDamperProfiles(d.placement, module, d.box, d.face);
            else
                AddDamperProfiles(d.placement, module, d.face);
        }
    }
    return module;
}

// Finds the panel as large as the damper on the damper's face and marks it fixed. A box without a
// size string is passed over. It also stores the face in m_nDamperFace, which AdjustModuleLayout
// takes as its starting value on the next run.
void CCamereMiscela::MarkDamperPanel(infoPannelliSezione &module, int placement, CCamereMiscela *box)
{
    if (!box || !m_pOffer || box->m_infoSection.m_strSize.isEmpty())
        return;
    COffer &u = *m_pOffer;
    const infoSerranda damper(box->m_infoSection.m_strSize);
    // The panel is expected across the inside, less the profile allowance. Side dampers use their
    // own first dimension instead, and those on face 4 take the full inner width further down.
    double A = u.GetInnerWidthAt(m_nPosition, 0) - u.GetProfileAllowance();
    if (In(placement, {62, 94, 740, 741}))
        A = damper.m_dFirst;
    const double S = damper.m_dSecond;
    int face = -1;
    // Position 1 never counts as the last, so the damper of a unit with one section stays on face
    // 0.
    const bool lastRule = m_nPosition > 1 && (m_nPosition == u.GetSectionCount() || IsLastOfLine());
    if (In(placement, {62, 94})) {
        face = InspectionFace();
    } else if (In(placement, {740, 741})) {
        face = OtherSideFace();
    } else if (In(placement, {61, 93})) {
        face = 4;
        A = u.GetInnerWidthAt(m_nPosition, 0);
    } else if (In(placement, {443, 473})) {
        face = 5;
    } else if (In(placement, {63, 442})) {
        // Inside its line too the front end, never the face an earlier
        // layout left: the bars and the panel would move from run to run.
        face = lastRule ? 2 : 0;
    } else if (placement == 229) {
        face = lastRule ? 2 : 0;
    }
    // A placement that no rule knows keeps the face already stored.
    if (face == -1)
        face = m_nDamperFace;
    m_nDamperFace = face;
    if (face < 0 || face >= int(module.m_arrFaces.size()))
        return;
    for (svilPann &p : module.m_arrFaces[size_t(face)].m_arrPanels) {
        // The sizes are compared exactly and in both orientations, so a panel of 600 by 400 also
        // fits a damper of 400 by 600. The loop stops at the first one not yet fixed, which lets a
        // second damper of equal size claim the next panel.
        const bool same = (p.m_dW == A && p.m_dH == S) || (p.m_dW == S && p.m_dH == A);
        if (same && !p.m_bFixed) {
            p.m_bFixed = 1;
            break;
        }
    }
}

void CCamereMiscela::MarkLinkedDamperPanel(infoPannelliSezione &module, int placement, CCamereMiscela *box)
{
    // One routine serves both kinds because the placement values of accessories 26 and 41 used
    // there don't overlap.
    MarkDamperPanel(module, placement, box);
}

// Takes the own damper first and the linked one second. Each call may overwrite m_nDamperFace, so
// with two sized dampers the face of the linked one is what remains.
void CCamereMiscela::AssignDoorPanels(infoPannelliSezione &module)
{
    if (!IsCalculated())
        return;
    switch (m_nType) {
    case SECT_MIXING_BOX_1:
        MarkDamperPanel(module, GetAccessoryValue(kOwnPlacement), this);
        break;
    case SECT_MIXING_BOX_2:
        MarkDamperPanel(module, GetAccessoryValue(kOwnPlacement), this);
        if (m_pLinkedBox1)
            MarkLinkedDamperPanel(module, m_pLinkedBox1->GetAccessoryValue(kLinkedPlacement), m_pLinkedBox1.get());
        break;
    case SECT_MIXING_BOX_3:
        MarkLinkedDamperPanel(module, GetAccessoryValue(kLinkedPlacement), this);
        if (m_pLinkedBox2)
            MarkLinkedDamperPanel(module, m_pLinkedBox2->GetAccessoryValue(kLinkedPlacement), m_pLinkedBox2.get());
        break;
    default:
        break;
    }
}

// ---- weights and face allowances ---------------------------------------------

double CCamereMiscela::FlowShare(const CCamereMiscela *box) const
{
    // The box must not be null; callers test it first. Without a unit airflow there is nothing to
    // divide by, so a box with flow counts as the whole, 1.0, and one without as 0.0.
    const double unit = m_pOffer ? m_pOffer->GetAirflowAt(m_nPosition) : 0.0;
    if (unit <= 0.0)
        return box->m_dPortata > 0.0 ? 1.0 : 0.0;
    return box->m_dPortata / unit;
}

namespace {
// Columns count from 1, as in the reading loop of GetWeight: column 3 is row[2]. A column the row
// doesn't have weighs 0.0 instead of reading past the end.
double Column(const std::vector<double> &row, int column)
{
    return column >= 1 && size_t(column) <= row.size() ? row[size_t(column - 1)] : 0.0;
}
} // namespace

// Picks one column for each of the two accessory groups. A 442 damper uses 10 and 7. Otherwise the
// flow share decides: 0.6 gives 11 and 8, while exactly 0.5 still belongs to the smaller size, 12
// and 9.
void CCamereMiscela::AddListedDamperAccessoryWeights(const std::vector<double> &row)
{
    const bool full = GetAccessoryValue(kOwnPlacement) == 442;
    const bool more = FlowShare(this) > 0.5;
    const int grilleCol = full ? 10 : more ? 11 : 12;
    const int fitCol = full ? 7 : more ? 8 : 9;
    if (GetAccessoryValue(kOwnJoint) == 55)
        m_arrWeights.push_back(Column(row, grilleCol));
    if (GetAccessoryValue(166) == 448)
        m_arrWeights.push_back(Column(row, grilleCol));
    if (GetAccessoryValue(kOwnGrille) == 49)
        m_arrWeights.push_back(Column(row, fitCol));
    if (GetAccessoryValue(27) == 64)
        m_arrWeights.push_back(Column(row, fitCol));
    if (GetAccessoryValue(kOwnHood) == 53)
        m_arrWeights.push_back(Column(row, fitCol));
}

// The linked damper has the same two groups under other accessory numbers, but no separate columns
// for a full-face damper.
void CCamereMiscela::AddLinkedDamperAccessoryWeights(CCamereMiscela *box, const std::vector<double> &row)
{
    if (!box)
        return;
    const bool more = FlowShare(box) > 0.5;
    for (const auto &[accessory, value] : {std::pair{39, 89}, std::pair{36, 84}})
        if (box->GetAccessoryValue(accessory) == value)
            m_arrWeights.push_back(Column(row, more ? 11 : 12));
    for (const auto &[accessory, value] : {std::pair{38, 87}, std::pair{40, 91}, std::pair{42, 96}})
        if (box->GetAccessoryValue(accessory) == value)
            m_arrWeights.push_back(Column(row, more ? 8 : 9));
}

// Rebuilds m_arrWeights from one database row and returns its sum plus the base class's weight. If
// the row can't be read the result is 0.0, without the base weight, and the list stays empty.
double CCamereMiscela::GetWeight()
{
    if (!IsCalculated() || !m_pOffer)
        return 0.0;
    m_arrWeights.clear();
    for (CCamereMiscela *box : LinkedBoxes())
        box->GetPartValue();
    CDatabaseHolders *db = ActiveDatabases();
    QVariantList values;
    if (!db || zolva::pricing::ReadFirstRow(db->m_dbMacchine, QStringLiteral("SELECT * FROM [PESI SERRANDE]  WHERE IDMACCHINA = ?"),
                                            {m_pOffer->IDMacchinaReale}, values)
                   != zolva::pricing::RowOutcome::Row)
        return 0.0;
    std::vector<double> row;
    for (int c = 1; c <= values.size(); ++c)
        row.push_back(zolva::pricing::ColumnAsDouble(values, c));

    // The damper of a type-8 object by its accessories 205 and 41.
    const auto linkedDamper = [&](CCamereMiscela *box) {
        // Kind 605 adds no damper weight, and no entry either. The own damper below differs: kind
        // 52 still pushes a 0.0.
        if (!box || box->GetAccessoryValue(kLinkedKind) == 605)
            return;
        const bool side = In(box->GetAccessoryValue(kLinkedPlacement), {94, 741});
        const bool more = FlowShare(box) > 0.5;
        m_arrWeights.push_back(Column(row, side ? (more ? 5 : 6) : (more ? 3 : 4)));
    };

    const int p26 = GetAccessoryValue(kOwnPlacement);
    if (m_nType == SECT_MIXING_BOX_1 || m_nType == SECT_MIXING_BOX_2) {
        double damper = 0.0;
        if (GetAccessoryValue(kOwnKind) != 52) {
            const bool more = FlowShare(this) > 0.5;
            // The column follows placement and size: 2 for 442, 5 or 6 on a side, 3 or 4
            // elsewhere. The first of each pair is for a flow share above one half.
            damper = p26 == 442 ? Column(row, 2) : In(p26, {62, 740}) ? Column(row, more ? 5 : 6) : Column(row, more ? 3 : 4);
        }
        m_arrWeights.push_back(damper);
        AddListedDamperAccessoryWeights(row);
        // One more entry goes with the box as a whole. A one-damper box uses 13, 14 or 15 by
        // placement, a two-damper box 16 or 17 and a three-damper box 18 or 19. The higher of each
        // last pair applies as soon as one damper is on a side.
        if (m_nType == SECT_MIXING_BOX_1)
            m_arrWeights.push_back(Column(row, In(p26, {442, 63}) ? 13 : In(p26, {62, 740}) ? 15 : 14));
    }
    if (m_nType == SECT_MIXING_BOX_2) {
        CCamereMiscela *a1 = m_pLinkedBox1.get();
        linkedDamper(a1);
        AddLinkedDamperAccessoryWeights(a1, row);
        const bool side = In(p26, {62, 740}) || (a1 && In(a1->GetAccessoryValue(kLinkedPlacement), {94, 741}));
        m_arrWeights.push_back(Column(row, side ? 17 : 16));
    } else if (m_nType == SECT_MIXING_BOX_3) {
        linkedDamper(this);
        AddLinkedDamperAccessoryWeights(this, row);
        // The first linked box of a three-damper box weighs in only when its kFirstLinkedKind is
        // 673, the same value that makes AddDwgBlocks draw the outlet.
        if (CCamereMiscela *a1 = m_pLinkedBox1.get(); a1 && a1->GetAccessoryValue(kFirstLinkedKind) == 673) {
            const bool side = In(a1->GetAccessoryValue(kLinkedPlacement), {94, 741});
            const bool more = FlowShare(a1) > 0.5;
            m_arrWeights.push_back(Column(row, side ? (more ? 5 : 6) : (more ? 3 : 4)));
        }
        CCamereMiscela *a2 = m_pLinkedBox2.get();
        linkedDamper(a2);
        AddLinkedDamperAccessoryWeights(a2, row);
        const bool side = In(GetAccessoryValue(kLinkedPlacement), {94, 741}) || (a2 && In(a2->GetAccessoryValue(kLinkedPlacement), {94, 741}));
        m_arrWeights.push_back(Column(row, side ? 19 : 18));
    }
    double total = 0.0;
    for (double w : m_arrWeights)
        total += w;
    return total + CBaseSect::GetWeight();
}

// Adds what the fittings of one linked damper take up outside the casing to the caller's struct.
// Nothing is reset, so the caller must start from a fresh Allowances.
void CCamereMiscela::AddLinkedDamperAllowances(CCamereMiscela *box, Allowances &a, double secondSide)
{
    if (!box || !m_pOffer)
        return;
    const double D = m_pOffer->m_nOpeningAccessoryDepth;
    const bool counterFrame = box->GetAccessoryValue(kLinkedKind) == 604;
    const bool grille = box->GetAccessoryValue(kLinkedGrille) == 87;
    const bool joint = box->GetAccessoryValue(kLinkedJoint) == 89, hood = box->GetAccessoryValue(kLinkedHood) == 91;
    // The fittings add up: grille 130, joint 100 and a hood on a second side of 400 give 430. The
    // matching end sum is 2.75 + 3.72 + 2.5 = 8.97.
    const double sum =
        (counterFrame ? D : 0.0) + (grille ? 130.0 : 0.0) + (joint ? 100.0 : 0.0) + (hood ? secondSide / 2 : 0.0);
    const double endSum = (counterFrame ? 2.75 : 0.0) + (grille ? 2.75 : 0.0) + (joint ? 3.72 : 0.0) + (hood ? 2.5 : 0.0);
    const bool sideZero = m_pOffer->latoispezione == 0;
    switch (box->GetAccessoryValue(kLinkedPlacement)) {
    // Which side grows depends on the unit's inspection side, so 94 and 741 swap WS and WD when
    // latoispezione is 0.
    case 94:
        (sideZero ? a.WS : a.WD) += sum;
        break;
    case 741:
        (sideZero ? a.WD : a.WS) += sum;
        break;
    case 229:
        // A box that is both first and last on its line grows at both ends and counts endSum
        // twice. A stacked three-damper box gets the LS share even when it isn't first.
        if (IsFirstOfLine() || (m_nType == SECT_MIXING_BOX_3 && m_pOffer->Verticale)) {
            a.LS += sum;
            a.end += endSum;
        }
        if (IsLastOfLine()) {
            a.LD += sum;
            a.end += endSum;
        }
        break;
    case 93:
        // On this face only the counter frame and the joint add height; grille and hood are left
        // out.
        a.H += (counterFrame ? D : 0.0) + (joint ? 100.0 : 0.0);
        break;
    default:
        break;
    }
}

void CCamereMiscela::ResetPercentages(double value)
{
    // The base class has to run first: the code below adds to, compares with or replaces what it
    // leaves in the slots.
    CBaseSect::ResetPercentages(value);
    if (!m_pOffer)
        return;
    // These names are references into m_dPercentages, so each assignment writes the section's own
    // data. Their order is the slot order and must not be changed.
    auto &LD = m_dPercentages[0], &LS = m_dPercentages[1], &WD = m_dPercentages[2], &H = m_dPercentages[3],
         &WS = m_dPercentages[4], &End = m_dPercentages[5];
    const double D = m_pOffer->m_nOpeningAccessoryDepth;
    const bool sideZero = m_pOffer->latoispezione == 0;
    const int p26 = GetAccessoryValue(kOwnPlacement);
    if (m_nType == SECT_MIXING_BOX_1 || m_nType == SECT_MIXING_BOX_2) {
        const bool counterFrame = GetAccessoryValue(kOwnKind) == 51, grille = GetAccessoryValue(kOwnGrille) == 49;
        const bool joint = GetAccessoryValue(kOwnJoint) == 55, hood = GetAccessoryValue(kOwnHood) == 53;
        const double s2 = m_infoSection.m_dHeight;
        const double sum = (counterFrame ? D : 0.0) + (grille ? 130.0 : 0.0) + (joint ? 100.0 : 0.0) + (hood ? s2 / 2 : 0.0);
        const double endSum = (counterFrame ? 2.75 : 0.0) + (grille ? 2.75 : 0.0) + (joint ? 3.72 : 0.0) + (hood ? 2.5 : 0.0);
        switch (p26) {
        case 62:
            (sideZero ? WS : WD) += sum;
            break;
        case 740:
            (sideZero ? WD : WS) += sum;
            break;
        case 63:
        case 442:
            if (IsFirstOfLine()) {
                LS += sum;
                End += endSum;
            }
            if (IsLastOfLine()) {
                LD += sum;
                End += endSum;
            }
            break;
        case 61:
            H += (counterFrame ? D : 0.0) + (joint ? 100.0 : 0.0);
            break;
        default:
            break;
        }
    }
    // At the line ends the larger of the two dampers' needs counts, while height and end sums add
    // up.
    if (m_nType == SECT_MIXING_BOX_2 && m_pLinkedBox1) {
        Allowances a;
        AddLinkedDamperAllowances(m_pLinkedBox1.get(), a, m_pLinkedBox1->m_infoSection.m_dHeight);
        LS = std::max(LS, a.LS);
        LD = std::max(LD, a.LD);
        H += a.H;
        End += a.end;
        const int q41 = m_pLinkedBox1->GetAccessoryValue(kLinkedPlacement);
        // With dampers on opposite sides each side grows by its own fittings on top of what the
        // slot holds. With WD at 10 and a.WD at 100 the sum gives 110, whereas the maximum used
        // otherwise gives 100.
        if ((p26 == 62 && q41 == 741) || (p26 == 740 && q41 == 94)) {
            WD += a.WD;
            WS += a.WS;
        } else {
            WD = std::max(WD, a.WD);
            WS = std::max(WS, a.WS);
        }
    } else if (m_nType == SECT_MIXING_BOX_3) {
        // Each damper is collected in its own struct first, because some slots take the larger
        // value and others the sum. A missing second box leaves b as constructed.
        Allowances a, b;
        AddLinkedDamperAllowances(this, a, m_infoSection.m_dHeight);
        if (m_pLinkedBox2)
            AddLinkedDamperAllowances(m_pLinkedBox2.get(), b, m_pLinkedBox2->m_infoSection.m_dHeight);
        const int p41 = GetAccessoryValue(kLinkedPlacement), q41 = m_pLinkedBox2 ? m_pLinkedBox2->GetAccessoryValue(kLinkedPlacement) : -1;
        LD = std::max(a.LD, b.LD);
        LS = std::max(a.LS, b.LS);
        WD = ((p41 == 94 && q41 == 741) || (p41 == 741 && q41 == 94)) ? a.WD + b.WD : std::max(a.WD, b.WD);
        WS = a.WS + b.WS;
        if (!m_pOffer->Verticale && ((p41 == 93 && q41 == 473) || (p41 == 473 && q41 == 93)))
            H += a.H + b.H;
        else
            H += std::max(a.H, b.H);
        End += a.end + b.end;
    }
}
