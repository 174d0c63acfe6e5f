// zolva_fanrec_client <what>: a client of the demo installation's stand-ins,
// run in a fresh copy of the demo installation through the program's own
// sections, as a designer would use them in the forms.
//   demo    the ready-made offers' fans: fan, motor and belt drive.
//   makers  4 makers x 20 duties on the demo plate unit's supply fan: every
//           row's motor against the power it carries, its SFP against its
//           electrical input, and the belt-driven rows' drives.
#include "autotest/HeadlessAutoTestHost.h"
#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelection.h"
#include "support/HeadlessBuild.h"

#include <proselecta2_ws.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace zolva::test;

namespace {

QString Text(const char *field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, uint(size)))).trimmed(); }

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
    if (!opened || !host.ReloadUnit())
        return false;
    host.NotifyFanViewsAt(99);
    if (o.PosRipresa != -1)
        host.NotifyFanViewsAt(-1);
    host.RecalcUnit();
    return true;
}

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
    std::vector<Row> rows;
    while (q.next())
        rows.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    for (const Row &r : rows) {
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
                fan->DesignDrive();
                std::printf("  after a new drive design:\n");
                PrintFan(*fan);
            }
    }
    return 0;
}

struct Maker {
    FanSupplier supplier;
    const char *name;
};

int Makers()
{
    // Ziehl-Abegg's library is bound at the first selection; the Nicotra/Gebhardt
    // service runs beside the program.
    const QString demo = QStringLiteral(ZOLVA_DEMO_DIR);
    if (!QFile::exists(QStringLiteral("libFANSELECT.so")))
        QFile::link(demo + QStringLiteral("/libFANSELECT.so"), QDir::current().absoluteFilePath(QStringLiteral("libFANSELECT.so")));
    const QByteArray service = QFile::encodeName(demo + QStringLiteral("/GOEBHARDT/ProSelecta2_webservice"));
    qunsetenv("PROSELECTA2_WS_NO_SPAWN"); // the installation's environment keeps the program from starting it
    const int startCode = IsWebserviceRunning() ? 1 : StartWebservice(service.constData(), "PRO-Selecta2", 1);
    const bool started = startCode == 0;
    std::fprintf(stderr, "Nicotra/Gebhardt service: %d\n", startCode);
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
    for (int i = o.GetSectionCount() - 1; i >= 0 && !fan; --i)
        fan = dynamic_cast<CVentMandata *>(o.GetSection(i));
    if (!fan)
        return 1;
    const Maker makers[] = {{FAN_NICOTRA_GEBHARDT, "Nicotra/Gebhardt"},
                            {FAN_COMEFRI, "Comefri"},
                            {FAN_ZIEHL_ABEGG, "Ziehl-Abegg EC"},
                            {FAN_EBM_PAPST, "ebm-papst EC"}};
    const double flows[] = {2000, 3500, 5000, 6500, 8000};
    const double pressures[] = {150, 300, 500, 800};
    const double transmission = 0.92;
    int failures = 0;
    std::printf("maker;flow;static Pa;row;model;power kW;motor kW;PotAss kW;SFP;SFP from input;fan rpm;motor rpm;drive;status\n");
    for (const Maker &m : makers) {
        IVentilForm form;
        form.m_pVent = fan;
        CVentilSelection sel(fan, &form);
        fan->m_nSupplier = m.supplier;
        if (m.supplier == FAN_ZIEHL_ABEGG)
            fan->m_nSeries = 2; // EC motors
        sel.OnSupplierChanged();
        int rows = 0, bad = 0, noDrive = 0, refused = 0, duties = 0;
        for (double flow : flows)
            for (double pressure : pressures) {
                fan->m_dAirFlow = flow;
                fan->m_dStaticPressure = pressure;
                fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
                fan->m_nInternalPressure = 0;
                sel.OnSeleziona();
                const int n = sel.m_grid.GetRowCount();
                if (n == 0)
                    std::fprintf(stderr, "%s %.0f/%.0f: %zu candidates, none listed\n", m.name, flow, pressure, sel.m_arrResults.size());
                duties += n > 0 ? 1 : 0;
                for (int r = 1; r <= n; ++r) {
                    const int index = sel.m_grid.GetValueRowCol(r, CVentilSelection::ColIndex).toInt();
                    const double motorCell = sel.m_grid.GetValueRowCol(r, CVentilSelection::ColMotorPower).toDouble();
                    const double sfpCell = sel.m_grid.GetValueRowCol(r, CVentilSelection::ColSfp).toDouble();
                    const QString model = sel.m_grid.GetValueRowCol(r, CVentilSelection::ColModel);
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
                    const bool hasDrive = !belt || fan->m_drive.fanPulley > 0;
                    const int status = fan->GetWarningTextId();
                    const bool motorOk = motorCell + 1e-9 >= carried;
                    // The grid shows the SFP cut to one decimal.
                    const bool sfpOk = std::fabs(sfpCell - std::trunc(sfp * 10.0 + 1e-9) / 10.0) < 1e-6;
                    if (status == 133420)
                        ++refused;
                    if (applied && belt && !hasDrive)
                        ++noDrive;
                    if (applied && (!motorOk || !sfpOk))
                        ++bad;
                    std::printf("%s;%.0f;%.0f;%d;%s;%.3f;%.2f;%.3f;%g;%.3f;%d;%d;%s;%d%s%s\n", m.name, flow, pressure, r,
                                qPrintable(model), fan->m_fan.power, motorCell, input, sfpCell, sfp, fan->m_fan.speed,
                                fan->m_motor.motorSpeed,
                                belt ? qPrintable(fan->m_drive.fanPulleyCode + QStringLiteral("/") + fan->m_drive.motorPulleyCode)
                                     : "direct",
                                status, applied && !motorOk ? " MOTOR" : "", applied && !sfpOk ? " SFP" : "");
                }
            }
        std::fprintf(stderr, "%s: %d of 20 duties listed, %d rows, %d refused (133420), %d belt rows without a drive, "
                             "%d rows whose motor or SFP is wrong\n",
                     m.name, duties, rows, refused, noDrive, bad);
        failures += bad + noDrive;
    }
    return failures == 0 ? 0 : 3;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray what = argv[2];
        return RunHeadlessBuild(
            argc, argv, [&] { return what.endsWith("demo") ? DemoOffers() : what.endsWith("makers") ? Makers() : 2; }, true);
    }
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zolva_fanrec_client demo|makers\n");
        return 2;
    }
    return RunInFreshDemoInstallation(QStringLiteral("--child"), QString::fromLocal8Bit(argv[1]));
}
