// Small unit queries the sections and forms ask: where each level of the
// unit ends for drawing, the rows of data-sheet and cost-report grids, and
// the size case the fan and heat-exchanger selections treat apart.

#include "platform/AppState.h"
#include "model/Offer.h"
#include "pricing/CostReport.h"
#include "pricing/SheetTexts.h"

int COffer::GetSplitOrUpperEnd() const { return PosRipresa != -1 ? PosRipresa : m_nLevelIndex[1]; }
int COffer::GetSplitOrLowerEnd() const { return PosRipresa != -1 ? PosRipresa : m_nLevelIndex[5]; }

int COffer::GetSpecialSizeCase() const
{
    if (AppState().m_nCountry == 1)
        return 0;
    const int flow = GetAirflowAt(99); // m³/h
    if (flow < 5500)
        return 0;
    return flow <= 6500 && IDMacchina == 7 && ESECUZIONE == 3 ? 24 : 0;
}

void COffer::WriteSheetRow(zolva::platform::CCoreGrid &grid, const QString &label, const QString &value, bool bold, int row,
                           int layout)
{
    zolva::pricing::WriteSheetRow(grid, label, value, bold, row, layout);
}

void COffer::WriteSheetRowById(zolva::platform::CCoreGrid &grid, int textId, const QString &value, bool bold, int row, int layout)
{
    zolva::pricing::WriteSheetRow(grid, zolva::pricing::UiLanguage::GetText(textId), value, bold, row, layout);
}
