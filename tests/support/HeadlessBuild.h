#pragma once

// Building stored offers with the program itself, without windows: the
// tools that write the regression test set and the demo's ready-made offers
// run the program's start-up in a fresh copy of the demo installation and
// build their units in its hook, as a designer would in the forms.

#include "app/ZolvaShell.h"
#include "autotest/HeadlessAutoTestHost.h"
#include "platform/Messages.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class COffer;
class CBaseSect;
class CBatteriaRecuperoSect;

namespace zolva::test {

class StartupInstallation;

// A shell that opens no window.
class HeadlessShell : public CZolvaShell {
public:
    void EnableSplash(bool) override {}
    bool ProcessShellCommand(const CCommandLineInfo &, const CSingleDocTemplate &) override { return true; }
    bool HasMainWindow() const override { return false; }
    void ShowMainWindow() override {}
    void UpdateMainWindow() override {}
};

// Every box the build would show goes to the console and takes its default.
class PrintingSink : public zolva::platform::MessageSink {
public:
    int show(const QString &text, const QString &caption, unsigned flags) override;
};

// The unit takes size `size` of a series of the machines database (1 the
// standard, 2 the compact, 3 the outdoor execution's), both lines, with the
// supply flow given and the return flow 80 % of it; its Serie and
// SpessorePannelli become the size's chosen casing options.
bool ApplyMachineSize(COffer &unit, int size, int flow, int series = 1);

// The maker a designer picks in a section's form (a fan's FanSupplier, a
// plate's PlateSupplier, a rotary's RecoverySupplier); a section not named
// takes Comefri for a fan, Tervalo for a heat recovery.
using SectionMakers = std::map<const CBaseSect *, int>;

// Each fan of the unit takes the first selection of its maker at 400 Pa of
// static pressure, as a designer's first choice in the fan form.
void SelectFirstComefriFans(COffer &unit, const SectionMakers &makers = {});

// What opening a heat recovery's form gives it, for each one of the unit:
// the option grid's catalogue defaults for the section and its three
// dampers, and the arrangement option that keeps the unit's own.
void OpenRecoveryForms(COffer &unit);

// Each heat recovery of the unit takes Tervalo's choice for the minimum
// efficiency (%) typed, as the form's "Calcola" applies it.
void SelectTervaloRecoveries(COffer &unit, double minimumEfficiency, const SectionMakers &makers = {});

// A run-around coil just added to its unit as its form's kind list makes
// it (0 supply side, 1 return side): outdoor air -5 degC 80 % on the
// supply side, room air 20 degC 50 % on the return side, the other coil's
// air (and `otherFlow`, m3/h) until the pair is picked, 8 rows of the first
// geometry of the form's lists on both.
void SetUpRunAroundCoil(CBatteriaRecuperoSect &coil, int side, double otherFlow);

// The designer's first calculation of a built unit: the recoveries'
// option defaults and Tervalo's exchanger for 70 %, each coil rated for
// typed air and medium (water 7/12 and 80/60 degC, refrigerant at 5 degC,
// steam at 3 bar), the electric heater sized for 15 K, the steam
// humidifier for 10 kg/h, a custom section given its length, weight and
// price, a run-around coil of the supply or return side its pair rated (a
// return-side coil picks the offer's supply-side coil of another unit), the
// fans' first Comefri choice, the unit laid out. `makers` names
// another maker for the sections the designer takes it for.
void RunDesignerCommands(COffer &unit, const SectionMakers &makers = {});

// The saved unit opened again through the unit-opening sequence, evaluated
// as the regression run evaluates it (fans, recalculation, price sheet) and
// saved over itself, so that what is stored is what every road finds; the
// host holds the unit as stored. Null when it could not be opened or saved.
std::unique_ptr<HeadlessAutoTestHost> StoreAsOpened(int offerId, int unitRowId);

// In the child: the program's start-up (/F9, no window) empties the offers
// database (unless `keepOffers`: a client of the demo's ready-made offers)
// and runs `build` in its hook; the exit code is what `build` gives (1 when
// it never ran).
int RunHeadlessBuild(int argc, char **argv, const std::function<int()> &build, bool keepOffers = false);

// The fan makers' selection beside the demo installation's other suppliers:
// the Ziehl-Abegg library and the Nicotra-Gebhardt service program, linked
// from the demo folder. False when one could not be linked.
bool AddFanMakers(const QString &installationFolder);

// In the parent: runs this program again with `childFlag` and `out` (made
// absolute) in a fresh copy of the demo installation, the Nicotra-Gebhardt
// service started by the run as the program starts it, and gives its exit
// code (1 also when the run left its service running).
int RunInFreshDemoInstallation(const QString &childFlag, const QString &out);

// In the child: the demo's drawing library and pictures (dwg, bmp,
// disegni), as installed, copied into the fresh installation, which has
// neither. False when a file could not be copied.
bool CopyDemoDrawingLibrary();

// The runs of `inst` start the Nicotra-Gebhardt service as the program
// does, in the installation's own runtime folder, and end it at their exit.
void StartFanServiceWithTheRun(StartupInstallation &inst);

} // namespace zolva::test
