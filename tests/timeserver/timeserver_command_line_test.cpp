/*
 * Pins down how timeserver_command_line::parse turns a list of arguments into an action with its
 * options or an error text, and what usage() prints. Tests that go on to read options or an error
 * first assert the action, so a wrong outcome ends the test there. Refusals sit mostly in a table
 * of argument lists and message parts, matched as substrings so that the wording around them may
 * change. The last test tries is_loopback_address alone, with hosts on both sides of the line.
 */
#include "app/timeserver/timeserver_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/timeserver/loopback_address.h"

namespace {

using timeserver::timeserver_command_line;
using action = timeserver_command_line::action;

TEST(timeserver_command_line, defaults_serve_real_time_on_loopback) {
    const auto line = timeserver_command_line::parse({});
    ASSERT_EQ(line.what, action::run) << line.error;
    EXPECT_EQ(line.options.host, "127.0.0.1");
    EXPECT_EQ(line.options.port, 8642);
    // The speed is kept as a fraction, here 1/1, so both halves are compared.
    EXPECT_EQ(line.options.speed.numerator(), 1);
    EXPECT_EQ(line.options.speed.denominator(), 1);
    EXPECT_FALSE(line.options.start_minute);
    EXPECT_FALSE(line.options.tls());
    EXPECT_TRUE(line.options.port_file.empty());
}

TEST(timeserver_command_line, takes_every_option_in_both_spellings) {
    // Mixes "--name value" with "--name=value" in one list: a parser that took one argument too
    // many or too few after either form would misread those that follow. The host ::1 is a
    // loopback address and so needs no --allow-remote.
    const auto line = timeserver_command_line::parse({"--host", "::1", "--port=0", "--speed", "0.5", "--start=29000000",
                                                      "--cert", "c.pem", "--key=k.pem", "--port-file", "port.txt"});
    ASSERT_EQ(line.what, action::run) << line.error;
    EXPECT_EQ(line.options.host, "::1");
    EXPECT_EQ(line.options.port, 0);
    EXPECT_EQ(line.options.speed.to_string(), "0.5");
    EXPECT_EQ(line.options.start_minute, 29'000'000);
    EXPECT_TRUE(line.options.tls());
    EXPECT_EQ(line.options.cert_file, "c.pem");
    EXPECT_EQ(line.options.key_file, "k.pem");
    EXPECT_EQ(line.options.port_file, "port.txt");
}

TEST(timeserver_command_line, remote_address_only_when_allowed) {
    EXPECT_EQ(timeserver_command_line::parse({"--host", "0.0.0.0", "--allow-remote"}).what, action::run);
    // The same address as above without the flag, so only the flag can explain the different
    // outcome. The message has to name the flag, or the user would not learn what permits the
    // address.
    const auto refused = timeserver_command_line::parse({"--host", "0.0.0.0"});
    ASSERT_EQ(refused.what, action::error);
    EXPECT_NE(refused.error.find("not a loopback address"), std::string::npos) << refused.error;
    EXPECT_NE(refused.error.find("--allow-remote"), std::string::npos) << refused.error;
}

TEST(timeserver_command_line, help_and_version_win_over_the_rest) {
    EXPECT_EQ(timeserver_command_line::parse({"--port", "1", "--help"}).what, action::help);
    EXPECT_EQ(timeserver_command_line::parse({"--version", "--host", "10.0.0.1"}).what, action::version);
    // A malformed option is still an error: the user should hear about it.
    EXPECT_EQ(timeserver_command_line::parse({"--help", "--bogus"}).what, action::error);
}

// An aggregate, so that each row of the table below can be a braced list. message_part points at a
// string literal, which outlives the copies that gtest keeps of its parameters.
struct bad_line {
    std::vector<std::string> args;
    const char* message_part;
};

class bad_command_lines : public testing::TestWithParam<bad_line> {};

TEST_P(bad_command_lines, are_refused_with_a_message_naming_the_fault) {
    const bad_line& c = GetParam();
    const auto line = timeserver_command_line::parse(c.args);
    ASSERT_EQ(line.what, action::error);
    EXPECT_NE(line.error.find(c.message_part), std::string::npos) << line.error;
}

// Many rows are near misses: 65536 is one past the largest port, 80x begins like a number, and the
// long row of nines does not fit in 64 bits. The row with an escape byte expects it spelled out as
// \x1b, so that an argument cannot steer the terminal that shows the message.
INSTANTIATE_TEST_SUITE_P(
    cases, bad_command_lines,
    testing::Values(bad_line{{"--bogus"}, "unknown option '--bogus'"}, bad_line{{"stray"}, "unknown option 'stray'"},
                    bad_line{{"--port"}, "--port needs a value"}, bad_line{{"--port", "65536"}, "0 to 65535"},
                    bad_line{{"--port", "-1"}, "0 to 65535"}, bad_line{{"--port", "80x"}, "not '80x'"},
                    bad_line{{"--port="}, "option --port needs a value"},
                    bad_line{{"--speed", "0"}, "positive decimal"}, bad_line{{"--speed", "-2"}, "positive decimal"},
                    bad_line{{"--speed", "1e3"}, "not '1e3'"}, bad_line{{"--start", "-5"}, "--start must be"},
                    bad_line{{"--start", "soon"}, "not 'soon'"},
                    bad_line{{"--start", "99999999999999999999"}, "--start must be"},
                    bad_line{{"--cert", "c.pem"}, "--cert and --key go together"},
                    bad_line{{"--key", "k.pem"}, "--cert and --key go together"},
                    bad_line{{"--host", ""}, "--host needs an address"},
                    bad_line{{"--host", "192.168.1.5"}, "refusing to listen on '192.168.1.5'"},
                    bad_line{{"--port-file", ""}, "needs a file name"},
                    bad_line{{"--port-file="}, "option --port-file needs a value"},
                    bad_line{{"--port", "8\x1b[2J"}, "not '8\\x1b[2J'"},
                    bad_line{{"--allow-remote=yes"}, "option --allow-remote takes no value"}));

TEST(timeserver_command_line, usage_explains_every_option_within_80_columns) {
    const std::string usage = timeserver_command_line::usage();
    // The defaults are looked for as text, so changing the default port means changing it in the
    // usage and here too.
    for (const char* part : {"--host ADDR", "(default 127.0.0.1;", "--allow-remote", "--port N", "(default 8642;",
                             "--speed N", "(default 1)", "--start MINUTE", "--cert FILE", "--key FILE",
                             "--port-file FILE", "--help", "--version", "Exit status"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part << " in\n" << usage;
    }
    // start is the first character of a line and end its newline, so end - start is the length
    // without the newline. Text after the last newline is not measured.
    for (std::size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
    }
}

TEST(loopback_address, only_this_machine_counts) {
    // Read as curl reads a host: 127.1 is 127.0.0.1, names in any case.
    for (const char* host : {"127.0.0.1", "127.8.9.10", "::1", "localhost", "LocalHost", "::ffff:127.0.0.1", "127.1"}) {
        EXPECT_TRUE(timeserver::is_loopback_address(host)) << host;
    }
    for (const char* host :
         {"0.0.0.0", "::", "10.0.0.1", "128.0.0.1", "::2", "::ffff:10.0.0.1", "example.invalid", "localhost.", "",
          "127.0.0.1.example.org", "example.org@127.0.0.1", "127.0.0.1/x", "127.0.0.1 ", "127.0.0.1#", "[::1]"}) {
        EXPECT_FALSE(timeserver::is_loopback_address(host)) << host;
    }
}

}  // namespace
