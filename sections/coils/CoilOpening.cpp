// A loaded coil rated again. Its rows keep the inputs and the result, not
// every figure of the rating (the coil's price, weight and drawing sizes),
// so the opening rates it once more with its stored inputs, the request as
// it was typed (an older row kept none: it is read back from the rounded
// result of the last rating). The stored inputs are rounded, so the saved
// coil may miss its request by a hair when rated again: the request is eased
// by half a rounding step towards the inlet side for the rating and put back
// after it. The rating leaves the tube and fin entries the coil was rated
// with.

#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/coils/CondRating.h"
#include "sections/coils/DxRating.h"
#include "sections/coils/PairRating.h"
#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "model/Offer.h"
#include "model/OptionChoice.h"
#include "model/SectionTypes.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>

namespace zolva::coils {

namespace {

// What the library answered to the openings of this session, the newest
// last: the ask (its input and the result slots as they stood before) and
// the answer with its texts. A rating is a function of its ask, so a coil
// opened again asks what it asked before and is given the same answer. A
// rating the user asks for goes to the library every time.
struct KeptRating {
    QByteArray ask;
    std::int32_t answer = 0;
    std::array<CalcVariant, CALC_RESULT_SLOTS> result{};
    std::array<std::optional<QByteArray>, CALC_RESULT_SLOTS> texts;
};
constexpr std::size_t kKeptRatings = 64;
std::deque<KeptRating> &KeptRatings()
{
    static std::deque<KeptRating> kept;
    return kept;
}
std::uint64_t g_ratingsAsked = 0;

QByteArray RatingAsk(const double *in, const CalcVariant *out)
{
    QByteArray ask(reinterpret_cast<const char *>(in), qsizetype(sizeof(double) * CALC_INPUT_SLOTS));
    for (int k = 0; k < CALC_RESULT_SLOTS; ++k) {
        const CalcVariant &e = out[k];
        ask.append(reinterpret_cast<const char *>(&e.vt), sizeof e.vt);
        ask.append(reinterpret_cast<const char *>(&e.value), sizeof e.value);
        ask.append(reinterpret_cast<const char *>(&e.scode), sizeof e.scode);
        if (e.vt == CALC_VT_BSTR && e.text)
            ask.append(e.text).append('\0');
        ask.append(e.text ? '\1' : '\0');
    }
    return ask;
}

// The kept answer into `out`, each text a copy of our own (std::free).
void GiveKept(const KeptRating &kept, CalcVariant *out)
{
    for (int k = 0; k < CALC_RESULT_SLOTS; ++k) {
        out[k] = kept.result[size_t(k)];
        if (const std::optional<QByteArray> &text = kept.texts[size_t(k)]) {
            out[k].text = static_cast<char *>(std::malloc(size_t(text->size()) + 1));
            std::memcpy(out[k].text, text->constData(), size_t(text->size()) + 1);
        }
    }
}

// The program's library for the ratings of an opening: each ask answered
// once a session. The texts it hands out are ours, freed with std::free.
CoilRatingLibrary OpeningCoilLibrary()
{
    CoilRatingLibrary library = LoadedCoilLibrary();
    if (!library.rate)
        return library;
    library.rate = [rate = library.rate, release = library.freeText](const double *in, CalcVariant *out,
                                                                       void *scratch) -> std::int32_t {
        QByteArray ask = RatingAsk(in, out);
        for (const KeptRating &kept : KeptRatings())
            if (kept.ask == ask) {
                GiveKept(kept, out);
                return kept.answer;
            }
        ++g_ratingsAsked;
        KeptRating kept;
        kept.ask = std::move(ask);
        kept.answer = rate(in, out, scratch);
        for (int k = 0; k < CALC_RESULT_SLOTS; ++k) {
            kept.result[size_t(k)] = out[k];
            kept.result[size_t(k)].text = nullptr;
            if (out[k].text) {
                kept.texts[size_t(k)] = QByteArray(out[k].text);
                (release ? release : [](char *t) { std::free(t); })(out[k].text);
                out[k].text = nullptr;
            }
        }
        GiveKept(kept, out);
        if (KeptRatings().size() >= kKeptRatings)
            KeptRatings().pop_front();
        KeptRatings().push_back(std::move(kept));
        return KeptRatings().back().answer;
    };
    library.freeText = nullptr;
    return library;
}

// kW are kept to two decimals, an outlet temperature to one on a water
// coil and to two on the others; kcal/h are cut, so the coil meets them.
double RequestWithSlack(const CBatteriaSect &coil, bool cooling, double outletStep)
{
    switch (coil.TipoPotenza) {
    case 2: return coil.m_dDesignValue - 0.005;
    case 3: return coil.m_dDesignValue + (cooling ? outletStep : -outletStep) / 2.0;
    default: return coil.m_dDesignValue;
    }
}

// The request eased for the rating and put back after it.
class KeptRequest {
public:
    KeptRequest(CBatteriaSect &c, bool cooling, double outletStep) : m_c(c), m_value(c.m_dDesignValue)
    {
        c.m_dDesignValue = RequestWithSlack(c, cooling, outletStep);
    }
    ~KeptRequest() { m_c.m_dDesignValue = m_value; }

private:
    CBatteriaSect &m_c;
    double m_value;
};

int Entry(int oneBased, int last) { return std::clamp(oneBased - 1, 0, last); }

} // namespace

void ForgetOpeningCoilRatings() { KeptRatings().clear(); }
std::uint64_t OpeningCoilRatingsAsked() { return g_ratingsAsked; }

bool RateLoadedCoil(CBatteriaSect &coil)
{
    // An unrated coil too: its form shows the choice its rating will take.
    ApplyChoiceRules(coil);
    if (coil.Ranghi <= 0)
        return false;
    if (auto *dx = dynamic_cast<CBatteriaEvapSect *>(&coil)) {
        const KeptRequest kept(coil, true, 0.01);
        DxFormState s;
        s.geometry = dx->TipoBatt;
        s.tubeEntry = std::max(0, dx->TipoTubo - 1);
        s.humidityEntry = Entry(dx->TipoUmgin, 2);
        s.designEntry = Entry(dx->TipoPotenza, 3);
        s.selectionMode = dx->TIPOSELEZIONE;
        s.frame = dx->TEL;
        CDxRating rating(*dx, OpeningCoilLibrary());
        // The form's price figure sets the supplier factor the unit's price reads.
        return rating.Run(s) && rating.DisplayPrice() >= 0.0;
    }
    if (auto *cond = dynamic_cast<CBatteriaCondSect *>(&coil)) {
        const KeptRequest kept(coil, false, 0.01);
        CondFormState s;
        s.geometry = cond->TipoBatt;
        s.humidityEntry = Entry(cond->TipoUmgin, 2);
        s.designEntry = Entry(cond->TipoPotenza, 3);
        s.selectionMode = cond->TIPOSELEZIONE;
        s.frame = cond->TEL;
        CCondRating rating(*cond, OpeningCoilLibrary());
        return rating.Run(s) && rating.DisplayPrice() >= 0.0;
    }
    if (coil.m_nType != SECT_COOLING_COIL && coil.m_nType != SECT_HEATING_COIL)
        return false;
    const KeptRequest kept(coil, coil.IsCoolingDuty(), 0.1);
    CoilFormState s;
    s.geometry = coil.TipoBatt;
    s.finPitchEntry = coil.PassoAlette > 2.0 ? 1 : 0;
    s.tubeEntry = std::max(0, coil.TipoTubo - 1);
    s.finEntry = coil.TipoAletta;
    s.humidityEntry = Entry(coil.TipoUmgin, 2);
    s.quantityEntry = std::clamp(int(coil.TipoPortLiq), 0, 4);
    s.selectionMode = coil.TIPOSELEZIONE;
    s.frame = coil.TEL;
    CCoilRating rating(coil, OpeningCoilLibrary());
    return rating.Run(s) && rating.DisplayPrice() >= 0.0;
}

namespace {

// The other unit's coil the pair list of the coil's form selects: a
// return-side coil picks a supply-side coil of its offer, a supply-side coil
// shows the return-side coil that picked it. Its unit row, or -1.
int ListedPairRow(const CBatteriaRecuperoSect &coil)
{
    COffer *u = coil.GetOffer();
    CDBCmdBase *db = u ? u->OffersDatabase() : nullptr;
    if (!db || coil.OFFSECONDBATT < 0)
        return -1;
    CDynamicCommand cmd;
    if (!db->QueryQuietly(cmd,
                          QStringLiteral("SELECT OFFERTE_RIGHE.IDOfferRighe FROM OFFERTE_RIGHE JOIN SEZIONE_BATTERIERECUPERO "
                                         "ON OFFERTE_RIGHE.IDOfferRighe = SEZIONE_BATTERIERECUPERO.IDOffer WHERE "
                                         "OFFERTE_RIGHE.IDOffer = ? AND SEZIONE_BATTERIERECUPERO.TIPORECUPERO = ? AND "
                                         "SEZIONE_BATTERIERECUPERO.IDSEZOFFERTA = ?"),
                          {u->IDOffer, coil.TipoRecupero == 0 ? 1 : 0, coil.OFFSECONDBATT})
        || cmd.IsEOF() || cmd.GetLong(1) == u->IDOfferRighe)
        return -1;
    return cmd.GetLong(1);
}

} // namespace

bool RateLoadedPair(CBatteriaRecuperoSect &coil)
{
    if (coil.TipoRecupero == 2 || coil.Ranghi <= 0 || !coil.m_bCalculated)
        return false;
    // A return-side coil with its partner in the unit is rated by the partner's rating.
    if (CBatteriaRecuperoSect *partner = coil.FindPartner(); partner && coil.TipoRecupero == 1)
        return partner->m_bPairCalculated;
    PairFormState state;
    state.kind = coil.TipoRecupero;
    state.make = coil.marca;
    if (const int row = ListedPairRow(coil); row >= 0) {
        state.pairSectionId = coil.OFFSECONDBATT;
        state.pairOfferId = coil.GetOffer()->IDOffer;
        state.pairRowId = row;
        // The supply-side coil's form reads the picking coil's row afresh.
        if (coil.TipoRecupero == 0)
            coil.LoadSecondCoil(-1, coil.OFFSECONDBATT, 0);
    }
    CPairRating rating(coil, LoadedPairLibrary());
    return rating.Run(state);
}

} // namespace zolva::coils

void CBatteriaSect::RecalculateOpened() { zolva::coils::RateLoadedCoil(*this); }

void CBatteriaRecuperoSect::RecalculateOpened()
{
    // The controls holder's form gives the coil of role 0 in its pair the
    // circuit's control, whenever the unit's controls are worked out.
    if (CBaseSect *holder = m_pControlsOptions.get(); holder && holder->m_bReady && holder->m_nType != -1
                                                       && TipoRecupero == 0 && holder->GetAccessoryValue(324) != 1042)
        ChooseOptionValue(*holder, 324, 1042);
    zolva::coils::RateLoadedPair(*this);
}
