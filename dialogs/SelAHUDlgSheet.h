#pragma once

// The new-unit wizard: the sheet with which the user lists the sizes for
// his air flow, ticks one and sets the unit's construction options, casing
// details and design climate. The pages hold no copy of the unit: they read
// and write the document's COffer as the user works. The sheet keeps what
// the unit was when it opened and holds the views' hints the pages send
// (the forms change their sections on them): OK sends them, Cancel puts the
// unit back and drops them. What page 3 stored for every unit of the offer
// stays; Cancel comes back to the unit as it was then. The frame acts on
// the machine id page 1 leaves behind.

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CZolvaDoc;
class CUnitSnapshot;
class CSelAHUDlgPage1;
class CSelAHUDlgPage2;
class CSelAHUDlgPage4;
class QPushButton;
class QTabWidget;

// A page of a sheet, built when it is first shown.
class CSheetPage : public QWidget {
public:
    using QWidget::QWidget;
    virtual void OnInitDialog() {}
    virtual void OnSetActive() {}
    // False keeps the page current.
    virtual bool OnKillActive() { return true; }
    virtual void OnOK() {}
    bool IsCreated() const { return m_bCreated; }
    void EnsureCreated()
    {
        if (!m_bCreated) {
            m_bCreated = true;
            OnInitDialog();
        }
    }

private:
    bool m_bCreated = false;
};

class CSelAHUDlgSheet : public QDialog {
public:
    // The page that copies options to every unit of the offer (tab 3),
    // installed by its own subsystem; without one the sheet has three tabs.
    using PageFactory = std::function<CSheetPage *(CZolvaDoc &document, QWidget *parent)>;
    static void SetOptionsForAllUnitsPage(PageFactory factory);

    explicit CSelAHUDlgSheet(CZolvaDoc &document, QWidget *parent = nullptr);
    ~CSelAHUDlgSheet() override;

    // IDOK (1) or IDCANCEL (2).
    int DoModal();
    // Runs a sheet on the document: the machine id chosen, -1 on Cancel or
    // when no size was chosen.
    static int Run(CZolvaDoc &document);
    // Page 1's machine id after OK; -1 when no size was chosen.
    int ResultMachineId() const;

    // Makes a page current; false when the current page refuses to be left.
    bool SetActivePage(int index);
    int GetActiveIndex() const { return m_nCurrent; }
    // OK: the current page must agree to be left; then every page that was
    // built takes its OK. False keeps the sheet open.
    bool OnOK();
    // Cancel: the unit as it was when the sheet opened (or at the last
    // KeepUnitAsItIs); the held hints dropped.
    void reject() override;
    // What the unit is now is what Cancel comes back to (page 3 stored it
    // for every unit of the offer); the hints held until now sent.
    void KeepUnitAsItIs();

    CSelAHUDlgPage1 *Page1() const { return m_pPage1; }
    CSelAHUDlgPage2 *Page2() const { return m_pPage2; }
    CSelAHUDlgPage4 *Page4() const { return m_pPage4; }
    QTabWidget *Tabs() const { return m_pTabs; }
    QPushButton *OkButton() const { return m_pOk; }
    QPushButton *CancelButton() const { return m_pCancel; }

private:
    void OnTabChanged(int index);
    CSheetPage *PageAt(int index) const;

    CZolvaDoc &m_doc;
    QTabWidget *m_pTabs = nullptr;
    QPushButton *m_pOk = nullptr;
    QPushButton *m_pCancel = nullptr;
    CSelAHUDlgPage1 *m_pPage1 = nullptr;
    CSelAHUDlgPage2 *m_pPage2 = nullptr;
    CSelAHUDlgPage4 *m_pPage4 = nullptr;
    std::vector<CSheetPage *> m_pages;
    std::unique_ptr<CUnitSnapshot> m_pOpened;
    bool m_bWasModified = false;
    bool m_bSecondPriceList = false;
    int m_nCurrent = -1;
    bool m_bSwitching = false;
};
