#pragma once

// The rating core of one exchanger in which the warmer stream may condense
// (the wet-surface performance of series 1 and 5 and the ErP figures), and
// the two frost tests built on it. Temperatures C, RH %, flows m3/h per
// exchanger, lengths mm, P atm.

namespace norbato {

// Heat-transfer figures of a pack per metre of length: the law's coefficient
// and exponent, the factor F, channels N (plates per metre), plate side D (m),
// group correction c, area A = c F D^2 N (m2 per metre), a = coefficient /
// 1036.8, B = A / (D/2) and UA = a B.
struct CoreTransfer {
    double coefficient = 0, exponent = 0, F = 1, N = 0, D = 0, c = 0, A = 0, a = 0, B = 0, ua = 0;
};
CoreTransfer CoreTransferFigures(int series, int model, int pitch, double geometry, int groupValue);

struct CoreResult {
    double efficiency = 0, ratio = 0; // percent, fresh-side ratio
    double tFreshOut = 0, rhFreshOut = 0, tExhaustOut = 0, rhExhaustOut = 0;
    double condensate = 0, frost = 0;
    double totalKw = 0, sensibleKw = 0;
    int regime = 0; // 201 dry, 203/204 no exchange, 0 wet
};
// (i) dirFlag 1 when the fresh air is the colder stream, else -1.
CoreResult NucleoCalcoloUmido(double P, int series, int model, int pitch, double qFresh, double tFresh,
                              double rhFresh, double qExhaust, double tExhaust, double rhExhaust, double geometry,
                              double length, int plates, int groupValue, int dirFlag);

bool CondensaPossibile(double tFresh, double rhFresh, double tExhaust, double rhExhaust);
// Flows are totals over `units` exchangers side by side.
int ProvaBrinaSingola(double P, int series, int model, int pitch, double geometry, double length, int units,
                      double qFresh, double tFresh, double rhFresh, double qExhaust, double tExhaust,
                      double rhExhaust, int groupValue);
// A chain of n (at most 10) exchangers; arrangement 3 splits the exhaust.
int ProvaBrinaSerie(int arrangement, double P, int series, int model, int pitch, double geometry, double length,
                    int n, double qFresh, double tFresh, double rhFresh, double qExhaust, double tExhaust,
                    double rhExhaust, int groupValue);

} // namespace norbato
