#pragma once
#include <array>
#include <cstdint>

namespace durnhollow {

// The tutorial's timing: what each numbered step shows for how long, how long
// it waits and where it goes on. The work some steps do besides (pointers,
// tab buttons, music, the first wave) is in tutorialscript.

enum class tutorialstep_kind {
    timed,     // does its work, shows its text if it has one, waits, goes on
    dispatch,  // enters the stored stage, if it is one from `from_stage` up
    last,      // the sequence ends
};

struct tutorialstep {
    std::int32_t number;
    tutorialstep_kind kind;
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
    double wait;
    std::int32_t next;
};

inline constexpr std::int32_t first_stage = 1;
inline constexpr std::int32_t last_stage = 8;
inline constexpr std::int32_t finished_stage = 9;

inline constexpr std::array<tutorialstage, 8> tutorialstages = {{
    {1, 1, 7},
    {2, 3, 11},
    {3, 5, 18},
    {4, 1, 28},
    {5, 5, 30},
    {6, 1, 35},
    {7, 1, 37},
    {8, 1, 41},
}};

namespace tutorialsteps_rows {
constexpr tutorialstep timed(std::int32_t n, double wait) {
    return {.number = n, .kind = tutorialstep_kind::timed, .wait = wait, .next = n + 1};
}
constexpr tutorialstep with_text(std::int32_t n, float seconds, double wait) {
    return {.number = n, .kind = tutorialstep_kind::timed, .toast = seconds, .wait = wait, .next = n + 1};
}
constexpr tutorialstep dispatch(std::int32_t n, std::int32_t from_stage) {
    return {.number = n, .kind = tutorialstep_kind::dispatch, .from_stage = from_stage};
}
}  // namespace tutorialsteps_rows

// Indexed by the step's number. Step 0 (the opening) may also go to the
// dispatch at once, and step 13 repeats itself until the flash has faded:
// tutorialscript says how.
inline constexpr auto tutorialsteps = [] {
    using namespace tutorialsteps_rows;
    constexpr double leaves = until_the_player_leaves;
    return std::to_array<tutorialstep>({
        timed(0, 3),
        with_text(1, 5, 7),
        {.number = 2, .kind = tutorialstep_kind::timed, .toast = 5, .toast_in_english = 6, .wait = 8, .next = 3},
        with_text(3, 6, 8),
        with_text(4, 3, 5),
        with_text(5, 3, leaves),
        dispatch(6, 1),
        with_text(7, 5, 7),
        with_text(8, 5, 7),
        with_text(9, 3, leaves),
        dispatch(10, 2),
        timed(11, 0.5),
        timed(12, flash_fade_seconds),
        {.number = 13, .kind = tutorialstep_kind::timed, .wait = flash_fade_seconds, .next = 13},
        with_text(14, 3, 4),
        timed(15, 1),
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
        with_text(42, 6, 8),
        with_text(43, 4, 5),
        timed(44, 55),
        timed(45, leaves),
        {.number = 46, .kind = tutorialstep_kind::last},
    });
}();

static_assert(
    [] {
        for (std::size_t i = 0; i < tutorialsteps.size(); ++i) {
            if (tutorialsteps[i].number != static_cast<std::int32_t>(i)) return false;
        }
        return true;
    }(),
    "tutorialsteps is indexed by the step's number");

}  // namespace durnhollow
