#pragma once

// The multizone section (type 15): it splits the air into zones and owns
// four zone coils (heating water, cooling water, direct expansion,
// condensing), two of which serve at a time by accessories 119 and 118.
// The coils are calculated, priced, saved and reported through it and are
// never in the unit's section list; their offerta_sezioni rows carry Crea 1
// at the multizone's place.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"

#include <array>
#include <memory>

class CMultizonaSect : public CBaseSect, public ISectionReport, public ISectionPricing {
public:
    CMultizonaSect();
    ~CMultizonaSect() override;

    void CalcPrice() override;
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    double GetWeight() override;
    void Calculate(int machineId) override;
    bool LoadDataSheetTemplate(int a, int b) override;
    void FillDataSheet(CCoreGrid *grid) override;
    void AppendToReport(IReportPages &pages) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    int GetHeight() override;
    bool IsCalculated() override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int position, CDBCmdBase &db) override;
    double GetPressureDrop(int selector) override;
    // The zone coils are rated again as they were stored.
    void RecalculateOpened() override;

    // The zone coils by their type codes (null when the type creates nothing).
    enum Coil { HeatingWater = 0, CoolingWater = 1, DirectExpansion = 2, Condensing = 3 };
    static constexpr std::array<int, 4> kCoilTypes{SECT_HEATING_COIL, SECT_COOLING_COIL, SECT_DX_COIL, SECT_CONDENSER_COIL};
    CBaseSect *GetCoil(Coil coil) const { return m_pCoils[size_t(coil)].get(); }
    // The coils in use: the cooling water or direct-expansion coil, the
    // heating water or condensing coil.
    CBaseSect *CoolingCoil() const;
    CBaseSect *HeatingCoil() const;
    int Arrangement() const { return GetAccessoryValue(multizone_option::kArrangement); }

    std::int32_t m_nZones = 2; // NPARTENZE
    // MULTIZONA columns 2-7 (1 and 2 the zone heating coils' face width and
    // height, 5 the section height, 6 its length; 3 and 4 kept) and 8.
    std::array<std::int32_t, 6> m_anSizeValues{};
    std::int16_t m_nSizeValue7 = 0;
    CCoreGrid m_gridHeating, m_gridCooling, m_gridThird;

private:
    std::array<std::unique_ptr<CBaseSect>, 4> m_pCoils;
};
