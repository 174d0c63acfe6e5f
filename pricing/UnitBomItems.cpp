// "BOM items for the unit": the priced parts of the unit itself, then the
// parts of its controls module when that module is priced.

#include "platform/Helpers.h"
#include "model/Offer.h"
#include "pricing/PriceSheet.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetTexts.h"

using zolva::pricing::SheetCol::UnitLabel;

void zolva::pricing::WriteUnitBomItems(COffer &unit, zolva::platform::CCoreGrid &grid, int &row)
{
    zolva::pricing::CSheetLines lines(grid);
    int listed = 0;
    const auto heading = [&] {
        if (listed++ > 0)
            return;
        lines.Add();
        row = lines.AddHeading(QStringLiteral("BOM items for the unit"));
    };
    const auto item = [&](const CQuotaLamiera &part) {
        row = lines.Add(zolva::pricing::UiLanguage::GetText(part.m_nTextId),
                        zolva::pricing::EuroAmount(part.m_curCost));
        const double pieces =
            part.m_arrValues.size() > size_t(CQuotaLamiera::kExistsValue) ? part.m_arrValues[CQuotaLamiera::kExistsValue] : 0.0;
        lines.Text(row, UnitLabel,
                   QStringLiteral("Qty %1 %2 - %3")
                       .arg(part.spec().m_strUnit, FormatNumber(pieces, 2), part.spec().m_strPriceCode));
    };

    for (const CQuotaLamiera &part : unit.m_arrUnitParts) {
        if (part.m_curCost.m_cur <= 0 || part.spec().m_nControls >= 1)
            continue;
        heading();
        item(part);
    }
    if (!zolva::pricing::ControlsModulePriced(unit))
        return;
    bool controlsHeading = false;
    for (const CQuotaLamiera &part : unit.m_arrUnitParts) {
        if (part.m_curCost.m_cur <= 0 || part.spec().m_nControls < 1)
            continue;
        heading();
        if (!controlsHeading) {
            controlsHeading = true;
            row = lines.AddHeading(zolva::pricing::UiLanguage::GetText(220004));
        }
        item(part);
    }
}
