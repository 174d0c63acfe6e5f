#include "ui/MainFrame.h"

#include "db/EditionStrings.h"
#include "platform/Options.h"
#include "platform/InstallationFonts.h"
#include "db/CachedTables.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "ui/ProgressBar.h"
#include "platform/AppState.h"
#include "ui/Contrast.h"
#include "ui/TabFormView.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/UserLevels.h"
#include "pricing/UnitPrices.h"
#include "ui/Buttons.h"
#include "ui/DAOCombo.h"
#include "model/SectionHostView.h"
#include "model/SectionKinds.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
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

namespace {

QString OptionsText(const QString &entry)
{
    return AppState().GetProfileString(QStringLiteral("Options"), entry);
}

// The installation is marked for internal use when its INTERNALUSE text is
// empty.
bool MarkedForInternalUse()
{
    return AppState().m_strInternalUse.isEmpty();
}


// A toolbar image of our own: a tile with the command's short tag.
QImage CommandTile(const QString &tag, const QColor &colour)
{
    QImage pixmap(32, 30, QImage::Format_ARGB32_Premultiplied);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 27), 5, 5);
    QFont font = p.font();
    font.setPixelSize(tag.size() > 2 ? 11 : 14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, tag);
    return pixmap;
}

struct ButtonDef {
    int command; // 0: separator
    const char *text;
    const char *tag;
};

// Toolbar 128, by index.
const ButtonDef kToolbarButtons[] = {
    {ID_OFFER_NEW, "Nuova offerta", "NO"},        {ID_UNIT_NEW, "Nuova macchina", "NM"},
    {ID_OFFER_OPEN, "Apri offerta", "AP"},        {ID_OFFER_SAVE, "Salva offerta", "SV"},
    {0, nullptr, nullptr},                        {ID_UNIT_SIZE_SELECT, "Selezione grandezza", "GR"},
    {ID_PRICE_CALC, "Calcolo prezzo", "€"},       {0, nullptr, nullptr},
    {ID_UNIT_PRINT_PREVIEW, "Anteprima", "AN"},   {ID_UNIT_PRINT, "Stampa", "ST"},
    {ID_OFFER_PDF, "Anteprima offerta", "AO"},         {ID_OFFER_PRINT, "Stampa offerta", "SO"},
    {0, nullptr, nullptr},                        {ID_UNITS_COMBO, "Macchine", "M"},
    {0, nullptr, nullptr},                        {ID_PRICE_DETAIL_PRINT, "Dettaglio prezzi", "DP"},
    {ID_VIEW_DISTBASE, "Distinta base", "DB"},    {ID_ORDER_TRANSFER, "Trasferimento ordine", "TO"},
    {ID_ALIGN_FAN_PLENUMS, "Allinea plenum", "AL"}, {ID_EXPORT_CSV, "Esporta CSV", "CSV"},
    {ID_EXPORT_DWG, "Esporta DXF", "DXF"},        {0, nullptr, nullptr},
    {ID_QUADREL_EXPORT, "Esporta ordine", "EO"},  {ID_COMMAND_32905, "Importa progetto di prova", "IP"},
    {ID_EXPORT_PDF, "Esporta PDF", "EP"},         {ID_CONTROLS_SHEET, "Regolazione", "RG"},
};

// Toolbar 130, by index.
const ButtonDef kCadBar[] = {
    {ID_VIEW_CAD, "Vista CAD", "CAD"}, {32855, "Ridisegna", "RD"}, {32856, "Salva come DXF", "DXF"},
    {32857, "Ingrandisci", "Z+"},  {0, nullptr, nullptr},
    {32859, "Anteprima di stampa", "AN"},              {32860, "Zoom +", "+"},            {32863, "Zoom -", "-"},
    {1238, "Aggiorna", "AG"},          {ID_CONTROLS_DRAWING, "Schema regolazione", "SR"},
};

struct MenuItemDef {
    int command; // 0: separator
    int textId;
    const char *text;
};

struct SectionItem {
    int textId;
    int command;
    const char *text;
};
struct SectionGroup {
    int textId;
    const char *text;
    std::vector<SectionItem> items;
};

const std::vector<SectionGroup> &SectionGroups()
{
    static const std::vector<SectionGroup> groups = {
        {10020,
         "Batterie",
         {{10230, 31031, "Batteria acqua calda"},
          {10210, 31027, "Batteria a vapore"},
          {10220, 31025, "Batteria acqua fredda"},
          {10200, 31032, "Batteria ad espansione diretta"},
          {10240, 31024, "Batteria elettrica"},
          {10440, 31033, "Batteria di recupero"}}},
        {10010,
         "Filtri",
         {{10290, 31010, "Filtri piani"},
          {10300, 31011, "Filtri piani e a tasche"},
          {10310, 31012, "Filtri a tasche"},
          {10320, 31013, "Filtri assoluti"},
          {10280, 31009, "Filtri a carboni attivi"},
          {10330, 31014, "Filtri rotativi"}}},
        {10030,
         "Umidificazione",
         {{10370, 31006, "Sezione di umidificazione"},
          {10380, 31005, "Umidificatore a ugelli con pompa"},
          {10360, 31007, "Umidificatore a vapore"}}},
        {10040,
         "Camere di miscela",
         {{10250, 31018, "Camera di miscela a una serranda"},
          {10260, 31019, "Camera di miscela a due serrande"},
          {10270, 31039, "Camera di miscela a tre serrande"}}},
        {10050, "Recupero di calore", {{10410, 31004, "Recuperatore statico"}, {10415, 31003, "Recuperatore rotativo"}}},
        {10100,
         "Altre sezioni",
         {{10350, 31021, "Plenum"},
          {10390, 31020, "Silenziatore"},
          {10400, 31015, "Sezione ventilante"},
          {10420, 31034, "Giunzione"},
          {10430, 31035, "Sezione di ispezione"},
          {10445, 32872, "Sezione personalizzata"}}},
    };
    return groups;
}

constexpr int kUserDataCommand = Qt::UserRole;

} // namespace

// ---- options bar -----------------------------------------------------------------

CMyDialogBar::CMyDialogBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(WindowName(kOptionsBar));
    m_pNation = new CDAOCombo(this);
    m_pNation->setObjectName(QStringLiteral("id1340"));
    m_pNation->hide();
    QFont font = zolva::platform::LayoutFont(QStringLiteral("Verdana"));
    font.setPointSize(8);
    setFont(font);
}

QSize CMyDialogBar::sizeHint() const
{
    return QSize(1200, 30);
}

void CMyDialogBar::AddItem(const QString &text, int x, int y, const QColor &colour, bool bold)
{
    infoDlgBar item;
    item.m_strText = text;
    item.m_nValue1 = x;
    item.m_nValue2 = y;
    item.m_nValue3 = std::int32_t(colour.rgb() & 0xFFFFFF);
    item.m_nBarValue = bold ? 1 : 0;
    m_items.push_back(item);
    update();
}

void CMyDialogBar::SetItemText(int index, const QString &text)
{
    if (index < 0 || index >= int(m_items.size()))
        return;
    m_items[std::size_t(index)].m_strText = text;
    update();
}

void CMyDialogBar::ResetNationCombo()
{
    m_pNation->clear();
    m_pNation->hide();
}

void CMyDialogBar::OnNationChanged(COffer *offer)
{
    const QString nation = m_pNation->GetSelectedText();
    if (nation == OptionsText(QStringLiteral("NazionePelva")))
        return;
    AppState().WriteProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"), nation);
    AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 0);
    AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 1000);
    if (offer) {
        offer->BILLINGCURR.clear();
        offer->UpdateOfferVersions(nation);
        offer->m_bPriceCalc = 0;
    }
    AppState().m_nIndiaProject =
        nation == QLatin1String("INDIA") && offer && zolva::pricing::GetUnitMultiplier(*offer) >= 0 ? 1 : 0;
}

QString CMyDialogBar::GetNationCurrency(const QString &nationIn)
{
    const QString nation = nationIn.isEmpty() ? OptionsText(QStringLiteral("NazionePelva")) : nationIn;
    const CCachedTables *cache = ActiveCachedTables();
    if (!cache || cache->m_arrPriceXml.empty())
        return QString();
    const auto &nations = cache->m_arrPriceXml;
    for (const infoPriceXml &record : nations)
        if (record.strNazione.trimmed() == nation)
            return record.strValuta;
    return nations.back().strValuta;
}

void CMyDialogBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Light item colours (brands 1 and 5) need the dark bar of their edition.
    const bool dark = AppState().m_nBrand == 1 || AppState().m_nBrand == 5;
    QLinearGradient gradient(0, 0, 0, height());
    // The bar's lightest colour, against which a light text reads worst.
    QColor lightest;
    if (dark) {
        lightest = QColor(58, 80, 120);
        gradient.setColorAt(0, lightest);
        gradient.setColorAt(1, QColor(34, 50, 82));
    } else {
        lightest = palette().color(QPalette::Window).lighter(106);
        gradient.setColorAt(0, lightest);
        gradient.setColorAt(1, palette().color(QPalette::Window));
    }
    p.fillRect(rect(), gradient);
    QFont regular = font();
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    // Left to right from each item's place, but never over the text before
    // it: a long unit code pushes the flow and the dimensions along.
    std::vector<const infoDlgBar *> order;
    for (const infoDlgBar &item : m_items)
        if (!item.m_strText.isEmpty())
            order.push_back(&item);
    std::stable_sort(order.begin(), order.end(),
                     [](const infoDlgBar *a, const infoDlgBar *b) { return a->m_nValue1 < b->m_nValue1; });
    int end = 0;
    for (const infoDlgBar *item : order) {
        p.setFont(item->m_nBarValue ? bold : regular);
        const QColor colour(QRgb(item->m_nValue3));
        const QColor darkest = dark ? QColor(34, 50, 82) : palette().color(QPalette::Window);
        // Legible on the whole bar: its light and its dark end.
        p.setPen(zolva::ui::ReadableOn(zolva::ui::ReadableOn(colour, lightest), darkest));
        const int x = std::max(item->m_nValue1, end > 0 ? end + 12 : 0);
        const QRect r(QPoint(x, item->m_nValue2), QPoint(width() - 1, height() - 1));
        const QString shown = p.fontMetrics().elidedText(item->m_strText, Qt::ElideRight, r.width());
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        end = x + p.fontMetrics().horizontalAdvance(shown);
    }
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

// A status pane with its icon left of the text.
class CStatusPane : public QLabel {
public:
    CStatusPane(QWidget *parent, const QPixmap &icon) : QLabel(parent), m_icon(icon)
    {
        if (!m_icon.isNull())
            setContentsMargins(18, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QLabel::paintEvent(e);
        if (m_icon.isNull())
            return;
        QPainter p(this);
        p.drawPixmap(frameWidth() + 1, (height() - 16) / 2, m_icon);
    }

private:
    QPixmap m_icon;
};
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
        for (CTabFormView *view : m_sectionViews)
            if (auto *docView = dynamic_cast<IDocView *>(view))
                m_pDoc->RemoveView(docView);
    m_sectionViews.clear();
    m_viewSections.clear();
    m_nSectionViews = 0;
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

QAction *CMainFrame::MakeAction(int command, const QString &text)
{
    auto *action = new QAction(text, this);
    action->setObjectName(CommandName(command));
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    return action;
}

QAction *CMainFrame::Action(int command) const
{
    return findChild<QAction *>(CommandName(command));
}

void CMainFrame::CreateMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(WindowName(kMenuBar));
    auto addMenu = [this, bar](const QString &name, const QString &text, const std::vector<MenuItemDef> &items) {
        QMenu *menu = bar->addMenu(text);
        menu->setObjectName(name);
        for (const MenuItemDef &item : items) {
            if (item.command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction *action = Action(item.command);
            if (!action)
                action = MakeAction(item.command, QString::fromUtf8(item.text));
            menu->addAction(action);
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            UpdateCommandUI();
            OnShowPopupMenu(menu);
        });
        return menu;
    };
    addMenu(QStringLiteral("menuFile"), QStringLiteral("&File"),
            {{ID_OFFER_NEW, 12500, "&Nuova offerta"},
             {ID_OFFER_OPEN, 12510, "&Apri offerta..."},
             {ID_OFFER_SAVE, 12520, "&Salva offerta"},
             {0, 0, nullptr},
             {ID_UNIT_PRINT, 12540, "S&tampa..."},
             {ID_UNIT_PRINT_PREVIEW, 12550, "Ante&prima di stampa"},
             {ID_FILE_PRINT_SETUP, 12560, "&Imposta stampante..."},
             {0, 0, nullptr},
             {ID_APP_EXIT, 12570, "&Esci"}});
    addMenu(QStringLiteral("menuUnit"), QStringLiteral("&Macchina"),
            {{ID_UNIT_SIZE_SELECT, 12590, "&Selezione grandezza"},
             {ID_PRICE_CALC, 12600, "&Calcolo prezzo"},
             {ID_OFFER_PRINT, 12555, "Stampa &offerta"},
             {ID_UNIT_DELETE, 12655, "&Elimina macchina"},
             {ID_OFFER_EXPORT, 12750, "Esporta &offerta"},
             {ID_OFFER_IMPORT, 12760, "&Importa offerta"}});
    QMenu *sections = bar->addMenu(QStringLiteral("&Elenco sezioni"));
    sections->setObjectName(QStringLiteral("menuSections"));
    for (const SectionGroup &group : SectionGroups()) {
        QMenu *sub = sections->addMenu(QString::fromUtf8(group.text));
        sub->setObjectName(QStringLiteral("menuSections%1").arg(group.textId));
        sub->menuAction()->setData(group.textId);
        for (const SectionItem &item : group.items) {
            auto *action = new QAction(QString::fromUtf8(item.text), this);
            action->setObjectName(CommandName(item.command));
            action->setData(item.command);
            const int command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { OnSectionListCommand(command); });
            sub->addAction(action);
        }
        connect(sub, &QMenu::aboutToShow, this, [this, sub] { OnShowPopupMenu(sub); });
    }
    connect(sections, &QMenu::aboutToShow, this, [this, sections] { OnShowPopupMenu(sections); });
    addMenu(QStringLiteral("menuOptions"), QStringLiteral("&Opzioni"),
            {{ID_OPTIONS, 12670, "&Configurazione..."},
             {ID_CALC_PARAMETERS, 130770, "&Parametri di calcolo..."},
             {ID_CALC_PARAMETERS_PELVA, 130775, "Parametri di calcolo &listino 2..."},
             {ID_COMMAND_32907, 130776, "Aggiorna offerte del &marchio"},
             {ID_AUTOTEST, 983000, "Calcolo &automatico progetti..."},
             {0, 0, nullptr},
             {ID_ARCHIVES, 996000, "&Gestione archivi..."},
             {ID_GLOSSARY_SELECT, 996001, "G&lossario..."}});
    QMenu *view = addMenu(QStringLiteral("menuView"), QStringLiteral("&Visualizza"),
                          {{32902, 135130, "Manuale"}, {32868, 135140, "Manuale"}, {32866, 135150, "Manuale"},
                           {32867, 135160, "Manuale"}});
    QAction *first = view->actions().value(0);
    auto *toolbarToggle = new QAction(QStringLiteral("&Barra degli strumenti"), this);
    toolbarToggle->setObjectName(CommandName(ID_VIEW_TOOLBAR));
    toolbarToggle->setData(ID_VIEW_TOOLBAR);
    toolbarToggle->setCheckable(true);
    toolbarToggle->setChecked(true);
    auto *statusToggle = new QAction(QStringLiteral("Barra di &stato"), this);
    statusToggle->setObjectName(CommandName(ID_VIEW_STATUS_BAR));
    statusToggle->setData(ID_VIEW_STATUS_BAR);
    statusToggle->setCheckable(true);
    statusToggle->setChecked(true);
    view->insertAction(first, toolbarToggle);
    view->insertAction(first, statusToggle);
    connect(toolbarToggle, &QAction::toggled, this, [this](bool on) { m_pToolBar->setVisible(on); });
    connect(statusToggle, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
    addMenu(QStringLiteral("menuHelp"), QStringLiteral("&?"), {{ID_APP_ABOUT, 12640, "Infor&mazioni su Zolva..."}});
    BindCommandKeys();
}

void CMainFrame::BindCommandKeys()
{
    // The keys of the commands table; the menus show them beside the texts.
    // Ctrl+P, which the print command's text names, prints the unit.
    const std::pair<int, QKeySequence> keys[] = {
        {ID_OFFER_NEW, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {ID_OFFER_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ID_OFFER_SAVE, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ID_PRICE_CALC, QKeySequence(Qt::Key_F3)},
        {ID_UNIT_PRINT, QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    for (const auto &[command, key] : keys)
        if (QAction *action = Action(command)) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            // Held by the window as well: the keys work while the menus are closed.
            addAction(action);
        }
}

void CMainFrame::TranslateMenus()
{
    auto setText = [](QAction *action, int id) {
        if (!action)
            return;
        const QString text = LookupText(id);
        if (!text.isEmpty())
            action->setText(text);
    };
    const QList<QMenu *> menus = menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    auto menu = [this](const char *name) { return menuBar()->findChild<QMenu *>(QLatin1String(name)); };
    struct PopupText {
        const char *name;
        int textId;
    };
    for (const PopupText &popup : {PopupText{"menuFile", 12501}, PopupText{"menuUnit", 12580},
                                   PopupText{"menuSections", 12660}, PopupText{"menuOptions", 12650},
                                   PopupText{"menuView", 12610}})
        if (QMenu *m = menu(popup.name))
            setText(m->menuAction(), popup.textId);
    const std::pair<int, int> items[] = {
        {ID_OFFER_NEW, 12500},        {ID_OFFER_OPEN, 12510},       {ID_OFFER_SAVE, 12520},
        {ID_UNIT_PRINT, 12540},       {ID_UNIT_PRINT_PREVIEW, 12550}, {ID_FILE_PRINT_SETUP, 12560},
        {ID_APP_EXIT, 12570},         {ID_UNIT_SIZE_SELECT, 12590}, {ID_PRICE_CALC, 12600},
        {ID_OFFER_PRINT, 12555},      {ID_UNIT_DELETE, 12655},       {ID_OFFER_EXPORT, 12750},
        {ID_OFFER_IMPORT, 12760},      {ID_OPTIONS, 12670},          {ID_CALC_PARAMETERS, 130770},
        {ID_CALC_PARAMETERS_PELVA, 130775}, {ID_COMMAND_32907, 130776}, {ID_VIEW_TOOLBAR, 12620},
        {ID_VIEW_STATUS_BAR, 12630},  {ID_APP_ABOUT, 12640},        {ID_AUTOTEST, 983000},
        {ID_ARCHIVES, 996000},        {ID_GLOSSARY_SELECT, 996001},
    };
    for (const auto &[command, id] : items)
        setText(Action(command), id);
    for (const SectionGroup &group : SectionGroups()) {
        if (QMenu *sub = menuBar()->findChild<QMenu *>(QStringLiteral("menuSections%1").arg(group.textId)))
            setText(sub->menuAction(), group.textId);
        for (const SectionItem &item : group.items)
            setText(Action(item.command), item.textId);
    }
    // The manuals: brands 2, 3 and 7 have one, named by text 135160.
    const int brand = AppState().m_nBrand;
    const bool oneManual = brand == 2 || brand == 3 || brand == 7;
    const int manuals[] = {32902, 32868, 32866, 32867};
    const int manualTexts[] = {135130, 135140, 135150, 135160};
    for (int i = 0; i < 4; ++i)
        if (!oneManual)
            setText(Action(manuals[i]), manualTexts[i]);
        else if (i == 0)
            setText(Action(manuals[i]), 135160);
    Q_UNUSED(menus);
}

void CMainFrame::OnShowPopupMenu(QMenu *popup)
{
    if (!popup)
        return;
    const UserLevels levels = ReadUserLevels();
    for (QAction *action : popup->actions()) {
        const int command = action->data().toInt();
        const bool remove = (command == ID_CALC_PARAMETERS && levels.key001 < 10) || command == ID_ROTARY_FILTERS
                            || (command == ID_CALC_PARAMETERS_PELVA && levels.kyioPelva < 5) || command == 32902
                            || command == 32868 || command == 32866 || command == 32867
                            // The regression tests are for the testers alone.
                            || (command == ID_AUTOTEST
                                && AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 0) == 0);
        if (remove && !action->isSeparator() && !action->menu())
            popup->removeAction(action);
    }
}

bool CMainFrame::GetToolbarButtonToolTipText(int command, QString &text)
{
    static const std::pair<int, int> tips[] = {
        {32772, 12680},  {32774, 12590},  {32775, 12510},  {32776, 12520},  {32777, 12500},  {32778, 12600},
        {32780, 12690},  {32822, 12550},  {32827, 17825},  {32831, 12555},  {57665, 240},    {32856, 13400},
        {32857, 13410},  {32859, 13430},  {32878, 12505},  {32885, 13460},  {32888, 135030},
        {32889, 135040}, {32848, 13380},  {32855, 13390},  {32890, 135050}, {32891, 135060}, {32892, 13470},
        {32893, 13480},  {32894, 12540},  {32903, 13435},  {32906, 13485},  {32909, 13486},  {32912, 13487},
        {57664, 135070},
    };
    for (const auto &[id, textId] : tips)
        if (id == command) {
            text = LookupText(textId);
            return true;
        }
    return false;
}

void CMainFrame::CreateToolbars()
{
    struct Bar {
        const ButtonDef *defs;
        std::size_t count;
        QColor colour;
    };
    const Bar bars[] = {{kToolbarButtons, std::size(kToolbarButtons), QColor(52, 101, 164)},
                        {kCadBar, std::size(kCadBar), QColor(92, 120, 60)}};
    // The tags need font sizes nothing else on the first window loads: the
    // tiles are kept in the user's cache, for the application's font.
    QByteArray key = QByteArray(qVersion()) + '|' + QGuiApplication::font().key().toUtf8();
    std::size_t buttons = 0;
    for (const Bar &bar : bars)
        for (std::size_t i = 0; i < bar.count; ++i)
            if (bar.defs[i].command != 0) {
                key += '|' + QByteArray(bar.defs[i].tag) + '@' + bar.colour.name().toLatin1();
                ++buttons;
            }
    const std::vector<QImage> tiles =
        KeptDrawnImages(QStringLiteral("toolbar"), key, std::vector<QSize>(buttons, QSize(32, 30)), [&](std::size_t n) {
            for (const Bar &bar : bars)
                for (std::size_t i = 0; i < bar.count; ++i)
                    if (bar.defs[i].command != 0 && n-- == 0)
                        return CommandTile(QString::fromUtf8(bar.defs[i].tag), bar.colour);
            return QImage();
        });
    auto tile = tiles.cbegin();
    auto build = [this, &tile](QToolBar *bar, const Bar &defs) {
        bar->setIconSize(QSize(32, 30));
        for (std::size_t i = 0; i < defs.count; ++i) {
            const ButtonDef &def = defs.defs[i];
            if (def.command == 0) {
                bar->addSeparator()->setData(0);
                continue;
            }
            QAction *action = Action(def.command);
            if (!action)
                action = MakeAction(def.command, QString::fromUtf8(def.text));
            action->setIcon(QIcon(QPixmap::fromImage(*tile++)));
            bar->addAction(action);
        }
    };
    m_pToolBar = new QToolBar(QStringLiteral("Toolbar"), this);
    m_pToolBar->setObjectName(WindowName(kToolbar));
    build(m_pToolBar, bars[0]);
    m_pCadBar = new QToolBar(QStringLiteral("CAD bar"), this);
    m_pCadBar->setObjectName(QStringLiteral("id59392cad"));
    build(m_pCadBar, bars[1]);
    TranslateToolbars();
    OnResetToolbar(128);
}

namespace {
// The language texts of the buttons the tooltip table leaves out.
int OwnButtonTextId(int command)
{
    switch (command) {
    case ID_UNITS_COMBO: return 1570002;
    case ID_COMMAND_32905: return 1570003;
    default: return 0;
    }
}
} // namespace

void CMainFrame::TranslateToolbars()
{
    for (QToolBar *bar : {m_pToolBar, m_pCadBar}) {
        if (!bar)
            continue;
        for (QAction *action : bar->actions()) {
            const int command = action->data().toInt();
            if (action->isSeparator() || command == 0)
                continue;
            QString tip;
            if (!GetToolbarButtonToolTipText(command, tip) || tip.isEmpty())
                if (const int id = OwnButtonTextId(command))
                    tip = LookupText(id);
            if (tip.isEmpty())
                continue;
            // A button that is a menu item too keeps the menu's text.
            if (action->associatedObjects().size() <= 1)
                action->setText(tip);
            action->setToolTip(tip);
            if (QWidget *widget = bar->widgetForAction(action); widget && command == ID_UNITS_COMBO)
                widget->setToolTip(tip);
        }
    }
    if (m_pUnitsCombo)
        m_pUnitsCombo->setToolTip(LookupText(1570002));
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

int CMainFrame::OnResetToolbar(int toolbarId)
{
    if (toolbarId != 128 || !m_pToolBar)
        return 0;
    QAction *button = nullptr;
    for (QAction *action : m_pToolBar->actions())
        if (!action->isSeparator() && action->data().toInt() == ID_UNITS_COMBO)
            button = action;
    if (!button)
        return 0;
    // The units combo box in place of the button: 230 wide, drop-down 300.
    auto *combo = new QComboBox(m_pToolBar);
    combo->setObjectName(WindowName(ID_UNITS_COMBO));
    combo->setFixedWidth(230);
    combo->view()->setMinimumWidth(300);
    combo->setToolTip(button->toolTip());
    if (m_pUnitsCombo) {
        // A reset keeps the units listed until the next status update.
        for (int i = 0; i < m_pUnitsCombo->count(); ++i)
            combo->addItem(m_pUnitsCombo->itemText(i), m_pUnitsCombo->itemData(i));
        combo->setCurrentIndex(m_pUnitsCombo->currentIndex());
    }
    QAction *holder = m_pToolBar->insertWidget(button, combo);
    holder->setData(ID_UNITS_COMBO);
    m_pToolBar->removeAction(button);
    if (button->parent() == m_pToolBar)
        delete button; // an earlier combo's holder, with its combo box
    m_pUnitsCombo = combo;
    connect(combo, &QComboBox::activated, this, [this](int index) { OnUnitSelected(index); });
    if (m_pOptionsHolder)
        m_pOptionsHolder->show();
    return 0;
}

std::vector<int> CMainFrame::ToolbarCommands(const QToolBar *bar)
{
    std::vector<int> commands;
    for (QAction *action : bar->actions())
        commands.push_back(action->isSeparator() ? 0 : action->data().toInt());
    return commands;
}

void CMainFrame::PruneToolbars()
{
    const UserLevels levels = ReadUserLevels();
    const double regolazione = GetOptionValue(QStringLiteral("REGOLAZIONE"));
    const int brand = AppState().m_nBrand;
    const bool brand237 = brand == 2 || brand == 3 || brand == 7;
    const bool internal = MarkedForInternalUse();
    auto removeAt = [](QToolBar *bar, int index) {
        const QList<QAction *> actions = bar->actions();
        if (index >= 0 && index < actions.size())
            bar->removeAction(actions[index]);
    };
    // Highest index first, so the lower indexes stay valid.
    std::vector<int> drop;
    if (regolazione <= 0)
        drop.push_back(25);
    if (levels.key001 < 10) {
        if (levels.key001 < 5)
            drop.push_back(24);
        drop.push_back(23);
        if (brand237)
            drop.push_back(22);
        drop.push_back(18);
        drop.push_back(17);
        if (levels.kyioPelva < 5) {
            drop.push_back(16);
            drop.push_back(15);
        } else if (!internal) {
            drop.push_back(15);
        }
    } else {
        drop.push_back(23);
        if (brand237)
            drop.push_back(22);
        if (!internal)
            drop.push_back(15);
    }
    std::sort(drop.begin(), drop.end(), std::greater<int>());
    drop.erase(std::unique(drop.begin(), drop.end()), drop.end());
    for (int index : drop)
        removeAt(m_pToolBar, index);
    // The CAD bar by command: the zoom pair and the refresh, and the
    // controls drawing without the controls option.
    std::vector<int> cad{32860, 32863, 1238};
    if (regolazione <= 0)
        cad.push_back(ID_CONTROLS_DRAWING);
    for (QAction *action : m_pCadBar->actions())
        if (!action->isSeparator() && std::find(cad.begin(), cad.end(), action->data().toInt()) != cad.end())
            m_pCadBar->removeAction(action);
}

void CMainFrame::CreateOptionsBar()
{
    m_pOptionsHolder = new QToolBar(QStringLiteral("DialogBar"), this);
    m_pOptionsHolder->setObjectName(QStringLiteral("id59397bar"));
    m_pOptionsHolder->setMovable(false);
    m_pOptionsBar = new CMyDialogBar(m_pOptionsHolder);
    m_pOptionsBar->setMinimumHeight(28);
    // The bar has its row to itself: it spans the frame, however wide.
    m_pOptionsBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The bar has its row to itself: it spans the frame, however wide.
    m_pOptionsBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pOptionsHolder->addWidget(m_pOptionsBar);
    const int brand = AppState().m_nBrand;
    std::array<int, 7> xs{10, 90, 250, 465, 695, 820, 1140};
    std::array<QColor, 7> colours;
    bool entries = true;
    const QColor red(255, 0, 0), white(255, 255, 255);
    switch (brand) {
    case 2: colours.fill(QColor(255, 123, 33)); break;
    case 3: colours.fill(QColor(0, 128, 255)); break;
    case 1:
    case 5: colours = {white, white, red, red, white, white, red}; break;
    case 7:
        xs = {10, 110, 260, 465, 695, 820, 1140};
        colours.fill(QColor(21, 44, 114));
        break;
    default: entries = false; break;
    }
    if (entries) {
        colours[6] = red;
        for (std::size_t i = 0; i < 7; ++i)
            m_pOptionsBar->AddItem(QString(), xs[i], 8, colours[i], true);
    }
    m_pOptionsBar->ResetNationCombo();
    // The currency comes with the cached tables: while they load it is
    // written after the first paint.
    if (!CachedTablesPending())
        m_pOptionsBar->SetItemText(4, QStringLiteral(" %1").arg(CMyDialogBar::GetNationCurrency(QString())));
    connect(m_pOptionsBar->NationCombo(), &QComboBox::activated, this, [this](int) {
        m_pOptionsBar->OnNationChanged(m_pDoc ? m_pDoc->GetOffer() : nullptr);
    });
}

std::array<int, 5> CMainFrame::StatusPaneWidths(int w)
{
    const double w1 = std::max(500.0, 0.32 * w);
    const double w2 = std::max(168.0, 0.1 * w);
    const double w4 = std::max(84.0, 0.05 * w);
    const double w0 = 0.85 * std::trunc(w - (w1 + 2 * w2 + w4));
    return {int(std::trunc(w0)), int(w1), int(w2), int(w2), int(w4)};
}

void CMainFrame::ApplyStatusWidths(int clientWidth)
{
    const std::array<int, 5> widths = StatusPaneWidths(clientWidth);
    for (std::size_t i = 0; i < 5; ++i)
        if (m_panes[i])
            m_panes[i]->setFixedWidth(std::max(0, widths[i]));
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(WindowName(kStatusBar));
    const int ids[] = {0, 129, 59147, 59142, 59143};
    // Panes 0, 2, 3 and 4 show images 16, 13, 14 and 3 of the 16-colour strip.
    const std::vector<QPixmap> images = KeptSixteenColourImages({16, 13, 14, 3});
    for (std::size_t i = 0; i < 5; ++i) {
        auto *label = new CStatusPane(bar, i == 1 ? QPixmap() : images[i == 0 ? 0 : i - 1]);
        label->setObjectName(WindowName(ids[i]));
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        m_panes[i] = label;
        bar->addWidget(label, i == 0 ? 1 : 0);
    }
    m_panes[0]->setText(StatusReadyText());
    m_panes[3]->setText(AppState().m_strUserName);
    ApplyStatusWidths(width());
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

QString CMainFrame::PositionLetters(int n)
{
    if (n <= 0)
        return QString();
    if (n <= 26)
        return QString(QChar(u'A' + (n - 1)));
    const int k = (n - 27) / 26 + 1;
    return QString(k, QLatin1Char('A')) + QChar(u'A' + (n - 26 * k - 1));
}

// The price list's currency and version; a price list without nation
// records has no currency, and its version stands alone.
QString CMainFrame::CurrencyAndVersion(const QString &currency, const QString &version)
{
    QString text = QStringLiteral(" %1").arg(currency);
    if (!version.isEmpty())
        text += currency.isEmpty() ? version : QStringLiteral(" - %1").arg(version);
    return text;
}

// The options bar's "Dimensioni": the unit's outer measures as built now.
QString CMainFrame::DimensionsText(COffer &offer)
{
    const bool machine = offer.IDMacchina > 0;
    const QString label = LookupText(130860);
    QString dims;
    if (machine) {
        // Outer measures, as the data sheet gives them: the width with its
        // profiles, the casing's height with its base frame (each level's
        // casing of a two-level compact unit, on one base frame), the length.
        const int w = offer.GetUnitWidthAt(99) + offer.GetProfileAllowance(-1.0);
        // The production pane's manual dimensions are lengths: its sections
        // have no manual heights, so the levels are those of the unit as built.
        const int h = [&offer] {
            const QScopedValueRollback<std::uint8_t> standard(offer.m_bManualDims, std::uint8_t(0));
            return offer.CalcUnitHeight();
        }();
        const int b = offer.GetBaseFrameHeight();
        // The unit's length as its sections give it now; unknown ("-") while
        // a section has no length yet, not the length of an earlier unit.
        const int length = offer.GetSectionCount() > 0 ? offer.CalcUnitLength() : 0;
        const QString d = length > 0 ? QString::number(length) : QStringLiteral("-");
        if (offer.IsExecutionType3(false) && (offer.m_bUpperLevelPresent || offer.Verticale)) {
            const int u = offer.m_nUpperHeight;
            dims = QStringLiteral("%1 %2x%3+%4+%5x%6 mm").arg(label).arg(w).arg(h - u).arg(u).arg(b).arg(d);
        } else if (offer.Basamento != 1) {
            dims = QStringLiteral("%1 %2x%3+%4x%5 mm").arg(label).arg(w).arg(h).arg(b).arg(d);
        } else {
            dims = QStringLiteral("%1 %2x%3x%4 mm").arg(label).arg(w).arg(h).arg(d);
        }
    } else {
        dims = QStringLiteral("%1 0x0x0 mm").arg(label);
    }
    return dims;
}

void CMainFrame::FollowUnitDimensions()
{
    if (!m_pDoc || !m_pOptionsBar)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    if (offer.m_bRebuilding || offer.m_bLoading || offer.m_bLayoutChange || offer.m_bDeleting)
        return;
    const QString dims = DimensionsText(offer);
    if (m_pOptionsBar->Items().size() > 2 && m_pOptionsBar->Items()[2].m_strText != dims)
        m_pOptionsBar->SetItemText(2, dims);
}

void CMainFrame::UpdateStatusBar(bool refreshPropPane)
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    if (offer.m_bRebuilding)
        return;
    const bool machine = offer.IDMacchina > 0;
    const int flow = offer.GetAirflowAt(99);
    m_pOptionsBar->SetItemText(1, flow > 0 ? LookupText(14590) + QString::asprintf(" %d", flow) + QStringLiteral(" m³/h")
                                           : QString());
    QString designation;
    if (offer.GetMachineNumberAt(99) > 0)
        designation = offer.PosRipresa > 99 ? offer.siglaRip : offer.sigla;
    m_pOptionsBar->SetItemText(0, designation);
    m_pOptionsBar->SetItemText(2, DimensionsText(offer));
    // The unit weight is the price sheet's (it weighs the casing it costs):
    // shown while it holds for the unit, "-" once a change has voided it.
    QString weight = QStringLiteral("%1 0kg").arg(LookupText(90097));
    if (machine)
        weight = LookupText(90097) + QLatin1Char(' ')
                 + (offer.IsPriced() && offer.m_dUnitWeight > 0.0 ? QString::asprintf("%.0fkg", offer.m_dUnitWeight)
                                                                   : QStringLiteral("-"));
    m_pOptionsBar->SetItemText(3, weight);
    // The currency comes with the cached tables: while they load the first
    // paint's refresh writes it.
    if (!CachedTablesPending()) {
        m_pOptionsBar->SetItemText(4, CurrencyAndVersion(CMyDialogBar::GetNationCurrency(QString()),
                                                         machine ? offer.GetPriceDbVersion() : QString()));
    }
    m_pOptionsBar->SetItemText(5, machine ? offer.RIFERIMENTO : QString());
    m_pOptionsBar->ResetNationCombo();
    m_pOptionsBar->SetItemText(6, QString());

    m_bFillingUnits = true;
    m_pUnitsCombo->clear();
    int selected = -1;
    for (std::size_t i = 0; i < offer.m_arrRigheOfferta.size(); ++i) {
        const RigheOffertaS &row = offer.m_arrRigheOfferta[i];
        const QString text = QString::asprintf("%d:%02d-%04d/", int(i) + 1, offer.Anno - 2000, int(offer.Progr))
                             + PositionLetters(row.m_nPosMacchina) + QStringLiteral(" - ") + row.m_strSigla
                             + QStringLiteral("/ ") + row.m_strRiferimento;
        m_pUnitsCombo->addItem(text, row.m_nIdOfferRighe);
        if (row.m_nIdOfferRighe == offer.IDOfferRighe)
            selected = int(i);
    }
    m_pUnitsCombo->setCurrentIndex(selected);
    m_bFillingUnits = false;

    // Status panes.
    if (machine)
        m_panes[1]->setText(LookupText(130830)
                            + QString::asprintf(" %d mm x %d mm ", offer.GetFaceWidthAt(99), offer.GetFaceHeightAt(99))
                            + LookupText(130840) + QLatin1Char(' ')
                            // The interface's decimal separator, as on the forms beside it.
                            + QLocale().toString(offer.GetAirVelocityAt(99), 'f', 2) + QStringLiteral(" m/s"));
    else
        m_panes[1]->clear();
    m_panes[2]->setText(offer.m_strCustomerName);
    m_panes[3]->setText(AppState().m_strUserName);
    m_panes[4]->setText(offer.IDOffer == -1 ? QString() : QString::number(offer.IDOffer));

    m_pToolBar->update();
    m_pSectionPane->UpdateCaption();
    if (refreshPropPane && AppState().m_bPropPaneRefresh)
        m_pTabPropPane->Refresh(true, 1);
}

void CMainFrame::OnRefreshOptionsBar(int mode)
{
    const QString nation = mode == 1 ? OptionsText(QStringLiteral("PROJECTNATION")) : QString();
    if (mode != 3)
        m_pOptionsBar->ResetNationCombo();
    const bool machine = m_pDoc && m_pDoc->GetOffer()->IDMacchina > 0;
    m_pOptionsBar->SetItemText(4, CurrencyAndVersion(CMyDialogBar::GetNationCurrency(nation),
                                                     machine ? m_pDoc->GetOffer()->GetPriceDbVersion() : QString()));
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
