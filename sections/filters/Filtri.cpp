// CFiltri: construction, the per-size read, availability, pressure-drop
// states and the small operations that place a filter in the casing.

#include "sections/filters/Filtri.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "model/OptionChoice.h"
#include "platform/AppState.h"
#include "platform/Helpers.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "sections/mixing/CamereMiscela.h"
#include "pricing/SheetMetalParts.h"

#include <algorithm>
#include <cmath>

// Calculate reads the row for the machine size into the length and part value members and sets
// m_bCalculated, which the length methods test before they answer. The six pressure drops in
// m_adDp fall into two groups: 0 to 2 for the filter itself, 3 to 5 for the prefilter, each in the
// order clean, middle, dirty. m_nPosition counts from 1, while the offer's GetSection takes an
// index from 0, hence the "- 2" for the section before.
CFiltri::CFiltri(int type)
    : CBaseSectGrid(type)
{
    m_strTypeText = QStringLiteral("FILTRO");
    m_nTypeTextId = -1;
    m_strTemplate = QStringLiteral("FiltroGenerico.ogl");
    m_nPictureWidthShare = 45;
    ResetData();
    m_anAccId.fill(-1);
}

// On false the four outputs stay as the caller set them, so the result must be tested before they
// are used.
bool CFiltri::F9DoorOptions(int &door, int &bagClass, int &f9, int &none) const
{
    switch (m_nType) {
    case SECT_BAG_FILTER: door = 266, bagClass = 6, f9 = 441, none = 845; return true;
    case SECT_CELL_BAG_FILTER: door = 267, bagClass = 11, f9 = 29, none = 847; return true;
    default: return false;
    }
}

// A missing setting reads as 0, which leaves the door allowed.
bool CFiltri::F9DoorDisabled()
{
    return AppState().GetProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), 0) == 1;
}

void CFiltri::RecalculateOpened()
{
    int door = 0, bagClass = 0, f9 = 0, none = 0;
    // F9DoorOptions has to stand first: the later tests use the ids it fills in.
    if (!F9DoorOptions(door, bagClass, f9, none) || GetAccessoryValue(bagClass) != f9 || !F9DoorDisabled())
        return;
    ChooseOptionValue(*this, door, none);
    m_nInspectionAccess = 2;
    m_bLateral = 0; // no door, no lateral access
}

CFiltri::~CFiltri()
{
    m_arrPesi.clear();
}

// ---- per-size rows and availability ---------------------------------------------

bool CFiltri::ShowInfoUnavailable()
{
    // Silent in the regression run and in a recalculation without the user.
    if (m_pOffer && (m_pOffer->m_bTestRunning || m_pOffer->m_bQuiet))
        return false;
    zolva::platform::MessageBox(QStringLiteral("CFiltri: Info unavailable"));
    return true;
}

void CFiltri::Calculate(int machineId)
{
    // Cleared before the early returns, so FaceVelocity falls back on the offer's velocity until
    // an area is set again.
    m_dFaceArea = 0.0;
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    // Read ahead of the cache test, because the airflow can change while the machine stays the
    // same.
    m_nAirflow = u.GetAirflowAt(m_nPosition);
    // Both ids must match and the last read must have succeeded, so a size without a row is looked
    // up again on the next call.
    if (machineId == m_nLastMachineId && m_bCalculated && u.IDMacchinaReale == m_nLastRealMachineId)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    CDatabaseHolders *db = ActiveDatabases();
    QVariantList row;
    // Read once per session: every filter section of every unit asks it.
    if (db && zolva::pricing::ReadFirstRowOncePerSession(
                  db->m_dbMacchine, QStringLiteral("SELECT *  FROM `SEZIONI_FILTRANTI`  WHERE IDMacchina = ?"),
                  {u.IDMacchinaReale}, row)
                  == zolva::pricing::RowOutcome::Row) {
        // Columns count from 1 and the lengths take columns 2 to 9, so column 2 lands in slot 0
        // and column 9 in slot 7.
        for (int c = 2; c <= 9; ++c)
            m_anLunghezze[size_t(c - 2)] = std::int16_t(zolva::pricing::ColumnAsInt(row, c));
        m_dPartValue = zolva::pricing::ColumnAsDouble(row, 10);
        m_dPartValueCell = zolva::pricing::ColumnAsDouble(row, 11);
        m_bCalculated = 1;
    } else {
        // The lengths and part values of the previous size stay in the members, so this flag alone
        // tells that they don't belong to the current one.
        m_bCalculated = 0;
        ShowInfoUnavailable();
    }
    m_nLimits[2] = u.m_nSizeLimit;
    zolva::pricing::BuildSectionParts(u, *this, -1, machineId);
    LoadTimes(-1, false);
}

// Replays each stored option value through its change handler, so that the members derived from
// the options match the grid again.
void CFiltri::ApplyOptionHooks()
{
    for (int id : zolva::pricing::AccessoryIdsInOrder(*this))
        OnAccessoryChanged(id, GetAccessoryValue(id));
}

// With clearSpaceOnly this has to run before SpaceOnlyChanged, which may set the very flag cleared
// here.
void CFiltri::StartOptionChange(bool clearSpaceOnly)
{
    if (m_pOffer)
        m_pOffer->ResetPrices();
    if (clearSpaceOnly)
        m_bSoloSpazio = false;
}

// Returns true when the change concerned the space-only option, whichever value was chosen, and
// false when the caller still has to handle it. The list of hidden accessories must not contain
// spaceOnly itself: a handler that calls back here would recurse without end.
bool CFiltri::SpaceOnlyChanged(long accessoryId, long valueId, int spaceOnly, int spaceOnlyValue,
                               std::initializer_list<int> hidden)
{
    if (accessoryId != spaceOnly)
        return false;
    if (valueId == spaceOnlyValue) {
        m_bSoloSpazio = true;
        return true;
    }
    // The other options again, so that the model follows their stored values.
    for (int accessory : hidden)
        OnAccessoryChanged(accessory, GetAccessoryValue(accessory));
    return true;
}

// A value that is neither of the two leaves the access as it was.
void CFiltri::InspectionDoorChanged(long valueId, int withDoor, int withoutDoor)
{
    if (valueId == withDoor)
        m_nInspectionAccess = 0;
    else if (valueId == withoutDoor)
        m_nInspectionAccess = 2;
}

void CFiltri::PostFanUpdate()
{
    if (m_pOffer)
        m_pOffer->PostFanUpdateAt(std::int16_t(m_nPosition));
}

bool CFiltri::IsAvailable(bool recompute)
{
    if (recompute) {
        // The limit is settled before the bank is calculated: a valid index takes it from the
        // catalogue, otherwise it is the section's air velocity less 0.4, so 2.5 gives 2.1.
        if (m_nVelocityIndex >= 0 && size_t(m_nVelocityIndex) < CatalogueBlocks().m_dMoltVari.size())
            m_dMaxVelocity = CatalogueBlocks().m_dMoltVari[size_t(m_nVelocityIndex)];
        else
            m_dMaxVelocity = (m_pOffer ? m_pOffer->GetAirVelocityAt(m_nPosition) : 0.0) - 0.4;
        CalcFilterBank();
    }
    return IsCalculated();
}

double CFiltri::GetAirflow() { return m_pOffer ? m_pOffer->GetAirflowAt(m_nPosition) : 0.0; }

int CFiltri::GetSectionId() { return 5; }

double CFiltri::GetWeight()
{
    CBaseSect::GetPartValue();
    return 0.0;
}

// ---- pressure-drop states -----------------------------------------------------

int CFiltri::GetFilterClass(bool prefilter)
{
    // Absolute and rotary filters have no class of their own, but a prefilter in front of them
    // still gets one.
    if (!prefilter && (m_nType == SECT_ABSOLUTE_FILTER || m_nType == SECT_ROTARY_FILTER))
        return -1;
    const int e = prefilter ? m_nEfficienzaPrefiltro : m_nEfficienza;
    return (e == 5 || e == 6 || e == 7 || e == 12) ? 1 : 2;
}

// Only ever raises the dirty value, and must follow SetStageDrops, which overwrites all three.
// With a clean drop of 80 the stored values are 80, 120 and 160. Class 1 gives min(130, 240) = 130
// and changes nothing; class 2 gives 180, so dirty becomes 180 and the middle (80 + 180) / 2 =
// 130.
void CFiltri::UpdateDirtyPressureDrop(bool prefilter)
{
    const int cls = GetFilterClass(prefilter);
    if (cls == -1)
        return;
    const size_t b = prefilter ? 3 : 0;
    const double clean = m_adDp[b];
    // The threefold cap matters for small drops: clean 20 in class 1 gives 60, not 70.
    const double dirty = std::min(clean + (cls == 1 ? 50.0 : 100.0), 3.0 * clean);
    if (dirty > m_adDp[b + 2]) {
        m_adDp[b + 2] = RoundValue(dirty, 0);
        m_adDp[b + 1] = RoundValue((clean + m_adDp[b + 2]) / 2.0, 0);
    }
}

// Each state is rounded from the unrounded drop, so rounding errors don't add up. A drop of 80
// with the factor gives 88, 132 and 176.
void CFiltri::SetStageDrops(bool prefilter, double dp, bool factor11)
{
    const size_t b = prefilter ? 3 : 0;
    const double x = factor11 ? dp * 1.1 : dp;
    m_adDp[b] = RoundValue(x, 0);
    m_adDp[b + 1] = RoundValue(x * 1.5, 0);
    m_adDp[b + 2] = RoundValue(2.0 * x, 0);
}

double CFiltri::StateValue(bool prefilter) const
{
    const size_t b = prefilter ? 3 : 0;
    const int state = m_pOffer ? m_pOffer->STATOFILTRI : 2;
    // State 1 is clean and 3 is dirty; any other state, or no offer, takes the middle value.
    return state == 1 ? m_adDp[b] : state == 3 ? m_adDp[b + 2] : m_adDp[b + 1];
}

// The airflow is per hour and the result per second: 9000 through an area of 1 gives 2.5. The
// position counts only in the fallback.
double CFiltri::FaceVelocity(double airflow, int position)
{
    if (m_dFaceArea > 0.0)
        return airflow / m_dFaceArea / 3600.0;
    return m_pOffer ? m_pOffer->GetAirVelocityAt(position) : 0.0;
}

// ---- the casing -----------------------------------------------------------------

CBaseSect *CFiltri::NextOnLine() { return m_pOffer ? m_pOffer->GetNextSectionOnLine(m_nPosition, 1) : nullptr; }
CBaseSect *CFiltri::PrevOnLine() { return m_pOffer ? m_pOffer->GetPrevSectionOnLine(m_nPosition, 1) : nullptr; }

void CFiltri::ResetPercentages(double value)
{
    // The base goes first, since the 100 below is added on top of what it leaves.
    CBaseSect::ResetPercentages(value);
    // The door handles stand out on the inspection side.
    if (m_pOffer && m_pOffer->latoispezione == 1)
        m_dPercentages[2] += 100.0;
    else
        m_dPercentages[4] += 100.0;
}

bool CFiltri::CanEndModuleAfter(double runningLength, int level)
{
    if (m_pOffer) {
        COffer &u = *m_pOffer;
        CBaseSect *next = NextOnLine();
        // PosRipresa counts from 0, the positions from 1. On the upper level the module may not
        // end where the return position lies between this section and the next: at position 3 with
        // PosRipresa 2 and the next section at 4, 2 <= 2 and 3 > 2 forbid it. Being tested first,
        // this wins even over an excessive length.
        if (next && u.PosRipresa != -1 && m_nPosition - 1 <= u.PosRipresa && next->GetPosition() - 1 > u.PosRipresa
            && m_bUpperLevel)
            return false;
        // No break is forced before a joint or after the last section; those cases go to the base
        // rule.
        if (level > 5 && u.MaxModuleLength > 0 && runningLength > u.MaxModuleLength && next && next->m_nType != SECT_JOINT)
            return true;
    }
    return CBaseSect::CanEndModuleAfter(runningLength, level);
}

QString &CFiltri::GetDescriptionText(int pos, const QString &text, QString &out)
{
    if (StringToInt(QStringView(text).mid(pos + 2)) == 71) {
        out.clear();
        return out;
    }
    return zolva::pricing::GridDescriptionText(*this, pos, text, out);
}

// m_nComputedLength is kept without the addition. A fixed length is returned here as it stands,
// whereas GetLength adds to it: fixed 600 with an addition of 50 gives 600 here and 650 there.
// Manual dimensions leave m_nComputedLength at -1.
int CFiltri::KindLength()
{
    m_nComputedLength = -1;
    if (!m_bCalculated)
        return -1;
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualLength);
    if (m_nFixedLength != -1) {
        m_nComputedLength = m_nFixedLength;
        return m_nFixedLength;
    }
    const int L = LengthRule();
    m_nComputedLength = L;
    return m_nLengthAddition + L;
}

int CFiltri::GetLength()
{
    if (!IsCalculated())
        return -1;
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualLength);
    if (m_nFixedLength != -1)
        m_nComputedLength = m_nFixedLength;
    else
        LoadSectionData(-1);
    return m_nComputedLength + m_nLengthAddition;
}

int CFiltri::GetHeightAllowance(AllowanceLayout) { return m_nRetry == 11 ? 750 : 0; }

int CFiltri::GetWidthAllowance(bool, AllowanceLayout)
{
    if (m_bNoBank) {
        if (m_nRetry != 11)
            return 0;
        const int width = m_pOffer ? m_pOffer->GetWidthAt(m_nPosition) : 0;
        return m_nType == SECT_CELL_FILTER && width < 500 ? 310 : 900;
    }
    const double bank = RoundValue(m_dBankWidth * 100.0, 0) * 10.0 + 100.0;
    // A negative available width means none was given, so the offer's width is used.
    const double width = m_nAvailableWidth >= 0 ? m_nAvailableWidth : (m_pOffer ? m_pOffer->GetWidthAt(m_nPosition) : 0);
    if (bank <= width)
        return 40;
    const double excess = (bank - width) / 100.0;
    const double whole = std::trunc(excess);
    const double panel = m_pOffer ? m_pOffer->GetPanelThickness(true) : 0.0;
    // Both panels, the whole hundreds of the excess, then 40 or 90 for the remainder. A bank of
    // 1930 in a width of 1700 has an excess of 2.3, so with panels of 50 the result is 100 + 200 +
    // 40 = 340; a remainder of 0.4 or more would add 90.
    return int(2.0 * panel + 100.0 * whole + (excess - whole < 0.4 ? 40.0 : 90.0));
}

// Besides its answer this sets m_nDoorMarker, from which GetBlockFileName picks the drawing, so it
// has to run before that name is asked for.
bool CFiltri::HasOwnPanels()
{
    switch (m_nType) {
    case SECT_BAG_FILTER: m_nDoorMarker = GetAccessoryValue(filter_option::kBagExtraction) == 846 ? 0 : 2; break;
    case SECT_CELL_BAG_FILTER: m_nDoorMarker = GetAccessoryValue(filter_option::kCellBagExtraction) == 848 ? 0 : 2; break;
    case SECT_ROTARY_FILTER: m_nDoorMarker = GetAccessoryValue(filter_option::kRotaryExtraction) == 854 ? 0 : 2; break;
    default: m_nDoorMarker = 2; break;
    }
    CBaseSect *prev = m_pOffer ? m_pOffer->GetSection(m_nPosition - 2) : nullptr;
    // A joint is looked through, so that the section before it decides.
    if (prev && prev->m_nType == SECT_JOINT && m_nPosition > 2)
        prev = m_pOffer->GetSection(m_nPosition - 3);
    if (m_nPosition < 2)
        prev = nullptr;
    // After a plate recovery, or a mixing box at least 550 long whose placement option isn't 63,
    // the door marker is cleared whatever the extraction option said.
    if (prev && ((prev->m_nType == SECT_MIXING_BOX_1 && prev->GetAccessoryValue(mixing_option::kOwnPlacement) != 63 && prev->GetLength() >= 550)
                 || prev->m_nType == SECT_PLATE_RECOVERY)) {
        m_nDoorMarker = 0;
        return false;
    }
    return true;
}

double CFiltri::GetPartValue()
{
    m_dSectionValue = m_nType == SECT_CELL_FILTER ? m_dPartValueCell : m_dPartValue;
    return CBaseSect::GetPartValue();
}

int CFiltri::GetPartitionKind(int side)
{
    if (side != 1)
        return 0;
    CBaseSect *next = NextOnLine();
    return next && next->m_nType != SECT_JOINT ? 2 : 0;
}

infoPannelliSezione &CFiltri::AdjustModuleLayout(infoPannelliSezione &module)
{
    if (m_bCalculated)
        CBaseSect::AdjustModuleLayout(module);
    return module;
}

// An inspection section directly before the filter follows it to the same level. The airflow is
// read again because it may differ between levels.
void CFiltri::SetUpperLevel(bool upper)
{
    m_bUpperLevel = upper ? 1 : 0;
    if (!m_pOffer)
        return;
    if (m_nPosition > 1) {
        if (CBaseSect *prev = m_pOffer->GetSection(m_nPosition - 2); prev && prev->m_nType == SECT_INSPECTION)
            prev->SetUpperLevel(upper);
        m_nAirflow = m_pOffer->GetAirflowAt(m_nPosition);
    }
}

// Views other than 1 build on the name of view 1: "X.dwg" becomes "XPT.dwg", or with the door
// marker at 0 "XPT1.dwg" or "XPT2.dwg" by inspection side.
QString CFiltri::GetBlockFileName(int view)
{
    if (view == 1)
        return ISectionDrawing::GetBlockFileName(view);
    QString name = ISectionDrawing::GetBlockFileName(1);
    if (name.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive))
        name.chop(4);
    if (m_nDoorMarker != 0)
        return name + QStringLiteral("PT.dwg");
    return name + (m_pOffer && m_pOffer->latoispezione == 1 ? QStringLiteral("PT1.dwg") : QStringLiteral("PT2.dwg"));
}

// The row is emptied first, so it's empty whenever the result is false. Database column 1 becomes
// row[0].
bool CFiltri::ReadWeights(int machineId, std::vector<double> &row)
{
    row.clear();
    CDatabaseHolders *db = ActiveDatabases();
    QVariantList values;
    if (!db || zolva::pricing::ReadFirstRowOncePerSession(db->m_dbMacchine, QStringLiteral("SELECT * FROM [PESI FILTRI]  WHERE IDMACCHINA = ?"),
                                                          {machineId}, values)
                   != zolva::pricing::RowOutcome::Row)
        return false;
    for (int c = 1; c <= values.size(); ++c)
        row.push_back(zolva::pricing::ColumnAsDouble(values, c));
    return true;
}
