/*
 * Turns a section's accessories, sheet parts and door fittings into priced items and bill lines,
 * and sums them into the section's price. GetTotalPrice drives the run: it clears the earlier
 * results, has BuildPriceItems fill the accessory list, then CalcPrice the section's own list, and
 * adds up both. Items are tied to accessories, parts and bill lines by position alone, so the
 * order in which codes are collected is shared knowledge between the building, pricing and grid
 * functions. Items priced apart stay out of the total and are written to the grid by
 * CalcSectionPrice.
 */
#include "pricing/SectionPriceItems.h"

#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "platform/Options.h"
#include "db/Prezzi.h"
#include "platform/AppState.h"
#include "model/BaseSect.h"
#include "model/FormulaEvaluator.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "platform/CoreGrid.h"
#include "pricing/ControlItems.h"
#include "pricing/ControlsLists.h"
#include "pricing/FormulaVariables.h"
#include "pricing/PriceLookups.h"
#include "pricing/SectionPriceRules.h"
#include "pricing/SheetMetalCosting.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/TableQuery.h"
#include "pricing/UnitPrices.h"

#include <algorithm>
#include <cmath>

using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;

// A cross-cast from the pricing interface to the section that implements it. The reference form
// throws std::bad_cast if the object is no CBaseSect, so the interface must be mixed into a
// section class.
CBaseSect &ISectionPricing::Priced() { return dynamic_cast<CBaseSect &>(*this); }
double ISectionPricing::GetFormulaVariable(const QString &name, double)
{
    return zolva::pricing::SectionFormulaVariable(Priced(), name);
}
void ISectionPricing::LoadAttenuation(double id, bool add) { zolva::pricing::LoadAttenuation(Priced(), id, add); }
QString ISectionPricing::GetSizedPriceCode(const QString &code)
{
    return zolva::pricing::BaseSizedPriceCode(Priced(), code);
}
void ISectionPricing::BuildPriceItems()
{
    zolva::pricing::BuildPriceItems(Priced());
}
// GetTotalPrice empties the section's own item list just before this call, so a section that does
// not override it contributes only accessory, part and fitting items.
void ISectionPricing::CalcPrice() {}
COleCurrency ISectionPricing::GetTotalPrice()
{
    return zolva::pricing::GetTotalPrice(Priced());
}
COleCurrency ISectionPricing::CalcSectionPrice(CCoreGrid *grid, bool fill, int, int, int, int layout)
{
    zolva::pricing::CalcSectionPrice(Priced(), grid, fill, layout);
    // The result here is a plain zero; the work of the call is the rows written into the grid.
    return COleCurrency();
}
void ISectionPricing::FillTechnicalSheet(CCoreGrid &grid) { zolva::pricing::FillTechnicalSheet(Priced(), grid); }
void ISectionPricing::FillCostReport(CCoreGrid &grid, bool embedded)
{
    zolva::pricing::FillCostReport(Priced(), grid, embedded);
}
void ISectionPricing::FillPriceBreakdown(CCoreGrid *) {}
void ISectionPricing::FormatDataLines(CCoreGrid &grid, int &row, bool upperLevel)
{
    zolva::pricing::FormatDataLines(Priced(), grid, row, upperLevel);
}
COleCurrency ISectionPricing::CalcSheetMetalCost(int, double area, std::vector<CQuotaLamiera> *parts, int id)
{
    return zolva::pricing::CalcSheetMetalCost(Priced(), area, parts, id);
}
QString ISectionPricing::GetFormulaText(const QString &formula)
{
    CBaseSect &section = Priced();
    QString text;
    if (COffer *unit = section.GetOffer())
        zolva::pricing::GetUnitVariableText(*unit, text, formula, &section);
    return text;
}

// The second cast gives null when the section's class does not implement ISectionPricing, so m_own
// may be null while m_base is always bound.
zolva::pricing::SectionPricing::SectionPricing(CBaseSect &section)
    : m_base(section), m_own(dynamic_cast<ISectionPricing *>(&section))
{
}

namespace zolva::pricing {

namespace {

// What a section's pricing keeps between its operations, held with the
// section's formula evaluator (it lives and dies with the section).
class CSectionPricingState : public CTableQueryCache {
public:
    // The sum of the control items from the last GetTotalPrice, kept out of the section's total.
    // The value (-1, 0) says that this total could not be made.
    COleCurrency m_curControlsShare;
};

// Finds the pricing state in the evaluator's query slot or puts one there. If the slot holds a
// plain query cache, its contents are copied into the new state before the slot is overwritten,
// because the overwrite destroys the old object. References to that old cache must not be held
// across the first call.
CSectionPricingState &stateOf(CBaseSect &section)
{
    auto &slot = section.m_formulaEvaluator.m_query;
    if (auto *state = dynamic_cast<CSectionPricingState *>(slot.get()))
        return *state;
    auto fresh = std::make_unique<CSectionPricingState>();
    if (auto *cache = dynamic_cast<CTableQueryCache *>(slot.get()))
        static_cast<CTableQueryCache &>(*fresh) = *cache;
    // Taken before the move: the slot takes over the pointer, but the object itself stays where it
    // is.
    CSectionPricingState &state = *fresh;
    slot = std::move(fresh);
    return state;
}

bool holds(CBaseSect &section, const QString &condition) { return EvaluateSectionFormula(section, condition) != 0.0; }

// CollectPartCodes, PricePartItems and FillAccessoryPriceGrid must all skip by this same test,
// since they match parts to items by counting. Kind 99 is still priced, kind 100 is not.
bool skippedKind(int kind) { return kind == 2 || kind == 4 || kind == 5 || kind > 99; }

// The controls gate of the part passes.
bool controlsGateStops(const COffer &unit, const CQuotaLamiera &part)
{
    // True means the part is left out: it asks for controls while the unit has REGOLAZIONE 0 or no
    // valid controls. A part with m_nControls below 1 is never held back.
    if (part.spec().m_nControls < 1)
        return false;
    return unit.REGOLAZIONE == 0 || !unit.m_controls.m_bValid;
}

// The number `_wtol` reads at the start of the text.
int leadingNumber(QString text)
{
    // A condition such as "@CHK120@" is reduced to "120" before it is read as a number.
    text.remove(QLatin1Char('@'));
    text.remove(QLatin1String("CHK"));
    return StringToLong(text);
}

QString partCode(CBaseSect &section, const CQuotaLamiera &part)
{
    const QString &code = part.spec().m_strPriceCode;
    // The "-1" keeps a place in the code list for a part that has no code to look up.
    // LoadPriceItems gives that place a zero price, and PricePartItem later puts the formula's
    // result there.
    if (part.spec().m_nKind == 3 || code.startsWith(QLatin1Char('=')))
        return QStringLiteral("-1");
    if (code.startsWith(QLatin1Char('?')))
        return zolva::pricing::SizedPriceCode(section, code.mid(1));
    return code;
}

double factorOf(CBaseSect &section, const CQuotaLamiera &part)
{
    const QString &text = part.spec().m_strFactor;
    // A part without a factor text counts once, so its price passes through unchanged.
    return text.isEmpty() ? 1.0 : EvaluateSectionFormula(section, text);
}

COleCurrency amountOf(const priceInfo &item)
{
    return item.m_dQuantity != 1.0 ? CurrencyTimesFactor(item.m_dQuantity, item.m_curPrice) : item.m_curPrice;
}

// Negative, so that the "below zero" test in GetTotalPrice recognises it. A price of zero is a
// valid price and does not count as missing.
const COleCurrency kMissing(-1, -1);

} // namespace

std::vector<int> AccessoryIdsInOrder(const CBaseSect &section)
{
    std::vector<int> ids(section.m_mapAccessori.keyBegin(), section.m_mapAccessori.keyEnd());
    // The sorted order decides which price item belongs to which accessory. BuildPriceItems and
    // FillAccessoryPriceGrid both walk it, so they arrive at the same positions.
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool HasDoorFittings(const CBaseSect &section) { return section.m_bHasHandles || section.m_bHasHinges; }

void SetDoorFittings(CBaseSect &section)
{
    const COffer *unit = section.GetOffer();
    const int n = DoorFittingCount(unit ? unit->GetHeightAt(99) : 0);
    section.m_nHandles = n;
    section.m_nHinges = n;
}

QString DoorHandleCode(const CBaseSect &section)
{
    return HandleCode(section.GetOffer() ? section.GetOffer()->SpessorePannelli : 0);
}

QString DoorHingeCode(const CBaseSect &section)
{
    return HingeCode(section.GetOffer() ? section.GetOffer()->chiusure : 0);
}

QString SizedPriceCode(CBaseSect &section, const QString &code)
{
    // The section's own rule goes first. The interface's default calls BaseSizedPriceCode directly
    // and not this function, which keeps the two from calling each other without end.
    if (auto *own = dynamic_cast<ISectionPricing *>(&section))
        return own->GetSizedPriceCode(code);
    return BaseSizedPriceCode(section, code);
}

QString BaseSizedPriceCode(const CBaseSect &section, const QString &code)
{
    return zolva::pricing::BaseSizedPriceCode(code, section.GetOffer() ? section.GetOffer()->IDMacchinaReale : 0);
}

priceInfo GetFormulaPriceItem(CBaseSect &section, const QString &code)
{
    CFormulaEvaluator &e = section.m_formulaEvaluator;
    // The evaluation returns the price and leaves code, quantity and text id behind in the
    // evaluator. The id is reset first so that one from an earlier formula cannot be taken for
    // this one's, and all three are read before another formula runs.
    e.m_nCodeResult = -1;
    const double v = EvaluateSectionFormula(section, code);
    priceInfo item(DoubleToCurrency(v));
    item.m_strPriceCode = e.m_strTextResult;
    item.m_dQuantity = e.m_dQuantityResult;
    item.m_nTextId = e.m_nCodeResult;
    item.m_nExtraA = -1;
    item.m_nExtraB = -1;
    return item;
}

namespace {

// Accessory codes; the excluded ones are priced apart at once.
void CollectAccessoryCodes(CBaseSect &s, COffer &unit, const std::vector<int> &accessories, QStringList &codes)
{
    for (int id : accessories) {
        const CAccessorioInfo &a = s.m_mapAccessori[id];
        const QString &text = a.m_strCodPrezzo;
        if (text.isEmpty() || text.contains(QLatin1Char('=')))
            continue;
        if (a.m_nEscluso) {
            priceInfo record;
            // An excluded accessory without a price row is dropped silently here; it never reaches
            // the missing-price check of the total.
            if (LookupPriceRecord(unit, text, record)) {
                record.m_dQuantity = s.GetAccessoryQuantity(text);
                // The accessory's id replaces the row's text id, because CalcSectionPrice uses it
                // to fetch the description and to find the accessory's labour times.
                record.m_nTextId = id;
                s.m_arrSeparateItems.push_back(record);
            }
        } else {
            codes.append(text);
        }
    }
}

// Part codes: the parts whose conditions hold and that are no alternative;
// whether any part counts at all.
bool CollectPartCodes(CBaseSect &s, const COffer &unit, QStringList &codes)
{
    bool anyPart = false;
    for (CQuotaLamiera &p : s.m_arrSheetParts) {
        if (skippedKind(p.spec().m_nKind) || controlsGateStops(unit, p))
            continue;
        // Set before the conditions are judged, so it tells that some part passed the kind and
        // controls checks, not that one was included.
        anyPart = true;
        // Both flags are set afresh on each run, because PricePartItems and the grid read them
        // later. A part without conditions is included; the second condition is evaluated only if
        // the precondition holds.
        p.m_bIncluded = 1;
        p.m_bAlternative = 0;
        if (!p.spec().m_strPrecondition.isEmpty())
            p.m_bIncluded = holds(s, p.spec().m_strPrecondition);
        if (p.m_bIncluded && !p.spec().m_strCondition.isEmpty())
            p.m_bIncluded = holds(s, p.spec().m_strCondition);
        if (!p.m_bIncluded)
            continue;
        if (!p.spec().m_strAltCondition.isEmpty())
            p.m_bAlternative = holds(s, p.spec().m_strAltCondition);
        // An alternative part stays marked as included but adds no code, so it has no place in the
        // item list and must not be counted when the parts are matched to items.
        if (p.m_bAlternative)
            continue;
        codes.append(partCode(s, p));
    }
    return anyPart;
}

// An alternative part is priced apart.
void PriceAlternativePart(CBaseSect &s, COffer &unit, const CQuotaLamiera &p, double factor, const QString &code)
{
    priceInfo item;
    if (code.startsWith(QLatin1Char('='))) {
        item = GetFormulaPriceItem(s, code);
        const double v = s.GetActuatorValue(item, code, 0);
        // A zero from the formula's quantity means that it sets none, and the part's own amount is
        // used.
        item.m_dQuantity = v != 0.0 ? v : p.m_dAmount;
    } else if (LookupPriceRecord(unit, code, item)) {
        item.m_dQuantity = p.m_dAmount;
    } else {
        return;
    }
    item.m_curPrice = CurrencyTimesFactor(factor, item.m_curPrice);
    // The number inside the alternative condition serves as the text id, by which CalcSectionPrice
    // finds the description and the accessory times.
    item.m_nTextId = leadingNumber(p.spec().m_strAltCondition);
    s.m_arrSeparateItems.push_back(item);
}

// An included part's item, loaded with the codes: its factor, its formula's
// quantity and text, and the part's figures from the item.
void PricePartItem(CBaseSect &s, const COffer &unit, CQuotaLamiera &p, priceInfo &item, double factor,
                   const QString &code, bool controlsParts)
{
    if (code.startsWith(QLatin1Char('='))) {
        // The zero-priced placeholder loaded for "-1" is replaced as a whole by the formula's
        // item; only then is the factor applied.
        item = GetFormulaPriceItem(s, code);
        item.m_curPrice = CurrencyTimesFactor(factor, item.m_curPrice);
        const double q = s.GetActuatorValue(item, code, 0);
        if (q != 0.0)
            p.m_dAmount = q;
        const double t = s.GetActuatorValue(item, code, 1);
        if (t != 0.0)
            p.m_nTextId = int(std::trunc(t));
        const SheetPartSpec &spec = p.spec();
        // Looked-up codes got their bill line in LoadPriceItems. A formula part gets one here, and
        // only with a text id and a price above zero; kind 1 parts with thickness -2 are left out.
        if (p.m_nTextId > 0 && item.m_curPrice > COleCurrency() && !(spec.m_nKind == 1 && spec.m_dThickness == -2.0)) {
            const QString none;
            AddBomLineByTextId(s, p.m_nTextId, &item, &item.m_strPriceCode, &none, p.m_dAmount);
            s.m_arrBomLines.back().m_strUnit = p.spec().m_strUnit;
        }
    } else {
        item.m_curPrice = CurrencyTimesFactor(factor, item.m_curPrice);
    }
    item.m_dQuantity = p.m_dAmount;
    item.m_nControls = p.spec().m_nControls;
    if (controlsParts && p.spec().m_nControls >= 1)
        s.m_arrControlParts.push_back(p);
    p.m_strCode = item.m_strPriceCode;
    // A cost is kept on the part for kind 1 only: an amount of 2.5 at a price of 4 gives 10. Parts
    // of other kinds get zero here, though their item still counts in the total.
    p.m_curCost = p.spec().m_nKind == 1 ? CurrencyTimesFactor(item.m_dQuantity, item.m_curPrice) : COleCurrency();
    p.m_dWeight = 0.0;
    // Part and item fill each other's gaps. With 0 on the part and 500 on the item both end at
    // 500; with 300 on the part and -1 on the item both end at 300.
    if (p.m_nTextId == 0)
        p.m_nTextId = item.m_nTextId;
    if (item.m_nTextId == -1 || item.m_nTextId == 0)
        item.m_nTextId = p.m_nTextId;
    if (item.m_dWeightPerUnit > 0.0)
        p.m_dWeight = p.m_dAmount * item.m_dWeightPerUnit;

    // A "?" code was resolved before loading, and the bill line carries the resolved code, so it
    // has to be resolved again to find the line. Only the first matching line is adjusted.
    const QString resolved = code.startsWith(QLatin1Char('?')) ? zolva::pricing::SizedPriceCode(s, code.mid(1)) : code;
    for (elemdistbase &line : s.m_arrBomLines) {
        if (line.m_strPriceCode != resolved)
            continue;
        line.m_curItemPrice = item.m_curPrice;
        line.m_dQuantity *= p.m_dAmount;
        line.m_strUnit = p.spec().m_strUnit;
        // The line stays in the bill with quantity zero. Its code becomes "-1" because
        // GetTotalPrice leaves such lines alone and would otherwise write a quantity back.
        if (p.spec().m_strFactor == QLatin1String("@CLASSE3@") && unit.CLASSESERRANDE == 4) {
            line.m_dQuantity = 0.0;
            line.m_strPriceCode = QStringLiteral("-1");
        }
        break;
    }
}

// Part items, after the accessories' items in the loaded order.
void PricePartItems(CBaseSect &s, COffer &unit, int accessoryCodes)
{
    // The parts' items start right after the accessories' items. With two accessory codes and
    // three parts of which the second is an alternative, the first part takes item 2 and the third
    // takes item 3.
    int k = accessoryCodes;
    const bool controlsParts = unit.REGOLAZIONE != 0 && unit.m_controls.m_bValid;
    for (CQuotaLamiera &p : s.m_arrSheetParts) {
        // These checks repeat those of CollectPartCodes. If one side changed alone, each later
        // part would be priced with its neighbour's item.
        if (skippedKind(p.spec().m_nKind) || !p.m_bIncluded || controlsGateStops(unit, p))
            continue;
        const double factor = factorOf(s, p);
        const QString &code = p.spec().m_strPriceCode;

        if (p.m_bAlternative) {
            PriceAlternativePart(s, unit, p, factor, code);
            continue;
        }
        if (size_t(k) >= s.m_arrAccessoryPriceItems.size())
            break;
        PricePartItem(s, unit, p, s.m_arrAccessoryPriceItems[size_t(k)], factor, code, controlsParts);
        ++k;
    }
}

// Formula accessories, judged by the price row their formula left current.
void PriceFormulaAccessories(CBaseSect &s, const std::vector<int> &accessories, bool second)
{
    for (int id : accessories) {
        const CAccessorioInfo &a = s.m_mapAccessori[id];
        const QString &text = a.m_strCodPrezzo;
        if (!text.startsWith(QLatin1Char('=')))
            continue;
        const COleCurrency price = GetFormulaPriceItem(s, text).m_curPrice;
        priceInfo item(price);
        PriceRow row;
        // Must follow the evaluation directly: it reads the price row on which the formula's
        // look-up ended, and another look-up would move it.
        const bool onRow = CurrentPriceRow(second, row);
        // The formula's price is trusted only if it lies within 2 of that row's price. Against a
        // row of 100, a result of 101.50 passes and 103 does not; without a row the comparison is
        // with zero.
        const double d = std::fabs(CurrencyToDouble(price) - (onRow ? CurrencyToDouble(row.price) : 0.0));
        if (a.m_nEscluso) {
            if (d < 2.0) {
                item.m_strPriceCode = row.articleCode;
                item.m_nTextId = onRow ? row.textId : -1;
                s.m_arrSeparateItems.push_back(item);
            }
            continue;
        }
        if (onRow) {
            item.m_dWeightPerUnit = row.weight;
            // An extra value of -1 in the row means none, so the item's initial value stays.
            if (row.extra1 != -1.0)
                item.m_dExtra1 = row.extra1;
            if (row.extra2 != -1.0)
                item.m_dExtra2 = row.extra2;
        }
        if (d >= 2.0) {
            // The item is appended even without a usable price, so the positions of the following
            // accessories still fit. Its negative price makes GetTotalPrice report it and give up
            // the total.
            item.m_curPrice = kMissing;
            item.m_dWeightPerUnit = item.m_dExtra1 = item.m_dExtra2 = 0.0;
            item.m_strPriceCode.clear();
            s.m_arrArticleCodes.append(QString());
            s.m_arrAccessoryPriceItems.push_back(item);
            continue;
        }
        item.m_strPriceCode = row.articleCode;
        s.m_arrArticleCodes.append(item.m_strPriceCode);
        s.m_arrAccessoryPriceItems.push_back(item);
        if (onRow && row.textId > 0) {
            // The copy inside the list is the one that must receive the bill line's index; a
            // change to the local item would be lost.
            priceInfo &added = s.m_arrAccessoryPriceItems.back();
            AddBomLineByTextId(s, row.textId, &added, &added.m_strPriceCode, &added.m_strPriceCode, 1.0);
            added.m_nBomLine = std::int16_t(s.m_arrBomLines.size() - 1);
        }
    }
}

// Door-fitting quantities: the last items before the formula accessories
// (last) and the bill lines before the part items (lines).
void SetDoorFittingQuantities(CBaseSect &s, int last, int lines, bool hinges, bool handles, const QString &handleCode)
{
    // Hinges are undone first because their code was appended last. With five loaded items and
    // both fittings, the hinges are item 4 and the handles item 3.
    if (hinges && last >= 0) {
        s.m_arrAccessoryPriceItems[size_t(last)].m_dQuantity = s.m_nHinges;
        --last;
        if (lines >= 1) {
            elemdistbase &line = s.m_arrBomLines[size_t(lines - 1)];
            // The line's code is checked because a hinge without a text id has no bill line, and
            // the last line then belongs to something else. Only a recognised hinge line is
            // counted off before the handle's line is looked at.
            if (line.m_strPriceCode == QLatin1String("CERNIERA") || line.m_strPriceCode == QLatin1String("CERNASPORT")
                || line.m_strPriceCode == QLatin1String("CERNNONINTR")) {
                line.m_dQuantity *= s.m_nHinges;
                --lines;
            }
        }
    }
    if (handles && last >= 0) {
        s.m_arrAccessoryPriceItems[size_t(last)].m_dQuantity = s.m_nHandles;
        if (lines >= 1 && s.m_arrBomLines[size_t(lines - 1)].m_strPriceCode == handleCode)
            s.m_arrBomLines[size_t(lines - 1)].m_dQuantity *= s.m_nHandles;
    }
}

} // namespace

QString BomLineText(int textId, const QString &articleCode, const QString &priceCode)
{
    // Without a text id the line is described by its article and price codes behind a general
    // text, so it can still be traced to the price list.
    if (textId > 0)
        return LanguageText(AppLanguage(), textId);
    return LanguageText(AppLanguage(), 500000) + QStringLiteral(" CODART:") + articleCode + QStringLiteral(" - CODPREZZO:")
           + priceCode;
}

void AddBomLineByTextId(CBaseSect &s, int textId, const priceInfo *item, const QString *code, const QString *priceCode,
                        double quantity)
{
    // Null pointers become empty texts for the description only; AddBomLine receives the pointers
    // as they came.
    const QString text = BomLineText(textId, code ? *code : QString(), priceCode ? *priceCode : QString());
    s.AddBomLine(text, item, code, priceCode, quantity);
}

// Looks up each code and writes the result into the item at the same position, in the accessory
// list when secondList is set and otherwise in the section's own list. The caller must have sized
// that list to at least the number of codes, as at() throws beyond its end.
void LoadPriceItems(CBaseSect &s, const QStringList &codes, bool secondList)
{
    // An empty code list returns before anything is touched, the extra weight included.
    if (codes.isEmpty())
        return;
    const int nSecond = int(s.m_arrAccessoryPriceItems.size());
    if (secondList)
        s.m_arrArticleCodes.resize(nSecond);
    else
        s.m_arrArticleCodes.resize(s.m_arrArticleCodes.size() + qsizetype(s.m_arrPriceItems.size()));
    // The first list's texts follow the second list's.
    const int textBase = secondList ? 0 : nSecond;

    COffer *unit = s.GetOffer();
    for (int i = 0; i < codes.size(); ++i) {
        const QString &code = codes.at(i);
        priceInfo &item = secondList ? s.m_arrAccessoryPriceItems.at(size_t(i)) : s.m_arrPriceItems.at(size_t(i));
        // Reset before the look-up, so a placeholder or a missing row does not bring the weight of
        // an earlier row into the sum below.
        item.m_dLoadedWeight = 0.0;
        // A placeholder is priced at zero and not marked as missing, so it does not stop the
        // total. It gets neither a bill line nor a text.
        if (code == QLatin1String("-1")) {
            if (secondList)
                item.m_curPrice = COleCurrency();
            else
                item.SetPrice(COleCurrency());
            item.m_nBomLine = -1;
            item.m_nTextId = -1;
            continue;
        }
        // The row in place: what the item takes of it is copied before
        // anything else may seek the list again.
        const PriceRow *record = unit ? FindPriceRow(IsSecondPriceList(*unit), code) : nullptr;
        if (!record) {
            item.m_curPrice = MissingPriceMarker();
            // The missing-price message names the code the list lacks.
            item.m_strItemCode = code;
            s.m_arrArticleCodes[textBase + i].clear();
            continue;
        }
        const int textId = record->textId;
        item.m_dLoadedWeight = record->weight;
        s.m_arrArticleCodes[textBase + i] = record->articleCode;
        if (secondList) {
            item.m_curPrice = record->price;
            item.m_strPriceCode = record->priceCode;
            // Only the accessory list takes its quantity from the section here; in the section's
            // own list the quantity is left as it stands.
            item.m_dQuantity = s.GetAccessoryQuantity(code);
        } else {
            item.SetPrice(record->price);
        }
        if (textId > 0) {
            AddBomLineByTextId(s, textId, &item, &s.m_arrArticleCodes.at(textBase + i), &code, item.m_dQuantity);
            item.m_nBomLine = std::int16_t(s.m_arrBomLines.size() - 1);
            item.m_nTextId = textId;
        } else {
            item.m_nBomLine = -1;
            item.m_nTextId = -1;
        }
    }
    // The extra weight is that of the rows the section's items now come
    // from: pricing again, by whatever road, rebuilds it and never adds to it.
    s.m_dExtraWeight = 0.0;
    for (const auto *items : {&s.m_arrPriceItems, &s.m_arrAccessoryPriceItems})
        for (const priceInfo &priced : *items)
            s.m_dExtraWeight += priced.m_dLoadedWeight;
}

// Collects all codes in one fixed order, namely looked-up accessories, parts, handles, hinges, and
// loads them in one pass. The later steps find their items by counting in that order, and the
// formula accessories are appended behind them.
void BuildPriceItems(CBaseSect &s)
{
    s.m_arrAccessoryPriceItems.clear();
    s.m_arrSeparateItems.clear();
    COffer *unit = s.GetOffer();
    if (!unit)
        return;
    const bool second = IsSecondPriceList(*unit);
    const bool fittings = HasDoorFittings(s);
    if (s.m_mapAccessori.isEmpty() && !fittings && s.m_arrSheetParts.empty())
        return;
    if (fittings)
        SetDoorFittings(s);
    const std::vector<int> accessories = AccessoryIdsInOrder(s);

    QStringList codes;
    CollectAccessoryCodes(s, *unit, accessories, codes);
    // Read before the part codes are appended, as it is also the position of the first part's
    // item.
    const int accessoryCodes = int(codes.size());
    const bool anyPart = CollectPartCodes(s, *unit, codes);

    // Door fittings.
    const QString handleCode = DoorHandleCode(s);
    const QString hingeCode = DoorHingeCode(s);
    const bool handles = s.m_bHasHandles;
    // Hinges for which the unit's closure gives no code are not priced, and the grid applies the
    // same test.
    const bool hinges = s.m_bHasHinges && !hingeCode.isEmpty();
    if (handles)
        codes.append(handleCode);
    if (hinges)
        codes.append(hingeCode);

    if (!codes.isEmpty()) {
        // LoadPriceItems does not grow the list, so it gets one fresh item per code beforehand.
        s.m_arrAccessoryPriceItems.assign(size_t(codes.size()), priceInfo());
        LoadPriceItems(s, codes, true);
    }

    // Counted between loading and part pricing: the fittings' lines are the last ones at this
    // moment, and formula parts may add more behind them.
    const int linesBefore = int(s.m_arrBomLines.size());
    if (anyPart)
        PricePartItems(s, *unit, accessoryCodes);
    // Taken before the formula accessories are appended, while the fittings are still the last
    // items.
    const int lastBefore = int(s.m_arrAccessoryPriceItems.size()) - 1;
    PriceFormulaAccessories(s, accessories, second);
    SetDoorFittingQuantities(s, lastBefore, linesBefore, hinges, handles, handleCode);
}

void RebuildPriceItems(CBaseSect &s)
{
    // The filter list keeps the length of the own list and holds a zero price wherever nothing is
    // to be charged, so both can be read with one index. With four items and positions 1 and 9,
    // only item 1 keeps its price and 9 is ignored.
    s.m_arrFilterPriceItems.resize(s.m_arrPriceItems.size());
    for (priceInfo &item : s.m_arrFilterPriceItems)
        item.SetPrice(COleCurrency());
    for (int p : s.m_arrPricedPositions) {
        if (p >= 0 && size_t(p) < s.m_arrPriceItems.size())
            s.m_arrFilterPriceItems[size_t(p)].SetPrice(s.m_arrPriceItems[size_t(p)].m_curPrice);
    }
}

COleCurrency GetInnerSectionPrice(CBaseSect &section)
{
    section.GetPartValue();
    return PricingOf(section)->GetTotalPrice();
}

COleCurrency GetTotalPrice(CBaseSect &s)
{
    CSectionPricingState &state = stateOf(s);
    COffer *unit = s.GetOffer();
    COleCurrency total;
    // Everything the run produces is emptied before the first exit, so a failed total leaves no
    // bill lines or weight from an earlier one. The bill lines must also be gone before the items
    // are built, since items store indexes into that list.
    state.m_curControlsShare = COleCurrency();
    s.m_arrControlParts.clear();
    s.m_dExtraWeight = 0.0;
    s.m_arrBomLines.clear();
    if (!s.IsCalculated() || !unit) {
        state.m_curControlsShare = COleCurrency(-1, 0);
        return kMissing;
    }
    // Without all three conditions, control items are counted neither in the total nor in the
    // controls share.
    const bool chain =
        GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0 && unit->REGOLAZIONE != 0 && unit->m_controls.m_bValid;

    auto pricing = PricingOf(s);
    // The accessory list comes before CalcPrice because the article codes of the own list are
    // placed behind those of the accessories.
    pricing->BuildPriceItems();
    s.m_arrPriceItems.clear();
    pricing->CalcPrice();

    const bool filter = IsFilterType(s.m_nType);
    // One item into the sums; false for a missing price.
    const auto add = [&](const priceInfo &item) {
        // A missing price enters the sums before it is noticed. That has no effect, because the
        // caller then returns kMissing and the share is overwritten.
        const COleCurrency amount = amountOf(item);
        if (item.m_nControls >= 1) {
            if (chain)
                state.m_curControlsShare += amount;
        } else {
            total += amount;
        }
        // Replaces the line's quantity by that for all machines: three machines with 2.5 each give
        // 7.5. Lines with code "-1" keep the zero set in PricePartItem.
        if (item.m_nBomLine != -1 && item.m_nBomLine < int(s.m_arrBomLines.size())) {
            elemdistbase &line = s.m_arrBomLines[size_t(item.m_nBomLine)];
            if (line.m_strPriceCode != QLatin1String("-1"))
                line.m_dQuantity = unit->NMACCHINE * item.m_dQuantity;
        }
        return !(item.m_curPrice < COleCurrency());
    };

    // The missing price named, with the section and its place: the item's
    // own code and quantity (the section's, not the filter's copy).
    const auto missing = [&](const priceInfo &own) {
        // The section's own air line: a unit without a split has only its
        // supply line (read as "after the split" every section was a return one).
        const bool returnLine = unit->PosRipresa != -1 && unit->GetAirLineValue(7, s.GetPosition()) != 0.0;
        const QString where = LanguageText(AppPrintLanguage(), returnLine ? 93180 : 93190);
        const QString message = QString::asprintf("MISSING PRICE: SECTION:%s PRICE:%s QTY:%.2f CODE:%s "
                                                  "POSITION SECTION:N\u00b0%d %s\n",
                                                  qUtf8Printable(GetTypeName(s)), qUtf8Printable(own.m_curPrice.Format()),
                                                  own.m_dQuantity, qUtf8Printable(own.m_strItemCode), s.GetPosition(),
                                                  qUtf8Printable(where));
        ShowUnitMessage(unit, message);
        state.m_curControlsShare = COleCurrency(-1, 0);
        return kMissing;
    };
    for (size_t i = 0; i < s.m_arrPriceItems.size(); ++i) {
        // For filter sections the reduced prices are summed, so positions that are not charged add
        // nothing.
        const priceInfo &item =
            filter && i < s.m_arrFilterPriceItems.size() ? s.m_arrFilterPriceItems[i] : s.m_arrPriceItems[i];
        if (!add(item))
            return missing(s.m_arrPriceItems[i]);
    }
    // A door fitting or an accessory without a price row names itself too.
    for (const priceInfo &item : s.m_arrAccessoryPriceItems)
        if (!add(item))
            return missing(item);
    total += s.m_curSubassemblyPrice;
    return total;
}

// Meaningful only after GetTotalPrice has run for the section, since nothing else sets the value.
COleCurrency ControlsShare(CBaseSect &section) { return stateOf(section).m_curControlsShare; }

// Writes the items priced apart to the end of the grid with their selling prices. It relies on
// m_arrSeparateItems as BuildPriceItems left it and does not change the section's total.
void CalcSectionPrice(CBaseSect &s, CCoreGrid *grid, bool fill, int layout)
{
    COffer *unit = s.GetOffer();
    if (!grid || !fill || !unit)
        return;
    const bool second = IsSecondPriceList(*unit);
    const int rows = grid->GetRowCount();

    SeparatePriceFactors f;
    LookupPrice(*unit, QStringLiteral("MANODOP"), f.labourRate);
    f.packagingKind = unit->IMBALLO;
    // Packaging kinds 2 to 6 pick the five selected columns in order, 2 being PERCKIT and 6
    // PERCFILMHIG. For any other kind the percentage keeps its initial value.
    if (unit->IMBALLO != 1) {
        CPrezzi q;
        if (q.Open(QStringLiteral("SELECT PERCKIT,PERCFILM,EUROGABBIA,EUROCASSA,PERCFILMHIG FROM MOLTIPLICATORIADD "
                                  "where IDBRAND = ? and tipo = ?"),
                   {AppState().m_nBrand, second ? 1 : 0}, second)
            && unit->IMBALLO >= 2 && unit->IMBALLO <= 6)
            f.packagingPercent = q.GetDouble(unit->IMBALLO - 1);
    }
    f.edition = CatalogueBlocks().m_dMoltPelva;
    f.hygienic = unit->HYGIENE != 0;
    f.discount = unit->Sconto;

    if (s.m_arrSeparateItems.empty())
        return;
    if (grid->GetColCount() < 30)
        grid->SetColCount(30);
    double asideMinutes = 0.0;
    for (const auto *list : {&s.m_arrLabourTimes, &s.m_arrPartOperationTimes})
        for (const tempi &t : *list)
            if (t.m_dTimeAside > 0.0)
                asideMinutes += t.m_dTimeAside;
    bool refused = false;
    // The row is fixed and each item inserts two rows there, so a later item pushes the earlier
    // ones down and the last one ends on top. The second row of each pair stays blank as a gap.
    const int row = rows + 1;
    for (const priceInfo &item : s.m_arrSeparateItems) {
        grid->InsertRows(row, 2);
        QString description;
        s.GetAccessoryValueText(0, QStringLiteral("/d%1").arg(item.m_nTextId), description);
        // Starts again from the common minutes for each item, so one accessory's time does not run
        // on into the next. With 30 common minutes and 10 for the accessory, the item is priced
        // with 40.
        f.labourMinutes = asideMinutes;
        for (const tempi &t : s.m_arrAccessoryTimes)
            if (t.m_dTimeAside > 0.0 && t.m_nAccessoryId == item.m_nTextId)
                f.labourMinutes += t.m_dTimeAside;
        const auto price = SeparateItemSellingPrice(item.m_curPrice, item.m_dQuantity, f);
        // Only remembered here, so that the user gets one message after the loop while each
        // refused item shows a dash.
        refused = refused || !price;
        const QString text = QString::asprintf("N\u00b0 %.2f      \u20ac ", item.m_dQuantity)
                             + (price ? FormatCurrency(*price) : QStringLiteral("-"));
        CGridStyle font;
        font.SetFontSize(10);
        // Layout 0 shows description and price, layout 1 the description alone. Any other layout
        // gets the inserted rows without content.
        if (layout == 0) {
            grid->SetRowHeight(row, row, 18);
            grid->SetValueRange(CGridRange::Cell(row, 8), description);
            grid->SetValueRange(CGridRange::Cell(row, 30), text);
            grid->SetStyleRange(CGridRange::Cell(row, 8), font);
            grid->SetStyleRange(CGridRange::Cell(row, 30), font);
        } else if (layout == 1) {
            grid->SetRowHeight(row, row, 18);
            grid->SetValueRange(CGridRange::Cell(row, 1), description);
            grid->SetStyleRange(CGridRange::Cell(row, 1), font);
        }
    }
    if (refused)
        ShowUnitMessage(unit, QStringLiteral("No selling price: the general costs (%1 %) and the gross margin (%2 %) "
                                          "must each stay below 100 %.")
                               .arg(f.edition[3] + f.edition[4] + f.edition[5] + f.edition[6])
                               .arg(f.edition[7]));
}

// Finds each item again by replaying the order in which BuildPriceItems laid them out, since the
// items do not say where they came from. A change to that order has to be made in both places.
void FillAccessoryPriceGrid(CBaseSect &s, CCoreGrid *grid)
{
    if (!grid || s.m_arrAccessoryPriceItems.empty() || s.m_mapAccessori.isEmpty())
        return;
    if (grid->GetColCount() < 31)
        grid->SetColCount(31);
    int row = grid->GetRowCount();
    const auto addRow = [&](const priceInfo &item, const QString &description, const QString &shown) {
        ++row;
        grid->InsertRows(row, 1);
        grid->SetValueRange(CGridRange::Cell(row, 3), description);
        grid->SetValueRange(CGridRange::Cell(row, 18),
                            QStringLiteral("\u20ac ") + FormatCurrency(CurrencyTimesFactor(item.m_dQuantity, item.m_curPrice)));
        grid->SetValueRange(CGridRange::Cell(row, 22), QStringLiteral("\u20ac ") + FormatCurrency(item.m_curPrice));
        grid->SetValueRange(CGridRange::Cell(row, 26), QString::asprintf("Qty. N. %.2f ", item.m_dQuantity));
        grid->SetValueRange(CGridRange::Cell(row, 31), shown);
    };
    const auto item = [&](int k) -> const priceInfo * {
        // A position outside the list gives null, and the row is then left out.
        return k >= 0 && size_t(k) < s.m_arrAccessoryPriceItems.size() ? &s.m_arrAccessoryPriceItems[size_t(k)] : nullptr;
    };
    const std::vector<int> accessories = AccessoryIdsInOrder(s);

    int k = 0;
    for (int id : accessories) {
        const CAccessorioInfo &a = s.m_mapAccessori[id];
        const QString &text = a.m_strCodPrezzo;
        if (text.isEmpty() || text.startsWith(QLatin1Char('=')) || a.m_nEscluso)
            continue;
        const priceInfo *it = item(k);
        if (it && text != QLatin1String("-1") && s.m_mapValueTextIds.contains(a.m_nIdValAccessorio))
            addRow(*it, LanguageText(AppLanguage(), s.m_mapValueTextIds.value(a.m_nIdValAccessorio)),
                   ShownPriceCode(it->m_strPriceCode, s.m_arrFormulaFunctions));
        // Counts on even when no row was written, because the accessory's code still holds a place
        // in the item list.
        ++k;
    }

    // Part items get no rows here; they are counted only to step over them.
    int f = k;
    for (const CQuotaLamiera &p : s.m_arrSheetParts)
        if (!skippedKind(p.spec().m_nKind) && !p.m_bAlternative && p.m_bIncluded)
            ++f;
    const bool handles = s.m_bHasHandles;
    const bool hinges = s.m_bHasHinges && !DoorHingeCode(s).isEmpty();
    // With three looked-up accessories, two parts and both fittings, the handles are item 5, the
    // hinges item 6, and the formula accessories start at 7.
    const int handleItem = f;
    if (handles)
        ++f;
    const int hingeItem = f;
    if (hinges)
        ++f;

    // The formula accessories are shown before the fittings although their items lie behind them,
    // which is why the fitting positions were noted first.
    for (int id : accessories) {
        const CAccessorioInfo &a = s.m_mapAccessori[id];
        if (!a.m_strCodPrezzo.startsWith(QLatin1Char('=')) || a.m_nEscluso)
            continue;
        const priceInfo *it = item(f);
        if (it && s.m_mapValueTextIds.contains(a.m_nIdValAccessorio))
            addRow(*it, LanguageText(AppLanguage(), s.m_mapValueTextIds.value(a.m_nIdValAccessorio)), it->m_strPriceCode);
        ++f;
    }

    const auto fittingRow = [&](int index, int count) {
        const priceInfo *it = item(index);
        if (!it)
            return;
        QString description = LanguageText(AppLanguage(), it->m_nTextId);
        // The fitting's text carries "(V1)" where the number of pieces belongs.
        ReplaceInString(QStringLiteral("(V1)"), description, FormatNumber(count, 0));
        addRow(*it, description, it->m_strPriceCode);
    };
    if (handles)
        fittingRow(handleItem, s.m_nHandles);
    if (hinges)
        fittingRow(hingeItem, s.m_nHinges);
}

void CollectControlItems(CBaseSect &s, std::vector<infoControlItem> &items)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache)
        return;
    // The section's formulas decide which blocks of its type apply. Matches are appended to the
    // caller's list, so several sections can be collected into one; without cached tables the list
    // stays as it was.
    const auto blocks =
        MatchingControlBlocks(cache->m_arrDwgBlocchiReg, s.m_nType,
                              [&s](const QString &f) { return EvaluateSectionFormula(s, f); });
    for (const ControlBlock &b : blocks) {
        infoControlItem item;
        item.m_nPosition = s.GetPosition();
        item.m_nSectionType = s.m_nType;
        item.m_strBlockName = b.blockName;
        item.m_strDwgFile = b.dwgFile;
        item.m_strLayer = b.layer;
        item.m_strLayerCondition = b.layerCondition;
        item.m_nBlockOrder = b.blockOrder;
        items.push_back(item);
    }
}

bool HasPriceLines(CBaseSect &section)
{
    // Accepts null, since a linked box or a damper may be absent.
    const auto own = [](const CBaseSect *s) { return s && !s->m_arrSeparateItems.empty(); };
    if (own(&section))
        return true;
    // A mixing box or a recovery section also counts as having lines when only one of the sections
    // inside it has items priced apart.
    if (const IMixingBoxSection *box = section.AsMixingBox())
        return own(box->LinkedBox(0)) || own(box->LinkedBox(1));
    if (const IRecoverySection *recovery = section.AsRecovery())
        for (const CBaseSect *damper : recovery->Dampers())
            if (own(damper))
                return true;
    return false;
}

QString GetTypeName(const CBaseSect &section)
{
    // Uses the print language, unlike the bill lines, whose texts are in the program's language.
    return LanguageText(AppPrintLanguage(), section.m_nTypeTextId);
}

} // namespace zolva::pricing
