#pragma once

// The fan form's selection: the candidates a supplier's library gives for
// the section's flow and pressures, their evaluation in the section (motor,
// prices, specific fan power, Ecodesign), the candidate grid and the choice
// that is applied to the section. The form (sections/fans/forms) shows it;
// tests and benchmarks run it headless through the form interface below.

#include "platform/CoreGrid.h"
#include "sections/common/SupplierReply.h"
#include "sections/fans/VentMandata.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace zolva::suppliers {
struct ComefriLibrary;
struct EbmLibrary;
struct FanSelectLibrary;
}

// What the selection asks of its form: the accessory grid, the pole and
// fan-wall combos, the labels, and the boxes. The headless form answers
// from the section alone.
class IVentilForm {
public:
    virtual ~IVentilForm() = default;
    // The accessory's value as the grid shows it, else the section's (-1 none).
    virtual int Accessory(int accessoryId);
    // Sets a value through the grid (a missing row does nothing).
    virtual void SetAccessory(int accessoryId, int valueId);
    // Enables the accessory's row and, unless valueId is -1, sets the value.
    virtual void EnableAccessory(int accessoryId, int valueId = -1);
    virtual void DisableAccessory(int accessoryId);
    bool IsAccessoryDisabled(int accessoryId) const;
    // Item data of the pole-kind combo (1016), of the fan-wall combo (1026)
    // and of the Ziehl-Abegg motor-kind combo (1018).
    virtual int PoleKind() { return m_nPoleKind; }
    virtual void SelectPoleKind(int kind) { m_nPoleKind = kind; }
    virtual int FanWallCount() { return m_pVent ? m_pVent->m_nWallFans : 1; }
    virtual int ZaMotorKind() { return m_pVent ? m_pVent->m_nSeries : 0; }
    // Item data of the supplier combo (1025).
    virtual int SupplierChoice() { return m_pVent ? int(m_pVent->m_nSupplier) : 1; }
    // Selects the item with this data in combo 1016, 1018, 1025 or 1026;
    // the headless form keeps it in the section's field.
    virtual void SelectCombo(int controlId, int data);
    // Empties the pole-kind combo and fills it for EC (three kinds) or AC
    // (two), selecting the list's default (0 for EC, 1 for AC).
    virtual void RefillPoles(bool ec);
    // Check boxes 1244 (inverted fan) and 1245 (Eco-Design).
    virtual void SetCheck(int, bool) {}
    virtual void EnableControl(int controlId, bool enable);
    // The accessory grid: every row applied again.
    virtual void ApplyAllRows() {}
    virtual void UpdateAllViews(int hint) { m_hints.push_back(hint); }
    // A label or static text of the form by control id (1140, 1141, 1169,
    // 1272, 1274, 1277); `alert` shows it in red.
    virtual void SetText(int controlId, const QString &text, bool alert = false);
    virtual void ShowControl(int controlId, bool show);
    // -1 unknown, else whether the control was last shown (enabled).
    int Shown(int controlId) const;
    int Enabled(int controlId) const;
    // The form's data exchange: true reads the controls into the section,
    // false after a typed figure was refused (said unless quiet), the
    // section untouched.
    virtual bool RefreshFromData(bool, bool = false) { return true; }
    // Re-applies the accessory rules of a grid row (OnParamChanged).
    virtual void ReapplyAccessoryRow(int) {}
    // The title and warning of the section changed.
    virtual void UpdateTitle(int, int) {}
    // Shows the candidate list as it stands (before a box about it).
    virtual void ShowList() {}
    // The section that held the selection is gone.
    virtual void SelectionGone() {}
    QString Text(int controlId) const;

    CVentMandata *m_pVent = nullptr;
    int m_nPoleKind = 1;
    std::vector<std::pair<int, QString>> m_texts;
    std::vector<int> m_alerts; // controls last shown in red
    std::vector<int> m_disabled; // accessories whose rows are disabled
    std::vector<std::pair<int, bool>> m_shown, m_enabled;
    std::vector<int> m_hints;    // UpdateAllViews hints, in order
    bool m_bEcPoles = false;     // the pole combo holds the EC list
};

// The ebm-papst library's replies: a working point (decimal commas; P the
// static pressure asked for) and a product's technical data (answers the
// voltage text). A figure cut away or no number refuses `reply` (when
// given) and reads 0.
void ReadEbmWorkingPoint(QString reply, double staticPressure, infoVentResult &result,
                         zolva::sections::SupplierReply *check = nullptr);
QString ReadEbmTechnicalData(QString reply, const QString &code, infoVentResult &result,
                             zolva::sections::SupplierReply *check = nullptr);

// The Nicotra/Gebhardt service's answer text, its tabs already " = " and
// its ";;" two line ends: appends the fans it lists to `list`, at most 30,
// none of a size already listed. `erpKept` false (accessory 54 at 172)
// leaves every tier 0. Answers how many were appended. A record cut short
// or a figure that is no number refuses `check` (when given).
int ReadNicotraAnswer(QString text, bool erpKept, std::vector<std::unique_ptr<infoVentResult>> &list,
                      zolva::sections::SupplierReply *check = nullptr);

// Every figure of a fan result that the section reads is finite.
bool FiniteFanFigures(const infoVentResult &r);

class CVentilSelection {
public:
    // Candidate grid columns.
    enum Column {
        ColChosen = 1, ColModel = 2, ColPower = 3, ColSpeed = 4, ColPressure = 5, ColSound = 6, ColEfficiency = 7,
        ColIndex = 8, ColMotorPower = 16, ColRelativePrice = 17, ColInverterPrice = 18, ColZeroPrice = 19,
        ColMotorPrice = 20, ColIsolatorPrice = 21, ColTotalPrice = 22, ColSfp = 23, ColErpFailed = 24,
        ColMotorId = 25, kColumns = 25
    };
    static constexpr int kNoGridRow = 1000;

    CVentilSelection(CVentMandata *section, IVentilForm *form);
    ~CVentilSelection();

    // ---- the run (button "Seleziona") ------------------------------------
    void OnSeleziona();
    bool FillResultGrid();
    void UpdateRelativePrices();
    // UM_SORT_FAN_RESULTS: wParam 1000 re-sorts by the stored column.
    int OnSortResults(quintptr wParam, qintptr lParam);
    void SetupResultGrid();
    void ResetResults();
    bool CheckFanSize(int index) const;
    bool CheckFanFit(int index) const;

    // ---- the form's rules: accessories, combos, hints ------------------------
    // Ziehl-Abegg with EC motors, or ebm-papst: fan walls, no pole choice.
    bool FanWallState();
    // The EC plug-fan configuration steps E1 to E6, as a mask (bit 0 = E1).
    enum EcStep { E1 = 1, E2 = 2, E3 = 4, E4 = 8, E5 = 16, E6 = 32 };
    void ConfigureEcPlugFan(unsigned steps);
    // UM_GRID_VALUE_CHANGED: the accessory and its new value.
    void OnParamChanged(int accessoryId, int valueId);
    void OnSupplierChanged();
    void OnZaMotorChanged();
    void OnFanWallChanged();
    void OnUnitLoaded();                        // hint 5
    void OnUnitRecalculated();                  // hint 4
    // What those two hints' rules set in the section, the form or not: the
    // opening applies them to a fan whose form is not made.
    void ApplyLoadedRules();
    void ApplyRecalculatedRules();
    // Hints 1044 (with the hint's air line, -1 without one) and 8.
    void OnFanAirChanged(int hint, int airLine);
    void OnUnitOptionsChanged();                // hint 1092
    // The Eco-Design check box (1245): not for EC fan walls.
    void OnEcoDesign();
    // Accessory 52 at 149 ("from position"): the line the fan serves.
    void ApplyAirLineRule();
    int m_nLastHygiene = 0;
    // The supplier the form last showed, and the fan type and motor kind the
    // section had before an EC supplier set its own (they return when a
    // belt-drive supplier is chosen again).
    int m_nLastSupplier = -1;
    int m_nBeltFanType = -1, m_nBeltMotorKind = -1;

    // ---- suppliers -------------------------------------------------------
    bool SelectComefriFans();
    bool SelectNicotraFans();
    void ParseNicotraResult(QString text);
    // The chosen fan once more with the curves on, before its curves are read.
    void RecalcChosenNicotraFan();
    // Before the fan-curve dialog: false when the curves cannot be had.
    bool PrepareFanGraph();
    // Starts the Nicotra/Gebhardt service when it does not run; 0 running.
    // Null: the start-up job's start (the program ends the service at exit).
    int (*m_pStartNicotraService)() = nullptr;
    // Ziehl-Abegg: one search a pass (two for EC fans) through FANSELECT,
    // bound at first use; a pressure above 0 replaces the section's as
    // "psf", an article other than "" or "*" asks for that article alone.
    // Always true; without the library the list stays empty.
    bool SelectZiehlFans(double pressureOverride = 0.0, const QString &articleFilter = QString());
    // The motor and electrical details of a Ziehl-Abegg reply object; false
    // (input power and highest power -999) when the object is invalid.
    bool ReadZiehlFanDetails(infoVentResult &result, const QString &replyObject) const;
    // The Ziehl-Abegg part of LookupFanDimensions.
    bool LookupZiehlFanDimensions();
    // The Ziehl-Abegg library; null: the process-wide one, bound at first use.
    const zolva::suppliers::FanSelectLibrary *m_pFanSelect = nullptr;
    bool SelectEbmFans();
    // True: drop the candidate (plug fans: unless the excluded-fans table admits it).
    bool IsFanExcluded(const infoVentResult *candidate, int id) const;
    // The chosen Ziehl-Abegg or ebm-papst fan's dimensions from the cached tables.
    bool LookupFanDimensions();

    // ---- applying a candidate, its motor and Ecodesign figures -----------
    bool ApplyChosenFan(int index, int row);
    void SelectMotor();
    void OnMotorPolesChanged();
    // What a drive design reads of the fan and its motor besides the section's length.
    std::array<double, 4> DriveInputs() const;
    double GetFanEfficiencyTarget(double power) const;
    double ApplyPartLoadFactor(double eta, double power) const;
    double CalcOverallEfficiency(double etaFan, double power, double etaMotor, double factor, bool withSection);
    void FetchComefriErp();
    // [DIMENSIONI VENTILATORI]: the Comefri plug fan's weight with its motor;
    // without a row the motor is refused (`tell`: with a box).
    void ReadComefriPlugFanWeight(bool tell);
    // WM_USER+45: accessory 174 (kind 0), 58 (1), 278 (2) or 175 (3)
    // changed; re-prices that column of every row, and for the inverter the
    // electric power and specific fan power of each.
    int OnPriceColumnChanged(quintptr wParam, int kind);
    void UpdateSfpLabel();
    // The chosen fan's outlet velocity and size (none for a plug fan).
    void ShowOutletFigures(bool plugFan);
    // The label 1277 text: "SFP x.x" and the ERP tier when the unit checks it.
    QString SfpText(bool *alert = nullptr) const;

    // ---- state -----------------------------------------------------------
    CVentMandata *m_pVent;
    IVentilForm *m_pForm;
    std::vector<std::unique_ptr<infoVentResult>> m_arrResults;
    std::vector<infoVentMotor> m_arrMotors;
    // The supplier's answers of the run: one that cannot be read leaves the
    // section as the run found it.
    mutable zolva::sections::SupplierReply m_reply;
    zolva::platform::CCoreGrid m_grid;
    double m_dRefPrice = -2.0;
    double m_dFanEfficiency = 0.0; // percent: the efficiency of the Ecodesign check
    bool m_bListed = true, m_bLoading = false, m_bRecalc = false, m_bApplied = false;
    bool m_bEfficiencyFromTable = false;
    bool m_bSelecting = false;       // OnSeleziona is running
    // The drive the motor choice designed last, what it was designed on
    // (fan speed, power, inertia, motor) and whether it fits: applying a
    // list row quietly asks for it again with nothing changed in between.
    struct DesignedDrive {
        std::array<double, 4> on{};
        bool fits = false;
        bool valid = false;
    } m_designedDrive;
    // What the last list left out or could not build.
    struct Why {
        int tooLarge = 0; // above the size's fan, or a wall that does not fit
        int tooFast = 0;  // at or above its highest speed
        int refused = 0;  // its motor above the fan's limit
        int noDrive = 0;  // a belt fan without a drive
    } m_why;
    bool m_bFanApplied = false;      // the last application was a grid row's
    int m_nDrawingDiameter = 0;      // mm, the Comefri drawing's "Dd"
    // The Comefri library; null: the process-wide one.
    const zolva::suppliers::ComefriLibrary *m_pComefri = nullptr;

private:
    int FanType() const;
    bool ControlsOn() const;
    bool UnitLoading() const;
    // The rules of OnParamChanged before its final step; false: stop at once.
    bool RunParamRules(int a, int v);
    // Its steps, in order; a bool step's true means a rule ended the run.
    void ExpertAndHygieneRules(int v, bool e3, unsigned level);
    void FanTypeRules(int v, int s);
    void MotorAndPowerBoxRules(int a, int v, int s);
    bool AirLineRules();
    bool SwitchAndInverterRules(int a, int v);
    void FanWallRules(int a, int v, int s);
    bool LastOptionRules(int a, int v, int s);
    bool SizeOptionRules(int a, int v, int s, int size, bool e3);
    void RepriceAndControlRules(int a, int v);
    bool AutoTest() const;
    void Notify();
    void ShowBox(const QString &text) const;
    // Why a selection the user asked for lists nothing.
    void TellWhy(const QString &text) const;
    // The reasons, each with what to change: no model reaches the duty, the
    // models that reach it do not fit the unit's size, or none listed can be
    // built (motor limit, belt drive).
    QString WhyOutsideCurves() const;
    QString WhyTooLarge() const;
    QString WhyNothingFits() const;
    bool SingleEcFan() const;
    // Whether the section's maker can be asked, and its name for the message.
    bool MakerAvailable() const;
    QString MakerName() const;
    // "position (kind)" of the first section whose drop keeps the internal
    // pressure unknown; empty when none is found.
    QString BlockingSection() const;
    const zolva::suppliers::ComefriLibrary &Comefri() const;
    double MotorPowerOf(const infoVentMotor &m) const { return m.powerKwAlt != 0.0 ? m.powerKwAlt : m.powerKw; }
    double InverterEfficiency(const infoVentMotor &m) const;
    void ReadComefriDrawingDiameter();
    const zolva::suppliers::EbmLibrary &Ebm() const;

public:
    // The ebm-papst library; null: the process-wide one.
    const zolva::suppliers::EbmLibrary *m_pEbm = nullptr;
    double m_dFanDepth = 0.0;               // mm, the plug fan's third dimension
    double m_dLengthParts[3] = {0, 0, 0};    // mm, the plug fan's length parts A, B, C

    // The accessories the unit's controls decide (inverter 174, switch 175,
    // power box 223/224): on a notification of the main window's options
    // (hint 1094, its code) and after the user changed accessory a to v.
    void OnOptionHint(int code);
    void UpdateControlsFromFan(int a, int v);

private:
    // 174 as the controls want it for the current value `now`; -1: as it is.
    int ControlledInverter(int now) const;
};
