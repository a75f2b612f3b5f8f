/*
 * Holds scheduled notifications until their fire time, in the saved game's table or, without one,
 * in pending_, and then hands them to sender_. schedule() and committed() keep next_fire_time_ at
 * the earliest waiting time, so poll() can return after one comparison. When something is due,
 * poll() and show_missed() take the same path: take_due() collects, show() sends, mark_shown()
 * retires, refresh_next_fire_time() finds the next one. Answers come back later through
 * collect_outcomes(), and service_failed_, once set, silences every later show().
 */
#include "platform/real/desktop_notifications.h"

#include <algorithm>
#include <filesystem>

#include "platform/real/sqlite_store.h"

namespace platform {

namespace {

constexpr std::size_t summary_titles = 5;

std::string icon_of(const local_notification& n) {
    const std::string& icon = n.large_icon.empty() ? n.small_icon : n.large_icon;
    // A file is given by its absolute path; anything else is an icon theme name.
    std::error_code error;
    if (!icon.empty() && std::filesystem::is_regular_file(icon, error))
        return std::filesystem::absolute(icon, error).string();
    return icon;
}

}  // namespace

desktop_notifications::desktop_notifications(sqlite_store* table, log& log, std::string app_name)
    : desktop_notifications(table, log, std::move(app_name), show_function{}) {}

desktop_notifications::desktop_notifications(sqlite_store* table, log& log, std::string app_name, show_function show)
    : table_(table), log_(log), app_name_(std::move(app_name)), sender_(app_name_, std::move(show)) {
    // With a table this picks up what is already waiting there, so poll() knows the next time
    // before anything new is scheduled.
    refresh_next_fire_time();
}

desktop_notifications::~desktop_notifications() {
    // What is still in flight gets a short while; the log hears how it went.
    sender_.stop(notification_sender::shutdown_wait);
    collect_outcomes();
}

bool desktop_notifications::settle(std::chrono::milliseconds timeout) {
    const bool idle = sender_.wait_idle(timeout);
    collect_outcomes();
    return idle;
}

void desktop_notifications::collect_outcomes() {
    for (const notification_sender::outcome& done : sender_.take_finished()) {
        if (done.shown) {
            log_.info("notification shown: " + done.title);
        } else if (!service_failed_) {
            service_failed_ = true;
            log_.info("desktop notifications are not shown: no notification service (" + done.shown.error + ")");
        }
    }
}

void desktop_notifications::register_channel(const notification_channel& channel) {
    channels_[channel.id] = channel;
}

void desktop_notifications::schedule(const local_notification& notification) {
    if (table_ != nullptr) {
        // A notification the table refuses is dropped with a log line, and the return comes before
        // next_fire_time_ could be set for something that will never be due.
        if (result stored = table_->add_notification(notification); !stored) {
            log_.info("notification \"" + notification.title + "\" not scheduled: " + stored.error);
            return;
        }
    } else {
        pending_.emplace_back(++last_memory_id_, notification);
    }
    // The earliest time wins: with 500 waiting, a notification for 300 moves it to 300 and one for
    // 700 leaves it.
    if (!next_fire_time_ || notification.fire_time < *next_fire_time_) next_fire_time_ = notification.fire_time;
}

void desktop_notifications::committed(const local_notification& notification) {
    if (table_ == nullptr) {
        schedule(notification);
        return;
    }
    // With a table only the next fire time moves, as adding the notification again would show it
    // twice.
    if (!next_fire_time_ || notification.fire_time < *next_fire_time_) next_fire_time_ = notification.fire_time;
}

void desktop_notifications::poll(std::int64_t device_now) {
    collect_outcomes();
    if (!next_fire_time_ || device_now < *next_fire_time_) return;
    const due_list due = take_due(device_now);
    due_list held;
    for (const auto& entry : due) {
        const local_notification& n = entry.second;
        if (n.channel_id == held_channel_id)
            held.push_back(entry);
        else
            show(n.title, n.text, icon_of(n), urgency_of(n.channel_id));
    }
    if (!held.empty()) {
        // What waited through the quiet hours comes as one.
        std::string text;
        for (std::size_t i = 0; i < held.size() && i < summary_titles; ++i)
            text += (i == 0 ? "" : "\n") + held[i].second.text;
        // Seven held notifications give five lines of text and a last line of "+2".
        if (held.size() > summary_titles) text += "\n+" + std::to_string(held.size() - summary_titles);
        show(held.front().second.title, text, icon_of(held.front().second), urgency::normal);
    }
    // Held and single ones alike are marked, whether or not show() could send them. This must come
    // before the refresh, which looks only at what is still unshown.
    mark_shown(due);
    refresh_next_fire_time();
}

void desktop_notifications::show_missed(std::int64_t device_now) {
    collect_outcomes();
    const due_list missed = take_due(device_now);
    if (!missed.empty()) {
        std::string text;
        urgency level = urgency::low;
        // The loop runs past the five listed titles because every missed notification counts
        // towards the urgency.
        for (std::size_t i = 0; i < missed.size(); ++i) {
            if (i < summary_titles) text += (i == 0 ? "" : "\n") + missed[i].second.title;
            level = std::max(level, urgency_of(missed[i].second.channel_id));
        }
        if (missed.size() > summary_titles) text += "\nand " + std::to_string(missed.size() - summary_titles) + " more";
        show("While you were away", text, icon_of(missed.front().second), level);
        mark_shown(missed);
    }
    refresh_next_fire_time();
}

desktop_notifications::due_list desktop_notifications::take_due(std::int64_t now) {
    if (table_ != nullptr) return table_->unshown_notifications_due(now);
    due_list due;
    for (const auto& entry : pending_)
        if (entry.second.fire_time <= now) due.push_back(entry);
    // Earliest first, so the summaries list them in time order; the stable sort keeps scheduling
    // order between equal times.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.second.fire_time < b.second.fire_time; });
    return due;
}

void desktop_notifications::mark_shown(const due_list& shown) {
    for (const auto& [id, n] : shown) {
        if (table_ != nullptr) {
            if (result marked = table_->mark_notification_shown(id); !marked) log_.info(marked.error);
        } else {
            std::erase_if(pending_, [shown_id = id](const auto& entry) { return entry.first == shown_id; });
        }
    }
}

void desktop_notifications::refresh_next_fire_time() {
    if (table_ != nullptr) {
        next_fire_time_ = table_->next_unshown_fire_time();
        return;
    }
    // Computed afresh, since the entry that held the old minimum may be gone; with nothing pending
    // it stays unset and poll() finds nothing due.
    next_fire_time_.reset();
    for (const auto& entry : pending_)
        if (!next_fire_time_ || entry.second.fire_time < *next_fire_time_) next_fire_time_ = entry.second.fire_time;
}

desktop_notifications::urgency desktop_notifications::urgency_of(const std::string& channel_id) const {
    // Channel importance follows the usual 0 (none) to 5 (max) scale. Nothing
    // in a strategy game is worth the service's "critical", which stays on
    // screen until dismissed.
    const auto channel = channels_.find(channel_id);
    // A channel that was never registered is treated as normal, like importance 3 and above.
    if (channel == channels_.end() || channel->second.importance >= 3) return urgency::normal;
    return urgency::low;
}

void desktop_notifications::show(const std::string& title, const std::string& text, const std::string& icon,
                                 urgency level) {
    // After one failure there is no service to talk to; don't ask again every time.
    if (service_failed_) return;
    // A refused send() is the second way to learn that the service is gone. It sets the same flag
    // as collect_outcomes(), so at most one such info line is written.
    if (!sender_.send(title, text, icon, level)) {
        service_failed_ = true;
        log_.info("desktop notifications are not shown: the notification service does not answer");
    }
}

}  // namespace platform
