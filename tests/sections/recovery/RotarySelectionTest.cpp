// The rotary heat recovery: its rows and defaults, the request it builds for
// each supplier, the rows it makes of the library's records, the error texts,
// the automatic choice, the checks of the chosen wheel, and a whole
// selection through the installed library and TurbeloLib.

#include "../other/DemoSections.h"

#include "db/Language.h"
#include "db/CachedTables.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RotarySelection.h"
#include "sections/recovery/SerrandeSect.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <map>

#include <string>
#include <vector>

using namespace zolva::test;
using zolva::suppliers::SireLibrary;

namespace {

// A library of stated results: the records, model texts and warnings a
// test puts in, and the requests it was given.
struct Fixture {
    // What FxSelect() returns: the number of records, or a negative error code. It is set apart
    // from the records, so a test that changes their number must change this too.
    int answer = 0;
    std::vector<SRecuRawResult> records;
    // Klingenburg's summer check rates one wheel (field 9): its record by diameter.
    std::map<double, SRecuRawResult> summerRecords;
    // Field 9 of the latest request. FxSelect() stores it and FxResult() reads it, so the two have
    // to be called in that order.
    double givenWheel = 0;
    std::vector<std::u16string> models, motors, warnings;
    // A copy of each request. The list stays empty when the selection refuses its input before it
    // asks the library.
    std::vector<SRecuInput> requests;
    int heCalls = 0;
};
// Global because the library's entries are plain function pointers without a context argument.
// Reset() puts a fresh one in place, so nothing carries over between tests.
Fixture g_fx;

int FxSelect(const SRecuInput *in)
{
    g_fx.requests.push_back(*in);
    g_fx.givenWheel = in->field[9];
    // A request that names a wheel is a rating of that one wheel: 1 if summerRecords knows the
    // diameter, 0 if not. The key is a double and must match exactly, which holds for whole
    // figures such as 1200.
    if (g_fx.givenWheel > 0 && !g_fx.summerRecords.empty())
        return g_fx.summerRecords.count(g_fx.givenWheel) ? 1 : 0;
    return g_fx.answer;
}
int FxResult(int i, SRecuRawResult *r)
{
    // When one wheel was rated there is a single record, so the index is not looked at.
    if (g_fx.givenWheel > 0 && g_fx.summerRecords.count(g_fx.givenWheel)) {
        *r = g_fx.summerRecords[g_fx.givenWheel];
        return 0;
    }
    // Indexes count from 1. The check is needed because answer may promise more records than the
    // test has put in.
    if (i < 1 || i > int(g_fx.records.size()))
        return -4;
    *r = g_fx.records[size_t(i - 1)];
    return 0;
}
const char16_t *FxText(const std::vector<std::u16string> &v, int i)
{
    // The pointer leads into g_fx and is valid only until the test changes that list. An index
    // outside 1 to size gives null.
    return i >= 1 && i <= int(v.size()) ? v[size_t(i - 1)].c_str() : nullptr;
}
const char16_t *FxModel(int i) { return FxText(g_fx.models, i); }
const char16_t *FxMotor(int i) { return FxText(g_fx.motors, i); }
int FxWarning(int i, char16_t *t)
{
    const char16_t *w = FxText(g_fx.warnings, i);
    // An index without a warning becomes an empty, terminated text rather than an error, so tests
    // need not fill the warnings.
    std::u16string s = w ? w : u"";
    std::copy(s.begin(), s.end(), t);
    t[s.size()] = u'\0';
    return 0;
}
int FxHE(const char *, const char *, const char *, const char *)
{
    // Counted so that a test can see that building a request has registered the customer code.
    ++g_fx.heCalls;
    return 0;
}
int FxOrvel(const char *) { return 0; }
int FxHoval(const char *, const char *, const char *, const char *) { return 0; }

SireLibrary FixtureLibrary()
{
    SireLibrary l;
    // Set by hand because no library is loaded. The functions all work on g_fx, so every copy of
    // this table gives the same answers.
    l.ready = true;
    l.SetCustomerCodeHoval = FxHoval;
    l.SetCustomerCodeHE = FxHE;
    l.SetCustomerCodeOrvel = FxOrvel;
    l.SelectRec = FxSelect;
    l.GetRecResults = FxResult;
    l.RecModelInfo = FxModel;
    l.RecMotorModelInfo = FxMotor;
    l.RecWarningInfo = FxWarning;
    return l;
}

// The function type is deduced from the member that receives the address, so the void pointer of
// dlsym() is cast to the declared signature. A name that the library does not export leaves the
// member null.
template <class F>
void Bind(void *h, const char *name, F &f)
{
    f = reinterpret_cast<F>(dlsym(h, name));
}

// The installed library, by full path, as start-up loads it; unloaded
// again when the test ends, as the program unloads it at exit.
struct InstalledLibrary {
    InstalledLibrary()
    {
        // RTLD_NOW resolves all symbols at once, so an unresolved one shows here and not in the
        // middle of a selection. RTLD_LOCAL keeps the library's names out of the lookups of
        // others.
        l.handle = dlopen((std::string(ZOLVA_DEMO_DIR) + "/libsirelib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!l.handle)
            return;
        Bind(l.handle, "SetCustomerCodeHoval", l.SetCustomerCodeHoval);
        Bind(l.handle, "SetCustomerCodeHE", l.SetCustomerCodeHE);
        Bind(l.handle, "SetCustomerCodeOrvel", l.SetCustomerCodeOrvel);
        Bind(l.handle, "SetPricePathERI", l.SetPricePathERI);
        Bind(l.handle, "SelectRec", l.SelectRec);
        Bind(l.handle, "GetRecResults", l.GetRecResults);
        Bind(l.handle, "RecModelInfo", l.RecModelInfo);
        Bind(l.handle, "RecMotorModelInfo", l.RecMotorModelInfo);
        Bind(l.handle, "RecWarningInfo", l.RecWarningInfo);
        // These three are enough to select and to list wheels. The remaining entries may be null
        // and the library still counts as ready.
        l.ready = l.SelectRec && l.GetRecResults && l.RecModelInfo;
    }
    // After this the function pointers in l lead nowhere, so a copy of l must not be used longer
    // than this object lives.
    ~InstalledLibrary()
    {
        if (l.handle)
            dlclose(l.handle);
    }
    // A copy would hold the same handle, and the library would be closed twice.
    InstalledLibrary(const InstalledLibrary &) = delete;
    InstalledLibrary &operator=(const InstalledLibrary &) = delete;
    SireLibrary l;
};

// Offsets are in bytes and the fields are doubles of 8 bytes, so offset 16 is value[2]. An offset
// that is not a multiple of 8 would be cut down to the field before it.
void Put(SRecuRawResult &r, int offset, double v) { r.value[offset / 8] = v; }

// A Tervalo-like record: a wheel of the given casing width and price.
SRecuRawResult Wheel(double casing, double price, double efficiency = 75)
{
    // Everything starts at 0, so what a test does not put in, such as the frost flags at 328 and
    // 480, is simply not set.
    SRecuRawResult r{};
    // More decimals than a row keeps, so that rounding can be seen: the supply drop of 120.456
    // comes out as 120.46 or as 120, depending on the supplier.
    Put(r, 16, 120.456), Put(r, 72, 118.2), Put(r, 24, 15.26), Put(r, 32, 5.0), Put(r, 40, efficiency);
    Put(r, 80, 2.0), Put(r, 88, 4.0), Put(r, 120, 45000), Put(r, 128, 40000), Put(r, 152, 180), Put(r, 160, 300);
    // The wheel's diameter at 200 is the casing less 100: a casing of 1300 holds a wheel of 1200.
    Put(r, 168, price), Put(r, 192, casing), Put(r, 200, casing - 100), Put(r, 464, 76.04), Put(r, 472, 75);
    Put(r, 496, 110), Put(r, 504, 108), Put(r, 536, casing), Put(r, 656, 2), Put(r, 800, 74), Put(r, 896, 1);
    return r;
}

// Fixture for the selection: a unit of 5000 m3/h, a section with usable input, and a library whose
// answers come from g_fx. A test fills g_fx, runs CRotarySelection and then reads the section, the
// rows and the message boxes.
struct Rotary : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(demo.open(machinesSql()));
        demo.SetSize(4, 5000);
        unit().Portatarip = 5000;
        section.SetOffer(&unit());
        section.m_dPortEsterna = section.m_dPortEspulsa = 5000;
        section.m_dUrEsterna = 80;
        section.m_dUrEspulsa = 40;
        section.m_dTempEspulsa = 22;
        Reset();
    }
    // Also called between the cases of a test, to undo what the case before has changed. It
    // restores the listed fields only; accessories, temperatures and the chosen wheel stay as they
    // are.
    void Reset()
    {
        section.m_dPortEsterna = section.m_dPortEspulsa = 5000;
        section.m_dMinRend = 70;
        section.m_nTipoRend = 1;
        section.m_nMarca = RECOVERY_TERVALO;
        section.SetStatusMessage(0);
        unit().m_bSelectionLocked = 0;
        demo.boxes.clear();
        g_fx = Fixture{};
        SetEcodesignClock(nullptr);
    }
    // The clock is set through a free function and would otherwise still be in force when the next
    // test runs.
    void TearDown() override { SetEcodesignClock(nullptr); }
    virtual QString machinesSql() const { return QString(); }
    COffer &unit() { return *demo.unit; }
    // Builds the request without sending it, so g_fx.requests stays empty. The supplier is left in
    // the section afterwards.
    SRecuInput Request(int supplier, int finPitch = 1)
    {
        section.m_nMarca = supplier;
        CRotarySelection sel(section, library);
        sel.m_nFinPitchPosition = finPitch;
        SRecuInput in;
        sel.BuildRotarySelectionInput(in);
        return in;
    }
    DemoSections demo;
    CRecupRotativoSect section;
    SireLibrary library = FixtureLibrary();
};

} // namespace

TEST(RotaryRow, AResetRowHasItsThreeMarksAndNothingElse)
{
    sRecup r;
    // A number, a string and the raw character buffer are dirtied, so the reset is shown for each
    // kind of field.
    r.price = 9;
    r.designation = QStringLiteral("x");
    r.warningText[0] = u'w';
    ResetRotaryRow(r);
    EXPECT_EQ(r.valid, -1);
    EXPECT_EQ(r.erpEfficiency2, 0.5);
    EXPECT_EQ(r.extra20, -99);
    EXPECT_EQ(r.price, 0);
    EXPECT_TRUE(r.designation.isEmpty());
    EXPECT_TRUE(r.WarningText().isEmpty());
}

TEST_F(Rotary, AFreshSectionHasItsDefaultsAndOwnsItsDampers)
{
    CRecupRotativoSect s;
    EXPECT_EQ(s.m_nResultIndex, -1);
    EXPECT_EQ(s.m_dPortEsterna, 0);
    EXPECT_EQ(s.m_dTempEsterna, -5);
    EXPECT_EQ(s.m_dTempEste, 32);
    EXPECT_EQ(s.m_dDpImpostata, 250);
    EXPECT_EQ(s.m_nMarca, RECOVERY_TERVALO);
    EXPECT_EQ(s.m_nPassoAlette, 1);
    EXPECT_EQ(s.m_chosen.valid, -1);
    // The two rows do not start alike: the summer row has the 0.5 of a reset row, the chosen one
    // has 0 although its valid is -1 as well.
    EXPECT_EQ(s.m_chosen.erpEfficiency2, 0.0);
    EXPECT_EQ(s.m_summer.erpEfficiency2, 0.5);
    EXPECT_EQ(s.m_pDamperForm, nullptr);
    EXPECT_FALSE(s.IsCalculated());
    // The outer two are ordinary dampers and the middle one recirculates. The indexes 0, 1 and 2
    // are used with this meaning throughout the tests.
    const int types[] = {SECT_DAMPER, SECT_RECIRCULATION_DAMPER, SECT_DAMPER};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.Damper(i).m_nType, types[i]);
        // Each damper points back to its section, which is how its formula questions can reach the
        // section's flows.
        EXPECT_EQ(s.Damper(i).m_pRecoverySection, &s);
        EXPECT_EQ(s.Dampers()[size_t(i)], &s.Damper(i));
    }
    EXPECT_EQ(s.Damper(2).GetPosition(), 999);
}

TEST_F(Rotary, EcodesignQueriesReadTheChosenAndTheSummerRows)
{
    section.m_chosen.extra23 = 1, section.m_chosen.extra24 = 2;
    section.m_chosen.supplyPressureDrop = 3, section.m_chosen.exhaustPressureDrop = 4;
    section.m_summer.extra23 = 5, section.m_summer.extra24 = 6;
    section.m_chosen.erpEfficiency2 = 70, section.m_summer.extra18 = 55;
    // Only kinds 0 and 1 look at the season. Kinds 2 and 3 give the drops of the chosen row and 4
    // and 5 its extra23 and extra24, even when summer is asked for. An unknown kind answers
    // 100000, too large to pass for a real drop.
    const struct {
        int kind, season;
        double drop;
    } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 1, 5}, {1, 1, 6}, {2, 1, 3}, {3, 0, 4}, {4, 1, 1}, {5, 1, 2},
                 {6, 0, 100000}, {-1, 0, 100000}};
    for (const auto &c : cases)
        EXPECT_EQ(section.GetErpPressureDrop(std::int16_t(c.kind), std::int16_t(c.season)), c.drop) << c.kind;
    EXPECT_EQ(section.GetRecoveryEfficiency(1, 1), 55);
    EXPECT_EQ(section.GetRecoveryEfficiency(0, 0), 70);
    // An erpEfficiency of 0 counts as not given, and erpEfficiency2 takes its place. Any other
    // value, as the 74 below, goes first.
    section.m_chosen.erpEfficiency = 0;
    EXPECT_EQ(section.GetErpEfficiency(), 70);
    section.m_chosen.erpEfficiency = 74;
    EXPECT_EQ(section.GetErpEfficiency(), 74);
}

TEST_F(Rotary, EachSupplierGetsItsOwnRequest)
{
    section.m_dTempEsterna = 0;
    section.m_dUrEspulsa = 0;
    const SRecuInput t = Request(RECOVERY_TERVALO);
    EXPECT_EQ(t.field[0], 31);
    EXPECT_EQ(t.field[7], 0.0001); // a zero reaches Tervalo as 0.0001
    EXPECT_EQ(t.field[4], 0.0001);
    EXPECT_DOUBLE_EQ(t.field[2], 1.01325);
    EXPECT_EQ(t.field[26], 121);
    // The largest wheel: W + 400 / n, at most 2 H.
    EXPECT_EQ(t.field[30], 1770 + 400);
    // The unit is 1770 wide and has one wheel, so 1770 + 400 / 1 = 2170. Twice the height is
    // larger here and does not limit it.
    EXPECT_EQ(t.field[31], 1770 + 400);
    EXPECT_EQ(g_fx.heCalls, 1);

    const SRecuInput h = Request(RECOVERY_HOVAL);
    EXPECT_EQ(h.field[0], 19);
    EXPECT_EQ(h.field[7], 0); // the others receive the zero
    EXPECT_EQ(h.field[13], 50);
    EXPECT_EQ(h.field[39], 2600);
    EXPECT_EQ(h.field[87], 70);

    const SRecuInput k = Request(RECOVERY_KLINGENBURG);
    EXPECT_EQ(k.field[0], 5);
    // This supplier takes the absolute humidity, computed from 0 degC, 80 % and 1.01325 bar,
    // instead of the relative one.
    EXPECT_DOUBLE_EQ(k.field[8], CGas().GetHumidityRatio(0, 80, 1.01325));
    EXPECT_EQ(k.field[39], 2550);
    EXPECT_EQ(k.field[90], 2025);

    // Fin pitches by list position.
    const struct {
        // Position 9 gives the same 1.7 as position 0, so a position the list does not have falls
        // back to the first pitch. The pitch of 0 for the last supplier's first entry is sent on
        // as it is.
        int supplier, position;
        double pitch;
    } pitches[] = {{RECOVERY_TERVALO, 0, 1.7}, {RECOVERY_TERVALO, 4, 1.55}, {RECOVERY_TERVALO, 9, 1.7},
                   {RECOVERY_KLINGENBURG, 1, 1.8}, {RECOVERY_HOVAL, 0, 0}, {RECOVERY_HOVAL, 6, 2.7}};
    for (const auto &p : pitches)
        EXPECT_EQ(Request(p.supplier, p.position).field[11], p.pitch) << p.supplier << " " << p.position;

    // Wheel kinds from accessories 196 and 198.
    section.m_mapAccessori[196].m_nIdValAccessorio = 567;
    section.m_mapAccessori[198].m_nIdValAccessorio = 573;
    EXPECT_EQ(Request(RECOVERY_TERVALO).field[19], 5);
    EXPECT_EQ(Request(RECOVERY_KLINGENBURG).field[19], 3);
    EXPECT_EQ(Request(RECOVERY_HOVAL).field[26], 2);
    // Accessory 198 keeps its 573 from above, so the changes below come from this value alone.
    section.m_mapAccessori[196].m_nIdValAccessorio = 973;
    EXPECT_EQ(Request(RECOVERY_TERVALO).field[19], -1);
    EXPECT_EQ(Request(RECOVERY_TERVALO).field[10], 20);
    EXPECT_EQ(Request(RECOVERY_HOVAL).field[19], 3);
}

TEST_F(Rotary, SupplierErrorsGiveTheirTexts)
{
    struct Case {
        int supplier, code;
        bool flag;
        // Flag and text are independent. Code -150 sets the flag but shows no box, and -50 does
        // neither. An unknown code falls back to a general text with one supplier and stays silent
        // with another.
        int text; // 0: no box
    };
    const Case cases[] = {
        {RECOVERY_TERVALO, -2503, true, 1150059}, {RECOVERY_TERVALO, -1119, true, 1150034},
        {RECOVERY_TERVALO, -105, true, 1140400},  {RECOVERY_TERVALO, -115, true, 1140545},
        {RECOVERY_TERVALO, -203, true, 1140570},  {RECOVERY_TERVALO, -50, false, 0},
        {RECOVERY_TERVALO, -150, true, 0},        {RECOVERY_TERVALO, 3, false, 0},
        {RECOVERY_HOVAL, -9999998, true, 1160000}, {RECOVERY_HOVAL, -3, true, 1160003},
        {RECOVERY_HOVAL, -424242, true, 1160000}, {RECOVERY_KLINGENBURG, -202001, true, 1170009},
        {RECOVERY_KLINGENBURG, -12345, true, 0},
    };
    // The section is not reset between cases, so the flag left set by -203 must be cleared by the
    // call for -50 itself.
    for (const Case &c : cases) {
        demo.boxes.clear();
        section.m_nMarca = c.supplier;
        CRotarySelection sel(section, library);
        sel.ReportRotarySupplierError(c.code, true);
        EXPECT_EQ(section.m_bSelectionError != 0, c.flag) << c.code;
        const auto shown = demo.boxes.entries();
        // A fatal check, because shown[0] is read next.
        ASSERT_EQ(shown.size(), c.text ? 1u : 0u) << c.code;
        if (c.text) {
            EXPECT_EQ(shown[0].text, AppLanguage().GetText(c.text)) << c.code;
            EXPECT_TRUE(shown[0].caption.startsWith(QStringLiteral("ZOLVA - "))) << c.code;
        }
    }
}

TEST_F(Rotary, TervaloListingStopsAtTheFirstWheelItMayNotList)
{
    g_fx.answer = 4;
    g_fx.records = {Wheel(1300, 6000), Wheel(1400, 5000), Wheel(1500, 4000), Wheel(1600, 3000)};
    // The third name stands for a pair of wheels and ends the list. The fourth is not reached,
    // although it is a single wheel and the cheapest at 3000. The blanks round the first name are
    // trimmed away.
    g_fx.models = {u" RI AL 1200 ", u"RI AL 1300", u"2 x RI AL 1000", u"RI AL 1500"};
    g_fx.motors = {u"m", u"m", u"m", u"m"};
    section.m_nMarca = RECOVERY_TERVALO;
    CRotarySelection sel(section, library);
    sel.SelectRotaryRecovery();
    ASSERT_EQ(sel.Rows().size(), 2u);
    EXPECT_EQ(sel.ResultList(), QStringList({QStringLiteral("RI AL 1200"), QStringLiteral("RI AL 1300")}));
    // The cheaper of the two is applied; the flows check marked the exhaust side.
    EXPECT_EQ(sel.SelectedResult(), 1);
    EXPECT_EQ(section.m_nResultIndex, 1);
    EXPECT_EQ(section.m_chosen.price, 5000);
    // The record says 120.456; rows of this supplier keep two decimals.
    EXPECT_EQ(section.m_chosen.supplyPressureDrop, 120.46);
    EXPECT_TRUE(section.IsCalculated());

    // A wheel wider than W + 400 ends the list too.
    g_fx.records = {Wheel(1300, 6000), Wheel(2200, 1000)};
    g_fx.models = {u"A", u"B"};
    g_fx.answer = 2;
    // The same selection runs again and its rows are replaced, not added to. The limit is 1770 +
    // 400 = 2170, so the wheel of 2200 is dropped although it costs least.
    sel.SelectRotaryRecovery();
    EXPECT_EQ(sel.Rows().size(), 1u);
}

TEST_F(Rotary, NoTervaloRowEndsWithTheLibrarysCount)
{
    g_fx.answer = -50;
    section.m_nMarca = RECOVERY_TERVALO;
    CRotarySelection sel(section, library);
    sel.SelectRotaryRecovery();
    EXPECT_TRUE(sel.Rows().empty());
    EXPECT_FALSE(section.m_bSelectionError);
    // The number in the box is the library's answer, unchanged. It is told this way because -50 is
    // not treated as an error and leaves the flag unset.
    EXPECT_EQ(demo.boxes.texts().value(0), QStringLiteral("Recuperatore non selezionabile.\nErr N.:-50"));
    EXPECT_FALSE(section.IsCalculated());
}

TEST_F(Rotary, TheAutomaticChoiceAndTheStoredIndex)
{
    section.m_nMarca = RECOVERY_TERVALO;
    CRotarySelection sel(section, library);
    // Runs one selection over wheels that differ only in price and name, starting from a stored
    // index, and returns the index that the section holds afterwards.
    auto run = [&](std::vector<double> prices, int stored) {
        g_fx.records.clear();
        g_fx.models.clear();
        for (double p : prices) {
            g_fx.records.push_back(Wheel(1300, p));
            // The digit is the number of names so far, which gives RI AL 0, RI AL 1 and so on. It
            // stays a digit for up to ten prices.
            g_fx.models.push_back(u"RI AL " + std::u16string(1, char16_t(u'0' + g_fx.models.size())));
        }
        g_fx.answer = int(prices.size());
        // Has to be set before the selection, which reads it as the earlier choice and then
        // overwrites it.
        section.m_nResultIndex = stored;
        sel.SelectRotaryRecovery();
        return section.m_nResultIndex;
    };
    EXPECT_EQ(run({7000, 6000}, 3), 1);              // the stored index lies outside: the cheapest
    EXPECT_EQ(run({7000, 8000, 500, 900, 100}, 1), 1); // within: the user's earlier choice
    EXPECT_EQ(run({6000, 5000, 5000}, -1), 1);        // equal lowest prices: the first
    // This works on the rows left by the last run. They all have an efficiency of 75, so the first
    // one wins.
    EXPECT_EQ(sel.PickRotaryResult(0), 0);             // mode 0: the highest efficiency, first of equals
}

TEST_F(Rotary, AfterALoadTheStoredDesignationWinsOverTheIndex)
{
    g_fx.answer = 3;
    g_fx.records = {Wheel(1300, 6000), Wheel(1300, 5000), Wheel(1300, 4000)};
    g_fx.models = {u"RI AL 1200", u"RI AL 1300", u"RI AL 1400"};
    section.m_nMarca = RECOVERY_TERVALO;
    // The index says RI AL 1200 and the stored name RI AL 1300, so the result shows which of the
    // two counts.
    section.m_nResultIndex = 0;
    section.m_strLoadedModel = QStringLiteral("RI AL 1300");
    CRotarySelection sel(section, library);
    sel.SelectRotaryRecovery();
    EXPECT_EQ(section.m_chosen.designation, QStringLiteral("RI AL 1300"));
    EXPECT_TRUE(section.m_strLoadedModel.isEmpty());
    // The name has been used up and cleared, so this run goes by index 1. A free choice would have
    // taken the third wheel at 4000.
    sel.SelectRotaryRecovery();
    EXPECT_EQ(section.m_chosen.designation, QStringLiteral("RI AL 1300")); // now by the index it took
}

TEST_F(Rotary, AWheelTooLargeForTheUnitIsFlagged)
{
    section.m_nMarca = RECOVERY_TERVALO;
    CRotarySelection sel(section, library);
    g_fx.answer = 1;
    // Such a wheel may be listed, since the limit for the list is 2170, but it is wider than the
    // unit and has to be flagged.
    g_fx.records = {Wheel(1900, 100)}; // above W = 1770, within W + 400
    g_fx.models = {u"RI AL 1800"};
    sel.SelectRotaryRecovery();
    EXPECT_EQ(section.GetWarningTextId(), 14545);
    section.m_dPortEspulsa = 6000; // exhaust above the return flow: 30064, then 30063
    sel.SelectRotaryRecovery();
    // The wheel is still too wide, but the section holds one warning at a time and the one about
    // the flows is what remains.
    EXPECT_EQ(section.GetWarningTextId(), 30063);
    section.m_dPortEspulsa = 5000;
    g_fx.records = {Wheel(1300, 100)};
    sel.SelectRotaryRecovery();
    // A selection without complaint also clears the warning left by the one before.
    EXPECT_EQ(section.GetWarningTextId(), 0);
}

namespace {
// Plain functions because SetEcodesignClock() takes a function pointer. The two times lie on
// either side of the change of tier.
QDateTime Before2018() { return QDateTime(QDate(2017, 11, 27), QTime(23, 0)); }
QDateTime After2018() { return QDateTime(QDate(2020, 1, 1), QTime(0, 0)); }
} // namespace

TEST_F(Rotary, EcodesignMessagesFollowTheTierInForce)
{
    unit().ECO = 1;
    section.m_mapAccessori[197].m_nIdValAccessorio = 571;
    section.m_nMarca = RECOVERY_TERVALO;
    CRotarySelection sel(section, library);
    struct Case {
        QDateTime (*clock)();
        double efficiency;
        int text; // 0: none
    };
    // The limit itself is enough: 67.0 passes in the earlier tier and 66.9 does not, 73.0 passes
    // in the later one and 72.9 does not.
    const Case cases[] = {{Before2018, 67.0, 0}, {Before2018, 66.9, 157390}, {After2018, 72.9, 157400},
                          {After2018, 73.0, 0}};
    for (const Case &c : cases) {
        SetEcodesignClock(c.clock);
        SRecuRawResult r = Wheel(1300, 100);
        // Overwrites the 76.04 that Wheel() puts in, which would pass in both tiers.
        Put(r, 464, c.efficiency);
        g_fx.answer = 1;
        g_fx.records = {r};
        g_fx.models = {u"RI"};
        section.m_nResultIndex = -1;
        sel.SelectRotaryRecovery();
        EXPECT_EQ(section.m_strErpMessage, c.text ? AppLanguage().GetText(c.text) : QString()) << c.efficiency;
    }
    // The last record, at 73.0, would pass. The message now comes from the accessory alone and
    // does not depend on the efficiency.
    section.m_mapAccessori[197].m_nIdValAccessorio = 570;
    sel.SelectRotaryRecovery();
    EXPECT_EQ(section.m_strErpMessage, AppLanguage().GetText(911157));
}

TEST_F(Rotary, BadInputChangesNothingAndSaysWhatThePartSays)
{
    section.m_nMarca = RECOVERY_TERVALO;
    CRotarySelection sel(section, library);
    struct Case {
        const char *name;
        // A captureless lambda converts to this pointer. It gets the section, the unit and the
        // selection, because each case spoils another of the three.
        void (*spoil)(CRecupRotativoSect &, COffer &, CRotarySelection &);
        int text, status;
    };
    const Case cases[] = {
        {"zero flow", [](CRecupRotativoSect &s, COffer &, CRotarySelection &) { s.m_dPortEspulsa = 0; }, 0, 0},
        {"MINREND 0", [](CRecupRotativoSect &s, COffer &, CRotarySelection &) { s.m_dMinRend = 0; }, 30100, 0},
        {"Hoval fin pitch 4",
         [](CRecupRotativoSect &s, COffer &, CRotarySelection &l) {
             s.m_nMarca = RECOVERY_HOVAL;
             l.m_nFinPitchPosition = 4;
         },
         1159999, 0},
        {"locked unit", [](CRecupRotativoSect &, COffer &u, CRotarySelection &) { u.m_bSelectionLocked = 1; }, 0,
         134922},
    };
    for (const Case &c : cases) {
        Reset();
        // Made anew for each case, so that the fin pitch position set by one does not reach the
        // next.
        CRotarySelection s(section, library);
        c.spoil(section, unit(), s);
        s.SelectRotaryRecovery();
        // No request at all: the input is checked before the library is called.
        EXPECT_TRUE(g_fx.requests.empty()) << c.name;
        EXPECT_TRUE(s.Rows().empty()) << c.name;
        EXPECT_FALSE(section.IsCalculated()) << c.name;
        // The locked unit is the one case that speaks through the section's status instead of a
        // box.
        EXPECT_EQ(section.GetWarningTextId(), c.status) << c.name;
        const QStringList shown = demo.boxes.texts();
        if (c.text)
            EXPECT_EQ(shown, QStringList{AppLanguage().GetText(c.text)}) << c.name;
        else
            EXPECT_TRUE(shown.isEmpty()) << c.name;
    }
}

TEST_F(Rotary, ALibraryNotReadyTakesTheExceptionPath)
{
    // A default table has ready unset and no functions, so the selection must stop before it calls
    // through one of them.
    SireLibrary none;
    section.m_nMarca = RECOVERY_TERVALO;
    CRotarySelection sel(section, none);
    sel.SelectRotaryRecovery();
    EXPECT_EQ(demo.boxes.texts(), QStringList{QStringLiteral("Rotary HE DLL not registered properly")});
    EXPECT_TRUE(sel.Rows().empty());
    EXPECT_FALSE(section.IsCalculated());
}

TEST_F(Rotary, HovalRowsTakeTheirOwnColumnsAndWarnings)
{
    SRecuRawResult r = Wheel(1300, 4000);
    Put(r, 216, 1), Put(r, 264, 71.234), Put(r, 32, 55.5), Put(r, 88, 90.25), Put(r, 328, 1);
    // Without drops at standard density the row derives them. At -5 degC the air has 101325 / (287
    // * 268.15) = 1.317 kg/m3; divided by 1.2 and multiplied by the drop of 120, this gives about
    // 131.7.
    Put(r, 496, 0), Put(r, 504, 0);
    // 2410 against a limit of 1770 + 600 = 2370. The wheel is left out although it is the cheaper
    // one.
    SRecuRawResult tooWide = Wheel(1800 + 600 + 10, 100); // n x size above W + 600
    g_fx.answer = 2;
    g_fx.records = {r, tooWide};
    g_fx.models = {u"HOVAL ENR 1200, details", u"HOVAL X"};
    g_fx.motors = {u" drive ", u"d"};
    g_fx.warnings = {u" Frost risk ", u""};
    section.m_nMarca = RECOVERY_HOVAL;
    CRotarySelection sel(section, library);
    sel.SelectRotaryRecovery();
    ASSERT_EQ(sel.Rows().size(), 1u);
    const sRecup &row = section.m_chosen;
    // The name is cut at its comma, and the motor and the warning lose their outer blanks.
    EXPECT_EQ(row.designation, QStringLiteral("HOVAL ENR 1200"));
    EXPECT_EQ(row.motorText, QStringLiteral("drive"));
    EXPECT_EQ(row.temperatureRatio, 71.23);
    EXPECT_EQ(row.supplyOutletRh, 55.5);
    // Whole pascals here, where the listing test above keeps two decimals of the same 120.456. The
    // outlet temperature of 15.26 keeps one decimal.
    EXPECT_EQ(row.supplyPressureDrop, 120);
    EXPECT_EQ(row.supplyOutletTemp, 15.3);
    EXPECT_EQ(section.m_strSupplierWarning, QStringLiteral("Frost risk"));
    // Drops at standard density from the drops themselves when the record has none.
    EXPECT_NEAR(row.extra23, 101325 / (287 * (-5 + 273.15)) / 1.2 * 120, 0.01);
}

TEST_F(Rotary, AWholeSelectionThroughTheInstalledLibrary)
{
    // Declared before the selection, so the library is unloaded only after the selection is gone.
    const InstalledLibrary installed;
    ASSERT_TRUE(installed.l.ready);
    section.m_nMarca = RECOVERY_TERVALO;
    CRotarySelection sel(section, installed.l);
    sel.SelectRotaryRecovery();
    ASSERT_FALSE(sel.Rows().empty()) << demo.boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(section.IsCalculated());
    int cheapest = sel.Rows()[0]->price;
    for (const auto &row : sel.Rows()) {
        // The required 70 and the allowed 250 Pa are met with a small tolerance, so rows down to
        // about 69.3 and up to 257.5 Pa may appear.
        EXPECT_GE(row->efficiency, 70 / 1.01);
        EXPECT_LE(row->supplyPressureDrop, 250 * 1.03);
        // The outdoor air at -5 is warmed towards the exhaust air at 22, a span of 27 K. An
        // efficiency of 75 gives -5 + 20.25 = 15.25 degC.
        EXPECT_NEAR(row->supplyOutletTemp, -5 + row->efficiency / 100 * 27, 0.05);
        cheapest = std::min(cheapest, row->price);
    }
    EXPECT_EQ(section.m_chosen.price, cheapest);
    // The summer check of the same wheel: the outdoor air is cooled.
    EXPECT_EQ(section.m_summer.designation, section.m_chosen.designation);
    // 32 degC is the section's default summer temperature outdoors, so anything below it means
    // that the wheel cools.
    EXPECT_LT(section.m_summer.supplyOutletTemp, 32);
    EXPECT_GT(section.m_summer.recoveryPower, 0);

    // Hoval at -15 degC: a wheel at frost risk carries the warning.
    section.m_nMarca = RECOVERY_HOVAL;
    section.m_dTempEsterna = -15;
    // Without this the index chosen from the previous supplier's list would be taken as the user's
    // choice in a different list.
    section.m_nResultIndex = -1;
    sel.m_nFinPitchPosition = 0;
    sel.SelectRotaryRecovery();
    ASSERT_FALSE(sel.Rows().empty());
    bool warned = false;
    for (const auto &row : sel.Rows())
        warned = warned || row->warningCount > 0;
    EXPECT_TRUE(warned);

    // Klingenburg rates the chosen wheel again for the summer check.
    section.m_nMarca = RECOVERY_KLINGENBURG;
    section.m_dTempEsterna = -5;
    section.m_nResultIndex = -1;
    sel.m_nFinPitchPosition = 2;
    sel.SelectRotaryRecovery();
    ASSERT_FALSE(sel.Rows().empty());
    // The summer row must belong to the very wheel that was chosen, not to another size from the
    // list.
    EXPECT_EQ(section.m_summer.wheelSize, section.m_chosen.wheelSize);
    EXPECT_FALSE(section.m_summer.designation.isEmpty());
    EXPECT_LT(section.m_summer.supplyOutletTemp, 32);
}

// Rows over the allowance (250 Pa) in either season are marked in the list
// and the form, and the automatic choice passes them by.
TEST_F(Rotary, RowsOverTheAllowanceInEitherSeasonAreMarkedAndNotChosen)
{
    const QString mark = AppLanguage().GetText(14551);
    ASSERT_FALSE(mark.isEmpty());
    SRecuRawResult summerOver = Wheel(1300, 3000), winterOver = Wheel(1400, 3500), within = Wheel(1500, 4000);
    // 280.4 prints as 280 in the note further down, against the section's default allowance of
    // 250.
    Put(summerOver, 336, 280.4); // summer supply drop (extra11)
    Put(winterOver, 72, 255);    // winter exhaust drop
    g_fx.answer = 3;
    g_fx.records = {summerOver, winterOver, within};
    g_fx.models = {u"RI AL 1200", u"RI AL 1300", u"RI AL 1400"};
    section.m_nMarca = RECOVERY_TERVALO;
    CRotarySelection sel(section, library);
    sel.SelectRotaryRecovery();
    ASSERT_EQ(sel.Rows().size(), 3u);
    // The mark records the season, which decides later between the two texts of the note.
    EXPECT_EQ(sel.Rows()[0]->overAllowance, kOverInSummer);
    EXPECT_EQ(sel.Rows()[1]->overAllowance, kOverInWinter);
    EXPECT_EQ(sel.Rows()[2]->overAllowance, 0);
    EXPECT_EQ(sel.ResultList(), QStringList({QStringLiteral("RI AL 1200 ") + mark, QStringLiteral("RI AL 1300 ") + mark,
                                             QStringLiteral("RI AL 1400")}));
    // Both cheaper wheels, at 3000 and 3500, are over the allowance and are passed by.
    EXPECT_EQ(section.m_chosen.price, 4000); // the cheapest within the allowance
    EXPECT_TRUE(section.IsCalculated());
    EXPECT_TRUE(RotaryDropNote(section).isEmpty());

    // Taken by hand, a marked wheel says what is over and by how much.
    sel.ApplyRotaryResult(0);
    // Taking a row by hand is not refused, so the mark has to travel with it into the section.
    EXPECT_EQ(section.m_chosen.overAllowance, kOverInSummer);
    EXPECT_EQ(RotaryDropNote(section), AppLanguage().GetText(14549).arg(QStringLiteral("280"), QStringLiteral("250")));
    sel.ApplyRotaryResult(1);
    EXPECT_EQ(RotaryDropNote(section), AppLanguage().GetText(14548).arg(QStringLiteral("255"), QStringLiteral("250")));
    // The section's designation is the wheel's own, never the mark.
    EXPECT_EQ(section.m_chosen.designation, QStringLiteral("RI AL 1300"));

    // Every wheel over: the list stays, none is taken, the title says why.
    g_fx.answer = 2;
    g_fx.records = {summerOver, winterOver};
    // Applying a row by hand has left an index behind. It is cleared so that the choice is
    // automatic again and can find nothing to take.
    section.m_nResultIndex = -1;
    sel.SelectRotaryRecovery();
    EXPECT_EQ(sel.Rows().size(), 2u);
    // The rows stay for the user to pick from, but -1 tells that none has been applied, and the
    // section does not count as calculated.
    EXPECT_EQ(sel.SelectedResult(), -1);
    EXPECT_FALSE(section.IsCalculated());
    EXPECT_EQ(section.GetWarningTextId(), 14553);
}

TEST_F(Rotary, AKlingenburgWheelOverTheAllowanceInSummerMakesWayForTheNext)
{
    // Its rows carry no summer figures: the summer check rates the cheapest
    // again, finds 300 Pa, and the next one is rated and taken.
    SRecuRawResult cheap = Wheel(1300, 3000), next = Wheel(1400, 3500);
    // The diameter is what the summer request sends back in field 9, and it is the key in
    // summerRecords. The summer copies below are made after this, so they keep it.
    Put(cheap, 200, 1200), Put(next, 200, 1300);
    SRecuRawResult cheapSummer = cheap, nextSummer = next;
    Put(cheapSummer, 16, 300), Put(nextSummer, 16, 240);
    g_fx.answer = 2;
    // The first request names no wheel and gets these two. The later ones name 1200 and then 1300
    // and are answered from summerRecords.
    g_fx.records = {cheap, next};
    g_fx.summerRecords = {{1200, cheapSummer}, {1300, nextSummer}};
    g_fx.models = {u"KLINGENBURG A", u"KLINGENBURG B"};
    section.m_nMarca = RECOVERY_KLINGENBURG;
    CRotarySelection sel(section, library);
    sel.SelectRotaryRecovery();
    ASSERT_EQ(sel.Rows().size(), 2u);
    // The mark is set after the list was made, once the summer rating has come back with 300 Pa
    // against 250.
    EXPECT_EQ(sel.Rows()[0]->overAllowance, kOverInSummer);
    EXPECT_EQ(section.m_chosen.price, 3500);
    EXPECT_EQ(section.m_summer.supplyPressureDrop, 240);
    EXPECT_TRUE(RotaryDropNote(section).isEmpty());
    EXPECT_TRUE(sel.ResultList().value(0).endsWith(AppLanguage().GetText(14551)));
}

// Every maker's row holds the same quantities in the same fields: efficiency
// the supply side's temperature efficiency, temperatureRatio the exhaust
// side's, humidityEfficiency the supply side's, extra2 the exhaust side's.
// The same wheels, from the installed library, with less exhaust than
// outdoor air so that the two sides differ.
TEST_F(Rotary, EveryMakersFiguresMeanTheSame)
{
    const InstalledLibrary installed;
    ASSERT_TRUE(installed.l.ready);
    section.m_dPortEsterna = 5000;
    section.m_dPortEspulsa = 4000;
    struct Maker {
        int supplier, finPitch; // the list position of the 2.0 mm fin pitch
    } makers[] = {{RECOVERY_TERVALO, 1}, {RECOVERY_HOVAL, 5}, {RECOVERY_KLINGENBURG, 2}};
    // Rows of several wheels are left out, since their figures would not compare with a single
    // one. The key is the diameter cut to a whole number.
    std::map<int, std::map<int, sRecup>> rows; // supplier -> diameter -> its one-wheel row
    for (const Maker &m : makers) {
        section.m_nMarca = m.supplier;
        section.m_nResultIndex = -1;
        CRotarySelection sel(section, installed.l);
        sel.m_nFinPitchPosition = m.finPitch;
        sel.SelectRotaryRecovery();
        ASSERT_FALSE(sel.Rows().empty()) << m.supplier;
        for (const auto &row : sel.Rows())
            if (row->wheelCount == 1)
                rows[m.supplier][int(row->extra3)] = *row;
    }
    const double tOut = section.m_dTempEsterna, tEx = section.m_dTempEspulsa;
    int compared = 0;
    for (const auto &[diameter, t] : rows[RECOVERY_TERVALO]) {
        SCOPED_TRACE(diameter);
        // Tervalo's own: the supply side's and the exhaust side's temperature ratios.
        EXPECT_NEAR(t.efficiency, (t.supplyOutletTemp - tOut) / (tEx - tOut) * 100, 0.05);
        EXPECT_NEAR(t.temperatureRatio, (tEx - t.exhaustOutletTemp) / (tEx - tOut) * 100, 0.05);
        EXPECT_GT(t.temperatureRatio, t.efficiency); // less exhaust: its side changes more
        for (int supplier : {RECOVERY_HOVAL, RECOVERY_KLINGENBURG}) {
            const auto found = rows[supplier].find(diameter);
            // A diameter that the other supplier does not list is skipped, not counted as a
            // failure.
            if (found == rows[supplier].end())
                continue;
            const sRecup &o = found->second;
            SCOPED_TRACE(supplier);
            // The tolerance is just over 0.01, so a difference in the last of two decimals still
            // passes.
            EXPECT_NEAR(o.efficiency, t.efficiency, 0.011);
            EXPECT_NEAR(o.temperatureRatio, t.temperatureRatio, 0.011);
            EXPECT_NEAR(o.humidityEfficiency, t.humidityEfficiency, 0.011);
            EXPECT_NEAR(o.extra2, t.extra2, 0.05);
            ++compared;
        }
    }
    // Without this the test would pass even if the suppliers had no diameter in common and nothing
    // had been compared.
    EXPECT_GE(compared, 4);
}

TEST_F(Rotary, FrostOnTheExhaustSideIsNoted)
{
    struct Case {
        const char *name;
        int supplier;
        // The three figures vary independently, so a note can be traced either to an outlet below
        // 0 or to the flag. A flag counts even when the outlet is above 0.
        double exhaustOut, condensate, frostFlag;
        bool noted;
    } cases[] = {
        {"Tervalo, outlet below 0 degC", RECOVERY_TERVALO, -1.6, 4.3, 0, true},
        {"Tervalo, the library's frost flag", RECOVERY_TERVALO, 2.0, 1.5, 1, true},
        {"Tervalo, no frost", RECOVERY_TERVALO, 2.0, 1.5, 0, false},
        {"Klingenburg, its frost case", RECOVERY_KLINGENBURG, 1.0, 1.0, 103009, true},
        {"Hoval, outlet below 0 degC", RECOVERY_HOVAL, -0.4, 2.0, 0, true},
        {"Hoval, above 0 degC (its warning speaks)", RECOVERY_HOVAL, 3.0, 2.0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SRecuRawResult r = Wheel(1300, 3000);
        Put(r, 80, c.exhaustOut), Put(r, 136, c.condensate), Put(r, 216, 1);
        // The frost flag lies at a different offset for one of the suppliers, and there it is a
        // code rather than a 1.
        Put(r, c.supplier == RECOVERY_KLINGENBURG ? 328 : 480, c.frostFlag);
        // Only the library's answers are renewed; the section keeps its settings from SetUp.
        g_fx = Fixture{};
        g_fx.answer = 1;
        g_fx.records = {r};
        g_fx.models = {u"RI AL 1200"};
        section.m_nMarca = c.supplier;
        section.m_nResultIndex = -1;
        CRotarySelection sel(section, library);
        sel.SelectRotaryRecovery();
        ASSERT_EQ(sel.Rows().size(), 1u);
        const QString note = RotaryFrostNote(section);
        EXPECT_EQ(!note.isEmpty(), c.noted) << note.toStdString();
        if (c.noted) {
            // The temperature is shown with one decimal and the condensate with two, so -1.6 and
            // 4.3 print as -1.6 and 4.30.
            EXPECT_EQ(note, AppLanguage().GetText(14547).arg(QString::number(section.m_chosen.exhaustOutletTemp, 'f', 1),
                                                             QString::number(c.condensate, 'f', 2)));
        }
    }
}

namespace {
// A wheel chosen, so that the section counts as calculated.
void Choose(CRecupRotativoSect &s)
{
    s.m_chosen.valid = 1;
    s.m_chosen.designation = QStringLiteral("RI AL 1200");
    s.m_chosen.price = 6000;
    s.m_chosen.supplyPressureDrop = 120;
    s.m_chosen.exhaustPressureDrop = 110;
}
} // namespace

TEST_F(Rotary, TheCalculationReadsTheDamperAndFilterTablesOfTheSize)
{
    section.Calculate(unit().IDMacchina);
    using Row5 = std::array<std::int16_t, 5>;
    // The first figure is the damper's height and the others are its lengths from the largest
    // down, as the size texts such as 610x1670 in the next test show.
    EXPECT_EQ(section.m_anPerSizeTable[0], (Row5{610, 1670, 1250, 800, 400}));
    EXPECT_EQ(section.m_anPerSizeTable[1], (Row5{610, 1670, 1250, 800, 400}));
    // A damper type without a row for this size is left at zeros.
    EXPECT_EQ(section.m_anPerSizeTable[2], (Row5{}));
    EXPECT_EQ(section.m_anPerSizeTable[5], (Row5{310, 1670, 0, 800, 0}));
    using Row6 = std::array<std::int16_t, 6>;
    EXPECT_EQ(section.m_anFilterBankTable[0], (Row6{4, 2, 2, 1, 2, 0}));
    EXPECT_EQ(section.m_anFilterBankTable[3], (Row6{1, 0, 1, 0, 1, 0}));
    // The flows follow the unit.
    EXPECT_EQ(section.m_dPortEsterna, unit().GetAirflowAt(99));
    EXPECT_EQ(section.m_dPortEspulsa, unit().GetAirflowAt(-1));

    // A size without rows: the table stays zero and the user hears why.
    CRecupRotativoSect other;
    other.SetOffer(&unit());
    unit().IDMacchinaReale = 999;
    // The qualified call runs the base class's calculation alone, on a section whose size has no
    // rows.
    other.CRecuperatoreSect::Calculate(7);
    EXPECT_EQ(other.m_anPerSizeTable[0], (Row5{}));
    EXPECT_FALSE(other.m_bCalculated);
    EXPECT_EQ(demo.boxes.texts().value(0), QStringLiteral("Tervalo Damper: Info unavailable"));
}

TEST_F(Rotary, DampersLengthHeightAndPressureDropsFollowTheSize)
{
    section.SetPosition(1);
    section.Calculate(unit().IDMacchina);
    Choose(section);
    // The outdoor-air damper by its share of the unit's flow.
    const struct {
        // The flow as a share of the unit's 5000: 1, 0.75, 0.5 and 0.25 each lead to the next
        // smaller length. Each is the exact limit and still gets the size named beside it.
        double flow;
        const char *size;
    } shares[] = {{5000, "610x1670"}, {3750, "610x1250"}, {2500, "610x800"}, {1250, "610x400"}};
    for (const auto &c : shares) {
        section.m_dPortEsterna = c.flow;
        section.SizeDampers(false);
        EXPECT_EQ(section.Damper(0).m_infoSection.m_strSize, QLatin1String(c.size)) << c.flow;
    }
    section.m_anPerSizeTable[5][0] = 600; // a recirculation damper 600 mm high
    section.SizeDampers(false);
    EXPECT_EQ(section.GetLength(), 1410);
    section.m_mapAccessori[184].m_nIdValAccessorio = 742; // no filter bank
    // The filter bank accounts for 170 of the length.
    EXPECT_EQ(section.GetLength(), 1240);
    section.Damper(1).m_mapAccessori[121].m_nIdValAccessorio = 316; // no recirculation damper
    // 680 less than before: the recirculation damper's 600 and another 80.
    EXPECT_EQ(section.GetLength(), 560);
    // Two levels, one for each air flow, each with its height and a profile allowance.
    EXPECT_EQ(section.GetHeight(), 2 * (unit().GetHeightAt(1) + unit().GetProfileAllowance()));

    EXPECT_EQ(section.GetPressureDrop(1), 110 + CatalogueBlocks().m_dPerdite[24]);
    section.Damper(0).m_mapAccessori[227].m_nIdValAccessorio = 743; // an opening only
    // Side 1 is the exhaust side. The opening on damper 0 removes the damper loss here, while side
    // 0 in the next check still carries it.
    EXPECT_EQ(section.GetPressureDrop(1), 110);
    EXPECT_EQ(section.GetPressureDrop(0), 120 + CatalogueBlocks().m_dPerdite[24]);
    // The fans carry the larger drop of the two seasons, on each side.
    section.m_summer.valid = 1;
    section.m_summer.supplyPressureDrop = 150;
    section.m_summer.exhaustPressureDrop = 100;
    // Each side is compared for itself: supply takes the summer's 150 over 120, exhaust keeps the
    // winter's 110 over 100.
    EXPECT_EQ(section.GetPressureDrop(0), 150 + CatalogueBlocks().m_dPerdite[24]);
    EXPECT_EQ(section.GetPressureDrop(1), 110);
    section.m_summer.valid = -1; // no summer check: the winter drops
    EXPECT_EQ(section.GetPressureDrop(0), 120 + CatalogueBlocks().m_dPerdite[24]);

    // Never calculated: no length, no height, no drop.
    CRecupRotativoSect fresh;
    fresh.SetOffer(&unit());
    fresh.SetPosition(1);
    Choose(fresh);
    // A chosen wheel alone is not enough; without Calculate() the length is -1, while height and
    // drop are 0.
    EXPECT_EQ(fresh.GetLength(), -1);
    EXPECT_EQ(fresh.GetHeight(), 0);
    EXPECT_EQ(fresh.GetPressureDrop(0), 0.0);
    // Calculated, its dampers not sized yet (no fan's layout or price has
    // checked the unit): asked its length, it sizes them as the
    // availability check does, and has its length and height.
    fresh.Calculate(unit().IDMacchina);
    Choose(fresh);
    // The call has a side effect: it sizes the dampers when nobody has done so yet. The height is
    // therefore asked after it, and an explicit sizing must not change the length.
    const int asked = fresh.GetLength();
    EXPECT_GT(asked, 0);
    EXPECT_EQ(fresh.GetHeight(), 2 * (unit().GetHeightAt(1) + unit().GetProfileAllowance()));
    fresh.SizeDampers(false);
    EXPECT_EQ(fresh.GetLength(), asked);
}

namespace {
// Size 104's weights: [PESI SERRANDE] column k holds k kg, [PESI FILTRI] 100 k.
struct RotaryWeights : Rotary {
    // Each column holds its own number, so a total tells which columns were added: a 12 can only
    // come from column 12, and 200 is the filters' column 2.
    QString machinesSql() const override
    {
        QString dampers, filters;
        for (int c = 2; c <= 19; ++c)
            dampers += QStringLiteral("%1VALORE%2 = %2").arg(dampers.isEmpty() ? QString() : QStringLiteral(", ")).arg(c);
        for (int c = 2; c <= 30; ++c)
            filters += QStringLiteral("%1VALORE%2 = %3").arg(filters.isEmpty() ? QString() : QStringLiteral(", ")).arg(c).arg(100 * c);
        return QStringLiteral("UPDATE [PESI SERRANDE] SET %1 WHERE IDMACCHINA = 104; UPDATE [PESI FILTRI] SET %2 WHERE IDMACCHINA = 104")
            .arg(dampers, filters);
    }
};
} // namespace

TEST_F(RotaryWeights, TheWheelFiltersDampersAndTheirAccessoriesWeigh)
{
    Choose(section);
    section.m_bCalculated = 1;
    // The weight counts as 180: the decimals are cut off before anything is added.
    section.m_chosen.extra1 = 180.7;
    section.m_mapAccessori[184].m_nIdValAccessorio = 575;
    section.Damper(0).m_mapAccessori[92].m_nIdValAccessorio = 244;
    section.Damper(0).m_mapAccessori[91].m_nIdValAccessorio = 242;
    const double q = unit().GetAirflowAt(section.GetPosition());
    // Exactly half the flow, which still takes the second column of each pair: 4, 12 and 9 kg.
    section.m_dPortEsterna = section.m_dPortEspulsa = q / 2; // a share of 0.5 is not above it
    // The qualified call gives the weight of the section without wheel, filters and dampers, so
    // the expected sum needs no fixed figure for it.
    const double base = section.CBaseSect::GetWeight();
    // wheel 180, filters column 2, outdoor damper 4 with its joint 12 and louvre 9, exhaust damper 4
    EXPECT_EQ(section.GetWeight(), std::trunc(180 + 200 + 4 + 12 + 9 + 4 + base));
    EXPECT_EQ(section.m_nWeight, int(section.GetWeight()));
    section.m_dPortEsterna = q; // above half: the first column of each pair
    // The outdoor damper now takes 3, 11 and 8, which is 3 kg less in all. The exhaust damper
    // stays at 4, since its own flow has not changed.
    EXPECT_EQ(section.GetWeight(), std::trunc(180 + 200 + 3 + 11 + 8 + 4 + base));
    section.Damper(1).m_mapAccessori[121].m_nIdValAccessorio = 315; // the recirculation damper counts too
    EXPECT_EQ(section.GetWeight(), std::trunc(180 + 200 + 3 + 11 + 8 + 4 + 4 + base));

    // A size without rows: the wheel alone.
    unit().IDMacchinaReale = 999;
    // The base weight is left out as well, not just the filters and dampers.
    EXPECT_EQ(section.GetWeight(), 180);
    section.m_bCalculated = 0;
    EXPECT_EQ(section.GetWeight(), 0.0);
}

TEST_F(Rotary, DamperFormulaVariables)
{
    CSerrandeSect &d = section.Damper(0);
    d.SetOffer(&unit());
    // Sets the numbers and the size text together, because some variables read the one and some
    // the other.
    auto size = [&d](double h, double l, int modules) {
        d.m_infoSection.m_dHeight = h;
        d.m_infoSection.m_dWidth = l;
        d.m_infoSection.m_nModules = modules;
        d.m_infoSection.m_strSize = QStringLiteral("%1x%2").arg(int(h)).arg(int(l));
    };
    size(1310, 1500, 0);
    EXPECT_EQ(d.GetFormulaVariable(QStringLiteral("NPALE"), 0), 13);
    // The perimeter in metres: 2 * (1.31 + 1.50) = 5.62.
    EXPECT_DOUBLE_EQ(d.GetFormulaVariable(QStringLiteral("PSERR"), 0), 5.62);
    int h = 0, l = 0;
    EXPECT_TRUE(d.Sides(h, l));
    EXPECT_EQ(h, 1310);
    EXPECT_EQ(l, 1500);
    // Height and width stay in place, so what fails below depends on the size text, while HSERR
    // and LSERV still answer from the numbers.
    d.m_infoSection.m_strSize.clear(); // unsized: no perimeter, the sides untouched
    EXPECT_DOUBLE_EQ(d.GetFormulaVariable(QStringLiteral("PSERR"), 0), 0.0);
    EXPECT_FALSE(d.Sides(h, l));
    // Sides() returns false without writing, so the caller keeps the values from before.
    EXPECT_EQ(h, 1310);
    EXPECT_EQ(d.GetFormulaVariable(QStringLiteral("NSERRXGIUNTO"), 0), 1);
    EXPECT_EQ(d.GetFormulaVariable(QStringLiteral("nserr"), 0), 0);
    EXPECT_EQ(d.GetFormulaVariable(QStringLiteral("HSERR"), 0), 1310);
    EXPECT_EQ(d.GetFormulaVariable(QStringLiteral("LSERV"), 0), 1500);
    // Actuators by length and blades.
    const struct {
        // The longer the damper, the fewer blades one actuator moves. At 1500 the second one comes
        // between heights of 1210 and 1310, at 2500 already between 1010 and 1110. At 2700 the
        // number jumps from 2 to 4, and at 1400 one is enough even for 1910.
        double length, height, actuators;
    } servos[] = {{1500, 1310, 2}, {1500, 1210, 1}, {2500, 1110, 2}, {2500, 1010, 1},
                  {2700, 1210, 2}, {2700, 1310, 4}, {1400, 1910, 1}};
    for (const auto &c : servos) {
        size(c.height, c.length, 1);
        EXPECT_EQ(d.GetFormulaVariable(QStringLiteral("NSERV"), 0), c.actuators) << c.length << " " << c.height;
    }
    const struct {
        int accessory, value;
        double kind;
    } kinds[] = {{172, 500, 1.0}, {172, 499, 2.0}, {172, 498, 0.0}};
    for (const auto &k : kinds) {
        d.m_mapAccessori[k.accessory].m_nIdValAccessorio = k.value;
        EXPECT_EQ(d.GetFormulaVariable(QStringLiteral("TYPESERV"), 0), k.kind) << k.value;
    }
    CSerrandeSect &r = section.Damper(1);
    // The recirculation damper is asked through accessory 120, where the other dampers use 172.
    r.m_mapAccessori[120].m_nIdValAccessorio = 312;
    EXPECT_EQ(r.GetFormulaVariable(QStringLiteral("TYPESERV"), 0), 1.0);
    unit().CLASSESERRANDE = 3;
    EXPECT_EQ(d.GetFormulaVariable(QStringLiteral("CLASSE3"), 0), 1.0);
    unit().CLASSESERRANDE = 4;
    // Class 4 adds the catalogue's percentage to the factor, which is 1 for class 3.
    EXPECT_DOUBLE_EQ(d.GetFormulaVariable(QStringLiteral("CLASSE3"), 0), 1.0 + CatalogueBlocks().m_dMoltPelva[8] / 100.0);
}

namespace {

// The installed library's answers, spoilt: one figure not finite.
decltype(&::GetRecResults) g_realResults = nullptr;
// A global next to the real function's address, because SpoiltResults() must have the library's
// signature and cannot be handed anything else.
double g_spoilt = 0.0;
int SpoiltResults(int index, SRecuRawResult *result)
{
    // The real call comes first, then one figure is overwritten. Its return code is passed on, so
    // the selection believes the record and has to notice the bad number itself.
    const int rc = g_realResults(index, result);
    result->value[40 / 8] = g_spoilt; // the efficiency
    return rc;
}

} // namespace

// A maker's library that answers with a figure that is not finite: the
// wheel chosen before stays with all its figures and the list, and the box
// names the maker. Every maker of the installed library, the rotor's too.
TEST_F(Rotary, AnAnswerNotFiniteLeavesTheChosenWheel)
{
    const InstalledLibrary installed;
    ASSERT_TRUE(installed.l.ready);
    // A copy that hides the fixture's table for this test. Its pointers lead into the loaded
    // library, which stays open because installed was declared first.
    SireLibrary library = installed.l;
    g_realResults = installed.l.GetRecResults;
    const std::pair<int, const char *> makers[] = {
        {RECOVERY_TERVALO, "Tervalo"}, {RECOVERY_HOVAL, "Hoval"}, {RECOVERY_KLINGENBURG, "Klingenburg"}};
    for (const auto &[maker, name] : makers) {
        SCOPED_TRACE(name);
        section.m_nMarca = maker;
        section.m_nResultIndex = -1;
        // Each supplier starts with the real function, so that there is a proper wheel in place
        // before the answers are spoilt.
        library.GetRecResults = g_realResults;
        CRotarySelection sel(section, library);
        // The list position of the 2.0 mm fin pitch, which is a different one for each supplier.
        sel.m_nFinPitchPosition = maker == RECOVERY_HOVAL ? 5 : maker == RECOVERY_KLINGENBURG ? 2 : 1;
        sel.SelectRotaryRecovery();
        ASSERT_FALSE(sel.Rows().empty());
        ASSERT_TRUE(section.IsCalculated());
        // Copies, not references: the section's own rows are what a failed selection might
        // overwrite.
        const sRecup chosen = section.m_chosen, summer = section.m_summer;
        const size_t rows = sel.Rows().size();
        const int selected = sel.SelectedResult();
        const QStringList list = sel.ResultList();
        // Both kinds are tried, because a comparison with NaN is always false while infinity
        // compares like a very large number.
        for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            g_spoilt = bad;
            // The table is changed after the selection was built, and the test relies on the next
            // run calling through the new entry.
            library.GetRecResults = &SpoiltResults;
            // Cleared for each run, so that the single box counted below belongs to this one.
            demo.boxes.clear();
            sel.SelectRotaryRecovery();
            EXPECT_TRUE(section.IsCalculated());
            EXPECT_EQ(sel.Rows().size(), rows);
            EXPECT_EQ(sel.SelectedResult(), selected);
            EXPECT_EQ(sel.ResultList(), list);
            EXPECT_EQ(section.m_chosen.designation, chosen.designation);
            EXPECT_EQ(section.m_chosen.price, chosen.price);
            EXPECT_EQ(section.m_chosen.efficiency, chosen.efficiency);
            EXPECT_EQ(section.m_chosen.supplyOutletTemp, chosen.supplyOutletTemp);
            EXPECT_EQ(section.m_summer.supplyOutletTemp, summer.supplyOutletTemp);
            EXPECT_TRUE(std::isfinite(section.m_chosen.efficiency));
            ASSERT_EQ(demo.boxes.texts().size(), 1) << qPrintable(demo.boxes.texts().join('|'));
            EXPECT_TRUE(demo.boxes.texts()[0].startsWith(QLatin1String(name) + QLatin1Char(':')))
                << qPrintable(demo.boxes.texts()[0]);
        }
        library.GetRecResults = g_realResults;
    }
}
