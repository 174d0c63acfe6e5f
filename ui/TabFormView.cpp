/*
 * Keeps a set of form pages and tells them when they are left or entered. AddView builds a page
 * through the given factory and appends its tooltip and its tab together; from then on Qt's
 * currentChanged signal leads to OnCurrentChanged, which compares the new page with the remembered
 * m_pActive and sends the two messages.
 */
#include "ui/TabFormView.h"

#include "platform/Notifier.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QIcon>
#include <QTabBar>

using zolva::platform::WindowMessageEvent;

namespace {
void sendTo(QWidget *view, unsigned msg)
{
    if (!view)
        return;
    WindowMessageEvent ev(msg, 0, 0);
    QCoreApplication::sendEvent(view, &ev);
}
} // namespace

CTabFormView::CTabFormView(QWidget *parent) : QTabWidget(parent)
{
    setDocumentMode(true);
    connect(this, &QTabWidget::currentChanged, this, [this](int i) { OnCurrentChanged(i); });
}

QWidget *CTabFormView::AddView(const QString &label, const ViewFactory &viewClass, QObject *document,
                               const QString &tooltip, bool sendInitialUpdate)
{
    QWidget *view = viewClass ? viewClass(this, document) : nullptr;
    if (!view)
        return nullptr;
    m_tooltips << tooltip;
    // Adding the first tab makes it current at once, so that page receives kEnterPage from inside
    // addTab, before the kInitialUpdate below.
    const int index = addTab(view, label);
    tabBar()->setTabToolTip(index, TabTooltip(index));
    if (sendInitialUpdate)
        sendTo(view, kInitialUpdate);
    return view;
}

QWidget *CTabFormView::GetTabView(int index) const
{
    if (index == -1)
        return count() > 0 ? currentWidget() : nullptr;
    if (index >= 0 && index < count())
        return widget(index);
    return nullptr;
}

void CTabFormView::SetActiveTab(int index)
{
    setCurrentIndex(index);
}

void CTabFormView::SetTabImages(const QPixmap &strip, int imageWidth, const QColor &transparent)
{
    if (strip.isNull() || imageWidth <= 0)
        return;
    // Stops at the end of the strip: one 50 pixels wide cut into 16s gives three images (48 <= 50,
    // 64 > 50), and a fourth tab keeps the icon it has.
    for (int i = 0; i < count() && (i + 1) * imageWidth <= strip.width(); ++i) {
        QPixmap image = strip.copy(i * imageWidth, 0, imageWidth, strip.height());
        image.setMask(image.createMaskFromColor(transparent));
        setTabIcon(i, QIcon(image));
    }
}

QString CTabFormView::TabTooltip(int index) const
{
    return index >= 0 && index < m_tooltips.size() ? m_tooltips.at(index).left(79) : QString();
}

void CTabFormView::OnCurrentChanged(int index)
{
    QWidget *next = index >= 0 ? widget(index) : nullptr;
    // A page removed meanwhile is no longer ours to tell.
    if (m_pActive && m_pActive != next && indexOf(m_pActive) >= 0)
        sendTo(m_pActive, kLeavePage);
    m_pActive = next;
    sendTo(next, kEnterPage);
}
