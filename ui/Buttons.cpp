/*
 * Paints two kinds of push button by hand, stores drawn images in cache files and runs a single
 * start-up splash window. The hover button's event handlers record its state in m_nFrame,
 * m_bPressed and m_bHover, and its paintEvent turns that into frame, picture and text. The splash
 * functions share g_splash: after EnableSplash(true), ShowSplashScreen takes the image from the
 * cache, or draws and stores it, and creates the window. The window's timer ends in
 * HideSplashScreen, while a key or mouse press merely hides the window earlier.
 */
#include "ui/Buttons.h"

#include "platform/AppState.h"
#include "ui/MainWnd.h"
#include "platform/OlePicture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QWindow>

#include <algorithm>

// ---- colour button ------------------------------------------------------------

CClrButton::CClrButton(QWidget *parent) : QPushButton(parent)
{
    // The colours are copied once, so a later palette change does not reach them; SetColors
    // rereads only the disabled face.
    const QPalette &pal = palette();
    m_crText = pal.color(QPalette::ButtonText);
    m_crFace = pal.color(QPalette::Button);
    m_crDisabledFace = pal.color(QPalette::Button);
    m_crLight = pal.color(QPalette::Midlight);
    m_crHighlight = pal.color(QPalette::Light);
    m_crShadow = pal.color(QPalette::Mid);
    m_crDarkShadow = pal.color(QPalette::Shadow);
}

void CClrButton::SetColors(const QColor &text, const QColor &face)
{
    m_crText = text;
    m_crFace = face;
    m_crDisabledFace = QApplication::palette().color(QPalette::Button);
    update();
}

void CClrButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, isEnabled() ? m_crFace : m_crDisabledFace);
    QRect f = r;
    auto line = [&p](const QColor &c, QPoint a, QPoint b) {
        p.setPen(c);
        p.drawLine(a, b);
    };
    const bool pressed = isDown();
    // The value is a set of bits: 1 sunken, 2 raised, 4 black outline. A focused or default button
    // gets 6 = 4 + 2, the outline with the raised edge inside it. Pressed wins over focus and
    // gives 1 alone, so the outline goes while the button is down.
    const int frame = pressed ? 1 : (hasFocus() || isDefault()) ? 6 : 2;
    if (frame & 4) {
        p.setPen(Qt::black);
        // A one pixel pen draws on the far edge as well: a button 80 wide needs a rectangle of 79
        // for its right line to fall on pixel 79, the last one.
        p.drawRect(f.adjusted(0, 0, -1, -1));
        f.adjust(1, 1, -1, -1);
    }
    if (frame & 2) {
        // The light lines come first, so the dark ones drawn after them own the shared bottom left
        // and top right corners.
        line(m_crHighlight, f.topLeft(), f.topRight());
        line(m_crHighlight, f.topLeft(), f.bottomLeft());
        line(m_crDarkShadow, f.bottomLeft(), f.bottomRight());
        line(m_crDarkShadow, f.topRight(), f.bottomRight());
        f.adjust(1, 1, -1, -1);
        line(m_crLight, f.topLeft(), f.topRight());
        line(m_crLight, f.topLeft(), f.bottomLeft());
        line(m_crShadow, f.bottomLeft(), f.bottomRight());
        line(m_crShadow, f.topRight(), f.bottomRight());
    }
    if (frame & 1) {
        p.setPen(m_crDarkShadow);
        p.drawRect(f.adjusted(0, 0, -1, -1));
        f.adjust(1, 1, -1, -1);
        p.setPen(m_crShadow);
        p.drawRect(f.adjusted(0, 0, -1, -1));
    }
    const QString label = text().left(511);
    if (!isEnabled()) {
        // Embossed: white, then grey one pixel up and left.
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, label);
        p.setPen(QColor(128, 128, 128));
        p.drawText(r.translated(-1, -1), Qt::AlignCenter | Qt::TextSingleLine, label);
    } else {
        p.setPen(m_crText);
        // The text rests one pixel up and left and drops back to the true centre while pressed,
        // which makes it appear to move with the button.
        p.drawText(pressed ? r : r.translated(-1, -1), Qt::AlignCenter | Qt::TextSingleLine, label);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Four pixels in keeps the focus rectangle clear of the frame, which takes three at most:
        // one of outline and two of raised edge.
        option.rect = r.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

// ---- hover button ------------------------------------------------------------------

CTrackLookButton::CTrackLookButton(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
    setMouseTracking(true);
}

// The normal picture is required; the other two are optional, and paintEvent falls back on the
// normal one for them. The old pictures are dropped before loading, so a failure does not bring
// them back. After a false return HasBitmap can still be true, when the normal picture loaded and
// a later one did not.
bool CTrackLookButton::SetBitmaps(const QString &normal, const QString &hover, const QString &disabled)
{
    m_normal = QPixmap();
    m_hover = QPixmap();
    m_disabled = QPixmap();
    auto load = [](const QString &name, QPixmap &out) {
        const QString file = zolva::platform::COlePicture::ResolveFileName(name);
        return !file.isEmpty() && out.load(file);
    };
    if (!load(normal, m_normal))
        return false;
    if (!hover.isEmpty() && !load(hover, m_hover))
        return false;
    if (!disabled.isEmpty() && !load(disabled, m_disabled))
        return false;
    update();
    return true;
}

// Places the picture relative to the text: 0 right of it, 1 left, 2 above, 3 below. With another
// value paintEvent draws no picture.
void CTrackLookButton::SetAlignment(int alignment)
{
    m_nAlign = alignment;
    update();
}

void CTrackLookButton::enterEvent(QEnterEvent *e)
{
    QPushButton::enterEvent(e);
    m_bHover = true;
    // A pointer dragged in with the left button already held gets the sunken frame at once, since
    // no press event comes to this button for it.
    m_bPressed = QApplication::mouseButtons() & Qt::LeftButton;
    m_nFrame = m_bPressed ? 1 : 2;
    repaint();
    // Sent last, so a slot that asks IsHover or FrameState gets the new state.
    emit entered(this);
}

void CTrackLookButton::leaveEvent(QEvent *e)
{
    QPushButton::leaveEvent(e);
    // The frame goes even when the button keeps the focus; paintEvent asks hasFocus itself, so the
    // blue text and hover picture remain.
    m_nFrame = 0;
    m_bPressed = false;
    m_bHover = false;
    repaint();
    emit left(this);
}

void CTrackLookButton::mousePressEvent(QMouseEvent *e)
{
    m_bHover = false;
    // Must be set before setFocus below: that call runs focusInEvent, which picks the sunken frame
    // from this flag. Set later, the first press on an unfocused button would look raised.
    m_bPressed = true;
    if (hasFocus()) {
        m_nFrame = 1;
        QPushButton::mousePressEvent(e);
        update();
    } else {
        setFocus(Qt::MouseFocusReason);
        QPushButton::mousePressEvent(e);
    }
}

void CTrackLookButton::mouseReleaseEvent(QMouseEvent *e)
{
    // Cleared before setFocus for the same reason as in the press handler: focusInEvent then
    // chooses the raised frame.
    m_bPressed = false;
    m_bHover = true;
    if (hasFocus()) {
        m_nFrame = 2;
        update();
    } else {
        setFocus(Qt::MouseFocusReason);
    }
    // The base class's release handler is not called, so the down state its press handler set is
    // cleared here. Calling it as well could send clicked a second time.
    setDown(false);
    // Every release over the button is a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void CTrackLookButton::focusInEvent(QFocusEvent *e)
{
    // Focus that arrives by keyboard finds m_bPressed false and raises the button as if the
    // pointer were over it.
    m_nFrame = m_bPressed ? 1 : 2;
    m_bHover = true;
    QPushButton::focusInEvent(e);
    update();
}

void CTrackLookButton::focusOutEvent(QFocusEvent *e)
{
    m_nFrame = 0;
    m_bHover = false;
    QPushButton::focusOutEvent(e);
    update();
}

QSize CTrackLookButton::sizeHint() const
{
    // Room for what paintEvent draws: margins of 5, the picture beside the
    // text (5 apart) or above or below it.
    const QSize base = QPushButton::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text());
    const QSize picture = m_normal.isNull() ? QSize() : m_normal.deviceIndependentSize().toSize();
    const bool beside = m_nAlign == 0 || m_nAlign == 1;
    // The 10 and 4 are the margins paintEvent takes off, 5 at each side and 2 at top and bottom.
    // With text 60 wide and 14 high and a 16 by 16 picture, beside gives 10 + 60 + 5 + 16 = 91 by
    // 4 + 16 = 20, and above or below gives 70 by 4 + 14 + 5 + 16 = 39. The base hint is the lower
    // limit.
    const int width = 10 + (picture.isEmpty() ? textWidth
                                               : beside ? textWidth + 5 + picture.width()
                                                        : std::max(textWidth, picture.width()));
    const int height = 4 + (picture.isEmpty() ? metrics.height()
                                               : beside ? std::max(metrics.height(), picture.height())
                                                        : metrics.height() + 5 + picture.height());
    return QSize(std::max(base.width(), width + 1), std::max(base.height(), height));
}

void CTrackLookButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    const QPalette &pal = palette();
    // Sunken and raised draw the same four lines with the two colours exchanged.
    switch (m_nFrame) {
    case 1:
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        break;
    case 2:
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        break;
    default: break;
    }
    r.adjust(5, 2, -5, -2);
    QPixmap picture = m_normal;
    QColor textColour = pal.color(QPalette::WindowText);
    // Focus is asked before hover, so a focused button is blue whether or not the pointer is over
    // it; hover alone changes only the picture.
    if (hasFocus()) {
        textColour = QColor(0, 0, 255);
        if (!m_hover.isNull())
            picture = m_hover;
    } else if (m_bHover && !m_hover.isNull()) {
        picture = m_hover;
    }
    // Tested after focus and hover so that the disabled picture replaces whatever they chose. The
    // one pixel shift for a press applies to enabled buttons only, and moves picture and text
    // together because both rectangles are copied from r afterwards.
    if (!isEnabled())
        picture = m_disabled.isNull() ? m_normal : m_disabled;
    else if (m_bPressed)
        r.translate(1, 1);
    const int textWidth = fontMetrics().horizontalAdvance(text());
    QRect textRect = r;
    if (!picture.isNull()) {
        QRect b = r;
        switch (m_nAlign) {
        case 0:
            // With the left margin at 5 and text 60 wide, the picture starts at 5 + 60 + 5 = 70.
            b.setLeft(b.left() + textWidth + 5);
            p.drawPixmap(b.left(), b.top() + (b.height() - picture.height()) / 2, picture);
            break;
        case 1:
            textRect.setLeft(textRect.left() + picture.width() + 5);
            p.drawPixmap(b.left(), b.top() + (b.height() - picture.height()) / 2, picture);
            break;
        case 2: p.drawPixmap(b.left() + (b.width() - picture.width()) / 2, b.top(), picture); break;
        case 3:
            b.setTop(b.top() + fontMetrics().height() + 5);
            p.drawPixmap(b.left() + (b.width() - picture.width()) / 2, b.top(), picture);
            break;
        default: break;
        }
    }
    int flags = Qt::TextSingleLine;
    switch (m_nAlign) {
    case 0:
    case 1: flags |= Qt::AlignVCenter | Qt::AlignLeft; break;
    case 2: flags |= Qt::AlignHCenter | Qt::AlignBottom; break;
    case 3: flags |= Qt::AlignHCenter | Qt::AlignTop; break;
    default: break;
    }
    // The light copy, one pixel down and right, goes first so that the grey text lies over it and
    // looks engraved.
    if (!isEnabled()) {
        p.setPen(pal.color(QPalette::Light));
        p.drawText(textRect.translated(1, 1), flags, text());
        p.setPen(pal.color(QPalette::Mid));
        p.drawText(textRect, flags, text());
    } else {
        p.setPen(textColour);
        p.drawText(textRect, flags, text());
    }
}

// ---- splash window ------------------------------------------------------------------------

namespace {
class SplashInputFilter;
// The process's one splash window, whether it may show, and the input
// filter that hides it.
struct SplashState {
    // Off at the start: ShowSplashScreen does nothing until EnableSplash(true).
    bool enabled = false;
    CSplashWnd *window = nullptr;
    SplashInputFilter *filter = nullptr;
};
SplashState g_splash;

// Hides the splash at the first key or mouse press and lets the event go on.
class SplashInputFilter : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            // Only hidden, not released: g_splash.window stays set until the timer runs out, and
            // until then ShowSplashScreen returns true without showing it again.
            if (g_splash.window)
                g_splash.window->hide();
            break;
        default: break;
        }
        return false;
    }
};
} // namespace

void CSplashWnd::EnableSplash(bool enable)
{
    // Affects later calls of ShowSplashScreen only; a splash already up stays.
    g_splash.enabled = enable;
}

bool CSplashWnd::IsEnabled()
{
    return g_splash.enabled;
}

CSplashWnd *CSplashWnd::Current()
{
    return g_splash.window;
}

QString CSplashWnd::PictureFile(int brand)
{
    const char *name = nullptr;
    switch (brand) {
    case 1: name = "/bmp/Mirten.bmp"; break;
    case 2: name = "/bmp/Ambrida/IntroAmbrida.bmp"; break;
    case 3: name = "/bmp/Festra/IntroFestra.bmp"; break;
    case 5: name = "/bmp/DunelAHU/IntroDunelAHU.bmp"; break;
    case 7: name = "/bmp/Torvane/IntroKelmorAHU.bmp"; break;
    default: return QString();
    }
    // The current folder is read at each call, so a change of working folder before the splash
    // changes where the picture is looked for.
    return QDir::currentPath() + QLatin1String(name);
}

QString DrawnImageCacheFile(const QString &name, const QByteArray &key)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return {};
    // Gives a name such as splash-, 40 hex digits and .img. A changed key leads to another file,
    // so an image drawn from older content is not found under the new key.
    return folder + QLatin1Char('/') + name + QLatin1Char('-')
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) + QStringLiteral(".img");
}

namespace {
constexpr quint32 kImageCacheMagic = 0x5a494d47; // "ZIMG"

// Both formats take four bytes a pixel, which the reader and writer rely on when they move rows as
// raw bytes.
bool CacheableFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}
} // namespace

std::vector<QImage> ReadDrawnImages(const QString &path)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&f);
    quint32 magic = 0, count = 0;
    in >> magic >> count;
    // A count of 0 is refused, so an empty result always means that nothing usable was read. The
    // limits on count and size keep a damaged header from asking for huge amounts of memory.
    if (in.status() != QDataStream::Ok || magic != kImageCacheMagic || count == 0 || count > 1024)
        return {};
    std::vector<QImage> images;
    for (quint32 i = 0; i < count; ++i) {
        quint32 format = 0;
        qint32 width = 0, height = 0;
        in >> format >> width >> height;
        if (in.status() != QDataStream::Ok || !CacheableFormat(QImage::Format(format)) || width <= 0 || height <= 0
            || width > 8192 || height > 8192)
            return {};
        QImage image(width, height, QImage::Format(format));
        if (image.isNull())
            return {};
        // 32-bit rows have no padding: the pixels in one read.
        const qsizetype bytes = image.sizeInBytes();
        // The largest image allowed, 8192 by 8192, has 268435456 bytes, which still fits an int. A
        // short read discards the images already read too: the result is the whole set or nothing.
        if (in.readRawData(reinterpret_cast<char *>(image.bits()), int(bytes)) != bytes)
            return {};
        images.push_back(std::move(image));
    }
    return images;
}

void WriteDrawnImages(const QString &path, const std::vector<QImage> &images)
{
    if (path.isEmpty() || images.empty() || !QDir().mkpath(QFileInfo(path).path()))
        return;
    // All formats are checked before the file is opened, so a set with one unsuitable or null
    // image leaves an existing cache file as it was.
    for (const QImage &image : images)
        if (!CacheableFormat(image.format()))
            return;
    // QSaveFile writes to a temporary file and puts it in place at commit, so a start that is
    // broken off leaves no half-written cache.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&f);
    out << kImageCacheMagic << quint32(images.size());
    for (const QImage &image : images) {
        out << quint32(image.format()) << qint32(image.width()) << qint32(image.height());
        const int row = image.width() * 4;
        // Written row by row, width times 4 bytes each, because an image's rows may be longer in
        // memory than their pixels; the reader expects none of that padding.
        for (int y = 0; y < image.height(); ++y)
            out.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)), row);
    }
    f.commit();
}

std::vector<QImage> KeptDrawnImages(const QString &name, const QByteArray &key, const std::vector<QSize> &sizes,
                                    const std::function<QImage(std::size_t)> &draw)
{
    const QString cache = DrawnImageCacheFile(name, key);
    std::vector<QImage> images = ReadDrawnImages(cache);
    // Number and order must match as well as each size. With no sizes asked, an absent cache
    // counts as fitting and the empty list is returned.
    bool fits = images.size() == sizes.size();
    for (std::size_t i = 0; fits && i < images.size(); ++i)
        fits = images[i].size() == sizes[i];
    if (fits)
        return images;
    images.clear();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The image should have the size asked at this index: it is stored unchecked, and one of
        // another size fails the test above at the next start, so everything would be drawn again.
        QImage image = draw(i);
        if (!CacheableFormat(image.format()))
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        images.push_back(std::move(image));
    }
    WriteDrawnImages(cache, images);
    return images;
}

namespace {
// The picture drawn on white at its natural size; null when it has none.
QImage DrawSplashPicture(const QString &file)
{
    zolva::platform::COlePicture picture;
    if (!picture.LoadFile(file))
        return {};
    const QSize size = picture.NaturalSize().toSize();
    if (!picture.HasPicture() || (size.width() == 0 && size.height() == 0))
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is returned; an image should not be
        // handed on while it is still being painted.
        QPainter p(&image);
        picture.Render(p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}
} // namespace

bool CSplashWnd::ShowSplashScreen(QWidget *parent)
{
    if (!g_splash.enabled || g_splash.window)
        return g_splash.window != nullptr;
    const QString file = zolva::platform::COlePicture::ResolveFileName(PictureFile(AppState().m_nBrand));
    if (file.isEmpty())
        return false;
    // Drawing the vector picture (its texts load fonts of their own) costs a
    // good part of the start: the drawn image is kept until the file changes.
    const QFileInfo info(file);
    // Path, size and time of last change form the key, so a replaced or edited picture file leads
    // to a new cache file and a fresh drawing.
    const QString cache = DrawnImageCacheFile(
        QStringLiteral("splash"), (info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size())
                                   + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch()))
                                      .toUtf8());
    std::vector<QImage> kept = ReadDrawnImages(cache);
    QImage image = kept.size() == 1 ? kept.front() : QImage();
    if (image.isNull()) {
        image = DrawSplashPicture(file);
        if (image.isNull())
            return false;
        WriteDrawnImages(cache, {image});
    }
    g_splash.window = new CSplashWnd(QPixmap::fromImage(image), parent);
    // A window of its own, not a child of the main window: the exposure of
    // a child window marks its parents mapped, and the main window, not yet
    // on screen, was painted once for nothing before its own exposure. It
    // stays over the main window as that window's transient, and goes with it.
    if (parent) {
        // Asking for the id creates the native window; before that windowHandle returns null for
        // the new splash and there would be nothing to set the transient parent on.
        g_splash.window->winId();
        if (QWindow *over = parent->window()->windowHandle())
            g_splash.window->windowHandle()->setTransientParent(over);
        // The splash has no QWidget parent to delete it, so this does. It is also the connection's
        // context object: if the splash goes first, the connection ends with it and nothing is
        // deleted twice.
        QObject::connect(parent, &QObject::destroyed, g_splash.window, [splash = g_splash.window] { delete splash; });
    }
    g_splash.window->show();
    return true;
}

void CSplashWnd::HideSplashScreen()
{
    if (!g_splash.window)
        return;
    CSplashWnd *splash = g_splash.window;
    // Cleared before the deletion so that Current returns null at once and a new splash can be
    // made.
    g_splash.window = nullptr;
    splash->hide();
    // Deletion waits for the event loop because this function may be running from the timer that
    // is a member of the window.
    splash->deleteLater();
    if (QWidget *main = AfxGetMainWnd())
        main->repaint();
}

CSplashWnd::CSplashWnd(const QPixmap &picture, QWidget *over)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_picture(picture)
{
    setObjectName(QStringLiteral("CSplashWnd"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCursor(Qt::ArrowCursor);
    resize(picture.size());
    // A main window not yet shown opens maximised on the screen's free area.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A visible owner gives its own area, a hidden one the free screen area, no owner the full
    // screen; without a screen the area is empty.
    const QRect area = over && over->isVisible() ? over->geometry()
                       : screen                 ? (over ? screen->availableGeometry() : screen->geometry())
                                                : QRect();
    // On an area of 1920 by 1040 at 0,0 the centre is 959,519; a picture of 400 by 300 has its
    // centre at 199,149 and goes to 760,370.
    move(area.center() - rect().center());
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [] { HideSplashScreen(); });
    // Counts from construction, but fires only once the event loop runs, so a long start can keep
    // the splash up beyond this time.
    m_timer.start(850);
    // Installed once on the application, where it sees the events of every window, and kept for
    // later splashes.
    if (!g_splash.filter) {
        g_splash.filter = new SplashInputFilter;
        qApp->installEventFilter(g_splash.filter);
    }
}

CSplashWnd::~CSplashWnd()
{
    // Matters when the owner's end deletes the splash. After HideSplashScreen the pointer is null
    // or already names a newer splash, which must be kept.
    if (g_splash.window == this)
        g_splash.window = nullptr;
}

void CSplashWnd::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}
