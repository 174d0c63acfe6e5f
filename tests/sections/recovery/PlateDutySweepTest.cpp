// Every exchanger kind the plate form offers (Tervalo, ERI, Hoval) over 20
// duties, 1000 to 30000 m3/h in several climates, through the program's
// plate selection and the installed library with Norbato beside it. Each
// listed record, in winter and in summer: its heat and its water balance
// at the real inlet densities from the library's own outlets, no outlet
// wetter than saturation (over ice below 0 C), the figures shown those of
// the record, and its drops within the typed largest drop or the row
// marked (and then never the automatic choice).

#include "../other/DemoSections.h"

#include "model/Offer.h"
#include "Norbato/Psychrometrics.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <set>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace zolva::test;
using zolva::suppliers::SireLibrary;

namespace {

// The installed library, its records copied as the selection reads them.
SireLibrary g_installed;
std::vector<SRecuRawResult> g_raw;

int CopyingResults(int i, SRecuRawResult *r)
{
    const int code = g_installed.GetRecResults(i, r);
    g_raw.push_back(*r);
    return code;
}

// ERI's price factors where the installation keeps its client data (the
// profile of a started program names that folder; these tests have none).
int InstalledEriPrices(const char16_t *)
{
    static const std::u16string file = u"" ZOLVA_DEMO_DIR "/ProgramData/ORVEL/ZOLVAPRO/MIRTEN/PriceERI.ceceri";
    return g_installed.SetPricePathERI(file.c_str());
}

template <class F>
void Bind(void *h, const char *name, F &f)
{
    f = reinterpret_cast<F>(dlsym(h, name));
}

struct Duty {
    double flow, exhaustShare;     // m3/h outdoor air; exhaust air per outdoor air
    double tOut, rhOut, tIn, rhIn; // winter outdoor and extract air
    double tSummer, rhSummer, tRoom, rhRoom;
    double allowance;              // Pa
};

struct Tally {
    int records = 0, marked = 0, violations = 0;
    double worstHeat = 0, worstWater = 0, worstSaturation = 0, worstDrop = 0;
};

constexpr double kAtm = 1.0; // the demo unit's 101325 Pa

double At(const SRecuRawResult &r, int offset) { return r.value[offset / 8]; }
double H(double t, double x) { return x * (0.435 * t + 597.35) + 0.24 * t; }
double X(double t, double rh) { return norbato::HumidityRatio(kAtm, t, rh / 100); }
double Mass(double q, double t, double rh) { return q * norbato::MoistAirDensity(kAtm, t, rh / 100); }

// One season of one record: the two balances, the outlets' saturation, the
// drop against the allowance. Returns false on a violation.
struct Season {
    double qF, tF, rhF, qE, tE, rhE;      // inlets
    double tFo, xFo, tEo, xEo, condensate; // the library's outlets, kg/h
    double dpF, dpE;                       // as the program shows them
};

bool Check(const Season &s, double allowance, bool marked, Tally &t, std::string &why)
{
    const double mF = Mass(s.qF, s.tF, s.rhF), mE = Mass(s.qE, s.tE, s.rhE);
    const double xF = X(s.tF, s.rhF), xE = X(s.tE, s.rhE);
    const double gainF = mF * (H(s.tFo, s.xFo) - H(s.tF, xF)), gainE = mE * (H(s.tEo, s.xEo) - H(s.tE, xE));
    const double heat = std::max(std::fabs(gainF), std::fabs(gainE));
    // The warm stream gives up its water; the cold one keeps its own. Water
    // that leaves below 0 C leaves as ice, its heat of fusion (79.7 kcal/kg)
    // left in the air; at 0 C itself part of it.
    const bool freshWarm = s.tF > s.tE;
    const double tWo = freshWarm ? s.tFo : s.tEo;
    const double ice = tWo <= 0 ? std::max(0.0, s.condensate) * (79.7 - 0.5 * tWo) : 0.0;
    const double residual = gainF + gainE;
    const double iceUsed = tWo < 0 ? ice : std::clamp(residual, 0.0, ice);
    const double heatError = heat > 0 ? std::fabs(residual - iceUsed) / heat : 0;
    const double lost = freshWarm ? mF * (xF - s.xFo) : mE * (xE - s.xEo);
    const double kept = freshWarm ? mE * (xE - s.xEo) : mF * (xF - s.xFo);
    const double waterError = heat > 0 ? (std::fabs(lost - s.condensate) + std::fabs(kept)) * 597.35 / heat : 0;
    const double saturation = std::max(s.xFo / X(s.tFo, 100), s.xEo / X(s.tEo, 100));
    const double drop = std::max(s.dpF, s.dpE) / allowance;
    t.worstHeat = std::max(t.worstHeat, heatError);
    t.worstWater = std::max(t.worstWater, waterError);
    t.worstSaturation = std::max(t.worstSaturation, saturation);
    t.worstDrop = std::max(t.worstDrop, drop);
    ++t.records;
    t.marked += marked ? 1 : 0;
    why.clear();
    if (heatError > 0.01)
        why += " heat " + std::to_string(heatError);
    if (waterError > 0.01)
        why += " water " + std::to_string(waterError);
    if (saturation > 1 + 1e-5)
        why += " saturation " + std::to_string(saturation);
    if (drop > 1 && !marked)
        why += " drop unmarked " + std::to_string(drop);
    if (!why.empty())
        ++t.violations;
    return why.empty();
}

class PlateDutySweep : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(demo.open());
        void *h = dlopen((std::string(ZOLVA_DEMO_DIR) + "/libsirelib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(h, nullptr);
        Bind(h, "SetCustomerCodeHoval", g_installed.SetCustomerCodeHoval);
        Bind(h, "SetCustomerCodeHE", g_installed.SetCustomerCodeHE);
        Bind(h, "SetPricePathERI", g_installed.SetPricePathERI);
        Bind(h, "SelectRec", g_installed.SelectRec);
        Bind(h, "GetRecResults", g_installed.GetRecResults);
        Bind(h, "RecModelInfo", g_installed.RecModelInfo);
        Bind(h, "RecWarningInfo", g_installed.RecWarningInfo);
        g_installed.ready = g_installed.SelectRec && g_installed.GetRecResults && g_installed.RecModelInfo;
        ASSERT_TRUE(g_installed.ready);
        library = g_installed;
        library.GetRecResults = CopyingResults;
        library.SetPricePathERI = InstalledEriPrices;
    }
    DemoSections demo;
    SireLibrary library;
};

} // namespace

TEST_F(PlateDutySweep, EveryKindBalancesAndKeepsItsAllowanceInBothSeasons)
{
    // Flows from 1000 to 30000 m3/h, each in one of five climates, with
    // balanced and unbalanced streams and four allowances.
    struct Climate {
        double tOut, rhOut, tIn, rhIn, tSummer, rhSummer, tRoom, rhRoom;
    };
    const Climate climates[] = {{-5, 80, 20, 50, 32, 50, 26, 50}, {-15, 90, 22, 40, 35, 40, 24, 50},
                                {-25, 85, 21, 35, 30, 70, 24, 55}, {2, 90, 24, 60, 38, 30, 26, 45},
                                {-10, 70, 18, 45, 33, 60, 25, 50}};
    const double flows[] = {1000, 1500, 2500, 3500, 5000, 6500, 8000, 10000, 12000, 14000,
                            16000, 18000, 20000, 22000, 24000, 25000, 26000, 27500, 29000, 30000};
    const double shares[] = {1.0, 0.8, 1.2, 0.9};
    const double allowances[] = {250, 200, 300, 150};
    std::vector<Duty> duties;
    for (std::size_t i = 0; i < std::size(flows); ++i) {
        const Climate &c = climates[i % std::size(climates)];
        duties.push_back({flows[i], shares[i % std::size(shares)], c.tOut, c.rhOut, c.tIn, c.rhIn, c.tSummer,
                          c.rhSummer, c.tRoom, c.rhRoom, allowances[i % std::size(allowances)]});
    }
    struct Kind {
        const char *name;
        int supplier, efficiencyKind;
    };
    const Kind kinds[] = {{"Tervalo", PLATE_TERVALO, 1}, {"ERI", PLATE_ERI, 4}, {"Hoval", PLATE_HOVAL, 2}};

    std::printf("kind;season;duties answered;records;worst heat balance %%;worst water balance %%;"
                "worst saturation %%;worst drop / allowance;marked rows\n");
    for (const Kind &k : kinds) {
        Tally winter, summer;
        int answered = 0, unchosen = 0;
        for (const Duty &d : duties) {
            SCOPED_TRACE(testing::Message() << k.name << " at " << d.flow << " m3/h, " << d.tOut << " C");
            demo.SetSize(5, int(d.flow));
            demo.unit->Portatarip = d.flow * d.exhaustShare;
            CRecupStaticoSect section;
            section.SetOffer(demo.unit.get());
            section.m_bCalculated = 1;
            section.m_nMarca = k.supplier;
            section.m_nTipoRend = std::int16_t(k.efficiencyKind);
            section.m_dMinRend = 50;
            section.m_dPortEsterna = d.flow, section.m_dPortEspulsa = d.flow * d.exhaustShare;
            section.m_dTempEsterna = d.tOut, section.m_dUrelEsterna = d.rhOut;
            section.m_dTempEspulsa = d.tIn, section.m_dUrelEspulsa = d.rhIn;
            section.m_dTempEste = d.tSummer, section.m_dUmEste = d.rhSummer;
            section.m_dTempEstr = d.tRoom, section.m_dUmEstr = d.rhRoom;
            section.m_dDpImpostata = d.allowance;
            // A casing whose exchanger space grows with the air it carries.
            const int width = int(std::clamp(700 + d.flow / 10, 700.0, 3400.0));
            const int height = int(std::clamp(900 + d.flow / 25, 900.0, 2400.0));
            section.m_anLimiti = {0, 0, width, height, 0, 0, 99999, 99999, width - 30, height - 50};
            for (const auto &[accessory, value] : {std::pair{86, 230}, std::pair{87, 232}, std::pair{88, 234},
                                                   std::pair{89, 236}, std::pair{315, 999}, std::pair{316, 1002},
                                                   std::pair{317, 1019}})
                section.SetAccessoryValue(accessory, value);
            g_raw.clear();
            CPlateSelection sel(section, library);
            sel.m_nSupplier = k.supplier;
            sel.m_nKind = k.efficiencyKind;
            sel.SelectPlateRecovery();
            if (sel.Rows().empty())
                continue;
            ++answered;
            ASSERT_EQ(g_raw.size(), sel.Results().size());
            const bool tervalo = k.supplier == PLATE_TERVALO;
            const auto x = [&](const SRecuRawResult &r, int tOffset, int hOffset) {
                return tervalo ? At(r, hOffset) / 1000 : X(At(r, tOffset), At(r, hOffset));
            };
            std::set<std::pair<std::string, int>> exchangers;
            for (const PlateGridRow &row : sel.Rows()) {
                const SRecuResult &shown = sel.Results()[std::size_t(row.index)];
                const SRecuRawResult &r = g_raw[std::size_t(row.index)];
                SCOPED_TRACE(shown.Code().toStdString());
                // Each exchanger once, whichever of the maker's attempts found it.
                EXPECT_TRUE(exchangers.insert({shown.Code().toStdString(), shown.numPezzi}).second) << "listed twice";
                // The figures shown are the record's.
                EXPECT_EQ(shown.dpEsterna, std::int32_t(At(r, 0x10)));
                EXPECT_EQ(shown.dpEspulsa, std::int32_t(At(r, 0x48)));
                EXPECT_EQ(shown.dpEsternaEst, std::int32_t(tervalo ? At(r, 0x150) : std::round(At(r, 0x150))));
                EXPECT_EQ(shown.dpEspulsaEst, std::int32_t(tervalo ? At(r, 0x158) : std::round(At(r, 0x158))));
                EXPECT_NEAR(shown.tEsterna, At(r, 0x18), 1e-9);
                EXPECT_NEAR(shown.tEspulsa, At(r, 0x50), 1e-9);
                EXPECT_DOUBLE_EQ(shown.prezzo, At(r, 0xa8));
                EXPECT_EQ(shown.peso, std::int32_t(At(r, 0x98)));
                EXPECT_DOUBLE_EQ(shown.valoreAggiuntivo, At(r, 0x290));
                EXPECT_LE(shown.urEspulsa, 100.0);
                EXPECT_LE(shown.urEspulsaEst, 100.0 + 1e-9);
                std::string why;
                const Season w{d.flow, d.tOut, d.rhOut, d.flow * d.exhaustShare, d.tIn, d.rhIn,
                               At(r, 0x18), x(r, 0x18, 0x20), At(r, 0x50), x(r, 0x50, 0x58), At(r, 0x88),
                               double(shown.dpEsterna), double(shown.dpEspulsa)};
                EXPECT_TRUE(Check(w, d.allowance, row.overWinter, winter, why)) << "winter:" << why;
                const Season s{d.flow, d.tSummer, d.rhSummer, d.flow * d.exhaustShare, d.tRoom, d.rhRoom,
                               At(r, 0x160), x(r, 0x160, 0x168), At(r, 0x170), x(r, 0x170, 0x178), At(r, 0x3e8),
                               double(shown.dpEsternaEst), double(shown.dpEspulsaEst)};
                EXPECT_TRUE(Check(s, d.allowance, row.overSummer, summer, why)) << "summer:" << why;
                // Marked in a season exactly when over the allowance then.
                EXPECT_EQ(row.overWinter, PlateDropRatio(shown, d.allowance, false) > 1);
                EXPECT_EQ(row.overSummer, PlateDropRatio(shown, d.allowance, true) > 1);
                EXPECT_FALSE(row.ticked && row.OverAllowance()) << "a marked row chosen for the user";
            }
            // Each exchanger listed once, whatever attempts found it.
            std::vector<std::pair<QString, double>> listed;
            for (const PlateGridRow &row : sel.Rows())
                listed.emplace_back(sel.Results()[std::size_t(row.index)].Code(), sel.Results()[std::size_t(row.index)].prezzo);
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end()) << "an exchanger listed twice";
            // The shown choice is the applied record itself.
            unchosen += section.m_nPos < 0 ? 1 : 0;
            if (section.m_nPos >= 0) {
                EXPECT_EQ(section.m_risultato.Code(), sel.Results()[std::size_t(section.m_nPos)].Code());
                EXPECT_EQ(section.m_risultatoEstivo.dpEsterna, sel.Results()[std::size_t(section.m_nPos)].dpEsternaEst);
            }
        }
        EXPECT_GE(answered, 18) << k.name << ": duties answered";
        std::printf("%s: %d of %d duties answered, %d of them with every row over the allowance (no automatic choice)\n",
                    k.name, answered, int(duties.size()), unchosen);
        for (const auto &[season, t] : {std::pair{"winter", winter}, std::pair{"summer", summer}}) {
            std::printf("%s;%s;%d;%d;%.3f;%.3f;%.2f;%.3f;%d\n", k.name, season, answered, t.records,
                        100 * t.worstHeat, 100 * t.worstWater, 100 * t.worstSaturation, t.worstDrop, t.marked);
            EXPECT_EQ(t.violations, 0) << k.name << " " << season;
        }
    }
}
