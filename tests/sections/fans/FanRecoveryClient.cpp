// zolva_fanrec_client <what>: a client of the demo installation's stand-ins,
// run in a fresh copy of the demo installation through the program's own
// sections, as a designer would use them in the forms.
//   demo    the ready-made offers' fans: fan, motor and belt drive.
//   makers  4 makers x 20 duties on the demo plate unit's supply fan: every
//           row's motor against the power it carries, its SFP against its
//           electrical input, and the belt-driven rows' drives.
//   recovery  the heat-recovery library of the installation through its C
//           interface, plate (Tervalo, ERI, Hoval) and rotor (Tervalo, Hoval,
//           Klingenburg) over 20 duties: every record's heat and moisture
//           balance and its drops against the allowance; and ERI through the
//           program's plate selection on the demo plate unit.
#include "platform/AppState.h"
#include "autotest/HeadlessAutoTestHost.h"
#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelection.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/common/SupplierLibraries.h"
#include "platform/Gas.h"
#include "suppliers/sirelib/sirelib.h"
#include "support/HeadlessBuild.h"

#include <proselecta2_ws.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace zolva::test;

namespace {

// The record's texts are arrays of fixed size. The length is bounded by that size, so a text that
// fills its field without a closing zero is not read past its end.
QString Text(const char *field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, uint(size)))).trimmed(); }

// DemoOffers prints each fan three times in this layout, as stored, after a new drive design and
// after a new choice, so the blocks can be compared line by line.
void PrintFan(const CVentMandata &v)
{
    const infoVentResult &f = v.m_fan;
    std::printf("  fan %s %s size %d: %d rpm (max %d), %.3f kW, max %.3f kW, inertia %.3f\n",
                qPrintable(Text(f.productCode, sizeof f.productCode)), qPrintable(Text(f.catalogueText, sizeof f.catalogueText)),
                f.fanSize, f.speed, f.maxSpeed, f.power, double(f.maxPower), double(f.inertia));
    const infoVentMotor &m = v.m_motor;
    std::printf("  motor %d %s: %.2f kW, %s poles, %d rpm, inertia %.4f, status %d\n", m.motorId, qPrintable(m.code),
                m.powerKw, qPrintable(m.polesText), m.motorSpeed, m.inertia, v.GetWarningTextId());
    const infoDrive &d = v.m_drive;
    std::printf("  drive %s / %s, %d x %s (%.0f mm), price %.2f; design %.2f kW, factor %.2f, centre %.0f\n",
                qPrintable(d.fanPulleyCode), qPrintable(d.motorPulleyCode), d.beltCount, qPrintable(d.beltCode),
                d.beltLength, CurrencyToDouble(d.totalPrice), v.m_dDesignPower, v.m_dServiceFactor, v.m_dCentreDistance);
    std::printf("  PotAss %.3f kW, SFP %.2f\n", v.m_dPotAss, v.m_dSpecificFanPower);
}

// Opens a demo offer's unit as the program reopens it.
bool OpenDemoUnit(HeadlessAutoTestHost &host, int offer, int unit)
{
    COffer &o = host.Offer();
    o.ResetUnit(false);
    const bool opened = o.OpenOffer(offer, unit);
    o.m_arrRigheOfferta.clear();
    // ReloadUnit runs only when the offer was opened, and a failure of either ends here before the
    // views are notified.
    if (!opened || !host.ReloadUnit())
        return false;
    host.NotifyFanViewsAt(99);
    // The second notice goes out only when PosRipresa holds a position, -1 being none. Both come
    // before the recalculation.
    if (o.PosRipresa != -1)
        host.NotifyFanViewsAt(-1);
    host.RecalcUnit();
    return true;
}

// Returns 1 without an open offers database. A unit that can't be opened is printed and passed
// over, and the result stays 0.
int DemoOffers()
{
    CDatabaseHolders *h = ActiveDatabases();
    if (!h || !h->m_dbOfferte.IsOpen())
        return 1;
    QSqlQuery q(h->m_dbOfferte.Session());
    q.exec(QStringLiteral("SELECT IDOffer, IDOfferRighe, RIFERIMENTO FROM OFFERTE_RIGHE ORDER BY IDOfferRighe"));
    struct Row {
        int offer, unit;
        QString name;
    };
    // The list is copied in full before the first unit is opened, so the query isn't stepped while
    // units are being loaded.
    std::vector<Row> rows;
    while (q.next())
        rows.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    for (const Row &r : rows) {
        // A new host for each unit, so nothing of the unit before is carried over.
        HeadlessAutoTestHost host;
        COffer *o = &host.Offer();
        if (!OpenDemoUnit(host, r.offer, r.unit)) {
            std::printf("offer %d unit %d: not opened\n", r.offer, r.unit);
            continue;
        }
        std::printf("offer %d unit %d %s\n", r.offer, r.unit, qPrintable(r.name));
        for (int i = 0; i < o->GetSectionCount(); ++i)
            std::printf(" section %d type %d calculated %d status %d\n", i + 1, o->GetSection(i)->m_nType,
                        o->GetSection(i)->IsCalculated() ? 1 : 0, o->GetSection(i)->GetWarningTextId());
        for (int i = 0; i < o->GetSectionCount(); ++i)
            if (auto *fan = dynamic_cast<CVentMandata *>(o->GetSection(i))) {
                std::printf(" section %d fan, supplier %d, type %d\n", i + 1, fan->m_nSupplier, fan->GetAccessoryValue(51));
                PrintFan(*fan);
                // This overwrites the stored drive, which is why the stored state is printed
                // first.
                fan->DesignDrive();
                std::printf("  after a new drive design:\n");
                PrintFan(*fan);
                // A fresh first choice, as the fan form's "Seleziona" makes it.
                IVentilForm form;
                CVentilSelection sel(fan, &form);
                // With all three at -1 neither the stored row nor its sort order is left, and the
                // row marked as chosen below comes from OnSeleziona.
                fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
                fan->m_nInternalPressure = 0;
                sel.OnSeleziona();
                for (int r = 1; r <= sel.m_grid.GetRowCount(); ++r)
                    std::printf("   row %d: %s index %s total %s%s\n", r,
                                qPrintable(sel.m_grid.GetValueRowCol(r, CVentilSelection::ColModel)),
                                qPrintable(sel.m_grid.GetValueRowCol(r, CVentilSelection::ColIndex)),
                                qPrintable(sel.m_grid.GetValueRowCol(r, CVentilSelection::ColTotalPrice)),
                                r == fan->m_nSelPos ? " chosen" : "");
                PrintFan(*fan);
            }
    }
    return 0;
}

struct Maker {
    FanSupplier supplier;
    const char *name;
};

// Returns 0 when no row fails, 3 when some do, and 1 when the unit can't be opened or has no fan.
// The table goes to stdout and the summary for each maker to stderr, so the table can be
// redirected alone.
int Makers()
{
    // Ziehl-Abegg's library is bound at the first selection; the Nicotra/Gebhardt
    // service runs beside the program.
    const QString demo = QStringLiteral(ZOLVA_DEMO_DIR);
    // Linked into the current folder only if it isn't there, since link doesn't replace an
    // existing file.
    if (!QFile::exists(QStringLiteral("libFANSELECT.so")))
        QFile::link(demo + QStringLiteral("/libFANSELECT.so"), QDir::current().absoluteFilePath(QStringLiteral("libFANSELECT.so")));
    const QByteArray service = QFile::encodeName(demo + QStringLiteral("/GOEBHARDT/ProSelecta2_webservice"));
    qunsetenv("PROSELECTA2_WS_NO_SPAWN"); // the installation's environment keeps the program from starting it
    // A service that is already running gives 1, so started stays false and it is left running at
    // the end. Code 0 means this run started it.
    const int startCode = IsWebserviceRunning() ? 1 : StartWebservice(service.constData(), "PRO-Selecta2", 1);
    const bool started = startCode == 0;
    std::fprintf(stderr, "Nicotra/Gebhardt service: %d\n", startCode);
    // The destructor stops the service on each way out, the early returns included. As it is
    // declared before host, the service goes down after the unit is gone.
    struct StopService {
        bool started;
        ~StopService()
        {
            if (started)
                StopWebservice(ProSelecta2ServicePid());
        }
    } stop{started};
    HeadlessAutoTestHost host;
    if (!OpenDemoUnit(host, 1, 1))
        return 1;
    COffer &o = host.Offer();
    CVentMandata *fan = nullptr;
    // Searched from the last section backwards, so with several fans the last one is taken.
    for (int i = o.GetSectionCount() - 1; i >= 0 && !fan; --i)
        fan = dynamic_cast<CVentMandata *>(o.GetSection(i));
    if (!fan)
        return 1;
    // All makers work on the same fan object. The series set for Ziehl-Abegg therefore still
    // stands when ebm-papst follows.
    const Maker makers[] = {{FAN_NICOTRA_GEBHARDT, "Nicotra/Gebhardt"},
                            {FAN_COMEFRI, "Comefri"},
                            {FAN_ZIEHL_ABEGG, "Ziehl-Abegg EC"},
                            {FAN_EBM_PAPST, "ebm-papst EC"}};
    const double flows[] = {2000, 3500, 5000, 6500, 8000};
    const double pressures[] = {150, 300, 500, 800};
    const double transmission = 0.92;
    int failures = 0;
    std::printf("maker;flow;static Pa;row;model;power kW;motor kW;PotAss kW;SFP;SFP from input;fan rpm;motor rpm;drive;section mm;status\n");
    for (const Maker &m : makers) {
        IVentilForm form;
        form.m_pVent = fan;
        CVentilSelection sel(fan, &form);
        fan->m_nSupplier = m.supplier;
        if (m.supplier == FAN_ZIEHL_ABEGG)
            fan->m_nSeries = 2; // EC motors
        // Called after supplier and series are set and before the first duty, so that the
        // selection works with the new maker.
        sel.OnSupplierChanged();
        int rows = 0, bad = 0, noDrive = 0, refused = 0, duties = 0;
        for (double flow : flows)
            for (double pressure : pressures) {
                fan->m_dAirFlow = flow;
                fan->m_dStaticPressure = pressure;
                // The choice of the previous duty is wiped, or its row number would be carried
                // into a list it doesn't belong to.
                fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
                fan->m_nInternalPressure = 0;
                sel.OnSeleziona();
                const int n = sel.m_grid.GetRowCount();
                // The number of candidates tells a maker that found nothing from one whose fans
                // were all kept out of the grid.
                if (n == 0)
                    std::fprintf(stderr, "%s %.0f/%.0f: %zu candidates, none listed\n", m.name, flow, pressure, sel.m_arrResults.size());
                duties += n > 0 ? 1 : 0;
                for (int r = 1; r <= n; ++r) {
                    // The row's place in the grid and the result's place in the array are
                    // different numbers, so the index is read from the row and both are passed on.
                    const int index = sel.m_grid.GetValueRowCol(r, CVentilSelection::ColIndex).toInt();
                    const double motorCell = sel.m_grid.GetValueRowCol(r, CVentilSelection::ColMotorPower).toDouble();
                    const double sfpCell = sel.m_grid.GetValueRowCol(r, CVentilSelection::ColSfp).toDouble();
                    const QString model = sel.m_grid.GetValueRowCol(r, CVentilSelection::ColModel);
                    // Applying the row rewrites the fan, and from here on m_fan, m_motor, m_drive
                    // and m_dPotAss are this row's. The grid's own figures were read before it.
                    const bool applied = sel.ApplyChosenFan(index, r);
                    ++rows;
                    const bool ec = fan->GetAccessoryValue(51) == 855 && fan->IsEcMotor(0, 0);
                    const double input = fan->m_dPotAss;
                    // An EC motor is rated by the input it takes; an AC motor by the
                    // power at its shaft, the fan's and the belt's.
                    const double carried = ec ? input : fan->m_fan.power / (fan->GetAccessoryValue(51) == 855 ? 1.0 : transmission);
                    // The program's SFP: the input power (kW, to 2 decimals) over the flow (m³/s).
                    const double sfp = flow > 0 ? RoundValue(input, 2) / (flow / 3600.0) : 0.0;
                    const bool belt = fan->GetAccessoryValue(51) != 855;
                    // A directly driven fan needs no drive and passes. For a belt fan a pulley
                    // above 0 proves a design, since a reset drive holds -1.
                    const bool hasDrive = !belt || fan->m_drive.fanPulley > 0;
                    const int status = fan->GetWarningTextId();
                    const bool motorOk = motorCell + 1e-9 >= carried;
                    // The grid shows the SFP cut to one decimal.
                    const bool sfpOk = std::fabs(sfpCell - std::trunc(sfp * 10.0 + 1e-9) / 10.0) < 1e-6;
                    // Refusals are counted for the summary but don't enter the failures.
                    if (status == 133420)
                        ++refused;
                    // A row that could not be applied is printed but not judged, because the fan
                    // may not hold that row's values.
                    if (applied && belt && !hasDrive)
                        ++noDrive;
                    if (applied && (!motorOk || !sfpOk))
                        ++bad;
                    std::printf("%s;%.0f;%.0f;%d;%s;%.3f;%.2f;%.3f;%g;%.3f;%d;%d;%s;%d;%d%s%s\n", m.name, flow, pressure, r,
                                qPrintable(model), fan->m_fan.power, motorCell, input, sfpCell, sfp, fan->m_fan.speed,
                                fan->m_motor.motorSpeed,
                                belt ? qPrintable(fan->m_drive.fanPulleyCode + QStringLiteral("/") + fan->m_drive.motorPulleyCode)
                                     : "direct",
                                fan->GetLength(), status, applied && !motorOk ? " MOTOR" : "", applied && !sfpOk ? " SFP" : "");
                }
            }
        std::fprintf(stderr, "%s: %d of 20 duties listed, %d rows, %d refused (133420), %d belt rows without a drive, "
                             "%d rows whose motor or SFP is wrong\n",
                     m.name, duties, rows, refused, noDrive, bad);
        // Motor and SFP errors share one count, so a row wrong in both adds 1. A belt row without
        // a drive adds 1 more.
        failures += bad + noDrive;
    }
    return failures == 0 ? 0 : 3;
}

// The pointer types are taken from the header's declarations, so a changed signature there changes
// the calls here too.
struct Sire {
    decltype(&::SelectRec) select = nullptr;
    decltype(&::GetRecResults) results = nullptr;
    decltype(&::SetPricePathERI) eriPrices = nullptr;
};

// Offsets are bytes into a block of doubles: 152 is field[19]. They must be multiples of 8, as the
// division drops a remainder.
void Set(SRecuInput &in, int offset, double v) { in.field[offset / 8] = v; }
double At(const SRecuRawResult &r, int offset) { return r.value[offset / 8]; }

// One working point. Recovery gives the limit to the library as it stands and adds the tolerance
// only when it checks the drops.
struct Duty {
    double flow, ratio;     // outdoor flow, exhaust over outdoor flow
    double tOut, rhOut;     // outdoor air
    double maxDrop;         // Pa
};

constexpr double kBar = 1.01325;

// kg/s of dry air and J/kg of humid air (humidity ratio in g/kg).
double DryMass(double flow, double t, double rh)
{
    const CGas g;
    // The density is that of the humid air, so it is divided by the humid mass that goes with 1 kg
    // of dry air. For 3600 m³/h at 1.2 kg/m³ and 10 g/kg: 1.2 / 1.01 = 1.188 kg/s.
    return flow / 3600 * g.GetDensity(t, rh, kBar) / (1 + g.GetHumidityRatio(t, rh, kBar) / 1000);
}
double Enthalpy(double t, double x) { return CGas().GetEnthalpy(t, x / 1000, kBar); }

// The counts are records over the tolerance. The worst values are kept for all records, so a
// library that passes still shows how close it came.
struct Tally {
    int records = 0, heat = 0, moisture = 0, drops = 0;
    double worstHeat = 0, worstMoisture = 0, worstDrop = 0;
};

// One record's balances: the outdoor air's enthalpy rise against the
// exhaust's fall, the water one gives up against what the other takes and
// the condensate; the drops against 1.1 x 1.03 x the limit (plates) or 1.03 x
// the limit (rotors).
void Check(Tally &t, const Duty &d, double tSo, double xSo, double tEo, double xEo, double power, double condensate,
           double drop1, double drop2, double allowance)
{
    const CGas g;
    const double qE = d.flow * d.ratio;
    // The exhaust is fixed at 22 °C and 40 %, the same state Recovery puts into its requests.
    // Changing it in one place alone would break every balance.
    const double xS = g.GetHumidityRatio(d.tOut, d.rhOut, kBar), xE = g.GetHumidityRatio(22, 40, kBar);
    const double m1 = DryMass(d.flow, d.tOut, d.rhOut), m2 = DryMass(qE, 22, 40);
    const double gain = m1 * (Enthalpy(tSo, xSo) - Enthalpy(d.tOut, xS)), loss = m2 * (Enthalpy(22, xE) - Enthalpy(tEo, xEo));
    // kg/s times J/kg gives watts, and the error is relative to the gain. The floor of 1 W keeps a
    // gain near zero or below it from spoiling the division.
    const double heatError = std::fabs(gain - loss) / std::max(gain, 1.0);
    const double powerError = std::fabs(power - gain) / std::max(gain, 1.0);
    // What the exhaust loses beyond what the outdoor air takes up must have condensed. With 1.5
    // kg/s losing 1 g/kg and nothing taken up, that is 1.5 / 1000 x 3600 = 5.4 kg/h.
    const double water = (m2 * (xE - xEo) - m1 * (xSo - xS)) / 1000 * 3600; // kg/h condensed
    // The floor of 1 kg/h keeps tiny amounts of water from showing as large relative errors.
    const double moistureError = std::fabs(water - condensate) / std::max(1.0, std::max(water, condensate));
    t.worstHeat = std::max({t.worstHeat, heatError, powerError});
    t.worstMoisture = std::max(t.worstMoisture, moistureError);
    t.worstDrop = std::max(t.worstDrop, std::max(drop1, drop2) / allowance);
    // A record counts once here, whether the two streams disagree, the stated power is off, or
    // both.
    t.heat += heatError > 0.01 || powerError > 0.01 ? 1 : 0;
    t.moisture += moistureError > 0.01 ? 1 : 0;
    t.drops += std::max(drop1, drop2) > allowance + 1e-9 ? 1 : 0;
    ++t.records;
}

// Runs three parts: the balances of six libraries, the temperature ratio against size, and ERI
// through the program. Returns 1 when something can't be loaded or opened and 3 when a check
// fails.
int Recovery()
{
    // An absolute path makes the loader take the copy in the current folder without a search.
    // RTLD_NOW resolves the symbols at once, so an unresolved one shows here and not in the middle
    // of a selection.
    void *h = dlopen(QDir::current().absoluteFilePath(QStringLiteral("libsirelib.so")).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        return 1;
    Sire api;
    api.select = reinterpret_cast<decltype(api.select)>(dlsym(h, "SelectRec"));
    api.results = reinterpret_cast<decltype(api.results)>(dlsym(h, "GetRecResults"));
    api.eriPrices = reinterpret_cast<decltype(api.eriPrices)>(dlsym(h, "SetPricePathERI"));
    if (!api.select || !api.results || !api.eriPrices)
        return 1;
    // The price file where the installation puts it (the profile's client data folder).
    const QString eri = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("PathProgramDataClient"))
                        + QStringLiteral("PriceERI.ceceri");
    // Set before the first selection, since the ERI requests follow further down. The pointer
    // leads into eri, which lives until the function ends.
    api.eriPrices(reinterpret_cast<const char16_t *>(eri.utf16()));
    // Five flows with four air states each make 20 duties. The 0 in the inner list is a
    // placeholder that the outer flow replaces.
    std::vector<Duty> duties;
    for (const double flow : {2000.0, 3500.0, 5000.0, 6500.0, 8000.0})
        for (const Duty &k : {Duty{0, 1.0, -5, 80, 250}, Duty{0, 0.8, -15, 80, 250}, Duty{0, 1.25, 5, 60, 150},
                              Duty{0, 0.8, -5, 40, 200}})
            duties.push_back({flow, k.ratio, k.tOut, k.rhOut, k.maxDrop});
    const CGas g;
    const auto rh2x = [&](double t, double rh) { return g.GetHumidityRatio(t, rh, kBar); };
    struct Kind {
        const char *name;
        int code;
        bool plate;
    };
    int failures = 0;
    std::printf("library;kind;duties answered;records;heat over 1 %%;moisture over 1 %%;drops over;worst heat %%;worst moisture %%;worst drop/allowance\n");
    for (const Kind &k : {Kind{"plate Tervalo", 23, true}, Kind{"plate ERI", 20, true}, Kind{"plate Hoval", 17, true},
                          Kind{"rotor Tervalo", SIRELIB_KIND_TERVALO, false}, Kind{"rotor Hoval", SIRELIB_KIND_HOVAL, false},
                          Kind{"rotor Klingenburg", SIRELIB_KIND_KLINGENBURG, false}}) {
        Tally t;
        int answered = 0;
        for (const Duty &d : duties) {
            // Zeroed for each duty, so the fields not named below go in as 0 and nothing is left
            // from the request before.
            SRecuInput in{};
            const double qE = d.flow * d.ratio;
            if (k.plate) {
                // Plates are filled by byte offset and rotors by index, but the layout is shared:
                // offset 40 is f[5], the outdoor flow, and offset 128 is f[16], the drop limit.
                Set(in, 0, k.code), Set(in, 8, qE), Set(in, 16, kBar), Set(in, 24, 22), Set(in, 32, 40);
                Set(in, 40, d.flow), Set(in, 56, d.tOut), Set(in, 64, d.rhOut), Set(in, 128, d.maxDrop), Set(in, 136, 50);
                if (k.code == 23) {
                    Set(in, 152, 1), Set(in, 240, -2400), Set(in, 248, -1250), Set(in, 608, 1);
                } else {
                    Set(in, 112, 1250), Set(in, 120, 2400), Set(in, 104, 0);
                }
            } else {
                double *f = in.field;
                f[0] = k.code, f[1] = qE, f[2] = kBar, f[3] = 22, f[4] = 40, f[5] = d.flow, f[7] = d.tOut, f[8] = d.rhOut;
                f[16] = d.maxDrop, f[17] = 60, f[19] = 1, f[25] = 1;
                if (k.code == SIRELIB_KIND_TERVALO) {
                    f[11] = 1.7, f[76] = 1;
                } else if (k.code == SIRELIB_KIND_HOVAL) {
                    f[87] = 60, f[88] = -1;
                } else {
                    // Klingenburg takes humidity ratios in g/kg where the others take relative
                    // humidity. These lines overwrite the common values, so they must stay after
                    // them.
                    f[4] = rh2x(22, 40), f[8] = rh2x(d.tOut, d.rhOut), f[11] = 2.0, f[25] = 2;
                }
            }
            const int n = api.select(&in);
            // A duty without an answer is not a failure. It shows only as a lower number of duties
            // answered.
            if (n <= 0)
                continue;
            ++answered;
            // Records count from 1. They are fetched by number alone, with nothing to say which
            // request they belong to, so they are read before the next select.
            for (int i = 1; i <= n; ++i) {
                SRecuRawResult r{};
                api.results(i, &r);
                if (k.plate) {
                    // A plate passes no moisture: the outdoor air keeps its own.
                    const bool rh = k.code != 23;
                    const double xSo = rh ? rh2x(At(r, 0x18), At(r, 0x20)) : At(r, 0x20);
                    const double xEo = rh ? rh2x(At(r, 0x50), At(r, 0x58)) : At(r, 0x58);
                    // The condensate is worked out here from what the exhaust loses. In Check that
                    // share cancels, so its moisture error comes down to the change in the outdoor
                    // air's humidity.
                    const double water = DryMass(qE, 22, 40) * (rh2x(22, 40) - xEo) / 1000 * 3600;
                    // With a limit of 250 Pa the allowance is 250 x 1.03 x 1.1 = 283.25 Pa. For a
                    // rotor it is 257.5 Pa.
                    Check(t, d, At(r, 0x18), xSo, At(r, 0x50), xEo, At(r, 0x78), water, At(r, 0x10), At(r, 0x48),
                          d.maxDrop * 1.03 * 1.1);
                    // A second look at the same rule, relative to the outdoor humidity. It adds to
                    // the same counter, so one record can count twice.
                    if (std::fabs(xSo - rh2x(d.tOut, d.rhOut)) > 0.01 * rh2x(d.tOut, d.rhOut))
                        ++t.moisture;
                } else {
                    const bool rh = k.code == SIRELIB_KIND_HOVAL;
                    const double xSo = rh ? rh2x(At(r, 24), At(r, 32)) : At(r, 32);
                    const double xEo = rh ? rh2x(At(r, 80), At(r, 88)) : At(r, 88);
                    // The offsets are those of the plates written in decimal, 24 for 0x18 and 120
                    // for 0x78. The condensate is the library's own figure at 136, so this balance
                    // does test it.
                    Check(t, d, At(r, 24), xSo, At(r, 80), xEo, At(r, 120), At(r, 136), At(r, 16), At(r, 72),
                          d.maxDrop * 1.03);
                }
            }
        }
        std::printf("%s;%d;%d;%d;%d;%d;%d;%.3f;%.3f;%.3f\n", k.name, k.code, answered, t.records, t.heat, t.moisture,
                    t.drops, 100 * t.worstHeat, 100 * t.worstMoisture, t.worstDrop);
        failures += t.heat + t.moisture + t.drops;
    }

    // The plates' temperature ratio against their size at a flow ratio of
    // 0.8: the exchangers the fresh air passes at 96.5 % of the smaller
    // stream's capacity all show 0.965 x 0.8 = 77.2 %.
    {
        SRecuInput in{};
        // 2400 over 3000 m³/h gives the flow ratio of 0.8.
        Set(in, 0, 23), Set(in, 8, 2400), Set(in, 16, kBar), Set(in, 24, 22), Set(in, 32, 40);
        Set(in, 40, 3000), Set(in, 56, -15), Set(in, 64, 80), Set(in, 128, 400), Set(in, 136, 30);
        Set(in, 152, 1), Set(in, 240, -2400), Set(in, 248, -2400), Set(in, 608, 1);
        const int n = api.select(&in);
        std::vector<std::pair<double, double>> points; // finned length x pieces, ratio
        int capped = 0;
        for (int i = 1; i <= n; ++i) {
            SRecuRawResult r{};
            api.results(i, &r);
            // Millimetres become metres, and a piece count of 0 is taken as one piece: 2500 mm in
            // 2 pieces is 5 m.
            points.push_back({At(r, 0x390) * std::max(1.0, At(r, 0x380)) / 1000, At(r, 0x328)});
            // The number at the cap is printed for information and doesn't affect the return code.
            capped += std::fabs(At(r, 0x328) - 77.2) < 0.05 ? 1 : 0;
        }
        std::printf("flow ratio 0.8: %d records, %d at 77.2 %%\n", n, capped);
        const QString shots = QString::fromLocal8Bit(qgetenv("ZOLVA_SHOTS"));
        // The chart is drawn only when the variable names a folder and there are points to show.
        if (!shots.isEmpty() && !points.empty()) {
            QImage image(900, 560, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            double maxArea = 0;
            for (const auto &pt : points)
                maxArea = std::max(maxArea, pt.first);
            const QRectF plot(80, 40, 780, 440);
            // The axis runs 5 % past the largest value, so the last point stays clear of the
            // frame.
            const auto X = [&](double a) { return plot.left() + plot.width() * a / (maxArea * 1.05); };
            // 40 to 90 % fill the 440 pixels upwards. 77.2 % lies at 480 - 440 x 37.2 / 50 =
            // 152.6. A ratio outside that range would be drawn outside the frame.
            const auto Y = [&](double ratio) { return plot.bottom() - plot.height() * (ratio - 40) / 50; };
            painter.setPen(Qt::black);
            painter.drawRect(plot);
            for (int v = 40; v <= 90; v += 10) {
                painter.drawText(QPointF(40, Y(v) + 4), QString::number(v));
                // Grey is for the grid line only. The pen goes back to black for the next number.
                painter.setPen(QColor(220, 220, 220));
                painter.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
                painter.setPen(Qt::black);
            }
            painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
            painter.drawLine(QPointF(plot.left(), Y(77.2)), QPointF(plot.right(), Y(77.2)));
            painter.drawText(QPointF(plot.left() + 6, Y(77.2) - 6), QStringLiteral("0.965 x 0.8 = 77.2 %"));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 90, 200));
            for (const auto &pt : points)
                painter.drawEllipse(QPointF(X(pt.first), Y(pt.second)), 3.5, 3.5);
            painter.setPen(Qt::black);
            for (int k = 0; k <= 5; ++k) {
                const double a = maxArea * 1.05 * k / 5;
                painter.drawText(QPointF(X(a) - 12, plot.bottom() + 16), QString::number(a, 'f', 1));
            }
            painter.drawText(QPointF(plot.left(), 16), QStringLiteral("Plate exchangers of the Tervalo search, 3000 m³/h fresh at -15 °C, "
                                                                       "2400 m³/h exhaust at 22 °C:"));
            painter.drawText(QPointF(plot.left(), 32), QStringLiteral("fresh-side temperature ratio (%) against the finned "
                                                                       "length of all pieces (m)"));
            painter.drawText(QPointF(plot.center().x() - 80, plot.bottom() + 36),
                             QStringLiteral("finned length x pieces, m"));
            // The painter is ended before saving, so that all drawing has reached the image and
            // nothing still paints on it.
            painter.end();
            image.save(shots + QStringLiteral("/plate-ratio-at-flow-ratio-0.8.png"));
        }
    }

    // ERI through the program's plate selection on the demo plate unit.
    HeadlessAutoTestHost host;
    if (!OpenDemoUnit(host, 1, 1))
        return 1;
    COffer &o = host.Offer();
    for (int i = 0; i < o.GetSectionCount(); ++i)
        if (auto *plate = dynamic_cast<CRecupStaticoSect *>(o.GetSection(i))) {
            // This goes through the program's own binding of the library and not through the
            // pointers loaded above, so it covers the code a user of the form runs.
            CPlateSelection selection(*plate, zolva::suppliers::sirelib());
            selection.m_nSupplier = PLATE_ERI;
            selection.m_nKind = 4;
            selection.SelectPlateRecovery();
            std::printf("ERI on the demo plate unit: %zu rows listed", selection.Rows().size());
            // The first result is read only when rows are listed, as the index 0 needs at least
            // one.
            if (!selection.Rows().empty())
                std::printf(", the first %s", qPrintable(selection.Results()[0].Code()));
            std::printf("\n");
            // An empty list counts as a failure here, unlike a duty without an answer in the table
            // above.
            failures += selection.Rows().empty() ? 1 : 0;
        }
    return failures == 0 ? 0 : 3;
}

} // namespace

// The program runs twice. Called with one word, it starts itself again with --child in a fresh
// demo installation, and the child does the work. An unknown word is noticed only in the child,
// which then returns 2.
int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray what = argv[2];
        return RunHeadlessBuild(
            argc, argv, [&] { return what.endsWith("demo") ? DemoOffers() : what.endsWith("makers") ? Makers() : what.endsWith("recovery") ? Recovery() : 2; }, true);
    }
    // Reached by the parent only, since the child returns above and hands argc and argv to
    // RunHeadlessBuild instead.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zolva_fanrec_client demo|makers|recovery\n");
        return 2;
    }
    return RunInFreshDemoInstallation(QStringLiteral("--child"), QString::fromLocal8Bit(argv[1]));
}
