#include "ui/MainWnd.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> &mainWnd()
{
    static QPointer<QWidget> w;
    return w;
}
} // namespace

QWidget *AfxGetMainWnd()
{
    return mainWnd().data();
}

void AfxSetMainWnd(QWidget *window)
{
    mainWnd() = window;
}
