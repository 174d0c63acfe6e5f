#pragma once

// The tabbed view of section forms: one page (a view) per tab. When the tab
// changes, the page being left receives message 0x478 and the page reached
// 0x479, each as a WindowMessageEvent sent at once.

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QTabWidget>

#include <functional>

class CTabFormView : public QTabWidget {
public:
    static constexpr unsigned kLeavePage = 0x478;
    static constexpr unsigned kEnterPage = 0x479;
    static constexpr unsigned kInitialUpdate = 0x364;

    // Builds a page for the document, as the view class did.
    using ViewFactory = std::function<QWidget *(QWidget *parent, QObject *document)>;

    explicit CTabFormView(QWidget *parent = nullptr);

    QWidget *AddView(const QString &label, const ViewFactory &viewClass, QObject *document, const QString &tooltip,
                     bool sendInitialUpdate);
    // -1: the active view; none for an index out of range or without tabs.
    QWidget *GetTabView(int index) const;
    void SetActiveTab(int index);
    // Cuts `strip` into images of `imageWidth`, `transparent` left out, and
    // gives tab i image i.
    void SetTabImages(const QPixmap &strip, int imageWidth, const QColor &transparent);
    // The tooltip of tab i, at most 79 characters; empty beyond the list.
    QString TabTooltip(int index) const;

private:
    void OnCurrentChanged(int index);

    QStringList m_tooltips;
    QWidget *m_pActive = nullptr;
};
