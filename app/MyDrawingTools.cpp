#include "app/MyDrawingTools.h"

namespace {
std::unique_ptr<CGXDrawingAndFormatting> &installed()
{
    static std::unique_ptr<CGXDrawingAndFormatting> p;
    return p;
}
} // namespace

CGXDrawingAndFormatting::~CGXDrawingAndFormatting() = default;

void GXSetDrawingAndFormatting(std::unique_ptr<CGXDrawingAndFormatting> tools)
{
    installed() = std::move(tools);
}

CGXDrawingAndFormatting *GXGetDrawingAndFormatting()
{
    return installed().get();
}
