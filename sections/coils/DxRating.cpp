/*
 * Takes a direct-expansion coil section through one run of the rating library, from the input
 * checks to the stored results. Run lends the form state to the base class's steps through
 * m_pState, and the hooks may be entered only while it is set. Filling the inputs can correct the
 * section, and the tube entry in the state is brought back in line with the section's tube type.
 * DisplayPrice relies on the price stored by the last write-back.
 */
#include "sections/coils/DxRating.h"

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
#include "sections/coils/BatteriaSect.h"

#include <array>
#include <cmath>

namespace zolva::coils {

// Status 8 stays silent even if the code has an entry, because it is tested first. The code's own
// entry then wins over the text of its status.
int DxReportTextId(int status, int code)
{
    if (status == 8)
        return 0;
    if (const int id = CoilMessageTextId(code))
        return id;
    return RatingStatusTextId(status, 47410);
}

CDxRating::CDxRating(CBatteriaEvapSect &coil, CoilRatingLibrary library)
    : CPhaseChangeRating(coil, std::move(library), 217, 643), m_coil(coil)
{
}

// Keeps the list entry, which counts from 0, in step with TipoTubo: type 3 is entry 2. It
// dereferences m_pState and so works only during Run.
void CDxRating::ChoiceRulesApplied() { m_pState->tubeEntry = m_coil.TipoTubo - 1; }

bool CDxRating::Error(int textId)
{
    // Recorded before the quiet test, so the reason for a refusal can be read without a box.
    m_messageIds << textId;
    if (!Quiet())
        zolva::platform::MessageBox(AppLanguage().GetText(textId));
    return false;
}

void CDxRating::ReportError(int status, int code)
{
    int id = DxReportTextId(status, code);
    // Nothing is recorded for a silent status, so m_messageIds holds only ids that stand for a
    // text.
    if (id == 0)
        return;
    // A code of the table without a text of its own: the status's text.
    if (id == CoilMessageTextId(code) && AppLanguage().GetText(id).isEmpty())
        id = DxReportTextId(status, 0);
    m_messageIds << id;
    if (Quiet())
        return;
    QString text = AppLanguage().GetText(id);
    // The speed limits are added only to the general text of status 7; a code with an entry of its
    // own gets its text unchanged.
    if (status == 7 && CoilMessageTextId(code) == 0)
        text = QString::asprintf("%s. \n MIN=0.2 m/s MAX=3.0 m/s", qUtf8Printable(text));
    zolva::platform::MessageBox(text);
}

// Returns at the first failed check, so at most one message is raised. The state is read only, but
// the section's changed flag may be set or cleared.
bool CDxRating::CheckInputs(const DxFormState &state)
{
    CBatteriaEvapSect &c = m_coil;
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
    if (c.GetAccessoryValue(218) != 646 && (state.frame == 16 || state.frame == 25))
        return Error(1000002);
    if (!c.m_bCalculated)
        return Error(47480);
    // Applies only to a section with an offer whose ARI flag is set; 18 and 38 themselves are
    // accepted, and the option set to 1 lifts the limit.
    if (u && u->ARI && (c.Tgin < 18.0 || c.Tgin > 38.0) && GetOptionValue(QStringLiteral("DISABILITALIMITEAHRI")) != 1.0)
        return Error(1000010);
    // This coil cools, so a wanted outlet must lie below the inlet. Together with the tests below,
    // the order is Tlin < outlet < Tgin: 5, 14 and 27 pass.
    if (c.TipoPotenza == 3 && c.m_dDesignValue >= c.Tgin)
        return Error(47470);
    if (c.Tlin > c.Tgin)
        return Error(47470);
    if (c.Tgin >= 70.0) {
        // The flag is set for this refusal and cleared as soon as the inlet is below 70. Earlier
        // refusals leave it as it was.
        c.SetChanged(true);
        return Error(30130);
    }
    c.SetChanged(false);
    if (c.TipoPotenza == 3 && c.Tlin >= c.m_dDesignValue)
        return Error(47470);
    if (c.Tlin >= c.Tlout)
        return Error(47490);
    if (c.m_dCalcAirflow <= 0.0)
        return Error(47620);
    if (c.Tlin > 80.0 || c.Tgin < -40.0)
        return Error(47490);
    return true;
}

void CDxRating::FillInputs(DxFormState &state, CoilRatingInput &in)
{
    CBatteriaEvapSect &c = m_coil;
    COffer *u = c.GetOffer();
    in.fill(0.0);
    // Must come before the pitch is used for slot 16 and for the fin thickness. With Tlin at -5 a
    // pitch of 2.1 becomes 3.0 in the section too.
    if (c.Tlin < 0.0 && c.PassoAlette < 3.0) {
        c.PassoAlette = 3.0;
        state.refreshed = true;
    }
    const int g = c.TipoBatt;
    in[0] = g;
    in[1] = c.Tgin;
    // Entry 1 puts the humidity into slot 3 and stores TipoUmgin 2; the clamp confines the write
    // to slots 2 to 4.
    in[size_t(2 + std::clamp(state.humidityEntry, 0, 2))] = c.Umgin;
    c.TipoUmgin = std::int16_t(std::clamp(state.humidityEntry, 0, 2) + 1);
    if (u) {
        c.m_nFinnedHeight = std::int16_t(u->GetFaceHeightAt(c.GetPosition()));
        c.m_nFinnedLength = std::int16_t(u->GetFaceWidthAt(c.GetPosition()));
    }
    in[5] = c.m_dCalcAirflow;
    in[18] = c.m_nFinnedLength;
    // Geometry 94 takes heights in steps of 40, so 630 / 40 = 15.75 becomes 16 and 640 is sent.
    in[19] = g == 94 ? RoundValue(c.m_nFinnedHeight / 40.0, 0) * 40.0 : c.m_nFinnedHeight;
    c.NBatt = 1;
    const bool automatic = c.GetAccessoryValue(217) == 643 && state.designEntry != 3 && g != 13;
    // A negated pitch stands for the automatic choice; design entry 3 and geometry 13 always send
    // it positive.
    in[16] = automatic ? -c.PassoAlette : c.PassoAlette;
    in[17] = 0.0;
    static constexpr int kDesignSlots[] = {20, 21, 22, 14};
    // Entries 0 to 2 use consecutive slots but entry 3 uses slot 14. An entry above 3 is treated
    // as 3.
    in[size_t(kDesignSlots[std::clamp(state.designEntry, 0, 3)])] = c.m_dDesignValue;
    in[44] = CatalogueBlocks().m_dMoltPelva[19];
    in[45] = c.TipoLiq;
    in[50] = c.TEL;
    in[51] = CatalogueBlocks().m_dMoltVari[1];
    // Slot 54 takes Tlout here, whereas the condensing coil puts Tlin there; Tlin goes to slot 56.
    in[54] = c.Tlout;
    in[56] = c.Tlin;
    in[57] = c.Sottoraff;
    in[58] = c.Surrisc;
    in[59] = 2.0;
    in[73] = c.NCGAS;
    in[77] = 1.0;
    const int a = c.TipoAletta;
    // Geometry 113 has three fin codes: entries 0 and 1 share code 1, 2 gives 2, and everything
    // higher gives 3.
    if (g == 113)
        in[60] = a <= 1 ? 1.0 : a == 2 ? 2.0 : 3.0;
    else
        in[60] = a < 4 ? a + 1 : a - 3;
    in[61] = RatedFinThickness(g, a, c.PassoAlette);
    const int t = c.TipoTubo - 1; // the tube list entry, as SyncTubeAndFinTypes counts it
    if (g == 113) {
        in[62] = t == 1 ? 0.5 : 0.3;
    } else {
        in[62] = t == 1 ? (g == 2 ? 0.4 : 0.75) : t == 2 ? (g == 2 ? 0.6 : 1.0) : 0.0;
        // Has to follow the general assignment, which leaves 0 for entries above 2. Geometry 2
        // replaces that 0, so entry 4 sends 0.4.
        if (g == 2 && t > 2) {
            in[64] = 1.0;
            in[62] = t == 3 ? 0.35 : t == 4 ? 0.4 : 0.6;
        }
        in[8] = t < 3 ? 1.0 : t == 3 ? 6.0 : 3.0;
    }
    in[70] = 0.0;
}

// Returns true once the results are written back, with no further test of the rows. On false the
// steps after RunSteps are skipped.
bool CDxRating::Run(DxFormState &state)
{
    CBatteriaEvapSect &c = m_coil;
    m_pState = &state;
    const bool written = RunSteps(state, true);
    m_pState = nullptr;
    if (!written)
        return false;
    // Both entries are passed by address, so the state takes its tube entry from the variable
    // after the call, not before.
    int tube = c.TipoTubo - 1, fin = c.TipoAletta;
    c.SyncTubeAndFinTypes(1, &tube, &fin, m_result.Number(57), m_result.Number(71));
    state.tubeEntry = tube;
    c.m_bConnection = c.Tgout < 7.0 ? 1 : 0;
    if (c.m_nWarningTextId > 0)
        c.SetStatusMessage(c.m_nWarningTextId);
    c.SelectControlValve();
    state.refreshed = true;
    return true;
}

void CDxRating::WriteBack()
{
    CBatteriaEvapSect &c = m_coil;
    const CoilRatingResult &r = m_result;
    COffer *u = c.GetOffer();
    // Read before the surface and the row depth, which multiply by it: 4 rows at 12.5 each give a
    // surface of 50.
    c.Ranghi = std::int16_t(r.Number(25));
    c.NCircuiti = std::int16_t(r.Number(26));
    c.DpAir = r.Number(10);
    c.m_dDpAirAlt = r.Number(73);
    c.Tgout = r.Number(2);
    c.Superficie = c.Ranghi * r.Number(49);
    c.SetOutletState(c.Tgout, r.Number(2), r.Number(3));
    c.PortataLiq = c.PORTATALIQKG = r.Number(8);
    c.DpLiq = r.Number(11) * EditionFactor(22);
    c.Velliq = r.Number(17);
    c.Velgas = u ? u->GetAirVelocityAt(c.GetPosition()) : 0.0;
    c.Potenza = int(r.Number(1));
    c.Sigla = r.Text(29);
    c.PresCond = r.Number(46);
    c.PresEvap = r.Number(48);
    c.Condensa = r.Number(23);
    c.RappST = r.Number(22);
    c.Surrisc = r.Number(31);
    c.Sottoraff = r.Number(30);
    c.DiametroDistr = r.Number(44);
    c.Collin = r.Text(33);
    c.COLLOUT = r.Text(34);
    c.UMGIN1 = r.Number(51);
    // A tube wall of exactly 1.0 carries an extra catalogue factor. It is already in the stored
    // price, so DisplayPrice must not apply it again.
    c.m_dSelectedPrice = r.Number(27) * (r.Number(57) == 1.0 ? CatalogueBlocks().m_dMoltVari[52] : 1.0);
    c.Spessore = std::int16_t(r.Number(14));
    c.m_dResult12 = r.Number(12);
    c.m_dDrawHeight = r.Number(13);
    c.m_dQuotaD = r.Number(15);
    c.m_nQuotaD = std::int16_t(r.Number(15));
    c.m_dCoilWeight = r.Number(28);
    c.m_dResult52 = r.Number(52);
    c.m_dFinPitch = r.Number(53);
    c.m_dDrawLength = r.Number(55);
    c.m_nCoilOverallLength = int(r.Number(58));
    // Without a reported depth the gaps between rows count, so a single row gives 0 and 3 rows of
    // geometry 2 give 52.
    c.m_dRowDepth = r.Number(65) == 0.0 ? (c.Ranghi - 1) * (c.TipoBatt == 2 ? 26.0 : 30.0) : r.Number(65);
    c.m_dResult66 = r.Number(66);
    c.m_dFrameThickness = r.Number(69);
    c.m_dFinThickness = r.Number(71);
    c.m_dTubeWall = r.Number(57);
    c.m_nGasCircuits = std::int16_t(r.Number(67));
}

double CDxRating::DisplayPrice()
{
    CBatteriaEvapSect &c = m_coil;
    // Set back to 1.0 first, so a factor from an earlier call does not survive a query without a
    // result.
    c.m_dSupplierFactor = 1.0;
    double finish = 1.0;
    CPrezzi q;
    if (q.Open(QStringLiteral("SELECT MOLTFORN1, BATVERN, BATVERN2 FROM MOLTIPLICATORIADD where IDBRAND = ? and tipo = ?"),
               {AppState().m_nBrand, 1}, true)) {
        c.m_dSupplierFactor = q.GetDouble(1);
        const int finishValue = c.GetAccessoryValue(218);
        // Value 646 adds nothing, 645 takes BATVERN and the remaining values take BATVERN2.
        finish = finishValue == 646 ? 1.0 : finishValue == 645 ? q.GetDouble(2) : q.GetDouble(3);
    }
    // A negative product is raised to 0 before the conversion by 5.34, and rounding to two
    // decimals comes last.
    const double price =
        std::max(0.0, c.m_dSelectedPrice * finish * c.m_dSupplierFactor * CatalogueBlocks().m_dMoltVari[1] * PriceListBlocks().m_dScontiSecondo[21]) * 5.34;
    return RoundValue(price, 2);
}

} // namespace zolva::coils
