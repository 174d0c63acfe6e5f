#pragma once
// What one coil rating of the circuit search is made of, compared by the bits
// of its numbers: a candidate already rated is served again only to the very
// same inputs, so reusing it cannot move a figure.

#include "suppliers/coilmodel/CoilModel.h"

#include <bit>
#include <cstdint>

namespace zolva::calcdll {

namespace cm = zolva::coilmodel;

struct RatingKey {
    cm::CoilSpec coil;        // the coil rated
    cm::CoilSpec requestCoil; // the request's coil: its bore bounds the flow searched
    cm::Conditions air;
    int quantity = 0, duty = 0;
    double liquidFlow = 0.0, liquidOut = 0.0, dutyValue = 0.0;
};

inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

inline bool SameBits(const cm::CoilSpec &a, const cm::CoilSpec &b)
{
    return a.geometry.code == b.geometry.code && SameBits(a.geometry.tubePitch, b.geometry.tubePitch)
        && SameBits(a.geometry.rowPitch, b.geometry.rowPitch) && SameBits(a.geometry.tubeOd, b.geometry.tubeOd)
        && SameBits(a.geometry.standardWall, b.geometry.standardWall) && a.rows == b.rows
        && a.tubesPerRow == b.tubesPerRow && a.circuits == b.circuits && SameBits(a.finnedLength, b.finnedLength)
        && SameBits(a.finPitch, b.finPitch) && SameBits(a.finThickness, b.finThickness)
        && a.finMaterial == b.finMaterial && a.tubeMaterial == b.tubeMaterial && SameBits(a.tubeWall, b.tubeWall)
        && SameBits(a.airSideFactor, b.airSideFactor);
}

inline bool SameBits(const cm::Conditions &a, const cm::Conditions &b)
{
    return SameBits(a.airVolumeFlow, b.airVolumeFlow) && SameBits(a.airTemperature, b.airTemperature)
        && SameBits(a.airHumidity, b.airHumidity) && SameBits(a.pressure, b.pressure)
        && SameBits(a.liquidTemperature, b.liquidTemperature) && SameBits(a.liquidMassFlow, b.liquidMassFlow)
        && a.liquidKind == b.liquidKind && SameBits(a.glycolMassFraction, b.glycolMassFraction)
        && SameBits(a.uniformInsideCoefficient, b.uniformInsideCoefficient);
}

inline bool SameBits(const RatingKey &a, const RatingKey &b)
{
    return SameBits(a.coil, b.coil) && SameBits(a.requestCoil, b.requestCoil) && SameBits(a.air, b.air)
        && a.quantity == b.quantity && a.duty == b.duty && SameBits(a.liquidFlow, b.liquidFlow)
        && SameBits(a.liquidOut, b.liquidOut) && SameBits(a.dutyValue, b.dutyValue);
}

} // namespace zolva::calcdll
