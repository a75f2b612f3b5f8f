#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/real/notification_sender.h"
#include "platform/result.h"

namespace platform {

class sqlite_store;

// Local notifications on the desktop. Scheduled ones wait in the saved game
// (or in memory without one) until their fire time, then go to the desktop's
// notification service. Without such a service they vanish quietly: one info
// line, and they are still marked shown so that they never pile up. The
// service is talked to on a worker thread (see notification_sender): polling
// never waits for it, and what it answered is logged at the next poll.
class desktop_notifications final : public notifications {
public:
    using urgency = notification_sender::urgency;
    // Puts one notification on screen, on the sender's worker thread. The
    // default one talks to the desktop's notification service through
    // libnotify, loaded the first time there is something to show; tests
    // give their own.
    using show_function = notification_sender::show_function;

    desktop_notifications(sqlite_store* table, log& log, std::string app_name);
    desktop_notifications(sqlite_store* table, log& log, std::string app_name, show_function show);
    ~desktop_notifications() override;
    desktop_notifications(const desktop_notifications&) = delete;
    desktop_notifications& operator=(const desktop_notifications&) = delete;

    void register_channel(const notification_channel& channel) override;
    void schedule(const local_notification& notification) override;
    // Already in the saved game's table when there is one.
    void committed(const local_notification& notification) override;
    // Cheap unless something has fallen due: it only compares with the next
    // fire time. The held channel's notifications due at once show as one.
    void poll(std::int64_t device_now) override;

    // Called once at start, before the first poll: notifications that fell due
    // while the game was closed are shown as one summary.
    void show_missed(std::int64_t device_now);

    // Waits (at most timeout) until what was sent so far has been answered,
    // and logs the answers. True when nothing is left in flight.
    bool settle(std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    using due_list = std::vector<std::pair<std::int64_t, local_notification>>;

    due_list take_due(std::int64_t now);
    void mark_shown(const due_list& shown);
    void refresh_next_fire_time();
    void show(const std::string& title, const std::string& text, const std::string& icon, urgency level);
    void collect_outcomes();
    urgency urgency_of(const std::string& channel_id) const;

    sqlite_store* table_;
    log& log_;
    std::string app_name_;
    bool service_failed_ = false;
    std::unordered_map<std::string, notification_channel> channels_;
    std::optional<std::int64_t> next_fire_time_;
    // Without a saved game: the unshown notifications, with made-up ids.
    due_list pending_;
    std::int64_t last_memory_id_ = 0;
    notification_sender sender_;  // last: its worker may still be calling show while the rest is set up
};

}  // namespace platform
