#pragma once

// The main window's docking panes: the section pane (one section view at a
// time, or the placeholder), the palette pane (the section palette or a
// production pane) and the tabbed property pane (the ErP properties and,
// with controls, the controls tree). And the placeholder view.

#include <QDockWidget>
#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

class COffer;
class CMainFrame;
class QLineEdit;
class QTabWidget;

// The empty view shown while no section view is: its only control, the
// message field 1009, stays hidden and empty.
class CEmptyView : public QWidget {
public:
    explicit CEmptyView(QWidget *parent = nullptr);
    // Control id 113, rectangle 0, 0, 300, 300, visible.
    static CEmptyView *CreateInPane(QWidget *parent);
    QLineEdit *MessageField();

protected:
    bool event(QEvent *e) override;

private:
    QLineEdit *m_pEdit = nullptr;
};

// The client of a pane: holds its views and places the current one at
// (1, 1) inside a one-pixel border.
class CPaneClient : public QWidget {
public:
    explicit CPaneClient(QWidget *parent = nullptr);
    void SetCurrent(QWidget *view);
    QWidget *Current() const { return m_pCurrent; }
    // The client grows to the current view's minimum size, so that a form
    // taller than the pane scrolls instead of losing its lower controls.
    void GrowToView(bool grow) { m_bGrowToView = grow; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void Place();
    QPointer<QWidget> m_pCurrent;
    bool m_bGrowToView = false;
};

// Sends a window message to a view at once (sendEvent); its result when it
// handled it, else 0.
bool SendViewMessage(QWidget *view, unsigned msg, quintptr wParam, qintptr lParam);

class CWorkspaceBar : public QDockWidget {
public:
    explicit CWorkspaceBar(CMainFrame *frame);
    // Null shows the placeholder.
    void SwitchView(QWidget *view, int hint);
    void UpdateCaption();
    QWidget *CurrentView() const { return m_pCurrent; }
    CEmptyView *Placeholder() const { return m_pPlaceholder; }
    CPaneClient *Client() const { return m_pClient; }

private:
    CMainFrame *m_pFrame;
    CPaneClient *m_pClient;
    CEmptyView *m_pPlaceholder;
    QPointer<QWidget> m_pCurrent;
};

class CWorkspaceBar1 : public QDockWidget {
public:
    // `palette` is the section palette (null: an empty palette view).
    CWorkspaceBar1(CMainFrame *frame, QWidget *palette);
    // Null shows the palette.
    void SwitchView(QWidget *view, int hint);
    void UpdateCaption();
    QWidget *CurrentView() const { return m_pCurrent; }
    QWidget *Palette() const { return m_pPalette; }
    // The caption in the interface language.
    void Retranslate();
    CPaneClient *Client() const { return m_pClient; }

private:
    CMainFrame *m_pFrame;
    CPaneClient *m_pClient;
    QWidget *m_pPalette;
    QPointer<QWidget> m_pCurrent;
};

// The ErP pane: groups of rows with name, value, description and colour.
class CWorkspacePropsBar : public QTreeWidget {
public:
    explicit CWorkspacePropsBar(QWidget *parent = nullptr);
    void FillErpProperties(COffer *offer, bool flag);
};

// The controls tree.
class CFoldersTreeRegolazione : public QTreeWidget {
public:
    explicit CFoldersTreeRegolazione(QWidget *parent = nullptr);
    void FillControlsTree(COffer *offer, bool flag);
    int m_nInserted = 0;

private:
    // The component header with its unit-level components, the air-line
    // groups and the components of their sections.
    void AddComponents(COffer &offer);
};

class CWorkspaceTabPropBar : public QDockWidget {
public:
    explicit CWorkspaceTabPropBar(CMainFrame *frame);
    void Refresh(bool flag, int mode);
    // Caption, tabs and rows in the interface language.
    void Retranslate();
    QTabWidget *Tabs() const { return m_pTabs; }
    CWorkspacePropsBar *ErpPane() const { return m_pErp; }
    // The controls tree, up to date; none without the controls option.
    CFoldersTreeRegolazione *ControlsTree();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillControlsTreeIfStale();

    CMainFrame *m_pFrame;
    QTabWidget *m_pTabs;
    CWorkspacePropsBar *m_pErp;
    CFoldersTreeRegolazione *m_pTree = nullptr;
    bool m_bTreeStale = false;
};
