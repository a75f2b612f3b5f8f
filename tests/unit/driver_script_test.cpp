/*
 * Runs short scripts through the script driver in memory and checks the exit status together with
 * the printed text. A finished script gives 0, a bad line or a failed save 2, and a store whose
 * folder is missing 1. Several scripts put a harmless command after the line under test, so its
 * output, or the lack of it, shows whether the run went on. The store tests work in a temporary
 * folder, and one of them lowers the file size limit of the whole process to make real saves fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/driver/log_digest.h"
#include "app/driver/script_driver.h"
#include "tests/unit/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct played {
    int status;
    std::string out;
};

// Each call builds its own driver and feeds it the whole script, so a test that needs earlier
// values sets them within the script or passes them in as text. The output is copied out before
// the stream goes away.
played play(const std::string& script, durnhollow::script_driver::options opts = {}) {
    std::ostringstream out;
    std::istringstream in(script);
    durnhollow::script_driver driver(std::move(opts), out);
    const int status = driver.run(in);
    return {status, out.str()};
}

// The same log is handed over four times, yet each line may count only once: frames 0 and 1 write
// "frame line" twice and frame 2 once, which makes 5. Debug lines are gathered by text and printed
// after the others, which stay in the order they were written.
TEST(driver_log, lines_written_every_frame_are_counted_once_a_text_and_the_rest_keep_their_order) {
    platform::recording_log log;
    durnhollow::log_digest digest;
    for (int frame = 0; frame < 3; ++frame) {
        log.debug("frame line");
        if (frame == 1) log.info("once");
        log.debug(frame == 2 ? "last" : "frame line");
        digest.take(log);
    }
    log.warning("careful");
    digest.take(log);
    EXPECT_EQ(digest.print(),
              "log: once\n"
              "log warning: careful\n"
              "log debug: frame line (5 times)\n"
              "log debug: last (1 time)\n");
    EXPECT_EQ(digest.print(), "") << "a print starts the count afresh";
}

TEST(driver_log, a_script_sees_the_main_screens_frame_line_counted_per_log_command) {
    // One second of run is 60 frames with one line each. The first log command empties the count,
    // so the second shows only the 30 frames after it and not 90.
    const played p = play("sets lang eng\nminute 29000000\nopen SampleScene 1\nrun 1\nlog\nframes 30\nlog\n");
    ASSERT_EQ(p.status, 0) << p.out;
    EXPECT_THAT(p.out, HasSubstr("log debug: kek3 (60 times)\n"));
    EXPECT_THAT(p.out, HasSubstr("log debug: kek3 (30 times)\n"));
    EXPECT_THAT(p.out, Not(HasSubstr("log: kek3")));
}

TEST(driver_script, every_command_the_help_lists_is_one_the_driver_runs) {
    const std::string help = durnhollow::script_driver::commands_help();
    ASSERT_TRUE(help.starts_with("Commands: ")) << help;
    // Items are " | "-separated; a wrapped line ends in " |".
    std::string items = help.substr(10);
    // Undoes the line wrapping first, turning the five characters of a wrapped separator into the
    // plain one, so that a single separator is left to split at.
    for (std::size_t at; (at = items.find(" |\n  ")) != std::string::npos;) items.replace(at, 5, " | ");
    int listed = 0;
    for (std::size_t from = 0; from < items.size();) {
        // The last item has no separator after it: find then gives npos, min turns that into the
        // end of the text, and the step of three past it ends the loop.
        const std::size_t bar = std::min(items.find(" | ", from), items.size());
        const std::string item = items.substr(from, bar - from);
        from = bar + 3;
        const std::string name = item.substr(0, item.find_first_of(" \n"));
        SCOPED_TRACE(name);
        ++listed;
        // The command is run bare, without its arguments. It may well complain about that; only
        // not being known at all counts as a failure here.
        EXPECT_THAT(play(name + "\n").out, Not(HasSubstr("unknown command")));
    }
    // Guards the loop itself: if the split found few items or none, the checks above would pass
    // without showing anything.
    EXPECT_GE(listed, 25);
    // Shows that the text searched for above is what the driver really prints for an unknown name.
    EXPECT_THAT(play("jump\n").out, HasSubstr("error: unknown command: jump"));
}

TEST(driver_script, a_key_the_game_has_no_name_for_ends_the_script_and_lists_those_it_has) {
    for (const char* line : {"key", "key Tab", "key ctrl+tab", "key 5", "key tab tab"}) {
        SCOPED_TRACE(line);
        // The second line would print something about food if it ran, so its absence from the
        // output shows that the script stopped at the bad key.
        const played p = play(std::string(line) + "\nget food\n");
        EXPECT_EQ(p.status, 2);
        EXPECT_THAT(p.out, HasSubstr("error: key needs one of tab, shift+tab, enter, space, escape, left, right, up, "
                                     "down, 1, 2, 3, 4, f1: " +
                                     std::string(line)));
        EXPECT_THAT(p.out, Not(HasSubstr("food")));
    }
    EXPECT_EQ(play("key tab\nfocus\n").out, "focus: none\n");  // no screen opened: nowhere to go
}

TEST(driver_script, a_malformed_argument_is_told_for_what_it_is) {
    const struct {
        const char* line;
        const char* said;
    } cases[] = {
        // -1 is a whole number: what is wrong is the one past 32 bits.
        {"draws -1 99999999999", "error: draws needs 32-bit whole numbers: draws -1 99999999999"},
        {"draws x", "error: draws needs 32-bit whole numbers: draws x"},
        {"journal 0", "error: journal takes one number of events, at least 1: journal 0"},
        {"journal 1 2", "error: journal takes one number of events, at least 1: journal 1 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const played p = play(std::string(c.line) + "\n");
        EXPECT_EQ(p.status, 2);
        EXPECT_EQ(p.out, std::string(c.said) + "\n");
    }
}

TEST(driver_script, a_byte_order_mark_before_the_first_line_is_skipped_and_a_nul_is_an_error_never_echoed) {
    const played marked = play("\xEF\xBB\xBFset food 12\nget food\n");
    EXPECT_EQ(marked.status, 0) << marked.out;
    EXPECT_EQ(marked.out, "food = 12\n");

    const played later = play("get food\n\xEF\xBB\xBFget food\n");
    EXPECT_EQ(later.status, 2) << "only the first line may carry the mark";

    // The lengths are given because a string built from a plain literal would end at the NUL. In
    // the first one, \000 is the NUL and the 2 after it an ordinary character: ten characters, the
    // NUL and the 2 make 12. The last one shows that even a comment line is refused.
    for (const std::string& line : {std::string("set food 1\0002", 12), std::string("get fo\0od", 9),
                                    std::string("\0", 1), std::string("# a comment\0", 12)}) {
        SCOPED_TRACE(line.substr(0, line.find('\0')));
        const played p = play("get day\n" + line + "\nget food\n");
        EXPECT_EQ(p.status, 2);
        // The first line still ran and printed, so lines are checked as they are reached and not
        // all up front.
        EXPECT_EQ(p.out, "day = (absent)\nerror: line 2: a NUL byte inside the line\n");
    }
}

TEST(driver_store, a_store_in_a_missing_folder_is_refused_and_the_folder_not_made) {
    const temp_folder temp("durnhollow-driver");
    const std::filesystem::path folder = temp / "no" / "such";
    const played p = play("get food\n", {.store_file = folder / "game.db"});
    EXPECT_EQ(p.status, 1);
    EXPECT_THAT(p.out, HasSubstr("error: the folder"));
    EXPECT_THAT(p.out, HasSubstr("does not exist"));
    // Looks for the upper of the two missing folders, so a path made only in part would be noticed
    // too.
    EXPECT_FALSE(std::filesystem::exists(temp / "no"));
}

// Files may grow only to `bytes` while it lives: writes past it fail (EFBIG)
// instead of stopping the process.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal is ignored before the limit is lowered, and the destructor goes the other way
        // round, so at no moment is the low limit in force while the signal could still end the
        // process.
        old_handler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, which is what lets an
        // ordinary process raise the soft one again afterwards.
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~file_size_limit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, old_handler_);
    }
    // A copy would restore the saved limit and handler a second time, perhaps while another limit
    // is in force.
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

TEST(driver_store, a_failed_save_is_said_once_and_the_run_ends_with_status_2) {
    const temp_folder temp("durnhollow-driver");
    const std::filesystem::path file = temp / "game.db";
    // Declared outside the block so that the result outlives the limit, which holds for the whole
    // process and should be gone before the checks report anything.
    played p;
    {
        const file_size_limit limit(256 * 1024);
        // Too big to fit: every commit from here on fails.
        const std::string huge(512 * 1024, 'x');
        // The value is 512 KiB against a limit of 256 KiB. The commands after it go on using the
        // values in memory, which is why food can still be read.
        p = play("set food 12\nsets lang " + huge + "\nrun 0.5\nget food\nsets lang eng\n", {.store_file = file});
    }
    EXPECT_EQ(p.status, 2) << p.out.substr(0, 400);
    EXPECT_THAT(p.out, HasSubstr("error: save: "));
    // The first and the last place found are the same only if the message occurs exactly once.
    EXPECT_EQ(p.out.find("error: save: "), p.out.rfind("error: save: ")) << "said once while it keeps failing";
    EXPECT_THAT(p.out, HasSubstr("food = 12")) << "the run goes on after the failure";
}

}  // namespace

namespace {

TEST(driver_script, export_prints_the_save_line_and_import_takes_it_back_or_says_why_it_changes_nothing) {
    const played exported = play("set food 4321\nexport\n");
    ASSERT_EQ(exported.status, 0);
    const std::string line = exported.out.substr(0, exported.out.find('\n'));
    EXPECT_TRUE(line.starts_with("durnhollow-save-1:")) << exported.out;

    // Food is set to 1 beforehand, so the 4321 printed afterwards can only have come from the
    // imported line.
    const played imported = play("set food 1\nimport " + line + "\nget food\n");
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.out, "imported\nfood = 4321\n");

    const played refused = play("set food 1\nimport durnhollow-save-9:AAAA:0123456789abcdef\nget food\n");
    // A refused import is reported but does not end the script, unlike a malformed command: the
    // status stays 0, and the next line shows food still at 1.
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.out, "error: import: the save is of version 9, newer than this game reads (1)\nfood = 1\n");
}

}  // namespace
