// The reset of the current unit (and of the whole offer), the defaults of
// the run-around coils, the controls option set and the design climate, and
// the labour rate read at construction.

#include "model/Offer.h"

#include "db/DatabaseHolders.h"
#include "db/DatabaseVersion.h"
#include "db/Language.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "db/Prezzi.h"
#include "db/TextLookup.h"
#include "platform/AppState.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"

namespace {
// Listed in the order of OfferTerms, not by number: OfferTerms[3] takes text 25070. ResetUnit
// loops over the size of OfferTerms, so that must not exceed the five entries here.
constexpr int kOfferTermTexts[5] = {25060, 25090, 25100, 25070, 25080};
constexpr int kTermLength = 80;
} // namespace

// With full false the offer header, the unit list and the run-around coil data survive, and just
// the current unit starts afresh. With full true those are reset as well. The order matters in
// places: lists that point at sections are emptied before the sections are deleted, and the coil
// defaults come last.
void COffer::ResetUnit(bool full)
{
    // 1. Controls, design climate, level table.
    REGOLAZIONE = 0;
    ClearControls();
    // Must follow ClearControls, which replaces the whole option set and would wipe the starting
    // choices written here.
    ResetControls();
    LoadAshraeDesignData();
    m_nLevelIndex.fill(-1);
    m_arrOffXls.clear();
    // The drawings' unit values.
    m_dDimensionSpacing = 120.0;
    m_dExtraLength = 700.0;
    m_nFaceDamperDepth = 130;
    m_dJointHeightAllowance = 120.0;

    // 2. The unit row.
    NMACCHINE = 1;
    NumeroMacchina = 0;
    Base = Altezza = 0;
    Portata = 0;
    IDMacchina = -1;
    IDMacchinaReale = -1;
    Velgas = 0.0;
    Anodizzato = 0;
    Portatarip = 0;
    POSMACCHINA = 1;
    IDAhuRip = -1;
    Baserip = AltezzaRip = Alt1Rip = Base1Rip = 0;
    NumeroMacchinaRip = -12;
    siglaRip.clear();
    WBATT = 0;
    WCZolva0 = 0;
    AltezzaMacchina = 0;
    TIPOVENT = 1;
    IDValuta = 11;
    Moltiplicatore = 1.0;
    cambio = 1.0;
    IMBALLO = 3;
    maxvelair = 3.0;
    NOTETEC.clear();
    UUID.clear();
    TAG.clear();
    OPZIONEGRANDEZZA = 0;
    ECO = 0;
    m_bEcoMissing = 0;
    altbkp = basebkp = 0;
    m_nRoofPrice = 800;
    m_nMaxDripTrayLength = 2300;
    m_nDripTrayWidthLimit = 1500;
    // m_nSizeLimit is not set in this method, so it must hold its value before the reset.
    m_nStackLimit = m_nSizeLimit;
    DataOfferta = QDateTime::currentDateTime();
    const QString company = GetCompanyCode();
    // 65535 becomes -1 in 16 bits and marks a missing company code. Text that is not a number
    // converts to 0 instead.
    CompanyCode = company.isEmpty() ? std::int16_t(65535) : std::int16_t(company.toInt());
    m_bSchemaScaledPrint = true;
    m_bSchemaScaledWidth = false;
    m_dSchemaAspect = 1.0;
    m_nSchemaZoom = 100;
    AppState().m_bBusy = false;
    m_bNewUnit = 1;

    // 3. The header of a new offer.
    if (full) {
        Sconto = 1.0;
        Anno = -1;
        Progr = -1;
        RIFERIMENTO.clear();
        IDOffer = -1;
        for (QString &text : OfferHeaderTexts)
            text.clear();
        for (size_t i = 0; i < OfferTerms.size(); ++i)
            OfferTerms[i] = LookupText(kOfferTermTexts[i]).left(kTermLength);
        OfferRate = 1.0;
        NATION.clear();
        VersioneProgramma = AppState().m_strExeVer;
        VersioneFileXml = AppState().m_strXmlVersion;
        VersionePrezziXml = AppState().m_strPriceXmlVersion;
        // Dropped before the hook runs, so the hook starts without the previous offer's pricing
        // state.
        m_pPricingState.reset();
        PricingHooks().ResetUnitPricing(*this);
        // This call can open a message box when the two price databases report different versions.
        VersioneDatabasePrezzi = GetPriceDbVersion();
        // Set directly, because UpdatePriceChangedFlag would compare prices of 0 with saved prices
        // of 0 and report no change.
        m_bPriceChanged = 1;
    }

    // 4. Construction options, prices and the unit's working values.
    profilatointerno = 1;
    Serie = 1;
    MatInterno = 1;
    MatEsterno = 5;
    Isolante = SpessorePannelli = Costruzione = 1;
    TETTOINCLINATO = 0;
    TIPOTETTO = 2;
    Viteria = Tamponamenti = CLASSESERRANDE = 1;
    chiusure = 1;
    VanoTecnico = 0;
    ESECUZIONE = 3;
    VITERIAEBULL = 1;
    TIPObac = 1;
    IDOfferRighe = -1;
    AUTOGIUNZIONE = 0;
    latoispezione = latoattacchi = 1;
    matBacinella = 1;
    Basamento = 2;
    PosRipresa = -1;
    Verticale = 0;
    m_dAtmosphericPressure = 101325.0;
    OCCHIELLI = 0;
    COMFORT = 1;
    HYGIENE = 0;
    ARI = 0;
    TIPOEUROVENT = 0;
    PrezzoMacchina = TRANSFERPRICE = EXTRAPREZZOECUSTOM = PREZZOREGOLAZIONE = 0.0;
    // The saved copies are zeroed together with the prices. Otherwise UpdatePriceChangedFlag would
    // measure the new unit against the previous one.
    m_dPrezzoMacchinaSaved = m_dTransferSaved = m_dExtraCustomSaved = m_dRegolazioneSaved = 0.0;
    m_dTransferNeighbour = m_dControlsNeighbour = 0.0;
    MPM.clear();
    m_strMPMSaved.clear();
    STATOFILTRI = 2;
    DISABILITALATERALEF9 = AppState().GetProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), 0) == 1
                               ? 1 : 0;
    PORTATAMANUM = PORTATARIPUM = 1;

    m_curUnitPrice = m_curControlsPrice = m_curCustomSectionsCost = m_curPriceResult = COleCurrency();
    m_dTotalListPrice = 0.0;
    m_nPortataPrev = m_nPortataripPrev = 0;
    VelgasRip = 0.0;
    m_nBaseSerie = m_nBasePanelCode = 0;
    m_dPackagingTime = 0.0;
    m_bUpperLevelPresent = 0;
    m_nLineEndIndex = -1;
    m_bLineEndAtPlenum = m_bLineEndAtFan = 0;
    m_bSplitJustSet = 0;
    m_arrExtraTexts.clear();
    m_nLengthBeforeSplit = m_nLengthAfterSplit = 0;
    m_nPartialBeforeSplit = m_nPartialAfterSplit = 0;
    m_nLimitIndexBeforeSplit = m_nLimitIndexAfterSplit = -1;
    MaxModuleLength = -1;
    m_nUnitLength = 0;
    m_nLowerHeight = m_nUpperHeight = 0;
    m_dComponentsWeight = m_dUnitWeight = 0.0;
    m_arrCasingWeights.clear();
    m_dBaseFrameWeight = m_dRoofWeight = m_dUnitPartsWeight = 0.0;
    m_dCasingSurface = 0.0;
    m_arrModuleBreaks.clear();
    m_arrModules.clear();
    m_arrJoints.clear();
    m_arrInspections.clear();
    m_arrPannelliDim.clear();
    m_arrProfiliDim.clear();
    m_arrSvilPann.clear();
    // Until this list is loaded again, StructurePrice returns 0 for any component, so
    // AddModuleExtras yields extras of 0.
    StructureComponents.clear();
    m_arrUnitParts.clear();
    m_arrBomLines.clear();
    m_arrControlParts.clear();
    m_arrAirLineGroups.clear(); // its pointers name the sections of this unit
    m_arrUnitTimes.clear();
    m_arrUnitLabourItems.clear();

    // 5. Sections, module accessories, extra prices and glossary lines.
    DeleteAllSections();
    m_arrExtraPrices.clear();
    m_arrGlossary.clear();

    // 6. The unit list of a new offer.
    if (full) {
        m_arrRigheOfferta.clear();
        m_bNewOffer = 1;
    }

    // 7. Ecodesign records and the run-around coil defaults.
    ResetEcodesignRecords();
    if (full)
        ResetRunAroundCoilDefaults();
}

void COffer::ResetRunAroundCoilDefaults()
{
    // Replaces the whole record, so the flow has to be written afterwards.
    m_runAround = RunAroundCoilDefaults();
    m_runAround.flow = GetAirflowAt(99);
}

void COffer::ResetEcodesignRecords()
{
    // The SFPint figures, the recovery efficiency and the coil count keep
    // their last values until the next computation.
    m_erpPartner = infoErpPartner();
    FanErpFigures = CFanErpFigures();
    ErpLimit2016 = ErpLimit2018 = 0.0;
    m_energyInput = {};
    m_energyResult = {};
    refPowerTotal = {};
    classIndex = {5, -1};
}

void COffer::ClearControls()
{
    m_controls = CControlsOptionSet();
    REGOLAZIONEPRZSEP = 0;
}

// Writes the listed options and leaves the other members of the set as they are; a full reset
// needs ClearControls first.
void COffer::ResetControls()
{
    CControlsOptionSet &c = m_controls;
    c.IDCOMBOSETPOINT = 1;
    c.IDCOMBOTIPOPORTATA = 2;
    c.IDCOMBOINTERFACCIA = 1;
    c.IDCOMBODISPLAYREMOTO = 0;
    c.CONTROLLER = 1;
    c.IDCOMBOFREECOOLING = 2;
    c.COOLINGFAN = 0;
    c.CONECTIONBOX = 0;
    c.QE_SEZIONEINDIPENDENTE = 0;
    c.QE_TROPICAL = 0;
    c.m_bShowErrors = GetOptionValue(QStringLiteral("SHOWMEXERRORULVO")) == 1.0 ? 1 : 0;
}

// The dry-bulb value tells the outcomes apart: -99 means no country is chosen, while 0 is what
// remains when a country is set but the database is closed or has no matching row. The other
// temperatures are 0 in both cases.
void COffer::LoadAshraeDesignData()
{
    COUNTRY = -1;
    PLACE = -1;
    TEMPDRYSUM = -99.0;
    TEMPWETSUM = TEMPDEWSUM = TEMPWDRYSUM = 0.0;
    m_strLocationText.clear();
    COUNTRY = int(GetOptionValue(QStringLiteral("COUNTRYASHRAE")));
    if (COUNTRY == -1)
        return;
    PLACE = int(GetOptionValue(QStringLiteral("PLACEASHRAE")));
    TEMPDRYSUM = 0.0;
    CDatabaseHolders *db = ActiveDatabases();
    if (!db || !db->m_dbMacchine.IsOpen())
        return;
    CDBCmdBase &m = db->m_dbMacchine;
    if (m.OpenQuery(QStringLiteral("SELECT TDRYS,TWES,TDWPS, TDRYW FROM ASHRAE2017 where ID = ?"), {COUNTRY}) &&
        !m.m_cmd.IsEOF()) {
        // Columns count from 1 in the order of the SELECT, so reordering the query without these
        // numbers would swap temperatures.
        TEMPDRYSUM = m.m_cmd.GetDouble(1);
        TEMPWETSUM = m.m_cmd.GetDouble(2);
        TEMPDEWSUM = m.m_cmd.GetDouble(3);
        TEMPWDRYSUM = m.m_cmd.GetDouble(4);
    }
    // Reached after a failed or empty query too. GetAshraeLocationText uses the same command
    // object, so the result set must not stay open.
    m.m_cmd.Close();
}

QString COffer::GetAshraeLocationText(std::int16_t kind) const
{
    if (COUNTRY == -1)
        return QString();
    CDatabaseHolders *db = ActiveDatabases();
    if (!db || !db->m_dbMacchine.IsOpen())
        return QString();
    CDBCmdBase &m = db->m_dbMacchine;
    QString country, place;
    if (m.OpenQuery(QStringLiteral("SELECT COUNTRY,PLACE FROM ASHRAE2017 where ID = ?"), {COUNTRY}) &&
        !m.m_cmd.IsEOF()) {
        country = m.m_cmd.GetString(1).left(255);
        place = m.m_cmd.GetString(2).left(255);
    }
    m.m_cmd.Close();
    switch (kind) {
    case 1: return country;
    case 2: return place;
    // The two-argument form of arg fills both places in one pass, so a percent sign followed by a
    // digit in the country text is not replaced again. Country Italy and place Milano give "Italy
    // (Milano)".
    case 3: return QStringLiteral("%1 (%2)").arg(country, place);
    default: return QString();
    }
}

QString COffer::GetPriceDbVersion() const
{
    CDatabaseHolders *db = ActiveDatabases();
    if (!db)
        return QStringLiteral("-23");
    const QString first = GetDatabaseVersion(&db->m_dbPrezzi);
    const QString second = GetDatabaseVersion(&db->m_dbPrezzi2);
    // A mismatch is reported once the main frame is ready, so a reset during start-up shows no
    // box. The first database's version is returned either way.
    if (first != second && AppState().m_bMainFrameReady)
        zolva::platform::MessageBox(AppLanguage().GetText(135190));
    return first;
}

void COffer::LoadLabourRate()
{
    // Zeroed first, so a closed database or a failed query leaves a rate of 0 and not the previous
    // one.
    m_curLabourRate = COleCurrency();
    CDBCmdBase *prices = CPrezzi::SessionFor(false);
    if (!prices || !prices->IsOpen())
        return; // no prices database: no labour rate
    CPrezzi query;
    if (query.Open(QStringLiteral("SELECT * FROM [PREZZI] WHERE CODINTERNO = ?"), {QStringLiteral("MANODOP")}, false))
        m_curLabourRate = query.GetCurrency(4);
}
