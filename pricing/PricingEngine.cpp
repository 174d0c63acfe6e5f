/*
 * Answers the pricing questions of the model and of the formula evaluator, mostly by passing them
 * on to free functions in zolva::pricing. One engine object is registered for both roles, so a
 * formula started through the hooks can come back to the same object for labour hours, actuator
 * inputs or a neighbour's type. The engine class keeps no data of its own: what lasts between
 * calls sits in the unit's pricing state and in the global formula evaluator. CalcActuatorPrice
 * and the table functions take the damper data from the same helper, so both work with the same
 * count and area.
 */
#include "pricing/PricingEngine.h"

#include "pricing/HolePatterns.h"

#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/FormulaEvaluator.h"
#include "pricing/FormulaVariables.h"
#include "pricing/HolePatterns.h"
#include "pricing/PriceLookups.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/UnitPricingState.h"
#include "pricing/UnitPrices.h"
#include "pricing/UnitStructurePrices.h"
#include "pricing/ControlsLists.h"

#include <cmath>

using namespace zolva::pricing;

namespace {

CPricingEngine &programEngine()
{
    // Built on the first call and kept until the program ends, so the pointers handed out at
    // installation stay valid.
    static CPricingEngine engine;
    return engine;
}

// The damper a section's actuators drive: their count ("NSERV") and the
// damper area in m² (the opening of the dampered kinds; the fan's opening
// rounded up to whole hundredths of a metre).
CPricingTableFunctions::ActuatorInputs actuatorInputs(const CBaseSect &section)
{
    auto &s = const_cast<CBaseSect &>(section);
    CPricingTableFunctions::ActuatorInputs in;
    // A fractional count is cut, not rounded: 1.9 gives 1 actuator.
    in.count = int(std::trunc(FormulaVariable(s, QStringLiteral("NSERV"))));
    const double w = section.m_infoSection.m_dWidth, h = section.m_infoSection.m_dHeight;
    switch (section.m_nType) {
    case SECT_MIXING_BOX_1:
    case SECT_MIXING_BOX_2:
    case SECT_MIXING_BOX_3:
    case SECT_PLATE_RECOVERY:
    case SECT_ROTARY_RECOVERY:
    case SECT_DAMPER:
    case SECT_MIXING_BOX_LINKED:
    case SECT_RECIRCULATION_DAMPER:
        // The opening is in millimetres: 1200 by 500 gives 0.6 m².
        in.area = w / 1000.0 * (h / 1000.0);
        break;
    case SECT_FAN:
        // Each side loses its fraction of a millimetre and gets 0.0449 m added before rounding:
        // 1200.7 mm becomes 1.2, then 1.2449, and is then rounded to two decimals. The area is
        // therefore larger than the plain opening.
        in.area = RoundValue(std::trunc(w) / 1000.0 + 0.0449, 2) * RoundValue(std::trunc(h) / 1000.0 + 0.0449, 2);
        break;
    default:
        break;
    }
    return in;
}

} // namespace

// ---- section operations ------------------------------------------------

double CPricingEngine::EvaluateFormula(CBaseSect &section, const QString &formula)
{
    return EvaluateSectionFormula(section, formula);
}

QString CPricingEngine::GetTypeText(CBaseSect &section, int, const QString &) { return GetTypeName(section); }

// ---- unit operations -----------------------------------------------------

double CPricingEngine::EvaluateSheetMetalParts(COffer &unit, CBaseSect &section, int, int, bool)
{
    // The range and the flag are not used; the section's parts are evaluated as a whole.
    return zolva::pricing::EvaluateSectionParts(unit, section);
}

// The full qualification is needed here and in the next method: the bare name would find the
// member itself and call it without end.
void CPricingEngine::LoadStructurePrices(COffer &unit) { zolva::pricing::LoadStructurePrices(unit); }
void CPricingEngine::LoadMachineMultiplier(COffer &unit) { zolva::pricing::LoadMachineMultiplier(unit); }

// The unit evaluator's outputs and row cache belong to the unit it last
// served; a new unit starts without them.
void CPricingEngine::ResetUnitPricing(COffer &) { GlobalFormulaEvaluator() = CFormulaEvaluator(); }

// ---- unit answers of the table functions ---------------------------------

bool CPricingEngine::SecondPriceList(const CBaseSect &section)
{
    // A section that belongs to no unit counts as using the first price list.
    return section.GetOffer() && IsSecondPriceList(*section.GetOffer());
}

int CPricingEngine::RealMachineId(const CBaseSect &section)
{
    return section.GetOffer() ? section.GetOffer()->IDMacchinaReale : -1;
}

double CPricingEngine::LabourHoursColumn(const CBaseSect &section, int column)
{
    const COffer *unit = section.GetOffer();
    CDatabaseHolders *db = ActiveDatabases();
    if (!unit || !db)
        return 0.0;
    CUnitPricingState &state = UnitPricingState(*unit);
    // The row is read again only when the unit's machine changes. The number is stored before the
    // query, so a query that finds nothing is not repeated for the same machine.
    if (state.labourHoursMachine != unit->IDMacchinaReale) {
        state.labourHoursMachine = unit->IDMacchinaReale;
        FirstRowSilently(db->m_dbMacchine, QStringLiteral("SELECT * FROM [ORE LAVORAZIONE] WHERE IDMACCHINA = ?"),
                         {unit->IDMacchinaReale}, state.labourHours);
    }
    // Columns count from 1; a number outside the row gives 0 hours.
    return column >= 1 && column <= state.labourHours.size() ? ColumnAsDouble(state.labourHours, column) : 0.0;
}

CPricingTableFunctions::ActuatorInputs CPricingEngine::ActuatorInputsOf(const CBaseSect &section)
{
    return actuatorInputs(section);
}

int CPricingEngine::NeighbourType(const CBaseSect &section, bool next)
{
    const COffer *unit = section.GetOffer();
    if (!unit)
        return -1;
    const int p = section.GetPosition();
    // Positions count from 1 and GetSection from 0. For position 3 the next section is at index 3
    // and the previous one at index 1; the first section's previous index is -1, which the check
    // below turns into "no neighbour".
    const int index = next ? p : p - 2;
    if (index < 0 || index >= unit->GetSectionCount())
        return -1;
    const CBaseSect *neighbour = unit->GetSection(index);
    return neighbour ? neighbour->m_nType : -1;
}

// ---- installation ---------------------------------------------------------

void InstallPricingEngine()
{
    SetPricingHooks(&programEngine());
    SetFormulaTableFunctions(&programEngine());
    // The parts of the engine outside this class.
    zolva::pricing::InstallHolePatterns();
}

ScopedPricingEngine::ScopedPricingEngine()
{
    SetPricingHooks(&m_engine);
    SetFormulaTableFunctions(&m_engine);
    zolva::pricing::InstallHolePatterns();
}

// Clears both registrations before m_engine is destroyed, so no pointer to it remains. The engine
// installed earlier is not put back, so scopes must not be nested, and the program's engine needs
// a new InstallPricingEngine afterwards.
ScopedPricingEngine::~ScopedPricingEngine()
{
    SetPricingHooks(nullptr);
    SetFormulaTableFunctions(nullptr);
}

namespace zolva::pricing {

double CalcActuatorPrice(COffer &unit, int kind, QString *articleCode, double *count, CBaseSect *section,
                         bool countOnly, int *size, int *textId)
{
    // The common failure exit: it resets the outputs that were asked for and returns -1. `size` is
    // not reset, so after a failed lookup it still holds the class that was tried.
    const auto none = [&] {
        if (articleCode)
            articleCode->clear();
        if (textId)
            *textId = -1;
        if (count)
            *count = 0.0;
        return -1.0;
    };
    const QString stem = ActuatorStem(kind);
    if (stem.isEmpty())
        return none();
    const CPricingTableFunctions::ActuatorInputs in =
        section ? actuatorInputs(*section) : CPricingTableFunctions::ActuatorInputs{};
    if (count)
        *count = in.count;
    const int sizeClass = ActuatorSizeClass(in.area, in.count);
    if (size)
        *size = sizeClass;
    // Comes after the size class, so a count-only call fills `count` and `size` but leaves the
    // article code and text id as they were.
    if (countOnly)
        return in.count;
    PriceRow row;
    // The key is the kind's stem followed by the size class, so class 3 looks for the stem with
    // "3" at its end. A missing row also sets the count back to 0.
    if (!SeekPriceRow(IsSecondPriceList(unit), stem + QString::number(sizeClass), row))
        return none();
    if (articleCode)
        *articleCode = row.articleCode;
    if (textId)
        *textId = row.textId;
    return CurrencyToDouble(row.price);
}

} // namespace zolva::pricing
