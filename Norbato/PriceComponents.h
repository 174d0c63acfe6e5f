#pragma once

// Length price components of the plate pack (u per-metre list price, L the
// priced length in m, r the temperature-range code), the currency of a
// commercial group and small shared constants. A code without a rule gives 0.

namespace norbato {

double PrezzoSerieB(int material, int r, double u, double L); // series 2, 6, 7
double PrezzoSerieF(int material, int r, int sc, double u, double L); // series 1
double PrezzoSerie5(int r, int sc, double u, double L);
// Whether the length price of the price series has a factor for the
// temperature-range code r. The known codes are 0 to 4; series 1, 2, 6 and 7
// price 0 to 2, series 5 all five; the prices of the other series do not
// depend on the code. A code without a factor has no price.
bool RangePriced(int series, int r);
// Converts a list price into euro unless the group's currency is kept.
double PrezzoInValuta(int group, double price);
double FattoreModelloDoppio(); // 1.7, face loss of a double-model bypass
double FattoreCostoRidotto();  // 0.925, cost kind 2 of the small packs
double ConvertiPressione(int kind, double x); // 1: mm of water -> Pa, 2: Pa -> mm of water
double Scegli(int flag, double a, double b);
double QuotaProfilo(int series, int model, int rf);
double PotenzaSbrinamento(double ta, double tb, double flow, double percent); // kW

} // namespace norbato
