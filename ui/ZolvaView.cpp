#include "ui/ZolvaView.h"

#include "platform/AppState.h"
#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/OlePicture.h"
#include "platform/Options.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"
#include "sections/controls/ControlsOptionSet.h"
#include "drawings/OfferLayout.h"
#include "drawings/SectionDrawings.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using zolva::platform::SendMessage;
using zolva::platform::Window;

namespace {

constexpr int kDeleteCommand = 32771, kMoveTopCommand = 32846, kMoveBottomCommand = 32847;

// The drag cursors: an arrow with a small box (drop) or a barred circle.
QCursor MakeCursor(bool drop)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 19), QPoint(9, 18), QPoint(6, 11),
                          QPoint(11, 11)});
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    if (drop) {
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(12, 18, 12, 9);
    } else {
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPoint(20, 22), 6, 6);
        p.drawLine(16, 26, 24, 18);
    }
    p.end();
    return QCursor(pixmap, 0, 0);
}

} // namespace

CZolvaView::CZolvaView(CZolvaDoc *document, QWidget *parent)
    : QAbstractScrollArea(parent), m_pDoc(document), m_dropCursor(MakeCursor(true)), m_noDropCursor(MakeCursor(false))
{
    setFrameShape(QFrame::NoFrame); // no client edge
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    if (m_pDoc)
        m_pDoc->AddView(this);
}

CZolvaView::~CZolvaView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

COffer *CZolvaView::Offer() const { return m_pDoc ? m_pDoc->GetOffer() : nullptr; }

CBaseSect *CZolvaView::Selected() const
{
    COffer *offer = Offer();
    return offer && m_nSelected >= 0 ? offer->GetSection(m_nSelected) : nullptr;
}

void CZolvaView::SetLayoutValues(int rowHeight, int topMargin)
{
    m_nRowHeight = rowHeight;
    m_nTopMargin = topMargin;
}

double CZolvaView::FitScale() const
{
    COffer *offer = Offer();
    if (!m_bFitToWindow || !offer)
        return 1.0;
    const int drawn = int(offer->m_dDrawingX + 10.0);
    if (drawn <= 0)
        return 1.0;
    return std::min(1.0, double(viewport()->width()) / drawn);
}

QPoint CZolvaView::ToLogical(const QPoint &point) const
{
    if (!m_bFitToWindow)
        return point;
    const double s = FitScale();
    return QPoint(int(std::floor(point.x() / s)), int(std::floor(point.y() / s)));
}

CBaseSect *CZolvaView::HitTestSection(const QPoint &point, int &index) const
{
    COffer *offer = Offer();
    if (!offer)
        return nullptr;
    QPoint p = ToLogical(point);
    p.rx() += horizontalScrollBar()->value();
    for (int i = 0; i < offer->GetSectionCount(); ++i) {
        CBaseSect *s = offer->GetSection(i);
        if (s && s->m_bShown && s->m_rcPicture.normalized().contains(p)) {
            index = i;
            return s;
        }
    }
    return nullptr;
}

void CZolvaView::OnDraw(QPainter &painter)
{
    COffer *offer = Offer();
    if (!offer || (m_pDoc && m_pDoc->UnitOnPage()))
        return;
    // 1-5.
    offer->LocateLineEndMarker();
    if (offer->Verticale || offer->m_bLineEndAtPlenum) {
        m_nTopMargin = 20;
        m_nRowHeight = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("Alt1"), 170);
    } else {
        m_nTopMargin = 105;
        m_nRowHeight = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("Alt"), 100);
    }
    const double dpi = CMainFrame::LogicalDpi();
    if (dpi != 96.0) {
        m_nRowHeight = int(m_nRowHeight * dpi / 96.0);
        m_nTopMargin = int(m_nTopMargin * dpi / 96.0);
    }
    m_nLeftMargin = 30;
    const double offset = zolva::drawings::CalcSplitDrawingOffset(*offer);
    if (offset > 0)
        m_nLeftMargin = int(30 + offset);
    int top = m_nTopMargin, bottom = m_nTopMargin + m_nRowHeight;
    int extra = 0;
    std::array<int, 2> extent{};
    // 6. The strip's rectangle: left, base (bottom) and top.
    if (offer->m_nLineEndIndex == -1 || offer->m_bLineEndAtPlenum) {
        zolva::drawings::DrawUnitLayout(*offer, extent, &painter, m_nLeftMargin, bottom, 0, top, true, true, false, 0,
                                        0, 0, false);
    } else {
        QImage measure(std::max(1, viewport()->width()), std::max(1, viewport()->height()), QImage::Format_RGB32);
        {
            QPainter scratch(&measure);
            zolva::drawings::DrawUnitLayout(*offer, extent, &scratch, m_nLeftMargin, bottom, 0, top, true, true, false,
                                            0, 0, 0, false);
        }
        m_nUpperRowOffset = offer->m_nRowOffset;
        extra = int(std::abs(offer->m_nRowOffset) + 30.0);
        top = m_nTopMargin + extra - 15;
        bottom = m_nTopMargin + extra + m_nRowHeight - 15;
        zolva::drawings::DrawUnitLayout(*offer, extent, &painter, m_nLeftMargin, bottom, 0, top, true, true, false, 0,
                                        0, 0, false);
    }
    // 7.
    const int L = std::min(extent[1], 0);
    const int width = extent[0] - L + 10;
    const int height = m_nTopMargin + extra + m_nRowHeight;
    const int clientWidth = viewport()->width() + L;
    if ((clientWidth >= extent[0] || m_bFitToWindow) && height <= viewport()->height())
        m_scrollSizes = QSize(0, 0);
    else
        m_scrollSizes = QSize(width, height);
    // 8-9.
    if (CBaseSect *s = Selected()) {
        painter.setPen(QColor(0, 128, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(s->m_rcPicture.normalized().adjusted(0, 0, -1, -1));
    }
    if (m_bDragging && m_nDropTarget != m_nDragSource)
        if (CBaseSect *t = offer->GetSection(m_nDropTarget)) {
            painter.setPen(QColor(0, 0, 255));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(t->m_rcPicture.normalized().adjusted(-1, -1, 0, 0));
        }
}

void CZolvaView::ApplyScrollSizes()
{
    QScrollBar *h = horizontalScrollBar(), *v = verticalScrollBar();
    const int hMax = m_scrollSizes.width() > 0 ? std::max(0, m_scrollSizes.width() - viewport()->width()) : 0;
    const int vMax = m_scrollSizes.height() > 0 ? std::max(0, m_scrollSizes.height() - viewport()->height()) : 0;
    if (h->maximum() != hMax)
        h->setRange(0, hMax);
    if (v->maximum() != vMax)
        v->setRange(0, vMax);
    h->setPageStep(viewport()->width());
    v->setPageStep(viewport()->height());
}

void CZolvaView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    // White background, except while a drag or a report page draws.
    if (!m_bDragging && !(m_pDoc && m_pDoc->UnitOnPage()))
        painter.fillRect(viewport()->rect(), Qt::white);
    if (m_bFitToWindow) {
        const double s = FitScale();
        painter.scale(s, s);
    } else {
        painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    }
    OnDraw(painter);
    painter.end();
    ApplyScrollSizes();
}

void CZolvaView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    viewport()->update();
}

void CZolvaView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_nDragSource = -1;
    int index = -1;
    m_pPressed = HitTestSection(event->position().toPoint(), index);
    if (!m_pPressed || !m_pPressed->m_bMovable)
        return;
    m_nDropTargetShown = -1;
    m_nDragSource = index;
    m_bDragging = true;
    viewport()->grabMouse(m_noDropCursor);
}

void CZolvaView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    int index = -1;
    CBaseSect *hit = HitTestSection(point, index);
    if (m_bDragging) {
        if (hit)
            m_nDropTarget = index;
        if (m_nDropTarget != m_nDropTargetShown) {
            viewport()->update();
            m_nDropTargetShown = m_nDropTarget;
        }
        viewport()->grabMouse(hit ? m_dropCursor : m_noDropCursor);
        return;
    }
    if (!hit || hit != m_pHovered) {
        QToolTip::hideText();
        m_pHovered = nullptr;
    }
    if (hit)
        m_pHovered = hit;
}

void CZolvaView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    viewport()->releaseMouse();
    COffer *offer = Offer();
    int index = -1;
    CBaseSect *hit = HitTestSection(event->position().toPoint(), index);
    if (hit && offer) {
        m_nSelected = index;
        if (m_bDragging && index != m_nDragSource) {
            const bool viewsReady = AppState().m_bViewsReady, propRefresh = AppState().m_bPropPaneRefresh;
            AppState().m_bViewsReady = false;
            AppState().m_bPropPaneRefresh = false;
            SendMessage(Window::MainFrame, UM_MOVE_SECTION, quintptr(index), qintptr(m_nDragSource));
            AppState().m_bViewsReady = false;
            offer->ResetPrices();
            SendMessage(Window::MainFrame, UM_REFRESH_VIEWS, 0, 0);
            AppState().m_bViewsReady = viewsReady;
            AppState().m_bPropPaneRefresh = propRefresh;
            if (viewsReady && offer->PosRipresa != -1 && m_pDoc) {
                m_pDoc->NotifyFanViews(1, 0, 1);
                m_pDoc->NotifyFanViews(0, 0, 0);
            }
        }
        m_bDragging = false;
        SendMessage(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(index), qintptr(hit));
        viewport()->update();
    } else if (m_bDragging) {
        // Released outside every section: the dragged section's form shows.
        m_bDragging = false;
        SendMessage(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(std::max(m_nDragSource, 0)), 0);
        m_nSelected = -1;
        viewport()->update();
        SendMessage(Window::MainFrame, UM_REFRESH_VIEWS, 1, 0);
    }
    m_nDropTarget = m_nDropTargetShown = -1;
}

QString CZolvaView::ToolTipText(const QPoint &point) const
{
    int index = -1;
    CBaseSect *s = HitTestSection(point, index);
    if (!s)
        return QString();
    return zolva::drawings::GetCadLabel(*s).left(79);
}

bool CZolvaView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = m_bDragging ? QString() : ToolTipText(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool CZolvaView::event(QEvent *event)
{
    if (auto *m = dynamic_cast<zolva::platform::WindowMessageEvent *>(event)) {
        switch (int(m->message())) {
        case UM_RESET_SCHEMATIC: OnResetSchematic(); break;
        case UM_PREPARE_PRINT: SaveDrawingBitmap(); break;
        default: break;
        }
        return true;
    }
    return QAbstractScrollArea::event(event);
}

// ---- context menu and commands ---------------------------------------------------

QPoint CZolvaView::ContextMenuPoint() const
{
    CBaseSect *s = Selected();
    if (!s)
        return QPoint();
    const QRect &r = s->m_rcPicture;
    int x = (r.left() + r.right()) / 2 - 30 - horizontalScrollBar()->value();
    int y = (r.top() + r.bottom()) / 2 + int(m_nRowHeight * 30 / -100.0);
    if (m_bFitToWindow) {
        const double scale = FitScale();
        x = int(x * scale);
        y = int(y * scale);
    }
    return viewport()->mapToGlobal(QPoint(x, y));
}

void CZolvaView::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        ShowContextMenu(viewport()->mapFromGlobal(event->globalPos()));
    else
        ShowContextMenu(event->pos());
}

void CZolvaView::ShowContextMenu(const QPoint &point)
{
    int index = -1;
    CBaseSect *s = HitTestSection(point, index);
    m_nSelected = s ? index : -1;
    if (!s || !s->m_bRemovable)
        return;
    QMenu menu(this);
    QString deleteText = LookupText(25140);
    if (deleteText.isEmpty())
        deleteText = QStringLiteral("&Elimina sezione");
    QAction *del = menu.addAction(deleteText);
    del->setObjectName(QStringLiteral("command%1").arg(kDeleteCommand));
    // The resource's texts are English: the interface language's, where it has them.
    const auto text = [](int id, const char *resource) {
        const QString t = LookupText(id);
        return t.isEmpty() ? QString::fromLatin1(resource) : t;
    };
    QAction *top = menu.addAction(text(979100, "Move on top"));
    top->setObjectName(QStringLiteral("command%1").arg(kMoveTopCommand));
    top->setEnabled(CanMoveSectionOnTop());
    QAction *bottom = menu.addAction(text(979101, "Move bottom"));
    bottom->setObjectName(QStringLiteral("command%1").arg(kMoveBottomCommand));
    bottom->setEnabled(CanMoveSectionBottom());
    viewport()->repaint();
    const QPoint at = ContextMenuPoint();
    QAction *chosen = m_menuRunner ? m_menuRunner(menu, at) : menu.exec(at);
    if (chosen == del)
        OnDeleteSectionAsked();
    else if (chosen == top && top->isEnabled())
        OnMoveSectionOnTop();
    else if (chosen == bottom && bottom->isEnabled())
        OnMoveSectionBottom();
}

bool CZolvaView::CanMoveSectionBottom() const
{
    CBaseSect *s = Selected();
    return s && s->IsUpperLevel();
}

bool CZolvaView::CanMoveSectionOnTop() const
{
    COffer *offer = Offer();
    if (!offer || offer->Verticale || offer->m_bLineEndAtFan || offer->m_bLineEndAtPlenum)
        return false;
    if (CBaseSect *split = offer->PosRipresa >= 0 ? offer->GetSection(offer->PosRipresa) : nullptr)
        if (split->m_nType == SECT_MIXING_BOX_3)
            return false;
    CBaseSect *s = Selected();
    if (!s || s->IsUpperLevel())
        return false;
    return MayStandOnUpperLevel(s->m_nType);
}

void CZolvaView::RunControlsUpdate()
{
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0)
        if (COffer *offer = Offer())
            zolva::sections::UpdateControls(*offer, true, 0);
}

void CZolvaView::PrepareLevelChange(bool upper)
{
    COffer *offer = Offer();
    CBaseSect *s = Selected();
    if (!offer || !s)
        return;
    const int side = s->m_nAttachedInspection;
    if (side == 2 || side == 3) {
        const int before = m_nSelected;
        const int neighbour = side == 2 ? before - 1 : before + 1;
        CBaseSect *n = offer->GetSection(neighbour);
        if (n && n->m_bRemovable && n->m_nType == SECT_INSPECTION) {
            m_nSelected = neighbour;
            OnDeleteSection();
        }
        m_nSelected = side == 2 ? before - 1 : before;
        s = Selected();
        if (!s)
            return;
    }
    if (s->m_nType == SECT_FAN)
        if (CBaseSect *next = offer->GetSection(m_nSelected + 1); next && next->m_nType == SECT_PLENUM_2)
            next->SetUpperLevel(upper);
}

void CZolvaView::FinishLevelMove(double drop, bool viewsReady, int hint)
{
    COffer *offer = Offer();
    CBaseSect *atSplit = offer->PosRipresa >= 0 ? offer->GetSection(offer->PosRipresa) : nullptr;
    if (drop > 0 && viewsReady && !(atSplit && atSplit->m_nType == SECT_PLATE_RECOVERY) && m_pDoc) {
        m_pDoc->NotifyFanViews(1, 0, 1);
        m_pDoc->NotifyFanViews(0, 0, 0);
    }
    if (m_pDoc)
        m_pDoc->UpdateAllViews(nullptr, hint);
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0);
    m_nSelected = -1;
    RunControlsUpdate();
}

void CZolvaView::OnMoveSectionOnTop()
{
    COffer *offer = Offer();
    CBaseSect *s = Selected();
    if (!offer || !s || !CanMoveSectionOnTop())
        return;
    const int position = s->GetPosition(), split = offer->PosRipresa;
    s->SetUpperLevel(true);
    offer->m_bUpperLevelPresent = 1;
    PrepareLevelChange(true);
    s = Selected();
    const double drop = s ? s->GetPressureDrop(0) : 0.0;
    offer->UpdateSectionLayout(false);
    offer->RebuildJointInspectionInfo();
    const bool viewsReady = AppState().m_bViewsReady;
    AppState().m_bViewsReady = false;
    SendMessage(Window::MainFrame, UM_RECALC_UNIT, 0, 0);
    SendMessage(Window::MainFrame, UM_REFRESH_VIEWS, 0, 0);
    AppState().m_bViewsReady = viewsReady;
    FinishLevelMove(drop, viewsReady, position >= split ? 21 : 20);
}

void CZolvaView::OnMoveSectionBottom()
{
    COffer *offer = Offer();
    CBaseSect *s = Selected();
    if (!offer || !s || !CanMoveSectionBottom())
        return;
    const int position = s->GetPosition(), split = offer->PosRipresa;
    s->SetUpperLevel(false);
    const double drop = s->GetPressureDrop(0);
    PrepareLevelChange(false);
    SendMessage(Window::MainFrame, UM_RECALC_UNIT, 0, 0);
    bool anyUpper = false;
    for (int i = 0; i < offer->GetSectionCount(); ++i)
        if (CBaseSect *x = offer->GetSection(i); x && x->IsUpperLevel())
            anyUpper = true;
    if (!anyUpper)
        offer->m_bUpperLevelPresent = 0;
    const bool viewsReady = AppState().m_bViewsReady;
    AppState().m_bViewsReady = false;
    offer->m_bLoading = 1;
    SendMessage(Window::MainFrame, UM_RECALC_UNIT, 0, 0);
    SendMessage(Window::MainFrame, UM_REFRESH_VIEWS, 0, 0);
    offer->m_bLoading = 0;
    AppState().m_bViewsReady = viewsReady;
    FinishLevelMove(drop, viewsReady, position > split ? 21 : 20);
}

bool CZolvaView::OnDeleteSectionAsked()
{
    CBaseSect *s = Selected();
    if (!Offer() || !s)
        return false;
    const QString name = section_forms::SectionTypeName(s);
    // The section named by the number the strip shows it with.
    const int shown = Offer()->ShownSectionNumber(s);
    const QString which = shown > 0 ? QStringLiteral("%1 - %2").arg(shown).arg(name) : name;
    using namespace zolva::platform;
    if (MessageBox(LookupText(1570001) + QLatin1Char('\n') + which + QStringLiteral(" ?"), MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return false;
    OnDeleteSection();
    return true;
}

void CZolvaView::OnDeleteSection()
{
    COffer *offer = Offer();
    CBaseSect *s = Selected();
    if (!offer || !s)
        return;
    offer->m_bDeleting = 1;
    const int index = m_nSelected, split = offer->PosRipresa, position = s->GetPosition();
    const bool upper = s->IsUpperLevel();
    const double drop = s->GetPressureDrop(0);
    const bool airLine = offer->GetAirLineValue(7, position) != 0;
    SendMessage(Window::MainFrame, UM_DELETE_SECTION, quintptr(index), index == split ? 1 : 0);
    if (m_pDoc)
        m_pDoc->UpdateAllViews(nullptr, 7);
    offer->RebuildJointInspectionInfo();
    SendMessage(Window::MainFrame, UM_RECALC_UNIT, 0, 0);
    const bool viewsReady = AppState().m_bViewsReady;
    AppState().m_bViewsReady = false;
    SendMessage(Window::MainFrame, UM_REFRESH_VIEWS, 0, 0);
    offer->m_bLoading = 1;
    if (upper && m_pDoc)
        m_pDoc->UpdateAllViews(nullptr, position >= split ? 21 : 20);
    offer->m_bLoading = 0;
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0);
    AppState().m_bViewsReady = viewsReady;
    if (viewsReady && int(drop) > 0)
        offer->PostFanUpdate(airLine ? 1 : 0, 0, 1);
    m_nSelected = -1;
    if (index == split)
        offer->ClearUpperLevelFlags();
    offer->m_bDeleting = 0;
    RunControlsUpdate();
}

void CZolvaView::OnToggleFitToWindow()
{
    m_bFitToWindow = !m_bFitToWindow;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void CZolvaView::OnResetSchematic()
{
    m_nSelected = m_nDropTarget = m_nDropTargetShown = -1;
    m_nTopMargin = 0;
    m_pHovered = nullptr;
    m_bFitToWindow = false;
    m_bDragging = false;
    m_nLeftMargin = 30;
    m_nRowHeight = 100;
}

void CZolvaView::OnUpdate(IDocView *, int hint, CHintObj *)
{
    if (hint == 1 || hint == 2 || hint == 4)
        viewport()->update();
}

// ---- the strip bitmap -----------------------------------------------------------

QString CZolvaView::SaveDrawingBitmap()
{
    COffer *offer = Offer();
    if (!offer)
        return QString();
    const QString name = QStringLiteral("disegno%1.bmp").arg(offer->IDOfferRighe);
    const QString path = QDir::current().filePath(name);
    QFile::remove(path);
    if (QFile::exists(path))
        return name;
    struct ExportFlag {
        COffer &offer;
        explicit ExportFlag(COffer &o) : offer(o) { offer.m_bExportDrawing = 1; }
        ~ExportFlag() { offer.m_bExportDrawing = 0; }
    } flag(*offer);
    // The strip's row as the bitmap draws it; the picture is measured and
    // cut to what was drawn, so it fits the report's frame whatever the
    // screen or an earlier print drew last.
    offer->LocateLineEndMarker();
    const int count = offer->GetSectionCount();
    const int m = offer->m_nLineEndIndex;
    int row = 99;
    if (offer->Verticale)
        row = 170;
    else if (m != -1 && m <= count - m - 1 && !offer->m_bLineEndAtPlenum)
        row = 85;
    const int base = 600;
    const QImage bitmap = zolva::drawings::DrawUnitBitmap(*offer, 30, base, base - row);
    // The sections' rectangles are the bitmap's now: the strip lays them out again.
    viewport()->update();
    if (bitmap.isNull()) {
        if (!offer->m_bQuiet)
            zolva::platform::MessageBox(QStringLiteral("Unable to create bitmap"));
        return QString();
    }
    if (!zolva::platform::COlePicture::SaveBitmapToFile(bitmap, path))
        return QString();
    return name;
}
