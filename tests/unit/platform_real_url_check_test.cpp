/*
 * Holds url_check's reading of URLs to what curl makes of them, and checks how quoted_text shows
 * text with awkward bytes. The first tests are tables with the answers written out: scheme, host
 * and loopback for URLs that parse, a piece of the error for those that do not. The later ones
 * write no answers down but give the same URL to url_check::parse and to curl's read_url, first
 * for a fixed list and then for random URLs, and compare outcome, error, scheme and host. Those
 * comparisons need the shared http_library to have loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <string>

#include "platform/real/http_library_file.h"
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
        // The raw URL may hold a zero byte or a line break, so the trace shows it quoted.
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
    // The bytes c2 9b are well-formed UTF-8 but stand for a control character, so they are escaped
    // although c3 a9 passes. Their literal is split before 31m because a hex escape takes in every
    // hex digit that follows it.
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
        // A null shown marks the long case: of 100 bytes the first 80 are kept, with the dots
        // inside the quotes and the count outside.
        if (c.shown != nullptr) {
            EXPECT_EQ(shown, c.shown);
        } else {
            EXPECT_EQ(shown, "\"" + std::string(80, 'x') + "...\" (100 bytes in all)");
        }
    }
    EXPECT_EQ(platform::quoted_text("it's", '\''), "'it\\'s'");
}

// The plainest loopback form is read without loading curl; it must read as
// curl reads it, and whatever is not quite that form must go to curl.
void expect_read_as_curl_reads(const std::string& url) {
    const platform::http_library* curl = platform::http_library_file::shared().library;
    // A failed ASSERT leaves just this helper, so the caller's loop goes on to its next URL.
    ASSERT_NE(curl, nullptr) << platform::http_library_file::shared().error;
    url_check ours;
    const platform::result read = url_check::parse(url, ours);
    const platform::url_reading theirs = curl->read_url(url);
    EXPECT_EQ(read.ok, theirs.outcome.ok) << read.error << " / " << theirs.outcome.error;
    EXPECT_EQ(read.error, theirs.outcome.error);
    if (!read || !theirs.outcome) return;
    EXPECT_EQ(ours.scheme(), theirs.scheme);
    EXPECT_EQ(ours.host(), theirs.host);
}

TEST(url_check, the_plain_loopback_form_and_its_near_misses_read_as_curl_reads_them) {
    // No expected answers stand here, since curl's reading is the answer. Several entries sit at a
    // limit or one past it, such as ports 65535 and 65536 or the octets 255 and 256.
    for (const char* url : {
             "http://127.0.0.1:8642/time/minutes-since-unix-epoch.php",
             "http://localhost/",
             "https://127.0.0.1",
             "http://0.0.0.0:1/a~b_c.d-e/",
             "http://255.255.255.255:65535",
             "http://127.0.0.01/",
             "http://127.1/",
             "http://0x7f.0.0.1/",
             "http://256.0.0.1/",
             "http://127.0.0.1./",
             "http://127.0.0.1.example.org/",
             "http://127.0.0.1:65536/",
             "http://127.0.0.1:0/",
             "http://127.0.0.1:08642/",
             "http://127.0.0.1:/",
             "http://127.0.0.1:80:81/",
             "http://LOCALHOST/",
             "HTTP://127.0.0.1/",
             "http://127.0.0.1@example.org/",
             "http://127.0.0.1\\@example.org/",
             "http://127.0.0.1%2f@example.org/",
             "http://127.0.0.1#@example.org/",
             "http://127.0.0.1?@example.org/",
             "http://127.0.0.1/a?b#c",
             "http://[::1]:80/",
             "http:/127.0.0.1/",
             "http:///127.0.0.1/",
             "http://",
         }) {
        SCOPED_TRACE(url);
        expect_read_as_curl_reads(url);
    }
}

RC_GTEST_PROP(url_check, urls_made_of_the_plain_forms_pieces_read_as_curl_reads_them, ()) {
    const auto piece = [](std::vector<std::string> pieces) { return *rc::gen::elementOf(pieces); };
    const auto number = [] {
        const auto written = [](int n) { return std::to_string(n); };
        // The upper bounds of inRange are exclusive: 0 to 299 straddles the octet limit 255, and 0
        // to 69999 the port limit 65535. The third choice can give an empty string, leading zeros
        // or a hex form such as 0x7.
        return *rc::gen::oneOf(rc::gen::map(rc::gen::inRange(0, 300), written),
                               rc::gen::map(rc::gen::inRange(0, 70000), written),
                               rc::gen::container<std::string>(rc::gen::elementOf(std::string("0123456789x"))));
    };
    std::string url = piece({"http", "https", "HTTP", "ftp", "http:"}) + piece({"://", ":/", "://", ":///"});
    if (*rc::gen::arbitrary<bool>()) {
        url += piece({"localhost", "LocalHost", "localhost.", "example.org"});
    } else {
        // One to five parts, so that hosts with too few or too many numbers for a dotted address
        // come up beside those with four.
        const int parts = *rc::gen::inRange(1, 6);
        for (int i = 0; i < parts; ++i) url += (i > 0 ? "." : "") + number();
    }
    if (*rc::gen::arbitrary<bool>()) url += ":" + number();
    url += *rc::gen::container<std::string>(rc::gen::elementOf(std::string("/az09._~-@:?#%\\[]")));
    RC_LOG() << url;
    const platform::http_library* curl = platform::http_library_file::shared().library;
    RC_ASSERT(curl != nullptr);
    url_check ours;
    const platform::result read = url_check::parse(url, ours);
    const platform::url_reading theirs = curl->read_url(url);
    RC_ASSERT(read.ok == theirs.outcome.ok);
    RC_ASSERT(read.error == theirs.outcome.error);
    if (read) {
        RC_ASSERT(ours.scheme() == theirs.scheme);
        RC_ASSERT(ours.host() == theirs.host);
    }
}

}  // namespace
