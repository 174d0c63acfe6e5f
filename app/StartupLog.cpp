#include "app/StartupLog.h"

#include <QFile>

#include <memory>
#include <time.h>

namespace {
std::unique_ptr<QFile> g_runLog;
std::uint32_t g_startTick = 0;
std::function<std::uint32_t()> g_tickSource;
} // namespace

QFile *RunLogFile()
{
    return g_runLog.get();
}

bool OpenRunLog(const QString &path)
{
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    g_runLog = std::move(f);
    return true;
}

void CloseRunLog()
{
    g_runLog.reset();
}

std::uint32_t GetTickCount()
{
    if (g_tickSource)
        return g_tickSource();
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::uint32_t(std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u);
}

void SetTickSource(std::function<std::uint32_t()> source)
{
    g_tickSource = std::move(source);
}

void ResetRunLogClock()
{
    g_startTick = 0;
}

void WriteRunLogLine(QFile *log, const QString &text)
{
    if (!log || !log->isOpen())
        return;
    if (g_startTick == 0)
        g_startTick = GetTickCount();
    const std::int32_t elapsed = std::int32_t(GetTickCount() - g_startTick);
    log->write(QString::number(elapsed).toUtf8() + '\t' + text.toUtf8() + '\n');
    log->flush();
}
