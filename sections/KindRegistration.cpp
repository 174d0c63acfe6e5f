// The one place that names every section kind: the creator of each type
// code, with the defaults the kind starts from.

#include "sections/KindRegistration.h"

#include "model/SectionFactory.h"
#include "model/UnitLoader.h"
#include "platform/UserLevels.h"
#include "sections/accessories/OptionHolders.h"
#include "model/OfferStoreHooks.h"
#include "model/SectionTypes.h"
#include "pricing/PricingEngineHooks.h"
#include "sections/controls/ControlsOptionSet.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentMandata.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/custom/CustomSect.h"
#include "sections/filters/FiltriKinds.h"
#include "sections/joints/GiunzioneSect.h"
#include "sections/multizone/MultizonaSect.h"
#include "sections/plenums/Plenum.h"
#include "sections/silencers/Silenziatore.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"

namespace zolva::sections {
namespace {

// Each creator takes the type code and passes ownership on through a unique_ptr to the base, so
// they all fit the factory's one function-pointer form. Where the int has no name, a single code
// maps to a single class and the argument is not needed.
std::unique_ptr<CBaseSect> CreateModuleAccessories(int) { return std::make_unique<CAccessoriModuloSect>(); }
// Serves both the cooling and the heating code: the class is the same, and the code handed to
// SetCoilType is what tells the two apart.
std::unique_ptr<CBaseSect> CreateWaterCoil(int type)
{
    auto coil = std::make_unique<CBatteriaSect>();
    coil->SetCoilType(type);
    return coil;
}
std::unique_ptr<CBaseSect> CreateElectricHeater(int) { return std::make_unique<CBatteriaElettricaSect>(); }
std::unique_ptr<CBaseSect> CreateDxCoil(int) { return std::make_unique<CBatteriaEvapSect>(); }
std::unique_ptr<CBaseSect> CreateCondensingCoil(int) { return std::make_unique<CBatteriaCondSect>(); }
std::unique_ptr<CBaseSect> CreateRecoveryCoil(int) { return std::make_unique<CBatteriaRecuperoSect>(); }
// The three mixing-box codes share this class. It takes the code in its constructor, so no setter
// call follows as it does for the water coil.
std::unique_ptr<CBaseSect> CreateMixingBox(int type) { return std::make_unique<CCamereMiscela>(type, 1); }
std::unique_ptr<CBaseSect> CreateRotaryRecovery(int) { return std::make_unique<CRecupRotativoSect>(); }
std::unique_ptr<CBaseSect> CreatePlateRecovery(int) { return std::make_unique<CRecupStaticoSect>(); }
std::unique_ptr<CBaseSect> CreatePlenum(int type)
{
    auto plenum = std::make_unique<CPlenum>();
    // SECT_PLENUM_2 comes through this creator too, but skips this step and keeps what the CPlenum
    // constructor set.
    if (type == SECT_PLENUM)
        plenum->SetPlenumType16();
    return plenum;
}
std::unique_ptr<CBaseSect> CreateInspection(int) { return std::make_unique<CIspezione>(); }
std::unique_ptr<CBaseSect> CreateJoint(int) { return std::make_unique<CGiunzioneSect>(); }
std::unique_ptr<CBaseSect> CreateCustom(int) { return std::make_unique<CCustomSect>(); }
std::unique_ptr<CBaseSect> CreateSilencer(int) { return std::make_unique<CSilenziatore>(); }
// Its zone coils come from the creators of 4, 3, 1 and 2.
std::unique_ptr<CBaseSect> CreateMultizone(int) { return std::make_unique<CMultizonaSect>(); }
// A code outside these three gives a null pointer, not a default humidifier, so a further code
// registered for this creator needs its own case here.
std::unique_ptr<CBaseSect> CreateHumidifier(int type)
{
    switch (type) {
    case SECT_STEAM_HUMIDIFIER: return std::make_unique<CUmidifVapore>();
    case SECT_PACK_HUMIDIFIER: return std::make_unique<CUmidifPacco>();
    case SECT_NOZZLE_HUMIDIFIER: return std::make_unique<CUmidifUgelli>();
    default: return nullptr;
    }
}
std::unique_ptr<CBaseSect> CreateFan(int)
{
    // Held as the concrete class so that the accessories can be loaded before the fan leaves as a
    // CBaseSect; whoever asks the factory for a fan gets it with that call already made.
    auto fan = std::make_unique<CVentMandata>();
    fan->LoadCatalogueAccessories(SECT_FAN);
    return fan;
}
// The six cases have to cover the whole code range that RegisterSectionKinds walks for filters; a
// code without a case would be registered and still create nothing.
std::unique_ptr<CBaseSect> CreateFilter(int type)
{
    switch (type) {
    case SECT_CARBON_FILTER: return std::make_unique<CFiltriCarboneAttivo>();
    case SECT_CELL_FILTER: return std::make_unique<CFiltriACella>();
    case SECT_BAG_FILTER: return std::make_unique<CFiltriATasca>();
    case SECT_CELL_BAG_FILTER: return std::make_unique<CFiltriACellaTasca>();
    case SECT_ABSOLUTE_FILTER: return std::make_unique<CFiltriAssoluti>();
    case SECT_ROTARY_FILTER: return std::make_unique<CFiltriRotativi>();
    default: return nullptr;
    }
}

} // namespace

// 27, 28, 30 and 32-34 create nothing: the dampers and the linked box live
// inside their sections, never in a unit's list.
void RegisterSectionKinds()
{
    // What the model reaches above itself: the pricing engine's bodies of
    // its hooks, the controls' update and a loaded section's option holders.
    InstallPricingEngineHooks();
    // Handed over as a function pointer, so the model can call the controls' update without
    // including the controls' header.
    SetControlsUpdate(&UpdateControls);
    // The lambda reads the user levels each time it is called, not once at registration, so the
    // holders follow the level in force when a section is loaded.
    SetLoadedSectionHolders(
        [](CBaseSect &section) { EnsureOptionHolders(section, zolva::platform::ReadUserLevels().key001); });
    // The creators have internal linkage, so other source files reach them only through the
    // pointers entered from here on.
    RegisterSectionCreator(SECT_MODULE_ACCESSORIES, &CreateModuleAccessories);
    RegisterSectionCreator(SECT_COOLING_COIL, &CreateWaterCoil);
    RegisterSectionCreator(SECT_HEATING_COIL, &CreateWaterCoil);
    for (int type : {SECT_MIXING_BOX_1, SECT_MIXING_BOX_2, SECT_MIXING_BOX_3})
        RegisterSectionCreator(type, &CreateMixingBox);
    // Counts through the codes from first to last, which relies on the filter codes being
    // consecutive. A new code placed between the two ends is registered automatically and then
    // needs a case in CreateFilter.
    for (int type = SECT_CARBON_FILTER; type <= SECT_ROTARY_FILTER; ++type)
        RegisterSectionCreator(type, &CreateFilter);
    RegisterSectionCreator(SECT_ROTARY_RECOVERY, &CreateRotaryRecovery);
    RegisterSectionCreator(SECT_PLATE_RECOVERY, &CreatePlateRecovery);
    RegisterSectionCreator(SECT_PLENUM, &CreatePlenum);
    RegisterSectionCreator(SECT_PLENUM_2, &CreatePlenum);
    RegisterSectionCreator(SECT_INSPECTION, &CreateInspection);
    RegisterSectionCreator(SECT_JOINT, &CreateJoint);
    RegisterSectionCreator(SECT_CUSTOM, &CreateCustom);
    RegisterSectionCreator(SECT_SILENCER, &CreateSilencer);
    RegisterSectionCreator(SECT_MULTIZONE, &CreateMultizone);
    // Relies on consecutive codes as the filter loop does, with CreateHumidifier choosing the
    // class.
    for (int type = SECT_STEAM_HUMIDIFIER; type <= SECT_NOZZLE_HUMIDIFIER; ++type)
        RegisterSectionCreator(type, &CreateHumidifier);
    RegisterSectionCreator(SECT_FAN, &CreateFan);
    RegisterSectionCreator(SECT_ELECTRIC_HEATER, &CreateElectricHeater);
    RegisterSectionCreator(SECT_DX_COIL, &CreateDxCoil);
    RegisterSectionCreator(SECT_CONDENSER_COIL, &CreateCondensingCoil);
    RegisterSectionCreator(SECT_RECOVERY_COIL, &CreateRecoveryCoil);
}

} // namespace zolva::sections
