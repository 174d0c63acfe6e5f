/*
 * Checks how a unit's construction becomes catalogue codes and how those codes fetch the price
 * rows of its structure. The code tests work on plain values, while the row tests first open a
 * demo catalogue. There the slots from StructureCodes and the text from PanelCode go together into
 * LoadStructureRows, which returns an optional row for each component type and a list of the codes
 * that met an already filled type. Two tests alter the catalogue through an SQL statement handed
 * to open(), to force a duplicate and an empty table. The last test covers the lookups beside that
 * path: edition parameters, roof and tray codes, and a single row by its code.
 */
#include "pricing/StructurePrices.h"

#include "PricingCatalogue.h"
#include "platform/Messages.h"
#include "pricing/RowQuery.h"

#include "PricingPrinters.h"

#include <gtest/gtest.h>

using namespace zolva::pricing;

TEST(StructureCodes, ProfileSuffixBySeriesAndPanel)
{
    // The series picks the letters and the family of digits, the panel the digits within it.
    // Series 1 to 3 give 4525 or 4046 here, series 4 to 7 give 6063 or 6550. Series 0 and 8 lie
    // outside the range and give an empty suffix, not an error.
    const struct {
        int series, panel;
        const char *suffix;
    } cases[] = {
        {1, 1, "-4525"}, {1, 2, "-4046"}, {2, 1, "-A4525"}, {3, 3, "-TT4046"}, {4, 1, "-6063"},
        {4, 2, "-6550"}, {5, 2, "-A6550"}, {6, 4, "-TT6063"}, {7, 2, "-ATT6550"}, {8, 1, ""}, {0, 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << '/' << c.panel);
        EXPECT_EQ(ProfileCodeSuffix(c.series, c.panel), QString::fromLatin1(c.suffix));
    }
    // The thickness is written in tenths: 1.0 becomes 10 and 0.6 becomes 6.
    EXPECT_EQ(SheetCodeText(3, 1.0), QStringLiteral("LAMINOX-10"));
    EXPECT_EQ(SheetCodeText(5, 0.6), QStringLiteral("LAMPREV-6"));
    EXPECT_EQ(SheetCodeText(9, 1.2), QStringLiteral("LAMZN-12"));
}

TEST(StructureCodes, TheSlotsFollowTheConstruction)
{
    StructureConstruction c;
    // In the first list 19 still takes the base PB01; 20, further down, takes PB02.
    c.realMachineId = 19;
    c.innerSheetCode = QStringLiteral("LAMZN-6");
    c.outerSheetCode = QStringLiteral("LAMPREV-6");
    auto slot = StructureCodes(c);
    // Series and panel are left at their defaults, which yield the suffix -4525. A slot that this
    // construction does not use holds "-1", while slot 3 is an empty text.
    const QStringList plain{
        QStringLiteral("P1-4525"), QStringLiteral("P2-4525"), QStringLiteral("A-4525"), QString(),
        QStringLiteral("G-4525"), QStringLiteral("ANGBAS"), QStringLiteral("PB01"), QStringLiteral("SQUAD_BAS"),
        QStringLiteral("-1"), QStringLiteral("GUARN"), QStringLiteral("GUARNFISSA"), QStringLiteral("LI-LAMZN-6"),
        QStringLiteral("LE-LAMPREV-6"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("ISP-POLIOLO"),
        QStringLiteral("ISP-ISOCIANATO"), QStringLiteral("ISL-25-BAC"), QStringLiteral("CLIPS"), QStringLiteral("P3-4525"),
        QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")};
    // Comparing the whole list also fixes the number of slots at 24.
    EXPECT_EQ(QStringList(slot.begin(), slot.end()), plain);
    EXPECT_EQ(PanelCode(c), QStringLiteral("5-1-1-1"));

    // The changes add up on the same object, and the slots must be computed again after them.
    // Series 7 with panel 3 gives the suffix -ATT6063.
    c.series = 7;
    c.panelCode = 3;
    c.insulation = 2;
    c.anodized = true;
    c.thermalBreak = true;
    c.roof = true;
    c.roofSheetCode = QStringLiteral("LAMAL-15");
    c.realMachineId = 20;
    slot = StructureCodes(c);
    EXPECT_EQ(slot[0], QStringLiteral("P1-ATT6063ANOD"));
    EXPECT_EQ(slot[2], QStringLiteral("A-ATT6063")); // corners are never anodised
    EXPECT_EQ(slot[6], QStringLiteral("PB02"));
    EXPECT_EQ(slot[8], QStringLiteral("C-LAMAL-15"));
    EXPECT_EQ(slot[9], QStringLiteral("GUARNTT"));
    EXPECT_EQ(slot[13], QStringLiteral("TT-PROF"));
    EXPECT_EQ(slot[14], QStringLiteral("TT-OMEGA"));
    // Insulation 2 is one item in slot 15; the two foam components and the 25 mm insulation give
    // way, so slots 16 and 17 turn to "-1".
    EXPECT_EQ(slot[15], QStringLiteral("ISL-40"));
    EXPECT_EQ(slot[16], QStringLiteral("-1"));
    EXPECT_EQ(slot[17], QStringLiteral("-1"));
    EXPECT_EQ(slot[19], QStringLiteral("P3-ATT6063ANOD"));

    // The second list's plastic variants; the base-frame limit is 42 there.
    c.secondList = true;
    c.realMachineId = 42;
    // Series, panel and the anodised flag still stand from above, yet the plastic codes carry
    // neither a size nor ANOD. Slots 20 to 23, unused in the first list, are filled here.
    slot = StructureCodes(c);
    const QStringList plastic{slot[0], slot[2], slot[9], slot[19], slot[20], slot[21], slot[22], slot[23], slot[6]};
    EXPECT_EQ(plastic, (QStringList{QStringLiteral("P1-PLAST3"), QStringLiteral("A-PLAST"), QStringLiteral("GUARN315"),
                                    QStringLiteral("P1-PLAST4"), QStringLiteral("P1-PLAST2"), QStringLiteral("P1-PLAST1"),
                                    QStringLiteral("GUARN-PLAST1"), QStringLiteral("GUARN-SEZML"), QStringLiteral("PB01")}));
}

namespace {

// Sets only the machine and the two sheets, which end up in the slots as LI-LAMZN-6 and
// LE-LAMPREV-6. The other fields keep their defaults, so there is no roof and no thermal break.
StructureConstruction demoConstruction()
{
    StructureConstruction c;
    c.realMachineId = 101;
    c.innerSheetCode = QStringLiteral("LAMZN-6");
    c.outerSheetCode = QStringLiteral("LAMPREV-6");
    return c;
}

} // namespace

TEST(StructureRows, TheDemoCatalogueHoldsEveryComponentOfTheDemoUnit)
{
    zolva::test::PricingCatalogue cat;
    ASSERT_TRUE(cat.open());
    const StructureConstruction c = demoConstruction();
    const auto rows = LoadStructureRows(StructureCodes(c), PanelCode(c), false);
    ASSERT_TRUE(rows.ok()) << qPrintable(rows.error().message());
    QList<int> missing;
    // Collecting the gaps, and not testing single types, also catches a type that is filled when
    // it should be empty.
    for (int t = 0; t < kComponentTypes; ++t)
        if (!rows->byType[size_t(t)])
            missing.append(t);
    // No roof (8), no thermal break (13, 14), the eye bolts (17) that the
    // price sheet fills itself, second-list and spare types; the insulation
    // under the drip trays is type 22.
    EXPECT_EQ(missing, (QList<int>{8, 13, 14, 17, 20, 21, 23, 24, 25}));
    EXPECT_TRUE(rows->duplicates.isEmpty());
    // A slot number is not always the component type. The panel row is type 4 although slot 4
    // holds G-4525, and type 17 stays empty although slot 17 has a code.
    const QVariantList &panel = *rows->byType[4];
    EXPECT_EQ(ColumnAsText(panel, 1), QStringLiteral("5-1-1-1"));
    EXPECT_DOUBLE_EQ(ColumnAsDouble(panel, 12), 2500.0);
    EXPECT_DOUBLE_EQ(ColumnAsDouble(panel, 13), 1250.0);
    EXPECT_EQ(ColumnAsCurrencyRaw(panel, 16), 392000);
}

TEST(StructureRows, NoConstructionOfTheDemoCatalogueFindsTwoRowsOfOneType)
{
    zolva::test::PricingCatalogue cat;
    ASSERT_TRUE(cat.open());
    StructureConstruction c = demoConstruction();
    // Needed because the passes with extras switch the roof on, and its slot code is built from
    // this sheet code.
    c.roofSheetCode = QStringLiteral("LAMZN-12");
    for (const bool second : {false, true})
        for (int series = 1; series <= 7; ++series)
            for (int panel = 1; panel <= 4; ++panel)
                for (int insulation = 1; insulation <= 2; ++insulation)
                    for (const bool extras : {false, true}) {
                        // The sweep covers 2 x 7 x 4 x 2 x 2 = 224 constructions, so the trace
                        // names the one that failed.
                        SCOPED_TRACE(testing::Message() << "list " << second << " series " << series << " panel "
                                                        << panel << " insulation " << insulation << " extras "
                                                        << extras);
                        c.secondList = second;
                        c.series = series;
                        c.panelCode = panel;
                        c.insulation = insulation;
                        c.anodized = c.thermalBreak = c.roof = extras;
                        const auto rows = LoadStructureRows(StructureCodes(c), PanelCode(c), second);
                        // A failed load ends the test, since there would be no rows to look at; a
                        // duplicate is noted and the sweep goes on.
                        ASSERT_TRUE(rows.ok()) << qPrintable(rows.error().message());
                        EXPECT_TRUE(rows->duplicates.isEmpty()) << qPrintable(rows->duplicates.join(u' '));
                    }
}

TEST(StructureRows, ASecondRowOfATypeIsReportedAndLeavesTheLaterTypesFilled)
{
    zolva::test::PricingCatalogue cat;
    // GUARNFISSA (slot 10) also as type 9, which GUARN (slot 9) fills.
    ASSERT_TRUE(cat.open(QString(), QStringLiteral("INSERT INTO [COMPONENTI STRUTTURA] (CODICE, TIPOCOMP, PREZZO) "
                                                   "VALUES ('GUARNFISSA', 9, 1), ('CLIPS', 9, 2)")));
    const StructureConstruction c = demoConstruction();
    const auto rows = LoadStructureRows(StructureCodes(c), PanelCode(c), false);
    ASSERT_TRUE(rows.ok());
    // The row already found for type 9 stays, and a further one is only reported by its code.
    // GUARNFISSA is reported for type 9 and still fills its own type 10.
    EXPECT_EQ(ColumnAsText(*rows->byType[9], 1), QStringLiteral("GUARN"));
    ASSERT_TRUE(rows->byType[10]);
    EXPECT_EQ(ColumnAsText(*rows->byType[10], 1), QStringLiteral("GUARNFISSA"));
    // The later types that the demo unit fills; those it leaves empty anyway are not listed.
    for (int t : {11, 12, 15, 16, 18, 19, 22})
        EXPECT_TRUE(rows->byType[size_t(t)]) << t;
    // Sorted on a copy, so that the test does not depend on the order in which the rows were read.
    QStringList duplicates = rows->duplicates;
    duplicates.sort();
    EXPECT_EQ(duplicates, (QStringList{QStringLiteral("CLIPS"), QStringLiteral("GUARNFISSA")}));
}

TEST(StructureRows, NoRowIsAnError)
{
    zolva::test::PricingCatalogue cat;
    // With the table emptied no code can match, and the load must fail as a whole instead of
    // returning a result with every type empty.
    ASSERT_TRUE(cat.open(QString(), QStringLiteral("DELETE FROM [COMPONENTI STRUTTURA]")));
    const StructureConstruction c = demoConstruction();
    const auto rows = LoadStructureRows(StructureCodes(c), PanelCode(c), false);
    ASSERT_FALSE(rows.ok());
    EXPECT_EQ(rows.error().message(), QStringLiteral("Prezzi elementi struttura non caricati"));
}

TEST(StructureRows, EditionParametersRoofAndTrayRows)
{
    zolva::test::PricingCatalogue cat;
    ASSERT_TRUE(cat.open());
    const auto first = ReadEditionParameters(1, false);
    EXPECT_DOUBLE_EQ(first[0], 1.0);
    // Index and column number do not run in step: index 13 holds column P15.
    EXPECT_DOUBLE_EQ(first[13], 2.5); // column P15
    EXPECT_DOUBLE_EQ(first[15], 3.5);
    EXPECT_DOUBLE_EQ(first[32], 10.0);
    // What the engine reads is plausible for every demo brand and list: the
    // price chain's percentages stay well below 100, the factors are
    // positive, the module lengths and the base-frame limit are lengths of
    // metres, and the width threshold is a unit width.
    for (const int brand : {1, 2, 5, 7})
        for (const bool second : {false, true}) {
            SCOPED_TRACE(testing::Message() << "brand " << brand << " list " << second);
            const auto m = ReadEditionParameters(brand, second);
            for (const int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 32})
                EXPECT_TRUE(m[size_t(i)] >= 0.0 && m[size_t(i)] < 50.0) << i;
            // The shares are also bounded as a sum, since five values just under 50 would pass the
            // check above and still reach almost 250.
            EXPECT_LT(m[3] + m[4] + m[5] + m[6] + m[7], 60.0);
            EXPECT_GT(m[7], 0.0);
            for (const int i : {10, 11})
                EXPECT_TRUE(m[size_t(i)] >= 0.5 && m[size_t(i)] <= 3.0) << i;
            EXPECT_TRUE(m[23] >= 1000.0 && m[23] <= 5000.0);
            for (const int i : {24, 25, 26, 27})
                EXPECT_TRUE(m[size_t(i)] >= 2000.0 && m[size_t(i)] <= 6000.0) << i;
        }
    // An unknown brand is no error: every parameter comes back as 0, factors included, so a caller
    // cannot tell it from a row of zeros.
    const auto none = ReadEditionParameters(99, false);
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](double v) { return v == 0.0; }));

    // Roof and tray do not always share a material. Material 4 pairs a LAMPREP roof with a
    // LAMINOX316 tray, and material 6 the same roof with a LAMZN tray. Material 0 has no roof code
    // but still gets a tray, and 5, 7 and 9 use LAMZN for both.
    const struct {
        int material;
        const char *roof, *tray;
    } codes[] = {{0, "", "BAC-LAMZN"},
                 {1, "TETTO-LAMZN", "BAC-LAMZN"},
                 {2, "TETTO-LAMALL", "BAC-LAMALL"},
                 {3, "TETTO-LAMINOX", "BAC-LAMINOX"},
                 {4, "TETTO-LAMPREP", "BAC-LAMINOX316"},
                 {5, "TETTO-LAMZN", "BAC-LAMZN"},
                 {6, "TETTO-LAMPREP", "BAC-LAMZN"},
                 {7, "TETTO-LAMZN", "BAC-LAMZN"},
                 {8, "TETTO-LAMINOX316", "BAC-LAMINOX316"},
                 {9, "TETTO-LAMZN", "BAC-LAMZN"}};
    for (const auto &k : codes) {
        SCOPED_TRACE(k.material);
        EXPECT_EQ(RoofCode(k.material), QString::fromLatin1(k.roof));
        EXPECT_EQ(DripTrayCode(k.material), QString::fromLatin1(k.tray));
    }
    const auto tray = StructureRowByCode(cat.db.m_dbPrezzi, QStringLiteral("BAC-LAMALL"), true);
    // The row is optional and is dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(tray);
    EXPECT_DOUBLE_EQ(ColumnAsDouble(*tray, 8), 1.5);
    EXPECT_EQ(ColumnAsInt(*tray, 13), 2300);
    EXPECT_EQ(ColumnAsInt(*tray, 14), 1500);
    EXPECT_EQ(ColumnAsCurrencyRaw(*tray, 16), 420000);
    // A null code yields no row, not an arbitrary one.
    EXPECT_FALSE(StructureRowByCode(cat.db.m_dbPrezzi, QString(), true));
}
