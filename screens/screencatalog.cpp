#include "screens/screencatalog.h"

#include <array>

#include "screens/achievementsscreen.h"
#include "screens/armyscreen.h"
#include "screens/decisionsscreen.h"
#include "screens/economyscreen.h"
#include "screens/expeditionsscreen.h"
#include "screens/forecastscreen.h"
#include "screens/forwardbasescreens.h"
#include "screens/langscreen.h"
#include "screens/mainscreen.h"
#include "screens/policescreen.h"
#include "screens/politicsscreen.h"
#include "screens/settingsscreen.h"
#include "screens/shopscreen.h"
#include "screens/technologyscreen.h"
#include "state/screennames.h"

namespace durnhollow {

namespace {

struct screen_entry {
    std::string_view name;
    void (*build)(engine::screen&, game&);
};

// Asking for a screen not listed here finds none and changes nothing.
constexpr auto catalog = std::to_array<screen_entry>({
    {screen_names::main, build_main_screen},
    {screen_names::economy, build_economy_screen},
    {screen_names::lang, build_lang_screen},
    {screen_names::settings, build_settings_screen},
    {screen_names::forwardbase, build_forwardbase_screen},
    {screen_names::fbeconomy, build_fbeconomy_screen},
    {screen_names::army, build_army_screen},
    {screen_names::expeditions, build_expeditions_screen},
    {screen_names::police, build_police_screen},
    {screen_names::decisions, build_decisions_screen},
    {screen_names::politics, build_politics_screen},
    {screen_names::technology, build_technology_screen},
    {screen_names::achievements, build_achievements_screen},
    {screen_names::shop, build_shop_screen},
    {screen_names::forecast, build_forecast_screen},
});

}  // namespace

void register_screens(engine::host& host, game& g) {
    for (const screen_entry& entry : catalog) {
        host.register_screen(std::string(entry.name), [&g, build = entry.build](engine::screen& s) { build(s, g); });
    }
}

std::vector<std::string_view> screen_catalogue() {
    std::vector<std::string_view> names;
    for (const screen_entry& entry : catalog) names.push_back(entry.name);
    return names;
}

}  // namespace durnhollow
