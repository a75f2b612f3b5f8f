#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/widget.h"
#include "state/game.h"
#include "ui/tutorialsteps.h"

namespace durnhollow {

class puppeteer;

// Carries out the tutorial's table (ui/tutorialsteps.h): one step does its
// work at once and says how long to wait and which step comes next.
// startgame (ui/tutorial.h) runs them one after the other on the engine's
// clock. The only state kept is the flash's countdown; the stage itself is
// stored ("tutorialstep").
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
    // How each flow runs on and what each work does, one member a row, in
    // the enums' order.
    using flow_member = std::optional<go_on> (tutorialscript::*)(const tutorialstep& row);
    using work_member = void (tutorialscript::*)();
    struct flow_row {
        tutorialflow flow;
        flow_member run;
    };
    struct work_row {
        tutorialwork work;
        work_member act;
    };
    static const flow_row& flow_of(tutorialflow flow);
    static const work_row& work_of(tutorialwork work);
    void carry_out(tutorialwork work);

    std::optional<go_on> timed(const tutorialstep& row);
    std::optional<go_on> opening(const tutorialstep& row);
    std::optional<go_on> dispatch(const tutorialstep& row);
    std::optional<go_on> flash_fade(const tutorialstep& row);
    std::optional<go_on> last(const tutorialstep& row);

    void nothing() {}
    void open_economy_tab();
    void point_at_economy();
    void stop_pointing_at_economy();
    void stop_first_music();
    void first_wave_and_flash();
    void open_army_tab();
    void play_last_music();
    void play_own_song();
    void end_of_tutorial();
    void full_stability();
    void close_tabs();
    void notification_off();
    void hide_notification();
    void open_politics_tab();
    void open_technology_tab();
    void close_tabs_and_stop_music();

    bool fade_once();
    void show_text(std::int32_t step, float seconds, float seconds_in_english);
    void tabs_interactable(bool economy, bool army, bool politics, bool technology);
    // The four tab buttons and their pointers, in the puppeteer's order.
    enum tab : std::size_t { economy_tab, army_tab, politics_tab, technology_tab };
    void point(tab at, bool shown);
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
