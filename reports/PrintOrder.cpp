// The print order of a unit: the casing modules of the return line, then
// those of the supply line, each line in its direction, and the sections of
// each line in that order. The unit report prints along it; the price
// sheet, the excluded accessories and the fan pages walk it too.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Options.h"
#include "pricing/SectionPriceItems.h"
#include "reports/PrnGridView.h"
#include "sections/other/AccessoriModuloSect.h"

#include <algorithm>

namespace {

// Sorts a unit's casing modules into a return and a supply line, then prints data sheets along
// them. BuildPrintOrder goes over the same modules twice: the first pass yields the module lists,
// the second the section lists, with looser rules for split and joined modules. AppendSectionPages
// walks the module lists and appends the filled sheets to the view. A split-type section is not
// tied to a line by its mark and can appear on both. The lists live in the offer, so a call
// without rebuild relies on an earlier build.
bool IsSplitType(const CBaseSect *s) { return s && (s->m_nType == 8 || s->m_nType == 22 || s->m_nType == 23); }

// Only the first section decides; a split section further inside does not make the module a split
// one.
bool IsSplitModule(const infoPannelliSezione &m)
{
    return !m.m_arrSections.empty() && IsSplitType(m.m_arrSections.front());
}

// A nonzero m_nLine places a section on the return line; a null section counts as unmarked.
bool Marked(const CBaseSect *s) { return s && s->m_nLine != 0; }

// A unit whose casing is not laid out: one module per section, so the
// order still follows the lines.
std::vector<infoPannelliSezione> SectionModules(const COffer &offer)
{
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

// Modules and the sections inside them are walked with the same flag, so a reversed line is
// reversed at both levels.
template <typename T> void Walk(const std::vector<T> &list, bool reversed, const auto &visit)
{
    if (reversed)
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            visit(*it);
    else
        for (const T &item : list)
            visit(item);
}

} // namespace

void COffer::BuildPrintOrder()
{
    m_arrPrintOrder.clear();
    m_arrPrintModules.clear();
    m_arrReturnLineModules.clear();
    m_arrSupplyLineModules.clear();
    m_arrPrintReturn.clear();
    m_arrPrintSupply.clear();
    m_bReturnLineReversed = m_bSupplyLineReversed = 0;
    m_bPrintingReturnLine = 0;

    const std::vector<infoPannelliSezione> modules = m_arrModules.empty() ? SectionModules(*this) : m_arrModules;
    const int count = int(modules.size());
    // With a technical compartment the last module is kept off both lines. It is added only to
    // m_arrPrintModules, after the first pass has filed both lines, so m_arrPrintOrder lacks it.
    const bool technical = VanoTecnico != 0 && count > 0;

    for (int pass = 0; pass <= 1; ++pass) {
        std::vector<infoPannelliSezione> R, S;
        // True means the module is left out. In the first pass a joined module gets no entry of
        // its own; in the second it stays, so that its sections reach the section lists. One with
        // no predecessor, or an empty one, is left out of both passes.
        const auto joinedOut = [&](int i, bool addWeight) {
            // A joined module travels with the one before it.
            const infoPannelliSezione &m = modules[size_t(i)];
            if (m.m_nJoin != 1)
                return false;
            if (i == 0 || modules[size_t(i - 1)].m_arrSections.empty())
                return true;
            if (pass == 0) {
                // The joined weight goes to the last supply entry: 120 with a joined 30 becomes
                // 150. S holds copies, so the unit's own modules keep their weights and the second
                // pass starts from the original figures.
                if (addWeight && IsSplitModule(modules[size_t(i - 1)]) && !S.empty())
                    S.back().m_dWeight += m.m_dWeight;
                return true;
            }
            return false;
        };
        if (PosRipresa == -1 || Verticale) {
            for (int i = 0; i < count; ++i) {
                if (joinedOut(i, true))
                    continue;
                if (technical && i == count - 1)
                    continue;
                const infoPannelliSezione &m = modules[size_t(i)];
                const CBaseSect *first = m.m_arrSections.empty() ? nullptr : m.m_arrSections.front();
                // In the second pass a split module goes on both lines, so its split section can
                // be listed on each. In the first pass it follows its first section's mark like
                // the others. Modules that are empty or begin with a null section fall to the
                // return line.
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
            // The first sweep gathers the return line, the second the supply line. A module with
            // both marked and unmarked sections passes both tests and lands on both lines; the
            // filter in the second pass then gives each line only its own sections.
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
                        // With PosRipresa 3, the section at position 4 brings its module onto the
                        // return line in the second pass even if nothing in it is marked.
                        holdsSplit = holdsSplit || s->GetPosition() == PosRipresa + 1;
                    }
                    if (q == 0) {
                        if (marked || !any || (pass == 1 && (holdsSplit || IsSplitModule(m))))
                            R.push_back(m);
                    } else if (!(marked && !unmarked)) {
                        S.push_back(m);
                    }
                }
        }
        const auto file = [&](const std::vector<infoPannelliSezione> &line, bool returnLine) {
            const bool reversed = returnLine ? m_bReturnLineReversed : m_bSupplyLineReversed;
            if (pass == 0) {
                auto &target = returnLine ? m_arrReturnLineModules : m_arrSupplyLineModules;
                target = line;
                Walk(target, reversed, [&](const infoPannelliSezione &m) {
                    m_arrPrintOrder.push_back(m);
                    m_arrPrintModules.push_back(m);
                });
                return;
            }
            // These lists only take sections, and only from the second pass; the module lists are
            // already complete by then.
            auto &sections = returnLine ? m_arrPrintReturn : m_arrPrintSupply;
            Walk(line, reversed, [&](const infoPannelliSezione &m) {
                Walk(m.m_arrSections, reversed, [&](CBaseSect *s) {
                    if (!s)
                        return;
                    // A split section is taken on whichever line its module is filed, unless the
                    // module is joined; any other section must match the line by its mark.
                    if (IsSplitType(s) ? m.m_nJoin <= 0 : Marked(s) == returnLine)
                        sections.push_back(s);
                });
            });
        };
        // Return before supply: both calls append to the same order lists, so swapping them would
        // swap the printed order.
        file(R, true);
        file(S, false);
        if (pass == 0 && technical)
            m_arrPrintModules.push_back(modules.back());
    }
}

void COffer::AppendSectionPages(std::int16_t selector, bool rebuild, CWaitDialog *, CPrnGridView *view)
{
    if (!view)
        return;
    if (rebuild) {
        BuildPrintOrder();
        // A single module filed only on the return line is also given to the supply line, since
        // its unmarked sections would otherwise be passed over by the line check below.
        if (m_arrReturnLineModules.size() == 1 && m_arrSupplyLineModules.empty())
            m_arrSupplyLineModules.push_back(m_arrReturnLineModules.front());
    }
    // The count runs on from the return line to the supply line when both are printed: after three
    // return modules the first supply module is number 4 and takes accessories entry 3.
    int counter = 0;
    const auto line = [&](bool returnLine) {
        const auto &modules = returnLine ? m_arrReturnLineModules : m_arrSupplyLineModules;
        const bool reversed = returnLine ? m_bReturnLineReversed : m_bSupplyLineReversed;
        if (!modules.empty())
            view->AppendAirflowPage(!returnLine);
        m_bPrintingReturnLine = returnLine ? 1 : 0;
        const int n = int(modules.size());
        for (int k = 0; k < n; ++k) {
            // Reversed with four modules, k = 0 picks index 3, while the counter still rises, so
            // numbers follow the printing order.
            const infoPannelliSezione &m = modules[size_t(reversed ? n - 1 - k : k)];
            ++counter;
            // The current module's figures are set on the offer before any of its sheets is loaded
            // or filled, so code reached from those calls meets this module and not the previous
            // one.
            m_dCurrentModuleLength = m.m_dLength;
            m_dCurrentModuleWeight = m.m_dWeight;
            m_dCurrentModuleHeight = m.m_dHeight;
            m_dCurrentModuleWidth = m.m_dWidth;
            m_nCurrentModuleNumber = counter;
            // The accessories list may be shorter than the module count, and an entry may be null;
            // either way the module's sections still print.
            if (int(m_arrModuleAccessories.size()) >= counter) {
                CAccessoriModuloSect *accessories = m_arrModuleAccessories[size_t(counter - 1)].get();
                // A module without accessories or extra lines has nothing to print.
                const bool hasAccessories =
                    accessories && (!accessories->m_arrExtraPrices.empty() ||
                                    std::any_of(accessories->m_adQuantities.begin(), accessories->m_adQuantities.end(),
                                                [](double q) { return q > 0.0; }));
                if (hasAccessories) {
                    accessories->m_nModuleIndex = counter - 1;
                    accessories->SetModuleLength(m.m_dWeight);
                    accessories->SetModuleStart(int(m.m_dLength));
                    if (accessories->LoadDataSheetTemplate(0, m.m_nJoin)) {
                        accessories->FillDataSheet(nullptr);
                        accessories->AppendToReport(*view);
                    }
                }
            }
            Walk(m.m_arrSections, reversed, [&](CBaseSect *s) {
                if (!s)
                    return;
                // A module can be on both lines; this check prints an ordinary section only on its
                // own line, while a split section prints on each line that holds its module.
                if (!IsSplitType(s) && Marked(s) != returnLine)
                    return;
                if (s->LoadDataSheetTemplate(0, m.m_nJoin)) {
                    s->FillDataSheet(nullptr);
                    s->AppendToReport(*view);
                } else {
                    // Never silently: the reader learns which section the report leaves out.
                    view->AppendMissingSheetNotice(zolva::pricing::GetTypeName(*s));
                }
            });
        }
    };
    // Selector 0 prints both lines, return first; 2 prints the return line alone and 1 the supply
    // line alone. Other values print nothing, though a requested rebuild has still been done.
    if (selector == 0 || selector == 2)
        line(true);
    if (selector == 0 || selector == 1)
        line(false);
}
