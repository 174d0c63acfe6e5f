#pragma once

// The program's main window, for the widgets that must reach it (the wait
// dialog disables it while a long operation runs).

class QWidget;

QWidget *AfxGetMainWnd();
void AfxSetMainWnd(QWidget *window);
