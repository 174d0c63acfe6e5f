// The frame profiles along the twelve edges of every casing module, counted
// into one list of lengths by kind, and the base-frame members under the
// modules that stand on a base frame.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/CasingBuildUp.h"
#include "pricing/UnitPricingState.h"

#include <algorithm>
#include <cmath>

namespace {

// Pieces of one module's edges by profile kind (2, 3, 4): width, height, length.
struct EdgePieces {
    int kind, count;
};
struct ModuleProfiles {
    std::vector<EdgePieces> width, height, length;
};

// The pieces of a module alone, of the first or last module, and of a module between two others.
const ModuleProfiles kSingle{{{3, 2}, {4, 2}}, {{4, 4}}, {{3, 2}, {4, 2}}};
const ModuleProfiles kEnd{{{3, 3}, {2, 1}}, {{3, 2}, {4, 2}}, {{3, 4}}};
const ModuleProfiles kMiddle{{{3, 2}, {2, 2}}, {{3, 4}}, {{3, 2}, {2, 2}}};

} // namespace

bool zolva::pricing::AddProfile(COffer &unit, int kind, double length, int count)
{
    for (ProfiliDim &p : unit.m_arrProfiliDim)
        if (p.m_nKind == kind && std::abs(p.m_dLength - length) < 0.2) {
            p.m_nCount += count;
            return true;
        }
    return false;
}

void zolva::pricing::BuildProfileList(COffer &unit)
{
    unit.m_arrProfiliDim.clear();
    if (unit.m_nSectionCount == 0)
        return;
    const auto add = [&](int kind, double length, int count) {
        if (AddProfile(unit, kind, length, count))
            return;
        ProfiliDim p;
        p.m_dLength = length;
        p.m_nCount = count;
        p.m_nKind = kind;
        unit.m_arrProfiliDim.push_back(p);
    };
    const bool exec3 = unit.ESECUZIONE == 3;
    const double A = unit.GetProfileAllowance();
    const size_t N = unit.m_arrModules.size();
    for (size_t i = 0; i < N; ++i) {
        const infoPannelliSezione &mod = unit.m_arrModules[i];
        const ModuleProfiles &pieces = N == 1 ? kSingle : ((i == 0 || i == N - 1) ? kEnd : kMiddle);
        const double cut = exec3 ? 120.0 : 0.0;
        const double we = mod.m_dWidth + A - cut, he = mod.m_dHeight - cut, le = mod.m_dLength - cut;
        for (const EdgePieces &e : pieces.width)
            add(e.kind, we, e.count);
        for (const EdgePieces &e : pieces.height)
            add(e.kind, he, e.count);
        if (le > 0)
            for (const EdgePieces &e : pieces.length)
                add(e.kind, le, e.count);
    }

    if (unit.Basamento == 1)
        return;
    const double T = unit.GetPanelThickness(true);
    const double B = unit.GetBaseFrameHeight();
    const double Wu = unit.GetWidthAt(99);
    const double Hx = zolva::pricing::UnitPricingState(unit).maxPanelHeight;
    const double perimeter = 2 * T + 30 + B, cross = 2 * T + 40 + B;
    for (size_t i = 0; i < N; ++i) {
        infoPannelliSezione &mod = unit.m_arrModules[i];
        if (!mod.m_bFace[5])
            continue;
        mod.m_arrBaseFrame.clear();
        const double Lb = 2 * T + mod.m_dLength;
        const double Wb = A + Wu - 2 * T;
        AddBaseFrameMember(unit, perimeter, Lb, int(i), false);
        AddBaseFrameMember(unit, perimeter, Lb, int(i), false);
        AddBaseFrameMember(unit, cross, Wb, int(i), false);
        AddBaseFrameMember(unit, cross, Wb, int(i), false);
        if (Wu - T > Hx) {
            AddBaseFrameMember(unit, cross, Lb - 2 * T, int(i), true);
            if (Wu - 2 * T > 2 * Hx)
                AddBaseFrameMember(unit, cross, Lb - 2 * T, int(i), true);
        }
        bool fan = false;
        // Positions below 1 name no section (GetSection would read them as the last and the first).
        for (int pos = std::max<int>(mod.m_nFirstSection, 1); pos <= mod.m_nLastSection; ++pos) {
            CBaseSect *s = unit.GetSection(pos - 1);
            if (!s)
                return; // a position without a section ends the whole build
            if (s->m_nType == SECT_FAN)
                fan = true;
        }
        // Wide fans stand on a cross member of their own.
        if (fan && Wu > 1400 && Wu < 2300)
            AddBaseFrameMember(unit, cross, Wb, int(i), true);
    }
}

void zolva::pricing::AddBaseFrameMember(COffer &unit, double section, double length, int moduleIndex, bool inner)
{
    if (moduleIndex < 0 || size_t(moduleIndex) >= unit.m_arrModules.size())
        return;
    infoBasamento b;
    b.m_dFactor = unit.IDMacchina < 6 ? 2.0 : 3.0;
    b.m_dLengthM = length / 1000.0;
    b.m_dSection = section;
    b.m_dLength = length;
    b.m_nCount1 = b.m_nCount2 = 1;
    b.m_bInner = inner ? 1 : 0;
    unit.m_arrModules[size_t(moduleIndex)].m_arrBaseFrame.push_back(b);
}
