// The humidifier base and the pack and nozzle kinds over the demo
// catalogue: the per-size cache, the outlet state and its mass balance, the
// execution-type-3 rules, lengths, weights, pressure drops, allowances,
// formula variables, data-sheet codes and offer lines.

#include "DemoSections.h"

#include "platform/Gas.h"
#include "model/SectionFactory.h"
#include "pricing/RowQuery.h"
#include "sections/humidifiers/Umidificatore.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// One creator stands for both kinds because SetUp registers this same function under two section
// types. The type argument picks the class, and a type outside the two cases yields a null pointer
// rather than a section.
std::unique_ptr<CBaseSect> CreateHumidifier(int type)
{
    switch (type) {
    case SECT_PACK_HUMIDIFIER: return std::make_unique<CUmidifPacco>();
    case SECT_NOZZLE_HUMIDIFIER: return std::make_unique<CUmidifUgelli>();
    default: return nullptr;
    }
}

struct Humidifiers : ::testing::Test {
    void SetUp() override
    {
        // The two statements shape the catalogue for the tests below. Machine 105 loses its pump
        // row, which gives the case without pump data. In the weight row of machine 103 column n
        // is set to n, so a sum such as 4 + 25 tells which columns were read. A failed open ends
        // SetUp and keeps the test body from running.
        ASSERT_TRUE(demo.open(QStringLiteral("DELETE FROM POMPA WHERE IDMacchina = 105;"
                                              "UPDATE [PESI UMIDIFICAZIONI] SET VALORE2 = 2, VALORE3 = 3, VALORE4 = 4, VALORE5 = 5, VALORE6 = 6, VALORE7 = 7, VALORE8 = 8, VALORE9 = 9, VALORE10 = 10, VALORE11 = 11, VALORE12 = 12, VALORE13 = 13, VALORE14 = 14, VALORE15 = 15, VALORE16 = 16, VALORE17 = 17, VALORE18 = 18, VALORE19 = 19, VALORE20 = 20, VALORE21 = 21, VALORE22 = 22, VALORE23 = 23, VALORE24 = 24, VALORE25 = 25 WHERE IDMACCHINA = 103")));
        for (int type : {SECT_PACK_HUMIDIFIER, SECT_NOZZLE_HUMIDIFIER})
            SetSectionCreator(type, &CreateHumidifier);
    }
    // The accessories are set before the caller's Recalculate. The default separator 675 adds no
    // weight of its own, so a test that leaves it out sees the pack alone.
    CUmidifPacco *AddPack(int pump, int pack, int separator = 675)
    {
        auto *s = dynamic_cast<CUmidifPacco *>(demo.Add(SECT_PACK_HUMIDIFIER));
        s->SetAccessoryValue(66, pump);
        s->SetAccessoryValue(118, pack);
        s->SetAccessoryValue(68, separator);
        return s;
    }
    // The same three choices as in AddPack, but under the nozzle section's own accessory numbers:
    // 71 for the pump, 76 for the tube and 73 for the separator.
    CUmidifUgelli *AddNozzles(int pump, int tube, int separator = 676)
    {
        auto *s = dynamic_cast<CUmidifUgelli *>(demo.Add(SECT_NOZZLE_HUMIDIFIER));
        s->SetAccessoryValue(71, pump);
        s->SetAccessoryValue(76, tube);
        s->SetAccessoryValue(73, separator);
        return s;
    }
    COffer &unit() { return *demo.unit; }
    DemoSections demo;
};

} // namespace

TEST_F(Humidifiers, TheSizeRowsAreReadOncePerMachine)
{
    CUmidifPacco *s = AddPack(180, 309);
    demo.Recalculate();
    ASSERT_TRUE(s->IsCalculated());
    EXPECT_EQ(s->SizeLength(2), 510); // size 103
    EXPECT_NEAR(s->m_adPump[0], 0.55, 1e-9);
    // The count is taken after Recalculate has read the rows of this size. A second Calculate with
    // the same machine must leave it unchanged, while the change of size below must raise it.
    const quint64 before = zolva::pricing::RowQueriesRun();
    s->Calculate(unit().IDMacchina);
    EXPECT_EQ(zolva::pricing::RowQueriesRun(), before);
    demo.SetSize(4, 10000);
    s->Calculate(unit().IDMacchina);
    EXPECT_GT(zolva::pricing::RowQueriesRun(), before);
    EXPECT_EQ(s->SizeLength(2), 530);

    // Without a pump row: not calculated, the box unless the run is quiet.
    demo.boxes.clear();
    // Size 5 is machine 105 in the catalogue, whose pump row SetUp deleted. The message list was
    // emptied just before, so the one text expected is from this calculation.
    demo.SetSize(5, 10000);
    s->Calculate(unit().IDMacchina);
    EXPECT_FALSE(s->IsCalculated());
    EXPECT_EQ(demo.boxes.texts(), QStringList{QStringLiteral("Pompa: Info unavailable")});
    EXPECT_EQ(s->GetLength(), -1);
    EXPECT_EQ(s->GetPressureDrop(0), -1.0);
    demo.boxes.clear();
    unit().m_bQuiet = 1;
    s->m_bCalculated = 0;
    s->Calculate(unit().IDMacchina);
    EXPECT_TRUE(demo.boxes.texts().isEmpty());
}

TEST_F(Humidifiers, OutletStateClosesTheMassBalanceOrStaysAsItWas)
{
    CUmidifPacco *s = AddPack(180, 309);
    const CGas air;
    struct Case {
        double t, rh, dx;
        bool ok;
    };
    // The last two cases ask for more water than the air can hold. At 20 degC air saturates near
    // 14.7 g/kg, and at 95 % it already holds about 14, so 5 more cannot be taken up. The first
    // three stay below saturation.
    const Case cases[] = {{20.0, 50.0, 5.0, true}, {5.0, 30.0, 2.0, true}, {30.0, 20.0, 8.0, true},
                          {20.0, 95.0, 5.0, false}, {10.0, 80.0, 10.0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " " << c.rh << " " << c.dx);
        s->m_dTgIn = c.t;
        s->m_dUmIn = c.rh;
        s->m_dDeltaX = c.dx;
        // Neither outlet value can come out as -1 in these cases, so the marker shows whether
        // CalcOutletState wrote a result. After a refusal the humidity must still hold it.
        s->m_dTgOut = -1.0;
        s->m_dUmOut = -1.0;
        ASSERT_EQ(s->CalcOutletState(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(s->m_dUmOut, -1.0); // kept
            continue;
        }
        // Steam at 100 degC: under a kelvin per 5 g/kg.
        EXPECT_GT(s->m_dTgOut, c.t);
        // The upper bound grows with the water added: 5 g/kg allows at most 1 K, so air at 20 degC
        // must leave between 20 and 21 degC.
        EXPECT_LT(s->m_dTgOut, c.t + 0.2 * c.dx);
        EXPECT_GE(s->m_dUmOut, 0.0);
        EXPECT_LE(s->m_dUmOut, 100.0);
        // The water the air took up is the increase asked for.
        const double taken = air.GetHumidityRatio(s->m_dTgOut, s->m_dUmOut, 1.013) - air.GetHumidityRatio(c.t, c.rh, 1.013);
        EXPECT_NEAR(taken, c.dx, 1e-9);
        // m_dXOut is the humidity ratio at the outlet, not the increase, so the inlet ratio is
        // taken off before comparing. Both ratios use the pressure 1.013.
        EXPECT_NEAR(s->m_dXOut - air.GetHumidityRatio(c.t, c.rh, 1.013), c.dx, 1e-9);
    }
}

TEST_F(Humidifiers, ExecutionTypeThreeSwitchesSomeOff)
{
    unit().ESECUZIONE = 3;
    // Three variants stand in one unit, so a single Recalculate shows that the rule looks at the
    // kind and at the pump. Nozzles are off, the pumped pack is off on this machine, and pump 179
    // with pack 678 stays on.
    CUmidifUgelli *nozzles = AddNozzles(193, 205);
    CUmidifPacco *pumped = AddPack(180, 309);
    CUmidifPacco *plain = AddPack(179, 678);
    demo.Recalculate();
    EXPECT_FALSE(nozzles->IsCalculated());
    EXPECT_EQ(nozzles->GetLength(), -1);
    EXPECT_EQ(nozzles->GetWeight(), 0.0);
    EXPECT_EQ(nozzles->GetPressureDrop(0), -1.0);
    EXPECT_FALSE(pumped->IsCalculated()); // machine 3 is below 8
    EXPECT_TRUE(plain->IsCalculated());

    // The old sections are removed before the machine changes, so pumped is assigned again from a
    // new AddPack and the other two pointers are not used any more. Machine 9 lies above the limit
    // of 8.
    unit().DeleteAllSections();
    unit().IDMacchina = 9;
    pumped = AddPack(180, 309);
    demo.Recalculate();
    EXPECT_TRUE(pumped->IsCalculated());
}

TEST_F(Humidifiers, PackLengthsWeightsAndDrops)
{
    CUmidifPacco *s = AddPack(180, 309, 186);
    unit().Velgas = 2.5;
    demo.Recalculate();
    // Column 3 with the pump, 100 mm more for the 200-mm pack, twice separator size 1.
    EXPECT_EQ(s->GetLength(), 610 + 100 + 2 * 230);
    // 8.4 x 6.25 + 3.5 x 6.25 = 74.375
    EXPECT_DOUBLE_EQ(s->GetPressureDrop(0), 74.4);
    // The pack's share is kept apart from the total: 8.4 x 6.25 = 52.5, while the total of 74.375
    // is given with one decimal as 74.4.
    EXPECT_DOUBLE_EQ(s->m_dPackDrop, 52.5);
    s->SetAccessoryValue(68, 876);
    // Pack and separator drops go with the square of the velocity and vanish at 0, which leaves
    // the fixed 7 Pa. The getters follow the new accessory and velocity without another
    // Recalculate.
    unit().Velgas = 0.0;
    EXPECT_DOUBLE_EQ(s->GetPressureDrop(0), 7.0); // the fixed drop of separator 876
    EXPECT_EQ(s->GetLength(), 610 + 100 + 2 * 330);
    EXPECT_TRUE(ReportCode(*s, 5).endsWith(QStringLiteral(" Dp 7 Pa")));

    // The qualified call asks the base class for its weight, so the checks below see just what the
    // pack class adds on top. The value is taken once and serves both accessory choices.
    const double own = s->CBaseSect::GetWeight();
    EXPECT_NEAR(s->GetWeight(), own + 4 + 25, 1e-9); // column 4, separator column 25
    s->SetAccessoryValue(118, 819);
    s->SetAccessoryValue(68, 675);
    EXPECT_NEAR(s->GetWeight(), own + 23, 1e-9);        // column 23

    // The size flag of the unit switches every pack off.
    unit().OPZIONEGRANDEZZA = 1;
    EXPECT_EQ(s->GetWeight(), 0.0);
    EXPECT_EQ(s->GetPressureDrop(0), -1.0);
    unit().OPZIONEGRANDEZZA = 0;

    // Pack 819 is the 300-mm one. The expected values differ from the 0.0 passed in, so an answer
    // that merely echoed the argument would fail.
    EXPECT_EQ(s->GetFormulaVariable(QStringLiteral("QTACOMPOSIZIONE"), 0.0), 2.0);
    EXPECT_EQ(s->GetFormulaVariable(QStringLiteral("DIMPACCO"), 0.0), 300.0);
    s->SetAccessoryValue(68, 187);
    EXPECT_EQ(s->GetFormulaVariable(QStringLiteral("XSEPHE"), 0.0), 1.0);
}

TEST_F(Humidifiers, PackLengthInExecutionTypeThree)
{
    unit().ESECUZIONE = 3;
    unit().IDMacchina = 9; // a pumped pack is available
    // The pack is the only section, so both its ends are free and the 85 mm count twice. The sum
    // is 510 + 120 + 170 + 230 = 1030. The last 230 is one separator size for separator 184, where
    // separator 186 in the previous test counted two.
    CUmidifPacco *s = AddPack(180, 309, 184);
    demo.Recalculate();
    // 510 - 100 + 100, + 120 separator, + 135 - 50 on each free end of the line.
    EXPECT_EQ(s->GetLength(), 510 - 100 + 100 + 120 + 2 * (135 - 50) + 230);
}

TEST_F(Humidifiers, HeightAllowancesByPumpAndMachine)
{
    CUmidifPacco *pack = AddPack(180, 309);
    CUmidifUgelli *nozzles = AddNozzles(193, 205);
    for (CBaseSect *s : {static_cast<CBaseSect *>(pack), static_cast<CBaseSect *>(nozzles)}) {
        // The machine id is written directly, without a calculation, to stand on both sides of the
        // step between 22 and 23. It stays at 23 after the loop, so the 280 below comes from the
        // pumps 179 and 192 alone.
        s->m_nLastMachineId = 22;
        EXPECT_EQ(s->GetHeightAllowance(AllowanceLayout::Window), 360);
        s->m_nLastMachineId = 23;
        EXPECT_EQ(s->GetHeightAllowance(AllowanceLayout::Window), 380);
    }
    pack->SetAccessoryValue(66, 179);
    nozzles->SetAccessoryValue(71, 192);
    EXPECT_EQ(pack->GetHeightAllowance(AllowanceLayout::Window), 280);
    EXPECT_EQ(nozzles->GetHeightAllowance(AllowanceLayout::Window), 280);
}

TEST_F(Humidifiers, NozzleLengthsWeightsDropsAndTexts)
{
    CUmidifUgelli *s = AddNozzles(192, 206);
    unit().Velgas = 2.0;
    demo.Recalculate();
    EXPECT_EQ(s->GetLength(), 1090); // column 6 with the double tube, whatever the pump
    EXPECT_TRUE(s->HasDropSeparator());
    EXPECT_EQ(s->GetPressureDrop(0), 0.0);
    s->SetAccessoryValue(76, 677);
    EXPECT_EQ(s->GetLength(), 790); // column 4
    s->SetAccessoryValue(71, 193);
    s->SetAccessoryValue(76, 205);
    s->SetAccessoryValue(73, 200);
    EXPECT_EQ(s->GetLength(), 990 + 2 * 330); // column 5, twice separator size 2
    EXPECT_DOUBLE_EQ(s->GetPressureDrop(0), 15.2);
    EXPECT_NEAR(s->GetWeight(), s->CBaseSect::GetWeight() + 6 + 17, 1e-9); // columns 6 and 17
    EXPECT_EQ(s->GetHumidifierDepth(), 300.0);
    EXPECT_EQ(ReportCode(*s, 2), QStringLiteral("0.67")); // the single tube's pump
    s->SetAccessoryValue(76, 206);
    EXPECT_EQ(ReportCode(*s, 3), QStringLiteral("3.20"));
    EXPECT_EQ(ReportCode(*s, 4), QStringLiteral("400V/3ph/50HZ"));
    s->SetAccessoryValue(71, 192);
    EXPECT_EQ(ReportCode(*s, 4), QStringLiteral(" "));

    // The title follows the tube. Pump 192 is chosen at this point, and tube 206 is still
    // announced with its pump.
    EXPECT_EQ(OfferLines(*s).value(0), QStringLiteral("Nozzle humidifier with pump double tube eff. 70%"));
    s->SetAccessoryValue(76, 677);
    EXPECT_EQ(OfferLines(*s).value(0), QStringLiteral("Nozzle humidifier single tube  eff 45% "));
    EXPECT_TRUE(OfferLines(*s).value(1).startsWith(QStringLiteral("Internal metal parts mq. ")));
}

TEST_F(Humidifiers, PackDataSheetAndOfferLines)
{
    CUmidifPacco *s = AddPack(180, 309);
    demo.Recalculate();
    EXPECT_EQ(ReportCode(*s, 2), QStringLiteral("0.55"));
    EXPECT_EQ(ReportCode(*s, 4), QStringLiteral("400V/3ph/50HZ"));
    EXPECT_EQ(ReportCode(*s, 7), QStringLiteral(" "));
    // The titles are compared letter by letter, including spacing and the full stop after eff,
    // which differ from pack to pack. Pump 180 stays chosen throughout, so the pack alone selects
    // the text.
    const struct {
        int pack;
        const char *title;
    } titles[] = {{678, "Deck humidifer 100 mm eff. 50%"},
                  {309, "Deck humidifer with pump 200 mm eff 80%"},
                  {819, "Deck humidifer with pump 300 mm eff 85%"},
                  {308, "Deck humidifer with pump  100 mm eff. 60%"}};
    for (const auto &t : titles) {
        s->SetAccessoryValue(118, t.pack);
        EXPECT_EQ(OfferLines(*s).value(0), QLatin1String(t.title));
    }
    s->SetAccessoryValue(118, 678);
    EXPECT_EQ(ReportCode(*s, 2), QStringLiteral(" ")); // no pump data for the 100-mm pack
    EXPECT_TRUE(ReportCode(*s, 1).contains(QStringLiteral("100 mm eff. 50%")));
    s->SetAccessoryValue(66, 179);
    s->SetAccessoryValue(118, 308);
    EXPECT_TRUE(ReportCode(*s, 1).contains(QStringLiteral("100 eff. 60%")));
    // The handler is called by hand after the value is stored, and it sets the index from the pump
    // and pack then in place: 10 for pump 179 with pack 308, 31 for pump 180 with pack 819.
    s->OnAccessoryChanged(66, 179);
    EXPECT_EQ(s->m_nPressureDropIndex, 10);
    s->SetAccessoryValue(66, 180);
    s->SetAccessoryValue(118, 819);
    s->OnAccessoryChanged(118, 819);
    EXPECT_EQ(s->m_nPressureDropIndex, 31);
}
