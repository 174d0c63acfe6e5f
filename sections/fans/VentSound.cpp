// The fan section as the source of the unit's sound: minus its own sound
// power and the casing's damping on each side, and the sound through the
// casing.

#include "sections/fans/VentMandata.h"

#include "db/CachedTables.h"
#include "model/Offer.h"

namespace {

// The cached ATTENUAZIONI_SEZ row with the id, or null.
const double *AttenuationRow(int id)
{
    const int index = FindAttenuationRow(id);
    return index < 0 ? nullptr : g_dAttenuazioni.data() + size_t(index) * 10 + 1;
}

} // namespace

int FindAttenuationRow(double id)
{
    for (size_t r = 0; r < g_dAttenuazioni.size() / 10; ++r)
        if (g_dAttenuazioni[r * 10] == id)
            return int(r);
    return -1;
}

int CVentMandata::CasingInsulationRow() const
{
    if (!m_pOffer)
        return -1;
    COffer &u = *m_pOffer;
    const int allowance = u.GetProfileAllowance();
    const int k = allowance == 50 ? 1 : allowance == 100 ? 2 : allowance == 80 ? 3 : allowance == 120 ? 4 : 0;
    int id = (u.Isolante == 2 ? 300 : 200) + k;
    if (u.TAGLIOTERMICO != 0)
        id += 50;
    if (u.IsExecutionType3(false))
        id *= 10;
    return id;
}

int CVentMandata::FaceAreaRow() const
{
    if (!m_pOffer)
        return 101;
    const double area = double(m_pOffer->GetWidthAt(m_nPosition)) * m_pOffer->GetHeightAt(m_nPosition) / 1e6;
    return area <= 1.0 ? 101 : area <= 3.0 ? 102 : area <= 6.0 ? 103 : 104;
}

void CVentMandata::LoadAttenuation(double side, bool)
{
    const bool inlet = side == 0.0;
    m_dAttenuation.fill(0.0);
    m_dSoundPower.fill(0.0);
    if (const double *duct = AttenuationRow(FaceAreaRow())) {
        const double length = (inlet ? m_dInletLength : m_dOutletLength) / 1000.0;
        for (size_t i = 0; i < 8; ++i)
            m_dAttenuation[i] = duct[i] * length;
    }
    if (const double *end = AttenuationRow(inlet ? 210 : 211))
        for (size_t i = 0; i < 8; ++i)
            m_dAttenuation[i] += end[i];
    const bool plug = GetAccessoryValue(51) == 855;
    const double *source = nullptr;
    if (inlet)
        source = plug ? m_fan.inletOctaves : m_fan.inletOctaves2;
    else if (plug && QString::fromLatin1(m_fan.supplierTag, int(qstrnlen(m_fan.supplierTag, sizeof m_fan.supplierTag))).trimmed()
                         == QLatin1String("PTE"))
        source = m_fan.inletOctaves;
    else if (!plug && m_nSupplier == FAN_COMEFRI)
        source = m_fan.outletOctaves2;
    else
        source = m_fan.outletOctaves;
    for (size_t i = 0; i < 8; ++i) {
        m_dAttenuation[i] -= source[i];
        m_dCasingSound[i] = source[i];
    }
    m_dSoundPower = m_dCasingSound;
    const double *insulation = AttenuationRow(CasingInsulationRow());
    if (!insulation)
        return;
    for (size_t i = 0; i < 8; ++i)
        m_dCasingSound[i] -= insulation[i];
    if (m_pOffer && (m_pOffer->TIPOVENT == 2 || m_nWallFans > 1))
        if (const double *pair = AttenuationRow(220))
            for (size_t i = 0; i < 8; ++i) {
                m_dCasingSound[i] += pair[i];
                m_dAttenuation[i] -= pair[i];
            }
    if (m_pOffer && m_pOffer->GetSpecialSizeCase() == 24 && plug && m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 2
        && !m_pOffer->OPZIONEGRANDEZZA && m_nWallFans == 1)
        if (const double *special = AttenuationRow(222))
            for (size_t i = 0; i < 8; ++i)
                m_dCasingSound[i] -= special[i];
}
