#pragma once

// The client view of the main window: the current unit as a strip of
// section pictures on one or two levels. A click shows the section's form,
// a drag moves the section, the right button opens the menu that deletes
// it or moves it between the levels. The offer is reached through the
// document on every call.

#include "ui/DocView.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class CBaseSect;
class COffer;
class CZolvaDoc;
class QAction;
class QMenu;

class CZolvaView : public QAbstractScrollArea, public IDocView {
public:
    CZolvaView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CZolvaView() override;

    // UM_SET_SCHEMATIC_LAYOUT: effective until the next paint recomputes them.
    void SetLayoutValues(int rowHeight, int topMargin);
    // The section whose drawn rectangle holds a viewport point; index written
    // only when one is found.
    CBaseSect *HitTestSection(const QPoint &point, int &index) const;
    // Writes "disegno<row id>.bmp" into the current folder; empty on failure.
    QString SaveDrawingBitmap();

    // Commands.
    void OnDeleteSection();
    // The user's delete (menu, command 32771): asks first, as nothing
    // undoes it; true when the section went.
    bool OnDeleteSectionAsked();
    void OnMoveSectionOnTop();
    void OnMoveSectionBottom();
    void OnToggleFitToWindow();
    bool CanMoveSectionOnTop() const;
    bool CanMoveSectionBottom() const;
    // UM_RESET_SCHEMATIC.
    void OnResetSchematic();
    // The tooltip text at a viewport point: the section's CAD label, at most 79 characters.
    QString ToolTipText(const QPoint &point) const;

    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    // Paints the strip as the screen would; the layout values and scroll
    // sizes follow.
    void OnDraw(QPainter &painter);

    // The menu runner (tests answer for the user); the default opens the
    // menu modally at the point and answers the chosen item.
    using MenuRunner = std::function<QAction *(QMenu &, const QPoint &screen)>;
    void SetMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

    // State read by the frame and the tests.
    int SelectedSection() const { return m_nSelected; }
    void SetSelectedSection(int index) { m_nSelected = index; }
    int DropTarget() const { return m_nDropTarget; }
    int DragSource() const { return m_nDragSource; }
    bool IsDragging() const { return m_bDragging; }
    bool IsFitToWindow() const { return m_bFitToWindow; }
    int RowHeight() const { return m_nRowHeight; }
    int TopMargin() const { return m_nTopMargin; }
    int LeftMargin() const { return m_nLeftMargin; }
    int UpperRowOffset() const { return m_nUpperRowOffset; }
    QSize ScrollSizes() const { return m_scrollSizes; }
    // The fit-to-window scale (1 outside that mode).
    double FitScale() const;
    // The screen point the context menu opens at for the selected section.
    QPoint ContextMenuPoint() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    COffer *Offer() const;
    CBaseSect *Selected() const;
    QPoint ToLogical(const QPoint &point) const;
    void ApplyScrollSizes();
    void ShowContextMenu(const QPoint &point);
    void PrepareLevelChange(bool upper);
    void RunControlsUpdate();
    // The fan notifications, the level hint, the repaint and the controls after a level move.
    void FinishLevelMove(double drop, bool viewsReady, int hint);

    CZolvaDoc *m_pDoc = nullptr;
    int m_nDropTargetShown = -1;
    int m_nDropTarget = -1;
    int m_nDragSource = -1;
    bool m_bDragging = false;
    CBaseSect *m_pPressed = nullptr;
    QCursor m_dropCursor;
    QCursor m_noDropCursor;
    int m_nUpperRowOffset = 0;
    bool m_bFitToWindow = false;
    CBaseSect *m_pHovered = nullptr;
    int m_nLeftMargin = 30;
    int m_nTopMargin = 0;
    int m_nRowHeight = 100;
    int m_nSelected = -1;
    QSize m_scrollSizes{0, 0};
    MenuRunner m_menuRunner;
};
