#pragma once

// What the two heat recoveries' schematic pictures share: a part picture of
// the drawings folder at its own size, the display scale and the kind of
// painter they draw on.

#include "platform/AppState.h"
#include "platform/EMF.h"
#include "platform/Paths.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include <optional>

namespace zolva::recovery {

// A picture of the drawings folder at its own size in device units.
struct PartPicture {
    zolva::platform::CEMF emf;
    explicit PartPicture(const QString &name) { emf.Load(zolva::platform::joinPath(AppState().m_strDisegniPath, name)); }
    int w() const { return emf.GetWidth(); }
    int h() const { return emf.GetHeight(); }
    void Draw(QPainter *dc, const QRect &r) const
    {
        if (dc && emf.IsLoaded())
            emf.Draw(*dc, QRectF(QPointF(r.left(), r.top()), QPointF(r.right(), r.bottom())));
    }
};

// The screen's logical pixels per inch over 96. The screens belong to the
// user-interface thread: elsewhere, or with no screen at all, there is no
// scale and a picture is not placed.
inline std::optional<double> DisplayScale()
{
    const auto *app = qobject_cast<const QGuiApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return std::nullopt;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->logicalDotsPerInch() <= 0.0)
        return std::nullopt;
    return screen->logicalDotsPerInch() / 96.0;
}

// A painter on a metafile has no attribute context; one on a screen or image has.
inline bool HasAttributeContext(const QPainter *dc)
{
    return dc && dc->device() && dc->device()->devType() != QInternal::Picture;
}

} // namespace zolva::recovery
