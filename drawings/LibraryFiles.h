#pragma once

// The drawing library's files a drawing asks for. While a scope is open,
// every file asked for is noted with what became of it; the files that
// could not be read are named in one message when the outermost scope
// closes, and the rest is drawn. An export's scope names every such file
// its drawings met (one message for an export of many units and drawings);
// a redraw's names those this drawing had not met before. Without a scope
// each unreadable file is named as it is met.

#include <QString>
#include <QStringList>

#include <vector>

namespace zolva::cad {
class CadError;
}

namespace zolva::drawings {

struct LibraryFileRequest {
    QString path;  // the file read: the .dxf of a .dwg name
    int reason = 0; // 0 read; else the text id of why not (979503-979507, 979512 the block is not in it)
    bool quiet = false; // asked for by a unit that shows no messages
    QString block; // a block of the file asked for by name
    bool fresh = true; // read now, not known from before by the open drawing
};

class LibraryFileScope {
public:
    explicit LibraryFileScope(bool exportScope = false);
    ~LibraryFileScope();
    LibraryFileScope(const LibraryFileScope &) = delete;
    LibraryFileScope &operator=(const LibraryFileScope &) = delete;

    // Every file asked for since the outermost scope opened, each once.
    const std::vector<LibraryFileRequest> &Requests() const;
    // The files of Requests() that could not be read.
    std::vector<LibraryFileRequest> Unreadable() const;

    // Notes a file asked for, `reason` 0 when it was read (the outermost
    // open scope; without one a message at once when it could not be read).
    static void Note(const QString &path, int reason, bool quiet, const QString &block = QString(), bool fresh = true);
    // Whether a scope is open.
    static bool IsOpen();
    // The reason's text id of a read failure (`error` may be null).
    static int ReasonOf(const QString &path, const zolva::cad::CadError *error);
    // The one message that names `files`, the reasons in the interface's language.
    static QString Message(const std::vector<LibraryFileRequest> &files);

private:
    bool m_bOutermost = false;
};

} // namespace zolva::drawings
