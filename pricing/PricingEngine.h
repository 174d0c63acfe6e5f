#pragma once

// The pricing engine behind the model's hooks and the formula evaluator's
// table functions: one object the program installs at start-up
// (InstallPricingEngine) and tests install for their own life
// (ScopedPricingEngine). It answers the section and unit operations whose
// base bodies belong to pricing: formula evaluation with the variables,
// sheet-metal parts, structure prices, price items and
// totals, controls items and the base data-sheet texts. The operations
// themselves live in the topic files beside it; later parts of the engine
// derive from this class to add theirs.

#include "model/EngineHooks.h"
#include "pricing/TableFunctions.h"

class CPricingEngine : public CPricingHooks, public zolva::pricing::CPricingTableFunctions {
public:
    // ---- section operations ------------------------------------------
    double EvaluateFormula(CBaseSect &section, const QString &formula) override;
    QString GetTypeText(CBaseSect &section, int pos, const QString &text) override;

    // ---- unit operations -----------------------------------------------
    double EvaluateSheetMetalParts(COffer &unit, CBaseSect &section, int first, int last, bool flag) override;
    void LoadStructurePrices(COffer &unit) override;
    void LoadMachineMultiplier(COffer &unit) override;
    // Also starts the unit's pricing state afresh: a full unit reset (and the
    // unit's constructor) asks for the version.
    void ResetUnitPricing(COffer &unit) override;

protected:
    // ---- what the table functions ask of the unit ----------------------
    bool SecondPriceList(const CBaseSect &section) override;
    int RealMachineId(const CBaseSect &section) override;
    // Column n of [ORE LAVORAZIONE] for the unit's real machine, read once
    // per machine.
    double LabourHoursColumn(const CBaseSect &section, int column) override;
    ActuatorInputs ActuatorInputsOf(const CBaseSect &section) override;
    int NeighbourType(const CBaseSect &section, bool next) override;
};

// The engine of the program: installed as the pricing hooks and the
// evaluator's table functions.
void InstallPricingEngine();

// The engine for the life of the object (tests, benchmarks).
class ScopedPricingEngine {
public:
    ScopedPricingEngine();
    ~ScopedPricingEngine();
    ScopedPricingEngine(const ScopedPricingEngine &) = delete;
    ScopedPricingEngine &operator=(const ScopedPricingEngine &) = delete;
    CPricingEngine &engine() { return m_engine; }

private:
    CPricingEngine m_engine;
};

namespace zolva::pricing {
// COffer::CalcActuatorPrice: the unit price of the section's damper
// actuators of a kind (1-12); the count goes to `count`, the size class to
// `size`, the price row's article code and text id to `articleCode` and
// `textId`. countOnly stops after the count and returns it.
double CalcActuatorPrice(COffer &unit, int kind, QString *articleCode, double *count, CBaseSect *section,
                         bool countOnly, int *size, int *textId);
} // namespace zolva::pricing
