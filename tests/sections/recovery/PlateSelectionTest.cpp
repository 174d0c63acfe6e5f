// The plate heat recovery: its result record, the requests it builds for
// each supplier, the records it makes of the library's raw results, the
// error texts, the input check, the automatic choice, the section's size,
// weight-free geometry and prices, and a whole selection through the
// installed library and Norbato.

#include "../other/DemoSections.h"

#include "db/Language.h"
#include "app/ZolvaApp.h"
#include "db/Prezzi.h"
#include "platform/Helpers.h"
#include "model/Offer.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "suppliers/sirelib/PlateModelCodes.h"

#include <gtest/gtest.h>

#include <set>

#include <dlfcn.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zolva::test;
using zolva::suppliers::SireLibrary;

namespace {

struct Fixture {
    std::vector<int> answers; // one per SelectRec, the last repeated
    std::vector<SRecuRawResult> records;
    std::vector<std::u16string> models, warnings;
    std::vector<SRecuInput> requests;
};
Fixture g_px;

// The request is logged before the answer is looked up, so the log holds at least one entry and
// the subtraction cannot wrap below zero. With answers {3}, the third request gives min(3, 1) - 1
// = 0 and gets 3 again. Clearing the log in a test also starts the script again from its first
// answer.
int PxSelect(const SRecuInput *in)
{
    g_px.requests.push_back(*in);
    if (g_px.answers.empty())
        return 0;
    const std::size_t k = std::min(g_px.requests.size(), g_px.answers.size()) - 1;
    return g_px.answers[k];
}
// Indexes count from 1, as the selection passes them. Index 0 or one past the last record gives -4
// and leaves the caller's record untouched, so an announced count must match the records a test
// supplies.
int PxResult(int i, SRecuRawResult *r)
{
    if (i < 1 || i > int(g_px.records.size()))
        return -4;
    *r = g_px.records[size_t(i - 1)];
    return 0;
}
// The pointer leads into g_px.models and stays valid until that vector or the string changes. An
// index without a model gives null, which is how a test plays a library that has no model text for
// a result.
const char16_t *PxModel(int i)
{
    return i >= 1 && i <= int(g_px.models.size()) ? g_px.models[size_t(i - 1)].c_str() : nullptr;
}
int PxWarning(int i, char16_t *t)
{
    std::u16string s = i >= 1 && i <= int(g_px.warnings.size()) ? g_px.warnings[size_t(i - 1)] : u"";
    // std::copy moves just the characters, so the terminator is written separately below. The
    // caller's buffer must have room for one character more than the text.
    std::copy(s.begin(), s.end(), t);
    t[s.size()] = u'\0';
    return 0;
}
int PxSet4(const char *, const char *, const char *, const char *) { return 0; }
int PxEri(const char16_t *) { return 0; }

// Builds the function table by hand and marks it ready, so a selection runs without loading a
// shared library. Each entry leads to a function over g_px; the supplier code and price path
// setters accept anything and report 0.
SireLibrary FixtureLibrary()
{
    SireLibrary l;
    l.ready = true;
    l.SetCustomerCodeHoval = PxSet4;
    l.SetCustomerCodeHE = PxSet4;
    l.SetPricePathERI = PxEri;
    l.SelectRec = PxSelect;
    l.GetRecResults = PxResult;
    l.RecModelInfo = PxModel;
    l.RecWarningInfo = PxWarning;
    return l;
}

// Offsets are given in bytes and turned into an index of eight-byte slots, so 0x48 is 72 / 8 =
// slot 9. An offset that is not a multiple of 8 would silently land in the slot below it.
void Put(SRecuRawResult &r, int offset, double v) { r.value[offset / 8] = v; }
// Reads a request the same way, with decimal byte offsets: 240 is field 30.
double At(const SRecuInput &in, int offset) { return in.field[offset / 8]; }

// A Tervalo record: width, price, pieces.
SRecuRawResult Pack(double width, double price, double pieces = 1, double height = 700)
{
    // The braces zero the whole record first, so each slot not listed below reads as 0. The
    // figures carry decimals on purpose: the conversion tests check which are cut, rounded or
    // scaled.
    SRecuRawResult r{};
    Put(r, 0x10, 180.7), Put(r, 0x48, 190.2), Put(r, 0x18, 13.3), Put(r, 0x20, 2.0), Put(r, 0x50, 4.9);
    Put(r, 0x58, 5.5), Put(r, 0x78, 30500), Put(r, 0x98, 120), Put(r, 0xa0, width), Put(r, 0xa8, price);
    Put(r, 0xb0, 68), Put(r, 0xc0, height), Put(r, 0x160, 28.1), Put(r, 0x168, 15), Put(r, 0x170, 29.9);
    Put(r, 0x178, 10.6), Put(r, 0x180, 6.5), Put(r, 0x1d8, 74.0), Put(r, 0x2b0, 66), Put(r, 0x2c0, 60);
    Put(r, 0x290, -8.4), Put(r, 0x328, 67.9), Put(r, 0x338, 65), Put(r, 0x378, 800), Put(r, 0x380, pieces);
    // Slots 0x150 and 0x158 are the summer drops of the two air streams; the winter ones sit in
    // 0x10 and 0x48. Tests of the pressure allowance overwrite these four.
    Put(r, 0x390, width - 40), Put(r, 0x150, 170), Put(r, 0x158, 175);
    return r;
}

// Gives each test a fresh demo unit, a section attached to it and the scripted library. The
// section holds a pointer to the unit, so demo is declared first: members are destroyed in reverse
// order, and the unit outlives the section.
struct Plate : ::testing::Test {
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on with a
        // unit that did not open.
        ASSERT_TRUE(demo.open());
        demo.SetSize(4, 5000);
        unit().Portatarip = 5000;
        section.SetOffer(&unit());
        section.m_dPortEsterna = section.m_dPortEspulsa = 5000;
        section.m_dMinRend = 50;
        section.m_nTipoRend = 1;
        section.m_bCalculated = 1;
        // Entries 2 and 3 are the width and height that reach the requests: 1671 becomes -1670 for
        // Tervalo and stays 1671 for ERI, and 1200 becomes 1250 there. Entries 6 and 7 are the
        // length limits IsCalculated compares with.
        section.m_anLimiti = {0, 0, 1671, 1200, 0, 0, 2400, 1500, 1640, 1750};
        // Boxes raised while the unit was being set up are dropped, so a test counts just its own.
        // The script needs the reset too, since the global outlives each test.
        demo.boxes.clear();
        g_px = Fixture{};
    }
    COffer &unit() { return *demo.unit; }
    // Builds a request without sending it. The kind is read from the section at the call, so a
    // test sets m_nTipoRend first; the zeroed input makes a field the supplier code leaves alone
    // read as 0.
    SRecuInput Request(int supplier)
    {
        CPlateSelection sel(section, library);
        sel.m_nSupplier = supplier;
        sel.m_nKind = section.m_nTipoRend;
        SRecuInput in{};
        EXPECT_TRUE(sel.SetPlateSupplierCodes(in));
        return in;
    }
    // Converts one raw record as result number 1 of a new selection, so exactly one result must
    // come out. It replaces the scripted models with the one given. The size is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value, hence the guard
    // against an empty list.
    SRecuResult Convert(int supplier, const SRecuRawResult &raw, const std::u16string &model = u"NA01-07-P02-0660")
    {
        g_px.models = {model};
        CPlateSelection sel(section, library);
        sel.m_nSupplier = supplier;
        sel.AddPlateResult(raw, 1);
        EXPECT_EQ(sel.Results().size(), 1u);
        return sel.Results().empty() ? SRecuResult() : sel.Results()[0];
    }
    DemoSections demo;
    CRecupStaticoSect section;
    SireLibrary library = FixtureLibrary();
};

} // namespace

TEST(PlateResult, ResetSummerCopyAndTotal)
{
    SRecuResult r;
    // A record with no figures reports 0.5, not 0. The general figure replaces that once set, and
    // the alternative one takes precedence over both: 75 first, then 70.
    EXPECT_EQ(r.ErpEfficiency(), 0.5);
    EXPECT_EQ(r.dpBypassEsterna, -1.0);
    EXPECT_EQ(r.dpBypassEspulsa, -1.0);
    r.rendimentoErp = 75;
    EXPECT_EQ(r.ErpEfficiency(), 75);
    r.rendimentoErpAlt = 70;
    EXPECT_EQ(r.ErpEfficiency(), 70);
    r.dpEsternaEst = 123;
    r.vEsterna = 4;
    r.tEsternaEst = 27.456;
    r.numPezzi = 3;
    r.prezzo = 100.25;
    // The copy moves the summer figures into the winter fields: a drop of 123 arrives as it is,
    // and 27.456 is rounded to 27.46. The winter speed of 4 must not leak into it and reads 0,
    // while the piece count, which has no season, is kept.
    const SRecuResult s = SummerCopy(r);
    EXPECT_EQ(s.dpEsterna, 123);
    EXPECT_EQ(s.vEsterna, 0);
    EXPECT_DOUBLE_EQ(s.tEsterna, 27.46);
    EXPECT_EQ(s.numPezzi, 3);
    // Price times pieces: 100.25 x 3 = 300.75.
    EXPECT_DOUBLE_EQ(r.TotalPrice(), 300.75);
    // The code field is bounded: of 150 characters 99 are kept, and the rest is cut without an
    // error.
    r.SetCode(QString(150, QLatin1Char('x')));
    EXPECT_EQ(r.Code().size(), 99);
}

TEST_F(Plate, ANewSectionHasItsDefaults)
{
    CRecupStaticoSect s;
    EXPECT_EQ(s.m_nType, 22);
    EXPECT_EQ(s.GetSectionId(), 16);
    // Position -1 stands for no exchanger chosen. The same value comes back after a failed
    // selection and when no row is within the allowed drop.
    EXPECT_EQ(s.m_nPos, -1);
    EXPECT_EQ(s.m_nMarca, PLATE_TERVALO);
    EXPECT_EQ(s.m_dTempEsterna, -5);
    EXPECT_EQ(s.m_dUrelEsterna, 80);
    EXPECT_EQ(s.m_dTempEspulsa, 20);
    EXPECT_EQ(s.m_dUrelEspulsa, 50);
    EXPECT_EQ(s.m_dTempEste, 32);
    EXPECT_EQ(s.m_dUmEstr, 50);
    EXPECT_EQ(s.m_dDpImpostata, 250);
    EXPECT_EQ(s.GetMaxPressureDifference(0), 0);
    EXPECT_FALSE(s.IsCalculated());
}

TEST_F(Plate, TheRequestOfEachSupplier)
{
    // Zero degrees is the edge case here: Tervalo's request carries 0.0001 in its place, while
    // ERI's further down carries a plain 0.
    section.m_dTempEsterna = 0;
    section.SetAccessoryValue(86, 230);
    section.SetAccessoryValue(89, 236);
    const SRecuInput t = Request(PLATE_TERVALO);
    EXPECT_EQ(At(t, 0), 23);
    EXPECT_EQ(At(t, 56), 0.0001);
    EXPECT_EQ(At(t, 240), -1670); // the even width, as a negative space
    EXPECT_EQ(At(t, 248), -1200);
    EXPECT_DOUBLE_EQ(At(t, 16), 1.01325);
    EXPECT_EQ(At(t, 608), 1);
    EXPECT_EQ(At(t, 792), 2000);
    // Changing this one option and building the request again shows that field 88 follows it; the
    // other settings stay as they were.
    section.SetAccessoryValue(317, 1060);
    EXPECT_EQ(At(Request(PLATE_TERVALO), 88), 11);

    section.SetAccessoryValue(86, 231);
    section.m_nTipoRend = 5;
    const SRecuInput e = Request(PLATE_ERI);
    // The same section gives another request for another supplier: ERI gets the full width of
    // 1671, not rounded to an even number, and the height with its allowance, 1200 + 50 = 1250.
    EXPECT_EQ(At(e, 0), 20);
    EXPECT_EQ(At(e, 56), 0.0);
    EXPECT_EQ(At(e, 112), 1250); // H + 50 when not side by side
    EXPECT_EQ(At(e, 120), 1671);
    EXPECT_EQ(At(e, 472), 2018);

    section.m_nTipoRend = 1;
    section.SetAccessoryValue(316, 1010);
    const SRecuInput h = Request(PLATE_HOVAL);
    EXPECT_EQ(At(h, 0), 17);
    EXPECT_EQ(At(h, 256), 8);
    EXPECT_EQ(At(h, 472), 0);
    EXPECT_EQ(At(h, 512), 2);
    // Option 316 drives field 256: value 1010 gives 8, and 1002 gives -1.
    section.SetAccessoryValue(316, 1002);
    EXPECT_EQ(At(Request(PLATE_HOVAL), 256), -1);
    struct Bypass {
        int value;
        double kind;
    };
    // Two option values share each bypass kind: 237 and 894 give 2, 563 and 893 give 1. The
    // neighbouring fields must stay the same for all four, so a value that falls into the wrong
    // branch shows up with its number.
    for (const Bypass b : {Bypass{237, 2}, Bypass{894, 2}, Bypass{563, 1}, Bypass{893, 1}}) {
        section.SetAccessoryValue(89, b.value);
        const SRecuInput r = Request(PLATE_HOVAL);
        EXPECT_EQ(At(r, 344), b.kind) << b.value;
        EXPECT_EQ(At(r, 336), 2) << b.value;
        EXPECT_EQ(At(r, 328), 0) << b.value;
    }
    // A bypass value Hoval does not know: no request.
    section.SetAccessoryValue(89, 999);
    // Built by hand because Request expects success, and here the refusal is the result being
    // tested.
    CPlateSelection sel(section, library);
    sel.m_nSupplier = PLATE_HOVAL;
    SRecuInput none{};
    EXPECT_FALSE(sel.SetPlateSupplierCodes(none));
}

TEST_F(Plate, TervaloRecordsBecomeResults)
{
    section.m_nMarca = PLATE_TERVALO;
    const SRecuResult r = Convert(PLATE_TERVALO, Pack(1250, 1000, 2));
    EXPECT_EQ(r.larghezza, 1250);
    // The record gives the width of the whole set, so one exchanger takes its share: 1250 / 2 =
    // 625.
    EXPECT_EQ(r.lunghezza, 625);
    EXPECT_EQ(r.numPezzi, 2);
    // The drop is cut to a whole number, not rounded: 180.7 gives 180.
    EXPECT_EQ(r.dpEsterna, 180);
    EXPECT_EQ(r.urEsterna, std::round(r.urEsterna)); // winter humidities whole
    // Summer humidity keeps its decimals, unlike the winter one above, so the two seasons must not
    // share one rounding step.
    EXPECT_NE(r.urEsternaEst, std::round(r.urEsternaEst));
    // The record holds watts and the result kilowatts: 30500 becomes 30.5.
    EXPECT_DOUBLE_EQ(r.potenza, 30.5);
    EXPECT_EQ(r.dpMaxDifferenziale, 800);
    EXPECT_EQ(r.Code(), QStringLiteral("NA01-07-P02-0660"));
    // A diagonal model: the height over 1.4142.
    const SRecuResult d = Convert(PLATE_TERVALO, Pack(1250, 1000, 1, 1000), u"ND03-08-P02-0660");
    // 1000 / 1.4142 is 707.1, stored as 707. The ND at the start of the code marks the model as
    // diagonal; the NA models keep their height.
    EXPECT_EQ(d.altezza, 707);
    // No exchangers: no size across the flow, no division.
    const SRecuResult z = Convert(PLATE_TERVALO, Pack(1250, 1000, 0));
    EXPECT_EQ(z.lunghezza, 0);
    // No model text: an empty code.
    g_px.models.clear();
    // Convert would put a model back, so the selection is made by hand. The library then answers
    // null for the text, and the record must still be added.
    CPlateSelection sel(section, library);
    sel.m_nSupplier = PLATE_TERVALO;
    sel.AddPlateResult(Pack(900, 500), 1);
    ASSERT_EQ(sel.Results().size(), 1u);
    EXPECT_TRUE(sel.Results()[0].Code().isEmpty());
}

TEST_F(Plate, EriAndHovalRecordsBecomeResults)
{
    SRecuRawResult raw{};
    Put(raw, 0x10, 150), Put(raw, 0x2b0, 120), Put(raw, 0x1a8, 1200), Put(raw, 0x198, 700);
    // The temperature and the pressure are set because the corrected drop below depends on them.
    section.m_dTempEsterna = -5;
    unit().m_dAtmosphericPressure = 101325;
    SRecuResult e = Convert(PLATE_ERI, raw);
    // 150 is scaled by about 1.097 and rounded to two decimals. That factor matches dry air at -5
    // °C and 101325 Pa, about 1.317 kg/m3, set against 1.2 kg/m3.
    EXPECT_DOUBLE_EQ(e.dpErpEsterna, 164.58);
    // The record says 120, and an efficiency is capped at 100. The piece count below is 1 although
    // its slot in the record is zero, since an ERI result does not take it from there.
    EXPECT_EQ(e.rendimentoErpEst, 100.0);
    EXPECT_EQ(e.numPezzi, 1);
    EXPECT_EQ(e.dpMaxDifferenziale, 1700);
    // With slot 0x2b0 at zero the efficiency falls back to slot 0x1d8, rounded to two decimals:
    // 71.234 gives 71.23.
    Put(raw, 0x2b0, 0), Put(raw, 0x1d8, 71.234);
    e = Convert(PLATE_ERI, raw);
    EXPECT_DOUBLE_EQ(e.rendimentoErpEst, 71.23);

    section.m_nMarca = PLATE_HOVAL;
    section.SetAccessoryValue(315, 999);
    Put(raw, 0xd8, 1), Put(raw, 0xc0, 1300);
    EXPECT_EQ(Convert(PLATE_HOVAL, raw).dpMaxDifferenziale, 2500);
    section.SetAccessoryValue(315, 1001);
    // The size must come from the last number in the model text: the record itself holds 1200 and
    // 1300, and neither is 1600.
    const SRecuResult h = Convert(PLATE_HOVAL, raw, u"HOVAL ND03-P4 1600");
    EXPECT_EQ(h.larghezza, 1600);
    EXPECT_EQ(h.lunghezza, 1600);
    // With slot 0x148 at 1 the conversion fetches warning text number 1 and keeps it with the
    // result.
    Put(raw, 0x148, 1);
    g_px.warnings = {u"Frost risk"};
    EXPECT_EQ(Convert(PLATE_HOVAL, raw).WarningText(), QStringLiteral("Frost risk"));
}

// The opening's selection and the form's reload after it ask the library
// once for one request; a changed air or a selection the user asks for
// asks again.
TEST_F(Plate, AReopenedSectionAsksTheLibraryOncePerRequest)
{
    g_px.answers = {2};
    g_px.records = {Pack(900, 800), Pack(1400, 1500)};
    g_px.models = {u"NA01-07-P02-0860", u"NA01-08-P03-1360"};
    section.m_nMarca = PLATE_TERVALO;
    {
        // The inner scope ends this selection before the section is opened again, so what is
        // reused later cannot live in the selection object.
        CPlateSelection chosen(section, library);
        chosen.m_nSupplier = PLATE_TERVALO;
        chosen.SelectPlateRecovery();
        // Row 0 is the 900 wide exchanger, while the automatic choice takes the 1400 one. Finding
        // 900 after reopening therefore proves that the user's choice was restored, not chosen
        // anew.
        chosen.TickRow(0);
    }
    // Plays the opening of the section with a new selection object each time, and returns the
    // number of rows and the applied width, so two openings can be compared in one step.
    const auto reopen = [&] {
        CPlateSelection sel(section, library);
        sel.m_nSupplier = PLATE_TERVALO;
        sel.m_bReselect = true;
        sel.RestoreStoredChoice();
        return std::pair{sel.Rows().size(), section.m_risultato.larghezza};
    };
    g_px.requests.clear();
    const auto opened = reopen();
    const auto reloaded = reopen();
    EXPECT_EQ(g_px.requests.size(), 0u); // the list of the user's selection, the same request
    EXPECT_EQ(opened, reloaded);
    EXPECT_EQ(opened, (std::pair<std::size_t, int>{2u, 900}));
    // One degree makes it a different request, so the library is asked once; the reopening after
    // that finds the new answer kept.
    section.m_dTempEsterna -= 1.0;
    reopen();
    EXPECT_EQ(g_px.requests.size(), 1u);
    reopen();
    EXPECT_EQ(g_px.requests.size(), 1u);
    CPlateSelection user(section, library);
    user.m_nSupplier = PLATE_TERVALO;
    // A selection the user starts does not use the kept answer: two calls with the same request
    // add two, 1 + 2 = 3.
    user.SelectPlateRecovery();
    user.SelectPlateRecovery();
    EXPECT_EQ(g_px.requests.size(), 3u);
}

TEST_F(Plate, EuroventCorrectionAndSupplierErrors)
{
    CPlateSelection sel(section, library);
    sel.m_nSupplier = PLATE_TERVALO;
    // Each pair is a supplier's code and the id of the text its box must show. Texts are compared
    // through the language table, so the test does not depend on the wording.
    const struct {
        int code, text;
    } tervalo[] = {{3015, 1150018}, {905, 1140050}, {925, 1140223}, {1003, 1140250}, {2001, 1140343}};
    for (const auto &c : tervalo) {
        demo.boxes.clear();
        sel.ReportPlateSupplierError(c.code);
        ASSERT_EQ(demo.boxes.entries().size(), 1u) << c.code;
        EXPECT_EQ(demo.boxes.entries()[0].text, AppLanguage().GetText(c.text)) << c.code;
        EXPECT_EQ(section.m_bSelectionError, 1);
    }
    demo.boxes.clear();
    // A code without a text of its own shows no box but still marks the selection as failed. Code
    // 0 then clears that mark for Tervalo.
    sel.ReportPlateSupplierError(950);
    EXPECT_TRUE(demo.boxes.entries().empty());
    EXPECT_EQ(section.m_bSelectionError, 1);
    sel.ReportPlateSupplierError(0);
    EXPECT_EQ(section.m_bSelectionError, 0);
    sel.ReportPlateSupplierError(-3);
    EXPECT_TRUE(demo.boxes.entries().empty());

    sel.m_nSupplier = PLATE_ERI;
    // Zero means something else here: for Tervalo it clears the error, for ERI and Hoval it is
    // reported in a box. The supplier must therefore be set before the code is read.
    for (const auto &c : {std::pair{0, 1140220}, std::pair{96, 1142039}}) {
        demo.boxes.clear();
        sel.ReportPlateSupplierError(c.first);
        ASSERT_EQ(demo.boxes.entries().size(), 1u);
        EXPECT_EQ(demo.boxes.entries()[0].text, AppLanguage().GetText(c.second));
    }
    demo.boxes.clear();
    sel.ReportPlateSupplierError(7);
    EXPECT_TRUE(demo.boxes.entries().empty());
    EXPECT_EQ(section.m_bSelectionError, 1);
    sel.m_nSupplier = PLATE_HOVAL;
    demo.boxes.clear();
    sel.ReportPlateSupplierError(0);
    ASSERT_EQ(demo.boxes.entries().size(), 1u);
    EXPECT_EQ(demo.boxes.entries()[0].text, AppLanguage().GetText(1160000));
}

TEST_F(Plate, TheInputCheck)
{
    CPlateSelection sel(section, library);
    // One change to a valid section, and what the check must then say. The change is a plain
    // function pointer, which a lambda without captures converts to. The boxes are listed in the
    // order shown, and an id may repeat, as for 0 Pa with ERI.
    const struct Case {
        const char *what;
        int supplier;
        void (*set)(CRecupStaticoSect &);
        std::vector<int> boxes;
        bool ok;
    } cases[] = {
        {"fine", PLATE_TERVALO, [](CRecupStaticoSect &) {}, {}, true},
        {"equal temperatures", PLATE_TERVALO, [](CRecupStaticoSect &s) { s.m_dTempEsterna = s.m_dTempEspulsa = 20; }, {30070}, false},
        {"350 Pa Tervalo", PLATE_TERVALO, [](CRecupStaticoSect &s) { s.m_dDpImpostata = 350; }, {30150}, false},
        {"350 Pa Hoval", PLATE_HOVAL, [](CRecupStaticoSect &s) { s.m_dDpImpostata = 350; }, {30150}, false},
        {"350 Pa ERI", PLATE_ERI, [](CRecupStaticoSect &s) { s.m_dDpImpostata = 350; }, {}, true},
        {"450 Pa ERI", PLATE_ERI, [](CRecupStaticoSect &s) { s.m_dDpImpostata = 450; }, {30150, 30151}, false},
        {"0 Pa ERI", PLATE_ERI, [](CRecupStaticoSect &s) { s.m_dDpImpostata = 0; }, {30080, 30080}, false},
        {"100 %", PLATE_TERVALO, [](CRecupStaticoSect &s) { s.m_dUrelEsterna = 100; }, {}, true},
        {"101 %", PLATE_TERVALO, [](CRecupStaticoSect &s) { s.m_dUrelEsterna = 101; }, {30090}, false},
        {"no minimum", PLATE_TERVALO, [](CRecupStaticoSect &s) { s.m_dMinRend = 0; }, {30100}, false},
        {"negative bypass", PLATE_TERVALO, [](CRecupStaticoSect &s) { s.m_nLarghBypass = -1; }, {30110}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The section is shared by all cases, so each field a case may change is put back first;
        // without this the fault of one case would be reported in the next.
        section.m_dTempEsterna = -5, section.m_dTempEspulsa = 20, section.m_dDpImpostata = 250;
        section.m_dUrelEsterna = 80, section.m_dMinRend = 50, section.m_nLarghBypass = 0;
        c.set(section);
        sel.m_nSupplier = c.supplier;
        demo.boxes.clear();
        EXPECT_EQ(sel.ValidateInputs(), c.ok);
        // The box log is compared by text, so the expected ids are translated first. Comparing
        // whole lists also catches an extra box, a missing one and a wrong order.
        std::vector<QString> texts;
        for (int id : c.boxes)
            texts.push_back(AppLanguage().GetText(id));
        std::vector<QString> shown;
        for (const auto &b : demo.boxes.entries())
            shown.push_back(b.text);
        EXPECT_EQ(shown, texts);
    }
    // More exhaust air than the unit returns: a warning, and the check goes on.
    section.m_nLarghBypass = 0;
    sel.m_nSupplier = PLATE_TERVALO;
    section.m_dPortEspulsa = unit().GetAirflowAt(-1) + 100;
    EXPECT_TRUE(sel.ValidateInputs());
    EXPECT_EQ(section.GetWarningTextId(), 30064);
}

TEST_F(Plate, TheWidestFittingResultIsAppliedNotTheCheapest)
{
    g_px.answers = {3};
    // The third record is as wide as the second and cheaper, but has no pieces. It must neither be
    // listed nor win the choice.
    g_px.records = {Pack(900, 800), Pack(1400, 1500), Pack(1400, 1200, 0)};
    g_px.models = {u"NA01-07-P02-0860", u"NA01-08-P03-1360", u"NA01-09-P03-1360"};
    CPlateSelection sel(section, library);
    sel.m_nSupplier = PLATE_TERVALO;
    sel.SelectPlateRecovery();
    ASSERT_EQ(sel.Rows().size(), 2u); // no pieces: not listed
    EXPECT_EQ(sel.Rows()[0].index, 0);  // by total price
    EXPECT_EQ(sel.Rows()[1].index, 1);
    // The applied figure is an index into the results and the ticked one a row of the sorted list.
    // They agree here because sorting by price, 800 before 1500, leaves the order as it was.
    EXPECT_EQ(sel.Applied(), 1);
    EXPECT_EQ(sel.TickedRow(), 1);
    EXPECT_EQ(section.m_nPos, 1);
    EXPECT_EQ(section.m_risultato.larghezza, 1400);
    EXPECT_DOUBLE_EQ(section.m_risultatoEstivo.tEsterna, 28.1);
    // Ticking the other row applies it.
    sel.TickRow(0);
    EXPECT_EQ(section.m_nPos, 0);
    EXPECT_EQ(section.m_risultato.larghezza, 900);
    // A failed request leaves nothing listed and no choice.
    g_px.answers = {-905};
    sel.SelectPlateRecovery();
    EXPECT_TRUE(sel.Rows().empty());
    EXPECT_EQ(section.m_nPos, -1);
}

TEST_F(Plate, EriRunsItsAttemptsAndTheEcodesignRemark)
{
    // Zero results each time makes the selection run through all its attempts, so the length of
    // the request log is the number of tries: three with bypass option 236, two with 563.
    g_px.answers = {0};
    CPlateSelection sel(section, library);
    sel.m_nSupplier = PLATE_ERI;
    section.SetAccessoryValue(89, 236);
    sel.SelectPlateRecovery();
    EXPECT_EQ(g_px.requests.size(), 3u);
    g_px.requests.clear();
    section.SetAccessoryValue(89, 563);
    sel.SelectPlateRecovery();
    ASSERT_EQ(g_px.requests.size(), 2u);
    // The two attempts differ in field 104, first 2 and then 7, so the order counts as well as the
    // number.
    EXPECT_EQ(At(g_px.requests[0], 104), 2);
    EXPECT_EQ(At(g_px.requests[1], 104), 7);

    unit().ECO = 1;
    // The threshold depends on the date, so the clock is replaced to make the outcome the same
    // whenever the test runs.
    SetEcodesignClock([] { return QDateTime(QDate(2024, 1, 1), QTime(12, 0)); });
    sel.m_nSupplier = PLATE_TERVALO;
    // The result is planted by hand, which keeps the library out of it; ApplyResult needs just an
    // entry at the index it is given.
    sel.Results() = {SRecuResult()};
    sel.Results()[0].rendimentoErp = 72.9;
    sel.Results()[0].numPezzi = 1;
    section.SetAccessoryValue(89, 236);
    sel.ApplyResult(0);
    EXPECT_EQ(section.m_strBottomLine, AppLanguage().GetText(157400) + QStringLiteral(" - ") + AppLanguage().GetText(911157));
    SetEcodesignClock([] { return QDateTime(QDate(2016, 1, 1), QTime(12, 0)); });
    section.SetAccessoryValue(89, 563);
    sel.ApplyResult(0);
    // With the 2016 clock and option 563 the threshold is 67: an efficiency of 72.9 leaves the
    // line empty, and 66 brings the remark.
    EXPECT_EQ(sel.ErpThreshold(), 67);
    EXPECT_TRUE(section.m_strBottomLine.isEmpty());
    sel.Results()[0].rendimentoErp = 66;
    sel.ApplyResult(0);
    EXPECT_EQ(section.m_strBottomLine, AppLanguage().GetText(157390));
    // The clock is shared by the whole process, so it is handed back; tests that run later would
    // otherwise still see 2016.
    SetEcodesignClock(nullptr);
}

TEST_F(Plate, ChosenResultDiagonalAndPressureDifference)
{
    SRecuResult r;
    r.SetCode(QStringLiteral("ND03-06-P02-0660"));
    section.m_nMarca = PLATE_TERVALO;
    section.SetChosenResult(r, 2);
    EXPECT_EQ(section.m_nPos, 2);
    // The size comes from the second group of the code: 06 gives 600, plus 5 is 605, times the
    // root of 2. Where that group is not a number, as with xx below, it counts as 0 and 5 remains.
    EXPECT_NEAR(section.m_risultato.diagonale, 605 * std::sqrt(2.0), 1e-9);
    r.SetCode(QStringLiteral("ND03-xx-P02-0660"));
    section.SetChosenResult(r, 2);
    EXPECT_NEAR(section.m_risultato.diagonale, 5 * std::sqrt(2.0), 1e-9);
    // This model has no size group, so a fixed 800 is used: 805 times the root of 2. The digits
    // 0900 at the end must not be taken for the size.
    r.SetCode(QString::fromLatin1(plate_codes::kDiagonalModelWithoutSize) + QStringLiteral("0900"));
    section.SetChosenResult(r, 2);
    EXPECT_NEAR(section.m_risultato.diagonale, 805 * std::sqrt(2.0), 1e-9);

    section.m_nComputedLength = 1500;
    // A negative limit asks a yes or no question, whether the difference exceeds its absolute
    // value: 800 over 700 gives 1, and exactly 700 gives 0. A limit of 0 asks for the difference
    // itself.
    for (const auto &[difference, limit, expected] :
         {std::tuple{800.0, -700, 1}, std::tuple{700.0, -700, 0}, std::tuple{800.0, 0, 800}}) {
        section.m_risultato.dpMaxDifferenziale = difference;
        EXPECT_EQ(section.GetMaxPressureDifference(limit), expected) << difference << " " << limit;
    }
    EXPECT_EQ(section.GetRecoveryEfficiency(0, 1), 0.0);
}

TEST_F(Plate, IsCalculatedWarnsOfALongSection)
{
    section.m_nPos = 0;
    section.m_anLimiti[6] = 1000;
    section.m_anLimiti[7] = 1000;
    // 1200 exceeds both limits of 1000, and the section then does not count as calculated. With
    // entry 7 raised further down, just entry 6 is exceeded: the answer turns to true, with
    // another warning.
    section.m_nComputedLength = 1200;
    section.SetStatusMessage(0);
    EXPECT_FALSE(section.IsCalculated());
    EXPECT_EQ(section.GetWarningTextId(), 132270);
    section.SetStatusMessage(30064);
    // Called for its side effect: the query also writes the section's message. A message of 30064
    // already there is not simply overwritten but turns into 30063, so the starting message
    // matters.
    section.IsCalculated();
    EXPECT_EQ(section.GetWarningTextId(), 30063);
    section.m_anLimiti[7] = 99999; // a narrower unit
    EXPECT_TRUE(section.IsCalculated());
    EXPECT_EQ(section.GetWarningTextId(), 132275);
}

TEST_F(Plate, TheSectionLengthFollowsTheExchanger)
{
    demo.Recalculate();
    section.m_nPosition = 0;
    section.Calculate(unit().IDMacchina);
    ASSERT_TRUE(section.m_bCalculated);
    section.m_nPos = 0;
    // Lifts the length limit out of the way, so that it cannot interfere with the lengths below.
    section.m_anLimiti[6] = 99999;
    // Calculated, its dampers not sized yet (no fan's layout or price has
    // checked the unit): asked its length, it sizes them.
    ASSERT_TRUE(section.Damper(0).m_infoSection.m_strSize.isEmpty());
    EXPECT_GT(section.GetLength(), 0);
    EXPECT_FALSE(section.Damper(2).m_infoSection.m_strSize.isEmpty());
    section.SizeDampers(1);
    ASSERT_FALSE(section.Damper(0).m_infoSection.m_strSize.isEmpty());
    // These options and the height fix what the length is made of. From here on each step changes
    // the options or the maker and compares the whole length.
    section.SetAccessoryValue(152, 699);
    section.SetAccessoryValue(89, 236);
    section.Damper(0).SetAccessoryValue(226, 681);
    section.Damper(1).SetAccessoryValue(121, 316);
    section.m_risultato.altezza = 700;
    section.m_nMarca = PLATE_TERVALO;
    EXPECT_EQ(section.GetLength(), 1230);
    section.SetAccessoryValue(152, 392);
    section.SetAccessoryValue(89, 563);
    EXPECT_EQ(section.GetLength(), 1460);
    // The first pair of options is put back, so the drop from 1230 to 950 is due to the maker
    // alone.
    section.SetAccessoryValue(152, 699);
    section.SetAccessoryValue(89, 236);
    section.m_nMarca = PLATE_ERI;
    EXPECT_EQ(section.GetLength(), 950);
    section.m_nMarca = PLATE_HOVAL;
    EXPECT_EQ(section.GetLength(), 1230);
    EXPECT_EQ(section.GetLevelOffset(0, 0, 2), 0.0);
    EXPECT_LE(section.GetHeightAllowance(AllowanceLayout::Window), 0);
}

TEST_F(Plate, TheExchangerIsPricedFromTheSuppliersPrice)
{
    demo.Recalculate();
    section.Calculate(unit().IDMacchina);
    section.m_nPos = 0;
    section.m_risultato.prezzo = 1000;
    section.m_risultato.numPezzi = 1;
    section.m_risultato.SetCode(QStringLiteral("NA01-07-P02-0660"));
    CPrezzi q;
    // The two multipliers are read from the price tables, not written into the test, so the
    // expectation follows the data for the current brand.
    ASSERT_TRUE(q.Open(QStringLiteral("SELECT MOLTFORN1, MOLTRECUPERFI FROM MOLTIPLICATORIADD where IDBRAND = ? and tipo = ?"),
                       {theApp.m_nBrand, 0}, false)
                && !q.IsEOF());
    const double factor = q.GetDouble(1) * q.GetDouble(2);
    // Emptied so that the last item is sure to come from this CalcPrice; the exchanger's price is
    // expected at the end of the list.
    section.m_arrPriceItems.clear();
    section.CalcPrice();
    ASSERT_GE(section.m_arrPriceItems.size(), 2u);
    EXPECT_NEAR(CurrencyToDouble(section.m_arrPriceItems.back().m_curPrice), RoundValue(factor * 1000, 2), 0.005);
    ASSERT_FALSE(section.m_arrBomLines.empty());
    EXPECT_EQ(section.m_arrBomLines.back().m_nKindCode, 57);
    EXPECT_EQ(section.m_arrBomLines.back().m_strDescription.isEmpty(), false);
    // Formula variables of the exchanger.
    section.m_risultato.altezza = 700;
    // The height counts in hundreds, and a few millimetres more do not add one: 700 and 710 both
    // give 7.
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("NPALE"), 0), 7);
    section.m_risultato.altezza = 710;
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("NPALE"), 0), 7);
    section.m_risultato.altezza = 1300;
    // At a height of 1300 the number does not simply grow with the width: 1000 gives 1, 2000 gives
    // 2, but 3000 gives 4.
    for (const auto &[width, servo] : {std::pair{2000, 2.0}, std::pair{1000, 1.0}, std::pair{3000, 4.0}}) {
        section.m_risultato.larghezza = width;
        EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("NSERV"), 0), servo) << width;
    }
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("DITTA"), 0), 1);
}

// The installed library with Norbato beside it, as the program loads it.
namespace {

// The installed heat-recovery library (the program's stand-in over Norbato),
// loaded once for the process.
SireLibrary InstalledLibrary()
{
    // A local static is set on the first call and shared by later ones. The handle is never
    // closed, so the function pointers taken from it stay valid. RTLD_NOW makes unresolved
    // functions fail here and not in the middle of a test.
    static void *h = dlopen((std::string(ZOLVA_DEMO_DIR) + "/libsirelib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    SireLibrary l;
    if (!h)
        return l;
    // The cast takes its type from the table entry itself, so name and entry are the two things to
    // keep in step. A name the library does not export leaves a null pointer.
    const auto bind = [](const char *name, auto &f) { f = reinterpret_cast<std::decay_t<decltype(f)>>(dlsym(h, name)); };
    bind("SetCustomerCodeHoval", l.SetCustomerCodeHoval);
    bind("SetCustomerCodeHE", l.SetCustomerCodeHE);
    bind("SetPricePathERI", l.SetPricePathERI);
    bind("SelectRec", l.SelectRec);
    bind("GetRecResults", l.GetRecResults);
    bind("RecModelInfo", l.RecModelInfo);
    bind("RecWarningInfo", l.RecWarningInfo);
    // Only the three functions a selection cannot do without decide this; the others may be null.
    // Tests assert the flag before they use the table.
    l.ready = l.SelectRec && l.GetRecResults && l.RecModelInfo;
    return l;
}

} // namespace

// Returns void because ASSERT needs that; a failed ASSERT leaves this helper, not the calling
// test. An exchanger is identified by its code and piece count together, so one model may appear
// with one piece and again with two.
void ExpectMinimumMetAndEachExchangerOnce(const CPlateSelection &sel, int kind, double minimum)
{
    ASSERT_FALSE(sel.Rows().empty());
    std::set<std::pair<std::string, int>> listed;
    for (const PlateGridRow &row : sel.Rows()) {
        const SRecuResult &r = sel.Results()[size_t(row.index)];
        EXPECT_GE(PlateKindFigure(r, kind), minimum) << r.Code().toStdString();
        EXPECT_GT(r.rappTempSecco, 0.0);
        EXPECT_LT(r.rappTempSecco, 100.0);
        EXPECT_TRUE(listed.insert({r.Code().toStdString(), r.numPezzi}).second) << r.Code().toStdString() << " twice";
    }
}

// The minimum typed is met by the figure the grid shows against it, for
// each kind the form offers (rows of 49.19-49.50 % were listed for 50 %),
// the headline is the dry supply-side ratio (EN 308), and no exchanger is
// listed twice.
TEST_F(Plate, EveryRowMeetsTheMinimumOnTheFigureShownAgainstIt)
{
    const SireLibrary l = InstalledLibrary();
    ASSERT_TRUE(l.ready);
    section.m_dTempEspulsa = 22;
    section.m_dUrelEspulsa = 40;
    // Two airflows by four kinds make eight selections, each with its own object, so no list
    // carries over. Kind 3 is held to a minimum of 80, the others to 50.
    for (const double flow : {1000.0, 5000.0}) {
        section.m_dPortEsterna = section.m_dPortEspulsa = flow;
        for (const int kind : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << flow << " m3/h, kind " << kind);
            section.m_nTipoRend = std::int16_t(kind);
            section.m_dMinRend = kind == 3 ? 80 : 50;
            CPlateSelection sel(section, l);
            sel.m_nSupplier = PLATE_TERVALO;
            sel.m_nKind = kind;
            sel.SelectPlateRecovery();
            EXPECT_EQ(sel.RequestedKind(), kind);
            ExpectMinimumMetAndEachExchangerOnce(sel, kind, section.m_dMinRend);
        }
    }
}

TEST_F(Plate, AWholeTervaloSelectionThroughNorbato)
{
    const SireLibrary l = InstalledLibrary();
    ASSERT_TRUE(l.ready);
    section.m_dTempEspulsa = 22;
    section.m_dUrelEspulsa = 40;
    CPlateSelection sel(section, l);
    sel.m_nSupplier = PLATE_TERVALO;
    sel.SelectPlateRecovery();
    ASSERT_FALSE(sel.Rows().empty());
    EXPECT_GE(section.m_nPos, 0);
    // Compares each row with the one before it, hence the start at 1. Rows hold indexes into the
    // results, so the order by price is checked through them.
    for (std::size_t i = 1; i < sel.Rows().size(); ++i)
        EXPECT_LE(sel.Results()[size_t(sel.Rows()[i - 1].index)].TotalPrice(),
                  sel.Results()[size_t(sel.Rows()[i].index)].TotalPrice());
    // Results without pieces stay out of the comparison, since they are not offered and may be
    // wider than the chosen one.
    for (const SRecuResult &r : sel.Results()) {
        if (r.numPezzi != 0) {
            EXPECT_LE(r.larghezza, section.m_risultato.larghezza);
        }
    }
    EXPECT_GT(section.m_risultato.tEsterna, -5);
    EXPECT_GT(section.m_risultatoEstivo.tEsterna, 22);
    EXPECT_FALSE(section.m_risultato.Code().isEmpty());
}

// The typed largest drop holds in winter and in summer: a row over it in
// either season is marked and never the automatic choice, however wide;
// with every row over it nothing is chosen and the title says why.
TEST_F(Plate, ARowOverTheAllowanceInEitherSeasonIsMarkedAndNotChosen)
{
    section.m_dDpImpostata = 200;
    SRecuRawResult widestSummerOver = Pack(1600, 900), winterOver = Pack(1500, 800), within = Pack(1200, 1000);
    // This record is within 200 in winter at 190 and 195, and over it in one summer stream at 214.
    // The next is over in winter at 203, and the third touches 200 exactly, which still counts as
    // within.
    Put(widestSummerOver, 0x10, 190), Put(widestSummerOver, 0x48, 195), Put(widestSummerOver, 0x158, 214);
    Put(winterOver, 0x48, 203), Put(winterOver, 0x150, 150), Put(winterOver, 0x158, 150);
    Put(within, 0x10, 200), Put(within, 0x48, 199), Put(within, 0x150, 200), Put(within, 0x158, 180);
    g_px.answers = {3};
    g_px.records = {widestSummerOver, winterOver, within};
    g_px.models = {u"NA01-09-P02-1560", u"NA01-08-P02-1460", u"NA01-07-P02-1160"};
    CPlateSelection sel(section, library);
    sel.m_nSupplier = PLATE_TERVALO;
    sel.SelectPlateRecovery();
    ASSERT_EQ(sel.Rows().size(), 3u);
    for (const PlateGridRow &row : sel.Rows()) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(row.overWinter, row.index == 1);
        EXPECT_EQ(row.overSummer, row.index == 0);
        EXPECT_EQ(row.ticked, row.index == 2);
    }
    EXPECT_EQ(section.m_nPos, 2);
    EXPECT_EQ(section.m_risultato.larghezza, 1200);
    EXPECT_DOUBLE_EQ(PlateDropRatio(sel.Results()[0], 200, true), 214.0 / 200);
    EXPECT_EQ(sel.ChooseResultRow(1), 2) << "the first row within, not the cheapest";
    // The user may still take a marked row.
    sel.TickRow(0);
    EXPECT_EQ(section.m_nPos, 1);

    g_px.records = {widestSummerOver, winterOver};
    g_px.answers = {2};
    sel.SelectPlateRecovery();
    ASSERT_EQ(sel.Rows().size(), 2u);
    EXPECT_EQ(section.m_nPos, -1);
    EXPECT_EQ(sel.TickedRow(), -1);
    EXPECT_EQ(section.GetWarningTextId(), 973109);
    EXPECT_EQ(sel.ChooseResultRow(1), -1);
}

// The fans carry the exchanger in its harder season, side by side.
TEST_F(Plate, TheSectionDropIsTheLargerOfWinterAndSummer)
{
    demo.Recalculate();
    section.Calculate(unit().IDMacchina);
    // With these options the dampers add nothing, so the section's drop must equal the exchanger's
    // figure exactly.
    section.SetAccessoryValue(152, 699);
    section.Damper(0).SetAccessoryValue(227, 743);
    section.Damper(1).SetAccessoryValue(121, 316);
    section.Damper(2).SetAccessoryValue(227, 743);
    struct Case {
        int winterFresh, winterExhaust, summerFresh, summerExhaust;
        double fresh, exhaust;
    } cases[] = {{180, 190, 170, 175, 180, 190}, {180, 190, 214, 175, 214, 190}, {150, 160, 140, 230, 150, 230}};
    // The season is picked for each stream on its own. In the last case the fresh air takes 150
    // from winter and the exhaust 230 from summer.
    for (const Case &c : cases) {
        section.m_risultato.dpEsterna = c.winterFresh, section.m_risultato.dpEspulsa = c.winterExhaust;
        section.m_risultato.dpEsternaEst = c.summerFresh, section.m_risultato.dpEspulsaEst = c.summerExhaust;
        EXPECT_EQ(section.GetPressureDrop(0), c.fresh);
        EXPECT_EQ(section.GetPressureDrop(1), c.exhaust);
    }
}

TEST(PlateFrost, ANoteWhereTheExhaustFrosts)
{
    // A frost start of -99.9 stands for none and must not be printed, not even rounded to -100.
    // The exhaust outlet is noted on its own when it is below zero: -1.2 is, 2.0 is not. Both
    // notes may appear together, in this order.
    struct Case {
        double frostStart, exhaustOut;
        std::vector<int> texts; // after the heading 973105
    } cases[] = {{-99.9, 2.0, {}}, {-8.4, 3.0, {973106}}, {-99.9, -1.2, {973107}}, {-3.0, -4.4, {973106, 973107}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exhaustOut);
        SRecuResult r;
        r.valoreAggiuntivo = c.frostStart;
        r.tEspulsa = c.exhaustOut;
        const QString note = PlateFrostNote(r);
        if (c.texts.empty()) {
            EXPECT_TRUE(note.isEmpty());
            continue;
        }
        QStringList parts;
        for (int id : c.texts)
            parts << AppLanguage().GetText(id).replace(QStringLiteral("(V1)"),
                                                       QString::number(id == 973106 ? c.frostStart : c.exhaustOut, 'f', 1));
        EXPECT_EQ(note, AppLanguage().GetText(973105) + QStringLiteral(": ") + parts.join(QStringLiteral(", ")));
        EXPECT_FALSE(note.contains(QStringLiteral("-100")));
    }
}

namespace {

decltype(&::GetRecResults) g_realPlateResults = nullptr;
double g_spoiltPlate = 0.0;
// Passes the call on and then spoils one figure. The return code stays as it was, so the selection
// can notice the trouble only by looking at the number. The real function must be stored in the
// global before the first call.
int SpoiltPlateResults(int index, SRecuRawResult *result)
{
    const int rc = g_realPlateResults(index, result);
    result->value[0x18 / 8] = g_spoiltPlate; // the supply outlet temperature
    return rc;
}

} // namespace

// The installed library's answer with a figure that is not finite: the
// exchanger chosen before stays with its figures and the list, and the box
// names the maker.
TEST_F(Plate, AnAnswerNotFiniteLeavesTheChosenExchanger)
{
    SireLibrary l = InstalledLibrary();
    ASSERT_TRUE(l.ready);
    g_realPlateResults = l.GetRecResults;
    section.m_dTempEspulsa = 22;
    section.m_dUrelEspulsa = 40;
    CPlateSelection sel(section, l);
    sel.m_nSupplier = PLATE_TERVALO;
    sel.SelectPlateRecovery();
    ASSERT_FALSE(sel.Rows().empty());
    ASSERT_GE(section.m_nPos, 0);
    // Copies, not references: the selections below could write to the section, and the figures
    // from before are needed for comparison.
    const SRecuResult winter = section.m_risultato, summer = section.m_risultatoEstivo;
    const int pos = section.m_nPos;
    const size_t rows = sel.Rows().size(), results = sel.Results().size();
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        g_spoiltPlate = bad;
        // Swapped after the selection was built, so the test relies on the selection reading the
        // caller's table and not a copy of it. The real function is put back at the end of each
        // pass.
        l.GetRecResults = &SpoiltPlateResults;
        demo.boxes.clear();
        sel.SelectPlateRecovery();
        EXPECT_EQ(section.m_nPos, pos);
        EXPECT_EQ(sel.Rows().size(), rows);
        EXPECT_EQ(sel.Results().size(), results);
        EXPECT_EQ(section.m_risultato.Code(), winter.Code());
        EXPECT_EQ(section.m_risultato.tEsterna, winter.tEsterna);
        EXPECT_EQ(section.m_risultato.larghezza, winter.larghezza);
        EXPECT_EQ(section.m_risultatoEstivo.tEsterna, summer.tEsterna);
        // Checked separately from the comparison with the old value, so a figure that is not
        // finite is named as such.
        EXPECT_TRUE(std::isfinite(section.m_risultato.tEsterna));
        EXPECT_TRUE(section.IsCalculated());
        ASSERT_EQ(demo.boxes.texts().size(), 1) << qPrintable(demo.boxes.texts().join('|'));
        EXPECT_TRUE(demo.boxes.texts()[0].startsWith(QStringLiteral("Tervalo:"))) << qPrintable(demo.boxes.texts()[0]);
        l.GetRecResults = g_realPlateResults;
    }
}
