#include "Norbato/ResultTable.h"

#include <cmath>
#include <initializer_list>

namespace norbato {

void PlateResultTable::clear()
{
    for (int i = 0; i < written; ++i)
        rec[i] = PlateResultRecord{};
    written = 0;
}

bool RecordFinite(const PlateResultRecord &r)
{
    // Every double of the record, in its order.
    for (double v : {
             r.LunghezzaAlettata, r.LunghezzaByPass, r.LunghezzaTotale, r.Rendimento, r.TemperatureRatio, r.Potenza,
             r.PotenzaSensibile, r.TempRinnovoOut, r.UReRinnovoOut, r.DxRinnovo, r.PercentFrostRinnovo,
             r.VelocitaFrontaleRinnovo, r.DPaRinnovo, r.TempEspulsaOut, r.UReEspulsaOut, r.DxEspulsa,
             r.PercentFrostEspulsa, r.VelocitaFrontaleEspulsa, r.DPaEspulsa, r.PerditaCarico, r.PrezzoUnitario,
             r.ScontoEffettivo, r.EtaDry, r.RTdry, r.TempStartFrost, r.CalcCOP_Pot, r.CalcCOP_Potv, r.CalcCOP_DPa,
             r.CalcCOP_Eff, r.CalcCOP_DryEta, r.CalcCOP, r.DP_ByPass, r.Calc_DryEta_bal_designT, r.DPr_std,
             r.DPe_std, r.TaglioDimensionamento, r.P_mm, r.EtaDryQaeBal, r.EtaWetQarBalDesignT, r.PesoTotale,
             r.DP_diff_incremento})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace norbato
