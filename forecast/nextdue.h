#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "forecast/forecastwidgets.h"
#include "state/game.h"

namespace durnhollow {

// The main screen's next three due items, one line each, soonest first; a
// line opens the forecast. Shown once the tutorial stage reaches `open_from`.
class nextdue : public engine::component {
public:
    nextdue(game& g, engine::screen& screen, std::int32_t open_from);

    void start() override;
    void update(float seconds) override;

private:
    game& g_;
    std::int32_t open_from_;
    std::array<engine::widget*, forecast_widgets::next_rows> lines_{};
    std::vector<std::string> shown_;
    bool written_ = false;
    // The store's write count and minute the lines were made at: nothing
    // else changes them, so a frame with neither changed reads two keys.
    std::uint64_t writes_ = 0;
    std::int32_t minute_ = 0;
};

}  // namespace durnhollow
