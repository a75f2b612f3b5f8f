/*
 * Opens shared libraries by name and binds functions from them, with the C library as the one that
 * is there. A row binds two names in order, then either calls both or checks that the error names
 * what was missing. A failure sticks: once the library or one function is not found, later binds
 * leave their pointers null.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/real/shared_library.h"

namespace {

using platform::shared_library;
using testing::HasSubstr;

TEST(shared_library_test, binds_functions_that_work_and_names_what_is_missing) {
    struct row {
        const char* soname;
        const char* first;   // bound first
        const char* second;  // bound after it
        const char* error;   // empty: both bound
    };
    const row rows[] = {
        {"libc.so.6", "strlen", "strcmp", ""},
        {"libc.so.6", "durnhollow_no_such_function", "strlen", "libc.so.6 has no durnhollow_no_such_function"},
        {"libdurnhollow-no-such-library.so.0", "strlen", "strcmp", "libdurnhollow-no-such-library.so.0"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.soname) + " " + r.first);
        shared_library library(r.soname);
        // Taking the type from the real declaration keeps the signature right for the calls below.
        decltype(&std::strlen) first = nullptr;
        decltype(&std::strcmp) second = nullptr;
        library.bind(first, r.first);
        library.bind(second, r.second);
        if (*r.error == '\0') {
            EXPECT_TRUE(library.usable());
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(first("durnhollow"), 10u);
            EXPECT_EQ(second("a", "a"), 0);
        } else {
            EXPECT_FALSE(library.usable());
            EXPECT_THAT(library.error(), HasSubstr(r.error));
            // Nothing is bound after a failure, not even what is there.
            EXPECT_EQ(second, nullptr);
        }
    }
}

}  // namespace
