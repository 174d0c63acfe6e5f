// The print order of a unit (PrintOrder.h) and the controls variables over
// its lines.

#include "model/PrintOrder.h"

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "model/TransportPieces.h"

#include <algorithm>

namespace {

// Judged by the first section alone; a module without sections is not a split one.
bool IsSplitModule(const infoPannelliSezione &m)
{
    return !m.m_arrSections.empty() && IsSplitSectionType(m.m_arrSections.front());
}

// A non-zero m_nLine places a section on the return line; a null section counts as unmarked.
bool Marked(const CBaseSect *s) { return s && s->m_nLine != 0; }

// A unit whose casing is not laid out: one module per section, so the
// order still follows the lines.
std::vector<infoPannelliSezione> SectionModules(const COffer &offer)
{
    // These modules keep the offer's section order, skip null sections and leave m_dWeight at its
    // default, since the transport weights are read only for a casing that is laid out.
    std::vector<infoPannelliSezione> modules;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect *s = offer.GetSection(i);
        if (!s)
            continue;
        infoPannelliSezione m;
        m.m_arrSections.push_back(s);
        m.m_dLength = std::max(0, s->GetLength());
        modules.push_back(std::move(m));
    }
    return modules;
}

template <typename T> void Walk(const std::vector<T> &list, bool reversed, const auto &visit)
{
    if (reversed)
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            visit(*it);
    else
        for (const T &item : list)
            visit(item);
}

bool IsZeroLengthPlenum(CBaseSect *s) { return s && IsPlenumType(s->m_nType) && s->GetLength() == 0; }

// The section at one end of a line, passing over a zero-length plenum; a
// line of that plenum alone answers the plenum.
CBaseSect *LineEnd(const std::vector<CBaseSect *> &line, bool last)
{
    if (line.empty())
        return nullptr;
    const size_t n = line.size();
    CBaseSect *end = last ? line[n - 1] : line[0];
    // Steps inwards once only: behind two zero-length plenums in a row, the second one is the
    // answer.
    if (IsZeroLengthPlenum(end) && n > 1)
        end = last ? line[n - 2] : line[1];
    return end;
}

int PositionOf(const CBaseSect *s) { return s ? s->GetPosition() : -1; }

} // namespace

namespace zolva::model {

PrintOrder BuildPrintOrder(const COffer &unit)
{
    PrintOrder order;
    const std::vector<infoPannelliSezione> &unitModules = unit.m_arrModules;
    // A copy, because the weights are overwritten below and the unit's own modules must stay as
    // they are.
    std::vector<infoPannelliSezione> modules = unitModules.empty() ? SectionModules(unit) : unitModules;
    // A module page prints the weight the module travels with, its share of
    // the casing included, as its transport piece and the transport list do.
    if (!unitModules.empty()) {
        // Matched by index, so there must be one weight for each module, in the order of
        // m_arrModules.
        const std::vector<double> weights = ModuleTransportWeights(unit);
        for (size_t i = 0; i < modules.size(); ++i)
            modules[i].m_dWeight = weights[i];
    }
    const int count = int(modules.size());
    // The last module is then the technical compartment: both lines leave it out, and it is added
    // once, at the end of withTechnical.
    const bool technical = unit.VanoTecnico != 0 && count > 0;

    for (int pass = 0; pass <= 1; ++pass) {
        std::vector<infoPannelliSezione> R, S;
        const auto joinedOut = [&](int i, bool addWeight) {
            // A joined module travels with the one before it.
            const infoPannelliSezione &m = modules[size_t(i)];
            if (m.m_nJoin != 1)
                return false;
            if (i == 0 || modules[size_t(i - 1)].m_arrSections.empty())
                return true;
            if (pass == 0) {
                // The weight goes to the last entry of S, a copy: if that is a split module of 120
                // and the joined one weighs 30, it prints 150.
                if (addWeight && IsSplitModule(modules[size_t(i - 1)]) && !S.empty())
                    S.back().m_dWeight += m.m_dWeight;
                return true;
            }
            // In pass 1 a joined module stays in, so its sections are still listed, unless it
            // comes first or follows a module without sections.
            return false;
        };
        if (unit.PosRipresa == -1 || unit.Verticale) {
            for (int i = 0; i < count; ++i) {
                if (joinedOut(i, true))
                    continue;
                if (technical && i == count - 1)
                    continue;
                const infoPannelliSezione &m = modules[size_t(i)];
                const CBaseSect *first = m.m_arrSections.empty() ? nullptr : m.m_arrSections.front();
                // A split module enters both lines in pass 1 so that its split section can be
                // listed on each. Otherwise the first section alone decides, and a module without
                // sections goes to R.
                if (first && IsSplitModule(m) && pass == 1) {
                    S.push_back(m);
                    R.push_back(m);
                } else if (first && !Marked(first)) {
                    S.push_back(m);
                } else {
                    R.push_back(m);
                }
            }
        } else {
            // The first sweep fills R and the second fills S. Only the second asks for a joined
            // module's weight to be added, as S has no entry to take it before then.
            for (int q = 0; q <= 1; ++q)
                for (int i = 0; i < count; ++i) {
                    const infoPannelliSezione &m = modules[size_t(i)];
                    if ((technical && i == count - 1) || m.m_arrSections.empty())
                        continue;
                    if (m.m_nJoin == 1 && (i == 0 || joinedOut(i, q == 1)))
                        continue;
                    bool unmarked = false, marked = false, holdsSplit = false, any = false;
                    for (const CBaseSect *s : m.m_arrSections) {
                        if (!s)
                            continue;
                        any = true;
                        (Marked(s) ? marked : unmarked) = true;
                        // With PosRipresa 3 this is the section at position 4.
                        holdsSplit = holdsSplit || s->GetPosition() == unit.PosRipresa + 1;
                    }
                    // A module with both marked and unmarked sections goes into both lines. In
                    // pass 1 an unmarked one also enters R when it is split or holds the section
                    // after PosRipresa; the section filter in file then picks what is listed.
                    if (q == 0) {
                        if (marked || !any || (pass == 1 && (holdsSplit || IsSplitModule(m))))
                            R.push_back(m);
                    } else if (!(marked && !unmarked)) {
                        S.push_back(m);
                    }
                }
        }
        const auto file = [&](const std::vector<infoPannelliSezione> &line, bool returnLine) {
            const bool reversed = returnLine ? order.returnReversed : order.supplyReversed;
            if (pass == 0) {
                auto &target = returnLine ? order.returnModules : order.supplyModules;
                // Kept in forward order whatever the reversed flag says; only order.modules and
                // order.withTechnical follow the flag.
                target = line;
                Walk(target, reversed, [&](const infoPannelliSezione &m) {
                    order.modules.push_back(m);
                    order.withTechnical.push_back(m);
                });
                return;
            }
            auto &sections = returnLine ? order.returnSections : order.supplySections;
            Walk(line, reversed, [&](const infoPannelliSezione &m) {
                // The flag turns the sections inside each module as well as the modules:
                // [1,2][3,4] reversed lists 4, 3, 2, 1.
                Walk(m.m_arrSections, reversed, [&](CBaseSect *s) {
                    if (!s)
                        return;
                    // A split section ignores its mark, so it is listed on each line its module is
                    // in, and on neither when the module is joined. Other sections go only to the
                    // line of their mark.
                    if (IsSplitSectionType(s) ? m.m_nJoin <= 0 : Marked(s) == returnLine)
                        sections.push_back(s);
                });
            });
        };
        file(R, true);
        file(S, false);
        if (pass == 0 && technical)
            order.withTechnical.push_back(modules.back());
    }
    return order;
}

int PrintOrder::AirOpening(const COffer &unit, int kind) const
{
    // 0 means there are no sections to answer for, while -1 below stands for an unknown kind or an
    // empty line.
    if (unit.GetSectionCount() == 0 || (supplySections.empty() && returnSections.empty()))
        return 0;
    const bool split = unit.PosRipresa != -1 && unit.PosRipresa != -2;
    const std::vector<CBaseSect *> &supply = supplySections;
    // With PosRipresa at -1 or -2 the return kinds read the supply line, so kind 2 answers as kind
    // 1 and kind 4 as kind 3.
    const std::vector<CBaseSect *> &ret = split ? returnSections : supplySections;
    switch (kind) {
    case 1: return PositionOf(LineEnd(supply, false));
    case 2: return PositionOf(LineEnd(ret, false));
    case 3: return PositionOf(LineEnd(supply, true));
    case 4: return PositionOf(LineEnd(ret, true));
    default: return -1;
    }
}

// Answers the position of the first split, coil or humidifier section met along the line, or -1.
// Kinds 5 to 8 repeat 1 to 4 but pass over split sections: kind 7 gives k = 2, the supply line
// read backwards.
int PrintOrder::Bypass(int kind) const
{
    if (kind < 1 || kind > 8)
        return -1;
    const int k = (kind - 1) % 4; // 0 supply forwards, 1 return forwards, 2 supply backwards, 3 return backwards
    const std::vector<CBaseSect *> &line = k == 0 || k == 2 ? supplySections : returnSections;
    const bool backwards = k >= 2;
    const bool passSplit = kind >= 5;
    const int n = int(line.size());
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = line[size_t(backwards ? n - 1 - i : i)];
        if (!s)
            continue;
        const int t = s->m_nType;
        // Has to come before the next test, which would stop at the split section.
        if (IsSplitType(t) && passSplit)
            continue;
        if (IsSplitType(t) || IsCoilType(t) || IsHumidifierType(t)) {
            // A run-around coil met by the bypass variables has no bypass.
            if (t == SECT_RECOVERY_COIL && (kind == 7 || kind == 8))
                return -1;
            return s->GetPosition();
        }
    }
    return -1;
}

int PrintOrder::Probes(int kind) const
{
    if (kind == 7)
        return 1; // the probe marks of the sections are not kept by the model
    const std::vector<CBaseSect *> &line = kind >= 1 && kind <= 3 ? supplySections : returnSections;
    int temperature = 0, coil = 0, humidity = 0;
    for (CBaseSect *s : line) {
        if (!s)
            continue;
        const int t = s->m_nType;
        const bool isCoil = IsCoilType(t);
        // One section adds at most one here, however many conditions it meets. A line of a split
        // section and a coil with a fitted temperature probe gives temperature 2 and coil 1.
        if (IsSplitType(t) || isCoil || t == SECT_PACK_HUMIDIFIER || s->GetAccessoryValue(controls_option::kTemperatureProbe) == controls_option::kTemperatureProbeFitted)
            ++temperature;
        if (isCoil)
            ++coil;
        if (IsHumidifierType(t) || s->GetAccessoryValue(controls_option::kHumidityProbe) == controls_option::kHumidityProbeFitted)
            ++humidity;
    }
    switch (kind) {
    case 1: case 4: return temperature;
    case 2: case 5: return coil;
    case 3: case 6: return humidity;
    default: return 0;
    }
}

} // namespace zolva::model
