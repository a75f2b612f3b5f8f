#include "feedback/localnotification.h"

#include <optional>
#include <utility>

#include "feedback/notificationkinds.h"
#include "feedback/notificationrules.h"
#include "feedback/notificationtexts.h"
#include "platform/utc_offset.h"
#include "state/statestore.h"

namespace durnhollow {

void sendnotification(game& g, const std::string& title, const std::string& text, std::int64_t minutes) {
    // The device is read alike whatever the player chose, so that a recorded
    // game replays the same reads on a computer with other choices.
    const std::int64_t now = g.os.clock.unix_seconds();
    const std::int64_t offset = platform::utc_offset_minutes(g.os.clock);
    const notification_rules& rules = notification_rules::of(g);
    if (const std::optional<notification_kind> kind = notification_kind_of(title); kind && !rules.sends(*kind))
        return;  // the player switched this kind off
    platform::local_notification n;
    n.title = title;
    n.text = text;
    n.fire_time = now + minutes * 60;
    n.small_icon = "small";
    n.large_icon = "large";
    n.channel_id = "channel_id";
    if (const std::optional<std::int64_t> held = rules.held_until(n.fire_time, offset)) {
        // It waits for the quiet hours' end, on the channel whose notifications
        // due together show as one.
        g.os.notifications.register_channel(
            {std::string(platform::held_channel_id), "Quiet hours", "Notifications held through the quiet hours", 3});
        n.text = title + " \u2014 " + text;
        n.title = std::string(quiet_summary_title(g.store.getString("lang")));
        n.fire_time = *held;
        n.channel_id = std::string(platform::held_channel_id);
    } else {
        g.os.notifications.register_channel({"channel_id", "Default Channel", "Generic notifications", 4});
    }
    g.store.schedule(std::move(n));
}

}  // namespace durnhollow
