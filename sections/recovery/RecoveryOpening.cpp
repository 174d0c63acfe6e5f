#include "sections/recovery/RecoveryOpening.h"

#include "platform/AppState.h"
#include "suppliers/LibraryTables.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/RotarySelection.h"
#include "sections/common/SupplierLibraries.h"

void RestoreStoredRecovery(CRecuperatoreSect &recovery)
{
    if (auto *plate = dynamic_cast<CRecupStaticoSect *>(&recovery)) {
        CPlateSelection selection(*plate, zolva::suppliers::sirelib());
        selection.m_nSupplier = plate->m_nMarca;
        selection.m_bReselect = true;
        selection.RestoreStoredChoice();
    } else if (auto *rotary = dynamic_cast<CRecupRotativoSect *>(&recovery)) {
        rotary->PlaceEndDampersForLayout();
        CRotarySelection selection(*rotary, zolva::suppliers::sirelib());
        selection.m_nFinPitchPosition = rotary->m_nPassoAlette;
        selection.SelectRotaryRecovery();
        rotary->m_nResultIndex = selection.SelectedResult();
    }
}
