/*
 * Builds the ordered blocks of the controls wiring drawing and the rows of the selection page, and
 * works out the texts and print limits they need. Both list builders give up when controls are off
 * or the option set is not valid, then walk the unit's current print order. The drawing path
 * gathers each section's blocks between start, connector and end blocks from the cached table, all
 * in the unit's m_controls.m_arrBlocks. The selection path sorts the parts and checks their print
 * texts before it writes a row.
 */
#include "pricing/ControlsLists.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "model/SectionTypes.h"
#include "platform/Options.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/UnitPricingState.h"

#include <cmath>

namespace {

// Both the global option and the unit's own flag must be on.
bool ControlsOn(const COffer &unit)
{
    return GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0 && unit.REGOLAZIONE != 0;
}

// Formula texts 15 and 16 of a component are its two print texts.
constexpr int kPrintText1 = 15, kPrintText2 = 16;

// The evaluator's failure value: such a condition does not hold.
constexpr double kEvaluationFailed = -999.0;

} // namespace

// *failed is only ever set to true, so the caller must initialise it and can gather several
// conditions in one flag. A text of blanks counts as empty.
bool zolva::pricing::ConditionHolds(COffer &unit, const QString &condition, CBaseSect *section, bool *failed)
{
    if (condition.trimmed().isEmpty())
        return true;
    const double v = EvaluateUnitFormula(unit, condition, section);
    // Tested before the comparison with 0, since -999 and NaN both differ from 0 and would
    // otherwise pass as a condition that holds.
    if (v == kEvaluationFailed || !std::isfinite(v)) {
        if (failed)
            *failed = true;
        return false;
    }
    return v != 0.0;
}

// Special blocks are stored under the negated code: code 2 looks for rows with IDSEZIONE -2. The
// first such row whose two conditions hold wins, evaluated with the unit's variables. Without a
// match or a cache, block stays untouched.
bool zolva::pricing::FindControlsBlock(COffer &unit, infoControlItem &block, short code, CBaseSect *)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache)
        return false;
    for (const InfoDwgBloccoRegElement &row : cache->m_arrDwgBlocchiReg) {
        if (row.IDSEZIONE != -code)
            continue;
        if (!zolva::pricing::ConditionHolds(unit, row.COND1, nullptr, nullptr) ||
            !zolva::pricing::ConditionHolds(unit, row.COND, nullptr, nullptr))
            continue;
        block.m_strBlockName = row.NOMEBLOCCO.trimmed();
        block.m_strDwgFile = row.FILEDWG.trimmed();
        block.m_strLayer = row.LAYER.trimmed();
        block.m_strLayerCondition = row.CONDLAYER.trimmed();
        block.m_nBlockOrder = row.ORDERBLOCK;
        return true;
    }
    return false;
}

// The result looks at the whole list, so entries already there before the call count too. With a
// mode other than 1 nothing is appended.
bool zolva::pricing::CopyPrintModules(const zolva::model::PrintOrder &order, std::vector<infoPannelliSezione> &modules,
                                      double mode)
{
    if (mode == 1.0)
        modules.insert(modules.end(), order.modules.begin(), order.modules.end());
    return !modules.empty();
}

// Works in two stages: it first fixes the sequence of sections, then appends each section's blocks
// with their component texts. The start block comes before them; the end block is left to
// BuildControlsDrawingList.
void zolva::pricing::AddModuleControlsBlocks(COffer &unit, const zolva::model::PrintOrder &printOrder,
                                             std::vector<infoPannelliSezione> &)
{
    const std::vector<CBaseSect *> &first = printOrder.supplySections, &second = printOrder.returnSections;
    if (unit.m_nSectionCount > 0 && first.empty() && second.empty())
        return;
    const bool firstReversed = printOrder.supplyReversed || unit.Verticale;
    const bool secondReversed = printOrder.returnReversed;
    const bool twoLevels = unit.PosRipresa != -1 && !unit.Verticale && unit.m_bUpperLevelPresent;
    // Visits the non-null sections in either direction until visit returns false, which is how the
    // walks below stop at a split section.
    const auto walk = [](const std::vector<CBaseSect *> &list, bool reversed, const auto &visit) {
        if (reversed) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (*it && !visit(*it))
                    return;
        } else {
            for (CBaseSect *s : list)
                if (s && !visit(s))
                    return;
        }
    };
    const auto split = [](const CBaseSect *s) { return IsSplitType(s->m_nType); };

    std::vector<CBaseSect *> order;
    // A vertical unit begins with the first split section of the second list; the later walk of
    // that list leaves split sections out, so this one does not appear twice.
    if (unit.Verticale)
        walk(second, secondReversed, [&](CBaseSect *s) {
            if (!split(s))
                return true;
            order.push_back(s);
            return false;
        });
    // On two levels the walk ends at the first split section; otherwise split sections are passed
    // over and the walk goes on.
    walk(first, firstReversed, [&](CBaseSect *s) {
        if (split(s))
            return !twoLevels;
        order.push_back(s);
        return true;
    });
    walk(second, secondReversed, [&](CBaseSect *s) {
        if (!(unit.Verticale && split(s)))
            order.push_back(s);
        return true;
    });
    // Adds the rest of the first list, beyond its first split section. With first list A, split, B
    // and second list C, two levels give A, C, B, while one level gives A, B, C.
    if (twoLevels) {
        bool after = false;
        walk(first, firstReversed, [&](CBaseSect *s) {
            if (split(s))
                after = true;
            else if (after)
                order.push_back(s);
            return true;
        });
    }
    if (order.empty())
        return;

    std::vector<infoControlItem> &blocks = unit.m_controls.m_arrBlocks;
    infoControlItem start;
    if (FindControlsBlock(unit, start, 1, nullptr))
        blocks.push_back(start);
    for (size_t j = 0; j < order.size(); ++j) {
        // Comparing the sizes tells whether the section added blocks. One that added none gets no
        // texts and no connector, and must not reach back(), which would be another section's
        // block.
        const size_t before = blocks.size();
        CollectControlItems(*order[j], blocks);
        if (blocks.size() == before)
            continue;
        // The texts of all matching parts go to the section's last block, each closed by a
        // semicolon. The reference must not be used after the connector is pushed, as that may
        // reallocate the vector.
        infoControlItem &last = blocks.back();
        for (const CQuotaLamiera &part : unit.m_arrControlParts) {
            if (part.m_nOwnerId != last.m_nPosition || part.spec().m_nControls < 1)
                continue;
            const QString text = part.m_strText1.trimmed();
            if (!text.isEmpty())
                last.m_strLayerCondition += text + QLatin1Char(';');
        }
        // j counts places in the order, including sections without blocks. With a section count of
        // 3, places 0 and 1 may be followed by a connector, place 2 not.
        if (int(j) < unit.m_nSectionCount - 1) {
            infoControlItem connector;
            if (FindControlsBlock(unit, connector, 2, nullptr))
                blocks.push_back(connector);
        }
    }
}

// With controls off the earlier list stays as it was; an invalid option set leaves it empty. True
// means that the print order had a module, not that blocks were found.
bool zolva::pricing::BuildControlsDrawingList(COffer &unit)
{
    if (!ControlsOn(unit))
        return false;
    unit.m_controls.m_arrBlocks.clear();
    if (!unit.m_controls.m_bValid)
        return false;
    const zolva::model::PrintOrder order = zolva::model::BuildPrintOrder(unit);
    const PrintOrderInUse orderInUse(unit, order);
    std::vector<infoPannelliSezione> modules;
    if (!CopyPrintModules(order, modules, 1.0))
        return false;
    AddModuleControlsBlocks(unit, order, modules);
    infoControlItem end;
    // The end block is added only to a list that already holds something, so it cannot stand
    // alone.
    if (FindControlsBlock(unit, end, 3, nullptr) && !unit.m_controls.m_arrBlocks.empty())
        unit.m_controls.m_arrBlocks.push_back(end);
    return true;
}

// Gathers the texts of the parts owned by the position in one new block at the end of the list.
// Texts "A" and "B" give "A;B;".
void zolva::pricing::AppendControlsBlockTexts(COffer &unit, int position)
{
    if (!ControlsOn(unit) || position < 1)
        return;
    std::vector<infoControlItem> &blocks = unit.m_controls.m_arrBlocks;
    bool opened = false;
    for (const CQuotaLamiera &part : unit.m_arrControlParts) {
        if (part.m_nOwnerId != position || part.spec().m_nControls < 1)
            continue;
        const QString text = part.m_strText1.trimmed();
        if (text.isEmpty())
            continue;
        // The block is opened at the first non-empty text, so a position without texts leaves the
        // list unchanged.
        if (!opened) {
            infoControlItem block;
            block.m_nSectionType = position;
            blocks.push_back(block);
            opened = true;
        }
        blocks.back().m_strLayerCondition += text + QLatin1Char(';');
    }
}

// The rows come in this order: parts of section id 11000, extra price lines, then for each module
// its heading, the 13000 parts and the parts of its sections. On failure the list is left empty.
bool zolva::pricing::BuildControlsSelectionList(COffer &unit, std::vector<infoControlSelectionRow> &list)
{
    list.clear();
    if (!ControlsOn(unit) || !unit.m_controls.m_bValid || !unit.IsUnitCalculated() || unit.m_arrModules.empty())
        return false;
    SortQuotaLamieraArray(unit.m_arrControlParts);
    const zolva::model::PrintOrder order = zolva::model::BuildPrintOrder(unit);
    const PrintOrderInUse orderInUse(unit, order);
    // Every part is checked before any row is built, because the lambdas below index formulas 15
    // and 16 directly; each part therefore needs at least 17 formulas, even one that would not
    // qualify.
    for (const CQuotaLamiera &part : unit.m_arrControlParts)
        if (part.spec().m_arrFormulas.size() <= kPrintText2) {
            zolva::pricing::ShowUnitMessage(
                &unit, QStringLiteral("The controls component %1 has too few print texts.").arg(part.m_strCode));
            return false;
        }
    const auto qualifies = [](const CQuotaLamiera &part) {
        return part.m_dAmount > 0.0 && part.spec().m_arrFormulas[kPrintText1].trimmed() != QLatin1String("-1");
    };
    // The quantity is cut to a whole number, so 2.7 shows as 2. When the first print text is
    // empty, the second is not evaluated either.
    const auto row = [&unit](const CQuotaLamiera &part) {
        infoControlSelectionRow r;
        r.m_nCode = part.spec().m_nSectionId;
        r.m_nQuantity = int(part.m_dAmount);
        const QString &text1 = part.spec().m_arrFormulas[kPrintText1];
        if (!text1.isEmpty()) {
            GetVariableText(unit, r.m_strText1, text1, part.m_nOwnerId);
            GetVariableText(unit, r.m_strText2, part.spec().m_arrFormulas[kPrintText2], part.m_nOwnerId);
        }
        return r;
    };
    for (const CQuotaLamiera &part : unit.m_arrControlParts)
        if (part.spec().m_nSectionId == 11000 && qualifies(part))
            list.push_back(row(part));
    for (const auto &line : unit.m_controls.m_arrExtraPrices) {
        if (!line || line->m_dQta <= 0.0 || line->m_strDescr == QLatin1String("-1"))
            continue;
        infoControlSelectionRow r;
        r.m_nQuantity = int(line->m_dQta);
        r.m_strText1 = line->m_strDescr;
        list.push_back(r);
    }
    const QString moduleWord = zolva::pricing::LanguageText(AppPrintLanguage(), 911169);
    // A module with m_nJoin 1 gets neither heading nor rows but still counts in the numbering: if
    // the second of three is such a module, the headings read 1 and 3.
    for (size_t m = 0; m < order.modules.size(); ++m) {
        const infoPannelliSezione &module = order.modules[m];
        if (module.m_nJoin == 1)
            continue;
        infoControlSelectionRow heading;
        heading.m_nCode = -98;
        heading.m_strText1 = QStringLiteral("%1 %2").arg(moduleWord).arg(m + 1);
        list.push_back(heading);
        // These parts are not tied to a section, so they are repeated under every module heading.
        for (const CQuotaLamiera &part : unit.m_arrControlParts)
            if (part.spec().m_nSectionId == 13000 && qualifies(part))
                list.push_back(row(part));
        for (CBaseSect *s : module.m_arrSections) {
            if (!s)
                continue;
            bool headed = false;
            for (const CQuotaLamiera &part : unit.m_arrControlParts) {
                const int code = part.spec().m_nSectionId;
                // Ids 11000 and 13000 were listed above. The others must belong to this section's
                // position and carry either its type or 99.
                if (code == 11000 || code == 13000 || part.m_nOwnerId != s->GetPosition() ||
                    (code != s->m_nType && code != 99) || !qualifies(part))
                    continue;
                // The heading waits for the first qualifying part, so a section without any leaves
                // no empty heading.
                if (!headed) {
                    infoControlSelectionRow h;
                    h.m_nCode = -99;
                    h.m_strText1 = zolva::pricing::GetTypeName(*s);
                    list.push_back(h);
                    headed = true;
                }
                list.push_back(row(part));
            }
        }
    }
    return true;
}

// Positions count from 1 and GetSection from 0, so position 1 reads section 0. A position outside
// the unit's range, such as 0, falls back to the unit's variables.
void zolva::pricing::GetVariableText(COffer &unit, QString &text, const QString &formula, int position)
{
    text.clear();
    CBaseSect *s = position > 0 && position <= unit.m_nSectionCount ? unit.GetSection(position - 1) : nullptr;
    if (s)
        text = PricingOf(*s)->GetFormulaText(formula);
    else
        GetUnitVariableText(unit, text, formula, nullptr);
}

// The formula's value is a text id, cut to a whole number: 220.9 looks up text 220. A value below
// 1, such as the failure value -999, or one that is not finite gives an empty text.
void zolva::pricing::GetUnitVariableText(COffer &unit, QString &text, const QString &formula, CBaseSect *section)
{
    text.clear();
    const double value = zolva::pricing::EvaluateUnitFormula(unit, formula, section);
    const int id = std::isfinite(value) ? int(std::trunc(value)) : 0;
    if (id > 0)
        text = zolva::pricing::LanguageText(AppPrintLanguage(), id);
    // Placeholders are filled in number order up to the first one missing, so a text with (V1) and
    // (V3) keeps its (V3). Without a section they are replaced by nothing.
    for (int n = 1;; ++n) {
        const QString tag = QStringLiteral("(V%1)").arg(n);
        if (!text.contains(tag))
            break;
        QString replacement;
        if (section)
            section->AddFlowItem(id, n, replacement);
        text.replace(tag, replacement);
    }
}

// Template names are matched by containment, so a leading path does no harm. An option at 0 or
// below leaves the default, and a fraction is cut off.
int GetControlsPrintLimit(int column, int defaultValue, const QString &templateName)
{
    int result = defaultValue;
    const auto apply = [&result](const char *option) {
        const double v = GetOptionValue(QString::fromLatin1(option));
        if (v > 0.0)
            result = int(v);
    };
    const bool prices = templateName.contains(QLatin1String("RiepRegolazionePrezzi.ogl")) ||
                        templateName.contains(QLatin1String("RiepRegolazioneExtraPrezzi.ogl"));
    if (prices && column == 1)
        apply("REGSTAMPAMAXDESCR");
    if (prices && column == 32)
        apply("REGSTAMPAMAXCODICE");
    if (prices && column == 40)
        apply("REGSTAMPAMAXQTA");
    if (templateName.contains(QLatin1String("RiepRegolazioneSelection.ogl")) && column == 1)
        apply("REGSTAMPAMAXROWSELECT");
    // Shares its option with column 1 of the price templates, so changing that option moves both
    // limits.
    if (templateName.contains(QLatin1String("RiepRegolazioneSummary.ogl")) && (column == 1 || column == 15))
        apply("REGSTAMPAMAXDESCR");
    return result;
}
