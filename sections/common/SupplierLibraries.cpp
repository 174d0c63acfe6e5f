#include "sections/common/SupplierLibraries.h"

#include "platform/AppState.h"
#include "platform/Ansi.h"
#include "platform/Messages.h"
#include "platform/Paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

namespace zolva::suppliers {

namespace {

using platform::joinPath;

LoadedLibraries *g_loaded = nullptr;
LoadedLibraries &loaded() { return *g_loaded; }

constexpr std::size_t kPathBuffer = 261; // both fan libraries' folder buffers, with the zero
constexpr std::size_t kProductsReply = EBM_REPLY_BUFFER;

// Stores a resolved address in the member of its type.
template <auto Member, typename Lib>
void assign(Lib &lib, void *address)
{
    using Fn = std::remove_reference_t<decltype(lib.*Member)>;
    lib.*Member = reinterpret_cast<Fn>(address);
}

// The Comefri library's standard-call names and the plain ELF names of the
// same functions here, in the order they are resolved.
struct ComefriExport {
    const char *windowsName;
    const char *symbol;
    void (*bind)(ComefriLibrary &, void *);
};
using C = ComefriLibrary;
constexpr ComefriExport kComefriExports[] = {
    {"_InitODBC@0", "InitODBC", assign<&C::InitODBC>},
    {"_CloseODBC@0", "CloseODBC", assign<&C::CloseODBC>},
    {"_calc_fan@4", "calc_fan", assign<&C::calc_fan>},
    {"_get_working_data@8", "get_working_data", assign<&C::get_working_data>},
    {"_get_working_data_est@8", "get_working_data_est", assign<&C::get_working_data_est>},
    {"_get_drawing@8", "get_drawing", assign<&C::get_drawing>},
    {"_calc_motors@4", "calc_motors", assign<&C::calc_motors>},
    {"_get_motor_data@8", "get_motor_data", assign<&C::get_motor_data>},
    {"_get_erp@84", "get_erp", assign<&C::get_erp>},
    {"_get_inverter_data@8", "get_inverter_data", assign<&C::get_inverter_data>},
    {"_get_configuration@8", "get_configuration", assign<&C::get_configuration>},
    {"_call_catalogue@4", "call_catalogue", assign<&C::call_catalogue>},
    {"_get_catalogue@8", "get_catalogue", assign<&C::get_catalogue>},
    {"_calc_trans@8", "calc_trans", assign<&C::calc_trans>},
    {"_get_trans_data@8", "get_trans_data", assign<&C::get_trans_data>},
    {"_calc_fan_wi@8", "calc_fan_wi", assign<&C::calc_fan_wi>},
    {"_calc_eff_performance@8", "calc_eff_performance", assign<&C::calc_eff_performance>},
    {"_get_fan_cometer_data@36", "get_fan_cometer_data", assign<&C::get_fan_cometer_data>},
    {"_calc_fan_w@8", "calc_fan_w", assign<&C::calc_fan_w>},
    {"_GET_GRAPH_RPM@16", "GET_GRAPH_RPM", assign<&C::GET_GRAPH_RPM>},
    {"_GET_GRAPH_ETA@16", "GET_GRAPH_ETA", assign<&C::GET_GRAPH_ETA>},
    {"_GET_GRAPH_SOUND@28", "GET_GRAPH_SOUND", assign<&C::GET_GRAPH_SOUND>},
    {"_GET_GRAPH_POWER@16", "GET_GRAPH_POWER", assign<&C::GET_GRAPH_POWER>},
    {"_GET_GRAPH_AREA@16", "GET_GRAPH_AREA", assign<&C::GET_GRAPH_AREA>},
    {"_SETDLLPATH@4", "SETDLLPATH", assign<&C::SETDLLPATH>},
};

// The ebm-papst exports keep their names; `shownName` is what the missing
// export's box names (two of them without their "_PC").
struct EbmExport {
    const char *symbol;
    const char *shownName;
    void (*bind)(EbmLibrary &, void *);
};
using E = EbmLibrary;
constexpr EbmExport kEbmExports[] = {
    {"SET_XML_PATH", "SET_XML_PATH", assign<&E::SET_XML_PATH>},
    {"GET_PRODUCTS_PC", "GET_PRODUCTS_PC", assign<&E::GET_PRODUCTS_PC>},
    {"GET_CALCULATION_FAN_ALONE_PC", "GET_CALCULATION_FAN_ALONE", assign<&E::GET_CALCULATION_FAN_ALONE_PC>},
    {"GET_TECHNICAL_DATA_PC", "GET_TECHNICAL_DATA", assign<&E::GET_TECHNICAL_DATA_PC>},
    {"GET_GRAPH_PFA_PC", "GET_GRAPH_PFA_PC", assign<&E::GET_GRAPH_PFA_PC>},
    {"GET_FAN_CURVE", "GET_FAN_CURVE", assign<&E::GET_FAN_CURVE>},
    {"SEARCH_PRODUCTS", "SEARCH_PRODUCTS", assign<&E::SEARCH_PRODUCTS>},
    {"CALCULATE_FANGRID", "CALCULATE_FANGRID", assign<&E::CALCULATE_FANGRID>},
    {"GET_GRAPH_N_PC", "GET_GRAPH_N_PC", assign<&E::GET_GRAPH_N_PC>},
    {"GET_GRAPH_ETA_PC", "GET_GRAPH_ETA_PC", assign<&E::GET_GRAPH_ETA_PC>},
    {"GET_GRAPH_POWER_PC", "GET_GRAPH_POWER_PC", assign<&E::GET_GRAPH_POWER_PC>},
    {"GET_GRAPH_SOUND_PC", "GET_GRAPH_SOUND_PC", assign<&E::GET_GRAPH_SOUND_PC>},
    {"GET_STANDARDS_FANMOTOR", "GET_STANDARDS_FANMOTOR", assign<&E::GET_STANDARDS_FANMOTOR>},
};
// Loading calls these two as soon as they are resolved.
constexpr std::size_t kSetXmlPath = 0;
constexpr std::size_t kGetProducts = 1;

void warnBox(const QString &text)
{
    platform::MessageBox(text, platform::MB_OK | platform::MB_ICONWARNING, QStringLiteral("LOAD DLL"));
}

QString absoluteFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// dlopen by full path only: a name without "/" would go through the search
// path. `loaded` takes the path of a library that loads.
void *openLibrary(const QString &path, QString &loaded)
{
    if (!QDir::isAbsolutePath(path))
        return nullptr;
    void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        qWarning().noquote() << "cannot load" << path << ":" << QString::fromLocal8Bit(::dlerror());
    else
        loaded = path;
    return handle;
}

void *findSymbol(void *handle, const char *symbol)
{
    ::dlerror();
    return ::dlsym(handle, symbol);
}

// The folder as a narrow text into a zeroed buffer of `size` bytes; false
// (buffer left empty) when it does not fit with its zero.
bool copyFolder(const QString &folder, char *buffer, std::size_t size)
{
    const QByteArray narrow = QFile::encodeName(folder);
    if (std::size_t(narrow.size()) >= size)
        return false;
    std::memcpy(buffer, narrow.constData(), std::size_t(narrow.size()));
    return true;
}

void unloadComefri()
{
    CloseComefriDatabase();
    if (loaded().comefri.handle)
        ::dlclose(loaded().comefri.handle);
    loaded().comefri = ComefriLibrary{};
    loaded().comefriClosed = false;
}

void unloadEbm()
{
    if (loaded().ebm.handle)
        ::dlclose(loaded().ebm.handle);
    loaded().ebm = EbmLibrary{};
}

void unloadSirelib()
{
    if (loaded().sirelib.handle)
        ::dlclose(loaded().sirelib.handle);
    loaded().sirelib = SireLibrary{};
}

bool loadSirelib(const QString &installationFolder)
{
    unloadSirelib();
    loaded().sirelib.handle = openLibrary(joinPath(installationFolder, kSireLibraryFile), loaded().sirelib.path);
    if (!loaded().sirelib.handle) {
        warnBox(QStringLiteral("Could not load %1").arg(kSireLibraryFile));
        return false;
    }
    using S = SireLibrary;
    struct SireExport {
        const char *symbol;
        void (*bind)(SireLibrary &, void *);
    };
    static constexpr SireExport kExports[] = {
        {"SetCustomerCodeHoval", assign<&S::SetCustomerCodeHoval>},
        {"SetCustomerCodeHE", assign<&S::SetCustomerCodeHE>},
        {"SetCustomerCodeOrvel", assign<&S::SetCustomerCodeOrvel>},
        {"SetPricePathERI", assign<&S::SetPricePathERI>},
        {"SelectRec", assign<&S::SelectRec>},
        {"GetRecResults", assign<&S::GetRecResults>},
        {"RecModelInfo", assign<&S::RecModelInfo>},
        {"RecMotorModelInfo", assign<&S::RecMotorModelInfo>},
        {"RecWarningInfo", assign<&S::RecWarningInfo>},
    };
    for (const SireExport &e : kExports) {
        void *fn = findSymbol(loaded().sirelib.handle, e.symbol);
        if (!fn) {
            warnBox(QStringLiteral("Could not load function sirelib: %1").arg(QLatin1String(e.symbol)));
            return false;
        }
        e.bind(loaded().sirelib, fn);
    }
    loaded().sirelib.ready = true;
    return true;
}

// The coil rating library's ordinals and the ELF names of the same entry points.
struct CalcExport {
    int ordinal;
    const char *symbol;
    void (*bind)(CalcLibrary &, void *);
};
constexpr CalcExport kCalcExports[] = {
    {2, "RateCoil", assign<&CalcLibrary::RateCoil>},
    {6, "CheckCoilPair", assign<&CalcLibrary::CheckCoilPair>},
    {7, "RateCoilPair", assign<&CalcLibrary::RateCoilPair>},
    {11, "RateCoilPairSummer", assign<&CalcLibrary::RateCoilPairSummer>},
    {0, "CalcFreeString", assign<&CalcLibrary::CalcFreeString>},
};

void unloadCalcdll()
{
    if (loaded().calcdll.handle)
        ::dlclose(loaded().calcdll.handle);
    loaded().calcdll = CalcLibrary{};
}

} // namespace

void InstallLoadedLibraries(LoadedLibraries &libraries) { g_loaded = &libraries; }

bool LoadCalcLibrary(const QString &installationFolder)
{
    unloadCalcdll();
    loaded().calcdll.handle = openLibrary(joinPath(installationFolder, kCalcLibraryFile), loaded().calcdll.path);
    if (!loaded().calcdll.handle) {
        warnBox(QStringLiteral("Could not load %1").arg(kCalcLibraryFile));
        return false;
    }
    for (const CalcExport &e : kCalcExports) {
        void *fn = findSymbol(loaded().calcdll.handle, e.symbol);
        if (!fn) {
            warnBox(QStringLiteral("Could not load function calcdll: %1").arg(QLatin1String(e.symbol)));
            unloadCalcdll();
            return false;
        }
        e.bind(loaded().calcdll, fn);
    }
    loaded().calcdll.ready = true;
    return true;
}

bool BindFanSelectLibrary(const QString &installationFolder)
{
    if (loaded().fanSelect.FanSelectJson)
        return true;
    UnloadFanSelectLibrary();
    loaded().fanSelect.handle = openLibrary(joinPath(absoluteFolder(installationFolder), kFanSelectLibraryFile), loaded().fanSelect.path);
    if (!loaded().fanSelect.handle)
        return false;
    void *fn = findSymbol(loaded().fanSelect.handle, "FanSelectJson");
    if (!fn) {
        qWarning().noquote() << loaded().fanSelect.path << "lacks its entry point FanSelectJson";
        UnloadFanSelectLibrary();
        return false;
    }
    loaded().fanSelect.FanSelectJson = reinterpret_cast<decltype(&::FanSelectJson)>(fn);
    return true;
}

void UnloadFanSelectLibrary()
{
    if (loaded().fanSelect.handle)
        ::dlclose(loaded().fanSelect.handle);
    loaded().fanSelect = FanSelectLibrary{};
}

const FanSelectLibrary &fanSelectState() { return loaded().fanSelect; }

const FanSelectLibrary &fanSelect()
{
    if (!loaded().fanSelect.FanSelectJson)
        BindFanSelectLibrary(AppState().InstallationFolder());
    return loaded().fanSelect;
}

const CalcLibrary &calcdll() { return loaded().calcdll; }
const ComefriLibrary &comefri() { return loaded().comefri; }
const EbmLibrary &ebmPapst() { return loaded().ebm; }
const SireLibrary &sirelib() { return loaded().sirelib; }

QString supplierFolder(const QString &folder, const QString &installationFolder)
{
    QString path = platform::toNativePath(folder);
    if (!QDir::isAbsolutePath(path))
        path = joinPath(absoluteFolder(installationFolder), path);
    return platform::resolveNoCase(QDir::cleanPath(path));
}

bool LoadComefriLibrary(const QString &comefriFolder, const QString &installationFolder)
{
    unloadComefri();
    const QString installation = absoluteFolder(installationFolder);
    QString folder = comefriFolder.isEmpty() ? joinPath(installation, QStringLiteral("COMEFRI")) : comefriFolder;

    loaded().comefri.handle = openLibrary(supplierFolder(joinPath(folder, kComefriLibraryFile), installation), loaded().comefri.path);
    if (!loaded().comefri.handle) {
        loaded().comefri.handle = openLibrary(supplierFolder(joinPath(QStringLiteral("comefri"), kComefriLibraryFile),
                                                      installation),
                                       loaded().comefri.path);
        if (loaded().comefri.handle)
            folder = QStringLiteral("COMEFRI\\");
    }
    if (!loaded().comefri.handle) {
        warnBox(QStringLiteral("Could not load comefri\\Aeobb32.dll"));
        return false;
    }

    for (const ComefriExport &e : kComefriExports) {
        void *fn = findSymbol(loaded().comefri.handle, e.symbol);
        if (!fn) {
            qWarning().noquote() << "Comefri library lacks" << QLatin1String(e.windowsName);
            return false;
        }
        e.bind(loaded().comefri, fn);
    }

    loaded().comefri.databaseFolder = supplierFolder(joinPath(folder, QStringLiteral("database")), installation);
    std::array<char, kPathBuffer> buffer{};
    // A folder too long for the library's buffer is refused like a missing one.
    if (!copyFolder(loaded().comefri.databaseFolder, buffer.data(), buffer.size())
        || loaded().comefri.SETDLLPATH(buffer.data()) != 0) {
        warnBox(QStringLiteral("COMEFRI database not found or Failed to open"));
        return false;
    }
    if (loaded().comefri.InitODBC() < 0)
        return false;
    loaded().comefri.ready = true;
    return true;
}

bool LoadEbmLibrary(const QString &ebmFolder, const QString &installationFolder)
{
    unloadEbm();
    const QString installation = absoluteFolder(installationFolder);
    const QString folder = ebmFolder.isEmpty() ? joinPath(installation, QStringLiteral("data/plug_fans")) : ebmFolder;
    loaded().ebm.dataFolder = supplierFolder(folder, installation);

    // The library reads the folder through a pointer to this buffer; it lives
    // only for this call.
    std::vector<char> folderBuffer(kPathBuffer, '\0');
    const bool folderFits = copyFolder(loaded().ebm.dataFolder, folderBuffer.data(), folderBuffer.size());

    loaded().ebm.handle = openLibrary(supplierFolder(joinPath(folder, kEbmLibraryFile), installation), loaded().ebm.path);
    if (!loaded().ebm.handle)
        loaded().ebm.handle =
            openLibrary(supplierFolder(joinPath(QStringLiteral("data"), kEbmLibraryFile), installation), loaded().ebm.path);
    if (!loaded().ebm.handle) {
        warnBox(QStringLiteral("Could not load data\\EbmPapstFan.dll"));
        return false;
    }

    auto resolve = [](const EbmExport &e) {
        void *fn = findSymbol(loaded().ebm.handle, e.symbol);
        if (!fn) {
            warnBox(QStringLiteral("Could not load function EbmPapstFan: %1").arg(QLatin1String(e.shownName)));
            return false;
        }
        e.bind(loaded().ebm, fn);
        return true;
    };

    if (!resolve(kEbmExports[kSetXmlPath]))
        return false;
    char *folderText = folderBuffer.data();
    if (!folderFits || loaded().ebm.SET_XML_PATH(&folderText) < 0) {
        warnBox(QStringLiteral("EbmPapstFan fan error, data file not found in %1").arg(loaded().ebm.dataFolder));
        return false;
    }

    if (!resolve(kEbmExports[kGetProducts]))
        return false;
    // Asked once so the library reads its product data; the reply is not kept.
    std::vector<char> reply(kProductsReply, '\0');
    char *replyText = reply.data();
    loaded().ebm.GET_PRODUCTS_PC(&replyText);

    for (std::size_t i = kGetProducts + 1; i < std::size(kEbmExports); ++i) {
        if (!resolve(kEbmExports[i]))
            return false;
    }
    loaded().ebm.ready = true;
    return true;
}

bool SetupHoval(const HovalSetup &setup, const QString &installationFolder)
{
    const QString installation = absoluteFolder(installationFolder);
    if (!loaded().sirelib.ready && !loadSirelib(installation))
        return false;
    const QString folder = supplierFolder(setup.folder.isEmpty() ? QStringLiteral(".\\HOVAL\\") : setup.folder,
                                          installation);
    // The access texts are Windows texts, as the supplier's data holds them;
    // the folder is a file name of this system and goes over as one.
    const QByteArray folderText = QFile::encodeName(folder);
    const QByteArray mainPass = zolva::platform::toAnsi(setup.mainPass);
    const QByteArray ptPass = zolva::platform::toAnsi(setup.ptPass);
    const QByteArray rtnPass = zolva::platform::toAnsi(setup.rtnPass);
    return loaded().sirelib.SetCustomerCodeHoval(mainPass.constData(), ptPass.constData(), folderText.constData(),
                                          rtnPass.constData())
        == 0;
}

bool InitSupplierLibraries(const SupplierStartup &startup, QString *failure)
{
    auto fail = [failure](const char *text) {
        const QString t = QLatin1String(text);
        warnBox(t);
        if (failure)
            *failure = t;
        return false;
    };
    if (!LoadCalcLibrary(startup.installationFolder))
        return fail("Could not Initialize COIL calculation library");
    if (!LoadComefriLibrary(startup.comefriFolder, startup.installationFolder))
        return fail("Could not Initialize COMEFRI calculation library");
    if (!LoadEbmLibrary(startup.ebmFolder, startup.installationFolder))
        return fail("Could not Initialize EBM calculation library");
    if (!SetupHoval(startup.hoval, startup.installationFolder))
        return fail("Could not Initialize HOVAL calculation library");
    return true;
}

void CloseComefriDatabase()
{
    if (loaded().comefri.CloseODBC && !loaded().comefriClosed)
        loaded().comefri.CloseODBC();
    loaded().comefriClosed = true;
    loaded().comefri.ready = false;
}

void UnloadSupplierLibraries()
{
    unloadComefri();
    unloadEbm();
    unloadSirelib();
    unloadCalcdll();
    UnloadFanSelectLibrary();
}

} // namespace zolva::suppliers
