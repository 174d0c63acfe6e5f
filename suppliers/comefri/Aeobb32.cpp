/*
 * Selects fans from a built-in catalogue behind a C interface and answers follow-up questions
 * about them. The calls must come in order: SETDLLPATH stores a folder, InitODBC opens, then
 * calc_fan solves the duty for each article of one series and keeps the offered ones as finished
 * records. The candidate getters read that list by index, while the graph, drawing and Ecodesign
 * calls need no list: they work from the record or code the caller hands back. One mutex-guarded
 * state holds the folder, the open flag and the candidates.
 */
#include "suppliers/comefri/Aeobb32.h"

#include "suppliers/StandInSupport.h"

#include "suppliers/FanRecords.h"
#include "suppliers/comefri/ComefriCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

// SETDLLPATH returns the result of checkFolder unchanged, so the two sets of codes must agree; a
// change on either side stops the build here.
static_assert(COMEFRI_NOT_FOUND == zolva::standin::FolderNotFound);
static_assert(COMEFRI_NULL == zolva::standin::FolderNullArgument);
static_assert(COMEFRI_TOO_LONG == zolva::standin::FolderTooLong);

namespace {

using namespace zolva::comefri;
namespace fanmodel = zolva::fanmodel;

constexpr size_t kMaxCandidates = 512;

// The record is what get_working_data copies out byte for byte. The duty's x has no field in it,
// so it is kept beside it for get_working_data_est.
struct Candidate {
    infoVentResult record;
    double x = 0.0;
};

// Hold the mutex for every access to the other members. Opening and closing change only the flag,
// so the folder and the last candidates outlive CloseODBC.
struct State {
    std::mutex mutex;
    std::string databaseFolder; // empty until SETDLLPATH succeeds
    bool open = false;
    std::vector<Candidate> candidates; // of the last calc_fan
};

// Declared early because graph() uses it before its definition.
State &state();

// Copies instead of casting because a double in a packed record may sit at an unaligned address. T
// must be trivially copyable, and the caller vouches that offset plus sizeof(T) lies inside the
// record.
template <class T>
T readAt(const unsigned char *bytes, size_t offset)
{
    T v;
    std::memcpy(&v, bytes + offset, sizeof v);
    return v;
}

// Built once, on the first call, and never changed afterwards, so pointers to its articles stay
// valid and can be read without the state mutex.
const std::vector<Article> &catalogue()
{
    static const std::vector<Article> articles = Articles();
    return articles;
}

// Exact match on a zero-terminated code; the first article wins if a code occurs twice, and null
// means no match.
const Article *findArticle(const char *code)
{
    for (const Article &a : catalogue())
        if (a.code == code)
            return &a;
    return nullptr;
}

// The tag is read as exactly three bytes and needs no ending zero, as the fourth byte of the local
// buffer supplies it. An unknown series falls back to type 147.
int seriesFanType(const char *tag)
{
    char code[4]{};
    std::memcpy(code, tag, 3);
    const Series *s = FindSeries(code);
    return s ? s->fanType : 147;
}

// Cuts text that is too long and always leaves an ending zero: "ABCDE" in a 4-byte field becomes
// "ABC". The size must be at least 1, since size - 1 would wrap around at 0.
void copyText(char *field, size_t size, const std::string &text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// Turns a solved duty into the record the caller sees. Flow is in m3/s here, not the m3/h of the
// request. Type 855 decides between static and total efficiency, and which pair of octave fields
// is filled.
void fill(Candidate &c, const Article &a, const fanmodel::Duty &d, double flow, double density)
{
    infoVentResult &r = c.record;
    // Fields not assigned below must read as zero, including the octave pair that this kind of fan
    // leaves unused.
    std::memset(&r, 0, sizeof r);
    c.x = d.x;
    const bool plug = a.series->fanType == 855;
    const fanmodel::Family family = fanmodel::FamilyOfFanType(a.series->fanType);
    copyText(r.productCode, sizeof r.productCode, a.code);
    copyText(r.itemCode, sizeof r.itemCode, a.code);
    copyText(r.motorKind, sizeof r.motorKind, a.variant);
    copyText(r.catalogueText, sizeof r.catalogueText, a.model);
    copyText(r.supplierTag, sizeof r.supplierTag, a.series->code);
    // The speeds go out as whole numbers, 1449.6 as 1450; speedLimit further down keeps the
    // highest speed unrounded.
    r.maxSpeed = int(std::lround(d.maxSpeed));
    r.speed = int(std::lround(d.speed));
    r.fanSize = a.size;
    r.inertia = float(Inertia(a));
    r.listPrice = ListPrice(a);
    // The model works in fractions and the record in percent: 0.72 becomes 72. get_erp divides by
    // 100 again.
    r.totalEfficiency = d.totalEfficiency * 100.0;
    r.fanEfficiency = d.staticEfficiency * 100.0;
    r.totalEfficiencyCopy = r.totalEfficiency;
    r.pointValueU = d.tipSpeed;
    r.maxPower = float(d.maxPower); // the fan laws' power at its highest speed
    r.power = d.shaftPower;
    r.totalPressure = d.totalPressure;
    r.staticPressure = d.staticPressure;
    r.dynamicPressure = d.dynamicPressure;
    r.pointValueC = d.outletVelocity;
    const double lw = fanmodel::SoundPower(family, flow, d.totalPressure, d.totalEfficiency);
    const std::array<double, 8> outlet = fanmodel::Bands(lw);
    // A plug fan has the same levels on both sides; for the others each inlet band is 3 dB below
    // the outlet band.
    std::array<double, 8> inlet = outlet;
    if (!plug)
        for (double &b : inlet)
            b -= 3.0;
    double *outletBands = plug ? r.outletOctaves : r.outletOctaves2;
    double *inletBands = plug ? r.inletOctaves : r.inletOctaves2;
    std::copy(outlet.begin(), outlet.end(), outletBands);
    std::copy(inlet.begin(), inlet.end(), inletBands);
    r.outletSoundPower = fanmodel::AWeighted(outlet);
    r.outletTotal = r.outletSoundPower;
    r.soundPowerInlet = fanmodel::AWeighted(inlet);
    r.inletSoundPower = r.soundPowerInlet;
    r.soundPower2 = r.outletSoundPower;
    // The motor a Comefri fan is sold with on its own: AC, IE3.
    const fanmodel::Motor m = fanmodel::BuiltInMotor(d.shaftPower, 0.0, false);
    r.motorInputPower = m.ratedPower;
    r.pointValueUCopy = m.ratedPower;
    r.motorEfficiency = m.efficiency;
    r.ieClass = m.ieClass;
    r.nominalSpeed = r.speed;
    r.speedLimit = d.maxSpeed;
    r.nominalVoltage = 400.0;
    r.nominalFrequency = 50.0;
    r.phaseCount = 3.0;
    r.inputPower = m.inputPower;
    r.supplierInputPower = m.inputPower;
    r.inputPowerCopy = m.inputPower;
    // A motor efficiency of zero counts as 1.0, the same rule get_erp applies.
    r.erpYear = fanmodel::ErpTier(a.series->fanType, plug ? d.staticEfficiency : d.totalEfficiency,
                                  m.efficiency > 0.0 ? m.efficiency : 1.0, !plug, d.shaftPower);
    r.erpEfficiency = (plug ? d.staticEfficiency : d.totalEfficiency) * 100.0;
    r.fanWidth = HousingA(a);
    r.fanHeight = HousingB(a);
    r.fanLength = a.size * (plug ? 0.75 : 1.2);
    r.fanWeight = Weight(a);
    r.fanCount = 1.0;
    // Size is in mm and is turned into metres. For size 500 at density 1.204 this is 3600 * 0.25 *
    // 1.289, about 1160 times kappa.
    r.kFactor = 3600.0 * fanmodel::Data(family).kappa * (a.size / 1000.0) * (a.size / 1000.0)
                * std::sqrt(2.0 / density);
}

enum class GraphKind { Speed, Efficiency, Power, Sound, Limits };

// One curve record: value, c0..c5, q from, q to (m3/h).
void putCurve(double *curves, int &n, double value, const std::array<double, 6> &c, double from, double to)
{
    // Value 0 is the status, so 290 doubles hold 32 records of 9. A further curve is dropped
    // without an error and n stays as it is, which keeps the returned count true.
    if (1 + (n + 1) * 9 > COMEFRI_GRAPH_VALUES)
        return;
    double *rec = curves + 1 + n * 9;
    rec[0] = value;
    for (size_t k = 0; k < 6; ++k)
        rec[1 + k] = c[k];
    rec[7] = from;
    rec[8] = to;
    ++n;
}

// Rebuilds the curves from the caller's record: the product code finds the article, and the record
// supplies speeds, power and sound level. Returns the number of curves written, or a negative code
// with the buffer untouched.
int graph(const void *result, double *curves, GraphKind kind)
{
    if (!result || !curves)
        return COMEFRI_NULL;
    {
        // The lock covers only the open test; what follows uses the caller's record and the
        // constant catalogue.
        State &s = state();
        std::lock_guard lock(s.mutex);
        if (!s.open)
            return COMEFRI_NOT_OPEN;
    }
    infoVentResult r;
    std::memcpy(&r, result, sizeof r);
    // One byte longer than what is copied, so the code ends in a zero even when all 32 bytes are
    // used.
    char code[33]{};
    std::memcpy(code, r.productCode, 32);
    const Article *a = findArticle(code);
    if (!a || r.maxSpeed <= 0)
        return COMEFRI_NO_CANDIDATE;
    std::memset(curves, 0, sizeof(double) * COMEFRI_GRAPH_VALUES);
    const bool plug = a->series->fanType == 855;
    const fanmodel::Family family = fanmodel::FamilyOfFanType(a->series->fanType);
    const fanmodel::FamilyData &f = fanmodel::Data(family);
    const double d = a->size / 1000.0;
    const double area = M_PI * d * d / 4.0;
    // The curves are drawn for this fixed density, whatever density calc_fan was given.
    const double rho = 1.204;
    const double nMax = r.maxSpeed;
    // Tip speed in m/s: size 500 at 3000 rpm gives 3.1416 * 0.5 * 3000 / 60, about 78.5.
    const double uMax = M_PI * d * nMax / 60.0;
    // The window at the highest speed: the flows of its two edge parabolas.
    const auto flowAt = [&](double x, double u) { return area * f.phiMax * x * u * 3600.0; };
    int n = 0;
    switch (kind) {
    case GraphKind::Speed:
        for (const fanmodel::Quadratic &q : fanmodel::SpeedCurves(family, d, rho, nMax, plug)) {
            // Each speed has its own tip speed, so the flow range shrinks in proportion: a curve
            // at half the highest speed covers half the flows.
            const double u = M_PI * d * q.speed / 60.0;
            putCurve(curves, n, q.speed, {q.a0, 0, q.a2, 0, 0, 0}, flowAt(fanmodel::kMinX, u),
                     flowAt(fanmodel::kMaxX, u));
        }
        break;
    case GraphKind::Efficiency:
        // Eight parabolas of constant efficiency, from kMinX to 0.55 in seven equal steps. Each
        // runs from 40 % of the highest speed up to the full speed.
        for (int i = 0; i < 8; ++i) {
            const double x = fanmodel::kMinX + (0.55 - fanmodel::kMinX) * i / 7.0;
            const double k = fanmodel::IsoParabola(family, d, rho, x);
            putCurve(curves, n, fanmodel::TotalEfficiencyAt(family, x) * 100.0, {0, 0, k, 0, 0, 0},
                     flowAt(x, 0.4 * uMax), flowAt(x, uMax));
        }
        break;
    case GraphKind::Power:
    case GraphKind::Sound: {
        // Power levels up to the fan's power at its highest speed on the system curve.
        const double ratio = r.speed > 0 ? double(r.maxSpeed) / r.speed : 0.0;
        // Power grows with the cube of speed: 2 at 1000 rpm with a maximum of 1500 gives 2 * 3.375
        // = 6.75, so the six levels lie 1.125 apart. A speed of 0 makes top 0.
        const double top = kind == GraphKind::Power ? r.power * ratio * ratio * ratio : 0.0;
        for (int i = 1; i <= 6; ++i) {
            double level;
            std::vector<fanmodel::Sample> samples;
            if (kind == GraphKind::Power) {
                level = top * i / 6.0;
                samples = fanmodel::IsoPowerSamples(family, d, rho, level);
            } else {
                // Levels 3 dB apart around the fan's own: 85.6 is cut to 85 and gives 76, 79, 82,
                // 85, 88 and 91.
                level = std::floor(r.outletSoundPower) - 12.0 + 3.0 * i;
                samples = fanmodel::IsoSoundSamples(family, d, rho, level);
            }
            std::vector<double> c;
            // A level that has no samples or cannot be fitted is left out, so fewer than six
            // curves may come back; the records still follow one another without gaps.
            if (samples.empty() || !fanmodel::FitPolynomial(samples, 5, false, c))
                continue;
            // A fifth-degree fit has six coefficients, which is all cc can take; a shorter one
            // would leave the higher terms zero. The first and last samples give the curve's flow
            // range, so their order matters.
            std::array<double, 6> cc{};
            std::copy(c.begin(), c.end(), cc.begin());
            putCurve(curves, n, level, cc, samples.front().q, samples.back().q);
        }
        break;
    }
    case GraphKind::Limits:
        // Both edge parabolas start at zero flow and end where the highest speed meets them.
        for (double x : {fanmodel::kMinX, fanmodel::kMaxX})
            putCurve(curves, n, x, {0, 0, fanmodel::IsoParabola(family, d, rho, x), 0, 0, 0}, 0.0,
                     flowAt(x, uMax));
        break;
    }
    curves[0] = 0.0; // status: the curves are there
    return n;
}

State &state()
{
    static State s;
    return s;
}

// What every selection and data call answers: not open, or no catalogue.
int notAvailable()
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    return s.open ? COMEFRI_NOT_AVAILABLE : COMEFRI_NOT_OPEN;
}

} // namespace

ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void)
{
    return ZOLVA_LIBRARY_VERSION;
}

// May be called before opening, and a refused path leaves the earlier folder in place.
ZOLVA_SUPPLIER_API int SETDLLPATH(const char *folder)
{
    const int check = zolva::standin::checkFolder(folder, COMEFRI_PATH_BUFFER);
    if (check != zolva::standin::FolderOk)
        return check;
    try {
        State &s = state();
        std::lock_guard lock(s.mutex);
        s.databaseFolder = folder;
        return COMEFRI_OK;
    } catch (...) {
        // No exception may cross the C boundary, so a failed lock or allocation is reported as a
        // folder that was not found.
        return COMEFRI_NOT_FOUND;
    }
}

// Requires a stored folder and then only sets the flag, so a repeated call does no harm to the
// candidates.
ZOLVA_SUPPLIER_API int InitODBC(void)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    if (s.databaseFolder.empty())
        return COMEFRI_NOT_OPEN;
    s.open = true;
    return COMEFRI_OK;
}

ZOLVA_SUPPLIER_API int CloseODBC(void)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    s.open = false;
    return COMEFRI_OK;
}

// Returns the number of candidates, with 0 for an unknown series or when no article is offered. A
// null request or a closed library leaves the previous list alone.
ZOLVA_SUPPLIER_API int calc_fan(const void *request)
{
    if (!request)
        return COMEFRI_NULL;
    State &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.open)
        return COMEFRI_NOT_OPEN;
    // Cleared before the duty is checked, so after COMEFRI_BAD_DUTY no index of an older selection
    // can still be fetched.
    s.candidates.clear();
    const auto *bytes = static_cast<const unsigned char *>(request);
    const double flow = readAt<double>(bytes, 0);
    const double pressure = readAt<double>(bytes, 8);
    double density = readAt<double>(bytes, 16);
    const bool plug = readAt<std::int32_t>(bytes, 36) == 1;
    // Written as a negated test so that NaN is refused along with zero, negative and infinite
    // values.
    if (!(std::isfinite(flow) && flow > 0.0) || !(std::isfinite(pressure) && pressure > 0.0))
        return COMEFRI_BAD_DUTY;
    // An unusable density is replaced, not refused: 0, NaN and the bounds 0.5 and 2.0 themselves
    // all become 1.204.
    if (!(std::isfinite(density) && density > 0.5 && density < 2.0))
        density = 1.204;
    char series[4]{};
    // Bytes 79 to 81 of the request; the fourth byte of the buffer stays zero and ends the text.
    std::memcpy(series, bytes + 79, 3);
    const Series *wanted = FindSeries(series);
    if (!wanted)
        return 0;
    fanmodel::Request r;
    r.flow = flow / 3600.0;
    r.pressure = pressure;
    r.density = density;
    // A plug fan is asked for its static pressure.
    r.staticPressure = plug && wanted->fanType == 855;
    for (const Article &a : catalogue()) {
        // Compares addresses, not codes, so the articles must point at the same Series objects
        // that FindSeries returns.
        if (a.series != wanted)
            continue;
        const fanmodel::Family family = fanmodel::FamilyOfFanType(a.series->fanType);
        const fanmodel::Duty d = fanmodel::Solve(family, a.tipClass, a.size / 1000.0, r);
        if (!d.offered)
            continue;
        Candidate c;
        fill(c, a, d, r.flow, density);
        s.candidates.push_back(c);
        if (s.candidates.size() >= kMaxCandidates)
            break;
    }
    return int(s.candidates.size());
}

// Valid indexes run from 0 to one less than the last calc_fan result. The buffer must hold a whole
// infoVentResult.
ZOLVA_SUPPLIER_API int get_working_data(void *candidate, int index)
{
    if (!candidate)
        return COMEFRI_NULL;
    State &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.open)
        return COMEFRI_NOT_OPEN;
    if (index < 0 || size_t(index) >= s.candidates.size())
        return COMEFRI_NO_CANDIDATE;
    std::memcpy(candidate, &s.candidates[size_t(index)].record, sizeof(infoVentResult));
    return COMEFRI_OK;
}

ZOLVA_SUPPLIER_API int get_working_data_est(void *estimate, int index)
{
    if (!estimate)
        return COMEFRI_NULL;
    State &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.open)
        return COMEFRI_NOT_OPEN;
    if (index < 0 || size_t(index) >= s.candidates.size())
        return COMEFRI_NO_CANDIDATE;
    // Only the 16-bit flag at the start carries data. An x of exactly 0.35 or 0.80 still counts as
    // measured and gives 0; 0.34 gives 1.
    std::memset(estimate, 0, COMEFRI_ESTIMATE_SIZE);
    const double x = s.candidates[size_t(index)].x;
    // Outside the catalogue's measured range the figures are estimates.
    const std::int16_t flag = x < 0.35 || x > 0.80 ? 1 : 0;
    std::memcpy(estimate, &flag, sizeof flag);
    return COMEFRI_OK;
}

// Takes the article code from the first 31 bytes of the request and returns the number of
// dimensions written. The result buffer is zeroed over its full size, but only once the article is
// found.
ZOLVA_SUPPLIER_API int get_drawing(const void *request, void *result)
{
    if (!request || !result)
        return COMEFRI_NULL;
    State &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.open)
        return COMEFRI_NOT_OPEN;
    char code[32]{};
    std::memcpy(code, request, 31);
    const Article *a = findArticle(code);
    if (!a)
        return COMEFRI_NO_CANDIDATE;
    auto *out = static_cast<unsigned char *>(result);
    std::memset(out, 0, COMEFRI_DRAWING_RESULT_SIZE);
    const struct {
        const char *name;
        double value;
    } entries[] = {{"A", HousingA(*a)}, {"B", HousingB(*a)}, {"Dd", 1.1 * a->size}};
    const std::int32_t count = 3;
    std::memcpy(out, &count, sizeof count);
    for (int i = 0; i < count; ++i) {
        // Entries follow the 4-byte count: entry 1 starts at byte 108, with its name at 170 and
        // its value at 184.
        unsigned char *e = out + 4 + i * COMEFRI_DRAWING_ENTRY_SIZE;
        // The name is copied without its zero and relies on the cleared buffer for it; it must
        // stay below 14 bytes to end before the value.
        std::memcpy(e + COMEFRI_DRAWING_NAME_AT, entries[i].name, std::strlen(entries[i].name));
        std::memcpy(e + COMEFRI_DRAWING_VALUE_AT, &entries[i].value, sizeof(double));
    }
    return count;
}

// Answers only whether the library is open; the result buffer is not written.
ZOLVA_SUPPLIER_API int get_configuration(const void *request, void *result)
{
    if (!request || !result)
        return COMEFRI_NULL;
    State &s = state();
    std::lock_guard lock(s.mutex);
    return s.open ? COMEFRI_OK : COMEFRI_NOT_OPEN;
}

// Computes from the passed record alone, so calc_fan need not have run before. The unnamed
// arguments are ignored and their areas not written; value may be null.
ZOLVA_SUPPLIER_API int get_erp(const void *result, void *erpRecord, double motorEfficiency, double factor,
                               double inverterEfficiency, double, int fanKind, int, int, int, double,
                               double *value, void *, void *area2, void *, void *)
{
    if (!result || !erpRecord || !area2)
        return COMEFRI_NULL;
    {
        State &s = state();
        std::lock_guard lock(s.mutex);
        if (!s.open)
            return COMEFRI_NOT_OPEN;
    }
    infoVentResult r;
    std::memcpy(&r, result, sizeof r);
    const bool plug = fanKind == 2;
    const int fanType = plug ? 855 : seriesFanType(r.supplierTag);
    const double fanEta = (plug ? r.fanEfficiency : r.totalEfficiency) / 100.0;
    const double motor = motorEfficiency > 0.0 ? motorEfficiency / 100.0 : 1.0;
    const double c = factor > 0.0 ? factor : 1.0;
    // Fan, motor and factor multiply as fractions: 70 % * 90 % * 0.9 gives 0.567, or 56.7 %. A
    // motor efficiency or factor of zero or less counts as 1.
    const double eta = fanEta * motor * c;
    const double target = fanmodel::EfficiencyTarget(fanType, r.power);
    const double withInverter = eta * (inverterEfficiency > 0.0 ? inverterEfficiency / 100.0 : 1.0);
    // The first flag judges the efficiency without the inverter, the second with it. At 56.7 % and
    // a 95 % inverter the second compares 53.9 % with the target.
    const std::int32_t flags[2] = {eta * 100.0 >= target ? 1 : 0, withInverter * 100.0 >= target ? 1 : 0};
    std::memset(area2, 0, COMEFRI_ERP_AREA_SIZE);
    std::memcpy(static_cast<unsigned char *>(area2) + 68, flags, sizeof flags);
    // The tier ignores the inverter. With a target of 58, an efficiency of 56.7 misses 2015 but
    // reaches 54, so the year is 2013; below that it is 0.
    r.erpYear = flags[0] ? 2015 : (eta * 100.0 >= target - 4.0 ? 2013 : 0);
    r.erpEfficiency = eta * 100.0;
    // The output is the chosen record with just the two Ecodesign fields replaced. Working on a
    // local copy lets both pointers name the same buffer.
    std::memcpy(erpRecord, &r, sizeof r);
    if (value)
        *value = eta * 100.0;
    return COMEFRI_OK;
}

// The integer outputs of the graph calls are not written; the curve count is the return value.
ZOLVA_SUPPLIER_API int GET_GRAPH_RPM(const void *result, int *, int *, double *curves)
{
    return graph(result, curves, GraphKind::Speed);
}
ZOLVA_SUPPLIER_API int GET_GRAPH_ETA(const void *result, int *, int *, double *curves)
{
    return graph(result, curves, GraphKind::Efficiency);
}
ZOLVA_SUPPLIER_API int GET_GRAPH_POWER(const void *result, int *, int *, double *curves)
{
    return graph(result, curves, GraphKind::Power);
}
ZOLVA_SUPPLIER_API int GET_GRAPH_AREA(const void *result, int *, int *, double *curves)
{
    return graph(result, curves, GraphKind::Limits);
}
ZOLVA_SUPPLIER_API int GET_GRAPH_SOUND(const void *result, int, int *, int *, int *, int *, double *curves)
{
    return graph(result, curves, GraphKind::Sound);
}

// These calls ignore their arguments, so even null pointers give the same answer, and a closed
// library is reported first.
ZOLVA_SUPPLIER_API int calc_motors(const void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_motor_data(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_inverter_data(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int call_catalogue(const void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_catalogue(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int calc_trans(const void *, void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_trans_data(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int calc_fan_wi(const void *, void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int calc_eff_performance(const void *, void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int calc_fan_w(const void *, void *) { return notAvailable(); }

ZOLVA_SUPPLIER_API int get_fan_cometer_data(const void *, void *, void *, void *, void *, void *, void *, void *,
                                            void *)
{
    return notAvailable();
}
