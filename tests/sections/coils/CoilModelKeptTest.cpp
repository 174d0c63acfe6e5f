// What the coil model keeps per thread between ratings (the inlet block of
// a rating, the saturated enthalpies of its search) against what a thread
// that kept nothing works out: a rating after another whose inputs differ
// in one input only, by its last bit or plainly, is the fresh rating to the
// bit.

#include "suppliers/coilmodel/CoilModel.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace cm = zolva::coilmodel;

namespace {

std::vector<std::uint64_t> Bits(const cm::Rating &r)
{
    const auto b = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    return {std::uint64_t(r.ok),         std::uint64_t(r.wet),        b(r.capacity),
            b(r.sensible),               b(r.airOutTemperature),      b(r.airOutHumidity),
            b(r.airOutRelative),         b(r.liquidOutTemperature),   b(r.condensate),
            b(r.airPressureDrop),        b(r.dryAirPressureDrop),     b(r.liquidPressureDrop),
            b(r.liquidVelocity),         b(r.faceVelocity),           b(r.outsideArea),
            b(r.internalVolume),         b(r.dryAirMassFlow),         b(r.liquidCp)};
}

// The ratings, in turn, on a thread of their own: nothing kept before them.
std::vector<cm::Rating> OnFreshThread(const std::vector<std::pair<cm::CoilSpec, cm::Conditions>> &cases)
{
    std::vector<cm::Rating> out;
    std::thread([&] {
        for (const auto &[c, in] : cases)
            out.push_back(cm::Rate(c, in));
    }).join();
    return out;
}

// A cooling coil on glycol that condenses: every part of the inlet block
// (dry and wet first passes, the liquid at its inlet) counts.
cm::CoilSpec BaseCoil()
{
    cm::CoilSpec c;
    EXPECT_TRUE(cm::FindGeometry(94, c.geometry));
    c.rows = 6;
    c.tubesPerRow = 28;
    c.circuits = 14;
    c.finnedLength = 1.45;
    c.finPitch = 2.5;
    c.finThickness = 0.11;
    c.finMaterial = 1;
    c.tubeMaterial = 0;
    c.tubeWall = 0.4;
    c.airSideFactor = 1.0;
    return c;
}

cm::Conditions BaseAir()
{
    cm::Conditions in;
    in.airVolumeFlow = 2.8;
    in.airTemperature = 28.0;
    in.airHumidity = cm::HumidityFromRelative(28.0, 0.55, in.pressure);
    in.liquidTemperature = 6.0;
    in.liquidMassFlow = 3.1;
    in.liquidKind = 1;
    in.glycolMassFraction = 0.22;
    return in;
}

struct Change {
    std::string input;
    std::function<void(cm::CoilSpec &, cm::Conditions &)> apply;
    bool lastBit = false;
};

// Every input the inlet block reads, changed by its last bit and plainly
// (a whole number: to its neighbour); the circuits and the liquid flow,
// which it does not read, as well.
std::vector<Change> Changes()
{
    std::vector<Change> changes;
    const auto real = [&](const std::string &name, auto field) {
        changes.push_back({name + " last bit", [field](cm::CoilSpec &c, cm::Conditions &in) {
                               double &x = field(c, in);
                               x = std::nextafter(x, 1e300);
                           },
                           true});
        changes.push_back({name, [field](cm::CoilSpec &c, cm::Conditions &in) {
                               double &x = field(c, in);
                               x *= 1.01;
                           }});
    };
    const auto whole = [&](const std::string &name, auto field, int other) {
        changes.push_back({name, [field, other](cm::CoilSpec &c, cm::Conditions &in) { field(c, in) = other; }});
    };
    using C = cm::CoilSpec;
    using I = cm::Conditions;
    real("tube pitch", [](C &c, I &) -> double & { return c.geometry.tubePitch; });
    real("row pitch", [](C &c, I &) -> double & { return c.geometry.rowPitch; });
    real("tube diameter", [](C &c, I &) -> double & { return c.geometry.tubeOd; });
    real("finned length", [](C &c, I &) -> double & { return c.finnedLength; });
    real("fin pitch", [](C &c, I &) -> double & { return c.finPitch; });
    real("fin thickness", [](C &c, I &) -> double & { return c.finThickness; });
    real("tube wall", [](C &c, I &) -> double & { return c.tubeWall; });
    real("air-side factor", [](C &c, I &) -> double & { return c.airSideFactor; });
    real("air flow", [](C &, I &in) -> double & { return in.airVolumeFlow; });
    real("air temperature", [](C &, I &in) -> double & { return in.airTemperature; });
    real("air humidity", [](C &, I &in) -> double & { return in.airHumidity; });
    real("pressure", [](C &, I &in) -> double & { return in.pressure; });
    real("liquid temperature", [](C &, I &in) -> double & { return in.liquidTemperature; });
    real("glycol fraction", [](C &, I &in) -> double & { return in.glycolMassFraction; });
    real("liquid flow", [](C &, I &in) -> double & { return in.liquidMassFlow; });
    whole("rows", [](C &c, I &) -> int & { return c.rows; }, 5);
    whole("tubes per row", [](C &c, I &) -> int & { return c.tubesPerRow; }, 27);
    whole("circuits", [](C &c, I &) -> int & { return c.circuits; }, 13);
    whole("fin material", [](C &c, I &) -> int & { return c.finMaterial; }, 3);
    whole("tube material", [](C &c, I &) -> int & { return c.tubeMaterial; }, 2);
    whole("liquid kind", [](C &, I &in) -> int & { return in.liquidKind; }, 2);
    return changes;
}

TEST(CoilModelKept, ARatingAfterAnotherIsTheFreshRating)
{
    const cm::CoilSpec coil = BaseCoil();
    const cm::Conditions air = BaseAir();
    const cm::Rating base = OnFreshThread({{coil, air}})[0];
    ASSERT_TRUE(base.ok);
    ASSERT_TRUE(base.wet);
    for (const Change &change : Changes()) {
        cm::CoilSpec c = coil;
        cm::Conditions in = air;
        change.apply(c, in);
        const cm::Rating fresh = OnFreshThread({{c, in}})[0];
        const std::vector<cm::Rating> after = OnFreshThread({{coil, air}, {c, in}, {coil, air}});
        EXPECT_EQ(Bits(after[1]), Bits(fresh)) << change.input;
        EXPECT_EQ(Bits(after[2]), Bits(base)) << "back from " << change.input;
        // A plain change shows in the answer: a block that did not see it would give it away.
        if (!change.lastBit) {
            EXPECT_NE(Bits(fresh), Bits(base)) << change.input;
        }
    }
}

// The search against the plain 80-step bisection, at pressures one bit
// apart and apart plainly, in and out of turn: the enthalpies it keeps are
// never another pressure's or another midpoint's, however full its table.
TEST(CoilModelKept, SaturationSearchesOneAfterAnotherAreThePlainBisections)
{
    const auto bisect = [](double h, double p) {
        double lo = -40.0, hi = 100.0;
        for (int i = 0; i < 80; ++i) {
            const double mid = 0.5 * (lo + hi);
            (cm::MoistEnthalpy(mid, cm::SaturationHumidity(mid, p)) > h ? hi : lo) = mid;
        }
        return 0.5 * (lo + hi);
    };
    const double p0 = 101325.0, p1 = std::nextafter(p0, 1e300), p2 = 84000.0;
    std::vector<std::pair<double, double>> searches;
    for (int k = 0; k < 400; ++k) {
        const double h = 20000.0 + 61.0 * k;
        for (double p : {p0, p1, p2})
            searches.push_back({h, p});
        searches.push_back({std::nextafter(h, 1e300), p0});
    }
    std::thread([&] {
        for (const auto &[h, p] : searches)
            EXPECT_EQ(cm::SaturationTemperatureFromEnthalpy(h, p), bisect(h, p)) << h << " " << p;
    }).join();
    // The pressure one bit away moves some answers: a table blind to it would show.
    int moved = 0;
    for (int k = 0; k < 400; ++k)
        moved += bisect(20000.0 + 61.0 * k, p0) != bisect(20000.0 + 61.0 * k, p1);
    EXPECT_GT(moved, 0);
}

} // namespace
