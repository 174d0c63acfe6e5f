/*
 * Answers selection calls for plug fans: Fields splits the ";"-separated request, the catalogue
 * supplies the product, the fan model solves the duty, and Reply writes the result into the
 * caller's buffer. SET_XML_PATH has to succeed first, because the calls that touch the catalogue
 * ask ready() whether the shared State holds a folder. The two searches walk the whole catalogue
 * and return how many products they listed. The other calls take one product number and return a
 * result code. GET_FAN_CURVE also leaves an SVG file on disk.
 */
#include "suppliers/ebmpapst/EbmPapstFan.h"

#include "suppliers/StandInSupport.h"

#include "suppliers/IecMotors.h"
#include "suppliers/ebmpapst/EbmCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

// SET_XML_PATH returns the folder check's result unchanged, so these codes must keep the same
// values on both sides. Renumbering one side stops the build here instead of giving callers a
// wrong code.
static_assert(EBM_NOT_FOUND == zolva::standin::FolderNotFound);
static_assert(EBM_NULL == zolva::standin::FolderNullArgument);
static_assert(EBM_TOO_LONG == zolva::standin::FolderTooLong);

namespace {

// Shared by the whole process, not held per caller: a folder set once opens the other calls for
// every thread. The mutex guards dataFolder, so take it for reads as well as writes.
struct State {
    std::mutex mutex;
    std::string dataFolder; // empty until SET_XML_PATH succeeds
};

State &state()
{
    // Built on first use, which the language makes thread-safe, so it does not depend on the order
    // in which static objects are initialised.
    static State s;
    return s;
}

using namespace zolva::ebm;
namespace fanmodel = zolva::fanmodel;

// ";"-separated fields of a request; a missing field reads as empty.
struct Fields {
    // Holds at least one entry once built, since an empty text still gives one empty field.
    // Positions count from 0, while the reply comments count fields from 1.
    std::vector<std::string> items;
    explicit Fields(const char *text)
    {
        std::string cur;
        for (const char *c = text; *c; ++c) {
            if (*c == ';') {
                items.push_back(cur);
                cur.clear();
            } else {
                cur += *c;
            }
        }
        // The text after the last ";" is a field too: "a;b" gives two fields and "a;b;" gives
        // three, the last one empty. The text must not be null; the callers check that first.
        items.push_back(cur);
    }
    std::string at(size_t i) const { return i < items.size() ? items[i] : std::string(); }
    // A number with "." or "," as its decimal sign; 0 when there is none.
    double number(size_t i) const
    {
        std::string t = at(i);
        for (char &c : t)
            if (c == ',')
                c = '.';
        char *end = nullptr;
        const double v = std::strtod(t.c_str(), &end);
        // Text after the number is ignored, so "12 mm" reads as 12. Infinity and NaN become 0, so
        // callers can compare and divide without meeting them. A missing field and a written 0
        // look the same.
        return end != t.c_str() && std::isfinite(v) ? v : 0.0;
    }
};

// Appends to a reply, never past its buffer (the text stays terminated).
class Reply {
public:
    // Writes the terminator at once, so the buffer must be non-null and hold at least one byte. It
    // also means that a call returning early after this point leaves an empty reply, not the text
    // of an earlier call.
    Reply(char *buffer, size_t size) : m_buffer(buffer), m_size(size) { m_buffer[0] = '\0'; }
    void add(const std::string &text)
    {
        // Once a piece has been refused, later ones are dropped too, even if they are short
        // enough. The reply is then a clean beginning of the full text, never one with a field
        // missing in the middle.
        if (m_full)
            return;
        // The extra 1 keeps room for the terminator. With a buffer of 10 and 6 bytes used, 3 more
        // characters fit (6 + 3 + 1 = 10) and 4 do not.
        if (m_used + text.size() + 1 > m_size) {
            m_full = true;
            return;
        }
        std::memcpy(m_buffer + m_used, text.data(), text.size());
        m_used += text.size();
        m_buffer[m_used] = '\0';
    }
    // Text and separator go in as one piece, so a field is either written whole with its ";" or
    // left out.
    void field(const std::string &text) { add(text + ";"); }
    // A number with a decimal comma, as the library's replies write them.
    void comma(double v, int decimals = 2)
    {
        char t[64];
        // A value that is not finite is written as 0, so the reader never meets "nan" or "inf".
        // For example, 1234.5 with one decimal becomes "1234,5;".
        std::snprintf(t, sizeof t, "%.*f", decimals, std::isfinite(v) ? v : 0.0);
        for (char *c = t; *c; ++c)
            if (*c == '.')
                *c = ',';
        field(t);
    }
    void plain(double v, int decimals = 2)
    {
        char t[64];
        std::snprintf(t, sizeof t, "%.*f", decimals, std::isfinite(v) ? v : 0.0);
        field(t);
    }
    // To be asked after the last add: the text alone does not show that it was cut short.
    bool full() const { return m_full; }

private:
    char *m_buffer;
    size_t m_size;
    size_t m_used = 0;
    bool m_full = false;
};

bool ready()
{
    State &s = state();
    // The lock is released on return, so call this before taking the same mutex, not while holding
    // it; std::mutex cannot be locked twice by one thread.
    std::lock_guard lock(s.mutex);
    return !s.dataFolder.empty();
}

// What a call answers before it reads its request: a null argument, or no data folder yet (empty reply).
int refuse(const char *request, char **reply)
{
    // The pointers come first because the next step writes through reply. Callers test the result
    // as a condition, which works because EBM_OK is 0 and the refusals are not.
    if (!request || !reply || !*reply)
        return EBM_NULL;
    if (!ready()) {
        zolva::standin::clearReply(reply);
        return EBM_NO_DATA_PATH;
    }
    return EBM_OK;
}

// Gives "K300450" for product 300450. productOf() does not accept this form, as it finds no digits
// at the "K"; requests name a product by its bare number.
std::string key(const Product &p) { return "K" + std::to_string(p.number); }

fanmodel::Duty solve(const Product &p, double flowM3s, double staticPa, double density = 1.204)
{
    // The flow is in m3/s and the pressure is taken as static, not total. The wheel is converted
    // from mm to m. The speed is a result here: the model finds the one that meets the duty.
    fanmodel::Request r;
    r.flow = flowM3s;
    r.pressure = staticPa;
    r.density = density;
    r.staticPressure = true;
    return fanmodel::Solve(fanmodel::Family::Plug, 1, p.wheel / 1000.0, r);
}

// The electrical input of a duty, kW: the shaft power over the motor's and
// the controller's efficiency.
double InputPower(const Product &p, const fanmodel::Duty &d) { return d.shaftPower / DriveEfficiency(p); }

// The efficiency the working point gives: the air power at the static
// pressure over the electrical input (fan, motor and controller).
double SystemEfficiency(const Product &p, const fanmodel::Duty &d) { return d.staticEfficiency * DriveEfficiency(p); }
// The same at the total pressure: q p_t over the electrical input.
double TotalSystemEfficiency(const Product &p, const fanmodel::Duty &d)
{
    return d.totalEfficiency * DriveEfficiency(p);
}

// The product works the duty: inside the wheel's window, at or below its own
// highest speed, with its motor covering the input.
bool Works(const Product &p, const fanmodel::Duty &d)
{
    // Both limits are needed. MaxSpeed() is worked out at the wheel's best point, and at another
    // point of the curve the input can exceed the motor's rating below that speed. The 1e-9 keeps
    // a duty lying exactly on a limit from failing through rounding.
    return d.offered && d.speed <= MaxSpeed(p) + 1e-9 && InputPower(p, d) <= MotorPower(p) + 1e-9;
}

const Product *productOf(const std::string &code)
{
    // Leading digits are enough: "300450" and "300450;7" both give 300450. Text without a number
    // gives null, as does a number the catalogue does not hold, and callers answer both with
    // EBM_UNKNOWN_PRODUCT.
    char *end = nullptr;
    const long n = std::strtol(code.c_str(), &end, 10);
    return end != code.c_str() ? FindProduct(int(n)) : nullptr;
}

int layoutOf(int n, int &rows, int &cols)
{
    // Fans, rows, columns: 6 fans stand in 2 rows of 3. Other counts return 0 and leave rows and
    // cols untouched. The counts are those of kWalls in the catalogue, so a new wall size needs an
    // entry in both.
    static constexpr int layout[][3] = {{2, 1, 2}, {3, 1, 3}, {4, 2, 2}, {6, 2, 3}, {9, 3, 3}, {12, 3, 4}, {16, 4, 4}};
    for (const auto &l : layout)
        if (l[0] == n) {
            rows = l[1];
            cols = l[2];
            return 1;
        }
    return 0;
}

} // namespace

ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void)
{
    return ZOLVA_LIBRARY_VERSION;
}

ZOLVA_SUPPLIER_API int SET_XML_PATH(char **folder)
{
    if (!folder)
        return EBM_NULL;
    // Has to come before the copy below, which reads up to the terminator: the check is given the
    // buffer's size. When it fails, a folder set earlier stays in force.
    const int check = zolva::standin::checkFolder(*folder, EBM_PATH_BUFFER);
    if (check != zolva::standin::FolderOk)
        return check;
    // Copying the text may throw, for instance when memory runs out, and an exception must not
    // leave through this exported call.
    try {
        State &s = state();
        std::lock_guard lock(s.mutex);
        s.dataFolder = *folder;
        return EBM_OK;
    } catch (...) {
        return EBM_NOT_FOUND;
    }
}

ZOLVA_SUPPLIER_API int GET_PRODUCTS_PC(char **reply)
{
    // The checks of refuse() are repeated here because this call has no request to hand it.
    if (!reply || !*reply)
        return EBM_NULL;
    if (!ready()) {
        zolva::standin::clearReply(reply);
        return EBM_NO_DATA_PATH;
    }
    Reply out(*reply, EBM_REPLY_BUFFER);
    for (const Product &p : Products())
        out.field(std::to_string(p.number));
    // The reply is not tested for overflow: 27 products of six digits and a ";" take 189 bytes of
    // the 4001.
    return int(Products().size());
}

ZOLVA_SUPPLIER_API int SEARCH_PRODUCTS(const char *request, char **reply)
{
    if (const int refused = refuse(request, reply))
        return refused;
    const Fields f(request);
    // The request gives the flow in m3/h and the model takes m3/s, so 3600 becomes 1.0. The
    // working-point call reads its flow in m3/s already.
    const double q = f.number(0) / 3600.0, p = f.number(1);
    const double w = f.number(4), h = f.number(5);
    Reply out(*reply, EBM_LIST_BUFFER);
    int n = 0;
    if (!(q > 0.0) || !(p > 0.0))
        return 0;
    for (const Product &prod : Products()) {
        // A width or height of 0, which is also what a missing field reads as, sets no limit.
        // Wheel 450 has a frame of 720 mm and is left out at a width of 700.
        if (prod.wallOnly || (w > 0 && Frame(prod) > w) || (h > 0 && Frame(prod) > h))
            continue;
        const fanmodel::Duty d = solve(prod, q, p);
        // Without a usable x there is no point to report, so the product is left out. One that has
        // a point but fails Works() is still listed, marked -1, and counts in the result.
        if (d.x <= 0.0)
            continue;
        // code; key; efficiency; speed; pressure; power; x; valid (-1: outside the fan's range)
        out.field(std::to_string(prod.number));
        out.field(key(prod));
        out.plain(SystemEfficiency(prod, d) * 100.0, 1);
        out.plain(d.speed, 0);
        out.plain(d.totalPressure, 0);
        out.plain(InputPower(prod, d) * 1000.0, 0);
        out.plain(d.x, 3);
        out.field(Works(prod, d) ? "1" : "-1");
        ++n;
    }
    return out.full() ? EBM_NULL : n;
}

ZOLVA_SUPPLIER_API int CALCULATE_FANGRID(const char *request, char **reply)
{
    if (const int refused = refuse(request, reply))
        return refused;
    const Fields f(request);
    const double total = f.number(0) / 3600.0, p = f.number(1);
    const double w = f.number(16), h = f.number(17);
    // The fraction is cut off, so 4.9 reads as 4. An absent field gives 0, which layoutOf()
    // rejects; that also keeps the division by fans below from meeting 0.
    const int fans = int(f.number(19));
    int rows = 0, cols = 0;
    Reply out(*reply, EBM_LIST_BUFFER);
    if (!(total > 0.0) || !(p > 0.0) || !layoutOf(fans, rows, cols))
        return 0;
    int n = 0;
    for (const Product &prod : Products()) {
        // The fans work in parallel: each takes an equal share of the flow at the full pressure.
        // For 36000 m3/h and 4 fans that is 2.5 m3/s each.
        const fanmodel::Duty d = solve(prod, total / fans, p);
        if (d.x <= 0.0)
            continue;
        // Columns count against the width and rows against the height. Six fans of wheel 450 need
        // 3 x 720 = 2160 mm by 2 x 720 = 1440 mm. A wall that is too large stays in the list with
        // "F", unlike in the single-fan search.
        const bool fits = (w <= 0 || cols * Frame(prod) <= w) && (h <= 0 || rows * Frame(prod) <= h);
        const bool works = Works(prod, d);
        out.field(std::to_string(prod.number));
        out.field(key(prod));
        // Eighteen fields: the wall's figures, the 13th-15th its layout, the 18th "T" when it works.
        out.plain(SystemEfficiency(prod, d) * 100.0, 1);
        out.plain(d.speed, 0);
        out.plain(d.totalPressure, 0);
        // The input is that of the whole wall, while speed, pressure and x beside it are those of
        // one fan.
        out.plain(InputPower(prod, d) * 1000.0 * fans, 0);
        out.plain(d.x, 3);
        out.plain(total * 3600.0, 0);
        // The zeros hold the places of the 7th to 12th figures. Readers go by position, so adding
        // or removing one would shift the layout and the "T" or "F" behind them.
        for (int k = 7; k <= 12; ++k)
            out.field("0");
        out.field(std::to_string(fans));
        out.field(std::to_string(rows));
        out.field(std::to_string(cols));
        out.field("0");
        out.field("0");
        out.field(works && fits ? "T" : "F");
        for (int k = 0; k < 40; ++k)
            out.field("0");
        // Closes the record without a ";", so the next product's number follows the "|" directly.
        // A record has 2 + 18 + 40 = 60 fields.
        out.add("|");
        ++n;
    }
    return out.full() ? EBM_NULL : n;
}

ZOLVA_SUPPLIER_API int GET_CALCULATION_FAN_ALONE_PC(const char *request, char **reply)
{
    if (const int refused = refuse(request, reply))
        return refused;
    const Fields f(request);
    const Product *prod = productOf(f.at(0));
    Reply out(*reply, EBM_REPLY_BUFFER);
    if (!prod)
        return EBM_UNKNOWN_PRODUCT;
    // A missing or implausible density falls back to 1.204 instead of failing the call. The bounds
    // themselves are excluded, so 0.5 and 2.0 fall back as well.
    double rho = f.number(3);
    if (!(rho > 0.5 && rho < 2.0))
        rho = 1.204;
    const double p = f.number(6), q = f.number(7);
    const fanmodel::Duty d = solve(*prod, q, p, rho);
    // Tested before the first field is written, so a product that cannot work the duty answers
    // with the code and an empty reply.
    if (!Works(*prod, d))
        return EBM_OUT_OF_RANGE;
    // The sound is built in steps: overall level from flow, total pressure and efficiency, then
    // eight bands, then the A-weighted sum of those bands. There is one result for both sides,
    // which is why the inlet and outlet fields below repeat the same values.
    const double lw = fanmodel::SoundPower(fanmodel::Family::Plug, q, d.totalPressure, d.totalEfficiency);
    const std::array<double, 8> bands = fanmodel::Bands(lw);
    const double lwa = fanmodel::AWeighted(bands);
    out.comma(d.speed, 0);                 // 1 rpm
    out.comma(InputPower(*prod, d) * 1000.0, 1); // 2 W, electrical input
    out.comma(ListPrice(*prod), 2);        // 3
    out.comma(SystemEfficiency(*prod, d) * 100.0); // 4 %, of the fan with its motor
    out.comma(d.tipSpeed);                 // 5 m/s
    out.comma(TotalSystemEfficiency(*prod, d) * 100.0); // 6 %, total, of the fan with its motor
    out.comma(d.x, 4);                     // 7
    out.comma(lwa, 1);                     // 8 outlet dB(A)
    out.comma(lwa, 1);                     // 9 inlet
    out.comma(lwa, 1);                     // 10 outlet
    for (double b : bands)                 // 11-18 inlet
        out.comma(b, 1);
    for (double b : bands)                 // 19-26 outlet
        out.comma(b, 1);
    out.comma(d.totalPressure, 1);         // 27 Pa
    // Seven zeros for fields 28 to 34, then the nozzle pressure as 35 and two more zeros, which
    // makes 37.
    for (int k = 28; k <= 34; ++k)
        out.comma(0.0, 0);
    out.comma(d.dynamicPressure * 1.1, 1); // 35 inlet nozzle, Pa
    out.comma(0.0, 0);
    out.comma(0.0, 0);
    if (out.full())
        return EBM_NULL;
    // Decided last, so the reply is already complete when the warning is returned.
    return prod->number == kWarningProduct ? EBM_WARNING : EBM_OK;
}

ZOLVA_SUPPLIER_API int GET_TECHNICAL_DATA_PC(const char *request, char **reply)
{
    if (const int refused = refuse(request, reply))
        return refused;
    const Fields f(request);
    const Product *prod = productOf(f.at(0));
    Reply out(*reply, EBM_REPLY_BUFFER);
    if (!prod)
        return EBM_UNKNOWN_PRODUCT;
    const double kw = MotorPower(*prod);
    const double eta = MotorEfficiency(*prod);
    // May lie below the wheel's own limit: it is the speed at which the motor reaches its rated
    // input at the best point, if that comes first.
    const double nMax = MaxSpeed(*prod);
    out.field("380-480");                                // 1 voltage
    out.comma(kw * 1000.0, 0);                           // 2 W
    out.comma(zolva::iec::RatedCurrent(kw, eta), 2);     // 3 A
    out.comma(nMax, 0);                                  // 4 rpm
    out.field(prod->type);                               // 5 designation
    out.field("0");                                      // 6
    out.comma(60.0, 0);                                  // 7 Hz
    out.field("0");                                      // 8
    out.field("IP54");                                   // 9
    out.field("IP 54");
    out.field("ERP2015");
    return out.full() ? EBM_NULL : EBM_OK;
}

ZOLVA_SUPPLIER_API int GET_STANDARDS_FANMOTOR(const char *productCode, char *text1, char *text2, char *text3,
                                              char *text4, void *standards)
{
    if (!productCode || !standards)
        return EBM_NULL;
    if (!ready())
        return EBM_NO_DATA_PATH;
    // The texts may be null one by one, while productCode and standards may not. They are emptied
    // before the product is looked up, so an unknown number leaves empty texts and an untouched
    // record.
    for (char *t : {text1, text2, text3, text4})
        if (t)
            t[0] = '\0';
    const Product *prod = productOf(productCode);
    if (!prod)
        return EBM_UNKNOWN_PRODUCT;
    auto *rec = static_cast<unsigned char *>(standards);
    std::memset(rec, 0, EBM_STANDARDS_SIZE);
    // Pairs of byte offset and value. The last double starts at byte 120 and ends at 128, exactly
    // EBM_STANDARDS_SIZE; a later offset would need a larger record.
    const double values[][2] = {{16, fanmodel::Data(fanmodel::Family::Plug).etaMax * 100.0},
                                {32, MotorEfficiency(*prod) * 100.0},
                                {48, 400.0},
                                {56, 3.0},
                                {120, Weight(*prod)}};
    for (const auto &v : values)
        std::memcpy(rec + size_t(v[0]), &v[1], sizeof(double));
    if (text1)
        std::snprintf(text1, EBM_TEXT_BUFFER, "%s", "IE4");
    return EBM_OK;
}

namespace {

// The curve of one figure over the flow at the product's highest speed:
// eight coefficients, the highest power first.
int curve(const char *request, char **reply, int kind)
{
    if (const int refused = refuse(request, reply))
        return refused;
    const Fields f(request);
    const Product *prod = productOf(f.at(0));
    Reply out(*reply, EBM_REPLY_BUFFER);
    if (!prod)
        return EBM_UNKNOWN_PRODUCT;
    const double d = prod->wheel / 1000.0;
    const fanmodel::FamilyData &fd = fanmodel::Data(fanmodel::Family::Plug);
    const double nMax = MaxSpeed(*prod);
    // Position 7 - k belongs to the k-th power of the flow, so a[7] is the constant. Powers that a
    // curve does not use stay 0.
    std::array<double, 8> a{};
    if (kind == 0) {
        // The last curve is the one at the highest speed. It has the form p = a0 + a2 q^2 with q
        // in m3/h, so its two figures go to the constant and the square.
        const auto c = fanmodel::SpeedCurves(fanmodel::Family::Plug, d, 1.204, nMax, true).back();
        a[7] = c.a0;
        a[5] = c.a2;
    } else if (kind == 1) {
        a[7] = nMax;
    } else {
        std::vector<fanmodel::Sample> samples;
        const double u = 3.14159265358979 * d * nMax / 60.0, area = 3.14159265358979 * d * d / 4.0;
        // Takes 24 points from kMinX to kMaxX with both ends included, hence the division by 23.
        // Outside that range of x the fitted polynomial has no points to hold it.
        for (int i = 0; i < 24; ++i) {
            const double x = fanmodel::kMinX + (fanmodel::kMaxX - fanmodel::kMinX) * i / 23.0;
            const double q = area * fd.phiMax * x * u;
            const double pt = fd.psi0 * (1 - x * x) * 1.204 * u * u / 2.0;
            const double eta = fanmodel::TotalEfficiencyAt(fanmodel::Family::Plug, x);
            // Kind 2 is the fan's own total efficiency in %, without motor and controller. Kind 3
            // is the electrical input in kW: air power over eta gives the shaft power, and
            // DriveEfficiency() turns that into input. The remaining kind is the sound power
            // level.
            const double y = kind == 2 ? eta * 100.0 : kind == 3 ? q * pt / eta / 1000.0 / DriveEfficiency(*prod)
                                                                 : fanmodel::SoundPower(fanmodel::Family::Plug, q, pt, eta);
            // The samples carry the flow in m3/h, so the coefficients expect m3/h as well, like
            // those of the pressure curve.
            samples.push_back({q * 3600.0, y});
        }
        std::vector<double> c;
        if (!fanmodel::FitPolynomial(samples, 6, false, c))
            return EBM_OUT_OF_RANGE;
        for (size_t k = 0; k < c.size(); ++k)
            a[7 - k] = c[k];
    }
    for (double v : a) {
        char t[64];
        std::snprintf(t, sizeof t, "%.10e", v);
        out.field(t);
    }
    return out.full() ? EBM_NULL : EBM_OK;
}

} // namespace

ZOLVA_SUPPLIER_API int GET_GRAPH_PFA_PC(const char *request, char **reply) { return curve(request, reply, 0); }
ZOLVA_SUPPLIER_API int GET_GRAPH_N_PC(const char *request, char **reply) { return curve(request, reply, 1); }
ZOLVA_SUPPLIER_API int GET_GRAPH_ETA_PC(const char *request, char **reply) { return curve(request, reply, 2); }
ZOLVA_SUPPLIER_API int GET_GRAPH_POWER_PC(const char *request, char **reply) { return curve(request, reply, 3); }
ZOLVA_SUPPLIER_API int GET_GRAPH_SOUND_PC(const char *request, char **reply) { return curve(request, reply, 4); }
namespace {

// The chart picture: the static-pressure curves of the product from 40 % to
// its highest speed, with the request's working point, as an SVG file in the
// request's folder (field 19); the reply's 30th field is its path.
int fanCurve(const char *request, char **reply)
{
    if (const int refused = refuse(request, reply))
        return refused;
    const Fields f(request);
    Reply out(*reply, EBM_REPLY_BUFFER);
    const Product *prod = productOf(f.at(0));
    if (!prod)
        return EBM_UNKNOWN_PRODUCT;
    // This is the 19th field counted from 1. The folder has to exist, since it is not created
    // here; if the file cannot be opened the call answers EBM_NOT_FOUND.
    std::string folder = f.at(18);
    if (folder.empty())
        return EBM_NOT_FOUND;
    if (folder.back() != '/')
        folder += '/';
    const double pressure = f.number(6), flow = f.number(7) * 3600.0;
    // A missing size reads as 0 and becomes 200. The lower bound also keeps the plot area positive
    // once the margins are taken off.
    const double height = std::clamp(f.number(19), 200.0, 4000.0), width = std::clamp(f.number(20), 200.0, 4000.0);
    const double d = prod->wheel / 1000.0;
    const double nMax = MaxSpeed(*prod);
    const auto curves = fanmodel::SpeedCurves(fanmodel::Family::Plug, d, 1.204, nMax, true);
    const fanmodel::Quadratic &top = curves.back();
    // The axes reach the highest curve's zero and its shut-off pressure.
    const double qEnd = std::sqrt(-top.a0 / top.a2), pEnd = top.a0;
    // The working point is included in the range, so its mark stays inside the axes even when it
    // lies beyond the highest curve.
    const double qMax = std::max(qEnd, flow) * 1.05, pMax = std::max(pEnd, pressure) * 1.1;
    const double left = 70.0, right = width - 20.0, upper = 40.0, lower = height - 50.0;
    const auto X = [&](double q) { return left + (right - left) * q / qMax; };
    // SVG counts y downwards, so pressure is subtracted from the lower edge. At a height of 600,
    // zero pressure lies at y = 550 and pMax at 40.
    const auto Y = [&](double p) { return lower - (lower - upper) * p / pMax; };

    std::string svg;
    char t[256];
    std::snprintf(t, sizeof t,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\">\n",
                  width, height, width, height);
    svg += t;
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    std::snprintf(t, sizeof t, "<text x=\"%.0f\" y=\"24\" font-family=\"sans-serif\" font-size=\"16\">%s</text>\n",
                  left, prod->type.c_str());
    svg += t;
    std::snprintf(t, sizeof t,
                  "<path d=\"M%.1f %.1f L%.1f %.1f L%.1f %.1f\" stroke=\"black\" fill=\"none\"/>\n", left, upper,
                  left, lower, right, lower);
    svg += t;
    std::snprintf(t, sizeof t,
                  "<text x=\"%.0f\" y=\"%.0f\" font-family=\"sans-serif\" font-size=\"12\">qv [m3/h]</text>\n"
                  "<text x=\"8\" y=\"%.0f\" font-family=\"sans-serif\" font-size=\"12\">psf [Pa]</text>\n",
                  right - 70.0, height - 15.0, upper - 8.0);
    svg += t;
    for (const fanmodel::Quadratic &c : curves) {
        std::string path;
        for (int i = 0; i <= 40; ++i) {
            // Runs from zero flow to the flow at which this curve's pressure is zero. With a0 =
            // 1000 and a2 = -0.00001 that is 10000 m3/h, and the middle point, i = 20, has q =
            // 5000 and p = 750. Rounding can push the last point just below zero, so the pressure
            // is held at 0.
            const double q = std::sqrt(-c.a0 / c.a2) * i / 40.0;
            std::snprintf(t, sizeof t, "%s%.1f %.1f", i ? " L" : "M", X(q), Y(std::max(0.0, c.a0 + c.a2 * q * q)));
            path += t;
        }
        svg += "<!-- n = " + std::to_string(long(std::lround(c.speed))) + " rpm -->\n";
        svg += "<path d=\"" + path + "\" stroke=\"#008000\" fill=\"none\"/>\n";
    }
    if (flow > 0.0 && pressure > 0.0) {
        std::snprintf(t, sizeof t, "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"#ff0000\"/>\n", X(flow), Y(pressure));
        svg += t;
    }
    svg += "</svg>\n";

    // The name depends on the product number alone, as in "300450_curve.svg", so a new picture of
    // the same product replaces the earlier one in that folder.
    const std::string path = folder + std::to_string(prod->number) + "_curve.svg";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return EBM_NOT_FOUND;
    const bool written = std::fwrite(svg.data(), 1, svg.size(), file) == svg.size();
    // fclose() stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered data may reach the disk only then. A partial picture is removed.
    if (std::fclose(file) != 0 || !written) {
        std::remove(path.c_str());
        return EBM_NOT_FOUND;
    }
    // 29 fields of the working point and the picture's path as the 30th.
    out.field(std::to_string(prod->number));
    out.field(prod->type);
    out.comma(flow, 1);
    out.comma(pressure, 1);
    out.comma(nMax, 0);
    // Five fields are written above; these 24 zeros bring the count to 29, so that the path lands
    // in the 30th place.
    for (int i = 5; i < 29; ++i)
        out.field("0");
    out.field(path);
    return out.full() ? EBM_NULL : EBM_OK;
}

} // namespace

ZOLVA_SUPPLIER_API int GET_FAN_CURVE(const char *request, char **reply) { return fanCurve(request, reply); }
