// The rotary selection as a buyer sees it, over the demo installation's
// heat-recovery library and TurbeloLib: every maker and wheel kind, twenty
// duties from 1000 to 30000 m3/h in several climates, winter and summer.
// For every listed wheel:
//   - TurbeloLib's own record of that wheel closes its heat and water
//     balance within 1 % at the streams' real inlet densities (ASHRAE
//     equations, saturation over ice below 0 degC), both outlets at or below
//     saturation;
//   - the row the form shows holds that record's figures;
//   - its drops lie within the allowance in both seasons, or it is marked;
//     the wheel taken on its own is never a marked one.
// The test prints the table of what it saw (kind x season).

#include "../other/DemoSections.h"
#include "../../TurbeloLib/AshraeAir.h"

#include "TurbeloLib/TurbeloLib.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RotarySelection.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace zolva::test;

namespace {

struct Libraries {
    Libraries()
    {
        const std::string folder = ZOLVA_DEMO_DIR;
        sire = dlopen((folder + "/libsirelib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        turbelo = dlopen((folder + "/libTurbeloLib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!sire || !turbelo)
            return;
        auto bind = [this](const char *name, auto &f) {
            f = reinterpret_cast<std::decay_t<decltype(f)>>(dlsym(sire, name));
        };
        bind("SetCustomerCodeHoval", l.SetCustomerCodeHoval);
        bind("SetCustomerCodeHE", l.SetCustomerCodeHE);
        bind("SetCustomerCodeOrvel", l.SetCustomerCodeOrvel);
        bind("SetPricePathERI", l.SetPricePathERI);
        bind("SelectRec", l.SelectRec);
        bind("GetRecResults", l.GetRecResults);
        bind("RecModelInfo", l.RecModelInfo);
        bind("RecMotorModelInfo", l.RecMotorModelInfo);
        bind("RecWarningInfo", l.RecWarningInfo);
        l.ready = l.SelectRec && l.GetRecResults && l.RecModelInfo;
        seleRota = reinterpret_cast<decltype(&::SeleRota)>(dlsym(turbelo, "SeleRota"));
    }
    ~Libraries()
    {
        if (sire)
            dlclose(sire);
        if (turbelo)
            dlclose(turbelo);
    }
    Libraries(const Libraries &) = delete;
    Libraries &operator=(const Libraries &) = delete;
    void *sire = nullptr, *turbelo = nullptr;
    zolva::suppliers::SireLibrary l;
    decltype(&::SeleRota) seleRota = nullptr;
};

struct Duty {
    const char *name;
    double flow, exhaustShare;          // m3/h outdoor air; exhaust flow as its share
    double tO, rhO, tE, rhE;            // winter outdoor and extract air
    double sTO, sRhO, sTE, sRhE;        // summer
    double pressure;                    // Pa
};

const Duty kDuties[] = {
    {"1000 mild", 1000, 1.0, -5, 80, 22, 40, 32, 50, 26, 50, 101325},
    {"1500 humid room", 1500, 0.9, 0, 90, 24, 60, 30, 65, 26, 55, 101325},
    {"2000 hard frost", 2000, 1.0, -20, 85, 22, 45, 34, 40, 26, 50, 101325},
    {"2500 dry cold", 2500, 0.8, -15, 60, 20, 25, 33, 35, 25, 45, 101325},
    {"3000 the demo's", 3000, 1.0, -5, 80, 22, 40, 32, 50, 26, 50, 101325},
    {"4000 at 1000 m", 4000, 0.9, -18, 80, 21, 35, 30, 45, 25, 50, 89875},
    {"5000 mediterranean", 5000, 1.0, 2, 85, 22, 50, 35, 50, 26, 50, 101325},
    {"6000 more exhaust", 6000, 1.15, -10, 85, 22, 45, 32, 45, 26, 50, 101325},
    {"7000 pool hall", 7000, 1.0, -5, 85, 28, 60, 32, 55, 28, 60, 101325},
    {"8000 hot summer", 8000, 0.85, -2, 80, 21, 40, 38, 30, 25, 50, 101325},
    {"9000 tropical summer", 9000, 1.0, 5, 95, 24, 55, 33, 75, 26, 55, 101325},
    {"10000 northern", 10000, 1.0, -25, 75, 20, 30, 28, 50, 24, 50, 101325},
    {"12000 at 2000 m", 12000, 0.9, -12, 70, 20, 30, 30, 35, 24, 45, 79500},
    {"14000 office", 14000, 0.95, -8, 80, 22, 45, 32, 48, 26, 50, 101325},
    {"16000 hospital", 16000, 1.0, -10, 80, 24, 40, 34, 45, 25, 50, 101325},
    {"18000 less exhaust", 18000, 0.75, -6, 85, 21, 50, 31, 55, 25, 55, 101325},
    {"20000 humid winter", 20000, 1.0, 1, 95, 22, 55, 30, 60, 26, 50, 101325},
    {"24000 continental", 24000, 0.9, -15, 80, 21, 40, 35, 40, 25, 50, 98000},
    {"27000 mild and wet", 27000, 1.0, 4, 90, 20, 50, 27, 70, 24, 55, 101325},
    {"30000 cold and dry", 30000, 1.0, -20, 60, 20, 25, 36, 30, 25, 50, 101325},
};

// A maker's wheel kind: the accessories (196, 198) that choose it and the
// foil it is (TurbeloLib's material 1..5, with its designation code).
struct Kind {
    const char *name;
    int supplier, acc196, acc198, material;
};

const Kind kKinds[] = {
    {"Tervalo foil 1 AL (567)", RECOVERY_TERVALO, 567, 572, 1},
    {"Tervalo foil 3 AT (568)", RECOVERY_TERVALO, 568, 572, 3},
    {"Tervalo foil 4 AZ (974)", RECOVERY_TERVALO, 974, 572, 4},
    {"Tervalo foil 5 AC (567+573)", RECOVERY_TERVALO, 567, 573, 5},
    {"Tervalo foil 2 AR (973)", RECOVERY_TERVALO, 973, 572, 2},
    {"Hoval foil 1 AL (567)", RECOVERY_HOVAL, 567, 572, 1},
    {"Hoval foil 3 AT (568)", RECOVERY_HOVAL, 568, 572, 3},
    {"Hoval foil 2 AR (973)", RECOVERY_HOVAL, 973, 572, 2},
    {"Klingenburg foil 1 AL (567)", RECOVERY_KLINGENBURG, 567, 572, 1},
    {"Klingenburg foil 3 AT (568)", RECOVERY_KLINGENBURG, 568, 572, 3},
    {"Klingenburg foil 5 AC (567+573)", RECOVERY_KLINGENBURG, 567, 573, 5},
    {"Klingenburg foil 2 AR (973)", RECOVERY_KLINGENBURG, 973, 572, 2},
};

// The foil the heat-recovery library makes of a request's wheel kind
// (field 19), as its README gives it.
int MaterialOf(int supplier, double kind)
{
    const int k = int(kind);
    if (supplier == RECOVERY_TERVALO)
        return k == -1 ? 2 : (k == 3 || k == 4 || k == 5) ? k : 1;
    if (supplier == RECOVERY_KLINGENBURG)
        return k == 2 ? 3 : k == 3 ? 5 : k == 6 ? 2 : 1;
    return k == 2 ? 3 : k == 3 ? 2 : 1;
}

// The fin-pitch list position of each maker that gives a wave code (the
// library takes the nearest wave height), the nearest code it has.
int FinPitchFor(int supplier, int &wave)
{
    if (supplier == RECOVERY_TERVALO) {
        static const int position[6] = {0, 3, 4, 0, 1, 2}; // 1.4 1.55 1.7 2.0 2.7 mm
        return position[wave];
    }
    if (supplier == RECOVERY_KLINGENBURG) {
        wave = std::min(wave, 4);
        static const int position[5] = {0, 3, 0, 1, 2}; // 1.4 1.6 1.8 2.0 mm
        return position[wave];
    }
    wave = std::max(wave, 2);
    static const int position[6] = {0, 0, 1, 2, 5, 6}; // 1.5 1.65 2.0 2.7 mm
    return position[wave];
}

// What the table gathers for one kind in one season.
struct Tally {
    int records = 0, marked = 0, large = 0; // large: wheels above 2500 mm, the rotor supplier's
    double balance = 0, rh = 0, drop = 0;
};

struct RotaryFigures : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(demo.open()); }
    COffer &unit() { return *demo.unit; }

    // The unit of a duty: a size whose face suits the flow, the duty's air.
    void Prepare(CRecupRotativoSect &s, const Duty &d)
    {
        demo.SetSize(5, int(d.flow));
        COffer &u = unit();
        const int width = std::clamp(int(1250 * std::sqrt(d.flow / 3600 / 2.3)), 880, 3400);
        u.Base = u.Baserip = std::int16_t(width);
        u.Base1 = u.Base1Rip = std::int16_t(width - 120);
        u.Altezza = u.AltezzaRip = std::int16_t(width * 4 / 5);
        u.Alt1 = u.Alt1Rip = std::int16_t(width * 4 / 5 - 120);
        u.Portata = int(d.flow);
        u.Portatarip = int(d.flow * std::max(1.0, d.exhaustShare)) + 1;
        u.m_dAtmosphericPressure = d.pressure;
        s.SetOffer(&u);
        s.m_dPortEsterna = d.flow;
        s.m_dPortEspulsa = d.flow * d.exhaustShare;
        s.m_dTempEsterna = d.tO, s.m_dUrEsterna = d.rhO;
        s.m_dTempEspulsa = d.tE, s.m_dUrEspulsa = d.rhE;
        s.m_dTempEste = d.sTO, s.m_dUmEste = d.sRhO;
        s.m_dTempEstr = d.sTE, s.m_dUmEstr = d.sRhE;
        s.m_dDpImpostata = 250;
        s.m_dMinRend = 65;
        s.m_nTipoRend = 1;
        s.m_nResultIndex = -1;
    }

    DemoSections demo;
};

TEST_F(RotaryFigures, EveryMakerKindDutyAndSeasonShowsTheLibrarysClosedFigures)
{
    const Libraries lib;
    ASSERT_TRUE(lib.l.ready && lib.seleRota);
    // The demo's Eurovent coefficients leave the rows as the records give them.
    for (const Duty &d : kDuties) {
        unit().Portata = int(d.flow);
        infoCfgCoeffEurovent e;
        if (unit().ApplyEuroventCoefficient(e)) {
            ASSERT_EQ(e.DPAIR_EST_RECROT, 1);
            ASSERT_EQ(e.DPAIR_ESP_RECROT, 1);
            ASSERT_EQ(e.POT_RECROT, 1);
            ASSERT_EQ(e.OACF_RECROT, 0);
        }
    }

    std::map<std::string, Tally> winterTally, summerTally;
    int chosen = 0;
    for (const Kind &k : kKinds) {
        for (std::size_t di = 0; di < std::size(kDuties); ++di) {
            const Duty &d = kDuties[di];
            SCOPED_TRACE(testing::Message() << k.name << ", " << d.name);
            CRecupRotativoSect s;
            Prepare(s, d);
            s.m_nMarca = k.supplier;
            s.m_mapAccessori[196].m_nIdValAccessorio = k.acc196;
            s.m_mapAccessori[198].m_nIdValAccessorio = k.acc198;
            int wave = 1 + int(di % 5);
            CRotarySelection sel(s, lib.l);
            sel.m_nFinPitchPosition = FinPitchFor(k.supplier, wave);
            SRecuInput request;
            sel.BuildRotarySelectionInput(request);
            ASSERT_EQ(MaterialOf(k.supplier, request.field[19]), k.material);
            sel.SelectRotaryRecovery();

            const double P = d.pressure;
            const bool tervalo = k.supplier == RECOVERY_TERVALO, hoval = k.supplier == RECOVERY_HOVAL;
            const int tDecimals = tervalo ? 2 : 1, dropDecimals = tervalo ? 2 : 0;
            const int drive = request.field[25];
            const int driveKind = !hoval && drive >= 1 && drive <= 8 && drive != 5 ? drive : 1;
            for (std::size_t i = 0; i < sel.Rows().size(); ++i) {
                const sRecup &row = *sel.Rows()[i];
                const int n = std::max(1, row.wheelCount);
                SCOPED_TRACE(testing::Message() << row.designation.toStdString() << ", " << n << " wheel(s)");
                // TurbeloLib's own record of this wheel, asked as the heat-recovery library asks it.
                std::vector<CandidateRecord> c(TURBELO_MAX_RECORDS);
                std::vector<SupplierCodeRecord> codes(TURBELO_MAX_RECORDS);
                const int rated = lib.seleRota(
                    request.field[63] > 0 ? request.field[63] : 250, 0, "", 101, 0, 0, 0, 0, 0, n == 2 ? 1 : 0, 1, 1,
                    driveKind, 1, 0, wave, k.material, 0, 0, 101, row.extra3, 0, s.m_dPortEsterna, d.tO, d.rhO,
                    s.m_dPortEspulsa, d.tE, d.rhE, P / 100, 0, 0, s.m_dPortEsterna, d.sTO, d.sRhO, s.m_dPortEspulsa,
                    d.sTE, d.sRhE, 0, 0, 0, 0, 0, 0, 1, c.data(), codes.data());
                ASSERT_EQ(rated, 1);
                const double *v = c[0].value;

                // The record closes its balance in both seasons.
                const ashrae::Stream w1{d.flow / n, d.tO, d.rhO}, w2{d.flow * d.exhaustShare / n, d.tE, d.rhE};
                const ashrae::Stream s1{d.flow / n, d.sTO, d.sRhO}, s2{d.flow * d.exhaustShare / n, d.sTE, d.sRhE};
                const ashrae::BalanceError bw = ashrae::Balance(w1, v[4], v[5], w2, v[6], v[7], v[13], P);
                const int at = TURBELO_CR_SUMMER_FIRST;
                const ashrae::BalanceError bs =
                    ashrae::Balance(s1, v[at + 4], v[at + 5], s2, v[at + 6], v[at + 7], v[at + 13], P);
                EXPECT_LE(std::max(bw.heat, bw.moisture), 0.01);
                EXPECT_LE(std::max(bs.heat, bs.moisture), 0.01);
                EXPECT_NEAR(v[0], std::fabs(bw.supplyGain) * n, 0.01 * std::fabs(bw.supplyGain) * n);
                for (double rh : {v[5], v[7], v[at + 5], v[at + 7]})
                    EXPECT_LE(rh, 100 + 1e-9);

                // The row shows the record.
                // As shown, to the last digit the form gives (the program's
                // rounding may take a figure just below a half up).
                const auto shows = [](double shown, double record, int decimals, const char *what) {
                    EXPECT_NEAR(shown, record, std::pow(10, -decimals) + 1e-9 * std::max(1.0, std::fabs(record))) << what;
                };
                shows(row.efficiency, std::min(100.0, v[2]), 2, "efficiency");
                shows(row.temperatureRatio, (d.tE - v[6]) / (d.tE - d.tO) * 100, 2, "temperature ratio");
                shows(row.humidityEfficiency, std::min(100.0, v[3]), 2, "humidity efficiency");
                shows(row.recoveryPower, v[0], 2, "power");
                shows(row.supplyOutletTemp, v[4], tDecimals, "supply outlet");
                shows(row.exhaustOutletTemp, v[6], tDecimals, "exhaust outlet");
                EXPECT_NEAR(row.supplyOutletRh, v[5], 0.006 + 1e-4 * v[5]) << "supply outlet RH";
                EXPECT_NEAR(row.exhaustOutletRh, v[7], 0.006 + 1e-4 * v[7]) << "exhaust outlet RH";
                shows(row.supplyPressureDrop, v[10], dropDecimals, "supply drop");
                shows(row.exhaustPressureDrop, v[11], dropDecimals, "exhaust drop");
                shows(row.extra27, v[13] * n, 2, "condensate");
                EXPECT_EQ(row.price, int(v[50] * n));
                for (double rh : {row.supplyOutletRh, row.exhaustOutletRh})
                    EXPECT_LE(rh, 100);

                // The same wheel in summer: its row for Tervalo and Hoval, the
                // summer check for Klingenburg.
                sRecup summer;
                if (tervalo || hoval) {
                    shows(row.extra6, v[at + 4], 2, "summer supply outlet");
                    shows(row.extra8, v[at + 6], 2, "summer exhaust outlet");
                    shows(row.extra11, v[at + 10], 2, "summer supply drop");
                    shows(row.extra10, v[at + 11], 2, "summer exhaust drop");
                    shows(row.extra4, v[at + 0], 2, "summer power");
                    shows(row.extra5, v[at + 2], 2, "summer efficiency");
                    shows(row.extra16, v[at + 13] * n, 2, "summer condensate");
                    summer.supplyPressureDrop = row.extra11, summer.exhaustPressureDrop = row.extra10;
                } else {
                    // Klingenburg rates its summer check as one wheel (n = 1 rows only).
                    sel.ApplyRotaryResult(int(i));
                    const sRecup &w = s.m_summer;
                    ASSERT_EQ(w.valid, 1);
                    shows(w.supplyOutletTemp, v[at + 4], 1, "summer supply outlet");
                    shows(w.exhaustOutletTemp, v[at + 6], 1, "summer exhaust outlet");
                    shows(w.supplyPressureDrop, v[at + 10], 0, "summer supply drop");
                    shows(w.exhaustPressureDrop, v[at + 11], 0, "summer exhaust drop");
                    shows(w.efficiency, std::min(100.0, v[at + 2]), 2, "summer efficiency");
                    shows(w.temperatureRatio, (d.sTE - v[at + 6]) / (d.sTE - d.sTO) * 100, 2, "summer temperature ratio");
                    summer = w;
                }

                // Within the allowance in both seasons, or marked.
                const double allowance = s.m_dDpImpostata;
                const double winterDrop = std::max(row.supplyPressureDrop, row.exhaustPressureDrop);
                const double summerDrop = std::max(summer.supplyPressureDrop, summer.exhaustPressureDrop);
                EXPECT_EQ((row.overAllowance & kOverInWinter) != 0, winterDrop > allowance);
                EXPECT_EQ((row.overAllowance & kOverInSummer) != 0, summerDrop > allowance);
                if (row.overAllowance) {
                    EXPECT_TRUE(sel.ResultList().value(int(i)).endsWith(AppLanguage().GetText(14551)));
                }

                const std::string kind = k.name;
                Tally &tw = winterTally[kind], &ts = summerTally[kind];
                ++tw.records, ++ts.records;
                tw.large += row.extra3 > 2500;
                ts.large += row.extra3 > 2500;
                tw.balance = std::max({tw.balance, bw.heat, bw.moisture});
                ts.balance = std::max({ts.balance, bs.heat, bs.moisture});
                tw.rh = std::max({tw.rh, v[5], v[7]});
                ts.rh = std::max({ts.rh, v[at + 5], v[at + 7]});
                tw.drop = std::max(tw.drop, winterDrop / allowance);
                ts.drop = std::max(ts.drop, summerDrop / allowance);
                tw.marked += (row.overAllowance & kOverInWinter) != 0;
                ts.marked += (row.overAllowance & kOverInSummer) != 0;
            }
            // The wheel taken on its own is within the allowance in both seasons.
            if (!sel.Rows().empty() && k.supplier == RECOVERY_KLINGENBURG) {
                s.m_nResultIndex = -1;
                sel.SelectRotaryRecovery();
            }
            if (s.IsCalculated()) {
                ++chosen;
                EXPECT_EQ(s.m_chosen.overAllowance, 0);
                EXPECT_TRUE(RotaryDropNote(s).isEmpty());
            }
        }
    }
    // Every kind listed wheels at most of the duties.
    for (const Kind &k : kKinds)
        EXPECT_GT(winterTally[k.name].records, 20) << k.name;
    EXPECT_GT(chosen, 200);

    std::printf("\n%-32s %-7s %8s %14s %10s %12s %7s %9s\n", "kind", "season", "records", "worst balance",
                "worst RH", "worst drop", "marked", ">2500 mm");
    for (const Kind &k : kKinds)
        for (const auto &[season, tally] : {std::pair{"winter", &winterTally}, std::pair{"summer", &summerTally}}) {
            const Tally &t = (*tally)[k.name];
            std::printf("%-32s %-7s %8d %13.4f%% %9.3f%% %11.3fx %7d %9d\n", k.name, season, t.records,
                        t.balance * 100, t.rh, t.drop, t.marked, t.large);
        }
    std::fflush(stdout);
}

// The minimum typed is met by the figure the form shows against it (the
// thermal or the humidity efficiency), though each maker's search accepts
// wheels within a tolerance of it: with the minimum just above one listed
// wheel's figure and under another's, the first is no longer listed, the
// second still is, and no wheel under the minimum is listed or taken.
TEST_F(RotaryFigures, EveryListedWheelMeetsTheMinimumOnTheFigureShown)
{
    const Libraries lib;
    ASSERT_TRUE(lib.l.ready);
    const auto shown = [](const sRecup &r, int kind) { return kind == 3 ? r.humidityEfficiency : r.efficiency; };
    int tight = 0;
    for (const int maker : {RECOVERY_TERVALO, RECOVERY_HOVAL, RECOVERY_KLINGENBURG}) {
        for (const int kind : {1, 3}) {
            for (std::size_t di = 0; di < std::size(kDuties); di += 4) {
                const Duty &d = kDuties[di];
                SCOPED_TRACE(testing::Message() << maker << " kind " << kind << ", " << d.name);
                CRecupRotativoSect s;
                Prepare(s, d);
                s.m_nMarca = maker;
                s.m_nTipoRend = std::int16_t(kind);
                s.m_dMinRend = 40;
                CRotarySelection sel(s, lib.l);
                int wave = 2;
                sel.m_nFinPitchPosition = FinPitchFor(maker, wave);
                sel.SelectRotaryRecovery();
                if (sel.Rows().empty())
                    continue;
                // The minimum just above one listed figure and under the next.
                std::vector<double> figures;
                for (const auto &row : sel.Rows())
                    figures.push_back(shown(*row, kind));
                std::sort(figures.begin(), figures.end());
                const auto gap = std::adjacent_find(figures.begin(), figures.end(),
                                                    [](double a, double b) { return a >= 45 && b - a >= 0.3; });
                if (gap == figures.end())
                    continue;
                s.m_dMinRend = *gap + 0.2;
                s.m_nResultIndex = -1;
                sel.SelectRotaryRecovery();
                ++tight;
                EXPECT_FALSE(sel.Rows().empty());
                for (const auto &row : sel.Rows())
                    EXPECT_GE(shown(*row, kind), s.m_dMinRend) << row->designation.toStdString();
                if (s.IsCalculated()) {
                    EXPECT_GE(shown(s.m_chosen, kind), s.m_dMinRend);
                }
            }
        }
    }
    EXPECT_GT(tight, 10);
}

} // namespace
