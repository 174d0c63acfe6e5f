// The joint (25), the custom section (35) and the module accessories (31):
// lengths, weights and pictures of the joint; the custom section's price,
// drip tray, offer lines, data-sheet codes and module ends; the module
// accessories' areas, prices, offer lines and data-sheet codes.

#include "DemoSections.h"

#include "db/CachedTables.h"
#include "model/OfferRecords.h"
#include "model/SectionFactory.h"
#include "platform/Helpers.h"
#include "pricing/UnitStructurePrices.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "sections/custom/CustomSect.h"
#include "sections/joints/GiunzioneSect.h"
#include "support/TestCatalogue.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// The type argument goes unused since this creator is registered for the joint type alone.
// MakeCustom does the same for the custom section.
std::unique_ptr<CBaseSect> MakeJoint(int) { return std::make_unique<CGiunzioneSect>(); }
std::unique_ptr<CBaseSect> MakeCustom(int) { return std::make_unique<CCustomSect>(); }

// Changes the chosen value and keeps the rest of the accessory's record. For an accessory not yet
// in the map, value() returns a default record, so the insert creates the entry. Just the map is
// written, and no change handler is called.
void Choose(CBaseSect &s, int accessory, int value)
{
    CAccessorioInfo a = s.m_mapAccessori.value(accessory);
    a.m_nIdValAccessorio = value;
    s.m_mapAccessori.insert(accessory, a);
}

struct OtherSections : ::testing::Test {
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests can rely on an open
        // catalogue and on both creators being registered.
        ASSERT_TRUE(demo.open());
        SetSectionCreator(SECT_JOINT, &MakeJoint);
        SetSectionCreator(SECT_CUSTOM, &MakeCustom);
    }
    COffer &unit() { return *demo.unit; }
    DemoSections demo;
};

} // namespace

// ---- the joint ------------------------------------------------------------

TEST(Joint, LengthIsTheCatalogueLengthAndTwoPanels)
{
    // This test does without the demo database. The length rule is given as the plain text 100, so
    // whatever exceeds 100 in the cases below comes from the panels.
    TestCatalogue catalogue;
    catalogue.SetLengthRules({{SECT_JOINT, QStringLiteral("100")}});
    COffer unit;
    unit.IDMacchina = unit.IDMacchinaReale = 5;
    auto *joint = dynamic_cast<CGiunzioneSect *>(unit.AddSection(SECT_JOINT, -1));
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetLength(), -1); // not calculated
    EXPECT_EQ(joint->GetWeight(), 0.0);
    // One calculation serves the whole loop. The series, panels and execution are changed
    // afterwards and GetLength must follow them, so the panel allowance may not be frozen at
    // calculation time.
    joint->Calculate(5);
    struct Case {
        int series, panels, execution, length;
    };
    // Two panel thicknesses are added to the 100: series 2 with panel 1 gives 100 + 2 x 45 = 190,
    // and series 4 with panel 2 gives 100 + 2 x 65 = 230. Execution type 3 adds nothing and leaves
    // 100.
    for (const Case c : {Case{2, 1, 0, 190}, Case{2, 2, 0, 180}, Case{4, 2, 0, 230}, Case{5, 1, 0, 220},
                         Case{2, 1, 3, 100}}) {
        SCOPED_TRACE(testing::Message() << c.series << "/" << c.panels << "/" << c.execution);
        unit.Serie = std::int16_t(c.series);
        unit.SpessorePannelli = std::int16_t(c.panels);
        unit.ESECUZIONE = std::int16_t(c.execution);
        EXPECT_EQ(joint->GetLength(), c.length);
    }
    // Whole kilograms of the base weight.
    joint->m_dExtraWeight = 12.9;
    // The weight is cut, not rounded: 12.9 gives 12 where rounding would give 13. GetWeight also
    // leaves the whole number in m_nWeight.
    EXPECT_EQ(joint->GetWeight(), 12.0);
    EXPECT_EQ(joint->m_nWeight, 12);
    EXPECT_EQ(joint->GetPartitionKind(0), 2);
    EXPECT_EQ(joint->GetPartitionKind(1), 2);
    // Even a length far beyond a module limit does not let a module end after a joint.
    EXPECT_FALSE(joint->CanEndModuleAfter(100000.0, 0));
    EXPECT_EQ(joint->m_nPictureWidthShare, 20);
    EXPECT_EQ(joint->m_strTemplate, QStringLiteral("Giunzione.ogl"));
}

TEST(Joint, PictureFollowsItsNeighboursAndTheBase)
{
    struct Case {
        const char *name;
        int before, after;
        bool stacked;
        int base;
        const char *picture;
    };
    // A rotary recovery after the joint selects the closing picture and a plate recovery before it
    // the opening one. A base of 2 or 4 adds a p to the name, while base 1 leaves it plain. A box
    // with three dampers changes nothing while the unit is not stacked.
    const Case cases[] = {
        {"Plain", SECT_COOLING_COIL, SECT_HEATING_COIL, false, 1, "giunzioneSM.emf"},
        {"PlainOnAFrame", SECT_COOLING_COIL, SECT_HEATING_COIL, false, 2, "giunzioneSMp.emf"},
        {"BeforeARotaryRecovery", SECT_COOLING_COIL, SECT_ROTARY_RECOVERY, false, 1, "ChiudeSM.emf"},
        {"BeforeARotaryRecoveryOnFeet", SECT_COOLING_COIL, SECT_ROTARY_RECOVERY, false, 4, "ChiudeSMp.emf"},
        {"AfterAPlateRecovery", SECT_PLATE_RECOVERY, SECT_COOLING_COIL, false, 1, "ApreSM.emf"},
        {"BeforeAThreeDamperBoxSideBySide", SECT_COOLING_COIL, SECT_MIXING_BOX_3, false, 1, "giunzioneSM.emf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The test sections and the joint's creator are set up anew in each turn, so that no case
        // depends on the one before it.
        ScopedTestSections sections;
        SetSectionCreator(SECT_JOINT, &MakeJoint);
        COffer unit;
        unit.IDMacchina = unit.IDMacchinaReale = 5;
        unit.Verticale = c.stacked ? 1 : 0;
        unit.Basamento = c.base;
        AddTestSection(unit, c.before);
        auto *joint = dynamic_cast<CGiunzioneSect *>(unit.AddSection(SECT_JOINT, -1));
        ASSERT_NE(joint, nullptr);
        AddTestSection(unit, c.after);
        // The joint finds its neighbours through the layout, so the layout is updated once the
        // section after it has been added and before the picture is asked for.
        unit.UpdateSectionLayout(false);
        EXPECT_EQ(joint->ChoosePictureName(), QString::fromLatin1(c.picture));
    }
}

TEST(Joint, PanelsFollowTheSectionBefore)
{
    ScopedTestSections sections;
    SetSectionCreator(SECT_JOINT, &MakeJoint);
    COffer unit;
    // The line is fan, joint, coil, joint, coil. Both joints have a coil behind them, so the
    // section in front is the only difference between the two answers.
    AddTestSection(unit, SECT_FAN);
    auto *afterFan = unit.AddSection(SECT_JOINT, -1);
    AddTestSection(unit, SECT_COOLING_COIL);
    auto *afterCoil = unit.AddSection(SECT_JOINT, -1);
    AddTestSection(unit, SECT_COOLING_COIL);
    unit.UpdateSectionLayout(false);
    ASSERT_TRUE(afterFan && afterCoil);
    EXPECT_FALSE(afterFan->HasOwnPanels()); // a fan has none of its own
    EXPECT_TRUE(afterCoil->HasOwnPanels());
}

// ---- the custom section ---------------------------------------------------

TEST_F(OtherSections, CustomSectionCodesAndOfferLines)
{
    auto *custom = dynamic_cast<CCustomSect *>(demo.Add(SECT_CUSTOM));
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->GetDescription().isEmpty());
    EXPECT_EQ(custom->m_strTemplate, QStringLiteral("Custom.ogl"));
    EXPECT_EQ(custom->GetSectionId(), 3);
    demo.Recalculate();
    // Without a length it is not calculated and has no price.
    EXPECT_FALSE(custom->IsCalculated());
    // Pricing a section that is not calculated still produces one item. It carries the marker (-1,
    // -1) instead of zero, which keeps a missing price apart from a free section.
    custom->CalcPrice();
    ASSERT_EQ(custom->m_arrPriceItems.size(), 1u);
    EXPECT_EQ(custom->m_arrPriceItems[0].m_curPrice, COleCurrency(-1, -1));
    EXPECT_EQ(ReportCode(*custom, 1), QString());

    // Setting a length is enough to make the section calculated, with no Recalculate in between.
    // Price, weight and pressure drop are plain values entered by the user, and they are handed
    // out as they stand.
    custom->SetCustomLength(1500);
    custom->m_dPrice = 1234.56;
    custom->m_dWeight = 80.4;
    custom->m_dPressureDrop = 45.5;
    custom->m_strAccessories[1] = QStringLiteral("Access door");
    custom->m_strAccessories[12] = QStringLiteral("Lamp");
    EXPECT_TRUE(custom->IsCalculated());
    EXPECT_EQ(custom->GetLength(), 1500);
    EXPECT_EQ(custom->GetPressureDrop(7), 45.5);
    custom->CalcPrice();
    ASSERT_EQ(custom->m_arrPriceItems.size(), 1u);
    EXPECT_EQ(custom->m_arrPriceItems[0].m_curPrice, DoubleToCurrency(1234.56));
    // With an empty description the offer falls back to a general title. The text set next
    // replaces it.
    EXPECT_EQ(OfferLines(*custom).last(), QStringLiteral("Custom section"));
    custom->SetDescription(QStringLiteral("Sezione dell'utente"));
    EXPECT_EQ(OfferLines(*custom).last(), QStringLiteral("Sezione dell'utente"));

    struct Code {
        int n;
        const char *text;
    };
    // Numbers are rounded to whole ones: 1234.56 gives 1235 and 45.5 gives 46. Accessory text i is
    // found under code i + 5, so text 1 is code 6 and text 12 is code 17. A free place gives an
    // empty string, while a code outside the range gives a single blank.
    for (const Code c : {Code{1, "Sezione dell'utente"}, Code{2, "1235"}, Code{3, "1500"}, Code{4, "80"}, Code{5, "46"},
                         Code{6, "Access door"}, Code{7, ""}, Code{17, "Lamp"}, Code{18, " "}, Code{0, " "}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ReportCode(*custom, c.n), QString::fromUtf8(c.text));
    }
}

TEST_F(OtherSections, CustomSectionDripTray)
{
    auto *custom = dynamic_cast<CCustomSect *>(demo.Add(SECT_CUSTOM));
    ASSERT_NE(custom, nullptr);
    unit().Base = unit().Baserip = 1200;
    unit().TIPObac = 2;
    unit().matBacinella = 1;
    // With the width of 1200 this length sets the tray area: 2.5 x 1.2 = 3.0 for the bottom and 2
    // x 0.05 x (2.5 + 1.2) = 0.37 for the upstands, together 3.37 square metres.
    custom->SetCustomLength(2500);
    custom->m_dWeight = 50.0;
    demo.Recalculate();
    ASSERT_EQ(custom->GetLength(), 2500);
    // 2500 x 1200 + two 50 mm upstands along the width and the length.
    EXPECT_NEAR(custom->DripTrayArea(), 3.37, 1e-12);
    // The weight is taken before the tray is chosen, so the difference found later is the tray
    // alone.
    const double bare = custom->GetWeight();
    Choose(*custom, 304, 958);
    ASSERT_TRUE(custom->HasDrainPan());

    double trayWeight = 0.0;
    const COleCurrency tray = zolva::pricing::GetDripTrayPrice(unit(), 1, 3.37, &trayWeight, true);
    // The price must be above zero. Otherwise a catalogue without this row would make the
    // comparison below hold as zero against zero.
    ASSERT_GT(tray.m_cur, 0);
    custom->CalcPrice();
    ASSERT_EQ(custom->m_arrPriceItems.size(), 2u);
    // The section's own price comes first and the tray second. Material 1 is raised by 2.67 over
    // the looked-up price, whereas material 3 further down is taken at the looked-up price itself.
    EXPECT_EQ(custom->m_arrPriceItems[1].m_curPrice, CurrencyTimesFactor(2.67, tray)); // galvanized
    // The tray weighs in once, not raised.
    EXPECT_NEAR(custom->GetWeight(), bare + trayWeight, 1e-9);
    const QStringList lines = OfferLines(*custom);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), QStringLiteral("With drain pain galvanized 3.37 mq"));

    unit().matBacinella = 3;
    custom->CalcPrice();
    ASSERT_EQ(custom->m_arrPriceItems.size(), 2u);
    EXPECT_EQ(custom->m_arrPriceItems[1].m_curPrice, zolva::pricing::GetDripTrayPrice(unit(), 3, 3.37, nullptr, true));
    EXPECT_EQ(CCustomSect::DripTrayMaterialName(8), QStringLiteral("Inox 316"));
    EXPECT_EQ(CCustomSect::DripTrayMaterialName(5), QStringLiteral("galvanized"));
    EXPECT_EQ(CCustomSect::DripTrayMaterialName(2), QStringLiteral("aluminum"));
}

TEST_F(OtherSections, CustomSectionEndsALongModuleUnlessAJointFollows)
{
    auto *custom = dynamic_cast<CCustomSect *>(demo.Add(SECT_CUSTOM));
    demo.Add(SECT_COOLING_COIL);
    auto *second = dynamic_cast<CCustomSect *>(demo.Add(SECT_CUSTOM));
    demo.Add(SECT_JOINT);
    demo.Add(SECT_COOLING_COIL);
    ASSERT_TRUE(custom && second);
    // With a limit of 3000 a length of 3100 is too long and 2000 is not. The first custom section
    // has a coil behind it, the second a joint.
    unit().MaxModuleLength = 3000;
    EXPECT_TRUE(custom->CanEndModuleAfter(3100.0, 0));
    // Before a joint, or within the limit, the unit's own rule decides.
    EXPECT_EQ(second->CanEndModuleAfter(3100.0, 0), second->CBaseSect::CanEndModuleAfter(3100.0, 0));
    EXPECT_EQ(custom->CanEndModuleAfter(2000.0, 0), custom->CBaseSect::CanEndModuleAfter(2000.0, 0));
}

// ---- the module accessories -----------------------------------------------

namespace {

struct ModuleSections : OtherSections {
    void SetUp() override
    {
        // The base fixture comes first because the section is added to the unit that it opens. The
        // sizes set afterwards give round areas: 1500 x 2000 is a face of 3 square metres.
        OtherSections::SetUp();
        module = dynamic_cast<CAccessoriModuloSect *>(unit().AddSection(SECT_MODULE_ACCESSORIES, -1));
        ASSERT_NE(module, nullptr);
        module->m_nModuleIndex = 0;
        unit().Base = 1500;
        unit().Altezza = 1000;
        unit().m_nUnitLength = 2000;
    }
    // An index past the end gives a default amount instead of reading outside the list. A
    // comparison with COleCurrency() therefore holds for an absent item too.
    COleCurrency ItemPrice(size_t i) const
    {
        return i < module->m_arrPriceItems.size() ? module->m_arrPriceItems[i].m_curPrice : COleCurrency();
    }
    CAccessoriModuloSect *module = nullptr;
};

} // namespace

TEST_F(ModuleSections, AreasOfTheModulesBetweenJoints)
{
    double face = 0.0, lining = 0.0;
    // No joint: the whole unit.
    module->ComputeModuleAreas(face, lining);
    EXPECT_DOUBLE_EQ(face, 3.0);
    // The lining is two faces and one side: 2 x 3.0 + 1.0 x 2.0 = 8.0.
    EXPECT_DOUBLE_EQ(lining, 8.0);

    // coil | joint | fan, coil: the first module 1400 mm, the second the rest with the fan.
    unit().Base = 1000;
    unit().Altezza = 800;
    unit().m_nUnitLength = 3000;
    demo.Add(SECT_COOLING_COIL, 1300);
    auto *joint = dynamic_cast<CGiunzioneSect *>(demo.Add(SECT_JOINT));
    demo.Add(SECT_FAN, 1200);
    demo.Add(SECT_COOLING_COIL, 400);
    ASSERT_NE(joint, nullptr);
    // The joint carries the length of the module in front of it, entered by hand here together
    // with the unit's list of joints. The second module gets what is left: 3000 - 1400 = 1600.
    joint->m_nModuleLength = 1400;
    infoQuota q;
    q.m_nSectionIndex = 1;
    unit().m_arrJoints = {q};
    module->ComputeModuleAreas(face, lining);
    EXPECT_NEAR(face, 1.4, 1e-12);
    EXPECT_NEAR(lining, 2 * 1.4 + 0.8 * 1.4, 1e-12);
    module->m_nModuleIndex = 1;
    module->ComputeModuleAreas(face, lining);
    EXPECT_NEAR(face, 1.6, 1e-12);
    // The fan's 1000 x 800 counts in exact square metres.
    EXPECT_NEAR(lining, 2 * 1.6 + 0.8 * 1.6 + 0.8, 1e-12);
}

TEST_F(ModuleSections, PricesFollowTheChosenAccessoriesAndQuantities)
{
    auto &q = module->m_adQuantities;
    Choose(*module, 180, 540); // pressure outlets
    Choose(*module, 181, 542); // duct sensor, no count
    Choose(*module, 208, 615); // grille, no count
    Choose(*module, 236, 713); // wool lining
    Choose(*module, 234, 706); // no siphon
    Choose(*module, 235, 709); // drain
    q[CAccessoriModuloSect::QtyPressureOutlets] = 1.0;
    q[CAccessoriModuloSect::QtyLining] = 1.0;
    q[CAccessoriModuloSect::QtyDrain] = 1.0;
    // Four siphons are entered although accessory 234 says there is none. CalcPrice must put this
    // count back to 0, which is checked below.
    q[CAccessoriModuloSect::QtySiphon] = 4.0;
    module->CalcPrice();
    const QStringList codes = module->PriceCodes();
    ASSERT_EQ(codes.size(), 8);
    // The eight places are fixed and an accessory without a price code shows -1 in its place. The
    // items have the same order, so index 3 is the grille, 4 the lining, 5 the pressure outlets
    // and 7 the drain.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"),
                                  QStringLiteral("GRIGLINOX304"), QStringLiteral("RIVLANA25"),
                                  QStringLiteral("PRESEPRESSIONE"), QStringLiteral("-1"), QStringLiteral("SCARICO")}));
    EXPECT_EQ(q[CAccessoriModuloSect::QtySiphon], 0.0);
    EXPECT_EQ(ItemPrice(0), COleCurrency());
    EXPECT_EQ(ItemPrice(3), COleCurrency()); // its code and area, priced by a count of 0
    // The grille takes the face area and the lining the lining area of the module, 3.0 and 8.0 as
    // in the area test without joints.
    EXPECT_DOUBLE_EQ(module->m_arrPriceItems[3].m_dQuantity, 3.0);
    EXPECT_DOUBLE_EQ(module->m_arrPriceItems[4].m_dQuantity, 8.0);
    EXPECT_DOUBLE_EQ(module->m_arrPriceItems[5].m_dQuantity, 2.0); // 1.0 doubled
    // The prices are kept as a base for what follows. The later checks are multiples of them, so
    // they do not depend on the amounts in the catalogue.
    const COleCurrency outlet = ItemPrice(5), lining = ItemPrice(4), drain = ItemPrice(7);
    ASSERT_GT(outlet.m_cur, 0);
    ASSERT_GT(lining.m_cur, 0);
    q[CAccessoriModuloSect::QtyPressureOutlets] = 2.0;
    module->CalcPrice();
    EXPECT_EQ(ItemPrice(5), CurrencyTimesFactor(2.0, outlet));

    // Execution type 3: the grille, the lining (not the waved one) and the drain by the edition.
    auto saved = CatalogueBlocks().m_dMoltVari;
    CatalogueBlocks().m_dMoltVari[37] = 1.2;
    CatalogueBlocks().m_dMoltVari[38] = 1.5;
    CatalogueBlocks().m_dMoltVari[39] = 2.0;
    unit().ESECUZIONE = 3;
    module->CalcPrice();
    EXPECT_EQ(ItemPrice(4), CurrencyTimesFactor(1.5, lining));
    EXPECT_EQ(ItemPrice(7), CurrencyTimesFactor(2.0, drain));
    Choose(*module, 236, 712);
    module->CalcPrice();
    const COleCurrency waved = ItemPrice(4);
    unit().ESECUZIONE = 0;
    module->CalcPrice();
    EXPECT_EQ(ItemPrice(4), waved); // at its list price either way
    CatalogueBlocks().m_dMoltVari = saved;

    // The extra lines: those without a count or a price stay out of the price.
    przextra a, b, c;
    a.m_strDescr = QStringLiteral("Frame");
    a.m_curPrezzo = DoubleToCurrency(10.0);
    a.m_nQta = 3;
    b.m_strDescr = QStringLiteral("Nothing");
    b.m_curPrezzo = DoubleToCurrency(10.0);
    b.m_nQta = 0;
    c.m_strDescr = QStringLiteral("Free");
    c.m_nQta = 2;
    // Of the three lines only the first has both a count and a price, 3 x 10 = 30. It brings the
    // eight fixed items to nine, while the offer text below still names all three lines.
    module->m_arrExtraPrices = {a, b, c};
    module->CalcPrice();
    EXPECT_EQ(module->m_curExtraTotal, DoubleToCurrency(30.0));
    EXPECT_EQ(module->m_arrPriceItems.size(), 9u);
    const QStringList lines = OfferLines(*module);
    for (const char *line : {"N°2.0 Pressure connections", "N°0.0 sensor of conduct temp. 10/70",
                             "Internal insulation in waved polyu.mq 8.00", "N°1 Drains", "N°3 Frame", "N°0 Nothing",
                             "N°2 Free"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(lines.join('\n'));
}

TEST_F(ModuleSections, DataSheetCodes)
{
    module->m_nModuleIndex = 2;
    module->SetModuleLength(1849.6);
    module->SetModuleStart(4);
    module->m_adQuantities[CAccessoriModuloSect::QtyGrille] = 1.234;
    module->m_adQuantities[CAccessoriModuloSect::QtyDrain] = 2.0;
    unit().TIPObac = 2;
    unit().matBacinella = 5;
    struct Code {
        int n;
        const char *text;
    };
    // The module index counts from 0 and is printed from 1, so 2 becomes 3. The length 1849.6 is
    // rounded to 1850, the grille area is cut to two decimals and the drain count is written
    // without any.
    for (const Code c : {Code{1, "3"}, Code{2, "1850"}, Code{3, "4"}, Code{14, "1.23 m²"}, Code{16, " "},
                         Code{18, "N° 2"}, Code{4, " "}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ReportCode(*module, c.n), QString::fromUtf8(c.text));
    }
    EXPECT_NE(ReportCode(*module, 22), QStringLiteral(" "));
    unit().TIPObac = 1;
    EXPECT_EQ(ReportCode(*module, 22), QStringLiteral(" "));

    CCoreGrid grid;
    module->FillTechnicalSheet(grid);
    // The sheet gets a single row. Grid rows count from 1, and the number shown is again the
    // module index plus one.
    ASSERT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("Number of accessors N°3"));
}
