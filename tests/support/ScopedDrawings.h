#pragma once

// The drawings for the life of a test: the drawing hooks installed, the
// drawing settings pointing at the demo installation's dwg/ folder (brand
// 1, messages to boxes, the log kept here), the drawings folder at the
// demo's disegni/, the section definitions with the demo's picture names,
// and every CAD reference emptied at the end.

#include "drawings/DrawingServices.h"

#include <QString>
#include <QStringList>

class CDrawingEngine;

namespace zolva::test {

class ScopedDrawings {
public:
    ScopedDrawings();
    ~ScopedDrawings();
    ScopedDrawings(const ScopedDrawings &) = delete;
    ScopedDrawings &operator=(const ScopedDrawings &) = delete;

    // The demo installation's folders.
    static QString DemoDwgFolder();
    static QString DemoPicturesFolder();

    QStringList log; // what the drawings sent to the log
    CDrawingSettings settings;

private:
    CDrawingEngine *m_engine;
    QString m_keepPictures;
};

} // namespace zolva::test
