#pragma once

// The production drawing pane (window 59655): the current unit's drawing
// painted from our CAD engine through its view (the window's size and a
// camera), zoom and scroll, printing on one landscape page, the save as
// DXF, the controls wiring drawing, and the document's production hints.
// The composition itself is CProduzioneDwg's.

#include "drawings/ProduzioneDwg.h"
#include "ui/DocView.h"
#include "ui/SectionForms.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QSize>

#include <cstdint>
#include <memory>

class CZolvaDoc;
class QPainter;
class QPrinter;

// The production hints and their object: a 32-bit value, its low 16 bits
// the id, its high 16 bits the value.
constexpr int HINT_PRODUCTION_OPTIONS = 1052;
constexpr int HINT_PRODUCTION_REDRAW = 1053;
constexpr int HINT_PRODUCTION_TABLE = 1058;
constexpr int HINT_PRODUCTION_TWO_VIEWS = 1059;
constexpr int HINT_PRODUCTION_ALL_VIEWS = 1073;

class CProductionHint : public CHintObj {
public:
    explicit CProductionHint(std::uint32_t value) : CHintObj(std::int16_t(value & 0xFFFF)), m_nValue(value) {}
    int Id() const { return int(m_nValue & 0xFFFF); }
    int Value() const { return int(m_nValue >> 16); }
    std::uint32_t m_nValue;
};

class CProduzioneDwgView : public QAbstractScrollArea, public IDocView, public IProductionDrawingPane {
public:
    CProduzioneDwgView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CProduzioneDwgView() override;

    CProduzioneDwg &Drawing() { return *m_pDwg; }
    CZolvaDoc *Document() const { return m_pDoc; }

    // IProductionDrawingPane: the engine and its template, the TABELLA
    // layer off, the drawing prepared.
    bool StartCadEngine() override;
    // The controls command with the engine's controls template.
    void DrawControlsDrawing() override;
    // IDocView
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    void OnInitialUpdate();
    void OnViewActivated();
    // The redraw command (32855): through the document in structure mode.
    void OnRedrawCommand();
    void SaveAsDwg();
    // Writes the drawing to `path` (the save-as dialog's answer); false after the message.
    bool SaveDrawingAs(const QString &path);
    void OnZoom();
    void FitPlanView();
    void OnControlsDrawing();
    bool ControlsDrawingEnabled() const;
    // UM_PRODUCTION_MODE: saves for the mode; always answers 1.
    int OnSaveDrawing(int mode);
    bool LastSaveFailed() const override { return m_bSaveFailed; }

    // Prints the drawing on one landscape page; false when nothing was
    // printed (a CAD error is shown, the job aborted).
    bool Print(QPrinter &printer);
    void PrintPreview();
    // Renders the active drawing fitted into `rect` of the painter.
    void PrintToDC(QPainter &painter, const QRectF &rect);
    // Opens a drawing file (the unit's temporary drawing when empty) as the
    // drawing of report cells and shows it; false when it cannot be opened.
    bool OpenDrawing(const QString &path = QString());
    zolva::cad::CadDrawingRef m_pDrawing;
    // A report cell's drawing file: opened, made the active drawing for the
    // rendering into `rect` only, and the active drawing put back on every
    // way out. False when the file does not open (nothing is drawn).
    bool RenderDrawingFile(QPainter &painter, const QString &path, const QRectF &rect) override;

    // The screen view's camera set by the scroll bars (OnScrollBy).
    bool OnScrollBy(QSize amount, bool scroll);

    double Zoom() const { return m_pDwg->m_dZoom; }
    void SetZoom(double zoom) { m_pDwg->m_dZoom = zoom; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void EnsureScreenView();
    // Command 32912 follows its enabling rule.
    void UpdateControlsCommand();
    void RecreateScreenView(const zolva::cad::CadDrawingRef &drawing);
    void RedrawSequence();
    void SetScrollSizes(int width, int height);
    void ShowCadError(const zolva::cad::CadError &error) const;
    // Runs a command; a CAD error ends it with the error box, the drawing stays.
    template <typename F> void Guarded(F &&f);

    CZolvaDoc *m_pDoc;
    std::unique_ptr<CProduzioneDwg> m_pDwg;
    QSize m_scrollTotal{100, 500};
    bool m_bInScroll = false;
    bool m_bSaveFailed = false;
};

// Registers the production panes (59655 and 59654) and their commands.
void RegisterDrawingPanes();
// The production drawing pane the registration created (null before).
CProduzioneDwgView *ProductionDrawingPane();
