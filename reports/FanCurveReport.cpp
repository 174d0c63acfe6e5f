/*
 * Prints a fan section's curves and data by passing the page's requests on to that section. The
 * constructor names the page template, blanks the other template names and takes the offer from
 * the fan. Chart cells then reach the fan through FillCharts and text codes through
 * GetVariableValue; without a fan the chart is left as it is and codes go to the base grid.
 */
#include "reports/FanCurveReport.h"

#include "platform/AppState.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Paths.h"
#include "reports/FanChartControl.h"
#include "sections/fans/VentMandata.h"

#include <QDir>

CStampaVentGraphRpt::CStampaVentGraphRpt(CVentMandata *fan) : m_pFan(fan)
{
    m_strOfferHeader = QStringLiteral("GraphFans.ogl");
    m_strUnitHeader.clear();
    m_strFurtherHeader.clear();
    m_strFootT.clear();
    m_strHead0.clear();
    m_strClosing.clear();
    SetOffer(fan ? fan->GetOffer() : nullptr);
}

void CStampaVentGraphRpt::FillCharts(CFanChartControl *chart, int)
{
    if (m_pFan && chart)
        m_pFan->LoadPerformanceCurves(chart, 0);
}

void CStampaVentGraphRpt::GetVariableValue(int pos, const QString &text, QString &value)
{
    // Skips the two characters at pos and reads the number after them: "/v1012" gives 1012, which
    // the fan receives as "/v12". A negative pos counts as 0 and so goes to the base class.
    const int n = pos >= 0 ? int(StringToLong(QStringView(text).mid(pos + 2))) : 0;
    if (n < 1000 || !m_pFan) {
        CPrnGridView::GetVariableValue(pos, text, value);
        return;
    }
    // The fan data sheet's own code, less 1000.
    const QString own = QStringLiteral("/v%1").arg(n - 1000);
    value.clear();
    m_pFan->GetReportVariable(0, own, value);
}

QString CStampaVentGraphRpt::EditionSuffix(int brand)
{
    switch (brand) {
    case 2: return QStringLiteral("-Ambrida.PDF");
    case 3: return QStringLiteral("-Festra.PDF");
    case 5: return QStringLiteral("-DunelAHU.PDF");
    case 7: return QStringLiteral("-Torvane.PDF");
    default: return QStringLiteral("-Mirten.PDF");
    }
}

QString CStampaVentGraphRpt::GetPdfFileName()
{
    COffer *offer = GetOffer();
    const bool returnFan = m_pFan && m_pFan->m_bReturnFan != 0;
    QString name = QStringLiteral("%1%2%3-%4")
                       .arg(returnFan ? QStringLiteral("FANR-") : QStringLiteral("FANS-"), AppState().m_strUserName)
                       .arg(offer ? offer->Anno : 0)
                       .arg(offer ? offer->Progr : 0);
    name += EditionSuffix(AppState().m_nBrand);
    // Runs before the "\FANS\" prefix is joined, so it sees the bare file name and not the folder
    // separators.
    if (offer)
        offer->MakeFileNameSafe(name);
    // The folder under the PDF folder the output writes to (also when the
    // PdfPath setting is empty); a failure shows when the PDF is written.
    QDir().mkpath(zolva::platform::toNativePath(PdfFolder() + QStringLiteral("\\FANS")));
    return QStringLiteral("\\FANS\\") + name;
}
