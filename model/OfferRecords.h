#pragma once

// Records the offer owns: its unit list, the casing modules with their
// faces, panels and profiles, the joint and inspection records, the
// structure-component prices and the records that reports, the order export
// and the main window build from the offer. The casing build-up of the
// pricing engine fills the module records; the members here are the ones
// the model and the build-up share.

#include "model/SectionRecords.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CBaseSect;
class CPrezzi;

// The list of a large casing record: its copies copy the elements in a
// parallel loop, each iteration writing its own element.
template <typename T>
class CParallelArray : public std::vector<T> {
public:
    CParallelArray() = default;
    CParallelArray(const CParallelArray &other) : std::vector<T>() { *this = other; }
    CParallelArray(CParallelArray &&) noexcept = default;
    CParallelArray &operator=(CParallelArray &&) noexcept = default;
    CParallelArray &operator=(const CParallelArray &other)
    {
        if (this == &other)
            return *this;
        this->resize(other.size());
        const long n = long(other.size());
#pragma omp parallel for if (n > 256)
        for (long i = 0; i < n; ++i)
            (*this)[size_t(i)] = other[size_t(i)];
        return *this;
    }
};

// One unit of the offer.
struct RigheOffertaS {
    QString m_strRiferimento;        // RIFERIMENTO (255)
    std::int32_t m_nIdOfferRighe = -1;
    std::int32_t m_nPosMacchina = -1;
    QString m_strSigla;              // SIGLA (255)
    QString m_strSpare;
    std::int32_t m_nSpare1 = 0, m_nSpare2 = 0;
    // Ticked for an order transfer (the job request); not stored.
    std::uint8_t m_bSelected = 0;
};

// One machining of a panel (production drawings).
struct lavPann {
    std::uint8_t m_bFlag = 0;
    double m_dX = 0.0, m_dY = 0.0;
    double m_dW = 0.0, m_dH = 0.0;
    std::int32_t m_nKind = 0;
    double m_dDepth = 0.0;
};

// One panel of a casing face.
struct svilPann {
    double m_dW = 0.0, m_dH = 0.0; // mm
    double m_dArea = 0.0;          // m²
    double m_dX = 0.0, m_dY = 0.0; // origin on the face
    double m_dCutW = 0.0, m_dCutH = 0.0;
    std::uint8_t m_bFixed = 0;     // taken by a section's cross-section or door
    std::int16_t m_nDoor = 0;      // 0 plain, 1 door, 2 door of the second kind
    std::int32_t m_nHandle = 0;    // handle code of a door
    std::int32_t m_nLabourClass = 0;
    std::int32_t m_nHinge = -1;    // hinge side of a door
    CParallelArray<lavPann> m_arrLavorazioni;
};

// One wall (face) of a casing module, numbered 1 to 6.
struct infoPareteSezione {
    CSortingArray<infoOmega> m_arrOmegas;
    std::int32_t m_nFace = 0;
    double m_dOuterWidth = 0.0, m_dOuterHeight = 0.0;
    std::int32_t m_nModule = 0;
    std::vector<svilPann> m_arrPanels;
    double m_dWallX = 0.0, m_dWallY = 0.0; // where an extra inner wall stands (production drawing)
};

// One drawing element of a casing module: a library block the production
// drawing places against the module or an earlier element.
struct infoDwg {
    QString name;
    double offsetX = -1.0, offsetY = -1.0;
    double placedWidth = -1.0, placedHeight = -1.0; // written when placed
    std::int16_t view = -1;
    double factorX = 0.0, factorY = 0.0; // negative: no placement on that axis
    std::int16_t backX = 0, backY = 0;   // 0 the module, n the element n places before
    double placedLeft = 0.0, placedBottom = 0.0; // written when placed
    double rotation = 0.0;
    std::int32_t modeX = 1, modeY = 4;
    std::uint8_t mirror = 0;
    QString layer;
    double targetWidth = -1.0, targetHeight = -1.0;
    std::int32_t stack = 0;
    std::int16_t position = 0; // 1-based section whose drawing extents it extends; 0 none
};

// One composition line of a module.
struct compModuli {
    QString m_strText;
    double m_dQuantity = 0.0;
};

// One base-frame member of a module.
struct infoBasamento {
    double m_dFactor = 0.0;  // 2.0 for machines below 6, else 3.0
    double m_dLengthM = 0.0; // m
    double m_dSection = 0.0; // height of the member, mm
    double m_dLength = 0.0;  // mm
    std::int32_t m_nCount1 = 1, m_nCount2 = 1;
    std::uint8_t m_bInner = 0; // an intermediate member, not on the perimeter
};

// One casing module.
struct infoPannelliSezione {
    infoPannelliSezione() { Reset(); }
    // Empty lists and sizes; faces 1-6 again, faces 1 and 3 without panels.
    void Reset();

    QString m_strModuleName; // "Vano Tecnico" for the technical compartment
    std::array<infoPareteSezione, 6> m_arrFaces; // index 0 is face 1
    std::vector<compModuli> m_arrComposition;
    std::vector<infoBasamento> m_arrBaseFrame;
    std::vector<CBaseSect *> m_arrSections; // not owned
    double m_dLength = 0.0;
    double m_dOffsetX = 0.0; // start of the module along the unit
    double m_dOffsetY = 0.0;
    double m_dHeight = 0.0;
    double m_dWidth = 0.0;
    double m_dWeight = 0.0;
    double m_dMeasure = -1.0; // the module's measure (COffer::GetNthModuleMeasure)
    std::int32_t m_nPart = 0;
    std::int16_t m_nFirstSection = -1, m_nLastSection = -1;
    std::uint8_t m_bBeforeSplit = 0;
    std::uint8_t m_bHasSplit = 0;
    std::uint8_t m_bAfterLineEnd = 0;
    std::uint8_t m_bUpper = 0;
    std::array<std::uint8_t, 6> m_bFace{};
    std::uint8_t m_bActive = 1;
    std::uint8_t m_bSelected = 1; // counted by COffer::GetNthModuleMeasure
    std::uint8_t m_bExcluded = 0;
    // A damper lies on the module's first or last end face (a mixing box sets them).
    std::uint8_t m_bStartDamper = 0, m_bEndDamper = 0;

    // The production drawing's share (names of the drawing in model/README.md).
    double m_dLateralOffset = 0.0;     // shift of a module wider than the inner width
    double m_dXShift = 0.0;            // x shift of the extra walls (technical compartment)
    double m_dPanelMeasure = -1.0;     // the module's own panel measure; -1: the unit's
    double m_dHeightDeduction = -1.0;  // the module's own inner-height deduction; -1: the unit's
    std::vector<infoPareteSezione> m_arrExtraWalls; // inner walls after the six
    std::vector<infoDwg> m_arrDwg;     // drawing elements, in drawing order
    CArrayCad m_arrCad;                // CAD objects of the sections' dampers and outlines
    // Sections draw their own objects only while the count is below 1; the
    // flag is cleared by a calculated coil that lies in a counted module.
    std::int32_t m_nDrawCount = 0;
    std::uint8_t m_bDrawFlag = 1;
    double m_dReferenceWidth = 0.0, m_dReferenceHeight = 0.0; // block placement sizes

    // The module extras (COffer::AddModuleExtras).
    std::int32_t m_nTrayCount = 0;  // drip-tray kind 2: above 0, the module gets no trays
    double m_dFrameExtra = 0.0;     // frame, margin and corners, rounded to 1 decimal
    double m_dPanelExtra = 0.0;     // panel surface and insulation, rounded to 1 decimal
    double m_dExtrasTotal = 0.0;    // added to by every build-up
    // 1: the module travels joined to the one before it.
    std::int32_t m_nJoin = 0;
};

// Panel and profile records of the casing build-up.
struct PannelliDim {
    QString m_strCode, m_strDescr;
    COleCurrency m_curPrice, m_curCost;
    double m_dW = 0.0, m_dH = 0.0, m_dThickness = 0.0;
    std::int32_t m_nCount = 0;
    // The panel's four first sizes (mm), which place its openings on the
    // flat part; the openings: kind 1 round, 2 rectangular, at m_dX/m_dY.
    double m_dP1 = 0.0, m_dP2 = 0.0, m_dP3 = 0.0, m_dP4 = 0.0;
    CParallelArray<lavPann> m_arrLavorazioni;
};

struct ProfiliDim {
    QString m_strCode, m_strDescr;
    COleCurrency m_curPrice, m_curCost;
    double m_dLength = 0.0, m_dWeight = 0.0;
    std::int32_t m_nCount = 0;
    std::int32_t m_nKind = 0; // profile type 2, 3 or 4
    CParallelArray<std::array<std::int16_t, 2>> m_arrCuts;
};

// Price record of a casing structure component ([COMPONENTI STRUTTURA]).
struct infoCompStrut {
    void Clear() { *this = infoCompStrut(); }

    QString m_strCode, m_strDescr, m_strUnit, m_strDescr2, m_strPriceCode;
    double m_dValue = 0.0;
    double m_dValue2 = 0.0, m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    std::array<double, 4> m_dValues{};
    COleCurrency m_curPrice; // the fourth field that the module extras read
    COleCurrency m_curCost;
    std::int32_t m_nInt1 = 0, m_nInt2 = 0;
    std::int32_t m_nInt3 = 0, m_nInt4 = 0, m_nInt5 = 0;
    std::int16_t m_nTipoComp = 0, m_nShort2 = 0;
};
// Empties a structure-component record.
void ClearStructureComponent(infoCompStrut &record);

// Options-bar entry.
struct infoDlgBar {
    QString m_strText;
    std::int32_t m_nValue1 = 0, m_nValue2 = 0, m_nValue3 = 0;
    std::int32_t m_nBarValue = 0;
};

// One joint or inspection record of the unit.
struct infoQuota {
    std::int32_t m_nSectionIndex = -1;
    std::int32_t m_nAutomatic = 1; // 0 for a section the user added
    QRect m_rcSection;         // the section's rectangle
    std::int32_t m_nModuleLength = 0;
    std::int32_t m_nSecond = 0;
    double m_dLength = -1.0;
    std::int32_t m_nLevel = 0;
    std::uint8_t m_bUpper = 0;
};

// One order line.
struct ord {
    QStringList m_arrTexts;
    std::vector<QStringList> m_arrRecords;
    QString m_strText;
    double m_dValue = 0.0;
    QDateTime m_date;
    std::int32_t m_nValue1 = 0, m_nValue2 = 0;
    QString m_strText2, m_strText3;
    COleCurrency m_curValue;
    QString m_strText4, m_strText5, m_strText6;
    std::int32_t m_nValue3 = 0;
};

struct riepilogoPdf {
    std::int32_t m_nNumber = 0;
    QString m_strText1, m_strText2;
};

struct InfoScopeTypeElement {
    std::int32_t m_nIndex = -1;
    QString m_strText1, m_strText2;
    std::int32_t m_nValue = 0;
};

struct UdfItemRecord {
    QString m_strText1, m_strText2, m_strText3, m_strText4;
};

// One glossary line ([OFFERTE GLOSSARIO]).
class przgloss {
public:
    virtual ~przgloss() = default;
    QString m_strDescr;
    std::int32_t m_nPrezzo = 0;
    QString m_strGlossario;
    double m_dSconto = 0.0;
    std::int32_t m_nNumero = 0;
};

// Production-time block of a structure component: 24 doubles.
struct TempiStrut {
    std::array<double, 24> m_dTimes{};
};

// One air-line group of the unit's controls: the sections it spans (not
// owned) and whether the controls tree leaves it out (1).
struct CAirLineGroup {
    std::uint8_t m_bExcluded = 0;
    std::vector<CBaseSect *> m_arrSections;
};

// One unit row of the print-all dialog, kept for the offer-input workbook.
struct OffXls {
    std::int16_t Pos = 0;
    QString Riferimento;
    std::int16_t NMacchine = 0;
    QString Sigla;
    double Portata = 0.0, PortataRip = 0.0;
    double TotPrice = 0.0;
    QString TotPriceTitle;
    std::uint8_t Regolazione = 0, RegolazionePrzSep = 0;
    double TotReg = 0.0;
    QString TotRegTitle;
};
