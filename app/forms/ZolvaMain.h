#pragma once

// The program: checks for a display, builds the Qt application, runs
// start-up and the event loop. `onShown` is called once the main window is
// up (the start-up benchmark uses it to stop there); `messages` takes the
// message boxes in place of real boxes (null: real boxes).

#include <functional>

class QWidget;

namespace zolva::platform {
class MessageSink;
}

int ZolvaMain(int &argc, char **argv, const std::function<void(QWidget *)> &onShown = {},
              zolva::platform::MessageSink *messages = nullptr);

// True when a display or an explicit platform (QT_QPA_PLATFORM, -platform)
// is there for the windows.
bool DisplayAvailable(int argc, char **argv);
