#pragma once

// The plug-in points of the pricing engine and of the drawings in the
// section and offer operations. The base bodies of the section's pricing
// and drawing operations, and the unit's whole-unit calculation and casing
// build-up, belong to those subsystems: they install an implementation at
// start-up and the model forwards to it. Until one is installed the
// defaults answer as a unit that nothing has priced or drawn yet: no parts,
// no picture, zero prices, formulas evaluated as plain arithmetic (a
// leading "=" skipped, no variables).
// Base bodies the pricing engine has built are defined in pricing/ and
// answer for every hooks object that does not override them: the module
// layout and the whole-unit calculation (zolva::pricing::LayoutModules,
// zolva::pricing::CalculateAllSections), the module break rule, the
// sheet-metal costing and the production minutes. What only a higher layer
// calls it calls there itself: a section's formula variables and
// attenuation are pricing's ISectionPricing, the price sheet is
// zolva::pricing::CalcPriceSheet, a section's price items and their
// bill-of-materials lines zolva::pricing::LoadPriceItems, its door leaves
// and damper dimension lines zolva::drawings::BuildDoors and
// BuildDimensionLines.
//
// The hooks are not owned and live as long as the program; tests install
// theirs for their own life (ScopedPricingHooks in tests/support).

#include "platform/OleCurrency.h"

#include <QString>

#include <vector>

class CBaseSect;
class COffer;

class CPricingHooks {
public:
    virtual ~CPricingHooks();

    // Section operations whose base body belongs to the pricing engine.
    // The model's own catalogue formulas on a section, with its variables.
    virtual double EvaluateFormula(CBaseSect &section, const QString &formula);
    virtual bool CanEndModuleAfter(CBaseSect &section, double runningLength, int level);
    virtual QString GetTypeText(CBaseSect &section, int pos, const QString &text);

    // Unit operations of the pricing engine.
    // Total of the section's sheet-metal parts first..last (-1 all).
    virtual double EvaluateSheetMetalParts(COffer &unit, CBaseSect &section, int first, int last, bool flag);
    // The whole-unit calculation; true when nothing failed.
    virtual bool CalculateAllSections(COffer &unit, int machineId, int returnMachineId, int split);
    virtual bool LayoutModules(COffer &unit, bool keepExtraLengths);
    virtual void LoadStructurePrices(COffer &unit);
    // The unit's machine multiplier (Moltiplicatore) for its machine,
    // edition and price list; without the engine it is left as it is.
    virtual void LoadMachineMultiplier(COffer &unit);
    // A full reset of the unit (its constructor's too): what the engine
    // shares between units starts afresh.
    virtual void ResetUnitPricing(COffer &unit);
};

class CDrawingHooks {
public:
    virtual ~CDrawingHooks();

    // The picture's base name from the section definitions (a grid
    // section's constructor).
    virtual QString LoadPicture(CBaseSect &section, int kind);
};

// The Ecodesign (ErP) figures of the unit that the windows show. The
// defaults answer as a unit without figures: level 0, no heat recovery,
// zeros.
struct ErpFigures {
    double recoveryEfficiency = 0; // EFFERP, percent
    double sfpFirst = 0, sfpSecond = 0;     // W/(m³/s)
    double powerFirst = 0, powerSecond = 0; // kW, per air line
    double effFirst = 0, effSecond = 0;     // per air line, 0..1
};

// The Eurovent energy classes of the unit: index 0 "A+" .. 5 "E" (negative:
// none), variant 2 "(N)", 3 "(H)".
struct EnergyClasses {
    int winterIndex = -1, winterVariant = 0;
    int summerIndex = -1, summerVariant = 0;
};

class CEcodesignHooks {
public:
    virtual ~CEcodesignHooks();
    // -99 when the unit cannot be judged, else the compliance level.
    virtual int CheckErpCompliance(COffer &offer);
    virtual bool IsErp2018TierInForce(COffer &offer);
    virtual int HasHeatRecovery(COffer &offer);
    virtual bool MeetsErp2016(COffer &offer, double sfpInt);
    virtual bool MeetsErp2018(COffer &offer, double sfpInt);
    virtual double CalcSfpInt(COffer &offer, double dpF7, double dpM5);
    // The texts naming the unit's kind as the regulation has it (COffer::ErpUnitKindTexts).
    virtual std::vector<int> ErpUnitKindTexts(COffer &offer);
    virtual double CalcReferenceFilterDpF7(COffer &offer);
    virtual double CalcReferenceFilterDpM5(COffer &offer);
    virtual ErpFigures Figures(COffer &offer);
    // The specific fan power of an air line (selector 3: the unit) or of one
    // fan (-1: all), W/(l/s); 0 for a unit without figures.
    virtual double CalcFanSpecificPower(COffer &offer, int lineSelector, int fan);
    // No classes for a unit that was not assessed.
    virtual EnergyClasses GetEnergyClasses(COffer &offer);
};

CEcodesignHooks &EcodesignHooks();
void SetEcodesignHooks(CEcodesignHooks *hooks); // nullptr: the defaults

CPricingHooks &PricingHooks();
void SetPricingHooks(CPricingHooks *hooks); // nullptr: the defaults
// The pricing engine's bodies of the defaults (pricing/PricingEngineHooks.h),
// installed once at start-up; until then those hooks do nothing.
void SetPricingEngineHooks(CPricingHooks *engine);
CDrawingHooks &DrawingHooks();
void SetDrawingHooks(CDrawingHooks *hooks);
