#pragma once

// Our own drawing file (".tcw"): a JSON document {"format": "zolva-drawing",
// "version": 1, ...} holding every layer, block, graphic, vertex and
// property of a drawing with the value types, so that it reads back equal.

#include "drawings/cad/CadDrawing.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace zolva::cad {

QByteArray NativeDrawingData(CCadDrawing &drawing);
void WriteNativeDrawing(CCadDrawing &drawing, const QString &path);
// Throws a CAD error for a missing file or one that is not a drawing of ours.
std::shared_ptr<CCadDrawing> ReadNativeDrawing(const QString &path);
std::shared_ptr<CCadDrawing> ParseNativeDrawing(const QByteArray &data, const QString &fullName);

} // namespace zolva::cad
