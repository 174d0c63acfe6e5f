#include "pricing/ReportHooks.h"

#include "model/Offer.h"
#include "platform/CoreGrid.h"
#include "platform/HookSlot.h"

namespace {
zolva::platform::HookSlot<CReportHooks> g_hooks;
} // namespace

CReportHooks::~CReportHooks() = default;

QString CReportHooks::PlaceFanChart(CBaseSect &, zolva::platform::CCoreGrid &grid,
                                    const zolva::platform::CGridRange &cell)
{
    grid.SetValueRange(cell, QString());
    return QString();
}

void CReportHooks::AppendDataSheet(CPrnGridView &, const zolva::platform::CCoreGrid &, int) {}
void CReportHooks::AppendReportPage(CPrnGridView &, const zolva::platform::CCoreGrid &, bool, int) {}
void CReportHooks::BuildUnitReport(COffer &, CPrnGridView *, int, CWaitDialog *) {}
void CReportHooks::PrintPriceDetail(COffer &, int) {}

CReportHooks &ReportHooks() { return g_hooks.get(); }
void SetReportHooks(CReportHooks *hooks) { g_hooks.installed = hooks; }


void COffer::BuildUnitReport(CPrnGridView *printView, int mode, CWaitDialog *wait)
{
    ReportHooks().BuildUnitReport(*this, printView, mode, wait);
}

void COffer::PrintPriceDetail(int mode) { ReportHooks().PrintPriceDetail(*this, mode); }
