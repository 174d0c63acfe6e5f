// The coil section: defaults, coil type, the check whether the stored
// selection still fits the unit, and the overrides that are not lengths,
// prices, texts, drawings or persistence (those have files of their own).

#include "sections/coils/BatteriaSect.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "platform/AppState.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "pricing/SheetMetalParts.h"
#include "sections/coils/InletAir.h"
#include "sections/multizone/MultizonaSect.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace {

// The three option tables of the coil kinds share one layout, so a coil_option index finds the
// matching accessory or value in whichever table is loaded. A new entry has to go to the same
// place in all of them.
constexpr std::array<std::int32_t, 34> kCoolingOptions{
    212, 213, 214, 215, 216, 231, 232, 294,                 // accessories
    623, 624, 625, 626, 627, 628, 640, 641, 642,            // values 8-16
    629, 630, 631, 632, 633, 636, 635, 634,                 // 17-24
    689, 695, 696, 697, 698, 836, 872, 915, 915};           // 25-33
// Entry 24 has no id for the heating coil; -99 holds its place so that the entries after it keep
// their index.
constexpr std::array<std::int32_t, 34> kHeatingOptions{
    209, 210, 211, 239, 240, 243, 244, 292,
    617, 618, 619, 620, 621, 622, 639, 638, 637,
    808, 802, 803, 804, 805, 807, 806, -99,
    688, 724, 725, 727, 726, 835, 871, 913, 913};

// Reads the loaded catalogue, so the result depends on its data. The fraction is dropped: an entry
// of 2.7 gives 12.
int PelvaSelectionOffset() { return int(std::trunc(10.0 + CatalogueBlocks().m_dMoltPelva[31])); }

// The refrigerants both phase-change coils are rated for, by fluid id, in
// the forms' order: one list, the condensing coil's form spelling four of
// the names its own way.
struct Refrigerant {
    const char *name;
    // The two names can differ for the same id, as R410A and R410 do for 16, so code should
    // identify the fluid by its id.
    const char *condensingName;
    int id;
};
constexpr Refrigerant kRefrigerants[] = {
    {"R22", "R22", 5},       {"R134A", "R134a", 4},   {"R407C", "R407c", 12}, {"R404A", "R404a", 13},
    {"R410A", "R410", 16},   {"R507A", "R507A", 15},  {"R407F", "R407F", 72}, {"R448A", "R448A", 78},
    {"R449A", "R449A", 79},  {"R452A", "R452A", 81},  {"R513A", "R513A", 80}, {"R32", "R32", 82}};

// The pairs hold pointers to string literals, which live as long as the program, so the list can
// be kept without copying the names.
std::vector<std::pair<const char *, int>> RefrigerantList(bool condensing)
{
    std::vector<std::pair<const char *, int>> list;
    for (const Refrigerant &r : kRefrigerants)
        list.emplace_back(condensing ? r.condensingName : r.name, r.id);
    return list;
}

} // namespace

const std::vector<std::pair<const char *, int>> &CBatteriaEvapSect::Refrigerants()
{
    // Built on the first call and kept, so the returned reference stays valid; the condensing coil
    // has its own list for its spellings.
    static const auto list = RefrigerantList(false);
    return list;
}

const std::vector<std::pair<const char *, int>> &CBatteriaCondSect::Refrigerants()
{
    static const auto list = RefrigerantList(true);
    return list;
}

// Sets up a coil that has no kind yet. The option ids are placeholders until SetCoilType or a
// derived class loads a real table.
CBatteriaSect::CBatteriaSect()
{
    m_aOptionIds.fill(-99);
    m_aOptionIds[5] = m_aOptionIds[6] = -1;
    TIPOSELEZIONE = PelvaSelectionOffset();
    if (AppState().m_nIndiaProject) {
        TipoBatt = 2;
        PassoAlette = 10.0;
    }
    m_strTemplate = QStringLiteral("batteria0.ogl");
    m_nTypeTextId = 10230;
    m_nPictureWidthShare = 60;
    ResetDrawGeometry();
    m_valve.Reset();
}

CBatteriaSect::~CBatteriaSect() = default;

// Turns the coil into the given kind. Only types 3 and 4 have a text and template here; any type
// other than heating gets the cooling values and option table while its text and template stay as
// they were.
void CBatteriaSect::SetCoilType(int type)
{
    m_nType = type;
    ISectionDrawing::LoadPicture(1);
    struct Kind {
        int type, textId;
        const char *templateName;
    };
    for (const Kind &k : {Kind{4, 10230, "bRiscaldamento.ogl"}, Kind{3, 10220, "bRaffreddamento.ogl"}}) {
        if (k.type != type)
            continue;
        m_strTypeText = AppLanguage().GetText(k.textId);
        m_nTypeTextId = k.textId;
        m_strTemplate = QString::fromLatin1(k.templateName);
    }
    if (type == SECT_HEATING_COIL) {
        // Inlet air and water temperatures for winter duty. Umgin is not set in this branch and
        // keeps its earlier value, while the cooling branch sets it to 50.
        Tgin = -5.0;
        m_nCoilDuty = 1;
        Tlin = 80.0;
        Tlout = 70.0;
        m_picture.Load(QDir(AppState().m_strDisegniPath).filePath(QStringLiteral("caldaSM.emf")));
        CIRCUITIDPMAX = 40.0;
        m_aOptionIds = kHeatingOptions;
    } else {
        Tgin = 32.0;
        Tlin = 7.0;
        Tlout = 12.0;
        m_nCoilDuty = 2;
        Umgin = 50.0;
        CIRCUITIDPMAX = 50.0;
        m_aOptionIds = kCoolingOptions;
    }
}

// Finds the tube entry for a wall thickness within the coil's geometry. A wall that is not in the
// table leaves the current entry unchanged.
int CBatteriaSect::TubeEntryForWall(int tipoBatt, int currentEntry, double tubeWall)
{
    // Compared as whole hundredths, so that 0.35 matches 35 despite its inexact binary form.
    const int hundredths = int(std::lround(tubeWall * 100.0));
    struct Step {
        int wall, entry;
    };
    auto pick = [&](std::initializer_list<Step> steps) {
        for (const Step &s : steps)
            if (s.wall == hundredths)
                return s.entry;
        return currentEntry;
    };
    // Type 2 has two groups with the same walls, entries 0 to 2 and 3 to 5, and the choice stays
    // in its group: a wall of 0.60 turns entry 1 into 2, but entry 4 into 5.
    if (tipoBatt == 2)
        return currentEntry <= 2 ? pick({{35, 0}, {40, 1}, {60, 2}}) : pick({{35, 3}, {40, 4}, {60, 5}});
    if (tipoBatt == 113)
        return pick({{30, 0}, {50, 1}});
    return pick({{40, 0}, {75, 1}, {100, 2}, {150, 3}});
}

// Fin entries come in two halves, 0 to 3 for thin fins and 4 to 7 for those from 0.2 up. Entry 1
// becomes 5 at 0.2 and goes back to 1 at 0.11; an entry already in the right half stays.
int CBatteriaSect::FinEntryForThickness(int currentEntry, double finThickness)
{
    if (finThickness >= 0.2 - 1e-9)
        return currentEntry < 4 ? currentEntry + 4 : currentEntry;
    return currentEntry >= 4 ? currentEntry - 4 : currentEntry;
}

// Updates the caller's form entries and the coil's own fields together. Nothing changes unless
// kind is 1 and both pointers are given.
void CBatteriaSect::SyncTubeAndFinTypes(int kind, int *tubeEntry, int *finEntry, double tubeWall, double finThickness)
{
    if (kind != 1 || !tubeEntry || !finEntry)
        return;
    *tubeEntry = TubeEntryForWall(TipoBatt, *tubeEntry, tubeWall);
    // The tube type counts from 1 and the form entry from 0, whereas the fin type below equals its
    // entry.
    TipoTubo = std::int16_t(*tubeEntry + 1);
    *finEntry = FinEntryForThickness(*finEntry, finThickness);
    TipoAletta = std::int16_t(*finEntry);
}

// Walks from the coil's own place towards the start of its air line and answers false at the first
// fan. Without a unit the answer is true.
bool CBatteriaSect::HasNoFanUpstream() const
{
    if (!m_pOffer)
        return true;
    for (int i = m_nPosition - 1; i >= 0; --i) {
        const CBaseSect *s = m_pOffer->GetSection(i);
        if (s && s->m_nType == SECT_FAN)
            return false;
        // The line begins at section 0 or at PosRipresa. The test comes after the fan test, so a
        // fan standing right there still counts.
        if (i == 0 || i == m_pOffer->PosRipresa)
            return true;
    }
    return true;
}

// Returns the chosen value of an accessory, or kNone when this kind of coil does not have it, so
// callers must test for kNone before they compare.
int CBatteriaSect::OptionValue(int accessoryEntry) const
{
    const int id = m_aOptionIds[size_t(accessoryEntry)];
    return id == coil_option::kNone ? coil_option::kNone : GetAccessoryValue(id);
}

bool CBatteriaSect::OptionIs(int accessoryEntry, int valueEntry) const
{
    const int accessory = m_aOptionIds[size_t(accessoryEntry)];
    const int value = m_aOptionIds[size_t(valueEntry)];
    // A missing entry on either side is not a match; otherwise two absent ids could look equal.
    if (accessory == coil_option::kNone || value == coil_option::kNone)
        return false;
    return GetAccessoryValue(accessory) == value;
}

bool CBatteriaSect::HasSeparatorOption() const
{
    if (m_aOptionIds[coil_option::kSeparator] == coil_option::kNone)
        return false;
    // Any value other than the kind's own "no separator" id counts as a separator.
    return GetAccessoryValue(m_aOptionIds[coil_option::kSeparator]) != m_aOptionIds[coil_option::kNoSeparator];
}

// ---- overrides ------------------------------------------------------------

double CBatteriaSect::GetFaceWidth() { return 100.0; }
void CBatteriaSect::ResetExtraValue() { CBaseSect::ResetExtraValue(); }

void CBatteriaSect::ResetPercentages(double value)
{
    CBaseSect::ResetPercentages(value);
    // The connection side gets 200 more, at entry 2 for side 1 and entry 4 for side 2. It has to
    // follow the base call, which resets the values.
    m_dPercentages[GetServiceSide() == 1 ? 2 : 4] += 200.0;
}

// Answers 1 or 2; without a unit, or with any other stored side, it is 2.
int CBatteriaSect::GetServiceSide() { return m_pOffer && m_pOffer->latoattacchi == 1 ? 1 : 2; }

bool CBatteriaSect::HasDropSeparator()
{
    // Each kind's own "none" value of its separator accessory.
    switch (m_nType) {
    case SECT_COOLING_COIL: return GetAccessoryValue(coil_option::kCoolingSeparator) != 629;
    case SECT_HEATING_COIL: return GetAccessoryValue(coil_option::kHeatingSeparator) != 808;
    case SECT_DX_COIL: return GetAccessoryValue(coil_option::kDxSeparator) != 647;
    case SECT_CONDENSER_COIL: return GetAccessoryValue(coil_option::kCondenserSeparator) != 815;
    default: return true;
    }
}

// The flag passed in is ignored. With a separator chosen, a second load with id 100 follows that
// of the coil.
void CBatteriaSect::LoadAttenuation(double id, bool)
{
    ISectionPricing::LoadAttenuation(id, false);
    if (HasSeparatorOption())
        ISectionPricing::LoadAttenuation(100.0, false);
}

// Lets a module end after this coil when it has become too long and a cooling coil comes next,
// unless a coil or humidifier stands before. This needs a level above 6; a maximum length of 0
// means no limit, and other cases go to the base class.
bool CBatteriaSect::CanEndModuleAfter(double runningLength, int level)
{
    if (m_pOffer) {
        CBaseSect *next = m_pOffer->GetNextSectionOnLine(m_nPosition, 1);
        CBaseSect *prev = m_pOffer->GetPrevSectionOnLine(m_nPosition, 1);
        if (next && level > 6 && m_pOffer->MaxModuleLength > 0 && runningLength > m_pOffer->MaxModuleLength
            && next->m_nType == SECT_COOLING_COIL && (!prev || !IsCoilOrHumidifierSection(prev)))
            return true;
    }
    return CBaseSect::CanEndModuleAfter(runningLength, level);
}

int CBatteriaSect::GetDrainPanKind() { return GetAccessoryValue(coil_option::kCoolingSeparator) == 629 ? 1 : 2; }

// True does not mean that the outputs were filled: without a connection they are left as they came
// in, so the caller has to initialise them.
bool CBatteriaSect::GetConnectionKind(int &kind, int &size)
{
    if (!m_pOffer || m_pOffer->ESECUZIONE == 3)
        return false;
    if (!m_bConnection)
        return true;
    // This changes the unit and stands before the reads of Serie and SpessorePannelli, so both are
    // taken after it.
    m_pOffer->SetThermalBreakSeries(true);
    kind = m_pOffer->Serie;
    size = m_pOffer->SpessorePannelli;
    return true;
}

// Sets the inlet temperature and humidity from the air that reaches the section. False leaves both
// untouched.
bool CBatteriaSect::TakeUnitInlet()
{
    // The unit's own coils and a multizone's zone coils, which take the air
    // that reaches their section; a run-around coil rates its loop's air.
    if (!m_pOffer || m_nType < SECT_DX_COIL || m_nType > SECT_ELECTRIC_HEATER)
        return false;
    CBaseSect *at = m_pOffer->GetSection(m_nPosition - 1);
    const auto *zones = dynamic_cast<const CMultizonaSect *>(at);
    // A coil that is neither the section at its position nor a zone coil of the multizone there,
    // such as a temporary copy, keeps its own inlet.
    if (at != this && !(zones && (zones->CoolingCoil() == this || zones->HeatingCoil() == this)))
        return false;
    using namespace zolva::air;
    // Cooling and direct-expansion coils are rated for summer air, the others for winter air.
    const Season season = m_nType == SECT_COOLING_COIL || m_nType == SECT_DX_COIL ? Season::Summer : Season::Winter;
    const std::optional<AirState> in = InletAt(*m_pOffer, m_nPosition, season);
    if (!in)
        return false;
    Tgin = in->t;
    const CGas air;
    // TipoUmgin decides what Umgin holds: 2 a humidity ratio, 3 a wet-bulb temperature, otherwise
    // relative humidity. InletHumidityRatio decodes it by the same cases, so the two must change
    // together.
    switch (TipoUmgin) {
    case 2: Umgin = in->x; break;
    case 3: Umgin = air.GetWetBulbTemperature(in->t, in->rh, 1.013); break;
    default: Umgin = in->rh; break;
    }
    return true;
}

double CBatteriaSect::InletHumidityRatio() const
{
    const CGas air;
    switch (TipoUmgin) {
    case 2: return Umgin;
    case 3: return air.GetHumidityRatioFromWetBulb(Umgin, Tgin, 1.013);
    default: return air.GetHumidityRatio(Tgin, Umgin, 1.013);
    }
}

// Works out the outlet humidity for the temperature that is shown, which may differ from the rated
// one. Air at -5 degrees and 80 % heated to 20 degrees keeps its moisture and ends at about 14 %.
void CBatteriaSect::SetOutletState(double shownT, double ratedT, double ratedRh)
{
    const CGas air;
    // A heated air keeps its moisture exactly; a cooled one has what the
    // rating left it. The relative humidity follows from the state shown.
    const double x = m_nCoilDuty == 1 ? InletHumidityRatio() : air.GetHumidityRatio(ratedT, ratedRh, 1.013);
    // A negative ratio marks a state that could not be worked out, and the rated humidity is used.
    // The cap stops a shown temperature below saturation from giving more than 100 %.
    Umgout = x >= 0.0 ? std::min(100.0, air.GetRelativeHumidity(shownT, x, 1.013)) : ratedRh;
}

// Starts a rating and hands back what RefuseRating needs to undo it. Zero rows mean that there is
// no selection until the rating succeeds.
CBatteriaSect::RatingStart CBatteriaSect::BeginRating()
{
    // Must be taken before TakeUnitInlet, which overwrites the inlet values saved here.
    const RatingStart was{Ranghi, Tgin, Umgin, GetWarningTextId()};
    TakeUnitInlet();
    Ranghi = 0;
    SetStatusMessage(0);
    return was;
}

// Puts back the rows, inlet air and message of the earlier selection, so a refused rating leaves
// these four as they were.
void CBatteriaSect::RefuseRating(const RatingStart &was)
{
    Ranghi = was.rows;
    Tgin = was.tgin;
    Umgin = was.umgin;
    SetStatusMessage(was.status);
}

// Follows the unit's air, flow and face size and drops the selection when they no longer match.
// Parts and times are rebuilt only for another machine or after the calculated flag was cleared.
void CBatteriaSect::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    TakeUnitInlet();
    const int flow = u.GetAirflowAt(m_nPosition);
    const int width = u.GetFaceWidthAt(m_nPosition);
    const int height = u.GetFaceHeightAt(m_nPosition);
    const auto store = [&] {
        m_dCalcAirflow = flow;
        m_nFinnedLength = std::int16_t(width);
        m_nFinnedHeight = std::int16_t(height);
    };
    // With the project flag set, a different height alone does not drop the selection. Otherwise
    // any change of flow, width or height is stored and clears the rows.
    if (!(m_dCalcAirflow == flow && m_nFinnedLength == width && (AppState().m_nIndiaProject || m_nFinnedHeight == height))) {
        store();
        Ranghi = 0;
    }
    // On the same machine the rows survive unless the comparison above has just cleared them.
    if (machineId == m_nLastMachineId && m_bCalculated && u.IDMacchinaReale == m_nLastRealMachineId)
        return;
    m_nLastMachineId = machineId;
    Ranghi = 0;
    m_nLastRealMachineId = u.IDMacchinaReale;
    m_bCalculated = 1;
    store();
    // A face without area cannot be rated. The cleared flag also sends the next call through the
    // full path again.
    if (double(width) * double(height) < 1.0)
        m_bCalculated = 0;
    m_nLimits[2] = u.m_nSizeLimit;
    zolva::pricing::BuildSectionParts(u, *this, -1, 1);
    LoadTimes(-1, false);
}

// Needs a calculated section, at least one row and no pending change. A condensing coil does not
// pass while the unit has OPZIONEGRANDEZZA set.
bool CBatteriaSect::IsCalculated()
{
    if (!m_bCalculated || Ranghi <= 0 || m_bChanged)
        return false;
    if (m_nType == SECT_CONDENSER_COIL && m_pOffer && m_pOffer->OPZIONEGRANDEZZA)
        return false;
    const int frame = OptionValue(coil_option::kFrame);
    // Frames 16 and 25 go only with the plain frame option, or with a kind that has no frame
    // option.
    return !(frame != coil_option::kNone && frame != m_aOptionIds[coil_option::kPlainFrameValue]
             && (TEL == 16 || TEL == 25));
}

double CBatteriaSect::GetPartValue()
{
    // Cleared first so that a value from an earlier call does not remain when the base class works
    // out the new one.
    m_dSectionValue = 0.0;
    return CBaseSect::GetPartValue();
}

// Answers 2 when a partition is needed on the given side and 0 when not. Next to another coil, a
// joint, an electric heater or the end of the line there is none.
int CBatteriaSect::GetPartitionKind(int side)
{
    if (!m_pOffer)
        return 0;
    const auto isCoilLike = [](const CBaseSect *s) {
        // A missing neighbour counts as a coil. This also guards the callers below, which read the
        // neighbour's type only after this test has failed.
        return !s || s->m_nType == SECT_JOINT || s->m_nType == SECT_DX_COIL || s->m_nType == SECT_CONDENSER_COIL
               || s->m_nType == SECT_COOLING_COIL || s->m_nType == SECT_HEATING_COIL
               || s->m_nType == SECT_RECOVERY_COIL;
    };
    if (side == 1) {
        CBaseSect *next = m_pOffer->GetNextSectionOnLine(m_nPosition, 1);
        if (isCoilLike(next) || next->m_nType == SECT_ELECTRIC_HEATER)
            return 0;
        return 2;
    }
    if (side == 2) {
        // Positions count from 1, so the section before is at index m_nPosition - 2: for position
        // 3 that is index 1.
        CBaseSect *before = m_pOffer->GetSection(m_nPosition - 2);
        if (isCoilLike(before) || before->m_nType == SECT_ELECTRIC_HEATER)
            return 0;
        // If the neighbour already has a partition on its side towards this coil, a second one
        // here would double it.
        return before->GetPartitionKind(1) == 2 ? 0 : 2;
    }
    return 0;
}

infoPannelliSezione &CBatteriaSect::AdjustModuleLayout(infoPannelliSezione &module)
{
    // One casing module, as any section: a coil alone in its module made
    // four of them, each longer by the end panels.
    CBaseSect::AdjustModuleLayout(module);
    // Runs after the base class has laid out the module, and only a calculated coil with something
    // to draw clears the flag.
    if (IsCalculated() && module.m_nDrawCount > 0)
        module.m_bDrawFlag = 0;
    return module;
}

// The argument is not used; the control valve is chosen from the coil's present state.
bool CBatteriaSect::PrepareControls(int)
{
    SelectControlValve();
    return true;
}

// Deliberately empty: a coil adds no item of its own here, and the text passed in stays as it is.
void CBatteriaSect::AddFlowItem(int, int, QString &) {}
