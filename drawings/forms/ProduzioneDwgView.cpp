/*
 * Shows the production drawing in a scrollable pane and runs the commands on it: redraw, zoom,
 * save, print and preview. Document hints, window messages and commands let m_pDwg draw into the
 * drawing held by CadSession(); after that EnsureScreenView gives this drawing a view and
 * FitPlanView frames it, in that order, and paintEvent only paints what the view shows. Drawing
 * and view live in the session, not in the pane, so they may be absent, closed or replaced between
 * two calls. The functions at the end make the pane and its commands known to the main frame.
 */
#include "drawings/forms/ProduzioneDwgView.h"

#include "drawings/cad/CadRenderer.h"
#include "drawings/forms/ProduzioneInfoView.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "ui/FrameIds.h"
#include "ui/ZolvaDoc.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using namespace zolva::cad;
using zolva::platform::WindowMessageEvent;

namespace {

// Qt stacks override cursors, so each set needs its restore. Inside a Guarded call the destructor
// runs before the error is caught, so the message appears with the normal cursor.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

// The document may be null: m_pDwg then works without an offer and a text height, and the pane is
// not added to any document.
CProduzioneDwgView::CProduzioneDwgView(CZolvaDoc *document, QWidget *parent)
    : QAbstractScrollArea(parent), m_pDoc(document),
      m_pDwg(std::make_unique<CProduzioneDwg>(document ? document->GetOffer() : nullptr,
                                              document ? &document->m_dDimTextHeight : nullptr))
{
    m_pDwg->resetView = [this] {
        // A view that has no refresh hook gets one that repaints this pane; a hook already there
        // is kept. The QPointer turns null with the viewport, so a view that outlives the pane
        // calls into nothing.
        if (CadSession().m_pCadView && !CadSession().m_pCadView->onRefresh) {
            QPointer<QWidget> port = viewport();
            CadSession().m_pCadView->onRefresh = [port] {
                if (port)
                    port->update();
            };
        }
        FitPlanView();
    };
    viewport()->setAutoFillBackground(true);
    QPalette white = viewport()->palette();
    white.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(white);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The object name, such as "command32857", is the link to the outside: UpdateControlsCommand
    // and the registered commands look the action up by it among the pane's children.
    const auto command = [this](int id, auto run) {
        auto *a = new QAction(this);
        a->setObjectName(QStringLiteral("command%1").arg(id));
        connect(a, &QAction::triggered, this, run);
        addAction(a);
        return a;
    };
    command(32855, [this] { OnRedrawCommand(); });
    command(32856, [this] { SaveAsDwg(); });
    command(32857, [this] { Guarded([this] { OnZoom(); }); });
    command(32859, [this] { PrintPreview(); });
    QAction *controls = command(32912, [this] { OnControlsDrawing(); });
    // Disabled until UpdateControlsCommand has asked the rule; triggering a disabled action does
    // nothing.
    controls->setEnabled(false);
    command(57607, [this] {
        QPrinter printer(QPrinter::HighResolution);
        Print(printer);
    });
    command(57608, [this] {
        QPrinter printer(QPrinter::HighResolution);
        Print(printer);
    });
    command(57609, [this] { PrintPreview(); });
    if (m_pDoc)
        m_pDoc->AddView(this);
    OnInitialUpdate();
}

// The document must drop the pane so that no hint reaches it any more, and the session's view,
// which may live on, loses its refresh hook.
CProduzioneDwgView::~CProduzioneDwgView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
    if (CadSession().m_pCadView)
        CadSession().m_pCadView->onRefresh = nullptr;
}

// Runs f and turns CadError and std::invalid_argument into messages, because an exception must not
// escape into Qt's event loop. What follows the failing step inside f is skipped; what follows the
// Guarded call still runs. Other exceptions pass through.
template <typename F> void CProduzioneDwgView::Guarded(F &&f)
{
    try {
        f();
    } catch (const CadError &e) {
        ShowCadError(e);
    } catch (const std::invalid_argument &e) {
        m_pDwg->Report(QString::fromUtf8(e.what()), false, false, true);
    }
}

// For a silent offer nothing may pop up, so the error goes to the log, if one is set. Otherwise,
// also without an offer, it is reported to the user.
void CProduzioneDwgView::ShowCadError(const CadError &error) const
{
    if (m_pDwg->Offer() && m_pDwg->Offer()->IsSilent()) {
        // The four texts go into one arg() call, which replaces them in a single pass; a "%1"
        // inside an error text is then not taken for a place holder.
        if (m_pDwg->settings.writeLog)
            m_pDwg->settings.writeLog(QStringLiteral("%1 Error: %2 Msg: %3 Description: %4")
                                          .arg(error.source(), QString::number(error.code()), error.message(),
                                               error.description()));
        return;
    }
    m_pDwg->ReportCadError(error);
}

// Zoom 1.0 stands for the fitted drawing. The scroll size is only a start value, replaced by the
// first FitPlanView.
void CProduzioneDwgView::OnInitialUpdate()
{
    m_pDwg->m_dZoom = 1.0;
    SetScrollSizes(100, 500);
}

// ---- the screen view ---------------------------------------------------------

void CProduzioneDwgView::SetScrollSizes(int width, int height)
{
    // Each bar runs from 0 to the total less the visible page: 2000 in a pane 800 wide gives 0 to
    // 1200. A total no larger than the page gives 0 to 0, and the bar disappears.
    m_scrollTotal = QSize(std::max(0, width), std::max(0, height));
    const QSize page = viewport()->size();
    const bool was = m_bInScroll;
    // A new range can move a bar's value, and Qt then calls scrollContentsBy; the flag keeps the
    // camera from following. The former state is put back at the end, not plain false, so a caller
    // that had set the flag stays covered.
    m_bInScroll = true;
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    horizontalScrollBar()->setRange(0, std::max(0, m_scrollTotal.width() - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_scrollTotal.height() - page.height()));
    horizontalScrollBar()->setSingleStep(std::max(1, page.width() / 100));
    verticalScrollBar()->setSingleStep(std::max(1, page.height() / 100));
    m_bInScroll = was;
}

// An existing view is replaced only while m_nDrawOffsetY is 0; with another offset it stays,
// together with the drawing it shows. Without a view, a new one is made in the size of the
// viewport.
void CProduzioneDwgView::RecreateScreenView(const CadDrawingRef &drawing)
{
    if (CadSession().m_pCadView && m_pDwg->m_nDrawOffsetY == 0) {
        CadSession().m_pCadView->Close();
        CadSession().m_pCadView.reset();
    }
    if (!CadSession().m_pCadView) {
        auto view = std::make_shared<CCadView>(drawing);
        view->SetWidth(viewport()->width());
        view->SetHeight(viewport()->height());
        QPointer<QWidget> port = viewport();
        view->onRefresh = [port] {
            if (port)
                port->update();
        };
        CadSession().m_pCadView = CadViewRef(view);
    }
}

// Brings the view in line with the session's current drawing. A view that is open and already
// shows this drawing is kept with its camera, so calling this after every drawing step costs
// nothing.
void CProduzioneDwgView::EnsureScreenView()
{
    if (!CadSession().m_pCadDrawing)
        return;
    if (CadSession().m_pCadView && !CadSession().m_pCadView->IsClosed() && CadSession().m_pCadView->Drawing() == CadSession().m_pCadDrawing)
        return;
    if (CadSession().m_pCadView)
        CadSession().m_pCadView->Close();
    // The old view must be gone before the next call, since RecreateScreenView keeps an existing
    // one when m_nDrawOffsetY is not 0.
    CadSession().m_pCadView.reset();
    RecreateScreenView(CadSession().m_pCadDrawing);
}

// Puts the camera back to the plan view and fits the whole drawing into it. Without a view it does
// nothing.
void CProduzioneDwgView::FitPlanView()
{
    if (!CadSession().m_pCadView)
        return;
    CCadCamera &camera = CadSession().m_pCadView->Camera();
    // A step along z, a step along y and the origin describe the plan view. They are applied
    // before the zoom, so that the extents are fitted with this camera.
    camera.Point(0) = CCadPoint{0, 0, 1};
    camera.Point(1) = CCadPoint{0, 1, 0};
    camera.Point(2) = CCadPoint{0, 0, 0};
    camera.Apply();
    CadSession().m_pCadView->ZoomToExtents();
    // The scroll size is that of the view itself; when this equals the pane, both ranges are 0 and
    // no bars show.
    SetScrollSizes(int(CadSession().m_pCadView->Width()), int(CadSession().m_pCadView->Height()));
    viewport()->update();
}

void CProduzioneDwgView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    if (!CadSession().m_pCadView || CadSession().m_pCadView->IsClosed())
        return;
    try {
        const double W = viewport()->width(), H = viewport()->height();
        // A width that differs from the view's means that the pane has changed since the last
        // painting, so the view takes the new size before anything is drawn.
        if (CadSession().m_pCadView->Width() != W) {
            CadSession().m_pCadView->ResetDisplaySettings(0, true, true, true, true, 0.0, 0.0);
            CadSession().m_pCadView->SetWidth(W);
            CadSession().m_pCadView->SetHeight(H);
            // Only a fitted drawing is fitted again; a magnified one keeps the part the user has
            // chosen. The exact comparison works because 1.0 is assigned as it stands in
            // OnInitialUpdate.
            if (m_pDwg->m_dZoom == 1.0) {
                FitPlanView();
                CadSession().m_pCadView->ZoomToExtents();
            }
        }
        painter.setRenderHint(QPainter::Antialiasing);
        CCadRenderer().Paint(painter, *CadSession().m_pCadView);
    } catch (const CadError &) {
        // A drawing that cannot be painted leaves the pane white; the
        // command that drew it has said why.
    }
}

// The total stays, only the page changes: with a total of 1000, a pane growing from 400 to 600
// shortens the range from 600 to 400.
void CProduzioneDwgView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    SetScrollSizes(m_scrollTotal.width(), m_scrollTotal.height());
}

bool CProduzioneDwgView::viewportEvent(QEvent *event)
{
    return QAbstractScrollArea::viewportEvent(event);
}

void CProduzioneDwgView::OnZoom()
{
    if (!CadSession().m_pCadView)
        return;
    // Each click magnifies by the step about what the pane shows in its
    // middle, which stays there, down to a hundredth of the whole sheet;
    // the bars span the larger drawing, standing in their middle.
    constexpr double kDeepest = 0.01;
    // A zoom of zero or less counts as 1.0, so the division by it below is always possible.
    const double was = m_pDwg->m_dZoom > 0.0 ? m_pDwg->m_dZoom : 1.0;
    // Smaller means closer. With a step of 0.5 the clicks give 0.25, 0.0625 and 0.015625; the
    // fourth would give about 0.0039, below kDeepest, and changes nothing.
    const double z = std::min(was, 1.0) * m_pDwg->m_dZoomStep * m_pDwg->m_dZoomStep;
    if (z < kDeepest)
        return;
    m_pDwg->m_dZoom = z;
    // The camera already stands at the old zoom, so it gets only the ratio: from 0.25 to 0.0625
    // that is 0.25.
    CadSession().m_pCadView->Camera().Zoom(z / was);
    const QSize page = viewport()->size();
    // At zoom 0.25 a page of 800 becomes a total of 3200, the range 0 to 2400, and the bar is set
    // to 1200.
    SetScrollSizes(int(page.width() / z), int(page.height() / z));
    // The camera is already where it belongs; without the flag, centring the bars would pan it
    // away.
    m_bInScroll = true;
    horizontalScrollBar()->setValue((horizontalScrollBar()->maximum() + horizontalScrollBar()->minimum()) / 2);
    verticalScrollBar()->setValue((verticalScrollBar()->maximum() + verticalScrollBar()->minimum()) / 2);
    m_bInScroll = false;
    viewport()->update();
}

// Tells whether the bars really moved. With scroll false they are not touched, so the result is
// false and the camera stays.
bool CProduzioneDwgView::OnScrollBy(QSize amount, bool scroll)
{
    QScrollBar *h = horizontalScrollBar(), *v = verticalScrollBar();
    const int x0 = h->value(), y0 = v->value();
    if (scroll) {
        // This method pans the camera itself further down; without the flag scrollContentsBy would
        // pan it a second time.
        m_bInScroll = true;
        h->setValue(x0 + amount.width());
        v->setValue(y0 + amount.height());
        m_bInScroll = false;
    }
    const bool r = h->value() != x0 || v->value() != y0;
    if ((amount.width() == 0 && amount.height() == 0) || !r || !CadSession().m_pCadView)
        return r;
    // The difference between two converted points turns a distance in pixels into drawing units,
    // whatever the view's origin. Pan takes the vertical distance first and the horizontal one
    // second.
    const QPointF a = CadSession().m_pCadView->WindowToDrawing(amount.width(), amount.height());
    const QPointF o = CadSession().m_pCadView->WindowToDrawing(0, 0);
    if (amount.height() != 0)
        CadSession().m_pCadView->Camera().Pan(a.y() - o.y(), 0.0);
    else
        CadSession().m_pCadView->Camera().Pan(0.0, a.x() - o.x());
    viewport()->update();
    return r;
}

void CProduzioneDwgView::scrollContentsBy(int dx, int dy)
{
    // With the flag set the bars were moved by the pane's own code, which takes care of the camera
    // itself. Otherwise the user moved them: a bar going from 100 to 130 arrives as dx = -30, and
    // the amount becomes 30.
    if (m_bInScroll || !CadSession().m_pCadView)
        return;
    // The bars moved by (-dx, -dy): the camera follows.
    const QSize amount(-dx, -dy);
    const QPointF a = CadSession().m_pCadView->WindowToDrawing(amount.width(), amount.height());
    const QPointF o = CadSession().m_pCadView->WindowToDrawing(0, 0);
    if (amount.height() != 0)
        CadSession().m_pCadView->Camera().Pan(a.y() - o.y(), 0.0);
    else
        CadSession().m_pCadView->Camera().Pan(0.0, a.x() - o.x());
    viewport()->update();
}

// ---- messages and hints --------------------------------------------------------

bool CProduzioneDwgView::event(QEvent *event)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(event)) {
        // OnViewActivated lets CAD errors through, so the call is guarded here.
        if (m->message() == unsigned(UM_VIEW_ACTIVATED)) {
            Guarded([this] { OnViewActivated(); });
            event->accept();
            return true;
        }
        if (m->message() == unsigned(UM_PRODUCTION_MODE)) {
            OnSaveDrawing(int(m->lParam()));
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// True only when both the CAD application and a drawing are there afterwards. A CAD error is shown
// here and comes back as false.
bool CProduzioneDwgView::StartCadEngine()
{
    try {
        m_pDwg->PrepareDrawing(0, 0);
    } catch (const CadError &e) {
        ShowCadError(e);
        return false;
    }
    if (!CadSession().m_pCadApp || !CadSession().m_pCadDrawing)
        return false;
    EnsureScreenView();
    return true;
}

void CProduzioneDwgView::OnViewActivated()
{
    UpdateControlsCommand();
    m_pDwg->PrepareDrawing(0, 0);
    EnsureScreenView();
}

// Redraw comes first because the session's drawing may be another one afterwards; the view is then
// matched to it and fitted last. If Redraw fails, view and camera stay as they were.
void CProduzioneDwgView::RedrawSequence()
{
    Guarded([this] {
        WaitCursor wait;
        m_pDwg->Redraw();
        EnsureScreenView();
        FitPlanView();
    });
}

// Nothing signals a change of the rule, so it is asked anew at each activation and each document
// hint.
void CProduzioneDwgView::UpdateControlsCommand()
{
    if (auto *a = findChild<QAction *>(QStringLiteral("command32912")))
        a->setEnabled(ControlsDrawingEnabled());
}

void CProduzioneDwgView::OnUpdate(IDocView *, int hint, CHintObj *object)
{
    UpdateControlsCommand();
    // Only a CProductionHint carries a value; another hint object gives its id with value 0, and
    // no object gives 0 for both.
    auto *production = dynamic_cast<CProductionHint *>(object);
    const int value = production ? production->Value() : 0;
    const int id = production ? production->Id() : (object ? object->m_nId : 0);
    // Starts the engine only when there is no drawing yet. Guarded swallows the error, so success
    // is read from the session, not from the call.
    const auto start = [this] {
        if (!CadSession().m_pCadDrawing)
            Guarded([this] { OnViewActivated(); });
        return CadSession().m_pCadApp && CadSession().m_pCadDrawing; // a failed start has shown its message
    };
    switch (hint) {
    case HINT_PRODUCTION_ALL_VIEWS:
        Guarded([this] {
            WaitCursor wait;
            m_pDwg->DrawAllViews();
            EnsureScreenView();
            FitPlanView();
        });
        return;
    case HINT_PRODUCTION_OPTIONS:
        if (start())
            RedrawSequence();
        return;
    case HINT_PRODUCTION_TABLE:
        // Stored before the start, so the choice holds even when the engine does not start now.
        m_pDwg->m_bShowTable = value == 1 ? 1 : 0;
        if (!start())
            return;
        // Switches the layer in the present drawing. A missing layer is reported, and the redraw
        // below still runs because it stands outside this guard.
        Guarded([value] {
            if (CadLayerRef table = CadSession().m_pCadLayers->Item(QStringLiteral("TABELLA")))
                table->SetVisible(value == 1 ? 1 : 0);
            else
                throw CadError::Pointer(QStringLiteral("The drawing has no layer TABELLA"));
        });
        RedrawSequence();
        return;
    case HINT_PRODUCTION_TWO_VIEWS: {
        // The view is rebuilt before the scale changes; a hint without an object counts as
        // switched off.
        if (object && id == 1 && CadSession().m_pCadView && CadSession().m_pCadDrawing)
            RecreateScreenView(CadSession().m_pCadDrawing);
        const bool on = object && value == 1;
        m_pDwg->m_bStructureToScale = on ? 1 : 0;
        // The offer keeps the same flag as the drawing, so both must be set together.
        if (COffer *u = m_pDwg->Offer())
            u->m_bDrawToScale = on ? 1 : 0;
        if (start())
            RedrawSequence();
        return;
    }
    case HINT_PRODUCTION_REDRAW:
        // Unlike the other cases that redraw, this one does not start the engine: without a
        // drawing there is nothing to redraw.
        if (CadSession().m_pCadApp && CadSession().m_pCadDrawing)
            RedrawSequence();
        return;
    default:
        return;
    }
}

// With the structure drawn to scale, the request goes through the document, and this pane redraws
// when the hint comes back to OnUpdate. Otherwise it draws directly, and a DrawAll that returns
// false leaves view and zoom alone.
void CProduzioneDwgView::OnRedrawCommand()
{
    if (m_pDwg->m_bStructureToScale) {
        if (m_pDoc)
            m_pDoc->UpdateAllViews(nullptr, HINT_PRODUCTION_REDRAW);
        return;
    }
    Guarded([this] {
        WaitCursor wait;
        if (!m_pDwg->DrawAll(true))
            return;
        EnsureScreenView();
        FitPlanView();
    });
}

// An empty path from m_pDwg means that nothing was saved. The return value is 1 either way; the
// outcome is in m_bSaveFailed.
int CProduzioneDwgView::OnSaveDrawing(int mode)
{
    m_bSaveFailed = m_pDwg->OnSaveDrawing(mode).isEmpty();
    return 1;
}

void CProduzioneDwgView::SaveAsDwg()
{
    if (!m_pDwg->Offer())
        return;
    // The working folder of the process is kept and put back at the end, whatever the dialog and
    // the saving do to it.
    const QString keep = QDir::currentPath();
    QFileDialog dialog(this, QString(), keep, QStringLiteral("DXF drawing (*.dxf)"));
    dialog.setObjectName(QStringLiteral("SaveAsDwg"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets one: "plan" becomes "plan.dxf".
    dialog.setDefaultSuffix(QStringLiteral("dxf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(m_pDwg->ProposedSaveName());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveDrawingAs(dialog.selectedFiles().front());
    QDir::setCurrent(keep);
}

bool CProduzioneDwgView::SaveDrawingAs(const QString &path)
{
    WaitCursor wait;
    return !m_pDwg->WriteDrawing(path).isEmpty();
}

// ---- printing and drawing files ------------------------------------------------

void CProduzioneDwgView::PrintToDC(QPainter &painter, const QRectF &rect)
{
    if (!CadSession().m_pCadDrawing)
        return;
    CadPaintOptions options;
    options.fillBackground = false;
    // The box is that of the whole drawing, not of the screen view, so zoom and scroll position
    // have no effect on paper.
    const CCadBox box = CadSession().m_pCadDrawing->Graphics().BoundingBox();
    // The clip and the render hint set below must not stay on the caller's painter. The white
    // ground is filled here, inside the rectangle only, which is why the renderer's own background
    // is switched off.
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    CCadRenderer(options).Paint(painter, *CadSession().m_pCadDrawing, CCadRenderer::FitTransform(box, rect));
    painter.restore();
}

bool CProduzioneDwgView::Print(QPrinter &printer)
{
    m_pDwg->m_nPrintMark = 1;
    if (!CadSession().m_pCadDrawing)
        return false;
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFromTo(1, 1);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Set only once the printer has started, so a printer that refuses leaves the colours alone.
    // Both ways out below set the mode to m_nPrintMark again; a new return in between would have
    // to do so too.
    m_pDwg->SetColourMode(240);
    try {
        // The painter's origin is already the corner of the printable area, so the margins are
        // taken off: a rectangle of 5000 by 3000 at (100, 100) is used at (0, 0).
        PrintToDC(painter, QRectF(printer.pageLayout().paintRectPixels(printer.resolution())
                                      .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft())));
    } catch (const CadError &e) {
        // The job is given up before the painter ends, and a file printed to is removed so that no
        // half page stays behind. A real printer has no output file name.
        printer.abort();
        painter.end();
        if (!printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        m_pDwg->SetColourMode(m_pDwg->m_nPrintMark);
        ShowCadError(e);
        return false;
    }
    painter.end();
    m_pDwg->SetColourMode(m_pDwg->m_nPrintMark);
    return true;
}

void CProduzioneDwgView::PrintPreview()
{
    // open() returns at once, so printer and dialog must outlive this method. The dialog deletes
    // itself when closed, and only its destroyed signal deletes the printer it was using.
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    auto *dialog = new QPrintPreviewDialog(printer, this);
    dialog->setObjectName(QStringLiteral("PrintPreview"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    // The preview asks for its pages through this signal, and Print fills them just as for a real
    // print.
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { Print(*p); });
    dialog->open();
}

// An empty path stands for the temporary drawing. m_pDrawing is emptied first, so after a failure
// it never still holds the drawing opened before.
bool CProduzioneDwgView::OpenDrawing(const QString &path)
{
    const QString name = path.isEmpty() ? m_pDwg->TemporaryDrawingPath() : path;
    m_pDrawing.reset();
    if (!CadSession().m_pCadDrawings)
        return false;
    CadDrawingRef drawing = CadSession().m_pCadDrawings->Item(name);
    // A file read before may have been written again since (every print
    // writes the unit's drawing anew): it is read as it stands now.
    if (drawing && drawing != CadSession().m_pCadDrawing) {
        // The session's current drawing is exempt: it is used as it stands in memory, because
        // closing it would take away the drawing the pane works on.
        drawing->Close();
        drawing.reset();
    }
    if (!drawing) {
        try {
            drawing = CadSession().m_pCadDrawings->Open(name, QVariant(true));
        } catch (const CadError &) {
            return false; // a file that does not open leaves the pane as it is
        }
    }
    m_pDrawing = drawing;
    if (!m_pDrawing)
        return false;
    RecreateScreenView(m_pDrawing);
    FitPlanView();
    return true;
}

// PrintToDC paints the session's current drawing, so the opened one takes that place for the
// length of the call.
bool CProduzioneDwgView::RenderDrawingFile(QPainter &painter, const QString &path, const QRectF &rect)
{
    if (!OpenDrawing(path))
        return false;
    struct Restore {
        // Remembered when restore is created, which must therefore stand before the assignment
        // below. The destructor puts the drawing back also when painting throws.
        CadDrawingRef kept = CadSession().m_pCadDrawing;
        ~Restore() { CadSession().m_pCadDrawing = kept; }
    } restore;
    CadSession().m_pCadDrawing = m_pDrawing;
    PrintToDC(painter, rect);
    return true;
}

// ---- the controls drawing ---------------------------------------------------

bool CProduzioneDwgView::ControlsDrawingEnabled() const { return m_pDoc && m_pDwg->ControlsCommandEnabled(); }

void CProduzioneDwgView::OnControlsDrawing()
{
    Guarded([this] {
        WaitCursor wait;
        // The callback lets m_pDwg have a fitted view while it is still drawing, but only if there
        // is none yet.
        const bool drawn = m_pDwg->DrawControlsDrawing([this] {
            if (!CadSession().m_pCadView) {
                EnsureScreenView();
                FitPlanView();
            }
        });
        EnsureScreenView();
        // When nothing was drawn, the camera is left as the user had it.
        if (drawn)
            FitPlanView();
        viewport()->update();
    });
}

// The flag is on only during this one drawing. OnControlsDrawing does not let CAD errors out, so
// it is cleared after a failed drawing as well.
void CProduzioneDwgView::DrawControlsDrawing()
{
    m_pDwg->m_bControlsDrawing = 1;
    OnControlsDrawing();
    m_pDwg->m_bControlsDrawing = 0;
}

// ---- registration ------------------------------------------------------------

namespace {
// Holds the pane created last. The QPointer becomes null when that pane is destroyed, so users
// must test it each time.
QPointer<CProduzioneDwgView> &thePane()
{
    static QPointer<CProduzioneDwgView> pane;
    return pane;
}
} // namespace

CProduzioneDwgView *ProductionDrawingPane() { return thePane(); }

void RegisterDrawingPanes()
{
    section_forms::RegisterPane(frame_ids::kProductionDwg, [](QWidget *parent, CZolvaDoc *document) -> QWidget * {
        auto *pane = new CProduzioneDwgView(document, parent);
        thePane() = pane;
        return pane;
    });
    // The CAD bar's commands reach the pane while it is shown.
    for (const int id : {32855, 32856, 32857, 32859}) {
        // The id is captured by value because the handlers outlive the loop. Command 32857, for
        // example, triggers the pane's action "command32857", which runs OnZoom.
        section_forms::RegisterCommand(
            id,
            [id](CMainFrame &) {
                if (CProduzioneDwgView *pane = thePane(); pane && pane->isVisible())
                    if (auto *a = pane->findChild<QAction *>(QStringLiteral("command%1").arg(id)))
                        a->trigger();
            },
            [](CMainFrame &) { return thePane() && thePane()->isVisible(); });
    }
    // The controls drawing: reached from the CAD bar, enabled by its rule.
    section_forms::RegisterCommand(
        32912,
        [](CMainFrame &) {
            // Called directly and not through the action, whose enabled state is refreshed only by
            // hints and activation; the rule itself is asked just below. The pane need not be
            // visible.
            if (CProduzioneDwgView *pane = thePane())
                pane->OnControlsDrawing();
        },
        [](CMainFrame &) { return thePane() && thePane()->ControlsDrawingEnabled(); });
    section_forms::RegisterPane(frame_ids::kProductionInfo, [](QWidget *parent, CZolvaDoc *document) -> QWidget * {
        return new CProduzioneInfoView(document, parent);
    });
}
