/*
 * Keeps the installed hook objects for pricing, drawing and Ecodesign, and defines the default
 * behaviour of their base classes. Callers reach an object through the getters, and virtual
 * dispatch picks its override or the body here. Three pricing bodies pass the call on to a
 * separately registered engine, while the rest answer with neutral values or do nothing. The
 * pointers are stored without taking ownership, so an installed object must outlive its use.
 */
#include "model/EngineHooks.h"

#include "db/TextLookup.h"
#include "platform/HookSlot.h"
#include "model/BaseSect.h"
#include "model/Offer.h"

namespace {
using zolva::platform::HookSlot;

HookSlot<CPricingHooks> g_pricing;
HookSlot<CDrawingHooks> g_drawing;
// Kept apart from the slot, so a hooks object that overrides only some operations still reaches
// the engine for the three forwarded ones.
CPricingHooks *g_pricingEngine = nullptr;
} // namespace

CPricingHooks &PricingHooks() { return g_pricing.get(); }
void SetPricingHooks(CPricingHooks *hooks) { g_pricing.installed = hooks; }
void SetPricingEngineHooks(CPricingHooks *engine) { g_pricingEngine = engine; }
CDrawingHooks &DrawingHooks() { return g_drawing.get(); }
void SetDrawingHooks(CDrawingHooks *hooks) { g_drawing.installed = hooks; }

CPricingHooks::~CPricingHooks() = default;


// The bodies the pricing engine gives them, once it is installed.

bool CPricingHooks::CalculateAllSections(COffer &unit, int machineId, int returnMachineId, int split)
{
    // Without an engine bool{} gives false, which reads as a failed calculation. The registered
    // engine must override this method and the two forwarded ones below: otherwise its call would
    // land here again and recurse without end.
    return g_pricingEngine ? g_pricingEngine->CalculateAllSections(unit, machineId, returnMachineId, split) : bool{};
}

bool CPricingHooks::CanEndModuleAfter(CBaseSect &section, double runningLength, int level)
{
    return g_pricingEngine ? g_pricingEngine->CanEndModuleAfter(section, runningLength, level) : bool{};
}

bool CPricingHooks::LayoutModules(COffer &unit, bool keepExtraLengths)
{
    return g_pricingEngine ? g_pricingEngine->LayoutModules(unit, keepExtraLengths) : bool{};
}

double CPricingHooks::EvaluateFormula(CBaseSect &section, const QString &formula)
{
    // Plain arithmetic: variables are the pricing engine's to substitute.
    QString text = formula.trimmed();
    // Trimming comes first so that the sign is found behind leading blanks: " =2*3" is evaluated
    // as "2*3". Only one sign is removed.
    if (text.startsWith(QLatin1Char('=')))
        text.remove(0, 1);
    // The evaluator is bound to its section before Value runs, and the binding remains after the
    // call.
    section.m_formulaEvaluator.m_pSection = &section;
    return section.m_formulaEvaluator.Value(text);
}

QString CPricingHooks::GetTypeText(CBaseSect &section, int, const QString &) { return LookupText(section.m_nTypeTextId); }


// Not forwarded to the engine: a hooks object has to override it to get a total other than 0.
double CPricingHooks::EvaluateSheetMetalParts(COffer &, CBaseSect &, int, int, bool) { return 0.0; }

void CPricingHooks::LoadStructurePrices(COffer &) {}
void CPricingHooks::LoadMachineMultiplier(COffer &) {}
void CPricingHooks::ResetUnitPricing(COffer &) {}

CDrawingHooks::~CDrawingHooks() = default;

QString CDrawingHooks::LoadPicture(CBaseSect &, int) { return QString(); }

namespace {
HookSlot<CEcodesignHooks> g_ecodesign;
} // namespace

CEcodesignHooks &EcodesignHooks() { return g_ecodesign.get(); }
void SetEcodesignHooks(CEcodesignHooks *hooks) { g_ecodesign.installed = hooks; }

CEcodesignHooks::~CEcodesignHooks() = default;
// Level 0 is distinct from the -99 of a unit that cannot be judged.
int CEcodesignHooks::CheckErpCompliance(COffer &) { return 0; }
double CEcodesignHooks::CalcFanSpecificPower(COffer &, int, int) { return 0.0; }
// The empty braces take the member defaults, so both class indices are -1, meaning none, rather
// than 0, which would be the best class.
EnergyClasses CEcodesignHooks::GetEnergyClasses(COffer &) { return {}; }
bool CEcodesignHooks::IsErp2018TierInForce(COffer &) { return false; }
// The list has one entry even by default, so a caller has a text to show.
std::vector<int> CEcodesignHooks::ErpUnitKindTexts(COffer &) { return {911101}; }
int CEcodesignHooks::HasHeatRecovery(COffer &) { return 0; }
bool CEcodesignHooks::MeetsErp2016(COffer &, double) { return false; }
bool CEcodesignHooks::MeetsErp2018(COffer &, double) { return false; }
double CEcodesignHooks::CalcSfpInt(COffer &, double, double) { return 0.0; }
double CEcodesignHooks::CalcReferenceFilterDpF7(COffer &) { return 0.0; }
double CEcodesignHooks::CalcReferenceFilterDpM5(COffer &) { return 0.0; }
ErpFigures CEcodesignHooks::Figures(COffer &) { return {}; }
