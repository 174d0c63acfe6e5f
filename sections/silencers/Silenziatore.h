#pragma once

// The baffle silencer (type 20): a model fixes its length (accessory 83), an
// attenuation class its baffle thickness (accessory 84). Per size it reads
// SILENZIATORE and [PESI SILENZIATORI]; in execution type 3 it sizes its
// baffles from the unit's width and air flow.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"

#include <array>

class CSilenziatore : public CBaseSectGrid, public ISectionReport, public ISectionPricing {
public:
    CSilenziatore();

    void LoadAttenuation(double id, bool add) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    bool CanEndModuleAfter(double runningLength, int level) override;
    int GetDrainPanKind() override { return 2; }
    bool IsAvailable(bool) override { return true; }
    int GetSectionId() override { return 7; }
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    double GetWeight() override;
    void Calculate(int machineId) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    double GetPartValue() override;
    int GetPartitionKind(int side) override;
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override;

    int Model() const { return GetAccessoryValue(silencer_option::kModel); }
    int Attenuation() const { return GetAccessoryValue(silencer_option::kAttenuation); }
    // 0 for models 224, 225 and any other, 1 for 226, 2 for 525, 3 for 817.
    int ModelIndex() const;
    // Model index plus 1 for attenuation 227, 5 for 526 (0 to 8).
    int RowIndex() const;
    // The model's length, mm (800 for attenuation 228; 0 for no model).
    int ModelLength() const;
    // The octave bands 63 Hz to 8 kHz of a row index, dB.
    static const std::array<int, 8> &AttenuationRow(int row);
    // The internal metal area of the chosen model, m².
    double InternalArea() const;
    // The price code the price operation builds.
    QString PriceCode();

    double m_dBaffleHeight = 0.0;    // HSETTO, mm: column 2 in execution type 3
    double m_dShortModelArea = 0.0;  // m²: column 2 in the other executions
    std::array<double, 4> m_dValues3to6{};
    double m_dArea9 = 0.0, m_dValue10 = 0.0; // kept
    double m_dArea225 = 0.0, m_dArea226 = 0.0; // columns 7 and 8
    std::int32_t m_nMax200 = 0, m_nMax350 = 0; // columns 11 and 12
    std::int16_t m_nBafflesByWidth = 0;
    std::int16_t m_nBaffles = 0;     // NSETTO
    std::int32_t m_nLengthBeforeFactor = 0;
};
