#pragma once

// CFiltri: the shared base of the six filter kinds (types 9 to 14, in
// FiltriKinds.h). It lays out a bank of catalogue cells across the unit's
// face within the kind's maximum face velocity, keeps the chosen cells, the
// face area and the pressure drops of the main and prefilter stages, the
// machine's section lengths, and prices and describes the bank. A filter
// section has no table of its own: its options are its accessories, which
// the kinds turn into the members below.
//
// Units: mm, m², m³/h, Pa, m/s.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "model/SectionKinds.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

// One cell group of the chosen bank.
struct CellaFiltro {
    std::int32_t idFiltro = 0;
    std::int32_t nCelle = 0;
    std::int32_t idTelaio = 0;
    QString strCodice;          // the cell's code text, its price code
    QString strDimensioni;      // "%d x %d x %d": width, height, depth as laid
    QString strDimTelaioTesto;  // "%d x %d x %d" of the frame
    std::int32_t nRighe = 0, nColonne = 0; // record 0 only: the bank's rows and columns
};

class CFiltri : public CBaseSectGrid,
                public IFilterSection,
                public ISectionReport,
                public ISectionDrawing,
                public ISectionPricing {
public:
    IFilterSection *AsFilter() override { return this; }
    void SetReferenceStage(int efficiency, double maxVelocity) override
    {
        m_nEfficienza = efficiency;
        m_dMaxVelocity = maxVelocity;
    }
    void CalcReferenceBank() override
    {
        CalcFilterBank();
        GetAirflow();
    }
    double FaceArea() const override { return m_dFaceArea; }
    // One candidate layout of a bank: a grid of whole cells with a side
    // column group or a top row group of partner cells (another size of the
    // same TIPO and EFFICIENZA). Widths along the unit's width.
    struct ResultFiltro {
        std::int32_t nIntere = 0, idFiltroIntere = 0, nMezze = 0;
        std::int32_t hIntera = 0, bIntera = 0, cIntera = 0;
        std::int32_t hMezza = 0, bMezza = 0, cMezza = 0;
        std::int32_t nRigheIntere = 0, nColonneIntere = 0, nColonneMezze = 0, nRigheMezze = 0;
        std::int32_t idFiltroMezze = 0;
        bool bRuotato = false;
        std::int32_t idTelaioIntere = 0, idTelaioMezze = 0;
        QString strCodiceIntere, strCodiceMezze;
        std::int32_t hTelaioIntere = 0, bTelaioIntere = 0, cTelaioIntere = 0;
        std::int32_t hTelaioMezze = 0, bTelaioMezze = 0, cTelaioMezze = 0;
        double flowIntera = 0.0, flowMezza = 0.0; // nominal air flow of each cell, m³/h

        double Width() const { return bMezza / 1000.0 * nColonneMezze + bIntera / 1000.0 * nColonneIntere; }
        double Height() const { return hMezza / 1000.0 * nRigheMezze + hIntera / 1000.0 * nRigheIntere; }
    };

    // One row of the cached catalogue: INFOFILTRI joined with its frame.
    struct CatalogueRow {
        int id = 0, tipo = 0, efficienza = 0, dimA = 0, dimB = 0, dimC = 0, frameId = 0, flow = 0;
        QString code;
        int frameB = 0, frameA = 0, frameC = 0; // DIMBTEL, DIMATEL, DIMCTEL
    };

    explicit CFiltri(int type);
    ~CFiltri() override;

    // ---- CBaseSect operations, in slot order --------------------------
    void ResetPercentages(double value) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    bool CanEndModuleAfter(double runningLength, int level) override;
    bool IsAvailable(bool recompute) override;
    int GetSectionId() override;
    double GetWeight() override;
    void Calculate(int machineId) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    int GetHeightAllowance(AllowanceLayout) override;
    int GetWidthAllowance(bool panels, AllowanceLayout) override;
    bool HasOwnPanels() override;
    double GetPartValue() override;
    int GetPartitionKind(int side) override;
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override;
    void SetUpperLevel(bool upper) override;
    QString GetBlockFileName(int view) override;

    // A bag or cell-bag filter's side door option, its bag class option,
    // the class's F9 value and the door's "none" value; false for the
    // other kinds.
    bool F9DoorOptions(int &door, int &bagClass, int &f9, int &none) const;
    // The profile leaves F9 bags without their side door.
    static bool F9DoorDisabled();
    // An F9 bag loaded where the profile leaves it no side door loses it,
    // as its form's rule takes it away.
    void RecalculateOpened() override;

    // ---- the filters' own virtual operations --------------------------
    virtual bool CheckFaceVelocity(ResultFiltro candidate);
    // The layout rules of the check without its velocity.
    static bool CheckFaceVelocityCells(const ResultFiltro &candidate);
    virtual void FindFilterCell(bool turned, std::vector<ResultFiltro> &list);

    // ---- bank, pressure drops, shared values --------------------------
    void CalcFilterBank();
    // Fills cell record `index` from the catalogue row of that size (610
    // read as 592, 305 as 287; either orientation); count × the row's
    // nominal air flow, 0 when no row matches (the record then unchanged).
    double SetCellRecord(int index, int width, int height, int depth, int count, int efficienza, int tipo);
    // From the catalogue's current row.
    void FillResultCell(ResultFiltro &candidate, bool whole, int width, int height);
    void FillResultCell(ResultFiltro &candidate, bool whole, int width, int height, const CatalogueRow &row);
    // The unit's air flow at the section, m³/h.
    double GetAirflow();
    // 1 for EFFICIENZA 5, 6, 7 and 12, 2 for the others; -1 for the main
    // stage of absolute and rotary filters.
    int GetFilterClass(bool prefilter);
    // Raises the final (and mean) pressure drop of a stage to the clean one
    // plus 50 Pa (class 1) or 100 Pa (class 2), at most three times clean,
    // when that is larger than the final one stored.
    void UpdateDirtyPressureDrop(bool prefilter);
    // The face velocity of the bank, m/s; the unit's at `position` while the
    // face area is not known.
    double FaceVelocity(double airflow, int position);
    // The ErP accessory pair of the kind: the first accessory with the value
    // that makes the filter rule apply, the second with the value that
    // satisfies it (-1 for the rotary kind).
    using ErpPair = FilterErpPair;
    const ErpPair &GetErpPair() const override { return m_erpPair; }
    void SetErpPair(const ErpPair &pair) { m_erpPair = pair; }
    // Entry k (1 to 26) of the kind's accessory table, -1 outside it.
    int AccId(int k) const { return k >= 1 && k <= 26 ? m_anAccId[size_t(k - 1)] : -1; }

    // ---- members, in order --------------------------------------------
    std::array<std::int16_t, 8> m_anLunghezze{}; // SEZIONI_FILTRANTI columns 2-9
    std::array<std::int32_t, 26> m_anAccId{};
    std::int32_t m_nAirflow = 0;
    double m_dFaceArea = 0.0;
    double m_dBankWidth = 0.0, m_dBankHeight = 0.0;   // m, cells
    double m_dFrameWidth = 0.0, m_dFrameHeight = 0.0; // m, with frames and spaces
    bool m_bSoloSpazio = false;
    bool m_bNoBank = false;
    bool m_bPrefiltro = false;
    std::int32_t m_nDescrIdPrefiltro = 0;
    std::vector<double> m_arrPesi;
    std::int32_t m_nDescrId = 0;
    double m_dMaxVelocity = 0.0;
    std::array<CellaFiltro, 4> m_aCelle{}; // whole, partner, prefilter whole, prefilter partner
    std::int32_t m_nTipoPrefiltro = 0;
    std::int32_t m_nEfficienza = 0;
    std::int32_t m_nEfficienzaPrefiltro = 0;
    std::int32_t m_nTipo = 0;
    std::array<double, 6> m_adDp{}; // main clean, mean, final; prefilter clean, mean, final
    double m_dPartValue = 0.0, m_dPartValueCell = 0.0;
    std::int32_t m_nVelocityIndex = -1;
    std::int32_t m_nRetry = 0;

    // What the heat-recovery sections and the drawings set or read.
    int m_nAvailableWidth = -1, m_nAvailableHeight = -1; // face room, mm; -1 the unit's
    bool m_bInRecovery = false;                          // the bank of a heat recovery
    // A plate recovery's bank fills its damper's face past the limit, its
    // face velocity taken at the limit (set around the plate's check);
    // m_bPastLimit tells that the layout is one of those.
    bool m_bFillPastLimit = false;
    bool m_bPastLimit = false;
    std::uint8_t m_bLateral = 0; // bag kinds: the door option has its with-door value

protected:
    // The option hooks of every option at its value: a new section's model
    // follows its default options as a loaded one's follows its stored ones
    // (the bags' door, say, decides the inspection section ahead of them).
    void ApplyOptionHooks();
    // The steps the kinds' option changes share. The offer's prices go stale
    // (and, with clearSpaceOnly, the space-only mark until the option says so again).
    void StartOptionChange(bool clearSpaceOnly);
    // The kind's space-only option: its space-only value marks the section as
    // only space, any other takes the options it hid again. False for another option.
    bool SpaceOnlyChanged(long accessoryId, long valueId, int spaceOnly, int spaceOnlyValue,
                          std::initializer_list<int> hidden);
    // An inspection-door value: access 0 with the door, 2 without; other values change nothing.
    void InspectionDoorChanged(long valueId, int withDoor, int withoutDoor);
    // The fan ahead of the section follows the change.
    void PostFanUpdate();

    // Length frame of every kind: -1, manual length, fixed length, or the
    // kind's rule (LengthRule) plus the length addition.
    int KindLength();
    virtual int LengthRule() { return 0; }
    // The base length rules of [INFO LEN SEZIONI] applied to a length.
    int WithLengthRules(int length) { return ApplyLengthRules(-1, length); }
    // Next and previous sections on the level.
    CBaseSect *NextOnLine();
    CBaseSect *PrevOnLine();
    // The [PESI FILTRI] row of a machine id (columns 1-based); false without one.
    bool ReadWeights(int machineId, std::vector<double> &row);
    // The three states of a stage from its curve value: main (×1.1) or prefilter.
    void SetStageDrops(bool prefilter, double dp, bool factor11);
    // The value of the unit's filter state: 1 clean, 3 final, else mean.
    double StateValue(bool prefilter) const;
    bool ShowInfoUnavailable();
    ErpPair m_erpPair;
    // The catalogue as one bank selection reads it (empty between selections).
    const std::vector<CatalogueRow> &Catalogue(std::vector<CatalogueRow> &own);
    std::vector<CatalogueRow> m_arrCatalogue;
};
