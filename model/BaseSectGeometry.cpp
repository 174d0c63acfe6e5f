// A section's dimensions against its unit and neighbours: length and height,
// allowances, the level it stands on, its place in the casing modules, the
// split fit and the placement of its opening on a face.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"

#include "model/EngineHooks.h"
#include "model/Offer.h"

#include <cmath>
#include <utility>

// An uncalculated section answers -1, which callers testing for a length below 1 treat like a
// section without length. A fixed length is copied into m_nComputedLength, the field the module
// tests read directly, so this call can change their answers.
int CBaseSect::GetLength()
{
    if (!IsCalculated())
        return -1;
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualLength);
    if (m_nFixedLength == -1) {
        LoadSectionData(-1);
        // The addition is returned but not stored here: with 600 computed and an addition of 40
        // the caller gets 640, while m_nComputedLength stays at 600.
        return m_nComputedLength + m_nLengthAddition;
    }
    m_nComputedLength = m_nFixedLength;
    return m_nFixedLength;
}

// Manual dimensions are answered before the calculated check, so unlike in GetLength they also
// hold for an uncalculated section. A manual height of 0 falls back to the unit's height at this
// position, without the profile allowance added at the end.
int CBaseSect::GetHeight()
{
    if (m_pOffer && m_pOffer->m_bManualDims)
        return m_dManualHeight != 0.0 ? int(m_dManualHeight) : m_pOffer->GetHeightAt(m_nPosition);
    if (!IsCalculated())
        return 0;
    if (m_nComputedHeight != 0)
        return m_nComputedHeight;
    if (!m_pOffer)
        return 0;
    return m_pOffer->GetHeightAt(m_nPosition) + m_pOffer->GetProfileAllowance();
}

int CBaseSect::GetHeightAllowance(AllowanceLayout)
{
    if (!m_pOffer)
        return 0;
    // Doubling comes before the cut to int: a panel of 22.5 gives 45, not 44.
    return int(2 * m_pOffer->GetPanelThickness(true));
}

int CBaseSect::GetWidthAllowance(bool flag, AllowanceLayout)
{
    if (!m_pOffer)
        return 0;
    if (flag)
        return int(2 * m_pOffer->GetPanelThickness(true));
    if (m_nPosition == 1 && m_pOffer->GetSectionCount() == 1)
        return m_pOffer->GetFaceWidthAt(m_nPosition) - m_pOffer->GetWidthAt(m_nPosition);
    return m_pOffer->GetProfileAllowance();
}

// Picks between the full height H, the two level heights and their remainder by comparing the
// position with the line end and with PosRipresa. In a vertical unit with PosRipresa 4, a section
// not on the upper level gets h2 at position 3, H at 4 and h1 at 5; in a horizontal one only
// position 4 gets H and the others h1.
int CBaseSect::GetLevelBaseDimension()
{
    if (!m_pOffer)
        return 0;
    const COffer &u = *m_pOffer;
    const int P = m_nPosition;
    const int E = u.m_nLineEndIndex + 1;
    const int H = u.AltezzaMacchina;
    const int h1 = u.m_nLowerHeight;
    const int h2 = u.m_nUpperHeight;
    const bool lineEndFlag = u.m_bLineEndAtPlenum != 0;

    // This test must stay ahead of the PosRipresa cases, as it overrides them for sections past
    // the line end. With H 1500 and h1 700 they get 800.
    if (u.m_nLineEndIndex != -1 && !lineEndFlag && P > E)
        return H - h1;
    const int S = u.PosRipresa;
    if (S == -1) {
        if (!lineEndFlag || P < E)
            return h1;
        return P == E ? H : h2;
    }
    if (!m_bUpperLevel) {
        if (!u.Verticale)
            return P == S ? H : h1;
        if (P > S)
            return h1;
        return P == S ? H : h2;
    }
    return h2;
}

int CBaseSect::GetDrawingLevelHeight()
{
    if (!m_pOffer)
        return 0;
    const COffer &u = *m_pOffer;
    // Only a horizontal unit with a recovery position, no line end and an upper level goes on to
    // the LevelHeights split; the others keep the base dimension.
    if (u.Verticale || u.PosRipresa == -1 || u.m_nLineEndIndex != -1 || !u.m_bUpperLevelPresent)
        return GetLevelBaseDimension();
    const auto [lower, whole] = u.LevelHeights();
    if (m_nPosition == u.PosRipresa + 1)
        return int(whole);
    // The second figure is the total of both levels, so the upper one is the difference: lower 700
    // and whole 1500 give 800 above.
    return int(m_bUpperLevel ? whole - lower : lower);
}

void CBaseSect::SwapForSide4(std::array<double, 2> &pair, int side)
{
    if (side != 4)
        return;
    // Truncation has to precede the swap, since it applies to the value that ends up second:
    // {812.7, 400.5} becomes {400.5, 812}.
    pair[0] = std::trunc(pair[0]);
    std::swap(pair[0], pair[1]);
}

// ---- place in the unit ------------------------------------------------------

bool CBaseSect::IsFirstOfLine()
{
    return m_pOffer && (m_nPosition == m_pOffer->GetFirstLowerPos() || m_nPosition == m_pOffer->GetFirstUpperPos());
}

bool CBaseSect::IsLastOfLine()
{
    if (!m_pOffer)
        return false;
    const int a = m_pOffer->GetLastLowerPosAfterSplit();
    const int b = m_pOffer->GetLastUpperPosAfterSplit();
    if (m_nPosition == a || m_nPosition == b)
        return true;
    // A fan directly before the last position counts as last too: if the line ends at 6, a fan at
    // 5 qualifies.
    return m_nType == SECT_FAN && (m_nPosition == a - 1 || m_nPosition == b - 1);
}

bool CBaseSect::IsFirstAfterSplit()
{
    return m_pOffer && (m_nPosition == m_pOffer->GetFirstLowerPosAfterSplit() ||
                        m_nPosition == m_pOffer->GetFirstUpperPosAfterSplit());
}

bool CBaseSect::IsLastBeforeSplit()
{
    return m_pOffer && (m_nPosition == m_pOffer->GetLastLowerPos() || m_nPosition == m_pOffer->GetLastUpperPos());
}

// A module break b means that one module ends at position b and the next starts at b + 2, with b +
// 1 between them. Neighbours are looked up along the section's own line, and a neighbour without
// length is stepped over.
bool CBaseSect::IsFirstInModule()
{
    if (m_nPosition == 1)
        return true;
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    const int P = m_nPosition;
    if (P > 1) {
        CBaseSect *s = u.GetPrevSectionOnLine(P, 1);
        // A previous section without length is skipped so that a joint behind it is still found. A
        // joint keeps its place even at length 0, because it marks the boundary itself.
        if (s && s->m_nComputedLength <= 0 && s->m_nType != SECT_JOINT)
            s = u.GetPrevSectionOnLine(P, 2);
        if (!s || s->m_nType == SECT_JOINT)
            return true;
    }
    if (m_nType == SECT_MIXING_BOX_3 && u.Verticale)
        return true;
    if (u.m_arrModuleBreaks.empty())
        return IsFirstOfLine();
    CBaseSect *prev = u.GetPrevSectionOnLine(P, 1);
    for (const int b : u.m_arrModuleBreaks) {
        if (u.GetNextSectionOnLine(b + 1, 1) == this)
            return true;
        // Covers a section without length at b + 2: with a break at 3 and nothing measurable at 5,
        // the module starts at 6.
        if (u.GetNextSectionOnLine(b + 2, 1) == this && prev && prev->m_nComputedLength < 1)
            return true;
    }
    return IsFirstOfLine();
}

bool CBaseSect::IsLastInModule()
{
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    const int P = m_nPosition;
    const int N = u.GetSectionCount();
    CBaseSect *next = u.GetNextSectionOnLine(P, 1);
    // A fan followed on its level by a section without length.
    const bool F = m_nType == SECT_FAN && next && next->GetLength() < 1;
    if (P == N || (m_nType == SECT_FAN && P == N - 1))
        return true;
    for (const int b : u.m_arrModuleBreaks) {
        // The line neighbour before b + 1 closes the module, so a break at 3 normally makes
        // section 3 the last one. The next test reaches one section further back for a fan whose
        // follower has no length.
        if (u.GetPrevSectionOnLine(b + 1, 1) == this)
            return true;
        if (u.GetPrevSectionOnLine(b + 1, 2) == this && F)
            return true;
    }
    if (P == u.GetLastUpperPos() && u.m_nSplitMode == 0)
        return true;
    if (next && (next->m_nType == SECT_JOINT || next->m_nComputedLength < 1) &&
        next->GetPosition() == u.GetLastUpperPos())
        return true;
    if (P == N - 1 && next && (next->m_nType == SECT_JOINT || next->m_nComputedLength <= 0))
        return true;
    return IsLastOfLine();
}

// True when the section is both the first and the last of its module, thus alone in it. Neighbours
// without length are ignored when deciding this.
bool CBaseSect::IsAtModuleEdge()
{
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    const int P = m_nPosition;
    const int N = u.GetSectionCount();
    const std::vector<std::int32_t> &B = u.m_arrModuleBreaks;
    CBaseSect *next = u.GetNextSectionOnLine(P, 1);
    CBaseSect *prev = u.GetPrevSectionOnLine(P, 1);
    const bool nz = next && next->GetLength() <= 0;
    const bool pz = prev && prev->m_nComputedLength <= 0;

    if (N == 1 || (N == 2 && nz) || (N == 2 && pz))
        return true;
    // Looks at modules enclosed by two successive breaks: with breaks 2 and 4, section 4 is both b
    // + 2 and c. Writing i + 1 < size keeps an empty list from wrapping the unsigned count.
    for (size_t i = 0; i + 1 < B.size(); ++i) {
        const int b = B[i], c = B[i + 1];
        if (P == b + 2 || P == 1 || (P == b + 3 && pz)) {
            if (P == c || (P == c - 1 && nz) || (P == 1 && b == 1))
                return true;
        }
    }
    // The module after the last break has no closing break, so the end of the line stands in for
    // it. With a last break at 4, a final section at 6 is alone.
    if (P == N || (m_nType == SECT_FAN && P == N - 1) || IsLastOfLine()) {
        if (P == u.GetFirstUpperPosAfterSplit() || (prev && prev->m_nType == SECT_JOINT) ||
            (!B.empty() && P == B.back() + 2))
            return true;
    }
    if (IsFirstOfLine() || P == 1) {
        CBaseSect *following = next;
        if (following && following->GetLength() <= 0)
            following = u.GetNextSectionOnLine(P, 2);
        if (P == u.GetLastUpperPos() || (following && following->m_nType == SECT_JOINT))
            return true;
    }
    // A single break gives the pair loop nothing to compare, so a one-section first module is
    // tested here, also when its second section has no length.
    if (B.size() == 1) {
        const int b = B[0];
        if ((P == b && b == 1) || (P == b - 1 && b - 1 == 1 && nz))
            return true;
    }
    return false;
}

// Mode 1 answers 0 or -1 and mode 2 answers 0 or 1, so a caller has to test for non-zero rather
// than for 1. Other modes answer 0.
int CBaseSect::IsOnRecoveryLine(int mode)
{
    if (!m_pOffer)
        return 0;
    COffer &u = *m_pOffer;
    CBaseSect *split = u.GetSection(u.PosRipresa);
    if (mode == 1) {
        if (m_nMarkerA == 2)
            return 0;
        const bool onPlateLine =
            m_nType == SECT_PLATE_RECOVERY || (m_bUpperLevel && split && split->m_nType == SECT_PLATE_RECOVERY);
        if (!onPlateLine)
            return 0;
        if (u.GetSectionCount() == 0)
            return -1;
        // One upper-level section of another type disqualifies the whole line; sections on the
        // lower level are ignored.
        for (int i = 0; i < u.GetSectionCount(); ++i) {
            CBaseSect *s = u.GetSection(i);
            if (!s->m_bUpperLevel)
                continue;
            const int t = s->m_nType;
            if (t != SECT_CELL_FILTER && t != SECT_MIXING_BOX_1 && t != SECT_PLATE_RECOVERY && t != SECT_JOINT)
                return 0;
        }
        return -1;
    }
    if (mode == 2) {
        const int S = u.PosRipresa;
        // Past the recovery position the upper level is the line. Up to it, a plate recovery
        // selects the lower level instead: with PosRipresa 4, lower section 3 and upper section 6
        // both answer 1. A rotary one keeps the upper level, and in a vertical unit accepts the
        // lower one too.
        if (S == -1 || m_nPosition > S)
            return m_bUpperLevel ? 1 : 0;
        const bool rotary = split && split->m_nType == SECT_ROTARY_RECOVERY;
        if (m_bUpperLevel)
            return rotary ? 1 : 0;
        return (!rotary || u.Verticale) ? 1 : 0;
    }
    return 0;
}

// Answers 2 for split mode 1 whatever the dimensions, otherwise 1 for a fit and 0 for none. Only
// the third mixing box and the two recovery types are measured.
std::int16_t CBaseSect::GetSplitFit()
{
    if (!m_pOffer)
        return 0;
    COffer &u = *m_pOffer;
    if (u.m_nSplitMode == 1)
        return 2;
    if (u.PosRipresa == -1)
        return 0;
    const double L = GetLength();
    const double Ht = GetHeight();
    const double O = u.GetOuterWidthAt(m_nPosition);
    const double W = GetExtraOffset();
    const double M = GetUnitIntValue();
    const double U = u.m_nLengthLimit;
    const double Z = u.m_nSizeLimit;
    const double S = u.m_nStackLimit;

    if (m_nType == SECT_MIXING_BOX_3) {
        if (!u.Verticale || u.m_nOneLevelCode == 1)
            return 0;
        // Above the stack limit length and width must both fit; at or below it one is enough. With
        // limits of 2000 for length and 1500 for width, a 1800 by 1700 section fits only while its
        // height stays within the limit.
        if (Ht > S)
            return (U >= L && W >= O) ? 1 : 0;
        return (U >= L || W >= O) ? 1 : 0;
    }
    if (m_nType == SECT_PLATE_RECOVERY || m_nType == SECT_ROTARY_RECOVERY) {
        // With the flag set the width is rebuilt from the inner width plus a panel on each side:
        // 1200 and panels of 50 give 1300.
        const double R = u.m_bInnerWidthFlag ? GetInnerWidth() + 2 * u.GetPanelThickness(true) : O;
        if (W >= R && Z >= L)
            return 1;
        if (Ht > Z)
            return (M >= L && W >= R) ? 1 : 0;
        return (M >= L || W >= R) ? 1 : 0;
    }
    return 0;
}

// ---- openings and CAD offsets -------------------------------------------------

CRectD &CBaseSect::ComputeGeometry(CBaseSect *s, int axis, CRectD &rect, int face, int k)
{
    if (!s || !m_pOffer)
        return rect;
    const COffer &u = *m_pOffer;
    const infoSection &o = s->m_infoSection;
    const double panel = u.GetPanelThickness(true);
    const double IH = u.GetInnerHeightAt(m_nPosition);
    const double IW = u.GetInnerWidthAt(m_nPosition, 0);
    const bool endFace = face == 1 || face == 3;
    const bool sideFace = face == 2 || face == 5;
    if (!endFace && !sideFace)
        return rect;

    if (axis == 1) {
        const double h = o.m_dHeight;
        double y;
        switch (o.m_nVAlign) {
        case 1: y = panel + (IH - h) * 0.5; break;
        case 2: y = IH - h; break;
        case 3: y = panel; break;
        default:
            if (o.m_arrOffsetY.empty())
                return rect;
            y = panel + o.m_arrOffsetY.front();
            if (h + o.m_arrOffsetY.front() > IH - h)
                y = IH - h;
            break;
        }
        rect.y1 = y;
        rect.y2 = y + h;
        // The stored copy is made in the Y pass alone, so its X values are those rect held on
        // entry.
        s->m_infoSection.m_rcPlaced = rect;
        return rect;
    }
    if (axis != 4)
        return rect;

    const double w = (face == 3) ? o.m_dHeight : o.m_dWidth;
    double x;
    switch (o.m_nHAlign) {
    case 4:
        if (endFace)
            x = (u.GetWidthAt(m_nPosition) + u.GetProfileAllowance() - w) * 0.5;
        else {
            const double C = o.m_arrCellWidth.at(0);
            // Centres the opening in cell k, counting from 0, with one panel between cells. For
            // cells of 600, panels of 50 and a width of 400, k = 2 gives 2 * 650 + 100 = 1400.
            x = k * (C + panel) + (C - w) * 0.5;
        }
        break;
    case 5: x = 0.0; break;
    case 6: x = IW - w; break;
    default: {
        // The offset list must not be empty here, as at(0) throws.
        const double offset = o.m_arrOffsetX.at(0);
        x = panel + offset;
        if (offset + w > IW)
            x = IW - w;
        break;
    }
    }
    rect.x1 = x;
    rect.x2 = x + w;
    return rect;
}

// X2 and Y2 at index k are the extents to align within, and the results go to X1 and Y1; an index
// outside the arrays throws, and an unknown code leaves its value alone. Codes 5 and 6 sit at the
// opposite ends from those in ComputeGeometry.
void CBaseSect::AlignOpening(OpeningRecord &r, int mode, int k, double offset, bool flag)
{
    const size_t i = size_t(k);
    if (mode != 3) {
        switch (r.hAlign) {
        case 6: r.X1.at(i) = offset; break;
        case 5: r.X1.at(i) = r.X2.at(i) - r.width + offset; break;
        case 4:
            // Kind 2 starts from the clearance instead of being centred. Otherwise an extent of
            // 1000, a width of 400 and an offset of 20 give 320.
            r.X1.at(i) = (r.kind == 2) ? GetCadClearance() + offset : (r.X2.at(i) - r.width) * 0.5 + offset;
            break;
        default: break;
        }
        switch (r.vAlign) {
        case 3: r.Y1.at(i) = 0.0; break;
        case 2: r.Y1.at(i) = r.Y2.at(i) - r.height - (flag ? m_nOpeningMargin : 0); break;
        case 1: r.Y1.at(i) = (r.Y2.at(i) - r.height) * 0.5; break;
        default: break;
        }
        return;
    }
    // Turned: the width runs along Y and the height along X.
    switch (r.hAlign) {
    case 6: r.Y1.at(i) = 0.0; break;
    case 5: r.Y1.at(i) = r.Y2.at(i) - r.width; break;
    case 4: r.Y1.at(i) = (r.Y2.at(i) - r.width) * 0.5; break;
    default: break;
    }
    switch (r.vAlign) {
    case 3: r.X1.at(i) = 0.0; break;
    case 2: r.X1.at(i) = r.X2.at(i) - r.height; break;
    case 1: r.X1.at(i) = (r.X2.at(i) - r.height) * 0.5; break;
    default: break;
    }
}

double CBaseSect::GetCadBaseOffset()
{
    if (!m_pOffer)
        return 0.0;
    // Integer division drops the odd half: an allowance of 51 gives 25.
    const int a = m_pOffer->GetProfileAllowance() / 2;
    double v = (m_dFactor == 1.0) ? a - GetUnitCadValue() + 5 : a + 5.0;
    v += GetOutlineExtraHeight();
    if (m_bUpperLevel)
        v += m_pOffer->GetPanelThickness(true) + m_pOffer->GetInnerHeightDeduction();
    return v;
}

double CBaseSect::GetLevelOffset(double, double, int face)
{
    if (face != 1)
        return 0.0;
    double v = m_dLevels[2] + 3.0;
    // Cancels the 3 added above, leaving the bare level for sections up to the recovery position
    // of a vertical unit.
    if (m_pOffer && m_pOffer->Verticale && m_nPosition <= m_pOffer->PosRipresa)
        v -= 3.0;
    return v;
}

void CBaseSect::AdjustFacePanel(CRectD &rect, int face)
{
    if (m_nType != SECT_MIXING_BOX_1 || !m_pOffer)
        return;
    const COffer &u = *m_pOffer;
    using namespace mixing_option;
    const int placement = GetAccessoryValue(kOwnPlacement);
    if (placement == kOwnTop && u.Verticale && m_nPosition < u.PosRipresa && (face == 1 || face == 3)) {
        const double top = double(u.AltezzaMacchina) + u.GetBaseFrameHeight() + 300.0;
        // Moves whichever edge has the larger Y, so the rectangle may arrive in either orientation
        // and keeps it.
        if (rect.y2 >= rect.y1)
            rect.y2 = top;
        else
            rect.y1 = top;
    }
    if (m_nPosition == 1 && u.Verticale && placement == kOwnEnd) {
        rect.x1 -= 100.0;
        // Truncation falls between the two fixed steps: from 500 with a depth of 80.5, x1 goes to
        // 400, then 319, then 309.
        rect.x1 = std::trunc(rect.x1 - DrawingHooks().GetOpeningAccessoriesDepth(*this));
        rect.x1 -= 10.0;
    }
}

bool CBaseSect::GetConnectionKind(int &kind, int &size)
{
    // On refusal kind and size are left as the caller set them, so they may be read only after
    // true.
    if (!m_bConnection || !m_pOffer || m_pOffer->ESECUZIONE == 3)
        return false;
    const bool r = m_pOffer->IsRSeries();
    const bool t = m_pOffer->IsThermalBreakSeries();
    // Works as 4, plus 1 for the R series and plus 2 for thermal break, so both together give 7.
    kind = r ? (t ? 7 : 5) : (t ? 6 : 4);
    const int e = m_pOffer->ESECUZIONE;
    size = (e == 0 || e == 4) ? 2 : 4;
    return true;
}
