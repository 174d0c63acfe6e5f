#pragma once

// The custom section (type 35): a section the user describes himself (a
// description, length, weight, pressure drop, price, TFN code and twelve free
// accessory lines). Nothing of the air side is computed; the section prices
// itself, with a drip tray when its drain-pan accessory is chosen, and keeps
// its values in SEZIONE_CUSTOM.

#include "model/BaseSect.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"

#include <array>

class CCustomSect : public CBaseSectGrid, public ISectionReport, public ISectionDrawing, public ISectionPricing {
public:
    CCustomSect();
    ~CCustomSect() override;

    void CalcPrice() override;
    bool CanEndModuleAfter(double runningLength, int level) override;
    int GetSectionId() override { return 3; }
    double GetWeight() override;
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override;
    void Calculate(int machineId) override;
    QString &GetReportVariable(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    bool IsCalculated() override;
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    bool Save(int offerRowId, int sectionId, int position, CDBCmdBase &db) override;
    double GetPressureDrop(int) override { return m_dPressureDrop; }
    int GetLength() override;

    // The user's description is the section's name (its type text).
    QString GetDescription() const { return m_strTypeText; }
    void SetDescription(const QString &text) { m_strTypeText = text; }
    // The length the user gave, mm.
    int GetCustomLength() const { return m_nLength; }
    void SetCustomLength(int length) { m_nLength = length; }
    // The drain pan is chosen (accessory 304 at 958).
    bool HasDrainPan() const;
    // The drip tray's surface, m²: floor and 50 mm upstands.
    double DripTrayArea();
    // The drip-tray material's name on the offer.
    static QString DripTrayMaterialName(int code);

    double m_dWeight = 0.0;       // kg (PESO)
    double m_dPrice = 0.0;        // offer currency (PREZZO)
    double m_dPressureDrop = 0.0; // Pa (DP)
    std::array<QString, 13> m_strAccessories; // 1-12: ACC1-ACC12; 0 unused
    QString m_strTfnCode;         // TFN
    double m_dDripTrayWeight = 0.0; // kg, of the last tray price

private:
    std::int32_t m_nLength = 0; // mm (LUNGHEZZA)
};
