/*
 * Registers the section forms and the drawing panes in one call, for tests that need the full set.
 * It clears nothing first: a test that wants no earlier registrations left calls
 * section_forms::Clear() before it.
 */
#include "ProgramForms.h"

#include "drawings/forms/ProduzioneDwgView.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/plenums/forms/PlenumView.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "ui/SectionForms.h"

namespace zolva::test {

void RegisterProgramForms()
{
    RegisterOtherSectionForms();
    RegisterCoilForms();
    section_forms::RegisterFanForms();
    section_forms::RegisterFilterForms();
    RegisterMixingBoxForms();
    RegisterPlenumForms();
    section_forms::RegisterRecoveryForms();
    RegisterDrawingPanes();
}

} // namespace zolva::test
