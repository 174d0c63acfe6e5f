// The production pane's composition: the unit layout drawing with its
// dimensions, the level offsets, the panels view and the redraw of both
// structure views.

#include "drawings/ProduzioneDwg.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "drawings/LibraryFiles.h"
#include "drawings/OfferLayout.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace zolva::cad;

namespace {

// The layout drawing is composed in the units of the drawing library's
// section blocks, each 20 mm of the unit, and then drawn in mm, as the
// structure is, so that the sheet is laid round it at the same scale.
constexpr double kLayoutUnit = 20.0;

// The end protrusion of a section as the layout drawing left it.
double protrusionOut(CBaseSect *s)
{
    if (!s)
        return 0.0;
    s->ResetPercentages(0.0);
    return s->m_dDrawExtentOut;
}

double protrusionIn(CBaseSect *s)
{
    if (!s)
        return 0.0;
    s->ResetPercentages(0.0);
    return s->m_dDrawExtentIn;
}

double left(const CBaseSect *s) { return s->m_rcDrawing.x1; }
double right(const CBaseSect *s) { return s->m_rcDrawing.x2; }
double top(const CBaseSect *s) { return s->m_rcDrawing.y2; }
double bottom(const CBaseSect *s) { return s->m_rcDrawing.y1; }

// A joint record: where it stands in the layout and the module length it closes.
struct Joint {
    int index;
    double x;
    double length;
    bool upper;
};

// The module a joint closes: the k-th joint of a line closes that line's
// k-th casing module, as the casing laid them out (the lengths the unit is
// built and priced by) when the line has a module more than joints; else
// the joint section's own length of its line (COffer::CalcUnitLength keeps
// it), else the record's. The record's other length is a layout x, never a
// length.
std::vector<Joint> joints(const COffer &u)
{
    // A three-damper box of a side-by-side unit built as two modules: its
    // first module ends in the middle of its block.
    const auto twoModuleBox = [&](const infoPannelliSezione &m) {
        return !u.Verticale && !m.m_bUpper && m.m_nPart == 1 && m.m_dLength > 0 && m.m_arrSections.size() == 1 &&
               m.m_arrSections.front() && m.m_arrSections.front()->m_nType == SECT_MIXING_BOX_3;
    };
    std::vector<double> modules[2];
    std::vector<int> boxes;
    for (const infoPannelliSezione &m : u.m_arrModules)
        if (m.m_dLength > 0 && (m.m_nPart == 0 || twoModuleBox(m))) {
            modules[m.m_bUpper ? 1 : 0].push_back(m.m_dLength);
            if (twoModuleBox(m))
                boxes.push_back(m.m_arrSections.front()->GetPosition() - 1);
        }
    size_t jointsOf[2] = {boxes.size(), 0};
    for (const infoQuota &q : u.m_arrJoints)
        ++jointsOf[q.m_bUpper != 0 ? 1 : 0];
    size_t counted[2] = {0, 0};
    std::vector<Joint> out;
    for (const infoQuota &q : u.m_arrJoints) {
        CBaseSect *s = u.GetSection(q.m_nSectionIndex);
        if (!q.m_bUpper && std::find(boxes.begin(), boxes.end(), q.m_nSectionIndex - 1) != boxes.end()) {
            const CBaseSect *box = u.GetSection(q.m_nSectionIndex - 1);
            const size_t k = counted[0]++;
            if (k < modules[0].size())
                out.push_back({box->GetPosition() - 1, (left(box) + right(box)) / 2.0, modules[0][k], false});
        }
        const double x = s ? (s->m_rcDrawing.x1 + s->m_rcDrawing.x2) / 2.0 : 0.0;
        const IJointSection *joint = s ? s->AsJoint() : nullptr;
        const int line = q.m_bUpper != 0 ? 1 : 0;
        const size_t k = counted[line]++;
        double length = joint && joint->ModuleLength() > 0 ? joint->ModuleLength() : q.m_nModuleLength;
        if ((length <= 0 || modules[line].size() == jointsOf[line] + 1) && k < modules[line].size())
            length = modules[line][k];
        out.push_back({q.m_nSectionIndex, x, length, line == 1});
    }
    return out;
}

// The supports of the upper blocks that stand over no lower block: a post
// at each end from the floor to the upper line, and a beam under it.
void drawSupport(double a, double b, double top)
{
    CadLayerRef feet = CadSession().m_pCadLayers->Item(QStringLiteral("PIEDINI"));
    if (!feet || b - a < 4.0 || top <= 0.0)
        return;
    for (const double x : {a, b - 2.0})
        feet->AddRectangle(x, 0.0, 0.0, x + 2.0, top, 0.0);
    feet->AddLine(a + 2.0, top - 2.0, 0.0, b - 2.0, top - 2.0, 0.0);
}

} // namespace

bool CProduzioneDwg::NeedsEngineRestart() const { return m_pOffer && m_pOffer->m_nDrawingRestart != 0; }

// The layout drawing shows the feet and the base frame whatever the sheet
// set for the structure.
void CProduzioneDwg::ShowLayoutLayers()
{
    for (const char *name : {"PIEDINI", "BASAMENTO"}) {
        CadLayerRef layer = CadSession().m_pCadLayers->Item(QString::fromLatin1(name));
        if (!layer)
            throw CadError::Pointer(QStringLiteral("The drawing has no layer %1").arg(QLatin1String(name)));
        layer->SetVisible(1);
    }
}

void CProduzioneDwg::DrawLayout()
{
    if (!CadSession().m_pCadApp || !CadSession().m_pCadDrawing || !CadSession().m_pCadLayers)
        throw CadError::Pointer(QStringLiteral("No drawing is open"));
    COffer &u = *m_pOffer;
    m_nDrawingKind = 2;
    ShowLayoutLayers();
    u.LocateLineEndMarker();
    // The sections' blocks read the unit's heights: this unit's, now.
    u.CalcUnitHeight();
    const int bottomY = (u.m_nLineEndIndex != -1 && !u.m_bLineEndAtPlenum) ? -27 : 0;
    std::array<int, 2> extent{};
    zolva::drawings::DrawUnitLayout(u, extent, nullptr, 0, 0, 0, bottomY, false, false, false, 0, 0, 0, true);
    DrawLayoutDimensions();
    // The dimensions' texts and arrows have their sizes in mm already: the
    // scale moves their points only.
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        g->Scale(kLayoutUnit, kLayoutUnit, 0.0, CCadPoint{0.0, 0.0, 0.0});
}

void CProduzioneDwg::DrawLayoutDimensions()
{
    COffer &u = *m_pOffer;
    const int N = u.GetSectionCount();
    const QString none;
    const auto dimX = [&](double x1, double y1, double x2, double y2, int kind, double value) {
        AddDimensionX(x1, y1, x2, y2, kind, value, none, none);
    };
    const auto dimY = [&](double x1, double y1, double x2, double y2, int kind, double value) {
        AddDimensionY(x1, y1, x2, y2, kind, value, none, none);
    };
    const int marker = u.m_nLineEndIndex;
    const bool plenumBend = u.m_bLineEndAtPlenum != 0;
    const bool markerSet = marker != -1;
    const int FU = u.m_nLevelIndex[0], LU = u.m_nLevelIndex[1], FA = u.m_nLevelIndex[2], LA = u.m_nLevelIndex[3];
    const int unitLength = u.CalcUnitLength();
    const std::vector<Joint> records = joints(u);
    u.CalcUnitHeight();

    // 1. The start section and the opening end panel.
    CBaseSect *S0 = nullptr;
    for (int i = 0; i < N && !S0; ++i)
        if (CBaseSect *s = u.GetSection(i); s && !s->IsUpperLevel())
            S0 = s;
    CBaseSect *split = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr;
    if (!S0)
        S0 = u.GetSection(0);
    if (!S0)
        return;
    // The start section's opening end panel stands where its block's
    // insertion drew it; drawn again here it stood a level higher.
    double xPrev = u.Verticale ? right(S0) : left(S0);
    if (u.Verticale && split)
        S0 = split;
    double acc = 0.0;
    bool first = true;
    // The unit's footprint: the upper line's blocks that stand out before the
    // lower line's start or past its end, on their supports, are in its
    // length, and each chain spans it.
    const int overhangIn = u.Verticale ? 0 : u.m_nUpperOverhang[0], overhangOut = u.Verticale ? 0 : u.m_nUpperOverhang[1];
    double upperLeft = xPrev, upperRight = xPrev, upperBase = 0.0, upperTop = 0.0;
    bool upperDrawn = false;
    for (int i = 0; i < N; ++i)
        if (CBaseSect *s = u.GetSection(i); s && s->IsUpperLevel() && top(s) > bottom(s)) {
            upperLeft = upperDrawn ? std::min(upperLeft, s->m_dLayoutStartX) : s->m_dLayoutStartX;
            upperRight = upperDrawn ? std::max(upperRight, s->m_dLayoutEndX) : s->m_dLayoutEndX;
            upperBase = upperDrawn ? std::min(upperBase, bottom(s)) : bottom(s);
            upperTop = std::max(upperTop, top(s));
            upperDrawn = true;
        }
    const double xUnitStart = overhangIn > 0 && upperDrawn ? std::min(upperLeft, xPrev) : xPrev;
    if (xUnitStart < xPrev) {
        dimX(xUnitStart, -3, xPrev, -3, 3, overhangIn);
        drawSupport(xUnitStart, xPrev, upperBase);
        acc += overhangIn;
    }

    // 2. The lower line's chain of modules.
    double lastX = -1.0;
    for (const Joint &q : records) {
        if (q.upper || (markerSet && !plenumBend && q.index > marker) || (markerSet && plenumBend && q.index > marker + 2))
            continue;
        if (q.index < u.PosRipresa && u.Verticale) {
            dimX(q.x, top(S0) + 3, xPrev, top(S0) + 3, 4, q.length);
        } else {
            if (first && u.Verticale && split) {
                xPrev = left(split);
                acc = 0.0;
            }
            first = false;
            dimX(xPrev, -3, q.x, -3, 3, q.length);
        }
        acc += q.length;
        xPrev = q.x;
        lastX = q.x;
    }

    // 3-4. The end section and its protrusion.
    CBaseSect *E = (markerSet && plenumBend) ? u.GetSection(marker) : u.GetSection(-1);
    const double firstProtrusion = protrusionIn(u.GetSection(0));
    int e = E ? E->GetPosition() - 1 : -1;
    while (E && (top(E) <= 0.0 || E->IsUpperLevel())) {
        --e;
        E = e >= 0 ? u.GetSection(e) : nullptr;
    }
    double endExt = 0.0;
    if (E) {
        CBaseSect *P = E;
        if (E->GetLength() == 0 && E->m_nType != SECT_MIXING_BOX_1)
            P = u.GetPrevSectionOnLine(E->GetPosition(), 1);
        if (P && P != u.GetSection(0))
            endExt = protrusionOut(P);
    }
    if (markerSet && !plenumBend)
        E = u.GetSection(marker);

    // 5. The chain's closing dimension and the overall length without joints.
    const double xLineEnd = E ? right(E) : xPrev;
    const double xUnitEnd = overhangOut > 0 && upperDrawn ? std::max(upperRight, xLineEnd) : xLineEnd;
    if (E && xPrev != right(E)) {
        if (!plenumBend)
            dimX(xPrev, -3, right(E), -3, 3, unitLength - acc - (xUnitEnd > xLineEnd ? overhangOut : 0));
        if (records.empty() && (firstProtrusion != 0.0 || (!plenumBend && endExt != 0.0)))
            dimX(std::min(xUnitStart, xPrev - firstProtrusion), -6, std::max(xUnitEnd, right(E) + endExt), -6, 3,
                 unitLength + firstProtrusion + endExt);
    }
    if (xUnitEnd > xLineEnd) {
        dimX(xLineEnd, -3, xUnitEnd, -3, 3, overhangOut);
        drawSupport(xLineEnd, xUnitEnd, upperBase);
    }

    // 6. The upper line's chain: the lengths of the upper line's modules in
    // their order (the modules' own measure that the chain first read is
    // set nowhere, and it showed the blocks' spans).
    // A split section's upper piece is the split's module, measured below.
    std::vector<double> upperModules;
    for (const infoPannelliSezione &m : u.m_arrModules)
        if (m.m_bUpper && !m.m_bHasSplit && m.m_dLength > 0)
            upperModules.push_back(m.m_dLength);
    const auto upperMeasure = [&](int n) {
        if (upperModules.empty())
            return u.GetNthModuleMeasure(n);
        return upperModules[size_t(std::clamp(n, 0, int(upperModules.size()) - 1))];
    };
    if (u.m_bUpperLevelPresent) {
        CBaseSect *U = u.GetSection(FU);
        if (FU == -1 || !U)
            U = u.GetSection(FA);
        if (U) {
            xPrev = left(U);
            int n = 0;
            for (const Joint &q : records) {
                if (!q.upper)
                    continue;
                if (q.index > LU && FU != -1 && U->GetPosition() != FA + 1)
                    if (CBaseSect *L = u.GetSection(LU))
                        dimX(right(L), top(L) + 3, xPrev, top(L) + 3, 4, upperMeasure(n++));
                // (GetSection reads -1 as the unit's last section, on the lower line.)
                if (CBaseSect *A = FA != -1 ? u.GetSection(FA) : nullptr) {
                    U = A;
                    xPrev = left(U);
                    dimX(q.x, top(U) + 3, xPrev, top(U) + 3, 4, upperMeasure(n++));
                } else if (FU != -1) {
                    // The whole upper line before the split: its modules one by one over it.
                    dimX(xPrev, top(U) + 3, q.x, top(U) + 3, 4, upperMeasure(n++));
                }
                xPrev = q.x;
            }
            CBaseSect *R = (FU != -1 && (n <= 1 || LA == -1)) ? u.GetSection(LU) : u.GetSection(LA);
            if (LU != -1 && R)
                dimX(right(R), top(R) + 3, xPrev, top(R) + 3, 4, upperMeasure(n++));
            CBaseSect *T = LA != -1 ? u.GetSection(LA) : nullptr;
            if (T && T->GetPosition() == LA + 1 && n <= 2 && FA != -1)
                dimX(right(T), top(T) + 3, lastX, top(T) + 3, 4, upperMeasure(n));
        }
    }

    // The upper chain spans the unit too: the lengths before its first and
    // after its last module, and the split's module, which stands on both lines.
    if (!u.Verticale && split && u.m_bUpperLevelPresent && upperDrawn) {
        const COffer::UpperLinePlacement line = u.PlaceUpperLine();
        double first = line.splitStart, last = line.splitEnd;
        for (size_t i = 0; i < line.starts.size(); ++i)
            if (line.starts[i] != -1.0) {
                first = std::min(first, line.starts[i]);
                last = std::max(last, line.starts[i] + u.m_arrModules[i].m_dLength);
            }
        // On the upper modules' row: a split of one level (a three-damper
        // box) or an upper line standing higher than the split (its blocks
        // on their base frame) leaves no piece of the chain on a row of its own.
        const double y = std::max(top(split), upperTop) + 3;
        const double xFirst = std::min(upperLeft, left(split)), xLast = std::max(upperRight, right(split));
        if (line.splitEnd > line.splitStart)
            dimX(left(split), y, right(split), y, 4, line.splitEnd - line.splitStart);
        if (xFirst > xUnitStart && first + overhangIn > 0.5)
            dimX(xUnitStart, y, xFirst, y, 4, first + overhangIn);
        if (xUnitEnd > xLast && unitLength - overhangIn - last > 0.5)
            dimX(xLast, y, xUnitEnd, y, 4, unitLength - overhangIn - last);
    }

    // 7. The overall length.
    if (!records.empty() || (split && split->m_nType == SECT_PLATE_RECOVERY) || xUnitStart < left(S0) || xUnitEnd > xLineEnd) {
        const double xA = std::min(left(S0), xUnitStart);
        CBaseSect *end = E ? E : S0;
        const double xB = plenumBend ? xPrev : std::max(right(end), xUnitEnd);
        dimX(xA, -6, xB, -6, 3, unitLength);
        const double p0 = protrusionIn(S0);
        if (p0 != 0.0 || (!plenumBend && endExt != 0.0))
            dimX(xA - p0, -9, xB + endExt, -9, 3, unitLength + p0 + endExt);
    }

    // 8. Heights and the width.
    if (E) {
        double H1 = top(E);
        if (E == split)
            H1 = S0 == split ? top(S0) / 2.0 : top(S0);
        CBaseSect *last = u.GetSection(-1);
        const double hEnd = (markerSet && !plenumBend && last) ? top(last) : 0.0;
        const int m = int(std::max(0.0, E->m_dDamperExtent) + 7);
        double xEnd = right(E);
        if (plenumBend) {
            xEnd = xPrev;
            H1 = top(E) - bottom(E);
        }
        const double xR = xEnd + m;
        const int baseFrame = u.GetBaseFrameHeight();
        const double base3 = baseFrame == 0 ? 3.0 : 0.0;
        // One base frame, under the lower line: the upper line stands on it.
        // The level heights the structure shows: one set of figures.
        const auto [lowerLevel, casingHeight] = LevelHeights();
        dimY(xR, 3, xR, H1, 2, lowerLevel);
        if (baseFrame > 0)
            dimY(xR, 0, xR, 3, 2, baseFrame);
        if (!split) {
            if (!plenumBend || u.m_bLineEndAtFan || !markerSet)
                dimY(right(E) + m + 6, base3, right(E) + m + 6, H1, 2, lowerLevel + baseFrame);
            if (markerSet && !plenumBend)
                dimY(right(E) + m + 10, base3, right(E) + m + 10, hEnd, 2, u.AltezzaMacchina);
        } else if (E != split && (u.Verticale || split->m_nType != SECT_MIXING_BOX_3)) {
            if (u.Verticale) {
                dimY(right(E) + m, H1, right(E) + m, top(split), 2, casingHeight - lowerLevel);
                const double xl = left(split) - m - 7;
                dimY(xl, 3, xl, top(split), 1, casingHeight);
                if (baseFrame > 0)
                    dimY(xl, 0, xl, 3, 1, baseFrame);
            } else {
                dimY(right(E) + m, H1, right(E) + m, top(split), 2, casingHeight - lowerLevel);
            }
            dimY(right(E) + m + 6, base3, right(E) + m + 6, top(split), 2, casingHeight + baseFrame);
        }
        const int m2 = int(std::max(0.0, E->m_dDamperExtent) + 7);
        dimY(xEnd + m2, E->m_dPlanBaseY, xEnd + m2, E->m_dPlanTopY, 2, u.GetWidthAt(99) + u.GetProfileAllowance(-1.0));
    }

    // 9. The sections' own objects of the two side views.
    for (int i = 0; i < N; ++i) {
        CBaseSect *s = u.GetSection(i);
        if (!s)
            continue;
        m_nDrawView = 0;
        DrawSectionCadObjects(*s);
        m_nDrawView = 2;
        DrawSectionCadObjects(*s);
    }
    m_nDrawView = 2;
}

void CProduzioneDwg::ComputeLevelOffsets()
{
    COffer &u = *m_pOffer;
    CBaseSect *S = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr;
    const int marker = u.m_nLineEndIndex;
    const bool plenum = u.m_bLineEndAtPlenum != 0 && marker != -1;
    double upperSum = 0.0, lowerSum = 0.0, Ls = 0.0;
    if (!u.Verticale && S) {
        for (int i = 0; i <= u.PosRipresa; ++i)
            if (CBaseSect *s = u.GetSection(i))
                (s->IsUpperLevel() ? upperSum : lowerSum) += s->GetLength();
        Ls = S->GetLength();
        if (u.m_nLevelIndex[2] == -1 && u.m_nLevelIndex[1] == -1)
            for (const infoPannelliSezione &m : u.m_arrModules)
                if (m.m_bUpper) {
                    Ls = m.m_dLength - (m.m_dLength - Ls) * 0.5;
                    break;
                }
    }
    // The modules: a lower line and an upper line.
    for (const infoPannelliSezione &m : u.m_arrModules) {
        if (m.m_bUpper) {
            m_dUpperLevelOffset += m.m_dLength;
            continue;
        }
        // Only the plenum line end asks for the module's first section.
        if (plenum) {
            if (m.m_arrSections.empty() || !m.m_arrSections.front())
                throw std::invalid_argument("a casing module without sections");
            if (m.m_arrSections.front()->GetPosition() == marker + 1)
                continue;
        }
        m_dLowerLevelOffset += m.m_dLength;
    }
    const double lo = m_dLowerLevelOffset, up = m_dUpperLevelOffset;
    if (S) {
        if (u.Verticale) {
            m_dLowerLevelOffset = m_dUpperLevelOffset = 0.0;
        } else if (up == 0.0 && (S->m_nType == SECT_PLATE_RECOVERY || S->m_nType == SECT_ROTARY_RECOVERY)) {
            const double d = lo > 0 ? lo : lowerSum - Ls;
            m_dLowerLevelOffset = 0.0;
            m_dUpperLevelOffset = d - upperSum;
        } else if (up == 0.0 && S->m_nType == SECT_MIXING_BOX_3) {
            m_dLowerLevelOffset = m_dUpperLevelOffset = 0.0;
        }
        return;
    }
    if (up == 0.0) {
        m_dLowerLevelOffset = m_dUpperLevelOffset = 0.0;
    } else if (lo == 0.0) {
        m_dLowerLevelOffset = 0.0;
        m_dUpperLevelOffset = -up;
    } else if (plenum) {
        m_dLowerLevelOffset = 0.0;
        m_dUpperLevelOffset = lo - up;
    } else {
        m_dLowerLevelOffset = m_dUpperLevelOffset = 0.0;
    }
}

void CProduzioneDwg::DrawAllViews()
{
    m_dZoom = 1.0;
    if (!CadSession().m_pCadDrawing || !m_pOffer)
        return;
    COffer &u = *m_pOffer;
    CadSession().m_pCadGraphics->Clear();
    m_dLowerLevelOffset = m_dUpperLevelOffset = 0.0;
    ComputeLevelOffsets();
    const int keep = m_nDrawView;
    const double H = u.AltezzaMacchina;
    const double W = u.GetWidthAt(99);
    const bool upperSections = u.m_nLevelIndex[0] != -1 || u.m_nLevelIndex[2] != -1;
    double y = 0.0;
    const auto face = [&](int kind) {
        m_nDrawView = kind;
        m_nDrawOffsetY = int(y);
        DrawViewWithCaption(kind, 0.0);
    };
    try {
        face(0);
        y = H + 300;
        face(2);
        y += H + 300;
        face(1);
        const bool side3 = !u.m_bSwapSidePlan;
        if (side3) {
            y += H + 300;
            face(3);
        }
        y += side3 ? H + 300 : 2 * H + 1250;
        face(4);
        y += W + 300 + ((u.Verticale || upperSections) ? W + 1050 : 0.0);
        face(5);
    } catch (...) {
        m_nDrawOffsetY = 0;
        m_nDrawView = keep;
        throw;
    }
    m_nDrawOffsetY = 0;
    m_nDrawView = keep;
}

int CProduzioneDwg::StructureViewOffset() const
{
    const COffer &u = *m_pOffer;
    int offset = -1600 - std::int16_t(u.GetWidthAt(99));
    CBaseSect *split = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr;
    const bool recovery = split && (split->m_nType == SECT_PLATE_RECOVERY || split->m_nType == SECT_ROTARY_RECOVERY);
    const bool extra = u.Verticale || recovery ||
                       (u.m_nLineEndIndex != -1 && u.m_bLineEndAtPlenum);
    if (extra)
        offset -= int(2 * u.GetPanelThickness(true) + 750) + std::int16_t(u.GetInnerWidthAt(99, 0));
    return offset;
}

bool CProduzioneDwg::Redraw()
{
    if (!m_pOffer)
        return false;
    const zolva::drawings::LibraryFileScope files;
    if (m_bStructureToScale)
        m_nDrawView = 1;
    if (!DrawAll(false))
        return false;
    bool ok = true;
    if (m_bStructureToScale) {
        m_nDrawOffsetY = StructureViewOffset();
        m_nDrawView = 4;
        ok = DrawAll(false);
        m_nDrawOffsetY = 0;
    }
    try {
        ComposeSheet();
        if (!m_bStructureToScale)
            ShowLayoutLayers();
    } catch (const CadError &e) {
        ReportCadError(e);
        return false;
    }
    return ok;
}

// ---- the structure to scale ---------------------------------------------------

double CProduzioneDwg::StackingStart() const
{
    COffer &u = *m_pOffer;
    if (!u.Verticale)
        return 0.0;
    CBaseSect *split = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr;
    return (split ? split->GetLength() : 0) + u.CalcLineLength(true) + 2 * u.GetPanelThickness(true);
}

double CProduzioneDwg::MirrorAxis(double xRight, double xRightStart, double length) const
{
    const COffer &u = *m_pOffer;
    if (u.m_nLineEndIndex == -1)
        return (xRightStart - xRight) * 0.5 + xRight;
    const double c = (u.m_bLineEndAtPlenum && !u.m_bLineEndAtFan)
                         ? length * 0.5 + m_dUpperLevelOffset
                         : (xRight - m_dUpperLevelOffset) * 0.5 + m_dUpperLevelOffset;
    return c + u.GetSidePanelThicknessValue(m_nDrawView, 0, -1);
}

namespace {

bool holdsLineEnd(const COffer &u, const infoPannelliSezione &m)
{
    if (u.m_nLineEndIndex < 0)
        return false;
    return std::any_of(m.m_arrSections.begin(), m.m_arrSections.end(),
                       [&](const CBaseSect *s) { return s && s->GetPosition() == u.m_nLineEndIndex + 1; });
}

// The modules are drawn shorter by their two end panels and wider by the
// profiles; this puts every one back when the drawing ends, errors included.
class ModuleSizesForStructure {
public:
    ModuleSizesForStructure(COffer &unit, double panels) : m_unit(unit)
    {
        const double widen = unit.GetProfileAllowance(-1.0) - panels;
        for (infoPannelliSezione &m : unit.m_arrModules) {
            m_kept.emplace_back(m.m_dLength, m.m_dWidth);
            m.m_dLength -= panels;
            m.m_dWidth += widen;
        }
    }
    ~ModuleSizesForStructure()
    {
        for (size_t i = 0; i < m_kept.size() && i < m_unit.m_arrModules.size(); ++i) {
            m_unit.m_arrModules[i].m_dLength = m_kept[i].first;
            m_unit.m_arrModules[i].m_dWidth = m_kept[i].second;
        }
    }
    ModuleSizesForStructure(const ModuleSizesForStructure &) = delete;
    ModuleSizesForStructure &operator=(const ModuleSizesForStructure &) = delete;

private:
    COffer &m_unit;
    std::vector<std::pair<double, double>> m_kept;
};

} // namespace

void CProduzioneDwg::DrawStructureToScale()
{
    COffer &u = *m_pOffer;
    const double W2 = 2 * u.GetPanelThickness(true);
    const bool stacked = u.Verticale != 0;
    const bool plenumBend = u.m_nLineEndIndex != -1 && u.m_bLineEndAtPlenum;
    const int v = m_nDrawView;
    const double stackStart = StackingStart();
    // The unit's footprint from 0: the lower line starts past the upper
    // modules that stand out before it.
    u.CalcUnitLength();
    m_dLowerStart = stacked ? 0.0 : double(u.m_nUpperOverhang[0]);
    m_arrUpperStarts = u.PlaceUpperLine().starts;
    for (double &x : m_arrUpperStarts)
        if (x != -1.0)
            x += m_dLowerStart;
    struct Clear {
        std::vector<double> &v;
        double &start;
        ~Clear()
        {
            v.clear();
            start = 0.0;
        }
    } clearStarts{m_arrUpperStarts, m_dLowerStart};
    int xLower = int(m_dLowerStart);
    int xRightStart = int(stackStart);

    // The level offsets: the upper row stands right of the lower one when
    // both are positive; a stacked unit's upper row starts after the split.
    m_dLowerLevelOffset = m_dUpperLevelOffset = m_dUpperRunLength = 0.0;
    ComputeLevelOffsets();
    if (m_dUpperLevelOffset > 0 && m_dLowerLevelOffset > 0) {
        m_dUpperLevelOffset = m_dLowerLevelOffset - m_dUpperLevelOffset;
        m_dLowerLevelOffset = 0.0;
    }
    if (stacked)
        if (CBaseSect *split = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr)
            m_dUpperLevelOffset += split->GetLength() + W2;
    const double L0 = m_dLowerLevelOffset + m_dLowerStart;
    double U0 = m_dUpperLevelOffset;
    // The casing routines keep the level offsets as their own cursors.
    const auto restoreOffsets = [&] {
        m_dLowerLevelOffset = m_dOriginX = L0;
        m_dUpperLevelOffset = m_dLevelLength = U0;
        m_dLevelShift = m_dUpperRunLength = 0.0;
    };

    ModuleSizesForStructure sizes(u, W2);
    if (!m_arrUpperStarts.empty())
        for (const double x : m_arrUpperStarts)
            if (x != -1.0) {
                U0 = x;
                break;
            }
    restoreOffsets();
    DrawUnitStructure(v, 0.0, false, stackStart);
    if (v == 1 || v == 3)
        DrawUpperSupports();
    restoreOffsets();
    DrawUnitDimensions();
    restoreOffsets();
    if (v == 1)
        DrawAirflowArrows();

    const double yUp = v <= 3 ? u.GetHeightAt(99) + u.GetProfileAllowance(-1.0) : 0.0;
    const double yRight = v == 4 ? u.GetInnerWidthAt(99, 0) + W2 + 750
                                 : u.GetHeightAt(99) + u.GetProfileAllowance(-1.0);
    auto &mods = u.m_arrModules;
    for (size_t i = 0; i < mods.size(); ++i) {
        infoPannelliSezione &M = mods[i];
        const double len = M.m_dLength; // without its end panels
        const bool upper = M.m_bUpper != 0, before = M.m_bBeforeSplit != 0;
        double xRight = xRightStart - len - W2;
        if (M.m_nPart > 1 && i >= 2)
            xRight -= mods[i - 2].m_dLength;
        const bool rightToLeft = (stacked && before) || (!stacked && upper && v != 1 && v != 3);

        double xBlocks = xLower, xObjects = xLower, y = 0.0;
        // The plan of a two-level unit's upper line follows its side view.
        const double upperAt = upper && i < m_arrUpperStarts.size() ? m_arrUpperStarts[i] : -1.0;
        if (rightToLeft) {
            xBlocks = upperAt != -1.0 ? upperAt : xRight;
            xObjects = upperAt != -1.0 ? upperAt : upper ? m_dUpperLevelOffset : xRight;
            y = yRight;
        } else if (upper) {
            xBlocks = xObjects = m_arrUpperStarts.empty() ? m_dUpperLevelOffset : m_arrUpperStarts[i];
            y = yUp;
        }
        for (size_t k = 0; k < M.m_arrDwg.size(); ++k) {
            infoDwg &e = M.m_arrDwg[k];
            if (e.view != v)
                continue;
            const CadGraphicRef g = PlaceStructureBlock(e, xBlocks, QStringLiteral("Struttura"), &M, int(k), y, 0);
            if (e.position > 0)
                ExtendSectionExtents(g, e.position);
        }
        for (size_t k = 0; k < M.m_arrCad.size(); ++k) {
            const infoOggettiCad &o = M.m_arrCad[k];
            if (o.view != v)
                continue;
            const CadGraphicRef g = DrawCadObject(o, xObjects, &M, int(k), y);
            if (o.group > 0)
                ExtendSectionExtents(g, o.group);
        }

        // Mirrored about x = c: the modules drawn right to left, and a
        // plenum-bend unit's upper row.
        const bool mirrorView = v == 1 || v == 3 || v == 4;
        if (mirrorView && (stacked || plenumBend) && (before || (!stacked && plenumBend && upper))) {
            double left = 10000, right = 0, bottom = 0;
            for (CBaseSect *s : M.m_arrSections) {
                if (!s || s->GetPosition() == u.PosRipresa + 1)
                    continue;
                const QRect &e = s->m_rcDraw;
                if (e.isNull() || (e.left() == 0 && e.top() == 0 && e.right() == 0 && e.bottom() == 0))
                    continue;
                left = std::min(left, double(e.left()));
                right = std::max(right, double(e.right()));
                bottom = std::max(bottom, double(e.bottom()));
            }
            if (!stacked && plenumBend && upper) {
                left = std::min(left, m_dUpperLevelOffset);
                right = std::max(right, len + m_dUpperLevelOffset + W2);
            } else {
                left = std::min(left, xRight);
                right = std::max(right, double(xRightStart));
            }
            double y0, y1;
            if (v == 4) {
                const double w = u.GetInnerWidthAt(99, 0) + W2;
                bottom = std::max(bottom, u.latoispezione != 0 ? 2 * w + 750 : 2 * w + 750 + 67);
                y0 = u.GetInnerWidthAt(99, 0) + m_nDrawOffsetY + W2 + 120;
                if (u.VanoTecnico != 0 && u.latoattacchi == 0) {
                    y0 += 700;
                    bottom += 700;
                }
                y1 = m_nDrawOffsetY + bottom;
            } else {
                y0 = m_nDrawOffsetY + M.m_dOffsetY;
                y1 = m_nDrawOffsetY + std::max(bottom, M.m_dHeight + M.m_dOffsetY);
            }
            SelectGraphicsInRect(left, y0, right, y1, true, -1);
            CCadSelection &sel = CadSession().m_pCadDrawing->Selection();
            if (sel.Count() > 0) {
                const CCadBox box = sel.BoundingBox();
                const double ax = box.second.x, bx = box.first.x;
                const double c = MirrorAxis(xRight, xRightStart, len);
                const double shift = c - (ax + (bx - ax) * 0.5);
                if (shift != 0.0)
                    MoveSelection(2 * shift, 0.0);
                MirrorSelection(true);
            }
            CadSession().m_pCadGraphics->ClearSelection();
        }

        // The cursors: only the first three parts of a section advance them.
        if (M.m_nPart > 2)
            continue;
        if (upper) {
            m_dUpperLevelOffset += W2 + len;
            continue;
        }
        // A line-end module too tall for one level stays where the line turns.
        if (M.m_nPart == 1 && !stacked && holdsLineEnd(u, M) && M.m_arrSections.front() &&
            M.m_arrSections.front()->GetHeight() > u.m_nPriceListValue)
            continue;
        if (stacked && before)
            xRightStart = int(xRight);
        else
            xLower = int(W2 + len + xLower);
    }
}
