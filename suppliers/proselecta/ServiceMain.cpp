// The stand-in of the fan selection web service: a background program that
// holds its pid file's lock while it runs, answers one selection request a
// connection on its Unix socket and ends on SIGTERM or SIGINT.
// Usage: ProSelecta2_webservice <service name> [--background|--foreground]

#include "NicotraAnswer.h"
#include "ServiceCommon.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

// A listening socket at `path` (0600); -1 on failure.
int listenAt(const std::string &path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof addr.sun_path)
        return -1;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    ::unlink(path.c_str());
    const mode_t old = ::umask(0177);
    const int bound = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    ::umask(old);
    if (bound != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        ::unlink(path.c_str());
        return -1;
    }
    return fd;
}

void serve(int listener)
{
    while (!g_stop) {
        // A short wait so that a signal between the test and the wait still ends the loop.
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0)
            continue;
        const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            continue; // a signal, or a peer that went away
        std::string payload;
        zolva::nicotra::Request request;
        if (proselecta::readFrame(c, payload, zolva::nicotra::kMaxFrame, 5000) == 0
            && zolva::nicotra::DecodeRequest(payload, request)
            && proselecta::writeFrame(c, zolva::nicotra::Answer(request), 5000) == 0 && request.polynomials)
            proselecta::writeFrame(c, zolva::nicotra::EncodeCurves(zolva::nicotra::ChosenCurves(request)), 5000);
        ::close(c);
    }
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
    // Listen first: whoever sees the lock taken may send at once.
    const std::string socketPath = zolva::nicotra::SocketPath();
    const std::string pendingPath = socketPath + "." + std::to_string(::getpid());
    const int listener = socketPath.empty() ? -1 : listenAt(pendingPath);
    int fd = -1;
    int outcome = listener < 0 ? 2 : lockPidFile(fd);
    if (outcome == 0 && ::rename(pendingPath.c_str(), socketPath.c_str()) != 0)
        outcome = 2;
    if (outcome != 0 && listener >= 0) {
        ::close(listener);
        ::unlink(pendingPath.c_str());
    }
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
    // No restart: a signal must end the wait in accept().
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    serve(listener);
    ::close(listener);
    ::unlink(socketPath.c_str());
    ::close(fd);
    return 0;
}
