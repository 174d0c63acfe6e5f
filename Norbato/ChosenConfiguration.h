#pragma once

// Rating of the one configuration a client chose (selection mode 2) for the
// series other than 3, 10 and 11, into a supplied record.

namespace norbato {

struct RunSettings;
struct PlateResultRecord;

struct ChosenInput {
    int arrangement = 0; // M: the calculation mode 0..4
    int series = 0, model = 0, pitch = 0;
    double geometry = 0, pitchMm = 0;
    int n = 1;           // exchangers in series
    int bypassType = 0;
    double bypassLength = 0;
    int rfSelected = 0;
    double discount = 1, priceFactor = 1;
    double finned = 0;
    int sideOption = 3;
    int moduleMode = 1;
    int az = 0;
};

// Returns 1 when rated, 0 when the finned length is not above 0.
int ValutaConfigurazioneScelta(const RunSettings &run, const ChosenInput &in, PlateResultRecord &rec);

} // namespace norbato
