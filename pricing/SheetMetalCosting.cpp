// The section's sheet-metal costing: folded sheets by weight at the sheet
// price of their material and thickness, descriptive bill-of-materials
// lines for the other parts without a price code, and sub-assemblies with
// their own price items.

#include "pricing/SheetMetalCosting.h"

#include "pricing/SectionPriceItems.h"
#include "pricing/PricingEngineHooks.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/FormulaVariables.h"
#include "pricing/PlainFormulaValues.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/UnitPrices.h"
#include "pricing/UnitStructurePrices.h"

#include <algorithm>

namespace {

constexpr double kSteelDensity = 7.9;     // kg per m² and mm
constexpr double kAluminiumDensity = 2.7; // material code 2

// Rounds to whole units, so a dimension of 0.4 prints as "0" and is then dropped like a true zero
// by PartDimensionsText.
QString Number0(double v) { return QString::asprintf("%.0f", v); }
double Value(const CQuotaLamiera &part, size_t k) { return k < part.m_arrValues.size() ? part.m_arrValues[k] : 0.0; }

// Inclusion with the section's variables: a pre-condition, then a condition, that evaluates to 0 leaves the part out.
bool Included(CBaseSect &section, const CQuotaLamiera &part)
{
    // The pre-condition is tested first, and when it gives 0 the condition is not evaluated at
    // all. An empty text in either place does not restrict the part.
    if (!part.spec().m_strPrecondition.isEmpty()
        && zolva::pricing::EvaluateSectionFormula(section, part.spec().m_strPrecondition) == 0.0)
        return false;
    return part.spec().m_strCondition.isEmpty() || zolva::pricing::EvaluateSectionFormula(section, part.spec().m_strCondition) != 0.0;
}

// The sub-assemblies being priced, so that one whose rows name itself again stops.
std::vector<int> &SubassembliesInProgress()
{
    // One list for all sections, holding ids only. BuildSubassemblyPriceItems adds its id on entry
    // and removes it at the end, so nested sub-assemblies stack up here.
    static std::vector<int> ids;
    return ids;
}

} // namespace

namespace zolva::pricing {

QString SheetMaterialName(int material)
{
    switch (material) {
    case 1: return QStringLiteral("ZN");
    case 2: return QStringLiteral("AL");
    case 3: return QStringLiteral("AISI 304");
    case 4: return QStringLiteral("PL");
    case 5: return QStringLiteral("PR");
    case 8: return QStringLiteral("AISI 316");
    default: return QString();
    }
}

double SheetDensity(int material) { return material == 2 ? kAluminiumDensity : kSteelDensity; }

QString SheetLineText(int material, double thickness)
{
    // Written for every weighed part of a section, from a handful of sheets.
    struct Line {
        int material, tenths;
        QString text;
    };
    static std::vector<Line> lines;
    // Cuts off below a tenth: 1.25 mm gives 12. Sheets of one material with the same tenths
    // therefore share one cached text.
    const int tenths = int(thickness * 10);
    for (const Line &line : lines)
        if (line.material == material && line.tenths == tenths)
            return line.text;
    QString text = QStringLiteral("LAMIERA %1    %2/10").arg(SheetMaterialName(material)).arg(tenths, 2);
    // The cap keeps the linear search short; once 64 texts are stored, further ones are built anew
    // on each call.
    if (lines.size() < 64)
        lines.push_back({material, tenths, text});
    return text;
}

QString PartDimensionsText(const CQuotaLamiera &part, bool keepZeros)
{
    const QString a = Number0(Value(part, 0)), b = Number0(Value(part, 1)), c = Number0(Value(part, 2));
    if (keepZeros)
        return a + QLatin1Char('x') + b + QLatin1Char('x') + c + QStringLiteral("mm");
    // A dropped zero leaves no gap, so the position of a value is not visible in the text: 300, 0,
    // 50 gives "300x50mm", and three zeros give just "mm".
    QString text = a == QLatin1String("0") ? QString() : a;
    for (const QString &v : {b, c})
        if (v != QLatin1String("0"))
            text += QLatin1Char('x') + v;
    return text + QStringLiteral("mm");
}

COleCurrency CalcSheetMetalCost(CBaseSect &section, double sheetValue, std::vector<CQuotaLamiera> *parts, int filter)
{
    COffer *unit = section.GetOffer();
    if (!unit)
        return COleCurrency(-1, -1);
    std::vector<CQuotaLamiera> *list = parts;
    if (!parts) {
        // Totals restart only for the section's own parts. A call with a list comes from a
        // sub-assembly, often in the middle of such a run, and must add to what is already there.
        section.m_curSheetMetalCost = section.m_curSheetMetalControls = COleCurrency();
        // Once per run over the section's own parts: every sub-assembly it
        // reaches adds its bought-in items, and a second run does not add them again.
        section.m_curSubassemblyPrice = COleCurrency();
        list = &section.m_arrSheetParts;
        if (sheetValue == 0.0) {
            sheetValue = section.GetPartValue();
            const bool countedApart = std::any_of(list->begin(), list->end(), [](const CQuotaLamiera &p) {
                return p.spec().m_nKind == 4 || p.spec().m_nKind == 5;
            });
            // The value only decides whether the run takes place; no cost below is calculated from
            // it. Parts of kind 4 or 5 keep the run going even when the value is zero.
            if (sheetValue == 0.0 && !countedApart)
                return COleCurrency();
        }
    }

    // The material selectors, with the section's variables: the parts
    // were evaluated with the unit's.
    PlainFormulaValues materials;
    // A line for most parts of a list of hundreds: room made once rather
    // than at every doubling.
    if (std::vector<elemdistbase> &lines = section.m_arrBomLines; lines.capacity() < lines.size() + list->size())
        lines.reserve(std::max(lines.size() + list->size(), 2 * lines.capacity()));
    // Walked by index with the size read again on each pass, because a nested sub-assembly
    // evaluates its parts into the section's sub-assembly list, which may be the very list being
    // walked.
    for (size_t i = 0; i < list->size(); ++i) {
        // The parts' catalogue halves lie apart on the heap, each read here
        // for its kind and price code: asked for some parts ahead.
        constexpr size_t kAhead = 6;
        if (i + kAhead < list->size()) {
            const SheetPartSpec &ahead = (*list)[i + kAhead].spec();
            __builtin_prefetch(&ahead.m_nKind);
            __builtin_prefetch(&ahead.m_strPriceCode);
        }
        CQuotaLamiera &part = (*list)[i];
        if (parts && part.spec().m_nSectionId != filter)
            continue;
        const int kind = part.spec().m_nKind;
        // Parts with a price code are not costed by weight, kind 3 gets its line in
        // BuildSubassemblyPriceItems, and a sheet without amount has nothing to weigh. Kinds from
        // 100 up pass even with a price code, since they stand for sub-assemblies.
        if ((!part.spec().m_strPriceCode.isEmpty() && kind <= 99) || kind == 3 || (kind == 2 && part.m_dAmount == 0.0))
            continue;

        if (kind >= 100) {
            part.m_bIncluded = Included(section, part) ? 1 : 0;
            if (!part.m_bIncluded)
                continue;
            const QString text = LanguageText(AppLanguage(), part.m_nTextId) + QLatin1Char(' ') + PartDimensionsText(part, true);
            const priceInfo none;
            section.AddBomLine(text, &none, &part.m_strCode, nullptr, 1.0);
            // Must be set before the sub-assembly is built: that appends lines of its own, and
            // back() would then be a different line.
            section.m_arrBomLines.back().m_nKindCode = kind * 10;
            // The kind doubles as the sub-assembly's id. Don't use `part` after this call, as the
            // list that holds it may have been evaluated again.
            BuildSubassemblyPriceItems(section, std::int16_t(kind));
            continue;
        }

        const int selector = int(materials.Value(section.m_formulaEvaluator, &section, part.spec().m_strMaterial,
                                                 [&section](const QString &formula) {
                                                     return EvaluateSectionFormula(section, formula);
                                                 }));
        double thickness = part.spec().m_dThickness;
        // The machine-size thickness (-5) is resolved as the unit's sheet cost resolves it.
        if (thickness == -1.0 || thickness == -5.0)
            thickness = unit->GetSheetThickness(thickness == -5.0 ? -5 : selector);
        const int material = selector == -1 ? unit->Viteria : (selector == -2 ? unit->matBacinella : selector);
        // With 2 m² of steel at 1.5 mm this is 2 * 1.5 * 7.9 = 23.7 kg; the same sheet in
        // aluminium weighs 8.1 kg.
        const double weight = part.m_dAmount * thickness * SheetDensity(material);
        part.m_dWeight = weight;

        if (kind == 2) {
            // The cost comes from amount and thickness, not from the rounded weight shown on the
            // line. Included is not asked for kind 2; a zero amount has already left such a part
            // out.
            part.m_curCost = unit->CalcSheetMetalCost(material, part.m_dAmount, thickness);
            priceInfo sheet;
            sheet.m_curPrice = unit->GetSheetPrice(material, thickness);
            const QString article = FindSheetPriceCode(*unit, material, thickness);
            section.AddBomLine(SheetLineText(material, thickness), &sheet, &article, nullptr, 1.0);
            elemdistbase &line = section.m_arrBomLines.back();
            // Rounded per machine and then multiplied: 23.704 kg on 3 machines gives 23.70 * 3 =
            // 71.10. The part's cost is not multiplied here.
            line.m_dQuantity = RoundValue(weight, 2) * unit->NMACCHINE;
            line.m_strUnit = part.spec().m_strUnit;
            line.m_nKindCode = kind * 10;
            line.m_strDetail = part.m_strParamText;
            AddToCurrency(part.spec().m_nControls >= 1 ? section.m_curSheetMetalControls : section.m_curSheetMetalCost,
                          part.m_curCost);
            continue;
        }

        part.m_curCost = COleCurrency();
        const QString dims = PartDimensionsText(part, false);
        const QString text = LanguageText(AppLanguage(), part.m_nTextId) + QLatin1Char(' ') + dims;
        part.m_bIncluded = Included(section, part) ? 1 : 0;
        if (!part.m_bIncluded)
            continue;
        // For these conditions the dimensions become part of the article code, so that sizes of
        // one part stay separate articles: code "AB" at 300 by 50 gives "AB300x50mm".
        const QString article =
            part.m_strCode + (part.spec().m_strCondition.contains(QLatin1String("@CLASSE3@")) ? dims : QString());
        const priceInfo none;
        section.AddBomLine(text, &none, &article, nullptr, 1.0);
        elemdistbase &line = section.m_arrBomLines.back();
        line.m_nKindCode = kind * 10;
        line.m_strDetail = part.m_strParamText;
        // Value 14 multiplies the quantity when it is above zero: 4 on 2 machines gives 8, while a
        // missing or zero entry counts as 1.
        line.m_dQuantity = unit->NMACCHINE * (Value(part, 14) > 0.0 ? Value(part, 14) : 1.0);
    }
    // This is the section's running total, so after a call with a list it also holds the costs
    // added before that call.
    return section.m_curSheetMetalCost;
}

COleCurrency BuildSubassemblyPriceItems(CBaseSect &s, std::int16_t id)
{
    if (!s.GetOffer())
        return COleCurrency();
    std::vector<int> &busy = SubassembliesInProgress();
    if (std::find(busy.begin(), busy.end(), int(id)) != busy.end())
        return COleCurrency();
    // From here to pop_back there must be no early return: the id would stay in the list and the
    // sub-assembly would be skipped from then on.
    busy.push_back(id);
    COffer &unit = *s.GetOffer();
    std::vector<CQuotaLamiera> &list = s.m_arrSubassemblyParts;
    EvaluateSheetMetalParts(unit, &s, &list, id, nullptr);
    // Costs the weighed sheets of this id before its components are priced. A part of kind 100 or
    // more leads back into this function with its own id.
    PricingOf(s)->CalcSheetMetalCost(-1, 0.0, &list, id);

    // One code per included component, with the part it belongs to.
    QStringList codes;
    std::vector<size_t> positions;
    for (size_t j = 0; j < list.size(); ++j) {
        CQuotaLamiera &p = list[j];
        if (p.spec().m_nKind == 2 || p.spec().m_nKind == 4 || p.spec().m_nKind > 99 || p.spec().m_nSectionId != id)
            continue;
        p.m_bIncluded = p.spec().m_strCondition.isEmpty() || EvaluateSectionFormula(s, p.spec().m_strCondition) != 0.0;
        if (!p.m_bIncluded)
            continue;
        QString code = p.spec().m_strPriceCode;
        // "-1" marks a component without a price lookup. After "?" the rest of the code is
        // resolved for the section's size; other codes are used as they stand.
        if (p.spec().m_nKind == 3 || code.startsWith(QLatin1Char('=')))
            code = QStringLiteral("-1");
        else if (code.startsWith(QLatin1Char('?')))
            code = zolva::pricing::SizedPriceCode(s, code.mid(1));
        // Both lists grow together, so codes[i] belongs to the part at positions[i]; a component
        // skipped above must be in neither.
        codes.append(code);
        positions.push_back(j);
    }

    for (int i = 0; i < codes.size(); ++i) {
        CQuotaLamiera &p = list[positions[size_t(i)]];
        const QString &code = codes[i];
        priceInfo item;
        if (code == QLatin1String("-1")) {
            // Of the components without lookup, only kind 3 with a text gets a line, and it
            // carries an empty price.
            if (p.m_nTextId > 0 && p.spec().m_nKind == 3) {
                zolva::pricing::AddBomLineByTextId(s, p.m_nTextId, &item, &p.m_strCode, &item.m_strPriceCode, p.m_dAmount);
                s.m_arrBomLines.back().m_strUnit = p.spec().m_strUnit;
            }
            continue;
        }
        if (!zolva::pricing::LookupPriceRecord(unit, code, item))
            continue; // a missing price: the component adds nothing
        const QString &factorText = p.spec().m_strFactor;
        const double factor = factorText.isEmpty() ? 1.0 : EvaluateSectionFormula(s, factorText);
        // The factor changes the unit price, not the quantity: 12.00 with a factor of 1.5 becomes
        // 18.00, and 4 pieces of kind 1 add 72.00 to the sub-assembly price. Other kinds still get
        // their line but cost nothing.
        item.m_curPrice = CurrencyTimesFactor(factor, item.m_curPrice);
        item.m_dQuantity = p.m_dAmount;
        if (p.spec().m_nKind == 1) {
            p.m_curCost = CurrencyTimesFactor(item.m_dQuantity, item.m_curPrice);
            AddToCurrency(s.m_curSubassemblyPrice, p.m_curCost);
        } else {
            p.m_curCost = COleCurrency();
        }
        // Clears the weight left by the costing pass; it is set again below only when the price
        // record gives a weight per unit.
        p.m_dWeight = 0.0;
        // Part and price record fill in each other's missing text: 0 and 412 make both 412, 300
        // and 0 make both 300. If both have one, the part's is used for the line; if neither does,
        // no line is written.
        if (p.m_nTextId <= 0)
            p.m_nTextId = item.m_nTextId;
        if (item.m_nTextId == -1 || item.m_nTextId == 0)
            item.m_nTextId = p.m_nTextId;
        if (item.m_dWeightPerUnit > 0.0)
            p.m_dWeight = p.m_dAmount * item.m_dWeightPerUnit;
        if (p.m_nTextId > 0) {
            zolva::pricing::AddBomLineByTextId(s, p.m_nTextId, &item, &item.m_strArticleCode, &code, item.m_dQuantity);
            s.m_arrBomLines.back().m_strUnit = p.spec().m_strUnit;
        }
    }
    busy.pop_back();
    // The amounts are handed over through the section's totals, not through the return value.
    return COleCurrency();
}

} // namespace zolva::pricing

