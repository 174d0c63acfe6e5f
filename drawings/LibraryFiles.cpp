// The library files a drawing asks for, and the one message that names
// those that could not be read.

#include "drawings/LibraryFiles.h"

#include "db/Language.h"
#include "drawings/cad/CadError.h"
#include "drawings/cad/DxfFile.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zolva::drawings {

namespace {

QString reasonText(const LibraryFileRequest &f)
{
    const QString text = AppLanguage().GetText(f.reason);
    return f.reason == 979512 ? text.arg(f.block) : text;
}

struct OpenScopes {
    int depth = 0;
    bool exportScope = false;
    std::vector<LibraryFileRequest> requests;
};

OpenScopes &scopes()
{
    static OpenScopes s;
    return s;
}

void show(const std::vector<LibraryFileRequest> &files)
{
    std::vector<LibraryFileRequest> loud;
    for (const LibraryFileRequest &f : files)
        if (!f.quiet)
            loud.push_back(f);
    if (!loud.empty())
        zolva::platform::MessageBox(LibraryFileScope::Message(loud),
                                    zolva::platform::MB_OK | zolva::platform::MB_ICONWARNING);
}

} // namespace

LibraryFileScope::LibraryFileScope(bool exportScope) : m_bOutermost(scopes().depth++ == 0)
{
    if (m_bOutermost) {
        scopes().requests.clear();
        scopes().exportScope = exportScope;
    }
}

LibraryFileScope::~LibraryFileScope()
{
    OpenScopes &s = scopes();
    --s.depth;
    if (!m_bOutermost)
        return;
    std::vector<LibraryFileRequest> named;
    for (const LibraryFileRequest &r : Unreadable())
        if (s.exportScope || r.fresh)
            named.push_back(r);
    s.requests.clear();
    show(named);
}

const std::vector<LibraryFileRequest> &LibraryFileScope::Requests() const { return scopes().requests; }

std::vector<LibraryFileRequest> LibraryFileScope::Unreadable() const
{
    std::vector<LibraryFileRequest> out;
    for (const LibraryFileRequest &r : scopes().requests)
        if (r.reason != 0)
            out.push_back(r);
    return out;
}

void LibraryFileScope::Note(const QString &path, int reason, bool quiet, const QString &block, bool fresh)
{
    const QString file = zolva::cad::DxfNameOf(path);
    LibraryFileRequest r{file, reason, quiet, block, fresh};
    OpenScopes &s = scopes();
    if (s.depth == 0) {
        if (r.reason != 0)
            show({r});
        return;
    }
    const auto same = std::find_if(s.requests.begin(), s.requests.end(),
                                   [&](const LibraryFileRequest &x) { return x.path == file && x.block == block; });
    if (same == s.requests.end()) {
        s.requests.push_back(r);
    } else {
        same->quiet = same->quiet && quiet;
        same->fresh = same->fresh || fresh;
        if (same->reason == 0)
            same->reason = r.reason;
    }
}

bool LibraryFileScope::IsOpen() { return scopes().depth > 0; }

int LibraryFileScope::ReasonOf(const QString &path, const zolva::cad::CadError *e)
{
    if (!QFileInfo::exists(zolva::cad::DxfNameOf(path)))
        return 979507; // does not exist
    if (!e)
        return 979506; // cannot be opened
    const QString &m = e->message();
    if (e->code() == zolva::cad::kFileNotFound)
        return 979507;
    if (m.contains(QLatin1String("cut short")) || m.contains(QLatin1String("no EOF")) ||
        m.contains(QLatin1String("ends inside a section")))
        return 979503;
    if (m.contains(QLatin1String("damaged DXF drawing")))
        return 979504;
    if (m.contains(QLatin1String("not a DXF drawing")))
        return 979505;
    return 979506;
}

QString LibraryFileScope::Message(const std::vector<LibraryFileRequest> &files)
{
    CLanguage &l = AppLanguage();
    if (files.size() == 1) {
        const LibraryFileRequest &f = files.front();
        return l.GetText(979502).arg(QFileInfo(f.path).fileName(), reasonText(f)) + QLatin1Char('\n') +
               QDir::toNativeSeparators(f.path) + QLatin1Char('\n') + l.GetText(979500);
    }
    QString text = l.GetText(979510);
    for (const LibraryFileRequest &f : files)
        text += QStringLiteral("\n%1: %2 (%3)")
                    .arg(QFileInfo(f.path).fileName(), reasonText(f), QDir::toNativeSeparators(f.path));
    return text + QLatin1Char('\n') + l.GetText(979511);
}

} // namespace zolva::drawings
