// A section's sheet-metal weights, actuator figures, labour times, drawing
// files and part value (its price items and bill-of-materials lines are
// pricing's: tests/pricing/SectionPriceItemsTest.cpp).

#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// Entry 14 of the 20 values decides whether the weight calculation counts the part; a weight of 0
// asks for it to be worked out, any other weight given here is kept.
CQuotaLamiera Part(int kind, const char *material, double thickness, double area, double weight, bool exists = true)
{
    CQuotaLamiera p;
    p.EditSpec().m_nKind = kind;
    p.EditSpec().m_strMaterial = QString::fromLatin1(material);
    p.EditSpec().m_dThickness = thickness;
    p.m_dArea = area;
    p.m_dWeight = weight;
    p.m_arrValues.assign(20, 0.0);
    p.m_arrValues[14] = exists ? 1.0 : 0.0;
    return p;
}

// A record of the sheet-metal evaluations.
class PartEvaluations : public CPricingHooks {
public:
    // Registration is global, so the object must live as long as the calls it is to record; the
    // destructor leaves no hooks set.
    PartEvaluations() { SetPricingHooks(this); }
    ~PartEvaluations() override { SetPricingHooks(nullptr); }
    // Only the range asked for is recorded, and the fixed 123.0 lets a test recognise a result
    // that came through the hook.
    double EvaluateSheetMetalParts(COffer &, CBaseSect &, int first, int last, bool) override
    {
        evaluated.push_back({first, last});
        return 123.0;
    }
    std::vector<std::pair<int, int>> evaluated;
};

class SectionPrices : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.NMACCHINE = 2;
        unit.IDOfferRighe = 31;
        section = AddTestSection<TestSection>(unit, 10, -1, 500);
        // Without this step the weight tests would see only zeros, since a section that is not
        // calculated weighs nothing.
        section->Calculate(1);
        section->m_strTypeText = QStringLiteral("Filter");
    }
    // Declared before the unit, so it is constructed first and destroyed after the unit and its
    // sections.
    ScopedTestSections sections;
    COffer unit;
    TestSection *section = nullptr;
};

} // namespace

TEST_F(SectionPrices, SheetMetalWeights)
{
    unit.Viteria = 1;
    // Weight is thickness in mm times area in m² times density: 1.2 * 2.0 * 7.9 = 18.96 for steel,
    // 1.2 * 2.0 * 2.7 = 6.48 for aluminium. The fourth part would come to 7.9 if weighed again,
    // but its 5.0 stands.
    section->m_arrSheetParts = {
        Part(2, "1", 1.2, 2.0, 0),     // steel, weighed again: 18.96
        Part(2, "2", 1.2, 2.0, 0),     // aluminium: 6.48
        Part(3, "-1", -1.0, 1.0, 0),   // the unit's sheet and material: 1.2 mm steel, 9.48
        Part(4, "1", 1.0, 1.0, 5.0),   // kept weight, left out of the stored weight
        Part(0, "1", 1.0, 1.0, 3.0),   // kept weight, counted in both
        Part(0, "1", 1.0, 1.0, 7.0, false),
    };
    // The total is 42.92; the last part's 7.0 is missing because its entry 14 is 0.
    EXPECT_DOUBLE_EQ(section->CalcSheetMetalWeights(), 18.96 + 6.48 + 9.48 + 5.0 + 3.0);
    EXPECT_DOUBLE_EQ(section->m_arrSheetParts[0].m_dWeight, 18.96);
    EXPECT_DOUBLE_EQ(section->m_arrSheetParts[1].m_dWeight, 6.48);
    // Kinds 2, 4 and 5 are not part of the stored sheet-metal weight.
    EXPECT_DOUBLE_EQ(section->GetSheetMetalWeight(), 9.48 + 3.0);
    // The extra weight joins only in GetWeight, on top of the stored 12.48, which makes 13.98.
    section->m_dExtraWeight = 1.5;
    EXPECT_DOUBLE_EQ(section->GetWeight(), 9.48 + 3.0 + 1.5);
    // Calculating again with the flag cleared must also bring the stored weight to 0, not leave
    // the earlier 12.48 behind.
    section->m_bCalculated = 0;
    EXPECT_EQ(section->CalcSheetMetalWeights(), 0.0);
    EXPECT_EQ(section->GetSheetMetalWeight(), 0.0);
}

TEST_F(SectionPrices, ActuatorFigures)
{
    priceInfo item;
    item.m_dQuantity = 3.0;
    item.m_nTextId = 9;
    const QString servo = QStringLiteral("XSERVOCOMANDO24");
    EXPECT_EQ(section->GetActuatorValue(item, servo, 0), 3.0);
    EXPECT_EQ(section->GetActuatorValue(item, servo, 1), 9.0);
    EXPECT_EQ(section->GetActuatorValue(item, servo, 2), 0.0);
    // The name is decisive: an item that is no actuator gives 0 even in the modes that returned a
    // figure above.
    for (int mode : {0, 1, 2})
        EXPECT_EQ(section->GetActuatorValue(item, QStringLiteral("VALVOLA"), mode), 0.0);
}

TEST_F(SectionPrices, LabourTimesAndDrawingFiles)
{
    TestCatalogue catalogue;
    catalogue.SetTimes({{10, 4, QStringLiteral("15"), QStringLiteral("1"), 1, QStringLiteral("Frame"), QStringLiteral("0")},
                        {10, 5, QStringLiteral("5"), QString(), 2, QStringLiteral("Cells"), QString()},
                        {21, 1, QStringLiteral("30"), QString(), 1, QStringLiteral("Fan"), QString()}});
    // With -1 the section's own type 10 selects the rows, so the row of 21 stays out.
    section->LoadTimes(-1, false);
    ASSERT_EQ(section->m_arrLabourTimes.size(), 2u);
    EXPECT_EQ(section->m_arrLabourTimes[0].m_strFormula, QStringLiteral("15"));
    EXPECT_EQ(section->m_arrLabourTimes[0].m_strCondition, QStringLiteral("1"));
    EXPECT_EQ(section->m_arrLabourTimes[0].m_nCostCentre, 4);
    EXPECT_EQ(section->m_arrLabourTimes[0].m_nSectionId, 10);
    EXPECT_EQ(section->m_arrLabourTimes[1].m_strDescription, QStringLiteral("Cells"));
    section->LoadTimes(21, true); // appended to what is there
    ASSERT_EQ(section->m_arrLabourTimes.size(), 3u);
    EXPECT_EQ(section->m_arrLabourTimes[2].m_strFormula, QStringLiteral("30"));
    // The row was read for 21, yet the entry carries the id of the section that holds it.
    EXPECT_EQ(section->m_arrLabourTimes[2].m_nSectionId, 10);

    catalogue.SetDwgFiles({{QStringLiteral("VENT21.DWG"), 0, 0}, {QStringLiteral("FILTRO10.DWG"), 50, 25}});
    // The -1 start values show whether the lookup wrote its results: a hit replaces both, a miss
    // leaves them alone.
    double a = -1, b = -1;
    // The name matches regardless of case.
    EXPECT_TRUE(section->FindDwgFile(QStringLiteral("filtro10.dwg"), a, b));
    EXPECT_EQ(a, 50);
    EXPECT_EQ(b, 25);
    a = b = -1;
    EXPECT_FALSE(section->FindDwgFile(QStringLiteral("X' OR FILEDWG <> '"), a, b)); // a name stays a name
    EXPECT_EQ(a, -1);
}

TEST_F(SectionPrices, PartValue)
{
    PartEvaluations prices;
    // The value reaches the last part's second formula as text, multiplied by a million: 1.2345678
    // becomes 1234567.8.
    section->m_dSectionValue = 1.2345678;
    CQuotaLamiera last;
    last.EditSpec().m_arrFormulas = {QStringLiteral("f"), QStringLiteral("old")};
    section->m_arrSheetParts = {CQuotaLamiera(), last};
    EXPECT_EQ(section->GetPartValue(), 123.0);
    EXPECT_EQ(section->m_arrSheetParts[1].spec().m_arrFormulas[1], QStringLiteral("1234567.8"));
    EXPECT_EQ(prices.evaluated, (std::vector<std::pair<int, int>>{{0, -1}}));
    // GetSurfaceArea asks for the part value first.
    unit.Base = 1000;
    unit.Altezza = 800;
    // Length times the sum of width and height, from mm² to m²: 500 * (1000 + 800) / 1e6 = 0.9.
    EXPECT_DOUBLE_EQ(section->GetSurfaceArea(), 500.0 * 1800 / 1e6);
    EXPECT_EQ(prices.evaluated.size(), 2u);
    // A malformed last part is refused without evaluating anything.
    section->m_arrSheetParts.back().EditSpec().m_arrFormulas = {QStringLiteral("only one")};
    // With a single formula there is no second one to take the value, so the result is 0 and the
    // count of evaluations stays at 2.
    EXPECT_EQ(section->GetPartValue(), 0.0);
    EXPECT_EQ(prices.evaluated.size(), 2u);

}
