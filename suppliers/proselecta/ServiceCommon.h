#pragma once

#include <string>

namespace proselecta {

// The folder of the pid file, created 0700 when missing; empty on failure.
std::string pidFolder();
std::string pidFilePath();

// One length-prefixed frame (4 bytes little-endian, then the bytes) on a
// socket, each read or write within `timeoutMs`. 0 done, -1 failed or
// malformed, -2 timed out.
int writeFrame(int fd, const std::string &bytes, int timeoutMs);
int readFrame(int fd, std::string &bytes, unsigned maxBytes, int timeoutMs);

} // namespace proselecta
