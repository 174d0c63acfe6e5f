#pragma once

// A property sheet: a dialog over a tab control whose pages build their
// controls the first time they are shown. OK asks the current page whether
// it may be left (OnKillActive), then lets every built page take its values
// (OnOK); Cancel tells the built pages (OnCancel). No Apply, no Help.

#include <QDialog>
#include <QIcon>
#include <QString>

#include <functional>
#include <vector>

class QDialogButtonBox;
class QPushButton;
class QTabWidget;

class CPropertySheet;

class CPropertyPage : public QWidget {
public:
    explicit CPropertyPage(QWidget *parent = nullptr);
    ~CPropertyPage() override;

    // Builds the page's controls; runs once, when the page is first shown.
    virtual void OnInitDialog() {}
    virtual void OnSetActive() {}
    // False keeps the page current (it has told the user why).
    virtual bool OnKillActive() { return true; }
    virtual void OnOK() {}
    virtual void OnCancel() {}

    // Whether the page's controls exist (it has been shown once).
    bool IsCreated() const { return m_bCreated; }
    void Create();

private:
    friend class CPropertySheet;
    bool m_bCreated = false;
    CPropertySheet *m_pSheet = nullptr;
};

class CPropertySheet : public QDialog {
public:
    explicit CPropertySheet(const QString &caption, QWidget *parent = nullptr, int selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage *page, const QString &title = QString());
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage *GetPage(int index) const;
    int GetActiveIndex() const;
    // False when the current page refuses to be left.
    bool SetActivePage(int index);
    void SetTabText(int index, const QString &text);
    void SetTabImage(int index, int image);
    QTabWidget *Tabs() const { return m_pTabs; }
    QPushButton *OkButton() const;
    QPushButton *CancelButton() const;

    // IDOK or IDCANCEL.
    int DoModal();

    // The sheet's set-up, after the first page is built.
    virtual void OnInitDialog() {}
    virtual void OnOK();
    virtual void OnCancel();

    // The 16-pixel tab pictures, by image number (the program's image
    // strip, ui/bitmaps/strip<n>.svg).
    static QIcon TabImage(int image);

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override;

private:
    void OnTabChanged(int index);

    friend class CPropertyPage;
    // A page going away (pages are members of the derived sheets): no tab
    // change reaches it or a page destroyed before it.
    void ForgetPage(CPropertyPage *page);

    QTabWidget *m_pTabs;
    QDialogButtonBox *m_pButtons;
    std::vector<CPropertyPage *> m_pages;
    int m_nSelectPage = 0;
    int m_nCurrent = -1;
    bool m_bInitialised = false;
    bool m_bSwitching = false;
};

// Enter in the fields of `page` moves to the next field instead of closing
// the dialog; multi-line edits keep their line breaks. Call once the page's
// controls exist.
void MoveToNextFieldOnEnter(QWidget *page);

// Runs `act` whenever `widget` changes size (grids that share out their
// width among their columns).
void OnResize(QWidget *widget, std::function<void()> act);

// Registers the program's pictures (ui/bitmaps) for windows that are built
// without the main frame.
void InitStripResources();
