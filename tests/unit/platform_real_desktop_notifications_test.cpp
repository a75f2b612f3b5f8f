#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/real/desktop_notifications.h"
#include "platform/real/sqlite_store.h"

namespace {

using platform::desktop_notifications;
using platform::local_notification;
using platform::result;
using testing::ElementsAre;
using urgency = desktop_notifications::urgency;

struct recording_log final : platform::log {
    std::vector<std::string> lines;
    void write(platform::log_level, std::string_view line) override { lines.emplace_back(line); }
};

struct shown_note {
    std::string title;
    std::string text;
    urgency level;
    bool operator==(const shown_note&) const = default;
};

class desktop_notifications_test : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/durnhollow-notes-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        reopen_store();
    }
    void TearDown() override {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    void reopen_store() {
        store_.reset();
        result outcome;
        store_ = platform::sqlite_store::open(folder_ / "game.sqlite", outcome);
        ASSERT_NE(store_, nullptr) << outcome.error;
    }
    desktop_notifications::show_function recorder(bool works = true) {
        return [this, works](const std::string& title, const std::string& text, const std::string&, urgency level) {
            shown_.push_back({title, text, level});
            return works ? result::success() : result::failure("no service here");
        };
    }
    static local_notification note(const std::string& title, std::int64_t at, const std::string& channel = "") {
        return {title, title + " text", at, "", "", channel};
    }

    std::filesystem::path folder_;
    std::unique_ptr<platform::sqlite_store> store_;
    recording_log log_;
    std::vector<shown_note> shown_;
};

TEST_F(desktop_notifications_test, poll_shows_each_one_once_when_its_time_comes) {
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
        EXPECT_TRUE(shown_.empty());
        notes.poll(250);
        notes.poll(250);
        EXPECT_THAT(shown_, ElementsAre(shown_note{"harvest", "harvest text", urgency::low},
                                        shown_note{"unknown channel", "unknown channel text", urgency::normal}));
        notes.poll(1000);
        EXPECT_EQ(shown_.size(), 3u);
        EXPECT_EQ(shown_.back(), (shown_note{"titans", "titans text", urgency::normal}));
    }
    reopen_store();
    EXPECT_EQ(store_->next_unshown_fire_time(), std::nullopt);  // all marked shown on disk
}

TEST_F(desktop_notifications_test, missed_ones_come_as_one_summary) {
    {
        desktop_notifications before_closing(store_.get(), log_, "Durnhollow", recorder());
        for (int i = 1; i <= 7; ++i) before_closing.schedule(note("event " + std::to_string(i), 100 + i));
        before_closing.schedule(note("tomorrow", 5000));
    }
    desktop_notifications notes(store_.get(), log_, "Durnhollow", recorder());
    notes.show_missed(1000);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].title, "While you were away");
    EXPECT_EQ(shown_[0].text, "event 1\nevent 2\nevent 3\nevent 4\nevent 5\nand 2 more");

    notes.poll(1001);
    EXPECT_EQ(shown_.size(), 1u);
    notes.poll(5000);
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[1].title, "tomorrow");
}

TEST_F(desktop_notifications_test, without_a_service_it_fails_quietly_and_marks_them_shown) {
    desktop_notifications notes(store_.get(), log_, "Durnhollow", recorder(false));
    notes.schedule(note("one", 10));
    notes.schedule(note("two", 20));
    notes.poll(15);
    notes.poll(25);
    EXPECT_EQ(shown_.size(), 1u);  // no asking again after the service is found missing
    EXPECT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(store_->next_unshown_fire_time(), std::nullopt);
}

TEST_F(desktop_notifications_test, the_real_notifier_without_a_session_bus_is_quiet_too) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string saved_address = saved != nullptr ? saved : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder_ / "no-bus").string()).c_str(), 1);
    {
        desktop_notifications notes(store_.get(), log_, "Durnhollow");
        notes.schedule(note("one", 10));
        notes.schedule(note("two", 10));
        notes.show_missed(20);
        notes.schedule(note("three", 30));
        notes.poll(30);
    }
    if (saved != nullptr)
        setenv("DBUS_SESSION_BUS_ADDRESS", saved_address.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_THAT(log_.lines[0], testing::HasSubstr("not shown"));
    EXPECT_EQ(store_->next_unshown_fire_time(), std::nullopt);
}

}  // namespace
