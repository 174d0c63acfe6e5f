#pragma once

#include "sections/recovery/PlateResult.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionReport.h"

#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Supplier codes of the plate selection (MARCA).
enum PlateSupplier : std::int32_t {
    PLATE_NONE = -1,
    PLATE_TERVALO = 1,
    PLATE_KLINGENBURG = 3,
    PLATE_ERI = 4,
    PLATE_HOVAL = 8,
};

// The plate heat recovery (type 22): the inputs of the exchanger selection,
// the chosen exchanger with its summer figures, and the section built round
// it (filter bank, three dampers, the casing).
class CRecupStaticoSect : public CRecuperatoreSect, public ISectionReport, public ISectionDrawing {
public:
    CRecupStaticoSect();
    ~CRecupStaticoSect() override;

    void Calculate(int machineId) override;
    bool IsCalculated() override;
    bool IsAvailable(bool recompute) override;
    int GetSectionId() override { return 16; }
    int GetDrainPanKind() override { return 3; }
    int GetLength() override;
    int GetHeight() override;
    int GetHeightAllowance(AllowanceLayout) override;
    int GetWidthAllowance(bool flag, AllowanceLayout) override;
    double GetLevelOffset(double a, double b, int face) override;
    double GetPressureDrop(int side) override;
    double GetWeight() override;
    double GetPartHeight() override;
    double GetPartLength() override;
    double GetPartWidth() override;
    double GetPartValue() override;
    bool Save(int offerRowId, int sectionId, int position, CDBCmdBase &db) override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    void CalcPrice() override;
    COleCurrency CalcSectionPrice(CCoreGrid *grid, bool fill, int a, int b, int c, int layout) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetCodeSuffix(QStringList &lines) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    double VariableFor(const QString &name, const CBaseSect *asking, double argument) override;
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    void LoadAttenuation(double id, bool add) override;
    bool LoadDataSheetTemplate(int a, int b) override;
    void FillDataSheet(CCoreGrid *grid) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillTechnicalSheet(CCoreGrid &grid) override;

    // A module may end after the section unless a junction follows it.
    bool CanEndModuleAfter(double runningLength, int level) override;
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override;
    void AssignDoorPanelsSingleLevel(infoPannelliSezione &module) override;
    void AddSplitLayoutEntries(infoPannelliSezione &module) override;
    // The section's data sheet, then the filter bank's unless it has no filter.
    void AppendToReport(IReportPages &pages) override;
    // The schematic picture (stat1/2/3 by arrangement, recirculation and
    // return fan; the bypass kind) and its end dampers.
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override;
    // Every plate block is of the "stat2" family.
    QString GetBlockFileName(int view) override;
    double AddDwgBlocks(int view, bool insert) override;
    void AddFrontDamperCad(double x, double x2, double y, int face, CBaseSect *damper, bool flag) override;
    CRectD GetOpeningRect(int face) override;
    // The picture file of the schematic before the feet and diagonal variants.
    QString PictureFileFor() const;

    double GetErpEfficiency() override;
    double GetErpPressureDrop(std::int16_t which, std::int16_t set) override;

    // The added slot after the heat-recovery operations; it does nothing.
    virtual void PlateHook() {}

    // Takes over a result chosen in the form as `risultato`, `index` as pos.
    void SetChosenResult(const SRecuResult &result, int index);
    // The exchanger's size comes from its plate diagonal (the chosen result
    // when none is given).
    bool UsesPlateDiagonal(const SRecuResult *result = nullptr) const;
    // Limit 0: the chosen exchanger's maximum pressure difference (Pa);
    // otherwise 1 when it withstands more than |limit|, else 0.
    std::int32_t GetMaxPressureDifference(std::int32_t limit);
    // Kind 1 (humidity) is 0 for a plate pack; else the Ecodesign figure of
    // the chosen (summer 0) or the summer record.
    double GetRecoveryEfficiency(std::int16_t summer, std::int16_t kind) const;
    bool GetPassEfficiency(int pass, int kind, double &efficiency) const override
    {
        efficiency = GetRecoveryEfficiency(std::int16_t(pass), std::int16_t(kind));
        return true;
    }
    bool ResetChangedFlag()
    {
        m_bChanged = 0;
        return true;
    }
    // Damper sizing for the unit (mode passed on to the damper sizing).
    void SizeDampers(int mode);
    bool HasFilter() const
    {
        return GetAccessoryValue(recovery_option::kPlateFilter) != recovery_option::kPlateNoFilter;
    }
    bool HasBypass() const
    {
        return GetAccessoryValue(recovery_option::kPlateBypass) != recovery_option::kPlateNoBypass;
    }
    // The embedded filter's class and frame from accessories 152 and 194.
    void SetupFilterFromAccessories();
    double AddDamperAccessoryWeights(const CBaseSect &damper, const QVariantList &row, double flow) const;
    // The model code as it is stored (29 characters, safe for a file name, no quotes).
    static QString StoredCode(const QString &code);

    double m_dMinRend = -1.0;     // MINREND, %
    std::int32_t m_nLarghBypass = 0;
    std::int32_t m_nPos = -1;     // index of the chosen result, -1 none
    std::array<std::int32_t, 10> m_anLimiti{}; // RECUPERATORE_STATICO, mm
    double m_dPesoTotale = 0.0;
    SRecuResult m_risultato;        // the chosen exchanger, winter point
    SRecuResult m_risultatoEstivo;  // its summer figures
    double m_dPesoBase = 0.0;       // kg
    double m_dUrelEsterna = 80.0;   // %
    double m_dUrelEspulsa = 50.0;   // %
    std::int32_t m_nStampaVerifica = 0;
    std::int32_t m_nMarca = PLATE_TERVALO;
    std::int32_t m_nLayoutValue = 230; // accessory 86 as the form last saw it
    QString m_strBottomLine;           // the form's Ecodesign remark
    int m_nLastUnitMachine = -1;
    int m_nBreakdownRow = 0;

    // The maker's list for the last request asked, with what its reading
    // took from the section: the opening and the form ask the same.
    struct LibraryListing {
        std::array<double, 100> request{};
        std::array<double, 3> air{};   // pressure, outdoor and exhaust temperature
        std::array<int, 5> choice{};   // supplier, make, accessories 89 and 315, space without a choice
        int count = 0;                 // the library's own count of the last attempt
        std::vector<SRecuResult> results;
        bool SameAsk(const LibraryListing &o) const { return request == o.request && air == o.air && choice == o.choice; }
    };
    std::optional<LibraryListing> m_lastListing;
};
