#pragma once
#include <functional>
#include <optional>

#include "engine/component.h"
#include "engine/widget.h"

namespace durnhollow {

// A bar beside a timer's caption that fills from the left as the timer
// runs: a track, and over it a fill as wide as the share of the run done.
// Shown only while the timer runs.
class progress_bar : public engine::component {
public:
    // The share of its whole run a timer has done (0 to 1), or none while
    // it is not running.
    using source = std::function<std::optional<float>()>;

    // `fill` is a child of `track` (hidden with it) with the track's frame.
    progress_bar(engine::widget* track, engine::widget* fill, source progress);

    void start() override;
    void update(float seconds) override;

private:
    engine::widget* track_;
    engine::widget* fill_;
    source progress_;
};

}  // namespace durnhollow
