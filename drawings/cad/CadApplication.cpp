/*
 * Keeps the set of open drawings and picks the reader for a file by its suffix. Open and Add both
 * pass through keep, which stores the drawing and hooks its onClose, so closing a drawing takes it
 * out of the set. That hook points back at the collection, so it has to be cleared before the
 * collection is replaced or destroyed.
 */
#include "drawings/cad/CadApplication.h"

#include "drawings/cad/DxfFile.h"
#include "drawings/cad/NativeDrawingFile.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <algorithm>

namespace zolva::cad {

// The drawing is matched by address, since names may repeat. Erasing it drops the collection's
// share, which may be the last one.
void CCadDrawings::keep(const std::shared_ptr<CCadDrawing> &drawing)
{
    m_drawings.push_back(drawing);
    drawing->onClose = [this](CCadDrawing &closed) {
        m_drawings.erase(std::remove_if(m_drawings.begin(), m_drawings.end(),
                                        [&closed](const std::shared_ptr<CCadDrawing> &d) { return d.get() == &closed; }),
                         m_drawings.end());
    };
}

CadDrawingRef CCadDrawings::Open(const QString &path, const QVariant &, const QString &)
{
    const QString native = zolva::platform::toNativePath(path);
    const QString suffix = QFileInfo(native).suffix().toLower();
    std::shared_ptr<CCadDrawing> d;
    // The suffix was lowered above, so "PLAN.TCW" is read as the native format too.
    if (suffix == QLatin1String("tcw")) {
        d = ReadNativeDrawing(zolva::platform::resolveNoCase(native));
    } else if (suffix == QLatin1String("dwg") || suffix == QLatin1String("dxf")) {
        const QString file = suffix == QLatin1String("dwg") ? DxfNameOf(native) : zolva::platform::resolveNoCase(native);
        d = ReadDxf(file, log);
    } else {
        throw CadError(kInvalidArgument, QStringLiteral("ZolvaCad"), QStringLiteral("Unknown drawing format"), path);
    }
    // The drawing keeps the name it was asked for: the routines compare it.
    d->SetFullName(path);
    // Reached only after a successful read, so a reader that throws leaves the collection
    // unchanged.
    keep(d);
    return CadDrawingRef(d);
}

CadDrawingRef CCadDrawings::Item(const QString &fullName) const
{
    // The comparison is case-sensitive, and the drawing added first wins when two share a name.
    for (const auto &d : m_drawings)
        if (d->FullName() == fullName)
            return CadDrawingRef(d);
    return CadDrawingRef();
}

CadDrawingRef CCadDrawings::Add(const QString &fullName)
{
    std::shared_ptr<CCadDrawing> d = CCadDrawing::Create(fullName);
    keep(d);
    return CadDrawingRef(d);
}

CCadApplication::CCadApplication() : m_drawings(std::make_shared<CCadDrawings>()) {}

CCadApplication::~CCadApplication()
{
    // The drawings forget the collection before it goes.
    for (const auto &d : m_drawings->Items())
        d->onClose = nullptr;
}

QString CCadApplication::Version(int) const { return m_version; }

// Drawings still held elsewhere survive this, but their Close then does nothing. The new
// collection starts empty and without a log callback, so log must be set again.
zolva::Status CCadApplication::Quit()
{
    for (const auto &d : m_drawings->Items())
        d->onClose = nullptr;
    m_drawings = std::make_shared<CCadDrawings>();
    return {};
}

} // namespace zolva::cad
