#pragma once

// COffer: the offer (quotation) and its one current unit. It holds the offer
// header, the list of the offer's units, the values of the unit row being
// edited, the unit's ordered sections on one or two air lines, the casing
// modules and the module-accessory sections, extra prices, glossary lines,
// joint and inspection records, the controls option set and the design
// climate. The document creates one and owns it for its whole life; every
// section keeps a pointer to it.
//
// Sections are held in a 0-based list and carry 1-based positions (index +
// 1). GetSection takes the index (-1 the last, -2 the first); the
// neighbour, level and air-line operations take the position. PosRipresa is
// the 0-based index of the split section (-1 without one). Line-value
// operations also accept position 99 (the unit as a whole, line 1) and -1
// or -2 (line 2).
//
// User-interface thread only; the record copies split their element copies
// over OpenMP loops, each iteration writing its own element.

#include "platform/AppState.h"
#include "model/OfferRecords.h"
#include "model/OfferteSql.h"
#include "model/SectionRecords.h"
#include "model/WindowMessages.h"
#include "platform/CoreGrid.h"
#include "platform/Dib.h"
#include "platform/Result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CBaseSect;
struct infoCfgCoeffEurovent;
class IModuleAccessorySection;
class CDBCmdBase;
class CProgressBar;
namespace zolva::platform {
enum class OfferSaveChoice;
}
using CDib = zolva::platform::CDib;

// A module accessory, kept as a section: its class is its kind's
// (ModuleAccessory in sections/accessories/AccessoriModuloSect.h).
using ModuleAccessoryPtr = std::unique_ptr<CBaseSect>;

// The base of what an engine keeps for one unit (COffer::m_pPricingState).
class CUnitEngineState {
public:
    virtual ~CUnitEngineState() = default;
};

// How the offer reaches its document's fan views (the document fills it).
class IOfferDocument {
public:
    virtual ~IOfferDocument() = default;
    virtual void NotifyFanViews(std::uint8_t airLine, int ignored, std::uint8_t third) = 0;
    virtual void NotifyFanViewsAt(std::int16_t sectionIndex) = 0;
    // The user changed the unit: the document is modified.
    virtual void OnUnitChanged() {}
    // The edition's company name that heads the price sheet.
    virtual QString CompanyName() const { return QString(); }
    // A report page begins (true) or ends (false) drawing the unit: its
    // schematic neither paints nor erases meanwhile, since its painting
    // would lay the sections out anew under the page.
    virtual void OnUnitDrawnOnPage(bool) {}
};

class COffer;
// The importer of order-system projects (null: none).
using QuadrelImporter = bool (*)(COffer &offer, const QString &defaultPath, const QString &path);
void SetQuadrelImporter(QuadrelImporter importer);

// The company code of the running edition ("421" for brand 1 ...), empty
// for an edition without one.
QString GetCompanyCode();

// The clock of the Ecodesign date rule: null restores the local time of the
// system; tests set their own.
void SetEcodesignClock(QDateTime (*clock)());

// The text of an id in the language of printed documents.
QString GetSecondLanguageText(int textId);

// Sheet thickness in mm by material code.
double GetSheetThicknessByMaterial(int material, int ignored = 0);
double GetSheetThicknessByMaterialKind(int material, int kind);

// Orders sheet-metal parts by sort code, then by length (ascending).
int CompareQuotaLamiera(const CQuotaLamiera &a, const CQuotaLamiera &b);
void SortQuotaLamieraArray(std::vector<CQuotaLamiera> &parts,
                           int (*compare)(const CQuotaLamiera &, const CQuotaLamiera &) = CompareQuotaLamiera);

void AddToCurrency(COleCurrency &target, const COleCurrency &amount);
void SubtractFromCurrency(COleCurrency &target, const COleCurrency &amount);
bool PointEquals(double ax, double ay, double bx, double by);
bool PanelWorkEquals(const lavPann &a, const lavPann &b);
elemdistbase MakeDistBaseElement(int kindA, int kindB, const QString &text, int catalogueId, int rowId,
                                 const QString &description, double quantity, const QString &unit,
                                 const COleCurrency &price, const QString &priceListCode, const QString &empty,
                                 const QString &priceCode, std::int16_t position);

// The partner unit of a run-around coil pair.
struct infoErpPartner {
    std::int32_t offerId = -1, partnerRowId = -1, partnerSectionId = -1;
    std::int32_t Portata = 0;
    double PresStatTotMac = 0, PresStatAgg = 0, PresStatVent = 0, PotAssInv = 0;
    double DPM5 = 0, DPF7 = 0, EFFERP = 0;
    std::int32_t MAXQUI = 0;
    double PotAss = 0, PresStaticaMacchina = 0;
    double MinTgIn = 9999, GetTempIn = -999, MixFactor = 9999;
    double BaseInterna = 0, AltInterna = 0;
    bool IsBrushless = false;
    double DPAIR = 0, EFFRECUPERO = 0, DPOUTRIS = 0, TGOUTRIS = 0, DPESTERNAERP = 0, DPESPULSAERP = 0,
           EFFRECUPEROERP = 0;
};

// The SFPint figures.
struct infoSfpFigures {
    double sfpSupply = 0, sfpExhaust = 0, dpRecoveryExhaust = 0, dpRecoverySupply = 0, dpInternalSupply = 0,
           effSystemSupply = 0, powerSupply = 0, extPressureSupply = 0, dpInternalExhaust = 0,
           effSystemExhaust = 0, powerExhaust = 0, extPressureExhaust = 0, sfpInt = -1;
};

// The controls option set of the unit (columns of OFFERTE_REGOLAZIONE).
struct przextraReg {
    QString m_strDescr;
    COleCurrency m_curPrezzo;
    double m_dQta = 0.0;
    std::int32_t m_nPuntiAI = 0, m_nPuntiAO = 0, m_nPuntiDI = 0, m_nPuntiDO = 0;
};
struct CControlsOptionSet {
    std::int16_t IDCOMBOLINGUA = -1, IDCOMBODISPLAYREMOTO = -1, IDCOMBOINTERFACCIA = -1, IDCOMBOTIPOPORTATA = -1,
                 IDCOMBOSETPOINT = -1, IDCOMBOFREECOOLING = -1, IDCOMBOSONDAQUALITAARIA = -1,
                 IDCOMBOSERVOONOFF = -1, IDCOMBOMODOOPERATIVO = -1, IDCOMBOBATTERIAFREDDA = -1,
                 IDCOMBOPOSTRISCALDAMENTO = -1, IDCOMBODEUMIDIFICATIONE = -1, IDCOMBOBATTERIAPROMISCUA = -1,
                 IDCOMBOTERVALOI = -1;
    std::int32_t PREZZOSEPARATO = 0, QE_OPPOSTOISPEZIONE = 0, QE_SEZIONEINDIPENDENTE = 0;
    std::int16_t IDCOMBOCOMMUTAZIONE = -1, CONTROLLER = -1, COOLINGFAN = -1, CONECTIONBOX = -1;
    std::int32_t QE_TROPICAL = 0;
    std::uint8_t m_bValid = 0;
    std::int32_t m_nWarningTextId = 0;
    std::int16_t m_nWarningType = 0;
    std::uint8_t m_bShowErrors = 0;
    std::array<double, 40> m_dDerived{};
    std::int16_t m_nPointsAI = 0, m_nPointsAO = 0, m_nPointsDI = 0, m_nPointsDO = 0, m_nPointsBus = 0;
    std::int16_t m_nExpansionPanel = 0;
    std::vector<std::unique_ptr<przextraReg>> m_arrExtraPrices;
    std::vector<infoControlItem> m_arrBlocks; // the controls wiring drawing's blocks, in drawing order
    std::uint8_t m_bRuleFaultShown = 0;       // a rule that cannot be evaluated was told in this update
};
// One row of the controls selection print page: -98 a module heading, -99 a
// section heading, -1 an extra price line, else the component's group or
// section type code.
struct infoControlSelectionRow {
    std::int32_t m_nCode = -1;
    QString m_strText1, m_strText2;
    std::int32_t m_nQuantity = 0;
};

class COffer {
public:
    COffer();
    COffer(const COffer &) = delete;
    COffer &operator=(const COffer &) = delete;

    // ---- virtual operations in slot order -----------------------------
    virtual ~COffer();
    virtual double GetZeroValue();
    virtual void ResetModuleAccessories();
    virtual void MakeFileNameSafe(QString &text);
    virtual bool IsExecutionType3(bool force);
    virtual bool IsHumidifierSection(const CBaseSect *section);
    virtual void BlankPunctuation(QString &text);
    virtual void CleanSeparators(QString &text);

    // ---- section list, positions, levels and air lines ----------------
    CBaseSect *GetSection(int index) const;
    int GetSectionCount() const { return m_nSectionCount; }
    // The number a user reads for a section: its place among the sections
    // the strip shows, the junctions between modules not counted; 0 for a
    // junction or a section not in the unit.
    int ShownSectionNumber(const CBaseSect *section) const;
    // Puts a section into a place of the list and hands back the one that
    // was there (moving sections takes one out with a null and puts it back).
    // Outside 0 .. count-1 nothing changes and the given section comes back.
    std::unique_ptr<CBaseSect> SetSectionAt(int index, std::unique_ptr<CBaseSect> section);
    CBaseSect *GetNextSectionOnLine(int position, int n) const;
    CBaseSect *GetPrevSectionOnLine(int position, int n) const;
    CBaseSect *GetUpstreamFan(int position) const;
    void UpdateSectionLayout(bool clearExtra);
    void LocateLineEndMarker();
    void ClearUpperLevelFlags();
    void MarkUpperLevelSections(std::uint8_t line);
    bool OnSectionRemoved(int index, bool removed);
    double GetAirLineValue(std::int16_t kind, int position) const;
    double GetAirVelocityAt(int position) const { return GetAirLineValue(1, position); }
    int GetAirflowAt(int position) const { return int(GetAirLineValue(2, position)); }
    int GetFaceHeightAt(int position) const { return int(GetAirLineValue(3, position)); }
    std::int16_t GetHeightAt(int position) const;
    int GetWidthAt(int position) const { return int(GetAirLineValue(5, position)); }
    int GetFaceWidthAt(int position) const { return int(GetAirLineValue(6, position)); }
    int GetUnitWidthAt(int position) const { return GetWidthAt(position); }
    int GetUnitHeightAt(int position) const { return GetHeightAt(position); }
    void SetAirflowAt(int flow, int position);
    int GetFirstUpperPos() const;
    int GetLastUpperPos() const;
    int GetFirstUpperPosAfterSplit() const;
    int GetLastUpperPosAfterSplit() const;
    int GetFirstLowerPos() const;
    int GetLastLowerPos() const;
    int GetFirstLowerPosAfterSplit() const;
    int GetLastLowerPosAfterSplit() const;
    // PosRipresa when set, else the last index of the upper (lower) level before the split.
    int GetSplitOrUpperEnd() const;
    int GetSplitOrLowerEnd() const;
    // 24 for the special size of the selections, else 0.
    int GetSpecialSizeCase() const;
    bool IsFirstTreatmentSection(const CBaseSect *section) const;
    bool NeedsDripTray(const CBaseSect *section) const;
    bool IsFilterSection(const CBaseSect *section) const;
    bool RecalculateAllSections();

    // ---- factory ------------------------------------------------------
    CBaseSect *AddSection(int type, int position);
    void RemoveSectionAt(int index);
    void DeleteAllSections();
    void ClearUnit();
    const std::vector<ModuleAccessoryPtr> &ModuleAccessories() const
    {
        return m_arrModuleAccessories;
    }
    // Module accessory j as a section and as its kind.
    CBaseSect *ModuleAccessorySection(size_t j) const;
    IModuleAccessorySection *ModuleAccessoryKind(size_t j) const;
    // A new module accessory of the registered kind in slot j (which must
    // exist), as a section; null, and the slot left as it was, when the kinds
    // have not registered.
    CBaseSect *NewModuleAccessory(size_t j);

    // ---- dimensions, panels and thicknesses ---------------------------
    double GetPanelThickness(bool side) const;
    int GetSidePanelThickness() const { return int(GetPanelThickness(true)); }
    double GetSidePanelThicknessValue(int = 0, int = 0, int = 0, int = 0) const { return GetPanelThickness(true); }
    int GetProfileAllowance(double = 0.0, double = 0.0) const;
    int GetUnitProfileAllowance() const { return GetProfileAllowance(); }
    int GetInnerHeightDeduction() const;
    int GetBaseFrameHeight() const;
    QString GetExecutionTypeText() const;
    int GetInnerWidthAt(int position, std::int16_t flag) const;
    int GetInnerHeightAt(int position) const;
    double GetOuterWidthAt(int position) const;
    double GetOuterHeightAt(int position) const;
    bool IsThermalBreakSeries() const;
    bool IsRSeries() const;
    void SetThermalBreakSeries(bool on);
    double GetSheetThickness(int selector, int ignored = 0) const;
    COleCurrency GetSheetPrice(int selector, double thickness) const;
    COleCurrency CalcSheetMetalCost(int selector, double area, double thickness) const;
    int CalcLineLength(bool beforeSplit);
    // The unit's length is its footprint: the lower line and, past its ends,
    // the upper line's modules that stand over nothing (m_nUpperOverhang).
    int CalcUnitLength();
    // Where a side-by-side unit's upper line stands along the lower one, mm
    // from the lower line's start: each upper casing module's start (-1 for
    // a lower module), the modules before the split laid right to left from
    // the start of the lower module that holds the split, the others from
    // its end; and where that lower module starts and ends. No starts
    // without an upper line or before the casing is laid out.
    struct UpperLinePlacement {
        std::vector<double> starts;
        double splitStart = 0.0, splitEnd = 0.0;
    };
    UpperLinePlacement PlaceUpperLine() const;
    int CalcUnitHeight();
    // The unit's heights as the drawings give them: the first level's (its
    // sections and profile allowance) and the whole casing's.
    std::pair<double, double> LevelHeights() const;
    double CalcUnitWeight(bool withCasing, bool computeCasing);
    double CalcCasingSurface();
    int CalcTechnicalCompartmentLength();
    // MaxModuleLength from the edition parameters 23 to 26 and the line-1 width.
    void UpdateMaxModuleLength();
    void ApplyUnitSize(bool line1, const QString &code, double velocity, std::int16_t height, std::int16_t width,
                       int number, std::int16_t faceHeight, std::int16_t faceWidth, int flag);
    // A split section added to a sized unit whose return line has no size
    // yet: the return line takes the supply line's size and flow, as the
    // wizard gives them to a unit with a split and the same return flow.
    // False when there was nothing to give.
    bool SizeReturnLineFromSupply();
    void UpgradeCasingForSections();
    bool ValidateSections();
    double GetNthModuleMeasure(int n) const;
    void RebuildJointInspectionInfo();
    // Every change of the unit clears its prices, and so marks the document
    // modified, unless the unit is being loaded or rebuilt without the user.
    void ResetPrices();
    // What ResetPrices clears, to be put back where a change came to nothing.
    struct PriceFigures {
        COleCurrency unit, controls, customSectionsCost;
        double unitPrice = 0.0, transfer = 0.0, transferNeighbour = 0.0, extraCustom = 0.0, controlsPrice = 0.0,
               controlsNeighbour = 0.0;
    };
    PriceFigures GetPriceFigures() const;
    void RestorePriceFigures(const PriceFigures &figures);
    void MarkChanged();
    bool IsPriced() const;
    bool IsUnitCalculated() const;
    void CopyPriceResult(COleCurrency &out) const { out = m_curPriceResult; }

    // ---- module accessories, dumps, sanitizers ------------------------
    QString GetDumpFileName(bool gridFile) const;
    bool WritePriceDump(const zolva::platform::CCoreGrid &grid);

    // ---- casing modules: the model's extras (the build-up is pricing/'s) --
    // Drip trays, frame, margin, corners, panel surface and insulation of every module.
    void AddModuleExtras();
    // Gives each module-accessory section its module index and the number of
    // sections of that module (0 past the module list), which its prices read.
    void NumberModuleAccessories();

    // The unit value that sections ask for their CAD outline.
    double GetUnitCadValue() const { return 100.0; }

    // ---- drawings: the unit picture, layout blocks, production drawing --
    // What drawings/ keeps of the unit; model/README.md maps what the drawings
    // read under other names (Costruzione the roof material, m_bTestRunning
    // the regression run, m_nLineEndIndex with its two flags the line end).
    struct CText {
        std::int32_t a = 0, b = 0;
        QString text;
        std::int16_t kind = 0;
        QRect rect;
        std::array<std::int32_t, 6> values{};
    };

    double m_dDimensionSpacing = 120.0; // between dimension rows, mm
    double m_dExtraLength = 700.0;
    std::int32_t m_nFaceDamperDepth = 130;
    double m_dUpperLevelLength = 0.0;   // a stacked unit's upper level up to the split
    std::int32_t m_nCadObjectNumber = 0;
    std::uint8_t m_bDrawToScale = 0;
    double m_dDrainTrayStart = 9000000.0, m_dDrainTrayEnd = 0.0;
    std::uint8_t m_bDrainTrayPresent = 0;
    // Set while the layout draws a section of a stacked unit's upper row, which
    // runs right to left; it also starts each picture's mirror flag.
    std::uint8_t m_bRightToLeft = 0;
    std::uint8_t m_bFcLwModel = 0;      // the size is an FC or LW model
    std::uint8_t m_bBitmapRendering = 0;
    double m_dDrawingX = 0.0;           // the running x, then the last drawing's width
    std::array<std::int32_t, 4> m_nMarkerX{};
    std::int32_t m_nTallestPicture = 0;
    std::int32_t m_nRowOffset = 0;
    std::vector<CText> m_arrDrawingTexts;
    std::int32_t m_nDamperFrameDepth = 130;

    // ---- reset, design climate ----------------------------------------
    void ResetUnit(bool full);
    void ResetRunAroundCoilDefaults();
    void ResetControls();
    void LoadAshraeDesignData();
    QString GetAshraeLocationText(std::int16_t kind) const;
    QString GetPriceDbVersion() const;

    // ---- fan notifications --------------------------------------------
    void PostFanUpdate(std::uint8_t airLine, int ignored, std::uint8_t third);
    void PostFanUpdateAt(std::int16_t sectionIndex);

    // ---- offer header (OFFERTE) ---------------------------------------
    std::int32_t IDOffer = -1;
    std::int16_t Anno = -1;
    std::int16_t Progr = -1;
    QDateTime DataOfferta;
    std::int32_t IDCliente = 0;
    // The five header texts by their OFFERTE columns.
    enum HeaderText { HDR_CLIENTE = 0, HDR_RIFERIMENTO = 1, HDR_INDIRIZZO = 2, HDR_LOCALITA = 3, HDR_ATTENZIONE = 4 };
    std::array<QString, 5> OfferHeaderTexts;
    // The commercial terms by their OFFERTE columns.
    enum TermText { TERM_VALIDITA = 0, TERM_CONSEGNA = 1, TERM_PAGAMENTO = 2, TERM_GARANZIA = 3, TERM_TRASPORTO = 4 };
    QString m_strCustomerName;
    std::array<QString, 5> OfferTerms; // at most 80 characters each
    QString NOTE;
    std::int16_t CompanyCode = 0;
    double OfferRate = 1.0;
    QString BILLINGCURR, PRICECURR;
    QString NATION;
    QString VersioneProgramma, VersioneFileXml, VersionePrezziXml, VersioneDatabasePrezzi;
    QString MPM, m_strMPMSaved;

    // ---- unit list ----------------------------------------------------
    std::vector<RigheOffertaS> m_arrRigheOfferta;
    std::int32_t IDOfferRighe = -1;

    // ---- current unit row (OFFERTE_RIGHE) -----------------------------
    std::int32_t IDMacchina = -1;
    std::int32_t IDMacchinaReale = -1;
    std::int32_t IDAhuRip = -1;
    std::int32_t NumeroMacchina = 0, NumeroMacchinaRip = -12;
    QString sigla, siglaRip;
    std::int32_t Portata = 0, Portatarip = 0;
    std::int32_t m_nPortataPrev = 0, m_nPortataripPrev = 0;
    std::int16_t Base = 0, Altezza = 0, Alt1 = 0, Base1 = 0;
    std::int16_t Baserip = 0, AltezzaRip = 0, Alt1Rip = 0, Base1Rip = 0;
    std::int16_t basebkp = 0, altbkp = 0;
    std::int16_t m_nBaseSerie = 0, m_nBasePanelCode = 0; // of the chosen size
    double Velgas = 0.0, VelgasRip = 0.0;
    std::int32_t AltezzaMacchina = 0;
    std::int32_t PosRipresa = -1;
    std::uint8_t Verticale = 0;
    std::int16_t Serie = 1;
    std::int16_t SpessorePannelli = 1;
    std::int16_t ESECUZIONE = 3;
    std::int16_t MatInterno = 1, MatEsterno = 5, Isolante = 1, Costruzione = 1, Viteria = 1, Tamponamenti = 1,
                 matBacinella = 1, CLASSESERRANDE = 1, profilatointerno = 1, chiusure = 1, TIPObac = 1,
                 VITERIAEBULL = 1;
    std::int16_t TIPOTETTO = 2;
    std::int16_t TETTOINCLINATO = 0;
    std::int16_t VanoTecnico = 0;
    std::int32_t Basamento = 2;
    std::int32_t latoispezione = 1, latoattacchi = 1;
    std::int32_t AUTOGIUNZIONE = 0, OCCHIELLI = 0, Anodizzato = 0, HYGIENE = 0, ARI = 0, TAGLIOTERMICO = 0;
    std::int32_t COMFORT = 1;
    std::int32_t TIPOVENT = 1;
    std::int32_t IMBALLO = 3;
    double maxvelair = 3.0;
    double Moltiplicatore = 1.0;
    double Sconto = 1.0;
    std::int32_t IDValuta = 11;
    double cambio = 1.0;
    std::int16_t NMACCHINE = 1;
    std::int32_t POSMACCHINA = 1;
    std::int32_t WBATT = 0, WCZolva0 = 0, TIPOEUROVENT = 0;
    std::int32_t STATOFILTRI = 2;
    std::int16_t PORTATAMANUM = 1, PORTATARIPUM = 1;
    std::int32_t OPZIONEGRANDEZZA = 0;
    std::int32_t ECO = 0;
    std::uint8_t m_bEcoMissing = 0;
    std::int32_t REGOLAZIONE = 0;
    std::int32_t REGOLAZIONEPRZSEP = 0;
    std::int32_t DISABILITALATERALEF9 = 0;
    double PrezzoMacchina = 0.0, TRANSFERPRICE = 0.0, m_dTransferNeighbour = 0.0, EXTRAPREZZOECUSTOM = 0.0,
           PREZZOREGOLAZIONE = 0.0, m_dControlsNeighbour = 0.0;
    double m_dPrezzoMacchinaSaved = 0.0, m_dTransferSaved = 0.0, m_dExtraCustomSaved = 0.0,
           m_dRegolazioneSaved = 0.0;
    QString TAG, UUID;
    QString RIFERIMENTO; // at most 80 characters
    QString NOTETEC;
    std::int32_t COUNTRY = -1, PLACE = -1;
    double TEMPDRYSUM = -99.0, TEMPWETSUM = 0.0, TEMPDEWSUM = 0.0, TEMPWDRYSUM = 0.0;
    QString m_strLocationText;
    double m_dPackagingTime = 0.0;
    COleCurrency m_curLabourRate; // MANODOP
    IOfferDocument *m_pDoc = nullptr; // owning document; not owned

    // ---- section model ------------------------------------------------
    std::vector<std::unique_ptr<CBaseSect>> m_arrSections;
    std::int32_t m_nSectionCount = 0;       // the insertion cursor while adding
    // First and last index of: upper before the split, upper from the split
    // on, lower before the split, lower from the split on.
    std::array<std::int32_t, 8> m_nLevelIndex{-1, -1, -1, -1, -1, -1, -1, -1};
    std::uint8_t m_bUpperLevelPresent = 0;
    std::int32_t m_nLineEndIndex = -1;
    std::uint8_t m_bLineEndAtPlenum = 0;
    std::uint8_t m_bLineEndAtFan = 0;
    std::uint8_t m_bSplitJustSet = 0;
    QStringList m_arrExtraTexts;

    // ---- unit geometry results ----------------------------------------
    std::int32_t m_nLengthBeforeSplit = 0, m_nLengthAfterSplit = 0;
    std::int32_t m_nPartialBeforeSplit = 0, m_nPartialAfterSplit = 0;
    std::int32_t m_nLimitIndexBeforeSplit = -1, m_nLimitIndexAfterSplit = -1;
    std::int32_t MaxModuleLength = -1; // the module limit, mm; 0 or below: none
    std::int32_t m_nUnitLength = 0;
    // How far the upper line stands out before the lower line's start and
    // past its end, mm (CalcUnitLength); the lower line starts at the first.
    std::array<std::int32_t, 2> m_nUpperOverhang{};
    std::int32_t m_nLowerHeight = 0, m_nUpperHeight = 0;
    double m_dComponentsWeight = 0.0, m_dUnitWeight = 0.0;
    std::vector<double> m_arrCasingWeights; // five figures of the casing build-up
    double m_dBaseFrameWeight = 0.0, m_dRoofWeight = 0.0, m_dUnitPartsWeight = 0.0;
    double m_dCasingSurface = 0.0;
    std::uint8_t m_bCalcOff = 0;  // set while an offer is imported
    std::uint8_t m_bKeepRows = 0;
    std::vector<std::int32_t> m_arrModuleBreaks; // 0-based index of each module's last section

    // Unit values of the split fit.
    std::int32_t m_nLengthLimit = 0;  // U
    std::int32_t m_nSizeLimit = 2300; // Z
    std::int32_t m_nStackLimit = 2300; // S, copied from Z at the unit reset
    std::int32_t m_nOneLevelCode = 0;
    std::int32_t m_nSplitMode = 0;
    std::uint8_t m_bInnerWidthFlag = 0;

    // ---- process flags ------------------------------------------------
    std::uint8_t m_bManualDims = 0;
    std::uint8_t m_bLoading = 0;
    std::uint8_t m_bDeleting = 0;      // a section is being deleted from the schematic
    std::uint8_t m_bLayoutChange = 0;  // the frame rebuilds or moves sections
    std::uint8_t m_bExportDrawing = 0; // the strip bitmap is being drawn
    std::uint8_t m_bQuiet = 0;
    std::uint8_t m_bNewOffer = 0, m_bNewUnit = 0;
    std::uint8_t m_bPriceChanged = 0;
    // Sets the price-changed flag when the unit price or the controls price,
    // both rounded to 2 decimals, differs from its value at the last save or
    // load; clears it only when both equal.
    void UpdatePriceChangedFlag();
    std::uint8_t m_bProductionMode = 0; // the production information pane is shown
    std::uint8_t m_bPriceCalc = 0;      // the price sheet is being calculated
    std::uint8_t m_bRunAround = 0;      // a run-around coil has no partner coil chosen
    std::uint8_t m_bRebuilding = 0;     // the unit strip is being rebuilt: the status bar waits
    std::uint8_t m_bTestRunning = 0;
    std::uint8_t m_bCreatingViews = 0; // the section views of a loaded unit are being created
    // Valve maker code of the unit's controls (0: no valves are chosen).
    double m_dValveMaker = 0.0;
    std::int32_t m_nPrintVelocity = 0;    // print dialog: 2 over the unit section, 3 face velocity
    std::int32_t m_bPrintRatingDetail = 0; // print dialog: the coils' rating detail lines
    // Fan flags: a return fan on the upper level (set by its calculation), the
    // Ecodesign check switched off for the offer, the inverter in the controls,
    // no 100 mm bottom clearance under a fan wall; the casing allowance added
    // to the face width of a fan wall, mm.
    std::uint8_t m_bReturnFanUpper = 0, m_bEcodesignOff = 0, m_bInverterInControls = 0, m_bNoBaseClearance = 0;
    std::int32_t m_nCasingAllowance = 0;
    std::int32_t m_nFanAllowanceLength = 130; // mm a fan's transport allowance grows by for options 57 = 159, 514
    std::uint8_t m_bLowBase = 0; // the unit-row frame option flag

    // What the pricing engine keeps for the unit beyond these members; the
    // unit owns it, and a full reset drops it.
    mutable std::unique_ptr<CUnitEngineState> m_pPricingState;

    // ---- modules and extras -------------------------------------------
    std::vector<infoPannelliSezione> m_arrModules;
    std::vector<ModuleAccessoryPtr> m_arrModuleAccessories;
    std::vector<std::unique_ptr<przextra>> m_arrExtraPrices;
    std::vector<std::unique_ptr<przgloss>> m_arrGlossary;
    std::vector<infoQuota> m_arrJoints, m_arrInspections;
    std::vector<CBaseSect *> m_arrExtraJoints, m_arrExtraInspections; // point into the section list
    std::vector<PannelliDim> m_arrPannelliDim;
    std::vector<ProfiliDim> m_arrProfiliDim;
    std::vector<svilPann> m_arrSvilPann;
    std::vector<infoCompStrut> StructureComponents;
    std::vector<ord> m_arrOrd;
    std::map<int, riepilogoPdf> m_arrRiepilogoPdf; // the copies of the output walk, by real machine id
    std::vector<InfoScopeTypeElement> m_arrScope;
    std::vector<infoDlgBar> m_arrDlgBar;
    std::vector<UdfItemRecord> m_arrUdfItems;
    std::vector<CQuotaLamiera> m_arrUnitParts;
    // Gathered for the whole unit: bill-of-materials lines and the controls equipment's parts.
    std::vector<elemdistbase> m_arrBomLines;
    std::vector<CQuotaLamiera> m_arrControlParts;
    std::vector<tempi> m_arrUnitTimes, m_arrUnitLabourItems;

    // ---- price and cost results ---------------------------------------
    COleCurrency m_curUnitPrice, m_curControlsPrice, m_curCustomSectionsCost, m_curPriceResult;
    double m_dTotalListPrice = 0.0;
    std::int32_t m_nRoofPrice = 800;
    std::int32_t m_nMaxDripTrayLength = 2300;
    std::int32_t m_nDripTrayWidthLimit = 1500;
    std::int32_t m_nPriceListValue = 2300; // 2300 for execution type 3, else 2400 after a unit load

    // ---- offers database ----------------------------------------------
    // Header, units and opening (model/OfferLoad.cpp), saving
    // (model/OfferSave.cpp), deleting (model/OfferDelete.cpp).
    bool LoadOffer(int offerId);
    zolva::offerte::Statement BuildOfferInsert();
    // Writes the header back to its row; the error says what failed.
    zolva::Status SaveOfferHeader(CDBCmdBase &db);
    void UpdateOfferVersions(const QString &nation, const QString &ignored = QString());
    bool SaveUnitTerms(CDBCmdBase &db);
    bool LoadUnitList(int offerId);
    void LoadPackagingTime();
    bool SaveOffer(CProgressBar *progress);
    // Imports an order-system project (the exchange subsystem installs the
    // importer with SetQuadrelImporter; without one nothing is imported).
    bool ImportQuadrelProject(const QString &defaultPath, const QString &path);
    zolva::offerte::Statement InsertOfferRow();
    zolva::offerte::Statement InsertOfferSection(CBaseSect &section, int index);
    bool SaveUnitSections(CDBCmdBase &db, CProgressBar *progress);
    bool SaveExtraPrices(CDBCmdBase &db, int newId, int oldId);
    bool SaveControls(CDBCmdBase &db, int newId, int oldId);
    bool OpenOffer(int offerId, int unitRowId);
    bool LoadUnit(int unitRowId);
    zolva::offerte::Statement BuildSectionSelect() const;
    bool LoadExtraPrices(CDBCmdBase &db, int unitRowId);
    bool LoadModuleExtraPrices(int unitRowId);
    bool LoadExtraJointsAndInspections(CDBCmdBase &db, int unitRowId);
    bool LoadControls(int unitRowId);
    void LoadMachineMultiplier();
    bool DeleteUnitRows(int unitRowId);
    bool DeleteUnit();
    // The holder this offer reads and deletes through: the test offers
    // database while m_bUseTestDb is set, else the offers database.
    CDBCmdBase *OffersDatabase() const;
    // The information sheet's choice as the two save flags.
    void ApplySaveChoice(zolva::platform::OfferSaveChoice choice);

    // The extra price lines as the offer documents print them
    // (model/OfferHeader.cpp); n counts from 0 and beyond the lines gives an
    // empty text. A line summed into the unit's price (separate-total flag)
    // is listed without its price and is not among the printed ones.
    QString GetExtraPriceLine(int n) const;
    // The offer's number as the documents print it ("26-0001"); empty for
    // an offer not numbered yet.
    QString OfferNumberText() const;
    QString GetPrintedExtraPriceText(int n, bool price) const;
    int CountPrintedExtraPrices() const;
    // The Eurovent coefficient row of the unit's supply flow: false, with a
    // cleared row (id -1), when the option APPLICACOEFFEUROVENT is 0 or no
    // row's flow range holds the flow.
    bool ApplyEuroventCoefficient(infoCfgCoeffEurovent &coefficient) const;
    infoCfgCoeffEurovent FindEuroventCoefficient() const;

    // Stored with the header beside BILLINGCURR and PRICECURR (OFFERTE 24, 26).
    QString m_strCurrency3, m_strCurrency4;
    // Ecodesign figures written with the unit row; the Ecodesign code fills them.
    double m_dErpRecoveryEfficiency = 0.0; // EFFERP
    double m_dRefFilterDpM5 = 0.0, m_dRefFilterDpF7 = 0.0;
    // Section rows the unit loader could not turn into sections (a kind not
    // built, or a load that failed), by type code: a save over the unit would
    // delete their data, so it is refused while the list is not empty.
    std::vector<int> m_arrUnloadedSectionTypes;
    // Dampers: the depth an opening accessory adds in front of a face (130,
    // 80 with fixed damper sizes, mm) and the unit's fixed-size switch.
    std::int32_t m_nOpeningAccessoryDepth = 130;
    std::uint8_t m_bFixedDamperSizes = 0;
    // The module drawing: 1.0 while the controls wiring drawing is drawn
    // (no outlet dimensions then); the height a flexible joint adds above an
    // outlet on the top, mm.
    double m_dControlsDrawing = 0.0;
    double m_dJointHeightAllowance = 120.0;
    // The size number of the air line of a 1-based position: the return
    // line's before the split, the supply line's from it on.
    int GetMachineNumberAt(int position) const;

    // ---- values the heat-recovery sections read --------------------------
    double m_dAtmosphericPressure = 101325.0; // Pa; no rule sets another after a unit reset
    std::uint8_t m_bSelectionLocked = 0;      // the unit's selections may not run
    std::uint8_t m_bDamperAutoMode = 0;
    std::uint8_t m_bRecoveryVariant = 0;      // the recovery variant flag of the unit row
    std::uint8_t m_bSplitConstruction = 0;
    double m_dDesignTemperature = 20.0;       // degC, of the standard-density drops
    double m_dReportFraction = 0.0;
    std::uint8_t m_bViewRebuild = 0;          // the section views are being rebuilt
    std::uint8_t m_bBatchUpdate = 0;          // every unit of the offer is being updated in one go
    std::uint8_t m_bBatchReselect = 0;        // ... and its selections run again
    bool IsBatchUpdate() const { return m_bBatchUpdate != 0; }
    bool IsBatchReselect() const { return m_bBatchReselect != 0; }
    bool IsViewRebuild() const { return m_bViewRebuild != 0; }
    double GetAtmosphericPressure() const { return m_dAtmosphericPressure; }
    bool IsSelectionLocked() const { return m_bSelectionLocked != 0; }
    bool IsDamperAutoMode() const { return m_bDamperAutoMode != 0; }
    bool HasRecoveryVariantFlag() const { return m_bRecoveryVariant != 0; }
    double GetDesignTemperature() const { return m_dDesignTemperature; }
    bool IsSilent() const { return m_bQuiet != 0 || m_bTestRunning != 0; }
    bool IsErpCheckOn() const { return ECO != 0; }
    int GetOnePieceHeightLimit() const { return m_nPriceListValue; }
    int GetPreviousSupplyFlow() const { return m_nPortataPrev; }
    int GetPreviousReturnFlow() const { return m_nPortataripPrev; }
    // The 2018 Ecodesign tier is in force from 28 November 2017 00:00 (1
    // January 2099 with the profile's Options/ERP2016VALID at 1), by the
    // Ecodesign clock, read at every call.
    bool IsErp2018TierInForce() const;

    // ---- other owned blocks -------------------------------------------
    // Read outside this subsystem; carried unchanged.
    struct ParameterBlock {
        std::array<double, 6> d{4.65, 5.0, 8.0, 3.6, 300.0, 4000.0};
        std::int32_t n = 50;
        std::array<double, 3> e{275.0, 0.0, 0.0};
        std::int32_t flag = 1;
    } m_parameterBlock;
    struct RunAroundCoilDefaults {
        double d1 = 32.0, d2 = 50.0, flow = 0.0, d3 = 26.0, d4 = 26.0, d5 = 50.0;
        std::array<double, 4> zeros{};
        std::int32_t n1 = 1, n2 = 1;
    } m_runAround;
    infoErpPartner m_erpPartner;
    // The run-around pair: the air pressure its coils are rated at (Pa),
    // the coils take the unit's outer face size, and a supply-side coil
    // was rated without its other coil (another unit of the offer).
    double m_dAmbientPressure = 101325.0;
    std::uint8_t m_bOverallCoilSize = 0;
    std::uint8_t m_bRecoveryCoilUnpaired = 0;
    infoSfpFigures m_sfp;
    CControlsOptionSet m_controls;
    // The check marks of a drawn section: calculated, not calculated,
    // changed (sectok, sectko, sectkol), read when first drawn.
    const CDib &CheckPicture(std::size_t which) const;

private:
    mutable std::array<CDib, 3> m_checkPictures;
    mutable bool m_bCheckPicturesRead = false;
    // The folder they are read from: the current one when the offer is made.
    QString m_strCheckPicturesFolder;

public:

    // ---- what the unit cost and price sheet leaves (pricing/) ----------
    // The folder of the price dumps: "dmp" in the user's own data folder,
    // created private to the user.
    static QString GetDumpFolder();
    // Removes this offer's two dump files (the price-detail print does once it has printed).
    void RemovePriceDumps() const;

    COleCurrency m_curCabinetPrice, m_curPackagingCost, m_curRoofPrice;
    COleCurrency m_curTransferPrice; // TRANSFERPRICE as currency
    std::int16_t m_nCustomSections = 0;
    double m_dLabourHours = 0.0, m_dUnitPartsMinutes = 0.0;
    double m_dCasingMinutes = 0.0, m_dRoofExtraMinutes = 0.0;
    double m_dBaseFrameLength = 0.0; // m
    double m_dBaseFrameArea = 0.0;   // m²
    double m_dBaseFramePrice = 0.0;
    // Rows 0-3 the inlet and outlet levels of the two air lines, row 4 the
    // loudest fan's sound power; values 0-7 the octave bands 63 Hz to 8 kHz
    // (dB), value 8 the A-weighted total (dB(A)).
    std::array<std::array<double, 10>, 12> m_SoundLevels{};
    std::int32_t m_nOutputRunMode = 0; // 1 or more while every unit is printed or made a PDF
    std::vector<CAirLineGroup> m_arrAirLineGroups; // the controls' air-line groups

    // ---- report state (reports/) ----------------------------------------
    // A print's own choices and cursors are its job's (reports/PrintJob.h).
    std::uint8_t m_bAutoTest = 0;   // the regression test prints into its own folder
    // The unit's schematic print settings, stored with the unit.
    int m_nSchemaZoom = 100;        // percent
    double m_dSchemaAspect = 1.0;   // aspect ratio
    bool m_bSchemaScaledPrint = true;
    bool m_bSchemaScaledWidth = false;
    QString m_strAutoTestFolder;
    std::uint8_t m_bReportData = 1; // set for a new offer object
    std::vector<OffXls> m_arrOffXls; // the unit rows of the print-all dialog
    // The order a print walks the unit in is the print's own
    // (zolva::model::PrintOrder, model/PrintOrder.h).
    // Small operations other parts call (OfferUtilities.cpp).
    std::int16_t GetCostingVariant() const { return 1; }
    int GetOuterWidthRounded() const; // truncated, not rounded
    void ClearCalculatedFlags();
    QString GetExportFolder() const { return QString(); } // callers use "EXPORT\"
    QString GetAirflowUnitInfo(int unit, double &factor, int &decimals) const;
    QString ConvertAirflowUnits(int source, int target, double value, double &converted, int &decimals) const;

    // ---- re-layout and unit loading -----------------------------------
    // The unit is not cut into casing modules by the re-layout.
    std::uint8_t m_bNoModuleSplit = 0;
    // The unit has been loaded into the windows (cleared while it loads).
    std::uint8_t m_bUnitLoaded = 0;
    // The unit is read from the test offers database (a stored test offer).
    std::uint8_t m_bTemplate = 0;
    std::int32_t m_nTemplateValue = 0;

    // ---- Ecodesign (ErP): model/OfferEcodesign.cpp -----------------------
    // The run-around pair category: -1 no pair unit, 1 one kind-0 coil with
    // a linked partner, 2 one kind-1 coil, 3 more coils or no partner.
    std::int16_t GetErpUnitCategory() const;
    // 1 with a plate or rotary recovery or a run-around pair; counts the
    // run-around coils (the partner's too) into RunAroundCoilCount.
    std::int16_t HasHeatRecovery();
    void ClearRecoveryCoilErpData();
    void LoadRecoveryCoilErpData(int kind, int partnerSelection, int partnerSectionId, int offerId, int partnerRowId);
    // The reference drops of the fine (supply) and medium (return) filter
    // stages, Pa; 0 without a qualifying stage.
    double CalcReferenceFilterDpF7();
    double CalcReferenceFilterDpM5();
    // SFPint, W per m³/s (-1 when it does not apply); writes m_sfp.
    double CalcSfpInt(double dpF7, double dpM5);
    double CalcSfpIntOfCoilPair(std::int16_t category, std::int16_t heatRecovery);
    // kW per m³/s of the first two fans, or of the fan at fanPosition.
    double CalcFanSpecificPower(std::int16_t mode, std::int16_t fanPosition);
    double CalcTotalSpecificFanPower(bool second);
    // 2 when the fan meets the 2018 minimum efficiency, else 0; writes FanErpFigures.
    std::int16_t CalcFanEfficiencyTarget(CBaseSect &fan);
    bool MeetsErp2016();
    bool MeetsErp2018();
    // A bidirectional unit (supply and exhaust fans, as the regulation has
    // it): one with a heat recovery (a plate, a rotary, a linked run-around
    // pair) or a split with a fan on its return line. Any other unit is
    // unidirectional, a run-around coil whose pair is not linked included.
    bool IsErpBidirectional();
    // The texts of its kind: non-residential, uni- or bidirectional, with
    // heat recovery, without, or with a run-around coil whose pair is not linked.
    std::vector<int> ErpUnitKindTexts();
    // 2 meets 2018, 1 meets 2016 while in force, 0 neither or ECO off, -99
    // a bidirectional unit without heat recovery (never compliant).
    std::int16_t CheckErpCompliance();
    // A filter section (9-14) whose ErP rule applies and is not met.
    bool FailsErpFilterRule(CBaseSect &filter) const;

    // ---- energy-efficiency class: model/OfferEnergyClass.cpp ---------------
    // Pass 0 winter, 1 summer. Inputs and results rounded to two decimals.
    struct infoEnergyClassInput {
        enum {
            pIntSupply, pIntReturn, dpRecoverySupply, dpRecoveryExhaust, pTotSupply, pTotReturn, powerSupply,
            powerReturn, effRecovery, vSupply, vReturn, qSupply, qReturn, tWinter, mixShare, heaterSupply,
            heaterExhaust, mixShareRaw, effRecoveryHumidity, dpBypass, Count
        };
        std::array<double, Count> v{};
    };
    struct infoEnergyClassResult {
        enum {
            refPowerTotal, energyCase, classIndex, heatingFactor, velocityCorrSupply, velocityCorrReturn,
            recoveryCorrReturn, recoveryCorrSupply, efficiencyCorrSupply, efficiencyCorrReturn, refPowerSupply,
            refPowerReturn, ratio, Count
        };
        std::array<double, Count> v{};
    };
    // 0 A+ .. 5 E, 6 not classified (no fan), -1 not computed.
    std::array<std::int32_t, 2> classIndex{-1, -1};
    std::array<double, 2> refPowerTotal{};
    std::array<std::int32_t, 2> energyCase{}; // 1, 2, 3; -1 for a pair unit of category 2 or 3
    std::array<infoEnergyClassInput, 2> m_energyInput{};
    std::array<infoEnergyClassResult, 2> m_energyResult{};
    void ComputeEnergyClass();
    void FillEnergyClassGrid(zolva::platform::CCoreGrid &grid, bool summer);

    std::int16_t RunAroundCoilCount = 0;
    double ErpLimit2016 = 0.0, ErpLimit2018 = 0.0; // W per m³/s; 0 when a check stopped early
    struct CFanErpFigures {
        double minEfficiency = 0.0, systemEfficiency = 0.0; // percent
    } FanErpFigures;
    // The floors, bonus, filter corrections and limits of one tier.
    struct ErpTier;

    // ---- production drawing: its files and switches (drawings/) ---------
    // The drawing goes to m_strDrawingPath as a full file path when set.
    std::uint8_t m_bExplicitDrawingFile = 0;
    QString m_strDrawingPath = QStringLiteral("dwg"); // the drawing folder, relative to the installation
    std::uint8_t m_bSaveControlsDrawing = 0;
    QString m_strOfferFolder; // empty: "Off" with Anno and Progr
    QString m_strTestFolder;  // the regression run's output folder of the offer
    std::int32_t m_nUnitOrdinal = 1; // 1-based within the offer
    // The next production drawing restarts the CAD engine (after the controls drawing).
    std::int32_t m_nDrawingRestart = 0;
    // Set by the main window while it has the controls diagram drawn for a
    // report or the output files; an engine restart reads it.
    double m_dDrawingMode = 0.0;
    std::uint8_t m_bSwapSidePlan = 0; // the structure drawing swaps views 1 and 3 with 4
    // The sheet-metal part last drawn flat: the unit-level part and the
    // casing panel (index into m_arrPannelliDim) it belongs to.
    std::int32_t m_nCurrentUnitPart = 0;
    std::int32_t m_nCurrentPanel = 0;
    // The option groups the new-unit wizard copies to every unit of the
    // offer; not stored, cleared whenever its page is built.
    struct ApplyToAllFlags {
        std::int32_t esecuzione = 0, pannelli = 0, profili = 0, taglioTermico = 0, anodizzato = 0, lamierati = 0,
                     bacinelle = 0, vano = 0, latoInterno = 0, isolante = 0, latoEsterno = 0, basamento = 0,
                     statoFiltri = 0;
    } m_applyToAll;

    // ---- offer outputs (ui/OfferOutputs.cpp) ----------------------------
    QString m_strPdfSubPath;          // below the PDF folder: "\\<offer>" during a PDF export
    QString m_strListText;            // the short rows of the current list export
    double m_dTransportLength = 0.0;  // mm, of the transport list, read by the production drawing
    double m_dDrawingScale = 0.0;     // the controls drawing's scale while it is drawn (0: the drawing's own)

    // ---- regression run ------------------------------------------------
    // m_bTestRunning is the run's unattended flag (no boxes); this one makes
    // the unit load read the test set's offers (OffersDatabase) and is set
    // only around the load.
    std::uint8_t m_bUseTestDb = 0;

private:
    bool MeetsErpTier(const ErpTier &tier);

    // The n-th section on the level of the one at position, walking by step.
    CBaseSect *StepOnLine(int position, int n, int step) const;
    void LoadLabourRate();
    void ResetEcodesignRecords();
    void ClearControls();
};
