#include "app/FanSelectLibrary.h"

#include "app/ZolvaApp.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace zolva::suppliers {

namespace {

FanSelectLibrary g_fanSelect;

} // namespace

const FanSelectLibrary &fanSelectState() { return g_fanSelect; }

bool BindFanSelectLibrary(const QString &installationFolder)
{
    if (g_fanSelect.FanSelectJson)
        return true;
    UnloadFanSelectLibrary();
    const QString path = QDir(QDir(installationFolder).absolutePath()).filePath(kFanSelectLibraryFile);
    void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qWarning().noquote() << "cannot load" << path << ":" << QString::fromLocal8Bit(::dlerror());
        return false;
    }
    ::dlerror();
    void *fn = ::dlsym(handle, "FanSelectJson");
    if (!fn) {
        qWarning().noquote() << path << "lacks FanSelectJson";
        ::dlclose(handle);
        return false;
    }
    g_fanSelect.handle = handle;
    g_fanSelect.path = path;
    g_fanSelect.FanSelectJson = reinterpret_cast<decltype(&::FanSelectJson)>(fn);
    return true;
}

const FanSelectLibrary &fanSelect()
{
    if (!g_fanSelect.FanSelectJson)
        BindFanSelectLibrary(theApp.InstallationFolder());
    return g_fanSelect;
}

void UnloadFanSelectLibrary()
{
    if (g_fanSelect.handle)
        ::dlclose(g_fanSelect.handle);
    g_fanSelect = FanSelectLibrary{};
}

} // namespace zolva::suppliers
