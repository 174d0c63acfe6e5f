// The chosen fan's characteristic curves for a chart cell: the supplier's
// curve polynomials turned into points, trimmed to the fan's usable area,
// with the working point last.

#include "sections/fans/VentMandata.h"
#include "sections/fans/VentCurves.h"
#include "sections/common/SupplierLibraries.h"

#include "platform/AppState.h"
#include "suppliers/LibraryTables.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "model/FanCurves.h"

#include <proselecta2_ws.h>

#include <QStringList>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

using namespace fan_option;

namespace {

constexpr unsigned kBlack = 0, kGreen = 0x8000, kLightGreen = 0xFF00, kDarkBlue = 0x800000, kRed = 0xFF;

// One curve record of the Comefri library: value, c0..c5, x from, x to.
struct Record {
    double value = 0.0;
    std::array<double, 6> c{};
    double from = 0.0, to = 0.0;
    bool valid = false;
    double operator()(double x) const
    {
        double v = 0.0;
        for (int k = 5; k >= 0; --k)
            v = v * x + c[size_t(k)];
        return v;
    }
    bool Holds(double x) const { return valid && x >= from && x <= to; }
};

// The buffer of 290 doubles: status 0 at value 0, then records of 9 values.
template <typename Call>
bool Fetch(Call call, std::vector<Record> &out, int count)
{
    std::vector<double> buffer(COMEFRI_GRAPH_VALUES, 0.0);
    if (call(buffer.data()) < 0 || buffer[0] != 0.0)
        return false;
    for (int k = 0; k < count && 1 + (k + 1) * 9 <= COMEFRI_GRAPH_VALUES; ++k) {
        const double *r = &buffer[size_t(1 + k * 9)];
        Record rec;
        rec.value = r[0];
        for (int i = 0; i < 6; ++i)
            rec.c[size_t(i)] = std::isfinite(r[1 + i]) ? r[1 + i] : 0.0;
        rec.from = r[7];
        rec.to = r[8];
        rec.valid = std::isfinite(rec.from) && std::isfinite(rec.to);
        out.push_back(rec);
    }
    return true;
}

CFanCurves::Curve Start(const Record &r, int type, unsigned colour, int place)
{
    CFanCurves::Curve c;
    c.value = r.value;
    c.minX = r.from;
    c.maxX = r.to;
    c.kind = type;
    c.color = colour;
    c.labelPos = place;
    return c;
}

// One Nicotra/Gebhardt record of ten floats (value, c0..c6, x from, x to) as
// fifteen points; false for an empty record, or with `bounded` for a curve
// that leaves 0-3500 Pa.
bool NicotraCurve(const float *r, CFanCurves::Curve &c, bool bounded)
{
    std::array<double, 10> v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = std::isfinite(r[i]) ? double(r[i]) : 0.0;
    const double from = std::max(v[8], 0.0);
    const double to = std::min(v[9], 1e10);
    if (to == from && to == 0.0)
        return false;
    c.value = v[0];
    c.minX = from;
    c.maxX = to;
    for (int j = 0; j < 15; ++j) {
        const double x = from + j * (to - from) / 14.0;
        double y = 0.0;
        for (int k = 6; k >= 0; --k)
            y = y * x + v[size_t(1 + k)];
        if (bounded && (y > 3500.0 || y < 0.0))
            return false;
        c.points.emplace_back(x, y);
    }
    return true;
}

void Add(CFanCurves &chart, const CFanCurves::Curve &c)
{
    if (!c.points.empty())
        chart.AddCurve(c);
}

} // namespace

void zolva::fans::AppendNicotraCurves(CFanCurves &chart, const NicotraFamilies &families,
                                      const NicotraLimits &limits)
{
    static constexpr unsigned kFamilyColour[4] = {kGreen, kLightGreen, kDarkBlue, kRed};
    for (size_t f = 0; f < 4; ++f) {
        const int type = int(f) + 1;
        for (int k = 0; k < kNicotraRecords; ++k) {
            CFanCurves::Curve c;
            if (!NicotraCurve(&families[f][size_t(k * 10)], c, true))
                continue;
            c.kind = type;
            c.color = kFamilyColour[f];
            c.labelPos = type == 1 || type == 4 ? 1 : 0;
            chart.AddCurve(c);
        }
    }
    for (int k = 0; k < 2; ++k) {
        CFanCurves::Curve c;
        if (!NicotraCurve(&limits[size_t(k * 10)], c, false))
            continue;
        c.kind = 5;
        c.color = kDarkBlue;
        c.labelPos = 0;
        c.showLabel = false;
        chart.AddCurve(c);
    }
}

bool CVentMandata::IsEbmPapst() const { return m_nSupplier == FAN_EBM_PAPST; }

namespace {

// The Comefri curve families of one fan: speed, efficiency, power and sound,
// each trimmed to the area the ones before it bound.
class ComefriCurves
{
public:
    ComefriCurves(CFanCurves &chart, const infoVentResult &fan) : m_chart(chart), m_fan(fan) {}
    bool Draw(const zolva::suppliers::ComefriLibrary &lib);

private:
    bool Speed(const zolva::suppliers::ComefriLibrary &lib);
    bool Efficiency(const zolva::suppliers::ComefriLibrary &lib);
    bool Power(const zolva::suppliers::ComefriLibrary &lib);
    bool Sound(const zolva::suppliers::ComefriLibrary &lib);
    double RAt(double x) const { return R.Holds(x) ? R(x) : 0.0; }
    double EAt(double x) const { return E.Holds(x) ? E(x) : 0.0; }
    double AAt(double x) const { return A.Holds(x) ? A(x) : 0.0; }
    bool Keep(double x, double y, int j) const
    {
        return y >= 100.0 && (y <= yLast || j != 14) && (RAt(x) != 0.0 || x >= R.to);
    }

    CFanCurves &m_chart;
    const infoVentResult &m_fan;
    int o1 = 0, o2 = 0, o3 = 0, o4 = 0;
    Record R, A, E;
    double xEnd = 0.0;
    double yLast = 0.0;
};

bool ComefriCurves::Draw(const zolva::suppliers::ComefriLibrary &lib)
{
    return Speed(lib) && Efficiency(lib) && Power(lib) && Sound(lib);
}

// Speed curves: only complete ones (every sample at 100 Pa or more).
bool ComefriCurves::Speed(const zolva::suppliers::ComefriLibrary &lib)
{
    const infoVentResult *fan = &m_fan;
    std::vector<Record> speed;
    if (!Fetch([&](double *b) { return lib.GET_GRAPH_RPM(fan, &o1, &o2, b); }, speed, 15) || speed.size() < 15)
        return false;
    A = speed[14];
    xEnd = A.to;
    for (const Record &rec : speed) {
        CFanCurves::Curve c = Start(rec, 0, kBlack, 1);
        bool whole = rec.valid;
        for (int j = 0; j < 15 && whole; ++j) {
            const double x = rec.from + j * (rec.to - rec.from) / 15.0;
            const double y = rec(x);
            if (y >= 100.0) {
                c.points.emplace_back(x, y);
                yLast = y;
            } else {
                whole = false;
            }
        }
        if (!whole)
            continue;
        Add(m_chart, c);
        if (!R.valid)
            R = rec;
    }
    return true;
}

// Efficiency curves, begun where they meet the first speed curve.
bool ComefriCurves::Efficiency(const zolva::suppliers::ComefriLibrary &lib)
{
    const infoVentResult *fan = &m_fan;
    std::vector<Record> eta;
    if (!Fetch([&](double *b) { return lib.GET_GRAPH_ETA(fan, &o1, &o2, b); }, eta, 9))
        return false;
    for (const Record &rec : eta) {
        if (!rec.valid)
            continue;
        CFanCurves::Curve c = Start(rec, 2, kLightGreen, 1);
        bool crossed = false;
        for (int j = 0; j <= 44; ++j) {
            double x = rec.from + j * (rec.to - rec.from) / 45.0;
            if (crossed && x < c.minX)
                continue;
            double y = rec(x);
            if (y >= RAt(x) && c.points.empty() && y > 100.0)
                c.minX = x;
            if (y < RAt(x)) {
                // Steps of 100 m³/h, bounded by the record's own range.
                while (y < RAt(x) && x <= rec.to) {
                    x += 100.0;
                    y = rec(x);
                }
                crossed = true;
                c.minX = x;
            }
            if (Keep(x, y, j)) {
                c.points.emplace_back(x, y);
                E = rec;
            }
        }
        c.maxX = rec.to;
        Add(m_chart, c);
    }
    return true;
}

// Power curves up to the fan's highest power, cut at the last efficiency curve.
bool ComefriCurves::Power(const zolva::suppliers::ComefriLibrary &lib)
{
    const infoVentResult *fan = &m_fan;
    std::vector<Record> power;
    if (!Fetch([&](double *b) { return lib.GET_GRAPH_POWER(fan, &o1, &o2, b); }, power, 26))
        return false;
    for (const Record &rec : power) {
        if (rec.value > m_fan.maxPower)
            break;
        if (!rec.valid)
            continue;
        CFanCurves::Curve c = Start(rec, 3, kRed, 0);
        bool cut = false;
        for (int j = 0; j <= 59 && !cut; ++j) {
            double x = rec.from + j * (rec.to - rec.from) / 60.0;
            if (x > xEnd)
                continue;
            double y = rec(x);
            if (y > A(x))
                continue;
            if (y < EAt(x)) {
                while (y < EAt(x) && x >= rec.from) {
                    x -= 100.0;
                    y = rec(x);
                }
                c.maxX = x;
                cut = true;
            }
            if (y >= RAt(x)) {
                if (c.points.empty() && y > 100.0)
                    c.minX = x;
                if (Keep(x, y, j))
                    c.points.emplace_back(x, y);
            }
        }
        if (c.points.size() > 1)
            m_chart.AddCurve(c);
    }
    return true;
}

// Sound curves, in pieces inside the highest-speed curve.
bool ComefriCurves::Sound(const zolva::suppliers::ComefriLibrary &lib)
{
    const infoVentResult *fan = &m_fan;
    std::vector<Record> sound;
    const bool afe = std::strncmp(m_fan.supplierTag, "AFE", sizeof m_fan.supplierTag) == 0;
    if (!Fetch([&](double *b) { return lib.GET_GRAPH_SOUND(fan, afe ? 1 : 0, &o1, &o2, &o3, &o4, b); }, sound, 32))
        return false;
    for (const Record &rec : sound) {
        if (!rec.valid)
            continue;
        CFanCurves::Curve c = Start(rec, 4, kDarkBlue, 1);
        c.label = QStringLiteral("[dB]");
        bool split = false;
        for (int j = 0; j <= 29; ++j) {
            const double x = rec.from + j * (rec.to - rec.from) / 30.0;
            if (x > xEnd)
                continue;
            const double y = rec(x), a = AAt(x);
            if (y <= a || (a <= 0.0 && (y != 0.0 || x > A.from))) {
                if (split || (j > 0 && c.points.empty() && y >= RAt(x))) {
                    c.minX = x;
                    split = false;
                }
                if (y >= RAt(x)) {
                    if (c.points.empty() && y > 100.0)
                        c.minX = x;
                    if (Keep(x, y, j))
                        c.points.emplace_back(x, y);
                }
            } else if (!split && !c.points.empty()) {
                split = true;
                c.maxX = c.points.back().x();
                if (c.points.size() > 1) {
                    CFanCurves::Curve piece = c;
                    piece.showLabel = false;
                    m_chart.AddCurve(piece);
                }
                c.points.clear();
                c.showLabel = true;
            }
        }
        if (c.points.size() > 1)
            m_chart.AddCurve(c);
    }
    return true;
}

// The ebm-papst curve: the service's polynomial of the product, up to the fan's standards flow.
bool AddEbmCurve(CFanCurves &chart, const infoVentResult &fan)
{
    const auto &lib = zolva::suppliers::ebmPapst();
    if (!lib.ready || !lib.GET_GRAPH_PFA_PC)
        return false;
    const QByteArray request =
        QStringLiteral("%1;%2;%3;")
            .arg(QString::fromLatin1(fan.productCode, int(qstrnlen(fan.productCode, sizeof fan.productCode))))
            .arg(7)
            .arg(QStringLiteral("1,20"))
            .toLatin1()
            .left(4000);
    std::vector<char> in(EBM_REPLY_BUFFER, '\0'), out(EBM_REPLY_BUFFER, '\0');
    std::memcpy(in.data(), request.constData(), size_t(request.size()));
    char *reply = out.data();
    if (lib.GET_GRAPH_PFA_PC(in.data(), &reply) != 0)
        return false;
    out.back() = '\0';
    const QStringList fields = QString::fromLatin1(out.data()).split(QLatin1Char(';'));
    std::array<double, 8> a{};
    for (int i = 0; i < 8 && i < fields.size(); ++i) {
        bool ok = false;
        const double v = QString(fields[i]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        a[size_t(i)] = ok && std::isfinite(v) ? v : 0.0;
    }
    const double X = 100.0 * RoundValue(fan.standardsA / 100.0, 0);
    CFanCurves::Curve c;
    c.value = 1.0;
    c.minX = 100.0;
    c.maxX = X;
    c.kind = 1;
    c.color = kGreen;
    c.labelPos = 1;
    for (int n = 0; n < 200; ++n) {
        const double x = 100.0 + n * (X - 100.0) / 200.0;
        double y = 0.0;
        for (double coefficient : a)
            y = y * x + coefficient;
        c.points.emplace_back(x, y);
    }
    chart.AddCurve(c);
    return true;
}

// The service's curves of the chosen Nicotra/Gebhardt fan, as its last polynomial request left them.
void AddNicotraServiceCurves(CFanCurves &chart)
{
    zolva::fans::NicotraFamilies families{};
    zolva::fans::NicotraLimits limits{};
    GetWebserviceGraphRpm(families[0].data(), 1);
    GetWebserviceGraphEta(families[1].data(), 1);
    GetWebserviceGraphPower(families[2].data(), 1);
    GetWebserviceGraphSound(families[3].data(), 1);
    GetWebserviceGraphLimits(limits.data(), 1);
    zolva::fans::AppendNicotraCurves(chart, families, limits);
}

} // namespace

void CVentMandata::LoadPerformanceCurves(CFanCurves *chart, int)
{
    if (!chart || !m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const int flow = u.GetAirflowAt(m_nPosition);
    if (flow <= 0 || !IsCalculated()) {
        if (!AppState().m_bAutoTest)
            zolva::platform::MessageBox(LookupText(136400));
        return;
    }
    chart->m_nChartKind = 1;
    chart->m_bLargePicture = false;
    const int fans = m_nWallFans != 1 ? std::max<int>(1, m_nWallFans) : std::max(1, u.TIPOVENT);
    const double q = std::trunc(double(flow) / fans);
    const int type = GetAccessoryValue(kFanType);
    double p = m_fan.staticPressure + m_fan.dynamicPressure;
    if (m_nSupplier == FAN_NICOTRA_GEBHARDT)
        p = m_fan.totalPressure;
    else if (m_nSupplier == FAN_COMEFRI && type == kPlugFan)
        p = m_fan.staticPressure;
    p = std::trunc(p);

    if (m_nSupplier == FAN_ZIEHL_ABEGG) {
        // The supplier's own chart picture stands for the curves.
        chart->m_bLargePicture = true;
        QString reply;
        chart->m_strPicture = GetSupplierChart(reply, IsEbmPapst() ? 1 : 0) ? ZiehlChartFile() : QString();
        return;
    }
    if (m_nSupplier == FAN_NICOTRA_GEBHARDT) {
        chart->m_nChartKind = 2;
        // Its curves are of total pressure, whatever chart came before.
        AppState().m_bStaticPressureCurves = false;
        AddNicotraServiceCurves(*chart);
    } else if (m_nSupplier == FAN_COMEFRI) {
        AppState().m_bStaticPressureCurves = type == kPlugFan;
        const auto &lib = zolva::suppliers::comefri();
        if (!lib.ready || !lib.GET_GRAPH_RPM || !lib.GET_GRAPH_ETA || !lib.GET_GRAPH_POWER || !lib.GET_GRAPH_SOUND)
            return;
        if (!ComefriCurves(*chart, m_fan).Draw(lib))
            return;
    } else if (m_nSupplier == FAN_EBM_PAPST) {
        chart->m_strPicture.clear();
        chart->m_nChartKind = 3;
        if (!AddEbmCurve(*chart, m_fan))
            return;
    } else {
        return;
    }

    CFanCurves::Curve point;
    point.points.emplace_back(q, p);
    point.kind = 3;
    point.color = kRed;
    point.labelPos = 1;
    point.showLabel = false;
    chart->AddCurve(point);
}
