// The exports other than SeleRota, called through the installed library.
#include "TurbeloClient.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

namespace turbelo::test {
namespace {

// The tests reach the library only through this table of function pointers; its `handle` is what
// `dlsym` needs for symbols that have no entry in the table.
const TurbeloApi &api() { return InstalledLibrary(); }

TEST(TurbeloExports, ClientInterfaceAndInstallation)
{
    void *h = api().handle;
    EXPECT_STREQ(api().TurbeloLibVersion(), "1.0.0.0");
    // `dlsym` hands back an untyped pointer, so the signature has to be stated here by hand. The
    // `ASSERT_NE` that follows must come before the call: a failed `EXPECT` would carry on and
    // jump through a null pointer, ending the whole test program.
    auto zolvaVersion = reinterpret_cast<const char *(*)()>(dlsym(h, "ZolvaLibraryVersion"));
    ASSERT_NE(zolvaVersion, nullptr);
    EXPECT_STREQ(zolvaVersion(), "1.0.0.0");
    // C++ members are exported under their mangled names: these are the default constructor, the
    // move assignment and the copy assignment of `CTurbeloLib`. A change of the class name or of
    // these signatures changes the symbols, and clients already linked would no longer find them.
    for (const char *symbol : {"_ZN11CTurbeloLibC1Ev", "_ZN11CTurbeloLibaSEOS_", "_ZN11CTurbeloLibaSERKS_"})
        EXPECT_NE(dlsym(h, symbol), nullptr) << symbol;
    // The two folders must differ in this file: present in the first, absent from the second.
    EXPECT_TRUE(std::filesystem::exists(InstalledFolder() + "/libKLINGENBURG_CPQ.so"));
    EXPECT_FALSE(std::filesystem::exists(FolderWithoutSupplier() + "/libKLINGENBURG_CPQ.so"));
}

// A casing side has to cover the diameter plus a margin, else the call returns 1998 and the
// largest wheel that does fit, stepped down to a multiple of 50 mm. In a 1250 mm casing, margin 85
// leaves 1165, so 1150 is offered; drive 6 with margin 50 leaves exactly 1200, which still fits.
// Sides of 0 mean no casing was given and skip the fit check. 65542 is 65536 + 6, so it reads as
// drive 6.
TEST(DiaToDime, CasingChecks)
{
    struct Case {
        double D;
        int drive;
        double W, H;
        int status;
        double reduced;
    } cases[] = {
        {1200, 1, 1200, 1200, 1998, 1100}, // margin 85: 1115 -> 1100
        {1200, 6, 1250, 1250, 0, 0},       // drive 6 from 800 mm: margin 50
        {1200, 65542, 1250, 1250, 0, 0},   // the same drive kind in the low 16 bits
        {1200, 1, 1250, 1250, 1998, 1150},
        {1200, 1, 0, 0, 0, 0},
        {2600, 1, 0, 0, 1999, 0},
        {2600, 1, 2600, 2600, 1999, 2500}, // above 2500 mm whatever the casing says
        {1000, 1, 2700, 2000, 1997, 0},
        {1000, 1, 1100, 1900, 2000, 0},
        {1000, 1, 2000, 2000, 2001, 0},
        {1000, 1, 1100, 1100, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.D << " in " << c.W << "x" << c.H << ", drive " << c.drive);
        // Starting from -1 shows that the call really writes the reduced diameter, also in the
        // rows where the expected value is 0.
        double reduced = -1;
        EXPECT_EQ(api().DiaToDime(c.D, c.drive, c.W, c.H, &reduced), c.status);
        EXPECT_DOUBLE_EQ(reduced, c.reduced);
    }
}

// The status and the nine outputs of one `GeoRotaNew` call, so that a test can compare whole
// wheels. `voltage` and `phases` are `short` because the export writes through `short` pointers.
struct Wheel {
    int status;
    double mass, width, height, depth, price, power, current;
    short voltage, phases;
};

// The defaults describe the reference wheel, and a test spells out arguments only as far as the
// one it changes. The order here is not the export's: `customer` and `extra` come first in the
// export but near the end here, so the eighth argument in `Geo(1200, 1, 3, 1, 1, 0, 0, 1)` is
// `extra`.
Wheel Geo(double D, int material = 1, int wave = 3, int casingFlag = 1, int drive = 1, double W = 0, double H = 0,
          int extra = 0, int customer = 0, int optionB = 0)
{
    Wheel w{};
    w.status = api().GeoRotaNew(customer, extra, D, material, wave, casingFlag, 0, optionB, drive, 0, 101, W, H, 0,
                                &w.mass, &w.width, &w.height, &w.depth, &w.price, &w.power, &w.current, &w.voltage,
                                &w.phases);
    return w;
}

TEST(GeoRotaNew, ModelWheel)
{
    // Worked from the spiral and price formulas for 1200 mm, aluminium, wave code 3,
    // standard casing, drive kind 1.
    const Wheel w = Geo(1200);
    EXPECT_EQ(w.status, 0);
    EXPECT_NEAR(w.mass, 86.738, 0.001);
    EXPECT_NEAR(w.price, 613.946, 0.001);
    EXPECT_EQ(w.width, 1300);
    EXPECT_EQ(w.height, 1300);
    EXPECT_EQ(w.depth, 290);
    EXPECT_EQ(w.power, 180);
    EXPECT_EQ(w.current, 0.6);
    EXPECT_EQ(w.voltage, 400);
    EXPECT_EQ(w.phases, 3);

    // With casing flag 0 and drive 0 the matrix alone is priced; the remaining 261.357 of the full
    // price of 613.946 belongs to casing and drive.
    EXPECT_NEAR(Geo(1200, 1, 3, 0, 0).price, 352.589, 0.001); // without casing and drive
    // Casing and drive masses add to the matrix: casing 0.0293 D - 0.7, +2 with option B, drive 8 or 11.
    EXPECT_NEAR(Geo(1200, 1, 3, 1, 0).mass - Geo(1200, 1, 3, 0, 0).mass, 34.46, 1e-9);
    // Subtracting the bare wheel cancels the matrix mass, which allows a far tighter tolerance
    // than the total above. For 1200 mm the casing is 0.0293 * 1200 - 0.7 = 34.46, and option B
    // makes it 36.46.
    EXPECT_NEAR(Geo(1200, 1, 3, 1, 0, 0, 0, 0, 0, 1).mass - Geo(1200, 1, 3, 0, 0).mass, 36.46, 1e-9);
    EXPECT_NEAR(Geo(1200, 1, 3, 0, 2).mass - Geo(1200, 1, 3, 0, 0).mass, 11, 1e-9);
    // Customer 2516 prices material 4 as material 2.
    EXPECT_EQ(Geo(1200, 4, 3, 1, 1, 0, 0, 0, 2516).price, Geo(1200, 2).price);
    // Guards the line before it: without the customer code the two materials must differ in price,
    // or the equality would prove nothing about the customer rule.
    EXPECT_NE(Geo(1200, 4).price, Geo(1200, 2).price);
}

// Taking the difference to the same wheel without the option isolates the adder. Option 2 depends
// on the diameter: 1167 at 1200 mm but 1591 at 2000 mm. Customer 417 pays 1.5 % more at 2000 mm
// and the plain price at 1950 mm, compared exactly because no factor may touch it there.
TEST(GeoRotaNew, PriceAddersAndCustomerRule)
{
    const double base = Geo(1200).price;
    EXPECT_NEAR(Geo(1200, 1, 3, 1, 1, 0, 0, 1).price - base, 1047, 1e-9);
    EXPECT_NEAR(Geo(1200, 1, 3, 1, 1, 0, 0, 2).price - base, 1167, 1e-9);
    const double base2000 = Geo(2000).price;
    EXPECT_NEAR(Geo(2000, 1, 3, 1, 1, 0, 0, 2).price - base2000, 1425 + 166, 1e-9);
    EXPECT_NEAR(Geo(2000, 1, 3, 1, 1, 0, 0, 0, 417).price, base2000 * 1.015, 1e-9);
    EXPECT_EQ(Geo(1950, 1, 3, 1, 1, 0, 0, 0, 417).price, Geo(1950).price);
}

TEST(GeoRotaNew, LargeWheelAndGivenCasing)
{
    // Above 2500 mm the mass follows a straight line in the diameter, here 912.9 + 293.24 =
    // 1206.14. A missing list price is no error: the status stays 0 and the price reads 0, so a
    // caller has to check the price as well as the status.
    const Wheel big = Geo(3000, 1, 3, 1, 1, 0, 0, 1);
    EXPECT_EQ(big.status, 0);
    EXPECT_NEAR(big.mass, 0.3043 * 3000 + 293.24, 1e-9);
    EXPECT_EQ(big.price, 0); // no list price above 2500 mm, extra option or not
    EXPECT_EQ(big.width, 3240);
    EXPECT_EQ(big.depth, 350);
    EXPECT_EQ(big.power, 750);

    // One given side counts for both, so the casing becomes square whichever of the two was
    // passed. Only when both are given are they used separately, as in the 1400 x 1600 case.
    const Wheel square = Geo(1200, 1, 3, 1, 1, 1500, 0);
    EXPECT_EQ(square.width, 1500);
    EXPECT_EQ(square.height, 1500);
    const Wheel tall = Geo(1200, 1, 3, 1, 1, 0, 1600);
    EXPECT_EQ(tall.width, 1600);
    EXPECT_EQ(tall.height, 1600);
    const Wheel given = Geo(1200, 1, 3, 1, 1, 1400, 1600);
    EXPECT_EQ(given.width, 1400);
    EXPECT_EQ(given.height, 1600);
    EXPECT_GT(given.price, Geo(1200).price); // a non-standard casing costs more
}

TEST(GeoRotaNew, DriveMotorSteps)
{
    // The rows sit on either side of steps in the motor choice, which does not simply grow with
    // the diameter: drive 1 gives 370 at 2500 mm but 180 at 2550 mm. Drive 3 at 4300 mm has no
    // motor power or current yet keeps its 230 V and three phases, whereas drive 0 reports zero
    // for all four. Both return status 0.
    struct Case {
        double D;
        int drive;
        double power, current;
        short voltage, phases;
    } cases[] = {
        {2500, 1, 370, 1, 400, 3},   {2550, 1, 180, 0.6, 400, 3}, {500, 4, 25, 0.27, 230, 1},
        {1300, 5, 42, 0.7, 230, 1},  {2400, 5, 100, 1.3, 230, 1}, {1850, 8, 110, 1.2, 230, 1},
        {3000, 2, 160, 1.5, 230, 1}, {3500, 7, 750, 3.5, 230, 3}, {2600, 3, 180, 1.1, 230, 3},
        {4300, 3, 0, 0, 230, 3},     {1000, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.D << " mm, drive " << c.drive);
        const Wheel w = Geo(c.D, 1, 3, 1, c.drive);
        EXPECT_EQ(w.status, 0);
        EXPECT_EQ(w.power, c.power);
        EXPECT_EQ(w.current, c.current);
        EXPECT_EQ(w.voltage, c.voltage);
        EXPECT_EQ(w.phases, c.phases);
    }
}

TEST(GeoRotaNew, RefusedCodes)
{
    // A drive kind outside 0..8 (65535 is -1): no motor, the wheel without a drive.
    for (int drive : {9, 65535}) {
        SCOPED_TRACE(drive);
        Wheel w = Geo(1200, 1, 3, 1, drive);
        EXPECT_EQ(w.status, TURBELO_BAD_DRIVE_KIND);
        EXPECT_EQ(w.power, 0);
        EXPECT_EQ(w.current, 0);
        EXPECT_EQ(w.voltage, 0);
        EXPECT_EQ(w.phases, 0);
        // A bad drive kind does not void the wheel. The mass must equal that of drive 0, so casing
        // and matrix are still worked out and only the motor part is dropped.
        EXPECT_EQ(w.mass, Geo(1200, 1, 3, 1, 0).mass);
    }
    struct Case {
        int material, wave, status;
    } refused[] = {{0, 3, 1201}, {6, 3, 1201}, {1, 0, 1208}, {1, 6, 1208}};
    // Unlike a bad drive kind, a bad material or wave code leaves no partial answer: mass, price
    // and width are all 0.
    for (const Case &c : refused) {
        SCOPED_TRACE(testing::Message() << "material " << c.material << ", wave " << c.wave);
        const Wheel w = Geo(1200, c.material, c.wave);
        EXPECT_EQ(w.status, c.status);
        EXPECT_EQ(w.mass, 0);
        EXPECT_EQ(w.price, 0);
        EXPECT_EQ(w.width, 0);
    }
    // A given casing of 100 mm or less has no price; the larger given side counts.
    for (double W : {50.0, 100.0}) {
        // With the height left at 0 the width is the larger side, so both 50 and 100 fall at or
        // under the limit. The 50 x 1300 casing further down passes because 1300 is then the side
        // that counts.
        const Wheel w = Geo(1200, 1, 3, 1, 1, W, 0);
        EXPECT_EQ(w.status, TURBELO_BAD_NUMBER) << W;
        EXPECT_EQ(w.price, 0);
        EXPECT_EQ(w.mass, 0);
    }
    // A casing at the edge of the number range, with casing option B, would price to infinity.
    const Wheel huge = Geo(1200, 1, 3, 1, 1, 1.2e308, 0, 0, 0, 1);
    // 1.2e308 is itself a finite double, so a check of the inputs for infinity lets it through.
    // The largest double is about 1.8e308, which leaves little room for the price arithmetic, and
    // the result has to be checked too. The width is cleared along with the price.
    EXPECT_EQ(huge.status, TURBELO_BAD_NUMBER);
    EXPECT_EQ(huge.price, 0);
    EXPECT_EQ(huge.width, 0);
    const Wheel tall = Geo(1200, 1, 3, 1, 1, 50, 1300);
    EXPECT_EQ(tall.status, 0);
    EXPECT_TRUE(std::isfinite(tall.price));
    EXPECT_GT(tall.price, 0);
}

TEST(Torna_OACF_EATR, LeakageFigures)
{
    // Worked for 250 Pa: (250 * 0.000238 + 1.0242 - 1) * 4383 / 1.25 * 1.2 = 352.18 m3/h, which is
    // 0.07044 of 5000 m3/h, giving OACF 1.07044. Purge adds 0.09. At -250 Pa the same share is
    // subtracted, giving 0.92956, and EATR is that share in percent, 7.04. Exactly 500 Pa is still
    // accepted; beyond it either side has its own code.
    struct Case {
        double dp;
        int speed, purge;
        int status;
        double oacf, eatr;
    } cases[] = {
        // 1200 mm, 5000 m3/h; leakage ((|dp| 0.000238 + 1.0242) - 1) 4383 / 1.25 D/1000 m3/h
        {0, 15, 0, 0, 1.0203651712, 2.8358},
        {0, 15, 1, 0, 1.1103651712, 1.8377},
        {250, 10, 0, 0, 1.0704365632, -0.0048 * 250 + 3.7811},
        {250, 10, 1, 0, 1.1604365632, -0.0099 * 250 + 2.8188},
        {-250, 15, 0, 0, 0.9295634368, 7.04365632},
        {500, 15, 1, 0, 1.2105079552, 0}, // EATR below 0 becomes 0
        {500.01, 15, 0, 101, 0, 0},
        {-500.01, 15, 0, 100, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dp << " Pa, " << c.speed << " rpm, purge " << c.purge);
        // The -1 start values make the zeros expected in the refused rows count as written
        // outputs.
        double oacf = -1, eatr = -1;
        EXPECT_EQ(api().Torna_OACF_EATR(1200, 5000, c.dp, c.speed, c.purge, &oacf, &eatr), c.status);
        EXPECT_NEAR(oacf, c.oacf, 1e-4);
        EXPECT_NEAR(eatr, c.eatr, 1e-9);
    }
    double oacf = -1, eatr = -1;
    // The leakage is divided by the flow, so a flow of 0 has no answer and must be refused before
    // the division.
    EXPECT_EQ(api().Torna_OACF_EATR(1200, 0, 100, 15, 0, &oacf, &eatr), TURBELO_BAD_FLOW);
    EXPECT_EQ(oacf, 0);
    EXPECT_EQ(eatr, 0);
}

struct Energy {
    int status;
    double power, cop, efficiency, drops, cls, heat, wt, wh, st, sh;
};

// `flow` is passed twice, for the winter and for the summer point, so the two cannot differ
// through this overload. The air states and the 1013 pressure are fixed. Summer is off by default,
// and the summer values are then handed over but not used.
Energy Classe(double D, int speed = 15, int material = 1, int wheels = 1, int summer = 0, double flow = 5000,
              int wave = 3, double motor = 180)
{
    Energy e{};
    e.status = api().Torna_ClasseEnergetica(0, summer, speed, wave, material, wheels, D, flow, 1013, motor, -5, 22,
                                            80, 40, flow, 32, 26, 45, 50, &e.power, &e.cop, &e.efficiency, &e.drops,
                                            &e.cls, &e.heat, &e.wt, &e.wh, &e.st, &e.sh);
    return e;
}

// Compares for exact equality: a replaced speed must run the very same calculation as the speed it
// is replaced by, so not even rounding may differ.
void ExpectSame(const Energy &a, const Energy &b)
{
    EXPECT_EQ(a.efficiency, b.efficiency);
    EXPECT_EQ(a.wt, b.wt);
    EXPECT_EQ(a.wh, b.wh);
}

TEST(Torna_ClasseEnergetica, StandardPointFigures)
{
    const Energy e = Classe(1200);
    EXPECT_EQ(e.status, 0);
    // The figures hang together: COP from the heat and the power, efficiency from the COP.
    EXPECT_NEAR(e.cop, e.heat * 1000 / e.power, 1e-9);
    EXPECT_GT(e.efficiency, 60);
    EXPECT_LT(e.efficiency, 85);
    // The class limits are inclusive from below: 74 gives class 1, 73.9 gives class 2, and
    // anything under 65 gives class 4 within the 60 to 85 band checked just before.
    const double expectedClass = e.efficiency >= 74 ? 1 : e.efficiency >= 70 ? 2 : e.efficiency >= 65 ? 3 : 4;
    EXPECT_EQ(e.cls, expectedClass);
    EXPECT_GT(e.wt, 60);
    EXPECT_GT(e.wh, 0);
    EXPECT_EQ(e.st, 0); // no summer point asked
    EXPECT_EQ(e.sh, 0);
    const Energy summer = Classe(1200, 15, 1, 1, 1);
    EXPECT_GT(summer.st, 60);
    // Asking for the summer point may only add its own figures; the efficiency comes from the
    // standard point and has to stay identical.
    EXPECT_EQ(summer.efficiency, e.efficiency);

    // The standard point runs at the full flow and counts every wheel; the winter point
    // is rated per wheel.
    const Energy two = Classe(1200, 15, 1, 2);
    EXPECT_NEAR(two.heat, 2 * e.heat, 1e-9);
    EXPECT_NE(two.wt, e.wt);
}

TEST(Torna_ClasseEnergetica, SpeedOutsideTwoToTwentyIsReplaced)
{
    // The replacement speed depends on the material: 15 for material 1, 20 for materials 2 and 4.
    ExpectSame(Classe(1200, 1), Classe(1200, 15));
    ExpectSame(Classe(1200, 21), Classe(1200, 15));
    ExpectSame(Classe(1200, 1, 2), Classe(1200, 20, 2));
    ExpectSame(Classe(1200, 0, 4), Classe(1200, 20, 4));
    // These two lines show that the speed matters at all. Speed 2 is the lowest one kept, so it
    // must differ from 15; and for material 2 the results at 20 and 15 must differ, or the
    // equalities above could not tell which speed was put in.
    EXPECT_NE(Classe(1200, 2).efficiency, Classe(1200, 15).efficiency);
    EXPECT_NE(Classe(1200, 20, 2).wh, Classe(1200, 15, 2).wh);
}

TEST(Torna_ClasseEnergetica, WheelsThatCannotBeRated)
{
    // Above 2500 mm the model does not run: no heat, COP and efficiency 0, class 5.
    const Energy big = Classe(3000);
    // A wheel that cannot be rated is an answer, not an error: status 0 with class 5. The motor
    // power is still reported, so `power` is 180 while the heat and the figures derived from it
    // are 0.
    EXPECT_EQ(big.status, 0);
    EXPECT_EQ(big.efficiency, 0);
    EXPECT_EQ(big.cls, 5);
    EXPECT_EQ(big.cop, 0);
    EXPECT_EQ(big.heat, 0);
    EXPECT_EQ(big.wt, 0);
    EXPECT_EQ(big.power, 180);
    // A standard point outside the face-velocity range and no motor: still a defined class 5.
    const Energy tooFast = Classe(500, 15, 1, 1, 0, 50000, 3, 0);
    // 50000 m3/h through a 500 mm disc is about 71 m/s even over its full area. With no motor the
    // power is 0 as well, so the COP has nothing to be divided by and the class must not come out
    // of an undefined number.
    EXPECT_EQ(tooFast.status, 0);
    EXPECT_EQ(tooFast.power, 0);
    EXPECT_EQ(tooFast.efficiency, 0);
    EXPECT_EQ(tooFast.cls, 5);

    struct Case {
        int material, wheels, wave;
        double flow;
        int status;
    } refused[] = {
        {6, 1, 3, 5000, 1201}, {1, 1, 7, 5000, 1208}, {1, 0, 3, 5000, 1211}, {1, 1, 3, 0, 1210},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.status);
        const Energy e = Classe(1200, 15, c.material, c.wheels, 0, c.flow, c.wave);
        EXPECT_EQ(e.status, c.status);
        // Class 0 marks a refused call and keeps it apart from class 5, which is a real result.
        EXPECT_EQ(e.cls, 0);
        EXPECT_EQ(e.power, 0);
    }
}

TEST(Torna_ClasseEnergetica, AMotorPowerThatDoesNotAddUpOverTheWheelsGetsACode)
{
    // One motor at 1e308 is a finite number, but four of them make 4e308, past the largest double
    // of about 1.8e308. The sum over the wheels therefore has to be checked, in both signs.
    for (double motor : {1e308, -1e308}) {
        SCOPED_TRACE(motor);
        const Energy e = Classe(1200, 15, 1, 4, 0, 5000, 3, motor);
        EXPECT_EQ(e.status, TURBELO_BAD_NUMBER);
        EXPECT_EQ(e.power, 0);
        EXPECT_EQ(e.cls, 0);
    }
}

// Every number Torna_ClasseEnergetica takes, the summer point asked for.
struct EnergyArgs {
    // The defaults form a case that rates with status 0, so a test can spoil one member and know
    // that this member caused the code. The summer flow is separate from `flow` here, which lets
    // each be refused on its own.
    double D = 1200, flow = 5000, pressure = 1013, motor = 180;
    double wt1 = -5, wt2 = 22, wrh1 = 80, wrh2 = 40;
    double summerFlow = 5000, st1 = 32, st2 = 26, srh1 = 45, srh2 = 50;
};

// Chosen by argument type over the overload with loose numbers. Speed, wave, material and wheel
// count are fixed, and the summer flag is 1 so that the summer members are read and checked.
Energy Classe(const EnergyArgs &a)
{
    Energy e{};
    e.status = api().Torna_ClasseEnergetica(0, 1, 15, 3, 1, 1, a.D, a.flow, a.pressure, a.motor, a.wt1, a.wt2, a.wrh1,
                                            a.wrh2, a.summerFlow, a.st1, a.st2, a.srh1, a.srh2, &e.power, &e.cop,
                                            &e.efficiency, &e.drops, &e.cls, &e.heat, &e.wt, &e.wh, &e.st, &e.sh);
    return e;
}

// Leaves out the status, which the callers compare separately. A NaN counts as not zero, since NaN
// != 0 is true, so an output poisoned by a bad input fails too.
bool AllZero(const Energy &e)
{
    for (double v : {e.power, e.cop, e.efficiency, e.drops, e.cls, e.heat, e.wt, e.wh, e.st, e.sh})
        if (v != 0)
            return false;
    return true;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Torna_ClasseEnergetica, NumbersItCannotRateWithGetACode)
{
    using M = double EnergyArgs::*;
    // A pointer to member names the argument to spoil, so one loop serves all thirteen. Diameter,
    // pressure and the two flows have codes of their own; the remaining numbers share the general
    // one.
    struct Case {
        const char *name;
        M member;
        int status;
    } cases[] = {
        {"diameter", &EnergyArgs::D, TURBELO_BAD_DIAMETER},
        {"flow", &EnergyArgs::flow, TURBELO_BAD_FLOW},
        {"pressure", &EnergyArgs::pressure, TURBELO_BAD_PRESSURE},
        {"motor power", &EnergyArgs::motor, TURBELO_BAD_NUMBER},
        {"winter temperature 1", &EnergyArgs::wt1, TURBELO_BAD_NUMBER},
        {"winter temperature 2", &EnergyArgs::wt2, TURBELO_BAD_NUMBER},
        {"winter humidity 1", &EnergyArgs::wrh1, TURBELO_BAD_NUMBER},
        {"winter humidity 2", &EnergyArgs::wrh2, TURBELO_BAD_NUMBER},
        {"summer flow", &EnergyArgs::summerFlow, TURBELO_BAD_FLOW},
        {"summer temperature 1", &EnergyArgs::st1, TURBELO_BAD_NUMBER},
        {"summer temperature 2", &EnergyArgs::st2, TURBELO_BAD_NUMBER},
        {"summer humidity 1", &EnergyArgs::srh1, TURBELO_BAD_NUMBER},
        {"summer humidity 2", &EnergyArgs::srh2, TURBELO_BAD_NUMBER},
    };
    for (const Case &c : cases) {
        for (double v : {kNaN, kInf, -kInf}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << v);
            // A fresh set of arguments on each pass; reusing one would leave the previous bad
            // value in place and blur which input was refused.
            EnergyArgs a;
            a.*c.member = v;
            const Energy e = Classe(a);
            EXPECT_EQ(e.status, c.status);
            EXPECT_TRUE(AllZero(e));
        }
    }
    // 299.5 and 2000.5 lie just outside the accepted range; the loop with 300 and 2000 further
    // down shows that both ends belong to it.
    for (double p : {0.0, -1013.0, 299.5, 2000.5}) {
        EnergyArgs a;
        a.pressure = p;
        EXPECT_EQ(Classe(a).status, TURBELO_BAD_PRESSURE) << p;
    }
    // Air the moist-air formulas do not cover; their limits still count.
    struct Air {
        // `t` and `rh` name the temperature and humidity of the same air stream, set together
        // because the last limit depends on both. The 200 degC rows use 0 % humidity for that
        // reason: at that temperature even modest humidity would exceed the total pressure and
        // hide the temperature limit being tested.
        M t;
        double tValue;
        M rh;
        double rhValue;
        int status;
    } air[] = {
        {&EnergyArgs::wt1, -100.5, &EnergyArgs::wrh1, 80, TURBELO_BAD_NUMBER},
        {&EnergyArgs::wt1, -100, &EnergyArgs::wrh1, 80, 0},
        {&EnergyArgs::wt2, 200.5, &EnergyArgs::wrh2, 0, TURBELO_BAD_NUMBER},
        {&EnergyArgs::wt2, 200, &EnergyArgs::wrh2, 0, 0},
        {&EnergyArgs::st1, -300, &EnergyArgs::srh1, 45, TURBELO_BAD_NUMBER},
        {&EnergyArgs::wt1, -5, &EnergyArgs::wrh1, -0.5, TURBELO_BAD_NUMBER},
        {&EnergyArgs::st2, 26, &EnergyArgs::srh2, 100.5, TURBELO_BAD_NUMBER},
        {&EnergyArgs::wt2, 22, &EnergyArgs::wrh2, 100, 0},
        {&EnergyArgs::wt2, 90, &EnergyArgs::wrh2, 50, 0},                  // 350 mbar of vapour
        {&EnergyArgs::st2, 120, &EnergyArgs::srh2, 60, TURBELO_BAD_NUMBER}, // 1190 mbar: more than 1013
    };
    for (const Air &c : air) {
        SCOPED_TRACE(testing::Message() << c.tValue << " degC, " << c.rhValue << " %");
        EnergyArgs a;
        a.*c.t = c.tValue;
        a.*c.rh = c.rhValue;
        EXPECT_EQ(Classe(a).status, c.status);
    }
    for (double p : {300.0, 2000.0}) {
        EnergyArgs a;
        a.pressure = p;
        EXPECT_EQ(Classe(a).status, 0) << p;
    }
    for (double D : {0.0, -1200.0}) {
        EnergyArgs a;
        a.D = D;
        EXPECT_EQ(Classe(a).status, TURBELO_BAD_DIAMETER) << D;
    }
    // Summer values are not read without the summer flag.
    Energy e{};
    // The second argument is the summer flag, here 0, and the five NaN fill the summer flow,
    // temperatures and humidities. With the flag set, each of these was refused in the first
    // table, so status 0 shows that the checks depend on the flag as well.
    e.status = api().Torna_ClasseEnergetica(0, 0, 15, 3, 1, 1, 1200, 5000, 1013, 180, -5, 22, 80, 40, kNaN, kNaN, kNaN,
                                            kNaN, kNaN, &e.power, &e.cop, &e.efficiency, &e.drops, &e.cls, &e.heat,
                                            &e.wt, &e.wh, &e.st, &e.sh);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.efficiency, Classe(1200).efficiency);
    EXPECT_EQ(e.st, 0);
}

TEST(TurbeloExports, DiametersAndSizesThatAreNoWheelGetACode)
{
    // The same five values go through three exports, which must agree on the code and clear their
    // outputs. Zero and negative diameters are finite, so a test for NaN and infinity alone would
    // not catch them.
    for (double D : {0.0, -1200.0, kNaN, kInf, -kInf}) {
        SCOPED_TRACE(D);
        double reduced = -1;
        EXPECT_EQ(api().DiaToDime(D, 1, 1300, 1300, &reduced), TURBELO_BAD_DIAMETER);
        EXPECT_EQ(reduced, 0);
        const Wheel w = Geo(D);
        EXPECT_EQ(w.status, TURBELO_BAD_DIAMETER);
        EXPECT_EQ(w.mass, 0);
        EXPECT_EQ(w.price, 0);
        EXPECT_EQ(w.width, 0);
        EXPECT_EQ(w.power, 0);
        double oacf = -1, eatr = -1;
        EXPECT_EQ(api().Torna_OACF_EATR(D, 5000, 250, 15, 0, &oacf, &eatr), TURBELO_BAD_DIAMETER);
        EXPECT_EQ(oacf, 0);
        EXPECT_EQ(eatr, 0);
    }
    for (double size : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(size);
        double reduced = -1;
        EXPECT_EQ(api().DiaToDime(1200, 1, size, 1300, &reduced), TURBELO_BAD_NUMBER);
        EXPECT_EQ(api().DiaToDime(1200, 1, 1300, size, &reduced), TURBELO_BAD_NUMBER);
        EXPECT_EQ(reduced, 0);
        // Each side is spoiled in turn with the other left at 0, so the check cannot rely on a
        // usable second side.
        for (const Wheel &w : {Geo(1200, 1, 3, 1, 1, size, 0), Geo(1200, 1, 3, 1, 1, 0, size)}) {
            EXPECT_EQ(w.status, TURBELO_BAD_NUMBER);
            EXPECT_EQ(w.mass, 0);
            EXPECT_EQ(w.price, 0);
        }
    }
    double oacf = -1, eatr = -1;
    EXPECT_EQ(api().Torna_OACF_EATR(1200, 5000, kNaN, 15, 0, &oacf, &eatr), TURBELO_BAD_NUMBER);
    // An infinite pressure difference is simply beyond the 500 Pa limit and gets the code for its
    // side. NaN compares false with any limit, so it needs a check of its own and a different
    // code.
    EXPECT_EQ(api().Torna_OACF_EATR(1200, 5000, kInf, 15, 0, &oacf, &eatr), TURBELO_PRESSURE_DIFFERENCE_HIGH);
    EXPECT_EQ(api().Torna_OACF_EATR(1200, 5000, -kInf, 15, 0, &oacf, &eatr), TURBELO_PRESSURE_DIFFERENCE_LOW);
    for (double flow : {kNaN, kInf}) {
        EXPECT_EQ(api().Torna_OACF_EATR(1200, flow, 250, 15, 0, &oacf, &eatr), TURBELO_BAD_FLOW) << flow;
        EXPECT_EQ(oacf, 0);
        EXPECT_EQ(eatr, 0);
    }
    // Figures that would overflow: a huge rim against a flow next to nothing.
    EXPECT_EQ(api().Torna_OACF_EATR(1e300, 1e-300, 250, 15, 0, &oacf, &eatr), TURBELO_BAD_NUMBER);
    // The leakage grows with the diameter and is divided by the flow: roughly 3e299 / 1e-300, far
    // beyond a double, although both inputs are finite and positive.
    EXPECT_EQ(oacf, 0);
    EXPECT_EQ(eatr, 0);
}

struct Designation {
    // 0 lets the library choose the number: the tables below get 1 with `section` 0 and 4 with
    // `section` 1 or 2. Any other value is printed as given.
    int number = 0;
    int series = 1;
    int material = 1;
    double D = 1200;
    int construction = 1;
    int longForm = 0;
    int rotor = 0;
    int variant = 0;
    int drive = 1;
    double dim1 = 1300, dim2 = 1300;
    int orientation = 1;
    int first = 1, second = 1;
    int suffixFlag = 0;
    int numberingRule = 0;
    int suffixCode = 0;
    int wheels = 0;
    int section = 0;
};

struct Text {
    int status;
    short number;
    std::string text;
};

Text Sigla(const Designation &d)
{
    // Eight bytes more than the documented room, filled with a marker, so that a write past the
    // end changes a marker instead of going unnoticed.
    char buffer[TURBELO_DESIGNATION_BUFFER_SIZE + 8];
    std::memset(buffer, '#', sizeof buffer);
    // The export takes the address of a `char *`, and an array has no such pointer to point at,
    // hence this variable.
    char *text = buffer;
    Text t{};
    // -99 is no result expected in these tests, so an output that was never written shows up.
    t.number = -99;
    t.status = api().Sigla(d.number, d.series, d.material, d.D, d.construction, d.longForm, d.rotor, d.variant,
                           d.drive, d.dim1, d.dim2, d.orientation, d.first, d.second, d.suffixFlag, d.numberingRule,
                           d.suffixCode, d.wheels, d.section, &t.number, &text);
    t.text = buffer;
    // Never a byte past the documented room.
    for (size_t i = TURBELO_DESIGNATION_BUFFER_SIZE; i < sizeof buffer; ++i)
        EXPECT_EQ(buffer[i], '#');
    return t;
}

TEST(Sigla, Designations)
{
    // Builds a case from the default designation by changing only the members the lambda names and
    // returns it by value, which keeps the rows independent.
    auto with = [](auto change) {
        Designation d;
        change(d);
        return d;
    };
    struct Case {
        const char *name;
        Designation in;
        const char *text;
        short number;
    } cases[] = {
        {"short form", Designation{}, "RI AL 1200 N 1 TN", 1},
        {"two wheels", with([](Designation &d) { d.wheels = 2; }), "2 x RI AL 1200 N 1 TN", 1},
        {"material 2 above 2500",
         with([](Designation &d) { d.material = 2; d.D = 2600; d.number = 12; }), "RI AZ 2600 N 12 TK", 12},
        {"material 2 up to 2500", with([](Designation &d) { d.material = 2; d.D = 2500; }), "RI AR 2500 N 1 TN", 1},
        {"small diameter", with([](Designation &d) { d.D = 800; d.section = 1; }), "RI AL 0800 N 4 TN", 4},
        {"above 4000", with([](Designation &d) { d.D = 4200; d.number = 7; d.variant = 1; d.construction = 5; }),
         "RI AL 4200 W 7 TB", 7},
        {"long form",
         with([](Designation &d) {
             // With `numberingRule` 0 the second number is recoded: 5 prints as 9, giving H39. The
             // next row sets the rule to 1 and 5 stays 5, giving V15. Dimensions are rounded and
             // padded to four digits, so 80 prints as 0080 and, two rows on, 7.4 as 0007 and
             // 1199.6 as 1200. A negative one prints as 0000.
             d.series = 10; d.material = 3; d.D = 1500; d.construction = 2; d.section = 1; d.rotor = 1;
             d.longForm = 1; d.variant = 1; d.drive = 2; d.dim1 = 1600; d.dim2 = 80; d.orientation = 2;
             d.first = 3; d.second = 5; d.suffixFlag = 1; d.suffixCode = 2;
         }),
         "RN AT 1500 E 4 VP R 1600-0080 H39 RC VB", 4},
        {"long form, second number as given",
         with([](Designation &d) { d.longForm = 2; d.section = 2; d.numberingRule = 1; d.second = 5; d.drive = 8; }),
         "RI AL 1200 N 4 TU O 1300-1300 V15 MC", 4},
        {"open renderings",
         with([](Designation &d) { d.longForm = 1; d.dim1 = 7.4; d.dim2 = 1199.6; d.first = 2; d.second = 1; }),
         "RI AL 1200 N 1 TR K 0007-1200 V20", 1},
        {"large and negative dimensions",
         with([](Designation &d) { d.longForm = 1; d.dim1 = 12345; d.dim2 = -3; d.drive = 0; }),
         "RI AL 1200 N 1 TR N 12345-0000 V10", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Text t = Sigla(c.in);
        EXPECT_EQ(t.status, 0);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.number, c.number);
    }
}

TEST(Sigla, LongestDesignationFitsTheDocumentedRoom)
{
    // Each field takes its widest printed form at once, to check that the documented maximum
    // length is really reached and not exceeded. Raising the width of a field means raising that
    // constant, and the buffer size with it.
    Designation d;
    d.wheels = 2;
    d.material = 7;
    d.D = 10000;
    d.number = INT_MIN;
    d.construction = 9;
    d.rotor = 9;
    d.longForm = 1;
    d.drive = 9;
    // Dimensions are limited to five digits: both 1e12 and infinity print as 99999. Without that
    // limit the text length would have no bound.
    d.dim1 = 1e12;
    d.dim2 = INFINITY;
    d.first = 32768; // -32768 in the low 16 bits
    d.second = 32768;
    d.numberingRule = 1;
    d.suffixFlag = 1;
    d.suffixCode = 3;
    const Text t = Sigla(d);
    // Unknown material, construction, rotor and drive codes are not refused; they print as X or
    // XX. Only series, diameter and a missing buffer give a code in these tests.
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.text, "2 x RI XX 10000 XX -2147483648 XT X 99999-99999 V-32768-32768 MC PB");
    EXPECT_EQ(t.text.size(), size_t{TURBELO_DESIGNATION_MAX_LENGTH});
    EXPECT_EQ(t.number, SHRT_MIN); // saturated to the short output
}

TEST(Sigla, RefusedInputs)
{
    // One below the range, one above it, and 65535, which is -1 in the low 16 bits.
    for (int series : {0, 29, 65535}) {
        SCOPED_TRACE(series);
        Designation d;
        d.series = series;
        const Text t = Sigla(d);
        EXPECT_EQ(t.status, TURBELO_BAD_SERIES);
        EXPECT_EQ(t.text, "");
        EXPECT_EQ(t.number, 0);
    }
    for (double D : {0.0, -1200.0, kNaN, kInf}) {
        SCOPED_TRACE(D);
        Designation d;
        d.D = D;
        const Text t = Sigla(d);
        EXPECT_EQ(t.status, TURBELO_BAD_DIAMETER);
        EXPECT_EQ(t.text, "");
        EXPECT_EQ(t.number, 0);
    }
    short number = 0;
    char *none = nullptr;
    EXPECT_EQ(api().Sigla(0, 1, 1, 1200, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, &number, &none),
              TURBELO_NO_BUFFER);
    // The number is worked out and returned even though there is no room for the text. It started
    // at 0, so the 1 must come from the call.
    EXPECT_EQ(number, 1);
    // Here the pointer to the buffer pointer is itself null, whereas the call before passed a
    // valid address holding null. Both levels have to be tested before the text is written.
    EXPECT_EQ(api().Sigla(0, 1, 1, 1200, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, &number, nullptr),
              TURBELO_NO_BUFFER);
}

} // namespace
} // namespace turbelo::test
