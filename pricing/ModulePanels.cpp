// The panels of the casing modules: each face that carries panels is divided
// by its omega profiles, panels larger than the edition's largest panel get
// omegas of their own, and the unit keeps the list of distinct panel sizes.

#include "pricing/CasingBuildUp.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/UnitPricingState.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFaceOrder[6] = {2, 4, 5, 6, 1, 3};

// Index of the face's last panel, -1 without panels.
int LastPanel(const infoPareteSezione &face) { return int(face.m_arrPanels.size()) - 1; }

bool Overlap(const infoOmega &a, const infoOmega &b)
{
    // Both comparisons are strict, so omegas that merely touch do not overlap: 0 to 500 and 500 to
    // 900 give false.
    return a.m_dPos < b.m_dPos + b.m_dLen && b.m_dPos < a.m_dPos + a.m_dLen;
}

// The omega nearest to `at` below it (before = true) or above it among those
// that `fits`, by the key (position of a vertical, height of a horizontal);
// -1 for none.
template <typename Fits, typename Key>
int Nearest(const CSortingArray<infoOmega> &om, int self, double at, bool before, Fits fits, Key key)
{
    int best = -1;
    for (int j = 0; j < int(om.size()); ++j) {
        const infoOmega &q = om[size_t(j)];
        // An omega exactly at `at` is no neighbour on either side; among equal keys the first one
        // found stays.
        if (j == self || !fits(q) || (before ? key(q) >= at : key(q) <= at))
            continue;
        if (best == -1 || (before ? key(q) > key(om[size_t(best)]) : key(q) < key(om[size_t(best)])))
            best = j;
    }
    return best;
}
double PosOf(const infoOmega &q) { return q.m_dPos; }
double StartOf(const infoOmega &q) { return q.m_dStart; }

// The top edge (y + height) of a panel by index; -inf for none.
double PanelTop(const infoPareteSezione &face, int index)
{
    // No start height is below minus infinity, so a missing panel blocks nothing in
    // DivideFacePanels.
    if (index < 0 || size_t(index) >= face.m_arrPanels.size())
        return -HUGE_VAL;
    const svilPann &p = face.m_arrPanels[size_t(index)];
    return p.m_dY + p.m_dH;
}

} // namespace

// Rebuilds the panels from the omegas the faces hold at the time, so it must run again after
// omegas are added. Here -1 takes all modules or all faces; faces without their m_bFace flag are
// passed over.
void zolva::pricing::BuildFacePanels(COffer &unit, int moduleNo, int face, bool rebuild)
{
    // Modules count from 1. For 0 the subtraction wraps round, so the range check must come before
    // `first` is used.
    const size_t first = moduleNo == -1 ? 0 : size_t(moduleNo - 1);
    const size_t last = moduleNo == -1 ? unit.m_arrModules.size() : size_t(moduleNo);
    if (moduleNo != -1 && (moduleNo < 1 || size_t(moduleNo) > unit.m_arrModules.size()))
        return;
    for (size_t i = first; i < last; ++i) {
        infoPannelliSezione &mod = unit.m_arrModules[i];
        for (const int f : kFaceOrder) {
            if ((face != -1 && face != f) || !mod.m_bFace[size_t(f - 1)])
                continue;
            const double w = GetModuleFaceSize(unit, int(i) + 1, f, true);
            const double h = GetModuleFaceSize(unit, int(i) + 1, f, false);
            DivideFacePanels(unit, w, h, mod.m_arrFaces[size_t(f - 1)], int(i), rebuild);
        }
    }
}

// Appends a panel and counts it on the omega at `omegaIndex`, or on none for -1. A negative size
// adds nothing, a zero size still adds a panel. Positions are whole numbers, so callers drop
// fractions.
void zolva::pricing::AddFacePanel(COffer &, double width, double height, infoPareteSezione &face, int omegaIndex,
                                  int x, int y)
{
    if (width < 0.0 || height < 0.0)
        return;
    svilPann p;
    p.m_dW = p.m_dCutW = width;
    p.m_dH = p.m_dCutH = height;
    p.m_dArea = width * height / 1000000.0;
    p.m_dX = x;
    p.m_dY = y;
    face.m_arrPanels.push_back(p);
    if (omegaIndex >= 0 && size_t(omegaIndex) < face.m_arrOmegas.size())
        ++face.m_arrOmegas[size_t(omegaIndex)].m_nPanels;
}

// Takes the omegas in turn and adds the panels on their two sides: left and right of a vertical
// one, below and above a horizontal one. A bay between two omegas can be met from both, so
// m_nPanelBefore and m_nPanelAfter keep the index of the panel on each side to show that it is
// taken.
void zolva::pricing::DivideFacePanels(COffer &unit, double W, double H, infoPareteSezione &face, int, bool)
{
    face.m_arrPanels.clear();
    CSortingArray<infoOmega> &om = face.m_arrOmegas;
    // The indices of an earlier division point into the list just cleared, so they go back to -1
    // along with the counters.
    for (infoOmega &o : om) {
        o.m_nPanels = 0;
        o.m_nPanelBefore = o.m_nPanelAfter = -1;
    }
    if (om.empty()) {
        AddFacePanel(unit, W, H, face, -1, 0, 0);
        return;
    }
    const double omega = unit.GetInnerHeightDeduction();
    const auto widthOf = [&](const infoOmega &q) { return q.m_bNoWidth ? 0.0 : omega; };
    const double line1Top = unit.GetInnerHeightAt(99) - omega;
    const double line2Top = unit.GetInnerHeightAt(-1) - omega;
    const int n = int(om.size());

    for (int i = 0; i < n; ++i) {
        // A reference, not a copy: the neighbours' counters change as panels are added.
        infoOmega &o = om[size_t(i)];
        if (o.m_dLen == 0.0)
            continue;
        if (!o.m_bHorizontal) {
            const double top = o.m_dStart + o.m_dLen;
            int endLeft = 0, startRight = 0;
            // Finds horizontals that end at the vertical's left edge or start at its right edge,
            // to within 2; that side then gets no panel from the vertical. For a vertical at 600
            // of width 40, one reaching 599 ends at it and one from 640 starts at it.
            for (const infoOmega &p : om) {
                if (!p.m_bHorizontal || p.m_dStart < o.m_dStart || p.m_dStart > top)
                    continue;
                if (std::abs(p.m_dPos + p.m_dLen - o.m_dPos) < 2)
                    ++endLeft;
                if (std::abs(p.m_dPos - (o.m_dPos + widthOf(o))) < 2)
                    ++startRight;
            }
            if (endLeft > 0 && startRight > 0)
                continue;
            // A neighbour bounds the bay only when it is at least as long as this omega and spans
            // the height of its top.
            const auto covers = [&](const infoOmega &q) {
                return !q.m_bHorizontal && q.m_dLen >= o.m_dLen && q.m_dStart <= top && top <= q.m_dStart + q.m_dLen;
            };
            if (endLeft == 0) {
                const int qi = Nearest(om, i, o.m_dPos, true, covers, PosOf);
                // The bay is taken when the neighbour's panel on this side reaches above the start
                // of this omega; an omega starting at or above that panel's top may still add one.
                const bool blocked =
                    qi != -1 && om[size_t(qi)].m_nPanelAfter != -1 && o.m_dStart < PanelTop(face, om[size_t(qi)].m_nPanelAfter);
                if (!blocked) {
                    // Without a neighbour the bay starts at the face's edge. With one at 500 of
                    // width 40 and this omega at 1000, x0 is 540 and the panel 460 wide.
                    const double x0 = qi == -1 ? 0.0 : om[size_t(qi)].m_dPos + widthOf(om[size_t(qi)]);
                    AddFacePanel(unit, o.m_dPos - x0, o.m_dLen, face, i, int(x0), int(o.m_dStart));
                    const int idx = LastPanel(face);
                    o.m_nPanelBefore = idx;
                    // The neighbour records the same index, which the blocked test reads for a
                    // later omega beside it.
                    if (qi != -1) {
                        ++om[size_t(qi)].m_nPanels;
                        om[size_t(qi)].m_nPanelAfter = idx;
                    }
                }
            }
            if (startRight == 0) {
                const int ri = Nearest(om, i, o.m_dPos, false, covers, PosOf);
                const bool blocked =
                    ri != -1 && om[size_t(ri)].m_nPanelBefore != -1 && o.m_dStart < PanelTop(face, om[size_t(ri)].m_nPanelBefore);
                if (!blocked) {
                    const double x0 = o.m_dPos + widthOf(o);
                    const double x1 = ri == -1 ? W : om[size_t(ri)].m_dPos;
                    AddFacePanel(unit, x1 - x0, o.m_dLen, face, i, int(x0), int(o.m_dStart));
                    const int idx = LastPanel(face);
                    o.m_nPanelAfter = idx;
                    if (ri != -1) {
                        ++om[size_t(ri)].m_nPanels;
                        om[size_t(ri)].m_nPanelBefore = idx;
                    }
                }
            }
            continue;
        }

        // A horizontal omega at height m_dStart from x = m_dPos over m_dLen.
        int endBelow = 0, startTop = 0;
        // The same test turned round: verticals that end at the lower edge or start at the upper
        // one take that side from the horizontal.
        for (const infoOmega &p : om) {
            if (p.m_bHorizontal || p.m_dPos < o.m_dPos || p.m_dPos > o.m_dPos + o.m_dLen)
                continue;
            if (std::abs(p.m_dStart + p.m_dLen - o.m_dStart) < 2)
                ++endBelow;
            if (std::abs(p.m_dStart - (o.m_dStart + widthOf(o))) < 2)
                ++startTop;
        }
        if (endBelow > 0 && startTop > 0)
            continue;
        const auto beside = [&](const infoOmega &q) { return q.m_bHorizontal && Overlap(q, o); };
        // Before its own turn a horizontal gets its count only from one below it, which has then
        // dealt with the space between the two.
        if (endBelow == 0 && o.m_nPanels == 0) {
            const int qi = Nearest(om, i, o.m_dStart, true, beside, StartOf);
            if (qi == -1 || om[size_t(qi)].m_nPanelAfter == -1) {
                const infoOmega *q = qi == -1 ? nullptr : &om[size_t(qi)];
                // Taken first as if the neighbour had its full width, then set back when it has
                // none: between omegas at 1000 and 2000 with a width of 40, y0 is 1040 and the
                // height 960, or 1000 and 1000.
                double y0 = q ? q->m_dStart + omega : 0.0;
                double height = o.m_dStart - y0;
                if (q && q->m_bNoWidth) {
                    y0 -= omega;
                    height += omega;
                }
                if (o.m_bNoWidth) {
                    if (q && q->m_bNoWidth)
                        y0 = q->m_dStart;
                    else if (y0 > omega)
                        y0 -= omega;
                }
                // An omega on the floor has no room below it, so no empty panel is added there.
                if (!(height == 0.0 && y0 == 0.0))
                    AddFacePanel(unit, o.m_dLen, height, face, i, int(o.m_dPos), int(y0));
                const int idx = LastPanel(face);
                o.m_nPanelBefore = idx;
                if (qi != -1)
                    om[size_t(qi)].m_nPanelAfter = idx;
            }
        }
        if (startTop == 0) {
            const int ri = Nearest(om, i, o.m_dStart, false, beside, StartOf);
            if (ri == -1 || om[size_t(ri)].m_nPanelBefore == -1) {
                double height;
                if (ri != -1) {
                    height = om[size_t(ri)].m_dStart - o.m_dStart - widthOf(o);
                    ++om[size_t(ri)].m_nPanels;
                } else {
                    // With H 2000, start 980 and omega 40 the height is 980, or 1020 when this
                    // omega has no width.
                    height = H - o.m_dStart - omega + (o.m_bNoWidth ? omega : 0.0);
                }
                double y0 = o.m_dStart == 0.0 ? 0.0 : o.m_dStart + omega;
                if (o.m_bNoWidth && o.m_dStart > 0.0)
                    y0 -= omega;
                // An omega on a line's inner top bounds nothing above it.
                const bool empty = height == 0.0 && (o.m_dStart == line1Top || o.m_dStart == line2Top);
                if (!empty)
                    AddFacePanel(unit, o.m_dLen, height, face, i, int(o.m_dPos), int(y0));
                const int idx = LastPanel(face);
                o.m_nPanelAfter = idx;
                if (ri != -1)
                    om[size_t(ri)].m_nPanelBefore = idx;
            }
        }
    }
}

// Only appends the omega and refreshes the face's outer size; the panels follow when
// BuildFacePanels runs. A length of 0 or less adds nothing. `moduleIndex` counts from 0, unlike
// the module number of GetModuleFaceSize.
void zolva::pricing::AddOmega(COffer &unit, bool horizontal, double pos, double start, double length,
                              infoPareteSezione &face, int moduleIndex)
{
    if (length <= 0.0)
        return;
    const double T = unit.GetPanelThickness(true);
    const int halfT = int(T) / 2;
    infoOmega o;
    o.m_bHorizontal = horizontal ? 1 : 0;
    o.m_dPos = pos;
    o.m_dStart = start;
    o.m_dLen = horizontal ? length - 2 * T : length;
    if (unit.Isolante != 2) {
        // Foamed panels meet on the omega: it takes no width and sits half a panel over.
        o.m_bNoWidth = 1;
        if (!horizontal) {
            // With T 50, a start of 500 and length 900 become 475 and 925, so the top stays at
            // 1400. From the floor the start stays at 0 and the top rises by 25 instead.
            o.m_dLen += halfT;
            if (start != 0.0)
                o.m_dStart -= halfT;
        } else if (start != 0.0) {
            // Cancels the half thickness that AddPanelOmegas takes off: the split of a 2000 high
            // panel on the floor comes in at 975 and ends at 1000, with T 50.
            o.m_dStart += halfT;
        }
    }
    face.m_dOuterWidth = std::trunc(GetModuleFaceSize(unit, moduleIndex + 1, face.m_nFace, true)) + 2 * T;
    face.m_dOuterHeight = GetModuleFaceSize(unit, moduleIndex + 1, face.m_nFace, false) + 2 * T;
    face.m_nModule = moduleIndex + 1;
    face.m_arrOmegas.push_back(o);
}

// Reads panels that already exist, so BuildFacePanels must have run before. Each face first gets
// omegas for its too large panels and is then divided once more.
void zolva::pricing::AddPanelOmegas(COffer &unit)
{
    const zolva::pricing::CUnitPricingState &limits = zolva::pricing::UnitPricingState(unit);
    const int L = int(limits.maxPanelLength), Hx = int(limits.maxPanelHeight);
    // Without known largest sizes every panel would count as too large.
    if (L <= 0 || Hx <= 0)
        return;
    const int T = int(unit.GetPanelThickness(true));
    const int halfT = T / 2;
    const int IW = unit.GetInnerWidthAt(99, 0);
    const int IH = unit.GetInnerHeightAt(99);
    for (size_t mi = 0; mi < unit.m_arrModules.size(); ++mi) {
        for (int fi = 0; fi < 6; ++fi) {
            infoPannelliSezione &mod = unit.m_arrModules[mi];
            infoPareteSezione &face = mod.m_arrFaces[size_t(fi)];
            const int f = fi + 1;
            bool changed = false;
            if ((f == 1 || f == 3) && !mod.m_bFace[size_t(fi)]) {
                if (IW > Hx) {
                    if (IW <= 2 * Hx) {
                        AddOmega(unit, true, IW / 2 - halfT, 0, IH, face, int(mi));
                    } else {
                        // With IW 2500, Hx 1200 and T 50, `a` is 800 and the omegas go to 800 and
                        // 1650, which leaves three strips of 800.
                        const int a = (IW - 2 * T) / 3;
                        AddOmega(unit, true, a, 0, IH, face, int(mi));
                        AddOmega(unit, true, T + 2 * a, 0, IH, face, int(mi));
                    }
                    changed = true;
                }
            } else if (mod.m_bFace[size_t(fi)]) {
                // The omegas added here divide the face only when it is rebuilt.
                const std::vector<svilPann> panels = face.m_arrPanels;
                for (const svilPann &p : panels) {
                    if (p.m_bFixed)
                        continue;
                    const double w = p.m_dW, h = p.m_dH, x = p.m_dX, y = p.m_dY;
                    // Too large means a side over Hx or both sides over L. With L 1000 and Hx
                    // 2000, 1500 by 900 stays whole, while 1500 by 1100 is too large.
                    if (!((w > L && h > L) || h > Hx || w > Hx))
                        continue;
                    changed = true;
                    if (f == 5 || f == 6) {
                        if (w <= 50)
                            continue;
                        int n;
                        // Three strips are made when half the height less T still exceeds Hx: with
                        // h 2600, T 50 and Hx 1200, 1250 is too much, so the omegas go about 833
                        // and 1717 above y.
                        if (h / 2 - T > Hx) {
                            AddOmega(unit, true, x, (h - 2 * T) / 3 + y, w, face, int(mi));
                            AddOmega(unit, true, x, T + 2 * (h - 2 * T) / 3 + y, w, face, int(mi));
                            n = 3;
                        } else {
                            AddOmega(unit, true, x, h / 2 + y - halfT, w, face, int(mi));
                            n = 2;
                        }
                        // Clear height of one strip, about 833 for h 2600, T 50 and n 3. When its
                        // smaller side still exceeds L, each strip gets its own vertical in the
                        // middle.
                        const double s = (h - T * (n - 1)) / n;
                        if (std::min(s, w) > L)
                            for (int k = 0; k < n; ++k)
                                AddOmega(unit, false, w / 2 + x - halfT, T * k + k * s + y, s, face, int(mi));
                        continue;
                    }
                    if (h > Hx)
                        AddOmega(unit, true, x, h / 2 + y - halfT, w, face, int(mi));
                    if (w <= L)
                        continue;
                    const double xm = w / 2 + x - halfT;
                    if (h <= Hx) {
                        AddOmega(unit, false, xm, y, h, face, int(mi));
                        continue;
                    }
                    // The horizontal above cuts the panel in two, so each half gets its own
                    // vertical: with h 2600 and T 50, both are 1275 long and the upper one starts
                    // 1325 above y.
                    if (h / 2 - T > L) {
                        AddOmega(unit, false, xm, y, h / 2 - halfT, face, int(mi));
                        AddOmega(unit, false, xm, h / 2 + y - halfT + T, h / 2 - halfT, face, int(mi));
                    }
                    if (w > Hx) {
                        int n = 2;
                        // For w 2600, T 50 and Hx 1200, two pieces would be 1275 wide and three
                        // about 833, so n ends at 3.
                        while ((w - T * (n - 1)) / n > Hx && n < 1000)
                            ++n;
                        const double piece = (w - T * (n - 1)) / n;
                        for (int k = 0; k <= n - 2; ++k)
                            AddOmega(unit, false, halfT * k + (k + 1) * piece, 0, h / 2 - halfT, face, int(mi));
                    }
                }
            }
            if (changed) {
                // The rebuild replaces the panel list, so the doors are assigned again after it. A
                // face 1 or 3 without m_bFace keeps its new omegas but gets no panels, since
                // BuildFacePanels passes over it.
                BuildFacePanels(unit, int(mi) + 1, f, true);
                zolva::pricing::AssignModuleDoors(unit, unit.m_arrModules[mi]);
            }
        }
    }
}

void zolva::pricing::BuildPanelSizeList(COffer &unit)
{
    // Emptied first, so a second run does not count the panels twice; it reflects the panels as
    // they are at the call.
    unit.m_arrPannelliDim.clear();
    for (infoPannelliSezione &mod : unit.m_arrModules)
        for (infoPareteSezione &face : mod.m_arrFaces)
            AddFacePanelSizes(unit, face);
}

// Counts panels by cut size. Width and height are not interchangeable: 500 by 800 and 800 by 500
// make two entries. Fixed panels are not listed.
void zolva::pricing::AddFacePanelSizes(COffer &unit, infoPareteSezione &face)
{
    for (const svilPann &p : face.m_arrPanels) {
        if (p.m_bFixed)
            continue;
        bool found = false;
        // Sizes less than 0.1 apart in both directions share the entry of the one met first:
        // 600.05 joins 600, while 600.2 opens a new entry.
        for (PannelliDim &e : unit.m_arrPannelliDim)
            if (std::abs(e.m_dW - p.m_dCutW) < 0.1 && std::abs(e.m_dH - p.m_dCutH) < 0.1) {
                ++e.m_nCount;
                found = true;
                break;
            }
        if (!found) {
            PannelliDim e;
            e.m_dW = p.m_dCutW;
            e.m_dH = p.m_dCutH;
            e.m_nCount = 1;
            unit.m_arrPannelliDim.push_back(e);
        }
    }
}
