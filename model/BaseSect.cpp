/*
 * Supplies the default behaviour of a section, which a concrete kind overrides where it differs:
 * many answers are fixed neutral values, others are read from the unit through m_pOffer and fall
 * back to a constant while there is no unit. Three maps carry the accessory state: the chosen
 * value per accessory id, the catalogue record per value id and the text id per value id. Load and
 * SetAccessoryValue change the choices; Save, the data-sheet texts and rules such as NeedsDrainPan
 * read them. The maps must be filled from the catalogue before Load runs. Formula, price and
 * picture work is handed to the pricing and drawing hooks.
 */
#include "platform/SoftAssert.h"
#include "model/AccessoryIds.h"
#include "model/BaseSect.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "platform/Notifier.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {
const QStringList kFormulaFunctions = {
    QStringLiteral("PRTABLE"),      QStringLiteral("ISBATTERIA"), QStringLiteral("ISTRATTAMENTO"),
    QStringLiteral("SERVOCOMANDO"), QStringLiteral("PRICESEZIONE"), QStringLiteral("TMTABLE"),
    QStringLiteral("ORETABLE"),
};
} // namespace

CBaseSect::CBaseSect()
{
    m_rcDraw = QRect();
    // Runs before the assignments below, because some of them replace what it sets: it leaves
    // m_nOpeningMargin at 0 and m_nLimits at {20, 0, 2500}, and a new section must end with 40 and
    // {20, 80, 2300}. Moved to the end, it would undo them.
    ResetData();
    m_dDoorWidth = 0.0;
    m_dDoorHeight = 0.0;
    m_nCode1 = -1;
    m_nOpeningMargin = 40;
    m_nLimits = {20, 80, 2300};
    m_bDoorKind = 0;
    m_dSideValue = 54.0;
    m_bConnection = 0;
    m_pOffer = nullptr;
    m_nType = 0;
    m_nPosition = -1;
    m_nTypeTextId = -1;
    m_strWarningText.clear();
    m_nWarningTextId = 0;
    m_nPressureDropIndex = -1;
    m_bChanged = 0;
    m_bCalculated = 0;
    m_bUpperLevel = 0;
    m_bFlags4 = {1, 1, 1, 1};
    m_arrFormulaFunctions += kFormulaFunctions;
    // The evaluator keeps the address of this section, so a section has to stay where it was
    // constructed.
    m_formulaEvaluator.m_pSection = this;
    m_infoSection.m_rcPlaced = CRectD();
}

// Touches neither the type, position and unit nor the accessory maps and the controls holder.
void CBaseSect::ResetData()
{
    m_dDoorWidth = 0.0;
    m_dDoorHeight = 0.0;
    m_nCode2 = -1;
    m_dValues3 = {};
    // From the manual width and depth through the end-face fitting flag.
    m_dManualWidth = m_dManualDepth = 0.0;
    m_dFactor = 1.0;
    m_bLineFlag = 0;
    m_nLastMachineId = m_nLastRealMachineId = -1;
    m_nLine = 0;
    m_dManualLength = m_dManualHeight = 0.0;
    m_nCount1 = 0;
    m_bMovable = m_bRemovable = 1;
    m_dCadDepth = 0.0;
    FUORITUTTO = 0;
    m_nOpeningMargin = 0;
    m_nLimits = {20, 0, 2500};
    m_bShown = 1;
    m_nMarker1 = -1;
    m_nDoorHinge = -1;
    m_bDoorHeightFromPanel = 1;
    m_dDoorHeightOffset = -1.0;
    m_dMinDoorPanelSize = 0.0;
    m_pAdvOptions.reset(); // only the constructors reset; nothing is owned yet
    m_nFixedLength = -1;
    m_nValue6 = 0;
    m_bEndFaceFitting = 0;
    m_dExtraValue = 0.0;
    m_nPercentage = 100;
    m_dAltDoorWidth = 0.0;
}

CBaseSect::~CBaseSect()
{
    // The items go while the maps and both option holders still exist; the holders go last. The
    // unit and the host view are not owned and are left alone.
    m_arrItems.clear();
    m_nCount2 = 0;
    m_mapAccessori.clear();
    m_mapValueTextIds.clear();
    m_mapValAccessori.clear();
    m_pAdvOptions.reset();
    m_pControlsOptions.reset();
}

// ---- slots 1 to 60 ------------------------------------------------------

double CBaseSect::GetInnerWidth()
{
    // 0 stands for "not known yet": the unit is asked only once the section has been calculated.
    if (!IsCalculated() || !m_pOffer)
        return 0.0;
    return m_pOffer->GetInnerWidthAt(m_nPosition, 0);
}

double CBaseSect::GetExtraOffset() { return 0.0; }

double CBaseSect::GetUnitIntValue() { return m_pOffer ? double(m_pOffer->m_nLengthLimit) : 0.0; }

bool CBaseSect::HasInspectionDoor(int) { return false; }
double CBaseSect::GetExtraDepth() { return 0.0; }
int CBaseSect::GetDoorHandleType(int) { return 0; }
// The controls holder is calculated with its owner.
bool CBaseSect::HasLinkedBox(CBaseSect **box)
{
    if (!HasValidLinkedSection())
        return false;
    // The out pointer is written only when the answer is true, so on false the caller's variable
    // keeps its value. A null box just asks the question. The section keeps ownership of the
    // holder it hands out.
    if (box)
        *box = m_pControlsOptions.get();
    return true;
}
QString CBaseSect::GetCadFileName() { return QStringLiteral("%1.tcw").arg(m_nType); }
double CBaseSect::GetOptionalLimit(int) { return -1.0; }

double CBaseSect::GetFaceHeight() { return m_pOffer ? double(m_pOffer->GetFaceHeightAt(m_nPosition)) : 0.0; }
double CBaseSect::GetFaceWidth() { return m_pOffer ? double(m_pOffer->GetFaceWidthAt(m_nPosition)) : 0.0; }
double CBaseSect::GetDefaultPercent() { return 100.0; }

double CBaseSect::GetFaceVerticalMargin()
{
    if (!m_pOffer)
        return 0.0;
    // Half of what the face leaves free of the unit height: a unit of 1000 with a face of 900
    // gives 50. The face comes from the virtual GetFaceHeight, so a kind that overrides it gets a
    // matching margin. A face larger than the unit gives a negative margin.
    return (m_pOffer->GetUnitHeightAt(m_nPosition) - GetFaceHeight()) * 0.5;
}

double CBaseSect::GetFaceHorizontalMargin()
{
    if (!m_pOffer)
        return 0.0;
    return (m_pOffer->GetUnitWidthAt(m_nPosition) - GetFaceWidth()) * 0.5;
}

double CBaseSect::GetOutlineExtraHeight() { return 0.0; }
double CBaseSect::GetLimitValue(int) { return 9999.0; }

double CBaseSect::GetDimensionShift() { return 0.0; }
double CBaseSect::GetDimensionExtra(int, int) { return 0.0; }
double CBaseSect::GetDimensionOffset() { return 33.0; }
bool CBaseSect::HasDimensionFlag() { return false; }
bool CBaseSect::HasDoorOnBothSides() { return false; }
double CBaseSect::GetDoorWidth(svilPann &) { return m_dDoorWidth; }

double CBaseSect::GetAltDoorWidth(svilPann &) { return UsesAltDoorWidth() ? m_dAltDoorWidth : 0.0; }

bool CBaseSect::HasExtraDoor() { return false; }

// The halving is in whole numbers, before the conversion: a length of 1255 gives 627, then 577.0.
// Lengths under 100 give a negative offset.
double CBaseSect::GetMidLengthOffset() { return double(GetLength() / 2) - 50.0; }

double CBaseSect::GetDimensionLineShift() { return 0.0; }
bool CBaseSect::HasDimensionLineFlag() { return false; }
double CBaseSect::MapDimensionValue(int, double value) { return value; }

// ---- slots 61 to 120 ----------------------------------------------------

CBaseSect *CBaseSect::GetLinkedBox() { return m_nType == SECT_MIXING_BOX_3 ? this : nullptr; }
int CBaseSect::GetDimensionCount() { return 0; }
double CBaseSect::GetUnitCadValue() { return 100.0; }
void CBaseSect::ResetExtraValue() { m_dExtraValue = 0.0; }
double CBaseSect::GetExtraLength(int, int) { return 0.0; }

// The typed width counts only while the unit is in manual-dimension mode. Leaving that mode hides
// the value without clearing it, and 0 means there is none.
double CBaseSect::GetManualWidth() { return (m_pOffer && m_pOffer->m_bManualDims) ? m_dManualWidth : 0.0; }
double CBaseSect::GetManualDepth() { return (m_pOffer && m_pOffer->m_bManualDims) ? m_dManualDepth : 0.0; }

void CBaseSect::OnDoorPanel(svilPann &, int) {}
int CBaseSect::GetExtraCount(int) { return 0; }

// A panel thickness of 50 leaves 5, and one above 55 makes the result negative. Without a unit the
// full 55 applies.
double CBaseSect::GetCadClearance() { return 55.0 - (m_pOffer ? m_pOffer->GetSidePanelThicknessValue() : 0.0); }

void CBaseSect::OnExtraEvent(int, int) {}
bool CBaseSect::HasExtraFlag() { return false; }

void CBaseSect::ResetPercentages(double)
{
    // Clears all six shares first, so a change of Basamento to another value leaves no old 100 at
    // index 3.
    m_dPercentages = {};
    if (m_pOffer && (m_pOffer->Basamento == 2 || m_pOffer->Basamento == 3 || m_pOffer->Basamento == 5))
        m_dPercentages[3] = 100.0;
}

bool CBaseSect::NeedsDrainPan()
{
    // The drain-related accessory of each wet kind and its "none" value.
    struct Rule {
        int type, accessory, none;
    };
    static constexpr Rule kRules[] = {
        {17, 80, 674}, {18, 68, 675}, {19, 73, 676}, {1, 219, 647}, {2, 237, 815}, {3, 215, 629}, {4, 239, 808},
    };
    // A kind in the table needs the pan unless its accessory stands at the "none" value: type 17
    // with accessory 80 at 674 answers false. An absent accessory reads as -1, which differs from
    // each "none" value, so it answers true. Kinds outside the table answer false.
    for (const Rule &r : kRules)
        if (r.type == m_nType)
            return GetAccessoryValue(r.accessory) != r.none;
    return false;
}

int CBaseSect::GetServiceSide() { return m_pOffer ? m_pOffer->latoispezione : 0; }
double CBaseSect::GetAccessoryQuantity(const QString &) { return 1.0; }

CRectD CBaseSect::GetOpeningRect(int) { return CRectD(); }

bool CBaseSect::HasDropSeparator() { return false; }
double CBaseSect::EvaluateCatalogueFormula(const QString &formula)
{
    return PricingHooks().EvaluateFormula(*this, formula);
}

// Checked: the section holds the accessory and its record's excluded flag is
// set (what "CHKn" of the catalogue formulas tests).
bool CBaseSect::HasAccessory(long accessoryId)
{
    // Looked up with constFind because operator[] would insert an empty record for an unknown id,
    // which Save would then write as a row.
    const auto it = m_mapAccessori.constFind(int(accessoryId));
    return it != m_mapAccessori.cend() && it->m_nEscluso != 0;
}

int CBaseSect::GetAccessoryValueFlag(long valueId) const
{
    const auto it = m_mapValAccessori.constFind(int(valueId));
    return it == m_mapValAccessori.cend() ? 0 : it->m_nCheck;
}

bool CBaseSect::CanEndModuleAfter(double runningLength, int level)
{
    return PricingHooks().CanEndModuleAfter(*this, runningLength, level);
}

int CBaseSect::GetDrainPanKind() { return 1; }
bool CBaseSect::IsAvailable(bool) { return true; }
void CBaseSect::OnGeometryChanged(int) {}

int CBaseSect::SubtractAttenuation(double *bands)
{
    // Works in place on the caller's array, which must hold at least eight values in the band
    // order of m_dAttenuation. Calling it for one section after another adds up their attenuation;
    // results are not held at 0.
    for (int i = 0; i < 8; ++i)
        bands[i] -= m_dAttenuation[size_t(i)];
    return 8;
}

bool CBaseSect::HasAttenuationFlag() { return false; }
void CBaseSect::SetPosition(int position) { m_nPosition = position; }
int CBaseSect::GetSectionId() { return 0; }

void CBaseSect::OnAccessoryChanged(long, long)
{
    // Load calls this for each stored accessory it takes over, so the loading flag keeps the
    // opening of a unit from asking for a redraw per row.
    if (m_pOffer && !m_pOffer->m_bLoading)
        zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0);
}

int CBaseSect::GetAltSectionId() { return 0; }
double CBaseSect::GetFanValue(int) { return 0.0; }
// Adds the member m_dExtraWeight, not the virtual GetExtraWeight: overriding that method does not
// change this total.
double CBaseSect::GetWeight() { return GetSheetMetalWeight() + m_dExtraWeight; }
double CBaseSect::GetExtraWeight() { return 0.0; }
void CBaseSect::LoadPerformanceCurves(CFanCurves *, int) {}

int CBaseSect::GetLowerPartLength() { return 0; }
int CBaseSect::GetUpperPartLength() { return 0; }

// ---- slots 121 to 182 ---------------------------------------------------

int CBaseSect::GetOverlap() { return int(m_dOverlap); }

int CBaseSect::GetCodeSuffix(QStringList &lines)
{
    // Adds one empty line for the caller to fill and returns its index: 0 for an empty list, 3
    // when three lines were there. Each call lengthens the list.
    lines.append(QString());
    return int(lines.size()) - 1;
}


bool CBaseSect::IsCalculated() { return m_bCalculated != 0; }
bool CBaseSect::IsChanged() { return m_bChanged != 0; }

bool CBaseSect::SetChanged(bool changed)
{
    m_bChanged = changed ? 1 : 0;
    // Returns the new state, not the one it replaced.
    return changed;
}

bool CBaseSect::HasOwnPanels()
{
    switch (m_nType) {
    case SECT_INSPECTION:
    case SECT_PLENUM:
    case SECT_MIXING_BOX_2:
    case SECT_MIXING_BOX_3:
    case SECT_FAN:
        return false;
    case SECT_PLENUM_2:
        // This kind has panels of its own only when its length is 0.
        return GetLength() == 0;
    case SECT_MIXING_BOX_1: {
        using namespace mixing_option;
        const int v = GetAccessoryValue(kOwnPlacement);
        // Three placements mean that the box has no panels of its own. A missing accessory reads
        // as -1, matches none of them and so answers true.
        return !(v == kOwnInspectionSide || v == kOwnTop || v == kOwnOtherSide);
    }
    default:
        return true;
    }
}

double CBaseSect::GetPartHeight() { return -1.0; }
double CBaseSect::GetPartLength() { return double(GetLength()); }
double CBaseSect::GetPartWidth() { return -1.0; }

double CBaseSect::GetSurfaceArea()
{
    // Called for its effect, the result being dropped: it refreshes the last sheet-metal part and
    // has the parts evaluated again.
    GetPartValue();
    if (!m_pOffer)
        return 0.0;
    // Length times width plus height, from mm² to m²: 1000 × (1500 + 1000) / 1000000 = 2.5. That
    // is one wide and one high side, half of the casing's surface. Converting the length first
    // keeps the product out of integer arithmetic.
    return double(GetLength()) * (m_pOffer->GetWidthAt(m_nPosition) + m_pOffer->GetHeightAt(m_nPosition)) /
           1000000.0;
}

double CBaseSect::GetPartValue()
{
    // The last part takes its second formula from m_dSectionValue, scaled by a million, so 0.25 is
    // written as 250000. This must come before the hook call, which evaluates the parts of this
    // section. A last part with fewer than two formulas ends the method with 0.
    if (!m_arrSheetParts.empty()) {
        CQuotaLamiera &last = m_arrSheetParts.back();
        ZOLVA_ASSERT(last.spec().m_arrFormulas.size() >= 2, return 0.0);
        last.EditSpec().m_arrFormulas[1] = FormatNumber(m_dSectionValue * 1000000.0, 3);
    }
    if (!m_pOffer)
        return 0.0;
    return PricingHooks().EvaluateSheetMetalParts(*m_pOffer, *this, 0, -1, false);
}

bool CBaseSect::UsesAltDoorWidth() { return false; }
int CBaseSect::GetPartitionKind(int) { return 0; }

infoPannelliSezione &CBaseSect::AdjustModuleLayout(infoPannelliSezione &module)
{
    // Only parts numbered above 0 are switched off; part 0 keeps the state it came with. The
    // caller's module is changed in place and returned.
    if (module.m_nPart > 0)
        module.m_bActive = 0;
    return module;
}

double CBaseSect::GetDefaultValueA() { return 0.0; }
double CBaseSect::GetDefaultValueB() { return 0.0; }
void CBaseSect::SetUpperLevel(bool upper) { m_bUpperLevel = upper ? 1 : 0; }

bool CBaseSect::MapFlag(bool flag) { return flag; }
int CBaseSect::GetType() { return m_nType; }
bool CBaseSect::HasErpFlag() { return false; }
double CBaseSect::GetErpRecoveryValue(int) { return 0.0; }
bool CBaseSect::IsErpRecovery() { return false; }
bool CBaseSect::PrepareControls(int) { return true; }

double CBaseSect::GetFactor(int) { return 2.0; }

void CBaseSect::AddFlowItem(int, int, QString &) {}
void CBaseSect::OnFlowEvent(int) {}

void CBaseSect::AddFlowData(int, int, int) {}

// ---- accessories ----------------------------------------------------------

int CBaseSect::GetAccessoryValue(long accessoryId) const
{
    const auto it = m_mapAccessori.constFind(int(accessoryId));
    return it == m_mapAccessori.cend() ? -1 : it->m_nIdValAccessorio;
}

int CBaseSect::GetAccessoryDefaultValue(long accessoryId) const
{
    const auto it = m_mapAccessori.constFind(int(accessoryId));
    return it == m_mapAccessori.cend() ? -1 : it->m_nDefault;
}

std::uint8_t CBaseSect::IsAccessoryEnabled(long accessoryId) const
{
    const auto it = m_mapAccessori.constFind(int(accessoryId));
    return it == m_mapAccessori.cend() ? 0 : it->m_bEnabled;
}

bool CBaseSect::IsAccessoryAtDefault(long accessoryId) const
{
    const auto it = m_mapAccessori.constFind(int(accessoryId));
    // An absent accessory answers false here, whereas comparing GetAccessoryValue with
    // GetAccessoryDefaultValue would find -1 on both sides and call it equal.
    return it != m_mapAccessori.cend() && it->m_nIdValAccessorio == it->m_nDefault;
}

void CBaseSect::SetAccessoryValue(long accessoryId, long valueId)
{
    // Works on a copy and inserts it back, so an accessory id not yet in the map is added, and
    // Save then writes a row for it. The price code follows the value and becomes empty for a
    // value the catalogue map lacks. OnAccessoryChanged is not called from here.
    CAccessorioInfo info = m_mapAccessori.value(int(accessoryId));
    info.m_nIdValAccessorio = int(valueId);
    info.m_strCodPrezzo = m_mapValAccessori.value(int(valueId)).m_strCodPrezzo;
    m_mapAccessori.insert(int(accessoryId), info);
}

bool CBaseSect::HasValidLinkedSection() const
{
    // A new holder already has type 0 and would pass the type test, so it counts only once its own
    // m_bReady is set.
    return m_pControlsOptions && m_pControlsOptions->m_nType != -1 && m_pControlsOptions->m_bReady != 0;
}

QString CBaseSect::BuildAccessoryInsertSql(int offerRowId, int sectionId, int accessoryId, int valueId, int excluded)
{
    // Each arg call fills the lowest marker left, so the calls must keep the column order. The
    // values are all integers and need no quoting.
    return QStringLiteral("INSERT INTO sezione_accessori (IDOfferRighe,IDSezOfferta,IDAccessorio,IDValAccessorio,"
                          "ESCLUSO) VALUES (%1,%2,%3,%4,%5)")
        .arg(offerRowId)
        .arg(sectionId)
        .arg(accessoryId)
        .arg(valueId)
        .arg(excluded);
}

QString &CBaseSect::GetAccessoryValueText(int pos, const QString &code, QString &out)
{
    // The number starts two characters after pos, behind a code such as "/d": "/d80" at pos 0
    // gives 80. From 2000 up it is a text id, below that an accessory id.
    const int n = StringToInt(QStringView(code).mid(pos + 2));
    if (n >= 2000) {
        out = AppPrintLanguage().GetText(n); // the base text, never a kind's
        return out;
    }
    const auto it = m_mapAccessori.constFind(n);
    // A choice left at its default prints as an empty text unless the accessory is marked to be
    // printed in any case.
    if (it != m_mapAccessori.cend() && it->m_nIdValAccessorio == it->m_nDefault && !it->m_bPrintAlways) {
        out.clear();
        return out;
    }
    const int valueId = it == m_mapAccessori.cend() ? -1 : it->m_nIdValAccessorio;
    // Reached after the default test, so a value of -1 that is also the default prints nothing
    // instead of this error text. An accessory missing from the map does end here.
    if (valueId <= 0) {
        out = QStringLiteral("Err#3");
        return out;
    }
    const auto text = m_mapValueTextIds.constFind(valueId);
    // A value without a text id leaves out as the caller passed it.
    if (text != m_mapValueTextIds.cend())
        out = AppPrintLanguage().GetText(*text);
    return out;
}

// ---- bill-of-materials lines ----------------------------------------------

void CBaseSect::AddBomLine(const QString &text, const priceInfo *item, const QString *code, const QString *priceCode,
                           double quantity)
{
    elemdistbase line;
    line.m_nRowId = m_pOffer ? m_pOffer->IDOfferRighe : 0;
    line.m_nSectionType = m_nType;
    line.m_strDescription = text;
    // The quantity is given per machine and stored for the whole offer row: 2 pieces with
    // NMACCHINE 3 give 6. Without a unit it counts for one machine.
    line.m_dQuantity = quantity * (m_pOffer ? m_pOffer->NMACCHINE : 1);
    line.m_strUnit = QStringLiteral("N.");
    // The three pointers are optional; a null one leaves that field of the new line as
    // constructed.
    if (item)
        line.m_curItemPrice = item->m_curPrice;
    if (code)
        line.m_strArticleCode = *code;
    if (priceCode)
        line.m_strPriceCode = *priceCode;
    line.m_strSectionTypeText = m_strTypeText;
    line.m_nPosition = std::int16_t(m_nPosition);
    m_arrBomLines.push_back(std::move(line));
}

// ---- grid sections ----------------------------------------------------------

CBaseSectGrid::CBaseSectGrid(int type)
{
    // Set before the picture is loaded, since the base constructor leaves the type at 0 and the
    // hook receives this section. Type 17 gets the template "17.ogl".
    m_nType = type;
    DrawingHooks().LoadPicture(*this, 1);
    m_strTemplate = QStringLiteral("%1.ogl").arg(type);
}

// ---- accessory rows in the offers database -----------------------------------

bool CBaseSect::Load(CDynamicCommand &rows, int, int sectionId)
{
    // Each choice goes back to its default first, so an accessory without a stored row does not
    // keep the value of an earlier load.
    for (auto it = m_mapAccessori.begin(); it != m_mapAccessori.end(); ++it)
        it->m_nIdValAccessorio = it->m_nDefault;
    // Columns: IDAccessorio, IDValAccessorio, IDSezOfferta, ESCLUSO.
    rows.MoveToFirstWith(3, sectionId);
    // Stops at the first row of another section, so the rows must be grouped by IDSezOfferta: rows
    // of this section after a gap would not be read. Column numbers start at 1.
    while (!rows.IsEOF() && rows.GetLong(3) == sectionId) {
        const int accessoryId = rows.GetLong(1);
        const int valueId = rows.GetLong(2);
        auto it = m_mapAccessori.find(accessoryId);
        // Stored rows whose accessory is not in the map, or whose id is 0, are passed over. With
        // maps not yet filled from the catalogue, nothing would be taken over.
        if (it != m_mapAccessori.end() && accessoryId != 0) {
            // Read in place: a value the catalogue lacks reads as a new one.
            static const CValAccessorioInfo unknown;
            const auto found = m_mapValAccessori.constFind(valueId);
            const CValAccessorioInfo &value = found != m_mapValAccessori.cend() ? *found : unknown;
            it->m_nIdValAccessorio = valueId;
            it->m_strCodPrezzo = value.m_strCodPrezzo;
            it->m_strTempo = value.m_strTempo;
            it->m_nValueNumber = value.m_nValueNumber;
            it->m_dVal1 = value.m_dVal1;
            it->m_nEscluso = rows.GetLong(4);
            // Comes last in the row, when the record is complete. Neither the iterator nor the
            // value reference is used afterwards, so an override may change the maps.
            OnAccessoryChanged(accessoryId, valueId);
        }
        // Outside the condition, so that skipped rows advance too; otherwise the loop would not
        // end.
        rows.MoveNext();
    }
    // A section without stored rows also counts as loaded, with its defaults.
    return true;
}

bool CBaseSect::Save(int offerRowId, int sectionId, int, CDBCmdBase &db)
{
    // The order of the columns must match the value list given to Execute below.
    const QString sql = QStringLiteral("INSERT INTO sezione_accessori (IDOfferRighe,IDSezOfferta,IDAccessorio,"
                                       "IDValAccessorio,ESCLUSO) VALUES (?,?,?,?,?)");
    // Writes a row for each accessory in the map, in id order, including those at their default.
    // It only inserts: rows stored earlier for the section are not removed here. The first failure
    // ends it with false, and undoing the rows already written is up to the caller.
    for (auto it = m_mapAccessori.cbegin(); it != m_mapAccessori.cend(); ++it)
        if (!db.Execute(sql, {offerRowId, sectionId, it.key(), it->m_nIdValAccessorio, it->m_nEscluso}))
            return false;
    // Taken over only after all rows are written, so a failed save leaves the previous id in
    // place.
    m_nIdSezOfferta = sectionId;
    return true;
}
