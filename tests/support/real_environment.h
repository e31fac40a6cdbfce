// What a test does when it cannot set up the real X server or sound server it needs. Where the test
// command installed the real tools (tools/test.sh sets KELVORO_REAL_TOOLS_INSTALLED=1, and so does
// CI), a missing environment is broken, and the test fails saying why; elsewhere it is skipped with
// its reason, since a developer's machine may lack the tools.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace kelvoro::testing {

inline bool realToolsInstalled()
{
    const char* value = std::getenv("KELVORO_REAL_TOOLS_INSTALLED");
    return value && std::string_view(value) == "1";
}

} // namespace kelvoro::testing

// Ends the test: a failure where the real tools were installed, a skip elsewhere; `why` says what
// could not be set up.
#define KELVORO_NO_REAL_ENVIRONMENT(why)                                                               \
    do {                                                                                               \
        const std::string kelvoroWhy = (why);                                                          \
        if (::kelvoro::testing::realToolsInstalled())                                                  \
            FAIL() << kelvoroWhy << " (the test command installed the real tools, so this is a fault)"; \
        GTEST_SKIP() << kelvoroWhy;                                                                    \
    } while (false)
