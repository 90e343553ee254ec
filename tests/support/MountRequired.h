#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

namespace tv::test {

// In CI (CI set) every tool is installed and the tests run as root, so a
// mount that was tried and failed is a failure there, not a skip: otherwise a
// broken mount would report green for the only tests on that file system.
inline bool mountFailureFails() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0';
}

}  // namespace tv::test

// Ends the test (or its SetUp) unless the mount was made: skipped where a
// tool, a device or the privilege is missing, failed where the mount itself
// failed in CI.
#define TV_REQUIRE_MOUNT(mounted, broken, why)                                   \
    do {                                                                         \
        if (!(mounted)) {                                                        \
            if ((broken) && ::tv::test::mountFailureFails()) FAIL() << (why);    \
            GTEST_SKIP() << (why);                                               \
        }                                                                        \
    } while (false)
