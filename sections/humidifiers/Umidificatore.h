#pragma once

// The humidifier sections: CUmidificatore, their abstract base, holds the
// per-size humidification and pump rows (read once per machine), the inlet
// and outlet air states and the rules the three kinds share; the steam
// (17), pack (18) and nozzle (19) kinds price, weigh and describe
// themselves.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"

#include <array>
#include <cstdint>

class CUmidificatore : public CBaseSectGrid, public ISectionReport, public ISectionDrawing, public ISectionPricing {
public:
    explicit CUmidificatore(int type);

    void ResetPercentages(double value) override;
    void CalcPrice() override = 0;
    bool CanEndModuleAfter(double runningLength, int level) override;
    int GetDrainPanKind() override;
    int GetSectionId() override { return 5; }
    void Calculate(int machineId) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override;
    QString GetBlockFileName(int view) override;
    // The humidifier's depth across the air, mm.
    virtual double GetHumidifierDepth() { return 100.0; }

    // The outlet state of the inlet air plus the humidity-ratio increase at
    // 1.013 bar, with the enthalpy the added moisture brings
    // (AddedMoistureEnthalpy); false, keeping the previous state, when its
    // relative humidity leaves [0, 100] %.
    bool CalcOutletState();
    // J per kg of the moisture added: steam at the vapour's boiling point.
    virtual double AddedMoistureEnthalpy() const;
    // Dry air, kg/h, in q m³/h of the inlet air (its density at its own
    // temperature and humidity): what a steam flow is shared by.
    double DryAirMassFlow(double q) const;
    // The outlet of an adiabatic humidifier of that efficiency (%): the
    // inlet's enthalpy, its temperature that share of the way to
    // saturation. False without an inlet state.
    bool CalcAdiabaticOutlet(double efficiency);
    // Percent of the way to saturation (the pack and nozzle kinds); 0: none.
    virtual double AdiabaticEfficiency() const { return 0.0; }
    // The inlet from the unit (the air upstream, the design climate) when
    // the unit gives one, then the outlet of the current selection.
    void UpdateAirStates();
    // The unit gives the inlet: the entered one does not stand.
    bool InletFromUnit() const;
    bool HasOutletState() const { return m_bOutletValid != 0; }

    // Lengths of the size row: columns 2 to 10 and 32 to 35, mm.
    int SizeLength(int column) const;
    // Values of the size row: columns 11 to 22 and 26 to 31.
    double SizeValue(int column) const;
    // The section after this one in the unit's list (null at the end).
    CBaseSect *NextInList() const;
    // Side 1: 1 when the next section is a coil, 2 for another section, 0
    // at the end or before a joint; other sides 0.
    int PartitionBeforeNext(int side) const;
    double AirVelocity() const;
    // kg of one column of [PESI UMIDIFICAZIONI] for the real machine, with
    // the row found; false without a row.
    bool WeightRow(QVariantList &row) const;
    // The droplet separators of a kind by their value ids: one and two
    // stages of the first and of the second size, and two further kinds
    // of the second size (one and two stages).
    struct SeparatorIds {
        int one1, one2, two1, two2, alt2, altTwo2;
    };
    // mm the separator adds to the length (the size row's columns 9 and 10).
    int SeparatorLength(const SeparatorIds &ids, int value) const;
    // Its drop over the velocity squared: 2.75, 3.0, 3.5, 3.8; 0 for none.
    static double SeparatorDropFactor(const SeparatorIds &ids, int value);
    // Its column of [PESI UMIDIFICAZIONI], 0 for none.
    static int SeparatorWeightColumn(const SeparatorIds &ids, int value);
    // The "%s Dp %.0f Pa" line of its text, empty for none.
    static QString SeparatorLine(const SeparatorIds &ids, int value, double drop);
    std::array<std::int16_t, 13> m_anSizeLengths{}; // columns 2-10, 32-35
    std::array<double, 5> m_adSizeValuesA{};        // columns 11-15
    std::array<double, 7> m_adSizeValuesB{};        // columns 16-22
    std::array<std::int32_t, 2> m_anSizeInts{};     // columns 24, 25
    std::array<double, 6> m_adSizeValuesC{};        // columns 26-31
    std::array<double, 6> m_adPump{};               // POMPA 2-7: pack, single tube, double tube pairs
    double m_dTgIn = 0.0, m_dUmIn = 0.0;            // TGIN °C, UMGIN %
    double m_dTgOut = 0.0, m_dUmOut = 0.0;
    double m_dXOut = 0.0;                           // g/kg of the outlet
    std::uint8_t m_bOutletValid = 0;                // the outlet state holds
    double m_dDeltaX = 5.0;                         // g/kg
    std::uint8_t m_bSelectionValid = 0;
    double m_dCachedAirflow = 0.0;                  // m³/h
    double m_dSeparatorDrop = 0.0, m_dPackDrop = 0.0; // Pa
    double m_dWeight = 0.0;                         // kg
};

// The evaporative pack humidifier (type 18).
class CUmidifPacco : public CUmidificatore {
public:
    CUmidifPacco();

    int GetServiceSide() override;
    bool HasDropSeparator() override { return Separator() != 675; }
    void LoadAttenuation(double id, bool add) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    int GetSectionId() override { return 7; }
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    double GetWeight() override;
    int GetCodeSuffix(QStringList &lines) override { return int(lines.size()) - 1; }
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    int GetHeightAllowance(AllowanceLayout) override;
    bool IsCalculated() override;
    double GetPressureDrop(int selector) override;
    double GetPartValue() override;
    int GetPartitionKind(int side) override { return PartitionBeforeNext(side); }

    // 100 mm 50 % without pump, 200 mm 80 %, 300 mm 85 %, 100 mm 60 % with pump.
    double AdiabaticEfficiency() const override;

    bool HasPump() const { return GetAccessoryValue(humidifier_option::kPackPump) == 180; }
    int Pack() const { return GetAccessoryValue(humidifier_option::kPack); }
    int Separator() const { return GetAccessoryValue(humidifier_option::kPackSeparator); }
};

// The spray-nozzle humidifier (type 19); never calculated in execution type 3.
class CUmidifUgelli : public CUmidificatore {
public:
    CUmidifUgelli();

    int GetServiceSide() override;
    bool HasDropSeparator() override { return true; }
    void LoadAttenuation(double id, bool add) override;
    void CalcPrice() override;
    int GetSectionId() override { return 6; }
    void OnAccessoryChanged(long, long) override { m_bOptionsChanged = 1; }
    double GetWeight() override;
    int GetCodeSuffix(QStringList &lines) override { return int(lines.size()) - 1; }
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    int GetHeightAllowance(AllowanceLayout) override;
    double GetPressureDrop(int selector) override;
    double GetPartValue() override;
    int GetPartitionKind(int side) override { return PartitionBeforeNext(side); }
    double GetHumidifierDepth() override { return HasPump() ? 300.0 : 100.0; }
    // Single tube 45 %, with pump 60 %, double tube 70 %.
    double AdiabaticEfficiency() const override;

    bool HasPump() const { return GetAccessoryValue(humidifier_option::kNozzlePump) == 193; }
    int Tube() const { return GetAccessoryValue(humidifier_option::kNozzleTube); }
    int Separator() const { return GetAccessoryValue(humidifier_option::kNozzleSeparator); }
};

// The steam humidifier (type 17): kind by option 78 (209 none, 210 steam
// distributor tubes, 716 pressurised steam, 306 electric producers, 537
// atomised water), separator by option 80 (674 none). The user enters the
// steam flow and the inlet air; SelectSteamHumidifier chooses the equipment
// from the catalogue. Its inputs are kept in SEZIONE_UMIDVAPORE.
class CUmidifVapore : public CUmidificatore {
public:
    CUmidifVapore();

    int GetServiceSide() override;
    bool HasDropSeparator() override { return Separator() != 674; }
    QString GetSizedPriceCode(const QString &code) override;
    void LoadAttenuation(double id, bool add) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    double GetWeight() override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    int GetHeightAllowance(AllowanceLayout) override { return 280; }
    bool IsCalculated() override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int third, CDBCmdBase &db) override;
    double GetPressureDrop(int selector) override;
    double GetPartValue() override;
    int GetPartitionKind(int side) override { return PartitionBeforeNext(side); }
    // Its data sheet takes two further report rows.
    int GetExtraReportRows() const { return 2; }
    void AppendToReport(IReportPages &pages) override
    {
        zolva::pricing::AppendDataSheetToReport(*this, pages, GetExtraReportRows());
    }

    // The select command: Δx from the air flow, the outlet check, then the
    // equipment of the kind. The form moves its values in before and out
    // after; the status message says why a selection failed.
    void SelectSteamHumidifier();
    void RecalculateOpened() override { SelectSteamHumidifier(); }
    // Empty when the steam flow (kg/h) and the inlet air (degC, % RH) lie in
    // their physical ranges, else the message that refuses them.
    static bool InputsInRange(double flow, double inletTemperature, double inletHumidity);
    static QString InputsMessage(double flow, double inletTemperature, double inletHumidity);
    bool SelectDistributorTubes();
    bool SelectPressureNozzles();
    bool SelectAtomisedWater();
    bool SelectProducers();
    // Tubes, nozzles, diameters and lengths back to no selection.
    void ResetEquipment();

    int Kind() const { return GetAccessoryValue(humidifier_option::kSteamKind); }
    int Separator() const { return GetAccessoryValue(humidifier_option::kSteamSeparator); }
    // Atomised water (537) evaporates from liquid at the air's temperature.
    double AddedMoistureEnthalpy() const override;

    double m_dSteamFlow = 0.0;        // portataVapore, kg/h (l/h of water for 537)
    std::int32_t m_nTubes = 0;        // -1: no solution
    std::int32_t m_nHoles = 0;        // holes (210), producers (306), distributors (537)
    double m_dTubeDiameter = 0.0;     // mm
    std::array<std::int32_t, 3> m_anLengths{}; // free outlet, cell filter next, bag-type filter next
    std::array<QString, 2> m_strLance, m_strAtomised;
    std::int32_t m_nLanceId = -1;
    double m_dLanceFlow = -1.0;       // PORTATAUMID
    std::int16_t m_nAtomisedSystem = 0;
    std::int32_t m_nProducerId = 1;   // IdProduttore
    double m_dPressure = 0.0;         // PRESS, bar
    std::int32_t m_nControlKind = 1;  // tipoControllo, ONOFF
    std::int32_t m_nSupplyScope = 1;  // FORNITURA, INSTALLAZIONE
    double m_dProducerCapacity = 0.0; // POTENZA
    std::int32_t m_nFaceDimension = -1; // mm
    double m_dHoleDiameter = 0.0;     // mm, or one nozzle's capacity for 537
    std::int16_t m_nNozzles = 0;
    std::int32_t m_nTubeTableHeight = 0;
    std::int32_t m_nNozzleRows = 0;
    double m_dProducerCapacityText = -1.0;
    std::int32_t m_nWaterKind = 1;    // posComboProduttori, H2ONATURALE
    std::array<QString, 3> m_strProducerCodes; // control kind 1, the other, extra mounting
    std::int32_t m_nGroup = 0;        // tipoUmidif: 1 distributor kinds, 2 producer kinds
    double m_dShownDeltaX = 0.0;      // g/kg, the Δx the form shows (m_dDeltaX to 1 decimal)
};
