#pragma once

// What start-up needs of the windows: the program's windows side fills it
// in; the tests and the headless runs use one without windows.

#include <functional>

class CCommandLineInfo;
class CSingleDocTemplate;

class CZolvaShell {
public:
    virtual ~CZolvaShell() = default;

    // Lets the main frame show its splash window.
    virtual void EnableSplash(bool enable) = 0;
    // The shell command: creates the document, the main frame and the views
    // (or nothing for a start by automation); false ends the program.
    virtual bool ProcessShellCommand(const CCommandLineInfo &command, const CSingleDocTemplate &docTemplate) = 0;
    virtual bool HasMainWindow() const = 0;
    virtual void ShowMainWindow() = 0;
    // Repaints the main window at once.
    virtual void UpdateMainWindow() = 0;
    // The about box, modal; nothing without windows.
    virtual void ShowAboutBox() {}
    // Runs `then` once the main window, about to be shown, is painted on
    // screen; false when this shell paints nothing (`then` is not kept).
    virtual bool RunAfterFirstPaint(std::function<void()> then)
    {
        static_cast<void>(then);
        return false;
    }
};
