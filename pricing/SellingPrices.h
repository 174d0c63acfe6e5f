#pragma once

// The price chain that turns the unit's cost of materials and the cost of
// its controls module into their transfer, list and net prices: consumables,
// labour, general costs, gross margin, transfer and system factors, series
// and unit multipliers, extras and the selling level. Every amount times a
// factor is truncated at the fourth decimal (CurrencyTimesFactor); transfer
// prices are rounded to whole units as RoundValue(x + 0.45, 0).
//
// Percentages are in percent; m[i] is entry i of the edition parameters
// ([MOLTIPLICATORI Pelva], columns 2-34), v52 column 54 of [MOLTIPLICATORI
// VARI]. General costs (m[3] to m[6]) or a gross margin (m[7]) of 100 % or
// more have no price: the chain refuses them.

#include "platform/OleCurrency.h"

#include <QString>

#include <array>
#include <vector>

namespace zolva::pricing {

// One extra price line of the controls module: price times quantity, and
// the points it adds (analogue in and out, digital in and out).
struct ControlsExtraLine {
    COleCurrency price;
    double quantity = 0.0;
    std::array<int, 4> points{};
};

struct SellingInputs {
    COleCurrency unitCost;     // the unit's cost of materials (the total of costs)
    COleCurrency controlsCost; // the controls module's cost of materials
    COleCurrency labourRate;   // per hour
    double labourHours = 0.0;
    std::array<double, 33> edition{}; // m[0..32]
    double executionType4Factor = 1.0; // v[52]
    double machineMultiplier = 0.0;    // Moltiplicatore, percent (-1.0 without a row)
    unsigned sysTable = 100;           // percent applied to the transfer price
    int executionType = 0;             // ESECUZIONE
    bool hygiene = false;              // HYGIENE
    double unitMultiplier = 1.0;       // 0 or below: 1.0
    bool controlsChain = false;        // the controls module is priced
    bool controlsApart = false;        // REGOLAZIONEPRZSEP: quoted apart from the unit
    COleCurrency extraPrices;          // the offer's separate extra price lines
    COleCurrency customSections;       // cost of the custom sections
    COleCurrency moduleAccessories;    // the module accessories' extra prices
    std::vector<ControlsExtraLine> controlsExtras;
    double sconto = 1.0;               // selling level; 0 or below: 1.0
};

// The factors of the chain.
struct SellingFactors {
    double consumptions = 0.0;  // kc
    double generalCosts = 1.0;  // kg
    double grossMargin = 1.0;   // km
    double transfer = 1.0;      // kt
    double system = 1.0;        // ks
    double series = 1.0;        // S
    double unit = 1.0;          // U
    double controlsSurcharge = 1.0; // kr (1.0 when m[32] is 0 or below)
    bool surcharge = false;     // m[32] above 0
};

// False, with the reason, for general costs or a gross margin of 100 % or more.
bool ComputeSellingFactors(const SellingInputs &in, SellingFactors &factors, QString &refusal);

struct SellingResult {
    SellingFactors factors;
    COleCurrency transfer;          // the unit's transfer price before extras (whole units)
    double transferPrice = 0.0;     // TRANSFERPRICE: with the extras and custom sections at transfer level
    double totalListPrice = 0.0;    // m_dTotalListPrice
    double extraAndCustom = 0.0;    // EXTRAPREZZOECUSTOM
    double machinePrice = 0.0;      // PrezzoMacchina
    double controlsPrice = 0.0;     // PREZZOREGOLAZIONE
    double sconto = 1.0;            // the selling level used
    COleCurrency unitNet;           // the unit's net selling price
    COleCurrency controlsList;      // the controls module's list price with its extras
    COleCurrency controlsNet;       // its net price (the chain runs)
    COleCurrency controlsExtras;    // X
    std::array<int, 4> addedPoints{}; // added by the extra lines
};

// The price pass; false when the factors are refused (`refusal` says why).
bool ComputeSellingPrices(const SellingInputs &in, SellingResult &out, QString &refusal);

// Transfer rounding: a fraction of more than 0.05 goes up to the next unit.
COleCurrency RoundTransfer(const COleCurrency &amount);

} // namespace zolva::pricing
