#pragma once

// Catalogue weights of the framed packs: kg per plate by model and pitch,
// kg per side panel, and the rod and spacer volumes (cm3) of one block.

namespace norbato {

double PesoPiastra(int model, int pitch);
double PesoFianco(int model, int sidePanelOption, int rf);
// (i) length mm, plates of the block, SC and XS options.
double VolumeTiranti(int model, double length, double plates, int sc, int xs);
double VolumeTirantiGrandi(int model, double length);
// Model dimension D (mm): 600 (model 3) .. 1200 (8, 13, 16); the rods and the sizes.
double ModelSizeFigure(int model);

} // namespace norbato
