/*
 * Holds one constant table that ties a screen's load name to the function that builds it and to
 * whether it runs the clock. Registration hands the host one builder for each row, and both name
 * lists are read from the same rows, so a new row reaches all three without further edits. Each
 * registered builder refers to the game passed in, which therefore has to outlive the host's use
 * of it.
 */
#include "screens/screencatalog.h"

#include <array>

#include "screens/achievementsscreen.h"
#include "screens/armyscreen.h"
#include "screens/awaypanel.h"
#include "screens/decisionsscreen.h"
#include "screens/economyscreen.h"
#include "screens/expeditionsscreen.h"
#include "screens/forecastscreen.h"
#include "screens/forwardbasescreens.h"
#include "screens/journalscreen.h"
#include "screens/langscreen.h"
#include "screens/mainscreen.h"
#include "screens/notificationsscreen.h"
#include "screens/policescreen.h"
#include "screens/politicsscreen.h"
#include "screens/settingsscreen.h"
#include "screens/shopscreen.h"
#include "screens/technologyscreen.h"
#include "state/screennames.h"

namespace durnhollow {

namespace {

// Whether the screen runs the clock (its puppeteer), and so shows the away
// report when one waits.
enum class clock { runs, none };

// The name is a view, so it must point at text that lasts for the whole program; the lists below
// hand the same views out.
struct screen_entry {
    std::string_view name;
    void (*build)(engine::screen&, game&);
    clock has_clock;
};

// Asking for a screen not listed here finds none and changes nothing.
constexpr auto catalog = std::to_array<screen_entry>({
    {screen_names::main, build_main_screen, clock::runs},
    {screen_names::economy, build_economy_screen, clock::runs},
    {screen_names::lang, build_lang_screen, clock::none},
    {screen_names::settings, build_settings_screen, clock::none},
    {screen_names::forwardbase, build_forwardbase_screen, clock::none},
    {screen_names::fbeconomy, build_fbeconomy_screen, clock::none},
    {screen_names::army, build_army_screen, clock::runs},
    {screen_names::expeditions, build_expeditions_screen, clock::runs},
    {screen_names::police, build_police_screen, clock::runs},
    {screen_names::decisions, build_decisions_screen, clock::runs},
    {screen_names::politics, build_politics_screen, clock::runs},
    {screen_names::technology, build_technology_screen, clock::runs},
    {screen_names::achievements, build_achievements_screen, clock::none},
    {screen_names::shop, build_shop_screen, clock::none},
    {screen_names::forecast, build_forecast_screen, clock::runs},
    {screen_names::journal, build_journal_screen, clock::none},
    {screen_names::notifications, build_notifications_screen, clock::none},
});

}  // namespace

void register_screens(engine::host& host, game& g) {
    for (const screen_entry& entry : catalog) {
        // The game is captured by reference, the entry by value.
        host.register_screen(std::string(entry.name), [&g, entry](engine::screen& s) {
            entry.build(s, g);
            // Comes after the screen's own builder, so the away panel joins a screen that is
            // already laid out.
            if (entry.has_clock == clock::runs) add_away_panel(s, g, true);
        });
    }
}

std::vector<std::string_view> screens_with_clock() {
    std::vector<std::string_view> names;
    // Keeps the catalogue's order and leaves out rows marked clock::none, such as settings and the
    // shop.
    for (const screen_entry& entry : catalog)
        if (entry.has_clock == clock::runs) names.push_back(entry.name);
    return names;
}

std::vector<std::string_view> screen_catalogue() {
    std::vector<std::string_view> names;
    for (const screen_entry& entry : catalog) names.push_back(entry.name);
    return names;
}

}  // namespace durnhollow
