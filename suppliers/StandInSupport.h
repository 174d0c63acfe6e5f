#pragma once

// Helpers of the stand-in libraries' own code (never included by the program).

#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace zolva::standin {

// Result codes shared by the folder checks of the stand-ins.
constexpr int FolderOk = 0;
constexpr int FolderNotFound = -1; // no such folder (or not a folder)
constexpr int FolderNullArgument = -2;
constexpr int FolderTooLong = -3; // longer than the caller's buffer allows

// Checks a zero-terminated folder text read from a buffer of `capacity`
// bytes: it must end inside the buffer and name an existing folder.
inline int checkFolder(const char *folder, std::size_t capacity) noexcept
{
    if (!folder)
        return FolderNullArgument;
    if (::strnlen(folder, capacity) >= capacity)
        return FolderTooLong;
    struct stat st {};
    return ::stat(folder, &st) == 0 && S_ISDIR(st.st_mode) ? FolderOk : FolderNotFound;
}

// Empties a reply text the caller handed over by address; a null pointer
// or a null buffer is left alone.
inline void clearReply(char **reply) noexcept
{
    if (reply && *reply)
        (*reply)[0] = '\0';
}

// A request slot (a double) read as a whole number: what no int holds (not a
// number, out of range) reads as 0, never as undefined behaviour.
inline int wholeSlot(double v) noexcept
{
    return std::isfinite(v) && std::abs(v) < 2147483647.0 ? static_cast<int>(v) : 0;
}

// Whether the process's messages are Italian: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set, as the C library reads them (the program
// sets LANGUAGE to its interface language). Anything else is English.
inline bool italianMessages() noexcept
{
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *v = std::getenv(name);
        if (v && *v)
            return std::strncmp(v, "it", 2) == 0;
    }
    return false;
}

} // namespace zolva::standin
