// What each casing module adds beyond its sections (drip trays, frame,
// margin, corners, panel surface and insulation) and the prices of the
// module-accessory sections, one per casing module.

#include "model/Offer.h"

#include "platform/Helpers.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/SectionKinds.h"

#include <array>

namespace {

// The price of structure component n; a list that was never loaded prices nothing.
double StructurePrice(const COffer &unit, size_t n)
{
    return n < unit.StructureComponents.size() ? CurrencyToDouble(unit.StructureComponents[n].m_curPrice) : 0.0;
}

// Factors of the structure components 0, 19 and 20 per edge length of an
// execution-type-3 module: rows L1 (width), L2 (length), L3 (height);
// columns single, end, middle module.
struct EdgeFactors {
    std::array<int, 3> f0, f19, f20;
};
// The column is the module's place picked in AddModuleExtras. An end module's length row gives 3 ×
// price 0, 0 × price 19 and 1 × price 20 per metre of shortened edge.
constexpr std::array<EdgeFactors, 3> kExec3Factors{{
    {{2, 4, 2}, {2, 0, 0}, {0, 0, 2}},
    {{2, 3, 2}, {2, 0, 0}, {0, 1, 2}},
    {{2, 2, 2}, {2, 0, 4}, {4, 2, 2}},
}};

} // namespace

// Works module by module: section runs become tray lengths and then an area, edge lengths a frame
// price, and panel sizes a panel price. The sections and faces of the modules must be filled
// beforehand. A second call on the same records adds to m_dExtrasTotal again.
void COffer::AddModuleExtras()
{
    if (m_arrModules.empty())
        return;
    const size_t n = m_arrModules.size();
    const bool exec3 = IsExecutionType3(false);
    const double A = GetProfileAllowance();
    const int N = m_nSectionCount;
    const double p0 = StructurePrice(*this, 0), p2 = StructurePrice(*this, 2), p11 = StructurePrice(*this, 11),
                 p12 = StructurePrice(*this, 12), p15 = StructurePrice(*this, 15), p16 = StructurePrice(*this, 16),
                 p19 = StructurePrice(*this, 19), p20 = StructurePrice(*this, 20), p21 = StructurePrice(*this, 21),
                 p22 = StructurePrice(*this, 22);

    // Trays lie k side by side, each w wide.
    const int unitWidth = std::int16_t(GetWidthAt(99));
    int w = unitWidth, k = 1;
    // Dividing the full width anew in each round keeps truncation from adding up. With a limit of
    // 1500, a width of 3200 gives 1600 for two trays, still too wide, then 1066 for three.
    while (w > m_nDripTrayWidthLimit) {
        ++k;
        w = unitWidth / k;
    }

    for (size_t i = 0; i < n; ++i) {
        infoPannelliSezione &mod = m_arrModules[i];

        std::vector<int> trays;
        int run = 0;
        for (CBaseSect *s : mod.m_arrSections) {
            if (!s)
                continue;
            if (TIPObac == 2) {
                if (mod.m_nTrayCount <= 0 && s->m_nType != SECT_SILENCER && s->m_nType != SECT_JOINT)
                    trays.push_back(s->GetLength());
                continue;
            }
            // The neighbours by the section's own index in the unit.
            const int index = s->GetPosition() - 1;
            // The search goes by unit position, so a neighbour may belong to another module. At
            // either end of the unit the pointer stays null.
            CBaseSect *prev = index > 0 ? GetPrevSectionOnLine(s->GetPosition(), 1) : nullptr;
            CBaseSect *next = index < N - 1 ? GetNextSectionOnLine(s->GetPosition(), 1) : nullptr;
            if (!NeedsDripTray(s))
                continue;
            const int L = s->GetLength();
            run += L;
            // The section that overshoots starts the next tray: with a limit of 2300, lengths 1500
            // and 1000 reach 2500, so a tray of 1500 is stored and the run continues at 1000.
            if (run > m_nMaxDripTrayLength) {
                trays.push_back(run - L);
                run = L;
            }
            if (!IsCoilOrHumidifierSection(next) && NeedsDripTray(prev)) {
                trays.push_back(run);
                run = 0;
            }
            if (!IsCoilOrHumidifierSection(next) && !IsCoilOrHumidifierSection(prev)) {
                trays.push_back(run);
                run = 0;
            }
        }
        double trayArea = 0.0;
        // Base plus four rims 60 mm high, in m², for k trays. One tray of 1000 by 1000 gives 1.0 +
        // 0.12 + 0.12 = 1.24.
        for (const int l : trays)
            trayArea += double(l * w) / 1000000.0 * k + 2.0 * w * 60 / 1000000.0 * k + 2.0 * l * 60 / 1000000.0 * k;

        // Frame figure X.
        double X;
        if (!exec3) {
            X = ((A + mod.m_dLength) * 4 + mod.m_dWidth * 4 + mod.m_dHeight * 4) / 1000 * 1.1 * p0;
        } else {
            const size_t place = n == 1 ? 0 : ((i == 0 || i == n - 1) ? 1 : 2);
            // The order width, length, height must match the rows of kExec3Factors, because j
            // indexes both.
            const std::array<double, 3> lengths{(mod.m_dWidth - 120) / 1000, (A + mod.m_dLength - 120) / 1000,
                                                (mod.m_dHeight - 120) / 1000};
            X = 0.0;
            for (size_t j = 0; j < 3; ++j) {
                const EdgeFactors &f = kExec3Factors[j];
                X += lengths[j] * (f.f0[place] * p0 + f.f19[place] * p19 + f.f20[place] * p20);
            }
            double doors = 0.0;
            for (const CBaseSect *s : mod.m_arrSections)
                if (s && s->m_bHasHandles && s->m_bHasHinges)
                    doors += GetOuterHeightAt(s->GetPosition()) * 2 / 1000 + 1.1;
            X += doors * p21;
        }
        double margin = 0.0;
        // Execution type 3 keeps a margin of 0, so Y vanishes. Otherwise machine 22 gets 20 %, 23
        // to 32 get 25 %, and 33 upwards 33 %.
        if (!exec3)
            margin = NumeroMacchina < 23 ? 0.2 : (NumeroMacchina <= 32 ? 0.25 : 0.33);
        const double Y = X * margin;
        const double Z = p2 * 8.0;
        const double frame = Y + X + Z;

        // Panel surface.
        double P = 0.0;
        for (size_t f = 0; f < 6; ++f) {
            if (!mod.m_bFace[f])
                continue;
            for (const svilPann &p : mod.m_arrFaces[f].m_arrPanels)
                if (!p.m_bFixed)
                    P += p.m_dW * p.m_dH / 1000000.0;
        }
        double Q = P * 1.15;
        const double sheets = p11 * Q + p12 * Q;
        double panel;
        if (Isolante == 1) {
            static constexpr double kFoam[] = {0.025, 0.05, 0.04, 0.06};
            // The thickness code is an index, not a size, and the table does not rise steadily:
            // code 2 is 0.05, code 3 is 0.04. A code outside 1 to 4 leaves the foam terms at 0.
            const double t = (SpessorePannelli >= 1 && SpessorePannelli <= 4) ? kFoam[SpessorePannelli - 1] : 0.0;
            const double foam = Q * t * 40;
            panel = sheets + foam * 0.444 * p15 + foam * 0.555 * p16 + p22 * trayArea;
        } else {
            // Doubling comes after sheets is computed, so it affects the p15 term and not the
            // sheet price.
            if (SpessorePannelli == 4)
                Q *= 2;
            panel = sheets + p15 * Q;
        }

        mod.m_dFrameExtra = RoundValue(frame, 1);
        mod.m_dPanelExtra = RoundValue(panel, 1);
        // The sum is rounded once, so it can differ from the two rounded parts: 10.04 and 10.04
        // are stored as 10.0 each but add 20.1 here.
        mod.m_dExtrasTotal += RoundValue(frame + panel, 1);
    }
}

void COffer::NumberModuleAccessories()
{
    for (size_t i = 0; i < m_arrModuleAccessories.size(); ++i) {
        IModuleAccessorySection *s = ModuleAccessoryKind(i);
        if (!s)
            continue;
        // Accessory i belongs to module i, counted from 0. An accessory beyond the last module is
        // still numbered, with a section count of 0.
        s->SetModuleNumber(int(i),
                           i < m_arrModules.size() ? std::int16_t(m_arrModules[i].m_arrSections.size()) : std::int16_t(0));
    }
}
