#pragma once

// The direct-expansion coil form's "&Calcola" without its widgets: the
// input checks, the 100 inputs of the rating library (slot 59 = 2), the
// call, the status handling and the write-back into the section. The form
// hands over its list states and shows what the section then holds.

#include "sections/coils/CoilRating.h"

#include <QList>

class CBatteriaEvapSect;

namespace zolva::coils {

struct DxFormState {
    bool geometrySelected = true;
    int geometry = 94;     // item data: TipoBatt
    int tubeEntry = 0;     // TipoTubo - 1
    int humidityEntry = 0; // 0 relative humidity, 1 g/kg, 2 wet bulb
    int designEntry = 2;   // 0 kcal/h, 1 kW, 2 outlet air, 3 rows
    int selectionMode = 10;
    int frame = 11;
    bool refreshed = false; // the command changed a field the lists show
};

// The text ReportError shows for a status and code; 0 for none (status 8).
int DxReportTextId(int status, int code);

class CDxRating {
public:
    CDxRating(CBatteriaEvapSect &coil, CoilRatingLibrary library);

    // The whole command; true when a coil was written back.
    bool Run(DxFormState &state);
    bool CheckInputs(const DxFormState &state);
    void FillInputs(DxFormState &state, CoilRatingInput &in);
    void WriteBack();

    const CoilRatingInput &Input() const { return m_input; }
    const CoilRatingResult &Result() const { return m_result; }
    const QList<int> &MessageIds() const { return m_messageIds; }
    // The form's price figure (x 5.34, stored nowhere).
    double DisplayPrice();

private:
    bool Quiet() const;
    bool Error(int textId);
    void ReportError(int status, int code);

    CBatteriaEvapSect &m_coil;
    CoilRatingLibrary m_library;
    CoilRatingInput m_input{};
    CoilRatingResult m_result;
    QList<int> m_messageIds;
};

} // namespace zolva::coils
