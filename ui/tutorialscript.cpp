/*
 * Turns the rows of the tutorial's step table into actions on the screen, the store and the music.
 * run() finds a row by number, the row's flow picks the member that handles it, and that member
 * carries out the row's work through a second table of members. What comes back tells startgame
 * how long to wait and which step follows, or that the sequence ends. The dispatch steps read the
 * stored stage again, which is how progress made on other screens steers the script.
 */
#include "ui/tutorialscript.h"

#include <string>

#include "clock/puppeteer.h"
#include "defence/firstwave.h"
#include "feedback/Toast.h"
#include "state/screennames.h"
#include "state/statestore.h"
#include "ui/Music.h"
#include "ui/musictracks.h"
#include "ui/tutorialtexts.h"

namespace durnhollow {

namespace {

// Rows in their enum's order, so that a value finds its row by index.
template <typename Row, typename Key, std::size_t N>
constexpr bool in_order(const std::array<Row, N>& rows, Key Row::*key) {
    // Checks only the rows present: swapping opening (1) and dispatch (2) fails at i = 1, but a
    // row left off the end goes unnoticed here.
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i) return false;
    }
    return true;
}

}  // namespace

// The tabs are looked up in the order of the tab enum, which point() and tabs_interactable() rely
// on. A tab or overlay the screen lacks is null and is skipped where it is used.
tutorialscript::tutorialscript(puppeteer& view)
    : g_(view.context()),
      view_(view),
      tabs_{view.screen().find("economyforboot"), view.screen().find("armyforboot"),
            view.screen().find("politicsforboot"), view.screen().find("technologyforboot")},
      notif_(view.screen().find("notif")),
      whiteImage_(view.screen().find("whiteImage")) {}

const tutorialscript::flow_row& tutorialscript::flow_of(tutorialflow flow) {
    // Static, so the reference returned below stays valid after the call.
    static constexpr auto flows = std::to_array<flow_row>({
        {tutorialflow::timed, &tutorialscript::timed},
        {tutorialflow::opening, &tutorialscript::opening},
        {tutorialflow::dispatch, &tutorialscript::dispatch},
        {tutorialflow::flash_fade, &tutorialscript::flash_fade},
        {tutorialflow::last, &tutorialscript::last},
    });
    static_assert(in_order(flows, &flow_row::flow), "one row for each flow, in the enum's order");
    return flows.at(static_cast<std::size_t>(flow));
}

const tutorialscript::work_row& tutorialscript::work_of(tutorialwork work) {
    static constexpr auto works = std::to_array<work_row>({
        {tutorialwork::none, &tutorialscript::nothing},
        {tutorialwork::open_economy_tab, &tutorialscript::open_economy_tab},
        {tutorialwork::point_at_economy, &tutorialscript::point_at_economy},
        {tutorialwork::stop_pointing_at_economy, &tutorialscript::stop_pointing_at_economy},
        {tutorialwork::stop_first_music, &tutorialscript::stop_first_music},
        {tutorialwork::first_wave_and_flash, &tutorialscript::first_wave_and_flash},
        {tutorialwork::open_army_tab, &tutorialscript::open_army_tab},
        {tutorialwork::play_last_music, &tutorialscript::play_last_music},
        {tutorialwork::end_of_tutorial, &tutorialscript::end_of_tutorial},
        {tutorialwork::play_own_song, &tutorialscript::play_own_song},
        {tutorialwork::full_stability, &tutorialscript::full_stability},
        {tutorialwork::close_tabs, &tutorialscript::close_tabs},
        {tutorialwork::notification_off, &tutorialscript::notification_off},
        {tutorialwork::hide_notification, &tutorialscript::hide_notification},
        {tutorialwork::open_politics_tab, &tutorialscript::open_politics_tab},
        {tutorialwork::open_technology_tab, &tutorialscript::open_technology_tab},
        {tutorialwork::close_tabs_and_stop_music, &tutorialscript::close_tabs_and_stop_music},
    });
    // The size check catches a missing last row. tutorialwork_count is taken from
    // close_tabs_and_stop_music, so a work added after that one must move the count with it.
    static_assert(works.size() == tutorialwork_count && in_order(works, &work_row::work),
                  "one row for each work, in the enum's order");
    return works.at(static_cast<std::size_t>(work));
}

std::optional<tutorialscript::go_on> tutorialscript::run(std::int32_t step) {
    // Steps 0 to 46 exist; 47 or a negative number ends the sequence instead of indexing outside
    // the table.
    if (step < 0 || static_cast<std::size_t>(step) >= tutorialsteps.size()) return std::nullopt;
    const tutorialstep& row = tutorialsteps[static_cast<std::size_t>(step)];
    return (this->*flow_of(row.flow).run)(row);
}

void tutorialscript::carry_out(tutorialwork work) {
    (this->*work_of(work).act)();
}

// Step 5, for example, opens the economy tab, shows its text for 3 seconds, then waits 10000
// before step 6 looks at the stage.
std::optional<tutorialscript::go_on> tutorialscript::timed(const tutorialstep& row) {
    carry_out(row.work);
    show_text(row.number, row.toast, row.toast_in_english);
    return go_on{row.next, row.wait};
}

std::optional<tutorialscript::go_on> tutorialscript::opening(const tutorialstep& row) {
    statestore& s = g_.store;
    const std::string lang = s.getString("lang", "no");
    if (lang == "no") g_.host.load_screen(std::string(screen_names::lang));
    // Past the opening, or leaving for the language: the stage decides (and
    // with no stage begun there is nothing to play here).
    if (s.getInt("tutorialstep") != 0 || lang == "no") return go_on{first_dispatch_step, std::nullopt};
    tabs_interactable(false, false, false, false);
    hide_notification();
    s.setInt("shownotif", 0);
    stop(music_tracks::oldsong_tag);
    play("Music");
    return go_on{row.next, row.wait};
}

std::optional<tutorialscript::go_on> tutorialscript::dispatch(const tutorialstep& row) {
    const std::int32_t stage = g_.store.getInt("tutorialstep");
    // Ends the sequence while the stage has not moved on: step 10 wants 2, so a stored 1 stops
    // here, while 2 closes the tabs, waits 3 seconds and goes to step 11.
    if (stage < row.from_stage) return std::nullopt;
    for (const tutorialstage& entered : tutorialstages) {
        if (entered.stage != stage) continue;
        carry_out(entered.work);
        return go_on{entered.next, entered.wait};
    }
    // The finished stage, 9, passes the test above but has no row, so a completed tutorial ends
    // here.
    return std::nullopt;
}

std::optional<tutorialscript::go_on> tutorialscript::flash_fade(const tutorialstep& row) {
    if (!fade_once()) return go_on{row.next, row.wait};
    return go_on{row.number, flash_fade_seconds};
}

std::optional<tutorialscript::go_on> tutorialscript::last(const tutorialstep& /*row*/) {
    return std::nullopt;
}

bool tutorialscript::fade_once() {
    // The countdown starts at 0, so a fade reached without a flash goes straight on.
    if (countdown_ <= 1) return false;
    // Not clamped: a second copy fading the same overlay takes it below 0,
    // which draws as transparent.
    if (whiteImage_ != nullptr) whiteImage_->set_alpha(whiteImage_->alpha() - flash_alpha_step);
    // Counts down even without an overlay, so the timetable stays the same.
    --countdown_;
    return true;
}

void tutorialscript::open_economy_tab() {
    if (tabs_[economy_tab] != nullptr) tabs_[economy_tab]->set_interactable(true);
    point(economy_tab, true);
}

void tutorialscript::point_at_economy() {
    point(economy_tab, true);
}

void tutorialscript::stop_pointing_at_economy() {
    point(economy_tab, false);
}

void tutorialscript::stop_first_music() {
    stop("Music");
}

void tutorialscript::first_wave_and_flash() {
    // Launches nothing once the first wave exists: a second copy of the
    // script, or a stage replayed, only flashes.
    firstwave(g_);
    if (whiteImage_ != nullptr) whiteImage_->set_alpha(1.0f);
    play("Music2");
    // Must be set before fade_once(), which does nothing at a countdown of 1 or less.
    countdown_ = flash_countdown;
    fade_once();
}

void tutorialscript::open_army_tab() {
    tabs_interactable(false, true, false, false);
    point(army_tab, true);
}

void tutorialscript::play_own_song() {
    play(music_tracks::oldsong_tag);
    // "Music3" has played since step 42, 8 + 5 + 55 = 68 seconds before.
    stop("Music3");
}

void tutorialscript::play_last_music() {
    play("Music3");
}

void tutorialscript::end_of_tutorial() {
    statestore& s = g_.store;
    // Stored one step before the sequence's own end, so leaving during the last waits does not
    // replay stage 8.
    s.setInt("tutorialstep", finished_stage);
    s.setInt("shownotif", 1);
    tabs_interactable(true, true, true, true);
    s.setInt("firstboot", 1);
}

void tutorialscript::full_stability() {
    if (view_.stabilitycounter != nullptr) view_.stabilitycounter->set_text("100%\nstability");
    notification_off();
}

void tutorialscript::close_tabs() {
    // Stage 8 comes through here too; its tabs stay off for 1 + 6 + 8 + 5 = 20 seconds, until step
    // 44 opens all four.
    tabs_interactable(false, false, false, false);
    notification_off();
    hide_notification();
}

void tutorialscript::notification_off() {
    // Changes the stored flag alone; hide_notification() changes the widget alone, so works that
    // need both call both.
    g_.store.setInt("shownotif", 0);
}

void tutorialscript::hide_notification() {
    show(notif_, false);
}

void tutorialscript::open_politics_tab() {
    tabs_interactable(false, false, true, false);
    notification_off();
    hide_notification();
    point(politics_tab, true);
}

void tutorialscript::open_technology_tab() {
    tabs_interactable(false, false, false, true);
    notification_off();
    hide_notification();
    point(technology_tab, true);
}

void tutorialscript::close_tabs_and_stop_music() {
    close_tabs();
    stop("Music2");
}

void tutorialscript::show_text(std::int32_t step, float seconds, float seconds_in_english) {
    // Steps without a text have 0 seconds and leave before the store or the text table is read.
    if (seconds <= 0.0f) return;
    const std::string lang = g_.store.getString("lang");
    const std::string_view text = find_tutorialtext(step, lang);
    // A language that is none of the six shows nothing; the script goes on.
    if (text.empty()) return;
    // Step 2 stays 6 seconds in English and 5 in the other languages; step 3 has no English time,
    // so 6 seconds holds for all.
    toast(g_, std::string(text), lang == "eng" && seconds_in_english > 0.0f ? seconds_in_english : seconds);
}

void tutorialscript::tabs_interactable(bool economy, bool army, bool politics, bool technology) {
    // Same order as tabs_, since the loop pairs the two by index.
    const bool wanted[4] = {economy, army, politics, technology};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i] != nullptr) tabs_[i]->set_interactable(wanted[i]);
    }
}

void tutorialscript::point(tab at, bool shown) {
    show(view_.arrows[at], shown);
}

void tutorialscript::play(const char* tag) {
    // With no player under the tag, the request is dropped and the script goes on.
    if (Music* player = find_music(g_.host, tag)) player->PlayMusic();
}

void tutorialscript::stop(const char* tag) {
    if (Music* player = find_music(g_.host, tag)) player->StopMusic();
}

}  // namespace durnhollow
