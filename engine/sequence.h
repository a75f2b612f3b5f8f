#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/http_client.h"

namespace engine {

class scheduler;

// A timed sequence: a coroutine that runs on the main thread and waits for
// seconds or for a request between its steps. It is started by a screen (or
// awaited by another sequence) and dies with its owner.
class sequence {
public:
    struct promise_type {
        // Expires with the coroutine frame, so that waits of a destroyed
        // sequence are dropped instead of resumed.
        std::shared_ptr<char> alive = std::make_shared<char>('s');
        scheduler* owner = nullptr;
        // The moment the sequence's own timeline stands at: waits are counted
        // from here, not from the frame that happened to resume it.
        double time_base = 0.0;
        std::coroutine_handle<> continuation;
        // A fault of a sequence awaited by another, rethrown where it is awaited.
        std::exception_ptr failure;

        sequence get_return_object() { return sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct final_awaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    if (auto next = h.promise().continuation) return next;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return final_awaiter{};
        }
        void return_void() {}
        // A fault ends this sequence only: an awaiting sequence gets it where
        // it awaits, and one started by a screen is reported to the timeline's
        // log, so that the other sequences of the frame still run.
        void unhandled_exception();
    };
    using handle_type = std::coroutine_handle<promise_type>;

    sequence() = default;
    explicit sequence(handle_type handle) : handle_(handle) {}
    sequence(sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    sequence& operator=(sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    sequence(const sequence&) = delete;
    sequence& operator=(const sequence&) = delete;
    ~sequence() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    handle_type handle() const { return handle_; }

    // Awaiting a sequence runs it to its end inside the awaiting one.
    auto operator co_await() && {
        struct child_awaiter {
            sequence child;
            handle_type parent;
            bool await_ready() const noexcept { return child.done(); }
            std::coroutine_handle<> await_suspend(handle_type awaiting) noexcept {
                parent = awaiting;
                auto& p = child.handle_.promise();
                p.owner = awaiting.promise().owner;
                p.time_base = awaiting.promise().time_base;
                p.continuation = awaiting;
                return child.handle_;
            }
            void await_resume() {
                if (!child.valid()) return;
                const auto& p = child.handle_.promise();
                if (parent) parent.promise().time_base = p.time_base;
                if (p.failure) std::rethrow_exception(p.failure);
            }
        };
        return child_awaiter{std::move(*this), {}};
    }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    handle_type handle_;
};

// co_await wait_seconds{1.0}: resume once that much time has passed on the
// sequence's own timeline. A sequence no screen started has no timeline: it
// stays parked there until it is destroyed.
struct wait_seconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(sequence::handle_type h);
    void await_resume() const noexcept {}
};

// engine::http_get request{url, {}}; co_await request: start one GET and
// resume when it has ended, with its response (or its network failure; with
// no timeline to wait on, at once with a failure that says so). Keep
// the awaiter in a named variable: g++ 12 destroys a temporary awaiter with
// non-trivial members wrongly when the sequence dies while suspended on it.
struct http_get {
    std::string url;
    platform::http_response response;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(sequence::handle_type h);
    platform::http_response await_resume() { return std::move(response); }
};

}  // namespace engine
