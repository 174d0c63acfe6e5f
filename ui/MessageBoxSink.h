#pragma once

// Shows the engine's messages as real message boxes.

#include "platform/Messages.h"

class MessageBoxSink : public zolva::platform::MessageSink {
public:
    int show(const QString &text, const QString &caption, unsigned flags) override;
};
