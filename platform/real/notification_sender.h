#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/result.h"

namespace platform {

// Hands notifications to the desktop's notification service on a worker
// thread. Showing one is a D-Bus round trip that a hung service can hold for
// its full timeout; the frame must never wait for it. Sends are queued (a
// bounded queue: a stuck service does not make it grow without end) and their
// outcomes are collected by the caller's thread.
class notification_sender {
public:
    enum class urgency { low, normal };
    using show_function = std::function<result(const std::string& title, const std::string& text,
                                               const std::string& icon, urgency level)>;
    struct outcome {
        std::string title;
        result shown;
    };

    static constexpr std::size_t max_waiting = 32;
    // How long destruction waits for the send in flight before leaving it behind.
    static constexpr std::chrono::milliseconds shutdown_wait{1000};

    // show runs on the worker; without one, the sender talks to the desktop
    // through libnotify, loaded when the first notification is sent.
    notification_sender(std::string app_name, show_function show);
    // Sends still waiting get shutdown_wait to finish; a worker stuck in the
    // service after that is detached and finishes (or dies with the process)
    // on its own, touching nothing of this object.
    ~notification_sender();
    notification_sender(const notification_sender&) = delete;
    notification_sender& operator=(const notification_sender&) = delete;

    // Never waits for the service. False when the queue is full.
    bool send(std::string title, std::string text, std::string icon, urgency level);
    // Outcomes of the sends finished since the last call, oldest first. After
    // one failure the sender stops asking the service; the sends after it are
    // dropped without an outcome.
    std::vector<outcome> take_finished();
    // Waits, at most timeout, until every send so far is finished. True if so.
    bool wait_idle(std::chrono::milliseconds timeout);
    // Ends the worker: sends still waiting get timeout to finish, then the
    // worker is left behind as described above. Later sends are dropped.
    void stop(std::chrono::milliseconds timeout);

private:
    struct shared;
    std::shared_ptr<shared> shared_;
    std::thread worker_;
};

}  // namespace platform
