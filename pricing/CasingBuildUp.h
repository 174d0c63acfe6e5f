#pragma once

// The casing build-up of a unit. The operations are COffer's (declared in
// model/Offer.h): LayoutModules cuts the air lines into casing modules,
// ComputeCasing builds everything counted from them. These helpers are what
// the other casing files share.

#include <QString>

class COffer;
struct infoPannelliSezione;

namespace zolva::pricing {

// Entries of COffer::m_arrCasingWeights: 0 profiles, 1 omega profiles,
// 2 corners, 3 omega joints, 4 panels and insulation, 5 base frame (the
// price sheet fills them); the build-up keeps the array at this size.
inline constexpr int kCasingWeightCount = 11;

inline QString TechnicalCompartmentName() { return QStringLiteral("Vano Tecnico"); }
bool IsTechnicalCompartment(const infoPannelliSezione &module);

// Every section of the module puts its doors on the module's panels.
void AssignModuleDoors(COffer &unit, infoPannelliSezione &module);

} // namespace zolva::pricing
