#include "ui/MainFrame.h"

#include "db/EditionStrings.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "platform/AppState.h"
#include "pricing/UnitPrices.h"
#include "sections/accessories/OptionHolders.h"
#include "ui/Buttons.h"
#include "ui/Contrast.h"
#include "ui/FrameIds.h"
#include "ui/SectionForms.h"
#include "ui/TabFormView.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

using namespace frame_ids;
using namespace zolva::platform;

static void InitMainFrameResources()
{
    Q_INIT_RESOURCE(MainFrame);
}

// A value of the installation's [Options] section.
QString CMainFrame::OptionsText(const QString &entry)
{
    return AppState().GetProfileString(QStringLiteral("Options"), entry);
}

// ---- frame ---------------------------------------------------------------------------

int CMainFrame::BrandIconId(int brand)
{
    switch (brand) {
    case 1: return 287;
    case 2: return 285;
    case 3: return 286;
    case 5: return 290;
    case 7: return 291;
    default: return 0;
    }
}

QIcon CMainFrame::BrandIcon(int brand)
{
    InitMainFrameResources();
    const int id = BrandIconId(brand);
    return id == 0 ? QIcon() : QIcon(QStringLiteral(":/mainframe/bitmaps/icon%1.svg").arg(id));
}

QIcon CMainFrame::KeptBrandIcon(int brand)
{
    const int id = BrandIconId(brand);
    if (id == 0)
        return QIcon();
    // Without sizes of its own an icon is drawn at these for the window
    // system, each time a window is made (the splash too). Kept, a start
    // reads no picture.
    std::vector<QSize> sizes;
    for (int size : {16, 32, 64, 128})
        sizes.emplace_back(size, size);
    std::optional<QIcon> drawn;
    const std::vector<QImage> images =
        KeptDrawnImages(QStringLiteral("windowicon"), QByteArray(qVersion()) + '|' + QByteArray::number(id), sizes,
                        [&](std::size_t i) {
                            if (!drawn)
                                drawn = BrandIcon(brand);
                            return drawn->pixmap(sizes[i], 1.0).toImage();
                        });
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

namespace {
// The 16 colours of a 4-bit image: the nearest one for every opaque pixel,
// the rest transparent (the strip's mask).
QImage ToSixteenColours(QImage image)
{
    static const QRgb palette[16] = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                     0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                     0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128) {
                line[x] = 0;
                continue;
            }
            int best = 0, bestDistance = INT_MAX;
            for (int i = 0; i < 16; ++i) {
                const int dr = qRed(line[x]) - qRed(palette[i]), dg = qGreen(line[x]) - qGreen(palette[i]),
                          db = qBlue(line[x]) - qBlue(palette[i]);
                if (const int d = dr * dr + dg * dg + db * db; d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            line[x] = palette[best];
        }
    }
    return image;
}
} // namespace

QIcon CMainFrame::StripImage(int image, bool sixteenColours)
{
    InitMainFrameResources();
    const QIcon icon(QStringLiteral(":/mainframe/bitmaps/strip%1.svg").arg(image));
    if (!sixteenColours || icon.isNull())
        return icon;
    return QIcon(QPixmap::fromImage(ToSixteenColours(icon.pixmap(16, 16).toImage())));
}

std::vector<QPixmap> CMainFrame::KeptSixteenColourImages(const std::vector<int> &images)
{
    // At the screen's pixel ratio, as the icons would be drawn there.
    const qreal ratio = qApp->devicePixelRatio();
    const int side = int(std::lround(16 * ratio));
    QByteArray key = QByteArray(qVersion()) + '|' + QByteArray::number(ratio);
    for (int image : images)
        key += '|' + QByteArray::number(image);
    const std::vector<QImage> kept =
        KeptDrawnImages(QStringLiteral("strip16"), key, std::vector<QSize>(images.size(), QSize(side, side)),
                        [&](std::size_t i) {
                            QImage image = StripImage(images[i], true).pixmap(16, 16).toImage();
                            return image.size() == QSize(side, side) ? image : image.scaled(side, side);
                        });
    std::vector<QPixmap> pixmaps;
    for (const QImage &image : kept) {
        pixmaps.push_back(QPixmap::fromImage(image));
        pixmaps.back().setDevicePixelRatio(ratio);
    }
    return pixmaps;
}

CMainFrame::CMainFrame(CZolvaDoc *document, HiddenPanes hidden)
    : m_pDoc(document), m_bHiddenPanesPending(hidden == HiddenPanes::AfterFirstPaint)
{
    AppState().m_bFrameCreated = true;
    m_strViewsLanguage = AppState().m_strLanguage;
    if (m_pDoc)
        m_pDoc->SetPendingViewsMaker([this] { MakePendingSectionViews(); });
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(KeptBrandIcon(AppState().m_nBrand));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    // Every text of the window legible, disabled ones too.
    QPalette readable = palette();
    zolva::ui::MakeTextsReadable(readable);
    setPalette(readable);
    // Client area: the unit schematic, under the first-pane id.
    m_pSchematic = new CZolvaView(m_pDoc, this);
    m_pSchematic->setObjectName(WindowName(kFirstPane));
    setCentralWidget(m_pSchematic);
    if (const auto *create = section_forms::Pane(kProductionDwg)) {
        if (QWidget *dwg = (*create)(this, m_pDoc)) {
            dwg->setObjectName(WindowName(kProductionDwg));
            dwg->setGeometry(0, 0, 300, 300);
            dwg->hide();
            m_pProductionDwg = dwg;
        }
    }

    CreateMenus();
    CreateToolbars();
    CreatePanes();
    CreateOptionsBar();
    CreateStatusBar();
    PruneToolbars();
    TranslateMenus();

    // Docking: the section pane only at the bottom; "Toolbar" left of the
    // "CAD bar"; the options bar below them.
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pCadBar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_pOptionsHolder);
    addDockWidget(Qt::LeftDockWidgetArea, m_pPalettePane);
    addDockWidget(Qt::BottomDockWidgetArea, m_pSectionPane);
    addDockWidget(Qt::RightDockWidgetArea, m_pTabPropPane);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    resizeDocks({m_pPalettePane}, {int(std::trunc(DpiScale() * 271))}, Qt::Horizontal);
    resizeDocks({m_pTabPropPane}, {int(std::trunc(DpiScale() * 250))}, Qt::Horizontal);
    m_pOptionsHolder->show();

    const double multiplier = m_pDoc ? zolva::pricing::GetUnitMultiplier(*m_pDoc->GetOffer()) : -1.0;
    AppState().m_nIndiaProject = OptionsText(QStringLiteral("PROJECTNATION")) == QLatin1String("INDIA") && multiplier >= 0 ? 1 : 0;

    m_pPreviousNotifier = notifier();
    setNotifier(this);
    resize(1280, 860);
    OnUpdateFrameTitle();
    if (m_pDoc)
        UpdateStatusBar(false);
    m_pTabPropPane->Refresh(true, 0);
    UpdateCommandUI();
}

CMainFrame::~CMainFrame()
{
    if (notifier() == this)
        setNotifier(m_pPreviousNotifier);
    if (m_pDoc)
        m_pDoc->SetPendingViewsMaker({});
    if (m_pDoc)
        for (const SectionSlot &slot : m_sectionSlots)
            if (auto *docView = dynamic_cast<IDocView *>(slot.view))
                m_pDoc->RemoveView(docView);
    m_sectionSlots.clear();
}

void CMainFrame::OnUpdateFrameTitle()
{
    setWindowTitle(MainFrameTitle(AppState().m_nBrand));
}

void CMainFrame::ActivateFrame()
{
    if (!m_bActivatedOnce) {
        m_bActivatedOnce = true;
        // Without a window manager the maximised state is only a request.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        showMaximized();
    } else {
        show();
    }
    update();
}

double CMainFrame::LogicalDpi()
{
    if (AppState().m_dpiOverride)
        return *AppState().m_dpiOverride;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}

double CMainFrame::DpiScale()
{
    return LogicalDpi() / 96.0;
}

void CMainFrame::SetDpiOverride(double dpi)
{
    if (dpi > 0)
        AppState().m_dpiOverride = dpi;
    else
        AppState().m_dpiOverride.reset();
}

void CMainFrame::RetitleSections(const QString &previous)
{
    if (!m_pDoc || previous.isEmpty() || previous == AppState().m_strLanguage)
        return;
    CLanguage before;
    if (!before.Open(previous))
        return;
    // A text the user typed (a custom section's) matches none of these.
    const auto retitle = [&before](CBaseSect &section, std::initializer_list<int> ids) {
        for (const int id : ids)
            if (id > 0 && before.GetText(id) == section.m_strTypeText) {
                section.m_strTypeText = LookupText(id);
                return;
            }
    };
    COffer &offer = *m_pDoc->GetOffer();
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect *section = offer.GetSection(i);
        if (!section)
            continue;
        const int listed = section_forms::SectionListTextId(section->m_nType);
        retitle(*section, {section->m_nTypeTextId, listed});
        // A box's linked boxes (the other tabs of its form) bear the box's name.
        if (IMixingBoxSection *box = section->AsMixingBox())
            for (int k = 0; k < 2; ++k)
                if (CBaseSect *linked = box->LinkedBox(k))
                    retitle(*linked, {linked->m_nTypeTextId, section_forms::SectionListTextId(linked->m_nType), listed});
        // The option holders' tabs (the advanced options, the controls) bear their own names.
        for (CBaseSect *holder : {section->m_pAdvOptions.get(), section->m_pControlsOptions.get()})
            if (auto *options = dynamic_cast<COptionHolderSect *>(holder))
                retitle(*options, {options->NameTextId()});
    }
}

void CMainFrame::OnLanguageChanged()
{
    RetitleSections(m_strViewsLanguage);
    m_strViewsLanguage = AppState().m_strLanguage;
    OnUpdateFrameTitle();
    TranslateMenus();
    TranslateToolbars();
    if (m_panes[0])
        m_panes[0]->setText(LookupText(1570004));
    m_pPalettePane->Retranslate();
    m_pTabPropPane->Retranslate();
    RebuildSectionViews();
    if (m_pDoc)
        m_pDoc->UpdateAllViews(nullptr, HINT_LANGUAGE_CHANGED);
    UpdateStatusBar(true);
    UpdateCommandUI();
}

void CMainFrame::CreatePanes()
{
    m_pSectionPane = new CWorkspaceBar(this);
    QWidget *palette = nullptr;
    // Made inside the frame, not yet shown: shown without a parent it would
    // get a window of its own before its pane takes it.
    if (const auto *create = section_forms::Palette())
        palette = (*create)(this, m_pDoc);
    m_pPalettePane = new CWorkspaceBar1(this, palette);
    if (!m_bHiddenPanesPending)
        ProductionInfoPane();
    m_pTabPropPane = new CWorkspaceTabPropBar(this);
    // The pane widths follow the screen's dpi.
    m_pPalettePane->widget()->setMinimumWidth(std::min(220, int(std::trunc(DpiScale() * 271))));
    m_pTabPropPane->widget()->setMinimumWidth(std::min(200, int(std::trunc(DpiScale() * 250))));
}

bool CMainFrame::AfterFirstPaint(std::function<void()> then)
{
    if (!m_bHiddenPanesPending)
        return false;
    m_afterFirstPaint = std::move(then);
    return true;
}

QWidget *CMainFrame::ProductionInfoPane()
{
    if (m_pProductionInfo)
        return m_pProductionInfo;
    if (const auto *create = section_forms::Pane(kProductionInfo)) {
        if (QWidget *info = (*create)(m_pPalettePane->Client(), m_pDoc)) {
            info->setObjectName(WindowName(kProductionInfo));
            info->hide();
            m_pProductionInfo = info;
        }
    }
    return m_pProductionInfo;
}

void CMainFrame::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    ApplyStatusWidths(width());
    // The section pane starts at 44 % of the height, once the layout has
    // taken the new size.
    QTimer::singleShot(0, this, [this] { PlaceSectionPane(); });
}

void CMainFrame::PlaceSectionPane()
{
    if (!m_pSectionPane || !m_pSectionPane->isVisible() || m_pSectionPane->isFloating())
        return;
    const int top = m_pSectionPane->mapTo(this, QPoint(0, 0)).y();
    const int wanted = height() * 44 / 100;
    if (top != wanted)
        resizeDocks({m_pSectionPane}, {std::max(100, m_pSectionPane->height() + top - wanted)}, Qt::Vertical);
}

void CMainFrame::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    UpdateCommandUI();
}

void CMainFrame::closeEvent(QCloseEvent *e)
{
    if (m_pDoc && !m_pDoc->SaveModified()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
    QCoreApplication::quit();
}

bool CMainFrame::event(QEvent *e)
{
    if (e->type() == QEvent::Paint && m_bHiddenPanesPending && windowHandle() && windowHandle()->isExposed()) {
        // Nothing on screen shows the hidden panes: they are made once the
        // window is painted on screen, before any input is read.
        m_bHiddenPanesPending = false;
        QTimer::singleShot(0, this, [this] {
            ProductionInfoPane();
            if (const auto then = std::move(m_afterFirstPaint)) {
                then();
                OnRefreshOptionsBar(3);
            }
        });
    }
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        OnMessage(m->message(), m->wParam(), m->lParam());
        return true;
    }
    return QMainWindow::event(e);
}
