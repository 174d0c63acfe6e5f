#pragma once

// The grid layer's drawing-and-formatting object of the report grids.
// Start-up installs one; the grid layer owns it from then on.

#include <memory>

class CGXDrawingAndFormatting {
public:
    virtual ~CGXDrawingAndFormatting();
};

class CMyDrawingTools : public CGXDrawingAndFormatting {
public:
    CMyDrawingTools() = default;
};

void GXSetDrawingAndFormatting(std::unique_ptr<CGXDrawingAndFormatting> tools);
CGXDrawingAndFormatting *GXGetDrawingAndFormatting();
