#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

class puppeteer;

// The tutorial's steps as plain calls: one step does its work at once and
// says how long to wait and which step comes next. startgame (ui/tutorial.h)
// runs them one after the other on the engine's clock. The only state kept
// is the flash's countdown; the stage itself is stored ("tutorialstep").
class tutorialscript {
public:
    // After a step: wait `wait` seconds (none: at once), then run `next`.
    struct go_on {
        std::int32_t next;
        std::optional<double> wait;
    };

    explicit tutorialscript(puppeteer& view);

    // Runs a step; nothing when the sequence ends.
    std::optional<go_on> run(std::int32_t step);

private:
    std::optional<go_on> opening();
    std::optional<go_on> dispatch(std::int32_t from_stage);
    void enter_stage(std::int32_t stage);
    go_on flash_fade();
    void first_wave_and_flash();
    void end_of_tutorial();

    void show_text(std::int32_t step, float seconds, float seconds_in_english);
    void tabs_interactable(bool economy, bool army, bool politics, bool technology);
    void hide_notif();
    void play(const char* tag);
    void stop(const char* tag);

    game& g_;
    puppeteer& view_;
    std::array<engine::widget*, 4> tabs_;  // economyforboot, armyforboot, politicsforboot, technologyforboot
    engine::widget* notif_;
    engine::widget* whiteImage_;
    std::int32_t countdown_ = 0;
};

}  // namespace durnhollow
