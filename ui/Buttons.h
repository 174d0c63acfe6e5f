#pragma once

// The colour button of the coil forms, the hover button of the price pages
// (enter and leave as signals, a click on every left-button release over
// it) and the start-up splash window.

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// Images the program draws the same way at every start, kept in the user's
// cache folder: the file for a name and a key that changes with what they
// are drawn from, and the images as written (none when the file is missing
// or damaged).
QString DrawnImageCacheFile(const QString &name, const QByteArray &key);
std::vector<QImage> ReadDrawnImages(const QString &path);
void WriteDrawnImages(const QString &path, const std::vector<QImage> &images);
// The kept images of `name` for `key`, one of each size asked; when they are
// missing or of other sizes, those `draw` makes by index, kept for the next
// start.
std::vector<QImage> KeptDrawnImages(const QString &name, const QByteArray &key, const std::vector<QSize> &sizes,
                                    const std::function<QImage(std::size_t)> &draw);

class CClrButton : public QPushButton {
public:
    explicit CClrButton(QWidget *parent = nullptr);
    void SetColors(const QColor &text, const QColor &face);
    QColor TextColor() const { return m_crText; }
    QColor FaceColor() const { return m_crFace; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_crText, m_crFace, m_crDisabledFace, m_crLight, m_crHighlight, m_crShadow, m_crDarkShadow;
};

class CTrackLookButton : public QPushButton {
    Q_OBJECT
public:
    explicit CTrackLookButton(QWidget *parent = nullptr);
    // Pictures by file (one file for the three states in every use).
    bool SetBitmaps(const QString &normal, const QString &hover = QString(), const QString &disabled = QString());
    void SetAlignment(int alignment);
    int Alignment() const { return m_nAlign; }
    bool HasBitmap() const { return !m_normal.isNull(); }
    bool IsHover() const { return m_bHover; }
    int FrameState() const { return m_nFrame; }
    QSize sizeHint() const override;

signals:
    void entered(CTrackLookButton *button);
    void left(CTrackLookButton *button);

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap m_normal, m_hover, m_disabled;
    int m_nAlign = 0;
    bool m_bHover = false, m_bPressed = false;
    int m_nFrame = 0; // 0 flat, 1 sunken, 2 raised
};

// The splash window: the edition's picture over the main window for
// 850 ms, hidden at the first key or mouse press (which still reaches its
// window).
class CSplashWnd : public QWidget {
public:
    static void EnableSplash(bool enable);
    static bool IsEnabled();
    // Shows one when enabled and none is up; false when the picture is missing.
    static bool ShowSplashScreen(QWidget *parent);
    static void HideSplashScreen();
    static CSplashWnd *Current();
    // The picture of an edition under the current folder, empty for
    // another brand.
    static QString PictureFile(int brand);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    // Centred over `over` (where it opens maximised while hidden).
    CSplashWnd(const QPixmap &picture, QWidget *over);
    ~CSplashWnd() override;
    QPixmap m_picture;
    QTimer m_timer;
};
