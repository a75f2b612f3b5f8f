#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/real/xdg_browser.h"

namespace {

using testing::HasSubstr;

struct recording_log final : platform::log {
    std::vector<std::string> lines;
    void write(platform::log_level, std::string_view line) override { lines.emplace_back(line); }
};

// Whether DONE comes true within a deadline that even a loaded machine
// meets: the opener is another process, and its speed is not ours.
template <typename Done>
bool eventually(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The state of process PID ('Z': ended, not yet collected) if it is a child
// of this one, else 0. Read with plain read(2): a process may end while its
// stat is read, and the stream library throws on that.
char child_state(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char buffer[512];
    const ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (got <= 0) return 0;
    buffer[got] = '\0';
    // "pid (name) state ppid ...": the name may hold spaces, not ')'.
    const char* close = std::strrchr(buffer, ')');
    char state = 0;
    long parent = 0;
    if (close == nullptr || std::sscanf(close + 1, " %c %ld", &state, &parent) != 2) return 0;
    return parent == static_cast<long>(getpid()) ? state : 0;
}

// Puts a stand-in xdg-open first on PATH that writes down its process and
// its arguments.
class xdg_browser_test : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/durnhollow-browser-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        saved_path_ = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin";
        std::filesystem::create_directories(folder_ / "bin");
        const std::filesystem::path opener = folder_ / "bin" / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\necho $$ > \"" << (folder_ / "pid").string()
                              << "\"\nprintf '%s|' \"$#\" \"$@\" > \"" << (folder_ / "args.part").string()
                              << "\"\n/bin/mv \"" << (folder_ / "args.part").string() << "\" \""
                              << (folder_ / "args").string() << "\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    void TearDown() override {
        // An opener that ended after its browser was gone is collected here,
        // so that no test leaves a zombie child to the tests after it.
        if (const pid_t opener = recorded_opener(); opener > 0) waitpid(opener, nullptr, 0);
        setenv("PATH", saved_path_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }

    std::string recorded_arguments() const {
        const std::filesystem::path args = folder_ / "args";
        if (!eventually([&] { return std::filesystem::exists(args); })) {
            ADD_FAILURE() << "the stand-in xdg-open wrote no arguments to " << args << " within 60 s";
            return {};
        }
        std::ifstream in(args);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The stand-in's process, once it has written its arguments; 0 if none ran.
    pid_t recorded_opener() const {
        if (!std::filesystem::exists(folder_ / "args")) return 0;
        long pid = 0;
        std::ifstream(folder_ / "pid") >> pid;
        return static_cast<pid_t>(pid);
    }

    std::filesystem::path folder_;
    std::string saved_path_;
    recording_log log_;
};

TEST_F(xdg_browser_test, only_web_links_leave_the_game) {
    setenv("PATH", (folder_ / "bin").c_str(), 1);
    platform::xdg_browser browser(log_);
    for (const char* refused :
         {"file:///etc/passwd", "ftp://files.example.org/", "javascript:alert(1)", "mailto:a@example.org", "",
          "http://", " https://example.org", "httpx://example.org", "https://example.org/\nsecond line"}) {
        SCOPED_TRACE(refused);
        const platform::result outcome = browser.open_link(refused);
        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.error.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ / "args"));
}

TEST_F(xdg_browser_test, the_link_reaches_xdg_open_as_one_argument_without_a_shell) {
    setenv("PATH", (folder_ / "bin").c_str(), 1);
    platform::xdg_browser browser(log_);
    const std::string link = "HTTPS://example.org/a b?x=1&y='2';$(touch pwned)`id`";
    const platform::result outcome = browser.open_link(link);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(recorded_arguments(), "1|" + link + "|");
}

TEST_F(xdg_browser_test, an_opener_that_has_ended_is_collected_by_the_next_poll) {
    setenv("PATH", (folder_ / "bin").c_str(), 1);
    platform::xdg_browser browser(log_);
    ASSERT_TRUE(browser.open_link("https://example.org/").ok);
    recorded_arguments();
    const pid_t opener = recorded_opener();
    ASSERT_GT(opener, 0) << "the stand-in xdg-open did not say which process it is";
    ASSERT_TRUE(eventually([&] { return child_state(opener) == 'Z'; }))
        << "the stand-in xdg-open (process " << opener << ") did not end within 60 s";
    browser.poll();
    EXPECT_EQ(child_state(opener), 0) << "the ended xdg-open (process " << opener << ") is still to be collected";
}

TEST_F(xdg_browser_test, a_missing_xdg_open_is_an_error) {
    setenv("PATH", (folder_ / "nowhere").c_str(), 1);
    platform::xdg_browser browser(log_);
    const platform::result outcome = browser.open_link("https://example.org/");
    EXPECT_FALSE(outcome.ok);
    EXPECT_THAT(outcome.error, HasSubstr("xdg-open"));
}

}  // namespace
