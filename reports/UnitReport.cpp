// The report of the current unit: header pages, the section pages along
// the return line then the supply line, each after its airflow page, and
// the closing pages; then the unit's record for the price summary.

#include "platform/AppState.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "platform/Helpers.h"
#include "pricing/UnitPricingState.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"

void CPrnGridView::AppendAirflowPage(bool supply)
{
    QString name = supply ? QStringLiteral("StampaFlussoMan.ogl") : QStringLiteral("StampaFlussoRip.ogl");
    if (m_pOffer && m_pOffer->GetErpUnitCategory() == 2)
        name = QStringLiteral("StampaFlussoRip.ogl");
    if (!LoadTemplate(m_work, name))
        return;
    FillTemplateVariables(m_work);
    AppendReportPage(m_work, true);
}

void CPrnGridView::AppendEuroventPage()
{
    if (!m_pOffer || m_pOffer->SpessorePannelli == 1)
        return;
    if (!LoadTemplate(m_work, QStringLiteral("EuroventSummerData.ogl")))
        return;
    FillTemplateVariables(m_work);
    AppendReportPage(m_work, false);
}

void zolva::reports::BuildUnitReport(COffer &offer, CPrnGridView *view, int mode)
{
    if (!view)
        return;
    if (mode != 2)
        view->ClearPages();
    view->m_job.currentUnit = -1;
    offer.UpdateSectionLayout(true);
    if (offer.GetSectionCount() == 0) {
        view->m_strTitle1.clear();
        view->m_strTitle2.clear();
    }
    // Summary only: the unit gives its record, no pages (printing prices
    // shows them on the pages).
    if (!view->m_job.options.summaryOnly) {
        view->AppendHeaderPages(&offer);
        // This print's order, walked by its section, excluded-accessories
        // and fan pages and read by the formulas its pages evaluate.
        const zolva::model::PrintOrder order = zolva::model::BuildPrintOrder(offer);
        const zolva::pricing::PrintOrderInUse orderInUse(offer, order);
        zolva::reports::AppendSectionPages(offer, order, 0, view);
        view->AppendClosingPages(order);
    }

    infoQuota1 unit;
    unit.m_nRow = view->Grid().GetRowCount();
    unit.m_arrBom = offer.m_arrBomLines;
    unit.m_nSplitPos = offer.PosRipresa;
    if (offer.Verticale && offer.PosRipresa >= 0)
        unit.m_nUpperLength = offer.CalcLineLength(true);
    unit.m_nLength = offer.m_nUnitLength;
    unit.m_nHeight = offer.AltezzaMacchina;
    unit.m_nLineHeight = offer.Altezza;
    unit.m_nLineHeightRip = offer.AltezzaRip;
    unit.m_bVertical = offer.Verticale;
    unit.m_nUnitRow = offer.POSMACCHINA;
    unit.m_strReference = offer.RIFERIMENTO;
    unit.m_nPosition = offer.POSMACCHINA;
    unit.m_curPrice = offer.m_curUnitPrice;
    unit.m_dTransferPrice = offer.TRANSFERPRICE;
    unit.m_dTransferNeighbour = offer.m_dTransferNeighbour;
    unit.m_dExtraPrice = offer.EXTRAPREZZOECUSTOM;
    unit.m_dFlow = offer.GetAirflowAt(99);
    unit.m_nMachines = offer.NMACCHINE;
    unit.m_strCode = offer.PosRipresa > 99 ? offer.siglaRip : offer.sigla;
    unit.m_nCurrency = offer.IDValuta;
    unit.m_bHasControls = offer.REGOLAZIONE != 0 ? 1 : 0;
    unit.m_bSeparateControls = offer.REGOLAZIONEPRZSEP != 0 ? 1 : 0;
    unit.m_dControlsPrice = CurrencyToDouble(offer.m_curControlsPrice);
    view->m_job.units.push_back(std::move(unit));
}
