#include "support/TestDrawingHooks.h"

#include "model/BaseSect.h"

#include <QPainter>

#include <algorithm>

namespace zolva::test {

TestDrawingHooks::TestDrawingHooks() : m_pPrevious(zolva::drawings::PictureStandIn())
{
    zolva::drawings::SetPictureStandIn(this);
}

TestDrawingHooks::~TestDrawingHooks() { zolva::drawings::SetPictureStandIn(m_pPrevious); }

int TestDrawingHooks::DrawPicture(CBaseSect &section, QPainter *dc, int left, int base, int, int top, bool)
{
    const auto it = widths.find(section.m_nType);
    const int width = it == widths.end() ? 60 : it->second;
    const int y1 = std::min(top, base), y2 = std::max(top, base);
    section.m_rcPicture = QRect(QPoint(left, y1), QPoint(left + width, y2));
    if (dc) {
        dc->fillRect(QRect(left + 1, y1 + 1, width - 2, y2 - y1 - 2), fill);
        dc->setPen(Qt::black);
        dc->drawRect(QRect(left + 1, y1 + 1, width - 3, y2 - y1 - 3));
    }
    ++drawn;
    return width;
}

} // namespace zolva::test
