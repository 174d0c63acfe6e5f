// A loaded coil rated again as it was stored. Its rows keep the geometry,
// the rows, the pitch and the request, not every figure of the rating (the
// coil's price, weight and drawing sizes): the coil is rated once more for
// its own rows in its own geometry, not selected anew, so that a request
// read back from a rounded result cannot pick another coil. The request and
// the selection mode the designer chose are kept.

#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/coils/CondRating.h"
#include "sections/coils/DxRating.h"
#include "model/SectionTypes.h"

#include <algorithm>

namespace zolva::coils {

namespace {

class KeptRequest {
public:
    explicit KeptRequest(CBatteriaSect &c)
        : m_c(c), m_kind(c.TipoPotenza), m_value(c.m_dDesignValue), m_mode(c.TIPOSELEZIONE)
    {
        c.TipoPotenza = 4;
        c.m_dDesignValue = c.Ranghi;
    }
    ~KeptRequest()
    {
        m_c.TipoPotenza = m_kind;
        m_c.m_dDesignValue = m_value;
        m_c.TIPOSELEZIONE = m_mode;
    }

private:
    CBatteriaSect &m_c;
    std::int16_t m_kind;
    double m_value;
    int m_mode;
};

int Entry(int oneBased, int last) { return std::clamp(oneBased - 1, 0, last); }

} // namespace

bool RateLoadedCoil(CBatteriaSect &coil)
{
    if (coil.Ranghi <= 0)
        return false;
    const KeptRequest kept(coil);
    if (auto *dx = dynamic_cast<CBatteriaEvapSect *>(&coil)) {
        DxFormState s;
        s.geometry = dx->TipoBatt;
        s.tubeEntry = std::max(0, dx->TipoTubo - 1);
        s.humidityEntry = Entry(dx->TipoUmgin, 2);
        s.designEntry = 3;
        s.selectionMode = 10;
        s.givenCircuits = coil.NCircuiti;
        s.frame = dx->TEL;
        CDxRating rating(*dx, LoadedCoilLibrary());
        // The form's price figure sets the supplier factor the unit's price reads.
        return rating.Run(s) && rating.DisplayPrice() >= 0.0;
    }
    if (auto *cond = dynamic_cast<CBatteriaCondSect *>(&coil)) {
        CondFormState s;
        s.geometry = cond->TipoBatt;
        s.humidityEntry = Entry(cond->TipoUmgin, 2);
        s.designEntry = 3;
        s.selectionMode = 10;
        s.givenCircuits = coil.NCircuiti;
        s.frame = cond->TEL;
        CCondRating rating(*cond, LoadedCoilLibrary());
        return rating.Run(s) && rating.DisplayPrice() >= 0.0;
    }
    if (coil.m_nType != SECT_COOLING_COIL && coil.m_nType != SECT_HEATING_COIL)
        return false;
    CoilFormState s;
    s.geometry = coil.TipoBatt;
    s.finPitchEntry = coil.PassoAlette > 2.0 ? 1 : 0;
    s.tubeEntry = std::max(0, coil.TipoTubo - 1);
    s.finEntry = coil.TipoAletta;
    s.humidityEntry = Entry(coil.TipoUmgin, 2);
    s.quantityEntry = std::clamp(int(coil.TipoPortLiq), 0, 4);
    s.selectionMode = 10;
    s.givenCircuits = coil.NCircuiti;
    s.frame = coil.TEL;
    CCoilRating rating(coil, LoadedCoilLibrary());
    return rating.Run(s) && rating.DisplayPrice() >= 0.0;
}

} // namespace zolva::coils
