// The base answers of two small section operations that the pricing engine
// owns: the attenuation lookup and the rule for where a casing module may
// end.

#include "db/CachedTables.h"
#include "pricing/PricingEngineHooks.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "pricing/SectionPriceItems.h"

namespace {
constexpr int kAttenuationRows = 57;
constexpr int kAttenuationColumns = 10; // code, eight octave bands, one more
// A section this long may end a module before any section but a junction.
constexpr int kLongSectionLength = 2280; // mm
} // namespace

void zolva::pricing::LoadAttenuation(CBaseSect &section, double id, bool add)
{
    for (int r = 0; r < kAttenuationRows; ++r) {
        const double *row = CatalogueBlocks().m_dAttenuazioni.data() + r * kAttenuationColumns;
        if (row[0] != id)
            continue;
        for (size_t b = 0; b < 8; ++b)
            section.m_dAttenuation[b] = add ? section.m_dAttenuation[b] + row[b + 1] : row[b + 1];
        return;
    }
}

bool CPricingEngineHooks::CanEndModuleAfter(CBaseSect &section, double moduleLength, int level)
{
    COffer *unit = section.GetOffer();
    if (!unit)
        return false;
    const int pos = section.GetPosition();
    CBaseSect *next = unit->GetNextSectionOnLine(pos, 1);
    if (next) {
        const int split = unit->PosRipresa;
        if (split != -1 && pos <= split && next->GetPosition() > split && section.m_bUpperLevel)
            return false;
        if (next->m_nType == SECT_PLATE_RECOVERY || next->m_nType == SECT_ROTARY_RECOVERY)
            return true;
        if (next->m_nType == SECT_MIXING_BOX_3 && unit->Verticale)
            return true;
        // A plenum without length is passed over.
        if (next->m_nType == SECT_PLENUM_2 && next->GetLength() == 0)
            next = unit->GetNextSectionOnLine(next->GetPosition(), 1);
        // Without a configured limit no module is too long.
        if (next && unit->MaxModuleLength > 0 && moduleLength > unit->MaxModuleLength) {
            if (next->m_nType == SECT_FAN) {
                const IFanSection *fan = next->AsFan();
                const bool returnFan = fan && fan->ServesReturnLine();
                if ((level >= 1 && !returnFan) || (level >= 2 && returnFan))
                    return true;
            } else if (next->m_nType == SECT_SILENCER && level >= 3 && section.m_nType != SECT_MIXING_BOX_1) {
                return true;
            }
        }
    }
    return section.GetLength() >= kLongSectionLength && next && next->m_nType != SECT_JOINT;
}
