#pragma once

// DXF files of our drawings, read and written with dxflib.
//
// Read: layers (on/off by the colour's sign), blocks with their base
// points, and LINE, LWPOLYLINE, POLYLINE, CIRCLE, ARC, ELLIPSE, TEXT,
// MTEXT, INSERT and SOLID entities; other entities are left out, named in
// the drawing's skipped list and sent to `log`.
// Written (R2000): layers on and off, line types, the dimension style,
// blocks, insertions, lines, polylines, circles, arcs, ellipses, texts,
// linear and aligned dimensions with their texts, leaders with their texts,
// hatches; a group is written as its pieces. Texts outside ASCII are
// written as \U+XXXX.

#include "drawings/cad/CadDrawing.h"

#include <QString>

#include <functional>
#include <memory>

namespace zolva::cad {

// The ".dxf" file that a ".dwg" name stands for: the same folder and base
// name, found on disk without regard to case (the plain ".dxf" name when
// none exists). Other names are returned converted.
QString DxfNameOf(const QString &path);

// Throws a CAD error with the path and the reason when dxflib cannot read
// the file, or when its structure is broken (cut short, a group code that
// is not a number, a section that does not end).
std::shared_ptr<CCadDrawing> ReadDxf(const QString &path, const std::function<void(const QString &)> &log = {});
// Throws a CAD error when the file cannot be written. A drawing's file
// (insertedOnly) defines the blocks it inserts only; a library file all.
void WriteDxf(CCadDrawing &drawing, const QString &path, bool insertedOnly = false);

} // namespace zolva::cad
