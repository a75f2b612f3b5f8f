/*
 * Lists channels and notifications in the order they arrive and delivers none of them.
 */
#pragma once
#include <vector>

#include "platform/device_clock.h"
#include "platform/notifications.h"

namespace platform {

// Keeps every notification sent, with the device time at which it was sent.
class recording_notifications final : public notifications {
public:
    struct sent {
        local_notification notification;
        // Unix seconds on the clock when schedule() was called, not when the notification is due.
        std::int64_t sent_at = 0;
    };

    // The clock is held by reference and must outlive this object; moving it affects only the
    // stamps of later notifications.
    explicit recording_notifications(const device_clock& clock) : clock_(clock) {}

    void register_channel(const notification_channel& channel) override { channels_.push_back(channel); }
    void schedule(const local_notification& notification) override {
        sent_.push_back({notification, clock_.unix_seconds()});
    }

    const std::vector<sent>& sent_notifications() const { return sent_; }
    const std::vector<notification_channel>& channels() const { return channels_; }

private:
    const device_clock& clock_;
    std::vector<sent> sent_;
    std::vector<notification_channel> channels_;
};

}  // namespace platform
