#pragma once
#include <optional>

#include "engine/widget.h"

namespace durnhollow {

// A bar beside a timer's caption that fills from the left as the timer
// runs: a track, and over it a fill as wide as the share of the run done.
// Shown only while the timer runs.
class progress_bar {
public:
    // `fill` is a child of `track` (hidden with it) with the track's frame.
    progress_bar(engine::widget* track, engine::widget* fill);

    // The share of its whole run the timer has done (0 to 1), or none while
    // it is not running.
    void show(std::optional<float> share);

private:
    engine::widget* track_;
    engine::widget* fill_;
};

}  // namespace durnhollow
