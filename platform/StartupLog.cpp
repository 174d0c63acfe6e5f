#include "platform/StartupLog.h"

#include <QFile>

#include <memory>
#include <time.h>

namespace {
// The process's one run log: its file, its clock's start and the clock.
struct RunLog {
    std::unique_ptr<QFile> file;
    std::uint32_t startTick = 0;
    std::function<std::uint32_t()> tickSource;
};
RunLog g_runLog;
} // namespace

QFile *RunLogFile()
{
    return g_runLog.file.get();
}

bool OpenRunLog(const QString &path)
{
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    g_runLog.file = std::move(f);
    return true;
}

void CloseRunLog()
{
    g_runLog.file.reset();
}

std::uint32_t GetTickCount()
{
    if (g_runLog.tickSource)
        return g_runLog.tickSource();
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::uint32_t(std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u);
}

void SetTickSource(std::function<std::uint32_t()> source)
{
    g_runLog.tickSource = std::move(source);
}

void ResetRunLogClock()
{
    g_runLog.startTick = 0;
}

void WriteRunLogLine(QFile *log, const QString &text)
{
    if (!log || !log->isOpen())
        return;
    if (g_runLog.startTick == 0)
        g_runLog.startTick = GetTickCount();
    const std::int32_t elapsed = std::int32_t(GetTickCount() - g_runLog.startTick);
    log->write(QString::number(elapsed).toUtf8() + '\t' + text.toUtf8() + '\n');
    log->flush();
}
