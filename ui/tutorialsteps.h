#pragma once
#include <array>
#include <cstdint>

namespace durnhollow {

// The tutorial as a table: each numbered step says how it runs on, what it
// does, what it shows for how long, how long it waits and where it goes on;
// each stage the dispatch enters says what it does on entering. tutorialscript
// carries out the works by name and knows no step by its number.

// How a step runs on.
enum class tutorialflow : std::uint8_t {
    timed,       // does its work, shows its text if it has one, waits, goes on
    opening,     // sets the screen up for the tutorial, or goes to the first dispatch
    dispatch,    // enters the stored stage, if it is one from `from_stage` up
    flash_fade,  // repeats itself until the white flash has faded, then goes on
    last,        // the sequence ends
};

// What a step or a stage does besides showing its text.
enum class tutorialwork : std::uint8_t {
    none,
    // Steps.
    open_economy_tab,          // the economy tab takes presses, its pointer shows
    point_at_economy,          // the economy tab's pointer shows again
    stop_pointing_at_economy,  // the economy tab's pointer goes
    stop_first_music,          // "Music" stops
    first_wave_and_flash,      // the first titan wave comes, the screen flashes white, "Music2" plays
    open_army_tab,             // only the army tab takes presses, its pointer shows
    play_last_music,           // "Music3" plays
    end_of_tutorial,           // the stage is the finished one, every tab takes presses
    play_own_song,             // the main screen's own song plays; "Music3" gives way to it
    // Stages.
    full_stability,             // the stability counter reads full; the notification stays off
    close_tabs,                 // no tab takes presses; the notification is off and hidden
    notification_off,           // the notification stays off
    hide_notification,          // the notification is hidden
    open_politics_tab,          // only the politics tab takes presses, its pointer shows
    open_technology_tab,        // only the technology tab takes presses, its pointer shows
    close_tabs_and_stop_music,  // as close_tabs, and "Music2" stops
};
inline constexpr std::size_t tutorialwork_count = static_cast<std::size_t>(tutorialwork::close_tabs_and_stop_music) + 1;

struct tutorialstep {
    std::int32_t number;
    tutorialflow flow = tutorialflow::timed;
    tutorialwork work = tutorialwork::none;
    float toast = 0.0f;             // seconds the text stays; 0: the step shows none
    float toast_in_english = 0.0f;  // where English differs; 0: the same
    double wait = 0.0;
    std::int32_t next = 0;
    std::int32_t from_stage = 0;  // dispatch only
};

// How the script waits for the player to leave the screen: long enough that
// nobody stays, and then it simply finds no stage to go on with.
inline constexpr double until_the_player_leaves = 10000.0;

// The fade of the white flash: 50 counts down to 1, 0.02 of alpha a count.
inline constexpr std::int32_t flash_countdown = 50;
inline constexpr float flash_alpha_step = 0.02f;
inline constexpr double flash_fade_seconds = 0.1;
inline constexpr double after_the_flash_seconds = 2.0;

// A stage as the dispatch enters it: how long its entry waits and where it
// goes on.
struct tutorialstage {
    std::int32_t stage;
    tutorialwork work;
    double wait;
    std::int32_t next;
};

inline constexpr std::int32_t first_stage = 1;
inline constexpr std::int32_t last_stage = 8;
inline constexpr std::int32_t finished_stage = 9;

inline constexpr auto tutorialstages = std::to_array<tutorialstage>({
    {1, tutorialwork::full_stability, 1, 7},
    {2, tutorialwork::close_tabs, 3, 11},
    {3, tutorialwork::notification_off, 5, 18},
    {4, tutorialwork::open_politics_tab, 1, 28},
    {5, tutorialwork::hide_notification, 5, 30},
    {6, tutorialwork::open_technology_tab, 1, 35},
    {7, tutorialwork::none, 1, 37},
    {8, tutorialwork::close_tabs_and_stop_music, 1, 41},
});
static_assert(tutorialstages.front().stage == first_stage && tutorialstages.back().stage == last_stage);

namespace tutorialsteps_rows {
constexpr tutorialstep timed(std::int32_t n, double wait, tutorialwork work = tutorialwork::none) {
    return {.number = n, .work = work, .wait = wait, .next = n + 1};
}
constexpr tutorialstep with_text(std::int32_t n, float seconds, double wait, tutorialwork work = tutorialwork::none) {
    return {.number = n, .work = work, .toast = seconds, .wait = wait, .next = n + 1};
}
constexpr tutorialstep dispatch(std::int32_t n, std::int32_t from_stage) {
    return {.number = n, .flow = tutorialflow::dispatch, .from_stage = from_stage};
}
}  // namespace tutorialsteps_rows

// Indexed by the step's number.
inline constexpr auto tutorialsteps = [] {
    using namespace tutorialsteps_rows;
    using enum tutorialwork;
    constexpr double leaves = until_the_player_leaves;
    // clang-format off
    return std::to_array<tutorialstep>({
        {.number = 0, .flow = tutorialflow::opening, .wait = 3, .next = 1},
        with_text(1, 5, 7),
        {.number = 2, .toast = 5, .toast_in_english = 6, .wait = 8, .next = 3},
        with_text(3, 6, 8),
        with_text(4, 3, 5),
        with_text(5, 3, leaves, open_economy_tab),
        dispatch(6, 1),
        with_text(7, 5, 7),
        with_text(8, 5, 7, point_at_economy),
        with_text(9, 3, leaves, stop_pointing_at_economy),
        dispatch(10, 2),
        timed(11, 0.5, stop_first_music),
        timed(12, flash_fade_seconds, first_wave_and_flash),
        {.number = 13, .flow = tutorialflow::flash_fade, .wait = after_the_flash_seconds, .next = 14},
        with_text(14, 3, 4),
        timed(15, 1, open_army_tab),
        with_text(16, 3, leaves),
        dispatch(17, 3),
        with_text(18, 5, 9),
        with_text(19, 5, 8),
        with_text(20, 6, 9),
        with_text(21, 6, 10),
        with_text(22, 6, 10),
        with_text(23, 6, 10),
        with_text(24, 5, 9),
        with_text(25, 4, 9),
        with_text(26, 3, leaves),
        dispatch(27, 4),
        with_text(28, 3, leaves),
        dispatch(29, 5),
        with_text(30, 5, 10),
        with_text(31, 6, 10),
        with_text(32, 6, 10),
        with_text(33, 6, leaves),
        dispatch(34, 6),
        with_text(35, 3, leaves),
        dispatch(36, 7),
        with_text(37, 6, 8),
        with_text(38, 4, 6),
        with_text(39, 3, leaves),
        dispatch(40, 8),
        timed(41, 6),
        with_text(42, 6, 8, play_last_music),
        with_text(43, 4, 5),
        timed(44, 55, end_of_tutorial),
        timed(45, leaves, play_own_song),
        {.number = 46, .flow = tutorialflow::last},
    });
    // clang-format on
}();

// Where the opening goes when the tutorial is past it: the first dispatch.
inline constexpr std::int32_t first_dispatch_step = [] {
    for (const tutorialstep& step : tutorialsteps) {
        if (step.flow == tutorialflow::dispatch) return step.number;
    }
    return -1;
}();
static_assert(first_dispatch_step >= 0, "the tutorial has a dispatch");

static_assert(
    [] {
        for (std::size_t i = 0; i < tutorialsteps.size(); ++i) {
            if (tutorialsteps[i].number != static_cast<std::int32_t>(i)) return false;
        }
        return true;
    }(),
    "tutorialsteps is indexed by the step's number");

}  // namespace durnhollow
