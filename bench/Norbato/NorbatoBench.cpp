// Norbato selection speed: a full search for a 5000 m3/h balanced unit at the
// winter design point (-5 C / 80 % outside, 22 C / 40 % exhaust, 1013 hPa),
// target median under 300 ms; a rating of a chosen configuration, under 5 ms.
#include "Norbato/Piastre.h"

#include <benchmark/benchmark.h>

#include <clocale>

using namespace norbato;

namespace {

void commonInputs(abi::IPiastre *p)
{
    p->put_Sconto_F07_12(1), p->put_Sconto_F14_16(1), p->put_Sconto_F18_24(1), p->put_Sconto_B03_06(1);
    p->put_Sconto_Z07_12(1), p->put_Sconto_E0706_1211(1), p->put_Sconto_Z14_17(1), p->put_Sconto_E1413_1614(1);
    p->put_Sconto_Z18_24(1), p->put_Sconto_E1816_2422(1), p->put_Sconto_A03_06(1);
    p->put_MoltiplicatorePrezzi(1), p->put_f_trsp(0), p->put_f_cambio(1);
    p->put_GruppoCommerciale(1), p->put_Materiale(1);
    p->put_PortataAriaRinnovo(5000), p->put_TempInAriaRinnovo(-5), p->put_UmidRelRinnovoIN(80);
    p->put_PortataAriaEspulsa(5000), p->put_TempInAriaEspulsa(22), p->put_UmidRelEspulsaIn(40);
    p->put_PressioneAtmosferica(1013);
    p->put_TipoRendimentoMin(3), p->put_RendimentoMinimo(60), p->put_MaxPerditaCaricoAmmessa(150);
    p->put_ModoCalcolo(1);
}

void run(benchmark::State &state, abi::IPiastre *p)
{
    short nrec = 0;
    for (auto _ : state) {
        p->Selezione(&nrec);
        benchmark::DoNotOptimize(nrec);
    }
    state.counters["Nrec"] = nrec;
}

void BM_SearchAtLength(benchmark::State &state)
{
    CPiastre *p = new CPiastre(nullptr);
    commonInputs(p);
    p->put_SelezioneVerifica(1);
    p->put_LimiteLunghezzaEsterna(double(state.range(0)));
    run(state, p);
    p->Release();
}
// 2500 mm: every candidate at a given length; 0: every length sized.
BENCHMARK(BM_SearchAtLength)->Arg(2500)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ChosenRating(benchmark::State &state)
{
    CPiastre *p = new CPiastre(nullptr);
    commonInputs(p);
    p->put_SelezioneVerifica(2);
    p->put_SerieScelta(short(state.range(0)));
    p->put_ModelloScelto(short(state.range(1)));
    p->put_CodiceDelPassoScelto(1);
    p->put_LunghezzaScelta(1200);
    p->put_TipoLunghezzaScelta(0);
    p->put_NumeroApparecchiInSerie(1);
    p->put_NrApp_AHU(1);
    run(state, p);
    p->Release();
}
// Series 2 model 4 and series 1 model 8 (the wet single-pack rating).
BENCHMARK(BM_ChosenRating)->Args({2, 4})->Args({1, 8})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    std::setlocale(LC_ALL, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
