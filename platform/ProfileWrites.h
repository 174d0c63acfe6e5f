#pragma once

// How many times a profile (platform/Profile.h) has been written or pointed
// at another file since the program started: a value read from the profile
// once is read again when this has moved.

#include <QtGlobal>

namespace zolva::platform {

quint64 ProfileWritesSoFar();

} // namespace zolva::platform
