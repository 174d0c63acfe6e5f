#pragma once

// The main window. Its title is the edition's short brand name and language
// text 25010; the document's name is never shown.

#include <QMainWindow>

class CZolvaDoc;

class CMainFrame : public QMainWindow {
public:
    explicit CMainFrame(CZolvaDoc *document);
    void OnUpdateFrameTitle();
    CZolvaDoc *GetDocument() const { return m_pDoc; }

private:
    CZolvaDoc *m_pDoc;
};
