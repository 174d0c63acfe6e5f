// The section pages of the unit report, line by line along the unit's print
// order: each module's accessories, then its sections' data sheets.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "model/SectionTypes.h"
#include "platform/Options.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"
#include "sections/accessories/AccessoriModuloSect.h"

#include <algorithm>
#include <vector>

namespace {

bool Marked(const CBaseSect *s) { return s && s->m_nLine != 0; }

} // namespace

void zolva::reports::AppendSectionPages(COffer &unit, const zolva::model::PrintOrder &order, std::int16_t selector,
                                        CPrnGridView *view)
{
    if (!view)
        return;
    // The print's own lines: a unit of one return-line module prints it on
    // the supply line too. The order stays as built.
    std::vector<infoPannelliSezione> supplyModules = order.supplyModules;
    if (order.returnModules.size() == 1 && supplyModules.empty())
        supplyModules.push_back(order.returnModules.front());
    int counter = 0;
    const auto line = [&](bool returnLine) {
        const auto &modules = returnLine ? order.returnModules : supplyModules;
        const bool reversed = returnLine ? order.returnReversed : order.supplyReversed;
        if (!modules.empty())
            view->AppendAirflowPage(!returnLine);
        const int n = int(modules.size());
        for (int k = 0; k < n; ++k) {
            const infoPannelliSezione &m = modules[size_t(reversed ? n - 1 - k : k)];
            ++counter;
            if (int(unit.ModuleAccessories().size()) >= counter) {
                CAccessoriModuloSect *accessories = ModuleAccessory(unit, size_t(counter - 1));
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
            const int sections = int(m.m_arrSections.size());
            for (int j = 0; j < sections; ++j) {
                CBaseSect *s = m.m_arrSections[size_t(reversed ? sections - 1 - j : j)];
                if (!s || (!IsSplitSectionType(s) && Marked(s) != returnLine))
                    continue;
                if (zolva::pricing::LoadSectionDataSheet(*s, 0, m.m_nJoin)) {
                    zolva::pricing::FillSectionDataSheet(*s, nullptr);
                    zolva::pricing::AppendSectionToReport(*s, *view);
                } else if (!s->m_strTemplate.trimmed().isEmpty()) {
                    // Never silently: the reader learns which section the report leaves out.
                    // A section that names no sheet (a fan's plenum of no length) has none to print.
                    view->AppendMissingSheetNotice(zolva::pricing::GetTypeName(*s));
                }
            }
        }
    };
    if (selector == 0 || selector == 2)
        line(true);
    if (selector == 0 || selector == 1)
        line(false);
}
