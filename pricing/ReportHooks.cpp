/*
 * Keeps the installed report hooks in one file-wide slot and supplies the base answer to a chart
 * request: the cell is blanked and an empty text returned.
 */
#include "pricing/ReportHooks.h"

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

CReportHooks &ReportHooks() { return g_hooks.get(); }
void SetReportHooks(CReportHooks *hooks) { g_hooks.installed = hooks; }

