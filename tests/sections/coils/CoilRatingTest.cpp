// The "&Calcola" command without its form: the rating input's slots, the
// order of the input checks, the statuses of a test library answering
// stated results, the write-back, and a real rating through libcalcdll.so.

#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "sections/common/SupplierLibraries.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Messages.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/coils/CondRating.h"
#include "sections/coils/DxRating.h"
#include "sections/coils/PairRating.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>

using namespace zolva::coils;

namespace {

// Registered for both the cooling and the heating section. The type handed in goes to SetCoilType,
// so one class serves the two kinds.
std::unique_ptr<CBaseSect> CreateCoil(int type)
{
    auto coil = std::make_unique<CBatteriaSect>();
    coil->SetCoilType(type);
    return coil;
}

// What the test library answers: its return value, the status and a few results.
struct StatedAnswer {
    // Return value of the call. StatusesOfTheLibrary shows that 0 with a status of 0 is still
    // written back, as long as the capacity is there.
    int answer = 1;
    // Goes to result slot 24, the slot the rating judges the answer by.
    double status = 0.0;
    // Marks slot 1 as empty and skips the results after it, as a library that computed nothing
    // would.
    bool leaveCapacityEmpty = false;
    // Goes to slot 70. It is separate from the status: the result is still written and the coil
    // keeps a warning text.
    double warning = 0.0;
    // Stays 0 when an input check stops the run, which is how the tests prove the library was not
    // reached.
    int calls = 0;
    CoilRatingInput lastInput{};
};
// Global because StatedRate is passed as a plain function pointer and can't capture anything.
// SetUp resets it, so no test sees another's answer.
StatedAnswer g_stated;

std::int32_t StatedRate(const double *in, CalcVariant *out, void *)
{
    ++g_stated.calls;
    // Copied during the call, so a test can look at the slots after the rating object is done with
    // its own array.
    std::memcpy(g_stated.lastInput.data(), in, sizeof(double) * CALC_INPUT_SLOTS);
    const auto number = [out](int k, double v) {
        out[k].vt = CALC_VT_R8;
        out[k].value = v;
    };
    const auto text = [out](int k, const char *s) {
        out[k].vt = CALC_VT_BSTR;
        // Taken with malloc because Stated() pairs this function with a release through free. The
        // extra byte holds the terminating zero.
        out[k].text = static_cast<char *>(std::malloc(std::strlen(s) + 1));
        std::strcpy(out[k].text, s);
    };
    // Written before the early return, so an answer without a capacity still carries its status.
    number(24, g_stated.status);
    if (g_stated.leaveCapacityEmpty) {
        out[1].vt = CALC_VT_EMPTY;
        return g_stated.answer;
    }
    // The values are chosen to show the rounding of the write-back: 12.96 in slot 2 becomes an
    // outlet of 13.0 degC, and 12.04 in slot 5 becomes a water outlet of 12.0.
    number(1, 34400.0);
    number(2, 12.96);
    number(3, 93.6);
    number(5, 12.04);
    number(6, 6880.0);
    number(10, 95.5);
    number(11, 20.0);
    number(14, 260.0);
    number(25, 6.0);
    number(26, 15.0);
    number(27, 1500.0);
    number(70, g_stated.warning);
    text(29, "94-6R-30T-1650-2.5");
    text(33, "2\"");
    text(34, "2\"");
    return g_stated.answer;
}

// Gives each test one unit with one cooling coil, laid out, calculated and ready to rate. Tests
// with a table of cases call SetUp and TearDown themselves to get a fresh coil for each case.
class CoilRating : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_stated = StatedAnswer{};
        // The catalogue tables outlive the test, and the write-back test changes an entry of this
        // one, so it is kept here for TearDown to put back.
        savedPelva = CatalogueBlocks().m_dMoltPelva;
        unit = std::make_unique<COffer>();
        unit->IDMacchina = 4;
        unit->IDMacchinaReale = 104;
        unit->Base = unit->Baserip = 1770;
        unit->Altezza = unit->AltezzaRip = 1340;
        unit->Alt1 = unit->Alt1Rip = 1200;
        unit->Base1 = unit->Base1Rip = 1650;
        unit->Portata = unit->Portatarip = 10000;
        // Face velocity from the flow and the inner face: 10000 / 3600 = 2.78 m3/s over 1.65 x 1.2
        // = 1.98 m2 gives about 1.40 m/s.
        unit->Velgas = unit->VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
        // The creators must be in place before AddSection, which needs them to build a
        // CBatteriaSect for the cast below.
        SetSectionCreator(SECT_COOLING_COIL, &CreateCoil);
        SetSectionCreator(SECT_HEATING_COIL, &CreateCoil);
        coil = dynamic_cast<CBatteriaSect *>(unit->AddSection(SECT_COOLING_COIL, -1));
        unit->UpdateSectionLayout(false);
        // Runs before the inputs are set, so whatever it fills in, the values below are the ones
        // rated. A coil with m_bCalculated at 0 is refused with text 47480.
        coil->Calculate(unit->IDMacchina);
        // 27 degC / 50 %, outlet air 13 degC, water 7/12 degC.
        coil->Tgin = 27.0;
        coil->Umgin = 50.0;
        // Selects what m_dDesignValue means. 3 is the outlet air temperature; other tests use 2
        // for a capacity in kW and 4 for a number of rows.
        coil->TipoPotenza = 3;
        coil->m_dDesignValue = 13.0;
        coil->Tlin = 7.0;
        coil->Tlout = 12.0;
        coil->PassoAlette = 2.5;
    }
    void TearDown() override
    {
        unit.reset();
        CatalogueBlocks().m_dMoltPelva = savedPelva;
    }
    // The second member releases the texts of an answer and must match the malloc in StatedRate.
    CoilRatingLibrary Stated() const { return {&StatedRate, [](char *t) { std::free(t); }}; }

    // Declared first, so it is destroyed last, after the unit and the message recorder.
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    std::unique_ptr<COffer> unit;
    CBatteriaSect *coil = nullptr;
    decltype(CatalogueBlocks().m_dMoltPelva) savedPelva{};
};

TEST_F(CoilRating, SlotsOfTheRatingInput)
{
    CCoilRating rating(*coil, Stated());
    CoilFormState state;
    // With entry 0 Tlout travels in slot 27 as an outlet temperature. Entry 1, further down, moves
    // it to slot 30.
    state.quantityEntry = 0;
    CoilRatingInput in{};
    coil->m_mapAccessori[212].m_nIdValAccessorio = 623; // coated fins: automatic widening
    rating.FillRatingInput(state, in);
    EXPECT_DOUBLE_EQ(in[0], 94.0);
    EXPECT_DOUBLE_EQ(in[1], 27.0);
    EXPECT_DOUBLE_EQ(in[2], 50.0);
    EXPECT_DOUBLE_EQ(in[5], 10000.0);
    // The 2.5 mm fin pitch goes out with a minus sign on this coil, whose accessory 212 is 623.
    EXPECT_DOUBLE_EQ(in[16], -2.5);
    // Slots 18 and 19 take the inner face, Base1 and Alt1 (1650 x 1200), not the outer 1770 x
    // 1340.
    EXPECT_DOUBLE_EQ(in[18], 1650.0);
    EXPECT_DOUBLE_EQ(in[19], 1200.0);
    EXPECT_DOUBLE_EQ(in[22], 13.0);
    EXPECT_DOUBLE_EQ(in[26], 7.0);
    EXPECT_DOUBLE_EQ(in[27], 12.0);
    EXPECT_DOUBLE_EQ(in[32], 50.0);
    EXPECT_DOUBLE_EQ(in[59], 1.0);
    EXPECT_DOUBLE_EQ(in[60], 1.0);
    // The thickness in mm that RatedFinThickness gives for geometry 94 with fin 0.
    EXPECT_DOUBLE_EQ(in[61], 0.11);
    EXPECT_DOUBLE_EQ(in[77], 1.0);
    EXPECT_EQ(coil->TipoUmgin, 1);

    // Tube entry 4 of geometry 94: stainless 1.0 mm, and a stainless frame.
    state.tubeEntry = 4;
    state.quantityEntry = 1;
    // The same array is filled a second time on purpose. Slot 27 held 12 from the first call and
    // must come back as 0, so a refill may not leave old values behind.
    rating.FillRatingInput(state, in);
    EXPECT_DOUBLE_EQ(in[62], 1.0);
    EXPECT_DOUBLE_EQ(in[64], 2.0);
    EXPECT_DOUBLE_EQ(in[8], 3.0);
    EXPECT_EQ(coil->TEL, 16);
    EXPECT_DOUBLE_EQ(in[30], 12.0);
    EXPECT_DOUBLE_EQ(in[27], 0.0);
}

// With TipoPotenza 4 the design value is a row count. It goes to slot 14, and the circuits are
// worked out from it: 1200 / 40 = 30, times 10 rows is 300, over 4 is 75.
TEST_F(CoilRating, RowsGivenComputeTheirCircuits)
{
    coil->TipoPotenza = 4;
    coil->m_dDesignValue = 10.0;
    CCoilRating rating(*coil, Stated());
    CoilFormState state;
    ASSERT_TRUE(rating.Run(state));
    EXPECT_DOUBLE_EQ(g_stated.lastInput[17], 75.0); // 1200 x 10 / 40 / 4
    // This slot holds 50 when an outlet temperature is asked, and must be 0 when the rows are
    // given.
    EXPECT_DOUBLE_EQ(g_stated.lastInput[32], 0.0);
    EXPECT_DOUBLE_EQ(g_stated.lastInput[14], 10.0);
}

TEST_F(CoilRating, InputChecksInTheirOrder)
{
    struct Case {
        const char *what;
        std::function<void(CBatteriaSect &, COffer &)> change;
        int textId;
    };
    // Each case spoils one value of a coil that would otherwise pass, so the first message names
    // the check that caught it. For example, water at 30 degC against air at 27 gives 47470, and
    // water leaving at 6 after entering at 7 gives 47490.
    const std::vector<Case> cases{
        {"water warmer than the air", [](CBatteriaSect &c, COffer &) { c.Tlin = 30.0; }, 47470},
        {"no air flow", [](CBatteriaSect &c, COffer &) { c.m_dCalcAirflow = 0.0; }, 47620},
        {"no circuit limit", [](CBatteriaSect &c, COffer &) { c.CIRCUITIDPMAX = 0.0; }, 47560},
        {"outlet air above the inlet", [](CBatteriaSect &c, COffer &) { c.m_dDesignValue = 28.0; }, 47470},
        {"water leaves colder", [](CBatteriaSect &c, COffer &) { c.Tlout = 6.0; }, 47490},
        {"AHRI water at 1.6", [](CBatteriaSect &c, COffer &u) { u.ARI = 1; c.Tlin = 1.6; }, 1000010},
        {"not calculated", [](CBatteriaSect &c, COffer &) { c.m_bCalculated = 0; }, 47480},
    };
    for (const Case &c : cases) {
        // The framework has already called SetUp once. Calling it again replaces the unit, so a
        // change made by one case can't reach the next.
        SetUp();
        c.change(*coil, *unit);
        CCoilRating rating(*coil, Stated());
        CoilFormState state;
        EXPECT_FALSE(rating.Run(state)) << c.what;
        ASSERT_FALSE(rating.MessageIds().isEmpty()) << c.what;
        // Just the first message is compared, since the order of the checks decides which one
        // comes first.
        EXPECT_EQ(rating.MessageIds().front(), c.textId) << c.what;
        // The coil was never rated, so its rows are still 0.
        EXPECT_EQ(coil->Ranghi, 0) << c.what;
        EXPECT_DOUBLE_EQ(coil->Tgin, 27.0) << c.what; // the inputs stay
        EXPECT_EQ(g_stated.calls, 0) << c.what;
        TearDown();
    }
    // TearDown at the end of the loop has destroyed the unit, so a new one is needed before the
    // coil is touched again.
    SetUp();
    unit->ARI = 1;
    // The other side of the AHRI limit: with ARI set, 1.6 is refused in the table above and 1.7
    // passes.
    coil->Tlin = 1.7;
    CCoilRating passes(*coil, Stated());
    CoilFormState state;
    EXPECT_TRUE(passes.ValidateInputs(state)) << passes.MessageIds().size();
}

// ValidateInputs does more than check: it may change the coil's tube type to suit the water
// temperature. At 180 degC type 1 becomes 4, at 240 type 5 becomes 4, and at 261 the input is
// refused and type 1 stays.
TEST_F(CoilRating, HotWaterMovesTheTubeType)
{
    coil->SetCoilType(SECT_HEATING_COIL);
    coil->Tgin = 10.0;
    coil->TipoPotenza = 1;
    coil->Tlout = 150.0;
    for (const auto &[tlin, before, after, ok] : {std::tuple{180.0, 1, 4, true}, std::tuple{240.0, 5, 4, true},
                                                  std::tuple{261.0, 1, 1, false}}) {
        coil->Tlin = tlin;
        coil->TipoTubo = std::int16_t(before);
        CCoilRating rating(*coil, Stated());
        CoilFormState state;
        EXPECT_EQ(rating.ValidateInputs(state), ok) << tlin;
        EXPECT_EQ(coil->TipoTubo, after) << tlin;
    }
}

TEST_F(CoilRating, StatusesOfTheLibrary)
{
    struct Case {
        int answer;
        double status;
        bool empty;
        bool written;
        int textId; // 0: no message
    };
    // The thousands of the status pick the group, but a message does not by itself mean failure:
    // 2008 is written back and still shows 47430, while 2101 is written silently. 5001 and 7001
    // are refused with their group's text.
    for (const Case &c : {Case{1, 0.0, false, true, 0}, Case{0, 0.0, false, true, 0}, Case{0, 0.0, true, false, 47400},
                          Case{0, 2101.0, false, true, 0}, Case{0, 2008.0, false, true, 47430},
                          Case{0, 150.0, false, false, 47415}, Case{0, 5001.0, false, false, 47420},
                          Case{0, 7001.0, false, false, 47440}}) {
        SCOPED_TRACE(c.status);
        g_stated = StatedAnswer{};
        g_stated.answer = c.answer;
        g_stated.status = c.status;
        g_stated.leaveCapacityEmpty = c.empty;
        CCoilRating rating(*coil, Stated());
        CoilFormState state;
        EXPECT_EQ(rating.Run(state), c.written);
        // The coil is the same one in every case, so a failed rating must bring the 6 rows of an
        // earlier success back to 0. A refused input, by contrast, leaves the rows alone.
        EXPECT_EQ(coil->Ranghi, c.written ? 6 : 0);
        if (c.textId)
            EXPECT_EQ(rating.MessageIds(), QList<int>{c.textId});
        else
            EXPECT_TRUE(rating.MessageIds().isEmpty());
    }
    // Catalogue selection mode: the status once, after the result was cleared.
    g_stated = StatedAnswer{};
    g_stated.answer = 0;
    g_stated.status = 10500.0;
    CCoilRating rating(*coil, Stated());
    CoilFormState state;
    // In this mode a failing status overwrites the result itself: slot 27 gets 9999999 and slot 1
    // an error type, though the test library had filled both.
    state.selectionMode = 11;
    EXPECT_FALSE(rating.Run(state));
    // Comparing the whole list also proves that the status is reported once.
    EXPECT_EQ(rating.MessageIds(), QList<int>{CoilMessageTextId(10500)});
    EXPECT_DOUBLE_EQ(rating.Result().Number(27), 9999999.0);
    EXPECT_EQ(rating.Result().Type(1), CALC_VT_ERROR);
    // The expected value depends on whether the coil has accessory 212 at all: 623 if the map
    // holds it, -1 if not.
    EXPECT_EQ(coil->GetAccessoryValue(212), coil->m_mapAccessori.contains(212) ? 623 : -1);
}

TEST_F(CoilRating, WriteBackWithWarningAndEditionFactors)
{
    // Code 11300 must end up on the coil as text 1140920, the pair that CodeTable checks directly.
    g_stated.warning = 11300.0;
    CatalogueBlocks().m_dMoltPelva[21] = 0.0; // no [MOLTIPLICATORI Pelva] row: the drop stays
    CCoilRating rating(*coil, Stated());
    CoilFormState state;
    ASSERT_TRUE(rating.Run(state));
    EXPECT_EQ(coil->Ranghi, 6);
    EXPECT_EQ(coil->NCircuiti, 15);
    EXPECT_EQ(coil->Potenza, 34400);
    EXPECT_DOUBLE_EQ(coil->Tgout, 13.0);
    // The rated outlet's moisture at the temperature shown, not a rounded percent.
    const CGas air;
    // The outlet is shown as 13.0 instead of 12.96. Keeping 93.6 % at the warmer temperature would
    // add moisture, so the humidity is worked out again and ends slightly below 93.6.
    EXPECT_NEAR(air.GetHumidityRatio(coil->Tgout, coil->Umgout, 1.013), air.GetHumidityRatio(12.96, 93.6, 1.013), 1e-9);
    // 94 is what plain rounding of 93.6 would give.
    EXPECT_NE(coil->Umgout, 94.0);
    EXPECT_DOUBLE_EQ(coil->TLOUT1, 12.0);
    EXPECT_DOUBLE_EQ(coil->DpLiq, 20.0);
    EXPECT_EQ(coil->Sigla, QStringLiteral("94-6R-30T-1650-2.5"));
    EXPECT_EQ(coil->Collin, QStringLiteral("2\""));
    EXPECT_EQ(coil->Spessore, 260);
    EXPECT_EQ(coil->GetWarningTextId(), 1140920);
    // Six rows have five gaps of 30 mm, which makes 150 mm.
    EXPECT_DOUBLE_EQ(coil->m_dRowDepth, 5 * 30.0); // none given: from the rows
    EXPECT_TRUE(coil->IsCalculated());

    // A factor above 0 multiplies the library's drop: 20.0 x 1.1 = 22.0. The 0.0 used earlier
    // means no factor, not a drop of zero.
    CatalogueBlocks().m_dMoltPelva[21] = 1.1;
    CCoilRating again(*coil, Stated());
    ASSERT_TRUE(again.Run(state));
    EXPECT_DOUBLE_EQ(coil->DpLiq, 22.0);
}

// CoilMessageTextId looks for the exact code and gives 0 when it has none, as for 12345.
// RatingMessageTextId goes by thousands, so 11999 gives the text of group 11.
TEST_F(CoilRating, CodeTable)
{
    EXPECT_EQ(CoilMessageTextId(130), 1140640);
    EXPECT_EQ(CoilMessageTextId(41100), 1141270);
    EXPECT_EQ(CoilMessageTextId(11300), 1140920);
    EXPECT_EQ(CoilMessageTextId(-99), 1019990);
    EXPECT_EQ(CoilMessageTextId(12345), 0);
    EXPECT_EQ(RatingMessageTextId(8123), 0);
    EXPECT_EQ(RatingMessageTextId(15000), 47415);
    EXPECT_EQ(RatingMessageTextId(11999), 133890);
}

// Every coil form reads a status group through the one table: a group not in
// it falls back to the form's own text (47410 for the direct-expansion one).
TEST(CoilStatusTable, EveryFormShowsTheSameTextForAGroup)
{
    // Pairs of group and expected text. A 0 marks a group the table lacks, where each form's own
    // fallback is expected. Group 8 is left out because it gives no text at all, as checked after
    // the loop.
    const std::pair<int, int> groups[] = {{1, 47410}, {2, 47430}, {3, 47440}, {4, 47450}, {5, 47420},
                                          {6, 47460}, {7, 47440}, {9, 0},     {11, 133890}, {12, 0},
                                          {15, 47415}, {16, 0}};
    for (const auto &[group, text] : groups) {
        SCOPED_TRACE(group);
        // The last code of the group, such as 2999 for group 2.
        const int code = group * 1000 + 999;
        // A code with a text of its own would hide the group lookup, so the test first makes sure
        // that neither code table knows it.
        ASSERT_EQ(CoilMessageTextId(code), 0);
        ASSERT_EQ(PairMessageTextId(code), 0);
        EXPECT_EQ(RatingMessageTextId(code), text ? text : 47400);
        EXPECT_EQ(CondRatingTextId(code), text ? text : 47400);
        // The direct-expansion form takes the group as well as the code, and falls back to 47410
        // where the others use 47400.
        EXPECT_EQ(DxReportTextId(group, code), text ? text : 47410);
        EXPECT_EQ(PairRatingTextId(1, group, code), text ? text : 47400);
    }
    EXPECT_EQ(RatingMessageTextId(8999), 0);
    EXPECT_EQ(DxReportTextId(8, 8999), 0);
    EXPECT_EQ(PairRatingTextId(1, 8, 8999), 0);
    // The first argument matters too: with 2 instead of 1, a status of group 1 gives -1.
    EXPECT_EQ(PairRatingTextId(2, 1, 1999), -1);
}

// The road of the demo: the real library rates the coil and the section
// holds what the form shows.
TEST_F(CoilRating, RealLibraryRatesACoolingAndAHeatingCoil)
{
    // Must succeed before LoadedCoilLibrary is used, hence the ASSERT: the ratings below have
    // nothing to call without it.
    ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    CCoilRating rating(*coil, LoadedCoilLibrary());
    CoilFormState state;
    ASSERT_TRUE(rating.Run(state)) << rating.LastStatus();
    EXPECT_GT(coil->Ranghi, 0);
    // An upper bound, because the rated coil may cool further than the 13 degC asked. The heating
    // coil below has the matching lower bound.
    EXPECT_LE(coil->Tgout, 13.0);
    EXPECT_NEAR(coil->TLOUT1, 12.0, 0.1);
    EXPECT_GT(coil->PortataLiq, 0.0);
    EXPECT_GT(coil->DpAir, 0.0);
    EXPECT_GT(coil->DpLiq, 0.0);
    EXPECT_GT(coil->m_dSelectedPrice, 0.0);
    EXPECT_FALSE(coil->Sigla.isEmpty());
    EXPECT_GT(coil->GetLength(), 0);
    // The fixture restores just m_dMoltPelva, so this entry is put back by hand. The check in
    // between is an EXPECT, which does not leave the test, so the restore is reached even if it
    // fails.
    const double factor = CatalogueBlocks().m_dPerdite[20];
    CatalogueBlocks().m_dPerdite[20] = 1.0; // the pressure-drop table's coil factor
    // With a factor of 1 the section's drop is the coil's air drop rounded to one decimal.
    EXPECT_DOUBLE_EQ(coil->GetPressureDrop(0), RoundValue(coil->DpAir, 1));
    CatalogueBlocks().m_dPerdite[20] = factor;

    // Joins the cooling coil in the same unit, and needs the same layout and calculation before it
    // can be rated.
    CBatteriaSect *heating = dynamic_cast<CBatteriaSect *>(unit->AddSection(SECT_HEATING_COIL, -1));
    unit->UpdateSectionLayout(false);
    heating->Calculate(unit->IDMacchina);
    heating->Tgin = 5.0;
    heating->TipoPotenza = 3;
    heating->m_dDesignValue = 30.0;
    heating->Tlin = 80.0;
    heating->Tlout = 60.0;
    CCoilRating warm(*heating, LoadedCoilLibrary());
    CoilFormState heatingState;
    ASSERT_TRUE(warm.Run(heatingState)) << warm.LastStatus();
    EXPECT_GE(heating->Tgout, 30.0);
    EXPECT_NEAR(heating->TLOUT1, 60.0, 0.1);
    // Heating the air takes no moisture out of it, so there is no condensate.
    EXPECT_DOUBLE_EQ(heating->Condensa, 0.0);
}

} // namespace

namespace {

// The installed coil library's answer, one figure spoilt.
decltype(CoilRatingLibrary::rate) g_realRate = nullptr;
// Set by the test before each run and written into the answer by SpoiltRate.
double g_spoiltFigure = 0.0;
// Calls the real library through g_realRate, which must be set first, and then replaces one value.
// The return code and the other slots stay as the library gave them, so a refusal can come from
// that figure alone.
std::int32_t SpoiltRate(const double *in, CalcVariant *out, void *scratch)
{
    const std::int32_t rc = g_realRate(in, out, scratch);
    out[10].value = g_spoiltFigure; // the air pressure drop
    return rc;
}

} // namespace

// A rating whose answer holds a figure that is not finite: the coil keeps
// the rating it had (rows, outlet, drops, price, code) and the box names
// the library.
TEST_F(CoilRating, AnAnswerNotFiniteLeavesTheCoilAsRated)
{
    ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    CoilRatingLibrary library = LoadedCoilLibrary();
    CoilFormState state;
    // A good rating comes first, so that there is something to keep when the next one is refused.
    ASSERT_TRUE(CCoilRating(*coil, library).Run(state));
    ASSERT_GT(coil->Ranghi, 0);
    // Reads the coil anew at every call, so the same lambda serves for the state before and after.
    // The inlet values are included because a run must not leave them altered either.
    const auto rated = [this] {
        return std::make_tuple(coil->Ranghi, coil->Tgout, coil->DpAir, coil->DpLiq, coil->PortataLiq, coil->m_dSelectedPrice,
                               coil->Sigla, coil->Tgin, coil->Umgin, coil->GetWarningTextId());
    };
    const auto before = rated();
    // Saved before library.rate is replaced; the other way round SpoiltRate would call itself
    // without end.
    g_realRate = library.rate;
    library.rate = &SpoiltRate;
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        g_spoiltFigure = bad;
        // Emptied for each pass, so the single box counted below belongs to this rating.
        boxes.clear();
        CCoilRating rating(*coil, library);
        CoilFormState again;
        EXPECT_FALSE(rating.Run(again));
        // A NaN is unequal even to itself, so this would also fail if one had reached any of the
        // compared figures.
        EXPECT_TRUE(rated() == before);
        EXPECT_TRUE(std::isfinite(coil->DpAir));
        ASSERT_EQ(boxes.texts().size(), 1) << qPrintable(boxes.texts().join('|'));
        EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("calcdll:"))) << qPrintable(boxes.texts()[0]);
        EXPECT_EQ(rating.Messages(), boxes.texts());
    }
}

TEST_F(CoilRating, FiguresOutsideTheirPhysicalRangeAreRefusedBeforeAnyRule)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *what;
        std::function<void(CBatteriaSect &)> change;
    };
    // Some values change meaning with a selector: TipoPotenza 2 turns the design value into kW,
    // where 0 is refused as well as -5, and TipoPortLiq 1 turns Tlout into a flow in l/h. The NaN
    // cases matter because every ordered comparison with NaN is false, so a plain "below or above
    // the limit" test lets it through.
    const std::vector<Case> cases{
        {"inlet air no number", [nan](CBatteriaSect &c) { c.Tgin = nan; }},
        {"inlet air at -273", [](CBatteriaSect &c) { c.Tgin = -273.0; }},
        {"inlet air at 1e12", [](CBatteriaSect &c) { c.Tgin = 1e12; }},
        {"humidity -10 %", [](CBatteriaSect &c) { c.Umgin = -10.0; }},
        {"humidity 250 %", [](CBatteriaSect &c) { c.Umgin = 250.0; }},
        {"outlet air no number", [nan](CBatteriaSect &c) { c.m_dDesignValue = nan; }},
        {"capacity of -5 kW", [](CBatteriaSect &c) { c.TipoPotenza = 2, c.m_dDesignValue = -5.0; }},
        {"capacity of 0 kW", [](CBatteriaSect &c) { c.TipoPotenza = 2, c.m_dDesignValue = 0.0; }},
        {"water in infinite", [inf](CBatteriaSect &c) { c.Tlin = inf; }},
        {"water out at -100", [](CBatteriaSect &c) { c.Tlout = -100.0; }},
        {"a water flow of -300 l/h", [](CBatteriaSect &c) { c.TipoPortLiq = 1, c.Tlout = -300.0; }},
        {"glycol 80 %", [](CBatteriaSect &c) { c.PercGlicole = 80.0; }},
        {"circuit drop no number", [nan](CBatteriaSect &c) { c.CIRCUITIDPMAX = nan; }},
    };
    for (const Case &c : cases) {
        SetUp();
        c.change(*coil);
        CCoilRating rating(*coil, Stated());
        CoilFormState state;
        EXPECT_FALSE(rating.Run(state)) << c.what;
        // One message and no other: the rules on temperatures and circuits add nothing once a
        // figure is out of range.
        EXPECT_EQ(rating.MessageIds(), QList<int>{979315}) << c.what;
        EXPECT_FALSE(zolva::coils::CoilInputsMessage(*coil, true).isEmpty()) << c.what;
        EXPECT_EQ(coil->Ranghi, 0) << c.what;
        EXPECT_EQ(g_stated.calls, 0) << c.what;
        TearDown();
    }
    // A negative circuit drop keeps its own text.
    SetUp();
    // Negative but finite, so it passes the range check and meets the circuit rule, which gives
    // 47560 just as it does for 0. A NaN in the same field gives 979315.
    coil->CIRCUITIDPMAX = -5.0;
    CCoilRating rating(*coil, Stated());
    CoilFormState state;
    EXPECT_FALSE(rating.Run(state));
    EXPECT_EQ(rating.MessageIds(), QList<int>{47560});
    EXPECT_TRUE(zolva::coils::CoilInputsMessage(*coil, true).isEmpty());
}

// One fin rule for the water, direct-expansion and condensing coils: a thick
// entry (4-7) goes out thick on geometries 1 and 2 whatever its fin, P25's
// second fin is its thick one, and P40 thickens the first fin above 7 mm.
TEST(FinThickness, OneRuleForEveryCoilKind)
{
    struct Case {
        int geometry, finType;
        double pitch, mm;
    };
    // The pitch counts for some fins only: on geometry 94 fin 4 is 0.2 at exactly 7.0 mm and 0.25
    // at 8.0, while fin 1 stays at 0.11 at 8.0 and fin 5 is 0.25 already at 2.0.
    const Case cases[] = {
        {2, 0, 2.0, 0.11},  {2, 1, 2.0, 0.11}, {2, 2, 2.0, 0.1},  {2, 3, 2.0, 0.1},
        {2, 4, 2.0, 0.2},   {2, 5, 2.0, 0.2},  {2, 6, 2.0, 0.2},  {2, 7, 4.0, 0.2},
        {1, 0, 2.0, 0.11},  {1, 6, 2.0, 0.2},  {94, 0, 7.0, 0.11}, {94, 4, 7.0, 0.2},
        {94, 4, 8.0, 0.25}, {94, 1, 8.0, 0.11}, {94, 5, 2.0, 0.25}, {94, 2, 2.0, 0.1},
        {94, 6, 2.0, 0.2},  {113, 0, 2.0, 0.1}, {113, 1, 2.0, 0.2}, {113, 2, 2.0, 0.1},
        {13, 4, 2.0, 0.1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(RatedFinThickness(c.geometry, c.finType, c.pitch), c.mm)
            << "geometry " << c.geometry << " fin " << c.finType << " pitch " << c.pitch;
}

// Both phase-change coils offer the same fluids in the same order; the
// condensing coil's form (and its report) spells four of them its own way.
TEST(CoilStatusTable, RefrigerantListsShareTheirFluids)
{
    const auto &dx = CBatteriaEvapSect::Refrigerants();
    const auto &cond = CBatteriaCondSect::Refrigerants();
    ASSERT_EQ(dx.size(), 12u);
    // Both sizes are asserted before the loop, which uses one index for the two lists.
    ASSERT_EQ(cond.size(), dx.size());
    QStringList dxNames, condNames;
    for (size_t i = 0; i < dx.size(); ++i) {
        // The number stored with the name identifies the fluid, so it must agree at each position
        // even where the spelling differs, as with R410A and R410.
        EXPECT_EQ(dx[i].second, cond[i].second) << i;
        dxNames << QString::fromLatin1(dx[i].first);
        condNames << QString::fromLatin1(cond[i].first);
    }
    EXPECT_EQ(dxNames.join(u' '), QStringLiteral("R22 R134A R407C R404A R410A R507A R407F R448A R449A R452A R513A R32"));
    EXPECT_EQ(condNames.join(u' '), QStringLiteral("R22 R134a R407c R404a R410 R507A R407F R448A R449A R452A R513A R32"));
    // Pins the number itself, since the comparison above would still pass if both lists changed
    // together.
    EXPECT_EQ(dx[4].second, 16);
}
