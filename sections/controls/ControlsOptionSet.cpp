// The unit's controls option set: the forty values derived from the
// sections, the validity rules, the I/O points, the expansion panel and the
// update that runs them in turn. Everything is switched by the option
// "REGOLAZIONE" and the unit's own controls flag.

#include "model/AccessoryIds.h"
#include "db/CachedTables.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/OfferStoreHooks.h"
#include "model/SectionTypes.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "pricing/ControlsLists.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SheetMetalParts.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentMandata.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/controls/ControlsOptionSet.h"
#include "sections/filters/Filtri.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <algorithm>
#include <cmath>

namespace {

using zolva::platform::SendMessage;
using zolva::platform::Window;

bool OptionOn() { return GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0; }

// The main window is there when the windows installed their notifier; it
// counts as shown unless the windows installed a query that says otherwise.
std::function<bool()> &FrameShownQuery()
{
    // Held inside the function so that it is built on first use, whatever the order in which other
    // files' static objects start.
    static std::function<bool()> query;
    return query;
}
bool FrameExists() { return zolva::platform::notifier() != nullptr; }
bool FrameShown() { return FrameExists() && (!FrameShownQuery() || FrameShownQuery()()); }

bool IsCoolingCoil(const CBaseSect &s)
{
    if (s.m_nType == SECT_COOLING_COIL || s.m_nType == SECT_DX_COIL)
        return true;
    // A recovery coil cools when TipoRecupero is 1 and heats with any other value, so it falls on
    // one side only. A section of this type that is not a CBatteriaRecuperoSect counts on neither
    // side.
    if (s.m_nType == SECT_RECOVERY_COIL)
        if (auto *c = dynamic_cast<const CBatteriaRecuperoSect *>(&s))
            return c->TipoRecupero == 1;
    return false;
}

bool IsHeatingCoil(const CBaseSect &s)
{
    if (s.m_nType == SECT_HEATING_COIL || s.m_nType == SECT_CONDENSER_COIL)
        return true;
    if (s.m_nType == SECT_RECOVERY_COIL)
        if (auto *c = dynamic_cast<const CBatteriaRecuperoSect *>(&s))
            return c->TipoRecupero != 1;
    return false;
}

bool AnyHeatingDuty(const CBatteriaSect &c) { return c.m_abHeatingDuty[0] != 0 || c.m_abHeatingDuty[1] != 0; }

// The recovery's damper `i` (0-based) has value `value` of accessory `accessory`.
bool DamperHas(const CRecuperatoreSect &r, int i, int accessory, int value)
{
    const auto dampers = r.Dampers();
    const CBaseSect *d = dampers[size_t(i)];
    // A missing damper answers false for every value, so a negated call is true both for a damper
    // with another value and for no damper at all.
    return d && d->GetAccessoryValue(accessory) == value;
}

} // namespace

namespace zolva::sections {

// Passing an empty function takes the query away again, and the main window then counts as shown
// whenever it exists.
void SetFrameShownQuery(std::function<bool()> query) { FrameShownQuery() = std::move(query); }

} // namespace zolva::sections

// Walks the sections once and rebuilds all forty values from zero; nothing is carried over from
// the last run. Some values add up over the sections, others are flags or codes where the last
// matching section wins. SelectExpansionPanel() reads values 23 and 24, so this has to run before
// it.
void zolva::sections::DeriveControlsFromSections(COffer &unit)
{
    if (!OptionOn())
        return;
    std::array<double, 40> &v = unit.m_controls.m_dDerived;
    // Cleared after the option test but before the next one: with the option off the old values
    // stay, while a unit that is loading or has no controls ends with zeros.
    v.fill(0.0);
    if (unit.m_bLoading || unit.REGOLAZIONE == 0)
        return;
    // Without a return position the unit has a single line, and sections and fans all count on the
    // supply side whatever their own line or flag says.
    const bool split = unit.PosRipresa != -1;
    double heaterSteps = 0.0;
    bool hasCoil = false, hasHumidifier = false;
    for (int i = 0; i < unit.m_nSectionCount; ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!s)
            continue;
        const int t = s->m_nType;
        const bool returnSide = split && s->m_nLine != 0;
        auto *coil = dynamic_cast<CBatteriaSect *>(s);
        // Coil values grow by the number of coils, not of sections: a section with NBatt 2 adds 2.
        const double coils = coil ? double(coil->NBatt) : 0.0;
        if (IsCoilSection(s))
            hasCoil = hasCoil || s->GetFactor(1) != 0.0;
        if (unit.IsHumidifierSection(s))
            hasHumidifier = hasHumidifier || s->GetFactor(1) != 0.0;
        if (coil) {
            const bool cooling = IsCoolingCoil(*s), heating = IsHeatingCoil(*s);
            if (cooling)
                v[0] += coils;
            // Values 1, 2 and 3 share out the heating without overlap. A heating coil goes to 1,
            // or to 2 once either heating duty is set; an electric heater goes to 3, or likewise
            // to 2. A heating coil with NBatt 2 and only the second duty set adds 2 to value 2 and
            // nothing to value 1.
            if (heating && !AnyHeatingDuty(*coil))
                v[1] += coils;
            if ((heating || t == SECT_ELECTRIC_HEATER) && AnyHeatingDuty(*coil))
                v[2] += coils;
            if (t == SECT_ELECTRIC_HEATER && !AnyHeatingDuty(*coil))
                v[3] += coils;
            // These three count by type on top of the values above: a direct expansion coil with
            // NBatt 1 raises both value 0 and value 20 by 1.
            if (t == SECT_RECOVERY_COIL)
                v[4] += coils;
            if (t == SECT_CONDENSER_COIL)
                v[19] += coils;
            if (t == SECT_DX_COIL)
                v[20] += coils;
            if (t == SECT_COOLING_COIL && coil->m_abCoolingDuty[0])
                v[22] = 1;
            if (t == SECT_COOLING_COIL && coil->m_abCoolingDuty[1])
                v[39] = 1;
            // Flags a heating section whose next section on the line is a cooling coil. An
            // electric heater takes part only when it has a heating duty, since IsHeatingCoil()
            // does not cover heaters.
            if (heating || (t == SECT_ELECTRIC_HEATER && AnyHeatingDuty(*coil))) {
                CBaseSect *next = unit.GetNextSectionOnLine(s->GetPosition(), 1);
                if (next && dynamic_cast<CBatteriaSect *>(next) && IsCoolingCoil(*next))
                    v[29] = 1;
            }
            if (t == SECT_ELECTRIC_HEATER) {
                heaterSteps += AnyHeatingDuty(*coil) ? 2.0 : 1.0;
                // The total only grows, and one above 3 is not stored. Heaters worth 1 and 2 give
                // 3; two heaters worth 2 each reach 4, and value 30 stays at 2.
                if (heaterSteps <= 3.0)
                    v[30] = heaterSteps;
            }
        }
        switch (t) {
        case SECT_MIXING_BOX_1: v[5] += 1; break;
        case SECT_MIXING_BOX_2: v[6] += 1; break;
        case SECT_MIXING_BOX_3: {
            // Value 7 is a code, not a count. This box and the two recovery types all write it, so
            // the last of them in section order decides.
            v[7] = 3;
            auto *box = dynamic_cast<CCamereMiscela *>(s);
            if (box && box->m_pLinkedBox1 &&
                box->m_pLinkedBox1->GetAccessoryValue(mixing_option::kFirstLinkedKind) == 673)
                v[8] += 1;
            break;
        }
        case SECT_PLATE_RECOVERY:
        case SECT_ROTARY_RECOVERY: {
            auto *r = dynamic_cast<CRecuperatoreSect *>(s);
            const bool plate = t == SECT_PLATE_RECOVERY;
            v[7] = plate ? 1 : 2;
            if (r) {
                // The first and third dampers are the outer ones; a missing one passes as open
                // here, because only the value 743 rules it out.
                const bool outerOpen = !DamperHas(*r, 0, 227, 743) && !DamperHas(*r, 2, 227, 743);
                if (plate && outerOpen && DamperHas(*r, 1, 121, 315))
                    v[7] = 4;
                // The two tests on the middle damper differ when it is missing: the plate recovery
                // needs the value 315 and keeps code 1, while the rotary one only excludes 316 and
                // moves from 2 to 5.
                if (!plate && outerOpen && !DamperHas(*r, 1, 121, 316))
                    v[7] = 5;
                if (DamperHas(*r, 1, 121, 315))
                    v[8] += 1;
            }
            break;
        }
        case SECT_CELL_FILTER: v[9] += 1; break;
        case SECT_CARBON_FILTER:
        case SECT_ABSOLUTE_FILTER:
        case SECT_ROTARY_FILTER: v[10] += 1; break;
        case SECT_BAG_FILTER:
        case SECT_CELL_BAG_FILTER: {
            // The conditional picks which element is raised: a lateral filter adds to value 11,
            // any other bag filter to value 10. Both kinds also add to value 32 and flag their own
            // side of the unit.
            auto *f = dynamic_cast<CFiltri *>(s);
            (f && f->m_bLateral ? v[11] : v[10]) += 1;
            v[32] += 1;
            v[returnSide ? 36 : 35] = 1;
            break;
        }
        case SECT_PACK_HUMIDIFIER:
        case SECT_NOZZLE_HUMIDIFIER: v[12] += 1; break;
        case SECT_STEAM_HUMIDIFIER: v[13] += 1; break;
        case SECT_SILENCER:
            v[returnSide ? 33 : 31] = 1;
            v[34] += 1;
            break;
        case SECT_FAN:
            if (auto *fan = dynamic_cast<CVentMandata *>(s)) {
                // The side comes from the fan's own flag, not from its line as for filters and
                // silencers. Values 16 and 17 add up over the fan sections; the values kept per
                // side are overwritten by a later fan of the same side.
                const bool r = split && fan->m_bReturnFan != 0;
                const bool plug = fan->m_nFanType == 855;
                v[r ? 15 : 14] = fan->GetFanCount();
                v[plug ? 17 : 16] += 1;
                // 0 is a fan that is no plug fan, 1 a plug fan without an EC motor, 2 one with it.
                v[r ? 24 : 23] = plug ? (fan->IsEcMotor(0, 0) ? 2 : 1) : 0;
                v[r ? 26 : 25] = std::max(0.0, fan->GetMotorPower());
                v[r ? 28 : 27] = fan->NeedsInverter();
            }
            break;
        default: break;
        }
    }
    v[37] = hasCoil ? 2 : 0;
    v[38] = hasHumidifier ? 2 : 0;
    SetIndependentPanelByMachine(unit);
}

void zolva::sections::SetIndependentPanelByMachine(COffer &unit)
{
    static const int kMachines[] = {31,  33,  35,  37,  43,  61,  62,  63,  68,  100, 101, 102, 103, 105,
                                    106, 109, 111, 121, 179, 180, 181, 182, 184, 185, 188, 190, 200};
    // Only ever switches the flag on. A machine outside the list keeps the value it had, so
    // changing the machine does not clear it.
    if (std::find(std::begin(kMachines), std::end(kMachines), unit.IDMacchinaReale) != std::end(kMachines))
        unit.m_controls.QE_SEZIONEINDIPENDENTE = 1;
}

bool zolva::sections::CheckValidityRules(COffer &unit, int sectionType, CBaseSect *section)
{
    // Without the cached tables no rule can block, and the warning fields keep what they held.
    CCachedTables *cache = ActiveCachedTables();
    if (!cache)
        return false;
    CControlsOptionSet &c = unit.m_controls;
    bool blocking = false;
    // Rules of type 1 are tried first, then those of type 0, and the first that holds ends its
    // pass. Both passes run, so the warning fields carry the last rule found; whether the unit is
    // blocked is therefore kept apart in `blocking`.
    for (int pass = 1; pass >= 0; --pass) {
        for (const InfoRegolazioneValidityRulesElement &rule : cache->m_arrRegValidityRules) {
            if (rule.TYPEWARNING != pass)
                continue;
            // A rule for any section skips the advanced options, which are reached only by rules
            // naming that type. A negative CONTROLLORE fits every controller.
            const bool kind = rule.IDSEZIONE == sectionType
                              || (rule.IDSEZIONE == kAnySectionId && sectionType != SECT_ADVANCED_OPTIONS);
            if (!kind || (rule.CONTROLLORE >= 0 && rule.CONTROLLORE != c.CONTROLLER))
                continue;
            bool failed = false;
            // The second condition is worked out only when the first holds, so a fault in it stays
            // unseen until then.
            const bool holds = zolva::pricing::ConditionHolds(unit, rule.COND, section, &failed) &&
                               zolva::pricing::ConditionHolds(unit, rule.COND1, section, &failed);
            // The flag limits the message to one per update, however many rules fail;
            // UpdateControls() clears it at the start of each run.
            if (failed && !unit.m_controls.m_bRuleFaultShown) {
                // A rule that cannot be worked out would hold for every unit.
                unit.m_controls.m_bRuleFaultShown = 1;
                zolva::pricing::ShowUnitMessage(
                    &unit,
                    QStringLiteral("The controls validity rule %1 cannot be evaluated.").arg(rule.IDREGVALIDITY));
            }
            if (!holds)
                continue;
            c.m_nWarningTextId = rule.IDDESCRWARNING;
            c.m_nWarningType = std::int16_t(rule.TYPEWARNING);
            if (pass == 1)
                blocking = true;
            break;
        }
    }
    return blocking;
}

namespace {

// Adds values 1, 6, 7, 8 and 9 of a record to the five counts; false when
// the record is short of them.
bool AddPoints(const CQuotaLamiera &part, std::int16_t counts[5])
{
    // The counts stand in the order analog inputs, analog outputs, digital inputs, digital
    // outputs, bus, the order in which CheckUnitControls() and SelectExpansionPanel() read them.
    // The highest position is 9, hence the minimum of ten values.
    static const size_t kAt[5] = {1, 6, 7, 8, 9};
    if (part.m_arrValues.size() < 10)
        return false;
    // The fraction is dropped before adding: 2.9 counts as 2.
    for (int k = 0; k < 5; ++k)
        counts[k] = std::int16_t(counts[k] + int(part.m_arrValues[kAt[k]]));
    return true;
}

void ShortRecord(COffer &unit, const CQuotaLamiera &part)
{
    zolva::pricing::ShowUnitMessage(
        &unit, QStringLiteral("The controls component %1 has too few values to count its points.").arg(part.m_strCode));
}

} // namespace

// Adds up points from three sources: the controls parts of each section, the extra price lines and
// the parts of the unit as a whole. A record that is too short ends the count after its message,
// leaving the sums reached so far.
void zolva::sections::CountControlsPoints(COffer &unit, std::int16_t counts[5])
{
    std::fill(counts, counts + 5, std::int16_t(0));
    if (!OptionOn() || unit.REGOLAZIONE == 0 || !unit.m_controls.m_bValid)
        return;
    for (int i = 0; i < unit.m_nSectionCount; ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!s)
            continue;
        zolva::pricing::EvaluateSheetMetalParts(unit, s, nullptr, -1, nullptr);
        for (const CQuotaLamiera &part : s->m_arrSheetParts) {
            if (part.spec().m_nControls == 0)
                continue;
            // An empty formula sets no condition; a filled one drops the part only when it works
            // out to 0.
            if (!part.spec().m_strPrecondition.isEmpty()
                && zolva::pricing::EvaluateSectionFormula(*s, part.spec().m_strPrecondition) == 0.0)
                continue;
            if (!part.spec().m_strCondition.isEmpty()
                && zolva::pricing::EvaluateSectionFormula(*s, part.spec().m_strCondition) == 0.0)
                continue;
            if (!AddPoints(part, counts)) {
                ShortRecord(unit, part);
                return;
            }
        }
    }
    for (const auto &line : unit.m_controls.m_arrExtraPrices) {
        if (!line)
            continue;
        // Price lines carry no bus points, so the fifth count is untouched, and zero or negative
        // figures are passed over.
        const std::int32_t p[4] = {line->m_nPuntiAI, line->m_nPuntiAO, line->m_nPuntiDI, line->m_nPuntiDO};
        for (int k = 0; k < 4; ++k)
            if (p[k] > 0)
                counts[k] = std::int16_t(counts[k] + p[k]);
    }
    // The unit's parts go into a local list and are evaluated there with no section, so their
    // conditions are tested against the unit alone.
    std::vector<CQuotaLamiera> unitParts;
    zolva::pricing::BuildSheetMetalParts(unit, nullptr, 11000, true, QString(), &unitParts, unit.IDMacchina);
    zolva::pricing::EvaluateSheetMetalParts(unit, nullptr, nullptr, -1, &unitParts);
    for (const CQuotaLamiera &part : unitParts) {
        if (part.spec().m_nControls == 0)
            continue;
        if (!zolva::pricing::ConditionHolds(unit, part.spec().m_strPrecondition, nullptr, nullptr) ||
            !zolva::pricing::ConditionHolds(unit, part.spec().m_strCondition, nullptr, nullptr))
            continue;
        // A code worked out by a formula ("=...") names no component of its own.
        const QString &priceCode = part.spec().m_strPriceCode;
        // A formula is turned into "-1" so that the one test below drops both it and a code
        // written as -1.
        const QString code = priceCode.startsWith(QLatin1Char('=')) ? QStringLiteral("-1") : priceCode;
        if (code.trimmed() == QLatin1String("-1"))
            continue;
        if (!AddPoints(part, counts)) {
            ShortRecord(unit, part);
            return;
        }
    }
}

// Expects counts from CountControlsPoints() and the derived values of the current sections. When a
// guard stops it, the panel chosen earlier stays; past the guards it starts again from 0, which
// remains when no case fits.
void zolva::sections::SelectExpansionPanel(COffer &unit, bool enable, const std::int16_t counts[5])
{
    if (!OptionOn() || unit.REGOLAZIONE == 0 || !unit.m_controls.m_bValid || !enable)
        return;
    std::int16_t &panel = unit.m_controls.m_nExpansionPanel;
    panel = 0;
    const double flow = zolva::pricing::UnitFormulaVariable(unit, QStringLiteral("GETFLUSSO"));
    const double inverter = zolva::pricing::UnitFormulaVariable(unit, QStringLiteral("ISINVERTER"));
    const int ai = counts[0], ao = counts[1], di = counts[2], dOut = counts[3];
    const int analog = ai + ao;
    // Digital outputs and the analog total must both fit a step. With 3 digital inputs, 5 digital
    // outputs and 10 analog points, the outputs fit the first step but 10 is not below 9, so the
    // second step gives panel 1.
    if (di < 6) {
        const std::int16_t e = flow > 1.0 && inverter == 1.0 ? 1 : 0;
        if (dOut < 7 && analog < 9)
            panel = e;
        else if (dOut < 12 && analog < 17)
            panel = 1;
        else if (dOut < 16 && analog < 24)
            panel = 2;
    } else if (inverter == 1.0 || unit.m_controls.m_dDerived[23] == 2.0 || unit.m_controls.m_dDerived[24] == 2.0) {
        // From 6 digital inputs on, the other counts no longer matter: an inverter, or a plug fan
        // with an EC motor on either side (derived value 2), is what calls for the panel.
        panel = 1;
    }
}

void zolva::sections::CheckUnitControls(COffer &unit, bool fullCheck)
{
    if (!OptionOn() || unit.REGOLAZIONE == 0 || !unit.m_controls.m_bValid || !fullCheck)
        return;
    std::int16_t counts[5] = {};
    CountControlsPoints(unit, counts);
    SelectExpansionPanel(unit, true, counts);
    CControlsOptionSet &c = unit.m_controls;
    std::int16_t *stored[5] = {&c.m_nPointsAI, &c.m_nPointsAO, &c.m_nPointsDI, &c.m_nPointsDO, &c.m_nPointsBus};
    std::int16_t kept[5];
    for (int k = 0; k < 5; ++k) {
        // The new counts are lent to the unit's fields only while the unit-wide rules run, then
        // the former ones go back. The chosen panel is not restored and stays. Leaving between the
        // two loops would make the lent counts permanent.
        kept[k] = *stored[k];
        *stored[k] = counts[k];
    }
    CheckValidityRules(unit, 100, nullptr);
    for (int k = 0; k < 5; ++k)
        *stored[k] = kept[k];
}

// Rebuilds the controls state in a fixed order: clear, derive, prepare and check each section,
// then check the unit as a whole. With the option off nothing is touched; a unit without controls
// has its state cleared; a unit still loading is left as it is.
void zolva::sections::UpdateControls(COffer &unit, bool notify, int fullCheck)
{
    CControlsOptionSet &c = unit.m_controls;
    const auto clearState = [&c] {
        c.m_bValid = 0;
        c.m_nWarningTextId = 0;
        c.m_nWarningType = 0;
    };
    if (!OptionOn())
        return;
    if (unit.REGOLAZIONE == 0) {
        clearState();
        return;
    }
    if (unit.m_bLoading)
        return;
    const bool exists = FrameExists();
    const bool shown = FrameShown();
    clearState();
    c.m_dDerived.fill(0.0);
    c.m_bRuleFaultShown = 0;
    // `notify` governs messages 1 and 99 only; message 2, after the values are derived, goes out
    // whenever the main window exists.
    if (exists && notify)
        SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 1, 0);
    DeriveControlsFromSections(unit);
    if (exists)
        SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 2, 0);
    bool stopped = false;
    // A section that fails to prepare, or meets a blocking rule, ends the loop, so the sections
    // after it are neither prepared nor checked.
    for (int i = 0; i < unit.m_nSectionCount && !stopped; ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!s)
            continue;
        if (!s->PrepareControls(fullCheck) || CheckValidityRules(unit, s->m_nType, s))
            stopped = true;
    }
    if (stopped) {
        c.m_bValid = 0;
        SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 90, 0);
        return;
    }
    if (exists && notify && shown)
        SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 99, 0);
    // Must come before the unit check: CheckUnitControls() and the two functions it uses for
    // points and panel return at once while m_bValid is 0.
    c.m_bValid = 1;
    CheckUnitControls(unit, fullCheck != 0);
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 90, 0);
}

bool zolva::sections::CheckControlsAvailable(COffer &, QString &) { return true; }
