#include "proselecta2_ws.h"

#include "NicotraAnswer.h"
#include "ServiceCommon.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

extern "C" int IsWebserviceRunning(void)
{
    const std::string path = proselecta::pidFilePath();
    if (path.empty())
        return 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return 0;
    // The service holds an exclusive lock; if we can share it, nobody does.
    int running = 0;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        running = errno == EWOULDBLOCK ? 1 : 0;
    ::close(fd);
    return running;
}

extern "C" int StartWebservice(const char *exePath, const char *serviceName, int flag)
{
    if (!exePath || !*exePath || !serviceName)
        return -1;
    if (IsWebserviceRunning())
        return 0;
    const char *noSpawn = std::getenv("PROSELECTA2_WS_NO_SPAWN");
    if (noSpawn && std::strcmp(noSpawn, "1") == 0)
        return 0;
    // The program detaches itself once it holds its pid file and then exits
    // this first process, so waiting for it tells whether it came up.
    char *argv[] = {const_cast<char *>(exePath), const_cast<char *>(serviceName),
                    const_cast<char *>(flag == 1 ? "--background" : "--foreground"), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, exePath, nullptr, nullptr, argv, environ) != 0)
        return -2;
    if (flag != 1)
        return 0;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status))
        return -2;
    if (WEXITSTATUS(status) == 127)
        return -2;
    return IsWebserviceRunning() ? 0 : -3;
}

extern "C" int ProSelecta2PidFile(char *buf, int size)
{
    const std::string path = proselecta::pidFilePath();
    if (!buf || size <= 0 || path.empty() || int(path.size()) >= size)
        return -1;
    std::memcpy(buf, path.c_str(), path.size() + 1);
    return 0;
}

extern "C" int ProSelecta2ServicePid(void)
{
    if (!IsWebserviceRunning())
        return 0;
    const std::string path = proselecta::pidFilePath();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return 0;
    char buf[32] = {};
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    char *end = nullptr;
    const long pid = std::strtol(buf, &end, 10);
    if (end == buf || (*end != '\n' && *end != '\0') || pid <= 0 || pid > INT_MAX)
        return 0;
    // The file is written by the lock's holder; still running means it is that one.
    return IsWebserviceRunning() ? int(pid) : 0;
}

extern "C" int StopWebservice(int pid)
{
    if (pid <= 0)
        return -1;
    if (ProSelecta2ServicePid() != pid)
        return 0;
    if (::kill(pid_t(pid), SIGTERM) != 0)
        return errno == ESRCH ? 0 : -2;
    for (int i = 0; i < 500; ++i) {
        if (!IsWebserviceRunning())
            return 0;
        ::usleep(10000);
    }
    return -2;
}

namespace {

struct Client {
    std::mutex mutex;
    bool polynomials = false;
    std::string lastAnswer;
    std::u16string status;
    zolva::nicotra::Curves curves; // of the last request sent with polynomials on
};

Client &client()
{
    static Client c;
    return c;
}

void putStatus(char16_t *buffer, int size, const std::u16string &text)
{
    if (!buffer || size <= 0)
        return;
    const size_t n = std::min(text.size(), size_t(size - 1));
    std::copy(text.begin(), text.begin() + std::ptrdiff_t(n), buffer);
    buffer[n] = u'\0';
}

// A connected socket to the service, -1 when none can be had. The service
// renames its socket into place right after it takes its lock: a moment's
// retry covers a request sent in between.
int connectService()
{
    const std::string path = zolva::nicotra::SocketPath();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof addr.sun_path)
        return -1;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0)
            return fd;
        const int e = errno;
        ::close(fd);
        if ((e != ENOENT && e != ECONNREFUSED) || !IsWebserviceRunning())
            return -1;
        ::usleep(20000);
    }
    return -1;
}

} // namespace

extern "C" void SetWebserviceCalculatePolynomials(int on)
{
    Client &c = client();
    std::lock_guard lock(c.mutex);
    c.polynomials = on != 0;
}

extern "C" int Blackbox(char16_t *buffer, int size, const char *a3, const char *a4, const char *a5, const char *a6,
                        const char *a7, const char *a8, const char *a9, const char *a10, const char *a11,
                        const char *a12, const char *a13, const char *a14, const char *a15, const char *a16,
                        const char *a17, const char *a18, const char *a19, const char *a20, const char *a21,
                        const char *a22, const char *a23, const char *a24, const char *a25, const char *a26,
                        const char *a27, const char *a28, const char *a29, const char *a30, const char *a31,
                        const char *a32, const char *a33, const char *a34)
{
    Client &c = client();
    std::lock_guard lock(c.mutex);
    c.lastAnswer.clear();
    if (!buffer || size <= 0) {
        c.status = u"Ungueltige Argumente";
        return -3;
    }
    const char *texts[zolva::nicotra::kRequestTexts] = {a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13,
                                                        a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24,
                                                        a25, a26, a27, a28, a29, a30, a31, a32, a33, a34};
    zolva::nicotra::Request request;
    request.polynomials = c.polynomials;
    for (const char *t : texts)
        request.texts.emplace_back(t ? t : "");
    int result = -1;
    // A polynomial request replaces the curves, also by none when it fails.
    if (request.polynomials)
        c.curves = zolva::nicotra::Curves();
    const int fd = IsWebserviceRunning() ? connectService() : -1;
    if (fd >= 0) {
        std::string answer;
        int io = proselecta::writeFrame(fd, zolva::nicotra::EncodeRequest(request), 5000);
        if (io == 0)
            io = proselecta::readFrame(fd, answer, zolva::nicotra::kMaxFrame, 5000);
        if (io == 0 && request.polynomials) {
            std::string curves;
            io = proselecta::readFrame(fd, curves, zolva::nicotra::kMaxFrame, 5000);
            if (io == 0 && !zolva::nicotra::DecodeCurves(curves, c.curves))
                io = -1;
        }
        ::close(fd);
        if (io == 0) {
            c.lastAnswer = answer;
            result = int(answer.size());
        } else {
            result = io == -2 ? -2 : -1;
        }
    }
    c.status = result >= 0 ? u"OK" : result == -2 ? u"Zeitueberschreitung" : u"Dienst nicht erreichbar";
    putStatus(buffer, size, c.status);
    return result;
}

extern "C" void GetWebserviceStatus(char16_t *buffer, int size)
{
    Client &c = client();
    std::lock_guard lock(c.mutex);
    putStatus(buffer, size, c.status);
}

extern "C" void GetWebserviceLastResult(char *buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    Client &c = client();
    std::lock_guard lock(c.mutex);
    const size_t n = std::min(c.lastAnswer.size(), size_t(size - 1));
    std::memcpy(buffer, c.lastAnswer.data(), n);
    buffer[n] = '\0';
}

namespace {

template <size_t N>
int putCurves(float *buffer, int flag, const std::array<float, N> zolva::nicotra::Curves::*which)
{
    if (!buffer || flag != 1)
        return -3;
    Client &c = client();
    std::lock_guard lock(c.mutex);
    const std::array<float, N> &values = c.curves.*which;
    std::copy(values.begin(), values.end(), buffer);
    return c.curves.present ? 0 : -1;
}

} // namespace

extern "C" int GetWebserviceGraphRpm(float *buffer, int flag)
{
    return putCurves(buffer, flag, &zolva::nicotra::Curves::speed);
}

extern "C" int GetWebserviceGraphEta(float *buffer, int flag)
{
    return putCurves(buffer, flag, &zolva::nicotra::Curves::efficiency);
}

extern "C" int GetWebserviceGraphPower(float *buffer, int flag)
{
    return putCurves(buffer, flag, &zolva::nicotra::Curves::power);
}

extern "C" int GetWebserviceGraphSound(float *buffer, int flag)
{
    return putCurves(buffer, flag, &zolva::nicotra::Curves::sound);
}

extern "C" int GetWebserviceGraphLimits(float *buffer, int flag)
{
    return putCurves(buffer, flag, &zolva::nicotra::Curves::limits);
}
