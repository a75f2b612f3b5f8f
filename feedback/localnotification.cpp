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
    const notification_rules& rules = notification_rules::of(g);
    if (const std::optional<notification_kind> kind = notification_kind_of(title); kind && !rules.sends(*kind))
        return;  // the player switched this kind off
    platform::local_notification n;
    n.title = title;
    n.text = text;
    n.fire_time = g.os.clock.unix_seconds() + minutes * 60;
    n.small_icon = "small";
    n.large_icon = "large";
    n.channel_id = "channel_id";
    // The device is asked its zone only when there are quiet hours to place.
    const std::optional<std::int64_t> held =
        rules.has_quiet_hours() ? rules.held_until(n.fire_time, platform::utc_offset_minutes(g.os.clock))
                                : std::nullopt;
    if (held) {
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
