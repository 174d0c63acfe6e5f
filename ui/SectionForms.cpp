/*
 * Keeps one table of factories and command handlers, keyed by type code or id, that the
 * registration calls fill and the lookups read. A lookup returns a pointer into the table, or null
 * when the entry is missing or holds an empty function, so callers test a single condition. The
 * second part finds the name of a section from its own texts or its type code.
 */
#include "ui/SectionForms.h"

#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "ui/MyTabFormView.h"
#include "ui/BaseGrid.h"
#include "ui/ZolvaDoc.h"

#include <map>

namespace section_forms {
namespace {
struct FirstTabEntry {
    FormFactory create;
    int labelTextId = 0;
};
struct CommandEntry {
    std::function<void(CMainFrame &)> run;
    std::function<bool(CMainFrame &)> enabled;
};
struct Registry {
    std::map<int, FirstTabEntry> firstTabs;
    std::map<int, HostFactory> hosts;
    std::map<int, FormFactory> optionTabs;
    std::map<int, PaneFactory> panes;
    std::map<int, CommandEntry> commands;
    PaneFactory palette;
    FormFactory generic;
};
// Built on first use, so a registration finds the table ready however early it runs. The maps keep
// their nodes in place, so a pointer from a lookup survives later registrations of other ids;
// Clear ends it.
Registry &registry()
{
    static Registry r;
    return r;
}
} // namespace

void RegisterFirstTab(int type, FormFactory create, int labelTextId)
{
    // Registering a type again replaces its factory and label in place.
    registry().firstTabs[type] = {std::move(create), labelTextId};
}
void RegisterHost(int type, HostFactory create) { registry().hosts[type] = std::move(create); }
void RegisterOptionTab(int holderType, FormFactory create) { registry().optionTabs[holderType] = std::move(create); }
void RegisterPalette(PaneFactory create) { registry().palette = std::move(create); }
void RegisterPane(int id, PaneFactory create) { registry().panes[id] = std::move(create); }
void RegisterCommand(int id, std::function<void(CMainFrame &)> run, std::function<bool(CMainFrame &)> enabled)
{
    registry().commands[id] = {std::move(run), std::move(enabled)};
}

const FormFactory *FirstTab(int type, int *labelTextId)
{
    auto it = registry().firstTabs.find(type);
    if (it == registry().firstTabs.end() || !it->second.create)
        return nullptr;
    // Written only on success: the caller's variable keeps its value when null is returned.
    if (labelTextId)
        *labelTextId = it->second.labelTextId;
    return &it->second.create;
}
const HostFactory *Host(int type)
{
    auto it = registry().hosts.find(type);
    return it == registry().hosts.end() || !it->second ? nullptr : &it->second;
}
const FormFactory *OptionTab(int holderType)
{
    auto it = registry().optionTabs.find(holderType);
    return it == registry().optionTabs.end() || !it->second ? nullptr : &it->second;
}
const PaneFactory *Palette() { return registry().palette ? &registry().palette : nullptr; }
const PaneFactory *Pane(int id)
{
    auto it = registry().panes.find(id);
    return it == registry().panes.end() || !it->second ? nullptr : &it->second;
}
bool HasCommand(int id)
{
    auto it = registry().commands.find(id);
    return it != registry().commands.end() && it->second.run;
}
// Does not ask the enabling rule; a caller that must respect it calls CommandEnabled first. False
// means that no handler was there to run.
bool RunCommand(int id, CMainFrame &frame)
{
    auto it = registry().commands.find(id);
    if (it == registry().commands.end() || !it->second.run)
        return false;
    it->second.run(frame);
    return true;
}
bool CommandEnabled(int id, CMainFrame &frame)
{
    auto it = registry().commands.find(id);
    if (it == registry().commands.end() || !it->second.run)
        return false;
    // A command without a rule is enabled as soon as it has a handler.
    return !it->second.enabled || it->second.enabled(frame);
}
void SetGenericForm(FormFactory create) { registry().generic = std::move(create); }
const FormFactory *GenericForm() { return registry().generic ? &registry().generic : nullptr; }
void Clear() { registry() = Registry(); }

void RegisterMainWindowForms()
{
    SetGenericForm([](QWidget *parent, CZolvaDoc *document) -> QWidget * { return new CBaseGrid(document, parent); });
}

// Both plenum types share one text. Types outside the list give 0, which SectionTypeName takes as
// no name.
int SectionListTextId(int type)
{
    switch (type) {
    case SECT_DX_COIL: return 10200;
    case SECT_CONDENSER_COIL: return 10210;
    case SECT_COOLING_COIL: return 10220;
    case SECT_HEATING_COIL: return 10230;
    case SECT_ELECTRIC_HEATER: return 10240;
    case SECT_RECOVERY_COIL: return 10440;
    case SECT_CARBON_FILTER: return 10280;
    case SECT_CELL_FILTER: return 10290;
    case SECT_BAG_FILTER: return 10310;
    case SECT_CELL_BAG_FILTER: return 10300;
    case SECT_ABSOLUTE_FILTER: return 10320;
    case SECT_ROTARY_FILTER: return 10330;
    case SECT_STEAM_HUMIDIFIER: return 10360;
    case SECT_PACK_HUMIDIFIER: return 10370;
    case SECT_NOZZLE_HUMIDIFIER: return 10380;
    case SECT_MIXING_BOX_1: return 10250;
    case SECT_MIXING_BOX_2: return 10260;
    case SECT_MIXING_BOX_3: return 10270;
    case SECT_PLATE_RECOVERY: return 10410;
    case SECT_ROTARY_RECOVERY: return 10415;
    case SECT_PLENUM:
    case SECT_PLENUM_2: return 10350;
    case SECT_SILENCER: return 10390;
    case SECT_FAN: return 10400;
    case SECT_JOINT: return 10420;
    case SECT_INSPECTION: return 10430;
    case SECT_CUSTOM: return 10445;
    default: return 0;
    }
}

// Tries the sources from the most specific to the most general. A section of type SECT_FAN with no
// type text and text id 0 ends at LookupText(10400).
QString SectionTypeName(CBaseSect *section)
{
    if (!section)
        return QString();
    if (!section->m_strTypeText.isEmpty())
        return section->m_strTypeText;
    if (section->m_nTypeTextId > 0) {
        // An id whose text is empty falls through to the type code instead of giving a blank name.
        const QString text = LookupText(section->m_nTypeTextId);
        if (!text.isEmpty())
            return text;
    }
    const int id = SectionListTextId(section->m_nType);
    return id > 0 ? LookupText(id) : QString();
}

} // namespace section_forms
