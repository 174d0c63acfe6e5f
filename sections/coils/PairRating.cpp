// The run-around pair's "&Calcola" without its widgets (PairRating.h).

#include "sections/coils/PairRating.h"

#include "platform/AppState.h"
#include "suppliers/LibraryTables.h"
#include "db/CachedTables.h"
#include "db/Language.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/common/SupplierLibraries.h"

#include <cmath>
#include <limits>
#include <optional>

namespace zolva::coils {

namespace {

constexpr double kMissing = 9999999.0; // entry 27 of a comparison pass whose check was refused
constexpr double kStdDensity = 1.20433;

// An empty slot counts as missing just like one still holding the error mark that Reset puts
// there.
bool IsMissing(const CoilRatingResult &r, int k)
{
    return r.Type(k) == CALC_VT_ERROR || r.Type(k) == CALC_VT_EMPTY;
}

// The choice codes' two halves.
int High(std::int32_t choice) { return choice < 0 ? 0 : choice / 65536; }
// The code sits above the low 16 bits and the thickness in thousandths within them: 65536 + 110
// gives High 1 and Low 0.11, and 4 * 65536 + 1500 gives 4 and 1.5. A negative choice is unset and
// reads as zero in both halves.
double Low(std::int32_t choice) { return choice < 0 ? 0.0 : RoundValue((choice & 0xFFFF) / 1000.0, 2); }

// The library's fin thickness for a coil (geometry 94 takes thick fins
// above its pitch limits).
double FinThickness(int geometry, std::int32_t finChoice, double pitch)
{
    // Code 2 turns to 0.25 from either condition: 0.11 at pitch 5.0 becomes 0.25, but stays 0.11
    // at pitch 4.0. Code 1 changes above pitch 7.0 alone, whatever its thickness.
    const int code = High(finChoice);
    double t = Low(finChoice);
    if (geometry == 94 && ((code == 1 && pitch > 7.0) || (code == 2 && (t >= 0.2 || pitch > 4.0))))
        t = 0.25;
    return t;
}

// Tube materials 2 and 3 need a stainless frame.
void ForceFrame(std::int32_t tubeChoice, std::int32_t &frame)
{
    // The frame is changed in place, so the coil itself keeps the forced value. A frame of 1 or 2
    // is left alone whichever of the two materials the tube has; material 3 with frame 0 becomes
    // 2.
    const int m = High(tubeChoice);
    if ((m == 2 || m == 3) && frame != 1 && frame != 2)
        frame = m == 2 ? 1 : 2;
}

// An unset tube choice stands for code 0 at 0.40, and an unset fin choice below for code 1 at
// 0.11.
std::int32_t TubeOrDefault(std::int32_t choice) { return choice < 0 ? 400 : choice; }
std::int32_t FinOrDefault(std::int32_t choice) { return choice < 0 ? 65536 + 110 : choice; }

// The finned height the library rated: the geometry's below the face,
// or what the overall-size mode's result gave.
double RatedHeight(const CBatteriaRecuperoSect &c, bool overall)
{
    return overall ? double(c.m_nFinnedHeight) : CBatteriaRecuperoSect::RoundHeightFor(c.m_nFinnedHeight, c.TipoBatt);
}

double VelocityOf(double flow, double width, double height)
{
    // Sizes are in mm and the flow in m³/h: 3600 m³/h through 1000 x 500 mm is 1 m³/s over 0.5 m²,
    // so 2 m/s. A zero face gives 0, which the minimum velocity test in CheckPairInputs then
    // refuses.
    const double area = width * height / 1'000'000.0;
    return area > 0.0 ? flow / 3600.0 / area : 0.0;
}

// The three characters before the first "T" of a designation, the part
// after a "-" among them.
double SiglaNumber(const QString &sigla)
{
    // "AB-12T" gives the piece "-12", of which "12" is left after the dash, so 12. A designation
    // without a "T", or with a piece that is not a number, gives 0.
    const int t = sigla.indexOf(QLatin1Char('T'));
    if (t < 0)
        return 0.0;
    QString s = sigla.mid(std::max(0, t - 3), std::min(3, t));
    if (const int dash = s.lastIndexOf(QLatin1Char('-')); dash >= 0)
        s = s.mid(dash + 1);
    return s.toDouble();
}

// A comparison pass's results kept for the next pass, its texts copied out.
struct KeptPass {
    // values and texts share the slot index; a text slot keeps its type in values and its
    // characters in texts.
    std::array<CalcVariant, CALC_RESULT_SLOTS> values{};
    std::vector<QString> texts;
};

KeptPass KeepPass(CoilRatingResult &r)
{
    KeptPass kept;
    for (int k = 0; k < CALC_RESULT_SLOTS; ++k) {
        kept.values[size_t(k)] = r.data()[k];
        // The pointer belongs to the result block, which is reset before the next pass, so the
        // kept slot must not carry it along.
        kept.values[size_t(k)].text = nullptr;
    }
    for (int k = 0; k < CALC_RESULT_SLOTS; ++k)
        kept.texts.push_back(r.Text(k));
    return kept;
}

void RestorePass(const KeptPass &kept, CoilRatingResult &r)
{
    // The block still holds the later pass here. Resetting it first matters because the plain slot
    // assignments below would overwrite its text pointers.
    r.Reset(CALC_VT_ERROR, 0.0, CALC_DISP_E_PARAMNOTFOUND);
    for (int k = 0; k < CALC_RESULT_SLOTS; ++k) {
        // A text slot goes through SetText, which puts the kept characters into the block; the
        // other slots are copied as they are, with no text pointer.
        if (kept.values[size_t(k)].vt == CALC_VT_BSTR) {
            r.SetText(k, kept.texts[size_t(k)]);
        } else {
            r.data()[k] = kept.values[size_t(k)];
            r.data()[k].text = nullptr;
        }
    }
}

} // namespace

// With the library not ready the entries stay unset. CheckPairInputs then refuses the rating with
// a message for a missing check or rate entry, while a missing summer entry merely switches the
// summer check off.
PairLibrary LoadedPairLibrary()
{
    const zolva::suppliers::CalcLibrary &lib = zolva::suppliers::calcdll();
    PairLibrary l;
    if (lib.ready) {
        l.check = lib.CheckCoilPair;
        l.rate = lib.RateCoilPair;
        l.summer = lib.RateCoilPairSummer;
        l.freeText = lib.CalcFreeString;
    }
    return l;
}

// The order of the entries matters: ValidatePairInputs stores the 1-based position in TipoTubo and
// the packed choice in SELTUBO. Choices below 65536 have code 0, so 750 is a 0.75 wall of that
// code.
std::vector<PairListEntry> PairTubeEntries(int geometry)
{
    if (geometry == 2)
        return {{47660, 350}, {47661, 400}, {47662, 600}};
    return {{47220, 400}, {47225, 750}, {47226, 1000}, {47210, 4 * 65536 + 1500}};
}

std::vector<PairListEntry> PairFinEntries(int geometry, double pitch)
{
    // Half a thousandth is added before the cut to int, so a product falling just short of a whole
    // number, such as 109.999, still packs as 110.
    const auto e = [](int text, double t, int code) { return PairListEntry{text, code * 65536 + int(t * 1000.0 + 0.5)}; };
    // The last of these five becomes 0.25 for geometry 94 above pitch 7.0, in line with what
    // FinThickness hands to the library. Geometry 1 ends with the five; geometry 94 gets one entry
    // more than the remaining geometries.
    std::vector<PairListEntry> v{e(47165, 0.11, 1), e(47166, 0.11, 2), e(47167, 0.10, 3), e(47168, 0.10, 4),
                                 e(47165, geometry == 94 && pitch > 7.0 ? 0.25 : 0.20, 1)};
    if (geometry == 1)
        return v;
    if (geometry == 94)
        v.push_back(e(47166, 0.25, 2));
    v.push_back(e(47167, 0.20, 3));
    v.push_back(e(47168, 0.20, 4));
    return v;
}

std::vector<double> PairFinPitches(int geometry)
{
    // The position counts here as well: PresetGeometryComparison takes the second entry, 2.5, as
    // its starting pitch.
    std::vector<double> p{2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    if (geometry == 94)
        p.insert(p.end(), {7.0, 8.0, 10.0, 12.0});
    else if (geometry == 1)
        p.insert(p.end(), {8.0, 10.0});
    return p;
}

int PairFrameMaterial(int frame)
{
    // Translates the form's frame index into the code for the last slot of a coil's material
    // block. Any index other than 0, 1 or 2 falls to 15.
    switch (frame) {
    case 0: return 11;
    case 1: return 16;
    case 2: return 25;
    default: return 15;
    }
}

int PairMessageTextId(int code)
{
    // The text id follows from a code's position and not from its value: 130 is first and gives
    // 1140640, 131 gives 1140650. The codes are therefore not sorted, and one inserted in the
    // middle would shift the texts of all that follow; a new one goes at the end.
    static const int codes[] = {130,   131,   150,   151,   10100, 10200, 10300, 10305, 10306, 10310, 10400,
                                10500, 10600, 10700, 10750, 10800, 10900, 11000, 11010, 11020, 11030, 11040,
                                11050, 11070, 11080, 11090, 11100, 11200, 11300, 11310, 11320, 11330, 11340,
                                11350, 11360, 11370, 11380, 11390, 11400, 11401, 11402, 11403, 11404, 11405,
                                11410, 11420, 11430, 11440, 11450, 11460, 11470, 11480, 19000, 40000, 41000,
                                41110, 41120, 41140, 41150, 41160, 41170, 41180, 41190, 41100};
    if (code == -99)
        return 1140000;
    for (size_t i = 0; i < std::size(codes); ++i)
        if (codes[i] == code)
            return 1140630 + 10 * int(i + 1);
    return 0;
}

int PairRatingTextId(int make, int group, int fullCode)
{
    // The result has three meanings: -1 for an unknown error, 0 for nothing to show, otherwise a
    // text id. The full code's own text comes first, and the group's general text is used when the
    // table does not have the code.
    if (make != 1)
        return -1;
    if (group == 8)
        return 0;
    if (const int id = PairMessageTextId(fullCode))
        return id;
    return RatingStatusTextId(group, 47400);
}

CPairRating::CPairRating(CBatteriaRecuperoSect &coil, PairLibrary library) : m_coil(coil), m_library(std::move(library))
{
    m_result.SetFreeText(m_library.freeText);
}

bool CPairRating::Quiet() const { return m_coil.GetOffer() && m_coil.GetOffer()->IsSilent(); }

void CPairRating::Box(int textId)
{
    // The id is recorded before the silent test, so a silent run still reports what it would have
    // shown.
    m_messageIds << textId;
    if (!Quiet())
        zolva::platform::MessageBox(AppLanguage().GetText(textId));
}

double CPairRating::FlowCorrection() const
{
    // The factor is practically 1 at 101325 Pa and about 0.888 at 90000 Pa. GatherPairInputs
    // applies it to both air flows, so the library gets a smaller flow in thinner air while the
    // coil's own fields keep the real one.
    const double p = m_coil.GetOffer() ? m_coil.GetOffer()->m_dAmbientPressure : 101325.0;
    return p / 84134.05 / 1.20433;
}

double CPairRating::Rho(double t, double rh) const
{
    // CGas takes the pressure in bar, so 101325 Pa goes in as 1.01325.
    const double p = (m_coil.GetOffer() ? m_coil.GetOffer()->m_dAmbientPressure : 101325.0) * 1e-5;
    return CGas().GetDensity(t, rh, p);
}

void CPairRating::ShowPairRatingMessage(int, int group, int fullCode, const PairFormState &state)
{
    const int id = PairRatingTextId(state.make, group, fullCode);
    if (id == 0)
        return;
    // An unknown error is recorded as 0, since -1 is merely the internal mark for it.
    m_messageIds << (id < 0 ? 0 : id);
    QString text = id < 0 ? QStringLiteral("UNKNOWN ERROR") : AppLanguage().GetText(id);
    // The velocity range is added to the group's general text alone; a code with a text of its own
    // in the table is shown unchanged.
    if (group == 7 && id == 47440 && !PairMessageTextId(fullCode))
        text = QStringLiteral("%1. \n MIN=0.2 m/s MAX=3.0 m/s").arg(text);
    if (!Quiet())
        zolva::platform::MessageBox(text);
}

bool CPairRating::CheckAhriLimits(const PairFormState &state)
{
    COffer *u = m_coil.GetOffer();
    // The limits apply to a unit with ARI set, unless the option switches them off. A coil without
    // a unit passes.
    if (!u || !u->ARI || GetOptionValue(QStringLiteral("DISABILITALIMITEAHRI")) == 1.0)
        return true;
    const bool water = m_coil.PercGlicole == 0.0;
    const bool k1 = state.kind == 1;
    const auto in = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    bool ok = water ? (k1 ? in(m_coil.Tlin, 1.7, 18) : in(m_coil.Tlin, 49, 121))
                    : (k1 ? in(m_coil.Tlin, -18, 32) : in(m_coil.Tlin, -18, 93));
    ok = ok && (water ? (k1 ? in(m_coil.Tgin, 18, 38) : in(m_coil.Tgin, -18, 38))
                      : (k1 ? in(m_coil.Tgin, 18, 38) : in(m_coil.Tgin, -29, 38)));
    // Without a partner the other coil's inlet is tested too, against the range of the opposite
    // kind: for kind 0 it must lie in 18 to 38, the range that Tgin has for kind 1.
    if (ok && !m_coil.FindPartner())
        ok = state.kind == 0 ? in(m_coil.TGIN1, 18, 38) : water ? in(m_coil.TGIN1, -18, 38) : in(m_coil.TGIN1, -29, 38);
    if (!ok) {
        m_messageIds << 1000010;
        if (!Quiet())
            zolva::platform::MessageBox(AppLanguage().GetText(1000010));
    }
    return ok;
}

bool CPairRating::ValidatePairInputs(PairFormState &state)
{
    // This check also changes the coil, as a hot liquid can move it to another tube. It must
    // therefore run before GatherPairInputs packs the tube choice, and again after a change of
    // geometry.
    CBatteriaRecuperoSect &c = m_coil;
    state.status.clear();
    if (!state.geometrySelected) {
        Box(1100000);
        return false;
    }
    if (c.TipoBatt == 13 && c.marca == 1) {
        Box(1000001);
        return false;
    }
    // A special frame option cannot go with frame 1 or 2 on either coil, the other coil's
    // telaioRec included.
    const int frame = c.OptionValue(coil_option::kFrame);
    if (frame != coil_option::kNone && frame != c.m_aOptionIds[coil_option::kPlainFrameValue]
        && (c.telaio == 1 || c.telaio == 2 || c.telaioRec == 1 || c.telaioRec == 2)) {
        Box(1000002);
        return false;
    }
    if (!c.m_bCalculated)
        return false;
    if (c.CIRCUITIDPMAX <= 0.0) {
        Box(47560);
        return false;
    }
    if (c.m_dCalcAirflow <= 0.0) {
        Box(47620);
        return false;
    }
    if (c.marca == 1) {
        const std::vector<PairListEntry> tubes = PairTubeEntries(c.TipoBatt);
        // Takes the first entry of the geometry's list that matches. Without a match TipoTubo is
        // left at 0 and SELTUBO keeps its earlier choice.
        const auto pick = [&](auto match) {
            c.TipoTubo = 0;
            for (size_t i = 0; i < tubes.size(); ++i)
                if (match(High(tubes[i].choice), Low(tubes[i].choice))) {
                    c.TipoTubo = std::int16_t(i + 1);
                    c.SELTUBO = tubes[i].choice;
                    return;
                }
        };
        const std::int32_t tube = TubeOrDefault(c.SELTUBO);
        const int m = High(tube);
        const double w = Low(tube), t = c.Tlin;
        bool tooHot = false;
        // The liquid temperature sets the least wall. With code 0 and a 0.40 wall, 130 °C moves to
        // 0.75, 150 °C to 1.00 and 200 °C to the entry of code 4; a wall that is already thick
        // enough is kept.
        if (c.TipoBatt == 1 || c.TipoBatt == 94) {
            if (t > 160 && t <= 260 && (m == 0 || m == 1))
                pick([](int mm, double) { return mm == 4; });
            else if ((m == 3 || m == 4) && t > 230)
                pick([](int mm, double) { return mm == 4; });
            else if (t > 120 && t <= 140 && (m == 0 || m == 1) && w < 0.75)
                pick([m](int mm, double ww) { return mm == m && ww > 0.4; });
            else if (t > 140 && t <= 160 && (m == 0 || m == 1) && w < 1.0)
                pick([m](int mm, double ww) { return mm == m && ww > 0.75; });
            tooHot = t > 260;
        } else if (c.TipoBatt == 2) {
            // Geometry 2 has thinner walls and lower limits: a 0.35 wall becomes 0.40 at 110 °C
            // and 0.60 at 130 °C, and above 140 °C the coil is refused.
            if (t > 100 && t <= 120 && (m == 0 || m == 1) && w < 0.4)
                pick([m](int mm, double ww) { return mm == m && ww > 0.35; });
            else if (t > 120 && t <= 140 && (m == 0 || m == 1) && w < 0.6)
                pick([m](int mm, double ww) { return mm == m && ww > 0.4; });
            tooHot = t > 140;
        }
        if (tooHot || c.Tgin < -40.0) {
            Box(47490);
            return false;
        }
    }
    int partnerIndex = 0;
    if (CBatteriaRecuperoSect *p = c.FindPartner(&partnerIndex)) {
        // A partner must be calculated, be of the opposite kind and have an inlet more than 5 K
        // away. A failure here sets the status text and records its id, but opens no box.
        if (std::abs(p->Tgin - c.Tgin) <= 5.0 || state.kind == p->TipoRecupero || !p->m_bCalculated) {
            state.status = AppLanguage().GetText(166980);
            m_messageIds << 166980;
            return false;
        }
    } else if (std::abs(c.TGIN1 - c.Tgin) <= 5.0) {
        // Inlets this close give no meaningful efficiency either.
        state.status = AppLanguage().GetText(166980);
        m_messageIds << 166980;
        return false;
    }
    return CheckAhriLimits(state);
}

void CPairRating::GatherPairInputs(PairFormState &state, PairInputBlock &b)
{
    // Fills the library's input block and at the same time brings the coil and its partner into
    // line. Slots 9 to 17 hold one coil's air side and 19 to 27 the other's, with their material
    // blocks at 29 to 35 and 39 to 45; the constant distance of 10 is what the exchanges at the
    // end rely on.
    CBatteriaRecuperoSect &c = m_coil;
    COffer *u = c.GetOffer();
    const bool erp = c.IsErpCheckActive();
    const bool overall = u && u->m_bOverallCoilSize;
    int partnerIndex = 0;
    CBatteriaRecuperoSect *partner = c.FindPartner(&partnerIndex);
    const bool unpaired = !partner;
    state.secondPrice = 0.0;
    c.m_strPairSigla.clear();
    b.fill(0.0);
    const double corr = FlowCorrection();

    b[3] = b[5] = 1.0;
    if (c.TipoGlic != 0 && c.TipoGlic != 2)
        b[4] = c.PercGlicole;
    else
        b[6] = c.PercGlicole;
    if (c.PercGlicole > 0.0)
        b[7] = c.TipoGlic >= 2 ? 2.0 : 1.0;
    // CIRCUITIDPMAX has two uses: with TipoCircuiti 0 it goes to slot 8, otherwise it takes the
    // place of NCMANDATA in slot 15.
    if (c.TipoCircuiti == 0)
        b[8] = c.CIRCUITIDPMAX;
    b[9] = c.m_dCalcAirflow * corr;
    b[10] = c.Tgin;
    b[11] = c.Umgin;
    b[12] = c.m_nFinnedLength;
    b[13] = c.m_nFinnedHeight;
    b[14] = c.Ranghi;
    if (erp && c.EFFMIN > 0.0)
        b[14] = 4;
    // This test comes after the one above and wins: under the ERP check an unpaired coil goes in
    // with 0 rows, a paired one with a minimum efficiency with 4.
    if (unpaired && erp)
        b[14] = 0;
    if (c.NCMANDATA > 0)
        b[15] = c.NCMANDATA;
    if (c.TipoCircuiti != 0)
        b[15] = c.CIRCUITIDPMAX;
    if (unpaired && erp && c.NCMANDATA > 0) {
        b[15] = 0;
        c.NCMANDATA = 0;
    }
    b[16] = c.PassoAlette;
    // Both sides get the same value, so the exchange of slots 17 and 27 for a return-side coil
    // changes nothing.
    b[17] = b[27] = c.PORTATA;
    ForceFrame(TubeOrDefault(c.SELTUBO), c.telaio);
    // Unset choices are replaced by their defaults on the way in, without writing them back to the
    // coil. Slot base + 5 is left at zero.
    const auto coilSlots = [&](int base, int geometry, std::int32_t fin, std::int32_t tube, double pitch, int frame) {
        b[size_t(base)] = geometry;
        b[size_t(base + 1)] = High(FinOrDefault(fin));
        b[size_t(base + 2)] = FinThickness(geometry, FinOrDefault(fin), pitch);
        b[size_t(base + 3)] = High(TubeOrDefault(tube));
        b[size_t(base + 4)] = Low(TubeOrDefault(tube));
        b[size_t(base + 6)] = PairFrameMaterial(frame);
    };
    coilSlots(29, c.TipoBatt, c.SELALETTA, c.SELTUBO, c.PassoAlette, c.telaio);

    if (!overall) {
        c.RoundCoilHeight(b.data(), 1);
    } else {
        // In overall-size mode the section's outer width and height replace the finned sizes.
        // overall is true only with a unit, so u needs no test in this branch.
        b[65] = 1.0;
        b[12] = u->GetOuterWidthAt(c.GetPosition());
        b[13] = u->GetOuterHeightAt(c.GetPosition());
        b[46] = b[47] = 0.0;
    }
    // A multiplier of zero in the catalogue block counts as not set, and 1.7 is used.
    b[51] = CatalogueBlocks().m_dMoltVari[1] != 0.0 ? CatalogueBlocks().m_dMoltVari[1] : 1.7;
    b[77] = 3.0;
    // A unit under ARI gets 2.0 here whatever tolerance the coil itself has.
    b[53] = u && u->ARI ? 2.0 : c.TOLLERANZA;
    if (erp)
        b[61] = c.EFFMIN;

    if (unpaired) {
        b[19] = c.PORTATA1 * corr;
        b[20] = c.TGIN1;
        b[21] = c.UMGIN1;
        b[22] = c.BASE1;
        b[23] = c.ALTEZZA1;
        if (!overall) {
            c.RoundCoilHeight(b.data(), 2);
        } else {
            // The size of the other unit is used when the form gives one; without it the other
            // coil is taken to sit in a section as large as this one.
            b[22] = state.otherUnitWidth > 0.0 ? state.otherUnitWidth : u->GetOuterWidthAt(c.GetPosition());
            b[23] = state.otherUnitHeight > 0.0 ? state.otherUnitHeight : u->GetOuterHeightAt(c.GetPosition());
            b[65] = 1.0;
            b[48] = b[49] = 0.0;
        }
        b[24] = erp ? 0 : c.RANGHI1;
        if (c.NCRIPRESA > 0)
            b[25] = c.NCRIPRESA;
        if (erp && c.NCRIPRESA > 0) {
            b[25] = 0;
            c.NCRIPRESA = 0;
        }
        b[26] = c.PASSOALETTE1;
        ForceFrame(TubeOrDefault(c.SELTUBOREC), c.telaioRec);
        coilSlots(39, c.TIPOBATT1, c.SELALETTAREC, c.SELTUBOREC, c.PASSOALETTE1, c.telaioRec);
        // The library expects the supply-side coil first, so a return-side coil changes places
        // with the other one. This has to follow the filling of both blocks, and CalculatePair
        // turns the results back with ExchangeCoilBlocks.
        if (c.TipoRecupero == 1) {
            for (int k = 9; k <= 17; ++k)
                std::swap(b[size_t(k)], b[size_t(k + 10)]);
            for (int k = 29; k <= 35; ++k)
                std::swap(b[size_t(k)], b[size_t(k + 10)]);
        }
    } else {
        CBatteriaRecuperoSect &p = *partner;
        const auto copyInto = [](CBatteriaRecuperoSect &to, const CBatteriaRecuperoSect &from) {
            to.PORTATA1 = from.m_dCalcAirflow;
            to.TGIN1 = from.Tgin;
            to.UMGIN1 = from.Umgin;
            to.BASE1 = from.m_nFinnedLength;
            to.ALTEZZA1 = from.m_nFinnedHeight;
            to.RANGHI1 = from.Ranghi;
            to.PASSOALETTE1 = from.PassoAlette;
            to.TIPOBATT1 = from.TipoBatt;
            to.TIPOALETTA1 = from.TipoAletta;
            to.TIPOTUBO1 = from.TipoTubo;
            to.telaioRec = from.telaio;
        };
        // The partner gets this coil's data first and gives its own back below. Each copy comes
        // after ForceFrame has settled the giver's frame, so telaioRec receives the forced value
        // on both sides.
        copyInto(p, c);
        // Both coils share one liquid circuit, so the partner takes over this coil's glycol type
        // and percentage.
        p.TipoGlic = c.TipoGlic;
        p.PercGlicole = c.PercGlicole;
        ForceFrame(TubeOrDefault(p.SELTUBO), p.telaio);
        copyInto(c, p);
        // The library rates the partner at its geometry's height; the
        // partner keeps its face's, which its unit's next calculation checks.
        if (!overall)
            c.ALTEZZA1 = CBatteriaRecuperoSect::RoundHeightFor(c.ALTEZZA1, c.TIPOBATT1);
        c.SELTUBOREC = p.SELTUBO;
        c.SELALETTAREC = p.SELALETTA;
        b[19] = c.PORTATA1 * corr;
        b[20] = c.TGIN1;
        b[21] = c.UMGIN1;
        b[22] = c.BASE1;
        b[23] = c.ALTEZZA1;
        b[24] = c.RANGHI1;
        // A paired rating with a minimum efficiency starts both coils at 4 rows; slot 14 was set
        // in the same way above.
        if (erp && c.EFFMIN > 0.0)
            b[24] = 4;
        if (p.NCMANDATA > 0)
            b[25] = p.NCMANDATA;
        b[26] = c.PASSOALETTE1;
        coilSlots(39, p.TipoBatt, p.SELALETTA, p.SELTUBO, p.PassoAlette, p.telaio);
        if (overall) {
            b[22] = u->GetOuterWidthAt(p.GetPosition());
            b[23] = u->GetOuterHeightAt(p.GetPosition());
            b[65] = 1.0;
            b[66] = b[67] = 0.0;
        }
        if (c.TipoRecupero == 1) {
            for (int k = 9; k <= 17; ++k)
                std::swap(b[size_t(k)], b[size_t(k + 10)]);
            for (int k = 29; k <= 35; ++k)
                std::swap(b[size_t(k)], b[size_t(k + 10)]);
        }
    }
    b[52] = c.safety;
    if (c.VERIFICAESTIVA) {
        b[60] = 1.0;
        b[71] = c.TGINSUMMER;
        b[72] = c.UMINSUMMER;
        b[73] = c.TGINRECSUMMER;
        b[74] = c.UMINRECSUMMER;
    }
}

void CPairRating::SetGeometry(int geometry, CBatteriaRecuperoSect *partner)
{
    // Both coils of a pair get the same geometry. Without a partner the other coil exists only in
    // this coil's own fields, so TIPOBATT1 takes it.
    m_coil.TipoBatt = std::int16_t(geometry);
    if (partner)
        partner->TipoBatt = std::int16_t(geometry);
    else
        m_coil.TIPOBATT1 = std::int16_t(geometry);
    if (onGeometryChanged)
        onGeometryChanged(geometry);
}

bool CPairRating::PresetGeometryComparison(CBatteriaRecuperoSect *partner)
{
    CBatteriaRecuperoSect &c = m_coil;
    // The comparison has to begin with geometry 1, because RunLibraryPasses goes on to geometry 94
    // only when the first pass ran with 1.
    c.TipoBatt = 1;
    c.PassoAlette = PairFinPitches(1)[1];
    c.TipoTubo = 1;
    c.TipoAletta = 0;
    c.telaio = 0;
    if (!partner) {
        c.TIPOBATT1 = 1;
        c.PASSOALETTE1 = PairFinPitches(1)[1];
        c.TIPOTUBO1 = 1;
        c.TIPOALETTA1 = 0;
        c.telaioRec = 0;
    }
    if (onGeometryChanged)
        onGeometryChanged(1);
    return true;
}

bool CPairRating::CalculatePair(PairFormState &state, int partnerIndex, CBatteriaRecuperoSect *partner)
{
    CBatteriaRecuperoSect &c = m_coil;
    COffer *u = c.GetOffer();
    const bool overall = u && u->m_bOverallCoilSize;
    m_result.Reset(CALC_VT_ERROR, 0.0, CALC_DISP_E_PARAMNOTFOUND);
    // NaN marks a summer figure that does not exist, so figures from an earlier rating cannot be
    // mistaken for new ones when the summer check is not run.
    std::fill(c.m_aSummerResults.begin(), c.m_aSummerResults.begin() + 80, std::numeric_limits<double>::quiet_NaN());
    // The inlet state is held before gathering and put back with the results, so the rating leaves
    // it as entered.
    const double tgin = c.Tgin, umgin = c.Umgin;

    GatherPairInputs(state, m_input);
    if (!CheckPairInputs() || !RunLibraryPasses(state, partner))
        return false;
    // The library's coil A is the supply-side coil; an unpaired return-side
    // coil takes coil B's figures as its own.
    const bool flip = !partner && c.TipoRecupero == 1;
    if (flip)
        ExchangeCoilBlocks();
    // This coil is written first, because WritePartnerResults copies its designation, outlet,
    // efficiency, pressure drop and circuits into the partner's pair fields.
    WriteCoilResults(state, partner, flip, overall, tgin, umgin);
    if (partner && u && partnerIndex < u->GetSectionCount()) {
        WritePartnerResults(*partner, overall);
        // With a real partner the other coil's results stand in that section, so these pair fields
        // are marked empty with -99.
        c.TGOUTRIS = c.DPOUTRIS = c.m_dUmgoutRis = -99.0;
    } else {
        WriteOtherCoilResults();
    }
    // The coil base's breakdown reads the frame code from TEL.
    c.TEL = std::int16_t(c.telaio);
    if (partner)
        partner->TEL = std::int16_t(partner->telaio);
    c.m_bPairCalculated = true;
    if (u)
        u->m_bRecoveryCoilUnpaired = !partner && state.kind == 0 && c.OFFSECONDBATT == -1 ? 1 : 0;
    return true;
}

bool CPairRating::CheckPairInputs()
{
    const PairInputBlock &b = m_input;
    if (!(b[13] > 0.0) || !(b[12] > 0.0))
        return false;
    // The velocities come from the gathered block and so from the pressure-corrected flows. Both
    // coils must exceed 0.5 m/s, and the negated comparison refuses NaN as well.
    if (!(VelocityOf(b[9], b[12], b[13]) > 0.5) || !(VelocityOf(b[19], b[22], b[23]) > 0.5)) {
        Box(1000003);
        m_coil.m_bPairCalculated = false;
        return false;
    }
    if (!m_library.check || !m_library.rate) {
        Box(47400);
        m_coil.m_bPairCalculated = false;
        return false;
    }
    return true;
}

bool CPairRating::CheckPass(PairFormState &state, bool comparison, int &refusedCode, bool &refused)
{
    // False ends the whole rating, true lets the library rate. In a geometry comparison a code
    // that would otherwise stop the run only sets refused, so that the other geometry still gets
    // its turn.
    CBatteriaRecuperoSect &c = m_coil;
    const int code = m_library.check(m_input.data());
    refused = false;
    if (code < 0) {
        Box(47400);
        c.m_bPairCalculated = false;
        return false;
    }
    if (code == 150) {
        c.m_bPairCalculated = false;
        ShowPairRatingMessage(15000, 15, 15000, state);
        return false;
    }
    if (code == 0 || code == 41100 || code == 41110 || code == 41120)
        return true;
    if (comparison) {
        refusedCode = int(m_result.Number(24));
        refused = true;
    } else if (code == 2008) {
        // Code 2008 is shown but the rating goes on; 2101 passes without a message. Other codes
        // end the rating, with code / 1000 as the message group, so 10200 belongs to group 10.
        ShowPairRatingMessage(2005, 2, 2008, state);
    } else if (code != 2101) {
        c.m_bPairCalculated = false;
        ShowPairRatingMessage(code, code / 1000, code, state);
        return false;
    }
    return true;
}

void CPairRating::RunSummerCheck(double &libraryState)
{
    CBatteriaRecuperoSect &c = m_coil;
    CoilRatingResult summer;
    summer.SetFreeText(m_library.freeText);
    summer.Reset(CALC_VT_ERROR, 0.0, CALC_DISP_E_PARAMNOTFOUND);
    // The summer rating works on the state value the winter call has just filled in, so it has to
    // follow that call within the same pass. A missing entry or a zero answer switches the check
    // off.
    if (!m_library.summer || m_library.summer(&libraryState, summer.data()) == 0)
        c.VERIFICAESTIVA = 0;
    // After a failed call the slots still marked as errors are copied as NaN, so nothing is left
    // over from the pass before.
    for (int k = 0; k < 80; ++k)
        c.m_aSummerResults[size_t(k)] = IsMissing(summer, k) ? std::numeric_limits<double>::quiet_NaN() : summer.Number(k);
    if (!std::isfinite(c.m_aSummerResults[9]))
        c.VERIFICAESTIVA = 0;
}

bool CPairRating::RunLibraryPasses(PairFormState &state, CBatteriaRecuperoSect *partner)
{
    CBatteriaRecuperoSect &c = m_coil;
    const bool comparison = c.TIPOSELEZIONE == 11;
    std::optional<KeptPass> firstPass;
    int refusedCode = 0;
    // Outside a comparison the first pass returns. A comparison takes at most two, since the
    // branch that repeats the loop needs pass 0.
    for (int pass = 0;; ++pass) {
        bool refused = false;
        if (!CheckPass(state, comparison, refusedCode, refused))
            return false;
        if (refused) {
            m_result.Reset(CALC_VT_ERROR, 0.0, CALC_DISP_E_PARAMNOTFOUND);
            // The mark is looked at once the choice between the geometries is made; if it is still
            // in the block then, the refusal is shown.
            m_result.SetNumber(27, kMissing);
        }
        double libraryState = 0.0;
        if (m_library.rate(&libraryState, m_result.data()) == 0) {
            c.m_bPairCalculated = false;
            return false;
        }
        if (!RatingResultTaken(m_result, QStringLiteral("calcdll"), Quiet(), m_messageIds)) {
            // Tells an unreadable answer from an ordinary failure, so that Run can give the pair
            // its earlier rated state back.
            m_bReplyRefused = true;
            return false;
        }
        if (c.VERIFICAESTIVA)
            RunSummerCheck(libraryState);
        if (!comparison)
            return true;
        // Geometry comparison: P60 first, then P40; the cheaper stays, a tie keeps P40.
        if (pass == 0 && c.TipoBatt == 1) {
            firstPass = KeepPass(m_result);
            // The second pass writes into a fresh block (its texts are the library's new copies).
            m_result.Reset(CALC_VT_ERROR, 0.0, CALC_DISP_E_PARAMNOTFOUND);
            // The geometry changes first, then the check picks a tube from the new geometry's
            // list, and only then is the block filled again from both.
            SetGeometry(94, partner);
            if (!ValidatePairInputs(state))
                return false;
            GatherPairInputs(state, m_input);
            continue;
        }
        // Slot 12 is the price. With 500 for geometry 1 and 520 for 94 the first pass is restored;
        // 500 against 500 keeps 94.
        if (firstPass && m_result.Number(12) > firstPass->values[12].value) {
            RestorePass(*firstPass, m_result);
            SetGeometry(1, partner);
            // The check runs again to bring the tube choice back in line with geometry 1. No new
            // gathering is needed, as the results come from the kept pass.
            if (!ValidatePairInputs(state))
                return false;
        }
        if (m_result.Number(27) == kMissing) {
            ShowPairRatingMessage(0, refusedCode / 1000, refusedCode, state);
            c.m_bPairCalculated = false;
            return false;
        }
        return true;
    }
}

void CPairRating::ExchangeCoilBlocks()
{
    // Whole slots change places, so a text moves together with its pointer and no two slots share
    // one.
    CalcVariant *r = m_result.data();
    for (int k = 0; k <= 16; ++k)
        std::swap(r[k], r[k + 19]);
    // The overall width and height lie 20 slots apart instead of 19, so they stand outside the
    // loop. Slots 62 to 65 are not exchanged, which is why the writers of the sizes ask for flip.
    std::swap(r[17], r[37]);
    std::swap(r[18], r[38]);
    for (int k = 39; k <= 48; ++k)
        std::swap(r[k], r[k + 10]);
}

void CPairRating::WriteCoilResults(PairFormState &state, CBatteriaRecuperoSect *partner, bool flip, bool overall,
                                   double tgin, double umgin)
{
    CBatteriaRecuperoSect &c = m_coil;
    const CoilRatingResult &r = m_result;
    const auto R = [&](int k) { return r.Number(k); };
    c.EFFRECUPERO = R(0);
    c.EFFRECUPEROERP = R(69);
    c.DPESTERNAERP = R(70);
    c.DPESPULSAERP = R(71);
    c.Tgin = tgin;
    c.Tlin = R(7);
    c.Umgin = umgin;
    c.Tgout = R(9);
    c.Umgout = R(10);
    c.Tlout = c.TLOUT1 = R(8);
    c.PortataLiq = R(6);
    c.DpLiq = R(5);
    c.Velliq = R(4);
    // The library's output is turned from kW into kcal/h: 10 kW gives 8600. The first field is cut
    // to a whole number, the second keeps the fraction.
    c.Potenza = std::int32_t(R(1) * 860.0);
    c.m_dPotenzaKcal = R(1) * 860.0;
    c.Sigla = r.Text(16);
    c.m_strPairSigla = r.Text(35);
    WriteSummerResults(partner);
    c.m_dResult52 = R(47);
    c.Condensa = R(13);
    c.Superficie = R(14);
    c.RappST = R(15);
    c.CBatteriaSect::UMGIN1 = umgin;
    c.DpAir = R(11);
    c.m_dDpAirAlt = R(66);
    // Refers the pressure drop to standard density, with the density at the mean air temperature
    // and inlet humidity. 100 at 1.15 kg/m³ becomes 100 / (1.15 / 1.20433) = 104.7. Tgout must
    // already hold the new result.
    c.m_dStdDensityDpAir = c.DpAir / (Rho(0.5 * (c.Tgin + c.Tgout), c.Umgin) / kStdDensity);
    // Has to come before the draw height and the m_dResult66 fallback below: it writes the draw
    // height itself, and in overall-size mode it sets the finned height RatedHeight reads.
    WriteCoilSizes(flip, overall);
    c.Spessore = std::int16_t(R(42));
    c.m_dSelectedPrice = R(12);
    state.secondPrice = partner ? 0.0 : R(31);
    c.m_dCoilWeight = R(46);
    c.Collin = c.COLLOUT = r.Text(48);
    // Without a collector text the piece between the last "C" and the last "-" of the designation
    // is taken: "12T-C28-X" gives "28". If the dash comes before the "C" the text stays empty.
    if (c.Collin.isEmpty() && c.Sigla.contains(QLatin1Char('C')) && c.Sigla.contains(QLatin1Char('-'))) {
        const int from = c.Sigla.lastIndexOf(QLatin1Char('C')) + 1, to = c.Sigla.lastIndexOf(QLatin1Char('-'));
        c.Collin = c.COLLOUT = to > from ? c.Sigla.mid(from, to - from).trimmed() : QString();
    }
    c.Ranghi = std::int16_t(R(2));
    c.RANGHI1 = std::int16_t(R(21));
    c.m_dTubeWall = R(43);
    c.m_dFinThickness = R(44);
    c.m_dFrameThickness = R(45);
    c.m_dQuotaD = R(39);
    c.m_nQuotaD = std::int16_t(R(39));
    // Without a depth from the library it is the distance between the first and last row: 4 rows
    // give 4 * 30 - 30 = 90, or 78 for geometry 2. Ranghi was set from the same result above.
    c.m_dRowDepth = R(40) != 0.0 ? R(40) : c.Ranghi * (c.TipoBatt == 2 ? 26.0 : 30.0) - (c.TipoBatt == 2 ? 26.0 : 30.0);
    c.m_dResult66 = R(41) != 0.0 ? R(41)
                                 : RatedHeight(c, overall) - (c.TipoBatt == 2 ? 13.0 : 15.0) - c.GetConnectionSize(true) / 2.0;
    c.m_dDrawHeight = flip ? R(62) : R(63);
    c.m_dDrawLength = flip ? R(64) : R(65);
    c.m_dCoilOverallWidth = R(17);
    c.m_dCoilOverallHeight = R(18);
    c.m_dSiglaNumber = SiglaNumber(c.Sigla);
    c.NCircuiti = std::int16_t(R(3));
}

void CPairRating::WriteSummerResults(CBatteriaRecuperoSect *partner)
{
    CBatteriaRecuperoSect &c = m_coil;
    if (c.VERIFICAESTIVA) {
        // The summer block keeps the library's order, supply-side coil first, as
        // ExchangeCoilBlocks does not touch it. The kind therefore decides which slot is this
        // coil's own, and the partner takes the opposite one.
        const auto S = [&](int k) { return c.m_aSummerResults[size_t(k)]; };
        const bool k0 = c.TipoRecupero == 0;
        c.m_dSummerTgout = k0 ? S(9) : S(28);
        c.m_dSummerUmgout = k0 ? S(10) : S(29);
        // The pair's copy is rounded to two decimals, while each coil's own outlet keeps the full
        // value.
        c.m_dSummerPairTgout = RoundValue(k0 ? S(28) : S(9), 2);
        c.m_dSummerPairUmgout = RoundValue(k0 ? S(29) : S(10), 2);
        // The library's figure is stored with its sign turned, here and for the partner.
        c.m_dSummerEfficiency = -S(0);
        if (partner) {
            partner->m_aSummerResults = c.m_aSummerResults;
            partner->VERIFICAESTIVA = 1;
            partner->m_dSummerTgout = k0 ? S(28) : S(9);
            partner->m_dSummerUmgout = k0 ? S(29) : S(10);
            partner->m_dSummerPairTgout = RoundValue(k0 ? S(9) : S(28), 2);
            partner->m_dSummerPairUmgout = RoundValue(k0 ? S(10) : S(29), 2);
            partner->m_dSummerEfficiency = -partner->m_aSummerResults[0];
        }
    } else {
        c.m_dSummerEfficiency = 0.0;
        if (partner) {
            partner->VERIFICAESTIVA = 0;
            partner->m_dSummerEfficiency = 0.0;
        }
    }
}

void CPairRating::WriteCoilSizes(bool flip, bool overall)
{
    CBatteriaRecuperoSect &c = m_coil;
    const auto R = [&](int k) { return m_result.Number(k); };
    // The coil is rated at its geometry's height; its finned height stays the
    // face's, as a water coil's does, or the unit's next calculation takes
    // the face for a change and drops the rating.
    double h = CBatteriaRecuperoSect::RoundHeightFor(c.m_nFinnedHeight, c.TipoBatt);
    // Both heights are taken before the overall-size branch, which then replaces them with those
    // the library found.
    double h2 = CBatteriaRecuperoSect::RoundHeightFor(c.ALTEZZA1, c.TIPOBATT1);
    c.ALTEZZA1 = h2;
    c.m_dDrawHeight = h;
    if (overall) {
        if (flip) {
            // The sizes are cut to whole millimetres, so 612.7 is stored as 612.
            c.m_nFinnedHeight = std::int16_t(R(62));
            c.m_nFinnedLength = std::int16_t(R(64));
            c.BASE1 = R(65);
            c.ALTEZZA1 = R(63);
        } else {
            c.m_nFinnedHeight = std::int16_t(R(63));
            c.m_nFinnedLength = std::int16_t(R(65));
            c.BASE1 = R(64);
            c.ALTEZZA1 = R(62);
        }
        h = c.m_nFinnedHeight;
        h2 = c.ALTEZZA1;
    }
    // This uses the real air flow without the pressure correction, so away from standard pressure
    // it differs from the velocity CheckPairInputs tested. A missing size gives 0 instead of a
    // division by zero.
    c.Velgas = c.m_nFinnedLength > 0 && h > 0.0 ? c.m_dCalcAirflow / c.m_nFinnedLength / h * 1'000'000.0 / 3600.0 : 0.0;
    c.m_dPairVelgas = c.BASE1 > 0.0 && h2 > 0.0 ? c.PORTATA1 / c.BASE1 / h2 * 1'000'000.0 / 3600.0 : 0.0;
}

void CPairRating::WritePartnerResults(CBatteriaRecuperoSect &p, bool overall)
{
    CBatteriaRecuperoSect &c = m_coil;
    COffer *u = c.GetOffer();
    const CoilRatingResult &r = m_result;
    const auto R = [&](int k) { return r.Number(k); };
    // A return-side coil with a partner is handed over in Run before any rating, so here this coil
    // is the library's first one and the partner's figures are in the second block.
    p.EFFRECUPERO = R(19);
    p.EFFRECUPEROERP = R(69);
    p.DPESTERNAERP = R(70);
    p.DPESPULSAERP = R(71);
    p.Potenza = std::int32_t(R(20) * 860.0);
    p.m_dPotenzaKcal = R(20) * 860.0;
    p.Ranghi = std::int16_t(R(21));
    // Each coil keeps the other's rows and circuits in its pair fields, so the partner receives
    // this coil's.
    p.RANGHI1 = std::int16_t(R(2));
    p.NCircuiti = std::int16_t(R(22));
    p.NCRIPRESA = c.NCircuiti;
    p.Velliq = R(23);
    p.DpLiq = R(24);
    p.PortataLiq = R(25);
    p.Tlin = R(26);
    p.Tlout = p.TLOUT1 = R(27);
    p.Tgout = R(28);
    p.Umgout = R(29);
    p.DpAir = R(30);
    p.m_dSelectedPrice = R(31);
    p.Condensa = R(32);
    p.Superficie = R(33);
    p.RappST = R(34);
    p.Sigla = r.Text(35);
    p.m_strPairSigla = c.Sigla;
    p.m_dCoilOverallWidth = R(37);
    p.m_dCoilOverallHeight = R(38);
    // The partner's dimensions lie 10 slots above this coil's: 49 to 58 match 39 to 48.
    p.m_dQuotaD = R(49);
    p.m_nQuotaD = std::int16_t(R(49));
    p.m_dRowDepth = R(50) != 0.0 ? R(50) : p.Ranghi * (p.TipoBatt == 2 ? 26.0 : 30.0) - (p.TipoBatt == 2 ? 26.0 : 30.0);
    p.m_dResult66 = R(51) != 0.0 ? R(51)
                                 : RatedHeight(p, overall) - (p.TipoBatt == 2 ? 8.0 : 15.0) - p.GetConnectionSize(true) / 2.0;
    p.Spessore = std::int16_t(R(52));
    p.m_dTubeWall = R(53);
    p.m_dFinThickness = R(54);
    p.m_dFrameThickness = R(55);
    p.m_dCoilWeight = R(56);
    p.m_dResult52 = R(57);
    p.Collin = p.COLLOUT = r.Text(58);
    p.m_dDpAirAlt = R(67);
    p.m_dEffRecuperoRip = c.EFFRECUPERO;
    p.m_dPairTgout = c.Tgout;
    p.m_dPairDpAir = c.DpAir;
    // Standard density at the partner's own mean air state, as this coil's.
    p.m_dStdDensityDpAir = R(30) / (Rho(0.5 * (p.Tgin + p.Tgout), p.Umgin) / kStdDensity);
    // The partner's finned height itself is kept outside overall-size mode; the rounded one serves
    // the velocity alone.
    double hp = CBatteriaRecuperoSect::RoundHeightFor(p.m_nFinnedHeight, p.TipoBatt);
    if (overall) {
        p.m_nFinnedHeight = std::int16_t(R(63));
        p.m_nFinnedLength = std::int16_t(R(65));
        if (u->m_bLoading) {
            p.BASE1 = R(64);
            p.ALTEZZA1 = R(62);
        }
        hp = p.m_nFinnedHeight;
    }
    p.Velgas = p.m_nFinnedLength > 0 && hp > 0.0 ? p.m_dCalcAirflow / p.m_nFinnedLength / hp * 1'000'000.0 / 3600.0 : 0.0;
    const double hc = CBatteriaRecuperoSect::RoundHeightFor(c.m_nFinnedHeight, c.TipoBatt);
    p.m_dPairVelgas = c.m_nFinnedLength > 0 && hc > 0.0
                          ? c.m_dCalcAirflow / c.m_nFinnedLength / hc * 1'000'000.0 / 3600.0
                          : 0.0;
    p.m_dDrawHeight = R(62);
    p.m_dDrawLength = R(64);
}

// The other coil of an unpaired coil: its figures in this coil's pair fields.
void CPairRating::WriteOtherCoilResults()
{
    CBatteriaRecuperoSect &c = m_coil;
    const CoilRatingResult &r = m_result;
    const auto R = [&](int k) { return r.Number(k); };
    // After an exchange the other coil is in these slots as well, so the same reads serve a
    // supply-side and a return-side coil.
    c.TGOUTRIS = RoundValue(R(28), 2);
    c.m_dUmgoutRis = RoundValue(R(29), 2);
    c.DPOUTRIS = RoundValue(R(30), 2);
    c.m_dDpLiqRis = RoundValue(R(24), 2);
    c.EFFRECUPERO = R(19);
    c.m_dEffRecuperoRip = c.EFFRECUPERO;
    c.EFFRECUPEROERP = R(69);
    c.DPESTERNAERP = R(70);
    c.DPESPULSAERP = R(71);
    c.m_dPairDpAir = c.DpAir;
    c.m_dPairDepth = R(40);
    c.m_dPairConnHeight = R(41);
    c.m_dPairSpessore = R(52);
    c.m_dPairResult52 = R(57);
    c.m_dPairPortataLiq = R(25);
    c.m_dPairVelliq = R(23);
    c.m_strPairCollin = c.m_strPairCollout = r.Text(58);
    c.NCRIPRESA = std::int16_t(R(22));
}

bool CPairRating::Run(PairFormState &state)
{
    CBatteriaRecuperoSect &c = m_coil;
    COffer *u = c.GetOffer();
    // An answer of the library that cannot be read leaves the pair as rated.
    const bool wasCalculated = c.m_bPairCalculated;
    m_bReplyRefused = false;
    // Cleared before the first check, so an early return leaves the pair unrated.
    c.m_bPairCalculated = false;
    state.handedToPartner = state.partnerRated = false;
    c.SetDutyByKind();
    if (u) {
        u->ResetPrices();
        u->ClearRecoveryCoilErpData();
    }
    if (!ValidatePairInputs(state))
        return false;
    int partnerIndex = 0;
    CBatteriaRecuperoSect *partner = c.FindPartner(&partnerIndex);
    if (partner)
        partner->SetDutyByKind();
    // Kind 2 is not rated; its duty and prices have been reset by now.
    if (c.TipoRecupero == 2)
        return false;
    if (c.TipoRecupero == 1 && partner) {
        if (c.TIPOSELEZIONE == 11)
            PresetGeometryComparison(partner);
        // While a unit is loading, a return-side coil with a partner counts as rated without a
        // call to the library, unless a geometry comparison is set.
        if (u && u->m_bLoading && c.TIPOSELEZIONE != 11) {
            c.m_bPairCalculated = true;
            return true;
        }
        if (partner->TipoRecupero == 0) {
            partner->PORTATA1 = c.m_dCalcAirflow;
            partner->TGIN1 = c.Tgin;
            partner->UMGIN1 = c.Umgin;
            partner->BASE1 = c.m_nFinnedLength;
            partner->ALTEZZA1 = c.m_nFinnedHeight;
            partner->RANGHI1 = c.Ranghi;
            partner->PASSOALETTE1 = c.PassoAlette;
            partner->TIPOBATT1 = c.TipoBatt;
            partner->TIPOALETTA1 = c.TipoAletta;
            partner->TIPOTUBO1 = c.TipoTubo;
            partner->telaioRec = c.telaio;
            partner->NCRIPRESA = c.NCMANDATA;
            partner->DIMCOLLRIP = c.DIMCOLLMAN;
        }
        // The pair is rated from its supply-side coil. The false returned here is no failure: the
        // caller must look at handedToPartner and run the partner, which has just received this
        // coil's data.
        state.handedToPartner = true;
        return false;
    }
    if (c.TIPOSELEZIONE == 11)
        PresetGeometryComparison(partner);
    if (partner)
        partner->marca = c.marca;
    // CalculatePair is reached with marca 1 alone. After any other failure than an unreadable
    // answer the pair stays unrated.
    if (c.marca != 1 || !CalculatePair(state, partnerIndex, partner)) {
        if (m_bReplyRefused)
            c.m_bPairCalculated = wasCalculated;
        return false;
    }

    c.m_strVelocityWarning.clear();
    // The warning does not undo the rating. The other coil's velocity is tested only without a
    // partner, which has a velocity of its own.
    if (c.m_bIgnoreVelocityLimit && (c.Velgas > c.m_dMaxAirVelocity || (!partner && c.m_dPairVelgas > c.m_dMaxAirVelocity))) {
        c.m_strVelocityWarning = AppLanguage().GetText(148090);
        ReplaceInString(QStringLiteral("(V1)"), c.m_strVelocityWarning, FormatNumber(c.m_dMaxAirVelocity, 2));
    }
    if (u) {
        if (state.pairSectionId == -1)
            u->LoadRecoveryCoilErpData(2, -1, -1, -1, -1);
        else
            u->LoadRecoveryCoilErpData(state.kind, state.pairSectionId, state.pairSectionId, state.pairOfferId,
                                       state.pairRowId);
        // A supply-side coil with no paired section in such a unit loses its rating here, although
        // the library has rated it, so the result returned below is false.
        if (u->GetErpUnitCategory() == 1 && c.TipoRecupero == 0 && state.pairSectionId == -1) {
            Box(1141290);
            c.m_bPairCalculated = false;
        }
    }
    if (partner) {
        partner->m_bPairCalculated = true;
        state.partnerRated = true;
    }
    return c.m_bPairCalculated;
}

} // namespace zolva::coils
