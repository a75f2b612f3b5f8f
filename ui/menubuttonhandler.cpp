/*
 * Looks the action's text up in a table whose rows name a screen, the tutorial stage needed to
 * open it and what the press does to that stage. The stage is one integer in the store: following
 * the tutorial's order moves it up step by step, while "skip" leaps past the end. Text that
 * matches no row does nothing.
 */
#include "ui/menubuttonhandler.h"

#include <array>
#include <string_view>

#include "engine/handler_actions.h"
#include "state/screennames.h"
#include "state/statestore.h"
#include "ui/Music.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<menubuttonhandler>, 1> actions = {{
    {"open", &menubuttonhandler::open},
}};

// What an action does to the tutorial stage before the screen opens.
enum class stage_change { none, raise, advance_from };

struct menu_row {
    std::string_view action;
    stage_change change;
    std::int32_t from;  // the stage that advance_from moves on by one
    std::string_view screen;
    std::int32_t least_stage;  // the screen opens only from this stage on
};

// No stored stage can be lower than this, so the gate in open passes at whatever stage the player
// is.
constexpr std::int32_t always = INT32_MIN;

// Compared in this order; the first match acts.
constexpr auto menu = std::to_array<menu_row>({
    {"main", stage_change::raise, 0, screen_names::main, always},
    {"economy", stage_change::advance_from, 0, screen_names::economy, always},
    {"army", stage_change::advance_from, 2, screen_names::army, always},
    {"politics", stage_change::advance_from, 4, screen_names::politics, always},
    {"technology", stage_change::advance_from, 6, screen_names::technology, always},
    {"shop", stage_change::none, 0, screen_names::shop, 9},
    {"settings", stage_change::none, 0, screen_names::settings, 9},
    {"achievements", stage_change::none, 0, screen_names::achievements, 9},
    {"armytitan", stage_change::none, 0, screen_names::army, 9},
    {"expeditions", stage_change::none, 0, screen_names::expeditions, 9},
    {"decisions", stage_change::none, 0, screen_names::decisions, always},
    {"fbeconomy", stage_change::none, 0, screen_names::fbeconomy, always},
    {"forwardbase", stage_change::none, 0, screen_names::forwardbase, 9},
    {"police", stage_change::none, 0, screen_names::police, 9},
    {"journal", stage_change::none, 0, screen_names::journal, 9},
    {"notifications", stage_change::none, 0, screen_names::notifications, 9},
});

}  // namespace

menubuttonhandler::menubuttonhandler(game& g, engine::screen& screen) : g_(g) {
    engine::register_actions<menubuttonhandler>(screen, "menubuttonhandler", *this, actions);
}

void menubuttonhandler::open(const std::string& text) {
    statestore& s = g_.store;
    if (text == "skip") {
        for (const char* tag : {"Music", "Music2", "Music3"})
            if (Music* player = find_music(g_.host, tag)) player->StopMusic();
        s.setInt("shownotif", 1);
        // 999 lies above the highest least_stage in the table, 9, so the screens closed during the
        // tutorial open from now on.
        s.setInt("tutorialstep", 999);
        s.setInt("firstboot", 1);
        g_.host.load_screen(std::string(screen_names::main));
        return;
    }
    for (const menu_row& row : menu) {
        if (row.action != text) continue;
        // Read before either change below, so the gate judges the stage as it was at the press.
        const std::int32_t stage = s.getInt("tutorialstep");
        if (row.change == stage_change::raise) s.addInt("tutorialstep", 1);
        // Economy moves 0 to 1, main 1 to 2, army 2 to 3, and so on to technology's 6 to 7. A
        // second press on economy finds 1 instead of 0 and leaves it, whereas main adds one at
        // every press.
        if (row.change == stage_change::advance_from && stage == row.from) s.setInt("tutorialstep", row.from + 1);
        if (stage >= row.least_stage) g_.host.load_screen(std::string(row.screen));
        return;
    }
}

}  // namespace durnhollow
