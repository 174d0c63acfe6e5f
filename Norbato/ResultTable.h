#pragma once

// One stored candidate of a selection run and the module-wide table of 500
// of them. Field order and types are the record's layout (I2 = int16_t,
// R8 = double); the IPiastre getter of the same name reads each field.

#include <cstdint>

namespace norbato {

struct PlateResultRecord {
    std::int16_t NumeroRecuperatori;
    std::int16_t CodiceSerie;
    std::int16_t Variante; // calculation variant, passed to the COP rating
    std::int16_t CodiceModello;
    double LunghezzaAlettata;
    std::int16_t CodicePasso;
    std::int16_t OpzRFselected;
    std::int16_t OpzAZselected;
    std::int16_t OpzioneFiancoSelected;
    std::int16_t TipoFiancoChanged;
    std::int16_t OpzioneCDselected;
    std::int16_t CalcCOP_H;
    double LunghezzaByPass;
    double LunghezzaTotale;
    double Rendimento;
    double TemperatureRatio;
    double Potenza;
    double PotenzaSensibile;
    double TempRinnovoOut;
    double UReRinnovoOut;
    double DxRinnovo;
    double PercentFrostRinnovo;
    double VelocitaFrontaleRinnovo;
    double DPaRinnovo;
    double TempEspulsaOut;
    double UReEspulsaOut;
    double DxEspulsa;
    double PercentFrostEspulsa;
    double VelocitaFrontaleEspulsa;
    double DPaEspulsa;
    double PerditaCarico;
    double PrezzoUnitario; // price of one exchanger before the multiplier
    double ScontoEffettivo;
    double EtaDry;
    double RTdry;
    double TempStartFrost;
    double CalcCOP_Pot;
    double CalcCOP_Potv;
    double CalcCOP_DPa;
    double CalcCOP_Eff;
    double CalcCOP_DryEta;
    double CalcCOP;
    std::int16_t NumeroModuli;
    double DP_ByPass;
    double Calc_DryEta_bal_designT;
    double DPr_std;
    double DPe_std;
    double TaglioDimensionamento;
    double P_mm;
    double EtaDryQaeBal;        // copied to Eta_dry_Qae_bal after a run
    double EtaWetQarBalDesignT; // copied to slot 0 of Eta_wet_Qar_bal_designT
    double PesoTotale;
    std::int16_t CutPackMark;
    double DP_diff_incremento;
};

// Every real field holds a number (inputs outside what the model rates give
// none).
bool RecordFinite(const PlateResultRecord &r);

inline constexpr int kResultCapacity = 500;

// Records are written through write(), so that clear() zeroes only those a
// run may have written (a run fills a few of the 500, and a listing runs
// dozens of times).
class PlateResultTable {
public:
    const PlateResultRecord &read(int i) const { return rec[i]; }
    PlateResultRecord &write(int i)
    {
        if (i >= written)
            written = i + 1;
        return rec[i];
    }
    // Every record zero, as at the start.
    void clear();

private:
    PlateResultRecord rec[kResultCapacity];
    int written = kResultCapacity; // the records from here on are zero
};

} // namespace norbato
