#include "ui/MyTabFormView.h"

#include "model/WindowMessages.h"
#include "platform/Notifier.h"

#include <QApplication>

using zolva::platform::WindowMessageEvent;

CMyTabFormView::CMyTabFormView(QWidget *parent) : CTabFormView(parent) {}

void CMyTabFormView::OnUpdate(IDocView *, int, CHintObj *) {}

bool CMyTabFormView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        if (m->message() == unsigned(UM_UPDATE_DESCRIPTION)) {
            if (QWidget *first = GetTabView(0)) {
                WindowMessageEvent forwarded(m->message(), m->wParam(), m->lParam());
                QCoreApplication::sendEvent(first, &forwarded);
            }
            return true;
        }
        if (m->message() == CTabFormView::kInitialUpdate)
            return true;
    }
    return CTabFormView::event(e);
}
