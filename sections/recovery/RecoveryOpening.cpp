/*
 * Replays a heat recovery's stored choice through the plate or rotary selection and applies the
 * option and damper rules that go with opening its window. Both entry points find the section's
 * kind by dynamic_cast, so a section of neither kind passes through untouched. The plate runs its
 * selection when the views are reloaded, the rotary when the unit is read. During an opening a
 * small view object answers the selection's callbacks, and a scope object gathers its redraw
 * requests into a single refresh. The section itself carries supplier, kind, fin pitch and damper
 * options from step to step.
 */
#include "sections/recovery/RecoveryOpening.h"

#include "db/TextLookup.h"
#include "model/OptionRows.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/AppState.h"
#include "platform/Notifier.h"
#include "sections/controls/ControlsOptionSet.h"
#include "suppliers/LibraryTables.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/RotarySelection.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/common/SupplierLibraries.h"

using namespace zolva::platform;

// A position in this list is what m_nPassoAlette holds, so inserting or reordering ids changes the
// meaning of positions already stored. Tervalo and Klingenburg share their first four ids:
// position 2 is 14543 for both.
std::vector<int> FinPitchTexts(int supplier)
{
    switch (supplier) {
    case RECOVERY_TERVALO: return {14541, 14542, 14543, 14544, 14546};
    case RECOVERY_HOVAL: return {135960, 135961, 135962, 135963, 135964, 135965, 135966};
    case RECOVERY_KLINGENBURG: return {14541, 14542, 14543, 14544};
    default: return {};
    }
}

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
        // The pitch position is handed over before the wheel is selected, and the result index
        // goes back to the section only afterwards.
        selection.m_nFinPitchPosition = rotary->m_nPassoAlette;
        selection.SelectRotaryRecovery();
        rotary->m_nResultIndex = selection.SelectedResult();
    }
}

void RefreshUnitFigures(CRecuperatoreSect *section)
{
    COffer *u = section ? section->m_pOffer : nullptr;
    // A null section ends here too, because it gives a null unit; the lines below can therefore
    // use the section unchecked.
    if (!u || u->IDMacchina <= 0 || u->IsBatchUpdate() || u->IsViewRebuild() || u->GetSectionCount() == 0)
        return;
    // The section's length needs its dampers sized for the new choice.
    section->IsAvailable(true);
    u->CalcUnitLength();
    u->CalcUnitWeight(true, true);
    // Sent after the sums, so that a handler reading the unit finds the new length and weight.
    SendMessage(Window::MainFrame, UM_UPDATE_STATUS, 0, 0);
}

// Options are read from the damper just before each decision and written through `set` alone.
// REGOLAZIONE is not tested here; the openings in this file test it before they call.
void ApplyDamperControlsRules(CRecuperatoreSect &r, const std::function<void(int d, int accessory, int value)> &set)
{
    const auto value = [&r](int d, int a) { return r.Damper(d).GetAccessoryValue(a); };
    // Dampers 0 and 2 are the end pair. One with 172 at 498 and 157 at another value than 406 ends
    // with 499 and 406, while one with 227 at 743 is left as it is.
    for (int d : {0, 2}) {
        if (value(d, 227) == 743)
            continue;
        if (value(d, 172) == 498)
            set(d, 172, 499);
        if (value(d, 157) != 406)
            set(d, 157, 406);
    }
    // The middle damper follows rules of its own, and only while 121 is 315: 507 in 120 becomes
    // 313, another value there is kept, and 158 is brought to 408.
    if (value(1, 121) == 315) {
        if (value(1, 120) == 507)
            set(1, 120, 313);
        if (value(1, 158) != 408)
            set(1, 158, 408);
    }
    if (COffer *u = r.m_pOffer)
        zolva::sections::UpdateControls(*u, false, 0);
    SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 2, 2);
}

namespace {

// The unit's figures and strip after an opening's selection: asked at each
// of its steps, worked out once when it is done, from what it left.
class StripRedrawnOnce {
public:
    explicit StripRedrawnOnce(CRecuperatoreSect &s) : m_s(s) {}
    // The work is done when the scope ends, so this object has to be declared before the view and
    // the selection that use it. Three calls of Ask still give one refresh, and none gives no
    // refresh.
    ~StripRedrawnOnce()
    {
        if (!m_asked)
            return;
        RefreshUnitFigures(&m_s);
        SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0);
    }
    // A copy would refresh the unit a second time from its own destructor.
    StripRedrawnOnce(const StripRedrawnOnce &) = delete;
    StripRedrawnOnce &operator=(const StripRedrawnOnce &) = delete;
    void Ask() { m_asked = true; }

private:
    CRecuperatoreSect &m_s;
    bool m_asked = false;
};

void ApplyControlsRulesWithoutForm(CRecuperatoreSect &r)
{
    ApplyDamperControlsRules(r, [&r](int d, int a, int v) { option_rows::Set(r.Damper(d), a, v); });
}

// The forms' taking of their controls into the section, without them: the
// option rows of the section and its dampers applied, the supplier and
// kind the lists can show.
void ApplyAllOptionRows(CRecuperatoreSect &r)
{
    option_rows::ApplyAll(r);
    for (int d = 0; d < 3; ++d)
        option_rows::ApplyAll(r.Damper(d));
}

class PlateOpeningView : public IPlateSelectionView {
public:
    PlateOpeningView(CRecupStaticoSect &s, StripRedrawnOnce &strip) : m_s(s), m_strip(strip) {}
    void TakeValues() override
    {
        ApplyAllOptionRows(m_s);
        // The same three suppliers are tested in OpenPlate for `listed`; a new one has to be added
        // in both places.
        if (m_s.m_nMarca != PLATE_TERVALO && m_s.m_nMarca != PLATE_ERI && m_s.m_nMarca != PLATE_HOVAL)
            m_s.m_nMarca = PLATE_NONE;
    }
    void RedrawUnitStrip() override { m_strip.Ask(); }

private:
    CRecupStaticoSect &m_s;
    StripRedrawnOnce &m_strip;
};

void OpenPlate(CRecupStaticoSect &s, RecoveryWindowStep step)
{
    COffer *u = s.m_pOffer;
    const bool controls = u && u->REGOLAZIONE != 0;
    switch (step) {
    case RecoveryWindowStep::UnitRead:
        if (u && u->Verticale && u->IsExecutionType3(false))
            for (int d : {0, 2})
                option_rows::Set(s.Damper(d), 226, 681);
        if (controls)
            ApplyControlsRulesWithoutForm(s);
        break;
    case RecoveryWindowStep::GridsApplied: break;
    case RecoveryWindowStep::ViewsReloaded: {
        s.SetStatusMessage(u && u->IsSelectionLocked() ? 134922 : 0);
        // The supplier's option rows, as stored: the rows it enables take
        // their catalogue default.
        if (s.m_nMarca == PLATE_HOVAL) {
            // Enabled ahead of the selection, so that the rows are ready when TakeValues applies
            // the section's options.
            option_rows::Enable(s, 315);
            option_rows::Enable(s, 316);
        } else if (s.m_nMarca == PLATE_TERVALO) {
            option_rows::Enable(s, 317);
        }
        {
            // The inner braces end the strip's life before the damper rules below, so the refresh
            // works on what the selection left.
            StripRedrawnOnce strip(s);
            PlateOpeningView view(s, strip);
            CPlateSelection selection(s, zolva::suppliers::sirelib(), &view);
            const bool listed = s.m_nMarca == PLATE_TERVALO || s.m_nMarca == PLATE_ERI || s.m_nMarca == PLATE_HOVAL;
            selection.m_nSupplier = listed ? s.m_nMarca : PLATE_NONE;
            // Kinds 1 to 5 pass unchanged; 0 or 6, for example, is handed over as -1, while the
            // section keeps its stored value.
            selection.m_nKind = s.m_nTipoRend >= 1 && s.m_nTipoRend <= 5 ? s.m_nTipoRend : -1;
            selection.m_bReselect = true;
            selection.RestoreStoredChoice();
        }
        // Repeated after UnitRead because TakeValues applies the dampers' option rows again.
        if (controls)
            ApplyControlsRulesWithoutForm(s);
        break;
    }
    }
}

bool ListedWheelMaker(int supplier)
{
    // Has to name the same makers as FinPitchTexts: one listed here without texts there would end
    // with fin pitch position -1.
    return supplier == RECOVERY_TERVALO || supplier == RECOVERY_HOVAL || supplier == RECOVERY_KLINGENBURG;
}

class RotaryOpeningView : public IRotarySelectionView {
public:
    RotaryOpeningView(CRecupRotativoSect &s, StripRedrawnOnce &strip) : m_s(s), m_strip(strip) {}
    void TakeValues() override { ApplyAllOptionRows(m_s); }
    void RedrawUnitStrip() override { m_strip.Ask(); }

private:
    CRecupRotativoSect &m_s;
    StripRedrawnOnce &m_strip;
};

void ApplyRotaryKind(CRecupRotativoSect &s)
{
    // This comes before the test for kind 5, so a Klingenburg wheel stored with kind 5 becomes
    // kind 1 and keeps its m_dMinRend.
    if (s.m_nMarca == RECOVERY_KLINGENBURG)
        s.m_nTipoRend = 1;
    if (s.m_nTipoRend == 5 && s.m_dMinRend != 73)
        s.m_dMinRend = 73;
}

void TervaloDriveRow(CRecupRotativoSect &s)
{
    if (s.m_nMarca != RECOVERY_TERVALO)
        return;
    option_rows::Set(s, 333, 1062);
    option_rows::Enable(s, 333);
}

// The supplier's rules as a form made before the rows were read applies
// them: its fin pitch list was the first maker's, the pitch shown there is
// looked for in the supplier's own, and the wheel is selected again.
void RotarySupplierRules(CRecupRotativoSect &s)
{
    COffer *u = s.m_pOffer;
    const bool batch = u && u->IsBatchUpdate();
    const std::vector<int> first = FinPitchTexts(RECOVERY_TERVALO);
    // Keeps the later index into `first` within its five entries: a stored 3 stays 3, a stored 6
    // or -1 becomes 1.
    const int firstPosition = s.m_nPassoAlette >= 0 && s.m_nPassoAlette < int(first.size()) ? s.m_nPassoAlette : 1;
    // In a batch update the option rows are not applied and no wheel is selected, but the
    // supplier's own rows, fin pitch and kind are still settled.
    if (!batch) {
        ApplyAllOptionRows(s);
        s.m_nPassoAlette = std::int16_t(firstPosition);
    }
    const int supplier = ListedWheelMaker(s.m_nMarca) ? s.m_nMarca : 0;
    if (supplier == RECOVERY_TERVALO) {
        TervaloDriveRow(s);
    } else if (supplier == RECOVERY_HOVAL && s.GetAccessoryValue(196) == 974) {
        option_rows::Set(s, 196, 568);
    }
    const std::vector<int> own = FinPitchTexts(supplier);
    int position = -1;
    if (!own.empty()) {
        // Found by its text, as the list finds it: makers share some.
        const QString shown = LookupText(first[std::size_t(firstPosition)]);
        // The first match wins. A Klingenburg wheel at position 2 looks for the text of 14543 and
        // finds it at 2 again, unless an earlier entry reads the same.
        for (std::size_t i = 0; i < own.size() && position < 0; ++i)
            if (LookupText(own[i]) == shown)
                position = int(i);
        if (position < 0)
            position = supplier == RECOVERY_HOVAL ? 0 : 1;
    }
    // For a maker without a list this stores -1.
    s.m_nPassoAlette = std::int16_t(position);
    ApplyRotaryKind(s);
    if (batch)
        return;
    StripRedrawnOnce strip(s);
    RotaryOpeningView view(s, strip);
    CRotarySelection selection(s, zolva::suppliers::sirelib(), &view);
    selection.m_nFinPitchPosition = s.m_nPassoAlette;
    selection.SelectRotaryRecovery();
    s.m_nResultIndex = selection.SelectedResult();
}

void OpenRotary(CRecupRotativoSect &s, RecoveryWindowStep step)
{
    COffer *u = s.m_pOffer;
    const bool controls = u && u->REGOLAZIONE != 0;
    switch (step) {
    case RecoveryWindowStep::UnitRead:
        RotarySupplierRules(s);
        if (u && (u->Verticale || u->m_bUpperLevelPresent))
            for (int d : {0, 2})
                option_rows::Set(s.Damper(d), 226, 681);
        // Kind and drive row are set once more because the selection just made can apply all
        // option rows through its view.
        ApplyRotaryKind(s);
        TervaloDriveRow(s);
        if (controls)
            ApplyControlsRulesWithoutForm(s);
        break;
    // Only the section's own rows are applied at this step, not those of its dampers.
    case RecoveryWindowStep::GridsApplied: option_rows::ApplyAll(s); break;
    case RecoveryWindowStep::ViewsReloaded:
        s.SetStatusMessage(u && u->IsSelectionLocked() ? 134922 : 0);
        ApplyRotaryKind(s);
        if (controls)
            ApplyControlsRulesWithoutForm(s);
        break;
    }
}

} // namespace

void ApplyWindowOpening(CRecuperatoreSect &recovery, RecoveryWindowStep step)
{
    if (auto *plate = dynamic_cast<CRecupStaticoSect *>(&recovery))
        OpenPlate(*plate, step);
    else if (auto *rotary = dynamic_cast<CRecupRotativoSect *>(&recovery))
        OpenRotary(*rotary, step);
}
