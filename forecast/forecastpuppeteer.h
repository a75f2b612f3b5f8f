#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "forecast/forecastwidgets.h"
#include "forecast/storeprojection.h"
#include "state/game.h"

namespace durnhollow {

// The "What's next" screen: what is scheduled, soonest first, with its time
// of day and the time left, and what the stores will hold. Written again
// whenever the game's minute moves on.
class forecastpuppeteer : public engine::component {
public:
    forecastpuppeteer(game& g, engine::screen& screen);

    void update(float seconds) override;

private:
    void refresh();

    game& g_;
    std::array<engine::widget*, forecast_widgets::due_rows> what_{};
    std::array<engine::widget*, forecast_widgets::due_rows> when_{};
    engine::widget* more_ = nullptr;
    std::array<engine::widget*, projection_hours.size()> stores_{};
    std::array<engine::widget*, projection_hours.size()> affordable_{};
    std::optional<std::int32_t> shown_minute_;
};

}  // namespace durnhollow
