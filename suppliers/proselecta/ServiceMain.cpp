// The stand-in of the fan selection web service: a background program that
// holds its pid file's lock while it runs and ends on SIGTERM or SIGINT.
// Usage: ProSelecta2_webservice <service name> [--background|--foreground]

#include "ServiceCommon.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

// 0 when the lock is ours, 1 when another service holds it, 2 on failure.
int lockPidFile(int &fd)
{
    const std::string path = proselecta::pidFilePath();
    if (path.empty())
        return 2;
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return 2;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        fd = -1;
        return 1;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) != ssize_t(pid.size()))
        return 2;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool background = argc < 3 || std::strcmp(argv[2], "--foreground") != 0;
    int ready[2] = {-1, -1};
    if (background) {
        if (::pipe(ready) != 0)
            return 2;
        const pid_t child = ::fork();
        if (child < 0)
            return 2;
        if (child > 0) {
            // The first process ends when the service holds its lock (or gave up).
            ::close(ready[1]);
            char code = 2;
            if (::read(ready[0], &code, 1) != 1)
                code = 2;
            return code;
        }
        ::close(ready[0]);
        ::setsid();
    }
    int fd = -1;
    const int outcome = lockPidFile(fd);
    if (background) {
        const char code = char(outcome == 1 ? 0 : outcome);
        if (::write(ready[1], &code, 1) != 1) {
        }
        ::close(ready[1]);
    }
    if (outcome != 0)
        return outcome == 1 ? 0 : 2;
    if (background) {
        if (::chdir("/") != 0) {
        }
        std::freopen("/dev/null", "r", stdin);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    while (!g_stop)
        ::pause();
    ::close(fd);
    return 0;
}
