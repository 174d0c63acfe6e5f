#pragma once

#include <string>

namespace proselecta {

// The folder of the pid file, created 0700 when missing; empty on failure.
std::string pidFolder();
std::string pidFilePath();

} // namespace proselecta
