#pragma once

// The suppliers' libraries that start-up loads: the Comefri and ebm-papst fan
// libraries and the heat-recovery supplier library (its Hoval set-up); the
// Ziehl-Abegg fan library is bound at its first selection instead. Each is
// loaded by full path from the folder the profile names, never through the
// library search path. Handles and entry points are process-wide: only the
// loaders write them, everyone reads them through comefri(), ebmPapst() and
// sirelib(), and an entry point is valid only once `ready` is true.
// User-interface thread only.

#include "suppliers/LibraryTables.h"

#include <QLatin1String>
#include <QString>

namespace zolva::suppliers {

// Linux file names of the libraries.
inline constexpr QLatin1String kComefriLibraryFile("libaeobb32.so");
inline constexpr QLatin1String kEbmLibraryFile("libEbmPapstFan.so");
inline constexpr QLatin1String kSireLibraryFile("libsirelib.so");
inline constexpr QLatin1String kCalcLibraryFile("libcalcdll.so");
inline constexpr QLatin1String kFanSelectLibraryFile("libFANSELECT.so");

// The suppliers' libraries as start-up loaded them; the application object
// holds the one set.
struct LoadedLibraries {
    ComefriLibrary comefri;
    bool comefriClosed = false;
    EbmLibrary ebm;
    SireLibrary sirelib;
    CalcLibrary calcdll;
    FanSelectLibrary fanSelect;
};

// The application object holds the one set and installs it at start-up.
void InstallLoadedLibraries(LoadedLibraries &libraries);

// The libraries as start-up loaded them; an entry point is valid only once
// `ready` is true.
const ComefriLibrary &comefri();
const CalcLibrary &calcdll();
const EbmLibrary &ebmPapst();
const SireLibrary &sirelib();
// The Ziehl-Abegg library as it stands, without binding it.
const FanSelectLibrary &fanSelectState();
// The Ziehl-Abegg library, bound first from the program's installation
// folder when it is not yet. A missing file or entry point shows no box (the
// selection lists no fan) and the next call tries again.
const FanSelectLibrary &fanSelect();

// A folder of the profile (backslashes allowed) as an absolute path: a
// relative one is taken inside the installation folder, and an existing
// folder is found without regard to case.
QString supplierFolder(const QString &folder, const QString &installationFolder);

// Loads <installation>/libcalcdll.so with every entry point (the Windows
// program imports it statically): a missing file or entry point shows a box
// naming it and gives false.
bool LoadCalcLibrary(const QString &installationFolder);

// Loads the Comefri library from `comefriFolder` ("PATHCOMEFRI"; empty:
// <installation>/COMEFRI), else from <installation>/comefri, which then
// becomes the Comefri folder; resolves every entry point, hands the library
// <Comefri folder>/database and opens its database. False after its own box
// when the file or the folder is refused; false without a box when an entry
// point is missing or the database does not open.
bool LoadComefriLibrary(const QString &comefriFolder, const QString &installationFolder);

// Loads the ebm-papst library from `ebmFolder` ("PATHEBM"; empty:
// <installation>/data/plug_fans), else from <installation>/data; hands it
// the folder as its data folder, asks for the product list once and
// resolves every entry point. Every failure shows its box first.
bool LoadEbmLibrary(const QString &ebmFolder, const QString &installationFolder);

// The Hoval set-up: the brand configuration's access texts and the
// "HovalPath" folder (empty: ".\HOVAL\"). The library is loaded first from
// <installation>/libsirelib.so, every entry point resolved (a missing file
// or entry point: a box).
struct HovalSetup {
    QString folder;
    QString mainPass; // BRAND_HOVALPASS_MAIN
    QString ptPass;   // BRAND_HOVALPASS_PT
    QString rtnPass;  // BRAND_HOVALPASS_RTN
};
bool SetupHoval(const HovalSetup &setup, const QString &installationFolder);

// The start-up sequence: the coil rating library, Comefri, ebm-papst, then the Hoval set-up; the
// first failure shows its "Could not Initialize ..." box (its text also in
// `failure`) and stops the rest.
struct SupplierStartup {
    QString installationFolder;
    QString comefriFolder; // "PATHCOMEFRI"
    QString ebmFolder;     // "PATHEBM"
    HovalSetup hoval;
};
bool InitSupplierLibraries(const SupplierStartup &startup, QString *failure = nullptr);

// Binds <installation>/libFANSELECT.so unless bound already; true when its
// entry point is there.
bool BindFanSelectLibrary(const QString &installationFolder);
void UnloadFanSelectLibrary();

// At exit: the Comefri close entry point (once, and only when it was
// resolved), then every library unloaded. Safe to call when nothing loaded.
void CloseComefriDatabase();
void UnloadSupplierLibraries();

} // namespace zolva::suppliers
