#pragma once

// The registry entries the library writes (under the registry store's
// "Software\Classes", our form of HKEY_CLASSES_ROOT).

#include "Norbato/Norbato.h"

#include <string>

namespace norbato {

inline constexpr const char *kClassesRoot = "Software\\Classes";
inline constexpr const char *kProgId = "Norbato.Piastre.1";
inline constexpr const char *kVersionIndependentProgId = "Norbato.Piastre";
inline constexpr const char *kClassName = "Piastre Class";

std::string GuidToString(const abi::GUID &g); // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
// Full path of this library (found with dladdr).
std::string ModulePath();
long LiveObjectCount();

} // namespace norbato
