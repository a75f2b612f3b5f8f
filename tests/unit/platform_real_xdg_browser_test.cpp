#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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

// Puts a stand-in xdg-open first on PATH that writes down its arguments.
class xdg_browser_test : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/durnhollow-browser-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        saved_path_ = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin";
        std::filesystem::create_directories(folder_ / "bin");
        const std::filesystem::path opener = folder_ / "bin" / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << (folder_ / "args.part").string()
                              << "\"\n/bin/mv \"" << (folder_ / "args.part").string() << "\" \""
                              << (folder_ / "args").string() << "\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    void TearDown() override {
        setenv("PATH", saved_path_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }

    std::string recorded_arguments() const {
        const std::filesystem::path args = folder_ / "args";
        for (int i = 0; i < 1000 && !std::filesystem::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(args);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

// Children of this process that have ended and were never collected.
int zombie_children() {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;  // not a process
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // "pid (name) state ppid ...": the name may hold spaces, not ')'.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        long parent = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &parent) == 2 && state == 'Z' &&
            parent == static_cast<long>(getpid()))
            ++zombies;
    }
    return zombies;
}

TEST_F(xdg_browser_test, an_opener_that_has_ended_is_collected_by_the_next_poll) {
    setenv("PATH", (folder_ / "bin").c_str(), 1);
    platform::xdg_browser browser(log_);
    ASSERT_TRUE(browser.open_link("https://example.org/").ok);
    recorded_arguments();
    for (int i = 0; i < 4000 && zombie_children() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(zombie_children(), 1);
    browser.poll();
    EXPECT_EQ(zombie_children(), 0);
}

TEST_F(xdg_browser_test, a_missing_xdg_open_is_an_error) {
    setenv("PATH", (folder_ / "nowhere").c_str(), 1);
    platform::xdg_browser browser(log_);
    const platform::result outcome = browser.open_link("https://example.org/");
    EXPECT_FALSE(outcome.ok);
    EXPECT_THAT(outcome.error, HasSubstr("xdg-open"));
}

}  // namespace
