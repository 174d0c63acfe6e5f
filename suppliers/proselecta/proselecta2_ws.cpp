#include "proselecta2_ws.h"

#include "ServiceCommon.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
