/*
 * Tests a notifier that holds timed notes, in a saved game's table or in memory, and hands the due
 * ones to a worker thread that shows them. Most tests replace the showing step with a recorder
 * that fills shown_, and move time by passing made-up values to poll() or show_missed(). They call
 * settle() before they read shown_, because the worker writes it without a lock. Two tests use the
 * built-in showing step instead: one with a bus address nobody serves, one with a private bus
 * whose notification service takes calls and does not answer. Where a store is used, they also
 * check that notes end up marked as shown, even when showing failed.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/real/desktop_notifications.h"
#include "platform/real/sqlite_store.h"
#include "tests/unit/temp_folder.h"

namespace {

using platform::desktop_notifications;
using platform::local_notification;
using platform::result;
using testing::ElementsAre;
using urgency = desktop_notifications::urgency;
using namespace std::chrono_literals;

// C linkage makes this the C library's own environ, although it is declared inside an unnamed
// namespace. spawn() passes it on, so a variable set by scoped_env reaches the children started
// afterwards.
extern "C" char** environ;

// The level is dropped, so tests can check what was logged and how often, but not how severe it
// was.
struct recording_log final : platform::log {
    std::vector<std::string> lines;
    void write(platform::log_level, std::string_view line) override { lines.emplace_back(line); }
};

// The defaulted comparison is what ElementsAre and EXPECT_EQ use, so a wrong urgency fails a test
// just as a wrong title does.
struct shown_note {
    std::string title;
    std::string text;
    urgency level;
    bool operator==(const shown_note&) const = default;
};

// Sets an environment variable for one scope.
class scoped_env {
public:
    // Keeps the pointer, not a copy of the name, so the name must outlive this object; string
    // literals do. The old value has to be copied before setenv, which may invalidate what getenv
    // returned.
    scoped_env(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~scoped_env() {
        // An empty optional means the variable was not set at all, which differs from set but
        // empty, so it is removed rather than set to "".
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps after someone else had changed it.
    scoped_env(const scoped_env&) = delete;
    scoped_env& operator=(const scoped_env&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Starts argv[0] (searched in PATH) with stdout into a pipe; its pid, or -1.
pid_t spawn(const std::vector<std::string>& args, int* stdout_fd) {
    std::vector<char*> argv;
    // The pointers lead into args, which outlives the spawn call. The cast is there because
    // posix_spawnp wants char* const[]; the list must end in a null pointer.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdout_fd != nullptr) {
        // Both ends close themselves on exec, so no child keeps a stray copy that would hold the
        // pipe open. The copy that dup2 makes as descriptor 1 does not inherit the flag and stays
        // open as the child's stdout.
        if (pipe2(out, O_CLOEXEC) != 0) return -1;
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    }
    pid_t pid = -1;
    // posix_spawnp returns an error number instead of setting errno, and pid is unspecified after
    // a failure, hence the explicit -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (stdout_fd != nullptr) {
        // With the parent's write end closed, a reader sees the end of the stream once the child
        // exits. The read end goes to the caller, who must close it, even when pid is -1.
        close(out[1]);
        *stdout_fd = out[0];
    }
    return pid;
}

// Reads fd to its end, or until the deadline.
std::string read_all(int fd, std::chrono::steady_clock::time_point deadline, bool first_line_only = false) {
    std::string text;
    char buffer[512];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        // Waits in slices of 100 ms so that the deadline is checked again while a silent child
        // keeps the pipe open. A hang-up also counts as ready, and the read below then returns 0
        // and ends the loop.
        if (::poll(&ready, 1, 100) <= 0) continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // For a process that goes on running, such as the bus daemon, whose stdout would not reach
        // its end. The text may run past the newline, so the caller cuts it.
        if (first_line_only && text.find('\n') != std::string::npos) break;
    }
    return text;
}

void end_process(pid_t& pid) {
    // The guard matters: kill() with 0 signals the caller's whole process group, and with -1 every
    // process it may signal. Setting pid to -1 at the end makes a second call harmless.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// A private session bus on which a black hole owns the notification
// service's name: it takes every call and never answers, which is what a
// hung desktop service looks like from here.
class hung_notification_service {
public:
    explicit hung_notification_service(const std::filesystem::path& folder) {
        // One deadline of 20 s covers both reading the address and waiting for the name. Each
        // early return leaves ready false and a reason in why_not, which the test gives when it
        // skips.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        int out = -1;
        daemon_ = spawn({"dbus-daemon", "--session", "--nofork", "--print-address",
                         "--address=unix:path=" + (folder / "bus").string()},
                        &out);
        if (daemon_ < 0) {
            why_not = "dbus-daemon cannot be started (package dbus)";
            return;
        }
        address = read_all(out, deadline, true);
        close(out);
        if (const auto end = address.find('\n'); end != std::string::npos) address.erase(end);
        if (address.empty()) {
            why_not = "dbus-daemon gave no address";
            return;
        }
        // Must come before the next spawns: the tools find the bus through this variable because
        // of --session, and so does the notifier under test.
        bus_.emplace("DBUS_SESSION_BUS_ADDRESS", address);
        black_hole_ =
            spawn({"dbus-test-tool", "black-hole", "--session", "--name=org.freedesktop.Notifications"}, nullptr);
        if (black_hole_ < 0) {
            why_not = "dbus-test-tool cannot be started (package dbus-tests)";
            return;
        }
        // A successful spawn means only that the process started; it takes the name some time
        // later. The question goes to the bus itself, since the black hole would not answer it.
        while (std::chrono::steady_clock::now() < deadline) {
            int answer = -1;
            pid_t asking = spawn(
                {"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.Notifications"},
                &answer);
            const std::string reply = asking > 0 ? read_all(answer, deadline) : "";
            if (answer >= 0) close(answer);
            // Reaps each dbus-send, so that the repeated questions leave no zombies behind.
            if (asking > 0) waitpid(asking, nullptr, 0);
            if (reply.find("boolean true") != std::string::npos) {
                ready = true;
                return;
            }
            std::this_thread::sleep_for(50ms);
        }
        why_not = "the black hole never took the notification service's name";
    }
    ~hung_notification_service() {
        // Gone, it makes the bus answer the stuck call with an error, which
        // lets the worker left behind finish before the bus itself goes.
        end_process(black_hole_);
        std::this_thread::sleep_for(200ms);
        end_process(daemon_);
    }
    hung_notification_service(const hung_notification_service&) = delete;
    hung_notification_service& operator=(const hung_notification_service&) = delete;

    bool ready = false;
    std::string why_not;
    std::string address;

private:
    pid_t daemon_ = -1;
    pid_t black_hole_ = -1;
    // Destroyed after the destructor's body has run, so the old address comes back once both
    // processes are gone.
    std::optional<scoped_env> bus_;
};

class desktop_notifications_test : public testing::Test {
protected:
    void SetUp() override { reopen_store(); }
    void reopen_store() {
        // Closes the old connection before the same file is opened again, so what is read next
        // comes from disk.
        store_.reset();
        result outcome;
        store_ = platform::sqlite_store::open(folder_ / "game.sqlite", outcome);
        ASSERT_NE(store_, nullptr) << outcome.error;
    }
    // Runs on the sender's worker: read shown_ only after settle().
    desktop_notifications::show_function recorder(bool works = true) {
        return [this, works](const std::string& title, const std::string& text, const std::string&, urgency level) {
            // Recorded before the outcome is chosen, so shown_ counts attempts, failed ones
            // included. The function captures this, so the notifier must not outlive the fixture.
            shown_.push_back({title, text, level});
            return works ? result::success() : result::failure("no service here");
        };
    }
    static local_notification note(const std::string& title, std::int64_t at, const std::string& channel = "") {
        return {title, title + " text", at, "", "", channel};
    }

    // Declared before store_ and so destroyed after it: the database is closed before the folder
    // object goes. folder_ also needs it to be constructed first.
    temp_folder temp_{"durnhollow-notes"};
    const std::filesystem::path folder_ = temp_.path();
    std::unique_ptr<platform::sqlite_store> store_;
    recording_log log_;
    std::vector<shown_note> shown_;
};

TEST_F(desktop_notifications_test, poll_shows_each_one_once_when_its_time_comes) {
    // The cast gives both elements one type, without which the braced list could not be deduced.
    for (platform::sqlite_store* table : {store_.get(), static_cast<platform::sqlite_store*>(nullptr)}) {
        SCOPED_TRACE(table != nullptr ? "in the saved game" : "in memory");
        shown_.clear();
        desktop_notifications notes(table, log_, "Durnhollow", recorder());
        notes.register_channel({"quiet", "Quiet", "", 2});
        notes.register_channel({"raids", "Raids", "", 4});
        notes.schedule(note("titans", 300, "raids"));
        notes.schedule(note("harvest", 100, "quiet"));
        notes.schedule(note("unknown channel", 200, "nobody"));

        notes.poll(99);
        ASSERT_TRUE(notes.settle());
        EXPECT_TRUE(shown_.empty());
        // Of the times 100, 200 and 300, the first two are due at 250 and come in time order, not
        // in the order scheduled. The second poll at 250 must add nothing. Importance 2 maps to
        // low urgency; 4 and an unregistered channel map to normal.
        notes.poll(250);
        notes.poll(250);
        ASSERT_TRUE(notes.settle());
        EXPECT_THAT(shown_, ElementsAre(shown_note{"harvest", "harvest text", urgency::low},
                                        shown_note{"unknown channel", "unknown channel text", urgency::normal}));
        notes.poll(1000);
        ASSERT_TRUE(notes.settle());
        EXPECT_EQ(shown_.size(), 3u);
        EXPECT_EQ(shown_.back(), (shown_note{"titans", "titans text", urgency::normal}));
    }
    reopen_store();
    EXPECT_EQ(store_->next_unshown_fire_time(), std::nullopt);  // all marked shown on disk
}

// The game's notifications reach the table with the frame's commit; the
// notifier is only told of them and must not add them a second time.
TEST_F(desktop_notifications_test, one_saved_with_the_frame_is_shown_once) {
    desktop_notifications notes(store_.get(), log_, "Durnhollow", recorder());
    platform::change_set frame;
    frame.writes.push_back({"policenorth", 1000});
    frame.notifications.push_back(note("police back", 100));
    ASSERT_TRUE(store_->commit(frame));
    notes.committed(frame.notifications[0]);
    // Had committed() added its own row, shown_ would hold two entries after these polls.
    notes.poll(100);
    notes.poll(200);
    ASSERT_TRUE(notes.settle());
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].title, "police back");
    EXPECT_EQ(store_->next_unshown_fire_time(), std::nullopt);
}

TEST_F(desktop_notifications_test, missed_ones_come_as_one_summary) {
    {
        desktop_notifications before_closing(store_.get(), log_, "Durnhollow", recorder());
        // Seven notes due at 101 to 107, left unshown when this notifier closes. The next one
        // finds them in the store and lists five by title, leaving 7 - 5 = 2 for the last line;
        // the note due at 5000 stays out of the summary.
        for (int i = 1; i <= 7; ++i) before_closing.schedule(note("event " + std::to_string(i), 100 + i));
        before_closing.schedule(note("tomorrow", 5000));
    }
    desktop_notifications notes(store_.get(), log_, "Durnhollow", recorder());
    notes.show_missed(1000);
    ASSERT_TRUE(notes.settle());
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].title, "While you were away");
    EXPECT_EQ(shown_[0].text, "event 1\nevent 2\nevent 3\nevent 4\nevent 5\nand 2 more");

    notes.poll(1001);
    ASSERT_TRUE(notes.settle());
    EXPECT_EQ(shown_.size(), 1u);
    notes.poll(5000);
    ASSERT_TRUE(notes.settle());
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[1].title, "tomorrow");
}

TEST_F(desktop_notifications_test, without_a_service_it_fails_quietly_and_marks_them_shown) {
    desktop_notifications notes(store_.get(), log_, "Durnhollow", recorder(false));
    notes.schedule(note("one", 10));
    notes.schedule(note("two", 20));
    notes.schedule(note("three", 30));
    notes.poll(15);
    notes.poll(25);  // may come before the worker has heard the first fail
    ASSERT_TRUE(notes.settle());
    notes.poll(35);
    // Three notes came due, but the show function ran for the first alone; the other two were
    // marked as shown without an attempt.
    EXPECT_EQ(shown_.size(), 1u);  // no asking again after the service is found missing
    EXPECT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(store_->next_unshown_fire_time(), std::nullopt);
}

TEST_F(desktop_notifications_test, the_real_notifier_without_a_session_bus_is_quiet_too) {
    const scoped_env bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder_ / "no-bus").string());
    {
        desktop_notifications notes(store_.get(), log_, "Durnhollow");
        notes.schedule(note("one", 10));
        notes.schedule(note("two", 10));
        notes.show_missed(20);
        notes.schedule(note("three", 30));
        // The scope ends without settle(), so closing the notifier must itself leave the log line
        // written and all three notes marked.
        notes.poll(30);
    }
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_THAT(log_.lines[0], testing::HasSubstr("not shown"));
    EXPECT_EQ(store_->next_unshown_fire_time(), std::nullopt);
}

// The D-Bus call of a notification waits up to 25 s for an answer. Neither a
// frame nor the end of the game may wait that long; the bounds below are
// hang checks, far below that timeout, not speed targets.
TEST_F(desktop_notifications_test, a_service_that_never_answers_holds_up_neither_frame_nor_exit) {
    // Declared before notes, so the bus outlives the notifier however the test ends.
    hung_notification_service service(folder_);
    if (!service.ready) GTEST_SKIP() << service.why_not;
    using clock = std::chrono::steady_clock;
    const auto hang_bound = 10s;

    // An optional, so that reset() can run the destructor at a chosen moment and its duration can
    // be measured.
    std::optional<desktop_notifications> notes;
    notes.emplace(store_.get(), log_, "Durnhollow");
    notes->schedule(note("while away", 10));
    const auto started = clock::now();
    notes->show_missed(15);
    // A long run of frames, each with something due, while the first send hangs.
    for (int second = 20; second < 120; ++second) {
        notes->schedule(note("at " + std::to_string(second), second));
        notes->poll(second);
    }
    const clock::duration frames = clock::now() - started;
    EXPECT_FALSE(notes->settle(300ms)) << "the black hole answered";

    const auto closing_started = clock::now();
    notes.reset();  // the game ends with a send stuck
    const clock::duration closing = clock::now() - closing_started;

    EXPECT_LT(frames, hang_bound);
    EXPECT_LT(closing, hang_bound);
    // Given up on once the queue filled, said once, and nothing left to show later.
    EXPECT_THAT(log_.lines, ElementsAre(testing::HasSubstr("does not answer")));
    EXPECT_EQ(store_->next_unshown_fire_time(), std::nullopt);
}

}  // namespace

// What waited through the quiet hours shows as one when they end; the rest
// shows as it always does.
TEST_F(desktop_notifications_test, held_ones_due_together_come_as_one) {
    for (platform::sqlite_store* table : {store_.get(), static_cast<platform::sqlite_store*>(nullptr)}) {
        SCOPED_TRACE(table != nullptr ? "in the saved game" : "in memory");
        shown_.clear();
        desktop_notifications notes(table, log_, "Durnhollow", recorder());
        const std::string held(platform::held_channel_id);
        // Seven held notes share the time 700: five texts are joined by newlines and the other two
        // become "+2". The harvest note, due at the same time on no channel, stays separate and
        // comes first.
        for (int i = 1; i <= 7; ++i)
            notes.schedule({"Quiet hours over", "held " + std::to_string(i), 700, "", "", held});
        notes.schedule(note("harvest", 700));
        notes.schedule({"Quiet hours over", "next night", 2000, "", "", held});

        notes.poll(699);
        ASSERT_TRUE(notes.settle());
        EXPECT_TRUE(shown_.empty());
        notes.poll(700);
        ASSERT_TRUE(notes.settle());
        EXPECT_THAT(shown_, ElementsAre(shown_note{"harvest", "harvest text", urgency::normal},
                                        shown_note{"Quiet hours over", "held 1\nheld 2\nheld 3\nheld 4\nheld 5\n+2",
                                                   urgency::normal}));
        notes.poll(2000);
        ASSERT_TRUE(notes.settle());
        ASSERT_EQ(shown_.size(), 3u);
        // A held note that is due alone keeps its own text, with no count added.
        EXPECT_EQ(shown_.back(), (shown_note{"Quiet hours over", "next night", urgency::normal}));
    }
}
