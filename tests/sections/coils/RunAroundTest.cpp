// The run-around coil pair: the rating library's ordinals 6, 7 and 11 on
// the coil model (energy balance, efficiencies, codes), the section's own
// figures and rules, and the pair rating of the form without widgets on a
// unit with both coils and on a coil whose partner is in another unit.

#include "sections/common/SupplierLibraries.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/PairRating.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

namespace zs = zolva::suppliers;
using namespace zolva::coils;

namespace {

// Holds the result slots of one rating call. Each slot starts as an error variant, so one the
// library never wrote can be told from a real 0. String slots belong to the library's allocator
// and go back through CalcFreeString in the destructor; a copied Block would hand the same pointer
// back twice, so pass it by reference.
struct Block {
    std::array<CalcVariant, CALC_RESULT_SLOTS> v{};
    Block()
    {
        for (CalcVariant &e : v) {
            e.vt = CALC_VT_ERROR;
            e.scode = CALC_DISP_E_PARAMNOTFOUND;
        }
    }
    ~Block()
    {
        for (CalcVariant &e : v)
            if (e.vt == CALC_VT_BSTR)
                zs::calcdll().CalcFreeString(e.text);
    }
    // Reads the number without looking at the slot's tag, so an unwritten or text slot gives
    // whatever its value field holds. Ask Missing() first where absence matters.
    double operator[](int k) const { return v[size_t(k)].value; }
    bool Missing(int k) const { return v[size_t(k)].vt == CALC_VT_ERROR; }
};

// A winter pair: 10000 m3/h of outdoor air at -5 degC / 80 % through coil A
// and 10000 m3/h of room air at 20 degC / 50 % through coil B, both P40
// 1650 x 1200 mm, 8 rows, fins 2.5 mm, 20 % ethylene glycol, 50 kPa.
std::array<double, CALC_PAIR_SLOTS> WinterPair()
{
    // Value-initialised to zeros, and the library sees those zeros as inputs: a slot not set below
    // counts as 0, not as unknown.
    std::array<double, CALC_PAIR_SLOTS> in{};
    in[3] = in[5] = 1.0;
    in[4] = 20.0;
    in[7] = 1.0;
    in[8] = 50.0;
    // Writes one coil from two base slots. With flow = 9 the air flow goes to 9, temperature to
    // 10, humidity to 11, length to 12, height to 13, rows to 14 and fin pitch to 16. Offset 6
    // (slots 15 and 25) is skipped and stays 0: no circuit count is given.
    const auto coil = [&](int flow, int geometry, double t, double rh) {
        in[size_t(flow)] = 10000.0;
        in[size_t(flow + 1)] = t;
        in[size_t(flow + 2)] = rh;
        in[size_t(flow + 3)] = 1650.0;
        in[size_t(flow + 4)] = 1200.0;
        in[size_t(flow + 5)] = 8.0;
        in[size_t(flow + 7)] = 2.5;
        in[size_t(geometry)] = 94.0;
        in[size_t(geometry + 1)] = 1.0;
        in[size_t(geometry + 2)] = 0.11;
        in[size_t(geometry + 4)] = 0.4;
        in[size_t(geometry + 6)] = 11.0;
    };
    coil(9, 29, -5.0, 80.0);
    // The second coil's air block sits ten slots after the first, and so does its geometry block,
    // which is why the tests below change inputs in couples such as 14 and 24 or 17 and 27.
    coil(19, 39, 20.0, 50.0);
    in[51] = 1.7;
    // The check answers -1 unless this slot is 3; CheckCodes tries it with 2 and with 0.
    in[77] = 3.0;
    return in;
}

// Wraps the three calls in the order they need. Check takes the inputs and the library remembers
// them; Rate has no input argument and rates the pair checked last, leaving an id in `state`;
// Summer reads that id. A new Check makes an earlier id stale.
class PairLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(zs::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR))); }
    int Check(const std::array<double, CALC_PAIR_SLOTS> &in) { return zs::calcdll().CheckCoilPair(in.data()); }
    int Rate(Block &out) { return zs::calcdll().RateCoilPair(&state, out.v.data()); }
    int Summer(Block &out) { return zs::calcdll().RateCoilPairSummer(&state, out.v.data()); }
    double state = 0.0;
};

} // namespace

TEST_F(PairLibraryTest, WinterPairClosesItsBalance)
{
    // Given rows and loop flow, and both chosen by the library.
    for (bool chosen : {false, true}) {
        auto in = WinterPair();
        if (chosen) {
            // Rows of 4 together with a minimum efficiency in slot 61 let the library raise the
            // rows, so the result is tested as a range of 4 to 16. Slots 17 and 27, the loop flow,
            // stay 0 in this round and the library finds the flow.
            in[14] = in[24] = 4.0;
            in[61] = 60.0;
        } else {
            // With the flow given and no minimum efficiency, the 8 rows of WinterPair() must come
            // back unchanged.
            in[17] = in[27] = 2800.0;
        }
        // This has to return 0 before Rate is worth reading: after a refused check Rate still
        // answers nonzero but writes nothing.
        ASSERT_EQ(Check(in), 0) << chosen;
        Block r;
        ASSERT_NE(Rate(r), 0);
        SCOPED_TRACE(chosen ? "rows and flow chosen" : "rows and flow given");
        // Both coils move the same heat.
        EXPECT_NEAR(r[1], r[20], 0.01 * r[1]);
        EXPECT_GT(r[1], 30.0); // kW
        // The efficiencies agree with the outlet air.
        EXPECT_NEAR(r[0], (r[9] - -5.0) / 25.0, 0.005);
        EXPECT_NEAR(r[19], (20.0 - r[28]) / 25.0, 0.005);
        EXPECT_GT(r[0], 0.3);
        EXPECT_LT(r[0], 1.0);
        // The loop lies between the air inlets; coil A's liquid enters where B's leaves.
        for (int k : {7, 8, 26, 27}) {
            EXPECT_GT(r[k], -5.0) << k;
            EXPECT_LT(r[k], 20.0) << k;
        }
        EXPECT_NEAR(r[7], r[27], 0.01);
        // Slots 7 and 8 are coil A's liquid inlet and outlet, 26 and 27 those of coil B. Both
        // joints are tested, since a swapped inlet and outlet on one coil would still lie between
        // the air temperatures.
        EXPECT_NEAR(r[26], r[8], 0.01);
        // The liquid's heat is the air's.
        const double cpRho = r[1] / (r[6] / 3.6e6) / (r[7] - r[8]); // kJ/(m3 K)
        // Slot 1 is in kW and slot 6 in l/h, so dividing by 3.6e6 gives m3/s. For example 30 kW at
        // 2800 l/h over 10 K is 30 / 0.000778 / 10, about 3857 kJ/(m3 K). The band of 3500 to 4300
        // catches a wrong unit or a wrong temperature pair, not a small property error.
        EXPECT_NEAR(cpRho, 3900.0, 400.0);
        // Ecodesign efficiency (fraction), the drops at 1.2 kg/m3, prices and weights.
        EXPECT_GT(r[69], 0.3);
        EXPECT_LT(r[69], 1.0);
        EXPECT_GT(r[70], 0.0);
        EXPECT_GT(r[71], 0.0);
        EXPECT_GT(r[12], 0.0);
        EXPECT_GT(r[46], 0.0);
        EXPECT_GT(r[56], 0.0);
        if (chosen) {
            // The result is a fraction while the limit in slot 61 is a percentage, hence the
            // factor 100.
            EXPECT_GE(r[69] * 100.0, 60.0);
            EXPECT_GE(r[2], 4.0);
            EXPECT_LE(r[2], 16.0);
            // The liquid pressure drop of both coils must respect the 50 kPa entered in slot 8;
            // slot 5 is coil A's drop, slot 24 coil B's.
            EXPECT_LE(r[5], 50.0);
            EXPECT_LE(r[24], 50.0);
        } else {
            EXPECT_EQ(r[2], 8.0);
            EXPECT_NEAR(r[6], 2800.0, 40.0);
        }
    }
}

TEST_F(PairLibraryTest, SummerCaseCoolsTheSupplyAir)
{
    auto in = WinterPair();
    // Slot 60 asks for the summer case; 71 and 72 are its outdoor temperature and humidity, 73 and
    // 74 those of the room air. The winter inputs stay in place, because the winter rating runs
    // first and leaves the id that Summer() needs.
    in[60] = 1.0;
    in[71] = 32.0;
    in[72] = 50.0;
    in[73] = 26.0;
    in[74] = 50.0;
    ASSERT_EQ(Check(in), 0);
    Block r, s;
    ASSERT_NE(Rate(r), 0);
    ASSERT_NE(Summer(s), 0);
    // The roles turn round in summer: outdoor air enters coil A at 32 and is cooled, room air
    // enters coil B at 26 and is warmed. The inlet gap is now 6 K, so an outlet of 29 means (32 -
    // 29) / 6 = 0.5 and slot 0 holds -0.5.
    EXPECT_LT(s[9], 32.0);
    EXPECT_GT(s[28], 26.0);
    EXPECT_NEAR(s[1], s[20], 0.01 * s[1]);
    // Entry 0 holds minus the summer efficiency.
    EXPECT_NEAR(-s[0], (32.0 - s[9]) / 6.0, 0.005);
    EXPECT_GT(-s[0], 0.0);
    // Another pair checked since: the summer call refuses the old id.
    double old = state;
    // Checking even the same inputs again starts a new pair, so the saved id no longer matches and
    // the summer call returns 0.
    ASSERT_EQ(Check(in), 0);
    Block again;
    EXPECT_EQ(zs::calcdll().RateCoilPairSummer(&old, again.v.data()), 0);
}

TEST_F(PairLibraryTest, CheckCodes)
{
    // A case alters a fresh copy of the valid winter pair, so its code comes from that change
    // alone. A code of -1 means malformed input; a positive code means a well-formed pair that the
    // library refuses.
    struct Case {
        const char *what;
        void (*change)(std::array<double, CALC_PAIR_SLOTS> &);
        int code;
    };
    const Case cases[] = {
        {"slot 77 not 3", [](auto &in) { in[77] = 2.0; }, -1},
        {"no width", [](auto &in) { in[12] = 0.0; }, -1},
        {"no air flow on coil B", [](auto &in) { in[19] = 0.0; }, -1},
        {"3 rows", [](auto &in) { in[14] = 3.0; }, 150},
        {"17 rows", [](auto &in) { in[24] = 17.0; }, 150},
        {"loop flow far below the balance", [](auto &in) { in[17] = in[27] = 900.0; }, 41100},
        {"minimum efficiency out of reach", [](auto &in) { in[14] = 0.0; in[61] = 99.0; }, 41110},
        {"a loop of water under freezing air", [](auto &in) { in[4] = 0.0; in[7] = 0.0; }, 2008},
        {"a circuit per tube at a low flow", [](auto &in) { in[15] = in[25] = 30.0; in[17] = in[27] = 2800.0; }, 41120},
    };
    for (const Case &c : cases) {
        auto in = WinterPair();
        c.change(in);
        EXPECT_EQ(Check(in), c.code) << c.what;
    }
    // A refused check: ordinal 7 answers and leaves the block as it was.
    auto in = WinterPair();
    in[14] = 3.0;
    ASSERT_EQ(Check(in), 150);
    Block r;
    // A marker is planted in one slot before the call. Finding it again, with slot 0 still
    // missing, proves that Rate touched nothing; its nonzero answer by itself does not say that
    // there are results.
    r.v[27].vt = CALC_VT_R8;
    r.v[27].value = 9999999.0;
    EXPECT_NE(Rate(r), 0);
    EXPECT_EQ(r[27], 9999999.0);
    EXPECT_TRUE(r.Missing(0));
    // A malformed check: ordinal 7 fails.
    in[77] = 0.0;
    // The two kinds of failure differ downstream: after a refusal such as 150 Rate answers
    // nonzero, after -1 it answers 0.
    ASSERT_EQ(Check(in), -1);
    Block none;
    EXPECT_EQ(Rate(none), 0);
}

// ---- the section's own figures ----------------------------------------------

TEST(RunAroundSection, NewSectionDefaultsAndNeverCalculated)
{
    CBatteriaRecuperoSect s;
    // Kind 0 is the supply-side coil and 1 the return-side coil. The default 2 is neither, and a
    // coil left there counts as not calculated whatever its other flags say.
    EXPECT_EQ(s.TipoRecupero, 2);
    EXPECT_EQ(s.Ranghi, 8);
    EXPECT_EQ(s.EFFMIN, 67.0);
    EXPECT_EQ(s.CIRCUITIDPMAX, 50.0);
    // -1 stands for no linked coil in another unit.
    EXPECT_EQ(s.OFFSECONDBATT, -1);
    EXPECT_EQ(s.PORTATA, 0.0);
    EXPECT_EQ(s.m_strTemplate, QStringLiteral("BRecupero.ogl"));
    // The flags and a price are set first so that the kind is the one condition still failing.
    // Once the kind is 0 the answer turns true, and 17 rows, one above the library's limit of 16,
    // turn it false again.
    s.m_bCalculated = 1;
    s.m_bPairCalculated = true;
    s.m_dSelectedPrice = 100.0;
    EXPECT_FALSE(s.IsCalculated()); // kind 2
    s.TipoRecupero = 0;
    EXPECT_TRUE(s.IsCalculated());
    s.Ranghi = 17;
    EXPECT_FALSE(s.IsCalculated());
}

TEST(RunAroundSection, SuffixAndReportVariables)
{
    CBatteriaRecuperoSect c;
    // One row and several rows use different text ids, so both forms are tried.
    for (const auto &[rows, text] : {std::pair{1, 102160}, std::pair{8, 98140}}) {
        c.Ranghi = std::int16_t(rows);
        QStringList lines;
        c.GetCodeSuffix(lines);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0], AppPrintLanguage().GetText(102170) + QStringLiteral(" %1 ").arg(rows) + AppPrintLanguage().GetText(text));
    }
    const auto code = [&](int n) {
        QString out;
        return c.GetReportVariable(0, QStringLiteral("/v%1").arg(n), out);
    };
    c.TipoRecupero = 0;
    // One efficiency is printed in two precisions: 0.5449 gives 54 for variable 104 and 54.5
    // inside variable 204. Pressure drops are rounded to whole numbers, so 101.4 and 88.6 print as
    // 101/89.
    c.EFFRECUPERO = 0.5449;
    c.m_dSummerEfficiency = 0.3126;
    c.m_dCalcAirflow = 10000.0;
    c.DpAir = 101.4;
    c.m_dDpAirAlt = 88.6;
    c.m_dStdDensityDpAir = 96.6;
    EXPECT_EQ(code(104), QStringLiteral("54"));
    // Without the summer check no summer figure, not a 0.
    for (int n : {109, 110, 117, 200, 201, 205})
        EXPECT_TRUE(code(n).isEmpty()) << n;
    EXPECT_EQ(code(204), AppPrintLanguage().GetText(99510) + QStringLiteral(" 54.5"));
    c.VERIFICAESTIVA = 1;
    // With the summer check on, a figure that is still 0 prints as 0. The check flag, not the
    // value, decides between an empty text and a number.
    EXPECT_EQ(code(201), QStringLiteral("0"));
    EXPECT_EQ(code(205), AppPrintLanguage().GetText(99500) + QStringLiteral(" 31.3/0"));
    EXPECT_EQ(code(200), QStringLiteral("31.3"));
    EXPECT_EQ(code(330), QStringLiteral("101/89"));
    EXPECT_FALSE(code(108).contains(QStringLiteral("(V1)")));
    // Summer entries: the kind 0 coil reads coil A's.
    c.m_aSummerResults[9] = 27.04;
    // The two outlets get different values so that a mixed-up side shows: entries 9 and 10 must
    // print as 27.0-62 for kind 0, entries 28 and 29 as 30.9-41 for kind 1.
    c.m_aSummerResults[10] = 61.6;
    c.m_aSummerResults[28] = 30.9;
    c.m_aSummerResults[29] = 41.2;
    EXPECT_EQ(code(110), QStringLiteral("27.0-62"));
    c.TipoRecupero = 1;
    EXPECT_EQ(code(110), QStringLiteral("30.9-41"));
}

TEST(RunAroundSection, ErpRecoveryValueByLibraryVersion)
{
    CBatteriaRecuperoSect s;
    s.TipoRecupero = 0;
    s.DpAir = 110.0;
    s.DPESTERNAERP = 95.0;
    s.DPESPULSAERP = 0.0;
    struct Case {
        const char *version;
        int line;
        double expected;
    };
    const Case cases[] = {{"2.0.0.1", 0, 110.0},  {"2.0.0.1", 1, -1.0},  {"2.0.0.2", 0, 95.0},
                          {"2.0.0.2", 1, 110.0},  {"1.10.0.0", 0, 110.0}, {"1.10.0.0", 1, -1.0},
                          {"2.0.0.10", 0, 95.0},  {"N.A.", 0, 110.0},    {" 2.0.0.2 ", 1, 110.0}};
    for (const Case &c : cases)
        EXPECT_EQ(s.ErpRecoveryValue(c.line, QLatin1String(c.version)), c.expected) << c.version << " line " << c.line;
    s.DPESTERNAERP = 0.0;
    EXPECT_EQ(s.ErpRecoveryValue(0, QStringLiteral("2.0.0.2")), 110.0);
    // For the return-side coil the own line is 1, so the answers of an old library are mirrored.
    s.TipoRecupero = 1;
    EXPECT_EQ(s.ErpRecoveryValue(1, QStringLiteral("2.0.0.1")), 110.0);
    EXPECT_EQ(s.ErpRecoveryValue(0, QStringLiteral("2.0.0.1")), -1.0);
}

TEST(RunAroundSection, EfficiencyFiguresAndHeights)
{
    CBatteriaRecuperoSect s;
    s.TipoRecupero = 1;
    // For a return-side coil the percentage comes from m_dEffRecuperoRip, the pair's efficiency,
    // and not from its own 0.55. The Ecodesign figure takes precedence over both as soon as it is
    // set.
    s.m_dEffRecuperoRip = 0.62;
    s.EFFRECUPERO = 0.55;
    EXPECT_DOUBLE_EQ(s.GetRecoveryEfficiencyPercent(), 62.0);
    s.EFFRECUPEROERP = 0.7;
    EXPECT_DOUBLE_EQ(s.GetRecoveryEfficiencyPercent(), 70.0);

    struct Height {
        int geometry;
        double in, out;
    };
    // The result depends on the geometry as well as the height: the same 1190 mm becomes 1140 for
    // geometry 1 (19 x 60) but 1160 for geometry 3 (29 x 40). Geometry 94 may also round up, 1190
    // to 1200, while 1179 still goes down to 1160.
    for (const Height &h : {Height{1, 1190, 1140}, Height{13, 1190, 1170}, Height{2, 1190, 1170}, Height{3, 1190, 1160},
                            Height{94, 1190, 1200}, Height{94, 1179, 1160}})
        EXPECT_EQ(CBatteriaRecuperoSect::RoundHeightFor(h.in, h.geometry), h.out) << h.geometry << " " << h.in;

    // The fin rule of make 1: a thick fin of code 2 on P60 becomes 0.11 mm.
    s.marca = 1;
    s.TipoBatt = 1;
    // A choice packs a code in the high word and a thickness in thousandths of a millimetre in the
    // low word, so 2 * 65536 + 200 is code 2 at 0.20 mm. The cases after this one change the code,
    // the geometry and the make in turn, and each leaves the value as it was.
    EXPECT_EQ(s.FinThicknessRule(2 * 65536 + 200), 2 * 65536 + 110);
    EXPECT_EQ(s.FinThicknessRule(1 * 65536 + 200), 1 * 65536 + 200);
    s.TipoBatt = 94;
    EXPECT_EQ(s.FinThicknessRule(2 * 65536 + 250), 2 * 65536 + 250);
    s.marca = 2;
    s.TipoBatt = 1;
    EXPECT_EQ(s.FinThicknessRule(2 * 65536 + 200), 2 * 65536 + 200);

    std::int16_t tube = 5;
    // The tube is an in-out argument. With both choices at -1 it is replaced by 9; a given tube
    // choice such as 400 leaves it alone.
    CBatteriaRecuperoSect::LegacyTubeRule(-1, -1, tube);
    EXPECT_EQ(tube, 9);
    tube = 5;
    CBatteriaRecuperoSect::LegacyTubeRule(400, -1, tube);
    EXPECT_EQ(tube, 5);

    struct Pitch {
        double in;
        int geometry;
        double out;
    };
    // The limits differ by geometry: 2 stops at 6.0, 1 stops at 10.0, and 94 starts at 2.0. Inside
    // the range a pitch can still move, as 7.0 becomes 8.0 on geometry 1 while geometry 94 keeps
    // it.
    for (const Pitch &p : {Pitch{7.5, 2, 6.0}, Pitch{12.0, 1, 10.0}, Pitch{1.6, 94, 2.0}, Pitch{7.0, 1, 8.0},
                           Pitch{7.0, 94, 7.0}, Pitch{8.0, 2, 6.0}})
        EXPECT_EQ(CBatteriaRecuperoSect::FinPitchInRange(p.in, p.geometry), p.out) << p.in << " " << p.geometry;

    // LoadSecondCoil: kind 2 or no other coil changes nothing.
    CBatteriaRecuperoSect other;
    // A value unlike the default, so that an unwanted load would show. The second argument of
    // LoadSecondCoil is the other coil's section id and the third the kind; -1 and 2 respectively
    // end the call early, and both still return 1, which is success.
    other.TGIN1 = 11.0;
    EXPECT_EQ(other.LoadSecondCoil(1, -1, 0), 1);
    EXPECT_EQ(other.LoadSecondCoil(1, 12, 2), 1);
    EXPECT_EQ(other.TGIN1, 11.0);
    EXPECT_EQ(other.SELAHU, -1);
}

namespace {

std::unique_ptr<CBaseSect> CreateRecovery(int) { return std::make_unique<CBatteriaRecuperoSect>(); }

// A unit with supply and return lines and a run-around coil on each.
class RunAroundUnit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(zs::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR))); }
    void SetUp() override
    {
        // Several tests call SetUp() again inside a loop to give a case an empty unit. This
        // assignment destroys the previous unit, so coil pointers taken from it must not be used
        // afterwards.
        unit = std::make_unique<COffer>();
        unit->IDMacchina = 4;
        unit->IDMacchinaReale = 104;
        unit->Base = unit->Baserip = 1770;
        unit->Altezza = unit->AltezzaRip = 1340;
        unit->Alt1 = unit->Alt1Rip = 1200;
        unit->Base1 = unit->Base1Rip = 1650;
        unit->Portata = unit->Portatarip = 10000;
        // Air speed over the face: 10000 / 3600 / (1.65 x 1.2) is about 1.40 m/s.
        unit->Velgas = unit->VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
        SetSectionCreator(SECT_RECOVERY_COIL, &CreateRecovery);
    }
    CBatteriaRecuperoSect *AddCoil(int kind, double tgin, double umgin)
    {
        auto *c = dynamic_cast<CBatteriaRecuperoSect *>(unit->AddSection(SECT_RECOVERY_COIL, -1));
        unit->UpdateSectionLayout(false);
        // Calculate runs before the fields below are written, so the inlet and choices given here
        // are the ones a rating finds, whatever this call fills in.
        c->Calculate(unit->IDMacchina);
        c->TipoRecupero = kind;
        c->Tgin = tgin;
        c->Umgin = umgin;
        c->TipoBatt = 94;
        c->PassoAlette = 2.5;
        // Code 1 with a 0.11 mm fin, and next to it a 0.40 mm tube with code 0: the same
        // thicknesses that WinterPair() gives the library directly.
        c->SELALETTA = 65536 + 110;
        c->SELTUBO = 400;
        c->TipoGlic = 1;
        c->PercGlicole = 20.0;
        c->PORTATA = 2800.0;
        return c;
    }
    // The library reaches CPairRating as a set of callables, which lets the tests further down
    // wrap the real one or replace it entirely.
    PairLibrary Library() const { return LoadedPairLibrary(); }
    PairFormState State(int kind) const
    {
        PairFormState s;
        s.kind = kind;
        return s;
    }

    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    std::unique_ptr<COffer> unit;
};

} // namespace

TEST_F(RunAroundUnit, PartnerInTheSameUnitGetsItsResults)
{
    CBatteriaRecuperoSect *supply = AddCoil(0, -5.0, 80.0);
    CBatteriaRecuperoSect *ret = AddCoil(1, 20.0, 50.0);
    ASSERT_TRUE(supply && ret);
    ASSERT_EQ(supply->FindPartner(), ret);
    ASSERT_EQ(ret->FindPartner(), supply);

    // From the return-side coil: the rating is handed over to the supply side.
    PairFormState fromReturn = State(1);
    CPairRating handOver(*ret, Library());
    // A false result is not always a failure. Started from the return side with the partner in the
    // same unit, Run copies this coil's inlet into the partner's second-coil fields, sets
    // handedToPartner and rates nothing, so the caller has to go on from the supply side.
    EXPECT_FALSE(handOver.Run(fromReturn));
    EXPECT_TRUE(fromReturn.handedToPartner);
    EXPECT_EQ(supply->TGIN1, 20.0); // the return coil's inlet copied for the partner
    EXPECT_FALSE(supply->m_bPairCalculated);

    PairFormState state = State(0);
    CPairRating rating(*supply, Library());
    // One run from the supply side fills both coils; the return coil needs no run of its own.
    ASSERT_TRUE(rating.Run(state)) << rating.MessageIds().size();
    EXPECT_TRUE(state.partnerRated);
    EXPECT_TRUE(supply->m_bPairCalculated);
    EXPECT_TRUE(ret->m_bPairCalculated);
    // The supply air warms, the return air cools, by the same heat.
    EXPECT_GT(supply->Tgout, -5.0);
    EXPECT_LT(ret->Tgout, 20.0);
    EXPECT_NEAR(supply->m_dPotenzaKcal, ret->m_dPotenzaKcal, 0.01 * supply->m_dPotenzaKcal);
    EXPECT_NEAR(supply->EFFRECUPERO, (supply->Tgout + 5.0) / 25.0, 0.005);
    EXPECT_NEAR(ret->EFFRECUPERO, (20.0 - ret->Tgout) / 25.0, 0.005);
    // The return coil also keeps the supply side's efficiency and pressure drop, so its report and
    // Ecodesign figures do not have to look up the partner.
    EXPECT_EQ(ret->m_dEffRecuperoRip, supply->EFFRECUPERO);
    EXPECT_EQ(ret->m_dPairDpAir, supply->DpAir);
    EXPECT_GT(supply->m_dSelectedPrice, 0.0);
    EXPECT_GT(ret->m_dSelectedPrice, 0.0);
    // Here the second coil is a section with its own price, so the separate second price stays 0;
    // otherwise it would be counted twice. For the same reason TGOUTRIS keeps -99, its mark for no
    // coil elsewhere.
    EXPECT_EQ(state.secondPrice, 0.0);
    EXPECT_EQ(supply->TGOUTRIS, -99.0);
    // Standard-density drops: each at its own mean air state (cold air is denser).
    EXPECT_GT(supply->m_dStdDensityDpAir, 0.0);
    EXPECT_LT(supply->m_dStdDensityDpAir, supply->DpAir);
    EXPECT_GT(ret->m_dStdDensityDpAir, 0.0);
    EXPECT_LT(std::abs(ret->m_dStdDensityDpAir - ret->DpAir), 0.05 * ret->DpAir);
    EXPECT_TRUE(supply->IsCalculated());
    EXPECT_TRUE(ret->IsCalculated());
    // The rating gives each coil its side's duty without a form: the supply
    // side heats (no drain-pan allowance in its length), the return side cools.
    EXPECT_FALSE(supply->IsCoolingDuty());
    EXPECT_TRUE(ret->IsCoolingDuty());
    EXPECT_FALSE(unit->m_bRecoveryCoilUnpaired);
    EXPECT_NEAR(supply->GetRecoveryEfficiencyPercent(), 100.0 * supply->EFFRECUPEROERP, 1e-9);
    EXPECT_NEAR(ret->GetRecoveryEfficiencyPercent(), 100.0 * supply->EFFRECUPEROERP, 1e-9);
}

TEST_F(RunAroundUnit, UnpairedReturnSideCoilIsOriented)
{
    // A return-side coil whose supply-side coil is in another unit.
    CBatteriaRecuperoSect *ret = AddCoil(1, 20.0, 50.0);
    // The fields ending in 1 describe the other coil of the pair. With no partner section to ask,
    // they are the source of the supply side's air, face and rows.
    ret->TGIN1 = -5.0;
    ret->UMGIN1 = 80.0;
    ret->PORTATA1 = 10000.0;
    ret->BASE1 = 1650.0;
    ret->ALTEZZA1 = 1200.0;
    ret->TIPOBATT1 = 94;
    ret->PASSOALETTE1 = 2.5;
    ret->RANGHI1 = 8;
    ret->SELALETTAREC = 65536 + 110;
    ret->SELTUBOREC = 400;
    PairFormState state = State(1);
    CPairRating rating(*ret, Library());
    PairInputBlock in{};
    rating.GatherPairInputs(state, in);
    // Coil A of the library is always the supply-side coil.
    EXPECT_EQ(in[10], -5.0);
    // The coil being rated is the second one for the library: its own 20 degC goes to slot 20, and
    // the -5 typed for the other unit goes to slot 10. Run then exchanges the results back, so
    // Tgout is again this coil's outlet and TGOUTRIS the other's.
    EXPECT_EQ(in[20], 20.0);
    ASSERT_TRUE(rating.Run(state));
    EXPECT_LT(ret->Tgout, 20.0); // this coil's results after the exchange
    EXPECT_GT(ret->TGOUTRIS, -5.0);
    // The pair's efficiency is the supply side's, on the other coil's outlet.
    EXPECT_NEAR(ret->EFFRECUPERO, (ret->TGOUTRIS + 5.0) / 25.0, 0.005);
    EXPECT_EQ(ret->m_dEffRecuperoRip, ret->EFFRECUPERO);
    // The coil in the other unit has no section here to carry its price, so the price comes out
    // through the form state.
    EXPECT_GT(state.secondPrice, 0.0);
    EXPECT_GT(ret->DPOUTRIS, 0.0);
    EXPECT_GT(ret->GetPairStdDensityPressureDrop(), 0.0);
    EXPECT_FALSE(unit->m_bRecoveryCoilUnpaired); // only a supply-side coil without its link sets it
}

TEST_F(RunAroundUnit, UnpairedSupplySideInTheMinimumEfficiencyMode)
{
    CBatteriaRecuperoSect *supply = AddCoil(0, -5.0, 80.0);
    supply->TGIN1 = 20.0;
    supply->UMGIN1 = 50.0;
    supply->PORTATA1 = 10000.0;
    supply->BASE1 = 1650.0;
    supply->ALTEZZA1 = 1200.0;
    // Circuit counts are entered on purpose, to show that this mode discards them.
    supply->NCMANDATA = 10;
    supply->NCRIPRESA = 12;
    supply->PORTATA = 0.0;
    supply->EFFMIN = 55.0;
    unit->ECO = 1;
    PairFormState state = State(0);
    CPairRating rating(*supply, Library());
    PairInputBlock in{};
    // With ECO set and a minimum efficiency, rows and circuits go to the library as 0, for it to
    // choose. Gathering is not read-only: it also clears NCMANDATA and NCRIPRESA on the coil
    // itself, as tested below.
    rating.GatherPairInputs(state, in);
    EXPECT_EQ(in[14], 0.0);
    EXPECT_EQ(in[24], 0.0);
    EXPECT_EQ(in[15], 0.0);
    EXPECT_EQ(in[25], 0.0);
    EXPECT_EQ(in[61], 55.0);
    EXPECT_EQ(supply->NCMANDATA, 0);
    EXPECT_EQ(supply->NCRIPRESA, 0);
    ASSERT_TRUE(rating.Run(state));
    EXPECT_GE(supply->EFFRECUPEROERP * 100.0, 55.0);
    EXPECT_TRUE(unit->m_bRecoveryCoilUnpaired);
}

TEST_F(RunAroundUnit, BadInputLeavesThePairUnrated)
{
    struct Case {
        const char *what;
        int kinds[2];
        double tgin[2];
        int status;
    };
    // In the first case the inlets are 2 K apart, under the 5 K needed. In the second both coils
    // claim the supply side, so neither has a partner of the opposite kind. Both give the same
    // message id.
    const Case cases[] = {{"inlets within 5 K", {0, 1}, {18.0, 20.0}, 166980},
                          {"both supply side", {0, 0}, {-5.0, 20.0}, 166980}};
    for (const Case &c : cases) {
        SetUp();
        CBatteriaRecuperoSect *a = AddCoil(c.kinds[0], c.tgin[0], 80.0);
        CBatteriaRecuperoSect *b = AddCoil(c.kinds[1], c.tgin[1], 50.0);
        PairFormState state = State(c.kinds[0]);
        CPairRating rating(*a, Library());
        EXPECT_FALSE(rating.Run(state)) << c.what;
        EXPECT_TRUE(rating.MessageIds().contains(c.status)) << c.what;
        EXPECT_FALSE(state.status.isEmpty()) << c.what;
        EXPECT_FALSE(a->m_bPairCalculated);
        EXPECT_FALSE(b->m_bPairCalculated);
        // A failed run must leave the entered inlet as it was, so the user can correct it and try
        // again.
        EXPECT_EQ(a->Tgin, c.tgin[0]);
    }
    // Kind 2: nothing is rated, the inputs stay.
    SetUp();
    CBatteriaRecuperoSect *a = AddCoil(2, -5.0, 80.0);
    a->TGIN1 = 20.0;
    PairFormState state = State(2);
    CPairRating rating(*a, Library());
    EXPECT_FALSE(rating.Run(state));
    EXPECT_FALSE(a->IsCalculated());
    EXPECT_EQ(a->TGIN1, 20.0);
}

TEST_F(RunAroundUnit, GeometryComparisonKeepsTheCheaperAndP40OnATie)
{
    struct Stated {
        double p60, p40;
        int kept;
    };
    for (const Stated &st : {Stated{100.0, 120.0, 1}, Stated{120.0, 100.0, 94}, Stated{100.0, 100.0, 94}}) {
        SetUp();
        CBatteriaRecuperoSect *supply = AddCoil(0, -5.0, 80.0);
        AddCoil(1, 20.0, 50.0);
        // This selection type makes one run rate the pair twice, first on P60 (geometry 1) and
        // then on P40 (geometry 94), and keep one of them.
        supply->TIPOSELEZIONE = 11;
        // Static, so the lambda below can use them without a capture. They outlive a round of the
        // loop, so prices and counter are set again for each case.
        static double prices[2];
        static int pass;
        prices[0] = st.p60;
        prices[1] = st.p40;
        pass = 0;
        PairLibrary real = Library();
        PairLibrary lib = real;
        lib.rate = [real](double *s, CalcVariant *out) {
            const int ok = real.rate(s, out);
            // Replaces just the price in slot 12 of a real rating. Even calls get the P60 price
            // and odd calls the P40 price, so the test depends on P60 being rated first; a third
            // call would get P60's price again.
            out[12].value = prices[pass++ % 2];
            return ok;
        };
        PairFormState state = State(0);
        CPairRating rating(*supply, lib);
        ASSERT_TRUE(rating.Run(state));
        // With 100 against 120 geometry 1 stays, with 120 against 100 geometry 94 wins, and at 100
        // each it is 94 again.
        EXPECT_EQ(supply->TipoBatt, st.kept) << st.p60 << "/" << st.p40;
        EXPECT_EQ(supply->m_dSelectedPrice, std::min(st.p60, st.p40));
    }
}

namespace {

// What a rating gives a coil and the unit's price reads.
std::vector<double> RatedFigures(const CBatteriaRecuperoSect &c)
{
    // Compared with exact equality below, so even a last-digit drift between two ratings of the
    // same coil fails the test.
    return {double(c.Ranghi), double(c.Potenza), c.Tgout,         c.DpAir,          c.EFFRECUPERO,
            c.m_dSelectedPrice, c.m_dCoilWeight,  c.Velgas,        c.m_dPairVelgas,  c.m_dResult66,
            double(c.m_nFinnedLength), double(c.m_nFinnedHeight), c.ALTEZZA1};
}

} // namespace

// A face height off the geometry's step (P60: 1190 mm, rated at 1140): the
// rating keeps the face's finned height, so the unit's next calculation
// keeps the rating, and rating again or the opening's rating gives the same
// coils.
TEST_F(RunAroundUnit, ARatedPairStaysRatedThroughTheUnitsNextCalculation)
{
    struct Case {
        const char *what;
        bool partnerInUnit;
    };
    for (const Case &k : {Case{"both coils in the unit", true}, Case{"a return-side coil of a pair across units", false}}) {
        SCOPED_TRACE(k.what);
        SetUp();
        // 1190 is not a multiple of the 60 mm step of geometry 1, so the face height and the rated
        // height differ.
        unit->Alt1 = unit->Alt1Rip = 1190;
        std::vector<CBatteriaRecuperoSect *> coils;
        CBatteriaRecuperoSect *rated = nullptr;
        if (k.partnerInUnit) {
            rated = AddCoil(0, -5.0, 80.0);
            coils = {rated, AddCoil(1, 20.0, 50.0)};
        } else {
            rated = AddCoil(1, 20.0, 50.0);
            rated->TGIN1 = -5.0;
            rated->UMGIN1 = 80.0;
            rated->PORTATA1 = 10000.0;
            rated->BASE1 = 1650.0;
            rated->ALTEZZA1 = 1190.0;
            rated->TIPOBATT1 = 1;
            rated->PASSOALETTE1 = 2.5;
            rated->RANGHI1 = 8;
            coils = {rated};
        }
        for (CBatteriaRecuperoSect *c : coils)
            c->TipoBatt = 1;
        PairFormState state = State(rated->TipoRecupero);
        CPairRating rating(*rated, Library());
        ASSERT_TRUE(rating.Run(state)) << rating.MessageIds().size();
        // Rated at the geometry's height, the face's kept.
        EXPECT_EQ(rating.Input()[13], 1140.0);
        std::vector<std::vector<double>> figures;
        for (CBatteriaRecuperoSect *c : coils) {
            EXPECT_TRUE(c->IsCalculated());
            EXPECT_EQ(c->m_nFinnedHeight, 1190);
            // The speed uses the rated 1140 mm, giving 2.778 / (1.65 x 1.14), about 1.48 m/s; the
            // 1190 mm kept in m_nFinnedHeight would give about 1.41.
            EXPECT_NEAR(c->Velgas, 10000.0 / 3600.0 / (1.65 * 1.14), 1e-9);
            figures.push_back(RatedFigures(*c));
        }
        const auto expectAsRated = [&](const char *after) {
            for (size_t i = 0; i < coils.size(); ++i) {
                EXPECT_TRUE(coils[i]->IsCalculated()) << after << ", coil " << i;
                EXPECT_EQ(RatedFigures(*coils[i]), figures[i]) << after << ", coil " << i;
            }
        };
        for (CBatteriaRecuperoSect *c : coils)
            c->Calculate(unit->IDMacchina);
        expectAsRated("the unit's next calculation");

        // Rating again starts from what the first run left on the coils. Had it stored the rounded
        // 1140 or changed an input, the second result would move away from the first.
        PairFormState again = State(rated->TipoRecupero);
        CPairRating second(*rated, Library());
        ASSERT_TRUE(second.Run(again));
        expectAsRated("rated again");

        // As a load leaves them: calculated afresh, the pair not rated. The
        // opening rates each coil in the unit's order; a return-side coil
        // leaves it to its partner whichever comes first.
        for (bool reversed : {false, true}) {
            // Another real machine id makes the next Calculate drop the pair's rating, which
            // stands in for a freshly loaded unit. It is raised in both rounds, since the first
            // round leaves the coils rated again.
            unit->IDMacchinaReale += 1;
            for (CBatteriaRecuperoSect *c : coils) {
                c->Calculate(unit->IDMacchina);
                EXPECT_FALSE(c->IsCalculated());
            }
            std::vector<CBatteriaRecuperoSect *> order = coils;
            if (reversed)
                std::reverse(order.begin(), order.end());
            for (CBatteriaRecuperoSect *c : order)
                c->RecalculateOpened();
            expectAsRated(reversed ? "opened, the return side first" : "opened");
        }
    }
}

namespace {

// A pair library whose every result slot k holds 100 + k (the summer
// check's 300 + k) and whose texts name their slot: what each figure of the
// coils is written from shows in its value.
double Slot(int k) { return 100.0 + k; }
// The offsets keep the seasons apart: outlet slot 9 reads 109 from the winter block and 309 from
// the summer block, so a figure taken from the wrong block or slot is seen at once.
double SummerSlot(int k) { return 300.0 + k; }
void FreeText(char *text) { std::free(text); }
char *TextOf(int k)
{
    const std::string t = "T" + std::to_string(k);
    // Allocated with malloc because FreeText releases it with free; the extra byte is for the
    // terminator that the copy brings along.
    char *p = static_cast<char *>(std::malloc(t.size() + 1));
    std::memcpy(p, t.c_str(), t.size() + 1);
    return p;
}
PairLibrary SlotLibrary()
{
    PairLibrary lib;
    lib.check = [](const double *) { return 0; };
    lib.rate = [](double *, CalcVariant *out) {
        for (int k = 0; k < CALC_RESULT_SLOTS; ++k)
            out[k] = CalcVariant{CALC_VT_R8, Slot(k), 0, nullptr};
        for (int k : {16, 35, 48, 58})
            out[k] = CalcVariant{CALC_VT_BSTR, 0.0, 0, TextOf(k)};
        return 1;
    };
    lib.summer = [](double *, CalcVariant *out) {
        for (int k = 0; k < CALC_RESULT_SLOTS; ++k)
            out[k] = CalcVariant{CALC_VT_R8, SummerSlot(k), 0, nullptr};
        return 1;
    };
    lib.freeText = &FreeText;
    return lib;
}
QString SlotText(int k) { return QStringLiteral("T%1").arg(k); }

struct Figure {
    const char *what;
    double got, want;
};

// Takes each wanted value with a name, so a failure tells which field of a long list is wrong.
// Integer fields are cast to double by the caller, since a braced list refuses a narrowing
// conversion.
void ExpectFigures(std::initializer_list<Figure> figures)
{
    for (const Figure &f : figures)
        EXPECT_DOUBLE_EQ(f.got, f.want) << f.what;
}

} // namespace

// Both coils in the unit, from the supply side, with the summer check:
// each figure of both coils from its slot.
TEST_F(RunAroundUnit, PairResultsAreWrittenFromTheirSlots)
{
    CBatteriaRecuperoSect *c = AddCoil(0, -5.0, 80.0);
    CBatteriaRecuperoSect *p = AddCoil(1, 20.0, 50.0);
    // Without this flag no summer figures would be asked for, and the S() values below could not
    // appear.
    c->VERIFICAESTIVA = 1;
    PairFormState state = State(0);
    CPairRating rating(*c, SlotLibrary());
    ASSERT_TRUE(rating.Run(state));
    const auto R = Slot;
    const auto S = SummerSlot;
    // Power is converted from kW with 860: slot 1 holds 101, so 86860 kcal/h is expected, cut to a
    // whole number in Potenza. The summer efficiency is the slot with its sign turned, here -300,
    // because the library returns it negated.
    ExpectFigures({{"EFFRECUPERO", c->EFFRECUPERO, R(0)},
                   {"EFFRECUPEROERP", c->EFFRECUPEROERP, R(69)},
                   {"DPESTERNAERP", c->DPESTERNAERP, R(70)},
                   {"DPESPULSAERP", c->DPESPULSAERP, R(71)},
                   {"Tgin", c->Tgin, -5.0},
                   {"Umgin", c->Umgin, 80.0},
                   {"Tlin", c->Tlin, R(7)},
                   {"Tgout", c->Tgout, R(9)},
                   {"Umgout", c->Umgout, R(10)},
                   {"Tlout", c->Tlout, R(8)},
                   {"TLOUT1", c->TLOUT1, R(8)},
                   {"PortataLiq", c->PortataLiq, R(6)},
                   {"DpLiq", c->DpLiq, R(5)},
                   {"Velliq", c->Velliq, R(4)},
                   {"Potenza", double(c->Potenza), double(std::int32_t(R(1) * 860.0))},
                   {"m_dPotenzaKcal", c->m_dPotenzaKcal, R(1) * 860.0},
                   {"m_dResult52", c->m_dResult52, R(47)},
                   {"Condensa", c->Condensa, R(13)},
                   {"Superficie", c->Superficie, R(14)},
                   {"RappST", c->RappST, R(15)},
                   {"DpAir", c->DpAir, R(11)},
                   {"m_dDpAirAlt", c->m_dDpAirAlt, R(66)},
                   {"Spessore", double(c->Spessore), double(std::int16_t(R(42)))},
                   {"m_dSelectedPrice", c->m_dSelectedPrice, R(12)},
                   {"m_dCoilWeight", c->m_dCoilWeight, R(46)},
                   {"Ranghi", double(c->Ranghi), double(std::int16_t(R(2)))},
                   {"RANGHI1", double(c->RANGHI1), double(std::int16_t(R(21)))},
                   {"m_dTubeWall", c->m_dTubeWall, R(43)},
                   {"m_dFinThickness", c->m_dFinThickness, R(44)},
                   {"m_dFrameThickness", c->m_dFrameThickness, R(45)},
                   {"m_dQuotaD", c->m_dQuotaD, R(39)},
                   {"m_nQuotaD", double(c->m_nQuotaD), double(std::int16_t(R(39)))},
                   {"m_dRowDepth", c->m_dRowDepth, R(40)},
                   {"m_dResult66", c->m_dResult66, R(41)},
                   {"m_dDrawHeight", c->m_dDrawHeight, R(63)},
                   {"m_dDrawLength", c->m_dDrawLength, R(65)},
                   {"m_dCoilOverallWidth", c->m_dCoilOverallWidth, R(17)},
                   {"m_dCoilOverallHeight", c->m_dCoilOverallHeight, R(18)},
                   {"NCircuiti", double(c->NCircuiti), double(std::int16_t(R(3)))},
                   {"TGOUTRIS", c->TGOUTRIS, -99.0},
                   {"DPOUTRIS", c->DPOUTRIS, -99.0},
                   {"m_dSummerTgout", c->m_dSummerTgout, S(9)},
                   {"m_dSummerUmgout", c->m_dSummerUmgout, S(10)},
                   {"m_dSummerPairTgout", c->m_dSummerPairTgout, S(28)},
                   {"m_dSummerPairUmgout", c->m_dSummerPairUmgout, S(29)},
                   {"m_dSummerEfficiency", c->m_dSummerEfficiency, -S(0)},
                   {"TEL", double(c->TEL), double(c->telaio)}});
    EXPECT_EQ(c->Sigla, SlotText(16));
    EXPECT_EQ(c->m_strPairSigla, SlotText(35));
    EXPECT_EQ(c->Collin, SlotText(48));
    EXPECT_EQ(c->COLLOUT, SlotText(48));
    // m3/h divided by mm2 needs 1e6 for the area and 3600 for the time to become m/s; 10000 over
    // 1650 x 1200 gives 1.40.
    EXPECT_NEAR(c->Velgas, c->m_dCalcAirflow / c->m_nFinnedLength / c->m_nFinnedHeight * 1e6 / 3600.0, 1e-9);
    EXPECT_GT(c->m_dStdDensityDpAir, 0.0);

    // The partner reads the library's second block, so its outlet comes from slot 28 where the
    // first coil used 9. Fields about the other coil cross over: its RANGHI1 is slot 2, and its
    // summer pair outlet is entry 9.
    ExpectFigures({{"p EFFRECUPERO", p->EFFRECUPERO, R(19)},
                   {"p EFFRECUPEROERP", p->EFFRECUPEROERP, R(69)},
                   {"p Potenza", double(p->Potenza), double(std::int32_t(R(20) * 860.0))},
                   {"p m_dPotenzaKcal", p->m_dPotenzaKcal, R(20) * 860.0},
                   {"p Ranghi", double(p->Ranghi), double(std::int16_t(R(21)))},
                   {"p RANGHI1", double(p->RANGHI1), double(std::int16_t(R(2)))},
                   {"p NCircuiti", double(p->NCircuiti), double(std::int16_t(R(22)))},
                   {"p NCRIPRESA", double(p->NCRIPRESA), double(c->NCircuiti)},
                   {"p Velliq", p->Velliq, R(23)},
                   {"p DpLiq", p->DpLiq, R(24)},
                   {"p PortataLiq", p->PortataLiq, R(25)},
                   {"p Tlin", p->Tlin, R(26)},
                   {"p Tlout", p->Tlout, R(27)},
                   {"p TLOUT1", p->TLOUT1, R(27)},
                   {"p Tgout", p->Tgout, R(28)},
                   {"p Umgout", p->Umgout, R(29)},
                   {"p DpAir", p->DpAir, R(30)},
                   {"p m_dSelectedPrice", p->m_dSelectedPrice, R(31)},
                   {"p Condensa", p->Condensa, R(32)},
                   {"p Superficie", p->Superficie, R(33)},
                   {"p RappST", p->RappST, R(34)},
                   {"p m_dCoilOverallWidth", p->m_dCoilOverallWidth, R(37)},
                   {"p m_dCoilOverallHeight", p->m_dCoilOverallHeight, R(38)},
                   {"p m_dQuotaD", p->m_dQuotaD, R(49)},
                   {"p m_dRowDepth", p->m_dRowDepth, R(50)},
                   {"p m_dResult66", p->m_dResult66, R(51)},
                   {"p Spessore", double(p->Spessore), double(std::int16_t(R(52)))},
                   {"p m_dTubeWall", p->m_dTubeWall, R(53)},
                   {"p m_dFinThickness", p->m_dFinThickness, R(54)},
                   {"p m_dFrameThickness", p->m_dFrameThickness, R(55)},
                   {"p m_dCoilWeight", p->m_dCoilWeight, R(56)},
                   {"p m_dResult52", p->m_dResult52, R(57)},
                   {"p m_dDpAirAlt", p->m_dDpAirAlt, R(67)},
                   {"p m_dEffRecuperoRip", p->m_dEffRecuperoRip, c->EFFRECUPERO},
                   {"p m_dPairTgout", p->m_dPairTgout, c->Tgout},
                   {"p m_dPairDpAir", p->m_dPairDpAir, c->DpAir},
                   {"p m_dDrawHeight", p->m_dDrawHeight, R(62)},
                   {"p m_dDrawLength", p->m_dDrawLength, R(64)},
                   {"p VERIFICAESTIVA", double(p->VERIFICAESTIVA), 1.0},
                   {"p m_dSummerTgout", p->m_dSummerTgout, S(28)},
                   {"p m_dSummerUmgout", p->m_dSummerUmgout, S(29)},
                   {"p m_dSummerPairTgout", p->m_dSummerPairTgout, S(9)},
                   {"p m_dSummerPairUmgout", p->m_dSummerPairUmgout, S(10)},
                   {"p m_dSummerEfficiency", p->m_dSummerEfficiency, -S(0)},
                   {"p TEL", double(p->TEL), double(p->telaio)}});
    EXPECT_EQ(p->Sigla, SlotText(35));
    EXPECT_EQ(p->m_strPairSigla, SlotText(16));
    EXPECT_EQ(p->Collin, SlotText(58));
    EXPECT_NEAR(p->m_dPairVelgas, c->Velgas, 1e-9);
    EXPECT_EQ(state.secondPrice, 0.0);
    // The flags are tested here and not IsCalculated(), because the made-up slots give 102 rows,
    // far beyond the 16 that function accepts.
    EXPECT_TRUE(c->m_bPairCalculated);
    EXPECT_TRUE(p->m_bPairCalculated);
}

// A return-side coil whose supply side is in another unit, sized overall:
// the library's blocks are exchanged first, the other coil's figures go
// into this coil's pair fields.
TEST_F(RunAroundUnit, UnpairedReturnSideResultsAreExchangedFromTheirSlots)
{
    CBatteriaRecuperoSect *c = AddCoil(1, 20.0, 50.0);
    c->TGIN1 = -5.0;
    c->UMGIN1 = 80.0;
    c->PORTATA1 = 10000.0;
    c->BASE1 = 1650.0;
    c->ALTEZZA1 = 1200.0;
    c->TIPOBATT1 = 94;
    c->PASSOALETTE1 = 2.5;
    c->RANGHI1 = 8;
    c->SELALETTAREC = 65536 + 110;
    c->SELTUBOREC = 400;
    // With overall sizing the finned lengths and heights are taken from the library's answer and
    // not from the unit's face, which is why slots 62 to 65 appear in the list below.
    unit->m_bOverallCoilSize = 1;
    PairFormState state = State(1);
    CPairRating rating(*c, SlotLibrary());
    ASSERT_TRUE(rating.Run(state));
    // The slot a figure reads after the exchange of the two coils' blocks.
    const auto R = [](int k) {
        if (k <= 16)
            return Slot(k + 19);
        if (k >= 19 && k <= 35)
            return Slot(k - 19);
        if (k == 17 || k == 18)
            return Slot(k + 20);
        if (k == 37 || k == 38)
            return Slot(k - 20);
        if (k >= 39 && k <= 48)
            return Slot(k + 10);
        if (k >= 49 && k <= 58)
            return Slot(k - 10);
        // The rest is not exchanged. Slots 62 and 64 already belong to the return-side coil, and
        // 63 and 65 to the supply side.
        return Slot(k);
    };
    ExpectFigures({{"EFFRECUPERO", c->EFFRECUPERO, R(19)},
                   {"m_dEffRecuperoRip", c->m_dEffRecuperoRip, R(19)},
                   {"Tgout", c->Tgout, R(9)},
                   {"Tlin", c->Tlin, R(7)},
                   {"DpAir", c->DpAir, R(11)},
                   {"m_dSelectedPrice", c->m_dSelectedPrice, R(12)},
                   {"secondPrice", state.secondPrice, R(31)},
                   {"Ranghi", double(c->Ranghi), double(std::int16_t(R(2)))},
                   {"RANGHI1", double(c->RANGHI1), double(std::int16_t(R(21)))},
                   {"m_nFinnedHeight", double(c->m_nFinnedHeight), double(std::int16_t(R(62)))},
                   {"m_nFinnedLength", double(c->m_nFinnedLength), double(std::int16_t(R(64)))},
                   {"BASE1", c->BASE1, R(65)},
                   {"ALTEZZA1", c->ALTEZZA1, R(63)},
                   {"m_dDrawHeight", c->m_dDrawHeight, R(62)},
                   {"m_dDrawLength", c->m_dDrawLength, R(64)},
                   {"m_dQuotaD", c->m_dQuotaD, R(39)},
                   {"TGOUTRIS", c->TGOUTRIS, RoundValue(R(28), 2)},
                   {"m_dUmgoutRis", c->m_dUmgoutRis, RoundValue(R(29), 2)},
                   {"DPOUTRIS", c->DPOUTRIS, RoundValue(R(30), 2)},
                   {"m_dDpLiqRis", c->m_dDpLiqRis, RoundValue(R(24), 2)},
                   {"m_dPairDpAir", c->m_dPairDpAir, c->DpAir},
                   {"m_dPairDepth", c->m_dPairDepth, R(40)},
                   {"m_dPairConnHeight", c->m_dPairConnHeight, R(41)},
                   {"m_dPairSpessore", c->m_dPairSpessore, R(52)},
                   {"m_dPairResult52", c->m_dPairResult52, R(57)},
                   {"m_dPairPortataLiq", c->m_dPairPortataLiq, R(25)},
                   {"m_dPairVelliq", c->m_dPairVelliq, R(23)},
                   {"NCRIPRESA", double(c->NCRIPRESA), double(std::int16_t(R(22)))},
                   {"m_dSummerEfficiency", c->m_dSummerEfficiency, 0.0}});
    // SlotText takes the library's raw slot, not the exchanged index, so this coil's own code is
    // 35 and the other's is 16.
    EXPECT_EQ(c->Sigla, SlotText(35));
    EXPECT_EQ(c->m_strPairSigla, SlotText(16));
    EXPECT_EQ(c->Collin, SlotText(58));
    EXPECT_EQ(c->m_strPairCollin, SlotText(48));
    EXPECT_NEAR(c->Velgas, c->m_dCalcAirflow / c->m_nFinnedLength / c->m_nFinnedHeight * 1e6 / 3600.0, 1e-9);
    // The other coil's speed uses BASE1 and ALTEZZA1 as the rating left them, 165 and 163 from the
    // slots, and not the 1650 x 1200 entered before.
    EXPECT_NEAR(c->m_dPairVelgas, c->PORTATA1 / c->BASE1 / c->ALTEZZA1 * 1e6 / 3600.0, 1e-9);
}

// ---- the row of SEZIONE_BATTERIERECUPERO ---------------------------------------

#include "db/DynamicCommand.h"
#include "support/OfferteFixture.h"

namespace {

class RunAroundStore : public zolva::test::OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        // A skip or fatal failure inside the base SetUp ends that function alone, so it is tested
        // here before anything touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        SetSectionCreator(SECT_RECOVERY_COIL, &CreateRecovery);
        unit.Base = unit.Baserip = 1770;
        unit.Base1 = unit.Base1Rip = 1650;
        unit.Alt1 = unit.Alt1Rip = 1200;
        unit.Portata = unit.Portatarip = 10000;
        // Saving as an existing unit replaces the old row. The new-unit flag set near the end of
        // the first test makes the old row stay.
        unit.m_bNewOffer = unit.m_bNewUnit = 0;
        coil = dynamic_cast<CBatteriaRecuperoSect *>(unit.AddSection(SECT_RECOVERY_COIL, -1));
        unit.UpdateSectionLayout(false);
        // A coil that is not calculated is saved without a row, so the round trips need this flag.
        coil->m_bCalculated = 1;
    }
    std::unique_ptr<CBatteriaRecuperoSect> Reload(int id)
    {
        auto back = std::make_unique<CBatteriaRecuperoSect>();
        // The loaded coil keeps pointing at the fixture's unit, whose air flow, face and climate
        // fill the gaps of the row. It must not outlive the unit.
        back->SetOffer(&unit);
        back->m_nPosition = 1;
        CDynamicCommand none;
        EXPECT_TRUE(back->Load(none, 1, id));
        return back;
    }
    bool Exec(const QString &sql) { return m_db->Db().Execute(sql); }
    COffer unit;
    CBatteriaRecuperoSect *coil = nullptr;
};

} // namespace

TEST_P(RunAroundStore, EveryColumnBackAndTheLoadRules)
{
    CBatteriaRecuperoSect &c = *coil;
    c.Ranghi = 10;
    c.TipoBatt = 94;
    // Some inputs carry more digits than are stored: 2.504 comes back as 2.5, 21.456 as 21.46, and
    // the loop flow 2750.4 as a whole 2750.
    c.PassoAlette = 2.504;
    c.TipoTubo = 2;
    c.TipoAletta = 1;
    c.TipoRecupero = 1;
    c.m_nFinnedLength = 1650;
    c.m_nFinnedHeight = 1200;
    c.m_dCalcAirflow = 9876.543;
    c.telaio = 2;
    c.Tgin = 21.456;
    c.Umgin = 45.0;
    c.marca = 1;
    c.TipoLiq = 1;
    c.TipoGlic = 2;
    c.PercGlicole = 25.0;
    c.TipoCircuiti = 0;
    c.CIRCUITIDPMAX = 45.0;
    c.RANGHI1 = 12;
    c.TIPOBATT1 = 1;
    c.PASSOALETTE1 = 3.0;
    c.TIPOTUBO1 = 3;
    c.TIPOALETTA1 = 2;
    c.TGIN1 = -7.5;
    c.UMGIN1 = 85.0;
    c.PORTATA1 = 9000.0;
    c.BASE1 = 1500.0;
    c.ALTEZZA1 = 1140.0;
    c.Predisp = 0;
    c.telaioRec = 1;
    c.TOLLERANZA = 2;
    c.NCMANDATA = 11;
    c.NCRIPRESA = 13;
    c.PORTATA = 2750.4;
    c.Separatore = 4;
    c.TIPOSELEZIONE = 11;
    c.CONVASCA = 0;
    // Single and doubled quotes must come back exactly as typed, which fails if the save neither
    // escapes them nor binds them.
    c.APPSPEC = QStringLiteral("it's ' special");
    c.APPSPEC1 = QStringLiteral("two''quotes");
    c.SELTUBO = 4 * 65536 + 1500;
    c.SELALETTA = 65536 + 200;
    c.SELTUBOREC = 750;
    c.SELALETTAREC = 2 * 65536 + 110;
    c.SELAHU = 3;
    c.TermostatoRec = 1;
    c.FUORITUTTO = 1;
    c.EFFMIN = 68.0;
    c.DIMCOLLMAN = 2;
    c.DIMCOLLRIP = 3;
    c.OFFSECONDBATT = 77;
    c.DpAir = 123.456;
    c.EFFRECUPERO = 0.567;
    c.VERIFICAESTIVA = 1;
    c.TGINSUMMER = 33.0;
    c.UMINSUMMER = 40.0;
    c.TGINRECSUMMER = 25.0;
    c.UMINRECSUMMER = 55.0;
    ASSERT_TRUE(c.Save(1, 901, 0, m_db->Db())) << qPrintable(boxes());
    EXPECT_EQ(c.m_nIdSezOfferta, 901);
    // The rated figures stay in the row for the other unit's Ecodesign.
    EXPECT_DOUBLE_EQ(m_db->Value(QStringLiteral("SELECT DPAIR FROM SEZIONE_BATTERIERECUPERO WHERE IDSEZOFFERTA = 901")).toDouble(), 123.46);
    EXPECT_DOUBLE_EQ(m_db->Value(QStringLiteral("SELECT EFFRECUPERO FROM SEZIONE_BATTERIERECUPERO WHERE IDSEZOFFERTA = 901")).toDouble(), 0.57);

    const auto b = Reload(901);
    EXPECT_EQ(b->Ranghi, 10);
    EXPECT_EQ(b->TipoBatt, 94);
    EXPECT_DOUBLE_EQ(b->PassoAlette, 2.5);
    EXPECT_EQ(b->TipoTubo, 2);
    EXPECT_EQ(b->TipoRecupero, 1);
    EXPECT_EQ(b->m_nFinnedLength, 1650);
    EXPECT_DOUBLE_EQ(b->m_dCalcAirflow, 9876.54);
    EXPECT_EQ(b->telaio, 2);
    EXPECT_DOUBLE_EQ(b->Tgin, 21.46);
    EXPECT_EQ(b->TipoGlic, 2);
    EXPECT_DOUBLE_EQ(b->PercGlicole, 25.0);
    EXPECT_DOUBLE_EQ(b->CIRCUITIDPMAX, 45.0);
    EXPECT_EQ(b->RANGHI1, 12);
    EXPECT_EQ(b->TIPOBATT1, 1);
    EXPECT_DOUBLE_EQ(b->PASSOALETTE1, 3.0);
    EXPECT_EQ(b->TIPOTUBO1, 3);
    EXPECT_EQ(b->TIPOALETTA1, 2);
    EXPECT_DOUBLE_EQ(b->TGIN1, -7.5);
    EXPECT_DOUBLE_EQ(b->UMGIN1, 85.0);
    EXPECT_DOUBLE_EQ(b->PORTATA1, 9000.0);
    EXPECT_DOUBLE_EQ(b->BASE1, 1500.0);
    EXPECT_DOUBLE_EQ(b->ALTEZZA1, 1140.0);
    EXPECT_EQ(b->telaioRec, 1);
    EXPECT_EQ(b->TOLLERANZA, 2);
    EXPECT_EQ(b->NCMANDATA, 11);
    EXPECT_EQ(b->NCRIPRESA, 13);
    EXPECT_DOUBLE_EQ(b->PORTATA, 2750.0);
    EXPECT_EQ(b->Separatore, 4);
    EXPECT_EQ(b->TIPOSELEZIONE, 11);
    EXPECT_EQ(b->CONVASCA, 0);
    EXPECT_EQ(b->APPSPEC, QStringLiteral("it's ' special"));
    EXPECT_EQ(b->APPSPEC1, QStringLiteral("two''quotes"));
    EXPECT_EQ(b->SELTUBO, 4 * 65536 + 1500);
    EXPECT_EQ(b->SELALETTA, 65536 + 200);
    EXPECT_EQ(b->SELTUBOREC, 750);
    EXPECT_EQ(b->SELALETTAREC, 2 * 65536 + 110);
    EXPECT_EQ(b->SELAHU, 3);
    EXPECT_EQ(b->TermostatoRec, 1);
    EXPECT_EQ(b->FUORITUTTO, 1);
    EXPECT_DOUBLE_EQ(b->EFFMIN, 68.0);
    EXPECT_EQ(b->DIMCOLLMAN, 2);
    EXPECT_EQ(b->DIMCOLLRIP, 3);
    EXPECT_EQ(b->OFFSECONDBATT, 77);
    EXPECT_EQ(b->VERIFICAESTIVA, 1);
    EXPECT_DOUBLE_EQ(b->TGINSUMMER, 33.0);
    EXPECT_DOUBLE_EQ(b->UMINRECSUMMER, 55.0);
    EXPECT_DOUBLE_EQ(b->DpAir, 0.0); // rated figures come back with the next rating only
    EXPECT_FALSE(b->m_bPairCalculated);

    // Out of range and NULL.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE SEZIONE_BATTERIERECUPERO SET TOLLERANZA = 3, EFFMIN = 120, TIPOSELEZIONE = 5, "
                                    "VERIFICAESTIVA = 2, PassoAlette = 7.5, TipoBatt = 2, PASSOALETTE1 = 8.0, TIPOBATT1 = 2, "
                                    "OFFSECONDBATT = NULL, APPSPEC = NULL, TGINSUMMER = NULL, UMINRECSUMMER = NULL, "
                                    "SELALETTA = 0, CONVASCA = -1, marca = NULL WHERE IDSEZOFFERTA = 901")));
    const auto o = Reload(901);
    EXPECT_EQ(o->TOLLERANZA, 0);
    // A value out of range is not clamped to the nearest limit but replaced: 120 becomes 50, not
    // 100, and selection type 5 becomes 10. The fin pitch is the exception, cut to the 6.0 that
    // geometry 2 allows.
    EXPECT_DOUBLE_EQ(o->EFFMIN, 50.0);
    EXPECT_EQ(o->TIPOSELEZIONE, 10);
    EXPECT_EQ(o->VERIFICAESTIVA, 0);
    EXPECT_DOUBLE_EQ(o->PassoAlette, 6.0);
    EXPECT_DOUBLE_EQ(o->PASSOALETTE1, 6.0);
    EXPECT_EQ(o->OFFSECONDBATT, -1);
    EXPECT_TRUE(o->APPSPEC.isEmpty());
    EXPECT_DOUBLE_EQ(o->TGINSUMMER, 32.0);
    EXPECT_DOUBLE_EQ(o->UMINRECSUMMER, 50.0); // kind 1: the unit's indoor humidity
    // A fin choice of 0 resets both choices to -1, including the tube choice, whose stored value
    // was still valid.
    EXPECT_EQ(o->SELALETTA, -1);
    EXPECT_EQ(o->SELTUBO, -1);
    EXPECT_EQ(o->CONVASCA, 1);
    EXPECT_EQ(o->marca, 1);

    // A row written before the second-coil columns existed.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE SEZIONE_BATTERIERECUPERO SET TIPOCIRCUITI = NULL, DPMAX = NULL, RANGHI1 = NULL, "
                                    "TIPOBATT1 = NULL, PASSOALETTE1 = NULL, TIPOTUBO1 = NULL, TIPOALETTA1 = NULL, TGIN1 = NULL, "
                                    "UMGIN1 = NULL, PORTATA1 = NULL, BASE1 = NULL, ALTEZZA1 = NULL WHERE IDSEZOFFERTA = 901")));
    // The air assumed for the second coil is that of the opposite side, so it depends on this
    // coil's own kind: a supply-side coil gets room air at 20 degC and 50 %, a return-side coil
    // outdoor air at -5 degC and 80 %. Flow and face come from the unit.
    for (int kind : {1, 0}) {
        ASSERT_TRUE(Exec(QStringLiteral("UPDATE SEZIONE_BATTERIERECUPERO SET TipoRecupero = %1 WHERE IDSEZOFFERTA = 901").arg(kind)));
        const auto old = Reload(901);
        SCOPED_TRACE(kind);
        EXPECT_EQ(old->TipoCircuiti, 1);
        EXPECT_EQ(old->TIPOBATT1, 1);
        EXPECT_DOUBLE_EQ(old->CIRCUITIDPMAX, 50.0);
        EXPECT_EQ(old->RANGHI1, 12);
        EXPECT_DOUBLE_EQ(old->PASSOALETTE1, 2.5);
        EXPECT_EQ(old->telaioRec, 1);
        EXPECT_DOUBLE_EQ(old->PORTATA1, 10000.0);
        EXPECT_DOUBLE_EQ(old->BASE1, 1650.0);
        EXPECT_DOUBLE_EQ(old->ALTEZZA1, 1200.0);
        EXPECT_DOUBLE_EQ(old->TGIN1, kind == 0 ? 20.0 : -5.0);
        EXPECT_DOUBLE_EQ(old->UMGIN1, kind == 0 ? 50.0 : 80.0);
        EXPECT_EQ(old->IsCoolingDuty(), kind == 1); // the duty its kind gives
    }

    // Not rated, or no rows: nothing written, and the old row stays.
    c.Ranghi = 0;
    EXPECT_TRUE(c.Save(2, 902, 0, m_db->Db()));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIERECUPERO")).toInt(), 1);
    // A new unit: the old row stays beside the new one.
    c.Ranghi = 10;
    unit.m_bNewUnit = 1;
    ASSERT_TRUE(c.Save(2, 903, 0, m_db->Db()));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIERECUPERO")).toInt(), 2);
}

TEST_P(RunAroundStore, AnUnratedCoilIsSavedWithoutItsRowAndLoadsAsANewOne)
{
    coil->m_bCalculated = 0;
    coil->Ranghi = 10;
    ASSERT_TRUE(coil->Save(1, 904, 0, m_db->Db()));
    ASSERT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIERECUPERO")).toInt(), 0);
    // Its unit must still open: the coil comes back as a new, unrated one.
    const auto back = Reload(904);
    // A default-built coil is the reference, so the test follows any later change of the defaults.
    // The 10 rows set before the save must not come back.
    const CBatteriaRecuperoSect fresh;
    EXPECT_FALSE(back->IsCalculated());
    EXPECT_EQ(back->m_nIdSezOfferta, 904);
    EXPECT_EQ(back->Ranghi, fresh.Ranghi);
    EXPECT_EQ(back->TipoRecupero, fresh.TipoRecupero);
}

TEST_P(RunAroundStore, ACoilOfNoTubeOrFinChoiceLoadsWithNone)
{
    // -1 is what a coil never given a choice saves; read as a choice it was
    // a 65.5 mm fin the rating library refuses.
    coil->Ranghi = 8;
    coil->TipoRecupero = 0;
    // All bits of -1 are set, so its low word taken as a thickness is 65535 thousandths of a
    // millimetre. That is why the load has to test for -1 before it unpacks the value.
    coil->SELTUBO = coil->SELALETTA = coil->SELTUBOREC = coil->SELALETTAREC = -1;
    ASSERT_TRUE(coil->Save(1, 905, 0, m_db->Db())) << qPrintable(boxes());
    const auto back = Reload(905);
    EXPECT_EQ(back->SELTUBO, -1);
    EXPECT_EQ(back->SELALETTA, -1);
    EXPECT_EQ(back->SELTUBOREC, -1);
    EXPECT_EQ(back->SELALETTAREC, -1);
    // The other unit's coil read as the second coil of a pair across units.
    CBatteriaRecuperoSect other;
    other.SetOffer(&unit);
    // A real choice is put in first, so that the -1 expected below can only come from the loaded
    // row.
    other.SELALETTAREC = 65536 + 110;
    other.LoadSecondCoil(-1, 905, 1);
    EXPECT_EQ(other.SELALETTAREC, -1);
    EXPECT_EQ(other.SELTUBOREC, -1);
}

TEST_P(RunAroundStore, TheSaveKeepsThePairLinkOfTheOtherUnit)
{
    // The supply-side coil of another unit row, linked to this coil's old row.
    CBatteriaRecuperoSect other;
    other.SetOffer(nullptr);
    other.m_bCalculated = 1;
    other.TipoRecupero = 0;
    // Points at 500, a row that does not exist here, so the link found later must have been
    // written by the other coil's save.
    other.OFFSECONDBATT = 500;
    ASSERT_TRUE(other.Save(2, 600, 0, m_db->Db()));

    // This unit: one rated return-side coil naming it (category 2).
    CBatteriaRecuperoSect &c = *coil;
    c.TipoRecupero = 1;
    // The unit category, and with it the direction of the link update, depends on a coil that
    // counts as rated; without this flag and the price the assertion on category 2 would fail.
    c.m_bPairCalculated = true;
    c.m_dSelectedPrice = 900.0;
    c.OFFSECONDBATT = 600;
    ASSERT_EQ(unit.GetErpUnitCategory(), 2);
    // Saving 701, which names 600 as its partner, also updates row 600 to point back at 701. The
    // link is kept in both rows, and a new section id on one side would otherwise leave the other
    // pointing at an old one.
    ASSERT_TRUE(c.Save(1, 701, 0, m_db->Db())) << qPrintable(boxes());
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT OFFSECONDBATT FROM SEZIONE_BATTERIERECUPERO WHERE IDSEZOFFERTA = 600")).toInt(), 701);

    // Category 1: the supply-side coil saved under a new id, its partner row follows.
    unit.DeleteAllSections();
    // `c` refers to a coil that DeleteAllSections has just removed, so from here on the member
    // pointer is used.
    coil = dynamic_cast<CBatteriaRecuperoSect *>(unit.AddSection(SECT_RECOVERY_COIL, -1));
    unit.UpdateSectionLayout(false);
    coil->m_bCalculated = 1;
    coil->TipoRecupero = 0;
    coil->m_bPairCalculated = true;
    coil->m_dSelectedPrice = 900.0;
    coil->OFFSECONDBATT = 701;
    unit.m_erpPartner.partnerSectionId = 701;
    ASSERT_EQ(unit.GetErpUnitCategory(), 1);
    // Row 701 still named 600 when it was saved; after this save it must name 602.
    ASSERT_TRUE(coil->Save(1, 602, 0, m_db->Db())) << qPrintable(boxes());
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT OFFSECONDBATT FROM SEZIONE_BATTERIERECUPERO WHERE IDSEZOFFERTA = 701")).toInt(), 602);

    // A failing link statement fails the save (after its own row went in).
    if (GetParam() == zolva::test::Engine::Sqlite) {
        // RAISE is SQLite trigger syntax, hence the test of the engine. The trigger lets the
        // coil's own row be inserted and refuses just the update of the partner's link.
        ASSERT_TRUE(Exec(QStringLiteral("CREATE TRIGGER refuse_link BEFORE UPDATE OF OFFSECONDBATT ON SEZIONE_BATTERIERECUPERO "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        // The save must report the failed link instead of ignoring it, and the partner row keeps
        // its last good value, 602.
        EXPECT_FALSE(coil->Save(1, 603, 0, m_db->Db()));
        EXPECT_EQ(m_db->Value(QStringLiteral("SELECT OFFSECONDBATT FROM SEZIONE_BATTERIERECUPERO WHERE IDSEZOFFERTA = 701")).toInt(), 602);
    }
}

ZOLVA_OFFERTE_ENGINES(RunAroundStore);
