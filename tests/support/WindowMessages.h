#pragma once

// A receiver that notes the window messages (WindowMessageEvent) it gets.

#include "platform/Notifier.h"

#include <QEvent>

#include <vector>

namespace zolva::test {

template <typename Base>
class MessageCatcher : public Base {
public:
    using Base::Base;
    std::vector<unsigned> messages;

protected:
    bool event(QEvent *e) override
    {
        if (auto *m = dynamic_cast<platform::WindowMessageEvent *>(e)) {
            messages.push_back(m->message());
            return true;
        }
        return Base::event(e);
    }
};

} // namespace zolva::test
