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

void RegisterMainWindowForms()
{
    SetGenericForm([](QWidget *parent, CZolvaDoc *document) -> QWidget * { return new CBaseGrid(document, parent); });
}

int SectionListTextId(int type)
{
    switch (type) {
    case 1: return 10200;
    case 2: return 10210;
    case 3: return 10220;
    case 4: return 10230;
    case 5: return 10240;
    case 29: return 10440;
    case 9: return 10280;
    case 10: return 10290;
    case 11: return 10310;
    case 12: return 10300;
    case 13: return 10320;
    case 14: return 10330;
    case 17: return 10360;
    case 18: return 10370;
    case 19: return 10380;
    case 6: return 10250;
    case 7: return 10260;
    case 8: return 10270;
    case 22: return 10410;
    case 23: return 10415;
    case 16:
    case 24: return 10350;
    case 20: return 10390;
    case 21: return 10400;
    case 25: return 10420;
    case 26: return 10430;
    case 35: return 10445;
    default: return 0;
    }
}

QString SectionTypeName(CBaseSect *section)
{
    if (!section)
        return QString();
    if (!section->m_strTypeText.isEmpty())
        return section->m_strTypeText;
    if (section->m_nTypeTextId > 0) {
        const QString text = LookupText(section->m_nTypeTextId);
        if (!text.isEmpty())
            return text;
    }
    const int id = SectionListTextId(section->m_nType);
    return id > 0 ? LookupText(id) : QString();
}

} // namespace section_forms
