#include "platform/real/desktop_notifications.h"

#include <dlfcn.h>
#include <libnotify/notify.h>

#include <algorithm>
#include <filesystem>
#include <type_traits>

#include "platform/real/sqlite_store.h"

namespace platform {

namespace {

constexpr std::size_t summary_titles = 5;

// The notification service reads the body as markup.
std::string escaped(const std::string& text) {
    gchar* escaped_text = g_markup_escape_text(text.c_str(), static_cast<gssize>(text.size()));
    std::string copy = escaped_text;
    g_free(escaped_text);
    return copy;
}

std::string icon_of(const local_notification& n) {
    const std::string& icon = n.large_icon.empty() ? n.small_icon : n.large_icon;
    // A file is given by its absolute path; anything else is an icon theme name.
    std::error_code error;
    if (!icon.empty() && std::filesystem::is_regular_file(icon, error))
        return std::filesystem::absolute(icon, error).string();
    return icon;
}

// libnotify, opened when the first notification is shown rather than linked:
// it brings the desktop's I/O and image libraries along, and a session that
// never shows a notification should not load them all at every start.
struct notify_library {
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_notification_new) new_notification = nullptr;
    decltype(&notify_notification_set_urgency) set_urgency = nullptr;
    decltype(&notify_notification_set_app_name) set_app_name = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    std::string error;  // why it cannot be used; empty when it can
};

const notify_library& libnotify() {
    static const notify_library library = [] {
        constexpr const char* soname = "libnotify.so.4";
        notify_library lib;
        // Never unloaded: GLib types it registers cannot be unregistered.
        void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle == nullptr) {
            const char* why = dlerror();
            lib.error = why != nullptr ? why : std::string(soname) + " cannot be loaded";
            return lib;
        }
        const auto bind = [&](auto& fn, const char* name) {
            if (!lib.error.empty()) return;
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
            if (fn == nullptr) lib.error = std::string(soname) + " has no " + name;
        };
        bind(lib.init, "notify_init");
        bind(lib.uninit, "notify_uninit");
        bind(lib.new_notification, "notify_notification_new");
        bind(lib.set_urgency, "notify_notification_set_urgency");
        bind(lib.set_app_name, "notify_notification_set_app_name");
        bind(lib.show, "notify_notification_show");
        return lib;
    }();
    return library;
}

}  // namespace

desktop_notifications::desktop_notifications(sqlite_store* table, log& log, std::string app_name)
    : desktop_notifications(table, log, std::move(app_name), show_function{}) {}

desktop_notifications::desktop_notifications(sqlite_store* table, log& log, std::string app_name, show_function show)
    : table_(table), log_(log), app_name_(std::move(app_name)), show_(std::move(show)) {
    refresh_next_fire_time();
}

desktop_notifications::~desktop_notifications() {
    if (library_started_) libnotify().uninit();
}

void desktop_notifications::register_channel(const notification_channel& channel) {
    channels_[channel.id] = channel;
}

void desktop_notifications::schedule(const local_notification& notification) {
    if (table_ != nullptr) {
        if (result stored = table_->add_notification(notification); !stored) {
            log_.info("notification \"" + notification.title + "\" not scheduled: " + stored.error);
            return;
        }
    } else {
        pending_.emplace_back(++last_memory_id_, notification);
    }
    if (!next_fire_time_ || notification.fire_time < *next_fire_time_) next_fire_time_ = notification.fire_time;
}

void desktop_notifications::poll(std::int64_t device_now) {
    if (!next_fire_time_ || device_now < *next_fire_time_) return;
    const due_list due = take_due(device_now);
    for (const auto& [id, n] : due) show(n.title, n.text, icon_of(n), urgency_of(n.channel_id));
    mark_shown(due);
    refresh_next_fire_time();
}

void desktop_notifications::show_missed(std::int64_t device_now) {
    const due_list missed = take_due(device_now);
    if (!missed.empty()) {
        std::string text;
        urgency level = urgency::low;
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
    next_fire_time_.reset();
    for (const auto& entry : pending_)
        if (!next_fire_time_ || entry.second.fire_time < *next_fire_time_) next_fire_time_ = entry.second.fire_time;
}

desktop_notifications::urgency desktop_notifications::urgency_of(const std::string& channel_id) const {
    // Channel importance follows the usual 0 (none) to 5 (max) scale. Nothing
    // in a strategy game is worth the service's "critical", which stays on
    // screen until dismissed.
    const auto channel = channels_.find(channel_id);
    if (channel == channels_.end() || channel->second.importance >= 3) return urgency::normal;
    return urgency::low;
}

void desktop_notifications::show(const std::string& title, const std::string& text, const std::string& icon,
                                 urgency level) {
    // After one failure there is no service to talk to; don't ask again every time.
    if (service_failed_) return;
    result shown = result::success();
    if (show_) {
        shown = show_(title, text, icon, level);
    } else {
        const notify_library& lib = libnotify();
        if (!lib.error.empty()) {
            shown = result::failure(lib.error);
        } else if (!library_started_) {
            library_started_ = lib.init(app_name_.c_str()) != FALSE;
            if (!library_started_) shown = result::failure("the notification library did not start");
        }
        if (library_started_) {
            NotifyNotification* note =
                lib.new_notification(title.c_str(), escaped(text).c_str(), icon.empty() ? nullptr : icon.c_str());
            lib.set_urgency(note, level == urgency::normal ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);
            lib.set_app_name(note, app_name_.c_str());
            GError* error = nullptr;
            if (lib.show(note, &error) == FALSE) {
                shown = result::failure(error != nullptr ? error->message : "unknown error");
                if (error != nullptr) g_error_free(error);
            }
            g_object_unref(note);
        }
    }
    if (!shown) {
        service_failed_ = true;
        log_.info("desktop notifications are not shown: no notification service (" + shown.error + ")");
        return;
    }
    log_.info("notification shown: " + title);
}

}  // namespace platform
