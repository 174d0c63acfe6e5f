/*
 * Turns the names inside formula markers into numbers and passes the finished text to an
 * evaluator. A name asked of a section goes through FormulaVariable to the section's pricing
 * object, and SectionFormulaVariable hands what it does not match to UnitFormulaVariable. Both are
 * chains of tests where the first match wins, so the order of the tests decides what overlapping
 * names mean. Some names depend on a cursor set before the evaluation: the current module and
 * panel in the unit's pricing state, the current part in the section.
 */
#include "pricing/FormulaVariables.h"

#include "pricing/SectionPriceItems.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "platform/AppState.h"
#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "model/FormulaEvaluator.h"
#include "pricing/FormulaMarkers.h"
#include "pricing/UnitPricingState.h"

#include <algorithm>
#include <cmath>

namespace zolva::pricing {

namespace {

bool is(const QString &name, const char *word) { return IsNamed(name, QLatin1StringView(word)); }
double flag(bool b) { return b ? 1.0 : 0.0; }

// The number written after the first `skip` characters of a name.
int numberAfter(const QString &name, int skip) { return StringToLong(QStringView(name).mid(skip)); }

// The text is taken by value so that a leading "=" can be cut without touching the caller's
// formula. One "=" is removed, not a run of them.
double evaluate(CFormulaEvaluator &evaluator, CBaseSect *section, QString text)
{
    if (text.startsWith(QLatin1Char('=')))
        text.remove(0, 1);
    // Set on each call, null included: the global evaluator is shared, and would otherwise still
    // point at the section of an earlier formula.
    evaluator.m_pSection = section;
    return evaluator.Value(text);
}

double showUnpaired(const COffer *unit, const QString &message)
{
    ShowUnitMessage(unit, message);
    return -999.0;
}

// Null when the cursor is negative or past the last module, so callers test the result. The
// pointer refers into m_arrModules and must not be kept across a change of that list.
const infoPannelliSezione *currentModule(const COffer &unit)
{
    const int i = UnitPricingState(unit).currentModule;
    return i >= 0 && size_t(i) < unit.m_arrModules.size() ? &unit.m_arrModules[size_t(i)] : nullptr;
}

// Stops at the first section that passes. Empty slots are skipped, and a unit without sections
// gives false.
bool anySection(const COffer &unit, const std::function<bool(CBaseSect &)> &test)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (s && test(*s))
            return true;
    }
    return false;
}

// Both accessories are read from the sections without looking at their type; one match of either
// kind is enough.
bool hasPump(const COffer &unit)
{
    using namespace humidifier_option;
    return anySection(unit, [](CBaseSect &s) {
        return s.GetAccessoryValue(kPackPump) == kPackWithPump || s.GetAccessoryValue(kNozzlePump) == kNozzleWithPump;
    });
}

CBaseSect *splitSection(const COffer &unit) { return unit.PosRipresa < 0 ? nullptr : unit.GetSection(unit.PosRipresa); }

// These three adapters share one signature so that the lineVariables table can hold them as plain
// function pointers; the bypass and probe readers ignore the unit.
int airOpening(const zolva::model::PrintOrder &order, const COffer &unit, int kind) { return order.AirOpening(unit, kind); }
int bypass(const zolva::model::PrintOrder &order, const COffer &, int kind) { return order.Bypass(kind); }
int probes(const zolva::model::PrintOrder &order, const COffer &, int kind) { return order.Probes(kind); }

// "ISFIRSTSEZ" and "ISLASTSEZ" of the current module.
double moduleEnd(const COffer &unit, bool first)
{
    const int index = UnitPricingState(unit).currentModule;
    const infoPannelliSezione *m = currentModule(unit);
    // Answered before the null check, so index 0 counts as first even while the module list is
    // empty.
    if (first && index == 0)
        return 1.0;
    if (!m)
        return 0.0;
    // The subtraction cannot wrap: a non-null module means the list holds at least one entry.
    if (!first && size_t(index) == unit.m_arrModules.size() - 1)
        return 1.0;
    if (m->m_bUpper && !m->m_arrSections.empty()) {
        // Position against a 0-based index, as the layout table was compared.
        if (first && m->m_arrSections.front()->GetPosition() == unit.m_nLevelIndex[0])
            return 1.0;
        if (!first) {
            const int last = m->m_arrSections.back()->GetPosition();
            if (last == unit.m_nLevelIndex[1] || last == unit.m_nLevelIndex[3])
                return 1.0;
        }
    }
    // Reached for both names when no position matched. A module strictly taller than the unit's
    // height plus the profile allowance still counts as an end: with a height of 1200 and an
    // allowance of 40, a module of 1300 gives 1 and one of 1240 gives 0.
    return flag(m->m_dHeight > unit.GetHeightAt(99) + unit.GetProfileAllowance());
}

// The fan values "MANVENT1"-"RIPVENT6": 1 to 3 the chosen motor's power,
// second power (kW) and weight (kg), 4 to 6 the fan's variables NVENT,
// PRESSSTA, PRESSAGG.
double fanValue(COffer &unit, const QString &name)
{
    const bool returnFan = name.startsWith(QLatin1String("RIP"), Qt::CaseInsensitive);
    // "MANVENT" and "RIPVENT" are both seven characters long, so the digit starts at index 7:
    // "RIPVENT4" gives 4.
    const int which = numberAfter(name, 7);
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *fan = unit.GetSection(i);
        const IFanSection *kind = fan ? fan->AsFan() : nullptr;
        // Sections on the other air line are passed over. The first fan that fits supplies the
        // value and ends the search, so further fans on the same line have no influence.
        if (!kind || fan->m_nType != SECT_FAN || kind->ServesReturnLine() != returnFan)
            continue;
        double v = 0.0;
        switch (which) {
        case 1:
        case 2:
        case 3:
            v = fan->GetMotorRating(which);
            break;
        case 4:
            v = FormulaVariable(*fan, QStringLiteral("NVENT"), 0.0);
            break;
        case 5:
            v = FormulaVariable(*fan, QStringLiteral("PRESSSTA"), 0.0);
            break;
        case 6:
            v = FormulaVariable(*fan, QStringLiteral("PRESSAGG"), 0.0);
            break;
        default:
            break;
        }
        return RoundValue(v, 2);
    }
    return 0.0;
}

double installedMotorPower(COffer &unit, bool withHeaters)
{
    double kw = 0.0;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!s)
            continue;
        if (s->m_nType == SECT_FAN) {
            const double wall = FormulaVariable(*s, QStringLiteral("WALL"), 0.0);
            // A "WALL" value above 1 replaces "NVENT" as the number of motors. With a rating of
            // 5.5, "WALL" 4 adds 22 kW whatever "NVENT" says, while "WALL" 0 and "NVENT" 2 add 11
            // kW.
            const double fans = wall > 1.0 ? wall : FormulaVariable(*s, QStringLiteral("NVENT"), 0.0);
            kw += s->GetMotorRating(1) * fans;
        } else if (withHeaters && s->m_nType == SECT_ELECTRIC_HEATER) {
            kw += FormulaVariable(*s, QStringLiteral("HEATERKW"), 0.0);
        }
    }
    // Rounded once on the total, so that the rounding errors of single sections do not add up.
    return RoundValue(kw, 2);
}

// "ISTERMANTIGELO": frost protection present. The coils' frost-protection
// accessory and its reference value, and the electric heater's setting, are
// read through the section variables "FROSTACC", "FROSTREF" and "FROSTSET",
// which the coil sections answer.
double frostProtection(COffer &unit)
{
    // Starts true so that a unit without coil sections reports protection, and so that a heater
    // met before any other coil does too.
    bool on = true;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!IsCoilSection(s))
            continue;
        if (s->m_nType == SECT_ELECTRIC_HEATER) {
            const double setting = FormulaVariable(*s, QStringLiteral("FROSTSET"), 0.0);
            // Once a coil without protection has cleared `on`, a heater must have a setting from 1
            // to 3 to answer 1. With such a coil first, a setting of 2 gives 1, while a setting of
            // 0 lets the search go on.
            if ((setting >= 1.0 && setting <= 3.0) || on)
                return 1.0;
            continue;
        }
        const int accessory = int(FormulaVariable(*s, QStringLiteral("FROSTACC"), 0.0));
        const double reference = FormulaVariable(*s, QStringLiteral("FROSTREF"), 0.0);
        // The test for a positive accessory number rejects both 0 and the -1 that an unknown name
        // reads. An accessory protects when its value differs from the reference, not when it
        // equals it.
        on = accessory > 0 && s->GetAccessoryValue(accessory) != int(reference);
        if (on)
            return 1.0;
    }
    return flag(on);
}

// The types differ in how they are tested: a fan counts with any value other than kNoInverter, the
// rotary recovery and the steam humidifier need one exact value, and a recovery coil counts
// without a look at its accessories.
bool needsInverter(CBaseSect &s)
{
    switch (s.m_nType) {
    case SECT_ROTARY_RECOVERY:
        return s.GetAccessoryValue(recovery_option::kRotaryDrive) == recovery_option::kRotaryInverterDrive;
    case SECT_FAN:
        return s.GetAccessoryValue(fan_option::kInverter) != fan_option::kNoInverter;
    case SECT_STEAM_HUMIDIFIER:
        return s.GetAccessoryValue(humidifier_option::kSteamKind) == humidifier_option::kSteamInverter;
    case SECT_RECOVERY_COIL:
        return true;
    default:
        return false;
    }
}

// The suffix families: recognised by their full names (any case), their
// member chosen by the end of the name as written.
bool suffixFamily(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (is(name, n))
            return true;
    return false;
}

// The endings are compared in exact case, unlike the family test before this call, so a family
// name whose ending is written in lower case gets -1.
double controlsPoints(const COffer &unit, const QString &name)
{
    const auto &c = unit.m_controls;
    if (name.endsWith(QLatin1String("AI")))
        return c.m_nPointsAI;
    if (name.endsWith(QLatin1String("AO")))
        return c.m_nPointsAO;
    if (name.endsWith(QLatin1String("DI")))
        return c.m_nPointsDI;
    if (name.endsWith(QLatin1String("DO")))
        return c.m_nPointsDO;
    if (name.endsWith(QLatin1String("BUS")))
        return c.m_nPointsBus;
    return -1.0;
}

// Without regulation, or with the state's sensor flag off, the answer is 0 before any section is
// looked at. Otherwise one section must have the accessory enabled and set to the given value:
// "PR_SMOKE" looks for accessory 320 holding 1035, and that value on a disabled accessory does not
// count.
double sensor(COffer &unit, int accessory, int value)
{
    if (unit.REGOLAZIONE == 0 || !UnitPricingState(unit).sensorFlag)
        return 0.0;
    return flag(anySection(unit, [&](CBaseSect &s) {
        CBaseSect *controls = s.m_pControlsOptions.get();
        return controls && controls->IsAccessoryEnabled(accessory) && controls->GetAccessoryValue(accessory) == value;
    }));
}

} // namespace

QString LanguageText(CLanguage &language, int id)
{
    QString text;
    language.GetText(id, text);
    return text;
}

// A null unit is not quiet, so ShowUnitMessage shows its message instead of collecting it.
bool UnitIsQuiet(const COffer *unit) { return unit && (unit->m_bQuiet || unit->m_bTestRunning); }

void ShowUnitMessage(const COffer *unit, const QString &message)
{
    if (UnitIsQuiet(unit))
        CollectFormulaMessage(message);
    else
        ShowFormulaMessage(message);
}

double EvaluateUnitFormula(COffer &unit, const QString &formula, CBaseSect *section)
{
    return EvaluateUnitFormula(unit, formula, section, nullptr);
}

std::optional<double> StableSectionMarkers::Find(const QString &name)
{
    // The position in this list is also the index into m_values, which has room for three; a
    // further name needs a larger array in the class.
    static const QLatin1String names[] = {QLatin1String("BASE"), QLatin1String("ALT"), QLatin1String("GETLEN")};
    for (size_t i = 0; i < std::size(names); ++i)
        if (name.compare(names[i], Qt::CaseInsensitive) == 0) {
            // Filled on first use. The optional tells "not read yet" from a value of 0 or -1, so
            // those are kept as well and not asked again.
            if (!m_values[i])
                m_values[i] = FormulaVariable(m_section, name, 0.0);
            return m_values[i];
        }
    return std::nullopt;
}

double EvaluateUnitFormula(COffer &unit, const QString &formula, CBaseSect *section, StableSectionMarkers *stable)
{
    // Most catalogue formulas hold no markers: nothing to substitute.
    if (!HasMarkerCharacter(formula))
        return evaluate(GlobalFormulaEvaluator(), section, formula);
    // Substitution runs to its end before the evaluator is given a section, so an unpaired marker
    // returns without touching the evaluator.
    const MarkerResult r = SubstituteMarkers(
        formula,
        [&](const QString &name) {
            // Find reads the section that `stable` was built with, not the `section` argument, so
            // callers must pass the same one in both places. An empty result means the name is not
            // one of the kept ones and the normal lookup follows.
            if (stable && section)
                if (const std::optional<double> value = stable->Find(name))
                    return *value;
            return section ? FormulaVariable(*section, name, 0.0) : UnitFormulaVariable(unit, name);
        },
        [](const QString &) { return QStringLiteral("-1"); });
    if (!r.ok)
        return showUnpaired(&unit, r.message);
    // For example, "=@BASE@*2" with "BASE" reading 1200 arrives here with the number in place of
    // the marker; evaluate cuts the "=" and the result is 2400.
    return evaluate(GlobalFormulaEvaluator(), section, r.formula);
}

// Works on the evaluator stored in the section, so the section pointer of the global evaluator
// stays as it was.
double EvaluateSectionFormula(CBaseSect &section, const QString &formula)
{
    const MarkerResult r = SubstituteMarkers(
        formula, [&](const QString &name) { return FormulaVariable(section, name, 0.0); },
        [&](const QString &name) { return zolva::pricing::SizedPriceCode(section, name); });
    if (!r.ok)
        return showUnpaired(section.GetOffer(), r.message);
    return evaluate(section.m_formulaEvaluator, &section, r.formula);
}

// The argument reaches just the pricing object of the section's kind; SectionFormulaVariable has
// no parameter for it.
double FormulaVariable(CBaseSect &section, const QString &name, double argument)
{
    return PricingOf(section)->GetFormulaVariable(name, argument);
}

double UnitFormulaVariable(COffer &unit, const QString &name)
{
    CUnitPricingState &state = UnitPricingState(unit);
    const auto &c = unit.m_controls;

    // Adds up the counts, not the entries: two sizes with counts 4 and 6 give 10.
    if (is(name, "NTOTPANNELLI")) {
        double n = 0.0;
        for (const PannelliDim &p : unit.m_arrPannelliDim)
            n += p.m_nCount;
        return n;
    }
    if (is(name, "IDAHU"))
        return unit.IDMacchina;
    if (is(name, "IDAHUPelva"))
        return unit.IDMacchinaReale;
    if (is(name, "TIPOESEC"))
        return unit.ESECUZIONE;
    if (is(name, "OPZFC"))
        return flag(unit.ESECUZIONE == 3 && state.fcOption);
    // The shorter side of the current panel, so 600 by 450 gives 450. A cursor outside the list
    // reads 0, not -1.
    if (is(name, "HPANN") || is(name, "HPAN")) {
        const int i = state.currentPanel;
        if (i < 0 || size_t(i) >= unit.m_arrPannelliDim.size())
            return 0.0;
        const PannelliDim &p = unit.m_arrPannelliDim[size_t(i)];
        return std::min(p.m_dW, p.m_dH);
    }
    if (is(name, "LATOISP"))
        return flag(unit.latoispezione == 1);
    if (is(name, "LATOATT"))
        return flag(unit.latoattacchi == 1);
    if (is(name, "POMPA"))
        return flag(hasPump(unit));
    // A pump decides before the width is asked. Without one, a width of 1300 already takes 228 and
    // 1299 still takes 178.
    if (is(name, "ALTTAMPBATT"))
        return hasPump(unit) ? 278.0 : unit.GetWidthAt(99) >= 1300 ? 228.0 : 178.0;
    if (is(name, "SLOPEDROOF"))
        return flag(unit.TETTOINCLINATO == 1);
    if (is(name, "SA"))
        return 1.0;
    if (is(name, "ISFIRSTSEZ"))
        return moduleEnd(unit, true);
    if (is(name, "ISLASTSEZ"))
        return moduleEnd(unit, false);
    // The stored length is without the end panels, so one thickness is added at both ends: 1000
    // with panels of 50 gives 1100.
    if (is(name, "LENMODULO")) {
        const infoPannelliSezione *m = currentModule(unit);
        return m ? m->m_dLength + 2.0 * unit.GetPanelThickness(true) : 0.0;
    }
    // Unlike the length and the width, the height is returned without any panel thickness.
    if (is(name, "ALTMODULO")) {
        const infoPannelliSezione *m = currentModule(unit);
        return m ? m->m_dHeight : 0.0;
    }
    if (is(name, "BMODULO")) {
        const infoPannelliSezione *m = currentModule(unit);
        return m ? m->m_dWidth + 2.0 * unit.GetPanelThickness(true) : 0.0;
    }
    // This is the raw module cursor, counted from 0 and not checked against the list; it is not a
    // section's position.
    if (is(name, "CURRSECTION"))
        return state.currentModule;
    if (is(name, "MODONTOP")) {
        const infoPannelliSezione *m = currentModule(unit);
        return flag(m && m->m_bUpper);
    }
    if (is(name, "PIEDINI"))
        return flag(unit.Basamento == 2 || unit.Basamento == 4 || unit.Basamento == 5);
    if (is(name, "BRAND"))
        return AppState().m_nBrand;
    if (is(name, "ISREG"))
        return flag(unit.REGOLAZIONE != 0);
    if (is(name, "ISREGPREZZOSEP"))
        return flag(c.PREZZOSEPARATO != 0);
    // The index is cut from the eighth character on, which fits names that begin with the word:
    // "REGARRAY3" reads m_dDerived[3]. An index outside the array reads 0.
    if (name.contains(QLatin1String("REGARRAY"))) {
        const int n = numberAfter(name, 8);
        return n >= 0 && size_t(n) < c.m_dDerived.size() ? c.m_dDerived[size_t(n)] : 0.0;
    }
    if (is(name, "REGTIPO"))
        return c.IDCOMBOSETPOINT;
    if (is(name, "REGPORTATA"))
        return c.IDCOMBOTIPOPORTATA;
    if (is(name, "REGINTERF"))
        return c.IDCOMBOINTERFACCIA;
    if (is(name, "REGSONDAQ"))
        return c.IDCOMBOSONDAQUALITAARIA;
    if (is(name, "REGDISPLAY"))
        return c.IDCOMBODISPLAYREMOTO;
    if (is(name, "REGCOMMUT"))
        return c.IDCOMBOCOMMUTAZIONE;
    if (is(name, "REGCONTQUADRO"))
        return c.CONTROLLER;
    if (is(name, "REGPOSQUADRO"))
        return c.QE_SEZIONEINDIPENDENTE ? 2.0 : 1.0;
    if (is(name, "REGCOOLINGFAN"))
        return c.COOLINGFAN;
    if (is(name, "REGCONNBOX"))
        return c.CONECTIONBOX;
    if (is(name, "REGFREECOLHEAT"))
        return c.IDCOMBOFREECOOLING;
    if (is(name, "REGTROPICALBOX"))
        return c.QE_TROPICAL;
    if (is(name, "REGEXPQUADRO"))
        return c.m_nExpansionPanel;
    if (suffixFamily(name, {"PUNTI_AI", "PUNTI_AO", "PUNTI_DI", "PUNTI_DO", "PUNTI_BUS"}))
        return controlsPoints(unit, name);
    // The air openings, bypasses and probes of the controls, over the print-order lines.
    static const struct {
        // `kind` is the number handed to the reader, so its meaning depends on the function beside
        // it: "AIRSEZ_IFA" and "NSONDA_TM" both carry 1 but ask for an opening and for a probe.
        const char *name;
        int kind;
        int (*read)(const zolva::model::PrintOrder &, const COffer &, int);
    } lineVariables[] = {
        {"AIRSEZ_IFA", 1, airOpening}, {"AIRSEZ_IEA", 2, airOpening}, {"AIRSEZ_OFA", 3, airOpening},
        {"AIRSEZ_OEA", 4, airOpening}, {"AIRSEZ_IsBHOF", 7, bypass},   {"AIRSEZ_IsBHOE", 8, bypass},
        {"NSONDA_TM", 1, probes},      {"NSONDA_TCM", 2, probes},      {"NSONDA_HM", 3, probes},
        {"NSONDA_TR", 4, probes},      {"NSONDA_TCR", 5, probes},      {"NSONDA_HR", 6, probes},
    };
    for (const auto &v : lineVariables)
        if (is(name, v.name)) {
            // A print order kept in the state spares building one for each marker. Without it, one
            // is built for this single read; it lives until the return expression is done, and the
            // reader gives back a number, so nothing refers to it afterwards.
            if (state.printOrder)
                return v.read(*state.printOrder, unit, v.kind);
            return v.read(zolva::model::BuildPrintOrder(unit), unit, v.kind);
        }
    if (is(name, "TOTKWMOT"))
        return installedMotorPower(unit, false);
    if (is(name, "TOTKWMACC"))
        return installedMotorPower(unit, true);
    if (is(name, "ISINVERTER"))
        return flag(anySection(unit, needsInverter));
    if (is(name, "GETFLUSSO"))
        return unit.PosRipresa == -1 ? 1.0 : 2.0;
    if (is(name, "SECT3DAMPERS")) {
        const CBaseSect *split = splitSection(unit);
        return split && split->m_nType == SECT_MIXING_BOX_3 ? (unit.Verticale ? 2.0 : 1.0) : 0.0;
    }
    if (is(name, "SECTYPERIP")) {
        const CBaseSect *split = splitSection(unit);
        return split && IsSplitType(split->m_nType) ? split->m_nType : 0.0;
    }
    if (is(name, "ISREC"))
        return flag(anySection(unit, [](CBaseSect &s) {
            return s.m_nType == SECT_PLATE_RECOVERY || s.m_nType == SECT_ROTARY_RECOVERY;
        }));
    static const struct {
        const char *name;
        int accessory, value;
    } sensors[] = {{"PR_TSENSOR", 318, 1031},  {"PR_HRSENSOR", 319, 1033}, {"PR_SMOKE", 320, 1035},
                   {"PR_CO2VOC", 321, 1037},   {"PR_DPSWITCH", 322, 1039}, {"PR_MICROSW", 323, 1041},
                   {"PR_DEWSENSOR", 324, 1043}, {"PR_PSENSOR", 325, 1045}};
    for (const auto &s : sensors)
        if (is(name, s.name))
            return sensor(unit, s.accessory, s.value);
    if (is(name, "ISTERMANTIGELO"))
        return frostProtection(unit);
    if (is(name, "ISMISCELA"))
        return flag(anySection(unit, [](CBaseSect &s) {
            return s.m_nType == SECT_MIXING_BOX_2 || s.m_nType == SECT_MIXING_BOX_3
                   || s.m_nType == SECT_PLATE_RECOVERY || s.m_nType == SECT_ROTARY_RECOVERY;
        }));
    // The level indexes count from 0 and the formulas from 1: index 2 reads 3, and an index of -1
    // reads 0.
    if (is(name, "FIRSTTOP1"))
        return unit.m_nLevelIndex[0] + 1;
    if (is(name, "LASTTOP1"))
        return unit.m_nLevelIndex[1] + 1;
    if (is(name, "FIRSTBOTT"))
        return unit.m_nLevelIndex[4] + 1;
    // A vertical unit answers 1 without a look at the levels; otherwise both indexes must be
    // negative.
    if (is(name, "REGRECFIRST")) {
        if (unit.Verticale)
            return 1.0;
        return flag(unit.m_nLevelIndex[4] < 0 && unit.m_nLevelIndex[0] < 0);
    }
    // Listing the full names keeps the digit inside the range fanValue handles: "MANVENT7" matches
    // nothing here and reads -1.
    static const char *const fans[] = {"MANVENT1", "MANVENT2", "MANVENT3", "MANVENT4", "MANVENT5", "MANVENT6",
                                       "RIPVENT1", "RIPVENT2", "RIPVENT3", "RIPVENT4", "RIPVENT5", "RIPVENT6"};
    for (const char *f : fans)
        if (is(name, f))
            return fanValue(unit, name);
    return -1.0;
}

double SectionFormulaVariable(CBaseSect &s, const QString &name)
{
    COffer *unit = s.GetOffer();
    // 1. Accessories.
    if (name.startsWith(QLatin1String("ACC"), Qt::CaseInsensitive)) {
        // The two longer prefixes must be tested before the plain "ACC" number, which would
        // otherwise try to read digits out of "REG" or "ADV". The name is passed on whole to the
        // options section.
        if (name.contains(QLatin1String("ACCREG"), Qt::CaseInsensitive))
            return s.HasValidLinkedSection() ? FormulaVariable(*s.m_pControlsOptions, name, 0.0) : -1.0;
        if (name.contains(QLatin1String("ACCADV"), Qt::CaseInsensitive)) {
            // The options must exist, have a type and be marked ready; in any other state the name
            // reads -1.
            CBaseSect *adv = s.m_pAdvOptions.get();
            return adv && adv->m_nType != -1 && adv->m_bReady ? FormulaVariable(*adv, name, 0.0) : -1.0;
        }
        // "ACC318" reads the value of accessory 318. Names starting with "ACC" end here, and are
        // answered even for a section that belongs to no unit.
        return s.GetAccessoryValue(numberAfter(name, 3));
    }
    // Everything below dereferences the unit, so a section without one stops here.
    if (!unit)
        return -1.0;
    const int pos = s.GetPosition();

    // 2. Names of the section and its place.
    if (is(name, "IDOFFER"))
        return unit->IDOffer;
    if (is(name, "IDRIGA"))
        return unit->IDOfferRighe;
    if (is(name, "IDMAC"))
        return unit->IDMacchina;
    if (is(name, "IDMACUNIV"))
        return unit->IDMacchinaReale;
    if (is(name, "SECT"))
        return s.m_nType;
    if (is(name, "PROF"))
        return unit->GetPanelThickness(true);
    // "LEN" chooses between the manual and the computed length by the unit's flag, while "GETLEN"
    // leaves the choice to the section's own method.
    if (is(name, "LEN"))
        return unit->m_bManualDims ? s.m_dManualLength : double(s.m_nComputedLength);
    if (is(name, "GETLEN"))
        return s.GetLength();
    if (is(name, "BASE"))
        return unit->GetWidthAt(pos);
    if (is(name, "ALT"))
        return unit->GetHeightAt(pos);
    if (is(name, "BASE1"))
        return unit->GetFaceWidthAt(pos);
    if (is(name, "ALT1"))
        return unit->GetFaceHeightAt(pos);
    if (is(name, "HEIGHT"))
        return s.GetHeight();
    if (is(name, "BASEOMEGA"))
        return unit->GetInnerWidthAt(pos, 0);
    if (is(name, "ALTOMEGA"))
        return unit->GetInnerHeightAt(pos);
    if (is(name, "TIPOESEC"))
        return unit->ESECUZIONE;
    if (is(name, "OPZFC"))
        return flag(unit->ESECUZIONE == 3 && UnitPricingState(*unit).fcOption);
    if (is(name, "MATCARP"))
        return unit->Viteria;
    if (is(name, "SPESSLAM"))
        return unit->GetSheetThickness(-1);
    if (is(name, "SECPOS"))
        return pos;
    if (is(name, "NCOMP"))
        return unit->GetSectionCount();
    if (is(name, "ISVERT"))
        return flag(unit->Verticale);
    // Counts the panels of the whole module that holds this section, found by address: six faces
    // with two panels each give 12 for any section in it. The test has to stay above the
    // "PANNELLI" substring test, which would answer this name with the panel thickness setting.
    if (is(name, "NPANNELLI")) {
        double n = 0.0;
        for (const infoPannelliSezione &m : unit->m_arrModules) {
            if (std::find(m.m_arrSections.begin(), m.m_arrSections.end(), &s) == m.m_arrSections.end())
                continue;
            for (const infoPareteSezione &face : m.m_arrFaces)
                n += double(face.m_arrPanels.size());
        }
        return n;
    }

    // 3. Words the name contains (exact case): longer names stop here too.
    if (name.contains(QLatin1String("PANNELLI")))
        return unit->SpessorePannelli;
    if (name.contains(QLatin1String("CHIUSURE")))
        return unit->chiusure;
    if (name.contains(QLatin1String("NMANIGLIE")))
        return s.m_nHandles;
    if (name.contains(QLatin1String("NCERNIERE")))
        return s.m_nHinges;
    if (name.contains(QLatin1String("GETMQCARP")))
        return s.GetSurfaceArea();
    if (name.contains(QLatin1String("BACINELLASUSEZIONI")))
        return unit->TIPObac;
    if (name.contains(QLatin1String("BASAMENTO")))
        return unit->Basamento;
    if (name.contains(QLatin1String("ISPRIMATRATT")))
        return flag(unit->IsFirstTreatmentSection(&s));
    if (name.contains(QLatin1String("ISULTIMAINMODULO")))
        return flag(s.IsLastInModule());
    // A substring test, so "ISLASTSEZ" asked of a section is answered here by its place on the
    // line; it does not get as far as the module test in UnitFormulaVariable. "ISFIRSTSEZ" meets
    // the same end below.
    if (name.contains(QLatin1String("ISLAST")))
        return flag(s.IsLastOfLine());
    if (name.contains(QLatin1String("ISFIRST")))
        return flag(s.IsFirstOfLine());

    // 4. Neighbours, the current part, checks and levels.
    if (is(name, "NEXTSECTTYPE")) {
        const CBaseSect *next = unit->GetNextSectionOnLine(pos, 1);
        return next ? next->m_nType : -1.0;
    }
    if (is(name, "BEFORESECTTYPE")) {
        const CBaseSect *prev = unit->GetPrevSectionOnLine(pos, 1);
        return prev ? prev->m_nType : -1.0;
    }
    // The part cursor moves while a section's parts are walked, which is why these values are not
    // among the markers kept by StableSectionMarkers. With the cursor outside the list, the four
    // sheet names read 0.
    const int part = s.m_nCurrentPart;
    const CQuotaLamiera *current =
        part >= 0 && size_t(part) < s.m_arrSheetParts.size() ? &s.m_arrSheetParts[size_t(part)] : nullptr;
    if (is(name, "BASELAM"))
        return current ? current->m_dDevelopedX : 0.0;
    if (is(name, "ALTLAM"))
        return current ? current->m_dDevelopedY : 0.0;
    if (is(name, "BASELAMINT"))
        return current && !current->m_arrValues.empty() ? current->m_arrValues[0] : 0.0;
    if (is(name, "ALTLAMINT"))
        return current && current->m_arrValues.size() > 1 ? current->m_arrValues[1] : 0.0;
    if (is(name, "LBAC") || is(name, "LENBAC"))
        return s.GetDimensionShift();
    // "CHK12" tells whether accessory 12 is present, where "ACC12" reads its value.
    if (name.startsWith(QLatin1String("CHK"), Qt::CaseInsensitive))
        return flag(s.HasAccessory(numberAfter(name, 3)));
    if (is(name, "SECTTYPE"))
        return s.m_nType;
    // The split position itself belongs to the first part: with PosRipresa 3 in a vertical unit,
    // positions 0 to 3 count and 4 does not. A PosRipresa of -1 matches no position from 0 up.
    const bool beforeSplit = unit->Verticale && pos <= unit->PosRipresa;
    if (is(name, "ONTOP"))
        return flag(s.IsUpperLevel());
    // The state's flag cancels just the upper-level half of the test; sections up to the split
    // still give 1.
    if (is(name, "ONTOP1"))
        return flag((s.IsUpperLevel() && !UnitPricingState(*unit).ontop1Flag) || beforeSplit);
    if (is(name, "ONTOP2"))
        return flag(s.IsUpperLevel() || beforeSplit);
    // The probe and inverter settings belong to the section kinds that
    // carry them; their own vocabularies answer first.
    if (is(name, "PROBE") || is(name, "INVERTEMF"))
        return 0.0;

    // 5. The unit.
    return UnitFormulaVariable(*unit, name);
}

QString DamperActuatorText(CBaseSect &section)
{
    // Counts other than 1, 2 and 4 leave the text empty.
    const double n = FormulaVariable(section, QStringLiteral("NSERV"), 0.0);
    QString text;
    if (n == 1.0) {
        AppPrintLanguage().GetText(132280, text);
    } else if (n == 2.0) {
        AppPrintLanguage().GetText(132285, text);
        // The length matters for two actuators alone. At exactly 2600 text 132285 stays; above
        // that, 132290 is read into the same string.
        if (FormulaVariable(section, QStringLiteral("LSERV"), 0.0) > 2600.0)
            AppPrintLanguage().GetText(132290, text);
    } else if (n == 4.0) {
        AppPrintLanguage().GetText(132300, text);
    }
    return text;
}

} // namespace zolva::pricing
