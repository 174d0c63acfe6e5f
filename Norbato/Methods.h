#pragma once

// The calculation methods of IPiastre over the object's data and the
// module-wide state. The COM layer checks the client's codes before calling
// (ranges, null pointers); these functions assume valid codes and report an
// output a branch does not reach by returning false.

#include <cstdint>

namespace norbato {

struct PiastreData;
struct PlateResultRecord;

double Deumidifica(const PiastreData &d, int slot);
// n at least 1 (the COM layer refuses fewer units).
double CalcolaPeso(const PiastreData &d, const PlateResultRecord &r, int n);
bool PressDifferenzialeMax(const PiastreData &d, const PlateResultRecord &r, std::int16_t &out);
double QuotaC(const PiastreData &d, const PlateResultRecord &r);
double QuotaD(const PiastreData &d, const PlateResultRecord &r);
double ParametriBypass(const PlateResultRecord &r, int riga);
double AltezzaModelloScelto(const PiastreData &d, const PlateResultRecord &r);
double DiagonaleModelloScelto(const PiastreData &d, const PlateResultRecord &r);
double ProfonditaModelloScelto(const PiastreData &d, const PlateResultRecord &r);
std::int16_t ReleaseNumber(int group);
double Lungh_BP(int series, int model, int pitch, int rf, double q, double luExt, int bypassType, double lbData,
                int group);

struct PriceCalcInput {
    int k_gruppo = 1, k_mate = 1, k_serie = 0, k_modulari = 0, k_modello = 0, k_passo = 0, k_TeRange = 0;
    int NrMod_PM = 1, OpzSC = 0, OpzTV = 0, OpzRF = 0, OpzXS = 0, OpzPV = 0, OpzAZ = 0, OpzCP = 0, OpzCS = 0,
        OpzNS = 0, k_BP = 0;
    double LB = 0, Sconto = 1, Molt = 1, LuExt = 0;
    int TipoFianco = 0, Installazione = 0, NoUn = 0;
    double f_trsp = 0, f_cambio = 1;
};
// False when the temperature-range code has no price for the series.
bool PriceCalc(PiastreData &d, const PriceCalcInput &in, double &price);
std::int16_t PassoEsiste(int series, int model, int pitch, int material);
double DefrostBP(PiastreData &d, double luAl, double qar, double qae);
double AltitudeOfPressure(double pa);
bool AltitudePressAmb(int code, double valueIn, double &valueOut);
double ValoriTabEurovent(PiastreData &d, int series, int model, int pitch, double target, double qstd);
// Above INT16_MAX when the count does not fit the 16-bit result.
int NrApparecchi(int series, int material, int model, int pitch, int bp, int az, int rf, int xs, int sideCode,
                 double length);
std::int16_t FiancoRinforzo(int series, int model, int pitch, int bp, int az, int rf, int xs, int sideCode,
                            double length);
bool AdiabaticCooling(int cod, double pat, double effUmid, double ti, double ui, double &out);
double NewVelocitaSerranda(const PiastreData &d, int model, int series, int noUn, int nrAppAhu, double lb,
                           double cut);
bool NewGeo_SERIE_E(double cut, int model, int index, double &out);

} // namespace norbato
