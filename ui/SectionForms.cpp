#include "ui/SectionForms.h"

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
Registry &registry()
{
    static Registry r;
    return r;
}
} // namespace

void RegisterFirstTab(int type, FormFactory create, int labelTextId)
{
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
    return !it->second.enabled || it->second.enabled(frame);
}
void SetGenericForm(FormFactory create) { registry().generic = std::move(create); }
const FormFactory *GenericForm() { return registry().generic ? &registry().generic : nullptr; }
void Clear() { registry() = Registry(); }

} // namespace section_forms
