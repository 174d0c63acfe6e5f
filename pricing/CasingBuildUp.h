#pragma once

// The casing build-up of a unit: LayoutModules cuts the air lines into
// casing modules, ComputeCasing builds everything counted from them; and the
// helpers the casing files share.

#include <QString>

class COffer;
struct infoPannelliSezione;
struct infoPareteSezione;

// What a kind adds to a casing module as the air lines are cut into
// modules: its own CAD objects of the module (the dampers of a mixing box or
// a recovery, a coil's connections, the fan's outlet marks). The other kinds
// add none.
class ISectionModuleCad {
public:
    virtual void AddModuleCad(infoPannelliSezione *module) = 0;

protected:
    ~ISectionModuleCad() = default;
};

namespace zolva::pricing {

// Entries of COffer::m_arrCasingWeights: 0 profiles, 1 omega profiles,
// 2 corners, 3 omega joints, 4 panels and insulation, 5 base frame (the
// price sheet fills them); the build-up keeps the array at this size.
inline constexpr int kCasingWeightCount = 11;

inline QString TechnicalCompartmentName() { return QStringLiteral("Vano Tecnico"); }
bool IsTechnicalCompartment(const infoPannelliSezione &module);

// Every section of the module puts its doors on the module's panels.
void AssignModuleDoors(COffer &unit, infoPannelliSezione &module);

// The unit's casing build-up: modules, panels, omegas, profiles, base frame
// (CasingBuildUp.cpp, ModulePanels.cpp, Profiles.cpp); the module extras are
// the model's (COffer::AddModuleExtras). Module numbers are 1-based, module
// indexes 0-based, faces 1 to 6.
// Rebuilds the unit's m_arrModules; false without sections or when a section has no length yet.
bool LayoutModules(COffer &unit, bool keepExtraLengths);
void FinishModule(COffer &unit, infoPannelliSezione &module, double length, double height, int width, int firstPos,
                  int lastPos);
// One module-accessory section per casing module.
void SyncModuleAccessorySections(COffer &unit);
double GetModuleFaceSize(const COffer &unit, int moduleNo, int face, bool horizontal);
// Modules (when relayout), face panels, doors, omegas, profiles, base frame, panel sizes, extras.
void ComputeCasing(COffer &unit, bool relayout);
void BuildFacePanels(COffer &unit, int moduleNo, int face, bool rebuild);
void AddFacePanel(COffer &unit, double width, double height, infoPareteSezione &face, int omegaIndex, int x, int y);
void DivideFacePanels(COffer &unit, double width, double height, infoPareteSezione &face, int moduleIndex,
                      bool rebuild);
void AddOmega(COffer &unit, bool horizontal, double pos, double start, double length, infoPareteSezione &face,
              int moduleIndex);
void AddPanelOmegas(COffer &unit);
void BuildPanelSizeList(COffer &unit);
void AddFacePanelSizes(COffer &unit, infoPareteSezione &face);
// True when a record of the kind within 0.2 mm of the length took the pieces.
bool AddProfile(COffer &unit, int kind, double length, int count);
void BuildProfileList(COffer &unit);
void AddBaseFrameMember(COffer &unit, double section, double length, int moduleIndex, bool inner);

} // namespace zolva::pricing
