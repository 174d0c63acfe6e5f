// The casing of the production drawing: the modules' wall frames and omega
// profiles view by view, the feet and base frame, and the airflow arrows.

#include "model/AccessoryIds.h"
#include "drawings/ProduzioneDwg.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace zolva::cad;

namespace {

constexpr double kPi = 3.1415926535897;
constexpr double kHalfPi = 1.57079632679485;

// Wall i of a module: the six walls, then its extra inner walls.
infoPareteSezione *wallOf(infoPannelliSezione &m, int i)
{
    if (i >= 0 && i < 6)
        return &m.m_arrFaces[size_t(i)];
    // Index 6 is the first extra wall, as DrawSideModule numbers them. An index beyond the list
    // gives null, which callers must test for.
    if (i >= 6 && size_t(i - 6) < m.m_arrExtraWalls.size())
        return &m.m_arrExtraWalls[size_t(i - 6)];
    return nullptr;
}

// Level index table entries (COffer::m_nLevelIndex).
enum { FirstUpperBefore = 0, LastUpperBefore, FirstUpperAfter, LastUpperAfter, FirstLowerBefore, LastLowerBefore,
       FirstLowerAfter, LastLowerAfter };

} // namespace

// ---- the unit structure, view by view ---------------------------------------

// What the modules of one view share, and the cursors that carry from one
// module to the next.
struct CProduzioneDwg::StructureWalk {
    int v = 0;
    // In a layout only the modules that have face v are drawn, without feet and without omega
    // profiles seen edge-on.
    bool layout = false;
    bool side = false;   // views 1 and 3
    double t = 0.0;      // panel thickness
    double innerW = 0.0, innerH = 0.0;
    double hU = 0.0;     // height of a line with its profiles
    double plus = 0.0;   // the technical compartment's extra length in the plan view
    int count = 0;       // sections of the unit
    // yCur may be lifted to the return line for one module; yBase is what it goes back to.
    double yBase = 0.0, yCur = 0.0;
    double x0 = 0.0;     // start of the current module
    double xEnd = 0.0;   // left end of the folded run
};

// Walks the modules in list order and hands each to the routine for its view. Two x cursors carry
// from module to module: m_dOriginX on the lower line and m_dLevelLength on the upper one. Neither
// is reset here for the side and plan views, so the caller must set them, and m_dLevelShift,
// beforehand.
void CProduzioneDwg::DrawUnitStructure(int v, double yBase, bool layout, double xEnd)
{
    COffer &u = *m_pOffer;
    StructureWalk w;
    w.v = v;
    w.layout = layout;
    w.side = v == 1 || v == 3;
    w.t = u.GetPanelThickness(true);
    w.innerW = u.GetInnerWidthAt(99, 0);
    w.innerH = u.GetInnerHeightAt(99);
    w.hU = u.GetHeightAt(99) + u.GetProfileAllowance();
    w.count = u.GetSectionCount();
    // With latoattacchi 0 the compartment stands on the main line's upper side, where the return
    // line is drawn too, so in view 4 that line moves out by the extra length.
    w.plus = (u.VanoTecnico && v == 4 && u.latoattacchi == 0) ? u.m_dExtraLength : 0.0;
    w.yBase = yBase;
    w.yCur = yBase;
    w.x0 = m_dOriginX;
    w.xEnd = xEnd;
    auto &mods = u.m_arrModules;
    // The technical compartment is the last module and has its own routine after the loop, though
    // next can still point to it.
    const int n = int(mods.size()) - (u.VanoTecnico ? 1 : 0);

    for (int i = 0; i < n; ++i) {
        infoPannelliSezione &M = mods[size_t(i)];
        const infoPannelliSezione *next = i + 1 < int(mods.size()) ? &mods[size_t(i + 1)] : nullptr;
        // A module wider than the line is centred on it: width 1300 over an inner width of 1200
        // gives an offset of 50. It is stored in the module, and a value already there is kept, so
        // later views use the same one.
        if (M.m_dLateralOffset == 0.0 && M.m_dWidth > w.innerW)
            M.m_dLateralOffset = (M.m_dWidth - w.innerW) / 2.0;
        // Skipped before the cursors move, so a module left out of the layout takes up no length.
        if (layout && !M.m_bFace[size_t(v)])
            continue;
        const bool second = M.m_bUpper != 0;

        if (v == 0 || v == 2) {
            DrawEndViewModule(w, M);
            continue;
        }

        // Side and plan views. A two-level unit's upper modules stand where
        // the layout has them (m_arrUpperStarts), in the plan as in the side view.
        if (second && !u.Verticale && size_t(i) < m_arrUpperStarts.size() && m_arrUpperStarts[size_t(i)] != -1.0)
            m_dLevelLength = m_arrUpperStarts[size_t(i)];
        double xR = M.m_dLength + (second ? m_dLevelLength : m_dOriginX);
        if (second)
            m_dLevelShift += M.m_dLength;
        // On a unit that is not Verticale this takes upper modules in the plan views only; their
        // side views go to DrawSideModule. On a Verticale one it takes the modules before the
        // split and the upper ones in side and plan views alike. Modules with m_nPart 1, and with
        // 2 on a Verticale unit, go to the other routines.
        const bool folded = ((u.Verticale && M.m_bBeforeSplit) || second) && !(second && w.side && !u.Verticale) &&
                            M.m_nPart != 1 && !(M.m_nPart == 2 && u.Verticale);
        if (folded) {
            DrawFoldedModule(w, M, next, xR);
            continue;
        }

        bool keepCursor = false;
        if (w.side)
            DrawSideModule(w, M, i, xR);
        else if (!DrawPlanModule(w, M, next, xR, keepCursor))
            continue;
        // Lengths are without the end panels, so the next module starts 2t further: from 0 with
        // length 1000 and t = 50 it starts at 1100. x0 takes the lower cursor before it moves,
        // which lets a following m_nPart 3 module start at the same x in the side views.
        if (!keepCursor) {
            w.x0 = m_dOriginX;
            if (second)
                m_dLevelLength = xR + 2 * w.t;
            else
                m_dOriginX = xR + 2 * w.t;
        }
    }

    if (u.TETTOINCLINATO != 0 && !layout)
        DrawInclinedRoof(v);
    if ((v == 4 || v == 5) && u.VanoTecnico && !mods.empty())
        DrawTechnicalCompartmentStructure(w);
}

// Views 0 and 2: the frame of the module at the line's end, its omega
// profiles and feet.
void CProduzioneDwg::DrawEndViewModule(StructureWalk &w, infoPannelliSezione &M)
{
    const COffer &u = *m_pOffer;
    const int v = w.v, count = w.count;
    const double t = w.t;
    const bool layout = w.layout, second = M.m_bUpper != 0;
    double &yCur = w.yCur;
    m_dOriginX = 0.0;
    const double W = M.m_dWidth, H = M.m_dHeight - 2 * t;
    const auto frame = [&](double y) { DrawWallStructure(W, H, 0.0, &M, y, v); };
    const auto surround = [&](double yTop) {
        if (layout)
            return;
        DrawOmegaProfiles(4, true, 0.0, &M, 0.0, yTop, v);
        DrawOmegaProfiles(5, true, 0.0, &M, kPi, 0.0, v);
        DrawOmegaProfiles(1, true, 0.0, &M, -kHalfPi, 0.0, v);
        DrawOmegaProfiles(3, true, 0.0, &M, kHalfPi, 0.0, v);
        if (!second)
            DrawFeet(0.0, W, yCur);
    };
    if (v == 0) {
        if (u.Verticale)
            return;
        // m_nLevelIndex counts sections from 0 while the modules' first and last sections count
        // from 1, hence the + 1. A negative index, meaning no such section, then matches no
        // module.
        if (second && M.m_nFirstSection == u.m_nLevelIndex[FirstUpperBefore] + 1) {
            frame(yCur + w.hU);
        } else if (M.m_nFirstSection == 1) {
            frame(yCur);
            surround(yCur);
            // Once the first module is drawn, later ones are placed from 0, whatever yBase the
            // caller gave.
            yCur = 0.0;
            w.yBase = 0.0;
        }
        return;
    }
    if (u.Verticale) {
        if (M.m_nFirstSection == 1 && M.m_nLastSection < count)
            frame(2 * t + H + yCur);
        if (M.m_nLastSection == count)
            frame(yCur);
    } else if (M.m_nLastSection == count || M.m_nLastSection == count - 1 ||
               M.m_nLastSection == u.m_nLevelIndex[LastLowerBefore] + 1 ||
               M.m_nLastSection == u.m_nLevelIndex[LastLowerAfter] + 1) {
        frame(yCur + (second ? w.innerH + 2 * t : 0.0));
    }
    if (M.m_nLastSection == count && count >= 1) {
        frame(yCur);
        if (!layout) {
            DrawOmegaProfiles(4, true, 0.0, &M, 0.0, 0.0, v);
            DrawOmegaProfiles(5, true, 0.0, &M, kPi, 0.0, v);
            DrawOmegaProfiles(1, true, 0.0, &M, -kHalfPi, 0.0, v);
            DrawOmegaProfiles(3, true, 0.0, &M, kHalfPi, 0.0, v);
            if (!second)
                DrawFeet(0.0, W, yCur);
        }
    }
}

// A module of the run that folds back: a stacked unit's modules before the
// split and the upper level's, drawn from the run's left end.
void CProduzioneDwg::DrawFoldedModule(StructureWalk &w, infoPannelliSezione &M, const infoPannelliSezione *next,
                                      double xR)
{
    const COffer &u = *m_pOffer;
    const int v = w.v;
    const double t = w.t;
    const bool layout = w.layout, second = M.m_bUpper != 0;
    // The run grows to the left: with xEnd = 3000, length 900 and t = 50 the module goes from 2000
    // to 2900, and xEnd becomes 2000 for the next one.
    double xL = w.xEnd - M.m_dLength - 2 * t;
    const double R = xL + M.m_dLength;
    double H, yP;
    if (w.side) {
        H = M.m_dHeight - 2 * t;
        // Room is made for the part 2 module that follows. R was taken before this, so the frame
        // reaches over both lengths.
        if (u.Verticale && second && next && next->m_nPart == 2)
            xL -= next->m_dLength + 2 * t;
        yP = w.hU + w.yCur;
        if (!layout) {
            DrawOmegaProfiles(4, false, xL, &M, 0.0, yP, v);
            DrawOmegaProfiles(5, false, xL, &M, kPi, yP, v);
            DrawOmegaProfiles(0, true, xL, &M, kHalfPi, yP, v);
            DrawOmegaProfiles(2, true, R + t, &M, -kHalfPi, yP, v);
        }
    } else {
        H = M.m_dWidth;
        // The return line stands 750 above the main line's outer edge: an inner width of 1200 with
        // t = 50 puts it at 2050, before yCur and plus are added. DrawPlanModule and
        // DrawReturnLineCopy use the same distance, and the three must change together.
        yP = w.innerW + 2 * t + 750.0 + w.yCur + w.plus;
        if (!layout) {
            // Only a Verticale unit's plan follows the folded run. Elsewhere the upper module
            // stands at the upper cursor, and the frame below makes the same choice.
            const bool atLevel = second && !u.Verticale;
            const double x = atLevel ? m_dLevelLength : xL;
            DrawOmegaProfiles(1, false, x, &M, kPi, yP, v);
            DrawOmegaProfiles(3, false, x, &M, 0.0, yP, v);
            DrawOmegaProfiles(0, false, x - t, &M, kHalfPi, yP, v);
            DrawOmegaProfiles(2, false, atLevel ? x + M.m_dLength : R, &M, -kHalfPi, yP, v);
        }
    }
    if (second && !u.Verticale)
        DrawWallStructure(xR, H, m_dLevelLength, &M, yP, v);
    else
        DrawWallStructure(R, H, xL, &M, yP, v);
    w.xEnd = xL;
    if (second)
        m_dLevelLength = xR + 2 * t;
}

// Views 1 and 3: the module's frame, its omega profiles and, on the lower
// level, its extra walls and feet.
void CProduzioneDwg::DrawSideModule(StructureWalk &w, infoPannelliSezione &M, int i, double &xR)
{
    COffer &u = *m_pOffer;
    const int v = w.v;
    const double t = w.t, innerH = w.innerH;
    const bool layout = w.layout, second = M.m_bUpper != 0;
    double &yCur = w.yCur;
    const double H = M.m_dHeight - 2 * t;
    // Part 3 starts where the module before it started, so both the cursor and the caller's xR go
    // back to x0.
    if (M.m_nPart == 3) {
        m_dOriginX = w.x0;
        xR = M.m_dLength + w.x0;
        yCur = w.yBase;
    } else if (M.m_nPart == 0) {
        yCur = w.yBase;
    }
    if (!layout && second) {
        // y2 is the top of what the upper module rests on: the module before it for part 1, else
        // the first lower section on its side of the split, else the unit's own inner height. A
        // lower inner height of 1100 with t = 50 gives 1200.
        double y2;
        const int lower = M.m_bBeforeSplit ? u.m_nLevelIndex[FirstLowerBefore] : u.m_nLevelIndex[FirstLowerAfter];
        if (M.m_nPart == 1 && i > 0)
            y2 = u.m_arrModules[size_t(i - 1)].m_dHeight;
        else if (lower >= 0 && u.GetSection(lower))
            y2 = u.GetInnerHeightAt(lower + 1) + 2 * t;
        else
            y2 = innerH + 2 * t;
        DrawOmegaProfiles(4, false, m_dLevelLength, &M, 0.0, y2, v);
        DrawOmegaProfiles(5, false, m_dLevelLength, &M, kPi, y2, v);
        DrawOmegaProfiles(0, true, m_dOriginX, &M, kHalfPi, y2, v);
        DrawOmegaProfiles(2, true, xR + t, &M, -kHalfPi, y2, v);
    }
    if (!layout && !second) {
        DrawOmegaProfiles(4, false, m_dOriginX, &M, 0.0, 0.0, v);
        DrawOmegaProfiles(5, false, m_dOriginX, &M, kPi, 0.0, v);
        DrawOmegaProfiles(0, true, m_dOriginX, &M, kHalfPi, yCur, v);
        DrawOmegaProfiles(2, true, xR + t, &M, -kHalfPi, yCur, v);
        // Extra walls take the indices from 6 on, as wallOf expects. Their x is relative to the
        // module and needs m_dXShift to reach its place in the drawing.
        for (size_t k = 0; k < M.m_arrExtraWalls.size(); ++k) {
            const infoPareteSezione &wall = M.m_arrExtraWalls[k];
            DrawOmegaProfiles(int(k) + 6, false, wall.m_dWallX + M.m_dXShift, &M, kPi, wall.m_dWallY, v);
        }
        DrawFeet(m_dOriginX, xR, yCur);
    }
    if (second)
        DrawWallStructure(xR, H, m_dLevelLength, &M, innerH + yCur + 2 * t, v);
    else
        DrawWallStructure(xR, H, m_dOriginX, &M, yCur, v);
}

// Views 4 and 5: the module's frame and omega profiles, and a heat
// recovery module's copy on the return line. False when the module has
// moved the cursors itself; keepCursor leaves them where they are.
bool CProduzioneDwg::DrawPlanModule(StructureWalk &w, infoPannelliSezione &M, const infoPannelliSezione *next,
                                    double &xR, bool &keepCursor)
{
    const COffer &u = *m_pOffer;
    const int v = w.v;
    const double t = w.t;
    const bool layout = w.layout, second = M.m_bUpper != 0;
    double &yCur = w.yCur;
    double &x0 = w.x0;
    const double H = M.m_dWidth;
    const double yW = w.innerW + 2 * t + 750.0 + w.plus;
    if (M.m_nPart == 0 && next && next->m_nPart == 1 && (u.Verticale || u.m_bLineEndAtPlenum)) {
        keepCursor = true;
        if (u.m_bLineEndAtPlenum)
            x0 = m_dOriginX;
    }
    // A part 1 with a part 2 behind it goes on the return line at x0. It moves the cursors by its
    // length and two panels itself, and the false return keeps the caller from moving them again.
    if (M.m_nPart == 1 && next && next->m_nPart == 2) {
        DrawWallStructure(M.m_dLength + x0, H, x0, &M, yW + yCur, v);
        if (!layout) {
            DrawOmegaProfiles(1, false, x0, &M, kPi, yW + yCur, -1);
            DrawOmegaProfiles(3, false, x0, &M, 0.0, yW + yCur, -1);
            DrawOmegaProfiles(0, false, x0 - t, &M, kHalfPi, yW + yCur, 4);
            DrawOmegaProfiles(2, false, M.m_dLength + x0, &M, -kHalfPi, yW + yCur, 4);
        }
        if (second)
            m_dLevelLength += 2 * t + M.m_dLength;
        m_dOriginX += 2 * t + M.m_dLength;
        return false;
    }
    // turned marks the cases that leave the normal run: x may return to x0, and an upper module
    // lifts yCur to the return line. moved records that lift, so that yW is not added a second
    // time below.
    bool moved = false, turned = false;
    const CBaseSect *first = M.m_arrSections.empty() ? nullptr : M.m_arrSections.front();
    if ((first && first->m_nType == SECT_MIXING_BOX_3 && second && u.Verticale) ||
        (u.m_bLineEndAtPlenum && !(next && next->m_nPart > 1))) {
        turned = true;
        m_dOriginX = x0;
        xR = M.m_dLength + x0;
        if (second) {
            yCur += yW;
            moved = true;
            if (u.Verticale)
                m_dLevelLength = m_dOriginX;
            if (!u.m_bUpperLevelPresent)
                m_dOriginX = xR + 2 * t;
        }
    } else if (M.m_nPart == 2 && second && u.Verticale) {
        turned = true;
        yCur += yW;
        moved = true;
        xR = M.m_dLength + m_dOriginX;
    }
    // A heat recovery module is drawn on the return line too; a module
    // without sections is not.
    const bool returnCopy = M.m_nPart == 0 && first &&
                            (first->m_nType == SECT_ROTARY_RECOVERY || first->m_nType == SECT_PLATE_RECOVERY) &&
                            (!next || next->m_nPart == 0);
    // The lateral offset is taken off to keep a wide module centred. With yW = 2050, yCur = 0 and
    // an offset of 50 an upper module's frame starts at 2000; when moved is set, yCur is already
    // 2050 and the result is the same. The omega calls below take the height without the offset.
    const double yFrame = (second ? (moved ? yCur : yW + yCur) : yCur) - M.m_dLateralOffset;
    const double XL = (second && !(M.m_nPart == 2 && u.Verticale)) ? m_dLevelLength : m_dOriginX;
    DrawWallStructure(xR, H, XL, &M, yFrame, v);
    if (!layout) {
        const double x = second ? m_dLevelLength : m_dOriginX;
        const double yp = second ? (moved ? yCur : yW + yCur) : yCur;
        DrawOmegaProfiles(1, false, x, &M, kPi, yp, v);
        DrawOmegaProfiles(3, false, x, &M, 0.0, yp, v);
        DrawOmegaProfiles(0, false, x - t, &M, kHalfPi, yp, v);
        DrawOmegaProfiles(2, false, xR, &M, -kHalfPi, yp, v);
    }
    if (turned) {
        yCur = w.yBase;
        if (!second)
            m_dOriginX = xR;
    }
    if (returnCopy)
        DrawReturnLineCopy(w, M, xR);
    return true;
}

// Repeats the frame on the return line, directly above the module. It reads m_dOriginX as it
// stands, so it must run before the caller moves the cursor.
void CProduzioneDwg::DrawReturnLineCopy(StructureWalk &w, infoPannelliSezione &M, double xR)
{
    const COffer &u = *m_pOffer;
    const int v = w.v;
    const double t = w.t;
    const double H = M.m_dWidth;
    const double yS = w.innerW + 2 * t + 750.0 + w.yCur - M.m_dLateralOffset + w.plus;
    DrawWallStructure(xR, H, m_dOriginX, &M, yS, v);
    if (w.layout)
        return;
    if (!m_bNoModuleDims) {
        const double s = u.m_dDimensionSpacing;
        const double y2 = M.m_dWidth + yS + t + s;
        const QString p = GetPanelDimensionText();
        // For length 900 and t = 50 the chain reads 50, 900, 50, with the total of 1000 one
        // spacing above it.
        AddDimensionX(m_dOriginX, y2, m_dOriginX + t, y2, 4, -1.0, QString(), p);
        AddDimensionX(m_dOriginX + t, y2, m_dOriginX + t + M.m_dLength, y2, 4, -1.0, QString(), p);
        AddDimensionX(m_dOriginX + t + M.m_dLength, y2, m_dOriginX + 2 * t + M.m_dLength, y2, 4, -1.0, QString(), p);
        AddDimensionX(m_dOriginX, y2 + s, m_dOriginX + M.m_dLength + 2 * t, y2 + s, 4, -1.0, QString(), p);
    }
    DrawOmegaProfiles(1, false, m_dOriginX, &M, kPi, yS, v);
    DrawOmegaProfiles(3, false, m_dOriginX, &M, 0.0, yS, v);
    DrawOmegaProfiles(0, false, m_dOriginX - t, &M, kHalfPi, yS, v);
    DrawOmegaProfiles(2, false, xR, &M, -kHalfPi, yS, v);
}

// The technical compartment, the unit's last module, in the plan views.
void CProduzioneDwg::DrawTechnicalCompartmentStructure(const StructureWalk &w)
{
    COffer &u = *m_pOffer;
    const int v = w.v;
    const double t = w.t, innerW = w.innerW;
    infoPannelliSezione &T = u.m_arrModules.back();
    const double tt = T.m_dPanelMeasure > 0.0 ? T.m_dPanelMeasure : t;
    const double x = GetTechnicalCompartmentX();
    T.m_dXShift = x;
    const double xR = T.m_dLength + x, W = T.m_dWidth;
    // With latoattacchi 0 the compartment stands against the upper edge of the line, otherwise
    // below it: W = 600 and tt = 25 give y = -650, so its outer edge, panels included, meets y =
    // 0.
    const double y = u.latoattacchi == 0 ? innerW + 2 * t : -W - 2 * tt;
    DrawWallStructure(xR, W, x, &T, y, v);
    if (u.latoattacchi == 1)
        DrawOmegaProfiles(1, false, x, &T, kPi, y, v);
    if (u.latoattacchi == 0)
        DrawOmegaProfiles(3, false, x, &T, 0.0, 2 * tt + W, v);
    DrawOmegaProfiles(0, false, x - tt, &T, kHalfPi, 0.0, 4);
    DrawOmegaProfiles(2, false, xR, &T, -kHalfPi, 0.0, 4);
}

// ---- omega profiles of a wall seen edge-on --------------------------------

void CProduzioneDwg::DrawOmegaProfiles(int wallIndex, bool horizontal, double x0, infoPannelliSezione *module,
                                       double angle, double y0, int view)
{
    // Works in one of two passes: with horizontal set only the horizontal omegas are taken,
    // otherwise only the others. view matters only as 0, 2 or neither, so the -1 and 4 passed by
    // the plan routines act alike.
    const COffer &u = *m_pOffer;
    infoPannelliSezione &M = *module;
    // Any value above -1 is the module's own, zero included; -1 and below means the unit's. The
    // height deduction follows the same rule.
    const double t = M.m_dPanelMeasure > -1.0 ? M.m_dPanelMeasure : u.GetPanelThickness(true);
    const double P = u.GetPanelThickness(true);
    const int D = int(M.m_dHeightDeduction > -1.0 ? M.m_dHeightDeduction : u.GetInnerHeightDeduction());
    // These modules are mirrored along their length, so their positions count from the right end.
    const bool S = u.Verticale && (M.m_bUpper || M.m_bBeforeSplit);
    const QString N = GetOmegaBlockName();
    // Lines add the vertical offset themselves, while blocks are passed without it, here and in
    // DrawWallStructure. New geometry must follow the kind it uses.
    const double oy = m_nDrawOffsetY;
    const CadLayerRef omega = CadSession().m_pCadLayers->Item(QStringLiteral("OMEGA"));
    const CadLayerRef &lines = omega ? omega : CadSession().m_pLayerProfili;
    const infoPareteSezione *wall = wallOf(M, wallIndex);
    if (!wall)
        return;
    const bool endView = view == 0 || view == 2;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        SetPenColor(lines->AddLine(x1, y1, 0.0, x2, y2, 0.0), QVariant::fromValue(std::int16_t(-3)));
    };
    const auto block = [&](double x, double y) {
        InsertAlignedLibraryBlock(N, x, y, 0.0, 1.0, 1.0, 0.0, angle, QStringLiteral("OMEGA"), wallIndex);
    };

    for (const infoOmega &e : wall->m_arrOmegas) {
        double o = e.m_dOffset == 0.0 ? 0.0 : e.m_dOffset + P;
        // Wall 2 is drawn from the module's far end, so a set offset becomes a distance back from
        // it: 300 with P = 50 is first 350, and on a module of 1000 it ends as 350 - 50 - 1000 =
        // -700. On a mirrored module only P comes off. A zero offset stays on the wall itself.
        if (wallIndex == 2 && o > 0)
            o = S ? o - P : o - P - M.m_dLength;
        if (e.m_nKind == 2 || (e.m_bSided && e.m_nSide == 0 && e.m_nKind < 3))
            continue;
        const bool plain = e.m_bNoWidth != 0;
        if (horizontal) {
            if (!e.m_bHorizontal)
                continue;
            double xx = x0 + o + (wallIndex == 2 ? P : 0.0);
            double yy = e.m_dStart + t + D * 0.5;
            if (endView) {
                if (wallIndex == 1) {
                    yy = e.m_dStart + t - 20;
                    if (view == 0)
                        xx = u.GetInnerWidthAt(99, 0) + t;
                } else if (wallIndex == 3) {
                    yy = e.m_dStart + 2 * t;
                    xx = view == 2 ? M.m_dWidth + t : 0.0;
                } else {
                    // View 0 mirrors the wall and view 2 does not. For a width of 1200, start 300,
                    // P = 50 and D = 40 the block stands at 890 in view 0 and at 330 in view 2.
                    xx = view == 0 ? M.m_dWidth - e.m_dStart + P - 20 - D : e.m_dStart + P - 20;
                    yy = wallIndex == 5 ? 0.0 : M.m_dHeight;
                }
            }
            if (!plain) {
                // From the end only blocks of omegas that reach that end show: those at position 0
                // on walls 4 and 5 in view 0, and on wall 1 in view 2 those whose far end equals
                // the module length exactly.
                bool allowed = true;
                if ((wallIndex == 4 || wallIndex == 5) && view == 0)
                    allowed = e.m_dPos == 0.0;
                if (wallIndex == 1 && view == 2)
                    allowed = e.m_dPos + e.m_dLen == M.m_dLength;
                if (allowed)
                    block(xx, yy + y0);
            } else if (endView && wallIndex == 4) {
                // A line has no width to allow for, so the D and 20 of the block position are
                // taken out again: 890 + 40 + 20 = 950, which is 1200 - 300 + 50.
                const double xl = view == 0 ? xx + D + 20 : xx + 20;
                if (view != 0 || e.m_dPos == 0.0)
                    line(xl, yy + y0 + oy, xl, yy - P + y0 + oy);
            } else if (endView && wallIndex == 5) {
                line(xx, yy + P + y0 + oy, xx, yy + y0 + oy);
            } else {
                const double yh = yy + y0 + oy - D * 0.5;
                const double xl = (wallIndex == 2 && !endView) ? xx - P : xx;
                line(xl, yh, xl + P, yh);
            }
            continue;
        }
        // Walls 0 to 3 add nothing in this pass; it serves walls 4 and 5 and the extra walls from
        // 6 on.
        if (e.m_bHorizontal || wallIndex <= 3)
            continue;
        double yb = wallIndex == 5 ? y0 : M.m_dHeight + y0;
        if (wallIndex > 5 || (wallIndex == 5 && e.m_nKind > 0))
            yb = e.m_dStart + y0;
        // A mirrored module turns the position round: length 1000, position 300, D = 40 and P = 50
        // from x0 = 0 give 690 instead of 330.
        double xb = S ? M.m_dLength + x0 - e.m_dPos - D - 20 + P : e.m_dPos + x0 - 20 + P + o;
        if (e.m_nKind == 7)
            xb -= 25;
        if (S && plain)
            xb += D;
        if ((wallIndex == 4 || wallIndex == 5) && e.m_dStart > 0 && e.m_nKind == 0)
            continue;
        if (!plain) {
            if (e.m_nSide == 1 && e.m_nKind == 0 && e.m_bSided)
                xb -= D - 20;
            block(xb, yb);
        } else if (e.m_nKind >= 3) {
            block(xb, yb);
        } else {
            // The line runs from yb down by L. Walls other than 4 are raised by P first, so it
            // ends at their own level. With Costruzione 20 and a profile allowance of 50, a is 20
            // and the line on wall 4 goes from 20 above the module's height down to it, instead of
            // from that height down by P.
            double L = P;
            if (wallIndex != 4)
                yb += P;
            if (wallIndex == 4 && u.Costruzione == 20) {
                const double a = u.GetProfileAllowance() / 2 - 5;
                yb += a;
                L = a;
            }
            line(xb + 20, yb + oy, xb + 20, yb - L + oy);
        }
    }
}

// ---- the wall frame and its omega profiles -------------------------------

void CProduzioneDwg::DrawWallStructure(double xRight, double height, double xLeft, infoPannelliSezione *module,
                                       double yBottom, int wallIndex, bool skipFrame)
{
    // Draws a wall face on: the frame first, then the omegas of the module's wall that has the
    // view's number. Without a module, or on a wall without omegas, only the frame is drawn.
    // xRight and height come in without the panels.
    const COffer &u = *m_pOffer;
    const double t = u.GetPanelThickness(false);
    // The module's box is its length and height less its side panels; its
    // frame's profiles are as thick as the front panels: the far walls end
    // where the box does, not past it into the next module.
    const double fit = 2 * (u.GetPanelThickness(true) - t);
    xRight += fit;
    height += fit;
    const double oy = m_nDrawOffsetY;
    const QString profili = QStringLiteral("PROFILI");
    const QString file = QStringLiteral("BlocchiStruttura.dwg");
    if (!skipFrame) {
        const int ti = int(t);
        // d is how far the corner blocks reach past the profiles' thickness, and the straight
        // profiles start from there. The thickness is cut to a whole number, which also picks the
        // block: 45 gives d = 25 and ANG45.
        const double d = (ti == 40 || ti == 60) ? 30 : (ti == 45 || ti == 65) ? 25 : 20;
        const int k = d == 25 ? 1 : 0;
        const QString name = QStringLiteral("ANG%1").arg(ti);
        InsertLibraryBlock(name, xLeft, yBottom, 0.0, 1.0, 1.0, yBottom, 0.0, profili, file);
        CadGraphicRef lr = InsertLibraryBlock(name, xRight + t - d, yBottom, 0.0, 1.0, 1.0, yBottom, 0.0, profili, file);
        // A corner that cannot be inserted ends the whole wall, its omegas included.
        if (!lr)
            return;
        lr->Select();
        // The mirror works on the selection, so each corner is selected alone and released before
        // the next; otherwise the second mirror would flip the first corner too.
        MirrorSelection(true);
        CadSession().m_pCadGraphics->ClearSelection();
        InsertLibraryBlock(name, xRight + t - d, yBottom + height + t - d, 0.0, 1.0, 1.0, 0.0, -kPi, profili, file);
        CadGraphicRef ul = InsertLibraryBlock(name, xLeft, yBottom + height + t - d, 0.0, 1.0, 1.0, 0.0, 0.0, profili, file);
        if (!ul)
            return;
        ul->Select();
        MirrorSelection(false);
        CadSession().m_pCadGraphics->ClearSelection();

        // When d is 25 the straight profiles run 30 further at each end: from yBottom = 0 with t =
        // 45 they start at 45 + 25 - 30 = 40. With t = 40 they start at 40 + 30 = 70.
        const double ya = yBottom + t + d - 30 * k + oy, yb = yBottom + height + t - d + 30 * k + oy;
        const double xa = xLeft + t + d - 30 * k, xb = xRight + t - d + 30 * k;
        AddDoubleLine(xRight + 1.5 * t, ya, xRight + 1.5 * t, yb, t, profili);
        CadSession().m_pLayerProfili->AddLine(xRight + t + 5 * k, ya, 0.0, xRight + t + 5 * k, yb, 0.0);
        AddDoubleLine(xLeft + t / 2, ya, xLeft + t / 2, yb, t, profili);
        CadSession().m_pLayerProfili->AddLine(xLeft + t - 5 * k, ya, 0.0, xLeft + t - 5 * k, yb, 0.0);
        AddDoubleLine(xa, yBottom + t / 2 + oy, xb, yBottom + t / 2 + oy, t, profili);
        CadSession().m_pLayerProfili->AddLine(xa, yBottom + t - 5 * k + oy, 0.0, xb, yBottom + t - 5 * k + oy, 0.0);
        AddDoubleLine(xa, yBottom + height + 1.5 * t + oy, xb, yBottom + height + 1.5 * t + oy, t, profili);
        CadSession().m_pLayerProfili->AddLine(xa, yBottom + height + t + 5 * k + oy, 0.0, xb, yBottom + height + t + 5 * k + oy, 0.0);
    }
    const infoPareteSezione *wall = module ? wallOf(*module, wallIndex) : nullptr;
    if (!wall || wall->m_arrOmegas.empty())
        return;
    const double yD = std::trunc(height + yBottom + 200);
    // xD is the open end of the dimension chain and moves on with each upright omega that has a
    // width, so the chain follows the list's order. With t = 40 and xLeft = 0, an omega at 300
    // gives 40 to 340 and 340 to 380, and the next one is measured from 380.
    double xD = std::trunc(xLeft + t);
    for (const infoOmega &e : wall->m_arrOmegas) {
        const double x0 = xLeft + t + e.m_dPos, y0 = yBottom + t + e.m_dStart + oy;
        const bool plain = e.m_bNoWidth != 0;
        if (e.m_bHorizontal) {
            CadSession().m_pLayerProfili->AddLine(x0, y0, 0.0, x0 + e.m_dLen, y0, 0.0);
            if (!plain)
                CadSession().m_pLayerProfili->AddLine(x0, y0 + t, 0.0, x0 + e.m_dLen, y0 + t, 0.0);
        } else if (plain) {
            CadSession().m_pLayerProfili->AddLine(x0, y0, 0.0, x0, y0 + e.m_dLen, 0.0);
        } else {
            CadSession().m_pLayerProfili->AddLine(x0, y0, 0.0, x0, y0 + e.m_dLen, 0.0);
            AddDimensionX(xD, yD, std::trunc(x0), yD, 4, -1.0, QString(), QString());
            CadSession().m_pLayerProfili->AddLine(x0 + t, y0, 0.0, x0 + t, y0 + e.m_dLen, 0.0);
            AddDimensionX(std::trunc(x0), yD, std::trunc(x0 + t), yD, 4, -1.0, QString(), QString());
            xD = std::trunc(x0 + t);
        }
    }
}

// ---- feet and base frame ---------------------------------------------------

void CProduzioneDwg::DrawFeet(double xLeft, double xRight, double y)
{
    // The feet or base frame hang down from y by the base frame height. xRight comes without the
    // two end panels, which are added here. Basamento values other than 2 to 5 draw nothing.
    const COffer &u = *m_pOffer;
    const double h = u.GetBaseFrameHeight();
    const double PT = u.GetPanelThickness(true);
    if (u.Basamento == 2 || u.Basamento == 4) {
        // The block's name carries the height cut to a whole number: 120.5 with Basamento 4 asks
        // for PIED_REG120.
        const QString name = (u.Basamento == 2 ? QStringLiteral("PIED%1") : QStringLiteral("PIED_REG%1")).arg(int(h));
        const QString file = QStringLiteral("BlocchiStruttura.dwg");
        InsertLibraryBlock(name, xLeft, y - h, 0.0, 1.0, 1.0, y - h, 0.0, QStringLiteral("Struttura"), file);
        InsertLibraryBlock(name, xRight + 2 * PT - 45, y - h, 0.0, -1.0, 1.0, y - h, 0.0, QStringLiteral("Struttura"),
                           file);
    } else if (u.Basamento == 3 || u.Basamento == 5) {
        const CadLayerRef layer = CadSession().m_pCadLayers->Item(QStringLiteral("int"));
        const double yb = m_nDrawOffsetY + y - h, yt = m_nDrawOffsetY + y;
        const double xl = xLeft + 7.5, xr = xRight + 2 * PT - 7.5;
        layer->AddLine(xl, yb, 0.0, xr, yb, 0.0);
        layer->AddLine(xl, yb, 0.0, xl, yt, 0.0);
        layer->AddLine(xr, yb, 0.0, xr, yt, 0.0);
    }
}

// Props up the stretches where upper modules stand out past the lower line, left of m_dLowerStart
// or right of the lower line's end. Module lengths must still be without their panels when this
// runs, since W2 is added to each.
void CProduzioneDwg::DrawUpperSupports()
{
    const COffer &u = *m_pOffer;
    if (m_arrUpperStarts.empty())
        return;
    const double W2 = 2 * u.GetPanelThickness(true);
    const double top = u.GetHeightAt(99) + u.GetProfileAllowance(-1.0);
    double lowerEnd = m_dLowerStart;
    for (const infoPannelliSezione &m : u.m_arrModules)
        if (!m.m_bUpper)
            lowerEnd += m.m_dLength + W2; // the lengths are without their panels while drawn
    const zolva::cad::CadLayerRef &g = CadSession().m_pLayerProfili;
    const double y0 = m_nDrawOffsetY, post = 45.0;
    const auto postAt = [&](double x, double width) {
        g->AddLine(x, y0, 0.0, x + width, y0, 0.0);
        g->AddLine(x + width, y0, 0.0, x + width, y0 + top, 0.0);
        g->AddLine(x + width, y0 + top, 0.0, x, y0 + top, 0.0);
        g->AddLine(x, y0 + top, 0.0, x, y0, 0.0);
    };
    const auto support = [&](double a, double b) {
        // A side on which the module does not stand out comes in with b before a, and is dropped
        // here along with slivers under 1.
        if (b - a < 1.0)
            return;
        // A stretch narrower than two posts is one post across it, standing
        // on the lower line's feet: posts and feet of their own would stand
        // outside the unit or inside the lower module.
        if (b - a < 2 * post) {
            postAt(a, b - a);
            return;
        }
        postAt(a, post);
        postAt(b - post, post);
        g->AddLine(a + post, y0 + top - post, 0.0, b - post, y0 + top - post, 0.0);
        // DrawFeet adds the two panels again, so they come off here.
        DrawFeet(a, b - W2, 0.0);
    };
    for (size_t i = 0; i < m_arrUpperStarts.size() && i < u.m_arrModules.size(); ++i) {
        const double a = m_arrUpperStarts[i];
        if (a == -1.0)
            continue;
        const double b = a + u.m_arrModules[i].m_dLength + W2;
        // For a lower line from 0 to 3000, an upper module from -500 to 1500 is supported from
        // -500 to 0 on the left; the right side comes out as 3000 to 1500 and is dropped.
        support(a, std::min(b, m_dLowerStart));
        support(std::max(a, lowerEnd), b);
    }
}

// ---- airflow arrows --------------------------------------------------------

void CProduzioneDwg::DrawAirflowArrows()
{
    // Finds the fans that set each line's direction, then places an arrow for the inlet and one
    // for the outlet, and up to two more when the unit has a split. It reads m_dLevelLength,
    // m_dLevelShift and m_arrUpperStarts, so the structure's cursors must be in place before it
    // runs.
    COffer &u = *m_pOffer;
    CBaseSect *split = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr;
    const int splitType = split ? split->m_nType : -1;
    int n = split ? 2 : 1;
    if (!u.Verticale && u.m_bLineEndAtPlenum && !u.m_bLineEndAtFan)
        n = 2;
    bool revA = false, revB = false, upA = false, upB = false;
    int dirA = -1, dirB = -1;
    int i = 0;
    const int count = u.GetSectionCount();
    for (; i < count && n >= 1; ++i) {
        CBaseSect *s = u.GetSection(i);
        if (!s || s->m_nType != SECT_FAN)
            continue;
        const IFanSection *fan = s->AsFan();
        const bool reversed = s->IsArrangementMirrored();
        const bool beforeSplit = fan && fan->ServesReturnLine();
        // With a split, B is for a fan that serves the return line and A for the other; without
        // one the flag goes to A.
        if (reversed)
            (!split || !beforeSplit ? revA : revB) = true;
        --n;
        const int acc52 = s->GetAccessoryValue(fan_option::kOutlet);
        const int dir = acc52 == 149 ? 0 : acc52 == 150 ? 1 : -1;
        // Without a split the outlet direction goes into dirB, although the reversal above went
        // into revA; the outlet arrow below reads them back in the same way.
        if (!split && (u.Verticale || !u.m_bLineEndAtPlenum || u.m_bLineEndAtFan)) {
            if (dir >= 0)
                dirB = dir;
        } else if (beforeSplit) {
            if (s->IsUpperLevel())
                upB = true;
            if (dir >= 0)
                dirB = dir;
        } else {
            if (s->IsUpperLevel())
                upA = true;
            if (dir >= 0)
                dirA = dir;
        }
    }
    // n must be tested too: a last fan in the last section also leaves i at count, but with n at
    // 0.
    if (i >= count && n > 0 && splitType == SECT_ROTARY_RECOVERY)
        revB = true;

    // front() is used below on both lists, so an empty one must stop here.
    if (u.m_arrModules.empty() || u.m_arrModules.front().m_arrSections.empty())
        throw CadError(kInvalidArgument, QStringLiteral("ZolvaCad"), QStringLiteral("Invalid argument"),
                       QStringLiteral("The unit has no casing module with a section"));
    const infoPannelliSezione &mod0 = u.m_arrModules.front(), &modL = u.m_arrModules.back();
    // The arrow grows with the first module: a height of 1000 gives a scale of 40 and a = 400, and
    // the positions below move out by a.
    const double s = 2.0 * mod0.m_dHeight / 50.0;
    const double a = 10.0 * s;
    const auto arrow = [&](double x, double y, double sixth, double r) {
        CadGraphicRef g = InsertLibraryBlock(QStringLiteral("FrecciaDx"), x, y, 0.0, 1.0, 1.0, sixth, r,
                                             QStringLiteral("Struttura"), QStringLiteral("BlocchiStruttura.dwg"));
        if (!g)
            throw CadError::Pointer(QStringLiteral("No airflow arrow"));
        g->Scale(s, s, 0.0);
    };
    const CBaseSect *first0 = mod0.m_arrSections.front();
    // Upper modules laid left of the split push the inlet arrow out, past
    // the left dimension columns.
    double overhang = 0.0;
    for (const double x : m_arrUpperStarts)
        if (x != -1.0)
            overhang = std::max(overhang, -x);
    // With no extent and no overhang, a = 400 puts the arrow at -1050; an overhang of 500 moves it
    // to -1550.
    const double inletX = -(first0->m_dDrawExtentIn + 550 + a + 100) - overhang;

    double r = 0.0;
    if (u.Verticale && splitType != SECT_MIXING_BOX_3)
        r = 3.1415;
    if (!split) {
        // On a Verticale unit a reversed fan adds up to a full turn, so the two cancel.
        if (revA)
            r += 3.1415;
    } else if (splitType == SECT_ROTARY_RECOVERY) {
        r = revA ? 3.1415 : 0.0;
    } else if (revB) {
        r += 3.1415;
    }
    if (u.Verticale && splitType == SECT_MIXING_BOX_3 && revA)
        r = 3.1415;
    arrow(inletX, mod0.m_dHeight / 2, mod0.m_dHeight / 2, r);

    // Here the second arrow stands above the inlet one, at the same x on the upper level, instead
    // of at the unit's far end.
    if (!u.Verticale && u.m_bLineEndAtPlenum && !u.m_bLineEndAtFan) {
        r = revA ? 0.0 : 3.1415;
        if (dirA == 0)
            r = 1.57075;
        else if (dirA == 1)
            r = -1.57075;
        arrow(inletX, u.GetOuterHeightAt(99) + modL.m_dHeight / 2, modL.m_dHeight / 2, r);
    } else {
        r = revA ? 3.1415 : 0.0;
        const bool up = split ? upA : upB;
        // The outlet's turn applies only while that fan is not on the upper level, as this arrow
        // belongs to the lower line.
        if (!up) {
            const int dir = split ? dirA : dirB;
            if (dir == 0)
                r = 1.57075;
            else if (dir == 1)
                r = -1.57075;
        }
        // A split at the line's end spans both levels: the lower line leaves
        // it at the lower level's middle, not on the level's joint.
        const bool splitLast = !u.Verticale && split &&
                               std::find(modL.m_arrSections.begin(), modL.m_arrSections.end(), split) !=
                                   modL.m_arrSections.end();
        const double h = splitLast ? std::min(modL.m_dHeight, LevelHeights().first) : modL.m_dHeight;
        arrow(u.m_nUnitLength + 550 + a, h / 2, h / 2, r);
    }
    if (!split)
        return;

    const double L1 = u.CalcLineLength(true);
    const double t1 = u.GetPanelThickness(true);
    double offs = 0.0, shift = 0.0;
    if (!u.Verticale && u.m_bUpperLevelPresent) {
        offs = L1 - m_dLevelLength;
        shift = m_dLevelShift - offs;
    }
    const CBaseSect *firstUpper = u.m_nLevelIndex[FirstUpperBefore] >= 0 ? u.GetSection(u.m_nLevelIndex[FirstUpperBefore]) : nullptr;
    const double xa = u.m_nFaceDamperDepth + (firstUpper ? firstUpper->m_dDrawExtentIn : split->m_dDrawExtentIn);
    const CBaseSect *lastUpperAfter = u.m_nLevelIndex[LastUpperAfter] >= 0 ? u.GetSection(u.m_nLevelIndex[LastUpperAfter]) : nullptr;
    const double xb = u.m_nFaceDamperDepth + (lastUpperAfter ? lastUpperAfter->m_dDrawExtentOut
                                                             : (!u.Verticale ? split->m_dDrawExtentOut : first0->m_dDrawExtentIn));
    // A one-line unit around its split has the lower line's arrows only; a
    // two-level unit's upper line has its own, a plate's upper half alone
    // up there included.
    const bool upperModule = std::any_of(u.m_arrModules.begin(), u.m_arrModules.end(),
                                         [](const infoPannelliSezione &m) { return m.m_bUpper; });
    const bool twoLevels = !u.Verticale && (u.m_bUpperLevelPresent || upperModule);
    if (!u.Verticale && !twoLevels && (splitType == SECT_MIXING_BOX_3 || splitType == SECT_PLATE_RECOVERY))
        return;

    const double e = 2 * t1 + split->GetHeight();
    // The upper line's arrows at its middle; a three-damper box is one
    // level high, the recoveries span both.
    const auto [lowerLevel, casingHeight] = LevelHeights();
    // 0.75 of the outer height is the middle of the upper half: 1500 for 2000.
    const double yU = !u.Verticale && splitType == SECT_MIXING_BOX_3 ? (lowerLevel + casingHeight) / 2 : 0.75 * e;
    const double sixth = (u.Verticale ? mod0 : modL).m_dHeight / 2;
    const double splitLength = split->GetLength();
    bool verticalReturn = false;
    if (u.Verticale) {
        if (splitType == SECT_PLATE_RECOVERY || splitType == SECT_ROTARY_RECOVERY) {
            const IRecoverySection *rec = split->AsRecovery();
            const CBaseSect *damper = rec ? rec->Dampers()[0] : nullptr;
            verticalReturn = damper && const_cast<CBaseSect *>(damper)->GetAccessoryValue(226) == 680;
        } else if (splitType == SECT_MIXING_BOX_3) {
            verticalReturn = split->GetAccessoryValue(mixing_option::kLinkedPlacement) == mixing_option::kLinkedTop;
        }
    }
    // A two-level unit's upper line has its arrows beyond its own ends, as
    // the lower line's stand beyond the unit's: the line runs from the
    // upper cursor over the upper modules.
    double upperStart = 0.0, upperEnd = 0.0;
    const bool ownEnds = twoLevels;
    if (ownEnds) {
        // x runs along the upper modules: one with a start of its own jumps there, the others
        // follow on by length and two panels. Modules of the lower level do not move it.
        double x = m_dLevelLength;
        upperStart = upperEnd = x;
        for (size_t k = 0; k < u.m_arrModules.size(); ++k) {
            const infoPannelliSezione &m = u.m_arrModules[k];
            if (!m.m_bUpper)
                continue;
            if (k < m_arrUpperStarts.size() && m_arrUpperStarts[k] != -1.0)
                x = m_arrUpperStarts[k];
            upperStart = std::min(upperStart, x);
            x += m.m_dLength + 2 * t1;
            upperEnd = std::max(upperEnd, x);
        }
        // The span covers at least 0 to the unit's length, so neither arrow lands over the lower
        // casing when the upper line is the shorter.
        upperStart = std::min(upperStart, 0.0);
        upperEnd = std::max(upperEnd, double(u.m_nUnitLength));
    }
    if (verticalReturn) {
        r = -1.57075;
        if (splitType == SECT_MIXING_BOX_3 || (splitType == SECT_PLATE_RECOVERY && revA) ||
            (splitType == SECT_ROTARY_RECOVERY && !revB))
            r = 1.57075;
        // The arrow stands above the split, turned a quarter, instead of at the end of the line.
        arrow(splitLength / 4, u.m_nFaceDamperDepth + e + 100 + a, sixth, r);
    } else {
        const double x = ownEnds ? upperStart - (xa + 550 + a + 100) : !u.Verticale ? L1 - (xa + 100 + a + offs) : inletX;
        // A rotary recovery takes its direction here from revB alone; revA turns the arrow only
        // for the other types.
        r = (splitType == SECT_MIXING_BOX_3 || (splitType == SECT_ROTARY_RECOVERY && !revB)) ? 3.1415 : 0.0;
        if (revA && splitType != SECT_ROTARY_RECOVERY)
            r -= 3.1415;
        arrow(x, yU, sixth, r);
    }
    r = revB ? 0.0 : -3.1415;
    if (dirB == 0)
        r = 1.57075;
    else if (dirB == 1)
        r = -1.57075;
    arrow(ownEnds ? upperEnd + xb + 550 + a : xb + 100 + a + shift + splitLength + L1 + 2 * t1, yU, sixth, r);
}
