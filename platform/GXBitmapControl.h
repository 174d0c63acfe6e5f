#pragma once

// The bitmap cell (control id 59144): the cell's value names a picture
// file. "name#N" draws the picture at its own size at the top-left corner
// of the cell's text rectangle; any other name is stretched to the text
// rectangle. The picture is reloaded only when the name changes, so a
// column of cells showing one picture reads it once; the picture before it
// is kept too.

#include "platform/Dib.h"
#include "platform/GXControl.h"

namespace zolva::platform {

class CGXBitmapControl : public CGXStatic {
public:
    explicit CGXBitmapControl(CCoreGrid *grid) : CGXStatic(grid) {}
    void Draw(QPainter &painter, const QRectF &rect, int row, int col, const CGridStyle &style,
              const CGridDrawContext &ctx) override;

    // The name last loaded (without "#N").
    const QString &GetLoadedName() const { return m_strFile; }

private:
    CDib m_dib;
    QString m_strFile;
    // The picture loaded before the current one.
    CDib m_otherDib;
    QString m_strOtherFile;
};

} // namespace zolva::platform
