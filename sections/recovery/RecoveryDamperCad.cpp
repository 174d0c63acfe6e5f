// The end dampers of a heat recovery in the production drawing: placed on
// the faces of the casing module that holds the section, with their frames,
// outlines and dimension records.

#include "sections/recovery/RecuperatoreSect.h"

#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "platform/Helpers.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "drawings/SectionDrawings.h"

#include <cmath>

using namespace recovery_option;

namespace {

// Gives access to the first offset for reading or writing. An empty list gains a 0.0 entry, so
// even a read can change the damper's record. The reference points into the vector and is valid
// only until the list grows.
double &First(std::vector<double> &list)
{
    if (list.empty())
        list.push_back(0.0);
    return list.front();
}

// One dimension record of the module: kind 7 runs a..b at height c = d,
// kind 6 runs c..d at position a = b.
void Record(infoPannelliSezione &module, int kind, double a, double b, double c, double d, double fifth)
{
    infoOggettiCad o;
    o.view = 1;
    o.kind = kind;
    o.x1 = a;
    o.x2 = b;
    o.y1 = c;
    o.y2 = d;
    o.style = fifth;
    module.m_arrCad.AddObject(o);
}

bool Joint(const CBaseSect &d) { return d.GetAccessoryValue(92) == 244; }
bool Louvre(const CBaseSect &d) { return d.GetAccessoryValue(91) == 242; }

} // namespace

// Draws the two end dampers, never the middle one, and leaves at once for a null module, a missing
// offer or a module with m_nPart above zero. A unit with Verticale set is drawn and finished in
// the first branch. The second is for a plate section alone, and the cast to CRecupStaticoSect
// there depends on the early return for other types.
void CRecuperatoreSect::AddModuleCad(infoPannelliSezione *pModule)
{
    if (!pModule || !m_pOffer || pModule->m_nPart > 0)
        return;
    infoPannelliSezione &module = *pModule;
    COffer &u = *m_pOffer;
    const bool plate = m_nType == SECT_PLATE_RECOVERY;
    if (!u.Verticale && !plate)
        return;
    // A and B are roles, not fixed dampers: in a plate section A is damper 0 and B damper 2, in
    // the other recovery the reverse. Everything below speaks of A and B only.
    CSerrandeSect &A = plate ? Damper(0) : Damper(2);
    CSerrandeSect &B = plate ? Damper(2) : Damper(0);
    // Accessory 226 holds the placement: 680 puts the damper on the top face, 681 on an end face.
    const int posA = A.GetAccessoryValue(226), posB = B.GetAccessoryValue(226);
    const int height = GetHeight();
    const int length = GetLength();
    // A section higher than one piece may be and shorter than 2400 takes 0 as its reference end
    // instead of the module's length. The same flag moves the positions of both dampers further
    // down.
    const bool tallShort = height > u.GetOnePieceHeightLimit() && length < 2400;
    const double X0 = tallShort ? 0.0 : module.m_dLength;
    const double side = u.GetSidePanelThicknessValue();
    const double panel = u.GetPanelThickness(true);
    const double external = u.m_nFaceDamperDepth;
    const double sectionHeight = m_nComputedHeight;
    const bool exec3 = u.IsExecutionType3(false);
    const double innerHeight = u.GetInnerHeightAt(99);
    // An inside damper is drawn as its opening only.
    const auto asOpening = [](CBaseSect &d, auto &&call) {
        // The execution is changed on the damper itself just for the drawing call and put back
        // straight after, because other code reads the same accessory. Other executions are drawn
        // as they stand.
        const bool inside = d.GetAccessoryValue(kDamperExecution) == kDamperInside;
        if (inside)
            d.SetAccessoryValue(kDamperExecution, kDamperOpeningOnly);
        call();
        if (inside)
            d.SetAccessoryValue(kDamperExecution, kDamperInside);
    };
    // Depth to keep free in front of the dampers given. A joint and a louvre count once each,
    // however many dampers have them: two joints and one louvre make the joint figure plus one
    // opening accessory depth.
    const auto depthOf = [&](std::initializer_list<const CBaseSect *> dampers, double joint, double bare) {
        bool j = false, l = false;
        for (const CBaseSect *d : dampers) {
            j = j || Joint(*d);
            l = l || Louvre(*d);
        }
        return (j ? joint : bare) + (l ? GetOpeningAccessoryDepth() : 0.0);
    };
    // Execution type 3 keeps the stored offset. Otherwise it is rewritten in the damper's record:
    // with a 50 panel it becomes 50 when the damper's width equals the inner height exactly, and
    // 150 when it does not.
    const auto topFaceOffset = [&](CBaseSect &d) {
        double &offset = First(d.m_infoSection.m_arrOffsetY);
        if (!exec3)
            offset = (d.m_infoSection.m_dWidth == innerHeight ? 0.0 : 100.0) + panel;
        return offset;
    };
    // Draws a top-face damper that begins at start and extends by its own height along the unit.
    // Its X offset and position are set in the record first, since the drawing call is handed the
    // damper itself.
    const auto topDamper = [&](CBaseSect &d, double start) {
        First(d.m_infoSection.m_arrOffsetX) -= panel;
        d.SetPosition(m_nPosition);
        asOpening(d, [&] { zolva::drawings::AddDamperFrameCad(*this, module, d, start, false, GetHeight(), 4, true); });
        const double H = d.m_infoSection.m_dHeight;
        Record(module, 7, start, start + H, sectionHeight + 100, sectionHeight + 100, 4);
        CRectD r = CRectD::FromEdges(start, start + H, -1, -1);
        ComputeGeometry(&d, 4, r, 2, 0);
        zolva::drawings::BuildDimensionLines(*this, 2, r, 4, &d, false, module);
    };
    const auto endGeometry = [&](CBaseSect &d, double lower, double at) {
        CRectD r{-1, -1, -1, -1};
        ComputeGeometry(&d, 1, r, 1, 0);
        // The face edges are written after ComputeGeometry so that the caller's lower edge and the
        // damper's height are the values that stand when the damper is drawn.
        d.m_infoSection.m_rcFace.y1 = lower;
        d.m_infoSection.m_rcFace.y2 = lower + d.m_infoSection.m_dHeight;
        First(d.m_infoSection.m_arrOffsetX) -= side;
        d.SetPosition(m_nPosition);
        asOpening(d, [&] { zolva::drawings::AddDamperCad(*this, module, d, at, 0, -1); });
        return r;
    };
    const auto dimensions = [&](CBaseSect &d, CRectD r) {
        ComputeGeometry(&d, 4, r, 1, 0);
        zolva::drawings::BuildDimensionLines(*this, 1, r, 4, &d, false, module);
    };

    if (u.Verticale) {
        // One depth is taken from both dampers, so that all the height records of this end share
        // one line. With X0 at 3000, an external depth of 150 and neither joint nor louvre, the
        // line is at 2750.
        const double D = depthOf({&A, &B}, 200.0, 100.0);
        const double at = X0 - external - D;
        double lowerA = 0.0;
        if (posA == 680) {
            const double offset = topFaceOffset(A);
            topDamper(A, offset);
            Record(module, 7, X0, offset, sectionHeight + 100, sectionHeight + 100, 4);
        } else {
            const double offsetA = First(A.m_infoSection.m_arrOffsetY);
            // A's opening is measured from the unit's height at 99 plus the profile allowance,
            // whereas B's, further down, starts from its own offset alone.
            lowerA = u.GetHeightAt(99) + u.GetUnitProfileAllowance() + offsetA;
            const CRectD r = endGeometry(A, lowerA, X0);
            Record(module, 6, at, at, lowerA, lowerA + A.m_infoSection.m_dHeight, 1);
            dimensions(A, r);
        }
        const double lowerB = First(B.m_infoSection.m_arrOffsetY);
        const double upperB = lowerB + B.m_infoSection.m_dHeight;
        const CRectD r = endGeometry(B, lowerB, X0);
        Record(module, 6, at, at, lowerB, upperB, 1);
        Record(module, 6, at, at, 0.0, lowerB, 1);
        // B gets dimension lines of its own only when it is wider than A; with equal widths those
        // of A serve for both.
        if (B.m_infoSection.m_dWidth > A.m_infoSection.m_dWidth)
            dimensions(B, r);
        // Closes the chain of heights. With B from 100 to 600 and A's lower edge at 1100, the
        // records run 100 to 600, 0 to 100 and 600 to 1100. When A is not on the end face the last
        // one runs up to the section's height.
        Record(module, 6, at, at, upperB, posA == 681 ? lowerA : sectionHeight, 1);
        return;
    }

    // A plate section of a unit with its levels side by side.
    auto &self = static_cast<CRecupStaticoSect &>(*this);
    // W is the base from which a top-face B starts, and A's placement decides it, so A has to be
    // handled before B.
    double W = 0.0;
    // -1 means "not on the top face"; the records at the end rely on it to know which dampers to
    // link.
    double startA = -1.0, startB = -1.0;
    if (posA == 680) {
        const double offset = topFaceOffset(A);
        // Leaves room for B at the far end: a length of 2000, a panel of 50 and a B height of 600
        // give 1150.
        W = GetLength() + panel - 300 - B.m_infoSection.m_dHeight;
        topDamper(A, offset);
        startA = offset;
    } else {
        const SRecuResult &r = self.m_risultato;
        // Half the exchanger's diagonal plus 150, rounded to whole tens: a diagonal of 1005 gives
        // 652.5, which becomes 650.
        W = self.UsesPlateDiagonal() ? RoundValue((r.diagonale * 0.5 + 150) / 10, 0) * 10
                                     : RoundValue((r.altezza * 1.414 * 0.5 + 150) / 10, 0) * 10;
        const double offsetA = First(A.m_infoSection.m_arrOffsetY);
        const double H = A.m_infoSection.m_dHeight;
        // Here the offset is counted down from the top: a section height of 1500, an offset of 100
        // and a damper height of 400 put the opening between 1000 and 1400.
        const double upper = sectionHeight - offsetA, lower = upper - H;
        CRectD rect{-1, -1, -1, -1};
        ComputeGeometry(&A, 1, rect, 1, 0);
        A.m_infoSection.m_rcFace.y1 = lower;
        A.m_infoSection.m_rcFace.y2 = upper;
        First(A.m_infoSection.m_arrOffsetX) -= side;
        A.SetPosition(m_nPosition);
        asOpening(A, [&] { zolva::drawings::AddDamperCad(*this, module, A, X0, 0, -1); });
        const double D = depthOf({&A}, 200.0, 100.0);
        double P = tallShort ? -(D + external) : module.m_dLength - D;
        if (A.GetAccessoryValue(kDamperExecution) == kDamperOutside)
            P -= external;
        Record(module, 6, P, P, lower, upper, 1);
        Record(module, 6, P, P, upper, sectionHeight, 1);
        dimensions(A, rect);
    }
    if (posB == 680) {
        double &offset = First(B.m_infoSection.m_arrOffsetY);
        // The offset is a reference, so the chosen value is also stored in B's record. Execution
        // type 3 leaves the one already there.
        if (!exec3)
            offset = A.m_infoSection.m_dWidth == innerHeight || u.GetInnerWidthAt(99, 0) > 2350 ? 150.0 : 200.0;
        const double S = W + offset;
        topDamper(B, S);
        startB = S;
    } else {
        B.m_bFarEnd = true;
        // B's end face lies beyond the whole section, so the position adds the section's length to
        // the module's. With the reference end at 0 the module's length is taken off again.
        double E = GetLength() + module.m_dLength + external - side;
        if (tallShort)
            E -= module.m_dLength;
        const double lower = u.GetOuterHeightAt(99) + First(B.m_infoSection.m_arrOffsetY);
        const double upper = lower + B.m_infoSection.m_dHeight;
        const CRectD r = endGeometry(B, lower, E);
        const double D2 = (Joint(B) ? 100.0 : 0.0) + (Louvre(B) ? GetOpeningAccessoryDepth() : 0.0);
        const bool last = m_nPosition == u.GetSectionCount();
        // On the unit's last section the heights are recorded at the face itself; elsewhere they
        // move out by the joint and louvre depths plus 100.
        const double at = last ? E : E + D2 + 100;
        Record(module, 6, at, at, lower, upper, 2);
        Record(module, 6, at, at, upper, sectionHeight, 2);
        dimensions(B, r);
    }
    const double top = sectionHeight + 100;
    // Links the top-face openings: from the reference end to the first one and, when both are
    // there, from A's far edge to B's start. With both dampers on end faces nothing is recorded.
    if (startA >= 0 && startB >= 0) {
        Record(module, 7, X0, startA, top, top, 4);
        Record(module, 7, startA + A.m_infoSection.m_dHeight, startB, top, top, 4);
    } else if (startA >= 0) {
        Record(module, 7, X0, startA, top, top, 4);
    } else if (startB >= 0) {
        Record(module, 7, X0, startB, top, top, 4);
    }
}
