// The key the circuit search keeps its rated candidates by: every input of a
// rating takes part, by its bits.
#include "suppliers/calcdll/RatingKey.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace zc = zolva::calcdll;

namespace {

// Moves a double to a neighbouring value by toggling the lowest bit of its mantissa, a change that
// a comparison with a tolerance would miss. It works from zero too: 0.0 becomes the smallest
// subnormal number.
void FlipLowBit(double &v) { v = std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) ^ 1u); }

// Builds the whole key afresh on each call, so the test can compare two keys that were filled
// separately.
zc::RatingKey SomeKey()
{
    zc::RatingKey k;
    k.coil.geometry = {94, 40.0, 34.64, 15.88, 0.4};
    k.coil.rows = 4;
    k.coil.tubesPerRow = 30;
    k.coil.circuits = 15;
    k.coil.finnedLength = 1.65;
    k.coil.finPitch = 2.1;
    k.coil.finThickness = 0.11;
    k.coil.finMaterial = 1;
    k.coil.tubeMaterial = 0;
    k.coil.tubeWall = 0.35;
    k.coil.airSideFactor = 1.0;
    k.requestCoil = k.coil;
    // The two coils of the key differ here, 30 circuits against 15, so the key does not hold the
    // same coil twice.
    k.requestCoil.circuits = 30;
    k.air = {2.78, 27.0, 0.0112, 101325.0, 7.0, 0.0, 1, 0.0, 0.0};
    k.quantity = 0;
    k.duty = 22;
    k.liquidFlow = 0.0;
    k.liquidOut = 12.0;
    k.dutyValue = 13.0;
    return k;
}

// Appends one change for each coil field listed below, applied to the coil that the member pointer
// selects. The list is kept by hand: a field added to CoilSpec is not tested until it gets a line
// here.
void CoilChanges(std::vector<std::function<void(zc::RatingKey &)>> &out, zolva::coilmodel::CoilSpec zc::RatingKey::*which)
{
    // The stored function copies the member pointer and the change, because it runs after this
    // function has returned.
    const auto add = [&](auto change) { out.push_back([which, change](zc::RatingKey &k) { change(k.*which); }); };
    add([](auto &c) { ++c.geometry.code; });
    add([](auto &c) { FlipLowBit(c.geometry.tubePitch); });
    add([](auto &c) { FlipLowBit(c.geometry.rowPitch); });
    add([](auto &c) { FlipLowBit(c.geometry.tubeOd); });
    add([](auto &c) { FlipLowBit(c.geometry.standardWall); });
    add([](auto &c) { ++c.rows; });
    add([](auto &c) { ++c.tubesPerRow; });
    add([](auto &c) { ++c.circuits; });
    add([](auto &c) { FlipLowBit(c.finnedLength); });
    add([](auto &c) { FlipLowBit(c.finPitch); });
    add([](auto &c) { FlipLowBit(c.finThickness); });
    add([](auto &c) { ++c.finMaterial; });
    add([](auto &c) { ++c.tubeMaterial; });
    add([](auto &c) { FlipLowBit(c.tubeWall); });
    add([](auto &c) { FlipLowBit(c.airSideFactor); });
}

} // namespace

TEST(CalcdllRatingKey, EveryInputChangedByOneBitIsAnotherKey)
{
    std::vector<std::function<void(zc::RatingKey &)>> changes;
    CoilChanges(changes, &zc::RatingKey::coil);
    CoilChanges(changes, &zc::RatingKey::requestCoil);
    // These are the floating-point conditions, changed by one bit; the integer liquidKind is
    // stepped by one below.
    for (auto f : {&zolva::coilmodel::Conditions::airVolumeFlow, &zolva::coilmodel::Conditions::airTemperature,
                   &zolva::coilmodel::Conditions::airHumidity, &zolva::coilmodel::Conditions::pressure,
                   &zolva::coilmodel::Conditions::liquidTemperature, &zolva::coilmodel::Conditions::liquidMassFlow,
                   &zolva::coilmodel::Conditions::glycolMassFraction,
                   &zolva::coilmodel::Conditions::uniformInsideCoefficient})
        changes.push_back([f](zc::RatingKey &k) { FlipLowBit(k.air.*f); });
    changes.push_back([](zc::RatingKey &k) { ++k.air.liquidKind; });
    changes.push_back([](zc::RatingKey &k) { ++k.quantity; });
    changes.push_back([](zc::RatingKey &k) { ++k.duty; });
    for (auto f : {&zc::RatingKey::liquidFlow, &zc::RatingKey::liquidOut, &zc::RatingKey::dutyValue})
        changes.push_back([f](zc::RatingKey &k) { FlipLowBit(k.*f); });

    const zc::RatingKey base = SomeKey();
    // Equal keys must match first, otherwise a comparison that always answers false would pass the
    // loop below.
    EXPECT_TRUE(zc::SameBits(base, SomeKey()));
    for (size_t i = 0; i < changes.size(); ++i) {
        zc::RatingKey changed = base;
        changes[i](changed);
        // The number follows the order of the pushes: 0 to 14 are coil, 15 to 29 requestCoil, 30
        // to 37 the air doubles, 38 liquidKind, 39 quantity, 40 duty and 41 to 43 the last three
        // doubles.
        EXPECT_FALSE(zc::SameBits(base, changed)) << "change " << i << " is served the kept candidate";
    }

    // Zeros of either sign compare equal as numbers, not as bits.
    zc::RatingKey negativeZero = base;
    // The base key holds 0.0 here, so the sign bit is the one difference.
    negativeZero.liquidFlow = -0.0;
    EXPECT_FALSE(zc::SameBits(base, negativeZero));
}
