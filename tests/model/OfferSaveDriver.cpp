// Saves offers in a process of its own, for the tests of other writers and
// of a save that is killed: one line on standard output after every save
// ("SAVED <offer> <number> <unit row> <place>"), "FAILED" when one fails.
//
//   zolva_offer_save_driver <database> flip <offer>
//       forever: opens the offer's first unit and saves it over itself as
//       the other variant (three sections tagged "A" or five tagged "B")
//   zolva_offer_save_driver <database> new-offers <count>
//       saves <count> new offers of the current year
//   zolva_offer_save_driver <database> new-units <offer> <count>
//       saves <count> new units into the offer
//
// <database> is what OpenDataSource takes: an SQLite file or a data-link file.
// Standard input is read first: the writers start together when it closes.

#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "model/Offer.h"
#include "model/UnitLoader.h"
#include "platform/OfferDialogs.h"
#include "sections/KindRegistration.h"
#include "support/DriverProgram.h"
#include "support/PersistingSections.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void report(const COffer &o, bool ok)
{
    if (ok)
        std::printf("SAVED %d %d %d %d\n", o.IDOffer, int(o.Progr), o.IDOfferRighe, o.POSMACCHINA);
    else
        std::printf("FAILED\n");
    std::fflush(stdout);
}

// Three sections tagged "A" or five tagged "B", each with its own rows.
void buildVariant(COffer &o, bool b)
{
    o.DeleteAllSections();
    o.m_arrExtraPrices.clear();
    o.m_arrGlossary.clear();
    const std::vector<int> kinds = b ? std::vector<int>{SECT_COOLING_COIL, SECT_FAN, SECT_RECOVERY_COIL, SECT_JOINT, SECT_HEATING_COIL}
                                     : std::vector<int>{SECT_FAN, SECT_RECOVERY_COIL, SECT_DX_COIL};
    for (int type : kinds) {
        CBaseSect *s = zolva::test::AddTestSection(o, type, -1, 500);
        s->SetAccessoryValue(26, b ? 61 : 62);
    }
    for (int i = 0; i < (b ? 3 : 1); ++i) {
        auto line = std::make_unique<przextra>();
        line->m_strDescr = QStringLiteral("%1 %2").arg(b ? QStringLiteral("B") : QStringLiteral("A")).arg(i);
        o.m_arrExtraPrices.push_back(std::move(line));
    }
    o.TAG = b ? QStringLiteral("B") : QStringLiteral("A");
    o.UpdateSectionLayout(false);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    CDatabaseHolders holders;
    if (!zolva::test::OpenDriverDatabase(args[0], holders))
        return 3;
    zolva::sections::RegisterSectionKinds();
    zolva::test::ScopedPersistingSections sections;

    // Wait for the start.
    while (std::fgetc(stdin) != EOF) {
    }

    const QString mode = args[1];
    if (mode == QLatin1String("flip") && args.size() == 3) {
        const int offer = args[2].toInt();
        for (;;) {
            COffer o;
            if (!o.OpenOffer(offer, -1) || !LoadCurrentUnit(o)) {
                report(o, false);
                return 4;
            }
            buildVariant(o, o.TAG == QLatin1String("A"));
            o.ApplySaveChoice(zolva::platform::OfferSaveChoice::CurrentUnit);
            report(o, o.SaveOffer(nullptr));
        }
    }
    if (mode == QLatin1String("new-offers") && args.size() == 3) {
        for (int i = 0; i < args[2].toInt(); ++i) {
            COffer o;
            buildVariant(o, false);
            o.ApplySaveChoice(zolva::platform::OfferSaveChoice::NewOffer);
            report(o, o.SaveOffer(nullptr));
        }
        return 0;
    }
    if (mode == QLatin1String("new-units") && args.size() == 4) {
        COffer o;
        if (!o.OpenOffer(args[2].toInt(), -1) || !LoadCurrentUnit(o))
            return 4;
        for (int i = 0; i < args[3].toInt(); ++i) {
            o.ApplySaveChoice(zolva::platform::OfferSaveChoice::NewUnitInOffer);
            report(o, o.SaveOffer(nullptr));
        }
        return 0;
    }
    return 2;
}
