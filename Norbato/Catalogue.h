#pragma once

// The plate catalogue: dimension tables by series and model, pitch codes and
// plates per metre, price coefficients, commercial groups, material and
// weight tables, modular units, the large-pack sizes and the currency
// divisors. Lengths mm. Every lookup is bounds-safe: a code outside a table
// gives 0 (the tables never read outside their rows and columns).
// The published catalogue rows are kept as published; the other rows are
// our own product data (see Norbato/README.md).

#include <cstdint>

namespace norbato {

// (i) series, model (1-based; series 12: 7..20), variant flag (series 1 only,
// models from 4), item 0..20. (o) the dimension; 0 for a series without table.
double CatalogueValue(int series, int model, int variant, int item);

// Index into the plates-per-metre list of the series; 0: no such pitch.
std::int16_t PitchIndex(int series, int model, int pitch);
std::int16_t PlatesPerMetre(int series, int model, int pitch);
std::int16_t PlatesPerMetreLarge(int model, int pitch); // models 2..20, pitches 1..9
double PlatePitch(int series, int model, int pitch);    // mm, 0 when there are no plates

// Price coefficients: k (first), F (second), per-metre P (third). Return 1
// when all three are above 0. A pitch without a column leaves `third` as set.
int PriceCoefficients2(int model, int pitch, double &first, double &second, double &third);
int PriceCoefficients1(int model, int pitch, double &first, double &second, double &third);
int PriceCoefficients5(int model, int pitch, double &first, double &second, double &third);

// Commercial groups 1..28, columns 1..7 (2: release class, 3: currency index).
double GroupTable(int column, int group);
int GroupFactors(int kind, int group, double &factorA, double &factorB, double &amount);

double MaterialTable(int row, int sizeIndex); // rows 0..23, sizes 0..10 (row 0: plate size, m)
void SeriesTwoWeightRows(int model, double out[9]);
void SeriesFiveWeightRows(int model, double out[7]);
double PitchWeightTable(int series, int model, int pitch);

// Modular units: records 0..2, items 0..18.
double ValoriDeiModulari(int model, int item);
bool ValoriDeiModulariInRange(int model, int item);
struct ModularRecord {
    std::int16_t item0, sizeCode, item2;
    double percentage;
    std::int16_t item4;
    double lengths[14];
};
int CopyModularRecords(ModularRecord out[3]);

double CurrencyToEuro(double amount, int index);

double PackSideOfModel(int model);
double SinglePackSideOfModel(int model);
double SeriesTwelveHeight(int model);
double LargeModelDiagonal(int model, int arrangement);
int ModelForSize(int firstModel, int lastModel, int byDiagonal, double size, int arrangement, int &exact);
double RoundUpHundredth(double x);

// Our own product data behind two methods (only the tables' names are fixed).
// Series-E geometry of models 7..20, columns 1..9 (NewGeo_SERIE_E).
double SeriesETable(int model, int column);
// Damper-drive rows (DamperDrivePrice): constants a1..a4 (index 1..4) and
// the row of a mapped model: count n and b1..b6.
double DriveConstant(int index);
struct DriveRow {
    int n;
    double b[7]; // b[1]..b[6]
};
DriveRow DriveRowOf(int mappedModel, int option);

} // namespace norbato
