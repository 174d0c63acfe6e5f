#include "Norbato/WeightTables.h"

namespace norbato {

namespace {

constexpr double kPlate[11][12] = {
    {0.1787, 0.1807, 0.1833, 0.1738, 0.1758, 0.1867, 0.1916, 0, 0, 0, 0, 0},
    {0.2437, 0.2464, 0.25, 0.2368, 0.2396, 0.2547, 0.2614, 0.2332, 0, 0, 0, 0},
    {0.3222, 0.3269, 0.3332, 0.3132, 0.3185, 0.342, 0.3552, 0.3095, 0.3156, 0, 0, 0},
    {0.4079, 0.4139, 0.422, 0.3965, 0.4033, 0.4332, 0.4501, 0.3917, 0, 0, 0, 0},
    {0.5112, 0.5212, 0.5352, 0.4979, 0.5037, 0.5561, 0.5911, 0.4895, 0.4836, 0, 0, 0},
    {0.7508, 0.7711, 0.8016, 0.7254, 0.7362, 0.8525, 0, 0.7169, 0.7046, 0.6961, 0, 0},
    {0.2547, 0.2614, 0.2714, 0.2464, 0.25, 0.2881, 0, 0.2437, 0.2396, 0.2408, 0.2368, 0},
    {0.342, 0.3552, 0.3772, 0.3269, 0.3332, 0, 0, 0.3222, 0.3185, 0.3132, 0.3095, 0.3156},
    {0.4332, 0.4501, 0.4784, 0.4139, 0.422, 0, 0, 0.4079, 0.4033, 0.3965, 0.3917, 0},
    {0.5352, 0.5561, 0.5911, 0.5112, 0.5212, 0, 0, 0.5037, 0.4979, 0.4895, 0.4836, 0},
    {0.7711, 0.8016, 0.8525, 0.7362, 0.7508, 0, 0, 0.7254, 0.7169, 0.7046, 0.6961, 0},
};

// RF = 1, option 2, option 3.
constexpr double kSide[11][3] = {
    {0, 4.38, 4.19},   {10.54, 6.06, 5.7}, {13, 7.75, 7.3},   {14.62, 0, 9.5}, {18.65, 0, 16.6}, {25.28, 0, 23.41},
    {10.54, 0, 5.69},  {13, 0, 7.29},      {14.62, 0, 9.5},   {18.65, 0, 16.6}, {25.28, 0, 22.83},
};

// Models 3..16 onto the 11 rows (11 and 14, 12 and 15, 13 and 16 share).
int rowOf(int model)
{
    if (model >= 3 && model <= 13)
        return model - 3;
    if (model >= 14 && model <= 16)
        return model - 6;
    return -1;
}

} // namespace

double PesoPiastra(int model, int pitch)
{
    const int r = rowOf(model);
    if (r < 0 || pitch < 1 || pitch > 12)
        return 0.0;
    return kPlate[r][pitch - 1];
}

double PesoFianco(int model, int sidePanelOption, int rf)
{
    const int r = rowOf(model);
    if (r < 0)
        return 0.0;
    if (rf == 1)
        return kSide[r][0];
    if (sidePanelOption == 2)
        return kSide[r][1];
    if (sidePanelOption == 3)
        return kSide[r][2];
    return 0.0;
}

double ModelSizeFigure(int model)
{
    switch (model) {
    case 3: return 600;
    case 4:
    case 9: return 700;
    case 5:
    case 10: return 800;
    case 6:
    case 11:
    case 14: return 900;
    case 7:
    case 12:
    case 15: return 1000;
    case 8:
    case 13:
    case 16: return 1200;
    default: return 0;
    }
}

double VolumeTiranti(int model, double length, double plates, int sc, int xs)
{
    constexpr double pi = 3.14159;
    const double d = ModelSizeFigure(model);
    const double k = (model == 7 || model == 8 || model == 12 || model == 13) ? 0.8 : 0.5;
    double v = k * 7 * (length / 10) * 4;
    v += 0.6 * 0.6 * pi * (length / 10) * 4;
    v += 0.2 * 0.2 * pi * (d / 10) * 4;
    if (sc == 1)
        v += (d / 10) * 0.09 * (plates / 2) * 4;
    if (xs == 1)
        v += 0.175 * 0.175 * pi * (d / 10) * (model - 1) * (plates / 2) * 2;
    return v;
}

double VolumeTirantiGrandi(int model, double length)
{
    constexpr double pi = 3.14159;
    return 0.4 * 0.4 * pi * 8 * (ModelSizeFigure(model) / 10 + length / 10);
}

} // namespace norbato
