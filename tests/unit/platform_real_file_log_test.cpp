#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/real/file_log.h"

namespace {

using platform::file_log;
using platform::log_level;
using testing::HasSubstr;

class file_log_test : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/durnhollow-log-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        file_ = folder_ / "logs" / "durnhollow.log";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static std::string text_of(const std::filesystem::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<std::string> lines_of(const std::filesystem::path& file) {
        std::istringstream in(text_of(file));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

TEST_F(file_log_test, stamps_lines_and_sends_only_the_loud_ones_to_the_terminal) {
    testing::internal::CaptureStderr();
    {
        file_log log(file_, log_level::warning);
        log.info("tick 1");
        log.warning("the wall is breached\n  at the north gate");
        // Warnings are in the file at once, the info line before them too.
        EXPECT_THAT(text_of(file_), HasSubstr("north gate"));
        log.info("tick 2");
        // The flusher writes info lines out without waiting for more lines.
        for (int i = 0; i < 300 && text_of(file_).find("tick 2") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_THAT(text_of(file_), HasSubstr("tick 2"));
        log.info("tick 3");
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_THAT(terminal, HasSubstr("WARN the wall is breached\n  at the north gate\n"));
    EXPECT_THAT(terminal, testing::Not(HasSubstr("tick")));

    const std::vector<std::string> lines = lines_of(file_);
    ASSERT_EQ(lines.size(), 5u);
    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (INFO|WARN) .*)");
    EXPECT_TRUE(std::regex_match(lines[0], stamp)) << lines[0];
    EXPECT_THAT(lines[0], testing::EndsWith(" INFO tick 1"));
    EXPECT_THAT(lines[1], testing::EndsWith(" WARN the wall is breached"));
    EXPECT_EQ(lines[2], "  at the north gate");
    EXPECT_THAT(lines[4], testing::EndsWith(" INFO tick 3"));  // flushed at destruction
}

TEST_F(file_log_test, rotates_past_the_cap_keeping_the_newest_lines) {
    constexpr std::uintmax_t cap = 2000;
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_) << std::string(1500, 'o') << "\n";  // a previous run's lines count too
    {
        file_log log(file_, log_level::none, cap);
        for (int i = 0; i < 100; ++i) log.info("line " + std::to_string(i) + " " + std::string(60, '.'));
    }
    std::filesystem::path older = file_;
    older += ".1";
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(file_), cap);
    EXPECT_LE(std::filesystem::file_size(older), cap);

    // Together they hold an unbroken run of the newest lines, the newest last.
    std::vector<std::string> lines = lines_of(older);
    const std::vector<std::string> current = lines_of(file_);
    lines.insert(lines.end(), current.begin(), current.end());
    ASSERT_GE(lines.size(), 20u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_THAT(lines[i], HasSubstr(" line " + std::to_string(100 - lines.size() + i) + " "));
}

TEST_F(file_log_test, without_a_file_it_still_logs_to_the_terminal) {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "blocker") << "a file where a folder should be";
    testing::internal::CaptureStderr();
    {
        file_log log(folder_ / "blocker" / "durnhollow.log", log_level::info);
        log.info("first");
        log.warning("second");
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_THAT(terminal, HasSubstr("INFO first"));
    EXPECT_THAT(terminal, HasSubstr("WARN second"));
    // One complaint about the file, not one per line.
    const std::string complaint = "cannot write the log file";
    ASSERT_THAT(terminal, HasSubstr(complaint));
    EXPECT_EQ(terminal.find(complaint), terminal.rfind(complaint));
}

}  // namespace
