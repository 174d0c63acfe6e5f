#include "support/PaletteUnits.h"

#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/ConstructionCodes.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "platform/AppState.h"
#include "support/HeadlessBuild.h"

#include <cmath>
#include <cstdlib>

namespace zolva::test {

const Execution kExecutions[4] = {
    {0, "Standard", 1, 1, false, 2},
    {4, "Taglio termico", 6, 2, true, 2},
    {2, "Esterno", 6, 4, true, 2},
    {3, "Compatta", 4, 2, false, 3},
};

bool ReadPaletteSize(int series, int n, PaletteSize &size)
{
    CDatabaseHolders *h = ActiveDatabases();
    CDynamicCommand cmd;
    if (!h || !h->m_dbMacchine.QueryQuietly(cmd, QStringLiteral("SELECT IDMACCHINAREALE, SIGLA, WBATT FROM MACCHINE "
                                                                "WHERE SERIE = ? AND IDMACCHINA = ? AND WBATT > 0"),
                                            {series, n})
        || cmd.IsEOF())
        return false;
    size.realId = cmd.GetLong(1);
    size.code = cmd.GetString(2);
    size.flow = int(std::lround(cmd.GetLong(3) * 0.6 / 100.0)) * 100;
    return true;
}

std::vector<int> SectionsAlone(int type)
{
    if (IsSplitType(std::abs(type)))
        return {-SECT_CELL_FILTER, type, SECT_CELL_FILTER};
    if (type == SECT_JOINT || type == SECT_INSPECTION)
        return {SECT_PLENUM, type, SECT_PLENUM};
    return {type};
}

bool BuildPaletteUnit(COffer &u, const Execution &e, int n, const PaletteSize &size, const std::vector<int> &types,
                      int side, const QString &reference)
{
    u.ESECUZIONE = std::int16_t(e.code);
    u.latoispezione = side;
    u.latoattacchi = side;
    u.Verticale = 0;
    u.OPZIONEGRANDEZZA = size.sizeOption ? 1 : 0;
    u.RIFERIMENTO = reference;
    // What the wizard sets with the execution type and the size: the series
    // and panels its lists offer, the thermal break of the outdoor and
    // thermal-break executions, the compact one's base frame and second
    // price list.
    u.Serie = std::int16_t(e.serie);
    u.SpessorePannelli = std::int16_t(e.panels);
    u.TAGLIOTERMICO = e.thermalBreak ? 1 : 0;
    u.Basamento = e.base;
    if (e.code == 3)
        u.COMFORT = 1;
    AppState().m_bSecondPriceList = e.code == 3;
    if (!ApplyMachineSize(u, n, size.flow, zolva::construction::ExecutionMachineSeries(e.code)))
        return false;
    u.LoadMachineMultiplier();
    u.LoadPackagingTime();
    u.m_nPriceListValue = e.code == 3 ? 2300 : 2400;
    u.UpdateMaxModuleLength();
    for (int t : types) {
        CBaseSect *s = u.AddSection(std::abs(t), -1);
        if (!s)
            return false;
        s->SetUpperLevel(t < 0);
        u.UpdateSectionLayout(false);
    }
    return true;
}

} // namespace zolva::test
