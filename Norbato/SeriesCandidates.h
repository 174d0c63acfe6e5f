#pragma once

// Which series the selection may offer for the requested material, options,
// bypass and height limit, and the model range of each.

#include <cstdint>

namespace norbato {

struct VoceSerieCandidata {
    std::int16_t serie = 0;
    std::uint8_t abilitata = 0;
    std::int16_t primoModello = 0, ultimoModello = 0;
    std::int16_t primoModello2 = 0, ultimoModello2 = 0;
};
using TabellaSerieCandidate = VoceSerieCandidata[12];

struct SeriesRequest {
    int material = 0, chosenSeries = 0, teRange = 0;
    int heightKind = 0;
    double heightLimit = 0; // 0 none, > 0 strict, < 0 loose
    int bypassType = 0;
    int rf = 0, xs = 0, hospital = 0, pv = 0, az = 0, cs = 0, cp = 0;
    int chosenPitch = 0;
};

bool PreparaSerieCandidate(const SeriesRequest &r, TabellaSerieCandidate &table);
bool AmmessaSerie1(int az, int pv, int cs);
bool AmmessaSerie2(int teRange, int bypassType, int rf, int xs, int hospital, int pitch);
bool AmmessaSerie3(int az, int pv, int cs, int rf, int xs, int hospital);
bool AmmessaSerie12(int az, int pv, int cs, int rf, int xs, int hospital, int bypassType);

} // namespace norbato
