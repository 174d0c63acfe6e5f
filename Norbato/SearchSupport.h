#pragma once

// Rules the selection search and its evaluators share: the discount of a
// model, the cell-grid density, the frame allowance, the module count of
// one exchanger and the three stepping searches for frost temperatures.

namespace norbato {

struct RangeDiscounts {
    double F07_12 = 0, F14_16 = 0, F18_24 = 0, B03_06 = 0, Z07_12 = 0, E0706_1211 = 0, Z14_17 = 0,
           E1413_1614 = 0, Z18_24 = 0, E1816_2422 = 0, A03_06 = 0;
};

bool ScontoPerModelloDefined(int series, int model);
// A series or model outside the table gives 1.
double ScontoPerModello(int series, int model, double cut, const RangeDiscounts &d);
void ImpostaGrigliaCalcolo(int precisionCode);
// (i) flag20: the side-panel kind 1 (or the AF option) that gives a 20 mm frame.
double QuotaTelaio(int series, int model, int rf, int az, int pv, int flag20);
int ContaModuli(int series, int model, int pitch, int bypassType, double &externalPerExchanger, int az, int rf,
                int xs, double allowance, double &finned, int mode, int sideOption, int sideKind, int forced, int sc,
                int tv);

// One exchanger (or `units` side by side) and its inlet states for the
// frost searches; the fresh inlet temperature is the one that is stepped.
struct FrostCase {
    double P = 1;
    int series = 0, model = 0, pitch = 0;
    double geometry = 0, length = 0;
    int units = 1;
    double qFresh = 0, tFresh = 0, rhFresh = 0, qExhaust = 0, tExhaust = 0, rhExhaust = 0;
    int groupValue = 1;
};
double TemperaturaInizioBrina(const FrostCase &c);
double LimiteSbrinamento(const FrostCase &c, double dryEfficiency);
double LimiteBrina(const FrostCase &c, int arrangement, int n);

} // namespace norbato
