// The rules that move a coil's choice, in one place: the form's command and
// the opening of a saved unit both rate through them.

#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"

#include <algorithm>

namespace zolva::coils {

bool ApplyChoiceRules(CBatteriaSect &coil)
{
    const std::int16_t geometry = coil.TipoBatt, tube = coil.TipoTubo;
    if (coil.m_nType == SECT_CONDENSER_COIL && coil.TipoLiq == 9) {
        // Steam has no P3012 or P30 coil and runs in the steel tube.
        if (coil.TipoBatt == 2 || coil.TipoBatt == 13)
            coil.TipoBatt = 94;
        coil.TipoTubo = 4;
    } else if (coil.m_nType == SECT_DX_COIL && coil.m_pOffer && coil.m_pOffer->OPZIONEGRANDEZZA) {
        // The overall-size mode knows P40 and the first three tubes only.
        coil.TipoBatt = 94;
        coil.TipoTubo = std::min<std::int16_t>(coil.TipoTubo, 3);
    }
    return coil.TipoBatt != geometry || coil.TipoTubo != tube;
}

} // namespace zolva::coils
