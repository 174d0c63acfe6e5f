#pragma once

// A full disk for one test: while it lives, no file of this process grows
// past `bytes` (the soft RLIMIT_FSIZE; the write that would pass it fails
// with EFBIG instead of raising SIGXFSZ).

#include <csignal>
#include <sys/resource.h>

namespace zolva::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_before{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_ok = false;
};

} // namespace zolva::test
