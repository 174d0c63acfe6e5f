// Sections come into a unit only through COffer::AddSection: the creator of
// the type code makes the object, the offer puts it into its list and gives
// it its unit and position.

#include "model/Offer.h"
#include "model/SectionFactory.h"

#include "model/BaseSect.h"
#include "model/SectionKinds.h"
#include "platform/Notifier.h"
#include "platform/SoftAssert.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <optional>

namespace {
constexpr int kMaxType = 35;

struct SectionRegistry {
    std::array<SectionCreator, kMaxType + 1> registered{};
    // A test's replacement stands before the registered creator, null included.
    std::array<std::optional<SectionCreator>, kMaxType + 1> replaced{};
};

SectionRegistry &Registry()
{
    static SectionRegistry registry;
    return registry;
}

bool InRange(int type) { return type >= 1 && type <= kMaxType; }

bool KindsRegistered()
{
    const auto &registered = Registry().registered;
    return std::any_of(registered.begin(), registered.end(), [](SectionCreator c) { return c != nullptr; });
}

// A module accessory is a section of the kind's class, which implements
// the module accessories' interface.
bool IsModuleAccessory(CBaseSect *section) { return dynamic_cast<IModuleAccessorySection *>(section) != nullptr; }

void Forget(std::vector<CBaseSect *> &list, const CBaseSect *section)
{
    list.erase(std::remove(list.begin(), list.end(), section), list.end());
}
} // namespace

void RegisterSectionCreator(int type, SectionCreator creator)
{
    if (InRange(type))
        Registry().registered[size_t(type)] = creator;
}

void ClearSectionRegistry()
{
    Registry().registered.fill(nullptr);
}

std::unique_ptr<CBaseSect> MakeReferenceFilter(int type)
{
    if (type != SECT_BAG_FILTER && type != SECT_CELL_FILTER)
        return nullptr;
    const SectionCreator create = Registry().registered[size_t(type)];
    return create ? create(type) : nullptr;
}

// The offer owns its sections, and deletes them as CBaseSect.
COffer::COffer()
{
    m_nSizeLimit = 2300;
    ResetUnit(true);
    m_strCheckPicturesFolder = QDir::currentPath();
    LoadLabourRate();
    m_nLevelIndex.fill(-1);
}

const CDib &COffer::CheckPicture(std::size_t which) const
{
    if (!m_bCheckPicturesRead) {
        m_bCheckPicturesRead = true;
        static const char *const kCheckPictures[3] = {"bmp/sectok.bmp", "bmp/sectko.bmp", "bmp/sectkol.bmp"};
        for (size_t i = 0; i < 3; ++i)
            m_checkPictures[i].LoadFile(m_strCheckPicturesFolder + QLatin1Char('/') + QLatin1String(kCheckPictures[i]));
    }
    return m_checkPictures[which];
}

COffer::~COffer()
{
    DeleteAllSections();
    m_arrExtraPrices.clear();
    m_arrGlossary.clear();
    m_arrModuleAccessories.clear();
}

CBaseSect *COffer::ModuleAccessorySection(size_t j) const { return m_arrModuleAccessories[j].get(); }

IModuleAccessorySection *COffer::ModuleAccessoryKind(size_t j) const
{
    return dynamic_cast<IModuleAccessorySection *>(ModuleAccessorySection(j));
}

CBaseSect *COffer::NewModuleAccessory(size_t j)
{
    // The kind's own class, whatever replacement a test has put over the type.
    const SectionCreator create = Registry().registered[size_t(SECT_MODULE_ACCESSORIES)];
    std::unique_ptr<CBaseSect> made = create ? create(SECT_MODULE_ACCESSORIES) : nullptr;
    if (!IsModuleAccessory(made.get()))
        return nullptr;
    m_arrModuleAccessories[j] = std::move(made);
    return m_arrModuleAccessories[j].get();
}

SectionCreator GetSectionCreator(int type)
{
    if (!InRange(type))
        return nullptr;
    const SectionRegistry &registry = Registry();
    return registry.replaced[size_t(type)].value_or(registry.registered[size_t(type)]);
}

SectionCreator SetSectionCreator(int type, SectionCreator creator)
{
    if (!InRange(type))
        return nullptr;
    const SectionCreator previous = GetSectionCreator(type);
    Registry().replaced[size_t(type)] = creator;
    return previous;
}

void ResetSectionCreators() { Registry().replaced.fill(std::nullopt); }

CBaseSect *COffer::AddSection(int type, int position)
{
    // A type that creates nothing leaves the unit as it was; with no kind
    // registered at all, the program has missed its start-up call.
    const SectionCreator create = GetSectionCreator(type);
    if (!create) {
        if (InRange(type) && !KindsRegistered())
            qWarning("section type %d: no section kind registered (zolva::sections::RegisterSectionKinds "
                     "not called at start-up)", type);
        return nullptr;
    }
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
        if (!IsModuleAccessory(section))
            return nullptr;
        m_arrModuleAccessories.push_back(std::move(made));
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
