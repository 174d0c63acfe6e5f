#include "suppliers/sirelib/RotaryEngine.h"
#include "suppliers/StandInSupport.h"

#include "platform/Gas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace sirelib {

namespace {

using zolva::standin::wholeSlot;

constexpr double kStandardBar = 1.01325;
constexpr double kKlingenburgResultBar = 1.013;
constexpr double kDefaultPressureDifference = 250; // Pa, for the leakage figures

enum class Supplier { Tervalo, Hoval, Klingenburg };

struct Air {
    double flow = 0, t = 0, rh = 0;
};

struct Request {
    Supplier supplier = Supplier::Tervalo;
    double bar = kStandardBar;
    Air supply, exhaust;             // winter
    bool summer = false;
    Air summerSupply, summerExhaust;
    double required = 0, maxDrop = 0;
    int criterion = 1;
    int material = 1, driveKind = 1;
    int waveFilter = 0;              // 0: every wave code
    double givenDiameter = 0;        // Klingenburg rating of one wheel
    double maxWidth = 0, maxHeight = 0;
    double pressureDifference = kDefaultPressureDifference;
};

// Wave heights of TurbeloLib's wave codes 1..5, mm: a fin pitch takes the
// nearest one.
constexpr std::array<double, 5> kWaveHeights = {1.4, 1.55, 1.7, 2.0, 2.7};

int WaveCodeOfPitch(double pitch)
{
    if (!(pitch > 0))
        return 0;
    int best = 1;
    for (int code = 2; code <= 5; ++code)
        if (std::fabs(kWaveHeights[code - 1] - pitch) < std::fabs(kWaveHeights[best - 1] - pitch))
            best = code;
    return best;
}

// Foil material (TurbeloLib 1..5) of each supplier's wheel kind code.
int MaterialOf(Supplier s, double kind)
{
    const int k = wholeSlot(kind);
    switch (s) {
    case Supplier::Tervalo:
        return k == -1 ? 2 : (k == 3 || k == 4 || k == 5) ? k : 1;
    case Supplier::Klingenburg:
        return k == 2 ? 3 : k == 3 ? 5 : k == 6 ? 2 : 1;
    case Supplier::Hoval:
        return k == 2 ? 3 : k == 3 ? 2 : 1;
    }
    return 1;
}

double RelativeHumidity(double t, double x, double bar) { return CGas().GetRelativeHumidity(t, x, bar); }
double HumidityRatio(double t, double rh, double bar) { return CGas().GetHumidityRatio(t, rh, bar); }

Request Parse(const SRecuInput &in, Supplier s)
{
    const double *f = in.field;
    Request r;
    r.supplier = s;
    r.bar = f[2];
    r.exhaust = {f[1], f[3], f[4]};
    r.supply = {f[5], f[7], f[8]};
    r.maxDrop = f[16];
    r.required = f[17];
    r.material = MaterialOf(s, f[19]);
    r.waveFilter = WaveCodeOfPitch(f[11]);
    const int drive = wholeSlot(f[25]);
    r.driveKind = (s != Supplier::Hoval && drive >= 1 && drive <= 8 && drive != 5) ? drive : 1;
    switch (s) {
    case Supplier::Tervalo: {
        const int c = wholeSlot(f[76]);
        r.criterion = (c == 2 || c == 3) ? c : 1;
        r.maxWidth = f[30];
        r.maxHeight = f[31];
        if (f[63] > 0)
            r.pressureDifference = f[63];
        if (f[40] > 0 || f[43] > 0) {
            r.summer = true;
            r.summerSupply = {f[40], f[41], f[42]};
            r.summerExhaust = {f[43], f[44], f[45]};
        }
        break;
    }
    case Supplier::Hoval:
        if (wholeSlot(f[76]) == 2018) {
            r.criterion = 3;
        } else if (f[88] != -1 && f[87] == -1) {
            r.criterion = 2;
            r.required = f[88];
        } else if (f[87] != -1) {
            r.required = f[87];
        }
        if (f[63] > 0)
            r.pressureDifference = f[63];
        if (f[80] != 0 || f[81] != 0 || f[82] != 0 || f[83] != 0) {
            r.summer = true;
            r.summerSupply = {r.supply.flow, f[80], f[81]};
            r.summerExhaust = {r.exhaust.flow, f[82], f[83]};
        }
        break;
    case Supplier::Klingenburg:
        // Its humidities are humidity ratios, g/kg at the standard atmosphere.
        r.exhaust.rh = RelativeHumidity(r.exhaust.t, f[4], kStandardBar);
        r.supply.rh = RelativeHumidity(r.supply.t, f[8], kStandardBar);
        r.givenDiameter = f[9];
        if (f[80] != 0 || f[81] != 0 || f[82] != 0 || f[83] != 0) {
            r.summer = true;
            r.summerSupply = {r.supply.flow, f[80], RelativeHumidity(f[80], f[81], kStandardBar)};
            r.summerExhaust = {r.exhaust.flow, f[82], RelativeHumidity(f[82], f[83], kStandardBar)};
        }
        break;
    }
    return r;
}

int HovalCode(int status)
{
    switch (status) {
    case TURBELO_FACE_VELOCITY_HIGH: return kHovalVelocityHigh;
    case TURBELO_FACE_VELOCITY_LOW: return kHovalVelocityLow;
    case TURBELO_DIMENSIONS_NOT_MET:
    case TURBELO_DROP_TOO_HIGH:
    case TURBELO_EFFICIENCY_TOO_LOW:
    case TURBELO_DROP_AND_EFFICIENCY: return kHovalNoWheel;
    case TURBELO_SUPPLIER_MISSING: return kHovalNoLibrary;
    default: break;
    }
    if (status >= TURBELO_BAD_WAVE_CODE && status <= TURBELO_BAD_DIAMETER)
        return kHovalBadInput;
    if ((status >= TURBELO_CASING_OPTION_NOT_AVAILABLE && status <= TURBELO_WAVE_NOT_AVAILABLE)
        || (status >= TURBELO_CASING_TOO_LARGE && status <= TURBELO_CASING_TOO_WIDE))
        return kHovalNotAvailable;
    return kHovalFailure;
}

int KlingenburgCode(int status)
{
    switch (HovalCode(status)) {
    case kHovalVelocityHigh: return kKlingenburgVelocityHigh;
    case kHovalVelocityLow: return kKlingenburgVelocityLow;
    case kHovalNoWheel: return kKlingenburgNoWheel;
    case kHovalBadInput: return kKlingenburgBadInput;
    case kHovalNotAvailable: return kKlingenburgNotAvailable;
    default: return kKlingenburgGeneral;
    }
}

int FailureCode(Supplier s, int status)
{
    switch (s) {
    case Supplier::Tervalo: return status > 0 ? -status : -TURBELO_INTERNAL_FAILURE;
    case Supplier::Hoval: return HovalCode(status);
    case Supplier::Klingenburg: return KlingenburgCode(status);
    }
    return kUnknownKind;
}

int NoLibraryCode(Supplier s)
{
    switch (s) {
    case Supplier::Tervalo: return kTervaloNoLibrary;
    case Supplier::Hoval: return kHovalNoLibrary;
    case Supplier::Klingenburg: return kKlingenburgGeneral;
    }
    return kUnknownKind;
}

// One design point of a wheel as TurbeloLib rated it: the record's block
// (0 winter, TURBELO_CR_SUMMER_FIRST summer, which repeats 0..13), shown as
// the library gives it, with the ratios derived from its own outlets.
struct Point {
    double bar;
    Air in1, in2;   // supply inlet, exhaust inlet
    const double *v; // the record's block
    int wheels;

    double tOut1() const { return v[4]; }
    double rhOut1() const { return v[5]; }
    double tOut2() const { return v[6]; }
    double rhOut2() const { return v[7]; }
    double x(double t, double rh) const { return HumidityRatio(t, rh, bar); }
    double xIn1() const { return x(in1.t, in1.rh); }
    double xIn2() const { return x(in2.t, in2.rh); }
    double xOut1() const { return x(tOut1(), rhOut1()); }
    double xOut2() const { return x(tOut2(), rhOut2()); }
    // W gained by the supply air, all wheels: its enthalpy rise, latent part included.
    double power() const { return v[0] * 1000; }
    // W of the temperature rise alone.
    double sensiblePower() const { return v[1] * 1000; }
    // kg/h of water (frost) that leaves the air, all wheels.
    double condensate() const { return v[13] * wheels; }
    double supplyRatio() const { return v[2]; }
    double humidityEfficiency() const { return v[3]; }
    double exhaustRatio() const { return Ratio(in2.t - tOut2(), in2.t - in1.t); }
    double exhaustHumidityRatio() const { return Ratio(xIn2() - xOut2(), xIn2() - xIn1()); }
    // Inlets a hair apart (a denormal difference) have no meaningful ratio: a
    // quotient that overflows reads as none.
    static double Ratio(double part, double whole)
    {
        const double r = std::fabs(whole) > 1e-9 ? part / whole * 100 : 0;
        return std::isfinite(r) ? r : 0;
    }
};

Point WinterPoint(const Request &r, const CandidateRecord &c, int wheels)
{
    return Point{r.bar, r.supply, r.exhaust, c.value, wheels};
}

// The summer values of a record follow TURBELO_CR_SUMMER_FIRST as 0, 1, 2..13, 21, 23, 24, 14.
constexpr int kSummer = TURBELO_CR_SUMMER_FIRST;
constexpr int kSummerDrop1 = kSummer + 10, kSummerDrop2 = kSummer + 11, kSummerStdDrop1 = kSummer + 15,
              kSummerStdDrop2 = kSummer + 16;

Point SummerPoint(const Request &r, const CandidateRecord &c, int wheels)
{
    return Point{r.bar, r.summerSupply, r.summerExhaust, c.value + kSummer, wheels};
}

void Put(SRecuRawResult &rec, int offset, double value) { rec.value[offset / 8] = value; }

// What every supplier's record holds at the same offsets.
void PutCommon(SRecuRawResult &rec, const CandidateRecord &c, const Point &w, int wheels)
{
    const double *v = c.value;
    Put(rec, 0, 0);
    Put(rec, 16, v[TURBELO_CR_SUPPLY_DROP]);
    Put(rec, 24, w.tOut1());
    Put(rec, 72, v[TURBELO_CR_EXHAUST_DROP]);
    Put(rec, 80, w.tOut2());
    Put(rec, 120, w.power());
    Put(rec, 136, w.condensate());
    Put(rec, 152, v[TURBELO_CR_MASS] * wheels);
    Put(rec, 160, v[TURBELO_CR_CASING_DEPTH]);
    Put(rec, 168, v[TURBELO_CR_PRICE] * wheels);
    Put(rec, 192, v[TURBELO_CR_CASING_WIDTH]);
    Put(rec, 200, v[TURBELO_CR_DIAMETER]);
    Put(rec, 464, v[TURBELO_CR_STANDARD_EFFICIENCY]);
    Put(rec, 472, v[TURBELO_CR_STANDARD_EFFICIENCY]);
    Put(rec, 496, v[TURBELO_CR_SUPPLY_DROP_STANDARD]);
    Put(rec, 504, v[TURBELO_CR_EXHAUST_DROP_STANDARD]);
    Put(rec, 544, v[TURBELO_CR_OACF]);
    Put(rec, 656, v[TURBELO_CR_ENERGY_CLASS]);
    Put(rec, 680, v[TURBELO_CR_WINTER_HUMIDITY_EFFICIENCY]);
    Put(rec, 688, v[TURBELO_CR_SUMMER_DRY_EFFICIENCY]);
    Put(rec, 728, v[TURBELO_CR_SUMMER_HUMIDITY_EFFICIENCY]);
    Put(rec, 832, v[TURBELO_CR_EATR]);
}

void PutSummer(SRecuRawResult &rec, const CandidateRecord &c, const Point &s, bool relativeHumidity)
{
    const double *v = c.value;
    Put(rec, 336, v[kSummerDrop1]);
    Put(rec, 344, v[kSummerDrop2]);
    Put(rec, 352, s.tOut1());
    Put(rec, 360, relativeHumidity ? s.rhOut1() : s.xOut1());
    Put(rec, 368, s.tOut2());
    Put(rec, 376, relativeHumidity ? s.rhOut2() : s.xOut2());
    // Recovered powers are magnitudes for every supplier, as the winter ones:
    // in summer the wheel cools the outdoor air.
    Put(rec, 384, std::fabs(s.power()) / 1000);
    Put(rec, 392, std::fabs(s.sensiblePower()) / 1000);
    Put(rec, 560, v[kSummerStdDrop1]);
    Put(rec, 568, v[kSummerStdDrop2]);
    Put(rec, 704, s.humidityEfficiency());
}

void FillTervalo(SRecuRawResult &rec, const Request &r, const CandidateRecord &c, int wheels)
{
    const Point w = WinterPoint(r, c, wheels);
    PutCommon(rec, c, w, wheels);
    Put(rec, 32, w.xOut1());
    Put(rec, 40, w.supplyRatio());
    Put(rec, 88, w.xOut2());
    Put(rec, 128, w.sensiblePower());
    Put(rec, 176, w.humidityEfficiency());
    Put(rec, 480, c.value[TURBELO_CR_FROST_RISK] > 0 ? 1 : 0);
    Put(rec, 536, c.value[TURBELO_CR_CASING_WIDTH]);
    Put(rec, 648, c.value[TURBELO_CR_MOTOR_POWER] / 1000);
    Put(rec, 800, w.exhaustRatio());
    Put(rec, 808, w.exhaustHumidityRatio());
    Put(rec, 896, wheels);
    if (r.summer) {
        const Point s = SummerPoint(r, c, wheels);
        PutSummer(rec, c, s, false);
        Put(rec, 320, s.supplyRatio());
        Put(rec, 816, s.exhaustRatio());
        Put(rec, 824, s.exhaustHumidityRatio());
        Put(rec, 1000, s.condensate());
    }
}

void FillHoval(SRecuRawResult &rec, const Request &r, const CandidateRecord &c, int wheels)
{
    const Point w = WinterPoint(r, c, wheels);
    PutCommon(rec, c, w, wheels);
    Put(rec, 32, w.rhOut1());
    Put(rec, 40, w.supplyRatio());
    Put(rec, 88, w.rhOut2());
    Put(rec, 128, w.sensiblePower());
    Put(rec, 176, w.humidityEfficiency());
    Put(rec, 216, wheels);
    Put(rec, 264, w.exhaustRatio());
    Put(rec, 304, w.exhaustHumidityRatio());
    Put(rec, 328, c.value[TURBELO_CR_FROST_RISK] > 0 ? 1 : 0);
    Put(rec, 648, c.value[TURBELO_CR_MOTOR_POWER] / 1000);
    if (r.summer) {
        const Point s = SummerPoint(r, c, wheels);
        PutSummer(rec, c, s, true);
        Put(rec, 280, s.exhaustHumidityRatio());
        Put(rec, 552, s.condensate());
        Put(rec, 696, s.exhaustRatio());
        Put(rec, 712, s.supplyRatio());
    }
}

void FillKlingenburg(SRecuRawResult &rec, const Request &r, const CandidateRecord &c, int wheels)
{
    Point w = WinterPoint(r, c, wheels);
    PutCommon(rec, c, w, wheels);
    // Its results' humidity ratios are read at 1.013 bar (its requests' at
    // the standard atmosphere).
    w.bar = kKlingenburgResultBar;
    Put(rec, 32, w.xOut1());
    Put(rec, 40, w.supplyRatio());
    Put(rec, 88, w.xOut2());
    Put(rec, 128, w.sensiblePower() / 1000);
    Put(rec, 176, w.humidityEfficiency());
    // Its special case 103009: frost on the exhaust side.
    Put(rec, 328, c.value[TURBELO_CR_FROST_RISK] > 0 ? kKlingenburgFrost : 0);
}

std::u16string Wide(const char *text)
{
    std::u16string out;
    for (const char *p = text; *p; ++p)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    return out;
}

std::string WheelDesignation(const TurbeloEntryPoints &t, const Request &r, const CandidateRecord &c, int wheels)
{
    const double *v = c.value;
    char buffer[TURBELO_DESIGNATION_BUFFER_SIZE] = {};
    char *text = buffer;
    short number = 0;
    if (t.Sigla
        && t.Sigla(0, 1, r.material, v[TURBELO_CR_DIAMETER], 0, 0, static_cast<int>(v[TURBELO_CR_WAVE_CODE]), 0,
                   r.driveKind, v[TURBELO_CR_CASING_WIDTH], v[TURBELO_CR_CASING_HEIGHT], 0, 0, 0, 0, 0, 0,
                   wheels == 2 ? 2 : 0, 0, &number, &text)
               == 0
        && buffer[0])
        return buffer;
    std::snprintf(buffer, sizeof buffer, "RT %04.0f", v[TURBELO_CR_DIAMETER]);
    return buffer;
}

std::string MotorText(const CandidateRecord &c, int wheels)
{
    const double *v = c.value;
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%s%.0f W %.0f V %.0f~", wheels > 1 ? "2 x " : "",
                  v[TURBELO_CR_MOTOR_POWER], v[TURBELO_CR_MOTOR_VOLTAGE], v[TURBELO_CR_MOTOR_PHASES]);
    return buffer;
}


bool Accepted(const Request &r, const CandidateRecord &c)
{
    const double *v = c.value;
    if (r.waveFilter != 0 && static_cast<int>(v[TURBELO_CR_WAVE_CODE]) != r.waveFilter && r.givenDiameter <= 0)
        return false;
    if (r.maxWidth > 0 && v[TURBELO_CR_CASING_WIDTH] > r.maxWidth)
        return false;
    if (r.maxHeight > 0 && v[TURBELO_CR_CASING_HEIGHT] > r.maxHeight)
        return false;
    return true;
}

} // namespace

std::u16string FrostWarning()
{
    return zolva::standin::italianMessages() ? u"Rischio di brina sul lato espulsione: preriscaldare l'aria esterna"
                                              : u"Frost risk on the exhaust side: preheat the outdoor air";
}

int Select(const SRecuInput &request, const TurbeloEntryPoints &turbelo, std::vector<Selected> &out)
{
    out.clear();
    Supplier s;
    switch (wholeSlot(request.field[0])) {
    case SIRELIB_KIND_TERVALO: s = Supplier::Tervalo; break;
    case SIRELIB_KIND_HOVAL: s = Supplier::Hoval; break;
    case SIRELIB_KIND_KLINGENBURG: s = Supplier::Klingenburg; break;
    default: return kUnknownKind;
    }
    if (!turbelo.SeleRota)
        return NoLibraryCode(s);
    const Request r = Parse(request, s);
    const Air &s1 = r.summer ? r.summerSupply : r.supply;
    const Air &s2 = r.summer ? r.summerExhaust : r.exhaust;
    const int wave = r.waveFilter != 0 ? r.waveFilter : 3;

    auto candidates = std::make_unique<CandidateRecord[]>(TURBELO_MAX_RECORDS);
    auto codes = std::make_unique<SupplierCodeRecord[]>(TURBELO_MAX_RECORDS);
    const int found = turbelo.SeleRota(
        r.pressureDifference, 0, "", 101, 0, 0, 0, 0, 0, 0, r.summer ? 1 : 0, r.criterion, r.driveKind, 1, 0, wave,
        r.material, 0, 0, 101, r.givenDiameter > 0 ? r.givenDiameter : 0, 0, r.supply.flow, r.supply.t, r.supply.rh,
        r.exhaust.flow, r.exhaust.t, r.exhaust.rh, r.bar * 1000, r.required, r.maxDrop, s1.flow, s1.t, s1.rh,
        s2.flow, s2.t, s2.rh, 0, 0, 0, 0, 0, 0, 1, candidates.get(), codes.get());
    if (found < 0 || found > TURBELO_MAX_RECORDS)
        return FailureCode(s, found);

    for (int i = 0; i < found; ++i) {
        const CandidateRecord &c = candidates[i];
        if (!Accepted(r, c))
            continue;
        const int wheels = std::max(1, static_cast<int>(c.value[TURBELO_CR_WHEELS]));
        // Klingenburg's results are single wheels: they carry no wheel count.
        if (s == Supplier::Klingenburg && wheels > 1)
            continue;
        Selected sel;
        std::string model = WheelDesignation(turbelo, r, c, wheels);
        switch (s) {
        case Supplier::Tervalo: FillTervalo(sel.record, r, c, wheels); break;
        case Supplier::Hoval:
            FillHoval(sel.record, r, c, wheels);
            model = "HOVAL " + model + ", " + std::to_string(wheels) + " x "
                + std::to_string(static_cast<int>(c.value[TURBELO_CR_DIAMETER])) + " mm";
            if (sel.record.value[328 / 8] > 0)
                sel.warning = FrostWarning();
            break;
        case Supplier::Klingenburg:
            FillKlingenburg(sel.record, r, c, wheels);
            model = "KLINGENBURG " + model;
            break;
        }
        sel.model = Wide(model.c_str());
        sel.motor = Wide(MotorText(c, wheels).c_str());
        out.push_back(std::move(sel));
    }
    return static_cast<int>(out.size());
}

} // namespace sirelib
