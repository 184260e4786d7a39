#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

// Runs `work` with a file size limit of `bytes`: every write past it fails
// as on a full disk, after taking what fits, with the system's "File too
// large" (the signal the limit raises is ignored meanwhile).
template <typename Work> void withFileSizeLimit(rlim_t bytes, Work work)
{
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    work();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
}
