// Doors, casing panels and wall profiles of a section.

#include "model/BaseSect.h"

#include "model/Offer.h"
#include "model/OfferRecords.h"

#include <cmath>

namespace {
// The exact match takes either orientation, so a 600 x 900 panel also matches 900 x 600.
bool SameSize(const svilPann &p, double w, double h) { return (p.m_dW == w && p.m_dH == h) || (p.m_dW == h && p.m_dH == w); }
} // namespace

void CBaseSect::AssignDoorPanels(infoPannelliSezione &module)
{
    if (!IsCalculated() || !m_pOffer)
        return;
    COffer &u = *m_pOffer;

    // End panels: the section that starts a level part takes the panel of its
    // cross-section on the module's end face.
    if (u.m_nSplitMode >= 1 && m_bEndFaceFitting) {
        // Starts are zero-based and positions one-based: a start of 4 belongs to the section at
        // position 5, and -1 matches no section. The first two entries lead to face 2, the last
        // two to face 0.
        const int starts[4] = {u.m_nLevelIndex[0], u.m_nLevelIndex[2], u.m_nLevelIndex[4], u.m_nLevelIndex[6]};
        int which = -1;
        for (int i = 0; i < 4; ++i)
            if (starts[i] != -1 && m_nPosition == starts[i] + 1) {
                which = i;
                break;
            }
        if (which != -1) {
            const double IH = u.GetInnerHeightAt(m_nPosition);
            const double IW = u.GetInnerWidthAt(m_nPosition, 0);
            infoPareteSezione &face = module.m_arrFaces[which < 2 ? 2 : 0];
            for (svilPann &p : face.m_arrPanels)
                if (!p.m_bFixed && SameSize(p, IW, IH)) {
                    // The flag also takes the panel out of later searches, so another call with
                    // the same size moves on to the next free panel.
                    p.m_bFixed = 1;
                    break;
                }
        }
    }

    if (!HasInspectionDoor(1) && !HasExtraDoor())
        return;
    const int firstFace = u.latoispezione == 1 ? 1 : 3;
    // Puts the door on the first panel of the face that has the door's size, carries no door yet
    // and meets the minimum area, when one is set. If none fits, the face stays unchanged.
    const auto doorOn = [&](int faceIndex) {
        infoPareteSezione &face = module.m_arrFaces[size_t(faceIndex)];
        for (svilPann &p : face.m_arrPanels) {
            if (!SameSize(p, m_dDoorWidth, m_dDoorHeight) || p.m_nDoor != 0)
                continue;
            if (m_dMinDoorPanelSize > 0.0 && p.m_dArea < m_dMinDoorPanelSize)
                continue;
            p.m_nDoor = m_bDoorKind ? 2 : 1;
            p.m_nHinge = m_nDoorHinge;
            if (m_nType == SECT_FAN)
                p.m_nHandle = GetDoorHandleType(1);
            p.m_nLabourClass = m_nLabourClass[0];
            if (IsCoilOrHumidifierType(m_nType))
                p.m_nHandle = GetDoorHandleType(2);
            // Called last, so the hook sees the door, hinge, handle and labour class already
            // filled in.
            OnDoorPanel(p, faceIndex);
            return;
        }
    };
    doorOn(firstFace);
    if (HasDoorOnBothSides())
        doorOn(firstFace == 1 ? 3 : 1);
}

// In panel mode this also stores the height without the thickness in m_dDoorHeightOffset:
// thickness 50 and panel 600, with no deduction, return 650 and store 600.
double CBaseSect::GetDoorHeight(svilPann &panel)
{
    const double T = m_pOffer ? m_pOffer->GetSidePanelThicknessValue() : 0.0;
    if (!m_bDoorHeightFromPanel)
        return T + m_dDoorHeightOffset;
    double v = T + panel.m_dH;
    if (!IsFirstInModule() && GetPartitionKind(1) != 0 && m_pOffer)
        v += m_pOffer->GetInnerHeightDeduction();
    m_dDoorHeightOffset = v - T;
    return v;
}

bool CBaseSect::AddWallProfiles(infoPannelliSezione &module, int faceCode, const infoSection &source)
{
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    const int W = int(source.m_dWidth);
    const int Hs = int(source.m_dHeight);
    const int P = int(u.GetPanelThickness(true));
    const int IW = u.GetInnerWidthAt(99, 0);
    const int IH = u.GetInnerHeightAt(99);
    const double X0 = module.m_dOffsetX;
    // Shifts the start of every profile by one panel thickness plus the inner height.
    const double E = (GetHeight() < 2600 && faceCode == 3) ? double(P + IH) : 0.0;
    CSortingArray<infoOmega> &wall = module.m_arrFaces.at(0).m_arrOmegas;

    const auto vertical = [&](double x) {
        infoOmega o;
        o.m_dPos = x;
        o.m_dStart = E;
        o.m_dLen = IH;
        wall.push_back(o);
    };
    const auto horizontal = [&](double x, double y, double len) {
        infoOmega o;
        o.m_dPos = x;
        o.m_dStart = y;
        o.m_dLen = len;
        o.m_bHorizontal = 1;
        o.m_bNoWidth = 1;
        wall.push_back(o);
    };

    const double left = X0 + (IW - W) / 2;
    double sideDeduction = P;
    double last = left - P;
    // With IW 1500, W 1000, P 50 and X0 0, left is 250, so verticals go to 200 and 1250.
    if (last > 50.0) {
        vertical(last);
        last = left + W;
        vertical(last);
        sideDeduction = 0.0;
    }
    if (W > 2400) {
        vertical(X0 + IW / 2 - P / 2);
        // Moving last here lets the centre profile alone satisfy the position test for the
        // horizontals below.
        last = X0 + IW / 2;
    }
    if (IH - Hs >= 100 && last >= 50.0) {
        const double y1 = (IH - Hs) * 0.5 + E;
        const double X1 = left - sideDeduction;
        for (const double y : {y1, y1 + Hs}) {
            if (W > 2400) {
                // Leaves a gap of P for the centre vertical: W 2500 and P 50 give halves of 1225,
                // the second starting 1275 after X1.
                const double half = W / 2 - P / 2;
                horizontal(X1, y, half);
                horizontal(X1 + P / 2 + W / 2, y, half);
            } else {
                // An unchanged sideDeduction means no side verticals were placed, so the profile
                // spans the full inner width.
                horizontal(X1, y, sideDeduction == P ? IW : W);
            }
        }
    }
    return true;
}
