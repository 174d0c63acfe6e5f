// The main frame's section views: a section added from the palette with its
// form, the forms shown, closed and rebuilt with the unit, and a section
// deleted or moved together with its view.

#include "ui/MainFrame.h"

#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "model/WindowMessages.h"
#include "platform/AppState.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "platform/UserLevels.h"
#include "pricing/UnitPrices.h"
#include "sections/accessories/OptionHolders.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/controls/ControlsOptionSet.h"
#include "ui/BaseGrid.h"
#include "ui/FrameIds.h"
#include "ui/MyTabFormView.h"
#include "ui/SectionForms.h"
#include "ui/TabFormView.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <tuple>
#include <utility>

using namespace frame_ids;
using namespace zolva::platform;

// Turns a position code into a place in the strip, lets the document add the section, calculates
// it for the unit's machine and then gives it a slot and form. The result is 1 on every path, so a
// caller learns whether a section was added by comparing section counts, as InsertJunctionAt does.
qintptr CMainFrame::OnAddSection(quintptr wParam, qintptr lParam)
{
    if (!m_pDoc)
        return 1;
    // Codes above 60000 mark a section placed by the user and carry the index plus 65000. The
    // palette's 65000 gives 0 and so -1, the end; 64998 gives -2 and so the first place; 65003
    // gives index 3. An index equal to the slot count also becomes -1.
    int p = lParam > 60000 ? int(lParam - 65000) : int(lParam);
    if (p == 0)
        p = -1;
    else if (p == -2)
        p = 0;
    else if (p == SectionViewCount())
        p = -1;
    // Senders fill the high word with 0xFFFF, so only the low 16 bits hold the section type.
    const int type = int(wParam & 0xFFFF);
    CBaseSect *section = m_pDoc->AddSection(type, p);
    COffer &offer = *m_pDoc->GetOffer();
    if (OptionsText(QStringLiteral("NazionePelva")).isEmpty()) {
        const QString nation = OptionsText(QStringLiteral("PROJECTNATION"));
        AppState().WriteProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"), nation);
        const QString currency = CMyDialogBar::GetNationCurrency(nation);
        offer.BILLINGCURR = currency;
        offer.PRICECURR = currency;
        AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 0);
        AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 1000);
        // The pane refresh is held back only while the status bar is rewritten with the new
        // currency, and then gets its earlier setting back.
        const bool refresh = AppState().m_bPropPaneRefresh;
        AppState().m_bPropPaneRefresh = false;
        UpdateStatusBar(true);
        AppState().m_bPropPaneRefresh = refresh;
    }
    AppState().m_nIndiaProject = OptionsText(QStringLiteral("NazionePelva")) == QLatin1String("INDIA")
                              && zolva::pricing::GetUnitMultiplier(offer) >= 0
                          ? 1
                          : 0;
    if (!section)
        return 1;
    // A section added to a sized unit is calculated for the unit's machine
    // at once, before its form reads it, whatever the refresh setting. A new
    // split puts the sections before it on the return line: that line takes
    // the unit's size when it has none, and every section is calculated again.
    if (offer.IDMacchina != -1) {
        // The layout update comes before the split flag is read, and the branch below depends on
        // that flag.
        offer.UpdateSectionLayout(false);
        if (offer.m_bSplitJustSet) {
            offer.SizeReturnLineFromSupply();
            offer.RecalculateAllSections();
        } else {
            section->Calculate(offer.IDMacchina);
        }
    }
    CreateSectionView(type, section, p);
    // Placed by the user: the re-layout keeps them.
    if (lParam > 60000 && (type == SECT_JOINT || type == SECT_INSPECTION)) {
        (type == SECT_JOINT ? offer.m_arrExtraJoints : offer.m_arrExtraInspections).push_back(section);
        offer.RebuildJointInspectionInfo();
    }
    // Position code 0 appends the plenum, and since its type is not a fan the call nests only
    // once. The code is also below 60000, so the plenum does not show its own form, and the fan's
    // form is the one shown at the end.
    if (type == SECT_FAN)
        OnAddSection(0xFFFF0000u | unsigned(SECT_PLENUM_2), 0);
    // InsertJunctionAt and InsertInspectionAt clear this flag around their message, so sections
    // the re-layout puts in do not request another re-layout or refresh the views.
    if (m_bViewsHints) {
        RequestRelayout();
        const bool ready = AppState().m_bViewsReady;
        // A calculated section without a positive pressure drop has the views marked not ready
        // during the refresh; the flag is put back straight after it.
        if (section->IsCalculated() && section->GetPressureDrop(0) <= 0)
            AppState().m_bViewsReady = false;
        RefreshViews(0, 0);
        AppState().m_bViewsReady = ready;
        // Added by the user: its form is what they fill in next, not the
        // empty pane (the re-layout's own junctions come with hints off).
        if (lParam > 60000)
            ShowSectionForm(section);
    }
    return 1;
}

namespace {

// The host table: 0 none, 1 the tabbed host with a first tab, 2 a host
// that builds its own tabs.
int HostKind(int type)
{
    // Types that fall through to 0 get neither slot nor form, because CreateSectionView turns them
    // away before it inserts anything.
    switch (type) {
    case SECT_MIXING_BOX_1: case SECT_MIXING_BOX_2: case SECT_MIXING_BOX_3: case SECT_MULTIZONE:
    case SECT_PLATE_RECOVERY: case SECT_ROTARY_RECOVERY:
        return 2;
    case SECT_PLENUM: case SECT_SILENCER: case SECT_FAN: case SECT_PLENUM_2: case SECT_JOINT: case SECT_INSPECTION:
    case SECT_CUSTOM:
        return 1;
    default: return IsCoilType(type) || IsFilterType(type) || IsHumidifierType(type) ? 1 : 0;
    }
}

// The event is sent, not posted, so the view has handled it when this returns. That is also why
// the event can live on the stack.
void SendInitialUpdate(QWidget *view)
{
    if (!view)
        return;
    WindowMessageEvent event(CTabFormView::kInitialUpdate, 0, 0);
    QCoreApplication::sendEvent(view, &event);
}

} // namespace

namespace {

// The first tab's label of a section whose form has the common host.
QString FirstTabLabel(CBaseSect *section)
{
    // The two coil types take fixed text ids in place of the registered one. An id of 0, meaning
    // that no label is registered, falls back to the section type's name.
    const int type = section->m_nType;
    int labelId = 0;
    section_forms::FirstTab(type, &labelId);
    if (type == SECT_COOLING_COIL || type == SECT_HEATING_COIL)
        labelId = type == SECT_COOLING_COIL ? 10220 : 10230;
    return labelId > 0 ? LookupText(labelId) : section_forms::SectionTypeName(section);
}

} // namespace

// Renames only forms that exist: a section without a view has no host to cast and is skipped. Its
// label is looked up when BuildSectionView makes the form, so it is current by then.
void CMainFrame::RelabelSectionViews()
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (CBaseSect *s = offer.GetSection(i); s && HostKind(s->m_nType) == 1)
            if (auto *host = dynamic_cast<CTabFormView *>(s->m_pHostView); host && host->count() > 0) {
                host->setTabText(0, FirstTabLabel(s));
                // The option grid's title names the section too.
                if (auto *form = dynamic_cast<CBaseGrid *>(host->widget(0)))
                    form->Grid().SetColumnTitle(section_forms::SectionTypeName(s));
            }
}

// Gives a section its slot and, unless views are deferred, its form. Returns false with the slot
// list as it was when the type has no host, the section or document is missing, or the form cannot
// be built.
bool CMainFrame::CreateSectionView(int type, CBaseSect *section, int position)
{
    if (HostKind(type) == 0 || !section || !m_pDoc)
        return false;
    // A negative position, or one past the end, means append. Position 2 of 5 slots inserts before
    // the present third one.
    if (position < 0 || position > SectionViewCount())
        position = SectionViewCount();
    // The slot goes in before the form is built, so the build already sees the new slot count; a
    // failed build takes it out again.
    m_sectionSlots.insert(m_sectionSlots.begin() + position, SectionSlot{section});
    // A run-around coil's form still takes part in its unit's opening: its
    // lists give the pair's choices the coil keeps. It is made with the unit.
    const bool madeWithTheUnit = type == SECT_RECOVERY_COIL;
    if (m_bDeferViews && !madeWithTheUnit) {
        // What the view's making gives the section, it gets now.
        const UserLevels levels = m_viewsLevels ? *m_viewsLevels : ReadUserLevels();
        // The holders are made here because BuildSectionView, which otherwise asks for them, runs
        // for this slot only when its form is first wanted.
        zolva::sections::EnsureOptionHolders(*section, levels.key001);
    } else if (!(m_sectionSlots[std::size_t(position)].view = BuildEagerly(type, section, SectionViewCount() - 1))) {
        m_sectionSlots.erase(m_sectionSlots.begin() + position);
        return false;
    }
    // A form made again for a section that stays changes nothing of the unit.
    if (m_bRemakingViews)
        return true;
    // The controls and prices are brought up to date even when the form itself is deferred, since
    // they depend on the section and not on its view.
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0)
        zolva::sections::UpdateControls(*m_pDoc->GetOffer(), true, 0);
    m_pDoc->GetOffer()->ResetPrices();
    return true;
}

// The rollback restores the earlier value of the flag on every return, a failed build included.
// While it is set, MakeSectionView hands out forms already made but builds none.
CTabFormView *CMainFrame::BuildEagerly(int type, CBaseSect *section, int slot)
{
    // A hint sent while the view is built makes no second view for its slot.
    const QScopedValueRollback<bool> making(m_bMakingViews, true);
    return BuildSectionView(type, section, slot);
}

// Returns the slot's form, building it on first request. Null means an index out of range, a build
// already under way, or a build that failed; after a failure the slot stays empty and the next
// request tries again.
CTabFormView *CMainFrame::MakeSectionView(int index)
{
    if (index < 0 || index >= SectionViewCount())
        return nullptr;
    // This test stands before the one for a build under way, so forms that exist can still be
    // reached while another is being made.
    if (CTabFormView *made = m_sectionSlots[std::size_t(index)].view)
        return made;
    if (m_bMakingViews)
        return nullptr;
    const QScopedValueRollback<bool> making(m_bMakingViews, true);
    CBaseSect *section = m_sectionSlots[std::size_t(index)].section;
    COffer &offer = *m_pDoc->GetOffer();
    // Made after the load: the form reads its section as the load's forms
    // did, and writes nothing into it.
    const std::size_t before = m_pDoc->ViewCount();
    // Flags, prices and the modified mark are all saved before the build, because filling the form
    // can touch each of them. They go back only after the reload hint, which has to run under the
    // loading flag.
    const auto flags = std::make_tuple(offer.m_bRebuilding, offer.m_bCreatingViews, offer.m_bLoading);
    const bool ready = AppState().m_bViewsReady;
    const bool modified = m_pDoc->IsModified();
    // A heat recovery's form lists its exchangers again: the unit, and so
    // its price, stays.
    const COffer::PriceFigures prices = offer.GetPriceFigures();
    AppState().m_bViewsReady = false;
    offer.m_bRebuilding = 1;
    offer.m_bCreatingViews = 1;
    CTabFormView *host = BuildSectionView(section->m_nType, section, index);
    m_sectionSlots[std::size_t(index)].view = host;
    // Building runs under the rebuilding flag and the reload hint under the loading flag.
    // RebuildSectionViews goes through the same two phases in the same order.
    offer.m_bRebuilding = 0;
    offer.m_bLoading = 1;
    CHintObj hint(1);
    m_pDoc->UpdateViewsAddedSince(before, HINT_VIEWS_RELOAD, &hint);
    std::tie(offer.m_bRebuilding, offer.m_bCreatingViews, offer.m_bLoading) = flags;
    offer.RestorePriceFigures(prices);
    AppState().m_bViewsReady = ready;
    m_pDoc->SetModifiedFlag(modified);
    return host;
}

// Builds every form still pending, which makes it costly on a freshly loaded unit. Entries match
// the slots index by index, and one is null where its form could not be made.
std::vector<CTabFormView *> CMainFrame::SectionViews()
{
    std::vector<CTabFormView *> views;
    views.reserve(m_sectionSlots.size());
    for (int i = 0; i < SectionViewCount(); ++i)
        views.push_back(MakeSectionView(i));
    return views;
}

// Does nothing while views are deferred, loading or being built, so a caller cannot count on all
// the forms existing afterwards.
void CMainFrame::MakePendingSectionViews()
{
    if (m_bDeferViews || m_bLoadingViews || m_bMakingViews)
        return;
    for (int i = 0; i < SectionViewCount(); ++i)
        MakeSectionView(i);
}

// Counts without building, unlike SectionViews.
int CMainFrame::MadeSectionViewCount() const
{
    return int(std::count_if(m_sectionSlots.begin(), m_sectionSlots.end(), [](const SectionSlot &s) { return s.view; }));
}

// Builds one host by one of two routes: a registered factory whose host brings its own tabs, or
// the common host with a first tab added here. Both then get the section, the document link, the
// initial update and the optional tabs. The slot number goes only into the window's name.
CTabFormView *CMainFrame::BuildSectionView(int type, CBaseSect *section, int slot)
{
    const int kind = HostKind(type);
    QWidget *client = m_pSectionPane->Client();
    const int id = kFirstSectionView + slot;
    CTabFormView *host = nullptr;
    // A kind 2 type without a registered host takes the common route and gets a first tab like the
    // others.
    const section_forms::HostFactory *ownHost = kind == 2 ? section_forms::Host(type) : nullptr;
    if (ownHost) {
        host = (*ownHost)(client, m_pDoc);
        if (!host) {
            MessageBox(QStringLiteral("Unable to create window"), MB_OK);
            return nullptr;
        }
    } else {
        host = new CMyTabFormView(client);
    }
    host->setObjectName(WindowName(id));
    host->setWindowTitle(QStringLiteral("Grid"));
    host->hide();
    const QString typeName = section_forms::SectionTypeName(section);
    if (ownHost) {
        if (auto *form = dynamic_cast<ISectionForm *>(host))
            form->SetSection(section, section->m_nType);
    } else {
        // The first tab's form falls back to the generic one. With neither registered the factory
        // stays empty, AddView's callback yields null and the build ends in the failure branch
        // below.
        const section_forms::FormFactory *first = section_forms::FirstTab(type);
        if (!first)
            first = section_forms::GenericForm();
        const QString label = FirstTabLabel(section);
        // The coil is told its type before the form is given the section, so the form finds the
        // coil already set.
        if (type == SECT_COOLING_COIL || type == SECT_HEATING_COIL)
            if (auto *coil = dynamic_cast<CBatteriaSect *>(section))
                coil->SetType(type);
        CZolvaDoc *doc = m_pDoc;
        const section_forms::FormFactory factory = first ? *first : section_forms::FormFactory();
        QWidget *tab = host->AddView(
            label, [factory, doc](QWidget *parent, QObject *) { return factory ? factory(parent, doc) : nullptr; }, doc,
            label, false);
        auto *form = dynamic_cast<ISectionForm *>(tab);
        if (!tab || !form) {
            delete tab;
            MessageBox(QStringLiteral("Unable to create tabview : %1").arg(typeName), MB_OK);
            delete host;
            return nullptr;
        }
        // The section is set before the initial update, so the form already knows what it shows
        // when the update reaches it.
        form->SetSection(section, section->m_nType);
        SendInitialUpdate(tab);
        host->SetActiveTab(0);
    }
    if (!ownHost)
        if (auto *form = dynamic_cast<ISectionForm *>(host))
            form->SetSection(section, section->m_nType);
    // RelabelSectionViews finds the form through this pointer, and CloseSectionViews and
    // RemoveSectionAndView clear it when the form goes.
    if (auto *hostView = dynamic_cast<ISectionHostView *>(host))
        section->m_pHostView = hostView;
    if (auto *docView = dynamic_cast<IDocView *>(host))
        m_pDoc->AddView(docView);
    SendInitialUpdate(host);
    const UserLevels levels = m_viewsLevels ? *m_viewsLevels : ReadUserLevels();
    // Returns true when the tab was added or no form is registered for that holder type, and false
    // only when a registered form could not be created.
    auto addOptionTab = [&](int holderType, int textId) {
        const section_forms::FormFactory *create = section_forms::OptionTab(holderType);
        if (!create)
            return true; // no holder of that kind: no tab
        CZolvaDoc *doc = m_pDoc;
        const section_forms::FormFactory factory = *create;
        QWidget *tab = host->AddView(
            LookupText(textId), [factory, doc](QWidget *parent, QObject *) { return factory(parent, doc); }, doc,
            LookupText(textId), false);
        auto *form = dynamic_cast<ISectionForm *>(tab);
        if (!tab || !form) {
            delete tab;
            MessageBox(QStringLiteral("Unable to create tabview : %1").arg(typeName), MB_OK);
            return false;
        }
        form->SetSection(section, section->m_nType);
        SendInitialUpdate(tab);
        return true;
    };
    // The advanced tab only where it has something to offer: the kind's
    // custom length, an active holder, or the edition showing it always.
    bool advancedTab = false;
    // Below level 10 neither the holders nor the tab are made here, whatever SHOWADVOPTION says.
    if (levels.key001 >= 10) {
        zolva::sections::EnsureOptionHolders(*section, levels.key001);
        if (const auto *adv = dynamic_cast<const COptionHolderSect *>(section->m_pAdvOptions.get()))
            advancedTab = adv->m_bLengthOption || adv->m_bReady ||
                          GetOptionValue(QStringLiteral("SHOWADVOPTION")) == 1.0;
    }
    if (advancedTab && !addOptionTab(100, 133100))
        return nullptr;
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0 && !addOptionTab(200, 133200))
        return nullptr;
    return host;
}

// Section indexes come first; 1001 and 1002 name the production info and the distribution base
// panes. Any other index, such as the 1000 sent by RemoveSectionAndView, leaves the view null and
// so empties the pane.
qintptr CMainFrame::OnShowSectionView(int index, int hint)
{
    QWidget *view = nullptr;
    if (index >= 0 && index < SectionViewCount())
        view = MakeSectionView(index);
    else if (index == 1001)
        view = m_pProductionInfo ? findChild<QWidget *>(WindowName(kProductionInfo)) : ProductionInfoPane();
    else if (index == 1002)
        view = m_pDistBase;
    m_pSectionPane->SwitchView(view, hint);
    return 1;
}

// The pane is made on first use and kept in m_pDistBase, so later calls only switch to it. If it
// cannot be made, the pointer stays null and the next command tries again.
void CMainFrame::OnViewDistBase()
{
    if (!m_pDistBase) {
        const section_forms::PaneFactory *create = section_forms::Pane(1002);
        QWidget *view = create ? (*create)(m_pSectionPane->Client(), m_pDoc) : nullptr;
        if (!view) {
            MessageBox(QStringLiteral("Unable to create distbaseview"), MB_OK);
            return;
        }
        view->setObjectName(WindowName(kFirstDistBaseView + SectionViewCount()));
        view->setWindowTitle(QStringLiteral("DistBase"));
        view->hide();
        m_pDistBase = view;
        SendInitialUpdate(view);
    }
    OnShowSectionView(1002, 1002);
}

// Looks the slot up by the section's address, so it still finds the right form after inserts or
// moves have changed the indexes. Returns false if the section has no slot.
bool CMainFrame::ShowSectionForm(const CBaseSect *section)
{
    if (!section)
        return false;
    const auto at = std::find_if(m_sectionSlots.begin(), m_sectionSlots.end(),
                                 [section](const SectionSlot &slot) { return slot.section == section; });
    if (at == m_sectionSlots.end())
        return false;
    const int index = int(at - m_sectionSlots.begin());
    OnShowSectionView(index, index);
    return true;
}

// Production info takes over the section pane's room. A palette 300 wide grows to 380 for index
// 1001 and returns to 300 for another index. Mode 1 leaves the width alone, and shrinking stops at
// 100: a width of 150 gives 100, not 70.
qintptr CMainFrame::ShowPaletteBarView(int index, int mode)
{
    QWidget *view = nullptr;
    if (index >= 0 && index < SectionViewCount())
        view = MakeSectionView(index);
    else if (index == 1001)
        view = m_pProductionInfo ? findChild<QWidget *>(WindowName(kProductionInfo)) : ProductionInfoPane();
    const int width = m_pPalettePane->width();
    if (index == 1001) {
        m_pSectionPane->hide();
        resizeDocks({m_pPalettePane}, {width + 80}, Qt::Horizontal);
    } else {
        m_pSectionPane->show();
        resizeDocks({m_pPalettePane}, {mode == 1 ? width : std::max(100, width - 80)}, Qt::Horizontal);
    }
    m_pPalettePane->SwitchView(view, index);
    return 1;
}

qintptr CMainFrame::CloseSectionViews()
{
    // The pane lets go of its current form before the loop deletes it.
    m_pSectionPane->SwitchView(nullptr, 0);
    COffer *offer = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    // The slots go first: a hint sent while a form closes makes none of
    // the forms not made yet.
    const std::vector<SectionSlot> closing = std::exchange(m_sectionSlots, {});
    for (const SectionSlot &slot : closing) {
        CTabFormView *view = slot.view;
        // The document drops the view before it is deleted, so no later hint goes to a destroyed
        // form. A slot whose form was never made holds null, which the casts and the delete
        // accept.
        if (m_pDoc)
            if (auto *docView = dynamic_cast<IDocView *>(view))
                m_pDoc->RemoveView(docView);
        // A section that stays (the views closed before a reload) keeps no
        // pointer to its closed form.
        if (auto *hostView = dynamic_cast<ISectionHostView *>(view); hostView && offer)
            for (int i = 0; i < offer->GetSectionCount(); ++i)
                if (CBaseSect *s = offer->GetSection(i); s && s->m_pHostView == hostView)
                    s->m_pHostView = nullptr;
        delete view;
    }
    return 1;
}

// Closes the forms and makes them again around the same sections, then returns to the form and tab
// the user had open. Prices and the modified mark end as they were, because the unit itself has
// not changed.
void CMainFrame::RebuildSectionViews()
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    int shown = -1, shownTab = 0;
    const CBaseSect *shownSection = nullptr;
    for (int i = 0; i < SectionViewCount(); ++i)
        if (const SectionSlot &slot = m_sectionSlots[std::size_t(i)]; slot.view && slot.view == m_pSectionPane->CurrentView()) {
            shown = i;
            shownTab = slot.view->currentIndex();
            shownSection = slot.section;
        }
    // The mark is read before the grids are applied and written back at the end, so a rebuild does
    // not turn an unmodified document into a modified one.
    const bool modified = m_pDoc->IsModified();
    // What the forms hold goes into the sections before they close.
    m_pDoc->UpdateAllViews(nullptr, HINT_APPLY_GRIDS);
    // The forms made again list what their sections hold as the load's do
    // (a heat recovery its exchangers): the unit, and so its price, stays.
    const COffer::PriceFigures prices = offer.GetPriceFigures();
    CloseSectionViews();
    const bool ready = AppState().m_bViewsReady;
    AppState().m_bViewsReady = false;
    offer.m_bRebuilding = 1;
    // The forms made again fill their lists as new forms do; what they
    // would void in their sections is the unit as it stands.
    offer.m_bCreatingViews = 1;
    // With this flag CreateSectionView stops once the form is made and leaves controls and prices
    // alone.
    m_bRemakingViews = true;
    // The levels are read once for the whole pass, and BuildSectionView uses this copy until it is
    // reset.
    m_viewsLevels = ReadUserLevels();
    // Position -1 appends, so the slots come out in strip order.
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (CBaseSect *section = offer.GetSection(i); section && section->m_nType != SECT_MODULE_ACCESSORIES)
            CreateSectionView(section->m_nType, section, -1);
    m_viewsLevels.reset();
    m_bRemakingViews = false;
    offer.m_bCreatingViews = 0;
    offer.m_bRebuilding = 0;
    // The new forms read their sections as a load's forms do: nothing is
    // recalculated on the user's behalf.
    offer.m_bLoading = 1;
    offer.m_bCreatingViews = 1;
    CHintObj hint(1);
    m_pDoc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD, &hint);
    offer.m_bCreatingViews = 0;
    offer.m_bLoading = 0;
    offer.RestorePriceFigures(prices);
    AppState().m_bViewsReady = ready;
    m_pDoc->SetModifiedFlag(modified);
    if (shown >= 0 && shown < SectionViewCount()) {
        OnShowSectionView(shown, 0);
        // The form made again shows the tab the user was on (a box's second
        // damper, a recovery's dampers), not its first.
        if (const SectionSlot &slot = m_sectionSlots[std::size_t(shown)];
            slot.view && slot.section == shownSection && shownTab > 0 && shownTab < slot.view->count())
            slot.view->setCurrentIndex(shownTab);
    }
}

// Scope 2 updates only the status bar, and scope 1 recalculates without reloading the forms. Mode
// 1 skips the recalculation. The callback runs only when a reload follows, after the sections are
// calculated and before the forms read them.
void CMainFrame::RefreshViews(int mode, int scope, const std::function<void()> &beforeReload)
{
    if (scope == 2) {
        UpdateStatusBar(true);
        return;
    }
    if (!m_bAutoRefresh || !m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    // What the user typed goes into the sections first; otherwise the recalculation would use the
    // old values and the reload would overwrite the entries.
    m_pDoc->UpdateAllViews(nullptr, HINT_APPLY_GRIDS);
    if (mode != 1) {
        offer.UpdateSectionLayout(false);
        offer.RecalculateAllSections();
    }
    if (offer.IDMacchina != -1 && m_bViewsHints && scope != 1) {
        if (beforeReload)
            beforeReload();
        CHintObj hint(1);
        m_pDoc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD, &hint);
    }
    offer.CalcUnitHeight();
    UpdateStatusBar(true);
}

// ---- deleting and moving sections ---------------------------------------------------

void CMainFrame::RemoveSectionAndView(int index)
{
    COffer &offer = *m_pDoc->GetOffer();
    // Index 1000 matches no view, so the pane is emptied before the form it may be showing is
    // deleted.
    OnShowSectionView(1000, 1000);
    // The view goes first: its form still reads its section while it closes.
    if (index >= 0 && index < SectionViewCount()) {
        CTabFormView *view = m_sectionSlots[std::size_t(index)].view;
        if (auto *docView = dynamic_cast<IDocView *>(view))
            m_pDoc->RemoveView(docView);
        // The slot is erased before the view is deleted, so nothing that runs during the delete
        // can reach the dying form through the slots.
        m_sectionSlots.erase(m_sectionSlots.begin() + index);
        delete view;
    }
    if (CBaseSect *section = offer.GetSection(index))
        section->m_pHostView = nullptr;
    offer.RemoveSectionAt(index);
}

// Deletes a section and, for a fan, the plenum behind it. Returns 0 when there is no document or
// the index is out of range, otherwise 1.
qintptr CMainFrame::OnDeleteSection(int index)
{
    if (!m_pDoc)
        return 0;
    COffer &offer = *m_pDoc->GetOffer();
    if (index < 0 || index >= offer.GetSectionCount())
        return 0;
    // The type is read now because the section is gone after the next call.
    const int type = offer.GetSection(index)->m_nType;
    RemoveSectionAndView(index);
    if (type == SECT_FAN) {
        // After the removal the follower sits at the fan's old index. With the fan at 2 and its
        // plenum at 3, the plenum is now at 2; with a junction between them the junction is at 2
        // and the plenum at 3.
        int plenum = index;
        if (CBaseSect *at = offer.GetSection(index); at && at->m_nType == SECT_JOINT)
            plenum = index + 1;
        if (CBaseSect *p = offer.GetSection(plenum); p && p->m_nType == SECT_PLENUM_2) {
            RemoveSectionAndView(plenum);
            if (SectionViewCount() == 0) {
                m_pSchematic->OnResetSchematic();
                CloseSectionViews();
                m_pSchematic->viewport()->update();
            }
            // The model is then told the index of the last section taken out, the plenum's and not
            // the fan's.
            index = plenum;
        }
    }
    offer.OnSectionRemoved(index, true);
    offer.RebuildJointInspectionInfo();
    offer.ResetPrices();
    return 1;
}

// The target place must already be empty: SetSectionAt hands back what it held, and that result is
// dropped here, which would destroy a section still standing there. The slot is only copied, so
// MoveSection has to overwrite the last source slot itself.
void CMainFrame::MoveSlot(int from, int to)
{
    COffer &offer = *m_pDoc->GetOffer();
    offer.SetSectionAt(to, offer.SetSectionAt(from, nullptr));
    if (from < SectionViewCount() && to < SectionViewCount())
        m_sectionSlots[std::size_t(to)] = m_sectionSlots[std::size_t(from)];
}

// Moves a section and its slot, keeps a fan and its plenum together, then lays the unit out again.
// An old index below 50000 gets the full treatment; 50004 moves section 4 but skips the re-layout
// and its hint. Indexes out of range, or equal ones, change nothing.
qintptr CMainFrame::MoveSection(int newIndex, int oldCode)
{
    if (!m_pDoc)
        return 1;
    COffer &offer = *m_pDoc->GetOffer();
    const bool topLevel = oldCode < 50000;
    const int old = topLevel ? oldCode : oldCode - 50000;
    const int count = offer.GetSectionCount();
    if (old < 0 || old >= count || newIndex < 0 || newIndex >= count || old == newIndex)
        return 1;
    // 1.
    CBaseSect *moved = offer.GetSection(old);
    const int movedType = moved->m_nType;
    int target = newIndex;
    // Only a junction may stand between a fan and its plenum, so other sections go one place
    // further. Moving 4 to 3 when 3 is a plenum gives target 4, the section's own place, and no
    // shift takes place.
    if (CBaseSect *at = offer.GetSection(target); at && at->m_nType == SECT_PLENUM_2 && movedType != SECT_JOINT)
        target = std::min(target + 1, count - 1);
    CBaseSect *atTarget = offer.GetSection(target);
    // Read before the shift, because afterwards the target holds the moved section.
    const bool fanAtTarget = atTarget && atTarget != moved && atTarget->m_nType == SECT_FAN;
    // 2.
    int &s = offer.PosRipresa;
    // Keeps the index on the same section while the strip shifts; -1 is left alone. With it at 3,
    // a move from 1 to 5 gives 2, from 5 to 1 gives 4, from 3 to 5 gives 5, and from 5 to 3 gives
    // 4.
    if (s != -1 && target != old) {
        if (old < s && target > s)
            --s;
        else if (old > s && target < s)
            ++s;
        else if (s == old)
            s = target;
        else if (s == target)
            s = target < old ? target + 1 : target - 1;
    }
    // 3.
    if (target != old) {
        offer.MarkChanged();
        // Taking the section out leaves a gap that travels to the target. Moving 4 to 1 shifts 3
        // to 4, 2 to 3 and 1 to 2, and the section then fills place 1. The other order would
        // overwrite sections not yet shifted.
        std::unique_ptr<CBaseSect> section = offer.SetSectionAt(old, nullptr);
        const SectionSlot slot = old < SectionViewCount() ? m_sectionSlots[std::size_t(old)] : SectionSlot{};
        if (target < old)
            for (int i = old; i > target; --i)
                MoveSlot(i - 1, i);
        else
            for (int i = old; i < target; ++i)
                MoveSlot(i + 1, i);
        offer.SetSectionAt(target, std::move(section));
        if (target < SectionViewCount())
            m_sectionSlots[std::size_t(target)] = slot;
    }
    // 4. A fan takes the section that followed it along.
    if (movedType == SECT_FAN && target != old) {
        // Moving a fan forward leaves its follower where it was. For a fan going from 4 to 1 the
        // plenum is still at 5, or up to two places later behind junctions, and goes to 2.
        if (target < old) {
            int follower = old + 1, joints = 0;
            while (follower < offer.GetSectionCount() && offer.GetSection(follower)->m_nType == SECT_JOINT &&
                   joints < 2) {
                ++follower;
                ++joints;
            }
            if (follower < offer.GetSectionCount())
                MoveSection(target + 1, follower);
        } else {
            // Moving a fan back slides its follower into the old place. For a fan going from 1 to
            // 4 the plenum is then at 1; sending it to 4 pushes the fan to 3, so the pair is
            // together again.
            int follower = old;
            if (CBaseSect *at = offer.GetSection(old); at && at->m_nType == SECT_JOINT)
                follower = old + 1;
            if (follower < offer.GetSectionCount() && follower != target)
                MoveSection(target, follower);
        }
    } else if (fanAtTarget) {
        // 5. Behind the fan's plenum.
        if (IsPlenumType(movedType) && movedType == SECT_PLENUM_2)
            return 1;
        // Moving 1 to 3, with a fan at 3 and its plenum at 4, leaves the fan at 2 and the section
        // at 3, between the two. Pulling 4 to 3 puts the plenum back behind the fan and the
        // section at 4.
        if (target > old && target + 1 < offer.GetSectionCount())
            MoveSection(target, target + 1);
    }
    // 6.
    if (topLevel) {
        // While this flag is up, a re-layout queued by RequestRelayout gives way to the one run
        // here.
        offer.m_bLayoutChange = 1;
        offer.RebuildJointInspectionInfo();
        RecalcUnit(false);
        m_pDoc->UpdateAllViews(nullptr, HINT_SECTIONS_MOVED);
        offer.m_bLayoutChange = 0;
    }
    // 7.
    if (moved->IsUpperLevel()) {
        // The split index here already includes this move's shift. When the section's old index
        // lay on the other side of it, or on it, both hints are sent, otherwise just one.
        if (moved->GetPosition() > s) {
            m_pDoc->UpdateAllViews(nullptr, 21);
            if (old <= s)
                m_pDoc->UpdateAllViews(nullptr, 20);
        } else {
            m_pDoc->UpdateAllViews(nullptr, 20);
            if (old >= s)
                m_pDoc->UpdateAllViews(nullptr, 21);
        }
    }
    // 8.
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0)
        zolva::sections::UpdateControls(offer, true, false);
    return 1;
}

// Puts the next plenum in the strip directly behind each fan. A fan at 1 with its plenum at 4
// gives MoveSection(2, 50004), where the added 50000 skips the re-layout for each move. Places up
// to the fan do not shift, so the outer loop can go on from there.
void CMainFrame::OnAlignFanPlenums()
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (offer.GetSection(i)->m_nType != SECT_FAN)
            continue;
        for (int j = i + 1; j < offer.GetSectionCount(); ++j)
            if (offer.GetSection(j)->m_nType == SECT_PLENUM_2) {
                if (j != i + 1)
                    MoveSection(i + 1, j + 50000);
                break;
            }
    }
}
