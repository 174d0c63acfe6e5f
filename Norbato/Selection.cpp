/*
 * Answers a request for a plate heat exchanger, either by searching series, models and pitches for
 * candidates or by rating one chosen model. Selezione is the entry to both: it checks the request,
 * copies it into a RunSettings, adds the exhaust state after the humidifier, calls
 * SearchCandidates or VerifyChosenModel, and then turns the figures of one unit into totals. Both
 * paths write to the single table held by module(). They also share the cut size and the prepared
 * pack read through ctx(), so SetCutSize and PrepareModel must run before PackSide is read, and
 * the cut size is put back to 0 afterwards.
 */
#include "Norbato/Selection.h"

#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/CandidateEvaluation.h"
#include "Norbato/Catalogue.h"
#include "Norbato/ChosenConfiguration.h"
#include "Norbato/Correlations.h"
#include "Norbato/Frost.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackLengths.h"
#include "Norbato/PiastreData.h"
#include "Norbato/PriceComponents.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/RunSettings.h"
#include "Norbato/SearchEvaluators.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/Series1011Evaluation.h"
#include "Norbato/Series3Evaluation.h"
#include "Norbato/SeriesCandidates.h"
#include "Norbato/ThermalModel.h"
#include "Norbato/UnitPrice.h"
#include "Norbato/Weights.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace norbato {

namespace {

RangeDiscounts discountsOf(const PiastreData &d)
{
    RangeDiscounts r;
    r.F07_12 = d.Sconto_F07_12;
    r.F14_16 = d.Sconto_F14_16;
    r.F18_24 = d.Sconto_F18_24;
    r.B03_06 = d.Sconto_B03_06;
    r.Z07_12 = d.Sconto_Z07_12;
    r.E0706_1211 = d.Sconto_E0706_1211;
    r.Z14_17 = d.Sconto_Z14_17;
    r.E1413_1614 = d.Sconto_E1413_1614;
    r.Z18_24 = d.Sconto_Z18_24;
    r.E1816_2422 = d.Sconto_E1816_2422;
    r.A03_06 = d.Sconto_A03_06;
    return r;
}

// Discount factor of a model: the range discount, the group-3 rule of
// series 10, the 2.6 % uplift and the customer factors.
double discountOf(const RunSettings &run, int series, int model, double selector, bool seriesThreeRecompute)
{
    double f = ScontoPerModello(series, model, selector, run.discounts);
    // This division comes before the uplift test below and can change its outcome: a factor of 1.1
    // becomes 0.982, which is no longer above 1, so with a material other than 1 it is raised
    // again to about 1.008.
    if (!seriesThreeRecompute && series == 10 && run.group == 3)
        f /= 1.12;
    // A factor above 1 gets no uplift. For a material other than 1, 0.50 becomes 0.513 while 1.05
    // stays as it is.
    if (f <= 1 && run.material != 1)
        f *= 1.026;
    // These factors multiply the finished value, so they have no influence on the uplift test.
    // ChosenDiscountOf holds the same numbers for the verification; a change made in one place
    // alone would price a searched model and a chosen one differently.
    if (run.scMo == 3519) {
        if (series == 3 && model == 13)
            f *= 0.9266;
        if (!seriesThreeRecompute && series == 1) {
            if (model == 4)
                f *= 0.6491;
            else if (model == 5)
                f *= 0.746;
            else if (model == 8)
                f *= 0.811;
            else if (model == 13)
                f *= 0.9955;
        }
    }
    return f;
}

// Copies the request into the form the evaluators take. The exhaust temperature and humidity are
// left out on purpose of order: Selezione fills tE and rhE with the state after the humidifier,
// and nothing may rate the run before that.
RunSettings settingsOf(const PiastreData &d)
{
    RunSettings r;
    // Pressure in standard atmospheres: 1013.25 gives 1, and 900 gives about 0.888.
    r.P = d.PressioneAtmosferica / 1013.25;
    r.material = d.Materiale;
    r.teRange = d.TemperatureRange;
    r.group = d.GruppoCommerciale;
    r.groupValue = int(GroupTable(2, d.GruppoCommerciale));
    r.sc = d.OpzioneSC;
    r.tv = d.OpzioneTV;
    r.rf = d.OpzioneRF;
    r.xs = d.OpzioneXS;
    r.pv = d.OpzionePV;
    r.az = d.OpzioneAZ;
    r.cp = d.OpzioneCP;
    r.cs = d.OpzioneCS;
    r.ns = d.OpzioneNS;
    r.hospital = d.OpzioneOspedale;
    r.af = d.Opz_AF == 1 ? 1 : 0;
    r.bypassType = d.CodiceTipoByPass;
    r.bypassSide = d.LatoByPass;
    // Zero stands for "no bypass length given", and a negative entry is taken the same way; later
    // tests rely on comparing with 0.
    r.givenBypass = d.DataLunghezzaByPass > 0 ? d.DataLunghezzaByPass : 0;
    r.sideClient = d.OpzioneFiancoCliente;
    r.forcedSide = d.FiancoForzato;
    r.twoModules = d.DivisioneDueModuli == 1 ? 1 : 0;
    r.modular = d.ApparecchiModulari;
    r.customerCode = d.CodiceCliente;
    r.minKind = d.TipoRendimentoMin;
    // The limit carries a 3 % margin: an allowed drop of 200 is tested as 206.
    r.maxDp = d.MaxPerditaCaricoAmmessa * 1.03;
    // The sign of the external length picks the kind of limit: 0 is none, 1 a positive length at
    // which candidates are evaluated, 2 a negative one. The limit itself is stored with its sign,
    // so readers that want its size take the absolute value.
    r.lengthFlag = d.LimiteLunghezzaEsterna == 0 ? 0 : d.LimiteLunghezzaEsterna > 0 ? 1 : 2;
    r.lengthLimit = d.LimiteLunghezzaEsterna;
    // Each stream's volume at its own inlet state; the exhaust's dry air is
    // the same before and after the humidifier.
    r.kF = MoistAirDensity(r.P, d.TempInAriaRinnovo, d.UmidRelRinnovoIN / 100) / 1.2;
    r.kE = MoistAirDensity(r.P, d.TempInAriaEspulsa, d.UmidRelEspulsaIn / 100) / 1.2;
    // From here on the flows are standard volumes of 1.2 kg per cubic metre: with kF at 0.95,
    // 10000 becomes 9500. CompleteRecordTotals divides by the same factors to bring the face
    // velocities back to inlet volumes.
    r.qF = d.PortataAriaRinnovo * r.kF;
    r.tF = d.TempInAriaRinnovo;
    r.rhF = d.UmidRelRinnovoIN;
    r.qE = d.PortataAriaEspulsa * r.kE;
    r.safety = SafetyMultiplierOf(d.SafetyFactor);
    // Factors never put are neutral: they divide the bypass extras.
    r.ftrsp = d.f_trsp != 0 ? d.f_trsp : 1;
    r.fcambio = d.f_cambio != 0 ? d.f_cambio : 1;
    r.modoCalcolo = d.ModoCalcolo;
    r.nSeries = d.NumeroApparecchiInSerie;
    r.taglio = d.Taglio;
    r.painted = d.SerrandaVerniciata;
    r.discounts = discountsOf(d);
    r.scMo = d.ScMo;
    r.heightKind = d.TipoAltezzaLimite;
    r.heightLimit = d.LimiteAltezzaRecuperatore;
    r.chosenSeries = d.SerieScelta;
    r.chosenModel = d.ModelloScelto;
    r.chosenPitch = d.CodiceDelPassoScelto;
    r.extendedPitches = d.PermessoPassiEstesi;
    r.chosenLength = d.LunghezzaScelta;
    r.chosenLengthKind = d.TipoLunghezzaScelta;
    // This is a pointer to the module's table, not a copy, so a record written through run.table
    // is the one that module().table returns.
    r.table = &module().table;
    return r;
}

// The series comes as its own argument because the working series may differ from the one in the
// request: a chosen series-2 model 7, for instance, is worked as series 3.
SeriesRequest requestOf(const RunSettings &run, int series)
{
    SeriesRequest q;
    q.material = run.material;
    q.chosenSeries = series;
    q.teRange = run.teRange;
    q.heightKind = run.heightKind;
    q.heightLimit = run.heightLimit;
    q.bypassType = run.bypassType;
    q.rf = run.rf;
    q.xs = run.xs;
    q.hospital = run.hospital;
    q.pv = run.pv;
    q.az = run.az;
    q.cs = run.cs;
    q.cp = run.cp;
    q.chosenPitch = run.chosenPitch;
    return q;
}


// A record's outlet states from its heat and its condensate: a plate passes
// no moisture, so the cold air leaves at its outlet temperature with its own
// water and takes up the enthalpy of that rise (its vapour warmed too); the
// warm air gives up that heat with its own water less the condensate,
// saturated (over ice below 0 C) and condensing more where that water
// exceeds saturation. The masses are the streams' dry air (1.2 kg a standard
// cubic metre). The cell grid's mean outlet does not keep the water and heat
// its cells exchanged (it mixes saturated cells into a mist), and a stream
// rated dry kept no humidity. Water that leaves the warm air below 0 C
// freezes on the plates: it leaves as ice, 79.7 kcal/kg (its heat of
// fusion) below water at 0 C, and that heat stays in the air, which leaves
// warmer and condenses a little less; the balance closes with the ice.
void closeOutletStates(const RunSettings &run, PlateResultRecord &r)
{
    const double P = run.P;
    // Decides which stream is warm, so that the rest can be written once for warm (W) and cold
    // (C). With equal inlet temperatures the fresh air takes the warm role.
    const bool freshCold = run.tE > run.tF;
    const double qW = freshCold ? run.qE : run.qF, tW = freshCold ? run.tE : run.tF, rhW = freshCold ? run.rhE : run.rhF;
    const double qC = freshCold ? run.qF : run.qE, tC = freshCold ? run.tF : run.tE, rhC = freshCold ? run.rhF : run.rhE;
    const double tCo = freshCold ? r.TempRinnovoOut : r.TempEspulsaOut;
    // References, so that the results land in the fields of the stream that really is the warm or
    // the cold one.
    double &tWo = freshCold ? r.TempEspulsaOut : r.TempRinnovoOut;
    double &rhCo = freshCold ? r.UReRinnovoOut : r.UReEspulsaOut;
    double &rhWo = freshCold ? r.UReEspulsaOut : r.UReRinnovoOut;
    double &dx = freshCold ? r.DxEspulsa : r.DxRinnovo;
    const double xC = HumidityRatio(P, tC, rhC / 100), xW = HumidityRatio(P, tW, rhW / 100);
    // The tests are written as negated comparisons so that a flow that is not a number fails them
    // too. The record is then left as the evaluator stored it.
    if (!(qW > 0) || !(qC > 0) || !std::isfinite(xC) || !std::isfinite(xW) || !std::isfinite(tCo))
        return;
    // Enthalpy in kcal per kg of dry air: 0.24 for the air, 597.35 to evaporate the water at 0 C
    // and 0.435 to warm the vapour. At 20 C with 0.007 kg of water it is 4.8 + 4.24 = 9.04.
    const auto h = [](double t, double x) { return x * (0.435 * t + 597.35) + 0.24 * t; };
    const double mC = 1.2 * qC, mW = 1.2 * qW;
    rhCo = std::min(100.0, RelativeHumidityFromHumidityRatio(P, tCo, xC));
    // The cold side alone fixes the heat exchanged, since its water content does not change. 12000
    // kg/h going from 0 to 10 C with 0.003 kg of water per kg take up about 28957 kcal/h. Cold air
    // that leaves no warmer than it came gives 0, not a negative heat.
    const double heat = std::max(0.0, mC * (h(tCo, xC) - h(tC, xC))); // kcal/h
    const double hW = h(tW, xW) - heat / mW;
    // Water still in the warm air after the condensate already recorded in dx, which is in kg/h
    // and so is divided by the mass flow. It has to be read before dx is overwritten further down.
    const double given = std::max(0.0, xW - std::max(0.0, dx) / mW);
    // The warm outlet at enthalpy hA: its own water less the condensate,
    // saturated where that is more than the air can hold.
    const auto outlet = [&](double hA, double &t, double &x) {
        x = given;
        // The enthalpy formula solved for the temperature at a known water content.
        t = (hA - 597.35 * x) / (0.24 + 0.435 * x);
        if (x > HumidityRatio(P, t, 1.0)) {
            // Saturated enthalpy rises with temperature, so the outlet can be found by halving an
            // interval that runs from 50 K below the colder of the two guesses up to the warm
            // inlet. A 100 K interval shrinks to 1e-9 in about 37 halvings, well within the cap of
            // 200.
            double lo = std::min(tC, t) - 50, hi = tW;
            for (int i = 0; i < 200 && hi - lo > 1e-9; ++i) {
                const double mid = 0.5 * (lo + hi);
                (MoistAirEnthalpy(P, mid, 1.0) < hA ? lo : hi) = mid;
            }
            t = 0.5 * (lo + hi);
            // The water content must follow the temperature just found, or the air would stay
            // above saturation.
            x = HumidityRatio(P, t, 1.0);
        }
    };
    double t = 0, x = 0;
    outlet(hW, t, x);
    // The ice's heat of fusion (less its sensible heat below 0 C) per kg of
    // dry air: a fixed point, the ice depending on the outlet it warms.
    for (int pass = 0; pass < 30 && std::isfinite(t) && t < 0 && xW > x; ++pass) {
        double tn = 0, xn = 0;
        // Each kg that freezes gives back 79.7 kcal plus half a kcal per degree below zero: at -4
        // C, 81.7 kcal, so 0.002 kg of ice per kg of air adds about 0.163. Each pass starts again
        // from hW, so the heat of the ice is counted once however many passes run.
        outlet(hW + (xW - x) * (79.7 - 0.5 * t), tn, xn);
        // Without the ice's heat the air would leave below 0 C, with all of it above: neither
        // holds, so the outlet rests at the freezing point.
        if (tn >= 0) {
            // At 0 C itself: saturated, part of the water frozen.
            t = 0;
            // Air that holds less water than saturation at 0 C keeps what it has; the smaller
            // value prevents water from being added.
            x = std::min(given, HumidityRatio(P, 0.0, 1.0));
            break;
        }
        // The change must be measured before t takes the new value, otherwise the loop would stop
        // after its first pass.
        const bool settled = std::fabs(tn - t) < 1e-7;
        t = tn;
        x = xn;
        if (settled)
            break;
    }
    // By this point just the cold stream's humidity has been written; the other fields of the
    // record keep the evaluator's values.
    if (!std::isfinite(t))
        return;
    // dx now holds all the water lost by the warm air, liquid or ice, in kg/h.
    dx = std::max(0.0, (xW - x) * mW);
    tWo = t;
    rhWo = std::min(100.0, RelativeHumidityFromHumidityRatio(P, t, x));
    // From kcal/h to kW: 28957 kcal/h are about 33.65 kW.
    r.Potenza = heat * 1.16222 / 1000;
    // Both enthalpies use the outlet's water content, so the heat of condensation drops out and
    // what remains is the cooling of the air and its vapour.
    r.PotenzaSensibile = std::max(0.0, mW * (h(tW, x) - h(t, x))) * 1.16222 / 1000;
}

// COP block and standard pressure drops of a stored search record.
void completeRecord(const RunSettings &run, PlateResultRecord &r)
{
    closeOutletStates(run, r);
    int series = r.CodiceSerie;
    const int model = r.CodiceModello, pitch = r.CodicePasso;
    // Series-2 models built as series-3 packs are completed as series 3: model 6 at pitches 3, 6
    // and 7, and models 7 to 20. The change is made to a local copy, not to the record's
    // CodiceSerie.
    if (series == 2 && ((model == 6 && (pitch == 3 || pitch == 6 || pitch == 7)) || (model >= 7 && model <= 20)))
        series = 3;
    double geometry = 0, qF = run.qF, qE = run.qE;
    if (series == 3 || series == 12) {
        // The search has moved on to other models since this record was stored, so its pack is set
        // up again from the record's own cut size, pitch and side panel. PackSide is read after
        // these calls because it belongs to the pack prepared last.
        SetCutSize(r.TaglioDimensionamento);
        PrepareModel(model);
        PreparePitch(model, pitch, 0);
        // A record without a side option is completed with panel 3.
        ApplySidePanel(model, 0, r.OpzioneFiancoSelected > 0 ? r.OpzioneFiancoSelected : 3, 0);
        geometry = ctx().PackSide;
        // A cut pack takes a fixed geometry for the four models listed and half of each flow:
        // 10000 becomes 5000. The halving touches the local copies that go into the energy class;
        // the standard pressure drops below are given the whole flows of the run.
        if (r.CutPackMark == 1) {
            SetCutPackMode(0, model, 2);
            if (model == 16)
                geometry = 805;
            else if (model == 18)
                geometry = 905;
            else if (model == 19)
                geometry = 1005;
            else if (model == 20)
                geometry = 1205;
            qF /= 2;
            qE /= 2;
        }
    } else if (series == 10 || series == 11) {
        // Series 10 and 11 look up their geometry in the series-2 catalogue, under the same model
        // number.
        geometry = CatalogueValue(2, model, 0, 0);
    } else {
        geometry = CatalogueValue(series, model, r.OpzRFselected, 0);
    }
    const EnergyClass e = EnergyClassBlock(series, model, geometry, pitch, r.LunghezzaAlettata, run.P, qF, qE, run.tF,
                                           run.tE, run.rhF, run.rhE, r.Variante, r.NumeroRecuperatori, run.groupValue);
    StoreEnergyClass(e, r);
    double exhaust = 0;
    // The call returns the fresh side's drop and hands back the exhaust side's through its last
    // argument.
    r.DPr_std = StandardPressureDrops(run.groupValue, series, model, pitch, geometry, r.LunghezzaAlettata, run.qF,
                                      run.qE, r.Variante, r.NumeroRecuperatori, exhaust);
    r.DPe_std = exhaust;
    // A plate pitch already stored is kept. Where it is missing, ctx().PlatePitch is valid for
    // series 3 and 12 because the branch above has just prepared this model and pitch.
    if (r.P_mm == 0)
        r.P_mm = (series == 3 || series == 12) ? ctx().PlatePitch : PlatePitchBySeries(series, model, pitch);
    // The next user of the shared state must not inherit this record's cut size.
    SetCutSize(0);
}

// The bypass type is passed apart from the request because a verification split over several units
// may have replaced it with a simpler one, and the weight has to match the type that was rated.
WeightOptions weightOptionsOf(const PiastreData &d, int bypassType)
{
    WeightOptions o;
    o.af = d.Opz_AF;
    o.xs = d.OpzioneXS;
    o.sc = d.OpzioneSC;
    o.tv = d.OpzioneTV;
    o.bypassType = bypassType;
    o.material = d.Materiale;
    o.twoModules = d.DivisioneDueModuli == 1 ? 1 : 0;
    return o;
}

} // namespace

// Returns 0 for inputs that can be rated, otherwise the code of the first test that fails.
// Finiteness is tested first, and zero or negative flows and pressure are refused here before
// anything divides by them.
std::int16_t PhysicalInputCode(const PiastreData &d)
{
    if (!InputsFinite(d))
        return abi::NREC_NOT_A_NUMBER;
    if (!(d.PortataAriaRinnovo > 0 && d.PortataAriaEspulsa > 0))
        return abi::NREC_NO_AIR_FLOW;
    if (!(d.PressioneAtmosferica > 0))
        return abi::NREC_NO_PRESSURE;
    return 0;
}

namespace {

// The candidate series of a search: those the request allows, less any whose
// price has no factor for the temperature range (it would be priced in part).
// 0, or the code of a search with nothing to try.
int PrepareSearchTable(const PiastreData &d, const RunSettings &run, int workingSeries, TabellaSerieCandidate &table)
{
    PreparaSerieCandidate(requestOf(run, workingSeries), table);
    // The price test can switch off series the request allowed, so whether anything is left to try
    // is counted after this loop.
    for (VoceSerieCandidata &e : table)
        if (!RangePriced(e.serie, run.teRange))
            e.abilitata = 0;
    bool anyEnabled = false;
    for (const auto &e : table)
        anyEnabled = anyEnabled || e.abilitata;
    if (!anyEnabled)
        return 922;
    // The table is indexed by series minus one, so this is series 1: a range that would begin at
    // model 3 begins at 4.
    if (table[0].primoModello == 3)
        table[0].primoModello = 4;
    // Series 2 begins at model 3 instead of 2 when the client asks for side panel 3.
    if (table[1].primoModello == 2 && d.OpzioneFiancoCliente == 3)
        table[1].primoModello = 3;
    return 0;
}

// What the search carries from candidate to candidate: the last stored
// record and the last evaluator's code.
struct SearchState {
    const PiastreData &d;
    RunSettings &run;
    // Position of the last stored record, with -1 for none; the number of records is therefore
    // index + 1. Comparing it before and after an evaluation shows whether a record was stored.
    int index = -1;
    int status = 0;
    // Set by the search to 1 when the fresh air is colder than the exhaust, and to -1 otherwise.
    int sign = 1;
};

// A model's candidate before its pitch: options, discount and plate side.
Candidate ModelCandidate(const SearchState &st, int s, int series, int model, double passDim)
{
    const PiastreData &d = st.d;
    double discount = discountOf(st.run, s == 12 ? 12 : series, model, passDim, false);
    Candidate c;
    c.model = model;
    c.rf = d.OpzioneRF;
    c.az = d.OpzioneAZ;
    // For the two smallest series-2 models without a bypass, the AZ option is switched on unless
    // PV is set; with PV the request decides.
    if (s == 2 && model <= 2 && d.CodiceTipoByPass == 0)
        c.az = d.OpzionePV ? d.OpzioneAZ : 1;
    c.bypassLength = st.run.givenBypass;
    if (series == 3) {
        discount = discountOf(st.run, 3, model, passDim, true);
        // The cut size goes in before the model is prepared, and PackSide is read after both. It
        // is 134 or 230 in the two passes of series 12 and 0 for the other series.
        SetCutSize(passDim);
        PrepareModel(model);
        // In the 230 pass, models above 14 also need the cut-pack mode before their side is read.
        if (passDim == 230 && model > 14)
            SetCutPackMode(2, model, 1);
        c.geometry = ctx().PackSide;
    } else {
        c.geometry = CatalogueValue(s, model, d.OpzioneRF, 0);
    }
    c.discount = discount;
    c.passDimension = passDim;
    return c;
}

// Pitch indices of a model's candidates, tried from hi down to lo; with a
// single code to try, lo and hi are 0.
struct PitchRange {
    int lo, hi, onlyCode;
};

// Starts from indices 7 to 9, or 3 to 11 with extended pitches, and lets later tests override
// earlier ones, so their order matters. Series 12 sets 4 to 7, and its model 9 without extended
// pitches then raises the lower end to 7, which leaves one index. Series 1 model 8 gets 2 to 9,
// eight indices.
PitchRange PitchRangeOf(const PiastreData &d, int s, int series, int model)
{
    int lo = d.PermessoPassiEstesi ? 3 : 7, hi = d.PermessoPassiEstesi ? 11 : 9;
    if (s == 12) {
        lo = 4;
        hi = 7;
    }
    if (s == 10) {
        lo = hi = 7;
    }
    if (series == 3 && model == 9)
        lo = d.PermessoPassiEstesi ? 4 : 7;
    if (series == 3 && model == 14)
        lo = 4;
    if (s == 1) {
        if (model == 5)
            lo = 4;
        else if (model == 8)
            lo = 2;
        else if (model > 8)
            lo = 1;
    }
    int onlyCode = 0;
    if (s == 5)
        onlyCode = 2;
    // A pitch chosen in the request comes after the fixed code of series 5 and therefore replaces
    // it.
    if (d.CodiceDelPassoScelto != 0)
        onlyCode = d.CodiceDelPassoScelto;
    // Equal ends make the caller's loop run once; the index 0 is not looked up, since the single
    // code is used in its place.
    if (onlyCode)
        lo = hi = 0;
    return {lo, hi, onlyCode};
}

// The longest pack of one unit for the candidate, mm (0: no limit).
double CandidateMaxLength(const SearchState &st, const Candidate &cc, int evalSeries, int model, int rf)
{
    const RunSettings &run = st.run;
    // Modular units have their own limits, 1500 mm for models 4 and 5 and 1800 mm for model 6, and
    // the general table is not asked.
    if (st.d.ApparecchiModulari == 1)
        return (model == 4 || model == 5) ? 1500.0 : model == 6 ? 1800.0 : 0.0;
    if (evalSeries == 1 && model == 2)
        return 0.0;
    return MaxPackLength(evalSeries, run.material, model, cc.pitch, run.bypassType, cc.az, rf, run.xs, cc.sideCode);
}

// Customer 2516's minimum-class search: the longest bypass, in 10 mm steps,
// that still stores a record.
void SearchLongestBypass(SearchState &st, Candidate &cc)
{
    double bl = 0;
    bool stored = false;
    for (int guard = 0; guard < 500; ++guard) {
        cc.bypassLength = bl;
        // The index is remembered because a step that stores nothing leaves it unchanged, and that
        // is what ends the search.
        const int before = st.index;
        st.status = ValutaCandidatoLunghezzaData(st.run, cc, st.index);
        if (st.index == before)
            break;
        stored = true;
        // The next trial starts from the bypass length found in the record, not from the one asked
        // for, and adds 10 mm.
        bl = st.run.table->read(st.index).LunghezzaByPass + 10;
        // Stepping back makes the next trial overwrite this record, so the trials do not pile up
        // in the table.
        --st.index;
    }
    // The index was taken back after each success, so the last good length has to be evaluated
    // once more to be stored and counted. If 0, 10 and 20 store a record and 30 does not, bl is 30
    // and this runs at 20.
    if (stored) {
        cc.bypassLength = bl - 10;
        st.status = ValutaCandidatoLunghezzaData(st.run, cc, st.index);
    }
}

// A catalogue candidate at the given external length: the RF option and the
// side panels that let the length hold its units.
void EvaluateAtGivenLength(SearchState &st, Candidate &cc, int evalSeries, int model)
{
    const PiastreData &d = st.d;
    const RunSettings &run = st.run;
    double ml = CandidateMaxLength(st, cc, evalSeries, model, d.OpzioneRF);
    // If one pack can be longer than half of the given length, the RF option is dropped: with a
    // limit of 3000, a maximum of 1600 exceeds 1500. A maximum of 0, meaning no limit, goes to the
    // other branch.
    if (ml > run.lengthLimit * 0.5) {
        cc.rf = 0;
    } else {
        cc.rf = d.OpzioneRF == 1 ? (evalSeries == 10 ? 0 : 1) : 0;
        // The option may just have changed, and the maximum length depends on it.
        ml = CandidateMaxLength(st, cc, evalSeries, model, cc.rf);
    }
    // When the client asks for panel 3, the side code set by the caller stays.
    if (d.OpzioneFiancoCliente != 3)
        cc.sideCode = UnitsForLength(1, 3, evalSeries, model, cc.pitch, run.material, cc.rf, 0, run.xs,
                                     run.bypassType, run.lengthLimit, cc.az);
    cc.maxLength = ml;
    const bool search2516 = d.CodiceCliente == 2516 && d.TipoRendimentoMin == 5 && d.CodiceTipoByPass != 0 &&
                            !(d.DataLunghezzaByPass > 0);
    if (!search2516)
        st.status = ValutaCandidatoLunghezzaData(st.run, cc, st.index);
    else
        SearchLongestBypass(st, cc);
}

// One pitch code of a model; true when the evaluator's code ends the model.
bool EvaluatePitchCode(SearchState &st, const Candidate &c, int s, int series, int model, bool threePath, int code,
                       double &bestTotal)
{
    const PiastreData &d = st.d;
    // A copy, so that the pitch, series and option changes made for one code do not reach the
    // next.
    Candidate cc = c;
    cc.pitch = code;
    cc.series = series;
    int evalSeries = series;
    // Series 10 above model 7 is evaluated as a series-3 pack at pitch 8, whatever code the loop
    // offers.
    if (s == 10 && model > 7) {
        evalSeries = 3;
        cc.pitch = 8;
    }
    // Model 6 of series 2 changes build with its pitch: 3, 6 and 7 are series-3 packs, the others
    // stay in the series-2 catalogue. ModelCandidate treated it as a catalogue model, so the pack
    // is prepared here before PackSide is read.
    if (threePath && (s == 2 && model == 6)) {
        const bool cut = cc.pitch == 3 || cc.pitch == 6 || cc.pitch == 7;
        if (!cut) {
            evalSeries = 2;
        } else {
            evalSeries = 3;
            SetCutSize(0);
            PrepareModel(6);
        }
    }
    cc.series = evalSeries;
    const bool onThree = evalSeries == 3;
    cc.pitchMm = onThree ? PlatePitchOf(model, cc.pitch) : PlatePitchBySeries(evalSeries, model, cc.pitch);
    // A pitch the model does not have leaves code 913 but does not end the model; the next pitch
    // is still tried.
    if (cc.pitchMm <= 0) {
        st.status = 913;
        return false;
    }
    if (onThree) {
        cc.geometry = ctx().PackSide;
        st.status = EvaluateCandidate(st.run, cc, st.index);
    } else {
        cc.geometry = CatalogueValue(evalSeries == 10 ? 2 : evalSeries, model, d.OpzioneRF, 0);
        if (cc.geometry <= 0) {
            st.status = 913;
            return false;
        }
        cc.sideCode = (evalSeries == 10 && st.run.bypassType == 0) ? 1 : 3;
        if (st.run.lengthFlag == 1) {
            EvaluateAtGivenLength(st, cc, evalSeries, model);
        } else {
            cc.maxLength = CandidateMaxLength(st, cc, evalSeries, model, d.OpzioneRF);
            st.status = ValutaCandidatoDimensionato(st.run, cc, st.sign, st.index, bestTotal, st.index, 20, 0);
        }
    }
    // These three codes make the remaining pitches of the model pointless to the search; with
    // other codes it goes on.
    return st.status == 1 || st.status == 4 || st.status == -99;
}

// Every pitch of one model of series s (a pass of series 12).
void SearchModel(SearchState &st, int s, int model, double passDim, bool &leftAsThree)
{
    int series = s == 12 ? 3 : s;
    // Series-2 models from 7 up are searched as series 3, and the flag tells SearchCandidates that
    // this happened.
    const bool large2 = s == 2 && model >= 7;
    if (large2) {
        series = 3;
        leftAsThree = true;
    }
    const bool threePath = series == 3 || (s == 2 && model == 6) || (s == 10 && model > 7);
    const Candidate c = ModelCandidate(st, s, series, model, passDim);
    const PitchRange range = PitchRangeOf(st.d, s, series, model);
    const int onlyCode = range.onlyCode;
    // One best total runs through the pitches of this model, beginning at 12000, and starts afresh
    // with the next model.
    double bestTotal = 12000;
    for (int idx = range.hi; idx >= range.lo; --idx) {
        // The clamp keeps the index within 1 to 11 before it is turned into a pitch code.
        int codes[2] = {onlyCode ? onlyCode : PitchOrderUp(std::clamp(idx, 1, 11)), 0};
        int ncodes = 1;
        if (s == 1 && model == 9) {
            if (codes[0] == 8)
                codes[0] = 10;
            else if (codes[0] == 10)
                codes[0] = 8;
        }
        // This model has one code more than the index range offers, so 12 is tried just before 10
        // in the same step.
        if (s == 1 && model == 10 && codes[0] == 10) {
            codes[0] = 12;
            codes[1] = 10;
            ncodes = 2;
        }
        bool leave = false;
        for (int k = 0; k < ncodes && !leave; ++k)
            leave = EvaluatePitchCode(st, c, s, series, model, threePath, codes[k], bestTotal);
        // The inner loop stops by itself; this second exit is needed to leave the remaining
        // indices as well.
        if (leave)
            break;
    }
}

// Every model of one enabled series (both passes of series 12).
void SearchSeries(SearchState &st, int s, const VoceSerieCandidata &e, bool &leftAsThree)
{
    const int passes = s == 12 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        int first = pass == 0 ? e.primoModello : e.primoModello2;
        const int last = pass == 0 ? e.ultimoModello : e.ultimoModello2;
        // Series 12 goes through its models twice, with cut sizes 134 and 230, each pass with its
        // own model range.
        const double passDim = s == 12 ? (pass == 0 ? 134 : 230) : 0;
        if (st.d.ApparecchiModulari == 1)
            first = std::max(first, 4);
        // A range with both ends at 0 or below records 917, and the other pass is still tried. A
        // range that is merely reversed is passed over without a code.
        if (first <= 0 && last <= 0) {
            st.status = 917;
            continue;
        }
        if (first > last)
            continue;
        for (int model = first; model <= last; ++model) {
            // Series 12 passes over models 10, 14, 15 and 17: from 13 the loop comes to 14 and
            // moves straight to 16.
            if (s == 12) {
                if (model == 10 || model == 15 || model == 17)
                    ++model;
                else if (model == 14)
                    model += 2;
            }
            if ((s == 2 || s == 3 || s == 10 || s == 12) && (model == 7 || model == 14))
                ++model;
            // The skips above can step past the end: with a last model of 7, series 2 moves from 7
            // to 8 and must stop here.
            if (model > last)
                break;
            SearchModel(st, s, model, passDim, leftAsThree);
        }
    }
}

} // namespace

// Runs the search for one series, or for series 1 to 12 without 11 when workingSeries is 0, and
// returns the result code built from the number of stored records and the last status. The
// request's limits must already be in run, including the exhaust state. Stored records are
// completed after all series are done, because completing one changes the shared pack state.
int SearchCandidates(const PiastreData &d, RunSettings &run, int workingSeries)
{
    ModuleState &m = module();
    m.customerMarker = d.ScMo == 3078 ? 3078 : 0;
    m.searchMarker = 1;
    ImpostaGrigliaCalcolo(d.Precision);
    if (workingSeries != 0 && (workingSeries < 1 || workingSeries > 12))
        return 917; // a series outside the table has an empty range
    TabellaSerieCandidate table;
    if (const int empty = PrepareSearchTable(d, run, workingSeries, table); empty != 0)
        return empty;
    // Kind 5 replaces the requested minimum efficiency with a fixed threshold, slightly lower when
    // a positive external length is given.
    run.minEff = d.TipoRendimentoMin == 5 ? (run.lengthFlag == 1 ? 72.955 : 73.2) : d.RendimentoMinimo;
    const int firstSeries = workingSeries != 0 ? workingSeries : 1;
    const int lastSeries = workingSeries != 0 ? workingSeries : 12;
    SearchState st{d, run};
    st.sign = run.tF < run.tE ? 1 : -1;
    for (int s = firstSeries; s <= lastSeries; ++s) {
        if (s == 11)
            continue;
        const VoceSerieCandidata &e = table[s - 1];
        if (e.abilitata != 1)
            continue;
        bool leftAsThree = false;
        SearchSeries(st, s, e, leftAsThree);
        SetCutSize(0);
        // After large series-2 models s becomes 3 and the loop's increment takes it to 4, so the
        // series-3 packs are not searched a second time.
        if (leftAsThree)
            s = std::max(s, 3); // the model loop left the series variable at 3
    }
    // Completion of the stored records.
    for (int i = 0; i <= st.index; ++i)
        completeRecord(run, run.table->write(i));
    // A limit of 12000 or more in either direction is reported as if none had been given.
    const int kind = std::fabs(run.lengthLimit) >= 12000 ? 0 : run.lengthFlag;
    return SearchResultCode(st.index, st.status, kind);
}

// Rates one catalogue model into record 0. It returns 0 when the request does not allow the model,
// 913 when it has no such pitch, 915 when the length exceeds the maximum, and otherwise the
// rating's own code. Flows, length and bypass in run must already be those of a single unit, as
// VerifyChosenModel sets them.
int EvaluateChosenModel(const PiastreData &d, RunSettings &run, int series)
{
    ModuleState &m = module();
    m.customerMarker = d.ScMo == 3078 ? 3078 : 0;
    ImpostaGrigliaCalcolo(d.Precision);
    PlateResultRecord &rec = run.table->write(0);
    rec.TipoFiancoChanged = 0;
    const int model = run.chosenModel, pitch = run.chosenPitch;
    double bl = run.givenBypass;
    double bypassFlow = run.bypassSideFlow();
    const int n = std::max(run.nSeries, 1);
    // With several units in series the bypass flow is shared among them, 600 over 3 units being
    // 200 each, except in arrangement 4 with a bypass side other than 0 and in arrangement 3 with
    // side 0.
    const bool noDivision = (run.modoCalcolo == 4 && run.bypassSide != 0) || (run.modoCalcolo == 3 && run.bypassSide == 0);
    if (!noDivision)
        bypassFlow /= n;
    SeriesRequest q = requestOf(run, series);
    // The model is tested against its own catalogue value, so the height limit of the request does
    // not rule out a model the client has already chosen.
    q.heightKind = 0;
    q.heightLimit = CatalogueValue(series, model, run.rf, 1);
    TabellaSerieCandidate table;
    const bool ok = PreparaSerieCandidate(q, table);
    // The range test on the series stands before the table access, which would otherwise read
    // outside the table.
    if (!ok || series < 1 || series > 12 || !table[series - 1].abilitata || table[series - 1].ultimoModello == 0)
        return 0;
    const double pitchMm = PlatePitchBySeries(series, model, pitch);
    if (pitchMm <= 0)
        return 913;
    int az = run.az;
    int code = run.sideClient > 0 ? run.sideClient : 3;
    double finned = 0, ext = 0;
    int rfVariant = 0;
    // A second round is needed in one case: the side rule switches AZ on, and the lengths computed
    // without it no longer hold. The rule is not asked again in that round.
    for (int again = 0; again < 2; ++again) {
        // Kind 0 gives the finned length and the external one is built up from it, with 20 for the
        // separator when there is a bypass. Kind 1 gives the external length, which is split into
        // finned part and bypass.
        if (run.chosenLengthKind == 0) {
            finned = run.chosenLength;
            double separator = 0;
            if (run.bypassType > 0) {
                bl = BypassForFinned(series, run.rf, az, run.pv, model, finned, run.bypassType, run.givenBypass,
                                     bypassFlow, pitchMm, run.groupValue, rfVariant, run.af);
                separator = 20;
            }
            ext = ExternalLength(0, finned, run.bypassType, bl, QuotaTelaio(series, model, rfVariant, az, run.pv, run.af),
                                 separator);
        } else if (run.chosenLengthKind == 1) {
            ext = run.chosenLength;
            const double split = SplitExternal(series, model, run.rf, az, run.pv, pitchMm, bypassFlow, run.bypassType,
                                               run.givenBypass, ext, run.groupValue, finned, rfVariant, run.af);
            // A bypass length given by the client is kept; the one from the split is used when
            // none was given.
            if (run.givenBypass <= 0)
                bl = split;
        }
        if (run.sideClient < 3 && again == 0) {
            const int rule = UnitsForLength(1, 3, series, model, pitch, run.material, run.rf, 0, run.xs, run.bypassType,
                                            ext, az);
            // The rule can raise the side panel but not lower it: a client value of 2 stays if the
            // rule says 1, and becomes 3 if the rule says 3. The record is marked so that the
            // change can be seen.
            if (rule > run.sideClient) {
                rec.TipoFiancoChanged = 1;
                code = rule;
                if (rule == 1) {
                    az = 1;
                    continue;
                }
            }
        }
        break;
    }
    const double max = MaxPackLength(series, run.material, model, pitch, run.bypassType, az, rfVariant, run.xs, code);
    if (ext > max)
        return 915;
    ChosenInput in;
    in.arrangement = run.modoCalcolo;
    in.series = series;
    in.model = model;
    in.pitch = pitch;
    in.geometry = CatalogueValue(series, model, rfVariant, 0);
    in.pitchMm = pitchMm;
    in.n = n;
    in.bypassType = run.bypassType;
    in.bypassLength = bl;
    in.rfSelected = rfVariant;
    in.discount = run.chosenDiscount;
    in.finned = finned;
    in.sideOption = code;
    in.az = az;
    return ValutaConfigurazioneScelta(run, in, rec);
}

namespace {

// The series the run works on, as the chosen model's pack is built.
int WorkingSeriesOf(const PiastreData &d, int mode)
{
    // Material 4 is worked as series 5 whatever series was chosen.
    int series = d.Materiale == 4 ? 5 : d.SerieScelta;
    if (series == 12 && mode != 1)
        series = 3;
    // The same split by pitch as in the search, so that a model 6 found there is verified with the
    // same kind of pack.
    if (mode == 2 && (series == 2 || series == 3) && d.ModelloScelto == 6)
        series = (d.CodiceDelPassoScelto == 3 || d.CodiceDelPassoScelto == 6 || d.CodiceDelPassoScelto == 7) ? 3 : 2;
    if (mode == 2 && series == 2 && d.ModelloScelto >= 7)
        series = 3; // the large series-2 models are the series-3 packs
    return series;
}

// The frame option where the series has one (never in a search).
int FrameFlagOf(const PiastreData &d, int mode, int series)
{
    int frame = 0;
    if (mode != 1) {
        if (series == 1 || series == 3)
            frame = (d.Opz_AF == 0 || d.Opz_AF == 1) ? d.Opz_AF : 0;
        else if (series == 10 && (d.ModelloScelto == 5 || d.ModelloScelto == 6))
            frame = d.Opz_AF;
    }
    return frame;
}

// Discount factor of the chosen model.
double ChosenDiscountOf(const PiastreData &d, const RunSettings &run, int series)
{
    double discount = ScontoPerModello(series, d.ModelloScelto, d.Taglio, run.discounts);
    if (series == 10 && d.GruppoCommerciale == 3)
        discount /= 1.12;
    // Model 6 takes its factor from the B03_06 discount in place of the one looked up. With a
    // discount of 0.5 this gives 0.42, and the uplift below then raises it to about 0.431 for a
    // material other than 1.
    if ((series == 2 || series == 3) && d.ModelloScelto == 6)
        discount = d.Sconto_B03_06 * 0.84;
    if (discount <= 1 && d.Materiale != 1)
        discount *= 1.026;
    if (d.ScMo == 3519) {
        if (series == 3 && d.ModelloScelto == 13)
            discount *= 0.9266;
        if (series == 1) {
            switch (d.ModelloScelto) {
            case 4: discount *= 0.6491; break;
            case 5: discount *= 0.746; break;
            case 8: discount *= 0.811; break;
            case 13: discount *= 0.9955; break;
            default: break;
            }
        }
    }
    return discount;
}

// After a dry rating: the wet rating of record 0 and where frost starts.
void RateDryRecordWet(const PiastreData &d, const RunSettings &run, int series, double P, double tAfter,
                      double rhAfter)
{
    PlateResultRecord &r0 = module().table.write(0);
    int s0 = r0.CodiceSerie;
    if (s0 == 2 && (r0.CodiceModello >= 7 || series == 3))
        s0 = 3;
    const double qF = run.qF, qE = run.qE;
    double t1out = 0;
    // The two calls differ in their side argument, 1 or 2, and in the order of the streams: the
    // colder one is passed first. The exhaust enters in its state after the humidifier.
    if (d.TempInAriaEspulsa > d.TempInAriaRinnovo) {
        const int frost = WetRateResult(1, s0, r0.CodiceModello, r0.CodicePasso, r0.LunghezzaAlettata, r0.EtaDry, P,
                                        1, qF, d.TempInAriaRinnovo, d.UmidRelRinnovoIN, qE, tAfter, rhAfter, &r0,
                                        t1out);
        // The frost limit is computed when the wet rating reports frost; -99.9 marks a record
        // without one.
        if (frost) {
            const FrostCase f{.P = P, .series = s0, .model = r0.CodiceModello, .pitch = r0.CodicePasso,
                              .length = r0.LunghezzaAlettata, .qFresh = qF, .tFresh = d.TempInAriaRinnovo,
                              .rhFresh = d.UmidRelRinnovoIN, .qExhaust = qE, .tExhaust = tAfter,
                              .rhExhaust = rhAfter, .groupValue = run.groupValue};
            r0.TempStartFrost = LimiteSbrinamento(f, r0.EtaDry);
        } else {
            r0.TempStartFrost = -99.9;
        }
    } else {
        WetRateResult(1, s0, r0.CodiceModello, r0.CodicePasso, r0.LunghezzaAlettata, r0.EtaDry, P, 2, qE, tAfter,
                      rhAfter, qF, d.TempInAriaRinnovo, d.UmidRelRinnovoIN, &r0, t1out);
        r0.TempStartFrost = -99.9;
    }
}

// The verification of the chosen model: the units the length needs, the
// flows each of them takes, then the series' own rating into record 0.
int VerifyChosenModel(PiastreData &d, RunSettings &run, int series, double P, double tAfter, double rhAfter,
                      int &weightBypass)
{
    // The run was copied from the request before this correction, so the option is written to
    // both.
    if (d.OpzioneAZ == 1 && d.ModelloScelto > 6)
        d.OpzioneAZ = 0;
    run.az = d.OpzioneAZ;
    const int side = d.OpzioneFiancoCliente != 0 ? d.OpzioneFiancoCliente : 3;
    int nrApp = LengthUnitCount(series, d.Materiale, d.ModelloScelto, d.CodiceDelPassoScelto, d.CodiceTipoByPass,
                                d.OpzioneAZ, 0, d.OpzioneXS, side, d.LunghezzaScelta);
    // The count is limited to what the 16-bit field can hold and is at least 1; the unlimited
    // count is tested next, so an excessive one is refused and not cut short.
    d.NrApp_AHU = std::int16_t(std::clamp(nrApp, 1, int(INT16_MAX)));
    if ((d.NrApp_AHU > 1 && d.ModoCalcolo == 1) || nrApp > INT16_MAX)
        return 915;
    const double discount = ChosenDiscountOf(d, run, series);
    if (d.ModoCalcolo == 2) {
        d.NumeroApparecchiInSerie = 1;
        // The dry arrangement keeps the RF option for series 1 from model 4 up and clears it for
        // the rest.
        if (series != 1 || d.ModelloScelto < 4)
            d.OpzioneRF = 0;
        run.rf = d.OpzioneRF;
    }
    run.nSeries = d.NumeroApparecchiInSerie;
    const double savedRh = d.UmidRelRinnovoIN;
    const bool dry = d.ModoCalcolo == 2;
    // The dry rating runs with both humidities at 0; the real ones are kept aside and come back
    // after it.
    if (dry) {
        run.rhF = 0;
        run.rhE = 0;
    }
    const int N = d.NrApp_AHU;
    // Each unit is rated with its share: 12000 over 3 units gives 4000, and the length and a given
    // bypass are divided in the same way. The totals are restored in CompleteRecordTotals.
    run.qF = d.PortataAriaRinnovo * run.kF / N;
    run.qE = d.PortataAriaEspulsa * run.kE / N;
    run.chosenLength = d.LunghezzaScelta / N;
    if (d.CodiceTipoByPass > 0 && d.DataLunghezzaByPass > 0)
        run.givenBypass = d.DataLunghezzaByPass / N;
    // Split over several units, types 3, 22 and 25 are rated as type 2, and type 4 as type 1.
    if (N > 1) {
        if (run.bypassType == 3 || run.bypassType == 22 || run.bypassType == 25)
            run.bypassType = 2;
        else if (run.bypassType == 4)
            run.bypassType = 1;
    }
    // Hands the type that was rated back to Selezione, which needs it for the weight.
    weightBypass = run.bypassType;
    run.chosenSeries = series;
    ModuleState &m = module();
    int result = 0;
    if (series == 3) {
        result = EvaluateSeries3(run, d.ModelloScelto, d.CodiceDelPassoScelto, d.TipoLunghezzaScelta,
                                 run.chosenLength, discount, d.ModoCalcolo, m.table.write(0));
    } else if (series == 10 || series == 11) {
        Series1011Input in;
        in.series = series;
        in.model = d.ModelloScelto;
        in.pitch = d.CodiceDelPassoScelto;
        in.lengthKind = d.TipoLunghezzaScelta;
        in.chosenLength = run.chosenLength;
        in.discount = discount;
        in.arrangement = d.ModoCalcolo;
        result = EvaluateSeries1011(run, in, m.table.write(0));
    } else {
        run.chosenDiscount = discount;
        result = EvaluateChosenModel(d, run, series);
    }
    // The humidities must be back before the two steps below: closeOutletStates takes the water
    // content of both streams from run, and with zeros it would find no moisture.
    if (dry) {
        d.UmidRelRinnovoIN = savedRh;
        d.UmidRelEspulsaIn = rhAfter;
        run.rhF = savedRh;
        run.rhE = rhAfter;
    }
    if (dry && result >= 1 && result <= 899)
        RateDryRecordWet(d, run, series, P, tAfter, rhAfter);
    // The chosen record's outlets close as a search record's do, at the
    // real humidities whatever the rating ran at.
    if (result >= 1 && result <= 899)
        closeOutletStates(run, m.table.write(0));
    return result;
}

// Total lengths, weights and differential-pressure increments of the
// records a run stored; their face velocities as volumes at the inlets.
void CompleteRecordTotals(const PiastreData &d, const RunSettings &run, int mode, int result, const WeightOptions &wo)
{
    ModuleState &m = module();
    // In a verification just record 0 holds the result, and result is a code there, not a count to
    // loop over.
    for (int i = 0; i < result && i < kResultCapacity && (mode == 1 || i == 0); ++i) {
        PlateResultRecord &r = m.table.write(i);
        // Back from standard flow to the volume at the inlet: 2.85 with a factor of 0.95 is 3.0.
        r.VelocitaFrontaleRinnovo /= run.kF;
        r.VelocitaFrontaleEspulsa /= run.kE;
    }
    if (mode == 1) {
        for (int i = 0; i < result && i < kResultCapacity; ++i) {
            PlateResultRecord &r = m.table.write(i);
            // The stored length is that of one unit: two units of 1200 give 2400. It is replaced
            // in place, so this must run once per record.
            r.LunghezzaTotale = r.NumeroRecuperatori * r.LunghezzaTotale;
            r.PesoTotale = TotalWeight(r, std::max<int>(r.NumeroRecuperatori, 1), wo);
            r.DP_diff_incremento = DifferentialPressureIncrement(r, d.OpzioneXS, d.DP_diff_int);
        }
    } else if (mode == 2 && result >= 1) {
        PlateResultRecord &r = m.table.write(0);
        if (d.ModoCalcolo == 1) {
            r.LunghezzaTotale = r.NumeroRecuperatori * r.LunghezzaTotale;
        } else if (d.ModoCalcolo == 2) {
            // Arrangement 2 has two exchangers in each unit, while the stored length already spans
            // the pair. Three units of 1500 give a count of 6 and a length of 6 * 1500 * 0.5 =
            // 4500.
            r.NumeroRecuperatori = std::int16_t(2 * d.NrApp_AHU);
            r.LunghezzaTotale = r.NumeroRecuperatori * r.LunghezzaTotale * 0.5;
        } else {
            r.NumeroRecuperatori = d.NrApp_AHU;
            r.LunghezzaTotale = r.NumeroRecuperatori * r.LunghezzaTotale;
        }
        // The weight is taken after the number of exchangers and the total length have been set in
        // the record it is given.
        r.PesoTotale = TotalWeight(r, std::max<int>(r.NumeroRecuperatori, 1), wo);
        r.DP_diff_incremento = DifferentialPressureIncrement(r, d.OpzioneXS, d.DP_diff_int);
    }
}

} // namespace

// Runs a whole request in mode 1 (search) or mode 2 (verification) and returns a positive result
// up to 899 with records in the table, 0 when there is none, or an error code. The request is also
// an output: version date, corrected options, unit count and the first slot are written into it.
std::int16_t Selezione(PiastreData &d)
{
    ModuleState &m = module();
    const int mode = d.SelezioneVerifica;
    if (mode == 2 && d.ModoCalcolo != 2 && (d.NumeroApparecchiInSerie < 1 || d.NumeroApparecchiInSerie > 9))
        return abi::NREC_UNITS_IN_SERIES;
    const bool standAlone = d.OrigineCliente == 840;
    d.giorno_DLL = m.releaseDay;
    d.mese_DLL = m.releaseMonth;
    d.anno_DLL = m.releaseYear;
    SetAuxMode(0);
    SetPaintedDamper(d.SerrandaVerniciata);
    SetSafetyMultiplier(d.SafetyFactor);
    SetCustomer840(standAlone);
    if (d.OpzioneFiancoCliente == 0)
        d.FiancoForzato = 0;
    const int series = WorkingSeriesOf(d, mode);
    for (SlotCopy &s : d.slot)
        s = SlotCopy{};
    // Records and slots of an earlier call are wiped before the input checks, so a request refused
    // by those checks does not leave old results to be read.
    m.table.clear();
    if (mode == 1 || mode == 2) {
        if (const std::int16_t code = PhysicalInputCode(d); code != 0)
            return code;
        // A model 6 worked as series 3 is priced as series 2, so its temperature range is tested
        // there. A search passes 0 and leaves the test of each series to PrepareSearchTable.
        const int priceSeries = (series == 3 && d.ModelloScelto == 6) ? 2 : series;
        if (!RangePriced(mode == 2 ? priceSeries : 0, d.TemperatureRange))
            return abi::NREC_RANGE_WITHOUT_PRICE;
    }
    d.Precision = 1;
    const int frame = FrameFlagOf(d, mode, series);
    // This, the safety factor and the AZ correction below change the request itself and must come
    // before settingsOf, which copies these fields into the run.
    if (frame == 1) {
        d.OpzioneFiancoCliente = 3;
        d.FiancoForzato = 1;
    }
    // A safety factor beyond 50 in either direction is dropped to 0, not cut to the limit.
    if (d.SafetyFactor < -50 || d.SafetyFactor > 50)
        d.SafetyFactor = 0;
    // A bypass rules out the AZ option.
    if (d.CodiceTipoByPass > 0)
        d.OpzioneAZ = 0;
    const double P = d.PressioneAtmosferica / 1013.25;
    double rhAfter = 0;
    const double tAfter = AdiabaticHumidify(P, d.EffUmid, rhAfter, d.TempInAriaEspulsa, d.UmidRelEspulsaIn);
    RunSettings run = settingsOf(d);
    // An inlet state without a density (below absolute zero, say) has no
    // mass to rate.
    if ((mode == 1 || mode == 2) && !(run.kF > 0 && run.kE > 0 && std::isfinite(run.kF) && std::isfinite(run.kE)))
        return abi::NREC_NO_NUMBER_OUT;
    run.frameFlag = frame;
    // Completes the run with the exhaust as it leaves the humidifier; the ratings that follow
    // depend on it.
    run.tE = tAfter;
    run.rhE = rhAfter;
    int result = 0;
    int weightBypass = d.CodiceTipoByPass;
    if (mode == 1) {
        d.NrApp_AHU = 1;
        ForgetCellSweeps();
        result = SearchCandidates(d, run, series);
    } else if (mode == 2) {
        result = VerifyChosenModel(d, run, series, P, tAfter, rhAfter, weightBypass);
    } else {
        result = 0;
    }
    // Codes above 900 mean failure: the outputs in the request are cleared and the cut size reset,
    // as the run may have stopped with a pack still set up.
    if (result > 900) {
        d.slot[0] = SlotCopy{};
        d.Taglio = 0;
        d.Eta_dry_Qae_bal = 0;
        SetCutSize(0);
        return std::int16_t(result);
    }
    if (result == 900)
        return 900;
    const WeightOptions wo = weightOptionsOf(d, weightBypass);
    CompleteRecordTotals(d, run, mode, result, wo);
    SetCutSize(0);
    // Inputs the checks let through may still lie outside what the model
    // rates (below absolute zero, say): no record that holds no number.
    for (int i = 0; i < result && i < kResultCapacity; ++i) {
        // One record with a value that is not a finite number discards the whole result, so the
        // caller does not receive a partly valid list.
        if (!RecordFinite(m.table.read(i))) {
            m.table.clear();
            d.slot[0] = SlotCopy{};
            d.Eta_dry_Qae_bal = 0;
            return abi::NREC_NO_NUMBER_OUT;
        }
    }
    d.Eta_dry_Qae_bal = m.table.read(0).EtaDryQaeBal;
    d.slot[0].EtaWetBal = m.table.read(0).EtaWetQarBalDesignT;
    return std::int16_t(result);
}

} // namespace norbato
