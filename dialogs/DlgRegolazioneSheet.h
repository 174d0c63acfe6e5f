#pragma once

// The controls sheet: a modeless window over the unit's controls options
// and the extra prices of its controls equipment. The options page keeps
// the offer's fields current on every change (with the compatibility rules
// of the electrical box); OK lets each page that was shown take over its
// values; Esc puts the options back as they were when the sheet opened,
// with the controls, the frame's option state and the price they give.

#include "model/Offer.h"
#include "ui/GenGridWnd.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <map>
#include <memory>

class CDAOCombo;
class CRegToolTipCtrl;
class CUnitSnapshot;
class CZolvaDoc;
class QCheckBox;
class QPushButton;
class QTabWidget;

class CDlgRegolazione : public QWidget {
public:
    explicit CDlgRegolazione(CZolvaDoc &document, QWidget *parent = nullptr);
    ~CDlgRegolazione() override;
    void OnInitDialog();
    bool IsCreated() const { return m_bCreated; }
    // Loading (false) shows the offer's values; saving reads the controls.
    void DoDataExchange(bool save);
    void RefreshControls();
    void OnChoiceChanged();
    void OnApplyControls();
    void OnElectricalBoxChanged();
    void OnConnectionBoxChanged();
    void OnTropicalClicked();
    int OnControlsOptionChanged(int id, int mode);
    void OnOK();
    void OnCancel();

    CDAOCombo *List(int id) const;
    QCheckBox *Check(int id) const;
    QWidget *Control(int id) const;
    CRegToolTipCtrl *ToolTips() const { return m_pTips; }
    // The machines whose electrical panel must lie in an independent section.
    static bool NeedsIndependentSection(int realMachineId);

private:
    struct Snapshot {
        std::int32_t apply = 0, separate = 0, tropical = 0, independent = 0;
        std::int16_t setpoint = -1, flow = -1, interface = -1, display = -1, controller = -1, freeCooling = -1,
                     coolingFan = -1, connectionBox = -1;
        bool operator==(const Snapshot &) const = default;
    };
    static Snapshot Take(const COffer &offer);
    void FillControls();
    int Value(int id) const;
    void Select(int id, int value);
    COffer *Offer() const;

    CZolvaDoc &m_doc;
    std::map<int, QWidget *> m_controls;
    Snapshot m_snapshot;
    // The unit when the sheet opened: priced, its prices, modified.
    bool m_bPricedAtOpen = false, m_bModifiedAtOpen = false;
    COffer::PriceFigures m_pricesAtOpen;
    // The sections' options when the sheet opened: the forms' rules for
    // the controls switched on or off write them.
    std::unique_ptr<CUnitSnapshot> m_pOptionsAtOpen;
    CRegToolTipCtrl *m_pTips = nullptr;
    bool m_bCreated = false;
    bool m_bShowing = false;
};

class CDlgRegolazioneExtraPrezzi : public QWidget {
public:
    explicit CDlgRegolazioneExtraPrezzi(CZolvaDoc &document, QWidget *parent = nullptr);
    void OnInitDialog();
    bool IsCreated() const { return m_bCreated; }
    void InitGrid();
    void SizeColumns();
    void AppendRow(bool withQuantity);
    void OnAddRow();
    void OnDeleteRow();
    // Rewrites the offer's extra price lines from the grid.
    void SaveRows();
    CGenGridWnd *Grid() const { return m_pGrid; }
    QPushButton *Button(int id) const;

private:
    CZolvaDoc &m_doc;
    CGenGridWnd *m_pGrid = nullptr;
    bool m_bCreated = false;
};

class CDlgRegolazioneSheet : public QDialog {
public:
    CDlgRegolazioneSheet(CZolvaDoc &document, QWidget *parent);

    CDlgRegolazione *OptionsPage() const { return m_pOptions; }
    CDlgRegolazioneExtraPrezzi *PricesPage() const { return m_pPrices; }
    QTabWidget *Tabs() const { return m_pTabs; }
    QPushButton *OkButton() const { return m_pOk; }
    void OnOK();
    // Esc: the options as they were when the sheet opened.
    void reject() override;

protected:
    bool event(QEvent *e) override;

private:
    void EnsurePage(int index);

    QTabWidget *m_pTabs = nullptr;
    CDlgRegolazione *m_pOptions = nullptr;
    CDlgRegolazioneExtraPrezzi *m_pPrices = nullptr;
    QPushButton *m_pOk = nullptr;
};
