#pragma once

// Helpers of the stand-in libraries' own code (never included by the program).

#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <cstring>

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

} // namespace zolva::standin
