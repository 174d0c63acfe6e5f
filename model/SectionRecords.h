#pragma once

// The small records a section owns: its accessories and their catalogue
// values, price items, production times, bill-of-materials lines,
// sheet-metal parts, CAD objects, wall profiles, controls elements, extra
// price lines and the embedded opening record. Held by value in arrays and
// maps of their owner; copies copy every field (texts by value, arrays at
// the source's size), but for a sheet-metal part's catalogue half, which
// copies share.

#include "platform/OleCurrency.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <memory>
#include <vector>

// One accessory of a section (value of the accessory map keyed by id).
struct CAccessorioInfo {
    std::int32_t m_nIdValAccessorio = -1; // value now chosen
    std::uint8_t m_bPrintAlways = 0;      // printed even at its default
    std::int32_t m_nDefault = -2;         // catalogue default; -2 none set
    std::int32_t m_nReserved = 0;         // kept and copied only
    QString m_strCodPrezzo;               // price code of the chosen value (255)
    QString m_strTempo;                   // time code of the chosen value (255)
    std::int32_t m_nValueNumber = -1;     // taken over from the value record
    double m_dVal1 = 0.0;                 // VAL1 of the chosen value
    std::int32_t m_nEscluso = 0;          // excluded from the offer
    std::uint8_t m_bEnabled = 1;          // visible and usable on this section
};

// One catalogue value of an accessory (value of the value map keyed by id).
struct CValAccessorioInfo {
    std::int32_t m_nIdValAccessorio = -1;
    std::int32_t m_nIdAccessorio = -1;
    QString m_strAbilita;    // what this value enables (100)
    QString m_strDisabilita; // what this value disables (100)
    QString m_strCodPrezzo;  // (255)
    std::int32_t m_nTipo = 0;
    std::int16_t m_nCheck = 0; // a two-state check; the row with 0 is unchecked
    QString m_strTempo;        // (255)
    std::int32_t m_nValueNumber = -1;
    double m_dVal1 = 0.0;
    double m_dVal2 = 0.0;
    QString m_strFile; // (255)
    std::uint8_t m_bVisible = 1;
    QString m_strVisibile; // ACCESSORI.VISIBILE as stored (a number or a formula)
    std::uint8_t m_bDefault = 0;
    QString m_strDefaultPelva; // the edition's default formula
    std::int32_t m_nEscluso = 0;
};

// The missing-price marker: -1.0001, a code absent from the price list.
inline COleCurrency MissingPriceMarker() { return COleCurrency(-1, -1); }

// One price item of a section.
struct priceInfo {
    priceInfo() = default;
    explicit priceInfo(const COleCurrency &price) : m_curPrice(price) {}

    // Takes the price; an item of quantity 0 gets quantity 1.
    void SetPrice(const COleCurrency &price)
    {
        m_curPrice = price;
        if (m_dQuantity == 0.0)
            m_dQuantity = 1.0;
    }

    COleCurrency m_curPrice;    // -1.0001 marks a missing code
    QString m_strPriceCode;     // internal code of the price row
    QString m_strItemCode;      // description
    QString m_strArticleCode;   // empty when the row has none
    double m_dQuantity = 1.0;
    double m_dWeightPerUnit = 0.0; // kg, added to the section's extra weight when priced
    double m_dLoadedWeight = 0.0;  // kg, the weight of the price row the item was priced from
    double m_dExtra1 = 0.0;        // -1.0 when the row leaves them empty
    double m_dExtra2 = 0.0;
    std::int16_t m_nBomLine = -1;  // bill-of-materials line made for the item
    std::int32_t m_nTextId = -1;   // IDDESCRDB
    std::int32_t m_nExtraA = 0;    // -1 after a price lookup
    std::int32_t m_nExtraB = 0;
    QString m_strExtra;            // note
    std::int32_t m_nControls = 0;  // state
};

// One production (labour) time record.
struct tempi {
    QString m_strFormula;     // 4th column of the time row
    QString m_strCondition;   // 5th column
    QString m_strDescription; // 7th column
    std::int32_t m_nSectionId = -1; // type code of the owning section
    double m_dTime = 0.0;           // minutes, computed by the labour costing
    std::int32_t m_nCostCentre = -1; // 3rd column
    std::int32_t m_nSpare = -1;
    QString m_strAsideCondition; // 8th column
    double m_dTimeAside = 0.0;
    std::int32_t m_nAccessoryId = -1;
    std::int32_t m_nValueId = -1;
};

// A priced element.
struct infoEl {
    COleCurrency m_curPrice;
    QString m_strText1, m_strText2, m_strText3;
    double m_dValue1 = 0.0, m_dValue2 = 0.0;
    std::int32_t m_nValue1 = 0, m_nValue2 = 0, m_nValue3 = 0;
};

// One bill-of-materials line.
struct elemdistbase {
    std::int32_t m_nRowId = 0;       // unit row id of the offer
    std::int32_t m_nSectionType = 0;
    QString m_strDescription;
    double m_dQuantity = 0.0;        // times the identical units of the row
    QString m_strUnit;               // "N."
    COleCurrency m_curItemPrice;
    std::int32_t m_nKindCode = 0;
    std::int32_t m_nValueA = 0;
    QString m_strNote;
    std::int32_t m_nValueB = -1;     // marker
    QString m_strArticleCode;
    QString m_strSectionTypeText;
    QString m_strPriceCode;
    std::int16_t m_nPosition = 0;    // 1-based position of the section
    QString m_strDetail;
    std::int32_t m_nValueC = 0, m_nValueD = 0, m_nValueE = 0;
};

// One named parameter of a sheet-metal part, as the catalogue codes it.
struct LamParameter {
    QString m_strName;
    QString m_strCode, m_strCondition, m_strFormula;
    std::int32_t m_nAux = 0;
    std::int32_t m_nHolePattern = 0;
};

// A parameter of a part as a section's evaluation left it.
struct LamParameterValue {
    double m_dValue = 0.0;
    std::uint8_t m_bActive = 0;
};

// What a sheet-metal part takes from its catalogue row (LAMIERATI or
// SUBASSEMBLY, and its coded parameters): the same for every section of a
// kind on a machine, so read once and shared by them (pricing/SheetMetalParts).
// What the pricing keeps of the evaluations of parts over one catalogue
// half (its own type); none of it is copied with the half, and an edit of
// the half in place drops it.
struct SheetPartResults;
class SheetPartResultsHolder {
public:
    SheetPartResultsHolder() = default;
    SheetPartResultsHolder(const SheetPartResultsHolder &) {}
    SheetPartResultsHolder &operator=(const SheetPartResultsHolder &)
    {
        kept.reset();
        return *this;
    }
    std::shared_ptr<SheetPartResults> kept;
};

struct SheetPartSpec {
    QStringList m_arrFormulas; // formula and result texts; the infill part's second receives the section value
    std::vector<LamParameter> m_arrParameters;
    std::int32_t m_nKind = 0;          // 2, 4, 5 and above 99 are weighed apart
    std::int32_t m_nSectionId = -1;
    QString m_strMaterial;             // formula of the material code
    double m_dThickness = 0.0;         // mm; -1.0: the unit's thickness applies
    QString m_strPriceCode, m_strUnit;
    QString m_strCondition, m_strPrecondition, m_strAltCondition;
    QString m_strExtraA, m_strExtraC, m_strExtraD;
    QString m_strTextB;                // carried text B
    QString m_strFactor;               // the amount factor's formula
    std::int32_t m_nControls = 0;
    // A part drawn from its own template drawing (file in the drawing
    // folder) and the block inserted there; both empty: traced from the
    // dimension list.
    QString m_strDrawingFile, m_strDrawingBlock;
    mutable SheetPartResultsHolder m_results;
};

// One sheet-metal part of a section or of the unit: its catalogue half,
// shared, and what the section's evaluation and costing make of it.
// A part's evaluated values, held in place up to the catalogue's 26
// formulas: a unit copies thousands of parts at every build, and a list on
// the heap for each was most of that copy. Longer lists go to the heap.
class SheetPartValues {
public:
    static constexpr std::size_t kInPlace = 26;

    SheetPartValues() = default;
    SheetPartValues(std::initializer_list<double> values) { assign(values.begin(), values.end()); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    double *data() { return m_size > kInPlace ? m_spill.data() : m_inPlace.data(); }
    const double *data() const { return m_size > kInPlace ? m_spill.data() : m_inPlace.data(); }
    double *begin() { return data(); }
    double *end() { return data() + m_size; }
    const double *begin() const { return data(); }
    const double *end() const { return data() + m_size; }
    double &operator[](std::size_t i) { return data()[i]; }
    const double &operator[](std::size_t i) const { return data()[i]; }
    const double &at(std::size_t i) const
    {
        if (i >= m_size)
            throw std::out_of_range("SheetPartValues::at");
        return data()[i];
    }
    double &at(std::size_t i) { return const_cast<double &>(std::as_const(*this).at(i)); }

    void clear() { resize(0); }
    void assign(std::size_t n, double value)
    {
        resize(0);
        resize(n, value);
    }
    template <typename It>
    void assign(It first, It last)
    {
        resize(0);
        for (; first != last; ++first)
            push_back(*first);
    }
    void push_back(double value)
    {
        resize(m_size + 1, value);
    }
    // New values take `value`; shrinking keeps the first n.
    void resize(std::size_t n, double value = 0.0)
    {
        if (n > kInPlace) {
            if (m_size <= kInPlace)
                m_spill.assign(m_inPlace.begin(), m_inPlace.begin() + m_size);
            m_spill.resize(n, value);
        } else {
            if (m_size > kInPlace) {
                std::copy_n(m_spill.begin(), n, m_inPlace.begin());
                m_spill.clear();
            } else if (n > m_size) {
                std::fill(m_inPlace.begin() + m_size, m_inPlace.begin() + n, value);
            }
        }
        m_size = n;
    }

    bool operator==(const SheetPartValues &o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

private:
    std::size_t m_size = 0;
    std::array<double, kInPlace> m_inPlace{};
    std::vector<double> m_spill; // all of them, when more than kInPlace
};

struct CQuotaLamiera {
    // Index of the evaluated value that tells whether the part exists.
    static constexpr int kExistsValue = 14;

    CQuotaLamiera() : m_spec(BlankSpec()) {}
    explicit CQuotaLamiera(std::shared_ptr<const SheetPartSpec> spec) : m_spec(std::move(spec)) {}

    void Reset() { *this = CQuotaLamiera(); }
    bool Exists() const
    {
        return !m_arrValues.empty() && m_arrValues.at(kExistsValue) != 0.0; // at() throws when short
    }

    const SheetPartSpec &spec() const { return *m_spec; }
    const std::shared_ptr<const SheetPartSpec> &SharedSpec() const { return m_spec; }
    // The catalogue half to change: a copy of its own first while another
    // part shares it.
    SheetPartSpec &EditSpec()
    {
        if (m_spec.use_count() != 1)
            m_spec = std::make_shared<SheetPartSpec>(*m_spec);
        SheetPartSpec &spec = const_cast<SheetPartSpec &>(*m_spec);
        spec.m_results.kept.reset(); // worked out on the half before the edit
        return spec;
    }

    QString m_strCode;                 // the catalogue code; the priced item's code once priced
    std::int32_t m_nTextId = -1;       // the catalogue's text; the priced item's once priced
    SheetPartValues m_arrValues;       // evaluated values
    std::vector<LamParameterValue> m_arrParameterValues; // by parameter, once evaluated
    std::uint8_t m_bIncluded = 0;
    std::uint8_t m_bAlternative = 0;
    std::int16_t m_nMaterial = -1;     // first sort key of the part list
    QString m_strText1;
    double m_dAmount = 0.0;
    double m_dFactor = 1.0;
    double m_dLength = 0.0;            // second sort key
    double m_dArea = 0.0;              // m²
    double m_dDevelopedX = 0.0, m_dDevelopedY = 0.0;
    double m_dWeight = 0.0;            // kg
    std::int32_t m_nInt2 = 0;
    std::int32_t m_nInt3 = 0;
    COleCurrency m_curCost;
    QString m_strParamText;            // the active parameters, after the evaluation
    std::int32_t m_nOwnerId = -1;

private:
    static const std::shared_ptr<const SheetPartSpec> &BlankSpec()
    {
        static const std::shared_ptr<const SheetPartSpec> blank = std::make_shared<SheetPartSpec>();
        return blank;
    }
    std::shared_ptr<const SheetPartSpec> m_spec;
};

// One CAD object record of a section or of a casing module: a line,
// rectangle, fill, dimension or damper symbol by kind, which the production
// drawing draws (drawings/). Copies copy every field.
struct infoOggettiCad {
    std::int16_t view = -1;      // drawing view; -1 none
    std::int32_t kind = 1;       // 1 line, 2 rectangle, 5 and 7 damper objects, 6 dimension, ...
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0; // mm
    double style = 0.0;          // line style or dimension code; 2.0 dashed
    double value1 = -1.0, value2 = -1.0, value3 = -1.0;
    double value4 = 0.0;
    QString layer = QStringLiteral("int");
    QString text, text2;
    std::int32_t number = -1;    // object number (COffer::m_nCadObjectNumber)
    std::int32_t reserved = 0;
    std::int16_t group = 0;      // 1-based position of the emitting section
    std::uint8_t flag = 0;
};

// The CAD object list of a section or casing module. Its template record is
// made with the list and never reset: the builders write into it and append
// a copy, so a field a builder does not set keeps the previous call's value.
class CArrayCad : public std::vector<infoOggettiCad> {
public:
    infoOggettiCad m_template;

    void AddObject(const infoOggettiCad &record) { push_back(record); }
    void AddRectangle(double yBottom, double x, double yTop, double width, std::int16_t view, std::int16_t group,
                      double style, const QString &layer, int number)
    {
        stamp(2, x, width, yTop, yBottom, view, number);
        m_template.group = group;
        m_template.style = style;
        m_template.layer = layer;
        push_back(m_template);
    }
    void AddDimension(double x, double y1, double y2, double value1, std::int16_t view, std::int16_t group,
                      double style, const QString &layer, int number)
    {
        stamp(6, x, x, y1, y2, view, number);
        m_template.value1 = value1;
        m_template.group = group;
        m_template.style = style;
        m_template.layer = layer;
        push_back(m_template);
    }
    // Layer, group and value1 stay as the previous builder call left them.
    void AddTextDimension(double x, double y1, double y2, const QString &text, std::int16_t view, int number)
    {
        stamp(6, x, x, y1, y2, view, number);
        m_template.style = 0.0;
        m_template.text = text;
        push_back(m_template);
    }

private:
    void stamp(std::int32_t kind, double x1, double x2, double y1, double y2, std::int16_t view, int number)
    {
        m_template.kind = kind;
        m_template.x1 = x1;
        m_template.x2 = x2;
        m_template.y1 = y1;
        m_template.y2 = y2;
        m_template.view = view;
        m_template.number = number;
    }
};

// An array that its users keep in their own order (Sort with a comparison).
template <typename T>
class CSortingArray : public std::vector<T> {
public:
    template <typename Less>
    void Sort(Less less) { std::stable_sort(this->begin(), this->end(), less); }
};

// One omega profile on a casing wall; plain data.
struct infoOmega {
    double m_dPos = 0.0;   // x of a vertical profile, start x of a horizontal one
    double m_dStart = 0.0; // start y of a vertical profile, y of a horizontal one
    double m_dLen = 0.0;
    std::uint8_t m_bHorizontal = 0;
    std::int32_t m_nPanels = 0;
    std::int32_t m_nPanelBefore = -1;
    std::int32_t m_nPanelAfter = -1;
    std::uint8_t m_bNoWidth = 0; // the plain joint; set with m_bHorizontal for horizontal profiles
    // How the production drawing shows the profile (the build-up leaves 0):
    std::uint8_t m_bSided = 0;   // drawn by its side value
    std::int16_t m_nSide = 0;    // sided: 0 left out below kind 3, 1 shifted block
    std::int32_t m_nKind = 0;    // 2 never drawn, 3+ a block even as a plain joint, 7 25 mm left
    double m_dOffset = 0.0;      // extra x offset, 0 none
    std::int32_t m_nId = -1;
};

// A rectangle of doubles: two corners.
struct CRectD {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    bool operator==(const CRectD &) const = default;
    // The drawing code's order of the four edges: left, right, bottom, top.
    static CRectD FromEdges(double left, double right, double bottom, double top) { return {left, bottom, right, top}; }
};

// The opening of a section on a face, embedded in every section.
struct infoSection {
    double m_dWidth = 0.0;  // opening width, mm
    double m_dHeight = 0.0; // opening height, mm
    std::vector<double> m_arrOffsetX = {0.0, 0.0};
    std::vector<double> m_arrOffsetY = {0.0, 0.0};
    std::vector<double> m_arrCellWidth = {0.0, 0.0};
    std::vector<double> m_arrFourth = {0.0, 0.0};
    double m_dValue = 0.0;
    std::int32_t m_nOpenings = 0;
    std::int32_t m_nHAlign = 4; // 4 centred, 5 left, 6 right, other: offset
    std::int32_t m_nVAlign = 1; // 1 centred, 2 top, 3 bottom, other: offset
    CRectD m_rcPlaced{-1.0, -1.0, -1.0, -1.0}; // cleared at the end of section construction
    double m_dExtra[4] = {0.0, 0.0, 0.0, 0.0};
    std::int32_t m_nInt1 = 0;
    std::int32_t m_nInt2 = 1;
    std::int16_t m_nShort = 0;
    std::int32_t m_nInt3 = 0, m_nInt4 = 0;
    QString m_strText;
    // The damper a section sizes (zolva::drawings::CalcDamperSize): m_dWidth is its
    // blade length (first side), m_dHeight the side across the blades.
    double m_dFlow = 0.0;           // m³/h the sizing used
    QString m_strSize;              // "%dx%d" of height and width; empty while unsized
    std::int32_t m_nModules = 1;    // 2 above 2600 mm of blade length
    std::int32_t m_nLayout = 1;     // placement rule on the face (1 or 2)
    std::int32_t m_nFaceKind = 0;   // 4 once fitted
    std::uint8_t m_bKind1 = 0;      // sized as a damper that leaves room beside it
    std::uint8_t m_bNoBlades = 0;   // on a face of kind 3: drawn without blades
    std::uint8_t m_bSecondDamper = 0;
    std::uint8_t m_bPosGiven = 0;   // copy of the section's damper-position flag
    CRectD m_rcFace{0.0, 0.0, 0.0, 0.0}; // left, right, bottom, top on its face, mm
    // The drawings' share: the level flag, the module split, the options
    // and the fan-upstream flag.
    std::uint8_t m_bLevel = 0;       // the damper stands on the upper level
    std::int32_t m_nModuleSplit = 0; // 1: a two-module damper drawn at both offsets
    std::array<std::uint8_t, 6> m_abOptions{}; // blades, louvre, hood, flexible connection, flange, opening only
    std::uint8_t m_bFanUpstream = 0; // a fan precedes the box on its level
};

// One controls element of a section.
struct infoControlItem {
    std::int32_t m_nElementId = -1;
    std::int32_t m_nPosition = -1;
    std::int32_t m_nSectionType = 0;
    double m_dValue1 = -1.0, m_dValue2 = -1.0, m_dValue3 = -1.0;
    QString m_strBlockName, m_strDwgFile, m_strLayer, m_strLayerCondition;
    std::int32_t m_nBlockOrder = 0, m_nValueA = 0, m_nValueB = 0;
    // Written by the wiring drawing: m_dValue1 the block's start x, m_dValue3
    // its end x, and its width (mm).
    std::int32_t m_nBlockWidth = 0;
};

// One extra price line (EXTRA_PREZZI).
struct przextra {
    void Reset() { *this = przextra(); }

    QString m_strDescr;
    COleCurrency m_curPrezzo;
    std::int32_t m_nQta = 1;
    std::int32_t m_nTotaleSeparato = 0; // summed into the unit's price, not listed with its own
    std::int32_t m_nModulo = -1;        // module index of a module line
    std::int32_t m_nTipo = 0;           // 1 for a module-accessory line
};

// A small item of a section.
class CBaseItem {
public:
    virtual ~CBaseItem() = default;
    virtual bool IsSelected() { return false; }
    virtual COleCurrency GetPrice() { return COleCurrency(); }
    virtual bool IsPrinted() { return false; }
    virtual bool IsExcluded() { return false; }
};
