/*
 * Reads settings from an ini file and from the command line, and checks the result, the arguments
 * left over or the error text. The fixture tests point the XDG variables at a fresh temp folder,
 * so the variables must be set before load_settings looks for its default file. The larger tests
 * walk a table of cases: a row puts the settings file in place, runs the loader and states what
 * must come out. The last test stands outside the fixture and checks the XDG folder functions
 * against environment variables it sets itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/real/settings_loader.h"
#include "platform/real/xdg_paths.h"

namespace {

using platform::log_level;
using platform::settings;
using testing::HasSubstr;

// Points the XDG folders at a fresh temp folder, so the default settings file is ours.
class settings_loader_test : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/durnhollow-settings-XXXXXX";
        // A fatal failure in SetUp skips the test body, so no test goes on to load settings while
        // the XDG variables still point elsewhere.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // The last argument, 1, replaces a value that is already in the environment. Without it a
        // developer's own XDG_CONFIG_HOME would stay in force.
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
        // An ofstream does not make missing folders, so the default file's folder has to exist
        // before write() is called.
        std::filesystem::create_directories(folder_ / "durnhollow");
    }
    void TearDown() override {
        // The variables go before the folder does, so a later test in the same process does not
        // inherit a path to a deleted folder.
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(folder_);
    }
    // Opening the stream empties an older file, and the temporary stream closes at the end of the
    // statement, so the text is written out before the loader opens the file.
    void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
    std::filesystem::path default_file() const { return folder_ / "durnhollow" / "settings.ini"; }

    std::filesystem::path folder_;
};

TEST_F(settings_loader_test, reads_the_file_then_lets_the_command_line_win) {
    // No default_file_text means that there is no file, which is a different case from an empty
    // one. leftover holds the arguments the loader must hand back, in their order.
    struct case_t {
        const char* name;
        std::optional<std::string> default_file_text;
        std::vector<std::string> args;
        std::function<void(const settings&)> check;
        std::vector<std::string> leftover;
    };
    // Compared with a default-built settings object, so a changed default does not break the first
    // row. The row's check refers to this object and relies on it outliving the table.
    const settings defaults;
    const case_t cases[] = {
        {"nothing at all",
         std::nullopt,
         {},
         [&](const settings& s) {
             EXPECT_EQ(s.time_endpoint, defaults.time_endpoint);
             EXPECT_EQ(s.terminal_log_level, defaults.terminal_log_level);
         },
         {}},
        {"every key, comments, blank and CRLF lines",
         "\xEF\xBB\xBF# my settings\n\n  time_endpoint = https://time.example.org/now \r\n"
         "data_dir=/srv/durnhollow\nlog_level = none\ncommunity_link = https://c/#fragment\n"
         "tutorial_video_link = https://t\nstore_page_link = https://s\nadvert_game_id = game-7\n",
         {},
         [](const settings& s) {
             // The blanks around the value and the carriage return before the newline are gone,
             // and the byte order mark at the head of the file did not upset the reading.
             EXPECT_EQ(s.time_endpoint, "https://time.example.org/now");
             EXPECT_EQ(s.data_dir, "/srv/durnhollow");
             EXPECT_EQ(s.terminal_log_level, log_level::none);
             // A # inside a value belongs to the value; it makes a comment at the start of a line,
             // as in "# my settings".
             EXPECT_EQ(s.community_link, "https://c/#fragment");
             EXPECT_EQ(s.tutorial_video_link, "https://t");
             EXPECT_EQ(s.store_page_link, "https://s");
             EXPECT_EQ(s.advert_game_id, "game-7");
         },
         {}},
        {"both option forms override the file, unknown arguments pass through in order",
         "log_level = none\ndata_dir = /from/file\n",
         {"--speed", "60", "--log-level=info", "--data-dir", "/from/args", "play", "--advert-id=x", "--", "--data-dir",
          "z"},
         [](const settings& s) {
             // The file says none and the command line says info, so info must win. Both
             // "--name=value" and "--name value" are taken.
             EXPECT_EQ(s.terminal_log_level, log_level::info);
             // The value comes from the --data-dir before the "--". The one after it is no longer
             // read as an option and goes to leftover with its "z", while the plain word "play"
             // does not end the options: --advert-id=x after it still counts.
             EXPECT_EQ(s.data_dir, "/from/args");
             EXPECT_EQ(s.advert_game_id, "x");
         },
         {"--speed", "60", "play", "--", "--data-dir", "z"}},
        {"loopback http endpoints, as curl reads them",
         std::nullopt,
         {"--time-endpoint", "http://localhost:8642/t", "--time-endpoint=http://127.9.8.7/t", "--time-endpoint",
          "http://127.1/t", "--time-endpoint=HTTP://LOCALHOST/t", "--time-endpoint", "http://[::1]:80/t"},
         [](const settings& s) { EXPECT_EQ(s.time_endpoint, "http://[::1]:80/t"); },
         {}},
        {"named settings file replaces the default one",
         "advert_game_id = from-default\n",
         {"--settings", "NAMED"},
         [](const settings& s) { EXPECT_EQ(s.advert_game_id, "from-named"); },
         {}},
    };
    // Written once before the loop, which removes and rewrites the default file and leaves this
    // one alone.
    write(folder_ / "named.ini", "advert_game_id = from-named\n");
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a row that wants no file would read the one left by the row before it.
        std::filesystem::remove(default_file());
        if (c.default_file_text) write(default_file(), *c.default_file_text);
        // The rows are const, so NAMED is replaced in a copy.
        std::vector<std::string> args = c.args;
        for (std::string& a : args)
            if (a == "NAMED") a = (folder_ / "named.ini").string();

        settings s;
        std::vector<std::string> leftover;
        const platform::result outcome = platform::load_settings(args, s, leftover);
        // Stops the whole test when a load fails, since the checks below would then look at
        // settings that were not fully read.
        ASSERT_TRUE(outcome.ok) << outcome.error;
        c.check(s);
        EXPECT_EQ(leftover, c.leftover);
    }
}

TEST_F(settings_loader_test, bad_input_is_refused_naming_where_it_came_from) {
    // says lists pieces that must all be in the error: the file and line for a bad line, or the
    // option's name for a bad argument.
    struct case_t {
        const char* name;
        std::string file_text;
        std::vector<std::string> args;
        std::vector<std::string> says;
    };
    const std::string file = default_file().string();
    const case_t cases[] = {
        {"unknown key", "log_level = info\ncolour = red\n", {}, {file, "line 2", "colour"}},
        {"no equals sign", "# fine\nlog_level info\n", {}, {file, "line 2", "key = value"}},
        {"bad level in the file", "log_level = loud\n", {}, {file, "line 1", "loud", "debug, info, warning or none"}},
        {"bad level on the command line", "", {"--log-level", "shouty"}, {"--log-level", "shouty"}},
        {"not a web endpoint", "", {"--time-endpoint=ftp://127.0.0.1/t"}, {"--time-endpoint", "http:// or https://"}},
        {"plain http off this computer",
         "time_endpoint = http://time.example.org/t\n",
         {},
         {file, "line 1", "https://"}},
        {"loopback look-alike host", "", {"--time-endpoint", "http://127.0.0.1.example.org/t"}, {"https://"}},
        {"loopback only as user name", "", {"--time-endpoint", "http://localhost@example.org/t"}, {"https://"}},
        {"no host", "", {"--time-endpoint", "http://:80/t"}, {"no host"}},
        {"a path where curl reads a host", "", {"--time-endpoint", "http:///t"}, {"https://"}},
        {"bad port", "", {"--time-endpoint", "http://127.0.0.1:99999/t"}, {"port"}},
        {"option without its value", "", {"--data-dir"}, {"--data-dir", "needs a value"}},
        {"named file missing", "", {"--settings", "/nonexistent/durnhollow.ini"}, {"/nonexistent/durnhollow.ini"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows about the command line write an empty file, so nothing in the file can be the cause
        // of their error.
        write(default_file(), c.file_text);
        settings s;
        std::vector<std::string> leftover;
        const platform::result outcome = platform::load_settings(c.args, s, leftover);
        // A failed expectation here does not end the loop, so the remaining rows still run.
        EXPECT_FALSE(outcome.ok);
        for (const std::string& part : c.says) EXPECT_THAT(outcome.error, HasSubstr(part));
    }
}

// Read only from a regular file of a sane size: a pipe would hang the start
// for ever, a link to an endless device would read until memory runs out.
TEST_F(settings_loader_test, only_a_regular_file_of_at_most_a_mebibyte_is_read) {
    // make puts something other than a readable settings file at the path it is given; says is the
    // part of the error that tells what was found there.
    struct case_t {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    };
    // The last row is one byte past the limit: (1 << 20) + 1 = 1,048,577 bytes. The ASSERT inside
    // the pipe's lambda leaves just the lambda, not the test.
    const case_t cases[] = {
        {"a named pipe", [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         "is not a file but a named pipe"},
        {"a link to an endless device",
         [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "is not a file but a device"},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
         "is not a file but a folder"},
        {"past a mebibyte", [](const std::filesystem::path& f) { std::ofstream(f) << std::string((1 << 20) + 1, '#'); },
         "larger than 1 MiB"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears whatever the row before left there, be it a pipe, a link or a folder. For a link
        // it removes the link itself and not the device it points to.
        std::filesystem::remove_all(default_file());
        c.make(default_file());
        settings s;
        std::vector<std::string> leftover;
        const platform::result outcome = platform::load_settings({}, s, leftover);
        EXPECT_FALSE(outcome.ok);
        EXPECT_THAT(outcome.error, HasSubstr(default_file().string()));
        EXPECT_THAT(outcome.error, HasSubstr(c.says));
    }
    // A mebibyte of comments is still a settings file.
    std::filesystem::remove_all(default_file());
    // Exactly at the limit: 1,048,552 hash signs and the 24 bytes of "\nadvert_game_id = probe\n",
    // newlines included, make 1,048,576.
    write(default_file(), std::string((1 << 20) - 24, '#') + "\nadvert_game_id = probe\n");
    settings s;
    std::vector<std::string> leftover;
    const platform::result outcome = platform::load_settings({}, s, leftover);
    EXPECT_TRUE(outcome.ok) << outcome.error;
    // The setting is on the last line, so this also shows that the file was read to its end and
    // not cut.
    EXPECT_EQ(s.advert_game_id, "probe");
}

TEST_F(settings_loader_test, refuses_values_that_would_mean_something_else_further_down) {
    struct case_t {
        const char* name;
        std::string file_text;
        std::vector<std::string> args;
        std::vector<std::string> says;
    };
    const std::string file = default_file().string();
    using namespace std::string_literals;
    const case_t cases[] = {
        // The check would read 127.0.0.1 after the @, curl the C string up to
        // the NUL: plain http to a remote host.
        {"NUL in the time endpoint",
         "time_endpoint = http://time.example.org\0@127.0.0.1/t\n"s,
         {},
         {file, "line 1", "time_endpoint", "control character", "\\x00"}},
        {"escape sequence in an id", "advert_game_id = game\x1b[31m7\n", {}, {"advert_game_id", "\\x1b[31m"}},
        {"bell in a folder on the command line", "", {"--data-dir=/srv/\a"}, {"--data-dir", "control character"}},
        {"tab inside a link", "community_link = https://chat.example.org/\tinvite\n", {}, {"community_link"}},
        {"space in the time endpoint", "", {"--time-endpoint", "http://127.0.0.1/a b"}, {"--time-endpoint", "space"}},
        {"space in the time endpoint's host", "time_endpoint = https://time.example .org/t\n", {}, {"line 1", "space"}},
        {"script as a link", "community_link = javascript:alert(1)\n", {}, {"line 1", "community link", "https://"}},
        {"file as a link", "", {"--tutorial-video-link", "file:///etc/passwd"}, {"--tutorial-video-link", "https://"}},
        {"no link at all", "store_page_link = the store\n", {}, {"line 1", "store page link"}},
        {"link without a host", "", {"--store-page-link=https://"}, {"--store-page-link", "no host"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        write(default_file(), c.file_text);
        settings s;
        std::vector<std::string> leftover;
        const platform::result outcome = platform::load_settings(c.args, s, leftover);
        EXPECT_FALSE(outcome.ok);
        for (const std::string& part : c.says) EXPECT_THAT(outcome.error, HasSubstr(part));
        // No byte below 0x20 may reach the message, not even a newline. The cast matters where
        // char is signed: a byte such as 0xc3 would be negative there and fail the comparison.
        for (const char ch : outcome.error) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << outcome.error;
    }
}

TEST_F(settings_loader_test, a_bad_line_is_quoted_escaped_and_cut_short) {
    // 409,600 bytes; two copies and the byte between them make 819,201, below 1,048,576, so it is
    // the line that gets refused and not the size of the file.
    const std::string huge(400 * 1024, 'x');  // two of them still under the file's cap
    // The first line opens with terminal sequences, the second hides one control byte 409,600
    // characters in. Neither has an equals sign, so neither can pass as a setting.
    for (const std::string& line : {"\x1b]0;owned\x07\x1b[2J" + huge, huge + "\x9b" + huge}) {
        write(default_file(), "log_level = info\n" + line + "\n");
        settings s;
        std::vector<std::string> leftover;
        const platform::result outcome = platform::load_settings({}, s, leftover);
        ASSERT_FALSE(outcome.ok);
        EXPECT_THAT(outcome.error, HasSubstr("line 2"));
        // The line is over 400 KiB long, so a message this short can quote just a small part of
        // it.
        EXPECT_LT(outcome.error.size(), 400u);
        EXPECT_EQ(outcome.error.find('\x1b'), std::string::npos);
        EXPECT_EQ(outcome.error.find('\x07'), std::string::npos);
        // The bytes must show up as readable text: the doubled backslash in the expected string
        // stands for one real backslash followed by x1b.
        if (line.front() == '\x1b') {
            EXPECT_THAT(outcome.error, HasSubstr("\\x1b]0;owned\\x07"));
        }
    }
    // An unknown key is cut as well, and its value is not shown at all.
    write(default_file(), std::string(5000, 'k') + " = secret\n");
    settings s;
    std::vector<std::string> leftover;
    const platform::result outcome = platform::load_settings({}, s, leftover);
    // At most 40 of the 5000 letters may stand in a row, which is why the matcher below looks for
    // a run of 41.
    ASSERT_FALSE(outcome.ok);
    // The key is cut; the message goes on with the list of the known settings.
    EXPECT_THAT(outcome.error, testing::Not(HasSubstr(std::string(41, 'k'))));
    EXPECT_LT(outcome.error.size(), 700u);  // with the names of every known setting
    EXPECT_THAT(outcome.error, testing::Not(HasSubstr("secret")));
}

TEST_F(settings_loader_test, data_dir_defaults_to_the_xdg_data_folder_and_help_lists_every_option) {
    settings s;
    // With no data_dir set, the folder is XDG_DATA_HOME with "durnhollow" added. A data_dir that
    // is set is used as it stands, with nothing added.
    EXPECT_EQ(platform::data_dir_of(s), folder_ / "data" / "durnhollow");
    s.data_dir = "/elsewhere";
    EXPECT_EQ(platform::data_dir_of(s), "/elsewhere");

    // Built while the fixture's variables are in force, so the default paths it prints lie in the
    // temp folder and can be checked below.
    const std::string help = platform::settings_help();
    for (const char* flag :
         {"--settings FILE", "--time-endpoint URL", "--data-dir DIR", "--log-level LEVEL", "--community-link URL",
          "--tutorial-video-link URL", "--store-page-link URL", "--advert-id ID"})
        EXPECT_THAT(help, HasSubstr(flag));
    // The defaults that depend on where the game runs.
    EXPECT_THAT(help, HasSubstr((folder_ / "durnhollow" / "settings.ini").string()));
    EXPECT_THAT(help, HasSubstr((folder_ / "data" / "durnhollow").string()));
}

TEST(xdg_paths, follow_absolute_xdg_variables_and_ignore_relative_ones) {
    // dir is called again after each change of the variable, so these functions must read the
    // environment anew; an answer remembered from the first call would fail the second check.
    struct case_t {
        const char* variable;
        std::filesystem::path (*dir)();
        const char* below_home;
    };
    const char* real_home = std::getenv("HOME");
    // Copied before HOME is changed, because setenv may invalidate the text that getenv pointed
    // to.
    const std::string saved_home = real_home != nullptr ? real_home : "";
    setenv("HOME", "/home/tester", 1);
    for (const case_t& c : {case_t{"XDG_DATA_HOME", platform::xdg_data_dir, ".local/share"},
                            case_t{"XDG_STATE_HOME", platform::xdg_state_dir, ".local/state"},
                            case_t{"XDG_CONFIG_HOME", platform::xdg_config_dir, ".config"}}) {
        SCOPED_TRACE(c.variable);
        setenv(c.variable, "/custom/place", 1);
        EXPECT_EQ(c.dir(), "/custom/place/durnhollow");
        // A relative path counts as if the variable were not set: XDG_DATA_HOME then gives
        // /home/tester/.local/share/durnhollow, the same as after unsetenv.
        setenv(c.variable, "relative/place", 1);
        EXPECT_EQ(c.dir(), std::filesystem::path("/home/tester") / c.below_home / "durnhollow");
        unsetenv(c.variable);
        EXPECT_EQ(c.dir(), std::filesystem::path("/home/tester") / c.below_home / "durnhollow");
    }
    // The pointer is now just a sign of whether HOME was set at all, as an unset HOME and an empty
    // one are not the same. The text comes from the copy.
    if (real_home != nullptr)
        setenv("HOME", saved_home.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
