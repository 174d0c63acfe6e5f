#pragma once

// Layout templates of the grid in our own text format (JSON). The program's
// names keep the ".ogl" extension of the Windows layout files; on disk the
// same base name carries ".json" ("rpt\Ventilatore.ogl" is the file
// "rpt/Ventilatore.json", found without regard to case). The format is
// described in platform/README.md.

#include "platform/GridParam.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace zolva::platform {

class CGridTemplate {
public:
    static constexpr int kVersion = 1;
    // Limits that keep a damaged file from asking for absurd grids.
    static constexpr int kMaxRows = 100000;
    static constexpr int kMaxCols = 1000;

    // The file a template name stands for: backslashes to "/", ".ogl"
    // replaced by ".json", the existing file found without regard to case.
    static QString FilePath(const QString &name);

    static Result<CGridParam> Load(const QString &name);
    // Writes the file (at FilePath(name)), replacing it; the folder must exist.
    static Status Save(const CGridParam &param, const QString &name);

    static Result<CGridParam> FromJson(const QByteArray &json);
    static QByteArray ToJson(const CGridParam &param);
};

} // namespace zolva::platform
