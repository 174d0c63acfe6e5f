#pragma once

// The run-around pair's "&Calcola" without its widgets: the checks, the 80
// inputs of the rating library (ordinals 6, 7, 11), the orientation of the
// results and the write-back into this coil and, when the other coil is a
// section of the same unit, into that one too. The form hands over its list
// states and shows what the sections then hold.

#include "sections/coils/CoilRating.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class CBatteriaRecuperoSect;

namespace zolva::coils {

using PairInputBlock = std::array<double, CALC_PAIR_SLOTS>;

struct PairLibrary {
    std::function<std::int32_t(const double *)> check;            // ordinal 6
    std::function<std::int32_t(double *, CalcVariant *)> rate;    // ordinal 7
    std::function<std::int32_t(double *, CalcVariant *)> summer;  // ordinal 11
    CoilRatingResult::FreeText freeText = nullptr;
};
// The program's libcalcdll.so, as start-up loaded it.
PairLibrary LoadedPairLibrary();

// One entry of the form's tube or fin-type list: its text id and choice
// code (material or fin code x 65536 + thickness in micrometres).
struct PairListEntry {
    int textId;
    std::int32_t choice;
};
// Make 1 and 2 lists by the row's geometry and fin pitch (mm).
std::vector<PairListEntry> PairTubeEntries(int geometry);
std::vector<PairListEntry> PairFinEntries(int geometry, double pitch);
std::vector<double> PairFinPitches(int geometry);
// Frame codes 0, 1, 2 to the library's frame materials.
int PairFrameMaterial(int frame);
// The text id of a library code of the pair's message table; 0 for none.
int PairMessageTextId(int code);
// The text a code shows (ShowPairRatingMessage): its table text, else its
// group's; -1 for "UNKNOWN ERROR" (another make), 0 for nothing (group 8).
int PairRatingTextId(int make, int group, int fullCode);

// What the form's lists hold when the command runs.
struct PairFormState {
    int kind = 2;                  // the kind list's selection (TipoRecupero)
    bool geometrySelected = true;  // the first coil's geometry list has a selection
    int make = 1;                  // the make list's data
    int pairSectionId = -1;        // the pair list's data (the other unit's coil), -1 none
    int pairOfferId = -1, pairRowId = -1; // IDOffer, IDOfferRighe of the pair list's row
    double otherUnitWidth = 0.0, otherUnitHeight = 0.0; // the other unit's outer size, mm
    // Set by the command for the form.
    double secondPrice = 0.0;      // the second coil's price (0 with a partner)
    QString status;                // status label 10500
    bool handedToPartner = false;  // a kind 1 view: the partner's view rates (hint 1086)
    bool partnerRated = false;     // the partner was written (hint 1083)
};

// A loaded run-around coil rated again with its stored inputs, as its form
// rates it when its unit opens (the rated figures are not stored); false when
// it holds no rating or the rating refused it.
bool RateLoadedPair(CBatteriaRecuperoSect &coil);

class CPairRating {
public:
    CPairRating(CBatteriaRecuperoSect &coil, PairLibrary library);

    // The whole command; true when the pair was rated and written.
    bool Run(PairFormState &state);
    bool ValidatePairInputs(PairFormState &state);
    bool CheckAhriLimits(const PairFormState &state);
    void GatherPairInputs(PairFormState &state, PairInputBlock &block);
    bool CalculatePair(PairFormState &state, int partnerIndex, CBatteriaRecuperoSect *partner);
    // Selects the P60 starting point of the geometry comparison.
    bool PresetGeometryComparison(CBatteriaRecuperoSect *partner);
    void ShowPairRatingMessage(int code, int group, int fullCode, const PairFormState &state);
    // Called when the comparison moves the first coil's geometry (the form
    // refreshes its lists and tells the partner's view, hint 1087).
    std::function<void(int geometry)> onGeometryChanged;

    const PairInputBlock &Input() const { return m_input; }
    const CoilRatingResult &Result() const { return m_result; }
    const QList<int> &MessageIds() const { return m_messageIds; }

private:
    bool Quiet() const;
    void Box(int textId);
    double FlowCorrection() const;
    double Rho(double t, double rh) const;
    void SetGeometry(int geometry, CBatteriaRecuperoSect *partner);

    // The steps of CalculatePair.
    // The faces the inputs give carry air at more than 0.5 m/s, and the library is there.
    bool CheckPairInputs();
    // The library's check, rating and summer check, twice in the geometry
    // comparison; false when the command stops (its message given).
    bool RunLibraryPasses(PairFormState &state, CBatteriaRecuperoSect *partner);
    // The check of one pass; false when the command stops there, `refused`
    // for a refused comparison pass.
    bool CheckPass(PairFormState &state, bool comparison, int &refusedCode, bool &refused);
    void RunSummerCheck(double &libraryState);
    // Coil A's entries to coil B's places and back.
    void ExchangeCoilBlocks();
    void WriteCoilResults(PairFormState &state, CBatteriaRecuperoSect *partner, bool flip, bool overall, double tgin,
                          double umgin);
    void WriteSummerResults(CBatteriaRecuperoSect *partner);
    // The faces, heights and velocities of both coils as rated.
    void WriteCoilSizes(bool flip, bool overall);
    void WritePartnerResults(CBatteriaRecuperoSect &partner, bool overall);
    void WriteOtherCoilResults();

    CBatteriaRecuperoSect &m_coil;
    PairLibrary m_library;
    PairInputBlock m_input{};
    CoilRatingResult m_result;
    QList<int> m_messageIds;
    bool m_bReplyRefused = false; // the library's last answer could not be read
};

} // namespace zolva::coils
