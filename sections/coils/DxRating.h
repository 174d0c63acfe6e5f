#pragma once

// The direct-expansion coil form's "&Calcola" without its widgets: the
// input checks, the 100 inputs of the rating library (slot 59 = 2), the
// call, the status handling and the write-back into the section. The form
// hands over its list states and shows what the section then holds.

#include "sections/coils/CoilRating.h"

#include <QList>

class CBatteriaEvapSect;

namespace zolva::coils {

struct DxFormState : PhaseChangeFormState {
    int tubeEntry = 0; // TipoTubo - 1
};

// The text ReportError shows for a status and code; 0 for none (status 8).
int DxReportTextId(int status, int code);

class CDxRating : public CPhaseChangeRating {
public:
    CDxRating(CBatteriaEvapSect &coil, CoilRatingLibrary library);

    // The whole command; true when a coil was written back.
    bool Run(DxFormState &state);
    bool CheckInputs(const DxFormState &state);
    void FillInputs(DxFormState &state, CoilRatingInput &in);
    void WriteBack() override;
    // The form's price figure (x 5.34, stored nowhere).
    double DisplayPrice();

private:
    void ChoiceRulesApplied() override;
    bool CheckStep() override { return CheckInputs(*m_pState); }
    void FillStep(CoilRatingInput &in) override { FillInputs(*m_pState, in); }
    void ReportCode(int code) override { ReportError(code / 1000, code); }
    bool Error(int textId);
    void ReportError(int status, int code);

    CBatteriaEvapSect &m_coil;
    DxFormState *m_pState = nullptr;
};

} // namespace zolva::coils
