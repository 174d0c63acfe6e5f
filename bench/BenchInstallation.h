#pragma once

// A throw-away copy of the demo installation for one start of the program:
// its own installation folder, HOME, XDG folders, registry store and
// deployment settings, optionally with the full-scale catalogue's databases
// (machines, prices, languages, offers) in place of the demo's.

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class BenchInstallation {
public:
    enum class Catalogue { Demo, FullScale };
    explicit BenchInstallation(Catalogue catalogue = Catalogue::Demo);

    bool ok() const { return m_ok; }
    QString folder() const { return m_root.filePath(QStringLiteral("inst")); }
    // The environment a start of this copy runs with (offscreen, the fan
    // service not started).
    QProcessEnvironment environment() const;
    // The same, put into this process's own environment.
    void applyToThisProcess() const;

private:
    QTemporaryDir m_root;
    bool m_ok = false;
};
