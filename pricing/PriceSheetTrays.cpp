// The drip trays of the price sheet: the runs of sections that need one,
// cut at the longest tray, and the trays' area laid side by side.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/PriceSheetPhases.h"

#include <cstdint>

namespace zolva::pricing {

std::vector<int> DripTrayLengths(COffer &unit)
{
    std::vector<int> trays;
    int run = 0;
    const int n = unit.GetSectionCount();
    for (int i = 0; i < n; ++i) {
        CBaseSect *section = unit.GetSection(i);
        if (!section)
            continue;
        const int length = section->GetLength();
        if (unit.TIPObac == 2) {
            if (section->m_nType != SECT_SILENCER && section->m_nType != SECT_JOINT)
                trays.push_back(length);
            continue;
        }
        if (!unit.NeedsDripTray(section))
            continue;
        const int position = section->GetPosition();
        const CBaseSect *prev = i > 0 ? unit.GetPrevSectionOnLine(position, 1) : nullptr;
        const CBaseSect *next = i < n - 1 ? unit.GetNextSectionOnLine(position, 1) : nullptr;
        run += length;
        if (run > unit.m_nMaxDripTrayLength) {
            trays.push_back(run - length);
            run = length;
        }
        // The run goes on under a following wet section, or past a preceding
        // wet section that needs no tray.
        if (!IsCoilOrHumidifierSection(next) && (unit.NeedsDripTray(prev) || !IsCoilOrHumidifierSection(prev))) {
            trays.push_back(run);
            run = 0;
        }
    }
    return trays;
}

double DripTrayArea(const std::vector<int> &lengths, int unitWidth, int widthLimit)
{
    const std::int16_t full = std::int16_t(unitWidth);
    std::int32_t w = full;
    int k = 1;
    // A limit of 0 or less takes one tray across the whole width.
    for (int d = 2; widthLimit > 0 && w > widthLimit && d <= full; ++d) {
        k = d;
        w = full / d;
    }
    double area = 0.0;
    for (const int l : lengths) {
        const std::int32_t bottom = l * w;
        area += k * double(bottom) / 1000000.0 + k * 2.0 * w * 60.0 / 1000000.0 + k * 2.0 * l * 60.0 / 1000000.0;
    }
    return area;
}

} // namespace zolva::pricing
