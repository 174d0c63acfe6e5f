#pragma once

// The condensing coil form's "&Calcola" without its widgets: validation
// (with the steam tube upgrades), the 100 inputs of the rating library
// (slot 59 = 3), the call, the status handling and the write-back.

#include "sections/coils/CoilRating.h"

#include <QList>

class CBatteriaCondSect;

namespace zolva::coils {

struct CondFormState : PhaseChangeFormState {};

// The text ShowRatingError shows for a code; 0 for none (8xxx, 200).
int CondRatingTextId(int code);

class CCondRating : public CPhaseChangeRating {
public:
    CCondRating(CBatteriaCondSect &coil, CoilRatingLibrary library);

    bool Run(CondFormState &state);
    bool Validate(CondFormState &state);
    void FillInputs(CondFormState &state, CoilRatingInput &in);
    void WriteBack() override;
    double DisplayPrice();

private:
    bool CheckStep() override { return Validate(*m_pState); }
    void FillStep(CoilRatingInput &in) override { FillInputs(*m_pState, in); }
    void ReportCode(int code) override { ShowRatingError(code); }
    void Show(int textId);
    bool Error(int textId);
    void ShowRatingError(int code);

    CBatteriaCondSect &m_coil;
    CondFormState *m_pState = nullptr;
};

} // namespace zolva::coils
