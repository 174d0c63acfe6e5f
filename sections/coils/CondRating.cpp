/*
 * Takes a condensing or steam coil section through one run of the rating library: check the
 * inputs, fill the input slots, call, store the results. Run lends the caller's form state to the
 * base class's steps through m_pState, because the overridden hooks receive no state of their own.
 * The steps share the section and may correct it on the way, for example by raising the tube type,
 * and state.refreshed then marks the change. DisplayPrice works from the price the last write-back
 * left in the section.
 */
#include "sections/coils/CondRating.h"

#include "platform/AppState.h"
#include "db/CachedTables.h"
#include "db/Language.h"
#include "db/PriceLists.h"
#include "db/Prezzi.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "sections/common/InputRanges.h"
#include "platform/Options.h"
#include "platform/UserLevels.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/DxRating.h"

#include <cmath>

namespace zolva::coils {

// The order of the tests decides the text: silent codes, then the code's own entry, then fixed
// ranges, then the thousands. Code 7012 without an entry ends in RatingStatusTextId(7, 47400).
int CondRatingTextId(int code)
{
    if ((code >= 8000 && code <= 8999) || code == 200)
        return 0;
    if (const int id = CoilMessageTextId(code))
        return id;
    if (code == 101)
        return 47400;
    // These codes carry their text id in themselves: 10250 gives 1025000.
    if (code >= 10100 && code <= 11300)
        return code * 100;
    return RatingStatusTextId(code / 1000, 47400);
}

CCondRating::CCondRating(CBatteriaCondSect &coil, CoilRatingLibrary library)
    : CPhaseChangeRating(coil, std::move(library), 221, 655), m_coil(coil)
{
}

void CCondRating::Show(int textId)
{
    // The id is recorded in quiet mode too, so a run without boxes still tells why it was refused.
    m_messageIds << textId;
    if (!Quiet())
        zolva::platform::MessageBox(AppLanguage().GetText(textId));
}

bool CCondRating::Error(int textId)
{
    Show(textId);
    return false;
}

void CCondRating::ShowRatingError(int code)
{
    int id = CondRatingTextId(code);
    if (id == 0)
        return;
    // A code whose own text is missing: the text of its group.
    const bool own = id == CoilMessageTextId(code) || (code >= 10100 && code <= 11300);
    // An own text that is empty falls back to a wider one: 7012 tries the text of 7000, while
    // 10250 goes straight to 47400. The id recorded below is the one finally chosen.
    if (own && AppLanguage().GetText(id).isEmpty())
        id = code < 10000 ? CondRatingTextId((code / 1000) * 1000) : 47400;
    m_messageIds << id;
    if (Quiet())
        return;
    QString text = AppLanguage().GetText(id);
    if (code / 1000 == 7 && CoilMessageTextId(code) == 0)
        text = QString::asprintf("%s. \n MIN=0.2 m/s MAX=3.0 m/s", qUtf8Printable(text));
    zolva::platform::MessageBox(text);
}

// Stops at the first refusal. Show without a return is only a warning, and the rating goes on.
bool CCondRating::Validate(CondFormState &state)
{
    CBatteriaCondSect &c = m_coil;
    COffer *u = c.GetOffer();
    // A typed figure outside its physical range: nothing is rated.
    if (const QString refused = CoilInputsMessage(c, false); !refused.isEmpty()) {
        m_messageIds << zolva::sections::kInputOutOfRangeTextId;
        if (!Quiet())
            zolva::platform::MessageBox(refused);
        return false;
    }
    if (!state.geometrySelected)
        return Error(1100000);
    if (state.geometry == 13)
        return Error(1000001);
    // Value 658 is the one DisplayPrice prices at factor 1.0; any other value is refused with
    // frames 16 and 25.
    if (c.GetAccessoryValue(222) != 658 && (state.frame == 16 || state.frame == 25))
        return Error(1000002);
    if (!c.m_bCalculated)
        return Error(47480);
    if (u && u->ARI && (c.Tgin < -29.0 || c.Tgin > 38.0) && GetOptionValue(QStringLiteral("DISABILITALIMITEAHRI")) != 1.0)
        return Error(1000010);
    // With TipoPotenza 3 the design value is the wanted air outlet temperature, so it must lie
    // above the inlet; an equal value is refused as well.
    const bool outlet = c.TipoPotenza == 3;
    if (outlet && c.Tgin >= c.m_dDesignValue)
        return Error(47470);
    // Zero means not given. Either the pressure or the temperature is enough to fix the fluid's
    // state.
    if (c.m_dFluidPressure == 0.0 && c.Tlin == 0.0)
        return Error(47510);
    // Tlin is compared only when no pressure was typed, since with a pressure WriteBack overwrites
    // it with a result.
    if (outlet && c.m_dDesignValue > c.Tlin && c.m_dFluidPressure == 0.0)
        return Error(47515);
    if (c.m_dCalcAirflow <= 0.0)
        return Error(47620);
    if (outlet) {
        // From 85 degrees everyone sees the message, but only user level 10 and above may go on.
        // From 50 up to 85 it is a warning, given only without a fan upstream.
        if (c.m_dDesignValue >= 85.0) {
            Show(130760);
            if (zolva::platform::ReadUserLevels().key001 < 10)
                return false;
        } else if (c.m_dDesignValue >= 50.0 && c.HasNoFanUpstream()) {
            Show(30120);
        }
    }
    const double p = c.m_dFluidPressure;
    if (c.TipoLiq != 9) {
        if ((c.Tgin < -20.0 && c.TipoTubo <= 4) || c.Tlin > 80.0)
            return Error(47490);
        return true;
    }
    // Steam: the tube the steam state needs.
    const auto raise = [&](int least) {
        // Only lifts the type, so a higher one already chosen stays. With p = 7 and TipoTubo 1 the
        // calls step through 2 and 3 to 4.
        if (c.TipoTubo < least) {
            c.TipoTubo = std::int16_t(least);
            state.refreshed = true;
        }
    };
    raise(2);
    if (p > 3.62 || c.Tlin > 140.0)
        raise(3);
    if (p > 6.2 || c.Tlin > 160.0)
        raise(4);
    // Unlike raise, this forces type 4 from either side: at p = 50 a type 6 also becomes 4.
    if ((p > 46.92 || c.Tlin > 260.0) && c.TipoTubo != 4) {
        c.TipoTubo = 4;
        state.refreshed = true;
    }
    // Tested after the upgrades, so a tube just lifted to 4 is refused when the inlet is below
    // -20.
    if ((c.Tgin < -20.0 && c.TipoTubo <= 4) || p > 85.88 || c.Tlin > 300.0)
        return Error(47490);
    return true;
}

void CCondRating::FillInputs(CondFormState &state, CoilRatingInput &in)
{
    CBatteriaCondSect &c = m_coil;
    COffer *u = c.GetOffer();
    // Slots not set below must read 0, because several are filled in one branch only.
    in.fill(0.0);
    const int g = c.TipoBatt;
    in[0] = g;
    in[1] = c.Tgin;
    // Entries 0 to 2 select slots 2 to 4 and are stored as TipoUmgin 1 to 3. The clamp keeps an
    // entry of -1 from overwriting the inlet temperature in slot 1.
    in[size_t(2 + std::clamp(state.humidityEntry, 0, 2))] = c.Umgin;
    c.TipoUmgin = std::int16_t(std::clamp(state.humidityEntry, 0, 2) + 1);
    if (u) {
        c.m_nFinnedHeight = std::int16_t(u->GetFaceHeightAt(c.GetPosition()));
        c.m_nFinnedLength = std::int16_t(u->GetFaceWidthAt(c.GetPosition()));
    }
    in[5] = c.m_dCalcAirflow;
    // Overall-size mode: the library fits the largest face inside the casing.
    const bool overall = u && (c.FUORITUTTO || u->m_bOverallCoilSize);
    if (overall) {
        in[69] = u->GetUnitWidthAt(c.GetPosition()) - 20;
        in[74] = u->GetUnitHeightAt(c.GetPosition());
    } else {
        in[18] = c.m_nFinnedLength;
        // Geometry 94 is rated in height steps of 40: 610 / 40 = 15.25 rounds to 15 and gives 600.
        // The section keeps 610.
        in[19] = g == 94 ? RoundValue(c.m_nFinnedHeight / 40.0, 0) * 40.0 : c.m_nFinnedHeight;
        c.NBatt = 1;
    }
    if (state.designEntry == 3)
        in[14] = c.m_dDesignValue;
    else
        in[size_t(20 + std::clamp(state.designEntry, 0, 2))] = c.m_dDesignValue;
    const bool automatic = c.GetAccessoryValue(221) == 655 && state.designEntry != 3 && g != 13;
    // The sign carries the choice: a pitch of 2.5 goes in as -2.5 when automatic holds.
    in[16] = automatic ? -c.PassoAlette : c.PassoAlette;
    if (c.NCimp < 0)
        c.NCimp = 0;
    in[17] = c.NCimp;
    in[31] = c.Tlout; // the fluid mass flow, kg/h
    in[44] = CatalogueBlocks().m_dMoltPelva[18];
    in[45] = c.TipoLiq;
    in[50] = c.TEL;
    const int t = c.TipoTubo - 1; // the tube list entry, as SyncTubeAndFinTypes counts it
    in[51] = t == 2 ? CatalogueBlocks().m_dMoltVari[18] : CatalogueBlocks().m_dMoltVari[1];
    // Just one of slots 53 and 54 is filled, and a typed pressure wins over the temperature.
    if (c.m_dFluidPressure != 0.0)
        in[53] = c.m_dFluidPressure;
    else
        in[54] = c.Tlin;
    in[57] = c.Sottoraff;
    in[58] = c.Surrisc;
    in[59] = 3.0;
    const int a = c.TipoAletta;
    // The numbering restarts after the fourth entry: 0 to 3 give 1 to 4, then 4 gives 1 again.
    in[60] = a < 4 ? a + 1 : a - 3;
    in[61] = RatedFinThickness(g, a, c.PassoAlette);
    if (t == 1)
        in[62] = g == 2 ? 0.4 : 0.75;
    else if (t == 2)
        in[62] = g == 2 ? 0.6 : 1.0;
    if (g == 113) {
        // Replaces what the general rule above put into slot 62. Fin entries outside 1 to 4 keep
        // their general slot 60 value.
        in[62] = t == 1 ? 0.5 : 0.3;
        in[60] = a == 1 || a == 2 ? 1.0 : a == 3 ? 2.0 : a == 4 ? 3.0 : in[60];
    } else if (g == 2 && t > 2) {
        in[64] = 1.0;
        in[62] = t == 5 ? 0.6 : t == 4 ? 0.4 : 0.35;
    } else {
        if (t == 3) {
            in[62] = 1.5;
            in[64] = 4.0;
        } else if (t == 4) {
            in[64] = 2.0;
            in[62] = 1.0;
            // Slot 50 was filled earlier, so a corrected TEL has to be written to both the section
            // and the slot.
            if (c.TEL != 16 && c.TEL != 25 && c.TEL != 15) {
                c.TEL = 16;
                in[50] = 16;
                state.refreshed = true;
            }
        }
        in[8] = t < 3 ? 1.0 : t == 3 ? 6.0 : 3.0;
    }
    in[77] = 1.0;
    if (c.TipoLiq == 9) {
        const double execution = GetOptionValue(QStringLiteral("TIPOESECBATTVAPOREDBM"));
        in[75] = execution > 0.0 && execution <= 6.0 ? execution : 0.0;
    }
}

bool CCondRating::Run(CondFormState &state)
{
    CBatteriaCondSect &c = m_coil;
    m_pState = &state;
    const bool written = RunSteps(state, false);
    // The state belongs to the caller, so the pointer must not outlive this call.
    m_pState = nullptr;
    if (!written)
        return false;
    // Here the outlet is known only after the rating; for TipoPotenza 3 Validate judges the typed
    // value beforehand.
    if (c.TipoPotenza != 3 && c.Tgout >= 50.0)
        Show(30120);
    int tube = c.TipoTubo - 1, fin = c.TipoAletta;
    c.SyncTubeAndFinTypes(1, &tube, &fin, c.m_dTubeWall, c.m_dFinThickness);
    state.refreshed = true;
    if (c.Tgout >= 70.0 && c.HasNoFanUpstream()) {
        Show(30120);
        // Zero rows mark the coil as refused: at 72 degrees the other results stay stored, yet Run
        // returns false.
        c.Ranghi = 0;
    }
    c.SetStatusMessage(c.m_nWarningTextId);
    c.SelectControlValve();
    return c.Ranghi > 0;
}

void CCondRating::WriteBack()
{
    CBatteriaCondSect &c = m_coil;
    const CoilRatingResult &r = m_result;
    COffer *u = c.GetOffer();
    // The rows come first because the surface and the row depth below are computed from them.
    c.Ranghi = std::int16_t(r.Number(25));
    c.Superficie = c.Ranghi * r.Number(49);
    c.NCircuiti = std::int16_t(r.Number(26));
    c.DpAir = r.Number(10);
    c.m_dDpAirAlt = r.Number(73);
    c.Tgout = r.Number(2);
    c.SetOutletState(c.Tgout, r.Number(2), r.Number(3));
    c.PortataLiq = c.PORTATALIQKG = r.Number(8);
    c.DpLiq = r.Number(11) * EditionFactor(21);
    c.Velliq = r.Number(17);
    c.Velgas = u ? u->GetAirVelocityAt(c.GetPosition()) : 0.0;
    c.Potenza = int(r.Number(1));
    c.Sigla = r.Text(29);
    // The fluid's state as typed stays the input; the rating's saturation
    // pair is a result. A typed pressure shows its temperature beside it.
    c.TempCond = r.Number(45);
    c.m_dCondPressure = RoundValue(r.Number(46), 2);
    if (c.m_dFluidPressure != 0.0)
        c.Tlin = RoundValue(r.Number(45), 2);
    c.Surrisc = r.Number(31);
    c.Sottoraff = r.Number(30);
    c.m_dResult52 = r.Number(52);
    c.Collin = r.Text(33);
    c.COLLOUT = r.Text(34);
    c.UMGIN1 = r.Number(51);
    c.m_dCoilWeight = r.Number(28);
    c.m_dSelectedPrice = r.Number(27);
    c.Spessore = std::int16_t(r.Number(14));
    c.m_dFinPitch = r.Number(53);
    c.m_dQuotaD = r.Number(15);
    c.m_nQuotaD = std::int16_t(r.Number(15));
    // A reported depth of 0 is replaced by the gaps between rows: 4 rows give 3 * 26 = 78 for
    // geometry 2 and 3 * 30 = 90 otherwise.
    c.m_dRowDepth = r.Number(65) == 0.0 ? (c.Ranghi - 1) * (c.TipoBatt == 2 ? 26.0 : 30.0) : r.Number(65);
    c.m_dResult66 = r.Number(66);
    c.m_dResult12 = r.Number(12);
    c.m_nCoilOverallLength = int(r.Number(58));
    c.m_dDrawHeight = r.Number(13);
    c.m_dDrawLength = r.Number(55);
    c.m_dFrameThickness = r.Number(69);
    c.m_dFinThickness = r.Number(71);
    c.m_dTubeWall = r.Number(57);
}

double CCondRating::DisplayPrice()
{
    CBatteriaCondSect &c = m_coil;
    // Both factors stay 1.0 when the query yields nothing. The supplier factor is kept in the
    // section, while the price itself is only returned.
    c.m_dSupplierFactor = 1.0;
    double coating = 1.0;
    CPrezzi q;
    if (q.Open(QStringLiteral("SELECT MOLTFORN1, BATVERN, BATVERN2 FROM MOLTIPLICATORIADD where IDBRAND = ? and tipo = ?"),
               {AppState().m_nBrand, 1}, true)) {
        c.m_dSupplierFactor = q.GetDouble(1);
        const int v = c.GetAccessoryValue(222);
        // Columns count from 1, so 657 takes BATVERN and any value other than 657 and 658 takes
        // BATVERN2.
        coating = v == 658 ? 1.0 : v == 657 ? q.GetDouble(2) : q.GetDouble(3);
    }
    const double price =
        std::max(0.0, c.m_dSelectedPrice * coating * c.m_dSupplierFactor * CatalogueBlocks().m_dMoltVari[0] * PriceListBlocks().m_dScontiSecondo[21]) * 5.34;
    return RoundValue(price, 2);
}

} // namespace zolva::coils
