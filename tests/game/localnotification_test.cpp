#include "feedback/localnotification.h"

#include <gtest/gtest.h>

#include "tests/game/headless_game.h"

namespace durnhollow {
namespace {

TEST(local_notification, goes_to_the_one_channel_registered_before_each_send) {
    testing::headless_game game;
    game.run(10);
    sendnotification(game.runtime->context(), "Training Completed", "Your troops are ready", 240);
    sendnotification(game.runtime->context(), "Titans", "They are coming", 10);
    const auto& sent = game.world.notifications.sent_notifications();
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

}  // namespace
}  // namespace durnhollow
