#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct notification_channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

// The channel of notifications held through the player's quiet hours: those
// of it that fall due together are shown as one, the first one's title over
// each one's text.
inline constexpr std::string_view held_channel_id = "quiet_hours";

struct local_notification {
    std::string title;
    std::string text;
    // Device time (seconds since the Unix epoch) at which it is shown.
    std::int64_t fire_time = 0;
    std::string small_icon;
    std::string large_icon;
    std::string channel_id;
};

// Local notifications scheduled for later. Failing quietly is fine: a device
// without a notification service simply shows nothing.
class notifications {
public:
    virtual ~notifications() = default;
    virtual void register_channel(const notification_channel& channel) = 0;
    virtual void schedule(const local_notification& notification) = 0;
    // One the store has just saved with its frame's commit: a notifier that
    // keeps its notifications in that same store only looks again at its
    // next fire time; any other keeps it as scheduled.
    virtual void committed(const local_notification& notification) { schedule(notification); }
    // Shows whatever has fallen due; called from the frame loop.
    virtual void poll(std::int64_t /*device_now*/) {}
};

}  // namespace platform
