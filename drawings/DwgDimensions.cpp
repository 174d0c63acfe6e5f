// The overall dimensions around a unit view and the section number leaders.

#include "model/AccessoryIds.h"
#include "drawings/ProduzioneDwg.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"

#include <algorithm>
#include <map>

using namespace zolva::cad;

namespace {
// These name the slots of m_nLevelIndex and count from 0, so their order is the array's layout:
// FirstLowerBefore reads slot 4 and LastLowerAfter slot 7. A slot holding -1 has no section.
enum { FirstUpperBefore = 0, LastUpperBefore, FirstUpperAfter, LastUpperAfter, FirstLowerBefore, LastLowerBefore,
       FirstLowerAfter, LastLowerAfter };

// A layer the drawing doesn't have counts as hidden here. DrawUnitDimensions treats its bottom
// line differently: there only a layer that exists and is switched off counts.
bool visibleLayer(const QString &name)
{
    const CadLayerRef l = CadSession().m_pCadLayers->Item(name);
    return l && l->Visible() != 0;
}
} // namespace

// Views 0 to 3 get height columns and the others width columns; 1, 3, 4 and 5 also set the bottom
// line's height. The method moves m_dOriginX while it works and leaves it at the unit length, not
// at its value on entry, so a caller that needs the old origin must save it, as
// DrawViewWithCaption does.
void CProduzioneDwg::DrawUnitDimensions()
{
    COffer &u = *m_pOffer;
    const int v = m_nDrawView;
    const double s = int(u.m_dDimensionSpacing);
    const double t = u.GetPanelThickness(true);
    const double hU = LevelHeights().first;
    const double A = u.AltezzaMacchina;
    const double B = u.GetBaseFrameHeight();
    // This and the other narrowed sizes must fit in 16 bits, at most 32767.
    const double W = std::int16_t(u.GetInnerWidthAt(99, 0));
    const double Wo = std::int16_t(u.GetWidthAt(99));
    const double Hi = std::int16_t(u.GetInnerHeightAt(99));
    const double a2 = u.GetUnitProfileAllowance();
    const double L = u.m_nUnitLength;
    const double x0 = m_dOriginX;
    const double levelLengthIn = m_dLevelLength;
    const int count = u.GetSectionCount();
    const QString layer = GetDimensionLayerName();
    // The argument orders differ: X takes the two ends and then their common height, while Y takes
    // the column first and then its two ends.
    const auto X = [&](double a, double b, double y, int kind) { AddDimensionX(a, y, b, y, kind, -1.0, layer, QString()); };
    const auto Y = [&](double x, double a, double b, int kind) { AddDimensionY(x, a, x, b, kind, -1.0, layer, QString()); };

    // Step 1.
    double P = 0.0;
    // Starting from 0 means a negative extent never lowers the maximum.
    for (int i = 0; i < count; ++i)
        if (const CBaseSect *x = u.GetSection(i))
            P = std::max(P, x->m_dDrawExtentTop);
    double Lmax = 0.0;
    for (const infoPannelliSezione &m : u.m_arrModules)
        Lmax = std::max(Lmax, m.m_dLateralOffset);
    // The search runs backwards to the nearest section whose m_dLayoutBlockTop is above 0. If it
    // passes index 0 without a match, -1 and -2 try the last and the first section before -3 ends
    // the loop with D still null.
    int idx = u.m_nLevelIndex[LastLowerAfter] == -1 ? count - 1 : u.m_nLevelIndex[LastLowerAfter];
    CBaseSect *D = nullptr;
    for (;;) {
        CBaseSect *x = u.GetSection(idx);
        if (!x) // GetSection reads -1 as the last and -2 as the first; -3 has no section
            break;
        if (x->m_dLayoutBlockTop > 0) {
            D = x;
            break;
        }
        --idx;
    }
    const double Eout = D ? std::max(0.0, D->m_dDrawExtentOut) : 0.0;
    using namespace mixing_option;
    // F leaves out the lower level's panel chain on the right-hand side. The remaining columns
    // there then move in by one spacing, through e, to take its place.
    const bool F = D && ((D->m_nType == SECT_MIXING_BOX_1 && D->GetAccessoryValue(kOwnPlacement) == kOwnEnd) ||
                         D->m_nType == SECT_FAN || (D->m_nType == SECT_PLENUM_2 && D->GetLength() == 0));
    // A negative index must not reach GetSection, which would read it as the last or first
    // section, hence the test on the next line.
    const int inletIndex = u.Verticale ? u.PosRipresa : u.m_nLevelIndex[FirstLowerBefore];
    CBaseSect *I = inletIndex >= 0 ? u.GetSection(inletIndex) : nullptr;
    const double Ein = I ? std::max(0.0, I->m_dDrawExtentIn) : 0.0;
    double Lf = 0.0, Hs = 0.0;
    if (u.Verticale) {
        // The last module is left out when VanoTecnico is set. The test for an empty list keeps
        // the unsigned size from wrapping below 0.
        const size_t n = u.m_arrModules.size() - (u.VanoTecnico != 0 && !u.m_arrModules.empty() ? 1 : 0);
        for (size_t i = 0; i < n; ++i) {
            const infoPannelliSezione &m = u.m_arrModules[i];
            if (m.m_nLastSection > u.PosRipresa + 1)
                continue;
            // Only even parts before the split count, each with its two end panels, and part 2
            // with a third thickness. With t = 50, a part 0 module and a part 2 module of 1000
            // each give 1100 + 1150 = 2250.
            if (m.m_dLength > 0 && m.m_nPart % 2 == 0 && m.m_bBeforeSplit)
                Lf += m.m_dLength + 2 * t + (m.m_nPart == 2 ? t : 0.0);
        }
        Hs = std::int16_t(u.GetHeightAt(-1));
    }
    // This must follow the sums above, because it replaces both results: the whole unit length
    // then counts as the line's length.
    if (u.m_bLineEndAtPlenum) {
        Hs = u.GetHeightAt(99);
        Lf = L;
    }
    double xS = 0.0;
    if (u.Verticale && count > 1)
        if (const CBaseSect *first = u.GetSection(0))
            xS = std::max(0.0, s + first->m_dDrawExtentIn);

    // Step 2.
    if (v == 1 || v == 3 || v == 4 || v == 5) {
        // The result is -2 * s - B, or one spacing nearer the unit when the panel layer is hidden.
        // With s = 100 and B = 120 that is -320 or -220. Views 4 and 5 set the member too,
        // although no length is drawn for them here.
        m_dBottomDimensionY = -3 * s - B;
        if (const CadLayerRef panels = CadSession().m_pCadLayers->Item(QStringLiteral("QUOTEPANNELLI")); panels && panels->Visible() == 0)
            m_dBottomDimensionY += s;
        m_dBottomDimensionY += s;
        // The unit's length, its footprint from 0 (the lower line may start past the upper one).
        if ((v == 1 || v == 3) && u.m_arrModules.size() > 1)
            X(x0 - m_dLowerStart, L, m_dBottomDimensionY - s, 3);
        if ((v == 1 || v == 3) && u.Verticale) {
            // Both sums are cut to whole units. With t = 50, s = 100, Hi = 1000, a2 = 0 and Hs =
            // 1100 the first gives 2300; P = 200 then lifts the line to 2800, clear of the tallest
            // section extent.
            double yTop = int(2 * (t + s) + Hi + a2 + Hs - s);
            yTop = int(yTop + P) + 300;
            X(0.0, (I ? I->GetLength() : 0) + 2 * t, yTop, 4);
            yTop += s;
            // The rest of the length is dimensioned only when it is longer than Lf: with L = 5000,
            // Lf = 2000 adds a line from 2000 to 5000, and Lf = 3000 adds none.
            if (L - Lf > Lf)
                X(Lf, L, yTop, 4);
            X(0.0, Lf, yTop, 4);
        }
    }

    // Step 3.
    const double H = LevelHeights().second;
    double E = Eout + 100;
    const bool endView = v == 0 || v == 2;
    // An inlet part that stands out sets the margin itself. Otherwise it is 100, or 0 for mixing
    // boxes 1 and 2 and where there is no inlet section.
    double margin = Ein != 0 ? Ein
                             : (I && I->m_nType != SECT_MIXING_BOX_1 && I->m_nType != SECT_MIXING_BOX_2 ? 100.0 : 0.0);
    if (endView)
        margin = Lmax - 200;
    // Upper modules laid left of the split push the left columns out too.
    double overhang = 0.0;
    // An entry of -1.0 means the module has no upper start, so it is skipped rather than taken as
    // an overhang of 1. A start of -350 gives an overhang of 350, and with a margin of 100 the
    // left column lands at -850.
    if (!endView)
        for (const double x : m_arrUpperStarts)
            if (x != -1.0)
                overhang = std::max(overhang, -x);
    const double xL = -400 - margin - overhang;
    m_dDimensionColumnX = xL;
    m_dOriginX = L;
    // End views show the width instead of the length, so their right-hand columns are measured
    // from the outer width, and Lmax replaces the outlet extent.
    if (endView) {
        m_dOriginX = Wo + 2 * t;
        E = Lmax;
    }
    const double X0 = E + m_dOriginX;
    const double e = F ? s : 0.0;

    if (v >= 0 && v <= 3) {
        // Equal heights mean there is no second level to dimension, and the upper chain would have
        // no length.
        if (hU != H) {
            Y(X0 + 2 * s - e, hU, H, 2);
            Y(X0 + s - e, hU, hU + t, 2);
            Y(X0 + s - e, hU + t, H - t, 2);
            Y(X0 + s - e, H - t, H, 2);
        }
        // With nothing standing out at the inlet, the panel chain and the total take two columns:
        // A = 1100 and t = 50 give 50, 1000 and 50 beside 1100. Otherwise only the total is drawn,
        // in the inner column.
        if (Ein == 0) {
            Y(xL + 100, 0, t, 1);
            Y(xL + 100, t, A - t, 1);
            Y(xL + 100, A - t, A, 1);
            Y(xL, 0, A, 1);
        } else {
            Y(xL + 100, 0, A, 1);
        }
        if (!F) {
            Y(X0 + s, 0, t, 2);
            Y(X0 + s, t, hU - t, 2);
            Y(X0 + s, hU - t, hU, 2);
        }
        Y(X0 + 2 * s - e, 0, hU, 2);
        // The base frame lies below 0, so this piece runs from -B to 0 and the outermost column
        // covers it together with both levels.
        Y(X0 + 2 * s - e, -B, 0, 2);
        Y(X0 + 3 * s - e, -B, H, 2);
    } else {
        if (!F)
            Y(X0 + s, t, t + W, 2);
        if (Ein == 0) {
            Y(xL + 100, t, t + W, 1);
            Y(xL, 0, W + 2 * t, 1);
        } else {
            Y(xL + 100, 0, W + 2 * t, 1);
        }
        Y(X0 + 2 * s - e, 0, W + 2 * t, 2);
        if (u.Verticale || u.m_bLineEndAtPlenum) {
            // The second line's plan starts 750 above the first one's outer width: W = 1000 and t
            // = 50 give 1850. Its columns repeat those of the first plan from that height.
            double yS = W + 2 * t + 750.0;
            if (u.VanoTecnico != 0 && v == 4 && u.latoattacchi == 0)
                yS += u.m_dExtraLength;
            const double xC = s + Lf + xS;
            Y(xC, yS, yS + t, 2);
            Y(xC, yS + t, yS + t + W, 2);
            Y(xC, yS + t + W, yS + 2 * t + W, 2);
            Y(xC + s, yS, yS + W + 2 * t, 2);
            if (Ein == 0) {
                Y(xL + 100, yS + t, yS + t + W, 1);
                Y(xL, yS, yS + W + 2 * t, 1);
            } else {
                Y(xL + 100, yS, yS + W + 2 * t, 1);
            }
        }
    }

    // Step 6.
    m_dOriginX = L;
    if (v == 1)
        AddSectionNumbers(u.Verticale ? Lf : levelLengthIn);
}

std::pair<double, double> CProduzioneDwg::LevelHeights() const { return m_pOffer->LevelHeights(); }

// The first pass goes through the modules with two cursors, xAcc for the lower line and xCur for
// the other. The second pass numbers the sections that no module lists.
void CProduzioneDwg::AddSectionNumbers(double X0)
{
    COffer &u = *m_pOffer;
    const double T = u.GetPanelThickness(true);
    const double A = u.AltezzaMacchina;
    const bool plenumEnd = u.m_bLineEndAtPlenum != 0;
    const int marker = u.m_nLineEndIndex;
    const bool panels = visibleLayer(QStringLiteral("QUOTEPANNELLI"));
    const double outer99 = u.GetOuterHeightAt(99);
    double xCur = u.Verticale ? X0 : T + m_dLowerStart;
    double xAcc = xCur;
    int counter = 1;
    int lastPos = -1;
    std::vector<int> numbered;
    std::map<int, double> ends; // where each numbered section ends, by position
    for (size_t mi = 0; mi < u.m_arrModules.size(); ++mi) {
        infoPannelliSezione &M = u.m_arrModules[mi];
        const double D = 2 * T + M.m_dLength;
        double lenAcc = 0.0;
        bool upperSeen = false, firstFlag = false;
        // A two-level unit's upper module where the structure draws it.
        const double upperAt = mi < m_arrUpperStarts.size() ? m_arrUpperStarts[mi] : -1.0;
        // Part 2 takes up room on both lines but gets no number, whereas part 3 neither moves a
        // cursor nor gets one.
        if (M.m_nPart == 2) {
            xAcc += D;
            xCur += D;
            continue;
        }
        if (M.m_nPart == 3)
            continue;
        // Only part 0 clears the numbers. A section met again under part 1 therefore keeps the one
        // it has, as the counter is spent only on sections still at -1.
        if (M.m_nPart == 0)
            for (CBaseSect *S : M.m_arrSections)
                if (S)
                    S->m_nSectionNumber = -1;
        for (CBaseSect *S : M.m_arrSections) {
            if (!S)
                continue;
            const int pos = S->GetPosition();
            const int type = S->m_nType;
            const bool upper = S->IsUpperLevel();
            if (((M.m_bUpper && u.Verticale) || (upper && !u.Verticale)) ? S->IsFirstOfLine()
                                                                        : ((type == SECT_PLATE_RECOVERY ||
                                                                            type == SECT_ROTARY_RECOVERY) &&
                                                                           !u.Verticale && M.m_nPart == 1)) {
                // Part 1 steps back over a module's length already counted; other parts restart at
                // X0. firstFlag stays set for the sections that follow and decides how the cursor
                // moves after the module.
                xCur = M.m_nPart == 1 ? xCur - D : X0;
                firstFlag = S->IsFirstOfLine();
            }
            // The line turns back after the marker section, so its cursor starts at that section's
            // near edge: an origin of 5000 and a marker 800 long give 4200, and later offsets are
            // subtracted from there.
            if (!u.Verticale && plenumEnd && marker != -1 && pos == marker + 1) {
                firstFlag = false;
                const CBaseSect *m = u.GetSection(marker);
                xCur = m_dOriginX - (m ? const_cast<CBaseSect *>(m)->GetLength() : 0);
            }
            upperSeen = upper;
            double h;
            if (type == SECT_MIXING_BOX_3 && !u.Verticale)
                h = (S->GetLength() > u.m_nLengthLimit || u.GetOuterWidthAt(pos) >= 2400.0) ? D
                                                                                            : S->GetMidLengthOffset();
            else
                h = S->GetMidLengthOffset();
            // A short section's offset falls before its start: the number
            // stands in its middle, or nowhere for a section without length.
            h = std::max(h, 0.0);
            // Every section of some length has its number, in its middle
            // when its kind names no place of its own.
            if (h == 0.0 && S->GetLength() > 0)
                h = S->GetLength() / 2.0;
            if (h == 0.0 && type != SECT_MIXING_BOX_1)
                continue;
            double x, y1, y2;
            // These sections take xAcc and are numbered below the unit, unless one of the next
            // tests raises the leader above it.
            const bool firstCase = (!plenumEnd && !upper && !u.Verticale && (M.m_nPart == 0 || type == SECT_MIXING_BOX_3)) ||
                                   (u.Verticale && pos >= u.PosRipresa && M.m_nPart == 0) ||
                                   (plenumEnd && marker != -1 && pos <= marker + 1);
            if (firstCase) {
                x = lenAcc + xAcc + h;
                y1 = -T - 30.0;
                y2 = -T - 260.0;
                bool raised = false;
                if ((!plenumEnd && u.PosRipresa == -1) || (plenumEnd && pos >= marker && (u.PosRipresa == -1 || u.Verticale))) {
                    y2 = A + 130;
                    raised = true;
                } else if (plenumEnd && pos >= marker && u.PosRipresa != -1 && !u.Verticale) {
                    y2 = outer99 + 130.0;
                    raised = true;
                }
                if (raised) {
                    if (panels)
                        y2 += 100.0;
                    // The leader must not start below the outer height. With A = 1100, T = 50 and
                    // the panel layer visible, y2 is 1330 and y1 would be 1070; an outer height of
                    // 1100 lifts it to 1100.
                    y1 = std::max(y2 - 130.0 - 2 * T - 30.0, outer99);
                }
            } else {
                y2 = A + 130 + (panels ? 100.0 : 0.0);
                y1 = A - 2 * T - 30.0;
                if (u.Verticale) {
                    if (firstFlag) {
                        xCur = X0;
                        x = X0 - lenAcc - h;
                    } else {
                        x = xCur - lenAcc - h;
                    }
                } else if (plenumEnd && marker != -1 && pos > marker + 1) {
                    x = xCur - lenAcc - h;
                } else {
                    x = lenAcc + xCur + h;
                }
            }
            // A known structure position overrides the cursors, but the heights chosen above stay.
            if (upperAt != -1.0 && M.m_bUpper)
                x = upperAt + T + lenAcc + h;
            if (S->m_nSectionNumber == -1)
                S->m_nSectionNumber = counter++;
            // The figure shown is the section's position, not the m_nSectionNumber just assigned.
            AddLeader(x, y1, x + 2.0, y2, QString::number(pos), 30.0, 1, QStringLiteral("SEZIONI"));
            numbered.push_back(pos);
            // x - h is the section's start only on lines that run left to right. The others return
            // before the second pass, which is what reads this map.
            ends[pos] = x - h + S->GetLength();
            lastPos = pos;
            lenAcc += S->GetLength();
        }
        // An upper module that lists no section (its joint's) moves the
        // lower line's cursor no more than the others.
        if ((!M.m_bUpper && u.Verticale) || (!upperSeen && !u.Verticale && !(M.m_bUpper && M.m_nPart == 0))) {
            const CBaseSect *split = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr;
            if (M.m_nPart == 0 || (split && split->m_nType == SECT_MIXING_BOX_3 && !u.Verticale))
                xAcc += D;
            // A two-level unit's upper line keeps its own cursor: the
            // structure lays its modules from the upper offset, one after
            // the other, whatever the lower line holds.
            if (lastPos <= u.PosRipresa + 1 && !(u.m_bUpperLevelPresent && !u.Verticale))
                xCur += D;
        } else if (firstFlag) {
            if (u.Verticale && M.m_bUpper && M.m_nPart == 0)
                xCur -= D;
            else
                xCur += D;
        }
    }
    // A lower section of a side-by-side unit that no module lists (an
    // empty section the casing counts in its neighbour's module) has its
    // number too, where the line has it.
    if (u.Verticale || plenumEnd)
        return;
    double x = T + m_dLowerStart;
    // An upper one (a joint between two upper modules) right after the
    // section before it on its line.
    double upperEnd = -1.0;
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *S = u.GetSection(i);
        if (!S)
            continue;
        const int pos = S->GetPosition();
        const bool listed = std::find(numbered.begin(), numbered.end(), pos) != numbered.end();
        // Until a numbered upper section has given an end, upperEnd is -1 and an unlisted one is
        // passed over. After an end at 2000, a joint 200 long gets its number at 2100 and moves
        // the end to 2200.
        if (S->IsUpperLevel()) {
            if (listed)
                upperEnd = ends[pos];
            else if (S->GetLength() > 0 && upperEnd >= 0.0) {
                const double at = upperEnd + S->GetLength() / 2.0;
                AddLeader(at, A - 2 * T - 30.0, at + 2.0, A + 130 + (panels ? 100.0 : 0.0), QString::number(pos), 30.0,
                          1, QStringLiteral("SEZIONI"));
                upperEnd += S->GetLength();
            }
            continue;
        }
        if (S->GetLength() > 0 && !listed) {
            const double at = x + S->GetLength() / 2.0;
            AddLeader(at, -T - 30.0, at + 2.0, -T - 260.0, QString::number(pos), 30.0, 1, QStringLiteral("SEZIONI"));
        }
        // Listed sections move x as well, so an unlisted one lands in its true place: with a start
        // of 50, a 600 long section before a 200 long one puts the number at 750. A negative
        // length counts as 0.
        x += std::max(0, S->GetLength());
    }
}
