#include "model/Offer.h"

#include "platform/Helpers.h"

void COffer::UpdatePriceChangedFlag()
{
    // Either price moved since the last save or load: the printed offer no
    // longer matches what is stored.
    const bool unitSame = RoundValue(PrezzoMacchina, 2) == RoundValue(m_dPrezzoMacchinaSaved, 2);
    const bool controlsSame = RoundValue(PREZZOREGOLAZIONE, 2) == RoundValue(m_dRegolazioneSaved, 2);
    m_bPriceChanged = !(unitSame && controlsSame);
}
