// The cost-breakdown lines the plate and the rotary section print alike.

#include "sections/recovery/RecoveryPrices.h"

#include "platform/Helpers.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "sections/filters/Filtri.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/SerrandeSect.h"

using namespace recovery_option;

namespace zolva::recovery {

int AddLabelRow(zolva::pricing::CSheetLines &lines, const QString &label)
{
    const int r = lines.Add();
    lines.Text(r, zolva::pricing::SheetCol::Label, label);
    return r;
}

void AddFilterBankLines(zolva::pricing::CSheetLines &lines, CRecuperatoreSect &section, bool fitted, const char *cellWord,
                        const char *speedWord)
{
    using zolva::pricing::SheetCol::Value;
    if (!fitted) {
        AddLabelRow(lines, QStringLiteral("No filters"));
        return;
    }
    // The cast is unchecked: with `fitted` true, the section must hold a filter bank and it must
    // be a CFiltri.
    auto &bank = static_cast<CFiltri &>(*section.m_pFilterBank);
    // The total is not used here; the call is made ahead of the lines that read the bank's price
    // items.
    bank.GetTotalPrice();
    int cells = 0;
    for (const CellaFiltro &c : bank.m_aCelle)
        cells += c.nCelle;
    if (cells <= 0) {
        AddLabelRow(lines, QStringLiteral("FILTERS NOT SELECTED"));
        return;
    }
    for (std::size_t i = 0; i < bank.m_aCelle.size(); ++i) {
        const CellaFiltro &c = bank.m_aCelle[i];
        if (c.nCelle == 0)
            continue;
        const int r = AddLabelRow(lines, QString::asprintf("N\u00b0 %d %s %s (R%dC%d)", c.nCelle, cellWord,
                                                        qUtf8Printable(c.strDimensioni), c.nRighe, c.nColonne));
        // Cell prices begin at item 2, so cell 0 reads item 2 and cell 3 reads item 5. Cells
        // skipped for a zero count still use up their index, which keeps the rest aligned. An item
        // past the end gives an empty amount.
        const std::size_t item = i + 2;
        const COleCurrency price = item < bank.m_arrPriceItems.size() ? bank.m_arrPriceItems[item].m_curPrice : COleCurrency();
        lines.Text(r, Value, zolva::pricing::EuroAmount(price));
        lines.Style(r, Value, zolva::pricing::BoldStyle(8));
    }
    // The bank's sizes are in metres and printed in millimetres: 1.22 by 0.61 gives 1220 x 610.
    // Without both sizes the line is left out.
    if (bank.m_dBankWidth > 0 && bank.m_dBankHeight > 0)
        AddLabelRow(lines, QString::asprintf("Dim. Bank filters %.0f x %.0f mm", RoundValue(bank.m_dBankWidth * 1000, 0),
                                          RoundValue(bank.m_dBankHeight * 1000, 0)));
    AddLabelRow(lines, QString::asprintf("%s %.2f m/s", speedWord, bank.FaceVelocity(section.m_dPortEsterna, section.GetPosition())));
}

void AddRecirculationDamperLines(zolva::pricing::CSheetLines &lines, CRecuperatoreSect &section,
                                 zolva::platform::CCoreGrid *grid)
{
    CSerrandeSect &damper = section.Damper(1);
    if (damper.GetAccessoryValue(kRecirculation) != kRecirculationDamper)
        return;
    // An empty row sets the damper apart from the lines above; its heading must be added before
    // its own breakdown is filled into the grid.
    lines.Add();
    AddLabelRow(lines, QStringLiteral("Recirculation Damper ") + damper.m_infoSection.m_strSize);
    zolva::pricing::PricingOf(damper)->FillPriceBreakdown(grid);
}

} // namespace zolva::recovery
