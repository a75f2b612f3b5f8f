#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// Beside the army's orders, when what is sent would be back or arrive: the
// expedition's return as its distance is typed ("back on 27 December at
// 14:20, in 2 days 3 hours", in the warning colour past 30 days), and the
// guards' arrival at their wall.
class formtimes : public engine::component {
public:
    // Past this many minutes away an expedition's return shows as a warning.
    static constexpr std::int64_t far_minutes = 30 * 1440;

    formtimes(game& g, engine::screen& screen, engine::color warning);

    void update(float seconds) override;

private:
    game& g_;
    engine::widget* distance_;
    engine::widget* expedition_back_;
    engine::widget* guards_arrive_;
    engine::color usual_{};
    engine::color warning_;
    // What the lines were last written for: the minute and the distance typed.
    std::optional<std::int32_t> minute_;
    std::string distance_text_;
};

}  // namespace durnhollow
