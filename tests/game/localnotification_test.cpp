#include "feedback/localnotification.h"

#include <gtest/gtest.h>

#include "tests/game/army_game.h"
#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

TEST(local_notification, goes_to_the_one_channel_registered_before_each_send) {
    testing::headless_game game;
    game.run(10);
    sendnotification(game.runtime->context(), "Training Completed", "Your troops are ready", 240);
    sendnotification(game.runtime->context(), "Titans", "They are coming", 10);
    const auto& sent = game.world.notifications.sent_notifications();
    EXPECT_TRUE(sent.empty());  // not before the frame's commit
    game.runtime->commit();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].notification.fire_time - sent[0].sent_at, 240 * 60);
    EXPECT_EQ(sent[0].notification.small_icon, "small");
    EXPECT_EQ(sent[0].notification.large_icon, "large");
    EXPECT_EQ(sent[1].notification.channel_id, "channel_id");
    const auto& channels = game.world.notifications.channels();
    ASSERT_EQ(channels.size(), 2U);
    EXPECT_EQ(channels[0].name, "Default Channel");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(channels[0].importance, 4);
}

// Police sent on duty: keys written and a notification scheduled in one press.
void send_police(testing::army_game& a) {
    a.store().setInt("militarypolice", 3000);
    a.choose("m_Dropdown", "North");
    a.type("policeamountbox", "1000");
    a.press("sendpolice");
}

// The game dies after a press whose commit failed: the next run finds
// neither the action nor its notification, on disk or at the notifier.
TEST(local_notification, a_press_whose_commit_fails_leaves_no_orphan_notification) {
    testing::army_game a("police");
    const auto saved = a.game.disk.contents();
    a.game.disk.set_failing(true);
    send_police(a);
    EXPECT_FALSE(a.game.runtime->last_commit());
    EXPECT_EQ(a.store().getInt("policenorth"), 1000);  // done in memory only
    EXPECT_TRUE(a.notifications().empty());
    EXPECT_TRUE(a.game.disk.notifications().empty());

    a.game.restart();  // its last commit fails as well
    a.game.disk.set_failing(false);
    a.game.restart();
    EXPECT_EQ(a.store().getInt("policenorth"), 0);
    EXPECT_EQ(a.game.disk.contents(), saved);
    EXPECT_TRUE(a.game.disk.notifications().empty());
    EXPECT_TRUE(a.notifications().empty());
}

// A commit that fails and then works saves the action and its notification
// together, and the notifier hears of it once, then.
TEST(local_notification, a_commit_retried_after_a_failure_saves_both_together) {
    testing::army_game a("police");
    a.game.disk.set_failing(true);
    send_police(a);
    a.game.frames(3);
    EXPECT_TRUE(a.notifications().empty());
    a.game.disk.set_failing(false);
    a.game.frames(1);
    ASSERT_TRUE(a.game.runtime->last_commit());
    EXPECT_EQ(std::get<std::int32_t>(a.game.disk.contents().at("policenorth")), 1000);
    ASSERT_EQ(a.game.disk.notifications().size(), 1U);
    EXPECT_EQ(a.game.disk.notifications()[0].title, "Military police has returned");
    ASSERT_EQ(a.notifications().size(), 1U);
    a.game.frames(5);
    EXPECT_EQ(a.notifications().size(), 1U);
}

}  // namespace
}  // namespace durnhollow
