#pragma once

// The log of an unattended "/F9" run: progress marks as "%d\t%s\n" lines,
// milliseconds since the log's first line, then the text. The run opens the
// log when it begins; marks written while no log is open are dropped.

#include <QString>

#include <cstdint>
#include <functional>

class QFile;

// The open log of the run, or none.
QFile *RunLogFile();
// Opens (replaces) the run's log; false when it cannot be created.
bool OpenRunLog(const QString &path);
void CloseRunLog();

// Writes one line to `log` when it is open. The first line ever written
// starts the clock.
void WriteRunLogLine(QFile *log, const QString &text);

// Milliseconds since the system started, in 32 bits, as the log counts them.
std::uint32_t GetTickCount();
// Tests give the log a clock of their own (empty: the system's).
void SetTickSource(std::function<std::uint32_t()> source);
// Forgets the start time (tests).
void ResetRunLogClock();
