#pragma once
#include <cstdint>

namespace durnhollow {

// Keeps a steady frame rate by sleeping to the next deadline. Deadlines are
// counted from the previous deadline, not from when the frame ended, so the
// rate does not drift; after a stall (a long frame, a suspended laptop) the
// schedule starts afresh instead of racing to catch up.
class frame_pacer {
public:
    explicit frame_pacer(double frames_per_second = 60.0);

    // How long to sleep (milliseconds) when a frame ends at `now` seconds,
    // and moves to the next deadline.
    std::uint32_t next_sleep(double now);
    // Sleeps until the next deadline.
    void wait();

    double period() const { return period_; }

private:
    double period_;
    double deadline_ = -1.0;
};

}  // namespace durnhollow
