#pragma once

// A window whose text the engine sets while it works (the static text of
// the price page that names the section being priced). The windows derive
// from it; tests record the texts.

#include <QString>
#include <QStringList>

namespace zolva::platform {

class CStatusWindow {
public:
    virtual ~CStatusWindow() = default;
    virtual void SetWindowText(const QString &text) = 0;
};

// Keeps every text it was given, in order.
class StatusTextRecorder : public CStatusWindow {
public:
    void SetWindowText(const QString &text) override { texts.append(text); }
    QStringList texts;
};

} // namespace zolva::platform
