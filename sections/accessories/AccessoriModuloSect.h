#pragma once

// The module accessories section (type 31): the accessories that belong to
// a whole casing module (sensors, grille, lining, pressure outlets, siphon,
// drain, cabling, cable glands, connections) with their quantities and the
// module's extra price lines. One per casing module, kept by the unit in a
// list of its own: never in the section list, never positioned among the
// sections, never drawn.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "model/SectionKinds.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CAccessoriModuloSect : public CBaseSect,
                             public IModuleAccessorySection,
                             public ISectionReport,
                             public ISectionPricing {
public:
    // Indexes of m_adQuantities.
    enum Quantity {
        QtyDuctSensor = 0, QtyExternalSensor, QtyInternalSensor, QtyGrille, QtyLining, QtyPressureOutlets,
        QtySiphon, QtyDrain, QtyCabling, QtyCableGlands, QtyConnections, QuantityCount
    };

    CAccessoriModuloSect();
    ~CAccessoriModuloSect() override;

    double GetAccessoryQuantity(const QString &code) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    int GetSectionId() override { return 11; }
    void Calculate(int machineId) override;
    bool LoadDataSheetTemplate(int a, int b) override;
    void FillDataSheet(CCoreGrid *grid) override;
    COleCurrency CalcSectionPrice(CCoreGrid *grid, bool fill, int a, int b, int c, int layout) override;
    void AppendToReport(IReportPages &pages) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillTechnicalSheet(CCoreGrid &grid) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override { return 0; }
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int position, CDBCmdBase &db) override;

    // The module's face area (unit width × module length) and its lining
    // (two faces, one side and the fans' cross-sections), m².
    void ComputeModuleAreas(double &faceArea, double &liningArea) const;
    // The price codes of the eight slots as the last price calculation chose them.
    const QStringList &PriceCodes() const { return m_arrSlotCodes; }

    void SetModuleLength(double length) { m_dModuleLength = length; }
    void SetModuleStart(int start) { m_nModuleStart = start; }
    // Quantities back to 0, then every accessory applied again with its
    // current value.
    void ResetModuleValues() override;

    std::vector<przextra> &ExtraPrices() override { return m_arrExtraPrices; }
    void SetModuleNumber(int index, std::int16_t sections) override
    {
        m_nModuleIndex = index;
        m_nModuleSections = sections;
    }
    COleCurrency ExtraTotal() const override { return m_curExtraTotal; }
    std::optional<int> GetModuleAccessoryIndex() const override { return m_nModuleIndex; }

    std::array<double, QuantityCount> m_adQuantities{};
    std::int32_t m_nModuleIndex = -1; // in the unit's module list; -1 until the unit sets it
    std::int16_t m_nModuleSections = 0;
    double m_dLiningArea = 0.0;   // m²
    double m_dModuleLength = 0.0; // mm
    std::int32_t m_nModuleStart = 0;
    std::vector<przextra> m_arrExtraPrices; // lines of kind 1
    CCoreGrid m_gridExtraPrices;
    CCoreGrid m_gridEnd;
    COleCurrency m_curExtraTotal;
    std::int32_t m_nDimensionLimit = 0; // the unit's dimension limit at the last calculation

private:
    QStringList m_arrSlotCodes;
};

class COffer;
// The unit's module accessory j as its class (the unit keeps it as a
// section); null for an empty slot or one past the list.
CAccessoriModuloSect *ModuleAccessory(const COffer &unit, std::size_t j);
