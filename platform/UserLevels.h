#pragma once

// The user levels that gate internal costs, margins and expert controls:
// "KEY001" (the user level; 10 and above is an expert) and "KYIOPelva" (the
// level of the second price list's users). Every gate of the program reads
// them here. They live in the machine-wide registry store under
// "Software\375116\Options", which the installation writes and a user
// cannot change, never in the per-user profile that the user owns. A
// missing store, key or value reads as level 0; a value may be a dword or
// a whole number in text.

namespace zolva::platform {

inline constexpr const char *kUserLevelsKey = "Software\\375116\\Options";

struct UserLevels {
    unsigned key001 = 0;    // KEY001
    unsigned kyioPelva = 0; // KYIOPelva
};

// Read afresh from the store at every call.
UserLevels ReadUserLevels();

} // namespace zolva::platform
