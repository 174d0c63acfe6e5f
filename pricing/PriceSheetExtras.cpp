// The unit's own costs of the price sheet: the coil connection cabinet,
// the unit's parts and labour hours, the casing cost, feet, eye bolts,
// screws and bolts and packaging.

#include "platform/Helpers.h"
#include "db/Prezzi.h"
#include "platform/AppState.h"
#include "model/Offer.h"
#include "pricing/FormulaVariables.h"
#include "pricing/MaterialCost.h"
#include "pricing/PriceSheet.h"
#include "pricing/PriceLookups.h"
#include "pricing/PriceSheetPhases.h"
#include "pricing/RowQuery.h"
#include "pricing/UnitPrices.h"

namespace zolva::pricing {

namespace {

// Adds the costs that belong to the unit as a whole onto m_curUnitPrice, in a chain where each
// stage builds on the last. AddUnitExtras needs the casing cost and minutes from CostCasing and
// the production minutes from the earlier passes. Parts, casing, feet and eye bolts come first;
// their sum, with what the price held on entry, is the base for screws and percentage packaging.
// The working values in the run keep the single amounts, and a missing price or multiplier ends
// the chain with false.
constexpr int kUnitCatalogueId = 11000; // the parts and times of the unit itself
constexpr int kCabinetStep = 800;       // mm of compartment one cabinet price covers

// The sheet prices the unit extras of the forced price-list type.
constexpr int kForcedListType = 1;

// A column of the brand's MOLTIPLICATORIADD row; false without a row.
bool ReadMultiplier(const QString &columns, int column, double &value)
{
    QVariantList row;
    // The query takes the brand and the list type as parameters; the column names are put into the
    // text, so they must come from fixed strings as they do below.
    if (!PricesRowOncePerSession(QStringLiteral("SELECT %1 FROM MOLTIPLICATORIADD where IDBRAND = ? and tipo = ?").arg(columns),
                                 {AppState().m_nBrand, kForcedListType}, true, row))
        return false;
    // Columns count from 1 here. Without a row the caller's value stays as it was.
    value = ColumnAsDouble(row, column);
    return true;
}

// Whole-number division, so a started step counts as one piece: 700 mm gives 1 and 1700 mm gives
// 3.
int CabinetPieces(int length) { return 1 + length / kCabinetStep; }

} // namespace

// Amounts are added to m_curUnitPrice as they are found, so a second call would add them again,
// and a false return leaves those already added in place.
bool AddUnitExtras(COffer &unit, CPriceSheetRun &run)
{
    unit.m_curCabinetPrice = COleCurrency();
    if (unit.VanoTecnico != 0) {
        const int length = unit.CalcTechnicalCompartmentLength(); // mm
        CPrezzi row;
        // Starts negative so that a missing row is told apart from a price of zero by the test
        // below.
        COleCurrency price(-1, -1);
        if (row.Open(QStringLiteral("SELECT * FROM [PREZZI PLENUM] WHERE IDMACCHINA = ?"), {unit.IDMacchinaReale},
                     true)) {
            COleCurrency p = row.GetCurrency(2);
            const COleCurrency extra = row.GetCurrency(4);
            if (length < kCabinetStep)
                p = CurrencyTimesFactor(double(length) / kCabinetStep, p) + CurrencyTimesFactor(0.2, p);
            // The extra is charged once, whatever the number of pieces: 1700 mm at 100 with an
            // extra of 30 costs 330.
            price = p * CabinetPieces(length) + extra;
        }
        if (price < COleCurrency())
            return false;
        unit.m_curCabinetPrice = price;
    }

    unit.m_arrUnitParts.clear();
    COleCurrency material, controls;
    unit.m_dUnitPartsWeight =
        CalcSectionMaterialCost(unit, kUnitCatalogueId, unit.m_arrUnitParts, material, -1, controls, false);
    unit.m_curUnitPrice += material;
    // The controls parts come back as a separate amount and count only when the controls module is
    // priced.
    if (ControlsModulePriced(unit))
        unit.m_curControlsPrice += controls;

    unit.m_dUnitPartsMinutes = CalcSectionLabourTime(unit, kUnitCatalogueId, unit.m_arrUnitTimes, true);
    // Each share is rounded to hundredths of an hour before adding, so the sum can differ from
    // rounding once: 10 roof and 10 casing minutes give 0.17 + 0.17 = 0.34 h, not 0.33 h.
    unit.m_dLabourHours = RoundValue(RoundValue(unit.m_dRoofExtraMinutes / 60.0, 2) +
                                         RoundValue(unit.m_dCasingMinutes / 60.0, 2),
                                     2) +
                          RoundValue((unit.m_dUnitPartsMinutes + run.productionMinutes) / 60.0, 2);

    unit.m_curUnitPrice += run.casingCost;

    const int modules = int(unit.m_arrModules.size());
    run.feetModules = 0;
    if (unit.Basamento == 2 || unit.Basamento == 4 || unit.Basamento == 5) {
        const QString code = unit.IDMacchinaReale >= 50 ? QStringLiteral("PIEDINIREG2") : QStringLiteral("PIEDINIREG");
        COleCurrency price;
        if (!LookupPrice(unit, code, price)) {
            ShowUnitMessage(&unit, QStringLiteral("Can not find the price of the adjustable feet. Update database prices."));
            return false;
        }
        for (const infoPannelliSezione &m : unit.m_arrModules)
            if (!m.m_bUpper && !(unit.Verticale && m.m_bBeforeSplit))
                ++run.feetModules;
        // Four feet for each module on the ground: three modules with one of them upper take 8.
        unit.m_curUnitPrice += price * (4 * run.feetModules);
    }

    run.eyeBoltCost = COleCurrency();
    if (unit.OCCHIELLI != 0) {
        const QString code = unit.IDMacchinaReale >= 45 ? QStringLiteral("OCCHIELLI2") : QStringLiteral("OCCHIELLI");
        COleCurrency price;
        if (!LookupPrice(unit, code, price)) {
            ShowUnitMessage(&unit, QStringLiteral("Cannot find the price of eyes bolts. Update database prices."));
            return false;
        }
        // Unlike the feet, eye bolts are charged for upper modules too, four on each.
        run.eyeBoltCost = price * (4 * modules);
        unit.m_curUnitPrice += run.eyeBoltCost;
    }

    // Screws and packaging are shares of the cost so far.
    const COleCurrency base = unit.m_curUnitPrice;
    // Both percentages work on this fixed base, so they do not compound: 1000 with 2 % screws and
    // 3 % packaging gives 20 and 30, in all 1050.
    run.totalOfCosts = base;
    run.screwsCost = COleCurrency();
    run.screwsPercent = 0.0;
    if (unit.VITERIAEBULL == 3 || unit.VITERIAEBULL == 2) {
        const QString column = unit.VITERIAEBULL == 3 ? QStringLiteral("VITERIAINOX304TOT") : QStringLiteral("VITERIAINOX304EST");
        if (!ReadMultiplier(column, 1, run.screwsPercent))
            return false;
        run.screwsCost = CurrencyTimesFactor(run.screwsPercent / 100.0, base);
        unit.m_curUnitPrice += run.screwsCost;
        run.totalOfCosts += run.screwsCost;
    }

    run.packagingRate = 0.0;
    run.packagingVolume = 0.0;
    if (unit.IMBALLO != 1) {
        // PERCKIT, PERCFILM, EUROGABBIA, EUROCASSA, PERCFILMHIG for the codes 2 to 6.
        const int code = unit.IMBALLO;
        // Codes 2 to 6 map to columns 1 to 5 in the order of the query. Other codes read column 1
        // only to have a valid index; their rate is cleared below.
        const int column = code >= 2 && code <= 6 ? code - 1 : 1;
        if (!ReadMultiplier(QStringLiteral("PERCKIT,PERCFILM,EUROGABBIA,EUROCASSA,PERCFILMHIG"), column,
                            run.packagingRate))
            return false;
        // A code outside 2-6 has no packaging: nothing of an earlier run is added.
        unit.m_curPackagingCost = COleCurrency();
        if (code == 2 || code == 3 || code == 6) {
            unit.m_curPackagingCost = CurrencyTimesFactor(run.packagingRate / 100.0, base);
        } else if (code == 4 || code == 5) {
            const double allowance = unit.GetProfileAllowance();
            const double frame = unit.GetBaseFrameHeight();
            // The volume uses outer sizes, with the profile allowance on the width and the base
            // frame on the height. A module of 1000 by 2000 by 1000 mm with these included is 2
            // m³, which costs 60 at a rate of 30.
            for (const infoPannelliSezione &m : unit.m_arrModules)
                run.packagingVolume += (allowance + m.m_dWidth) * m.m_dLength * (frame + m.m_dHeight) / 1e9; // m³
            unit.m_curPackagingCost = DoubleToCurrency(run.packagingVolume * run.packagingRate);
        } else {
            // Keeps the rate in step with the zero cost, so that the column read as a stand-by is
            // not taken for a real rate.
            run.packagingRate = 0.0;
        }
        unit.m_curUnitPrice += unit.m_curPackagingCost;
        run.totalOfCosts += unit.m_curPackagingCost;
    }
    return true;
}

} // namespace zolva::pricing
