#pragma once

// What the pricing engine keeps for a unit beyond the offer's own members:
// the walkers' current module and panel, the structure codes, component
// times and largest panel sizes of the structure load, the roof and
// drip-tray rows, the labour-hours row of the unit's machine and the unit's
// default part list.
//
// The unit owns its state (COffer::m_pPricingState): it dies with the unit,
// and a full reset of the unit (its constructor's too) starts it afresh.
// User-interface thread only.

#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "model/SectionRecords.h"
#include "pricing/StructurePrices.h"

#include <QString>
#include <QVariantList>

#include <array>
#include <vector>

namespace zolva::pricing {

struct CUnitPricingState : CUnitEngineState {
    // Set by the code that walks the casing modules and the panel sizes
    // before it evaluates a formula; -1 stands outside the lists.
    int currentModule = -1;
    int currentPanel = -1;
    // The print order of the price sheet or print now running (PrintOrderInUse);
    // null outside one.
    const zolva::model::PrintOrder *printOrder = nullptr;
    // The unit row's FC option flag and the layout flag "ONTOP1" tests.
    bool fcOption = false;
    bool ontop1Flag = false;
    // The unit's controls option set carries the sensors' second flag.
    bool sensorFlag = false;

    // LoadStructurePrices.
    std::array<QString, kStructureSlots> structureCodes;
    std::array<std::array<double, 24>, kComponentTypes> structureTimes{};
    double maxPanelLength = 0.0, maxPanelHeight = 0.0;
    // GetRoofPrice and GetDripTrayPrice.
    std::array<double, 24> roofTimes{};
    std::array<double, 24> dripTrayTimes{};
    int roofDimension = 0;
    int dripTrayLength = 0, dripTrayWidth = 0;

    // The [ORE LAVORAZIONE] row of the real machine (read on first use).
    int labourHoursMachine = -1000;
    QVariantList labourHours;

    // The parts of the unit itself (BuildSheetMetalParts without a section).
    std::vector<CQuotaLamiera> defaultParts;
};

CUnitPricingState &UnitPricingState(const COffer &unit);
// Starts the unit's state afresh.
void ResetUnitPricingState(const COffer &unit);

// The print order the unit's formulas read over its air lines ("AIRSEZ_",
// "NSONDA_") while this lives: the one a price sheet or a print worked out
// and walks. Outside one they read the order the unit has as it stands.
class PrintOrderInUse {
public:
    PrintOrderInUse(const COffer &unit, const zolva::model::PrintOrder &order);
    ~PrintOrderInUse();
    PrintOrderInUse(const PrintOrderInUse &) = delete;
    PrintOrderInUse &operator=(const PrintOrderInUse &) = delete;

private:
    const COffer &m_unit;
    const zolva::model::PrintOrder *m_previous;
};

} // namespace zolva::pricing
