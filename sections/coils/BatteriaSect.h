#pragma once

// The coil sections. CBatteriaSect is the water coil (types 3 cooling and
// 4 heating) and the base of every other coil kind: it keeps the design
// inputs, the coil its form chose and rated, the control valve and the
// drawing geometry, and answers the unit's questions (length, weight,
// pressure drop, price, texts, drawing, persistence). It never rates
// itself: the coil form writes the rating into it.

#include "model/AccessoryIds.h"
#include "db/CachedRecords.h"
#include "model/BaseSect.h"
#include "pricing/CasingBuildUp.h"
#include "model/SectionKinds.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"

#include <QString>

#include <utility>
#include <vector>

#include <array>
#include <cstdint>

// Roles of the coil option-id table (entries 0-7 accessories, 8-33 values).
namespace coil_option {
constexpr int kFrame = 1;          // frame / coating accessory
constexpr int kSeparator = 3;      // drop separator / drain pan accessory
constexpr int kWidening = 5;       // widens the section
constexpr int kCoatedValue = 10;   // frame accessory: complete painting
constexpr int kPlainFrameValue = 11;
constexpr int kNoSeparator = 17;   // separator accessory: none
constexpr int kWideningValue = 27;
constexpr int kNone = -99;         // the unit has no such option
} // namespace coil_option

class CBatteriaSect : public CBaseSect,
                      public ICoilSection,
                      public ISectionReport,
                      public ISectionDrawing,
                      public ISectionPricing,
                      public ISectionModuleCad {
public:
    CBatteriaSect();
    ~CBatteriaSect() override;

    // ---- overrides of the base, in its slot order ----------------------
    double GetFaceWidth() override;
    void ResetExtraValue() override;
    void ResetPercentages(double value) override;
    int GetServiceSide() override;
    bool HasDropSeparator() override;
    QString GetSizedPriceCode(const QString &code) override;
    void LoadAttenuation(double id, bool add) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    bool CanEndModuleAfter(double runningLength, int level) override;
    int GetDrainPanKind() override;
    void AddModuleCad(infoPannelliSezione *module) override;
    bool GetConnectionKind(int &kind, int &size) override;
    double GetWeight() override;
    void Calculate(int machineId) override;
    bool LoadDataSheetTemplate(int a, int b) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    int GetHeightAllowance(AllowanceLayout) override;
    int GetWidthAllowance(bool flag, AllowanceLayout) override;
    bool IsCalculated() override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db) override;
    double GetPressureDrop(int selector) override;
    double GetPartValue() override;
    int GetPartitionKind(int side) override;
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override;
    QString GetBlockFileName(int view) override;
    bool PrepareControls(int context) override;
    void AddFlowItem(int id, int n, QString &replacement) override;
    ICoilSection *AsCoil() override { return this; }
    // Rated again with its stored inputs (CoilOpening.cpp).
    void RecalculateOpened() override;

    // ---- the coil kind (model/SectionKinds.h) ----------------------------
    bool GetRecoveryCoil(int &, double &) const override { return false; }
    CoilInlet GetInlet() const override { return {Tgin, m_bTgin2Set != 0, m_dTgin2}; }

    // ---- the coil's own virtual operations, in order --------------------
    /*  1 */ virtual double GetDefaultLimit() { return 80.0; }
    // Percent (the coil kind's, model/SectionKinds.h); 0 for the coils
    // that recover nothing.
    /*  2 */ double GetRecoveryEfficiencyPercent() override { return 0.0; }
    /*  3 */ virtual void SelectControlValve();
    /*  4 */ virtual void OnValveSelected(int familyId, int dn, int connectionCount);
    /*  5 */ virtual void GetValveKindText(int code);
    /*  6 */ virtual double FindValveKvs(int typology, int pressureClass, int ways, int &familyId);
    /*  7 */ virtual double LoadKvsList(int typology, int pressureClass, int ways, int &familyId);
    /*  8 */ virtual void CalcSteamValveKvs(int kind, double &kvs, int typology, int pressureClass, int ways,
                                            int familyId, const std::vector<double> &kvsList);
    /*  9 */ virtual void GetValveClassDefaults(int &typology, int &pressureClass, int ways, int &step);
    /* 10 */ virtual double GetValveExtra(int, int, int) { return 0.0; }
    /* 11 */ virtual bool HasWaterValve();
    /* 12 */ virtual double GetHydraulicAssemblyMode();
    /* 13 */ virtual void GetValveDefaultA(int &typology) { typology = 0; }
    /* 14 */ virtual void GetValveDefaultB(int &pressureClass) { pressureClass = 40; }
    /* 15 */ virtual void GetValveWays(int &ways);

    // ---- non-virtual operations -----------------------------------------
    void SetCoilType(int type);
    // After a rating: moves the form's tube and fin list entries (in and
    // out; null: no list) to the rated tube wall and fin thickness (mm) and
    // takes them.
    void SyncTubeAndFinTypes(int kind, int *tubeEntry, int *finEntry, double tubeWall, double finThickness);
    // The entries SyncTubeAndFinTypes picks, without the lists.
    static int TubeEntryForWall(int tipoBatt, int currentEntry, double tubeWall);
    static int FinEntryForThickness(int currentEntry, double finThickness);
    bool HasNoFanUpstream() const;
    QString GetSigla() const { return Sigla; }
    // Outer diameter (mm) of the inlet or outlet header connection; 0 for
    // the inlet of a direct-expansion coil, -1 for a size not in the table.
    double GetConnectionSize(bool inlet);
    void ResetDrawGeometry();
    // The separator is set: option entry 3 exists and is not at "none".
    bool HasSeparatorOption() const;
    // The value of an option entry's accessory equals the value entry.
    bool OptionIs(int accessoryEntry, int valueEntry) const;
    int OptionValue(int accessoryEntry) const;
    bool IsCoolingDuty() const { return m_nCoilDuty == 2; }
    // The header text the depth and allowance rules read.
    QString HeaderText() const;
    // The 1-based DN for a connection diameter (mm), -1 for none.
    static int DnForDiameter(double diameter);
    // The design value derived from TipoPotenza (after a load).
    void DeriveDesignValue();
    // The request as its row keeps it: hundredths in a spare whole-number
    // column. A row without one (written before it was kept, or holding 0)
    // derives it from the stored result.
    qint32 StoredRequest() const;
    void TakeStoredRequest(bool stored, qint32 hundredths);
    // Takes the inlet air the unit gives it (zolva::air::InletAt) in the
    // season of its duty, in its humidity kind; false when the unit gives
    // none and the entered inlet stands.
    bool TakeUnitInlet();
    // The inlet's humidity ratio, g/kg, from Umgin of its kind.
    double InletHumidityRatio() const;
    // The outlet of a rating: shown at `shownT`; the air keeps its inlet
    // humidity ratio when heated, else has that of the rated (t, RH).
    void SetOutletState(double shownT, double ratedT, double ratedRh);
    // What a rating command changes before it checks its inputs: the
    // unit's inlet taken, the rows cleared (the coil counts as not selected
    // until the rating is written back), the status message cleared.
    struct RatingStart {
        std::int16_t rows;
        double tgin, umgin;
        int status;
    };
    RatingStart BeginRating();
    // A refused input: the coil stays as it was rated.
    void RefuseRating(const RatingStart &was);

    // ---- fields, in declaration order ------------------------------------
    std::array<double, 4> m_adDrawRef{-1.0, -1.0, -1.0, -1.0};
    // Drawing block.
    double m_dDrawX = 0.0, m_dDrawYSide = 0.0, m_dDrawYFront = 0.0;
    std::int32_t m_nDrawViews = 0;
    std::uint8_t m_bDrawCooling = 0;
    std::int32_t m_nPipeAllowance = 0;
    double m_dRowsEndX = 0.0;
    double m_dQuotaD = 0.0;    // header position (rating output), mm
    double m_dRowDepth = 0.0;  // depth of the tube rows (rating output), mm
    double m_dResult66 = 0.0;  // distance between the connections (rating output), mm
    double m_dDrawHeight = 0.0, m_dDrawLength = 0.0;

    std::array<std::int32_t, 4> m_anLoadNull{}; // TIPOSELEZIONE, columns 45, 46, TEL
    std::int32_t MATBAC = 0;
    double m_dSupplierFactor = 0.0;
    double m_dSelectedPrice = 0.0;
    double UMGIN1 = 0.0;
    double safety = 0.0;
    double PORTATALIQKG = 0.0;
    double Superficie = 0.0;
    std::int16_t NCircuiti = 0;
    double m_dCoilWeight = 0.0;
    std::int32_t marca = 1;
    QString Collin;
    QString COLLOUT;
    std::int32_t Separatore = 0;
    std::int32_t TERMOSTATO = 0;
    std::array<std::int32_t, 34> m_aOptionIds{};
    std::int32_t NBatt = 1;
    double m_dResult52 = 0.0;
    double RappST = 0.0;
    double Condensa = 0.0;
    std::int32_t m_nUnused45 = 0, m_nUnused46 = 0;
    std::int32_t m_nCoilDuty = 2;
    std::int32_t TIPOSELEZIONE = 10;
    double m_dSeparatorDp = 0.0;
    std::int16_t TipoPotenza = 3;
    std::int16_t TipoAletta = 0;
    std::int16_t TipoTubo = 1;
    std::int16_t TipoLiq = 1;
    std::int16_t TipoPortLiq = 0;
    std::int16_t TipoUmgin = 1;
    std::int16_t TipoCircuiti = 0;
    double PercGlicole = 0.0;
    QString Sigla;
    double PortataLiq = 0.0;
    double Tlout = 0.0;
    double TLOUT1 = 0.0;
    double Tlin = 0.0;
    double DpAir = 0.0;
    double m_dDpAirAlt = 0.0;
    double DpLiq = 0.0;
    double Umgout = 0.0;
    double Umgin = 0.0;
    double Tgout = 0.0;
    double Tgin = 0.0;
    // No coil form sets the second inlet temperature; the unit's Ecodesign reads it.
    double m_dTgin2 = 0.0;
    std::uint8_t m_bTgin2Set = 0;
    double Velliq = 0.0;
    double Velgas = 0.0;
    std::int32_t Potenza = 0;
    double m_dCalcAirflow = 0.0;
    std::int16_t m_nFinnedLength = 0;
    std::int16_t m_nFinnedHeight = 0;
    std::int16_t TipoBatt = 94;
    std::int16_t TEL = 11;
    double PassoAlette = 2.0;
    double m_dFinPitch = 0.0;
    std::int16_t TipoGlic = 0;
    double CIRCUITIDPMAX = 50.0;
    std::int16_t Spessore = 0;
    double m_dResult12 = 0.0;
    std::int32_t m_nCoilOverallLength = 0;
    double m_dFrameThickness = 0.0;
    double m_dFinThickness = 0.0;
    std::int16_t m_nGasCircuits = 0;
    double m_dCoilHeight = 0.0; // coil height written by the form, mm
    double m_dTubeWall = 0.0;
    double m_dDesignValue = 0.0;
    bool m_bDesignValueDerived = false; // loaded from a row that kept no request
    std::int16_t Ranghi = 0;
    std::int16_t m_nQuotaD = 0;
    std::int32_t Predisp = 0;
    QString m_strDesignation;
    QString m_strCatalogueHeader;
    InfoValveTypeElement m_valve;
    // What the unit's controls read of the coil's duty: two flags of a
    // heating coil or heater, two of a cooling water coil.
    std::array<std::uint8_t, 2> m_abHeatingDuty{}, m_abCoolingDuty{};
};

// The direct-expansion (evaporator) coil (type 1): the refrigerant side
// (evaporating Tlin and condensing Tlout temperatures, superheat,
// subcooling, pressures, distributor) over the coil base.
class CBatteriaEvapSect : public CBatteriaSect {
public:
    CBatteriaEvapSect();
    ~CBatteriaEvapSect() override;
    // The refrigerants the coil is rated for, by fluid id, in the form's order.
    static const std::vector<std::pair<const char *, int>> &Refrigerants();

    int GetCodeSuffix(QStringList &lines) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db) override;

    double PresCond = 0.0;  // bar abs, from the rating
    double PresEvap = 0.0;  // bar abs, from the rating
    double Surrisc = 5.0;   // superheat, K
    double Sottoraff = 5.0; // subcooling, K
    double DiametroDistr = 0.0; // distributor, mm
    double DPLIQC = 0.0;
    std::int16_t NCGAS = 0; // the form's gas connection choice: 0, 1, 2 or 4
    QString RefrigerantText;
};

// The condensing coil (type 2): a heating coil fed by steam or by a
// condensing refrigerant. The column Tlout holds the fluid pressure (bar,
// m_dFluidPressure); the base's Tlout is the form's mass flow input and is
// not stored.
class CBatteriaCondSect : public CBatteriaSect {
public:
    CBatteriaCondSect();
    ~CBatteriaCondSect() override;
    // The refrigerants the coil is rated for, by fluid id, in the form's
    // order (after the water-glycol choice, id 9).
    static const std::vector<std::pair<const char *, int>> &Refrigerants();

    int GetCodeSuffix(QStringList &lines) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db) override;

    std::int16_t NCimp = 0;  // circuits imposed by the user; 0: the rating's
    QString m_strFluidName;
    std::array<std::int32_t, 3> m_anCondLoadNull{}; // TIPOSELEZIONE, column 38, tel
    double TempCond = 0.0;   // condensing temperature from the rating
    double m_dFluidPressure = 0.0; // bar; 0: the fluid temperature Tlin stands
    double m_dCondPressure = 0.0;  // bar, the condensing pressure from the rating
    double Surrisc = 0.0;
    double Sottoraff = 0.0;
    double Dpliqc = 0.0;
};

// The electric heater (type 5): a heating power, the air temperature rise
// it gives, stages, element and frame materials and the thermostat; no
// rating, no valve and no accessory rows of its own.
class CBatteriaElettricaSect : public CBatteriaSect {
public:
    CBatteriaElettricaSect();
    ~CBatteriaElettricaSect() override;

    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    double GetWeight() override;
    void Calculate(int machineId) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    bool IsCalculated() override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db) override;
    double GetPartValue() override;
    int GetPartitionKind(int side) override;
    bool PrepareControls(int context) override;
    CoilInlet GetInlet() const override;

    double GetInletAirTemp() const { return -999.0; }
    // The price code of the heater: "BATTEL-k-machine-stages" ("-INOX").
    QString PriceCode() const;
    // The price step: the temperature rise in 5 K steps, 1 to 6.
    int PriceStep() const;
    // The weight column of [PESI BATTERIE ELETTRICHE] for the rise and element.
    int WeightColumn() const;
    // The air flow the form sizes with, m³/h.
    double AirFlow() const;

    std::int16_t nstadi = 1;
    double potenza = 0.0;   // kW
    double DELTA = 0.0;     // K
    std::int32_t IdBatteria = 0;
    std::int32_t Materiale = 9;    // 9 carbon steel, 3 stainless
    std::int32_t Materialetel = 9; // 9 carbon steel, 3 AISI 304, 8 AISI 316
    std::int32_t termostato = 1;
    bool HeaterCalculated = false;
    std::int32_t HeaterModelIndex = 0;
    // Report variables 1, 3, 4 and 6: nothing fills them.
    QString m_strReportText1, m_strReportText2;
    double m_dReportValue1 = 0.0, m_dReportValue2 = 0.0;
};

// The run-around recovery coil (type 29): one coil of a pumped liquid
// loop between the supply and the return air. Its form rates the pair
// (zolva::coils::CPairRating) and writes both coils' results; the other
// coil is a type 29 section of the same unit, or a coil of another unit
// row whose inputs this section carries in its second-coil fields.
class CBatteriaRecuperoSect : public CBatteriaSect {
public:
    CBatteriaRecuperoSect();
    ~CBatteriaRecuperoSect() override;

    void Calculate(int machineId) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    bool IsCalculated() override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db) override;
    // The pair rated again with the stored inputs (zolva::coils::RateLoadedPair).
    void RecalculateOpened() override;
    double GetErpRecoveryValue(int line) override;
    bool IsErpRecovery() override { return TipoRecupero == 0 || TipoRecupero == 1; }
    double GetRecoveryEfficiencyPercent() override;
    bool GetRecoveryCoil(int &kind, double &airflow) const override;

    // The Ecodesign drop of an air line (0 outdoor-air, 1 exhaust) for a
    // rating library of the version text given ("a.b.c.d").
    double ErpRecoveryValue(int line, const QString &libraryVersion) const;
    // Copies the coil of another unit row (by its IDSezOfferta) into the
    // second-coil fields; kind 1 also takes its loop data. Always 1.
    int LoadSecondCoil(int offerRowId, int otherId, int kind);
    // Rounds the finned height of the pair's input block (mode 1 or 3: this
    // coil's into slot 13; 2: the second coil's into slot 23).
    bool RoundCoilHeight(double *block, std::int16_t mode) const;
    static double RoundHeightFor(double height, int geometry);
    double GetStdDensityPressureDrop() const { return m_dStdDensityDpAir; }
    double GetPairStdDensityPressureDrop() const;
    double GetRecoveryEfficiency(int summer, int kind) const;
    bool PairFitsUnit();
    // The duty follows the kind: the supply-side coil heats the outdoor air,
    // the return-side one cools the room air (its drain pan and length).
    void SetDutyByKind() { m_nCoilDuty = TipoRecupero == 0 ? 1 : 2; }
    QString GetPairSigla() const { return m_strPairSigla; }
    bool IsErpCheckActive() const;
    // The first other type 29 section of the unit, and its 0-based index.
    CBatteriaRecuperoSect *FindPartner(int *index = nullptr) const;
    // The fin choice through the make's thickness rule (geometry: this coil's).
    std::int32_t FinThicknessRule(std::int32_t choice) const;
    // Tube types 4, 5, 6 of coils saved before the tube choice existed.
    static void LegacyTubeRule(std::int32_t tubeChoice, std::int32_t finChoice, std::int16_t &tubeType);
    // Brings a fin pitch of make 1 into the geometry's range.
    static double FinPitchInRange(double pitch, int geometry);

    // ---- fields, in declaration order (column names where stored) --------
    std::int16_t TIPOBATT1 = 94;
    double PASSOALETTE1 = 2.5;
    std::int16_t TIPOTUBO1 = 1;
    std::int16_t TIPOALETTA1 = 0;
    std::int16_t RANGHI1 = 8;
    double TGIN1 = -5.0;
    double UMGIN1 = 80.0; // the other coil's, apart from the base's copy
    double PORTATA1 = 0.0;
    double BASE1 = 0.0;
    double ALTEZZA1 = 0.0;
    std::int16_t NCMANDATA = 0;
    std::int16_t NCRIPRESA = 0;
    double m_dPairTgout = 0.0;
    double m_dPotenzaKcal = 0.0;
    std::int32_t CONVASCA = 1;
    double EFFMIN = 67.0;
    QString m_strPairSigla;
    std::int32_t SELALETTAREC = -1;
    std::int32_t SELTUBOREC = -1;
    double m_dPairDpAir = 0.0, m_dPairDepth = -99.0, m_dPairConnHeight = -99.0, m_dPairSpessore = -99.0,
           m_dPairResult52 = -99.0, m_dPairPortataLiq = -99.0, m_dPairVelliq = -99.0;
    QString m_strPairCollin, m_strPairCollout;
    // The other coil's price as the last rating gave it (0 with a partner
    // in the unit), for the form to show.
    double m_dOtherCoilPrice = 0.0;
    double m_dStdDensityDpAir = 0.0;
    std::array<double, 100> m_aSummerResults{}; // entries of ordinal 11; NaN = missing
    double TGINRECSUMMER = 0.0, UMINRECSUMMER = 0.0;
    double TGINSUMMER = 0.0, UMINSUMMER = 0.0;
    double m_dSummerPairTgout = 0.0, m_dSummerPairUmgout = 0.0, m_dSummerTgout = 0.0, m_dSummerUmgout = 0.0;
    double m_dSummerEfficiency = 0.0;
    double EFFRECUPERO = 0.0;    // fraction
    double EFFRECUPEROERP = 0.0; // fraction, 0: not given
    double DPESTERNAERP = 0.0, DPESPULSAERP = 0.0; // Pa
    double m_dEffRecuperoRip = 0.0;
    std::int32_t telaioRec = 0;
    QString APPSPEC, APPSPEC1;
    std::int32_t DIMCOLLMAN = 0, DIMCOLLRIP = 0;
    std::int32_t OFFSECONDBATT = -1;
    std::int32_t SELAHU = -1;
    double m_dMaxAirVelocity = 1000.0;
    double m_dDefaultDpMax = 50.0;
    std::int32_t m_nDefaultRows = 12;
    std::int32_t m_nDefaultGlycolPercent = 20;
    QString m_strVelocityWarning;
    bool m_bIgnoreVelocityLimit = false;
    double TGOUTRIS = -99.0, m_dUmgoutRis = -99.0, DPOUTRIS = -99.0, m_dDpLiqRis = -99.0;
    std::int32_t TipoRecupero = 2;
    bool m_bPairCalculated = false;
    std::int16_t m_nDefaultTolerance = 0;
    // The run-around group: loop flow (dm3/h), summer check, frames, frost
    // thermostat, tolerance, this coil's tube and fin choices.
    double PORTATA = 0.0;
    std::int32_t VERIFICAESTIVA = 0;
    std::int32_t telaio = 0;
    std::int32_t TermostatoRec = 0;
    std::int32_t TOLLERANZA = 0;
    std::int32_t SELALETTA = -1;
    std::int32_t SELTUBO = -1;
    double m_dPairVelgas = 0.0;
    double m_dCoilOverallWidth = 0.0, m_dCoilOverallHeight = 0.0;
    double m_dSiglaNumber = 0.0;
};
