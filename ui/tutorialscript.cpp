#include "ui/tutorialscript.h"

#include <string>

#include "clock/puppeteer.h"
#include "defence/firstwave.h"
#include "feedback/Toast.h"
#include "state/screennames.h"
#include "state/statestore.h"
#include "ui/Music.h"
#include "ui/tutorialsteps.h"
#include "ui/tutorialtexts.h"

namespace durnhollow {

namespace {

void show(engine::widget* w, bool visible) {
    if (w != nullptr) w->set_active(visible);
}

}  // namespace

tutorialscript::tutorialscript(puppeteer& view)
    : g_(view.context()),
      view_(view),
      tabs_{view.screen().find("economyforboot"), view.screen().find("armyforboot"),
            view.screen().find("politicsforboot"), view.screen().find("technologyforboot")},
      notif_(view.screen().find("notif")),
      whiteImage_(view.screen().find("whiteImage")) {}

std::optional<tutorialscript::go_on> tutorialscript::run(std::int32_t step) {
    if (step < 0 || static_cast<std::size_t>(step) >= tutorialsteps.size()) return std::nullopt;
    const tutorialstep& row = tutorialsteps[static_cast<std::size_t>(step)];
    if (row.kind == tutorialstep_kind::last) return std::nullopt;
    if (row.kind == tutorialstep_kind::dispatch) return dispatch(row.from_stage);
    switch (step) {
        case 0: return opening();
        case 5:
            if (tabs_[0] != nullptr) tabs_[0]->set_interactable(true);
            show(view_.arrows[0], true);
            break;
        case 8: show(view_.arrows[0], true); break;
        case 9: show(view_.arrows[0], false); break;
        case 11: stop("Music"); break;
        case 12: first_wave_and_flash(); break;
        case 13: return flash_fade();
        case 15:
            tabs_interactable(false, true, false, false);
            show(view_.arrows[1], true);
            break;
        case 42: play("Music3"); break;
        case 44: end_of_tutorial(); break;
        // Step 45 would play the main screen's own song: the main screen has
        // none (its background music is the keeper's), so it only waits.
        default: break;
    }
    show_text(step, row.toast, row.toast_in_english);
    return go_on{row.next, row.wait};
}

std::optional<tutorialscript::go_on> tutorialscript::opening() {
    statestore& s = g_.store;
    const std::string lang = s.getString("lang", "no");
    if (lang == "no") g_.host.load_screen(std::string(screen_names::lang));
    // Past the opening, or leaving for the language: the stage decides (and
    // with no stage begun there is nothing to play here).
    if (s.getInt("tutorialstep") != 0 || lang == "no") return go_on{tutorialsteps[6].number, std::nullopt};
    tabs_interactable(false, false, false, false);
    hide_notif();
    s.setInt("shownotif", 0);
    // The main screen's own song would stop here; it has none.
    play("Music");
    return go_on{tutorialsteps[0].next, tutorialsteps[0].wait};
}

std::optional<tutorialscript::go_on> tutorialscript::dispatch(std::int32_t from_stage) {
    const std::int32_t stage = g_.store.getInt("tutorialstep");
    if (stage < from_stage) return std::nullopt;
    for (const tutorialstage& row : tutorialstages) {
        if (row.stage != stage) continue;
        enter_stage(stage);
        return go_on{row.next, row.wait};
    }
    return std::nullopt;
}

void tutorialscript::enter_stage(std::int32_t stage) {
    statestore& s = g_.store;
    switch (stage) {
        case 1:
            if (view_.stabilitycounter != nullptr) view_.stabilitycounter->set_text("100%\nstability");
            s.setInt("shownotif", 0);
            break;
        case 2:
            tabs_interactable(false, false, false, false);
            s.setInt("shownotif", 0);
            hide_notif();
            break;
        case 3: s.setInt("shownotif", 0); break;
        case 4:
            tabs_interactable(false, false, true, false);
            s.setInt("shownotif", 0);
            hide_notif();
            show(view_.arrows[2], true);
            break;
        case 5: hide_notif(); break;
        case 6:
            tabs_interactable(false, false, false, true);
            s.setInt("shownotif", 0);
            hide_notif();
            show(view_.arrows[3], true);
            break;
        case 8:
            tabs_interactable(false, false, false, false);
            s.setInt("shownotif", 0);
            hide_notif();
            stop("Music2");
            break;
        default: break;
    }
}

void tutorialscript::first_wave_and_flash() {
    // Launches nothing once the first wave exists: a second copy of the
    // script, or a stage replayed, only flashes.
    firstwave(g_);
    if (whiteImage_ != nullptr) whiteImage_->set_alpha(1.0f);
    play("Music2");
    countdown_ = flash_countdown;
    flash_fade();
}

tutorialscript::go_on tutorialscript::flash_fade() {
    if (countdown_ <= 1) return go_on{tutorialsteps[14].number, after_the_flash_seconds};
    // Not clamped: a second copy fading the same overlay takes it below 0,
    // which draws as transparent.
    if (whiteImage_ != nullptr) whiteImage_->set_alpha(whiteImage_->alpha() - flash_alpha_step);
    --countdown_;
    return go_on{tutorialsteps[13].number, flash_fade_seconds};
}

void tutorialscript::end_of_tutorial() {
    statestore& s = g_.store;
    s.setInt("tutorialstep", finished_stage);
    s.setInt("shownotif", 1);
    tabs_interactable(true, true, true, true);
    s.setInt("firstboot", 1);
}

void tutorialscript::show_text(std::int32_t step, float seconds, float seconds_in_english) {
    if (seconds <= 0.0f) return;
    const std::string lang = g_.store.getString("lang");
    const std::string_view text = find_tutorialtext(step, lang);
    // A language that is none of the six shows nothing; the script goes on.
    if (text.empty()) return;
    toast(g_, std::string(text), lang == "eng" && seconds_in_english > 0.0f ? seconds_in_english : seconds);
}

void tutorialscript::tabs_interactable(bool economy, bool army, bool politics, bool technology) {
    const bool wanted[4] = {economy, army, politics, technology};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i] != nullptr) tabs_[i]->set_interactable(wanted[i]);
    }
}

void tutorialscript::hide_notif() {
    show(notif_, false);
}

void tutorialscript::play(const char* tag) {
    if (Music* player = find_music(g_.host, tag)) player->PlayMusic();
}

void tutorialscript::stop(const char* tag) {
    if (Music* player = find_music(g_.host, tag)) player->StopMusic();
}

}  // namespace durnhollow
