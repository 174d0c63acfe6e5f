#pragma once

// CBaseSect, the base of every section of a unit and of the two option
// holders. It knows its unit (COffer), its 1-based position and level, its
// type code, its accessories with their catalogue values, price items,
// production times, bill-of-materials lines, sheet-metal parts, CAD objects,
// data-sheet grid and picture, and its own formula evaluator.
//
// The virtual operations below are the contract between a section and
// everything that uses it; their order is the order of the virtual table
// and concrete sections append theirs after the last. Calculate is the one
// pure operation. Operations whose base body belongs to the pricing engine
// or to the drawings reach them through the hooks of EngineHooks.h. What a
// kind draws, prices or reports of its own beyond these (its formula
// variables among them) it answers in the drawings' ISectionDrawing and
// pricing's ISectionPricing and ISectionReport.
//
// Sections are created by the unit's factory (COffer::AddSection), owned by
// the unit and used on the user-interface thread only. Lengths are in mm,
// weights in kg, pressure drops in Pa.

#include "model/SectionRecords.h"
#include "model/SectionTypes.h"
#include "platform/CoreGrid.h"
#include "platform/EMF.h"
#include "model/FormulaEvaluator.h"

#include <QHash>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class COffer;
class CDynamicCommand;
class CDBCmdBase;
class CAccessoriADOAccessor;
class CFanCurves;
class QPainter;
struct infoPannelliSezione;
struct infoPareteSezione;
struct svilPann;

using CCoreGrid = zolva::platform::CCoreGrid;
using CEMF = zolva::platform::CEMF;

class ISectionHostView;
class IFanSection;
class IRecoverySection;
class IMixingBoxSection;
class IPlenumSection;
class IJointSection;
class IFilterSection;
class ICoilSection;
// A catalogue row of an accessory's value as the section and its grid keep it
// (its visibility for the section is the caller's: it needs the formulas).
CValAccessorioInfo CatalogueValueRecord(const CAccessoriADOAccessor &row);

// The layout a section's casing allowances are asked for: the window's, or
// that of the data sheets and reports being built (a coil's differ).
enum class AllowanceLayout : std::uint8_t { Window, Report };

class CBaseSect {
public:
    CBaseSect();
    CBaseSect(const CBaseSect &) = delete;
    CBaseSect &operator=(const CBaseSect &) = delete;

    // ---- virtual table, slots 0 to 182 --------------------------------
    /*   0 */ virtual ~CBaseSect();
    /*   1 */ virtual double GetInnerWidth();
    /*   2 */ virtual double GetExtraOffset();
    /*   3 */ virtual double GetUnitIntValue();
    /*   4 */ virtual bool HasInspectionDoor(int kind);
    /*   5 */ virtual double GetExtraDepth();
    /*   6 */ virtual void AssignDoorPanels(infoPannelliSezione &module);
    /*   7 */ virtual int GetDoorHandleType(int kind);
    // A linked second box (three-damper mixing box) and its pointer.
    /*   8 */ virtual bool HasLinkedBox(CBaseSect **box);
    /*  11 */ virtual double GetOptionalLimit(int kind);
    /*  13 */ virtual double GetFaceHeight();
    /*  14 */ virtual double GetFaceWidth();
    /*  15 */ virtual double GetDefaultPercent();
    /*  17 */ virtual double GetFaceVerticalMargin();
    /*  19 */ virtual double GetFaceHorizontalMargin();
    /*  23 */ virtual double GetLimitValue(int kind);
    /*  28 */ virtual double GetDimensionShift();
    /*  29 */ virtual double GetDimensionExtra(int a, int b);
    /*  32 */ virtual double GetDimensionOffset();
    /*  35 */ virtual bool HasDimensionFlag();
    // 0, 1 or 2: whether a split section fits the stacked unit.
    /*  36 */ virtual std::int16_t GetSplitFit();
    /*  42 */ virtual bool HasDoorOnBothSides();
    /*  43 */ virtual double GetDoorWidth(svilPann &panel);
    /*  44 */ virtual double GetDoorHeight(svilPann &panel);
    /*  45 */ virtual double GetAltDoorWidth(svilPann &panel);
    /*  47 */ virtual bool HasExtraDoor();
    /*  49 */ virtual double GetLevelOffset(double a, double b, int face);
    /*  50 */ virtual double GetMidLengthOffset();
    /*  58 */ virtual double GetDimensionLineShift();
    /*  59 */ virtual bool HasDimensionLineFlag();
    /*  60 */ virtual double MapDimensionValue(int kind, double value);
    /*  61 */ virtual CBaseSect *GetLinkedBox();
    /*  62 */ virtual int GetDimensionCount();
    /*  64 */ virtual void ResetExtraValue();
    /*  65 */ virtual double GetExtraLength(int a, int b);
    /*  66 */ virtual double GetManualWidth();
    /*  67 */ virtual double GetManualDepth();
    /*  69 */ virtual void OnDoorPanel(svilPann &panel, int face);
    /*  70 */ virtual int GetExtraCount(int kind);
    /*  72 */ virtual void OnExtraEvent(int a, int b);
    /*  73 */ virtual bool HasExtraFlag();
    /*  74 */ virtual void ResetPercentages(double value);
    /*  75 */ virtual bool NeedsDrainPan();
    /*  77 */ virtual int GetServiceSide();
    /*  78 */ virtual double GetAccessoryQuantity(const QString &code);
    /*  82 */ virtual CRectD GetOpeningRect(int face);
    /*  88 */ virtual bool HasDropSeparator();
    /*  94 */ virtual bool HasAccessory(long accessoryId);
    /*  96 */ virtual bool CanEndModuleAfter(double runningLength, int level);
    /*  97 */ virtual int GetDrainPanKind();
    /*  98 */ virtual bool IsAvailable(bool recompute);
    // The brand's row (QUOTE) of a damper's block on a face, placed from the
    // section's block rectangle `block` (x1, x2 left and right, y1, y2
    // bottom and top in the layout drawing); null: none.
    /*  99 */ virtual int LookupSectionRow(CRectD &rect, int level, CBaseSect *other, double &width, double &height,
                                           int mode, bool flagA, bool flagB, const CRectD *block);
    /* 101 */ virtual CRectD &ComputeGeometry(CBaseSect *s, int axis, CRectD &rect, int face, int k);
    /* 102 */ virtual void OnGeometryChanged(int value);
    /* 103 */ virtual int SubtractAttenuation(double *bands);
    /* 104 */ virtual bool HasAttenuationFlag();
    /* 105 */ virtual bool GetConnectionKind(int &kind, int &size);
    /* 106 */ virtual void SetPosition(int position);
    /* 107 */ virtual int GetSectionId();
    /* 108 */ virtual void OnAccessoryChanged(long accessoryId, long valueId);
    /* 109 */ virtual int GetAltSectionId();
    /* 110 */ virtual double GetFanValue(int kind);
    /* 111 */ virtual double GetWeight();
    /* 112 */ virtual double GetExtraWeight();
    /* 114 */ virtual void LoadPerformanceCurves(CFanCurves *control, int kind);
    /* 118 */ virtual void Calculate(int machineId) = 0;
    /* 119 */ virtual int GetLowerPartLength();
    /* 120 */ virtual int GetUpperPartLength();
    /* 121 */ virtual int GetOverlap();
    /* 128 */ virtual int GetCodeSuffix(QStringList &lines);
    /* 137 */ virtual int GetLength();
    /* 138 */ virtual int GetHeightAllowance(AllowanceLayout layout);
    /* 139 */ virtual int GetWidthAllowance(bool flag, AllowanceLayout layout);
    /* 140 */ virtual int GetHeight();
    /* 141 */ virtual bool IsCalculated();
    /* 142 */ virtual bool IsChanged();
    /* 143 */ virtual bool SetChanged(bool changed);
    /* 144 */ virtual bool Load(CDynamicCommand &rows, int offerRowId, int sectionId);
    /* 145 */ virtual bool Save(int offerRowId, int sectionId, int third, CDBCmdBase &db);
    /* 146 */ virtual double GetPressureDrop(int selector);
    /* 147 */ virtual bool HasOwnPanels();
    /* 148 */ virtual double GetPartHeight();
    /* 149 */ virtual double GetPartLength();
    /* 150 */ virtual double GetPartWidth();
    /* 151 */ virtual double GetSurfaceArea();
    /* 152 */ virtual double GetPartValue();
    /* 153 */ virtual bool UsesAltDoorWidth();
    /* 154 */ virtual int GetPartitionKind(int side);
    /* 155 */ virtual void LoadSectionData(int id);
    /* 157 */ virtual infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module);
    /* 161 */ virtual double GetDefaultValueA();
    /* 162 */ virtual double GetDefaultValueB();
    /* 163 */ virtual void SetUpperLevel(bool upper);
    // The opening end panel: measuring only answers whether the section carries it.
    /* 167 */ virtual bool MapFlag(bool flag);
    /* 169 */ virtual int GetType();
    /* 170 */ virtual bool HasErpFlag();
    /* 171 */ virtual double GetErpRecoveryValue(int which);
    /* 172 */ virtual bool IsErpRecovery();
    /* 173 */ virtual bool PrepareControls(int context);
    /* 175 */ virtual double GetFactor(int kind);
    /* 178 */ virtual void AddFlowItem(int id, int n, QString &replacement);
    /* 179 */ virtual void OnFlowEvent(int value);
    /* 181 */ virtual void AddFlowData(int a, int b, int c);
    // ---- end of the base virtual table --------------------------------

    // Values no kind varies: the section's CAD file name and the casing
    // outline's measures the model's geometry reads.
    QString GetCadFileName();
    double GetOutlineExtraHeight();
    double GetCadBaseOffset();
    double GetUnitCadValue();
    double GetCadClearance();

    // What the offer asks of a kind beyond the operations above
    // (model/SectionKinds.h); null for every other kind.
    virtual IFanSection *AsFan() { return nullptr; }
    virtual IRecoverySection *AsRecovery() { return nullptr; }
    virtual IMixingBoxSection *AsMixingBox() { return nullptr; }
    virtual IPlenumSection *AsPlenum() { return nullptr; }
    virtual IJointSection *AsJoint() { return nullptr; }
    virtual IFilterSection *AsFilter() { return nullptr; }
    virtual ICoilSection *AsCoil() { return nullptr; }
    // The work of a stored section when its unit is opened: its stored
    // choice taken again for the unit as it now stands.
    virtual void RecalculateOpened() {}

    // ---- what the price sheet and the drawings read of a kind ----------
    // Answered by the kinds that have such a value; every other section
    // answers as one without it.
    // A fan's sound on its air line: the sections' length and attenuated
    // bands on its inlet and outlet side, which the unit's sound levels
    // fill, and its own levels. The fan's members; null for other kinds.
    struct FanSoundPath {
        double *inletLength = nullptr, *outletLength = nullptr;
        std::array<double, 8> *inletBands = nullptr, *outletBands = nullptr; // dB, 63 Hz to 8 kHz
        const std::array<double, 8> *soundPower = nullptr;
        const std::array<double, 4> *overallLevels = nullptr; // dB(A)
    };
    virtual FanSoundPath GetSoundPath() { return {}; }
    // A fan's arrangement is mirrored (a vertical unit turns its sides with it).
    virtual bool IsArrangementMirrored() const { return false; }
    // A fan's chosen motor: 1 its power, 2 its second power (kW), 3 its weight (kg).
    virtual double GetMotorRating(int) const { return 0.0; }
    // A three-damper box: the part of its pressure drop its linked box's choice adds, Pa.
    virtual double GetLinkedBoxPressureDrop() const { return 0.0; }
    // A module accessory's place in the unit's module list (-1 until the
    // unit numbers it); none for a section of the unit.
    virtual std::optional<int> GetModuleAccessoryIndex() const { return std::nullopt; }

    // Lifecycle.
    void ResetData();
    void SetType(int type) { m_nType = type; }
    int GetPosition() const { return m_nPosition; }
    COffer *GetOffer() const { return m_pOffer; }
    void SetOffer(COffer *offer) { m_pOffer = offer; }
    const QString &GetWarningText() const { return m_strWarningText; }
    int GetWarningTextId() const { return m_nWarningTextId; }
    void SetStatusMessage(int textId) { m_nWarningTextId = textId; }
    bool IsUpperLevel() const { return m_bUpperLevel != 0; }

    // Accessories.
    int GetAccessoryValue(long accessoryId) const;        // -1 when absent
    int GetAccessoryDefaultValue(long accessoryId) const; // -1 when absent
    std::uint8_t IsAccessoryEnabled(long accessoryId) const;
    bool IsAccessoryAtDefault(long accessoryId) const;
    // The check flag of a catalogue value; 0 when the section has no such value.
    int GetAccessoryValueFlag(long valueId) const;
    void SetAccessoryValue(long accessoryId, long valueId);

    // Place in the unit.
    int GetLevelBaseDimension();
    // The height of the section's level as the drawings show it: a
    // side-by-side two-level unit's lower and upper levels as COffer::LevelHeights
    // gives them, the split both; else GetLevelBaseDimension.
    int GetDrawingLevelHeight();
    bool IsFirstOfLine();
    bool IsLastOfLine();
    bool IsFirstAfterSplit();
    bool IsLastBeforeSplit();
    bool IsFirstInModule();
    bool IsLastInModule();
    bool IsAtModuleEdge();
    int IsOnRecoveryLine(int mode);
    bool HasValidLinkedSection() const;
    static void SwapForSide4(std::array<double, 2> &pair, int side);
    struct OpeningRecord {
        double width = 0.0, height = 0.0;
        int kind = 0;
        std::vector<double> X1, Y1, X2, Y2;
        int hAlign = 4, vAlign = 1;
    };
    void AlignOpening(OpeningRecord &record, int mode, int k, double offset, bool flag);

    // Walls of a casing module.
    bool AddWallProfiles(infoPannelliSezione &module, int faceCode, const infoSection &source);

    // Weights, price items and labour times.
    // The weight of the sheet-metal parts, those of the reweighed kinds
    // weighed again from their material formula; 0 before a calculation.
    double CalcSheetMetalWeights();
    // The stored sheet-metal weight: the parts of the weighed kinds.
    double GetSheetMetalWeight();
    double GetActuatorValue(const priceInfo &item, const QString &code, int mode) const;
    void LoadTimes(int id, bool append);
    // The [TEMPI MANODOPERA] rows of a catalogue id, appended as time records of that id.
    static void ReadTimeRows(int id, std::vector<tempi> &out);
    bool FindDwgFile(const QString &name, double &a, double &b);

    // A bill-of-materials line of the section (its text is the caller's:
    // zolva::pricing::AddBomLineByTextId gives it the language's).
    void AddBomLine(const QString &text, const priceInfo *item, const QString *code, const QString *priceCode,
                    double quantity);
    QString &GetAccessoryValueText(int pos, const QString &code, QString &out);

    // The texts of the accessory rows that Save writes.
    static QString BuildAccessoryInsertSql(int offerRowId, int sectionId, int accessoryId, int valueId, int excluded);

    // ---- members, in their binding order ------------------------------
    // Working values that no caller reads and no column stores are left out.
    QRect m_rcDraw;                  // where the section is drawn in the unit schematic
    double m_dDoorWidth = 0.0;
    double m_dDoorHeight = 0.0;
    std::uint8_t m_bDoorKind = 0;    // set: door code 2, clear: 1
    double m_dSectionValue = 0.0;    // written into the last sheet-metal part
    std::int16_t m_nCode1 = -1;
    COleCurrency m_curSubassemblyPrice;
    QStringList m_arrFormulaFunctions;
    std::int32_t m_nHandles = 0, m_nHinges = 0, m_nInt3 = 0;
    std::unique_ptr<CBaseSect> m_pControlsOptions; // owned: the controls holder; null when none was created
    std::uint8_t m_bReady = 0;       // a controls holder counts only when its own flag is set
    std::int16_t m_nCode2 = -1;
    std::array<double, 3> m_dValues3{};
    double m_dManualWidth = 0.0, m_dManualDepth = 0.0; // manual-dimension mode
    double m_dFactor = 1.0;
    std::uint8_t m_bLineFlag = 0;    // first line flag (COffer::MarkUpperLevelSections)
    std::int32_t m_nLastMachineId = -1, m_nLastRealMachineId = -1; // of the last calculation
    std::uint8_t m_nLine = 0;        // second line flag: 0 first air line, 1 second
    double m_dManualLength = 0.0, m_dManualHeight = 0.0;
    std::uint8_t m_bLengthEditable = 1; // the production information view may edit its length
    std::int32_t m_nCount1 = 0;
    std::uint8_t m_bMovable = 1, m_bRemovable = 1;
    double m_dCadDepth = 0.0;
    std::uint8_t FUORITUTTO = 0;     // overall size: a run-around coil takes the unit's outer face size (its FUORITUTTO column)
    std::int32_t m_nOpeningMargin = 40; // taken off an opening aligned to the top
    std::array<std::int32_t, 3> m_nLimits{20, 80, 2300};
    std::uint8_t m_bShown = 1;
    // 0 none; 2 an inspection section belongs before the section, 3 after it.
    std::int32_t m_nAttachedInspection = 0;
    std::int32_t m_nMarker1 = -1;
    std::int32_t m_nDoorHinge = -1;  // 0 or 1 once the doors are built
    std::uint8_t m_bDoorHeightFromPanel = 1;
    double m_dDoorHeightOffset = -1.0;
    double m_dMinDoorPanelSize = 0.0; // m², the least panel a door goes on (0: any)
    std::unique_ptr<CBaseSect> m_pAdvOptions; // owned object (the advanced-options holder)
    ISectionHostView *m_pHostView = nullptr;  // the frame's form of the section; not owned
    std::int32_t m_nFixedLength = -1; // -1: calculated
    std::int32_t m_nValue6 = 0;
    std::uint8_t m_bEndFaceFitting = 0;
    std::vector<std::int32_t> m_arrPricedPositions;
    QString m_strText1;
    double m_dExtraValue = 0.0;
    std::int32_t m_nPercentage = 100;
    std::int32_t m_nCount2 = 0;
    std::vector<std::unique_ptr<CBaseItem>> m_arrItems;
    CEMF m_picture;
    QString m_strTemplate;           // data-sheet template (.ogl)
    std::vector<priceInfo> m_arrPriceItems; // first price list
    std::vector<double> m_arrValues;
    std::vector<tempi> m_arrLabourTimes, m_arrPartOperationTimes, m_arrAccessoryTimes;
    double m_dProductionMinutes = 0.0;
    std::array<double, 6> m_dPercentages{}; // transport overhangs LD, LS, WD, H, WS and one more
    double m_dExtraWeight = 0.0;
    std::vector<priceInfo> m_arrAccessoryPriceItems; // second price list
    std::vector<priceInfo> m_arrSeparateItems;       // price lines
    std::int32_t m_nType = 0;
    std::int32_t m_nIdSezOfferta = 0;
    QRect m_rcSection;
    std::array<double, 4> m_dLevels{-1.0, -1.0, -1.0, -1.0}; // V1..V4
    std::uint8_t m_bCalculated = 0;
    std::int32_t m_nValue7 = 0;
    std::uint8_t m_bUpperLevel = 0;
    infoSection m_infoSection;       // the opening on the section's face
    std::array<std::int32_t, 36> m_nWork{};
    std::int32_t m_nComputedLength = 0;
    std::array<std::int32_t, 4> m_nInts4{};
    std::int32_t m_nLengthAddition = 0;
    std::int32_t m_nComputedHeight = 0; // 0: the unit height applies
    std::array<std::int32_t, 2> m_nInts2{};
    double m_dOverlap = 0.0;
    std::array<std::int32_t, 2> m_nLabourClass{};
    QString m_strLabourCode;
    std::vector<priceInfo> m_arrFilterPriceItems; // source of RebuildPriceItems
    std::vector<std::int16_t> m_arrCodes;
    COffer *m_pOffer = nullptr;      // not owned
    QStringList m_arrArticleCodes;   // one text per price code
    // By id: what walks them (price items, choice lists, saved rows) comes
    // out in the same order in every run.
    QMap<int, CAccessorioInfo> m_mapAccessori;
    QMap<int, int> m_mapValueTextIds;
    QMap<int, CValAccessorioInfo> m_mapValAccessori;
    double m_dSideValue = 54.0;
    std::array<std::int32_t, 2> m_nInts2b{};
    std::int32_t m_nMarkerA = -1;    // 2 keeps the section off the plate-recovery line test
    std::int32_t m_nMarkerB = -1;
    std::int32_t m_nPosition = -1;   // 1-based; -1 until placed
    QString m_strWarningText;
    std::int32_t m_nWarningTextId = 0;
    std::array<double, 4> m_dPlacement{-1.0, -1.0, -1.0, -1.0}; // P1..P4
    CFormulaEvaluator m_formulaEvaluator;
    std::vector<CQuotaLamiera> m_arrSheetParts;
    std::vector<CQuotaLamiera> m_arrSubassemblyParts;
    std::array<std::int32_t, 5> m_nInts5{};
    std::int32_t m_nPressureDropIndex = -1; // into [PERDITE DI CARICO]
    std::uint8_t m_bChanged = 0;
    std::int32_t m_nLastDbResult = 0;
    std::unique_ptr<CDynamicCommand> m_pCommand; // the section's own table
    std::int32_t m_nTypeTextId = -1;
    CArrayCad m_arrCad;
    std::array<std::int32_t, 3> m_nInts3b{};
    std::uint8_t m_bConnection = 0;  // the section has pipe connections
    std::array<std::uint8_t, 4> m_bFlags4{1, 1, 1, 1};
    std::int32_t m_nValue10 = 0;
    std::array<double, 8> m_dAttenuation{}; // octave bands 63 Hz to 8 kHz
    std::int32_t m_bReversed = 0; // drawn reversed: the air flows right to left in the schematic
    CCoreGrid m_grid;                // data sheet
    QString m_strText2, m_strText3;
    QString m_strTypeText;
    std::vector<elemdistbase> m_arrBomLines;
    double m_dAltDoorWidth = 0.0;
    COleCurrency m_curSheetMetalCost, m_curSheetMetalControls;
    std::vector<CQuotaLamiera> m_arrControlParts;
    std::int16_t m_nCurrentPart = 0;

    // ---- stored with the section's row of offerta_sezioni -------------
    std::int32_t m_nNoEurovent = 0; // NOEUROVENT: the section stays out of the Eurovent figures

    // What the casing build-up writes into the section (zolva::pricing::LayoutModules).
    CRectD m_rcSideOutline; // x1..x2 along the unit, y1..y2 bottom to top, mm
    CRectD m_rcPlanOutline; // x1..x2 along the unit, y1..y2 across, mm
    double m_dOpeningSumA = 0.0, m_dOpeningSumB = 0.0; // the damper-opening accumulators
    // The section has door handles and hinges (the kinds with an inspection door set both).
    std::uint8_t m_bHasHandles = 0, m_bHasHinges = 0;

    // ---- drawings: the picture, layout blocks and damper objects ------
    // The bodies are in drawings/; model/README.md maps the members the
    // drawings read under other names (m_rcDraw the section's extents in the
    // production drawing, m_rcSection its layout rectangle, m_bReversed the
    // mirror flag, m_dOverlap, m_dSideValue the plan offset, m_dLevels[2] the
    // level value, m_nOpeningMargin and m_nLimits the damper frame widths and
    // gap, m_bShown the check-mark flag).
    QString m_strPictureBaseName;
    std::array<QString, 10> m_arrPictureParts;
    QString m_strPictureName;
    std::int32_t m_nPictureLeftTrim = 0, m_nPictureBottomTrim = 0;
    bool m_bDrawsStartPanel = true, m_bDrawsEndPanel = true;
    double m_dLayoutStartX = 0.0, m_dLayoutEndX = 0.0, m_dLayoutTopY = 0.0, m_dLayoutBlockTop = 0.0;
    double m_dLayoutRaise = 0.0;
    double m_dPlanStartX = 0.0, m_dPlanEndX = 0.0, m_dPlanBaseY = 0.0, m_dPlanTopY = 0.0;
    double m_dDwgOffsetX = 0.0, m_dDwgOffsetY = 0.0; // FILEDWG offsets of the last block file
    CRectD m_rcDrawing;             // x1..x2, y1..y2 of the section in the unit layout drawing
    double m_dDrawExtentIn = 0.0, m_dDrawExtentOut = 0.0, m_dDrawExtentTop = 0.0;
    double m_dDamperExtent = 0.0;
    QString m_strCadLayer;          // the section's own CAD layer, empty: "SERRANDE"
    std::uint8_t m_bNoGroup = 0;    // a group of -1 stays -1
    std::int32_t m_nSectionNumber = -1; // numbered by the section leaders
    std::int32_t m_nUpperRow = 0;   // written by the unit picture
    QRect m_rcPicture;              // where the picture was last placed in the strip (device units)

    double GetOpeningAccessoryDepth() const { return 130.0; }
    double GetOpeningAccessoryBaseDepth() const { return 0.0; }

    // The section-length rules of [INFO LEN SEZIONI] of a section kind
    // applied to a length (LoadSectionData starts from 0).
    int ApplyLengthRules(int id, int length);
    // Fills the accessory and value maps from the cached catalogue rows of
    // a section id (the section's type code below 1), keeping the values
    // already chosen; the section forms fill them the same way.
    void LoadCatalogueAccessories(int id);
    // A catalogue visibility text: "=" and a formula of this section, or a
    // number; visible when it is not 0. Only no text at all is visible
    // unread: a blank text reads as the number 0. Without a section a
    // formula cannot be read and hides.
    bool IsVisibleByText(const QString &text) { return IsVisibleByText(text, this); }
    static bool IsVisibleByText(const QString &text, CBaseSect *section);
    // The accessory is marked excluded from the offer.
    bool IsAccessoryExcluded(long accessoryId) const;
    std::int32_t m_nLengthStep = -1; // [LUNGHEZZA_SEZIONI] of the size, mm; -1 before it is read
    // Per-size values of the section's kind, six rows (a box: L1-L9 in rows
    // 0-2, S1D-S3D in row 4, PESOSERR1-3 in row 5; a heat recovery: five a row).
    std::array<std::array<std::int16_t, 5>, 6> m_anPerSizeTable{};
    std::int32_t m_nInspectionAccess = 0; // 0, 1 or 2, read by the unit's inspection-section rule
    std::uint8_t m_bOptionsChanged = 0; // the refresh-request flag: the section's view then updates all views with hint 2
    std::int32_t m_nDoorMarker = 0;       // 0 no door, 2 a door
    std::int32_t m_nPictureWidthShare = 45; // percent of the picture slot
    std::uint8_t m_bAfterSplitPicture = 0;
    // A section across both levels: its length on each and its three heights.
    std::int32_t m_nLowerPartLength = 0, m_nUpperPartLength = 0;
    std::int32_t m_nWholeHeight = 0, m_nLowerHeight = 0, m_nUpperHeight = 0;
    std::vector<double> m_arrWeights; // the weight items of the last weight query, kg

private:
    // A catalogue formula of the model's own rules (the length rules, the
    // options' visibility and defaults, a part's material) on this section:
    // its variables are the section's and the unit's, which the pricing
    // engine installed at start-up names (CPricingHooks::EvaluateFormula).
    // What else evaluates a section's formulas asks pricing itself
    // (zolva::pricing::EvaluateSectionFormula).
    double EvaluateCatalogueFormula(const QString &formula);
};

// The grid-edited sections: a data-sheet template named after the type code;
// their "/d" codes name accessories (zolva::pricing::GridDescriptionText).
class CBaseSectGrid : public CBaseSect {
public:
    explicit CBaseSectGrid(int type);
};
