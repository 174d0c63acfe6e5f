// zolva_demo_offers <file>: builds the demo installation's ready-made offers
// in the demo catalogue and writes them, after the VERSIONE row, as the rows
// script of its offers database (data/databases/offerte/demo.sql). A new user
// opens them from the offer chooser: a unit with a plate heat recovery and
// one with a rotary heat recovery, each with its exchanger chosen (a plate
// that meets the Ecodesign recovery floor), fans on both lines, calculated,
// laid out and priced.

#include "autotest/RegressionSet.h"
#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/UnitRelayout.h"
#include "platform/Helpers.h"
#include "platform/OfferDialogs.h"
#include "support/HeadlessBuild.h"
#include "pricing/PriceSheet.h"
#include "pricing/UnitRecalculation.h"
#include "sections/common/SupplierLibraries.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zolva::test;

namespace {

const QDate kDemoDate(2026, 12, 31);

struct Part {
    int type;
    bool returnLine = false;
};

struct OfferSpec {
    const char *reference; // the unit's designation (RIFERIMENTO)
    int size;              // IDMACCHINA of series 1
    int flow;              // supply flow, m³/h; the return flow is 80 % of it
    std::vector<Part> parts;
};

const std::vector<OfferSpec> &Specs()
{
    constexpr bool R = true;
    static const std::vector<OfferSpec> specs{
        {"Demo plate heat recovery", 3, 3000,
         {{SECT_CELL_FILTER, R}, {SECT_PLATE_RECOVERY}, {SECT_FAN, R}, {SECT_BAG_FILTER}, {SECT_FAN}}},
        {"Demo rotary heat recovery", 3, 5000,
         {{SECT_CELL_FILTER, R}, {SECT_ROTARY_RECOVERY}, {SECT_FAN, R}, {SECT_BAG_FILTER}, {SECT_FAN}}},
    };
    return specs;
}

// A demo shows a sound unit: of the exchangers its plate form lists within
// the drop, the widest that meets the Ecodesign recovery floor of the tier
// in force is ticked, as a designer ticks it in the grid; without one the
// form's own choice stays.
void TickWidestCompliantPlate(COffer &u)
{
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        auto *plate = dynamic_cast<CRecupStaticoSect *>(u.GetSection(i));
        if (!plate)
            continue;
        CPlateSelection selection(*plate, zolva::suppliers::sirelib());
        selection.m_nSupplier = plate->m_nMarca;
        selection.SelectPlateRecovery();
        int best = -1, width = 0;
        for (std::size_t row = 0; row < selection.Rows().size(); ++row) {
            const PlateGridRow &r = selection.Rows()[row];
            const SRecuResult &result = selection.Results()[std::size_t(r.index)];
            if (!r.OverAllowance() && RoundValue(result.ErpEfficiency(), 1) >= selection.ErpThreshold()
                && (best < 0 || result.larghezza > width)) {
                best = int(row);
                width = result.larghezza;
            }
        }
        if (best >= 0)
            selection.TickRow(best);
    }
}

int BuildOffers(const QString &out)
{
    CDatabaseHolders *h = ActiveDatabases();
    if (!h || !h->m_dbOfferte.IsOpen())
        return 1;
    for (const OfferSpec &spec : Specs()) {
        auto o = std::make_unique<COffer>();
        COffer &u = *o;
        u.ESECUZIONE = 0;
        u.Serie = 1;
        u.SpessorePannelli = 1;
        u.latoispezione = 1;
        u.Verticale = 0;
        // A demo user expects the Ecodesign verdict on the sheet and in the pane.
        u.ECO = 1;
        u.RIFERIMENTO = QString::fromUtf8(spec.reference);
        u.DataOfferta = QDateTime(kDemoDate, QTime(0, 0));
        if (!ApplyMachineSize(u, spec.size, spec.flow)) {
            std::fprintf(stderr, "no size %d\n", spec.size);
            return 1;
        }
        u.UpdateMaxModuleLength();
        for (const Part &p : spec.parts) {
            CBaseSect *s = u.AddSection(p.type, -1);
            if (!s) {
                std::fprintf(stderr, "%s: no section of type %d\n", spec.reference, p.type);
                return 1;
            }
            s->SetUpperLevel(p.returnLine);
            u.UpdateSectionLayout(false);
        }
        OpenRecoveryForms(u);
        zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
        // The designer's first choices: Tervalo's exchanger for 70 %, then
        // the fans, which overcome its drops.
        SelectTervaloRecoveries(u, 70.0);
        TickWidestCompliantPlate(u);
        zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
        SelectFirstComefriFans(u);
        zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
        RelayoutOfferHost relayout(u);
        RelayoutUnit(u, relayout, false);
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        u.ApplySaveChoice(zolva::platform::OfferSaveChoice::NewOffer);
        if (!u.SaveOffer(nullptr)) {
            std::fprintf(stderr, "%s: not saved\n", spec.reference);
            return 1;
        }
        // Stored as every road opens it.
        const std::unique_ptr<HeadlessAutoTestHost> host = StoreAsOpened(u.IDOffer, u.IDOfferRighe);
        if (!host) {
            std::fprintf(stderr, "%s: not stored as opened\n", spec.reference);
            return 1;
        }
        COffer &r = host->Offer();
        std::fprintf(stderr, "%s: offer %d unit %d, %d sections, %s, length %d, weight %.1f, price %.2f\n",
                     spec.reference, r.IDOffer, r.IDOfferRighe, r.GetSectionCount(),
                     r.IsUnitCalculated() ? "calculated" : "not calculated", r.CalcUnitLength(), r.m_dUnitWeight,
                     CurrencyToDouble(r.m_curUnitPrice));
        int missing = 0;
        for (int i = 0; i < r.GetSectionCount(); ++i)
            if (!r.GetSection(i)->IsCalculated()) {
                std::fprintf(stderr, "  section %d (type %d) not calculated\n", i, r.GetSection(i)->m_nType);
                ++missing;
            }
        // A demo offer the user opens uncalculated would teach the wrong thing.
        if (missing)
            return 1;
    }
    // The offers of the demo's year whenever they are built: the script
    // changes only with what they hold, and the chooser finds them as before.
    if (!QSqlQuery(h->m_dbOfferte.Session()).exec(QStringLiteral("UPDATE OFFERTE SET Anno = %1").arg(kDemoDate.year())))
        return 1;
    QFile f(out);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    f.write("-- The demo installation's offers database: VERSIONE and the ready-made\n"
            "-- offers a new user opens from the chooser (a plate and a rotary heat\n"
            "-- recovery unit). Written by `zolva_demo_offers`.\n"
            "INSERT INTO VERSIONE (VERSIONE) VALUES ('3.3.1.43');\n");
    f.write(zolva::autotest::DumpOfferTables(h->m_dbOfferte.Session()).toUtf8());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        const QString out = QString::fromLocal8Bit(argv[2]);
        return RunHeadlessBuild(argc, argv, [&] { return BuildOffers(out); });
    }
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zolva_demo_offers <out.sql>\n");
        return 2;
    }
    return RunInFreshDemoInstallation(QStringLiteral("--child"), QString::fromLocal8Bit(argv[1]));
}
