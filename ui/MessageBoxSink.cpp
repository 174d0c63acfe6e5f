#include "ui/MessageBoxSink.h"

#include "ui/Figures.h"
#include "ui/MainWnd.h"

#include <QMessageBox>

using namespace zolva::platform;

int MessageBoxSink::show(const QString &text, const QString &caption, unsigned flags)
{
    QMessageBox box(AfxGetMainWnd());
    box.setWindowTitle(caption);
    // The engine writes its figures with "." decimals; on the screen they
    // take the interface's separator.
    box.setText(zolva::ui::LocalFigures(text));
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}
