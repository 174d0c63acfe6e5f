// Every data-sheet code of the plate and the rotary heat recovery, pinned on
// a calculated section of a demo unit in two arrangements, so that a change
// of how the codes are looked up cannot move a text; and the cost-breakdown
// lines of their filter banks and recirculation dampers.

#include "../other/DemoSections.h"

#include "db/CachedTables.h"
#include "model/Offer.h"
#include "platform/CoreGrid.h"
#include "platform/Helpers.h"
#include "pricing/SheetLines.h"
#include "sections/filters/Filtri.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/SerrandeSect.h"

#include <gtest/gtest.h>


using namespace zolva::test;

namespace {

// Expected texts for one data-sheet code, in two states of the same section. Each pinning test
// fills a section by hand, collects the text of every code, changes the section and its unit,
// collects again, and then compares both lists with the table. The lists are matched to the table
// by position, so both collecting loops must walk the same table in its own order.
struct Pin {
    int code;
    const char *first, *second;
};

// Height comes first in the text, so h = 400 and w = 800 give "400x800". The text and the two
// numbers are set together so that they can't disagree, whichever of them a reader of the section
// uses.
void Size(CBaseSect &damper, int h, int w)
{
    damper.m_infoSection.m_strSize = QStringLiteral("%1x%2").arg(h).arg(w);
    damper.m_infoSection.m_dHeight = h;
    damper.m_infoSection.m_dWidth = w;
}

// Both sections are attached to one demo unit, so a change to the unit reaches the plate and the
// rotary alike. GoogleTest builds a new fixture for each test; the catalogue's loss table lives
// outside it and has to be put back by hand.
class RecoveryReportVariables : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(demo.open());
        demo.SetSize(4, 5000);
        // The copy must be taken before the two entries below are overwritten, because TearDown
        // writes it back for the tests that run later in the same process.
        saved = CatalogueBlocks().m_dPerdite;
        // The two losses differ and have fractions, so a text shows which entry it used and that
        // it rounds: 35.4 and 12.6 appear as "35 + 13 Pa" in code 6025 of the plate.
        CatalogueBlocks().m_dPerdite[24] = 35.4;
        CatalogueBlocks().m_dPerdite[27] = 12.6;
        // The casts give both list elements the common base type, which the braced list needs for
        // the loop to deduce one pointer type.
        for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&plate), static_cast<CRecuperatoreSect *>(&rotary)}) {
            s->SetOffer(&unit());
            s->SetPosition(1);
            s->m_bCalculated = 1;
            // Each damper gets its own height, 400, 500 or 600, so a text taken from the wrong
            // damper shows at once: code 30 reads 400x800, code 16 reads 500x800 and code 39 reads
            // 600x800.
            for (int d = 0; d < 3; ++d) {
                Size(s->Damper(d), 400 + 100 * d, 800);
                s->Damper(d).SetOffer(&unit());
            }
            // The two flows differ so that a swap is caught: code 2 must give 5000 and code 8 must
            // give 4000.
            s->m_dPortEsterna = 5000;
            s->m_dPortEspulsa = 4000;
        }
        unit().Verticale = 0;
        unit().TIPObac = 1;
        unit().matBacinella = 3;
        // The value is not the class number that is printed: the pinned damper texts read "Class
        // 3" with 2 here and "Class 2" once the second arrangement sets 4.
        unit().CLASSESERRANDE = 2;
    }
    void TearDown() override { CatalogueBlocks().m_dPerdite = saved; }
    COffer &unit() { return *demo.unit; }
    // Sets each accessory of the list on the section (or its damper).
    static void Set(CBaseSect &s, std::initializer_list<std::pair<int, int>> values)
    {
        // Values are applied in list order on top of what the section already holds; accessories
        // that are not listed keep their earlier value.
        for (const auto &[accessory, value] : values)
            s.SetAccessoryValue(accessory, value);
    }

    // Declared before the sections, so it is destroyed after them; they were handed a pointer to
    // its unit.
    DemoSections demo;
    CRecupStaticoSect plate;
    CRecupRotativoSect rotary;
    std::array<double, 30> saved{};
};

// N is taken from the table itself, and both vectors must hold at least N texts since they are
// indexed without a bounds check. EXPECT rather than ASSERT lets one run report every code that
// moved, each with its number.
template <std::size_t N>
void ExpectPinned(const Pin (&pins)[N], const std::vector<QString> &first, const std::vector<QString> &second)
{
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(first[i], QString::fromUtf8(pins[i].first)) << pins[i].code;
        EXPECT_EQ(second[i], QString::fromUtf8(pins[i].second)) << pins[i].code;
    }
}

} // namespace

TEST_F(RecoveryReportVariables, EveryCodeOfThePlateRecovery)
{
    // The comparison is exact, so a single blank and an empty text are different results: code 10
    // must give " " while code 89 must give "".
    static const Pin pins[] = {
    {1, "Plate heat recovery", "Plate heat recovery"},
    {2, "5000", "5000"},
    {3, "Class 2", "Stainless steel"},
    {4, "660*1320", "660*1320"},
    {5, "NA01-07-P02-0660", "NA01-07-P02-0660"},
    {6, "-5.0/80.0(14.0/32.3)", "-5.0/80.0(14.0/32.3)"},
    {7, "22.0/50.0(4.4/88.1)", "22.0/50.0(4.4/88.1)"},
    {8, "4000", "4000"},
    {9, "0", "0"},
    {10, " ", " "},
    {20, " ", " "},
    {31, " ", " "},
    {33, " ", " "},
    {36, " ", " "},
    {37, " ", " "},
    {40, " ", " "},
    {42, " ", " "},
    {11, "4.42", "4.42"},
    {12, "153", "153"},
    {13, "70 / 70", "70 / 70"},
    {14, "Condensate drain pan in AISI 304 stainless steel", " "},
    {15, "Bypass on exhaust air Damper with one actuator bypass drop 160 Pa", "Bypass exchanger + outdoor air Damper with one actuator bypass drop 160 Pa"},
    {16, "Recirculation damper Damper with one actuator 500x800", "Recirculation damper prepared 500x800"},
    {17, "N°2 NA01-07-P02-0660", "N°2 NA01-07-P02-0660"},
    {18, "Rotation sensor", "Rotation sensor"},
    {19, "Internal lamp", "Internal lamp with switch"},
    {21, "Removable frame", "Removable frame"},
    {22, "ISO Coarse 60% (G3)", "ISO ePM10 50% (M5)"},
    {25, "Err#3", "Err#3"},
    {30, "Outdoor-air damper Class 3 Damper with one actuator 400x800", "Outdoor-air opening 400x800"},
    {32, "Flexible connection", "Flexible connection"},
    {39, "Exhaust opening 600x800", "Exhaust damper Class 2 Damper with one actuator 600x800"},
    {41, "Flexible connection", "Flexible connection"},
    {43, "Section in two pieces", "Section in two pieces"},
    {44, "", "Height above the limit"},
    {50, "41.24", "41.24"},
    {55, "0", "0"},
    {56, "71.26", "-"},
    {57, "-8", "-"},
    {58, " ", "66.7 / 67.8"},
    {60, "32.0/40.0(24.1/50.2)", "32.0/40.0(24.1/50.2)"},
    {70, "26.0/50.0(29.3/40.4)", "26.0/50.0(29.3/40.4)"},
    {80, "1.02", "1"},
    {81, "0.46", "0.46"},
    {89, "", ""},
    {151, "", ""},
    {152, "Err#3", "Err#3"},
    {161, "Err#3", "Recirculation damper prepared (V3)"},
    {162, "Err#3", " "},
    {163, "Galvanised steel frame aluminium blades", " "},
    {172, "1 actuators of 4 Nm", "1 actuators of 4 Nm"},
    {173, "1 actuators of 4 Nm", "1 actuators of 4 Nm"},
    {174, "0 actuators of 0 Nm", "0 actuators of 0 Nm"},
    {256, "1 actuators of 4 Nm", "1 actuators of 4 Nm"},
    {430, " ", " "},
    {200, "2", "2"},
    {330, "153 - 145", "153 - 145"},
    {331, "Weather louvre", "Weather louvre"},
    {332, "Err#3", ""},
    {333, "Err#3", "Err#3"},
    {334, "Err#3", "Err#3"},
    {335, "Err#3", "Err#3"},
    {336, "Err#3", "Err#3"},
    {337, "Galvanised steel frame aluminium blades", " "},
    {411, " ", " "},
    {412, "", "Err#3"},
    {413, "Err#3", "Err#3"},
    {414, "Err#3", "Err#3"},
    {415, "Err#3", "Err#3"},
    {416, "Err#3", "Err#3"},
    {417, " ", "Aluminium frame aluminium blades"},
    {500, "12.35", "12.35"},
    {1115, "High temperature", "High temperature"},
    {1300, "66 / 64", "66 / 64"},
    {3301, "140 - 130", "140 - 130"},
    {6025, "Outdoor-side damper drops 35 + 13 Pa", " "},
    {6026, " ", "Exhaust-side damper drop 35 Pa"},
    {6027, "Outdoor-side drop at standard density 160 Pa", "Outdoor-side drop at standard density 160 Pa, summer 150 Pa"},
    {6028, "Exhaust-side drop at standard density 171 Pa", "Exhaust-side drop at standard density 171 Pa, summer 156 Pa"},
    {6029, "Outdoor-side bypass drop 120 Pa ", "Outdoor-side bypass drop 120 Pa summer 0 Pa"},
    {6030, "Exhaust-side bypass drop 0 Pa ", "Exhaust-side bypass drop 0 Pa summer 156 Pa"},
    {911157, "", ""},
    };
    // These are references into the section, winter in c and summer in w, so the assignments below
    // fill the plate's own results. No selection is run; the figures are chosen for the texts they
    // produce.
    SRecuResult &c = plate.m_risultato, &w = plate.m_risultatoEstivo;
    c.SetCode(QStringLiteral("NA01-07-P02-0660"));
    c.lunghezza = 660, c.altezza = 1320, c.numPezzi = 2;
    // Outlet figures land in the brackets after the inlet ones: 13.96 and 32.34 become
    // "(14.0/32.3)" in code 6. Code 11 shows the exhaust outlet with two decimals, 4.42.
    c.tEsterna = 13.96, c.urEsterna = 32.34, c.tEspulsa = 4.42, c.urEspulsa = 88.1;
    c.dpEspulsa = 153, c.dpEsterna = 145;
    // 70.4 and 69.6 lie on either side of 70 and must both print as 70 in code 13, which cutting
    // off the decimals would not give.
    c.rendimento = 70.4, c.rappTemp = 69.6, c.potenza = 41.237, c.rendimentoErp = 71.26, c.valoreAggiuntivo = -8.4;
    c.oacf = 1.023, c.eatr = 0.456, c.diagonale = 1866;
    c.dpErpEsterna = 160.4, c.dpErpEspulsa = 170.6, c.dpErpEsternaEst = 120.2;
    w.tEsterna = 24.1, w.urEsterna = 50.2, w.tEspulsa = 29.3, w.urEspulsa = 40.4;
    w.dpEspulsa = 140, w.dpEsterna = 130, w.rendimento = 65.5, w.rappTemp = 64.4, w.potenza = 12.345;
    // The halves pin the rounding rule: 150.5 prints as 150 in code 6027 and 155.5 as 156 in code
    // 6028, so an exact half goes to the even number.
    w.rendimentoErp = 66.66, w.rendimentoErp2 = 67.77, w.dpErpEsterna = 150.5, w.dpErpEspulsa = 155.5;
    plate.m_dTempEsterna = -5, plate.m_dUrelEsterna = 80, plate.m_dTempEspulsa = 22, plate.m_dUrelEspulsa = 50;
    plate.m_dTempEste = 32, plate.m_dUmEste = 40, plate.m_dTempEstr = 26, plate.m_dUmEstr = 50;
    Set(plate, {{87, 232}, {89, 237}, {152, 392}, {153, 396}, {154, 399}, {156, 404}, {88, 235}, {255, 786}});
    Set(plate.Damper(0), {{227, 682}, {91, 242}, {92, 244}, {262, 826}});
    Set(plate.Damper(1), {{121, 315}, {263, 828}});
    Set(plate.Damper(2), {{227, 743}, {92, 244}});
    std::vector<QString> first, second;
    // Texts are read from the section's present state, so the whole first list has to be collected
    // before anything below changes it.
    for (const Pin &p : pins)
        first.push_back(ReportCode(plate, p.code));

    // From here the same plate is turned into the second arrangement. Its texts gain summer
    // figures, for example code 58 goes from a blank to "66.7 / 67.8".
    plate.m_nStampaVerifica = 1;
    plate.m_nMarca = PLATE_KLINGENBURG;
    unit().Verticale = 1;
    unit().CLASSESERRANDE = 4;
    unit().TIPObac = 0;
    Set(plate, {{87, 1061}, {89, 893}, {152, 965}, {154, 930}});
    // Dampers 0 and 2 exchange their values of accessory 227, so code 30 turns from a damper into
    // an opening and code 39 does the reverse.
    Set(plate.Damper(0), {{227, 743}});
    Set(plate.Damper(1), {{121, 679}});
    Set(plate.Damper(2), {{227, 682}});
    // A zero here is not printed as 0: code 80 must read "1" where it read "1.02" before.
    c.oacf = 0;
    for (const Pin &p : pins)
        second.push_back(ReportCode(plate, p.code));
    ExpectPinned(pins, first, second);
}

TEST_F(RecoveryReportVariables, EveryCodeOfTheRotaryRecovery)
{
    // Codes do not always mean the same as for the plate: code 11 is the supply outlet temperature
    // here, 13.96, and the exhaust outlet there, 4.42. Codes 16 and 35 must give the same
    // recirculation text.
    static const Pin pins[] = {
    {1, "Rotary heat recovery", "Rotary heat recovery"},
    {2, "5000", "5000"},
    {3, "Class 2", "Epoxy coated"},
    {4, "1500*1180", "1500*1180"},
    {5, "N°1 RI AL 1200", "N°2 RI AL 1200"},
    {6, "-5.0/80.0(14.0/32.3)", "-5.0/80.0(14.0/32.3)"},
    {7, "22.0/50.0(4.4/88.1)", "22.0/50.0(4.4/88.1)"},
    {8, "4000", "4000"},
    {9, "0", "0"},
    {10, " ", " "},
    {12, " ", " "},
    {20, " ", " "},
    {31, " ", " "},
    {33, " ", " "},
    {36, " ", " "},
    {37, " ", " "},
    {40, " ", " "},
    {42, " ", " "},
    {43, " ", " "},
    {256, " ", " "},
    {172, "1 actuators of 4 Nm", "1 actuators of 4 Nm"},
    {173, "1 actuators of 4 Nm", "1 actuators of 4 Nm"},
    {174, "0 actuators of 0 Nm", "0 actuators of 0 Nm"},
    {430, " ", " "},
    {11, "13.96", "13.96"},
    {13, "70 / 70", "70 / 70"},
    {14, "Condensate drain pan in AISI 304 stainless steel", " "},
    {15, "Without variable frequency drive", "With variable frequency drive"},
    {16, "Recirculation damper Damper with one actuator 500x800", "Recirculation damper prepared 500x800"},
    {35, "Recirculation damper Damper with one actuator 500x800", "Recirculation damper prepared 500x800"},
    {18, "Rotation sensor", "Rotation sensor"},
    {19, "Internal lamp", "Internal lamp with switch"},
    {21, "Removable frame", "Removable frame"},
    {22, "ISO Coarse 80% (G4)", "ISO ePM2.5 60% (M6)"},
    {23, "Purge sector", "Purge sector"},
    {25, "Err#3", "Err#3"},
    {30, "Outdoor-air damper Class 3 Damper with one actuator 400x800", "Outdoor-air opening 400x800"},
    {32, "Flexible connection", "Flexible connection"},
    {39, "Exhaust opening 600x800", "Exhaust damper Class 2 Damper with one actuator 600x800"},
    {41, "Flexible connection", "Flexible connection"},
    {50, "41.24", "41.24"},
    {51, "3 x 400V  kW 0.37", "3 x 230V  kW 0.37"},
    {55, "0", "0"},
    {56, "71.26", "71.26"},
    {57, "H2", "H2"},
    {58, " ", "66.7 / 67.8"},
    {60, "32.0/40.0(24.1/50.2)", "32.0/40.0(24.1/50.2)"},
    {70, "26.0/50.0(29.3/40.4)", "26.0/50.0(29.3/40.4)"},
    {80, "1.02", "1.02"},
    {81, "0.46", "0.46"},
    {161, "Err#3", " "},
    {162, "Err#3", " "},
    {163, "Galvanised steel frame aluminium blades", " "},
    {196, "Err#3", "Err#3"},
    {330, "153 - 145", "153 - 145"},
    {331, "Weather louvre", "Weather louvre"},
    {332, "Err#3", ""},
    {333, "Err#3", "Err#3"},
    {334, "Err#3", "Err#3"},
    {335, "Err#3", "Err#3"},
    {336, "Err#3", "Err#3"},
    {337, "Galvanised steel frame aluminium blades", " "},
    {411, " ", " "},
    {412, "", "Err#3"},
    {413, "Err#3", "Err#3"},
    {414, "Err#3", "Err#3"},
    {415, "Err#3", "Err#3"},
    {416, "Err#3", "Err#3"},
    {417, " ", "Aluminium frame aluminium blades"},
    {431, "Section in two pieces", "Section in two pieces"},
    {432, " ", "Wheel too large for the unit"},
    {500, "12.35", "12.35"},
    {1300, "66 / 64", "66 / 64"},
    {3301, "140 - 130", "140 - 130"},
    {6025, "Outdoor-side damper drops 13 Pa", "Outdoor-side damper drops 35 Pa"},
    {6026, "Exhaust-side damper drop 35 Pa", ""},
    {6027, "Outdoor-side drop at standard density 160 Pa", ""},
    {6028, "Exhaust-side drop at standard density 171 Pa", "Exhaust-side drop at standard density 171 Pa, summer 156 Pa"},
    {131015, "Heat recovery", "Heat recovery"},
    {911157, "", ""},
    };
    sRecup &c = rotary.m_chosen, &w = rotary.m_summer;
    c.valid = 1;
    // The blanks around the name are deliberate input: code 5 must print it trimmed behind the
    // wheel count, "N°1 RI AL 1200".
    c.designation = QStringLiteral(" RI AL 1200 ");
    // The power in this text differs from extra34 below, so code 51 shows its source: it prints
    // 0.37, not 0.25.
    c.motorText = QStringLiteral("KL-63, 0.25 kW");
    c.secondSize = 1500, c.wheelSize = 1200;
    // Code 4 cuts this figure instead of rounding it, giving "1500*1180", and takes it in place of
    // the wheelSize of 1200.
    rotary.m_dExtra3 = 1180.6;
    rotary.m_nWheelCount = 1;
    c.supplyOutletTemp = 13.96, c.supplyOutletRh = 32.34, c.exhaustOutletTemp = 4.42, c.exhaustOutletRh = 88.1;
    c.efficiency = 70.4, c.temperatureRatio = 69.6, c.recoveryPower = 41.237;
    c.exhaustPressureDrop = 153.4, c.supplyPressureDrop = 144.6;
    c.erpEfficiency2 = 71.26, c.recoveryClass = 2, c.extra31 = 1.023, c.extra32 = 0.456, c.extra34 = 0.37;
    c.extra23 = 160.4, c.extra24 = 170.6;
    w.supplyOutletTemp = 24.1, w.supplyOutletRh = 50.2, w.exhaustOutletTemp = 29.3, w.exhaustOutletRh = 40.4;
    w.efficiency = 65.5, w.temperatureRatio = 64.4, w.recoveryPower = 12.345;
    w.exhaustPressureDrop = 140, w.supplyPressureDrop = 130, w.erpEfficiency2 = 66.66, w.extra18 = 67.77;
    w.extra23 = 150.5, w.extra24 = 155.5;
    rotary.m_dTempEsterna = -5, rotary.m_dUrEsterna = 80, rotary.m_dTempEspulsa = 22, rotary.m_dUrEspulsa = 50;
    rotary.m_dTempEste = 32, rotary.m_dUmEste = 40, rotary.m_dTempEstr = 26, rotary.m_dUmEstr = 50;
    Set(rotary, {{198, 572}, {197, 570}, {184, 576}, {185, 579}, {186, 581}, {187, 584}, {333, 1063}});
    Set(rotary.Damper(0), {{227, 682}, {91, 242}, {92, 244}, {262, 826}});
    Set(rotary.Damper(1), {{121, 315}, {263, 828}});
    Set(rotary.Damper(2), {{227, 743}, {92, 244}});
    std::vector<QString> first, second;
    for (const Pin &p : pins)
        first.push_back(ReportCode(rotary, p.code));

    rotary.m_nStampaVerifica = 1;
    rotary.m_nMarca = RECOVERY_TERVALO;
    rotary.m_nWheelCount = 2;
    // The oversized wheel brings up the warning in code 432; the designation is left alone, so
    // code 5 still says 1200.
    c.wheelSize = 4000;
    unit().CLASSESERRANDE = 4;
    unit().TIPObac = 0;
    Set(rotary, {{198, 573}, {197, 571}, {184, 968}, {186, 931}});
    Set(rotary.Damper(0), {{227, 743}});
    Set(rotary.Damper(1), {{121, 679}});
    Set(rotary.Damper(2), {{227, 682}});
    // A negative drop empties code 6027 altogether, including the summer part, although the summer
    // figure 150.5 is still set. Code 6028 keeps both of its values.
    c.extra23 = -1;
    for (const Pin &p : pins)
        second.push_back(ReportCode(rotary, p.code));
    ExpectPinned(pins, first, second);
}

// The filter bank's cells with their prices, the bank's size and its face
// velocity, in each kind's own words (a cell size of no cells is left out),
// and the recirculation damper after a blank row.
TEST_F(RecoveryReportVariables, TheBreakdownListsTheFilterBankAndTheRecirculationDamper)
{
    plate.SetAccessoryValue(152, 392);
    plate.SetAccessoryValue(89, 236);
    rotary.SetAccessoryValue(184, 575);
    struct Case {
        CRecuperatoreSect *section;
        const char *lines;
    };
    // Grid rows are joined with a bar, so two bars in a row stand for a blank row, and the
    // expected text pins the spacing as well as the words.
    for (const Case &c :
         {Case{&plate, "N\u00b0 4 filter 592 x 592 x 48 (R2C2)|N\u00b0 2 filter 287 x 592 x 48 (R2C2)|Dim. Bank filters 1200 x "
                       "1185 mm|Air speed 0.70 m/s||PAE Damper 400x800||Exhaust Damper 600x800||Recirculation Damper "
                       "500x800|||Number of pieces|Internal metal parts mq 0.00"},
          Case{&rotary, "N\u00b0 4 Filters 592 x 592 x 48 (R2C2)|N\u00b0 2 Filters 287 x 592 x 48 (R2C2)|Dim. Bank filters "
                        "1200 x 1185 mm|Vel. 0.70 m/s|PAE Damper 400x800  Flow : 5000 m3/h||Exhaust Damper 600x800  Flow : "
                        "4000 m3/h||Recirculation Damper 500x800|||Number of pieces|Standard Model|Without variable "
                        "frequency drive|Motor installed"}}) {
        SCOPED_TRACE(c.section->m_nType);
        auto &bank = static_cast<CFiltri &>(*c.section->m_pFilterBank);
        bank.SetOffer(&unit());
        // The middle cell size keeps no count, so it must give no row. Its place between two
        // filled sizes also tests that prices stay matched to their own size.
        bank.m_aCelle = {CellaFiltro{}, CellaFiltro{}, CellaFiltro{}};
        bank.m_aCelle[0].nCelle = 4, bank.m_aCelle[0].strDimensioni = QStringLiteral("592 x 592 x 48");
        bank.m_aCelle[2].nCelle = 2, bank.m_aCelle[2].strDimensioni = QStringLiteral("287 x 592 x 48");
        for (CellaFiltro &cell : bank.m_aCelle)
            cell.nRighe = 2, cell.nColonne = 2;
        // Metres go in and whole millimetres come out: 1.2 and 1.1851 read "1200 x 1185 mm".
        bank.m_dBankWidth = 1.2, bank.m_dBankHeight = 1.1851;
        // The bank's own items first, then one a cell size.
        bank.m_arrPriceItems.clear();
        // With two items of the bank first, the cell sizes own 300, 400 and 500. The skipped
        // middle size takes its 400 with it, so the second printed row must show 500.
        for (const double price : {10.0, 20.0, 300.0, 400.0, 500.0})
            bank.m_arrPriceItems.push_back(priceInfo(DoubleToCurrency(price)));
        c.section->Damper(1).SetAccessoryValue(121, 315);
        zolva::platform::CCoreGrid grid;
        grid.SetColCount(30);
        c.section->FillPriceBreakdown(&grid);
        QStringList texts;
        // Rows count from 1; column 3 holds the text and column 18 the price, both within the 30
        // columns set above.
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            texts << grid.GetValueRowCol(r, 3);
        EXPECT_EQ(texts.join(QLatin1Char('|')), QString::fromUtf8(c.lines));
        // The cell rows carry their prices; the bank's size row none.
        EXPECT_EQ(grid.GetValueRowCol(1, 18), zolva::pricing::EuroAmount(DoubleToCurrency(300.0)));
        EXPECT_EQ(grid.GetValueRowCol(2, 18), zolva::pricing::EuroAmount(DoubleToCurrency(500.0)));
        EXPECT_EQ(grid.GetValueRowCol(3, 18), QString());
    }
}

// A recovery's own filter bank is one filter: the recovery's sheet names its
// class as the bank's sheet does, for every filter option of either kind.
TEST_F(RecoveryReportVariables, TheRecoverysFilterLineNamesItsBanksClass)
{
    struct Case {
        CRecuperatoreSect *section;
        int accessory;
        int value;
    };
    const Case cases[] = {{&plate, 152, 392}, {&plate, 152, 393}, {&plate, 152, 394}, {&plate, 152, 965},
                          {&plate, 152, 966}, {&rotary, 184, 575}, {&rotary, 184, 576}, {&rotary, 184, 577},
                          {&rotary, 184, 967}, {&rotary, 184, 968}};
    rotary.m_chosen.valid = 1, rotary.m_chosen.price = 1000; // a chosen wheel
    rotary.m_chosen.designation = QStringLiteral("RI AL 1300");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        c.section->SetAccessoryValue(c.accessory, c.value);
        // Each kind brings its bank up to date by a different route, and this must happen after
        // the accessory is set and before either sheet is read, or the bank would still hold the
        // previous case's class.
        if (c.section == &plate)
            plate.SetupFilterFromAccessories();
        else
            rotary.IsAvailable(false); // sets its bank's class, as each pricing does
        CBaseSect &bank = *c.section->m_pFilterBank;
        const QString banks = ReportCode(bank, 8);
        // Without this check two blank texts would count as agreement in the comparison below.
        EXPECT_FALSE(banks.trimmed().isEmpty());
        EXPECT_EQ(ReportCode(*c.section, 22), banks);
    }
}
