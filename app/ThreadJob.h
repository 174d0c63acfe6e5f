#pragma once

// A background job: Run() works on a worker thread while the user-interface
// thread reads the status (0 never started, 9 running, then Run's result)
// and may ask it to stop. Results reach a window only as a posted
// WindowMessageEvent. Status, stop request and notify target are atomics.
//
// A derived job must call Wait() in its destructor, so that Run never runs
// on a half-destroyed object.

#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <thread>

class QObject;

class CThreadJob {
public:
    static constexpr int kRunning = 9;

    CThreadJob();
    virtual ~CThreadJob();
    CThreadJob(const CThreadJob &) = delete;
    CThreadJob &operator=(const CThreadJob &) = delete;

    // The job body, on the worker thread; its result becomes the status.
    virtual int Run() = 0;
    // Starts the worker; false when it cannot be created (the status is then
    // as before) or the job is still running.
    virtual bool Start(QObject *owner, unsigned message);
    virtual void SetStop(bool stop);

    // Posts the notify message to the owner, when enabled and both are set.
    void PostNotify(quintptr wParam, qintptr lParam);
    void SetNotify(QObject *owner, unsigned message);

    int GetStatus() const { return m_nStatus.load(); }
    bool IsStopRequested() const { return m_bStop.load(); }
    // Waits for a running worker to end.
    void Wait();

    // The worker's entry: runs the job and stores its result.
    static int ThreadProc(CThreadJob *job);

private:
    std::atomic<int> m_nStatus{0};
    std::atomic<bool> m_bStop{false};
    std::atomic<QObject *> m_pNotifyWnd{nullptr};
    std::atomic<unsigned> m_nNotifyMsg{0};
    std::atomic<bool> m_bNotify{false};
    std::mutex m_threadMutex; // guards m_thread between Start and Wait
    std::thread m_thread;
};
