#include "feedback/localnotification.h"

#include <utility>

#include "state/statestore.h"

namespace durnhollow {

void sendnotification(game& g, const std::string& title, const std::string& text, std::int64_t minutes) {
    g.os.notifications.register_channel({"channel_id", "Default Channel", "Generic notifications", 4});
    platform::local_notification n;
    n.title = title;
    n.text = text;
    n.fire_time = g.os.clock.unix_seconds() + minutes * 60;
    n.small_icon = "small";
    n.large_icon = "large";
    n.channel_id = "channel_id";
    g.store.schedule(std::move(n));
}

}  // namespace durnhollow
