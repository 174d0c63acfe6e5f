#include "proselecta2_ws.h"

#include "ServiceCommon.h"

#include <cerrno>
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
