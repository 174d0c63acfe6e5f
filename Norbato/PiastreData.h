#pragma once

// The per-object state of a Piastre calculation object: one field per input
// property (named as the property), the four configuration-slot copies of the
// indexed result properties, and the few object outputs of the methods.
// Everything starts at zero except what CPiastre's constructor sets.

#include "Norbato/Norbato.h"

#include <cmath>
#include <type_traits>

namespace norbato {

#define NORBATO_FIELD_RW(id, name, T, help) T name{};
#define NORBATO_FIELD_NONE(...)

// Configuration slot: the put of every indexed result property writes here.
struct SlotCopy {
    NORBATO_IPIASTRE_MEMBERS(NORBATO_FIELD_NONE, NORBATO_FIELD_RW, NORBATO_FIELD_NONE, NORBATO_FIELD_NONE,
                             NORBATO_FIELD_NONE)
    // Two values no put writes (zeroed with the slot) and the balanced wet
    // efficiency read by Eta_wet_Qar_bal_designT.
    double extra1 = 0;
    double extra2 = 0;
    double EtaWetBal = 0;
};

struct PiastreData {
    NORBATO_IPIASTRE_MEMBERS(NORBATO_FIELD_RW, NORBATO_FIELD_NONE, NORBATO_FIELD_NONE, NORBATO_FIELD_RW,
                             NORBATO_FIELD_NONE)
    SlotCopy slot[4];
    double Eta_dry_Qae_bal = 0; // balanced dry efficiency of record 0 after a run
    double EuroEtaWet = 0;      // wet efficiency of the last ValoriTabEurovent
};

// Every number the client put is finite (the 16-bit codes always are).
inline bool InputsFinite(const PiastreData &d)
{
    bool finite = true;
    auto check = [&finite](const auto &v) {
        if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>)
            finite = finite && std::isfinite(v);
    };
#define NORBATO_FIELD_CHECK(id, name, T, help) check(d.name);
    NORBATO_IPIASTRE_MEMBERS(NORBATO_FIELD_CHECK, NORBATO_FIELD_NONE, NORBATO_FIELD_NONE, NORBATO_FIELD_CHECK,
                             NORBATO_FIELD_NONE)
#undef NORBATO_FIELD_CHECK
    return finite;
}

#undef NORBATO_FIELD_RW
#undef NORBATO_FIELD_NONE

} // namespace norbato
