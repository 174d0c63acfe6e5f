// Where a mixing box's dampers lie in the casing module that holds it: the
// damper rectangles on their faces, the offsets the production drawing
// reads later, the damper objects and their dimension lines, and the
// three-damper box's own dimension chain.

#include "sections/mixing/CamereMiscela.h"

#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "model/SectionTypes.h"
#include "drawings/SectionDrawings.h"

#include <algorithm>

using namespace mixing_option;

namespace {

// The damper's lists always hold a value; a record read from elsewhere
// gets one rather than a fault.
double &First(std::vector<double> &list)
{
    // An empty list grows by one zero here, so even a read can change the record. The result is a
    // reference into the list: writing through it changes the stored offset, and it holds only as
    // long as the list is not resized.
    if (list.empty())
        list.push_back(0.0);
    return list.front();
}

// A horizontal dimension (kind 7) on the module's list, the twin of
// CArrayCad::AddDimension: both points at height y, from x1 to x2; code is
// the record's 16-bit code (its group).
void AddHorizontalDimension(CArrayCad &cad, double y, double x1, double x2, double value, std::int16_t code,
                            std::int16_t view, double style, const QString &layer, int number)
{
    // The record filled is the list's own template, not a fresh one, so a field not set here keeps
    // what the template last held.
    infoOggettiCad &o = cad.m_template;
    o.kind = 7;
    o.x1 = x1;
    o.x2 = x2;
    o.y1 = o.y2 = y;
    o.value1 = value;
    o.group = code;
    o.view = view;
    o.style = style;
    o.layer = layer;
    o.number = number;
    cad.push_back(o);
}

// Side-face values of accessory 41. Along the module such a damper takes its width, where the
// other placements take its height.
bool SideFace41(int v) { return v == 94 || v == 741; }

// A kind accessory set for the duration of one drawing call.
struct KindSwitch {
    // The value put back is the one the caller gives, not one read from the section. A caller that
    // must keep an unknown kind has to read it first and pass it as `after`.
    KindSwitch(CBaseSect &s, int accessory, bool active, int during, int after)
        : section(s), id(accessory), on(active), restore(after)
    {
        if (on)
            section.SetAccessoryValue(id, during);
    }
    ~KindSwitch()
    {
        // Runs at the end of the enclosing block, so the braces around each drawing call decide
        // that the dimension lines after it see the restored kind.
        if (on)
            section.SetAccessoryValue(id, restore);
    }
    CBaseSect &section;
    int id;
    bool on;
    int restore;
};

} // namespace

double CCamereMiscela::GetHalfDepthOffset() const
{
    return GetOpeningAccessoryBaseDepth() + zolva::drawings::GetHalfOpeningHeight(*this);
}

// One- and two-damper boxes are drawn the same way for each part. A three-damper box depends on
// the part: its own damper and the first linked one go on part 0, the second linked one on part 0
// or, when the module is split, on part 1. Offsets are changed in place, so later steps read what
// earlier ones left.
void CCamereMiscela::AddModuleCad(infoPannelliSezione *pModule)
{
    if (!pModule || !m_pOffer)
        return;
    infoPannelliSezione &M = *pModule;
    COffer &u = *m_pOffer;
    // Each layout pass (at its first part) places the sized dampers afresh
    // from the box's length as the casing now has it (a joint laid in after
    // the box changes it), not from what the last pass moved.
    if (M.m_nPart == 0 && m_bDampersSized)
        SizeDampers(true);
    if (m_nType == SECT_MIXING_BOX_1) {
        AddListedDamperCad(*this, M);
        return;
    }
    if (m_nType == SECT_MIXING_BOX_2) {
        AddListedDamperCad(*this, M);
        if (CCamereMiscela *b1 = m_pLinkedBox1.get()) {
            // The copied offset serves only the geometry and drawing calls inside AddBoxDamperCad,
            // which sets it to its `b`, here 0, before building the dimension lines.
            if (SideFace41(b1->GetAccessoryValue(kLinkedPlacement)) && !u.IsExecutionType3(false))
                First(b1->m_infoSection.m_arrOffsetY) = First(b1->m_infoSection.m_arrOffsetX);
            AddBoxDamperCad(*b1, M, 0.0, 0.0);
        }
        return;
    }
    if (m_nType != SECT_MIXING_BOX_3)
        return;

    CCamereMiscela *b1 = m_pLinkedBox1.get();
    CCamereMiscela *b2 = m_pLinkedBox2.get();
    const int p = M.m_nPart;
    const bool stacked = u.Verticale != 0;
    const bool exec3 = u.IsExecutionType3(false);
    const double t = u.GetPanelThickness(true);
    infoSection &D = m_infoSection;
    const int own41 = GetAccessoryValue(kLinkedPlacement);
    const double s1 = D.m_dWidth, s2 = D.m_dHeight;
    const auto upperHeight = [&] { return double(u.GetHeightAt(99)) + u.GetProfileAllowance(0.0, -1.0); };

    if (p == 0 && !stacked) {
        if (SideFace41(own41)) {
            // The true offset is saved before the list is set to 100 for drawing. AddBoxDamperCad
            // gets it as `b` and writes it back, so the record ends with its own value again.
            const double v = First(D.m_arrOffsetY);
            if (!exec3)
                First(D.m_arrOffsetY) = 100.0;
            AddBoxDamperCad(*this, M, 0.0, v);
        } else {
            AddBoxDamperCad(*this, M, 0.0, 0.0);
        }
    } else if (p == 0) {
        const double h = GetHeight();
        // Placement 93 and execution type 3 keep the stored offset; the other placements are
        // measured down from the top.
        if (own41 != 93 && !exec3) {
            double &sl0 = First(D.m_arrOffsetY);
            // With h 1000, t 50 and s2 400, a damper as wide as the inner width starts at 600; a
            // narrower one leaves the panel and 150 more above it and starts at 400.
            sl0 = u.GetInnerWidthAt(m_nPosition, 0) == s1 ? h - s2 : h - t - s2 - 150.0;
            if (b2 && b2->GetAccessoryValue(kLinkedPlacement) != 229)
                sl0 += upperHeight();
        }
        AddBoxDamperCad(*this, M, 0.0, 0.0);
    }

    // The span the first damper takes from the module's start.
    double X = SideFace41(own41) ? s1 + 300.0 : s2 + First(D.m_arrOffsetY) + 200.0;
    // Leaves the damper's near edge for the first linked box below. A side damper 600 wide gives X
    // 900 and an edge at 300; another of height 400 with offset 100 gives X 700 and also 300. It
    // must follow AddBoxDamperCad, which writes the same field.
    D.m_rcFace.x1 = SideFace41(own41) ? X - s1 : X - s2;

    if (p == 0 && b1 && b1->GetAccessoryValue(kFirstLinkedKind) != 672) {
        infoSection &E = b1->m_infoSection;
        if (stacked) {
            E.m_rcFace.y1 = double(u.GetHeightAt(-1)) + u.GetProfileAllowance(0.0, -1.0);
            // Centres the damper along the box: length 1000, t 50 and damper height 400 give (1050
            // - 400) / 2 + 50 = 375.
            const double y = (GetLength() + t - E.m_dHeight) * 0.5 + t;
            CRectD r = CRectD::FromEdges(y, E.m_dHeight, -1.0, -1.0);
            ComputeGeometry(b1, 4, r, 2, 0);
        } else {
            E.m_rcFace.x1 = 0.0;
            E.m_rcFace.y1 = 0.0;
            ComputeGeometry(b1, 1, E.m_rcFace, 1, 0);
            E.m_rcFace.y1 = First(E.m_arrOffsetY);
            // The first linked damper starts where the box's own one ends, a panel further on
            // unless that is a side damper. With 2000 already laid and the near edge at 300, a
            // side damper 600 wide gives 2900, another 400 high gives 2750.
            const double Y = SideFace41(own41) ? M.m_dLength + D.m_rcFace.x1 + s1
                                               : M.m_dLength + D.m_rcFace.x1 + s2 + t;
            // Moves the stored offset itself. Without the fresh sizing at part 0, repeated layouts
            // would add up the shift.
            First(E.m_arrOffsetX) -= t;
            b1->m_bDamperPosGiven = true;
            E.m_rcFace.x1 = Y;
            E.m_rcFace.x2 = Y + E.m_dHeight;
            b1->SetPosition(m_nPosition);
        }
    }

    if (p == 0 && !stacked) {
        // A MaxModuleLength of 0 means no length limit; the width limit still applies, and exactly
        // 2400 already splits. The return also skips the dimension rows of part 0.
        const bool split = (u.MaxModuleLength > 0 && GetLength() > u.MaxModuleLength) || u.GetWidthAt(m_nPosition) >= 2400;
        if (split)
            return; // the second linked box is placed on part 1
    }
    if (!b2)
        return;

    // On part 1 or in a stacked unit the second damper is measured from the start; otherwise it
    // comes after the span of the first.
    if (p == 1 || stacked)
        X = 0.0;
    infoSection &F = b2->m_infoSection;
    const int second41 = b2->GetAccessoryValue(kLinkedPlacement);
    // AddBoxDamperCad copies this flag into the damper record, so it has to be cleared before the
    // calls below.
    b2->m_bDamperPosGiven = false;
    if (!exec3) {
        if (!stacked) {
            if (SideFace41(second41)) {
                // Same exchange as for the box's own damper: 100 while drawing, the true offset
                // handed over as `v` and written back.
                const double v = First(F.m_arrOffsetY);
                First(F.m_arrOffsetY) = 100.0;
                AddBoxDamperCad(*b2, M, X, v);
            } else {
                // X already carries the position along the module; a stored offset would be added
                // to it again.
                First(F.m_arrOffsetY) = 0.0;
                AddBoxDamperCad(*b2, M, X, 0.0);
            }
        } else {
            const double H2 = upperHeight();
            if (second41 == 229)
                First(F.m_arrOffsetY) = u.GetInnerWidthAt(m_nPosition, 0) == F.m_dWidth ? H2 - F.m_dHeight - t
                                                                                          : H2 - t - F.m_dHeight - 150.0;
            AddBoxDamperCad(*b2, M, 0.0, 0.0);
        }
    } else {
        AddBoxDamperCad(*b2, M, X, 0.0);
    }

    // The height of the dimension row above the box.
    double T = u.GetProfileAllowance(0.0, -1.0) + GetHeight();
    // Keeps the row 50 clear of a damper on placement 93: with T at 1100 and the damper's top at
    // 1120, the row moves to 1170.
    if (own41 == 93)
        T = std::max(T, D.m_rcFace.y2 + 50.0);
    if (second41 == 93)
        T = std::max(T, F.m_rcFace.y2 + 50.0);

    if (stacked) {
        const auto either = [&](int accessory, int value) {
            return GetAccessoryValue(accessory) == value || b2->GetAccessoryValue(accessory) == value;
        };
        // Each accessory counts once even if both dampers have it. Joints on both and nothing else
        // give a depth of 100 and a chain at -300.
        double depth = either(kLinkedJoint, 89) ? 100.0 : 0.0;
        if (either(38, 87))
            depth += GetOpeningAccessoryDepth();
        if (either(kLinkedHood, 91))
            depth += GetHalfDepthOffset();
        m_dDrawStartOffset = -(depth + 200.0);
        const auto chain = [&](double y1, double y2) {
            infoOggettiCad o;
            o.kind = 6;
            o.view = 1;
            o.style = 1.0;
            o.x1 = o.x2 = m_dDrawStartOffset;
            o.y1 = y1;
            o.y2 = y2;
            M.m_arrCad.AddObject(o);
        };
        // The chain runs upwards from the second linked damper to the box's own. With f 100, a
        // height of 400, e 700 and s2 300, its links are 0-100, 100-500, 500-700 and 700-1000.
        const double f = First(F.m_arrOffsetY), e = First(D.m_arrOffsetY);
        chain(0.0, f);
        chain(f, f + F.m_dHeight);
        // An own damper on placement 93 has no offset up the face, so the chain ends at the top of
        // the second one.
        if (own41 != 93) {
            chain(f + F.m_dHeight, e);
            chain(e, e + s2);
        }
        return;
    }
    if (p == 0) {
        const bool far = (second41 == 94 && u.latoispezione == 0) || (second41 == 741 && u.latoispezione == 1);
        const int n = far ? 3 : 1;
        const double end = M.m_dLength + GetLength();
        // The closing dimension is written only if the box reaches beyond the second damper;
        // otherwise its length would be zero or negative.
        if (end > F.m_rcFace.x2)
            AddHorizontalDimension(M.m_arrCad, T, F.m_rcFace.x2, end + t, 0.0, std::int16_t(n), 1, 0.0, QString(), -1);
        AddHorizontalDimension(M.m_arrCad, T, M.m_dLength + X + t - 200.0, M.m_dLength + X + t, 200.0, 0, 1, 0.0,
                                          QString(), -1);
    } else if (p == 1) {
        const double x = t + First(D.m_arrOffsetY);
        const double w = M.m_dLength - First(D.m_arrOffsetY) - s2;
        AddHorizontalDimension(M.m_arrCad, T, x - w, x, w, 0, 1, 0.0, QString(), -1);
    }
}

// Handles accessory 26 in three pairs: 63 and 442, 62 and 740, 61 and 443. Another value draws
// nothing. In each pair the face rectangle is set before the damper is drawn, then changed for the
// dimension lines, so the order of the steps matters.
void CCamereMiscela::AddListedDamperCad(CCamereMiscela &box, infoPannelliSezione &M)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    infoSection &D = box.m_infoSection;
    D.m_bPosGiven = box.m_bDamperPosGiven ? 1 : 0;
    const double t = u.GetPanelThickness(true);
    const double depth = u.m_nOpeningAccessoryDepth;
    const bool stacked = u.Verticale != 0;
    const bool last = m_nPosition == u.GetSectionCount();
    const bool kind1 = D.m_bKind1 != 0;
    const double s2 = D.m_dHeight;
    double &fl0 = First(D.m_arrOffsetX);
    double &sl0 = First(D.m_arrOffsetY);
    CRectD &c = D.m_rcFace;
    const int placement = box.GetAccessoryValue(kOwnPlacement);

    if (placement == 63 || placement == 442) {
        c.x1 = 0.0;
        c.y1 = sl0;
        fl0 -= t;
        if (stacked && m_nPosition == 1)
            c.x2 = -depth;
        // The far end of the unit: with t 50, 2000 laid before and a length of 1000 this is 3100,
        // or 3150 when PosRipresa is -1.
        if (last)
            c.x2 = 2 * t + M.m_dLength + GetLength() + (u.PosRipresa == -1 ? t : 0.0);
        if (IsFirstOfLine() || IsLastOfLine()) {
            m_dDrawEndOffset = 0.0;
            if (last && box.GetAccessoryValue(kOwnKind) != 52)
                m_dDrawEndOffset += depth;
        }
        // The last section's damper is drawn at the far end, the others at 0. This must be taken
        // before x1 and x2 are reused for the damper's edges.
        const float x = float(last ? c.x2 : c.x1);
        {
            KindSwitch k(box, 21, kind1, 52, 444);
            zolva::drawings::AddDamperCad(*this, M, box, x, 0, -1);
        }
        if (!last)
            c.x1 += sl0;
        c.x2 = c.x1 + s2;
        const bool joint = box.GetAccessoryValue(kOwnJoint) == 55;
        CRectD R = CRectD::FromEdges(0.0, c.x2, c.y1, c.y2);
        // A joint moves the start of the dimension 100 outwards: to -100 for the first section,
        // and for the last, with 2000 laid and t 50, to 2150.
        if (joint) {
            if (m_nPosition == 1)
                R.x1 -= 100.0;
            if (last)
                R.x1 = M.m_dLength + t + 100.0 + R.x1;
        }
        ComputeGeometry(&box, 1, R, 1, 0);
        c.x1 = x;
        zolva::drawings::BuildDimensionLines(*this, 1, CRectD::FromEdges(R.x1, c.x2, sl0, sl0 + s2), 1, &box, false, M);
        R = CRectD::FromEdges(0.0, c.x2, c.y1, c.y2);
        ComputeGeometry(&box, 4, R, 1, 0);
        if (joint)
            R.x1 = m_nPosition == 1 ? -100.0 : 100.0;
        zolva::drawings::BuildDimensionLines(*this, 1, R, 4, &box, false, M);
    } else if (placement == 62 || placement == 740) {
        const bool other = placement == 740;
        // Geometry works on a copy; the edges are then counted down from the top. Height 1000,
        // offset 100, t 50 and s2 400 give 850 and 450.
        CRectD g = c;
        ComputeGeometry(&box, 1, g, 3, 0);
        c.y2 = GetHeight() - sl0 - t;
        c.y1 = c.y2 - s2;
        {
            KindSwitch k(box, 21, kind1, 52, 444);
            zolva::drawings::AddDamperModulesCad(*this, M, box, M.m_dLength);
        }
        CRectD R = c;
        R.x1 = sl0 + M.m_dLength - t;
        // One chain in the end view: the view given does not change it, and
        // a second call wrote it again on the first.
        zolva::drawings::BuildDimensionLines(*this, 3, R, 1, &box, other, M);
    } else if (placement == 61 || placement == 443) {
        fl0 -= t;
        c.y1 = 0.0;
        double y = -1.0;
        const bool bottom = placement == 443;
        if (bottom) {
            c.y1 = t;
            y = t;
        }
        float x = float(M.m_dLength + t + sl0);
        if (u.IsExecutionType3(false))
            x = float(x - t);
        {
            // The bottom face's damper is drawn as the kind-1 one whatever its kind.
            const int before = box.GetAccessoryValue(kOwnKind);
            // The bottom face forces kind 52 on a damper of any kind, so the kind read before is
            // put back; the top face only switches kind-1 dampers and leaves 444.
            KindSwitch k(box, 21, bottom || kind1, 52, bottom ? before : 444);
            zolva::drawings::AddDamperFrameCad(*this, M, box, x, false, y, 4, true);
        }
        CRectD R = CRectD::FromEdges(c.x1, c.x2, c.y1, c.x1);
        ComputeGeometry(&box, 1, R, 2, 0);
        R.x1 = x;
        zolva::drawings::BuildDimensionLines(*this, 2, R, 1, &box, false, M);
        // A throwaway rectangle, so that R still holds the edges of the first chain for the next
        // call.
        CRectD none = CRectD::FromEdges(-1.0, -1.0, -1.0, -1.0);
        ComputeGeometry(&box, 4, none, 2, 0);
        zolva::drawings::BuildDimensionLines(*this, 2, R, 4, &box, false, M);
    }
}

// This object supplies height and position, B the damper. Placement 229 ignores `a`; 93 and 473
// ignore `b`.
void CCamereMiscela::AddBoxDamperCad(CCamereMiscela &B, infoPannelliSezione &M, double a, double b)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    // A linked box is not in the unit's list, so it takes the listed box's position before the
    // neighbour lookup below uses it.
    if (&B != this)
        B.SetPosition(m_nPosition);
    infoSection &D = B.m_infoSection;
    D.m_bPosGiven = B.m_bDamperPosGiven ? 1 : 0;
    const double t = u.GetPanelThickness(true);
    const double height = GetHeight();
    const bool exec3 = u.IsExecutionType3(false);
    const bool kind1 = D.m_bKind1 != 0;
    const double s2 = D.m_dHeight;
    double &fl0 = First(D.m_arrOffsetX);
    double &sl0 = First(D.m_arrOffsetY);
    CRectD &c = D.m_rcFace;
    const int pos = B.GetPosition();
    const int placement = B.GetAccessoryValue(kLinkedPlacement);
    // For a damper on placement 93 or 473, a previous section without length is passed over and
    // the one before it is tested for a joint.
    const auto jointBefore = [&](bool faceDamper) {
        CBaseSect *prev = u.GetPrevSectionOnLine(pos, 1);
        if (faceDamper && prev && prev->GetLength() <= 0)
            prev = u.GetPrevSectionOnLine(pos, 2);
        return prev && prev->m_nType == SECT_JOINT;
    };
    const auto near = [&](bool faceDamper) { return jointBefore(faceDamper) || M.m_nPart == 1 || pos == 1; };

    if (SideFace41(placement)) {
        D.m_nLayout = 2;
        CRectD g = c;
        ComputeGeometry(&B, 1, g, 3, 0);
        c.y2 = height - b;
        c.y1 = c.y2 - s2 - t;
        // After a joint or at the first position x counts from the module's start: with t 50, a
        // 900 and 2000 laid, 950 instead of 2950.
        const double x = (jointBefore(false) || pos == 1) ? t + a : M.m_dLength + t + a;
        {
            KindSwitch k(B, 205, kind1, 605, 606);
            zolva::drawings::AddDamperModulesCad(*this, M, B, x);
        }
        // Set only after drawing, which may need the temporary offset, and before the dimension
        // lines, which need the true one.
        sl0 = b;
        zolva::drawings::BuildDimensionLines(*this, 3, c, 1, &B, placement == 741, M);
    } else if (placement == 229) {
        c.x1 = 0.0;
        c.y1 = sl0 + b;
        fl0 -= t;
        {
            KindSwitch k(B, 205, kind1, 605, 606);
            zolva::drawings::AddDamperCad(*this, M, B, 0.0, 0, -1);
        }
        c.x1 += sl0;
        c.x2 = c.x1 + s2;
        CRectD R = CRectD::FromEdges(0.0, c.x2, c.y1, c.y2);
        if (!u.Verticale)
            zolva::drawings::BuildDimensionLines(*this, 1, R, 1, &B, false, M);
        ComputeGeometry(&B, 4, R, 1, 0);
        zolva::drawings::BuildDimensionLines(*this, 1, R, 4, &B, false, M);
    } else if (placement == 93) {
        fl0 -= t;
        c.y1 = 0.0;
        double x = t + M.m_dLength + sl0 + a;
        if (exec3)
            x -= t;
        // With 2000 laid, t 50, offset 100 and no shift, x is 2150, and 150 when measured from the
        // module's start.
        const double xs = near(true) ? x - M.m_dLength : x;
        {
            KindSwitch k(B, 205, kind1, 605, 606);
            zolva::drawings::AddDamperFrameCad(*this, M, B, xs, false, -1.0, 4, true);
        }
        CRectD R = CRectD::FromEdges(xs, xs + s2, c.y1, c.x1);
        // This dimension replaces the usual chain and lies 50 above the damper, the height to
        // which AddModuleCad raises its own row.
        if (!u.Verticale && m_nType == SECT_MIXING_BOX_3 && &B == m_pLinkedBox2.get()) {
            infoOggettiCad o;
            o.kind = 7;
            o.view = 1;
            o.style = 4.0;
            o.x1 = R.x1;
            o.x2 = R.x1 + s2;
            o.y1 = o.y2 = c.y2 + 50.0;
            M.m_arrCad.AddObject(o);
        } else {
            zolva::drawings::BuildDimensionLines(*this, 2, R, 1, &B, false, M);
        }
        ComputeGeometry(&B, 4, R, 2, 0);
        zolva::drawings::BuildDimensionLines(*this, 2, R, 4, &B, false, M);
    } else if (placement == 473) {
        fl0 -= t;
        c.y1 = 0.0;
        const double f = m_nFrameMeasure * 0.5;
        const double x = t + M.m_dLength + sl0 + a - f;
        {
            // The bottom face's damper is drawn as the kind-1 one whatever its kind.
            const int before = B.GetAccessoryValue(kLinkedKind);
            KindSwitch k(B, 205, true, 605, before);
            // With the frame measure at 80, f is 40: 2000 laid, t 50 and offset 100 give x 2110,
            // and near the start 2110 - 2000 + 40 = 150.
            zolva::drawings::AddDamperFrameCad(*this, M, B, near(true) ? x - M.m_dLength + 40.0 : x, false, t, 5, true);
        }
        CRectD R = CRectD::FromEdges(a + f, a + f + s2, c.y1, c.x1);
        zolva::drawings::BuildDimensionLines(*this, 2, R, 1, &B, false, M);
        ComputeGeometry(&B, 5, R, 2, 0);
        zolva::drawings::BuildDimensionLines(*this, 2, R, 5, &B, false, M);
    }
}
