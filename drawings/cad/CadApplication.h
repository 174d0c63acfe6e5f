#pragma once

// The CAD application of the production drawings: our own drawing engine
// behind the operations the drawing routines call. It holds the open
// drawings; a drawing file is opened once and found again by its full name.
// The version text is "17.0" (the double lines and the dimension style
// branch on it); tests set another.

#include "drawings/cad/CadInterfaces.h"
#include "drawings/cad/CadDrawing.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zolva::cad {

class CCadDrawings {
public:
    // Opens a drawing file: ".tcw" our own format, ".dxf", and a ".dwg" name
    // as the ".dxf" of its base name, found without regard to case. The
    // flag and the filter name are accepted and not needed. Throws a CAD
    // error naming the path for a missing or unreadable file.
    CadDrawingRef Open(const QString &path, const QVariant &flag = QVariant(), const QString &filter = QString());
    // The open drawing of that full name (exact), or an empty reference.
    CadDrawingRef Item(const QString &fullName) const;
    // A new empty drawing, kept open.
    CadDrawingRef Add(const QString &fullName = QString());
    int Count() const { return int(m_drawings.size()); }
    const std::vector<std::shared_ptr<CCadDrawing>> &Items() const { return m_drawings; }

    // Where the readers send what they leave out (entities skipped).
    std::function<void(const QString &)> log;

private:
    void keep(const std::shared_ptr<CCadDrawing> &drawing);
    std::vector<std::shared_ptr<CCadDrawing>> m_drawings;
};

class CCadApplication : public ICadApplication {
public:
    CCadApplication();
    ~CCadApplication() override;

    CCadDrawings &Drawings() { return *m_drawings; }
    CadRef<CCadDrawings> DrawingsRef() { return CadRef<CCadDrawings>(m_drawings); }
    // The version text (the application property read with argument 0).
    QString Version(int argument = 0) const;
    void SetVersion(const QString &version) { m_version = version; }

    zolva::Status Quit() override;

private:
    std::shared_ptr<CCadDrawings> m_drawings;
    QString m_version = QStringLiteral("17.0");
};

using CadApplicationRef = CadRef<CCadApplication>;

} // namespace zolva::cad
