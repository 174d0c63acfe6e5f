// The unit's price pass and the cost build-up lines of the price sheet:
// the chain of the unit, the chain of its controls module and the stored
// selling prices.

#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "db/Prezzi.h"
#include "platform/AppState.h"
#include "model/Offer.h"
#include "pricing/FormulaVariables.h"
#include "pricing/PriceSheet.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetTexts.h"
#include "pricing/UnitPrices.h"

using zolva::platform::CCoreGrid;
using zolva::pricing::BoldStyle;
using zolva::pricing::CPriceSheetRun;
using zolva::pricing::CSheetLines;
using zolva::pricing::EuroAmount;
namespace SheetCol = zolva::pricing::SheetCol;

namespace zolva::pricing {

// Decides whether the controls module gets its own price chain; ComputeSellingPrices keeps the
// answer in controlsChain, which the cost sheet then follows.
bool ControlsModulePriced(const COffer &unit)
{
    return GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0 && unit.REGOLAZIONE != 0 && unit.m_controls.m_bValid;
}

} // namespace zolva::pricing

// Counts only lines flagged as totalled separately and skips null entries; without such a line the
// sum stays zero.
COleCurrency COffer::SumSeparateExtraPrices() const
{
    COleCurrency sum;
    for (const auto &line : m_arrExtraPrices)
        if (line && line->m_nTotaleSeparato != 0)
            sum += line->m_curPrezzo;
    return sum;
}

// Collects the costs and factors into run.selling, lets the pricing function of the same name work
// on them, and stores the results in the unit. It must run once per cost calculation:
// m_curUnitPrice goes in as a cost and comes out as a selling price, so a second run would price
// the price and add the controls points again.
bool COffer::ComputeSellingPrices(CPriceSheetRun &run)
{
    zolva::pricing::SellingInputs &in = run.selling;
    // The costs are copied here because the members are overwritten below; WriteCostBuildUp later
    // starts its chains from these copies.
    in.unitCost = m_curUnitPrice;
    in.controlsCost = m_curControlsPrice;
    in.labourRate = run.labourRate;
    in.labourHours = m_dLabourHours;
    in.edition = CatalogueBlocks().m_dMoltPelva;
    in.executionType4Factor = CatalogueBlocks().m_dMoltVari[52];
    // Has to come before Moltiplicatore is read on the next line.
    zolva::pricing::LoadMachineMultiplier(*this);
    in.machineMultiplier = Moltiplicatore;
    in.sysTable = unsigned(AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("SYSTABLE"), 100));
    in.executionType = ESECUZIONE;
    in.hygiene = HYGIENE != 0;
    in.unitMultiplier = run.unitMultiplier;
    in.controlsChain = zolva::pricing::ControlsModulePriced(*this);
    in.controlsApart = REGOLAZIONEPRZSEP != 0;
    in.extraPrices = SumSeparateExtraPrices();
    in.customSections = m_curCustomSectionsCost;
    in.moduleAccessories = run.moduleAccessoriesPrice;
    // Cleared first so that a reused run does not count its lines twice. The four point counts go
    // in as AI, AO, DI, DO, the order in which addedPoints is read back.
    in.controlsExtras.clear();
    for (const auto &line : m_controls.m_arrExtraPrices)
        if (line)
            in.controlsExtras.push_back(
                {line->m_curPrezzo, line->m_dQta, {line->m_nPuntiAI, line->m_nPuntiAO, line->m_nPuntiDI, line->m_nPuntiDO}});
    in.sconto = Sconto;

    QString refusal;
    // A refusal is shown to the user and ends the pass before any result is stored, so the unit's
    // prices still hold the costs.
    if (!zolva::pricing::ComputeSellingPrices(in, run.pass, refusal)) {
        zolva::pricing::ShowUnitMessage(this, refusal);
        return false;
    }
    const zolva::pricing::SellingResult &r = run.pass;
    run.unitMultiplier = r.factors.unit;
    TRANSFERPRICE = r.transferPrice;
    m_dTotalListPrice = r.totalListPrice;
    EXTRAPREZZOECUSTOM = r.extraAndCustom;
    PrezzoMacchina = r.machinePrice;
    PREZZOREGOLAZIONE = r.controlsPrice;
    Sconto = r.sconto;
    m_curUnitPrice = r.unitNet;
    // Without a controls chain the stored controls price and the point counts stay as they are.
    if (in.controlsChain) {
        m_curControlsPrice = r.controlsNet;
        CControlsOptionSet &c = m_controls;
        // The added points come on top of the set's own. The sum is formed as int and cast back,
        // so it must fit 16 bits.
        c.m_nPointsAI = std::int16_t(c.m_nPointsAI + r.addedPoints[0]);
        c.m_nPointsAO = std::int16_t(c.m_nPointsAO + r.addedPoints[1]);
        c.m_nPointsDI = std::int16_t(c.m_nPointsDI + r.addedPoints[2]);
        c.m_nPointsDO = std::int16_t(c.m_nPointsDO + r.addedPoints[3]);
    }
    return true;
}

// Needs a successful ComputeSellingPrices on the same run, as it reads run.selling and run.pass.
// It repeats the chain step by step with T as the running amount, one line per step. Amounts are
// truncated along the way, so changing the order of the factors can shift the printed figures away
// from the stored prices.
bool COffer::WriteCostBuildUp(CCoreGrid &grid, CPriceSheetRun &run)
{
    // The enclosure price splits the casing cost in two lines.
    CPrezzi enclosureRow;
    // Opened before the first line is written, so a failure leaves the grid untouched.
    if (!enclosureRow.Open(QStringLiteral("SELECT * FROM [PREZZI PLENUM] WHERE IDMACCHINA = ?"), {IDMacchinaReale},
                           true))
        return false;
    // Read by index from a SELECT *, so it depends on the column order of the table.
    const COleCurrency enclosure = enclosureRow.GetCurrency(4);

    const zolva::pricing::SellingInputs &in = run.selling;
    const zolva::pricing::SellingResult &pass = run.pass;
    const zolva::pricing::SellingFactors &f = pass.factors;
    const auto &m = in.edition;
    CSheetLines lines(grid);
    // The note goes into the piece price column; the row is returned so that the caller can style
    // it.
    const auto line = [&](const QString &label, const COleCurrency &amount, const QString &note = QString()) {
        const int row = lines.Add(label, EuroAmount(amount));
        if (!note.isEmpty())
            lines.Text(row, SheetCol::PiecePrice, note);
        return row;
    };
    const QString sellingLevel = QString::asprintf("Selling level %.2f", pass.sconto);

    lines.Add();
    const int total = line(QStringLiteral("Total of costs"), run.totalOfCosts);
    lines.Style(total, SheetCol::Label, BoldStyle(8));
    lines.Style(total, SheetCol::Value, BoldStyle(8));
    // This line and the next add up to the casing cost: 1000 with an enclosure of 300 shows as 700
    // and 300.
    lines.Add(QStringLiteral("Detail - manufacturing options"), FormatCurrency(run.casingCost - enclosure));
    lines.Add(QStringLiteral("- Unit enclosure"), FormatCurrency(enclosure));
    line(QStringLiteral("Total cost of materials"), run.totalOfCosts);
    // The consumptions factor is a share added to the cost, whereas the later factors multiply the
    // whole amount. A cost of 1000 with 0.05 gives 1050, and 10 hours at 30 then make it 1350.
    COleCurrency T = in.unitCost + CurrencyTimesFactor(f.consumptions, in.unitCost);
    line(QStringLiteral("Total with consumptions"), T, QString::asprintf("%.2f %.2f %.2f %%", m[0], m[1], m[2]));
    T = T + CurrencyTimesFactor(in.labourHours, in.labourRate);
    line(QStringLiteral("Total with labour time"), T,
         QString::asprintf("%.2f hours - €/h ", in.labourHours) + FormatCurrency(in.labourRate));
    T = CurrencyTimesFactor(f.generalCosts, T);
    line(QStringLiteral("Total with general costs"), T,
         QString::asprintf("1- (%.2f %.2f %.2f %.2f %%)", m[3], m[4], m[5], m[6]));
    T = CurrencyTimesFactor(f.grossMargin, T);
    line(QStringLiteral("Total with gross margin"), T, QString::asprintf("1 / (%.2f %%)", m[7]));
    T = CurrencyTimesFactor(f.transfer, T);
    if (in.executionType == 4)
        T = CurrencyTimesFactor(in.executionType4Factor, T);
    // Rounded only after the transfer, execution type and system factors, so that the list price
    // below builds on the rounded transfer price.
    T = zolva::pricing::RoundTransfer(CurrencyTimesFactor(f.system, T));
    line(QStringLiteral("Transfer Price"), T, QString::asprintf("1 + (%.2f %.2f %%)", in.machineMultiplier, m[9]));
    // Extras and custom sections are shown at the selling level but not added to T, so the list
    // and net price lines below do not contain them.
    if (in.extraPrices > COleCurrency())
        line(QStringLiteral("Extra costs"), CurrencyTimesFactor(pass.sconto, in.extraPrices), sellingLevel);
    if (m_nCustomSections > 0)
        line(QStringLiteral("Custom sections costs"), CurrencyTimesFactor(pass.sconto, in.customSections), sellingLevel);
    // The unit multiplier and then the series multiplier, each truncating, as the pass prices.
    T = CurrencyTimesFactor(f.series, CurrencyTimesFactor(f.unit, T));
    line(QStringLiteral("List Price"), T, QString::asprintf("Mult. Series %.2f MPM %.2f", f.series, f.unit));
    line(QStringLiteral("Net Price"), CurrencyTimesFactor(pass.sconto, T), sellingLevel);

    // Follows the unit's chain with the same factors but takes in neither labour nor the execution
    // type 4 factor.
    if (in.controlsChain) {
        // What the controls module is charged: no unit multiplier, its extras in the list price.
        lines.Add();
        lines.Add(QStringLiteral("Ulvo Control Module"));
        line(QStringLiteral("Total cost of materials"), in.controlsCost);
        COleCurrency TK = in.controlsCost + CurrencyTimesFactor(f.consumptions, in.controlsCost);
        line(QStringLiteral("Total with consumptions"), TK, QString::asprintf("%.2f %.2f %.2f %%", m[0], m[1], m[2]));
        TK = CurrencyTimesFactor(f.generalCosts, TK);
        line(QStringLiteral("Total with general costs"), TK,
             QString::asprintf("1- (%.2f %.2f %.2f %.2f %%)", m[3], m[4], m[5], m[6]));
        TK = CurrencyTimesFactor(f.grossMargin, TK);
        line(QStringLiteral("Total with gross margin"), TK, QString::asprintf("1 / (%.2f %%)", m[7]));
        TK = zolva::pricing::RoundTransfer(CurrencyTimesFactor(f.system, CurrencyTimesFactor(f.transfer, TK)));
        line(QStringLiteral("Transfer Price Control Module"), TK,
             QString::asprintf("1 + (%.2f %.2f %%)", in.machineMultiplier, m[9]));
        line(QStringLiteral("Extra costs Control Module"), CurrencyTimesFactor(pass.sconto, pass.controlsExtras),
             sellingLevel);
        TK = CurrencyTimesFactor(f.series, TK);
        if (f.surcharge)
            TK = CurrencyTimesFactor(f.controlsSurcharge, TK);
        // Added after the series multiplier and the surcharge, so neither scales the extras: 1000
        // at 1.2 and 1.1 gives 1320, and extras of 200 make it 1520.
        TK = TK + pass.controlsExtras;
        line(QStringLiteral("List Price Control Module"), TK,
             QString::asprintf("Mult. Series %.2f/%.2f", f.series, f.controlsSurcharge));
        // The list price is rounded before the selling level is applied and the product is rounded
        // again; dropping the inner rounding could change the result.
        line(QStringLiteral("Net Price Control Module"),
             DoubleToCurrency(RoundValue(pass.sconto * RoundValue(CurrencyToDouble(TK), 0), 0)), sellingLevel);
    }

    lines.Add();
    // Takes the stored selling price, not the T worked out above.
    const int unitRow = lines.Add(QStringLiteral("Unit selling price"), EuroAmount(m_curUnitPrice));
    lines.Style(unitRow, SheetCol::Label, BoldStyle(8));
    lines.Style(unitRow, SheetCol::Value, BoldStyle(8));
    // The controls price gets its own line only when it is kept apart from the unit's price.
    if (in.controlsChain && REGOLAZIONEPRZSEP != 0) {
        const int row = lines.Add(QStringLiteral("Ulvo selling price"), EuroAmount(m_curControlsPrice));
        lines.Text(row, SheetCol::PiecePrice, zolva::pricing::UiLanguage::GetText(220035));
        for (const int col : {SheetCol::Label, SheetCol::Value, SheetCol::PiecePrice})
            lines.Style(row, col, BoldStyle(8));
    }
    lines.Add();
    return true;
}
