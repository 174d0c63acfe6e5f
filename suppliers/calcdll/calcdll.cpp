// The coil rating library: reads the 100 input slots, rates the given coil
// or selects one that meets the duty with the finned-coil model, and writes
// the result elements. Water (slot 59 = 1), direct-expansion (2) and
// condensing (3) coils are rated, and the run-around pair (ordinals 6, 7, 11).

#include "suppliers/calcdll/calcdll.h"
#include "suppliers/StandInSupport.h"

#include "suppliers/coilmodel/CoilModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void) { return ZOLVA_LIBRARY_VERSION; }

namespace cm = zolva::coilmodel;

namespace {

using zolva::standin::wholeSlot;

constexpr double kKcal = 1.163;        // W per kcal/h
constexpr double kMinVelocity = 0.2, kMaxVelocity = 3.0; // liquid, m/s
constexpr double kHeaderVelocity = 1.5; // m/s
constexpr int kMaxRows = 12;

enum Status : int {
    kOk = 0,
    kNoSelection = 150,
    kNearMiss90 = 2008,
    kNearMiss97 = 2101,
    kNoAirFlow = 1001,
    kNoFace = 1002,
    kNoGeometry = 1003,
    kNoLiquidQuantity = 1004,
    kNoDuty = 1005,
    kBadFinPitch = 1006,
    kBadCircuits = 1007,
    kBadHumidity = 1008,
    kDpUnreachable = 4001,
    kTemperatures = 5001,
    kVelocity = 7001,
    kNotThisKind = 19000,
    kFaceVelocityWet = 11300,
};

// The steel header sizes of the program's pipe table, inches and outer mm.
struct Header {
    const char *size;
    double od;
};
constexpr Header kHeaders[] = {{"1", 33.7},     {"1 1/4", 42.4}, {"1 1/2", 48.3}, {"2", 60.3},
                               {"2 1/2", 76.1}, {"3", 88.9},     {"4", 114.3},  {"5", 141.3}};

const Header &HeaderFor(double volumeFlow)
{
    for (const Header &h : kHeaders) {
        const double wall = std::clamp(0.05 * h.od, 2.3, 4.0);
        const double di = (h.od - 2.0 * wall) / 1000.0;
        if (volumeFlow / (3.14159265358979 * di * di / 4.0) <= kHeaderVelocity)
            return h;
    }
    return kHeaders[std::size(kHeaders) - 1];
}

// The fin pitches of a geometry, mm, narrowest first.
std::vector<double> Pitches(int geometry)
{
    std::vector<double> p{2.0, 2.5, 3.0, 4.0, 5.0};
    if (geometry == 113 || geometry == 1)
        p.push_back(6.0);
    if (geometry == 94 || geometry == 3)
        p.insert(p.end(), {6.0, 7.0, 8.0, 10.0, 12.0});
    return p;
}

struct Request {
    cm::CoilSpec coil;
    cm::Conditions air;
    double finnedHeight = 0.0, finnedLength = 0.0; // mm
    int duty = 0;              // slot: 14 rows, 20 kcal/h, 21 kW, 22 outlet air
    double dutyValue = 0.0;
    int quantity = -1;         // 0 outlet temperature, 1 l/h, 2 m3/h, 3 kg/h, 4 l/s
    double liquidOut = 0.0, liquidFlow = 0.0; // degC or kg/s
    double dpLimit = 0.0;      // Pa, 0: none
    int givenCircuits = 0;
    std::vector<double> pitches; // widest first
    int frame = 11;
    double priceFactor = 1.0;
    bool ahri = false;
    bool cooling = true;
};

struct Candidate {
    cm::Rating rating;
    cm::CoilSpec coil;
    double liquidMassFlow = 0.0;
    double dutyShare = 0.0; // reached share of the duty
    bool valid = false;
};

int ReadRequest(const double *in, Request &r)
{
    cm::Geometry g;
    if (!cm::FindGeometry(wholeSlot(in[0]), g))
        return kNoGeometry;
    r.coil.geometry = g;
    r.finnedLength = in[18];
    r.finnedHeight = in[19];
    if (!(r.finnedLength > 0.0) || !(r.finnedHeight > 0.0) || r.finnedLength > 10000.0 || r.finnedHeight > 10000.0)
        return kNoFace;
    if (!(in[5] > 0.0) || !std::isfinite(in[5]))
        return kNoAirFlow;
    r.coil.tubesPerRow = int(r.finnedHeight / g.tubePitch);
    if (r.coil.tubesPerRow < 1)
        return kNoFace;
    r.coil.finnedLength = r.finnedLength / 1000.0;
    r.coil.finMaterial = std::clamp(wholeSlot(in[60]), 1, 4);
    r.coil.finThickness = in[61] > 0.0 ? in[61] : 0.11;
    r.coil.tubeMaterial = std::clamp(wholeSlot(in[64]), 0, 4);
    r.coil.tubeWall = in[62] > 0.0 ? in[62] : g.standardWall;
    r.coil.airSideFactor = in[44] > 0.0 ? in[44] : 1.0;
    r.priceFactor = in[51] > 0.0 ? in[51] : 1.0;
    r.frame = wholeSlot(in[50]) > 0 ? wholeSlot(in[50]) : 11;
    r.ahri = wholeSlot(in[77]) == 2;

    r.air.airVolumeFlow = in[5] / 3600.0;
    r.air.airTemperature = in[1];
    if (!std::isfinite(in[1]) || in[1] < -60.0 || in[1] > 150.0)
        return kTemperatures;
    const double p = r.air.pressure;
    if (in[2] != 0.0) {
        if (in[2] < 0.0 || in[2] > 100.0)
            return kBadHumidity;
        r.air.airHumidity = cm::HumidityFromRelative(in[1], in[2] / 100.0, p);
    } else if (in[3] != 0.0) {
        r.air.airHumidity = in[3] / 1000.0;
    } else if (in[4] != 0.0) {
        if (in[4] > in[1])
            return kBadHumidity;
        r.air.airHumidity = std::max(cm::HumidityFromWetBulb(in[1], in[4], p), 0.0);
    }
    if (r.air.airHumidity < 0.0 || r.air.airHumidity > cm::SaturationHumidity(in[1], p) * 1.0001)
        return kBadHumidity;

    r.air.liquidTemperature = in[26];
    if (!std::isfinite(in[26]) || in[26] < -40.0 || in[26] > 200.0)
        return kTemperatures;
    r.air.liquidKind = wholeSlot(in[40]) == 1 || wholeSlot(in[40]) == 2 ? wholeSlot(in[40]) : 0;
    if (r.air.liquidKind) {
        if (in[42] > 0.0)
            r.air.glycolMassFraction = in[42] / 100.0;
        else if (in[41] > 0.0)
            r.air.glycolMassFraction = cm::GlycolMassFraction(r.air.liquidKind, in[41]);
        r.air.glycolMassFraction = std::clamp(r.air.glycolMassFraction, 0.0, 0.6);
    }
    const cm::LiquidProperties liquid = cm::Liquid(r.air.liquidKind, r.air.glycolMassFraction, in[26]);
    if (in[26] <= liquid.freezing)
        return kTemperatures;
    // The liquid: the first quantity given, in the order of the form's list.
    const struct {
        int slot, entry;
    } quantities[] = {{27, 0}, {30, 1}, {31, 2}, {28, 3}, {29, 4}};
    for (const auto &q : quantities)
        if (in[q.slot] != 0.0) {
            r.quantity = q.entry;
            const double v = in[q.slot];
            switch (q.entry) {
            case 0: r.liquidOut = v; break;
            case 1: r.liquidFlow = v / 1000.0 * liquid.density / 3600.0; break;
            case 2: r.liquidFlow = v * liquid.density / 3600.0; break;
            case 3: r.liquidFlow = v / 3600.0; break;
            default: r.liquidFlow = v / 1000.0 * liquid.density; break;
            }
            break;
        }
    if (r.quantity < 0 || (r.quantity > 0 && !(r.liquidFlow > 0.0)))
        return kNoLiquidQuantity;

    for (int slot : {14, 20, 21, 22})
        if (in[slot] != 0.0) {
            r.duty = slot;
            r.dutyValue = in[slot];
            break;
        }
    if (r.duty == 0)
        return kNoDuty;
    r.cooling = in[26] < in[1];
    // Temperatures that no coil can meet.
    if (r.quantity == 0 && (r.cooling ? r.liquidOut <= in[26] || r.liquidOut >= in[1] + 30.0 : r.liquidOut >= in[26]))
        return kTemperatures;
    if (r.duty == 22 && (r.cooling ? !(r.dutyValue < in[1] && r.dutyValue > in[26]) : !(r.dutyValue > in[1] && r.dutyValue < in[26])))
        return kTemperatures;
    if ((r.duty == 20 || r.duty == 21) && r.dutyValue < 0.0)
        return kNoDuty;
    if (r.duty == 14 && (in[14] < 1.0 || in[14] > 30.0))
        return kNoDuty;
    if (std::abs(in[1] - in[26]) < 0.5)
        return kTemperatures;

    r.dpLimit = in[32] > 0.0 ? in[32] * 1000.0 : 0.0;
    r.givenCircuits = wholeSlot(in[17]);
    if (r.givenCircuits < 0 || r.givenCircuits > r.coil.tubesPerRow)
        return kBadCircuits;

    const double pitch = std::abs(in[16]);
    if (!(pitch > r.coil.finThickness) || pitch > 30.0)
        return kBadFinPitch;
    if (in[16] > 0.0) {
        r.pitches = {pitch};
    } else {
        for (double p2 : Pitches(g.code))
            if (p2 >= pitch - 1e-9)
                r.pitches.push_back(p2);
        if (r.pitches.empty())
            r.pitches = {pitch};
        std::reverse(r.pitches.begin(), r.pitches.end());
    }
    return kOk;
}

// The liquid mass flow for the coil at `circuits` and its velocity limit.
double FlowAtVelocity(const Request &r, int circuits, double velocity)
{
    const double di = (r.coil.geometry.tubeOd - 2.0 * r.coil.tubeWall) / 1000.0;
    const cm::LiquidProperties l = cm::Liquid(r.air.liquidKind, r.air.glycolMassFraction, r.air.liquidTemperature);
    return velocity * l.density * circuits * 3.14159265358979 * di * di / 4.0;
}

// Rates the coil at a liquid flow given or solved for the outlet temperature.
bool RateAt(const Request &r, cm::CoilSpec coil, Candidate &c)
{
    cm::Conditions in = r.air;
    if (r.quantity != 0) {
        in.liquidMassFlow = r.liquidFlow;
        c.rating = cm::Rate(coil, in);
    } else {
        // Bisection on the logarithm of the flow: the outlet temperature
        // moves towards the inlet temperature as the flow grows.
        double lo = std::log(FlowAtVelocity(r, coil.circuits, 0.005)),
               hi = std::log(FlowAtVelocity(r, coil.circuits, 50.0));
        const double target = r.liquidOut - r.air.liquidTemperature;
        for (int i = 0; i < 48; ++i) {
            const double mid = 0.5 * (lo + hi);
            in.liquidMassFlow = std::exp(mid);
            const cm::Rating t = cm::Rate(coil, in);
            if (!t.ok)
                return false;
            const double rise = t.liquidOutTemperature - r.air.liquidTemperature;
            if (std::abs(rise) > std::abs(target))
                lo = mid;
            else
                hi = mid;
        }
        in.liquidMassFlow = std::exp(0.5 * (lo + hi));
        c.rating = cm::Rate(coil, in);
        if (std::abs(c.rating.liquidOutTemperature - r.liquidOut) > 0.05)
            return false; // the coil cannot reach that outlet temperature
    }
    c.coil = coil;
    c.liquidMassFlow = in.liquidMassFlow;
    if (!c.rating.ok)
        return false;
    const double q = std::abs(c.rating.capacity);
    switch (r.duty) {
    case 20: c.dutyShare = r.dutyValue > 0.0 ? q / (r.dutyValue * kKcal) : 1.0; break;
    case 21: c.dutyShare = r.dutyValue > 0.0 ? q / (r.dutyValue * 1000.0) : 1.0; break;
    case 22: {
        const double wanted = r.air.airTemperature - r.dutyValue;
        c.dutyShare = (r.air.airTemperature - c.rating.airOutTemperature) / wanted;
        break;
    }
    default: c.dutyShare = 1.0; break;
    }
    c.valid = true;
    return true;
}

bool Admissible(const Request &r, const Candidate &c)
{
    return c.rating.liquidVelocity <= kMaxVelocity && (r.dpLimit <= 0.0 || c.rating.liquidPressureDrop <= r.dpLimit);
}

// The fewest circuits that keep the liquid within its limits (binary
// search: more circuits, slower liquid, smaller drop).
int RateWithCircuits(const Request &r, cm::CoilSpec coil, Candidate &best)
{
    if (r.givenCircuits > 0) {
        coil.circuits = r.givenCircuits;
        if (!RateAt(r, coil, best))
            return kTemperatures;
        if (best.rating.liquidVelocity < kMinVelocity || best.rating.liquidVelocity > kMaxVelocity)
            return kVelocity;
        return kOk;
    }
    // The search ends on a count it has rated already (each rating a whole
    // flow bisection): within it only the circuits change, so what each
    // count gave is kept for it.
    std::vector<std::pair<int, Candidate>> kept;
    const auto rateKept = [&](const cm::CoilSpec &at, Candidate &c) {
        for (const auto &[circuits, candidate] : kept)
            if (circuits == at.circuits) {
                c = candidate;
                return true;
            }
        if (!RateAt(r, at, c))
            return false;
        kept.emplace_back(at.circuits, c);
        return true;
    };
    int lo = 1, hi = coil.tubesPerRow;
    Candidate atHi;
    coil.circuits = hi;
    if (!rateKept(coil, atHi))
        return kTemperatures;
    if (!Admissible(r, atHi))
        return atHi.rating.liquidVelocity > kMaxVelocity ? kVelocity : kDpUnreachable;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        coil.circuits = mid;
        Candidate c;
        if (rateKept(coil, c) && Admissible(r, c))
            hi = mid;
        else
            lo = mid + 1;
    }
    coil.circuits = lo;
    if (!rateKept(coil, best))
        return kTemperatures;
    if (best.rating.liquidVelocity < kMinVelocity)
        return kVelocity;
    return kOk;
}

char *Text(const char *s)
{
    const size_t n = std::strlen(s) + 1;
    char *t = static_cast<char *>(std::malloc(n));
    if (t)
        std::memcpy(t, s, n);
    return t;
}

void Number(CalcVariant *out, int k, double v)
{
    out[k].vt = CALC_VT_R8;
    out[k].value = std::isfinite(v) ? v : 0.0;
    out[k].scode = 0;
}

void String(CalcVariant *out, int k, const char *s)
{
    out[k].vt = CALC_VT_BSTR;
    out[k].value = 0.0;
    out[k].text = Text(s);
}

// A text this call wrote already (the common writer's connections), given
// another value: the first copy is ours to free.
void ReplaceString(CalcVariant *out, int k, const char *s)
{
    if (out[k].vt == CALC_VT_BSTR)
        std::free(out[k].text);
    String(out, k, s);
}

void Write(const Request &r, const Candidate &c, CalcVariant *out)
{
    const cm::Rating &g = c.rating;
    const cm::CoilSpec &coil = c.coil;
    const cm::LiquidProperties mean =
        cm::Liquid(r.air.liquidKind, r.air.glycolMassFraction, 0.5 * (r.air.liquidTemperature + g.liquidOutTemperature));
    const double volume = c.liquidMassFlow / mean.density; // m3/s
    const Header &header = HeaderFor(volume);
    const double frame = r.finnedHeight > 1500.0 ? 2.0 : 1.5;
    const cm::Build b = cm::BuildFigures(coil, r.frame, header.od, frame);
    const double q = std::abs(g.capacity);
    const double rowDepth = coil.rows * coil.geometry.rowPitch;
    const double height = coil.tubesPerRow * coil.geometry.tubePitch;
    Number(out, 0, q / 1000.0);
    Number(out, 1, q / kKcal);
    Number(out, 2, g.airOutTemperature);
    Number(out, 3, g.airOutRelative * 100.0);
    Number(out, 5, g.liquidOutTemperature);
    Number(out, 6, volume * 3.6e6);
    Number(out, 8, c.liquidMassFlow * 3600.0);
    Number(out, 10, g.airPressureDrop);
    Number(out, 11, g.liquidPressureDrop / 1000.0);
    double required = q / kKcal;
    if (r.duty == 20)
        required = r.dutyValue;
    else if (r.duty == 21)
        required = r.dutyValue * 1000.0 / kKcal;
    else if (r.duty == 22)
        required = c.dutyShare > 0.0 ? q / c.dutyShare / kKcal : q / kKcal;
    Number(out, 12, required);
    Number(out, 13, height);
    Number(out, 14, rowDepth + 40.0);
    Number(out, 15, 50.0);
    Number(out, 17, g.liquidVelocity);
    Number(out, 22, q > 0.0 ? std::abs(g.sensible) / q * 100.0 : 100.0);
    Number(out, 23, g.condensate * 3600.0);
    Number(out, 25, coil.rows);
    Number(out, 26, coil.circuits);
    Number(out, 27, b.price * r.priceFactor);
    Number(out, 28, b.weight);
    char designation[64];
    std::snprintf(designation, sizeof designation, "%d-%dR-%dT-%.0f-%.1f", coil.geometry.code, coil.rows,
                  coil.tubesPerRow, r.finnedLength, coil.finPitch);
    String(out, 29, designation);
    char size[16];
    std::snprintf(size, sizeof size, "%s\"", header.size);
    String(out, 33, size);
    String(out, 34, size);
    Number(out, 49, g.outsideArea / coil.rows);
    Number(out, 51, cm::RelativeHumidity(r.air.airTemperature, r.air.airHumidity, r.air.pressure) * 100.0);
    Number(out, 52, g.internalVolume);
    Number(out, 53, coil.finPitch);
    Number(out, 55, r.finnedLength);
    Number(out, 57, coil.tubeWall);
    Number(out, 58, r.finnedLength + 150.0);
    Number(out, 65, rowDepth);
    Number(out, 66, std::max(height - coil.geometry.tubePitch, 0.0));
    Number(out, 69, frame);
    Number(out, 70, g.wet && g.faceVelocity > 2.5 ? double(kFaceVelocityWet) : 0.0);
    Number(out, 71, coil.finThickness);
    Number(out, 73, g.dryAirPressureDrop);
}

int Fail(CalcVariant *out, int status)
{
    Number(out, 24, status);
    return 0;
}

// ---- direct expansion (slot 59 = 2) -------------------------------------------
// The tubes are a uniform surface at the evaporating (dew) temperature with
// a stated evaporation coefficient; the refrigerant flow closes the energy
// balance between the liquid before the valve (condensing temperature less
// the subcooling, bubble line) and the superheated suction vapour.

constexpr double kEvaporationCoefficient = 2500.0; // W/(m2 K), inside area
constexpr double kRefrigerantMassVelocity = 150.0; // kg/(m2 s) a circuit, when slot 17 is 0
constexpr double kDistributorMassVelocity = 2500.0; // kg/(m2 s) in the distributor nozzle
constexpr double kLiquidViscosity = 1.8e-4, kVapourViscosity = 1.2e-5; // Pa s
constexpr double kLiquidLineVelocity = 1.0, kSuctionVelocity = 12.0;  // m/s
constexpr double kCopperOd[] = {18, 22, 28, 35, 42, 48, 54, 80, 90, 108, 128}; // the copper pipe rows, mm

// The copper row for a flow of `volume` m3/s at `velocity`, "22 mm".
void CopperSize(double volume, double velocity, char *text, size_t n)
{
    double od = kCopperOd[std::size(kCopperOd) - 1];
    for (double d : kCopperOd) {
        const double di = (d - 2.0) / 1000.0;
        if (volume / (3.14159265358979 * di * di / 4.0) <= velocity) {
            od = d;
            break;
        }
    }
    std::snprintf(text, n, "%.0f mm", od);
}

struct DxRequest {
    Request base;
    cm::Refrigerant refrigerant;
    double evaporating = 5.0, condensing = 45.0, subcooling = 5.0, superheat = 5.0;
    int gasConnections = 0; // slot 73, 0: by the capacity
};

int ReadDxRequest(const double *in, DxRequest &d)
{
    // The water reader takes the air, face, fins and tubes; the liquid
    // slots it wants are filled in for it.
    double copy[CALC_INPUT_SLOTS];
    std::copy(in, in + CALC_INPUT_SLOTS, copy);
    copy[26] = in[56];
    copy[30] = 1.0; // a quantity: the refrigerant's flow is solved
    // A liquid that cannot freeze: the water reader checks the surface against it.
    copy[40] = 1.0;
    copy[41] = 0.0;
    copy[42] = 60.0;
    if (!cm::FindRefrigerant(wholeSlot(in[45]), d.refrigerant))
        return kNoLiquidQuantity;
    d.evaporating = in[56];
    d.condensing = in[54];
    d.subcooling = std::max(in[57], 0.0);
    d.superheat = std::max(in[58], 0.0);
    d.gasConnections = wholeSlot(in[73]);
    if (d.evaporating < -40.0 || d.evaporating > 20.0 || d.condensing <= d.evaporating
        || d.condensing - d.subcooling <= d.evaporating || d.condensing >= d.refrigerant.criticalTemperature - 2.0)
        return kTemperatures;
    if (in[1] <= d.evaporating + 0.5)
        return kTemperatures;
    const int status = ReadRequest(copy, d.base);
    if (status != kOk)
        return status;
    d.base.cooling = true;
    d.base.quantity = 1;
    d.base.air.liquidTemperature = d.evaporating;
    d.base.air.uniformInsideCoefficient = kEvaporationCoefficient;
    return kOk;
}

struct DxResult {
    Candidate c;
    double refrigerantFlow = 0.0; // kg/s
    double enthalpyDifference = 0.0; // J/kg
    double pressureDrop = 0.0;    // Pa
    double vapourVelocity = 0.0;  // m/s
};

double DxEnthalpyDifference(const DxRequest &d)
{
    const cm::Refrigerant &f = d.refrigerant;
    return cm::VapourEnthalpy(f, d.evaporating, d.superheat) - cm::LiquidEnthalpy(f, d.condensing - d.subcooling);
}

// Rates the coil; the circuits from slot 17 or the stated mass velocity.
bool RateDx(const DxRequest &d, cm::CoilSpec coil, DxResult &res)
{
    coil.circuits = 1;
    cm::Conditions in = d.base.air;
    res.c.rating = cm::Rate(coil, in);
    if (!res.c.rating.ok || res.c.rating.capacity <= 0.0)
        return false;
    const double q = res.c.rating.capacity;
    const cm::Refrigerant &f = d.refrigerant;
    res.enthalpyDifference = DxEnthalpyDifference(d);
    res.refrigerantFlow = q / res.enthalpyDifference;
    const double di = (coil.geometry.tubeOd - 2.0 * coil.tubeWall) / 1000.0;
    const double area = 3.14159265358979 * di * di / 4.0;
    int circuits = d.base.givenCircuits;
    if (circuits <= 0)
        circuits = std::clamp(int(std::ceil(res.refrigerantFlow / (kRefrigerantMassVelocity * area))), 1,
                              coil.tubesPerRow);
    coil.circuits = circuits;
    res.c.coil = coil;
    res.c.liquidMassFlow = res.refrigerantFlow;
    // Homogeneous two-phase flow at the mean quality of the evaporation.
    const double latent = cm::LatentHeat(f, d.evaporating);
    const double xIn = std::clamp(
        (cm::LiquidEnthalpy(f, d.condensing - d.subcooling) - cm::LiquidEnthalpy(f, d.evaporating)) / latent, 0.0, 1.0);
    const double x = 0.5 * (xIn + 1.0);
    const double rhoV = cm::VapourDensity(f, d.evaporating);
    const double rho = 1.0 / (x / rhoV + (1.0 - x) / f.liquidDensity);
    const double mu = 1.0 / (x / kVapourViscosity + (1.0 - x) / kLiquidViscosity);
    const double g = res.refrigerantFlow / circuits / area;
    const double re = g * di / mu;
    const double friction = re < 2300.0 ? 64.0 / std::max(re, 1.0) : 0.316 * std::pow(re, -0.25);
    const double tubes = double(coil.rows) * coil.tubesPerRow / circuits;
    const double length = tubes * coil.finnedLength;
    res.pressureDrop = (friction * length / di + std::max(tubes - 1.0, 0.0) + 1.5) * g * g / (2.0 * rho);
    res.vapourVelocity = g / rhoV;
    const double share = [&] {
        switch (d.base.duty) {
        case 20: return d.base.dutyValue > 0.0 ? q / (d.base.dutyValue * kKcal) : 1.0;
        case 21: return d.base.dutyValue > 0.0 ? q / (d.base.dutyValue * 1000.0) : 1.0;
        case 22: return (d.base.air.airTemperature - res.c.rating.airOutTemperature)
                        / (d.base.air.airTemperature - d.base.dutyValue);
        default: return 1.0;
        }
    }();
    res.c.dutyShare = share;
    res.c.valid = true;
    return true;
}

void WriteDx(const DxRequest &d, const DxResult &res, CalcVariant *out)
{
    Write(d.base, res.c, out);
    const cm::Refrigerant &f = d.refrigerant;
    const double q = res.c.rating.capacity;
    const double m = res.refrigerantFlow;
    Number(out, 5, d.evaporating);
    Number(out, 6, m / f.liquidDensity * 3.6e6);
    Number(out, 8, m * 3600.0);
    Number(out, 11, res.pressureDrop / 1000.0);
    Number(out, 17, res.vapourVelocity);
    Number(out, 30, d.subcooling);
    Number(out, 31, d.superheat);
    Number(out, 44, std::round(1000.0 * std::sqrt(4.0 * m / (3.14159265358979 * kDistributorMassVelocity))));
    Number(out, 46, cm::DewPressure(f, d.condensing));
    Number(out, 48, cm::DewPressure(f, d.evaporating));
    const int connections = d.gasConnections > 0 ? d.gasConnections : q < 100000.0 ? 1 : 2;
    Number(out, 67, connections);
    char liquid[16], suction[16];
    CopperSize(m / connections / f.liquidDensity, kLiquidLineVelocity, liquid, sizeof liquid);
    CopperSize(m / connections / cm::VapourDensity(f, d.evaporating), kSuctionVelocity, suction, sizeof suction);
    ReplaceString(out, 33, liquid);
    ReplaceString(out, 34, suction);
}

int RateDirectExpansion(const double *in, CalcVariant *out)
{
    DxRequest d;
    if (const int status = ReadDxRequest(in, d); status != kOk)
        return Fail(out, status);
    const auto rate = [&](int rows, double pitch, DxResult &res) {
        cm::CoilSpec coil = d.base.coil;
        coil.rows = rows;
        coil.finPitch = pitch;
        return RateDx(d, coil, res);
    };
    if (d.base.duty == 14) {
        DxResult res;
        if (!rate(wholeSlot(d.base.dutyValue), d.base.pitches.front(), res))
            return Fail(out, kTemperatures);
        WriteDx(d, res, out);
        return 1;
    }
    DxResult largest;
    for (int rows = 1; rows <= kMaxRows; ++rows)
        for (double pitch : d.base.pitches) {
            DxResult res;
            if (!rate(rows, pitch, res))
                continue;
            if (res.c.dutyShare >= 1.0 - 1e-9) {
                WriteDx(d, res, out);
                return 1;
            }
            if (!largest.c.valid || res.c.dutyShare > largest.c.dutyShare)
                largest = res;
        }
    if (!largest.c.valid)
        return Fail(out, kNoSelection);
    const int status = largest.c.dutyShare >= 0.97 ? kNearMiss97 : largest.c.dutyShare >= 0.90 ? kNearMiss90 : kNoSelection;
    if (status == kNoSelection || d.base.ahri)
        return Fail(out, kNoSelection);
    WriteDx(d, largest, out);
    return Fail(out, status);
}

// ---- condensing (slot 59 = 3) ---------------------------------------------------
// Steam (fluid 9) or a refrigerant condensing in the tubes: a uniform surface
// at the saturation temperature (pressure slot 53, bar abs, else the
// temperature slot 54); the fluid flow closes the balance on the latent heat
// (plus superheat and subcooling for a refrigerant). A flow in slot 31
// (kg/h) caps the capacity.

constexpr double kSteamCoefficient = 8000.0, kCondensingCoefficient = 2000.0; // W/(m2 K), inside area
constexpr double kSteamVelocity = 25.0, kCondensateVelocity = 1.0;            // m/s in the connections

struct CondRequest {
    Request base;
    bool steam = true;
    cm::Refrigerant refrigerant;
    double saturation = 0.0, pressure = 0.0; // degC, bar abs
    double subcooling = 0.0, superheat = 0.0;
    double flowCap = 0.0; // kg/s, 0: none
    int execution = 0;    // slot 75, steam coils 1-6
};

int ReadCondRequest(const double *in, CondRequest &d)
{
    double copy[CALC_INPUT_SLOTS];
    std::copy(in, in + CALC_INPUT_SLOTS, copy);
    d.steam = wholeSlot(in[45]) == 9;
    if (!d.steam && !cm::FindRefrigerant(wholeSlot(in[45]), d.refrigerant))
        return kNoLiquidQuantity;
    if (in[53] > 0.0) {
        d.pressure = in[53];
        if (d.steam ? d.pressure > 100.0 : d.pressure > 60.0)
            return kTemperatures;
        d.saturation = d.steam ? cm::SteamSaturationTemperature(d.pressure / 10.0)
                               : cm::MeanSaturationTemperature(d.refrigerant, d.pressure);
    } else {
        d.saturation = in[54];
        if (d.steam ? d.saturation < 1.0 || d.saturation > 300.0 : d.saturation < -30.0)
            return kTemperatures;
        d.pressure = d.steam ? cm::SteamSaturationPressure(d.saturation) * 10.0
                             : cm::MeanSaturationPressure(d.refrigerant, d.saturation);
    }
    if (!d.steam && d.saturation >= d.refrigerant.criticalTemperature - 2.0)
        return kTemperatures;
    d.subcooling = d.steam ? 0.0 : std::max(in[57], 0.0);
    d.superheat = d.steam ? 0.0 : std::max(in[58], 0.0);
    d.flowCap = in[31] > 0.0 ? in[31] / 3600.0 : 0.0;
    d.execution = d.steam && wholeSlot(in[75]) >= 1 && wholeSlot(in[75]) <= 6 ? wholeSlot(in[75]) : 0;
    // The overall size: the largest finned face of whole tube pitches inside it.
    if (in[69] > 0.0 && in[74] > 0.0) {
        cm::Geometry g;
        if (!cm::FindGeometry(wholeSlot(in[0]), g))
            return kNoGeometry;
        copy[18] = in[69] - 80.0;
        copy[19] = std::floor((in[74] - 150.0) / g.tubePitch) * g.tubePitch;
    }
    copy[26] = d.saturation;
    copy[30] = 1.0;
    copy[40] = 1.0;
    copy[41] = 0.0;
    copy[42] = 60.0;
    const int status = ReadRequest(copy, d.base);
    if (status != kOk)
        return status;
    d.base.cooling = false;
    d.base.quantity = 1;
    d.base.air.liquidTemperature = d.saturation;
    d.base.air.uniformInsideCoefficient = d.steam ? kSteamCoefficient : kCondensingCoefficient;
    return kOk;
}

double CondEnthalpy(const CondRequest &d)
{
    if (d.steam)
        return cm::SteamLatentHeat(d.saturation);
    const cm::Refrigerant &f = d.refrigerant;
    return f.cpVapour * d.superheat + cm::LatentHeat(f, d.saturation) + f.cpLiquid * d.subcooling;
}

struct CondResult {
    Candidate c;
    double flow = 0.0, pressureDrop = 0.0, vapourVelocity = 0.0;
    double vapourDensity = 0.0, liquidDensity = 0.0;
};

bool RateCond(const CondRequest &d, cm::CoilSpec coil, CondResult &res)
{
    coil.circuits = 1;
    res.c.rating = cm::Rate(coil, d.base.air);
    if (!res.c.rating.ok || res.c.rating.capacity >= 0.0)
        return false;
    double q = -res.c.rating.capacity;
    const double dh = CondEnthalpy(d);
    double m = q / dh;
    if (d.flowCap > 0.0 && m > d.flowCap) {
        // The fluid given heats no more: the air leaves cooler.
        m = d.flowCap;
        q = m * dh;
        cm::Rating &r = res.c.rating;
        const double cAir = r.dryAirMassFlow * (1006.0 + 1860.0 * d.base.air.airHumidity);
        r.capacity = -q;
        r.sensible = -q;
        r.airOutTemperature = d.base.air.airTemperature + q / cAir;
        r.airOutRelative = std::min(
            cm::RelativeHumidity(r.airOutTemperature, d.base.air.airHumidity, d.base.air.pressure), 1.0);
    }
    res.flow = m;
    const double di = (coil.geometry.tubeOd - 2.0 * coil.tubeWall) / 1000.0;
    const double area = 3.14159265358979 * di * di / 4.0;
    int circuits = d.base.givenCircuits;
    if (circuits <= 0)
        circuits = std::clamp(int(std::ceil(m / ((d.steam ? 20.0 : kRefrigerantMassVelocity) * area))), 1,
                              coil.tubesPerRow);
    coil.circuits = circuits;
    res.c.coil = coil;
    res.c.liquidMassFlow = m;
    const double tK = d.saturation + 273.15;
    const double molar = d.steam ? 18.015 : d.refrigerant.molarMass;
    res.vapourDensity = d.pressure * 1.0e5 * molar / 1000.0 / (0.95 * 8.314462618 * tK);
    res.liquidDensity = d.steam ? std::max(1000.0 - 0.5 * d.saturation, 800.0) : d.refrigerant.liquidDensity;
    const double x = 0.5;
    const double rho = 1.0 / (x / res.vapourDensity + (1.0 - x) / res.liquidDensity);
    const double mu = 1.0 / (x / kVapourViscosity + (1.0 - x) / kLiquidViscosity);
    const double g = m / circuits / area;
    const double re = g * di / mu;
    const double friction = re < 2300.0 ? 64.0 / std::max(re, 1.0) : 0.316 * std::pow(re, -0.25);
    const double tubes = double(coil.rows) * coil.tubesPerRow / circuits;
    res.pressureDrop = (friction * tubes * coil.finnedLength / di + std::max(tubes - 1.0, 0.0) + 1.5) * g * g / (2.0 * rho);
    res.vapourVelocity = g / res.vapourDensity;
    const double airIn = d.base.air.airTemperature;
    switch (d.base.duty) {
    case 20: res.c.dutyShare = d.base.dutyValue > 0.0 ? q / (d.base.dutyValue * kKcal) : 1.0; break;
    case 21: res.c.dutyShare = d.base.dutyValue > 0.0 ? q / (d.base.dutyValue * 1000.0) : 1.0; break;
    case 22: res.c.dutyShare = (res.c.rating.airOutTemperature - airIn) / (d.base.dutyValue - airIn); break;
    default: res.c.dutyShare = 1.0; break;
    }
    res.c.valid = true;
    return true;
}

// The steel row of the pipe table, with the inch mark, for `volume` m3/s.
void SteelSize(double volume, double velocity, char *text, size_t n)
{
    const Header *pick = &kHeaders[std::size(kHeaders) - 1];
    for (const Header &h : kHeaders) {
        const double wall = std::clamp(0.05 * h.od, 2.3, 4.0);
        const double di = (h.od - 2.0 * wall) / 1000.0;
        if (volume / (3.14159265358979 * di * di / 4.0) <= velocity) {
            pick = &h;
            break;
        }
    }
    std::snprintf(text, n, "%s\"", pick->size);
}

void WriteCond(const CondRequest &d, const CondResult &res, CalcVariant *out)
{
    Write(d.base, res.c, out);
    const double m = res.flow;
    Number(out, 5, d.saturation);
    Number(out, 6, m / res.liquidDensity * 3.6e6);
    Number(out, 8, m * 3600.0);
    Number(out, 11, res.pressureDrop / 1000.0);
    Number(out, 17, res.vapourVelocity);
    Number(out, 30, d.subcooling);
    Number(out, 31, d.superheat);
    Number(out, 45, d.saturation);
    Number(out, 46, d.pressure);
    char inlet[16], outlet[16];
    if (d.steam) {
        SteelSize(m / res.vapourDensity, kSteamVelocity, inlet, sizeof inlet);
        SteelSize(m / res.liquidDensity, kCondensateVelocity, outlet, sizeof outlet);
    } else {
        CopperSize(m / res.vapourDensity, kSuctionVelocity, inlet, sizeof inlet);
        CopperSize(m / res.liquidDensity, kLiquidLineVelocity, outlet, sizeof outlet);
    }
    ReplaceString(out, 33, inlet);
    ReplaceString(out, 34, outlet);
    if (d.execution > 0 && out[29].vt == CALC_VT_BSTR && out[29].text) {
        char designation[80];
        std::snprintf(designation, sizeof designation, "%s-E%d", out[29].text, d.execution);
        std::free(out[29].text);
        out[29].text = Text(designation);
    }
}

int RateCondensing(const double *in, CalcVariant *out)
{
    CondRequest d;
    if (const int status = ReadCondRequest(in, d); status != kOk)
        return Fail(out, status);
    const auto rate = [&](int rows, double pitch, CondResult &res) {
        cm::CoilSpec coil = d.base.coil;
        coil.rows = rows;
        coil.finPitch = pitch;
        return RateCond(d, coil, res);
    };
    if (d.base.duty == 14) {
        CondResult res;
        if (!rate(wholeSlot(d.base.dutyValue), d.base.pitches.front(), res))
            return Fail(out, kTemperatures);
        WriteCond(d, res, out);
        return 1;
    }
    CondResult largest;
    for (int rows = 1; rows <= kMaxRows; ++rows)
        for (double pitch : d.base.pitches) {
            CondResult res;
            if (!rate(rows, pitch, res))
                continue;
            if (res.c.dutyShare >= 1.0 - 1e-9) {
                WriteCond(d, res, out);
                return 1;
            }
            if (!largest.c.valid || res.c.dutyShare > largest.c.dutyShare)
                largest = res;
        }
    if (!largest.c.valid)
        return Fail(out, kNoSelection);
    const int status = largest.c.dutyShare >= 0.97 ? kNearMiss97 : largest.c.dutyShare >= 0.90 ? kNearMiss90 : kNoSelection;
    if (status == kNoSelection || d.base.ahri)
        return Fail(out, kNoSelection);
    WriteCond(d, largest, out);
    return Fail(out, status);
}

// ---- the run-around pair (ordinals 6, 7, 11) ---------------------------------
// Coil A (slots 9-17, 29-35) sits in the supply air, coil B (19-27, 39-45)
// in the return air, both on one pumped loop of the mixture of slots 4-7.
// The liquid leaving B enters A and the liquid leaving A enters B: the loop
// temperature at B's inlet is solved so that A hands the liquid back at the
// temperature B took it in, so both coils move the same heat. Ordinal 6
// checks and rates, 7 writes what 6 rated, 11 rates the same coils and loop
// at the summer inlets (slots 71-74).

constexpr int kPairMalformed = -1;
constexpr int kPairRowsOutside = 150;
constexpr int kPairFlowOff = 41100;     // loop flow outside 0.8-1.25 of the balanced flow
constexpr int kPairEffMinMissed = 41110; // EFFMIN not reached at 16 rows
constexpr int kPairSlowLoop = 41120;    // loop velocity below 0.2 m/s
constexpr int kPairFreeze = 2008;       // the mixture freezes above coil A's inlet air
constexpr int kPairMinRows = 4, kPairMaxRows = 16, kPairDefaultRows = 8;
constexpr double kPairMaxVelocity = 3.0;
constexpr double kErpOutdoor = 5.0, kErpExtract = 25.0; // Regulation (EU) 1253/2014
constexpr double kStdDensity = 1.2;

struct PairCoil {
    cm::CoilSpec coil;
    double flow = 0.0;          // m3/h
    double t = 0.0, rh = 0.0;   // degC, %
    double width = 0.0, height = 0.0; // finned, mm
    int frame = 11;
    int givenRows = 0, givenCircuits = 0;
};

struct PairRequest {
    PairCoil a, b;
    int liquidKind = 0;
    double glycolFraction = 0.0;
    double dpLimit = 0.0;       // kPa, 0: none
    double loopFlow = 0.0;      // dm3/h, 0: the best
    double effMin = 0.0;        // %
    double priceFactor = 1.0;
    bool overall = false;
    std::array<double, 4> summer{}; // tA, rhA, tB, rhB
    double pressure = 101325.0;
};

struct PairSide {
    cm::Rating r;
    double liquidIn = 0.0, liquidOut = 0.0;
};

struct PairRun {
    bool ok = false;
    PairSide a, b;
    double massFlow = 0.0; // kg/s
    double efficiencyA = 0.0, efficiencyB = 0.0;
};

// What ordinal 6 left for 7 and 11.
struct PairState {
    int id = 0;
    int code = kPairMalformed;
    PairRequest request;
    double massFlow = 0.0;
    PairRun winter;
    double erpEfficiency = 0.0;
};
PairState g_pair;

bool PairCoilFrom(const double *in, int flowSlot, int geometrySlot, PairCoil &c, bool overall)
{
    cm::Geometry g;
    if (!cm::FindGeometry(wholeSlot(in[geometrySlot]), g))
        return false;
    c.coil.geometry = g;
    c.flow = in[flowSlot];
    c.t = in[flowSlot + 1];
    c.rh = in[flowSlot + 2];
    c.width = in[flowSlot + 3];
    c.height = in[flowSlot + 4];
    if (overall) {
        // The largest finned face of whole tube pitches inside the casing.
        c.width -= 150.0;
        c.height = std::floor((c.height - 80.0) / g.tubePitch) * g.tubePitch;
    }
    if (!(c.flow > 0.0) || !(c.width > 0.0) || !(c.height > 0.0) || c.width > 10000.0 || c.height > 10000.0)
        return false;
    c.givenRows = wholeSlot(in[flowSlot + 5]);
    c.givenCircuits = wholeSlot(in[flowSlot + 6]);
    c.coil.finPitch = std::abs(in[flowSlot + 7]);
    c.coil.finMaterial = std::clamp(wholeSlot(in[geometrySlot + 1]), 1, 4);
    c.coil.finThickness = in[geometrySlot + 2] > 0.0 ? in[geometrySlot + 2] : 0.11;
    c.coil.tubeMaterial = std::clamp(wholeSlot(in[geometrySlot + 3]), 0, 4);
    c.coil.tubeWall = in[geometrySlot + 4] > 0.0 ? in[geometrySlot + 4] : g.standardWall;
    c.frame = wholeSlot(in[geometrySlot + 6]) > 0 ? wholeSlot(in[geometrySlot + 6]) : 11;
    c.coil.tubesPerRow = int(c.height / g.tubePitch);
    c.coil.finnedLength = c.width / 1000.0;
    c.coil.rows = kPairDefaultRows;
    c.coil.circuits = 1;
    return c.coil.tubesPerRow >= 1 && c.coil.finPitch > c.coil.finThickness && c.coil.finPitch <= 30.0
           && c.rh >= 0.0 && c.rh <= 100.0 && c.t > -60.0 && c.t < 100.0;
}

cm::Conditions PairAir(const PairRequest &q, double t, double rh, double volumeFlow)
{
    cm::Conditions in;
    in.pressure = q.pressure;
    in.airVolumeFlow = volumeFlow / 3600.0;
    in.airTemperature = t;
    in.airHumidity = rh > 0.0 ? cm::HumidityFromRelative(t, rh / 100.0, q.pressure) : 0.0;
    in.liquidKind = q.liquidKind;
    in.glycolMassFraction = q.glycolFraction;
    return in;
}

cm::LiquidProperties PairLiquid(const PairRequest &q, double t) { return cm::Liquid(q.liquidKind, q.glycolFraction, t); }

// The loop on its balance: B's liquid inlet x such that A returns x.
PairRun SolveLoop(const PairRequest &, const cm::CoilSpec &a, const cm::CoilSpec &b, cm::Conditions airA,
                  cm::Conditions airB, double massFlow)
{
    PairRun run;
    run.massFlow = massFlow;
    airA.liquidMassFlow = airB.liquidMassFlow = massFlow;
    const auto pass = [&](double x, PairSide &sa, PairSide &sb) {
        airB.liquidTemperature = x;
        sb.r = cm::Rate(b, airB);
        sb.liquidIn = x;
        sb.liquidOut = sb.r.liquidOutTemperature;
        airA.liquidTemperature = sb.liquidOut;
        sa.r = cm::Rate(a, airA);
        sa.liquidIn = sb.liquidOut;
        sa.liquidOut = sa.r.liquidOutTemperature;
        return sa.r.ok && sb.r.ok ? sa.liquidOut - x : std::nan("");
    };
    double lo = std::min(airA.airTemperature, airB.airTemperature);
    double hi = std::max(airA.airTemperature, airB.airTemperature);
    PairSide sa, sb;
    double flo = pass(lo, sa, sb), fhi = pass(hi, sa, sb);
    if (!std::isfinite(flo) || !std::isfinite(fhi))
        return run;
    // Regula falsi, Illinois variant: the residual is nearly linear in x.
    int side = 0;
    double x = lo;
    for (int i = 0; i < 60; ++i) {
        x = (lo * fhi - hi * flo) / (fhi - flo);
        if (!std::isfinite(x))
            x = 0.5 * (lo + hi);
        const double fx = pass(x, sa, sb);
        if (!std::isfinite(fx))
            return run;
        if (std::abs(fx) < 1e-7 || hi - lo < 1e-9)
            break;
        if ((fx > 0.0) == (flo > 0.0)) {
            lo = x;
            flo = fx;
            if (side == -1)
                fhi /= 2.0;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1)
                flo /= 2.0;
            side = 1;
        }
    }
    pass(x, sa, sb);
    run.a = sa;
    run.b = sb;
    const double span = airB.airTemperature - airA.airTemperature;
    run.efficiencyA = (sa.r.airOutTemperature - airA.airTemperature) / span;
    run.efficiencyB = (airB.airTemperature - sb.r.airOutTemperature) / span;
    run.ok = std::isfinite(run.efficiencyA) && std::isfinite(run.efficiencyB);
    return run;
}

// Liquid mass flow whose capacity rate equals coil A's air, kg/s.
double BalancedFlow(const PairRequest &q, const cm::Conditions &airA, const cm::Conditions &airB)
{
    const double rho = cm::DryAirDensity(airA.airTemperature, airA.airHumidity, q.pressure);
    const double cAir = airA.airVolumeFlow * rho * (1006.0 + 1860.0 * airA.airHumidity);
    return cAir / PairLiquid(q, 0.5 * (airA.airTemperature + airB.airTemperature)).cp;
}

// The fewest circuits whose liquid stays within the drop limit and 3 m/s at
// the mean loop temperature.
int PairCircuits(const PairRequest &q, cm::CoilSpec coil, cm::Conditions air, double massFlow, double tLiquid)
{
    air.liquidMassFlow = massFlow;
    air.liquidTemperature = tLiquid;
    const auto fits = [&](int n) {
        coil.circuits = n;
        const cm::Rating r = cm::Rate(coil, air);
        return r.ok && r.liquidVelocity <= kPairMaxVelocity
               && (q.dpLimit <= 0.0 || r.liquidPressureDrop <= q.dpLimit * 1000.0);
    };
    int lo = 1, hi = coil.tubesPerRow;
    if (!fits(hi))
        return hi;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (fits(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

struct PairConfig {
    cm::CoilSpec a, b;
    double massFlow = 0.0;
};

// Circuits of both coils at a loop flow (the given ones stand).
void SetCircuits(const PairRequest &q, PairConfig &c, const cm::Conditions &airA, const cm::Conditions &airB)
{
    const double tMean = 0.5 * (airA.airTemperature + airB.airTemperature);
    c.a.circuits = q.a.givenCircuits > 0 ? std::min(q.a.givenCircuits, c.a.tubesPerRow)
                                         : PairCircuits(q, c.a, airA, c.massFlow, tMean);
    c.b.circuits = q.b.givenCircuits > 0 ? std::min(q.b.givenCircuits, c.b.tubesPerRow)
                                         : PairCircuits(q, c.b, airB, c.massFlow, tMean);
}

// The dry efficiency at the Ecodesign conditions, both coils at coil A's mass flow.
double ErpEfficiency(const PairRequest &q, const PairConfig &c)
{
    cm::Conditions airA = PairAir(q, kErpOutdoor, 0.0, q.a.flow);
    cm::Conditions airB = PairAir(q, kErpExtract, 0.0, q.a.flow);
    const double mA = airA.airVolumeFlow * cm::DryAirDensity(kErpOutdoor, 0.0, q.pressure);
    airB.airVolumeFlow = mA / cm::DryAirDensity(kErpExtract, 0.0, q.pressure);
    const PairRun run = SolveLoop(q, c.a, c.b, airA, airB, c.massFlow);
    return run.ok ? run.efficiencyA : 0.0;
}

bool ReadPair(const double *in, PairRequest &q)
{
    if (wholeSlot(in[77]) != 3)
        return false;
    q.overall = in[65] > 0.0;
    if (!PairCoilFrom(in, 9, 29, q.a, q.overall) || !PairCoilFrom(in, 19, 39, q.b, q.overall))
        return false;
    const double percent = std::max(in[4], in[6]);
    if (percent > 0.0) {
        q.liquidKind = wholeSlot(in[7]) >= 2 ? 2 : 1;
        q.glycolFraction = std::clamp(cm::GlycolMassFraction(q.liquidKind, percent), 0.0, 0.6);
    }
    q.dpLimit = std::max(in[8], 0.0);
    q.loopFlow = std::max(in[17], 0.0);
    q.effMin = in[61] > 0.0 ? in[61] : 0.0;
    q.priceFactor = in[51] > 0.0 ? in[51] : 1.0;
    for (int k = 0; k < 4; ++k)
        q.summer[size_t(k)] = in[71 + k];
    return true;
}

int CheckPair(const double *in)
{
    const int id = g_pair.id + 1;
    g_pair = PairState();
    g_pair.id = id;
    if (!in)
        return kPairMalformed;
    for (int k = 0; k < CALC_PAIR_SLOTS; ++k)
        if (!std::isfinite(in[k]))
            return kPairMalformed;
    PairRequest q;
    if (!ReadPair(in, q))
        return kPairMalformed;
    g_pair.request = q;
    const auto outside = [](int rows) { return rows != 0 && (rows < kPairMinRows || rows > kPairMaxRows); };
    if (outside(q.a.givenRows) || outside(q.b.givenRows))
        return g_pair.code = kPairRowsOutside;

    const cm::Conditions airA = PairAir(q, q.a.t, q.a.rh, q.a.flow);
    const cm::Conditions airB = PairAir(q, q.b.t, q.b.rh, q.b.flow);
    const double balanced = BalancedFlow(q, airA, airB);
    const cm::LiquidProperties liquid = PairLiquid(q, 0.5 * (q.a.t + q.b.t));
    PairConfig c;
    c.a = q.a.coil;
    c.b = q.b.coil;
    c.massFlow = q.loopFlow > 0.0 ? q.loopFlow / 1000.0 / 3600.0 * liquid.density : balanced;

    int code = 0;
    const bool searchRows = q.effMin > 0.0 && (q.a.givenRows == 0 || q.a.givenRows == kPairMinRows);
    if (searchRows) {
        bool reached = false;
        for (int rows = kPairMinRows; rows <= kPairMaxRows && !reached; ++rows) {
            c.a.rows = c.b.rows = rows;
            SetCircuits(q, c, airA, airB);
            reached = ErpEfficiency(q, c) * 100.0 >= q.effMin;
        }
        if (!reached)
            code = kPairEffMinMissed;
    } else {
        c.a.rows = q.a.givenRows > 0 ? q.a.givenRows : kPairDefaultRows;
        c.b.rows = q.b.givenRows > 0 ? q.b.givenRows : kPairDefaultRows;
    }

    if (q.loopFlow <= 0.0) {
        // The flow of the best efficiency within the drop limit (golden section).
        const auto score = [&](double m) {
            PairConfig t = c;
            t.massFlow = m;
            SetCircuits(q, t, airA, airB);
            const PairRun run = SolveLoop(q, t.a, t.b, airA, airB, m);
            if (!run.ok)
                return -1.0;
            if (q.dpLimit > 0.0
                && std::max(run.a.r.liquidPressureDrop, run.b.r.liquidPressureDrop) > q.dpLimit * 1000.0 * 1.0001)
                return -1.0 + run.efficiencyA * 1e-3;
            return run.efficiencyA;
        };
        double lo = 0.6 * balanced, hi = 1.6 * balanced;
        constexpr double kGold = 0.6180339887498949;
        double x1 = hi - kGold * (hi - lo), x2 = lo + kGold * (hi - lo);
        double f1 = score(x1), f2 = score(x2);
        for (int i = 0; i < 14; ++i) {
            if (f1 >= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kGold * (hi - lo);
                f1 = score(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kGold * (hi - lo);
                f2 = score(x2);
            }
        }
        c.massFlow = f1 >= f2 ? x1 : x2;
    } else if (c.massFlow < 0.8 * balanced || c.massFlow > 1.25 * balanced) {
        code = code ? code : kPairFlowOff;
    }
    SetCircuits(q, c, airA, airB);
    PairRun run = SolveLoop(q, c.a, c.b, airA, airB, c.massFlow);
    if (!run.ok)
        return g_pair.code = kPairMalformed;
    if (!code && std::min(run.a.r.liquidVelocity, run.b.r.liquidVelocity) < kMinVelocity)
        code = kPairSlowLoop;
    if (!code && liquid.freezing > q.a.t)
        code = kPairFreeze;
    g_pair.request.a.coil = c.a;
    g_pair.request.b.coil = c.b;
    g_pair.massFlow = c.massFlow;
    g_pair.winter = run;
    g_pair.erpEfficiency = ErpEfficiency(q, c);
    return g_pair.code = code;
}

bool PairAccepted(int code)
{
    return code == 0 || code == kPairFlowOff || code == kPairEffMinMissed || code == kPairSlowLoop
           || code == kPairFreeze || code == kNearMiss97;
}

// Air pressure drop at 1.2 kg/m3 from the drop at the coil's mean air state.
double StdDensityDrop(const PairRequest &q, const PairSide &s, double tIn, double w)
{
    const double rho = cm::DryAirDensity(0.5 * (tIn + s.r.airOutTemperature), w, q.pressure) * (1.0 + w);
    return rho > 0.0 ? s.r.airPressureDrop * kStdDensity / rho : s.r.airPressureDrop;
}

// One coil's entries: `base` 0 for coil A (0-18, 39-48), 19 for coil B (19-38, 49-58).
void WritePairCoil(const PairRequest &q, const PairCoil &pc, const cm::CoilSpec &coil, const PairSide &s,
                   double efficiency, double massFlow, int base, CalcVariant *out)
{
    const int hi = base == 0 ? 39 : 49;
    const cm::LiquidProperties mean = PairLiquid(q, 0.5 * (s.liquidIn + s.liquidOut));
    const double volume = massFlow / mean.density; // m3/s
    const Header &header = HeaderFor(volume);
    const double frameThickness = pc.height > 1500.0 ? 2.0 : 1.5;
    const cm::Build b = cm::BuildFigures(coil, pc.frame, header.od, frameThickness);
    const double q0 = std::abs(s.r.capacity);
    const double depth = coil.rows * coil.geometry.rowPitch;
    Number(out, base + 0, efficiency);
    Number(out, base + 1, q0 / 1000.0);
    Number(out, base + 2, coil.rows);
    Number(out, base + 3, coil.circuits);
    Number(out, base + 4, s.r.liquidVelocity);
    Number(out, base + 5, s.r.liquidPressureDrop / 1000.0);
    Number(out, base + 6, volume * 3.6e6);
    Number(out, base + 7, s.liquidIn);
    Number(out, base + 8, s.liquidOut);
    Number(out, base + 9, s.r.airOutTemperature);
    Number(out, base + 10, s.r.airOutRelative * 100.0);
    Number(out, base + 11, s.r.airPressureDrop);
    Number(out, base + 12, b.price * q.priceFactor);
    Number(out, base + 13, s.r.condensate * 3600.0);
    Number(out, base + 14, s.r.outsideArea);
    Number(out, base + 15, q0 > 0.0 ? std::abs(s.r.sensible) / q0 : 1.0);
    char designation[64];
    std::snprintf(designation, sizeof designation, "%d-%dR-%dT-%.0f-%.1f", coil.geometry.code, coil.rows,
                  coil.tubesPerRow, pc.width, coil.finPitch);
    String(out, base + 16, designation);
    const int w = base == 0 ? 17 : 37;
    Number(out, w, pc.width + 150.0);
    Number(out, w + 1, coil.tubesPerRow * coil.geometry.tubePitch + 80.0);
    Number(out, hi + 0, 50.0);
    Number(out, hi + 1, depth);
    Number(out, hi + 2, std::max(coil.tubesPerRow * coil.geometry.tubePitch - coil.geometry.tubePitch, 0.0));
    Number(out, hi + 3, depth + 40.0);
    Number(out, hi + 4, coil.tubeWall);
    Number(out, hi + 5, coil.finThickness);
    Number(out, hi + 6, frameThickness);
    Number(out, hi + 7, b.weight);
    Number(out, hi + 8, s.r.internalVolume);
    char size[16];
    std::snprintf(size, sizeof size, "%s\"", header.size);
    String(out, hi + 9, size);
    Number(out, base == 0 ? 66 : 67, s.r.dryAirPressureDrop);
}

void WritePair(const PairState &st, const PairRun &run, CalcVariant *out, bool summer)
{
    const PairRequest &q = st.request;
    WritePairCoil(q, q.a, q.a.coil, run.a, run.efficiencyA, run.massFlow, 0, out);
    WritePairCoil(q, q.b, q.b.coil, run.b, run.efficiencyB, run.massFlow, 19, out);
    Number(out, 62, q.b.coil.tubesPerRow * q.b.coil.geometry.tubePitch);
    Number(out, 63, q.a.coil.tubesPerRow * q.a.coil.geometry.tubePitch);
    Number(out, 64, q.b.width);
    Number(out, 65, q.a.width);
    Number(out, 69, st.erpEfficiency);
    const double tA = summer ? q.summer[0] : q.a.t, tB = summer ? q.summer[2] : q.b.t;
    Number(out, 70, StdDensityDrop(q, run.a, tA, 0.0));
    Number(out, 71, StdDensityDrop(q, run.b, tB, 0.0));
}

int RatePair(double &state, CalcVariant *out)
{
    if (g_pair.code == kPairMalformed)
        return 0;
    state = g_pair.id;
    if (!PairAccepted(g_pair.code))
        return 1; // the block stays as the caller set it
    WritePair(g_pair, g_pair.winter, out, false);
    return 1;
}

int RatePairSummer(double &state, CalcVariant *out)
{
    if (g_pair.code == kPairMalformed || !PairAccepted(g_pair.code) || wholeSlot(state) != g_pair.id)
        return 0;
    const PairRequest &q = g_pair.request;
    if (q.summer[0] == q.summer[2])
        return 0;
    const cm::Conditions airA = PairAir(q, q.summer[0], q.summer[1], q.a.flow);
    const cm::Conditions airB = PairAir(q, q.summer[2], q.summer[3], q.b.flow);
    const PairRun run = SolveLoop(q, q.a.coil, q.b.coil, airA, airB, g_pair.massFlow);
    if (!run.ok)
        return 0;
    WritePair(g_pair, run, out, true);
    Number(out, 0, -run.efficiencyA);
    return 1;
}

} // namespace

ZOLVA_SUPPLIER_API int32_t RateCoil(const double in[CALC_INPUT_SLOTS], CalcVariant out[CALC_RESULT_SLOTS], void *)
{
    if (!in || !out)
        return 0;
    for (int k = 0; k < CALC_INPUT_SLOTS; ++k)
        if (!std::isfinite(in[k]))
            return Fail(out, kTemperatures);
    if (wholeSlot(in[59]) == 2)
        return RateDirectExpansion(in, out);
    if (wholeSlot(in[59]) == 3)
        return RateCondensing(in, out);
    if (wholeSlot(in[59]) != 1)
        return Fail(out, kNotThisKind);
    Request r;
    if (const int status = ReadRequest(in, r); status != kOk)
        return Fail(out, status);

    const auto rate = [&](int rows, double pitch, Candidate &c) {
        cm::CoilSpec coil = r.coil;
        coil.rows = rows;
        coil.finPitch = pitch;
        return RateWithCircuits(r, coil, c);
    };
    if (r.duty == 14) {
        Candidate c;
        const int status = rate(wholeSlot(r.dutyValue), r.pitches.front(), c);
        if (status != kOk)
            return Fail(out, status);
        Write(r, c, out);
        return 1;
    }
    Candidate largest;
    int lastStatus = kNoSelection;
    for (int rows = 1; rows <= kMaxRows; ++rows)
        for (double pitch : r.pitches) {
            // The pair's most: every tube a circuit at the highest velocity.
            cm::CoilSpec coil = r.coil;
            coil.rows = rows;
            coil.finPitch = pitch;
            coil.circuits = r.givenCircuits > 0 ? r.givenCircuits : coil.tubesPerRow;
            Candidate most;
            if (r.quantity == 0) {
                Request fastest = r;
                fastest.quantity = 3;
                fastest.liquidFlow = FlowAtVelocity(r, coil.circuits, kMaxVelocity);
                if (!RateAt(fastest, coil, most))
                    continue;
            } else if (!RateAt(r, coil, most)) {
                continue;
            }
            if (most.dutyShare < 1.0) {
                // Kept only for the near misses: the coil as it would be sold.
                Candidate real;
                if (most.dutyShare >= 0.90 && (!largest.valid || most.dutyShare > largest.dutyShare)
                    && rate(rows, pitch, real) == kOk
                    && (!largest.valid || real.dutyShare > largest.dutyShare))
                    largest = real;
                continue;
            }
            Candidate c;
            const int status = rate(rows, pitch, c);
            if (status != kOk) {
                lastStatus = status;
                continue;
            }
            if (c.dutyShare >= 1.0 - 1e-9) {
                Write(r, c, out);
                return 1;
            }
            if (!largest.valid || c.dutyShare > largest.dutyShare)
                largest = c;
        }
    if (!largest.valid)
        return Fail(out, lastStatus);
    // The largest coil of all, with what it reaches.
    const int status = largest.dutyShare >= 0.97 ? kNearMiss97 : largest.dutyShare >= 0.90 ? kNearMiss90 : kNoSelection;
    if (status == kNoSelection || r.ahri)
        return Fail(out, kNoSelection);
    Write(r, largest, out);
    return Fail(out, status);
}

ZOLVA_SUPPLIER_API int32_t CheckCoilPair(const double in[CALC_PAIR_SLOTS]) { return CheckPair(in); }

ZOLVA_SUPPLIER_API int32_t RateCoilPair(double *state, CalcVariant out[CALC_PAIR_SLOTS])
{
    if (!state || !out)
        return 0;
    return RatePair(*state, out);
}

ZOLVA_SUPPLIER_API int32_t RateCoilPairSummer(double *state, CalcVariant out[CALC_RESULT_SLOTS])
{
    if (!state || !out)
        return 0;
    return RatePairSummer(*state, out);
}

ZOLVA_SUPPLIER_API void CalcFreeString(char *text) { std::free(text); }
