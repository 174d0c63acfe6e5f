#include "RealUnits.h"

#include "ProgramBench.h"

#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "exchange/TransferFile.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "sections/UnitOpening.h"
#include "platform/Helpers.h"
#include "platform/OfferDialogs.h"
#include "pricing/PriceSheet.h"
#include "support/HeadlessBuild.h"
#include "ui/MainFrame.h"
#include "ui/ZolvaDoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <iterator>
#include <map>

using zolva::platform::OfferSaveChoice;

namespace real_units {

namespace {

// The offer and unit row of the demo's ready-made unit of that reference.
std::optional<UnitRow> DemoUnit(const QString &reference)
{
    CDynamicCommand q;
    if (!Offers().QueryQuietly(q, QStringLiteral("SELECT IDOffer, IDOfferRighe FROM OFFERTE_RIGHE WHERE RIFERIMENTO = ?"),
                               {reference})
        || q.IsEOF())
        return std::nullopt;
    return std::make_pair(q.GetLong(1), q.GetLong(2));
}


// A new offer of `copies` copies of a stored unit, as opening it and saving
// it again as a new unit of the offer stores them; -1 when one failed.
int StoreCopies(UnitRow unit, int copies)
{
    zolva::platform::OfferDialogsRecorder dialogs; // the proposed offer number
    COffer c;
    if (!c.OpenOffer(unit.first, unit.second) || !OpenStoredUnit(c))
        return -1;
    c.m_arrRigheOfferta.clear();
    for (int n = 0; n < copies; ++n) {
        c.RIFERIMENTO = QStringLiteral("Copy %1").arg(n + 1);
        c.ApplySaveChoice(n == 0 ? OfferSaveChoice::NewOffer : OfferSaveChoice::NewUnitInOffer);
        if (!c.SaveOffer(nullptr))
            return -1;
    }
    return c.IDOffer;
}

// The regression set's units (those of its run) in one offer of the offers
// database: each offer of the set carried in through its transfer file, as
// the regression check restores it, and its units moved into the first.
int StoreRegressionSet()
{
    zolva::platform::OfferDialogsRecorder dialogs;
    CDatabaseHolders &h = *ActiveDatabases();
    CDataSource source;
    const QString set = QDir::currentPath() + QStringLiteral("/regression/offertetest.mdb");
    if (!OpenDataSource(set, source, QString(), QString()))
        return -1;
    CDBOfferte testOffers;
    if (!testOffers.Open(source))
        return -1;
    std::vector<int> offers;
    {
        CDynamicCommand q;
        if (!testOffers.QueryQuietly(q, QStringLiteral("SELECT DISTINCT IDOffer FROM OFFERTE_RIGHE WHERE ESCLUDIF9 IS "
                                                       "NULL OR ESCLUDIF9 <> 1 ORDER BY IDOffer")))
            return -1;
        for (; !q.IsEOF(); q.MoveNext())
            offers.push_back(q.GetLong(1));
    }
    // The set's excluded units stay out of the walk.
    QStringList excluded;
    {
        CDynamicCommand q;
        if (!testOffers.QueryQuietly(q, QStringLiteral("SELECT RIFERIMENTO FROM OFFERTE_RIGHE WHERE ESCLUDIF9 = 1")))
            return -1;
        for (; !q.IsEOF(); q.MoveNext())
            excluded << q.GetString(1);
    }
    zolva::exchange::TransferContext context = zolva::exchange::ProgramTransferContext();
    context.silent = true;
    int first = -1, position = 0, number = 9000;
    for (int offer : offers) {
        COffer holder;
        holder.IDOffer = offer;
        holder.Anno = 2000;
        holder.Progr = std::int16_t(offer);
        const QString file = zolva::exchange::ExportOffer(holder, testOffers, context);
        const int id = file.isEmpty() ? -1 : zolva::exchange::ImportOffer(file, ++number, -1, h.m_dbOfferte, context);
        QFile::remove(file);
        if (id < 0)
            return -1;
        if (first < 0)
            first = id;
        for (int row : UnitsOf(id)) {
            CDynamicCommand reference;
            if (!Offers().QueryQuietly(reference, QStringLiteral("SELECT RIFERIMENTO FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"),
                                       {row})
                || reference.IsEOF())
                return -1;
            // A unit the catalogue cannot price (the full-scale catalogue's
            // own fans and pulleys may leave a stored fan out of its
            // selection) would end the walk: it stays out too.
            COffer opened;
            const bool priced = opened.OpenOffer(id, row) && OpenStoredUnit(opened)
                                && (opened.UpdateMaxModuleLength(),
                                    CurrencyToDouble(zolva::pricing::CalcPriceSheet(opened, false, nullptr)) > 0.0);
            if (!priced)
                std::fprintf(stderr, "the regression set's unit %s is left out: not priced on this catalogue\n",
                             qPrintable(reference.GetString(1)));
            const bool moved =
                excluded.contains(reference.GetString(1)) || !priced
                    ? Offers().Execute(QStringLiteral("DELETE FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"), {row})
                    : Offers().Execute(QStringLiteral("UPDATE OFFERTE_RIGHE SET IDOffer = ?, POSMACCHINA = ? WHERE "
                                                      "IDOfferRighe = ?"),
                                       {first, ++position, row});
            if (!moved)
                return -1;
        }
    }
    return first;
}

// A unit of about `sections` sections of the program's own kinds on one air
// line at size 30, 8000 m3/h, built and calculated as a designer builds it
// in the forms, priced, stored and stored again as it opens.
std::optional<UnitRow> StoreLongUnit(int sections)
{
    zolva::platform::OfferDialogsRecorder dialogs; // the proposed offer number
    // The treatment once, as a unit carries it; passive sections after it
    // up to the length asked; the fan last.
    static const int treatment[] = {SECT_CELL_FILTER, SECT_BAG_FILTER, SECT_HEATING_COIL, SECT_COOLING_COIL,
                                    SECT_STEAM_HUMIDIFIER, SECT_SILENCER, SECT_PLENUM};
    static const int passive[] = {SECT_SILENCER, SECT_PLENUM};
    COffer u;
    u.ESECUZIONE = 0;
    u.Serie = 1;
    u.SpessorePannelli = 1;
    u.latoispezione = 1;
    u.RIFERIMENTO = QStringLiteral("%1 sections").arg(sections);
    const auto failed = [&](const char *why) {
        std::fprintf(stderr, "the unit of %d sections: %s\n", sections, why);
        return std::nullopt;
    };
    if (!zolva::test::ApplyMachineSize(u, 3, 8000))
        return failed("no size 30");
    u.UpdateMaxModuleLength();
    for (int i = 0; i < sections; ++i) {
        const int type = i == sections - 1                ? SECT_FAN
                         : i < int(std::size(treatment)) ? treatment[i]
                                                          : passive[(i - std::size(treatment)) % std::size(passive)];
        if (!u.AddSection(type, -1))
            return failed("a section was not added");
        u.UpdateSectionLayout(false);
    }
    zolva::test::RunDesignerCommands(u);
    zolva::pricing::CalcPriceSheet(u, false, nullptr);
    u.ApplySaveChoice(OfferSaveChoice::NewOffer);
    if (!u.SaveOffer(nullptr))
        return failed("not saved");
    const auto host = zolva::test::StoreAsOpened(u.IDOffer, u.IDOfferRighe);
    if (!host)
        return failed("not stored again as it opens");
    return std::make_pair(host->Offer().IDOffer, host->Offer().IDOfferRighe);
}

} // namespace

std::optional<UnitRow> DemoPlateUnit()
{
    static const std::optional<UnitRow> unit = DemoUnit(QStringLiteral("Demo plate heat recovery"));
    return unit;
}

std::optional<UnitRow> DemoRotaryUnit()
{
    static const std::optional<UnitRow> unit = DemoUnit(QStringLiteral("Demo rotary heat recovery"));
    return unit;
}

int PlateCopies(int units)
{
    static std::map<int, int> offers;
    if (!offers.count(units))
        offers[units] = DemoPlateUnit() ? StoreCopies(*DemoPlateUnit(), units) : -1;
    return offers[units];
}

int RegressionSet()
{
    static const int offer = StoreRegressionSet();
    return offer;
}

std::optional<UnitRow> BuiltUnit(int sections)
{
    static std::map<int, std::optional<UnitRow>> units;
    if (!units.count(sections))
        units[sections] = StoreLongUnit(sections);
    return units[sections];
}

CDBOfferte &Offers() { return ActiveDatabases()->m_dbOfferte; }

COffer &WindowUnit() { return *ProgramFrame().GetDocument()->GetOffer(); }

std::vector<int> UnitsOf(int offerId)
{
    std::vector<int> rows;
    CDynamicCommand q;
    if (Offers().QueryQuietly(q, QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY "
                                                "POSMACCHINA, IDOfferRighe"),
                              {offerId}))
        for (; !q.IsEOF(); q.MoveNext())
            rows.push_back(q.GetLong(1));
    return rows;
}

// The stored price of each unit of the offer.
std::vector<double> StoredPrices(int offerId)
{
    std::vector<double> prices;
    CDynamicCommand q;
    if (Offers().QueryQuietly(q, QStringLiteral("SELECT PREZZOMACCHINA FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY "
                                                "POSMACCHINA, IDOfferRighe"),
                              {offerId}))
        for (; !q.IsEOF(); q.MoveNext())
            prices.push_back(q.GetDouble(1));
    return prices;
}

// The offer opened in the window as the chooser's OK opens it (its first
// unit loaded with its views); false with the reason in `error`.
bool OpenInWindow(int offerId, QString &error)
{
    COffer &u = WindowUnit();
    u.ResetUnit(false);
    if (!u.OpenOffer(offerId, -1) || u.m_arrRigheOfferta.empty()) {
        error = QStringLiteral("the offer was not opened");
        return false;
    }
    u.IDOfferRighe = u.m_arrRigheOfferta.front().m_nIdOfferRighe;
    if (!u.LoadUnit(u.IDOfferRighe) || !ProgramFrame().LoadCurrentUnit(nullptr)) {
        error = QStringLiteral("its first unit was not loaded");
        return false;
    }
    QCoreApplication::sendPostedEvents();
    return true;
}

} // namespace real_units
