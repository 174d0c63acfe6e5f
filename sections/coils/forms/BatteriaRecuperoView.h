#pragma once

// The run-around coil pair's form (type 29, dialog 13110): both coils of
// the loop side by side (row 1 this section's coil, row 2 the other one:
// the partner section of the same unit, or another unit's coil carried in
// the second-coil fields), the loop, the summer check, the pair list of the
// offer's supply-side coils and the results. "Calcola" hands the lists'
// states to zolva::coils::CPairRating; a return-side coil with a partner
// hands the rating to the partner's view (hint 1086).

#include "sections/coils/PairRating.h"
#include "sections/common/InputRanges.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"

#include <QList>
#include <QWidget>

#include <initializer_list>
#include <map>
#include <utility>

class CBatteriaRecuperoSect;
namespace zolva::coils::forms {
class FormControls;
}
class CEditHNum;
class CLabel;
class CSectionGrid;
class CZolvaDoc;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The document hints between the two views of a pair.
namespace pair_hint {
constexpr int kResultsWritten = 1083; // the partner's results are in its section
constexpr int kOverallSize = 1085;    // CBattRecHint: the sender's overall-size flag
constexpr int kRateForMe = 1086;      // the kind 0 view rates the pair
constexpr int kGeometry = 1087;       // CBattRecHint: the sender's geometry for the partner
constexpr int kOptionBroadcast = 1095; // CHintObj: an option id
} // namespace pair_hint

class CBattRecHint : public CHintObj {
public:
    CBattRecHint(std::int16_t position, std::int16_t geometry, std::uint8_t row2, std::uint8_t overall)
        : m_nPosition(position), m_nGeometry(geometry), m_bRow2(row2), m_bOverall(overall)
    {
    }
    std::int16_t m_nPosition; // 1-based position of the section meant
    std::int16_t m_nGeometry;
    std::uint8_t m_bRow2;     // set: the geometry is for row 2
    std::uint8_t m_bOverall;  // the sender's FUORITUTTO
};

class CBatteriaRecuperoView : public QWidget, public CBaseView, public IDocView, public IDialogData {
public:
    explicit CBatteriaRecuperoView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CBatteriaRecuperoView() override;

    virtual void OnInitialUpdate();
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    void FillLists();
    void SetupControls();
    void FillUnitModels();
    void FillPairList();
    void FillCoilLists(int row, double pitch);
    // The lists of the stored makes 5 and 9 (the make list stays hidden).
    void FillMake5Lists(int row);
    void FillMake9Lists(int row);
    void SetupMake5Lists();
    void SetupMake9Lists();
    void ShowHeaderLists();
    void OnMakeChanged();
    void RefreshCoilLists(int row);
    void ApplyFinRules(int row);
    void ShowPairList();
    void UpdatePairControls();
    bool SelectOtherUnitModel();
    void UpdateOtherUnitSize();
    void OnKindChanged();
    void OnInputChanged();
    void OnCalculate();
    void ShowPairResults();
    void OnMinimumEfficiencyEdited();
    void OnGridValueChanged();

    void SetPairLibrary(zolva::coils::PairLibrary library)
    {
        m_library = std::move(library);
        m_bLibraryGiven = true;
    }
    QWidget *Control(int id) const;
    const QList<int> &LastMessageIds() const { return m_lastMessages; }
    QString StatusText() const;
    double SecondCoilPrice() const { return Coil() ? Coil()->m_dOtherCoilPrice : 0.0; }

    QComboBox *m_pKind, *m_pCalcKind, *m_pPair, *m_pModel, *m_pLiquid, *m_pGlycol, *m_pCircuiting, *m_pMake,
        *m_pTolerance, *m_pSeparator;
    QComboBox *m_pGeometry[2], *m_pPitch[2], *m_pTube[2], *m_pFin[2], *m_pFrame[2], *m_pRows[2];
    CEditHNum *m_pCircuits[2], *m_pWidth[2], *m_pHeight[2], *m_pTgin[2], *m_pUmgin[2], *m_pFlow[2];
    CEditHNum *m_pEffMin, *m_pGlycolPercent, *m_pLoopFlow, *m_pDpMax, *m_pTlin;
    CEditHNum *m_pSummerT[2], *m_pSummerH[2]; // kind 0 coil, kind 1 coil
    QCheckBox *m_pSummer, *m_pOverall;
    // Bound to the section but never shown: pre-arrangement only, drain pan,
    // frost thermostat, the special-applications texts, the price labels.
    QCheckBox *m_pPredisp, *m_pDrainPan, *m_pFrost;
    QLineEdit *m_pAppSpec[2];
    QComboBox *m_pHeader[2];
    QLabel *m_pHeaderCaption, *m_pPrice, *m_pSecondPrice;
    QPushButton *m_pCalculate;
    QLabel *m_pStatus, *m_pWarning;
    CLabel *m_pNote;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The form's making, in its steps.
    CEditHNum *Edit(zolva::coils::forms::FormControls &make, int id);
    // The physical range of an edit's figure.
    zolva::sections::InputRange FieldRange(const CEditHNum *edit) const;
    // An automatic test run: refusals are not shown.
    bool Quiet() const;
    QComboBox *List(zolva::coils::forms::FormControls &make, int id);
    // The kind, pair and hidden lists and both coils' rows.
    void MakeRowControls(zolva::coils::forms::FormControls &make);
    void MakeLoopControls(zolva::coils::forms::FormControls &make);
    // The inputs from the title to the status line; the row after them.
    int LayOutInputs(zolva::coils::forms::FormControls &make);
    void LayOutResults(zolva::coils::forms::FormControls &make, int row);
    // The coils' rows' lists, then the pair's, the loop's and the boxes.
    void ConnectRowLists();
    void ConnectPairControls();
    template <typename Handler>
    void OnPick(QComboBox *box, Handler handler);

    CBatteriaRecuperoSect *Coil() const;
    CBatteriaRecuperoSect *Partner() const;
    bool Loading() const;
    void SetResult(int id, const QString &text);
    void RelabelRows();
    void SetConstructionShown();
    void InvalidatePair();
    void ShowPrice();
    // What the make-5 and make-9 lists share: the minimum-efficiency
    // controls, the glycol list (text id, kind), a row's pitch, the choices.
    void StartMakeLists(std::initializer_list<std::pair<int, int>> glycols, bool keepGlycol);
    void SelectMakePitch(int row, double &pitch, double fallback);
    void KeepRowChoices();
    void BroadcastPairing();
    bool OptionPagesActive() const;
    zolva::coils::PairFormState FormState() const;

    CZolvaDoc *m_pDoc;
    QGridLayout *m_pLayout;
    CSectionGrid *m_pGrid;
    std::map<int, QWidget *> m_controls;
    zolva::coils::PairLibrary m_library;
    bool m_bLibraryGiven = false;
    bool m_bFilling = false;
    bool m_bPartial = false;
    bool m_bOpening = false; // OnInitialUpdate runs
    // The new-coil defaults of a kind change: 94, or 2 once the make-9
    // lists were filled.
    int m_nDefaultGeometry[2] = {94, 94};
    double m_dOtherUnitWidth = 0.0, m_dOtherUnitHeight = 0.0;
    QList<int> m_lastMessages;
    QString m_strStatus;
};
