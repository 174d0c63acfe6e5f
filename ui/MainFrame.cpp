#include "ui/MainFrame.h"

#include "app/EditionStrings.h"
#include "app/ZolvaApp.h"

#include <QLabel>
#include <QMenuBar>

CMainFrame::CMainFrame(CZolvaDoc *document) : m_pDoc(document)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setCentralWidget(new QLabel(this));
    // Command 57664, the about box.
    QAction *about = menuBar()->addMenu(QStringLiteral("&?"))->addAction(QStringLiteral("Infor&mazioni su Zolva..."));
    about->setObjectName(QStringLiteral("command57664"));
    connect(about, &QAction::triggered, this, [] { theApp.OnAppAbout(); });
    resize(1024, 720);
    OnUpdateFrameTitle();
}

void CMainFrame::OnUpdateFrameTitle()
{
    setWindowTitle(MainFrameTitle(theApp.m_nBrand));
}
