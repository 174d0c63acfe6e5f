// The India catalogue coil libraries (libCold32.so, libHot32.so): one source
// built twice, ZOLVA_HOT_COIL for the heating one. A request names the size,
// the rows, the fins per foot and the circuit code of a catalogue coil; the
// library rates that coil with the finned-coil model (India geometry, plain
// aluminium fins, copper tubes) in the request's imperial units and keeps
// one solution, none when the liquid velocity leaves 0.2-3.0 m/s.

#include "suppliers/StandInExport.h"
#include "suppliers/coilmodel/CoilModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void) { return ZOLVA_LIBRARY_VERSION; }

namespace cm = zolva::coilmodel;

namespace {

#ifdef ZOLVA_HOT_COIL
constexpr size_t kRequestSize = 184, kSolutionSize = 84;
// Request offsets.
constexpr size_t kAirIn = 72, kLiquidIn = 76, kLiquidDelta = 80, kGlycolKind = 92, kGlycolPercent = 96, kRows = 108,
                 kFinsPerFoot = 112;
#else
constexpr size_t kRequestSize = 200, kSolutionSize = 536;
constexpr size_t kAirIn = 64, kAirInWet = 68, kLiquidIn = 92, kLiquidDelta = 96, kGlycolKind = 104,
                 kGlycolPercent = 108, kRows = 120, kFinsPerFoot = 124;
#endif
constexpr size_t kSizeText = 0, kFinnedLength = 28, kCircuitCode = 32, kTubeWall = 48, kAirFlow = 56;
constexpr float kNotGiven = 32767.0f;
constexpr double kPressure = 101325.0;
constexpr double kMinVelocity = 0.2, kMaxVelocity = 3.0;
constexpr double kBtuPerW = 3.412142; // Btu/h per W
constexpr double kGallon = 3.785411784e-3; // m3

// The solution record as the program reads it (offsets from its start).
#pragma pack(push, 1)
#ifdef ZOLVA_HOT_COIL
struct Solution {
    std::int32_t index;
    char circuiting[20];
    std::int16_t rows, finsPerFoot;
    float pad28;
    float totalMbh;      // 32
    float gpm;           // 36
    float pad40;
    float liquidOutF;    // 44
    float airOutF;       // 48
    float velocityFpm;   // 52
    float pad56;
    float liquidDrop;    // 60: kPa x 4.01
    float airDropInWg;   // 64
    float pad68[3];
    float tubeWallIn;    // 80
};
static_assert(sizeof(Solution) == kSolutionSize);
static_assert(offsetof(Solution, totalMbh) == 32 && offsetof(Solution, airOutF) == 48
              && offsetof(Solution, liquidDrop) == 60 && offsetof(Solution, tubeWallIn) == 80);
#else
struct Solution {
    std::int32_t index;
    char circuiting[20];
    std::int16_t rows, finsPerFoot;
    float pad28;
    float airOutF;       // 32
    float airOutWetF;    // 36
    float sensibleMbh;   // 40
    float totalMbh;      // 44
    float gpm;           // 48
    float pad52;
    float liquidOutF;    // 56
    float velocityFps;   // 60
    float pad64;
    float liquidDrop;    // 68: kPa x 4.01
    float airDropInWg;   // 72
    float pad76[4];
    float tubeWallIn;    // 92
    float pad96[25];
    float circuits;      // 196
    float pad200[48];
    float massFactor;    // 392: kg per litre
    float pad396[34];
    float rowDryDropPa;  // 532
};
static_assert(sizeof(Solution) == kSolutionSize);
static_assert(offsetof(Solution, airOutF) == 32 && offsetof(Solution, totalMbh) == 44
              && offsetof(Solution, liquidDrop) == 68 && offsetof(Solution, tubeWallIn) == 92
              && offsetof(Solution, circuits) == 196 && offsetof(Solution, massFactor) == 392
              && offsetof(Solution, rowDryDropPa) == 532);
#endif
#pragma pack(pop)

struct Size {
    int tubes = 0;
    double finnedLength = 0.0; // mm
};

struct State {
    bool ready = false;
    std::map<std::string, Size> sizes;
    bool hasSolution = false;
    Solution solution{};
} g_state;

template <typename T>
T Get(const std::uint8_t *r, size_t offset)
{
    T v;
    std::memcpy(&v, r + offset, sizeof(T));
    return v;
}

std::string Text(const std::uint8_t *r, size_t offset, size_t size)
{
    std::string s;
    for (size_t k = 0; k < size && r[offset + k] != 0; ++k)
        s += char(r[offset + k]);
    return s;
}

double Celsius(double f) { return (f - 32.0) * 5.0 / 9.0; }
double Fahrenheit(double c) { return c * 9.0 / 5.0 + 32.0; }

#ifndef ZOLVA_HOT_COIL
// The wet bulb of an air state, by bisection on the humidity it gives.
double WetBulb(double t, double w, double p)
{
    double lo = -30.0, hi = t;
    for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2.0;
        (cm::HumidityFromWetBulb(t, mid, p) < w ? lo : hi) = mid;
    }
    return (lo + hi) / 2.0;
}
#endif

bool Given(float v) { return std::isfinite(v) && v != kNotGiven; }

// The liquid flow whose temperature change is the requested one (the
// change falls as the flow rises).
bool RateForDelta(const cm::CoilSpec &coil, cm::Conditions &in, double delta, cm::Rating &out)
{
    double lo = 0.005, hi = 60.0; // kg/s
    double flow = hi;
    for (int k = 0; k < 60; ++k) {
        in.liquidMassFlow = std::sqrt(lo * hi);
        const cm::Rating r = cm::Rate(coil, in);
        if (!r.ok)
            return false;
        const double change = std::abs(r.liquidOutTemperature - in.liquidTemperature);
        (change > delta ? lo : hi) = in.liquidMassFlow;
        out = r;
        flow = in.liquidMassFlow;
        if (std::abs(change - delta) < 1e-4)
            break;
    }
    in.liquidMassFlow = flow; // the flow `out` was rated with
    return out.ok;
}

} // namespace

// The coil-data folder holds CoilSizes.txt: "<size text> <tubes per row> <finned length mm>" a line.
#ifdef ZOLVA_HOT_COIL
ZOLVA_SUPPLIER_API int HWInit(const char *folder)
#else
ZOLVA_SUPPLIER_API int CWInit(const char *folder)
#endif
{
    g_state = State{};
    if (!folder)
        return 0;
    std::string path(folder);
    if (!path.empty() && path.back() != '/')
        path += '/';
    std::ifstream file(path + "CoilSizes.txt");
    if (!file)
        return 0;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string size;
        Size s;
        if (line.empty() || line[0] == '#' || !(words >> size >> s.tubes >> s.finnedLength))
            continue;
        if (s.tubes > 0 && s.finnedLength > 0.0)
            g_state.sizes[size] = s;
    }
    g_state.ready = !g_state.sizes.empty();
    return g_state.ready ? 1 : 0;
}

#ifdef ZOLVA_HOT_COIL
ZOLVA_SUPPLIER_API void FlushHWSolutionList(void)
#else
ZOLVA_SUPPLIER_API void FlushCWSolutionList(void)
#endif
{
    g_state.hasSolution = false;
}

#ifdef ZOLVA_HOT_COIL
ZOLVA_SUPPLIER_API int HWSelect(void *request)
#else
ZOLVA_SUPPLIER_API int CWSelect(void *request)
#endif
{
    g_state.hasSolution = false;
    if (!g_state.ready || !request)
        return 1;
    const auto *r = static_cast<const std::uint8_t *>(request);
    const auto size = g_state.sizes.find(Text(r, kSizeText, 16));
    if (size == g_state.sizes.end())
        return 2;
    cm::CoilSpec coil;
    if (!cm::FindGeometry(0, coil.geometry))
        return 3;
    coil.rows = Get<std::int16_t>(r, kRows);
    const int finsPerFoot = Get<std::int16_t>(r, kFinsPerFoot);
    coil.tubesPerRow = size->second.tubes;
    const std::string code = Text(r, kCircuitCode, 16);
    coil.circuits = std::atoi(code.c_str());
    if (coil.circuits <= 0 || coil.circuits > coil.tubesPerRow)
        coil.circuits = coil.tubesPerRow; // one circuit per tube of a row
    const float length = Get<float>(r, kFinnedLength);
    coil.finnedLength = (Given(length) && length > 0.0f ? length * 25.4 : size->second.finnedLength) / 1000.0;
    if (coil.rows < 1 || coil.rows > 12 || finsPerFoot <= 0)
        return 4;
    coil.finPitch = 304.8 / finsPerFoot;
    coil.finThickness = 0.12;
    coil.finMaterial = 1;
    coil.tubeMaterial = 0;
    const float wall = Get<float>(r, kTubeWall);
    coil.tubeWall = Given(wall) && wall > 0.0f ? wall * 25.4 : coil.geometry.standardWall;

    cm::Conditions in;
    const float cfm = Get<float>(r, kAirFlow);
    if (!Given(cfm) || cfm <= 0.0f)
        return 5;
    in.airVolumeFlow = cfm / 0.5886 / 3600.0;
    in.pressure = kPressure;
    in.airTemperature = Celsius(Get<float>(r, kAirIn));
#ifdef ZOLVA_HOT_COIL
    in.airHumidity = 0.005; // a dry heating coil keeps the humidity: any moderate value rates it
#else
    in.airHumidity = cm::HumidityFromWetBulb(in.airTemperature, Celsius(Get<float>(r, kAirInWet)), kPressure);
#endif
    in.liquidTemperature = Celsius(Get<float>(r, kLiquidIn));
    const double delta = Get<float>(r, kLiquidDelta) * 5.0 / 9.0;
    const int glycol = Get<std::int32_t>(r, kGlycolKind);
    if (glycol == 1 || glycol == 2) {
        in.liquidKind = glycol;
        in.glycolMassFraction = std::clamp(Get<std::int16_t>(r, kGlycolPercent) / 100.0, 0.0, 0.6);
    }
    if (!std::isfinite(in.airTemperature) || !std::isfinite(in.liquidTemperature) || !(delta > 0.0) || in.airHumidity < 0.0)
        return 6;
    cm::Rating rating;
    if (!RateForDelta(coil, in, delta, rating))
        return 7;
    if (rating.liquidVelocity < kMinVelocity || rating.liquidVelocity > kMaxVelocity)
        return 8;
    const double meanLiquid = (in.liquidTemperature + rating.liquidOutTemperature) / 2.0;
    const cm::LiquidProperties liquid = cm::Liquid(in.liquidKind, in.glycolMassFraction, meanLiquid);
    const double litresPerSecond = in.liquidMassFlow / liquid.density * 1000.0;
    Solution &s = g_state.solution;
    s = Solution{};
    s.index = 1;
    // The circuit count, as the catalogue designations carry it.
    std::snprintf(s.circuiting, sizeof s.circuiting, "%d", coil.circuits);
    s.rows = std::int16_t(coil.rows);
    s.finsPerFoot = std::int16_t(finsPerFoot);
    s.totalMbh = float(std::abs(rating.capacity) * kBtuPerW / 1000.0);
    s.gpm = float(litresPerSecond / 1000.0 / kGallon * 60.0);
    s.liquidOutF = float(Fahrenheit(rating.liquidOutTemperature));
    s.airOutF = float(Fahrenheit(rating.airOutTemperature));
    s.liquidDrop = float(rating.liquidPressureDrop / 1000.0 * 4.01);
    s.airDropInWg = float(rating.airPressureDrop / 249.0889);
    s.tubeWallIn = float(coil.tubeWall / 25.4);
#ifdef ZOLVA_HOT_COIL
    s.velocityFpm = float(rating.liquidVelocity * 196.85);
#else
    s.velocityFps = float(rating.liquidVelocity / 0.3048);
    s.airOutWetF = float(Fahrenheit(WetBulb(rating.airOutTemperature, rating.airOutHumidity, kPressure)));
    s.sensibleMbh = float(std::abs(rating.sensible) * kBtuPerW / 1000.0);
    s.circuits = float(coil.circuits);
    s.massFactor = float(liquid.density / 1000.0);
    s.rowDryDropPa = float(rating.dryAirPressureDrop / coil.rows);
#endif
    g_state.hasSolution = true;
    return 0;
}

#ifdef ZOLVA_HOT_COIL
ZOLVA_SUPPLIER_API const void *HWGetSolution(int first)
#else
ZOLVA_SUPPLIER_API const void *CWGetSolution(int first)
#endif
{
    // One solution a request: the first call gives it, the next ends the list.
    return first && g_state.hasSolution ? &g_state.solution : nullptr;
}
