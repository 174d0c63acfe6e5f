#pragma once

// The colour a table view paints behind one cell: the view is grabbed
// offscreen and the pixel just inside the cell's top left corner read,
// away from its text and grid lines.

#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QPixmap>

namespace zolva::test {

inline QColor PaintedCellColour(QAbstractItemView &view, const QModelIndex &index)
{
    view.scrollTo(index);
    const QRect cell = view.visualRect(index);
    if (!cell.isValid())
        return QColor();
    const QImage image = view.viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int((cell.left() + 2) * ratio), int((cell.top() + 2) * ratio));
}

} // namespace zolva::test
