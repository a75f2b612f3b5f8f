#pragma once

namespace platform {

// A review prompt the game draws itself: open while a launched flow waits
// for the player's answer.
class review_display {
public:
    virtual ~review_display() = default;
    // Lets asynchronous calls end; called once a frame.
    virtual void poll() = 0;
    virtual bool prompt_open() const = 0;
    // The player's answers.
    virtual void rate() = 0;
    virtual void dismiss() = 0;
};

}  // namespace platform
