#include "platform/real/notification_sender.h"

#include <libnotify/notify.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/real/shared_library.h"

namespace platform {

namespace {

// libnotify, opened when the first notification is shown rather than linked:
// it brings the desktop's I/O and image libraries along, and a session that
// never shows a notification should not load them all at every start. The
// GLib calls made around it come from the libraries it brings, found through
// it, so that the game links none of them either.
struct notify_library {
    notify_library() : library("libnotify.so.4") {
        library.bind(init, "notify_init");
        library.bind(uninit, "notify_uninit");
        library.bind(new_notification, "notify_notification_new");
        library.bind(set_urgency, "notify_notification_set_urgency");
        library.bind(set_app_name, "notify_notification_set_app_name");
        library.bind(show, "notify_notification_show");
        library.bind(markup_escape_text, "g_markup_escape_text");
        library.bind(free, "g_free");
        library.bind(error_free, "g_error_free");
        library.bind(object_unref, "g_object_unref");
        library.bind(main_context_new, "g_main_context_new");
        library.bind(main_context_unref, "g_main_context_unref");
        library.bind(main_context_push_thread_default, "g_main_context_push_thread_default");
        library.bind(main_context_pop_thread_default, "g_main_context_pop_thread_default");
        library.bind(main_context_iteration, "g_main_context_iteration");
        library.bind(bus_get_sync, "g_bus_get_sync");
        library.bind(dbus_connection_set_exit_on_close, "g_dbus_connection_set_exit_on_close");
    }
    // Why it cannot be used; empty when it can.
    const std::string& error() const { return library.error(); }

    shared_library library;
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_notification_new) new_notification = nullptr;
    decltype(&notify_notification_set_urgency) set_urgency = nullptr;
    decltype(&notify_notification_set_app_name) set_app_name = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    decltype(&g_markup_escape_text) markup_escape_text = nullptr;
    decltype(&g_free) free = nullptr;
    decltype(&g_error_free) error_free = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_main_context_new) main_context_new = nullptr;
    decltype(&g_main_context_unref) main_context_unref = nullptr;
    decltype(&g_main_context_push_thread_default) main_context_push_thread_default = nullptr;
    decltype(&g_main_context_pop_thread_default) main_context_pop_thread_default = nullptr;
    decltype(&g_main_context_iteration) main_context_iteration = nullptr;
    decltype(&g_bus_get_sync) bus_get_sync = nullptr;
    decltype(&g_dbus_connection_set_exit_on_close) dbus_connection_set_exit_on_close = nullptr;
};

// Never unloaded: GLib types it registers cannot be unregistered.
const notify_library& libnotify() {
    static const notify_library* const library = new notify_library;
    return *library;
}

// libnotify keeps process-wide state and no lock of its own; a worker left
// stuck by an earlier sender must not meet a new one inside it. Never
// destroyed: a detached worker may hold it while the process exits.
std::mutex& libnotify_mutex() {
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
}

// The notification service reads the body as markup.
std::string markup_escaped(const notify_library& lib, const std::string& text) {
    gchar* escaped_text = lib.markup_escape_text(text.c_str(), static_cast<gssize>(text.size()));
    std::string copy = escaped_text;
    lib.free(escaped_text);
    return copy;
}

// The worker's side of libnotify. Everything here runs on the worker thread.
class libnotify_session {
public:
    explicit libnotify_session(std::string app_name) : app_name_(std::move(app_name)) {}
    ~libnotify_session() {
        const notify_library& lib = libnotify();
        if (started_) lib.uninit();
        if (bus_ != nullptr) lib.object_unref(bus_);
        if (context_ != nullptr) {
            lib.main_context_pop_thread_default(context_);
            lib.main_context_unref(context_);
        }
    }
    libnotify_session(const libnotify_session&) = delete;
    libnotify_session& operator=(const libnotify_session&) = delete;

    result show(const std::string& title, const std::string& text, const std::string& icon,
                notification_sender::urgency level) {
        const notify_library& lib = libnotify();
        if (!lib.error().empty()) return result::failure(lib.error());
        if (context_ == nullptr) {
            // Replies and signals for this thread land here, not in the
            // default context that nobody runs.
            context_ = lib.main_context_new();
            lib.main_context_push_thread_default(context_);
        }
        if (bus_ == nullptr) {
            GError* error = nullptr;
            bus_ = lib.bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
            if (bus_ == nullptr) return failure_of(lib, error, "no session bus");
            // GLib ends the process when the session bus goes away; a game
            // must not die because the desktop's bus did.
            lib.dbus_connection_set_exit_on_close(bus_, FALSE);
        }
        if (!started_) {
            started_ = lib.init(app_name_.c_str()) != FALSE;
            if (!started_) return result::failure("the notification library did not start");
        }
        NotifyNotification* note = lib.new_notification(title.c_str(), markup_escaped(lib, text).c_str(),
                                                        icon.empty() ? nullptr : icon.c_str());
        lib.set_urgency(note,
                        level == notification_sender::urgency::normal ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);
        lib.set_app_name(note, app_name_.c_str());
        GError* error = nullptr;
        result shown = lib.show(note, &error) != FALSE ? result::success() : failure_of(lib, error, "unknown error");
        lib.object_unref(note);
        while (lib.main_context_iteration(context_, FALSE) != FALSE) {
        }
        return shown;
    }

private:
    static result failure_of(const notify_library& lib, GError* error, const char* otherwise) {
        result failed = result::failure(error != nullptr ? error->message : otherwise);
        if (error != nullptr) lib.error_free(error);
        return failed;
    }

    std::string app_name_;
    GMainContext* context_ = nullptr;
    GDBusConnection* bus_ = nullptr;
    bool started_ = false;
};

struct job {
    std::string title;
    std::string text;
    std::string icon;
    notification_sender::urgency level;
};

}  // namespace

// What the worker and the owner share; the worker keeps it alive when detached.
struct notification_sender::shared {
    std::mutex mutex;
    std::condition_variable wake;     // to the worker: a job, or stop
    std::condition_variable changed;  // to the owner: a job finished, or the worker ended
    std::deque<job> waiting;
    std::vector<outcome> finished;
    bool busy = false;
    bool stopping = false;
    bool abandoned = false;  // the owner is gone: drop what waits
    bool failed = false;
    bool ended = false;
};

notification_sender::notification_sender(std::string app_name, show_function show)
    : shared_(std::make_shared<shared>()) {
    worker_ = std::thread([state = shared_, app_name = std::move(app_name), show = std::move(show)] {
        std::unique_ptr<libnotify_session> session;
        std::unique_lock lock(state->mutex);
        for (;;) {
            state->wake.wait(lock, [&] { return state->stopping || !state->waiting.empty(); });
            if (state->waiting.empty() || state->abandoned) break;
            job next = std::move(state->waiting.front());
            state->waiting.pop_front();
            if (state->failed) {  // no service: the rest are dropped
                state->changed.notify_all();
                continue;
            }
            state->busy = true;
            lock.unlock();
            result shown = result::success();
            if (show) {
                shown = show(next.title, next.text, next.icon, next.level);
            } else {
                const std::lock_guard library(libnotify_mutex());
                if (!session) session = std::make_unique<libnotify_session>(app_name);
                shown = session->show(next.title, next.text, next.icon, next.level);
            }
            lock.lock();
            state->busy = false;
            if (!shown) state->failed = true;
            state->finished.push_back({std::move(next.title), std::move(shown)});
            state->changed.notify_all();
        }
        lock.unlock();
        if (session) {
            const std::lock_guard library(libnotify_mutex());
            session.reset();
        }
        lock.lock();
        state->ended = true;
        state->changed.notify_all();
    });
}

notification_sender::~notification_sender() {
    stop(shutdown_wait);
}

void notification_sender::stop(std::chrono::milliseconds timeout) {
    if (!worker_.joinable()) return;
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_all();
    const bool ended = shared_->changed.wait_for(lock, timeout, [&] { return shared_->ended; });
    shared_->abandoned = true;
    lock.unlock();
    if (ended)
        worker_.join();
    else
        worker_.detach();
}

bool notification_sender::send(std::string title, std::string text, std::string icon, urgency level) {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->waiting.size() >= max_waiting) return false;
    shared_->waiting.push_back({std::move(title), std::move(text), std::move(icon), level});
    shared_->wake.notify_one();
    return true;
}

std::vector<notification_sender::outcome> notification_sender::take_finished() {
    const std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->finished, {});
}

bool notification_sender::wait_idle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, timeout, [&] { return shared_->waiting.empty() && !shared_->busy; });
}

}  // namespace platform
