// Sheet-metal part records built from the cached catalogue rows and their
// evaluation.

#include "PricedUnit.h"
#include "db/CachedTables.h"
#include "platform/Options.h"
#include "model/FormulaEvaluator.h"
#include "pricing/SheetMetalParts.h"

#include "PricingPrinters.h"
#include "platform/AppState.h"
#include "support/OfferteDatabase.h"

#include <gtest/gtest.h>

using namespace zolva::pricing;
using zolva::test::PricedUnit;

namespace {

// Silencer rows (20) of the test: by [ORDER] 1 the unit's machine, 2 any
// machine, 3 a sheet with parameters and no thickness, 4 a plain part of
// the same code, 5 a sub-assembly; rows never read: no machine, a negative
// machine, another machine, a kind-4 part without the profile value.
const char *kRows = R"(
INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA14, MATERIALE, SPESSORE,
  CODPREZZO, IDMACCHINA) VALUES
  (30001, 20, 0, 'ANY-MACHINE', 2, '10', '10', '1', '1', 1.0, '-1', 0),
  (30002, 20, 0, 'THIS-MACHINE', 1, '10', '10', '1', '1', 1.0, '-1', 1),
  (30003, 20, 2, 'PARAM-X', 3, '10', '10', '1', '1', NULL, '-1', 0),
  (30004, 20, 0, 'PARAM-X', 4, '10', '10', '1', '1', 1.0, '-1', 0),
  (30005, 20, 150, 'SUB-150', 5, '10', '10', '1', '1', 1.0, '-1', 0),
  (30006, 20, 0, 'NO-MACHINE', 0, '10', '10', '1', '1', 1.0, '-1', NULL),
  (30007, 20, 0, 'NEGATIVE-MACHINE', 0, '10', '10', '1', '1', 1.0, '-1', -1),
  (30008, 20, 0, 'OTHER-MACHINE', 0, '10', '10', '1', '1', 1.0, '-1', 2),
  (30009, 20, 4, 'FLAT', 0, '10', '10', '1', '1', 1.0, '-1', 0);
INSERT INTO [PARAMETERS] (IDPARAMETRO, CODICE, NOME, VALORE, AUX, IDFORO) VALUES
  (10, 'PARAM-X', 'Width', '@BASE@', 7, 0), (11, 'PARAM-X', 'Holes', 'H1', 0, 3);
INSERT INTO SUBASSEMBLY (IDSUBASSEMBLY, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA14, MATERIALE, SPESSORE,
  CODPREZZO, IDMACCHINA) VALUES
  (301, 150, 1, 'SUB-BOLT', 1, '', '4', '1', 0, 'VITI-INOX', 0),
  (302, 150, 200, 'SUB-NESTED', 2, '', '1', '1', 0, '-1', 0),
  (303, 99, 0, 'SUB-ANY', 1, '', '1', '1', 0, '-1', 0);
)";

struct SheetParts : ::testing::Test {
    PricedUnit p;
    void SetUp() override { ASSERT_TRUE(p.open({{SECT_SILENCER, 600}}, QString::fromUtf8(kRows))); }
    QStringList codes(const std::vector<CQuotaLamiera> &parts)
    {
        QStringList c;
        for (const CQuotaLamiera &part : parts)
            c << part.m_strCode;
        return c;
    }
};

CQuotaLamiera part(int kind, std::initializer_list<std::pair<int, const char *>> formulas, double thickness = 1.0)
{
    CQuotaLamiera p;
    p.EditSpec().m_arrFormulas = QStringList(kPartFormulas, QString());
    p.m_arrValues.assign(kPartFormulas, 0.0);
    p.EditSpec().m_nKind = kind;
    p.EditSpec().m_strMaterial = QStringLiteral("1");
    p.EditSpec().m_dThickness = thickness;
    for (const auto &[index, text] : formulas)
        p.EditSpec().m_arrFormulas[index] = QString::fromUtf8(text);
    return p;
}

} // namespace

TEST_F(SheetParts, RowsOfTheSectionAndMachineThenEverySectionThenTheInfill)
{
    CBaseSect &s = p.section(0);
    zolva::pricing::BuildSectionParts(*p.unit, s, -1, p.unit->IDMacchina);
    EXPECT_EQ(codes(s.m_arrSheetParts), (QStringList{QStringLiteral("THIS-MACHINE"), QStringLiteral("ANY-MACHINE"),
                                                     QStringLiteral("PARAM-X"), QStringLiteral("PARAM-X"),
                                                     QStringLiteral("SUB-150"), QStringLiteral("PROFILO"),
                                                     QStringLiteral("TAMPONAMENTI")}));
    const CQuotaLamiera &sheet = s.m_arrSheetParts[2];
    EXPECT_DOUBLE_EQ(sheet.spec().m_dThickness, 0.0); // a NULL thickness, not -1
    ASSERT_EQ(sheet.spec().m_arrParameters.size(), 2u);
    EXPECT_EQ(sheet.spec().m_arrParameters[0].m_strName, QStringLiteral("Width"));
    EXPECT_EQ(sheet.spec().m_arrParameters[0].m_nAux, 7);
    EXPECT_EQ(sheet.spec().m_arrParameters[1].m_nHolePattern, 3);
    EXPECT_TRUE(s.m_arrSheetParts[3].spec().m_arrParameters.empty()); // parameters only for kind 2
    EXPECT_EQ(s.m_arrSheetParts[0].spec().m_nSectionId, 20);
    EXPECT_EQ(s.m_arrSheetParts[5].spec().m_nSectionId, 99);
    const CQuotaLamiera &infill = s.m_arrSheetParts.back();
    EXPECT_EQ(infill.spec().m_nKind, 2);
    EXPECT_DOUBLE_EQ(infill.spec().m_dThickness, -1.0);
    EXPECT_EQ(infill.spec().m_strUnit, QStringLiteral("Kg."));
    EXPECT_EQ(infill.spec().m_arrFormulas[14], QStringLiteral("1"));
    // The sub-assembly: its own rows alone (no rows of 99), not expanded further.
    EXPECT_EQ(codes(s.m_arrSubassemblyParts), (QStringList{QStringLiteral("SUB-BOLT"), QStringLiteral("SUB-NESTED")}));
    EXPECT_EQ(s.m_arrSubassemblyParts[0].spec().m_nSectionId, 150);

    // A build without a section reads the id's own rows only.
    std::vector<CQuotaLamiera> own;
    BuildSheetMetalParts(*p.unit, nullptr, 20, true, QString(), &own, p.unit->IDMacchina);
    EXPECT_EQ(own.size(), 5u);
}

TEST_F(SheetParts, ABuildLeavesTheCachedTablesAsItFoundThem)
{
    auto &table = p.catalogue.cache.m_Lamierati;
    ASSERT_TRUE(table.SetFilter(QStringLiteral("IDSEZIONE = 26")));
    ASSERT_TRUE(table.MoveNext());
    const int place = table.GetAbsolutePosition();
    const QString code = table.m_rec.m_strCodice;
    zolva::pricing::BuildSectionParts(*p.unit, p.section(0), -1, p.unit->IDMacchina);
    EXPECT_EQ(table.GetFilter(), QStringLiteral("IDSEZIONE = 26"));
    EXPECT_EQ(table.GetAbsolutePosition(), place);
    EXPECT_EQ(table.m_rec.m_strCodice, code);
}

TEST_F(SheetParts, CountsAreRoundedSheetsSplitAndKind2Summed)
{
    std::vector<CQuotaLamiera> parts{
        part(0, {{0, "3000"}, {1, "1500"}, {14, "2.3"}}),        // 3 pieces, then halved both ways: 12
        part(2, {{0, "1000"}, {1, "500"}, {14, "2"}}),           // 2 x 0.5 m2
        part(2, {{0, "1000"}, {1, "1000"}, {14, "1"}}),          // 1 m2, factor 1.5
        part(0, {{0, "1"}, {1, "500"}, {14, "2.3"}}),            // no rounding: base not above 1
        part(5, {{0, "99"}, {14, "7"}}),                         // a count
    };
    parts[2].EditSpec().m_strFactor = QStringLiteral("1.5");
    EXPECT_DOUBLE_EQ(EvaluateSheetMetalParts(*p.unit, nullptr, &parts, -1, nullptr), 1.0 + 1.5);
    EXPECT_DOUBLE_EQ(parts[0].m_arrValues[14], 12.0);
    EXPECT_DOUBLE_EQ(parts[0].m_arrValues[0], 1500.0);
    EXPECT_DOUBLE_EQ(parts[0].m_dAmount, 1500.0 * 750.0 * 12 / 1e6);
    EXPECT_DOUBLE_EQ(parts[3].m_arrValues[14], 2.3);
    EXPECT_DOUBLE_EQ(parts[4].m_dAmount, 7.0);
    EXPECT_DOUBLE_EQ(parts[2].m_dFactor, 1.5);
    for (const CQuotaLamiera &part : parts)
        EXPECT_TRUE(part.m_bIncluded);
}

TEST_F(SheetParts, ConditionsTheControlsGateAndKind1)
{
    std::vector<CQuotaLamiera> parts{
        part(0, {{0, "100"}, {1, "100"}, {14, "1"}}),
        part(0, {{0, "100"}, {1, "100"}, {14, "1"}}),
        part(1, {{0, "5"}, {14, "3"}}),
    };
    parts[0].EditSpec().m_strCondition = QStringLiteral("@SECPOS@=2"); // the section stands first
    parts[1].EditSpec().m_nControls = 1;
    parts[1].m_dDevelopedX = 42.0;
    parts[2].m_arrValues[0] = 77.0;
    EvaluateSheetMetalParts(*p.unit, &p.section(0), &parts, -1, nullptr);
    EXPECT_FALSE(parts[0].m_bIncluded);
    EXPECT_DOUBLE_EQ(parts[0].m_arrValues[14], 0.0);
    EXPECT_DOUBLE_EQ(parts[0].m_dAmount, 0.0);
    // Stopped by the controls gate: count 0, the rest as it was.
    EXPECT_FALSE(parts[1].m_bIncluded);
    EXPECT_DOUBLE_EQ(parts[1].m_arrValues[14], 0.0);
    EXPECT_DOUBLE_EQ(parts[1].m_dDevelopedX, 42.0);
    // Kind 1: formulas from 14 on, the earlier values kept.
    EXPECT_DOUBLE_EQ(parts[2].m_arrValues[0], 77.0);
    EXPECT_DOUBLE_EQ(parts[2].m_dAmount, 3.0);

    // With the controls option and a valid controls set the part is evaluated,
    // and a controls part of kind 1 evaluates its formulas from 1 on.
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1);
    p.unit->REGOLAZIONE = 1;
    p.unit->m_controls.m_bValid = 1;
    parts[2].EditSpec().m_nControls = 1;
    parts[2].EditSpec().m_arrFormulas[1] = QStringLiteral("4");
    EvaluateSheetMetalParts(*p.unit, &p.section(0), &parts, -1, nullptr);
    g_mapOptionValues.remove(QStringLiteral("REGOLAZIONE"));
    EXPECT_TRUE(parts[1].m_bIncluded);
    EXPECT_DOUBLE_EQ(parts[1].m_dAmount, 0.01);
    EXPECT_DOUBLE_EQ(parts[2].m_arrValues[1], 4.0);
    EXPECT_DOUBLE_EQ(parts[2].m_arrValues[0], 77.0);
}

// One formula text in many parts: the section's sizes read once, the
// current part's values and the fold allowance of each part read anew.
TEST_F(SheetParts, ATextRepeatedOverThePartsFollowsEachPart)
{
    CBaseSect &section = p.section(0);
    std::vector<CQuotaLamiera> &parts = section.m_arrSheetParts;
    parts = {
        part(0, {{0, "@BASE@-40"}, {1, "@ALTLAM@+1"}, {2, "@BASE@-@PG@"}, {14, "1"}}, 1.2),
        part(0, {{0, "@BASE@-40"}, {1, "@ALTLAM@+1"}, {2, "@BASE@-@PG@"}, {14, "1"}}, 2.0),
    };
    parts[0].m_dDevelopedY = 10.0; // as the last walk left them
    parts[1].m_dDevelopedY = 20.0;
    const double base = p.unit->GetWidthAt(section.GetPosition());
    ASSERT_GT(base, 0.0);
    EvaluateSheetMetalParts(*p.unit, &section, nullptr, -1, nullptr);
    EXPECT_DOUBLE_EQ(parts[0].m_arrValues[0], base - 40);
    EXPECT_DOUBLE_EQ(parts[1].m_arrValues[0], base - 40);
    EXPECT_DOUBLE_EQ(parts[0].m_arrValues[1], 11.0);
    EXPECT_DOUBLE_EQ(parts[1].m_arrValues[1], 21.0);
    EXPECT_DOUBLE_EQ(parts[0].m_arrValues[2], base - 0.6);
    EXPECT_DOUBLE_EQ(parts[1].m_arrValues[2], base - 0.0);
}

// A size-only value is kept from one walk to the next only while the sizes
// it read are the same.
TEST_F(SheetParts, ASizeOnlyValueFollowsTheSectionFromOneWalkToTheNext)
{
    CBaseSect &section = p.section(0);
    std::vector<CQuotaLamiera> &parts = section.m_arrSheetParts;
    const auto walk = [&] {
        parts = {part(0, {{0, "@BASE@*2"}, {1, "@GETLEN@-40"}, {14, "1"}}),
                 part(0, {{0, "@base@*2"}, {1, "@GETLEN@-40"}, {14, "1"}})};
        EvaluateSheetMetalParts(*p.unit, &section, nullptr, -1, nullptr);
    };
    const double length = section.GetLength();
    const int width = p.unit->Base;
    ASSERT_GT(width, 0);
    for (const int w : {width, width + 100, width}) {
        p.unit->Base = w;
        ASSERT_EQ(p.unit->GetWidthAt(section.GetPosition()), w);
        walk();
        for (const CQuotaLamiera &q : parts) {
            EXPECT_DOUBLE_EQ(q.m_arrValues[0], 2.0 * w);
            EXPECT_DOUBLE_EQ(q.m_arrValues[1], length - 40);
        }
    }
}

// A size-only value follows its text when the part's text changes between
// walks: written in place, or replaced by another text of the same length.
TEST_F(SheetParts, ASizeOnlyValueFollowsThePartsTextFromOneWalkToTheNext)
{
    CBaseSect &section = p.section(0);
    std::vector<CQuotaLamiera> &parts = section.m_arrSheetParts;
    const double base = p.unit->GetWidthAt(section.GetPosition());
    ASSERT_GT(base, 0.0);
    // The texts shared, as parts read from the catalogue share them.
    const QStringList shared{QString::fromUtf8("@BASE@/2"), QString::fromUtf8("@BASE@/4")};
    parts = {part(0, {{14, "1"}}), part(0, {{14, "1"}})};
    parts[0].EditSpec().m_arrFormulas[0] = shared[0];
    parts[1].EditSpec().m_arrFormulas[0] = shared[0];
    const auto walk = [&](double factor) {
        EvaluateSheetMetalParts(*p.unit, &section, nullptr, -1, nullptr);
        for (const CQuotaLamiera &q : parts)
            EXPECT_DOUBLE_EQ(q.m_arrValues[0], factor * base) << q.spec().m_arrFormulas[0].toStdString();
    };
    walk(0.5);
    walk(0.5);
    parts[0].EditSpec().m_arrFormulas[0][7] = u'5';
    parts[1].EditSpec().m_arrFormulas[0][7] = u'5';
    walk(0.2);
    parts[0].EditSpec().m_arrFormulas[0] = shared[1];
    parts[1].EditSpec().m_arrFormulas[0] = shared[1];
    walk(0.25);
    // Each text made anew, where the last one's buffer was freed.
    for (const auto &[text, factor] : {std::pair{"@BASE@/8", 0.125}, std::pair{"@BASE@/5", 0.2}, std::pair{"@BASE@/2", 0.5}}) {
        const QString made = QString::fromUtf8(text);
        parts[0].EditSpec().m_arrFormulas[0] = made;
        parts[1].EditSpec().m_arrFormulas[0] = made;
        walk(factor);
    }
}

// Parts of one catalogue half take the evaluation kept on it only while
// what it read is the same: after the section's width changes (a condition
// on it turning the part off and on again) or the screws' material and so
// the sheet's thickness and fold do, each part of the shared half reads as a part of a half never
// evaluated before.
TEST_F(SheetParts, AKeptEvaluationFollowsTheSizesAndTheThicknessItReadOnAStandInSection)
{
    CBaseSect &section = p.section(0);
    const auto made = [] {
        CQuotaLamiera q = part(2, {{0, "@BASE@-40"}, {1, "@GETLEN@/2"}, {2, "@BASE@-@PG@"}, {14, "2"}}, -1.0);
        q.EditSpec().m_strMaterial = QStringLiteral("-1"); // the screws' material: its thickness and fold
        q.EditSpec().m_strCondition = QStringLiteral("@BASE@<1500");
        q.EditSpec().m_strFactor = QStringLiteral("@BASE@/1000");
        LamParameter width;
        width.m_strName = QStringLiteral("Width");
        width.m_strFormula = QStringLiteral("@BASE@+1");
        q.EditSpec().m_arrParameters = {width};
        return q;
    };
    const CQuotaLamiera shared = made();
    const int width = p.unit->Base;
    ASSERT_GT(width, 0);
    ASSERT_LT(width + 100, 1500);
    const int screws = p.unit->Viteria;
    int excluded = 0;
    // Stainless screws take a sheet of 1.0 mm, the others 1.2 mm.
    const int other = screws == 3 ? 1 : 3;
    for (const auto &[w, material] : {std::pair{width, screws}, std::pair{width + 100, screws}, std::pair{2000, screws},
                                      std::pair{width, screws}, std::pair{width, other}, std::pair{width, screws}}) {
        SCOPED_TRACE(testing::Message() << "width " << w << " screws " << material);
        p.unit->Base = w;
        p.unit->Viteria = std::int16_t(material);
        section.m_arrSheetParts = {shared, shared};
        const double kept = EvaluateSheetMetalParts(*p.unit, &section, nullptr, -1, nullptr);
        std::vector<CQuotaLamiera> fresh{made()};
        const double again = EvaluateSheetMetalParts(*p.unit, &section, &fresh, -1, nullptr);
        EXPECT_DOUBLE_EQ(kept, 2 * again);
        const CQuotaLamiera &f = fresh.front();
        excluded += !f.m_bIncluded;
        for (const CQuotaLamiera &q : section.m_arrSheetParts) {
            EXPECT_EQ(q.m_bIncluded, f.m_bIncluded);
            EXPECT_EQ(q.m_arrValues[14], f.m_arrValues[14]);
            EXPECT_EQ(q.m_dAmount, f.m_dAmount);
            if (!f.m_bIncluded)
                continue;
            EXPECT_EQ(std::vector<double>(q.m_arrValues.begin(), q.m_arrValues.end()),
                      std::vector<double>(f.m_arrValues.begin(), f.m_arrValues.end()));
            EXPECT_EQ(q.m_dDevelopedX, f.m_dDevelopedX);
            EXPECT_EQ(q.m_dDevelopedY, f.m_dDevelopedY);
            EXPECT_EQ(q.m_dFactor, f.m_dFactor);
            EXPECT_EQ(q.m_strParamText, f.m_strParamText);
            ASSERT_EQ(q.m_arrParameterValues.size(), 1u);
            EXPECT_EQ(q.m_arrParameterValues[0].m_dValue, w + 1.0);
        }
    }
    EXPECT_EQ(excluded, 1); // the width of 2000 alone
    p.unit->Base = width;
    p.unit->Viteria = std::int16_t(screws);
}

// Each part's material selector, the plain ones repeated between others.
TEST_F(SheetParts, EachPartKeepsItsOwnMaterialSelector)
{
    std::vector<CQuotaLamiera> parts;
    const std::pair<const char *, int> selectors[] = {{"1", 1},  {"2", 2},  {"=3", 3},      {"1", 1},
                                                      {"-1", -1}, {"2", 2}, {"@IDAHU@", 40}, {"=3", 3}};
    p.unit->IDMacchina = 40;
    for (const auto &[text, value] : selectors) {
        parts.push_back(part(0, {{0, "10"}, {1, "10"}, {14, "1"}}));
        parts.back().EditSpec().m_strMaterial = QString::fromUtf8(text);
    }
    EvaluateSheetMetalParts(*p.unit, nullptr, &parts, -1, nullptr);
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].m_nMaterial, selectors[i].second) << selectors[i].first;
}

TEST_F(SheetParts, TheFoldTokenAndItsFault)
{
    std::vector<CQuotaLamiera> parts{
        part(0, {{0, "100+@PG@"}, {1, "100"}, {14, "1"}}, 1.2),
        part(0, {{0, "100-@PG@"}, {1, "100"}, {14, "1"}}, 2.0),
        part(0, {{0, "@PG"}, {1, "100"}, {14, "1"}}, 1.0),
        part(0, {{0, "100"}, {1, "100"}, {14, "1"}}, 1.0),
    };
    QuietFormulaMessages quiet;
    EXPECT_DOUBLE_EQ(EvaluateSheetMetalParts(*p.unit, nullptr, &parts, -1, nullptr), -999.0);
    EXPECT_DOUBLE_EQ(parts[0].m_arrValues[0], 100.6);
    EXPECT_DOUBLE_EQ(parts[1].m_arrValues[0], 100.0);
    EXPECT_EQ(quiet.Take(), QStringList{QStringLiteral("Error evaluating variable in formula @PG")});
    EXPECT_DOUBLE_EQ(parts[3].m_arrValues[14], 0.0); // not evaluated after the fault
    // The allowance of a thickness taken from the material selector.
    EXPECT_DOUBLE_EQ(GetBendAllowance(*p.unit, -1.0, -1), 0.6); // Viteria 1: 1.2 mm
}

TEST_F(SheetParts, ParametersAndHolePatterns)
{
    std::vector<CQuotaLamiera> parts{part(2, {{0, "10"}, {1, "10"}, {14, "1"}})};
    LamParameter width, holes, off, never;
    width.m_strName = QStringLiteral("Width");
    width.m_strFormula = QStringLiteral("@BASE@/4");
    holes.m_strName = QStringLiteral("Holes");
    holes.m_nHolePattern = 3;
    off.m_strName = QStringLiteral("Off");
    off.m_nHolePattern = 4;
    never.m_strName = QStringLiteral("Never");
    never.m_strFormula = QStringLiteral("1");
    never.m_strCondition = QStringLiteral("0");
    parts[0].EditSpec().m_arrParameters = {width, holes, off, never};
    SetHolePatternEvaluator([](COffer &, int pattern, const QString &, CBaseSect *, CQuotaLamiera &) {
        return pattern == 3 ? 12.5 : -1.0;
    });
    EvaluateSheetMetalParts(*p.unit, &p.section(0), &parts, -1, nullptr);
    SetHolePatternEvaluator(nullptr);
    EXPECT_EQ(parts[0].m_strParamText, QStringLiteral("      Width 250 -Holes 12.5"));
    EXPECT_TRUE(parts[0].m_arrParameterValues.at(2).m_bActive); // off, but active
    EXPECT_FALSE(parts[0].m_arrParameterValues.at(3).m_bActive);
    EXPECT_DOUBLE_EQ(parts[0].m_arrParameterValues.at(1).m_dValue, 12.5);

    // Without hole patterns installed a pattern reads off and is not listed.
    EvaluateSheetMetalParts(*p.unit, &p.section(0), &parts, -1, nullptr);
    EXPECT_EQ(parts[0].m_strParamText, QStringLiteral("      Width 250"));
}

TEST_F(SheetParts, AListIndexFiltersBySectionIdAndNoListPicksOnePart)
{
    std::vector<CQuotaLamiera> parts{part(2, {{0, "1000"}, {1, "1000"}, {14, "1"}}),
                                     part(2, {{0, "1000"}, {1, "2000"}, {14, "1"}})};
    parts[0].EditSpec().m_nSectionId = 150;
    parts[1].EditSpec().m_nSectionId = 151;
    EXPECT_DOUBLE_EQ(EvaluateSheetMetalParts(*p.unit, nullptr, &parts, 151, nullptr), 2.0);
    EXPECT_DOUBLE_EQ(parts[0].m_dAmount, 0.0);
    CBaseSect &s = p.section(0);
    s.m_arrSheetParts = parts;
    EXPECT_DOUBLE_EQ(EvaluateSheetMetalParts(*p.unit, &s, nullptr, 0, nullptr), 1.0);
    EXPECT_EQ(s.m_nCurrentPart, 0);
    EXPECT_DOUBLE_EQ(EvaluateSheetMetalParts(*p.unit, &s, nullptr, 5, nullptr), 0.0); // outside the list
}

// Sections of one kind share the records built from the rows; rows read
// again (a reload of the cache) are built again.
TEST_F(SheetParts, EveryBuildFollowsTheRowsAsTheyAreRead)
{
    CBaseSect &s = p.section(0);
    zolva::pricing::BuildSectionParts(*p.unit, s, -1, p.unit->IDMacchina);
    const QStringList first = codes(s.m_arrSheetParts);
    s.m_arrSheetParts[0].m_strCode = QStringLiteral("CHANGED ON THE SECTION");
    zolva::pricing::BuildSectionParts(*p.unit, s, -1, p.unit->IDMacchina);
    EXPECT_EQ(codes(s.m_arrSheetParts), first);

    ASSERT_TRUE(p.catalogue.db.m_dbMacchine.Execute(QStringLiteral(
        "INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA14, "
        "MATERIALE, SPESSORE, CODPREZZO, IDMACCHINA) VALUES (30010, 20, 0, 'ADDED', 0, '10', '10', '1', '1', 1.0, '-1', 0)")));
    zolva::pricing::BuildSectionParts(*p.unit, s, -1, p.unit->IDMacchina);
    EXPECT_EQ(codes(s.m_arrSheetParts), first) << "the cache holds the rows it read";
    ASSERT_TRUE(p.catalogue.cache.m_Lamierati.Open(
        p.catalogue.db.m_dbMacchine, QStringLiteral("SELECT * FROM LAMIERATI ORDER BY IDSEZIONE, [ORDER]")));
    zolva::pricing::BuildSectionParts(*p.unit, s, -1, p.unit->IDMacchina);
    QStringList added = first;
    added.prepend(QStringLiteral("ADDED"));
    EXPECT_EQ(codes(s.m_arrSheetParts), added);
}

// The kind-4 rows follow the profile value as the options dialog writes it,
// at the next build after each write.
TEST_F(SheetParts, AKind4PartFollowsTheProfileValueAtTheNextBuild)
{
    zolva::test::UseTestProfile();
    CBaseSect &s = p.section(0);
    const auto builtWith = [&](int value) {
        EXPECT_TRUE(AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("LAMTIPO4"), value));
        zolva::pricing::BuildSectionParts(*p.unit, s, -1, p.unit->IDMacchina);
        return codes(s.m_arrSheetParts).contains(QStringLiteral("FLAT"));
    };
    EXPECT_FALSE(builtWith(0));
    EXPECT_TRUE(builtWith(1));
    EXPECT_FALSE(builtWith(2)); // only 1 reads them
    EXPECT_TRUE(builtWith(1));
    EXPECT_FALSE(builtWith(0));
}

// The price sheet's pass holds a section's evaluated parts: asked again for
// the same section value, a test section's part value is the one already
// worked out; a new section value, or no pass held, evaluates the parts again.
TEST_F(SheetParts, APassEvaluatesATestSectionsPartsOncePerSectionValue)
{
    CBaseSect &s = p.section(0);
    s.m_dSectionValue = 2.0;
    p.buildParts(s);
    const double first = s.GetPartValue();
    ASSERT_GT(first, 0.0);
    double larger = 0.0;
    {
        const SectionPartsEvaluatedOnce once(s);
        EXPECT_DOUBLE_EQ(s.GetPartValue(), first);
        s.m_arrSheetParts.back().EditSpec().m_arrFormulas[14] = QStringLiteral("3"); // not looked at again
        EXPECT_DOUBLE_EQ(s.GetPartValue(), first);
        s.m_dSectionValue = 4.0;
        larger = s.GetPartValue();
        EXPECT_GT(larger, first);
        EXPECT_DOUBLE_EQ(s.m_arrSheetParts.back().m_arrValues[14], 3.0) << "evaluated again for the new value";
        EXPECT_DOUBLE_EQ(s.GetPartValue(), larger);
    }
    s.m_arrSheetParts.back().EditSpec().m_arrFormulas[14] = QStringLiteral("1");
    // The infill's m² follow the section value: 2 more than at first.
    EXPECT_DOUBLE_EQ(s.GetPartValue(), first + 2.0) << "without a pass every ask evaluates";
}

// Two sections of one kind share the catalogue half of the parts read from
// the rows and keep their own results; the infill, which takes its
// section's value, is each section's own. A section built before the rows
// are read again keeps its parts until it is built again.
TEST(SheetPartsOfTwoSections, ShareTheCatalogueHalfAndKeepTheirOwnResults)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_SILENCER, 600}, {SECT_SILENCER, 900}}, QString::fromUtf8(kRows)));
    CBaseSect &a = p.section(0), &b = p.section(1);
    a.m_dSectionValue = 2.0;
    b.m_dSectionValue = 5.0;
    BuildSectionParts(*p.unit, a, -1, p.unit->IDMacchina);
    BuildSectionParts(*p.unit, b, -1, p.unit->IDMacchina);
    ASSERT_EQ(a.m_arrSheetParts.size(), b.m_arrSheetParts.size());
    ASSERT_GE(a.m_arrSheetParts.size(), 2u);
    const size_t infill = a.m_arrSheetParts.size() - 1;
    for (size_t i = 0; i < infill; ++i)
        EXPECT_EQ(a.m_arrSheetParts[i].SharedSpec(), b.m_arrSheetParts[i].SharedSpec()) << i;
    EXPECT_NE(a.m_arrSheetParts[infill].SharedSpec(), b.m_arrSheetParts[infill].SharedSpec());

    const double valueA = a.GetPartValue();
    const double valueB = b.GetPartValue();
    EXPECT_DOUBLE_EQ(valueB - valueA, 3.0); // the infills' m²
    EXPECT_DOUBLE_EQ(a.m_arrSheetParts[infill].m_arrValues[1], 2.0e6) << "b's evaluation left a's values";
    EXPECT_NE(a.m_arrSheetParts[infill].spec().m_arrFormulas.at(1), b.m_arrSheetParts[infill].spec().m_arrFormulas.at(1));
    const CQuotaLamiera &paramA = a.m_arrSheetParts[2], &paramB = b.m_arrSheetParts[2];
    ASSERT_EQ(paramA.spec().m_nKind, 2);
    EXPECT_NE(&paramA.m_arrParameterValues, &paramB.m_arrParameterValues);
    EXPECT_EQ(paramA.m_arrParameterValues.size(), paramA.spec().m_arrParameters.size());

    ASSERT_TRUE(p.catalogue.db.m_dbMacchine.Execute(QStringLiteral(
        "INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA14, "
        "MATERIALE, SPESSORE, CODPREZZO, IDMACCHINA) VALUES (30010, 20, 2, 'ADDED', 0, '1000', '1000', '1', '1', 1.0, '-1', 0)")));
    ASSERT_TRUE(p.catalogue.cache.m_Lamierati.Open(
        p.catalogue.db.m_dbMacchine, QStringLiteral("SELECT * FROM LAMIERATI ORDER BY IDSEZIONE, [ORDER]")));
    BuildSectionParts(*p.unit, b, -1, p.unit->IDMacchina);
    EXPECT_EQ(b.m_arrSheetParts.front().m_strCode, QStringLiteral("ADDED"));
    EXPECT_NE(b.m_arrSheetParts[1].SharedSpec(), a.m_arrSheetParts[0].SharedSpec()) << "read afresh";
    // a, built before, evaluates its own parts as before.
    EXPECT_DOUBLE_EQ(a.GetPartValue(), valueA);
    EXPECT_GT(b.GetPartValue(), valueB);
    BuildSectionParts(*p.unit, a, -1, p.unit->IDMacchina);
    EXPECT_EQ(a.m_arrSheetParts.front().m_strCode, QStringLiteral("ADDED"));
    EXPECT_EQ(a.m_arrSheetParts[1].SharedSpec(), b.m_arrSheetParts[1].SharedSpec());
}
