#include "sections/other/AccessoriModuloSect.h"

#include "model/EngineHooks.h"
#include "model/Offer.h"

CAccessoriModuloSect::CAccessoriModuloSect()
{
    m_nType = SECT_MODULE_ACCESSORIES;
    m_strTemplate = QStringLiteral("AccessorixModulo.ogl");
    m_nPosition = 0;
    m_bCalculated = 1;
    m_nTypeTextId = 0;
}

CAccessoriModuloSect::~CAccessoriModuloSect() = default;

double CAccessoriModuloSect::GetAccessoryQuantity(const QString &code)
{
    // Quantities whose accessory has no counted value go back to 0.
    if (GetAccessoryValue(250) != 744)
        m_adQuantities[QtyCabling] = 0.0;
    if (GetAccessoryValue(251) != 746)
        m_adQuantities[QtyCableGlands] = 0.0;
    if (GetAccessoryValue(297) != 935)
        m_adQuantities[QtyConnections] = 0.0;
    if (!(GetAccessoryValue(180) == 540 && m_adQuantities[QtyPressureOutlets] > 0.0))
        m_adQuantities[QtyPressureOutlets] = 0.0;

    if (code == QLatin1String("CABLAGGIO"))
        return m_adQuantities[QtyCabling];
    if (code == QLatin1String("PASSACAVO"))
        return m_adQuantities[QtyCableGlands];
    if (code == QLatin1String("CONNESSIONE"))
        return m_adQuantities[QtyConnections];
    return CBaseSect::GetAccessoryQuantity(code);
}

double CAccessoriModuloSect::GetFormulaVariable(const QString &name, double argument)
{
    if (name.contains(QLatin1String("NSEZMOD")))
        return m_nModuleSections;
    if (name.contains(QLatin1String("NPRESE")))
        return m_adQuantities[QtyPressureOutlets];
    if (name.contains(QLatin1String("NPASSACAVO")))
        return m_adQuantities[QtyCableGlands];
    if (name.contains(QLatin1String("NCONN")))
        return m_adQuantities[QtyConnections];
    return CBaseSect::GetFormulaVariable(name, argument);
}

void CAccessoriModuloSect::Calculate(int machineId)
{
    // Runs on every call.
    m_nLastMachineId = machineId;
    if (!m_pOffer)
        return;
    m_nLastRealMachineId = m_pOffer->IDMacchinaReale;
    m_nDimensionLimit = m_pOffer->m_nSizeLimit;
    PricingHooks().BuildSheetMetalParts(*m_pOffer, *this, SECT_MODULE_ACCESSORIES, machineId);
    LoadTimes(-1, false);
}

void CAccessoriModuloSect::ResetModuleValues()
{
    m_adQuantities.fill(0.0);
    const QList<int> ids = m_mapAccessori.keys();
    for (const int id : ids)
        SetAccessoryValue(id, m_mapAccessori.value(id).m_nIdValAccessorio);
}
