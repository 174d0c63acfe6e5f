// The unit's price operations, structure prices and controls items through
// the engine on a unit of test sections.

#include "PricedUnit.h"
#include "db/CachedTables.h"
#include "app/ZolvaApp.h"
#include "platform/Messages.h"
#include "model/FormulaEvaluator.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/UnitPricingState.h"
#include "pricing/UnitPrices.h"
#include "pricing/UnitStructurePrices.h"
#include "model/EngineHooks.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "platform/Options.h"
#include "db/PriceLists.h"

#include "PricingPrinters.h"
#include "pricing/FormulaVariables.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zolva::pricing;
using zolva::test::PricedUnit;

TEST(UnitPricing, LookupsUseTheUnitsListAndFillOnlyTheirFields)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}}, QString(), QString()));
    priceInfo item;
    item.m_strItemCode = QStringLiteral("kept");
    item.m_nControls = 2;
    ASSERT_TRUE(LookupPriceRecord(*p.unit, QStringLiteral("MAN42"), item));
    EXPECT_EQ(item.m_curPrice, COleCurrency(9, 8000));
    EXPECT_EQ(item.m_strPriceCode, QStringLiteral("MAN42"));
    EXPECT_EQ(item.m_strArticleCode, QStringLiteral("AM42"));
    EXPECT_EQ(item.m_nTextId, 700102);
    EXPECT_DOUBLE_EQ(item.m_dWeightPerUnit, 0.35);
    EXPECT_DOUBLE_EQ(item.m_dExtra1, -1.0);
    EXPECT_EQ(item.m_nExtraA, -1);
    EXPECT_EQ(item.m_strItemCode, QStringLiteral("kept"));
    EXPECT_EQ(item.m_nControls, 2);
    priceInfo untouched = item;
    EXPECT_FALSE(LookupPriceRecord(*p.unit, QStringLiteral("NOSUCH"), untouched));
    EXPECT_EQ(untouched.m_strPriceCode, QStringLiteral("MAN42"));
    COleCurrency price(1, 0);
    EXPECT_FALSE(LookupPrice(*p.unit, QStringLiteral("NOSUCH"), price));
    EXPECT_EQ(price, COleCurrency(1, 0));

    EXPECT_DOUBLE_EQ(GetUnitMultiplier(*p.unit), 1.0);
    p.unit->ESECUZIONE = 3; // the second list, tipo 1
    EXPECT_DOUBLE_EQ(GetUnitMultiplier(*p.unit), 1.05);
    LoadMachineMultiplier(*p.unit);
    EXPECT_DOUBLE_EQ(p.unit->Moltiplicatore, 105.0);
    p.unit->IDMacchina = -1;
    LoadMachineMultiplier(*p.unit);
    EXPECT_DOUBLE_EQ(p.unit->Moltiplicatore, -1.0);
    EXPECT_DOUBLE_EQ(GetFrameProfileWidth(), 50.0);
    EXPECT_DOUBLE_EQ(GetFrameProfileDepth(*p.unit), p.unit->GetPanelThickness(true) + 20.0);
}

TEST(UnitPricing, InternalAccessReadsTheMachineWideLevels)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}}));
    zolva::test::TempDir dir;
    const QByteArray previous = qgetenv("ZOLVA_REGISTRY");
    const QString file = dir.file(QStringLiteral("registry.ini"));
    qputenv("ZOLVA_REGISTRY", file.toLocal8Bit());
    const auto write = [&](const char *text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    const QString internalUse = theApp.m_strInternalUse;
    theApp.m_strInternalUse.clear();

    write("[Software\\375116\\Options]\n\"KEY001\"=dword:0000000a\n");
    EXPECT_TRUE(HasInternalAccess(*p.unit));
    // The per-user profile cannot raise the level: only the store counts.
    write("[Software\\375116\\Options]\n\"KEY001\"=dword:00000009\n");
    EXPECT_FALSE(HasInternalAccess(*p.unit));
    theApp.m_strInternalUse = QStringLiteral("-1");
    write("[Software\\375116\\Options]\n\"KEY001\"=dword:0000000a\n");
    EXPECT_FALSE(HasInternalAccess(*p.unit));

    theApp.m_strInternalUse = internalUse;
    if (previous.isNull())
        qunsetenv("ZOLVA_REGISTRY");
    else
        qputenv("ZOLVA_REGISTRY", previous);
}

TEST(UnitPricing, ThePricingStateLivesWithTheUnitAndAFullResetStartsItAfresh)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}}));
    COffer &u = *p.unit;
    QuietFormulaMessages quiet;
    LoadStructurePrices(u);
    UnitDefaultParts(u).resize(2);
    GlobalFormulaEvaluator().m_strTextResult = QStringLiteral("left by a formula");
    // Asking for the prices version is a question only.
    EXPECT_EQ(u.GetPriceDbVersion(), QStringLiteral("3.3.1.43"));
    EXPECT_EQ(UnitPricingState(u).structureCodes[0], QStringLiteral("P1-4525"));
    EXPECT_DOUBLE_EQ(UnitPricingState(u).maxPanelLength, 2500.0);
    EXPECT_EQ(UnitDefaultParts(u).size(), 2u);
    // Another unit has its own.
    COffer other;
    EXPECT_TRUE(UnitPricingState(other).structureCodes[0].isEmpty());
    EXPECT_TRUE(UnitDefaultParts(other).empty());
    EXPECT_EQ(UnitPricingState(u).structureCodes[0], QStringLiteral("P1-4525"));
    // A new unit in the same offer starts with nothing of the last one.
    u.ResetUnit(true);
    EXPECT_TRUE(UnitPricingState(u).structureCodes[0].isEmpty());
    EXPECT_DOUBLE_EQ(UnitPricingState(u).maxPanelLength, 0.0);
    EXPECT_TRUE(UnitDefaultParts(u).empty());
    EXPECT_TRUE(GlobalFormulaEvaluator().m_strTextResult.isEmpty());
}

TEST(UnitPricing, StructurePricesOfTheDemoUnit)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}}));
    COffer &u = *p.unit;
    QuietFormulaMessages quiet;
    LoadStructurePrices(u);
    EXPECT_TRUE(quiet.Take().isEmpty());
    const CUnitPricingState &state = UnitPricingState(u);
    EXPECT_EQ(state.structureCodes[0], QStringLiteral("P1-4525"));
    EXPECT_EQ(state.structureCodes[3], QStringLiteral("5-1-1-1"));
    EXPECT_EQ(state.structureCodes[6], QStringLiteral("PB02")); // real id 101 above 19
    EXPECT_EQ(state.structureCodes[11], QStringLiteral("LI-LAMZN-6"));
    EXPECT_EQ(state.structureCodes[12], QStringLiteral("LE-LAMPREV-6"));
    ASSERT_EQ(u.StructureComponents.size(), 26u);
    EXPECT_EQ(u.StructureComponents[4].m_strCode, QStringLiteral("5-1-1-1"));
    EXPECT_EQ(u.StructureComponents[4].m_curPrice, COleCurrency(39, 2000));
    EXPECT_EQ(u.StructureComponents[2].m_nTipoComp, 2);
    EXPECT_DOUBLE_EQ(u.StructureComponents[2].m_dValue4, 8.0); // quantity, column 19
    EXPECT_TRUE(u.StructureComponents[8].m_strCode.isEmpty()); // no roof
    EXPECT_DOUBLE_EQ(state.maxPanelLength, 2500.0);
    EXPECT_DOUBLE_EQ(state.maxPanelHeight, 1250.0);
    EXPECT_DOUBLE_EQ(state.structureTimes[0][0], 1.5);
    EXPECT_DOUBLE_EQ(CatalogueBlocks().m_dMoltPelva[13], 2.5);

    // Without the panel row the largest sizes come from the edition options.
    ASSERT_TRUE(zolva::test::ExecOnDatabase(p.catalogue.dir.file(QStringLiteral("PREZZI.MDB")),
                                            QStringLiteral("DELETE FROM [COMPONENTI STRUTTURA] WHERE TIPOCOMP = 4")));
    SetOptionValue(QStringLiteral("LENPANNELLOMAX"), 2400);
    SetOptionValue(QStringLiteral("HPANNELLOMAX"), 1200);
    LoadStructurePrices(u);
    g_mapOptionValues.remove(QStringLiteral("LENPANNELLOMAX"));
    g_mapOptionValues.remove(QStringLiteral("HPANNELLOMAX"));
    EXPECT_DOUBLE_EQ(UnitPricingState(u).maxPanelLength, 2400.0);
    EXPECT_DOUBLE_EQ(UnitPricingState(u).maxPanelHeight, 1200.0);
    EXPECT_TRUE(u.StructureComponents[4].m_strCode.isEmpty());

    // Nothing found: the message, and the components stay as they were.
    ASSERT_TRUE(zolva::test::ExecOnDatabase(p.catalogue.dir.file(QStringLiteral("PREZZI.MDB")),
                                            QStringLiteral("DELETE FROM [COMPONENTI STRUTTURA]")));
    LoadStructurePrices(u);
    EXPECT_EQ(quiet.Take(), QStringList{QStringLiteral("Prezzi elementi struttura non caricati")});
    EXPECT_EQ(u.StructureComponents[2].m_strCode, QStringLiteral("A-4525"));
}

TEST(UnitPricing, ADuplicateComponentTypeIsReported)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}}, QString(),
                       QStringLiteral("INSERT INTO [COMPONENTI STRUTTURA] (CODICE, TIPOCOMP, PREZZO) VALUES ('CLIPS', 9, 1)")));
    QuietFormulaMessages quiet;
    LoadStructurePrices(*p.unit);
    EXPECT_EQ(p.unit->StructureComponents[9].m_strCode, QStringLiteral("GUARN"));
    EXPECT_EQ(p.unit->StructureComponents[18].m_strCode, QStringLiteral("CLIPS"));
    EXPECT_EQ(p.unit->StructureComponents[19].m_strCode, QStringLiteral("P3-4525"));
    const QStringList messages = quiet.Take();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QLatin1String("Catalogue fault: the structure components CLIPS repeat")));
}

TEST(UnitPricing, RoofAndDripTrayPrices)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}}));
    COffer &u = *p.unit;
    u.TETTOINCLINATO = 1;
    u.Costruzione = 1;
    LoadStructurePrices(u); // the roof sheet C-LAMZN-12 at 22.80 per m2
    ASSERT_EQ(u.StructureComponents[8].m_strCode, QStringLiteral("C-LAMZN-12"));

    // Roof type 1: the sheet only; its row gives 1.0 mm, 800 mm and the minutes.
    u.TIPOTETTO = 1;
    EXPECT_EQ(GetRoofPrice(u, 1, 2.0, false), COleCurrency(45, 6000));
    EXPECT_DOUBLE_EQ(u.m_dRoofWeight, 2.0 * 1.0 * 7.9);
    EXPECT_EQ(UnitPricingState(u).roofDimension, 800);
    EXPECT_DOUBLE_EQ(UnitPricingState(u).roofTimes[20], 12.0);
    EXPECT_DOUBLE_EQ(UnitPricingState(u).roofTimes[22], 8.0);
    // Any other type adds the kit price per m2; aluminium weighs 2.7.
    u.TIPOTETTO = 2;
    EXPECT_EQ(GetRoofPrice(u, 2, 2.0, true), COleCurrency(45, 6000) + COleCurrency(19, 0));
    EXPECT_DOUBLE_EQ(u.m_dRoofWeight, 2.0 * 7.9 + 2.0 * 1.2 * 2.7);

    // Drip trays: a zinc tray of kind 1 costs nothing unless asked for.
    double weight = 0.0;
    u.TIPObac = 1;
    EXPECT_EQ(GetDripTrayPrice(u, 1, 1.5, &weight, false), COleCurrency());
    EXPECT_EQ(GetDripTrayPrice(u, 1, 1.5, &weight, true), COleCurrency(27, 7500)); // 18.50 x 1.5
    EXPECT_DOUBLE_EQ(weight, 1.5 * 1.0 * 7.9);
    EXPECT_EQ(UnitPricingState(u).dripTrayLength, 2300);
    // Stainless: its price times the drip-tray factor (1.0 in the demo) plus the zinc tray.
    u.TIPObac = 2;
    EXPECT_EQ(GetDripTrayPrice(u, 3, 1.0, &weight, false), COleCurrency(51, 0) + COleCurrency(18, 5000));
    // A tray row that is missing: -1.0001.
    ASSERT_TRUE(zolva::test::ExecOnDatabase(p.catalogue.dir.file(QStringLiteral("PREZZI.MDB")),
                                            QStringLiteral("DELETE FROM [COMPONENTI STRUTTURA] WHERE CODICE = 'BAC-LAMZN'")));
    weight = -5.0;
    EXPECT_EQ(GetDripTrayPrice(u, 3, 1.0, &weight, false), COleCurrency(-1, -1));
    EXPECT_DOUBLE_EQ(weight, -5.0);
}

TEST(UnitPricing, SheetCodes)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}}));
    COffer &u = *p.unit;
    u.Viteria = 3;
    u.matBacinella = 2;
    EXPECT_EQ(GetSheetCode(u, 3, 1.0), QStringLiteral("LAMINOX-10"));
    EXPECT_EQ(GetSheetCode(u, -1, -1.0), QStringLiteral("LAMINOX-10")); // Viteria 3: 1.0 mm
    EXPECT_EQ(GetSheetCode(u, 2, -2.0), QStringLiteral("LAMAL-15"));
    EXPECT_EQ(GetSheetCode(u, 2, -3.0), QStringLiteral("LAMAL-8")); // insulation 1: the thin sheets
    EXPECT_EQ(FindSheetPriceCode(u, -2, 1.0), QStringLiteral("LAL10")); // the entry's code text
    EXPECT_TRUE(FindSheetPriceCode(u, 2, 1.1).isEmpty());
    EXPECT_EQ(GetProfileCodeSuffix(u), QStringLiteral("-4525"));
}

TEST(UnitPricing, ControlsItemsOfASection)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_CELL_FILTER, 300}, {SECT_INSPECTION, 500}}));
    CBaseSect &filter = p.section(0);
    CBaseSect &inspection = p.section(1);
    std::vector<infoControlItem> items;
    zolva::pricing::CollectControlItems(filter, items);
    zolva::pricing::CollectControlItems(inspection, items);
    // The probe of every section on the first one only; the door switch needs
    // accessory 48 checked.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].m_strBlockName, QStringLiteral("SONDA-T"));
    EXPECT_EQ(items[0].m_nPosition, 1);
    EXPECT_EQ(items[0].m_nSectionType, SECT_CELL_FILTER);
    EXPECT_EQ(items[0].m_nBlockOrder, 2);
    EXPECT_DOUBLE_EQ(items[0].m_dValue1, -1.0);
    inspection.m_mapAccessori.insert(48, CAccessorioInfo());
    zolva::pricing::CollectControlItems(inspection, items);
    ASSERT_EQ(items.size(), 1u);
    inspection.m_mapAccessori[48].m_nEscluso = 1;
    zolva::pricing::CollectControlItems(inspection, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].m_strBlockName, QStringLiteral("FINECORSA"));
    EXPECT_EQ(items[1].m_strLayerCondition, QStringLiteral("@ONTOP@"));
    EXPECT_TRUE(inspection.PrepareControls(0));
}

TEST(UnitPricing, TheTableFunctionsReachTheRealUnit)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_HEATING_COIL, 400}, {SECT_INSPECTION, 500}, {SECT_STEAM_HUMIDIFIER, 600}}));
    CBaseSect &inspection = p.section(1);
    const struct {
        const char *formula;
        double value;
    } cases[] = {
        {"ISBATTERIA(2;)", 1},    // the heating coil before
        {"ISBATTERIA(1;)", 0},    // a humidifier after
        {"ISTRATTAMENTO(1;)", 1},
        {"ISBATTERIA(-2;)", 0},
        {"ORETABLE(0;0;3)", 6},   // column 3 of the demo machine's labour-hours row
        {"PRTABLE(PREZZI;MAN25;0;0)", 8.5},
        {"PRICESEZIONE(0;1;PREZZI SERRANDE; AND CLASSE = 1 AND LATO = 'MAN';4;5)", 165.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(zolva::pricing::EvaluateSectionFormula(inspection, QString::fromUtf8(c.formula)), c.value) << c.formula;
    EXPECT_DOUBLE_EQ(zolva::pricing::EvaluateSectionFormula(p.section(0), QStringLiteral("ISBATTERIA(2;)")), 0.0); // none before the first

    // The actuators of a section without dampers: no count, no price.
    double count = 5;
    int size = -1;
    EXPECT_DOUBLE_EQ(CalcActuatorPrice(*p.unit, 1, nullptr, &count, &inspection, true, &size, nullptr), -1.0);
    EXPECT_DOUBLE_EQ(count, -1.0); // "NSERV" is no name of the inspection section
}

TEST(UnitPricing, TheModelsOperationsRunThroughTheEngine)
{
    PricedUnit p;
    // A length rule with variables for the carbon filter (9), replacing its length.
    ASSERT_TRUE(p.open({{SECT_CARBON_FILTER, -1}, {SECT_INSPECTION, 500}},
                       QStringLiteral("INSERT INTO [INFO LEN SEZIONI] (IDINFOLEN, IDSEZIONE, IDMACCHINA, VALORE, CONDIZIONE, "
                                      "INCREMENTO, SOSTITUISCI, [ORDER]) VALUES "
                                      "(900, 9, 0, '=@BASE@/4+@SECPOS@', '@ISVERT@=0', 5, 1, 0)")));
    CBaseSect &filter = p.section(0);
    filter.LoadSectionData(-1);
    EXPECT_EQ(filter.GetLength(), 251);

    // The part value and the casing surface evaluate the section's parts.
    CBaseSect &inspection = p.section(1);
    p.buildParts(inspection);
    EXPECT_DOUBLE_EQ(inspection.GetPartValue(), 2.0);
    EXPECT_GT(inspection.GetSurfaceArea(), 0.0);

    // A unit size applied loads the structure prices at its end.
    p.unit->ApplyUnitSize(true, QStringLiteral("ZV 10"), 2.5, 1000, 1000, 1, 900, 900, 0);
    ASSERT_EQ(p.unit->StructureComponents.size(), 26u);
    EXPECT_EQ(p.unit->StructureComponents[0].m_strCode, QStringLiteral("P1-4525"));

    // The base texts of the data sheet.
    QString out;
    EXPECT_EQ(zolva::pricing::DescriptionText(filter, 0, QStringLiteral("/d0"), out), QStringLiteral("1"));
    EXPECT_EQ(zolva::pricing::DescriptionText(filter, 3, QStringLiteral("xx /d700130 yy"), out), QStringLiteral("Stainless screws"));
    EXPECT_EQ(zolva::pricing::DescriptionText(filter, 0, QStringLiteral("/d99999"), out), QStringLiteral(" "));
    inspection.m_nTypeTextId = 93190;
    EXPECT_EQ(PricingHooks().GetTypeText(inspection, 0, QStringLiteral("/t")), QStringLiteral("supply section"));
    EXPECT_EQ(GetTypeName(inspection), QStringLiteral("supply section"));

    // The unit's version texts.
    theApp.m_strExeVer = QStringLiteral("3.3.1.43");
    theApp.m_strPriceXmlVersion = QStringLiteral("17");
    EXPECT_EQ(GetProgramVersion(false), QStringLiteral("3.3.1.43"));
    EXPECT_EQ(GetXmlVersion(true), QStringLiteral("17"));
}
