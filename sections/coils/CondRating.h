#pragma once

// The condensing coil form's "&Calcola" without its widgets: validation
// (with the steam tube upgrades), the 100 inputs of the rating library
// (slot 59 = 3), the call, the status handling and the write-back.

#include "sections/coils/CoilRating.h"

#include <QList>

class CBatteriaCondSect;

namespace zolva::coils {

struct CondFormState {
    bool geometrySelected = true;
    int geometry = 94;
    int humidityEntry = 0;
    int designEntry = 2; // 0 kcal/h, 1 kW, 2 outlet air, 3 rows
    int selectionMode = 10;
    int frame = 11;
    bool refreshed = false;
};

// The text ShowRatingError shows for a code; 0 for none (8xxx, 200).
int CondRatingTextId(int code);

class CCondRating {
public:
    CCondRating(CBatteriaCondSect &coil, CoilRatingLibrary library);

    bool Run(CondFormState &state);
    bool Validate(CondFormState &state);
    void FillInputs(CondFormState &state, CoilRatingInput &in);
    void WriteBack();

    const CoilRatingInput &Input() const { return m_input; }
    const CoilRatingResult &Result() const { return m_result; }
    const QList<int> &MessageIds() const { return m_messageIds; }
    double DisplayPrice();

private:
    bool Quiet() const;
    void Show(int textId);
    bool Error(int textId);
    void ShowRatingError(int code);

    CBatteriaCondSect &m_coil;
    CoilRatingLibrary m_library;
    CoilRatingInput m_input{};
    CoilRatingResult m_result;
    QList<int> m_messageIds;
};

} // namespace zolva::coils
