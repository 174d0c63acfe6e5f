// The material and labour of a catalogue id rather than of a section (the
// unit's own parts and times under id 11000): its parts priced by their
// price codes, the cost split between the controls equipment and the rest,
// and its labour time records. Formulas see the unit's variables only.

#include "pricing/MaterialCost.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/UnitPrices.h"

namespace {
// Reads 0 beyond the end, as a part may hold fewer values than the index asks for.
double PartValue(const CQuotaLamiera &part, size_t k) { return k < part.m_arrValues.size() ? part.m_arrValues[k] : 0.0; }
} // namespace

namespace zolva::pricing {

// Each part passes the filters on kind, controls, conditions and price before its cost is split;
// one that fails stays in `parts` but adds no cost or weight. `cost` and `controlsCost` are added
// to, not reset, so the caller gives their starting amounts.
double CalcSectionMaterialCost(COffer &unit, int id, std::vector<CQuotaLamiera> &parts, COleCurrency &cost, int value,
                               COleCurrency &controlsCost, bool noLines)
{
    BuildSheetMetalParts(unit, nullptr, id, true, QString(), &parts, unit.IDMacchina);
    EvaluateSheetMetalParts(unit, nullptr, nullptr, -1, &parts);
    const bool hasControls = unit.REGOLAZIONE != 0;
    double weight = 0.0;
    for (CQuotaLamiera &part : parts) {
        const int kind = part.spec().m_nKind;
        if (kind == 2 || kind == 4 || kind == 5 || kind > 99)
            continue;
        const bool controls = part.spec().m_nControls >= 1;
        // Controls parts need both a non-zero REGOLAZIONE and a valid controls set; otherwise they
        // are dropped before their conditions are evaluated.
        if (controls && !(hasControls && unit.m_controls.m_bValid))
            continue;
        part.m_bIncluded = 1;
        if (!part.spec().m_strPrecondition.isEmpty())
            part.m_bIncluded = EvaluateUnitFormula(unit, part.spec().m_strPrecondition, nullptr) != 0.0;
        // The condition is evaluated only when the precondition held.
        if (part.m_bIncluded && !part.spec().m_strCondition.isEmpty())
            part.m_bIncluded = EvaluateUnitFormula(unit, part.spec().m_strCondition, nullptr) != 0.0;
        if (!part.m_bIncluded)
            continue;
        QString code = part.spec().m_strPriceCode;
        // A formula code becomes "-1", which the test below stops before the price list is
        // searched.
        if (code.startsWith(QLatin1Char('=')))
            code = QStringLiteral("-1");
        priceInfo item;
        if (code == QLatin1String("-1") || !zolva::pricing::LookupPriceRecord(unit, code, item))
            continue;
        const QString &factorText = part.spec().m_strFactor;
        const double factor = factorText.isEmpty() ? 1.0 : EvaluateUnitFormula(unit, factorText, nullptr);
        part.m_strCode = item.m_strPriceCode;
        part.m_curCost = CurrencyTimesFactor(part.m_dAmount, item.m_curPrice);
        part.m_nTextId = item.m_nTextId;
        // The factor scales only the share added to the costs: an amount of 2 at price 10 with
        // factor 0.5 stores 20 in the part and adds 10. Weight and bill-of-materials amount stay
        // unscaled.
        const COleCurrency share = CurrencyTimesFactor(factor, part.m_curCost);
        if (controls) {
            AddToCurrency(controlsCost, share);
            const auto add = [&](std::int16_t &points, size_t k) {
                // The sum is cut to a whole number, not rounded: 3 points plus 1.5 give 4.
                points = std::int16_t(int(points + PartValue(part, k)));
            };
            add(unit.m_controls.m_nPointsAI, 1);
            add(unit.m_controls.m_nPointsAO, 6);
            add(unit.m_controls.m_nPointsDI, 7);
            add(unit.m_controls.m_nPointsDO, 8);
            add(unit.m_controls.m_nPointsBus, 9);
            // Copied once code, cost and text id are set, so the controls list carries them; the
            // owner id is set on the copy alone.
            CQuotaLamiera copy = part;
            copy.m_nOwnerId = id;
            unit.m_arrControlParts.push_back(copy);
        } else {
            AddToCurrency(cost, share);
        }
        part.m_dWeight = part.m_dAmount * item.m_dWeightPerUnit;
        weight += part.m_dWeight;
        // Without lines, the costs, points and weight are still counted.
        if (!noLines)
            unit.m_arrBomLines.push_back(MakeDistBaseElement(value, value, QString(), id, unit.IDOfferRighe,
                                                        AppLanguage().GetText(item.m_nTextId), part.m_dAmount,
                                                        part.spec().m_strUnit, item.m_curPrice, item.m_strPriceCode,
                                                        QString(), part.spec().m_strPriceCode, -1));
    }
    return weight;
}

double CalcSectionLabourTime(COffer &unit, int id, std::vector<tempi> &times, bool evaluate)
{
    if (id < 0)
        return 0.0;
    // The rows are replaced even when nothing is evaluated, whereas an id below 0 leaves the
    // caller's list untouched.
    times.clear();
    CBaseSect::ReadTimeRows(id, times);
    double total = 0.0;
    if (!evaluate)
        return total;
    for (const tempi &t : times)
        if (t.m_strCondition.isEmpty() || EvaluateUnitFormula(unit, t.m_strCondition, nullptr) != 0.0)
            total += EvaluateUnitFormula(unit, t.m_strFormula, nullptr);
    return total;
}

} // namespace zolva::pricing
