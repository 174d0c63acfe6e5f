// The fan form's rules: which accessories, combos and controls a supplier,
// a fan type, a fan wall and the unit's construction options leave to the
// user, and the update hints that re-run the selection. They work through
// the form interface, so a headless form (tests) records what they do.

#include "sections/fans/VentilSelection.h"

#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "platform/UserLevels.h"
#include "sections/controls/ControlsOptionSet.h"

#include <QString>

using namespace fan_option;

using namespace zolva::platform;

namespace {

void RedrawSchematic(quintptr w = 0) { SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, w, 0); }

unsigned UserLevel() { return ReadUserLevels().key001; }

// Wider than FanWallState: here the supplier alone decides, whatever motor kind is chosen.
bool IsEcSupplier(int s) { return s == FAN_ZIEHL_ABEGG || s == FAN_EBM_PAPST; }

} // namespace

// Needs both the unit's own setting and a positive program option. Without a unit the answer is
// false, so callers may use it before one is attached.
bool CVentilSelection::ControlsOn() const
{
    const COffer *unit = m_pVent->GetOffer();
    return unit && unit->REGOLAZIONE != 0 && GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0;
}

bool CVentilSelection::UnitLoading() const
{
    const COffer *unit = m_pVent->GetOffer();
    return unit && unit->m_bLoading;
}

// Reads the form's combos and not the section's members. A rule that changes the supplier or motor
// kind must therefore write the combo before it asks, and the answer changes as soon as the combo
// does.
bool CVentilSelection::FanWallState()
{
    const int s = m_pForm->SupplierChoice();
    return (s == FAN_ZIEHL_ABEGG && m_pForm->ZaMotorKind() == 2) || s == FAN_EBM_PAPST;
}

// The argument is a set of step bits, and the chosen steps run in the order E1 to E6 however they
// are combined. Callers that must show control 1018 before the fan wall step call twice, with E6
// on its own the second time.
void CVentilSelection::ConfigureEcPlugFan(unsigned steps)
{
    IVentilForm &f = *m_pForm;
    CVentMandata &v = *m_pVent;
    const COffer *unit = v.GetOffer();
    if (steps & E1) {
        f.SetAccessory(kFanType, kPlugFan);
        f.SetAccessory(kMotorKind, 517);
    }
    // Turns off the same six accessories that E6 turns on again with fixed values for a fan wall.
    // E2 must come before E6, or a wall would lose them.
    if (steps & E2)
        for (int a : {53, 254, 291, 174, 290, 252})
            f.DisableAccessory(a);
    if ((steps & E3) && unit) {
        if (unit->HYGIENE)
            f.EnableAccessory(254, 783);
        // The remembered hygiene flag limits this to the first run after the flag changed, so a
        // value the user picks later is not overwritten on each call.
        if (unit->COMFORT && unit->HYGIENE != m_nLastHygiene)
            f.SetAccessory(254, 781);
        m_nLastHygiene = unit->HYGIENE;
    }
    if (steps & E4) {
        f.RefillPoles(true);
        f.EnableControl(1016, false);
    }
    if (steps & E5)
        f.EnableAccessory(289, 907);
    if (steps & E6) {
        // In a fan wall the pole control disappears and the accessories get the values that fit
        // the built-in drive. Options 305 and 306 remain for a single fan and go as soon as the
        // wall has two.
        if (FanWallState()) {
            f.ShowControl(1016, false);
            for (const auto &[a, val] : {std::pair{291, 911}, {174, 520}, {254, 781}, {290, 909}, {252, 749}, {53, 152}})
                f.EnableAccessory(a, val);
            f.ShowControl(1134, true);
            f.ShowControl(1026, true);
            if (f.FanWallCount() > 1) {
                f.DisableAccessory(305);
                f.DisableAccessory(306);
            } else {
                f.EnableAccessory(305, 969);
                f.EnableAccessory(306, 971);
            }
        } else {
            f.ShowControl(1134, false);
            f.ShowControl(1026, false);
            // The section's count and the combo are reset together; otherwise an old wall count
            // would live on behind a hidden control.
            v.m_nWallFans = 1;
            f.SelectCombo(1026, 1);
            f.EnableAccessory(305, 969);
            f.EnableAccessory(306, 971);
        }
    }
}

// Turns outlet 149 into a return fan or a line end by position. With PosRipresa 4, a fan at
// position 4 becomes a return fan and its outlet 148, while one at 5 is marked as line end.
// Without a unit the fan counts as not return. Any other outlet clears the line end and leaves the
// return flag as it was.
void CVentilSelection::ApplyAirLineRule()
{
    CVentMandata &v = *m_pVent;
    const COffer *unit = v.GetOffer();
    if (m_pForm->Accessory(kOutlet) == 149) {
        v.m_bReturnFan = unit && v.GetPosition() <= unit->PosRipresa ? 1 : 0;
        if (v.m_bReturnFan) {
            v.m_bLineEnd = 0;
            m_pForm->SetAccessory(kOutlet, 148);
        } else {
            v.m_bLineEnd = 1;
        }
    } else {
        v.m_bLineEnd = 0;
    }
}

void CVentilSelection::OnUnitLoaded()
{
    m_pForm->RefreshFromData(false);
    // Set before the rows are applied and still set on return; OnUnitRecalculated clears it.
    // Meanwhile a supplier change keeps the stored list position, and a motor change leaves the
    // inverter alone.
    m_bLoading = true;
    m_pForm->ApplyAllRows();
    ApplyLoadedRules();
}

void CVentilSelection::ApplyLoadedRules()
{
    IVentilForm &f = *m_pForm;
    CVentMandata &v = *m_pVent;
    const COffer *unit = v.GetOffer();
    // This option fixes the construction: not inverted, plug fan, one of the two EC suppliers. An
    // EC supplier already stored is kept; another is replaced in the section and in the combo
    // alike.
    if (unit && unit->OPZIONEGRANDEZZA) {
        v.m_bInverted = 0;
        f.SetCheck(1244, false);
        f.SetAccessory(kFanType, kPlugFan);
        if (!IsEcSupplier(v.m_nSupplier)) {
            v.m_nSupplier = FAN_ZIEHL_ABEGG;
            f.SelectCombo(1025, FAN_ZIEHL_ABEGG);
        }
    }
    f.ShowControl(1016, true);
    f.ShowControl(1018, false);
    if (FanType() == kPlugFan) {
        // The wall step is held back until the supplier's motor control has been shown or hidden;
        // E1 to E5 do not depend on that control.
        ConfigureEcPlugFan(E1 | E2 | E3 | E4 | E5);
        f.ShowControl(1018, f.SupplierChoice() == FAN_ZIEHL_ABEGG);
        ConfigureEcPlugFan(E6);
    }
    // Users below level 10 may not keep the expert values, even when they come from a stored unit:
    // power panels 748 and 896 fall back to 749, motor kind 172 to 154.
    const unsigned level = UserLevel();
    const int a252 = f.Accessory(kPowerPanel);
    if ((a252 == 748 || a252 == 896) && level < 10)
        f.SetAccessory(kPowerPanel, 749);
    if (f.Accessory(kMotorKind) == 172 && level < 10)
        f.SetAccessory(kMotorKind, 154);
}

void CVentilSelection::OnUnitRecalculated()
{
    IVentilForm &f = *m_pForm;
    CVentMandata &v = *m_pVent;
    COffer *unit = v.GetOffer();
    if (!unit)
        return;
    // The rules run even while the views are not ready or the unit is loading. The two exits below
    // skip just the selection and the refresh of the form.
    ApplyRecalculatedRules();
    if (!AppState().m_bViewsReady)
        return;
    // A section without accessory values gets them from the form's rows first, since the selection
    // below works with them.
    if (v.m_mapAccessori.isEmpty())
        f.ApplyAllRows();
    if (unit->m_bLoading)
        return;
    f.RefreshFromData(false);
    // The stored pressure belongs to the previous state, so it is cleared in the section and in
    // the field before the new selection runs.
    v.m_nInternalPressure = 0;
    v.UpdatePictureMirror();
    f.SetText(1169, QStringLiteral("0"));
    f.EnableControl(3, true);
    f.EnableControl(1223, true);
    if (FanType() != kPlugFan) {
        f.ShowControl(1134, false);
        f.ShowControl(1026, false);
        v.m_nWallFans = 1;
        f.SelectCombo(1026, 1);
    } else {
        ConfigureEcPlugFan(E2 | E3 | E4 | E5 | E6);
    }
    // The flag is up for this one selection run, so the code behind it can tell a recalculation
    // from a user's action. The loading flag falls after the run, which means the first selection
    // after a load still sees it.
    m_bRecalc = true;
    OnSeleziona();
    m_bRecalc = false;
    m_bLoading = false;
    ApplyAirLineRule();
}

void CVentilSelection::ApplyRecalculatedRules()
{
    IVentilForm &f = *m_pForm;
    CVentMandata &v = *m_pVent;
    COffer *unit = v.GetOffer();
    if (!unit)
        return;
    const bool e3 = unit->IsExecutionType3(false);
    if (unit->OPZIONEGRANDEZZA) {
        v.m_bInverted = 0;
        f.SetCheck(1244, false);
        f.SetAccessory(kFanType, kPlugFan);
        f.ShowControl(1018, true);
        if (!IsEcSupplier(v.m_nSupplier)) {
            v.m_nSupplier = FAN_ZIEHL_ABEGG;
            f.SelectCombo(1025, FAN_ZIEHL_ABEGG);
        }
        // Motor kind 0 is replaced by 2 in the combo, which makes FanWallState true for this
        // supplier. It has to happen before the wall rules below ask.
        if (f.ZaMotorKind() == 0) {
            f.SelectCombo(1018, 2);
            v.m_nSeries = 2;
        }
    }
    f.DisableAccessory(254);
    if (e3 && FanType() == kPlugFan) {
        if (unit->HYGIENE)
            f.EnableAccessory(254, 783);
        if (FanWallState())
            f.EnableAccessory(254, 781);
    }
    if (FanWallState()) {
        f.ShowControl(1134, true);
        f.ShowControl(1026, true);
        // Fan type 2 of the unit allows one fan, so a larger wall is cut back to one in the
        // section and in the combo.
        if (unit->TIPOVENT == 2 && f.FanWallCount() != 1) {
            v.m_nWallFans = 1;
            f.SelectCombo(1026, 1);
            f.RefreshFromData(false);
        }
        f.EnableControl(1026, true);
        if (unit->OPZIONEGRANDEZZA) {
            // Here the machine decides the wall size, so the combo is locked: id 56 gives one fan,
            // 57 two, and higher ids three. Ids below 56 leave the count as it is.
            f.EnableControl(1026, false);
            const int id = unit->IDMacchinaReale;
            if (id >= 56) {
                v.m_nWallFans = std::int16_t(id == 56 ? 1 : id == 57 ? 2 : 3);
                f.SelectCombo(1026, v.m_nWallFans);
            }
            f.RefreshFromData(false);
        }
    }
    if (FanType() == kPlugFan) {
        ConfigureEcPlugFan(E1 | E2 | E5);
        f.ShowControl(1018, f.SupplierChoice() == FAN_ZIEHL_ABEGG);
        ConfigureEcPlugFan(E6);
    }
}

// Runs the selection again after an air change, unless the views are not ready or the unit is
// loading. An airLine of -1 concerns both lines, 0 the supply fan and any other value the return
// fan: a change with airLine 1 is ignored by a fan whose return flag is 0.
void CVentilSelection::OnFanAirChanged(int hint, int airLine)
{
    CVentMandata &v = *m_pVent;
    const COffer *unit = v.GetOffer();
    if (!AppState().m_bViewsReady || !unit || unit->m_bLoading)
        return;
    // A change on the other air line is not this fan's.
    if (hint == HINT_FAN_AIR_CHANGED && airLine != -1 && (airLine != 0) != (v.m_bReturnFan != 0))
        return;
    m_pForm->RefreshFromData(false);
    v.m_nInternalPressure = 0;
    v.UpdatePictureMirror();
    m_bRecalc = true;
    OnSeleziona();
    m_bRecalc = false;
    m_pForm->EnableControl(3, true);
    m_pForm->EnableControl(1223, true);
    // Comes after the selection, as in OnUnitRecalculated, so the outlet and line flags are
    // settled last.
    ApplyAirLineRule();
}

void CVentilSelection::OnUnitOptionsChanged()
{
    const COffer *unit = m_pVent->GetOffer();
    // A change of the unit's options puts a fan wall back to one fan. Units with OPZIONEGRANDEZZA
    // are left out because their count follows the machine id in ApplyRecalculatedRules.
    if (FanWallState() && !(unit && unit->OPZIONEGRANDEZZA)) {
        m_pVent->m_nWallFans = 1;
        m_pForm->SelectCombo(1026, 1);
    }
}

void CVentilSelection::OnEcoDesign()
{
    CVentMandata &v = *m_pVent;
    m_pForm->RefreshFromData(true);
    // For the EC suppliers the tick is taken back at once, and the method leaves without a new
    // selection or a price reset.
    if (IsEcSupplier(v.m_nSupplier)) {
        v.m_bEcoDesign = 0;
        m_pForm->SetCheck(1245, false);
        m_pForm->RefreshFromData(false);
        return;
    }
    RedrawSchematic(1);
    // The selection comes first because the picture and the internal pressure depend on the fan it
    // finds. The prices are dropped at the end, when the new fan is in place.
    OnSeleziona();
    v.UpdatePictureMirror();
    v.ComputeInternalPressure();
    m_pForm->RefreshFromData(false);
    if (COffer *unit = v.GetOffer())
        unit->ResetPrices();
}

void CVentilSelection::OnSupplierChanged()
{
    IVentilForm &f = *m_pForm;
    CVentMandata &v = *m_pVent;
    const COffer *unit = v.GetOffer();
    f.ShowControl(1016, true);
    if (unit && unit->OPZIONEGRANDEZZA) {
        v.m_bInverted = 0;
        f.SetCheck(1244, false);
        f.SetAccessory(kFanType, kPlugFan);
        // Tests the combo and not the section's member, because the combo holds the supplier the
        // user just picked.
        if (!IsEcSupplier(f.SupplierChoice())) {
            v.m_nSupplier = FAN_ZIEHL_ABEGG;
            f.SelectCombo(1025, FAN_ZIEHL_ABEGG);
        }
    }
    // Read after the forced change above, so the rest of the method works with the supplier that
    // really applies.
    const int s = f.SupplierChoice();
    if (FanType() == kPlugFan && s == FAN_NICOTRA_GEBHARDT) {
        f.SetAccessory(51, 146);
        f.RefillPoles(false);
        f.SelectPoleKind(1);
        f.EnableControl(1016, true);
    }
    // The earlier supplier is kept before it is overwritten: both branches and the list reset
    // below compare with it. A negative value means none was recorded yet.
    const int previous = m_nLastSupplier;
    m_nLastSupplier = s;
    if (IsEcSupplier(s)) {
        // The fan type and motor kind are saved only on the way from another supplier to an EC
        // one. Changing between the two EC suppliers would otherwise overwrite them with the plug
        // fan and 517 set below.
        if (previous >= 0 && !IsEcSupplier(previous)) {
            m_nBeltFanType = f.Accessory(51);
            m_nBeltMotorKind = f.Accessory(kMotorKind);
        }
        f.ShowControl(1016, false);
        f.SetAccessory(kFanType, kPlugFan);
        f.SetAccessory(kMotorKind, 517);
        m_nLastHygiene = unit ? unit->HYGIENE : 0;
        f.RefillPoles(true);
        f.SelectPoleKind(0);
        for (const auto &[a, val] :
             {std::pair{289, 907}, {291, 911}, {174, 520}, {254, 781}, {290, 909}, {252, 749}, {53, 152}})
            f.EnableAccessory(a, val);
        f.ShowControl(1134, true);
        f.ShowControl(1026, true);
        // Fan walls are priced as they are: no Ecodesign check here.
        f.SetCheck(1245, false);
        v.m_bEcoDesign = 0;
        // The same limit as in ConfigureEcPlugFan: options 305 and 306 are offered for one fan and
        // withdrawn from two on.
        if (f.FanWallCount() < 2) {
            f.EnableAccessory(305, 969);
            f.EnableAccessory(306, 971);
        } else {
            f.DisableAccessory(305);
            f.DisableAccessory(306);
        }
        f.ShowControl(1018, s == FAN_ZIEHL_ABEGG);
        v.m_nSeries = 2;
        f.SelectCombo(1018, 2);
    } else {
        // The EC drive's options leave with it: the fan type and motor kind
        // the section had before, else the motor kind's default.
        if (previous >= 0 && IsEcSupplier(previous)) {
            // The saved fan type comes back unless it is a plug fan and the new supplier is the
            // one that was moved to 146 above.
            if (m_nBeltFanType > 0 && !(s == FAN_NICOTRA_GEBHARDT && m_nBeltFanType == kPlugFan))
                f.SetAccessory(51, m_nBeltFanType);
            // Motor kind 517 belongs to the EC drive and is not restored; the accessory's default
            // takes its place. A section that had kind 154 before the EC supplier gets 154 again,
            // and one with nothing saved gets the default, if that is positive.
            const int kind = m_nBeltMotorKind > 0 && m_nBeltMotorKind != 517 ? m_nBeltMotorKind
                                                                              : v.GetAccessoryDefaultValue(54);
            if (kind > 0)
                f.SetAccessory(kMotorKind, kind);
        }
        f.ShowControl(1134, false);
        f.ShowControl(1026, false);
        v.m_nWallFans = 1;
        f.SelectCombo(1026, 1);
        // Withdraws the six accessories that the EC branch had switched on, and brings back the
        // two that a wall of several fans had lost.
        for (int a : {53, 254, 174, 291, 290, 252})
            f.DisableAccessory(a);
        f.EnableAccessory(305, 969);
        f.EnableAccessory(306, 971);
        v.m_nSeries = 0;
        f.SelectCombo(1018, 0);
        f.ShowControl(1018, false);
    }
    if (ControlsOn()) {
        f.RefreshFromData(true);
        SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 1, 0);
        SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 2, 0);
    }
    // A place in another maker's list means nothing in this one: the new
    // list starts from its own first choice.
    if (previous != s && !m_bLoading && !UnitLoading())
        v.m_nSelPos = v.m_nResultIndex = -1;
    // The selection follows the position reset, so a new supplier starts from -1. During loading
    // the stored position is kept, and the selection can find the saved fan again.
    RedrawSchematic();
    OnSeleziona();
    f.RefreshFromData(true);
}

void CVentilSelection::OnZaMotorChanged()
{
    IVentilForm &f = *m_pForm;
    CVentMandata &v = *m_pVent;
    const COffer *unit = v.GetOffer();
    if (f.SupplierChoice() == FAN_ZIEHL_ABEGG) {
        f.ShowControl(1016, true);
        if (unit && unit->OPZIONEGRANDEZZA) {
            // The combo must hold 2 before ConfigureEcPlugFan runs, because its steps ask
            // FanWallState, which reads this combo.
            f.SelectCombo(1018, 2);
            v.m_nSeries = 2;
        }
        ConfigureEcPlugFan(E1 | E2 | E3 | E4 | E5 | E6);
        if (ControlsOn() && !UnitLoading() && !m_bLoading) {
            const int want = FanWallState() ? 520 : 522;
            // Worked out before the value is written, so the SFP label is refreshed only when the
            // inverter really changes: a wall wants 520, any other motor of this supplier 522.
            const bool changed = f.Accessory(kInverter) != want;
            if (changed)
                f.SetAccessory(kInverter, want);
            f.RefreshFromData(true);
            SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 1, 0);
            SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 2, 0);
            if (changed)
                UpdateSfpLabel();
        }
    }
    // Redraw and selection run for every supplier; only the steps above are tied to one.
    RedrawSchematic();
    OnSeleziona();
}

void CVentilSelection::OnFanWallChanged()
{
    // Both checks may cut the count back to one, and they write the combo before it is read again
    // below. A choice of three with unit fan type 2 thus ends as one fan with options 305 and 306
    // offered.
    IVentilForm &f = *m_pForm;
    CVentMandata &v = *m_pVent;
    const COffer *unit = v.GetOffer();
    // More than two fans on controls need the switches the controls bring.
    if (ControlsOn() && f.FanWallCount() > 2 && f.Accessory(kIsolator) != 523) {
        v.m_nWallFans = 1;
        f.SelectCombo(1026, 1);
    }
    if (unit && unit->TIPOVENT == 2 && f.FanWallCount() != 1) {
        v.m_nWallFans = 1;
        f.SelectCombo(1026, 1);
    }
    if (f.FanWallCount() == 1) {
        f.EnableAccessory(305, 969);
        f.EnableAccessory(306, 971);
    } else {
        f.DisableAccessory(305);
        f.DisableAccessory(306);
    }
    OnSeleziona();
}

// Entry point for an accessory change, with a the accessory and v its new value. The prices are
// dropped first, even if the rules then take the value back. When RunParamRules returns false, the
// refresh, the redraw and the view update are skipped.
void CVentilSelection::OnParamChanged(int a, int v)
{
    if (COffer *unit = m_pVent->GetOffer())
        unit->ResetPrices();
    if (!RunParamRules(a, v))
        return;
    m_pForm->RefreshFromData(true);
    RedrawSchematic();
    if (m_pVent->m_bUpdateRequest)
        m_pForm->UpdateAllViews(HINT_GRID_VALUE_CHANGED);
}

// Runs the rules in a fixed order, since later ones read what earlier ones wrote to the form. It
// returns false when the air line or the isolator rule has taken the value back. When one of the
// option rules ends the run it returns true, so the form is refreshed, but the repricing and
// control rules are not reached.
bool CVentilSelection::RunParamRules(int a, int v)
{
    IVentilForm &f = *m_pForm;
    CVentMandata &sec = *m_pVent;
    COffer *unit = sec.GetOffer();
    const bool e3 = unit && unit->IsExecutionType3(false);
    const unsigned level = UserLevel();
    const int s = f.SupplierChoice();

    ExpertAndHygieneRules(v, e3, level);
    if (a == kFanType)
        FanTypeRules(v, s);
    MotorAndPowerBoxRules(a, v, s);
    if (a == kOutlet && AirLineRules())
        return false;
    if (SwitchAndInverterRules(a, v))
        return false;
    FanWallRules(a, v, s);
    if (LastOptionRules(a, v, s))
        return true;
    // Read at this point because the fan type and wall rules may have run the selection again and
    // changed the fan.
    const int size = sec.m_fan.fanSize;
    if (SizeOptionRules(a, v, s, size, e3))
        return true;
    RepriceAndControlRules(a, v);
    return true;
}

// 1-4: expert values, execution type 3, hygiene.
void CVentilSelection::ExpertAndHygieneRules(int v, bool e3, unsigned level)
{
    IVentilForm &f = *m_pForm;
    // Looks at the value alone and not at the accessory, so these numbers must stay unique across
    // all accessories. The test for 172 below relies on the same.
    if ((v == 748 || v == 896) && level < 10)
        f.SetAccessory(kPowerPanel, 749);
    if (v == 172 && level < 10)
        f.SetAccessory(kMotorKind, 154);
    if (e3 && FanType() == kPlugFan)
        f.SetAccessory(kMotorKind, 517);
    // Withdrawn first, then offered again by the cases that allow it. For a fan wall the value 781
    // is written last and replaces what step E3 gave.
    f.DisableAccessory(254);
    if (e3 && FanType() == kPlugFan) {
        ConfigureEcPlugFan(E3);
        if (FanWallState())
            f.EnableAccessory(254, 781);
    }
}

// 5: the fan type follows the supplier.
void CVentilSelection::FanTypeRules(int v, int s)
{
    IVentilForm &f = *m_pForm;
    if (v != kPlugFan && IsEcSupplier(s)) {
        f.SetAccessory(kFanType, kPlugFan);
    }
    // v still holds the value the user chose, even if the form was just corrected to a plug fan.
    // The supplier test therefore sends an EC supplier into the plug fan branch in both cases.
    if (v != kPlugFan && !IsEcSupplier(s)) {
        f.RefillPoles(false);
        f.SelectPoleKind(1);
        f.SetAccessory(289, 907);
    } else {
        f.RefillPoles(true);
        f.SelectPoleKind(0);
        f.EnableAccessory(289, 907);
        f.EnableAccessory(305, 969);
        f.EnableAccessory(306, 971);
        if (FanWallState()) {
            f.ShowControl(1016, false);
            for (const auto &[acc, val] :
                 {std::pair{291, 911}, {174, 520}, {254, 781}, {290, 909}, {252, 749}, {53, 152}})
                f.EnableAccessory(acc, val);
            f.ShowControl(1134, true);
            f.ShowControl(1026, true);
            if (f.FanWallCount() > 1) {
                f.DisableAccessory(305);
                f.DisableAccessory(306);
            }
        }
    }
    // The selection runs after the pole list was refilled, and the pole kind is read after that,
    // so the inverter rule sees the new state.
    OnSeleziona();
    const int poles = f.PoleKind();
    // The inverter row stays available for pole kinds 3 and 4, for a fan wall and for one EC
    // supplier; all other fans lose it.
    if (poles == 3 || poles == 4 || FanWallState() || s == FAN_EBM_PAPST)
        f.EnableAccessory(kInverter);
    else
        f.DisableAccessory(kInverter);
}

// 6-8: the motor kind, the power box, the flexible joint.
void CVentilSelection::MotorAndPowerBoxRules(int a, int v, int s)
{
    IVentilForm &f = *m_pForm;
    CVentMandata &sec = *m_pVent;
    COffer *unit = sec.GetOffer();
    // 6: the motor kind.
    if (a == kMotorKind) {
        // The motor is selected before the inverter is looked at. Any kind but 153 then sends a
        // chosen inverter back to 520, and the label follows.
        SelectMotor();
        if (v != 153 && f.Accessory(kInverter) != kNoInverter) {
            f.SetAccessory(kInverter, 520);
            UpdateSfpLabel();
        }
    } else if (a == 291) {
        SelectMotor();
    }
    // 7: the power box follows the controls.
    const int a223 = f.Accessory(223);
    // Accessories 223 and 224 go in pairs: 662 cannot stand with 665, so 224 becomes 668, or 667
    // when the unit has controls. The other way round, any 223 value except 662 puts 224 back to
    // 665, while -1, no value, changes nothing.
    if (f.Accessory(224) == 665 && a223 == 662) {
        f.SetAccessory(224, 668);
        if (ControlsOn())
            f.SetAccessory(224, 667);
    }
    if (a223 != 662 && a223 != -1)
        f.SetAccessory(224, 665);
    if (s == FAN_NICOTRA_GEBHARDT && f.Accessory(53) == 151)
        f.SetAccessory(53, 659);
    // 8: a flexible joint only where the fan meets the casing's end.
    if (v == 157 && unit && sec.GetPosition() + 1 != unit->GetSectionCount() - 1 && !sec.IsLastOfLine()
        && !sec.IsFirstOfLine())
        f.SetAccessory(kAntiVibrationJoint, 158);
    // These two accessories have the weights and mounts worked out again at once, without waiting
    // for a new selection.
    if (a == kAntiVibrationJoint || a == kOutletDamper)
        sec.CalcWeightsAndMounts();
}

// 10: the air line; true when a return fan's line sends the run back.
bool CVentilSelection::AirLineRules()
{
    IVentilForm &f = *m_pForm;
    CVentMandata &sec = *m_pVent;
    COffer *unit = sec.GetOffer();
    f.UpdateAllViews(1055);
    if (f.Accessory(kOutlet) == 149) {
        sec.m_bReturnFan = unit && sec.GetPosition() <= unit->PosRipresa ? 1 : 0;
        // The outlet goes back to 148 and the result true ends the whole run, so no later rule
        // works with the 149 that was just replaced.
        if (sec.m_bReturnFan) {
            sec.m_bLineEnd = 0;
            f.SetAccessory(kOutlet, 148);
            return true;
        }
        // Stricter than ApplyAirLineRule: a fan on the upper level or already last in its line
        // keeps the line end flag it had.
        if (!sec.IsUpperLevel() && !sec.IsLastOfLine())
            sec.m_bLineEnd = 1;
    } else {
        sec.m_bLineEnd = 0;
    }
    // Option 290 is withdrawn first and offered again with 910 for outlets 149 and 150, so a
    // change to another outlet clears it.
    f.DisableAccessory(290);
    const int a52 = f.Accessory(kOutlet);
    if (a52 == 149 || a52 == 150)
        f.EnableAccessory(290, 910);
    RedrawSchematic();
    return false;
}

// 11-13: switches and inverter; true when a switch the poles forbid is taken back.
bool CVentilSelection::SwitchAndInverterRules(int a, int v)
{
    IVentilForm &f = *m_pForm;
    if (a == kIsolator) {
        // Pole kind 3 allows no isolator: the choice goes back to 523. Column 3 is priced again
        // before leaving, because the early return skips the call below.
        if (v != 523 && f.PoleKind() == 3) {
            f.SetAccessory(kIsolator, 523);
            OnPriceColumnChanged(0, 3);
            return true;
        }
        OnPriceColumnChanged(0, 3);
    }
    if (a == kInverter)
        UpdateSfpLabel();
    // Motor kind 172 and an inverter exclude each other, and the inverter gives way in both tests.
    // This one catches the choice of the motor. The next one catches any other change while that
    // motor is set, whichever accessory v belongs to.
    if (v == 172 && f.Accessory(kInverter) != kNoInverter) {
        f.SetAccessory(kInverter, 520);
        UpdateSfpLabel();
    }
    if (v != 520 && f.Accessory(kMotorKind) == 172) {
        f.SetAccessory(kInverter, 520);
        UpdateSfpLabel();
    }
    return false;
}

// 14, 15: Nicotra/Gebhardt builds no EC plug fan; fan walls have no pole choice.
void CVentilSelection::FanWallRules(int a, int v, int s)
{
    IVentilForm &f = *m_pForm;
    // FanTypeRules has already set the form up for a plug fan by now. This supplier goes back to
    // 146, so the pole list must be filled again and the selection repeated.
    if (a == kFanType && v == kPlugFan && s == FAN_NICOTRA_GEBHARDT) {
        f.SetAccessory(51, 146);
        f.RefillPoles(false);
        f.SelectPoleKind(1);
        OnSeleziona();
    }
    if (FanWallState()) {
        f.ShowControl(1016, false);
        f.ShowControl(1134, true);
        f.ShowControl(1026, true);
    } else {
        f.ShowControl(1016, true);
        f.ShowControl(1134, false);
        f.ShowControl(1026, false);
        // Leaving the wall state resets the count in the section and in the combo, so the next
        // selection works with one fan.
        m_pVent->m_nWallFans = 1;
        f.SelectCombo(1026, 1);
    }
}

// 16-18 of 16-19, each the last rule that runs.
bool CVentilSelection::LastOptionRules(int a, int v, int s)
{
    IVentilForm &f = *m_pForm;
    if (a == kFanType && s == FAN_COMEFRI) {
        // The pole choice of this supplier is open for belt fans and locked for plug fans.
        f.EnableControl(1016, v != kPlugFan);
        return true;
    }
    // A standby motor together with an inverter calls for isolator 524. The pair is tested from
    // both sides, as either one may be chosen last.
    if ((a == kStandbyMotor && v == 880 && f.Accessory(kInverter) != kNoInverter) || (a == kInverter && v != kNoInverter && f.Accessory(kStandbyMotor) == 880)) {
        f.SetAccessory(kIsolator, 524);
        return true;
    }
    // Drive 322 is offered up to 5.5 kW: a motor of exactly 5.5 keeps it, one of 7.5 gets 321.
    if (a == kDrive && v == 322 && MotorPowerOf(m_pVent->m_motor) > 5.5) {
        f.SetAccessory(kDrive, 321);
        return true;
    }
    return false;
}

// 19 (the last of 16-19), then the options a fan's size does not offer;
// true when one of them ended the run.
bool CVentilSelection::SizeOptionRules(int a, int v, int s, int size, bool e3)
{
    IVentilForm &f = *m_pForm;
    CVentMandata &sec = *m_pVent;
    if (a == 289) {
        if (v == 908)
            f.EnableAccessory(290, 910);
        if (v == 907) {
            const int t = FanType();
            const int a52 = f.Accessory(kOutlet);
            // Size decides for most fans: a belt fan of 400 gets option 290 and one of 355 does
            // not, while two plug fan types need more than 560. Outlets 149 and 150 qualify at any
            // size.
            const bool big = (t == kPlugFan && s == FAN_COMEFRI && size > 560) || (t != kPlugFan && size > 355)
                             || (t == kPlugFan && s == FAN_ZIEHL_ABEGG && f.ZaMotorKind() == 0 && size > 560)
                             || a52 == 149 || a52 == 150;
            f.DisableAccessory(290);
            if (big)
                f.EnableAccessory(290, 910);
            // Comes last, so a fan wall ends with 909 whatever its size gave above.
            if (FanWallState())
                f.EnableAccessory(290, 909);
        }
        return true;
    }
    // Does not end the run, unlike the rules around it, because it corrects accessory 265 and not
    // the one that was changed.
    if (e3 && f.Accessory(kOutletDamper) == 159)
        f.SetAccessory(265, 842);
    // 21: options a fan's size does not offer.
    const bool within = size >= 160 && size <= 1000;
    // From here on each option is taken back when the fan's size is out of range, and the run ends
    // either way. A size of 0 is outside every range, so these options cannot stay without a fan.
    if (a == 300 && v == 948) {
        if (!within)
            f.SetAccessory(300, 947);
        return true;
    }
    if (a == 301 && v == 950) {
        // The field may be filled to its end without a closing zero, so the length is bounded, and
        // padding is trimmed before the comparison.
        const QString variant = QString::fromLatin1(sec.m_fan.motorKind, int(qstrnlen(sec.m_fan.motorKind, sizeof sec.m_fan.motorKind))).trimmed();
        if (!within || (s == FAN_COMEFRI && variant == QLatin1String("R") && size <= 315)
            || (s == FAN_NICOTRA_GEBHARDT && variant == QLatin1String("E2") && size <= 315) || f.Accessory(kOutlet) == 150)
            f.SetAccessory(301, 949);
        return true;
    }
    if (a == 302 && v == 952) {
        if (size < 160 || size > 710)
            f.SetAccessory(302, 951);
        return true;
    }
    if (a == 303 && (v == 954 || v == 955)) {
        // The two values of this option share one range, 180 to 1000; a fan of 160, allowed for
        // options 300 to 302, loses it.
        if (size < 180 || size > 1000)
            f.SetAccessory(303, 953);
        return true;
    }
    return false;
}

// 22, 23: the priced options re-price their column; the controls follow the fan.
void CVentilSelection::RepriceAndControlRules(int a, int v)
{
    IVentilForm &f = *m_pForm;
    // 22: the priced options re-price their column of the list.
    if (a == kCasingFinish)
        OnPriceColumnChanged(0, 1);
    // The standby motor re-prices its own column, and the isolator's as well when one is chosen.
    if (a == kStandbyMotor) {
        OnPriceColumnChanged(0, 2);
        if (f.Accessory(kIsolator) != 523)
            OnPriceColumnChanged(0, 3);
    }
    // 23: what the unit's controls drive follows the fan.
    if ((a == kInverter || a == kFanType || a == kOutletDamper || a == 224 || a == 223 || a == kIsolator) && ControlsOn())
        UpdateControlsFromFan(a, v);
}

// Returns the inverter value the controls call for, or -1 when the present one may stay. An EC
// motor wants 520: with 522 the answer is 520, with 520 it is -1. The present value is a parameter
// so that a caller can pass one that was just chosen.
int CVentilSelection::ControlledInverter(int now) const
{
    const COffer *unit = m_pVent->GetOffer();
    const int s = m_pForm->SupplierChoice();
    if (!IsEcSupplier(s) && FanType() != kPlugFan) {
        // An AC fan on controls runs on an inverter with its cabling.
        if (unit && (unit->ECO != 0 || unit->m_controls.IDCOMBOTIPOPORTATA != 2) && now != 522)
            return 522;
        return -1;
    }
    const int want = m_pVent->IsEcMotor(0, 0) ? 520 : 522;
    return now != want ? want : -1;
}

// Brings the fan's accessories in line after a change of the unit's options, and writes nothing
// while the unit loads. With controls on, code 1 settles the inverter and the isolator, and the
// joint rule runs for any code. With controls off, code 4 undoes the joint pair.
void CVentilSelection::OnOptionHint(int code)
{
    IVentilForm &f = *m_pForm;
    const bool loading = UnitLoading();
    const bool controls = ControlsOn();
    const int a57 = f.Accessory(kOutletDamper);
    const bool joint = a57 == 159 || a57 == 514;
    if (controls && !loading) {
        if (code == 1) {
            // The two flags collect the changes, so the label and the price column are each
            // updated once, after both accessories have their final values.
            bool changed = false, switchForced = false;
            if (const int want = ControlledInverter(f.Accessory(kInverter)); want != -1) {
                f.SetAccessory(kInverter, want);
                changed = true;
            }
            // More than two fans of a wall take the controls' switch, not their own.
            if ((IsEcSupplier(f.SupplierChoice()) || FanType() == kPlugFan) && f.Accessory(kIsolator) != 523
                && f.FanWallCount() > 2) {
                f.SetAccessory(kIsolator, 523);
                changed = switchForced = true;
            }
            if (changed)
                UpdateSfpLabel();
            if (switchForced)
                OnPriceColumnChanged(0, 3);
        }
        if (joint && f.Accessory(224) == 665) {
            f.SetAccessory(224, 667);
            f.SetAccessory(223, 662);
        }
    }
    // The reverse of the pair set above: without controls 224 returns to 665 and 223 to 661.
    if (code == 4 && !controls && !loading && joint && f.Accessory(224) != 665) {
        f.SetAccessory(224, 665);
        f.SetAccessory(223, 661);
    }
}

// The opposite direction of OnOptionHint: a change on the fan is first corrected to what the
// controls allow, then handed to them.
void CVentilSelection::UpdateControlsFromFan(int a, int v)
{
    if (!ControlsOn())
        return;
    IVentilForm &f = *m_pForm;
    bool wrote = false;
    if (a == kInverter || a == kFanType) {
        int want = -1;
        // A change to a plug fan is decided from the motor directly. Other changes go through
        // ControlledInverter, with v as the present value when the inverter itself was changed.
        if (a == kFanType && v == kPlugFan)
            want = m_pVent->IsEcMotor(0, 0) ? 520 : 522;
        else
            want = ControlledInverter(a == kInverter ? v : f.Accessory(kInverter));
        // Compared with the form once more, so the value is not written, nor the label refreshed,
        // when it already stands there.
        if (want != -1 && f.Accessory(kInverter) != want) {
            f.SetAccessory(kInverter, want);
            wrote = true;
        }
    }
    // More than two wall fans take the switch that comes with the controls, so their own isolator
    // goes back to 523 and its column is priced again.
    if (a == kIsolator && v != 523 && f.FanWallCount() > 2) {
        f.SetAccessory(kIsolator, 523);
        OnPriceColumnChanged(0, 3);
        wrote = true;
    }
    // With controls on, a joint of 159 or 514 needs the pair 667 and 662. Each of the three
    // accessories can break the pair, so each is checked, and both values are written together.
    if ((a == kOutletDamper && (v == 159 || v == 514) && f.Accessory(224) == 665) || (a == 224 && v == 665)
        || (a == 223 && v != 662)) {
        f.SetAccessory(224, 667);
        f.SetAccessory(223, 662);
        wrote = true;
    }
    // Runs after the corrections above, so the controls are derived from the final accessories.
    // The message goes out once the unit has been updated.
    if (a == kInverter || a == kFanType || a == kIsolator) {
        if (COffer *unit = m_pVent->GetOffer())
            zolva::sections::DeriveControlsFromSections(*unit);
        SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 2, 0);
    }
    if (wrote)
        UpdateSfpLabel();
}
