#pragma once

// The mixing boxes (types 6, 7, 8): outdoor, return and exhaust air led in
// and out through dampers. Every box object carries one damper (its
// infoSection record); a two- or three-damper box is a small tree: the
// listed box owns one or two linked boxes (type 8 under a two-damper box;
// 28 and 8 under a three-damper box), which never appear in the unit's
// list. The listed box sizes, weighs, prices, describes and stores them.
//
// Accessories by box object: listed box of type 6 or 7: 26 placement, 21
// kind, 20, 22, 23 fittings; any type-8 object: 41 placement, 205 kind, 38
// grille; the type-28 object: 225 kind. Values are catalogue ids compared
// as numbers. Lengths mm, flows m³/h, pressure drops Pa, weights kg.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "pricing/CasingBuildUp.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "model/SectionKinds.h"
#include "model/OfferteSql.h"

#include <memory>

class CCamereMiscela : public CBaseSectGrid,
                       public IMixingBoxSection,
                       public ISectionReport,
                       public ISectionDrawing,
                       public ISectionPricing,
                       public ISectionModuleCad {
public:
    // type 6, 7 or 8 (28 for the first linked box of a three-damper box);
    // withLinkedBoxes builds the linked boxes of a listed box.
    CCamereMiscela(int type, int withLinkedBoxes);
    ~CCamereMiscela() override;

    IMixingBoxSection *AsMixingBox() override { return this; }
    CBaseSect *LinkedBox(int i) const override { return i == 0 ? m_pLinkedBox1.get() : m_pLinkedBox2.get(); }
    double DamperAirflow() const override { return m_dPortata; }
    bool MoveCoveredTopDamper() override;
    double GetLinkedBoxPressureDrop() const override { return m_dExtraPressureDrop; }

    // ---- CBaseSect operations, in slot order --------------------------
    void AssignDoorPanels(infoPannelliSezione &module) override;
    void ResetPercentages(double value) override;
    int GetServiceSide() override;
    void LoadAttenuation(double id, bool add) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    bool CanEndModuleAfter(double runningLength, int level) override;
    bool IsAvailable(bool quick) override;
    // Calculated, and offered for the unit: a three-damper box is not with
    // the size option (its form says so, text 134923).
    bool IsCalculated() override;
    bool IsUnavailableForSizeOption() const;
    int GetSectionId() override;
    void OnAccessoryChanged(long accessoryId, long valueId) override;
    double GetWeight() override;
    void Calculate(int machineId) override;
    int GetLowerPartLength() override;
    int GetUpperPartLength() override;
    int GetOverlap() override;
    COleCurrency CalcSectionPrice(CCoreGrid *grid, bool fill, int a, int b, int c, int layout) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillCostReport(CCoreGrid &grid, bool embedded) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    int GetHeightAllowance(AllowanceLayout) override;
    int GetWidthAllowance(bool panels, AllowanceLayout) override;
    int GetHeight() override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int position, CDBCmdBase &db) override;
    double GetPressureDrop(int ownDamper) override;
    bool HasOwnPanels() override;
    double GetPartHeight() override;
    double GetPartLength() override;
    double GetPartWidth() override;
    double GetPartValue() override;
    int GetPartitionKind(int side) override;
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override;
    void SetUpperLevel(bool upper) override;
    // The body picture of the unit strip (sections/mixing/CamereMiscelaPicture.cpp).
    QString LoadPicture(int kind) override;
    bool MapFlag(bool flag) override;
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override;
    // The dampers' places in a casing module (sections/mixing/CamereMiscelaDamperCad.cpp).
    void AddModuleCad(infoPannelliSezione *module) override;
    // The layout drawing's blocks and the damper objects of the box's own
    // CAD list (sections/mixing/CamereMiscelaDwg.cpp).
    QString GetBlockFileName(int view) override;
    double InsertLayoutBlock(double left, double right, double top, double base, bool oriented) override;
    double AddDwgBlocks(int view, bool insert) override;
    CRectD GetOpeningRect(int view) override;
    void AddSideDamperCad(double x, double y, int view, double length, double depth, CBaseSect *damper, bool first,
                          bool upper) override;
    void AddFrontDamperCad(double x, double x2, double y, int view, CBaseSect *damper, bool flag) override;

    // ---- the box's own operations -------------------------------------
    // The damper of accessory 26 of a one- or two-damper box (the listed box).
    void AddListedDamperCad(CCamereMiscela &box, infoPannelliSezione &module);
    // The damper of accessory 41 of a type-8 box object, shifted by `shift`
    // along the module, `offset` from the top or the bottom.
    void AddBoxDamperCad(CCamereMiscela &box, infoPannelliSezione &module, double shift, double offset);
    double GetHalfDepthOffset() const;
    bool IsLinkedBox() const { return m_pOwnerBox != nullptr; }
    // Writes the unit's stacked flag (the levels one above the other).
    void SetUnitStacked(bool stacked);
    // Sizes the damper of every box object; keepSizes fits the stored sides.
    void SizeDampers(bool keepSizes);
    // The length a damper on a face (1 end, 2 top or bottom, 3 inspection
    // side, 4 opposite side) adds to the box; -1 for another code.
    int GetDamperLengthAllowance(int faceCode, infoSection damper, bool kind1);
    // The offerta_sezioni row of a linked box, values bound (the box writes type 6).
    static zolva::offerte::Statement BuildLinkedSectionInsert(int type, int position, int offerRowId, bool upper);
    COleCurrency CalcSheetMetalPrice(int material, double value);

    // Casing modules and door panels.
    void SetModuleDamperFace(int placement, infoPannelliSezione &module, int &face);
    void SetModuleLinkedDamperFace(int placement, infoPannelliSezione &module, CCamereMiscela *box, int &face);
    void AddDamperProfiles(int placement, infoPannelliSezione &module, int face);
    void AddLinkedDamperProfiles(int placement, infoPannelliSezione &module, CCamereMiscela *box, int face);
    void MarkDamperPanel(infoPannelliSezione &module, int placement, CCamereMiscela *box);
    void MarkLinkedDamperPanel(infoPannelliSezione &module, int placement, CCamereMiscela *box);

    // Weights and face allowances.
    void AddListedDamperAccessoryWeights(const std::vector<double> &row);
    void AddLinkedDamperAccessoryWeights(CCamereMiscela *box, const std::vector<double> &row);
    struct Allowances {
        double LD = 0.0, LS = 0.0, WD = 0.0, WS = 0.0, H = 0.0, end = 0.0;
    };
    void AddLinkedDamperAllowances(CCamereMiscela *box, Allowances &a, double secondSide);

    // The box is the unit's last section or the last of its line.
    bool IsLastInUnit();
    // A fan stands before the box on its side of the split.
    bool FanAhead() const;

    // The box objects in the order they are priced and stored.
    std::vector<CCamereMiscela *> LinkedBoxes() const;

    // ---- members --------------------------------------------------------
    std::int32_t m_nDamperFace = 1;
    double m_dPortata = 0.0;                         // air flow through this box's damper, m³/h
    std::unique_ptr<CCamereMiscela> m_pLinkedBox1;   // type 8 under a two-damper box, 28 under a three-damper box
    std::unique_ptr<CCamereMiscela> m_pLinkedBox2;   // type 8, only under a three-damper box
    CCamereMiscela *m_pOwnerBox = nullptr;           // the listed box of a linked box
    double m_dExtraPressureDrop = 0.0;
    double m_dPartValue = 0.0;
    // Set once the box's dampers are sized: each casing layout places them
    // again from the box's length as it stands (see ResetDrawRect).
    bool m_bDampersSized = false;
    // Whether a module of the upper line stands over this lower-line box (as the casing was last laid out).
    bool StandsUnderUpperLine() const;
    // The 23 catalogue codes of the last price calculation ("-1" for an empty slot).
    QStringList m_arrCatalogueCodes;
    // The kind the mixing-box tab view gives a linked box (8, or 7 for the
    // first linked box of a three-damper box); 0 until its tab is built.
    std::int32_t m_nLinkedKind = 0;
    // What the module layout leaves for the drawings: where the box's
    // dimension chain stands before it and after it, mm.
    double m_dDrawStartOffset = 0.0, m_dDrawEndOffset = 0.0;
    // The damper stands where the layout put it (a linked box on another face).
    bool m_bDamperPosGiven = false;
    std::int32_t m_nFrameMeasure = 80; // the damper frame's depth, mm

private:
    // The parts of the composed picture (sections/mixing/CamereMiscelaPicture.cpp).
    void DrawParts(QPainter *dc, double L, double T, double Rt, double B, double W);
    void DrawThreeDamperParts(QPainter *dc, double L, double T, double Rt, double B, double W);
    void DrawVerticalOutlet(QPainter *dc, CCamereMiscela &box, const CRectD &r, bool secondForm);
    void DrawHorizontalOutlet(QPainter *dc, CCamereMiscela &box, const CRectD &r, bool inside, bool bare);
    void DrawSidePart(QPainter *dc, const QString &name, double left, double right, double bottom, double top);
    // The linked boxes share the listed box's unit (whoever set the unit set it on the listed box only).
    void ShareUnit();
    // A new box's catalogue defaults put all its dampers on its end face: the others move off it.
    void SeparateDefaultDampers();
    // A face of the casing: 1 or 3 for the two sides by the inspection side.
    int InspectionFace() const;
    int OtherSideFace() const;
    bool IsFirstOrStartOfLine();
    double FlowShare(const CCamereMiscela *box) const;
    // The placement value of a box object's damper.
    int PlacementOf(const CCamereMiscela *box) const;
    bool BareOpening(const CCamereMiscela *box) const;
    QString DamperText(int textId, CCamereMiscela *box);
    QString ExecutionTexts(CCamereMiscela *box, int accessory, int value);
    QString ActuatorLine(int code);
    QString MaterialText();
    bool ShowInfoUnavailable();
};
