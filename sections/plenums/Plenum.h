#pragma once

// The plenum: the empty casing section in two kinds of one class. The
// type-24 plenum stands after a fan and takes its length from the fan's
// casing and from its neighbours; the free type-16 plenum takes its length
// from accessory 233. Both weigh by [PESI PLENUM] and may carry a drain pan
// (accessory 248 at 738).

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "model/SectionKinds.h"

#include "platform/OleCurrency.h"

class CPlenum : public CBaseSectGrid, public IPlenumSection, public ISectionReport, public ISectionDrawing,
                public ISectionPricing {
public:
    IPlenumSection *AsPlenum() override { return this; }
    int PlenumKind() const override { return m_nPlenumKind; }
    CPlenum(); // a type-24 plenum after a fan
    // Turns a new plenum into the free type-16 plenum.
    void SetPlenumType16();
    // An opened plenum's options put right against its kind, the filter
    // after it and the fan before it, as its form's rules put them on every
    // reload: the same with a window or without.
    void RecalculateOpened() override;

    void CalcPrice() override;
    bool CanEndModuleAfter(double runningLength, int level) override;
    int GetSectionId() override { return 5; }
    void OnAccessoryChanged(long, long) override {}
    double GetWeight() override;
    void Calculate(int machineId) override;
    int GetCodeSuffix(QStringList &lines) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override;
    int GetHeight() override;
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override;
    double InsertLayoutBlock(double left, double right, double top, double base, bool oriented) override;
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override;

    // The filter after a free plenum (a junction between them aside) asks
    // the plenum's short length unless it holds the value that lets it keep
    // its own.
    bool FilterAfterAsksShortLength();
    // The orientation held, or 684 where the fan before the plenum has no
    // outlet that fits it.
    int OrientationItsFanAllows();

    // m² of the drain pan under a plenum of the given length.
    double DrainPanArea(int length) const;
    bool HasDrainPan() const { return GetAccessoryValue(plenum_option::kDrainPan) == 738; }
    bool IsVertical() const { return GetAccessoryValue(plenum_option::kOrientation) == 686; }
    // The drain pan's material name by the unit's material code.
    static QString DrainPanMaterialName(int code);

    std::int32_t m_nPlenumKind = 2; // 2 after a fan (type 24), 1 free (type 16)
    std::int32_t m_nCached1 = 0, m_nCached2 = 0, m_nCached3 = 0; // -1 after a calculation
    std::uint8_t m_bPictureDrawn = 0;
    std::array<std::uint8_t, 2> m_bDrawFlags{};
    COleCurrency m_curDrainPan;      // the drain pan's price, or its weight when weighed
    double m_dRunningWeight = 0.0;   // kg, summed by GetWeight

    // The picture of a type-24 plenum by accessory 52; empty for none.
    static QString Type24PictureBase(int value);

private:
    int Type24Length(); // steps 5-8 of the length, before the edition factor
};


