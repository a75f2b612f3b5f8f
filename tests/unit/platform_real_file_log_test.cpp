/*
 * Drives platform::file_log against real files in a temporary folder and against captured stderr,
 * and checks the text that comes out. The tests read the file back whole, either while the log is
 * alive, to see when lines are written, or after its scope closes, since destruction writes out
 * what is left. Terminal capture has to start before the first line is logged and be collected
 * before another capture starts. The cases cover timing, rotation, escaping, cutting, levels and a
 * file that cannot be opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/real/file_log.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/thread_wakeups.h"

namespace {

using platform::file_log;
using platform::log_level;
using testing::HasSubstr;

class file_log_test : public testing::Test {
protected:
    // Members are initialised in declaration order, so temp_ has to stay above folder_ and file_,
    // which are built from its path.
    temp_folder temp_{"durnhollow-log"};
    const std::filesystem::path folder_ = temp_.path();
    const std::filesystem::path file_ = folder_ / "logs" / "durnhollow.log";

    // A file that cannot be opened reads as an empty string, so a test may poll before the log has
    // created it.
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
        // The wait above gives up after 300 rounds of 10 ms, about 3 seconds, without failing;
        // this check is what reports the timeout.
        EXPECT_THAT(text_of(file_), HasSubstr("tick 2"));
        log.info("tick 3");
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_THAT(terminal, HasSubstr("WARN the wall is breached\\n  at the north gate\n"));
    EXPECT_THAT(terminal, testing::Not(HasSubstr("tick")));

    const std::vector<std::string> lines = lines_of(file_);
    ASSERT_EQ(lines.size(), 4u);
    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (INFO|WARN) .*)");
    EXPECT_TRUE(std::regex_match(lines[0], stamp)) << lines[0];
    EXPECT_THAT(lines[0], testing::EndsWith(" INFO tick 1"));
    EXPECT_THAT(lines[1], testing::EndsWith(" WARN the wall is breached\\n  at the north gate"));
    EXPECT_THAT(lines[3], testing::EndsWith(" INFO tick 3"));  // flushed at destruction
}

// Lines a writer puts down itself (the window's loop flushes before it
// sleeps) cost the flusher no wake-up; a line left behind is written by it
// alone, within the delay, in one wake-up.
TEST_F(file_log_test, the_flusher_wakes_only_for_lines_nobody_else_wrote_out) {
    using namespace std::chrono_literals;
    file_log log(file_, log_level::none);
    // Gives the flusher thread time to start and settle into its wait, so that its start-up is not
    // counted in the baseline.
    std::this_thread::sleep_for(50ms);
    const std::optional<long> idle = voluntary_sleeps("log flusher");
    // Two empty optionals compare equal, so without this the checks below could pass with no count
    // at all, and *idle would have no value.
    ASSERT_TRUE(idle.has_value());
    std::this_thread::sleep_for(2 * file_log::flush_delay);
    EXPECT_EQ(voluntary_sleeps("log flusher"), idle) << "woke with nothing to write";

    for (int frame = 0; frame < 3; ++frame) {
        log.info("frame " + std::to_string(frame));
        log.info("its answer");
        log.flush();
    }
    EXPECT_EQ(lines_of(file_).size(), 6u);
    std::this_thread::sleep_for(2 * file_log::flush_delay);
    EXPECT_EQ(voluntary_sleeps("log flusher"), idle) << "woke for lines already written";

    // Taken before the line is logged, so the time measured cannot come out shorter than the real
    // delay.
    const auto written = std::chrono::steady_clock::now();
    log.info("left behind");
    while (lines_of(file_).size() < 7u && std::chrono::steady_clock::now() - written < 10s)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(lines_of(file_).size(), 7u);
    EXPECT_GE(std::chrono::steady_clock::now() - written, file_log::flush_delay) << "not held back";
    std::this_thread::sleep_for(2 * file_log::flush_delay);
    // The count is read after two more delays, so a second, needless wake-up following the write
    // would show as idle + 2.
    EXPECT_EQ(voluntary_sleeps("log flusher"), *idle + 1);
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
    // At 98 bytes a record, 20 fit under the cap (1960 bytes), so a full older file alone holds
    // this many.
    ASSERT_GE(lines.size(), 20u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_THAT(lines[i], HasSubstr(" line " + std::to_string(100 - lines.size() + i) + " "));
}

TEST_F(file_log_test, without_a_file_it_still_logs_to_the_terminal) {
    std::filesystem::create_directories(folder_);
    // A regular file stands where the log needs a folder, so the log file cannot be created
    // whatever the user's permissions.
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
    // If the complaint were absent, find and rfind would both give npos and the comparison below
    // would pass.
    ASSERT_THAT(terminal, HasSubstr(complaint));
    EXPECT_EQ(terminal.find(complaint), terminal.rfind(complaint));
}

// Outside text (a time server's body, a file name) must not forge records or
// steer the terminal: whatever comes in, one line goes out, visibly escaped.
TEST_F(file_log_test, outside_text_becomes_one_visible_record) {
    struct case_t {
        std::string in;
        std::string out;
    };
    const case_t cases[] = {
        {"12\n2031-01-01 00:00:00.000 WARN forged", "12\\n2031-01-01 00:00:00.000 WARN forged"},
        {std::string("before\0after", 12), "before\\0after"},
        {"\x1b]0;title\x07\x1b[2J\x1b[31mred", "\\e]0;title\\x07\\e[2J\\e[31mred"},
        {"cr\rtab\tdel\x7f", "cr\\rtab\\tdel\\x7F"},
        {"C:\\saves\\n", "C:\\\\saves\\\\n"},  // a backslash cannot pass for an escape
        {"\xc3\xbcn\xc3\xaf"
         "code \xe2\x80\x94 \xf0\x9f\x8f\xb0",
         "\xc3\xbcn\xc3\xaf"
         "code \xe2\x80\x94 \xf0\x9f\x8f\xb0"},
        {"c1 \xc2\x9b"
         "31m nel \xc2\x85 ls \xe2\x80\xa8",
         "c1 \\u009B31m nel \\u0085 ls \\u2028"},
        {"raw \x9b \xff \x80", "raw \\x9B \\xFF \\x80"},
        {"cut \xe2\x82 overlong \xc0\xaf surrogate \xed\xa0\x80 big \xf4\x90\x80\x80",
         "cut \\xE2\\x82 overlong \\xC0\\xAF surrogate \\xED\\xA0\\x80 big \\xF4\\x90\\x80\\x80"},
        {"ends in a lead byte \xe2", "ends in a lead byte \\xE2"},
    };
    testing::internal::CaptureStderr();
    {
        file_log log(file_, log_level::info);
        for (const case_t& c : cases) log.info(c.in);
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal.find('\x1b'), std::string::npos);
    EXPECT_EQ(std::count(terminal.begin(), terminal.end(), '\n'), std::size(cases));

    const std::vector<std::string> lines = lines_of(file_);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(lines[i], testing::EndsWith(" INFO " + cases[i].out));
        // The newline in the pattern pins the record's end, so extra text after it on the terminal
        // fails.
        EXPECT_THAT(terminal, HasSubstr(" INFO " + cases[i].out + "\n"));
    }
}

TEST_F(file_log_test, long_lines_are_cut_at_a_whole_character_with_a_marker) {
    constexpr std::size_t limit = file_log::max_line_bytes;
    struct case_t {
        const char* name;
        std::string in;
        std::string kept;
        std::size_t left_out;
    };
    const std::string e_acute = "\xc3\xa9";
    std::string acutes;
    for (std::size_t i = 0; i < limit; ++i) acutes += e_acute;
    // left_out counts bytes of the input, not of the escaped output. With a limit of 100, the
    // escapes case would keep x and 49 two-byte escapes, 99 bytes, and leave out 51 of the 100
    // line breaks. The letters case keeps limit - 1 bytes, since another two-byte letter would end
    // one past the limit; its numbers hold for an even limit.
    const case_t cases[] = {
        {"plain", std::string(limit + 5000, 'a'), std::string(limit, 'a'), 5000},
        {"just fits", std::string(limit, 'b'), std::string(limit, 'b'), 0},
        // An escape is never split: the one that does not fit is left out whole.
        {"escapes", "x" + std::string(limit, '\n'),
         "x" +
             [&] {
                 std::string s;
                 for (std::size_t i = 0; i < (limit - 1) / 2; ++i) s += "\\n";
                 return s;
             }(),
         limit - (limit - 1) / 2},
        {"two-byte letters", "x" + acutes, "x" + acutes.substr(0, limit - 2), acutes.size() - (limit - 2)},
    };
    {
        file_log log(file_, log_level::none);
        for (const case_t& c : cases) log.info(c.in);
    }
    const std::vector<std::string> lines = lines_of(file_);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string marker =
            cases[i].left_out == 0 ? "" : " [cut: " + std::to_string(cases[i].left_out) + " more bytes]";
        EXPECT_THAT(lines[i], testing::EndsWith(" INFO " + cases[i].kept + marker));
    }
}

}  // namespace

TEST(file_log_levels, debug_lines_are_kept_only_when_the_player_asks_for_them) {
    temp_folder temp{"durnhollow-log-debug"};
    for (const log_level asked : {log_level::info, log_level::debug}) {
        SCOPED_TRACE(static_cast<int>(asked));
        // Each pass has a log file of its own, so the first pass's text cannot satisfy the second.
        const auto file = temp.path() / (asked == log_level::debug ? "debug.log" : "info.log");
        {
            file_log log(file, asked);
            // What the log says it keeps is what reaches the file.
            EXPECT_EQ(log.keeps(log_level::debug), asked == log_level::debug);
            EXPECT_TRUE(log.keeps(log_level::info));
            EXPECT_TRUE(log.keeps(log_level::warning));
            EXPECT_FALSE(log.keeps(log_level::none));
            testing::internal::CaptureStderr();
            log.debug("kek3");
            log.info("normal boot");
            log.flush();
            // Ends the capture and drops the text. Google Test allows one stderr capture at a
            // time, so leaving it open would abort the second pass.
            testing::internal::GetCapturedStderr();
        }
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_THAT(text, HasSubstr("normal boot"));
        EXPECT_EQ(text.find("kek3") != std::string::npos, asked == log_level::debug) << text;
    }
}
