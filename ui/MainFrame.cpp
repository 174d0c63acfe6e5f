#include "ui/MainFrame.h"

#include "app/EditionStrings.h"
#include "app/ZolvaApp.h"

#include <QLabel>

CMainFrame::CMainFrame(CZolvaDoc *document) : m_pDoc(document)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setCentralWidget(new QLabel(this));
    resize(1024, 720);
    OnUpdateFrameTitle();
}

void CMainFrame::OnUpdateFrameTitle()
{
    setWindowTitle(MainFrameTitle(theApp.m_nBrand));
}
