#pragma once

// The "&Calcola" command of the water coil form without its widgets: input
// checks, the rating input, the rating library call with its statuses, and
// the write-back into the section. The form hands over its list states as
// plain values and shows what the section then holds; tests, benchmarks and
// the regression run rate coils the same way without a display.

#include "sections/coils/BatteriaSect.h"
#include "sections/common/InputRanges.h"
#include "sections/common/SupplierReply.h"
#include "suppliers/calcdll/calcdll.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace zolva::coils {

// The selected entries (0-based) and item data of the form's lists.
struct CoilFormState {
    bool geometrySelected = true;
    int geometry = 94;      // item data: TipoBatt
    int finPitchEntry = 1;  // -1: none
    int tubeEntry = 0;
    int finEntry = 0;
    int humidityEntry = 0;  // 0 relative humidity, 1 g/kg, 2 wet bulb
    int quantityEntry = 0;  // TipoPortLiq: 0 outlet temperature, 1 l/h, 2 m3/h, 3 kg/h, 4 l/s
    int selectionMode = 10; // item data: TIPOSELEZIONE
    int frame = 11;         // item data: TEL
    bool refreshed = false; // set when the command changed the section: the form reloads its controls
    // The form's fin rules, run just before the rating input is filled
    // (the form moves its lists and reads them back into the state).
    std::function<void(CoilFormState &)> checkFinChoice;
};

// The fin rules of the form on plain values. `pitch` is the number of the
// selected fin pitch text; the entries are those of the lists. Returns the
// fin entry and fin pitch entry to select (pitch -1: leave it).
struct FinChoice {
    int finEntry;
    int pitchEntry;
};
FinChoice CheckFinChoice(int geometry, double pitch, int finEntry, int tubeEntry, bool coatedFrame, bool limitedChoice);

using CoilRatingInput = std::array<double, CALC_INPUT_SLOTS>;

// The fin thickness (mm) the rating library is given for every coil kind:
// `finType` is the fin list entry (TipoAletta; 4-7 are the fins of 0-3 in
// their thick variant). The library answers the thickness it rated and the
// forms move the fin entry by it, so a thick entry must go out thick.
double RatedFinThickness(int geometry, int finType, double finPitch);

// A requirement of rows (and no circuit mode): the library is given the
// circuits of the face (its tubes over 2, over 4 from 8 rows; tube pitch
// 60 mm on geometry 1, 40 on 94, 30 on the others) instead of a drop.
void SetRowsRequirementCircuits(const CBatteriaSect &coil, CoilRatingInput &in);

// The rating result; its texts belong to the library that wrote them.
class CoilRatingResult {
public:
    using FreeText = void (*)(char *);
    CoilRatingResult() { Reset(CALC_VT_ERROR, 0.0); }
    ~CoilRatingResult() { FreeTexts(); }
    CoilRatingResult(const CoilRatingResult &) = delete;
    CoilRatingResult &operator=(const CoilRatingResult &) = delete;

    // Every element to the type and number given (texts freed first).
    void Reset(std::uint16_t vt, double value, std::int32_t scode = 0);
    void SetFreeText(FreeText f) { m_free = f; }
    double Number(int k) const { return m_v[size_t(k)].value; }
    std::uint16_t Type(int k) const { return m_v[size_t(k)].vt; }
    QString Text(int k) const;
    CalcVariant *data() { return m_v.data(); }
    void SetNumber(int k, double v)
    {
        if (m_v[size_t(k)].vt == CALC_VT_BSTR)
            ReleaseText(k);
        m_v[size_t(k)].vt = CALC_VT_R8;
        m_v[size_t(k)].value = v;
    }
    // A text of our own (Windows-1252 as the library's), released with std::free.
    void SetText(int k, const QString &text);

private:
    void FreeTexts();
    void ReleaseText(int k);
    std::array<CalcVariant, CALC_RESULT_SLOTS> m_v{};
    FreeText m_free = nullptr;
};

// The rating entry point and the library's text release (tests give their own).
struct CoilRatingLibrary {
    std::function<std::int32_t(const double *, CalcVariant *, void *)> rate;
    CoilRatingResult::FreeText freeText = nullptr;
};
// The program's libcalcdll.so, as start-up loaded it.
CoilRatingLibrary LoadedCoilLibrary();

// A coil library's rating result is written back only when every figure of
// it is finite. Else false, after the box that names the library (unless
// `quiet`), its text in `messages` and its id in `messageIds`.
bool RatingResultTaken(const CoilRatingResult &result, const QString &library, bool quiet, QList<int> &messageIds,
                       QStringList *messages = nullptr);

// The library call of the direct-expansion and condensing commands. A
// refusal in manual selection reports the library's code (150 as 15000);
// in automatic selection every result is cleared and the failure price
// 9999999 set, and that price, also when the library answered it, reports
// the kept code (0 after a call that succeeded). With
// `quietWithoutCode` a refusal without code while slot 1 holds an answer
// reports nothing. True when the result is to be written back.
bool RatePhaseChangeCoil(const CoilRatingLibrary &library, CoilRatingInput &in, CoilRatingResult &result,
                         bool automatic, bool quietWithoutCode, const std::function<void(int code)> &report);

// The list states both phase-change coil forms hand over.
struct PhaseChangeFormState {
    bool geometrySelected = true;
    int geometry = 94;      // item data: TipoBatt
    int humidityEntry = 0;  // 0 relative humidity, 1 g/kg, 2 wet bulb
    int designEntry = 2;    // 0 kcal/h, 1 kW, 2 outlet air, 3 rows
    int selectionMode = 10; // item data: TIPOSELEZIONE
    int frame = 11;         // item data: TEL
    bool refreshed = false; // the command changed a field the lists show
};

// The "&Calcola" of the direct-expansion and the condensing coil without
// their forms: the library, its input and answer, and the steps both take
// from the choice rules to the write-back and the library's warning. Each
// kind gives its checks, its inputs, its messages and its write-back.
class CPhaseChangeRating {
public:
    virtual ~CPhaseChangeRating() = default;

    virtual void WriteBack() = 0;
    const CoilRatingInput &Input() const { return m_input; }
    const CoilRatingResult &Result() const { return m_result; }
    const QList<int> &MessageIds() const { return m_messageIds; }

protected:
    // In the manual selection mode (11) `manualAccessory` takes `manualValue`.
    CPhaseChangeRating(CBatteriaSect &coil, CoilRatingLibrary library, int manualAccessory, int manualValue);
    // True when the library's answer was written back; a refused check leaves
    // the coil as it was.
    bool RunSteps(PhaseChangeFormState &state, bool quietWithoutCode);
    bool Quiet() const;

    virtual void ChoiceRulesApplied() {}
    virtual bool CheckStep() = 0;
    virtual void FillStep(CoilRatingInput &in) = 0;
    virtual void ReportCode(int code) = 0;

    CoilRatingLibrary m_library;
    CoilRatingInput m_input{};
    CoilRatingResult m_result;
    QList<int> m_messageIds;

private:
    CBatteriaSect &m_base;
    int m_manualAccessory;
    int m_manualValue;
};

// The language text of a status or warning code of the coil library's
// code table; 0 when the code is not in it.
int CoilMessageTextId(int code);
// Edition multiplier n (1-based) of the catalogue's 33; 0 or below counts as 1.
double EditionFactor(int n);
// The text id ShowRatingMessage shows for a status code; 0 for none (the 8xxx codes).
int RatingMessageTextId(int code);
// The text of a rating status group (the thousands of a code), or fallback:
// the one table every coil form's message goes through.
int RatingStatusTextId(int status, int fallback);

struct CatalogueSources;

// Empty when the coil's typed inputs lie in their physical ranges (inlet
// air, its humidity as its kind gives it, the requirement as its kind
// gives it; with `liquidSide` the liquid's temperatures or flow, glycol
// and circuit drop of a water coil too), else the message that refuses
// them. The commands check it before any other rule.
QString CoilInputsMessage(const CBatteriaSect &coil, bool liquidSide);
// The physical ranges of a coil's typed inputs for the kinds of its
// humidity (TipoUmgin), requirement (TipoPotenza) and liquid outlet
// (TipoPortLiq): what the forms take and what the commands check.
struct CoilInputRanges {
    zolva::sections::InputRange inletAir, humidity, design, fluidIn, fluidOut, glycol, circuitDrop;
};
CoilInputRanges CoilRanges(int humidityKind, int designKind, int liquidQuantityKind);

// The rules that move a coil's own choice before it is rated: a steam coil
// takes P40 (for P3012 and P30) and the steel tube; in the overall-size mode
// a direct-expansion coil takes P40 and at most the third tube. Every
// rating calls it first, so the form's command and the opening of a saved
// unit rate the same coil. True when a field moved.
bool ApplyChoiceRules(CBatteriaSect &coil);

// A loaded coil (water, direct-expansion or condensing) rated again with
// its stored inputs (ApplyChoiceRules first); a request that was not stored
// is derived from the stored result and eased by half its rounding step.
// False when it holds no rating or the rating refused it. The program's
// library answers each ask once a session: a coil opened again with the
// same inputs takes the answer its first opening was given.
bool RateLoadedCoil(CBatteriaSect &coil);
// The answers kept for this session's openings forgotten: the next opening
// of each coil asks the library again.
void ForgetOpeningCoilRatings();
// How many ratings the openings asked the library for this session.
std::uint64_t OpeningCoilRatingsAsked();

class CCoilRating {
public:
    CCoilRating(CBatteriaSect &coil, CoilRatingLibrary library);
    ~CCoilRating();
    // Where an India project's catalogue engine reads (the program's unless given).
    void SetCatalogueSources(const CatalogueSources &sources);

    // The whole command; true when a coil was written back.
    bool Run(CoilFormState &state);
    bool ValidateInputs(CoilFormState &state);
    void FillRatingInput(CoilFormState &state, CoilRatingInput &in);
    // Shows the status's message (unless quiet) and returns its text.
    QString ShowRatingMessage(int code);
    void WriteBack(CoilFormState &state);

    // What the last run left for the form.
    const CoilRatingInput &Input() const { return m_input; }
    const CoilRatingResult &Result() const { return m_result; }
    int LastStatus() const { return m_lastStatus; }
    // Texts shown (or, when quiet, that would have been shown), in order.
    const QStringList &Messages() const { return m_messages; }
    const QList<int> &MessageIds() const { return m_messageIds; }
    // The form's price: the display figure of "&Calcola" (x 5.34, stored nowhere).
    double DisplayPrice();

private:
    bool Quiet() const;
    bool Error(int textId);
    void Note(int textId);
    bool RateWithLibrary(CoilFormState &state);

    CBatteriaSect &m_coil;
    CoilRatingLibrary m_library;
    CoilRatingInput m_input{};
    CoilRatingResult m_result;
    int m_lastStatus = 0;
    // The coil as the command found it, for a refused input.
    CBatteriaSect::RatingStart m_start{};
    std::unique_ptr<CatalogueSources> m_catalogue;
    QStringList m_messages;
    QList<int> m_messageIds;
};

} // namespace zolva::coils
