// Opening an offer: its header, its list of units and one unit row with the
// defaults that make rows of older program versions usable, then the unit's
// extra price and glossary lines, notes and controls. The sections follow
// through the unit loader (model/UnitLoader.h).

#include "model/Offer.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/KeptReads.h"
#include "platform/AppState.h"
#include "model/OrderSystemHooks.h"
#include "model/BaseSect.h"
#include "model/SectionKinds.h"
#include "model/EngineHooks.h"
#include "model/OfferStoreHooks.h"
#include "model/OfferteAccessors.h"
#include "model/OfferteSchema.h"
#include "model/OfferteSql.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"

#include <cmath>

namespace sql = zolva::offerte::sql;
using zolva::platform::MessageBox;

namespace {

const QString kErrorLoadingUnit = QStringLiteral("Error loading unit...");

const QString kOptions = QStringLiteral("Options");

// The unit's size and its return line, with their face velocities.
void ReadUnitSizes(COffer &o, const COfferteRigheAccessor &r)
{
    o.RIFERIMENTO = r.RIFERIMENTO;
    o.IDValuta = r.IDValuta;
    o.NMACCHINE = r.NMACCHINE;
    o.IDMacchina = r.IDMacchina;
    o.Portata = r.Portata;
    o.sigla = r.sigla;
    o.NumeroMacchina = r.NumeroMacchina;
    o.Base = r.Base;
    o.Altezza = r.Altezza;
    o.Alt1 = r.Alt1;
    o.Base1 = r.Base1;
    o.IDAhuRip = r.IDAhuRip;
    o.PosRipresa = r.PosRipresa;
    o.Portatarip = r.Portatarip;
    o.siglaRip = r.siglaRip;
    o.NumeroMacchinaRip = r.NumeroMacchinaRip;
    o.Baserip = std::int16_t(r.Baserip);
    o.AltezzaRip = std::int16_t(r.AltezzaRip);
    o.Alt1Rip = std::int16_t(r.Alt1Rip);
    o.Base1Rip = std::int16_t(r.Base1Rip);
    o.Verticale = r.Verticale != 0 ? 1 : 0;

    // Face velocities from the flows; a zero face gives 0, on both lines.
    const double face = double(o.Alt1) * double(o.Base1);
    // The divisor 1000000 turns square millimetres into square metres and 3600 turns hours into
    // seconds: a flow of 7200 through a 1000 by 1000 face gives 2.0. The product is taken in
    // double, so large sides cannot overflow an integer.
    o.Velgas = face > 0.0 ? o.Portata / (face / 1000000.0) / 3600.0 : 0.0;
    const double faceRip = double(o.Alt1Rip) * double(o.Base1Rip);
    o.VelgasRip = faceRip > 0.0 ? o.Portatarip / (faceRip / 1000000.0) / 3600.0 : 0.0;
}

// The casing: materials, insulation, panels and series; execution type 3
// has its own materials.
void ReadUnitCasing(COffer &o, const COfferteRigheAccessor &r, bool type3)
{
    // Null is tested apart from the value, so that a column the row lacks can take a default of
    // its own instead of passing for a stored 0.
    const auto null = [&r](const char *column) { return r.IsNull(column); };
    o.OPZIONEGRANDEZZA = !null("OPZIONEGRANDEZZA") && r.OPZIONEGRANDEZZA == 1 ? 1 : 0;
    // Execution types 2 and 4 set the flag even where the column is null or 0, so ESECUZIONE must
    // already hold this row's value.
    o.TAGLIOTERMICO = (!null("TAGLIOTERMICO") && r.TAGLIOTERMICO == 1) || o.ESECUZIONE == 2 || o.ESECUZIONE == 4 ? 1 : 0;

    o.MatInterno = r.MatInterno;
    // Execution type 3 does not keep codes 2 and 8 for the inner material; both become 1, and
    // other codes pass unchanged.
    if (type3 && (o.MatInterno == 2 || o.MatInterno == 8))
        o.MatInterno = 1;
    o.MatEsterno = r.MatEsterno;
    if (type3 && (o.MatEsterno == 2 || o.MatEsterno == 8))
        o.MatInterno = 5;
    o.Costruzione = r.Costruzione;
    // The same replacement as for the inner material. ReadUnitOptions later tests this corrected
    // value, not the one in the row.
    if (type3 && (o.Costruzione == 2 || o.Costruzione == 8))
        o.Costruzione = 1;

    o.Isolante = r.Isolante;
    // The whole-number copies are what the casing upgrade returns to when
    // no section asks for more; a row without a series gives series 1 to
    // both, never 0.
    o.SpessorePannelli = o.m_nBasePanelCode = r.SpessorePannelli;
    o.Serie = o.m_nBaseSerie = r.Serie <= 0 ? std::int16_t(1) : r.Serie;

    o.Viteria = r.Viteria;
    o.Tamponamenti = r.Tamponamenti;
    o.VanoTecnico = r.VanoTecnico;
    o.AltezzaMacchina = r.AltezzaMacchina;
}

// The options, the saved prices and the flags, with the defaults a row of an
// older version lacks.
void ReadUnitOptions(COffer &o, const COfferteRigheAccessor &r, bool type3)
{
    const auto null = [&r](const char *column) { return r.IsNull(column); };
    o.cambio = r.cambio;
    // Not taken from the row: each loaded unit starts with this limit.
    o.maxvelair = 3.0;

    o.Anodizzato = r.Anodizzato;
    o.POSMACCHINA = r.POSMACCHINA > 0 ? r.POSMACCHINA : 1;

    // The base the unit was saved with comes back as it was chosen; a row
    // that kept none has feet, or the base frame in execution type 3.
    if (null("Basamento"))
        o.Basamento = type3 ? 3 : 2;
    else
        o.Basamento = r.Basamento;

    // The null test on latoispezione decides for both sides: when it is null, a value stored in
    // latoattacchi is not used.
    if (null("latoispezione")) {
        o.latoispezione = o.latoattacchi = 0;
    } else {
        o.latoispezione = r.latoispezione;
        o.latoattacchi = r.latoattacchi;
    }
    // This flag defaults to on: null gives 1, and only a stored 0 turns it off.
    o.AUTOGIUNZIONE = null("AUTOGIUNZIONE") || r.AUTOGIUNZIONE != 0 ? 1 : 0;
    o.matBacinella = !null("matBacinella") && r.matBacinella > 0 ? r.matBacinella : std::int16_t(1);
    o.VITERIAEBULL = !null("VITERIAEBULL") && r.VITERIAEBULL > 0 ? r.VITERIAEBULL : std::int16_t(1);

    // Null, 0 and negative codes become 3, and execution type 3 also turns a stored 2 into 3.
    if (null("IMBALLO") || r.IMBALLO <= 0)
        o.IMBALLO = 3;
    else if (type3 && r.IMBALLO == 2)
        o.IMBALLO = 3;
    else
        o.IMBALLO = r.IMBALLO;

    o.TIPOVENT = r.TIPOVENT;
    o.TIPObac = r.TIPObac;

    o.profilatointerno = !null("profilatointerno") && r.profilatointerno != 0 ? r.profilatointerno : std::int16_t(1);
    o.chiusure = !null("chiusure") && r.chiusure != 0 ? r.chiusure : std::int16_t(1);
    // A stored 3 is not kept; it is opened as 1, the same value as a missing one.
    if (o.chiusure == 3)
        o.chiusure = 1;

    o.TIPOTETTO = null("TIPOTETTO") ? std::int16_t(1) : r.TIPOTETTO;
    o.OCCHIELLI = !null("OCCHIELLI") && r.OCCHIELLI != 0 ? 1 : 0;
    o.WBATT = 0;
    o.TIPOEUROVENT = null("TIPOEUROVENT") ? 0 : r.TIPOEUROVENT;
    o.WCZolva0 = null("WCZolva0") ? 0 : r.WCZolva0;

    // Without backup sizes the unit's own size stands in, so ReadUnitSizes must have filled
    // Altezza and Base before this point.
    o.altbkp = null("altbkp") ? o.Altezza : r.altbkp;
    o.basebkp = null("basebkp") ? o.Base : r.basebkp;

    o.TETTOINCLINATO = null("TETTOINCLINATO") ? std::int16_t(0) : r.TETTOINCLINATO;
    // Values above 1 stay as stored. Lower ones are settled by Costruzione: when it is positive, 0
    // becomes 2 and 1 stays 1; when it is 0 or less, the result is 0.
    if (o.TETTOINCLINATO <= 1) {
        if (o.Costruzione > 0)
            o.TETTOINCLINATO = o.TETTOINCLINATO == 0 ? 2 : 1;
        else
            o.TETTOINCLINATO = 0;
    }
    // Must come after the test above. Raising Costruzione to 1 first would make that test see a
    // positive value and never give 0.
    if (o.TETTOINCLINATO == 0)
        o.Costruzione = 1;
    // The pair 1 and 1 is not kept: TIPOTETTO moves to 2, including when its 1 came from the null
    // default a few lines earlier.
    if (o.TETTOINCLINATO == 1 && o.TIPOTETTO == 1)
        o.TIPOTETTO = 2;

    // Without a positive stored id, execution type 3 gets -1 as a mark for none, while the other
    // types fall back on IDMacchina, which ReadUnitSizes has set.
    if (!null("IDMacchinaReale") && r.IDMacchinaReale > 0)
        o.IDMacchinaReale = r.IDMacchinaReale;
    else
        o.IDMacchinaReale = type3 ? -1 : o.IDMacchina;

    // The price and its saved copy start equal, so a later difference between them shows that the
    // price has moved since loading. Null, zero and negative prices all load as 0.0. The transfer,
    // custom and REGOLAZIONE prices below follow the same pattern.
    o.PrezzoMacchina = o.m_dPrezzoMacchinaSaved = !null("PrezzoMacchina") && r.PrezzoMacchina > 0.0 ? r.PrezzoMacchina : 0.0;
    if (type3) {
        o.COMFORT = !null("COMFORT") && r.COMFORT > 0 ? 1 : 0;
        o.HYGIENE = !null("HYGIENE") && r.HYGIENE > 0 ? 1 : 0;
    } else {
        o.COMFORT = o.HYGIENE = 0;
    }
    o.TRANSFERPRICE = o.m_dTransferSaved = !null("TRANSFERPRICE") && r.TRANSFERPRICE > 0.0 ? r.TRANSFERPRICE : 0.0;
    o.MPM = o.m_strMPMSaved = r.MPM;
    o.CLASSESERRANDE = !null("CLASSESERRANDE") && r.CLASSESERRANDE > 0 ? r.CLASSESERRANDE : std::int16_t(1);
    o.ARI = !null("ARI") && r.ARI > 0 ? 1 : 0;
    o.EXTRAPREZZOECUSTOM = o.m_dExtraCustomSaved =
        !null("EXTRAPREZZOECUSTOM") && r.EXTRAPREZZOECUSTOM > 0.0 ? r.EXTRAPREZZOECUSTOM : 0.0;
    o.STATOFILTRI = !null("STATOFILTRI") && r.STATOFILTRI > 0 ? r.STATOFILTRI : 2;
    o.UUID = r.UUID;
    o.TAG = r.TAG;
    o.DISABILITALATERALEF9 = !null("DISABILITALATERALEF9") && r.DISABILITALATERALEF9 == 1 ? 1 : 0;
    o.PORTATAMANUM = !null("PORTATAMANUM") && r.PORTATAMANUM > 0 ? r.PORTATAMANUM : std::int16_t(1);
    o.PORTATARIPUM = !null("PORTATARIPUM") && r.PORTATARIPUM > 0 ? r.PORTATARIPUM : std::int16_t(1);
    // A null ECO and a stored 0 both load as 0; m_bEcoMissing is what keeps them apart afterwards.
    if (null("ECO")) {
        o.ECO = 0;
        o.m_bEcoMissing = 1;
    } else {
        o.ECO = r.ECO != 0 ? 1 : 0;
        o.m_bEcoMissing = 0;
    }
    o.REGOLAZIONE = !null("REGOLAZIONE") && r.REGOLAZIONE > 0 ? 1 : 0;
    o.PREZZOREGOLAZIONE = o.m_dRegolazioneSaved =
        !null("PREZZOREGOLAZIONE") && r.PREZZOREGOLAZIONE > 0.0 ? r.PREZZOREGOLAZIONE : 0.0;
}

// The design climate: a row from before it existed asks the lookup.
void ReadUnitDesignClimate(COffer &o, const COfferteRigheAccessor &r)
{
    const auto null = [&r](const char *column) { return r.IsNull(column); };
    // A null TEMPDRYSUM stands for the whole group: the dry temperature gets the -99 mark, and
    // country and place become 0 whatever the row holds. LoadAshraeDesignData is called only from
    // the other branch.
    if (null("TEMPDRYSUM")) {
        o.TEMPDRYSUM = -99.0;
        o.TEMPWETSUM = o.TEMPDEWSUM = o.TEMPWDRYSUM = 0.0;
        o.COUNTRY = o.PLACE = 0;
    } else {
        o.COUNTRY = null("COUNTRY") ? 0 : int(r.COUNTRY);
        o.PLACE = null("PLACE") ? 0 : int(r.PLACE);
        // A stored 0.0 counts as a temperature only if a place is set: with PLACE 12 it stays 0.0,
        // with PLACE 0 it becomes -99.
        o.TEMPDRYSUM = r.TEMPDRYSUM == 0.0 && o.PLACE <= 0 ? -99.0 : r.TEMPDRYSUM;
        o.TEMPWETSUM = null("TEMPWETSUM") ? -99.0 : r.TEMPWETSUM;
        o.TEMPDEWSUM = null("TEMPDEWSUM") ? -99.0 : r.TEMPDEWSUM;
        o.TEMPWDRYSUM = null("TEMPWDRYSUM") ? -99.0 : r.TEMPWDRYSUM;
        // One missing item is enough for the lookup. It runs after all the fields are assigned, so
        // it works on this row's values and not on those of the unit opened before.
        if (o.COUNTRY == 0 || o.PLACE == 0 || o.TEMPDRYSUM == -99.0)
            o.LoadAshraeDesignData();
    }
}

} // namespace

// The pointer leads into the active holders, which keep ownership, and it is null when there are
// none. The cast gives both branches the common base type that the conditional expression needs.
CDBCmdBase *COffer::OffersDatabase() const
{
    CDatabaseHolders *h = ActiveDatabases();
    if (!h)
        return nullptr;
    return m_bUseTestDb ? static_cast<CDBCmdBase *>(&h->m_dbOfferteTest) : &h->m_dbOfferte;
}

// Sections go before the query runs, so a failed load leaves the offer without sections. A query
// that cannot be opened returns false with no message from here, while a missing offer row shows
// one.
bool COffer::LoadOffer(int offerId)
{
    ClearUnit();
    CDBCmdBase *db = OffersDatabase();
    if (!db || !db->OpenQuery(sql::kSelectOffer, {offerId}))
        return false;
    if (db->m_cmd.IsEOF()) {
        MessageBox(kErrorLoadingUnit);
        return false;
    }
    COfferteAccessor row;
    ReadBoundRow(db->m_cmd, row);

    DataOfferta = row.Date();
    OfferHeaderTexts = {row.CLIENTE, row.RIFERIMENTO, row.INDIRIZZO, row.LOCALITA, row.ATTENZIONE};
    Anno = row.Anno;
    Progr = row.Progr;
    Sconto = row.SCONTO;
    OfferTerms = {row.VALIDITA, row.CONSEGNA, row.PAGAMENTO, row.GARANZIA, row.TRASPORTO};

    // Only a positive rate reaches the profile, as thousandths with the rest cut off: 1.2345 is
    // written as 1234. Otherwise the offer uses 1.0 and the profile keeps its former rate.
    if (!row.IsNull("CAMBIO") && row.CAMBIO > 0.0) {
        OfferRate = row.CAMBIO;
        AppState().WriteProfileInt(kOptions, QStringLiteral("Rate"), int(row.CAMBIO * 1000.0));
    } else {
        OfferRate = 1.0;
    }
    BILLINGCURR = row.BILLINGCURR;
    PRICECURR = row.PRICECURR;
    m_strCurrency3 = row.VALUTA;
    m_strCurrency4 = row.VALUTASTAMPA;
    VersioneProgramma = row.VERSIONEPROGRAMMA;
    VersioneFileXml = row.VERSIONEFILEXML;
    VersionePrezziXml = row.VERSIONEPREZZIXML;
    VersioneDatabasePrezzi = row.VERSIONEDATABASEPREZZI;
    NATION = row.NATION;
    // A null nation leaves the profile entry as it was, though the offer's own field is still
    // overwritten.
    if (!row.IsNull("NATION"))
        AppState().WriteProfileString(kOptions, QStringLiteral("NazionePelva"), row.NATION);
    // Unlike the rate, this entry is written for every offer, with 0 for a null or negative
    // position, so the previous offer's currency does not linger.
    AppState().WriteProfileInt(kOptions, QStringLiteral("Valuta"),
                               !row.IsNull("BILLINGCURRPOS") && row.BILLINGCURRPOS > 0 ? row.BILLINGCURRPOS : 0);
    CompanyCode = row.IsNull("InputGuid") ? std::int16_t(-1) : row.InputGuid; // 65535 as a 16-bit code

    // A note that cannot be read is reported and left empty, but does not fail the load: the
    // header is already in place.
    if (!db->OpenQuery(sql::kSelectOfferNote, {offerId}) || db->m_cmd.IsEOF()) {
        MessageBox(kErrorLoadingUnit);
        NOTE.clear();
    } else {
        NOTE = db->m_cmd.GetString(1);
    }
    return true;
}

bool COffer::LoadUnitList(int offerId)
{
    CDBCmdBase *db = OffersDatabase();
    if (!db || !db->OpenQuery(sql::kSelectUnitList, {offerId}))
        return false;
    // Cleared only once the query has opened, so a failed query keeps the earlier list. An offer
    // without units gives true and an empty list; OpenOffer turns that into a failure.
    m_arrRigheOfferta.clear();
    for (; !db->m_cmd.IsEOF(); db->m_cmd.MoveNext()) {
        COfferteRigheListAccessor row;
        ReadBoundRow(db->m_cmd, row);
        RigheOffertaS unit;
        unit.m_nIdOfferRighe = row.IDOFFERRIGHE;
        unit.m_strRiferimento = row.RIFERIMENTO;
        unit.m_nPosMacchina = row.POSMACCHINA;
        unit.m_strSigla = row.SIGLA;
        m_arrRigheOfferta.push_back(unit);
    }
    return true;
}

void COffer::LoadPackagingTime()
{
    // Zero stands unless a value is found, so a machine without a row does not inherit the time of
    // the previous one.
    m_dPackagingTime = 0.0;
    CDatabaseHolders *h = ActiveDatabases();
    if (!h)
        return;
    // Asked at every recalculation of the unit: read again only after a write.
    QVariant time;
    // Value and NoRow are both final answers and end the method. Only Failed goes on to the plain
    // query below, which can still supply the time if it succeeds.
    switch (zolva::db::FirstValueUntilWrite(h->m_dbMacchine, sql::kSelectPackagingTime, {IDMacchina}, time)) {
    case zolva::db::KeptRead::Value: m_dPackagingTime = zolva::db::VariantToDouble(time); return;
    case zolva::db::KeptRead::NoRow: return;
    case zolva::db::KeptRead::Failed: break;
    }
    // Run again for the errors it shows.
    if (h->m_dbMacchine.OpenQuery(sql::kSelectPackagingTime, {IDMacchina}) && !h->m_dbMacchine.m_cmd.IsEOF())
        m_dPackagingTime = h->m_dbMacchine.m_cmd.GetDouble(1);
}

void COffer::LoadMachineMultiplier() { PricingHooks().LoadMachineMultiplier(*this); }
bool COffer::LoadControls(int unitRowId) { return OfferStoreHooks().LoadControls(*this, unitRowId); }

// Resets the view settings, prices and weights, then loads the header, the unit list and one unit,
// in that order. A unitRowId of -1 opens the first unit in the list. The sections are not loaded
// here.
bool COffer::OpenOffer(int offerId, int unitRowId)
{
    m_bSchemaScaledPrint = true;
    m_dSchemaAspect = 1.0;
    m_bSchemaScaledWidth = false;
    m_nSchemaZoom = 100;

    // The current and the saved prices are zeroed before anything is read, so an opening that
    // fails early does not show the last unit's figures.
    PrezzoMacchina = TRANSFERPRICE = EXTRAPREZZOECUSTOM = PREZZOREGOLAZIONE = 0.0;
    m_dPrezzoMacchinaSaved = m_dTransferSaved = m_dExtraCustomSaved = m_dRegolazioneSaved = 0.0;
    m_curUnitPrice = m_curControlsPrice = m_curCustomSectionsCost = m_curPriceResult = COleCurrency();
    // The weight is the unit's too: a unit that opens uncalculated shows none,
    // not the one opened before it.
    m_dComponentsWeight = m_dUnitWeight = 0.0;

    if (!LoadOffer(offerId) || !LoadUnitList(offerId))
        return false;
    // Set before the check for units: an offer with an empty list makes this method return false,
    // yet its id stays in IDOffer.
    IDOffer = offerId;
    if (m_arrRigheOfferta.empty())
        return false;
    const int id = unitRowId != -1 ? unitRowId : m_arrRigheOfferta.front().m_nIdOfferRighe;
    const bool ok = LoadUnit(id);
    if (ok)
        IDOfferRighe = id;
    return ok;
}

// Only a missing database or a failed row query ends the method early. After that a problem is
// remembered in result while notes, controls and prices are still loaded, so a false return can
// leave a partly filled unit.
bool COffer::LoadUnit(int unitRowId)
{
    CDBCmdBase *db = OffersDatabase();
    AppState().m_bBusy = true;
    ClearUnit();
    m_arrUnloadedSectionTypes.clear();
    if (!db || !db->OpenQuery(sql::kSelectUnitRow, {unitRowId}))
        return false;

    bool result = false;
    if (db->m_cmd.IsEOF()) {
        db->m_cmd.Close();
        MessageBox(QStringLiteral("Problemi nel caricamento dell'offerta"));
    } else {
        COfferteRigheAccessor r;
        ReadBoundRow(db->m_cmd, r);
        // The row has been copied into r, so the command can be closed here and is free for the
        // queries that follow on the same database object.
        db->m_cmd.Close();

        ReadUnitSizes(*this, r);

        // The execution type comes before the casing and options, since ReadUnitCasing reads it
        // directly and both take type3 from it as a parameter.
        ESECUZIONE = r.ESECUZIONE;
        const bool type3 = IsExecutionType3(false);
        AppState().m_bSecondPriceList = type3;

        ReadUnitCasing(*this, r, type3);

        m_bSchemaScaledPrint = r.PrintScaledPrn != 0;
        m_dSchemaAspect = r.Rappyx;
        m_bSchemaScaledWidth = r.DrawXScaledPrn != 0;
        m_nSchemaZoom = r.Zoomfactor;

        // Has to follow the sizes and the casing: its defaults fall back on Altezza, Base and
        // IDMacchina, and its roof rules read the corrected Costruzione.
        ReadUnitOptions(*this, r, type3);

        ReadUnitDesignClimate(*this, r);
        // Set before the sections are read, because BuildSectionSelect takes the unit row from
        // this field.
        IDOfferRighe = unitRowId;
        m_bNewOffer = 0;
        result = LoadExtraPrices(*db, unitRowId);
    }

    // Notes: the whole text (a cut text would be saved cut at the next save).
    if (!db->OpenQuery(sql::kSelectUnitNotes, {unitRowId})) {
        MessageBox(kErrorLoadingUnit);
        NOTETEC.clear();
    } else {
        NOTETEC = db->m_cmd.IsEOF() ? QString() : db->m_cmd.GetString(1);
    }
    db->m_cmd.Close();

    // Called even when an earlier step has failed; it can turn the result to false but never back
    // to true.
    if (!LoadControls(unitRowId))
        result = false;

    // When a unit row was found, m_bSecondPriceList already matches its execution type by the time
    // the frame gets this message.
    zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_PRICE_LIST_CHANGED);
    LoadMachineMultiplier();
    // Looks up the time by IDMacchina, so it has to run after ReadUnitSizes has taken that id from
    // the row.
    LoadPackagingTime();
    PricingHooks().LoadStructurePrices(*this);

    // The casing module limit from the edition parameters of the price list.
    UpdateMaxModuleLength();

    m_nPriceListValue = ESECUZIONE == 3 ? 2300 : 2400;
    if (AppState().m_bOrderImport && AppState().m_bMainFrameReady)
        ClearQuadrelUdfSets();
    return result;
}

// Uses the unit row last stored in IDOfferRighe, so a unit has to be loaded before the statement
// is built.
zolva::offerte::Statement COffer::BuildSectionSelect() const { return {sql::kSelectSections, {IDOfferRighe}}; }

// Reads the price lines first and the glossary second, through the same command. If the glossary
// query fails, the method returns false with the price lines already in place and the glossary
// empty.
bool COffer::LoadExtraPrices(CDBCmdBase &db, int unitRowId)
{
    m_arrExtraPrices.clear();
    if (!db.OpenQuery(sql::kSelectExtraPrices, {unitRowId}))
        return false;
    for (; !db.m_cmd.IsEOF(); db.m_cmd.MoveNext()) {
        CExtraPrezziAccessor row;
        ReadBoundRow(db.m_cmd, row);
        auto line = std::make_unique<przextra>();
        line->m_strDescr = row.DESCR;
        line->m_curPrezzo = row.PREZZO;
        line->m_nTotaleSeparato = row.TOTALESEPARATO;
        // Type 0 marks a line of the unit itself; LoadModuleExtraPrices gives its lines type 1.
        line->m_nTipo = 0;
        m_arrExtraPrices.push_back(std::move(line));
    }

    m_arrGlossary.clear();
    if (!db.OpenQuery(sql::kSelectGlossary, {unitRowId}))
        return false;
    for (; !db.m_cmd.IsEOF(); db.m_cmd.MoveNext()) {
        COfferteGlossarioAccessor row;
        ReadBoundRow(db.m_cmd, row);
        auto line = std::make_unique<przgloss>();
        line->m_strDescr = row.DESCR;
        line->m_nPrezzo = row.PREZZO;
        // The whole text: a memo is never cut on its way back.
        line->m_strGlossario = db.m_cmd.IsNull(4) ? QString() : db.m_cmd.GetString(4);
        line->m_dSconto = row.SCONTO;
        line->m_nNumero = row.NUMERO;
        m_arrGlossary.push_back(std::move(line));
    }
    db.m_cmd.Close();
    return true;
}

// The module accessories must already be in the list, since the loop runs over them and creates
// none. With an empty list no query is made and the result is true.
bool COffer::LoadModuleExtraPrices(int unitRowId)
{
    if (unitRowId == -1)
        return false;
    CDBCmdBase *db = OffersDatabase();
    if (!db)
        return false;
    for (size_t j = 0; j < m_arrModuleAccessories.size(); ++j) {
        // A reference into the accessory itself, so the lines go straight into its own list. The
        // dereference relies on AddSection and NewModuleAccessory storing only sections that
        // implement the accessory interface.
        std::vector<przextra> &extraPrices = ModuleAccessoryKind(j)->ExtraPrices();
        extraPrices.clear();
        // Lines are matched by the accessory's index from 0, so the order of the list matters. A
        // failed query stops the loop: earlier accessories keep their new lines, this one is empty
        // and later ones are untouched.
        if (!db->OpenQuery(sql::kSelectModuleExtraPrices, {unitRowId, int(j)}))
            return false;
        for (; !db->m_cmd.IsEOF(); db->m_cmd.MoveNext()) {
            CExtraPrezziAccessor row;
            ReadBoundRow(db->m_cmd, row);
            przextra line;
            line.m_strDescr = row.DESCR;
            line.m_curPrezzo = row.PREZZO;
            line.m_nTotaleSeparato = row.TOTALESEPARATO;
            line.m_nQta = row.QTA;
            line.m_nModulo = row.MODULO;
            line.m_nTipo = 1;
            extraPrices.push_back(line);
        }
    }
    db->m_cmd.Close();
    return true;
}

// Needs the unit's sections in place, because positions are turned into pointers at once. The
// lists do not own these sections; RemoveSectionAt and DeleteAllSections take the pointers out
// when sections go.
bool COffer::LoadExtraJointsAndInspections(CDBCmdBase &db, int unitRowId)
{
    // Rows name sections by 1-based position (third column).
    auto read = [&](const QString &text, std::vector<CBaseSect *> &list) {
        list.clear();
        if (!db.OpenQuery(text, {unitRowId}))
            return false;
        for (; !db.m_cmd.IsEOF(); db.m_cmd.MoveNext()) {
            const int position = db.m_cmd.GetLong(3);
            // In a unit of 4 sections, position 1 gives index 0 and position 4 gives index 3; rows
            // with 0 or 5 are skipped without failing the load.
            if (position >= 1 && position <= m_nSectionCount)
                list.push_back(GetSection(position - 1));
        }
        return true;
    };
    // The inspections are read only if the joints succeeded. After a failure the inspection list
    // may therefore still hold its earlier content, and the joint and inspection info is not
    // rebuilt.
    const bool ok = read(sql::kSelectExtraJoints, m_arrExtraJoints) && read(sql::kSelectExtraInspections, m_arrExtraInspections);
    db.m_cmd.Close();
    if (!ok)
        return false;
    RebuildJointInspectionInfo();
    return true;
}
