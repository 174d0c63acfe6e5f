// The mixing box in the unit layout drawing: which block file stands for
// it, where its block ends, the damper, outlet and panel blocks on the parts
// of its block rectangle, and the damper dimension objects of a stacked
// three-damper box.

#include "sections/mixing/CamereMiscela.h"

#include "db/CachedTables.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "drawings/SectionDrawings.h"

#include <cmath>
#include <tuple>

using namespace mixing_option;

namespace {

// Returns a reference, so callers can assign the first offset as well as read it. An empty list
// first gains a 0.0 entry, which means that even a plain read may lengthen the list. The reference
// lasts only until the vector next grows.
double &First(std::vector<double> &list)
{
    if (list.empty())
        list.push_back(0.0);
    return list.front();
}

// A null section matches no value, so linked boxes can be tested here without checking that they
// exist.
bool Kind(const CBaseSect *s, int accessory, int value) { return s && s->GetAccessoryValue(accessory) == value; }

// A damper on the box's top or bottom face: the brand's row places its
// block from the box's block rectangle in the front view; the front and
// side dampers and the plan keep the places they are given.
void DrawTopOrBottom(CCamereMiscela &box, const CRectD &block, const CRectD &Q, CCamereMiscela *damper, int view,
                     int mode, bool a, bool b)
{
    zolva::drawings::DrawTopOpening(box, Q, nullptr, damper, true, view, mode, a, b, view == 1 ? &block : nullptr);
}

} // namespace

QString CCamereMiscela::GetBlockFileName(int view)
{
    QString name = ISectionDrawing::GetBlockFileName(view);
    if (!m_pOffer)
        return name;
    const COffer &u = *m_pOffer;
    // This case returns at once and so never gets the FL ending below. With kOwnKind 444 and view
    // 2 the name grows to apreSPAZIOsmPT.dwg; with another kind and view 1 it is apresm.dwg.
    if (m_nType == SECT_MIXING_BOX_1 && m_nPosition == 1 && u.Verticale) {
        name = GetAccessoryValue(kOwnKind) == 444 ? QStringLiteral("apreSPAZIOsm") : QStringLiteral("apresm");
        if (view == 2)
            name += QStringLiteral("PT");
        return name + QStringLiteral(".dwg");
    }
    // Four characters, the length of ".dwg", are cut before the new ending goes on: "abc.dwg"
    // becomes "abcFL.dwg". The endsWith test comes first because a name without that extension
    // would lose part of its stem.
    if (m_nType == SECT_MIXING_BOX_3 && view == 1 && m_pOffer->IsExecutionType3(false) &&
        name.endsWith(QLatin1String(".dwg")))
        name = name.left(name.size() - 4) + QStringLiteral("FL.dwg");
    return name;
}

double CCamereMiscela::InsertLayoutBlock(double left, double right, double top, double base, bool oriented)
{
    // The base class must place the block first, since the correction below works on the
    // m_rcDrawing it leaves. The returned room is the base class's figure and doesn't include the
    // 2.5 taken off.
    const double room = ISectionDrawing::InsertLayoutBlock(left, right, top, base, oriented);
    if (!m_pOffer)
        return room;
    const COffer &u = *m_pOffer;
    // Only a stacked unit's sections up to and including PosRipresa get the correction.
    if (!u.Verticale || m_nPosition > u.PosRipresa)
        return room;
    const auto front = [](int v) { return v == 63 || v == 442; };
    bool opening = false;
    if (m_nType == SECT_MIXING_BOX_1 || m_nType == SECT_MIXING_BOX_2)
        opening = front(GetAccessoryValue(kOwnPlacement)) || (m_nType == SECT_MIXING_BOX_2 && Kind(m_pLinkedBox1.get(), 41, 229));
    else if (m_nType == SECT_MIXING_BOX_3)
        opening = front(GetAccessoryValue(kLinkedPlacement)) || Kind(m_pLinkedBox2.get(), 41, 229);
    if (opening)
        m_rcDrawing.x2 -= 2.5; // the end panel's joint overlaps the block
    return room;
}

// Draws in a fixed order: the last damper on the linked box, a three-damper box's own damper, the
// outlet, then the own damper of the smaller boxes. Each step narrows or restores the working
// rectangle Q, so moving a step changes where later blocks land. The return value is 0.0 in every
// case.
double CCamereMiscela::AddDwgBlocks(int v, bool insert)
{
    if (!insert || !m_pOffer)
        return 0.0;
    COffer &u = *m_pOffer;
    const bool stacked = u.Verticale != 0;
    const bool three = m_nType == SECT_MIXING_BOX_3;
    // A three-damper box's second damper stands by the box's two parts,
    // which follow the sections after it: placed from them as they are now
    // (a joint laid in since the sizing shortens them).
    if (three && m_bDampersSized)
        SizeDampers(true);
    // 1.
    const int A = three ? GetAccessoryValue(kLinkedPlacement) : GetAccessoryValue(kOwnPlacement);
    // D is the box that carries the last damper and may be null when the linked box is absent;
    // step 3 is then skipped. For a one-damper box Lv stays 0, so the switch below draws nothing
    // and its damper waits for step 7.
    CCamereMiscela *D = m_nType == SECT_MIXING_BOX_2 ? m_pLinkedBox1.get() : three ? m_pLinkedBox2.get() : this;
    const int Lv = (m_nType == SECT_MIXING_BOX_2 || three) && D ? D->GetAccessoryValue(kLinkedPlacement) : 0;
    // 2. The block's rectangle: left, right in x; bottom, top in y.
    CRectD Q0;
    if (v == 1) {
        Q0 = m_rcDrawing;
        // The bottom edge rises by 3.0 in the front view, except on the upper level and for the
        // first section of a stacked unit. AddSideDamperCad adds the same 3.0 to m_rcDrawing.y1,
        // so the two must change together.
        if (!IsUpperLevel() && !(m_nPosition == 1 && stacked))
            Q0.y1 += 3.0;
    } else {
        Q0.x1 = m_dPlanStartX;
        Q0.x2 = m_dPlanEndX;
        Q0.y1 = m_dPlanBaseY;
        Q0.y2 = m_dPlanTopY;
    }
    CRectD Q = Q0;
    const double midY = (Q0.y1 + Q0.y2) * 0.5, midX = (Q0.x1 + Q0.x2) * 0.5;
    // 3. The last damper, on the linked box.
    if (D) {
        // Stacked, the linked box's damper takes the lower half and the box's own damper the upper
        // one. With y1 = 0 and y2 = 40 the halves are 0 to 20 here and 20 to 40 in the next step.
        if (three && stacked && v == 1)
            Q.y2 = midY;
        if ((m_nType == SECT_MIXING_BOX_1 || three) && !stacked)
            Q.x1 = -1.0; // placed against the block's right end
        const bool a = Kind(D, 205, 606), b = Kind(D, 205, 605);
        switch (Lv) {
        case 93:
            if (!stacked)
                DrawTopOrBottom(*this, Q0, Q, D, v, 2, a, b);
            else
                zolva::drawings::DrawFrontOpening(*this, Q, nullptr, D, true, v, 0, a, b);
            break;
        case 94:
        case 741:
            // Overwrites the stored offset, not a local copy: 100, or 250 when accessory 205 is
            // 606. It has to be set before DrawSideOpening is called with the same box, and the
            // value stays in the section data afterwards.
            First(D->m_infoSection.m_arrOffsetX) = 100.0 + (a ? 150.0 : 0.0);
            zolva::drawings::DrawSideOpening(*this, Q, D, v, a, 0, b);
            break;
        case 229:
            D->m_infoSection.m_bFanUpstream = 0;
            zolva::drawings::DrawFrontOpening(*this, Q, nullptr, D, true, v, 0, a, b);
            break;
        case 473: DrawTopOrBottom(*this, Q0, Q, D, v, 5, a, b); break;
        default: break;
        }
    }
    // 4-5. The first damper of a three-damper box, on the box itself.
    Q = Q0;
    if (three) {
        // Side by side, the first damper keeps the left half in both views. Stacked, only the
        // front view is divided, because in the plan the two levels lie over each other.
        if (!stacked)
            Q.x2 = midX;
        else if (v == 1)
            Q.y1 = midY;
        const bool a = Kind(this, 205, 606), b = Kind(this, 205, 605);
        switch (A) {
        case 93: DrawTopOrBottom(*this, Q0, Q, this, v, 2, a, b); break;
        case 473: DrawTopOrBottom(*this, Q0, Q, this, v, 5, a, b); break;
        case 94:
        case 741:
            First(m_infoSection.m_arrOffsetX) = 100.0 + (a ? 150.0 : 0.0);
            zolva::drawings::DrawSideOpening(*this, Q, this, v, a, stacked, b);
            break;
        case 229:
            m_infoSection.m_bFanUpstream = 0;
            zolva::drawings::DrawFrontOpening(*this, Q, nullptr, this, true, v, 0, a, b);
            break;
        default: break;
        }
    }
    // 6. The outlet of the first linked box.
    CCamereMiscela *b1 = m_pLinkedBox1.get();
    if (three && b1 && b1->GetAccessoryValue(kFirstLinkedKind) == 673) {
        // The dimension calls below need altered edges in m_rcDrawing and the plan fields, so both
        // are kept here and put back at the end of the step. An early exit added in between would
        // leave the box with the wrong size.
        const CRectD keepFront = m_rcDrawing;
        const auto keepPlan = std::make_tuple(m_dPlanStartX, m_dPlanEndX, m_dPlanBaseY, m_dPlanTopY);
        const CRectD keepQ = Q;
        CRectD r = m_rcDrawing;
        QString name = stacked ? QStringLiteral("salverticale") : QStringLiteral("salorizzontale");
        if (stacked)
            r.y1 = (r.y1 + r.y2) * 0.5;
        if (v == 2) {
            name += QStringLiteral("PT");
            // Both plan edges move down by the same amount, so the outlet's depth is unchanged and
            // only its place shifts.
            const double cut = stacked ? 1.5 : 0.5;
            r.y1 = m_dPlanBaseY - cut;
            r.y2 = m_dPlanTopY - cut;
        }
        name += QStringLiteral(".dwg");
        double sx = 1.0, sy = 1.0;
        LookupSectionRow(r, v, b1, sx, sy, 4, false, false, nullptr);
        zolva::drawings::InsertDwgBlock(*this, name, r.x1, r.y1, std::fabs(r.x2 - r.x1), std::fabs(r.y2 - r.y1), true,
                                        u.m_bRightToLeft != 0, true, 1, sx, sy, false);
        if (GetAccessoryValue(kFirstLinkedKind) != 672) {
            if (stacked) {
                if (v == 1) {
                    // A temporary edge for the dimension call only: the front view lowers the top
                    // by 50, the plan pulls the right end in by 10.
                    m_rcDrawing.y2 -= 50.0;
                    r.x1 += 0.5;
                } else {
                    m_dPlanEndX -= 10.0;
                }
                AddTopDamperCad(r.x1, r.x2, r.y1, r.y2, v, sx, std::fabs(sy), b1, true);
            } else {
                // A reference into the linked box, lent the outlet's rectangle for one call. The
                // copy in keepFace must go back afterwards, or the damper's real face would be
                // lost to later readers such as GetOpeningRect.
                CRectD &face = b1->m_infoSection.m_rcFace;
                const CRectD keepFace = face;
                face.x1 = r.x1;
                face.x2 = r.x2;
                face.y1 = r.y1;
                face.y2 = r.y1 + sy;
                AddFrontDamperCad(r.x1, r.x2, r.y1, v, b1, true);
                face = keepFace;
            }
        }
        m_rcDrawing = keepFront;
        std::tie(m_dPlanStartX, m_dPlanEndX, m_dPlanBaseY, m_dPlanTopY) = keepPlan;
        Q = keepQ;
    }
    // 7. The first damper of a one- or two-damper box.
    const int acc21 = GetAccessoryValue(kOwnKind);
    const bool a = acc21 == 444, b = acc21 == 52;
    const int marker = u.m_nLineEndIndex;
    // True for sections beyond the line-end marker; -1 means no marker is set. Positions count
    // from 1 and the marker is compared with position - 1: with marker 3, position 4 gives 3 > 3
    // and is not after it, position 5 is.
    const bool afterMarker = !u.m_bLineEndAtPlenum && marker != -1 && m_nPosition - 1 > marker;
    if ((A == 63 || A == 442) && !afterMarker) {
        if (IsLastOfLine())
            m_infoSection.m_bFanUpstream = 1;
        zolva::drawings::DrawFrontOpening(*this, Q, nullptr, this, true, v, 0, a, b);
    } else if (A == 61 || afterMarker) {
        // The end face closed by a plain panel: the section's own layout
        // draws it where it stands, once (here it stood on the block's top
        // and shifted the plan's openings off the box).
        DrawTopOrBottom(*this, Q0, Q, this, v, 2, a, b);
    } else if (A == 443) {
        DrawTopOrBottom(*this, Q0, Q, this, v, 5, a, b);
    } else if (A == 62 || A == 740) {
        zolva::drawings::DrawSideOpening(*this, Q, this, v, a, 0, b);
        if (stacked)
            zolva::drawings::DrawEndPanel(*this, nullptr, Q0.x1, Q0.x2, Q0.y1, Q0.y2, false, true);
    }
    return 0.0;
}

// Fills only the corner x1, y1. Without an offer or a quote row the default rectangle comes back,
// even in the cases that don't read the row.
CRectD CCamereMiscela::GetOpeningRect(int view)
{
    CRectD at; // (0, 0): no opening the module span starts from
    const std::optional<CQuoteAccessor> row = m_pOffer ? FindQuoteRow(m_nType) : std::nullopt;
    if (!row)
        return at;
    COffer &u = *m_pOffer;
    const int acc26 = GetAccessoryValue(kOwnPlacement), own41 = GetAccessoryValue(kLinkedPlacement);
    const auto fromDamper = [&](CBaseSect &d) {
        at.x1 = d.m_infoSection.m_rcFace.x2;
        // Measured back from the box length: a length of 1000, a damper height of 300 and an
        // offset of 50 give 650. GetLength recomputes the stored length on the way.
        at.y1 = GetLength() - d.m_infoSection.m_dHeight - First(d.m_infoSection.m_arrOffsetY);
    };
    if ((m_nType == SECT_MIXING_BOX_1 || m_nType == SECT_MIXING_BOX_2) && acc26 == 61) {
        fromDamper(*this);
    } else if (m_nType == SECT_MIXING_BOX_2 && m_pLinkedBox1 && m_pLinkedBox1->GetAccessoryValue(kLinkedPlacement) == 93) {
        fromDamper(*m_pLinkedBox1);
    } else if (m_nType == SECT_MIXING_BOX_3 && view == 1 && (own41 == 93 || own41 == 94)) {
        at.x1 = m_rcDrawing.x1 + row->Column(11) + row->Column(12) - 0.5;
        at.y1 = First(m_infoSection.m_arrOffsetY);
    } else if (m_nType == SECT_MIXING_BOX_3 && view == 0 && own41 == 93) {
        const CBaseSect *prev = u.GetPrevSectionOnLine(m_nPosition - 1, 1);
        if (prev && prev->m_nType == SECT_JOINT) {
            at.x1 = m_rcDrawing.x1;
            at.y1 = First(m_infoSection.m_arrOffsetY) + u.GetSidePanelThickness();
        }
    }
    return at;
}

void CCamereMiscela::AddSideDamperCad(double x, double y, int view, double length, double depth, CBaseSect *damper,
                                      bool first, bool upper)
{
    if (m_nType == SECT_MIXING_BOX_3 && m_pOffer && m_pOffer->Verticale && view == 1 && !upper && damper) {
        // The first dimension spans the damper from y to y + depth and carries its m_dWidth. The
        // second spans the gap from the raised bottom edge up to y and carries the first vertical
        // offset.
        m_arrCad.AddDimension(x, y, y + depth, damper->m_infoSection.m_dWidth, 2, -1, 0.0, QString(), -1);
        m_arrCad.AddDimension(x, m_rcDrawing.y1 + 3.0, y, First(damper->m_infoSection.m_arrOffsetY), 2, -1, 0.0,
                              QString(), -1);
        return;
    }
    ISectionDrawing::AddSideDamperCad(x, y, view, length, depth, damper, first, upper);
}

void CCamereMiscela::AddFrontDamperCad(double x, double x2, double y, int view, CBaseSect *damper, bool flag)
{
    if (!m_pOffer || !m_pOffer->Verticale) {
        ISectionDrawing::AddFrontDamperCad(x, x2, y, view, damper, flag);
        return;
    }
    COffer &u = *m_pOffer;
    const double t = u.GetPanelThickness(true);
    const double inner = u.GetInnerWidthAt(m_nPosition, 0);
    const double upperHeight = double(u.GetHeightAt(99)) + u.GetProfileAllowance(0.0, -1.0);
    CCamereMiscela *b2 = m_pLinkedBox2.get();
    const bool own229 = GetAccessoryValue(kLinkedPlacement) == 229;
    if (own229) {
        infoSection &D = m_infoSection;
        const double H = double(u.GetHeightAt(-1)) + u.GetProfileAllowance(0.0, -1.0);
        double &sl0 = First(D.m_arrOffsetY);
        // A damper exactly as wide as the inside sits flush, a narrower one loses the panel
        // thickness and 150. With H 1200, damper height 400 and t 50 the offsets are 800 and 600.
        // The narrower one also gains upperHeight unless the second linked box has 229 too. These
        // offsets are stored before the dimensions are drawn.
        if (D.m_dWidth == inner) {
            sl0 = H - D.m_dHeight;
        } else {
            sl0 = H - t - D.m_dHeight - 150.0;
            if (!Kind(b2, 41, 229))
                sl0 += upperHeight;
        }
    }
    if (b2) {
        infoSection &F = b2->m_infoSection;
        // The same rule for the second linked box, measured in upperHeight alone and with t taken
        // off in both cases: height 1000, damper 400 and t 50 give 550 or 400.
        if (b2->GetAccessoryValue(kLinkedPlacement) == 229)
            First(F.m_arrOffsetY) = F.m_dWidth == inner ? upperHeight - F.m_dHeight - t
                                                        : upperHeight - t - F.m_dHeight - 150.0;
        // With both dampers at 229 one call dimensions the pair. The call made for b2 returns
        // without drawing, otherwise the pair would be dimensioned twice.
        if (own229 && b2->GetAccessoryValue(kLinkedPlacement) == 229) {
            if (damper != b2)
                AddDamperDimensionsCad(x, view, this, b2);
            return;
        }
    }
    ISectionDrawing::AddFrontDamperCad(x, x2, y, view, damper, flag);
}
