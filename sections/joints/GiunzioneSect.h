#pragma once

// The joint between casing modules (type 25) and the inspection section
// (type 26) as the unit model reads them. The other sections' subsystem
// completes the classes.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "model/SectionKinds.h"

#include <cstdint>

class CGiunzioneSect : public CBaseSectGrid, public IJointSection, public ISectionReport, public ISectionDrawing {
public:
    IJointSection *AsJoint() override { return this; }
    std::int16_t ModuleLength() const override { return m_nModuleLength; }
    void SetModuleLength(std::int16_t length) override { m_nModuleLength = length; }
    std::uint8_t ExtraFlag() const override { return m_bExtraFlag; }
    void SetExtraFlag(std::uint8_t flag) override { m_bExtraFlag = flag; }
    CGiunzioneSect();
    // Leaves the unit's list of user-added joints.
    ~CGiunzioneSect() override;

    double InsertLayoutBlock(double left, double right, double top, double base, bool oriented) override;
    // The module boundary is the joint itself.
    bool CanEndModuleAfter(double, int) override { return false; }
    double GetWeight() override;
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override;
    void Calculate(int machineId) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    int GetLength() override;
    // Panels as the section before the joint has them.
    bool HasOwnPanels() override;
    int GetPartitionKind(int) override { return 2; }
    // The picture the strip shows for the joint where it stands (".emf" name).
    QString ChoosePictureName() const;

    std::int16_t m_nModuleLength = 0; // mm, the module ending here (COffer::CalcLineLength)
    std::uint8_t m_bExtraFlag = 0;
    std::int16_t m_nWeight = 0;
};

// The inspection section: a short empty section with an inspection door,
// added by the user or by the unit itself (then also listed in the unit's
// extra inspections). Its length is L13 of SEZIONI_FILTRANTI, its weight
// from [PESI PLENUM].
class CIspezione : public CBaseSectGrid, public ISectionReport, public ISectionDrawing, public ISectionPricing {
public:
    CIspezione();
    // Leaves the unit's list of extra inspection sections.
    ~CIspezione() override;

    bool HasInspectionDoor(int) override { return true; }
    void ResetPercentages(double value) override;
    void CalcPrice() override;
    int GetSectionId() override { return 2; }
    double GetWeight() override;
    void Calculate(int machineId) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    int GetPartitionKind(int side) override;
    QString GetBlockFileName(int view) override;

    std::int16_t m_nL13 = 0; // mm, the length before a filter
    std::int16_t m_nL14 = 0; // read and kept
    std::int16_t m_nWeight = 0; // kg, the last computed weight
};
