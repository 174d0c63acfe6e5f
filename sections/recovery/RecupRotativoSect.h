#pragma once

#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/RotaryResult.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionReport.h"

#include <QString>
#include <QVariantList>

#include <cstdint>

// Supplier codes of the rotary selection (MARCA; the form's supplier list).
enum RecoverySupplier : std::int32_t {
    RECOVERY_TERVALO = 1,
    RECOVERY_KLINGENBURG = 3,
    RECOVERY_HOVAL = 8,
};

// The rotary heat recovery (type 23): the inputs of the wheel selection, the
// chosen row and the same wheel at the summer point.
class CRecupRotativoSect : public CRecuperatoreSect, public ISectionReport, public ISectionDrawing {
public:
    CRecupRotativoSect();

    // The wheel driven through a variable-frequency drive (3 x 230 V).
    bool HasVariableDrive() const
    {
        return GetAccessoryValue(recovery_option::kRotaryDrive) == recovery_option::kRotaryInverterDrive;
    }

    void Calculate(int machineId) override;
    double GetErpEfficiency() override;
    double GetErpPressureDrop(std::int16_t which, std::int16_t set) override;
    bool IsCalculated() override;
    bool IsAvailable(bool recompute) override;
    int GetLength() override;
    int GetHeight() override;
    double GetPressureDrop(int side) override;
    double GetWeight() override;
    bool Save(int offerRowId, int sectionId, int position, CDBCmdBase &db) override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    void CalcPrice() override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    double VariableFor(const QString &name, const CBaseSect *asking, double argument) override;
    // 257: 800 side by side, 801 stacked; the dampers' mounting follows.
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    // A stacked unit, or one with sections on its upper level, has the end
    // dampers on the end faces: what the form gives them once the unit is
    // loaded, so that every opening of the unit gives them the same.
    void PlaceEndDampersForLayout();
    // 0.0 when the section was calculated at the unit's two flows, else -1.0.
    double GetPartWidth() override;
    int GetDrainPanKind() override { return 3; }
    int GetWidthAllowance(bool panels, AllowanceLayout) override;
    void LoadAttenuation(double id, bool add) override;
    // The stacked variant places no door of its own; the single-level one
    // turns the panel of the supply level's size on faces 1 and 3 into a door.
    void AssignDoorPanels(infoPannelliSezione &module) override;
    void AssignDoorPanelsSingleLevel(infoPannelliSezione &module) override;
    // The split between the levels: an opening edge on faces 1 and 3 of a
    // single-level unit.
    void AddSplitLayoutEntries(infoPannelliSezione &module) override;
    // Damper layout heights, the module's pieces and, in execution type 3,
    // the dampers' faces and openings.
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override;
    double GetLevelOffset(double a, double b, int face) override;
    // The section's data sheet, then the filter bank's when it is fitted.
    void AppendToReport(IReportPages &pages) override;
    // The schematic: rot1SM/rot2SM (stacked or not), "serr" with a
    // recirculation damper, the front dampers and the filter bank.
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override;
    QString GetBlockFileName(int view) override;
    // The filter block and the damper openings of the layout drawing.
    double AddDwgBlocks(int view, bool insert) override;
    // Stacked: the dimensions of both front dampers, once, with damper 1.
    void AddFrontDamperCad(double x, double x2, double y, int face, CBaseSect *damper, bool flag) override;
    QString PictureStemFor() const;
    // Damper 1's and damper 3's heights in the module, written to their
    // offset lists.
    void ComputeDamperLayoutHeights(double &d1, double &d3);
    // The data sheet, the technical sheet and the dampers' price lines.
    bool LoadDataSheetTemplate(int a, int b) override;
    void FillDataSheet(CCoreGrid *grid) override;
    COleCurrency CalcSectionPrice(CCoreGrid *grid, bool fill, int a, int b, int c, int layout) override;
    void FillTechnicalSheet(CCoreGrid &grid) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;

    // The added slot after the heat-recovery operations; it does nothing.
    virtual void RotaryHook() {}

    // Kind 1 the humidity figure, else the temperature figure, of the
    // summer-check row (season non-zero) or the chosen row.
    double GetRecoveryEfficiency(int season, int kind) const;
    bool GetPassEfficiency(int pass, int kind, double &efficiency) const override
    {
        efficiency = GetRecoveryEfficiency(pass, kind);
        return true;
    }
    // The unit asks it when the split is a rotary recovery; the answer is not used.
    bool CheckSplitLevel() const override { return false; }
    // Sizes the three dampers for the unit (with `place`, fits them into their faces).
    void SizeDampers(bool place);
    bool HasFilterBank() const; // accessory 184 is not 742
    // The bank's two options (a, x) and (b, y); `reset` first gives it its fixed options.
    void SetupFilterBank(int a, int x, int b, int y, bool reset);
    // kg of a damper's front accessories from a [PESI SERRANDE] row.
    double DamperAccessoryWeights(const CBaseSect &damper, const QVariantList &row, double flow) const;
    bool IsSeasonSwapped() const { return false; }

    std::int32_t m_nBreakdownRow = 0;
    std::int32_t m_nWheelSize = 0;      // chosen row's wheelSize, mm
    std::int32_t m_nStampaVerifica = 0; // STAMPAVERIFICA
    std::int32_t m_nWeight = 0;         // kg, as GetWeight last computed it
    std::int32_t m_nWheelCount = 1;
    double m_dExtra3 = 0.0;             // chosen row's extra3 (wheel diameter)
    std::int16_t m_nPassoAlette = 1;    // PASSOALETTE, fin-pitch list position
    sRecup m_chosen;                    // the user's choice, winter point
    sRecup m_summer;                    // the same wheel at the summer point
    double m_dMinRend = -1.0;           // MINREND, %
    QString m_strFurtherText;
    std::int32_t m_nMarca = RECOVERY_TERVALO; // MARCA
    double m_dUrEsterna = 80.0;         // URESTERNA, %
    double m_dUrEspulsa = 50.0;         // URESPULSA, %
    QString m_strLoadedModel;           // MODELLO as loaded, until the first selection
    int m_nLastUnitMachine = -1;        // the unit's IDMacchina then
};
