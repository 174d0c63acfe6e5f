#pragma once

// The fan section (type 21): the inputs of a fan selection, the air-side
// figures the unit gives it, the one result and motor row the user chose in
// the fan form with its drive, and what the section derives from them
// (dimensions, weights, mounts, prices, texts, sound, drawings). Only the
// selection inputs and the chosen position are stored (SEZIONE_VENTILATORI);
// after a load the fan form repeats the selection. sections/fans/README.md
// lists the other names the fan form and the drawings use for the members.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "pricing/CasingBuildUp.h"
#include "model/SectionKinds.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "sections/fans/VentRecords.h"
#include "sections/common/DamperRecord.h"

#include <QStringList>
#include <QVariantList>

#include <array>
#include <memory>
#include <vector>
#include <cstdint>

// The supplier whose selection library chose the fan.
enum FanSupplier : std::int32_t {
    FAN_NICOTRA_GEBHARDT = 0,
    FAN_COMEFRI = 1, // the constructor's default
    FAN_ZIEHL_ABEGG = 2,
    FAN_EBM_PAPST = 3,
};

namespace zolva::suppliers {
struct FanSelectLibrary;
}

// One row of the built-in plug-fan dimension table: kind (1 fan type 146,
// 2 the other centrifugal types, 3 EC plug fans), impeller size, Dim 2-9.
struct FanDimensionRow {
    std::int32_t kind, size;
    std::array<std::int32_t, 8> dim; // Dim 2 to Dim 9
};
// The 48 rows, kinds 1 to 3 by ascending size.
const std::array<FanDimensionRow, 48> &FanDimensionTable();
// The index of the cached ATTENUAZIONI_SEZ row with the id, -1 when none.
int FindAttenuationRow(double id);

class CVentilSelection;
class IVentilForm;

class CVentMandata : public CBaseSectGrid,
                     public IFanSection,
                     public ISectionReport,
                     public ISectionDrawing,
                     public ISectionPricing,
                     public ISectionModuleCad {
public:
    CVentMandata();
    ~CVentMandata() override;

    // ---- what the offer reads of a fan ----------------------------------
    IFanSection *AsFan() override { return this; }
    bool EndsItsLine() const override { return m_bLineEnd == 1; }
    bool ServesReturnLine() const override { return m_bReturnFan != 0; }
    void SetServesReturnLine() override { m_bReturnFan = 1; }
    FanFigures GetFanFigures() const override;
    // The stored choice selected again for the unit as it now stands.
    void RecalculateOpened() override;
    // The same; `window` adds what the fan's form did at a load into the
    // window, its form now made only when first shown.
    void RecalculateOpenedFan(bool window);
    FanSoundPath GetSoundPath() override
    {
        return {&m_dInletLength, &m_dOutletLength, &m_dInletBands, &m_dOutletBands, &m_dSoundPower, &m_dOverallLevels};
    }
    bool IsArrangementMirrored() const override { return m_bInverted != 0; }
    double GetMotorRating(int which) const override
    {
        return which == 1 ? m_motor.powerKw : which == 2 ? m_motor.powerKwAlt : which == 3 ? m_motor.weightKg : 0.0;
    }

    // ---- base operations ----------------------------------------------
    void AssignDoorPanels(infoPannelliSezione &module) override;
    double GetDoorHeight(svilPann &panel) override;
    bool CanEndModuleAfter(double runningLength, int level) override;
    bool IsAvailable(bool recompute) override;
    int GetSectionId() override { return 37; }
    int GetAltSectionId() override { return 16; }
    void ResetPercentages(double value) override;
    // Side 0.0 the inlet, any other value the outlet; the second argument is not used.
    void LoadAttenuation(double side, bool add) override;
    QString GetSizedPriceCode(const QString &code) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    double GetFanValue(int) override { return 0.0; }
    double GetWeight() override;
    void Calculate(int machineId) override;
    int GetLength() override;
    int GetHeightAllowance(AllowanceLayout) override;
    int GetWidthAllowance(bool flag, AllowanceLayout) override;
    void FillCostReport(CCoreGrid &grid, bool embedded) override;
    bool IsCalculated() override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int third, CDBCmdBase &db) override;
    double GetPressureDrop(int selector) override;
    double GetPartValue() override;
    int GetPartitionKind(int side) override;
    void SetUpperLevel(bool upper) override;
    bool MapFlag(bool flag) override { return m_bInverted ? !flag : flag; }
    void AddFlowItem(int, int, QString &) override {}
    void FillPriceBreakdown(CCoreGrid *grid) override;
    // Both sheets: the fan's and the motor's, their templates by motor kind.
    bool LoadDataSheetTemplate(int a, int b) override;
    void FillDataSheet(CCoreGrid *grid) override;
    void AppendToReport(IReportPages &pages) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    // The fan's lines of the unit's acoustic report.
    void FormatDataLines(CCoreGrid &grid, int &row, bool upperLevel) override;
    // Accessory 52 only: the fan's picture by its arrangement.
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    // The fan with its outlet damper and joint; the width it takes.
    int DrawPicture(QPainter *dc, int left, int bottom, int right, int top, bool draw) override;
    // The chosen fan's curves and working point for a chart cell.
    void LoadPerformanceCurves(CFanCurves *chart, int kind) override;
    // The fan's blocks of the unit layout drawing: view 1 the elevation,
    // any other the plan; AddDwgBlocks places the part blocks (damper,
    // joint, switch, panel) and appends the outlet dimensions.
    QString GetBlockFileName(int view) override;
    double AddDwgBlocks(int view, bool insert) override;
    // The module drawing: the outlet marks where it crosses the panels,
    // then the outlet dimensions of both views. The drawing rectangle stays.
    void AddModuleCad(infoPannelliSezione *module) override;

    // Added after the base operations; nothing calls it on a fan section.
    virtual void FanHook(std::int32_t) {}

    // ---- record and persistence -----------------------------------------
    // The INSERT of the section's row, its values bound in column order.
    struct Insert {
        QStringList columns;
        QVariantList values;
    };
    Insert BuildInsertSql(int offerRowId, int sectionId) const;

    // ---- accessors the unit row, Ecodesign and controls code read -------
    int GetInternalPressure() const { return m_nInternalPressure; }
    int GetTotalPressure() const { return int(m_dTotalPressure); }
    // kW: the inverter power when above 0, else the first electric power.
    double GetElectricPower() const { return m_dPowerInverter > 0.0 ? m_dPowerInverter : m_dPotAss; }
    // Percent: the duty's air power (the section's flow times the pressure
    // the fan delivers) over the electrical input of fan, motor, drive and
    // inverter as fitted; 0 without an input. Every maker's fan is shown,
    // printed and judged for Ecodesign on this one efficiency.
    double SystemEfficiency() const;
    double GetFanEfficiency() const { return SystemEfficiency(); }
    // An inverter feeds the motor: always for a plug fan, for another fan
    // when accessory 174 asks for one; an EC motor has its own controller.
    bool HasInverter() const;
    // The line the fan's place in the unit gives it (supply or return): a
    // section moved across the split changes it.
    void UpdateAirLine();
    bool IsEcMotor(int, int) const
    {
        return m_nSupplier == FAN_EBM_PAPST || (m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 2);
    }
    bool IsEbmPapst() const;
    // The supplier's chart picture of the chosen fan under the drawings
    // folder; true when it was produced (ebm-papst or Ziehl-Abegg with
    // `flag` 0). `reply` is the library's answer.
    bool GetSupplierChart(QString &reply, int flag);
    // A second ebm-papst return fan takes no chart of its own.
    bool SkipsSupplierChart() const;
    // Where GetSupplierChart leaves the ebm-papst and the Ziehl-Abegg chart.
    QString EbmChartFile() const;
    QString ZiehlChartFile() const;
    // The Ziehl-Abegg library of the chart; null: the process-wide one.
    const zolva::suppliers::FanSelectLibrary *m_pFanSelect = nullptr;
    int IsEcFan() const { return m_nSupplier == FAN_EBM_PAPST ? 1 : (IsEcMotor(0, 0) ? 1 : 0); }
    double NeedsInverter();
    // The formula variable NVENT.
    double GetFanCount();
    void BeginChart() {}
    void EndChart() {}

    // ---- dimensions and layout ------------------------------------------
    double GetBaseFrameHeight(int = 0, int = 0);
    bool UpdatePictureMirror();
    int ComputeInternalPressure();
    // The split-pressure test of a return fan beside a plate heat recovery:
    // false when the pressure difference across the plates is too large.
    bool CheckSplitPressure(double pressure, bool returnLine);
    // The selection's balance test: a return fan, neither upper nor
    // inverted, of a unit whose split is a plate heat recovery; true when it
    // does not apply. Returns the language text to show when it fails (0 none).
    int CheckPlateBalance();

    // ---- module drawing ---------------------------------------------------
    // Side view (view code 1) or top view (4): the outlet chains, the twin
    // outlets' dimensions and the joint's opening outlines.
    void AddOutletDimensions(bool sideView, infoPannelliSezione &module);
    // False while the controls wiring drawing is drawn.
    bool CanAddDimensions(int = 0, int = 0) const;
    // 0.9 x D of twin fans, set by the module drawing.
    std::int32_t m_nTwinOutletGap = 0;
    // Rows and columns of a wall of `count` fans of diameter d with their
    // gaps; unchanged for a count the layout table does not hold, 0 when the
    // fans do not fit.
    void ComputeFanWallLayout(int count, int &rows, int &columns, int d, double &hGap, double &vGap);

    // ---- drive and weights ------------------------------------------------
    bool DesignDrive();
    // While one is held, the drive designed again for the same fan, motor
    // and centre distance is the one designed before, the catalogue and the
    // prices being as they were: a selection designs each row's drive several
    // times over. Held by one selection run at a time.
    class KeptDrives {
    public:
        explicit KeptDrives(CVentMandata &fan);
        ~KeptDrives();
        KeptDrives(const KeptDrives &) = delete;
        KeptDrives &operator=(const KeptDrives &) = delete;

    private:
        CVentMandata &m_fan;
    };
    bool CalcWeightsAndMounts();
    bool FindPlugFanRow();
    // The service factor of an inertia ratio (before the brand's minimum).
    static double ServiceFactor(double ratio);
    // Belt length (mm) of two pulleys at a centre distance; 0 when they overlap.
    static double BeltLength(double small, double large, double centre);

    // ---- sound -----------------------------------------------------------
    // The ATTENUAZIONI_SEZ rows of the casing insulation and of the face area at the fan.
    int CasingInsulationRow() const;
    int FaceAreaRow() const;

    // ---- prices (the fan form prices its candidates with these too) -------
    // The fan(s) of a result, less the supplier's discount; keeps one fan's
    // list price, article code and description. Negative: no price.
    COleCurrency GetFanResultPrice(const infoVentResult &result);
    // The chosen motor (motorId -1) or another motor row of [PREZZI MOTORI].
    COleCurrency GetMotorPrice(QString &articleCode, int motorId);
    // The inverter with its cabling; the power comes back doubled when one
    // inverter serves two motors; material is the price without cabling.
    COleCurrency GetInverterPrice(double &power, QString &description, QString &articleCode, COleCurrency &material);
    // Every disconnecting switch; count is how many.
    COleCurrency GetDisconnectorPrice(double power, QString &articleCode, COleCurrency &material, double &count);
    COleCurrency GetEmptyPrice();

    // ---- the chosen motor's figures pricing reads ---------------------
    double GetMotorPower() const { return m_motor.powerKw; }
    double GetMotorPowerAlt() const { return m_motor.powerKwAlt; }
    double GetMotorWeight() const { return m_motor.weightKg; }

    // ---- texts -------------------------------------------------------------
    // "2", "4", "6", "4/6", "4/8" by pole class; empty outside 0-4.
    static QString PoleText(int poleIndex);
    // The model text of the data sheets (code 9).
    QString ModelText() const;
    // The picture stem of an arrangement ("Vent1ASM", "Plugfan", ... with
    // "RIS" for a spare motor); empty for an unknown arrangement.
    QString FanPictureStem(int arrangement) const;

    // ---- fields --------------------------------------------------------
    std::int32_t m_bInverted = 0;       // the arrangement is mirrored (INVERTIDIS)
    std::int32_t m_bEcoDesign = 0;      // the Ecodesign check applies (ECODESIGN)
    std::array<std::int32_t, 13> m_nDrawState{}; // the casing-module drawing's values
    std::int16_t m_nDrawState16 = 0;
    FanSupplier m_nSupplier = FAN_COMEFRI; // marca
    std::array<std::int32_t, 2> m_nDrawState2{};
    std::uint8_t m_bDrawState = 0;
    std::array<double, 2> m_dDrawState{};
    std::int32_t m_nSeries = 2;         // SERIEVENT; Ziehl-Abegg 2: EC fans
    std::array<QString, 3> m_strDrawTexts;
    std::array<double, 7> m_dDrawValues{};
    std::int32_t m_nDrawCount = 1;
    std::uint8_t m_bDrawFlagA = 0, m_bDrawFlagB = 0;
    std::array<double, 4> m_dBaseFrame{}; // the base frame as the base-frame rule sets it

    // Anti-vibration mounts.
    std::int32_t m_nMountGroup = 1;
    std::array<std::int32_t, 4> m_nMountId{-1, -1, -1, -1};
    std::array<std::int32_t, 4> m_nMountQty{}; // QTAAMM1..4
    std::int32_t m_nBaseFrameLength = 0, m_nBaseFrameWidth = 0; // mm
    // Weights, kg, then the drive summary.
    double m_dSupportedWeight = 0.0;
    std::array<double, 4> m_dCornerLoad{};
    double m_dBaseFrameWeight = 0.0, m_dFanSideWeight = 0.0, m_dMotorSideWeight = 0.0;
    double m_dDesignPower = 0.0, m_dServiceFactor = 0.0, m_dCentreDistance = 0.0;
    std::array<QString, 4> m_strMountCode, m_strMountText;
    infoSerranda m_damper;              // the fan's damper, for the drawings
    std::array<double, 3> m_dBaseFrameMembers{};
    infoDrive m_drive;                  // the chosen drive
    std::array<infoDrive, 9> m_drives;  // SPA 1-4 belts, SPB 1-5 belts
    // The designs kept while a KeptDrives is held; a copy of the section
    // keeps none.
    struct KeptDrive {
        std::array<double, 9> inputs{};
        infoDrive drive;
        std::array<infoDrive, 9> drives;
        double designPower = 0.0, serviceFactor = 0.0, centreDistance = 0.0;
        bool fits = false;
    };
    struct KeptDriveList {
        int holders = 0;
        std::vector<KeptDrive> designs;
        // Which pulleys are of the SPA and the SPB profile, for the list
        // they were read from.
        const void *pulleys = nullptr;
        std::vector<char> spa, spb;
        KeptDriveList() = default;
        KeptDriveList(const KeptDriveList &) {}
        KeptDriveList &operator=(const KeptDriveList &) { return *this; }
    };
    KeptDriveList m_keptDrives;
    // The fan's selection (its candidate list, its motors, the figures its
    // form shows) is the section's: a form made again, or later, shows what
    // the last run gave. Made on first use, asking the section alone.
    CVentilSelection &Selection();
    // The form the selection asks from now on; null: the section alone.
    void AttachForm(IVentilForm *form);
    struct KeptSelection {
        std::unique_ptr<IVentilForm> headless;
        std::unique_ptr<CVentilSelection> selection;
        KeptSelection();
        ~KeptSelection();
        // A copied fan runs its own selection.
        KeptSelection(const KeptSelection &) : KeptSelection() {}
        KeptSelection &operator=(const KeptSelection &) { return *this; }
    };
    KeptSelection m_selection;
    std::int16_t m_nFanDiameter = 0;    // DIAMETRO of the weight and price tables
    std::int16_t m_nWallFans = 1;       // ZWALL
    std::int32_t m_nCasingDimension = 0; // mm, the sixth value of the size row (fans other than 855)
    std::int32_t m_nOwnField1 = 0;       // the fan's first own field; the plenum tests it for 0
    std::uint8_t m_bReturnFan = 0;      // serves the return line (R)
    std::int32_t m_bLineEnd = 0;        // 1 when the fan ends its air line (the fan form)
    std::int32_t m_nInternalPressure = 0; // Pa; -1 when a section of its line has no pressure drop
    double m_dUpperLevelPressure = 0.0;
    std::int32_t m_nExtraPressure = 0;  // PRESSAGG, Pa
    double m_dSectionWeight = 0.0;
    std::int32_t m_nSelPos = -1;        // SELPOS: grid row of the chosen result, from 1
    std::int32_t m_nSortColumn = -1;    // POSORDINE
    std::int32_t m_nResultIndex = -1;   // POSRESARRY: index in the form's list, from 0
    double m_dAirTemperature = 20.0;    // °C, not stored
    std::int32_t m_nAltitude = 0;       // m, not stored

    // Sound: the unit's sound levels accumulate the attenuation of the
    // sections on each side of the fan here.
    double m_dInletLength = 0.0, m_dOutletLength = 0.0; // mm of sections on each side
    std::array<double, 8> m_dInletBands{}, m_dOutletBands{}; // dB, 63 Hz to 8 kHz
    // After the last LoadAttenuation: the fan's own sound power on that side
    // and what of it passes through the casing, dB.
    std::array<double, 8> m_dSoundPower{};
    std::array<double, 8> m_dCasingSound{};
    std::array<double, 4> m_dOverallLevels{}; // the chosen result's totals, dB(A)

    double m_dAirFlow = 0.0;            // m³/h of the fan's own line
    double m_dStaticPressure = 150.0;   // stautile, Pa
    double m_dTotalPressure = 0.0;      // Pa
    double m_dMotorMargin = 0.0;        // incrpotenza, percent
    infoVentResult m_fan{};             // the chosen result
    infoVentMotor m_motor;              // its motor
    std::int32_t m_nUnitOption = 1;     // the unit's fans side by side at the last calculation
    std::int32_t m_nFanType = 146;      // accessory 51 when the selection ran; 855 EC plug fan
    std::int32_t m_nMachineFanId = 1;   // IdVentilatore of the size
    std::int32_t m_nMaxPeaf = 0;        // VentilatoreMaxPEAF of the size
    std::array<double, 5> m_dLayout{};  // the supplier code's dimensions; 3rd-5th the EC length parts
    CCoreGrid m_motorGrid;              // the motor data sheet
    QString m_strMotorTemplate;         // its template, set with the fan sheet's
    std::int32_t m_nFanDim2 = 0, m_nFanDim5 = 0, m_nFanDim3 = 0, m_nFanDim4 = 0, m_nFanDimSize = 0,
                 m_nFanDimKind = 0, m_nFanDim6 = 0;
    std::int32_t m_nFanDim7 = 0, m_nFanDimExtra = 0;
    std::int32_t m_nFanDim5Copy = 0;    // what the drawings read
    std::int32_t m_nFanDimValue = 0;
    std::int32_t m_nFanDimFlag = 0;
    // The [QUOTE_PLUGFAN] row FindPlugFanRow found: height (5), column 7,
    // width (8) and length (12).
    double m_dPlugHeight = 0.0, m_dPlugWidth = 0.0, m_dPlugLength = 0.0;
    std::int32_t m_nPlugValue7 = 0;
    double m_dPlugDamperHeight = 0.0, m_dPlugDamperLength = 0.0; // HDISC, LDISC
    double m_dFanDim9 = 0.0;
    double m_dFanWeight = 0.0;          // the supplier's fan weight, kg
    std::array<std::int32_t, 3> m_nPriceWork{};
    COleCurrency m_curFanListPrice;     // one fan's row price
    QString m_strFanArticleCode, m_strFanDescription;
    // kW: the first electric input power, its copy as the design value and
    // the power with the inverter losses.
    double m_dPotAss = 0.0, m_dPotAssSelected = 0.0, m_dPowerInverter = 0.0;
    double m_dSpecificFanPower = 0.0;   // W/(m³/s), as the fan form computed it
    std::uint8_t m_bSuspendCalc = 0;    // the form evaluates results: no weights, no drive
    std::uint8_t m_bChartOpen = 0;
    std::uint8_t m_bPlanPlacement = 0;  // the plan places the fan's block twice or with its spare motor
    std::uint8_t m_bUpdateRequest = 0;  // the section grid refreshes every view after a change

    // Ecodesign figures of the chosen result and motor row.
    std::int32_t m_nMaxQui = 0;         // the result's erpYear
    double m_dMotorEfficiency = 0.0, m_dDriveEfficiency = 0.0, m_dInverterEfficiency = 0.0;
    std::int32_t m_nMotorType = 9999;   // the motor row's motorType; 9999 none

private:
    // GetSupplierChart of a Ziehl-Abegg fan.
    bool GetZiehlChart(QString &reply);
    void ResetFanData();
    void CopyDimensionRow(const FanDimensionRow &row);
    // The neighbour that may be a rotary heat recovery, and the rotary condition.
    CBaseSect *RotaryNeighbour() const;
    bool RotaryCondition(const CBaseSect *neighbour) const;
    // [PESI SEZIONE VENTILANTE] columns 4 and 5 of the size; false without a row.
    bool ReadSectionWeights(double &base, double &perFan);
    int FansSideBySide() const;
    // The fan count of the prices (at least 1) and the motor's effective power.
    int FanCount() const;
    double EffectivePower() const;
    // The motor's discount, by its maker kind; 0 for another kind.
    double MotorDiscount() const;
    CDBCmdBase *PricesDatabase() const;
    // The first [INVERTER E SEZIONATORI] row of a kind whose pole column holds the power.
    bool ReadInverterRow(int kind, double power, QVariantList &row) const;
    static COleCurrency RowPrice(const QVariantList &row, int column);
    // An excluded option's item: the total over the quantity, the option's id.
    void AddExcludedItem(int accessoryId, const COleCurrency &total, double quantity);
    // BASMOTC: 1-5 by motor power and impeller size; 0 for EC suppliers.
    int BaseFrameClass() const;
    // COU: the fan's outlet opens towards the rest of its line.
    bool OpensTowardsItsLine();
};
