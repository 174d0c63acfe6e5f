#pragma once

// The library's module-wide working state, shared by every Piastre object:
// the result table, the calculation context, the cell grids, the cost sets
// and the run markers. One instance (a function-local static); every member
// of IPiastre that reads or writes it holds moduleMutex().

#include "Norbato/ResultTable.h"

#include <cstdint>
#include <mutex>

namespace norbato {

// Geometry of the pack under evaluation (mm unless said).
struct CalcContext {
    double PackSide = 0;
    std::int16_t ChannelCount = 0;
    double ChannelPitch = 0;
    double ChannelPitch2 = 0; // second pitch value of the small models
    double ProfileWidth = 0, ProfileHeight = 0;
    double FrameWidthPair[2] = {0, 0};
    double EndAllowanceTable[2] = {0, 0};
    double SideBar = 0;
    double EndAllowance4 = 0;
    double PanelFactorPair1[2] = {0, 0};
    double PanelFactorPair2[2] = {0, 0};
    double MarginPair[2] = {0, 0};
    double PlateThickness = 0;
    double SealAllowance = 0;
    double PlatesPerMetre = 0;
    double PlatePitch = 0;
    double HydraulicDiameter = 0;
    double ChannelArea = 0;
    double FaceHeight = 0;
    int DoublePack = 0;
    int CutPack = 0;
    double CutSize = 0;
    double EndAllowance = 0, PanelFactor = 0, FrameWidth = 0, Margin = 0;
    double OuterSide = 0, FreeSide = 0;
    double SafetyMultiplier = 1;
    std::int16_t PaintedDamper = 0;
    std::int16_t AuxMode = 0;
    int Customer840 = 0;
    int Customer840Thermal = 0; // the thermal model's copy
    int AreaMode = 0;           // area-factor flag of the performance point
    std::int16_t PlateCountStored = 0;
};

// Small packs of series 10 and 11.
struct Geometry1011 {
    double PlateSize = 0, OuterSize = 0, FreeSize = 0;
    double ProfileA = 0, ProfileB = 0, ProfileC = 0;
    std::int16_t ChannelsPerPlate = 0;
    double PlateThickness1011 = 0;
    std::int16_t PlatesPerMetre1011 = 0;
    double PlatePitch1011 = 0;
    double HydraulicDiameter1011 = 0;
    double FreeWidth11 = 0;
    std::int16_t PlateCount1011 = 0;
};

// 5 x 5 grid in 6 x 6 storage; index 5 holds the outlets.
struct FiveGrid {
    double t1[6][6], phi1[6][6], x1[6][6];
    double t2[6][6], phi2[6][6], x2[6][6];
    double t1Dry[6][6], t2Dry[6][6];
    double unitMeans[10][6]; // per exchanger of a chain: t1, phi1, t2, phi2, t1Dry, t2Dry
};

// Fine wet-surface grid, up to 11 x 11 cells in 12 x 12 storage.
struct WetGrid {
    int n1 = 5, n2 = 5;
    double T1[12][12], T2[12][12], Phi1[12][12], Phi2[12][12];
    double T1Dry[12][12], T2Dry[12][12];
    double WallTemp[12][12], CellHeat[12][12], CellSensible[12][12], CellDryHeat[12][12];
    std::int16_t CellWet[12][12];
    double UnitOutlets[6][10];
    double StageTable[6][11];
};

// Cost coefficient sets (filled by their setters right before use).
struct CostCoefficients {
    double packPairs[2][2][2][2]; // [kind-1][side group][long][fixed, per mm]
    int pairsSeries = 0, pairsPitch = 0;
    double f[5];                  // time factors f1..f4
    double g[4], k[7], q[6], e[2], c[2], r[6], b[4];
    double d1 = 0, d2 = 0;
    double o[7];
    double p[3];
    double frameProfile[3];
    double allowances[9];
};

struct ModuleState {
    PlateResultTable table;
    CalcContext ctx;
    Geometry1011 geo1011;
    FiveGrid five;
    WetGrid wet;
    CostCoefficients cost;
    // Run globals.
    std::int16_t customerMarker = 0; // 3078 when ScMo asked for it
    std::int16_t searchMarker = 0;
    std::int16_t seriesPermissionFlag = 0;
    int gridSize = 5;
    // States of a frost-tested chain: inlet plus 10 outlets per quantity.
    double chainT1[11], chainPhi1[11], chainT2[11], chainPhi2[11], chainFrost[11];
    // Release date.
    std::int16_t releaseDay = 21, releaseMonth = 5, releaseYear = 25;
};

ModuleState &module();
std::recursive_mutex &moduleMutex();

inline CalcContext &ctx() { return module().ctx; }

} // namespace norbato
