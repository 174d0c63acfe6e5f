#include "ServiceCommon.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/socket.h>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace proselecta {

std::string pidFolder()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string dir;
    if (runtime && *runtime) {
        dir = std::string(runtime) + "/proselecta2_ws";
    } else {
        const char *tmp = std::getenv("TMPDIR");
        dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/proselecta2_ws-" + std::to_string(::getuid());
    }
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st;
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    return dir;
}

std::string pidFilePath()
{
    const std::string dir = pidFolder();
    return dir.empty() ? std::string() : dir + "/service.pid";
}

} // namespace proselecta

namespace proselecta {

namespace {

// Waits for the socket to be ready; 0 ready, -1 failed, -2 timed out.
int waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, timeoutMs);
        if (n > 0)
            return 0;
        if (n == 0)
            return -2;
        if (errno != EINTR)
            return -1;
    }
}

int writeAll(int fd, const char *data, size_t size, int timeoutMs)
{
    while (size > 0) {
        if (const int w = waitFor(fd, POLLOUT, timeoutMs); w != 0)
            return w;
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return -1;
        }
        data += n;
        size -= size_t(n);
    }
    return 0;
}

int readAll(int fd, char *data, size_t size, int timeoutMs)
{
    while (size > 0) {
        if (const int w = waitFor(fd, POLLIN, timeoutMs); w != 0)
            return w;
        const ssize_t n = ::recv(fd, data, size, 0);
        if (n == 0)
            return -1;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return -1;
        }
        data += n;
        size -= size_t(n);
    }
    return 0;
}

} // namespace

int writeFrame(int fd, const std::string &bytes, int timeoutMs)
{
    const std::uint32_t n = std::uint32_t(bytes.size());
    const unsigned char head[4] = {std::uint8_t(n), std::uint8_t(n >> 8), std::uint8_t(n >> 16), std::uint8_t(n >> 24)};
    if (const int w = writeAll(fd, reinterpret_cast<const char *>(head), 4, timeoutMs); w != 0)
        return w;
    return writeAll(fd, bytes.data(), bytes.size(), timeoutMs);
}

int readFrame(int fd, std::string &bytes, unsigned maxBytes, int timeoutMs)
{
    unsigned char head[4];
    if (const int r = readAll(fd, reinterpret_cast<char *>(head), 4, timeoutMs); r != 0)
        return r;
    const std::uint32_t n = std::uint32_t(head[0]) | std::uint32_t(head[1]) << 8 | std::uint32_t(head[2]) << 16
                            | std::uint32_t(head[3]) << 24;
    if (n > maxBytes)
        return -1;
    bytes.assign(n, '\0');
    return readAll(fd, bytes.data(), n, timeoutMs);
}

} // namespace proselecta
