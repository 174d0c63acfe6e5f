// The water coil command's logic: checks, rating input, the rating call and
// its statuses, the write-back and the follow-up on the section.

#include "sections/coils/CoilRating.h"

#include "sections/common/InputRanges.h"
#include "sections/common/SupplierLibraries.h"

#include "db/CachedTables.h"
#include "db/DBCmdBase.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "platform/Options.h"
#include "db/PriceLists.h"
#include "db/Prezzi.h"
#include "platform/AppState.h"
#include "suppliers/LibraryTables.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "platform/Messages.h"
#include "platform/UserLevels.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilCatalogue.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zolva::coils {

namespace {

// Position sets the text: CoilMessageTextId gives entry i (from 0) the id 1140630 + 10 * (i + 1),
// so 130 maps to 1140640 and the last entry, 41100, to 1141270. The list is not in numeric order,
// and sorting it or inserting in the middle would shift the texts of the codes that follow.
constexpr std::array<int, 64> kCodes{
    130,   131,   150,   151,   10100, 10200, 10300, 10305, 10306, 10310, 10400, 10500, 10600, 10700, 10750, 10800,
    10900, 11000, 11010, 11020, 11030, 11040, 11050, 11070, 11080, 11090, 11100, 11200, 11300, 11310, 11320, 11330,
    11340, 11350, 11360, 11370, 11380, 11390, 11400, 11401, 11402, 11403, 11404, 11405, 11410, 11420, 11430, 11440,
    11450, 11460, 11470, 11480, 19000, 40000, 41000, 41110, 41120, 41140, 41150, 41160, 41170, 41180, 41190, 41100};

// The price put in result slot 27 when an automatic selection (mode 11) fails, so that a later
// look at the price recognises the failure.
constexpr double kFailedPrice = 9999999.0;


} // namespace

// Here n counts from 1 and must not be 0, as n - 1 is the array index. A factor that is not above
// zero counts as 1, so an empty entry leaves the figure it multiplies unchanged.
double EditionFactor(int n)
{
    const double v = CatalogueBlocks().m_dMoltPelva[size_t(n - 1)];
    return v > 0.0 ? v : 1.0;
}

// Fin types 4 to 7 are the thick forms of 0 to 3. For geometry 94, type 4 becomes fin 0 thick:
// 0.25 at a pitch of 8, but 0.2 at exactly 7.
double RatedFinThickness(int geometry, int finType, double finPitch)
{
    const int fin = finType < 4 ? finType : finType - 4;
    const bool thick = finType >= 4;
    switch (geometry) {
    case 1:
    case 2:
        if (thick)
            return 0.2;
        return fin == 0 || fin == 1 ? 0.11 : 0.1;
    case 94:
        if (fin == 0)
            return thick ? (finPitch > 7.0 ? 0.25 : 0.2) : 0.11;
        if (fin == 1)
            return thick ? 0.25 : 0.11;
        return thick ? 0.2 : 0.1;
    // This geometry tests the raw type, not the reduced one: type 1 gives 0.2, while type 5 gives
    // 0.1.
    case 113: return finType == 1 ? 0.2 : 0.1;
    default: return 0.1;
    }
}

// For a requirement in rows with circuit kind 0, clears the pressure drop limit in slot 32 and
// gives a circuit count in slot 17 instead. A height of 1200 in geometry 94 gives 1200 * 6 / 40 /
// 2 = 90 circuits for 6 rows and 1200 * 8 / 40 / 4 = 60 for 8. It has to run after the input is
// filled, which would otherwise overwrite both slots.
void SetRowsRequirementCircuits(const CBatteriaSect &coil, CoilRatingInput &in)
{
    if (coil.TipoCircuiti != 0)
        return;
    const double tubePitch = coil.TipoBatt == 1 ? 60.0 : coil.TipoBatt == 94 ? 40.0 : 30.0;
    const double rows = coil.m_dDesignValue;
    in[32] = 0.0;
    in[17] = std::trunc(coil.m_nFinnedHeight * rows / tubePitch / (rows >= 8.0 ? 4.0 : 2.0));
}

// The library returns 0 for a failed rating and leaves the reason in slot 24. A manual failure is
// reported at once. An automatic one is first turned into a result with the failed price, and the
// price check below then reports it, so a library answer that itself carries that price is refused
// too.
bool RatePhaseChangeCoil(const CoilRatingLibrary &library, CoilRatingInput &in, CoilRatingResult &result,
                         bool automatic, bool quietWithoutCode, const std::function<void(int code)> &report)
{
    if (!library.rate) {
        report(1000);
        return false;
    }
    char scratch[8] = {};
    int kept = 0;
    if (library.rate(in.data(), result.data(), scratch) == 0) {
        const int code = int(result.Number(24));
        if (!automatic) {
            // A failure without a code whose slot 1 was filled ends here unreported when the
            // caller asked for that; the rating still counts as failed.
            if (quietWithoutCode && code == 0 && result.Type(1) != CALC_VT_EMPTY)
                return false;
            report(code == 150 ? 15000 : code);
            return false;
        }
        // The code is kept aside because Reset wipes slot 24 along with the rest of the result.
        kept = code;
        result.Reset(CALC_VT_ERROR, 0.0);
        result.SetNumber(27, kFailedPrice);
    }
    if (automatic && result.Number(27) == kFailedPrice) {
        report(kept);
        return false;
    }
    return true;
}

// Returns 0 for a code without a text of its own, which callers use as the test for "no specific
// text".
int CoilMessageTextId(int code)
{
    if (code == -99)
        return 1019990;
    for (size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == code)
            return 1140630 + 10 * int(i + 1);
    return 0;
}

// An exact code wins over its thousands. 11070 is listed and gets its own text; 11075 is not, so
// status 11 gives 133890. Codes 8000 to 8999 give 0, meaning nothing is shown, and that test must
// stay ahead of the others because the fallback would give them 47400.
int RatingMessageTextId(int code)
{
    const int t = code / 1000;
    if (t == 8)
        return 0;
    if (const int id = CoilMessageTextId(code))
        return id;
    return RatingStatusTextId(t, 47400);
}

int RatingStatusTextId(int status, int fallback)
{
    switch (status) {
    case 1: return 47410;
    case 2: return 47430;
    case 3: return 47440;
    case 4: return 47450;
    case 5: return 47420;
    case 6: return 47460;
    case 7: return 47440;
    case 11: return 133890;
    case 15: return 47415;
    default: return fallback;
    }
}

CPhaseChangeRating::CPhaseChangeRating(CBatteriaSect &coil, CoilRatingLibrary library, int manualAccessory,
                                       int manualValue)
    : m_library(std::move(library)), m_base(coil), m_manualAccessory(manualAccessory), m_manualValue(manualValue)
{
    // Texts in the result are allocated by the library, so its own free function must release
    // them. The parameter has been moved from by now, hence the member is read.
    m_result.SetFreeText(m_library.freeText);
}

bool CPhaseChangeRating::Quiet() const { return m_base.GetOffer() && m_base.GetOffer()->IsSilent(); }

// Runs the rating in a fixed order: choice rules, checks, input, library, figure check,
// write-back. Refused inputs and refused figures hand the state from BeginRating to RefuseRating;
// a failed library rating returns without doing so. Nothing of the result reaches the coil before
// WriteBack.
bool CPhaseChangeRating::RunSteps(PhaseChangeFormState &state, bool quietWithoutCode)
{
    CBatteriaSect &c = m_base;
    const CBatteriaSect::RatingStart was = c.BeginRating();
    m_messageIds.clear();
    // The rules may move the geometry and tube, so they come before the checks and the input,
    // which must see the final choice. The form state follows the coil and is marked for a
    // refresh.
    if (ApplyChoiceRules(c)) {
        state.geometry = c.TipoBatt;
        ChoiceRulesApplied();
        state.refreshed = true;
    }
    if (state.selectionMode == 11) {
        c.SetAccessoryValue(m_manualAccessory, m_manualValue);
        c.TipoBatt = 94;
        c.PassoAlette = 2.0;
        state.geometry = 94;
        state.refreshed = true;
    }
    m_result.Reset(CALC_VT_ERROR, 0.0);
    if (!CheckStep()) {
        c.RefuseRating(was);
        return false;
    }
    FillStep(m_input);
    // The form entry counts from 0, so 3 here is requirement kind 4 on the coil, the number of
    // rows.
    if (state.designEntry == 3)
        SetRowsRequirementCircuits(c, m_input);
    if (!RatePhaseChangeCoil(m_library, m_input, m_result, state.selectionMode == 11, quietWithoutCode,
                             [this](int code) { ReportCode(code); }))
        return false;
    if (!RatingResultTaken(m_result, QStringLiteral("calcdll"), Quiet(), m_messageIds)) {
        c.RefuseRating(was);
        return false;
    }
    WriteBack();
    const int warning = int(m_result.Number(70));
    if (warning > 0 && CoilMessageTextId(warning) > 0)
        c.m_nWarningTextId = CoilMessageTextId(warning);
    return true;
}

// Works out the fin entry, and where needed the pitch entry, that fit a geometry, pitch and tube.
// A pitchEntry of -1 means the pitch stays. Geometry 94 with fin 2 at pitch 5 moves to the thick
// fin 6; geometry 1 with the same fin keeps 2 but gets pitch entry 3.
FinChoice CheckFinChoice(int g, double p, int f, int t, bool coatedFrame, bool limitedChoice)
{
    FinChoice out{f, -1};
    if (coatedFrame)
        f = out.finEntry = 1;
    // The limited choice has no fins 2 and 3, thin or thick: they fall back to 0, and 6 and 7 to
    // 4, which keeps the thickness. A coated frame has already forced entry 1, which this leaves
    // alone.
    if (limitedChoice) {
        if (f == 2 || f == 3)
            f = out.finEntry = 0;
        else if (f == 6 || f == 7)
            f = out.finEntry = 4;
    }
    // From here the list moves, f keeps the entry read at the start.
    const bool ok = (g == 1 && f != 0) || (g == 2 && f == 1);
    // A pitch above 4 or tube entry 3 calls for the thick form, except for the geometry and fin
    // pairs that ok lets through.
    if ((p > 4.0 || t == 3) && f < 4 && !ok)
        out.finEntry = f + 4;
    // Returns a thick fin to its thin form at any pitch, and above 4 also moves the pitch to entry
    // 3. It computes from f, not from out.finEntry, so it replaces what the thick fin rule above
    // has set instead of adding to it.
    const auto narrowPitch = [&] {
        if (p <= 4.0 && f >= 4)
            out.finEntry = f - 4;
        if (p > 4.0) {
            out.pitchEntry = 3;
            if (f >= 4)
                out.finEntry = f - 4;
        }
    };
    if (g == 1 && f != 0 && f != 4)
        narrowPitch();
    if (g == 2) {
        if (f == 1 || f == 5)
            narrowPitch();
        else if ((f == 2 || f == 3 || f == 6 || f == 7) && p > 4.0)
            out.pitchEntry = 3;
    }
    if (g == 94 && ((f == 0 && p > 7.0) || (f == 1 && p > 4.0)))
        out.finEntry = f + 4;
    return out;
}

// The pointer is cleared in every slot, so a second call releases nothing twice. Without a library
// function the texts are taken to come from malloc.
void CoilRatingResult::FreeTexts()
{
    for (CalcVariant &e : m_v) {
        if (e.vt == CALC_VT_BSTR && e.text)
            (m_free ? m_free : [](char *t) { std::free(t); })(e.text);
        e.text = nullptr;
    }
}

void CoilRatingResult::ReleaseText(int k)
{
    CalcVariant &e = m_v[size_t(k)];
    if (e.vt == CALC_VT_BSTR && e.text)
        (m_free ? m_free : [](char *t) { std::free(t); })(e.text);
    e.text = nullptr;
}

// The copy comes from malloc, so the result must have no free function set, or one that matches
// std::free. The extra byte carries the NUL that QByteArray keeps after its data.
void CoilRatingResult::SetText(int k, const QString &text)
{
    ReleaseText(k);
    const QByteArray bytes = text.toLatin1();
    CalcVariant &e = m_v[size_t(k)];
    e.vt = CALC_VT_BSTR;
    e.text = static_cast<char *>(std::malloc(size_t(bytes.size()) + 1));
    std::memcpy(e.text, bytes.constData(), size_t(bytes.size()) + 1);
}

void CoilRatingResult::Reset(std::uint16_t vt, double value, std::int32_t scode)
{
    // Must come before the loop: the slot type tells FreeTexts which texts to release, and the
    // loop overwrites it.
    FreeTexts();
    for (CalcVariant &e : m_v) {
        e.vt = vt;
        e.value = value;
        e.scode = scode;
        e.text = nullptr;
    }
}

QString CoilRatingResult::Text(int k) const
{
    const CalcVariant &e = m_v[size_t(k)];
    return e.vt == CALC_VT_BSTR && e.text ? QString::fromLatin1(e.text) : QString();
}

// Passes the numbers of all result slots through the supplier reply check before any caller writes
// them to a coil. On refusal the id is recorded even when quiet; the text is added where a list
// was given, and the box appears unless quiet.
bool RatingResultTaken(const CoilRatingResult &result, const QString &library, bool quiet, QList<int> &messageIds,
                       QStringList *messages)
{
    std::array<double, CALC_RESULT_SLOTS> figures{};
    for (int k = 0; k < CALC_RESULT_SLOTS; ++k)
        figures[size_t(k)] = result.Number(k);
    zolva::sections::SupplierReply reply(library);
    if (reply.Figures(figures.data(), figures.size(), "result"))
        return true;
    const QString text = reply.Message();
    messageIds << 979270;
    if (messages)
        *messages << text;
    if (!quiet)
        zolva::platform::MessageBox(text);
    return false;
}

// A library that is not ready gives an empty rate function. Callers test for that before rating
// and report it as a missing library.
CoilRatingLibrary LoadedCoilLibrary()
{
    const zolva::suppliers::CalcLibrary &lib = zolva::suppliers::calcdll();
    CoilRatingLibrary l;
    if (lib.ready) {
        l.rate = lib.RateCoil;
        l.freeText = lib.CalcFreeString;
    }
    return l;
}

CCoilRating::CCoilRating(CBatteriaSect &coil, CoilRatingLibrary library) : m_coil(coil), m_library(std::move(library))
{
    m_result.SetFreeText(m_library.freeText);
}

CCoilRating::~CCoilRating() = default;

// Keeps a copy, which Run uses in place of the program's own sources in an India project.
void CCoilRating::SetCatalogueSources(const CatalogueSources &sources)
{
    m_catalogue = std::make_unique<CatalogueSources>(sources);
}

// Holds back the message boxes alone; texts and ids are still collected for the caller.
bool CCoilRating::Quiet() const { return m_coil.GetOffer() && m_coil.GetOffer()->m_bTestRunning; }

// Adds to both lists together so that text and id share an index. A note does not stop the rating;
// Error is the same note with a false result to return.
void CCoilRating::Note(int textId)
{
    const QString text = AppLanguage().GetText(textId);
    m_messages << text;
    m_messageIds << textId;
    if (!Quiet())
        zolva::platform::MessageBox(text);
}

bool CCoilRating::Error(int textId)
{
    Note(textId);
    return false;
}

QString CCoilRating::ShowRatingMessage(int code)
{
    const int id = RatingMessageTextId(code);
    if (id == 0)
        return QString();
    QString text = AppLanguage().GetText(id);
    // Status 7 without a listed code shares its text with status 3, so the velocity limits are
    // appended to tell the user what to correct. The whole is cut to 199 characters.
    if (code / 1000 == 7 && CoilMessageTextId(code) == 0)
        text = QStringLiteral("%1. \n MIN=0.2 m/s MAX=3.0 m/s").arg(text).left(199);
    m_messages << text;
    m_messageIds << id;
    if (!Quiet())
        zolva::platform::MessageBox(text);
    return text;
}

CoilInputRanges CoilRanges(int humidityKind, int designKind, int liquidQuantityKind)
{
    using zolva::sections::InputRange;
    using namespace zolva::sections::ranges;
    CoilInputRanges r{kAirTemperature, kRelativeHumidity, InputRange{979311, -40.0, 100.0, "\u00b0C"},
                      InputRange{979306, -40.0, 300.0, "\u00b0C"}, InputRange{979307, -40.0, 300.0, "\u00b0C"},
                      InputRange{979308, 0.0, 60.0, "%"},
                      // Not above 0 has its own text (47560).
                      InputRange{979309, -1.0e9, 500.0, "kPa"}};
    // Humidity as relative humidity, g/kg or wet-bulb temperature.
    if (humidityKind == 2)
        r.humidity = InputRange{979304, 0.0, 60.0, "g/kg"};
    else if (humidityKind == 3)
        r.humidity = InputRange{979304, -40.0, 80.0, "\u00b0C"};
    // The requirement: capacity in kcal/h or kW, rows, or the outlet air.
    if (designKind == 1)
        r.design = InputRange{979310, 1.0, 1.0e7, "kcal/h"};
    else if (designKind == 2)
        r.design = InputRange{979310, 0.01, 1.0e4, "kW"};
    else if (designKind == 4)
        r.design = InputRange{979314, 1.0, 16.0, ""};
    // With any other quantity kind Tlout holds a quantity, not an outlet temperature, so the
    // temperature range would wrongly refuse it. It must then be at least 0.001.
    if (liquidQuantityKind != 0)
        r.fluidOut = InputRange{979317, 0.001, 1.0e6, ""};
    return r;
}

QString CoilInputsMessage(const CBatteriaSect &c, bool liquidSide)
{
    const CoilInputRanges r = CoilRanges(c.TipoUmgin, c.TipoPotenza, c.TipoPortLiq);
    QString message =
        zolva::sections::InputRangeMessage({{c.Tgin, r.inletAir}, {c.Umgin, r.humidity}, {c.m_dDesignValue, r.design}});
    // Air side faults are answered first; the liquid side is looked at when the air side has none
    // and the caller asked for it.
    if (!message.isEmpty() || !liquidSide)
        return message;
    return zolva::sections::InputRangeMessage(
        {{c.Tlin, r.fluidIn}, {c.Tlout, r.fluidOut}, {c.PercGlicole, r.glycol}, {c.CIRCUITIDPMAX, r.circuitDrop}});
}

// More than a check: it may move the tube, clear the connection flag and the changed mark, and add
// notes that do not stop the rating. A library rating passes through it twice, in Run and again in
// RateWithLibrary once automatic selection has forced its geometry and pitch.
bool CCoilRating::ValidateInputs(CoilFormState &state)
{
    CBatteriaSect &c = m_coil;
    COffer *u = c.GetOffer();
    // A typed figure outside its physical range: nothing is rated.
    if (const QString refused = CoilInputsMessage(c, true); !refused.isEmpty()) {
        m_messages << refused;
        m_messageIds << zolva::sections::kInputOutOfRangeTextId;
        if (!Quiet())
            zolva::platform::MessageBox(refused);
        return false;
    }
    if (!state.geometrySelected)
        return Error(1100000);
    if (c.TipoBatt == 13)
        return Error(1000001);
    const int frame = c.OptionValue(coil_option::kFrame);
    if (frame != coil_option::kNone && frame != c.m_aOptionIds[coil_option::kPlainFrameValue]
        && (state.frame == 16 || state.frame == 25))
        return Error(1000002);
    if (!c.m_bCalculated)
        return Error(47480);
    if (c.CIRCUITIDPMAX <= 0.0)
        return Error(47560);
    if (c.m_dCalcAirflow <= 0.0)
        return Error(47620);
    const bool cooling = c.m_nCoilDuty == 2;
    // The standard's limits depend on duty and glycol. Cooling with plain water accepts air from
    // 18 to 38 and water from 1.7 to 18, so air at 27 with water at 7 passes and air at 40 is
    // refused. The option set to 1 lifts the limits.
    if (u && u->ARI) {
        const bool glycol = c.PercGlicole != 0.0;
        struct Range {
            double tgMin, tgMax, tlMin, tlMax;
        };
        const Range r = cooling ? (glycol ? Range{18, 38, -18, 32} : Range{18, 38, 1.7, 18})
                                : (glycol ? Range{-29, 38, -18, 93} : Range{-18, 38, 49, 121});
        const bool inside = c.Tgin >= r.tgMin && c.Tgin <= r.tgMax && c.Tlin >= r.tlMin && c.Tlin <= r.tlMax;
        if (!inside && GetOptionValue(QStringLiteral("DISABILITALIMITEAHRI")) != 1.0)
            return Error(1000010);
    }
    c.SetChanged(false);
    const bool outletKind = c.TipoPotenza == 3;
    // Cooling needs the temperatures in order: liquid inlet below the required air outlet, and
    // that below the air inlet. Air at 26 cooled to 14 by water at 7/12 passes. The liquid outlet
    // is compared just for quantity kind 0, where Tlout is a temperature. Heating mirrors these
    // tests.
    if (cooling) {
        if (outletKind && c.m_dDesignValue >= c.Tgin)
            return Error(47470);
        if (c.Tlin > c.Tgin)
            return Error(47470);
        if (c.Tgin >= 70.0 && c.HasNoFanUpstream())
            return Error(30130);
        if (outletKind && c.Tlin >= c.m_dDesignValue)
            return Error(47470);
        if (c.Tlin >= c.Tlout && c.TipoPortLiq == 0)
            return Error(47490);
        // Liquid at 1 or colder refuses the first pitch entry outright, while entries 1 and 2
        // merely bring a note.
        if (c.Tlin <= 1.0) {
            if (state.finPitchEntry <= 0)
                return Error(130235);
            if (state.finPitchEntry == 1 || state.finPitchEntry == 2)
                Note(130230);
        } else {
            c.m_bConnection = 0;
        }
    } else {
        if (outletKind) {
            if (c.Tgin >= c.m_dDesignValue)
                return Error(47470);
            // An outlet of 85 or more goes on for user level 10 and above; others are stopped
            // after the note. From 50 up to 85 there is at most a note.
            if (c.m_dDesignValue >= 85.0) {
                Note(130760);
                if (zolva::platform::ReadUserLevels().key001 < 10)
                    return false;
            } else if (c.m_dDesignValue >= 50.0 && c.HasNoFanUpstream()) {
                Note(30120);
            }
        }
        if (c.Tgin > c.Tlin)
            return Error(47470);
        if (outletKind && c.m_dDesignValue >= c.Tlin)
            return Error(47470);
        if (c.Tlout >= c.Tlin && c.TipoPortLiq == 0)
            return Error(47490);
    }
    // The coil counts tubes from 1 and the form from 0; both move together so that the rating
    // input, which reads the form entry, matches the coil.
    const auto tube = [&](int t) {
        c.TipoTubo = std::int16_t(t);
        state.tubeEntry = t - 1;
        state.refreshed = true;
    };
    const auto tooHot = [&] {
        c.SetChanged(false);
        return Error(47490);
    };
    const double tl = c.Tlin;
    // Hotter liquid moves the coil to a heavier tube instead of refusing it: at 150, tubes 1 and 2
    // become 3. Above 160 the tube becomes 4, though a higher one may stay up to 230. Above 260
    // nothing is rated. Geometry 2 has its own steps and stops at 140.
    if (state.geometry == 1 || state.geometry == 94) {
        if (tl > 160.0 && tl <= 260.0) {
            if (c.TipoTubo < 4 || (c.TipoTubo > 4 && tl > 230.0))
                tube(4);
        } else if (tl > 110.0 && tl <= 140.0 && c.TipoTubo == 1) {
            tube(2);
        } else if (tl > 140.0 && tl <= 160.0 && (c.TipoTubo == 1 || c.TipoTubo == 2)) {
            tube(3);
        }
        if (tl > 260.0)
            return tooHot();
    } else if (state.geometry == 2) {
        if (tl > 100.0 && tl <= 120.0 && c.TipoTubo == 1)
            tube(2);
        else if (tl > 120.0 && tl <= 140.0 && (c.TipoTubo == 1 || c.TipoTubo == 2))
            tube(3);
        if (tl > 140.0)
            return tooHot();
    }
    if (c.Tgin < -40.0)
        return tooHot();
    return true;
}

// Builds the library's input from the coil and the form. Slots not written stay 0, so alternatives
// such as the three humidity kinds are told apart by which slot is filled. It also updates the
// coil: the finned sizes are read afresh from the unit, and the frame may change.
void CCoilRating::FillRatingInput(CoilFormState &state, CoilRatingInput &in)
{
    CBatteriaSect &c = m_coil;
    COffer *u = c.GetOffer();
    c.TipoUmgin = std::int16_t(state.humidityEntry + 1);
    if (u) {
        c.m_nFinnedHeight = std::int16_t(u->GetFaceHeightAt(c.GetPosition()));
        c.m_nFinnedLength = std::int16_t(u->GetFaceWidthAt(c.GetPosition()));
    }
    c.NBatt = 1;
    in.fill(0.0);
    const int g = c.TipoBatt;
    in[0] = g;
    in[1] = c.Tgin;
    // The entry picks the slot: relative humidity goes to 2, g/kg to 3 and wet bulb to 4.
    if (state.humidityEntry >= 0 && state.humidityEntry <= 2)
        in[size_t(2 + state.humidityEntry)] = c.Umgin;
    in[5] = c.m_dCalcAirflow;
    const int e = state.tubeEntry;
    double wall = 0.0, material = 0.0, code = 0.0;
    bool codeWritten = true;
    if (g == 2) {
        static constexpr double walls[] = {0.0, 0.4, 0.6, 0.35, 0.4, 0.6};
        wall = e >= 0 && e <= 5 ? walls[e] : 0.35;
        material = e >= 3 ? 1.0 : 0.0;
        code = 1.0;
        codeWritten = e <= 2;
    } else {
        static constexpr double walls[] = {0.0, 0.75, 1.0, 1.5, 1.0};
        static constexpr double materials[] = {0.0, 0.0, 0.0, 4.0, 2.0};
        static constexpr double codes[] = {1.0, 1.0, 1.0, 6.0, 3.0};
        wall = e >= 0 && e <= 4 ? walls[e] : 0.0;
        material = e >= 0 && e <= 4 ? materials[e] : 0.0;
        code = e >= 0 && e <= 4 ? codes[e] : 3.0;
        // The fifth tube entry goes with frames 15, 16 or 25; any other frame is changed to 16.
        // This has to happen before slot 50 takes the frame below.
        if (e == 4 && c.TEL != 15 && c.TEL != 16 && c.TEL != 25) {
            c.TEL = 16;
            state.frame = 16;
            state.refreshed = true;
        }
    }
    if (codeWritten)
        in[8] = code;
    in[62] = wall;
    in[64] = material;
    if (c.TipoPotenza == 4)
        in[14] = c.m_dDesignValue;
    const bool coated = c.GetAccessoryValue(209) == 617 || c.GetAccessoryValue(212) == 623;
    // A negative pitch marks a coated coil to the library, so 2.5 is sent as -2.5. A requirement
    // in rows and geometry 13 keep the plain value.
    in[16] = coated && c.TipoPotenza != 4 && g != 13 ? -c.PassoAlette : c.PassoAlette;
    // CIRCUITIDPMAX has two meanings: a circuit count for slot 17 when the circuit kind is set,
    // and otherwise the pressure drop limit that goes to slot 32 further down.
    if (c.TipoCircuiti != 0)
        in[17] = c.CIRCUITIDPMAX;
    in[18] = c.m_nFinnedLength;
    // Geometry 94 takes heights in whole steps of 40: 1230 / 40 = 30.75 rounds to 31 and is sent
    // as 1240.
    in[19] = g == 94 ? RoundValue(c.m_nFinnedHeight / 40.0, 0) * 40.0 : c.m_nFinnedHeight;
    // Kinds 1 to 3 go to slots 20 to 22, so a capacity in kW, kind 2, lands in 21. Rows, kind 4,
    // went to slot 14 above.
    if (c.TipoPotenza >= 1 && c.TipoPotenza <= 3)
        in[size_t(19 + c.TipoPotenza)] = c.m_dDesignValue;
    in[26] = c.Tlin;
    // Tlout goes to the slot of its quantity kind, and the order is not rising: entry 1 goes to 30
    // and entry 3 to 28.
    static constexpr int quantitySlots[] = {27, 30, 31, 28, 29};
    if (state.quantityEntry >= 0 && state.quantityEntry <= 4)
        in[size_t(quantitySlots[state.quantityEntry])] = c.Tlout;
    if (c.TipoCircuiti == 0)
        in[32] = c.CIRCUITIDPMAX;
    if (c.PercGlicole != 0.0) {
        in[40] = c.TipoGlic >= 2 ? 2.0 : 1.0;
        if (c.TipoGlic != 0 && c.TipoGlic != 2)
            in[41] = c.PercGlicole;
        else
            in[42] = c.PercGlicole;
    }
    in[44] = CatalogueBlocks().m_dMoltPelva[c.m_nCoilDuty == 2 ? 19 : 18];
    in[45] = 1.0;
    in[50] = c.TEL;
    in[51] = CatalogueBlocks().m_dMoltVari[1];
    in[59] = 1.0;
    // Thin and thick fins share one number here, as types 1 and 5 both give 2; the thickness in
    // the next slot tells them apart.
    in[60] = c.TipoAletta < 4 ? c.TipoAletta + 1 : c.TipoAletta - 3;
    in[61] = RatedFinThickness(g, c.TipoAletta, c.PassoAlette);
    const bool ahri = u && u->ARI;
    in[70] = u && u->ARI == 1 ? 1.0 : 0.0;
    in[77] = ahri ? 2.0 : 1.0;
}

// Rates a coil outside India projects. Returns true when the result may be written back, which
// includes some answers the library itself returns as failed.
bool CCoilRating::RateWithLibrary(CoilFormState &state)
{
    CBatteriaSect &c = m_coil;
    m_lastStatus = 0;
    if (state.selectionMode == 11) {
        c.TipoBatt = 94;
        state.geometry = 94;
        c.PassoAlette = c.Tlin <= 1.0 ? 2.5 : 2.0;
        state.finPitchEntry = c.Tlin <= 1.0 ? 1 : 0;
        state.refreshed = true;
    }
    if (!ValidateInputs(state)) {
        c.RefuseRating(m_start);
        return false;
    }
    // The form's hook may change the fin choice, so it runs before the input is filled from it.
    if (state.checkFinChoice)
        state.checkFinChoice(state);
    FillRatingInput(state, m_input);
    if (c.TipoPotenza == 4)
        SetRowsRequirementCircuits(c, m_input);
    if (!m_library.rate) {
        ShowRatingMessage(19000);
        return false;
    }
    char scratch[8] = {};
    if (m_library.rate(m_input.data(), m_result.data(), scratch) != 0)
        return true;
    double status = m_result.Number(24);
    // Automatic selection accepts no failed answer: the result is replaced by the failed price and
    // the kept status is shown.
    if (state.selectionMode == 11) {
        m_lastStatus = int(status);
        m_result.Reset(CALC_VT_ERROR, 0.0, CALC_DISP_E_PARAMNOTFOUND);
        m_result.SetNumber(27, kFailedPrice);
        ShowRatingMessage(m_lastStatus);
        return false;
    }
    m_lastStatus = int(status);
    // Status 0 with slot 1 filled, and status 2101, still count as a rating and pass without a
    // message. Status 2008 below passes too, but is shown.
    if ((status == 0.0 && m_result.Type(1) != CALC_VT_EMPTY) || status == 2101.0)
        return true;
    if (status == 2008.0) {
        ShowRatingMessage(2008);
        return true;
    }
    // 150 is a listed code with a text of its own; as 15000 it is not listed and gets the text of
    // status 15.
    if (status == 150.0)
        status = 15000.0;
    ShowRatingMessage(int(status));
    return false;
}

// Copies the result slots to the coil, then corrects and derives from them. Call it after
// RatingResultTaken has accepted the figures, as it does not check them itself.
void CCoilRating::WriteBack(CoilFormState &state)
{
    CBatteriaSect &c = m_coil;
    COffer *u = c.GetOffer();
    const CoilRatingResult &r = m_result;
    c.Ranghi = std::int16_t(r.Number(25));
    c.NCircuiti = std::int16_t(r.Number(26));
    c.Superficie = c.Ranghi * r.Number(49);
    c.DpAir = r.Number(10);
    c.m_dDpAirAlt = r.Number(73);
    c.Tgout = RoundValue(r.Number(2), 1);
    // The outlet state gets both the rounded temperature and the unrounded figure from the result.
    c.SetOutletState(c.Tgout, r.Number(2), r.Number(3));
    c.PortataLiq = r.Number(6);
    c.PORTATALIQKG = r.Number(8);
    c.DpLiq = r.Number(11);
    if (!AppState().m_nIndiaProject)
        c.DpLiq *= EditionFactor(c.m_nCoilDuty == 2 ? 22 : 21);
    c.Velliq = r.Number(17);
    c.Velgas = u ? u->GetAirVelocityAt(c.GetPosition()) : 0.0;
    c.m_dResult52 = r.Number(52);
    c.Potenza = int(r.Number(1));
    c.Sigla = r.Text(29);
    c.Condensa = r.Number(23);
    c.RappST = r.Number(22);
    c.Spessore = std::int16_t(r.Number(14));
    c.UMGIN1 = r.Number(51);
    c.TLOUT1 = RoundValue(r.Number(5), 1);
    c.Collin = r.Text(33);
    c.COLLOUT = r.Text(34);
    c.m_dCoilWeight = r.Number(28);
    c.m_dSelectedPrice = r.Number(27);
    c.m_dQuotaD = r.Number(15);
    c.m_nQuotaD = std::int16_t(r.Number(15));
    c.m_dFinPitch = r.Number(53);
    c.m_dRowDepth = r.Number(65);
    // Without a depth from the library it is derived from the gaps between rows: 4 rows give 3 *
    // 30 = 90, or 3 * 26 = 78 for geometry 2.
    if (c.m_dRowDepth == 0.0)
        c.m_dRowDepth = (c.Ranghi - 1) * (c.TipoBatt == 2 ? 26.0 : 30.0);
    c.m_dResult66 = r.Number(66);
    c.m_dResult12 = r.Number(12);
    c.m_nCoilOverallLength = int(r.Number(58));
    c.m_dDrawHeight = r.Number(13);
    c.m_dDrawLength = r.Number(55);
    c.m_dFrameThickness = r.Number(69);
    c.m_dFinThickness = r.Number(71);
    c.m_dTubeWall = r.Number(57);
    // Corrections for one special size, applied over the figures just copied. A cooling coil rated
    // for an outlet temperature at 50000 ends at 45750. When the liquid outlet was given the flow
    // is corrected, otherwise the outlet temperature.
    if (u && u->GetSpecialSizeCase() == 24) {
        const bool outletOrRows = c.TipoPotenza == 3 || c.TipoPotenza == 4;
        if (c.m_nType == SECT_COOLING_COIL) {
            if (outletOrRows)
                c.Potenza = int(c.Potenza * 0.915);
            if (state.quantityEntry == 0)
                c.PortataLiq *= 0.9;
            else
                c.TLOUT1 *= outletOrRows ? 0.965 : 1.05;
            c.DpLiq *= 0.98;
        } else if (c.m_nType == SECT_HEATING_COIL) {
            if (outletOrRows)
                c.Potenza = int(c.Potenza * 0.95);
            if (state.quantityEntry == 0)
                c.PortataLiq *= 0.975;
            else
                c.TLOUT1 *= 1.02;
            c.DpLiq *= 1.12;
        }
    }
    const int warning = int(r.Number(70));
    if (r.Number(70) > 0.0 && CoilMessageTextId(warning) != 0)
        c.SetStatusMessage(CoilMessageTextId(warning));
    // Matches the tube and fin types to the wall and fin thickness the library rated, so both must
    // be stored before this call.
    c.SyncTubeAndFinTypes(1, &state.tubeEntry, &state.finEntry, c.m_dTubeWall, c.m_dFinThickness);
    state.refreshed = true;
}

// The whole command: checks, rating by the library or the India catalogue, figure check,
// write-back and follow-up. Returning false leaves the reason in the message lists where there is
// one; a catalogue walk that finds nothing ends without a message.
bool CCoilRating::Run(CoilFormState &state)
{
    CBatteriaSect &c = m_coil;
    m_start = c.BeginRating();
    m_messages.clear();
    m_messageIds.clear();
    // These two accessory values are the ones FillRatingInput reads as coated, so an automatic
    // selection is rated with a coated coil.
    if (state.selectionMode == 11 && !AppState().m_nIndiaProject) {
        c.SetAccessoryValue(212, 623);
        c.SetAccessoryValue(209, 617);
        if (c.Tlin <= 1.0) {
            state.finPitchEntry = 1;
            c.PassoAlette = 2.5;
            state.refreshed = true;
        }
    }
    m_result.Reset(CALC_VT_ERROR, 0.0);
    if (!ValidateInputs(state)) {
        c.RefuseRating(m_start);
        return false;
    }
    c.m_strDesignation.clear();
    c.m_strCatalogueHeader.clear();
    std::unique_ptr<CCoilCatalogue> catalogue;
    if (AppState().m_nIndiaProject) {
        // Follows the Reset above, which released any earlier library texts with the library's own
        // function. From here texts are made with malloc and need std::free.
        m_result.SetFreeText(nullptr); // the engine's texts are ours
        catalogue = std::make_unique<CCoilCatalogue>(c, m_catalogue ? *m_catalogue : ProgramCatalogueSources(c));
        QString message;
        if (!catalogue->Select(state, m_result, message)) {
            if (!message.isEmpty()) {
                m_messages << message;
                // There is no text id for this message; the 0 keeps ids and texts in step.
                m_messageIds << 0;
                if (!Quiet())
                    zolva::platform::MessageBox(message);
            }
            return false;
        }
    } else if (!RateWithLibrary(state)) {
        return false;
    }
    if (state.selectionMode == 11 && m_result.Number(27) >= kFailedPrice) {
        ShowRatingMessage(m_lastStatus);
        return false;
    }
    const QString library = !catalogue ? QStringLiteral("calcdll")
                            : c.m_nType == SECT_HEATING_COIL ? QStringLiteral("Hot32")
                                                             : QStringLiteral("Cold32");
    if (!RatingResultTaken(m_result, library, Quiet(), m_messageIds, &m_messages)) {
        // The walk overwrites some of the coil's inputs, so they are put back before the rating is
        // refused.
        if (catalogue)
            catalogue->RestoreInputs();
        c.RefuseRating(m_start);
        return false;
    }
    // WriteBack reads the requirement kind, which the walk may have overwritten, so the inputs are
    // restored after it and not before.
    WriteBack(state);
    if (catalogue)
        catalogue->RestoreInputs();
    c.m_bConnection = c.Tgout < 7.0 && c.m_nType == SECT_COOLING_COIL ? 1 : 0;
    if (c.TipoPotenza != 3 && c.Tgout >= 50.0)
        Note(30120);
    c.SelectControlValve();
    return true;
}

// Returns the price to show and, as a side effect, sets the supplier factor that the unit's price
// reads; opening a saved coil calls it for that reason. In an India project the factor stays 1 and
// the catalogue price is just multiplied by 5.34, so 100 gives 534.
double CCoilRating::DisplayPrice()
{
    CBatteriaSect &c = m_coil;
    c.m_dSupplierFactor = 1.0;
    double p = c.m_dSelectedPrice;
    if (!AppState().m_nIndiaProject) {
        const QString sql =
            QStringLiteral("SELECT MOLTFORN1, BATVERN, BATVERN2 FROM MOLTIPLICATORIADD where IDBRAND = ? and tipo = ?");
        const QVariantList params{AppState().m_nBrand, 1};
        double finish = 1.0;
        // Shared by both ways of reading the row, whose columns count from 1: the supplier factor,
        // then the finish for a coated frame, then the one for other frames. A plain frame takes
        // 1.
        const auto take = [&](const auto &column) {
            c.m_dSupplierFactor = column(1);
            if (c.OptionIs(coil_option::kFrame, coil_option::kPlainFrameValue))
                finish = 1.0;
            else if (c.OptionIs(coil_option::kFrame, coil_option::kCoatedValue))
                finish = column(2);
            else
                finish = column(3);
        };
        // The brand's multipliers, read once for each session: every coil
        // of every opening and every form shown asks them again.
        QVariantList row;
        CDBCmdBase *session = CPrezzi::SessionFor(true);
        const zolva::pricing::RowOutcome read =
            session && session->IsOpen() ? zolva::pricing::ReadFirstRowOncePerSession(*session, sql, params, row)
                                         : zolva::pricing::RowOutcome::Failed;
        // When the query succeeds without a row, neither branch runs and both factors stay 1.
        if (read == zolva::pricing::RowOutcome::Row) {
            take([&row](int k) { return zolva::pricing::ColumnAsDouble(row, k); });
        } else if (read == zolva::pricing::RowOutcome::Failed) {
            // Asked again as the prices are asked, which says why it failed.
            CPrezzi q;
            if (q.Open(sql, params, true))
                take([&q](int k) { return q.GetDouble(k); });
        }
        // A negative product is shown as 0. With a price of 100, finish 1.1, supplier factor 0.9
        // and the last two factors at 1, this gives 99, and the return makes it 528.66.
        p = std::max(0.0, c.m_dSelectedPrice * finish * c.m_dSupplierFactor * CatalogueBlocks().m_dMoltVari[0] * PriceListBlocks().m_dScontiSecondo[21]);
    }
    return RoundValue(p * 5.34, 2);
}

} // namespace zolva::coils
