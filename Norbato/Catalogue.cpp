#include "Norbato/Catalogue.h"

#include <cmath>

namespace norbato {

namespace {

template <typename T, int R, int C>
T at(const T (&table)[R][C], int r, int c)
{
    return (r >= 0 && r < R && c >= 0 && c < C) ? table[r][c] : T{};
}

// Dimension tables: [item][model - 1] (series 12: [item - 9][model - 7]).
// Rows marked "ours" are our own product data.
constexpr double kSeries2[21][6] = {
    {150, 200, 300, 400, 500, 600},
    {150, 200, 300, 400, 500, 600},
    {20, 20, 20, 20, 20, 20},
    {15, 20, 20, 30, 30, 30},
    {0, 0, 7, 7, 7, 7},
    {0, 0, 15, 15, 15, 15},
    {100, 100, 200, 200, 200, 200},
    {400, 700, 900, 1200, 1300, 1400},
    {0, 0, 210, 310, 410, 510},
    {0, 0, 125, 125, 125, 125},
    {212, 283, 425, 566, 708, 849},
    {0, 0, 459, 600, 742, 883},
    {0, 0, 210, 310, 410, 510},
    {0, 0, 100, 189, 189, 289},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 35, 35, 35, 35},
    {0, 0, 25, 25, 25, 25},
    {0, 0, 15, 15, 15, 15},
    {0, 0, 8, 8, 8, 8},
    {0, 0, 115, 115, 115, 110},
    {0, 0, 12, 12, 12, 12},
};

constexpr double kSeries12[12][14] = {
    {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
    {807, 0, 948, 0, 1090, 1231, 1514, 1805, 0, 0, 0, 0, 0, 0},
    {0, 0, 813, 0, 955, 1096, 1379, 0, 0, 1952, 0, 2235, 2518, 3084},
    {997, 0, 1139, 0, 1280, 1422, 1704, 1995, 0, 2277, 0, 2560, 2843, 3409},
    {30, 0, 30, 0, 30, 30, 30, 30, 0, 30, 0, 30, 30, 30},
    {571, 0, 671, 0, 771, 871, 1071, 1276, 0, 0, 0, 0, 0, 0},
    {0, 0, 575, 0, 675, 775, 975, 0, 0, 1102, 0, 1302, 1502, 1902},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1883, 0, 2166, 2449, 3015},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1102, 0, 1302, 1502, 1902},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1627, 0, 1910, 2193, 2758},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // item 19, ours
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // item 20, ours
};

constexpr double kSeries1[21][16] = {
    {400, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000, 2400, 2700, 3000, 3600},
    {405, 505, 605, 705, 805, 905, 1005, 1205, 1410, 1610, 1810, 2010, 2410, 2715, 3015, 3615},
    {20, 20, 20, 30, 30, 30, 40, 40, 30, 30, 30, 40, 40, 30, 40, 40},
    {43, 43, 43, 43, 43, 43, 43, 43, 43, 43, 43, 43, 43, 43, 43, 43},
    {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},                                       // ours
    {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},                       // ours
    {200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200},       // ours
    {1200, 1300, 1500, 2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400},
    {310, 410, 510, 610, 710, 810, 910, 1110, 1310, 1510, 1710, 1910, 2310, 2610, 2910, 3510}, // ours
    {125, 125, 125, 125, 125, 125, 125, 125, 125, 125, 125, 125, 125, 125, 125, 125},       // ours
    {573, 714, 856, 997, 1138, 1280, 1421, 1704, 1994, 2276, 2560, 2842, 3408, 3839, 4263, 5112},
    {603, 748, 890, 1031, 1172, 1314, 1455, 1738, 2028, 2310, 2594, 2876, 3442, 3873, 4298, 5146},
    {310, 410, 510, 610, 710, 810, 910, 1110, 1310, 1510, 1710, 1910, 2310, 2610, 2910, 3510}, // ours
    {189, 239, 289, 339, 389, 439, 489, 589, 689, 789, 889, 989, 1189, 1339, 1489, 1789},   // ours
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                       // ours
    {35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35},                       // ours
    {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25},                       // ours
    {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},                       // ours
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},                                       // ours
    {115, 115, 115, 115, 115, 115, 115, 115, 115, 115, 115, 115, 115, 115, 115, 115},       // ours
    {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},                       // ours
};

// Second series-1 table (models 4 to 13 used).
constexpr double kSeries1Variant[21][13] = {
    {0, 0, 0, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000, 2400},
    {0, 0, 0, 740, 840, 940, 1040, 1240, 1480, 1680, 1880, 2080, 2480},
    {0, 0, 0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
    {0, 0, 0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
    {0, 0, 0, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},                          // ours
    {0, 0, 0, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},                // ours
    {0, 0, 0, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200},      // ours
    {0, 0, 0, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000},
    {0, 0, 0, 610, 710, 810, 910, 1110, 1310, 1510, 1710, 1910, 2310}, // ours
    {0, 0, 0, 125, 125, 125, 125, 125, 125, 125, 125, 125, 125},      // ours
    {0, 0, 0, 1046.5, 1187.9, 1329, 1470.8, 1753.6, 2093, 2375.9, 2658, 2941.6, 3507.2},
    {0, 0, 0, 1076.5, 1217.9, 1359.4, 1500.8, 1783.6, 2123, 2405.9, 2718.8, 2971.6, 3537.2},
    {0, 0, 0, 610, 710, 810, 910, 1110, 1310, 1510, 1710, 1910, 2310}, // ours
    {0, 0, 0, 339, 389, 439, 489, 589, 689, 789, 889, 989, 1189},     // ours
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                          // ours
    {0, 0, 0, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35},                // ours
    {0, 0, 0, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25},                // ours
    {0, 0, 0, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},                // ours
    {0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},                          // ours
    {0, 0, 0, 115, 115, 115, 115, 115, 115, 115, 115, 115, 115},      // ours
    {0, 0, 0, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},                // ours
};

constexpr double kSeries5[21][6] = {
    {400, 500, 600, 800, 1000, 1200},
    {450, 550, 650, 900, 1100, 1300},
    {40, 40, 40, 40, 40, 40},
    {59, 59, 59, 59, 59, 59},
    {7, 7, 7, 7, 7, 7},             // ours
    {15, 15, 15, 15, 15, 15},       // ours
    {200, 200, 200, 200, 200, 200}, // ours
    {1200, 1200, 1200, 1200, 1200, 1200},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {637, 778, 920, 1273, 1556, 1839},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
};

constexpr double kSeries7[21][4] = {
    {250, 350, 450, 550},
    {288, 388, 488, 588},
    {20, 20, 20, 20},
    {30, 30, 30, 30},
    {7, 7, 7, 7},
    {15, 15, 15, 15},
    {200, 200, 200, 200},
    {900, 1200, 1200, 1200},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {407, 549, 690, 832},
    {0, 0, 0, 0},
    {0, 0, 0, 0}, // items 12 to 20 ours
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
};

// Pitch index tables: [model - 1][pitch - 1].
constexpr std::int16_t kPitchIndex1[16][12] = {
    {0, 0, 4, 0, 0, 5, 6, 0, 0, 0, 0, 0},
    {3, 4, 5, 0, 4, 6, 7, 0, 0, 0, 0, 0},
    {4, 5, 6, 2, 3, 7, 8, 0, 0, 0, 0, 0},
    {4, 5, 6, 2, 3, 7, 8, 11, 0, 0, 0, 0},
    {5, 6, 7, 3, 4, 8, 9, 2, 0, 0, 0, 0},
    {5, 6, 7, 3, 4, 8, 9, 2, 0, 0, 0, 0},
    {6, 7, 8, 4, 5, 9, 10, 3, 2, 0, 0, 0},
    {7, 8, 9, 5, 6, 10, 0, 4, 3, 2, 0, 0},
    {7, 8, 9, 5, 6, 10, 0, 4, 3, 13, 2, 0},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 14},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},
};

constexpr std::int16_t kPitchIndex2[6][9] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0},   {3, 5, 8, 0, 1, 0, 0, 0, 0},  {3, 5, 8, 0, 1, 0, 0, 0, 0},
    {5, 8, 10, 2, 3, 11, 0, 1, 0}, {5, 8, 10, 3, 4, 11, 0, 2, 1}, {5, 8, 10, 3, 4, 11, 0, 2, 0},
};

constexpr std::int16_t kPitchIndex5[12][9] = {
    {0, 7, 0, 0, 0, 0, 0, 0, 0}, {0, 7, 0, 0, 0, 0, 0, 0, 0}, {0, 7, 0, 0, 0, 0, 0, 0, 0},
    {0, 7, 0, 0, 0, 0, 0, 0, 0}, {0, 7, 0, 0, 0, 0, 0, 0, 0}, {0, 7, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

constexpr std::int16_t kPitchIndex67[4][9] = {
    {5, 8, 10, 0, 0, 0, 0, 0, 0},
    {5, 8, 10, 0, 0, 0, 0, 0, 0},
    {5, 8, 10, 0, 0, 0, 0, 0, 0},
    {5, 8, 10, 0, 0, 0, 0, 0, 0},
};

constexpr std::int16_t kPlatesPerMetre15[15] = {0, 340, 260, 220, 180, 160, 140, 120, 100, 80, 68, 312, 200, 206, 198};
constexpr std::int16_t kPlatesPerMetre267[19] = {0,   400, 360, 320, 260, 240, 220, 180, 160, 140,
                                                 120, 100, 80,  60,  500, 556, 600, 666, 454};

constexpr std::int16_t kPlatesLarge[19][9] = {
    {320, 240, 150, 0, 400, 0, 0, 0, 0},     // 2
    {320, 240, 150, 0, 400, 0, 0, 0, 0},     // 3
    {240, 160, 120, 360, 320, 100, 0, 400, 0}, // 4
    {240, 160, 120, 320, 260, 100, 0, 360, 400}, // 5
    {180, 160, 160, 260, 220, 140, 0, 320, 360}, // 6
    {182, 150, 0, 286, 222, 0, 0, 416, 0},   // 7
    {166, 0, 0, 252, 204, 0, 0, 322, 0},     // 8
    {166, 0, 0, 252, 204, 0, 0, 322, 0},
    {166, 0, 0, 252, 204, 0, 0, 322, 0},
    {166, 0, 0, 252, 204, 0, 0, 322, 0},
    {166, 0, 0, 252, 204, 0, 0, 322, 0},
    {166, 0, 0, 252, 204, 0, 0, 322, 0},     // 13
    {182, 150, 0, 286, 222, 0, 0, 416, 0},   // 14
    {166, 0, 0, 252, 204, 0, 0, 322, 0},     // 15
    {166, 0, 0, 252, 204, 0, 0, 322, 0},
    {166, 0, 0, 252, 204, 0, 0, 322, 0},
    {166, 0, 0, 252, 204, 0, 0, 322, 0},
    {166, 0, 0, 252, 204, 0, 0, 322, 0},
    {166, 0, 0, 252, 204, 0, 0, 322, 0}, // 20
};

// Series 1 price table: first coefficient, second, then the per-metre price
// by pitch row 1..14. Model 1 rows 1..10 and model 16 rows 1..10 quoted;
// rows 11..14 and models 2..15 are ours (log interpolation on the side).
constexpr double kPrice1First[16] = {3.85, 3.85, 3.85, 3.4, 3.4, 3.4, 3.25, 3.25,
                                     2.8,  2.8,  2.8,  2.6, 2.6, 2.9, 2.7,  2.7};
constexpr double kPrice1Second[16] = {32, 38, 45, 52, 61, 72, 98, 122, 342, 376, 451, 524, 620, 844, 968, 1216};
constexpr double kPrice1Rows[16][14] = {
    {210, 182, 167, 153, 146, 138, 131, 124, 117, 121, 200.2, 160.0, 162.1, 159.3},
    {314.9, 272.3, 248.5, 225.9, 214.5, 201.8, 190.4, 178.9, 167.3, 171.0, 300.0, 237.2, 240.5, 236.0},
    {438.4, 378.4, 343.8, 310.6, 293.8, 275.4, 258.4, 241.3, 224.0, 226.9, 417.4, 327.1, 332.1, 325.4},
    {580.0, 499.9, 452.3, 406.5, 383.3, 358.1, 334.6, 310.8, 286.7, 288.2, 551.9, 429.3, 436.2, 427.0},
    {739.1, 636.1, 573.7, 513.2, 482.6, 449.6, 418.5, 387.0, 355.1, 354.5, 702.9, 543.3, 552.4, 540.2},
    {915.4, 786.8, 707.6, 630.4, 591.4, 549.5, 509.8, 469.5, 428.9, 425.6, 870.2, 668.7, 680.3, 664.8},
    {1108.3, 951.7, 853.6, 757.7, 709.2, 657.6, 608.2, 558.2, 507.7, 501.1, 1053.2, 805.2, 819.6, 800.4},
    {1543.2, 1322.6, 1181.0, 1041.7, 971.3, 897.1, 825.5, 752.9, 679.9, 664.8, 1465.5, 1110.6, 1131.6, 1103.6},
    {2041.5, 1747.0, 1554.0, 1363.4, 1267.2, 1166.6, 1068.8, 969.8, 870.3, 844.4, 1937.7, 1457.6, 1486.2, 1448.0},
    {2601.6, 2223.3, 1971.1, 1721.3, 1595.4, 1464.6, 1336.8, 1207.5, 1077.9, 1038.7, 2468.2, 1844.6, 1882.2, 1832.1},
    {3221.8, 2750.1, 2431.0, 2114.4, 1954.8, 1790.2, 1628.4, 1465.1, 1301.7, 1246.8, 3055.4, 2270.4, 2318.1, 2254.6},
    {3901.0, 3326.3, 2932.7, 2541.4, 2344.4, 2142.2, 1942.9, 1741.8, 1541.0, 1468.2, 3698.1, 2734.0, 2793.0, 2714.5},
    {5431.6, 4622.8, 4057.4, 3494.0, 3210.8, 2922.6, 2637.0, 2349.6, 2063.7, 1947.9, 5145.7, 3770.9, 3855.8, 3742.7},
    {6726.5, 5718.1, 5004.2, 4291.7, 3934.2, 3572.2, 3212.4, 2850.9, 2492.2, 2338.3, 6369.9, 4641.5, 4748.9, 4605.9},
    {8144.5, 6916.1, 6036.8, 5158.5, 4718.3, 4274.6, 3832.6, 3389.3, 2950.3, 2753.4, 7709.8, 5589.3, 5721.7, 5545.4},
    {0, 9612, 8352, 7092, 6462, 5832, 5202, 4572, 3951, 3653.1, 10728, 7709, 7899, 7646},
};

// Series 5 price table: size code, first, second, then pitch rows 1..8.
// Models 1 and 6 quoted; 2..5 ours.
constexpr double kPrice5[6][11] = {
    {4, 2.5, 149, 1214, 968, 846, 723, 661, 600, 539, 477},
    {5, 2.75, 182, 1862, 1480, 1291, 1100, 1004, 909, 815, 719},
    {6, 3.1, 222, 2640, 2095, 1823, 1550, 1413, 1277, 1141, 1004},
    {8, 2.5, 676, 4582, 3622, 3143, 2663, 2423, 2183, 1944, 1703},
    {10, 2.75, 808, 7026, 5539, 4796, 4053, 3680, 3309, 2937, 2565},
    {12, 3.1, 968, 9964, 7838, 6774, 5711, 5179, 4648, 4116, 3585},
};

// Commercial groups 1..28, columns 1..7: amount, release class, currency
// index, amount, two multipliers, spare. Quoted: currency indices, the
// placeholder rows, groups 2, 3, 4 amounts and group 2 multipliers; the
// rest ours.
struct GroupRow {
    double c[7];
};
constexpr GroupRow P = {{1, 1, 1, 1, 3.675, 1.785, 0}}; // placeholder row
constexpr GroupRow kGroups[28] = {
    P,                                          // 1
    {{2900, 2, 2, 2400, 1.1025, 1.3125, 0}},    // 2
    {{1600, 3, 3, 1600, 0.98, 1.15, 0}},        // 3
    {{980, 2, 4, 680, 1.2, 1.34, 0}},           // 4
    P,                                          // 5
    {{1200, 1, 6, 1000, 1.05, 1.2, 0}},         // 6
    P,                                          // 7
    P,                                          // 8
    {{1500, 2, 8, 1250, 1.1, 1.25, 0}},         // 9
    P,                                          // 10
    {{1400, 3, 9, 1150, 1.08, 1.22, 0}},        // 11
    P,                                          // 12
    {{1300, 2, 10, 1100, 1.05, 1.2, 0}},        // 13
    P,                                          // 14
    {{1000, 1, 13, 900, 1.12, 1.28, 0}},        // 15
    {{1100, 2, 11, 950, 1.09, 1.24, 0}},        // 16
    P,                                          // 17
    {{980, 2, 4, 680, 1.15, 1.3, 0}},           // 18
    {{1250, 3, 16, 1050, 1.07, 1.21, 0}},       // 19
    P,                                          // 20
    P,                                          // 21
    {{980, 2, 4, 680, 1.18, 1.32, 0}},          // 22
    P,                                          // 23
    {{2900, 2, 2, 2400, 1.15, 1.35, 0}},        // 24
    {{1350, 3, 14, 1150, 1.1, 1.26, 0}},        // 25
    {{1400, 2, 9, 1150, 1.06, 1.21, 0}},        // 26
    P,                                          // 27
    P,                                          // 28
};

// Group factors: factor A, factor B and amount, each for kinds 0..2.
struct GroupFactorRow {
    double a[3], b[3], amount[3];
};
constexpr GroupFactorRow kPlaceholderFactors = {{1, 1, 1}, {3.70975, 4.03368, 3.80457}, {1, 1, 1}};
GroupFactorRow groupFactorRow(int group)
{
    if (group == 2)
        return {{0.71, 0.88, 0.88}, {1.47399, 1.39051, 1.32426}, {2400, 2385, 2385}};
    const GroupRow &g = kGroups[group - 1];
    if (g.c[0] == 1 && g.c[3] == 1)
        return kPlaceholderFactors;
    // Ours: the multiplier of the group row, as for the placeholders.
    const double m = g.c[4];
    return {{1, 1, 1}, {m * 1.01, m * 1.09, m * 1.03}, {g.c[3], g.c[3], g.c[3]}};
}

constexpr double kMaterial[24][11] = {
    {0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 40, 40, 40, 50, 50, 50, 60, 60, 60},                 // ours
    {0, 0, 30, 30, 30, 40, 40, 40, 50, 50, 50},                 // ours
    {0, 0, 0.5, 0.7, 0.9, 1.1, 1.3, 1.5, 1.7, 1.9, 2.3},        // ours
    {0, 0, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2},        // ours
    {0, 0, 0.9, 1.95, 2.9, 4, 10, 12.4, 15.05, 17.8, 24.2},
    {0, 0, 1.2, 1.6, 2.0, 2.4, 2.8, 3.2, 3.6, 4.0, 4.8},        // ours
    {0, 0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.1},        // ours
    {0, 0, 2, 2, 2, 3, 3, 3, 4, 4, 4},                          // ours
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 60, 60, 60, 70, 70, 70, 80, 80, 80},                 // ours
    {0, 0, 65, 65, 65, 75, 75, 75, 85, 85, 85},                 // ours
    {0, 0, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6},    // ours
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 2, 3, 4, 10, 12.5, 15.7, 18, 24.5},
};

// Series 2 module-weight rows c1..c9 by model 1..6; c1 and c5 quoted.
constexpr double kSeries2Weight[6][9] = {
    {0.007832, 0.30, 0.18, 0.0004, 0.16, 0.25, 0.80, 0.30, 0.20},
    {0.01489, 0.36, 0.20, 0.0007, 0.50625, 0.30, 0.95, 0.40, 0.25},
    {0.03303, 0.48, 0.26, 0.0016, 0.99225, 0.45, 1.25, 0.60, 0.35},
    {0.058299, 0.60, 0.32, 0.0028, 1.64025, 0.60, 1.55, 0.80, 0.45},
    {0.090696, 0.72, 0.38, 0.0044, 2.45025, 0.75, 1.85, 1.00, 0.55},
    {0.130221, 0.84, 0.44, 0.0063, 3.42225, 0.90, 2.15, 1.20, 0.65},
};

constexpr double kSeries5Weight[6][7] = {
    {8, 0.082, 3, 1.143, 0, 0, 0},  {11, 0.094, 3.8, 1.121, 0, 0, 0}, {14, 0.112, 4.5, 1.112, 0, 0, 0},
    {32, 0.174, 6.2, 1.089, 0, 0, 0}, {44, 0.22, 7.1, 1.05, 0, 0, 0},  {56, 0.26, 8.3, 1.042, 0, 0, 0},
};

// Per-metre values by pitch index; model 1 of each series quoted (series 1
// index 10 ours), other models ours (scaled by the side).
constexpr double kPitchWeight1[16][10] = {
    {138.0, 106.0, 91.0, 75.0, 68.0, 60.0, 52.0, 44.0, 36.0, 31.0},
    {206.2, 158.4, 136.0, 112.1, 101.6, 89.7, 77.7, 65.7, 53.8, 46.3},
    {286.3, 219.9, 188.8, 155.6, 141.1, 124.5, 107.9, 91.3, 74.7, 64.3},
    {377.9, 290.3, 249.2, 205.4, 186.2, 164.3, 142.4, 120.5, 98.6, 84.9},
    {480.5, 369.1, 316.9, 261.2, 236.8, 208.9, 181.1, 153.2, 125.4, 107.9},
    {594.0, 456.3, 391.7, 322.8, 292.7, 258.3, 223.8, 189.4, 155.0, 133.4},
    {718.1, 551.6, 473.5, 390.3, 353.8, 312.2, 270.6, 229.0, 187.3, 161.3},
    {997.0, 765.8, 657.4, 541.9, 491.3, 433.5, 375.7, 317.9, 260.1, 224.0},
    {1315.8, 1010.7, 867.7, 715.1, 648.4, 572.1, 495.8, 419.5, 343.3, 295.6},
    {1673.4, 1285.3, 1103.4, 909.4, 824.5, 727.5, 630.5, 533.5, 436.5, 375.9},
    {2068.5, 1588.9, 1364.0, 1124.2, 1019.3, 899.4, 779.4, 659.5, 539.6, 464.7},
    {2500.5, 1920.7, 1648.9, 1359.0, 1232.1, 1087.2, 942.2, 797.3, 652.3, 561.7},
    {3471.8, 2666.7, 2289.4, 1886.8, 1710.7, 1509.5, 1308.2, 1106.9, 905.7, 779.9},
    {4291.7, 3296.5, 2830.0, 2332.4, 2114.7, 1865.9, 1617.1, 1368.4, 1119.6, 964.1},
    {5187.9, 3984.9, 3421.0, 2819.5, 2556.3, 2255.6, 1954.9, 1654.1, 1353.4, 1165.4},
    {7203.0, 5532.8, 4749.8, 3914.7, 3549.3, 3131.8, 2714.2, 2296.6, 1879.1, 1618.1},
};
constexpr double kPitchWeight5[6][8] = {
    {1059.0, 819.0, 699.0, 580.0, 520.0, 460.0, 400.0, 340.0},
    {1582.5, 1223.8, 1044.5, 866.7, 777.0, 687.4, 597.7, 508.1},
    {2197.2, 1699.2, 1450.2, 1203.4, 1078.9, 954.4, 829.9, 705.4},
    {3687.7, 2851.9, 2434.1, 2019.7, 1810.7, 1601.8, 1392.9, 1183.9},
    {5510.5, 4261.6, 3637.2, 3018.0, 2705.8, 2393.6, 2081.4, 1769.2},
    {7650.9, 5917.0, 5050.0, 4190.3, 3756.8, 3323.4, 2889.9, 2456.4},
};

constexpr double kModular[3][19] = {
    {10, 4, 1, 76, 13, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 0},
    {10, 5, 1, 75, 13, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 0},
    // 400 to 1800: fourteen slots, so 1700 is not offered (ours).
    {10, 6, 1, 74, 14, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1800},
};

constexpr double kCurrency[17] = {0,       1936.27, 0.7016,  1.1763, 1.95583, 13.7603, 1.5815,  6.55957, 7.4442,
                                  9.0281,  9.4874,  2.20371, 40.3399, 5.94573, 0.78756, 1.0,     1.22239375};

constexpr double kPackSide[21] = {0,   0,   200, 300, 400, 500,  600,  705,  755,  805, 855,
                                  905, 1005, 1205, 1410, 1510, 1610, 1710, 1810, 2010, 2410};

} // namespace

double CatalogueValue(int series, int model, int variant, int item)
{
    switch (series) {
    case 1:
        if (variant != 0 && model >= 4)
            return at(kSeries1Variant, item, model - 1);
        return at(kSeries1, item, model - 1);
    case 2:
    case 10:
    case 11:
        return at(kSeries2, item, model - 1);
    case 5:
        return at(kSeries5, item, model - 1);
    case 7:
        return at(kSeries7, item, model - 1);
    case 12:
        return at(kSeries12, item - 9, model - 7);
    default:
        return 0.0;
    }
}

std::int16_t PitchIndex(int series, int model, int pitch)
{
    switch (series) {
    case 1:
        return at(kPitchIndex1, model - 1, pitch - 1);
    case 2:
        return at(kPitchIndex2, model - 1, pitch - 1);
    case 5:
        return at(kPitchIndex5, model - 1, pitch - 1);
    case 6:
    case 7:
        return at(kPitchIndex67, model - 1, pitch - 1);
    default:
        return 0;
    }
}

std::int16_t PlatesPerMetreLarge(int model, int pitch)
{
    return at(kPlatesLarge, model - 2, pitch - 1);
}

std::int16_t PlatesPerMetre(int series, int model, int pitch)
{
    const int idx = PitchIndex(series, model, pitch);
    switch (series) {
    case 1:
    case 5:
        return idx > 0 && idx < 15 ? kPlatesPerMetre15[idx] : 0;
    case 2:
    case 6:
    case 7:
        if (model >= 7)
            return PlatesPerMetreLarge(model, pitch);
        return idx > 0 && idx < 19 ? kPlatesPerMetre267[idx] : 0;
    default:
        return 0;
    }
}

double PlatePitch(int series, int model, int pitch)
{
    int n = 0;
    if (series == 3 || series == 12 || (series == 2 && model >= 7))
        n = PlatesPerMetreLarge(model, pitch);
    else
        n = PlatesPerMetre(series, model, pitch);
    return n > 0 ? 1000.0 / n : 0.0;
}

int PriceCoefficients2(int model, int pitch, double &first, double &second, double &third)
{
    static constexpr double kFirst[6] = {2.5, 2.5, 2.5, 3, 3.45, 3.385};
    static constexpr double kSecond[6] = {12, 16, 24, 32, 38, 45};
    static constexpr double kPitch2[6] = {55, 84, 125, 146, 176, 212};
    static constexpr double kPitch367[6] = {49, 73, 110, 131, 155, 183};
    static constexpr double kPitchOther[6] = {63, 93, 138, 167, 208, 257};
    if (model < 1 || model > 6) {
        first = second = 0;
        return 0;
    }
    first = kFirst[model - 1];
    second = kSecond[model - 1];
    switch (pitch) {
    case 2:
        third = kPitch2[model - 1];
        break;
    case 3:
    case 6:
    case 7:
        third = kPitch367[model - 1];
        break;
    case 1:
    case 4:
    case 5:
    case 8:
    case 9:
        third = kPitchOther[model - 1];
        break;
    default:
        break;
    }
    return first > 0 && second > 0 && third > 0 ? 1 : 0;
}

int PriceCoefficients1(int model, int pitch, double &first, double &second, double &third)
{
    if (model < 1 || model > 16) {
        first = second = 0;
        return 0;
    }
    first = kPrice1First[model - 1] * (model == 3 ? 1.07 : 1.0);
    second = kPrice1Second[model - 1];
    const int row = PitchIndex(1, model, pitch);
    if (row >= 1 && row <= 14)
        third = kPrice1Rows[model - 1][row - 1];
    else
        third = 0;
    return first > 0 && second > 0 && third > 0 ? 1 : 0;
}

int PriceCoefficients5(int model, int pitch, double &first, double &second, double &third)
{
    if (model < 1 || model > 6) {
        first = second = 0;
        return 0;
    }
    first = kPrice5[model - 1][1];
    second = kPrice5[model - 1][2];
    const int row = PitchIndex(5, model, pitch);
    if (row >= 1 && row <= 8)
        third = kPrice5[model - 1][row + 2];
    else
        third = 0;
    return first > 0 && second > 0 && third > 0 ? 1 : 0;
}

double GroupTable(int column, int group)
{
    if (group < 1 || group > 28 || column < 1 || column > 7)
        return 0.0;
    return kGroups[group - 1].c[column - 1];
}

int GroupFactors(int kind, int group, double &factorA, double &factorB, double &amount)
{
    if (group < 1 || group > 28 || kind < 0 || kind > 2) {
        factorA = factorB = amount = 0;
        return 0;
    }
    const GroupFactorRow r = groupFactorRow(group);
    factorA = r.a[kind];
    factorB = r.b[kind];
    amount = r.amount[kind];
    return 1;
}

double MaterialTable(int row, int sizeIndex)
{
    return at(kMaterial, row, sizeIndex);
}

void SeriesTwoWeightRows(int model, double out[9])
{
    for (int i = 0; i < 9; ++i)
        out[i] = at(kSeries2Weight, model - 1, i);
}

void SeriesFiveWeightRows(int model, double out[7])
{
    for (int i = 0; i < 7; ++i)
        out[i] = at(kSeries5Weight, model - 1, i);
}

double PitchWeightTable(int series, int model, int pitch)
{
    if (series == 1)
        return at(kPitchWeight1, model - 1, PitchIndex(1, model, pitch) - 1);
    if (series == 5)
        return at(kPitchWeight5, model - 1, PitchIndex(5, model, pitch) - 1);
    return 0.0;
}

bool ValoriDeiModulariInRange(int model, int item)
{
    return model >= 0 && model < 3 && item >= 0 && item < 19;
}

double ValoriDeiModulari(int model, int item)
{
    return at(kModular, model, item);
}

int CopyModularRecords(ModularRecord out[3])
{
    for (int m = 0; m < 3; ++m) {
        out[m].item0 = std::int16_t(kModular[m][0]);
        out[m].sizeCode = std::int16_t(kModular[m][1]);
        out[m].item2 = std::int16_t(kModular[m][2]);
        out[m].percentage = kModular[m][3];
        out[m].item4 = std::int16_t(kModular[m][4]);
        for (int i = 0; i < 14; ++i)
            out[m].lengths[i] = kModular[m][5 + i];
    }
    return 3;
}

double CurrencyToEuro(double amount, int index)
{
    if (index == 15 || index < 1 || index > 16)
        return amount;
    return amount / kCurrency[index];
}

double PackSideOfModel(int model)
{
    return model >= 2 && model <= 20 ? kPackSide[model] : 0.0;
}

double SinglePackSideOfModel(int model)
{
    if (model >= 2 && model <= 5)
        return kPackSide[model];
    if (model == 6)
        return 596;
    if (model >= 7 && model <= 13)
        return kPackSide[model];
    if (model >= 14 && model <= 20)
        return kPackSide[model - 7];
    return 0.0;
}

double SeriesTwelveHeight(int model)
{
    return model == 7 ? 571 : model == 14 ? 1142 : 0;
}

double LargeModelDiagonal(int model, int arrangement)
{
    const double s = (model >= 2 && model <= 20) ? PackSideOfModel(model) : 1.0;
    return s * std::sqrt(2.0) + (arrangement >= 2 ? 34.0 : 0.0);
}

int ModelForSize(int firstModel, int lastModel, int byDiagonal, double size, int arrangement, int &exact)
{
    exact = 0;
    int found = 0;
    for (int m = firstModel; m <= lastModel; ++m) {
        const double v = byDiagonal == 1 ? LargeModelDiagonal(m, arrangement) : PackSideOfModel(m);
        if (v <= 0)
            continue;
        if (v > size) {
            if (m == firstModel)
                return 0;
            break;
        }
        found = m;
        exact = v == size ? 1 : 0;
    }
    return found;
}

double RoundUpHundredth(double x)
{
    const double a = std::trunc(100.0 * x);
    return 100.0 * x - a > 0.5 ? a / 100.0 + 0.01 : a / 100.0;
}

double SeriesETable(int model, int column)
{
    // Ours: opening dimensions of the large packs derived from the single
    // pack side s (column 3), the diagonal, and the two pass dimensions
    // 134 and 230 mm of the cut packs.
    if (model < 7 || model > 20 || column < 1 || column > 9)
        return 0.0;
    const double s = SinglePackSideOfModel(model);
    const double d = s * std::sqrt(2.0);
    switch (column) {
    case 1: return s - 134;
    case 2: return s - 230;
    case 3: return s;
    case 4: return std::round(d);
    case 5: return std::round(d) - 134;
    case 6: return std::round(d) - 230;
    case 7: return 2 * s;
    case 8: return std::round(2 * d) - 230;
    case 9: return 2 * s - 230;
    default: return 0.0;
    }
}

double DriveConstant(int index)
{
    // Ours: blade profile kg/m, material price per kg, labour factor, fixed factor.
    static constexpr double k[5] = {0, 0.987, 6000, 1.2, 1.0};
    return index >= 1 && index <= 4 ? k[index] : 0.0;
}

DriveRow DriveRowOf(int mappedModel, int option)
{
    // Ours: blades grow with the size; option 1 is the spring-return drive.
    DriveRow r{};
    if (mappedModel < 1 || mappedModel > 15)
        return r;
    r.n = 1;
    r.b[1] = 3 + mappedModel;            // blades
    r.b[2] = 1.0;                        // multiplier
    r.b[3] = option == 1 ? 65.0 : 40.0;  // actuator, thousand lire
    r.b[4] = 50;                         // frame allowance, mm
    r.b[5] = 15000;                      // fixings, lire
    r.b[6] = 2;                          // spare blades
    return r;
}

} // namespace norbato
