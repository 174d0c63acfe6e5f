#include "pricing/UnitStructurePrices.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "db/Prezzi.h"
#include "db/PriceLists.h"
#include "platform/AppState.h"
#include "model/Offer.h"
#include "model/FormulaEvaluator.h"
#include "pricing/FormulaVariables.h"
#include "pricing/RowQuery.h"
#include "pricing/StructurePrices.h"
#include "pricing/UnitPricingState.h"
#include "pricing/UnitPrices.h"

namespace zolva::pricing {

namespace {

std::array<double, 24> timesOf(const QVariantList &row)
{
    std::array<double, 24> t{};
    for (int i = 0; i < 24; ++i)
        t[size_t(i)] = ColumnAsDouble(row, 24 + i);
    return t;
}

} // namespace

QString GetProfileCodeSuffix(const COffer &unit) { return ProfileCodeSuffix(unit.Serie, unit.SpessorePannelli); }

QString GetSheetCode(const COffer &unit, int material, double thickness)
{
    if (thickness == -1.0)
        thickness = unit.GetSheetThickness(material, 1);
    else if (thickness == -2.0)
        thickness = GetSheetThicknessByMaterial(material, 1);
    else if (thickness == -3.0)
        thickness = GetSheetThicknessByMaterialKind(material, unit.Isolante == 1 ? 1 : 2);
    if (material == -1)
        material = unit.Viteria;
    else if (material == -2)
        material = unit.matBacinella;
    return SheetCodeText(material, thickness);
}

QString FindSheetPriceCode(const COffer &unit, int material, double thickness)
{
    if (material == -1)
        material = unit.Viteria;
    else if (material == -2)
        material = unit.matBacinella;
    if (material < 0 && thickness <= -1.0)
        return QString();
    for (const infoPrezzoLamiera &entry : PriceListBlocks().m_PrezziLamiera)
        if (entry.material == material && entry.thickness == thickness)
            return entry.code;
    return QString();
}

void LoadPelvaMultipliers(const COffer &unit)
{
    CatalogueBlocks().m_dMoltPelva = ReadEditionParameters(AppState().m_nBrand, IsSecondPriceList(unit));
}

void ReadStructureComponentRow(const QVariantList &row, infoCompStrut &r)
{
    r.m_strCode = ColumnAsText(row, 1);
    r.m_nTipoComp = std::int16_t(ColumnAsInt(row, 2));
    r.m_strDescr = ColumnAsText(row, 3);
    r.m_strUnit = ColumnAsText(row, 4);
    r.m_nInt3 = ColumnAsInt(row, 5);
    r.m_nInt4 = ColumnAsInt(row, 6);
    r.m_nInt5 = ColumnAsInt(row, 7);
    r.m_dValue = ColumnAsDouble(row, 8);
    for (int i = 0; i < 4; ++i)
        r.m_dValues[size_t(i)] = ColumnAsDouble(row, 9 + i);
    r.m_dValue2 = ColumnAsDouble(row, 13);
    r.m_dValue3 = ColumnAsDouble(row, 14);
    r.m_nShort2 = std::int16_t(ColumnAsInt(row, 15));
    r.m_curPrice = COleCurrency::fromRaw(ColumnAsCurrencyRaw(row, 16));
    r.m_strDescr2 = ColumnAsText(row, 17);
    r.m_curCost = COleCurrency::fromRaw(ColumnAsCurrencyRaw(row, 18));
    r.m_dValue4 = ColumnAsDouble(row, 19);
    r.m_strPriceCode = ColumnAsText(row, 20);
    r.m_nInt1 = ColumnAsInt(row, 21);
    r.m_nInt2 = ColumnAsInt(row, 23);
}

void LoadStructurePrices(COffer &unit)
{
    CUnitPricingState &state = UnitPricingState(unit);
    const bool second = IsSecondPriceList(unit);
    LoadPelvaMultipliers(unit);

    StructureConstruction c;
    c.series = unit.Serie;
    c.panelCode = unit.SpessorePannelli;
    c.outerMaterial = unit.MatEsterno;
    c.innerMaterial = unit.MatInterno;
    c.insulation = unit.Isolante;
    c.anodized = unit.Anodizzato != 0;
    c.thermalBreak = unit.TAGLIOTERMICO != 0;
    c.roof = unit.TETTOINCLINATO != 0;
    c.realMachineId = unit.IDMacchinaReale;
    c.secondList = second;
    c.roofSheetCode = GetSheetCode(unit, unit.Costruzione, -2.0);
    c.innerSheetCode = GetSheetCode(unit, unit.MatInterno, -3.0);
    c.outerSheetCode = GetSheetCode(unit, unit.MatEsterno, -3.0);
    state.structureCodes = StructureCodes(c);
    const QString panel = PanelCode(c);
    state.maxPanelLength = 0.0;
    state.maxPanelHeight = 0.0;

    const Result<StructureRows> rows = LoadStructureRows(state.structureCodes, panel, second);
    if (!rows) {
        ShowUnitMessage(&unit, rows.error().message());
        return;
    }
    unit.StructureComponents.assign(size_t(kComponentTypes), infoCompStrut());
    for (int t = 0; t < kComponentTypes; ++t) {
        const auto &row = rows->byType[size_t(t)];
        if (!row)
            continue;
        ReadStructureComponentRow(*row, unit.StructureComponents[size_t(t)]);
        state.structureTimes[size_t(t)] = timesOf(*row);
        if (t == 4) {
            state.structureCodes[3] = panel;
            state.maxPanelLength = ColumnAsDouble(*row, 12);
            state.maxPanelHeight = ColumnAsDouble(*row, 13);
        }
    }
    if (state.maxPanelLength == 0.0 || state.maxPanelHeight == 0.0) {
        state.maxPanelLength = GetOptionValue(QStringLiteral("LENPANNELLOMAX"));
        state.maxPanelHeight = GetOptionValue(QStringLiteral("HPANNELLOMAX"));
    }
    if (!rows->duplicates.isEmpty())
        ShowUnitMessage(&unit, QStringLiteral("Catalogue fault: the structure components %1 repeat a component type of the "
                                  "price list; the first code in the structure's order is used.")
                       .arg(rows->duplicates.join(QStringLiteral(", "))));
}

COleCurrency GetRoofPrice(COffer &unit, int material, double area, bool addToWeight)
{
    CUnitPricingState &state = UnitPricingState(unit);
    const QString code = RoofCode(material);
    double thickness = 0.0;
    CDatabaseHolders *db = ActiveDatabases();
    QVariantList row;
    if (db && FirstRowSilently(db->m_dbPrezzi2, QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA]  WHERE Codice = ?"),
                               {code}, row)) {
        thickness = ColumnAsDouble(row, 8);
        state.roofDimension = ColumnAsInt(row, 13);
        state.roofTimes[20] = ColumnAsDouble(row, 9);
        state.roofTimes[22] = ColumnAsDouble(row, 11);
        state.roofTimes[21] = state.roofTimes[23] = 0.0;
    } else {
        state.roofDimension = 0;
    }
    unit.m_nRoofPrice = state.roofDimension;
    const COleCurrency sheet =
        unit.StructureComponents.size() > 8 ? unit.StructureComponents[8].m_curPrice : COleCurrency();
    COleCurrency price = CurrencyTimesFactor(area, sheet);
    const double weight = area * thickness * (code == QLatin1String("TETTO-LAMALL") ? 2.7 : 7.9);
    unit.m_dRoofWeight = addToWeight ? unit.m_dRoofWeight + weight : weight;
    if (unit.TIPOTETTO != 1) {
        COleCurrency kit;
        if (!LookupPrice(unit, QStringLiteral("TIPOTETTO"), kit))
            kit = COleCurrency();
        price += CurrencyTimesFactor(area, kit);
    }
    return price;
}

COleCurrency GetDripTrayPrice(COffer &unit, int material, double area, double *weight, bool addZincTray)
{
    const COleCurrency missing(-1, -1);
    CUnitPricingState &state = UnitPricingState(unit);
    const QString code = DripTrayCode(material);
    const bool zinc = code == QLatin1String("BAC-LAMZN");
    CDBCmdBase *session = CPrezzi::SessionFor(IsSecondPriceList(unit));
    const auto row = session ? StructureRowByCode(*session, code, true) : std::nullopt;
    if (!row)
        return missing;
    const double thickness = ColumnAsDouble(*row, 8);
    state.dripTrayLength = ColumnAsInt(*row, 13);
    state.dripTrayWidth = ColumnAsInt(*row, 14);
    unit.m_nMaxDripTrayLength = state.dripTrayLength;
    unit.m_nDripTrayWidthLimit = state.dripTrayWidth;
    state.dripTrayTimes[20] = ColumnAsDouble(*row, 9);
    state.dripTrayTimes[22] = ColumnAsDouble(*row, 11);
    state.dripTrayTimes[21] = state.dripTrayTimes[23] = 0.0;

    COleCurrency price = COleCurrency::fromRaw(ColumnAsCurrencyRaw(*row, 16));
    if (!zinc)
        price = CurrencyTimesFactor(CatalogueBlocks().m_dMoltVari[36], price);
    else if (unit.TIPObac == 1)
        price = COleCurrency();
    if ((unit.TIPObac != 1 && !zinc) || addZincTray) {
        QVariantList zincRow;
        if (!FirstRowSilently(*session, QStringLiteral("SELECT prezzo FROM [COMPONENTI STRUTTURA]  WHERE Codice = ?"),
                              {QStringLiteral("BAC-LAMZN")}, zincRow))
            return missing;
        price += COleCurrency::fromRaw(ColumnAsCurrencyRaw(zincRow, 1));
    }
    if (weight)
        *weight = area * thickness * (code == QLatin1String("BAC-LAMALL") ? 2.7 : 7.9);
    return CurrencyTimesFactor(area, price);
}

} // namespace zolva::pricing
