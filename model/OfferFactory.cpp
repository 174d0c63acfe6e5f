// Sections come into a unit only through COffer::AddSection: the creator of
// the type code makes the object, the offer puts it into its list and gives
// it its unit and position.

#include "model/Offer.h"
#include "model/SectionFactory.h"

#include "model/BaseSect.h"
#include "platform/Notifier.h"
#include "platform/Paths.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/other/AccessoriModuloSect.h"
#include "sections/other/CamereMiscela.h"
#include "sections/fans/VentMandata.h"
#include "sections/other/FiltriKinds.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/other/GiunzioneSect.h"
#include "sections/other/CustomSect.h"
#include "sections/other/MultizonaSect.h"
#include "sections/other/Plenum.h"
#include "sections/other/Silenziatore.h"
#include "sections/other/Umidificatore.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kMaxType = 35;

std::unique_ptr<CBaseSect> CreateModuleAccessories(int) { return std::make_unique<CAccessoriModuloSect>(); }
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
std::unique_ptr<CBaseSect> CreateMixingBox(int type) { return std::make_unique<CCamereMiscela>(type, 1); }
std::unique_ptr<CBaseSect> CreateRotaryRecovery(int) { return std::make_unique<CRecupRotativoSect>(); }
std::unique_ptr<CBaseSect> CreatePlateRecovery(int) { return std::make_unique<CRecupStaticoSect>(); }
std::unique_ptr<CBaseSect> CreatePlenum(int type)
{
    auto plenum = std::make_unique<CPlenum>();
    if (type == SECT_PLENUM)
        plenum->SetPlenumType16();
    return plenum;
}
std::unique_ptr<CBaseSect> CreateInspection(int) { return std::make_unique<CIspezione>(); }
std::unique_ptr<CBaseSect> CreateJoint(int) { return std::make_unique<CGiunzioneSect>(); }
std::unique_ptr<CBaseSect> CreateCustom(int) { return std::make_unique<CCustomSect>(); }
std::unique_ptr<CBaseSect> CreateSilencer(int) { return std::make_unique<CSilenziatore>(); }
std::unique_ptr<CBaseSect> CreateMultizone(int) { return std::make_unique<CMultizonaSect>(); }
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
    auto fan = std::make_unique<CVentMandata>();
    fan->LoadCatalogueAccessories(SECT_FAN);
    return fan;
}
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

// The program's creators: the module accessories, 6-8 CCamereMiscela(type,
// 1), 9 CFiltriCarboneAttivo, 10 CFiltriACella, 11 CFiltriATasca,
// 12 CFiltriACellaTasca, 13 CFiltriAssoluti, 14 CFiltriRotativi, 3 and 4
// CBatteriaSect + SetCoilType, 15 CMultizonaSect (its zone coils by the
// creators of 4, 3, 1, 2), 16 CPlenum + SetPlenumType16, 17 CUmidifVapore,
// 18 CUmidifPacco, 19 CUmidifUgelli, 20 CSilenziatore, 21 CVentMandata,
// 22 CRecupStaticoSect, 23 CRecupRotativoSect, 24 CPlenum, 25 CGiunzioneSect,
// 26 CIspezione, 35 CCustomSect. The classes of the other codes come with
// their subsystems: 1 CBatteriaEvapSect, 2 CBatteriaCondSect,
// 5 CBatteriaElettricaSect, 29 CBatteriaRecuperoSect. 27, 28, 30 and 32-34 create nothing.
std::array<SectionCreator, kMaxType + 1> DefaultCreators()
{
    std::array<SectionCreator, kMaxType + 1> table{};
    table[SECT_MODULE_ACCESSORIES] = &CreateModuleAccessories;
    table[SECT_COOLING_COIL] = table[SECT_HEATING_COIL] = &CreateWaterCoil;
    for (int type : {SECT_MIXING_BOX_1, SECT_MIXING_BOX_2, SECT_MIXING_BOX_3})
        table[size_t(type)] = &CreateMixingBox;
    for (int type = SECT_CARBON_FILTER; type <= SECT_ROTARY_FILTER; ++type)
        table[size_t(type)] = &CreateFilter;
    table[SECT_ROTARY_RECOVERY] = &CreateRotaryRecovery;
    table[SECT_PLATE_RECOVERY] = &CreatePlateRecovery;
    table[SECT_PLENUM] = table[SECT_PLENUM_2] = &CreatePlenum;
    table[SECT_INSPECTION] = &CreateInspection;
    table[SECT_JOINT] = &CreateJoint;
    table[SECT_CUSTOM] = &CreateCustom;
    table[SECT_SILENCER] = &CreateSilencer;
    table[SECT_MULTIZONE] = &CreateMultizone;
    for (int type = SECT_STEAM_HUMIDIFIER; type <= SECT_NOZZLE_HUMIDIFIER; ++type)
        table[size_t(type)] = &CreateHumidifier;
    table[SECT_FAN] = &CreateFan;
    table[SECT_ELECTRIC_HEATER] = &CreateElectricHeater;
    table[SECT_DX_COIL] = &CreateDxCoil;
    table[SECT_CONDENSER_COIL] = &CreateCondensingCoil;
    table[SECT_RECOVERY_COIL] = &CreateRecoveryCoil;
    return table;
}

std::array<SectionCreator, kMaxType + 1> &Creators()
{
    static std::array<SectionCreator, kMaxType + 1> table = DefaultCreators();
    return table;
}

void Forget(std::vector<CBaseSect *> &list, const CBaseSect *section)
{
    list.erase(std::remove(list.begin(), list.end(), section), list.end());
}
} // namespace

std::unique_ptr<CBaseSect> MakeReferenceFilter(int type)
{
    switch (type) {
    case SECT_BAG_FILTER: return std::make_unique<CFiltriATasca>();
    case SECT_CELL_FILTER: return std::make_unique<CFiltriACella>();
    default: return nullptr;
    }
}

double CoilRecoveryEfficiencyPercent(CBaseSect &section)
{
    auto *coil = dynamic_cast<CBatteriaSect *>(&section);
    return coil ? coil->GetRecoveryEfficiencyPercent() : 0.0;
}

bool GetRecoveryCoil(CBaseSect &section, int &kind, double &airflow)
{
    const auto *coil = dynamic_cast<const CBatteriaRecuperoSect *>(&section);
    if (!coil)
        return false;
    kind = coil->TipoRecupero;
    airflow = coil->m_dCalcAirflow;
    return true;
}

bool GetCoilInlet(CBaseSect &section, CoilInlet &inlet)
{
    const auto *coil = dynamic_cast<const CBatteriaSect *>(&section);
    if (!coil)
        return false;
    inlet.tgin = coil->Tgin;
    inlet.secondSet = coil->m_bTgin2Set != 0;
    inlet.tgin2 = coil->m_dTgin2;
    if (section.m_nType == SECT_ELECTRIC_HEATER)
        if (const auto *heater = dynamic_cast<const CBatteriaElettricaSect *>(coil)) {
            inlet.heater = true;
            inlet.heaterInlet = heater->GetInletAirTemp();
        }
    return true;
}

bool RecalculateOpenedCoil(CBaseSect &section)
{
    auto *coil = dynamic_cast<CBatteriaSect *>(&section);
    if (!coil)
        return false;
    zolva::coils::RateLoadedCoil(*coil);
    return true;
}

// The offer owns its sections; it is made and destroyed where their
// classes are known.
COffer::COffer()
{
    m_nSizeLimit = 2300;
    ResetUnit(true);
    static const char *const kCheckPictures[3] = {"bmp\\sectok.bmp", "bmp\\sectko.bmp", "bmp\\sectkol.bmp"};
    for (size_t i = 0; i < 3; ++i)
        m_checkPictures[i].LoadFile(zolva::platform::toNativePath(QString::fromLatin1(kCheckPictures[i])));
    LoadLabourRate();
    m_nLevelIndex.fill(-1);
}

COffer::~COffer()
{
    DeleteAllSections();
    m_arrExtraPrices.clear();
    m_arrGlossary.clear();
    m_arrModuleAccessories.clear();
}

CBaseSect *COffer::ModuleAccessorySection(size_t j) const { return m_arrModuleAccessories[j].get(); }

IModuleAccessorySection *COffer::ModuleAccessoryKind(size_t j) const { return m_arrModuleAccessories[j].get(); }

SectionCreator GetSectionCreator(int type)
{
    if (type < 1 || type > kMaxType)
        return nullptr;
    return Creators()[size_t(type)];
}

SectionCreator SetSectionCreator(int type, SectionCreator creator)
{
    if (type < 1 || type > kMaxType)
        return nullptr;
    return std::exchange(Creators()[size_t(type)], creator);
}

void ResetSectionCreators() { Creators() = DefaultCreators(); }

CBaseSect *COffer::AddSection(int type, int position)
{
    // A type that creates nothing leaves the unit as it was.
    const SectionCreator create = GetSectionCreator(type);
    if (!create)
        return nullptr;
    const int n = m_nSectionCount;
    if (position == -2)
        position = 0;
    if (position != -1 && type != SECT_MODULE_ACCESSORIES && (position < 0 || position > n))
        return nullptr;
    int cursor = (position == -1 || type == SECT_MODULE_ACCESSORIES) ? n : position;

    const std::int32_t previousSplit = PosRipresa;
    const std::uint8_t previousFlag = m_bSplitJustSet;
    if (IsSplitType(type) && PosRipresa == -1) {
        PosRipresa = cursor;
        m_bSplitJustSet = 1;
    }

    std::unique_ptr<CBaseSect> made = create(type);
    if (!made) {
        PosRipresa = previousSplit;
        m_bSplitJustSet = previousFlag;
        return nullptr;
    }
    CBaseSect *section = made.get();
    if (type == SECT_MODULE_ACCESSORIES) {
        auto *module = dynamic_cast<CAccessoriModuloSect *>(section);
        if (!module)
            return nullptr;
        made.release();
        m_arrModuleAccessories.emplace_back(module);
    } else {
        m_arrSections.insert(m_arrSections.begin() + cursor, std::move(made));
        ++cursor;
    }
    section->SetOffer(this);
    section->SetPosition(cursor);
    if (type != SECT_MODULE_ACCESSORIES)
        m_nSectionCount = n + 1;
    return section;
}

void COffer::RemoveSectionAt(int index)
{
    if (index < 0 || index >= m_nSectionCount || size_t(index) >= m_arrSections.size())
        return;
    const CBaseSect *section = m_arrSections[size_t(index)].get();
    // The user-added joint and inspection lists point into the section list.
    Forget(m_arrExtraJoints, section);
    Forget(m_arrExtraInspections, section);
    m_arrSections.erase(m_arrSections.begin() + index);
    m_arrSections.shrink_to_fit();
    --m_nSectionCount;
}

void COffer::DeleteAllSections()
{
    // The one road by which a unit's sections go: their views close first,
    // since a closing form still reads its section (and a recovery form the
    // dampers inside it). The frame closes only the views of its own offer.
    if (!m_arrSections.empty() || !m_arrModuleAccessories.empty())
        zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_CLOSE_SECTION_VIEWS, 0,
                                     reinterpret_cast<qintptr>(this));
    m_arrSections.clear();
    m_arrSections.shrink_to_fit();
    m_arrModuleAccessories.clear();
    m_arrModuleAccessories.shrink_to_fit();
    m_arrExtraJoints.clear();
    m_arrExtraInspections.clear();
    m_nSectionCount = 0;
}

void COffer::ClearUnit() { DeleteAllSections(); }
