// The India catalogue engine: the request bytes against a hand-worked
// layout, the circuit code and model size, the solution conversions, the
// acceptance test, and the walk that keeps the cheapest priced solution,
// through the coil command with a test library and catalogue.

#include "model/Offer.h"
#include "pricing/PricingCatalogue.h"
#include "model/SectionFactory.h"
#include "platform/Messages.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilCatalogue.h"
#include "sections/coils/CoilRating.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace zolva::coils;

namespace {

// Creator registered for both the cooling and the heating section; the type passed in is what
// tells the two coils apart.
std::unique_ptr<CBaseSect> CreateCoil(int type)
{
    auto coil = std::make_unique<CBatteriaSect>();
    coil->SetCoilType(type);
    return coil;
}

// Writes a value at a byte offset of a solution block. The copy goes through memcpy because an
// offset need not be aligned for T. Nothing checks the range: offset plus sizeof(T) must stay
// within the block. Callers name T, so the width written is that of the layout and not of the
// expression passed.
template <typename T>
void Put(std::vector<std::uint8_t> &s, size_t offset, T v)
{
    std::memcpy(s.data() + offset, &v, sizeof(T));
}

// A cooling solution: rows, fins per inch, outlet air (degC), total kW, liquid kPa.
std::vector<std::uint8_t> ColdSolution(int rows, int fpi, double airOut, double kw, double kpa)
{
    using namespace cold_solution;
    // Fields not written below read as zero.
    std::vector<std::uint8_t> s(kSize, 0);
    // Three bytes, so the terminating NUL is written with the code.
    std::memcpy(s.data() + kCircuiting, "FC", 3);
    Put<std::int16_t>(s, kRows, std::int16_t(rows));
    // The block counts fins per foot: 10 per inch is stored as 120.
    Put<std::int16_t>(s, kFinsPerFoot, std::int16_t(fpi * 12));
    // Temperatures are stored in degrees Fahrenheit: 12.5 degC becomes 54.5.
    Put<float>(s, kAirOut, float(airOut * 9 / 5 + 32));
    // A wet bulb half a degree below the dry bulb makes the outlet air nearly saturated, which the
    // humidity check in ConversionsAndAcceptance relies on.
    Put<float>(s, kAirOutWet, float((airOut - 0.5) * 9 / 5 + 32));
    // Capacities are stored in thousands of BTU per hour, 3.4121 to the kW. The sensible part is
    // 70 % of the total: 40 kW gives about 136.5 total and 95.5 sensible.
    Put<float>(s, kSensible, float(kw * 3.4121 * 0.7));
    Put<float>(s, kTotal, float(kw * 3.4121));
    Put<float>(s, kFlow, 20.0f);
    Put<float>(s, kLiquidOut, float(12.0 * 9 / 5 + 32));
    Put<float>(s, kVelocity, 3.0f);
    // 20 kPa is stored as 80.2, and the conversion has to bring it back to 20.
    Put<float>(s, kLiquidDrop, float(kpa * 4.01));
    Put<float>(s, kAirDrop, 0.5f);
    Put<float>(s, kTubeWall, 0.014f);
    Put<float>(s, kCircuits, 16.0f);
    Put<float>(s, kMassFactor, 1.0f);
    Put<float>(s, kRowValue, 20.0f);
    return s;
}

// The test library: the solutions of each row by its circuit code.
struct TestLibrary {
    // What the library's first function answers: 1 lets the walk go on, 0 is the library that is
    // not ready.
    int initAnswer = 1;
    // Keyed by the circuit code of the catalogue row, as the request carries it, and not by the
    // circuiting written inside the solutions.
    std::map<QByteArray, std::vector<std::vector<std::uint8_t>>> solutions;
    // The solutions of the last selection. The pointers handed to the engine point into these
    // vectors, so they hold until the next selection or until the list is cleared.
    std::vector<std::vector<std::uint8_t>> current;
    size_t next = 0;
    int selects = 0;
    std::vector<std::uint8_t> lastRequest;
};
// Shared by the functions of Library(), which capture nothing; SetUp replaces it, so no test sees
// the solutions or counts of another.
TestLibrary g_lib;

// Fills the library's four functions in order: the readiness answer, the clearing of the
// solutions, the selection for a request, and the step through the solutions found.
CatalogueLibrary Library()
{
    return {[](const char *) { return g_lib.initAnswer; }, [] { g_lib.current.clear(); },
            [](void *request) {
                ++g_lib.selects;
                const auto *bytes = static_cast<const std::uint8_t *>(request);
                // Copies a fixed 200 bytes, so the request passed in must be at least that long.
                g_lib.lastRequest.assign(bytes, bytes + 200);
                // Reads up to the first NUL, so the request must hold a terminated circuit code at
                // offset 32.
                const QByteArray code(reinterpret_cast<const char *>(bytes + 32));
                // A code without an entry gets an empty list here, which the return below reports
                // as 1, no solution.
                g_lib.current = g_lib.solutions[code];
                g_lib.next = 0;
                return g_lib.current.empty() ? 1 : 0;
            },
            [](int first) -> const void * {
                // A nonzero argument starts again at the first solution. With two solutions, calls
                // with 1, 0, 0 give the first, the second and null.
                if (first)
                    g_lib.next = 0;
                return g_lib.next < g_lib.current.size() ? g_lib.current[g_lib.next++].data() : nullptr;
            }};
}

// Gives each test an India unit with one cooling coil whose inputs are ready to rate, and
// catalogue sources that answer from the members below. A test sets rows, prices and
// g_lib.solutions, runs the engine or the coil command, then reads the coil and what the sources
// recorded.
class CoilCatalogueEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_lib = TestLibrary{};
        // Global state that outlives the fixture, which is why TearDown sets it back to 0.
        AppState().m_nIndiaProject = 1;
        // The creators must be registered before AddSection, since the cast below needs a
        // CBatteriaSect.
        SetSectionCreator(SECT_COOLING_COIL, &CreateCoil);
        SetSectionCreator(SECT_HEATING_COIL, &CreateCoil);
        unit = std::make_unique<COffer>();
        unit->IDMacchina = 4;
        // The real machine number selects the model size: 40 is size 250 in ModelSizeText.
        unit->IDMacchinaReale = 40;
        unit->Base = unit->Baserip = 1770;
        unit->Altezza = unit->AltezzaRip = 1340;
        unit->Alt1 = unit->Alt1Rip = 1200;
        unit->Base1 = unit->Base1Rip = 1650;
        unit->Portata = unit->Portatarip = 10000;
        // Face velocity in m/s: 2.78 m3/s through 1.65 x 1.2 m gives about 1.40.
        unit->Velgas = unit->VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
        unit->latoattacchi = 1;
        coil = dynamic_cast<CBatteriaSect *>(unit->AddSection(SECT_COOLING_COIL, -1));
        unit->UpdateSectionLayout(false);
        coil->Calculate(unit->IDMacchina);
        coil->Tgin = 27.0;
        coil->Umgin = 50.0;
        // With kind 3 the design value is the outlet air temperature, here 13 degC; with kind 4 it
        // is a number of rows.
        coil->TipoPotenza = 3;
        coil->m_dDesignValue = 13.0;
        coil->Tlin = 7.0;
        coil->Tlout = 12.0;
        // 10 holds the search to the fin pitch given in PassoAlette, 10 fins per inch; 11 accepts
        // any pitch.
        coil->TIPOSELEZIONE = 10;
        coil->PassoAlette = 10.0;
        coil->CIRCUITIDPMAX = 50.0;
        coil->TEL = 11;
    }
    void TearDown() override
    {
        // The unit is destroyed while the India flag is still set.
        unit.reset();
        AppState().m_nIndiaProject = 0;
    }
    // Rows of the catalogue and their prices by designation.
    CatalogueSources Sources()
    {
        // The functions capture the fixture, so they read rows, prices and flags at the time of
        // the call: a test may change these after building the sources, but must not use the
        // sources after the fixture is gone.
        CatalogueSources s;
        s.rows = [this](const CBatteriaSect &, bool, bool byPitch, int fpi, std::vector<CoilCatalogueRow> &out) {
            queriedByPitch = byPitch;
            queriedFpi = fpi;
            // False reports a failed read, which is different from a catalogue that returns no
            // rows.
            if (catalogueFails)
                return false;
            out = rows;
            return true;
        };
        s.price = [this](const CBatteriaSect &, const QString &designation, CataloguePrice &p) {
            // Recorded before the lookup, so a designation without a price counts as asked for
            // too.
            priced.push_back(designation);
            const auto it = prices.find(designation);
            if (it == prices.end())
                return CatalogueSources::PriceOutcome::NoRow;
            p.price = it->second;
            p.weight = 80.0;
            p.header = QStringLiteral("1 1/2\"");
            p.quotaD = 120.0;
            p.depth = 180;
            return CatalogueSources::PriceOutcome::Row;
        };
        // Loading succeeds for either coil kind; a library that is not ready is simulated through
        // initAnswer instead.
        s.library = [](bool, CatalogueLibrary &lib, QString &) {
            lib = Library();
            return true;
        };
        return s;
    }

    // Constructed before SetUp runs, so the creators registered there fall within its lifetime.
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    std::unique_ptr<COffer> unit;
    // Points at the section added to the unit; the fixture does not delete it, and it is not to be
    // used after TearDown.
    CBatteriaSect *coil = nullptr;
    std::vector<CoilCatalogueRow> rows;
    std::map<QString, double> prices;
    std::vector<QString> priced;
    bool catalogueFails = false;
    bool queriedByPitch = false;
    int queriedFpi = 0;
};

} // namespace

TEST(CoilCatalogueCodes, CircuitCodeAndModelSize)
{
    // The code is the part between the second and third dash. "A-BCD-E" has just two dashes and so
    // gives an empty code.
    EXPECT_EQ(CircuitCode(QStringLiteral("A-B-12-C")), QByteArray("12"));
    EXPECT_EQ(CircuitCode(QStringLiteral("A-BCD-E")), QByteArray());
    EXPECT_EQ(CircuitCode(QStringLiteral("CW4-250-FC-LH")), QByteArray("FC"));
    EXPECT_EQ(CircuitCode(QStringLiteral("NODASH")), QByteArray());
    EXPECT_EQ(ModelSizeText(40), QByteArray("250"));
    EXPECT_EQ(ModelSizeText(55), QByteArray("1225"));
    // A machine without a size gives an empty text, which leaves the size field of a request at
    // its preset.
    EXPECT_EQ(ModelSizeText(39), QByteArray());
    // 10 fins per inch gives the nominal 2.5 mm and not the exact 25.4 / 10 = 2.54.
    EXPECT_DOUBLE_EQ(FinPitchForFpi(10, 0.0), 2.5);
    EXPECT_DOUBLE_EQ(FinPitchForFpi(9, 9.0), 9.0);
}

TEST_F(CoilCatalogueEngine, ColdRequestBytes)
{
    CCoilCatalogue engine(*coil, Sources());
    ColdCoilRequest r;
    // The preset has to come before the fill: the fill leaves some bytes alone, and the checks
    // below expect the preset in them.
    engine.PresetColdBlock(r);
    // 1270 mm is expected as 50 inches at offset 28.
    coil->m_nFinnedLength = 1270;
    // Expected as the 16-bit 4 at offset 120 of the cold block and at offset 108 of the hot one.
    coil->m_dDesignValue = 4;
    coil->TipoTubo = 1;
    engine.FillColdBlock(r, QStringLiteral("CW4-250-FC-LH"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(r.bytes.data())), QByteArray("250"));
    EXPECT_EQ(r.bytes[4], 0xFF); // after the NUL the preset bytes stay
    EXPECT_EQ(r.Get<std::int16_t>(16), 32767);
    EXPECT_FLOAT_EQ(r.Get<float>(28), 50.0f);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(r.bytes.data() + 32)), QByteArray("FC"));
    EXPECT_FLOAT_EQ(r.Get<float>(48), 0.014f);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(r.bytes.data() + 52)), QByteArray("DE"));
    // "DE" and its NUL take bytes 52 to 54, so byte 55 keeps the preset.
    EXPECT_EQ(r.bytes[55], 0xFF);
    // m3/h to cubic feet per minute: 10000 would be 5886.
    EXPECT_FLOAT_EQ(r.Get<float>(56), float(coil->m_dCalcAirflow * 0.5886));
    EXPECT_EQ(r.Get<std::int32_t>(60), 1);
    EXPECT_FLOAT_EQ(r.Get<float>(64), 80.6f);
    EXPECT_GT(r.Get<float>(68), 60.0f); // the wet bulb, below the dry bulb
    EXPECT_LT(r.Get<float>(68), 80.6f);
    EXPECT_FLOAT_EQ(r.Get<float>(72), 32767.0f);
    EXPECT_FLOAT_EQ(r.Get<float>(92), 44.6f);
    // The water's rise from 7 to 12 degC is a difference, so it is scaled without the offset of
    // 32: 5 x 9/5 = 9.
    EXPECT_FLOAT_EQ(r.Get<float>(96), 9.0f);
    EXPECT_EQ(r.Get<std::int32_t>(104), 0); // no glycol
    EXPECT_EQ(r.bytes[110], 0xFF);
    EXPECT_EQ(r.bytes[111], 0xFF);
    EXPECT_EQ(r.Get<std::int16_t>(120), 4);
    EXPECT_EQ(r.Get<std::int16_t>(122), 32767);
    // Fins per foot, from the 10 per inch in PassoAlette.
    EXPECT_EQ(r.Get<std::int16_t>(124), 120);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(r.bytes.data() + 132)), QByteArray("AL"));
    EXPECT_EQ(r.Get<std::int32_t>(188), 32767);
    EXPECT_FLOAT_EQ(r.Get<float>(192), 1.0f);
    EXPECT_FLOAT_EQ(r.Get<float>(196), 1.0f);

    unit->IDMacchinaReale = 39; // not in the size table
    ColdCoilRequest unsized;
    engine.PresetColdBlock(unsized);
    engine.FillColdBlock(unsized, QStringLiteral("CW4-250-FC-LH"));
    for (size_t k = 0; k < 16; ++k)
        EXPECT_EQ(unsized.bytes[k], 0xFF) << k;

    HotCoilRequest hot;
    engine.PresetHotBlock(hot);
    // Set after the cold block was checked without glycol; the hot block must now carry the type
    // and the percentage.
    coil->PercGlicole = 30.0;
    coil->TipoGlic = 2;
    engine.FillHotBlock(hot, QStringLiteral("HW2-250-HC-LH"));
    // The hot block has its own layout: the 27 degC inlet air is at offset 72 here and at 64 in
    // the cold one.
    EXPECT_FLOAT_EQ(hot.Get<float>(72), 80.6f);
    EXPECT_FLOAT_EQ(hot.Get<float>(100), 0.00025f);
    EXPECT_EQ(hot.Get<std::int32_t>(92), 2);
    EXPECT_EQ(hot.Get<std::int16_t>(96), 30);
    EXPECT_EQ(hot.Get<std::int16_t>(108), 4);
    EXPECT_FLOAT_EQ(hot.Get<float>(180), 1.0f);
}

TEST_F(CoilCatalogueEngine, ConversionsAndAcceptance)
{
    CCoilCatalogue engine(*coil, Sources());
    CoilRatingResult r;
    const auto s = ColdSolution(4, 10, 12.5, 40.0, 20.0);
    engine.ConvertColdSolution(r, s.data());
    // The tolerances allow for the single precision of the block.
    EXPECT_NEAR(r.Number(0), 40.0, 1e-4);
    // The same capacity in kcal/h, 34400, which is what kind 0 is measured against below.
    EXPECT_NEAR(r.Number(1), 40.0 * 860, 0.1);
    EXPECT_NEAR(r.Number(2), 12.5, 1e-4);
    EXPECT_GT(r.Number(3), 85.0);
    EXPECT_LE(r.Number(3), 100.0);
    EXPECT_NEAR(r.Number(6), 20.0 * 60 * 3.7854, 1e-3);
    EXPECT_NEAR(r.Number(11), 20.0, 1e-4);
    // The sensible share in percent of the total.
    EXPECT_NEAR(r.Number(22), 70.0, 1e-3);
    EXPECT_DOUBLE_EQ(r.Number(25), 4.0);
    // Slot 99 keeps the fins per inch, slot 53 the pitch in mm that FinPitchForFpi gives for them.
    EXPECT_DOUBLE_EQ(r.Number(99), 10.0);
    EXPECT_DOUBLE_EQ(r.Number(53), 2.5);
    EXPECT_NEAR(r.Number(73), 80.0, 1e-4);
    // The number after GI is the coil's design value, 13 here, and not the solution's 4 rows.
    // During a walk the design value holds the row count of the catalogue row, so the walk tests
    // find 4 or 6 in that place.
    EXPECT_EQ(r.Text(29), QStringLiteral("CW-1/2-CU14-AL-GI-13-40T-%1-10-FC-RH").arg(coil->m_nFinnedLength));

    struct Case {
        int kind;
        double target;
        bool accepted;
    };
    // Kind 0 compares kcal/h, 1 kW, 2 the outlet air and 3 the rows; kind 4 is refused. Outlet air
    // and rows are one lower here than in TipoPotenza, where they are 3 and 4. A cooling coil may
    // reach the outlet temperature exactly: 12.5 passes for 12.5 and fails for 12.4.
    for (const Case &c : {Case{0, 34000, true}, Case{0, 35000, false}, Case{1, 39.99, true}, Case{1, 40.1, false},
                          Case{2, 12.5, true}, Case{2, 12.4, false}, Case{3, 4, true}, Case{3, 5, false},
                          Case{4, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.target);
        EXPECT_EQ(engine.AcceptSolution(r, c.kind, c.target), c.accepted);
    }
    coil->CIRCUITIDPMAX = 15.0; // the saved limit stays the command's
    EXPECT_TRUE(engine.AcceptSolution(r, 3, 4));
    // The pressure limit is taken when the engine is built, so the new limit of 15 needs a new
    // engine.
    CCoilCatalogue tight(*coil, Sources());
    EXPECT_FALSE(tight.AcceptSolution(r, 3, 4)); // 20 kPa above 15
    // Put back first, so that the refusal below comes from the pitch alone: 10 fins per inch
    // against 12.
    coil->CIRCUITIDPMAX = 50.0;
    coil->PassoAlette = 12.0;
    CCoilCatalogue otherPitch(*coil, Sources());
    EXPECT_FALSE(otherPitch.AcceptSolution(r, 3, 4));
    // Unlike the pressure limit, the selection type is read from the coil at each call: otherPitch
    // was built before this change and follows it.
    coil->TIPOSELEZIONE = 11; // automatic: any pitch
    EXPECT_TRUE(otherPitch.AcceptSolution(r, 3, 4));
}

TEST_F(CoilCatalogueEngine, TheCheapestPricedSolutionWinsAndTheInputsComeBack)
{
    rows = {{10.0, 4, 16, 1650, 40, 1, QStringLiteral("CW4-250-AA-LH")},
            {10.0, 6, 16, 1650, 40, 1, QStringLiteral("CW6-250-BB-LH")}};
    // Row AA: a coil too warm (13.5 degC) and one of 12.5; row BB: two meeting the duty.
    g_lib.solutions["AA"] = {ColdSolution(4, 10, 13.5, 30.0, 20.0), ColdSolution(4, 10, 12.5, 40.0, 20.0)};
    // The codes AA and BB only lead to these solutions; the designations carry the solutions' own
    // circuiting, FC.
    g_lib.solutions["BB"] = {ColdSolution(6, 10, 11.0, 50.0, 25.0), ColdSolution(6, 10, 10.0, 55.0, 30.0)};
    const auto name = [&](int rowsCount, const char *circuiting) {
        return QStringLiteral("CW-1/2-CU14-AL-GI-%1-40T-1650-10-%2-RH").arg(rowsCount).arg(QLatin1String(circuiting));
    };
    // Both BB solutions carry one designation: priced alike, the first found wins over the later.
    prices[name(4, "FC")] = 1500.0;
    // The coil with more rows is the cheaper one, so a walk that took the fewest rows would fail
    // here.
    prices[name(6, "FC")] = 1200.0;
    CCoilRating rating(*coil, {});
    rating.SetCatalogueSources(Sources());
    CoilFormState state;
    state.geometry = 2;
    // One run covers the whole path: read the rows, select for each, convert and accept the
    // solutions, price them, and write the best into the coil.
    ASSERT_TRUE(rating.Run(state)) << rating.Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(queriedByPitch);
    EXPECT_EQ(queriedFpi, 10);
    // One selection for each catalogue row.
    EXPECT_EQ(g_lib.selects, 2);
    // Four solutions less the one at 13.5 degC, which misses the 13 degC target.
    EXPECT_EQ(priced.size(), 3u); // the too-warm solution is never priced
    EXPECT_EQ(coil->Ranghi, 6);
    EXPECT_EQ(coil->Sigla, name(6, "FC"));
    EXPECT_DOUBLE_EQ(coil->m_dSelectedPrice, 1200.0);
    EXPECT_NEAR(coil->Tgout, 11.0, 1e-9); // the first of the two at that price
    EXPECT_EQ(coil->Collin, QStringLiteral("1 1/2\""));
    EXPECT_EQ(coil->Spessore, 180);
    EXPECT_NEAR(coil->DpLiq, 25.0, 1e-4); // no edition factor in India
    // The walk's rows do not stay in the inputs.
    EXPECT_DOUBLE_EQ(coil->m_dDesignValue, 13.0);
    EXPECT_DOUBLE_EQ(coil->PassoAlette, 10.0);
    EXPECT_DOUBLE_EQ(coil->CIRCUITIDPMAX, 50.0);
    EXPECT_EQ(coil->TipoPotenza, 3);
    EXPECT_EQ(coil->m_nFinnedHeight, 1200);
}

TEST_F(CoilCatalogueEngine, NoCoilEndsQuietlyAndACatalogueErrorIsShown)
{
    rows = {{10.0, 4, 16, 1650, 40, 1, QStringLiteral("CW4-250-AA-LH")}};
    g_lib.solutions["AA"] = {ColdSolution(4, 10, 12.5, 40.0, 20.0)};
    struct Case {
        const char *name;
        double price; // < -1: no price row
        int init;
        bool fails;
    };
    // Four of the cases must end without a message; an unreadable catalogue is the one that shows
    // a box.
    for (const Case &c : {Case{"price at the ceiling", 999999.0, 1, false}, Case{"negative price", -5.0, 1, false},
                          Case{"no price row", -2.0, 1, false}, Case{"library not ready", 1000.0, 0, false},
                          Case{"catalogue not readable", 1000.0, 1, true}}) {
        SCOPED_TRACE(c.name);
        prices.clear();
        if (c.price >= -1.0)
            prices[QStringLiteral("CW-1/2-CU14-AL-GI-4-40T-1650-10-FC-RH")] = c.price;
        g_lib.initAnswer = c.init;
        catalogueFails = c.fails;
        boxes.clear();
        // The coil is shared by the cases, so its rows are cleared before each run.
        coil->Ranghi = 0;
        CCoilRating rating(*coil, {});
        rating.SetCatalogueSources(Sources());
        CoilFormState state;
        state.geometry = 2;
        EXPECT_FALSE(rating.Run(state));
        EXPECT_EQ(coil->Ranghi, 0);
        // The inputs must be back after a failed run too, since the walk changes them while it
        // works.
        EXPECT_DOUBLE_EQ(coil->m_dDesignValue, 13.0);
        EXPECT_DOUBLE_EQ(coil->PassoAlette, 10.0);
        EXPECT_EQ(boxes.texts().size(), c.fails ? 1u : 0u);
        if (c.fails) {
            EXPECT_EQ(boxes.texts().front(), QStringLiteral("Error reading coils data.\nOperation aborted"));
        }
    }
}

TEST_F(CoilCatalogueEngine, HeatingSolutionFinPitch)
{
    CBatteriaSect *heating = dynamic_cast<CBatteriaSect *>(unit->AddSection(SECT_HEATING_COIL, -1));
    CCoilCatalogue engine(*heating, Sources());
    for (const auto &[fpi, pitch] : {std::pair{10, 2.5}, std::pair{9, 9.0}}) {
        // Everything but the two fields below is zero, including the tube wall, which is why the
        // designation reads CU0 where a wall of 0.014 gives CU14.
        std::vector<std::uint8_t> s(hot_solution::kSize, 0);
        Put<std::int16_t>(s, hot_solution::kFinsPerFoot, std::int16_t(fpi * 12));
        Put<float>(s, hot_solution::kAirOut, 86.0f);
        CoilRatingResult r;
        engine.ConvertHotSolution(r, s.data());
        EXPECT_DOUBLE_EQ(r.Number(53), pitch) << fpi;
        EXPECT_NEAR(r.Number(2), 30.0, 1e-4);
        // A heating solution gets a fixed 1.0 here, where a cooling one gets its sensible
        // percentage; the capacities in this block are zero, so no quotient could give it.
        EXPECT_DOUBLE_EQ(r.Number(22), 1.0);
        EXPECT_TRUE(r.Text(29).startsWith(QStringLiteral("HW-1/2-CU0-AL-"))) << r.Text(29).toStdString();
    }
}

// The suppliers' libraries of the demo over the demo catalogue of size 250:
// a cooling coil 27 degC / 50 % to 13 degC with water 7/12 degC and a
// heating coil 5 to 30 degC with water 80/60 degC, each the cheapest
// catalogue coil that meets its duty; a folder without the sizes file or
// without the libraries gives no coil.
TEST_F(CoilCatalogueEngine, TheSuppliersLibrariesRateTheDemoCatalogue)
{
    zolva::test::PricingCatalogue demo;
    ASSERT_TRUE(demo.open());
    {
        // The unit takes the demo's India size: its catalogue coils must fit its face.
        CDynamicCommand size;
        ASSERT_TRUE(demo.db.m_dbMacchine.QueryQuietly(
            size, QStringLiteral("SELECT ALTEZZA, BASE, ALT1, BASE1 FROM MACCHINE WHERE IDMACCHINAREALE = ?"), {40}));
        ASSERT_FALSE(size.IsEOF());
        // Columns count from 1, in the order of the SELECT.
        unit->Altezza = unit->AltezzaRip = size.GetLong(1);
        unit->Base = unit->Baserip = size.GetLong(2);
        unit->Alt1 = unit->Alt1Rip = size.GetLong(3);
        unit->Base1 = unit->Base1Rip = size.GetLong(4);
        // SetUp laid the unit out with other dimensions, so layout and coil must be worked out
        // again before rating.
        unit->UpdateSectionLayout(false);
        coil->Calculate(unit->IDMacchina);
    }
    // Uses the program's own catalogue readers and library loader in place of the fixture's. The
    // libraries' path is copied into the loader function, which runs after this lambda has
    // returned.
    const auto sources = [](const QString &libraries, const QString &folder) {
        CatalogueSources s;
        s.rows = &ReadCatalogueRows;
        s.price = &ReadCataloguePrice;
        s.library = [libraries](bool heating, CatalogueLibrary &lib, QString &missing) {
            return LoadCatalogueLibrary(libraries, heating, lib, missing);
        };
        s.folder = folder;
        return s;
    };
    const QString demoDir = QStringLiteral(ZOLVA_DEMO_DIR);
    const QString coilData = QStringLiteral(ZOLVA_DEMO_DIR "/INDIACOILS");
    {
        CCoilRating rating(*coil, {});
        rating.SetCatalogueSources(sources(demoDir, coilData));
        CoilFormState state;
        state.geometry = 2;
        ASSERT_TRUE(rating.Run(state)) << rating.Messages().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_GT(coil->Ranghi, 0);
    EXPECT_LE(coil->Tgout, 13.0);
    EXPECT_EQ(coil->Sigla, QStringLiteral("CW-1/2-CU14-AL-GI-%1-40T-1650-10-40-RH").arg(coil->Ranghi));
    // The demo price rises by 260 a row, 1940 for 4 rows and 2460 for 6, so the cheapest coil is
    // the one with the fewest rows that meets the duty.
    EXPECT_DOUBLE_EQ(coil->m_dSelectedPrice, 900.0 + coil->Ranghi * 260.0); // the demo's price of that row
    EXPECT_EQ(coil->Collin, QStringLiteral("2\""));
    EXPECT_NEAR(coil->TLOUT1, 12.0, 0.2);
    EXPECT_GT(coil->PortataLiq, 0.0);
    EXPECT_GT(coil->DpLiq, 0.0);
    EXPECT_GT(coil->DpAir, 0.0);
    // One row fewer does not meet the duty: the walk took the cheapest that does.
    const int chosen = coil->Ranghi;
    // The comparison steps down by two rows and is skipped when the walk already chose 4.
    if (chosen > 4) {
        // Kind 4 asks for a fixed number of rows, so the run succeeds and shows the outlet air
        // that coil reaches.
        coil->TipoPotenza = 4;
        coil->m_dDesignValue = chosen - 2;
        CCoilRating fewer(*coil, {});
        fewer.SetCatalogueSources(sources(demoDir, coilData));
        CoilFormState state;
        state.geometry = 2;
        ASSERT_TRUE(fewer.Run(state));
        EXPECT_GT(coil->Tgout, 13.0);
        // The coil is rated again at the end of the test, so its duty is put back.
        coil->TipoPotenza = 3;
        coil->m_dDesignValue = 13.0;
    }

    CBatteriaSect *heating = dynamic_cast<CBatteriaSect *>(unit->AddSection(SECT_HEATING_COIL, -1));
    unit->UpdateSectionLayout(false);
    heating->Calculate(unit->IDMacchina);
    heating->Tgin = 5.0;
    heating->TipoPotenza = 3;
    // The same kind as for cooling, but a heating coil has to reach at least this temperature.
    heating->m_dDesignValue = 30.0;
    heating->Tlin = 80.0;
    heating->Tlout = 60.0;
    heating->TIPOSELEZIONE = 10;
    heating->PassoAlette = 10.0;
    heating->TEL = 11;
    {
        CCoilRating warm(*heating, {});
        warm.SetCatalogueSources(sources(demoDir, coilData));
        CoilFormState state;
        state.geometry = 2;
        ASSERT_TRUE(warm.Run(state)) << warm.Messages().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_GE(heating->Tgout, 30.0);
    EXPECT_NEAR(heating->TLOUT1, 60.0, 0.2);
    EXPECT_TRUE(heating->Sigla.startsWith(QStringLiteral("HW-1/2-CU14-AL-GI-")));

    // The first pair loads the libraries but has no sizes file in its folder and ends quietly; the
    // second finds no libraries and must name the missing one.
    for (const auto &[libraries, folder, message] :
         {std::tuple{demoDir, demoDir, QString()}, // no sizes file: the library is not ready
          std::tuple{coilData, coilData, QStringLiteral("Could not load libCold32.so")}}) {
        boxes.clear();
        CCoilRating none(*coil, {});
        none.SetCatalogueSources(sources(libraries, folder));
        CoilFormState state;
        state.geometry = 2;
        EXPECT_FALSE(none.Run(state));
        // The coil still held rows from the runs above, so a failed run clears them instead of
        // leaving the former result.
        EXPECT_EQ(coil->Ranghi, 0);
        EXPECT_EQ(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }
}
