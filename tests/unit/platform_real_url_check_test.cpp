#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/real/quoted_text.h"
#include "platform/real/url_check.h"

namespace {

using platform::url_check;
using testing::HasSubstr;

TEST(url_check, reads_scheme_and_host_the_way_curl_will_connect) {
    struct case_t {
        std::string url;
        const char* scheme;
        const char* host;
        bool loopback;
    };
    using namespace std::string_literals;
    for (const case_t& c : {
             case_t{"https://time.example.org/now", "https", "time.example.org", false},
             case_t{"HTTP://LocalHost:8642/t", "http", "LocalHost", true},
             case_t{"http://127.1/t", "http", "127.0.0.1", true},  // short and hex forms, normalised
             case_t{"http://0x7f.0.0.9/t", "http", "127.0.0.9", true},
             case_t{"http://[::1]:80/t", "http", "::1", true},
             case_t{"http://[::ffff:127.0.0.1]/t", "http", "::ffff:127.0.0.1", true},
             case_t{"http://localhost@example.org/t", "http", "example.org", false},
             case_t{"http://127.0.0.1\\@example.org/t", "http", "example.org", false},
             case_t{"http://127.0.0.1.example.org/t", "http", "127.0.0.1.example.org", false},
             case_t{"http:///t", "http", "t", false},  // curl takes t for the host
             case_t{"ftp://127.0.0.1/f", "ftp", "127.0.0.1", true},
         }) {
        SCOPED_TRACE(c.url);
        url_check parsed;
        const platform::result read = url_check::parse(c.url, parsed);
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(parsed.scheme(), c.scheme);
        EXPECT_EQ(parsed.host(), c.host);
        EXPECT_EQ(parsed.on_loopback(), c.loopback);
    }
}

TEST(url_check, refuses_what_curl_would_not_fetch_as_written) {
    struct case_t {
        std::string url;
        const char* says;
    };
    using namespace std::string_literals;
    for (const case_t& c : {
             case_t{"http://time.example.org\0@127.0.0.1/"s, "control character"},
             case_t{"http://127.0.0.1/\r\nHost: x", "control character"},
             case_t{"http://127.0.0.1/a b", "space"},
             case_t{"127.0.0.1/t", "no scheme"},
             case_t{"http://", "no host"},
             case_t{"http://:80/", "no host"},
             case_t{"http://127.0.0.1:65536/", "bad port"},
             case_t{"http://[::1/", "curl"},
             case_t{"", "no scheme"},
         }) {
        SCOPED_TRACE(platform::quoted_text(c.url));
        url_check parsed;
        const platform::result read = url_check::parse(c.url, parsed);
        EXPECT_FALSE(read);
        EXPECT_THAT(read.error, HasSubstr(c.says));
    }
}

TEST(url_check, bare_addresses_count_as_loopback_only_when_plainly_a_host) {
    for (const char* address : {"127.0.0.1", "127.255.0.3", "127.1", "::1", "localhost", "LOCALHOST"})
        EXPECT_TRUE(url_check::is_loopback_address(address)) << address;
    for (const char* address : {"", "0.0.0.0", "::", "128.0.0.1", "localhost.", "x@127.0.0.1", "127.0.0.1/x",
                                "127.0.0.1 ", "[::1]", "127.0.0.1#x", "127.0.0.1?x", "example.org"})
        EXPECT_FALSE(url_check::is_loopback_address(address)) << address;
}

TEST(quoted_text, escapes_controls_and_broken_utf8_and_cuts_long_text) {
    struct case_t {
        std::string text;
        const char* shown;
    };
    using namespace std::string_literals;
    for (const case_t& c : {
             case_t{"plain", "\"plain\""},
             case_t{"say \"hi\" \\ now", "\"say \\\"hi\\\" \\\\ now\""},
             case_t{"a\0b\tc\r\n\x1b[2J\x7f"s, "\"a\\x00b\\tc\\r\\n\\x1b[2J\\x7f\""},
             case_t{"caf\xc3\xa9 \xe2\x9c\x93", "\"caf\xc3\xa9 \xe2\x9c\x93\""},  // whole UTF-8 passes
             case_t{"\xc2\x9b"
                    "31m \xff \xe2\x9c",
                    "\"\\xc2\\x9b31m \\xff \\xe2\\x9c\""},  // C1 control, stray bytes
             case_t{std::string(100, 'x'), nullptr},
         }) {
        SCOPED_TRACE(c.text.substr(0, 20));
        const std::string shown = platform::quoted_text(c.text);
        if (c.shown != nullptr) {
            EXPECT_EQ(shown, c.shown);
        } else {
            EXPECT_EQ(shown, "\"" + std::string(80, 'x') + "...\" (100 bytes in all)");
        }
    }
    EXPECT_EQ(platform::quoted_text("it's", '\''), "'it\\'s'");
}

}  // namespace
