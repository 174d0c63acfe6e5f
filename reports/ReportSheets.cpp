#include "reports/ReportSheets.h"

#include "drawings/DrawingServices.h"
#include "model/BaseSect.h"
#include "platform/CoreGrid.h"
#include "platform/GridStyle.h"
#include "reports/FanChartControl.h"
#include "reports/ReportCodes.h"

#include <QFileInfo>

#include <memory>

using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
namespace GridControlId = zolva::platform::GridControlId;

QString CReportSheets::PlaceFanChart(CBaseSect &section, CCoreGrid &grid, const CGridRange &cell)
{
    // A fresh chart for the grid, filled by the section; a ready picture
    // from the fan's supplier is shown as it is.
    auto *chart = static_cast<CFanChartControl *>(
        grid.RegisterControl(GridControlId::FanGraph, std::make_unique<CFanChartControl>(&grid)));
    chart->ClearCurves();
    section.LoadPerformanceCurves(chart, 0);
    CGridStyle style;
    QString shown;
    if (!chart->m_strPicture.isEmpty() && QFileInfo::exists(chart->m_strPicture)) {
        style.SetControl(GridControlId::Drawing).SetValue(chart->m_strPicture);
        shown = chart->m_strPicture;
    } else {
        style.SetControl(GridControlId::FanGraph).SetValue(QString());
    }
    grid.SetStyleRange(cell, style);
    return shown;
}

void InstallReportSheets()
{
    static CReportSheets sheets;
    SetReportHooks(&sheets);
    // The drawings' title blocks read the offer's "/v" codes as a print does.
    SetReportValueResolver([](COffer &unit, int position, const QString &text) {
        QString value;
        zolva::reports::GetReportValue(unit, position, text, value);
        return value;
    });
}
