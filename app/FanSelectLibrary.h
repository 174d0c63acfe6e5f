#pragma once

// The Ziehl-Abegg fan selection library, libFANSELECT.so in the installation
// folder. Unlike the libraries start-up loads, it is bound at the first
// Ziehl-Abegg selection; a missing file or entry point is no error of its
// own (that selection lists no fan) and the next selection tries again.
// User-interface thread only.

#include "suppliers/fanselect/FanSelect.h"

#include <QLatin1String>
#include <QString>

namespace zolva::suppliers {

inline constexpr QLatin1String kFanSelectLibraryFile("libFANSELECT.so");

struct FanSelectLibrary {
    void *handle = nullptr;
    QString path; // the file loaded
    decltype(&::FanSelectJson) FanSelectJson = nullptr; // ordinal 5 of the Windows library
};

// The library as it stands, without binding it.
const FanSelectLibrary &fanSelectState();
// The library, bound first from the installation folder when it is not yet.
const FanSelectLibrary &fanSelect();
// Binds <folder>/libFANSELECT.so unless bound already; true when the entry point is there.
bool BindFanSelectLibrary(const QString &installationFolder);
void UnloadFanSelectLibrary();

} // namespace zolva::suppliers
