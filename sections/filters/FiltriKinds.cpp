// The six filter kinds: construction, option hooks, the calculated state
// with the face-velocity limit, doors and panels, attenuation, lengths,
// weights and pressure drops.

#include "sections/filters/FiltriKinds.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "platform/AppState.h"
#include "model/Offer.h"
#include "model/SectionHostView.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "sections/common/LengthFactor.h"
#include "sections/mixing/CamereMiscela.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <array>

namespace {

using Table = std::array<int, 26>;

// Entries 1 to 26 of each kind's accessory table (-1: the kind has none).
constexpr Table kCarbonIds{140, 141, 142, 115, 204, 276, 288, 364, 365, 366, 426, 367, 368,
                           369, 927, 370, 371, 300, 301, 595, 596, 834, 866, 867, 905, 906};
// Entries are addressed by position, so an accessory the kind lacks keeps its place as -1.
// Dropping it would shift every later id and leave the tail of the std::array filled with 0.
constexpr Table kCellIds{127, 128, -1, -1, 201, 271, 284, 330, -1, 332, -1, 333, 334,
                         335, 923, -1, -1, -1, -1, 589, 590, 830, 856, 857, 897, 898};
constexpr Table kBagIds{131, 132, 133, 106, 200, 272, -1, 340, 341, 342, 428, 343, 344,
                        345, 924, 346, 347, 282, 283, 587, 588, 831, 858, 859, -1, -1};
constexpr Table kCellBagIds{134, 135, 136, 109, 202, 273, 285, 348, 349, 350, 429, 351, 352,
                            353, 925, 354, 355, 288, 289, 591, 592, 832, 860, 861, 899, 900};
constexpr Table kAbsoluteIds{137, 138, 139, 112, 203, 274, 286, 356, 357, 358, 430, 359, 360,
                             361, 926, 362, 363, 294, 295, 593, 594, 833, 862, 863, 901, 902};
// Entries 1, 5, 8 and 22 are all -1 here, so the Ecodesign pair that Setup builds for the rotary
// kind holds four -1 ids.
constexpr Table kRotaryIds{-1, 143, -1, -1, -1, 275, 287, -1, -1, -1, -1, 372, 373,
                           374, 928, -1, -1, -1, -1, -1, -1, -1, 864, 865, 903, 904};

// Filled by position in each constructor, and most members are plain ints, so two swapped values
// still compile. ids refers to one of the static tables above, which outlive any setup.
struct KindSetup {
    int textId;
    int pictureShare;
    int velocityIndex;
    int tipo, efficienza;
    int descrId;
    int inspectionAccess;
    const Table &ids;
};

// Called from the constructor of each concrete kind, before ApplyOptionHooks, so these values are
// the defaults that the option hooks may then replace.
void Setup(CFiltri &f, const KindSetup &k)
{
    f.m_nTypeTextId = k.textId;
    f.m_strTypeText = AppLanguage().GetText(k.textId);
    f.m_nPictureWidthShare = k.pictureShare;
    f.m_nVelocityIndex = k.velocityIndex;
    f.m_nTipo = k.tipo;
    f.m_nEfficienza = k.efficienza;
    f.m_nDescrId = k.descrId;
    f.m_nInspectionAccess = k.inspectionAccess;
    // All 26 entries are copied, so m_anAccId must be at least that long. The copy comes before
    // the AccId calls and the catalogue load, which work from the kind's ids. Entries count from
    // 1: in the bag table entry 8 is 340 and entry 22 is 831.
    std::copy(k.ids.begin(), k.ids.end(), f.m_anAccId.begin());
    // The filter rule of the Ecodesign check: entry 1 with entry 8, entry 5 with entry 22.
    f.SetErpPair({f.AccId(1), f.AccId(8), f.AccId(5), f.AccId(22)});
    f.LoadCatalogueAccessories(f.m_nType);
}

// Quadratic in the face velocity v, in m/s. The carbon curve at 2 m/s: 5.0841 * 4 + 27.391 * 2 + 0
// = 75.12 Pa.
double Poly(double a, double b, double c, double v) { return a * v * v + b * v + c; }

// The cell and prefilter curves by class (G3, metallic, G4, M5, M6), Pa.
double CellCurve(int cls, bool deep, double v)
{
    // cls is a position in the class order, not an option value. G4 and M5 have one curve for both
    // depths. G3 at 2 m/s gives 49.27 Pa shallow and 41.49 Pa deep; an index outside 0 to 4, such
    // as -1 for no class, gives 0.
    switch (cls) {
    case 0: return deep ? Poly(0.7474, 13.586, 11.33, v) : Poly(14.882, -34.362, 58.465, v);
    case 1: return deep ? Poly(1.0991, -4.5711, 8.0487, v) : Poly(2.8595, -10.335, 12.966, v);
    case 2: return Poly(1.4509, 32.9938, -8.7064, v);
    case 3: return Poly(-2.529, 48.92, -3.203, v);
    case 4: return deep ? Poly(7.485, 3.55, 46.12, v) : Poly(8.167, 2.932, 55.77, v);
    default: return 0.0;
    }
}

// Columns count from 1, so column 2 reads row[1]. A column past the end of a short row weighs 0.0,
// and the test against 1 comes first so that a zero or negative column never becomes a huge
// size_t.
double Column(const std::vector<double> &row, int column)
{
    return column >= 1 && size_t(column) <= row.size() ? row[size_t(column - 1)] : 0.0;
}

// The velocity limit of element k of the edition's list; the limit flag is
// set while the face velocity is above it.
bool AboveLimit(const CFiltri &f, double airflow, int element)
{
    // Without a face area there is no velocity to compare, and this keeps the division below from
    // dividing by zero.
    if (f.m_dFaceArea <= 0.0)
        return false;
    // The airflow is hourly, hence the 3600: 9000 m³/h through 1 m² is 2.5 m/s. A velocity exactly
    // at the limit is still within it. The index is not range-checked, and the carbon filter reads
    // element 40, so the list needs at least 41 entries.
    return airflow / f.m_dFaceArea / 3600.0 > CatalogueBlocks().m_dMoltVari[size_t(element)];
}

} // namespace

// ---- construction ------------------------------------------------------------------

CFiltriCarboneAttivo::CFiltriCarboneAttivo()
    : CFiltri(SECT_CARBON_FILTER)
{
    Setup(*this, {10280, 50, 9, 8, 3, 130920, 2, kCarbonIds});
    // Last, so that an option's codes win over the defaults just set. It is called here rather
    // than in a base constructor because virtual calls made during construction reach only the
    // class whose constructor is running.
    ApplyOptionHooks();
}

CFiltriACella::CFiltriACella()
    : CFiltri(SECT_CELL_FILTER)
{
    // TIPO 1 with EFFICIENZA 7 is the pair SetOptionCodes gives a G4 cell, so the bank starts as
    // G4, 48 mm deep.
    Setup(*this, {10290, 20, 10, 1, 7, 130900, 0, kCellIds});
    m_bPrefiltro = false;
    ApplyOptionHooks();
}

// Setup and the option hooks are left to the two derived constructors: KindIds is pure virtual at
// this level, and the derived version is not reachable until the derived constructor runs.
CFiltriConTasche::CFiltriConTasche(int type)
    : CFiltri(type)
{
}

CFiltriATasca::CFiltriATasca()
    : CFiltriConTasche(SECT_BAG_FILTER)
{
    Setup(*this, {10310, 50, 8, 3, 1, 130900, 0, kBagIds});
    // The prefilter starts present, with the codes that OnAccessoryChanged gives G4 (EFFICIENZA 7,
    // TIPO 1). The bags themselves start at EFFICIENZA 1, the code of the first bag class.
    m_bPrefiltro = true;
    m_nEfficienzaPrefiltro = 7;
    m_nTipoPrefiltro = 1;
    m_nDescrIdPrefiltro = 130900;
    ApplyOptionHooks();
}

CFiltriACellaTasca::CFiltriACellaTasca()
    : CFiltriConTasche(SECT_CELL_BAG_FILTER)
{
    Setup(*this, {10300, 50, 9, 4, 1, 130900, 0, kCellBagIds});
    // Same starting prefilter as the plain bag filter: G4, 48 mm.
    m_bPrefiltro = true;
    m_nEfficienzaPrefiltro = 7;
    m_nTipoPrefiltro = 1;
    m_nDescrIdPrefiltro = 130900;
    ApplyOptionHooks();
}

CFiltriAssoluti::CFiltriAssoluti()
    : CFiltri(SECT_ABSOLUTE_FILTER)
{
    Setup(*this, {10320, 45, 11, 5, 8, 130910, 2, kAbsoluteIds});
    ApplyOptionHooks();
}

CFiltriRotativi::CFiltriRotativi()
    : CFiltri(SECT_ROTARY_FILTER)
{
    // The rotary bank is laid out within the cell filters' limit (its curve is the G3 cell's).
    Setup(*this, {10330, 50, 10, 6, 6, 130935, 0, kRotaryIds});
    m_strTemplate = QStringLiteral("FiltroRotativo.ogl");
    ApplyOptionHooks();
}

const CFiltriConTasche::Ids &CFiltriATasca::KindIds() const
{
    // Built once and shared by every section of this kind. The values follow the member order of
    // Ids, so a member added or moved there must be matched in both kinds' lists. The last three
    // are length column 1, attenuation row 11 and velocity element 8.
    static const Ids ids{2,   4,   6,   {14, 15, 16, 441}, 3,   7,   {6, 435, 436, 961, 962}, 206, {607, 608, 611},
                         245, {728, 729, 730}, 266, 846, 845, {148330, 148340, 148350, 148360}, {7, 8, 9, 10}, 1, 11, 8};
    return ids;
}

const CFiltriConTasche::Ids &CFiltriACellaTasca::KindIds() const
{
    // Bag and prefilter values must stay in the class order given in Ids, because their positions
    // select weight columns and EFFICIENZA codes.
    static const Ids ids{7,   17,  11,  {26, 27, 28, 29}, 8,   20,  {19, 433, 434, 963, 964}, 207, {609, 610, 612},
                         246, {731, 732, 733}, 267, 848, 847, {148250, 148260, 148270, 148280}, {11, 12, 13, 14}, 2, 12, 9};
    return ids;
}

int CFiltriCarboneAttivo::GetSectionId() { return 7; }
int CFiltriACella::GetSectionId() { return 7; }
int CFiltriATasca::GetSectionId() { return 11; }
int CFiltriACellaTasca::GetSectionId() { return 12; }
int CFiltriAssoluti::GetSectionId() { return 10; }

// ---- option hooks -------------------------------------------------------------------

void CFiltriACella::OnAccessoryChanged(long accessoryId, long valueId)
{
    StartOptionChange(false);
    // An option that is neither the class nor the depth changes no code, so it ends here without a
    // fan update.
    if (!SetOptionCodes(accessoryId, valueId))
        return;
    // No fan update is posted while the offer is still loading its options, nor for a section
    // outside any offer.
    if (m_pOffer && !m_pOffer->m_bLoading)
        PostFanUpdate();
}

bool CFiltriACella::SetOptionCodes(long accessoryId, long valueId)
{
    // The changed option is taken from valueId and the other one from its stored value, so either
    // order of arrival ends in the same codes. Class G3 and depth 440 give EFFICIENZA 6 and TIPO
    // 12 whichever comes first.
    if (accessoryId == filter_option::kCellClass) {
        switch (valueId) {
        case 3: m_nEfficienza = 5; break;
        case 1: m_nEfficienza = 6; break;
        case 2: m_nEfficienza = 7; break;
        case 959: m_nEfficienza = 12; break;
        case 960: m_nEfficienza = 13; break;
        default: m_nEfficienza = -1; break;
        }
        // G4 and M5 cells are always 48 mm deep; the other classes take the
        // depth their option holds (a unit loads its options in any order).
        if (valueId == 2 || valueId == 959)
            m_nTipo = 1;
        else
            m_nTipo = GetAccessoryValue(filter_option::kCellDepth) == 440 ? 12 : 1;
    } else if (accessoryId == filter_option::kCellDepth) {
        m_nTipo = valueId == 439 ? 1 : 12;
        // The stored class has the last word on depth: with G4 (2) chosen, picking 440 sets TIPO
        // 12 above and is then put back to 1.
        const int cls = GetAccessoryValue(filter_option::kCellClass);
        if (cls == 959 || cls == 2)
            m_nTipo = 1;
    } else {
        return false;
    }
    return true;
}

int CFiltriConTasche::BagIndex() const
{
    // Returns the position of the chosen class, 0 to 3, or -1 when the stored value is not a bag
    // class. In the plain bag kind value 16 gives 2, which selects weight column 9. Check for -1
    // before using it as an index.
    const Ids &ids = KindIds();
    const auto it = std::find(ids.bagValues.begin(), ids.bagValues.end(), GetAccessoryValue(ids.bagClass));
    return it == ids.bagValues.end() ? -1 : int(it - ids.bagValues.begin());
}

int CFiltriConTasche::PrefilterIndex() const
{
    // The "none" value is not in the list, so it gives -1 and a result of 0 or more means a
    // prefilter is fitted. The position doubles as the class number of CellCurve: in the bag kind
    // 436 gives 2, the G4 curve.
    const Ids &ids = KindIds();
    const auto it = std::find(ids.prefilterValues.begin(), ids.prefilterValues.end(), GetAccessoryValue(ids.prefilter));
    return it == ids.prefilterValues.end() ? -1 : int(it - ids.prefilterValues.begin());
}

void CFiltriConTasche::OnAccessoryChanged(long accessoryId, long valueId)
{
    const Ids &ids = KindIds();
    StartOptionChange(true);
    // When this handles the change, the rest is skipped: no codes are set, the lateral flag is
    // left alone and no fan update is posted from here.
    if (SpaceOnlyChanged(accessoryId, valueId, ids.spaceOnly, ids.spaceOnlyValue, {ids.bagClass, ids.third, ids.prefilter}))
        return;
    if (accessoryId == ids.bagClass) {
        // The code is the position plus one, so F8 (16 in the plain bag kind) gives EFFICIENZA 3.
        // A value outside the list leaves the code as it was.
        const auto it = std::find(ids.bagValues.begin(), ids.bagValues.end(), int(valueId));
        if (it != ids.bagValues.end())
            m_nEfficienza = 1 + int(it - ids.bagValues.begin());
    } else if (accessoryId == ids.prefilter) {
        // Set before the class is looked at; LengthRule and GetWeight both depend on this flag,
        // and the prefilter's absence shortens the section by 50.
        m_bPrefiltro = valueId != ids.prefilterNone;
        const auto &p = ids.prefilterValues; // G3, metallic, G4, M5, M6
        // The depth option's TIPO, which G4 and M5 cells override (options load in any order).
        m_nTipoPrefiltro = GetAccessoryValue(ids.depth) == ids.depthValues[1] ? 12 : 1;
        // The codes match those of the cell filter: metallic 5, G3 6, G4 7, M5 12, M6 13. With
        // depth 608 stored in the bag kind, choosing M6 keeps TIPO 12, while choosing M5 starts
        // from 12 and drops to 1. No prefilter resets both codes whatever the depth.
        if (valueId == ids.prefilterNone) {
            m_nEfficienzaPrefiltro = -1;
            m_nTipoPrefiltro = 1;
        } else if (valueId == p[1]) {
            m_nEfficienzaPrefiltro = 5;
        } else if (valueId == p[0]) {
            m_nEfficienzaPrefiltro = 6;
        } else if (valueId == p[2]) {
            m_nEfficienzaPrefiltro = 7;
            m_nTipoPrefiltro = 1;
        } else if (valueId == p[3]) {
            m_nEfficienzaPrefiltro = 12;
            m_nTipoPrefiltro = 1;
        } else if (valueId == p[4]) {
            m_nEfficienzaPrefiltro = 13;
        }
    } else if (accessoryId == ids.depth) {
        m_nTipoPrefiltro = valueId == ids.depthValues[1] ? 12 : 1;
        // The counterpart of the prefilter branch: if G4 or M5 is already stored, a 98 mm depth
        // falls back to TIPO 1, so the result does not depend on which option loads first.
        const int cls = GetAccessoryValue(ids.prefilter);
        if (cls == ids.prefilterValues[3] || cls == ids.prefilterValues[2])
            m_nTipoPrefiltro = 1;
    } else if (accessoryId == ids.door) {
        InspectionDoorChanged(valueId, ids.doorWith, ids.doorWithout);
    }
    // Read from the stored door option and not from valueId, because accessoryId may be any other
    // option at this point.
    m_bLateral = GetAccessoryValue(ids.door) == ids.doorWith ? 1 : 0;
    CBaseSect::OnAccessoryChanged(accessoryId, valueId);
    PostFanUpdate();
}

void CFiltriAssoluti::OnAccessoryChanged(long accessoryId, long valueId)
{
    StartOptionChange(true);
    if (SpaceOnlyChanged(accessoryId, valueId, filter_option::kAbsoluteSpaceOnly, 30, {filter_option::kAbsoluteClass}))
        return;
    // The four classes take consecutive EFFICIENZA codes, 8 to 11. Any other value keeps the
    // current code.
    if (accessoryId == filter_option::kAbsoluteClass) {
        switch (valueId) {
        case 32: m_nEfficienza = 8; break;
        case 33: m_nEfficienza = 9; break;
        case 597: m_nEfficienza = 10; break;
        case 956: m_nEfficienza = 11; break;
        default: break;
        }
    } else if (accessoryId == filter_option::kAbsoluteExtraction) {
        InspectionDoorChanged(valueId, 850, 849);
    }
    PostFanUpdate();
}

void CFiltriCarboneAttivo::OnAccessoryChanged(long accessoryId, long valueId)
{
    StartOptionChange(true);
    if (SpaceOnlyChanged(accessoryId, valueId, filter_option::kCarbonSpaceOnly, 42, {filter_option::kCarbonForm}))
        return;
    // A new form re-enters this hook as if the grade had changed, with its stored value. That
    // second call carries the grade's id, so it does not return to this branch.
    if (accessoryId == filter_option::kCarbonForm) {
        OnAccessoryChanged(filter_option::kCarbonGrade, GetAccessoryValue(filter_option::kCarbonGrade));
        return;
    }
    // There is no test on accessoryId: every change that gets this far is passed on, with 852 and
    // 851 as the values for with and without a door.
    InspectionDoorChanged(valueId, 852, 851);
}

void CFiltriRotativi::OnAccessoryChanged(long accessoryId, long valueId)
{
    StartOptionChange(true);
    InspectionDoorChanged(valueId, 854, 853);
    CBaseSect::OnAccessoryChanged(accessoryId, valueId);
    PostFanUpdate();
}

// ---- calculated state -------------------------------------------------------------

bool CFiltriACella::IsCalculated()
{
    // A plate's bank laid out past the limit takes its face velocity at it.
    m_bChanged = !m_bPastLimit && AboveLimit(*this, m_nAirflow, 10) ? 1 : 0;
    // The query is not a plain read: it refreshes m_bChanged first. Over the limit, GetWeight then
    // gives 0.0 and GetPressureDrop gives -1.0.
    return m_bCalculated && !m_bChanged;
}

bool CFiltriConTasche::IsCalculated()
{
    // Only the flag records that the limit is passed; the answer rests on m_bCalculated alone.
    // Each bag kind has its own limit element, 8 for bags and 9 for cells with bags. Without an
    // offer the airflow counts as 0.
    m_bChanged = AboveLimit(*this, m_pOffer ? m_pOffer->GetAirflowAt(m_nPosition) : 0.0, KindIds().velocityElement) ? 1 : 0;
    return m_bCalculated != 0;
}

bool CFiltriAssoluti::IsCalculated()
{
    m_bChanged = AboveLimit(*this, m_pOffer ? m_pOffer->GetAirflowAt(m_nPosition) : 0.0, 11) ? 1 : 0;
    // Besides the limit, the bank counts as not calculated while the offer's OPZIONEGRANDEZZA is
    // set.
    return m_bCalculated && !m_bChanged && !(m_pOffer && m_pOffer->OPZIONEGRANDEZZA);
}

bool CFiltriCarboneAttivo::IsCalculated()
{
    m_bChanged = AboveLimit(*this, m_pOffer ? m_pOffer->GetAirflowAt(m_nPosition) : 0.0, 40) ? 1 : 0;
    return m_bCalculated && !m_bChanged;
}

bool CFiltriRotativi::IsCalculated()
{
    // Leaves before any message is set or sent. m_bChanged is only read here, unlike in the other
    // kinds, which recompute it.
    if (!m_bCalculated || m_bChanged)
        return false;
    int message = 0;
    // The machine id is tested first, so id 4 gives 30060 at any velocity. Id 8 gives 30066 from
    // 3.2 upwards, 3.2 included, and no message below that.
    if (m_nLastMachineId < 6)
        message = 30060;
    else if (m_pOffer && m_pOffer->GetAirVelocityAt(m_nPosition) >= 3.2)
        message = 30066;
    // Also called with 0, so that a message from an earlier check is replaced once the condition
    // is gone.
    SetStatusMessage(message);
    // The section's own form shows the message (no form, nothing to tell).
    if (auto *view = dynamic_cast<QObject *>(m_pHostView)) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack. Posting it instead would need a heap object.
        zolva::platform::WindowMessageEvent refresh(UM_UPDATE_DESCRIPTION, 0, 1);
        QCoreApplication::sendEvent(view, &refresh);
    }
    // Either message makes the section count as not calculated, which in turn blanks its weight
    // and pressure drop.
    return message == 0;
}

// ---- calculation ---------------------------------------------------------------------

void CFiltriACella::Calculate(int machineId)
{
    // Worked out before the base call, which can change the very fields compared here. The real
    // machine id is part of the test, so the same machineId on another real machine is not taken
    // as cached.
    const bool cached = m_pOffer && machineId == m_nLastMachineId && m_bCalculated
                        && m_pOffer->IDMacchinaReale == m_nLastRealMachineId;
    CFiltri::Calculate(machineId);
    if (cached || !m_bCalculated)
        return;
    // The picture of the cell bank, and the unit's inspection rule above size 12.
    m_picture.Load(QDir(AppState().m_strDisegniPath).filePath(QStringLiteral("sinteticoSM.emf")));
    // Machine 12 gives 0 and 13 gives 1. HasOwnPanels may later put it back to 0 when the section
    // ahead serves for access.
    m_nInspectionAccess = machineId > 12 ? 1 : 0;
}

void CFiltriConTasche::Calculate(int machineId) { CFiltri::Calculate(machineId); }

void CFiltriAssoluti::Calculate(int machineId)
{
    // Replaces the TIPO 5 set by the constructor. It must be in place before the base calculation,
    // and it stays 14 afterwards.
    m_nTipo = 14;
    CFiltri::Calculate(machineId);
}

void CFiltriCarboneAttivo::Calculate(int machineId)
{
    CFiltri::Calculate(machineId);
    // Tested after the base calculation, so that its result cannot set the flag again.
    if (m_pOffer && m_pOffer->IsExecutionType3(false))
        m_bCalculated = 0; // not available in execution type 3
}

void CFiltriRotativi::Calculate(int machineId)
{
    CFiltri::Calculate(machineId);
    // After the base call for the same reason as in the carbon filter: the exclusion must have the
    // last word.
    if (m_pOffer && m_pOffer->IsExecutionType3(false))
        m_bCalculated = 0;
}

void CFiltriACella::FindFilterCell(bool turned, std::vector<ResultFiltro> &list) { CFiltri::FindFilterCell(turned, list); }

// ---- doors, panels, pictures, attenuation ----------------------------------------------

bool CFiltriACella::HasInspectionDoor(int) { return true; }

bool CFiltriConTasche::HasInspectionDoor(int) { return GetAccessoryValue(KindIds().door) == KindIds().doorWith; }

bool CFiltriACella::HasOwnPanels()
{
    // Positions count from 1 while GetSection counts from 0, so the section ahead is at
    // m_nPosition - 2. For position 4 that is GetSection(2), or GetSection(1) when a joint lies
    // between. The first section has nothing ahead of it and keeps its own panels.
    if (!m_pOffer || m_nPosition < 2)
        return true;
    CBaseSect *prev = m_pOffer->GetSection(m_nPosition - 2);
    // Looks past one joint only. At position 2 a joint has nothing before it, so prev becomes null
    // and the test below fails.
    if (prev && prev->m_nType == SECT_JOINT)
        prev = m_nPosition > 2 ? m_pOffer->GetSection(m_nPosition - 3) : nullptr;
    // A mixing box qualifies only from a length of 550 and with a placement other than 63: at 549
    // the filter keeps its own panels. A plate recovery qualifies at any length.
    if (prev && ((prev->m_nType == SECT_MIXING_BOX_1 && prev->GetAccessoryValue(mixing_option::kOwnPlacement) != 63 && prev->GetLength() >= 550)
                 || prev->m_nType == SECT_PLATE_RECOVERY)) {
        // This query also changes state: the inspection access that Calculate chose is cleared
        // here.
        m_nInspectionAccess = 0;
        return false;
    }
    return true;
}

int CFiltriACella::DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    // PosRipresa is -1 when there is none and is compared with the zero-based position: with
    // PosRipresa 2, the flag is set from position 4 on. It is only ever set here, not cleared.
    if (m_pOffer && m_bUpperLevel && m_pOffer->PosRipresa != -1 && m_nPosition - 1 > m_pOffer->PosRipresa)
        m_bAfterSplitPicture = 1;
    return ISectionDrawing::DrawPicture(dc, left, base, right, top, oriented);
}

int CFiltriAssoluti::DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    return ISectionDrawing::DrawPicture(dc, left, base, right, top, oriented);
}

void CFiltriConTasche::LoadAttenuation(double, bool)
{
    // Both parameters are ignored, as the rows come from the kind and its options. Clearing first
    // means a space-only section ends with no attenuation.
    m_dAttenuation.fill(0.0);
    const Ids &ids = KindIds();
    if (GetAccessoryValue(ids.spaceOnly) == ids.spaceOnlyValue)
        return;
    // The bag row goes in first without adding, then the prefilter's row 10 is added to it. In the
    // reverse order the bag row would replace the prefilter's share.
    ISectionPricing::LoadAttenuation(ids.attenuationRow, false);
    if (PrefilterIndex() >= 0)
        ISectionPricing::LoadAttenuation(10, true);
}

// ---- lengths ---------------------------------------------------------------------

namespace {
bool IsType(CBaseSect *s, int type) { return s && s->m_nType == type; }
} // namespace

int CFiltriACella::GetLength() { return KindLength(); }
int CFiltriConTasche::GetLength() { return KindLength(); }
int CFiltriAssoluti::GetLength() { return KindLength(); }
int CFiltriCarboneAttivo::GetLength() { return KindLength(); }
int CFiltriRotativi::GetLength() { return KindLength(); }

int CFiltriACella::LengthRule()
{
    // Each end that closes a module adds 135, or 85 when it also ends the line. A bank alone in a
    // module in the middle of the line thus gets 70 + 135 + 135 = 340 on top of its catalogue
    // length, before depth and neighbours.
    int L = m_anLunghezze[0] + 70;
    CBaseSect *next = NextOnLine();
    if (IsFirstInModule()) {
        L += 135;
        if (IsFirstOfLine())
            L -= 50;
    }
    // The first section of a vertical unit gets no closing allowance when its next section is
    // neither at PosRipresa nor a joint. next is tested before it is used, since the filter may be
    // the last on its line.
    const bool stackedStart = m_nPosition == 1 && m_pOffer && m_pOffer->Verticale && next
                              && next->GetPosition() - 1 != m_pOffer->PosRipresa && next->m_nType != SECT_JOINT;
    if (IsLastInModule() && !stackedStart) {
        L += 135;
        if (IsLastOfLine())
            L -= 50;
    }
    if (GetAccessoryValue(filter_option::kCellDepth) == 440)
        L += 50;
    L = WithLengthRules(L);
    // The neighbour allowances do not apply to the section at position 1.
    if (m_nPosition != 1) {
        if (IsType(next, SECT_FAN))
            L += 50;
        if (IsType(next, SECT_SILENCER))
            L += 50;
    }
    // In this kind the length factor comes last and scales the neighbour allowances too. The other
    // kinds apply the factor first and WithLengthRules after it, so the two steps should not be
    // swapped casually.
    return ApplyLengthFactor(L);
}

int CFiltriConTasche::LengthRule()
{
    const Ids &ids = KindIds();
    int L = m_anLunghezze[size_t(ids.lengthColumn)];
    CBaseSect *next = NextOnLine();
    if (IsType(next, SECT_FAN))
        L += 50;
    if (IsType(next, SECT_SILENCER))
        L += 50;
    if (IsAtModuleEdge())
        L += 20;
    // The catalogue length includes the prefilter. Without one, and with a fan next, away from a
    // module edge and with no door, the -50 and +50 cancel and the catalogue length stands.
    if (!m_bPrefiltro)
        L -= 50;
    // Only a fitted door adds room at the module ends: 135 for each end, or 85 where that end is
    // also the end of the line.
    if (GetAccessoryValue(ids.door) == ids.doorWith) {
        if (IsFirstInModule()) {
            L += 135;
            if (IsFirstOfLine())
                L -= 50;
        }
        if (IsLastInModule()) {
            L += 135;
            if (IsLastOfLine())
                L -= 50;
        }
    }
    L = ApplyLengthFactor(L);
    return WithLengthRules(L);
}

int CFiltriAssoluti::LengthRule()
{
    int L = m_anLunghezze[3];
    CBaseSect *next = NextOnLine();
    if (IsType(next, SECT_FAN))
        L += 50;
    if (IsType(next, SECT_SILENCER))
        L += 50;
    const int door = GetAccessoryValue(filter_option::kAbsoluteExtraction);
    // Both answers of the extraction option add 100; any other stored value adds nothing.
    if (door == 850 || door == 849)
        L += 100;
    return WithLengthRules(ApplyLengthFactor(L));
}

int CFiltriCarboneAttivo::LengthRule()
{
    int L = m_anLunghezze[4];
    CBaseSect *next = NextOnLine();
    if (IsType(next, SECT_FAN))
        L += 50;
    if (IsType(next, SECT_SILENCER))
        L += 50;
    return WithLengthRules(ApplyLengthFactor(L));
}

int CFiltriRotativi::LengthRule()
{
    int L = m_anLunghezze[1];
    CBaseSect *next = NextOnLine();
    if (IsType(next, SECT_FAN))
        L += 50;
    if (IsType(next, SECT_SILENCER))
        L += 200;
    // A silencer ahead needs the extra 200 only when extraction is fitted, while one behind always
    // does. With both, and at a module edge, the section grows by 600.
    if (IsType(PrevOnLine(), SECT_SILENCER) && GetAccessoryValue(filter_option::kRotaryExtraction) == 854)
        L += 200;
    if (IsAtModuleEdge())
        L += 200;
    return WithLengthRules(ApplyLengthFactor(L));
}

// ---- weights ---------------------------------------------------------------------

double CFiltriACella::GetWeight()
{
    if (!IsCalculated() || !m_pOffer)
        return 0.0;
    // Emptied before the read, so a failed read does not leave the parts of an earlier result
    // behind.
    m_arrPesi.clear();
    std::vector<double> row;
    if (!ReadWeights(m_pOffer->IDMacchinaReale, row))
        return 0.0;
    const bool deep = GetAccessoryValue(filter_option::kCellDepth) == 440;
    // Column 2 is counted for every class, and the class's own column is added to it.
    m_arrPesi.push_back(Column(row, 2));
    switch (GetAccessoryValue(filter_option::kCellClass)) {
    case 3: m_arrPesi.push_back(Column(row, deep ? 5 : 3)); break;
    case 2: m_arrPesi.push_back(Column(row, deep ? 19 : 18)); break;
    // A 48 mm G3 cell adds no entry, so the list then holds column 2 alone; the 98 mm one adds
    // column 4.
    case 1:
        if (deep)
            m_arrPesi.push_back(Column(row, 4));
        break;
    case 959: m_arrPesi.push_back(Column(row, deep ? 28 : 27)); break;
    case 960: m_arrPesi.push_back(Column(row, deep ? 30 : 29)); break;
    default: break;
    }
    double total = 0.0;
    for (double w : m_arrPesi)
        total += w;
    return total + CBaseSect::GetWeight();
}

double CFiltriConTasche::GetWeight()
{
    if (!IsCalculated() || !m_pOffer)
        return 0.0;
    const Ids &ids = KindIds();
    m_arrPesi.clear();
    std::vector<double> row;
    // A space-only section weighs 0.0 altogether, without even the base section's weight.
    if (!ReadWeights(m_pOffer->IDMacchinaReale, row) || GetAccessoryValue(ids.spaceOnly) == ids.spaceOnlyValue)
        return 0.0;
    const int bag = BagIndex();
    // An entry is pushed even when it is 0.0, so the order stays fixed: bag, then column 2 and the
    // prefilter class if there is a prefilter, then the third option. That makes two entries
    // without a prefilter and four with one.
    m_arrPesi.push_back(bag >= 0 ? Column(row, ids.bagWeightColumns[size_t(bag)]) : 0.0);
    if (m_bPrefiltro) {
        m_arrPesi.push_back(Column(row, 2));
        const bool deep = GetAccessoryValue(ids.depth) == ids.depthValues[1];
        double w = 0.0;
        switch (PrefilterIndex()) { // G3, metallic, G4, M5, M6
        case 0: w = deep ? Column(row, 4) : 0.0; break;
        case 1: w = Column(row, deep ? 5 : 3); break;
        case 2: w = Column(row, 18); break;
        case 3: w = Column(row, deep ? 28 : 27); break;
        case 4: w = Column(row, deep ? 30 : 29); break;
        default: break;
        }
        m_arrPesi.push_back(w);
    }
    const int third = GetAccessoryValue(ids.third);
    // The first of the three values adds nothing; the second takes column 21 and the third column
    // 23.
    m_arrPesi.push_back(third == ids.thirdValues[1] ? Column(row, 21) : third == ids.thirdValues[2] ? Column(row, 23) : 0.0);
    double total = 0.0;
    for (double w : m_arrPesi)
        total += w;
    return total + CBaseSect::GetWeight();
}

double CFiltriAssoluti::GetWeight()
{
    if (!IsCalculated() || !m_pOffer)
        return 0.0;
    m_arrPesi.clear();
    std::vector<double> row;
    // H14 cells weigh as the row of the machine id plus 1000.
    const int id = m_pOffer->IDMacchinaReale + (GetAccessoryValue(filter_option::kAbsoluteClass) == 956 ? 1000 : 0);
    if (!ReadWeights(id, row) || GetAccessoryValue(filter_option::kAbsoluteSpaceOnly) == 30)
        return 0.0;
    const int cls = GetAccessoryValue(filter_option::kAbsoluteClass);
    // The columns go with the row chosen above: for H14 on real machine 7, column 26 is read from
    // row 1007, while the other classes read row 7.
    m_arrPesi.push_back(cls == 32 ? Column(row, 15) : cls == 33 ? Column(row, 16) : cls == 597 ? Column(row, 20)
                        : cls == 956 ? Column(row, 26) : 0.0);
    const int third = GetAccessoryValue(filter_option::kAbsoluteFrame);
    m_arrPesi.push_back(third == 735 ? Column(row, 22) : third == 736 ? Column(row, 24) : 0.0);
    double total = 0.0;
    for (double w : m_arrPesi)
        total += w;
    return total + CBaseSect::GetWeight();
}

double CFiltriCarboneAttivo::GetWeight()
{
    if (!IsCalculated() || !m_pOffer)
        return 0.0;
    m_arrPesi.clear();
    std::vector<double> row;
    if (!ReadWeights(m_pOffer->IDMacchinaReale, row))
        return 0.0;
    m_arrPesi.push_back(Column(row, 25));
    return m_arrPesi.back() + CBaseSect::GetWeight();
}

double CFiltriRotativi::GetWeight()
{
    // For this kind IsCalculated also sets the status message and refreshes the form, so asking
    // for the weight does both.
    if (!IsCalculated() || !m_pOffer)
        return 0.0;
    m_arrPesi.clear();
    std::vector<double> row;
    if (!ReadWeights(m_pOffer->IDMacchinaReale, row))
        return 0.0;
    m_arrPesi.push_back(Column(row, 6));
    return m_arrPesi.back() + CBaseSect::GetWeight();
}

// ---- pressure drops ----------------------------------------------------------------

double CFiltriACella::GetPressureDrop(int)
{
    // Cleared before any return, so an uncalculated section leaves no old drops behind. It answers
    // -1.0, which keeps "no result" apart from a true drop of 0.
    m_adDp.fill(0.0);
    if (!IsCalculated() || !m_pOffer)
        return -1.0;
    // A heat recovery's bank passes the recovery's outdoor flow, which the
    // user may have set apart from the unit's.
    const double flow = m_bInRecovery ? double(m_nAirflow) : m_pOffer->GetAirflowAt(m_nPosition);
    const double v = FaceVelocity(flow, 99);
    // The order must match the cases of CellCurve and is not the numeric order of the values: 3
    // (metallic) comes second and so selects curve 1.
    static constexpr int kClasses[] = {1, 3, 2, 959, 960}; // G3, metallic, G4, M5, M6
    const int value = GetAccessoryValue(filter_option::kCellClass);
    const auto it = std::find(std::begin(kClasses), std::end(kClasses), value);
    const double dp = it == std::end(kClasses) ? 0.0 : CellCurve(int(it - std::begin(kClasses)), GetAccessoryValue(filter_option::kCellDepth) == 440, v);
    SetStageDrops(false, dp, true);
    UpdateDirtyPressureDrop(false);
    return StateValue(false);
}

double CFiltriATasca::GetPressureDrop(int)
{
    m_adDp.fill(0.0);
    if (!m_pOffer || GetAccessoryValue(filter_option::kBagSpaceOnly) == 4)
        return 0.0;
    const double v = FaceVelocity(m_pOffer->GetAirflowAt(m_nPosition), m_nPosition);
    const int pre = PrefilterIndex();
    // With no prefilter its stage is left as the fill above made it. Depth 608 selects the 98 mm
    // curve where the class has one.
    if (pre >= 0) {
        SetStageDrops(true, CellCurve(pre, GetAccessoryValue(filter_option::kBagPrefilterDepth) == 608, v), false);
        UpdateDirtyPressureDrop(true);
    }
    double dp = 0.0;
    // F7 at 2 m/s: 22.596 * 4 - 53.958 * 2 + 97.419 = 79.89 Pa.
    switch (GetAccessoryValue(filter_option::kBagClass)) {
    case 14: dp = Poly(21.636, -70.036, 103.31, v); break;
    case 15: dp = Poly(22.596, -53.958, 97.419, v); break;
    case 16: dp = Poly(5.9943, 37.63, -14.283, v); break;
    case 441: dp = Poly(11.154, 39.792, 29.407, v); break;
    default: break;
    }
    SetStageDrops(false, dp, true);
    UpdateDirtyPressureDrop(false);
    // Air passes the prefilter and the bags in series, so the two stages' drops add up.
    return StateValue(false) + StateValue(true);
}

double CFiltriACellaTasca::GetPressureDrop(int)
{
    m_adDp.fill(0.0);
    if (!m_pOffer || GetAccessoryValue(filter_option::kCellBagSpaceOnly) == 17)
        return 0.0;
    const double v = FaceVelocity(m_nAirflow, m_nPosition);
    const bool deep = GetAccessoryValue(filter_option::kCellBagPrefilterDepth) == 610;
    double pre = 0.0;
    // These are the same coefficients as in CellCurve, keyed by this kind's option values. A
    // change to a cell curve has to be made in both places.
    switch (GetAccessoryValue(filter_option::kCellBagPrefilter)) {
    case 19: pre = deep ? Poly(0.7474, 13.586, 11.33, v) : Poly(14.882, -34.362, 58.465, v); break;
    case 433: pre = deep ? Poly(1.0991, -4.5711, 8.0487, v) : Poly(2.8595, -10.335, 12.966, v); break;
    case 434: pre = Poly(1.4509, 32.9938, -8.7064, v); break;
    case 963: pre = Poly(-2.529, 48.92, -3.203, v); break;
    case 964: pre = deep ? Poly(7.485, 3.55, 46.12, v) : Poly(8.167, 2.932, 55.77, v); break;
    default: break;
    }
    SetStageDrops(true, pre, true);
    // Value 20 means no prefilter: its stage gets a drop of 0 above, and no dirty drop is worked
    // out for it.
    if (GetAccessoryValue(filter_option::kCellBagPrefilter) != 20)
        UpdateDirtyPressureDrop(true);
    double dp = 0.0;
    switch (GetAccessoryValue(filter_option::kCellBagClass)) {
    case 26: dp = Poly(21.45, -60.995, 82.602, v); break;
    case 27: dp = Poly(16.461, -25.138, 30.113, v); break;
    case 28: dp = Poly(26.156, -69.767, 76.223, v); break;
    case 29: dp = Poly(29.918, -84.307, 111.35, v); break;
    default: break;
    }
    SetStageDrops(false, dp, true);
    UpdateDirtyPressureDrop(false);
    return StateValue(false) + StateValue(true);
}

double CFiltriAssoluti::GetPressureDrop(int)
{
    m_adDp.fill(0.0);
    if (!m_pOffer || GetAccessoryValue(filter_option::kAbsoluteSpaceOnly) == 30)
        return 0.0;
    const double v = FaceVelocity(m_pOffer->GetAirflowAt(m_nPosition), m_nPosition);
    const int cls = GetAccessoryValue(filter_option::kAbsoluteClass);
    // E12, H13 and H14 share one curve. At 2 m/s it gives 146.98 Pa, against 84.26 Pa for E10; an
    // unknown class gives 0.
    const double dp = cls == 32 ? Poly(16.548, 19.226, -20.387, v)
                      : (cls == 33 || cls == 597 || cls == 956) ? Poly(36.354, -46.173, 93.909, v)
                                                                : 0.0;
    SetStageDrops(false, dp, true);
    UpdateDirtyPressureDrop(false);
    return StateValue(false);
}

double CFiltriCarboneAttivo::GetPressureDrop(int)
{
    m_adDp.fill(0.0);
    if (!m_pOffer || GetAccessoryValue(filter_option::kCarbonSpaceOnly) == 42)
        return 0.0;
    const double v = FaceVelocity(m_pOffer->GetAirflowAt(m_nPosition), m_nPosition);
    // One curve serves every form and grade, and with no constant term it gives 0 at zero
    // velocity.
    SetStageDrops(false, Poly(5.0841, 27.391, 0.0, v), true);
    UpdateDirtyPressureDrop(false);
    return StateValue(false);
}

double CFiltriRotativi::GetPressureDrop(int)
{
    m_adDp.fill(0.0);
    if (!IsCalculated() || !m_pOffer)
        return -1.0;
    const double v = FaceVelocity(m_pOffer->GetAirflowAt(m_nPosition), 99);
    // Same coefficients as the 48 mm G3 cell in CellCurve, so the two should change together.
    SetStageDrops(false, Poly(14.882, -34.362, 58.465, v), true);
    UpdateDirtyPressureDrop(false);
    return StateValue(false);
}
