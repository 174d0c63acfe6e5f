#pragma once

// The base picture for window tests: each section's picture that the
// drawings would draw is a filled rectangle of a stated width (by type,
// 60 px unless stated) from the top to the base of the rectangle it is
// given, recorded as its picture rectangle. The previous stand-in comes
// back at the end.

#include "drawings/SectionDrawings.h"

#include <QColor>
#include <QString>

#include <map>

namespace zolva::test {

class TestDrawingHooks : public zolva::drawings::IPictureStandIn {
public:
    TestDrawingHooks();
    ~TestDrawingHooks();
    TestDrawingHooks(const TestDrawingHooks &) = delete;
    TestDrawingHooks &operator=(const TestDrawingHooks &) = delete;

    int DrawPicture(CBaseSect &section, QPainter *dc, int left, int base, int right, int top,
                    bool oriented) override;

    // The picture's width for a section type.
    std::map<int, int> widths;
    // The fill of every picture.
    QColor fill = QColor(0xa0, 0xc8, 0xff);
    int drawn = 0; // pictures drawn since the start

private:
    zolva::drawings::IPictureStandIn *m_pPrevious;
};

} // namespace zolva::test
