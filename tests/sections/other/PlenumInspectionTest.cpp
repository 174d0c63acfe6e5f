// The plenum (types 24 and 16) and the inspection section over the demo
// catalogue: lengths by neighbours and editions, weights by [PESI PLENUM],
// the drain pan's area, price and offer line, module breaks, texts, and the
// inspection section's per-size length and block names.

#include "DemoSections.h"

#include "platform/Helpers.h"
#include "platform/Options.h"
#include "app/ZolvaApp.h"
#include "model/OfferRecords.h"
#include "model/SectionFactory.h"
#include "pricing/SectionReport.h"
#include "pricing/UnitStructurePrices.h"
#include "support/QtPrinters.h"
#include "sections/joints/GiunzioneSect.h"
#include "sections/plenums/Plenum.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// One factory serves all three types, so the type argument decides the result: an inspection
// section, or a plenum whose type is settled before it is handed over.
std::unique_ptr<CBaseSect> CreatePlenumOrInspection(int type)
{
    if (type == SECT_INSPECTION)
        return std::make_unique<CIspezione>();
    auto p = std::make_unique<CPlenum>();
    // A SECT_PLENUM_2 plenum stays as constructed. Only SECT_PLENUM needs the switch, and the
    // option test checks m_nType to prove that it took effect.
    if (type == SECT_PLENUM)
        p->SetPlenumType16();
    return p;
}

// Editions 2 and 3 with a length factor, for the life of the object.
struct ScopedLengthFactor {
    // The brand is saved in the initializer list, before the body overwrites the global. Saving it
    // any later would keep the 2 instead of the caller's value.
    explicit ScopedLengthFactor(double factor) : brand(theApp.m_nBrand)
    {
        theApp.m_nBrand = 2;
        SetOptionValue(QStringLiteral("MOLT_LUNGHEZZE"), factor);
    }
    // The option is removed, not put back to an earlier value, so the scope expects no
    // MOLT_LUNGHEZZE to be set when it starts.
    ~ScopedLengthFactor()
    {
        g_mapOptionValues.remove(QStringLiteral("MOLT_LUNGHEZZE"));
        theApp.m_nBrand = brand;
    }
    int brand;
};

// Returns the call's own return value; what is written to the out argument is dropped.
QString Report(CBaseSect &s, const QString &code)
{
    QString out;
    return zolva::pricing::ReportVariable(s, 0, code, out);
}

// Each test gets a fresh fixture and so its own demo unit. Sections belong to that unit, and the
// pointers the tests hold end with DeleteAllSections or RemoveSectionAt.
struct PlenumSections : ::testing::Test {
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes googletest skip the test body, so no test runs on a
        // catalogue that did not open.
        ASSERT_TRUE(demo.open(machinesSql()));
        // The creators must be in place before the first demo.Add, because the tests cast the
        // added sections to CPlenum and CIspezione.
        for (int type : {SECT_PLENUM, SECT_PLENUM_2, SECT_INSPECTION})
            SetSectionCreator(type, &CreatePlenumOrInspection);
        // Test neighbours: a filter of stated length without inspection door.
        for (int type = SECT_CARBON_FILTER; type <= SECT_ROTARY_FILTER; ++type)
            SetSectionCreator(type, TestSectionCreator(type));
    }
    // Derived fixtures override this to change catalogue rows. It is called from SetUp, not from a
    // constructor, so the override is the one that runs.
    virtual QString machinesSql() const { return QString(); }
    COffer &unit() { return *demo.unit; }
    // The casing is set after the fan joins the unit, so callers must recalculate before they read
    // a length that depends on it.
    TestFan *AddFan(int casing)
    {
        auto *fan = dynamic_cast<TestFan *>(demo.Add(SECT_FAN, 900));
        fan->m_nCasingDimension = casing;
        return fan;
    }
    DemoSections demo;
};

} // namespace

// A plenum behind a fan takes half the casing plus 34 mm, plus 400 mm more before a bag filter
// without a door, and lands on a 50-mm step. Before a two-damper box, a plate recovery or a free
// plenum it has no length.
TEST_F(PlenumSections, PlenumAfterFanTakesHalfTheCasingAndTheNeighbours)
{
    struct Case {
        const char *name;
        int casing, next, length;
    };
    const Case cases[] = {
        // 450 + 400 + 34 = 884, on the 50-mm step 900.
        {"bag filter without door", 900, SECT_BAG_FILTER, 900},
        {"coil", 900, SECT_COOLING_COIL, 500},         // 450 + 34 = 484
        {"cell filter", 1000, SECT_CELL_FILTER, 550},  // 500 + 34 = 534
        {"two-damper box", 1000, SECT_MIXING_BOX_2, 0},
        {"plate recovery", 1000, SECT_PLATE_RECOVERY, 0},
        {"free plenum", 1000, SECT_PLENUM, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The unit is shared by all the cases, so it is emptied to keep the fan directly before
        // the plenum and the tested neighbour directly after it.
        unit().DeleteAllSections();
        AddFan(c.casing);
        CBaseSect *plenum = demo.Add(SECT_PLENUM_2);
        demo.Add(c.next, 600);
        demo.Recalculate();
        EXPECT_EQ(plenum->GetLength(), c.length);
        // The pressure drop index follows the length: a plenum of 0 mm must not keep row 29.
        EXPECT_EQ(plenum->m_nPressureDropIndex, c.length > 0 ? 29 : 0);
    }
    // Behind a plug fan, or as the unit's last section: no length.
    unit().DeleteAllSections();
    // Accessory 51 with value 855 makes the difference here: the same casing and filter without it
    // give 550 mm below.
    AddFan(1000)->SetAccessoryValue(51, 855);
    CBaseSect *behindPlug = demo.Add(SECT_PLENUM_2);
    demo.Add(SECT_CELL_FILTER);
    demo.Recalculate();
    EXPECT_EQ(behindPlug->GetLength(), 0);

    // The edition factor comes before the 50-mm step: 534 x 1.1 = 587.4, 600.
    unit().DeleteAllSections();
    AddFan(1000);
    CBaseSect *scaled = demo.Add(SECT_PLENUM_2);
    demo.Add(SECT_CELL_FILTER);
    demo.Recalculate();
    {
        // The block ends the factor before the last check. Nothing is recalculated in between, so
        // GetLength must read the option at each call. Stepping before scaling would give 550 x
        // 1.1 = 605 instead of 600.
        ScopedLengthFactor factor(1.1);
        EXPECT_EQ(scaled->GetLength(), 600);
    }
    EXPECT_EQ(scaled->GetLength(), 550);
}

TEST_F(PlenumSections, LastPlenumHasNoLengthAndNoPriceItems)
{
    AddFan(1000);
    auto *plenum = dynamic_cast<CPlenum *>(demo.Add(SECT_PLENUM_2));
    // The drain pan is chosen on purpose: the empty price list then comes from the plenum's place
    // in the unit and not from a lack of options.
    plenum->SetAccessoryValue(248, 738);
    demo.Recalculate();
    EXPECT_EQ(plenum->GetLength(), 0);
    EXPECT_EQ(plenum->GetWeight(), 0.0);
    plenum->CalcPrice();
    EXPECT_TRUE(plenum->m_arrPriceItems.empty());
    EXPECT_EQ(plenum->m_strTemplate, QString());
}

// Option 233 sets the length directly, whatever the neighbours: 701 gives 100 mm, 704 gives 400,
// 706 gives 600, both 700 and 717 give 800, and the unlisted 999 gives 0.
TEST_F(PlenumSections, FreePlenumLengthComesFromItsOption)
{
    auto *plenum = dynamic_cast<CPlenum *>(demo.Add(SECT_PLENUM));
    ASSERT_EQ(plenum->m_nType, SECT_PLENUM);
    demo.Add(SECT_COOLING_COIL);
    const std::pair<int, int> cases[] = {{700, 800}, {717, 800}, {701, 100}, {704, 400}, {706, 600}, {999, 0}};
    for (const auto &[value, length] : cases) {
        plenum->SetAccessoryValue(233, value);
        demo.Recalculate();
        EXPECT_EQ(plenum->GetLength(), length) << value;
    }
    // This relies on 999 being the last case of the loop, which leaves the plenum at 0 mm.
    EXPECT_EQ(plenum->GetWeight(), 0.0); // 0 mm weighs nothing
    // No recalculation follows, so the report has to take the 400 from the option as it stands
    // now.
    plenum->SetAccessoryValue(233, 704);
    EXPECT_EQ(Report(*plenum, QStringLiteral("/v1")), QStringLiteral("400"));
    EXPECT_EQ(Report(*plenum, QStringLiteral("/v2")), QStringLiteral(" "));
    EXPECT_EQ(Report(*plenum, QStringLiteral("/v3")), QString());
    plenum->SetAccessoryValue(162, 419);
    EXPECT_FALSE(Report(*plenum, QStringLiteral("/v3")).isEmpty());
}

namespace {
// The sizes 3, 4 and 5 used by the cases read the rows of machines 103, 104 and 105.
struct PlenumWeights : PlenumSections {
    QString machinesSql() const override
    {
        return QStringLiteral("UPDATE [PESI PLENUM] SET VALORE2 = 80, VALORE3 = 20 WHERE IDMACCHINA = 103;"
                              "UPDATE [PESI PLENUM] SET VALORE2 = 100, VALORE3 = 0 WHERE IDMACCHINA = 104;"
                              "DELETE FROM [PESI PLENUM] WHERE IDMACCHINA = 105");
    }
};
} // namespace

TEST_F(PlenumWeights, WeightsBelowAndAboveEightHundredMillimetres)
{
    struct Case {
        int size, type, length;
        double kg;
    };
    // Up to 800 mm the weight is VALORE2 in proportion plus 20 kg; size 4 has VALORE3 at 0, so
    // that 20 is a constant. Type SECT_PLENUM_2 adds 16 kg below 800 mm, and above it 4 kg and a
    // share of VALORE3: 80 + 5 + 4 = 89. The free plenum stays at 80 kg for 1000 mm.
    const Case cases[] = {
        {3, SECT_PLENUM_2, 600, 96.0},  // 80 x 600 / 800 + 16 + 20
        {3, SECT_PLENUM_2, 1000, 89.0}, // 80 + 20 x 200 / 800 + 4
        {3, SECT_PLENUM, 1000, 80.0},
        {4, SECT_PLENUM, 400, 70.0},    // 100 x 400 / 800 + 20
        {3, SECT_PLENUM_2, 40, 0.0},    // shorter than 50 mm
        {5, SECT_PLENUM, 400, 0.0},     // no row
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.type << " " << c.length);
        unit().DeleteAllSections();
        demo.SetSize(c.size, 10000);
        CBaseSect *plenum = demo.Add(c.type);
        demo.Recalculate();
        // The plenum is the unit's only section and would have no useful length of its own, so the
        // length is forced after the recalculation.
        plenum->m_nFixedLength = c.length;
        // The base class weight is part of the total only when the plenum weighs something. The
        // zero cases expect exactly 0, without the casing's share.
        const double own = c.kg > 0.0 ? plenum->CBaseSect::GetWeight() : 0.0;
        EXPECT_NEAR(plenum->GetWeight(), c.kg + own, 1e-9);
    }
}

TEST_F(PlenumSections, DrainPanAreaPriceAndOfferLine)
{
    auto *plenum = dynamic_cast<CPlenum *>(demo.Add(SECT_PLENUM));
    // The coil keeps the plenum from being the last section, which would have neither length nor
    // price items.
    demo.Add(SECT_COOLING_COIL);
    plenum->SetAccessoryValue(233, 706);
    plenum->SetAccessoryValue(248, 738);
    unit().Base = unit().Baserip = 1200;
    unit().TIPObac = 2; // the galvanized tray has its own price
    demo.Recalculate();
    ASSERT_EQ(plenum->GetLength(), 600);
    // (1200 x 600 + 60 x 1200 + 60 x 600) / 10^6
    EXPECT_NEAR(plenum->DrainPanArea(600), 0.828, 1e-12);

    const COleCurrency tray = zolva::pricing::GetDripTrayPrice(unit(), 1, 0.828, nullptr, false);
    // Guards the comparisons below, which would also hold if both prices were zero.
    ASSERT_GT(tray.m_cur, 0);
    for (int execution : {0, 3}) {
        unit().ESECUZIONE = std::int16_t(execution);
        plenum->CalcPrice();
        ASSERT_EQ(plenum->m_arrPriceItems.size(), 1u);
        // The tolerance is one raw unit of m_cur, enough for the rounding of the 2.67 factor that
        // applies in execution type 3 only.
        EXPECT_NEAR(double(plenum->m_arrPriceItems[0].m_curPrice.m_cur),
                    double((execution == 3 ? CurrencyTimesFactor(2.67, tray) : tray).m_cur), 1.0);
    }
    // Another material is not raised in execution type 3.
    unit().matBacinella = 3;
    // ESECUZIONE is still 3 from the loop's last pass, and the check depends on that.
    plenum->CalcPrice();
    EXPECT_NEAR(double(plenum->m_arrPriceItems[0].m_curPrice.m_cur),
                double(zolva::pricing::GetDripTrayPrice(unit(), 3, 0.828, nullptr, false).m_cur), 1.0);
    // Material 1 comes back and the price is calculated again, because the offer line searched for
    // below names the galvanized pan.
    unit().matBacinella = 1;
    plenum->CalcPrice();

    CCoreGrid grid;
    plenum->FillPriceBreakdown(&grid);
    bool found = false;
    // Rows count from 1 up to and including GetRowCount. The line is found by its exact text, with
    // 0.828 shown as 0.83, so its position does not matter.
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        if (grid.GetValueRowCol(r, 3) == QLatin1String("With drain pain galvanized 0.83 mq")) {
            found = true;
            EXPECT_TRUE(grid.GetValueRowCol(r, 18).startsWith(QStringLiteral("\u20ac "))) << qPrintable(grid.GetValueRowCol(r, 18));
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(CPlenum::DrainPanMaterialName(8), QStringLiteral("Inox 316"));
    EXPECT_EQ(CPlenum::DrainPanMaterialName(0), QStringLiteral("galvanized"));
    EXPECT_EQ(CPlenum::DrainPanMaterialName(2), QStringLiteral("aluminum"));

    // The drain pan weighs in too.
    const double withPan = plenum->GetWeight();
    // The weight with the pan must be read before this line, since clearing accessory 248 takes
    // the pan away.
    plenum->SetAccessoryValue(248, 0);
    EXPECT_GT(withPan, plenum->GetWeight());
}

TEST_F(PlenumSections, ModuleBreaks)
{
    unit().MaxModuleLength = 1000;
    AddFan(1000);
    CBaseSect *plenum = demo.Add(SECT_PLENUM_2);
    demo.Add(SECT_CELL_FILTER, 600);
    demo.Recalculate();
    ASSERT_EQ(plenum->GetLength(), 550);
    // The fan (900) and the plenum together exceed the limit: no break behind the fan.
    EXPECT_FALSE(plenum->CanEndModuleAfter(2000, 3));
    // Level 5 breaks any module over the limit behind a free plenum, but here even that level must
    // not part the plenum from its fan: 900 + 550 = 1450 against 1000.
    EXPECT_FALSE(plenum->CanEndModuleAfter(2000, 5));

    unit().DeleteAllSections();
    auto *free = dynamic_cast<CPlenum *>(demo.Add(SECT_PLENUM));
    free->SetAccessoryValue(233, 704);
    CBaseSect *next = demo.Add(SECT_COOLING_COIL, 600);
    demo.Recalculate();
    EXPECT_TRUE(free->CanEndModuleAfter(1200, 5));  // level 5 breaks any module over the limit
    // At level 4 the free plenum has no rule of its own for this module and must answer as the
    // base class does.
    EXPECT_EQ(free->CanEndModuleAfter(1200, 4), free->CBaseSect::CanEndModuleAfter(1200, 4));
    SetTestLength(*next, 1200);
    demo.Recalculate();
    // The module of 500 mm is well within the limit of 1000, so the true answer comes from the
    // 1200-mm neighbour.
    EXPECT_TRUE(free->CanEndModuleAfter(500, 3));   // the next section alone is over the limit
}

TEST_F(PlenumSections, InspectionLengthBeforeFiltersAndInEditions)
{
    auto *inspection = dynamic_cast<CIspezione *>(demo.Add(SECT_INSPECTION));
    CBaseSect *filter = demo.Add(SECT_BAG_FILTER);
    demo.Recalculate();
    ASSERT_TRUE(inspection->IsCalculated());
    EXPECT_EQ(inspection->GetLength(), 300); // L13 of the demo sizes
    filter->m_nInspectionAccess = 2;
    EXPECT_EQ(inspection->GetLength(), 300); // not in execution type 3
    unit().ESECUZIONE = 3;
    // Access value 2 on the following filter adds 50 mm in execution type 3: 300 + 50. The length
    // is worked out at each call, without a recalculation.
    EXPECT_EQ(inspection->GetLength(), 350);
    filter->m_nInspectionAccess = 0;
    EXPECT_EQ(inspection->GetLength(), 300);

    unit().ESECUZIONE = 0;
    inspection->m_nL13 = 305;
    {
        ScopedLengthFactor factor(1.1);
        // Unlike the plenum there is no 50-mm step here: 305 x 1.1 = 335.5 just loses its
        // fraction.
        EXPECT_EQ(inspection->GetLength(), 335); // 335.5 cut
    }
    EXPECT_EQ(GetSectionCreator(SECT_INSPECTION)(SECT_INSPECTION)->GetSectionId(), 2);
}

namespace {
struct InspectionWeights : PlenumSections {
    QString machinesSql() const override
    {
        return QStringLiteral("UPDATE [PESI PLENUM] SET VALORE2 = 50 WHERE IDMACCHINA = 103;"
                              "DELETE FROM SEZIONI_FILTRANTI WHERE IDMacchina = 105");
    }
};
} // namespace

TEST_F(InspectionWeights, WholeKilogramsAndAMissingSize)
{
    auto *inspection = dynamic_cast<CIspezione *>(demo.Add(SECT_INSPECTION));
    demo.Recalculate();
    inspection->m_nFixedLength = 400;
    const double own = inspection->CBaseSect::GetWeight();
    // The fraction is cut from the sum, not rounded: a base weight of 12.7 would give 47.7 and so
    // 47.
    EXPECT_EQ(inspection->GetWeight(), std::trunc(own + 35.0)); // 50 x 400 / 800 + 10
    EXPECT_EQ(inspection->m_nWeight, std::int16_t(std::trunc(own + 35.0)));

    // A size without a row: not calculated, the box once per calculation, silent when quiet.
    demo.boxes.clear();
    // Size 5 reads machine 105, whose SEZIONI_FILTRANTI row this fixture deleted.
    demo.SetSize(5, 10000);
    demo.Recalculate();
    EXPECT_FALSE(inspection->IsCalculated());
    EXPECT_EQ(inspection->GetLength(), -1);
    EXPECT_EQ(inspection->GetWeight(), 0.0);
    EXPECT_TRUE(demo.boxes.texts().contains(QStringLiteral("CIspezione: Info unavailable")));
    demo.boxes.clear();
    unit().m_bQuiet = 1;
    inspection->Calculate(unit().IDMacchina);
    EXPECT_TRUE(demo.boxes.texts().isEmpty());
}

TEST_F(PlenumSections, InspectionBlockNamesAndExtraList)
{
    auto *inspection = dynamic_cast<CIspezione *>(demo.Add(SECT_INSPECTION));
    inspection->m_strPictureName = QStringLiteral("ispezioneSM.emf");
    EXPECT_EQ(inspection->GetBlockFileName(1), QStringLiteral("ispezioneSM.dwg"));
    unit().latoispezione = 1;
    // Argument 2 adds PT and the inspection side to the name, while argument 1 only swaps the
    // extension, or adds it when the picture name has none.
    EXPECT_EQ(inspection->GetBlockFileName(2), QStringLiteral("ispezioneSMPT1.dwg"));
    unit().latoispezione = 2;
    EXPECT_EQ(inspection->GetBlockFileName(2), QStringLiteral("ispezioneSMPT2.dwg"));
    inspection->m_strPictureName = QStringLiteral("ispezione");
    EXPECT_EQ(inspection->GetBlockFileName(1), QStringLiteral("ispezione.dwg"));

    QStringList lines;
    inspection->GetCodeSuffix(lines);
    EXPECT_EQ(lines.size(), 1);

    // A section the unit added leaves its list when it goes.
    unit().m_arrExtraInspections.push_back(inspection);
    // The extra list holds plain pointers, so an entry left behind by the removal would point to a
    // destroyed section.
    unit().RemoveSectionAt(0);
    EXPECT_TRUE(unit().m_arrExtraInspections.empty());
    // This section never joins the unit's section list, so the test owns it and deletes it.
    // SetOffer ties it to the unit whose list its destructor must clear.
    auto *alone = new CIspezione();
    alone->SetOffer(&unit());
    unit().m_arrExtraInspections.push_back(alone);
    delete alone;
    EXPECT_TRUE(unit().m_arrExtraInspections.empty());
}
