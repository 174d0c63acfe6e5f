#pragma once

// Reads a DXF file as other CAD programs do (tests/drawings/dxf_audit.py:
// ezdxf's recovering reader, its audit and its drawing add-on): empty when
// the file passes, else what the reader found.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace zolva::test {

inline QString AuditDxf(const QString &path)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ZOLVA_SOURCE_DIR "/tests/drawings/dxf_audit.py"), path});
    if (!p.waitForFinished(180000))
        return QStringLiteral("dxf_audit.py did not finish");
    const QString out = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString() : out;
}

} // namespace zolva::test
